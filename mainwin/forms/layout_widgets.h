#pragma once

#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QTextEdit>

class QVBoxLayout;
class QComboBox;
class QFontComboBox;
class QLabel;
class QToolButton;

// Small widgets of the main window's layout: the caption bars of the sections, the ruler above the
// document editor and the two tool bars of the document area.

// The pictures of the main window that the section captions copy.
enum class LayoutPicture { Up, Down, Maximise, Restore };
QIcon LayoutIcon(LayoutPicture picture);
// A vertical layout of widget without margins or spacing: the stack of a window section.
QVBoxLayout *StackLayout(QWidget *widget);

// Widens a box to show its whole title (a code's name in it), up to 90 % of its screen.
void FitTitle(QWidget *window);

// The caption bar of a section or of the document area: a bold text on a coloured band that marks the
// active pane, with, for the sections, an open/close picture and a maximise/restore picture at its
// right end.
class SectionCaption : public QFrame
{
    Q_OBJECT

public:
    SectionCaption(const QString &name, const QString &text, int height, QWidget *parent);

    QLabel *label() const { return m_label; }
    void setText(const QString &text);
    // Adds a picture button at the right end (after those added before) and returns it.
    QToolButton *addPicture(const QString &name, const QString &hint, int width);
    // The band takes the active colours or the normal ones.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The band's colours after the colour scheme: normal and highlighted background, and the text.
    void setColors(const QColor &normal, const QColor &active, const QColor &text);

Q_SIGNALS:
    // The band itself (not a picture) was pressed.
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_label = nullptr;
    bool m_active = false;
    QColor m_normalColor;
    QColor m_activeColor;
    QColor m_textColor;
};

// The ruler above the document editor: centimetre marks along the editor's text width.
class DocumentRuler : public QWidget
{
public:
    explicit DocumentRuler(QWidget *parent);
    // The marks follow the editor's zoom (1 is the text's own size).
    void setScale(double scale)
    {
        m_scale = scale > 0 ? scale : 1;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_scale = 1;
};

// A tool bar of the document area acting on the editor it is given: the rich-text bar (font, size
// and colour lists and the formatting buttons WPToolButton1 to WPToolButton29) or the plain-text bar
// (edit buttons only). Buttons whose command the program does not have yet are not shown.
class DocumentToolBar : public QFrame
{
    Q_OBJECT

public:
    enum class Kind { RichText, PlainText };

    DocumentToolBar(const QString &name, Kind kind, QWidget *parent);

    Kind kind() const { return m_kind; }
    // The editor the buttons act on; nullptr leaves them idle.
    void setEditor(QTextEdit *editor);
    QTextEdit *editor() const { return m_editor; }
    // The numbered buttons of the rich-text bar (WPToolButton1 ...), in order.
    const QList<QToolButton *> &toolButtons() const { return m_buttons; }
    // Enables every numbered button.
    void EnableToolButtons();

Q_SIGNALS:
    // The bar was pressed outside its buttons and lists.
    void emptyAreaPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QToolButton *addButton(const QString &name, const QIcon &icon, const QString &hint, bool checkable);
    void buildRichText();
    void buildPlainText();
    void updateFormatButtons();
    void mergeFormat(const class QTextCharFormat &format);

    Kind m_kind;
    QPointer<QTextEdit> m_editor;
    QList<QToolButton *> m_buttons;
    QList<QMetaObject::Connection> m_editorConnections;
    QFontComboBox *m_fontName = nullptr;
    QComboBox *m_fontSize = nullptr;
    QToolButton *m_bold = nullptr;
    QToolButton *m_italic = nullptr;
    QToolButton *m_underline = nullptr;
    QToolButton *m_subscript = nullptr;
    QToolButton *m_strikeOut = nullptr;
    QList<QToolButton *> m_alignments;
};
