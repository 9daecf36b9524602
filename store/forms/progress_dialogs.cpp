/*
 * Shows the progress of long operations in two boxes and keeps the windows behind them from taking
 * input meanwhile. DialogProgressDisplay receives the calls, gets the boxes from ProgressDlg() and
 * Progress2(), and lets the event loop run so that they repaint and their buttons work. A box
 * acquires the shared InputGuard when it is shown and gives it back when it is hidden or
 * destroyed; the guard counts its holders because both boxes can be up at once. Stop and Cancel
 * merely set CancelRequested: nothing here interrupts the operation itself.
 */
#include "store/forms/progress_dialogs.h"

#include "platform/rtl/rtl.h"
#include "store/forms/control_sizing.h"
#include "store/forms/form_state.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Unforced pumping is limited to about five times a second, so that frequent progress calls do not
// spend their time in the event loop.
constexpr int kPumpIntervalMs = 200;

bool isProgressWindow(const QWidget *window)
{
    return qobject_cast<const TProgressDlg *>(window) || qobject_cast<const TProgress2 *>(window);
}

// While a progress box is shown, the long operation behind it lets the event loop run so that windows
// repaint and Stop can be clicked. Input to every window that was open when the box came up is dropped
// meanwhile (not deferred), so that no command starts in the middle of another and nothing is closed
// under it. Boxes the operation itself opens later take input as usual.
class InputGuard : public QObject
{
public:
    using QObject::QObject;

    static InputGuard *instance()
    {
        // The guard is a child of qApp and dies with it; the QPointer then turns null, so callers
        // have to expect a null result.
        static QPointer<InputGuard> guard;
        if (!guard && qApp)
            guard = new InputGuard(qApp);
        return guard;
    }

