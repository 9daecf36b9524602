#pragma once

#include "analysis/retrieval_hit.h"
#include "store/grid_table.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class HitGridView;
class HitTableSearch;
class QAbstractButton;
class QAbstractItemModel;
class QMenu;
class QTabWidget;
class QToolButton;
class QTreeWidgetItem;
class RetrievalHitModel;
class RetrievalStatusBar;
class TTreeCombo;

// A retrieval window: the query on its first page, the hits it found on the second, listed in a
// HitGridView over a RetrievalHitModel (directly, or through a view that sorts and groups them). What every
// such window does with its hits lives here: selecting a row shows its hit in the main window (through
// MainWindowServices), the coding bar codes the current hit or all of them (each document once), hits are
// deleted from the list (the last one kept for an undo), the list is copied, saved and printed in the
// order shown, searched with the "Search table" footer and handed to the Coding Table; a search, a coding
// of every hit or an export runs in a BusyScope (the status bar with Stop). A subclass builds its pages,
// lays the shared parts out in its own style, runs its own query and says what differs through the
// virtual functions below (docs/ARCHITECTURE.md, "Where a new window goes").
class HitListWindow : public QDialog
{
    Q_OBJECT

public:
    ~HitListWindow() override;

    // The hits of the last search, in the order found.
    const RetrievalHitModel &Hits() const { return *m_hits; }
    int HitCount() const;

    // Handlers of the shared controls, named after them.
    // Enables the coding bar, Delete, Save, Print and the Coding Table for the current hit and the list.
    virtual void UpdateButtons();
    // A row of the grid became current: its hit is shown in the main window (once per hit in a row).
    void HitGridSelectCell(int row);
    // "Code selected hit", "Code all hits" (after a question; each document once, Stop honoured).
    void CodeBtnClick();
    void CodeAllBtnClick();
    // "Delete hit from the list": the hit leaves the list (its document keeps its codings); the row now
    // current is shown. UndoDeleteHit puts the last hit deleted back, once.
    void DelBtnClick();
    void UndoDeleteHit();
    // The hits in the Coding Table, shown modally (analysis/forms/coding_table_window.h).
    void DragBtnClick();
    // The selected cells to the clipboard (TAB between cells, CR LF between rows, no markup).
    void CopySelectionClick();
    // The list, in the order shown and without its hidden columns, saved to a file or printed.
    void SaveBtnClick();
    void PrintBtnClick();

    // Set while "Code all hits" runs.
    bool CodingAllHits = false;

protected:
    // What differs in words and layout between the hit lists.
    struct HitListSetup
    {
        QString notFound;          // told when a hit is no longer where the search found it
        std::function<QString(int)> codeAllQuestion;   // asked before every hit is coded, given the number of hits
        QString saveTitle;         // the title a saved list is offered under
        QString printTitle;        // the title a printed list is offered under
        bool locatorAtEnd = false;   // the locators in a hidden last column of a saved list, else the first
    };
    // The parts of the coding bar that differ.
    struct CodingBarSetup
    {
        QString label;             // before the codes: "CODE:", "Code:"
        QString comboName;         // the codebook's tree combo
        QString defineName;        // its "Define new code" button
        int comboWidth = 200;
        bool comboFills = false;   // the combo takes the bar's spare width, else the bar ends in a stretch
    };

    HitListWindow(const HitListSetup &setup, QWidget *parent);

    // Building, in this order, by the subclass's constructor:
    // the pager (named name) with the status bar below it, as the window's layout;
    QTabWidget *createPager(const QString &name);
    // the coding bar on a page of the hits (CodingBar, CodeBtn, codeallbtn, the combo);
    QWidget *createCodingBar(QWidget *page, const CodingBarSetup &setup);
    // the grid over model (the hit model or a view of it), its search footer, its "Multilines" toggle,
    // its context menu (CopyPopup, empty for the subclass to fill) and Ctrl+C; the subclass lays them out;
    void createHitGrid(QWidget *page, QAbstractItemModel *model);
    // the list's buttons, made by the subclass in its own style, connected here.
    void connectListButtons(QAbstractButton *del, QAbstractButton *save, QAbstractButton *print, QAbstractButton *drag);

