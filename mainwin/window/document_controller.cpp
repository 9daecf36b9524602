// The document view: the document list and tabs, binding the editor to the chosen variable of the
// current case, and writing the editor's changes back into the case.

#include "mainwin/window/document_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/view_controller.h"
#include "mainwin/window/project_controller.h"
#include "mainwin/window/coding_controller.h"
#include "mainwin/window/pictures_controller.h"

#include "mainwin/forms/layout_widgets.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/message_boxes.h"
#include "store/program_state.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabBar>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Null both before the data module exists and while its case table is closed, so callers need to
// test just one pointer.
DbfTable *openCaseTable()
{
    return DM && DM->Table1.isOpen() ? &DM->Table1 : nullptr;
}

// How long typing or coding must pause before the open document is posted to the working files.
constexpr int kIdlePostMilliseconds = 3000;

// None stands for no open table, an empty or unknown name, and a field of some other type alike;
// callers treat them the same.
enum class DocumentKind { None, Document, Image, Memo };

// The field type cannot tell a picture from a document, since both are Blob fields, so
// IsImageField settles that by name. Memo fields are recognised by type.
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
        return IsImageField(*table, name) ? DocumentKind::Image : DocumentKind::Document;
    default:
        return DocumentKind::None;
    }
}

// The editor is read-only as the view decides (rights, the variable's mark, no document to edit).
void applyEditorReadOnly(const TMain &window, QAction *readOnlyItem, TnrDBWPRichText *editor)
{
    // The answer comes from the window's state at this moment, so callers update the binding
    // fields and the damaged mark before they call.
    const bool readOnly = DecideView(window.CurrentViewState()).readOnly;
    readOnlyItem->setChecked(readOnly);
    editor->setReadOnly(readOnly);
}

} // namespace

// The idle timer is not made here: m_documentPostTimer stays null until createDocumentPosting
// runs, which is why PostPendingDocument tests it first.
DocumentController::DocumentController(TMain &window)
    : QObject(&window), m_window(window)
{
    setObjectName(u"DocumentController"_s);
    // Made without a parent: the window's layout code places them where they belong in its focus order.
    m_textList = new QComboBox;
    m_textList->setObjectName(u"TextList"_s);
    m_textList->hide();
    m_textList3 = new QTabBar;
    m_textList3->setObjectName(u"TextList3"_s);
    m_textList3->setFixedHeight(27);
    m_textList3->setDrawBase(true);
    m_textList3->setExpanding(false);
    m_memo = new TnrDBWPRichText;
    m_memo->SetSpellingMarks(true);
    m_memo->setObjectName(u"TheMemo"_s);
    m_memo->setFrameShape(QFrame::NoFrame);
    TempMemox = new TnrDBWPRichText;
    TempMemox->setObjectName(u"TempMemox"_s);
    TempMemox->hide();
    m_memoReadOnly = new QAction(tr("Read Only"), this);
    m_memoReadOnly->setObjectName(u"MemoReadOnly"_s);
    m_memoReadOnly->setCheckable(true);
}

DocumentController::~DocumentController()
{
    // Widgets the window never placed are still ours.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_textList, m_textList3, m_memo, TempMemox}) {
        if (!widget->parent())
            delete widget;
    }
}

void DocumentController::createDocumentPosting()
{
    m_documentPostTimer = new QTimer(this);
    m_documentPostTimer->setObjectName(u"DocumentPostTimer"_s);
    m_documentPostTimer->setSingleShot(true);
    m_documentPostTimer->setInterval(kIdlePostMilliseconds);
    connect(m_documentPostTimer, &QTimer::timeout, this, [this] {
        postDocumentWhenIdle();
    });
    // Starting a running timer restarts its interval, so the post waits for a real pause: changes
    // at 0 s and 2 s bring one timeout at 5 s, not one at 3 s.
    connect(m_memo, &QTextEdit::textChanged, m_documentPostTimer, qOverload<>(&QTimer::start));
}

void DocumentController::postDocumentWhenIdle()
{
    // Clearing or loading the editor can start the timer too. Those paths take the modified mark
    // off, so the timeout ends here without a post.
    if (!m_memo || !m_memo->document()->isModified())
        return;
    // Never in the middle of other work: a command, a walk over the cases, a save or an open. The post
    // waits for the next pause.
    const DbfTable *table = openCaseTable();
    // A table outside Browse already has someone else's edit open. PostDocument would join that
    // edit and post it early, so this counts as busy as well.
    const bool busy = m_window.CommandRunning() || SaveInProgress || m_window.IsBulkScanActive() || m_window.IsCaseListBuilding() || ProjectOpening
                      || FastBrowsingMode || (table && table->state() != DbfTable::State::Browse);
    if (busy) {
        // The timer is single-shot, so without this restart the edit would wait until the next
        // change in the text.
        m_documentPostTimer->start();
        return;
    }
    m_window.Project().SaveModifications();
}

