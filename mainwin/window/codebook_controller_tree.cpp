// CodebookController: what the user does with the codebook tree outside the code dialogs: moving codes and
// categories by drag and drop, coding the document's selection by dropping it on a code, finding codes, the search
// bar, expanding and collapsing, the shortcut list, the Codes menu and the tree's pop-up menu; and the code
// definition dialog opened from the coding bar's new-code button.

#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/project_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/launchers_controller.h"
#include "mainwin/window/pictures_controller.h"

#include "mainwin/window/document_controller.h"
#include "mainwin/window/coding_controller.h"
#include "mainwin/forms/codebook_category_dialog.h"
#include "mainwin/forms/codebook_code_dialog.h"
#include "mainwin/forms/codebook_find_dialog.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/image_view.h"
#include "store/coding/mark_layout.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/codebook_model.h"
#include "store/forms/control_sizing.h"
#include "store/message_boxes.h"
#include "store/program_settings.h"
#include "store/project/project_options.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/settings_access.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Reads the model position stored in column 0 under CodebookIndexRole; a null item, as
// currentItem() gives with nothing selected, becomes -1. The number is a snapshot from when the
// tree was filled, so a caller that indexes the model must still compare it with
// Codebook->count(). An item without a stored number would read as 0, the first entry, not as -1.
int treeIndexOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, CodebookIndexRole).toInt() : -1;
}

} // namespace

// The events of the codebook tree that drag and drop and the keys answer.
class CodebookController::CodeTreeEvents : public QObject
{
public:
    // The controller is the parent and so destroys the filter; m_codes is a QPointer and reads
    // null once that destruction has begun, which is the first thing eventFilter tests.
    explicit CodeTreeEvents(CodebookController *codes) : QObject(codes), m_codes(codes) {}

protected:
    // Installed on both the tree and its viewport: key presses are taken from the tree, mouse and
    // drag events from the viewport. Returning true keeps an event from the view; the base call at
    // the end lets the view handle it as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        CodebookController *w = m_codes;
        if (!w || !w->CodeList)
            return QObject::eventFilter(watched, event);
        // Every fault of a drag or key handler leaves the tree as far as it got.
        if (watched == w->CodeList && event->type() == QEvent::KeyPress)
            return w->CodeListKeyDown(static_cast<QKeyEvent *>(event));
        if (watched != w->CodeList->viewport())
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        // Only noted here: the press goes on to the view, which makes the pressed item current,
        // and CodeListStartDrag reads that current item.
        case QEvent::MouseButtonPress: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                m_pressPoint = mouse->position().toPoint();
            break;
        }
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A negative x means that no press is waiting to become a drag; the move is then left
            // to the view.
            if (!(mouse->buttons() & Qt::LeftButton) || m_pressPoint.x() < 0)
                break;
            // With a start distance of 10, a move of 4 across and 5 down sums to 9 and is
            // swallowed, so the view does not select along the way; 6 and 4 sum to 10 and start
            // the drag.
            if ((mouse->position().toPoint() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
                return true;
            // Cleared before the drag starts, because the drag runs its own event loop and the
            // release may not come back here. One press therefore starts one drag at most.
            m_pressPoint = QPoint(-1, -1);
            w->CodeListStartDrag();
            return true;
        }
        case QEvent::MouseButtonRelease:
            m_pressPoint = QPoint(-1, -1);
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            // CodeListDragOver sets the drop action itself; accept() keeps it, where
            // acceptProposedAction() would put the proposed one back.
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (w->CodeListDragOver(drag))
                drag->accept();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            // CodeListDragDrop accepts or ignores the event itself; true keeps the view from
            // answering the same drop.
            w->CodeListDragDrop(drop);
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<CodebookController> m_codes;
    // The place of the left press in viewport coordinates; (-1, -1) when no drag can start.
    QPoint m_pressPoint{-1, -1};
};

// Read from the project's options at each call, so the drag test and the code dialog follow a
// change of the option.
int CodebookController::MaxLevels() const
{
    return CurrentProjectOptions().maxLevels;
}

