#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class QStringDecoder;

// The one RTF tokenizer of the program. The document reader (rtf_reader.cpp) and the plain-text reader
// (RtfToPlainText, for word counts, retrieval and exports) each give it a sink of their own, so that
// both split an RTF text into the same groups, control words, escapes and text, and both read "\'hh"
// through the same code page.
//
// The tokenizer reads RTF held in bytes (char) or in a string (char16_t: characters up to U+00FF stand
// for their byte, others for themselves). It keeps what every reader of RTF needs and no more: the
// "\ucN" count of each group and the skipping of the N characters that stand in for a "\uN" character,
// and the "\binN" data that is never read as RTF. Everything it does is linear in the input's length.
//
// A sink is any class with these members (Char is the tokenizer's character type):
//   void groupOpen(qsizetype offset);                 // "{" at offset
//   void groupClose(qsizetype offset);                // "}" at offset
//   void controlWord(const RtfWord &word);            // "\name" with its parameter; "\u" and "\uc" too
//   void controlSymbol(char16_t symbol);              // "\~", "\-", "\*", "\{", "\\", "\<line break>", ...
//   void hexByte(unsigned char byte);                 // "\'hh"
//   void brokenEscape();                              // "\'" without two hexadecimal digits
//   void text(const Char *begin, qsizetype length);   // characters that stand for themselves
//   void controlCharacter(Char c);                    // a character below a blank (line breaks, tabs)
//   void binary(qsizetype offset, qsizetype length, bool cut);   // "\binN" data; cut: the text ended first
//   void brokenEnd();                                 // the text ends right after a backslash
// A sink may call skipGroup() (the rest of the group is passed over; its closing brace still comes as
// groupClose), takeClosingBrace() and peek() on the tokenizer while it is called.

// A control word as read: its name (ASCII letters, at most 32 kept), its parameter and where it lies.
struct RtfWord
{
    std::string_view name;
    bool hasParameter = false;
    bool negative = false;
    int parameterDigits = 0;
    qint64 value = 0;          // the signed parameter, its magnitude bounded at 10^11
    int parameter = 0;         // value clamped to int
    qsizetype offset = 0;      // the backslash
};

// The code page a font of the given "\fcharset" reads its bytes in; the document's code page for the
// ANSI and default charsets. RtfSymbolCodepage for the Symbol font.
inline constexpr int RtfSymbolCodepage = -2;
int RtfCodepageOfCharset(int charset, int documentCodepage);
// The document code page that one of "\ansi", "\ansicpg", "\mac", "\pc" or "\pca" sets; 0 for other
// words (and for "\ansicpg" without a usable number).
int RtfDocumentCodepage(const RtfWord &word);

// Turns the bytes of "\'hh" escapes (and of 8-bit text) into characters of a code page; unknown code
// pages read as Windows-1252. Keeps one decoder per code page met.
class RtfTextDecoder
{
public:
    RtfTextDecoder();
    ~RtfTextDecoder();
    RtfTextDecoder(const RtfTextDecoder &) = delete;
    RtfTextDecoder &operator=(const RtfTextDecoder &) = delete;

    QString decode(QByteArrayView bytes, int codepage);

private:
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

// Control words that a reader tells apart, each with its value; any other word gives the default value.
// Most words of a text are formatting words that no such table names: a word whose length and first letter
// no word of the table has is told without a lookup.
template <typename Value>
class RtfWordTable
{
public:
    RtfWordTable(std::initializer_list<std::pair<std::string_view, Value>> words, Value other = Value())
        : m_other(other)
    {
        for (const auto &[word, value] : words) {
            m_values.emplace(word, value);
            if (!word.empty() && word.size() < m_initials.size())
                m_initials[word.size()] |= initialBit(word.front());
        }
    }

    Value of(std::string_view word) const
    {
        if (word.empty() || word.size() >= m_initials.size() || !(m_initials[word.size()] & initialBit(word.front())))
            return m_other;
        const auto found = m_values.find(word);
        return found == m_values.end() ? m_other : found->second;
    }

private:
    // Control words are ASCII letters: a bit for each of the 26 letters, either case.
    static std::uint32_t initialBit(char c) { return std::uint32_t(1) << ((c | 0x20) - 'a') % 32; }

