/*
 * Checks how a project's variables and value labels are loaded, edited, saved and shown. Loading
 * fills the global VariableList from the case table and the structure file, then attaches the
 * labels of the label file. The tests write such files or edit the list in place, call the store
 * functions, and compare the list or the bytes on disk. A variable has labels of its own or
 * reaches another's through LabelLink, an index into the same list, so a link holds only while the
 * order of the list does.
 */
#include "store/project/variables.h"

#include "project_fixture.h"

#include "platform/sidedb/side_schema.h"

#include <QDir>

#include <cmath>

using namespace Qt::StringLiterals;
using ProjectTest::readBytes;
using ProjectTest::writeBytes;

namespace {

// The helpers work on the global VariableList, so whatever a test changes through info() is what
// the store functions see, without a save in between.
class Variables : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        makeCaseTable();
        // Must follow makeCaseTable(), because the variables are built from the fields of
        // dm().Table1.
        load();
    }

    // A failed ASSERT leaves only this helper, not the calling test, which goes on and then fails
    // at its own expectations. The same holds for load().
    void copyFixture(const QString &name, const QString &target)
    {
        const QString source = QDir(TestDataFolder()).filePath(u"variables/"_s + name);
        ASSERT_TRUE(writeBytes(target, readBytes(source))) << source.toStdString();
    }

    int index(const char16_t *name) { return VarIndex(QString::fromUtf16(name)); }
    // The name has to exist, as the index goes unchecked into the list. The reference points into
    // VariableList and must not be used after a load or a change in the list's size.
    VariableInfo &info(const char16_t *name) { return VariableList[index(name)]; }

    // The structure goes first, since labels are attached to variables that are already in the
    // list. Tests that expect problems in the structure file call LoadVarStructure themselves,
    // because this helper accepts none.
    void load()
    {
        QStringList problems;
        ASSERT_TRUE(LoadVarStructure(dm().Table1, &problems));
        // Needed beside the check above: LoadVarStructure also returns true when some columns did
        // not read, and tells of them only in this list.
        ASSERT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        QString error;
        ASSERT_TRUE(LoadValueLabels(&error)) << error.toStdString();
    }
};

void expectSameVariables(const QList<VariableInfo> &a, const QList<VariableInfo> &b)
{
    // An ASSERT, not an EXPECT, because the loop indexes b by the size of a.
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a.at(i).Name.toStdString());
        const VariableInfo &x = a.at(i);
        const VariableInfo &y = b.at(i);
        EXPECT_EQ(x.Name, y.Name);
        EXPECT_EQ(x.DataType, y.DataType);
        EXPECT_EQ(x.NotString, y.NotString);
        EXPECT_EQ(x.Size, y.Size);
        EXPECT_EQ(x.Decimals, y.Decimals);
        EXPECT_EQ(x.ReadOnly, y.ReadOnly);
        EXPECT_EQ(x.Missing1, y.Missing1);
        EXPECT_EQ(x.Missing2, y.Missing2);
        EXPECT_EQ(x.Missing3, y.Missing3);
        EXPECT_EQ(x.Reserved4, y.Reserved4);
        EXPECT_EQ(x.Flag1, y.Flag1);
        EXPECT_EQ(x.Flag2, y.Flag2);
        EXPECT_EQ(x.Flag3, y.Flag3);
        EXPECT_EQ(x.ShortDescription, y.ShortDescription);
        EXPECT_EQ(x.LongDescription, y.LongDescription);
        EXPECT_EQ(x.Formula, y.Formula);
        EXPECT_EQ(x.ValueLabels, y.ValueLabels);
        EXPECT_EQ(x.LabelLink, y.LabelLink);
    }
}

} // namespace

