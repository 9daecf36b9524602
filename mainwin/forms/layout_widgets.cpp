/*
 * Paints the small pictures and builds the bands around a text editor: section captions, a
 * centimetre ruler and a formatting bar with its spell check and table commands. The bar works on
 * one current editor, given by setEditor: a format control sends its change through mergeFormat,
 * and updateFormatButtons reads the editor's state back into the controls whenever the caret or
 * the format changes. Command buttons go through runCommand, where a function given by the window
 * takes the place of the built-in action. Captions keep their whole text and cut it only while
 * painting, so the text read from the label stays complete.
 */
#include "mainwin/forms/layout_widgets.h"

#include "platform/spell/spell_checking.h"
#include "store/forms/spell_check_dialog.h"
#include "store/message_boxes.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QTextTable>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The band's colours when setColors gave no valid ones. The normal colour also fills the front
// frame of the last LayoutIcon picture, so a change here alters that picture too.
const QColor kCaptionColor(0x4A, 0x5D, 0x78);
const QColor kActiveCaptionColor(0x1D, 0x63, 0xB0);

QPixmap blankPixmap(int size = 16)
{
    // A new pixmap has undefined contents, so the transparent fill has to come before any drawing.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A letter drawn as the picture of a formatting button.
QIcon letterIcon(const QString &text, bool bold, bool italic, bool underline, bool strikeOut)
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(u"DejaVu Serif"_s);
    // A size in pixels keeps the letter within the 16-pixel picture whatever the screen's
    // resolution; a size in points would grow with it.
    font.setPixelSize(13);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

QIcon subscriptIcon()
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(u"DejaVu Serif"_s);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.drawText(QRect(0, 0, 11, 14), Qt::AlignCenter, u"x"_s);
    // The painter holds its own copy of the font, so the smaller size takes effect only with the
    // second setFont.
    font.setPixelSize(8);
    painter.setFont(font);
    painter.drawText(QRect(9, 7, 7, 9), Qt::AlignCenter, u"2"_s);
    return QIcon(pixmap);
}

// Lines of a paragraph: widths in pixels and where they start, one picture per alignment.
QIcon alignmentIcon(Qt::Alignment alignment)
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    // Long and short lines alternate so that the alignment can be seen; a justified paragraph
    // overrides them and gets five lines of 14 pixels.
    const int widths[] = {14, 9, 14, 9, 14};
    for (int i = 0; i < 5; ++i) {
        int width = widths[i];
        if (alignment == Qt::AlignJustify)
            width = 14;
        // Lines stay within columns 1 to 14. A short line of 9 pixels starts at 1 on the left, at
        // 1 + 5 / 2 = 3 when centred and at 15 - 9 = 6 on the right, where it ends at 14.
        int left = 1;
        if (alignment == Qt::AlignHCenter)
            left = 1 + (14 - width) / 2;
        else if (alignment == Qt::AlignRight)
            left = 15 - width;
        const int y = 2 + i * 3;
        painter.drawLine(left, y, left + width - 1, y);
    }
    return QIcon(pixmap);
}

QIcon bulletIcon()
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    // The dots are centred at heights 3.5, 8 and 12.5, beside lines at 3, 8 and 13, so each pair
    // lies within half a pixel.
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(3, 3.5 + i * 4.5), 1.5, 1.5);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    for (int i = 0; i < 3; ++i)
        painter.drawLine(7, 3 + i * 5, 15, 3 + i * 5);
    return QIcon(pixmap);
}

// One drawing serves both indent buttons: the three middle lines start at column 7 and leave the
// left edge free for an arrow, which points right for more and left for less.
QIcon indentIcon(bool more)
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    for (int i = 0; i < 5; ++i) {
        const int y = 2 + i * 3;
        const int left = (i == 0 || i == 4) ? 1 : 7;
        painter.drawLine(left, y, 15, y);
    }
    QPainterPath arrow;
    if (more) {
        arrow.moveTo(1, 5);
        arrow.lineTo(5, 8);
        arrow.lineTo(1, 11);
    } else {
        arrow.moveTo(5, 5);
        arrow.lineTo(1, 8);
        arrow.lineTo(5, 11);
    }
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor(0x1D, 0x63, 0xB0));
    return QIcon(pixmap);
}

QIcon undoIcon()
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.6));
    QPainterPath curve;
    curve.moveTo(4, 7);
    curve.cubicTo(8, 3, 15, 5, 13, 12);
    painter.drawPath(curve);
    QPainterPath head;
    // The head is filled after the curve is drawn and covers the curve's start at (4, 7), so the
    // two join without a gap.
    head.moveTo(1, 8);
    head.lineTo(7, 3);
    head.lineTo(7, 10);
    head.closeSubpath();
    painter.fillPath(head, QColor(0x30, 0x30, 0x30));
    return QIcon(pixmap);
}

// Serves copy and paste: two overlapping sheets, or a sheet on a brown board. The front shape
// comes last, as its filled brush has to hide the lines of the one behind.
QIcon sheetsIcon(bool paste)
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    if (paste) {
        painter.setBrush(QColor(0xC8, 0xA0, 0x60));
        painter.drawRect(2, 2, 10, 12);
        painter.setBrush(Qt::white);
        painter.drawRect(6, 6, 8, 9);
    } else {
        painter.setBrush(Qt::white);
        painter.drawRect(1, 1, 8, 10);
        painter.drawRect(6, 5, 8, 10);
    }
    return QIcon(pixmap);
}

QIcon scissorsIcon()
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
    // The blades cross at about (8, 7) and end just above the two rings, so each blade runs to the
    // ring on the opposite side.
    painter.drawLine(4, 1, 10, 10);
    painter.drawLine(12, 1, 6, 10);
    painter.drawEllipse(QPointF(5, 12.5), 2.2, 2.2);
    painter.drawEllipse(QPointF(11, 12.5), 2.2, 2.2);
    return QIcon(pixmap);
}

