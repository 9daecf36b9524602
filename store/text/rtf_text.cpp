#include "store/text/rtf_text.h"

#include "platform/richtext/rtf_tokenizer.h"
#include "platform/rtl/markers.h"

#include <QHash>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The index after the escape or control word that starts with the backslash at i; "\binN" takes its N
// characters of data with it, so that braces inside the data never count.
qsizetype skipBackslash(QStringView rtf, qsizetype i)
{
    return RtfLex::AfterEscape(rtf.utf16(), rtf.size(), i);
}

// The index after the brace that closes the group opened at open, or -1 when it never closes.
qsizetype groupEnd(QStringView rtf, qsizetype open)
{
    RtfTokenizer<char16_t> tokenizer(rtf.utf16(), rtf.size(), open + 1);
    tokenizer.skipGroup();
    return tokenizer.position() < rtf.size() ? tokenizer.position() + 1 : -1;
}

// The plain-text sink of the RTF tokenizer. Text, "\'hh" escapes read through the code page of the
// font in use (its "\fcharset", else the document's "\ansicpg"), "\uN" characters, paragraph and line
// marks and the typographic words are written out; the destinations that hold no body text are passed
// over whole, hidden text up to "\v0", "\plain" or the end of its group. A brace reads as a blank
// between words.
class PlainTextSink
{
public:
    using Tokenizer = RtfTokenizer<char16_t>;

    explicit PlainTextSink(qsizetype sizeHint) { m_out.reserve(sizeHint + 1); }

    // Reads the header before start only for its code page and fonts; then the text from start.
    QString read(QStringView rtf, qsizetype start)
    {
        const char16_t *data = rtf.utf16();
        if (start > 0) {
            m_emit = false;
            Tokenizer header(data, start);
            run(header);
            m_emit = true;
            resetGroups();
        }
        Tokenizer body(data, rtf.size(), start);
        run(body);
        flushPending();
        return m_out;
    }

    // Sink of the tokenizer.
    void groupOpen(qsizetype)
    {
        flushPending();
        openGroup();
        if (m_mode != Mode::Text) {
            ++m_modeDepth;
            return;
        }
        braceBlank();
    }

    void groupClose(qsizetype)
    {
        flushPending();
        if (m_mode != Mode::Text) {
            if (m_modeDepth-- > 0) {
                closeGroup();
                return;
            }
            m_mode = Mode::Text;   // hidden text or the font table ends with its group
            closeGroup();
            return;
        }
        closeGroup();
        if (m_quietClose) {
            m_quietClose = false;   // the end of a group passed over whole
            return;
        }
        braceBlank();
    }

    void controlWord(const RtfWord &word)
    {
        flushPending();
        const std::string_view name = word.name;
        if (m_mode == Mode::Hidden) {
            if (m_modeDepth == 0
                && ((name == "v" && word.hasParameter && word.parameter == 0) || name == "plain")) {
                m_mode = Mode::Text;
                if (name == "plain")
                    m_fonts.back() = -1;
            }
            return;
        }
        if (m_mode == Mode::FontTable) {
            if (name == "f") {
                m_fontDefinition = word.parameter;
            } else if (name == "fcharset" && !m_fontCharsets.contains(m_fontDefinition)) {
                m_fontCharsets.insert(m_fontDefinition, word.parameter);
                m_codepageFont = unknownFont;
            }
            return;
        }
        // Paragraph ends as the document reader makes them: a table cell is a paragraph of its own,
        // and a row mark ends a paragraph only where no cell mark just did.
        if (name == "par" || name == "line" || name == "cell" || name == "sect" || name == "page" || name == "nestrow") {
            append(u"\r\n");
            return;
        }
        if (name == "row") {
            if (!m_out.endsWith(u"\r\n"))
                append(u"\r\n");
            return;
        }
        if (name == "tab" || name == "nestcell") {
            append(u'\t');
            return;
        }
        if (name == "u" && word.hasParameter) {
            qint64 code = word.value;
            if (code < 0)
                code += 0x10000;   // RTF writes characters above 32767 as negative numbers
            if (code > 0 && code <= 0xFFFF)
                append(QChar(char16_t(code)));
            return;   // the tokenizer skips the fallback characters
        }
        if (name == "f") {
            m_fonts.back() = word.parameter;
            return;
        }
        if (name == "plain") {
            m_fonts.back() = -1;
            return;
        }
        if (name == "v") {
            if (!(word.hasParameter && word.parameter == 0)) {
                m_mode = Mode::Hidden;
                m_modeDepth = 0;
            }
            return;
        }
        if (name == "fonttbl") {
            m_mode = Mode::FontTable;
            m_modeDepth = 0;
            m_fontDefinition = -1;
            return;
        }
        if (isSkipWord(name)) {
            skipGroup();
            return;
        }
        if (const int codepage = RtfDocumentCodepage(word)) {
            m_codepage = codepage;
            m_codepageFont = unknownFont;
            return;
        }
        if (name == "deff") {
            m_defaultFont = word.parameter;
            m_codepageFont = unknownFont;
            return;
        }
        const QChar symbol = characterWord(name);
        if (!symbol.isNull())
            append(symbol);
    }

