// TMain: the document view: the document list and tabs, binding the editor to the chosen variable
// of the current case, and writing the editor's changes back into the case.

#include "mainwin/window/main_window.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"

#include "mainwin/forms/layout_widgets.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/message_boxes.h"
#include "store/program_state.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Binds one editor, TheMemo, to a document variable of the current case and carries its edits
// back. Choosing from the list or the tabs, refilling them, or showing the current document leads
// to LoadMemo, which posts the old text, sets up the panels for the variable's kind and calls
// LoadBoundDocument. That notes the field and row in m_documentField and m_documentRecord, and
// PostDocument writes only while the table still stands on that row. Posting must therefore come
// before the table moves or another document is loaded. A timer also posts when typing pauses.
DbfTable *openCaseTable()
{
    return DM && DM->Table1.isOpen() ? &DM->Table1 : nullptr;
}

// How long typing or coding must pause before the open document is posted to the working files.
constexpr int kIdlePostMilliseconds = 3000;

// None covers a closed table, an empty or unknown name, and a field that is neither blob nor memo.
enum class DocumentKind { None, Document, Image, Memo };

DocumentKind kindOf(const DbfTable *table, const QString &name)
{
    if (!table || name.isEmpty())
        return DocumentKind::None;
    const int field = table->fieldIndex(name);
    if (field < 0)
        return DocumentKind::None;
    switch (VarDataTypeOf(table->field(field))) {
    case VarDataType::Memo:
        return DocumentKind::Memo;
    case VarDataType::Blob:
        // Images and documents share the blob type, so the type alone cannot tell them apart.
        return IsImageField(*table, name) ? DocumentKind::Image : DocumentKind::Document;
    default:
        return DocumentKind::None;
    }
}

} // namespace

// Needs TheMemo to exist already, as its signal is connected here.
void TMain::createDocumentPosting()
{
    m_documentPostTimer = new QTimer(this);
    m_documentPostTimer->setObjectName(u"DocumentPostTimer"_s);
    m_documentPostTimer->setSingleShot(true);
    m_documentPostTimer->setInterval(kIdlePostMilliseconds);
    connect(m_documentPostTimer, &QTimer::timeout, this, [this] {
        postDocumentWhenIdle();
    });
    // Starting a running timer restarts it, so the interval counts from the last change: edits at
    // 0 and 2000 ms fire once, at 5000 ms. Loading a document may start it too, but the modified
    // flag is clear by then and the handler returns.
    connect(TheMemo, &QTextEdit::textChanged, m_documentPostTimer, qOverload<>(&QTimer::start));
}

void TMain::postDocumentWhenIdle()
{
    if (!TheMemo || !TheMemo->document()->isModified())
        return;
    // Never in the middle of other work: a command, a walk over the cases, a save or an open. The post
    // waits for the next pause.
    const DbfTable *table = openCaseTable();
    // A table outside Browse state has a record edit under way, which a post from here would cut
    // into.
    const bool busy = m_commandDepth > 0 || SaveInProgress || BulkScanActive || CaseListBuilding || ProjectOpening
                      || FastBrowsingMode || (table && table->state() != DbfTable::State::Browse);
    if (busy) {
        // Restarted by hand, because without further typing no textChanged would start it again.
        m_documentPostTimer->start();
        return;
    }
    SaveModifications();
}

void TMain::FillDocumentList(const QString &name)
{
    WireViews();
    // Both blockers last to the end of the method, so filling the lists and setting their indexes
    // triggers no loads; the single load is the direct call at the end.
    const QSignalBlocker blockList(TextList);
    const QSignalBlocker blockTabs(TextList3);
    TextList->clear();
    while (TextList3->count() > 0)
        TextList3->removeTab(0);
    if (const DbfTable *table = openCaseTable()) {
        for (int i = 0; i < table->fieldCount(); ++i) {
            const VarDataType type = VarDataTypeOf(table->field(i));
            if (type != VarDataType::Blob && type != VarDataType::Memo)
                continue;
            const QString fieldName = table->field(i).name;
            TextList->addItem(fieldName);
            // List and tabs are filled in the same pass, so one index means the same variable in
            // both. Other methods here copy the index across and rely on that.
            const int tab = TextList3->addTab(fieldName);
            TextList3->setTabToolTip(tab, VarShortDescription(fieldName));
        }
    }
    if (TextList->count() == 0) {
        CurrentDocVar.clear();
        // Field -1 makes PostDocument return at once, so the emptied editor cannot be written to a
        // case.
        m_documentField = -1;
        m_documentRecord = 0;
        if (TheMemo) {
            TheMemo->clear();
            TheMemo->document()->setModified(false);
        }
        return;
    }
    // MatchFixedString ignores case, so "notes" finds "NOTES". An empty or unknown name falls back
    // to the first variable.
    int index = name.isEmpty() ? 0 : TextList->findText(name, Qt::MatchFixedString);
    if (index < 0)
        index = 0;
    TextList->setCurrentIndex(index);
    TextList3->setCurrentIndex(index);
    LoadMemo();
}