// Rebuilds the box and the tabs in one pass over the fields, so that one index means the same
// document in both; TextListChange and TextList2Change rely on this. The named variable is then
// selected and loaded once through LoadMemo.
void DocumentController::FillDocumentList(const QString &name)
{
    m_window.WireViews();
    // Clearing and filling would signal selection changes for half-built lists. The blocks last
    // until the method returns, so the final selection does not signal either and the explicit
    // LoadMemo does the loading.
    const QSignalBlocker blockList(m_textList);
    const QSignalBlocker blockTabs(m_textList3);
    m_textList->clear();
    while (m_textList3->count() > 0)
        m_textList3->removeTab(0);
    if (const DbfTable *table = openCaseTable()) {
        for (int i = 0; i < table->fieldCount(); ++i) {
            const VarDataType type = VarDataTypeOf(table->field(i));
            if (type != VarDataType::Blob && type != VarDataType::Memo)
                continue;
            const QString fieldName = table->field(i).name;
            m_textList->addItem(fieldName);
            const int tab = m_textList3->addTab(fieldName);
            m_textList3->setTabToolTip(tab, VarShortDescription(fieldName));
        }
    }
    // With no document variable the binding goes back to field -1 and record 0, which makes any
    // later PostDocument return before it writes the emptied editor anywhere.
    if (m_textList->count() == 0) {
        m_currentDocVar.clear();
        m_documentField = -1;
        m_documentRecord = 0;
        if (m_memo) {
            m_memo->clear();
            m_memo->document()->setModified(false);
            applyEditorReadOnly(m_window, m_memoReadOnly, m_memo);
        }
        return;
    }
    // MatchFixedString ignores case here. An empty name takes the first entry, and so does a name
    // no longer in the list, where findText gives -1.
    int index = name.isEmpty() ? 0 : m_textList->findText(name, Qt::MatchFixedString);
    if (index < 0)
        index = 0;
    m_textList->setCurrentIndex(index);
    m_textList3->setCurrentIndex(index);
    LoadMemo();
}

// Switches the view to the variable selected in the box: posts the old document, swaps menus and
// panels for the new kind, sets the editor's formats, then lets LoadBoundDocument read the field.
// The sender serves to decide the focus and is passed on to ResetView.
void DocumentController::LoadMemo(QObject *sender)
{
    // Must come before the formats and m_currentDocVar change. The box may already show the new
    // variable, but PostDocument writes by m_documentField, which still names the old one.
    PostDocument();
    // During a bulk scan the pending edit is posted and the view is left as it is. TextListChange
    // lowers the flag to get past this point.
    if (m_window.IsBulkScanActive())
        return;
    ++MemoLoadCount;
    m_currentDocVar = m_textList->currentText();
    m_window.Coding().ClearMargin();
    m_window.Coding().ClearHoverState();

    DbfTable *table = openCaseTable();
    const DocumentKind kind = kindOf(table, m_currentDocVar);
    const VariableInfo *info = FindVarInfo(m_currentDocVar);
    // Covers the coder's right and the variable's mark. A missing case or a damaged document is
    // dealt with later, in LoadBoundDocument.
    const bool readOnly = !HasRight(RightModifyDocuments) || (info && info->ReadOnly);
    // The formats are set here because LoadBoundDocument reads the field right after the switch.
    // None shares the Document branch, so a project without a usable variable shows the ordinary
    // document panel, which is then emptied.
    switch (kind) {
    case DocumentKind::Image:
        m_window.Menu(TopMenu::Document)->menuAction()->setVisible(false);
        m_window.Menu(TopMenu::Image)->menuAction()->setVisible(true);
        m_window.DocumentPanel()->hide();
        m_window.Pictures().ImagePanel()->show();
        break;
    case DocumentKind::Memo:
        m_window.Menu(TopMenu::Document)->menuAction()->setVisible(true);
        m_window.Menu(TopMenu::Image)->menuAction()->setVisible(false);
        m_window.Pictures().ImagePanel()->hide();
        m_window.DocumentPanel()->show();
        m_memo->setReadFormat(DocumentFormat::Ansi);
        m_memo->setSaveFormat(DocumentFormat::Ansi);
        m_memoReadOnly->setChecked(readOnly);
        m_memo->setReadOnly(readOnly);
        break;
    case DocumentKind::Document:
    case DocumentKind::None:
        m_window.Menu(TopMenu::Document)->menuAction()->setVisible(true);
        m_window.Menu(TopMenu::Image)->menuAction()->setVisible(false);
        m_window.Pictures().ImagePanel()->hide();
        m_window.DocumentPanel()->show();
        // Reading detects the format while saving uses RTF, unlike a memo, which is ANSI both
        // ways.
        m_memo->setReadFormat(DocumentFormat::Auto);
        m_memo->setSaveFormat(DocumentFormat::Rtf);
        m_memoReadOnly->setChecked(readOnly);
        m_memo->setReadOnly(readOnly);
        break;
    }
    LoadBoundDocument();
    m_window.View().ApplyToolBarVisibility();
    // characterCount includes the closing paragraph separator, so an empty document gives 1, not
    // 0.
    MemoTextLength = m_memo->document()->characterCount();
    // The focus moves to the editor when the user picked a document from the box or the tabs. For
    // the tabs the panel must also be visible, which it is not for an image.
    if (sender == m_textList || (sender == m_textList3 && m_window.DocumentPanel()->isVisible()))
        m_memo->setFocus();
    m_window.StatusPanel(3)->clear();
    // The length is taken again after ResetView, since that call may change what the document
    // holds.
    if (!m_window.IsBulkScanActive()) {
        m_window.ResetView(sender);
        MemoTextLength = m_memo->document()->characterCount();
    }
    UpdateToolButtons();
}

