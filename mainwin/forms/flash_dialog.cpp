/*
 * Pops up a short text in the middle of the primary screen, beeps, and hides the window again when
 * a single-shot timer runs out. Execute fills and shows the window, and Timer1Timer hides it
 * without destroying it, so the same window serves the next notice.
 */
#include "mainwin/forms/flash_dialog.h"

#include "store/forms/control_sizing.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFlashDlg *FlashDlg = nullptr;

TFlashDlg::TFlashDlg(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"FlashDlg"_s);
    // A notice: the keyboard stays with the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(223, 41);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    QPalette palette = Panel1->palette();
    // The hex note puts blue first: $FFFBF0 is red F0, green FB, blue FF.
    palette.setColor(QPalette::Window, QColor(0xF0, 0xFB, 0xFF));   // $FFFBF0
    palette.setColor(QPalette::WindowText, Qt::black);
    Panel1->setPalette(palette);
    QFont font(u"Tahoma"_s, 9);
    font.setBold(true);
    Panel1->setFont(font);
    layout->addWidget(Panel1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TFlashDlg::Timer1Timer);
}

TFlashDlg::~TFlashDlg()
{
    // The notice goes with the window that made it; the next one makes its own.
    if (FlashDlg == this)
        FlashDlg = nullptr;
}

void TFlashDlg::Execute(const QString &text, int milliseconds)
{
    // Starting a running timer restarts it, so a second notice gets its full time. A negative time
    // becomes 0, which hides the window as soon as the event loop runs again.
    Timer1->start(std::max(milliseconds, 0));
    Panel1->setText(text);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // On a 1920 by 1040 area at the origin the centre is (959, 519), which puts the corner of
        // this 223 by 41 window at (848, 499).
        QRect bounds = geometry();
        bounds.moveCenter(screen->availableGeometry().center());
        move(bounds.topLeft());
    }
    show();
    raise();
    QApplication::beep();
}

void TFlashDlg::Timer1Timer()
{
    Timer1->stop();
    hide();
}

void TFlashDlg::FormActivate()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, CurrentPageColors().second);
    setPalette(palette);
}

void TFlashDlg::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // ActivationChange also arrives when the window loses activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}
