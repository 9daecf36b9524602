#pragma once

#include "casevars/variable_grid.h"
#include "platform/rtl/rtl.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TDM;
struct TableField;

// The spreadsheet editor's table: one row per case of the case list, column 0 "CASE" with the case's
// record number (the only link from a row to its case, so sorting moves whole rows), then one column per
// variable that a cell can hold. The model keeps a copy of the values, which cells were changed, which
// rows hold changes and how many changes were made; Apply writes the changed cells back.

enum class SheetColumnKind { Case, String, Labels, Integer, Boolean, Float, Date, DateTime };

struct SheetColumn
{
    QString name;                 // the header: the variable's name, "CASE" for column 0
    int field = -1;               // the table field's index; -1 for "CASE"
    int varIndex = -1;            // the variable's index (VariableList)
    SheetColumnKind kind = SheetColumnKind::String;
    bool readOnly = false;        // the variable carries the read-only mark (and "CASE")
    int width = 0;                // strings: the field's size in bytes
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QStringList items;            // the list editor's items: labels then "<new value>", or "True"/"False"
};

// The cell colours: a changed cell and a cell of a read-only column ($BBGGRR).
inline constexpr WinColor ChangedCellColor = 0xFFFFCE;
inline constexpr WinColor ReadOnlyCellColor = 0xF1F8FA;

// The columns of the open case table: every field but the case id, documents, pictures and memos.
QList<SheetColumn> SpreadsheetColumns(const TDM &dm);

// The text a cell shows for the current record's value of the column's field.
QString SheetCellText(const TDM &dm, const SheetColumn &column);

class SpreadsheetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SpreadsheetModel(QObject *parent = nullptr);

    // Rebuilds the model with these columns ("CASE" is put in front) and no rows.
    void setColumns(const QList<SheetColumn> &columns);
    // A row with the case's record number and its cell texts (one per variable column), unchanged.
    void appendRow(int record, const QStringList &texts);
    // Rows appended between these tell the views once, at the end.
    void beginRows();
    void endRows();
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A typed value: refused in a read-only column; a text that differs from the cell's marks the cell
    // changed, flags its row and counts one change.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Sorts whole rows by the column (numbers as numbers, dates as dates); the change count stays.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    const SheetColumn &column(int column) const { return m_columns.at(column); }
    void setAlignment(int column, Qt::Alignment alignment);
    // Puts label before "<new value>" in the column's list (when not yet in it).
    void addListItem(int column, const QString &label);

    int recordOfRow(int row) const { return m_rows.at(row).record; }
    QString cellText(int row, int column) const;
    bool isChanged(int row, int column) const;
    bool rowFlagged(int row) const { return m_rows.at(row).flagged; }
    int changedCellCount() const;

    // A change the grid reports outside typing (paste, cut, a list choice): the text is set; in a column
    // that is not read-only the cell is marked changed, its row flagged and one change counted (with
    // onlyWhenDifferent, only when the text changed). False when nothing was marked. Loading and sorting
    // mark nothing.
    bool changeCell(int row, int column, const QString &text, bool onlyWhenDifferent);
    // Sets the text without marking (a cancelled "<new value>").
    void setCellText(int row, int column, const QString &text);
    void markCell(int row, int column);
    void clearMark(int row, int column);
    void setRowFlag(int row, bool flagged) { m_rows[row].flagged = flagged; }

    int ChangeCount = 0;     // above 0 when anything is left to apply
    bool Loading = false;    // the table is being filled, saved or closed: changes mark nothing
    bool Sorting = false;    // a sort runs: changes mark nothing

private:
    struct Row
    {
        int record = 0;
        bool flagged = false;
        QStringList texts;           // per column, column 0 the record number
        std::vector<bool> changed;   // per column
    };
    QList<SheetColumn> m_columns;
    std::vector<Row> m_rows;
    bool m_batch = false;
};

// Loading: every case of the case list (the filter applies) from the first, the current case kept; the
// table's views are detached and browsing is fast meanwhile. progress(done, total) is called at most every
// 200 ms. False (with the table's message in error) when the table cannot be walked.
bool LoadSpreadsheet(SpreadsheetModel &model, TDM &dm, const std::function<void(int, int)> &progress,
                     QString *error = nullptr);

