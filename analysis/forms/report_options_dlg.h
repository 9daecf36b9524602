#pragma once

#include "analysis/coded_segment_report.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

// "Report Options": what the coded-segment report shows of each hit and its layout. OK keeps the
// choices for the program run and writes them to the program settings file; Cancel changes nothing.
class TReportOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TReportOptionsDlg(QWidget *parent = nullptr);

    // Reads the options from the program settings file and sets the controls from them.
    void FormCreate();
    // OK: stores the controls into the options and writes the section.
    void BitBtn1Click();
    // The options as the controls show them.
    ReportOptions shownOptions() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QCheckBox *CaseLabel = nullptr;
    QCheckBox *CodeName = nullptr;
    QCheckBox *ManyCodes = nullptr;
    QCheckBox *Coder = nullptr;
    QCheckBox *CodingDate = nullptr;
    QCheckBox *DocumentVariable = nullptr;
    QCheckBox *ManyDocuments = nullptr;
    QCheckBox *Variables = nullptr;
    QCheckBox *Comments = nullptr;
    QCheckBox *Conditions = nullptr;
    QCheckBox *GroupSegments = nullptr;
    QRadioButton *Layout0 = nullptr;
    QRadioButton *Layout1 = nullptr;
};

// Reads the report options of the program settings file into CurrentReportOptions and returns them.
ReportOptions LoadReportOptions();
