/*
 * Runs TransformVariable and StoreCaseValues on a small case table on disk and checks the values,
 * the field, the VariableList entry and the state left behind. A transform either replaces its
 * source field in place or writes to a field with a new name, and the loops over overwrite try
 * both forms. Several tests also check that the table stands on its old record with its controls
 * enabled, including after a refused, stopped or failed run. makeTable rebuilds the table within a
 * test, so that one run does not feed the next.
 */
#include "casevars/variable_transform.h"

#include "casevars_fixture.h"

#include "store/progress.h"
#include "store/project/variables.h"
#include "store/user_prompt.h"

#include "support/scripted_answerer.h"

#include <QDate>

using namespace Qt::StringLiterals;
using CaseVarsTest::FakeWindow;
using CaseVarsTest::HasDbfread;
using CaseVarsTest::ReadWithDbfread;

namespace {

// Stops the restructure as soon as it reports.
class StopRestructuring : public ProgressDisplay
{
public:
    // The object is the progress display for as long as it lives, and the destructor leaves none
    // set. It therefore has to be a named local that outlives the transform call.
    StopRestructuring() { SetProgressDisplay(this); }
    ~StopRestructuring() override { SetProgressDisplay(nullptr); }
    void showProgress(const QString &message, bool, double) override
    {
        // The flag is raised from inside the running call, which is how a test gets a stop in the
        // middle of the work. It stays set afterwards until TearDown clears it.
        if (message == u"Restructuring"_s)
            CancelRequested = true;
    }
    void setTask(const QString &) override {}
};

// An invalid QVariant: makeTable leaves such a field out of the row, so it stays empty for that
// case.
const QVariant none;

// The defaults describe a transform in place; newName matters when overwrite is false.
TransformRequest makeRequest(const QString &source, TransformKind kind, bool overwrite = true,
                             const QString &newName = QString(), bool truncate = false)
{
    TransformRequest request;
    request.source = source;
    request.kind = kind;
    request.overwrite = overwrite;
    request.newName = newName;
    request.truncate = truncate;
    return request;
}

class VariableTransform : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        RestructureInProgress = false;
        makeTable();
    }

    // Also called in the middle of tests, so it closes an open table first. A failed ASSERT leaves
    // this method alone: a test that called it goes on with a half-built table.
    void makeTable()
    {
        if (dm().Table1.isOpen()) {
            ASSERT_TRUE(dm().Table1.close());
        }
        makeCaseTable(u"R3C_N0,C,10,0,NULL;REAL1,DOUBLE,8,2,NULL;INT1,I,4,0,NULL;STR1,C,10,0,NULL;"
                      u"DAT1,D,8,0,NULL;NOM1,I,4,0,NULL;"_s);
        // The halves show how rounding treats ties, the integers sort differently as numbers and
        // as text, and the strings A and a differ in case and in their blanks. In NOM1 the 5 has
        // no label, and 112 ends in 12, so a label search has to compare the whole code.
        const QVariant reals[] = {2.5, 3.5, -2.5, MissingFloat};
        const QVariant ints[] = {10, 9, 100, MissingInteger};
        const QVariant strings[] = {u"b"_s, u" A"_s, u"a "_s, u""_s};
        const QVariant dates[] = {QDate(2020, 3, 1), QDate(2019, 1, 5), none, QDate(2020, 3, 1)};
        const QVariant nominals[] = {12, 112, 5, none};
        for (int i = 0; i < 4; ++i) {
            QList<std::pair<QString, QVariant>> row{{u"R3C_N0"_s, QString::number(i + 1)},
                                                    {u"REAL1"_s, reals[i]},
                                                    {u"INT1"_s, ints[i]},
                                                    {u"STR1"_s, strings[i]}};
            if (dates[i].isValid())
                row.append({u"DAT1"_s, dates[i]});
            if (nominals[i].isValid())
                row.append({u"NOM1"_s, nominals[i]});
            appendCase(row);
        }
        // Loading fills VariableList, so the labels are put in after it. They are then written out
        // so that memory and files agree when a transform starts.
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        VariableList[VarIndex(u"NOM1"_s)].ValueLabels = {u"12 = 'Twelve'"_s, u"112 = 'Hundred twelve'"_s};
        ASSERT_TRUE(SaveVarStructure());
        ASSERT_TRUE(SaveValueLabels());
        // Record 3 is neither the first nor the last, so a transform that does not return to it is
        // noticed.
        ASSERT_TRUE(dm().Table1.gotoRecord(3));
    }

    void TearDown() override
    {
        RestructureInProgress = false;
        CancelRequested = false;
        ProjectFixture::TearDown();
    }

    // The values of a field as texts ('' for an empty field).
    QStringList column(const QString &name)
    {
        QStringList out;
        DbfTable &table = dm().Table1;
        const int field = table.fieldIndex(name);
        EXPECT_GE(field, 0) << name.toStdString();
        // Reading moves the table, so the position is put back at the end; tests check
        // recordNumber after calling this.
        const int kept = table.recordNumber();
        // Goes by physical record, so entry i of the result belongs to record i + 1.
        for (int record = 1; record <= table.physicalRecordCount(); ++record) {
            EXPECT_TRUE(table.gotoRecord(record));
            const QVariant value = table.value(field);
            out << (value.isValid() && !value.isNull() ? value.toString().trimmed() : QString());
        }
        if (kept > 0) {
            EXPECT_TRUE(table.gotoRecord(kept));
        }
        return out;
    }

    FakeWindow m_window;
};

