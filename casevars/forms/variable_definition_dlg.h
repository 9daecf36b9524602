#pragma once

#include "casevars/variable_definition.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class VariablesWindow;

// "Variable Definition": new variables designed row by row, then added to the open project or, in
// BlankProjectMode, made into a new blank project.
class TNewFileForm : public QDialog
{
    Q_OBJECT
public:
    explicit TNewFileForm(QWidget *parent = nullptr);

    // What Create needs: the window the add path goes back to, and the steps of a new project.
    VariablesWindow *Window = nullptr;
    BlankProjectSteps Steps;
    QString WorkingFolder;

    QList<VariableDefinition> Definitions() const;
    // The rows' row number shown in the progress while creating.
    std::function<void(int)> RowProgress;

    void varNameChange();
    void DataTypeChange();
    void AddVarBtnClick();
    void RemoveBtnClick();
    void UpBtnClick();
    void DownBtnClick();
    void UpdateButton(int row);
    void EditBtnClick();
    void CreateBtnClick();
    void ClearData();

    QLineEdit *varName = nullptr;
    QLineEdit *varDesc = nullptr;
    QComboBox *DataType = nullptr;
    QRadioButton *isInteger = nullptr;
    QRadioButton *isFloat = nullptr;
    QLabel *NbDecLabel = nullptr;
    QSpinBox *VarNbDec = nullptr;
    QLabel *StringLenLabel = nullptr;
    QSpinBox *StringLen = nullptr;
    QLabel *ValuesLabel = nullptr;
    QComboBox *ValueList = nullptr;
    QPushButton *EditBtn = nullptr;
    QString LinkToVar;
    QTableWidget *VarGrid = nullptr;
    QPushButton *AddVarBtn = nullptr;
    QPushButton *RemoveBtn = nullptr;
    QPushButton *UpBtn = nullptr;
    QPushButton *DownBtn = nullptr;
    QPushButton *CreateBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    void varNameEdited(const QString &text);
    void swapRows(int a, int b);
    int definedRows() const;
    bool createInProject();
    bool createBlankProject();
};

// "Value editor": the labels of a Nominal/Ordinal definition, one a line, or the variable whose labels
// it uses.
class TValueEditForm : public QDialog
{
    Q_OBJECT
public:
    TValueEditForm(const QStringList &values, const QString &link, const QList<VariableDefinition> &rows,
                   QWidget *parent = nullptr);

    QStringList Values() const;   // cleaned (OK)
    QString Link() const;         // '' for "<none>"
    void LinkToChange();

    QComboBox *LinkTo = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *OkButton = nullptr;

private:
    QList<VariableDefinition> m_rows;
};
