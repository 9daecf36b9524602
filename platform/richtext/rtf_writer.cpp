/*
 * Turns a QTextDocument, or the selection of a cursor, into RTF bytes. The body is built first:
 * the frame tree is flattened into a list of paragraphs and tables, and each is written with the
 * control words its format needs. Fonts, colours and lists get their numbers as the body meets
 * them, so the header tables are put together afterwards and placed in front. A stack of run
 * properties mirrors what a reader holds in each open group, which lets a run write just what
 * changes. Hyperlinks are fields that close at paragraph, cell and row ends and open again where
 * the link runs on.
 */
#include "platform/richtext/rtf_writer.h"

#include "platform/richtext/page_setup.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_paragraph_words.h"
#include "platform/richtext/rtf_units.h"
#include "platform/richtext/text_objects.h"
#include "platform/rtl/markers.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cmath>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int defaultTableWidthTwips = 9360;   // 6.5 inches, the text width of a letter page

// Writes the low eight bits as an RTF hex escape, so 0xE9 becomes \'e9. The two digits are fixed,
// so no delimiter is needed after them.
void AppendHexByte(QByteArray &out, unsigned value)
{
    static const char digits[] = "0123456789abcdef";
    out.append("\\'");
    out.append(digits[(value >> 4) & 0xF]);
    out.append(digits[value & 0xF]);
}

// Appends text escaped for RTF. In names, tabs and line breaks are escaped characters too, so that a
// name never holds a control word.
void AppendEscaped(QByteArray &out, QStringView text, bool name)
{
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        // These three are RTF syntax; written bare they would start a control word or open or
        // close a group.
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out.append('\\');
            out.append(char(unit));
            continue;
        }
        if (!name) {
            // The trailing space belongs to the control word and is swallowed by the reader.
            // Without it a tab before "x" would read as the unknown word \tabx.
            if (unit == u'\t') {
                out.append("\\tab ");
                continue;
            }
            if (unit == QChar::LineSeparator) {
                out.append("\\line ");
                continue;
            }
            // The optional and the non-breaking hyphen are control symbols, a backslash and one
            // character that is no letter, so unlike \tab they take no trailing space.
            if (unit == 0x00AD) {
                out.append("\\-");
                continue;
            }
            if (unit == 0x2011) {
                out.append("\\_");
                continue;
            }
        }
        if (unit < 0x20 || unit == 0x7F) {
            AppendHexByte(out, unit);
            continue;
        }
        if (unit < 0x80) {
            out.append(char(unit));
            continue;
        }
        // The header declares code page 1252, so a character found there fits in one byte. A
        // result below 0x80 falls through to the Unicode escape.
        const int byte = Marker::Windows1252Byte(ch);
        if (byte >= 0x80) {
            AppendHexByte(out, unsigned(byte));
            continue;
        }
        out.append("\\u");
        out.append(QByteArray::number(unit > 0x7FFF ? int(unit) - 65536 : int(unit)));
        // Names keep the fixed "?"; in text the fallback is escaped, which some readers need to
        // read the character after it.
        out.append(name ? "?" : "\\'3f");
    }
}

// The character state of a reader at one point of the output. The defaults are font 0, 12 points
// and the automatic colours, which is what a reader starts from before any run has been written.
struct RunProps {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    int underline = QTextCharFormat::NoUnderline;
    int verticalAlignment = QTextCharFormat::AlignNormal;
    int foreground = 0;
    int background = 0;
    // Compares every field, so a new field takes part by itself. It also needs its own test in
    // setRunProps, or a change would be recorded as written without reaching the output.
    bool operator==(const RunProps &) const = default;
};

// Holds the state of one pass over one document. write() does not clear the output or the tables,
// so a writer serves a single call. The document is not owned and must outlive the writer.
class RtfWriter
{
public:
    explicit RtfWriter(const QTextDocument *document) : m_document(document) {}

    QByteArray write();

private:
    using Item = std::variant<QTextBlock, QTextTable *>;

    // With flattenTables set, the paragraphs in a table's cells are collected in place of the
    // table itself.
    void collectItems(QTextFrame *frame, bool flattenTables, QList<Item> &items) const;
    void writeItems(const QList<Item> &items, bool inCell);
    void writeBlock(const QTextBlock &block, bool inCell);
    void writeTable(QTextTable *table);
    void writePicture(const QTextImageFormat &format);
    void writeMarkObject(int pos, const MarkObjectInfo &info);
    void writeListMark(const QString &mark, const QTextCharFormat &format, bool inCell);
    void writeText(QStringView text);
    void word(const char *controlWord);
    void word(const char *controlWord, int value);
    void openGroup();
    void closeGroup();
    void setRunProps(const RunProps &props);
    RunProps propsOf(const QTextCharFormat &format);
    int fontIndex(const QString &family);
    int colorIndex(const QColor &color);
    void openLinkField(const QString &target);
    void closeLinkField();
    void closeLinkFields();
    void syncLinkFields();

