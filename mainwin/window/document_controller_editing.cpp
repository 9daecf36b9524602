// The commands that act on the document editor's text: the Document menu's clipboard items and the
// editor's pop-up menu, the editor's own keys (cut, paste, Backspace and Delete, typing over a selection,
// input methods, moving dragged text), "Fix Paragraph" and the removal of every picture. Text leaves a coded
// document only through DeleteSelectionWithMarks, so that no coding is ever left half.

#include "mainwin/window/document_controller.h"
#include "mainwin/window/project_controller.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/view_controller.h"
#include "mainwin/window/document_files_controller.h"

#include "analysis/case_walk.h"
#include "mainwin/document_edits.h"
#include "mainwin/edit_menu_rules.h"
#include "mainwin/forms/layout_widgets.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "platform/widgets/tree_combo.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/document_walk.h"
#include "store/project/project_state.h"
#include "store/project/hyperlink_store.h"
#include "store/project/rights.h"
#include "store/random_id.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

// The editor's keys, key releases, input-method text and drops, handed to the controller's handlers. A
// handler's error leaves the key its standard effect.
class DocumentController::EditingEvents : public QObject
{
public:
    // The controller is also the QObject parent and deletes this filter with itself. The QPointer
    // is already null by then, so a late event goes to the base class.
    explicit EditingEvents(DocumentController *controller)
        : QObject(controller), m_controller(controller)
    {
    }

protected:
    // True keeps an event from the editor, false lets the editor act on it as well. Key presses
    // and drops return their handler's answer; key releases and input-method text always go on to
    // the editor.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        DocumentController *w = m_controller;
        if (!w || !w->m_memo)
            return QObject::eventFilter(watched, event);
        if (watched == w->m_memo) {
            switch (event->type()) {
            case QEvent::KeyPress:
                return w->TheMemoKeyDown(static_cast<QKeyEvent *>(event));
            case QEvent::KeyRelease:
                w->TheMemoKeyUp(static_cast<QKeyEvent *>(event));
                break;
            case QEvent::ShortcutOverride: {
                // Ctrl+P belongs to the editor while it has the focus.
                auto *key = static_cast<QKeyEvent *>(event);
                if (key->key() == Qt::Key_P && key->modifiers() == Qt::ControlModifier) {
                    // Accepting the override makes Qt send Ctrl+P on as an ordinary key press,
                    // which TheMemoKeyDown handles, instead of firing a shortcut with the same
                    // keys.
                    event->accept();
                    return true;
                }
                break;
            }
            case QEvent::InputMethod:
                w->TheMemoInputMethod(static_cast<QInputMethodEvent *>(event));
                break;
            default:
                break;
            }
        } else if (watched == w->m_memo->viewport()) {
            switch (event->type()) {
            case QEvent::Drop:
                return w->TheMemoMoveDrop(static_cast<QDropEvent *>(event));
            case QEvent::MouseButtonPress: {
                // A press on the selection may start a drag of the selected text.
                auto *mouse = static_cast<QMouseEvent *>(event);
                // Every press forgets the last starting point, and only a left press inside the
                // selection sets a new one. The press itself still reaches the editor.
                m_dragFrom.reset();
                if (mouse->button() == Qt::LeftButton && w->SelectionUnderPoint(mouse->position().toPoint()))
                    m_dragFrom = mouse->position().toPoint();
                break;
            }
            case QEvent::MouseMove: {
                auto *mouse = static_cast<QMouseEvent *>(event);
                if (!m_dragFrom || !mouse->buttons().testFlag(Qt::LeftButton)) {
                    m_dragFrom.reset();
                    break;
                }
                // Short moves are swallowed, or the editor would begin its own drag. With a
                // distance of 10, a move by 3 and 4 pixels counts as 7 and waits, while 6 and 5
                // make 11 and start the drag.
                if ((mouse->position().toPoint() - *m_dragFrom).manhattanLength() < QApplication::startDragDistance())
                    return true;
                // Cleared before the drag starts, because the drag runs its own event loop and the
                // button's release may never arrive here.
                m_dragFrom.reset();
                w->TheMemoDragSelection();
                return true;
            }
            case QEvent::MouseButtonRelease:
                m_dragFrom.reset();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<DocumentController> m_controller;
    std::optional<QPoint> m_dragFrom;   // where a press on the selection was, while it may become a drag
};

namespace {

// Tells whether a position holds something that deleting must step over: a mark object, or an
// object character in hidden text. A visible picture is not one of these unless MarkObjectAt knows
// it, so it can be deleted like a letter.
bool isObjectAt(const QTextDocument *document, int pos)
{
    if (MarkObjectAt(document, pos))
        return true;
    if (document->characterAt(pos) != QChar::ObjectReplacementCharacter)
        return false;
    QTextCursor cursor(const_cast<QTextDocument *>(document));
    // charFormat gives the format of the character before the cursor, so the format of character 5
    // is read with the cursor at 6.
    cursor.setPosition(pos + 1);
    return IsHiddenText(cursor.charFormat());
}

QString selectedVisibleText(const TnrDBWPRichText *editor)
{
    // A selection of nothing but these two control characters and white space comes out empty, and
    // the menus then treat it as having no text.
    QString text = editor->SelectedPlainText();
    text.remove(u'\x02');
    text.remove(u'\x03');
    return text.trimmed();
}

// The code the coding bar's box shows, without its category path.
QString boxCode(const TTreeCombo *box)
{
    const QString text = box ? box->text() : QString();
    // "Work\Stress" gives "Stress". Without a backslash lastIndexOf gives -1, so the text is taken
    // from 0, which is all of it.
    return text.mid(text.lastIndexOf(u'\\') + 1);
}

} // namespace

// Expects Format1, MemoPopup2, the editor and the tool bars to exist already, since it puts its
// actions into menus and tool bars made elsewhere.
void DocumentController::createEditingCommands()
{
    const auto makeAction = [this](const QString &name, const QString &text) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        return action;
    };
    Undo1 = makeAction(u"Undo1"_s, tr("Undo"));
    Redo1 = makeAction(u"Redo1"_s, tr("Redo"));
    Cut1 = makeAction(u"Cut1"_s, tr("Cut"));
    Copy1 = makeAction(u"Copy1"_s, tr("Copy"));
    Paste1 = makeAction(u"Paste1"_s, tr("Paste"));
    // The keys are the editor's (TheMemoKeyDown); the items only show them.
    const std::pair<QAction *, QKeySequence> keys[] = {
        {Undo1, QKeySequence(Qt::CTRL | Qt::Key_Z)}, {Redo1, QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {Cut1, QKeySequence::Cut}, {Copy1, QKeySequence::Copy}, {Paste1, QKeySequence::Paste}};
    for (const auto &[action, key] : keys) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    m_window.BindCommand(Undo1, [this] { UndoCmdClick(false); });
    m_window.BindCommand(Redo1, [this] { UndoCmdClick(true); });
    m_window.BindCommand(Cut1, [this] { CutCmdClick(); });
    m_window.BindCommand(Copy1, [this] { CopyCmdClick(); });
    m_window.BindCommand(Paste1, [this] { PasteCmdClick(); });

    // The format dialogs' submenu (main_window_format.cpp) moves to its place among the clipboard items.
    Q_ASSERT(Format1);
    // This action and the next are put in no menu here. They give RunCommand an action to run
    // under when the work starts from a key or a drag.
    m_removeGraphicsKey = makeAction(u"RemoveGraphicsKey"_s, tr("Remove all graphics"));
    m_moveText = makeAction(u"MoveText"_s, tr("Move text"));
    FixParagraph1 = makeAction(u"FixParagraph1"_s, tr("Fix Paragraph"));
    FixParagraph1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    FixParagraph1->setShortcutContext(Qt::WidgetShortcut);
    m_window.BindCommand(FixParagraph1, [this] {
        // Ctrl held while the item is chosen: every case.
        const bool ctrl = m_window.Coding().TakeCtrlKeyHeld()
                          || QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
        FixParagraphClick(ctrl);
    });

    // Everything below is inserted before the item that heads the menu now, so the order of the
    // calls is the order of the items from the top. In an empty menu first is null and the items
    // are simply appended.
    QAction *first = m_window.Menu(TopMenu::Document)->actions().value(0);
    m_window.Menu(TopMenu::Document)->insertActions(first, {Undo1, Redo1});
    m_window.Menu(TopMenu::Document)->insertSeparator(first);
    m_window.Menu(TopMenu::Document)->insertActions(first, {Cut1, Copy1, Paste1});
    m_window.Menu(TopMenu::Document)->insertSeparator(first);
    m_window.Menu(TopMenu::Document)->insertMenu(first, Format1);
    m_window.Menu(TopMenu::Document)->insertAction(first, FixParagraph1);
    m_window.Menu(TopMenu::Document)->insertSeparator(first);

    // The editor's pop-up menu: the Document menu's items, "Coded Text", the document file items and
    // "Code as".
    CodeAs1 = makeAction(u"CodeAs1"_s, tr("Code as"));
    m_window.BindCommand(CodeAs1, [this] { m_window.Coding().CodeBtnClick(); });
    // The clipboard items and the formats go above "Coded Text" by the same means; the document
    // file items and "Code as" are appended below it.
    QAction *codedText = CodedTextP ? CodedTextP->menuAction() : nullptr;
    MemoPopup2->insertActions(codedText, {Cut1, Copy1, Paste1});
    MemoPopup2->insertSeparator(codedText);
    MemoPopup2->insertMenu(codedText, Format1);
    MemoPopup2->addMenu(m_window.DocumentFiles().DocumentFileMenu());
    MemoPopup2->addSeparator();
    MemoPopup2->addAction(CodeAs1);

    // Item states are worked out each time the menu opens. Errors are caught here because an
    // exception must not pass through Qt's signal handling.
    connect(m_window.Menu(TopMenu::Document), &QMenu::aboutToShow, this, [this] {
        try {
            EditMenuClick();
        } catch (const std::exception &e) {
            m_window.ReportUnexpected(u"EditMenuClick"_s, &e);
        }
    });

    // The tool bars' cut and paste buttons run the same commands, so that codings stay whole there too.
    const auto route = [this](QToolButton *button, QAction *action) {
        if (!button)
            return;
        // Whatever was connected to the button's click is removed first, or one click would run
        // both the old action and the new command.
        QObject::disconnect(button, &QToolButton::clicked, nullptr, nullptr);
        connect(button, &QToolButton::clicked, this, [this, action] {
            m_window.RunCommand(action, [this, action] { action == Cut1 ? CutCmdClick() : PasteCmdClick(); });
        });
        button->show();
    };
    const QList<QToolButton *> &buttons = m_window.View().RichTextToolBar()->toolButtons();
    // The buttons are found by their position, 14 for cut and 16 for paste, so a change in the
    // tool bar's order has to be followed here. The size test keeps index 16 in range.
    if (buttons.size() > 16) {
        route(buttons.at(14), Cut1);
        route(buttons.at(16), Paste1);
    }
    route(m_window.View().PlainTextToolBar()->findChild<QToolButton *>(u"PlainCut"_s), Cut1);
    route(m_window.View().PlainTextToolBar()->findChild<QToolButton *>(u"PlainPaste"_s), Paste1);

    // Installed on both, because keys and input-method text arrive at the editor while mouse
    // events and drops arrive at its viewport.
    auto *events = new EditingEvents(this);
    m_memo->installEventFilter(events);
    m_memo->viewport()->installEventFilter(events);
    connect(m_memo, &TnrDBWPRichText::mimeDataInserted, this, [this] {
        // PasteCmdClick sets the flag around its own paste, as renewPastedCodings then takes care
        // of the links. Other insertions go on to RecoverPastedLinks.
        if (m_pasting)
            return;
        try {
            RecoverPastedLinks();
        } catch (const std::exception &e) {
            m_window.ReportUnexpected(u"RecoverMissingLinks"_s, &e);
        }
    });
}

// The common gate of the commands that change the text. They ask again at the moment they run,
// because a key or a drop can reach them without any menu having set the items' states.
bool DocumentController::DocumentMayChangeNow() const
{
    return DocumentEditable() && !m_documentDamaged && m_memo && !m_memo->isReadOnly();
}

void DocumentController::applyEditItems(bool popup)
{
    m_window.Project().SaveModifications();
    const QTextCursor cursor = m_memo->textCursor();
    EditMenuInput input;
    input.hasSelection = cursor.hasSelection();
    input.selectedTextEmpty = selectedVisibleText(m_memo).isEmpty();
    // A document also counts as shown when it cannot be edited, as long as a data file is open and
    // a document variable is chosen.
    input.documentShown = DocumentEditable() || (!DataFile.isEmpty() && !m_currentDocVar.isEmpty());
    input.modifyRight = HasRight(RightModifyDocuments);
    input.variableReadOnly = m_window.Cases().IsCurrentDocReadOnly() || m_documentDamaged || !DocumentEditable();
    input.richText = m_memo->saveFormat() == DocumentFormat::Rtf;
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    input.clipboardHasData = clipboard && !clipboard->formats().isEmpty();
    input.codeBoxHasCode = !boxCode(m_window.Codes().CodeBox()).isEmpty();
    QWidget *focus = QApplication::focusWidget();
    const QTableWidget *grid = m_window.Cases().DataGrid();
    // The focus may be on a child of the grid, such as a cell's editor, so ancestors are checked
    // as well as the grid itself.
    input.gridFocused = focus && grid && (focus == grid || grid->isAncestorOf(focus));

    // Worked out for the Document menu too: the items inside Format1 take their state from it
    // below, whichever menu is opening.
    const MemoPopupState state = DecideMemoPopup(input);
    const EditMenuState items = popup ? state.items : DecideEditMenu(input);
    const bool mayEdit = DocumentMayChangeNow();
    Undo1->setEnabled(mayEdit && m_memo->document()->isUndoAvailable());
    Redo1->setEnabled(mayEdit && m_memo->document()->isRedoAvailable());
    Cut1->setEnabled(items.cut);
    Copy1->setEnabled(items.copy);
    Paste1->setEnabled(items.paste);
    if (m_window.DocumentFiles().ImportDocumentItem())
        m_window.DocumentFiles().ImportDocumentItem()->setEnabled(items.import);
    Format1->setEnabled(items.format);
    for (QAction *item : Format1->actions())
        item->setEnabled(state.formatItems);
    bool formatShown = false;
    for (QAction *item : Format1->actions()) {
        // Format items without a bound command are hidden, and the whole submenu goes when none is
        // left to show.
        item->setVisible(m_window.IsCommandBound(item));
        formatShown = formatShown || item->isVisible();
    }
    Format1->menuAction()->setVisible(formatShown);
    FixParagraph1->setEnabled(DocumentMayChange(input));
    if (popup) {
        CodeAs1->setText(CodeAsCaption(tr("Code as"), boxCode(m_window.Codes().CodeBox())));
        CodeAs1->setVisible(state.codeAsVisible && Cut1->isVisible());
        CodeAs1->setEnabled(state.codeAsEnabled);
    }
}

void DocumentController::EditMenuClick()
{
    applyEditItems(false);
}

void DocumentController::MemoMenuPopup()
{
    applyEditItems(true);
}

// Refuses without a selection or when the document may not change, before any counter is touched.
void DocumentController::CutCmdClick()
{
    const QTextCursor cursor = m_memo->textCursor();
    if (!cursor.hasSelection() || !DocumentMayChangeNow())
        return;
    const int length = cursor.selectionEnd() - cursor.selectionStart();
    ++ModificationCounter;
    // Whole tens only: a cut of 95 characters adds 9, one of fewer than 10 adds nothing.
    IndexUpdateCount += length / 10;
    // The codings the cut takes whole are moved by the next paste, not copied: they keep their ids there.
    m_cutCodingIds.clear();
    for (const TextMark &mark : m_memo->Bookmarks()) {
        // A coding counts only if it lies inside on both sides: for a selection from 10 to 20, a
        // mark from 10 to 19 is noted and one ending at 20 is not. This has to happen before the
        // deletion, while the marks are still listed.
        if (mark.startPos >= cursor.selectionStart() && mark.endPos < cursor.selectionEnd())
            m_cutCodingIds.insert(CodingIdOfMark(mark.name));
    }
    m_window.Coding().DeleteSelectionWithMarks(true);
    m_window.Coding().RefreshMarks(&m_window, true);
}

void DocumentController::UndoCmdClick(bool redo)
{
    QTextDocument *document = m_memo->document();
    // Tests only the direction asked for, so an empty redo stack does not stop an undo and no
    // modification is counted when there is nothing to do.
    if (!(redo ? document->isRedoAvailable() : document->isUndoAvailable()) || !DocumentMayChangeNow())
        return;
    ++ModificationCounter;
    if (redo)
        m_memo->redo();
    else
        m_memo->undo();
    // Undo and redo can bring marks back or take them away, so the marks are read again.
    m_window.Coding().RefreshMarks(&m_window, true);
}

void DocumentController::CopyCmdClick()
{
    // No right to change is needed here: text can be copied from a read-only document too.
    if (m_memo->textCursor().hasSelection())
        m_memo->copy();
}

void DocumentController::PasteCmdClick()
{
    // The variables grid pastes by itself.
    QWidget *focus = QApplication::focusWidget();
    if (const QTableWidget *grid = m_window.Cases().DataGrid(); focus && grid && (focus == grid || grid->isAncestorOf(focus)))
        return;
    if (!DocumentMayChangeNow())
        return;
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    // Checked before the selection is deleted, or a paste with nothing usable on the clipboard
    // would still cost the user the selected text.
    if (!clipboard || !m_memo->canPaste())
        return;
    ++ModificationCounter;
    ++IndexUpdateCount;
    // Pasted over a selection: the selection goes first the way a cut takes it.
    m_window.Coding().DeleteSelectionWithMarks(false);
    // Read after the deletion, when the caret stands where the paste will begin. The caret after
    // the paste gives the other end of the range for renewPastedCodings.
    const int from = m_memo->textCursor().selectionStart();
    {
        // The flag is put back when the block is left, also if the paste throws.
        const QScopedValueRollback<bool> pasting(m_pasting, true);
        m_memo->paste();
    }
    renewPastedCodings(from, m_memo->textCursor().selectionEnd());
    m_window.Codes().SetRefreshBookmarks();
    m_window.Coding().RefreshMarks(&m_window, true);
}

// Gives the codings in the pasted range ids of their own, so that two codings do not share an id,
// and copies each one's link to the new id. Only a coding that the last cut removed may keep its
// id.
void DocumentController::renewPastedCodings(int from, int to)
{
    if (to <= from)
        return;
    QTextDocument *document = m_memo->document();
    const QString caseId = DM ? DM->CurrentCaseId() : QString();
    // Listed once, before any renaming. The loop uses these positions throughout, so RenameMarkAt
    // must not shift the marks that follow.
    const QList<TextMark> marks = ListMarks(document, MarkKind::Bookmark);
    QSet<QString> idsOutside;   // the ids of the codings the document held before the paste
    for (const TextMark &mark : marks) {
        if (mark.startPos < from || mark.startPos >= to)
            idsOutside.insert(CodingIdOfMark(mark.name));
    }
    QTextCursor step(document);
    // Joined to the edit before it, the paste, so that one undo takes back the text and the new
    // ids together.
    step.joinPreviousEditBlock();
    for (const TextMark &mark : marks) {
        if (mark.startPos < from || mark.startPos >= to || !IsCodeListCodingName(mark.name))
            continue;
        // A coding that the last cut took away comes back as itself, once.
        const QString id = CodingIdOfMark(mark.name);
        // remove is true only if the id was still in the set, which uses it up. After cutting a
        // coding and pasting twice, the first paste keeps the id and the second gets a new one. An
        // id still present elsewhere in the document is renewed in any case.
        if (!id.isEmpty() && !idsOutside.contains(id) && m_cutCodingIds.remove(id)) {
            idsOutside.insert(id);
            continue;
        }
        const QString renewed = WithNewCodingId(mark.name, NewRandomId());
        // If the name did not change or the mark could not be renamed, no link is written, since
        // it would belong to an id the document does not hold.
        if (renewed == mark.name || !RenameMarkAt(document, mark.startPos, renewed))
            continue;
        // The link is looked up under the old id and stored under the new one for the current
        // case. Without a link, or without a case id, the coding is left with just its new name.
        const QString context = DM ? DM->GetLink(CodingIdOfMark(mark.name)) : QString();
        if (!context.isEmpty() && !caseId.isEmpty())
            (void)DM->AppendLink(caseId, CodingIdOfMark(renewed), context); // the pasted coding stands without its link
    }
    step.endEditBlock();
}

// Passes on the names of all bookmarks in the document, not just the inserted ones, and asks for a
// bookmark refresh even when there is no data module.
void DocumentController::RecoverPastedLinks()
{
    if (DM)
        (void)DM->RecoverMissingLinks(ListMarkNames(m_memo->document(), MarkKind::Bookmark)); // the count is not shown
    m_window.Codes().SetRefreshBookmarks();
}

void DocumentController::removeTextKeepingObjects(int from, int to)
{
    QTextDocument *document = m_memo->document();
    QTextCursor edit(document);
    edit.beginEditBlock();
    int runEnd = to;
    // Runs backwards so that a removal does not shift the positions still to come, and one step
    // past the start to flush the last run. With the range 0 to 5 and an object at 2, it removes 3
    // to 5 at the object, then 0 to 2 at position -1, and the object stays.
    for (int pos = to - 1; pos >= from - 1; --pos) {
        if (pos >= from && !isObjectAt(document, pos))
            continue;
        // pos is an object (or before the range): the text after it up to runEnd goes.
        if (runEnd > pos + 1) {
            edit.setPosition(pos + 1);
            edit.setPosition(runEnd, QTextCursor::KeepAnchor);
            edit.removeSelectedText();
        }
        runEnd = pos;
    }
    // The edit block makes all the runs a single undo step.
    edit.endEditBlock();
}

// True means the key is dealt with and the editor must not see it. The command keys come before
// the read-only test because their commands check for themselves whether the document may change.
bool DocumentController::TheMemoKeyDown(QKeyEvent *event)
{
    ShowCaretPosition();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (ctrl && alt && event->key() == Qt::Key_G) {
        m_window.RunCommand(m_removeGraphicsKey, [this] { RemoveAllGraphics(); });
        return true;
    }
    if (event->key() == Qt::Key_P && modifiers == Qt::ControlModifier) {
        m_window.RunCommand(FixParagraph1, [this] { FixParagraphClick(false); });
        return true;
    }
    // Ctrl+Y is tested by name as well, because the platform's standard redo key may be another
    // one, such as Ctrl+Shift+Z.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)
        || (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier)) {
        QAction *item = event->matches(QKeySequence::Undo) ? Undo1 : Redo1;
        m_window.RunCommand(item, [this, item] { UndoCmdClick(item == Redo1); });
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        m_window.RunCommand(Cut1, [this] { CutCmdClick(); });
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        m_window.RunCommand(Paste1, [this] { PasteCmdClick(); });
        return true;
    }
    // In a read-only document the remaining keys, such as those that move the caret, are left to
    // the editor.
    if (m_memo->isReadOnly())
        return false;
    const bool backspace = event->key() == Qt::Key_Backspace;
    const bool del = event->key() == Qt::Key_Delete;
    QTextCursor cursor = m_memo->textCursor();
    if (backspace || del) {
        // The key is swallowed although nothing is deleted; passed on, the editor would delete the
        // text by itself.
        if (!DocumentMayChangeNow())
            return true;
        if (cursor.hasSelection()) {
            m_window.Coding().DeleteSelectionWithMarks(false);
        } else if (ctrl) {
            // A word: its text goes, the marks in it stay.
            QTextCursor word = cursor;
            // Moves a copy of the cursor, so the shown caret is not dragged along. selectionStart
            // and selectionEnd put the two ends in order for either direction.
            word.movePosition(backspace ? QTextCursor::PreviousWord : QTextCursor::NextWord, QTextCursor::KeepAnchor);
            removeTextKeepingObjects(word.selectionStart(), word.selectionEnd());
        } else {
            QTextDocument *document = m_memo->document();
            // characterCount includes the final paragraph end, so "abc" counts 4 and the limit is
            // 3. The test for objects lets the search pass over marks, and no result means there
            // is nothing to remove.
            const std::optional<int> pos = CharacterToRemove(cursor.position(), backspace, document->characterCount() - 1,
                                                             [document](int p) { return isObjectAt(document, p); });
            if (pos) {
                int from = *pos;
                // For a two-unit character at 7 and 8, Backspace may find the unit at 8 and Delete
                // the one at 7. Both widen the range to 7 up to 9, so that no half is left behind.
                int to = *pos + 1;
                // A character outside the basic plane is two code units.
                if (document->characterAt(from).isLowSurrogate() && from > 0 && document->characterAt(from - 1).isHighSurrogate())
                    --from;
                else if (document->characterAt(from).isHighSurrogate() && document->characterAt(to).isLowSurrogate())
                    ++to;
                QTextCursor edit(document);
                edit.setPosition(from);
                edit.setPosition(to, QTextCursor::KeepAnchor);
                edit.removeSelectedText();
            }
        }
        m_window.Codes().SetRefreshBookmarks();
        return true;
    }
    // A character typed over a selection: the selection goes first the way a cut takes it.
    const QString text = event->text();
    // As the editor takes text: a printable character, Enter or Tab, but no Ctrl shortcut (Ctrl with Alt may
    // type a character of the keyboard's third level).
    const Qt::KeyboardModifiers shortcut = modifiers & ~Qt::KeypadModifier;
    // The keypad flag was masked out above, so Ctrl with a keypad key still counts as a shortcut.
    // Ctrl with Alt is let through if it yields a printable character.
    const bool typing = !text.isEmpty() && shortcut != Qt::ControlModifier
                        && shortcut != (Qt::ControlModifier | Qt::ShiftModifier)
                        && (text.at(0).isPrint() || text.at(0) == u'\r' || text.at(0) == u'\t');
    if (typing) {
        ProjectModified = true;
        if (cursor.hasSelection()) {
            if (!DocumentMayChangeNow())
                return true;
            m_window.Coding().DeleteSelectionWithMarks(false);
        }
    }
    // The editor now inserts the character itself; by this time the selection it would have
    // replaced is gone, with its marks properly handled.
    return false;
}

// Redraws the marks after keys that can alter or move coded text. Backspace and Delete rely on
// this, as their key press only asks for a bookmark refresh. V and X stand for paste and cut, and
// the modifiers are not examined.
void DocumentController::TheMemoKeyUp(QKeyEvent *event)
{
    ShowCaretPosition();
    switch (event->key()) {
    case 0:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Delete:
    case Qt::Key_V:
    case Qt::Key_X:
        m_window.Coding().RefreshMarks(&m_window, true);
        break;
    default:
        break;
    }
}

void DocumentController::TheMemoInputMethod(const QInputMethodEvent *event)
{
    // An event with no text at all changes nothing, so it must not cost the user the selection.
    if (event->commitString().isEmpty() && event->preeditString().isEmpty())
        return;
    // Composed text replaces the selection as typed text does. The selection goes with the first
    // event that carries text; later ones of the same composition find none, and the editor
    // inserts the text itself.
    if (m_memo->textCursor().hasSelection() && DocumentMayChangeNow())
        m_window.Coding().DeleteSelectionWithMarks(false);
}

// Takes over only a move of text within this editor. For a drag from elsewhere or a copy it
// returns false and the editor handles the drop in its usual way.
bool DocumentController::TheMemoMoveDrop(QDropEvent *event)
{
    const QObject *source = event->source();
    if (source != m_memo && source != m_memo->viewport())
        return false;
    // Ctrl makes a copy: the text stays where it was.
    if (event->modifiers().testFlag(Qt::ControlModifier) || !event->possibleActions().testFlag(Qt::MoveAction))
        return false;
    const int target = m_memo->cursorForPosition(event->position().toPoint()).position();
    // The drop ends the drag either way: the source leaves its text alone (a copy action).
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // As the editor never sees this drop, a leave event is sent in its place, so that it ends its
    // own display of the drag.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(m_memo->viewport(), &leave);
    const QMimeData *data = event->mimeData();
    // The mime data belongs to the drag and is passed as a bare pointer, so the move has to be
    // done before this handler returns.
    m_window.RunCommand(m_moveText, [this, data, target] { MoveSelectedText(target, data); });
    return true;
}

bool DocumentController::SelectionUnderPoint(const QPoint &viewportPoint) const
{
    // Only a writable editor's drags are ours: a read-only one copies, which the editor does by itself.
    const QTextCursor selection = m_memo->textCursor();
    if (!selection.hasSelection() || m_memo->isReadOnly())
        return false;
    const int pos = m_memo->PositionAtPoint(viewportPoint);
    // The edges do not count: in a selection from 10 to 20 only 11 to 19 start a drag, and a press
    // at either end is an ordinary click.
    return pos > selection.selectionStart() && pos < selection.selectionEnd();
}

void DocumentController::TheMemoDragSelection()
{
    // The editor's own drag would take moved text out of the document by itself, codings cut in half
    // included, when it is dropped in another program: this drag moves it through DeleteSelectionWithMarks.
    const QTextCursor selection = m_memo->textCursor();
    if (!selection.hasSelection())
        return;
    auto *data = new QMimeData;
    const QByteArray rtf = WriteRtfSelection(selection);
    // The same RTF is offered under the editor's own type and under text/rtf for other programs,
    // with plain text, freed of the two control characters, for those that take neither.
    data->setData(QString::fromLatin1(RichTextMimeType), rtf);
    data->setData(u"text/rtf"_s, rtf);
    QString plain = SelectionPlainText(selection);
    plain.remove(u'\x02');
    plain.remove(u'\x03');
    data->setText(plain);
    // The viewport becomes the drag's source, which is how TheMemoMoveDrop recognises text moved
    // inside the editor.
    auto *drag = new QDrag(m_memo->viewport());
    drag->setMimeData(data);
    // Does not return until the drag has ended. Only a move accepted by another target goes on to
    // delete the text here; a copy or a cancelled drag leaves it.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // A drop in the editor itself moved the text already (TheMemoMoveDrop).
    if (action != Qt::MoveAction || drag->target() == m_memo->viewport() || drag->target() == m_memo)
        return;
    m_window.RunCommand(m_moveText, [this, selection] {
        // Asked again, since the state of the document may have changed while the drag was under
        // way. The kept cursor then restores the selection, which is what DeleteSelectionWithMarks
        // works on.
        if (!DocumentMayChangeNow())
            return;
        m_memo->setTextCursor(selection);
        m_window.Coding().DeleteSelectionWithMarks(false);
        m_window.Coding().RefreshMarks(&m_window, true);
    });
}

void DocumentController::MoveSelectedText(int target, const QMimeData *data)
{
    // A drop inside the selection or at either of its ends would move the text onto itself, so it
    // does nothing.
    const QTextCursor selection = m_memo->textCursor();
    if (!selection.hasSelection() || !DocumentMayChangeNow()
        || (target >= selection.selectionStart() && target <= selection.selectionEnd()))
        return;
    // What the drag carries, else the selection as the drag took it.
    std::unique_ptr<QMimeData> own;
    // Without mime data the selection is written out now, because it is empty once the text has
    // been deleted. The unique_ptr frees this copy, while data passed in stays with its owner.
    if (!data) {
        own.reset(new QMimeData);
        const QByteArray rtf = WriteRtfSelection(selection);
        own->setData(QString::fromLatin1(RichTextMimeType), rtf);
        data = own.get();
    }
    // The text leaves its place first, codings kept whole; the place of the drop follows that edit.
    QTextCursor place(m_memo->document());
    // A text cursor follows edits made before it. If 10 characters from 10 to 20 are removed, a
    // drop at 50 lands at 40, while one at 5 stays at 5; the bare number would be wrong after the
    // deletion.
    place.setPosition(target);
    m_window.Coding().DeleteSelectionWithMarks(false);
    m_memo->setTextCursor(place);
    m_memo->InsertMimeData(data);
    m_window.Coding().RefreshMarks(&m_window, true);
}

void DocumentController::FixParagraphClick(bool allCases)
{
    if (!DocumentMayChangeNow())
        return;
    if (allCases) {
        editEveryCase([](QTextDocument *document) { return FixParagraphs(document, 0, document->characterCount() - 1) > 0; });
        return;
    }
    QTextCursor cursor = m_memo->textCursor();
    // Without a selection the whole document is treated, up to but not including its final
    // paragraph end.
    const bool whole = !cursor.hasSelection();
    const int from = whole ? 0 : cursor.selectionStart();
    const int to = whole ? m_memo->document()->characterCount() - 1 : cursor.selectionEnd();
    m_memo->SuspendUpdates();
    // Runs on every way out: the selection is dropped, the caret stays where it is, and updates
    // are resumed only after that.
    const auto restore = qScopeGuard([this] {
        QTextCursor caret = m_memo->textCursor();
        caret.clearSelection();
        m_memo->setTextCursor(caret);
        m_memo->ResumeUpdates();
    });
    // Only a real change marks the document as modified and has the layout and bookmarks renewed.
    if (FixParagraphs(m_memo->document(), from, to) > 0) {
        m_memo->document()->setModified(true);
        m_window.Coding().SetLayoutChanged();
        m_window.Codes().SetRefreshBookmarks();
    }
}

void DocumentController::editEveryCase(const std::function<bool(QTextDocument *document)> &edit)
{
    if (!DM || !DM->Table1.isOpen() || m_currentDocVar.isEmpty())
        return;
    // The walk edits the documents stored in the table, so what has been typed into the shown one
    // is written there first.
    PostDocument();
    // Still modified means the writing failed. Going on would lose the typed text, because the
    // document is loaded again from the table at the end.
    if (m_memo->document()->isModified()) {
        ShowError(tr("The document could not be written into its case:") + u"\n"_s + m_documentPostError);
        return;
    }
    const int field = DM->Table1.fieldIndex(m_currentDocVar);
    if (field < 0)
        return;
    m_memo->SuspendUpdates();
    // Set up before the walk so that the editor is reloaded and its updates resumed even if an
    // edit throws. Setting m_documentRecord to 0 comes before LoadBoundDocument, so the record
    // last shown is not taken as already loaded.
    const auto restore = qScopeGuard([this] {
        // The shown case's document is read again with its changes, once the views follow the table again.
        m_documentRecord = 0;
        LoadBoundDocument();
        m_memo->ResumeUpdates();
        m_window.Codes().SetRefreshBookmarks();
        m_window.Coding().RefreshMarks(&m_window, true);
    });
    DocumentEditWalk walk;
    {
        // Lives only in this inner block, so the case views are back in step with the table before
        // anything is reported or the shown document is loaded again.
        const QuietCaseViews quiet;
        walk = EditEveryDocument(DM->Table1, field, edit, WalkProgress(tr("Editing documents"), 500));
    }
    // One edited document is enough to mark the project as changed, also when the walk was stopped
    // or others failed.
    if (walk.edited > 0)
        ProjectModified = true;
    QStringList problems;
    // The message gives the number of failed documents but the text of the first failure only.
    if (!walk.failures.isEmpty())
        problems.append(tr("%n documents could not be written:", nullptr, int(walk.failures.size())) + u"\n"_s
                        + walk.failures.constFirst());
    if (walk.unreadable > 0)
        problems.append(tr("%n documents could not be read whole and were left as they were.", nullptr,
                           walk.unreadable));
    if (!problems.isEmpty())
        ShowError(problems.join(u"\n\n"_s));
    // What was changed before Stop stays changed: the user hears how far the walk came.
    if (walk.walk.stopped)
        ShowInfo(tr("Stopped after %1 of %2 cases; %n documents had been changed.", nullptr, walk.edited)
                     .arg(walk.walk.done)
                     .arg(walk.walk.total));
}

void DocumentController::RemoveAllGraphics()
{
    // Only a coder who may change documents, and never a read-only variable.
    if (!DocumentMayChangeNow() || m_memo->saveFormat() != DocumentFormat::Rtf)
        return;
    // Asked before anything is touched, because the removal is written into the documents of all
    // cases and not just the one on screen.
    if (!AskYesNo(tr("Are you sure you want to remove all graphics from all documents?")))
        return;
    // The function reports whether it removed anything, so a document without graphics does not
    // count as changed.
    editEveryCase([](QTextDocument *document) { return RemoveGraphics(document) > 0; });
    // This follows however the walk ended, also when it was stopped or gave up early.
    m_window.Project().Packfile1Click();
}
