/*
 * Builds the main window and carries it from start to close. The constructor makes the
 * controllers, and FormCreate then builds the menus and widgets and lets the controllers add their
 * commands to them. Work that needs a visible window waits for the first activation: settings are
 * read, files of an earlier run are recovered or cleared, and a project or the startup dialog
 * opens. Commands bound through BindCommand run inside RunCommand, which saves pending edits
 * first, catches exceptions and refreshes the save state afterwards. Closing asks first in
 * FormCloseQuery, then FormClose stores the settings, and the destructor removes leftover files.
 */
#include "mainwin/window/main_window.h"
#include "mainwin/window/language_controller.h"
#include "store/forms/form_state.h"
#include "store/project/project_state.h"
#include "mainwin/window/pictures_controller.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/project_controller.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/document_files_controller.h"
#include "mainwin/window/launchers_controller.h"
#include "mainwin/window/panes_controller.h"
#include "mainwin/window/view_controller.h"
#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/layout_widgets.h"
#include "platform/richtext/editor/line_number_gutter.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/widgets/splitter_wnd.h"
#include "platform/widgets/tree_combo.h"
#include "store/folders.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_lifecycle.h"
#include "store/random_id.h"
#include "store/settings_access.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

// Set by the constructor to the window being made and reset to null by the destructor, so it must
// be expected to be null outside the window's lifetime.
TMain *Main = nullptr;

// The controllers come before FormCreate because FormCreate calls straight through their pointers.
// In turn, their constructors receive a window that has no menus or panels yet, so anything
// touching those belongs in their create... methods.
TMain::TMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(u"Main"_s);
    // Both global registrations precede the first controller, so code reached from a controller's
    // constructor already finds this window.
    Main = this;
    SetMainWindowServices(this);
    m_coding = new CodingController(*this);
    m_cases = new CasesController(*this);
    m_codes = new CodebookController(*this);
    m_document = new DocumentController(*this);
    m_pictures = new PicturesController(*this);
    m_project = new ProjectController(*this);
    m_launchers = new LaunchersController(*this);
    m_documentFiles = new DocumentFilesController(*this);
    m_view = new ViewController(*this);
    m_language = new LanguageController(*this);
    m_panes = new PanesController(*this);
    FormCreate();
}

TMain::~TMain()
{
    FormDestroy();
    // Each registration is withdrawn just when it still points to this window; if another window
    // has registered itself meanwhile, its entry stays.
    if (MainServices() == this)
        SetMainWindowServices(nullptr);
    if (Main == this)
        Main = nullptr;
}

// The action's parent is the window, not the menu, so it lives as long as the window even if the
// menu is cleared or deleted. Entries appear in the order of the calls.
QAction *TMain::addMenuAction(QMenu *menu, const QString &name, const QString &text)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    menu->addAction(action);
    return action;
}