TEST_F(Variables, AFieldWithoutAStructureLineKeepsTheDefaults)
{
    // SetUp() has loaded once already, so this second load also shows that the list is rebuilt and
    // not appended to: its size still equals the field count.
    load();
    ASSERT_EQ(VariableList.size(), dm().Table1.fieldCount());
    const VariableInfo &age = info(u"AGE");
    EXPECT_EQ(age.DataType, VarDataType::Integer);
    // Integer fields start with 2 decimals like the others, although they are shown without any.
    EXPECT_EQ(age.Decimals, 2);
    // -1 means that the variable shares nobody's labels; any other value is a position in
    // VariableList.
    EXPECT_EQ(age.LabelLink, -1);
    EXPECT_EQ(age.NotString, 1);
    EXPECT_EQ(age.Flag1, 1);
    EXPECT_EQ(info(u"NAME").NotString, 0);
    EXPECT_EQ(info(u"NAME").Size, 20);
    EXPECT_EQ(info(u"NOTE").Size, 8);
    EXPECT_EQ(info(u"DOC").DataType, VarDataType::Blob);
    EXPECT_EQ(VarShortDescription(u"NOBODY"_s), QString());
    EXPECT_EQ(FindVarInfo(u"age"_s), nullptr);   // names compare exactly
}

TEST_F(Variables, WrittenFilesReadBackIdentically)
{
    load();
    VariableInfo &name = info(u"NAME");
    name.ShortDescription = u"Name of the person"_s;
    // A line break and a TAB would both tear a structure line apart, since the file holds one
    // variable per line with TABs between its columns. They have to be encoded on saving and
    // restored on loading.
    name.LongDescription = u"First line\r\nSecond\tline"_s;
    name.ReadOnly = 1;
    VariableInfo &age = info(u"AGE");
    age.Missing1 = u"-1"_s;
    age.Missing2 = u"99"_s;
    age.Reserved4 = u"r"_s;
    age.Flag1 = 0;
    age.Flag3 = 7;
    age.ValueLabels = {u"1 = 'young'"_s, u"2\told "_s};   // a label being edited is written quoted
    // The link is stored as AGE's position, so SCORE has no labels of its own and gets no block in
    // the label file checked below.
    info(u"SCORE").LabelLink = index(u"AGE");
    info(u"SCORE").Formula = u"AGE*2"_s;
    // For a picture or document variable, Decimals holds the kind of document instead of a number
    // of digits.
    info(u"PIC").Decimals = DocumentKindImage;
    QString error;
    ASSERT_TRUE(SaveVarStructure(&error)) << error.toStdString();
    ASSERT_TRUE(SaveValueLabels(&error)) << error.toStdString();
    EXPECT_TRUE(ProjectModified);

    QList<VariableInfo> written = VariableList;
    // The copy still has the entry as it was being edited, so it is brought to the form the file
    // carries: 2, TAB, "old" and a blank are written as 2 = 'old'.
    written[index(u"AGE")].ValueLabels[1] = u"2 = 'old'"_s;
    const QByteArray structureBytes = readBytes(StructureFile());
    const QByteArray labelBytes = readBytes(ValueLabelFile());
    // A block is the variable's name and its label count, then one line per label; an empty line
    // ends the file.
    EXPECT_EQ(labelBytes, QByteArray("AGE\t2\r\n1 = 'young'\r\n2 = 'old'\r\n\r\n"));

    load();
    expectSameVariables(VariableList, written);
    // Saving what was just loaded must reproduce both files byte for byte, otherwise they would
    // drift with every round of opening and saving.
    ASSERT_TRUE(SaveVarStructure(&error));
    ASSERT_TRUE(SaveValueLabels(&error));
    EXPECT_EQ(readBytes(StructureFile()), structureBytes);
    EXPECT_EQ(readBytes(ValueLabelFile()), labelBytes);
    // The header line comes first, then the table's first field with its defaults: NotString 0,
    // ReadOnly 0, Size 10, Decimals 2, and -1 for LabelLink in the eleventh column.
    EXPECT_TRUE(structureBytes.startsWith("11111111111111111111\r\nR3C_N0\t0\t0\t10\t2\t\t1\t\t1\t\t-1\t0\t\t\t\t\t\t\r\n"));
}

