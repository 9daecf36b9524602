/*
 * Builds a QTextDocument from RTF in one pass over its bytes. The tokenizer calls the sink methods
 * of RtfReader, which keeps a stack of group states: an opening brace copies the state, and the
 * closing one drops the copy with the formatting set inside. Text passes from raw bytes to a
 * decoded run of one character format, and from there to the document or, inside a table, to a
 * pending cell. Paragraph breaks, rows and cells are put off until more content shows they are
 * needed. The free functions recognise RTF, start the reading and prepare strings for it.
 */
#include "platform/richtext/rtf_reader.h"

#include "platform/richtext/page_setup.h"
#include "platform/richtext/rtf_paragraph_words.h"
#include "platform/richtext/rtf_tokenizer.h"
#include "platform/richtext/rtf_units.h"
#include "platform/richtext/text_objects.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/markers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QImageReader>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <memory>
#include <utility>
#include <optional>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Deeper groups are counted but share the state of the deepest kept one, so that hostile nesting
// costs no memory.
constexpr int maxGroupDepth = 512;
// Tables wider than this run on in their last column: a table's size stays linear in the input.
constexpr int maxColumns = 64;

// Decides where appendText and textByte put what a group holds. A nested group inherits it, so
// text in a group within a bookmark name still joins the name. A group that is set to Skip stays
// so until it closes, because setDestination refuses to change it.
enum class Destination {
    Document,
    Skip,
    FontTable,
    ColorTable,
    BookmarkStart,
    BookmarkEnd,
    FieldInstruction,
    Picture,
    ListTable,
};

// Character formatting in force. It is compared as a whole: appendText starts a new run when it
// differs, and charFormat reuses the last format while it is equal. A field added here joins both
// checks through the defaulted comparison.
struct CharState {
    int font = -1;          // -1: the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    QTextCharFormat::VerticalAlignment verticalAlignment = QTextCharFormat::AlignNormal;
    int foreground = 0;     // colour table index, 0 automatic
    int background = 0;
    bool operator==(const CharState &) const = default;
};

// Paragraph formatting in force. It is turned into a block format when the paragraph ends, so a
// word anywhere in the paragraph affects all of it. \pard puts everything back to these defaults,
// the table, list and border settings included.
struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0;           // twips
    int right = 0;
    int firstLine = 0;
    int before = 0;
    int after = 0;
    int lineSpacing = 0;
    bool lineMultiple = false;
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    bool pageBreakBefore = false;
    bool inTable = false;
    ParagraphBorder border;
    int borderColor = 0;       // colour table index, 0 automatic
    bool borderWords = false;  // border style words describe this paragraph's border (not a cell's)
    QList<int> tabLeaders;     // TabLeader of each tab
    int nextTabLeader = 0;
    int list = 0;              // \ls, 0 none
    int listLevel = 0;         // \ilvl
};

// What an opening brace saves and a closing one restores. openGroup copies the whole state and
// then clears the two ownership flags, so that only the group that set a destination or opened a
// field finishes it.
struct GroupState {
    CharState chr;
    ParaState para;
    Destination dest = Destination::Document;
    // Position of the group's opening brace; a picture kept in its RTF form is cut out of the
    // input from here.
    qsizetype openOffset = 0;
    bool ownsDestination = false;
    bool ownsField = false;
};

struct FontDef {
    QString name;
    // Selects the code page in which bytes written in this font are decoded.
    int charset = 0;
};

// One cell of a row definition. The words describing a cell come before its \cellx, so they gather
// in m_nextCell until \cellx stores it with its right edge.
struct CellDef {
    int right = 0;          // twips from the row's left edge
    int widthUnit = 0;      // \clftsWidth: 1 sized by its content, 2 a share of the table, 3 twips
    int width = 0;          // \clwWidth in that unit (fiftieths of a percent for a share)
    bool mergeFirst = false;
    bool mergeNext = false;
    bool vmergeFirst = false;
    bool vmergeNext = false;
    int background = 0;
};

// A table as it is read: its cells' paragraphs, kept until the table ends and then put into the
// document in one go (a table grown row by row costs time in the square of its rows).
struct PendingBlock {
    QTextCharFormat charFormat;   // the paragraph's own character format
    // Set when the paragraph ends. If it stays empty, leaveTable leaves the paragraph with the
    // default block format.
    std::optional<QTextBlockFormat> format;
    std::vector<std::pair<QString, QTextCharFormat>> fragments;
};

struct PendingCell {
    // A cell starts with one empty paragraph. insertText and setBlockFormat use blocks.back()
    // without a check and depend on that.
    std::vector<PendingBlock> blocks{1};
    QColor background;
};

// The cells may be ragged: a row holds at least the columns known when it began, and a later row
// can raise the number of columns. leaveTable creates the full grid, and cells missing from a row
// simply stay empty there.
struct PendingTable {
    QTextTableFormat format;
    int columns = 1;
    std::vector<std::vector<PendingCell>> rows;

    // Gives the cell and widens the row when the column is new; the row must exist already.
    // Widening can move the cells, so a reference must not be kept across another call for the
    // same row.
    PendingCell &cell(int row, int column)
    {
        std::vector<PendingCell> &cells = rows.at(size_t(row));
        if (cells.size() <= size_t(column))
            cells.resize(size_t(column) + 1);
        return cells[size_t(column)];
    }
};

// One open field. Its instruction is collected first, the target is worked out when the
// instruction group closes, and the start object is inserted when the result begins. The end
// object is inserted only when startInserted is set, which keeps the two paired.
struct FieldContext {
    QString instruction;
    bool hyperlink = false;
    QString target;
    bool startInserted = false;
};

struct PictureContext {
    QString kind;           // "png", "jpeg", or another blip kind
    int pixelWidth = 0;
    int pixelHeight = 0;
    int goalWidth = 0;      // twips
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
    QByteArray data;
    // First half of a byte whose second hex digit has not come yet, -1 when there is none. Keeping
    // it here lets a byte be split over a line break or two pieces of text.
    int highNibble = -1;
    qsizetype openOffset = 0;
};

