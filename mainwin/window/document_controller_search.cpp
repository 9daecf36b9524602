// Find and Replace in the shown document and on through the same document variable of the
// following (or preceding) cases, with Replace All from the current case to the last.

#include "mainwin/window/document_controller.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/view_controller.h"

#include "mainwin/document_search.h"
#include "store/forms/find_replace_dialogs.h"
#include "mainwin/forms/layout_widgets.h"
#include "platform/richtext/editor/editor_text.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/text_finder.h"
#include "platform/table/dbf_table.h"
#include "store/forms/control_sizing.h"
#include "store/message_boxes.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

DbfTable *openCaseTable()
{
    return DM && DM->Table1.isOpen() && !DM->Table1.isEmpty() ? &DM->Table1 : nullptr;
}

// Ctrl+F in the codebook tree opens the tree's own find box, not the document's Find.
class CodeTreeFindKey : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_F && key->modifiers() == Qt::ControlModifier) {
                key->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace {

// The state a walk through the cases runs in, set up in order and undone in reverse order however the
// walk ends: the hourglass, the editor's updates suspended, the case views detached from the table,
// moving through the table showing nothing, and the editor's tool bar let go. The table goes back to
// the case it was on.
class CaseWalkState
{
public:
    explicit CaseWalkState(DocumentController &document)
        : m_document(document), m_record(DM->Table1.recordNumber()), m_suspended(!document.IsMemoDisabled()),
          m_fast(FastBrowsingMode)
    {
        if (m_suspended)
            m_document.DisableMemo();
        DM->Table1DisableControls();
        FastBrowsingMode = true;
        m_document.TheMemo()->DetachToolBar(true);
    }

    ~CaseWalkState()
    {
        m_document.TheMemo()->DetachToolBar(false);
        if (DM->Table1.isOpen() && DM->Table1.recordNumber() != m_record)
            (void)DM->Table1.gotoRecord(m_record);   // back to the case the user was on, when it is still there
        FastBrowsingMode = m_fast;
        DM->Table1EnableControls();
        if (m_suspended)
            m_document.EnableMemo();
    }

    CaseWalkState(const CaseWalkState &) = delete;
    CaseWalkState &operator=(const CaseWalkState &) = delete;

private:
    const WaitCursor m_busy;   // first made, last undone: the hourglass spans the whole walk
    DocumentController &m_document;
    int m_record;
    bool m_suspended;
    bool m_fast;
};

} // namespace

void DocumentController::createSearchCommands()
{
    AltKeyHeld = [] { return IsAltDown(); };
    m_window.Menu(TopMenu::Document)->addSeparator();
    Searchtext1 = m_window.addMenuAction(m_window.Menu(TopMenu::Document), u"Searchtext1"_s, tr("Find..."));
    Searchtext1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    Replacetext1 = m_window.addMenuAction(m_window.Menu(TopMenu::Document), u"Replacetext1"_s, tr("Replace..."));
    Replacetext1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_window.BindCommand(Searchtext1, [this] { Searchtext1Click(); });
    m_window.BindCommand(Replacetext1, [this] { Replacetext1Click(); });
    // Replace... offers itself in the menu only where the document may change; its key stays live (the
    // command checks again).
    connect(m_window.Menu(TopMenu::Document), &QMenu::aboutToShow, this, [this] { Replacetext1->setEnabled(DocumentEditable()); });
    connect(m_window.Menu(TopMenu::Document), &QMenu::aboutToHide, this, [this] { Replacetext1->setEnabled(true); });
    if (m_window.Codes().CodeTree())
        m_window.Codes().CodeTree()->installEventFilter(new CodeTreeFindKey(m_window.Codes().CodeTree()));
}

void DocumentController::showSearchDialog(QPointer<TFindReplaceDlg> &dialog, bool replace)
{
    if (!openCaseTable() || !m_memo || m_window.DocumentPanel()->isHidden())
        return;
    SearchAllDocuments = !(AltKeyHeld && AltKeyHeld());
    if (!dialog) {
        dialog = new TFindReplaceDlg(replace ? TFindReplaceDlg::Kind::Replace : TFindReplaceDlg::Kind::Find, &m_window);
        TFindReplaceDlg *shown = dialog;
        // Each button's work runs as the dialog's command: errors are reported, Save follows the project.
        QAction *command = replace ? Replacetext1 : Searchtext1;
        connect(shown, &TFindReplaceDlg::OnFind, this, [this, command, replace] {
            m_window.RunCommand(command, [this, replace] { replace ? dlgReplaceFind() : dlgFindFind(); });
        });
        if (replace) {
            connect(shown, &TFindReplaceDlg::OnReplace, this,
                    [this, command] { m_window.RunCommand(command, [this] { dlgReplaceReplace(); }); });
        } else {
            connect(shown, &TFindReplaceDlg::OnClose, this, &DocumentController::dlgFindClose);
        }
    }
    // A coded selection reads its marks as characters 2 and 3: the text to find leaves them out.
    const QString selected = FindTextOfSelection(DbEditorText(m_memo));
    if (!selected.isEmpty())
        dialog->SetFindText(selected);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void DocumentController::Searchtext1Click()
{
    showSearchDialog(dlgFind, false);
}

void DocumentController::Replacetext1Click()
{
    if (!DocumentEditable())
        return;
    ReplacementCount = 0;
    showSearchDialog(dlgReplace, true);
}

void DocumentController::dlgFindFind()
{
    FindInDocuments(dlgFind);
}

void DocumentController::dlgReplaceFind()
{
    FindInDocuments(dlgReplace);
}

void DocumentController::dlgFindClose()
{
    m_window.Coding().RefreshMarks(&m_window, false);
}

void DocumentController::CloseSearchDialogs()
{
    for (TFindReplaceDlg *dialog : {dlgFind.data(), dlgReplace.data()}) {
        if (dialog)
            dialog->close();
    }
}

bool DocumentController::CanEditDocument() const
{
    return openCaseTable() && DocumentEditable() && !m_documentDamaged && !m_memoReadOnly->isChecked();
}

void DocumentController::selectHit(const TextHit &hit)
{
    QTextCursor cursor = m_memo->textCursor();
    cursor.setPosition(hit.start);
    cursor.setPosition(hit.end, QTextCursor::KeepAnchor);
    m_memo->setTextCursor(cursor);
    m_memo->ensureCursorVisible();
}

void DocumentController::FindInDocuments(TFindReplaceDlg *dialog)
{
    if (!dialog || !m_memo)
        return;
    m_window.Coding().ClearHoverState();
    const TextFindOptions options{dialog->MatchCase(), dialog->WholeWord()};
    const bool down = dialog->Down();
    const QString what = ExpandSearchEscapes(dialog->FindText());
    if (what.isEmpty() || !openCaseTable())
        return;
    const auto notFound = [this] {
        ShowInfo(tr("Search string not found!"));
        QTextCursor cursor = m_memo->textCursor();
        cursor.clearSelection();
        m_memo->setTextCursor(cursor);
    };
    const QTextCursor cursor = m_memo->textCursor();
    const TextHit hit = down ? FindTextForward(m_memo->document(), what, cursor.selectionEnd(), options)
                             : FindTextBackward(m_memo->document(), what, cursor.selectionStart(), options);
    if (hit.isValid()) {
        selectHit(hit);
        return;
    }
    const int position = m_window.Cases().CasePosition(DM->Table1.recordNumber());
    const bool atEdge = position < 0 || (down ? position + 1 >= m_window.Cases().CaseListOrder().size() : position == 0);
    if (atEdge || !SearchAllDocuments) {
        notFound();
        return;
    }
    if (!FindInLaterDocuments(what, options, down))
        notFound();
}

namespace {

// The shown document variable as the walk reads it; field -1 when it holds pictures or nothing.
CaseDocumentWalk ShownDocumentWalk(const QString &variable, const QList<int> &records)
{
    CaseDocumentWalk walk;
    DbfTable *table = openCaseTable();
    const int field = table ? table->fieldIndex(variable) : -1;
    if (field < 0)
        return walk;
    const VarDataType type = VarDataTypeOf(table->field(field));
    if (type != VarDataType::Memo && (type != VarDataType::Blob || IsImageField(*table, variable)))
        return walk;
    walk.table = table;
    walk.field = field;
    walk.memo = type == VarDataType::Memo;
    walk.records = records;
    return walk;
}

// A document to read the cases' documents into, with the editor's settings, without undo.
std::unique_ptr<RichTextDocument> ScratchDocument(const TnrDBWPRichText *editor)
{
    auto document = std::make_unique<RichTextDocument>();
    document->setDefaultFont(editor->document()->defaultFont());
    document->setUndoRedoEnabled(false);
    return document;
}

} // namespace

bool DocumentController::FindInLaterDocuments(const QString &what, const TextFindOptions &options, bool down)
{
    CaseDocumentWalk walk = ShownDocumentWalk(m_currentDocVar, m_window.Cases().CaseListOrder());
    if (!walk.table)
        return false;
    const int position = m_window.Cases().CasePosition(walk.table->recordNumber());
    if (position < 0)
        return false;
    // The shown document's edits go into the case first; an edit that cannot be written is not left
    // behind by moving on.
    PostDocument();
    if (m_memo->document()->isModified()) {
        ShowError(tr("The document of this case could not be written:") + u"\r\n"_s + m_documentPostError);
        return true;
    }
    const int count = walk.table->recordCount();
    QElapsedTimer sinceReport;
    sinceReport.start();
    int lastReached = walk.table->recordNumber();
    walk.reached = [&](int record) {
        lastReached = record;
        if (sinceReport.elapsed() > 1000) {
            sinceReport.restart();
            m_window.StatusPanel(1)->setText(QString::number(record) + u" / "_s + QString::number(count));
            m_window.StatusPanel(1)->repaint();
        }
    };
    const int step = down ? 1 : -1;
    int found = -1;
    {
        const CaseWalkState state(*this);
        const std::unique_ptr<RichTextDocument> scratch = ScratchDocument(m_memo);
        found = FindInCaseDocuments(walk, position + step, step, what, options, scratch.get());
    }
    m_window.StatusPanel(1)->setText(QString::number(lastReached) + u" / "_s + QString::number(count));
    if (found < 0) {
        m_window.MoveToRecord(lastReached);
        m_window.Codes().SetRefreshBookmarks();
        return false;
    }
    m_window.MoveToRecord(walk.records.at(found));
    const TextHit hit = down ? FindTextForward(m_memo->document(), what, 0, options)
                             : FindTextBackward(m_memo->document(), what, m_memo->document()->characterCount(),
                                                options);
    if (hit.isValid())
        selectHit(hit);
    return true;
}

void DocumentController::dlgReplaceReplace()
{
    TFindReplaceDlg *dialog = dlgReplace;
    if (!dialog || !m_memo || !openCaseTable())
        return;
    const QString what = ExpandSearchEscapes(dialog->FindText());
    if (what.isEmpty())
        return;
    if (dialog->ReplaceAll()) {
        replaceAllInDocuments(dialog);
        return;
    }
    const TextFindOptions options{dialog->MatchCase(), dialog->WholeWord()};
    QTextCursor cursor = m_memo->textCursor();
    // Only a selection that is the find text is replaced; any other selection or none finds the next hit.
    const TextHit hit = cursor.hasSelection()
                            ? HitOfRange(m_memo->document(), what, cursor.selectionStart(), cursor.selectionEnd(), options)
                            : TextHit();
    if (hit.isValid() && CanEditDocument()) {
        const int end = ReplaceTextHit(m_memo->document(), hit, ExpandSearchEscapes(dialog->ReplaceText()));
        if (end >= 0) {
            ++ModificationCounter;
            ++ReplacementCount;
            cursor.setPosition(end);
            m_memo->setTextCursor(cursor);
            m_window.Codes().SetRefreshBookmarks();
            m_window.Coding().RefreshMarks(&m_window, true);
        }
    }
    FindInDocuments(dialog);
}

void DocumentController::replaceAllInDocuments(TFindReplaceDlg *dialog)
{
    const TextFindOptions options{dialog->MatchCase(), dialog->WholeWord()};
    const QString what = ExpandSearchEscapes(dialog->FindText());
    const QString replacement = ExpandSearchEscapes(dialog->ReplaceText());
    CaseDocumentWalk walk = ShownDocumentWalk(m_currentDocVar, m_window.Cases().CaseListOrder());
    if (!walk.table)
        return;
    const int record = walk.table->recordNumber();
    const int position = m_window.Cases().CasePosition(record);
    if (position < 0)
        return;
    // The shown document's edits go into the case first: the walk reads every document as stored.
    PostDocument();
    if (m_memo->document()->isModified()) {
        ShowError(tr("The document of this case could not be written:") + u"\r\n"_s + m_documentPostError);
        return;
    }
    dialog->close();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const int count = walk.table->recordCount();
    QElapsedTimer sinceReport;
    sinceReport.start();
    walk.reached = [&](int reached) {
        if (sinceReport.elapsed() > 1000) {
            sinceReport.restart();
            m_window.StatusPanel(1)->setText(QString::number(reached) + u" / "_s + QString::number(count));
            m_window.StatusPanel(1)->repaint();
        }
    };
    const bool editable = DocumentEditable();
    CaseReplaceOutcome outcome;
    {
        const CaseWalkState state(*this);
        const std::unique_ptr<RichTextDocument> scratch = ScratchDocument(m_memo);
        // A document that could not be read whole is never written back: it would lose what was not read.
        outcome = ReplaceInCaseDocuments(walk, position, what, replacement, options, scratch.get(),
                                         [editable](const RtfReadResult &read) { return editable && read.complete; });
    }
    ModificationCounter += outcome.replacements;
    ReplacementCount += outcome.replacements;
    // The walk went back to the remembered case; it is shown again with its document as stored now (a
    // move to the case it is on would not read it again).
    m_window.ReadRecord(false, 0, true);
    m_window.Codes().SetRefreshBookmarks();
    QString message = tr("%n replacements", nullptr, ReplacementCount);
    if (outcome.refusedCases > 0)
        message += u"\r\n"_s + tr("%n documents could not be changed.", nullptr, outcome.refusedCases);
    ShowInfo(message);
    if (!outcome.error.isEmpty())
        ShowError(tr("Replace All stopped: a document could not be written.") + u"\r\n"_s + outcome.error);
}
