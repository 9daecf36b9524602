/*
 * Feeds small sample folders to the loader and the builder and checks what they refuse and what
 * they produce. Two parameterised suites each put one mistake into their input: one edits a copy
 * of the tiny sample on disk and loads the folder, the other hands a document's text straight to
 * its parser. The remaining tests follow good input onward, from the name of a coding mark through
 * the RTF of a document to the finished archive. Expected line numbers, document indexes and list
 * positions are tied to the tiny sample, so a change to it means checking them too.
 */
#include "samples_test_support.h"

#include "samples/sample_builder.h"

#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_types.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/rtl/markers.h"
#include "platform/rtl/rtl.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

// Reading the sample sources, and what the builder makes of them: a source with a mistake is refused
// with the file and line, and nothing is written.

namespace {

using namespace SamplesTest;

// A small sample with a variable of the kinds that need care, a nested coding that spans two
// paragraphs and a coding with a comment.
const QList<std::pair<QString, QString>> TinySample{
    {u"sample.ini"_s, u"[Sample]\nName=Tiny\nPackage=Tiny.tsp\nArchive=Tiny Data.zip\nCodingDate=2024-01-02\n"
                      u"Coder=Tulip\nSeed=7\n\n[Options]\nLast doc=TEXT\n"_s},
    {u"variables.ini"_s, u"[NAME]\nType=text\nWidth=10\n\n[AGE]\nType=integer\nMissing=99\n1=One\n99=Not asked\n\n"
                         u"[TEXT]\nType=document\n"_s},
    {u"codebook.txt"_s, u"# codes\n+ Feelings | #FF0000 | Moods\n    - Stress | #00FF00 | Strain\n"
                        u"    - Joy | #0000FF\n"_s},
    {u"cases.txt"_s, u"NAME\tAGE\tTEXT\nAnn\t1\ta.txt\nBo\t\tb.txt\n"_s},
    {u"a.txt"_s, u"# Heading\n**I:** [[Stress|tired]] and [[Joy{2:glad\ttoo}|happy]]\n"_s},
    {u"b.txt"_s, u"[[Joy|spans\ninto [[Stress|two]] lines]]\n"_s},
};

// Stops at the first file that cannot be written, so false may leave a partly filled folder;
// callers assert on the result before they load anything.
bool writeSample(const QString &folder, const QList<std::pair<QString, QString>> &files)
{
    for (const auto &[name, text] : files) {
        if (!writeText(QDir(folder).filePath(name), text))
            return false;
    }
    return true;
}

// One mistake put into the tiny sample: in file, before becomes after (appended when before is empty).
struct SourceMistake
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    QString file;
    QString before;
    QString after;
    QString expected;   // a piece of the message
};

// GoogleTest finds this by argument lookup and prints the short name for a failed parameter;
// without it the raw bytes of the struct would be shown.
void PrintTo(const SourceMistake &mistake, std::ostream *os)
{
    *os << mistake.name;
}

class SourceMistakeTest : public testing::TestWithParam<SourceMistake>
{
};

