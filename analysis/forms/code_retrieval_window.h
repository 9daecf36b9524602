#pragma once

#include "analysis/code_retrieval.h"
#include "analysis/forms/hit_list_window.h"

#include <QStringList>

class GroupedHitModel;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

// "Code retrieval": the query on the first page (the codes to retrieve, the documents to search, up to
// two coding conditions, variables to add), the coded segments found on the second. Search runs the
// search of analysis/code_retrieval.h over every case with a progress bar and Stop; selecting a hit shows
// its coding selected in the main window; the hits can be coded with another code one or all at once,
// their coding removed, deleted from the list, grouped, sorted, searched, coloured with their codes'
// colours, copied, saved and printed. The window is made once at start-up; the main window shows it
// modally ("Coding Retrieval...") or without modality with a search at once (FastRetrieve). It reaches
// the main window through MainWindowServices. The hit list is HitListWindow's, shown through a
// GroupedHitModel: its codeallbtnClick and S1Click are HitListWindow's CodeAllBtnClick and
// CopySelectionClick.
class TCodeRetrieveDlg : public HitListWindow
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
    // Tests: a sort shows its progress (and Stop) from its start, not after the moment a short sort takes,
    // which a test's few hits never last.
    void testHookShowSortProgressAtOnce() { m_sortQuietMs = 0; }

    // Handlers, named after their controls.
    void FormActivate();
    void UpdateButtons() override;
    void RunBtnClick();
    void Removecode1Click();
    void GroupByChange();
    // Fits the grid's columns to the hits (the text column on the rows in sight) and lays the text column
    // out for the "Multilines" state.
    void ResizeGrid();
    // "Multilines": the rows in view wrap their text, or have one line again; the columns stay as they are.
    void isMultiLinesClick();
    void ColortextClick();
    void able1Click();
    // The coded-segment report of the hits in the Report window, and its options (code_retrieval_report.cpp).
    void ReportBtnClick();
    void Setup1Click();
    // Every coding of the retrieved codes as a case of a new project package (code_retrieval_export.cpp).
    void ExportBtnClick();

    QTabWidget *Notebook = nullptr;
    QCheckBox *isIf = nullptr;
    // Set when the lists must be read again from the project at the next showing (a project opened,
    // the case table reopened).
    bool RefreshLists = true;

protected:
    void showEvent(QShowEvent *event) override;
    int hitAtRow(int row) const override;
    QList<int> hitsInViewOrder() const override;
    int textColumn() const override;
    bool codingTableTakesHits() const override;
    QString caption(int hitCount) const override;
    void reloadCodeLists() override;
    void closed() override;
    // The rows a search found, under titles, in the list: grouped, coloured and fitted as chosen, the hits
    // page shown with the first hit current.
    void showHits(const QStringList &titles, QList<RetrievalHit> rows);

private:
    void createSearchPage();
    void createHitsPage();
    void reloadLists();
    void applyRights();
    CodeRetrievalQuery currentQuery() const;
    bool picturesChecked() const;
    bool textsChecked() const;
    void refreshGroupSpans();
    // Sorts the hits by a column as a click on its header asks: a sort that reads a long list shows its
    // progress with Stop after a moment; stopped, the hits keep their order and the header says so.
    void sortHits(int column, Qt::SortOrder order);
    // The text column takes the width the other columns leave, between its least and its most; the rows
    // in view are fitted again.
    void fitTextColumn();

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
    QToolButton *RemoveCodeBtn = nullptr;
    QToolButton *Colortext = nullptr;
    QToolButton *ReportBtn = nullptr;   // "Create coded segments report", its menu "Setup..."
    QToolButton *ExportBtn = nullptr;
    QAction *Removecode1 = nullptr;

    GroupedHitModel *m_view = nullptr;
    QStringList m_addedVariables;
    QString m_searchedFile;   // the project the hits come from
    bool m_conditionShown = false;
    bool m_modalForCaller = false;   // made modal by FastRetrieve over a modal window, until closed
    bool m_updating = false;
    qint64 m_sortQuietMs = 300;   // a sort shows its progress once it has taken this long
};

// The window made once at start-up; null until then.
extern TCodeRetrieveDlg *CodeRetrieveDlg;