struct TransformCase
{
    const char *what;
    TransformKind kind;
    const char *source;
    bool truncate;
    QStringList expected;
    QStringList labels;
    FieldKind targetKind;
};

TEST_F(VariableTransform, ConvertsEveryKindInBothForms)
{
    // Ties round to the even number: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while truncation
    // cuts 3.5 to 3. Nominal codes count from 1 in sorted order: 10, 9, 100 sort as numbers to 9,
    // 10, 100, so the first case gets code 2. In STR1 the trimmed A and a make one label, in the
    // spelling met first. The nominal 5 has no label and becomes its own digits.
    const TransformCase cases[] = {
        {"real to integer, rounded", TransformKind::RealToInteger, "REAL1", false, {u"2"_s, u"4"_s, u"-2"_s, u""_s},
         {}, FieldKind::Integer},
        {"real to integer, truncated", TransformKind::RealToInteger, "REAL1", true, {u"2"_s, u"3"_s, u"-2"_s, u""_s},
         {}, FieldKind::Integer},
        {"integer to real", TransformKind::IntegerToReal, "INT1", false, {u"10"_s, u"9"_s, u"100"_s, u""_s}, {},
         FieldKind::Double},
        {"string to nominal", TransformKind::ToNominal, "STR1", false, {u"2"_s, u"1"_s, u"1"_s, u""_s},
         {u"1 = 'A'"_s, u"2 = 'b'"_s}, FieldKind::Integer},
        {"integer to nominal", TransformKind::ToNominal, "INT1", false, {u"2"_s, u"1"_s, u"3"_s, u""_s},
         {u"1 = '9'"_s, u"2 = '10'"_s, u"3 = '100'"_s}, FieldKind::Integer},
        {"real to nominal", TransformKind::ToNominal, "REAL1", false, {u"2"_s, u"3"_s, u"1"_s, u""_s},
         {u"1 = '-2.5'"_s, u"2 = '2.5'"_s, u"3 = '3.5'"_s}, FieldKind::Integer},
        {"nominal to string", TransformKind::NominalToString, "NOM1", false,
         {u"Twelve"_s, u"Hundred twelve"_s, u"5"_s, u""_s}, {}, FieldKind::Character},
    };
    for (const bool overwrite : {true, false}) {
        for (const TransformCase &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (overwrite ? " in place" : " new"));
            makeTable();
            TransformRequest request = makeRequest(QString::fromLatin1(c.source), c.kind, overwrite, u"TARGET"_s, c.truncate);
            QString error;
            ASSERT_EQ(TransformVariable(m_window, request, &error), TransformOutcome::Done) << error.toStdString();
            // In place the name TARGET is passed as well, but the result has to appear under the
            // source name.
            const QString target = overwrite ? request.source : u"TARGET"_s;
            EXPECT_EQ(column(target), c.expected);
            const int field = dm().Table1.fieldIndex(target);
            EXPECT_EQ(dm().Table1.field(field).kind, c.targetKind);
            if (overwrite) {
                // Replacing a field must not move it: its index is compared with its place in the
                // definition that makeTable uses.
                EXPECT_EQ(dm().Table1.fieldNames().indexOf(target),
                          (QStringList{u"R3C_N0"_s, u"REAL1"_s, u"INT1"_s, u"STR1"_s, u"DAT1"_s, u"NOM1"_s})
                              .indexOf(target));
            } else {
                EXPECT_FALSE(column(request.source).join(QString()).isEmpty()) << "the source stays";
            }
            EXPECT_EQ(VariableList.at(VarIndex(target)).ValueLabels, c.labels);
            if (c.targetKind == FieldKind::Character) {
                // The longest label has 14 bytes, and the field is exactly that wide, not padded
                // to some fixed size.
                EXPECT_EQ(dm().Table1.field(field).width, QByteArray("Hundred twelve").size());
            }
            EXPECT_EQ(dm().Table1.recordNumber(), 3);
            EXPECT_FALSE(dm().Table1.controlsDisabled());
            EXPECT_FALSE(RestructureInProgress);
            ASSERT_TRUE(dm().Table1.close());
        }
    }
}

