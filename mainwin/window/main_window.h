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
class TMMEditDlg;
class TFrmResizeImage;
struct StoredPicture;
struct CodingVariable;
enum class PictureTransform;
class TnrDBWPRichText;
class EditorZoom;
class QInputMethodEvent;
class QMimeData;
class QTextDocument;
class TPane;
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
class CaseWalkState;
class CodeTreeEvents;
class CtrlWatcher;
class EditingEvents;
class WindowCodeSearchHost;
class WindowHooks;

class TMain : public QMainWindow, public MainWindowServices, public VariablesWindow, public SpreadsheetHost,
              public SelectTreeCodeHost
{
    Q_OBJECT
    friend class CaseWalkState;
    friend class CodeTreeEvents;
    friend class CtrlWatcher;
    friend class EditingEvents;
    friend class WindowCodeSearchHost;
    friend class WindowHooks;
    // The editor's position kept across a command that reopens the project (position_memory.h).
    friend void SavePosition();
    friend void RestorePosition();

public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    // The window's controllers, each owning one topic's state, widgets and commands.
    CasesController &Cases() const { return *m_cases; }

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
    const CodebookModel *ProjectCodebook() const override { return Codebook; }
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
        connect(action, &QAction::triggered, this, [this, action, handler = std::move(handler)]() mutable {
            RunCommand(action, [this, &handler] {
                if constexpr (std::is_member_function_pointer_v<Handler>)
                    std::invoke(handler, this);
                else
                    std::invoke(handler);
            });
        });
        m_boundCommands.insert(action);
    }
    // Runs work as the command of action: an unexpected error is reported with the command's name and the
    // program stays usable; afterwards Save's state follows the project.
    void RunCommand(const QAction *action, const std::function<void()> &work);
    // Reports an error that stopped a routine run by the event loop (a click, a key, a signal).
    void ReportUnexpected(const QString &where, const std::exception *error = nullptr);
    // A menu action of the window, named, added to menu.
    QAction *addMenuAction(QMenu *menu, const QString &name, const QString &text);
    // Pops the menu up at the point when allowed and when it has an item to show.
    void popupIfFilled(QMenu *menu, const QPoint &globalPoint, bool allowed);
    bool IsCommandBound(const QAction *action) const { return m_boundCommands.contains(action); }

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
    // The same, forgotten as it is read (a command that takes Ctrl as its modifier; the coding controller).
    bool TakeCtrlKeyHeld() { return std::exchange(CtrlHeld, false); }

    // Document view (main_window_document.cpp)
    void FillDocumentList(const QString &name = QString());
    void LoadMemo(QObject *sender = nullptr);
    void TextListChange(QObject *sender = nullptr);
    void TextList2Change(int index);
    void DisableMemo();
    void EnableMemo();
    void ShowCurrentDocument() override;
    bool HasTextDocuments() const;
    // Writes pending edits of the document editor into the current case and posts it.
    void PostDocument();
    // Shows the bound field of the current case in the editor.
    void LoadBoundDocument();
    // The editor is disabled while a document loads.
    bool IsMemoDisabled() const { return MemoDisabled; }

private:
    // The step the first activation reached, reported when it fails.
    int ActivateStep = 0;
    bool FirstActivation = true;
    bool CaseListBuilding = false;     // the list is being rebuilt or a bulk coding operation runs
    bool BulkScanActive = false;       // a command walks all cases: no document loading or case display
    bool CtrlHeld = false;
    QString CurrentDocVar;
    int MemoLoadCount = 0;
    int MemoTextLength = 0;
    bool MemoDisabled = false;
    // The last document write that failed, '' when none.
    QString DocumentPostError;
public:
    // The last document write that failed (the coding controller reports it to the retrieval windows).
    const QString &LastDocumentPostError() const { return DocumentPostError; }