// The sender only steers focus and is passed on to ResetView; without one, the focus stays where
// it is.
void TMain::LoadMemo(QObject *sender)
{
    PostDocument();
    // During a bulk scan the edits are still posted, but nothing is loaded.
    if (BulkScanActive)
        return;
    ++MemoLoadCount;
    CurrentDocVar = TextList->currentText();
    Coding().ClearMargin();
    Coding().ClearHoverState();

    DbfTable *table = openCaseTable();
    const DocumentKind kind = kindOf(table, CurrentDocVar);
    const VariableInfo *info = FindVarInfo(CurrentDocVar);
    const bool readOnly = !HasRight(RightModifyDocuments) || (info && info->ReadOnly);
    switch (kind) {
    case DocumentKind::Image:
        EditMenu->menuAction()->setVisible(false);
        ImageMenu->menuAction()->setVisible(true);
        DocPanel->hide();
        ImagePanel->show();
        break;
    case DocumentKind::Memo:
        EditMenu->menuAction()->setVisible(true);
        ImageMenu->menuAction()->setVisible(false);
        ImagePanel->hide();
        DocPanel->show();
        TheMemo->setReadFormat(DocumentFormat::Ansi);
        TheMemo->setSaveFormat(DocumentFormat::Ansi);
        MemoReadOnly->setChecked(readOnly);
        TheMemo->setReadOnly(readOnly);
        break;
    case DocumentKind::Document:
    case DocumentKind::None:
        EditMenu->menuAction()->setVisible(true);
        ImageMenu->menuAction()->setVisible(false);
        ImagePanel->hide();
        DocPanel->show();
        // Documents are read in whatever format is detected but saved as RTF, while memos above
        // use Ansi both ways.
        TheMemo->setReadFormat(DocumentFormat::Auto);
        TheMemo->setSaveFormat(DocumentFormat::Rtf);
        MemoReadOnly->setChecked(readOnly);
        TheMemo->setReadOnly(readOnly);
        break;
    }
    // Must follow the switch: it loads with the formats set there, and may overrule the read-only
    // state for a damaged document.
    LoadBoundDocument();
    ApplyToolBarVisibility();
    MemoTextLength = TheMemo->document()->characterCount();
    if (sender == TextList || (sender == TextList3 && DocPanel->isVisible()))
        TheMemo->setFocus();
    StatusPanel3->clear();
    if (!BulkScanActive) {
        ResetView(sender);
        MemoTextLength = TheMemo->document()->characterCount();
    }
}

void TMain::LoadBoundDocument()
{
    if (!TheMemo)
        return;
    DbfTable *table = openCaseTable();
    const DocumentKind kind = kindOf(table, CurrentDocVar);
    const bool hasCase = table && !table->isEmpty() && !table->eof();
    if (kind == DocumentKind::None || kind == DocumentKind::Image || !hasCase) {
        // Unbinds the editor before clearing it, so the empty text has no field to be posted to.
        m_documentField = -1;
        m_documentRecord = 0;
        TheMemo->clear();
        TheMemo->document()->setModified(false);
        if (kind == DocumentKind::Image)
            LoadImageDocument();
        return;
    }
    const int field = table->fieldIndex(CurrentDocVar);
    const int record = table->recordNumber();
    // The editor already holds this case's document, perhaps with edits not yet written: keep them.
    if (field == m_documentField && record == m_documentRecord && TheMemo->document()->isModified())
        return;
    m_documentField = field;
    m_documentRecord = record;
    // Kept for PostDocument, which must save in the form matching this load: plain text through
    // SaveText, or a blob through SaveData.
    m_documentIsMemo = kind == DocumentKind::Memo;
    const RtfReadResult read = m_documentIsMemo ? TheMemo->LoadText(table->value(field).toString())
                                                : TheMemo->LoadData(table->blob(field));
    // Loading is not an edit; with the flag left set, PostDocument would write the text straight
    // back.
    TheMemo->document()->setModified(false);
    Coding().MemoLoaded();
    // The old state matters when moving from a damaged document to a whole one: the new flag is
    // false, yet read-only must be decided again to lift the earlier lock.
    const bool wasDamaged = m_documentDamaged;
    m_documentDamaged = false;
    if (!read.complete) {
        // What was read is shown; the stored document is replaced only when the user chooses to edit it.
        m_documentDamaged = BulkScanActive
                            || !AskYesNo(tr("The document %1 of this case could not be read whole:").arg(CurrentDocVar)
                                         + u"\r\n"_s + read.message + u"\r\n\r\n"_s
                                         + tr("Edit it anyway? Saving will replace the stored document with "
                                              "what is shown. Choose No to keep it read-only."));
    }
    if (m_documentDamaged || wasDamaged) {
        const bool readOnly = DecideView(CurrentViewState()).readOnly;
        MemoReadOnly->setChecked(readOnly);
        TheMemo->setReadOnly(readOnly);
    }
    QTextCursor cursor = TheMemo->textCursor();
    cursor.setPosition(0);
    TheMemo->setTextCursor(cursor);
}