// Needs the tree, its pop-up and the search bar's widgets built, and also the coding bar's
// buttons, since the new-code button is asked for its icon at the end. Call it once: a second call
// would add the menu items and connections again.
void CodebookController::createCodeTreeCommands()
{
    // The tree's own drag and drop is replaced by ours: the codebook's rules, not the view's.
    CodeList->setDragDropMode(QAbstractItemView::NoDragDrop);
    // Without this the viewport gets no drag or drop events for the filter to answer. It follows
    // the mode call, which can itself switch the accepting of drops off.
    CodeList->viewport()->setAcceptDrops(true);
    auto *events = new CodeTreeEvents(this);
    CodeList->installEventFilter(events);
    CodeList->viewport()->installEventFilter(events);
    // The signal also passes the previous item, which the lambda drops. The new item can be null,
    // for instance when the tree is cleared.
    connect(CodeList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { CodeListItemSelectedChange(item); });

    // The Codes menu: expand, collapse, the search bar, the shortcut list.
    QMenu *CodeMenu = m_window.Menu(TopMenu::Codes);
    CodeMenu->addSeparator();
    ExpandallCodes = m_window.addMenuAction(CodeMenu, u"ExpandallCodes"_s, tr("Expand All"));
    CollapseallCodes = m_window.addMenuAction(CodeMenu, u"CollapseallCodes"_s, tr("Collapse All"));
    CodeMenu->addSeparator();
    Searchbar1 = m_window.addMenuAction(CodeMenu, u"Searchbar1"_s, tr("View Search Bar"));
    Searchbar1->setCheckable(true);
    Listshortcuts1 = m_window.addMenuAction(CodeMenu, u"Listshortcuts1"_s, tr("List Shortcuts..."));
    Listshortcuts1->setShortcut(QKeySequence(Qt::Key_F4));
    m_window.BindCommand(ExpandallCodes, [this] { ExpandallCodesClick(); });
    m_window.BindCommand(CollapseallCodes, [this] { CollapseallCodesClick(); });
    m_window.BindCommand(Searchbar1, [this] { Searchbar1Click(); });
    m_window.BindCommand(Listshortcuts1, [this] { Listshortcuts1Click(); });

    // The pop-up: its groups apart.
    CodePopup->addSeparator();
    ExpandallCodes2 = m_window.addMenuAction(CodePopup, u"ExpandallCodes2"_s, tr("Expand All"));
    CollapseallCodes2 = m_window.addMenuAction(CodePopup, u"CollapseallCodes2"_s, tr("Collapse All"));
    m_window.BindCommand(ExpandallCodes2, [this] { ExpandallCodesClick(); });
    m_window.BindCommand(CollapseallCodes2, [this] { CollapseallCodesClick(); });
    connect(CodeMenu, &QMenu::aboutToShow, this, &CodebookController::CodeMenuClick);
    connect(CodePopup, &QMenu::aboutToShow, this, &CodebookController::CodePopupPopup);

    // The search bar: its mode chosen in the button's menu.
    const QList<QAction *> modes = SearchCodeMenu->actions();
    for (QAction *mode : modes) {
        // The mode is recognised by its object name because its text is translated. The search
        // runs again at once so that text already typed is answered in the new mode.
        connect(mode, &QAction::triggered, this, [this, mode] {
            m_codeSearchFilter = mode->objectName() == u"FilterItem"_s;
            SearchBtn->setText(mode->text());
            SearchCodeChange();
        });
    }
    SearchBtn->setText(tr("Search"));
    connect(SearchCode, &QLineEdit::textChanged, this, &CodebookController::SearchCodeChange);
    // Setting the check mark emits no triggered(), so the panel is shown or hidden separately on
    // the next line.
    Searchbar1->setChecked(CurrentProgramSettings().searchBar);
    SearchCodePanel->setVisible(Searchbar1->isChecked());

    // The coding bar's new-code button: define a code and code the selection with it.
    CodePlus1 = new QAction(tr("New code"), this);
    CodePlus1->setObjectName(u"CodePlus1"_s);
    CodePlus1->setToolTip(tr("New code"));
    QToolButton *codePlusBtn = m_window.Coding().NewCodeButton();
    CodePlus1->setIcon(codePlusBtn->icon());
    m_window.BindCommand(CodePlus1, [this] { CodePlusBtnClick(); });
    // The click is passed on instead of making CodePlus1 the button's default action: the button
    // keeps its own enabled state, which CodingController::UpdateCodingButtons sets.
    connect(codePlusBtn, &QToolButton::clicked, CodePlus1, &QAction::trigger);
}

