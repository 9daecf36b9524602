#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The flash notice: a small borderless window that shows a short text ("Saved") for a given time
// with the system's information sound, without taking the keyboard from the window the user works in.
class TFlashDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TFlashDlg(QWidget *parent = nullptr);
    ~TFlashDlg() override;

    // Shows text for milliseconds; a second call restarts the time and shows its own text.
    void Execute(const QString &text, int milliseconds);
    void Timer1Timer();
    void FormActivate();

    QLabel *Panel1 = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void changeEvent(QEvent *event) override;
};

// The flash notice, made once by the program; nullptr until then.
extern TFlashDlg *FlashDlg;
