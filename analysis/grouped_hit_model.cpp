#include "analysis/grouped_hit_model.h"

#include "store/text/text_routines.h"

#include <QCollator>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QPalette>

#include <algorithm>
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
        connect(m_hits, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(m_hits, &QAbstractItemModel::modelReset, this, &GroupedHitModel::resetFromSource);
        connect(m_hits, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { beginResetModel(); });
        connect(m_hits, &QAbstractItemModel::rowsRemoved, this, &GroupedHitModel::resetFromSource);
        connect(m_hits, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { beginResetModel(); });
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
    m_sortColumn = column;
    m_sortOrder = order;
    relayout();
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
QList<int> CollatedPlaces(const QList<QString> &values)
{
    QHash<QString, int> distinctOf;
    distinctOf.reserve(values.size());
    QList<QString> distinct;
    QList<int> ofValue;
    ofValue.reserve(values.size());
    for (const QString &value : values) {
        const QString folded = FoldedCase(value);
        auto found = distinctOf.constFind(folded);
        if (found == distinctOf.cend()) {
            found = distinctOf.insert(folded, int(distinct.size()));
            distinct.append(folded);
        }
        ofValue.append(*found);
    }
    distinctOf.clear();
    // The collation QString::localeAwareCompare uses.
    const QCollator collator(QLocale::system().collation());
    std::vector<int> sorted(size_t(distinct.size()));
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](int a, int b) { return collator.compare(distinct.at(a), distinct.at(b)) < 0; });
    QList<int> placeOfDistinct(distinct.size(), 0);
    for (size_t i = 0; i < sorted.size(); ++i) {
        // Values the collation calls equal share the place of the first of them.
        const bool same = i > 0 && collator.compare(distinct.at(sorted[i]), distinct.at(sorted[i - 1])) == 0;
        placeOfDistinct[sorted[i]] = same ? placeOfDistinct[sorted[i - 1]] : int(i);
    }
    QList<int> places;
    places.reserve(values.size());
    for (const int d : std::as_const(ofValue))
        places.append(placeOfDistinct.at(d));
    return places;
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
    if (m_sortColumn >= 0) {
        // Each cell's sort key is read once, not at every comparison.
        const int column = m_sortColumn;
        const auto cell = [this, column](int source) { return StripBold(m_hits->hit(source).cells.value(column)); };
        if (m_numericColumns.contains(column)) {
            // A cell without a number sorts before every number.
            QList<double> numbers;
            numbers.reserve(count);
            for (int source = 0; source < count; ++source)
                numbers.append(CellNumber(cell(source)).value_or(-1e300));
            if (m_sortOrder == Qt::AscendingOrder)
                std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return numbers.at(a) < numbers.at(b); });
            else
                std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return numbers.at(b) < numbers.at(a); });
        } else {
            QList<QString> texts;
            texts.reserve(count);
            for (int source = 0; source < count; ++source)
                texts.append(cell(source));
            const QList<int> places = CollatedPlaces(texts);
            texts.clear();
            if (m_sortOrder == Qt::AscendingOrder)
                std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return places.at(a) < places.at(b); });
            else
                std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return places.at(b) < places.at(a); });
        }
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
            return index.column() == 0 ? u"%1 (%2)"_s.arg(group.value).arg(group.count) : QString();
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