// Does nothing when the editor is unbound or unmodified, so callers may post freely, even twice in
// a row. Failures are left in DocumentPostError rather than shown.
void TMain::PostDocument()
{
    if (!TheMemo || m_documentField < 0 || !TheMemo->document()->isModified())
        return;
    DbfTable *table = openCaseTable();
    // The edit belongs to the case it was loaded for: it is never written into another one.
    if (!table || table->recordNumber() != m_documentRecord || m_documentField >= table->fieldCount())
        return;
    // When the table is already being edited, the text joins that edit instead of starting a new
    // one.
    if (table->state() == DbfTable::State::Browse && !table->edit()) {
        DocumentPostError = table->lastError();
        return;
    }
    const bool stored = m_documentIsMemo ? table->setValue(m_documentField, TheMemo->SaveText())
                                         : table->setBlob(m_documentField, TheMemo->SaveData());
    if (!stored || !table->post()) {
        // The edit stays in the editor, still marked modified, so that a later post can write it.
        DocumentPostError = table->lastError();
        return;
    }
    DocumentPostError.clear();
    TheMemo->document()->setModified(false);
}

void TMain::TextListChange(QObject *sender)
{
    PostDocument();
    // LoadMemo returns early during a bulk scan, so the flag is lowered for this load and restored
    // on leaving.
    const QScopedValueRollback<bool> bulk(BulkScanActive, false);
    LoadMemo(sender);
    // Keeps the matching tab change from signalling and starting a second load.
    const QSignalBlocker block(TextList3);
    if (TextList->currentIndex() >= 0 && TextList->currentIndex() < TextList3->count())
        TextList3->setCurrentIndex(TextList->currentIndex());
}

void TMain::TextList2Change(int index)
{
    // Posted before MoveToRecord, while the table is still on the row the text belongs to.
    PostDocument();
    {
        const QSignalBlocker block(TextList);
        TextList->setCurrentIndex(index);
    }
    {
        const QSignalBlocker block(TextList3);
        TextList3->setCurrentIndex(index);
    }
    if (const DbfTable *table = openCaseTable(); table && !table->isEmpty())
        MoveToRecord(table->recordNumber());
    EnableMemo();
    // Passing the tab bar as sender gives the editor focus only if the document panel is visible,
    // so not for an image.
    LoadMemo(TextList3);
}

// The flag makes this a switch, not a counter: after two calls, one EnableMemo resumes updates.
void TMain::DisableMemo()
{
    if (MemoDisabled)
        return;
    MemoDisabled = true;
    TheMemo->SuspendUpdates();
}

void TMain::EnableMemo()
{
    if (!MemoDisabled)
        return;
    MemoDisabled = false;
    TheMemo->ResumeUpdates();
}

void TMain::ShowCurrentDocument()
{
    if (const DbfTable *table = openCaseTable(); table && !table->isEmpty())
        MoveToRecord(table->recordNumber());
    EnableMemo();
    LoadMemo();
    // Pending events run before this returns, so their handlers may already have changed the
    // window's state when the caller continues.
    QCoreApplication::processEvents();
}

// Memos and images do not count. With no open table kindOf gives None for each name, so the answer
// is false.
bool TMain::HasTextDocuments() const
{
    const DbfTable *table = openCaseTable();
    for (int i = 0; i < TextList->count(); ++i) {
        if (kindOf(table, TextList->itemText(i)) == DocumentKind::Document)
            return true;
    }
    return false;
}
