#pragma once

#include <QColor>
#include <QHash>
#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QTextEdit>

#include <functional>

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

    QLabel *label() const;
    // The caption's text. When it is wider than the band, it is cut with "…" ahead of its last keptEnd
    // characters (a count that must stay in view), else at its end; its hint then shows it whole.
    void setText(const QString &text, qsizetype keptEnd = 0);
    // The text as the band shows it at its present width.
    QString shownText() const;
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
    class CaptionLabel;
    CaptionLabel *m_label = nullptr;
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
// (edit buttons only). The buttons that run a command of their window (open, save, print, find, ...) show
// once the window gives the command; spell check and, on the rich-text bar, create table act on the
// bar's editor unless the window gives commands of its own.
class DocumentToolBar : public QFrame
{
    Q_OBJECT

public:
    enum class Kind { RichText, PlainText };
    enum class Command { Open, Save, Print, PrinterSetup, Cut, Find, Replace, SpellCheck, CreateTable };

    DocumentToolBar(const QString &name, Kind kind, QWidget *parent);

    Kind kind() const { return m_kind; }
    // The editor the buttons act on; nullptr leaves them idle.
    void setEditor(QTextEdit *editor);
    QTextEdit *editor() const { return m_editor; }
    // The numbered buttons of the rich-text bar (WPToolButton1 ...), in order.
    const QList<QToolButton *> &toolButtons() const { return m_buttons; }
    // Enables every numbered button, those of commands as their window last said (setCommandEnabled).
    void EnableToolButtons();
    // Gives a command's button what it runs; the button shows from then on.
    void setCommand(Command command, std::function<void()> run);
    // The button of a command; nullptr where the bar has none.
    QToolButton *commandButton(Command command) const;
    // Whether a command may run now (as its menu item is enabled); kept over EnableToolButtons.
    void setCommandEnabled(Command command, bool enabled);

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
    void runCommand(Command command);
    // The commands the bar runs itself: the spell check of its editor, a table at its caret.
    void spellCheckEditor();
    void createTableInEditor();

    Kind m_kind;
    QPointer<QTextEdit> m_editor;
    QList<QToolButton *> m_buttons;
    QHash<int, QToolButton *> m_commandButtons;
    QHash<int, std::function<void()>> m_commands;
    QHash<int, bool> m_commandEnabled;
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

// The pictures of the command buttons, shared with the windows that show the same commands.
QIcon MagnifierIcon();

// Inserts a table at the editor's caret after asking its rows and columns (as one undo step); false when
// the user cancelled or the editor may not change.
bool InsertTableAtCaret(QTextEdit *editor, QWidget *parent);

// Runs the spell check of an editor: told why when there is no dictionary; with mayChange false the
// words are shown but not changed. afterChange runs after each word changed.
void RunSpellCheck(QTextEdit *editor, bool mayChange, QWidget *parent, const std::function<void()> &afterChange = {});
// Why spelling is off (no dictionary installed), empty when it is on.
QString SpellingOffReason();
