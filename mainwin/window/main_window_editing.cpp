// TMain: the commands that act on the document editor's text: the Document menu's clipboard items and the
// editor's pop-up menu, the editor's own keys (cut, paste, Backspace and Delete, typing over a selection,
// input methods, moving dragged text), "Fix Paragraph" and the removal of every picture. Text leaves a coded
// document only through DeleteSelectionWithMarks, so that no coding is ever left half.

#include "mainwin/window/main_window.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"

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

// A part of the window's own code: a friend of TMain.
// The editor's keys, key releases, input-method text and drops, handed to the window's handlers. A handler's
// error leaves the key its standard effect.
class EditingEvents : public QObject
{
public:
    explicit EditingEvents(TMain *window)
        : QObject(window), m_window(window)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        TMain *w = qobject_cast<TMain *>(m_window);
        if (!w || !w->TheMemo)
            return QObject::eventFilter(watched, event);
        if (watched == w->TheMemo) {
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
        } else if (watched == w->TheMemo->viewport()) {
            switch (event->type()) {
            case QEvent::Drop:
                return w->TheMemoMoveDrop(static_cast<QDropEvent *>(event));
            case QEvent::MouseButtonPress: {
                // A press on the selection may start a drag of the selected text.
                auto *mouse = static_cast<QMouseEvent *>(event);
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
                if ((mouse->position().toPoint() - *m_dragFrom).manhattanLength() < QApplication::startDragDistance())
                    return true;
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
    QObject *m_window;
    std::optional<QPoint> m_dragFrom;   // where a press on the selection was, while it may become a drag
};

namespace {

bool isObjectAt(const QTextDocument *document, int pos)
{
    if (MarkObjectAt(document, pos))
        return true;
    if (document->characterAt(pos) != QChar::ObjectReplacementCharacter)
        return false;
    QTextCursor cursor(const_cast<QTextDocument *>(document));
    cursor.setPosition(pos + 1);
    return IsHiddenText(cursor.charFormat());
}

QString selectedVisibleText(const TnrDBWPRichText *editor)
{
    QString text = editor->SelectedPlainText();
    text.remove(u'\x02');
    text.remove(u'\x03');
    return text.trimmed();
}

// The code the coding bar's box shows, without its category path.
QString boxCode(const TTreeCombo *box)
{
    const QString text = box ? box->text() : QString();
    return text.mid(text.lastIndexOf(u'\\') + 1);
}

} // namespace

void TMain::createEditingCommands()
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
    BindCommand(Undo1, [this] { UndoCmdClick(false); });
    BindCommand(Redo1, [this] { UndoCmdClick(true); });
    BindCommand(Cut1, &TMain::CutCmdClick);
    BindCommand(Copy1, &TMain::CopyCmdClick);
    BindCommand(Paste1, &TMain::PasteCmdClick);

    // The format dialogs' submenu (main_window_format.cpp) moves to its place among the clipboard items.
    Q_ASSERT(Format1);
    m_removeGraphicsKey = makeAction(u"RemoveGraphicsKey"_s, tr("Remove all graphics"));
    m_moveText = makeAction(u"MoveText"_s, tr("Move text"));
    FixParagraph1 = makeAction(u"FixParagraph1"_s, tr("Fix Paragraph"));
    FixParagraph1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    FixParagraph1->setShortcutContext(Qt::WidgetShortcut);
    BindCommand(FixParagraph1, [this] {
        // Ctrl held while the item is chosen: every case.
        const bool ctrl = std::exchange(CtrlHeld, false)
                          || QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
        FixParagraphClick(ctrl);
    });

    QAction *first = EditMenu->actions().value(0);
    EditMenu->insertActions(first, {Undo1, Redo1});
    EditMenu->insertSeparator(first);
    EditMenu->insertActions(first, {Cut1, Copy1, Paste1});
    EditMenu->insertSeparator(first);
    EditMenu->insertMenu(first, Format1);
    EditMenu->insertAction(first, FixParagraph1);
    EditMenu->insertSeparator(first);

    // The editor's pop-up menu: the Document menu's items, "Coded Text", the document file items and
    // "Code as".
    CodeAs1 = makeAction(u"CodeAs1"_s, tr("Code as"));
    BindCommand(CodeAs1, [this] { Coding().CodeBtnClick(); });
    QAction *codedText = CodedTextP ? CodedTextP->menuAction() : nullptr;
    MemoPopup2->insertActions(codedText, {Cut1, Copy1, Paste1});
    MemoPopup2->insertSeparator(codedText);
    MemoPopup2->insertMenu(codedText, Format1);
    MemoPopup2->addMenu(DocumentFile1);
    MemoPopup2->addSeparator();
    MemoPopup2->addAction(CodeAs1);

    connect(EditMenu, &QMenu::aboutToShow, this, [this] {
        try {
            EditMenuClick();
        } catch (const std::exception &e) {
            ReportUnexpected(u"EditMenuClick"_s, &e);
        }
    });

    // The tool bars' cut and paste buttons run the same commands, so that codings stay whole there too.
    const auto route = [this](QToolButton *button, QAction *action) {
        if (!button)
            return;
        QObject::disconnect(button, &QToolButton::clicked, nullptr, nullptr);
        connect(button, &QToolButton::clicked, this, [this, action] {
            RunCommand(action, [this, action] { action == Cut1 ? CutCmdClick() : PasteCmdClick(); });
        });
        button->show();
    };
    const QList<QToolButton *> &buttons = WPToolBar1->toolButtons();
    if (buttons.size() > 16) {
        route(buttons.at(14), Cut1);
        route(buttons.at(16), Paste1);
    }
    route(WPToolBar2->findChild<QToolButton *>(u"PlainCut"_s), Cut1);
    route(WPToolBar2->findChild<QToolButton *>(u"PlainPaste"_s), Paste1);

    auto *events = new EditingEvents(this);
    TheMemo->installEventFilter(events);
    TheMemo->viewport()->installEventFilter(events);
    connect(TheMemo, &TnrDBWPRichText::mimeDataInserted, this, [this] {
        if (m_pasting)
            return;
        try {
            RecoverPastedLinks();
        } catch (const std::exception &e) {
            ReportUnexpected(u"RecoverMissingLinks"_s, &e);
        }
    });
}

bool TMain::DocumentMayChangeNow() const
{
    return DocumentEditable() && !m_documentDamaged && TheMemo && !TheMemo->isReadOnly();
}

void TMain::applyEditItems(bool popup)
{
    SaveModifications();
    const QTextCursor cursor = TheMemo->textCursor();
    EditMenuInput input;
    input.hasSelection = cursor.hasSelection();
    input.selectedTextEmpty = selectedVisibleText(TheMemo).isEmpty();
    input.documentShown = DocumentEditable() || (!DataFile.isEmpty() && !CurrentDocVar.isEmpty());
    input.modifyRight = HasRight(RightModifyDocuments);
    input.variableReadOnly = m_cases->IsCurrentDocReadOnly() || m_documentDamaged || !DocumentEditable();
    input.richText = TheMemo->saveFormat() == DocumentFormat::Rtf;
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    input.clipboardHasData = clipboard && !clipboard->formats().isEmpty();
    input.codeBoxHasCode = !boxCode(CodeList2).isEmpty();
    QWidget *focus = QApplication::focusWidget();
    const QTableWidget *grid = m_cases->DataGrid();
    input.gridFocused = focus && grid && (focus == grid || grid->isAncestorOf(focus));

    const MemoPopupState state = DecideMemoPopup(input);
    const EditMenuState items = popup ? state.items : DecideEditMenu(input);
    const bool mayEdit = DocumentMayChangeNow();
    Undo1->setEnabled(mayEdit && TheMemo->document()->isUndoAvailable());
    Redo1->setEnabled(mayEdit && TheMemo->document()->isRedoAvailable());
    Cut1->setEnabled(items.cut);
    Copy1->setEnabled(items.copy);
    Paste1->setEnabled(items.paste);
    if (ImportDocument1)
        ImportDocument1->setEnabled(items.import);
    Format1->setEnabled(items.format);
    for (QAction *item : Format1->actions())
        item->setEnabled(state.formatItems);
    bool formatShown = false;
    for (QAction *item : Format1->actions()) {
        item->setVisible(IsCommandBound(item));
        formatShown = formatShown || item->isVisible();
    }
    Format1->menuAction()->setVisible(formatShown);
    FixParagraph1->setEnabled(DocumentMayChange(input));
    if (popup) {
        CodeAs1->setText(CodeAsCaption(tr("Code as"), boxCode(CodeList2)));
        CodeAs1->setVisible(state.codeAsVisible && Cut1->isVisible());
        CodeAs1->setEnabled(state.codeAsEnabled);
    }
}

void TMain::EditMenuClick()
{
    applyEditItems(false);
}

void TMain::MemoMenuPopup()
{
    applyEditItems(true);
}

void TMain::CutCmdClick()
{
    const QTextCursor cursor = TheMemo->textCursor();
    if (!cursor.hasSelection() || !DocumentMayChangeNow())
        return;
    const int length = cursor.selectionEnd() - cursor.selectionStart();
    ++ModificationCounter;
    IndexUpdateCount += length / 10;
    // The codings the cut takes whole are moved by the next paste, not copied: they keep their ids there.
    m_cutCodingIds.clear();
    for (const TextMark &mark : TheMemo->Bookmarks()) {
        if (mark.startPos >= cursor.selectionStart() && mark.endPos < cursor.selectionEnd())
            m_cutCodingIds.insert(CodingIdOfMark(mark.name));
    }
    Coding().DeleteSelectionWithMarks(true);
    Coding().RefreshMarks(this, true);
}

void TMain::UndoCmdClick(bool redo)
{
    QTextDocument *document = TheMemo->document();
    if (!(redo ? document->isRedoAvailable() : document->isUndoAvailable()) || !DocumentMayChangeNow())
        return;
    ++ModificationCounter;
    if (redo)
        TheMemo->redo();
    else
        TheMemo->undo();
    Coding().RefreshMarks(this, true);
}

void TMain::CopyCmdClick()
{
    if (TheMemo->textCursor().hasSelection())
        TheMemo->copy();
}

void TMain::PasteCmdClick()
{
    // The variables grid pastes by itself.
    QWidget *focus = QApplication::focusWidget();
    if (const QTableWidget *grid = m_cases->DataGrid(); focus && grid && (focus == grid || grid->isAncestorOf(focus)))
        return;
    if (!DocumentMayChangeNow())
        return;
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    if (!clipboard || !TheMemo->canPaste())
        return;
    ++ModificationCounter;
    ++IndexUpdateCount;
    // Pasted over a selection: the selection goes first the way a cut takes it.
    Coding().DeleteSelectionWithMarks(false);
    const int from = TheMemo->textCursor().selectionStart();
    {
        const QScopedValueRollback<bool> pasting(m_pasting, true);
        TheMemo->paste();
    }
    renewPastedCodings(from, TheMemo->textCursor().selectionEnd());
    RefreshBookmarks = true;
    Coding().RefreshMarks(this, true);
}

void TMain::renewPastedCodings(int from, int to)
{
    if (to <= from)
        return;
    QTextDocument *document = TheMemo->document();
    const QString caseId = DM ? DM->CurrentCaseId() : QString();
    const QList<TextMark> marks = ListMarks(document, MarkKind::Bookmark);
    QSet<QString> idsOutside;   // the ids of the codings the document held before the paste
    for (const TextMark &mark : marks) {
        if (mark.startPos < from || mark.startPos >= to)
            idsOutside.insert(CodingIdOfMark(mark.name));
    }
    QTextCursor step(document);
    step.joinPreviousEditBlock();
    for (const TextMark &mark : marks) {
        if (mark.startPos < from || mark.startPos >= to || !IsCodeListCodingName(mark.name))
            continue;
        // A coding that the last cut took away comes back as itself, once.
        const QString id = CodingIdOfMark(mark.name);
        if (!id.isEmpty() && !idsOutside.contains(id) && m_cutCodingIds.remove(id)) {
            idsOutside.insert(id);
            continue;
        }
        const QString renewed = WithNewCodingId(mark.name, NewRandomId());
        if (renewed == mark.name || !RenameMarkAt(document, mark.startPos, renewed))
            continue;
        const QString context = DM ? DM->GetLink(CodingIdOfMark(mark.name)) : QString();
        if (!context.isEmpty() && !caseId.isEmpty())
            (void)DM->AppendLink(caseId, CodingIdOfMark(renewed), context); // the pasted coding stands without its link
    }
    step.endEditBlock();
}

void TMain::RecoverPastedLinks()
{
    if (DM)
        (void)DM->RecoverMissingLinks(ListMarkNames(TheMemo->document(), MarkKind::Bookmark)); // the count is not shown
    RefreshBookmarks = true;
}

void TMain::removeTextKeepingObjects(int from, int to)
{
    QTextDocument *document = TheMemo->document();
    QTextCursor edit(document);
    edit.beginEditBlock();
    int runEnd = to;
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
    edit.endEditBlock();
}

bool TMain::TheMemoKeyDown(QKeyEvent *event)
{
    ShowCaretPosition();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (ctrl && alt && event->key() == Qt::Key_G) {
        RunCommand(m_removeGraphicsKey, [this] { RemoveAllGraphics(); });
        return true;
    }
    if (event->key() == Qt::Key_P && modifiers == Qt::ControlModifier) {
        RunCommand(FixParagraph1, [this] { FixParagraphClick(false); });
        return true;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)
        || (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier)) {
        QAction *item = event->matches(QKeySequence::Undo) ? Undo1 : Redo1;
        RunCommand(item, [this, item] { UndoCmdClick(item == Redo1); });
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        RunCommand(Cut1, [this] { CutCmdClick(); });
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        RunCommand(Paste1, [this] { PasteCmdClick(); });
        return true;
    }
    if (TheMemo->isReadOnly())
        return false;
    const bool backspace = event->key() == Qt::Key_Backspace;
    const bool del = event->key() == Qt::Key_Delete;
    QTextCursor cursor = TheMemo->textCursor();
    if (backspace || del) {
        if (!DocumentMayChangeNow())
            return true;
        if (cursor.hasSelection()) {
            Coding().DeleteSelectionWithMarks(false);
        } else if (ctrl) {
            // A word: its text goes, the marks in it stay.
            QTextCursor word = cursor;
            word.movePosition(backspace ? QTextCursor::PreviousWord : QTextCursor::NextWord, QTextCursor::KeepAnchor);
            removeTextKeepingObjects(word.selectionStart(), word.selectionEnd());
        } else {
            QTextDocument *document = TheMemo->document();
            const std::optional<int> pos = CharacterToRemove(cursor.position(), backspace, document->characterCount() - 1,
                                                             [document](int p) { return isObjectAt(document, p); });
            if (pos) {
                int from = *pos;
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
        RefreshBookmarks = true;
        return true;
    }
    // A character typed over a selection: the selection goes first the way a cut takes it.
    const QString text = event->text();
    // As the editor takes text: a printable character, Enter or Tab, but no Ctrl shortcut (Ctrl with Alt may
    // type a character of the keyboard's third level).
    const Qt::KeyboardModifiers shortcut = modifiers & ~Qt::KeypadModifier;
    const bool typing = !text.isEmpty() && shortcut != Qt::ControlModifier
                        && shortcut != (Qt::ControlModifier | Qt::ShiftModifier)
                        && (text.at(0).isPrint() || text.at(0) == u'\r' || text.at(0) == u'\t');
    if (typing) {
        ProjectModified = true;
        if (cursor.hasSelection()) {
            if (!DocumentMayChangeNow())
                return true;
            Coding().DeleteSelectionWithMarks(false);
        }
    }
    return false;
}

void TMain::TheMemoKeyUp(QKeyEvent *event)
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
        Coding().RefreshMarks(this, true);
        break;
    default:
        break;
    }
}

void TMain::TheMemoInputMethod(const QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() && event->preeditString().isEmpty())
        return;
    if (TheMemo->textCursor().hasSelection() && DocumentMayChangeNow())
        Coding().DeleteSelectionWithMarks(false);
}