// Binds the editor to one field of one record and reads it. m_documentField and m_documentRecord
// remember that pair, and PostDocument later writes back by them, so they must change together
// with the editor's content.
void DocumentController::LoadBoundDocument()
{
    if (!m_memo)
        return;
    DbfTable *table = openCaseTable();
    const DocumentKind kind = kindOf(table, m_currentDocVar);
    const bool hasCase = table && !table->isEmpty() && !table->eof();
    if (kind == DocumentKind::None || kind == DocumentKind::Image || !hasCase) {
        // Unbound before the editor is cleared, so that the empty text cannot be posted over a
        // stored document.
        m_documentField = -1;
        m_documentRecord = 0;
        m_memo->clear();
        m_memo->document()->setModified(false);
        // Nothing would store what is typed here.
        applyEditorReadOnly(m_window, m_memoReadOnly, m_memo);
        if (kind == DocumentKind::Image)
            m_window.Pictures().LoadImageDocument();
        return;
    }
    const int field = table->fieldIndex(m_currentDocVar);
    // The same field and record with unsaved edits keep the editor as it is; the same pair without
    // edits is read again from the table.
    const int record = table->recordNumber();
    // The editor already holds this case's document, perhaps with edits not yet written: keep them.
    if (field == m_documentField && record == m_documentRecord && m_memo->document()->isModified())
        return;
    // Taken before the field is overwritten. An editor that held no document was made read-only,
    // and that has to be decided afresh now that there is one.
    const bool hadNoDocument = m_documentField < 0;
    m_documentField = field;
    m_documentRecord = record;
    m_documentIsMemo = kind == DocumentKind::Memo;
    const RtfReadResult read = m_documentIsMemo ? m_memo->LoadText(table->value(field).toString())
                                                : m_memo->LoadData(table->blob(field));
    // Loading is not an edit: with the mark left on, the idle post would write the document
    // straight back.
    m_memo->document()->setModified(false);
    m_window.Coding().MemoLoaded();
    // Remembered so that moving from a damaged document to a sound one lifts the read-only state
    // the first had caused.
    const bool wasDamaged = m_documentDamaged;
    m_documentDamaged = false;
    // A bulk scan must not stop for a question, so the document then counts as damaged without
    // asking. Otherwise Yes leaves it editable and No marks it damaged.
    if (!read.complete) {
        // What was read is shown; the stored document is replaced only when the user chooses to edit it.
        m_documentDamaged = m_window.IsBulkScanActive()
                            || !AskYesNo(tr("The document %1 of this case could not be read whole:").arg(m_currentDocVar)
                                         + u"\r\n"_s + read.message + u"\r\n\r\n"_s
                                         + tr("Edit it anyway? Saving will replace the stored document with "
                                              "what is shown. Choose No to keep it read-only."));
    }
    // In these three cases the read-only state may differ from what is set now; otherwise it
    // stands as it was.
    if (m_documentDamaged || wasDamaged || hadNoDocument)
        applyEditorReadOnly(m_window, m_memoReadOnly, m_memo);
    QTextCursor cursor = m_memo->textCursor();
    cursor.setPosition(0);
    m_memo->setTextCursor(cursor);
}

