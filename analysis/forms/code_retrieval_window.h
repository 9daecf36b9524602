#pragma once

#include "analysis/code_retrieval.h"
#include "store/grid_table.h"

#include <QDialog>
#include <QStringList>

class GroupedHitModel;
class HitGridView;
class HitTableSearch;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QTreeWidgetItem;
class RetrievalHitModel;
class RetrievalStatusBar;
class TTreeCombo;

// "Code retrieval": the query on the first page (the codes to retrieve, the documents to search, up to
// two coding conditions, variables to add), the coded segments found on the second. Search runs the
// search of analysis/code_retrieval.h over every case with a progress bar and Stop; selecting a hit shows
// its coding selected in the main window; the hits can be coded with another code one or all at once,
// their coding removed, deleted from the list, grouped, sorted, searched, coloured with their codes'
// colours, copied, saved and printed. The window is made once at start-up; the main window shows it
// modally ("Coding Retrieval...") or without modality with a search at once (FastRetrieve). It reaches
// the main window through MainWindowServices.
class TCodeRetrieveDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TCodeRetrieveDlg(QWidget *parent = nullptr);
    ~TCodeRetrieveDlg() override;

    // A quick retrieval: no condition, the codes named by the check-list text codes ("[a;b]") checked,
    // the documents given checked (without any, the documents checked stay, all when none is), and the
    // search run at once; the window shows without modality.
    void FastRetrieve(const QString &codes, const QStringList &documents);
    // The project was closed: the hits, the lists and their ticks are forgotten, the first page shown,
    // and the lists are read again from the next project.
    void ProjectClosed();
    // The query in words (bold captions), as the command log and the report take it.
    QString QueryDescription() const;

    // Handlers, named after their controls.
    void FormActivate();
    void UpdateButtons();
    void RunBtnClick();
    void HitGridSelectCell(int row);
    void CodeBtnClick();
    void codeallbtnClick();
    void Removecode1Click();
    void DelBtnClick();
    void GroupByChange();
    void ResizeGrid();
    void ColortextClick();
    void SaveBtnClick();
    void PrintBtnClick();
    void S1Click();
    void able1Click();
    // The coded-segment report of the hits in the Report window, and its options (code_retrieval_report.cpp).
    void ReportBtnClick();
    void Setup1Click();
    // Every coding of the retrieved codes as a case of a new project package (code_retrieval_export.cpp).
    void ExportBtnClick();
    // The hits in the Coding Table, shown modally (analysis/forms/coding_table_window.h).
    void DragBtnClick();

    // The hits of the last search, in the order found.
    const RetrievalHitModel &Hits() const { return *m_hits; }
    int HitCount() const;

    QTabWidget *Notebook = nullptr;
    QCheckBox *isIf = nullptr;
    // Set when the lists must be read again from the project at the next showing (a project opened,
    // the case table reopened).
    bool RefreshLists = true;
    // Set while "Code all" runs.
    bool CodingAllHits = false;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void createSearchPage();
    void createHitsPage();
    void reloadLists();
    void reloadCodeLists();
    void applyRights();
    void clearHits();
    CodeRetrievalQuery currentQuery() const;
    bool picturesChecked() const;
    bool textsChecked() const;
    void setRunning(bool running);
    void updateCaption();
    // The hit row shown at a row of the view; -1 for a group's row or none.
    int currentHit() const;
    void selectViewRow(int row);
    // Shows the hit of a source row in the main window, its coding selected; false (reported unless
    // quiet, and the row marked not found) when the coding is no longer there.
    bool showHit(int hit, bool quiet);
    // Codes the hits (all of one document) with code; the number coded, -1 when the document could not
    // be coded (error set).
    int codeHits(const QList<int> &hits, const QString &code, QString &error);
    QString chosenCode() const;
    void codeListItemChosen(QTreeWidgetItem *item);
    void refreshGroupSpans();
    // The hit list as the output routines read it: the rows in the order shown, the locators in a hidden
    // last column.
    GridTable hitTable() const;

    // Search page
    QListWidget *MemoList = nullptr;
    QListWidget *CodeList1 = nullptr;
    QLabel *VarLabel = nullptr;
    QListWidget *VarList = nullptr;
    QComboBox *IsBool = nullptr;
    QComboBox *Criteria = nullptr;
    QListWidget *CodeList2 = nullptr;
    QCheckBox *isAnd = nullptr;
    QComboBox *isAndOr = nullptr;
    QComboBox *isBool2 = nullptr;
    QComboBox *Criteria2 = nullptr;
    QListWidget *CodeList22 = nullptr;
    QToolButton *SpeedButton2 = nullptr;   // "Code selection" for the first condition's codes
    QToolButton *SpeedButton1 = nullptr;   // and for the second's
    QGroupBox *ParameterGroup = nullptr;
    QSpinBox *DistanceV = nullptr;
    QLabel *DistanceUnit = nullptr;
    QPushButton *RunBtn = nullptr;
    // Hits page
    QComboBox *GroupBy = nullptr;
    QWidget *CodingBar = nullptr;
    TTreeCombo *CodeList3 = nullptr;
    QPushButton *CodeBtn = nullptr;
    QPushButton *codeallbtn = nullptr;
    QToolButton *SpeedButton5 = nullptr;   // "Define new code"
    QToolButton *DelBtn = nullptr;
    QToolButton *RemoveCodeBtn = nullptr;
    QToolButton *isMultiLines = nullptr;
    QToolButton *SearchTable = nullptr;
    QToolButton *Colortext = nullptr;
    QToolButton *PrintBtn = nullptr;
    QToolButton *SaveBtn = nullptr;
    QToolButton *ReportBtn = nullptr;   // "Create coded segments report", its menu "Setup..."
    QToolButton *ExportBtn = nullptr;
    QToolButton *DragBtn = nullptr;
    HitGridView *HitGrid = nullptr;
    QMenu *CopyPopup = nullptr;
    QAction *Removecode1 = nullptr;
    HitTableSearch *SearchFooter = nullptr;   // "Search table"
    // Status bar
    RetrievalStatusBar *StatusBar = nullptr;

    RetrievalHitModel *m_hits = nullptr;
    GroupedHitModel *m_view = nullptr;
    QStringList m_addedVariables;
    QString m_searchedFile;   // the project the hits come from
    bool m_conditionShown = false;
    bool m_firstShow = true;
    bool m_running = false;
    bool m_modalForCaller = false;   // made modal by FastRetrieve over a modal window, until closed
    bool m_deleting = false;
    bool m_updating = false;
    QString m_shownLocator;
};

// The window made once at start-up; null until then.
extern TCodeRetrieveDlg *CodeRetrieveDlg;