private:
    // The open document's edits reach the working files once typing or coding pauses (a single-shot idle
    // timer, "DocumentPostTimer", restarted by every change) and before each command, so that the
    // recovery of a crashed session gets them back.
    void createDocumentPosting();
    void postDocumentWhenIdle();
    QTimer *m_documentPostTimer = nullptr;
    int m_commandDepth = 0;               // commands running (nested through modal windows)
    bool m_viewsWired = false;
    CasesController *m_cases = nullptr;
    int m_documentRecord = 0;                       // the record whose document the editor holds
    int m_documentField = -1;
    bool m_documentIsMemo = false;
    // The document shown could not be read whole and the user did not choose to edit it: it is shown
    // read-only, so that nothing is saved over the stored document.
    bool m_documentDamaged = false;
public:
    // A case's rich-text document, read whole, is shown in the document pane: codings may go in (coding controller).
    bool ShownDocumentTakesCodings() const;
private:
    // ---- end of case list, case display and document view ----

public:
    // The new-code button of the code selection tree (the coding controller's).
    bool MayAddCodeFromTree() const override;
    int AddCodeFromTree(int selected) override;

public:
    // ---- Coding maintenance and "Search code" (main_window_maintenance.cpp) ----
    // "Clear all Codings...": every coding of every document and picture goes, the text stays.
    void Clearcodings1Click();
    // "Retrieve Misplaced Codes...": codes used by codings but missing from the codebook come back under
    // "Recovered"; empty codings may be deleted.
    void Findlostcodings1Click();
    // "Search && Replace...": the "Search code" dialog.
    void Replace1Click();
private:
    QAction *Replace1 = nullptr;   // Codes menu
    QAction *Replace2 = nullptr;   // CodePopup
    void createMaintenanceCommands();
    // A walk over every case begins (the shown document committed; false when it could not be) and ends
    // (the case current before shown again, with its documents as stored).
    bool beginCodingWalk();
    void endCodingWalk();
    int m_walkRecord = 0;
    // ---- end of coding maintenance ----

public:
    // ---- Format dialogs of the document (main_window_format.cpp) ----
    // Document > Format: font, paragraph, border, tab stops and bullets of the selection. Each changes
    // formats only (never a coding), as one undo step, and only while the document may be formatted.
    void FontEditClick();
    void Paragraph1Click();
    void Border1Click();
    void Tabsetting1Click();
    void Bullets1Click();
    // The shown document may be formatted: editable (right 3, variable not read-only), a rich-text
    // document, read whole.
    bool FormatAllowed() const;
private:
    QMenu *Format1 = nullptr;
    QAction *FontEdit = nullptr;
    QAction *Paragraph1 = nullptr;
    QAction *Border1 = nullptr;
    QAction *Tabsetting1 = nullptr;
    QAction *Bullets1 = nullptr;
    void createFormatCommands();
    // Applies change to the editor's selection as one undo step; the project is modified when the
    // document changed.
    void applyDocumentFormat(const std::function<void(QTextCursor &)> &change);
    // Asks a paragraph format dialog about the selection and applies its change while formatting is allowed.
    void askDocumentFormat(
        const std::function<std::optional<std::function<void(QTextCursor &)>>(QWidget *, const QTextCursor &)> &ask);
    // ---- end of format dialogs ----