// Edits a copy of the tiny sample in memory, writes it out and loads it; the message must hold
// both the expected piece and the name of the edited file.
TEST_P(SourceMistakeTest, IsRefusedWithItsPlace)
{
    const SourceMistake &mistake = GetParam();
    QTemporaryDir dir;
    auto files = TinySample;
    bool edited = false;
    // Bound by reference, so the edits below change the copy in files; bound by value they would
    // be lost.
    for (auto &[name, text] : files) {
        if (name != mistake.file)
            continue;
        if (mistake.before.isEmpty()) {
            text += mistake.after;
        } else {
            // If the text to replace were gone from the sample, the replacement would do nothing
            // and the sample would stay valid; stopping here points at the table entry instead.
            ASSERT_TRUE(text.contains(mistake.before)) << mistake.before.toStdString();
            // Changes every occurrence, so before has to be long enough to match once: "99" stands
            // twice in variables.ini, "Missing=99" only once.
            text.replace(mistake.before, mistake.after);
        }
        edited = true;
    }
    if (!edited)
        files.append({mistake.file, mistake.after});
    ASSERT_TRUE(writeSample(dir.path(), files));

    SampleProject project;
    QString error;
    EXPECT_FALSE(LoadSampleProject(dir.path(), &project, &error));
    EXPECT_TRUE(error.contains(mistake.expected)) << error.toStdString();
    // Many expected pieces leave out the file, such as "Package" or "CodingDate", so its name is
    // checked separately.
    EXPECT_TRUE(error.contains(mistake.file)) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Samples, SourceMistakeTest, testing::Values(
    SourceMistake{"unknown_code", u"a.txt"_s, u"[[Stress|"_s, u"[[Strain|"_s, u"\"Strain\" is not a code of the codebook"_s},
    SourceMistake{"category_as_code", u"a.txt"_s, u"[[Stress|"_s, u"[[Feelings|"_s, u"not a code of the codebook"_s},
    SourceMistake{"code_outside_category", u"codebook.txt"_s, QString(), u"- Lonely | #000000\n"_s,
                  u"codebook.txt:5: the code \"Lonely\" stands outside any category"_s},
    SourceMistake{"code_two_levels_down", u"codebook.txt"_s, QString(), u"        - Deep | #000000\n"_s,
                  u"codebook.txt:5:"_s},
    SourceMistake{"empty_category", u"codebook.txt"_s, QString(), u"+ Empty | #000000\n"_s,
                  u"the category \"Empty\" holds no code"_s},
    SourceMistake{"name_twice", u"codebook.txt"_s, QString(), u"    - stress | #000000\n"_s, u"codebook.txt:5:"_s},
    SourceMistake{"bad_colour", u"codebook.txt"_s, u"#00FF00"_s, u"#00FF0"_s, u"codebook.txt:3: the colour"_s},
    SourceMistake{"colon_in_code", u"codebook.txt"_s, u"- Joy"_s, u"- Joy: big"_s, u"codebook.txt:4:"_s},
    SourceMistake{"ampersand_in_code", u"codebook.txt"_s, u"- Joy"_s, u"- Joy & fun"_s, u"codebook.txt:4:"_s},
    SourceMistake{"tab_indent", u"codebook.txt"_s, u"    - Joy"_s, u"\t- Joy"_s, u"codebook.txt:4:"_s},
    SourceMistake{"label_on_text", u"variables.ini"_s, u"Width=10\n"_s, u"Width=10\n1=One\n"_s,
                  u"[NAME] only integer and number variables have value labels"_s},
    SourceMistake{"bad_variable_name", u"variables.ini"_s, u"[AGE]"_s, u"[AGE GROUP]"_s, u"is no variable name"_s},
    SourceMistake{"case_id_as_variable", u"variables.ini"_s, u"[AGE]"_s, u"[R3C_N0]"_s, u"[R3C_N0]"_s},
    SourceMistake{"misspelt_key", u"variables.ini"_s, u"Width=10"_s, u"Widht=10"_s, u"unknown key \"Widht\""_s},
    SourceMistake{"label_twice", u"variables.ini"_s, u"1=One\n"_s, u"1=One\n01=Uno\n"_s, u"the code 1 has two labels"_s},
    SourceMistake{"missing_not_a_number", u"variables.ini"_s, u"Missing=99"_s, u"Missing=n/a"_s, u"\"n/a\""_s},
    SourceMistake{"integer_not_a_number", u"cases.txt"_s, u"Ann\t1"_s, u"Ann\tone"_s,
                  u"cases.txt:2: \"one\" is no value of the variable AGE"_s},
    SourceMistake{"text_too_wide", u"cases.txt"_s, u"Ann\t"_s, u"Annabelle-Marie\t"_s, u"cases.txt:2:"_s},
    SourceMistake{"document_outside", u"cases.txt"_s, u"a.txt"_s, u"../a.txt"_s, u"cases.txt:2:"_s},
    SourceMistake{"document_twice", u"cases.txt"_s, u"b.txt"_s, u"a.txt"_s, u"cases.txt:3:"_s},
    SourceMistake{"document_missing", u"cases.txt"_s, u"b.txt"_s, u"c.txt"_s,
                  u"cases.txt:3: the document \"c.txt\" does not exist"_s},
    SourceMistake{"column_missing", u"cases.txt"_s, u"NAME\tAGE\tTEXT"_s, u"NAME\tTEXT"_s,
                  u"the variable AGE has no column"_s},
    SourceMistake{"package_not_tsp", u"sample.ini"_s, u"Tiny.tsp"_s, u"Tiny.zip"_s, u"Package"_s},
    SourceMistake{"package_with_folder", u"sample.ini"_s, u"Tiny.tsp"_s, u"../Tiny.tsp"_s, u"Package"_s},
    SourceMistake{"coder_with_separator", u"sample.ini"_s, u"Coder=Tulip"_s, u"Coder=Tu%lip"_s, u"Coder"_s},
    SourceMistake{"bad_coding_date", u"sample.ini"_s, u"2024-01-02"_s, u"2024-02-30"_s, u"CodingDate"_s}),
    [](const auto &info) { return std::string(info.param.name); });

// A whole document text with one mistake in it. No file is touched, as the parser takes the text
// together with the name to use in its messages.
struct DocumentMistake
{
    const char *name;
    QString text;
    // Must be the very start of the message, so the file name and line are checked along with the
    // wording.
    QString expected;
};