bool TMain::TheMemoMoveDrop(QDropEvent *event)
{
    const QObject *source = event->source();
    if (source != TheMemo && source != TheMemo->viewport())
        return false;
    // Ctrl makes a copy: the text stays where it was.
    if (event->modifiers().testFlag(Qt::ControlModifier) || !event->possibleActions().testFlag(Qt::MoveAction))
        return false;
    const int target = TheMemo->cursorForPosition(event->position().toPoint()).position();
    // The drop ends the drag either way: the source leaves its text alone (a copy action).
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(TheMemo->viewport(), &leave);
    const QMimeData *data = event->mimeData();
    RunCommand(m_moveText, [this, data, target] { MoveSelectedText(target, data); });
    return true;
}

bool TMain::SelectionUnderPoint(const QPoint &viewportPoint) const
{
    // Only a writable editor's drags are ours: a read-only one copies, which the editor does by itself.
    const QTextCursor selection = TheMemo->textCursor();
    if (!selection.hasSelection() || TheMemo->isReadOnly())
        return false;
    const int pos = TheMemo->PositionAtPoint(viewportPoint);
    return pos > selection.selectionStart() && pos < selection.selectionEnd();
}

void TMain::TheMemoDragSelection()
{
    // The editor's own drag would take moved text out of the document by itself, codings cut in half
    // included, when it is dropped in another program: this drag moves it through DeleteSelectionWithMarks.
    const QTextCursor selection = TheMemo->textCursor();
    if (!selection.hasSelection())
        return;
    auto *data = new QMimeData;
    const QByteArray rtf = WriteRtfSelection(selection);
    data->setData(QString::fromLatin1(RichTextMimeType), rtf);
    data->setData(u"text/rtf"_s, rtf);
    QString plain = SelectionPlainText(selection);
    plain.remove(u'\x02');
    plain.remove(u'\x03');
    data->setText(plain);
    auto *drag = new QDrag(TheMemo->viewport());
    drag->setMimeData(data);
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // A drop in the editor itself moved the text already (TheMemoMoveDrop).
    if (action != Qt::MoveAction || drag->target() == TheMemo->viewport() || drag->target() == TheMemo)
        return;
    RunCommand(m_moveText, [this, selection] {
        if (!DocumentMayChangeNow())
            return;
        TheMemo->setTextCursor(selection);
        Coding().DeleteSelectionWithMarks(false);
        Coding().RefreshMarks(this, true);
    });
}

