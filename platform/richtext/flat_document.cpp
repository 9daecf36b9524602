/*
 * Reads stored RTF into one string of characters and a list of bookmarks, and gives no result for
 * content the string does not model, such as tables, pictures or hidden text. The tokenizer drives
 * FlatSink, which keeps a stack of group states, gathers raw bytes until the state may change, and
 * then decodes them for the destination in force. Each bookmark end leaves a one-character object
 * in the text, and the ends are paired when the run is over. A failure at any point is remembered
 * and discards the whole result. The methods of FlatDocument work on the finished string alone.
 */
#include "platform/richtext/flat_document.h"

#include "platform/richtext/rtf_paragraph_words.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_tokenizer.h"
#include "platform/rtl/markers.h"

#include <QHash>

#include <array>
#include <string_view>
#include <vector>

namespace {

// The document reader's limit: deeper nesting is a loss the reader reports.
constexpr int maxGroupDepth = 512;

// Each of these takes one position of the flat text. Decoded text may bring its own LineBreak, but
// UnmodelledCharacter refuses the other three, so in a finished text those were put there by
// FlatSink itself.
constexpr char16_t StartObject = 0x0002;
constexpr char16_t EndObject = 0x0003;
constexpr char16_t LineBreak = 0x2028;
constexpr char16_t ParagraphEnd = 0x2029;

// The destinations of the document reader that the flat reading meets (fields and pictures are not read).
enum class Destination : quint8 {
    Document,
    Skip,
    FontTable,
    ColorTable,
    BookmarkStart,
    BookmarkEnd,
    ListTable,
};

// A new group starts as a copy of the one around it, so font, hidden state and destination reach
// inwards and end with the group. ownsDestination marks the group whose own word set the
// destination; nested groups inherit the destination without the flag, so it is finished once,
// when its owner closes.
struct Group {
    Destination dest = Destination::Document;
    bool ownsDestination = false;
    bool hidden = false;
    int font = -1;   // -1: the default font
};

// The control words whose reading decides the text, the bookmarks or the code page.
enum class Word : quint8 {
    Other,
    BookmarkStart,
    BookmarkEnd,
    FieldInstruction,
    ListTable,
    ListMarkText,
    ShapePicture,
    Picture,
    FontTable,
    ColorTable,
    Skipped,
    Unicode,
    Font,
    Charset,
    DocumentCodepage,
    DefaultFont,
    UnicodeSkip,
    Character,
    Line,
    ParagraphEnd,
    Plain,
    Hidden,
    InTable,
    Field,
};

Word WordOf(std::string_view name)
{
    static const RtfWordTable<Word> words({
        {"bkmkstart", Word::BookmarkStart}, {"bkmkend", Word::BookmarkEnd}, {"fldinst", Word::FieldInstruction},
        {"listtable", Word::ListTable}, {"listoverridetable", Word::ListTable}, {"pntext", Word::ListMarkText},
        {"listtext", Word::ListMarkText}, {"shppict", Word::ShapePicture}, {"pict", Word::Picture},
        {"fonttbl", Word::FontTable}, {"colortbl", Word::ColorTable}, {"u", Word::Unicode}, {"f", Word::Font},
        {"fcharset", Word::Charset}, {"ansicpg", Word::DocumentCodepage}, {"ansi", Word::DocumentCodepage},
        {"mac", Word::DocumentCodepage}, {"pc", Word::DocumentCodepage}, {"pca", Word::DocumentCodepage},
        {"deff", Word::DefaultFont}, {"uc", Word::UnicodeSkip}, {"line", Word::Line}, {"par", Word::ParagraphEnd},
        {"sect", Word::ParagraphEnd}, {"nestrow", Word::ParagraphEnd}, {"page", Word::ParagraphEnd},
        {"cell", Word::ParagraphEnd}, {"row", Word::ParagraphEnd}, {"plain", Word::Plain}, {"v", Word::Hidden},
        {"intbl", Word::InTable}, {"field", Word::Field},
    }, Word::Other);
    // The table is asked first, so a name listed there keeps its meaning even if one of the
    // functions below knows it too.
    const Word word = words.of(name);
    if (word != Word::Other)
        return word;
    if (RtfSkippedDestination(name))
        return Word::Skipped;
    if (RtfCharacterWord(name))
        return Word::Character;
    return Word::Other;
}

// The characters of the text that the model does not keep as one position of text each, or that a plain
// text could not tell from a mark object.
bool UnmodelledCharacter(char16_t c)
{
    return c == u'\r' || c == u'\n' || c == StartObject || c == EndObject || c == ParagraphEnd || c == 0xFDD0
           || c == 0xFDD1;
}

// Windows-1252 as the reader decodes it, with the characters that make a text unmodelled flagged.
struct Western
{
    Western()
    {
        // Filled once, for the static object in appendWestern, so that the loop there needs just
        // two array reads a byte.
        for (int byte = 0; byte < 256; ++byte) {
            characters[size_t(byte)] = Marker::Windows1252Char(static_cast<unsigned char>(byte)).unicode();
            unmodelled[size_t(byte)] = UnmodelledCharacter(characters[size_t(byte)]);
        }
    }
    std::array<char16_t, 256> characters{};
    std::array<bool, 256> unmodelled{};
};

// The sink of the RTF tokenizer that follows the document reader's reading of text and bookmarks step by
// step: the same destinations, the same fonts and code pages, the same bytes decoded together.
class FlatSink
{
public:
    explicit FlatSink(const QByteArray &rtf) : m_rtf(rtf) {}

