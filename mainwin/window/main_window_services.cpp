// The main window's side of the services that the retrieval and exchange windows call.

#include "mainwin/window/main_window.h"

#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/table/dbf_table.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"

#include <QComboBox>
#include <QTextCursor>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

DbfTable *openCaseTable()
{
    return DM && DM->Table1.isOpen() ? &DM->Table1 : nullptr;
}

} // namespace

int TMain::CaseListCount() const
{
    return CaseShownCount;
}

int TMain::CurrentDocLength() const
{
    return MemoTextLength;
}

QString TMain::CurrentDocumentVariable() const
{
    return CurrentDocVar;
}

void TMain::SetBulkScanActive(bool active)
{
    BulkScanActive = active;
}

void TMain::SetCaseListBuilding(bool building)
{
    CaseListBuilding = building;
}

void TMain::ApplyCaseDescriptor(const QString &description, const QString &group, bool caseTree)
{
    CaseDescriptor descriptor;
    descriptor.Description = description;
    descriptor.Group = group;
    descriptor.CaseTree = caseTree;
    ApplyCaseDescriptor(descriptor);
}

bool TMain::ShowCaseDocument(int recordNumber, const QString &variable, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    DbfTable *table = openCaseTable();
    if (!table || table->isEmpty())
        return fail(tr("No project is open."));
    if (table->recordNumber() != recordNumber || table->eof()) {
        MoveToRecord(recordNumber);
        // Through the case list when it holds the case, else (filtered out of it) directly.
        if (table->recordNumber() != recordNumber && !table->gotoRecord(recordNumber))
            return fail(tr("Case %1 is no longer in the project.").arg(recordNumber));
    }
    if (!variable.isEmpty() && variable.compare(CurrentDocVar, Qt::CaseInsensitive) != 0) {
        const int index = TextList->findText(variable, Qt::MatchFixedString);
        if (index < 0)
            return fail(tr("The document variable %1 is no longer in the project.").arg(variable));
        TextList2Change(index);
    }
    // The move shows the case unless its display is held back; the hit needs its document now.
    if (m_documentRecord != recordNumber)
        ReadRecord(false, 0, true);
    return true;
}

const QTextDocument *TMain::ShownDocument() const
{
    const DbfTable *table = openCaseTable();
    if (!TheMemo || DocPanel->isHidden() || m_documentField < 0 || !table || m_documentRecord != table->recordNumber())
        return nullptr;
    return TheMemo->document();
}

void TMain::SelectDocumentSpan(int from, int to)
{
    const int last = std::max(0, TheMemo->document()->characterCount() - 1);
    QTextCursor cursor = TheMemo->textCursor();
    cursor.setPosition(std::clamp(from, 0, last));
    cursor.setPosition(std::clamp(to, 0, last), QTextCursor::KeepAnchor);
    TheMemo->setTextCursor(cursor);
    TheMemo->ensureCursorVisible();
    TheMemo->viewport()->update();
}

bool TMain::CodeDocumentSpans(const QList<MarkPlacement> &placements, QString *error)
{
    if (!ShownDocument() || !mayCodeDocument()) {
        if (error)
            *error = tr("The document shown cannot be coded.");
        return false;
    }
    if (placements.isEmpty())
        return true;
    QList<MarkPlacement> marks = placements;
    for (MarkPlacement &mark : marks)
        mark.name.replace(u'{', u' ');
    {
        // Codings go into a read-only document too; it is read-only again afterwards.
        const WritableScope writable(TheMemo);
        TheMemo->richDocument()->insertMarks(MarkKind::Bookmark, marks);
        TheMemo->document()->setModified(true);
    }
    ModificationCounter += int(marks.size());
    RefreshBookmarks = true;
    RefreshMarks(this, true);
    PostDocument();
    if (!DocumentPostError.isEmpty() && error)
        *error = DocumentPostError;
    return true;
}