// ---- Drag and drop ---------------------------------------------------------------------------------------

void CodebookController::CodeListStartDrag()
{
    // "Drag && Drop" in the pop-up allows or forbids dragging.
    const QAction *dragCode = m_window.Coding().DragCodeItem();
    // A missing "Drag && Drop" item counts as permission; an unchecked one forbids the drag.
    if (!Codebook || (dragCode && !dragCode->isChecked()))
        return;
    const int index = treeIndexOf(CodeList->currentItem());
    if (index < 0 || index >= Codebook->count())
        return;
    // Also stops the hint timer, so no hint pops up over the drag.
    m_window.Coding().HideCodeHint();
    // Set before exec(), which returns only when the drag is over: the drag-over tests of the tree
    // and of the text run inside it and read these shared values.
    CodeDragActive = true;
    CodeDragIndex = index;
    // Worked out once per drag; CodeListDragOver passes it with MaxLevels() at each move to judge
    // whether the dragged item fits under the target.
    CodeDragDepth = CodeDragDepthOf(*Codebook, index);
    auto *mime = new QMimeData;
    // The index travels as decimal text, entry 12 as "12"; CodingController::TheMemoDragOver turns
    // it back with toInt().
    mime->setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(index));
    auto *drag = new QDrag(CodeList);
    drag->setMimeData(mime);
    // Both actions are offered because a drop on the tree is a move and a drop on the text a copy.
    // Qt deletes the drag object afterwards.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    // Reached after a drop and after a cancelled drag alike, so CodeDragActive does not outlive
    // the drag.
    m_window.Coding().CodeListEndDrag();
}

// Judges a drag over the tree for both the move events and the drop itself. Besides the answer it
// leaves the kind of drag in the event's drop action, MoveAction for an item of the tree and
// CopyAction for text, and CodeListDragDrop reads it there.
bool CodebookController::CodeListDragOver(QDropEvent *event)
{
    if (!Codebook || DataFile.isEmpty())
        return false;
    QTreeWidgetItem *targetItem = CodeList->itemAt(event->position().toPoint());
    const int target = treeIndexOf(targetItem);
    const bool fromTree = event->source() == CodeList
                          || (event->mimeData() && event->mimeData()->hasFormat(QString::fromLatin1(CodeDragMimeType)));
    if (fromTree) {
        // The format alone is not enough: CodeDragIndex and CodeDragDepth have a meaning only
        // while CodeDragActive is set.
        if (!CodeDragActive || !AcceptCodebookMove(*Codebook, CodeDragIndex, target, CodeDragDepth, MaxLevels()))
            return false;
        if (!HasRight(RightModifyCodebook) || !HasRight(RightCodingFeatures))
            return false;
        event->setDropAction(Qt::MoveAction);
        return true;
    }
    // Text from the document: only on a code, only where it can be coded.
    if (!AcceptTextDropOnCode(*Codebook, target) || !m_window.Coding().mayCodeDocument())
        return false;
    // Shows where the text would land and, through CodeListItemSelectedChange, puts the code's
    // name in the code boxes. CodeListDragDrop relies on it too, as it takes the code from the
    // current item.
    if (CodeList->currentItem() != targetItem)
        CodeList->setCurrentItem(targetItem);
    // A copy: the editor must never take the dragged text out of the document.
    event->setDropAction(Qt::CopyAction);
    return true;
}

void CodebookController::CodeListDragDrop(QDropEvent *event)
{
    // The test is repeated at the drop, for its verdict and because it sets the drop action read
    // below.
    if (!CodeListDragOver(event)) {
        event->ignore();
        return;
    }
    const bool fromTree = event->dropAction() == Qt::MoveAction;
    event->accept();
    if (fromTree) {
        const int target = treeIndexOf(CodeList->itemAt(event->position().toPoint()));
        CodeDragActive = false;
        // A negative result means that nothing was moved: the tree is not refilled and nothing is
        // saved.
        if (MoveCodebookItem(*Codebook, CodeDragIndex, target) < 0)
            return;
        // A move shifts the positions of other entries, so the indexes stored in the old items no
        // longer fit the model.
        FillCodebookTree(CodeList, *Codebook);
        (void)SaveCode();   // a failure is recorded and told at the next save
        return;
    }
    const int index = treeIndexOf(CodeList->currentItem());
    if (index < 0 || index >= Codebook->count() || !Codebook->item(index).isCode())
        return;
    LastCodeIndex = index;
    // With Ctrl held the new coding stays selected in the text; otherwise the caret goes to the
    // start of the coded passage.
    m_window.Coding().AddCodeInmemo(Codebook->item(index).text, m_window.Coding().CtrlKeyHeld());
}

