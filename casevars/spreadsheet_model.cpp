#include "casevars/spreadsheet_model.h"

#include "platform/table/dbf_table.h"
#include "platform/table/table_dates.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/variables.h"
#include "store/text/string_routines.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QScopeGuard>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

QString caseHeader()
{
    return QCoreApplication::translate("SpreadsheetEditor", "CASE");
}

SheetColumnKind kindOf(VarDataType type, int index)
{
    switch (type) {
    case VarDataType::SmallInt:
    case VarDataType::Integer:
    case VarDataType::Word:
        return HasValueLabels(index) ? SheetColumnKind::Labels : SheetColumnKind::Integer;
    case VarDataType::Boolean:
        return SheetColumnKind::Boolean;
    case VarDataType::Float:
    case VarDataType::Currency:
        return SheetColumnKind::Float;
    case VarDataType::Date:
        return SheetColumnKind::Date;
    case VarDataType::DateTime:
        return SheetColumnKind::DateTime;
    default:
        return SheetColumnKind::String;
    }
}

Qt::Alignment alignmentOf(SheetColumnKind kind)
{
    switch (kind) {
    case SheetColumnKind::Integer:
    case SheetColumnKind::Float:
        return Qt::AlignRight | Qt::AlignVCenter;
    case SheetColumnKind::Boolean:
    case SheetColumnKind::Case:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int compareTexts(SheetColumnKind kind, const QString &a, const QString &b)
{
    switch (kind) {
    case SheetColumnKind::Case:
    case SheetColumnKind::Integer:
    case SheetColumnKind::Float:
        return CompareNumberTexts(a, b);
    case SheetColumnKind::Date:
    case SheetColumnKind::DateTime:
        return CompareDateTexts(a, b);
    default:
        return a.localeAwareCompare(b);
    }
}

} // namespace

QList<SheetColumn> SpreadsheetColumns(const TDM &dm)
{
    QList<SheetColumn> columns;
    const DbfTable &table = dm.Table1;
    for (int field = 0; field < table.fieldCount(); ++field) {
        const TableField &f = table.field(field);
        if (f.name == QStringView(CaseIdFieldName) || f.kind == FieldKind::Memo || f.kind == FieldKind::Binary
            || f.kind == FieldKind::Image)
            continue;
        const int index = VarIndex(f.name);
        const VarDataType type = VarDataTypeOf(f);
        if (type == VarDataType::Blob || type == VarDataType::Memo || type == VarDataType::Unknown)
            continue;
        SheetColumn column;
        column.name = f.name;
        column.field = field;
        column.varIndex = index;
        column.kind = kindOf(type, index);
        const VariableInfo *info = index >= 0 ? &VariableList.at(index) : nullptr;
        column.readOnly = info && info->ReadOnly;
        column.width = f.width;
        column.alignment = alignmentOf(column.kind);
        if (column.kind == SheetColumnKind::Labels)
            column.items = OfferedLabels(index) << NewValueItem();
        else if (column.kind == SheetColumnKind::Boolean)
            column.items = {TrueText(), FalseText()};
        columns << column;
    }
    return columns;
}

QString SheetCellText(const TDM &dm, const SheetColumn &column)
{
    const QString text = dm.Table1.asString(column.field);
    // Numbers show as the VARIABLES pane shows them: a label, else the number with the variable's
    // decimals, and a missing value empty, whole or not.
    if (column.kind == SheetColumnKind::Labels || column.kind == SheetColumnKind::Integer
        || column.kind == SheetColumnKind::Float)
        return FormatFieldValue(column.name, text);
    return text;
}

// SpreadsheetModel -----------------------------------------------------------------------------------------

SpreadsheetModel::SpreadsheetModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void SpreadsheetModel::setColumns(const QList<SheetColumn> &columns)
{
    beginResetModel();
    SheetColumn caseColumn;
    caseColumn.name = caseHeader();
    caseColumn.kind = SheetColumnKind::Case;
    caseColumn.readOnly = true;
    caseColumn.alignment = Qt::AlignCenter;
    m_columns = QList<SheetColumn>{caseColumn} + columns;
    m_rows.clear();
    ChangeCount = 0;
    endResetModel();
}

void SpreadsheetModel::appendRow(int record, const QStringList &texts)
{
    const int row = int(m_rows.size());
    if (!m_batch)
        beginInsertRows({}, row, row);
    Row r;
    r.record = record;
    r.texts.reserve(m_columns.size());
    r.texts << QString::number(record);
    for (int i = 1; i < m_columns.size(); ++i)
        r.texts << texts.value(i - 1);
    r.changed.assign(m_columns.size(), false);
    m_rows.push_back(std::move(r));
    if (!m_batch)
        endInsertRows();
}

void SpreadsheetModel::beginRows()
{
    beginResetModel();
    m_batch = true;
}

void SpreadsheetModel::endRows()
{
    m_batch = false;
    endResetModel();
}

void SpreadsheetModel::clear()
{
    beginResetModel();
    m_rows.clear();
    ChangeCount = 0;
    endResetModel();
}

int SpreadsheetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SpreadsheetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant SpreadsheetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()) || index.column() >= m_columns.size())
        return {};
    const Row &row = m_rows[index.row()];
    const SheetColumn &column = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.texts.at(index.column());
    case Qt::BackgroundRole:
        if (row.changed[index.column()])
            return ColorFromWin(ChangedCellColor);
        if (column.readOnly && column.kind != SheetColumnKind::Case)
            return ColorFromWin(ReadOnlyCellColor);
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment);
    case Qt::FontRole:
        if (column.kind == SheetColumnKind::Case) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant SpreadsheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole)
            return section + 1;
        return {};
    }
    if (section < 0 || section >= m_columns.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_columns.at(section).name;
    case Qt::FontRole: {
        QFont font;
        font.setBold(true);
        return font;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(section == 0 ? Qt::Alignment(Qt::AlignCenter)
                                                : m_columns.at(section).alignment);
    default:
        return {};
    }
}

