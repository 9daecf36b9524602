#include "analysis/grouped_hit_model.h"

#include "store/text/text_routines.h"

#include <QCollator>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QPalette>

#include <algorithm>
#include <bit>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

std::optional<double> CellNumber(const QString &text)
{
    QString number;
    const QString trimmed = text.trimmed();
    for (const QChar ch : trimmed) {
        if (ch.isDigit() || ((ch == u'-' || ch == u'+') && number.isEmpty()))
            number += ch;
        else if ((ch == u'.' || ch == u',') && !number.contains(u'.'))
            number += u'.';
        else
            break;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

GroupedHitModel::GroupedHitModel(QObject *parent)
    : QAbstractProxyModel(parent)
{
}

void GroupedHitModel::setSourceModel(QAbstractItemModel *source)
{
    beginResetModel();
    if (m_hits)
        disconnect(m_hits, nullptr, this, nullptr);
    m_hits = qobject_cast<RetrievalHitModel *>(source);
    QAbstractProxyModel::setSourceModel(m_hits);
    if (m_hits) {
        // Rows come and go as whole lists or one at a time: the order is built again each time.
        // The sort keys kept go with the hits: a hit leaving takes its key along, new hits or a new list are
        // read again at the next sort.
        connect(m_hits, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            ++m_changes;
            forgetSortKeys();
            beginResetModel();
        });
        connect(m_hits, &QAbstractItemModel::modelReset, this, &GroupedHitModel::resetFromSource);
        connect(m_hits, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] {
            ++m_changes;
            beginResetModel();
        });
        connect(m_hits, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
            for (QList<double> &keys : m_sortKeys) {
                if (first >= 0 && last < keys.size() && first <= last)
                    keys.remove(first, last - first + 1);
            }
            resetFromSource();
        });
        connect(m_hits, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
            ++m_changes;
            forgetSortKeys();
            beginResetModel();
        });
        connect(m_hits, &QAbstractItemModel::rowsInserted, this, &GroupedHitModel::resetFromSource);
        connect(m_hits, &QAbstractItemModel::layoutChanged, this, &GroupedHitModel::relayout);
        connect(m_hits, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to) {
                    for (int source = from.row(); source <= to.row(); ++source) {
                        const int row = rowOfSource(source);
                        if (row >= 0)
                            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
                    }
                });
        connect(m_hits, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    }
    ++m_changes;
    forgetSortKeys();
    build(m_rows, m_groups, m_order);
    endResetModel();
}

RetrievalHitModel *GroupedHitModel::hitModel() const
{
    return m_hits;
}

void GroupedHitModel::resetFromSource()
{
    build(m_rows, m_groups, m_order);
    endResetModel();
}

void GroupedHitModel::setGroupColumn(int column)
{
    if (column == m_groupColumn)
        return;
    m_groupColumn = column;
    m_collapsed.clear();
    relayout();
}

