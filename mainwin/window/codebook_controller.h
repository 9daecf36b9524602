#pragma once

#include "store/wait_cursor.h"

#include <optional>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CodebookModel;
class QAction;
class QDropEvent;
class QFrame;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPoint;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFindCodeDlg;
class TMain;
class TTreeCombo;
class TnrDBWPRichText;
struct CodeCheckEntry;
struct CodeMenuDecision;
struct CodeMenuEntry;
struct CodingVariable;

// The main window's codebook: the codebook model of the open project, the code tree CodeList with its find
// box and search bar, the coding bar's code box CodeList2, the code definition, adding, editing, deleting
// and merging codes with the walk that renames or deletes their codings, sorting, exporting and printing
// the codebook, clearing all codings, misplaced codes and "Search code". Its files: codebook_controller.cpp
// (the model, its views and storage), _tree.cpp (the tree's drag and drop, keys, menus, code definition),
// _changes.cpp (add, edit, delete, merge), _maintenance.cpp (clear codings, misplaced codes, search code),
// _print.cpp (printing the codebook, the printer set-up).
class CodebookController : public QObject
{
    Q_OBJECT

public:
    // Makes the model and the topic's widgets; the window places the widgets and then asks for the commands.
    explicit CodebookController(TMain &window);

    // The topic's widgets, placed by the window's layout.
    QTreeWidget *CodeTree() const { return CodeList; }
    TTreeCombo *CodeBox() const { return CodeList2; }
    QFrame *SearchPanel() const { return SearchCodePanel; }
    // The codebook of the open project; the code tree and the code boxes show it.
    CodebookModel *Model() const { return Codebook; }
    // The code tree's pop-up menu; other topics add their items to it.
    QMenu *PopupMenu() const { return CodePopup; }

    // The commands, made in the window's menu order (the Codes menu and the tree's pop-up gain items in turn).
    void createCodebookCommands();
    void createCodeTreeCommands();
    void createCodebookPrintCommands(QMenu *projectMenu, QAction *quit);
    void createMaintenanceCommands(QAction *clearAllCodings, QAction *retrieveMisplaced);
    void createCodeChangeCommands();

    // ---- The model, its views and storage, the coding marks (codebook_controller.cpp) ----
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
    // Inserts a coding mark over the document editor's selection; the flag has no effect.
    void AddBookmark(const QString &name, bool flag = false);
    // Gives the first mark of oldName in the editor the new name ("{" removed) in place, keeping its span.
    void ReplaceCodeName(TnrDBWPRichText *editor, const QString &oldName, const QString &newName);
    // The next editor update rebuilds the code marks.
    void SetRefreshBookmarks();
    void TheMemoOnBookmarkChange_NR(bool aRefreshBookmarks);
    bool MarksRebuildPending() const { return RefreshBookmarks; }
    // Whether the marks are to be rebuilt, and from now on not.
    bool TakeRefreshBookmarks();
    // Marks take their coder's colour in place of their code's.
    bool ColoursByCoder() const { return ColorByCoder; }
    void SetColoursByCoder(bool byCoder) { ColorByCoder = byCoder; }

    // ---- The tree (codebook_controller_tree.cpp) ----
    // The deepest the codebook may grow, from the project's options.
    int MaxLevels() const;
    // Whether the drop may happen on the item under the pointer (a move in the tree or document text
    // dropped on a code).
    bool CodeListDragOver(QDropEvent *event);
    // A move in the tree (written back at once) or the document's selection coded with the code.
    void CodeListDragDrop(QDropEvent *event);
    // The find box's Find Next.
    void FindCodeFind();
    void SelectCodeListItem(int index);
    // "Code definition" from the selected item; returns the item added or modified, -1 when none.
    int RunCodeDefinition(bool modify, bool singleAdd);
    // For the retrieval windows' code lists: every code in tree order with the names checked before
    // checked again; the lists are then up to date (CodebookChanged is cleared).
    QList<CodeCheckEntry> ReLoadCodeCheckList(const QStringList &checkedBefore);

    // ---- Changing codes across documents (codebook_controller_changes.cpp) ----
    // Renames every coding of the old codes (one name, or "|a|b|") in every document and picture of every
    // case to the new code, or deletes them when the new code is empty (their text too under
    // DeleteCodedText). The shown document is committed first and shown as stored afterwards. False,
    // after saying why, when the walk could not run or stopped; what was changed until then stays.
    bool FastChangeCodes(const QString &oldCodes, const QString &newCode);
    // The codings of the codes (one name, or a list "|a|b|") over every case, as the walk would change them;
    // -1 when the user stopped the count.
    int CountCodings(const QString &oldCodes);

    // ---- Printing (codebook_controller_print.cpp) ----
    // The name of the open project's package, without folder and extension.
    QString ProjectPackageName() const;

private:
    TMain &m_window;

