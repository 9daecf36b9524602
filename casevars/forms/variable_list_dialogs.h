#pragma once

#include <QDialog>
#include <QListWidget>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Delete variables": the variables are moved between "Existing variables:" and "Variables to delete:".
class TDelVarDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TDelVarDlg(const QStringList &variables, QWidget *parent = nullptr);

    // ">" moves the selected existing variables to the end of the list to delete, "<" back; the selected
    // names are taken from the last to the first.
    void IncludeBtnClick();
    void ExcludeBtnClick();
    // ">" and "<" are enabled while their source list has a selection.
    void SetButtons();
    // Entering one list clears the other's selection.
    void SrcListEnter();
    void DstListEnter();

    QStringList Existing() const;
    QStringList ToDelete() const;

    QListWidget *SrcList = nullptr;
    QListWidget *DstList = nullptr;
    QPushButton *IncludeBtn = nullptr;
    QPushButton *ExcludeBtn = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void move(QListWidget *from, QListWidget *to);
};

// The list of "Variable order": a name pressed with the mouse is dragged; dropping it on a name moves it
// to that name's place, below the last name nothing happens.
class VariableOrderList : public QListWidget
{
    Q_OBJECT
public:
    explicit VariableOrderList(QWidget *parent = nullptr);
    // Moves the item at row from to row to and selects it.
    void moveItem(int from, int to);

protected:
    void dropEvent(QDropEvent *event) override;
};

// "Variable order": the names in the order the variables are to take.
class TVarOrderDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TVarOrderDlg(const QStringList &variables, QWidget *parent = nullptr);

    void UpBtnClick();
    void DownBtnClick();
    QStringList Order() const;

    VariableOrderList *ListOfCharts = nullptr;
    QPushButton *UpBtn = nullptr;
    QPushButton *DownBtn = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};

// "Rename variable ": the new name, typed in upper case (A-Z, digits and "_", no digit or "_" first, at
// most 10 characters).
class TSetNameDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TSetNameDlg(QWidget *parent = nullptr);

    QLineEdit *VarName = nullptr;
    QLineEdit *NewSetName = nullptr;   // kept hidden
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// "Resize string variable": the new width, 1 to 1000.
class TResizeStringDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TResizeStringDlg(QWidget *parent = nullptr);

    QSpinBox *SizeVar = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};
