/*
 * Implements the two dialogs seen around program start: a chooser that creates, opens or re-opens
 * a project, and a frameless picture window used both as timed splash and as about box. The
 * chooser does no project work itself; it runs callables that may be empty, then closes only if a
 * project is open. The picture window runs modally through ShowSplash or ShowAbout, and its timer,
 * mouse click and OK button end in the same slot. Both dialogs place themselves and refresh their
 * contents each time they are shown.
 */
#include "store/forms/intro_dialogs.h"

#include "store/folders.h"
#include "store/forms/control_sizing.h"
#include "store/forms/settings_dialog.h"
#include "store/intro_screens.h"
#include "store/message_boxes.h"
#include "store/program_settings.h"
#include "store/program_state.h"
#include "store/settings_access.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The constructor does not set this pointer, so it stays null until the code that creates the
// dialog assigns it.
TIntroScreen *IntroScreen = nullptr;

// TIntroScreen -----------------------------------------------------------------------------------------

TIntroScreen::TIntroScreen(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"IntroScreen"_s);
    setWindowTitle(QString());
    setModal(true);
    QFont tahoma(u"Tahoma"_s);
    tahoma.setPointSize(8);
    setFont(tahoma);

    auto *layout = new QVBoxLayout(this);
    const auto button = [this, layout](const QString &name, const QString &text) {
        auto *created = new QPushButton(text, this);
        created->setObjectName(name);
        // Keeps these buttons from becoming the dialog's default button, so that Enter does not
        // start a project command by accident.
        created->setAutoDefault(false);
        layout->addWidget(created);
        return created;
    };
    CreateBtn = button(u"CreateBtn"_s, tr("Create a new project"));
    OpenBtn = button(u"OpenBtn"_s, tr("Open an existing project"));
    ReopenBtn = button(u"ReopenBtn"_s, tr("Re-open a recently opened project"));
    auto *bottom = new QHBoxLayout;
    Show = new QCheckBox(tr("Don't show this dialog in the future"), this);
    Show->setObjectName(u"Show"_s);
    CloseBtn = new QPushButton(tr("Close"), this);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    bottom->addWidget(Show, 1);
    bottom->addWidget(CloseBtn);
    layout->addLayout(bottom);
    // Must come after the layout is filled, since sizeHint depends on the translated texts. Width
    // and height grow separately: a hint of 360 by 130 gives 360 by 144.
    setFixedSize(QSize(322, 144).expandedTo(sizeHint()));   // wider where the language needs it

    connect(CreateBtn, &QPushButton::clicked, this, &TIntroScreen::CreateBtnClick);
    connect(OpenBtn, &QPushButton::clicked, this, &TIntroScreen::OpenBtnClick);
    connect(ReopenBtn, &QPushButton::clicked, this, &TIntroScreen::ReopenBtnClick);
    // Listens to clicked and not toggled, so only the user's own click writes the setting; setting
    // the box from code does not.
    connect(Show, &QCheckBox::clicked, this, &TIntroScreen::ShowClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TIntroScreen::FormCreate()
{
    setFocus();
}

// Looks at the state after a command, not at the command's outcome: if the user cancelled and no
// project is open, the dialog stays for another choice.
void TIntroScreen::closeWhenOpen()
{
    if (ProjectIsOpen && ProjectIsOpen())
        accept();
}

void TIntroScreen::CreateBtnClick()
{
    if (!NewProjectCommand)
        return;
    // Lets pending repaints happen before the command starts, while clicks and keys stay queued
    // and cannot start a second command in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    NewProjectCommand();
    closeWhenOpen();
}

void TIntroScreen::OpenBtnClick()
{
    if (!OpenCommand)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    OpenCommand();
    closeWhenOpen();
}

void TIntroScreen::ReopenBtnClick()
{
    if (!RecentMenu || RecentMenu->actions().isEmpty())
        return;
    // The menu drops down from the button; choosing an entry opens that project. Opening rebuilds the
    // recent files, which deletes the entry chosen: the menu's exec then returns no entry, so the choice is
    // heard from the menu itself.
    bool chosen = false;
    // The lambda holds a reference to the local variable and the menu outlives this call, so the
    // connection has to be cut before the function returns.
    const QMetaObject::Connection heard = connect(RecentMenu, &QMenu::triggered, this, [&chosen] { chosen = true; });
    RecentMenu->exec(ReopenBtn->mapToGlobal(QPoint(0, ReopenBtn->height())));
    disconnect(heard);
    // A chosen entry may still fail to open, so closeWhenOpen makes the final decision.
    if (chosen)
        closeWhenOpen();
}

void TIntroScreen::ShowClick()
{
    // The box is worded negatively, so a tick means display is false and "0" is stored.
    const bool display = !Show->isChecked();
    // An existing settings dialog has its own box for the same option, which is brought into line
    // here.
    if (SettingDlg)
        SettingDlg->DisplayStartup->setChecked(display);
    // Changed before the write, so the choice holds for this run even when it cannot be saved.
    CurrentProgramSettings().displayStartup = display;
    if (!WriteAppSetting(u"OPTIONS"_s, u"Display startup"_s, display ? u"1"_s : u"0"_s))
        ShowInfo(tr("The program settings could not be saved: %1").arg(SettingsWriteFailure()));
}

// Runs on each show, so the buttons follow the commands and recent files available at that moment
// and not those at construction.
void TIntroScreen::FormActivate()
{
    ApplyPageColor(this);
    CreateBtn->setEnabled(bool(NewProjectCommand));
    OpenBtn->setEnabled(bool(OpenCommand));
    ReopenBtn->setEnabled(RecentMenu && !RecentMenu->actions().isEmpty());
}

void TIntroScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (MainWindow) {
        const QRect frame = MainWindow->frameGeometry();
        // Subtracting half the dialog's size puts its middle on the window's middle. A main window
        // of 1000 by 800 at the origin has its centre at 499, 399; a dialog of 322 by 144 then
        // goes to 339, 328.
        move(frame.center() - rect().center());
    }
    FormActivate();
}

