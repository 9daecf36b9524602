/*
 * Tests the import of Triple-S surveys, from the XML definition and its fixed-width data file to
 * the case table that is read back. ReadTripleSDefinition turns the XML into variables,
 * CheckTripleSVariables names their faults and completes their columns, TripleSDataFile finds the
 * data, and ImportTripleS goes the whole way into a work folder, whose result ReadImportedWorkBase
 * returns for comparison. The work folder is shared, so the fixture empties it before a test, and
 * a test that imports again after a success empties it itself. Tests that need outside programs or
 * sample files are skipped where these are absent.
 */
#include "exchange/forms/importers.h"
#include "exchange/import/import_dispatch.h"
#include "exchange/import/triple_s.h"

#include "exchange_fixture.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "store/project/project_creation.h"
#include "work_base_reading.h"

#include "exchange/import/xml_guard.h"

#include "support/outside_samples.h"
#include "support/peak_memory.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QJsonArray>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// ---- The definition ----

QByteArray survey(const QByteArray &variables, const QByteArray &record = "<record ident=\"A\">")
{
    // Wraps the variables in the smallest survey around them. The second argument is the opening
    // record tag, replaced when a test wants an href in it. The default names no data file, so an
    // import then depends on a file beside the definition with the same base name, such as
    // survey.asc for survey.sss.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sss version=\"1.2\">\n<survey><name>Test</name>\n" + record
           + "\n" + variables + "\n</record>\n</survey>\n</sss>\n";
}

TEST(TripleSDefinition, ReadsAnyAttributeOrderQuotingAndEntities)
{
    // Each row is another way of writing one variable, Q1, a single with the code 1, so the checks
    // on name, kind and code are shared and only the columns and the label vary. In the entities
    // row the position has no finish, and the finish becomes the start, 3.
    const struct {
        const char *name;
        QByteArray variable;
        int start;
        int finish;
        QString label;
    } cases[] = {
        {"attributes in order", "<variable type=\"single\"><name>Q1</name><label>Sex</label>"
                                "<position start=\"3\" finish=\"4\"/><values><value code=\"1\">M</value></values></variable>",
         3, 4, u"Sex"_s},
        {"finish before start, single quotes, blanks",
         "<variable ident='1' type = 'single' ><name>Q1</name><label>Sex</label>"
         "<position  finish = '4'   start='3' /><values><value code='1'>M</value></values></variable>",
         3, 4, u"Sex"_s},
        {"entities", "<variable type=\"single\"><name>Q1</name><label>Tom &amp; Jerry &#233;t&#xE9; &lt;3&gt;</label>"
                     "<position start=\"3\"/><values><value code=\"1\">M</value></values></variable>",
         3, 3, u"Tom & Jerry été <3>"_s},
        {"a wrapper that is no variable",
         "<variables>\r\n<variable type=\"single\">\r\n<name>Q1</name>\r\n<label>Sex</label>\r\n"
         "<position start=\"3\" finish=\"4\"/>\r\n<values><value code=\"1\">M</value></values>\r\n</variable>\r\n"
         "</variables>",
         3, 4, u"Sex"_s},
    };
    for (const auto &c : cases) {
        const TripleSDefinition definition = ReadTripleSDefinition(survey(c.variable));
        ASSERT_TRUE(definition.valid) << c.name << ": " << definition.error.toStdString();
        // The size is asserted, not just expected, because first() on an empty list is undefined;
        // the same holds for the codes below.
        ASSERT_EQ(definition.variables.size(), 1) << c.name;
        const TripleSVariable &variable = definition.variables.first();
        EXPECT_EQ(variable.name, u"Q1"_s) << c.name;
        EXPECT_EQ(variable.kind, u'S') << c.name;
        EXPECT_EQ(variable.start, c.start) << c.name;
        EXPECT_EQ(variable.finish, c.finish) << c.name;
        EXPECT_EQ(variable.label, c.label) << c.name;
        ASSERT_EQ(variable.codes.size(), 1) << c.name;
        EXPECT_EQ(variable.codes.first().code, u"1"_s) << c.name;
    }
}

TEST(TripleSDefinition, KindsSizesAndCodes)
{
    // One variable for each kind letter the reader gives. Both Q7 and Q5 are of type multiple; the
    // spread element alone makes Q5 an X. A variable without a type is not dropped but listed with
    // a blank as its kind, so that later steps can decide what to do with it.
    const TripleSDefinition definition = ReadTripleSDefinition(survey(
        "<variable type=\"character\"><name>NAME</name><size>12</size><position start=\"1\" finish=\"12\"/></variable>"
        "<variable type=\"logical\"><name>OK</name><position start=\"13\"/></variable>"
        "<variable type=\"multiple\"><name>Q7</name><position start=\"14\" finish=\"18\"/><values>"
        "<value code=\"1\">Red</value><value code=\"12\">Line\r\none<br/>two</value></values></variable>"
        "<variable type=\"multiple\"><name>Q5</name><position start=\"20\" finish=\"25\"/>"
        "<spread subfields=\"3\" width=\"2\"/><values><value code=\"1\">a</value></values></variable>"
        "<variable type=\"quantity\"><name>AGE</name><position start=\"26\" finish=\"31\"/><values>"
        "<range from=\"0.5\" to=\"99.25\"/><value code=\"999\">Refused</value></values></variable>"
        "<variable type=\"date\"><name>WHEN</name><position start=\"32\" finish=\"39\"/></variable>"
        "<variable><name>NOTYPE</name><position start=\"40\"/></variable>"));
    ASSERT_TRUE(definition.valid);
    ASSERT_EQ(definition.variables.size(), 7);
    const QList<TripleSVariable> &v = definition.variables;
    EXPECT_EQ(v[0].kind, u'C');
    // For a character variable the size comes from its size element. For coded variables it is the
    // length of the longest code, as with Q7 below, where 1 and 12 give 2 although the variable
    // spans five columns.
    EXPECT_EQ(v[0].size, 12);
    EXPECT_EQ(v[1].kind, u'L');
    EXPECT_EQ(v[1].size, 1);
    EXPECT_EQ(v[1].finish, 13);   // no finish: the start
    EXPECT_EQ(v[2].kind, u'M');
    EXPECT_EQ(v[2].size, 2);      // the longest code
    ASSERT_EQ(v[2].codes.size(), 2);
    EXPECT_EQ(v[2].codes[1].label, u"Line one two"_s);   // one line
    EXPECT_EQ(v[3].kind, u'X');
    EXPECT_EQ(v[3].subfields, 3);
    EXPECT_EQ(v[3].width, 2);
    EXPECT_EQ(v[4].kind, u'Q');
    EXPECT_EQ(v[4].rangeFrom, u"0.5"_s);
    EXPECT_EQ(v[4].rangeTo, u"99.25"_s);
    EXPECT_EQ(v[4].size, 3);      // the codes' width: the range says which values, not how wide they are
    EXPECT_EQ(v[5].kind, u'D');
    EXPECT_EQ(v[6].kind, u' ');
}

TEST(TripleSDefinition, WhatIsNotASurvey)
{
    EXPECT_FALSE(ReadTripleSDefinition("<?xml version=\"1.0\"?><survey><variable/></survey>").valid);
    // The XML breaks off inside a variable that has already been started. The result has to carry
    // an error and no variables, so that a caller cannot go on with part of a survey.
    const TripleSDefinition broken = ReadTripleSDefinition("<sss version=\"1.2\"><record><variable type=\"single\">");
    EXPECT_FALSE(broken.valid);
    EXPECT_FALSE(broken.error.isEmpty());
    EXPECT_TRUE(broken.variables.isEmpty());
    EXPECT_FALSE(ReadTripleSDefinition("not xml at all").valid);
    // An outside entity is never fetched: the reader refuses what it cannot resolve.
    const TripleSDefinition entity = ReadTripleSDefinition(
        "<?xml version=\"1.0\"?><!DOCTYPE sss [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<sss><record><variable type=\"single\"><name>&x;</name></variable></record></sss>");
    // The loop passes without a check when the reader gives no variables; the note expected after
    // it is what shows that the entity was met and left unread.
    for (const TripleSVariable &variable : entity.variables)
        EXPECT_FALSE(variable.name.contains(u"root"_s));
    EXPECT_EQ(entity.notes, QStringList{u"The document's external entity x (file:///etc/passwd) was not read."_s});
}

// ---- The checks ----

