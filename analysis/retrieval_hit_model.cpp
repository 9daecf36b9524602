/*
 * Feeds a list of hits to Qt's table views and turns the same list into a grid for output. Titles
 * and the cells of a hit are matched by position alone, so a change of column order has to touch
 * the titles and every row together. Row and column changes are made between Qt's begin and end
 * calls, which keeps attached views in step. Display, plain text and header go through shownCell
 * and shownTitle, while gridTable reads the stored cells directly.
 */
#include "analysis/retrieval_hit_model.h"

#include "store/project/variables.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

RetrievalHitModel::RetrievalHitModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void RetrievalHitModel::reset(const QStringList &titles, QList<RetrievalHit> hits)
{
    // Counted before the move below, since afterwards m_hits already holds the new rows.
    const qsizetype replaced = m_hits.size();
    beginResetModel();
    m_titles = titles;
    m_hits = std::move(hits);
    endResetModel();
#if defined(__GLIBC__)
    // The allocator keeps the freed rows of a long list for itself; they go back to the system, so that
    // a retrieval of a common word no longer holds its memory once another list took its place.
    if (replaced >= LongList)
        malloc_trim(0);
#endif
}

void RetrievalHitModel::reorderColumns(const QStringList &titles)
{
    // Each entry gives the old column for a new position. With A, B, C reordered to C, A, B it
    // holds 2, 0, 1.
    QList<int> from;
    from.reserve(titles.size());
    for (const QString &title : titles) {
        const int column = HitColumnIndex(title);
        // An unknown or repeated title gives up here, before a cell has moved.
        if (column < 0 || from.contains(column))
            return;
        from.append(column);
    }
    // With repeats ruled out above, equal sizes mean that no column is lost.
    if (from.size() != m_titles.size())
        return;
    beginResetModel();
    for (RetrievalHit &hit : m_hits) {
        QStringList cells;
        cells.reserve(from.size());
        for (const int column : std::as_const(from))
            cells.append(hit.cells.value(column));
        hit.cells = std::move(cells);
        // The mark follows its cell: in the C, A, B example a mark on old column 0 is found at
        // position 1. A negative mark stays as it is.
        if (hit.markedCell >= 0)
            hit.markedCell = int(from.indexOf(hit.markedCell));
    }
    m_titles = titles;
    endResetModel();
}

std::optional<RetrievalHit> RetrievalHitModel::takeHit(int row)
{
    if (row < 0 || row >= m_hits.size())
        return std::nullopt;
    // Qt must hear of the removal while the row is still there, and only of a row that exists,
    // hence the range test first.
    beginRemoveRows(QModelIndex(), row, row);
    RetrievalHit hit = m_hits.takeAt(row);
    endRemoveRows();
    return hit;
}

void RetrievalHitModel::insertHit(int row, const RetrievalHit &hit)
{
    // A row equal to the size appends; -1 becomes 0.
    row = std::clamp(row, 0, int(m_hits.size()));
    beginInsertRows(QModelIndex(), row, row);
    m_hits.insert(row, hit);
    endInsertRows();
}

void RetrievalHitModel::setNotFound(int row, bool notFound)
{
    if (row < 0 || row >= m_hits.size() || m_hits.at(row).notFound == notFound)
        return;
    m_hits[row].notFound = notFound;
    // The whole row is announced because the tooltip and NotFoundRole answer the same for every
    // column.
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void RetrievalHitModel::setLocator(int row, const HitLocator &locator)
{
    if (row >= 0 && row < m_hits.size())
        m_hits[row].locator = locator;
}

GridTable RetrievalHitModel::gridTable(bool locatorAtEnd, const QList<int> &columnWidths) const
{
    GridTable grid;
    grid.fixedRows = 1;
    const int locatorColumn = locatorAtEnd ? int(m_titles.size()) : 0;
    const auto withLocator = [&](QStringList cells, const QString &locator) {
        cells.insert(locatorColumn, locator);
        return cells;
    };
    grid.cells.reserve(m_hits.size() + 1);
    QStringList shownTitles;
    for (int column = 0; column < m_titles.size(); ++column)
        shownTitles.append(shownTitle(column));
    // In the header row the hidden column carries the unit's number instead of a locator.
    grid.cells.append(withLocator(shownTitles, QString::number(int(m_unit))));
    for (const RetrievalHit &hit : m_hits) {
        QStringList cells = hit.cells;
        // Short rows are filled up first: with three titles and the locator last, the insertion at
        // position 3 needs three cells before it.
        while (cells.size() < m_titles.size())
            cells.append(QString());
        grid.cells.append(withLocator(cells, HitLocatorText(hit.locator)));
    }
    for (int column = 0; column <= m_titles.size(); ++column) {
        grid.hidden.append(column == locatorColumn);
        if (column == locatorColumn) {
            grid.widths.append(0);
            continue;
        }
        // With the locator first, grid column 1 is model column 0; with it last, the numbers
        // agree. A column without a given width gets 64.
        const int modelColumn = locatorAtEnd ? column : column - 1;
        grid.widths.append(columnWidths.value(modelColumn, 64));
    }
    return grid;
}

int RetrievalHitModel::HitColumnIndex(const QString &title) const
{
    // Stored titles win over shown ones, so a title that is one column's key and another's shown
    // text finds the key.
    const qsizetype column = m_titles.indexOf(title);
    if (column >= 0 || !m_titleText)
        return int(column);
    for (int shown = 0; shown < m_titles.size(); ++shown)
        if (shownTitle(shown) == title)
            return shown;
    return -1;
}

QString RetrievalHitModel::shownTitle(int column) const
{
    const QString title = m_titles.value(column);
    return m_titleText ? m_titleText(title) : title;
}

int RetrievalHitModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_hits.size());
}

int RetrievalHitModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_titles.size());
}

QString RetrievalHitModel::shownCell(const RetrievalHit &hit, int column) const
{
    const QString cell = hit.cells.value(column);
    // The column is looked up by title, so the Boolean setting survives a reordering of the
    // columns.
    if (!m_booleanColumns.isEmpty() && m_booleanColumns.contains(m_titles.value(column)))
        return ShownBooleanText(cell);
    return cell;
}

QVariant RetrievalHitModel::data(const QModelIndex &index, int role) const
{
    // An index kept from a longer list may still be valid to Qt, so it is checked against the
    // present rows and columns too.
    if (!index.isValid() || index.row() >= m_hits.size() || index.column() >= m_titles.size())
        return {};
    const RetrievalHit &hit = m_hits.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return shownCell(hit, index.column());
    case PlainTextRole:
        // Markup is stripped after the Boolean words are put in, so the plain text agrees with
        // what the cell shows.
        return StripBold(shownCell(hit, index.column()));
    case LocatorRole:
        return HitLocatorText(hit.locator);
    case NotFoundRole:
        return hit.notFound;
    case Qt::TextAlignmentRole:
        return m_leftAligned.contains(m_titles.at(index.column())) ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                            : QVariant(Qt::AlignCenter);
    case Qt::DecorationRole:
        if (index.column() == m_pictureColumn && !hit.picture.isNull())
            return hit.picture;
        return {};
    case Qt::ToolTipRole:
        if (hit.notFound)
            return QCoreApplication::translate("TextRetrieval", "Hit not found: its document has changed since the search.");
        return {};
    default:
        return {};
    }
}

QVariant RetrievalHitModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return shownTitle(section);
    // Row numbers are shown from 1.
    return section + 1;
}