void TIntroScreen::MoveToMonitor(int monitor)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Monitors count from 0 in the order of the screen list; a number outside it does nothing.
    if (monitor < 0 || monitor >= screens.size())
        return;
    const QRect screen = screens.at(monitor)->geometry();
    if (MainWindow) {
        // The window is moved in its normal state and maximized afterwards, so that it fills the
        // monitor it was moved to.
        MainWindow->showNormal();
        MainWindow->move(MainWindowLeftOn(monitor, screen), MainWindow->y());
        MainWindow->showMaximized();
        // On the second monitor, pending events are handled first so that the width is up to date;
        // if the window is still narrower than the screen, the whole sequence is repeated once.
        if (monitor == 1) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (MainWindow->width() < screen.width()) {
                MainWindow->showNormal();
                MainWindow->move(MainWindowLeftOn(monitor, screen), MainWindow->y());
                MainWindow->showMaximized();
            }
        }
    }
    // Uses the frame size, title bar included, because move places the frame. Raising and
    // activating come last, since showing the main window may have covered the dialog.
    move(StartupDialogPosition(monitor, screen, frameGeometry().size()));
    raise();
    activateWindow();
}

void TIntroScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Alt)
        InvalidateWinControls(this);
    // A negative result means that the key selects no monitor. Such keys go on to QDialog, which
    // closes the dialog on Escape.
    const int monitor = MonitorForKey(event->key(), event->modifiers(), int(QGuiApplication::screens().size()));
    if (monitor >= 0) {
        MoveToMonitor(monitor);
        return;
    }
    QDialog::keyPressEvent(event);
}

// TIntro ------------------------------------------------------------------------------------------------