public:
    // ---- Editor commands: clipboard, keys, Fix Paragraph, removing pictures (main_window_editing.cpp) ----
    // The Document menu opens: pending edits are committed, the items follow DecideEditMenu.
    void EditMenuClick();
    // The editor's pop-up menu (MemoPopup2) opens: the same, and "Code as" with the code box's code.
    void MemoMenuPopup();
    // The shown document may be changed now: a case's document, right 3, a variable not read-only.
    bool DocumentMayChangeNow() const;
    // Cut: to the clipboard keeping codings whole (DeleteSelectionWithMarks); the edit counters grow.
    void CutCmdClick();
    // Undo and Redo of the shown document's edits, where it may change; the margin follows.
    void UndoCmdClick(bool redo);
    void CopyCmdClick();
    // Paste: nothing while the variables grid or its cell editor has the focus; a selection goes first
    // keeping codings whole.
    void PasteCmdClick();
    // After any paste or drop: the current case gets the links its pasted codings have elsewhere.
    void RecoverPastedLinks();
    // "Fix Paragraph": joins broken lines of the selection or the whole document; allCases: of every case's
    // current document.
    void FixParagraphClick(bool allCases);
    // Ctrl+Alt+G: after the question, every picture of the current document variable goes in every case,
    // then the case table is packed.
    void RemoveAllGraphics();
    // The editor's keys (true: the key was taken), its key releases and its input-method text.
    bool TheMemoKeyDown(QKeyEvent *event);
    void TheMemoKeyUp(QKeyEvent *event);
    void TheMemoInputMethod(const QInputMethodEvent *event);
    // Text dragged within the editor and dropped elsewhere in it moves keeping codings whole; true when taken.
    bool TheMemoMoveDrop(QDropEvent *event);
    // Moves the selected text to target (a position before the move) with the data a drag carries (null:
    // the selection itself): the text leaves its place as a cut takes it and comes in as a paste.
    void MoveSelectedText(int target, const QMimeData *data = nullptr);
    // A point of the editor's viewport lies on the selected text of a writable editor.
    bool SelectionUnderPoint(const QPoint &viewportPoint) const;
    // Drags the selected text: a copy, or a move that takes the text out of the document as a cut does.
    void TheMemoDragSelection();
private:
    QAction *Undo1 = nullptr;                 // Document > Undo (Ctrl+Z) and Redo (Ctrl+Y)
    QAction *Redo1 = nullptr;
    QAction *Cut1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *Paste1 = nullptr;
    QAction *FixParagraph1 = nullptr;
    QAction *CodeAs1 = nullptr;               // "Code as" of MemoPopup2: runs CodeBtnClick
    void createEditingCommands();
    // Applies an edit-menu decision to the shared items.
    void applyEditItems(bool popup);
    // Removes the text characters from `from` to `to`, never a mark object or hidden text, as one edit.
    void removeTextKeepingObjects(int from, int to);
    // The codings pasted between from and to become codings of their own: each gets a new id (code, coder
    // and day kept) in the paste's undo step, and a link of the copied coding comes along under it. A
    // coding the last cut took away comes back under its own id (a move), once.
    void renewPastedCodings(int from, int to);
    bool m_pasting = false;   // a paste renews its codings' ids and links itself
    QSet<QString> m_cutCodingIds;   // the codings the last cut took whole, which a paste moves back
    // Runs an edit of each case's current document, from the first case; the shown document is read again.
    void editEveryCase(const std::function<bool(QTextDocument *document)> &edit);
    // The commands behind the editor's Ctrl+Alt+G and a text move by dragging (named in error reports).
    QAction *m_removeGraphicsKey = nullptr;
    QAction *m_moveText = nullptr;
    // ---- end of editor commands ----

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
    // Image > Zoom items: the image view's zoom percentage.
    void AdjustZoom(int percent);
    void Fittowindow1Click();
    void Zoomin1Click();
    void Zoomout1Click();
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
    QMenu *ImageZoom1 = nullptr;              // Image > Zoom
    QList<QAction *> ImageZoomItems;
    QAction *Fittowindow1 = nullptr;
    QAction *Zoomin1 = nullptr;
    QAction *Zoomout1 = nullptr;
    EditorZoom *MemoZoom = nullptr;
    void createViewCommands();
    // ---- end of view toggles and zoom ----

public:
    // ---- Adding, editing, deleting and merging codes across documents (main_window_codechange.cpp) ----
    // Renames every coding of the old codes (one name, or "|a|b|") in every document and picture of every
    // case to the new code, or deletes them when the new code is empty (their text too under
    // DeleteCodedText). The shown document is committed first and shown as stored afterwards. False,
    // after saying why, when the walk could not run or stopped; what was changed until then stays.
    bool FastChangeCodes(const QString &oldCodes, const QString &newCode);
    // The codings of the codes (one name, or a list "|a|b|") over every case, as the walk would change them;
    // -1 when the user stopped the count.
    int CountCodings(const QString &oldCodes);
    // The case table's fields that may hold codings: documents and pictures of the document list.
    QList<CodingVariable> codingVariables() const;
    void AddCodeClick();
    void EditCodeClick();
    void DeleteCodeClick();
    void MergeCodeClick();
