#pragma once

#include <QDialog>
#include <QStringList>

class NewVarNameBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class VariablesWindow;

// "Recode": rules "<old> -> <new>" built from the variable's values (VList) and a new value (VList2);
// OK recodes the variable in place or into a new variable.
class TRecodeDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TRecodeDlg(VariablesWindow &window, QWidget *parent = nullptr);

    // Prepares the lists for the variable and shows the dialog modally.
    int Execute(const QString &name);
    void Prepare(const QString &name);
    void CheckButtons();
    // "Add": each selected value becomes a rule to the new value.
    void RecodeBtnClick();
    // Delete on a rule gives its old value back to the value list.
    void DeleteSelectedRule();
    void OKBtnClick();

    QListWidget *VList = nullptr;
    QComboBox *VList2 = nullptr;
    QListWidget *RList = nullptr;
    QPushButton *RecodeBtn = nullptr;
    QRadioButton *isOverwrite = nullptr;
    QRadioButton *isNew = nullptr;
    NewVarNameBox *NewVarName = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildNewValueBox();

    VariablesWindow &m_window;
    QString m_name;
    QStringList m_newValues;
};
