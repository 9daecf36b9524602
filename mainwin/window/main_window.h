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
class HintWindow;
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
class TnrAppMessenger;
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
class CodingEvents;
class CtrlWatcher;
class WindowHooks;

class TMain : public QMainWindow, public MainWindowServices, public VariablesWindow, public SpreadsheetHost,
              public SelectTreeCodeHost
{
    Q_OBJECT
    friend class CodingEvents;
    friend class CtrlWatcher;
    friend class WindowHooks;
    // The editor's position kept across a command that reopens the project (position_memory.h).
    friend void SavePosition();
    friend void RestorePosition();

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
    // The command line the program was started with, taken at the first activation.
    void setCommandLine(const QStringList &arguments) { m_commandLine = arguments; }
    // Another copy of the program was started: come to the front.
    void SecondCopyStarted(const QStringList &arguments);

    // ---- Project package, project open and close, start-up steps that open projects ----
    // Package (main_window_package.cpp)
    // Writes the open project into the package path (".tsp"); with reopen the project is open again
    // afterwards at the same case, document and caret. False when the package was not written whole.
    bool SaveTSPFile(const QString &path, bool reopen);
    // File > Save: reopens when given a sender; a project that came from no package goes to Save As.
    bool Save1Click(QObject *sender = nullptr);
    bool Saveas1Click();
    void RestoreFromMiscData(const QString &file, int type);
    void StoreFileInMiscData(int type, const QString &file);
    // True while Ctrl is held (Pack datafile repairs first).
    bool IsPackRepairRequested() const;
    // "Pack datafile": removes deleted cases and unused pictures and compacts the side database, then
    // rebuilds the case list from its first case.
    void Packfile1Click();

    // Open and close (main_window_project.cpp)
    enum class CloseOutcome { Closed, Cancelled, SaveFailed };
    bool OpenTheFile(const QString &path) override;
    // The title "Tessera Lite - <package>", marked while the project holds unsaved changes.
    void ShowProjectTitle(const QString &package);
    void showUnsavedChanges();
    // Closes the open project, asking to save it; the project stays open unless Closed comes back.
    CloseOutcome CloseThefile();
    CloseOutcome AskSaveChanges();
    void SaveProjectSettings();
    void SaveModifications();
    bool IsUserLogon() const;
    void AddToRecentFiles(const QString &path);
    void Open1Click();
    void Close1Click();
    void MRUClick(const QString &path);
    // Saves the member files a previous run left in the working folder; false when they must be kept.
    bool RecoverUnsavedProject();
    // Save is enabled exactly while the open project holds a change its package does not.
    void UpdateSaveEnabled();
    // The open project came from a package that may not be written: Save goes to Save As.
    bool PackageReadOnly() const { return m_packageReadOnly; }
    void JumpToTarget(const QString &file, const QString &caseArg, const QString &varArg);
    // Program settings read at the first activation (recent files, thesaurus, command line) and
    // written at close.
    void ReadProjectProgramSettings();
    void OpenCommandLineProject();
    void WriteProjectProgramSettings();
    // Asked when the window closes: false keeps it open (the user cancelled the save question).
    bool QueryCloseProject();
    QStringList RecentFileEntries() const { return m_recentFiles.entries(); }
    bool WorkingFilesKept() const { return m_keepWorkingFiles; }

private:
    QDateTime ProjectSessionStart;
    bool DisplayStartup = true;
    QAction *Open1 = nullptr;
    QAction *Close1 = nullptr;
    QMenu *Reopenproject1 = nullptr;
    void createProjectCommands();
    void rebuildRecentMenu();
    // Puts a project the user chose (Project > Open, a recent file) at the top of the recent files and keeps
    // the list in the program settings at once.
    void putOnTopOfRecentFiles(const QString &path);
    void abandonProject();
    bool openProjectSteps(const QString &path);
    void clearProjectViews();
public:
    void markSupUnmodified();
private:
    bool m_packageReadOnly = false;
    // Shows "User Logoff..." exactly when the open project asks its users to log on.
    void setSwitchCoderVisible(bool visible);
    void setEditorRightToLeft(bool rightToLeft);
    bool m_switchCoderVisible = false;
    RecentFileList m_recentFiles;
    ProjectSessionValues m_session;
public:
    ProjectSessionValues &Session() { return m_session; }   // the open project's session values
private:
    bool m_keepWorkingFiles = false;
    QStringList m_thesaurusLoaded;
    // ---- end of project package and project open and close ----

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
    // ---- Removing, resizing and taking along codings (main_window_recode.cpp) ----
    // "Remove code": removes every coding of the codes checked in "Delete segment codes".
    void RemoveCodeBtnClick();
    // Removes every coding of the codes from the shown document, keeping the text; the margin is redrawn
    // at the next refresh. Returns the number of codings removed.
    int RemoveCodingsOfCodes(const QStringList &codes);
    // "Remove Coding" of the margin's menu: the clicked coding, and its link row when it has one.
    void Deletebookmark1Click();
    // "Recode to...": gives the clicked coding another code chosen in the code selection tree.
    void Recodeto1Click();
    // "Resize...": moves the clicked coding's edges with the resize dialog.
    void Resize1Click();
    // Gives the coding of that name the edges the resize dialog left (after) in place of its own
    // (before), both counted with the coding's own mark objects in the text.
    // The top of a box shown beside the text span: just above it, or below where the screen ends.
    int boxTopBesideText(SelectionSpan span, int boxHeight) const;
    void ResizeCoding(const QString &name, SelectionSpan before, SelectionSpan after);
    // Removes the editor's selected text, to the clipboard with cut, together with the codings that lose
    // text and begin or end inside it; codings that only touch it stay whole.
    void DeleteSelectionWithMarks(bool cut);
    // Counts the codings per code over the documents of the cases the filter shows, as "Code Selection"
    // asks; false when the case table is not open.
    bool CountCodesOverCases(const QStringList &documents, FastStringList &freq);
    // The new-code button of the code selection tree.
    bool MayAddCodeFromTree() const override;
    int AddCodeFromTree(int selected) override;
private:
    QAction *RemoveCode1 = nullptr;   // runs RemoveCodeBtnClick
    TCodeSelectionDlg *CodeSelectionDlg = nullptr;   // "Code Selection", made with the window
    void createRecodeCommands();
public:   // the picture's "Recode to..." asks through it too
    // The code selection tree in its change mode for code; the code chosen, '' when cancelled.
    QString chooseRecodeTarget(const QString &code);
private:
    // ---- end of removing, resizing and taking along codings ----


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
    // ---- Older projects, case ids, backups, program settings, start-up dialog and messenger ----
    // (main_window_periphery.cpp)
    // An older project was converted while it opened: it counts as modified until saved; the fields and
    // values that could not be taken along are named.
    void ProjectConverted(const QStringList &problems);
    // Gives every case a new case id (the question is WPToolBar2MouseDown's); links follow their cases.
    void UpgradeProject();
    // Project > Maintenance > Backup > Create... and Restore....
    void BackupCmdClick();
    // Writes the backup archive zipName of projectFile; false with the reason in error.
    bool CreateBackup(const QString &projectFile, const QString &zipName, int level, QString *error = nullptr);
    void RestoreCmdClick();
    // "Program Setup...": the program settings dialog.
    void Programsettings1Click();
    // Colours the window after the colour scheme at index.
    void ApplyColorScheme(int index);
    // First activation: the program settings into the settings dialog, the saved colour scheme applied.
    void ReadProgramSetup();
    // First activation without a project: the start-up dialog when the settings ask for it.
    void ShowStartupDialog();
    // A TERMINATE message of another program: closes through the close and save question.
    void MessengerTerminate(bool &allow);
    void setOffersStartupDialog(bool offers) { OffersStartupDialog = offers; }
    TnrAppMessenger *Messenger() const { return AppMessenger; }

private:
    QAction *RestoreCmd = nullptr;
    QAction *Programsettings1 = nullptr;
    // The program entry lets the first activation greet the user with the start-up dialog.
    bool OffersStartupDialog = false;
    // The window's messenger (Id 5555, listening); the program entry starts it.
    TnrAppMessenger *AppMessenger = nullptr;
    void createPeripheryCommands();
    // ---- end of main_window_periphery.cpp ----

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
    // ---- Applying codes, the code-mark margin and its hints (main_window_coding.cpp) ----
    // "Apply code": codes the editor's selection with the code box's code (its path left out).
    void CodeBtnClick();
    // Codes the editor's selection with code and redraws the margin at once; with select the new mark's
    // text is selected.
    void AddCodeInmemo(const QString &code, bool select);
    // A double click on a code of the codebook tree codes the selection with it.
    void CodeListDblClick();
    // A code dragged over the editor: true when it may be dropped there.
    bool TheMemoDragOver(const QDropEvent *event) const;
    // A code dropped on the editor codes the selection, else the word (with Alt the sentence) under it.
    void TheMemoDragDrop(const QDropEvent *event);
    void CodeListEndDrag();
    // "Drag && Drop": allows or forbids dragging codes from the tree.
    void DragCodeClick();
    // The code box shows a code, never a category: the first code at or after the item picked.
    void CodeList2ItemSelectedChange(QTreeWidgetItem *item);
    void CodeList2NewTextSelection(QTreeWidgetItem *item);
    // The code box's text loses its category path.
    void CodeList2SelectionChange();
    // Ctrl+Shift with a letter or digit in the editor codes with the code of that shortcut; false (the
    // key goes on to the editor) when no code has it or nothing was coded.
    bool CodingShortcut(const QKeyEvent *event);
    // "Apply code" and the new-code button follow the selection; "Remove code" the marks.
    void UpdateCodingButtons();
    // Redraws the margin; with rebuild the marks are read from the document again and the overview is
    // redrawn, without only their places are recomputed.
    void RefreshMarks(QObject *sender, bool rebuild);
    void BuildMarkList(TnrDBWPRichText *editor, QStringList &visibleNames, QList<TnrBookmarkData> &list,
                       bool byCoder);
    void LayoutMarks(bool rebuild);
    void FillMargin();
    // Empties the margin until the next redraw (a document or case is being loaded).
    void ClearMargin();
    int LocationListIndexof(const QString &name) const;
    void HideCodeHint();
    void ClearHoverState();
    void Image1MouseMove(const QPoint &point);
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &point);
    void DocPortraitSplitterMoved();
    // The editor's coalesced update: selection, caret, scrolling, layout and loading since the last one.
    void TheMemoAfterDelayedUpdate();
    // The editor loaded a document: the margin is rebuilt at the next update.
    void MemoLoaded();
    void TheMemoMouseMove(const QPoint &viewportPoint);
    void CodeListMouseMove(const QPoint &viewportPoint);
    void CodeHintTimerTimer();
    QString MarginHintText(const QString &name) const;
    QString GetCodeHint(const QString &name) const;
    // The text of the current document's segments coded with code (or a code of that virtual group).
    QString CodedText(const QString &code) const;
    void Bycode1Click();
    void Bycoder1Click();
    // The hovered (selected) coding of the margin and its row in the margin's records; '' and -1 for none.
    QString HoveredMarkName() const { return SelectedMarkName; }
    int HoveredMarkIndex() const { return SelectedMarkIndex; }
    void SetHoveredMarkName(const QString &name) { SelectedMarkName = name; }   // for the comment command
    const QList<TnrBookmarkData> &MarginMarks() const { return MarkLayoutList; }   // the margin's records
    QAction *CommentItem() const { return Comment1; }   // "Comment..." of the margin's menu
    void ScheduleMemoUpdate() { scheduleMemoUpdate(); }   // the editor's coalesced update comes soon
    // Test hook: a redraw can leave another coding's name hovered while the clicked record stays chosen; no
    // user step sets the name alone, so the tests of the coding commands set it here.
    void testHookSetHoveredMarkName(const QString &name) { SelectedMarkName = name; }
    // The coding of that name is the hovered one, in the margin too.
    void SetHoveredMark(const QString &name);