    std::optional<FlatDocument> read()
    {
        qsizetype start = 0;
        while (start < m_rtf.size()
               && (m_rtf.at(start) == ' ' || m_rtf.at(start) == '\t' || m_rtf.at(start) == '\r' || m_rtf.at(start) == '\n'))
            ++start;
        m_out.reserve(m_rtf.size() / 2 + 16);
        m_groups.reserve(32);
        // The bottom entry stands for the text outside any brace, and the outermost group is the
        // second. groupClose removes neither of them, so state() has an entry to return at all
        // times.
        m_groups.push_back(Group());
        RtfTokenizer<char> tokenizer(m_rtf.constData(), m_rtf.size(), start);
        m_tokenizer = &tokenizer;
        tokenizer.run(*this);
        // The tokenizer is local to this call. The flush below can still fail, and with a null
        // pointer fail() only sets its flag.
        m_tokenizer = nullptr;
        flushBytes();
        if (m_groups.size() > 1 && !m_outerClosed)
            m_failed = true;   // the text ends inside a group
        if (m_failed)
            return std::nullopt;
        m_out.append(QChar(ParagraphEnd));   // the last paragraph's end
        FlatDocument document;
        document.characters = std::move(m_out);
        document.bookmarks = pairMarks();
        return document;
    }

    // Sink of the tokenizer.
    void groupOpen(qsizetype)
    {
        noteContent();
        flushBytes();
        m_star = false;
        // The bottom entry counts too: after 511 open braces the stack holds 512 entries, and the
        // next brace fails.
        if (int(m_groups.size()) >= maxGroupDepth) {
            fail();
            return;
        }
        Group next = state();
        next.ownsDestination = false;
        m_groups.push_back(next);
    }

    void groupClose(qsizetype)
    {
        flushBytes();
        m_star = false;
        // With one entry on the stack this is a stray closing brace before any group, which
        // changes nothing.
        if (m_groups.size() <= 2) {
            // The outermost group closes; its state stays in force for whatever follows.
            if (m_groups.size() == 2)
                m_outerClosed = true;
            return;
        }
        const Group closing = m_groups.back();
        // Popped before the destination is finished, because finishDestination looks at the
        // enclosing group and adds a bookmark's object to its text.
        m_groups.pop_back();
        if (closing.ownsDestination)
            finishDestination(closing.dest);
    }