    void acquire()
    {
        // Only the first holder takes the snapshot of windows. A second box joining later adds to
        // the count and leaves the list as it is, so boxes opened in between keep their input.
        if (m_count++ > 0)
            return;
        m_blocked.clear();
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->isVisible() && !isProgressWindow(window))
                m_blocked.append(window);
        }
        qApp->installEventFilter(this);
    }

    void release()
    {
        // The filter goes when the last holder leaves. A release without a matching acquire is
        // ignored, so the count cannot fall below zero.
        if (m_count == 0 || --m_count > 0)
            return;
        qApp->removeEventFilter(this);
        m_blocked.clear();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            // Returning true swallows the event. The test uses the top-level window, so a child
            // widget is blocked along with the window it sits in.
            return watched->isWidgetType() && isBlocked(static_cast<QWidget *>(watched)->window());
        case QEvent::Shortcut:
            if (watched->isWidgetType())
                return isBlocked(static_cast<QWidget *>(watched)->window());
            // An action's shortcut belongs to the window that has the keyboard.
            return !QApplication::activeWindow() || isBlocked(QApplication::activeWindow());
        case QEvent::Close:
            // Only a close that comes from the window system is refused; a close() called by the
            // program passes. Ignoring the event as well as filtering it tells Qt that the window
            // stays open.
            if (event->spontaneous() && watched->isWidgetType() && isBlocked(static_cast<QWidget *>(watched))) {
                event->ignore();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool isBlocked(const QWidget *window) const
    {
        for (const QPointer<QWidget> &blocked : m_blocked) {
            if (blocked == window)
                return true;
        }
        return false;
    }

    int m_count = 0;
    // Guarded pointers turn null when a window is deleted, so a new window at the same address is
    // not mistaken for a blocked one.
    QList<QPointer<QWidget>> m_blocked;
};

// The flag belongs to one box and makes repeated show events harmless: the box is counted once in
// the guard however often this is called.
void acquireGuard(bool &guarded)
{
    if (guarded)
        return;
    if (InputGuard *guard = InputGuard::instance()) {
        guard->acquire();
        guarded = true;
    }
}

void releaseGuard(bool &guarded)
{
    if (!guarded)
        return;
    if (InputGuard *guard = InputGuard::instance())
        guard->release();
    guarded = false;
}

QPointer<TProgressDlg> s_progressDlg;
QPointer<TProgress2> s_progress2;
bool s_cleanupRegistered = false;
bool s_progressGuarded = false;
bool s_progress2Guarded = false;
QElapsedTimer s_lastPump;

// Runs as a post routine while the application object is being destroyed, because a box without a
// parent has no one else to delete it. Deleting a null pointer does nothing.
void deleteInstances()
{
    delete s_progressDlg.data();
    delete s_progress2.data();
}

// Both accessors call this, and again if a box has to be remade, so the flag keeps the routine
// from being registered twice.
void registerCleanup()
{
    if (s_cleanupRegistered)
        return;
    qAddPostRoutine(deleteInstances);
    s_cleanupRegistered = true;
}

// A box shown while a modal dialog runs the operation belongs to that dialog for as long as it is shown;
// otherwise the dialog's modality would keep Stop and Cancel from being clicked.
void followModalDialog(QWidget *box, bool visible)
{
    QWidget *owner = visible ? QApplication::activeModalWidget() : nullptr;
    if (owner == box)
        owner = nullptr;
    // setParent() resets the window flags unless they are passed along, and it hides a visible
    // widget. That is why the callers change the owner before showing and after hiding.
    if (box->parentWidget() != owner)
        box->setParent(owner, box->windowFlags());
}

void centreOnMainForm(QWidget *window)
{
    const QWidget *main = MainForm();
    QRect area;
    if (main && main->isVisible())
        area = main->frameGeometry();
    else if (QScreen *screen = main ? main->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // For an area of 1920 by 1080 at the origin, center() is (959, 539); a box of 501 by 65 is
    // moved to (709, 507).
    if (area.isValid())
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

void pumpEvents(bool force)
{
    if (!force && s_lastPump.isValid() && s_lastPump.elapsed() < kPumpIntervalMs)
        return;
    QCoreApplication::processEvents();
    // Restarted after the events have been handled, so a slow round does not use up the interval
    // before the next one.
    s_lastPump.start();
}

} // namespace

TProgressDlg::TProgressDlg(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"ProgressDlg"_s);
    // Together with the Stop button's NoFocus policy this leaves the keyboard focus where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedWidth(501);
    setMinimumHeight(63);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    Label1 = new QLabel(Panel1);
    Label1->setObjectName(u"Label1"_s);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(8, 8, 485, 18);

    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setGeometry(8, 28, 481, 25);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    StopButton = new QPushButton(tr("Stop"), Panel1);
    StopButton->setObjectName(u"StopButton"_s);
    StopButton->setToolTip(tr("Stop processing"));
    StopButton->setGeometry(213, 63, 71, 26);
    StopButton->setFocusPolicy(Qt::NoFocus);
    connect(StopButton, &QPushButton::clicked, this, &TProgressDlg::StopButtonClick);

    // Sets the first height and the panel's geometry. It has to follow the button's setGeometry(),
    // since both heights are worked out from the button: 63 + 2 = 65 without it, 63 + 26 + 10 = 99
    // with it.
    HideStop();
}

TProgressDlg::~TProgressDlg()
{
    releaseGuard(s_progressGuarded);   // deleted while shown (with a dialog it was shown over)
}

void TProgressDlg::ShowStop()
{
    const int height = StopButton->y() + StopButton->height() + 10;
    setFixedHeight(height);
    Panel1->setGeometry(0, 0, width(), height);
    StopButton->show();
    StopButton->setEnabled(true);
    StopShown = true;
}

void TProgressDlg::HideStop()
{
    const int height = StopButton->y() + 2;
    setFixedHeight(height);
    Panel1->setGeometry(0, 0, width(), height);
    StopButton->hide();
    StopButton->setEnabled(false);
    StopShown = false;
}

void TProgressDlg::setVisible(bool visible)
{
    // The owner is chosen only when the box really comes up; changing the parent of a visible box
    // would hide it.
    if (visible && !isVisible())
        followModalDialog(this, true);
    QWidget::setVisible(visible);
    if (!visible)
        followModalDialog(this, false);   // never deleted with the dialog it was shown over
}

void TProgressDlg::FormActivate()
{
    const PageColors colors = CurrentPageColors();
    ApplyPageColor(this);
    QPalette palette = ProgressBar1->palette();
    palette.setColor(QPalette::Base, colors.page);
    palette.setColor(QPalette::Window, colors.page);
    palette.setColor(QPalette::Highlight, colors.border);
    ProgressBar1->setPalette(palette);
}

void TProgressDlg::StopButtonClick()
{
    // The box stays up after the click; it goes when showProgress() is called with an empty
    // message and 0 percent.
    CancelRequested = true;
    StopButton->clearFocus();
}

void TProgressDlg::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormActivate();
    acquireGuard(s_progressGuarded);
}

void TProgressDlg::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, such as minimising, while the operation is
    // still running, so the guard stays.
    if (!event->spontaneous())
        releaseGuard(s_progressGuarded);
}

