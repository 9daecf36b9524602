#include "analysis/forms/retrieval_forms.h"
#include "analysis/forms/tree_grid_dlg.h"
#include "exchange/data_file_writers.h"
#include "exchange/office_conversion.h"
#include "mainwin/forms/flash_dialog.h"
#include "mainwin/forms/tessera_application.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"
#include "platform/richtext/html_reading_aside.h"
#include "platform/widgets/interface_translation.h"
#include "store/project/data_module.h"
#include "store/project/early_unpack.h"
#include "store/project/project_session.h"
#include "store/folders.h"
#include "store/forms/dialog_answerer.h"
#include "store/forms/intro_dialogs.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/app_messenger.h"
#include "store/single_instance.h"
#include "store/wait_cursor.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QIcon>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The windows created once at start-up and kept for the run, in their order of creation.
struct GlobalForms
{
    std::unique_ptr<TColorPaletteDlg> colorPalette;
    std::unique_ptr<TTagOptionsDlg> tagOptions;
    std::unique_ptr<TDocPortraitDlg> docPortrait;
    std::unique_ptr<TTreeGridDlg> treeGrid;
    std::unique_ptr<TSearchDlg> search;
    std::unique_ptr<TCodeRetrieveDlg> codeRetrieve;
    std::unique_ptr<TBarChartDlg> barChart;
    std::unique_ptr<TDragFilterDlg> dragFilter;
    std::unique_ptr<TDragDropDlg> dragDrop;
    std::unique_ptr<TSimpleQuery> simpleQuery;
    std::unique_ptr<TFlashDlg> flash;

    void create()
    {
        ColorPaletteDlg = (colorPalette = std::make_unique<TColorPaletteDlg>()).get();
        TagOptionsDlg = (tagOptions = std::make_unique<TTagOptionsDlg>()).get();
        DocPortraitDlg = (docPortrait = std::make_unique<TDocPortraitDlg>()).get();
        TreeGridDlg = (treeGrid = std::make_unique<TTreeGridDlg>()).get();
        SearchDlg = (search = std::make_unique<TSearchDlg>()).get();
        CodeRetrieveDlg = (codeRetrieve = std::make_unique<TCodeRetrieveDlg>()).get();
        BarChartDlg = (barChart = std::make_unique<TBarChartDlg>()).get();
        DragFilterDlg = (dragFilter = std::make_unique<TDragFilterDlg>()).get();
        DragDropDlg = (dragDrop = std::make_unique<TDragDropDlg>()).get();
        SimpleQuery = (simpleQuery = std::make_unique<TSimpleQuery>()).get();
        FlashDlg = (flash = std::make_unique<TFlashDlg>()).get();
    }

    ~GlobalForms()
    {
        ColorPaletteDlg = nullptr;
        TagOptionsDlg = nullptr;
        DocPortraitDlg = nullptr;
        TreeGridDlg = nullptr;
        SearchDlg = nullptr;
        CodeRetrieveDlg = nullptr;
        BarChartDlg = nullptr;
        DragFilterDlg = nullptr;
        DragDropDlg = nullptr;
        SimpleQuery = nullptr;
        FlashDlg = nullptr;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // A copy started to read a long HTML text reads it and ends here.
    RunHtmlReadingChild(argc, argv);
    TApplication app(argc, argv);
    QApplication::setApplicationName(u"Tessera"_s);
    QApplication::setOrganizationName(u"Norvane Research"_s);
    // The icon of every window, and the desktop entry the desktop matches the windows with.
    QApplication::setWindowIcon(QIcon(u":/icons/tessera.svg"_s));
    QGuiApplication::setDesktopFileName(u"tessera"_s);

    // English until the main window reads the chosen language; from here on every text shown can be
    // carried over to another language.
    InterfaceTranslation::Install(u"en"_s);
    InstallDialogServices();
    RegisterDataFileWriters();
    RegisterOfficeConverter();
    InitMiscPaths();

    const QStringList arguments = QApplication::arguments().mid(1);
    SingleInstanceGuard guard(u"Tessera5"_s);
    if (!guard.claim(arguments)) {
        // Another copy runs: it owns the working folder and the settings; touch neither.
        SecondInstance = true;
        ShowInfo(QApplication::translate("Main", "Tessera 5 already running!"));
        return 0;
    }
    LockWorkingFolder();
    // A package named on the command line is unpacked while the windows are built; its opening takes it.
    DiscardEarlyUnpack();   // what a run that ended abruptly left
    if (const QString named = ParseCommandLine(arguments).file; IsPackagePath(named))
        StartEarlyUnpack(named, EarlyUnpackFolder());

    WaitCursor hourglass;   // until the main window shows
    int result = 0;
    {
        TDM dataModule;
        TMain mainWindow;
        ProjectController &project = mainWindow.Project();
        project.setCommandLine(arguments);
        project.setOffersStartupDialog(true);
        if (!project.Messenger()->Initialize())
            qWarning("The messenger does not listen: %s", qPrintable(project.Messenger()->InitializeError()));
        QObject::connect(&guard, &SingleInstanceGuard::secondCopyStarted, &mainWindow, &TMain::SecondCopyStarted);
        // TESSERA_NO_SPLASH=1 leaves the splash out: the start-up benchmark times the start without it too.
        if (qEnvironmentVariableIntValue("TESSERA_NO_SPLASH") == 0) {
            TIntro splash;
            splash.ShowSplash();
        }
        StopwatchStart = QDateTime::currentDateTime();

        GlobalForms forms;
        forms.create();

        hourglass.restore();
        mainWindow.show();
        result = QApplication::exec();
    }
    DiscardEarlyUnpack();   // a package the program was started on and never opened
    UnlockWorkingFolder();
    return result;
}
