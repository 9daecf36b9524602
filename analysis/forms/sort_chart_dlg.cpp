/*
 * Puts a chart's points in order as soon as a radio button is pressed, with no confirming step.
 * Showing the dialog arms the first press; after that the toggled signal marks a real change of
 * choice, and the clicked signal that follows it reads both choices and hands them to the chart.
 */
#include "analysis/forms/sort_chart_dlg.h"

#include "analysis/forms/bar_chart_dlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSortChartDlg::TSortChartDlg(TBarChartDlg *chart, QWidget *parent)
    : QDialog(parent)
    , m_chart(chart)
{
    setObjectName(u"SortChartDlg"_s);
    setWindowTitle(tr("Sort Chart"));
    auto *on = new QGroupBox(tr("Sort on:"), this);
    isFrequency = new QRadioButton(tr("Frequencies"), on);
    isFrequency->setObjectName(u"isFrequency"_s);
    isFrequency->setChecked(true);
    isLabel = new QRadioButton(tr("Labels"), on);
    isLabel->setObjectName(u"isLabel"_s);
    auto *onLayout = new QVBoxLayout(on);
    onLayout->addWidget(isFrequency);
    onLayout->addWidget(isLabel);
    auto *order = new QGroupBox(tr("Order:"), this);
    IsAscending = new QRadioButton(tr("Ascending"), order);
    IsAscending->setObjectName(u"IsAscending"_s);
    IsAscending->setChecked(true);
    isDescending = new QRadioButton(tr("Descending"), order);
    isDescending->setObjectName(u"isDescending"_s);
    auto *orderLayout = new QVBoxLayout(order);
    orderLayout->addWidget(IsAscending);
    orderLayout->addWidget(isDescending);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(on);
    layout->addWidget(order);
    for (QRadioButton *button : {isFrequency, isLabel, IsAscending, isDescending}) {
        // Qt emits toggled before clicked, so m_changed is already set when sortClick runs. Only
        // the button being checked counts, as its partner's unchecking belongs to the same press.
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                m_changed = true;
        });
        connect(button, &QRadioButton::clicked, this, &TSortChartDlg::sortClick);
    }
}

void TSortChartDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Set at each showing, so a dialog closed and opened again sorts on its first press too.
    m_sortPending = true;
    m_changed = false;
}

void TSortChartDlg::sortClick()
{
    // A press on the checked button sorts only as the first press.
    if (!m_sortPending && !m_changed)
        return;
    m_sortPending = false;
    m_changed = false;
    if (m_chart)
        m_chart->SortPoints(isLabel->isChecked(), IsAscending->isChecked());
}
