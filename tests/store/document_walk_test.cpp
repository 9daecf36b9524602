// An edit of every document of one variable over the cases the filter shows.

#include "store/project/document_walk.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"

#include "support/qt_printers.h"

#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives the bytes a case stores for a document, written by the same SaveDocument the platform
// offers, so the tests compare real RTF and not a hand-made sample.
QByteArray rtfOf(const QString &text)
{
    RichTextDocument document;
    document.setPlainText(text);
    return SaveDocument(&document, DocumentFormat::Rtf);
}

// A document that loads only in part fails the test here, so a truncated RTF cannot pass for its
// plain text. EXPECT is used because gtest's ASSERT macros need a function that returns void.
QString textOf(const QByteArray &rtf)
{
    RichTextDocument document;
    EXPECT_TRUE(LoadDocument(&document, rtf, DocumentFormat::Auto).complete);
    return document.toPlainText();
}

// Upper-cases a document that holds "x"; leaves the others alone.
bool upperCaseX(QTextDocument *document)
{
    const QString text = document->toPlainText();
    // Answering false tells the walk that nothing changed, so the stored bytes are not written
    // again.
    if (!text.contains(u'x'))
        return false;
    document->setPlainText(text.toUpper());
    return true;
}

// Gives each test a fresh table in its own temporary folder, with a number to filter on, a memo
// and a binary document per case.
class DocumentWalkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath(u"TesseraProj.DBF"_s);
        QString error;
        ASSERT_TRUE(CreateTable(m_file, u"R3C_N0,C,10,0,NULL;ROLE,I,4,0,NULL;NOTE,M,10,0,NULL;DOC,BINARY,10,0;"_s, &error))
            << error.toStdString();
        ASSERT_TRUE(m_cases.open(m_file));
    }

    // Appends one case and posts it, with the document stored as RTF. The new record stays
    // current, which the test with a broken document relies on when it calls edit() next.
    void addCase(int role, const QString &doc, const QString &note = QString())
    {
        ASSERT_TRUE(m_cases.append());
        ASSERT_TRUE(m_cases.setValue(u"ROLE"_s, role));
        ASSERT_TRUE(m_cases.setBlob(field(u"DOC"_s), rtfOf(doc)));
        ASSERT_TRUE(m_cases.setValue(u"NOTE"_s, note));
        ASSERT_TRUE(m_cases.post());
    }

    int field(const QString &name) const { return m_cases.fieldIndex(name); }

    QString documentText(int record)
    {
        EXPECT_TRUE(m_cases.gotoRecord(record));
        return textOf(m_cases.blob(field(u"DOC"_s)));
    }

    // Declared before the table so that it outlives it: members are destroyed in reverse order,
    // and the table object is gone before its folder is removed.
    QTemporaryDir m_dir;
    QString m_file;
    DbfTable m_cases;
};

TEST_F(DocumentWalkTest, EditsTheDocumentsOfTheShownCasesThatChangeAndKeepsTheCurrentCase)
{
    addCase(1, u"one x"_s, u"note x"_s);
    addCase(2, u"two x"_s, u"note y"_s);
    addCase(1, u"three"_s, u"note x"_s);
    addCase(1, u"four x"_s);
    ASSERT_TRUE(m_cases.setFilter(u"ROLE = 1"_s));
    ASSERT_TRUE(m_cases.setFiltered(true));
    // A case in the middle of the shown ones, so a walk that ended on the first or last of them
    // would be noticed.
    ASSERT_TRUE(m_cases.gotoRecord(3));
    const QByteArray unchanged = m_cases.blob(field(u"DOC"_s));

    const DocumentEditWalk walk = EditEveryDocument(m_cases, field(u"DOC"_s), upperCaseX);
    // The filter shows records 1, 3 and 4. Of these, 1 and 4 hold an x, so three cases are walked
    // and two are edited.
    EXPECT_EQ(walk.edited, 2);
    EXPECT_EQ(walk.walk.done, 3);
    EXPECT_EQ(walk.unreadable, 0);
    EXPECT_TRUE(walk.failures.isEmpty());
    EXPECT_EQ(m_cases.recordNumber(), 3);
    EXPECT_TRUE(m_cases.isFiltered());
    EXPECT_EQ(documentText(1), u"ONE X"_s);
    EXPECT_EQ(documentText(2), u"two x"_s);   // the filter hides it
    ASSERT_TRUE(m_cases.gotoRecord(3));
    EXPECT_EQ(m_cases.blob(field(u"DOC"_s)), unchanged);   // not changed, not written
    EXPECT_EQ(documentText(4), u"FOUR X"_s);

    // A memo variable is read and written as plain text.
    const DocumentEditWalk memo = EditEveryDocument(m_cases, field(u"NOTE"_s), upperCaseX);
    // Records 1, 3 and 4 are shown again. Now 1 and 3 hold an x, and the empty note of record 4
    // counts as unchanged.
    EXPECT_EQ(memo.edited, 2);
    ASSERT_TRUE(m_cases.gotoRecord(1));
    EXPECT_EQ(m_cases.asString(field(u"NOTE"_s)), u"NOTE X"_s);
    ASSERT_TRUE(m_cases.gotoRecord(3));
    EXPECT_EQ(m_cases.asString(field(u"NOTE"_s)), u"NOTE X"_s);
}

