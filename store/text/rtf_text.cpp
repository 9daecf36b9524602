#include "store/text/rtf_text.h"

#include "platform/rtl/markers.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// One control word: a backslash, ASCII letters, an optional signed number and one optional blank that
// belongs to it; or a backslash and one other character (a control symbol).
struct ControlWord
{
    QStringView name;
    bool hasParameter = false;
    qint64 parameter = 0;
    int parameterDigits = 0;
    bool negative = false;
    qsizetype end = 0;   // index after the word and its blank
};

ControlWord readControlWord(QStringView rtf, qsizetype backslash)
{
    ControlWord word;
    const qsizetype n = rtf.size();
    qsizetype k = backslash + 1;
    if (k >= n) {
        word.end = n;
        return word;
    }
    if (!isAsciiLetter(rtf[k])) {
        word.name = rtf.sliced(k, 1);
        word.end = k + 1;
        return word;
    }
    const qsizetype nameStart = k;
    while (k < n && isAsciiLetter(rtf[k]))
        ++k;
    word.name = rtf.sliced(nameStart, k - nameStart);
    if (k + 1 < n && rtf[k] == u'-' && isAsciiDigit(rtf[k + 1])) {
        word.negative = true;
        ++k;
    }
    while (k < n && isAsciiDigit(rtf[k])) {
        word.hasParameter = true;
        if (word.parameter < 1000000000)
            word.parameter = word.parameter * 10 + (rtf[k].unicode() - u'0');
        ++word.parameterDigits;
        ++k;
    }
    if (word.negative)
        word.parameter = -word.parameter;
    if (k < n && rtf[k] == u' ')
        ++k;
    word.end = k;
    return word;
}

// The index after an escape or control word that starts with the backslash at i; "\binN" takes its N
// characters of data with it, so that braces inside the data never count.
qsizetype skipBackslash(QStringView rtf, qsizetype i)
{
    const qsizetype n = rtf.size();
    if (i + 1 >= n)
        return n;
    if (!isAsciiLetter(rtf[i + 1]))
        return i + 2;
    const ControlWord word = readControlWord(rtf, i);
    if (word.name == u"bin"_s && word.hasParameter && word.parameter > 0)
        return std::min(n, word.end + qsizetype(word.parameter));
    return word.end;
}

// The index after the brace that closes the group opened at open, or -1 when it never closes.
qsizetype groupEnd(QStringView rtf, qsizetype open)
{
    int depth = 0;
    qsizetype i = open;
    while (i < rtf.size()) {
        const QChar c = rtf[i];
        if (c == u'\\') {
            i = skipBackslash(rtf, i);
            continue;
        }
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            if (--depth == 0)
                return i + 1;
        }
        ++i;
    }
    return -1;
}

class PlainTextScanner
{
public:
    explicit PlainTextScanner(QStringView rtf)
        : m_rtf(rtf)
    {
        m_out.reserve(rtf.size() + 1);
    }

    QString run(qsizetype start)
    {
        const qsizetype n = m_rtf.size();
        qsizetype i = start;
        while (i < n) {
            const QChar c = m_rtf[i];
            if (c < u' ') {
                ++i;
            } else if (c == u'\\') {
                i = backslash(i);
            } else if (c == u'{' || c == u'}') {
                i = brace(i);
            } else {
                m_out.append(c);
                ++i;
            }
        }
        return m_out;
    }

    bool failed() const { return m_failed; }

private:
    bool endsWithSpace() const { return !m_out.isEmpty() && m_out.back() == u' '; }

    void openGroup() { m_unicodeSkips.push_back(m_unicodeSkips.back()); }
    void closeGroup()
    {
        if (m_unicodeSkips.size() > 1)
            m_unicodeSkips.pop_back();
    }

    void rememberWord(QStringView name)
    {
        m_previousWord = m_word;
        m_word = name;
    }

