#pragma once

#include "casevars/variables_window.h"
#include "casevars/spreadsheet_host.h"
#include "mainwin/case_list_model.h"
#include "mainwin/coding_edit_rules.h"
#include "store/coding/code_view_colours.h"
#include "mainwin/menu_decisions.h"
#include "mainwin/select_tree_code_host.h"
#include "mainwin/view_decisions.h"
#include "store/coding/coding_marks.h"
#include "store/main_window_services.h"
#include "store/project/project_session.h"

#include <QHash>
#include <QList>
#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class DocumentRuler;
class DocumentToolBar;
class LeftColumn;
class QAction;
struct CodeMenuEntry;
class QComboBox;
class QKeyEvent;
class QFrame;
class QLabel;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLineEdit;
class QListWidget;
class FastStringList;
class TCodeSelectionDlg;
class QUrl;
class QMenu;
class QProgressBar;
class QSplitter;
class QStatusBar;
class QTabBar;
class QTableView;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class CodeMargin;
class CodingController;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QTimer;
class CodebookModel;
class TFindCodeDlg;
struct CodeMenuDecision;
struct CodeCheckEntry;
class TTreeCombo;
class SectionCaption;
class CasesController;
class PicturesController;
struct CodingVariable;
class TnrDBWPRichText;
class EditorZoom;
class QInputMethodEvent;
class QMimeData;
class QTextDocument;
class TPane;
class DocumentController;
class ProjectController;
class TSplitterWnd;
class TCommentDlg;
class TMemoTypeDlg;
class QTextCharFormat;
class TFindReplaceDlg;
struct TextFindOptions;
struct TextHit;
class QTextCursor;

// The main window: the hub from which every command of the program runs. It installs itself as the
// services the retrieval and exchange windows call (store/main_window_services.h).
// The window's own event filters and hosts, in its .cpp files, reach its parts as the window does.
class CodebookController;
class CtrlWatcher;
class WindowHooks;