TEST_F(Variables, FilesOfOlderVersionsReadAndComeBackInUtf8)
{
    // Both files have to be in place before load(), which replaces the list that SetUp() built
    // without them.
    copyFixture(u"older.str"_s, path(u"TesseraProj.STR"_s));
    copyFixture(u"older.vlb"_s, path(u"TesseraProj.VLB"_s));
    load();
    EXPECT_EQ(StructureHeader(), u"11111111111111111111"_s);
    EXPECT_EQ(info(u"NAME").ShortDescription, u"Nom de la personne"_s);
    EXPECT_EQ(info(u"NAME").LongDescription, u"Première ligne\r\nDeuxième\tligne"_s);
    EXPECT_EQ(info(u"AGE").ShortDescription, u"Âge en années"_s);
    EXPECT_EQ(info(u"AGE").Missing2, u"99"_s);
    EXPECT_EQ(info(u"SCORE").Decimals, 3);
    EXPECT_EQ(info(u"SCORE").Formula, u"AGE*2"_s);
    // A formula has no column of its own here: a short description starting with "=" is kept as it
    // is, and the rest of it also becomes the Formula.
    EXPECT_EQ(info(u"SCORE").ShortDescription, u"=AGE*2"_s);
    EXPECT_EQ(info(u"PIC").Decimals, DocumentKindImage);
    EXPECT_EQ(info(u"DOC").Decimals, DocumentKindDocument);
    // SCORE shares AGE's labels; NAME is a character variable and keeps none.
    EXPECT_EQ(ValueLabelText(index(u"SCORE"), 2), u"âgé"_s);
    EXPECT_TRUE(info(u"NAME").ValueLabels.isEmpty());

    // A copy by value, so it keeps the state of this load while the later one replaces
    // VariableList.
    const QList<VariableInfo> loaded = VariableList;
    ASSERT_TRUE(SaveVarStructure());
    ASSERT_TRUE(SaveValueLabels());
    const QByteArray structure = readBytes(StructureFile());
    // The bytes after "ligne" are U+2020, the one-line marker that stands for the line break
    // inside the description.
    EXPECT_TRUE(structure.contains("Premi\xC3\xA8re ligne\xE2\x80\xA0"));   // UTF-8 now
    EXPECT_FALSE(structure.contains("GONE"));                                 // the field no longer exists
    // Only AGE gets a block: SCORE refers to it by its link, and NAME kept no labels to write.
    EXPECT_EQ(readBytes(ValueLabelFile()), QByteArray("AGE\t2\r\n1 = 'jeune'\r\n2 = '\xC3\xA2g\xC3\xA9'\r\n\r\n"));
    load();
    expectSameVariables(VariableList, loaded);
}

TEST_F(Variables, StructureLinesAreTakenAsFarAsTheyRead)
{
    // The "x" stands in the NotString column, 300 in Decimals and 99 in LabelLink. NAME's line
    // stops after Size and ends in a bare line feed, which is allowed: columns that are not there
    // keep their defaults.
    const QByteArray text = "HEADER\r\n"
                            "AGE\tx\t1\t4\t0\tabcdefghijklmnopqrstuvwxyz\t1\t\t1\t\t-1\t0\t\tAge\r\n"
                            "SCORE\t1\t0\t8\t300\t\t1\t\t1\t\t99\t0\r\n"
                            "NAME\t0\t0\t20\n"
                            "OK\t1\t0\t1\t2\t\t1\t\t1\t\t-1\t0\t\t=A+B\t\t\t\t\r\n";
    ASSERT_TRUE(writeBytes(path(u"TesseraProj.STR"_s), text));
    QStringList problems;
    // Called directly, because load() would fail on the reported problems.
    ASSERT_TRUE(LoadVarStructure(dm().Table1, &problems));
    // A column that does not read keeps its default, is reported, and the rest of the file still loads.
    EXPECT_EQ(problems.size(), 3) << problems.join(u'\n').toStdString();
    EXPECT_EQ(info(u"AGE").NotString, 1);
    EXPECT_EQ(info(u"AGE").ReadOnly, 1);
    EXPECT_EQ(info(u"AGE").ShortDescription, u"Age"_s);
    EXPECT_EQ(info(u"AGE").Missing1, u"abcdefghijklmnopqrst"_s);   // cut to 20
    EXPECT_EQ(info(u"SCORE").Decimals, 2);                         // 300 is no byte
    EXPECT_EQ(info(u"SCORE").LabelLink, -1);                       // no variable 99
    EXPECT_EQ(info(u"NAME").Size, 20);
    EXPECT_EQ(info(u"OK").Formula, u"A+B"_s);
    EXPECT_EQ(info(u"OK").ShortDescription, u"=A+B"_s);
    EXPECT_EQ(StructureHeader(), u"HEADER"_s);
    // The table must come out of the load with its controls enabled, also when lines had problems.
    EXPECT_FALSE(dm().Table1.controlsDisabled());
}

