#pragma once

#include "analysis/comment_list.h"

#include <QDialog>
#include <QStringList>

class HitTableSearch;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QModelIndex;
class QProgressBar;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QToolButton;

// "Comment list": every commented coding of the project, narrowed to one memo type at will. A row
// shows its coding in the main window; "Edit..." runs the comment command on it there and the row
// follows the edit. The project is scanned once, when the window opens.
class TCommentListDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TCommentListDlg(QWidget *parent = nullptr);
    ~TCommentListDlg() override;

    // The grid's filter: the memo-type label the rows are narrowed to, none for all comments.
    QStringList HitGridFilter;
    void ClearHitGridFilter();

    // The columns by name, in catalogue order; the hidden locator column comes last.
    enum Column : int { TypeColumn, CommentColumn, CaseColumn, CodeColumn, CoderColumn, DateColumn, TextColumn,
                        VariableColumn, LocatorColumn, ColumnCount };

    void HitGridSelectCell(int row);
    void Edit1Click();
    void MemoTypeChange();
    void MultiLinesClick();
    void Copytoclipboard1Click();
    void SaveItemClick();
    void PrintSegmentsClick();

    QComboBox *MemoType = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *MultiLines = nullptr;
    QToolButton *SearchTable = nullptr;
    HitTableSearch *SearchFooter = nullptr;
    QToolButton *SaveItem = nullptr;
    QToolButton *PrintSegments = nullptr;
    QTableView *HitGrid = nullptr;
    QMenu *CopyPopup = nullptr;
    QAction *Copytoclipboard1 = nullptr;
    QAction *Edit1 = nullptr;
    QLabel *StatusLabel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void changeEvent(QEvent *event) override;

private:
    void buildList();
    void fillMemoTypes();
    // Fills the type box again from the rows after an edit: the type chosen stays while a row of it is
    // left, else the box turns to "All comments"; the list then shows what the box says. Returns whether
    // the type chosen stayed.
    bool refillMemoTypes();
    // Narrows the list to the type the box shows (all rows for "All comments").
    void applyMemoTypeFilter();
    void updateCaption();
    void setRowCells(int sourceRow, const CommentRow &row);
    int currentSourceRow() const;
    // Makes the row current and shows its coding in the main window, also when it was shown last.
    void showCurrentRow(int row);

    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_filter = nullptr;
    QStringList m_labels;
    QList<CommentRow> m_rows;   // by source row
    bool m_building = false;
    bool m_built = false;
    QString m_lastLocator;
    int m_lastRecord = 0;
};
