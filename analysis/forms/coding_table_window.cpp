/*
 * Holds the window in which retrieval hits are coded by hand: one row per hit, with its text and
 * its codes, beside a copy of the codebook. LoadData turns hits into rows; drags, double clicks,
 * ticks and menus then change those rows in memory only, each change ending in rowChanged, and
 * ApplyBtnClick writes what is pending to the project's documents. The grid shows the rows through
 * a proxy that sorts and filters, so a view row and a source row are different numbers, and
 * whatever touches m_rows must map to the source row first. The model reads m_rows by reference,
 * so a change to the list has to be announced to it. m_loading and m_working mark a running load
 * or apply, during which the main editing paths refuse to act.
 */
#include "analysis/forms/coding_table_window.h"

#include "analysis/coding_table.h"
#include "analysis/coding_table_order.h"
#include "analysis/forms/hit_grid.h"
#include "analysis/forms/retrieval_controls.h"
#include "analysis/forms/row_filter_dialog.h"
#include "analysis/row_filter.h"
#include "output/output_commands.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "store/coding/codebook_model.h"
#include "store/forms/control_sizing.h"
#include "store/forms/form_state.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/progress.h"
#include "store/project/data_module.h"
#include "store/project/rights.h"
#include "store/wait_cursor.h"

#include <QAbstractTableModel>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDrag>
#include <QDragMoveEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <numeric>

using namespace Qt::StringLiterals;

// While this is set, ShowCodingTable fills and shows this window again; while it is null, a window
// is made for the one call and destroyed after it closes.
TDragDropDlg *DragDropDlg = nullptr;

namespace {

// The two drags carry different formats, which is how each side knows what it may take: the tree
// accepts only the row format and the grid only the code format. The code format is also handed
// out through CodeDragFormat.
const QString CodeMimeType = u"application/x-tessera-coding-table-code"_s;
const QString RowMimeType = u"application/x-tessera-coding-table-row"_s;

// The tree item's code name (empty for a category).
constexpr int CodeRole = Qt::UserRole + 1;

// The values are the model's column numbers, so ColumnCount has to stay last, and a new column
// also needs its branch in data, headerData and compareRows, which treat whatever is not
// TextColumn as the codes.
enum Column { TextColumn = 0, CodesColumn = 1, ColumnCount = 2 };

QString NotFoundText()
{
    return TDragDropDlg::tr("Hit not found: the text of this hit is no longer where the retrieval found it. "
                            "The row is not coded.");
}

// Takes null, because itemAt and currentItem give null over empty space or without a selection;
// null and a category both come back as an empty string, which is all IsCodeItem tests.
QString CodeOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, CodeRole).toString() : QString();
}

bool IsCodeItem(const QTreeWidgetItem *item)
{
    return !CodeOf(item).isEmpty();
}

} // namespace

// ---- The rows as a table model -------------------------------------------------------------------------

// The rows of the window for a table view: the hit's text and the row's codes, as HTML for the delegate.
class CodingTableModel : public QAbstractTableModel
{
public:
    // PlainTextRole takes its value from the window's public constant, so code outside can ask for
    // the same role; NotFoundRole is the next number after it.
    enum Role { PlainTextRole = TDragDropDlg::PlainTextRole, NotFoundRole };

    // Both containers are kept by reference, not copied: the window goes on changing them, and
    // they must live as long as the model is asked for data.
    CodingTableModel(const QList<CodingTableRow> &rows, const QHash<QString, QColor> &colours, QObject *parent)
        : QAbstractTableModel(parent), m_rows(rows), m_colours(colours)
    {
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }
    // As the table model's, without asking the counts through the model's interface: a sort makes two
    // indexes at each of its millions of comparisons.
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        if (parent.isValid() || row < 0 || row >= m_rows.size() || column < 0 || column >= ColumnCount)
            return {};
        return createIndex(row, column);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // An index kept from before the rows were cleared or shortened can be past the end, and
        // gets an empty value instead of reading outside the list.
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        const CodingTableRow &row = m_rows.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            // The display text is HTML made for CodingTableDelegate. A hit that was not found has
            // its text struck through in grey, so the row stays readable but stands apart from
            // rows that can be coded.
            if (index.column() == TextColumn) {
                const QString html = HitTextDelegate::MarkupHtml(row.text);
                return row.notFound() ? u"<s><font color=\"#808080\">"_s + html + u"</font></s>"_s : html;
            }
            // A row not found says so in red before its codes. The codes it still has follow after
            // a line break, and without codes the break is left out too.
            if (row.notFound()) {
                const QString codes = RowCodesHtml(row, m_colours);
                return u"<i><font color=\"#C00000\">"_s + TDragDropDlg::tr("Hit not found").toHtmlEscaped()
                       + u"</font></i>"_s + (codes.isEmpty() ? QString() : u"<BR>"_s + codes);
            }
            return RowCodesHtml(row, m_colours);
        // The plain form, without HTML, is the proxy's sort role, so colour and bold markup have
        // no part in the order.
        case PlainTextRole:
            return index.column() == TextColumn ? RowPlainText(row) : RowCodesText(row);
        case NotFoundRole:
            return row.notFound();
        case Qt::ToolTipRole:
            return row.notFound() ? NotFoundText() : QVariant();
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        return section == TextColumn ? TDragDropDlg::tr("Text") : TDragDropDlg::tr("Codes");
    }

    // For when the rows were replaced as a whole. The sort caches go inside the reset, before
    // views and proxy ask again; a cache of the same length as the new list would otherwise pass
    // the size tests in compareRows and order the new rows by the old texts.
    void reload()
    {
        beginResetModel();
        forgetSortTexts();
        endResetModel();
    }
    void rowChanged(int row)
    {
        // Only the codes of a row change here, so the text places stay valid. The one cached codes
        // text is read anew, but the places are dropped altogether, since one new text can shift
        // the place of many rows. This comes before dataChanged, because the proxy may compare the
        // row again in answer to that signal. With no cache yet, the size is 0 and nothing is
        // done.
        if (row >= 0 && row < m_codesTexts.size()) {
            m_codesTexts[row] = RowCodesText(m_rows.at(row));
            m_codesPlaces.clear();
        }
        Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
    // beginRemove and endRemove bracket the change of m_rows, as Qt requires: the row must still
    // be in the list at this call and be gone at endRemove. The proxy's passes are adjusted
    // between the two as well.
    void beginRemove(int row) { beginRemoveRows({}, row, row); }
    void endRemove()
    {
        forgetSortTexts();
        endRemoveRows();
    }
    void beginInsert(int row) { beginInsertRows({}, row, row); }
    void endInsert()
    {
        // The caches must be gone before endInsertRows, for the proxy sorts the new row in at that
        // signal and calls compareRows. A removal followed by an insertion brings the list back to
        // its old length, so the size test alone would not notice stale places.
        forgetSortTexts();
        endInsertRows();
    }

    // Compares two rows' cells of a column as their plain text, without regard to case (the order of
    // PlainTextRole), without making that text at each comparison: a sort of a long table compares each
    // row many times.
    int compareRows(int a, int b, int column) const
    {
        // A cache counts as valid when it has one entry for each row. The places lie between 0 and
        // the row count, so their difference cannot overflow and its sign is the order. Without
        // places the texts themselves are compared, which gives the same kind of answer more
        // slowly.
        if (column == TextColumn) {
            if (m_textPlaces.size() == m_rows.size())
                return m_textPlaces.at(a) - m_textPlaces.at(b);
            return ComparePlainTexts(m_rows.at(a).text, m_rows.at(b).text);
        }
        if (m_codesPlaces.size() == m_rows.size())
            return m_codesPlaces.at(a) - m_codesPlaces.at(b);
        // Reached when a row's codes were changed after the last sort: the places are gone but the
        // texts are still there, so this call usually returns at once.
        readCodesTexts();
        return QString::compare(m_codesTexts.at(a), m_codesTexts.at(b), Qt::CaseInsensitive);
    }

    // Before a sort by a column: the rows' codes are read once, and each distinct text given its place in
    // the order, so that the sort compares numbers. False when the progress stopped it.
    bool prepareSort(int column, const std::function<bool(qsizetype, qsizetype)> &progress) const
    {
        // Only the text column reports its progress and can be stopped; the codes column is read
        // through in one go and ends in true.
        if (column == TextColumn)
            return prepareTextSort(progress);
        if (m_codesPlaces.size() == m_rows.size())
            return true;
        readCodesTexts();
        // Many rows tend to share the same codes, so each different text is numbered once and only
        // those are sorted. ofRow keeps, for each row, the number of its text. Texts that differ
        // in case alone are still separate numbers here and are brought together when the places
        // are given.
        QHash<QString, int> distinctOf;
        QList<QString> distinct;
        QList<int> ofRow;
        ofRow.reserve(m_rows.size());
        for (const QString &text : std::as_const(m_codesTexts)) {
            auto found = distinctOf.constFind(text);
            if (found == distinctOf.cend()) {
                found = distinctOf.insert(text, int(distinct.size()));
                distinct.append(text);
            }
            ofRow.append(*found);
        }
        QList<int> sorted(distinct.size());
        std::iota(sorted.begin(), sorted.end(), 0);
        std::stable_sort(sorted.begin(), sorted.end(), [&](int x, int y) {
            return QString::compare(distinct.at(x), distinct.at(y), Qt::CaseInsensitive) < 0;
        });
        // Texts equal but for case get the same place, so rows with them compare as equal. With
        // the rows "B", "a", "A", "b" the sorted texts are a, A, B, b and their places 0, 0, 2, 2;
        // the rows then hold 2, 0, 0, 2. A place is the position of the first of its equals, so
        // numbers may be skipped.
        QList<int> placeOf(distinct.size(), 0);
        for (qsizetype i = 0; i < sorted.size(); ++i) {
            const bool same = i > 0 && QString::compare(distinct.at(sorted.at(i)), distinct.at(sorted.at(i - 1)), Qt::CaseInsensitive) == 0;
            placeOf[sorted.at(i)] = same ? placeOf.at(sorted.at(i - 1)) : int(i);
        }
        m_codesPlaces.clear();
        m_codesPlaces.reserve(m_rows.size());
        for (const int d : std::as_const(ofRow))
            m_codesPlaces.append(placeOf.at(d));
        return true;
    }

private:
    void forgetSortTexts()
    {
        m_codesTexts.clear();
        m_codesPlaces.clear();
        m_textPlaces.clear();
    }

    // The rows' texts given their places in the order, each text read once up to where it differs from the
    // others (PlainTextPlaces).
    bool prepareTextSort(const std::function<bool(qsizetype, qsizetype)> &progress) const
    {
        if (m_textPlaces.size() == m_rows.size())
            return true;
        // The views handed out point into the rows' own strings, so the rows must not change while
        // the places are made. A stopped run gives no value and leaves m_textPlaces as it was, and
        // the next sort by text starts over.
        std::optional<QList<int>> places =
            PlainTextPlaces(m_rows.size(), [this](qsizetype row) { return QStringView(m_rows.at(row).text); }, progress);
        if (!places)
            return false;
        m_textPlaces = std::move(*places);
        return true;
    }

    void readCodesTexts() const
    {
        // The texts are read for all rows or not at all, and a full list is reused. For that
        // reason places of codes never exist without the texts they were made from: prepareSort
        // reads the texts first and forgetSortTexts clears both.
        if (m_codesTexts.size() == m_rows.size())
            return;
        m_codesTexts.clear();
        m_codesTexts.reserve(m_rows.size());
        for (const CodingTableRow &row : m_rows)
            m_codesTexts.append(RowCodesText(row));
    }

    // References to the window's own list and colours. The window changes the list directly and
    // then tells the model through reload, rowChanged or the begin and end pairs.
    const QList<CodingTableRow> &m_rows;
    const QHash<QString, QColor> &m_colours;
    mutable QList<QString> m_codesTexts;   // each row's codes as text, read at the first sort by them
    mutable QList<int> m_codesPlaces;      // their places in the order, made before a sort by them
    mutable QList<int> m_textPlaces;       // the places of the rows' texts, made before a sort by them
};

