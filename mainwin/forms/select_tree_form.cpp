/*
 * Shows a copy of a codebook as a tree in which the user either picks one target code or checks
 * any number of codes. The caller fills the tree first, with ReadTree for the single choice or
 * LoadItems for the checks, and afterwards reads SelectedIndex or passes its list to SaveItems.
 * MergeMode and RecodeMode are both false in check mode; OK, the context menu and the refill after
 * a new code depend on them. Items are tied to the codebook by the index stored under
 * CodebookIndexRole, so a codebook that changes makes a refill necessary.
 */
#include "mainwin/forms/select_tree_form.h"

#include "mainwin/code_selection_rules.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/layout_widgets.h"
#include "store/coding/codebook_model.h"
#include "store/forms/control_sizing.h"
#include "store/message_boxes.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

TSelectTreeForm::TSelectTreeForm(const CodebookModel *codebook, QWidget *parent)
    : QDialog(parent)
    , m_codebook(codebook)
{
    setObjectName(u"SelectTreeForm"_s);
    setWindowTitle(tr("Code selection"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(this);
    auto *search = new QHBoxLayout;
    SearchMenu = new QMenu(this);
    SearchMenu->setObjectName(u"SearchMenu"_s);
    QAction *searchItem = SearchMenu->addAction(tr("Search"));
    searchItem->setObjectName(u"SearchItem"_s);
    QAction *filterItem = SearchMenu->addAction(tr("Filter"));
    filterItem->setObjectName(u"FilterItem"_s);
    connect(searchItem, &QAction::triggered, this, [this] { SetFilterMode(false); });
    connect(filterItem, &QAction::triggered, this, [this] { SetFilterMode(true); });
    SearchBtn = new QToolButton(this);
    SearchBtn->setObjectName(u"SearchBtn"_s);
    SearchBtn->setMenu(SearchMenu);
    SearchBtn->setPopupMode(QToolButton::InstantPopup);
    SearchBtn->setText(tr("Search"));
    SearchCode = new QLineEdit(this);
    SearchCode->setObjectName(u"SearchCode"_s);
    SearchCode->setClearButtonEnabled(true);
    connect(SearchCode, &QLineEdit::textChanged, this, &TSelectTreeForm::SearchCodeChange);
    search->addWidget(SearchBtn);
    search->addWidget(SearchCode, 1);
    layout->addLayout(search);
    Tree = new QTreeWidget(this);
    Tree->setObjectName(u"Tree"_s);
    Tree->setHeaderHidden(true);
    layout->addWidget(Tree);
    auto *row = new QHBoxLayout;
    NewCodeBtn = new QToolButton(this);
    NewCodeBtn->setObjectName(u"NewCodeBtn"_s);
    NewCodeBtn->setText(tr("New code..."));
    connect(NewCodeBtn, &QToolButton::clicked, this, &TSelectTreeForm::NewCodeBtnClick);
    row->addWidget(NewCodeBtn);
    // The cast gives null for a missing parent and for one that is no host; AddCode then stays
    // empty and the button hidden.
    if (auto *host = dynamic_cast<SelectTreeCodeHost *>(parent)) {
        AddCode = [host](int selected) { return host->AddCodeFromTree(selected); };
        NewCodeBtn->setEnabled(host->MayAddCodeFromTree());
    }
    NewCodeBtn->setVisible(bool(AddCode));
    FreqBtn = new QToolButton(this);
    FreqBtn->setObjectName(u"FreqBtn"_s);
    FreqBtn->setText(tr("Code Selection"));
    FreqBtn->hide();
    connect(FreqBtn, &QToolButton::clicked, this, &TSelectTreeForm::FreqBtnClick);
    row->addWidget(FreqBtn);
    row->addStretch();
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkBtn = Buttons->button(QDialogButtonBox::Ok);
    row->addWidget(Buttons);
    layout->addLayout(row);
    connect(Buttons, &QDialogButtonBox::accepted, this, &TSelectTreeForm::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Tree, &QTreeWidget::currentItemChanged, this, &TSelectTreeForm::UpdateOkEnabled);
    // A check made by the user is passed on to the items below it. Code that sets checks itself
    // blocks the tree's signals, so that this does not run.
    connect(Tree, &QTreeWidget::itemChanged, this, &TSelectTreeForm::itemChecked);
    TreeMenu = new QMenu(this);
    TreeMenu->addAction(tr("Select all"), this, [this] { SetAllChecked(true); });
    TreeMenu->addAction(tr("Unselect all"), this, [this] { SetAllChecked(false); });
    Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &point) {
        if (!MergeMode && !RecodeMode)
            TreeMenu->popup(Tree->viewport()->mapToGlobal(point));
    });
    // OK follows every change of the selection, also the mouse's and the search box's.
    connect(Tree, &QTreeWidget::itemSelectionChanged, this, &TSelectTreeForm::UpdateOkEnabled);
    connect(Tree, &QTreeWidget::itemClicked, this, &TSelectTreeForm::UpdateOkEnabled);
    // In check mode UpdateOkEnabled leaves OK as it is, so there a double click closes the form
    // with OK as well.
    connect(Tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        UpdateOkEnabled();
        if (OkBtn->isEnabled())
            accept();
    });
}