private:
    QAction *AddCode1 = nullptr;      // Codes menu
    QAction *EditCode1 = nullptr;
    QAction *DeleteCode1 = nullptr;
    QAction *MergeCode1 = nullptr;
    QAction *AddCode2 = nullptr;      // CodePopup
    QAction *EditCode2 = nullptr;
    QAction *DeleteCode2 = nullptr;
    QAction *MergeCode2 = nullptr;
    void createCodeChangeCommands();
    void mergeCategory(int category);
    // The code at index was renamed from oldName in the code definition: its codings follow, and the
    // codebook keeps the new name only when all of them did.
    void renameCodings(int index, const QString &oldName);
    void showSelectedCodeInBoxes();
    // ---- end of adding, editing, deleting and merging codes ----

public:
    // Loads the open project's codebook into the model and the views and rebuilds the derived lists.
    void LoadCodebookViews();
    // Empties the model, the tree and the code box (no project open).
    void ClearCodebookViews();
    // Fills CodeList from the model; CodeList2's tree follows when it is next dropped down.
    void FillCodeViews();
    // Fills CodeList2's tree now when the model changed since it was last filled.
    void FillCodeBox();
    // Writes the codebook into the project settings ("[CODES]"), rebuilds the derived lists and the code
    // box. False, with the failure recorded for the next save and the file unchanged, when it cannot be
    // written; with no project open nothing is written.
    bool SaveCode();
    // Rebuilds CodeColorList from the codes, or the coders with ColorByCoder.
    void GetColorList();
    // Rebuilds HiddenCodeList and VirtualGroupList.
    void GetInvisibleList();
    // "Sort Codebook": asks whether categories are sorted too, sorts and saves.
    void SortCodebookCLick();
    // "Export...": a codebook library (".tcb").
    void SaveCodebookLibrary();
    // Inserts a coding mark over the document editor's selection; the flag has no effect.
    void AddBookmark(const QString &name, bool flag = false);
    // Gives the first mark of oldName in the editor the new name ("{" removed) in place, keeping its span.
    void ReplaceCodeName(TnrDBWPRichText *editor, const QString &oldName, const QString &newName);
    void SetRefreshBookmarks();
    void TheMemoOnBookmarkChange_NR(bool aRefreshBookmarks);
    bool MarksRebuildPending() const { return RefreshBookmarks; }
private:
    // ---- Codebook and coding marks (main_window_codebook.cpp) ----
    // The codebook of the open project; CodeList and CodeList2 show it.
    CodebookModel *Codebook = nullptr;
    bool RefreshBookmarks = false;   // the next editor update rebuilds the code marks
    bool ColorByCoder = false;       // marks take their coder's colour
    QMenu *CodePopup = nullptr;
public:
    // The colouring of the marks by coder and the codebook tree's menu, for the coding controller.
    bool MarksColouredByCoder() const { return ColorByCoder; }
    void SetMarksColouredByCoder(bool byCoder) { ColorByCoder = byCoder; }
    QMenu *CodeTreeMenu() const { return CodePopup; }
private:
    QAction *SortCodebook1 = nullptr;     // Codes menu
    QAction *SortCodebook2 = nullptr;     // CodePopup
    QAction *ExportCodebook1 = nullptr;   // Codes menu
    void createCodebookCommands();
    bool m_codeBoxStale = false;
    // ---- end of codebook and coding marks ----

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
    void ImageMenuClick();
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
    QAction *Pastebitmap1 = nullptr;
    QAction *Textretrieval1 = nullptr;
    QAction *CodeRetrieval1 = nullptr;
    QAction *Retrieve1 = nullptr;   // CodePopup: "Retrieve Segments..."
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
    // The current case's value of the current document variable when that variable holds pictures.
    QString CurrentImageReference() const;
    // Attaches the image view to ImagePanel and shows the current case's picture.
    void LoadImageDocument();
    // For the code-mark refresh: the image row follows the current case (Synchronize) and the image
    // marks are drawn again (RefreshGMarks).
    void RefreshImageMarks();
    // Empties the image view (the project closed).
    void ClearImageView();
    // "Pack datafile": the pictures that no case refers to are deleted.
    void PackMMTable();
    void Highlight1Click();