// Makes the menu bar, the window's own entries and the pop-up menus. Most entries get no handler
// here: FormCreate passes them to controllers or lets controllers bind them, which is why this has
// to run before any of the create...Commands calls.
void TMain::createMenus()
{
    const auto addMenu = [this](const QString &name, const QString &title) {
        QMenu *menu = menuBar()->addMenu(title);
        menu->setObjectName(name);
        return menu;
    };
    File1 = addMenu(u"File1"_s, tr("&Project"));
    RecordMenu = addMenu(u"RecordMenu"_s, tr("&Cases"));
    VariablesMenu = addMenu(u"VariablesMenu"_s, tr("&Variables"));
    CodeMenu = addMenu(u"CodeMenu"_s, tr("C&odes"));
    EditMenu = addMenu(u"EditMenu"_s, tr("&Document"));
    ImageMenu = addMenu(u"ImageMenu"_s, tr("Image"));
    RetrievalMenu = addMenu(u"RetrievalMenu"_s, tr("Retrieve"));
    AnalyzeMenu = addMenu(u"AnalyzeMenu"_s, tr("&Analyze"));
    ExportMenu = addMenu(u"ExportMenu"_s, tr("E&xport"));
    TeamworkMenu = addMenu(u"TeamworkMenu"_s, tr("&Teamwork"));
    LanguageMenu = addMenu(u"LanguageMenu"_s, tr("&Language"));
    Help1 = addMenu(u"Help1"_s, tr("&Help"));

    // Project
    Save1 = addMenuAction(File1, u"Save1"_s, tr("Save"));
    Save1->setShortcut(QKeySequence::Save);
    Saveas1 = addMenuAction(File1, u"Saveas1"_s, tr("Save as..."));
    File1->addSeparator();
    Properties1 = addMenuAction(File1, u"Properties1"_s, tr("Properties..."));
    UsersSettings1 = addMenuAction(File1, u"UsersSettings1"_s, tr("Users Settings..."));
    SwitchCoder = addMenuAction(File1, u"SwitchCoder"_s, tr("User Logoff..."));
    Notepad1 = addMenuAction(File1, u"Notepad1"_s, tr("Notes..."));
    Notepad1->setShortcut(Qt::Key_F3);
    Maintenance1 = File1->addMenu(tr("Maintenance"));
    Maintenance1->setObjectName(u"Maintenance1"_s);
    Packfile1 = addMenuAction(Maintenance1, u"Packfile1"_s, tr("Pack datafile"));
    Clearallcodings1 = addMenuAction(Maintenance1, u"Clearallcodings1"_s, tr("Clear all Codings..."));
    RetrieveMisplaced1 = addMenuAction(Maintenance1, u"RetrieveMisplaced1"_s, tr("Retrieve Misplaced Codes..."));
    Backup1 = Maintenance1->addMenu(tr("Backup"));
    Backup1->setObjectName(u"Backup1"_s);
    BackupCmd = addMenuAction(Backup1, u"BackupCmd"_s, tr("Create..."));
    File1->addSeparator();
    Quit1 = addMenuAction(File1, u"Quit1"_s, tr("E&xit"));
    Quit1->setShortcut(QKeySequence::Quit);

    // Cases, and their twins in the case list's pop-up menu
    Add1 = addMenuAction(RecordMenu, u"Add1"_s, tr("&Add..."));
    AppendDocuments1 = addMenuAction(RecordMenu, u"AppendDocuments1"_s, tr("Documents/Images..."));
    DeleteCases1 = addMenuAction(RecordMenu, u"DeleteCases1"_s, tr("Delete Cases..."));
    CaseCommandsSeparator = RecordMenu->addSeparator();
    Grouping1 = addMenuAction(RecordMenu, u"Grouping1"_s, tr("&Grouping/Descriptor..."));
    // A pop-up menu with its own actions, not the ones of the Cases menu, so texts and enabled
    // states have to be set on both twins.
    RecordPopupMenu = new QMenu(this);
    RecordPopupMenu->setObjectName(u"RecordPopupMenu"_s);
    AddCase2 = addMenuAction(RecordPopupMenu, u"AddCase2"_s, tr("Add Case..."));
    AppendDocuments2 = addMenuAction(RecordPopupMenu, u"AppendDocuments2"_s, tr("Documents/Images..."));
    DeleteCases2 = addMenuAction(RecordPopupMenu, u"DeleteCases2"_s, tr("Delete Cases..."));
    PopupCommandsSeparator = RecordPopupMenu->addSeparator();
    CaseDescriptor1 = addMenuAction(RecordPopupMenu, u"CaseDescriptor1"_s, tr("Case Descriptor..."));

    // Document
    Viewcodebar1 = addMenuAction(EditMenu, u"Viewcodebar1"_s, tr("View Coding Bar"));
    Viewcodebar1->setCheckable(true);
    // setChecked does not emit triggered, the signal commands are bound to, so setting the initial
    // check runs no command handler. The same holds for the other checkable entries below.
    Viewcodebar1->setChecked(true);
    Viewcodepanel1 = addMenuAction(EditMenu, u"Viewcodepanel1"_s, tr("View Code Panel"));
    Viewcodepanel1->setCheckable(true);
    Viewcodepanel1->setChecked(true);

    // Image
    Viewtoolbar2 = addMenuAction(ImageMenu, u"Viewtoolbar2"_s, tr("View toolbar"));
    Viewtoolbar2->setCheckable(true);
    Viewtoolbar2->setChecked(true);
    Viewcodingpanel1 = addMenuAction(ImageMenu, u"Viewcodingpanel1"_s, tr("View coding bar"));
    Viewcodingpanel1->setCheckable(true);
    Viewcodingpanel1->setChecked(true);

    // Analyze
    ContentAnalysisSeparator = AnalyzeMenu->addSeparator();
    ContentAnalysisSeparator->setObjectName(u"ContentAnalysisSeparator"_s);
    RunLexameter = addMenuAction(AnalyzeMenu, u"RunLexameter"_s, tr("&Content Analysis..."));

    // Has neither text nor a place in a menu at this point; it is handed on to
    // createProjectCommands with the other project actions.
    UpgradeProject1 = new QAction(this);
    UpgradeProject1->setObjectName(u"UpgradeProject1"_s);

    Codebarpopup = new QMenu(this);
    Codebarpopup->setObjectName(u"Codebarpopup"_s);

    BindCommand(Quit1, [this] { Quit1Click(); });
    BindCommand(Viewcodebar1, [this] { Viewcodebar1Click(); });
    BindCommand(Viewcodepanel1, [this] { Viewcodepanel1Click(); });

    // Expand and collapse for the tree display of the case list (the case list binds them).
    ExpandSeparator1 = RecordMenu->addSeparator();
    ExpandSeparator1->setObjectName(u"ExpandSeparator1"_s);
    Expandall1 = addMenuAction(RecordMenu, u"Expandall1"_s, tr("&Expand All"));
    Collapseall1 = addMenuAction(RecordMenu, u"Collapseall1"_s, tr("&Collapse All"));
    ExpandSeparator2 = RecordPopupMenu->addSeparator();
    ExpandSeparator2->setObjectName(u"ExpandSeparator2"_s);
    Expandall2 = addMenuAction(RecordPopupMenu, u"Expandall2"_s, tr("Expand all"));
    Collapseall2 = addMenuAction(RecordPopupMenu, u"Collapseall2"_s, tr("Collapse all"));

    // Menu-opening handlers run outside any command; a failure there reaches the application's last net.
    connect(File1, &QMenu::aboutToShow, this, &TMain::File1Click);
    connect(RecordMenu, &QMenu::aboutToShow, this, &TMain::RecordMenuClick);
    connect(RecordPopupMenu, &QMenu::aboutToShow, this, &TMain::RecordPopupMenuPopup);
    connect(Help1, &QMenu::aboutToShow, this, &TMain::Help1Click);
    // A submenu emits its own aboutToShow when it unfolds, separately from the Project menu around
    // it, so it needs its own connection.
    connect(Maintenance1, &QMenu::aboutToShow, this, &TMain::Merge1Click);
}