TEST_F(Variables, AProjectWithoutAStructureFileStartsFromTheDefaultHeader)
{
    ASSERT_TRUE(writeBytes(path(u"TesseraProj.STR"_s), "OTHER PROJECT\r\n"));
    load();
    EXPECT_EQ(StructureHeader(), u"OTHER PROJECT"_s);
    // With the file gone, the next load must fall back to the default header and not keep "OTHER
    // PROJECT" from the load before.
    QFile::remove(path(u"TesseraProj.STR"_s));
    load();
    ASSERT_TRUE(SaveVarStructure());
    EXPECT_TRUE(readBytes(path(u"TesseraProj.STR"_s)).startsWith("11111111111111111111\r\n"));
}

TEST_F(Variables, ValueLabelLinesAreRepairedAndTheFileRewritten)
{
    const QByteArray text = "junk before any header\r\n"
                            "AGE\t4\r\n1 = 'Yes '\r\n2=No\r\n3 = 'maybe'\r\n4 =  perhaps  \r\n"
                            "NOBODY\t2\r\n1 = 'a'\r\n2 = 'b'\r\n"
                            "NAME\t1\r\n1 = 'x'\r\n"
                            "SCORE\tlots\r\n1 = 'lost'\r\n"
                            "\r\n";
    // Four kinds of trouble: text before the first header, a block for a name that is no variable,
    // labels for a character variable, and a count that is no number. Only AGE's block survives,
    // with its labels trimmed and quoted.
    ASSERT_TRUE(writeBytes(path(u"TesseraProj.VLB"_s), text));
    load();
    // Quotes are added around the label, not around the blanks beside it.
    EXPECT_EQ(info(u"AGE").ValueLabels,
              QStringList({u"1 = 'Yes'"_s, u"2='No'"_s, u"3 = 'maybe'"_s, u"4 =  'perhaps'"_s}));
    EXPECT_TRUE(info(u"NAME").ValueLabels.isEmpty());
    EXPECT_TRUE(info(u"SCORE").ValueLabels.isEmpty());   // an unreadable count counts as 0
    // No save was called here: the load itself wrote the repaired file, without the junk and the
    // dropped blocks.
    EXPECT_EQ(readBytes(path(u"TesseraProj.VLB"_s)),
              QByteArray("AGE\t4\r\n1 = 'Yes'\r\n2='No'\r\n3 = 'maybe'\r\n4 =  'perhaps'\r\n\r\n"));
}

// A TAB inside a label travels as the one-line marker: saving and loading, and the save that a repair
// starts while loading, give the label back as it was.
TEST_F(Variables, ALabelWithATabComesBackAsItWas)
{
    // The test file holds a structure file and a label file one after the other, parted by a
    // marker line.
    const QByteArray files = readBytes(QDir(TestDataFolder()).filePath(u"variables/label_with_tab.project_files"_s));
    const qsizetype split = files.indexOf("--VLB--\n");
    // -1 would mean that the marker is missing, 0 that the structure part is empty.
    ASSERT_GT(split, 0);
    // 8 is the length of the marker with its line feed.
    const QByteArray labels = files.mid(split + 8);
    for (const QByteArray &extra : {QByteArray(), QByteArray("3=maybe \r\n")}) {
        SCOPED_TRACE(extra.isEmpty() ? "as found" : "with a line the load repairs");
        ASSERT_TRUE(writeBytes(path(u"TesseraProj.STR"_s), files.left(split)));
        QByteArray vlb = labels;
        // The count in AGE's header rises from 2 to 3 along with the added line; a count left at 2
        // would end the block before it.
        if (!extra.isEmpty())
            vlb.replace("AGE\t2\r\n", "AGE\t3\r\n").replace("2 = 'old\tage'\r\n", "2 = 'old\tage'\r\n" + extra);
        ASSERT_TRUE(writeBytes(path(u"TesseraProj.VLB"_s), vlb));
        load();
        // The added line "3=maybe " has no quotes and a trailing blank, so it comes back as
        // 3='maybe' and makes the load rewrite the file. The label with the TAB must survive that
        // rewrite too.
        const QStringList expected = extra.isEmpty()
                                         ? QStringList{u"1 = 'young'"_s, u"2 = 'old\tage'"_s}
                                         : QStringList{u"1 = 'young'"_s, u"2 = 'old\tage'"_s, u"3='maybe'"_s};
        EXPECT_EQ(info(u"AGE").ValueLabels, expected);
        ASSERT_TRUE(SaveValueLabels());
        // The literal is split because the "a" of "age" is a hex digit and would otherwise be read
        // as part of the \x escape.
        EXPECT_TRUE(readBytes(path(u"TesseraProj.VLB"_s)).contains("2 = 'old\x1A" "age'\r\n"));
        load();
        EXPECT_EQ(info(u"AGE").ValueLabels, expected);
        EXPECT_EQ(ValueLabelText(index(u"AGE"), 2), u"old\tage"_s);
    }
}