TEST(TripleSChecks, EveryFaultWordForWord)
{
    // Builds a variable as the reader would leave it, with the size taken from the longest code: 1
    // and 10 give 2. For a character variable the size is 0, which stands for a definition without
    // a size element. The names are in lower case on purpose, since the messages must show them in
    // capitals.
    const auto variable = [](const QString &name, QChar kind, int start, int finish, QStringList codes = {}) {
        TripleSVariable v;
        v.name = name;
        v.kind = kind;
        v.start = start;
        v.finish = finish;
        for (const QString &code : codes) {
            v.codes.append({code, u"label"_s});
            v.size = std::max(v.size, int(code.size()));
        }
        if (kind == u'C')
            v.size = 0;
        return v;
    };
    TripleSVariable spreadWithoutSubfields = variable(u"sp1"_s, u'X', 1, 6, {u"1"_s});
    TripleSVariable spreadUneven = variable(u"sp2"_s, u'X', 1, 5, {u"1"_s});
    // Two subfields of two columns fill 4 columns, but the variable spans 1 to 5, which is 5, so
    // the size does not work out. The spread above has no subfields set at all and must get a
    // message of its own.
    spreadUneven.subfields = 2;
    spreadUneven.width = 2;
    TripleSVariable longLabel = variable(u"q1"_s, u'S', 1, 3, {u"1"_s});
    longLabel.label = QString(MaxTripleSLabel + 1, u'l');
    TripleSVariable longValueLabel = variable(u"q1"_s, u'S', 1, 3, {u"1"_s, u"2"_s});
    // The label that is too long belongs to the second code, so a check that looked at the first
    // code alone would miss it.
    longValueLabel.codes[1].label = QString(MaxTripleSLabel + 1, u'v');
    // The widths follow from the columns. Start 5 and finish 4 leave 5 - 5 = 0 columns, so the
    // code 1 does not fit either and two messages come. A multiple has one column per code, the
    // code saying which: code 6 needs a sixth column of five, and code 0 of a variable starting at
    // 3 would be read from column 3 + 0 - 1 = 2, which belongs to another variable.
    const struct {
        const char *name;
        TripleSVariable variable;
        QStringList messages;
    } cases[] = {
        {"no start", variable(u"q1"_s, u'S', 0, 0, {u"1"_s}), {u"Q1 has no valid starting position."_s}},
        {"finish before start", variable(u"q1"_s, u'S', 5, 4, {u"1"_s}),
         {u"Q1 end position is lower than start position."_s, u"Q1 size is too small to hold all values."_s}},
        {"no name", variable(QString(), u'L', 1, 1), {u"Variable 1 without a name."_s}},
        {"no codes", variable(u"q1"_s, u'S', 1, 1), {u"Q1 has no value codes."_s}},
        {"too small", variable(u"q1"_s, u'S', 1, 1, {u"10"_s}), {u"Q1 size is too small to hold all values."_s}},
        {"character without size", variable(u"name"_s, u'C', 1, 5), {u"NAME has no variable size defined"_s}},
        {"multiple with a word", variable(u"q7"_s, u'M', 1, 5, {u"1"_s, u"x"_s}),
         {u"Q7 contains a non-numeric value"_s}},
        {"code 6 in five columns", variable(u"q7"_s, u'M', 1, 5, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}),
         {u"Q7 size is too small to hold all values."_s}},
        {"code 0 reads before the variable", variable(u"q7"_s, u'M', 3, 7, {u"0"_s, u"1"_s}),
         {u"Q7 has a value code below 1."_s}},
        {"spread without subfields", spreadWithoutSubfields, {u"SP1 has no subfield values."_s}},
        {"spread that does not fill its columns", spreadUneven, {u"SP2 size is invalid."_s}},
        {"sound", variable(u"q1"_s, u'S', 1, 3, {u"1"_s}), {}},
        {"a label longer than a description", longLabel, {u"Q1: its label holds more than 4096 characters, more than a "
                                                          "variable's description takes."_s}},
        {"a value label longer than a label", longValueLabel, {u"Q1: a value code or its label holds more than 4096 "
                                                               "characters, more than a value label takes."_s}},
    };
    for (const auto &c : cases) {
        // The check gets a list of its own, not the table's row, because it changes the variables
        // it is given, as the next test shows.
        QList<TripleSVariable> variables{c.variable};
        EXPECT_EQ(CheckTripleSVariables(variables), c.messages) << c.name;
    }
    // Every message at once, each variable in its turn.
    QList<TripleSVariable> several{cases[0].variable, cases[3].variable, cases[5].variable};
    // The rows chosen, 0, 3 and 5, have one message each, so three messages mean that the check
    // did not stop at the first fault.
    EXPECT_EQ(CheckTripleSVariables(several).size(), 3);
}

TEST(TripleSChecks, ASingleIsReadFromItsRightmostColumnsAndASpreadSharesItsWidth)
{
    // Three columns for codes of one character: the start moves to 12 - 1 + 1 = 12, so that only
    // the last column is read. For the spread, which gives no width, the columns 20 to 25 are
    // shared out: 6 / 3 = 2. Both values are written back into the list, and the import then reads
    // with them.
    TripleSVariable single;
    single.name = u"Q2"_s;
    single.kind = u'S';
    single.start = 10;
    single.finish = 12;
    for (int code = 1; code <= 9; ++code)
        single.codes.append({QString::number(code), u"c"_s});
    single.size = 1;
    TripleSVariable spread;
    spread.name = u"Q5"_s;
    spread.kind = u'X';
    spread.start = 20;
    spread.finish = 25;
    spread.subfields = 3;
    spread.codes.append({u"1"_s, u"a"_s});
    spread.size = 1;
    QList<TripleSVariable> variables{single, spread};
    EXPECT_TRUE(CheckTripleSVariables(variables).isEmpty());
    EXPECT_EQ(variables[0].start, 12);
    EXPECT_EQ(variables[1].width, 2);
}

// ---- The data file ----

class TripleSImport : public ExchangeTest::Fixture
{
protected:
    // The work folder is not part of the fixture's own folder, so files of an earlier test could
    // still be there. Without the clearing, workFolderEmpty() might report on another test's
    // leftovers.
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        ASSERT_TRUE(ClearImportWorkFolder());
    }

    // Makes the folders of the path first, so a test can write study/data/answers.txt straight
    // away. Truncate replaces an earlier file of that name, which the loops below rely on. The
    // file is closed when the function returns, so the import sees all its bytes. The ASSERT ends
    // this helper only; the calling test goes on.
    void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Looks at files only; a subfolder left in the work folder would not count.
    static bool workFolderEmpty() { return QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty(); }

    StateScope m_state;
};

TEST_F(TripleSImport, FindsItsDataFileBesideTheDefinition)
{
    // The content does not matter here: only the path is worked out, no survey is read.
    write(u"study/survey.sss"_s, "x");
    write(u"study/data/answers.txt"_s, "x");
    // A relative href is taken from the definition's folder, whatever the current folder.
    const QString before = QDir::currentPath();
    // The current folder is moved away so that a lookup relative to it would find nothing and the
    // test would fail. It is put back right after, since it belongs to the whole process and other
    // tests would inherit it.
    QDir::setCurrent(QDir::tempPath());
    EXPECT_EQ(TripleSDataFile(path(u"study/survey.sss"_s), u"data/answers.txt"_s),
              QFileInfo(path(u"study/data/answers.txt"_s)).absoluteFilePath());
    QDir::setCurrent(before);
    EXPECT_EQ(TripleSDataFile(path(u"study/survey.sss"_s), QFileInfo(path(u"study/data/answers.txt"_s)).absoluteFilePath()),
              QFileInfo(path(u"study/data/answers.txt"_s)).absoluteFilePath());
    // A missing href falls back to ".ASC", then ".DAT", in any letter case.
    EXPECT_TRUE(TripleSDataFile(path(u"study/survey.sss"_s), u"gone.asc"_s).isEmpty());
    write(u"study/survey.dat"_s, "x");
    EXPECT_EQ(QFileInfo(TripleSDataFile(path(u"study/survey.sss"_s), u"gone.asc"_s)).fileName(), u"survey.dat"_s);
    // Now survey.dat and survey.ASC are both there, and the expected answer changes from the first
    // to the second, which shows that .ASC is tried before .DAT.
    write(u"study/survey.ASC"_s, "x");
    EXPECT_EQ(QFileInfo(TripleSDataFile(path(u"study/survey.sss"_s), u"gone.asc"_s)).fileName(), u"survey.ASC"_s);
}

// The values of a field in every case of the work base, in case order.
QVariantList ColumnValues(const ImportedWorkBase &imported, const QString &field)
{
    QVariantList values;
    for (qsizetype row = 0; row < imported.cases.size(); ++row)
        values << imported.at(int(row), field);
    return values;
}

// A survey of one single variable whose data file the record names as href.
QByteArray oneSingle(const QByteArray &href)
{
    // A null href and an empty one are different: a null QByteArray leaves the attribute out, an
    // empty one would write href="". The variable is one column wide with the codes 1 and 2, so a
    // data file for it is simply one digit per line.
    return survey("<variable type=\"single\"><name>Q1</name><position start=\"1\"/><values>"
                  "<value code=\"1\">a</value><value code=\"2\">b</value></values></variable>",
                  href.isNull() ? QByteArray("<record ident=\"A\">") : "<record ident=\"A\" href=\"" + href + "\">");
}