// Parses the arguments of a HYPERLINK field instruction: the target, or "#" and the bookmark of a
// \l switch.
std::optional<QString> HyperlinkTarget(const QString &instruction)
{
    // The instruction is split at spaces, with quoted parts kept whole, and the words are then
    // read in order. HYPERLINK "page.htm" \l "part2" gives "page.htm#part2"; with the \l switch
    // alone the result is "#part2".
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype i = 0; i < instruction.size(); ++i) {
        const QChar ch = instruction.at(i);
        if (quoted) {
            // Inside quotes a backslash escapes only a quote or another backslash. Before any
            // other character it stands for itself.
            if (ch == u'\\' && i + 1 < instruction.size()
                && (instruction.at(i + 1) == u'"' || instruction.at(i + 1) == u'\\')) {
                word.append(instruction.at(++i));
            } else if (ch == u'"') {
                quoted = false;
                words.append(word);
                word.clear();
                inWord = false;
            } else {
                word.append(ch);
            }
        } else if (ch == u'"') {
            if (inWord)
                words.append(word);
            word.clear();
            quoted = true;
            // Set at once so that a quoted part missing its closing quote is still added as a word
            // after the loop.
            inWord = true;
        } else if (ch.isSpace()) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word.append(ch);
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    // Fields of other kinds end here, and their result is then read as ordinary text without link
    // objects.
    if (words.isEmpty() || words.first().compare(u"HYPERLINK"_s, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QString target;
    QString anchor;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString &w = words.at(i);
        // The switch letter is read in either case. The arguments of \l, \o and \t are consumed
        // together with the switch, as they would otherwise be taken for the target; other
        // two-character switches are passed over alone.
        if (w.startsWith(u'\\') && w.size() == 2) {
            const QChar sw = w.at(1).toLower();
            if (sw == u'l' && i + 1 < words.size())
                anchor = words.at(++i);
            else if ((sw == u'o' || sw == u't') && i + 1 < words.size())
                ++i;   // a tip or a target frame: not part of the link
            continue;
        }
        // The first word that is neither a switch nor its argument is the target; later ones are
        // ignored.
        if (target.isEmpty())
            target = w;
    }
    if (!anchor.isEmpty())
        target += u'#' + anchor;
    return target;
}

// Reads one RTF text into one document. It keeps a plain pointer to the bytes, so the array given
// must outlive it, and its state is not reset by read(), so one object serves one reading.
class RtfReader
{
public:
    RtfReader(const QByteArray &rtf, QTextDocument *document)
        : m_data(rtf.constData()), m_size(rtf.size()), m_document(document), m_cursor(document)
    {
    }

    RtfReadResult read();

    // Sink of the tokenizer.
    void groupOpen(qsizetype offset);
    void groupClose(qsizetype offset);
    void controlWord(const RtfWord &word);
    void controlSymbol(char16_t symbol);
    void hexByte(unsigned char byte);
    void brokenEscape();
    void text(const char *begin, qsizetype length);
    void controlCharacter(char c);
    void binary(qsizetype offset, qsizetype length, bool cut);
    void brokenEnd();

private:
    // Tokens
    void handleWord(std::string_view word, bool hasParam, int param);
    void handleSymbol(char symbol);
    void textByte(unsigned char byte);
    void openGroup(qsizetype offset);
    void closeGroup();
    void noteContent();
    void broken(const QString &why);

    // Text
    void flushBytes();
    void appendText(const QString &text);
    void appendChar(QChar ch);
    int codepageForBytes() const;

    // Document
    void flushRun();
    void insertText(const QString &text, const QTextCharFormat &format);
    void insertBlock(const QTextCharFormat &charFormat);
    void setBlockFormat(const QTextBlockFormat &format);
    void beginContent();
    void insertObject(const QTextCharFormat &format);
    void endParagraph();
    void endCell();
    void endRow();
    void leaveTable();
    void startRow();
    void finishDocument();
    QTextCharFormat charFormat(const CharState &state);
    QTextBlockFormat blockFormat(const ParaState &para) const;

    // Destinations
    void setDestination(Destination dest);
    void finishDestination(const GroupState &closing);
    void finishPicture();

    GroupState &state() { return m_groups.back(); }
    const GroupState &state() const { return m_groups.back(); }

    const char *m_data;
    qsizetype m_size;
    // Offset just past the last closing brace. finishPicture uses it as the end of the picture
    // group it cuts out.
    qsizetype m_pos = 0;
    QTextDocument *m_document;
    QTextCursor m_cursor;
    std::vector<GroupState> m_groups;
    // Number of open groups beyond maxGroupDepth. They have no state of their own, but counting
    // them lets their closing braces be matched before a kept group is popped.
    int m_overflowDepth = 0;
    // Set by \* and used up by what follows. A control word that handleWord knows as a destination
    // is still read; otherwise the group is skipped.
    bool m_star = false;
    QStringList m_problems;
    bool m_outerClosed = false;     // the outermost group has closed
    bool m_readOnPastEnd = false;   // and RTF came after it

    // Document properties
    int m_codepage = 1252;
    int m_defaultFont = -1;
    QHash<int, FontDef> m_fonts;
    // The font whose name is being read, -1 before the first \f of the table; a name without a
    // number is not stored.
    int m_fontDefIndex = -1;
    int m_fontDefCharset = 0;
    QByteArray m_fontNameBytes;
    QString m_fontName;
    QList<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    // Whether a component was given since the last ";". It tells black, given as zeros, from an
    // empty entry, which means the automatic colour.
    bool m_colorSet = false;
    RtfTextDecoder m_decoder;

    // Text on its way
    QByteArray m_pendingBytes;
    // Decoded text that shares the character state m_runState and has not been written yet.
    // Collecting it lets text that comes in many pieces be inserted as one fragment.
    QString m_run;
    CharState m_runState;
    // Key of the one format that charFormat remembers. It must be reset whenever the font table,
    // the colour table or the default font changes, since the remembered format was built from
    // them.
    std::optional<CharState> m_lastFormatState;
    QTextCharFormat m_lastFormat;
    // The bookmark name being read; cleared when a bookmark group starts and again when it ends.
    QString m_destText;

    // Paragraphs and tables
    bool m_pendingBreak = false;
    // Set by \page and used when the next paragraph ends, because block formats are applied at the
    // end of a paragraph.
    bool m_pageBreakNext = false;
    // The table being read, null outside tables. While it is set, insertText, insertBlock and
    // setBlockFormat write to its cells and not to the document.
    std::unique_ptr<PendingTable> m_table;
    int m_row = 0;
    int m_column = 0;
    // A row has ended and no new one has begun. The next row is opened only when more table
    // content comes, so the table does not end in an empty row.
    bool m_rowPending = false;
    // A cell has ended; beginContent moves on to the next column when something follows. The last
    // \cell of a row thus adds no column.
    bool m_cellPending = false;
    // Paragraph state of the latest text or object. finishDocument needs it for a last paragraph
    // without \par, whose group may have closed by then.
    ParaState m_lastPara;
    // Cells of the row definition in force. Only \trowd clears them, so a row without a definition
    // of its own uses the one before.
    QList<CellDef> m_rowCells;
    CellDef m_nextCell;
    Qt::Alignment m_rowAlignment = Qt::AlignLeft;
    int m_rowWidthUnit = 0;   // \trftsWidth, as \clftsWidth
    int m_rowWidth = 0;
    bool m_tableBorders = false;
    // The cells of the definition in force when the table began; leaveTable takes the column
    // widths from these alone.
    QList<CellDef> m_firstRowCells;
    struct Merge { int row, column, rows, columns; };
    QList<Merge> m_merges;
    QList<int> m_verticalMergeStart;   // per column, the row where a vertical merge began, -1 none
    int m_horizontalMergeStart = -1;

    // Open fields, the innermost last. Instruction text and the result always concern the last
    // entry.
    std::vector<FieldContext> m_fields;
    PictureContext m_picture;

    // Lists
    void applyList(const ParaState &para);
    RtfListTableReader m_listTable;
    // The list already created for each \ls and level, so that separate paragraphs using the same
    // one share a list and its numbering continues.
    QHash<std::pair<int, int>, QTextList *> m_textLists;   // by \ls and level
};

// Empties the document and fills it from the RTF. ok is set even when the input was damaged, as
// what could be read is kept; complete and problems tell whether anything was wrong.
RtfReadResult RtfReader::read()
{
    RtfReadResult result;
    qsizetype start = 0;
    while (start < m_size && (m_data[start] == ' ' || m_data[start] == '\t' || m_data[start] == '\r'
                              || m_data[start] == '\n'))
        ++start;

    // The reading is not recorded as undo steps. Turning undo off also drops the steps of the old
    // content, which no longer fit the document.
    const bool undo = m_document->isUndoRedoEnabled();
    m_document->setUndoRedoEnabled(false);
    m_document->clear();
    // The page of the text read is the one it gives, not that of the text read before.
    SetDocumentPageSetup(m_document, PageSetup());
    m_cursor = QTextCursor(m_document);
    // One edit block around the whole reading spares the document from reporting, and the layout
    // from following, each small insertion.
    m_cursor.beginEditBlock();
    // A base state below the outermost group. state() thus has something to return at any time,
    // and two entries on the stack mean that only the outermost RTF group is open.
    m_groups.push_back(GroupState());
    RtfTokenizer<char> tokenizer(m_data, m_size, start);
    tokenizer.run(*this);
    m_pos = m_size;
    flushBytes();
    // The outermost group is not popped when it closes, so the number of entries alone cannot tell
    // a finished text from one cut short; m_outerClosed decides.
    if (m_groups.size() > 1 && !m_outerClosed)
        broken(QCoreApplication::translate("RtfReader", "The RTF text ends before its last group is closed."));
    if (m_readOnPastEnd) {
        broken(QCoreApplication::translate("RtfReader",
                                           "The RTF text closes more groups than it opens. The text after the "
                                           "extra closing brace was read on, but its formatting may be wrong."));
    }
    // Has to run inside the edit block: it closes fields and a table left open and formats the
    // last paragraph.
    finishDocument();
    m_cursor.endEditBlock();
    m_document->setUndoRedoEnabled(undo);
    m_document->setModified(false);

    result.ok = true;
    result.complete = m_problems.isEmpty();
    result.problems = m_problems;
    result.message = m_problems.join(u'\n');
    return result;
}

void RtfReader::broken(const QString &why)
{
    // Each problem is reported once, however often it occurs in the text.
    if (!m_problems.contains(why))
        m_problems.append(why);
}

// RTF after the outermost group closed: a brace too many came earlier (or the writer added text after
// the end). Other readers keep that text, and so does this one, in the outermost group's formatting.
void RtfReader::noteContent()
{
    if (m_outerClosed)
        m_readOnPastEnd = true;
}

void RtfReader::groupOpen(qsizetype offset)
{
    noteContent();
    // The bytes so far belong to the font in force, so they are decoded before the state is copied
    // and can change.
    flushBytes();
    openGroup(offset);
}

void RtfReader::groupClose(qsizetype offset)
{
    // Decodes while the closing group is still on top. After the pop, both the font that selects
    // the code page and the destination would be those of the outer group.
    flushBytes();
    m_pos = offset + 1;
    closeGroup();
}

// Takes the words that choose the document's code page first and leaves the rest to handleWord.
// Waiting bytes are decoded before either, since an \f or a code page word changes how bytes are
// read.
void RtfReader::controlWord(const RtfWord &word)
{
    noteContent();
    flushBytes();
    if (!m_star && state().dest == Destination::Document) {
        if (const int codepage = RtfDocumentCodepage(word)) {
            m_codepage = codepage;   // the same rule RtfToPlainText reads by
            return;
        }
    }
    handleWord(word.name, word.hasParameter, word.parameter);
}

void RtfReader::controlSymbol(char16_t symbol)
{
    noteContent();
    handleSymbol(char(symbol));
}

// Adds a \'hh byte to the waiting bytes without decoding it. A double-byte character may come as
// two such escapes, or as an escape and a plain letter, and can only be decoded when its bytes are
// together.
void RtfReader::hexByte(unsigned char byte)
{
    noteContent();
    if (m_star) {
        m_star = false;
        setDestination(Destination::Skip);
    }
    // In a picture or the colour table such a byte has no meaning and is dropped. In the list
    // table it is needed, as level lengths and place holders are written this way.
    const Destination dest = state().dest;
    if (dest == Destination::Document || dest == Destination::BookmarkStart || dest == Destination::BookmarkEnd
        || dest == Destination::FieldInstruction || dest == Destination::FontTable
        || dest == Destination::ListTable) {
        m_pendingBytes.append(char(byte));   // even a ';' stands for itself here
    }
}

void RtfReader::brokenEscape()
{
    noteContent();
    broken(QCoreApplication::translate("RtfReader", "The RTF text holds a broken \\' escape."));
}

void RtfReader::text(const char *begin, qsizetype length)
{
    // Blank space after the end is common and harmless, so it does not count as text read past the
    // end.
    if (m_outerClosed && QByteArrayView(begin, length).trimmed().size() > 0)
        m_readOnPastEnd = true;
    if (m_star) {
        m_star = false;
        setDestination(Destination::Skip);
    }
    // Document text is added in one piece; the other destinations look at single bytes, for a ";"
    // that ends an entry or for hex digits.
    if (state().dest == Destination::Document) {
        m_pendingBytes.append(begin, length);
        return;
    }
    for (qsizetype i = 0; i < length; ++i)
        textByte(static_cast<unsigned char>(begin[i]));
}

void RtfReader::controlCharacter(char c)
{
    if (c == '\r' || c == '\n')
        return;   // line breaks of the RTF source
    if (c == '\0' && m_outerClosed)
        return;   // NULs some writers add after the end
    noteContent();
    textByte(static_cast<unsigned char>(c));
}

void RtfReader::binary(qsizetype offset, qsizetype length, bool cut)
{
    noteContent();
    flushBytes();
    // Binary data: its bytes are never read as RTF, whatever they hold.
    if (cut)
        broken(QCoreApplication::translate("RtfReader", "The RTF text ends inside binary data."));
    // Binary picture data is appended as it is, without passing through the hex digits of
    // textByte. Both forms end up in the same data.
    if (state().dest == Destination::Picture)
        m_picture.data.append(m_data + offset, length);
    m_star = false;
}

void RtfReader::brokenEnd()
{
    broken(QCoreApplication::translate("RtfReader", "The RTF text ends inside a control word."));
}

// Pushes a copy of the current state, so that the new group starts with the formatting and
// destination around it. Beyond maxGroupDepth only the depth is counted, and the problem is noted
// when that limit is first crossed.
void RtfReader::openGroup(qsizetype offset)
{
    m_star = false;
    if (int(m_groups.size()) >= maxGroupDepth) {
        if (m_overflowDepth == 0)
            broken(QCoreApplication::translate("RtfReader", "The RTF groups are nested too deeply."));
        ++m_overflowDepth;
        return;
    }
    GroupState next = state();
    next.openOffset = offset;
    next.ownsDestination = false;
    next.ownsField = false;
    m_groups.push_back(next);
}

// Restores the state before the group and finishes what the group owned. The order matters: the
// run is flushed while the group is on top, then the group is popped, and only then are marks and
// pictures inserted, in the surrounding text and formatting.
void RtfReader::closeGroup()
{
    m_star = false;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    if (m_groups.size() <= 2) {
        // The outermost group (or none) closes: the document's formatting stays in force, so that
        // whatever follows a brace too many is read on as the rest of the document.
        flushRun();
        if (m_groups.size() == 2)
            m_outerClosed = true;
        return;
    }
    const GroupState closing = m_groups.back();
    if (closing.ownsDestination || closing.ownsField)
        flushRun();
    m_groups.pop_back();
    if (closing.ownsDestination)
        finishDestination(closing);
    // The end object follows the whole field, so the link covers everything the result held. A
    // field that is no hyperlink has no start object and gets no end either.
    if (closing.ownsField && !m_fields.empty()) {
        const FieldContext field = m_fields.back();
        m_fields.pop_back();
        if (field.startInserted && state().dest == Destination::Document) {
            insertObject(MarkObjectFormat(MarkKind::Hyperlink, MarkEdge::End, field.target, charFormat(state().chr)));
        }
    }
}

void RtfReader::setDestination(Destination dest)
{
    // Once skipped, a group cannot be turned into something else by a later word in it, nor can
    // the groups nested in it.
    if (state().dest == Destination::Skip)
        return;
    // The run belongs to the text before this group and has to reach the document before whatever
    // the destination inserts.
    flushRun();
    state().dest = dest;
    state().ownsDestination = true;
}

void RtfReader::handleSymbol(char symbol)
{
    if (symbol == '*') {
        m_star = true;
        return;
    }
    if (m_star) {
        m_star = false;
        setDestination(Destination::Skip);
    }
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        // An escaped brace or backslash goes the way of ordinary text, so it also reaches field
        // instructions, where "\\l" becomes the switch \l.
        m_pendingBytes.append(symbol);
        flushBytes();
        break;
    case '~':
        appendChar(Marker::QuoteGuard);   // the no-break space
        break;
    case '-':
        // U+00AD is the optional hyphen, shown only where a line breaks; U+2011 below is the
        // hyphen at which no line breaks.
        appendChar(QChar(0x00AD));
        break;
    case '_':
        appendChar(QChar(0x2011));
        break;
    case '\r':
    case '\n':
        if (state().dest == Destination::Document)
            endParagraph();
        break;
    case '\t':
        appendChar(u'\t');
        break;
    default:
        break;   // \| \: and unknown symbols
    }
}