// Group spacers in the rich text bar are ordinary buttons and go through the same table as the
// others, so they need a picture too; this one is fully transparent.
QIcon spacerIcon()
{
    return QIcon(blankPixmap(4));
}

// The outline colour shared by the pictures from here on.
const QColor kInk(0x30, 0x30, 0x30);

QIcon openIcon()
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(QColor(0xF0, 0xC8, 0x50));
    // The folder's back with its tab is painted first; the lighter, slanted front then covers its
    // lower part.
    painter.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(13.5, 5),
                                   QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
    painter.setBrush(QColor(0xFF, 0xE0, 0x80));
    painter.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
    return QIcon(pixmap);
}

QIcon saveIcon()
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(QColor(0x40, 0x60, 0xA0));
    painter.drawRect(1, 1, 13, 13);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 5);
    painter.setBrush(QColor(0xD0, 0xD0, 0xD0));
    painter.drawRect(3, 9, 9, 5);
    return QIcon(pixmap);
}

// Print and printer setup share this picture and differ only in the two green dots. The lower
// sheet is drawn after the grey body so that it seems to come out of it.
QIcon printIcon(bool setup)
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 8, 5);
    painter.setBrush(QColor(0xB0, 0xB0, 0xB0));
    painter.drawRect(1, 6, 14, 6);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 8, 5);
    if (setup) {
        painter.setPen(QPen(QColor(0x20, 0x60, 0x20), 2));
        painter.drawPoint(3, 8);
        painter.drawPoint(6, 8);
    }
    return QIcon(pixmap);
}

QIcon replaceIcon()
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRect(0, 0, 10, 8), Qt::AlignCenter, u"ab"_s);
    painter.setPen(QColor(0x20, 0x50, 0xB0));
    painter.drawText(QRect(6, 8, 10, 8), Qt::AlignCenter, u"ac"_s);
    // The pen is set back to the ink colour here, otherwise the stroke would take the blue of the
    // second word.
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(2, 11, 5, 14);
    return QIcon(pixmap);
}

QIcon spellIcon()
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRect(0, 0, 16, 8), Qt::AlignCenter, u"ABC"_s);
    painter.setPen(QPen(QColor(0x10, 0x90, 0x20), 1.8));
    painter.drawPolyline(QPolygonF({QPointF(3, 11), QPointF(6, 14), QPointF(13, 8)}));
    return QIcon(pixmap);
}

QIcon tableIcon()
{
    QPixmap pixmap = blankPixmap();
    QPainter painter(&pixmap);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 14, 12);
    // The header strip is filled before the grid is drawn, so the lines stay visible on top of it.
    // With a one-pixel pen the frame's right and bottom edges fall on 1 + 14 = 15 and 2 + 12 = 14,
    // which is where the grid lines end.
    painter.fillRect(2, 3, 13, 3, QColor(0x90, 0xB0, 0xE0));
    painter.drawLine(1, 6, 15, 6);
    painter.drawLine(1, 10, 15, 10);
    painter.drawLine(6, 2, 6, 14);
    painter.drawLine(11, 2, 11, 14);
    return QIcon(pixmap);
}

} // namespace