// The modes and SourceIndex are set before anything else, since UpdateOkEnabled judges every later
// selection by them. An index outside the codebook only leaves the name in the title empty.
void TSelectTreeForm::ReadTree(int index, bool merge)
{
    MergeMode = merge;
    RecodeMode = !merge;
    SourceIndex = index;
    fillSingleChoice();
    const QString source = m_codebook && index >= 0 && index < m_codebook->count()
                               ? m_codebook->item(index).text.toUpper()
                               : QString();
    setWindowTitle(merge ? tr("Merge %1 into...").arg(source) : tr("Change from %1 to...").arg(source));
    // The fill ran with the tree's signals blocked, so nothing has judged a selection yet; the
    // next one decides through UpdateOkEnabled.
    OkBtn->setEnabled(false);

    // As high as the items need, up to 85 % of the screen; as wide as the longest name needs.
    int count = 0;
    int width = 300;
    const QFontMetrics metrics(Tree->font());
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        ++count;
        // A quarter is added to the text width, plus 100 pixels. A name 200 pixels wide gives 250
        // + 100 = 350; one of 150 gives 288 and the minimum of 300 stays.
        width = std::max(width, int(std::lround(1.25 * metrics.horizontalAdvance((*it)->text(0)))) + 100);
    }
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    const int itemHeight = std::max(metrics.height() + 2, 16);
    // With rows of 18 pixels, 20 items need 360 + 88 = 448. On a screen 768 high the limit is 652,
    // reached from 32 items on.
    const int height = std::min(int(screen.height() * 0.85), itemHeight * count + 8 + 80);
    // The minimum height of 200 is applied after the screen limit: 3 rows of 18 pixels would give
    // 142 and are raised to 200.
    resize(std::min(width, int(screen.width() * 0.85)), std::max(height, 200));
    FitTitle(this);
}

// Rebuilds the tree without check boxes, for ReadTree and for the refill after a new code. Signals
// are blocked meanwhile, so both callers set the state of OK themselves afterwards.
void TSelectTreeForm::fillSingleChoice()
{
    const QSignalBlocker block(Tree);
    if (m_codebook)
        FillCodebookTree(Tree, *m_codebook);
    Tree->expandAll();
}

