#pragma once

#include "store/coding/coding_marks.h"

#include <QFont>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class CodebookModel;
class TTreeCombo;
class TnrDBWPRichText;

// The code-mark margin beside the document editor: for every record of the layout list a bracket in
// the record's colour spanning its lines and the code's name beside it, with a box in the memo type's
// colour for a commented coding. The hovered mark is drawn bold with a wider bracket. The margin paints
// what it is given; TMain builds and lays out the list and answers the mouse.
class CodeMargin : public QWidget
{
    Q_OBJECT

public:
    explicit CodeMargin(QWidget *parent = nullptr);

    // The records to draw (owned by the caller, which keeps them while the margin shows them); nullptr
    // draws an empty margin.
    void setMarks(const QList<TnrBookmarkData> *marks);
    const QList<TnrBookmarkData> *marks() const { return m_marks; }
    // The name of the hovered mark, drawn bold.
    void setHoveredName(const QString &name);
    // Codes drawn neither bracket nor label.
    void setHiddenCodes(const QStringList &codes) { m_hiddenCodes = codes; }

    // The labels' font: Tahoma 9 by default.
    QFont labelFont() const { return m_font; }
    void setLabelFont(const QFont &font);
    // The height of a label line ("jlqo" in the labels' font), measured once per font.
    int LineHeight() const;
    // The size of a label's text in the labels' font.
    QSize labelSize(const QString &text) const;

Q_SIGNALS:
    void mouseMoved(const QPoint &point);
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &point);
    void resized();
    // The pointer left the margin.
    void left();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    const QList<TnrBookmarkData> *m_marks = nullptr;
    QString m_hoveredName;
    QStringList m_hiddenCodes;
    QFont m_font;
    mutable int m_lineHeight = -1;
};

// The hint window of the main window: rich text (bold and the blue link colour only), at most 400
// pixels wide, on $CEFFFF. Texts are given as hint texts (HintHtml makes them ready).
class HintWindow : public QLabel
{
    Q_OBJECT

public:
    explicit HintWindow(QWidget *parent = nullptr);
    // Shows the hint text with its top-left at the global point, kept on the screen.
    void showHint(const QString &hint, const QPoint &globalPoint);
    void hideHint();
    bool isShowing() const { return isVisible(); }
    // The hint text last shown.
    QString hintText() const { return m_hint; }

private:
    QString m_hint;
};

// The geometry of the editor's lines in the margin's coordinates: an editor line at viewport y lies at
// margin y + (the viewport's top - the margin's top). A position that is not in the document gives
// INT_MIN.
MarkGeometry MarginGeometry(const TnrDBWPRichText *editor, const QWidget *margin);

// The code a code box offers for the item at index (its place in the box tree's flat order): the first
// code at or after it; '' when none.
QString ComboCodeAt(int index, const TTreeCombo *combo, const CodebookModel &model);