namespace {

// The picture of the edition: the program's name on a calm gradient.
QPixmap editionPicture(const QSize &size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0x1D, 0x63, 0xB0));
    gradient.setColorAt(1, QColor(0x0B, 0x2A, 0x4F));
    // Covers the whole pixmap, whose contents are undefined until painted.
    painter.fillRect(picture.rect(), gradient);
    // A few tiles, the program's mark.
    const int tile = 18;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Hue depends on row plus column, so tiles on the same diagonal match: the sums 0 to 4
            // give 200, 225, 250, 275 and 300.
            QColor colour = QColor::fromHsv((200 + 25 * (row + column)) % 360, 120, 230);
            // Tiles start every 22 pixels, at 36, 58 and 80, so the last one ends at 98, left of
            // the title that begins at 120.
            painter.fillRect(36 + column * (tile + 4), 40 + row * (tile + 4), tile, tile, colour);
        }
    }
    QFont title(u"DejaVu Sans"_s);
    // A size in pixels keeps the title in proportion to the picture whatever the screen's
    // resolution.
    title.setPixelSize(54);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(120, 30, size.width() - 130, 80), Qt::AlignLeft | Qt::AlignVCenter, u"Tessera"_s);
    return picture;
}

} // namespace

TIntro::TIntro(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(u"Intro"_s);
    setModal(true);
    setFixedSize(487, 349);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Panel = new QFrame(this);
    Panel->setObjectName(u"Panel"_s);
    Panel->setFrameShape(QFrame::Box);
    Panel->setLineWidth(1);
    outer->addWidget(Panel);
    auto *layout = new QVBoxLayout(Panel);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    ImageLite = new QLabel(Panel);
    ImageLite->setObjectName(u"ImageLite"_s);
    // The width follows from the dialog: 487 less a frame line and a margin of one pixel each on
    // both sides leaves 483. Change them together.
    ImageLite->setPixmap(editionPicture(QSize(483, 250)));
    ImageLite->setContextMenuPolicy(Qt::CustomContextMenu);
    Image2 = new QLabel(Panel);
    Image2->setObjectName(u"Image2"_s);
    Label1 = new QLabel(Panel);
    Label1->setObjectName(u"Label1"_s);
    Label1->setAlignment(Qt::AlignCenter);
    Notice = new QLabel(tr("Qualitative data analysis for documents, pictures and variables"), Panel);
    Notice->setObjectName(u"Notice"_s);
    Notice->setAlignment(Qt::AlignCenter);
    Notice->setWordWrap(true);
    // Sends the label's mouse events through eventFilter before the label handles them.
    Notice->installEventFilter(this);
    OkBtn = new QPushButton(tr("OK"), Panel);
    OkBtn->setObjectName(u"OkBtn"_s);
    OkBtn->hide();
    layout->addWidget(ImageLite);
    layout->addWidget(Image2);
    layout->addWidget(Label1, 1);
    layout->addWidget(Notice);
    layout->addWidget(OkBtn, 0, Qt::AlignHCenter);

    FolderMenu = new QMenu(this);
    FolderMenu->setObjectName(u"FolderMenu"_s);
    // The folder is passed as a pointer and read when the entry is chosen, so a path set after
    // construction is still used. The string pointed to must outlive the dialog.
    const auto addFolder = [this](const QString &name, const QString &text, const QString *folder) {
        QAction *action = FolderMenu->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, folder] { OpenFolder(*folder); });
    };
    addFolder(u"ProgramPath"_s, tr("Program path..."), &ProgramFolder);
    addFolder(u"UserPath"_s, tr("User configuration path..."), &UserDataFolder);
    addFolder(u"GlobalPath"_s, tr("Global configuration path..."), &SharedDataFolder);
    connect(ImageLite, &QLabel::customContextMenuRequested, this, [this](const QPoint &point) {
        // Stops the countdown so that the splash does not vanish under its menu. Nothing starts it
        // again, so the window then stays until it is closed by hand.
        if (m_closeTimer)
            m_closeTimer->stop();
        FolderMenu->popup(ImageLite->mapToGlobal(point));
    });
    connect(OkBtn, &QPushButton::clicked, this, &TIntro::OkBtnClick);

    m_closeTimer = new QTimer(this);
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &TIntro::OkBtnClick);
    FormCreate();
}