void GroupedHitModel::setForeground(std::function<QColor(const RetrievalHit &, int)> foreground)
{
    m_foreground = std::move(foreground);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

void GroupedHitModel::sort(int column, Qt::SortOrder order)
{
    if (m_sortHandler)
        m_sortHandler(column, order);
    else
        sortWithProgress(column, order, {});
}

bool GroupedHitModel::sortWithProgress(int column, Qt::SortOrder order,
                                       const std::function<bool(qsizetype, qsizetype)> &progress)
{
    // The keys are made before the layout changes: the view keeps drawing the rows as they are meanwhile.
    if (column >= 0 && m_hits && column < m_hits->columnCount() && !sortKeys(column, progress))
        return false;
    m_sortColumn = column;
    m_sortOrder = order;
    relayout();
    return true;
}

void GroupedHitModel::forgetSortKeys()
{
    m_sortKeys.clear();
}

QString GroupedHitModel::groupValue(int sourceRow) const
{
    return m_hits->hit(sourceRow).cells.value(m_groupColumn);
}

namespace {

// The text case-folded, as QString::toCaseFolded folds it, made quickly for text that is mostly ASCII: its ASCII
// letters are lowered here, and each run of other code units is folded by Qt (a text that holds a surrogate is
// folded whole by Qt). Folding goes code point by code point, so the pieces make the whole.
QString FoldedCase(const QString &text)
{
    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    qsizetype first = 0;
    while (first < size && chars[first].unicode() < 0x80 && !(chars[first].unicode() >= u'A' && chars[first].unicode() <= u'Z'))
        ++first;
    if (first == size)
        return text;   // nothing folds
    for (qsizetype i = first; i < size; ++i) {
        if (chars[i].isSurrogate())
            return text.toCaseFolded();
    }
    QString folded;
    folded.reserve(size + 16);
    folded.append(chars, first);
    for (qsizetype i = first; i < size;) {
        qsizetype end = i;
        if (chars[i].unicode() < 0x80) {
            while (end < size && chars[end].unicode() < 0x80)
                ++end;
            const qsizetype at = folded.size();
            folded.resize(at + (end - i));
            QChar *out = folded.data() + at;
            for (qsizetype k = i; k < end; ++k) {
                const char16_t c = chars[k].unicode();
                out[k - i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
            }
        } else {
            while (end < size && chars[end].unicode() >= 0x80)
                ++end;
            folded.append(QStringView(chars + i, end - i).toString().toCaseFolded());
        }
        i = end;
    }
    return folded;
}

// The places of values in the order they sort without regard to case, as the locale sorts them; equal values
// share a place. Each distinct value is collated once, so that a long list of a few values sorts as fast
// as the few; distinct values are compared pairwise (the collation reads two values only up to where they
// differ), never turned into sort keys, which are as long as the values and read whole.
//
// count values are given by value; progress, when given, is told the work done of the work there is now and then
// (reading the values, each comparison of the sort), and its false stops the work: nothing is returned then.
std::optional<QList<int>> CollatedPlaces(qsizetype count, const std::function<QString(qsizetype)> &value,
                                         const std::function<bool(qsizetype done, qsizetype total)> &progress)
{
    // The work: each value read (folded and found among the others, which costs about what the sort's
    // comparisons of it cost: counted as 2 log2 n steps), about n log2 n comparisons of the n distinct values,
    // each placed.
    const auto log2 = [](qsizetype n) { return qsizetype(std::bit_width(std::size_t(std::max<qsizetype>(n, 1)))); };
    const qsizetype readSteps = 2 * log2(count);
    qsizetype total = count * readSteps + count * log2(count) + count;
    qsizetype done = 0;
    constexpr qsizetype Steps = 1 << 12;   // the work between two reports
    bool stopped = false;
    const auto tell = [&](qsizetype step) {
        const qsizetype before = done;
        done = std::min(done + step, total);
        if (progress && !stopped && (before / Steps != done / Steps) && !progress(done, total))
            stopped = true;
        return !stopped;
    };
    if (progress && !progress(0, total))
        return std::nullopt;

    QHash<QString, int> distinctOf;
    distinctOf.reserve(count);
    QList<QString> distinct;
    QList<int> ofValue;
    ofValue.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QString folded = FoldedCase(value(i));
        auto found = distinctOf.constFind(folded);
        if (found == distinctOf.cend()) {
            found = distinctOf.insert(folded, int(distinct.size()));
            distinct.append(folded);
        }
        ofValue.append(*found);
        if (!tell(readSteps))
            return std::nullopt;
    }
    distinctOf.clear();
    // The sort compares the distinct values only: the work left is as many as there are.
    total = done + distinct.size() * log2(distinct.size()) + distinct.size();
    // The collation QString::localeAwareCompare uses.
    const QCollator collator(QLocale::system().collation());
    std::vector<int> sorted(size_t(distinct.size()));
    std::iota(sorted.begin(), sorted.end(), 0);
    // Once stopped, every comparison says "not less": the sort ends at once, and its order is not used.
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        return tell(1) && collator.compare(distinct.at(a), distinct.at(b)) < 0;
    });
    if (stopped)
        return std::nullopt;
    QList<int> placeOfDistinct(distinct.size(), 0);
    for (size_t i = 0; i < sorted.size(); ++i) {
        // Values the collation calls equal share the place of the first of them.
        const bool same = i > 0 && collator.compare(distinct.at(sorted[i]), distinct.at(sorted[i - 1])) == 0;
        placeOfDistinct[sorted[i]] = same ? placeOfDistinct[sorted[i - 1]] : int(i);
        if (!tell(1))
            return std::nullopt;
    }
    QList<int> places;
    places.reserve(count);
    for (const int d : std::as_const(ofValue))
        places.append(placeOfDistinct.at(d));
    return places;
}