namespace {

// The rows shown: sorted by a header's plain text, and those the row filter let pass.
class CodingTableProxy : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Rows pass by their source row; nothing shows every row.
    void setPasses(std::optional<std::vector<bool>> passes)
    {
        // The flags are indexed by source row, one for each row of the model, so they survive
        // sorting. They are worked out once: a row coded afterwards is not tested again until the
        // next filter is set.
        m_passes = std::move(passes);
        invalidateFilter();
    }
    bool filtering() const { return m_passes.has_value(); }
    // The source rows were changed at row: the passes follow.
    void sourceRowRemoved(int row)
    {
        // Has to run between the model's beginRemove and endRemove. If the flag stayed, every row
        // after the removed one would be shown or hidden by its neighbour's flag.
        if (m_passes && row >= 0 && row < int(m_passes->size()))
            m_passes->erase(m_passes->begin() + row);
    }
    void sourceRowInserted(int row, bool passes)
    {
        // The position may equal the size, which appends. The flag must be in place before the
        // model's endInsert, since the proxy asks filterAcceptsRow about the new row at that
        // moment.
        if (m_passes && row >= 0 && row <= int(m_passes->size()))
            m_passes->insert(m_passes->begin() + row, passes);
    }

    // The rows' model, which says how two rows compare as the sort orders them; what is read once before a
    // sort by a column (false: stopped, and the sort is not made), and what follows a sort stopped.
    const CodingTableModel *rows = nullptr;
    std::function<bool(int)> prepareSort;
    std::function<void()> sortStopped;

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override
    {
        // Column -1 asks for the source order, which needs no reading, so it goes straight to the
        // base class. When the preparation is stopped the base class is not called, so sortColumn
        // and sortOrder still tell the order the rows are in; sortStopped relies on that.
        if (prepareSort && column >= 0 && !prepareSort(column)) {
            if (sortStopped)
                sortStopped();
            return;   // stopped: the rows keep the order they had
        }
        QSortFilterProxyModel::sort(column, order);
    }
protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &) const override
    {
        // Without flags each row passes. A row past the end of the flags is hidden rather than
        // read out of range.
        return !m_passes || (sourceRow < int(m_passes->size()) && m_passes->at(sourceRow));
    }
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        // A sort compares two cells of one column, which compareRows answers from its caches. The
        // role and case settings given to the proxy matter only on the other path.
        if (rows && left.column() == right.column())
            return rows->compareRows(left.row(), right.row(), left.column()) < 0;
        return QSortFilterProxyModel::lessThan(left, right);
    }

private:
    std::optional<std::vector<bool>> m_passes;
};

// Draws a cell's HTML (the hit's text with its bold words, the codes in their colours), wrapped to the
// column's width; column 0 of the current row in the highlight colours.
class CodingTableDelegate : public QStyledItemDelegate
{
public:
    explicit CodingTableDelegate(QTableView *view)
        : QStyledItemDelegate(view), m_view(view)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Painting goes in three layers: the background is corrected for selected cells, the style
        // then draws the item without any text, and last the HTML is laid over it.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const bool selected = cell.state & QStyle::State_Selected;
        const bool highlighted = selected && index.column() == TextColumn;
        if (!highlighted) {
            // The view has filled the whole row in the highlight colour already; the codes keep their
            // colours on a light tint.
            cell.state &= ~QStyle::State_Selected;
            painter->fillRect(cell.rect, cell.palette.brush(QPalette::Base));
            if (selected) {
                QColor tint = cell.palette.color(QPalette::Highlight);
                // 40 of 255 is an opacity of about 16 percent, enough to mark the row while the
                // codes' own colours stay legible.
                tint.setAlpha(40);
                painter->fillRect(cell.rect, tint);
            }
        }
        // With the text emptied the style draws only background and focus; left in, it would print
        // the raw HTML under the formatted text.
        cell.text.clear();
        const QWidget *widget = cell.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

        QTextDocument document;
        layOut(document, index, cell.rect.width(), cell.font);
        painter->save();
        painter->translate(cell.rect.topLeft() + QPoint(Margin, 1));
        painter->setClipRect(QRect(QPoint(0, 0), cell.rect.size()));
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = cell.palette;
        // This colour holds for text without a colour of its own. Colours set in the HTML, such as
        // those of the codes or the grey of a missing hit, win over the palette.
        context.palette.setColor(QPalette::Text, highlighted ? cell.palette.color(QPalette::HighlightedText)
                                                             : cell.palette.color(QPalette::Text));
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QTextDocument document;
        // The height depends on where the text wraps, so the width is taken from the view's
        // column; the option's rectangle serves only when there is no view. The 2 added to the
        // height is one pixel above the text, as paint shifts it, and one below.
        const int width = m_view ? m_view->columnWidth(index.column()) : option.rect.width();
        layOut(document, index, width, option.font);
        return {width, int(std::ceil(document.size().height())) + 2};
    }

private:
    static constexpr int Margin = 3;

    static void layOut(QTextDocument &document, const QModelIndex &index, int width, const QFont &font)
    {
        document.setDefaultFont(font);
        document.setDocumentMargin(1);
        document.setHtml(index.data(Qt::DisplayRole).toString());
        // The margin is taken off both sides, so a column of 448 wraps its text at 442. A very
        // narrow column still wraps at 20, which keeps the width positive. Both paint and sizeHint
        // come through here, and must, or a row's height would not fit what is drawn in it.
        document.setTextWidth(std::max(20, width - 2 * Margin));
    }

    QTableView *m_view = nullptr;
};

} // namespace

// ---- The codebook tree and the grid, with their drags ---------------------------------------------------

