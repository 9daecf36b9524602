#pragma once

#include "analysis/retrieval_hit_model.h"

#include <QAbstractProxyModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A hit list as a window shows it: sorted by a column, and grouped by the value of a column, each group
// under a row of its own that names the value and counts its hits. A group can be collapsed to its row.
// Sorting and grouping keep every view's current and selected hits on the same hits. The rows of the hits
// keep their source's roles, the locator among them, so that a row is found by its locator wherever the
// order put it.
class GroupedHitModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    enum Role {
        GroupRowRole = RetrievalHitModel::NotFoundRole + 16,   // bool: the row heads a group
        GroupCollapsedRole,                                    // bool: the group's hits are hidden
    };

    explicit GroupedHitModel(QObject *parent = nullptr);

    // The source must be a RetrievalHitModel.
    void setSourceModel(QAbstractItemModel *source) override;
    RetrievalHitModel *hitModel() const;

    // Groups by a column's value; -1 shows the hits without groups.
    void setGroupColumn(int column);
    int groupColumn() const { return m_groupColumn; }
    // Columns whose cells sort as numbers (a unit such as "%" or "k" after the number is ignored).
    void setNumericColumns(const QList<int> &columns)
    {
        m_numericColumns = columns;
        forgetSortKeys();
    }
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // The colour of a hit's text in a column; an invalid colour keeps the view's own.
    void setForeground(std::function<QColor(const RetrievalHit &hit, int column)> foreground);

    bool isGroupRow(int row) const;
    // The rows that head the groups, in order; none without groups.
    const QList<int> &groupRows() const { return m_groupRows; }
    // Shows or hides the hits of the group whose row this is.
    void setGroupCollapsed(int row, bool collapsed);
    // The source row of a hit's row, -1 for a group's row or a row out of range.
    int sourceRow(int row) const;
    // The row that shows a source row, -1 when it is hidden in a collapsed group or out of range.
    int rowOfSource(int sourceRow) const;
    // The source rows of every hit in the order shown, those of collapsed groups included.
    QList<int> sourceOrder() const;

    // A sort asked by a view goes to the handler when there is one (a window that shows its progress), else
    // it is made at once.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void setSortHandler(std::function<void(int column, Qt::SortOrder order)> handler) { m_sortHandler = std::move(handler); }
    // Sorts as sort() does, telling progress now and then how much of the work is done of how much; its false
    // stops the sort, as does a change of the hits meanwhile: the rows keep their order, and false is returned.
    // A column's cells are read and put in order once: a later sort by the column, either way, is quick until
    // the hits change.
    bool sortWithProgress(int column, Qt::SortOrder order,
                          const std::function<bool(qsizetype done, qsizetype total)> &progress);

    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Row
    {
        int source = -1;   // the hit's source row; -1 for a group's row
        int group = -1;    // the group the row belongs to or heads; -1 without groups
    };
    struct Group
    {
        QString value;
        int count = 0;
        bool collapsed = false;
    };

    // The hits' order and their groups from the source, the sort and the grouping.
    void build(QList<Row> &rows, QList<Group> &groups, QList<int> &order);
    // Rebuilds, keeping persistent indexes on their hits (and groups on their value).
    void relayout();
    void resetFromSource();
    QString groupValue(int sourceRow) const;
    // The sort keys of a column's cells: the numbers of a numeric column (a cell without one before every
    // number), else each text's place in the order of the texts (equal texts share one). Made once and kept;
    // nothing when the progress stopped them or the hits changed meanwhile.
    const QList<double> *sortKeys(int column, const std::function<bool(qsizetype, qsizetype)> &progress);
    void forgetSortKeys();

    RetrievalHitModel *m_hits = nullptr;
    QList<Row> m_rows;
    QList<Group> m_groups;
    QList<int> m_order;            // the source rows sorted
    QList<int> m_rowOfSource;      // source row -> row, -1 when hidden
    QList<int> m_groupRows;        // the groups' rows
    QList<QString> m_collapsed;    // the values of the collapsed groups, kept over a rebuild
    int m_groupColumn = -1;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QList<int> m_numericColumns;
    std::function<QColor(const RetrievalHit &, int)> m_foreground;
    std::function<void(int, Qt::SortOrder)> m_sortHandler;
    QHash<int, QList<double>> m_sortKeys;   // column -> the sort key of each source row
    quint64 m_changes = 0;                  // counts the changes of the source's rows
};

// The number a numeric cell holds: its leading number, with "." or "," as the decimal separator; nothing
// for a cell without one.
std::optional<double> CellNumber(const QString &text);