QList<int> CollatedPlaces(const QList<QString> &values)
{
    return *CollatedPlaces(values.size(), [&values](qsizetype i) { return values.at(i); }, {});
}

} // namespace

void GroupedHitModel::build(QList<Row> &rows, QList<Group> &groups, QList<int> &order)
{
    rows.clear();
    groups.clear();
    order.clear();
    m_rowOfSource.clear();
    m_groupRows.clear();
    if (!m_hits)
        return;
    const int count = m_hits->hitCount();
    order.reserve(count);
    for (int source = 0; source < count; ++source)
        order.append(source);
    // Each cell's sort key is read once per column, not at every comparison.
    if (const QList<double> *found = m_sortColumn >= 0 ? sortKeys(m_sortColumn, {}) : nullptr) {
        const QList<double> &keys = *found;
        if (m_sortOrder == Qt::AscendingOrder)
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys.at(a) < keys.at(b); });
        else
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys.at(b) < keys.at(a); });
    }
    m_rowOfSource = QList<int>(count, -1);
    if (m_groupColumn < 0) {
        rows.reserve(count);
        for (const int source : std::as_const(order)) {
            m_rowOfSource[source] = int(rows.size());
            rows.append({source, -1});
        }
        return;
    }
    // Groups in the order of their values, without regard to case; hits in the sorted order within them.
    // A group is found by its value folded: one look-up per hit, however many groups there are.
    QList<int> members;
    members.reserve(count);
    QList<QString> values;
    QHash<QString, int> groupOf;
    for (const int source : std::as_const(order)) {
        const QString value = groupValue(source);
        const QString folded = FoldedCase(value);
        auto found = groupOf.constFind(folded);
        if (found == groupOf.cend()) {
            found = groupOf.insert(folded, int(values.size()));
            values.append(value);
            groups.append({value, 0, m_collapsed.contains(value)});
        }
        ++groups[*found].count;
        members.append(*found);
    }
    const QList<int> places = CollatedPlaces(values);
    QList<int> groupOrder(groups.size());
    std::iota(groupOrder.begin(), groupOrder.end(), 0);
    std::stable_sort(groupOrder.begin(), groupOrder.end(), [&](int a, int b) { return places.at(a) < places.at(b); });
    QList<QList<int>> byGroup(groups.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        byGroup[members.at(i)].append(order.at(i));
    rows.reserve(count + groups.size());
    for (const int g : std::as_const(groupOrder)) {
        m_groupRows.append(int(rows.size()));
        rows.append({-1, g});
        if (groups.at(g).collapsed)
            continue;
        for (const int source : std::as_const(byGroup.at(g))) {
            m_rowOfSource[source] = int(rows.size());
            rows.append({source, g});
        }
    }
    // The sorted order of every hit, as the groups show them.
    order.clear();
    for (const int g : std::as_const(groupOrder))
        order.append(byGroup.at(g));
}

const QList<double> *GroupedHitModel::sortKeys(int column, const std::function<bool(qsizetype, qsizetype)> &progress)
{
    if (!m_hits || column < 0)
        return nullptr;
    const int count = m_hits->hitCount();
    if (const auto kept = m_sortKeys.constFind(column); kept != m_sortKeys.cend() && kept->size() == count)
        return &*kept;
    // The progress lets the events run: hits that change meanwhile end the work, which read the hits before.
    const quint64 changes = m_changes;
    const auto going = [&](qsizetype done, qsizetype total) {
        return (!progress || progress(done, total)) && changes == m_changes;
    };
    const auto cell = [this, column](qsizetype source) { return StripBold(m_hits->hit(int(source)).cells.value(column)); };
    QList<double> keys;
    keys.reserve(count);
    if (m_numericColumns.contains(column)) {
        // A cell without a number sorts before every number.
        if (progress && !going(0, count))
            return nullptr;
        for (int source = 0; source < count; ++source) {
            keys.append(CellNumber(cell(source)).value_or(-1e300));
            if (progress && (source + 1) % 4096 == 0 && !going(source + 1, count))
                return nullptr;
        }
    } else {
        const std::optional<QList<int>> places =
            CollatedPlaces(count, cell, progress ? std::function<bool(qsizetype, qsizetype)>(going) : nullptr);
        if (!places || changes != m_changes)
            return nullptr;
        for (const int place : *places)
            keys.append(place);
    }
    return &*m_sortKeys.insert(column, std::move(keys));
}