private:
    // ---- Pictures: the image view (main_window_pictures.cpp) ----
    TMMEditDlg *MMEditDlg = nullptr;
public:
    // The image view (the coding controller counts codings of pictures through its store).
    TMMEditDlg *ImageView() const { return MMEditDlg; }
private:
    QAction *Highlight1 = nullptr;   // Image menu "Highlight...": the highlight settings
    void createPictureCommands();
    // ---- end of pictures ----

public:
    // ---- Commands of the image view: area coding and the picture (main_window_image_commands.cpp) ----
    // The current picture may be replaced or changed: an editable image variable of a current case.
    bool PictureEditable() const;
    // Area codings may be added or removed: the coder's rights and a picture with its row shown.
    bool MayCodePicture() const;
    // Codes the image view's frame (at least 1 × 1) with code; Ctrl keeps the frame for another code.
    void AddCodeImage(const QString &code);
    void ImageCodeBtnClick();
    bool ThePictureDragOver(const QDropEvent *event) const;
    void ThePictureDragDrop(const QDropEvent *event);
    // The image view's code box shows a code: a category gives its first code, a path loses its categories.
    void CodeList3ItemSelectedChange(QTreeWidgetItem *item);
    void CodeList3SelectionChange();
    void ImageDeletebookmarkClick();
    // "Comment..." of the area menu and a click on an area's comment box: the comment and memo type of the
    // selected area coding (shown only, without the rights to change codings).
    void ImageCommentClick();
    // "Recode to...": the selected area coding takes a code chosen in the code selection tree.
    void ImageRecodetoClick();
    // "New code and apply": a new code from the code definition, and the frame coded with it.
    void ImageCodePlusBtnClick();
    // "Remove codes": every area coding the coder sees of the codes checked in "Delete segment codes".
    void ImageRemoveCodeBtnClick();
    // Opens the frame nudge tool window; when it closes the selected mark takes the frame.
    void ImageResizeClick();
    void Bycode3Click();
    void Bycoder2Click();
    // Image > "Edit": the image view in a window of its own, modal; it returns to the image panel after.
    void Edit2Click();
    void LoadButtonClick();
    // The picture file becomes the current case's picture ("%1 cannot be imported!" when unreadable); the
    // old picture goes only once the new one is stored.
    void ReplaceCasePictureWithFile(const QString &file);
    void PasteBtnClick();
    void CopyChartClick();
    void Copyasbitmap1Click();
    void Copyselectedarea1Click();
    void SaveImageClick();
    void PrintImageClick();
    void RotateLeftClick();
    void RotateRightClick();
    void Rotate180Click();
    void BtnResizeClick();
private:
    QAction *ImageCodeBtn1 = nullptr;
    QAction *ImageCodePlusBtn1 = nullptr;     // the picture coding bar's "New code and apply"
    QAction *ImageRemoveCodeBtn1 = nullptr;   // its "Remove codes"
    QMenu *ImagePopupCoding = nullptr;
    QAction *ImageDeletebookmark = nullptr;   // "Remove coding"
    QAction *ImageComment = nullptr;          // "Comment..."
    QAction *ImageResize = nullptr;           // "Resize..."
    QAction *ImageRecodeto = nullptr;         // "Recode to..."
    QAction *Bycode3 = nullptr;
    QAction *Bycoder2 = nullptr;
    QAction *ImageLeavemenu = nullptr;
    QMenu *ImageFile1 = nullptr;
    QAction *Load1 = nullptr;                 // Image > File > "Import..."
    QAction *ImageRotateLeft1 = nullptr;
    QAction *ImageRotateRight1 = nullptr;
    QAction *ImageRotate1801 = nullptr;
    QAction *Scalle1 = nullptr;               // Image > "Scale..."
    QAction *Edit2 = nullptr;                 // Image > "Edit"
    TFrmResizeImage *ResizeImageDlg = nullptr;
    void createImageCommands();
    // Writes the picture row's info lines, counting counted changes; false after showing why.
    bool writeImageInfo(const QStringList &lines, int counted);
    void storeMarkRectangle(const QString &mark);
    void setColourByCoder(bool byCoder);
    // Stores picture as the case's new picture; the old row goes only once the case refers to the new one.
    bool replaceCasePicture(const StoredPicture &picture);
    void transformPicture(PictureTransform transform);
    // ---- end of image view commands ----

