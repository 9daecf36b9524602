#include "analysis/forms/hit_grid.h"

#include "analysis/grouped_hit_model.h"
#include "analysis/retrieval_hit_model.h"
#include "store/text/text_routines.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Space between a cell's edge and its text.
constexpr int CellMargin = 3;

} // namespace

QString HitTextDelegate::MarkupHtml(const QString &text)
{
    QString html = text.toHtmlEscaped();
    html.replace(u"&lt;B&gt;"_s, u"<b>"_s);
    html.replace(u"&lt;/B&gt;"_s, u"</b>"_s);
    html.replace(u"\r\n"_s, u"<br>"_s);
    return html;
}

void HitTextDelegate::layOut(QTextDocument &document, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *view = qobject_cast<const HitGridView *>(option.widget);
    const bool wrap = view && view->isMultiLine();
    document.setDocumentMargin(CellMargin);
    const QVariant font = index.data(Qt::FontRole);
    document.setDefaultFont(font.isValid() ? font.value<QFont>().resolve(option.font) : option.font);
    QTextOption textOption(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask);
    textOption.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    document.setDefaultTextOption(textOption);
    document.setHtml(MarkupHtml(index.data(Qt::DisplayRole).toString()));
    if (index.data(RetrievalHitModel::NotFoundRole).toBool()) {
        QTextCursor cursor(&document);
        cursor.select(QTextCursor::Document);
        QTextCharFormat struck;
        struck.setFontStrikeOut(true);
        cursor.mergeCharFormat(struck);
    }
    document.setTextWidth(wrap || !(textOption.alignment() & Qt::AlignLeft) ? option.rect.width() : -1);
}

void HitTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear();
    // A picture is drawn centred in its cell, not as an icon at the side.
    cell.features &= ~QStyleOptionViewItem::HasDecoration;
    cell.icon = QIcon();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    const QImage picture = cellPicture(index);
    if (!picture.isNull()) {
        const QRect room = option.rect.adjusted(CellMargin, CellMargin, -CellMargin, -CellMargin);
        QSize size = picture.size();
        if (size.width() > room.width() || size.height() > room.height())
            size.scale(room.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), size);
        target.moveCenter(option.rect.center());
        painter->save();
        painter->setClipRect(option.rect);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, picture);
        painter->restore();
        return;
    }

    QTextDocument document;
    layOut(document, option, index);
    QAbstractTextDocumentLayout::PaintContext context;
    const bool selected = option.state & QStyle::State_Selected;
    QColor colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    if (index.data(RetrievalHitModel::NotFoundRole).toBool() && !selected)
        colour = option.palette.color(QPalette::Disabled, QPalette::Text);
    else if (const QVariant foreground = index.data(Qt::ForegroundRole); foreground.isValid() && !selected)
        colour = foreground.value<QColor>();
    context.palette.setColor(QPalette::Text, colour);
    const QRect rect = option.rect;
    const int top = rect.top() + std::max(0, (rect.height() - int(document.size().height())) / 2);
    painter->save();
    painter->setClipRect(rect);
    painter->translate(rect.left(), top);
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QImage HitTextDelegate::cellPicture(const QModelIndex &index)
{
    const QVariant decoration = index.data(Qt::DecorationRole);
    return decoration.typeId() == QMetaType::QImage ? decoration.value<QImage>() : QImage();
}

QSize HitTextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (const QImage picture = cellPicture(index); !picture.isNull())
        return picture.size() + QSize(2 * CellMargin, 2 * CellMargin);
    QTextDocument document;
    layOut(document, option, index);
    const auto *view = qobject_cast<const HitGridView *>(option.widget);
    if (view && view->isMultiLine())
        document.setTextWidth(view->columnWidth(index.column()));
    else
        document.setTextWidth(-1);
    return QSize(int(document.idealWidth()) + 2, int(document.size().height()));
}

HitGridView::HitGridView(QWidget *parent)
    : QTableView(parent)
{
    setItemDelegate(new HitTextDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setAlternatingRowColors(true);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2 * CellMargin + 2);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_rowFit = new QTimer(this);
    m_rowFit->setSingleShot(true);
    m_rowFit->setInterval(150);
    connect(m_rowFit, &QTimer::timeout, this, &HitGridView::fitRowHeights);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (m_multiLine)
            m_rowFit->start();
    });
    // Rows are fitted as they come into view.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &HitGridView::fitRowsInView);
}

void HitGridView::setMultiLine(bool multiLine)
{
    m_multiLine = multiLine;
    setWordWrap(multiLine);
    fitRowHeights();
    viewport()->update();
}

