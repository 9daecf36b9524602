#pragma once

#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>

class QImage;
class QTextDocument;
class QTimer;

// The table view of a retrieval hit list (a RetrievalHitModel): one row a hit, whole rows selected, the
// words that matched drawn bold from the cells' "<B>" ... "</B>" markup, hits not found again drawn
// struck through in grey, a picture hit's thumbnail centred in its cell, the model's fonts and text
// colours honoured. The retrieval windows each set their own columns on the model.

// Draws a cell's text with its bold markup; wraps it when the view wraps words.
class HitTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The HTML a cell's text is drawn from: the text escaped, its bold markup kept.
    static QString MarkupHtml(const QString &text);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The picture a cell shows in place of text; null for a cell of text.
    static QImage cellPicture(const QModelIndex &index);
    // Lays the cell's text out in document for the option's rectangle.
    void layOut(QTextDocument &document, const QStyleOptionViewItem &option, const QModelIndex &index) const;
};

// The selected cells of a table view as text: the shown cells of each row in the order their columns are
// shown, separated by TAB, rows by CR LF, without markup (RetrievalHitModel::PlainTextRole where the
// model gives it, else the display text).
QString SelectedCellsText(const QTableView *view);

class HitGridView : public QTableView
{
    Q_OBJECT
public:
    explicit HitGridView(QWidget *parent = nullptr);

    // Multi-line mode: the cells wrap their words and the rows grow to their text, at most maxRowHeight.
    // Only the rows in view are fitted, and each row as it scrolls into view, so that the mode costs the
    // same on a list of a thousand hits and of a million.
    void setMultiLine(bool multiLine);
    bool isMultiLine() const { return m_multiLine; }
    static constexpr int maxRowHeight = 200;

    // Fits every column to its contents; a column wider than maxWidth then gets what is left of the
    // view's width, but not less than maxWidth; in single-line mode the column textColumn (when there is
    // one) gets maxWidth.
    void fitColumns(int textColumn, int maxWidth = 400);
    // The selected cells as text (SelectedCellsText).
    QString selectedCellsText() const { return SelectedCellsText(this); }
    // Refits the row heights in multi-line mode (the rows in view now, the others as they come into view);
    // gives the rows back their one-line height otherwise.
    void fitRowHeights();
    // The rows whose height follows their text at the widths shown now (tests).
    int fittedRowCount() const { return int(m_fittedRows.size()); }

    void setModel(QAbstractItemModel *model) override;
    // In multi-line mode the rows around the row are fitted before the view scrolls to it.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Fits the rows in view not yet fitted, and the last rows (the scroll bar's range follows them).
    void fitRowsInView();
    // Fits a row to its text at the widths shown now, unless it is fitted already or hidden.
    void fitRow(int row);
    // Fits the row at a visual index and the rows above it (up) and below it (down) that a view's height holds.
    void fitRowsAround(int visual, bool up, bool down);
    // Gives every row this view made taller its one-line height again.
    void resetGrownRows();
    void watchModel();

    // The width the column's widest cell takes on one line, over every row.
    int widestCell(int column) const;
    // The width the column's widest cell takes, over the rows in sight.
    int widestCellInSight(int column) const;

    bool m_multiLine = false;
    bool m_fitting = false;
    QSet<int> m_fittedRows;   // fitted at the column widths shown now
    QSet<int> m_grownRows;    // made taller than one line
    QMetaObject::Connection m_modelWatch[8];
    // Refits the row heights once a column has been resized (in multi-line mode, where they follow widths).
    QTimer *m_rowFit = nullptr;
};