    // What each hit list decides.
    // The hit shown at a row of the grid; -1 for none (a group's row, no row). By default the row itself.
    virtual int hitAtRow(int row) const;
    // The hits in the order the grid shows them. By default the order found.
    virtual QList<int> hitsInViewOrder() const;
    // The column of the hits' text, as the Coding Table takes it.
    virtual int textColumn() const = 0;
    // Whether the Coding Table can take these hits (text hits of a unit it recodes).
    virtual bool codingTableTakesHits() const = 0;
    // The window's caption for a number of hits.
    virtual QString caption(int hitCount) const = 0;
    // Fills the coding bar's combo again (the codebook may have changed).
    virtual void reloadCodeLists() = 0;
    // The window is shown for the first time, its saved state restored.
    virtual void firstShown() {}
    // The window was closed (not while it works): what it keeps for the next showing is saved.
    virtual void closed() {}

    void showEvent(QShowEvent *event) override;
    // A change of the interface language: the caption's count is worded in the new language.
    void changeEvent(QEvent *event) override;
    // Closing while the window works stops the work instead.
    void done(int result) override;

    // While the window works (a search, an export, coding every hit): the pages disabled, the status bar
    // with its text, progress and Stop, the busy cursor; all back on every way out. A walk over the cases
    // adds a CaseWalkScope (analysis/forms/retrieval_controls.h) inside it.
    class BusyScope
    {
    public:
        BusyScope(HitListWindow &window, const QString &text);
        ~BusyScope();
        BusyScope(const BusyScope &) = delete;
        BusyScope &operator=(const BusyScope &) = delete;

    private:
        HitListWindow &m_window;
    };

    // A new search begins: the list takes the columns, no hit, nothing shown or kept for an undo, the
    // footer closed.
    void beginRun(const QStringList &titles);
    // The search is done: caption, and with hits the hits page shown with the grid in focus; true when
    // there are hits.
    bool showHitsPage();
    // Makes the first hit's row current (which shows it).
    void selectFirstHit();
    // Tells that Stop ended the search after cases read with hits found.
    void tellStopped(int casesRead, int hitsFound);
    // The project's hits are gone: an empty list, the first page, the hits page disabled.
    void clearHits();
    void updateCaption();
    // Shows the coding bar to a coder with the rights to code; true when shown.
    bool applyCodingRights();
    // The code chosen in the coding bar; '' when it names no code of the codebook.
    QString chosenCode() const;
    // The hit at the grid's current row; -1 for none.
    int currentHit() const;
    // Makes a row of the grid current and selected.
    void selectViewRow(int row);
    // Shows a hit in the main window, its span or picture area selected (a Documents hit moves to its case
    // and selects nothing); false, the hit marked not found and told unless quiet, when it is not there.
    bool showHit(int hit, bool quiet);
    // The list as the output routines read it: the hits in the order shown, the grid's widths, its hidden
    // columns hidden, the locators in a hidden column.
    GridTable hitTable() const;

    QTabWidget *m_pages = nullptr;
    RetrievalStatusBar *StatusBar = nullptr;
    HitGridView *HitGrid = nullptr;
    HitTableSearch *SearchFooter = nullptr;   // "Search table"
    QToolButton *isMultiLines = nullptr;
    QMenu *CopyPopup = nullptr;
    QWidget *CodingBar = nullptr;
    TTreeCombo *m_codeList = nullptr;         // the coding bar's codes (CodeList2, CodeList3)
    QAbstractButton *CodeBtn = nullptr;
    QAbstractButton *codeallbtn = nullptr;
    QToolButton *m_defineCode = nullptr;      // "Define new code" (SpeedButton4, SpeedButton5)
    QAbstractButton *DelBtn = nullptr;
    QAbstractButton *SaveBtn = nullptr;
    QAbstractButton *PrintBtn = nullptr;
    QAbstractButton *DragBtn = nullptr;

    RetrievalHitModel *m_hits = nullptr;
    bool m_running = false;
    bool m_deleting = false;
    QString m_shownLocator;   // the hit shown last in the main window

private:
    void setRunning(bool running, const QString &text);
    void codeListItemChosen(QTreeWidgetItem *item);
    // Codes the hits (all of one document) with code; the number coded, -1 when the document could not
    // be coded (error set).
    int codeHits(const QList<int> &hits, const QString &code, QString &error);

    HitListSetup m_setup;
    bool m_firstShow = true;
    std::optional<std::pair<int, RetrievalHit>> m_deletedHit;
};
