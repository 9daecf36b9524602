#pragma once

#include <QDialog>
#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// The global cancel flag: the Stop button of the progress dialog and the Cancel button of the
// "Execute" box set it. An operation that offers Stop clears it before it starts and polls it as it runs.
extern bool CancelRequested;

// Drives the progress dialog: shown (not modal, on top) while message is not empty or percent is not 0,
// hidden and emptied by ('', false, 0); the Stop button shown when showStop. Lets the window repaint at
// most every 200 ms. While a progress box is shown, the other windows take no input (no command can
// start), but the Stop button and the boxes the running operation asks do.
void ShowProgress(const QString &message, bool showStop, double percent);

// The status line of the "Execute" box: text followed by "...", painted at once.
void SetProgressTask(const QString &text);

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