void HitGridView::fitRowHeights()
{
    m_fittedRows.clear();
    if (!m_multiLine || !model()) {
        resetGrownRows();
        return;
    }
    fitRowsInView();
}

void HitGridView::fitRow(int row)
{
    QHeaderView *rows = verticalHeader();
    if (m_fittedRows.contains(row) || rows->isSectionHidden(row))
        return;
    m_fittedRows.insert(row);
    const int height = std::clamp(sizeHintForRow(row), rows->defaultSectionSize(), maxRowHeight);
    if (height != rows->sectionSize(row))
        rows->resizeSection(row, height);
    if (height != rows->defaultSectionSize())
        m_grownRows.insert(row);
    else
        m_grownRows.remove(row);
}

void HitGridView::fitRowsAround(int visual, bool up, bool down)
{
    // Each way until the rows fitted fill the view, with the heights the rows take once fitted.
    QHeaderView *rows = verticalHeader();
    const int count = model()->rowCount();
    const int height = viewport()->height();
    fitRow(rows->logicalIndex(visual));
    const int own = rows->sectionSize(rows->logicalIndex(visual));
    int y = own;
    for (int above = visual - 1; up && above >= 0 && y < height; --above) {
        fitRow(rows->logicalIndex(above));
        y += rows->sectionSize(rows->logicalIndex(above));
    }
    y = own;
    for (int below = visual + 1; down && below < count && y < height; ++below) {
        fitRow(rows->logicalIndex(below));
        y += rows->sectionSize(rows->logicalIndex(below));
    }
}

void HitGridView::fitRowsInView()
{
    // A row made taller may move the scroll bar, which asks again.
    if (!m_multiLine || !model() || m_fitting)
        return;
    const QScopedValueRollback fitting(m_fitting, true);
    QHeaderView *rows = verticalHeader();
    const int count = model()->rowCount();
    const int first = rows->logicalIndexAt(0);
    if (first < 0 || count == 0)
        return;
    // Down from the first row in view until the view is full, with the heights the rows take now.
    int y = rows->sectionViewportPosition(first);
    for (int visual = rows->visualIndex(first); visual < count && y < viewport()->height(); ++visual) {
        const int row = rows->logicalIndex(visual);
        fitRow(row);
        y += rows->isSectionHidden(row) ? 0 : rows->sectionSize(row);
    }
    // The last rows too: the scroll bar's end is where their heights let the last one show.
    fitRowsAround(count - 1, true, false);
}

void HitGridView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // The rows the view will show around the row are fitted first, so that it lands where it is shown whole.
    if (m_multiLine && index.isValid() && !m_fitting && model() && index.row() < model()->rowCount()) {
        const QScopedValueRollback fitting(m_fitting, true);
        fitRowsAround(verticalHeader()->visualIndex(index.row()), true, true);
        // The scroll bar's range now, not at the next turn of the event loop: the last rows may have grown.
        updateGeometries();
    }
    QTableView::scrollTo(index, hint);
}

void HitGridView::resetGrownRows()
{
    QHeaderView *rows = verticalHeader();
    const QSet<int> grown = std::exchange(m_grownRows, {});
    for (const int row : grown) {
        if (row < rows->count())
            rows->resizeSection(row, rows->defaultSectionSize());
    }
}

void HitGridView::watchModel()
{
    for (QMetaObject::Connection &connection : m_modelWatch)
        disconnect(connection);
    QAbstractItemModel *rows = model();
    if (!rows)
        return;
    // The rows are counted by their place: before the places change, the grown rows go back to one line
    // (the header would otherwise keep their heights at places now of other rows); after, the rows in view
    // are fitted again.
    const auto before = [this] {
        resetGrownRows();
        m_fittedRows.clear();
    };
    const auto after = [this] {
        QMetaObject::invokeMethod(this, &HitGridView::fitRowsInView, Qt::QueuedConnection);
    };
    m_modelWatch[0] = connect(rows, &QAbstractItemModel::modelAboutToBeReset, this, before);
    m_modelWatch[1] = connect(rows, &QAbstractItemModel::layoutAboutToBeChanged, this, before);
    m_modelWatch[2] = connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, this, before);
    m_modelWatch[3] = connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this, before);
    m_modelWatch[4] = connect(rows, &QAbstractItemModel::modelReset, this, after);
    m_modelWatch[5] = connect(rows, &QAbstractItemModel::layoutChanged, this, after);
    m_modelWatch[6] = connect(rows, &QAbstractItemModel::rowsInserted, this, after);
    m_modelWatch[7] = connect(rows, &QAbstractItemModel::rowsRemoved, this, after);
}

