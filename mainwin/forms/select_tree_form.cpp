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
#include <QPushButton>
#include <QScreen>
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
    row->addStretch();
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkBtn = Buttons->button(QDialogButtonBox::Ok);
    row->addWidget(Buttons);
    layout->addLayout(row);
    connect(Buttons, &QDialogButtonBox::accepted, this, &TSelectTreeForm::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Tree, &QTreeWidget::currentItemChanged, this, &TSelectTreeForm::UpdateOkEnabled);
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