    const QTextDocument *m_document;
    QByteArray m_out;
    // True while the output ends in a control word, so that text coming next needs a space first.
    // Code that appends to m_out directly has to set this to match what it wrote.
    bool m_needDelimiter = false;
    // One entry for the document level and one more for each open group. The first is not popped,
    // so back() is valid throughout.
    std::vector<RunProps> m_props{RunProps()};
    QStringList m_fonts;
    QHash<QString, int> m_fontIndexes;
    // The colour at position i has the number i + 1 in the output, since 0 stands for the
    // automatic colour.
    QList<QColor> m_colors;
    QHash<QRgb, int> m_colorIndexes;
    QString m_defaultFamily;
    qreal m_defaultPointSize = 12;
    // Positions of the marks that ListMarks reports as start or end of a bookmark or hyperlink;
    // marks elsewhere are not written.
    QSet<int> m_paired;
    QList<QString> m_openLinks;       // hyperlinks whose start was written, in order
    QList<QString> m_fields;          // HYPERLINK fields open in the output, outermost first
    QHash<const QTextList *, int> m_lists;   // the lists written, numbered from 1 as their \\ls
    // The format at position n - 1 belongs to list number n; the header's list tables are built
    // from this order.
    QList<QTextListFormat> m_listFormats;
};

void RtfWriter::word(const char *controlWord)
{
    // No space is written here, because a following backslash or brace ends the word as well. Only
    // text needs one, and writeText adds it.
    m_out.append('\\');
    m_out.append(controlWord);
    m_needDelimiter = true;
}

void RtfWriter::word(const char *controlWord, int value)
{
    m_out.append('\\');
    m_out.append(controlWord);
    m_out.append(QByteArray::number(value));
    m_needDelimiter = true;
}

void RtfWriter::openGroup()
{
    m_out.append('{');
    m_needDelimiter = false;
    // A group inherits the properties around it, so the new entry starts as a copy. When the group
    // closes, the reader drops back to the outer properties, and popping the entry does the same
    // here.
    m_props.push_back(m_props.back());
}

void RtfWriter::closeGroup()
{
    m_out.append('}');
    m_needDelimiter = false;
    if (m_props.size() > 1)
        m_props.pop_back();
}

void RtfWriter::writeText(QStringView text)
{
    // Returning before the flag is touched leaves a pending delimiter for the next text that is
    // not empty.
    if (text.isEmpty())
        return;
    // Without the space, \b followed by the text "old" would read as the word \bold.
    if (m_needDelimiter)
        m_out.append(' ');
    AppendEscaped(m_out, text, false);
    // An escape that ends in a control word ("\tab ") carries its own delimiter.
    m_needDelimiter = false;
}

int RtfWriter::fontIndex(const QString &family)
{
    // An empty family stands for the document's default, which write() registers first so that it
    // gets number 0, the font named by \deff0.
    const QString name = family.isEmpty() ? m_defaultFamily : family;
    const auto found = m_fontIndexes.constFind(name);
    if (found != m_fontIndexes.cend())
        return *found;
    const int index = int(m_fonts.size());
    m_fonts.append(name);
    m_fontIndexes.insert(name, index);
    return index;
}

int RtfWriter::colorIndex(const QColor &color)
{
    // The alpha part is dropped, so colours that differ only in opacity share one entry.
    const QRgb key = color.rgb() & 0xFFFFFF;
    const auto found = m_colorIndexes.constFind(key);
    if (found != m_colorIndexes.cend())
        return *found;
    m_colors.append(QColor::fromRgb(key));
    const int index = int(m_colors.size());   // index 0 is the automatic colour
    m_colorIndexes.insert(key, index);
    return index;
}