// The window's copy of the codebook: codes are dragged from it onto rows, and rows dropped onto its codes.
class CodingTableCodeTree : public QTreeWidget
{
public:
    explicit CodingTableCodeTree(QWidget *parent)
        : QTreeWidget(parent)
    {
        setHeaderHidden(true);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::CopyAction);
    }

    // Whether the row being dragged may take the code; the row dropped onto the code's item.
    std::function<bool(const QString &code)> acceptsRow;
    std::function<void(const QString &code, QTreeWidgetItem *item)> rowDropped;

protected:
    void startDrag(Qt::DropActions) override
    {
        // A category starts no drag. The code travels by its name, as UTF-8, which the grid's
        // dropEvent turns back into a string. The base class is not called, so its own item format
        // is not sent.
        QTreeWidgetItem *item = currentItem();
        if (!IsCodeItem(item))
            return;
        auto *mime = new QMimeData;
        mime->setData(CodeMimeType, CodeOf(item).toUtf8());
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }

    void dragEnterEvent(QDragEnterEvent *event) override
    {
        // Only the format is tested here. Refusing the enter would end the move events, and
        // whether a code can take the row depends on the item under the mouse, which dragMoveEvent
        // checks at each step.
        if (event->mimeData()->hasFormat(RowMimeType))
            event->acceptProposedAction();
        else
            event->ignore();
    }

    void dragMoveEvent(QDragMoveEvent *event) override
    {
        QTreeWidgetItem *item = itemAt(event->position().toPoint());
        if (event->mimeData()->hasFormat(RowMimeType) && IsCodeItem(item) && acceptsRow && acceptsRow(CodeOf(item)))
            event->acceptProposedAction();
        else
            event->ignore();
    }

    void dropEvent(QDropEvent *event) override
    {
        QTreeWidgetItem *item = itemAt(event->position().toPoint());
        // The item under the drop is tested again with the same conditions as in dragMoveEvent.
        // The base class is left out on purpose of the drop's meaning: the row is coded, and no
        // item is added to the tree or moved in it.
        if (!event->mimeData()->hasFormat(RowMimeType) || !IsCodeItem(item) || !acceptsRow
            || !acceptsRow(CodeOf(item))) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        if (rowDropped)
            rowDropped(CodeOf(item), item);
    }
};

// The rows: a row is dragged from its text onto a code of the tree, and codes are dropped onto rows.
class CodingTableGrid : public QTableView
{
public:
    explicit CodingTableGrid(QWidget *parent)
        : QTableView(parent)
    {
        setAcceptDrops(true);
        // With the view's own dragging off, mouseMoveEvent decides when a drag begins, and a press
        // in the codes column starts none.
        setDragEnabled(false);   // the row drag starts here, from the text column only
        viewport()->setAcceptDrops(true);
    }

    // The source row of a view row; whether a code may be dropped onto a view row; the drop.
    std::function<bool(int viewRow, const QString &code)> acceptsCode;
    std::function<void(int viewRow, const QString &code)> codeDropped;
    // The source row being dragged onto the tree; -1 when none.
    int draggedRow = -1;
    std::function<int(int viewRow)> sourceRowOf;
    std::function<void()> scrolled;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // The press is only noted, as a view row; the selection goes on as usual through the base
        // class. Any other button, the codes column or empty space gives -1 and so no drag.
        m_pressAt = event->position().toPoint();
        const QModelIndex index = indexAt(m_pressAt);
        m_pressRow = event->button() == Qt::LeftButton && index.isValid() && index.column() == TextColumn
                         ? index.row()
                         : -1;
        QTableView::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        // More than 4 pixels of movement, across and down added together, make a drag, so an
        // unsteady click does not: 2 across and 2 down is still a click, 3 and 2 is a drag.
        if (m_pressRow >= 0 && (event->buttons() & Qt::LeftButton)
            && (event->position().toPoint() - m_pressAt).manhattanLength() > 4 && sourceRowOf) {
            const int row = sourceRowOf(m_pressRow);
            // Cleared before the drag, since the release that ends a drag may not reach
            // mouseReleaseEvent; a row left here would start another drag at the next move.
            m_pressRow = -1;
            if (row < 0)
                return;
            auto *mime = new QMimeData;
            mime->setData(RowMimeType, QByteArray::number(row));
            auto *drag = new QDrag(this);
            drag->setMimeData(mime);
            // exec returns only when the drag is over, and the drop on the tree is handled while
            // it runs. So the row has to be set before it and reset after it.
            draggedRow = row;
            drag->exec(Qt::CopyAction);
            draggedRow = -1;
            return;
        }
        QTableView::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        m_pressRow = -1;
        QTableView::mouseReleaseEvent(event);
    }

    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (event->mimeData()->hasFormat(CodeMimeType))
            event->acceptProposedAction();
        else
            event->ignore();
    }

    void dragMoveEvent(QDragMoveEvent *event) override
    {
        // rowAt gives -1 below the last row, which accepts refuses. The column is not looked at: a
        // code may be dropped on a row's text as well as on its codes.
        const int row = rowAt(event->position().toPoint().y());
        if (accepts(event, row))
            event->acceptProposedAction();
        else
            event->ignore();
    }

    void dropEvent(QDropEvent *event) override
    {
        const int row = rowAt(event->position().toPoint().y());
        if (!accepts(event, row)) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        if (codeDropped)
            codeDropped(row, QString::fromUtf8(event->mimeData()->data(CodeMimeType)));
    }

    void scrollContentsBy(int dx, int dy) override
    {
        // The base class scrolls first, so that the callback, which fits the heights of the rows
        // in view, sees the new position.
        QTableView::scrollContentsBy(dx, dy);
        if (scrolled)
            scrolled();
    }

private:
    bool accepts(const QDropEvent *event, int row) const
    {
        return event->mimeData()->hasFormat(CodeMimeType) && row >= 0 && acceptsCode
               && acceptsCode(row, QString::fromUtf8(event->mimeData()->data(CodeMimeType)));
    }

    QPoint m_pressAt;
    int m_pressRow = -1;
};

namespace {

// "Comment for <code>": the comment of a code of a row, several lines allowed.
class CodingTableCommentDialog : public QDialog
{
public:
    // The dialog stores nothing itself. The caller runs it and, when it was accepted, reads the
    // comment from Memo1 before the dialog goes out of scope.
    CodingTableCommentDialog(const QString &code, const QString &comment, QWidget *parent)
        : QDialog(parent)
    {
        setObjectName(u"CodingTableComment"_s);
        setWindowTitle(TDragDropDlg::tr("Comment for %1").arg(code));
        auto *layout = new QVBoxLayout(this);
        Memo1 = new QPlainTextEdit(this);
        Memo1->setObjectName(u"Memo1"_s);
        Memo1->setPlainText(comment);
        layout->addWidget(Memo1);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->setObjectName(u"Buttons"_s);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        resize(420, 220);
    }

    QPlainTextEdit *Memo1 = nullptr;
};

QToolButton *TableButton(const QString &name, const QString &hint, QStyle::StandardPixmap icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    return button;
}

} // namespace

// ---- The window ---------------------------------------------------------------------------------------

struct TDragDropDlg::RowStore
{
    QList<CodingTableRow> rows;
    // The last row deleted with its source row number, for one step of undo. A further deletion
    // takes its place, and loading or closing clears it.
    std::optional<std::pair<int, CodingTableRow>> deletedRow;
};

// m_rows is a reference into m_store, so m_store has to be declared before it in the class:
// members are initialised in the order of their declaration. The model gets the same list by
// reference.
TDragDropDlg::TDragDropDlg(QWidget *parent)
    : QDialog(parent)
    , m_store(std::make_unique<RowStore>())
    , m_rows(m_store->rows)
{
    setObjectName(u"DragDropDlg"_s);
    setWindowTitle(tr("Coding Table"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    m_model = new CodingTableModel(m_rows, m_colours, this);
    // The window keeps the proxy in m_view. The static_cast back to CodingTableProxy in
    // DelBtnClick, UndoDeleteRow and setFilter holds because this object is what m_view is set to.
    auto *proxy = new CodingTableProxy(this);
    proxy->setSourceModel(m_model);
    proxy->setSortRole(CodingTableModel::PlainTextRole);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy->rows = m_model;
    proxy->prepareSort = [this](int column) { return prepareSort(column); };
    proxy->sortStopped = [this] { sortStopped(); };
    m_view = proxy;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(u"Splitter"_s);
    splitter->setChildrenCollapsible(false);
    auto *codebookPane = new QWidget(splitter);
    auto *tablePane = new QWidget(splitter);
    // HitGrid does not exist yet while the codebook pane is made. The pane's callbacks name it but
    // run only once the window is in use.
    createCodebookPane(codebookPane);
    createTablePane(tablePane);
    splitter->addWidget(codebookPane);
    splitter->addWidget(tablePane);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 587});
    layout->addWidget(splitter, 1);
    m_panes = splitter;

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    StatusBar->setSizeGripEnabled(false);
    Gauge1 = new QProgressBar(StatusBar);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->hide();
    StatusBar->addPermanentWidget(Gauge1, 1);
    layout->addWidget(StatusBar);

    resize(807, 525);
    setCaption();
}