// Declared outside the unnamed namespace so that other code can use the same picture as the Find
// buttons here.
QIcon MagnifierIcon()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1.6));
    painter.setBrush(QColor(200, 225, 255));
    painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    // The round cap and the wider pen make the handle overlap the lens's rim, so it starts at
    // (9.5, 9.5) without a visible gap.
    painter.setPen(QPen(QColor(40, 40, 40), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    painter.end();
    return QIcon(picture);
}

// Gives the text to show when spell checking has been found unavailable, and an empty string
// otherwise; RunSpellCheck relies on that difference to pick its message. As a free function it
// borrows the tool bar's translation context.
QString SpellingOffReason()
{
    if (!SpellChecking::instance().unavailable())
        return QString();
    return DocumentToolBar::tr("No spelling dictionary is installed for the interface language or for English: "
                               "spell checking is off.");
}

// Runs the spelling dialog modally over the editor's text. The dialog works on the caller's editor
// and on a reference to the dictionary, so both have to live until exec returns. A null editor is
// ignored.
void RunSpellCheck(QTextEdit *editor, bool mayChange, QWidget *parent, const std::function<void()> &afterChange)
{
    if (!editor)
        return;
    const SpellDictionary *dictionary = SpellChecking::instance().waitForDictionary();
    if (!dictionary) {
        const QString reason = SpellingOffReason();
        // An empty reason means that spell checking isn't marked unavailable and still gave no
        // dictionary, which is reported as a dictionary that could not be read.
        ShowInfo(reason.isEmpty() ? DocumentToolBar::tr("No spelling dictionary could be read.") : reason);
        return;
    }
    // Changes need both the caller's permission and a writable editor; if either is missing the
    // dialog is told that it may not change the text.
    TSpellCheckDlg dialog(editor, *dictionary, mayChange && !editor->isReadOnly(), parent);
    // An empty function would throw when called, so it isn't connected at all. With the dialog as
    // context the connection ends together with it.
    if (afterChange)
        QObject::connect(&dialog, &TSpellCheckDlg::wordChanged, &dialog, [afterChange] { afterChange(); });
    dialog.exec();
}

// Asks for the size and inserts the table at the caret. The result is true only when a table was
// inserted; a null or read-only editor and a cancelled dialog give false and leave the text
// unchanged.
bool InsertTableAtCaret(QTextEdit *editor, QWidget *parent)
{
    if (!editor || editor->isReadOnly())
        return false;
    QDialog dialog(parent);
    dialog.setObjectName(u"CreateTableDlg"_s);
    dialog.setWindowTitle(DocumentToolBar::tr("Create table"));
    auto *form = new QFormLayout(&dialog);
    auto *rows = new QSpinBox(&dialog);
    rows->setObjectName(u"RowsEdit"_s);
    // The lower limit of 1, here and for the columns, guarantees a table below: insertTable
    // returns null for zero rows or columns, and the result is used straight away.
    rows->setRange(1, 200);
    rows->setValue(2);
    auto *columns = new QSpinBox(&dialog);
    columns->setObjectName(u"ColumnsEdit"_s);
    columns->setRange(1, 30);
    columns->setValue(2);
    form->addRow(DocumentToolBar::tr("Rows:"), rows);
    form->addRow(DocumentToolBar::tr("Columns:"), columns);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // The dialog runs its own event loop, in which the editor may have become read-only, so the
    // state is checked a second time before the text is touched.
    if (dialog.exec() != QDialog::Accepted || editor->isReadOnly())
        return false;
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    // A percentage lets the table follow the width of the page instead of fixing it in pixels.
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextCursor cursor = editor->textCursor();
    // The edit block joins what is done to the document into one undo step.
    cursor.beginEditBlock();
    // The selection is collapsed to the caret's end of it, so the table goes in at the caret and
    // the selected text stays.
    if (cursor.hasSelection())
        cursor.clearSelection();
    QTextTable *table = cursor.insertTable(rows->value(), columns->value(), format);
    cursor.endEditBlock();
    // Puts the editor's caret into the first cell so that typing starts there; the cursor used
    // above is a copy and doesn't move the editor's own.
    editor->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    return true;
}

// Gives the widget a vertical layout whose children touch one another and the edges. The
// constructor installs the layout, so the widget must not have one yet; it owns the layout from
// then on.
QVBoxLayout *StackLayout(QWidget *widget)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The enum's value is the index, so the four pictures below have to stand in the order of
// LayoutPicture and its values have to stay within 0 to 3. The first call has to come after the
// application object exists, as pixmaps can't be made before it.
QIcon LayoutIcon(LayoutPicture picture)
{
    // Made once: the section captions copy these pictures, so equal pictures are the same icon.
    static const QIcon icons[4] = {
        [] {
            QPixmap pixmap = blankPixmap(12);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.moveTo(2, 8);
            path.lineTo(6, 4);
            path.lineTo(10, 8);
            painter.setPen(QPen(Qt::white, 2));
            painter.drawPath(path);
            return QIcon(pixmap);
        }(),
        [] {
            QPixmap pixmap = blankPixmap(12);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.moveTo(2, 4);
            path.lineTo(6, 8);
            path.lineTo(10, 4);
            painter.setPen(QPen(Qt::white, 2));
            painter.drawPath(path);
            return QIcon(pixmap);
        }(),
        [] {
            QPixmap pixmap = blankPixmap(12);
            QPainter painter(&pixmap);
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(1, 1, 9, 9);
            // A second line directly under the top edge thickens it into a title bar, which makes
            // the frame look like a window.
            painter.drawLine(1, 2, 10, 2);
            return QIcon(pixmap);
        }(),
        [] {
            QPixmap pixmap = blankPixmap(12);
            QPainter painter(&pixmap);
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(3, 1, 7, 6);
            // The filled area hides the lines of the back frame where the front one covers them.
            // It is painted in the default caption colour rather than left transparent, so it
            // blends into a band of that colour.
            painter.fillRect(1, 4, 7, 6, kCaptionColor);
            painter.drawRect(1, 4, 7, 6);
            return QIcon(pixmap);
        }(),
    };
    return icons[int(picture)];
}

// SectionCaption --------------------------------------------------------------------------------------

// The caption's text, cut to the band's width so that its last keptEnd characters stay in view.
class SectionCaption::CaptionLabel : public QLabel
{
public:
    CaptionLabel(const QString &text, QWidget *parent)
        : QLabel(text, parent)
    {
    }

    void setKeptEnd(qsizetype keptEnd)
    {
        // The kept end decides both the least width and the drawn text, so the layout has to ask
        // for the size again and the label has to be repainted.
        m_keptEnd = keptEnd;
        updateGeometry();
        update();
    }

    // Works out what is drawn. Text that fits comes back unchanged; otherwise the head is
    // shortened with an ellipsis and the kept end is put behind it. The painting and the tool tip
    // both use this result, so they agree on whether something is cut.
    QString shownText() const
    {
        const QString whole = text();
        const QFontMetrics metrics(font());
        const int room = contentsRect().width();
        if (metrics.horizontalAdvance(whole) <= room)
            return whole;
        // A negative count keeps nothing, and one beyond the text's length keeps the whole text.
        const qsizetype kept = std::clamp<qsizetype>(m_keptEnd, 0, whole.size());
        const QString end = whole.right(kept);
        const int endWidth = metrics.horizontalAdvance(end);
        // With nothing to keep, or when the kept end alone fills the room, the text is cut at its
        // right end in the usual way.
        if (kept == 0 || endWidth >= room)
            return metrics.elidedText(whole, Qt::ElideRight, room);
        // One pixel spare: the two parts drawn as one may kern a little wider than measured apart.
        const QString head = metrics.elidedText(whole.left(whole.size() - kept), Qt::ElideRight, room - endWidth - 1);
        return head + end;
    }

    // The band may be narrower than the text: what has to stay in view sets its least width.
    QSize minimumSizeHint() const override
    {
        const QSize least = QLabel::minimumSizeHint();
        // Without a kept end the label's own hint stands, which for unwrapped text is the width of
        // the whole text.
        if (m_keptEnd <= 0)
            return least;
        const QFontMetrics metrics(font());
        // Room for an ellipsis in place of the head, the kept end, and the same spare pixel that
        // shownText takes off. A count beyond the text's length simply measures the whole text.
        return {metrics.horizontalAdvance(QChar(0x2026) + text().right(m_keptEnd)) + 1, least.height()};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Replaces QLabel's painting so that the cut text is drawn while text() still returns the
        // whole one. The background isn't painted here; it comes from the caption's own filled
        // band.
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                              palette(), isEnabled(), shownText(), foregroundRole());
    }

    bool event(QEvent *event) override
    {
        // A tool tip set by the caller wins. Without one, the whole text is shown as the tip, but
        // only while the band cuts it.
        if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
            if (shownText() != text()) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
            } else {
                // A tip left over from a narrower band is removed, and ignoring the event lets Qt
                // offer it to the parent widget.
                QToolTip::hideText();
                event->ignore();
            }
            return true;
        }
        return QLabel::event(event);
    }