// Reduces a Qt format to what RTF can express here. Looking up a font or colour adds it to the
// tables when it is new, so this must run before the header is put together.
RunProps RtfWriter::propsOf(const QTextCharFormat &format)
{
    RunProps props;
    // Only the first family of the list is kept. The single-family property is the fallback for
    // formats that carry no list.
    QString family = format.fontFamilies().toStringList().value(0);
    if (family.isEmpty() && format.hasProperty(QTextFormat::FontFamily))
        family = format.stringProperty(QTextFormat::FontFamily);
    props.font = fontIndex(family);
    qreal points = format.fontPointSize();
    // A size in pixels is converted at 96 pixels to 72 points per inch: 16 pixels give 12 points,
    // written as 24 half-points.
    if (points <= 0 && format.hasProperty(QTextFormat::FontPixelSize))
        points = format.intProperty(QTextFormat::FontPixelSize) * 0.75;
    if (points <= 0)
        points = m_defaultPointSize;
    // RTF counts font sizes in half-points, so 10.5 points become 21. The clamp keeps the value
    // positive and within bounds.
    props.halfPoints = std::clamp(int(std::lround(points * 2)), 2, 3276);
    // RTF bold is a switch without weights, so DemiBold and heavier count as bold and lighter
    // weights as regular.
    props.bold = format.fontWeight() >= QFont::DemiBold;
    props.italic = format.fontItalic();
    props.strike = format.fontStrikeOut();
    QTextCharFormat::UnderlineStyle underline = format.underlineStyle();
    if (underline == QTextCharFormat::NoUnderline && format.fontUnderline())
        underline = QTextCharFormat::SingleUnderline;
    if (underline == QTextCharFormat::SpellCheckUnderline)
        underline = QTextCharFormat::NoUnderline;   // drawn by a spelling check, not written
    props.underline = underline;
    props.verticalAlignment = format.verticalAlignment();
    // Alignments such as middle or top have no counterpart among the words written here and count
    // as normal.
    if (props.verticalAlignment != QTextCharFormat::AlignSuperScript
        && props.verticalAlignment != QTextCharFormat::AlignSubScript)
        props.verticalAlignment = QTextCharFormat::AlignNormal;
    // Without a brush the number stays 0, the automatic colour, which leaves the choice to the
    // reader.
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        props.foreground = colorIndex(format.foreground().color());
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
        props.background = colorIndex(format.background().color());
    return props;
}

// Brings the current group's state to the wanted one by writing the differences. Going from
// regular to bold writes \b, and going back writes \b0; a run with the same properties writes
// nothing.
void RtfWriter::setRunProps(const RunProps &want)
{
    // The reference stays valid to the end because word() does not touch the stack.
    RunProps &have = m_props.back();
    if (want == have)
        return;
    if (want.font != have.font)
        word("f", want.font);
    if (want.halfPoints != have.halfPoints)
        word("fs", want.halfPoints);
    if (want.bold != have.bold)
        want.bold ? word("b") : word("b", 0);
    if (want.italic != have.italic)
        want.italic ? word("i") : word("i", 0);
    if (want.strike != have.strike)
        want.strike ? word("strike") : word("strike", 0);
    if (want.underline != have.underline) {
        switch (want.underline) {
        case QTextCharFormat::NoUnderline: word("ulnone"); break;
        case QTextCharFormat::DotLine: word("uld"); break;
        case QTextCharFormat::DashUnderline: word("uldash"); break;
        case QTextCharFormat::DashDotLine: word("uldashd"); break;
        case QTextCharFormat::DashDotDotLine: word("uldashdd"); break;
        case QTextCharFormat::WaveUnderline: word("ulwave"); break;
        // Single underline, and any style without a word of its own above, becomes a plain
        // underline.
        default: word("ul"); break;
        }
    }
    if (want.verticalAlignment != have.verticalAlignment) {
        if (want.verticalAlignment == QTextCharFormat::AlignSuperScript)
            word("super");
        else if (want.verticalAlignment == QTextCharFormat::AlignSubScript)
            word("sub");
        else
            word("nosupersub");
    }
    if (want.foreground != have.foreground)
        word("cf", want.foreground);
    if (want.background != have.background)
        word("highlight", want.background);
    have = want;
}

// Lists the frame's content in document order. Frames that are not tables dissolve into their
// paragraphs. A flattened 2 by 2 table with one paragraph in each cell gives four paragraphs, row
// by row.
void RtfWriter::collectItems(QTextFrame *frame, bool flattenTables, QList<Item> &items) const
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            QTextTable *table = qobject_cast<QTextTable *>(child);
            if (table && !flattenTables) {
                items.append(table);
            } else if (table) {
                for (int row = 0; row < table->rows(); ++row) {
                    for (int column = 0; column < table->columns(); ++column) {
                        const QTextTableCell cell = table->cellAt(row, column);
                        // cellAt returns the same cell for each position a merged cell covers.
                        // Taking it only at its top left position keeps its paragraphs from being
                        // collected several times.
                        if (cell.row() != row || cell.column() != column)
                            continue;
                        for (auto cellIt = cell.begin(); !cellIt.atEnd(); ++cellIt) {
                            if (cellIt.currentBlock().isValid())
                                items.append(cellIt.currentBlock());
                            else if (cellIt.currentFrame())
                                collectItems(cellIt.currentFrame(), true, items);
                        }
                    }
                }
            } else {
                collectItems(child, flattenTables, items);
            }
        } else if (it.currentBlock().isValid()) {
            items.append(it.currentBlock());
        }
    }
}