    void controlSymbol(char16_t symbol)
    {
        flushPending();
        if (m_mode != Mode::Text)
            return;
        switch (symbol) {
        case u'\\':
        case u'{':
        case u'}':
            append(QChar(symbol));
            break;
        case u'*':
            skipGroup();
            break;
        case u'-':
        case u'_':
            append(u'-');
            break;
        case u'~':
            append(u' ');
            break;
        case u'\r':
        case u'\n':
            append(u"\r\n");
            break;
        default:
            break;
        }
    }

    void hexByte(unsigned char byte)
    {
        if (m_mode != Mode::Text)
            return;
        const int codepage = currentCodepage();
        if (codepage == 1252) {
            flushPending();
            append(Marker::Windows1252Char(byte));
        } else {
            if (!m_pending.isEmpty() && m_pendingCodepage != codepage)
                flushPending();
            m_pendingCodepage = codepage;
            m_pending.append(char(byte));
        }
        if (m_tokenizer->takeClosingBrace()) {
            flushPending();   // "\'hh}" closes its group with no blank
            closeGroup();
        }
    }

    void brokenEscape() {}

    void text(const char16_t *begin, qsizetype length)
    {
        if (m_mode != Mode::Text)
            return;
        const int codepage = currentCodepage();
        if (codepage == 1252) {
            flushPending();
            append(QStringView(begin, length));
            return;
        }
        // Characters that stand for bytes (as RtfBytesFromString reads them: up to U+00FF, and the
        // characters of Windows-1252) are read through the code page in use.
        qsizetype from = 0;
        for (qsizetype i = 0; i < length; ++i) {
            if (begin[i] < 0x80)
                continue;
            const int byte = begin[i] <= 0xFF ? int(begin[i]) : Marker::Windows1252Byte(QChar(begin[i]));
            if (byte < 0)
                continue;
            if (i > from) {
                flushPending();
                append(QStringView(begin + from, i - from));
            }
            if (!m_pending.isEmpty() && m_pendingCodepage != codepage)
                flushPending();
            m_pendingCodepage = codepage;
            m_pending.append(char(byte));
            from = i + 1;
        }
        if (from < length) {
            flushPending();
            append(QStringView(begin + from, length - from));
        }
    }

    void controlCharacter(char16_t) {}   // line breaks of the RTF source are not text
    void binary(qsizetype, qsizetype, bool) {}   // binary data is never text
    void brokenEnd() {}

private:
    enum class Mode { Text, Hidden, FontTable };
    static constexpr int unknownFont = INT_MIN;

    void run(Tokenizer &tokenizer)
    {
        m_tokenizer = &tokenizer;
        tokenizer.run(*this);
        m_tokenizer = nullptr;
    }

    void resetGroups()
    {
        m_fonts.assign(1, -1);
        m_mode = Mode::Text;
        m_modeDepth = 0;
        m_quietClose = false;
        m_codepageFont = unknownFont;
    }