public:
    // Applying codes, the code-mark margin and its hints, removing, resizing and recoding codings
    // (coding_controller.h).
    CodingController &Coding() const { return *m_coding; }
private:
    CodingController *m_coding = nullptr;

public:
    // ---- Find and replace in the shown document and on through the cases (main_window_search.cpp) ----
    // "Find..." (Ctrl+F, the tool bar's Find): the Find dialog, its find text taken from the selection.
    void Searchtext1Click();
    // "Replace..." (Ctrl+R): the same for the Replace dialog; the replacement count starts again.
    void Replacetext1Click();
    void dlgFindFind();
    void dlgReplaceFind();
    // Replace, or Replace All from the current case to the last.
    void dlgReplaceReplace();
    void dlgFindClose();
    // Searches on from the selection in the shown document and then, with the all-documents switch,
    // through the same variable of the following (up: preceding) cases.
    void FindInDocuments(TFindReplaceDlg *dialog);
    // Walks the cases after (up: before) the current one for the text; the case with a hit becomes
    // current with the hit selected. False when no case holds it; true also when the walk did not start
    // because the shown document's edits could not be written (that was said).
    bool FindInLaterDocuments(const QString &what, const TextFindOptions &options, bool down);
    // The shown document may be changed now: the coder's rights, a variable that is not read-only, a
    // document read whole.
    bool CanEditDocument() const;
    // Closes both dialogs (the project closes).
    void CloseSearchDialogs();
    bool SearchesAllDocuments() const { return SearchAllDocuments; }
    int ReplacementsSinceReplaceOpened() const { return ReplacementCount; }
    // Test hook: whether Alt is held as a search dialog opens; an offscreen run cannot hold a key for the
    // keyboard state query.
    void testHookAltKeyHeldBy(std::function<bool()> held) { AltKeyHeld = std::move(held); }
private:
    // Whether Alt is held; tests replace it.
    std::function<bool()> AltKeyHeld;
    QAction *Searchtext1 = nullptr;
    QAction *Replacetext1 = nullptr;
    QPointer<TFindReplaceDlg> dlgFind;
    QPointer<TFindReplaceDlg> dlgReplace;
    bool SearchAllDocuments = true;   // false when Alt was held as a dialog opened
    int ReplacementCount = 0;         // since the Replace dialog was last opened
    void createSearchCommands();
    void showSearchDialog(QPointer<TFindReplaceDlg> &dialog, bool replace);
    void replaceAllInDocuments(TFindReplaceDlg *dialog);
    void selectHit(const TextHit &hit);
    // ---- end of find and replace ----

    // ---- comments and code view modes (main_window_comments.cpp) ----
public:
    // "Comment...": edits the comment and memo type of the coding selected in the margin; shows them only
    // without the rights to change codings.
    void EdMemoClick();
    // Shows coded text in the mode (0 "Normal" to 5 "Code colors"; anything else is 0) and checks its items.
    void SetCodeViewMode(int mode);
    // The handler of the twelve mode items: the mode is the sender's data.
    void AdjustCodeView(QAction *item);
    // "Settings...": the highlight settings dialog.
    void Settings2Click();
    // Works the colours of coded text out again (the codebook's colours or the coder changed).
    void RefreshCodeView();
    // How coded text is highlighted, kept for the program run.
    const CodeHighlightSettings &CodeHighlighting() const { return CodeHighlight; }
    // The mode coded text is shown in (0 "Normal" to 5 "Code colors").
    int CodedTextViewMode() const { return CodeViewMode; }