// Copies the name of the selected code into the coding bar's box and the picture view's box. A
// category, or no item at all, leaves both boxes as they were.
void CodebookController::CodeListItemSelectedChange(QTreeWidgetItem *item)
{
    if (!Codebook)
        return;
    const int index = treeIndexOf(item);
    if (index < 0 || index >= Codebook->count() || !Codebook->item(index).isCode())
        return;
    CodeList2->setText(Codebook->item(index).text);
    if (TTreeCombo *box = m_window.Pictures().CodeBox())
        box->setText(Codebook->item(index).text);
}

// ---- Keys and finding ------------------------------------------------------------------------------------

bool CodebookController::CodeListKeyDown(QKeyEvent *event)
{
    // Ctrl must be the only one of these four modifiers, so Ctrl+Shift+F goes on to the tree.
    // Others, such as the keypad flag, are masked out and do no harm.
    if ((event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier))
        != Qt::ControlModifier)
        return false;
    if (event->key() == Qt::Key_F) {
        const int index = treeIndexOf(CodeList->currentItem());
        if (index < 0)
            return true;
        // Made at the first Ctrl+F and kept, so the signal is connected once and the text searched
        // for stays in the dialog.
        if (!FindCode) {
            FindCode = new TFindCodeDlg(&m_window);
            connect(FindCode, &TFindCodeDlg::find, this, &CodebookController::FindCodeFind);
        }
        FindCode->Tag = index;
        // Takes x from the editor and y from the tree: with the editor's viewport at (400, 150) on
        // the screen and the tree's at (20, 180), the dialog opens at (400, 180), level with the
        // tree's top but over the text.
        const QPoint left = m_window.Document().TheMemo()->viewport()->mapToGlobal(QPoint(0, 0));
        const QPoint top = CodeList->viewport()->mapToGlobal(QPoint(0, 0));
        FindCode->move(left.x(), top.y());
        FindCode->show();
        FindCode->raise();
        FindCode->activateWindow();
        FindCode->FindText->setFocus();
        return true;
    }
    if (event->key() == Qt::Key_Delete) {
        // Ctrl+Delete follows the same decision as the menu item, worked out for the present
        // selection. The key is swallowed even where deleting is not allowed.
        const CodeMenuEntry allowed = codeMenuDecision().remove;
        if (DeleteCode1 && m_window.IsCommandBound(DeleteCode1) && allowed.shown && allowed.enabled)
            DeleteCode1->trigger();
        return true;
    }
    return false;
}

void CodebookController::FindCodeFind()
{
    if (!Codebook || !FindCode)
        return;
    const int selected = treeIndexOf(CodeList->currentItem());
    const int found = FindNextCodebookItem(*Codebook, FindCode->findText(), selected, FindCode->Tag);
    if (found < 0) {
        ShowInfo(tr("String not found!"));
        return;
    }
    // The hit becomes the point from which the next search is told to go on. After a failed search
    // Tag keeps its value.
    FindCode->Tag = found;
    SelectCodeListItem(found);
}

void CodebookController::SelectCodeListItem(int index)
{
    // Walks all items, those under collapsed parents included, because there is no map from index
    // to item. With no match the selection stays. Setting the current item also fills the code
    // boxes, and scrolling to it opens its collapsed parents.
    for (QTreeWidgetItemIterator it(CodeList); *it; ++it) {
        if (treeIndexOf(*it) == index) {
            CodeList->setCurrentItem(*it);
            CodeList->scrollToItem(*it);
            return;
        }
    }
}

void CodebookController::SearchCodeChange()
{
    if (m_codeSearchFilter)
        FilterTree(SearchCode, CodeList);
    else
        FindInTree(SearchCode, CodeList);
}

