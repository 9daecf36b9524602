#include "platform/richtext/rtf_tokenizer.h"

#include "support/qt_printers.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Writes every token as a short line: "{", "}", "\name7", "\~", "'e9", "text:abc", "^13" (a control
// character), "bin:3", "broken", "end".
template <typename Char>
class RecordingSink
{
public:
    explicit RecordingSink(RtfTokenizer<Char> &tokenizer) : m_tokenizer(tokenizer) {}

    void groupOpen(qsizetype) { m_tokens.append(u"{"_s); }
    void groupClose(qsizetype) { m_tokens.append(u"}"_s); }
    void controlWord(const RtfWord &word)
    {
        QString token = u'\\' + QString::fromLatin1(word.name.data(), qsizetype(word.name.size()));
        if (word.hasParameter)
            token += QString::number(word.value);
        m_tokens.append(token);
        if (word.name == "skipme")
            m_tokenizer.skipGroup();
    }
    void controlSymbol(char16_t symbol) { m_tokens.append(u'\\' + QString(QChar(symbol))); }
    void hexByte(unsigned char byte) { m_tokens.append(u'\'' + QString::number(byte, 16)); }
    void brokenEscape() { m_tokens.append(u"broken"_s); }
    void text(const Char *begin, qsizetype length)
    {
        QString text;
        for (qsizetype i = 0; i < length; ++i)
            text += QChar(char16_t(sizeof(Char) == 1 ? static_cast<unsigned char>(begin[i]) : begin[i]));
        m_tokens.append(u"text:"_s + text);
    }
    void controlCharacter(Char c) { m_tokens.append(u'^' + QString::number(int(c))); }
    void binary(qsizetype, qsizetype length, bool cut)
    {
        m_tokens.append(u"bin:"_s + QString::number(length) + (cut ? u" cut"_s : QString()));
    }
    void brokenEnd() { m_tokens.append(u"end"_s); }

    QStringList m_tokens;

private:
    RtfTokenizer<Char> &m_tokenizer;
};

QStringList TokensOfBytes(const QByteArray &rtf)
{
    RtfTokenizer<char> tokenizer(rtf.constData(), rtf.size());
    RecordingSink<char> sink(tokenizer);
    tokenizer.run(sink);
    return sink.m_tokens;
}

QStringList TokensOfString(const QString &rtf)
{
    RtfTokenizer<char16_t> tokenizer(QStringView(rtf).utf16(), rtf.size());
    RecordingSink<char16_t> sink(tokenizer);
    tokenizer.run(sink);
    return sink.m_tokens;
}

} // namespace

TEST(RtfTokenizer, SplitsBytesAndStringsAlike)
{
    const struct {
        const char *rtf;
        QStringList tokens;
    } cases[] = {
        {"{\\rtf1 ab\\par\r\nc}", {u"{"_s, u"\\rtf1"_s, u"text:ab"_s, u"\\par"_s, u"^13"_s, u"^10"_s, u"text:c"_s, u"}"_s}},
        {"\\fs-24x\\b0 y", {u"\\fs-24"_s, u"text:x"_s, u"\\b0"_s, u"text:y"_s}},
        {"\\'e9\\'zz\\{\\~\\*", {u"'e9"_s, u"broken"_s, u"text:zz"_s, u"\\{"_s, u"\\~"_s, u"\\*"_s}},
        // The fallback of "\u": as many characters as "\uc" says, an escape or a word counting as one;
        // a brace ends it, and each group has its own count.
        {"\\u8217?x", {u"\\u8217"_s, u"text:x"_s}},
        {"\\uc2\\u233\\'e9\\par y", {u"\\uc2"_s, u"\\u233"_s, u"text:y"_s}},
        {"{\\uc3 \\u233 a}bc", {u"{"_s, u"\\uc3"_s, u"\\u233"_s, u"}"_s, u"text:bc"_s}},
        {"{\\uc0}\\u233 a", {u"{"_s, u"\\uc0"_s, u"}"_s, u"\\u233"_s}},
        // Binary data is never read as RTF, even when it holds braces; a length past the end is cut.
        {"\\bin3 {}\\x", {u"bin:3"_s, u"text:x"_s}},
        {"\\bin9 ab", {u"bin:2 cut"_s}},
        // A group the sink passes over: its closing brace still comes.
        {"{\\skipme a{b\\}}\\bin1 }c}d", {u"{"_s, u"\\skipme"_s, u"}"_s, u"text:d"_s}},
        {"a\\", {u"text:a"_s, u"end"_s}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TokensOfBytes(QByteArray(c.rtf)), c.tokens) << c.rtf;
        EXPECT_EQ(TokensOfString(QString::fromLatin1(c.rtf)), c.tokens) << c.rtf;
    }
}

TEST(RtfTokenizer, ReadsEscapesThroughTheCodePage)
{
    RtfTextDecoder decoder;
    EXPECT_EQ(decoder.decode("\xcc\xe8\xf0", 1251), u"\u041C\u0438\u0440"_s);
    EXPECT_EQ(decoder.decode("\x93x\x94", 1252), u"\u201Cx\u201D"_s);
    EXPECT_EQ(decoder.decode("\x82\xa0", 932), u"\u3042"_s);
    EXPECT_EQ(decoder.decode("\xb7", RtfSymbolCodepage), u"\u2022"_s);
    EXPECT_EQ(decoder.decode("\xe9", 99999), u"\u00E9"_s);   // an unknown code page reads as Windows-1252
    EXPECT_EQ(RtfCodepageOfCharset(204, 1252), 1251);
    EXPECT_EQ(RtfCodepageOfCharset(0, 1250), 1250);
    EXPECT_EQ(RtfCodepageOfCharset(1, 1253), 1253);
}