void TSelectTreeForm::LoadItems(const QListWidget *checkList)
{
    MergeMode = false;
    RecodeMode = false;
    SourceIndex = -1;
    FreqBtn->hide();
    m_entries.clear();
    // The entries are copied, so a later refill does not need the caller's list again. A null list
    // gives no entries.
    for (int row = 0; checkList && row < checkList->count(); ++row)
        m_entries.append({checkList->item(row)->text(), checkList->item(row)->checkState() == Qt::Checked});
    if (!m_codebook)
        return;
    fillCheckMode(m_entries);
    int count = 0;
    int width = 0;
    const QFontMetrics metrics(Tree->font());
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        ++count;
        width = std::max(width, metrics.horizontalAdvance((*it)->text(0)));
    }
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    resize(SelectionFormSize(count, std::max(metrics.height() + 2, 16), width, 80, screen.size(), 0.8));
}

// Works in two passes: CheckModeTree decides from a flat list which items stay and which are
// checked, then the full tree is built and cut down to that result. The codebook must not be null;
// both callers test it first.
void TSelectTreeForm::fillCheckMode(const QList<CheckListEntry> &entries)
{
    QList<SelectionTreeItem> items;
    for (int i = 0; i < m_codebook->count(); ++i)
        items.append({m_codebook->level(i), m_codebook->item(i).state, m_codebook->item(i).text, false, i});
    // Being in the map means that the item stays; the value is its check. The key is the codebook
    // index and not the name, so items of the same name are kept apart.
    QHash<int, bool> kept;
    for (const SelectionTreeItem &item : CheckModeTree(items, entries))
        kept.insert(item.index, item.checked);

    // Without the block each setCheckState below would reach itemChecked. As children are handled
    // before their parent, the parent's state would then overwrite the checks just given to them.
    const QSignalBlocker block(Tree);
    FillCodebookTree(Tree, *m_codebook);
    QList<QTreeWidgetItem *> all;
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
        all.append(*it);
    // From the last to the first, so that no removed item takes a kept one along.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        QTreeWidgetItem *item = *it;
        const int index = item->data(0, CodebookIndexRole).toInt();
        if (!kept.contains(index)) {
            // Deleting an item frees its children too. They come later in tree order and so
            // earlier in this loop, which means that no pointer still to be visited is freed.
            delete item;
            continue;
        }
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, kept.value(index) ? Qt::Checked : Qt::Unchecked);
    }
    Tree->expandAll();
}

void TSelectTreeForm::LoadItemsWithStat(const QListWidget *checkList, const QListWidget *documentList)
{
    StatDocs.clear();
    for (int row = 0; documentList && row < documentList->count(); ++row) {
        if (documentList->item(row)->checkState() == Qt::Checked)
            StatDocs.append(documentList->item(row)->text());
    }
    LoadItems(checkList);
    // This has to follow LoadItems, which hides the button.
    FreqBtn->setVisible(!StatDocs.isEmpty());
}

void TSelectTreeForm::FreqBtnClick()
{
    if (!GetCodeList || StatDocs.isEmpty())
        return;
    // The answer is one string with a code on each line. An empty one leaves the present checks
    // alone instead of clearing them.
    const QString chosen = GetCodeList(StatDocs);
    if (chosen.isEmpty())
        return;
    const QStringList codes = chosen.split(u'\n');
    const QSignalBlocker block(Tree);
    // Items are compared by their text, so all items with a returned name are checked, and the
    // others lose their check.
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        if ((*it)->flags().testFlag(Qt::ItemIsUserCheckable))
            (*it)->setCheckState(0, codes.contains((*it)->text(0)) ? Qt::Checked : Qt::Unchecked);
    }
}