TEST_F(Variables, ACountRunningPastItsBlockDoesNotSwallowTheNextHeader)
{
    // AGE claims five labels but has two. Taken by count alone, its block would swallow SCORE's
    // header, SCORE's label and OK's header, so a line that reads as a header has to end the block
    // early.
    const QByteArray text = "AGE\t5\r\n1 = 'young'\r\n2 = 'old'\r\nSCORE\t1\r\n1 = 'low'\r\nOK\t1\r\n";
    ASSERT_TRUE(writeBytes(path(u"TesseraProj.VLB"_s), text));
    load();
    EXPECT_EQ(info(u"AGE").ValueLabels, QStringList({u"1 = 'young'"_s, u"2 = 'old'"_s}));
    EXPECT_EQ(info(u"SCORE").ValueLabels, QStringList({u"1 = 'low'"_s}));
    EXPECT_TRUE(info(u"OK").ValueLabels.isEmpty());   // a header on the last line is ignored
}

TEST_F(Variables, ValueLabelTextFindsTheLabelOfANumber)
{
    ASSERT_TRUE(writeBytes(path(u"TesseraProj.VLB"_s), "AGE\t2\r\n1 = 'young'\r\n2 = 'old'\r\n\r\n"));
    load();
    const int age = index(u"AGE");
    EXPECT_EQ(ValueLabelText(age, 2), u"old"_s);
    // The number must equal the code: 2.5 is not rounded or cut to reach the label of 2.
    EXPECT_EQ(ValueLabelText(age, 2.5), QString());
    EXPECT_EQ(ValueLabelText(age, 12), QString());   // "12 " does not start "1 = ..."
    EXPECT_EQ(info(u"AGE").Decimals, 0);             // an integer variable shows no decimals
    // OK has no labels, so a logical value is given as a word; likewise BORN's day number below
    // comes out as a date.
    EXPECT_EQ(ValueLabelText(index(u"OK"), 1), u"True"_s);
    EXPECT_EQ(ValueLabelText(index(u"OK"), 0), u"False"_s);
    EXPECT_EQ(ValueLabelText(index(u"BORN"), 36526), u"1/1/2000"_s);
    EXPECT_EQ(ValueLabelText(index(u"NAME"), 1), QString());
    // An index outside the list gives an empty text, so callers may pass one.
    EXPECT_EQ(ValueLabelText(99, 1), QString());
}

TEST_F(Variables, LabelsOfFractionalCodesAreFoundUnderEitherDecimalSeparator)
{
    // One code is written with a point and one with a comma, and each has to be found under both
    // locales, whichever separator the locale itself uses.
    info(u"SCORE").ValueLabels = {u"1.5 = 'half written with a point'"_s};
    info(u"AGE").ValueLabels = {u"2,5 = 'half written with a comma'"_s};
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_EQ(ValueLabelText(index(u"SCORE"), 1.5), u"half written with a point"_s);
        // AGE is an integer variable in the table; as a Float it can carry the code 2.5.
        info(u"AGE").DataType = VarDataType::Float;
        EXPECT_EQ(ValueLabelText(index(u"AGE"), 2.5), u"half written with a comma"_s);
    }
}

// One value and what the two formatters make of it. They differ on purpose: by index, a missing
// value shows "(missing)" and an unknown variable gives the text back, while by name both give an
// empty text.
struct FormatCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique.
    const char *name;
    const char16_t *variable;
    QString text;
    QString byIndex;
    QString byName;
};