private:
    int CodeViewMode = 0;
    CodeHighlightSettings CodeHighlight;   // kept for the program run
    TMemoTypeDlg *MemoTypeDlg = nullptr;   // "Memo labels", made at start-up
    QPointer<TCommentDlg> CommentDlg;      // while a comment is edited
    QMenu *CodedText1 = nullptr;           // "Coded text" of the Document menu
    QMenu *MemoPopup2 = nullptr;           // the editor's own items of its context menu
    QMenu *CodedTextP = nullptr;           // "Coded Text" of MemoPopup2
    std::array<QAction *, CodeViewModeCount> CodeView{};
    std::array<QAction *, CodeViewModeCount> CodeViewP{};
    QAction *Settings1 = nullptr;          // "Settings..." of CodedText1
    QAction *Settings2 = nullptr;          // "Settings..." of CodedTextP
    void createCommentCommands();
    // The comment dialog on a comment and memo type (read-only: shown only); the text and type it closes with.
    std::pair<QString, int> askComment(const QString &comment, int memoType, bool readOnly);
    bool codeViewColouring(const QStringList &names, QTextCharFormat &format);
    QHash<QString, WinColor> m_codeViewColours;   // upper-cased code -> colour, for "Code colors"
    // ---- end of comments and code view modes ----

public:
    // ---- SpreadsheetHost (main_window_services.cpp; the spreadsheet editor is the CasesController's) ----
    void SaveSpreadsheetTable(const QString &title, const QTableView *grid) override;
    void PrintSpreadsheetTable(const QString &title, const QTableView *grid) override;
    void EditVariableProperties(const QString &name) override;
    void FlashNotice(const QString &text, int milliseconds) override;
    // ---- end of spreadsheet editor ----

public:
    // ---- The codebook tree's drag and drop, finding, menus and the code definition dialog
    //      (main_window_codetree.cpp) ----
    // The deepest the codebook may grow, from the project's options.
    int MaxLevels() const;
    // A drag starts in the tree: the code hint goes, the drag carries the item's index.
    void CodeListStartDrag();
    // Whether the drop may happen on the item under the pointer (a move in the tree or document text
    // dropped on a code).
    bool CodeListDragOver(QDropEvent *event);
    // A move in the tree (written back at once) or the document's selection coded with the code.
    void CodeListDragDrop(QDropEvent *event);
    // A code chosen in the tree becomes the code box's code.
    void CodeListItemSelectedChange(QTreeWidgetItem *item);
    // Ctrl+F opens the find box; true when the key was taken.
    bool CodeListKeyDown(QKeyEvent *event);
    void FindCodeFind();
    void SelectCodeListItem(int index);
    void SearchCodeChange();
    void Searchbar1Click();
    void ExpandallCodesClick();
    void CollapseallCodesClick();
    void Listshortcuts1Click();
    void CodeMenuClick();
    void CodePopupPopup();
    // "Code definition" from the selected item; returns the item added or modified, -1 when none.
    int RunCodeDefinition(bool modify, bool singleAdd);
    // "Category Editor" for a category.
    void EditCategory(int index);
    // The coding bar's new-code button: a new code, and the selection coded with it.
    void CodePlusBtnClick();
    // For the retrieval windows' code lists: every code in tree order with the names checked before
    // checked again; the lists are then up to date (CodebookChanged is cleared).
    QList<CodeCheckEntry> ReLoadCodeCheckList(const QStringList &checkedBefore);
private:
    QAction *ExpandallCodes = nullptr;
    QAction *CollapseallCodes = nullptr;
    QAction *ExpandallCodes2 = nullptr;
    QAction *CollapseallCodes2 = nullptr;
    QAction *Searchbar1 = nullptr;
    QAction *Listshortcuts1 = nullptr;
    QAction *CodePlus1 = nullptr;
    TFindCodeDlg *FindCode = nullptr;
    void createCodeTreeCommands();
    CodeMenuDecision codeMenuDecision() const;
    void applyCodeMenuEntry(QAction *action, const CodeMenuEntry &entry) const;
    bool m_codeSearchFilter = false;
    // ---- end of the codebook tree ----