// Goes by text in both directions: the checked names are gathered from the tree, then every entry
// of the list is set from them. Entries with the same text therefore end up with the same state,
// and an entry the tree does not hold is unchecked.
void TSelectTreeForm::SaveItems(QListWidget *checkList) const
{
    if (!checkList)
        return;
    QSet<QString> checked;
    // The iterator has no filter flag and so visits hidden items too; a checked code counts even
    // while it is not visible.
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        if ((*it)->checkState(0) == Qt::Checked)
            checked.insert((*it)->text(0));
    }
    for (int row = 0; row < checkList->count(); ++row) {
        QListWidgetItem *entry = checkList->item(row);
        entry->setCheckState(checked.contains(entry->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

// Hidden items are changed as well, since the iterator visits them too. With signals blocked each
// item is set once here and not again through itemChecked.
void TSelectTreeForm::SetAllChecked(bool checked)
{
    const QSignalBlocker block(Tree);
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        if ((*it)->flags().testFlag(Qt::ItemIsUserCheckable))
            (*it)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
}

// Copies the state of a changed item to everything below it, never upwards. Checking a category
// with codes A and B checks both; unchecking A afterwards leaves the category and B checked.
void TSelectTreeForm::itemChecked(QTreeWidgetItem *item)
{
    if (m_propagating || !item || !item->flags().testFlag(Qt::ItemIsUserCheckable))
        return;
    // Each setCheckState below emits itemChanged and comes back here; the flag makes those nested
    // calls return at once.
    m_propagating = true;
    const Qt::CheckState state = item->checkState(0);
    QList<QTreeWidgetItem *> pending;
    for (int i = 0; i < item->childCount(); ++i)
        pending.append(item->child(i));
    // The list serves as a stack in place of recursion. The order does not matter, since all
    // descendants get the same state.
    while (!pending.isEmpty()) {
        QTreeWidgetItem *child = pending.takeLast();
        child->setCheckState(0, state);
        for (int i = 0; i < child->childCount(); ++i)
            pending.append(child->child(i));
    }
    m_propagating = false;
}

void TSelectTreeForm::SearchCodeChange()
{
    if (m_filterMode)
        FilterTree(SearchCode, Tree);
    else
        FindInTree(SearchCode, Tree);
    UpdateOkEnabled();
}

void TSelectTreeForm::SetFilterMode(bool filter)
{
    m_filterMode = filter;
    SearchBtn->setText(filter ? tr("Filter") : tr("Search"));
    SearchCodeChange();
}

void TSelectTreeForm::NewCodeBtnClick()
{
    if (!AddCode || !m_codebook || !NewCodeBtn->isEnabled())
        return;
    // The name is taken before the code is added, because SourceIndex may point to another item
    // afterwards.
    const QString source = SourceIndex >= 0 && SourceIndex < m_codebook->count()
                               ? m_codebook->item(SourceIndex).text
                               : QString();
    int added = -1;
    {
        // The code definition dialog goes in front: this form stops staying on top meanwhile. The flag is
        // changed on the native window, since changing the widget's flags would hide the form and so end
        // its modal loop.
        QWindow *window = windowHandle();
        // Without a native window there is no flag to take away, and the guard below then does
        // nothing.
        const bool onTop = window && window->flags().testFlag(Qt::WindowStaysOnTopHint);
        if (onTop)
            window->setFlags(window->flags() & ~Qt::WindowStaysOnTopHint);
        // Puts the flag back however the block is left, by an exception too. The handle is
        // compared first, since the native window may have been replaced while the other dialog
        // was open.
        const auto restore = qScopeGuard([&] {
            if (onTop && windowHandle() == window)
                window->setFlags(window->flags() | Qt::WindowStaysOnTopHint);
        });
        added = AddCode(SelectedIndex());
    }
    // A negative index means that nothing was added; the tree and the search text then stay as
    // they were.
    if (added < 0 || added >= m_codebook->count())
        return;
    // The new code must be seen: the search box lets every item show again.
    {
        // Blocked so that the cleared text does not start a search in a tree that is about to be
        // rebuilt.
        const QSignalBlocker block(SearchCode);
        SearchCode->clear();
    }
    if (MergeMode || RecodeMode) {
        // Indexes after the new code moved by one: the source is found again by its name.
        if (!source.isEmpty() && (SourceIndex >= m_codebook->count() || m_codebook->item(SourceIndex).text != source)) {
            // If the source stood at 5 and the new code went in at 3, index 5 now holds the former
            // item 4. The names differ, and the search finds the source at 6. Categories of the
            // same name are passed over.
            for (int i = 0; i < m_codebook->count(); ++i) {
                if (m_codebook->item(i).isCode() && m_codebook->item(i).text == source) {
                    SourceIndex = i;
                    break;
                }
            }
        }
        fillSingleChoice();
    } else {
        // The checks made so far stay; so do the caller's entries the tree does not show.
        QList<CheckListEntry> entries;
        QSet<QString> shown;
        // The tree is read first because its checks are newer than those in m_entries; for a name
        // found in both, the tree's state counts.
        for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
            entries.append({(*it)->text(0), (*it)->checkState(0) == Qt::Checked});
            shown.insert((*it)->text(0));
        }
        for (const CheckListEntry &entry : std::as_const(m_entries)) {
            if (!shown.contains(entry.text))
                entries.append(entry);
        }
        fillCheckMode(entries);
    }
    // The refill made new items, so the code is looked up by its index. If the tree does not hold
    // it, nothing is selected here.
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        if ((*it)->data(0, CodebookIndexRole).toInt() == added) {
            Tree->setCurrentItem(*it);
            Tree->scrollToItem(*it);
            break;
        }
    }
    UpdateOkEnabled();
}

void TSelectTreeForm::SelectItemText(const QString &text)
{
    QTreeWidgetItem *first = nullptr;
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        if (!first)
            first = *it;
        if ((*it)->text(0) == text) {
            Tree->setCurrentItem(*it);
            // Called directly, because no signal comes when the item was already the current one.
            UpdateOkEnabled();
            return;
        }
    }
    if (first)
        Tree->setCurrentItem(first);
    UpdateOkEnabled();
}