// The data file is read only from the definition's folder or below it, and only when it is a regular file:
// whatever else the definition names is refused by name, quickly, and nothing is made.
TEST_F(TripleSImport, ReadsNoDataFileOutsideItsFolder)
{
    write(u"outside.asc"_s, "1\n");
    write(u"study/data/answers.asc"_s, "1\n2\n");
    QDir().mkpath(path(u"study/folder.asc"_s));
    // Opening a pipe for reading waits until somebody writes to it, and nobody does here. The
    // import has to look at the kind of file before it opens it, or this test would hang instead
    // of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(path(u"study/pipe.asc"_s)).constData(), 0600), 0);
    // The link lies inside the allowed folder and its name looks harmless; only its target is
    // outside. The import must therefore judge the place a path leads to, not the path as written.
    ASSERT_TRUE(QFile::link(path(u"outside.asc"_s), path(u"study/link.asc"_s)));
    const QString outside = QFileInfo(path(u"outside.asc"_s)).absoluteFilePath();
    // The messages name the path as it was joined, with its .. parts still in it, so the expected
    // text is built from the study folder and the href without cleaning.
    const struct {
        const char *name;
        QByteArray href;
        QString named;   // the file the message names
    } refused[] = {
        {"absolute", "/etc/passwd", u"/etc/passwd"_s},
        {"up and out", "../../../../../../../../../../etc/passwd",
         QFileInfo(path(u"study"_s)).absoluteFilePath() + u"/../../../../../../../../../../etc/passwd"_s},
        {"process environment", "/proc/self/environ", u"/proc/self/environ"_s},
        {"beside the folder", "../outside.asc", QFileInfo(path(u"study"_s)).absoluteFilePath() + u"/../outside.asc"_s},
        {"absolute beside", outside.toUtf8(), outside},
        {"a link out", "link.asc", QFileInfo(path(u"study/link.asc"_s)).absoluteFilePath()},
        {"a folder", "folder.asc", QFileInfo(path(u"study/folder.asc"_s)).absoluteFilePath()},
        {"a pipe", "pipe.asc", QFileInfo(path(u"study/pipe.asc"_s)).absoluteFilePath()},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        write(u"study/survey.sss"_s, oneSingle(c.href));
        const TripleSImportResult result = ImportTripleS(path(u"study/survey.sss"_s), ImportWorkFolder());
        EXPECT_FALSE(result.ok);
        // Refused and missing are told apart by this flag. Were it set, the dialog's runner would
        // treat the file as not found and offer to pick one, which the missing-file test further
        // down shows.
        EXPECT_FALSE(result.dataFileMissing);
        EXPECT_TRUE(result.error.contains(c.named)) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(u"was not read"_s)) << result.error.toStdString();
        EXPECT_TRUE(workFolderEmpty());
    }

    // A link beside the definition found by its name is no way out either.
    write(u"study/survey.sss"_s, oneSingle("gone.asc"));
    // The href leads to nothing, so the search falls back to survey.asc, and that is the link out
    // of the folder. The rule has to hold for the fallback as well as for the path the definition
    // names.
    ASSERT_TRUE(QFile::link(path(u"outside.asc"_s), path(u"study/survey.asc"_s)));
    TripleSImportResult result = ImportTripleS(path(u"study/survey.sss"_s), ImportWorkFolder());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(u"survey.asc"_s)) << result.error.toStdString();
    EXPECT_TRUE(workFolderEmpty());

    // Below the folder, by a relative or an absolute path, the data file is read.
    for (const QString &href : {u"data/answers.asc"_s, u"./data/../data/answers.asc"_s,
                                QFileInfo(path(u"study/data/answers.asc"_s)).absoluteFilePath()}) {
        ASSERT_TRUE(ClearImportWorkFolder());
        write(u"study/survey.sss"_s, oneSingle(href.toUtf8()));
        result = ImportTripleS(path(u"study/survey.sss"_s), ImportWorkFolder());
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.cases, 2);
        EXPECT_EQ(result.dataFile, QFileInfo(path(u"study/data/answers.asc"_s)).absoluteFilePath());
    }
}

// A data file that cannot be found makes nothing: the runner of the new-project dialog offers to pick it,
// and a Cancel says that it was not found. What was read is said when the project is made.
TEST_F(TripleSImport, AMissingDataFileIsAskedForAndCancelMakesNothing)
{
    // The importers are installed before the runner is asked for, and the ASSERT ends the test if
    // there is none, as it is called below.
    InstallImporters();
    const ImportRunner runner = ImporterRunner(Importer::TripleS);
    ASSERT_TRUE(runner);
    write(u"survey.sss"_s, oneSingle("answers.asc"));
    const TripleSImportResult missing = ImportTripleS(path(u"survey.sss"_s), ImportWorkFolder());
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.dataFileMissing);
    const QString notFound = u"The data file answers.asc was not found in the folder %1."_s.arg(
        QFileInfo(path(u"survey.sss"_s)).absolutePath());
    EXPECT_EQ(missing.error, notFound);
    EXPECT_TRUE(workFolderEmpty());

    // The nullopt is the answer to the file dialog and stands for Cancel. The recorded dialogs
    // then show that the user was asked once, with the definition's folder open, and was told in a
    // single box which file is missing.
    answerer().answerFiles({std::nullopt});
    EXPECT_FALSE(ImportNewProject(runner, {path(u"survey.sss"_s), {}, path(u"survey.tsp"_s), false}, {}));
    ASSERT_EQ(answerer().files().size(), 1);
    EXPECT_EQ(answerer().files().first().folder, QFileInfo(path(u"survey.sss"_s)).absolutePath());
    ASSERT_EQ(answerer().texts().size(), 1);
    EXPECT_TRUE(answerer().texts().first().contains(notFound));
    EXPECT_FALSE(QFile::exists(path(u"survey.tsp"_s)));
    EXPECT_TRUE(workFolderEmpty());

    // The file the user picks is read wherever it is; the notes name it.
    write(u"elsewhere/wave1.txt"_s, "1\n2\n1\n");
    const QString picked = QFileInfo(path(u"elsewhere/wave1.txt"_s)).absoluteFilePath();
    answerer().clear();
    answerer().answerFiles({QStringList{picked}});
    // The runner is called directly this time, not through ImportNewProject, so that the outcome
    // and its notes can be compared. The picked file lies outside the definition's folder: the
    // limit applies to what a definition names, not to what the user chooses.
    const ImportOutcome outcome = runner({path(u"survey.sss"_s), ImportWorkFolder(), path(u"survey.tsp"_s), false});
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_EQ(outcome.notes, QStringList{u"The survey's answers were read from %1."_s.arg(picked)});
    EXPECT_EQ(ReadImportedWorkBase().cases.size(), 3);
}