void TMain::MoveSelectedText(int target, const QMimeData *data)
{
    const QTextCursor selection = TheMemo->textCursor();
    if (!selection.hasSelection() || !DocumentMayChangeNow()
        || (target >= selection.selectionStart() && target <= selection.selectionEnd()))
        return;
    // What the drag carries, else the selection as the drag took it.
    std::unique_ptr<QMimeData> own;
    if (!data) {
        own.reset(new QMimeData);
        const QByteArray rtf = WriteRtfSelection(selection);
        own->setData(QString::fromLatin1(RichTextMimeType), rtf);
        data = own.get();
    }
    // The text leaves its place first, codings kept whole; the place of the drop follows that edit.
    QTextCursor place(TheMemo->document());
    place.setPosition(target);
    Coding().DeleteSelectionWithMarks(false);
    TheMemo->setTextCursor(place);
    TheMemo->InsertMimeData(data);
    Coding().RefreshMarks(this, true);
}

void TMain::FixParagraphClick(bool allCases)
{
    if (!DocumentMayChangeNow())
        return;
    if (allCases) {
        editEveryCase([](QTextDocument *document) { return FixParagraphs(document, 0, document->characterCount() - 1) > 0; });
        return;
    }
    QTextCursor cursor = TheMemo->textCursor();
    const bool whole = !cursor.hasSelection();
    const int from = whole ? 0 : cursor.selectionStart();
    const int to = whole ? TheMemo->document()->characterCount() - 1 : cursor.selectionEnd();
    TheMemo->SuspendUpdates();
    const auto restore = qScopeGuard([this] {
        QTextCursor caret = TheMemo->textCursor();
        caret.clearSelection();
        TheMemo->setTextCursor(caret);
        TheMemo->ResumeUpdates();
    });
    if (FixParagraphs(TheMemo->document(), from, to) > 0) {
        TheMemo->document()->setModified(true);
        Coding().SetLayoutChanged();
        RefreshBookmarks = true;
    }
}