// Defaulted here and not in the class, because destroying the unique_ptr needs the full definition
// of RowStore, which stands in this file.
TDragDropDlg::~TDragDropDlg() = default;

QString TDragDropDlg::CodeDragFormat()
{
    return CodeMimeType;
}

void TDragDropDlg::createCodebookPane(QWidget *pane)
{
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    SearchCode = new QLineEdit(pane);
    SearchCode->setObjectName(u"SearchCode"_s);
    SearchCode->setToolTip(tr("Search a code"));
    SearchCode->setClearButtonEnabled(true);
    ViewCheckBox = TableButton(u"ViewCheckBox"_s, tr("Show check boxes"), QStyle::SP_DialogApplyButton, pane);
    ViewCheckBox->setCheckable(true);
    SpeedButton2 = TableButton(u"SpeedButton2"_s, tr("Define new code"), QStyle::SP_FileDialogNewFolder, pane);
    top->addWidget(SearchCode, 1);
    top->addWidget(ViewCheckBox);
    top->addWidget(SpeedButton2);
    layout->addLayout(top);

    CodeList = new CodingTableCodeTree(pane);
    CodeList->setObjectName(u"CodeList"_s);
    CodeList->setToolTip(tr("Codebook"));
    CodeList->setMinimumWidth(200);
    QFont bold = CodeList->font();
    bold.setBold(true);
    CodeList->setFont(bold);
    layout->addWidget(CodeList, 1);

    // Asked at each step of a drag over the tree. The row is range-checked because draggedRow is
    // -1 whenever the drag did not start in this grid, and CanAddCode then decides for the row and
    // the code under the mouse.
    CodeList->acceptsRow = [this](const QString &code) {
        return HitGrid->draggedRow >= 0 && HitGrid->draggedRow < m_rows.size()
               && CanAddCode(m_rows.at(HitGrid->draggedRow), code);
    };
    // The row is read while the drag still runs, as draggedRow goes back to -1 right after it. The
    // code becomes the tree's current item only when it was really added.
    CodeList->rowDropped = [this](const QString &code, QTreeWidgetItem *item) {
        const int row = HitGrid->draggedRow;
        if (attachCode(row, code))
            CodeList->setCurrentItem(item);
    };
    connect(SearchCode, &QLineEdit::textChanged, this, &TDragDropDlg::SearchCodeChange);
    connect(ViewCheckBox, &QToolButton::toggled, this, &TDragDropDlg::ViewCheckBoxClick);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { (void)CreateNewCode(); });   // the tree shows it
    connect(CodeList, &QTreeWidget::itemChanged, this, &TDragDropDlg::codeListItemChanged);
    connect(CodeList, &QTreeWidget::itemDoubleClicked, this, &TDragDropDlg::codeListDoubleClicked);
}

void TDragDropDlg::createTablePane(QWidget *pane)
{
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *tools = new QHBoxLayout;
    DelBtn = TableButton(u"DelBtn"_s, tr("Delete hit from the list"), QStyle::SP_DialogDiscardButton, pane);
    TrackingBtn = TableButton(u"TrackingBtn"_s, tr("Synchronize table with main window"), QStyle::SP_BrowserReload, pane);
    TrackingBtn->setCheckable(true);
    FilterBtn = TableButton(u"FilterBtn"_s, tr("Filter rows"), QStyle::SP_FileDialogContentsView, pane);
    RemoveCodeBtn = TableButton(u"RemoveCodeBtn"_s, tr("Remove a code"), QStyle::SP_TrashIcon, pane);
    CommentBtn = TableButton(u"CommentBtn"_s, tr("Attach or edit a comment"), QStyle::SP_FileDialogDetailedView, pane);
    SaveBtn2 = TableButton(u"SaveBtn2"_s, tr("Save table to disk"), QStyle::SP_DialogSaveButton, pane);
    PrintBtn2 = TableButton(u"PrintBtn2"_s, tr("Print table"), QStyle::SP_FileIcon, pane);
    for (QToolButton *button : {DelBtn, TrackingBtn, FilterBtn, RemoveCodeBtn, CommentBtn, SaveBtn2, PrintBtn2})
        tools->addWidget(button);
    tools->addStretch(1);
    ApplyBtn = new QPushButton(tr("Apply"), pane);
    ApplyBtn->setObjectName(u"ApplyBtn"_s);
    ApplyBtn->setToolTip(tr("Apply all changes"));
    // In a dialog, push buttons are automatic defaults, so Enter in the search field would press
    // one of them. Turned off here and on the other button, Enter neither applies nor closes.
    ApplyBtn->setAutoDefault(false);
    BitBtn1 = new QPushButton(tr("Cancel "), pane);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    BitBtn1->setToolTip(tr("Cancel all changes and exit"));
    BitBtn1->setAutoDefault(false);
    tools->addWidget(ApplyBtn);
    tools->addWidget(BitBtn1);
    layout->addLayout(tools);

    HitGrid = new CodingTableGrid(pane);
    HitGrid->setObjectName(u"HitGrid"_s);
    HitGrid->setModel(m_view);
    HitGrid->setItemDelegate(new CodingTableDelegate(HitGrid));
    HitGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    HitGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    HitGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HitGrid->setWordWrap(true);
    // Switching sorting on makes the view sort at once by the header's current section. The
    // indicator is therefore set to -1 right after, and the rows stand in the order of the hits
    // until a header is clicked.
    HitGrid->setSortingEnabled(true);
    HitGrid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    HitGrid->horizontalHeader()->setStretchLastSection(true);
    HitGrid->setColumnWidth(TextColumn, 448);
    HitGrid->setColumnWidth(CodesColumn, 169);
    HitGrid->setMinimumWidth(400);
    HitGrid->verticalHeader()->setDefaultSectionSize(22);
    HitGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(HitGrid, 1);

    HitGrid->sourceRowOf = [this](int viewRow) { return m_view->mapToSource(m_view->index(viewRow, 0)).row(); };
    // The row number that comes from the mouse is a view row and is mapped before it is used on
    // m_rows. Drops are refused during a load, when the rows are being replaced.
    HitGrid->acceptsCode = [this](int viewRow, const QString &code) {
        const int row = HitGrid->sourceRowOf(viewRow);
        return !m_loading && row >= 0 && CanAddCode(m_rows.at(row), code);
    };
    HitGrid->codeDropped = [this](int viewRow, const QString &code) {
        // The source row is taken before the code is attached: a table sorted by codes may move
        // the row as soon as its codes change, and the view row would then name another one.
        const int row = HitGrid->sourceRowOf(viewRow);
        if (attachCode(row, code))
            selectSourceRow(row);
    };
    HitGrid->scrolled = [this] { sizeVisibleRows(); };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    Attachanewcode1 = PopupMenu1->addAction(tr("New code"));
    Attachanewcode1->setObjectName(u"Attachanewcode1"_s);
    RemoveMenu = PopupMenu1->addMenu(tr("Remove..."));
    RemoveMenu->setObjectName(u"Remove1"_s);
    CommentMenu = PopupMenu1->addMenu(tr("Comment"));
    CommentMenu->setObjectName(u"Comment1"_s);
    PopupMenu1->addSeparator();
    Copytoclipboard1 = PopupMenu1->addAction(tr("Copy to clipboard"));
    Copytoclipboard1->setObjectName(u"Copytoclipboard1"_s);
    Copytoclipboard1->setShortcut(QKeySequence::Copy);
    // The shortcut belongs to the grid alone, which is why the action is also added to it. While
    // the search field has the focus, the copy key copies from the field as usual.
    Copytoclipboard1->setShortcutContext(Qt::WidgetShortcut);
    HitGrid->addAction(Copytoclipboard1);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(u"PopupMenu2"_s);

    // Connected after setModel, because setModel gives the view a new selection model and a
    // connection to the earlier one would be lost.
    connect(HitGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { HitGridSelectCell(); });
    connect(HitGrid, &QWidget::customContextMenuRequested, this, &TDragDropDlg::popupGridMenu);
    // A new width of the text column wraps the texts anew, so the heights fitted so far no longer
    // hold. They are fitted again once control is back in the event loop, outside the header's own
    // resizing. A change counts as the user's only when fitColumns is not at work and the mouse is
    // over the header.
    connect(HitGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (!m_fittingColumns && column == TextColumn && HitGrid->horizontalHeader()->underMouse())
            m_columnsSizedByUser = true;
        if (column == TextColumn)
            QTimer::singleShot(0, this, [this] {
                forgetRowSizes();
                sizeVisibleRows();
            });
    });
    // The fitted flags are kept by view row, and a sort puts other rows in those places.
    connect(m_view, &QAbstractItemModel::layoutChanged, this, [this] {
        forgetRowSizes();
        sizeVisibleRows();
    });
    connect(DelBtn, &QToolButton::clicked, this, &TDragDropDlg::DelBtnClick);
    connect(TrackingBtn, &QToolButton::toggled, this, &TDragDropDlg::isTrackingClick);
    connect(FilterBtn, &QToolButton::clicked, this, &TDragDropDlg::FilterBtnClick);
    connect(RemoveCodeBtn, &QToolButton::clicked, this, &TDragDropDlg::RemoveCodeBtnClick);
    connect(CommentBtn, &QToolButton::clicked, this, &TDragDropDlg::CommentBtnClick);
    connect(SaveBtn2, &QToolButton::clicked, this, &TDragDropDlg::SaveBtn2Click);
    connect(PrintBtn2, &QToolButton::clicked, this, &TDragDropDlg::PrintBtn2Click);
    connect(ApplyBtn, &QPushButton::clicked, this, &TDragDropDlg::ApplyBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TDragDropDlg::reject);
    connect(Attachanewcode1, &QAction::triggered, this, &TDragDropDlg::Attachanewcode1Click);
    connect(Copytoclipboard1, &QAction::triggered, this, &TDragDropDlg::Copytoclipboard1Click);
}