public:
    // ---- Printing the codebook and the printer set-up (main_window_codebook_print.cpp) ----
    // "Print Codebook...": the codebook as an outline in columns, on a printer or into a PDF file.
    void PrintCodeBookClick();
    // "Printer Setup...": the page set-up of the printer all printing commands share.
    void Printersetup1Click();
    // The name of the open project's package, without folder and extension.
    QString ProjectPackageName() const;
private:
    QAction *Printcodebook1 = nullptr;
    QAction *Print3 = nullptr;
    QAction *Printersetup1 = nullptr;
    void createCodebookPrintCommands();
    // ---- end of printing the codebook ----

public:
    // A project is open and the coder may code; and may also change the codebook.
    bool MayCode() const { return CanCode; }
    bool MayEditCodebook() const { return CanEditCodebook; }
    // The case list is rebuilt the next time it is shown.
    bool CaseListIsStale() const { return CaseListStale; }
    void SetCaseListStale(bool stale) { CaseListStale = stale; }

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
    void createMenus();
    void createComponents();
    QWidget *createLeftColumn();
    QWidget *createRightPanel();
    void createStatusBar();
    void runFirstActivation();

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
    QComboBox *DocumentList() const { return TextList; }
    TnrDBWPRichText *Editor() const { return TheMemo; }
    TnrDBWPRichText *ScratchEditor() const { return TempMemox; }
    QAction *MemoReadOnlyFlag() const { return MemoReadOnly; }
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
    QMenu *Help1 = nullptr;
    QMenu *Maintenance1 = nullptr;
    QMenu *Backup1 = nullptr;
    QMenu *Garbage1 = nullptr;
    QMenu *RecordPopupMenu = nullptr;
    QMenu *Codebarpopup = nullptr;
    QMenu *SearchCodeMenu = nullptr;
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
    QAction *MemoReadOnly = nullptr;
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
    QFrame *SearchCodePanel = nullptr;
    QToolButton *SearchBtn = nullptr;
    QLineEdit *SearchCode = nullptr;
    QTreeWidget *CodeList = nullptr;
    // Right panel
    QWidget *RightPanel = nullptr;
    SectionCaption *CaptionText = nullptr;
    QComboBox *TextList = nullptr;
    QTabBar *TextList3 = nullptr;
    QSplitter *DocPortraitSplitter = nullptr;
    QWidget *DocPanel = nullptr;
    DocumentToolBar *WPToolBar1 = nullptr;
    DocumentToolBar *WPToolBar2 = nullptr;
    QFrame *CodingBar = nullptr;
    TTreeCombo *CodeList2 = nullptr;
    QToolButton *CodeBtn = nullptr;
    QToolButton *CodePlusBtn = nullptr;
    QToolButton *RemoveCodeBtn = nullptr;
public:
    // The code tree, the code box and the coding bar's buttons, which the coding controller drives.
    QTreeWidget *CodeTree() const { return CodeList; }
    TTreeCombo *CodeBox() const { return CodeList2; }
    QToolButton *ApplyCodeButton() const { return CodeBtn; }
    QToolButton *NewCodeButton() const { return CodePlusBtn; }
    QToolButton *RemoveCodeButton() const { return RemoveCodeBtn; }
private:
    QToolButton *dnImage = nullptr;
    QToolButton *UpImage = nullptr;
    QToolButton *MinImage = nullptr;
    QToolButton *MaxImage = nullptr;
    QSplitter *Splitter2 = nullptr;
    QWidget *WordPanel = nullptr;
    DocumentRuler *WPRuler1 = nullptr;
    QWidget *WPGutter1 = nullptr;
    TnrDBWPRichText *TheMemo = nullptr;
    TnrDBWPRichText *TempMemox = nullptr;
    QFrame *CodePanel = nullptr;
    QFrame *Panel1 = nullptr;
    QWidget *ImagePanel = nullptr;
public:
    // The image view, not the document editor, is shown (the coding controller leaves pictures to it).
    bool PictureShown() const { return !ImagePanel->isHidden(); }
private:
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
