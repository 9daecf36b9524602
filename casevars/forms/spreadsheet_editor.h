#pragma once

#include "casevars/spreadsheet_model.h"

#include <QDialog>

class QAction;
class QActionGroup;
class QMenu;
class QProgressBar;
class QStatusBar;
class QTableView;
class QToolBar;
class SpreadsheetHost;
class TDM;

// "Spreadsheet Editor": the cases of the case list as one table, one row per case and one column per
// variable a cell can hold. Cells are typed, chosen from label lists, cut, copied and pasted; rows are
// sorted by a header click; "Apply" writes the changed cells back into their cases.
class TSpreadsheetEditor : public QDialog
{
    Q_OBJECT

public:
    TSpreadsheetEditor(SpreadsheetHost &host, TDM &dm, QWidget *parent = nullptr);
    ~TSpreadsheetEditor() override;

    // Fills the table from the case table (done at the first activation).
    void Loaddata();

    // Editing
    // "<new value>" chosen in the label list of the cell.
    void AGridComboChange(int row, int column);
    // Clipboard
    void Copy1Click();
    void Cut1Click();
    void Paste1Click();
    // Enables the clipboard items and checks the current column's alignment.
    void CheckButtons();
    // Sorting by a header click
    void AGridClickSort(int column);
    // Alignment of the current column and of every column of the selection
    void Left1Click();
    void Center1Click();
    void Right1Click();
    void ApplyBtnClick();
    // Close: asks before changes are lost.
    void BitBtn1Click();
    void SaveBtn2Click();
    void PrintBtn2Click();
    void TrackingBtnClick();
    void Properties1Click();

    // The selection: rows of the model, columns by their visual position.
    SheetRect Selection() const;
    ColumnOrder VisualOrder() const;

    SpreadsheetModel *Model = nullptr;
    QTableView *AGrid = nullptr;
    QToolBar *ToolBar = nullptr;
    QAction *CutBtn = nullptr;
    QAction *CopyBtn = nullptr;
    QAction *PasteBtn = nullptr;
    QAction *TrackingBtn = nullptr;
    QAction *SaveBtn2 = nullptr;
    QAction *PrintBtn2 = nullptr;
    QAction *ApplyBtn = nullptr;
    QAction *BitBtn2 = nullptr;
    QStatusBar *StatusBar = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QMenu *PopupMenu = nullptr;
    QAction *Cut1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *Paste1 = nullptr;
    QMenu *Align1 = nullptr;
    QAction *Left1 = nullptr;
    QAction *Center1 = nullptr;
    QAction *Right1 = nullptr;
    QAction *Properties1 = nullptr;
    CopiedBlock Block;
    bool FirstActivation = true;

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AGridRowChanging(int row);
    void alignSelection(Qt::Alignment horizontal);
    void fitColumns();
    void showProgress(int done, int total);
    void FormClose();

    SpreadsheetHost &m_host;
    TDM &m_dm;
    QActionGroup *m_alignGroup = nullptr;
    bool m_closing = false;
};