    void controlWord(const RtfWord &word)
    {
        noteContent();
        flushBytes();
        if (!m_star && state().dest == Destination::Document) {
            if (const int codepage = RtfDocumentCodepage(word)) {
                // The flush above has decoded the earlier bytes under the old code page. The
                // cached answer for the current font may rest on that code page, so it is dropped
                // along with it.
                m_codepage = codepage;
                m_codepageKnown = false;
                return;
            }
        }
        handleWord(word);
    }

    void controlSymbol(char16_t symbol)
    {
        noteContent();
        // Only remembered here: a control word decides for itself in handleWord what the star
        // means, while text, a hex byte or another symbol skips the group through takeStar.
        if (symbol == u'*') {
            m_star = true;
            return;
        }
        takeStar();
        switch (symbol) {
        case u'\\':
        case u'{':
        case u'}':
            // Added as a byte and not as a character, since it may be the second half of a pair
            // begun by a hex byte: in code page 932 the bytes 83 and 5C (the backslash) are one
            // character.
            m_pending.append(char(symbol));
            flushBytes();
            break;
        case u'~':
            appendChar(Marker::QuoteGuard.unicode());
            break;
        case u'-':
            appendChar(0x00AD);
            break;
        case u'_':
            appendChar(0x2011);
            break;
        case u'\r':
        case u'\n':
            // The reader ends the paragraph without decoding the bytes read since its last flush: they
            // follow the paragraph's end.
            if (state().dest == Destination::Document) {
                // With "ab" flushed and "cd" decoded ahead, m_unflushed is 2: the text becomes
                // "ab", the paragraph's end, "cd", and m_unflushed moves to 3, still at the "c".
                if (m_unflushed >= 0)
                    m_out.insert(m_unflushed++, QChar(ParagraphEnd));
                else
                    endParagraph();
            }
            break;
        case u'\t':
            appendChar(u'\t');
            break;
        default:
            break;
        }
    }

    void hexByte(unsigned char byte)
    {
        noteContent();
        takeStar();
        // Bytes are gathered and not decoded one by one, since a character may take two of them.
        // Once a byte is pending, text() puts plain text behind it as well, which keeps the order.
        const Destination dest = state().dest;
        if (dest == Destination::Document || dest == Destination::BookmarkStart || dest == Destination::BookmarkEnd
            || dest == Destination::FontTable || dest == Destination::ListTable)
            m_pending.append(char(byte));
    }

    void brokenEscape() { fail(); }

    void text(const char *begin, qsizetype length)
    {
        // Blanks after the outermost group do not fail; they are read in the state that group
        // left.
        if (m_outerClosed && QByteArrayView(begin, length).trimmed().size() > 0)
            fail();   // text after the end
        takeStar();
        if (state().dest == Destination::Document) {
            // A one-byte code page needs no neighbouring bytes to decode, so the run can go into
            // the text at once, provided no earlier bytes are waiting to go before it.
            if (m_pending.isEmpty() && isWestern(codepageForBytes())) {
                // As the bytes would be decoded when flushed; until then they stand apart.
                if (m_unflushed < 0)
                    m_unflushed = m_out.size();
                appendWestern(begin, length);
                return;
            }
            m_pending.append(begin, length);
            return;
        }
        for (qsizetype i = 0; i < length; ++i)
            textByte(static_cast<unsigned char>(begin[i]));
    }

    void controlCharacter(char c)
    {
        // Line ends in the RTF source only break up its lines and are not text.
        if (c == '\r' || c == '\n')
            return;
        if (c == '\0' && m_outerClosed)
            return;
        noteContent();
        textByte(static_cast<unsigned char>(c));
    }

    void binary(qsizetype, qsizetype, bool cut)
    {
        noteContent();
        flushBytes();
        if (cut)
            fail();
        m_star = false;
    }

    void brokenEnd() { fail(); }

private:
    Group &state() { return m_groups.back(); }