    bool endsWithSpace() const { return !m_out.isEmpty() && m_out.back() == u' '; }

    void append(QChar c)
    {
        if (m_emit)
            m_out.append(c);
    }
    void append(QStringView text)
    {
        if (m_emit)
            m_out.append(text);
    }

    void flushPending()
    {
        if (m_pending.isEmpty())
            return;
        append(m_decoder.decode(m_pending, m_pendingCodepage));
        m_pending.clear();
    }

    void openGroup() { m_fonts.push_back(m_fonts.back()); }
    void closeGroup()
    {
        if (m_fonts.size() > 1)
            m_fonts.pop_back();
    }

    void skipGroup()
    {
        m_tokenizer->skipGroup();
        m_quietClose = true;
    }

    // A brace between two words reads as a blank; next to an escape, a control word or another brace
    // it reads as nothing.
    void braceBlank()
    {
        if (endsWithSpace())
            return;
        const char16_t next = m_tokenizer->peek();
        if (next == u'\'' || next == u'\\' || next == u'{' || next == u'}')
            return;
        if (!m_out.isEmpty())
            append(u' ');
    }

    int currentCodepage()
    {
        const int font = m_fonts.back() >= 0 ? m_fonts.back() : m_defaultFont;
        if (font != m_codepageFont) {
            m_codepageFont = font;
            const auto found = m_fontCharsets.constFind(font);
            m_fontCodepage = found == m_fontCharsets.cend() ? m_codepage : RtfCodepageOfCharset(*found, m_codepage);
            if (m_fontCodepage <= 0)
                m_fontCodepage = 1252;
        }
        return m_fontCodepage;
    }

    static bool isSkipWord(std::string_view name)
    {
        static constexpr std::string_view words[] = {
            "footer", "fldrslt", "listtext", "pntxtb", "pntxta", "pntext", "pict", "sv", "sn", "colortbl",
            "stylesheet", "info",
        };
        return std::find(std::begin(words), std::end(words), name) != std::end(words);
    }

    // Control words that stand for one typographic character.
    static QChar characterWord(std::string_view name)
    {
        if (name == "lquote")
            return QChar(u'\u2018');
        if (name == "rquote")
            return Marker::RightQuote;
        if (name == "ldblquote")
            return QChar(u'\u201C');
        if (name == "rdblquote")
            return QChar(u'\u201D');
        if (name == "bullet")
            return QChar(u'\u2022');
        if (name == "endash")
            return QChar(u'\u2013');
        if (name == "emdash")
            return QChar(u'\u2014');
        if (name == "enspace" || name == "emspace" || name == "qmspace")
            return QChar(u' ');
        return QChar();
    }

    Tokenizer *m_tokenizer = nullptr;
    QString m_out;
    bool m_emit = true;
    Mode m_mode = Mode::Text;
    int m_modeDepth = 0;            // groups opened inside hidden text or the font table
    bool m_quietClose = false;
    std::vector<int> m_fonts{-1};   // the font of each open group, -1 the default font

    int m_codepage = 1252;
    int m_defaultFont = -1;
    QHash<int, int> m_fontCharsets;
    int m_fontDefinition = -1;
    int m_codepageFont = unknownFont;
    int m_fontCodepage = 1252;
    RtfTextDecoder m_decoder;
    QByteArray m_pending;
    int m_pendingCodepage = 1252;
};

const QStringList &destinationWords()
{
    static const QStringList words{u"\\footnote"_s, u"\\footer"_s, u"\\header"_s, u"\\field"_s};
    return words;
}