void HitGridView::setModel(QAbstractItemModel *model)
{
    m_fittedRows.clear();
    m_grownRows.clear();
    QTableView::setModel(model);
    watchModel();
}

void HitGridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitRowsInView();
}

void HitGridView::fitColumns(int textColumn, int maxWidth)
{
    if (!model())
        return;
    const int columns = model()->columnCount();
    for (int column = 0; column < columns; ++column) {
        const int header = horizontalHeader()->sectionSizeHint(column);
        // The text column is measured on the rows in sight (it is cut to maxWidth anyway); every other
        // column on all its rows, so that a long cell further down is not cut.
        const int cells = column == textColumn ? widestCellInSight(column) : widestCell(column);
        setColumnWidth(column, std::max(header, cells) + 2);
    }
    int used = 0;
    for (int column = 0; column < columns; ++column)
        used += columnWidth(column) + 1;
    for (int column = 0; column < columns; ++column) {
        if (columnWidth(column) <= maxWidth)
            continue;
        const int others = used - columnWidth(column) - 1;
        setColumnWidth(column, std::max(maxWidth, viewport()->width() - 17 - others));
    }
    if (!m_multiLine && textColumn >= 0 && textColumn < columns)
        setColumnWidth(textColumn, maxWidth);
}

int HitGridView::widestCellInSight(int column) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QHeaderView *rows = verticalHeader();
    const int count = model()->rowCount();
    const int first = std::max(0, rows->visualIndexAt(0));
    // A view not laid out yet measures the rows a window's height would show.
    const int height = std::max(viewport()->height(), 600);
    int widest = 0;
    int y = 0;
    for (int visual = first; visual < count && y < height; ++visual) {
        const int row = rows->logicalIndex(visual);
        if (rows->isSectionHidden(row))
            continue;
        const QModelIndex index = model()->index(row, column);
        widest = std::max(widest, itemDelegateForIndex(index)->sizeHint(option, index).width());
        y += rows->sectionSize(row);
    }
    return widest;
}

namespace {

// The width of a line of text in a font, estimated as the sum of its characters' advances (each character
// measured once): what the font's shaping and kerning change is a few pixels, so that the few lines
// estimated widest hold the widest line, which is then measured as it is drawn.
class AdvanceEstimate
{
public:
    explicit AdvanceEstimate(const QFont &font)
        : m_metrics(font)
    {
        m_common.fill(-1);
    }

    qreal width(QStringView line)
    {
        qreal total = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char16_t c = line[i].unicode();
            if (c < m_common.size()) {
                qreal &advance = m_common[c];
                if (advance < 0)
                    advance = m_metrics.horizontalAdvance(QChar(c));
                total += advance;
            } else if (QChar::isHighSurrogate(c) && i + 1 < line.size() && QChar::isLowSurrogate(line[i + 1].unicode())) {
                total += other(QChar::surrogateToUcs4(c, line[i + 1].unicode()), line.sliced(i, 2));
                ++i;
            } else {
                total += other(c, line.sliced(i, 1));
            }
        }
        return total;
    }

private:
    qreal other(char32_t code, QStringView text)
    {
        auto found = m_others.constFind(code);
        if (found == m_others.cend())
            found = m_others.insert(code, m_metrics.horizontalAdvance(text.toString()));
        return *found;
    }

    QFontMetricsF m_metrics;
    std::array<qreal, 0x300> m_common{};
    QHash<char32_t, qreal> m_others;
};

// The cells whose longest line is estimated widest, at most Kept of them, the widest last.
class WidestCandidates
{
public:
    static constexpr int Kept = 8;

    explicit WidestCandidates(const QFont &font)
        : m_estimate(font)
    {
    }

    void add(int row, const QString &text)
    {
        qreal widest = 0;
        for (const QStringView line : QStringView(text).tokenize(QChar(u'\n')))
            widest = std::max(widest, m_estimate.width(line));
        m_widest = std::max(m_widest, widest);
        if (m_cells.size() == Kept && widest <= m_cells.front().estimate)
            return;
        for (const Cell &cell : m_cells) {
            if (cell.estimate == widest && cell.text == text)
                return;
        }
        const auto at = std::upper_bound(m_cells.begin(), m_cells.end(), widest,
                                         [](qreal estimate, const Cell &cell) { return estimate < cell.estimate; });
        m_cells.insert(at, Cell{widest, row, text});
        if (m_cells.size() > Kept)
            m_cells.erase(m_cells.begin());
    }