    // Returns to its caller, which finishes its step as usual. Whatever that still adds to m_out
    // does not matter, as read() gives no result once the flag is set.
    void fail()
    {
        if (m_failed)
            return;
        m_failed = true;
        // Nothing more needs reading: pass over the rest of the text.
        if (m_tokenizer) {
            // Each turn passes over the rest of one group and takes its closing brace, climbing
            // outwards until there is no brace left to take.
            do
                m_tokenizer->skipGroup();
            while (m_tokenizer->takeClosingBrace());
        }
    }

    // Anything after the outermost group's end is text the reader reads on but reports.
    void noteContent()
    {
        if (m_outerClosed)
            fail();
    }

    // A "\*" not taken by a destination word makes the group a skipped one.
    void takeStar()
    {
        if (!m_star)
            return;
        m_star = false;
        // The reader decodes the bytes read since its last flush in the destination of its next flush: a
        // skipped one now, which drops them.
        if (state().dest == Destination::Document && m_unflushed >= 0) {
            // No bookmark object is cut off here: objects are added right after a flush, so each
            // position in m_objects lies before m_unflushed. The insertion in controlSymbol relies
            // on the same rule.
            m_out.truncate(m_unflushed);
            m_unflushed = -1;
        }
        setDestination(Destination::Skip);
    }

    void setDestination(Destination dest)
    {
        Group &s = state();
        // Skipping is final for a group: no destination word inside can bring it back, nor in its
        // nested groups, which inherit the state.
        if (s.dest == Destination::Skip)
            return;
        s.dest = dest;
        s.ownsDestination = true;
    }

    void textByte(unsigned char byte)
    {
        takeStar();
        switch (state().dest) {
        case Destination::Skip:
        case Destination::ColorTable:
            return;
        case Destination::FontTable:
            // A semicolon ends a font's entry. The first charset recorded for a font number stays,
            // and a later entry with the same number does not replace it.
            if (byte == ';') {
                flushBytes();
                if (m_fontDefinition >= 0 && !m_charsets.contains(m_fontDefinition))
                    setCharset(m_fontDefinition, m_fontCharset);
                m_fontName.clear();
                return;
            }
            m_pending.append(char(byte));
            return;
        default:
            if (byte == '\t') {
                appendChar(u'\t');
                return;
            }
            m_pending.append(char(byte));
            return;
        }
    }

    // In the font table a name is decoded by the charset of the entry being read. Elsewhere the
    // group's font counts, or the default font if it has none, and a font without a recorded
    // charset falls back to the document's code page. The last answer is kept for one font, so
    // code that changes m_codepage or m_charsets must clear m_codepageKnown.
    int codepageForBytes()
    {
        const Group &s = state();
        if (s.dest == Destination::FontTable)
            return RtfCodepageOfCharset(m_fontCharset, m_codepage);
        const int font = s.font >= 0 ? s.font : m_defaultFont;
        if (font == m_codepageFont && m_codepageKnown)
            return m_fontCodepage;
        const auto found = m_charsets.constFind(font);
        m_codepageFont = font;
        m_codepageKnown = true;
        m_fontCodepage = found == m_charsets.cend() ? m_codepage : RtfCodepageOfCharset(*found, m_codepage);
        return m_fontCodepage;
    }

    void setCharset(int font, int charset)
    {
        m_charsets.insert(font, charset);
        m_codepageKnown = false;
    }

    // Has to run before the group, font, code page or destination changes, because the bytes are
    // decoded by the state found here. Text that text() decoded ahead counts as settled from now
    // on.
    void flushBytes()
    {
        m_unflushed = -1;
        if (m_pending.isEmpty())
            return;
        const Destination dest = state().dest;
        if (dest == Destination::Skip || dest == Destination::ColorTable) {
            m_pending.clear();
            return;
        }
        const int codepage = codepageForBytes();
        if (dest == Destination::Document && isWestern(codepage)) {
            appendWestern(m_pending.constData(), m_pending.size());
            m_pending.clear();
            return;
        }
        // Decoded as one run, so that a character whose bytes came partly as hex and partly as
        // plain text stays whole.
        const QString text = m_decoder.decode(m_pending, codepage);
        m_pending.clear();
        appendText(text);
    }