Qt::ItemFlags SpreadsheetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_columns.at(index.column()).readOnly)
        result |= Qt::ItemIsEditable;
    return result;
}

bool SpreadsheetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || m_columns.at(index.column()).readOnly)
        return false;
    const QString text = value.toString();
    Row &row = m_rows[index.row()];
    if (text == row.texts.at(index.column()))
        return true;
    row.texts[index.column()] = text;
    if (!Loading && !Sorting) {
        row.changed[index.column()] = true;
        row.flagged = true;
        ++ChangeCount;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

void SpreadsheetModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_columns.size() || m_rows.empty())
        return;
    Sorting = true;
    const auto done = qScopeGuard([this] { Sorting = false; });
    const int changes = ChangeCount;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> position(m_rows.size());
    std::iota(position.begin(), position.end(), 0);
    const SheetColumnKind kind = m_columns.at(column).kind;
    std::stable_sort(position.begin(), position.end(), [&](int a, int b) {
        const int c = compareTexts(kind, m_rows[a].texts.at(column), m_rows[b].texts.at(column));
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> newRowOf(m_rows.size());
    for (int i = 0; i < int(position.size()); ++i) {
        newRowOf[position[i]] = i;
        sorted.push_back(std::move(m_rows[position[i]]));
    }
    m_rows = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after << this->index(newRowOf[index.row()], index.column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    ChangeCount = changes;
}

void SpreadsheetModel::setAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= m_columns.size())
        return;
    m_columns[column].alignment = alignment;
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void SpreadsheetModel::addListItem(int column, const QString &label)
{
    QStringList &items = m_columns[column].items;
    if (items.contains(label))
        return;
    const qsizetype at = items.indexOf(NewValueItem());
    items.insert(at < 0 ? items.size() : at, label);
}

QString SpreadsheetModel::cellText(int row, int column) const
{
    return m_rows.at(row).texts.at(column);
}

bool SpreadsheetModel::isChanged(int row, int column) const
{
    return m_rows.at(row).changed.at(column);
}

int SpreadsheetModel::changedCellCount() const
{
    int count = 0;
    for (const Row &row : m_rows)
        count += int(std::count(row.changed.begin(), row.changed.end(), true));
    return count;
}

bool SpreadsheetModel::changeCell(int row, int column, const QString &text, bool onlyWhenDifferent)
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_columns.size())
        return false;
    Row &r = m_rows[row];
    const bool different = r.texts.at(column) != text;
    if (m_columns.at(column).readOnly)
        return false;
    r.texts[column] = text;
    if (different)
        Q_EMIT dataChanged(index(row, column), index(row, column));
    if (Loading || Sorting || (onlyWhenDifferent && !different))
        return false;
    markCell(row, column);
    ++ChangeCount;
    return true;
}