// Writes the editor into the bound field if it is modified, so repeated calls cost nothing once a
// post has succeeded. There is no return value: a failed write shows in m_documentPostError and in
// the modified mark that stays on.
void DocumentController::PostDocument()
{
    if (!m_memo || m_documentField < 0 || !m_memo->document()->isModified())
        return;
    // If the document came from record 12 and the table now stands on 13, the method returns with
    // the edit still marked modified and the error text unchanged. Callers that move the table
    // therefore post first.
    DbfTable *table = openCaseTable();
    // The edit belongs to the case it was loaded for: it is never written into another one.
    if (!table || table->recordNumber() != m_documentRecord || m_documentField >= table->fieldCount())
        return;
    // An edit is opened just from Browse. A table already in an edit takes the document into it,
    // and the post below completes both.
    if (table->state() == DbfTable::State::Browse && !table->edit()) {
        m_documentPostError = table->lastError();
        return;
    }
    const bool stored = m_documentIsMemo ? table->setValue(m_documentField, m_memo->SaveText())
                                         : table->setBlob(m_documentField, m_memo->SaveData());
    // The post is tried only if the table took the value.
    if (!stored || !table->post()) {
        // The edit stays in the editor, still marked modified, so that a later post can write it.
        m_documentPostError = table->lastError();
        return;
    }
    m_documentPostError.clear();
    m_memo->document()->setModified(false);
}

// Follows a choice in the box: the box leads and the tabs are brought into line afterwards.
void DocumentController::TextListChange(QObject *sender)
{
    PostDocument();
    // The document is loaded whatever walk runs; the walk's state comes back afterwards.
    const bool bulk = m_window.IsBulkScanActive();
    m_window.SetBulkScanActive(false);
    // The guard restores the flag on every way out of the method, after LoadMemo has run with it
    // lowered.
    const auto restoreBulk = qScopeGuard([this, bulk] { m_window.SetBulkScanActive(bulk); });
    LoadMemo(sender);
    // Without the block, setting the tab would signal a second selection change for a document
    // that is already loaded.
    const QSignalBlocker block(m_textList3);
    if (m_textList->currentIndex() >= 0 && m_textList->currentIndex() < m_textList3->count())
        m_textList3->setCurrentIndex(m_textList->currentIndex());
}

// Follows a choice in the tabs. Both lists are set with signals blocked, so the load at the end is
// the one that counts; the box must be set before it, because LoadMemo takes the variable's name
// from there.
void DocumentController::TextList2Change(int index)
{
    // Posted while the table still stands on the record the edit belongs to, before MoveToRecord
    // below.
    PostDocument();
    {
        const QSignalBlocker block(m_textList);
        m_textList->setCurrentIndex(index);
    }
    {
        const QSignalBlocker block(m_textList3);
        m_textList3->setCurrentIndex(index);
    }
    if (const DbfTable *table = openCaseTable(); table && !table->isEmpty())
        m_window.MoveToRecord(table->recordNumber());
    EnableMemo();
    LoadMemo(m_textList3);
}

// A flag, not a counter: after two calls of DisableMemo a single EnableMemo resumes the editor's
// updates.
void DocumentController::DisableMemo()
{
    if (MemoDisabled)
        return;
    MemoDisabled = true;
    m_memo->SuspendUpdates();
}

void DocumentController::EnableMemo()
{
    if (!MemoDisabled)
        return;
    MemoDisabled = false;
    m_memo->ResumeUpdates();
}

void DocumentController::ShowCurrentDocument()
{
    if (const DbfTable *table = openCaseTable(); table && !table->isEmpty())
        m_window.MoveToRecord(table->recordNumber());
    EnableMemo();
    LoadMemo();
    // Waiting events, repaints among them, are handled before the return, so other handlers may
    // run inside this call.
    QCoreApplication::processEvents();
}