void GroupedHitModel::relayout()
{
    Q_EMIT layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QList<std::pair<int, QString>> identities;
    identities.reserve(before.size());
    for (const QModelIndex &index : before) {
        const Row row = m_rows.value(index.row());
        if (row.source >= 0)
            identities.append({row.source, QString()});
        else
            identities.append({-1, row.group >= 0 ? m_groups.at(row.group).value : QString()});
    }
    build(m_rows, m_groups, m_order);
    // The rows of the groups by their value, read once if an index stood on a group's row.
    std::optional<QHash<QString, int>> groupRows;
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const auto &[source, value] = identities.at(i);
        int row = source >= 0 ? rowOfSource(source) : -1;
        if (source < 0) {
            if (!groupRows) {
                groupRows.emplace();
                for (int r = 0; r < m_rows.size(); ++r) {
                    if (m_rows.at(r).source < 0)
                        groupRows->insert(m_groups.at(m_rows.at(r).group).value, r);
                }
            }
            row = groupRows->value(value, -1);
        }
        after.append(row >= 0 ? index(row, before.at(i).column()) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
}

bool GroupedHitModel::isGroupRow(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows.at(row).source < 0;
}

void GroupedHitModel::setGroupCollapsed(int row, bool collapsed)
{
    if (!isGroupRow(row))
        return;
    const QString value = m_groups.at(m_rows.at(row).group).value;
    if (m_collapsed.contains(value) == collapsed)
        return;
    if (collapsed)
        m_collapsed.append(value);
    else
        m_collapsed.removeAll(value);
    relayout();
}

int GroupedHitModel::sourceRow(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).source : -1;
}

int GroupedHitModel::rowOfSource(int sourceRow) const
{
    return sourceRow >= 0 && sourceRow < m_rowOfSource.size() ? m_rowOfSource.at(sourceRow) : -1;
}

QList<int> GroupedHitModel::sourceOrder() const
{
    return m_order;
}

QModelIndex GroupedHitModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!m_hits || !proxyIndex.isValid())
        return {};
    const int source = sourceRow(proxyIndex.row());
    return source < 0 ? QModelIndex() : m_hits->index(source, proxyIndex.column());
}

QModelIndex GroupedHitModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    const int row = rowOfSource(sourceIndex.row());
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

QModelIndex GroupedHitModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= m_rows.size() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex GroupedHitModel::parent(const QModelIndex &) const
{
    return {};
}

int GroupedHitModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GroupedHitModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_hits ? 0 : m_hits->columnCount();
}

QVariant GroupedHitModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    if (row.source < 0) {
        const Group &group = m_groups.at(row.group);
        switch (role) {
        case Qt::DisplayRole:
        case RetrievalHitModel::PlainTextRole:
            return index.column() == 0 ? u"%1 (%2)"_s.arg(m_hits->shownText(m_groupColumn, group.value)).arg(group.count)
                                       : QString();
        case GroupRowRole:
            return true;
        case GroupCollapsedRole:
            return group.collapsed;
        case Qt::FontRole: {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        case Qt::TextAlignmentRole:
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        // A group's row stands out: white on the shadow colour of buttons.
        case Qt::BackgroundRole:
            return QGuiApplication::palette().color(QPalette::Dark);
        case Qt::ForegroundRole:
            return QColor(Qt::white);
        default:
            return {};
        }
    }
    if (role == GroupRowRole)
        return false;
    if (role == Qt::ForegroundRole && m_foreground) {
        const QColor colour = m_foreground(m_hits->hit(row.source), index.column());
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    return m_hits->index(row.source, index.column()).data(role);
}

QVariant GroupedHitModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!m_hits)
        return {};
    if (orientation == Qt::Horizontal)
        return m_hits->headerData(section, orientation, role);
    if (role != Qt::DisplayRole || isGroupRow(section))
        return {};
    return section + 1;
}

Qt::ItemFlags GroupedHitModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