TEST_F(VariableTransform, NewStringsAreAsWideAsTheirLongestValue)
{
    // Decimals sets the number of places in the text, so 3.5 becomes 3.50.
    VariableList[VarIndex(u"REAL1"_s)].Decimals = 2;
    ASSERT_TRUE(dm().Table1.gotoRecord(1) && dm().Table1.edit());
    // A number with 24 digits before the point; with the point and two decimals its text has 27
    // characters, and the new field has to be that wide.
    ASSERT_TRUE(dm().Table1.setValue(u"REAL1"_s, 123456789012345678901234.0) && dm().Table1.post());
    TransformRequest request = makeRequest(u"REAL1"_s, TransformKind::RealToString, false, u"TXT"_s);
    ASSERT_EQ(TransformVariable(m_window, request), TransformOutcome::Done);
    const QStringList values = column(u"TXT"_s);
    EXPECT_EQ(values.at(0), QString::number(123456789012345678901234.0, 'f', 2)) << "no cut at 22 characters";
    EXPECT_EQ(values.mid(1), (QStringList{u"3.50"_s, u"-2.50"_s, u""_s}));
    EXPECT_EQ(dm().Table1.field(dm().Table1.fieldIndex(u"TXT"_s)).width, values.at(0).size());

    request = makeRequest(u"INT1"_s, TransformKind::IntegerToString, false, u"TXT2"_s);
    ASSERT_EQ(TransformVariable(m_window, request), TransformOutcome::Done);
    EXPECT_EQ(column(u"TXT2"_s), (QStringList{u"10"_s, u"9"_s, u"100"_s, u""_s}));
}

TEST_F(VariableTransform, DateToNominalInPlaceKeepsThePlaceAsFloatingPointCodes)
{
    TransformRequest request = makeRequest(u"DAT1"_s, TransformKind::ToNominal, true);
    ASSERT_EQ(TransformVariable(m_window, request), TransformOutcome::Done);
    const int field = dm().Table1.fieldIndex(u"DAT1"_s);
    EXPECT_EQ(field, 4);
    EXPECT_EQ(dm().Table1.field(field).kind, FieldKind::Double);
    // The distinct dates are ordered by time: the one in 2019 gets code 1 and the one in 2020 gets
    // 2. Cases 1 and 4 hold the same date and share a code, and the empty date stays empty.
    EXPECT_EQ(column(u"DAT1"_s), (QStringList{u"2"_s, u"1"_s, u""_s, u"2"_s}));
    ASSERT_EQ(VariableList.at(VarIndex(u"DAT1"_s)).ValueLabels.size(), 2);
}

