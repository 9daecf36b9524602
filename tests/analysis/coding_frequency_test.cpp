// Coding frequency without a window: the codings and covered words of one document, the counts over the
// cases of a table, the cells of the result table, and the counts of the sample projects checked against
// counts made from their sources and from the raw RTF.

#include "analysis/coding_frequency.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/num_text.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "samples/sample_builder.h"
#include "samples/sample_project.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/project/variables.h"
#include "support/qt_printers.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Expected numbers are written with a point and converted to the separator of the running locale,
// so the tests also pass where 37.5% is shown as 37,5%.
QString share(const QString &text)
{
    return NormalizeDecimalSeparators(text, LocaleDecimalSeparator());
}

// Builds a bookmark name in the form the coding functions take apart: code, colon, number,
// ampersand, coder, then an id after "%^" and a closing broken bar. The id keeps two codings of
// the same code by the same coder from having the same name.
QString mark(const QString &code, const QString &coder = u"Tulip"_s, int id = 1)
{
    return code + u":45000&"_s + coder + u"%^A0000000"_s + QString::number(id) + u"-000\u00A6"_s;
}

// ---- One document: codings and covered words ----

struct WordCase
{
    const char *name;
    QString text;
    // Start and end are character positions in the text, the end exclusive.
    QList<MarkPlacement> marks;
    QStringList hidden;
    QMap<QString, int> words;   // upper-case code -> covered words
    // Counts every coding found, including those of hidden codes and those that cover no text.
    int codings;
    int documentWords;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const WordCase &c, std::ostream *os)
{
    *os << c.name;
}

class CoveredWordsTest : public testing::TestWithParam<WordCase> {};

TEST_P(CoveredWordsTest, CountsEachCodesWordsOnceWithinTheDocument)
{
    const WordCase &c = GetParam();
    RichTextDocument document;
    // The text goes in before the marks, whose positions refer to it.
    document.setPlainText(c.text);
    document.insertMarks(MarkKind::Bookmark, c.marks);
    FrequencyScope scope;
    scope.coder = u"Tulip"_s;
    scope.hiddenCodes = c.hidden;
    const DocumentCodings codings = TextDocumentCodings(&document, scope, true);
    EXPECT_EQ(codings.codes.size(), c.codings);
    EXPECT_EQ(codings.documentWords, c.documentWords);
    QMap<QString, int> words;
    for (auto it = codings.covered.cbegin(); it != codings.covered.cend(); ++it) {
        // Coverage is a floating value because the same map holds kilopixels for pictures; for
        // text it is a whole number of words.
        words.insert(it.key(), int(it.value()));
        EXPECT_LE(it.value(), codings.documentWords) << "a part never has more words than the whole";
    }
    EXPECT_EQ(words, c.words);
}

// "alpha beta gamma delta": alpha 0-5, beta 6-10, gamma 11-16, delta 17-22.
const QString Words = u"alpha beta gamma delta"_s;

