#pragma once

#include <QDialog>

class QRadioButton;
class TBarChartDlg;

// "Sort Chart": sorts the chart's points on their values or labels, ascending or descending, at the click
// of any of its four buttons. The first press after the dialog opens sorts even on the button already
// checked, so the chart can be sorted in the order shown.
class TSortChartDlg : public QDialog
{
    Q_OBJECT
public:
    TSortChartDlg(TBarChartDlg *chart, QWidget *parent = nullptr);

    QRadioButton *isFrequency = nullptr;
    QRadioButton *isLabel = nullptr;
    QRadioButton *IsAscending = nullptr;
    QRadioButton *isDescending = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void sortClick();

    TBarChartDlg *m_chart = nullptr;
    bool m_sortPending = false;
    bool m_changed = false;
};