    // Windows-1252 (and the Symbol font's): one character a byte, straight into the text.
    static bool isWestern(int codepage) { return codepage == 1252 || codepage <= 0; }

    void appendWestern(const char *bytes, qsizetype length)
    {
        static const Western western;
        // Hidden text fails the whole reading, so a finished text holds none. appendText keeps the
        // same rule for the other code pages.
        if (state().hidden) {
            fail();
            return;
        }
        const bool symbol = codepageForBytes() == RtfSymbolCodepage;
        const qsizetype at = m_out.size();
        m_out.resize(at + length);
        char16_t *out = reinterpret_cast<char16_t *>(m_out.data()) + at;
        bool unmodelled = false;
        for (qsizetype i = 0; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            char16_t c = western.characters[byte];
            // The flags are only collected in the loop and tested once after it, as a single such
            // character is enough to fail.
            unmodelled |= western.unmodelled[byte];
            if (symbol && c == 0x00B7)
                c = 0x2022;   // the Symbol font's bullet
            out[i] = c;
        }
        if (unmodelled)
            fail();
    }

    void appendChar(char16_t c)
    {
        // Bytes still pending came before this character and must enter the text first.
        flushBytes();
        appendText(QStringView(&c, 1));
    }

    void appendText(QStringView text)
    {
        switch (state().dest) {
        case Destination::Document:
            if (text.isEmpty())
                return;
            if (state().hidden)
                fail();
            for (const QChar c : text) {
                if (UnmodelledCharacter(c.unicode()))
                    fail();
            }
            m_out.append(text);
            return;
        case Destination::FontTable:
            m_fontName.append(text);
            return;
        case Destination::BookmarkStart:
        case Destination::BookmarkEnd:
            m_name.append(text);
            return;
        case Destination::ListTable:
            m_lists.text(text.toString());
            return;
        default:
            return;
        }
    }

    // Goes around appendText, which would refuse the character as unmodelled.
    void endParagraph() { m_out.append(QChar(ParagraphEnd)); }

    void finishDestination(Destination closing)
    {
        switch (closing) {
        case Destination::BookmarkStart:
        case Destination::BookmarkEnd: {
            const QString name = m_name;
            m_name.clear();
            if (state().dest != Destination::Document)
                return;
            const bool start = closing == Destination::BookmarkStart;
            // The position is taken before the object is added, so it is the index of the object
            // itself: after 5 characters the object stands at 5 and the next text starts at 6.
            m_objects.push_back({int(m_out.size()), start, name});
            m_out.append(QChar(start ? StartObject : EndObject));
            return;
        }
        case Destination::FontTable:
            // Records an entry that the table's end cut off before its semicolon. After a
            // semicolon the name is empty and nothing is left to do.
            if (m_fontDefinition >= 0 && !m_fontName.trimmed().isEmpty() && !m_charsets.contains(m_fontDefinition))
                setCharset(m_fontDefinition, m_fontCharset);
            m_fontName.clear();
            return;
        default:
            return;
        }
    }

