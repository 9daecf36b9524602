// The code filter without a window: which bookmarks count as codings, and the counts stored into NO_CODES
// for every case, also those the filter in force hides.

#include "analysis/code_filter.h"

#include "analysis/case_walk.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/case_filter_state.h"
#include "store/project/data_module.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Joins the parts of a coding's bookmark name: code A, coder Tulip and id 1 give
// "A:45000&Tulip%^A00000001-000¦". The seven zeros are fixed, so the number keeps eight digits
// only while id is a single digit.
QString mark(const QString &code, const QString &coder, int id)
{
    return code + u":45000&"_s + coder + u"%^A0000000"_s + QString::number(id) + u"-000\u00A6"_s;
}

// Marks are placed by character position in this 22-character text, the end excluded: 0 to 5 is
// alpha, 6 to 10 beta, 11 to 16 gamma. A change to the text shifts what the positions in the tests
// cover.
QByteArray document(const QList<MarkPlacement> &marks)
{
    RichTextDocument doc;
    doc.setPlainText(u"alpha beta gamma delta"_s);
    doc.insertMarks(MarkKind::Bookmark, marks);
    return WriteRtf(&doc);
}

struct CountCase
{
    const char *name;
    QList<MarkPlacement> marks;
    // When false, a coding counts only if Tulip is among its coders.
    bool viewOthers;
    int count;
};

// GoogleTest finds this through the namespace of the argument, so it has to stay beside the
// struct; a failure then shows the row's name instead of raw bytes.
void PrintTo(const CountCase &c, std::ostream *os)
{
    *os << c.name;
}

class CodingCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(CodingCountTest, CountsTheCodingsTheCoderMaySee)
{
    const CountCase &c = GetParam();
    EXPECT_EQ(StoredCodingCount(document(c.marks), {u"Tulip"_s, c.viewOthers}), c.count);
}

// The nested row expects 3 because each mark counts by itself, even two of code A with one inside
// the other. Rose+Tulip counts for Tulip while others are hidden, since one coding can name
// several coders. The row names become test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(CodeFilter, CodingCountTest, testing::Values(
    CountCase{"none", {}, true, 0},
    CountCase{"one", {{0, 5, mark(u"A"_s, u"Tulip"_s, 1)}}, true, 1},
    CountCase{"several_nested_and_overlapping",
              {{0, 16, mark(u"A"_s, u"Tulip"_s, 1)}, {6, 10, mark(u"A"_s, u"Tulip"_s, 2)}, {8, 22, mark(u"B"_s, u"Tulip"_s, 3)}},
              true, 3},
    CountCase{"word_processor_bookmark", {{0, 0, u"_GoBack"_s}, {6, 10, mark(u"A"_s, u"Tulip"_s, 1)}}, true, 1},
    CountCase{"only_a_word_processor_bookmark", {{0, 0, u"_GoBack"_s}}, true, 0},
    CountCase{"another_coders_hidden", {{0, 5, mark(u"A"_s, u"Tulip"_s, 1)}, {6, 10, mark(u"A"_s, u"Rose"_s, 2)}}, false, 1},
    CountCase{"another_coders_seen", {{0, 5, mark(u"A"_s, u"Tulip"_s, 1)}, {6, 10, mark(u"A"_s, u"Rose"_s, 2)}}, true, 2},
    CountCase{"shared_with_the_coder", {{0, 5, mark(u"A"_s, u"Rose+Tulip"_s, 1)}}, false, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CodeFilterCount, PictureAreasCountByTheSameRule)
{
    // Only the two middle lines join a bracketed area to a coding name; the first and last must
    // add nothing to the count.
    const QStringList lines{u"7\t100\t50"_s, u"[0,0,10,10] "_s + mark(u"A"_s, u"Tulip"_s, 1),
                            u"[0,0,10,10] "_s + mark(u"B"_s, u"Rose"_s, 2), u"not an area"_s};
    EXPECT_EQ(PictureCodingCount(lines, {u"Tulip"_s, true}), 2);
    EXPECT_EQ(PictureCodingCount(lines, {u"Tulip"_s, false}), 1);
    EXPECT_EQ(PictureCodingCount({}, {u"Tulip"_s, true}), 0);
}

