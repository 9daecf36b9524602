/*
 * Shows the labels of one variable as a list, lets the user move them, and on OK passes the new
 * order to ApplyLabelOrder. PrepareData fills the list and remembers the variable's index, so it
 * has to run before OK can change a variable. SetItems alone makes a plain ordering list, whose
 * result is read back with Items(). The arrow handlers touch nothing but the list widget, so
 * Cancel leaves the variable as it was.
 */
#include "casevars/forms/label_order_dlg.h"

#include "casevars/forms/variable_list_dialogs.h"
#include "casevars/label_order.h"
#include "casevars/variable_grid.h"
#include "store/message_boxes.h"
#include "store/project/variables.h"
#include "store/wait_cursor.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TLabelOrderDlg::TLabelOrderDlg(VariablesWindow *window, QWidget *parent)
    : QDialog(parent), m_window(window)
{
    setObjectName(u"LabelOrderDlg"_s);
    setWindowTitle(tr("Label Reordering"));
    setSizeGripEnabled(true);
    ListBox1 = new VariableOrderList(this);
    ListBox1->setObjectName(u"ListBox1"_s);
    UpBtn = new QPushButton(this);
    UpBtn->setObjectName(u"UpBtn"_s);
    UpBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    DownBtn = new QPushButton(this);
    DownBtn->setObjectName(u"DownBtn"_s);
    DownBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    BitBtn2 = new QPushButton(tr("OK"), this);
    BitBtn2->setObjectName(u"BitBtn2"_s);
    BitBtn2->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    connect(UpBtn, &QPushButton::clicked, this, &TLabelOrderDlg::UpBtnClick);
    connect(DownBtn, &QPushButton::clicked, this, &TLabelOrderDlg::DownBtnClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TLabelOrderDlg::BitBtn2Click);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(ListBox1, 1);
    auto *arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(UpBtn);
    arrows->addWidget(DownBtn);
    arrows->addStretch(1);
    row->addLayout(arrows);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addLayout(buttons);
    resize(320, 400);
}

void TLabelOrderDlg::PrepareData(int sourceIndex)
{
    m_sourceIndex = sourceIndex;
    // The leading :: is needed, because inside the class the plain name means the member list and
    // not the free function.
    RelatedVariables = ::RelatedVariables(sourceIndex);
    OldValueList.clear();
    QStringList labels;
    // An index out of range leaves the list empty, and BitBtn2Click tests the same range again
    // before it changes anything.
    if (sourceIndex >= 0 && sourceIndex < VariableList.size()) {
        for (const QString &line : VariableList.at(sourceIndex).ValueLabels) {
            if (line.trimmed().isEmpty() || IsRetiredLabelLine(line))
                continue;
            // Value 2 with the label Yes is kept as "2", a tab and "Yes"; the list widget gets the
            // label alone, in the same order.
            OldValueList << ValueOfLine(line) + u'\t' + LabelOfLine(line);
            labels << LabelOfLine(line);
        }
    }
    SetItems(labels);
}

void TLabelOrderDlg::SetItems(const QStringList &items)
{
    ListBox1->clear();
    ListBox1->addItems(items);
    // A current row from the start lets the arrows work without a click first. An empty list has
    // current row -1, which both arrow handlers ignore.
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

QStringList TLabelOrderDlg::Items() const
{
    QStringList items;
    for (int i = 0; i < ListBox1->count(); ++i)
        items << ListBox1->item(i)->text();
    return items;
}

void TLabelOrderDlg::UpBtnClick()
{
    const int row = ListBox1->currentRow();
    if (row > 0)
        ListBox1->moveItem(row, row - 1);
}

void TLabelOrderDlg::DownBtnClick()
{
    const int row = ListBox1->currentRow();
    // With 3 items, row 1 can move to 2, but row 2 stays because 2 + 1 is not below 3.
    if (row >= 0 && row + 1 < ListBox1->count())
        ListBox1->moveItem(row, row + 1);
}

void TLabelOrderDlg::BitBtn2Click()
{
    if (ValueOrdering || !m_window || m_sourceIndex < 0 || m_sourceIndex >= VariableList.size()) {
        accept();
        return;
    }
    // The question names one variable fewer than the list holds: 3 entries ask about 2 related
    // variables, and a single entry asks nothing. A declined question also closes through
    // accept(), so an accepted result does not prove that cases were rewritten.
    if (RelatedVariables.size() > 1
        && !AskYesNo(tr("Are you sure you want to reorder values of %1  and %n related variables?", nullptr,
                        int(RelatedVariables.size() - 1))
                         .arg(VariableList.at(m_sourceIndex).Name))) {
        accept();
        return;
    }
    WaitCursor hourglass;
    QString error;
    const LabelOrderOutcome outcome = ApplyLabelOrder(*m_window, m_sourceIndex, Items(), &error);
    hourglass.restore();
    if (outcome == LabelOrderOutcome::Failed) {
        ShowError(error);
        reject();
        return;
    }
    accept();
}
