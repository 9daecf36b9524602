#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QStringList>

// The one column of the case list's list display: the descriptions of the cases in list order.
class CaseListGridModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setCases(const QList<int> &recordNumbers, const QStringList &descriptions);
    // The row of a record number, -1 when it is not listed.
    int rowOf(int recordNumber) const { return m_rows.value(recordNumber, -1); }
    int recordAt(int row) const { return row >= 0 && row < m_records.size() ? m_records.at(row) : 0; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<int> m_records;
    QStringList m_descriptions;
    QHash<int, int> m_rows;
};