namespace {

// Makes a button that serves as a named holder of an icon: it is hidden at once and put in no
// layout. The parent owns it, so callers may ignore the returned pointer.
QToolButton *hiddenPicture(QWidget *parent, const QString &name, LayoutPicture picture)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(LayoutIcon(picture));
    button->hide();
    return button;
}

} // namespace

// Stacks, from top to bottom, the caption, the document tabs and a splitter with the document area
// above the portrait panel. Several widgets are made by controllers and merely placed here. The
// panel is made without a parent; createComponents adds it to Splitter1, which takes ownership.
QWidget *TMain::createRightPanel()
{
    RightPanel = new QWidget;
    RightPanel->setObjectName(u"RightPanel"_s);
    QVBoxLayout *right = StackLayout(RightPanel);

    CaptionText = new SectionCaption(u"CaptionText"_s, tr("  DOCUMENTS:"), 23, RightPanel);
    CaptionText->layout()->addWidget(Document().TextList());
    Document().TextList3()->setParent(RightPanel);
    connect(CaptionText, &SectionCaption::pressed, this, &TMain::CaptionTextClick);
    CaptionText->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CaptionText, &SectionCaption::customContextMenuRequested, this, [this](const QPoint &point) {
        // The signal reports the point in the caption's own coordinates, while a menu opens at a
        // screen position, hence mapToGlobal. The permission flag is looked up at each request,
        // not when the connection is made.
        popupIfFilled(Codebarpopup, CaptionText->mapToGlobal(point), m_codingBarPopupAllowed);
    });

    DocPortraitSplitter = new QSplitter(Qt::Vertical, RightPanel);
    DocPortraitSplitter->setObjectName(u"DocPortraitSplitter"_s);
    DocPortraitSplitter->setHandleWidth(6);
    DocPortraitSplitter->setChildrenCollapsible(false);
    connect(DocPortraitSplitter, &QSplitter::splitterMoved, m_coding, &CodingController::DocPortraitSplitterMoved);
    // QSplitter takes in a child widget as soon as it is constructed with the splitter as parent.
    // The order of construction therefore sets the indexes: this area is 0 and DocPortraitPanel,
    // made further down, is 1, as the stretch factors below assume. Splitter2 works the same way
    // with WordPanel and CodePanel.
    auto *documentArea = new QWidget(DocPortraitSplitter);
    QVBoxLayout *area = StackLayout(documentArea);

    DocPanel = new QWidget(documentArea);
    DocPanel->setObjectName(u"DocPanel"_s);
    QVBoxLayout *doc = StackLayout(DocPanel);
    // Must come before the two getters below, whose pointers are kept for the layout and for the
    // tool bar handler.
    View().createToolBars(DocPanel);
    DocumentToolBar *const WPToolBar1 = View().RichTextToolBar();
    DocumentToolBar *const WPToolBar2 = View().PlainTextToolBar();

    CodingBar = new QFrame(DocPanel);
    CodingBar->setObjectName(u"CodingBar"_s);
    CodingBar->setFixedHeight(27);
    CodingBar->setFrameShape(QFrame::StyledPanel);
    auto *coding = new QHBoxLayout(CodingBar);
    coding->setContentsMargins(4, 1, 4, 1);
    coding->setSpacing(3);
    auto *codeLabel = new QLabel(tr("CODE:"), CodingBar);
    QFont bold = codeLabel->font();
    bold.setBold(true);
    codeLabel->setFont(bold);
    // Makes the apply, new and remove buttons that the loop below fetches from the controller, so
    // it has to come before that loop.
    m_coding->createCodingButtons(CodingBar);
    // The section pictures, named as the program refers to them (the left column shows the same icons).
    hiddenPicture(CodingBar, u"dnImage"_s, LayoutPicture::Down);
    hiddenPicture(CodingBar, u"UpImage"_s, LayoutPicture::Up);
    hiddenPicture(CodingBar, u"MinImage"_s, LayoutPicture::Restore);
    hiddenPicture(CodingBar, u"MaxImage"_s, LayoutPicture::Maximise);
    coding->addWidget(codeLabel);
    coding->addWidget(Codes().CodeBox());
    for (QToolButton *button : {m_coding->ApplyCodeButton(), m_coding->NewCodeButton(), m_coding->RemoveCodeButton()})
        coding->addWidget(button);
    // The stretch takes the spare width, which keeps the coding controls at the left end and the
    // case step buttons at the right.
    coding->addStretch(1);
    for (QToolButton *button : m_cases->CaseStepButtons())
        coding->addWidget(button);
    CodingBar->hide();

    Splitter2 = new QSplitter(Qt::Horizontal, DocPanel);
    Splitter2->setObjectName(u"Splitter2"_s);
    Splitter2->setChildrenCollapsible(false);
    WordPanel = new QWidget(Splitter2);
    WordPanel->setObjectName(u"WordPanel"_s);
    // A plain QWidget doesn't paint its palette's window colour unless this is on; without it the
    // white set below would not show. The code margin gets the same palette and flag further down,
    // so both sides of the splitter match.
    WordPanel->setAutoFillBackground(true);
    QPalette white = WordPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    WordPanel->setPalette(white);
    auto *word = new QGridLayout(WordPanel);
    word->setContentsMargins(0, 0, 0, 0);
    word->setSpacing(0);
    // Creates the ruler and gutter that the grid below asks the view controller for, so it must
    // precede those calls.
    View().createRulerAndGutter(WordPanel);
    Document().TheMemo()->setParent(WordPanel);
    // Events for the editor pass through this window's eventFilter before the editor sees them.
    Document().TheMemo()->installEventFilter(this);
    // The tool bars act on the editor while it holds them.
    connect(Document().TheMemo(), &TnrDBWPRichText::toolBarChanged, this, [WPToolBar1, WPToolBar2, this](QWidget *toolBar) {
        // The signal carries the bar the editor now uses. If that is WPToolBar1, it gets the
        // editor and WPToolBar2 gets null; if it is neither of them, both are detached.
        WPToolBar1->setEditor(toolBar == WPToolBar1 ? Document().TheMemo() : nullptr);
        WPToolBar2->setEditor(toolBar == WPToolBar2 ? Document().TheMemo() : nullptr);
    });
    Document().ScratchEditor()->setParent(WordPanel);
    // The ruler spans both columns of the top row; below it the gutter sits left of the editor.
    word->addWidget(View().Ruler(), 0, 0, 1, 2);
    word->addWidget(View().Gutter(), 1, 0);
    word->addWidget(Document().TheMemo(), 1, 1);
    WordPanel->setMinimumWidth(10);

    CodePanel = new QFrame(Splitter2);
    CodePanel->setObjectName(u"CodePanel"_s);
    CodePanel->setMinimumWidth(10);
    QVBoxLayout *codePanel = StackLayout(CodePanel);
    Panel1 = new QFrame(CodePanel);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setFixedHeight(22);
    Panel1->setFrameShape(QFrame::StyledPanel);
    CodeMargin *margin = m_coding->Margin();
    margin->setAutoFillBackground(true);
    margin->setPalette(white);
    codePanel->addWidget(Panel1);
    codePanel->addWidget(margin, 1);
    CodePanel->hide();
    // Extra width goes to the text when the window grows, and the code panel keeps the width it
    // has.
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    connect(Splitter2, &QSplitter::splitterMoved, m_coding, &CodingController::Splitter2moved);

    doc->addWidget(WPToolBar1);
    doc->addWidget(WPToolBar2);
    doc->addWidget(CodingBar);
    doc->addWidget(Splitter2, 1);

    area->addWidget(DocPanel, 1);
    // The document and the picture panel have equal stretch, and a hidden widget takes no room in
    // a layout, so whichever one is shown alone fills the area.
    area->addWidget(Pictures().ImagePanel(), 1);

    DocPortraitPanel = new QFrame(DocPortraitSplitter);
    DocPortraitPanel->setObjectName(u"DocPortraitPanel"_s);
    DocPortraitPanel->resize(DocPortraitPanel->width(), 150);
    DocPortraitPanel->hide();
    DocPortraitSplitter->setStretchFactor(0, 1);
    DocPortraitSplitter->setStretchFactor(1, 0);

    right->addWidget(CaptionText);
    right->addWidget(Document().TextList3());
    right->addWidget(DocPortraitSplitter, 1);
    RightPanel->hide();
    return RightPanel;
}

