#pragma once

#include "casevars/spreadsheet_host.h"
#include "casevars/variables_window.h"
#include "mainwin/select_tree_code_host.h"
#include "mainwin/view_decisions.h"
#include "store/main_window_services.h"

#include <QMainWindow>
#include <QSet>

#include <array>
#include <functional>

class CasesController;
class CodebookController;
class CodebookModel;
class CodingController;
class DocumentController;
class DocumentFilesController;
class LaunchersController;
class PanesController;
class PicturesController;
class ProjectController;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QSplitter;
class QStatusBar;
class QTableView;
class QTextDocument;
class SectionCaption;
class ViewController;
class LanguageController;

// The top-level menus of the menu bar, named as the user sees them.
enum class TopMenu { Project, Cases, Variables, Codes, Document, Image, Retrieve, Analyze, Export, Teamwork, Language, Help };

// The main window: the hub from which every command of the program runs. It installs itself as the
// services the retrieval and exchange windows call (store/main_window_services.h).
class TMain : public QMainWindow, public MainWindowServices, public VariablesWindow, public SpreadsheetHost,
              public SelectTreeCodeHost
{
    Q_OBJECT
public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    // The window's controllers, each owning one topic's state, widgets and commands.
    CasesController &Cases() const { return *m_cases; }
    CodebookController &Codes() const { return *m_codes; }
    // The document pane: the document list, the editor TheMemo, editing, formats, find, comments.
    DocumentController &Document() const { return *m_document; }

    // Start-up and shut-down (main_window.cpp)
    void FormCreate();
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void Quit1Click();
    // Another copy of the program was started: come to the front.
    void SecondCopyStarted(const QStringList &arguments);

    // The project's life cycle: open, close, save, recovery, backup, program settings, start-up dialog,
    // messenger (project_controller.h).
    ProjectController &Project() const { return *m_project; }
    bool OpenTheFile(const QString &path) override;
    // The project closed: the window keeps its sizes, forgets what it showed of the project's cases,
    // documents, codes and pictures, and is laid out for no project.
    void ForgetProjectViews();
    // Colours the window after the colour scheme at index.
    void ApplyColorScheme(int index);

private:
    ProjectController *m_project = nullptr;
public:
    // The one-time work of the first activation (settings read, views reset, working files recovered) ran.
    bool FirstActivationDone() const { return !FirstActivation; }
    // The first activation is not to run: a window over a case table made by hand (the benchmarks') skips it,
    // whose recovery of working files would act on the user's own working folder. Called before show().
    void SkipFirstActivation() { FirstActivation = false; }

    // Services of the main window that no other topic holds (main_window_services.cpp)
    int CaseListCount() const override;
    QString CurrentDocumentVariable() const override;
    void SetBulkScanActive(bool active) override;
    void SetCaseListBuilding(bool building) override;
    void ApplyCaseDescriptor(const QString &description, const QString &group, bool caseTree) override;
    void StepCase(int direction) override;
    bool ShowCaseDocument(int recordNumber, const QString &variable, QString *error) override;
    const QTextDocument *ShownDocument() const override;
    void SelectDocumentSpan(int from, int to) override;
    bool CodeDocumentSpans(const QList<MarkPlacement> &placements, QString *error) override;
    const CodebookModel *ProjectCodebook() const override;
    bool SelectCodesInTree(QStringList &checked) override;
    QString DefineNewCode() override;
    bool RemoveShownCoding(const QString &markName, QString *error) override;
    bool SelectPictureArea(const QString &markName) override;
    int CodePictureAreas(const QStringList &markNames, const QString &code, QString *error) override;
    QWidget *MakeDocumentBars(QTextEdit *editor, QWidget *parent) override;
    void OpenDemonstrationPage() override;
    QStringList MemoLabels() const override;
    bool ShowCoding(int recordNumber, const QString &variable, const QString &markName, QString *error) override;
    QString EditCodingComment(const QString &markName) override;
    void PlaceDocumentPortrait(QWidget *portrait) override;
    bool DocumentPortraitShown() const override;
    void SetDocumentPortraitShown(bool shown) override;
    QList<TnrBookmarkData> ShownCodings() const override;
    void ShowDocumentChart() override;

    // Commands (main_window.cpp). A menu item or button is shown only once its command is bound:
    // the topic that brings the command binds it when the window is built. Every command runs inside
    // RunCommand, the one boundary between the event loop and the program's work.
    void BindCommand(QAction *action, std::function<void()> handler);
    // Runs work as the command of action: an unexpected error is reported with the command's name and the
    // program stays usable; afterwards Save's state follows the project.
    void RunCommand(const QAction *action, const std::function<void()> &work);
    // Reports an error that stopped a routine run by the event loop (a click, a key, a signal).
    void ReportUnexpected(const QString &where, const std::exception *error = nullptr);
    bool IsCommandBound(const QAction *action) const { return m_boundCommands.contains(action); }
    // A menu item of the window, named and added to menu.
    QAction *addMenuAction(QMenu *menu, const QString &name, const QString &text);
    // A top-level menu of the menu bar, for the controller that fills it.
    QMenu *Menu(TopMenu menu) const;

    // Layout (main_window_layout.cpp)
    // Brings the visibility, sizes and menu states of the whole window into line with the open
    // project, the coder's rights and the view settings.
    void ResetView(QObject *sender = nullptr);
    // What ResetView decides by, filled from the program's state.
    ViewState CurrentViewState() const;
    void Viewcodebar1Click();
    void Viewcodepanel1Click();
    // Marks pane 1, 2, 3 or 4 (cases, variables, codes, documents) as the active one.
    void SetActivePane(int pane);
    int ActivePane() const { return m_activePane; }
    // The pane sizes kept between runs in the program settings: read at the first activation,
    // written when the window closes.
    void ReadWindowSizes();
    void WriteWindowSizes();
    // The variables grid's pop-up menu may pop up (the Variables menu is shown).
    bool VariablesPopupAllowed() const { return m_variablesPopupAllowed; }

    // ---- Case list, case display and document view ----
    // The case list and the case display are the CasesController's (cases_controller.cpp); these pass on.
    void LoadRecordList(int recordNumber) override;
    void ReadRecord(bool refreshGrid, int unused = 0, bool force = false) override;
    QString GetDesc() const override;
    void ReopenDataFile() override;
    void FastReopenDataFile() override;
    void MoveToRecord(int recordNumber) override;
    // Connects the case views, the document list and the data module's requests with the window, once
    // (before the first case list or document list is filled).
    void WireViews();
    bool IsCaseListBuilding() const { return CaseListBuilding; }
    bool IsBulkScanActive() const { return BulkScanActive; }
    bool CommandRunning() const { return m_commandDepth > 0; }          // for the document pane's idle post

    // Document view (document_controller.cpp)
    void ShowCurrentDocument() override;

private:
    // The step the first activation reached, reported when it fails.
    int ActivateStep = 0;
    bool FirstActivation = true;
    bool CaseListBuilding = false;     // the list is being rebuilt or a bulk coding operation runs
    bool BulkScanActive = false;       // a command walks all cases: no document loading or case display
    int m_commandDepth = 0;               // commands running (nested through modal windows)
    bool m_viewsWired = false;
    CasesController *m_cases = nullptr;
    DocumentController *m_document = nullptr;
    // ---- end of case list, case display and document view ----
public:
    // The new-code button of the code selection tree (the coding controller's).
    bool MayAddCodeFromTree() const override;
    int AddCodeFromTree(int selected) override;
    // What the document pane shows: tool bars, ruler, line numbers, zoom (view_controller.h).
    ViewController &View() const { return *m_view; }
    LanguageController &Language() const { return *m_language; }
    // After a switch of interface language: the texts the window builds from pieces (its caption, the
    // status bar, the panes' captions) in the new language.
    void RefreshTranslatedTexts();
    // The commands that open other windows and web pages (launchers_controller.h).
    LaunchersController &Launchers() const { return *m_launchers; }
    // Dropped files and the documents' file commands (document_files_controller.h).
    DocumentFilesController &DocumentFiles() const { return *m_documentFiles; }
    // The left column's three sections: cases, variables, codes (panes_controller.h).
    PanesController &Panes() const { return *m_panes; }
private:
    PanesController *m_panes = nullptr;
    ViewController *m_view = nullptr;
    LanguageController *m_language = nullptr;
    LaunchersController *m_launchers = nullptr;
    DocumentFilesController *m_documentFiles = nullptr;
public:
    // ---- The top-level menus' opening handlers and small handlers (main_window_menus.cpp) ----
    // Menu-opening handlers: each decides its menu's states afresh (mainwin/menu_decisions.h).
    void File1Click();
    void RecordMenuClick();
    void RecordPopupMenuPopup();
    void Help1Click();
    void Merge1Click();
    void CaptionTextClick();
    // Gives memory the program no longer uses back to the system (every activation).
    void RefreshMemoryUsage();
    void RecordListEnter();
    void CaptionCaseClick();

private:
    // Expand and collapse of the case tree in the Cases menu and the case list's pop-up menu.
    QAction *Expandall1 = nullptr;
    QAction *Collapseall1 = nullptr;
    QAction *ExpandSeparator1 = nullptr;
    QAction *Expandall2 = nullptr;
    QAction *Collapseall2 = nullptr;
    QAction *ExpandSeparator2 = nullptr;
public:
    // ---- VariablesWindow (main_window_services.cpp; the variables grid is the CasesController's) ----
    void UpdateView() override { ResetView(); }
    QString CaseDescriptionTemplate() const override;
    QString CaseGrouping() const override;
    void StoreCaseDescriptor(const QString &description, const QString &group) override;
    void DetachDocumentEditor() override;
public:
    // ---- Pictures: the image view, area coding and the picture commands (PicturesController) ----
    PicturesController &Pictures() const { return *m_pictures; }
private:
    PicturesController *m_pictures = nullptr;
    // ---- end of pictures ----
public:
    // Applying codes, the code-mark margin and its hints, removing, resizing and recoding codings
    // (coding_controller.h).
    CodingController &Coding() const { return *m_coding; }
private:
    CodingController *m_coding = nullptr;
public:
    // ---- SpreadsheetHost (main_window_services.cpp; the spreadsheet editor is the CasesController's) ----
    void SaveSpreadsheetTable(const QString &title, const QTableView *grid) override;
    void PrintSpreadsheetTable(const QString &title, const QTableView *grid) override;
    void EditVariableProperties(const QString &name) override;
    void FlashNotice(const QString &text, int milliseconds) override;
    // ---- end of spreadsheet editor ----
    // A project is open and the coder may code; and may also change the codebook.
    bool MayCode() const { return CanCode; }
    bool MayEditCodebook() const { return CanEditCodebook; }
    // The case list is rebuilt the next time it is shown.
    bool CaseListIsStale() const { return CaseListStale; }
    void SetCaseListStale(bool stale) { CaseListStale = stale; }
    // The panel the document pane works in (its tool bars, coding bar and editor).
    QWidget *DocumentPanel() const { return DocPanel; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Window-wide flags
    bool CaseListStale = false;   // the case list must be rebuilt at its next load
    bool CanCode = false;         // a project is open and the coder may code
    bool CanEditCodebook = false; // CanCode, and the coder may change the codebook
    // main_window.cpp
    CodebookController *m_codes = nullptr;
    void createMenus();
    void createComponents();
    QWidget *createRightPanel();
    void createStatusBar();
    void runFirstActivation();
public:
    // Pops the menu up at the point when allowed and when it has an item to show.
    void popupIfFilled(QMenu *menu, const QPoint &globalPoint, bool allowed);
private:
    // main_window_layout.cpp
    void applyDecision(const ViewDecision &decision);
    void applyCommandVisibility(QAction *action, bool visible);
    void updateMenuVisibility(QMenu *menu, bool visible);
    void captureWindowSizes();
    struct KeptSizes
    {
        bool valid = false;
        int codePanel = 0;
        int leftPanel = 0;
        std::array<int, 3> panes{};
    };
    KeptSizes m_keptSizes;            // the sizes of the last laid-out window that showed a project

    bool m_closed = false;
    QSet<const QAction *> m_boundCommands;
    int m_activePane = 0;
    bool m_sizesRead = false;
    bool m_variablesPopupAllowed = false;
    bool m_codingBarPopupAllowed = false;
public:
    // Parts of the window the controllers reach, one line each.
    QProgressBar *Progress() const { return ProgressBar1; }
    // Status panel 1 (the case position), 2 (the middle panel) or 3 (the caret position).
    QLabel *StatusPanel(int number) const { return number == 1 ? StatusPanel1 : number == 2 ? StatusPanel2 : StatusPanel3; }

private:
    // Components named as the program's commands refer to them.
    // Menus
    QMenu *File1 = nullptr;
    QMenu *RecordMenu = nullptr;
    QMenu *VariablesMenu = nullptr;
    QMenu *CodeMenu = nullptr;
    QMenu *EditMenu = nullptr;
    QMenu *ImageMenu = nullptr;
    QMenu *RetrievalMenu = nullptr;
    QMenu *AnalyzeMenu = nullptr;
    QMenu *ExportMenu = nullptr;
    QMenu *TeamworkMenu = nullptr;
    QMenu *LanguageMenu = nullptr;
    QMenu *Help1 = nullptr;
    QMenu *Maintenance1 = nullptr;
    QMenu *Backup1 = nullptr;
    QMenu *RecordPopupMenu = nullptr;
    QMenu *Codebarpopup = nullptr;
    // Project menu
    QAction *Save1 = nullptr;
    QAction *Saveas1 = nullptr;
    QAction *Properties1 = nullptr;
    QAction *UsersSettings1 = nullptr;
    QAction *SwitchCoder = nullptr;
    QAction *Notepad1 = nullptr;
    QAction *Packfile1 = nullptr;
    QAction *Clearallcodings1 = nullptr;
    QAction *RetrieveMisplaced1 = nullptr;
    QAction *BackupCmd = nullptr;
    QAction *Quit1 = nullptr;
    // Cases menu and the case list's pop-up menu
    QAction *Add1 = nullptr;
    QAction *DeleteCases1 = nullptr;
    QAction *AppendDocuments1 = nullptr;
    QAction *CaseCommandsSeparator = nullptr;
    QAction *AddCase2 = nullptr;
    QAction *DeleteCases2 = nullptr;
    QAction *AppendDocuments2 = nullptr;
    QAction *PopupCommandsSeparator = nullptr;
    QAction *Grouping1 = nullptr;          // "&Grouping/Descriptor..." of the Cases menu
    QAction *CaseDescriptor1 = nullptr;    // "Case Descriptor..." of the case list's pop-up menu
    // Document menu
    QAction *Viewcodebar1 = nullptr;
    QAction *Viewcodepanel1 = nullptr;
    // Image menu
    QAction *Viewtoolbar2 = nullptr;
    QAction *Viewcodingpanel1 = nullptr;
    // Analyze menu
    QAction *RunLexameter = nullptr;
    QAction *ContentAnalysisSeparator = nullptr;
    // The case-id upgrade behind a click on WPToolBar2
    QAction *UpgradeProject1 = nullptr;
    // Left column
    QFrame *Bevel1 = nullptr;
    QSplitter *Splitter1 = nullptr;
    // Right panel
    QWidget *RightPanel = nullptr;
    SectionCaption *CaptionText = nullptr;
    QSplitter *DocPortraitSplitter = nullptr;
    QWidget *DocPanel = nullptr;
    QFrame *CodingBar = nullptr;
    QSplitter *Splitter2 = nullptr;
    QWidget *WordPanel = nullptr;
    QFrame *CodePanel = nullptr;
    QFrame *Panel1 = nullptr;
    QFrame *DocPortraitPanel = nullptr;
    // Status bar: the case position, the middle panel and the caret position
    QStatusBar *StatusBar = nullptr;
    QLabel *StatusPanel1 = nullptr;
    QLabel *StatusPanel2 = nullptr;
    QLabel *StatusPanel3 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
};

// The main window, while it exists.
extern TMain *Main;