// Words are counted once per code, however its codings lie. Nested: 0-16 covers alpha, beta and
// gamma, and 6-10 adds nothing, so 3. Split word: 0-2 and 3-5 both touch alpha, so 1. Touching:
// 0-3 and 3-10 reach alpha and beta, so 2. The apostrophe separates words and the dollar sign does
// not: It, s, $5, isn, t, it make 6. An empty coding is still a coding with 0 words. A document
// with just a plain bookmark reports 0 words, since it holds no codings.
INSTANTIATE_TEST_SUITE_P(Frequency, CoveredWordsTest, testing::Values(
    WordCase{"nested", Words, {{0, 16, mark(u"A"_s, u"Tulip"_s, 1)}, {6, 10, mark(u"A"_s, u"Tulip"_s, 2)}}, {},
             {{u"A"_s, 3}}, 2, 4},
    WordCase{"overlapping", Words, {{0, 10, mark(u"A"_s, u"Tulip"_s, 1)}, {6, 16, mark(u"A"_s, u"Tulip"_s, 2)}}, {},
             {{u"A"_s, 3}}, 2, 4},
    WordCase{"later_start_longer", Words,
             {{0, 5, mark(u"A"_s, u"Tulip"_s, 1)}, {0, 22, mark(u"A"_s, u"Tulip"_s, 2)}, {11, 16, mark(u"A"_s, u"Tulip"_s, 3)}},
             {}, {{u"A"_s, 4}}, 3, 4},
    WordCase{"two_codes_one_span", Words, {{6, 16, mark(u"A"_s)}, {6, 16, mark(u"B"_s)}}, {},
             {{u"A"_s, 2}, {u"B"_s, 2}}, 2, 4},
    WordCase{"last_character_counts", u"a b"_s, {{2, 3, mark(u"A"_s)}}, {}, {{u"A"_s, 1}}, 1, 2},
    WordCase{"word_split_between_codings", Words,
             {{0, 2, mark(u"A"_s, u"Tulip"_s, 1)}, {3, 5, mark(u"A"_s, u"Tulip"_s, 2)}}, {}, {{u"A"_s, 1}}, 2, 4},
    WordCase{"touching_codings", Words,
             {{0, 3, mark(u"A"_s, u"Tulip"_s, 1)}, {3, 10, mark(u"A"_s, u"Tulip"_s, 2)}}, {}, {{u"A"_s, 2}}, 2, 4},
    WordCase{"apart_in_one_paragraph_each", u"one two\nthree four"_s,
             {{4, 7, mark(u"A"_s, u"Tulip"_s, 1)}, {8, 13, mark(u"A"_s, u"Tulip"_s, 2)}}, {}, {{u"A"_s, 2}}, 2, 4},
    WordCase{"across_paragraphs", u"one two\nthree four"_s, {{4, 13, mark(u"A"_s)}}, {}, {{u"A"_s, 2}}, 1, 4},
    WordCase{"punctuation_as_the_one_rule", u"It's $5, isn't it?"_s, {{0, 18, mark(u"A"_s)}}, {}, {{u"A"_s, 6}}, 1, 6},
    WordCase{"hidden_code_counts_no_words", Words, {{0, 10, mark(u"H"_s)}, {11, 16, mark(u"A"_s)}}, {u"H"_s},
             {{u"A"_s, 1}}, 2, 4},
    WordCase{"empty_coding", Words, {{5, 5, mark(u"A"_s)}}, {}, {{u"A"_s, 0}}, 1, 4},
    WordCase{"plain_bookmark_is_no_coding", Words, {{0, 5, u"plain"_s}}, {}, {}, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Runs the same scope over a text, its stored RTF and the areas of a picture, which must agree on
// whose codings count and on the name they count under.
TEST(CodingFrequencyDocument, CoderRightsAndVirtualGroupsDecideWhatCountsAndUnderWhichName)
{
    RichTextDocument document;
    document.setPlainText(Words);
    document.insertMarks(MarkKind::Bookmark, {{0, 5, mark(u"Mine"_s, u"Tulip"_s, 1)},
                                              {6, 10, mark(u"Theirs"_s, u"Rose"_s, 2)},
                                              {11, 16, mark(u"Member"_s, u"Rose+Tulip"_s, 3)}});
    FrequencyScope scope;
    // Lower case here against "Tulip" in the marks shows that coder names are compared without
    // case. "Rose+Tulip" counts as well, because Tulip is one of the two coders.
    scope.coder = u"tulip"_s;
    scope.viewOthers = false;
    // An entry is the member code, a tab and the group, so a coding of Member is counted as Group.
    scope.virtualGroups = {u"Member\tGroup"_s};

    const DocumentCodings text = TextDocumentCodings(&document, scope, true);
    EXPECT_EQ(text.codes, (QStringList{u"Mine"_s, u"Group"_s})) << "another coder's coding is left out";
    // Coverage is keyed by the upper-case code, while the list of codes keeps the spelling. Gamma
    // is the one word under the group.
    EXPECT_EQ(text.covered.value(u"GROUP"_s), 1);
    EXPECT_FALSE(text.covered.contains(u"MEMBER"_s));
    EXPECT_EQ(text.documentWords, 4) << "the words of the document do not depend on whose codings it holds";

    // The stored text scanned without a document model gives the same codings.
    EXPECT_EQ(StoredDocumentCodings(WriteRtf(&document), scope).codes, text.codes);
    EXPECT_TRUE(StoredDocumentCodings("{\\rtf1 no codings}", scope).codes.isEmpty());

    // The first line holds the size: 100 by 50 is 5000 pixels, or 5.0 kilopixels. The areas are
    // corner coordinates, so [0,0,10,10] is 100 pixels or 0.1. For the group, [5,5,20,10] lies
    // inside [0,0,20,20], and the union is 400 pixels or 0.4.
    const QStringList lines{u"7\t100\t50"_s, u"[0,0,10,10] Mine:1&Tulip%^1\u00A6"_s, u"[0,0,10,10] Theirs:1&Rose%^2\u00A6"_s,
                            u"[5,5,20,10] Member:1&Tulip%^3\u00A6"_s, u"[0,0,20,20] Member:1&Tulip%^4\u00A6"_s};
    const DocumentCodings picture = PictureCodings(lines, scope, true);
    // Group is listed twice because each area is a coding of its own, although the shared surface
    // is counted once.
    EXPECT_EQ(picture.codes, (QStringList{u"Mine"_s, u"Group"_s, u"Group"_s}));
    EXPECT_DOUBLE_EQ(picture.covered.value(u"MINE"_s), 0.1);
    EXPECT_DOUBLE_EQ(picture.covered.value(u"GROUP"_s), 0.4) << "the group's areas overlap and count once";
    EXPECT_DOUBLE_EQ(picture.pictureKiloPixels, 5.0);
}

TEST(CodingFrequencyDocument, APictureWithoutAUsableSizeHasNoSurface)
{
    const QString area = u"[0,0,10,10] A:1&Tulip%^1\u00A6"_s;
    // Size missing, height missing, width empty, width negative, and both not numeric.
    for (const QString &size : {u"7"_s, u"7\t100"_s, u"7\t\t50"_s, u"7\t-100\t50"_s, u"7\tx\ty"_s}) {
        const DocumentCodings picture = PictureCodings({size, area}, FrequencyScope(), true);
        EXPECT_EQ(picture.pictureKiloPixels, 0.0) << size.toStdString();
        EXPECT_EQ(picture.codes, QStringList{u"A"_s});
        // The area comes from its own coordinates, so it is measured even where the picture's size
        // is unusable.
        EXPECT_DOUBLE_EQ(picture.covered.value(u"A"_s), 0.1);
    }
    EXPECT_TRUE(PictureCodings({}, FrequencyScope(), true).codes.isEmpty());
}

// ---- Rows and cells ----

TEST(CodingFrequencyRows, CodesGroupsAndHiddenCodesInCodebookOrder)
{
    CodebookModel codebook;
    // Returns the index of the new item, which the following calls pass as the parent; -1 puts an
    // item at the top level.
    const auto add = [&codebook](int parent, const QString &name, int state, const QString &description = QString()) {
        CodebookItem item;
        item.text = name;
        item.state = state;
        item.columns[DescriptionColumn] = description;
        return codebook.addItem(parent, item);
    };
    const int life = add(-1, u"Life"_s, 0);
    add(life, u"Family"_s, 2, u"Relatives"_s);
    add(life, u"Secret"_s, 4);
    const int group = add(-1, u"Group"_s, 6);
    add(group, u"Member"_s, 3);
    add(-1, u"Top"_s, 2);
    ASSERT_EQ(codebook.count(), 6);
    const QList<FrequencyCode> all = FrequencyCodes(codebook, true, {});
    QStringList names;
    for (const FrequencyCode &code : all)
        names.append(code.category + u'/' + code.code + u'/' + code.description);
    // Life gives no row of its own and serves as the category of its children. Group does give a
    // row and its child Member none. Rows at the top level have a backslash as their category.
    EXPECT_EQ(names, (QStringList{u"Life/Family/Relatives"_s, u"Life/Secret/"_s, u"\\/Group/"_s, u"\\/Top/"_s}));

    // With the flag off, the list decides which rows appear: "family" does not match "Family",
    // which leaves Top.
    const QList<FrequencyCode> ticked = FrequencyCodes(codebook, false, {u"Top"_s, u"family"_s});
    ASSERT_EQ(ticked.size(), 1) << "ticked names are compared exactly";
    EXPECT_EQ(ticked.at(0).code, u"Top"_s);
}

TEST(CodingFrequencyRows, CellsShowSharesOfAllCodingsAndLeaveUnfoundCodesEmpty)
{
    FrequencyCounter counter({{u"C1"_s, u"A"_s, u"first"_s}, {u"C2"_s, u"A"_s, QString()},
                              {u"\\"_s, u"B"_s, QString()}, {u"\\"_s, u"Never"_s, QString()}});
    DocumentCodings text;
    // A is found twice, since code names are compared without case. NotARow has no row but still
    // belongs to the total, so the whole is 4 codings here plus 1 in the picture, and A's share is
    // 2 of 5, or 40.0%.
    text.codes = {u"A"_s, u"a"_s, u"B"_s, u"NotARow"_s};
    text.covered = {{u"A"_s, 3}, {u"B"_s, 1}};
    text.documentWords = 8;
    DocumentCodings picture;
    picture.picture = true;
    picture.codes = {u"B"_s};
    // 1.25 of 5 kilopixels is 25.0%, and the cell shows 1.3, so an exact half is rounded up.
    picture.covered = {{u"B"_s, 1.25}};
    picture.pictureKiloPixels = 5;
    // Text and picture are passed together as one case, so B is counted for one case although it
    // occurs in both.
    counter.addCase({text, picture});
    counter.addCase({});   // a case without documents is walked all the same

    const QList<QStringList> cells = FrequencyCells(counter, true, true);
    ASSERT_EQ(cells.size(), 4);
    const QStringList a{u"C1"_s, u"A"_s, u"first"_s, u"2"_s, share(u"40.0%"_s), u"1"_s, share(u"50.0%"_s), u"3"_s,
                        share(u"37.5%"_s), share(u"0.0"_s), share(u"0.0%"_s)};
    EXPECT_EQ(cells.at(0), a);
    EXPECT_EQ(cells.at(1).mid(3), a.mid(3)) << "one name in two categories: each row gets the values";
    EXPECT_EQ(cells.at(2).mid(3), (QStringList{u"2"_s, share(u"40.0%"_s), u"1"_s, share(u"50.0%"_s), u"1"_s,
                                               share(u"12.5%"_s), share(u"1.3"_s), share(u"25.0%"_s)}));
    // A code that was never found has empty cells, which sets it apart from one that was found and
    // covers 0 words.
    EXPECT_EQ(cells.at(3), (QStringList{u"\\"_s, u"Never"_s, QString(), QString(), QString(), QString(), QString(),
                                        QString(), QString(), QString(), QString()}));
    EXPECT_EQ(counter.totals().codings, 5);
    EXPECT_EQ(counter.totals().cases, 2);

    // Seven columns are the base: category, code, description, and two each for codings and cases.
    // Coverage adds two for words, and two more for images if the second flag is also set.
    EXPECT_EQ(FrequencyHeaders(false, true).size(), 7);
    EXPECT_EQ(FrequencyHeaders(true, false).size(), 9);
    EXPECT_EQ(FrequencyHeaders(true, true).last(), u"% Image"_s);
    EXPECT_EQ(FrequencyCells(counter, false, true).at(0).size(), 7);
}

TEST(CodingFrequencyRows, SharesOfEmptyWholesStayEmpty)
{
    FrequencyCounter counter({{u"\\"_s, u"A"_s, QString()}});
    DocumentCodings picture;
    picture.picture = true;
    // The code is listed without a coverage entry, which must read as 0 words and not as an
    // unfound code.
    picture.codes = {u"A"_s};
    counter.addCase({picture});
    const QStringList row = FrequencyCells(counter, true, true).at(0);
    EXPECT_EQ(row.at(WordsColumn), u"0"_s);
    // A share of a zero total has no value, so the cell stays empty where a division would have no
    // meaning.
    EXPECT_EQ(row.at(PercentWordsColumn), QString()) << "no word total";
    EXPECT_EQ(row.at(PercentImageColumn), QString()) << "a picture without a size has no surface";
}

// ---- The walk through the cases ----

class CodingFrequencyWalkTest : public testing::Test
{
protected:
    struct Case
    {
        QString text;
        QList<MarkPlacement> marks;
        // Content of the PIC field, a reference that the readAreas function of the setup turns
        // into size and area lines.
        QString picture = QString();
        QByteArray raw = QByteArray();   // stored as it is in place of the text's RTF
    };

    // Writes one record per case to a new table and prepares the setup for it. It returns void
    // because the fatal assertions leave a function with a bare return.
    void build(const QList<Case> &cases)
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString file = m_dir.filePath(u"cases.dbf"_s);
        QString error;
        ASSERT_TRUE(CreateTable(file, u"NAME,C,20,0,NULL;DOC,BINARY,10,0;PIC,BINARY,10,0;"_s, &error))
            << error.toStdString();
        ASSERT_TRUE(m_table.open(file));
        for (const Case &c : cases) {
            ASSERT_TRUE(m_table.append());
            // Raw bytes take precedence over the text, which lets a case store RTF that no writer
            // would produce. A case with neither leaves the DOC field unset.
            if (!c.raw.isEmpty()) {
                ASSERT_TRUE(m_table.setBlob(m_table.fieldIndex(u"DOC"_s), c.raw));
            } else if (!c.text.isEmpty()) {
                RichTextDocument document;
                document.setPlainText(c.text);
                document.insertMarks(MarkKind::Bookmark, c.marks);
                ASSERT_TRUE(m_table.setBlob(m_table.fieldIndex(u"DOC"_s), WriteRtf(&document)));
            }
            if (!c.picture.isEmpty()) {
                ASSERT_TRUE(m_table.setBlob(m_table.fieldIndex(u"PIC"_s), c.picture.toUtf8()));
            }
            ASSERT_TRUE(m_table.post());
        }
        // The setup keeps a pointer to the table, so both are members of the fixture and live as
        // long as the test.
        m_setup.table = &m_table;
        m_setup.documents = {{u"DOC"_s, false}, {u"PIC"_s, true}};
        m_setup.scope.coder = u"Tulip"_s;
        // Takes the place of the picture store. IMG=7 is 200 by 100, or 20 kilopixels, with A on 5
        // of them; IMG=8 has the same area but no size; other references return no lines, as for a
        // lost picture.
        m_setup.readAreas = [](const QString &reference) -> QStringList {
            if (reference.startsWith(u"IMG=7"_s))
                return {u"7\t200\t100"_s, u"[0,0,100,50] A:1&Tulip%^3\u00A6"_s};
            if (reference.startsWith(u"IMG=8"_s))
                return {u"8"_s, u"[0,0,100,50] A:1&Tulip%^4\u00A6"_s};   // no width or height
            return {};   // the picture is gone
        };
    }

    QList<QStringList> run(bool coverage, CodingFrequencyResult *result = nullptr)
    {
        // Each run starts with a new counter, because counts add up within one and a second walk
        // would double them.
        FrequencyCounter counter({{u"\\"_s, u"A"_s, QString()}, {u"\\"_s, u"B"_s, QString()}});
        m_setup.coverage = coverage;
        const CodingFrequencyResult r = RunCodingFrequency(counter, m_setup);
        if (result)
            *result = r;
        return FrequencyCells(counter, coverage, true);
    }

    StateScope m_state;
    // Declared before the table, so the table is destroyed first and the folder is removed after
    // it.
    QTemporaryDir m_dir;
    DbfTable m_table;
    CodingFrequencySetup m_setup;
};

TEST_F(CodingFrequencyWalkTest, CountsCodingsCasesWordsAndPixelsOverTheCases)
{
    // A twice in one document and once in a picture of the same case: 3 codings, 1 case.
    build({{Words, {{0, 5, mark(u"A"_s, u"Tulip"_s, 1)}, {6, 10, mark(u"A"_s, u"Tulip"_s, 2)}}, u"IMG=7\t200\t100"_s},
           {u"no codings here"_s, {}},
           {QString(), {}},
           {u"one two"_s, {{0, 7, mark(u"B"_s)}}, u"IMG=8\t0\t0"_s}});
    // A record in the middle is chosen because neither the start nor the end of the walk would
    // leave the table there.
    ASSERT_TRUE(m_table.gotoRecord(2));
    CodingFrequencyResult result;
    const QList<QStringList> cells = run(true, &result);
    EXPECT_EQ(m_table.recordNumber(), 2) << "the current case is put back";
    EXPECT_EQ(result.casesWithErrors, 0);
    EXPECT_EQ(result.documentsRead, 2) << "documents without codings are not read";
    // A has 2 codings in the first text and 1 in each picture, 4 of 5. It covers 2 of 6 words,
    // since the three words of "no codings here" do not enter the total. Its areas are 5
    // kilopixels each, together 10.0, but IMG=8 adds nothing to the surface, so the share is 10 of
    // 20.
    EXPECT_EQ(cells.at(0).mid(3), (QStringList{u"4"_s, share(u"80.0%"_s), u"2"_s, share(u"50.0%"_s), u"2"_s,
                                               share(u"33.3%"_s), share(u"10.0"_s), share(u"50.0%"_s)}));
    EXPECT_EQ(cells.at(1).mid(3), (QStringList{u"1"_s, share(u"20.0%"_s), u"1"_s, share(u"25.0%"_s), u"2"_s,
                                               share(u"33.3%"_s), share(u"0.0"_s), share(u"0.0%"_s)}));

    // Without coverage the counts are the same, scanned from the stored text.
    const QList<QStringList> plain = run(false, &result);
    EXPECT_EQ(result.documentsRead, 0);
    // The first seven columns do not depend on coverage and must match cell for cell.
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(plain.at(row), cells.at(row).mid(0, 7));

    // A filter in force: only the cases it shows are walked, and "% Cases" is a share of them.
    ASSERT_TRUE(m_table.setFilter(u"RECNO() >= 2"_s));
    ASSERT_TRUE(m_table.setFiltered(true));
    const QList<QStringList> filtered = run(false);
    // Records 2 to 4 hold one coding of A, in the picture of the last case, and one of B: 1 of 2
    // codings and 1 of 3 cases each.
    EXPECT_EQ(filtered.at(0).mid(3, 4), (QStringList{u"1"_s, share(u"50.0%"_s), u"1"_s, share(u"33.3%"_s)}));
    EXPECT_EQ(filtered.at(1).mid(3, 4), (QStringList{u"1"_s, share(u"50.0%"_s), u"1"_s, share(u"33.3%"_s)}));
}

TEST_F(CodingFrequencyWalkTest, CasesThatCannotBeReadWholeAreCountedOnceAndTheRestGoesOn)
{
    build({{QString(), {}, u"IMG=9\t10\t10"_s},                             // the picture is gone
           {QString(), {}, QString(), "{\\rtf1 {\\*\\bkmkstart A:1&Tulip%^1} cut"},   // the RTF ends early
           {u"one"_s, {{0, 3, mark(u"A"_s)}}, u"IMG=9\t10\t10"_s},            // both kinds in one case
           {u"two"_s, {{0, 3, mark(u"A"_s)}}}});
    CodingFrequencyResult result;
    const QList<QStringList> cells = run(true, &result);
    // Errors are counted by case: the lost picture, the cut RTF, and the third case, whose text is
    // read although its picture is gone.
    EXPECT_EQ(result.casesWithErrors, 3);
    EXPECT_FALSE(result.stopped);
    // The two codings come from the third and fourth cases; the mark in the cut RTF is not
    // counted.
    EXPECT_EQ(cells.at(0).at(CountColumn), u"2"_s) << "the codings that could be read are counted";
    EXPECT_EQ(cells.at(0).at(CasesColumn), u"2"_s);

    // Stopping ends the walk where it stands and puts the record back.
    ASSERT_TRUE(m_table.gotoRecord(4));
    // A false return asks the walk to stop, here as soon as one case is reported as done.
    m_setup.progress = [](int done, int) { return done < 1; };
    run(true, &result);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(m_table.recordNumber(), 4);
}

// ---- The sample projects, counted another way ----

struct SampleCounts
{
    QMap<QString, int> codings;
    QMap<QString, int> cases;
    QMap<QString, int> words;
    int documentWords = 0;
};

// The word rule is written out again here, so the expected counts do not rest on the code being
// tested. An apostrophe ends a word and "$5" is one word.
bool isWordCharacter(QChar ch)
{
    return ch.isLetter() || ch.isDigit() || ch == u'$';
}

// The counts from the sources: a coding per opening, and for each code the words of which at least one
// letter lies inside one of its codings.
SampleCounts countSources(const SampleProject &project, const QList<int> &documentVariables)
{
    SampleCounts counts;
    for (const SampleCase &sampleCase : project.cases) {
        // A set, so a code counts once per case however often it is opened in the case's
        // documents.
        QSet<QString> codesOfCase;
        for (const int v : documentVariables) {
            const QVariant value = sampleCase.values.at(v);
            if (value.isNull())
                continue;
            const SampleDocument &document = project.documents.at(value.toInt());
            // The walk does not read documents without codings, so their words must stay out of
            // the total here too.
            if (document.codingCount == 0)
                continue;
            // Kept across paragraphs, because a coding may be opened in one and closed in a later
            // one.
            QStringList open;
            for (const SampleParagraph &paragraph : document.paragraphs) {
                // Text and coveredBy grow together, one entry per character. Joining the pieces
                // first keeps a word whole when a coding starts or ends in its middle.
                QString text;
                QList<QSet<QString>> coveredBy;
                for (const SamplePiece &piece : paragraph.pieces) {
                    if (piece.kind == SamplePiece::Kind::CodingStart) {
                        open.append(piece.code);
                        ++counts.codings[piece.code];
                        codesOfCase.insert(piece.code);
                    } else if (piece.kind == SamplePiece::Kind::CodingEnd) {
                        // Closes the coding opened last, so the count relies on codings being
                        // nested in the sources.
                        open.removeLast();
                    } else {
                        for (const QChar ch : piece.text) {
                            text.append(ch);
                            // Turning the open list into a set merges nested codings of the same
                            // code, which must not count a word twice.
                            coveredBy.append(QSet<QString>(open.cbegin(), open.cend()));
                        }
                    }
                }
                for (qsizetype i = 0; i < text.size();) {
                    if (!isWordCharacter(text.at(i))) {
                        ++i;
                        continue;
                    }
                    // The codes of all characters in the word are united, so one covered letter is
                    // enough. If a coding of A begins at the third letter of "alpha", the word
                    // still counts once for A.
                    QSet<QString> codes;
                    for (; i < text.size() && isWordCharacter(text.at(i)); ++i)
                        codes.unite(coveredBy.at(i));
                    ++counts.documentWords;
                    for (const QString &code : std::as_const(codes))
                        ++counts.words[code];
                }
            }
        }
        for (const QString &code : std::as_const(codesOfCase))
            ++counts.cases[code];
    }
    return counts;
}

class SampleFrequencyTest : public testing::TestWithParam<const char *> {};

// Compares three counts of one sample project: the walk over the table, the count from the
// project's sources, and a scan of the bookmark names in the RTF.
TEST_P(SampleFrequencyTest, CountsAgreeWithTheSourcesAndTheRawMarks)
{
    StateScope state;
    SampleProject project;
    QString error;
    const QString folder = QDir(TestDataFolder()).filePath(u"../../samples/"_s + QString::fromUtf8(GetParam()));
    ASSERT_TRUE(LoadSampleProject(folder, &project, &error)) << error.toStdString();

    // A table of the sample's documents, one field per document variable.
    QList<int> documentVariables;
    QString definitions;
    for (int v = 0; v < project.variables.size(); ++v) {
        if (project.variables.at(v).type == SampleVarType::Document) {
            documentVariables.append(v);
            // Fields are defined in the order of documentVariables, so position i in that list is
            // also field i when the documents are stored below.
            definitions += project.variables.at(v).name + u",BINARY,10,0;"_s;
        }
    }
    ASSERT_FALSE(documentVariables.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(CreateTable(dir.filePath(u"cases.dbf"_s), definitions, &error)) << error.toStdString();
    DbfTable table;
    ASSERT_TRUE(table.open(dir.filePath(u"cases.dbf"_s)));
    SampleIdSource ids(project.seed);
    QList<QByteArray> rtfs;
    for (const SampleDocument &document : std::as_const(project.documents)) {
        QByteArray rtf;
        QStringList names;
        ASSERT_TRUE(SampleDocumentRtf(project, document, ids, &rtf, &names, &error)) << error.toStdString();
        // Kept in the order of project.documents, because the value in a case is an index into
        // that list.
        rtfs.append(rtf);
    }
    // The raw scan: every mark listed in the stored RTF, by code and by case.
    QMap<QString, int> rawCodings;
    QMap<QString, int> rawCases;
    for (const SampleCase &sampleCase : std::as_const(project.cases)) {
        ASSERT_TRUE(table.append());
        QSet<QString> codesOfCase;
        for (int i = 0; i < documentVariables.size(); ++i) {
            const QVariant value = sampleCase.values.at(documentVariables.at(i));
            if (value.isNull())
                continue;
            // Cases may refer to the same document; it is then stored and counted again for each
            // of them, as in countSources.
            const QByteArray &rtf = rtfs.at(value.toInt());
            ASSERT_TRUE(table.setBlob(i, rtf));
            QStringList names;
            GetBookmarkNames(rtf, names);
            for (const QString &name : std::as_const(names)) {
                ++rawCodings[GetCodeInfo(name).code];
                codesOfCase.insert(GetCodeInfo(name).code);
            }
        }
        for (const QString &code : std::as_const(codesOfCase))
            ++rawCases[code];
        ASSERT_TRUE(table.post());
    }

    QList<FrequencyCode> codes;
    for (const SampleCodebookItem &item : std::as_const(project.codebook)) {
        // Categories are headings in the codebook and get no row.
        if (!item.category)
            codes.append({QString(), item.name, QString()});
    }
    FrequencyCounter counter(codes);
    CodingFrequencySetup setup;
    setup.table = &table;
    for (const int v : std::as_const(documentVariables))
        setup.documents.append({project.variables.at(v).name, false});
    setup.coverage = true;
    setup.scope.coder = project.coder;
    const CodingFrequencyResult result = RunCodingFrequency(counter, setup);
    EXPECT_EQ(result.casesWithErrors, 0);

    const SampleCounts sources = countSources(project, documentVariables);
    // Without this check, a project that loaded with no codings would let the comparisons agree on
    // zero.
    ASSERT_FALSE(sources.codings.isEmpty());
    EXPECT_EQ(counter.totals().words, sources.documentWords);
    int codings = 0;
    for (const FrequencyRow &row : counter.rows()) {
        const QString &code = row.code.code;
        SCOPED_TRACE(code.toStdString());
        // Looking up an absent code gives 0, so a codebook entry that is not used anywhere must
        // have a count of 0 as well.
        EXPECT_EQ(row.count, sources.codings.value(code));
        EXPECT_EQ(row.count, rawCodings.value(code));
        EXPECT_EQ(row.cases, sources.cases.value(code));
        EXPECT_EQ(row.cases, rawCases.value(code));
        EXPECT_EQ(row.words, sources.words.value(code));
        codings += row.count;
    }
    // The total also includes codings without a row, so equality with the sum of the rows shows
    // that every code used is in the codebook.
    EXPECT_EQ(counter.totals().codings, codings);
}

// The folder name doubles as the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Frequency, SampleFrequencyTest, testing::Values("interviews_on_work", "community_garden"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