// \par separates paragraphs here and does not end the last one. In a cell \cell ends the last
// paragraph, so a \par before it would add an empty one.
void RtfWriter::writeItems(const QList<Item> &items, bool inCell)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item &item = items.at(i);
        const bool last = i + 1 == items.size();
        if (const auto *table = std::get_if<QTextTable *>(&item)) {
            writeTable(*table);
            continue;
        }
        const QTextBlock block = std::get<QTextBlock>(item);
        // The empty paragraph a document must hold before a table that starts it is not the user's.
        if (i == 0 && block.length() == 1 && !last && std::holds_alternative<QTextTable *>(items.at(1)))
            continue;
        writeBlock(block, inCell);
        // A field must not reach across the paragraph end. The hyperlinks themselves stay in
        // m_openLinks, from which the next writeBlock opens their fields again.
        closeLinkFields();
        if (!last) {
            word("par");
            m_out.append("\r\n");
            // The line break already ends the \par word, and readers ignore it; a further space
            // would show up as text.
            m_needDelimiter = false;
        }
    }
}

void RtfWriter::writeBlock(const QTextBlock &block, bool inCell)
{
    const QTextBlockFormat format = block.blockFormat();
    // \pard resets the paragraph to its defaults, so the code below may leave out left alignment
    // and zero values. It also clears \intbl, which is why a paragraph in a cell states that
    // again.
    word("pard");
    if (inCell)
        word("intbl");
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        word("qr");
    else if (alignment & Qt::AlignHCenter)
        word("qc");
    else if (alignment & Qt::AlignJustify)
        word("qj");
    qreal left = format.leftMargin() + format.indent() * m_document->indentWidth();
    qreal firstLine = format.textIndent();
    QString listPrefix;
    if (QTextList *list = block.textList()) {
        const QTextListFormat listFormat = list->format();
        // In a list the list's level replaces the block's own indent, so the indent added above is
        // taken off again. With no margin, a block indent of 1 at 40 pixels and a list indent of
        // 2, the sum is 40 + 48 - 40 = 48 pixels, written as \li720.
        left += std::max(1, listFormat.indent()) * TwipsToPixels(360) - format.indent() * m_document->indentWidth();
        // A hanging first line of 360 twips, one list step, leaves room for the mark. It takes the
        // place of the block's own text indent.
        firstLine = -TwipsToPixels(360);
        listPrefix = ListItemMark(list, block);
    }
    if (const int twips = PixelsToTwips(left))
        word("li", twips);
    if (const int twips = PixelsToTwips(format.rightMargin()))
        word("ri", twips);
    if (const int twips = PixelsToTwips(firstLine))
        word("fi", twips);
    if (const int twips = PixelsToTwips(format.topMargin()))
        word("sb", twips);
    if (const int twips = PixelsToTwips(format.bottomMargin()))
        word("sa", twips);
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // With \slmult1 the value is a multiple of single spacing, which counts as 240, so 150
        // percent gives 360.
        word("sl", int(std::lround(format.lineHeight() * 240.0 / 100.0)));
        word("slmult", 1);
        break;
    case QTextBlockFormat::FixedHeight:
        // The sign carries the meaning: a negative \sl is an exact height, a positive one a
        // minimum. A fixed height of 20 pixels is written as \sl-300.
        word("sl", -PixelsToTwips(format.lineHeight()));
        word("slmult", 0);
        break;
    case QTextBlockFormat::MinimumHeight:
        word("sl", PixelsToTwips(format.lineHeight()));
        word("slmult", 0);
        break;
    default:
        break;
    }
    const QList<QTextOption::Tab> tabs = format.tabPositions();
    const QList<TabStop> tabLeaders = BlockTabStops(format);
    for (const QTextOption::Tab &tab : tabs) {
        // The address difference is the tab's index in the list, which works because the loop
        // variable refers to the element itself. value() gives a default stop if there are fewer
        // leaders than tabs.
        const TabLeader leader = tabLeaders.value(&tab - tabs.constData()).leader;
        if (leader != TabLeader::None)
            word(RtfTabLeaderWord(leader).constData());
        if (tab.type == QTextOption::RightTab)
            word("tqr");
        else if (tab.type == QTextOption::CenterTab)
            word("tqc");
        else if (tab.type == QTextOption::DelimiterTab)
            word("tqdec");
        // \tx completes the stop, so the leader and alignment words must come before it. A left
        // tab has no alignment word.
        word("tx", PixelsToTwips(tab.position));
    }
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        word("pagebb");
    const ParagraphBorder border = BlockBorder(format);
    if (border.sides != 0) {
        m_out.append(RtfBorderWords(border, border.color.isValid() ? colorIndex(border.color) : 0));
        // The border words bypass word(), so the flag is set by hand; otherwise text right after
        // them would run into the last word.
        m_needDelimiter = true;
    }
    // A list is numbered when its first paragraph outside a table is written, and later paragraphs
    // find the same number. The first list appended makes the size 1, so it becomes \ls1.
    if (QTextList *list = block.textList(); list && !inCell) {
        auto found = m_lists.constFind(list);
        if (found == m_lists.cend()) {
            m_listFormats.append(list->format());
            found = m_lists.insert(list, int(m_listFormats.size()));
        }
        word("ls", *found);
        // RTF has nine list levels counted from 0, so an indent of 1 becomes level 0 and an indent
        // of 12 is held at level 8.
        word("ilvl", std::clamp(list->format().indent(), 1, 9) - 1);
    }

    syncLinkFields();   // a hyperlink that runs on from the paragraph before
    // The list mark waits for the first fragment that is not a mark object, so that it takes on
    // the look of the text it stands before.
    bool prefixWritten = listPrefix.isEmpty();
    MarkObjectInfo info;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat charFormat = fragment.charFormat();
        if (IsMarkObject(charFormat, &info)) {
            // Neighbouring objects with equal formats share one fragment, so its length can exceed
            // one, and each position is looked up on its own. The loops for hidden text and
            // pictures below repeat for the same reason.
            for (int pos = fragment.position(); pos < fragment.position() + fragment.length(); ++pos)
                writeMarkObject(pos, info);
            continue;
        }
        if (!prefixWritten) {
            writeListMark(listPrefix, charFormat, inCell);
            prefixWritten = true;
        }
        if (IsHiddenText(charFormat)) {
            for (int n = 0; n < fragment.length(); ++n) {
                // The hidden text sits in a property of the format, not in the block. The group
                // confines \v, so no word is needed to switch it off for the text that follows.
                openGroup();
                setRunProps(propsOf(charFormat));
                word("v");
                writeText(charFormat.stringProperty(TextObject::HiddenTextProperty));
                closeGroup();
            }
            continue;
        }
        if (IsKeptPicture(charFormat)) {
            for (int n = 0; n < fragment.length(); ++n) {
                // The property holds finished RTF and is passed through as it stands; escaping it
                // would turn the picture into visible text.
                m_out.append(charFormat.property(TextObject::KeptPictureRtfProperty).toByteArray());
                m_needDelimiter = false;
            }
            continue;
        }
        if (charFormat.isImageFormat()) {
            for (int n = 0; n < fragment.length(); ++n)
                writePicture(charFormat.toImageFormat());
            continue;
        }
        setRunProps(propsOf(charFormat));
        QString text = fragment.text();
        text.remove(QChar::ObjectReplacementCharacter);   // an object of a kind this program does not know
        writeText(text);
    }
    // Reached with the mark still due when the paragraph is empty or holds nothing but mark
    // objects; the block's own character format then decides its look.
    if (!prefixWritten)
        writeListMark(listPrefix, block.charFormat(), inCell);
}