// Handles one plain byte by destination. Hex digits pair up into picture data, a ";" closes an
// entry of the colour or font table, and the rest waits in m_pendingBytes for decoding.
void RtfReader::textByte(unsigned char byte)
{
    if (m_star) {
        m_star = false;
        setDestination(Destination::Skip);
    }
    GroupState &s = state();
    switch (s.dest) {
    case Destination::Skip:
        return;
    case Destination::Picture: {
        int nibble = -1;
        if (byte >= '0' && byte <= '9')
            nibble = byte - '0';
        else if (byte >= 'a' && byte <= 'f')
            nibble = byte - 'a' + 10;
        else if (byte >= 'A' && byte <= 'F')
            nibble = byte - 'A' + 10;
        // Anything that is not a hex digit, such as a space, is passed over without losing the
        // half byte already read.
        if (nibble < 0)
            return;
        if (m_picture.highNibble < 0) {
            m_picture.highNibble = nibble;
        } else {
            // The digits "8" and "9" give 8 * 16 + 9 = 137, the byte 0x89.
            m_picture.data.append(char(m_picture.highNibble * 16 + nibble));
            m_picture.highNibble = -1;
        }
        return;
    }
    case Destination::ColorTable:
        if (byte == ';') {
            // An entry without components is stored as an invalid colour to keep the numbering
            // right. In "\colortbl ;\red255\green0\blue0;" entry 0 is automatic and \cf1 is red.
            m_colors.append(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
            m_red = m_green = m_blue = 0;
            m_colorSet = false;
        }
        return;
    case Destination::FontTable:
        if (byte == ';') {
            // The last bytes of the name are still undecoded at this point and would be missing
            // from it. Where a font number is defined twice, the first definition stays.
            flushBytes();
            if (m_fontDefIndex >= 0 && !m_fonts.contains(m_fontDefIndex))
                m_fonts.insert(m_fontDefIndex, FontDef{m_fontName.trimmed(), m_fontDefCharset});
            m_fontName.clear();
            return;
        }
        m_pendingBytes.append(char(byte));
        return;
    default:
        if (byte == '\t') {
            appendChar(u'\t');
            return;
        }
        m_pendingBytes.append(char(byte));
        return;
    }
}

// Finds the code page for the waiting bytes: that of the current font's charset, else the
// document's. In the font table it is the charset of the font being defined, since its name is
// written in it.
int RtfReader::codepageForBytes() const
{
    if (state().dest == Destination::FontTable)
        return RtfCodepageOfCharset(m_fontDefCharset, m_codepage);
    const int font = state().chr.font >= 0 ? state().chr.font : m_defaultFont;
    const auto found = m_fonts.constFind(font);
    if (found == m_fonts.cend())
        return m_codepage;
    return RtfCodepageOfCharset(found->charset, m_codepage);
}

// Decodes the waiting bytes with the font and destination in force, so it has to run before either
// changes. Bytes of destinations that take no text are thrown away.
void RtfReader::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    const QByteArray bytes = m_pendingBytes;
    m_pendingBytes.clear();
    const Destination dest = state().dest;
    if (dest == Destination::Skip || dest == Destination::Picture || dest == Destination::ColorTable)
        return;
    appendText(m_decoder.decode(bytes, codepageForBytes()));
}

void RtfReader::appendChar(QChar ch)
{
    // Bytes that came before the character must be decoded first, or it would overtake them.
    flushBytes();
    appendText(QString(ch));
}

