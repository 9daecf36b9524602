/*
 * Runs the life of the main window: set-up in the constructor, one-time work at the first
 * activation, and clean-up on closing and destruction. The first activation can come from
 * showEvent's timer or from changeEvent, and FirstActivation lets only one of them do the work.
 * Closing passes through closeEvent, which refuses while SaveInProgress is set. Most steps catch
 * their exceptions, so that a failure there stops neither start nor exit.
 */
#include "mainwin/main_window.h"

#include "store/folders.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/random_id.h"
#include "store/settings_access.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <exception>

using namespace Qt::StringLiterals;

TMain *Main = nullptr;

TMain::TMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(u"Main"_s);
    // Set before FormCreate, so that code called from there already finds the window through Main.
    Main = this;
    FormCreate();
}

TMain::~TMain()
{
    FormDestroy();
    // Another window may have taken the pointer over in the meantime; it is then left alone.
    if (Main == this)
        Main = nullptr;
}

void TMain::createMenus()
{
    File1 = menuBar()->addMenu(tr("&File"));
    File1->setObjectName(u"File1"_s);
    Quit1 = new QAction(tr("E&xit"), this);
    Quit1->setObjectName(u"Quit1"_s);
    Quit1->setShortcut(QKeySequence::Quit);
    connect(Quit1, &QAction::triggered, this, &TMain::Quit1Click);
    File1->addAction(Quit1);
}

void TMain::FormCreate()
{
    try {
        setAcceptDrops(true);
        setWindowTitle(u"Tessera Lite "_s);
        resize(1024, 700);
        createMenus();

        InstallationId = ReadAppSetting(u"OPTIONS"_s, u"Install"_s);
        // The id is made once and stored; later starts read the same one back.
        if (InstallationId.isEmpty()) {
            InstallationId = u"L-"_s + NewRandomId();
            WriteAppSetting(u"OPTIONS"_s, u"Install"_s, InstallationId);
        }
        SeedProgramRandom();

        for (const char *suffix : {".FR", ".ESN", ".PLK"})
            ForceDeleteFile(UserDataFolder + ExeBaseName + QLatin1String(suffix));

        // First run: the projects folder is made and the sample projects put into it.
        const QString projects = ProjectsFolder;
        bool firstRun = FirstRunIni;
        if (!QFileInfo(projects).isDir()) {
            QDir().mkpath(projects);
            // A missing projects folder counts as a first run, whatever FirstRunIni says.
            firstRun = true;
        }
        if (firstRun || !QFileInfo::exists(ProgramSettingsFile)) {
            UnzipToFolder(ProgramFolder + u"Resources/TesseraLite Data.zip"_s, projects);
            UnzipToFolder(ProgramFolder + u"Resources/Tessera Data.ZIP"_s, projects);
        }
        if (QFileInfo(projects).isDir()) {
            ModelsFolder = projects + u"Models/"_s;
            // Without a Models folder among the projects, the one in the program folder is used.
            if (!QFileInfo(ModelsFolder).isDir())
                ModelsFolder = ProgramFolder + u"models/"_s;
        }

        setWindowTitle(windowTitle() + VersionText(false) + u' ');
    } catch (const std::exception &) {
        ShowInfo(tr("Error in Main.FormCreate"));
    }
}

void TMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Window managers differ on when a new window is activated; the one-time work must not wait on it.
    if (FirstActivation)
        QTimer::singleShot(0, this, &TMain::FormActivate);
}

void TMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMain::FormActivate()
{
    // Comes before the test below, so the file is looked for at each activation and not just the
    // first.
    InternetForbidden = QFileInfo::exists(ProgramFolder + u"Internet.no"_s);
    if (!FirstActivation)
        return;
    // Cleared before the work starts: a message box shown there takes the activation and gives it
    // back, which calls this method again.
    FirstActivation = false;
    runFirstActivation();
}

void TMain::runFirstActivation()
{
    // The number is shown in the error message and tells which step failed.
    ActivateStep = 1;
    try {
        ActivateStep = 7;
        // Working files a previous run left behind.
        ActivateStep = 8;
        if (!DeleteTempProject(true)) {
            ShowInfo(tr("Unable to delete temporary files from a prior session.\r\n"
                        "Tessera will use a different temporary path."));
            // The lock is released while WorkingFolder still names the old folder, and taken again
            // once the new one exists.
            UnlockWorkingFolder();
            WorkingFolder += u"Tessera_temp2/"_s;
            QDir().mkpath(WorkingFolder);
            QFile::setPermissions(WorkingFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            ScratchFolder = WorkingFolder + u"Tessera_Temp/"_s;
            QDir().mkpath(ScratchFolder);
            LockWorkingFolder();
        }
        ActivateStep = 9;
        ActivateStep = 10;
    } catch (const std::exception &) {
        ShowInfo(tr("Error in Main.FormActivate #") + QString::number(ActivateStep));
    }
}

bool TMain::FormCloseQuery()
{
    if (SaveInProgress) {
        ShowInfo(tr("Wait until the file is saved!"));
        return false;
    }
    return true;
}

void TMain::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TMain::Quit1Click()
{
    // close() would ask the same question through closeEvent; testing here avoids starting the
    // close at all.
    if (SaveInProgress) {
        ShowInfo(tr("Wait until the file is saved!"));
        return;
    }
    close();
}

void TMain::FormClose()
{
    if (m_closed)
        return;
    // Set before the clean-up, so that a second close event does not repeat it.
    m_closed = true;
    if (SecondInstance)
        return;
    try {
        DeleteTempProject(false);
    } catch (const std::exception &) {
    }
}

void TMain::FormDestroy()
{
    if (SecondInstance)
        return;
    try {
        for (const char *suffix : {".FR", ".ESN", ".PLK"})
            ForceDeleteFile(UserDataFolder + ExeBaseName + QLatin1String(suffix));
        ForceDeleteFile(WorkingFolder + u"temp.avi"_s);
    } catch (const std::exception &) {
    }
}

void TMain::SecondCopyStarted(const QStringList &)
{
    // Raising alone does not bring back a minimized window, so it is restored first.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}