private:
    qsizetype m_keptEnd = 0;
};

SectionCaption::SectionCaption(const QString &name, const QString &text, int height, QWidget *parent)
    : QFrame(parent)
    , m_label(new CaptionLabel(text, this))
{
    setObjectName(name);
    // Set before any picture is added, because addPicture takes the button's height from the
    // band's height.
    setFixedHeight(height);
    // The band's colour is the palette's Window colour, which is painted only when the background
    // is filled automatically.
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(1);
    QFont bold = m_label->font();
    bold.setBold(true);
    m_label->setFont(bold);
    // The stretch gives the text all the width that is left, so pictures added later line up at
    // the right end in the order of their calls.
    layout->addWidget(m_label, 1);
    setActive(false);
}

// Returns the label as a plain QLabel, since its class is defined in this source only. Text set
// directly on it leaves the kept end of the earlier text in place; setText changes both.
QLabel *SectionCaption::label() const
{
    return m_label;
}

// keptEnd counts characters from the end of the text: with "Document: Interview 7" and 11, a
// narrow band still shows "Interview 7". Passing both together keeps an old count from being
// applied to a new text.
void SectionCaption::setText(const QString &text, qsizetype keptEnd)
{
    m_label->setText(text);
    m_label->setKeptEnd(keptEnd);
}

QString SectionCaption::shownText() const
{
    return m_label->shownText();
}

// Adds a button at the right end of the band. It belongs to the caption and comes back without a
// picture or a click action, which the caller supplies.
QToolButton *SectionCaption::addPicture(const QString &name, const QString &hint, int width)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // Leaves 2 pixels on either side of the picture and one above and below the button: in a band
    // 20 high, a width of 12 gives a button of 16 by 18. The picture itself is 12 by 12 whatever
    // the width.
    button->setFixedSize(width + 4, height() - 2);
    button->setIconSize(QSize(12, 12));
    button->setCursor(Qt::PointingHandCursor);
    layout()->addWidget(button);
    return button;
}

// Recolours the band through its palette. The label and the buttons inherit it, so the text colour
// is set for both of the roles they draw with. Every colour that isn't valid falls back to its
// default.
void SectionCaption::setActive(bool active)
{
    m_active = active;
    QPalette palette = this->palette();
    const QColor normal = m_normalColor.isValid() ? m_normalColor : kCaptionColor;
    const QColor highlighted = m_activeColor.isValid() ? m_activeColor : kActiveCaptionColor;
    const QColor text = m_textColor.isValid() ? m_textColor : QColor(Qt::white);
    palette.setColor(QPalette::Window, active ? highlighted : normal);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    setPalette(palette);
}

// An invalid colour brings back the default for that part. Running setActive with the remembered
// state repaints the band without changing whether it is active.
void SectionCaption::setColors(const QColor &normal, const QColor &active, const QColor &text)
{
    m_normalColor = normal;
    m_activeColor = active;
    m_textColor = text;
    setActive(m_active);
}

void SectionCaption::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    // A press on the text arrives here too, because a plain QLabel passes it on to its parent; the
    // picture buttons handle their own presses.
    if (event->button() == Qt::LeftButton)
        Q_EMIT pressed();
}

// DocumentRuler ---------------------------------------------------------------------------------------

DocumentRuler::DocumentRuler(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"WPRuler1"_s);
    setFixedHeight(26);
    // Without the automatic fill the grey Window colour set below would not be painted.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xF2, 0xF2, 0xF2));
    setPalette(palette);
}

void DocumentRuler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int left = 8;
    const int right = width() - 8;
    // In a widget narrower than the two margins of 8 the width would turn negative, so it is held
    // at 0.
    painter.fillRect(QRect(left, 5, std::max(right - left, 0), height() - 10), Qt::white);
    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.drawRect(QRect(left, 5, std::max(right - left, 0), height() - 10));
    // At 96 dots per inch and a scale of 1 a centimetre is 96 / 2.54 = 37.8 pixels.
    const double perCentimetre = logicalDpiX() / 2.54 * m_scale;
    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    painter.setPen(QColor(0x50, 0x50, 0x50));
    // Each step is a quarter of a centimetre. The position is multiplied out from the left edge
    // every time, so rounding to whole pixels doesn't add up along the ruler. The scale has to be
    // above zero for the steps to reach the right edge.
    for (int step = 1; left + step * perCentimetre / 4 < right; ++step) {
        const int x = left + int(step * perCentimetre / 4);
        // Full centimetres get their number, halves a longer mark and quarters a short one. At 96
        // dots per inch and scale 1, step 4 falls on x = 8 + 37 = 45 and shows "1", while step 2
        // is a half with 3 pixels above and below the middle.
        if (step % 4 == 0)
            painter.drawText(QRect(x - 8, 6, 16, height() - 12), Qt::AlignCenter, QString::number(step / 4));
        else
            painter.drawLine(x, height() / 2 - (step % 2 == 0 ? 3 : 1), x, height() / 2 + (step % 2 == 0 ? 3 : 1));
    }
}

