#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

// "Variable Selection": the variables of the open project that receive the file name, the file's
// folder, the document and the picture of each file appended as a case.
class TSelectVarDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TSelectVarDlg(QWidget *parent = nullptr);

    // The variables offered, in field order.
    struct Variables
    {
        QStringList integers;    // integer variables
        QStringList documents;   // binary variables that hold documents
        QStringList images;      // the other binary variables
        QString currentDocument; // the document variable the main window shows
    };
    // The open project's variables.
    static Variables ProjectVariables();

    // Fills the four lists and preselects FILE (else FILENO), LOCATION and the shown document variable.
    void FillVarLists(const Variables &variables);
    void FillVarLists() { FillVarLists(ProjectVariables()); }
    // The change handler of "Store file name in:" and "Store file location in:".
    void VarList4Change(QComboBox *changed);

    QComboBox *VarList1 = nullptr;   // "Store file name in:"
    QComboBox *VarList2 = nullptr;   // "Store document in:"
    QComboBox *VarList3 = nullptr;   // "Store graphic in:"
    QComboBox *VarList4 = nullptr;   // "Store file location in:"
    QLabel *LocationLabel = nullptr;
    QPushButton *OkBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