void SpreadsheetModel::setCellText(int row, int column, const QString &text)
{
    m_rows[row].texts[column] = text;
    Q_EMIT dataChanged(index(row, column), index(row, column));
}

void SpreadsheetModel::markCell(int row, int column)
{
    m_rows[row].changed[column] = true;
    m_rows[row].flagged = true;
    Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::BackgroundRole});
}

void SpreadsheetModel::clearMark(int row, int column)
{
    m_rows[row].changed[column] = false;
    Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::BackgroundRole});
}

// Loading and writing back --------------------------------------------------------------------------------

namespace {

// Fast browsing with the table's views detached, and the current case made current again afterwards.
class WalkScope
{
public:
    explicit WalkScope(TDM &dm)
        : m_dm(dm)
        , m_record(dm.Table1.recordNumber())
        , m_fast(FastBrowsingMode)
    {
        FastBrowsingMode = true;
        m_dm.Table1DisableControls();
    }
    ~WalkScope()
    {
        if (m_dm.Table1.state() != DbfTable::State::Browse && m_dm.Table1.isOpen())
            m_dm.Table1.cancel();
        if (m_record > 0)
            (void)m_dm.Table1.gotoRecord(m_record);   // back to the case the user was on, when it is still there
        m_dm.Table1EnableControls();
        FastBrowsingMode = m_fast;
    }
    WalkScope(const WalkScope &) = delete;
    WalkScope &operator=(const WalkScope &) = delete;

private:
    TDM &m_dm;
    int m_record;
    bool m_fast;
};

// Calls progress at most every 200 ms, and at the end.
class Throttle
{
public:
    Throttle(const std::function<void(int, int)> &progress, int total, int interval)
        : m_progress(progress)
        , m_total(total)
        , m_interval(interval)
    {
        m_timer.start();
    }
    void step(int done)
    {
        if (m_progress && m_timer.elapsed() >= m_interval) {
            m_progress(done, m_total);
            m_timer.restart();
        }
    }

private:
    const std::function<void(int, int)> &m_progress;
    int m_total;
    int m_interval;
    QElapsedTimer m_timer;
};

} // namespace

bool LoadSpreadsheet(SpreadsheetModel &model, TDM &dm, const std::function<void(int, int)> &progress, QString *error)
{
    model.Loading = true;
    const auto done = qScopeGuard([&model] { model.Loading = false; });
    DbfTable &table = dm.Table1;
    if (!table.isOpen()) {
        if (error)
            *error = table.lastError();
        return false;
    }
    const QList<SheetColumn> columns = SpreadsheetColumns(dm);
    model.setColumns(columns);
    WalkScope walk(dm);
    const int total = table.recordCount();
    Throttle throttle(progress, total, 200);
    if (table.isEmpty())
        return true;
    if (!table.first()) {
        if (error)
            *error = table.lastError();
        return false;
    }
    QStringList texts;
    int count = 0;
    model.beginRows();
    const auto rowsDone = qScopeGuard([&model] { model.endRows(); });
    while (!table.eof()) {
        texts.clear();
        for (const SheetColumn &column : columns)
            texts << SheetCellText(dm, column);
        model.appendRow(table.recordNumber(), texts);
        throttle.step(++count);
        if (!table.next()) {
            if (error)
                *error = table.lastError();
            return false;
        }
    }
    return true;
}