// Looks for rich-text documents; memos and images in the list do not count. With no table open
// kindOf gives None for each name, and the answer is false.
bool DocumentController::HasTextDocuments() const
{
    const DbfTable *table = openCaseTable();
    for (int i = 0; i < m_textList->count(); ++i) {
        if (kindOf(table, m_textList->itemText(i)) == DocumentKind::Document)
            return true;
    }
    return false;
}

void DocumentController::ShowCaretPosition()
{
    QLabel *panel = m_window.StatusPanel(3);
    if (!m_memo || !panel || ProjectLoading || DataFile.isEmpty())
        return;
    const QTextCursor cursor = m_memo->textCursor();
    // Qt counts blocks and positions from 0, so a caret at the very start shows as Par 1, Col 1.
    panel->setText(tr(" Par %1, Col %2  ").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}

bool DocumentController::DocumentEditable() const
{
    // A negative field also covers images and an empty table, since LoadBoundDocument leaves the
    // editor unbound for them. m_documentDamaged is not part of this answer.
    if (DataFile.isEmpty() || m_currentDocVar.isEmpty() || m_documentField < 0 || !HasRight(RightModifyDocuments))
        return false;
    const VariableInfo *info = FindVarInfo(m_currentDocVar);
    return !(info && info->ReadOnly);
}

void DocumentController::PostPendingDocument()
{
    // An active timer means that a change is waiting. If the program is busy, postDocumentWhenIdle
    // starts the timer again, so this has to be called before the command counts as running.
    if (m_documentPostTimer && m_documentPostTimer->isActive()) {
        m_documentPostTimer->stop();
        postDocumentWhenIdle();
    }
}

// The edits are posted while the binding still stands, then the binding is dropped.
// m_currentDocVar stays, so the next LoadBoundDocument finds the same variable, sees a different
// binding and reads the field anew.
void DocumentController::DetachDocumentEditor()
{
    PostDocument();
    m_documentField = -1;
    m_documentRecord = 0;
    if (m_memo) {
        m_memo->clear();
        m_memo->document()->setModified(false);
    }
}

// Goes to the case first, then to the variable, and last makes sure the document is loaded. False
// comes with a message if error is not null; an empty variable keeps the one shown.
bool DocumentController::ShowCaseDocument(int recordNumber, const QString &variable, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    DbfTable *table = openCaseTable();
    if (!table || table->isEmpty())
        return fail(tr("No project is open."));
    // The record number may match while the table is at its end, so eof forces the move too.
    if (table->recordNumber() != recordNumber || table->eof()) {
        m_window.MoveToRecord(recordNumber);
        // Through the case list when it holds the case, else (filtered out of it) directly.
        if (table->recordNumber() != recordNumber && !table->gotoRecord(recordNumber))
            return fail(tr("Case %1 is no longer in the project.").arg(recordNumber));
    }
    // Case is ignored here as in findText below, so a name differing just in case does not reload
    // the document.
    if (!variable.isEmpty() && variable.compare(m_currentDocVar, Qt::CaseInsensitive) != 0) {
        const int index = m_textList->findText(variable, Qt::MatchFixedString);
        if (index < 0)
            return fail(tr("The document variable %1 is no longer in the project.").arg(variable));
        TextList2Change(index);
    }
    // The move shows the case unless its display is held back; the hit needs its document now.
    if (m_documentRecord != recordNumber)
        m_window.ReadRecord(false, 0, true);
    return true;
}

// Gives the document only if it belongs to the current case: with the editor loaded from record 12
// and the table on 13 the result is null. It is null for an image too, whose panel replaces this
// one.
const QTextDocument *DocumentController::ShownDocument() const
{
    const DbfTable *table = openCaseTable();
    if (!m_memo || m_window.DocumentPanel()->isHidden() || m_documentField < 0 || !table
        || m_documentRecord != table->recordNumber())
        return nullptr;
    return m_memo->document();
}

void DocumentController::SelectDocumentSpan(int from, int to)
{
    // The last caret position is one less than characterCount. For "abc" the count is 4 and last
    // is 3, so a span from 2 to 9 selects from 2 to 3.
    const int last = std::max(0, m_memo->document()->characterCount() - 1);
    QTextCursor cursor = m_memo->textCursor();
    cursor.setPosition(std::clamp(from, 0, last));
    cursor.setPosition(std::clamp(to, 0, last), QTextCursor::KeepAnchor);
    m_memo->setTextCursor(cursor);
    m_memo->ensureCursorVisible();
    m_memo->viewport()->update();
}