void TMain::editEveryCase(const std::function<bool(QTextDocument *document)> &edit)
{
    if (!DM || !DM->Table1.isOpen() || CurrentDocVar.isEmpty())
        return;
    PostDocument();
    if (TheMemo->document()->isModified()) {
        ShowError(tr("The document could not be written into its case:") + u"\n"_s + DocumentPostError);
        return;
    }
    const int field = DM->Table1.fieldIndex(CurrentDocVar);
    if (field < 0)
        return;
    TheMemo->SuspendUpdates();
    const auto restore = qScopeGuard([this] {
        // The shown case's document is read again with its changes, once the views follow the table again.
        m_documentRecord = 0;
        LoadBoundDocument();
        TheMemo->ResumeUpdates();
        RefreshBookmarks = true;
        Coding().RefreshMarks(this, true);
    });
    DocumentEditWalk walk;
    {
        const QuietCaseViews quiet;
        walk = EditEveryDocument(DM->Table1, field, edit, WalkProgress(tr("Editing documents"), 500));
    }
    if (walk.edited > 0)
        ProjectModified = true;
    QStringList problems;
    if (!walk.failures.isEmpty())
        problems.append(tr("%1 documents could not be written:").arg(walk.failures.size()) + u"\n"_s
                        + walk.failures.constFirst());
    if (walk.unreadable > 0)
        problems.append(tr("%n document(s) could not be read whole and were left as they were.", nullptr,
                           walk.unreadable));
    if (!problems.isEmpty())
        ShowError(problems.join(u"\n\n"_s));
    // What was changed before Stop stays changed: the user hears how far the walk came.
    if (walk.walk.stopped)
        ShowInfo(tr("Stopped after %1 of %2 cases; %n document(s) had been changed.", nullptr, walk.edited)
                     .arg(walk.walk.done)
                     .arg(walk.walk.total));
}

void TMain::RemoveAllGraphics()
{
    // Only a coder who may change documents, and never a read-only variable.
    if (!DocumentMayChangeNow() || TheMemo->saveFormat() != DocumentFormat::Rtf)
        return;
    if (!AskYesNo(tr("Are you sure you want to remove all graphics from all documents?")))
        return;
    editEveryCase([](QTextDocument *document) { return RemovePictures(document) > 0; });
    Packfile1Click();
}