    // The widest estimate of all the cells added.
    qreal widestEstimate() const { return m_widest; }

    // The widest line of the candidates measured as the font draws it, and its row; -1 without any.
    std::pair<int, int> measured(const QFontMetrics &metrics) const
    {
        int widest = -1;
        int widestRow = -1;
        for (const Cell &cell : m_cells) {
            for (const QStringView line : QStringView(cell.text).tokenize(QChar(u'\n'))) {
                const int advance = metrics.horizontalAdvance(line.toString());
                if (advance > widest) {
                    widest = advance;
                    widestRow = cell.row;
                }
            }
        }
        return {widest, widestRow};
    }

private:
    struct Cell
    {
        qreal estimate = 0;
        int row = -1;
        QString text;
    };

    AdvanceEstimate m_estimate;
    std::vector<Cell> m_cells;   // the widest last
    qreal m_widest = 0;
};

// A cell's text without its bold markup.
QString PlainCell(const QString &text)
{
    return text.contains(u'<') ? StripBold(text) : text;
}

} // namespace

int HitGridView::widestCell(int column) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Every row's text is only estimated, from its characters' advances; the few estimated widest are
    // measured (a long list is fitted in time linear in its hits, a few microseconds each).
    WidestCandidates candidates(option.font);
    int widestPicture = 0;
    const auto *grouped = qobject_cast<const GroupedHitModel *>(model());
    const RetrievalHitModel *hits = grouped ? grouped->hitModel() : qobject_cast<const RetrievalHitModel *>(model());
    const int rows = model()->rowCount();
    if (hits) {
        // The hits' cells read where the list keeps them.
        const bool pictures = column == hits->pictureColumn();
        for (int row = 0; row < rows; ++row) {
            const int source = grouped ? grouped->sourceRow(row) : row;
            if (source < 0) {
                candidates.add(row, model()->index(row, column).data(RetrievalHitModel::PlainTextRole).toString());
                continue;
            }
            const RetrievalHit &hit = hits->hit(source);
            if (pictures && !hit.picture.isNull()) {
                widestPicture = std::max(widestPicture, hit.picture.width() + 2 * CellMargin);
                continue;
            }
            if (column < hit.cells.size())
                candidates.add(row, PlainCell(hit.cells.at(column)));
        }
    } else {
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model()->index(row, column);
            const QVariant decoration = index.data(Qt::DecorationRole);
            if (decoration.typeId() == QMetaType::QImage) {
                widestPicture = std::max(widestPicture, decoration.value<QImage>().width() + 2 * CellMargin);
                continue;
            }
            const QVariant plain = index.data(RetrievalHitModel::PlainTextRole);
            candidates.add(row, plain.isValid() ? plain.toString() : index.data().toString());
        }
    }
    int widest = widestPicture;
    auto [widestText, widestRow] = candidates.measured(QFontMetrics(option.font));
    if (widestRow >= 0) {
        // Never narrower than the widest estimate either, whatever the font's shaping made of the others.
        widestText = std::max(widestText, int(std::ceil(candidates.widestEstimate())));
        // The widest line measured as the cell draws it (bold words, its margins), on one line.
        const int drawn = m_multiLine ? widestText + 2 * CellMargin + 2
                                      : itemDelegate()->sizeHint(option, model()->index(widestRow, column)).width();
        widest = std::max(widest, std::max(drawn, widestText + 2 * CellMargin + 2));
    }
    return widest;
}

QString SelectedCellsText(const QTableView *view)
{
    const QAbstractItemModel *model = view->model();
    const QItemSelectionModel *selection = view->selectionModel();
    if (!model || !selection)
        return QString();
    std::map<int, std::map<int, QString>> cells;   // row, visual column -> text
    const QModelIndexList selected = selection->selectedIndexes();
    for (const QModelIndex &index : selected) {
        if (view->isColumnHidden(index.column()))
            continue;
        const QVariant plain = index.data(RetrievalHitModel::PlainTextRole);
        cells[index.row()][view->horizontalHeader()->visualIndex(index.column())] =
            plain.isValid() ? plain.toString() : index.data().toString();
    }
    QStringList lines;
    for (const auto &[row, columns] : cells) {
        QStringList texts;
        for (const auto &[column, text] : columns)
            texts.append(text);
        lines.append(texts.join(u'\t'));
    }
    return lines.join(u"\r\n"_s);
}
