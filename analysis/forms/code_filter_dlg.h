#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class VariablesWindow;

// "Code filtering": keeps the cases whose document (or picture) in a chosen variable is uncoded, coded,
// or holds fewer or more codings than a number. "&Apply" counts every case's codings into the case
// table's field NO_CODES (added the first time, and a variable of the project from then on) and joins a
// condition on it to the case filter; "&Ignore" (also Esc) takes that condition away. The case list is
// rebuilt either way. Made for one use by the main window, which lends itself for the restructure.
class TCodeFilteringDlg : public QDialog
{
    Q_OBJECT
public:
    enum Result { Applied = 1, Ignored = 5 };

    explicit TCodeFilteringDlg(VariablesWindow *window, QWidget *parent = nullptr);

    // Set by the launcher: the lists are filled at the first activation.
    bool ReloadLists = false;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormActivate();
    void ConditionListChange();
    void OKBtnClick();
    void BitBtn2Click();
    // Adds NO_CODES to the case table; false when that failed (the road told why).
    bool addCountField();
    // Counts the codings into NO_CODES; false when stopped or failed (a failure is told).
    bool countCodings(const QString &variable);
    // Rebuilds the case list under the filter in force and shows the case that was current.
    void showFilteredCases();

    VariablesWindow *m_window = nullptr;
    bool m_listsFilled = false;
    QComboBox *Var1 = nullptr;
    QComboBox *ConditionList = nullptr;
    QSpinBox *NbCodes = nullptr;
    QLabel *CodeLabel = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *BitBtn2 = nullptr;
};