// Lays out the bar from left to right: a fixed panel, the progress bar, the elastic middle panel
// and the caret position. They are added in that order, and the middle one is the only one given a
// stretch.
void TMain::createStatusBar()
{
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setFixedHeight(19);
    StatusPanel1 = new QLabel(StatusBar);
    StatusPanel1->setObjectName(u"StatusPanel1"_s);
    StatusPanel1->setFixedWidth(220);
    // The texts of the panels never widen the window: the middle panel takes what the bar's width leaves
    // beside the case position and the caret position, and follows it as the window is resized.
    StatusPanel2 = new QLabel(StatusBar);
    StatusPanel2->setObjectName(u"StatusPanel2"_s);
    StatusPanel2->setAlignment(Qt::AlignCenter);
    StatusPanel2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusPanel3 = new QLabel(StatusBar);
    StatusPanel3->setObjectName(u"StatusPanel3"_s);
    StatusPanel3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The minimum width is measured from a sample in the window's font: a five-digit paragraph and
    // a four-digit column, plus 6 pixels for the right margin set on the next line. Since it is a
    // minimum, a longer text can still widen the panel.
    StatusPanel3->setMinimumWidth(fontMetrics().horizontalAdvance(u" Par 99999, Col 9999  "_s) + 6);
    StatusPanel3->setContentsMargins(0, 0, 6, 0);
    ProgressBar1 = new QProgressBar(StatusBar);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setFixedWidth(200);
    ProgressBar1->setTextVisible(false);
    // While hidden, the progress bar takes no room; when shown, its 200 pixels come out of the
    // middle panel.
    ProgressBar1->hide();
    StatusBar->addWidget(StatusPanel1);
    StatusBar->addWidget(ProgressBar1);
    StatusBar->addWidget(StatusPanel2, 1);
    StatusBar->addWidget(StatusPanel3);
    setStatusBar(StatusBar);
}