private:
    QList<TnrBookmarkData> MarkLayoutList;   // the margin's records, sorted by their tops
    QStringList VisibleMarkNames;            // the document's mark names the coder may see, sorted
    QString SelectedMarkName;                // the hovered (selected) mark; '' for none
    int SelectedMarkIndex = -1;
    QStringList CaseLinks;                   // the current case's links: "coding id TAB link text"
public:
    void SetCaseLinks(const QStringList &links) { CaseLinks = links; }
private:
    QDateTime LastMarksRefresh;
    HintWindow *HTMLHint1 = nullptr;
    QTimer *CodeHintTimer = nullptr;
    QAction *ApplyCode1 = nullptr;           // runs CodeBtnClick: "Apply code", later "Code as"
    QAction *CodeListDblClick1 = nullptr;
    QAction *DragCode1 = nullptr;            // "Drag && Drop" in CodePopup
public:
    QAction *DragCodeItem() const { return DragCode1; }
private:
    QMenu *PopupCoding = nullptr;
    QAction *Deletebookmark1 = nullptr;      // "Remove Coding"
    QAction *Comment1 = nullptr;             // "Comment..."
    QAction *Resize1 = nullptr;              // "Resize..."
    QAction *Recodeto1 = nullptr;            // "Recode to..."
    QMenu *Color1 = nullptr;
    QAction *Bycode1 = nullptr;
    QAction *Bycoder1 = nullptr;
    QAction *Leavemenu1 = nullptr;
    void createCodingCommands();
    void scheduleMemoUpdate();