// The value a changed cell writes into its field: strings the text (no longer than the field); integers
// the code of a label or the number, empty clears; Booleans "True" true, empty clears, anything else
// false; floats the number, empty clears; dates and date-times the text read in the table's format (an
// empty or unreadable date is refused). ok is false for a value the field refuses.
GridValue SheetTextToValue(const TableField &field, const SheetColumn &column, const QString &text);

struct SheetApplyResult
{
    int rowsWritten = 0;   // rows posted
    int refused = 0;       // cells the field refused: still marked and counted
    QString error;         // the first reason a row could not be written ('' when none)
};
// Writes every marked cell of every flagged row into the case named by the row's record number and
// clears its mark; a refused cell keeps its mark and its row its flag. The change count becomes the
// number of cells still marked. The current case is kept; progress as for loading.
SheetApplyResult ApplySpreadsheet(SpreadsheetModel &model, TDM &dm, const std::function<void(int, int)> &progress);

// The clipboard ---------------------------------------------------------------------------------------

// The remembered text once the clipboard holds other text; it matches no clipboard.
inline constexpr char16_t NotCopiedText[] = u"Nx1Op";

// A rectangle of cells: rows of the model, columns by their visual position.
struct SheetRect
{
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;
    bool isValid() const { return top >= 0 && left >= 0 && bottom >= top && right >= left; }
    int rows() const { return bottom - top + 1; }
    int columns() const { return right - left + 1; }
    bool isSingleCell() const { return isValid() && rows() == 1 && columns() == 1; }
};

struct CopiedBlock
{
    QString text = QString::fromUtf16(NotCopiedText);
    SheetRect cells;
    // Forgets the block (a column moved into it, or the clipboard changed).
    void forget() { text = QString::fromUtf16(NotCopiedText); }
};

// The visual order of the columns: logicalOf[visual] is the model's column.
using ColumnOrder = QList<int>;

// The selection as tab-separated lines.
QString SheetCopyText(const SpreadsheetModel &model, const SheetRect &selection, const ColumnOrder &order);
// Cut: every cell of the selection in a column that is not read-only is emptied and marked.
void SheetCut(SpreadsheetModel &model, const SheetRect &selection, const ColumnOrder &order);
// Copy and Cut are offered for a selection; Cut when none of its columns is read-only.
bool SheetCutEnabled(const SpreadsheetModel &model, const SheetRect &selection, const ColumnOrder &order);
// Paste is offered when the clipboard still holds the block's text (else the block is forgotten), no
// column of the block is read-only, the selection begins in the block's first column, a selection over
// several columns ends in its last one and, for a block of several rows, is as high as the block.
bool SheetPasteEnabled(const SpreadsheetModel &model, CopiedBlock &block, const QString &clipboard,
                       const SheetRect &selection, const ColumnOrder &order);
// Pastes the block: into one cell or a selection of the block's size line by line from the selection's
// top left (cells beyond the table dropped, every pasted cell marked); into a taller selection every row
// gets the block's first line, field by field, and a cell whose text changes is marked. The number of
// cells marked.
int SheetPaste(SpreadsheetModel &model, const CopiedBlock &block, const SheetRect &selection,
               const ColumnOrder &order);
// A column moved from outside the block into it makes the block forgotten.
void SheetColumnMoved(CopiedBlock &block, int fromVisual, int toVisual);

// "<new value>" chosen in a label list: answered (given) with a text that is no label yet, it becomes a
// new label of the variable's label source with the next free code, the value-label file is written,
// every column showing those labels lists it and the cell shows it; a text that is already a label puts
// that label in the cell. Cancel, or no text, puts keptText back. The cell is marked changed in every
// case. False (with the reason) when the value-label file could not be written; the label stays added.
bool SheetNewValue(SpreadsheetModel &model, int row, int column, const QString &keptText, bool given,
                   const QString &answer, QString *error = nullptr);