class TMain : public QMainWindow, public MainWindowServices, public VariablesWindow, public SpreadsheetHost,
              public SelectTreeCodeHost
{
    Q_OBJECT
    friend class CtrlWatcher;
    friend class WindowHooks;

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
    bool ConvertOfficeDocument(const QString &source, const QString &target, QString *error) override;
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
    template <typename Handler>
    void BindCommand(QAction *action, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            bindCommand(action, std::bind_front(handler, this));
        else
            bindCommand(action, std::function<void()>(std::move(handler)));
    }
    // Runs work as the command of action: an unexpected error is reported with the command's name and the
    // program stays usable; afterwards Save's state follows the project.
    void RunCommand(const QAction *action, const std::function<void()> &work);
    // BindCommand's work, once the handler is a plain callable.
    void bindCommand(QAction *action, std::function<void()> handler);
    // Reports an error that stopped a routine run by the event loop (a click, a key, a signal).
    void ReportUnexpected(const QString &where, const std::exception *error = nullptr);
    bool IsCommandBound(const QAction *action) const { return m_boundCommands.contains(action); }
    // A menu item of the window, named and added to menu.
    QAction *addMenuAction(QMenu *menu, const QString &name, const QString &text);

    // Layout (main_window_layout.cpp)
    // Brings the visibility, sizes and menu states of the whole window into line with the open
    // project, the coder's rights and the view settings.
    void ResetView(QObject *sender = nullptr);
    // What ResetView decides by, filled from the program's state.
    ViewState CurrentViewState() const;
    // Each section's open/close picture shows "up" when its pane is open, else "down".
    void ResetGraphics();
    void LeftPanelPaneResize();
    void LeftPanelResize();
    void RecImageClick();
    void VarImageClick();
    void Code2Click();
    void MaxRecClick();
    void MaxVarClick();
    void MaxCodeClick();
    void Hidecode1Click();
    void Hidepanel1Click();
    void Viewcodebar1Click();
    void Viewcodepanel1Click();
    // Marks pane 1, 2, 3 or 4 (cases, variables, codes, documents) as the active one.
    void SetActivePane(int pane);
    int ActivePane() const { return m_activePane; }
    void Splitter1Moved();
    void Splitter2moved();
    // The third status panel: " Par " paragraph ", Col " column and two blanks, for the editor's caret.
    void ShowCaretPosition();
    // A press on WPToolBar2: the document pane becomes active; outside the buttons, the case-id upgrade
    // is offered.
    void WPToolBar2MouseDown();
    // The project's pane shares: the case and variable panes as whole percentages of the column height.
    void SetPaneShares(int casePercent, int variablePercent);
    std::pair<int, int> PaneShares() const;
    // The pane sizes kept between runs in the program settings: read at the first activation,
    // written when the window closes.
    void ReadWindowSizes();
    void WriteWindowSizes();
    // The open flags and remembered sizes of the three sections.
    SectionFlags Sections() const;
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
    // Test hook: a window over a project its caller built by hand (a benchmark) skips the first activation,
    // whose recovery of working files would act on the user's own working folder.
    void testHookSkipFirstActivation() { FirstActivation = false; }
    bool IsCaseListBuilding() const { return CaseListBuilding; }
    bool IsBulkScanActive() const { return BulkScanActive; }
    // Ctrl is held as the window last saw it; a command that reads it as a modifier forgets it.
    bool CtrlKeyHeld() const { return CtrlHeld; }
    bool TakeCtrlKeyHeld() { return std::exchange(CtrlHeld, false); }   // read as a command's modifier
    bool CommandRunning() const { return m_commandDepth > 0; }          // for the document pane's idle post

    // Document view (document_controller.cpp)
    void ShowCurrentDocument() override;

private:
    // The step the first activation reached, reported when it fails.
    int ActivateStep = 0;
    bool FirstActivation = true;
    bool CaseListBuilding = false;     // the list is being rebuilt or a bulk coding operation runs
    bool BulkScanActive = false;       // a command walks all cases: no document loading or case display
    bool CtrlHeld = false;
    int m_commandDepth = 0;               // commands running (nested through modal windows)
    bool m_viewsWired = false;
    CasesController *m_cases = nullptr;
    DocumentController *m_document = nullptr;
    // ---- end of case list, case display and document view ----

public:
    // The new-code button of the code selection tree (the coding controller's).
    bool MayAddCodeFromTree() const override;
    int AddCodeFromTree(int selected) override;


public:
    // ---- View toggles and zoom (main_window_view.cpp) ----
    void ViewToolBarClick();
    void ViewRulerClick();
    void Viewlinenumbers1Click();
    void Viewtoolbar2Click();
    void Viewcodingpanel1Click();
    // The document's display zoom in percent; the margin and the line numbers follow.
    void SetZoom(int percent);
    int Zoom() const;
    // "Other...": "Zoom level" asks for a whole number.
    void ZOtherClick();
    // The tool bars follow "View Tool Bar" and the kind of document shown.
    void ApplyToolBarVisibility();
private:
    QAction *ViewToolBar1 = nullptr;
    QAction *ViewRuler1 = nullptr;
    QAction *ViewToolBar2 = nullptr;          // the coding bar's pop-up menu
    QAction *ViewRuler2 = nullptr;
    QAction *Viewlinenumbers1 = nullptr;
    QMenu *Zoom1 = nullptr;                   // Document > Zoom
    QList<QAction *> ZoomItems;               // 50 % to 200 %, their percentage as data
    QAction *ZOther1 = nullptr;
    EditorZoom *MemoZoom = nullptr;
    void createViewCommands();
    // ---- end of view toggles and zoom ----




public:
    // ---- Menu enabling, launchers, dropped files and small handlers ----
    // Menus and launchers (main_window_menus.cpp)
    // Menu-opening handlers: each decides its menu's states afresh (mainwin/menu_decisions.h).
    void File1Click();
    void RecordMenuClick();
    void RecordPopupMenuPopup();
    void RetrievalMenuClick();
    void AnalyzeMenuClick();
    void Help1Click();
    void Merge1Click();
    void CodebarpopupPopup();
    // Shows the notes window without waiting for it.
    void Notepad1Click();
    // "&Filter..." and "Filter Cases...": the case filter dialog; the case list is rebuilt under what it
    // applied or took away.
    void FilterCmdClick();
    // "Code Filter...": the code filter dialog, made for the one use.
    void Codefilter1Click();
    void Textretrieval1Click();
    void CodeRetrievalClick();
    void Listcomments1Click();
    // "Coding Overview": shows or hides the document portrait beside the document.
    void Overview1Click();
    void List1Click();
    // "Chart...": the chart of the shown document's codes.
    void ChartDoc1Click();
    // "Retrieve Segments..." on the item at selected of the code tree's items (in tree order).
    void Retrieve1Click(const QList<CodeTreeEntry> &items, int selected);
    // Runs a coding retrieval of codes ("[a;b]") at once; no documents keeps the dialog's choice.
    void FastRetrieve(const QString &codes, const QStringList &documents);
    void LendChartRetrieval();
    void CaptionTextClick();
    // The web commands: "Internet connection forbidden!" under InternetForbidden, else the page opens.
    void OpenWebPage(WebPage page);
    // "&About...": the splash as the About box, with the maker's web site.
    void About1Click();
    // Gives memory the program no longer uses back to the system (every activation).
    void RefreshMemoryUsage();
    void RecordListEnter();
    void CaptionCaseClick();
    void CaptionCaseResize();
    void ExportDocumentClick();
    // Prints the shown document on the default printer; without a printer a message says so.
    void Print1Click();
    void Selectall1Click();
    void Clearall1Click();
    // Pops the shared "Select all"/"Clear all" menu up for a check list of any dialog.
    void PopupSelectList(QListWidget *list, const QPoint &globalPoint);
    // Test hook: web pages go to opener in place of the desktop's browser, which a test run must not start.
    void testHookOpenUrlsWith(std::function<bool(const QUrl &)> opener) { OpenUrl = std::move(opener); }
    // Dropped files and import launchers (main_window_drops.cpp)
    void CreateImportDialogs();
    // Files dropped at a global point of the window.
    void WMDropFiles(const QStringList &files, const QPoint &globalPoint);
    void ImportDocumentClick();
    // Reads a document file into the document view; false (told why) when it gave no text.
    bool importIntoDocumentView(const QString &file);
    void Appenddocuments1Click();
    void ExportDocumentsClick();
    // The shown document may be changed: the coder may modify documents and the variable is not read-only.
    bool DocumentEditable() const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The web page commands open pages through this; tests replace it.
    std::function<bool(const QUrl &)> OpenUrl;
    QAction *Expandall1 = nullptr;
    QAction *Collapseall1 = nullptr;
    QAction *ExpandSeparator1 = nullptr;
    QAction *Filter1 = nullptr;
    QAction *Codefilter1 = nullptr;
    QAction *Expandall2 = nullptr;
    QAction *Collapseall2 = nullptr;
    QAction *ExpandSeparator2 = nullptr;
    QAction *FilterCases2 = nullptr;
    QAction *Textretrieval1 = nullptr;
    QAction *CodeRetrieval1 = nullptr;
    QAction *Retrieve1 = nullptr;   // CodePopup: "Retrieve Segments..."
public:
    QAction *CodeRetrievalItem() const { return CodeRetrieval1; }
    QAction *RetrieveSegmentsItem() const { return Retrieve1; }
private:
    QAction *Listcomments1 = nullptr;
    QAction *Overview1 = nullptr;
    QAction *List1 = nullptr;
    QAction *ChartDoc1 = nullptr;
    QAction *Help2 = nullptr;
    QAction *HomePage1 = nullptr;
    QAction *MakerHomePage1 = nullptr;
    QAction *Whatsnewinv301 = nullptr;
    QAction *WebUpdate2 = nullptr;
    QAction *About1 = nullptr;
    QMenu *DocumentFile1 = nullptr;
    QAction *ImportDocument1 = nullptr;
    QAction *ExportDocument1 = nullptr;
    QAction *PrintDocument1 = nullptr;
    QAction *ExportDocuments1 = nullptr;
    QAction *ViewCodeBar2 = nullptr;
    QMenu *SelectListPopup = nullptr;
    QAction *Selectall1 = nullptr;
    QAction *Clearall1 = nullptr;
    void createLaunchCommands();
    void createDropTargets();
    QPointer<QListWidget> m_selectListTarget;
    // ---- end of menu enabling, launchers, dropped files and small handlers ----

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



public:
    // A project is open and the coder may code; and may also change the codebook.
    bool MayCode() const { return CanCode; }
    bool MayEditCodebook() const { return CanEditCodebook; }
    // The case list is rebuilt the next time it is shown.
    bool CaseListIsStale() const { return CaseListStale; }
    void SetCaseListStale(bool stale) { CaseListStale = stale; }
    // The window's parts the document pane works in: its menus and their items, panels, tool bars, the
    // status panels of the case position and the caret.
    QMenu *DocumentMenu() const { return EditMenu; }
    QMenu *PictureMenu() const { return ImageMenu; }
    QMenu *DocumentFileMenu() const { return DocumentFile1; }
    QAction *ImportDocumentItem() const { return ImportDocument1; }
    QWidget *DocumentPanel() const { return DocPanel; }
    DocumentToolBar *RichTextToolBar() const { return WPToolBar1; }
    DocumentToolBar *PlainTextToolBar() const { return WPToolBar2; }
    QLabel *CasePositionPanel() const { return StatusPanel1; }
    QLabel *CaretPanel() const { return StatusPanel3; }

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
    QWidget *createLeftColumn();
    QWidget *createRightPanel();
    void createStatusBar();
    void runFirstActivation();
public:
    // Pops the menu up at the point when allowed and when it has an item to show.
    void popupIfFilled(QMenu *menu, const QPoint &globalPoint, bool allowed);
private:

    // main_window_layout.cpp
    LeftColumn currentLeftColumn() const;
    void applyLeftColumn(const LeftColumn &column);
    void storeSections(const SectionFlags &flags);
    void applyDecision(const ViewDecision &decision);
    void applyCommandVisibility(QAction *action, bool visible);
    void updateMenuVisibility(QMenu *menu, bool visible);
    void syncLeftColumnHeight();
    void stretchVariableGrid();
    void captureWindowSizes();
    struct KeptSizes
    {
        bool valid = false;
        int codePanel = 0;
        int leftPanel = 0;
        std::array<int, 3> panes{};
    };
    KeptSizes m_keptSizes;            // the sizes of the last laid-out window that showed a project
    TPane *paneOf(Section section) const;

    bool m_closed = false;
    QSet<const QAction *> m_boundCommands;
    SectionFlags m_sectionTags;      // the remembered sizes; the open flags live in the check items
    int m_activePane = 0;
    bool m_sizesRead = false;
    bool m_variablesPopupAllowed = false;
    bool m_codingBarPopupAllowed = false;

public:
    // Parts of the window the controllers reach, one line each.
    QMenu *MenuFile1() const { return File1; }
    QMenu *MenuVariables() const { return VariablesMenu; }
    SectionCaption *CaseCaption() const { return CaptionCase; }
    TnrDBWPRichText *ScratchEditor() const { return TempMemox; }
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
public:
    QMenu *CodesMenu() const { return CodeMenu; }   // the codebook's controller fills it
private:
    QMenu *EditMenu = nullptr;
    QMenu *ImageMenu = nullptr;
    QMenu *RetrievalMenu = nullptr;
    QMenu *AnalyzeMenu = nullptr;
    QMenu *ExportMenu = nullptr;
    QMenu *TeamworkMenu = nullptr;
    QMenu *Help1 = nullptr;
    QMenu *Maintenance1 = nullptr;
    QMenu *Backup1 = nullptr;
    QMenu *Garbage1 = nullptr;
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
    // The section flags (never shown) and the section commands
    QAction *Record1 = nullptr;
    QAction *Variable2 = nullptr;
    QAction *Code2 = nullptr;
    QAction *Hidecode1 = nullptr;
    QAction *Hidepanel1 = nullptr;
    // The case-id upgrade behind a click on WPToolBar2
    QAction *UpgradeProject1 = nullptr;
    // Left column
    QFrame *Bevel1 = nullptr;
    QSplitter *Splitter1 = nullptr;
    TSplitterWnd *LeftPanel = nullptr;
    TPane *Pane1 = nullptr;
    TPane *Pane2 = nullptr;
    TPane *Pane3 = nullptr;
    SectionCaption *CaptionCase = nullptr;
    SectionCaption *CaptionVariable = nullptr;
    SectionCaption *CaptionCode = nullptr;
    QToolButton *RecImage = nullptr;
    QToolButton *MaxRec = nullptr;
    QToolButton *VarImage = nullptr;
    QToolButton *MaxVar = nullptr;
    QToolButton *CodeImage = nullptr;
    QToolButton *MaxCode = nullptr;
    // Right panel
    QWidget *RightPanel = nullptr;
    SectionCaption *CaptionText = nullptr;
    QSplitter *DocPortraitSplitter = nullptr;
    QWidget *DocPanel = nullptr;
    DocumentToolBar *WPToolBar1 = nullptr;
    DocumentToolBar *WPToolBar2 = nullptr;
    QFrame *CodingBar = nullptr;
    QToolButton *CodeBtn = nullptr;
    QToolButton *CodePlusBtn = nullptr;
    QToolButton *RemoveCodeBtn = nullptr;
    QToolButton *dnImage = nullptr;
    QToolButton *UpImage = nullptr;
    QToolButton *MinImage = nullptr;
    QToolButton *MaxImage = nullptr;
    QSplitter *Splitter2 = nullptr;
    QWidget *WordPanel = nullptr;
    DocumentRuler *WPRuler1 = nullptr;
    QWidget *WPGutter1 = nullptr;
public:
    // The coding bar's buttons, which the coding controller drives.
    QToolButton *ApplyCodeButton() const { return CodeBtn; }
    QToolButton *NewCodeButton() const { return CodePlusBtn; }
    QToolButton *RemoveCodeButton() const { return RemoveCodeBtn; }
private:
    TnrDBWPRichText *TempMemox = nullptr;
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