// DocumentToolBar -------------------------------------------------------------------------------------

DocumentToolBar::DocumentToolBar(const QString &name, Kind kind, QWidget *parent)
    : QFrame(parent)
    , m_kind(kind)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setFixedHeight(kind == Kind::RichText ? 54 : 28);
    // The builders install the bar's layout, so one of them has to run before layout() is used
    // below.
    if (kind == Kind::RichText)
        buildRichText();
    else
        buildPlainText();
    // The bar never makes its window wider than the window wants: in a narrow window its last buttons are
    // cut off.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QToolButton *DocumentToolBar::addButton(const QString &name, const QIcon &icon, const QString &hint, bool checkable)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(icon);
    // The hint does more than inform: EnableToolButtons takes an empty one as the sign of a
    // spacer, so a real button needs a text here.
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setCheckable(checkable);
    // A click must not take the keyboard focus from the editor, so that typing goes on there after
    // a format is changed.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(16, 16));
    return button;
}

// Builds two rows, the font and colour lists above and the buttons below, and connects them. The
// connections look up m_editor at the time of the click, so changing the editor needs no
// reconnecting here.
void DocumentToolBar::buildRichText()
{
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(3, 1, 3, 1);
    rows->setSpacing(1);
    auto *lists = new QHBoxLayout;
    auto *buttons = new QHBoxLayout;
    lists->setSpacing(3);
    buttons->setSpacing(0);
    rows->addLayout(lists);
    rows->addLayout(buttons);

    m_fontName = new QFontComboBox(this);
    m_fontName->setObjectName(u"FontName"_s);
    // The list can be clicked and typed into, but the Tab key doesn't stop at it.
    m_fontName->setFocusPolicy(Qt::ClickFocus);
    m_fontName->setFixedWidth(170);
    m_fontSize = new QComboBox(this);
    m_fontSize->setObjectName(u"FontSize"_s);
    // Editable so that sizes outside the standard list can be typed and shown.
    m_fontSize->setEditable(true);
    m_fontSize->setFixedWidth(52);
    for (const int size : QFontDatabase::standardSizes())
        m_fontSize->addItem(QString::number(size));
    lists->addWidget(m_fontName);
    lists->addWidget(m_fontSize);

    const auto colourList = [this](const QString &name, const QString &hint) {
        auto *list = new QComboBox(this);
        list->setObjectName(name);
        list->setToolTip(hint);
        list->setFixedWidth(52);
        // White has to stay last: the background list starts on its last entry and treats white as
        // no background. The text colour list starts on the first entry, black.
        const QList<QColor> colours = {Qt::black, Qt::darkRed, Qt::red, QColor(0xFF, 0x80, 0x00), Qt::darkYellow,
                                       Qt::yellow, Qt::darkGreen, Qt::green, Qt::darkCyan, Qt::cyan,
                                       Qt::darkBlue, Qt::blue, Qt::darkMagenta, Qt::magenta, Qt::gray, Qt::white};
        for (const QColor &colour : colours) {
            QPixmap swatch(24, 12);
            swatch.fill(colour);
            // The temporary painter ends with this statement, so the swatch is finished before it
            // becomes an icon.
            QPainter(&swatch).drawRect(0, 0, 23, 11);
            // The entry has no text; the colour travels as the item's data, from where the
            // handlers below read it.
            list->addItem(QIcon(swatch), QString(), colour);
        }
        list->setIconSize(QSize(24, 12));
        return list;
    };
    auto *textColour = colourList(u"FontColor"_s, tr("Text colour"));
    auto *backColour = colourList(u"BackgroundColor"_s, tr("Background colour"));
    backColour->setCurrentIndex(int(backColour->count()) - 1);
    lists->addWidget(textColour);
    lists->addWidget(backColour);
    lists->addStretch(1);

    // This signal also fires when the font is set by code, which is why updateFormatButtons blocks
    // it while showing the caret's font. Only the family is merged, so size and style stay as they
    // are.
    connect(m_fontName, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        QTextCharFormat format;
        format.setFontFamilies({font.family()});
        mergeFormat(format);
    });
    connect(m_fontSize, &QComboBox::textActivated, this, [this](const QString &text) {
        bool ok = false;
        // The number is read with a decimal point whatever the locale: "12.5" is accepted, "12,5"
        // is ignored. Zero, negative and too large sizes are dropped as well.
        const double size = text.toDouble(&ok);
        if (!ok || size <= 0 || size > 1638)
            return;
        QTextCharFormat format;
        format.setFontPointSize(size);
        mergeFormat(format);
    });
    // activated is also sent when the current entry is picked again, so the same colour can be
    // applied to one selection after another.
    connect(textColour, &QComboBox::activated, this, [this, textColour](int index) {
        QTextCharFormat format;
        format.setForeground(textColour->itemData(index).value<QColor>());
        mergeFormat(format);
    });
    connect(backColour, &QComboBox::activated, this, [this, backColour](int index) {
        const QColor colour = backColour->itemData(index).value<QColor>();
        QTextCharFormat format;
        // White removes the background brush instead of painting white, so the page's own colour
        // shows through.
        if (colour == QColor(Qt::white))
            format.setBackground(Qt::NoBrush);
        else
            format.setBackground(colour);
        mergeFormat(format);
    });

    // The numbered buttons, in the bar's order. Those that open, save, print, search and cut (which must
    // keep coding marks whole) show once the window gives their commands.
    struct ButtonDef
    {
        QIcon icon;
        QString hint;
        bool checkable;
        bool shown;
    };
    // An entry's position, counted from 0, is its index in m_buttons, and the order, the command
    // table and the connections below use these numbers. An entry inserted in the middle shifts
    // them all. The last five, from 24 on, are spacers.
    const QList<ButtonDef> defs = {
        {letterIcon(u"B"_s, true, false, false, false), tr("Bold"), true, true},
        {letterIcon(u"I"_s, false, true, false, false), tr("Italic"), true, true},
        {letterIcon(u"U"_s, false, false, true, false), tr("Underline"), true, true},
        {subscriptIcon(), tr("Subscript"), true, true},
        {letterIcon(u"S"_s, false, false, false, true), tr("Strike out"), true, true},
        {alignmentIcon(Qt::AlignLeft), tr("Align left"), true, true},
        {alignmentIcon(Qt::AlignHCenter), tr("Center"), true, true},
        {alignmentIcon(Qt::AlignRight), tr("Align right"), true, true},
        {alignmentIcon(Qt::AlignJustify), tr("Justify"), true, true},
        {openIcon(), tr("Open"), false, false},
        {saveIcon(), tr("Save"), false, false},
        {printIcon(false), tr("Print"), false, false},
        {printIcon(true), tr("Printer setup"), false, false},
        {undoIcon(), tr("Undo"), false, true},
        {scissorsIcon(), tr("Cut"), false, false},
        {sheetsIcon(false), tr("Copy"), false, true},
        {sheetsIcon(true), tr("Paste"), false, true},
        {MagnifierIcon(), tr("Find"), false, false},
        {replaceIcon(), tr("Replace"), false, false},
        {spellIcon(), tr("Spell check"), false, true},
        {tableIcon(), tr("Create table"), false, true},
        {bulletIcon(), tr("Bullets"), true, true},
        {indentIcon(false), tr("Decrease indent"), false, true},
        {indentIcon(true), tr("Increase indent"), false, true},
        {spacerIcon(), QString(), false, true},
        {spacerIcon(), QString(), false, true},
        {spacerIcon(), QString(), false, true},
        {spacerIcon(), QString(), false, true},
        {spacerIcon(), QString(), false, true},
    };
    for (int i = 0; i < defs.size(); ++i) {
        const ButtonDef &def = defs.at(i);
        // The object names count from 1 while the indexes count from 0: Bold at index 0 is
        // WPToolButton1, Spell check at index 19 is WPToolButton20.
        QToolButton *button = addButton(u"WPToolButton"_s + QString::number(i + 1), def.icon, def.hint, def.checkable);
        button->setVisible(def.shown);
        m_buttons.append(button);
    }
    // The spacers separate the groups: after the character formats, the alignments, the clipboard
    // and the lists.
    const QList<int> order = {0, 1, 2, 3, 4, 24, 5, 6, 7, 8, 25, 9, 10, 11, 12, 13, 14, 15, 16, 26,
                              17, 18, 19, 20, 27, 21, 22, 23, 28};
    for (const int index : order) {
        QToolButton *button = m_buttons.at(index);
        // Spacers are narrow and disabled, so they can't be clicked; EnableToolButtons leaves them
        // that way.
        if (index >= 24) {
            button->setFixedWidth(8);
            button->setEnabled(false);
        }
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    const std::pair<Command, int> commands[] = {
        {Command::Open, 9}, {Command::Save, 10}, {Command::Print, 11}, {Command::PrinterSetup, 12}, {Command::Cut, 14},
        {Command::Find, 17}, {Command::Replace, 18}, {Command::SpellCheck, 19}, {Command::CreateTable, 20}};
    for (const auto &entry : commands) {
        const Command command = entry.first;
        m_commandButtons.insert(int(command), m_buttons.at(entry.second));
        // The command is looked up at the click, so a function given later through setCommand
        // takes effect without a new connection.
        connect(m_buttons.at(entry.second), &QToolButton::clicked, this, [this, command] { runCommand(command); });
    }

    m_bold = m_buttons.at(0);
    m_italic = m_buttons.at(1);
    m_underline = m_buttons.at(2);
    m_subscript = m_buttons.at(3);
    m_strikeOut = m_buttons.at(4);
    // Left, centre, right, justify: the alignment values below and the checks in
    // updateFormatButtons rely on this order.
    m_alignments = {m_buttons.at(5), m_buttons.at(6), m_buttons.at(7), m_buttons.at(8)};

    // clicked is sent for the user's clicks but not for setChecked, so showing the caret's format
    // in updateFormatButtons can't change the text. The same holds for the format buttons that
    // follow.
    connect(m_bold, &QToolButton::clicked, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(format);
    });
    connect(m_italic, &QToolButton::clicked, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontItalic(on);
        mergeFormat(format);
    });
    connect(m_underline, &QToolButton::clicked, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontUnderline(on);
        mergeFormat(format);
    });
    connect(m_subscript, &QToolButton::clicked, this, [this](bool on) {
        QTextCharFormat format;
        format.setVerticalAlignment(on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
        mergeFormat(format);
    });
    connect(m_strikeOut, &QToolButton::clicked, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontStrikeOut(on);
        mergeFormat(format);
    });
    // AlignAbsolute makes left and right mean the sides of the page, even in a paragraph written
    // from right to left, where they would otherwise be swapped.
    const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter, Qt::AlignRight | Qt::AlignAbsolute,
                                        Qt::AlignJustify};
    for (int i = 0; i < 4; ++i) {
        connect(m_alignments.at(i), &QToolButton::clicked, this, [this, alignment = alignments[i]] {
            if (m_editor && !m_editor->isReadOnly())
                m_editor->setAlignment(alignment);
            // The click has already toggled this one button. Reading the alignment back sets the
            // four together, so that clicking the pressed one again doesn't leave them all up, and
            // a refused change in a read-only editor is undone on the bar.
            updateFormatButtons();
        });
    }
    connect(m_buttons.at(13), &QToolButton::clicked, this, [this] {
        if (m_editor && !m_editor->isReadOnly())
            m_editor->undo();
    });
    connect(m_buttons.at(15), &QToolButton::clicked, this, [this] {
        // Copying doesn't change the text, so unlike undo and paste it also works in a read-only
        // editor.
        if (m_editor)
            m_editor->copy();
    });
    connect(m_buttons.at(16), &QToolButton::clicked, this, [this] {
        if (m_editor && !m_editor->isReadOnly())
            m_editor->paste();
    });
    connect(m_buttons.at(21), &QToolButton::clicked, this, [this](bool on) {
        if (!m_editor || m_editor->isReadOnly())
            return;
        QTextCursor cursor = m_editor->textCursor();
        if (on) {
            cursor.createList(QTextListFormat::ListDisc);
        } else if (QTextList *list = cursor.currentList()) {
            // Only the paragraph with the caret leaves the list; the other entries keep their
            // bullets.
            list->remove(cursor.block());
            // A paragraph taken out of a list keeps the list's indent as its own, so the format is
            // read after the removal and the indent set back to 0.
            QTextBlockFormat format = cursor.blockFormat();
            format.setIndent(0);
            cursor.setBlockFormat(format);
        }
        updateFormatButtons();
    });
    for (const int index : {22, 23}) {
        // The captured flag is worked out while connecting, so both buttons share the code and
        // differ only in the sign of the step.
        connect(m_buttons.at(index), &QToolButton::clicked, this, [this, more = index == 23] {
            if (!m_editor || m_editor->isReadOnly())
                return;
            QTextCursor cursor = m_editor->textCursor();
            QTextBlockFormat format = cursor.blockFormat();
            // The indent stops at 0: decreasing a paragraph that has none leaves it where it is.
            format.setIndent(std::max(format.indent() + (more ? 1 : -1), 0));
            cursor.setBlockFormat(format);
        });
    }
}

