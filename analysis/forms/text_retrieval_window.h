#pragma once

#include "analysis/hit_columns.h"
#include "analysis/retrieval_hit.h"
#include "analysis/text_units.h"
#include "store/grid_table.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class HitGridView;
class HitTableSearch;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidgetItem;
class RetrievalHitModel;
class RetrievalStatusBar;
class TTreeCombo;
struct TextRetrievalRequest;

// "Text Retrieval": the search options on the first page, the hits on the second. Search runs the
// retrieval over every case (analysis/text_retrieval.h) with a progress bar and Stop; selecting a hit shows
// it selected in its document in the main window; the coding bar codes the selected hit or all hits;
// hits can be deleted (Ctrl+Z brings the last one back), and the list saved or printed. The window is made once at start-up and shown
// modally by the main window's Text Retrieval command; it reaches the main window through
// MainWindowServices.
class TSearchDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TSearchDlg(QWidget *parent = nullptr);
    ~TSearchDlg() override;

    // Reloads the coding bar's codes; with clear (a project was opened) also empties the hits, returns to
    // the first page, disables the hits page and has the lists re-read at the next opening.
    void InitAll(bool clear);
    // Adapts the window to the coder's rights and brings its lists in line with the project (re-read
    // whole when a project was opened since). Called by the main window before showing it.
    void initialize(QObject *sender);
    // The expressions of the history (line breaks kept as TAB) and the current one, as a project keeps them.
    QStringList SearchHistory() const;
    QString CurrentExpression() const;
    // Fills the history (its first 20 non-empty entries) and the current expression from a project.
    void SetSearchHistory(const QStringList &items, const QString &current);

    // Handlers, named after their controls.
    void RefreshButtons();
    void UpdateButtons();
    void RunBtnClick();
    void HitGridSelectCell(int row);
    void HitGridDblClick();
    void CodeBtnClick();
    void CodeAllBtnClick();
    void DelBtnClick();
    void UndoDeleteHit();
    void ThesaurusBtnClick();
    void isMultiLinesClick();
    void Copytoclipboard1Click();
    void SaveBtn2Click();
    void PrintBtn2Click();
    // The hits in the Coding Table, shown modally (analysis/forms/coding_table_window.h).
    void DragBtnClick();

    // The hits of the last run.
    const RetrievalHitModel &Hits() const { return *m_hits; }

    static constexpr int HistorySize = 20;
    static constexpr int TextColumnWidth = 400;

    QTabWidget *Notebook1 = nullptr;
    QComboBox *ExpressionStr = nullptr;   // the expression and its history
    bool ReloadLists = true;
    // Set while "Code all hits" runs.
    bool CodingAllHits = false;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void createSearchPage();
    void createHitsPage();
    void reloadLists();
    void reloadCodeLists();
    void applyRights();
    TextRetrievalRequest request() const;
    void addToHistory(const QString &expression);
    void setCaption();
    void setRunning(bool running);
    // Fits the columns to the hits and lays the text column out for the "Multilines" state.
    void fitHitColumns();
    // The text column 400 pixels wide in single lines; in multi-line mode as wide as the grid leaves it.
    void fitTextColumn();
    // Shows the row's hit in the main window and selects its span there; nothing (reported unless quiet,
    // and the row marked not found) when the hit cannot be found.
    std::optional<HitSpan> showHit(int row, bool quiet);
    // Codes the rows (all of one document) with code; returns the number coded, -1 when the document
    // could not be coded (error set).
    int codeRows(const QList<int> &rows, const QString &code, QString &error);
    QString chosenCode() const;
    void codeListItemChosen(QTreeWidgetItem *item);
    void hitGridKeyPress(QKeyEvent *event);
    void moveColumn(int logical, int oldVisual, int newVisual);
    // The hit list as the output routines read it: the locators in a hidden first column.
    GridTable hitTable() const;

    // Search page
    QListWidget *MemoList = nullptr;
    QComboBox *SearchUnit = nullptr;
    QWidget *Panel5 = nullptr;
    QRadioButton *CodeAll = nullptr;
    QRadioButton *CodeSelected = nullptr;
    QListWidget *CodesList = nullptr;
    QToolButton *SpeedButton3 = nullptr;   // "Code selection" for CodesList
    QCheckBox *UncodedBtn = nullptr;
    QRadioButton *IsExpression = nullptr;
    QRadioButton *isRetrieveAll = nullptr;
    QPushButton *ThesaurusBtn = nullptr;
    QCheckBox *WholeWord = nullptr;
    QCheckBox *CaseSensitive = nullptr;
    QWidget *VarGroup = nullptr;
    QListWidget *VarList = nullptr;
    QPushButton *RunBtn = nullptr;
    // Hits page
    HitGridView *HitGrid = nullptr;
    QWidget *CodingBar = nullptr;
    TTreeCombo *CodeList2 = nullptr;
    QPushButton *CodeBtn = nullptr;
    QPushButton *codeallbtn = nullptr;
    QToolButton *SpeedButton4 = nullptr;   // "Define new code"
    QPushButton *DelBtn = nullptr;
    QPushButton *SaveBtn2 = nullptr;
    QPushButton *PrintBtn2 = nullptr;
    QPushButton *DragBtn = nullptr;
    QToolButton *isMultiLines = nullptr;
    HitTableSearch *SearchFooter = nullptr;   // "Search table"
    // Status bar
    RetrievalStatusBar *StatusBar = nullptr;

    RetrievalHitModel *m_hits = nullptr;
    HitColumnOrder m_columnOrder;
    bool m_firstShow = true;
    bool m_running = false;
    bool m_deleting = false;
    QString m_shownLocator;
    std::optional<std::pair<int, RetrievalHit>> m_deletedHit;
};

// The window made once at start-up; null until then.
extern TSearchDlg *SearchDlg;