    std::unordered_map<std::string_view, Value> m_values;
    std::array<std::uint32_t, 33> m_initials{};   // by length, the first letters of the table's words
    Value m_other;
};

// The lexical pieces the tokenizer is made of, for the few routines that only look for group ends.
namespace RtfLex {

template <typename Char>
inline char16_t Unit(const Char *data, qsizetype i)
{
    if constexpr (sizeof(Char) == 1)
        return char16_t(static_cast<unsigned char>(data[i]));
    else
        return char16_t(data[i]);
}
inline bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Reads the control word whose backslash is at backslash into word, its name into buffer; returns the
// index after it and the one blank that belongs to it.
template <typename Char>
qsizetype ReadWord(const Char *data, qsizetype size, qsizetype backslash, RtfWord &word, char (&buffer)[32])
{
    qsizetype k = backslash + 1;
    int kept = 0;
    while (k < size && IsLetter(Unit(data, k))) {
        if (kept < int(sizeof(buffer)))
            buffer[kept++] = char(Unit(data, k));
        ++k;
    }
    word = RtfWord();
    word.name = std::string_view(buffer, size_t(kept));
    word.offset = backslash;
    if (k + 1 < size && Unit(data, k) == u'-' && IsDigit(Unit(data, k + 1))) {
        word.negative = true;
        ++k;
    }
    qint64 value = 0;
    while (k < size && IsDigit(Unit(data, k))) {
        word.hasParameter = true;
        if (value < 100000000000LL)
            value = value * 10 + (Unit(data, k) - u'0');
        ++word.parameterDigits;
        ++k;
    }
    word.value = word.negative ? -value : value;
    word.parameter = int(std::clamp<qint64>(word.value, INT_MIN, INT_MAX));
    if (k < size && Unit(data, k) == u' ')
        ++k;
    return k;
}

// The index after the escape or control word whose backslash is at i, "\bin" data included.
template <typename Char>
qsizetype AfterEscape(const Char *data, qsizetype size, qsizetype i)
{
    if (i + 1 >= size)
        return size;
    if (!IsLetter(Unit(data, i + 1)))
        return i + 2;
    RtfWord word;
    char buffer[32];
    const qsizetype end = ReadWord(data, size, i, word, buffer);
    if (word.name == "bin" && word.value > 0)
        return end + std::min<qsizetype>(size - end, qsizetype(word.value));
    return end;
}

} // namespace RtfLex

template <typename Char>
class RtfTokenizer
{
public:
    RtfTokenizer(const Char *data, qsizetype size, qsizetype start = 0)
        : m_data(data), m_size(size), m_pos(std::clamp<qsizetype>(start, 0, size))
    {
    }

    template <typename Sink>
    void run(Sink &sink)
    {
        while (m_pos < m_size) {
            const char16_t c = unit(m_pos);
            if (c >= 0x20 && c != u'\\' && c != u'{' && c != u'}') {
                const qsizetype begin = m_pos;
                ++m_pos;
                while (m_pos < m_size && isPlain(unit(m_pos)))
                    ++m_pos;
                qsizetype from = begin;
                if (m_fallback > 0) {
                    const qsizetype skipped = std::min<qsizetype>(m_fallback, m_pos - begin);
                    m_fallback -= int(skipped);
                    from += skipped;
                }
                if (from < m_pos)
                    sink.text(m_data + from, m_pos - from);
                continue;
            }
            switch (c) {
            case u'{':
                m_fallback = 0;
                pushGroup();
                ++m_pos;
                sink.groupOpen(m_pos - 1);
                break;
            case u'}':
                m_fallback = 0;
                popGroup();
                ++m_pos;
                sink.groupClose(m_pos - 1);
                break;
            case u'\\':
                backslash(sink);
                break;
            default:
                ++m_pos;
                sink.controlCharacter(m_data[m_pos - 1]);   // never counted as a fallback character
                break;
            }
        }
    }

    // Where the next token starts.
    qsizetype position() const { return m_pos; }
    // The next character, or 0 at the end.
    char16_t peek() const { return m_pos < m_size ? unit(m_pos) : char16_t(0); }