class FormatValues : public Variables, public testing::WithParamInterface<FormatCase>
{
};

TEST_P(FormatValues, ShowsLabelsNumbersAndMissingValues)
{
    // Only code 1 has a label, so 1 shows as "young" while 7 falls through to the number itself.
    info(u"AGE").ValueLabels = {u"1 = 'young'"_s};
    info(u"SCORE").Decimals = 3;
    const FormatCase &c = GetParam();
    EXPECT_EQ(FormatVarValue(index(c.variable), c.text), c.byIndex);
    EXPECT_EQ(FormatFieldValue(QString::fromUtf16(c.variable), c.text), c.byName);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, FormatValues,
    testing::Values(FormatCase{"mark", u"SCORE", u"-9999"_s, u"(missing)"_s, QString()},
                    FormatCase{"missing_integer", u"AGE", u"-214748364"_s, u"(missing)"_s, QString()},
                    FormatCase{"missing_float", u"SCORE", u"-1.66E308"_s, u"(missing)"_s, QString()},
                    FormatCase{"not_a_number", u"SCORE", u"abc"_s, u"(missing)"_s, QString()},
                    FormatCase{"label", u"AGE", u"1"_s, u"young"_s, u"young"_s},
                    FormatCase{"integer_without_decimals", u"AGE", u"7"_s, u"7"_s, u"7"_s},
                    FormatCase{"decimals", u"SCORE", u"2.5"_s, u"2.500"_s, u"2.500"_s},
                    FormatCase{"text_unchanged", u"NAME", u"Anna"_s, u"Anna"_s, u"Anna"_s},
                    FormatCase{"no_such_variable", u"NOBODY", u"3"_s, u"3"_s, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Variables, SortCallbacksReadNumbersAndDates)
{
    // Read as numbers, 10 comes after 9.5; compared as text it would come before. The last two
    // arguments are positions in the list, not values.
    const QStringList numbers{u"10"_s, u"9.5"_s, u"x"_s, u"-2"_s};
    EXPECT_EQ(CompareAsNumbers(numbers, 0, 1), 1);
    EXPECT_EQ(CompareAsNumbers(numbers, 2, 3), -1);   // what does not read sorts first
    EXPECT_EQ(CompareAsNumbers(numbers, 0, 0), 0);
    // As text, "1/1/2000" would sort before "12/31/1999", so the expected -1 shows that the dates
    // are really read. "never" is no date and sorts first.
    const QStringList dates{u"12/31/1999"_s, u"1/1/2000"_s, u"never"_s};
    EXPECT_EQ(CompareAsDates(dates, 0, 1), -1);
    EXPECT_EQ(CompareAsDates(dates, 2, 0), -1);
}

TEST_F(Variables, CodesOfLabels)
{
    const int age = index(u"AGE");
    info(u"AGE").ValueLabels = {u"1 = 'One'"_s, u"2 = 'Two'"_s, u"4 = 'Four'"_s};
    bool found = false;
    // Case and surrounding blanks do not count when a label is looked up. A text that is no label
    // comes back unchanged with found set to false, and a blank one comes back empty.
    EXPECT_EQ(CodeOfLabel(age, u" two "_s, &found), u"2"_s);
    EXPECT_TRUE(found);
    EXPECT_EQ(CodeOfLabel(age, u"Five"_s, &found), u"Five"_s);
    EXPECT_FALSE(found);
    EXPECT_EQ(CodeOfLabel(age, u"  "_s, &found), QString());
    // With 1, 2 and 4 taken, the new label gets the free code 3 but is added at the end of the
    // list, which is not kept in code order. Asking again as "three" finds it instead of adding a
    // fifth entry.
    EXPECT_EQ(CodeOfLabelOrAdd(age, u"Three"_s), u"3"_s);
    EXPECT_EQ(CodeOfLabelOrAdd(age, u"three"_s), u"3"_s);
    EXPECT_EQ(info(u"AGE").ValueLabels.last(), u"3 = 'Three'"_s);
    EXPECT_EQ(CodeOfLabelOrAdd(age, u" "_s), QString());
    EXPECT_EQ(info(u"AGE").ValueLabels.size(), 4);

    // A label equal to its own code is found, not added again under a new code.
    const int score = index(u"SCORE");
    info(u"SCORE").ValueLabels = {u"1 = '1'"_s};
    EXPECT_EQ(CodeOfLabel(score, u"1"_s, &found), u"1"_s);
    EXPECT_TRUE(found);
    EXPECT_EQ(CodeOfLabelOrAdd(score, u"1"_s), u"1"_s);
    EXPECT_EQ(info(u"SCORE").ValueLabels.size(), 1);

    // Sixty labels coded 1 to 60: the next one is 61.
    QStringList sixty;
    // arg() replaces both places of %1, so 7 gives 7 = 'L7'.
    for (int i = 1; i <= 60; ++i)
        sixty << u"%1 = 'L%1'"_s.arg(i);
    info(u"SCORE").ValueLabels = sixty;
    EXPECT_EQ(CodeOfLabelOrAdd(score, u"New"_s), u"61"_s);

    // A variable sharing another's labels finds its codes there.
    info(u"OK").LabelLink = age;
    EXPECT_EQ(CodeOfLabel(index(u"OK"), u"four"_s), u"4"_s);
}

TEST_F(Variables, AppendLabelNeverReusesACodeInUse)
{
    const int age = index(u"AGE");
    info(u"AGE").ValueLabels = {u"1 = 'One'"_s, u"3 = 'Three'"_s};
    // Unlike CodeOfLabelOrAdd, which filled a gap above, this leaves the free code 2 alone and
    // gives 4.
    EXPECT_EQ(AppendLabel(age, u"Four"_s), u"4"_s);            // 3 is in use
    // A label that exists in another case gives its own code back, and the list stays as it is.
    EXPECT_EQ(AppendLabel(age, u"ONE"_s), u"1"_s);
    EXPECT_EQ(info(u"AGE").ValueLabels,
              QStringList({u"1 = 'One'"_s, u"3 = 'Three'"_s, u"4 = 'Four'"_s}));
    info(u"SCORE").ValueLabels = {u"1 = 'a'"_s};
    EXPECT_EQ(AppendLabel(index(u"SCORE"), u"b"_s), u"2"_s);
    // Only the outer quotes go; a doubled quote inside the label stays doubled.
    EXPECT_EQ(UnquoteLabel(u"2 = 'it''s'"_s), u"it''s"_s);
    EXPECT_EQ(UnquoteLabel(u"plain"_s), u"plain"_s);
    EXPECT_TRUE(HasValueLabels(age));
    EXPECT_FALSE(HasValueLabels(index(u"NAME")));
}

TEST_F(Variables, NamesAndTableFormats)
{
    // Names are put in capitals, blanks and hyphens become underscores, and the result is cut to
    // 10 characters. A name starting with a digit is still converted but reported as invalid.
    const struct { QString in; QString out; bool valid; } names[] = {
        {u"age group"_s, u"AGE_GROUP"_s, true},
        {u"1abc"_s, u"1ABC"_s, false},
        {u"averylongname"_s, u"AVERYLONGN"_s, true},
        {u"x-y"_s, u"X_Y"_s, true},
        {QString(), QString(), false},
    };
    for (const auto &c : names) {
        QString name = c.in;
        EXPECT_EQ(FixVarName(name), c.valid) << c.in.toStdString();
        EXPECT_EQ(name, c.out);
    }

    ASSERT_TRUE(writeBytes(path(u"old.dbf"_s), QByteArray("\x03rest", 5)));
    EXPECT_FALSE(IsVfpTable(path(u"old.DBF"_s)));
    // The extension passed in does not matter, as the answer is about the table of that base name.
    EXPECT_TRUE(IsVfpTable(path(u"TesseraProj.anything"_s)));
    EXPECT_FALSE(IsVfpTable(path(u"missing.dbf"_s)));

    // Fifteen significant digits are kept, which turns 0.1 + 0.2 into 0.3. Small values stay in
    // plain notation down to 0.00001 and switch to an exponent at 0.000001.
    const struct { double value; QString text; } numbers[] = {
        {2, u"2"_s}, {2.5, u"2.5"_s}, {-0.25, u"-0.25"_s}, {100, u"100"_s}, {1e20, u"1E20"_s},
        {0.00001, u"0.00001"_s}, {0.000001, u"1E-6"_s}, {123456789012345.0, u"123456789012345"_s},
        {0.1 + 0.2, u"0.3"_s},
    };
    for (const auto &c : numbers)
        EXPECT_EQ(GeneralNumberText(c.value, u'.'), c.text) << c.value;
    EXPECT_EQ(GeneralNumberText(1.5, u','), u"1,5"_s);
}

TEST_F(Variables, MarkingPictureAndDocumentVariables)
{
    const QString file = path(u"built.str"_s);
    // The file does not exist yet, so it is made with the default header and a line that fills
    // only the name and the fifth column, Decimals.
    MarkImageVar(u"PIC"_s, file);
    EXPECT_EQ(readBytes(file), QByteArray("11111111111111111111\r\nPIC\t\t\t\t10\r\n"));
    ASSERT_TRUE(writeBytes(file, "H\r\nDOC\t1\t0\t8\t10\t\t1\t\t1\t\t-1\t0\t\tText\t\t\t\t\r\n"));
    // DOC already has a line, so only its Decimals column changes, from 10 to 1. PIC has none and
    // is added at the end.
    MarkDocumentVar(u"DOC"_s, file);
    MarkImageVar(u"PIC"_s, file);
    EXPECT_EQ(readBytes(file), QByteArray("H\r\nDOC\t1\t0\t8\t1\t\t1\t\t1\t\t-1\t0\t\tText\t\t\t\t\r\nPIC\t\t\t\t10\r\n"));

    load();
    // Without a file path the variable in the loaded list is marked instead.
    MarkImageVar(u"DOC"_s, QString());
    EXPECT_EQ(info(u"DOC").Decimals, DocumentKindImage);
    MarkImageVar(u"NOBODY"_s, QString());   // ignored
}

TEST_F(Variables, MarkingTellsAStructureFileThatCannotBeWrittenOrRead)
{
    QString error;
    EXPECT_FALSE(MarkImageVar(u"PIC"_s, path(u"gone/built.str"_s), &error));   // its folder is missing
    EXPECT_FALSE(error.isEmpty());
    // Cleared so that the next failure has to fill in a message of its own.
    error.clear();
    ASSERT_TRUE(QDir().mkpath(path(u"folder.str"_s)));
    EXPECT_FALSE(MarkDocumentVar(u"DOC"_s, path(u"folder.str"_s), &error));   // a folder where the file was
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(MarkImageVar(u"PIC"_s, path(u"built.str"_s), &error)) << error.toStdString();
}

TEST_F(Variables, SharedLabelsFollowTheirVariablesToNewPlaces)
{
    load();
    info(u"SCORE").LabelLink = index(u"AGE");
    info(u"OK").LabelLink = index(u"NAME");
    // Has to be taken before the list changes: links are positions, and afterwards they would
    // point at other variables.
    SnapshotSharedLabels();
    // The field order changes: AGE moves to the end, NAME is gone.
    VariableList.move(index(u"AGE"), VariableList.size() - 1);
    VariableList.removeAt(index(u"NAME"));
    ASSERT_TRUE(RestoreSharedLabels());
    EXPECT_EQ(info(u"SCORE").LabelLink, index(u"AGE"));
    // NAME is gone, so the link to it is dropped and does not fall on whatever variable now has
    // that place.
    EXPECT_EQ(info(u"OK").LabelLink, -1);
    // AGE was moved to position 8, the last of nine, and slid to 7 when NAME was removed. The new
    // link is already in the file, as RestoreSharedLabels saves the structure itself.
    EXPECT_TRUE(readBytes(StructureFile()).contains("\nSCORE\t1\t0\t8\t2\t\t1\t\t1\t\t7\t"));
}

TEST_F(Variables, SavedLabelsAreCopiedIntoTheSideDatabase)
{
    QString error;
    // The side database must be open before the save, which copies the text of the label file into
    // it.
    ASSERT_TRUE(dm().OpenSupDB(&error)) << error.toStdString();
    load();
    info(u"AGE").ValueLabels = {u"1 = 'young'"_s};
    ASSERT_TRUE(SaveValueLabels(&error)) << error.toStdString();
    EXPECT_EQ(dm().GetMiscData(MiscTypeValueLabels), u"AGE\t1\r\n1 = 'young'\r\n\r\n"_s);
}