GridValue SheetTextToValue(const TableField &field, const SheetColumn &column, const QString &text)
{
    GridValue result;
    switch (column.kind) {
    case SheetColumnKind::Case:
        return result;
    case SheetColumnKind::String:
        if (text.toUtf8().size() > field.width)
            return result;
        result.ok = true;
        result.value = text;
        return result;
    case SheetColumnKind::Boolean:
        result.ok = true;
        if (text.isEmpty())
            result.null = true;
        else
            result.value = text == TrueText() || text == u"True"_s;
        return result;
    case SheetColumnKind::Date:
    case SheetColumnKind::DateTime:
        // A date is read from its text: an empty text reads as no date and is refused.
        if (Trim(text).isEmpty())
            return result;
        return GridTextToValue(field, column.varIndex, text);
    case SheetColumnKind::Labels:
    case SheetColumnKind::Integer:
    case SheetColumnKind::Float:
        // "(missing)" as loaded for a missing value writes no value.
        if (text == QCoreApplication::translate("Variables", "(missing)")) {
            bool isLabel = false;
            (void)CodeOfLabel(column.varIndex, text, &isLabel);   // only whether it is a label counts
            if (!isLabel) {
                result.ok = result.null = true;
                return result;
            }
        }
        return GridTextToValue(field, column.varIndex, text);
    }
    return result;
}

SheetApplyResult ApplySpreadsheet(SpreadsheetModel &model, TDM &dm, const std::function<void(int, int)> &progress)
{
    SheetApplyResult result;
    DbfTable &table = dm.Table1;
    if (!table.isOpen())
        return result;
    WalkScope walk(dm);
    const int rows = model.rowCount();
    Throttle throttle(progress, rows, 500);
    for (int row = 0; row < rows; ++row) {
        throttle.step(row);
        if (!model.rowFlagged(row))
            continue;
        const auto failRow = [&](const QString &reason) {
            if (table.state() != DbfTable::State::Browse)
                table.cancel();
            if (result.error.isEmpty())
                result.error = reason;
            for (int column = 1; column < model.columnCount(); ++column)
                result.refused += model.isChanged(row, column) ? 1 : 0;
        };
        if (!table.gotoRecord(model.recordOfRow(row)) || !table.edit()) {
            failRow(table.lastError());
            continue;
        }
        QList<int> written;
        int refusedHere = 0;
        for (int column = 1; column < model.columnCount(); ++column) {
            if (!model.isChanged(row, column))
                continue;
            const SheetColumn &sheetColumn = model.column(column);
            const GridValue value = SheetTextToValue(table.field(sheetColumn.field), sheetColumn,
                                                     model.cellText(row, column));
            bool stored = value.ok;
            if (stored)
                stored = value.null ? table.clearField(sheetColumn.field)
                                    : table.setValue(sheetColumn.field, value.value);
            if (stored)
                written << column;
            else
                ++refusedHere;
        }
        if (!table.post()) {
            failRow(table.lastError());
            continue;
        }
        for (int column : written)
            model.clearMark(row, column);
        result.refused += refusedHere;
        model.setRowFlag(row, refusedHere > 0);
        ++result.rowsWritten;
    }
    model.ChangeCount = result.refused;
    return result;
}

// The clipboard ---------------------------------------------------------------------------------------------

namespace {
int logicalOf(const ColumnOrder &order, int visual)
{
    return visual >= 0 && visual < order.size() ? order.at(visual) : -1;
}

bool anyReadOnly(const SpreadsheetModel &model, int left, int right, const ColumnOrder &order)
{
    for (int visual = left; visual <= right; ++visual) {
        const int column = logicalOf(order, visual);
        if (column < 0 || model.column(column).readOnly)
            return true;
    }
    return false;
}
} // namespace