void CodebookController::Searchbar1Click()
{
    // Triggering a checkable action switches it before its command runs, so this is already the
    // new state.
    const bool shown = Searchbar1->isChecked();
    SearchCodePanel->setVisible(shown);
    CurrentProgramSettings().searchBar = shown;
    (void)WriteAppSetting(u"OPTIONS"_s, u"Search bar"_s, shown ? u"1"_s : u"0"_s);   // a lost preference is no failure
    m_window.Project().SetCodeSearchShown(shown);
}

void CodebookController::ExpandallCodesClick()
{
    CodeList->expandAll();
}

void CodebookController::CollapseallCodesClick()
{
    CodeList->collapseAll();
}

void CodebookController::Listshortcuts1Click()
{
    if (Codebook)
        ShowInfo(CodebookShortcutList(*Codebook, tr("No shortcuts")));
}

// ---- Menus -----------------------------------------------------------------------------------------------

CodeMenuDecision CodebookController::codeMenuDecision() const
{
    // Gathers the state that decides the menus and leaves the rules to DecideCodeMenus. Both menus
    // and Ctrl+Delete ask here, so they agree. With no codebook the count is 0, and with no
    // selection neither selection flag is set.
    CodeMenuInput input;
    input.canCode = m_window.MayCode();
    input.canEditCodebook = m_window.MayEditCodebook();
    const QAction *codeRetrieval = m_window.Launchers().CodeRetrievalItem();
    input.retrieveShown = codeRetrieval && codeRetrieval->isVisible();
    input.itemCount = Codebook ? Codebook->count() : 0;
    const int selected = treeIndexOf(CodeList->currentItem());
    input.selected = selected >= 0;
    input.selectedTopLevel = selected >= 0 && Codebook && Codebook->level(selected) == 0;
    return DecideCodeMenus(input);
}

// Shows a code menu item as decided, when its command is bound; enables it as decided.
void CodebookController::applyCodeMenuEntry(QAction *action, const CodeMenuEntry &entry) const
{
    if (!action)
        return;
    // An item whose command is not bound stays hidden whatever was decided, so the menu offers no
    // dead entry.
    action->setVisible(entry.shown && m_window.IsCommandBound(action));
    action->setEnabled(entry.enabled);
}

void CodebookController::CodeMenuClick()
{
    // Done before the decision, so the menus are decided on the state after saving.
    m_window.Project().SaveModifications();
    const CodeMenuDecision d = codeMenuDecision();
    const auto apply = [this](QAction *action, const CodeMenuEntry &entry) { applyCodeMenuEntry(action, entry); };
    apply(AddCode1, d.add);
    apply(EditCode1, d.edit);
    apply(DeleteCode1, d.remove);
    apply(MergeCode1, d.merge);
    apply(SortCodebook1, d.sortMenu);
    apply(Replace1, d.searchReplace);
    apply(ExportCodebook1, d.exportCodes);
    apply(ExpandallCodes, d.expandCollapse);
    apply(CollapseallCodes, d.expandCollapse);
    apply(Printcodebook1, d.print);
}

void CodebookController::CodePopupPopup()
{
    m_window.Project().SaveModifications();
    m_window.Coding().HideCodeHint();
    const CodeMenuDecision d = codeMenuDecision();
    const auto apply = [this](QAction *action, const CodeMenuEntry &entry) { applyCodeMenuEntry(action, entry); };
    apply(AddCode2, d.add);
    apply(EditCode2, d.edit);
    apply(DeleteCode2, d.remove);
    apply(MergeCode2, d.merge);
    apply(SortCodebook2, d.sortPopup);
    apply(Replace2, d.searchReplace);
    apply(ExpandallCodes2, d.expandCollapse);
    apply(CollapseallCodes2, d.expandCollapse);
    // This item and the retrieval item below belong to other controllers but stand in this pop-up,
    // so their state is set here.
    apply(m_window.Coding().DragCodeItem(), d.dragDrop);
    apply(Print3, d.print);
    apply(m_window.Launchers().RetrieveSegmentsItem(), d.retrieve);
    // A separator shows only with an item of its group after it.
    const QList<QAction *> actions = CodePopup->actions();
    // Each separator is hidden first and waits for the next visible item. Take A, line, hidden B,
    // line, C: the second line replaces the first as the waiting one and C shows it, so one line
    // remains. A line before the first visible item or after the last stays hidden.
    QAction *pending = nullptr;
    bool anyBefore = false;
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            action->setVisible(false);
            pending = action;
        } else if (action->isVisible()) {
            if (pending && anyBefore)
                pending->setVisible(true);
            pending = nullptr;
            anyBefore = true;
        }
    }
}

