#pragma once

#include "analysis/retrieval_hit.h"
#include "store/grid_table.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The rows of a hit list for a table view: one RetrievalHit per row, one column per title. The
// retrieval windows give it their own titles; the locator is no column but travels with each row
// (LocatorRole) and goes into the first or last column of a saved or printed list, hidden.
//
// A picture hit's thumbnail is the decoration of the picture column.
//
// The cells' bold markup is kept in the display text for a delegate that draws it (the hit grid's);
// PlainTextRole gives the text without it.
class RetrievalHitModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        LocatorRole = Qt::UserRole + 1,   // QString: the locator's text
        PlainTextRole,                    // QString: the cell without its bold markup
        NotFoundRole,                     // bool: the hit was not found again in its document
    };

    explicit RetrievalHitModel(QObject *parent = nullptr);

    // The unit of every row; a code retrieval's list is unit 3.
    RetrievalUnit unit() const { return m_unit; }
    void setUnit(RetrievalUnit unit) { m_unit = unit; }

    // Replaces the columns and the rows at once; the rows replaced are freed (a long list's memory goes
    // back to the system).
    void reset(const QStringList &titles, QList<RetrievalHit> hits);
    static constexpr qsizetype LongList = 10000;
    void clear() { reset(m_titles, {}); }
    QStringList titles() const { return m_titles; }
    // What the header and the output routines show for a title (by default the title itself): a list
    // whose titles are keys shows them in the interface language of the moment.
    void setTitleText(std::function<QString(const QString &)> text) { m_titleText = std::move(text); }
    QString shownTitle(int column) const;
    // The column of a title, or of the title it shows, -1 when the list has none.
    int HitColumnIndex(const QString &title) const;
    // Puts the columns in the order of titles (each of them a title of the list), the cells following.
    void reorderColumns(const QStringList &titles);
    // A column whose cells are drawn left-aligned (the units' text); the others are centred.
    void setLeftAlignedColumn(const QString &title) { m_leftAligned = {title}; }
    void setLeftAlignedColumns(const QStringList &titles) { m_leftAligned = titles; }
    // The columns, by title, whose cells hold Boolean values as the case table gives them ("True", "False"):
    // the list shows them in the interface language, as the main window's variables do (ShownBooleanText),
    // also where it is copied or searched; saved and printed lists (gridTable) keep the stored words.
    void setBooleanColumns(const QStringList &titles) { m_booleanColumns = titles; }
    // The column whose cells show the hits' pictures (Qt::DecorationRole), by position; -1 for none.
    void setPictureColumn(int column) { m_pictureColumn = column; }
    int pictureColumn() const { return m_pictureColumn; }

    int hitCount() const { return int(m_hits.size()); }
    const RetrievalHit &hit(int row) const { return m_hits.at(row); }
    const QList<RetrievalHit> &hits() const { return m_hits; }
    // Takes a row out of the list and returns it; nothing for a row out of range.
    std::optional<RetrievalHit> takeHit(int row);
    // Puts a hit in at a row (clamped to the list).
    void insertHit(int row, const RetrievalHit &hit);
    // Marks a row's hit as not found in its document.
    void setNotFound(int row, bool notFound = true);
    // Gives a row's hit a new locator (its text moved in its document).
    void setLocator(int row, const HitLocator &locator);

    // The list as the output routines read it: a header row of the titles, then one row per hit; the
    // locators in a hidden column first (atEnd false) or last (atEnd true). Cells keep their markup.
    GridTable gridTable(bool locatorAtEnd, const QList<int> &columnWidths = {}) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The cell's text as the list shows it.
    QString shownCell(const RetrievalHit &hit, int column) const;

    RetrievalUnit m_unit = RetrievalUnit::Documents;
    QStringList m_titles;
    QList<RetrievalHit> m_hits;
    QStringList m_leftAligned;
    QStringList m_booleanColumns;
    int m_pictureColumn = -1;
    std::function<QString(const QString &)> m_titleText;
};