// Deletes, in one pass, the picture groups (when pictures) and the groups that open with "{" and one of
// words. Removing every outermost such group gives the same text as one pass per kind. A group that
// never closes holds the rest of the text, which then stays as it is.
void removeGroups(QString &rtf, bool pictures, const QStringList &words)
{
    static const QString openers[] = {u"\\*\\shppict"_s, u"\\nonshppict"_s, u"\\pict"_s, u"\\shp"_s};
    pictures = pictures && rtf.contains(u"{\\pict"_s);
    // The first two characters of each word: a group is compared with the words only when it starts
    // like one of them, so that most groups cost a look or two.
    std::vector<QStringView> prefixes;
    for (const QString &word : words) {
        if (!word.isEmpty())
            prefixes.push_back(QStringView(word).first(std::min<qsizetype>(word.size(), 2)));
    }
    if (pictures) {
        for (const QString &opener : openers)
            prefixes.push_back(QStringView(opener).first(2));
    }
    if (prefixes.empty())
        return;
    const auto mayStartWord = [&prefixes](QStringView after) {
        return std::any_of(prefixes.cbegin(), prefixes.cend(), [&](QStringView p) { return after.startsWith(p); });
    };

    const QStringView view(rtf);
    QString result;
    qsizetype copied = 0;
    qsizetype keptShapeEnd = -1;   // inside a kept shape every shape group is kept too
    qsizetype i = 0;
    const qsizetype size = view.size();
    const char16_t *data = view.utf16();
    while (i < size) {
        const char16_t c = data[i];
        if (c == u'\\') {
            i = skipBackslash(view, i);
            continue;
        }
        if (c != u'{' || !mayStartWord(view.sliced(i + 1, std::min<qsizetype>(size - i - 1, 2)))) {
            ++i;
            continue;
        }
        const QStringView after = view.sliced(i + 1);
        const QString *opener = std::end(openers);
        if (pictures) {
            opener = std::find_if(std::begin(openers), std::end(openers),
                                  [&](const QString &o) { return after.startsWith(o); });
        }
        const bool shapeOnly = opener == std::end(openers) - 1;
        const bool remove = (opener != std::end(openers) && !(shapeOnly && i < keptShapeEnd))
            || std::any_of(words.cbegin(), words.cend(),
                           [&](const QString &w) { return !w.isEmpty() && after.startsWith(w); });
        if (!remove) {
            ++i;
            continue;
        }
        const qsizetype end = groupEnd(view, i);
        if (end < 0)
            break;
        if (shapeOnly) {
            const QStringView group = view.sliced(i, end - i);
            if (!group.contains(u"\\pict"_s) && !group.contains(QChar(u'\0'))) {
                keptShapeEnd = end;
                ++i;   // a shape without a picture keeps its text; what it holds is looked at too
                continue;
            }
        }
        if (result.isNull())
            result.reserve(rtf.size());
        result.append(view.sliced(copied, i - copied));
        copied = end;
        i = end;
    }
    if (copied == 0)
        return;
    result.append(view.sliced(copied));
    rtf = result;
}

} // namespace

QString RtfToPlainText(const QString &text)
{
    if (text.size() <= 4 || !text.startsWith(u"{\\"_s))
        return text;
    QString rtf = text;
    removeGroups(rtf, true, destinationWords());
    const int bodyStart = RtfBodyStart(rtf);
    PlainTextSink sink(rtf.size());
    return sink.read(rtf, bodyStart > 0 ? bodyStart - 1 : 0);
}

void RtfRemoveGroup(const QString &word, QString &rtf)
{
    removeGroups(rtf, false, {word});
}

void RtfRemoveDestinations(QString &rtf)
{
    removeGroups(rtf, false, destinationWords());
}

void RtfRemovePictures(QString &rtf)
{
    removeGroups(rtf, true, {});
}

int RtfBodyStart(const QString &rtf)
{
    // One pass to the first backslash that starts one of the words.
    static const QString words[] = {u"\\plain"_s, u"\\pard"_s, u"\\line"_s};
    const QStringView view(rtf);
    for (qsizetype at = view.indexOf(u'\\'); at >= 0; at = view.indexOf(u'\\', at + 1)) {
        const QStringView rest = view.sliced(at);
        if (std::any_of(std::begin(words), std::end(words), [&](const QString &w) { return rest.startsWith(w); }))
            return int(at + 1);
    }
    return 0;
}