// ---- The code definition dialog --------------------------------------------------------------------------

int CodebookController::RunCodeDefinition(bool modify, bool singleAdd)
{
    // Returns the model index of the code added or edited, or -1 for none; a category sent on to
    // its own dialog gives back its index whether or not it was changed.
    if (!Codebook)
        return -1;
    const int selected = treeIndexOf(CodeList->currentItem());
    // A category is edited in its own dialog.
    if (modify && selected >= 0 && selected < Codebook->count() && !Codebook->item(selected).isCode()) {
        EditCategory(selected);
        return selected;
    }
    const QString nameBefore =
        modify && selected >= 0 && selected < Codebook->count() ? Codebook->item(selected).text : QString();
    ModifyMode = modify;
    SingleAdd = singleAdd;
    InitialShortcut = QChar();
    if (modify && selected >= 0 && selected < Codebook->count()) {
        const QString shortcut = Codebook->item(selected).columns[ShortcutColumn];
        // One character at most: the first of the shortcut column, or a null character where the
        // column is empty.
        InitialShortcut = shortcut.isEmpty() ? QChar() : shortcut.at(0);
    }
    TEditCodeDlg dialog(*Codebook, selected, MaxLevels(), &m_window.Project().LastCodeHue(), CurrentProgramSettings().cycleColor,
                        &m_window);
    // Each added code is written back at once: closing the dialog never loses one.
    connect(&dialog, &TEditCodeDlg::codeAdded, this, [this] { (void)SaveCode(); });   // a failure is recorded and told at the next save
    dialog.Initialize();
    const int result = dialog.exec();
    // Read whatever the dialog's result, because codes may have been added before it was closed.
    const int index = dialog.resultIndex();
    // A renamed code is written only once its codings carry the new name (EditCodeClick).
    const bool renamed = modify && index >= 0 && index < Codebook->count() && Codebook->item(index).text != nameBefore;
    // The tree is refilled before the selection, since SelectCodeListItem looks for the index
    // stored in the new items. After a rename none of this is done here.
    if (index >= 0 && !renamed) {
        (void)SaveCode();   // a failure is recorded and told at the next save
        FillCodebookTree(CodeList, *Codebook);
        SelectCodeListItem(index);
    }
    // If entry 7 was added and the dialog then closed without accepting, the result is 7, but -1
    // with singleAdd, so that a cancelled dialog codes nothing.
    return result == QDialog::Accepted ? index : (singleAdd ? -1 : index);
}

void CodebookController::EditCategory(int index)
{
    if (!Codebook || index < 0 || index >= Codebook->count() || Codebook->item(index).isCode())
        return;
    // The dialog calls back to save; the tree is refilled each time because a changed category may
    // look or lie differently in it.
    TCategoryEditDlg dialog(*Codebook, index, [this] {
        (void)SaveCode();   // a failure is recorded and told at the next save
        FillCodebookTree(CodeList, *Codebook);
    }, &m_window);
    dialog.exec();
}

void CodebookController::CodePlusBtnClick()
{
    // Checked before the dialog opens, so that no code is defined for a selection that cannot be
    // coded.
    if (!Codebook || DataFile.isEmpty() || !m_window.Document().TheMemo()->textCursor().hasSelection() || !m_window.Coding().mayCodeDocument())
        return;
    const int index = RunCodeDefinition(false, true);
    if (index < 0 || index >= Codebook->count())
        return;
    // Leaves the new code in the coding bar's box, ready for "Apply code" on the next passage.
    CodeList2->setText(Codebook->item(index).text);
    m_window.Coding().AddCodeInmemo(Codebook->item(index).text, false);
}

// ---- The code lists of the retrieval windows ---------------------------------------------------------------

QList<CodeCheckEntry> CodebookController::ReLoadCodeCheckList(const QStringList &checkedBefore)
{
    QList<CodeCheckEntry> entries;
    if (Codebook)
        entries = CodeCheckEntries(*Codebook, checkedBefore);
    // Cleared even without a codebook: the caller now holds the current list, be it empty.
    CodebookChanged = false;
    return entries;
}

