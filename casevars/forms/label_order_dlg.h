#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class VariableOrderList;
class VariablesWindow;

// "Label Reordering": the value labels of a nominal variable put in a new order (up, down or dragged);
// OK rewrites the cases of the variable and of every variable using its labels so that each keeps its
// label. The transformation also borrows it as a plain ordering list (ValueOrdering): OK then only
// closes it.
class TLabelOrderDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TLabelOrderDlg(VariablesWindow *window, QWidget *parent = nullptr);

    // Loads the labels of the variable at sourceIndex (the related variables, the live labels).
    void PrepareData(int sourceIndex);
    // Fills the list with texts to order (the transformation's own use).
    void SetItems(const QStringList &items);
    QStringList Items() const;

    void UpBtnClick();
    void DownBtnClick();
    void BitBtn2Click();

    bool ValueOrdering = false;
    QStringList RelatedVariables;
    QStringList OldValueList;          // "<code> TAB <label>" of the live labels, in label order

    VariableOrderList *ListBox1 = nullptr;
    QPushButton *UpBtn = nullptr;
    QPushButton *DownBtn = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    VariablesWindow *m_window;
    int m_sourceIndex = -1;
};
