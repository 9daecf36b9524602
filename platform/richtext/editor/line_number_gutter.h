#pragma once

#include <QPointer>
#include <QWidget>

class QTextDocument;
class TnrDBWPRichText;

// The line-number gutter beside a document editor: each paragraph's number at the height of its first line,
// following the editor's scrolling, edits, layout and zoom. It is as wide as the largest number needs.
class LineNumberGutter : public QWidget
{
    Q_OBJECT
public:
    explicit LineNumberGutter(QWidget *parent = nullptr);

    void setEditor(TnrDBWPRichText *editor);
    TnrDBWPRichText *editor() const { return m_editor; }
    // The numbers grow with the editor's zoom (1 is the text's own size).
    void setScale(qreal scale);

    // The numbers drawn now with the top of each, in the gutter's pixels, first to last.
    QList<std::pair<int, int>> VisibleNumbers() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void watch(QTextDocument *document);
    void updateWidth();
    QFont numberFont() const;

    QPointer<TnrDBWPRichText> m_editor;
    QPointer<QTextDocument> m_document;
    qreal m_scale = 1;
    int m_digits = 0;
};