// A definition written on Windows names its data file by a path of that machine: the file beside the
// definition with its name and ".asc" is read instead.
TEST_F(TripleSImport, AWindowsPathFallsBackToTheFileBesideTheDefinition)
{
    // The samples' folder comes from the environment variable if it is set, otherwise from the
    // path built into the test program; the Triple-S samples lie in a folder next to it. Where
    // they are absent the test is skipped.
    const QString folder = QDir(qEnvironmentVariable("TESSERA_ACCESS_SAMPLES", QStringLiteral(TESSERA_ACCESS_SAMPLES)))
                               .absoluteFilePath(u"../triple-s"_s);
    QFile definition(folder + u"/sample-4.sss"_s);
    if (!definition.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the Triple-S files of shared/data/triple-s are not there";
    const TripleSDefinition read = ReadTripleSDefinition(definition.readAll());
    ASSERT_TRUE(read.valid) << read.error.toStdString();
    EXPECT_EQ(read.href, u"C:\\Users\\Julia.Schulz\\Documents\\test.asc"_s);
    // The string stays empty because a path of another system counts as missing, not as refused.
    // If it were taken as a path outside the folder, the fallback beside the definition would not
    // be reached.
    QString refused;
    EXPECT_EQ(TripleSDataFile(definition.fileName(), read.href, &refused),
              QFileInfo(folder + u"/sample-4.asc"_s).absoluteFilePath());
    EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
}

// A survey of every kind of variable. Columns of a data line:
//   1 Q1 single (0 None, 1 Male, 2 Female)    2-4 Q2 single 1-9 (read from 4)   5-9 Q7 multiple 1-5
//   10-15 Q5 spread 3 x 2                      16-20 AGE quantity 0.5-99.25     21 OK logical
//   22-31 NAME character 10                    32-231 STORY character 200       232-238 SCORE quantity 0-100.125
const QByteArray EveryKind = survey(
    "<variable ident=\"1\" type=\"single\"><name>Q1</name><label>Sex</label><position start=\"1\" finish=\"1\"/>"
    "<values><value code=\"0\">None</value><value code=\"1\">Male</value><value code=\"2\">Female</value></values>"
    "</variable>"
    "<variable ident=\"2\" type=\"single\"><name>Q2</name><label>Scale</label><position start=\"2\" finish=\"4\"/>"
    "<values><value code=\"1\">Low</value><value code=\"5\">Mid</value><value code=\"9\">High</value></values>"
    "</variable>"
    "<variable ident=\"3\" type=\"multiple\"><name>Q7</name><label>Colours</label><position start=\"5\" finish=\"9\"/>"
    "<values><value code=\"1\">Red</value><value code=\"2\">Green</value><value code=\"3\">Blue</value>"
    "<value code=\"4\">Black</value><value code=\"5\">White</value></values></variable>"
    "<variable ident=\"4\" type=\"multiple\"><name>Q5</name><label>Top three</label>"
    "<position start=\"10\" finish=\"15\"/><spread subfields=\"3\" width=\"2\"/>"
    "<values><value code=\"1\">Bread</value><value code=\"2\">Milk</value><value code=\"20\">Tea &amp; coffee</value>"
    "</values></variable>"
    "<variable ident=\"5\" type=\"quantity\"><name>AGE</name><label>Age</label><position start=\"16\" finish=\"20\"/>"
    "<values><range from=\"0.5\" to=\"99.25\"/></values></variable>"
    "<variable ident=\"6\" type=\"logical\"><name>OK</name><label>Agreed</label><position start=\"21\"/></variable>"
    "<variable ident=\"7\" type=\"character\"><name>NAME</name><label>Name</label><size>10</size>"
    "<position start=\"22\" finish=\"31\"/></variable>"
    "<variable ident=\"8\" type=\"character\"><name>STORY</name><label>Story</label><size>200</size>"
    "<position start=\"32\" finish=\"231\"/></variable>"
    "<variable ident=\"9\" type=\"quantity\"><name>SCORE</name><position start=\"232\" finish=\"238\"/>"
    "<values><range from=\"0\" to=\"100.125\"/></values></variable>",
    "<record ident=\"A\" href=\"answers.dat\">");

// Completes a line to its 238 columns: the 31 given, the story padded on the right to 200, the
// score on the left to 7. The padding counts bytes, so story and score should be plain ASCII.
// first31 must be 31 characters long but may have more bytes, since columns are counted in
// characters.
QByteArray dataLine(const QByteArray &first31, const QByteArray &story, const QByteArray &score)
{
    return first31 + story.leftJustified(200, ' ') + score.rightJustified(7, ' ');
}

TEST_F(TripleSImport, EveryKindOfVariable)
{
    write(u"survey.sss"_s, EveryKind);
    for (const QByteArray &lineEnd : {QByteArray("\n"), QByteArray("\r\n")}) {
        SCOPED_TRACE(lineEnd == "\n" ? "LF" : "CR LF");
        ASSERT_TRUE(ClearImportWorkFolder());
        write(u"answers.dat"_s,
              dataLine("0ab51010101002012.5 1Zo\xC3\xAB Ann   ", "Once upon<br/>a time", "100.125") + lineEnd
                  + dataLine("2  900000000000  abc0          ", "", "") + lineEnd);
        const TripleSImportResult result = ImportTripleS(path(u"survey.sss"_s), ImportWorkFolder());
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.cases, 2);
        const ImportedWorkBase imported = ReadImportedWorkBase();
        EXPECT_EQ(imported.fields,
                  (QStringList{u"R3C_N0"_s, u"Q1"_s, u"Q2"_s, u"Q7_1"_s, u"Q7_2"_s, u"Q7_3"_s, u"Q7_4"_s, u"Q7_5"_s,
                               u"Q5_1"_s, u"Q5_2"_s, u"Q5_3"_s, u"AGE"_s, u"OK"_s, u"NAME"_s, u"STORY"_s, u"SCORE"_s}));
        ASSERT_EQ(imported.cases.size(), 2);

        // A single's 0 is a code; the scale is read from its last column alone.
        EXPECT_EQ(imported.at(0, u"Q1"_s), QVariant(0));
        EXPECT_EQ(imported.at(1, u"Q1"_s), QVariant(2));
        EXPECT_EQ(imported.at(0, u"Q2"_s), QVariant(5));
        EXPECT_EQ(imported.at(1, u"Q2"_s), QVariant(9));
        // The code 0 needs its label just like the others, since it is an answer here and not a
        // sign for no answer.
        EXPECT_EQ(imported.variable(u"Q1"_s)->ValueLabels,
                  (QStringList{u"0 = 'None'"_s, u"1 = 'Male'"_s, u"2 = 'Female'"_s}));
        EXPECT_EQ(imported.variable(u"Q1"_s)->ShortDescription, u"Sex"_s);

        // One variable per code of a multiple, labelled in the label file's own form.
        const QList<int> colours{1, 0, 1, 0, 1};
        for (int code = 1; code <= 5; ++code) {
            const QString name = u"Q7_"_s + QString::number(code);
            EXPECT_EQ(imported.at(0, name), QVariant(colours[code - 1])) << name.toStdString();
            EXPECT_EQ(imported.at(1, name), QVariant(0)) << name.toStdString();
            EXPECT_EQ(imported.variable(name)->DataType, VarDataType::Integer);
            EXPECT_EQ(imported.variable(name)->ValueLabels, (QStringList{u"0 = 'NO'"_s, u"1 = 'YES'"_s}));
        }
        EXPECT_EQ(imported.variable(u"Q7_2"_s)->ShortDescription, u"Colours - Green"_s);

        // A spread: three subfields of two columns; "00" is no answer; the labels are the first's.
        EXPECT_EQ(imported.at(0, u"Q5_1"_s), QVariant(1));
        EXPECT_FALSE(imported.at(0, u"Q5_2"_s).isValid());
        EXPECT_EQ(imported.at(0, u"Q5_3"_s), QVariant(20));
        EXPECT_FALSE(imported.at(1, u"Q5_1"_s).isValid());
        EXPECT_EQ(imported.variable(u"Q5_1"_s)->ValueLabels,
                  (QStringList{u"1 = 'Bread'"_s, u"2 = 'Milk'"_s, u"20 = 'Tea & coffee'"_s}));
        EXPECT_EQ(imported.variable(u"Q5_1"_s)->LabelLink, -1);
        // The link is the position of the first subfield in the list of fields, with the leading
        // R3C_N0 counted as 0, which makes it 8 here. The first subfield itself has -1 because it
        // holds the labels; moving fields about would break the link.
        EXPECT_EQ(imported.variable(u"Q5_2"_s)->LabelLink, imported.fields.indexOf(u"Q5_1"_s));
        EXPECT_EQ(imported.variable(u"Q5_3"_s)->LabelLink, imported.fields.indexOf(u"Q5_1"_s));
        EXPECT_EQ(imported.variable(u"Q5_1"_s)->ShortDescription, u"Top three 1"_s);
        EXPECT_EQ(imported.variable(u"Q5_3"_s)->ShortDescription, u"Top three 3"_s);

        // Quantities: decimals from the range; what is no number stays empty.
        EXPECT_DOUBLE_EQ(imported.at(0, u"AGE"_s).toDouble(), 12.5);
        EXPECT_FALSE(imported.at(1, u"AGE"_s).isValid());
        // The decimals are those of the longer end of the range: 0.5 has one and 99.25 has two, so
        // AGE gets 2; 0 and 100.125 give SCORE 3. Taking the first end alone would cut the values
        // off.
        EXPECT_EQ(imported.variable(u"AGE"_s)->Decimals, 2);
        EXPECT_EQ(imported.variable(u"SCORE"_s)->Decimals, 3);
        EXPECT_DOUBLE_EQ(imported.at(0, u"SCORE"_s).toDouble(), 100.125);
        EXPECT_FALSE(imported.at(1, u"SCORE"_s).isValid());
        EXPECT_EQ(imported.variable(u"AGE"_s)->DataType, VarDataType::Float);

        EXPECT_EQ(imported.at(0, u"OK"_s), QVariant(true));
        EXPECT_EQ(imported.at(1, u"OK"_s), QVariant(false));

        // Text keeps its letters; the field is sized in bytes.
        EXPECT_EQ(imported.at(0, u"NAME"_s).toString().trimmed(), u"Zoë Ann"_s);
        EXPECT_FALSE(imported.at(1, u"NAME"_s).isValid());
        // Zoë Ann has 7 characters and 8 bytes, fewer than the 10 the definition gives, so the
        // width stays 10. The whole field with its blanks would be 11 bytes; trailing blanks do
        // not count.
        EXPECT_EQ(imported.width(u"NAME"_s), 10);

        // Over 150 characters: a document variable holding rich text, its <br/> a line break.
        EXPECT_EQ(imported.variable(u"STORY"_s)->DataType, VarDataType::Blob);
        // For a document variable the Decimals member does not hold decimals but the kind of
        // document.
        EXPECT_EQ(imported.variable(u"STORY"_s)->Decimals, DocumentKindDocument);
        RichTextDocument story;
        // What is stored is RTF source, so it is parsed and its plain text compared; comparing the
        // source would tie the test to the way the RTF is written.
        ASSERT_TRUE(ReadRtf(imported.at(0, u"STORY"_s).toString().toLatin1(), &story).ok);
        EXPECT_EQ(story.toPlainText(), u"Once upon\na time"_s);
        EXPECT_FALSE(imported.at(1, u"STORY"_s).isValid());
    }
}