// ---- Loading ------------------------------------------------------------------------------------------

void ShowCodingTable(const QList<RetrievalHit> &hits, int textColumn)
{
    // own frees a window made here when the function returns, which is after Execute, since that
    // runs the window modally. A window from DragDropDlg is not owned and stays.
    std::unique_ptr<TDragDropDlg> own;
    TDragDropDlg *table = DragDropDlg;
    if (!table) {
        own = std::make_unique<TDragDropDlg>();
        table = own.get();
    }
    table->Execute(hits, textColumn);
}

int TDragDropDlg::Execute(const QList<RetrievalHit> &hits, int textColumn)
{
    // The load shows its progress over the retrieval window, where Stop can be pressed.
    LoadData(hits, textColumn);
    return exec();
}

void TDragDropDlg::buildColours()
{
    m_colours.clear();
    // A project whose marks are coloured by coder has no code colours: the codes are drawn in black.
    for (const QString &name : CodeColorList.names())
        m_colours.insert(name, ColorFromWin(CodeColorList.colorOf(name)));
}

void TDragDropDlg::LoadData(const QList<RetrievalHit> &hits, int textColumn)
{
    // A load must not start inside a running load or apply: both show progress, so events can
    // arrive while they work, and the rows would be replaced under them.
    if (m_loading || m_working)
        return;
    CodingTableLoadResult result;
    {   // the rows are being replaced: selections and drops wait
        const QScopedValueRollback loading(m_loading, true);
        m_store->deletedRow.reset();
        buildColours();
        fillCodeTree();
        // The filter and the sort go before the rows do. The flags belong to the old source rows
        // and would hide new rows at random, and the new hits are to appear in the order they were
        // found.
        setFilter(std::nullopt);
        HitGrid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        m_view->sort(-1);
        // Emptied and announced before the long load, so the window has no old rows while the
        // progress shows. With no open table the list simply stays empty and no message appears.
        m_rows.clear();
        m_model->reload();
        if (DM && DM->Table1.isOpen()) {
            CodingTableLoadOptions options;
            options.coder = CoderName;
            options.viewOthers = HasRight(RightViewOtherUsersCodings);
            options.textColumn = textColumn;
            options.progress = [this](int done, int total) { return reportWork(tr("Loading the coding table..."), done, total); };
            // A Stop pressed in earlier work would still be set and would end this load at its
            // first report. The sort and the apply reset it for the same reason.
            CancelRequested = false;
            const WaitCursor hourglass;
            const auto restore = qScopeGuard([] {
                ShowProgress(QString(), false, 0);
            });
            // However the load ends, the main window is back at its case and shows it.
            const CaseWalkScope walk;
            TableCodingTableDocuments documents(DM->Table1);
            result = LoadCodingTable(hits, documents, options);
        }
        m_rows = result.rows;
        m_model->reload();
    }
    forgetRowSizes();
    setCaption();
    // Done after the block, when m_loading is off again, because HitGridSelectCell does nothing
    // during a load. Selecting the first row brings it about through the grid's signal; an empty
    // table calls it directly, so the buttons and ticks are reset as well.
    if (!m_rows.isEmpty())
        selectSourceRow(0);
    else
        HitGridSelectCell();
    // The messages come last, over a window that is already filled. A load can give more than one
    // of them, for instance stopped and with hits not found.
    if (result.stopped)
        ShowInfo(tr("The loading was stopped: %1 of %n hits are in the table.", nullptr, int(hits.size())).arg(m_rows.size()));
    if (!result.error.isEmpty())
        ShowInfo(result.error);
    if (result.notFound > 0)
        ShowInfo(tr("%n hits are no longer where the retrieval found them: their rows are shown struck "
                    "through and are never coded.",
                    nullptr, result.notFound));
}

bool TDragDropDlg::prepareSort(int column)
{
    // A long table is read before its first sort by a column: after a moment, that shows its progress with
    // Stop. The sort itself, once the rows are read, takes a fraction of that.
    CancelRequested = false;
    const WaitCursor hourglass;
    QElapsedTimer sorting;
    sorting.start();
    bool shown = false;
    const auto hideProgress = qScopeGuard([&shown] {
        if (shown)
            ShowProgress(QString(), false, 0);
    });
    return m_model->prepareSort(column, [this, &sorting, &shown](qsizetype done, qsizetype total) {
        // Quick sorts finish without any progress box. During this quiet time Stop is not looked
        // at, as there is no box to press it in.
        if (sorting.elapsed() < m_sortQuietMs)
            return true;
        if (!shown)
            m_lastReport.invalidate();   // shown at once, however lately other work was reported
        shown = true;
        return reportWork(tr("Sorting the rows..."), int(done), int(total));
    });
}

void TDragDropDlg::sortStopped()
{
    // The header shows the order the rows still have.
    QHeaderView *header = HitGrid->horizontalHeader();
    // Setting the indicator sends the signal by which the view sorts, so unblocked it would start
    // the sort again that was just stopped.
    const QSignalBlocker quiet(header);
    header->setSortIndicator(m_view->sortColumn(), m_view->sortOrder());
    header->viewport()->update();
}

bool TDragDropDlg::reportWork(const QString &text, int done, int total)
{
    // Work reports far more often than a box can usefully change, so it is updated at most every
    // 200 ms, and in any case at the end. The answer about Stop is given at each call, also when
    // nothing is drawn.
    if (!m_lastReport.isValid() || m_lastReport.elapsed() >= 200 || done >= total) {
        // A total of 0 counts as 0 percent instead of dividing by it. At 1 of 3 the gauge shows 33
        // and the box gets 33.33; at 0 of 50 the gauge shows 0 and the box gets 0.1, the least it
        // is ever given here.
        const double percent = total > 0 ? done * 100.0 / total : 0;
        Gauge1->setValue(int(std::lround(percent)));
        ShowProgress(text, true, std::max(percent, 0.1));
        m_lastReport.start();
    }
    return !CancelRequested;
}

// ---- The codebook tree ----------------------------------------------------------------------------------

void TDragDropDlg::fillCodeTree()
{
    // Building the items changes their text, flags and icons, each of which would report
    // itemChanged. Unblocked, and without the flag codeListItemChanged tests, the filling could be
    // taken for ticks by the user.
    const QSignalBlocker block(CodeList);
    const QScopedValueRollback updating(m_updatingTree, true);
    CodeList->clear();
    m_codebookCodes.clear();
    const MainWindowServices *services = MainServices();
    const CodebookModel *codebook = services ? services->ProjectCodebook() : nullptr;
    if (!codebook)
        return;
    // Keeps the item made for each codebook index, so children find their parent. A parent has to
    // come before its children in the codebook's order; an entry whose parent has no item yet is
    // put at the top level.
    std::vector<QTreeWidgetItem *> items(size_t(codebook->count()), nullptr);
    for (int i = 0; i < codebook->count(); ++i) {
        const CodebookItem &entry = codebook->item(i);
        const int parent = codebook->parent(i);
        QTreeWidgetItem *item = parent >= 0 && items.at(size_t(parent))
                                    ? new QTreeWidgetItem(items.at(size_t(parent)))
                                    : new QTreeWidgetItem(CodeList);
        item->setText(0, entry.text);
        item->setFlags((item->flags() | Qt::ItemIsDragEnabled) & ~Qt::ItemIsUserCheckable);
        item->setIcon(0, style()->standardIcon(entry.isCode() ? QStyle::SP_FileIcon : QStyle::SP_DirIcon));
        if (entry.isCode()) {
            // Only codes get the role, and that is what separates them from categories everywhere
            // in this window. A code standing in two categories gets two items, and its name is in
            // m_codebookCodes twice.
            item->setData(0, CodeRole, entry.text);
            item->setForeground(0, ColorFromWin(entry.colour));
            m_codebookCodes.append(entry.text);
        }
        items[size_t(i)] = item;
    }
    CodeList->expandAll();
    applyCheckBoxView();
}