// Builds the single row for plain text. Its buttons aren't entered in m_buttons, so
// EnableToolButtons reaches only the three registered as commands. Cut acts on the editor directly
// here, while in the rich text bar it is a command of the window.
void DocumentToolBar::buildPlainText()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 1, 3, 1);
    layout->setSpacing(0);
    QToolButton *undo = addButton(u"PlainUndo"_s, undoIcon(), tr("Undo"), false);
    QToolButton *copy = addButton(u"PlainCopy"_s, sheetsIcon(false), tr("Copy"), false);
    QToolButton *cut = addButton(u"PlainCut"_s, scissorsIcon(), tr("Cut"), false);
    QToolButton *paste = addButton(u"PlainPaste"_s, sheetsIcon(true), tr("Paste"), false);
    QToolButton *find = addButton(u"PlainFind"_s, MagnifierIcon(), tr("Find"), false);
    QToolButton *replace = addButton(u"PlainReplace"_s, replaceIcon(), tr("Replace"), false);
    QToolButton *spell = addButton(u"PlainSpellCheck"_s, spellIcon(), tr("Spell check"), false);
    for (QToolButton *button : {undo, copy, cut, paste, find, replace, spell})
        layout->addWidget(button);
    // Find and replace show once the window gives their commands.
    find->hide();
    replace->hide();
    layout->addStretch(1);
    // Spell check stays visible from the start, unlike the two hidden above, because runCommand
    // has a built-in action for it.
    for (const auto &entry : {std::pair{Command::Find, find}, std::pair{Command::Replace, replace},
                              std::pair{Command::SpellCheck, spell}}) {
        const Command command = entry.first;
        m_commandButtons.insert(int(command), entry.second);
        connect(entry.second, &QToolButton::clicked, this, [this, command] { runCommand(command); });
    }
    connect(undo, &QToolButton::clicked, this, [this] {
        if (m_editor && !m_editor->isReadOnly())
            m_editor->undo();
    });
    connect(copy, &QToolButton::clicked, this, [this] {
        if (m_editor)
            m_editor->copy();
    });
    connect(cut, &QToolButton::clicked, this, [this] {
        if (m_editor && !m_editor->isReadOnly())
            m_editor->cut();
    });
    connect(paste, &QToolButton::clicked, this, [this] {
        if (m_editor && !m_editor->isReadOnly())
            m_editor->paste();
    });
}