    void handleWord(const RtfWord &rtfWord)
    {
        const std::string_view name = rtfWord.name;
        const bool hasParam = rtfWord.hasParameter;
        const int param = rtfWord.parameter;
        // Taken and cleared at once: the branches down to the starred test accept their word with
        // or without the star, those after it only without.
        const bool starred = m_star;
        m_star = false;
        Group &s = state();
        const Destination dest = s.dest;
        if (dest == Destination::Skip)
            return;
        const Word word = WordOf(name);
        const auto listWord = [&] {
            // The array borrows the name's bytes without copying them, so they have to last for
            // the call.
            m_lists.word(QByteArray::fromRawData(name.data(), qsizetype(name.size())), hasParam, param);
        };

        // Destinations, in the order the document reader tells them.
        if (word == Word::BookmarkStart || word == Word::BookmarkEnd) {
            if (dest != Destination::Document) {
                setDestination(Destination::Skip);
                return;
            }
            m_name.clear();
            setDestination(word == Word::BookmarkStart ? Destination::BookmarkStart : Destination::BookmarkEnd);
            return;
        }
        if (word == Word::FieldInstruction) {
            setDestination(Destination::Skip);   // no field is read here: a field's instruction is passed over
            return;
        }
        if (word == Word::ListTable) {
            setDestination(dest == Destination::Document || dest == Destination::ListTable ? Destination::ListTable
                                                                                           : Destination::Skip);
            listWord();
            return;
        }
        // The Unicode word is let through so that it reaches its own branch below, and from there
        // m_lists by way of appendText.
        if (dest == Destination::ListTable && word != Word::Unicode) {
            listWord();
            return;
        }
        // Without any lists, unstarred mark text is kept as ordinary text of the paragraph.
        if (word == Word::ListMarkText && m_lists.hasLists()) {
            setDestination(Destination::Skip);
            return;
        }
        // Has to come before the starred test: a starred word would otherwise skip the group, and
        // the picture inside it would no longer fail the reading.
        if (word == Word::ShapePicture)
            return;
        if (starred) {
            setDestination(Destination::Skip);
            return;
        }
        if (word == Word::Picture) {
            if (dest != Destination::Document)
                setDestination(Destination::Skip);
            else
                fail();   // a picture is an object of the model
            return;
        }
        if (word == Word::FontTable) {
            setDestination(Destination::FontTable);
            m_fontDefinition = -1;
            m_fontName.clear();
            return;
        }
        if (word == Word::ColorTable) {
            setDestination(Destination::ColorTable);
            return;
        }
        if (word == Word::Skipped) {
            setDestination(Destination::Skip);
            return;
        }
        if (word == Word::Unicode) {
            if (!hasParam)
                return;
            // RTF writes the unit as a signed 16-bit number, so -3913 stands for 61623. A
            // character beyond the first 65536 arrives as two such words, one surrogate each, and
            // each is appended on its own.
            int unit = param;
            if (unit < 0)
                unit += 65536;
            if (unit > 0 && unit <= 0xFFFF)
                appendChar(char16_t(unit));
            return;
        }
        if (dest == Destination::FontTable) {
            if (word == Word::Font) {
                flushBytes();
                m_fontDefinition = param;
                // Back to 0 for each entry, so that the charset of the font before does not carry
                // over to one that names none.
                m_fontCharset = 0;
                m_fontName.clear();
            } else if (word == Word::Charset) {
                m_fontCharset = param;
            }
            return;
        }
        if (dest == Destination::ColorTable)
            return;
        if (word == Word::DocumentCodepage)
            return;
        if (word == Word::DefaultFont) {
            m_defaultFont = param;
            return;
        }
        if (word == Word::UnicodeSkip)
            return;
        if (word == Word::Character) {
            appendChar(RtfCharacterWord(name));
            return;
        }
        // The character words above also work inside a bookmark's name; what follows concerns the
        // document's own text and state only.
        if (dest != Destination::Document)
            return;
        // A bare word or a non-zero parameter switches on: \v and \v1 hide, \v0 shows again.
        const bool on = !hasParam || param != 0;
        switch (word) {
        case Word::Line:
            appendChar(LineBreak);
            return;
        case Word::ParagraphEnd:
            endParagraph();   // no table is read here: a cell or row mark ends its paragraph
            return;
        case Word::Plain:
            s.font = -1;
            s.hidden = false;
            return;
        case Word::Hidden:
            s.hidden = on;
            return;
        case Word::Font:
            s.font = param;
            return;
        case Word::InTable:
            if (on)
                fail();   // a table is a frame of the model
            return;
        case Word::Field:
            fail();   // a field may show a hyperlink's objects
            return;
        default:
            return;
        }
    }

    struct Object {
        int pos;
        bool start;
        QString name;
    };