    qsizetype backslash(qsizetype i)
    {
        const qsizetype n = m_rtf.size();
        const QChar next = i + 1 < n ? m_rtf[i + 1] : QChar();
        if (i > 0 && i + 1 < n && next == u'\'') {
            const int high = i + 2 < n ? hexValue(m_rtf[i + 2]) : -1;
            const int low = i + 3 < n ? hexValue(m_rtf[i + 3]) : -1;
            if (high < 0 || low < 0) {
                m_failed = true;
                return i + 2;
            }
            m_out.append(Marker::Windows1252Char(static_cast<unsigned char>(high * 16 + low)));
            qsizetype after = i + 4;
            if (after < n && m_rtf[after] == u'}') {
                closeGroup();
                ++after;
            }
            return after;
        }
        if (i > 0 && i + 1 < n && (next == u'\\' || next == u'{' || next == u'}')) {
            m_out.append(next);
            return i + 2;
        }
        return controlWord(i);
    }

    qsizetype brace(qsizetype i)
    {
        if (m_rtf[i] == u'{')
            openGroup();
        else
            closeGroup();
        if (i == 0 || endsWithSpace())
            return i + 1;
        const qsizetype n = m_rtf.size();
        const QChar next = i + 1 < n ? m_rtf[i + 1] : QChar();
        if (next == u'\'' || next == u'\\' || next == u'{' || next == u'}') {
            rememberWord(QStringView());   // the brace reads as an empty control word
            return i + 1;
        }
        if (!m_out.isEmpty())
            m_out.append(u' ');
        return i + 1;
    }

    qsizetype controlWord(qsizetype i)
    {
        const ControlWord word = readControlWord(m_rtf, i);
        rememberWord(word.name);
        const QStringView name = word.name;
        if (name.isEmpty())
            return word.end;

        if (name == u"v"_s) {
            if (word.hasParameter && word.parameter == 0)
                return word.end;
            return skipHidden(word.end);
        }
        if (isSkipWord(name))
            return skipGroup(word.end);
        if (name == u"bin"_s)
            return skipBackslash(m_rtf, i);   // binary data is never text
        if (name == u"par"_s || name == u"line"_s || name == u"\r"_s || name == u"\n"_s) {
            m_out.append(u"\r\n");
            return word.end;
        }
        if (name == u"tab"_s) {
            m_out.append(u'\t');
            return word.end;
        }
        if (name == u"-"_s || name == u"_"_s) {
            m_out.append(u'-');
            return word.end;
        }
        if (name == u"~"_s) {
            m_out.append(u' ');
            return word.end;
        }
        if (name == u"u"_s && word.hasParameter) {
            qint64 code = word.parameter;
            if (code < 0)
                code += 0x10000;   // RTF writes characters above 32767 as negative numbers
            if (code > 0 && code <= 0xFFFF)
                m_out.append(QChar(char16_t(code)));
            return skipFallback(word.end);
        }
        if (name == u"uc"_s && word.hasParameter) {
            m_unicodeSkips.back() = int(std::clamp<qint64>(word.parameter, 0, 16));
            return word.end;
        }
        if (name == u"f"_s && word.parameterDigits == 1 && !word.negative && m_previousWord == u"cell"_s) {
            if (!m_out.isEmpty() && !endsWithSpace())
                m_out.append(u' ');
            return word.end;
        }
        const QChar symbol = characterWord(name);
        if (!symbol.isNull())
            m_out.append(symbol);
        return word.end;
    }

    static bool isSkipWord(QStringView name)
    {
        static const QString words[] = {
            u"*"_s, u"footer"_s, u"fldrslt"_s, u"fonttbl"_s, u"listtext"_s, u"pntxtb"_s, u"pntxta"_s,
            u"pntext"_s, u"pict"_s, u"sv"_s, u"sn"_s, u"colortbl"_s, u"stylesheet"_s, u"info"_s,
        };
        return std::any_of(std::begin(words), std::end(words), [&](const QString &w) { return name == w; });
    }

    // Control words that stand for one typographic character.
    static QChar characterWord(QStringView name)
    {
        if (name == u"lquote"_s)
            return QChar(u'\u2018');
        if (name == u"rquote"_s)
            return Marker::RightQuote;
        if (name == u"ldblquote"_s)
            return QChar(u'\u201C');
        if (name == u"rdblquote"_s)
            return QChar(u'\u201D');
        if (name == u"bullet"_s)
            return QChar(u'\u2022');
        if (name == u"endash"_s)
            return QChar(u'\u2013');
        if (name == u"emdash"_s)
            return QChar(u'\u2014');
        if (name == u"enspace"_s || name == u"emspace"_s || name == u"qmspace"_s)
            return QChar(u' ');
        return QChar();
    }