TEST_F(VariableTransform, RefusalsAndStopsChangeNothing)
{
    // Taken once before all attempts and compared once after them, so a trace left by one of them
    // shows up at the end.
    const QStringList before = column(u"REAL1"_s);
    const QStringList fields = dm().Table1.fieldNames();
    struct Refusal
    {
        const char *newName;
        TransformOutcome outcome;
    };
    // R3C_N0 and _X are refused as names, R3C_N0 even though a field of that name exists. REAL1 is
    // the source itself and counts as a conflict. The name of another existing field leads to a
    // question instead, as the next block shows.
    for (const Refusal &r : {Refusal{"R3C_N0", TransformOutcome::InvalidName},
                             Refusal{"_X", TransformOutcome::InvalidName},
                             Refusal{"REAL1", TransformOutcome::NameConflict}}) {
        SCOPED_TRACE(r.newName);
        TransformRequest request = makeRequest(u"REAL1"_s, TransformKind::RealToInteger, false, QString::fromLatin1(r.newName));
        EXPECT_EQ(TransformVariable(m_window, request), r.outcome);
    }
    {
        ScriptedAnswerer answers;
        // No is the answer to the question about INT1, and it is reported as Declined, apart from
        // Failed.
        answers.answerMessages({mrNo});
        TransformRequest request = makeRequest(u"REAL1"_s, TransformKind::RealToInteger, false, u"INT1"_s);
        EXPECT_EQ(TransformVariable(m_window, request), TransformOutcome::Declined);
        EXPECT_EQ(answers.texts(), QStringList{u"Do you want to overwrite INT1"_s});
    }
    {
        ScriptedAnswerer answers;   // the engine's message
        // Local to this block, so the display is unregistered before the checks below. Locals go
        // in reverse order, so answers is still there while this one ends.
        const StopRestructuring stop;
        TransformRequest request = makeRequest(u"REAL1"_s, TransformKind::RealToInteger, true);
        EXPECT_EQ(TransformVariable(m_window, request), TransformOutcome::Failed);
    }
    EXPECT_EQ(dm().Table1.fieldNames(), fields);
    EXPECT_EQ(dm().Table1.field(dm().Table1.fieldIndex(u"REAL1"_s)).kind, FieldKind::Double);
    EXPECT_EQ(column(u"REAL1"_s), before);
    EXPECT_EQ(dm().Table1.recordNumber(), 3);
    EXPECT_FALSE(dm().Table1.controlsDisabled());
}

TEST_F(VariableTransform, TablesReadInDbfread)
{
    if (!HasDbfread())
        GTEST_SKIP() << "dbfread is not installed";
    // The first transform works in place and the second adds a field, so the six fields become
    // seven, with NOMTXT last at index 6.
    ASSERT_EQ(TransformVariable(m_window, makeRequest(u"REAL1"_s, TransformKind::RealToInteger)),
              TransformOutcome::Done);
    ASSERT_EQ(TransformVariable(m_window, makeRequest(u"NOM1"_s, TransformKind::NominalToString, false, u"NOMTXT"_s)),
              TransformOutcome::Done);
    const QString file = dm().Table1.fileName();
    // Closed first, so that the outside reader finds the finished file and not one still open
    // here.
    ASSERT_TRUE(dm().Table1.close());
    const QJsonObject table = ReadWithDbfread(file);
    const QJsonArray fields = table.value(u"fields"_s).toArray();
    ASSERT_EQ(fields.size(), 7);
    // Each field arrives as an array that starts with name, type and length.
    EXPECT_EQ(fields.at(1).toArray().at(1).toString(), u"I"_s);
    EXPECT_EQ(fields.at(6).toArray().at(0).toString(), u"NOMTXT"_s);
    EXPECT_EQ(fields.at(6).toArray().at(1).toString(), u"C"_s);
    EXPECT_EQ(fields.at(6).toArray().at(2).toInt(), 14);
    const QJsonArray records = table.value(u"records"_s).toArray();
    ASSERT_EQ(records.size(), 4);
    const int reals[] = {2, 4, -2};
    const char *const texts[] = {"Twelve", "Hundred twelve", "5", ""};
    for (int i = 0; i < 4; ++i) {
        // The fourth case has a missing REAL1, so there is no number to compare.
        if (i < 3) {
            EXPECT_EQ(records.at(i).toObject().value(u"REAL1"_s).toInt(), reals[i]);
        }
        EXPECT_EQ(records.at(i).toObject().value(u"NOMTXT"_s).toString(), QString::fromLatin1(texts[i]));
    }
}