// Puts the left column and the right panel side by side in Splitter1. The order of the two
// addWidget calls gives them the indexes 0 and 1 used by the stretch factors, so a wider window
// widens the right panel.
void TMain::createComponents()
{
    auto *central = new QWidget(this);
    central->setObjectName(u"Client"_s);
    QVBoxLayout *layout = StackLayout(central);
    Bevel1 = new QFrame(central);
    Bevel1->setObjectName(u"Bevel1"_s);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setFixedHeight(1);
    Splitter1 = new QSplitter(Qt::Horizontal, central);
    Splitter1->setObjectName(u"Splitter1"_s);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setHandleWidth(4);
    Splitter1->addWidget(m_panes->createLeftColumn());
    Splitter1->addWidget(createRightPanel());
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    connect(Splitter1, &QSplitter::splitterMoved, m_coding, &CodingController::Splitter1Moved);
    layout->addWidget(Bevel1);
    layout->addWidget(Splitter1, 1);
    setCentralWidget(central);
    createStatusBar();

    // At design the left column and the right panel wait for a project.
    m_panes->Column()->hide();
    m_panes->ResetGraphics();
}

// The order matters: menus first, then widgets, then the controllers' commands, which need both.
// Entries that controllers append to a menu appear in the order of these calls, so moving a call
// can reorder a menu. Reading window sizes and opening projects is left to the first activation.
void TMain::FormCreate()
{
    setAcceptDrops(true);
    setWindowTitle(u"Tessera Lite "_s);
    // The window takes the desktop's font.
    // Maximised at the first start, afterwards as it was left; the normal size sits in the middle of
    // the screen.
    resize(1024, 700);
    // Centres the window in the area the desktop leaves free. With a free area of 1920 by 1080 at
    // the origin, the centres are (959, 539) and (511, 349), so the window's corner goes to (448,
    // 190).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Any stored value but "Normal" maximises the window, a missing one included, which is what
    // makes the first start maximised. FormClose writes the value.
    if (ReadAppSetting(u"OPTIONS"_s, u"Window State"_s) != u"Normal"_s)
        setWindowState(Qt::WindowMaximized);
    createMenus();
    createComponents();
    Document().createDocumentPosting();
    // These actions already exist from createMenus; the project controller receives them instead
    // of adding its own.
    m_project->createProjectCommands({File1, Backup1, Save1, Saveas1, Properties1, UsersSettings1, SwitchCoder, Packfile1,
                                      BackupCmd, Quit1, UpgradeProject1});
    m_codes->createCodebookCommands();
    m_project->createPeripheryCommands();
    m_launchers->createLaunchCommands();
    m_documentFiles->createDocumentFileCommands();
    m_cases->createVariableCommands();
    Pictures().createPictureCommands();
    m_coding->createCodingCommands();
    m_cases->createCaseEditCommands();
    m_codes->createCodeTreeCommands();
    m_cases->createTransformCommands();
    Document().createCommentCommands();
    m_coding->createRecodeCommands();
    m_codes->createCodebookPrintCommands(File1, Quit1);
    m_codes->createMaintenanceCommands(Clearallcodings1, RetrieveMisplaced1);
    Document().createFormatCommands();
    Document().createEditingCommands();
    m_view->createViewCommands();
    Document().createSearchCommands();
    Document().createToolBarCommands();
    m_codes->createCodeChangeCommands();
    m_language->createLanguageMenu(LanguageMenu);

    InstallationId = ReadAppSetting(u"OPTIONS"_s, u"Install"_s);
    // An identifier is drawn once, when none is stored, and written back, so later runs read the
    // same one.
    if (InstallationId.isEmpty()) {
        InstallationId = u"L-"_s + NewRandomId();
        WriteAppSetting(u"OPTIONS"_s, u"Install"_s, InstallationId);
    }
    SeedProgramRandom();

    // FormDestroy deletes the same files at the end of a run; doing it here too clears what a run
    // that ended early left behind.
    for (const char *suffix : {".FR", ".ESN", ".PLK"})
        ForceDeleteFile(UserDataFolder + ExeBaseName + QLatin1String(suffix));

    // First run: the projects folder is made and the sample projects put into it.
    const QString projects = ProjectsFolder;
    bool firstRun = FirstRunIni;
    // A missing projects folder counts as a first run whatever FirstRunIni says, so deleting the
    // folder brings the samples back at the next start.
    if (!QFileInfo(projects).isDir()) {
        QDir().mkpath(projects);
        firstRun = true;
    }
    if (firstRun || !QFileInfo::exists(ProgramSettingsFile)) {
        UnzipToFolder(ProgramResourcesFolder() + u"TesseraLite Data.zip"_s, projects);
        UnzipToFolder(ProgramResourcesFolder() + u"Tessera Data.ZIP"_s, projects);
    }
    // Checked again because the mkpath above may have failed; ModelsFolder then keeps its earlier
    // value. Otherwise it is the Models folder beside the projects, or the program's own models
    // folder when that one doesn't exist.
    if (QFileInfo(projects).isDir()) {
        ModelsFolder = projects + u"Models/"_s;
        if (!QFileInfo(ModelsFolder).isDir())
            ModelsFolder = ProgramFolder + u"models/"_s;
    }

    // Runs after all the create calls above, when the menus and widgets it may have to translate
    // exist.
    m_language->ApplyStartLanguage();

    setWindowTitle(windowTitle() + VersionText(false) + u' ');
}

