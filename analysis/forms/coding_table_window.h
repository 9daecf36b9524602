#pragma once

#include "analysis/retrieval_hit.h"
#include "store/grid_table.h"

#include <QColor>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class CodingTableCodeTree;
class CodingTableGrid;
class CodingTableModel;
class QAction;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QStatusBar;
class QToolButton;
class QTreeWidgetItem;
class TDragFilterDlg;
struct CodingTableRow;

// "Coding Table": the hits of a text or code retrieval, one row each, with the codes already on each
// hit's span and the codes whose codings only touch it. The user adds codes to rows (dragging a code of
// the window's codebook onto a row or a row onto a code, double-clicking a code, ticking its box), removes
// and comments codes, filters the rows ("Filter Rows"), follows the rows in the main window, and applies:
// every change is written into the documents as coding marks, one edit per document, after one question
// that counts them. Until then the changes live in the rows only; closing with changes pending asks first.
// A row whose hit is no longer where the retrieval found it is shown struck through and is never coded.
//
// The window is made once at start-up; the retrieval windows open it modally over their hits with
// ShowCodingTable. It reaches the main window through MainWindowServices.
class TDragDropDlg : public QDialog
{
    Q_OBJECT

public:
    // The role of the table's cells that gives their text without markup (the codes one line each).
    static constexpr int PlainTextRole = Qt::UserRole + 1;
    // The format of a code dragged from the table's codebook onto a row: the code's name in UTF-8.
    static QString CodeDragFormat();

    explicit TDragDropDlg(QWidget *parent = nullptr);
    ~TDragDropDlg() override;

    // Fills the table from a retrieval's hits (the caller's list is left as it is); textColumn is the
    // cell of a hit shown as the row's text. Shows progress with Stop; the rows loaded so far stay.
    void LoadData(const QList<RetrievalHit> &hits, int textColumn);
    // Loads the hits with the window shown, then shows it modally until it closes.
    int Execute(const QList<RetrievalHit> &hits, int textColumn);

    // Tests: a sort shows its progress (and Stop) from its start, not after the moment a short sort takes,
    // which a test's few rows never last.
    void testHookShowSortProgressAtOnce() { m_sortQuietMs = 0; }

    // Handlers, named after their controls.
    void HitGridSelectCell();
    void ViewCheckBoxClick();
    void SearchCodeChange();
    // "Define new code": the code defined in the main window's codebook; '' when none was added.
    QString CreateNewCode();
    void Attachanewcode1Click();
    void DelBtnClick();
    void UndoDeleteRow();
    void RemoveCodeBtnClick();
    void CommentBtnClick();
    void isTrackingClick();
    void FilterBtnClick();
    void ApplyBtnClick();
    void SaveBtn2Click();
    void PrintBtn2Click();
    void Copytoclipboard1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void done(int result) override;

private:
    void createCodebookPane(QWidget *pane);
    void createTablePane(QWidget *pane);
    void fillCodeTree();
    void applyCheckBoxView();
    // The source row of the current view row; -1 for none.
    int currentRow() const;
    void selectSourceRow(int row);
    // A row's content changed: its cells, its height and, when it is current, the tree.
    void rowChanged(int row);
    // Adds code to a row as the user asked; false when the row has it already or was not found.
    bool attachCode(int row, const QString &code);
    void removeCode(int row, const QString &code);
    void commentCode(int row, const QString &code);
    void codeListItemChanged(QTreeWidgetItem *item);
    void codeListDoubleClicked(QTreeWidgetItem *item);
    void fillCodeMenu(QMenu *menu, bool remove, bool withPrefix);
    void popupGridMenu(const QPoint &at);
    void showRowInMainWindow(int row);
    void setFilter(const std::optional<std::vector<bool>> &passes);
    void setCaption();
    void sizeVisibleRows();
    void fitColumns();
    void forgetRowSizes();
    // Shows done of total of the work under way (at most every 200 ms); false once Stop was pressed.
    bool reportWork(const QString &text, int done, int total);
    // Reads what a sort by the column compares (the progress shown after a moment, with Stop); false when
    // stopped.
    bool prepareSort(int column);
    // A sort was stopped before it was made: the header shows the order the rows keep.
    void sortStopped();
    // The table as the output routines read it.
    GridTable gridTable() const;
    void buildColours();

    // Codebook pane
    QLineEdit *SearchCode = nullptr;
    QToolButton *ViewCheckBox = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    CodingTableCodeTree *CodeList = nullptr;
    // Table pane
    QToolButton *DelBtn = nullptr;
    QToolButton *TrackingBtn = nullptr;
    QToolButton *FilterBtn = nullptr;
    QToolButton *RemoveCodeBtn = nullptr;
    QToolButton *CommentBtn = nullptr;
    QToolButton *SaveBtn2 = nullptr;
    QToolButton *PrintBtn2 = nullptr;
    QPushButton *ApplyBtn = nullptr;
    QPushButton *BitBtn1 = nullptr;
    CodingTableGrid *HitGrid = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QMenu *RemoveMenu = nullptr;
    QMenu *CommentMenu = nullptr;
    QAction *Attachanewcode1 = nullptr;
    QAction *Copytoclipboard1 = nullptr;
    QWidget *m_panes = nullptr;   // the codebook and the table, side by side
    QStatusBar *StatusBar = nullptr;
    QProgressBar *Gauge1 = nullptr;

    // The rows in the order loaded, and the row last deleted (Ctrl+Z puts it back).
    struct RowStore;
    std::unique_ptr<RowStore> m_store;
    QList<CodingTableRow> &m_rows;
    CodingTableModel *m_model = nullptr;
    QSortFilterProxyModel *m_view = nullptr;
    QHash<QString, QColor> m_colours;
    QStringList m_codebookCodes;
    std::unique_ptr<TDragFilterDlg> m_ownFilterDialog;   // when no window was made at start-up
    std::vector<bool> m_sized;   // per view row: its height fits its content
    bool m_filtered = false;
    bool m_loading = false;
    bool m_working = false;
    bool m_updatingTree = false;
    bool m_fittingColumns = false;
    bool m_columnsSizedByUser = false;
    QElapsedTimer m_lastReport;
    qint64 m_sortQuietMs = 300;   // a sort shows its progress once it has taken this long
};

// Opens the coding table modally over the hits of a retrieval window (the one made at start-up, else
// one made for the while).
void ShowCodingTable(const QList<RetrievalHit> &hits, int textColumn);

// The window made once at start-up; null until then.
extern TDragDropDlg *DragDropDlg;