    // Moves to the brace that closes the group being read (or to the end when it never closes): what
    // lies between is never seen by the sink. Escaped braces and "\bin" data do not count.
    void skipGroup()
    {
        int depth = 0;
        m_fallback = 0;
        while (m_pos < m_size) {
            const char16_t c = unit(m_pos);
            if (c == u'\\') {
                m_pos = RtfLex::AfterEscape(m_data, m_size, m_pos);
                continue;
            }
            if (c == u'{') {
                ++depth;
            } else if (c == u'}') {
                if (depth == 0)
                    return;
                --depth;
            }
            ++m_pos;
        }
    }

    // Takes the next character when it is a closing brace, and says so; the sink closes its group
    // itself.
    bool takeClosingBrace()
    {
        if (m_pos >= m_size || unit(m_pos) != u'}')
            return false;
        m_fallback = 0;
        popGroup();
        ++m_pos;
        return true;
    }

private:
    static constexpr int maxTrackedDepth = 4096;

    static bool isPlain(char16_t c) { return c >= 0x20 && c != u'\\' && c != u'{' && c != u'}'; }
    char16_t unit(qsizetype i) const { return RtfLex::Unit(m_data, i); }
    static bool isLetter(char16_t c) { return RtfLex::IsLetter(c); }
    static int hexValue(char16_t c)
    {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    }

    void pushGroup()
    {
        if (m_unicodeSkips.size() < maxTrackedDepth)
            m_unicodeSkips.push_back(m_unicodeSkips.back());
        else
            ++m_untrackedDepth;   // deeper groups share the count of the deepest tracked one
    }
    void popGroup()
    {
        if (m_untrackedDepth > 0)
            --m_untrackedDepth;
        else if (m_unicodeSkips.size() > 1)
            m_unicodeSkips.pop_back();
    }

    template <typename Sink>
    void backslash(Sink &sink)
    {
        const qsizetype at = m_pos;
        if (at + 1 >= m_size) {
            m_pos = m_size;
            sink.brokenEnd();
            return;
        }
        const char16_t next = unit(at + 1);
        if (next == u'\'') {
            const int high = at + 2 < m_size ? hexValue(unit(at + 2)) : -1;
            const int low = at + 3 < m_size ? hexValue(unit(at + 3)) : -1;
            if (m_fallback > 0) {
                --m_fallback;   // a fallback escape, whole or broken, goes unread
                m_pos = std::min(m_size, at + 2 + (high >= 0 ? 1 : 0) + (high >= 0 && low >= 0 ? 1 : 0));
                return;
            }
            if (high < 0 || low < 0) {
                m_pos = at + 2;   // what follows is read as text
                sink.brokenEscape();
                return;
            }
            m_pos = at + 4;
            sink.hexByte(static_cast<unsigned char>(high * 16 + low));
            return;
        }
        if (!isLetter(next)) {
            m_pos = at + 2;
            if (m_fallback > 0) {
                --m_fallback;
                return;
            }
            sink.controlSymbol(next);
            return;
        }
        m_pos = RtfLex::ReadWord(m_data, m_size, at, m_word, m_name);
        if (m_word.name == "bin") {
            const qint64 length = std::max<qint64>(0, m_word.value);
            const qint64 available = m_size - m_pos;
            const qsizetype take = qsizetype(std::min(length, available));
            const qsizetype offset = m_pos;
            m_pos += take;
            if (m_fallback > 0) {
                --m_fallback;
                return;
            }
            sink.binary(offset, take, length > available);
            return;
        }
        if (m_fallback > 0) {
            --m_fallback;
            return;
        }
        if (m_word.name == "uc" && m_word.hasParameter)
            m_unicodeSkips.back() = int(std::clamp<qint64>(m_word.value, 0, 16));
        const bool unicode = m_word.name == "u" && m_word.hasParameter;
        sink.controlWord(m_word);
        if (unicode)
            m_fallback = m_unicodeSkips.back();
    }

    const Char *m_data;
    qsizetype m_size;
    qsizetype m_pos;
    std::vector<int> m_unicodeSkips{1};
    int m_untrackedDepth = 0;
    int m_fallback = 0;   // characters still to skip after a "\uN"
    RtfWord m_word;
    char m_name[32] = {};
};
