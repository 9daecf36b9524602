#pragma once

// A stand-in for the main window in the tests of the retrieval windows: it shows and codes the documents
// of a case table as the main window does, and records what it was asked.

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "store/coding/codebook_model.h"
#include "store/main_window_services.h"

#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>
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

