// The walk through the cases' documents without a window: which case holds the text, which documents
// are read at all, and what Replace All writes.

#include "mainwin/document_search.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Searches and replaces in the documents of a small table built for each test. build() writes the
// cases and fills m_walk with their record numbers, the table, the field and a callback that logs
// each case reached; the tests then hand m_walk to the find and replace functions. Positions in
// the walk count from 0 while table records count from 1, so a result of 2 means record 3. The
// walk points at m_table, so build() has to run before anything else.
class DocumentSearchTest : public testing::Test
{
protected:
    // Cases with a document (DOC) and a memo (NOTE) each.
    void build(const QList<std::pair<QString, QString>> &cases)
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString file = m_dir.filePath(u"cases.dbf"_s);
        QString error;
        ASSERT_TRUE(CreateTable(file, u"NAME,C,20,0,NULL;DOC,BINARY,10,0;NOTE,M,10,0,NULL;"_s, &error))
            << error.toStdString();
        ASSERT_TRUE(m_table.open(file));
        for (const auto &[document, note] : cases) {
            RichTextDocument rich;
            rich.setPlainText(document);
            // A case is filled between append() and post(), and its record number is taken only
            // after post().
            ASSERT_TRUE(m_table.append());
            ASSERT_TRUE(m_table.setBlob(m_table.fieldIndex(u"DOC"_s), WriteRtf(&rich)));
            ASSERT_TRUE(m_table.setValue(u"NOTE"_s, note));
            ASSERT_TRUE(m_table.post());
            m_walk.records.append(m_table.recordNumber());
        }
        m_walk.table = &m_table;
        m_walk.field = m_table.fieldIndex(u"DOC"_s);
        m_walk.reached = [this](int record) { m_reached.append(record); };
    }

    // Moves the table to the record before reading, so the walk's own position in the table is
    // lost.
    QString stored(int record, bool memo = false)
    {
        EXPECT_TRUE(m_table.gotoRecord(record));
        if (memo)
            return m_table.value(u"NOTE"_s).toString();
        RichTextDocument document;
        EXPECT_TRUE(LoadDocument(&document, m_table.blob(m_table.fieldIndex(u"DOC"_s)), DocumentFormat::Rtf).complete);
        return document.toPlainText();
    }

    QTemporaryDir m_dir;
    DbfTable m_table;
    CaseDocumentWalk m_walk;
    QList<int> m_reached;
    RichTextDocument m_scratch;
};

TEST_F(DocumentSearchTest, FindsTheFirstCaseInEitherDirectionReadingOnlyDocumentsThatMayHoldTheText)
{
    build({{u"dog and cat"_s, u"memo one"_s}, {u"nothing here"_s, u""_s}, {u"the cat dog"_s, u"cat dog"_s},
           {u"cat dog again"_s, u"x"_s}});
    // Case 1 has both words but not side by side, and case 2 has neither, so the first hit is case
    // 3 at position 2. The log below shows that case 4 was never reached.
    EXPECT_EQ(FindInCaseDocuments(m_walk, 0, 1, u"cat dog"_s, {}, &m_scratch), 2);
    EXPECT_EQ(m_reached, (QList<int>{1, 2, 3}));
    // The starting case is searched too: going back from position 3, the hit is there at once.
    EXPECT_EQ(FindInCaseDocuments(m_walk, 3, -1, u"cat dog"_s, {}, &m_scratch), 3);
    EXPECT_EQ(FindInCaseDocuments(m_walk, 1, -1, u"CAT DOG"_s, {true, false}, &m_scratch), -1);
    EXPECT_EQ(m_table.recordNumber(), 1) << "the table stays on the last case reached";

    // "nothing here" cannot hold the words: the last document read is the first case's.
    CaseDocumentWalk firstTwo = m_walk;
    firstTwo.records = {1, 2};
    // The scratch document keeps what was loaded into it last, so its text afterwards tells which
    // document was read, or that none was.
    m_scratch.setPlainText(u"untouched"_s);
    EXPECT_EQ(FindInCaseDocuments(firstTwo, 0, 1, u"dog  cat"_s, {}, &m_scratch), -1);
    EXPECT_EQ(m_scratch.toPlainText(), u"dog and cat"_s);
    m_scratch.setPlainText(u"untouched"_s);
    // Starts at position 1 and so passes cases 2 to 4.
    EXPECT_EQ(FindInCaseDocuments(m_walk, 1, 1, u"zebra"_s, {}, &m_scratch), -1);
    EXPECT_EQ(m_scratch.toPlainText(), u"untouched"_s) << "no document holds a z";

    m_walk.field = m_table.fieldIndex(u"NOTE"_s);
    m_walk.memo = true;
    EXPECT_EQ(FindInCaseDocuments(m_walk, 0, 1, u"cat dog"_s, {true, true}, &m_scratch), 2);
    // An empty search text finds nothing, not even in the first case.
    EXPECT_EQ(FindInCaseDocuments(m_walk, 0, 1, u""_s, {}, &m_scratch), -1);
}

TEST_F(DocumentSearchTest, ReplaceAllWritesEachChangedCaseAndKeepsTheRefusedOnes)
{
    build({{u"a cat"_s, u"cat"_s}, {u"cat and cat"_s, u"one cat two"_s}, {u"no"_s, u"no"_s}, {u"cat"_s, u"cat"_s}});
    int asked = 0;
    // Starting at position 1 leaves case 1 alone although it holds "cat". The callback accepts
    // case 2 and refuses case 4.
    const CaseReplaceOutcome outcome = ReplaceInCaseDocuments(
        m_walk, 1, u"cat"_s, u"cats"_s, {}, &m_scratch, [&asked](const RtfReadResult &read) {
            ++asked;
            return read.complete && asked != 2;   // the second case with a hit may not change
        });
    EXPECT_EQ(asked, 2) << "asked once per case with a hit";
    // Both come from case 2; the hit in the refused case is not counted. The new word contains the
    // old one, yet "cats" is not searched again.
    EXPECT_EQ(outcome.replacements, 2);
    EXPECT_EQ(outcome.changedCases, 1);
    EXPECT_EQ(outcome.refusedCases, 1);
    EXPECT_TRUE(outcome.error.isEmpty());
    EXPECT_EQ(stored(1), u"a cat"_s);
    EXPECT_EQ(stored(2), u"cats and cats"_s);
    EXPECT_EQ(stored(3), u"no"_s);
    EXPECT_EQ(stored(4), u"cat"_s);

    m_walk.field = m_table.fieldIndex(u"NOTE"_s);
    m_walk.memo = true;
    // Only "one cat two" has spaces, two of them. Each "\n" is stored in the memo as "\r\n".
    const CaseReplaceOutcome notes = ReplaceInCaseDocuments(m_walk, 0, u" "_s, u"\n"_s, {}, &m_scratch, {});
    EXPECT_EQ(notes.replacements, 2);
    EXPECT_EQ(stored(2, true), u"one\r\ncat\r\ntwo"_s);
    EXPECT_EQ(stored(1, true), u"cat"_s);
}

} // namespace
