#pragma once

#include "casevars/string_to_date.h"

#include <QDialog>

class NewVarNameBox;
class QPushButton;
class QRadioButton;
class VariablesWindow;

// "String to Date": the date in each text (or label) of a variable, read in the chosen order, in a new
// variable (the default) or over the source.
class TStringToDateDlg : public QDialog
{
    Q_OBJECT
public:
    TStringToDateDlg(VariablesWindow &window, const QString &source, bool withTime, bool fromLabels,
                     QWidget *parent = nullptr);

    void CheckButtons();
    void OKBtnClick();

    QRadioButton *isOverwrite = nullptr;
    QRadioButton *isNew = nullptr;
    NewVarNameBox *NewVarName = nullptr;
    QRadioButton *isMDY = nullptr;
    QRadioButton *isDMY = nullptr;
    QRadioButton *isYMD = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    VariablesWindow &m_window;
    QString m_source;
    bool m_withTime;
    bool m_fromLabels;
};