// The mark of a list paragraph as readers that know no lists show it; readers of lists skip it. In
// a table cell, where lists are not written, the mark is text.
void RtfWriter::writeListMark(const QString &mark, const QTextCharFormat &format, bool inCell)
{
    if (inCell) {
        setRunProps(propsOf(format));
        writeText(mark);
        writeText(u"\t");
        return;
    }
    // The group makes the mark one destination that can be skipped whole, and its run properties
    // end with it, so the paragraph's text states its own.
    openGroup();
    word("pntext");
    setRunProps(propsOf(format));
    writeText(mark);
    writeText(u"\t");
    closeGroup();
}

void RtfWriter::writeMarkObject(int pos, const MarkObjectInfo &info)
{
    if (!m_paired.contains(pos))
        return;
    if (info.kind == MarkKind::Hyperlink) {
        if (info.edge == MarkEdge::Start) {
            m_openLinks.append(info.name);
        } else {
            // The last match is taken, so of two nested hyperlinks with the same target the inner
            // one ends first.
            const qsizetype index = m_openLinks.lastIndexOf(info.name);
            if (index >= 0)
                m_openLinks.removeAt(index);
        }
        syncLinkFields();
        return;
    }
    // Readers that do not know a destination marked with \* skip the whole group, so the bookmark
    // name does not appear as text.
    m_out.append(info.edge == MarkEdge::Start ? "{\\*\\bkmkstart " : "{\\*\\bkmkend ");
    AppendEscaped(m_out, info.name, true);
    m_out.append('}');
    m_needDelimiter = false;
}

