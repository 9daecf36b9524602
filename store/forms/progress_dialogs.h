#pragma once

#include <QDialog>
#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

#include "store/progress.h"

// The progress boxes behind store/progress.h. While a progress box is shown, the other windows take no
// input (no command can start), but the Stop button and the boxes the running operation asks do.

// The borderless progress dialog ("ProgressDlg"): a message, a bar from 0 to 100 and an optional Stop.
class TProgressDlg : public QWidget
{
    Q_OBJECT
public:
    explicit TProgressDlg(QWidget *parent = nullptr);
    ~TProgressDlg() override;

    // Shows the Stop button and makes room for it (99 high).
    void ShowStop();
    // Hides the Stop button (65 high).
    void HideStop();
    void FormActivate();
    void StopButtonClick();

    bool StopShown = false;

    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *StopButton = nullptr;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

// The "Execute" box of the analysis and import runs ("Progress2"): number of analysis, number of cases,
// status, and Cancel (also Esc).
class TProgress2 : public QDialog
{
    Q_OBJECT
public:
    explicit TProgress2(QWidget *parent = nullptr);
    ~TProgress2() override;

    void BitBtn2Click();
    void FormActivate();

    QLabel *ShowNbAnal = nullptr;
    QLabel *ShowNbCases = nullptr;
    QLabel *TaskName = nullptr;
    QFrame *StatusPanel = nullptr;
    QPushButton *BitBtn2 = nullptr;

    void setVisible(bool visible) override;

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

// The single instances, made at their first use and kept until the program ends.
TProgressDlg *ProgressDlg();
TProgress2 *Progress2();

// Shows ShowProgress and SetProgressTask in these boxes.
class DialogProgressDisplay : public ProgressDisplay
{
public:
    void showProgress(const QString &message, bool showStop, double percent) override;
    void setTask(const QString &text) override;
};
