#pragma once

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
    void setMultiLine(bool multiLine);
    bool isMultiLine() const { return m_multiLine; }
    static constexpr int maxRowHeight = 200;

    // Fits every column to its contents; a column wider than maxWidth then gets what is left of the
    // view's width, but not less than maxWidth; in single-line mode the column textColumn (when there is
    // one) gets maxWidth.
    void fitColumns(int textColumn, int maxWidth = 400);
    // The selected cells as text (SelectedCellsText).
    QString selectedCellsText() const { return SelectedCellsText(this); }
    // Refits the row heights in multi-line mode.
    void fitRowHeights();

private:
    // The width the column's widest cell takes on one line, over every row.
    int widestCell(int column) const;

    bool m_multiLine = false;
    // Refits the row heights once a column has been resized (in multi-line mode, where they follow widths).
    QTimer *m_rowFit = nullptr;
};