TEST_F(DocumentWalkTest, AnUnreadableDocumentIsCountedAndNeverWrittenOver)
{
    addCase(1, u"one x"_s);
    QByteArray broken = rtfOf(u"two x"_s);
    broken.chop(3);   // the closing braces are missing
    ASSERT_TRUE(m_cases.edit());
    ASSERT_TRUE(m_cases.setBlob(field(u"DOC"_s), broken));
    ASSERT_TRUE(m_cases.post());

    // Saving a partly loaded document would lose what did not load, so the case is only counted
    // and its bytes must stay equal to the broken ones.
    const DocumentEditWalk walk = EditEveryDocument(m_cases, field(u"DOC"_s), upperCaseX);
    EXPECT_EQ(walk.edited, 0);
    EXPECT_EQ(walk.unreadable, 1);
    ASSERT_TRUE(m_cases.gotoRecord(1));
    EXPECT_EQ(m_cases.blob(field(u"DOC"_s)), broken);
}

TEST_F(DocumentWalkTest, AStoppedWalkKeepsWhatItEditedAndSaysHowFarItCame)
{
    for (int i = 0; i < 4; ++i)
        addCase(1, u"case x"_s);
    // The callback gets the number done and the total, and false stops the walk. It answers false
    // at done = 2, when records 1 and 2 are already written and 3 and 4 are untouched.
    const DocumentEditWalk walk = EditEveryDocument(m_cases, field(u"DOC"_s), upperCaseX,
                                                    [](int done, int) { return done < 2; });
    EXPECT_TRUE(walk.walk.stopped);
    EXPECT_EQ(walk.walk.done, 2);
    EXPECT_EQ(walk.walk.total, 4);
    EXPECT_EQ(walk.edited, 2);
    EXPECT_EQ(documentText(2), u"CASE X"_s);
    EXPECT_EQ(documentText(3), u"case x"_s);
}

TEST_F(DocumentWalkTest, DocumentsThatCannotBeWrittenAreReportedAndTheWalkGoesOn)
{
    addCase(1, u"one x"_s);
    addCase(1, u"two x"_s);
    // The same file is opened again read-only, so the documents still load but no edit can be
    // stored.
    ASSERT_TRUE(m_cases.close());
    ASSERT_TRUE(m_cases.open(m_file, DbfTable::OpenMode::ReadOnly));
    const DocumentEditWalk walk = EditEveryDocument(m_cases, field(u"DOC"_s), upperCaseX);
    EXPECT_EQ(walk.walk.done, 2);
    EXPECT_EQ(walk.edited, 0);
    // Fatal on a wrong size, because constFirst() below needs a list that is not empty.
    ASSERT_EQ(walk.failures.size(), 2);
    EXPECT_FALSE(walk.failures.constFirst().isEmpty());
    // A failed write must not leave the table in the middle of an edit.
    EXPECT_EQ(m_cases.state(), DbfTable::State::Browse);
    EXPECT_EQ(documentText(1), u"one x"_s);
}

} // namespace