void TDragDropDlg::applyCheckBoxView()
{
    // HitGridSelectCell sets boxes, flags and fonts from the current row, so a change of the view
    // needs nothing else. Called from within a load it returns at once, and the load does the same
    // work at its end.
    HitGridSelectCell();
}

void TDragDropDlg::ViewCheckBoxClick()
{
    applyCheckBoxView();
}

void TDragDropDlg::SearchCodeChange()
{
    const QString wanted = Trim(SearchCode->text()).toUpper();
    QPalette palette = SearchCode->palette();
    palette.setColor(QPalette::Text, Qt::black);
    if (!wanted.isEmpty()) {
        QTreeWidgetItem *found = nullptr;
        // Finds the first item from the top whose text begins with what was typed, without regard
        // to case, categories included: "an" finds "Anger" but not "Change". Without a match the
        // text turns red and the current item stays; an empty field is black again and selects
        // nothing.
        for (QTreeWidgetItemIterator it(CodeList); *it && !found; ++it) {
            if ((*it)->text(0).toUpper().startsWith(wanted))
                found = *it;
        }
        if (found) {
            CodeList->setCurrentItem(found);
            CodeList->scrollToItem(found);
        } else {
            palette.setColor(QPalette::Text, Qt::red);
        }
    }
    SearchCode->setPalette(palette);
}

QString TDragDropDlg::CreateNewCode()
{
    SearchCode->clear();
    MainWindowServices *services = MainServices();
    const QString code = services ? services->DefineNewCode() : QString();
    // The codebook has changed, so the tree is built anew and every earlier item pointer is void;
    // the new code is therefore looked up by name. An empty name means that no code was defined,
    // and the tree is left as it is.
    if (!code.isEmpty()) {
        fillCodeTree();
        for (QTreeWidgetItemIterator it(CodeList); *it; ++it) {
            if (CodeOf(*it) == code) {
                CodeList->setCurrentItem(*it);
                break;
            }
        }
    }
    HitGridSelectCell();
    return code;
}

void TDragDropDlg::Attachanewcode1Click()
{
    // Taken before the code is defined, so the code goes to the row that was current when the
    // command was chosen. Without a row the code is still created, only not attached.
    const int row = currentRow();
    const QString code = CreateNewCode();
    if (!code.isEmpty() && row >= 0)
        (void)attachCode(row, code);   // a code new to the codebook is on no row yet
}

void TDragDropDlg::codeListItemChanged(QTreeWidgetItem *item)
{
    const int row = currentRow();
    // Leaves out changes made by the window itself, categories, and items whose tick is not the
    // user's to change. The last test also covers the tree without check boxes, where no item has
    // the flag.
    if (m_updatingTree || row < 0 || !IsCodeItem(item) || !(item->flags() & Qt::ItemIsUserCheckable))
        return;
    // A code standing in two categories is one code: its items follow each other.
    const QString code = CodeOf(item);
    const Qt::CheckState state = item->checkState(0);
    QStringList checked;
    {
        const QSignalBlocker block(CodeList);
        for (QTreeWidgetItemIterator it(CodeList); *it; ++it) {
            if (!IsCodeItem(*it) || !((*it)->flags() & Qt::ItemIsUserCheckable))
                continue;
            // Set before the item's own state is read, so one pass is enough. With "Trust" in two
            // categories and one of its items unticked, the other is unticked here too; otherwise
            // it would put "Trust" back into the list below.
            if (CodeOf(*it) == code)
                (*it)->setCheckState(0, state);
            if ((*it)->checkState(0) == Qt::Checked && !checked.contains(CodeOf(*it)))
                checked.append(CodeOf(*it));
        }
    }
    // The row is rebuilt from the whole list of ticks, not from the one change. Codes whose items
    // cannot be changed are not in the list.
    RebuildRowFromTree(m_rows[row], checked, m_codebookCodes);
    SearchCode->clear();
    rowChanged(row);
}

void TDragDropDlg::codeListDoubleClicked(QTreeWidgetItem *item)
{
    const int row = currentRow();
    if (row < 0 || !IsCodeItem(item))
        return;
    if (attachCode(row, CodeOf(item)))
        selectSourceRow(row);
}

// ---- Rows ----------------------------------------------------------------------------------------------

int TDragDropDlg::currentRow() const
{
    const QModelIndex current = HitGrid->currentIndex();
    if (!current.isValid())
        return -1;
    // Gives the source row, ready for use on m_rows, or -1 when nothing is current. The range test
    // catches a current index that outlived its row.
    const int row = m_view->mapToSource(current).row();
    return row >= 0 && row < m_rows.size() ? row : -1;
}

void TDragDropDlg::selectSourceRow(int row)
{
    // A row hidden by the filter has no index in the view, and then the selection is left alone.
    // Otherwise the change of the current row also runs HitGridSelectCell through the grid's
    // signal.
    const QModelIndex index = m_view->mapFromSource(m_model->index(row, TextColumn));
    if (!index.isValid())
        return;
    HitGrid->setCurrentIndex(index);
    HitGrid->selectRow(index.row());
    HitGrid->scrollTo(index);
}

