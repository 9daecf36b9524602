/*
 * Asks for a minimum count and picks the codes that reach it. GetCodeList and SelectCodes share
 * one path: they set FreqDocs, run the dialog, let ComputeFreq fill FreqList through Counter, and
 * filter that list with ChosenCodes. They differ in the outcome, one returning the names as text
 * and the other setting check marks. Counter must be assigned beforehand, since without it the
 * count fails and nothing is chosen.
 */
#include "mainwin/forms/code_selection_dialog.h"

#include "store/forms/control_sizing.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TCodeSelectionDlg::TCodeSelectionDlg(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(u"CodeSelectionDlg"_s);
    setWindowTitle(tr("Code Selection"));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Select code with:"), this));
    FreqType = new QComboBox(this);
    FreqType->setObjectName(u"FreqType"_s);
    FreqType->addItems({tr("Case occurrence"), tr("Frequency")});
    FreqType->setCurrentIndex(1);
    FreqType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row->addWidget(FreqType);
    row->addSpacing(5);
    row->addWidget(new QLabel(tr("higher or equal to:"), this));
    MinFreq = new QSpinBox(this);
    MinFreq->setObjectName(u"MinFreq"_s);
    MinFreq->setRange(1, 9999);
    MinFreq->setValue(100);
    row->addWidget(MinFreq);
    layout->addLayout(row);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ResetFrequencyList(FreqList);
}

FrequencyType TCodeSelectionDlg::ChosenType() const
{
    // Depends on the order of the items added in the constructor: row 0 is case occurrence, and
    // any other row counts as frequency.
    return FreqType->currentIndex() == 0 ? FrequencyType::CaseOccurrence : FrequencyType::Frequency;
}

bool TCodeSelectionDlg::ComputeFreq()
{
    ResetFrequencyList(FreqList);
    if (!Counter)
        return false;
    if (!Counter(FreqDocs, FreqList)) {
        // Counter may have filled part of the list before it stopped; clearing it keeps
        // ChosenCodes from working on incomplete counts.
        ResetFrequencyList(FreqList);
        return false;
    }
    return true;
}

QStringList TCodeSelectionDlg::ChosenCodes() const
{
    return CodesReachingMinimum(FreqList, ChosenType(), MinFreq->value());
}

QString TCodeSelectionDlg::GetCodeList(const QStringList &documents)
{
    FreqDocs = documents;
    // The order matters: counting starts only after OK, so Cancel costs no walk through the cases.
    // An empty result can also mean that no code reached the minimum.
    if (exec() != QDialog::Accepted || !ComputeFreq())
        return QString();
    return ChosenCodes().join(u'\n');
}

void TCodeSelectionDlg::SelectCodes(const QListWidget *documentList, QListWidget *codeList)
{
    FreqDocs.clear();
    // A null document list leaves FreqDocs empty instead of failing.
    for (int row = 0; documentList && row < documentList->count(); ++row) {
        if (documentList->item(row)->checkState() == Qt::Checked)
            FreqDocs.append(documentList->item(row)->text());
    }
    // codeList is tested last, so a null list still leaves a fresh count in FreqList.
    if (exec() != QDialog::Accepted || !ComputeFreq() || !codeList)
        return;
    const QStringList chosen = ChosenCodes();
    // Repainting is held back until every row has its new check state.
    codeList->setUpdatesEnabled(false);
    for (int row = 0; row < codeList->count(); ++row) {
        QListWidgetItem *entry = codeList->item(row);
        // Names are compared exactly, including letter case, so the list's texts must match the
        // counted names.
        entry->setCheckState(chosen.contains(entry->text()) ? Qt::Checked : Qt::Unchecked);
    }
    codeList->setUpdatesEnabled(true);
}

void TCodeSelectionDlg::showEvent(QShowEvent *event)
{
    ApplyPageColor(this);
    QDialog::showEvent(event);
}