QString SheetCopyText(const SpreadsheetModel &model, const SheetRect &selection, const ColumnOrder &order)
{
    if (!selection.isValid())
        return QString();
    QStringList lines;
    for (int row = selection.top; row <= selection.bottom && row < model.rowCount(); ++row) {
        QStringList fields;
        for (int visual = selection.left; visual <= selection.right; ++visual) {
            const int column = logicalOf(order, visual);
            fields << (column >= 0 ? model.cellText(row, column) : QString());
        }
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n');
}

void SheetCut(SpreadsheetModel &model, const SheetRect &selection, const ColumnOrder &order)
{
    if (!selection.isValid())
        return;
    for (int visual = selection.left; visual <= selection.right; ++visual) {
        const int column = logicalOf(order, visual);
        if (column < 0 || model.column(column).readOnly)
            continue;
        for (int row = selection.top; row <= selection.bottom && row < model.rowCount(); ++row)
            model.changeCell(row, column, QString(), false);
    }
}

bool SheetCutEnabled(const SpreadsheetModel &model, const SheetRect &selection, const ColumnOrder &order)
{
    return selection.isValid() && !anyReadOnly(model, selection.left, selection.right, order);
}

bool SheetPasteEnabled(const SpreadsheetModel &model, CopiedBlock &block, const QString &clipboard,
                       const SheetRect &selection, const ColumnOrder &order)
{
    if (clipboard != block.text)
        block.forget();
    if (block.text == QStringView(NotCopiedText) || !block.cells.isValid() || !selection.isValid())
        return false;
    if (anyReadOnly(model, block.cells.left, block.cells.right, order))
        return false;
    if (selection.left != block.cells.left)
        return false;
    if (!selection.isSingleCell() && selection.columns() > 1 && selection.right != block.cells.right)
        return false;
    if (block.cells.rows() > 1 && !selection.isSingleCell() && selection.rows() != block.cells.rows())
        return false;
    return true;
}

int SheetPaste(SpreadsheetModel &model, const CopiedBlock &block, const SheetRect &selection,
               const ColumnOrder &order)
{
    if (!selection.isValid() || !block.cells.isValid())
        return 0;
    const QStringList lines = block.text.split(u'\n');
    int marked = 0;
    const bool taller = block.cells.rows() == 1 && selection.rows() > 1;
    if (!taller) {
        for (int line = 0; line < lines.size(); ++line) {
            const int row = selection.top + line;
            if (row >= model.rowCount())
                break;
            const QStringList fields = lines.at(line).split(u'\t');
            for (int i = 0; i < fields.size(); ++i) {
                const int column = logicalOf(order, selection.left + i);
                if (column < 0)
                    break;
                marked += model.changeCell(row, column, fields.at(i), false) ? 1 : 0;
            }
        }
        return marked;
    }
    const QString line = lines.value(0);
    for (int row = selection.top; row <= selection.bottom && row < model.rowCount(); ++row) {
        for (int i = 0; i < block.cells.columns(); ++i) {
            const int column = logicalOf(order, block.cells.left + i);
            if (column < 0 || model.column(column).readOnly)
                continue;
            marked += model.changeCell(row, column, TabField(line, i + 1), true) ? 1 : 0;
        }
    }
    return marked;
}

void SheetColumnMoved(CopiedBlock &block, int fromVisual, int toVisual)
{
    if (!block.cells.isValid())
        return;
    const bool fromInside = fromVisual >= block.cells.left && fromVisual <= block.cells.right;
    const bool toInside = toVisual >= block.cells.left && toVisual <= block.cells.right;
    if (!fromInside && toInside)
        block.forget();
}

bool SheetNewValue(SpreadsheetModel &model, int row, int column, const QString &keptText, bool given,
                   const QString &answer, QString *error)
{
    const SheetColumn &sheetColumn = model.column(column);
    if (!given || Trim(answer).isEmpty() || sheetColumn.kind != SheetColumnKind::Labels) {
        model.setCellText(row, column, keptText);
        model.markCell(row, column);
        return true;
    }
    const NewLabelResult added = AddLabelFromGrid(sheetColumn.varIndex, Trim(answer));
    bool saved = true;
    if (added.outcome == NewLabelOutcome::Added) {
        saved = SaveValueLabels(error);
        const int source = LabelSourceIndex(sheetColumn.varIndex);
        for (int other = 1; other < model.columnCount(); ++other) {
            const SheetColumn &c = model.column(other);
            if (c.kind == SheetColumnKind::Labels && LabelSourceIndex(c.varIndex) == source)
                model.addListItem(other, added.label);
        }
    }
    // The change was counted when the cell was emptied for the question.
    model.setCellText(row, column, added.label);
    model.markCell(row, column);
    return saved;
}