void RtfReader::appendText(const QString &text)
{
    switch (state().dest) {
    case Destination::Document:
        // Formatting words do not end a run by themselves; the state is compared only when text
        // arrives. "\b\b0" between two words therefore leaves one run.
        if (!m_run.isEmpty() && !(m_runState == state().chr))
            flushRun();
        if (m_run.isEmpty())
            m_runState = state().chr;
        m_run.append(text);
        m_lastPara = state().para;   // the last paragraph may end with its group, before any \par
        return;
    case Destination::FontTable:
        m_fontName.append(text);
        return;
    case Destination::BookmarkStart:
    case Destination::BookmarkEnd:
        m_destText.append(text);
        return;
    case Destination::FieldInstruction:
        if (!m_fields.empty())
            m_fields.back().instruction.append(text);
        return;
    case Destination::ListTable:
        // The level text reaches the list reader decoded, with its length character and place
        // holders as single characters.
        m_listTable.text(text);
        return;
    default:
        return;
    }
}

// Builds the character format of a state. Only properties that differ from the default are set,
// apart from the size and a known font name. The last result is kept, as neighbouring runs and
// objects often share a state.
QTextCharFormat RtfReader::charFormat(const CharState &s)
{
    if (m_lastFormatState && *m_lastFormatState == s)
        return m_lastFormat;
    QTextCharFormat format;
    const int fontIndex = s.font >= 0 ? s.font : m_defaultFont;
    const auto font = m_fonts.constFind(fontIndex);
    if (font != m_fonts.cend() && !font->name.isEmpty())
        format.setFontFamilies(QStringList{font->name});
    // RTF counts half-points: 21 gives 10.5 points.
    format.setFontPointSize(s.halfPoints / 2.0);
    if (s.bold)
        format.setFontWeight(QFont::Bold);
    if (s.italic)
        format.setFontItalic(true);
    if (s.strike)
        format.setFontStrikeOut(true);
    if (s.underline != QTextCharFormat::NoUnderline)
        format.setUnderlineStyle(s.underline);
    if (s.verticalAlignment != QTextCharFormat::AlignNormal)
        format.setVerticalAlignment(s.verticalAlignment);
    // Index 0, an index past the table and an empty entry all leave the colour unset, which gives
    // the default text colour. The background follows the same rule.
    if (s.foreground > 0 && s.foreground < m_colors.size() && m_colors.at(s.foreground).isValid())
        format.setForeground(m_colors.at(s.foreground));
    if (s.background > 0 && s.background < m_colors.size() && m_colors.at(s.background).isValid())
        format.setBackground(m_colors.at(s.background));
    m_lastFormatState = s;
    m_lastFormat = format;
    return format;
}