// Makes editor the one the bar works on. The old editor's connections are cut first, since its
// caret would otherwise go on refreshing a bar that belongs to another text. With null the buttons
// keep their last look and their actions do nothing.
void DocumentToolBar::setEditor(QTextEdit *editor)
{
    if (editor == m_editor)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_editorConnections))
        disconnect(connection);
    m_editorConnections.clear();
    m_editor = editor;
    if (editor && m_kind == Kind::RichText) {
        m_editorConnections.append(
            connect(editor, &QTextEdit::currentCharFormatChanged, this, &DocumentToolBar::updateFormatButtons));
        // Alignment and lists belong to the paragraph and can differ while the character format
        // stays the same, so the caret's moves are followed as well.
        m_editorConnections.append(
            connect(editor, &QTextEdit::cursorPositionChanged, this, &DocumentToolBar::updateFormatButtons));
    }
    updateFormatButtons();
}

// Enables the bar's buttons again and then restores what setCommandEnabled last said for each
// command. The second loop has to come last, or a disabled command would be switched on by the
// first.
void DocumentToolBar::EnableToolButtons()
{
    for (QToolButton *button : std::as_const(m_buttons)) {
        // The spacers only keep the groups apart.
        if (!button->toolTip().isEmpty())
            button->setEnabled(true);
    }
    for (auto it = m_commandEnabled.cbegin(); it != m_commandEnabled.cend(); ++it) {
        if (QToolButton *button = m_commandButtons.value(it.key()))
            button->setEnabled(it.value());
    }
}