class CodeCountTable : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString file = QDir(m_dir.path()).filePath(u"cases.dbf"_s);
        QString error;
        ASSERT_TRUE(CreateTable(file, u"R3C_N0,C,10;NAME,C,10;DOC,BINARY;"_s + QString::fromUtf16(CodingCountFieldDefinition),
                                &error))
            << error.toStdString();
        ASSERT_TRUE(m_table.open(file)) << m_table.lastError().toStdString();
        // Seen by Tulip alone these cases count 0, 1, 0 and 2; with Rose's coding in the last one
        // included, it counts 3.
        const QList<QList<MarkPlacement>> marks{
            {},
            {{0, 5, mark(u"A"_s, u"Tulip"_s, 1)}},
            {{0, 0, u"_GoBack"_s}},
            {{0, 5, mark(u"A"_s, u"Tulip"_s, 1)}, {6, 10, mark(u"B"_s, u"Rose"_s, 2)}, {11, 16, mark(u"C"_s, u"Tulip"_s, 3)}},
        };
        for (qsizetype i = 0; i < marks.size(); ++i) {
            ASSERT_TRUE(m_table.append());
            ASSERT_TRUE(m_table.setValue(u"NAME"_s, u"Case%1"_s.arg(i + 1)));
            // The first case keeps DOC unset, so a record without a document is covered too.
            if (!marks.at(i).isEmpty()) {
                ASSERT_TRUE(m_table.setBlob(m_table.fieldIndex(u"DOC"_s), document(marks.at(i))));
            }
            ASSERT_TRUE(m_table.post());
        }
    }

    // Goes by physical record number to reach the records a filter hides. It leaves the table on
    // the last record, so a test must check the current record before calling this.
    QList<QVariant> stored()
    {
        QList<QVariant> values;
        for (int record = 1; record <= m_table.physicalRecordCount(); ++record) {
            EXPECT_TRUE(m_table.gotoRecord(record));
            values.append(m_table.value(u"NO_CODES"_s));
        }
        return values;
    }

    CodingCountSetup setup(bool viewOthers)
    {
        CodingCountSetup s;
        s.table = &m_table;
        s.variable = u"DOC"_s;
        s.scope = {u"Tulip"_s, viewOthers};
        return s;
    }

    // Declared before the table so that it is destroyed after it: the table goes first, then the
    // directory holding its file is removed.
    QTemporaryDir m_dir;
    DbfTable m_table;
};

TEST_F(CodeCountTable, StoresEveryCasesCountWhateverTheFilterShows)
{
    ASSERT_TRUE(m_table.setFilter(u"NAME = 'Case2'"_s));
    ASSERT_TRUE(m_table.setFiltered(true));
    ASSERT_TRUE(m_table.first());
    ASSERT_EQ(m_table.recordNumber(), 2);

    CodingCountResult result = StoreCodingCounts(setup(false));
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(result.cases, 4);
    // NO_CODES starts without a value, so storing a 0 is a change as well and all four records are
    // written.
    EXPECT_EQ(result.changed, 4);
    EXPECT_EQ(m_table.recordNumber(), 2) << "the case that was current stays current";
    EXPECT_EQ(m_table.filter(), u"NAME = 'Case2'"_s);
    EXPECT_TRUE(m_table.isFiltered());
    EXPECT_EQ(stored(), (QList<QVariant>{0, 1, 0, 2}));

    // The other coder's coding counts once the coder may see it; unchanged counts are not written again.
    result = StoreCodingCounts(setup(true));
    // Only the fourth case differs, going from 2 to 3.
    EXPECT_EQ(result.changed, 1);
    EXPECT_EQ(stored(), (QList<QVariant>{0, 1, 0, 3}));
}

TEST_F(CodeCountTable, AStopWhileReadingStoresNothingAndAMissingFieldIsTold)
{
    CodingCountSetup stopping = setup(true);
    // Returning false asks for the stop, here once two cases are done. The counts already worked
    // out by then must not reach the table.
    stopping.progress = [](int done, int) { return done < 2; };
    const CodingCountResult result = StoreCodingCounts(stopping);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.cases, 0);
    for (const QVariant &value : stored())
        EXPECT_FALSE(value.isValid()) << "nothing was written";

    CodingCountSetup wrong = setup(true);
    wrong.variable = u"GONE"_s;
    EXPECT_FALSE(StoreCodingCounts(wrong).error.isEmpty());
}

TEST(CodeFilterCount, TheViewsOfTheCasesComeBackOnEveryWayOutOfTheCount)
{
    // Both flags are globals shared with other tests, so their values are kept here and put back
    // at the end.
    const bool fast = FastBrowsingMode;
    const bool scanning = ScanningCases;
    FastBrowsingMode = false;
    ScanningCases = false;
    try {
        const QuietCaseViews quiet;
        EXPECT_TRUE(FastBrowsingMode);
        EXPECT_TRUE(ScanningCases);
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        // Leaving the block by an exception destroys the guard during unwinding, before the
        // handler runs, so the checks below see what its destructor restored.
        throw std::runtime_error("the table could not be written");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(FastBrowsingMode);
    EXPECT_FALSE(ScanningCases);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    FastBrowsingMode = fast;
    ScanningCases = scanning;
}

} // namespace