void PrintTo(const DocumentMistake &mistake, std::ostream *os)
{
    *os << mistake.name;
}

class DocumentMistakeTest : public testing::TestWithParam<DocumentMistake>
{
};

TEST_P(DocumentMistakeTest, IsRefusedWithItsLine)
{
    SampleDocument document;
    QString error;
    EXPECT_FALSE(ParseSampleDocument(GetParam().text, u"doc.txt"_s, &document, &error));
    EXPECT_TRUE(error.startsWith(GetParam().expected)) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Samples, DocumentMistakeTest, testing::Values(
    DocumentMistake{"never_closed", u"one\n[[Stress|two\nthree\n"_s, u"doc.txt:2: the coding of \"Stress\""_s},
    DocumentMistake{"closes_nothing", u"one]]\n"_s, u"doc.txt:1: \"]]\" closes no coding"_s},
    DocumentMistake{"closes_too_often", u"[[A|x]]\n[[B|y]] ]]\n"_s, u"doc.txt:2: \"]]\" closes no coding"_s},
    DocumentMistake{"no_bar", u"[[Stress text]]\n"_s, u"doc.txt:1:"_s},
    DocumentMistake{"no_text", u"[[Stress|]]\n"_s, u"doc.txt:1: the coding of \"Stress\" holds no text"_s},
    DocumentMistake{"only_nested_objects", u"[[A|[[B|]]]]\n"_s, u"doc.txt:1:"_s},
    DocumentMistake{"bold_open", u"**bold\nplain\n"_s, u"doc.txt:1:"_s},
    DocumentMistake{"empty_comment", u"[[Stress{ }|x]]\n"_s, u"doc.txt:1:"_s},
    DocumentMistake{"comment_not_last", u"[[Stress{c}x|y]]\n"_s, u"doc.txt:1:"_s},
    DocumentMistake{"colon_in_code", u"[[Str:ess|x]]\n"_s, u"doc.txt:1:"_s},
    DocumentMistake{"control_character", u"ok\nx\u0001y\n"_s, u"doc.txt:2: the character U+0001"_s},
    DocumentMistake{"empty", QString(), u"doc.txt: is empty"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SampleSources, CodingMarkNamesCarryEveryPart)
{
    const QString bar(Marker::BrokenBar);
    // The digit after the dash is the memo type: 0, 2 and 5 give 000, 200 and 500. With no comment
    // the name ends at the bar, without the closing marker.
    EXPECT_EQ(SampleCodingMarkName(u"Joy"_s, 45293, u"Tulip"_s, u"^abcDEF123"_s, 0, QString()),
              u"Joy:45293&Tulip%^abcDEF123-000"_s + bar);
    // Blanks around the comment are trimmed before it is stored.
    EXPECT_EQ(SampleCodingMarkName(u"Joy"_s, 45293, u"Tulip"_s, u"^abcDEF123"_s, 2, u"  glad "_s),
              u"Joy:45293&Tulip%^abcDEF123-200"_s + bar + u"glad"_s + Marker::CommentEnd);
    // Line breaks and TABs of a comment are kept in the one-line encoding.
    EXPECT_EQ(SampleCodingMarkName(u"Joy"_s, 45293, u"Tulip"_s, u"^abcDEF123"_s, 5, u"a\r\nb\tc"_s),
              u"Joy:45293&Tulip%^abcDEF123-500"_s + bar + u"a"_s + Marker::LineBreak + u"b"_s + Marker::Tab
                  + u"c"_s + Marker::CommentEnd);
}

TEST(SampleSources, DocumentsBecomeRtfWithTheirCodingsAsBookmarks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeSample(dir.path(), TinySample));
    SampleProject project;
    QString error;
    ASSERT_TRUE(LoadSampleProject(dir.path(), &project, &error)) << error.toStdString();
    ASSERT_EQ(project.documents.size(), 2);

    // The ids in the mark names come from this source, and the sample's seed makes their sequence
    // repeatable.
    SampleIdSource ids(project.seed);
    QByteArray rtf;
    QStringList names;
    // Index 1 is b.txt, since documents follow the rows of cases.txt and Bo comes second.
    ASSERT_TRUE(SampleDocumentRtf(project, project.documents.at(1), ids, &rtf, &names, &error)) << error.toStdString();
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(rtf, &document).complete);
    // The outer coding spans both paragraphs and holds the inner one.
    EXPECT_EQ(document.blockCount(), 2);
    const QList<TextMark> marks = ListMarks(&document, MarkKind::Bookmark);
    ASSERT_EQ(marks.size(), 2);
    // The names handed back must match the bookmarks in document order, with the outer coding
    // before the one it holds.
    EXPECT_EQ(ListMarkNames(&document, MarkKind::Bookmark), names);
    // Day and coder come from CodingDate and Coder in sample.ini; the id after the caret is left
    // unchecked here.
    EXPECT_TRUE(names.at(0).startsWith(u"Joy:%1&Tulip%^"_s.arg(DateToDayNumber(QDate(2024, 1, 2)))));
    EXPECT_TRUE(names.at(1).startsWith(u"Stress:"_s));
    EXPECT_LT(marks.at(0).startPos, marks.at(1).startPos);
    EXPECT_GT(marks.at(0).endPos, marks.at(1).endPos);
    // Qt keeps inline objects in a block's text as U+FFFC, so these are removed to compare the
    // words alone.
    EXPECT_EQ(document.firstBlock().text().remove(QChar::ObjectReplacementCharacter), u"spans"_s);
    EXPECT_EQ(MarkText(&document, marks.at(1)), u"two"_s);

    // The first document: a heading, bold speaker, and a comment of memo type 2 with its TAB encoded.
    SampleIdSource sameIds(project.seed);
    QStringList firstNames;
    ASSERT_TRUE(SampleDocumentRtf(project, project.documents.at(0), sameIds, &rtf, &firstNames, &error));
    ASSERT_EQ(firstNames.size(), 2);
    // In a.txt Stress comes first and Joy second. The source {2:glad, TAB, too} splits at the
    // colon into memo type 2, written as 200, and the comment text.
    EXPECT_TRUE(firstNames.at(1).endsWith(u"-200"_s + Marker::BrokenBar + u"glad"_s + Marker::Tab + u"too"_s
                                          + Marker::CommentEnd));
    // The same seed gives the same ids: the sources make the same project at every build.
    SampleIdSource again(project.seed);
    // A fresh source is needed because ids has already served the other document; this run and the
    // one before both begin at the seed with the same text.
    QStringList repeated;
    ASSERT_TRUE(SampleDocumentRtf(project, project.documents.at(0), again, &rtf, &repeated, &error));
    EXPECT_EQ(repeated, firstNames);
}