void TDragDropDlg::HitGridSelectCell()
{
    if (m_loading)
        return;
    const int row = currentRow();
    // Codes of a hit that was not found can be neither removed nor commented on. Deleting is
    // allowed for any row, since it only takes the row out of the list.
    const bool hasCodes = row >= 0 && !m_rows.at(row).notFound() && !RowCodes(m_rows.at(row)).isEmpty();
    RemoveCodeBtn->setEnabled(hasCodes);
    CommentBtn->setEnabled(hasCodes);
    DelBtn->setEnabled(row >= 0);
    Attachanewcode1->setEnabled(row >= 0 && !m_rows.at(row).notFound());
    // With tracking on, each change of the current row moves the main window along, and so does
    // any other refresh that comes through here.
    if (TrackingBtn->isChecked() && row >= 0)
        showRowInMainWindow(row);

    // The tree tells the current row's codes: a code on the row is ticked, a code whose coding only touches
    // the row is ticked, greyed and cannot be changed.
    const QSignalBlocker block(CodeList);
    const QScopedValueRollback updating(m_updatingTree, true);
    const bool boxes = ViewCheckBox->isChecked();
    QFont bold = CodeList->font();
    bold.setBold(true);
    QFont plain = bold;
    plain.setBold(false);
    for (QTreeWidgetItemIterator it(CodeList); *it; ++it) {
        QTreeWidgetItem *item = *it;
        if (!IsCodeItem(item))
            continue;
        CodeCheckState state;
        // Without a current row the state keeps its defaults, and changeable is false for all the
        // codes.
        if (row >= 0)
            state = CodeCheckStateFor(m_rows.at(row), CodeOf(item));
        const bool found = row < 0 || !m_rows.at(row).notFound();
        item->setFont(0, state.enabled ? bold : plain);
        if (boxes) {
            // Three things must hold for a tick to be the user's to change: the code allows it,
            // the hit was found, and there is a row at all.
            const bool changeable = state.enabled && found && row >= 0;
            item->setFlags(changeable ? item->flags() | Qt::ItemIsUserCheckable : item->flags() & ~Qt::ItemIsUserCheckable);
            item->setCheckState(0, state.checked ? Qt::Checked : Qt::Unchecked);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            // An empty value for the role takes the box away; an unchecked state would still draw
            // one.
            item->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}

void TDragDropDlg::rowChanged(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // The model is told first, which may move the row in a sorted view. Its place in the view is
    // looked up only after that, and a row hidden by the filter has none and is not resized.
    m_model->rowChanged(row);
    const QModelIndex index = m_view->mapFromSource(m_model->index(row, 0));
    if (index.isValid())
        HitGrid->resizeRowToContents(index.row());
    if (row == currentRow())
        HitGridSelectCell();
}

bool TDragDropDlg::attachCode(int row, const QString &code)
{
    // The common way in for drops, double clicks and newly defined codes. False means that the row
    // is unchanged, either because work is running or because AddCode refused, and callers then
    // leave their selection alone.
    if (m_loading || m_working || row < 0 || row >= m_rows.size() || !AddCode(m_rows[row], code))
        return false;
    SearchCode->clear();
    rowChanged(row);
    return true;
}

void TDragDropDlg::removeCode(int row, const QString &code)
{
    if (row < 0 || row >= m_rows.size() || !RemoveCode(m_rows[row], code))
        return;
    rowChanged(row);
}

void TDragDropDlg::commentCode(int row, const QString &code)
{
    if (row < 0 || row >= m_rows.size())
        return;
    CodingTableCommentDialog dialog(code, CodeComment(m_rows.at(row), code), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only a comment that really changed refreshes the row. The dialog is modal, so the row number
    // taken before it still names the same row.
    if (SetCodeComment(m_rows[row], code, dialog.Memo1->toPlainText()))
        rowChanged(row);
}

void TDragDropDlg::fillCodeMenu(QMenu *menu, bool remove, bool withPrefix)
{
    menu->clear();
    // The row is fixed when the menu is filled, and its actions use that number later. For this
    // reason the menus are filled anew at each opening. With no row, or one whose hit was not
    // found, the menu stays empty, which the callers test.
    const int row = currentRow();
    if (row < 0 || m_rows.at(row).notFound())
        return;
    // Every code of the row, also one whose name holds "(": the code is carried by the item, never
    // read back from its caption.
    for (const QString &code : RowCodes(m_rows.at(row))) {
        QString caption = code;
        if (withPrefix)
            caption = (remove ? tr("Remove %1") : tr("Comment for %1")).arg(code);
        // A single "&" in a menu marks the next letter as its key and is not shown. The code "R&D"
        // becomes "R&&D" in the caption and appears as "R&D", while the action's data keeps the
        // real name.
        caption.replace(u'&', u"&&"_s);
        QAction *action = menu->addAction(caption);
        action->setData(code);
        if (remove)
            connect(action, &QAction::triggered, this, [this, row, code] { removeCode(row, code); });
        else
            connect(action, &QAction::triggered, this, [this, row, code] { commentCode(row, code); });
    }
}

void TDragDropDlg::RemoveCodeBtnClick()
{
    fillCodeMenu(PopupMenu2, true, true);
    if (!PopupMenu2->isEmpty())
        PopupMenu2->popup(RemoveCodeBtn->mapToGlobal(QPoint(0, RemoveCodeBtn->height())));
}

void TDragDropDlg::CommentBtnClick()
{
    fillCodeMenu(PopupMenu2, false, true);
    if (!PopupMenu2->isEmpty())
        PopupMenu2->popup(CommentBtn->mapToGlobal(QPoint(0, CommentBtn->height())));
}

void TDragDropDlg::popupGridMenu(const QPoint &at)
{
    const QModelIndex index = HitGrid->indexAt(at);
    // The clicked row becomes current before the menus are filled, because fillCodeMenu works on
    // the current row. A click below the rows keeps the row that was current.
    if (index.isValid())
        HitGrid->setCurrentIndex(index);
    fillCodeMenu(RemoveMenu, true, false);
    fillCodeMenu(CommentMenu, false, false);
    RemoveMenu->setEnabled(!RemoveMenu->isEmpty());
    CommentMenu->setEnabled(!CommentMenu->isEmpty());
    PopupMenu1->popup(HitGrid->viewport()->mapToGlobal(at));
}

void TDragDropDlg::DelBtnClick()
{
    const QModelIndex current = HitGrid->currentIndex();
    const int row = currentRow();
    if (row < 0 || m_working)
        return;
    // The view row is kept from before the removal, to choose the row that is selected afterwards.
    const int viewRow = current.row();
    auto *proxy = static_cast<CodingTableProxy *>(m_view);
    // The order matters: the removal is announced, the row taken out, its filter flag dropped, and
    // only then the end signalled. The row leaves m_rows with its unsaved changes, so they are
    // neither counted nor applied unless the deletion is undone. The coding in the project is not
    // touched.
    m_model->beginRemove(row);
    m_store->deletedRow = std::pair{row, m_rows.takeAt(row)};
    proxy->sourceRowRemoved(row);
    m_model->endRemove();
    forgetRowSizes();
    setCaption();
    if (m_view->rowCount() > 0) {
        // The row that moved up into the gap is selected, or the last one if the end was deleted.
        // Of five rows, deleting view row 2 selects the new 2, and deleting view row 4 selects 3.
        const int next = std::min(viewRow, m_view->rowCount() - 1);
        HitGrid->setCurrentIndex(m_view->index(next, 0));
        HitGrid->selectRow(next);
    }
    HitGridSelectCell();
    sizeVisibleRows();
}

void TDragDropDlg::UndoDeleteRow()
{
    if (!m_store->deletedRow || m_working)
        return;
    // The exchange empties the store at once, so a second undo finds nothing.
    auto [row, kept] = *std::exchange(m_store->deletedRow, std::nullopt);
    // The list's size is allowed, as it means appending: the last of ten rows, number 9, goes back
    // into a list of nine at 9.
    row = std::clamp(row, 0, int(m_rows.size()));
    auto *proxy = static_cast<CodingTableProxy *>(m_view);
    m_model->beginInsert(row);
    m_rows.insert(row, std::move(kept));
    // The row is shown even under a filter that had it hidden or would not let it pass, so the
    // user sees what came back.
    proxy->sourceRowInserted(row, true);
    m_model->endInsert();
    forgetRowSizes();
    setCaption();
    selectSourceRow(row);
    sizeVisibleRows();
}

void TDragDropDlg::keyPressEvent(QKeyEvent *event)
{
    // Reached when the focused control has not used the key itself; the search field, for one,
    // undoes its own typing first.
    if (event->matches(QKeySequence::Undo)) {
        UndoDeleteRow();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- Following the rows in the main window --------------------------------------------------------------

void TDragDropDlg::isTrackingClick()
{
    const int row = currentRow();
    if (TrackingBtn->isChecked() && row >= 0)
        showRowInMainWindow(row);
}

void TDragDropDlg::showRowInMainWindow(int row)
{
    MainWindowServices *services = MainServices();
    if (!services || row < 0 || row >= m_rows.size())
        return;
    const CodingTableRow &shown = m_rows.at(row);
    QString ignored;   // a hit that cannot be shown is only not followed
    // Brings up the hit's case and document first, so a row without a span still shows its
    // document, only with nothing selected.
    if (!services->ShowCaseDocument(shown.hit.locator.recordNumber, shown.hit.locator.variable, &ignored))
        return;
    const QTextDocument *document = services->ShownDocument();
    if (!document || !shown.span)
        return;
    // Qt counts the closing paragraph mark as a character: a document holding "abc" has 4, and the
    // highest position is 3. A span that ends beyond it belongs to a text that has since become
    // shorter, and is not selected.
    const int last = document->characterCount() - 1;
    if (shown.span->to > last)
        return;
    services->SelectDocumentSpan(shown.span->from, shown.span->to);
}

// ---- Filtering -----------------------------------------------------------------------------------------

void TDragDropDlg::FilterBtnClick()
{
    TDragFilterDlg *dialog = DragFilterDlg;
    // The shared dialog is used when there is one. Otherwise the window makes its own at the first
    // use and keeps it for the next ones.
    if (!dialog) {
        if (!m_ownFilterDialog)
            m_ownFilterDialog = std::make_unique<TDragFilterDlg>(this);
        dialog = m_ownFilterDialog.get();
    }
    const int result = dialog->exec();
    if (result == QDialog::Accepted) {
        RowFilter filter;
        if (!filter.Prepare(dialog->Settings(), LanguageId)) {
            ShowInfo(filter.ErrorMessage());
        } else {
            // All rows are tested before the view is changed, in source order as the proxy
            // expects. If none passes, the table is not left empty: the filter is taken off and a
            // message tells why.
            std::vector<bool> passes(size_t(m_rows.size()), false);
            bool any = false;
            for (int row = 0; row < m_rows.size(); ++row) {
                passes[size_t(row)] = filter.Passes(m_rows.at(row));
                any = any || passes[size_t(row)];
            }
            if (any) {
                setFilter(std::move(passes));
            } else {
                setFilter(std::nullopt);
                ShowInfo(tr("No hit!"));
            }
        }
    } else if (result == TDragFilterDlg::IgnoreResult) {
        setFilter(std::nullopt);
    }
    forgetRowSizes();
    sizeVisibleRows();
    setCaption();
    // The filter may have hidden the current row. The first one shown is then selected, so the
    // buttons have a row to work on.
    if (currentRow() < 0 && m_view->rowCount() > 0)
        HitGrid->selectRow(0);
    HitGridSelectCell();
}

void TDragDropDlg::setFilter(const std::optional<std::vector<bool>> &passes)
{
    auto *proxy = static_cast<CodingTableProxy *>(m_view);
    // m_filtered repeats the proxy's state for the caption. Both are set here, and the flags
    // should go no other way, or the title would tell the wrong thing.
    proxy->setPasses(passes);
    m_filtered = passes.has_value();
}

void TDragDropDlg::setCaption()
{
    // With 40 rows of which 12 pass, the title ends in "12 out of 40 rows (Filtered)". The first
    // number is read from the view, so this has to be called after the filter or the rows have
    // changed.
    if (m_filtered)
        setWindowTitle(tr("Coding Table - %1 out of %n rows (Filtered)", nullptr, int(m_rows.size())).arg(m_view->rowCount()));
    else
        setWindowTitle(tr("Coding Table - %n rows", nullptr, int(m_rows.size())));
}

// ---- Row heights ---------------------------------------------------------------------------------------

void TDragDropDlg::forgetRowSizes()
{
    // One flag for each view row, telling whether its height was fitted. This changes no height;
    // it only lets sizeVisibleRows fit the rows again when they are in view.
    m_sized.assign(size_t(m_view->rowCount()), false);
}

void TDragDropDlg::sizeVisibleRows()
{
    // Rows are fitted to their text when they come into view: a long table costs what is shown.
    const int count = m_view->rowCount();
    if (count == 0)
        return;
    // A different count means that rows came or went without the flags being reset, and the flags
    // would be read out of range.
    if (m_sized.size() != size_t(count))
        forgetRowSizes();
    int first = HitGrid->rowAt(0);
    if (first < 0)
        first = 0;
    // rowAt gives -1 when the rows end above the bottom edge; up to 50 rows after the first are
    // then taken. One row more than is visible is fitted. With 1000 rows and 100 to 120 in view,
    // 100 to 121 are done; with 10 short rows, 0 to 9.
    int last = HitGrid->rowAt(HitGrid->viewport()->height());
    if (last < 0)
        last = std::min(count - 1, first + 50);
    last = std::min(count - 1, last + 1);
    for (int row = first; row <= last; ++row) {
        if (m_sized.at(size_t(row)))
            continue;
        // Marked before the fitting: should the new height scroll the grid, this method runs again
        // from within, and it then skips the row.
        m_sized[size_t(row)] = true;
        HitGrid->resizeRowToContents(row);
    }
}

void TDragDropDlg::fitColumns()
{
    // The text takes what the codes leave, until the user sizes the columns.
    if (m_columnsSizedByUser)
        return;
    // Tells the header's handler that this change of width is not the user's, which would end the
    // automatic fitting for good.
    const QScopedValueRollback fitting(m_fittingColumns, true);
    const int width = HitGrid->viewport()->width();
    // The codes get 35 percent but at least 169, the text the rest but at least 200. A width of
    // 600 gives 210 and 390, a width of 400 gives 169 and 231. Only the text column is set, since
    // the last column stretches over what remains.
    const int codes = std::max(169, width * 35 / 100);
    const int text = std::max(200, width - codes);
    if (HitGrid->columnWidth(TextColumn) != text) {
        HitGrid->setColumnWidth(TextColumn, text);
        forgetRowSizes();
    }
}

void TDragDropDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitColumns();
    sizeVisibleRows();
}

void TDragDropDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ApplyPageColor(this);
    // Put off to the event loop, when the layout has given the grid its real width; measured
    // earlier, the columns would be fitted to a size the grid does not keep.
    QTimer::singleShot(0, this, [this] {
        fitColumns();
        sizeVisibleRows();
    });
}

// ---- Applying and closing -----------------------------------------------------------------------------

void TDragDropDlg::ApplyBtnClick()
{
    if (m_working || m_loading)
        return;
    const PendingChanges changes = CountPendingChanges(m_rows);
    // Changes on rows whose hit was not found are counted apart, as refused. If there are no
    // others, nothing is asked or written, but the user is told that those changes remain.
    if (changes.total() == 0) {
        ShowInfo(changes.refused > 0 ? tr("No changes!") + u"\r\n"_s
                                           + tr("%n rows whose hit was not found keep their changes: they are "
                                                "never coded.",
                                                nullptr, changes.refused)
                                     : tr("No changes!"));
        return;
    }
    QString question = ApplyQuestion(changes);
    if (changes.refused > 0)
        question += u"\r\n"_s + tr("%n rows whose hit was not found are left as they are.", nullptr, changes.refused);
    if (!AskYesNo(question))
        return;
    if (!DM || !DM->Table1.isOpen())
        return;

    // The source row, because the reload below resets the model and the grid forgets its current
    // row.
    const int current = currentRow();
    CodingTableApplyResult result;
    {
        const QScopedValueRollback working(m_working, true);
        // The panes wait; the progress box over the window keeps its Stop.
        m_panes->setEnabled(false);
        Gauge1->setValue(0);
        Gauge1->show();
        CancelRequested = false;
        const WaitCursor hourglass;
        // Runs however the block is left, so the panes cannot stay disabled nor the progress stay
        // on the screen.
        const auto restore = qScopeGuard([this] {
            ShowProgress(QString(), false, 0);
            Gauge1->setValue(0);
            Gauge1->hide();
            m_panes->setEnabled(true);
        });
        CodingTableApplyOptions options;
        options.coder = CoderName;
        options.progress = [this](int done, int total) { return reportWork(tr("Applying the changes..."), done, total); };
        // The main window's editor writes its changes into the case first, and shows the case again
        // afterwards with the new codings.
        const CaseWalkScope walk;
        TableCodingTableDocuments documents(DM->Table1);
        result = ApplyCodingTable(m_rows, documents, options);
    }
    // The main window is asked to show its document again only when something was written, even if
    // the run was then stopped or met an error.
    if (result.documentsWritten > 0) {
        if (MainWindowServices *services = MainServices())
            services->ShowCurrentDocument();
    }
    // The whole table is read anew, since applying works on the rows themselves and may have
    // changed any of them. The selection is restored after that, and the buttons and ticks are
    // brought up to date even when there was no current row.
    m_model->reload();
    forgetRowSizes();
    sizeVisibleRows();
    if (current >= 0)
        selectSourceRow(current);
    HitGridSelectCell();
    // One message at most: an error goes before a stop, and a stop before the short note of
    // success, which stays for half a second.
    if (!result.error.isEmpty())
        ShowInfo(result.error);
    else if (result.stopped)
        ShowInfo(tr("Applying was stopped: the changes of %n documents are written, the others are still pending.", nullptr,
                    result.documentsWritten));
    else
        StatusBar->showMessage(tr("Saved!"), 500);
}

void TDragDropDlg::done(int result)
{
    // Closing while work runs stops it first.
    if (m_working || m_loading) {
        CancelRequested = true;
        return;
    }
    const PendingChanges changes = CountPendingChanges(m_rows);
    // Refusing leaves the window open with its changes. The question comes before anything is
    // cleared.
    if (changes.total() > 0 && !AskYesNo(LoseChangesQuestion(changes)))
        return;
    // Tracking goes off first, so that emptying the table does not move the main window. The rest
    // leaves the window empty and without a filter or an undo, as the same window may be filled
    // again.
    TrackingBtn->setChecked(false);
    setFilter(std::nullopt);
    m_rows.clear();
    m_store->deletedRow.reset();
    m_model->reload();
    setCaption();
    QDialog::done(result);
}

// ---- Output ---------------------------------------------------------------------------------------------

GridTable TDragDropDlg::gridTable() const
{
    GridTable table;
    table.cells.append({tr("Text"), tr("Codes")});
    // Goes by view rows, so the output has the order and the filter the user sees; hidden rows are
    // left out. The text cell keeps its bold markup, which the copying below has to deal with
    // itself.
    for (int viewRow = 0; viewRow < m_view->rowCount(); ++viewRow) {
        const int row = m_view->mapToSource(m_view->index(viewRow, 0)).row();
        const CodingTableRow &shown = m_rows.at(row);
        table.cells.append({shown.text, RowCodesText(shown)});
    }
    table.widths = {HitGrid->columnWidth(TextColumn), HitGrid->columnWidth(CodesColumn)};
    table.multiLine = true;
    return table;
}

void TDragDropDlg::SaveBtn2Click()
{
    if (m_rows.isEmpty())
        return;
    QString fileName;
    (void)SaveTableToDisk(tr("Drag and drop list"), gridTable(), true, fileName);   // it tells of a failure itself
}

void TDragDropDlg::PrintBtn2Click()
{
    if (!m_rows.isEmpty())
        PrintTheGrid(tr("Drag and drop list"), gridTable());
}

void TDragDropDlg::Copytoclipboard1Click()
{
    // Copies the whole table as shown, with its heading row, not just the selected row.
    const GridTable table = gridTable();
    QString plain;
    QString html = u"<table border=\"1\">"_s;
    for (const QStringList &cells : table.cells) {
        QStringList plainCells;
        html += u"<tr>"_s;
        for (const QString &cell : cells) {
            QString text = cell;
            // The plain form has a tab between cells and one line for each row, so the bold tags
            // are taken out and a line break inside a cell becomes a space; otherwise one row
            // would paste as several. The HTML form keeps such breaks.
            text.remove(u"<B>"_s).remove(u"</B>"_s);
            plainCells.append(QString(text).replace(u"\r\n"_s, u" "_s));
            html += u"<td>"_s + HitTextDelegate::MarkupHtml(cell).replace(u"\r\n"_s, u"<br>"_s) + u"</td>"_s;
        }
        html += u"</tr>"_s;
        plain += plainCells.join(u'\t') + u"\r\n"_s;
    }
    html += u"</table>"_s;
    // Both forms go to the clipboard together, and the program pasted into takes the one it can
    // use. The clipboard owns the object from setMimeData on.
    auto *mime = new QMimeData;
    mime->setHtml(html);
    mime->setText(plain);
    QGuiApplication::clipboard()->setMimeData(mime);
}