// Writes the field's instruction and leaves three groups open, the field, its result and one
// inside that, so the text written next becomes the visible part. closeLinkField closes the same
// three, and the two must change together.
void RtfWriter::openLinkField(const QString &target)
{
    openGroup();
    word("field");
    openGroup();
    word("*");
    word("fldinst");
    openGroup();
    QString instruction = u"HYPERLINK "_s;
    QString link = target;
    QString anchor;
    const qsizetype hash = target.indexOf(u'#');
    // The target is split at the first "#": "a.html#top" gives HYPERLINK "a.html" \l "top", while
    // "#top" gives just the \l part.
    if (hash >= 0) {
        link = target.left(hash);
        anchor = target.mid(hash + 1);
    }
    // Field instructions have their own escaping for backslashes and quotes. writeText then
    // escapes the result for RTF, so one backslash in a target comes out as four.
    const auto quoted = [](QString text) {
        text.replace(u"\\"_s, u"\\\\"_s);
        text.replace(u"\""_s, u"\\\""_s);
        return u'"' + text + u'"';
    };
    if (!link.isEmpty())
        instruction += quoted(link);
    // A target of just "#" still writes an empty anchor, so the instruction does not end up
    // without an argument.
    if (!anchor.isEmpty() || (hash >= 0 && link.isEmpty()))
        instruction += (link.isEmpty() ? u""_s : u" "_s) + u"\\l "_s + quoted(anchor);
    writeText(instruction);
    closeGroup();
    closeGroup();
    openGroup();
    word("fldrslt");
    openGroup();
    m_fields.append(target);
}

void RtfWriter::closeLinkField()
{
    if (m_fields.isEmpty())
        return;
    closeGroup();
    closeGroup();
    closeGroup();
    m_fields.removeLast();
}

void RtfWriter::closeLinkFields()
{
    while (!m_fields.isEmpty())
        closeLinkField();
}

// Makes the open fields follow the open hyperlinks. Nested hyperlinks become nested fields; where
// hyperlinks overlap without nesting, the fields are closed and opened again, so that each piece of
// text lies in the fields of the hyperlinks it belongs to.
void RtfWriter::syncLinkFields()
{
    // Fields can close only from the innermost outwards, so those that agree from the outside in
    // are kept. With A and B open and A ending first, nothing matches: both fields close and B
    // opens again.
    qsizetype common = 0;
    while (common < m_fields.size() && common < m_openLinks.size() && m_fields.at(common) == m_openLinks.at(common))
        ++common;
    while (m_fields.size() > common)
        closeLinkField();
    // openLinkField appends to m_fields, which moves this loop on to the next hyperlink.
    while (m_fields.size() < m_openLinks.size())
        openLinkField(m_openLinks.at(m_fields.size()));
}

void RtfWriter::writePicture(const QTextImageFormat &format)
{
    QByteArray bytes = format.property(TextObject::PictureDataProperty).toByteArray();
    QString kind = format.stringProperty(TextObject::PictureKindProperty);
    QSize pixels(format.intProperty(TextObject::PicturePixelWidthProperty),
                 format.intProperty(TextObject::PicturePixelHeightProperty));
    if (bytes.isEmpty()) {
        // A picture that came from HTML or the clipboard: take it from the document's resources.
        bytes = PngBytesOfResource(m_document, QUrl(format.name()), &pixels);
        if (bytes.isEmpty())
            return;
        kind = u"png"_s;
    }
    // When the stored size is missing, it is read from the image data. A reader that cannot tell
    // returns an invalid size of -1, which the picture words below raise to 0.
    if (!pixels.isValid() || pixels.isEmpty()) {
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        pixels = reader.size();
    }
    // The size set in the format wins over the image's own, and one pixel counts as 15 twips, so a
    // width of 100 gives \picwgoal1500.
    const qreal width = format.width() > 0 ? format.width() : pixels.width();
    const qreal height = format.height() > 0 ? format.height() : pixels.height();
    openGroup();
    word("pict");
    word(kind == u"jpeg"_s ? "jpegblip" : "pngblip");
    word("picw", std::max(0, pixels.width()));
    word("pich", std::max(0, pixels.height()));
    word("picwgoal", PixelsToTwips(width));
    word("pichgoal", PixelsToTwips(height));
    // The line break ends the number of \pichgoal. Without it the first hex digits would be read
    // as part of the height.
    m_out.append("\r\n");
    const QByteArray hex = bytes.toHex();
    // Breaks the data into lines of 128 digits, or 64 bytes; readers ignore line breaks inside
    // picture data.
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        m_out.append(hex.constData() + i, std::min<qsizetype>(128, hex.size() - i));
        m_out.append("\r\n");
    }
    closeGroup();
}