// The broken sample is a copy with its own package name, so that once it is mended both packages
// can stand side by side in one archive.
TEST(SampleSources, OneBadSampleWritesNoArchive)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(u"sources"_s);
    const QString output = dir.filePath(u"Resources"_s);
    ASSERT_TRUE(writeSample(root + u"/a_good"_s, TinySample));
    auto broken = TinySample;
    // Positions follow the order of the tiny sample: 0 is sample.ini and 4 is a.txt.
    broken[0].second.replace(u"Tiny.tsp"_s, u"Other.tsp"_s);
    broken[4].second = u"[[Nope|x]]\n"_s;
    ASSERT_TRUE(writeSample(root + u"/b_broken"_s, broken));

    const QString savedDataFile = DataFile;
    QStringList written;
    QString error;
    // The sample in a_good is valid by itself, yet its archive must be absent too: one failure
    // holds back the whole run.
    EXPECT_FALSE(MakeSampleProjects(root, output, &written, &error));
    EXPECT_TRUE(error.contains(u"Nope"_s)) << error.toStdString();
    EXPECT_TRUE(written.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(output).filePath(u"Tiny Data.zip"_s)));

    // Mended, both samples go into the one archive they name, and the program's project state is as
    // it was.
    ASSERT_TRUE(writeText(root + u"/b_broken/a.txt"_s, u"[[Joy|x]]\n"_s));
    // Differs from the samples' coder Tulip, so a build that left its own coder behind would fail
    // the check at the end.
    CoderName = u"Anna"_s;
    ASSERT_TRUE(MakeSampleProjects(root, output, &written, &error)) << error.toStdString();
    // Two samples but one path, since both name the same archive and it is listed once.
    EXPECT_EQ(written, QStringList{QDir(output).filePath(u"Tiny Data.zip"_s)});
    ZipReader reader;
    ASSERT_TRUE(reader.open(written.value(0)));
    QStringList names;
    for (const ZipEntryInfo &entry : reader.entries())
        names.append(entry.name);
    // The packages stand in the order of their folders, a_good before b_broken.
    EXPECT_EQ(names, (QStringList{u"Tiny.tsp"_s, u"Other.tsp"_s}));
    EXPECT_EQ(DataFile, savedDataFile);
    EXPECT_EQ(CoderName, u"Anna"_s);
    // The samples define variables of their own, and none of them may remain in the program's list
    // after the build.
    EXPECT_TRUE(VariableList.isEmpty());
}

} // namespace