    // ---- codebook_controller.cpp ----
    CodebookModel *Codebook = nullptr;
    QTreeWidget *CodeList = nullptr;
    TTreeCombo *CodeList2 = nullptr;
    QFrame *SearchCodePanel = nullptr;
    QMenu *SearchCodeMenu = nullptr;
    QToolButton *SearchBtn = nullptr;
    QLineEdit *SearchCode = nullptr;
    bool RefreshBookmarks = false;   // the next editor update rebuilds the code marks
    bool ColorByCoder = false;       // marks take their coder's colour
    QMenu *CodePopup = nullptr;
    QAction *SortCodebook1 = nullptr;     // Codes menu
    QAction *SortCodebook2 = nullptr;     // CodePopup
    QAction *ExportCodebook1 = nullptr;   // Codes menu
    bool m_codeBoxStale = false;
    // "Sort Codebook": asks whether categories are sorted too, sorts and saves.
    void SortCodebookCLick();
    // "Export...": a codebook library (".tcb").
    void SaveCodebookLibrary();

    // ---- codebook_controller_tree.cpp ----
    class CodeTreeEvents;
    QAction *ExpandallCodes = nullptr;
    QAction *CollapseallCodes = nullptr;
    QAction *ExpandallCodes2 = nullptr;
    QAction *CollapseallCodes2 = nullptr;
    QAction *Searchbar1 = nullptr;
    QAction *Listshortcuts1 = nullptr;
    QAction *CodePlus1 = nullptr;
    TFindCodeDlg *FindCode = nullptr;
    bool m_codeSearchFilter = false;
    // A drag starts in the tree: the code hint goes, the drag carries the item's index.
    void CodeListStartDrag();
    // A code chosen in the tree becomes the code box's code.
    void CodeListItemSelectedChange(QTreeWidgetItem *item);
    // Ctrl+F opens the find box; true when the key was taken.
    bool CodeListKeyDown(QKeyEvent *event);
    void SearchCodeChange();
    void Searchbar1Click();
    void ExpandallCodesClick();
    void CollapseallCodesClick();
    void Listshortcuts1Click();
    void CodeMenuClick();
    void CodePopupPopup();
    // "Category Editor" for a category.
    void EditCategory(int index);
    // The coding bar's new-code button: a new code, and the selection coded with it.
    void CodePlusBtnClick();
    CodeMenuDecision codeMenuDecision() const;
    void applyCodeMenuEntry(QAction *action, const CodeMenuEntry &entry) const;

    // ---- codebook_controller_changes.cpp ----
    QAction *AddCode1 = nullptr;      // Codes menu
    QAction *EditCode1 = nullptr;
    QAction *DeleteCode1 = nullptr;
    QAction *MergeCode1 = nullptr;
    QAction *AddCode2 = nullptr;      // CodePopup
    QAction *EditCode2 = nullptr;
    QAction *DeleteCode2 = nullptr;
    QAction *MergeCode2 = nullptr;
    // The case table's fields that may hold codings: documents and pictures of the document list.
    QList<CodingVariable> codingVariables() const;
    void AddCodeClick();
    void EditCodeClick();
    void DeleteCodeClick();
    void MergeCodeClick();
    void mergeCategory(int category);
    // The code at index was renamed from oldName in the code definition: its codings follow, and the
    // codebook keeps the new name only when all of them did.
    void renameCodings(int index, const QString &oldName);
    void showSelectedCodeInBoxes();

    // ---- codebook_controller_maintenance.cpp ----
    QAction *Replace1 = nullptr;   // Codes menu
    QAction *Replace2 = nullptr;   // CodePopup
    int m_walkRecord = 0;
    // "Clear all Codings...": every coding of every document and picture goes, the text stays.
    void Clearcodings1Click();
    // "Retrieve Misplaced Codes...": codes used by codings but missing from the codebook come back under
    // "Recovered"; empty codings may be deleted.
    void Findlostcodings1Click();
    // "Search && Replace...": the "Search code" dialog.
    void Replace1Click();
    // A walk over every case begins (the shown document committed; false when it could not be) and ends
    // (the case current before shown again, with its documents as stored).
    bool beginCodingWalk();
    void endCodingWalk();
    std::optional<WaitCursor> m_walkBusy;   // the hourglass of a coding walk, from begin to end

    // ---- codebook_controller_print.cpp ----
    QAction *Printcodebook1 = nullptr;
    QAction *Print3 = nullptr;
    QAction *Printersetup1 = nullptr;
    // "Print Codebook...": the codebook as an outline in columns, on a printer or into a PDF file.
    void PrintCodeBookClick();
    // "Printer Setup...": the page set-up of the printer all printing commands share.
    void Printersetup1Click();
};