public:
    // Hides the hint window whoever showed it (a command starts, the case changes): a hint never stays over
    // a dialog or speaks of codings that are gone.
    void hideAllHints();
public:
    bool mayCodeDocument() const;   // the shown document's selection may be coded now
private:
    void codeSelection(const QString &code, bool selectMark, bool drawNow, bool keepHovered);
    enum class HintOwner { None, Margin, Editor, Tree };
    HintOwner m_hintOwner = HintOwner::None;
    QTimer *m_memoUpdateTimer = nullptr;
    bool m_memoSelectionChanged = false;
    bool m_memoRulerUpdate = false;
    bool m_memoLoaded = false;
    bool m_marksMoved = false;       // the text changed since the marks were placed
    bool m_placesStale = true;       // the marks' places must be worked out from the text again
    int m_placedScroll = 0;          // the scroll position and the editor-to-margin offset they were placed at
    int m_placedOffset = 0;
    int m_hasHyperlinks = -1;        // the document holds hyperlinks: 1, 0, -1 not known since it changed
    int m_memoScroll = 0;
    int m_codeHintTicks = 0;
    QString m_codeHint;
    // ---- end of applying codes and the margin ----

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
    // The editor's text area moved: the code margin is laid out again at the next update.
    void SetLayoutChanged() { LayoutChanged = true; }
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
    bool LayoutChanged = false;   // the editor's text area moved: the code margin must be laid out again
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

    QStringList m_commandLine;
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
    QToolButton *NewCodeButton() const { return CodePlusBtn; }   // the coding bar's new-code button
private:
    TnrDBWPRichText *TempMemox = nullptr;
    QFrame *CodePanel = nullptr;
    QFrame *Panel1 = nullptr;
    CodeMargin *Image1 = nullptr;   // the code-mark margin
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