TEST(VariableTransformRules, WholeNumbersAndLabels)
{
    struct Whole
    {
        double value;
        double rounded;
        double truncated;
    };
    // Ties go to the even number below zero too: -3.5 rounds to -4 and truncates to -3. Truncating
    // -0.6 gives zero; the literal -0 is an integer 0, and 0.0 equals -0.0, so the sign of that
    // zero is not tested.
    for (const Whole &w : {Whole{2.5, 2, 2}, Whole{3.5, 4, 3}, Whole{-2.5, -2, -2}, Whole{-3.5, -4, -3},
                           Whole{2.4999, 2, 2}, Whole{-0.6, -1, -0}}) {
        EXPECT_EQ(WholeNumber(w.value, false), w.rounded) << w.value;
        EXPECT_EQ(WholeNumber(w.value, true), w.truncated) << w.value;
    }
    // With 112 in front, a search that accepted 12 = anywhere in a line would return Hundred
    // twelve for 12.
    const QStringList labels{u"112 = 'Hundred twelve'"_s, u"12 = 'Twelve'"_s};
    EXPECT_EQ(ValueToLabelText(labels, u"12"_s), u"Twelve"_s);
    // A number without a label comes back as its own text, while the missing code and a text that
    // is no number give an empty string.
    EXPECT_EQ(ValueToLabelText(labels, u"7"_s), u"7"_s);
    EXPECT_EQ(ValueToLabelText(labels, QString::number(MissingInteger)), QString());
    EXPECT_EQ(ValueToLabelText(labels, u"x"_s), QString());

    WorkingValueList list;
    // Values are trimmed and compared without case as they are collected: a and B find A and b
    // already there, which keep their first spelling, and the blank text is not added.
    for (const char *text : {"b", "A", "a", " ", "B ", "\u00e9t\u00e9"})
        list.Add(QString::fromUtf8(text));
    EXPECT_EQ(list.Ordered(WorkingValueList::Order::Text), (QStringList{u"A"_s, u"b"_s, u"\u00e9t\u00e9"_s}));
    // The width counts UTF-8 bytes: été takes 2 + 1 + 2 = 5 although it has three letters. An
    // empty list gives 1 and not 0, so the result can still serve as a field width.
    EXPECT_EQ(StringWidthFor({u"\u00e9t\u00e9"_s, u"ab"_s}), 5);
    EXPECT_EQ(StringWidthFor({}), 1);
}

} // namespace

#include "store/text/rtf_text.h"