// Each row is written as a definition of all its cells, then their contents, then \row. Both loops
// run over every column, covered positions included, so the number of \cellx and \cell words
// matches.
void RtfWriter::writeTable(QTextTable *table)
{
    const QTextTableFormat format = table->format();
    const int columns = table->columns();
    // Right edges of the columns, in twips.
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    QList<qreal> widths(columns, 0);
    qreal fixed = 0;
    int variable = 0;
    for (int column = 0; column < columns; ++column) {
        // A column without a constraint gets a default length, which is of variable type, so it
        // shares in the remaining width.
        const QTextLength length = constraints.value(column);
        if (length.type() == QTextLength::FixedLength)
            widths[column] = PixelsToTwips(length.rawValue());
        else if (length.type() == QTextLength::PercentageLength)
            widths[column] = defaultTableWidthTwips * length.rawValue() / 100.0;
        if (widths[column] > 0)
            fixed += widths[column];
        else
            ++variable;
    }
    // Columns without a width split what the others leave, with at least 360 twips each. One fixed
    // column of 200 pixels (3000 twips) and two variable ones give (9360 - 3000) / 2 = 3180 for
    // each of the two.
    for (qreal &width : widths) {
        if (width <= 0)
            width = std::max<qreal>(360, (defaultTableWidthTwips - fixed) / std::max(1, variable));
    }
    QList<int> rightEdges;
    qreal edge = 0;
    for (const qreal width : std::as_const(widths)) {
        edge += width;
        // Rounding the running sum keeps errors from adding up. Seven equal columns end at 9360,
        // while rounding each width to 1337 would end at 9359.
        rightEdges.append(int(std::lround(edge)));
    }
    const bool borders = format.border() > 0;
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;

    for (int row = 0; row < table->rows(); ++row) {
        // An open field here would enclose the row definition, so the fields are closed before the
        // row starts.
        closeLinkFields();
        // Clears the previous row's definition. RTF has no table as a whole, so each row repeats
        // the full set of words.
        word("trowd");
        word("trgaph", 108);
        // A table as wide as a share of the page says so, in fiftieths of a percent.
        if (format.width().type() == QTextLength::PercentageLength) {
            word("trftsWidth", 2);
            word("trwWidth", int(std::lround(std::clamp(format.width().rawValue(), 0.0, 100.0) * 50)));
        }
        if (alignment & Qt::AlignHCenter)
            word("trqc");
        else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
            word("trqr");
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            // The top row of a cell that spans rows starts the merge and the rows below continue
            // it: a span of two gives \clvmgf and then \clvmrg. Columns work alike with \clmgf and
            // \clmrg.
            if (cell.rowSpan() > 1 && cell.row() == row)
                word("clvmgf");
            else if (cell.row() != row)
                word("clvmrg");
            if (cell.columnSpan() > 1 && cell.column() == column)
                word("clmgf");
            else if (cell.column() != column)
                word("clmrg");
            if (borders) {
                for (const char *side : {"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr"}) {
                    // The style and width apply to the side named last, so they are repeated for
                    // each. Ten twips are half a point.
                    word(side);
                    word("brdrs");
                    word("brdrw", 10);
                }
            }
            const QTextCharFormat cellFormat = cell.format();
            if (cellFormat.hasProperty(QTextFormat::BackgroundBrush) && cellFormat.background().style() != Qt::NoBrush)
                word("clcbpat", colorIndex(cellFormat.background().color()));
            // How the column is sized: by its content, as a share of the table, or fixed (the right edge
            // gives its width to every reader).
            const QTextLength length = constraints.value(column);
            if (length.type() == QTextLength::VariableLength) {
                word("clftsWidth", 1);
            } else if (length.type() == QTextLength::PercentageLength) {
                word("clftsWidth", 2);
                word("clwWidth", int(std::lround(std::clamp(length.rawValue(), 0.0, 100.0) * 50)));
            }
            // \cellx ends the definition of this cell, so all other words about the cell have to
            // come before it.
            word("cellx", rightEdges.at(column));
        }
        m_out.append("\r\n");
        m_needDelimiter = false;
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() == row && cell.column() == column) {
                QList<Item> items;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (it.currentBlock().isValid())
                        items.append(it.currentBlock());
                    else if (it.currentFrame())
                        collectItems(it.currentFrame(), true, items);
                }
                // Nested tables were flattened while collecting, so the items are paragraphs only
                // and writeTable is not entered again from here.
                writeItems(items, true);
            } else {
                // A position covered by a merged cell still needs an empty cell, or the contents
                // after it would slip one column to the left.
                word("pard");
                word("intbl");
            }
            // \cell must lie outside any field group, since the field's closing braces would
            // otherwise fall into a later cell.
            closeLinkFields();
            word("cell");
        }
        word("row");
        m_out.append("\r\n");
        m_needDelimiter = false;
    }
}

