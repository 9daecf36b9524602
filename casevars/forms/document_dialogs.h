#pragma once

#include <QDialog>

class NewVarNameBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class VariablesWindow;

// "Document to String": the plain text of each document, cut to a length, in a string variable.
class TDocToStringDlg : public QDialog
{
    Q_OBJECT
public:
    TDocToStringDlg(VariablesWindow &window, const QString &source, QWidget *parent = nullptr);

    void CheckButtons();
    void OKBtnClick();

    QRadioButton *isOverwrite = nullptr;
    QRadioButton *isNew = nullptr;
    NewVarNameBox *NewVarName = nullptr;
    QRadioButton *isAutoSize = nullptr;
    QRadioButton *isMaxLength = nullptr;
    QSpinBox *VarSize = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    VariablesWindow &m_window;
    QString m_source;
};

// "Extract Document": the document variable that receives the files the cases name.
class TNewDocVarDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TNewDocVarDlg(QWidget *parent = nullptr);

    void CheckButtons();
    // Closes with OK for a new name, or an existing document variable the user agrees to overwrite.
    void OKBtnClick();

    NewVarNameBox *NewVarName = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};