// The zero timer defers the call until control is back in the event loop, after this event has
// been handled. FormActivate may also arrive through changeEvent first; the FirstActivation flag
// makes the later call harmless to the one-time work.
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
    // Qt sends this event on losing activation as well, so isActiveWindow picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMain::FormActivate()
{
    // The mere presence of the file forbids web access; its content isn't read. As this is checked
    // at each activation, adding or removing the file takes effect the next time the window
    // becomes active.
    InternetForbidden = QFileInfo::exists(ProgramFolder + u"Internet.no"_s);
    RefreshMemoryUsage();
    if (!FirstActivation)
        return;
    // Cleared before the work starts, because that work can open dialogs, and closing a dialog
    // activates the window again. With the flag still set, the start sequence would be entered a
    // second time.
    FirstActivation = false;
    runFirstActivation();
}

// Does the one-time start work in a fixed order: sizes and settings, then leftovers of an earlier
// run, then a project. ActivateStep is set ahead of the stages to mark how far the start has come;
// its values are labels and do not rise steadily.
void TMain::runFirstActivation()
{
    ActivateStep = 1;
    ReadWindowSizes();
    ActivateStep = 101;
    m_project->ReadProjectProgramSettings();
    m_project->ReadProgramSetup();
    ResetView(this);
    ActivateStep = 7;
    // Working files a previous run left behind.
    ActivateStep = 8;
    // Recovery comes first, and because of the short circuit DeleteTempProject isn't called when
    // recovery returns false. The old files are then left where they are, and this run moves to a
    // folder of its own.
    if (!m_project->RecoverUnsavedProject() || !DeleteTempProject(true)) {
        ShowInfo(tr("Unable to delete temporary files from a prior session.\r\n"
                    "Tessera will use a different temporary path."));
        // The lock is released while WorkingFolder still names the old place and taken again after
        // both new folders are made. With "/tmp/x/" as the working folder, the new one is
        // "/tmp/x/Tessera_temp2/" and the scratch folder "/tmp/x/Tessera_temp2/Tessera_Temp/".
        UnlockWorkingFolder();
        WorkingFolder += u"Tessera_temp2/"_s;
        QDir().mkpath(WorkingFolder);
        // Limits the folder to its owner; on a directory the execute permission is what allows
        // entering it.
        QFile::setPermissions(WorkingFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ScratchFolder = WorkingFolder + u"Tessera_Temp/"_s;
        QDir().mkpath(ScratchFolder);
        LockWorkingFolder();
    }
    ActivateStep = 9;
    m_project->OpenCommandLineProject();
    m_project->ShowStartupDialog();
    ActivateStep = 10;
}

// Returns whether the window may close. A running save refuses outright, a second instance closes
// without a question, and otherwise the project controller decides.
bool TMain::FormCloseQuery()
{
    if (SaveInProgress) {
        ShowInfo(tr("Wait until the file is saved!"));
        return false;
    }
    return SecondInstance || m_project->QueryCloseProject();
}

// FormClose runs only after consent, so a refused close leaves settings and working files
// untouched.
void TMain::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

// Stops early during a save; otherwise close() sends a close event, so the menu command goes
// through the same questions as the window's close button.
void TMain::Quit1Click()
{
    if (SaveInProgress) {
        ShowInfo(tr("Wait until the file is saved!"));
        return;
    }
    close();
}

void TMain::FormClose()
{
    // A window can receive more than one close event; the flag keeps the settings from being
    // written and the working files from being deleted twice.
    if (m_closed)
        return;
    m_closed = true;
    // A second instance leaves the stored settings and the temporary project alone.
    if (SecondInstance)
        return;
    WriteWindowSizes();
    WriteAppSetting(u"OPTIONS"_s, u"Window State"_s, isMaximized() ? u"Maximized"_s : u"Normal"_s);
    m_project->WriteProjectProgramSettings();
    WriteAppSetting(u"OPTIONS"_s, u"Language"_s, QString::number(LanguageId));
    // The temporary project is deleted unless the project controller reports that its working
    // files are to be kept.
    if (!m_project->WorkingFilesKept())
        DeleteTempProject(false);
}

// Rebuilds texts that are put together while the program runs, each under its own condition: the
// case caption needs an open data file, and the caret position needs a panel that already shows
// something, so an empty panel stays empty.
void TMain::RefreshTranslatedTexts()
{
    m_project->RefreshProjectTitle();
    if (!DataFile.isEmpty())
        m_cases->RefreshCaseCaption();
    if (QLabel *caret = StatusPanel(3); caret && !caret->text().isEmpty())
        m_document->ShowCaretPosition();
    m_launchers->FollowLanguage();
}

// Called from the destructor. A second instance skips it, since the file names come from the
// executable and the shared folders, not from the process, and could be in use by the first copy.
void TMain::FormDestroy()
{
    if (SecondInstance)
        return;
    for (const char *suffix : {".FR", ".ESN", ".PLK"})
        ForceDeleteFile(UserDataFolder + ExeBaseName + QLatin1String(suffix));
    ForceDeleteFile(WorkingFolder + u"temp.avi"_s);
}

// Connects an action so that its handler runs inside RunCommand, whether triggered from a menu or
// by shortcut. Connections add up: binding the same action twice would run both handlers.
// m_boundCommands keeps a record of the actions bound this way.
void TMain::BindCommand(QAction *action, std::function<void()> handler)
{
    connect(action, &QAction::triggered, this,
            [this, action, handler = std::move(handler)] { RunCommand(action, handler); });
    m_boundCommands.insert(action);
}

// Runs one command under common protection. Pending document edits are posted just for the
// outermost command, since a nested one finds the depth above 0. Posting and hiding hints lie
// inside the try as well, so a failure there is reported under the command's name and the work is
// not started.
void TMain::RunCommand(const QAction *action, const std::function<void()> &work)
{
    try {
        // Edits waiting for the idle post reach the working files before a command can put them at risk.
        if (m_commandDepth == 0)
            Document().PostPendingDocument();
        m_coding->hideAllHints();
        // Counts nesting: an outer command raises the depth from 0 to 1, one run inside it to 2,
        // and each restores its value on leaving, even by an exception. A depth stuck above 0
        // would stop later commands from posting pending edits.
        const QScopedValueRollback<int> running(m_commandDepth, m_commandDepth + 1);
        work();
    } catch (const std::exception &e) {
        // The mnemonic marker is dropped for the message: "&Content Analysis..." is reported as
        // "Content Analysis...".
        ReportUnexpected(QString(action->text()).remove(u'&'), &e);
    } catch (...) {
        ReportUnexpected(QString(action->text()).remove(u'&'));
    }
    // Reached after a caught failure too, because a command may have changed the project before it
    // failed.
    m_project->UpdateSaveEnabled();
}

// Maps the public menu names to the menus. The switch has no default, so compilers that warn about
// unhandled enumerators can point to a value added to TopMenu but not here; nullptr covers a value
// outside the enumeration.
QMenu *TMain::Menu(TopMenu menu) const
{
    switch (menu) {
    case TopMenu::Project:
        return File1;
    case TopMenu::Cases:
        return RecordMenu;
    case TopMenu::Variables:
        return VariablesMenu;
    case TopMenu::Codes:
        return CodeMenu;
    case TopMenu::Document:
        return EditMenu;
    case TopMenu::Image:
        return ImageMenu;
    case TopMenu::Retrieve:
        return RetrievalMenu;
    case TopMenu::Analyze:
        return AnalyzeMenu;
    case TopMenu::Export:
        return ExportMenu;
    case TopMenu::Teamwork:
        return TeamworkMenu;
    case TopMenu::Language:
        return LanguageMenu;
    case TopMenu::Help:
        return Help1;
    }
    return nullptr;
}

// The error may be null: RunCommand passes none for an exception that doesn't derive from
// std::exception.
void TMain::ReportUnexpected(const QString &where, const std::exception *error)
{
    ShowError(ExceptionSentence(u"\"%1\""_s.arg(where), error));
}

void TMain::SecondCopyStarted(const QStringList &)
{
    // A minimised window has to be restored first, because raise changes just the stacking order.
    // The arguments of the other copy are ignored.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// Connects the views to the controllers once. Without the guard, a repeated call would double the
// connections, and each signal would run its handler twice.
void TMain::WireViews()
{
    if (m_viewsWired)
        return;
    m_viewsWired = true;
    m_cases->wireCaseViews();

    connect(Document().TextList3(), &QTabBar::tabBarClicked, this, [this](int index) {
        // The index is -1 for a click beside the tabs, and a click on the current tab needs no
        // change. Listening to clicks instead of currentChanged keeps tab changes made by the
        // program from coming back here.
        if (index >= 0 && index != Document().TextList3()->currentIndex())
            Document().TextList2Change(index);
    });

    m_coding->WatchCtrlKey();

    // DM should exist before the first call if these connections are to be made, because
    // m_viewsWired is already set and a later call returns at once.
    if (DM) {
        // Direct: the edit must reach the record before the table moves on or closes.
        connect(DM, &TDM::PostDocumentRequested, &Document(), &DocumentController::PostDocument, Qt::DirectConnection);
        connect(DM, &TDM::ReadRecordRequested, this, [this] { ReadRecord(false); });
        connect(DM, &TDM::SaveEnableRequested, m_project, &ProjectController::UpdateSaveEnabled);
    }
    // An edit typed into the document makes the project savable at once; each load brings a new document.
    connect(Document().TheMemo()->document(), &QTextDocument::modificationChanged, m_project, &ProjectController::UpdateSaveEnabled);
    // The connection above belongs to the present document object and ends with it, so each
    // replacement document has to be connected anew.
    connect(Document().TheMemo(), &TnrDBWPRichText::documentReplaced, this, [this](RichTextDocument *document) {
        connect(document, &QTextDocument::modificationChanged, m_project, &ProjectController::UpdateSaveEnabled);
    });
    connect(Document().TheMemo(), &QTextEdit::cursorPositionChanged, m_document, &DocumentController::ShowCaretPosition);
}