void DocumentToolBar::setCommandEnabled(Command command, bool enabled)
{
    // The state is remembered even if this kind of bar has no button for the command, and
    // EnableToolButtons applies it again later.
    m_commandEnabled.insert(int(command), enabled);
    if (QToolButton *button = commandButton(command))
        button->setEnabled(enabled);
}

// Gives a command its action, replacing an earlier one, and shows its button if it was hidden. An
// empty function also counts as given: the button shows, but a click does nothing, not even the
// built-in action.
void DocumentToolBar::setCommand(Command command, std::function<void()> run)
{
    m_commands.insert(int(command), std::move(run));
    if (QToolButton *button = commandButton(command))
        button->show();
}

QToolButton *DocumentToolBar::commandButton(Command command) const
{
    // Null when the bar has no such button, as for Open in the plain text bar; callers check for
    // that.
    return m_commandButtons.value(int(command));
}

// A function given by the window comes first. Without one, spell check and table creation fall
// back to the bar's own actions and the other commands do nothing.
void DocumentToolBar::runCommand(Command command)
{
    const auto given = m_commands.constFind(int(command));
    if (given != m_commands.cend()) {
        if (*given)
            (*given)();
        return;
    }
    if (command == Command::SpellCheck)
        spellCheckEditor();
    else if (command == Command::CreateTable)
        createTableInEditor();
}

void DocumentToolBar::spellCheckEditor()
{
    // Changes are allowed here, but RunSpellCheck still withholds them from a read-only editor,
    // and it accepts a null one.
    RunSpellCheck(m_editor, true, window());
}

void DocumentToolBar::createTableInEditor()
{
    (void)InsertTableAtCaret(m_editor, window());   // cancelled or read-only: nothing to do
}

// The common way for font, colour and character style changes. The format holds just the
// properties to change, so merging leaves the others alone: making mixed text bold keeps its fonts
// and colours.
void DocumentToolBar::mergeFormat(const QTextCharFormat &format)
{
    if (!m_editor || m_editor->isReadOnly())
        return;
    QTextCursor cursor = m_editor->textCursor();
    // Without a selection the format applies to what is typed next; with one it applies to the
    // selected text.
    if (!cursor.hasSelection())
        m_editor->mergeCurrentCharFormat(format);
    else
        cursor.mergeCharFormat(format);
    updateFormatButtons();
}

// Shows the format at the caret on the rich text bar; it reads from the editor and writes to the
// controls, not the other way round.
void DocumentToolBar::updateFormatButtons()
{
    if (m_kind != Kind::RichText || !m_editor)
        return;
    const QTextCharFormat format = m_editor->currentCharFormat();
    // Without the block, showing the caret's font would send currentFontChanged, and mergeFormat
    // would write that font into the text merely because the caret moved.
    const QSignalBlocker blockName(m_fontName);
    const QSignalBlocker blockSize(m_fontSize);
    // What the format leaves open comes from the document's default font.
    const QFont defaultFont = m_editor->document()->defaultFont();
    const QStringList families = format.fontFamilies().toStringList();
    m_fontName->setCurrentFont(QFont(families.isEmpty() ? defaultFont.family() : families.constFirst()));
    // A size of 0 means that the format sets none: in a document with an 11 point default font,
    // unformatted text shows 11.
    const double size = format.fontPointSize() > 0 ? format.fontPointSize() : defaultFont.pointSizeF();
    m_fontSize->setEditText(QString::number(size));
    // Heavier weights than Bold count as bold too, while DemiBold leaves the button up.
    m_bold->setChecked(format.fontWeight() >= QFont::Bold);
    m_italic->setChecked(format.fontItalic());
    m_underline->setChecked(format.fontUnderline());
    m_subscript->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSubScript);
    m_strikeOut->setChecked(format.fontStrikeOut());
    const Qt::Alignment alignment = m_editor->alignment();
    m_alignments.at(0)->setChecked(alignment & Qt::AlignLeft);
    m_alignments.at(1)->setChecked(alignment & Qt::AlignHCenter);
    m_alignments.at(2)->setChecked(alignment & Qt::AlignRight);
    m_alignments.at(3)->setChecked(alignment & Qt::AlignJustify);
    // Index 21 is the bullets button. It is down in a list of whatever style, so a click in a
    // numbered list takes the paragraph out of it.
    m_buttons.at(21)->setChecked(m_editor->textCursor().currentList() != nullptr);
}

void DocumentToolBar::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    // A press that a child doesn't handle is passed on to the bar, so the position is checked too:
    // only a press beside the buttons and lists counts as the empty area.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        Q_EMIT emptyAreaPressed();
}

// Raises the window's least width until its title can be read. It measures the title as it is now,
// so it has to run after the title is set and again when the title changes.
void FitTitle(QWidget *window)
{
    // Room for the title bar's icon and buttons beside the text.
    constexpr int decoration = 160;
    const int wanted = window->fontMetrics().horizontalAdvance(window->windowTitle()) + decoration;
    const QScreen *screen = window->screen();
    // The title may claim at most nine tenths of the screen's usable width; without a screen there
    // is no such limit.
    const int most = screen ? int(screen->availableGeometry().width() * 0.9) : wanted;
    // The least width can grow here but not shrink. A title 300 wide wants 460 pixels; on a screen
    // with 1000 usable pixels the limit is 900, so 460 is set unless the window already asks for
    // more.
    window->setMinimumWidth(std::max(window->minimumWidth(), std::min(wanted, most)));
}