// Builds the block format of a paragraph state. Zero values are left unset, so a plain paragraph
// keeps an empty format.
QTextBlockFormat RtfReader::blockFormat(const ParaState &para) const
{
    QTextBlockFormat format;
    if (para.alignment != Qt::AlignLeft)
        format.setAlignment(para.alignment);
    if (para.left)
        format.setLeftMargin(TwipsToPixels(para.left));
    if (para.right)
        format.setRightMargin(TwipsToPixels(para.right));
    if (para.firstLine)
        format.setTextIndent(TwipsToPixels(para.firstLine));
    if (para.before)
        format.setTopMargin(TwipsToPixels(para.before));
    if (para.after)
        format.setBottomMargin(TwipsToPixels(para.after));
    // With \slmult the value counts 240ths of a line: 360 gives 150 percent. Without it a positive
    // value is a minimum height, and a negative one an exact height of its absolute value.
    if (para.lineSpacing > 0 && para.lineMultiple)
        format.setLineHeight(para.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (para.lineSpacing > 0)
        format.setLineHeight(TwipsToPixels(para.lineSpacing), QTextBlockFormat::MinimumHeight);
    else if (para.lineSpacing < 0)
        format.setLineHeight(TwipsToPixels(-para.lineSpacing), QTextBlockFormat::FixedHeight);
    if (!para.tabs.isEmpty())
        format.setTabPositions(para.tabs);
    if (para.pageBreakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (para.border.sides != 0) {
        ParagraphBorder border = para.border;
        // Without a usable index the border keeps the colour it has by default.
        if (para.borderColor > 0 && para.borderColor < m_colors.size())
            border.color = m_colors.at(para.borderColor);
        SetBlockBorder(format, border);
    }
    // tabs and tabLeaders grow together when \tx is read, so the same index means the same tab in
    // both. Without any leader the positions set above are enough.
    if (std::any_of(para.tabLeaders.cbegin(), para.tabLeaders.cend(), [](int leader) { return leader != 0; })) {
        QList<TabStop> stops = BlockTabStops(format);
        for (qsizetype i = 0; i < stops.size() && i < para.tabLeaders.size(); ++i)
            stops[i].leader = TabLeader(para.tabLeaders.at(i));
        SetBlockTabStops(format, stops);
    }
    if (para.list > 0 && !para.inTable && m_listTable.format(para.list, para.listLevel)) {
        // A list paragraph's indent counts the list's own: the list gives it back when laid out.
        const int listIndent = 360 * (std::clamp(para.listLevel, 0, 8) + 1);
        // At level 1 the list's own indent is 360 * 2 = 720 twips, so \li1440 leaves a margin of
        // 720. A smaller \li gives 0, not a negative margin.
        format.setLeftMargin(TwipsToPixels(std::max(0, para.left - listIndent)));
        format.clearProperty(QTextFormat::TextIndent);
    }
    return format;
}

// Puts the paragraph at the cursor into its list. It has to run before the next paragraph is
// inserted, which holds because endParagraph only marks the break as pending. Inside a table
// nothing is done, as the cells are not in the document yet.
void RtfReader::applyList(const ParaState &para)
{
    if (para.list <= 0 || m_table)
        return;
    const std::optional<QTextListFormat> format = m_listTable.format(para.list, para.listLevel);
    if (!format)
        return;
    const std::pair<int, int> key(para.list, format->indent());
    // The first paragraph of an \ls and level creates the list, and later ones join it even with
    // other text between them, which keeps the numbers counting on.
    QTextList *list = m_textLists.value(key);
    if (list)
        list->add(m_cursor.block());
    else
        m_textLists.insert(key, m_cursor.createList(*format));
}

// Makes the place for the next content, and is called before anything is inserted. It carries out
// what earlier words only announced: starting or leaving a table, opening the next row, moving to
// the next cell or breaking the paragraph. Paragraph, cell and row ends call it too, so that empty
// ones also take their place.
void RtfReader::beginContent()
{
    const bool inTable = state().para.inTable;
    // The number of columns comes from the row definition, at least 1 and at most maxColumns. Rows
    // with more cells widen the table later.
    if (inTable && !m_table) {
        // A table starts after the paragraph that ended last, not after an empty one.
        const int columns = int(std::clamp<qsizetype>(m_rowCells.size(), 1, maxColumns));
        m_table = std::make_unique<PendingTable>();
        QTextTableFormat &format = m_table->format;
        format.setCellSpacing(0);
        format.setCellPadding(2);
        format.setBorder(m_tableBorders ? 1 : 0);
        format.setBorderCollapse(true);
        if (m_rowAlignment != Qt::AlignLeft)
            format.setAlignment(m_rowAlignment);
        // The width is in fiftieths of a percent: 2500 gives 50 percent, and anything above 5000
        // is held at 100.
        if (m_rowWidthUnit == 2 && m_rowWidth > 0)
            format.setWidth(QTextLength(QTextLength::PercentageLength, std::min(m_rowWidth, 5000) / 50.0));
        m_table->columns = columns;
        m_table->rows.emplace_back(size_t(columns));
        m_pendingBreak = false;
        m_row = 0;
        m_column = 0;
        m_rowPending = false;
        m_cellPending = false;
        m_merges.clear();
        m_verticalMergeStart = QList<int>(columns, -1);
        m_firstRowCells = m_rowCells;
        startRow();
        return;
    }
    // The table ends only when content outside it arrives. A \pard between two rows clears inTable
    // as well, but the \intbl that follows sets it again before any content.
    if (!inTable && m_table)
        leaveTable();
    // The new row is made as wide as the table is by now, then startRow applies the row definition
    // in force.
    if (m_table && m_rowPending) {
        m_table->rows.emplace_back(size_t(m_table->columns));
        ++m_row;
        m_column = 0;
        m_rowPending = false;
        m_cellPending = false;
        startRow();
        return;
    }
    if (m_table && m_cellPending) {
        m_cellPending = false;
        if (m_column + 1 < maxColumns) {
            ++m_column;
            // A row with more cells than defined widens the table by one column at a time, and the
            // merge starts have to keep pace with it.
            if (m_column >= m_table->columns) {
                m_table->columns = m_column + 1;
                m_verticalMergeStart.append(-1);
            }
            return;
        }
        // Cells beyond the last column a table may have run on in the last cell.
        broken(QCoreApplication::translate("RtfReader",
                                           "A table row has more cells than a table may have here; the cells "
                                           "beyond the last column were read into it."));
        // Starts a new paragraph in the last cell, so that the text of the surplus cells does not
        // run together.
        m_pendingBreak = true;
    }
    if (m_pendingBreak) {
        insertBlock(charFormat(state().chr));
        m_pendingBreak = false;
    }
}

void RtfReader::insertText(const QString &text, const QTextCharFormat &format)
{
    if (!m_table) {
        m_cursor.insertText(text, format);
        return;
    }
    std::vector<std::pair<QString, QTextCharFormat>> &fragments
        = m_table->cell(m_row, m_column).blocks.back().fragments;
    // Joining neighbours of equal format keeps the number of insertions small when the table is
    // put into the document.
    if (!fragments.empty() && fragments.back().second == format)
        fragments.back().first += text;
    else
        fragments.emplace_back(text, format);
}

void RtfReader::insertBlock(const QTextCharFormat &charFormat)
{
    if (!m_table) {
        m_cursor.insertBlock(QTextBlockFormat(), charFormat);
        return;
    }
    PendingBlock block;
    block.charFormat = charFormat;
    m_table->cell(m_row, m_column).blocks.push_back(std::move(block));
}

void RtfReader::setBlockFormat(const QTextBlockFormat &format)
{
    if (!m_table) {
        m_cursor.setBlockFormat(format);
        return;
    }
    m_table->cell(m_row, m_column).blocks.back().format = format;
}

// Applies the row definition to the row just begun: it widens the table where needed, sets
// backgrounds and records merges. The merges are only noted here and carried out in leaveTable,
// when the whole grid exists.
void RtfReader::startRow()
{
    // Cell backgrounds and merges of the row definition in force.
    for (int column = 0; column < m_rowCells.size(); ++column) {
        const CellDef &cell = m_rowCells.at(column);
        if (column >= maxColumns)
            break;
        if (column >= m_table->columns)
            m_table->columns = column + 1;
        if (column >= m_verticalMergeStart.size())
            m_verticalMergeStart.append(-1);
        if (cell.background > 0 && cell.background < m_colors.size() && m_colors.at(cell.background).isValid())
            m_table->cell(m_row, column).background = m_colors.at(cell.background);
        if (cell.mergeFirst) {
            m_horizontalMergeStart = column;
        } else if (cell.mergeNext && m_horizontalMergeStart >= 0) {
            // A merge grows by one cell at a time. With the first cell in column 1 and followers
            // in 2 and 3, column 2 records a width of 2 and column 3 raises it to 3.
            if (!m_merges.isEmpty() && m_merges.last().row == m_row && m_merges.last().column == m_horizontalMergeStart
                && m_merges.last().rows == 1)
                m_merges.last().columns = column - m_horizontalMergeStart + 1;
            else
                m_merges.append(Merge{m_row, m_horizontalMergeStart, 1, column - m_horizontalMergeStart + 1});
        } else {
            m_horizontalMergeStart = -1;
        }
        if (cell.vmergeFirst) {
            m_verticalMergeStart[column] = m_row;
        } else if (cell.vmergeNext && m_verticalMergeStart.at(column) >= 0) {
            // Looks for the merge begun higher up in this column and stretches it. Starting in row
            // 2, row 3 records 2 rows and row 4 makes it 3.
            const int first = m_verticalMergeStart.at(column);
            bool extended = false;
            for (Merge &merge : m_merges) {
                if (merge.column == column && merge.row == first && merge.columns == 1) {
                    merge.rows = m_row - first + 1;
                    extended = true;
                }
            }
            if (!extended)
                m_merges.append(Merge{first, column, m_row - first + 1, 1});
        } else {
            // A cell that does not continue a merge ends it, so a later follower without a new
            // start is treated as an ordinary cell.
            m_verticalMergeStart[column] = -1;
        }
    }
    m_horizontalMergeStart = -1;
}

// Writes the pending table into the document and leaves the cursor after it. The table is moved
// out of m_table first, so from then on text goes to the document again.
void RtfReader::leaveTable()
{
    if (!m_table)
        return;
    flushRun();
    const std::unique_ptr<PendingTable> pending = std::move(m_table);
    const int rows = int(pending->rows.size());
    const int columns = pending->columns;

    QTextTableFormat format = pending->format;
    QList<QTextLength> widths;
    int previous = 0;
    for (int column = 0; column < columns; ++column) {
        const CellDef cell = m_firstRowCells.value(column);
        // Shares and automatic widths are taken as given. Otherwise the width is the distance
        // between right edges: edges at 1000 and 3000 twips give columns of 1000 and 2000.
        if (column < m_firstRowCells.size() && cell.widthUnit == 2 && cell.width > 0)
            widths.append(QTextLength(QTextLength::PercentageLength, std::min(cell.width, 5000) / 50.0));
        else if (column < m_firstRowCells.size() && cell.widthUnit == 1)
            widths.append(QTextLength());
        else if (column < m_firstRowCells.size() && cell.right > previous)
            widths.append(QTextLength(QTextLength::FixedLength, TwipsToPixels(cell.right - previous)));
        else
            widths.append(QTextLength());
        // An edge that does not lie further right is ignored, so the next width is still measured
        // from the last good one.
        if (column < m_firstRowCells.size() && cell.right > previous)
            previous = cell.right;
    }
    format.setColumnWidthConstraints(widths);

    // The whole table at once, then each cell's paragraphs in document order.
    QTextTable *table = m_cursor.insertTable(rows, columns, format);
    for (int row = 0; row < rows; ++row) {
        const std::vector<PendingCell> &cells = pending->rows[size_t(row)];
        for (int column = 0; column < int(cells.size()); ++column) {
            const PendingCell &cell = cells[size_t(column)];
            QTextTableCell tableCell = table->cellAt(row, column);
            if (cell.background.isValid()) {
                QTextCharFormat cellFormat = tableCell.format();
                cellFormat.setBackground(cell.background);
                tableCell.setFormat(cellFormat);
            }
            QTextCursor cursor = tableCell.firstCursorPosition();
            bool first = true;
            for (const PendingBlock &block : cell.blocks) {
                // A cell of a new table already holds one empty paragraph. The first pending one
                // fills it, and only the others need a break.
                if (!first)
                    cursor.insertBlock(QTextBlockFormat(), block.charFormat);
                first = false;
                if (block.format)
                    cursor.setBlockFormat(*block.format);
                for (const auto &[text, textFormat] : block.fragments)
                    cursor.insertText(text, textFormat);
            }
        }
    }
    // Cells are merged only after all have been filled, because cellAt gives the same merged cell
    // for every place a merge covers.
    for (const Merge &merge : std::as_const(m_merges)) {
        if (merge.row + merge.rows <= rows && merge.column + merge.columns <= columns)
            table->mergeCells(merge.row, merge.column, merge.rows, merge.columns);
    }
    // A document has a paragraph after each table; the cursor goes into it, which is why no break
    // is pending any more.
    m_cursor.setPosition(table->lastPosition() + 1);
    m_pendingBreak = false;
    m_rowPending = false;
}

void RtfReader::flushRun()
{
    if (m_run.isEmpty())
        return;
    const QString text = m_run;
    // Cleared before beginContent, which may leave a table and so call flushRun again; the same
    // text would otherwise be written twice.
    m_run.clear();
    beginContent();
    const QTextCharFormat format = charFormat(m_runState);
    if (m_runState.hidden) {
        // The whole hidden run becomes one object character that carries the text in its format.
        // It takes up a single position in the document, however long it is.
        insertText(QString(QChar::ObjectReplacementCharacter), HiddenTextFormat(text, format));
        return;
    }
    // Line breaks inside a paragraph are kept as line separators.
    insertText(text, format);
}

// Inserts an object character in the given format at the current place. The run is flushed first
// so that the object stands after the text read before it.
void RtfReader::insertObject(const QTextCharFormat &format)
{
    flushRun();
    beginContent();
    m_lastPara = state().para;
    insertText(QString(QChar::ObjectReplacementCharacter), format);
}

// Ends a paragraph: its formatting is applied now, while the break itself waits for more content.
// That lets a table follow directly, without an empty paragraph in between.
void RtfReader::endParagraph()
{
    flushRun();
    // For an empty paragraph this carries out the break still pending, so two \par in a row give
    // two paragraphs.
    beginContent();
    QTextBlockFormat format = blockFormat(state().para);
    if (m_pageBreakNext) {
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_pageBreakNext = false;
    }
    setBlockFormat(format);
    applyList(state().para);
    m_pendingBreak = true;
}

// Ends a cell. beginContent first moves on from a cell that had ended before, so "\cell\cell"
// fills two columns with empty cells.
void RtfReader::endCell()
{
    flushRun();
    if (!m_table && !state().para.inTable) {
        endParagraph();   // a cell mark outside any table ends its paragraph
        return;
    }
    beginContent();
    // The table is gone when the paragraph was not marked as part of one: beginContent has then
    // left it, and there is no cell to end.
    if (!m_table)
        return;
    if (m_pendingBreak) {
        insertBlock(charFormat(state().chr));
        m_pendingBreak = false;
    }
    setBlockFormat(blockFormat(state().para));
    m_cellPending = true;
}

// Ends a row. A row without any content has not been opened yet, so beginContent is called to
// create it before it is marked as ended.
void RtfReader::endRow()
{
    flushRun();
    if (!m_table) {
        if (!state().para.inTable) {
            endParagraph();   // a row mark outside any table ends its paragraph
            return;
        }
        beginContent();   // a table whose first row holds nothing
    } else if (m_rowPending) {
        beginContent();   // an empty row
    }
    if (!m_table)
        return;
    m_cellPending = false;
    m_rowPending = true;
    // A \par right before the row end has nothing to separate any more; kept, its break would show
    // up in the next row.
    m_pendingBreak = false;
}

// Brings the document to a proper end, also when the RTF stops in the middle. Links are closed
// before the table is left, so that an end object belonging in a cell still goes there.
void RtfReader::finishDocument()
{
    flushRun();
    while (!m_fields.empty()) {
        const FieldContext field = m_fields.back();
        m_fields.pop_back();
        if (field.startInserted)
            insertObject(MarkObjectFormat(MarkKind::Hyperlink, MarkEdge::End, field.target, charFormat(state().chr)));
    }
    if (m_table)
        leaveTable();
    if (m_pendingBreak) {
        // A \par at the very end leaves an empty paragraph after it, with default formatting and
        // outside any list.
        m_cursor.insertBlock(QTextBlockFormat(), charFormat(state().chr));
        m_pendingBreak = false;
    } else if (!m_cursor.block().text().isEmpty()) {
        // A last paragraph without \par has not been formatted yet. The state comes from
        // m_lastPara, as the group that held it may be closed.
        m_cursor.setBlockFormat(blockFormat(m_lastPara));
        applyList(m_lastPara);
    }
}

// Uses what a destination group collected. It runs after the group was popped, so state() is the
// group around it, whose destination and formatting apply to the object inserted.
void RtfReader::finishDestination(const GroupState &closing)
{
    switch (closing.dest) {
    case Destination::BookmarkStart:
    case Destination::BookmarkEnd: {
        const QString name = m_destText;
        m_destText.clear();
        // A mark is inserted only where document text is read; its name is used up in either case.
        if (state().dest != Destination::Document)
            return;
        const MarkEdge edge = closing.dest == Destination::BookmarkStart ? MarkEdge::Start : MarkEdge::End;
        insertObject(MarkObjectFormat(MarkKind::Bookmark, edge, name, charFormat(state().chr)));
        return;
    }
    case Destination::FieldInstruction:
        if (!m_fields.empty()) {
            FieldContext &field = m_fields.back();
            // The target is only remembered here. The start object waits for \fldrslt, so that it
            // stands directly before the text of the link.
            if (const std::optional<QString> target = HyperlinkTarget(field.instruction)) {
                field.hyperlink = true;
                field.target = *target;
            }
        }
        return;
    case Destination::Picture:
        finishPicture();
        return;
    case Destination::FontTable:
        flushBytes();
        // Stores a last font whose entry lacks the closing ";". Fonts already stored are left
        // alone.
        if (m_fontDefIndex >= 0 && !m_fontName.trimmed().isEmpty() && !m_fonts.contains(m_fontDefIndex))
            m_fonts.insert(m_fontDefIndex, FontDef{m_fontName.trimmed(), m_fontDefCharset});
        m_fontName.clear();
        // A format remembered from before the table was read may lack the font name.
        m_lastFormatState.reset();
        return;
    case Destination::ColorTable:
        m_lastFormatState.reset();
        return;
    default:
        return;
    }
}

// Inserts the picture just read. PNG and JPEG data become a Qt image; other kinds, and data that
// does not begin as its kind should, become an object holding the RTF of the group.
void RtfReader::finishPicture()
{
    // Moving the data out spares a copy and leaves the member ready for the next picture.
    PictureContext picture = std::move(m_picture);
    m_picture = PictureContext();
    if (state().dest != Destination::Document)
        return;
    const bool png = picture.kind == u"png"_s && picture.data.startsWith("\x89PNG");
    const bool jpeg = picture.kind == u"jpeg"_s && picture.data.startsWith("\xFF\xD8");
    const auto clampSize = [](qreal pixels) { return std::clamp<qreal>(pixels, 1.0, 20000.0); };
    const qreal scaleX = std::clamp(picture.scaleX, 1, 10000) / 100.0;
    const qreal scaleY = std::clamp(picture.scaleY, 1, 10000) / 100.0;
    if (png || jpeg) {
        QSize pixels(picture.pixelWidth, picture.pixelHeight);
        QByteArray bytes = picture.data;
        {
            QBuffer buffer(&bytes);
            QImageReader reader(&buffer);
            // The size in the image's own header is preferred to \picw and \pich, which serve only
            // when it cannot be read.
            const QSize own = reader.size();
            if (own.isValid())
                pixels = own;
        }
        QTextImageFormat format;
        // Named by the hash of its bytes, so that equal pictures share a name and different ones
        // do not collide.
        format.setName(u"tessera-picture:"_s
                       + QString::fromLatin1(QCryptographicHash::hash(picture.data, QCryptographicHash::Sha1).toHex()));
        format.setProperty(TextObject::PictureDataProperty, picture.data);
        format.setProperty(TextObject::PictureKindProperty, picture.kind);
        format.setProperty(TextObject::PicturePixelWidthProperty, pixels.width());
        format.setProperty(TextObject::PicturePixelHeightProperty, pixels.height());
        // The goal size, in twips, decides how large the picture is shown; without one its pixels
        // do. The scale in percent is applied after that: 200 pixels at 50 percent give 100.
        const qreal width = picture.goalWidth > 0 ? TwipsToPixels(picture.goalWidth) : pixels.width();
        const qreal height = picture.goalHeight > 0 ? TwipsToPixels(picture.goalHeight) : pixels.height();
        format.setWidth(clampSize(width * scaleX));
        format.setHeight(clampSize(height * scaleY));
        insertObject(format);
        return;
    }
    // A picture that cannot be shown is kept as it was read and written back unchanged.
    const qsizetype end = std::min(m_pos, m_size);
    // Runs from the opening brace of the picture group through its closing brace, so the piece is
    // a complete group and can be written back as it is.
    const QByteArray raw(m_data + picture.openOffset, end - picture.openOffset);
    QTextCharFormat format = PlainTextFormat(charFormat(state().chr));
    format.setObjectType(TextObject::KeptPicture);
    format.setProperty(TextObject::KeptPictureRtfProperty, raw);
    qreal width = picture.goalWidth > 0 ? TwipsToPixels(picture.goalWidth) : 0;
    qreal height = picture.goalHeight > 0 ? TwipsToPixels(picture.goalHeight) : 0;
    // Without a goal size the metafile's own is converted: 2540 hundredths of a millimetre are one
    // inch, giving 96 pixels. If that is missing too, the size stays 0, meaning unknown.
    if (width <= 0 && picture.pixelWidth > 0)
        width = picture.pixelWidth * 96.0 / 2540.0;   // metafiles give their size in 0.01 mm
    if (height <= 0 && picture.pixelHeight > 0)
        height = picture.pixelHeight * 96.0 / 2540.0;
    format.setProperty(TextObject::KeptPictureWidthProperty, width > 0 ? clampSize(width * scaleX) : 0.0);
    format.setProperty(TextObject::KeptPictureHeightProperty, height > 0 ? clampSize(height * scaleY) : 0.0);
    insertObject(format);
}

// Carries out one control word. The order of the tests matters: destinations come first, then the
// words of the destination being read, then characters, and last the formatting, fields and table
// words that count only in document text. Words that match nothing are ignored.
void RtfReader::handleWord(std::string_view word, bool hasParam, int param)
{
    // The name as bytes for the routines that take them (no copy).
    const QByteArray wordBytes = QByteArray::fromRawData(word.data(), qsizetype(word.size()));
    const bool starred = m_star;
    m_star = false;
    GroupState &s = state();
    const Destination dest = s.dest;
    if (dest == Destination::Skip)
        return;
    // A switch without a number is on: \b and \b1 set bold, \b0 ends it.
    const bool on = !hasParam || param != 0;
    const int twips = std::clamp(param, -twipsLimit, twipsLimit);

    // Destinations
    if (word == "bkmkstart" || word == "bkmkend") {
        // A bookmark inside a name, a picture or another destination has no place in the text and
        // is skipped whole.
        if (dest != Destination::Document) {
            setDestination(Destination::Skip);
            return;
        }
        m_destText.clear();
        setDestination(word == "bkmkstart" ? Destination::BookmarkStart : Destination::BookmarkEnd);
        return;
    }
    if (word == "fldinst") {
        if (m_fields.empty() || dest != Destination::Document)
            setDestination(Destination::Skip);
        else
            setDestination(Destination::FieldInstruction);
        return;
    }
    if (word == "listtable" || word == "listoverridetable") {
        // Both tables go to the same reader, which tells them apart by this word; it must
        // therefore see the word itself as well.
        setDestination(dest == Destination::Document || dest == Destination::ListTable ? Destination::ListTable
                                                                                       : Destination::Skip);
        m_listTable.word(wordBytes, hasParam, param);
        return;
    }
    if (dest == Destination::ListTable && word != "u") {
        m_listTable.word(wordBytes, hasParam, param);
        return;
    }
    // Without a list table these groups are read as text, because the mark in them is then the
    // only one there is.
    if ((word == "pntext" || word == "listtext") && m_listTable.hasLists()) {
        setDestination(Destination::Skip);   // the mark the list draws itself
        return;
    }
    if (word == "shppict")
        return;   // the picture inside is read
    if (dest == Destination::Picture) {
        // Groups such as \*\blipuid hold hex digits of their own, which would otherwise be added
        // to the picture's data.
        if (starred) {
            setDestination(Destination::Skip);
            return;
        }
        if (word == "pngblip")
            m_picture.kind = u"png"_s;
        else if (word == "jpegblip")
            m_picture.kind = u"jpeg"_s;
        else if (word == "emfblip" || word == "wmetafile" || word == "dibitmap" || word == "wbitmap"
                 || word == "macpict" || word == "pmmetafile")
            m_picture.kind = QString::fromLatin1(wordBytes);
        else if (word == "picw")
            m_picture.pixelWidth = std::clamp(param, 0, 1000000);
        else if (word == "pich")
            m_picture.pixelHeight = std::clamp(param, 0, 1000000);
        else if (word == "picwgoal")
            m_picture.goalWidth = std::clamp(param, 0, twipsLimit);
        else if (word == "pichgoal")
            m_picture.goalHeight = std::clamp(param, 0, twipsLimit);
        else if (word == "picscalex")
            m_picture.scaleX = param;
        else if (word == "picscaley")
            m_picture.scaleY = param;
        return;
    }
    // The rule of \*: a destination the reader does not know is skipped with all it holds. The
    // starred words it does know were handled above, so a new one has to be added before this
    // point.
    if (starred) {
        setDestination(Destination::Skip);
        return;
    }
    if (word == "pict") {
        if (dest != Destination::Document) {
            setDestination(Destination::Skip);
            return;
        }
        flushRun();
        m_picture = PictureContext();
        // \pict is the word of this group, so the group's brace is where the picture's RTF begins.
        m_picture.openOffset = s.openOffset;
        setDestination(Destination::Picture);
        return;
    }
    if (word == "fonttbl") {
        setDestination(Destination::FontTable);
        // No font is being defined until the first \f of the table.
        m_fontDefIndex = -1;
        m_fontName.clear();
        return;
    }
    if (word == "colortbl") {
        setDestination(Destination::ColorTable);
        m_colors.clear();
        m_colorSet = false;
        m_red = m_green = m_blue = 0;
        return;
    }
    if (RtfSkippedDestination(word)) {
        setDestination(Destination::Skip);
        return;
    }

    if (word == "u") {
        if (!hasParam)
            return;
        int unit = param;
        if (unit < 0)
            unit += 65536;
        if (unit > 0 && unit <= 0xFFFF)
            appendChar(QChar(char16_t(unit)));
        return;   // the tokenizer skips the fallback characters
    }
    if (dest == Destination::FontTable) {
        if (word == "f") {
            // Bytes before \f belong to the name or charset before it and must not fall into the
            // new definition.
            flushBytes();
            m_fontDefIndex = param;
            m_fontDefCharset = 0;
            m_fontName.clear();
        } else if (word == "fcharset") {
            m_fontDefCharset = param;
        }
        return;
    }
    if (dest == Destination::ColorTable) {
        if (word == "red")
            m_red = std::clamp(param, 0, 255), m_colorSet = true;
        else if (word == "green")
            m_green = std::clamp(param, 0, 255), m_colorSet = true;
        else if (word == "blue")
            m_blue = std::clamp(param, 0, 255), m_colorSet = true;
        return;
    }

    // Document properties (the code page words are read in controlWord)
    if (word == "ansicpg" || word == "ansi" || word == "mac" || word == "pc" || word == "pca")
        return;
    // States with font -1 use the default font, so the remembered format may have become wrong.
    if (word == "deff") { m_defaultFont = param; m_lastFormatState.reset(); return; }
    if (dest == Destination::Document && ReadPageSetupWord(m_document, wordBytes, param))
        return;
    if (word == "uc")
        return;   // the tokenizer counts the fallback characters

    // Characters
    if (const char16_t special = RtfCharacterWord(word)) {
        // Handled before the test for document text below, so that dashes and quotes also reach
        // bookmark names and field instructions.
        appendChar(QChar(special));
        return;
    }
    if (dest != Destination::Document) {
        return;   // formatting inside names and field instructions does not matter
    }
    if (word == "line") { appendChar(QChar::LineSeparator); return; }
    if (word == "par" || word == "sect" || word == "nestrow") { endParagraph(); return; }
    // The paragraph is ended before the flag is set. The other way round, the break would go
    // before the paragraph that \page closes.
    if (word == "page") { endParagraph(); m_pageBreakNext = true; return; }
    if (word == "cell") { endCell(); return; }
    if (word == "row") { endRow(); return; }

    // A reference into the group stack: the words below change only the innermost group, and its
    // closing brace undoes them. Text already collected keeps its own state in m_runState.
    CharState &chr = s.chr;
    if (word == "plain") { chr = CharState(); return; }
    if (word == "b") { chr.bold = on; return; }
    if (word == "i") { chr.italic = on; return; }
    if (word == "strike" || word == "striked") { chr.strike = on; return; }
    if (word == "v") { chr.hidden = on; return; }
    if (word == "f") { chr.font = param; return; }
    if (word == "fs") { chr.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24; return; }
    if (word == "cf") { chr.foreground = std::max(0, param); return; }
    if (word == "cb" || word == "highlight" || word == "chcbpat") { chr.background = std::max(0, param); return; }
    if (word == "super") { chr.verticalAlignment = on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal; return; }
    if (word == "sub") { chr.verticalAlignment = on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal; return; }
    if (word == "nosupersub") { chr.verticalAlignment = QTextCharFormat::AlignNormal; return; }
    if (word == "up") { chr.verticalAlignment = param > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal; return; }
    if (word == "dn") { chr.verticalAlignment = param > 0 ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal; return; }
    if (word.starts_with("ul")) {
        // Has to be tested before the kinds of line, or a colour word would switch underlining on.
        if (word == "ulc")
            return;   // the underline's colour
        if (word == "ulnone" || (word == "ul" && !on)) { chr.underline = QTextCharFormat::NoUnderline; return; }
        if (!on) { chr.underline = QTextCharFormat::NoUnderline; return; }
        if (word == "uld") chr.underline = QTextCharFormat::DotLine;
        else if (word == "uldash") chr.underline = QTextCharFormat::DashUnderline;
        else if (word == "uldashd") chr.underline = QTextCharFormat::DashDotLine;
        else if (word == "uldashdd") chr.underline = QTextCharFormat::DashDotDotLine;
        else if (word == "ulwave" || word == "ulhwave" || word == "ululdbwave") chr.underline = QTextCharFormat::WaveUnderline;
        else chr.underline = QTextCharFormat::SingleUnderline;
        return;
    }

    ParaState &para = s.para;
    if (word == "pard") { para = ParaState(); return; }
    if (word == "ql") { para.alignment = Qt::AlignLeft; return; }
    if (word == "qr") { para.alignment = Qt::AlignRight; return; }
    if (word == "qc") { para.alignment = Qt::AlignHCenter; return; }
    if (word == "qj" || word == "qd") { para.alignment = Qt::AlignJustify; return; }
    if (word == "li" || word == "lin") { para.left = twips; return; }
    if (word == "ri" || word == "rin") { para.right = twips; return; }
    if (word == "fi") { para.firstLine = twips; return; }
    if (word == "sb") { para.before = std::max(0, twips); return; }
    if (word == "sa") { para.after = std::max(0, twips); return; }
    if (word == "sl") { para.lineSpacing = twips; return; }
    if (word == "slmult") { para.lineMultiple = on; return; }
    if (word == "tqr") { para.nextTabType = QTextOption::RightTab; return; }
    if (word == "tqc") { para.nextTabType = QTextOption::CenterTab; return; }
    if (word == "tqdec") { para.nextTabType = QTextOption::DelimiterTab; return; }
    if (const std::optional<TabLeader> leader = RtfTabLeaderOf(wordBytes)) { para.nextTabLeader = int(*leader); return; }
    if (word == "tx") {
        // Type and leader words come before their \tx and hold for that one tab, so both are reset
        // below, even when the tab itself is dropped at the limit.
        if (para.tabs.size() < 256) {
            QTextOption::Tab tab(TwipsToPixels(std::max(0, twips)), para.nextTabType);
            if (para.nextTabType == QTextOption::DelimiterTab)
                tab.delimiter = u'.';
            para.tabs.append(tab);
            para.tabLeaders.append(para.nextTabLeader);
        }
        para.nextTabType = QTextOption::LeftTab;
        para.nextTabLeader = 0;
        return;
    }
    if (word == "ls") { para.list = std::max(0, param); return; }
    if (word == "ilvl") { para.listLevel = std::clamp(param, 0, 8); return; }
    static const std::pair<std::string_view, int> sideWords[] = {
        {"box", BorderBox}, {"brdrt", BorderTop}, {"brdrb", BorderBottom}, {"brdrl", BorderLeft}, {"brdrr", BorderRight},
    };
    for (const auto &[sideWord, side] : sideWords) {
        if (word == sideWord) {
            // Sides add up, so \brdrt and \brdrb together draw lines above and below. They share
            // one style, width and colour, the last ones given.
            para.border.sides |= side;
            para.borderWords = true;   // the style words that follow describe this paragraph's border
            return;
        }
    }
    if (word.starts_with("brdr") || word == "brsp") {
        // The same style words also describe the borders of cells and characters. Only after a
        // side word of the paragraph do they apply here; a \clbrdr, \trbrdr or \chbrdr word
        // switches that off again.
        if (!para.borderWords)
            return;   // a cell's or a character's border
        if (word == "brdrw") para.border.widthTwips = std::clamp(param, 1, 300);
        else if (word == "brsp") para.border.spaceTwips = std::clamp(param, 0, 1440);
        else if (word == "brdrcf") para.borderColor = std::max(0, param);
        else if (word == "brdrth") para.border.style = ParagraphBorder::Style::Thick;
        else if (word == "brdrdb") para.border.style = ParagraphBorder::Style::Double;
        else if (word == "brdrdot") para.border.style = ParagraphBorder::Style::Dotted;
        else if (word == "brdrdash" || word == "brdrdashsm" || word == "brdrdashd") para.border.style = ParagraphBorder::Style::Dashed;
        else if (word == "brdrs" || word == "brdrsh") para.border.style = ParagraphBorder::Style::Single;
        return;
    }
    if (word == "pagebb") { para.pageBreakBefore = on; return; }
    if (word == "intbl") { para.inTable = on; return; }

    // Table rows
    if (word == "trowd") {
        // A new row definition begins: the cells and the row's alignment and width from the last
        // one are dropped.
        m_rowCells.clear();
        m_nextCell = CellDef();
        m_rowAlignment = Qt::AlignLeft;
        m_rowWidthUnit = 0;
        m_rowWidth = 0;
        return;
    }
    if (word == "cellx") {
        if (m_rowCells.size() < 63) {
            m_nextCell.right = twips;
            m_rowCells.append(m_nextCell);
        }
        // Each cell starts from the defaults, so a merge or background does not carry over to the
        // next one.
        m_nextCell = CellDef();
        return;
    }
    if (word == "clftsWidth") { m_nextCell.widthUnit = param; return; }
    if (word == "clwWidth") { m_nextCell.width = param; return; }
    if (word == "trftsWidth") { m_rowWidthUnit = param; return; }
    if (word == "trwWidth") { m_rowWidth = param; return; }
    if (word == "clmgf") { m_nextCell.mergeFirst = true; return; }
    if (word == "clmrg") { m_nextCell.mergeNext = true; return; }
    if (word == "clvmgf") { m_nextCell.vmergeFirst = true; return; }
    if (word == "clvmrg") { m_nextCell.vmergeNext = true; return; }
    if (word == "clcbpat") { m_nextCell.background = std::max(0, param); return; }
    if (word == "trql") { m_rowAlignment = Qt::AlignLeft; return; }
    if (word == "trqc") { m_rowAlignment = Qt::AlignHCenter; return; }
    if (word == "trqr") { m_rowAlignment = Qt::AlignRight; return; }
    if (word.starts_with("clbrdr") || word.starts_with("trbrdr")) {
        m_tableBorders = true;
        s.para.borderWords = false;   // the style words that follow describe the cell's border
        return;
    }
    if (word == "chbrdr")
        s.para.borderWords = false;

    // Fields
    if (word == "field") {
        // The text before the field must be written before a link's start object can follow it.
        flushRun();
        if (m_fields.size() < 64) {
            m_fields.push_back(FieldContext());
            // Set only when an entry was pushed, so that closing this group pops exactly that
            // entry.
            s.ownsField = true;
        }
        return;
    }
    if (word == "fldrslt") {
        if (!m_fields.empty()) {
            FieldContext &field = m_fields.back();
            // The flag keeps a second \fldrslt in the same field from adding another start object,
            // which would be left without an end.
            if (field.hyperlink && !field.startInserted) {
                insertObject(MarkObjectFormat(MarkKind::Hyperlink, MarkEdge::Start, field.target, charFormat(s.chr)));
                field.startInserted = true;
            }
        }
        return;
    }
}

} // namespace

// Tells whether a word opens a group whose text is not part of the document, such as headers,
// notes and style tables. \nonshppict is among them because it repeats the picture of \shppict,
// which would otherwise be read twice.
bool RtfSkippedDestination(std::string_view word)
{
    static const RtfWordTable<bool> skipped = {
        {"stylesheet", true}, {"info", true}, {"filetbl", true}, {"revtbl", true}, {"rsidtbl", true},
        {"header", true}, {"headerl", true}, {"headerr", true}, {"headerf", true}, {"footer", true},
        {"footerl", true}, {"footerr", true}, {"footerf", true}, {"footnote", true}, {"annotation", true},
        {"atnid", true}, {"atnauthor", true}, {"atndate", true}, {"atnref", true}, {"xe", true}, {"tc", true},
        {"txe", true}, {"rxe", true}, {"objdata", true}, {"nonshppict", true}, {"template", true},
        {"pgdsctbl", true}, {"private", true}, {"ftnsep", true}, {"ftnsepc", true}, {"ftncn", true},
        {"aftnsep", true}, {"aftnsepc", true}, {"aftncn", true}, {"pnseclvl", true}, {"themedata", true},
        {"colorschememapping", true}, {"latentstyles", true}, {"datastore", true}, {"generator", true},
        {"xmlnstbl", true}, {"mmathPr", true}, {"pn", true}, {"shpinst", true}, {"do", true}, {"fldtype", true},
        {"datafield", true}, {"userprops", true}, {"docvar", true}, {"nesttableprops", true}, {"pntxta", true},
        {"pntxtb", true}, {"comment", true}, {"author", true}, {"operator", true}, {"title", true},
        {"subject", true}, {"keywords", true}, {"doccomm", true}, {"company", true}, {"manager", true},
        {"category", true}, {"hlinkbase", true},
    };
    return skipped.of(word);
}

// Gives the character a word stands for, 0 being taken by the caller as none. \nestcell becomes a
// tab, and \nestrow ends a paragraph in handleWord, so an inner table is read as lines of tabbed
// text.
char16_t RtfCharacterWord(std::string_view word)
{
    static const RtfWordTable<char16_t> specials = {
        {"tab", u'\t'}, {"emdash", 0x2014}, {"endash", 0x2013}, {"emspace", 0x2003}, {"enspace", 0x2002},
        {"qmspace", 0x2005}, {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"zwj", 0x200D}, {"zwnj", 0x200C},
        {"ltrmark", 0x200E}, {"rtlmark", 0x200F}, {"nestcell", u'\t'}, {"zwbo", 0x200B},
    };
    return specials.of(word);
}

// Passes over the same leading blanks as RtfReader::read, so that a text accepted here starts with
// its brace there. Input shorter than the five characters is no match.
bool LooksLikeRtf(const QByteArray &bytes)
{
    qsizetype start = 0;
    while (start < bytes.size() && (bytes.at(start) == ' ' || bytes.at(start) == '\t' || bytes.at(start) == '\r'
                                     || bytes.at(start) == '\n'))
        ++start;
    return bytes.mid(start, 5) == "{\\rtf";
}

// Reads RTF into a document. A missing document or a text that is not RTF is answered with a
// message only, before anything is changed, so the old content is kept in that case.
RtfReadResult ReadRtf(const QByteArray &rtf, QTextDocument *document)
{
    RtfReadResult result;
    if (!document) {
        result.message = QCoreApplication::translate("RtfReader", "There is no document to read into.");
        return result;
    }
    if (!LooksLikeRtf(rtf)) {
        result.message = QCoreApplication::translate("RtfReader", "The text is not RTF.");
        return result;
    }
    RtfReader reader(rtf, document);
    return reader.read();
}

QByteArray RtfBytesFromString(const QString &rtf)
{
    QByteArray bytes;
    bytes.reserve(rtf.size());
    for (const QChar ch : rtf) {
        const char16_t unit = ch.unicode();
        if (unit <= 0xFF) {
            bytes.append(char(unit));
            continue;
        }
        const int byte = Marker::Windows1252Byte(ch);
        if (byte >= 0) {
            bytes.append(char(byte));
            continue;
        }
        bytes.append("\\u");
        bytes.append(QByteArray::number(unit > 0x7FFF ? int(unit) - 65536 : int(unit)));
        bytes.append('?');
    }
    return bytes;
}
