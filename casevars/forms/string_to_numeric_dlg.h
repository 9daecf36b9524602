#pragma once

#include <QDialog>

class NewVarNameBox;
class QPushButton;
class QRadioButton;
class VariablesWindow;

// "String to Numeric": the first number of each text of a string variable, as an integer or a
// floating-point number, in a new variable (the default) or over the source.
class TStringToNumericDlg : public QDialog
{
    Q_OBJECT
public:
    TStringToNumericDlg(VariablesWindow &window, const QString &source, QWidget *parent = nullptr);

    void CheckButtons();
    // Runs the conversion; the dialog stays open after a refused name or a No.
    void OKBtnClick();

    QRadioButton *isOverwrite = nullptr;
    QRadioButton *isNew = nullptr;
    NewVarNameBox *NewVarName = nullptr;
    QRadioButton *rbInteger = nullptr;
    QRadioButton *rbFloating = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    VariablesWindow &m_window;
    QString m_source;
};
