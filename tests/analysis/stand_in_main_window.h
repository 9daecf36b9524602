#pragma once

// A stand-in for the main window in the tests of the retrieval windows: it shows and codes the documents
// of a case table as the main window does, and records what it was asked.

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "store/coding/codebook_model.h"
#include "store/main_window_services.h"
#include "support/test_environment.h"
#include "store/project/rights.h"
#include "store/project/project_state.h"
#include "store/project/data_module.h"
#include "store/program_state.h"
#include "platform/table/table_files.h"

#include <QTemporaryDir>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// Shows and codes the documents of the case table as the main window does, and records what it was asked.
class StandInMainWindow : public MainWindowServices
{
public:
    explicit StandInMainWindow(DbfTable &table)
        : m_table(table)
    {
        SetMainWindowServices(this);
    }
    ~StandInMainWindow() override { SetMainWindowServices(nullptr); }

    void MoveToRecord(int recordNumber) override { (void)m_table.gotoRecord(recordNumber); }
    void ReadRecord(bool, int, bool) override {}
    QString GetDesc() const override
    {
        if (onDescription)
            onDescription();
        return m_table.asString(u"NAME"_s).trimmed();
    }
    void LoadRecordList(int) override {}
    void ReopenDataFile() override {}
    int CaseListCount() const override { return m_table.recordCount(); }
    void ApplyCaseDescriptor(const QString &, const QString &, bool) override {}
    void ShowCurrentDocument() override {}
    QString CurrentDocumentVariable() const override { return m_variable; }
    void SetBulkScanActive(bool active) override { bulkScans += active ? 1 : 0; }
    void SetCaseListBuilding(bool) override {}
    bool OpenTheFile(const QString &) override { return false; }
    void OpenDemonstrationPage() override {}

    bool ShowCaseDocument(int recordNumber, const QString &variable, QString *error) override
    {
        if (!m_table.gotoRecord(recordNumber)) {
            *error = u"Case %1 is no longer in the project."_s.arg(recordNumber);
            return false;
        }
        if (!variable.isEmpty())
            m_variable = variable;
        (void)LoadDocument(&m_document, m_table.blob(m_table.fieldIndex(m_variable)), DocumentFormat::Auto);
        ++documentsShown;
        return true;
    }
    const QTextDocument *ShownDocument() const override { return &m_document; }
    void SelectDocumentSpan(int from, int to) override
    {
        QTextCursor cursor(&m_document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        selection = cursor.selectedText();
    }
    bool CodeDocumentSpans(const QList<MarkPlacement> &placements, QString *) override
    {
        m_document.insertMarks(MarkKind::Bookmark, placements);
        writeDocument();
        ++codingCalls;
        if (onCoded)
            onCoded();
        return true;
    }
    const CodebookModel *ProjectCodebook() const override { return &codebook; }
    QString DefineNewCode() override { return defineCode ? defineCode() : QString(); }
    bool SelectCodesInTree(QStringList &checked) override
    {
        codesOffered = checked;
        if (!codesChosen)
            return false;
        checked = *codesChosen;
        return true;
    }
    bool RemoveShownCoding(const QString &markName, QString *error) override
    {
        if (m_document.removeMarks(MarkKind::Bookmark, markName) == 0) {
            *error = u"The coding is no longer in the document."_s;
            return false;
        }
        writeDocument();
        return true;
    }

    // The codings of a case's document, as stored: (mark text, name).
    QList<std::pair<QString, QString>> codings(int record)
    {
        EXPECT_TRUE(m_table.gotoRecord(record));
        RichTextDocument document;
        (void)LoadDocument(&document, m_table.blob(m_table.fieldIndex(m_variable)), DocumentFormat::Auto);
        QList<std::pair<QString, QString>> found;
        for (const TextMark &mark : ListMarks(&document, MarkKind::Bookmark))
            found.append({PlainTextOfRange(&document, mark.textStart(), mark.endPos), mark.name});
        return found;
    }

    CodebookModel codebook;
    QString selection;
    int documentsShown = 0;
    int codingCalls = 0;
    int bulkScans = 0;
    std::function<void()> onDescription;
    std::function<void()> onCoded;
    // What "Code selection" answers: the codes checked there on OK, nothing when cancelled.
    std::optional<QStringList> codesChosen;
    // What "Code definition" does: the new code's name, empty when cancelled.
    std::function<QString()> defineCode;
    QStringList codesOffered;

private:
    void writeDocument()
    {
        EXPECT_TRUE(m_table.edit());
        EXPECT_TRUE(m_table.setBlob(m_table.fieldIndex(m_variable), WriteRtf(&m_document)));
        EXPECT_TRUE(m_table.post());
    }

    DbfTable &m_table;
    RichTextDocument m_document;
    QString m_variable = u"DOC"_s;
};

// The set-up of the retrieval windows' tests: a test home, every right, the coder anna, an empty case
// table (R3C_N0, NAME, DOC) opened by a data module, and the stand-in main window over it. A subclass
// drops its own windows before calling TearDown.
class StandInWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        RightsString = QString(kRightsLength, u'1');
        CoderName = QStringLiteral("anna");
        DataFile = m_dir.filePath(QStringLiteral("TesseraProj.DBF"));
        QString error;
        ASSERT_TRUE(CreateTable(DataFile, QStringLiteral("R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;DOC,BINARY,10,0;"), &error));
        m_dm = std::make_unique<TDM>();
        ASSERT_TRUE(m_dm->Table1.open(DataFile));
        m_window = std::make_unique<StandInMainWindow>(m_dm->Table1);
    }
    void TearDown() override
    {
        m_window.reset();
        m_dm.reset();
    }

    // A category of the stand-in's codebook, and codes under it.
    int addCategory(const QString &name) { return m_window->codebook.addItem(-1, codebookItem(name, 0)); }
    void addCodes(int category, const QStringList &codes)
    {
        for (const QString &code : codes)
            m_window->codebook.addItem(category, codebookItem(code, 2));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<StandInMainWindow> m_window;

private:
    static CodebookItem codebookItem(const QString &text, int state)
    {
        CodebookItem made;
        made.text = text;
        made.state = state;
        return made;
    }
};
