/*
 * Feeds a list view with one description per case and keeps a hash from record number to row, all
 * replaced within one model reset.
 */
#include "mainwin/forms/case_list_grid.h"

void CaseListGridModel::setCases(const QList<int> &recordNumbers, const QStringList &descriptions)
{
    beginResetModel();
    m_records = recordNumbers;
    m_descriptions = descriptions;
    m_rows.clear();
    m_rows.reserve(m_records.size());
    // A repeated record number keeps its last row: 7, 9, 7 puts 7 at row 2.
    for (int row = 0; row < m_records.size(); ++row)
        m_rows.insert(m_records.at(row), row);
    endResetModel();
}

int CaseListGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant CaseListGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size())
        return {};
    // value gives an empty text when there are fewer descriptions than records.
    if (role == Qt::DisplayRole)
        return m_descriptions.value(index.row());
    if (role == Qt::UserRole)
        return m_records.at(index.row());
    return {};
}