void TIntro::FormCreate()
{
    // A hidden widget takes no room in the layout, so the picture and the texts share the whole
    // height.
    Image2->hide();
    ImageLite->show();
}

void TIntro::FormActivate()
{
    QFont font = Label1->font();
    font.setPointSize(14);
    Label1->setFont(font);
    Label1->setMinimumHeight(26);
    Label1->setText(u"LITE v"_s + SplashVersionText(VersionText(false)));
    setFocus();
}

// Hiding the OK button also switches mousePressEvent to closing on a click. The timer has to start
// before exec, which returns only when the dialog closes, and it is stopped afterwards in case a
// click came first.
void TIntro::ShowSplash(int milliseconds)
{
    OkBtn->hide();
    m_closeTimer->start(milliseconds);
    exec();
    m_closeTimer->stop();
}

void TIntro::ShowAbout(const QString &siteText, const std::function<void()> &openLink)
{
    m_closeTimer->stop();
    // The address in the anchor is only a placeholder: activating the link calls openLink,
    // whatever the anchor says. The visible text is escaped so that characters such as & or < show
    // as they are.
    auto *link = new QLabel(u"<a href=\"site\">%1</a>"_s.arg(siteText.toHtmlEscaped()), Panel);
    link->setObjectName(u"WebLink"_s);
    link->setAlignment(Qt::AlignCenter);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link, &QLabel::linkActivated, this, [openLink] {
        if (openLink)
            openLink();
    });
    // Inserting at the OK button's index pushes the button down and leaves the link directly above
    // it.
    if (auto *box = qobject_cast<QBoxLayout *>(Panel->layout()))
        box->insertWidget(box->indexOf(OkBtn), link);
    OkBtn->show();
    OkBtn->setDefault(true);
    exec();
    // The link belongs to one call; left in place, each further call would add another to the
    // panel.
    delete link;
}

void TIntro::OkBtnClick()
{
    if (m_closeTimer)
        m_closeTimer->stop();
    accept();
}

void TIntro::OpenFolder(const QString &folder)
{
    const QUrl url = QUrl::fromLocalFile(folder);
    // A FolderOpener, when set, takes the place of the desktop's own handler, and its result
    // likewise decides whether the message appears.
    if (!(FolderOpener ? FolderOpener(url) : QDesktopServices::openUrl(url)))
        ShowInfo(tr("The folder %1 could not be opened.").arg(QDir::toNativeSeparators(folder)));
}

void TIntro::showEvent(QShowEvent *event)
{
    // The base handler goes first because it may position the dialog itself; the move below then
    // has the last word.
    QDialog::showEvent(event);
    if (parentWidget())
        move(parentWidget()->frameGeometry().center() - rect().center());
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormActivate();
}

// Clicks on the picture arrive here too, since a plain label passes them to its parent. With the
// OK button visible, as in the about box, a click does not close.
void TIntro::mousePressEvent(QMouseEvent *event)
{
    // A click closes the splash, unless it asks for the folder menu.
    if (event->button() == Qt::LeftButton && !OkBtn->isVisible())
        OkBtnClick();
    QDialog::mousePressEvent(event);
}

bool TIntro::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Notice && event->type() == QEvent::MouseButtonDblClick) {
        // Without this the timer could close the dialog while the message box is still open.
        if (m_closeTimer)
            m_closeTimer->stop();
        ShowInfo(CoderName);
        return true;
    }
    // The first click of a double click must not close the splash before the second comes.
    if (watched == Notice && event->type() == QEvent::MouseButtonPress)
        return true;
    return QDialog::eventFilter(watched, event);
}