    // Moves past the brace that closes the group the scan is in.
    qsizetype skipGroup(qsizetype i)
    {
        int depth = 0;
        const qsizetype n = m_rtf.size();
        while (i < n) {
            const QChar c = m_rtf[i];
            if (c == u'\\') {
                i = skipBackslash(m_rtf, i);
                continue;
            }
            if (c == u'{') {
                ++depth;
            } else if (c == u'}') {
                if (depth == 0) {
                    closeGroup();
                    return i + 1;
                }
                --depth;
            }
            ++i;
        }
        return n;
    }

    // Hidden text runs to "\v0", "\plain" or the end of its group.
    qsizetype skipHidden(qsizetype i)
    {
        int depth = 0;
        const qsizetype n = m_rtf.size();
        while (i < n) {
            const QChar c = m_rtf[i];
            if (c == u'\\') {
                if (depth == 0 && i + 1 < n && isAsciiLetter(m_rtf[i + 1])) {
                    const ControlWord word = readControlWord(m_rtf, i);
                    if ((word.name == u"v"_s && word.hasParameter && word.parameter == 0)
                        || word.name == u"plain"_s) {
                        rememberWord(word.name);
                        return word.end;
                    }
                }
                i = skipBackslash(m_rtf, i);
                continue;
            }
            if (c == u'{') {
                ++depth;
            } else if (c == u'}') {
                if (depth == 0) {
                    closeGroup();
                    return i + 1;
                }
                --depth;
            }
            ++i;
        }
        return n;
    }

    // Skips the characters that stand in for a "\uN" character in readers without Unicode: as many
    // as the group's "\ucN" says, an escape or a control word counting as one; a brace ends them.
    qsizetype skipFallback(qsizetype i)
    {
        int count = m_unicodeSkips.back();
        const qsizetype n = m_rtf.size();
        while (count > 0 && i < n) {
            const QChar c = m_rtf[i];
            if (c == u'{' || c == u'}')
                break;
            if (c < u' ') {
                ++i;
                continue;
            }
            if (c == u'\\') {
                if (i + 1 < n && m_rtf[i + 1] == u'\'')
                    i = std::min(n, i + 4);
                else
                    i = skipBackslash(m_rtf, i);
            } else {
                ++i;
            }
            --count;
        }
        return i;
    }

    QStringView m_rtf;
    QString m_out;
    std::vector<int> m_unicodeSkips{1};
    QStringView m_word;
    QStringView m_previousWord;
    bool m_failed = false;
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
    QStringList present;
    for (const QString &word : words) {
        if (!word.isEmpty() && rtf.contains(u'{' + word))
            present.append(word);
    }
    if (!pictures && present.isEmpty())
        return;

    const QStringView view(rtf);
    QString result;
    qsizetype copied = 0;
    qsizetype keptShapeEnd = -1;   // inside a kept shape every shape group is kept too
    qsizetype i = 0;
    while (i < view.size()) {
        const QChar c = view[i];
        if (c == u'\\') {
            i = skipBackslash(view, i);
            continue;
        }
        if (c != u'{') {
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
            || std::any_of(present.cbegin(), present.cend(), [&](const QString &w) { return after.startsWith(w); });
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

// The document model reads what the scanner cannot. Until it is linked here, the text scanned so far
// (every malformed escape left out) is the plain text.
QString plainTextOfUnscannable(const QString &rtf, const QString &scanned)
{
    Q_UNUSED(rtf);
    return scanned;
}

} // namespace

QString RtfToPlainText(const QString &text)
{
    if (text.size() <= 4 || !text.startsWith(u"{\\"_s))
        return text;
    QString rtf = text;
    removeGroups(rtf, true, destinationWords());
    const int bodyStart = RtfBodyStart(rtf);
    PlainTextScanner scanner(rtf);
    const QString scanned = scanner.run(bodyStart > 0 ? bodyStart - 1 : 0);
    if (scanner.failed())
        return plainTextOfUnscannable(rtf, scanned);
    return scanned;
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
    qsizetype best = -1;
    for (const QString &word : {u"\\plain"_s, u"\\pard"_s, u"\\line"_s}) {
        const qsizetype at = rtf.indexOf(word);
        if (at >= 0 && (best < 0 || at < best))
            best = at;
    }
    return best < 0 ? 0 : int(best + 1);
}
