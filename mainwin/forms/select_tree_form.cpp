#include "mainwin/forms/select_tree_form.h"

#include "mainwin/code_selection_rules.h"
#include "mainwin/forms/codebook_views.h"
#include "store/coding/codebook_model.h"
#include "store/forms/control_sizing.h"
#include "store/message_boxes.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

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
    Tree = new QTreeWidget(this);
    Tree->setObjectName(u"Tree"_s);
    Tree->setHeaderHidden(true);
    layout->addWidget(Tree);
    auto *row = new QHBoxLayout;
    NewCodeBtn = new QToolButton(this);
    NewCodeBtn->setObjectName(u"NewCodeBtn"_s);
    NewCodeBtn->setText(tr("New code..."));
    // Shown once the code definition dialog can add a code from here.
    NewCodeBtn->hide();
    row->addWidget(NewCodeBtn);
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
    connect(Tree, &QTreeWidget::itemChanged, this, &TSelectTreeForm::itemChecked);
    TreeMenu = new QMenu(this);
    TreeMenu->addAction(tr("Select all"), this, [this] { SetAllChecked(true); });
    TreeMenu->addAction(tr("Unselect all"), this, [this] { SetAllChecked(false); });
    Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &point) {
        if (!MergeMode && !RecodeMode)
            TreeMenu->popup(Tree->viewport()->mapToGlobal(point));
    });
    connect(Tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        UpdateOkEnabled();
        if (OkBtn->isEnabled())
            accept();
    });
}

void TSelectTreeForm::ReadTree(int index, bool merge)
{
    MergeMode = merge;
    RecodeMode = !merge;
    SourceIndex = index;
    if (m_codebook)
        FillCodebookTree(Tree, *m_codebook);
    Tree->expandAll();
    const QString source = m_codebook && index >= 0 && index < m_codebook->count()
                               ? m_codebook->item(index).text.toUpper()
                               : QString();
    setWindowTitle(merge ? tr("Merge ") + source + tr(" into...") : tr("Change from ") + source + tr(" to..."));
    OkBtn->setEnabled(false);

    // As high as the items need, up to 85 % of the screen; as wide as the longest name needs.
    int count = 0;
    int width = 300;
    const QFontMetrics metrics(Tree->font());
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        ++count;
        width = std::max(width, int(std::lround(1.25 * metrics.horizontalAdvance((*it)->text(0)))) + 100);
    }
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    const int itemHeight = std::max(metrics.height() + 2, 16);
    const int height = std::min(int(screen.height() * 0.85), itemHeight * count + 8 + 80);
    resize(std::min(width, int(screen.width() * 0.85)), std::max(height, 200));
}

void TSelectTreeForm::LoadItems(const QListWidget *checkList)
{
    MergeMode = false;
    RecodeMode = false;
    SourceIndex = -1;
    FreqBtn->hide();
    if (!m_codebook)
        return;
    QList<CheckListEntry> entries;
    for (int row = 0; checkList && row < checkList->count(); ++row)
        entries.append({checkList->item(row)->text(), checkList->item(row)->checkState() == Qt::Checked});
    QList<SelectionTreeItem> items;
    for (int i = 0; i < m_codebook->count(); ++i)
        items.append({m_codebook->level(i), m_codebook->item(i).state, m_codebook->item(i).text, false, i});
    QHash<int, bool> kept;
    for (const SelectionTreeItem &item : CheckModeTree(items, entries))
        kept.insert(item.index, item.checked);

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
            delete item;
            continue;
        }
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, kept.value(index) ? Qt::Checked : Qt::Unchecked);
    }
    Tree->expandAll();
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

void TSelectTreeForm::LoadItemsWithStat(const QListWidget *checkList, const QListWidget *documentList)
{
    StatDocs.clear();
    for (int row = 0; documentList && row < documentList->count(); ++row) {
        if (documentList->item(row)->checkState() == Qt::Checked)
            StatDocs.append(documentList->item(row)->text());
    }
    LoadItems(checkList);
    FreqBtn->setVisible(!StatDocs.isEmpty());
}

void TSelectTreeForm::FreqBtnClick()
{
    if (!GetCodeList || StatDocs.isEmpty())
        return;
    const QString chosen = GetCodeList(StatDocs);
    if (chosen.isEmpty())
        return;
    const QStringList codes = chosen.split(u'\n');
    const QSignalBlocker block(Tree);
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        if ((*it)->flags().testFlag(Qt::ItemIsUserCheckable))
            (*it)->setCheckState(0, codes.contains((*it)->text(0)) ? Qt::Checked : Qt::Unchecked);
    }
}

void TSelectTreeForm::SaveItems(QListWidget *checkList) const
{
    if (!checkList)
        return;
    QSet<QString> checked;
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        if ((*it)->checkState(0) == Qt::Checked)
            checked.insert((*it)->text(0));
    }
    for (int row = 0; row < checkList->count(); ++row) {
        QListWidgetItem *entry = checkList->item(row);
        entry->setCheckState(checked.contains(entry->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

void TSelectTreeForm::SetAllChecked(bool checked)
{
    const QSignalBlocker block(Tree);
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        if ((*it)->flags().testFlag(Qt::ItemIsUserCheckable))
            (*it)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TSelectTreeForm::itemChecked(QTreeWidgetItem *item)
{
    if (m_propagating || !item || !item->flags().testFlag(Qt::ItemIsUserCheckable))
        return;
    m_propagating = true;
    const Qt::CheckState state = item->checkState(0);
    QList<QTreeWidgetItem *> pending;
    for (int i = 0; i < item->childCount(); ++i)
        pending.append(item->child(i));
    while (!pending.isEmpty()) {
        QTreeWidgetItem *child = pending.takeLast();
        child->setCheckState(0, state);
        for (int i = 0; i < child->childCount(); ++i)
            pending.append(child->child(i));
    }
    m_propagating = false;
}

void TSelectTreeForm::SelectItemText(const QString &text)
{
    QTreeWidgetItem *first = nullptr;
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        if (!first)
            first = *it;
        if ((*it)->text(0) == text) {
            Tree->setCurrentItem(*it);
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
    if ((MergeMode || RecodeMode) && !OkBtn->isEnabled())
        return;
    if (MergeMode) {
        const QString source = m_codebook->item(SourceIndex).text.toUpper();
        const bool yes = AskYesNo(tr("Are you sure you want to merge ") + source + tr(" into ")
                                  + SelectedText().toUpper());
        if (!yes) {
            reject();
            return;
        }
    }
    QDialog::accept();
}

void TSelectTreeForm::showEvent(QShowEvent *event)
{
    ApplyPageColor(this);
    QDialog::showEvent(event);
}