TEST_F(TripleSImport, CharacterWidthsAreBytesOfTheLongestValue)
{
    write(u"survey.sss"_s,
          survey("<variable type=\"character\"><name>CITY</name><size>4</size><position start=\"1\" finish=\"4\"/>"
                 "</variable>"
                 "<variable type=\"character\"><name>NOTE</name><size>100</size><position start=\"5\" finish=\"104\"/>"
                 "</variable>"));
    // Four Polish letters take eight bytes; a hundred Greek ones take 200, and a hundred CJK 300.
    const QByteArray greek = QString(100, QChar(0x03B1)).toUtf8();
    const QByteArray cjk = QString(100, QChar(0x4E2D)).toUtf8();
    write(u"survey.asc"_s, "\xC5\x81\xC3\xB3\xC4\x91\xC5\xBA" + greek + "\nRome" + cjk + "\n");
    const TripleSImportResult result = ImportTripleS(path(u"survey.sss"_s), ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const ImportedWorkBase imported = ReadImportedWorkBase();
    EXPECT_EQ(imported.width(u"CITY"_s), 8);
    EXPECT_EQ(imported.at(0, u"CITY"_s).toString(), u"Łóđź"_s);
    EXPECT_EQ(imported.variable(u"NOTE"_s)->DataType, VarDataType::Blob);   // 300 bytes: a document
    RichTextDocument note;
    ASSERT_TRUE(ReadRtf(imported.at(1, u"NOTE"_s).toString().toLatin1(), &note).ok);
    EXPECT_EQ(note.toPlainText(), QString(100, QChar(0x4E2D)));
}

TEST_F(TripleSImport, NamesFitTheirSuffixesAndStayUnique)
{
    QByteArray codes;
    // Ten codes are needed so that the longest suffix is _10, three characters. All ten names of
    // the variable share one stem, cut to leave room for it: FAVOURI and _10 make 10 characters.
    for (int code = 1; code <= 10; ++code)
        codes += "<value code=\"" + QByteArray::number(code) + "\">c</value>";
    write(u"survey.sss"_s,
          survey("<variable type=\"multiple\"><name>Favourites</name><position start=\"1\" finish=\"10\"/><values>" + codes
                 + "</values></variable>"
                   "<variable type=\"multiple\"><name>Favourites</name><position start=\"1\" finish=\"10\"/><values>"
                 + codes
                 + "</values></variable>"
                   "<variable type=\"single\"><name>q-1</name><position start=\"11\"/><values>"
                   "<value code=\"1\">a</value></values></variable>"
                   "<variable type=\"single\"><name>Q 1</name><position start=\"12\"/><values>"
                   "<value code=\"1\">a</value></values></variable>"
                   "<variable type=\"multiple\"><name>Q9</name><position start=\"13\" finish=\"22\"/>"
                   "<spread subfields=\"10\" width=\"1\"/><values><value code=\"1\">a</value></values></variable>"));
    // The data file has to exist, since a missing one would fail the import, but it may be empty:
    // the fields are made all the same.
    write(u"survey.asc"_s, "");
    const TripleSImportResult result = ImportTripleS(path(u"survey.sss"_s), ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const ImportedWorkBase imported = ReadImportedWorkBase();
    QStringList expected{u"R3C_N0"_s};
    for (int code = 1; code <= 10; ++code)
        expected << u"FAVOURI_"_s + QString::number(code);
    // The second Favourites gets the same stem, so its last letter gives way to a 2 and the names
    // stay within 10 characters: FAVOUR2_10.
    for (int code = 1; code <= 10; ++code)
        expected << u"FAVOUR2_"_s + QString::number(code);
    // Both q-1 and Q 1 become Q_1 once they are in capitals and the odd character is an
    // underscore. The second one gets a 2 added, Q_12; there is room, so nothing is cut.
    expected << u"Q_1"_s << u"Q_12"_s;
    for (int k = 1; k <= 10; ++k)
        expected << u"Q9_"_s + QString::number(k);
    EXPECT_EQ(imported.fields, expected);
    // An empty data file gives no case.
    EXPECT_TRUE(imported.cases.isEmpty());
}

TEST_F(TripleSImport, FaultsBuildNothingAndSayWhy)
{
    const struct {
        const char *name;
        QByteArray definition;
        QString message;
    } cases[] = {
        {"not a survey", "<?xml version=\"1.0\"?><questionnaire/>", u"This is not a valid Triple-s file"_s},
        {"broken XML", "<sss><record><variable>", u"This is not a valid Triple-s file"_s},
        {"check messages",
         survey("<variable type=\"single\"><name>q1</name><position start=\"0\"/><values><value code=\"1\">a</value>"
                "</values></variable><variable type=\"multiple\"><name>q7</name><position start=\"1\" finish=\"5\"/>"
                "<values><value code=\"6\">a</value></values></variable>"),
         u"Q1 has no valid starting position.\r\nQ7 size is too small to hold all values."_s},
    };
    // No bad.asc is written, so a definition with faults has to be turned down before its data
    // file is looked for; otherwise the message would be about a missing file. Only the beginning
    // is compared because the reason from the XML reader may follow.
    for (const auto &c : cases) {
        write(u"bad.sss"_s, c.definition);
        const TripleSImportResult result = ImportTripleS(path(u"bad.sss"_s), ImportWorkFolder());
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_TRUE(result.error.startsWith(c.message)) << c.name << ": " << result.error.toStdString();
        EXPECT_TRUE(workFolderEmpty()) << c.name;
    }
    // Too many variables for a case table: nothing, and no list of two billion fields either.
    write(u"wide.sss"_s, survey("<variable type=\"multiple\"><name>W</name><position start=\"1\" finish=\"2000000000\"/>"
                                "<spread subfields=\"2000000000\" width=\"1\"/><values><value code=\"1\">a</value>"
                                "</values></variable>"));
    write(u"wide.asc"_s, "");
    const TripleSImportResult wide = ImportTripleS(path(u"wide.sss"_s), ImportWorkFolder());
    EXPECT_FALSE(wide.ok);
    EXPECT_TRUE(wide.error.contains(u"Too many variables - maximum 2030"_s)) << wide.error.toStdString();
    EXPECT_TRUE(workFolderEmpty());

    // Through the common tail, the messages reach the user in one box.
    answerer().clear();
    // The definition with two faults is used again: both lines have to arrive in one text, which
    // is why exactly one box is expected.
    write(u"bad.sss"_s, cases[2].definition);
    // A small runner around ImportTripleS takes the place of the installed one, so this part tests
    // what ImportNewProject does with a failed outcome and needs no InstallImporters().
    const ImportRunner runner = [](const ImportJob &job) {
        const TripleSImportResult imported = ImportTripleS(job.source, job.workFolder);
        return ImportOutcome{imported.ok, imported.stopped, imported.error, {}};
    };
    EXPECT_FALSE(ImportNewProject(runner, {path(u"bad.sss"_s), {}, path(u"bad.tsp"_s), false}, {}));
    ASSERT_EQ(answerer().texts().size(), 1);
    EXPECT_TRUE(answerer().texts().first().contains(cases[2].message));
    EXPECT_FALSE(QFile::exists(path(u"bad.tsp"_s)));
}

// A definition of 300 KB whose entity of 4,000 characters is named 100,000 times in labels would give a
// structure file of 400 MB: no survey program declares an entity, and the definition is refused by the
// entity's name before anything expands.
TEST_F(TripleSImport, ADefinitionThatDeclaresAnEntityIsRefused)
{
    QByteArray variables;
    for (int v = 1; v <= 1000; ++v)
        variables += "<variable ident=\"" + QByteArray::number(v) + "\" type=\"single\"><name>Q" + QByteArray::number(v)
                     + "</name><label>" + QByteArray("&e;").repeated(100) + "</label><position start=\"1\"/>"
                       "<values><value code=\"1\">a</value></values></variable>";
    QByteArray definition = survey(variables);
    // The DOCTYPE is put before the sss element and not at the front of the bytes, because the XML
    // declaration written by survey() must stay the very first thing in the document.
    definition.insert(definition.indexOf("<sss"), "<!DOCTYPE sss [<!ENTITY e \"" + QByteArray(4000, 'e') + "\">]>");
    write(u"entity.sss"_s, definition);
    write(u"entity.asc"_s, "1\n");
    // The watch is made before the import so that it measures what the import adds. The 64
    // megabytes allowed are far below the 400 that the expanded labels would take, and the limit
    // is checked only where the system can tell the peak.
    const PeakMemoryWatch memory;
    const TripleSImportResult result = ImportTripleS(path(u"entity.sss"_s), ImportWorkFolder());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.endsWith(InternalEntityMessage(u"e"_s))) << result.error.toStdString();
    EXPECT_TRUE(workFolderEmpty());
    if (memory.available())
        EXPECT_LT(memory.addedMegabytes(), 64);
}

// An answer "0" leaves a single variable empty unless 0 is one of its codes; a blank multiple answer is no
// answer, not "no" for every code; a letter-coded single that falls back to text says so in the notes.
TEST_F(TripleSImport, NoAnswerStaysEmptyAndAFallbackIsNoted)
{
    write(u"survey.sss"_s,
          survey("<variable ident=\"1\" type=\"single\"><name>SEX</name><position start=\"1\"/>"
                 "<values><value code=\"1\">Male</value><value code=\"2\">Female</value></values></variable>"
                 "<variable ident=\"2\" type=\"single\"><name>KIDS</name><position start=\"2\"/>"
                 "<values><value code=\"0\">None</value><value code=\"1\">One</value></values></variable>"
                 "<variable ident=\"3\" type=\"multiple\"><name>COL</name><position start=\"3\" finish=\"5\"/>"
                 "<values><value code=\"1\">Red</value><value code=\"2\">Green</value><value code=\"3\">Blue</value>"
                 "</values></variable>"
                 "<variable ident=\"4\" type=\"single\"><name>YN</name><position start=\"6\" finish=\"7\"/>"
                 "<values><value code=\"Y\">Yes</value><value code=\"N\">No</value></values></variable>",
                 "<record ident=\"A\" href=\"answers.dat\">"));
    write(u"answers.dat"_s, "10101Y \n00   N \n2 1 0DK\n");
    const TripleSImportResult result = ImportTripleS(path(u"survey.sss"_s), ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.notes, QStringList{u"YN was imported as text, its answers as written and without its value labels: the "
                                        "answer \"DK\" is none of its codes."_s});
    const ImportedWorkBase imported = ReadImportedWorkBase();
    ASSERT_EQ(imported.cases.size(), 3);
    const auto column = [&](const QString &field) {
        QVariantList values;
        for (int row = 0; row < 3; ++row) {
            // Texts are trimmed before the comparison because a value may come back with padding;
            // numbers and empty values go through unchanged, so that an empty value is not
            // mistaken for an empty text.
            const QVariant value = imported.at(row, field);
            values << (value.typeId() == QMetaType::QString ? QVariant(value.toString().trimmed()) : value);
        }
        return values;
    };
    EXPECT_EQ(column(u"SEX"_s), (QVariantList{1, QVariant(), 2}));
    EXPECT_EQ(column(u"KIDS"_s), (QVariantList{0, 0, QVariant()}));
    EXPECT_EQ(column(u"COL_1"_s), (QVariantList{1, QVariant(), 1}));
    EXPECT_EQ(column(u"COL_2"_s), (QVariantList{0, QVariant(), 0}));
    EXPECT_EQ(column(u"COL_3"_s), (QVariantList{1, QVariant(), 0}));
    EXPECT_EQ(column(u"YN"_s), (QVariantList{u"Y"_s, u"N"_s, u"DK"_s}));
}

TEST_F(TripleSImport, StopLeavesNothing)
{
    write(u"survey.sss"_s,
          survey("<variable type=\"character\"><name>NAME</name><size>5</size><position start=\"1\" finish=\"5\"/>"
                 "</variable>"));
    QByteArray data;
    // Enough lines for the import to pass both percentages while it works. The data is sound, so a
    // stop is the only reason for nothing to be made.
    for (int i = 0; i < 5000; ++i)
        data += "abcde\n";
    write(u"survey.asc"_s, data);
    for (const double percent : {10.0, 60.0}) {   // while measuring, while storing
        // The stop is in force as long as this object lives, which is one round of the loop. The
        // work folder is not cleared between the rounds: the stopped import has to leave it empty
        // itself.
        const StoppingProgress stopping(percent);
        const TripleSImportResult result = ImportTripleS(path(u"survey.sss"_s), ImportWorkFolder());
        EXPECT_TRUE(result.stopped) << percent;
        EXPECT_TRUE(workFolderEmpty()) << percent;
    }
}

// ---- Outside readers ----

// A survey in many shapes, its fixtures checked by xmllint, read by a small Triple-S reader of Python's own
// (xml.etree and slicing) and compared with what python3-dbfread reads from our case table.
TEST_F(TripleSImport, EveryValueAgreesWithAnOutsideReader)
{
    const QString xmllint = u"/usr/bin/xmllint"_s;
    write(u"survey.sss"_s, EveryKind);
    QByteArray data;
    for (int i = 0; i < 60; ++i) {
        // The five columns of Q7 get the digits of a number that jumps about: i = 1 gives 07919,
        // where only the fourth column is a 1. Digits other than 0 and 1 occur as well, and both
        // readers must take nothing but a 1 as yes.
        const QString colours = QString::number(i * 7919 % 100000).rightJustified(5, u'0').replace(u'2', u'0');
        const QString name = i % 5 ? u"Zoë "_s + QString::number(i) : QString();
        // The parts have to come to 31 characters: Q1 with two blanks and the last digit of Q2
        // make 4, then 5 for Q7, three times 2 for Q5, 5 for AGE, 1 for OK and 10 for the name.
        // Some answers, such as 3 in Q5, are none of the variable's codes and must still arrive as
        // numbers.
        const QString first31 = QString::number(i % 3) + u"  "_s + QString::number(1 + i % 9) + colours
                                + QString::number(i % 21).rightJustified(2, u'0') + u"00"_s
                                + QString::number(1 + i % 2).rightJustified(2, u'0')
                                + QString::number(i * 1.25, 'f', 2).rightJustified(5, u' ') + QString::number(i % 2)
                                + name.leftJustified(10, u' ');
        // Line ends alternate between CR LF and LF within the one file, so the kind of line end
        // cannot be settled from the first line.
        data += dataLine(first31.toUtf8(), "story " + QByteArray::number(i), QByteArray::number(i * 0.125, 'f', 3))
                + (i % 2 ? "\r\n" : "\n");
    }
    write(u"answers.dat"_s, data);
    const Peer lint = runPeer(xmllint, {u"--noout"_s, path(u"survey.sss"_s)});
    if (!lint.ran)
        GTEST_SKIP() << "xmllint is not installed (libxml2-utils)";
    EXPECT_EQ(lint.exitCode, 0) << lint.out.toStdString();

    const TripleSImportResult result = ImportTripleS(path(u"survey.sss"_s), ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The script works out the answers a second time by slicing the data lines itself and prints
    // them as JSON next to what dbfread finds in the table. Its columns count from 1 and Python's
    // from 0, hence the - 1 in the slices. It repeats the import's own rules: a single from its
    // rightmost columns, 00 in a spread as no answer, texts over 150 characters left out. A change
    // of one of these rules in the import has to be made here too.
    static const QString script = uR"(
import sys, json
import xml.etree.ElementTree as ET
from dbfread import DBF
sss, data, dbf = sys.argv[1:4]
variables = ET.parse(sss).getroot().iter('variable')
expected = {}
lines = open(data, encoding='utf-8', newline='').read().replace('\r\n', '\n').split('\n')
if lines and lines[-1] == '':
    lines.pop()
def num(text, kind):
    text = text.strip()
    try:
        return int(text) if kind == int else float(text)
    except ValueError:
        return None
for v in variables:
    name = v.findtext('name').upper()
    kind = v.get('type')
    pos = v.find('position')
    start, finish = int(pos.get('start')), int(pos.get('finish', pos.get('start')))
    codes = [c.get('code') for c in v.iter('value')]
    spread = v.find('spread')
    columns = {}
    if kind == 'single':
        size = max(len(c) for c in codes)
        s = max(start, finish - size + 1)
        columns[name] = [num(l[s - 1:finish], int) for l in lines]
    elif kind == 'multiple' and spread is not None:
        n, w = int(spread.get('subfields')), int(spread.get('width'))
        for k in range(n):
            vals = [num(l[start - 1 + k * w:start - 1 + (k + 1) * w], int) for l in lines]
            columns['%s_%d' % (name, k + 1)] = [x if x else None for x in vals]
    elif kind == 'multiple':
        for c in codes:
            col = start + int(c) - 1
            columns['%s_%s' % (name, c)] = [1 if l[col - 1:col] == '1' else 0 for l in lines]
    elif kind == 'quantity':
        columns[name] = [num(l[start - 1:finish], float) for l in lines]
    elif kind == 'logical':
        columns[name] = [l[start - 1:start] == '1' for l in lines]
    elif kind == 'character':
        size = int(v.findtext('size'))
        if size <= 150:
            columns[name] = [l[start - 1:start - 1 + size].strip() or None for l in lines]
    expected.update(columns)
ours = {}
table = DBF(dbf, encoding='utf-8', char_decode_errors='strict', ignore_missing_memofile=True)
# dbfread gives the null flags as bytes: one bit per field marked nullable (flag 2), in field order.
nullable = [f.name for f in table.fields if f.reserved1 & 2 and f.name != '_NullFlags']
for record in table:
    flags = int.from_bytes(record.get('_NullFlags', b''), 'little')
    for bit, name in enumerate(nullable):
        if flags >> bit & 1:
            record[name] = None
    for field, value in record.items():
        if field in expected:
            ours.setdefault(field, []).append(value.rstrip() or None if isinstance(value, str) else value)
print(json.dumps({"expected": expected, "ours": ours}))
)"_s;
    const Peer peer = runPeer(ExchangeTest::Python, {u"-c"_s, script, path(u"survey.sss"_s), path(u"answers.dat"_s),
                                                      ImportWorkBase() + u".DBF"_s});
    if (!peer.ran || peer.out.contains("No module named 'dbfread'"))
        GTEST_SKIP() << "python3-dbfread is not installed";
    ASSERT_EQ(peer.exitCode, 0) << peer.out.toStdString();
    // Only the last line of the output is parsed, so anything printed before the JSON does no
    // harm.
    const QJsonObject both = QJsonDocument::fromJson(peer.out.trimmed().split('\n').last()).object();
    const QJsonObject expected = both.value(u"expected"_s).toObject();
    const QJsonObject ours = both.value(u"ours"_s).toObject();
    // The table has 16 fields; without R3C_N0, which no survey defines, and the document STORY
    // there are 14. The fixed number also guards the loop below, which would pass without a single
    // comparison if the script returned nothing.
    ASSERT_EQ(expected.size(), 14);   // every field but the document
    for (auto column = expected.begin(); column != expected.end(); ++column) {
        const QJsonArray want = column.value().toArray();
        const QJsonArray got = ours.value(column.key()).toArray();
        ASSERT_EQ(got.size(), 60) << column.key().toStdString();
        for (qsizetype row = 0; row < want.size(); ++row) {
            const std::string where = column.key().toStdString() + " row " + std::to_string(row + 1);
            // JSON has one type of number, so whole numbers and decimals are both compared as
            // doubles. Texts, yes or no and null are compared as JSON values, which makes an empty
            // field differ from 0, false and an empty text.
            if (want.at(row).isDouble())
                EXPECT_DOUBLE_EQ(got.at(row).toDouble(), want.at(row).toDouble()) << where;
            else
                EXPECT_EQ(got.at(row), want.at(row)) << where;
        }
    }
}

// A survey as LimeSurvey writes it (Triple-S 2.0, fixed-width data in a .dat file): singles coded with
// letters, a date, a time, and logicals, singles and quantities left blank by those who did not answer.
TEST_F(TripleSImport, LimeSurveyLettersDatesTimesAndBlanks)
{
    const QString definition = QDir(TestDataFolder()).filePath(u"triple_s/limesurvey.sss"_s);
    const TripleSImportResult result = ImportTripleS(definition, ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.notes.isEmpty()) << result.notes.join(u'\n').toStdString();
    EXPECT_EQ(result.cases, 4);
    const ImportedWorkBase imported = ReadImportedWorkBase();
    EXPECT_EQ(imported.fields, (QStringList{u"R3C_N0"_s, u"ID"_s, u"SUBMITDATE"_s, u"STARTTIME"_s, u"Q1"_s, u"Q2"_s,
                                            u"Q3"_s, u"Q4"_s, u"Q5"_s, u"Q6"_s, u"Q7"_s}));
    ASSERT_EQ(imported.cases.size(), 4);
    const auto column = [&imported](const QString &field) { return ColumnValues(imported, field); };
    // Letter codes are numbered in their order, their labels following; every answer arrives, "A13" written
    // left-aligned in five columns included.
    EXPECT_EQ(column(u"Q1"_s), (QVariantList{1, 2, 2, 1}));
    EXPECT_EQ(imported.variable(u"Q1"_s)->ValueLabels, (QStringList{u"1 = 'Female'"_s, u"2 = 'Male'"_s}));
    EXPECT_EQ(column(u"Q2"_s), (QVariantList{1, 2, 1, 1}));
    EXPECT_EQ(column(u"Q3"_s), (QVariantList{13, 2, 1, 10}));
    // The labels are a list from 0, so index 12 is the label of the thirteenth code. value() gives
    // an empty string where the list is too short, which fails the check without a crash.
    EXPECT_EQ(imported.variable(u"Q3"_s)->ValueLabels.value(12), u"13 = 'Other'"_s);
    EXPECT_EQ(column(u"Q4"_s), (QVariantList{5, 1, QVariant(), 3}));
    EXPECT_EQ(imported.variable(u"Q4"_s)->ValueLabels.first(), u"1 = 'Not at all'"_s);
    EXPECT_EQ(imported.variable(u"Q4"_s)->DataType, VarDataType::Integer);
    // Dates as dates, times as text; an unanswered logical or quantity stays empty, not "no" or 0.
    EXPECT_EQ(column(u"SUBMITDATE"_s), (QVariantList{QDate(2024, 3, 5), QDate(2024, 3, 6), QVariant(), QDate(2024, 3, 7)}));
    EXPECT_EQ(imported.variable(u"SUBMITDATE"_s)->DataType, VarDataType::Date);
    EXPECT_EQ(imported.variable(u"SUBMITDATE"_s)->ShortDescription, u"Date submitted"_s);
    // Only answers that are there are trimmed. Turning the missing one into text would make it an
    // empty string, and the comparison with an empty QVariant would fail.
    QVariantList times;
    for (const QVariant &value : column(u"STARTTIME"_s))
        times << (value.isValid() ? QVariant(value.toString().trimmed()) : value);
    EXPECT_EQ(times, (QVariantList{u"09:30:15"_s, u"14:15:00"_s, QVariant(), u"08:00:00"_s}));
    EXPECT_EQ(column(u"Q5"_s), (QVariantList{true, false, QVariant(), QVariant()}));
    const QVariantList children = column(u"Q6"_s);
    EXPECT_DOUBLE_EQ(children.at(0).toDouble(), 2);
    // The second person answered 0 and the third not at all; the two must stay different.
    EXPECT_DOUBLE_EQ(children.at(1).toDouble(), 0);
    EXPECT_FALSE(children.at(2).isValid());
    EXPECT_EQ(imported.at(3, u"Q7"_s).toString().trimmed(), u"Zoë: the bus is late"_s);
}

// An answer no code names, or no date, keeps its variable as text, so that nothing is lost; a variable
// of a kind the import does not know is named in the notes.
TEST_F(TripleSImport, AnswersTheFieldCannotTakeKeepTheirText)
{
    write(u"survey.sss"_s,
          survey("<variable ident=\"1\" type=\"single\"><name>YN</name><position start=\"1\" finish=\"2\"/>"
                 "<values><value code=\"Y\">Yes</value><value code=\"N\">No</value></values></variable>"
                 "<variable ident=\"2\" type=\"date\"><name>WHEN</name><position start=\"3\" finish=\"10\"/></variable>"
                 "<variable ident=\"3\" type=\"date\"><name>DAY</name><position start=\"11\" finish=\"20\"/></variable>"
                 "<variable ident=\"4\" type=\"time\"><name>AT</name><position start=\"21\" finish=\"24\"/></variable>"
                 "<variable ident=\"5\" type=\"block\"><name>GRID</name><position start=\"25\"/></variable>"
                 "<variable ident=\"6\" type=\"logical\"><name>OK</name><position start=\"26\"/></variable>",
                 "<record ident=\"A\" href=\"answers.dat\">"));
    write(u"answers.dat"_s, "Y 200402292024-12-311230x1\nDK200402312025-01-01late  \n");
    const TripleSImportResult result = ImportTripleS(path(u"survey.sss"_s), ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // Left-out variables are named first, then those kept as text in the order of the survey. AT
    // has no note although late is no time: a time is stored as text in any case, so nothing about
    // the field has changed.
    EXPECT_EQ(result.notes, (QStringList{u"Variables of a kind the import does not know, left out: GRID"_s,
                                         u"YN was imported as text, its answers as written and without its value labels: "
                                         "the answer \"DK\" is none of its codes."_s,
                                         u"WHEN was imported as text, its answers as written: the answer \"20040231\" is no "
                                         "date."_s}));
    const ImportedWorkBase imported = ReadImportedWorkBase();
    EXPECT_EQ(imported.fields, (QStringList{u"R3C_N0"_s, u"YN"_s, u"WHEN"_s, u"DAY"_s, u"AT"_s, u"OK"_s}));
    EXPECT_EQ(imported.variable(u"YN"_s)->DataType, VarDataType::String);
    EXPECT_EQ(imported.at(0, u"YN"_s).toString().trimmed(), u"Y"_s);
    EXPECT_EQ(imported.at(1, u"YN"_s).toString().trimmed(), u"DK"_s);
    // 31 February is no date: the column keeps what was written.
    EXPECT_EQ(imported.variable(u"WHEN"_s)->DataType, VarDataType::String);
    EXPECT_EQ(imported.at(1, u"WHEN"_s).toString().trimmed(), u"20040231"_s);
    EXPECT_EQ(imported.variable(u"DAY"_s)->DataType, VarDataType::Date);
    EXPECT_EQ(imported.at(0, u"DAY"_s), QVariant(QDate(2024, 12, 31)));
    EXPECT_EQ(imported.at(0, u"AT"_s).toString().trimmed(), u"12:30:00"_s);
    EXPECT_EQ(imported.at(1, u"AT"_s).toString().trimmed(), u"late"_s);
    // OK is read from its own column, 26, although GRID in column 25 was left out: columns are
    // taken from the definition and do not move up.
    EXPECT_EQ(imported.at(0, u"OK"_s), QVariant(true));
    EXPECT_FALSE(imported.at(1, u"OK"_s).isValid());
}

// An answer that is no number, in a single coded with numbers, a spread or a quantity, leaves its value
// empty; the variable keeps its kind and labels, and the notes name the variable, the answer and its line.
TEST_F(TripleSImport, AnswersThatAreNoNumberAreLeftEmptyAndNamed)
{
    write(u"survey.sss"_s,
          survey("<variable ident=\"1\" type=\"single\"><name>Q1</name><position start=\"1\"/>"
                 "<values><value code=\"1\">Never</value><value code=\"2\">Rarely</value><value code=\"3\">Often</value>"
                 "<value code=\"4\">Always</value></values></variable>"
                 "<variable ident=\"2\" type=\"quantity\"><name>AGE</name><position start=\"2\" finish=\"4\"/>"
                 "<values><range from=\"0\" to=\"120\"/></values></variable>"
                 "<variable ident=\"3\" type=\"multiple\"><name>TOP</name><position start=\"5\" finish=\"8\"/>"
                 "<spread subfields=\"2\" width=\"2\"/><values><value code=\"1\">Bread</value><value code=\"2\">Milk</value>"
                 "</values></variable>",
                 "<record ident=\"A\" href=\"answers.dat\">"));
    write(u"answers.dat"_s, "2 34 102\nAabc0201\n4   x 01\nA 7 0102\n");
    const TripleSImportResult result = ImportTripleS(path(u"survey.sss"_s), ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.notes, (QStringList{u"Answers that are no number were left empty:"_s,
                                         u"Q1: 2 answers, the first \"A\" on line 2"_s,
                                         u"AGE: 1 answer, the first \"abc\" on line 2"_s,
                                         u"TOP: 1 answer, the first \"x\" on line 3"_s}));
    const ImportedWorkBase imported = ReadImportedWorkBase();
    ASSERT_EQ(imported.cases.size(), 4);
    const auto column = [&imported](const QString &field) { return ColumnValues(imported, field); };
    EXPECT_EQ(column(u"Q1"_s), (QVariantList{2, QVariant(), 4, QVariant()}));
    EXPECT_EQ(column(u"AGE"_s), (QVariantList{34.0, QVariant(), QVariant(), 7.0}));
    EXPECT_EQ(column(u"TOP_1"_s), (QVariantList{1, 2, QVariant(), 1}));
    EXPECT_EQ(imported.variable(u"Q1"_s)->DataType, VarDataType::Integer);
    EXPECT_EQ(imported.variable(u"Q1"_s)->ValueLabels,
              (QStringList{u"1 = 'Never'"_s, u"2 = 'Rarely'"_s, u"3 = 'Often'"_s, u"4 = 'Always'"_s}));
}

// A data file of 5,000 lines whose every answer is no number: one note per variable, 25 of them listed
// and the rest counted, however many bad cells the file holds.
TEST_F(TripleSImport, NotesOfAnswersThatAreNoNumberStayShort)
{
    QByteArray variables;
    // Thirty variables of one column each, more than the 25 that are listed. The notes are then a
    // heading, 25 lines and a last line that counts the other 5.
    constexpr int count = 30;
    for (int v = 1; v <= count; ++v)
        variables += "<variable ident=\"" + QByteArray::number(v) + "\" type=\"single\"><name>S" + QByteArray::number(v)
                     + "</name><position start=\"" + QByteArray::number(v) + "\"/><values><value code=\"1\">a</value>"
                       "</values></variable>";
    write(u"survey.sss"_s, survey(variables, "<record ident=\"A\" href=\"answers.dat\">"));
    QByteArray data;
    for (int line = 0; line < 5000; ++line)
        data += QByteArray(count, 'Z') + '\n';
    write(u"answers.dat"_s, data);
    const TripleSImportResult result = ImportTripleS(path(u"survey.sss"_s), ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.notes.size(), 1 + 25 + 1) << result.notes.join(u'\n').toStdString();
    // Index 0 is the heading, so S1 is at 1 and S25 at 25. The count goes through all 5000 lines,
    // but the answer quoted is the first one.
    EXPECT_EQ(result.notes.at(1), u"S1: 5000 answers, the first \"Z\" on line 1"_s);
    EXPECT_EQ(result.notes.at(25), u"S25: 5000 answers, the first \"Z\" on line 1"_s);
    EXPECT_EQ(result.notes.last(), u"... and 5 more."_s);
}

// Surveys written by the R package sss: Triple-S 1.2 in ISO-8859-1, and 2.0 in UTF-16 whose labels come
// per language in <text> elements.
TEST_F(TripleSImport, SurveysWrittenByAnotherProgram)
{
    const QString folder = OutsideSamples(u"triple-s"_s);
    if (folder.isEmpty())
        GTEST_SKIP() << "the Triple-S files of shared/data/triple-s are not there";

    TripleSImportResult result = ImportTripleS(QDir(folder).filePath(u"sample-1.sss"_s), ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ImportedWorkBase imported = ReadImportedWorkBase();
    // The variables of a multiple are named after the code, not after its place in the list: Q2
    // has the codes 1 to 5 and 9, so its last variable is Q2_9.
    EXPECT_EQ(imported.fields,
              (QStringList{u"R3C_N0"_s, u"Q1"_s, u"Q2_1"_s, u"Q2_2"_s, u"Q2_3"_s, u"Q2_4"_s, u"Q2_5"_s, u"Q2_9"_s,
                           u"Q3"_s, u"Q4_1"_s, u"Q4_2"_s, u"Q5"_s, u"Q6"_s, u"Q7"_s, u"Q99"_s}));
    ASSERT_EQ(imported.cases.size(), 3);
    EXPECT_EQ(imported.at(2, u"Q3"_s).toString().trimmed(), u"\"Marco's\" Restaurant"_s);
    EXPECT_EQ(imported.at(0, u"Q4_2"_s), QVariant(9));
    EXPECT_FALSE(imported.at(1, u"Q4_2"_s).isValid());
    EXPECT_DOUBLE_EQ(imported.at(1, u"Q5"_s).toDouble(), 999);
    EXPECT_EQ(imported.at(2, u"Q6"_s), QVariant(false));
    EXPECT_FALSE(imported.at(2, u"Q7"_s).isValid());   // not asked: filtered by Q6
    EXPECT_DOUBLE_EQ(imported.at(0, u"Q99"_s).toDouble(), 1.4);
    EXPECT_EQ(imported.variable(u"Q2_3"_s)->ShortDescription, u"Attractions visited - \"Friar Tuck\" Restaurant"_s);

    // The first sample has been imported into this folder, so it is emptied before the second;
    // otherwise its tables would still be there.
    ASSERT_TRUE(ClearImportWorkFolder());
    // This is the definition whose href is a path of another system, so the import as a whole has
    // to fall back to sample-4.asc, and not only the search tested on its own above.
    result = ImportTripleS(QDir(folder).filePath(u"sample-4.sss"_s), ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    imported = ReadImportedWorkBase();
    EXPECT_EQ(imported.fields, (QStringList{u"R3C_N0"_s, u"FOYER"_s, u"WEEKDAY"_s, u"TYPTEL"_s}));
    ASSERT_EQ(imported.cases.size(), 10);
    EXPECT_DOUBLE_EQ(imported.at(9, u"FOYER"_s).toDouble(), 10);
    EXPECT_EQ(imported.at(9, u"WEEKDAY"_s), QVariant(7));
    EXPECT_EQ(imported.at(9, u"TYPTEL"_s), QVariant(2));
    EXPECT_EQ(imported.variable(u"WEEKDAY"_s)->ShortDescription, u"Weekday"_s);
    EXPECT_EQ(imported.variable(u"WEEKDAY"_s)->ValueLabels.first(), u"1 = 'Monday'"_s);
}

} // namespace