int TSelectTreeForm::SelectedIndex() const
{
    const QTreeWidgetItem *item = Tree->currentItem();
    return item ? item->data(0, CodebookIndexRole).toInt() : -1;
}

QString TSelectTreeForm::SelectedText() const
{
    const QTreeWidgetItem *item = Tree->currentItem();
    return item ? item->text(0) : QString();
}

void TSelectTreeForm::UpdateOkEnabled()
{
    if (!MergeMode && !RecodeMode)
        return;
    OkBtn->setEnabled(m_codebook && SingleChoiceTargetAllowed(*m_codebook, SelectedIndex(), SourceIndex));
}

void TSelectTreeForm::accept()
{
    // A double click or a direct call can get here without the button, so the state of OK is
    // tested again. In single choice an enabled OK also means that there is a codebook, which the
    // merge question relies on.
    if ((MergeMode || RecodeMode) && !OkBtn->isEnabled())
        return;
    if (MergeMode) {
        const QString source = m_codebook->item(SourceIndex).text.toUpper();
        const bool yes =
            AskYesNo(tr("Are you sure you want to merge %1 into %2").arg(source, SelectedText().toUpper()));
        if (!yes) {
            // Answering no closes the whole form as cancelled; it does not lead back to the tree.
            reject();
            return;
        }
    }
    QDialog::accept();
}

// QDialog's accept and reject both end here, so the search box is emptied on either way out.
void TSelectTreeForm::done(int result)
{
    // Closing empties the search box.
    {
        // With signals on, clearing would run the search and could move the selection that the
        // caller reads after closing.
        const QSignalBlocker block(SearchCode);
        SearchCode->clear();
    }
    QDialog::done(result);
}

void TSelectTreeForm::showEvent(QShowEvent *event)
{
    ApplyPageColor(this);
    StyleFormControls(this);
    // Decided again here, since AddCode is a public field that a caller can set after
    // construction.
    NewCodeBtn->setVisible(bool(AddCode));
    QDialog::showEvent(event);
    SearchCode->setFocus();
}