namespace {

TEST_F(VariableTransform, StringToDocumentInBothForms)
{
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        makeTable();
        const QString target = overwrite ? u"STR1"_s : u"DOCS"_s;
        ASSERT_EQ(TransformVariable(m_window, makeRequest(u"STR1"_s, TransformKind::StringToDocument, overwrite, target)),
                  TransformOutcome::Done);
        DbfTable &table = dm().Table1;
        const int field = table.fieldIndex(target);
        ASSERT_TRUE(table.field(field).isBlob());
        if (overwrite) {
            EXPECT_EQ(field, 3) << "the field keeps its place";
        }
        // For a blob field the Decimals entry carries the kind of document and not a number of
        // places.
        EXPECT_EQ(VariableList.at(VarIndex(target)).Decimals, DocumentKindDocument);
        const char *const expected[] = {"b", "A", "a", ""};
        for (int record = 1; record <= 4; ++record) {
            ASSERT_TRUE(table.gotoRecord(record));
            // The stored content is read back through the RTF converter. Both ends are trimmed
            // here, so this says nothing about blanks around the text, which records 2 and 3 have
            // in the source.
            EXPECT_EQ(RtfToPlainText(table.asString(field)).trimmed(), QString::fromLatin1(expected[record - 1]));
        }
        ASSERT_TRUE(table.gotoRecord(4));
        // Needed beside the text comparison above, which would also accept an RTF document without
        // words.
        EXPECT_TRUE(table.isNull(field)) << "an empty text gives no document";
    }
}

} // namespace

#include "casevars/recode.h"

namespace {

TEST_F(VariableTransform, VariablesUsingChangedLabelsKeepThem)
{
    // INT1 and REAL1 are no label users; two integer variables are made to use NOM1's labels.
    VariableList[VarIndex(u"INT1"_s)].LabelLink = VarIndex(u"NOM1"_s);
    ASSERT_TRUE(SaveVarStructure());
    // A copy by value, taken before the transform empties NOM1's own list.
    const QStringList labels = VariableList.at(VarIndex(u"NOM1"_s)).ValueLabels;
    ASSERT_EQ(TransformVariable(m_window, makeRequest(u"NOM1"_s, TransformKind::NominalToString)),
              TransformOutcome::Done);
    EXPECT_TRUE(VariableList.at(VarIndex(u"NOM1"_s)).ValueLabels.isEmpty());
    // NOM1 loses its labels when it becomes a string, so a link to it would leave the codes of
    // INT1 without names. INT1 gets the labels as its own and the link is cut to -1.
    EXPECT_EQ(VariableList.at(VarIndex(u"INT1"_s)).LabelLink, -1);
    EXPECT_EQ(VariableList.at(VarIndex(u"INT1"_s)).ValueLabels, labels);
    // As the files read them back.
    m_window.ReopenDataFile();
    EXPECT_EQ(VariableList.at(VarIndex(u"INT1"_s)).ValueLabels, labels);
}

} // namespace

namespace {

TEST_F(VariableTransform, AFailedWritePassPutsTheTableBack)
{
    const QStringList fields = dm().Table1.fieldNames();
    const QStringList reals = column(u"REAL1"_s);
    // Asks for REAL1 to be replaced by an integer field of the same name in the same place. The
    // position counts from one: REAL1 is the second field and has index 1 in fieldNames.
    ValueTarget where;
    where.name = u"REAL1"_s;
    where.definition = u"I,4,NULL"_s;
    where.replaced = u"REAL1"_s;
    where.position = 2;
    // The second value is no number: the write pass fails after the structure changed.
    const QList<CaseValue> values{{1, 2}, {2, u"not a number"_s}};
    ScriptedAnswerer answers;
    QString error;
    EXPECT_EQ(StoreCaseValues(m_window, where, values, {}, &error), TransformOutcome::Failed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(dm().Table1.fieldNames(), fields);
    // The structure had already been changed to an integer field, so finding Double here means
    // that the old table is back and not merely that writing stopped. Likewise case 1, for which 2
    // was passed, has to read 2.5 again below.
    EXPECT_EQ(dm().Table1.field(dm().Table1.fieldIndex(u"REAL1"_s)).kind, FieldKind::Double);
    EXPECT_EQ(column(u"REAL1"_s), reals);
    EXPECT_EQ(dm().Table1.recordNumber(), 3);
    EXPECT_FALSE(dm().Table1.controlsDisabled());
    EXPECT_FALSE(RestructureInProgress);
    // The name of the table file with .~tr added must not exist once the table has been put back,
    // or each failed run would leave a file beside the data.
    EXPECT_FALSE(QFile::exists(dm().Table1.fileName() + u".~tr"_s)) << "no copy is left behind";
}

} // namespace