    // Per name, an end closes the latest start still open; starts left open belong to no mark.
    QList<TextMark> pairMarks() const
    {
        // Marks are listed in the order of their starts, with endPos at -1 until an end is found.
        // Starts of one name at 3 and 5 with ends at 9 and 12 give 5 to 9 and 3 to 12; without the
        // second end the mark from 3 is dropped. An end with no open start is ignored.
        QList<TextMark> marks;
        QHash<QString, QList<qsizetype>> open;
        for (const Object &object : m_objects) {
            if (object.start) {
                open[object.name].append(marks.size());
                marks.append(TextMark{MarkKind::Bookmark, object.name, object.pos, -1});
                continue;
            }
            const auto found = open.find(object.name);
            if (found == open.end() || found->isEmpty())
                continue;
            marks[found->takeLast()].endPos = object.pos;
        }
        // Done last, since removing a mark earlier would shift the indexes kept in open.
        marks.removeIf([](const TextMark &mark) { return mark.endPos < 0; });
        return marks;
    }

    // Held by reference, so the bytes must outlive the sink.
    const QByteArray &m_rtf;
    RtfTokenizer<char> *m_tokenizer = nullptr;
    std::vector<Group> m_groups;
    bool m_star = false;
    bool m_failed = false;
    bool m_outerClosed = false;

    int m_codepage = 1252;
    int m_defaultFont = -1;
    QHash<int, int> m_charsets;   // font -> \fcharset
    int m_codepageFont = -1;      // the font whose code page is known
    int m_fontCodepage = 1252;
    bool m_codepageKnown = false;
    int m_fontDefinition = -1;
    int m_fontCharset = 0;
    QString m_fontName;
    RtfListTableReader m_lists;
    RtfTextDecoder m_decoder;

    // Bytes not decoded yet; in the document's text they belong after everything already in m_out.
    QByteArray m_pending;
    QString m_out;
    qsizetype m_unflushed = -1;   // where the text decoded ahead of the reader's next flush starts
    QString m_name;
    std::vector<Object> m_objects;
};

} // namespace

// Copies the stretches between special characters in one piece. Line breaks and paragraph ends
// become a carriage return and line feed, object replacement characters vanish, and bookmark
// objects are copied as they stand. For "ab", end, "cd", end, the range 1 to 6 is cut to 1 to 5
// and gives "b", a line end, "cd".
QString FlatDocument::plainTextOfRange(int from, int to) const
{
    QString text;
    from = std::max(0, from);
    to = std::min(to, int(characters.size()) - 1);   // the last paragraph's end reads as nothing
    if (to <= from)
        return text;
    text.reserve(to - from + 16);
    const QChar *chars = characters.constData();
    qsizetype runStart = from;
    for (int i = from; i < to; ++i) {
        const char16_t c = chars[i].unicode();
        if (c != LineBreak && c != ParagraphEnd && c != QChar::ObjectReplacementCharacter)
            continue;
        text.append(chars + runStart, i - runStart);
        if (c != QChar::ObjectReplacementCharacter)
            text.append(u"\r\n");
        runStart = i + 1;
    }
    text.append(chars + runStart, to - runStart);
    return text;
}

QList<int> FlatDocument::paragraphStarts() const
{
    QList<int> starts{0};
    // Stops before the last character, because the final paragraph end has no paragraph after it:
    // "ab", end, "cd", end gives 0 and 3. An empty text still has the one start at 0.
    for (qsizetype i = 0; i + 1 < characters.size(); ++i) {
        if (characters.at(i).unicode() == ParagraphEnd)
            starts.append(int(i + 1));
    }
    return starts;
}

// Gives nothing both for bytes that are not RTF and for RTF the sink failed on, so the caller gets
// a complete reading or none.
std::optional<FlatDocument> ReadFlatDocument(const QByteArray &stored)
{
    if (!LooksLikeRtf(stored))
        return std::nullopt;
    FlatSink sink(stored);
    return sink.read();
}