TProgress2::TProgress2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"Progress2"_s);
    setWindowTitle(tr("Execute"));
    setMinimumSize(256, 151);

    auto *layout = new QVBoxLayout(this);
    // Builds one caption and value row and stores the value label in the member passed by
    // reference. The object names are set afterwards, once those members point to labels.
    const auto addPanel = [this, layout](const QString &caption, const QString &value, QLabel *&valueLabel) {
        auto *panel = new QFrame(this);
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        auto *row = new QHBoxLayout(panel);
        row->setContentsMargins(6, 3, 6, 3);
        row->addWidget(new QLabel(caption, panel));
        valueLabel = new QLabel(value, panel);
        valueLabel->setTextFormat(Qt::PlainText);
        row->addWidget(valueLabel, 1);
        layout->addWidget(panel);
        return panel;
    };
    addPanel(tr("Number of analysis:"), tr("1 of 1"), ShowNbAnal);
    addPanel(tr("Number of cases:"), u"0"_s, ShowNbCases);
    StatusPanel = addPanel(tr("Status:"), tr("reading data"), TaskName);
    ShowNbAnal->setObjectName(u"ShowNbAnal"_s);
    ShowNbCases->setObjectName(u"ShowNbCases"_s);
    TaskName->setObjectName(u"TaskName"_s);

    BitBtn2 = new QPushButton(tr(" Cancel "), this);
    BitBtn2->setObjectName(u"BitBtn2"_s);
    // Otherwise the dialog could make this its default button, and Enter would cancel the run.
    BitBtn2->setAutoDefault(false);
    layout->addWidget(BitBtn2, 0, Qt::AlignHCenter);
    connect(BitBtn2, &QPushButton::clicked, this, &TProgress2::BitBtn2Click);
}

TProgress2::~TProgress2()
{
    // By the time the base destructor runs, the hideEvent() override can no longer be reached, so
    // a box deleted while shown gives up the guard here.
    releaseGuard(s_progress2Guarded);
}

void TProgress2::BitBtn2Click()
{
    hide();
    CancelRequested = true;
    // Override cursors are stacked, so a single restore could leave the wait cursor of an outer
    // level showing.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
}

void TProgress2::setVisible(bool visible)
{
    if (visible && !isVisible())
        followModalDialog(this, true);
    QDialog::setVisible(visible);
    if (!visible)
        followModalDialog(this, false);
}

// Esc arrives here. The inherited version would close the box without setting CancelRequested, and
// the operation would not learn of it.
void TProgress2::reject()
{
    BitBtn2Click();
}

void TProgress2::FormActivate()
{
    ApplyPageColor(this);
}

void TProgress2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
    // Centred when the program shows it, but not when the window system restores it, so a box the
    // user has moved stays where it was put.
    if (!event->spontaneous())
        centreOnMainForm(this);
    acquireGuard(s_progress2Guarded);
}

void TProgress2::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        releaseGuard(s_progress2Guarded);
}

TProgressDlg *ProgressDlg()
{
    if (!s_progressDlg) {
        s_progressDlg = new TProgressDlg();
        registerCleanup();
    }
    return s_progressDlg;
}

TProgress2 *Progress2()
{
    if (!s_progress2) {
        s_progress2 = new TProgress2();
        registerCleanup();
    }
    return s_progress2;
}

void DialogProgressDisplay::showProgress(const QString &message, bool showStop, double percent)
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        return;   // windows belong to the GUI thread
    TProgressDlg *dialog = ProgressDlg();
    bool justShown = false;
    // An empty message together with 0 percent is the request to hide the box; a message at 0
    // percent still shows it.
    if (percent != 0 || !message.isEmpty()) {
        if (!dialog->isVisible()) {
            centreOnMainForm(dialog);
            dialog->show();
            justShown = true;
        }
    } else {
        // Input that came while the box was up is dropped now, not carried out once the box is gone.
        if (dialog->isVisible())
            QCoreApplication::processEvents();
        dialog->Label1->clear();
        dialog->hide();
    }
    if (showStop && !dialog->StopShown)
        dialog->ShowStop();
    else if (!showStop && dialog->StopShown)
        dialog->HideStop();
    if (dialog->Label1->text() != message)
        dialog->Label1->setText(message);
    // 150 is shown as 100 and -5 as 0. NaN and infinity would not survive the conversion to int
    // and are shown as 0.
    const int position = std::isfinite(percent) ? int(Round(std::clamp(percent, 0.0, 100.0))) : 0;
    if (dialog->ProgressBar1->value() != position)
        dialog->ProgressBar1->setValue(position);
    // A box that has just come up is painted at once; later calls are throttled.
    pumpEvents(justShown);
}

void DialogProgressDisplay::setTask(const QString &text)
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        return;
    TProgress2 *box = Progress2();
    // Sets the status text without showing the box. The repaint makes the new status visible even
    // before the event loop runs.
    box->TaskName->setText(text + u"..."_s);
    box->StatusPanel->repaint();
    QCoreApplication::processEvents();
}
