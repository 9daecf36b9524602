#pragma once

#include "analysis/forms/hit_list_window.h"
#include "analysis/hit_columns.h"
#include "analysis/retrieval_hit.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
struct TextRetrievalRequest;

// "Text Retrieval": the search options on the first page, the hits on the second. Search runs the
// retrieval over every case (analysis/text_retrieval.h) with a progress bar and Stop; selecting a hit shows
// it selected in its document in the main window; the coding bar codes the selected hit or all hits;
// hits can be deleted (Ctrl+Z brings the last one back), and the list saved or printed. The window is made
// once at start-up and shown modally by the main window's Text Retrieval command; it reaches the main
// window through MainWindowServices. The hit list is HitListWindow's: its SaveBtn2Click, PrintBtn2Click,
// Copytoclipboard1Click and CodeAllBtnClick are HitListWindow's SaveBtnClick, PrintBtnClick,
// CopySelectionClick and CodeAllBtnClick.
class TSearchDlg : public HitListWindow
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
    void RunBtnClick();
    void HitGridDblClick();
    void ThesaurusBtnClick();
    void isMultiLinesClick();

    static constexpr int HistorySize = 20;
    static constexpr int TextColumnWidth = 400;

    QTabWidget *Notebook1 = nullptr;
    QComboBox *ExpressionStr = nullptr;   // the expression and its history
    bool ReloadLists = true;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    int textColumn() const override;
    bool codingTableTakesHits() const override;
    QString caption(int hitCount) const override;
    void reloadCodeLists() override;
    void firstShown() override;
    void closed() override;
    // The hits a search found, under the columns, in the list: fitted, the hits page shown with the first
    // hit current.
    void showHits(const QStringList &columns, QList<RetrievalHit> hits);

private:
    void createSearchPage();
    void createHitsPage();
    void reloadLists();
    void applyRights();
    TextRetrievalRequest request() const;
    void addToHistory(const QString &expression);
    // Fits the columns to the hits and lays the text column out for the "Multilines" state.
    void fitHitColumns();
    // The text column 400 pixels wide in single lines; in multi-line mode as wide as the grid leaves it.
    void fitTextColumn();
    void hitGridKeyPress(QKeyEvent *event);
    void moveColumn(int logical, int oldVisual, int newVisual);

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

    HitColumnOrder m_columnOrder;
};

// The window made once at start-up; null until then.
extern TSearchDlg *SearchDlg;