// The order matters: default font, pairs of marks, body, then header. Filling m_paired after the
// body would drop every bookmark and hyperlink.
QByteArray RtfWriter::write()
{
    m_defaultFamily = m_document->defaultFont().family();
    if (m_document->defaultFont().pointSizeF() > 0)
        m_defaultPointSize = m_document->defaultFont().pointSizeF();
    fontIndex(m_defaultFamily);   // \f0
    for (const TextMark &mark : ListMarks(m_document, MarkKind::Bookmark)) {
        m_paired.insert(mark.startPos);
        m_paired.insert(mark.endPos);
    }
    for (const TextMark &mark : ListMarks(m_document, MarkKind::Hyperlink)) {
        m_paired.insert(mark.startPos);
        m_paired.insert(mark.endPos);
    }
    // Matches what a reader assumes after the header: font 0 from \deff0 and RTF's default of 24
    // half-points. A document whose default is 10 points therefore writes \fs20 at its first run.
    m_props.back().font = 0;
    m_props.back().halfPoints = 24;

    QList<Item> items;
    collectItems(m_document->rootFrame(), false, items);
    writeItems(items, false);
    closeLinkFields();
    const QByteArray body = m_out;

    QByteArray rtf;
    rtf.reserve(body.size() + 512);
    rtf.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1");
    rtf.append("{\\fonttbl");
    // The position in the list is the number that the \f words in the body refer to, so the order
    // must not change.
    for (int index = 0; index < m_fonts.size(); ++index) {
        rtf.append("{\\f" + QByteArray::number(index) + "\\fnil\\fcharset0 ");
        AppendEscaped(rtf, m_fonts.at(index), true);
        rtf.append(";}");
    }
    rtf.append("}");
    if (!m_colors.isEmpty()) {
        // The lone semicolon is entry 0, the automatic colour; the colours that follow count from
        // 1, as colorIndex numbered them.
        rtf.append("{\\colortbl ;");
        for (const QColor &color : std::as_const(m_colors)) {
            rtf.append("\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green())
                       + "\\blue" + QByteArray::number(color.blue()) + ";");
        }
        rtf.append("}");
    }
    rtf.append(RtfListTables(m_listFormats));
    rtf.append("{\\*\\generator Tessera;}\\viewkind4");
    rtf.append(PageSetupRtf(DocumentPageSetup(m_document)));
    rtf.append("\r\n");
    rtf.append(body);
    rtf.append("}\r\n");
    return rtf;
}

} // namespace

// A null document gives an empty array, while an empty document still gives complete RTF with a
// header.
QByteArray WriteRtf(const QTextDocument *document)
{
    if (!document)
        return QByteArray();
    RtfWriter writer(document);
    return writer.write();
}

QByteArray WriteRtfSelection(const QTextCursor &cursor)
{
    // The selection is copied into a document of its own, and its marks are listed anew there.
    // Taking over the default font keeps text without a font of its own looking as it did in the
    // source. A cursor without a selection gives the RTF of an empty document.
    RichTextDocument selection;
    if (cursor.document())
        selection.setDefaultFont(cursor.document()->defaultFont());
    if (cursor.hasSelection())
        QTextCursor(&selection).insertFragment(cursor.selection());
    return WriteRtf(&selection);
}

// Applies the same escaping that font and bookmark names get inside the writer, so a name escaped
// here compares equal to one in its output.
QByteArray RtfEscapedName(const QString &name)
{
    QByteArray out;
    AppendEscaped(out, name, true);
    return out;
}
