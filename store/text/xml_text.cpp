/*
 * Unescapes XML text and cuts tags, elements and attributes out of a string by plain searching,
 * without parsing the document. The Take and Cut routines shorten the caller's string as they go,
 * so repeated calls walk through successive matches. TakeElementAttrs returns its text with a
 * leading blank, the form in which TakeAttribute can then find each attribute.
 */
#include "store/text/xml_text.h"

#include "platform/rtl/markers.h"

#include <QStringView>

using namespace Qt::StringLiterals;

namespace {

// Reads the reference after "&#" at from; returns the index after its ";" and sets text, or -1 when
// it is not a well-formed reference to a character.
qsizetype readCharacterReference(QStringView s, qsizetype from, QString &text)
{
    // For "&#x41;" from is 2: the x selects base 16, the digits give 65, the text becomes "A" and
    // 6 is returned.
    qsizetype i = from;
    int base = 10;
    if (i < s.size() && (s[i] == u'x' || s[i] == u'X')) {
        base = 16;
        ++i;
    }
    const qsizetype digitsStart = i;
    char32_t value = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        if (digit < 0)
            break;
        // Stops growing once past the last code point, so a long run of digits cannot wrap round
        // to a valid value; the remaining digits are still consumed.
        if (value <= 0x10FFFF)
            value = value * char32_t(base) + char32_t(digit);
        ++i;
    }
    if (i == digitsStart || i >= s.size() || s[i] != u';')
        return -1;
    // Zero, values past the Unicode range and lone surrogates name no character.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return -1;
    if (value < 256) {
        // Older files write Windows-1252 bytes as references.
        const QChar ch = Marker::Windows1252Char(static_cast<unsigned char>(value));
        // Where the Windows-1252 table gives the replacement character, the number itself serves
        // as the code point.
        text = ch == QChar::ReplacementCharacter ? QString(QChar(char16_t(value))) : QString(ch);
    } else {
        text = QString::fromUcs4(&value, 1);
    }
    return i + 1;
}

} // namespace

QString XmlUnescape(const QString &s, bool *ok)
{
    if (ok)
        *ok = true;
    // Without an ampersand there is nothing to unescape, so only the line break tags matter.
    if (!s.contains(u'&'))
        return s.contains(u"<br/>"_s) ? QString(s).replace(u"<br/>"_s, u"\r\n"_s) : s;

    static const struct { QString entity; QChar ch; } entities[] = {
        {u"&apos;"_s, u'\''}, {u"&quot;"_s, u'"'}, {u"&gt;"_s, u'>'}, {u"&lt;"_s, u'<'}, {u"&amp;"_s, u'&'},
    };
    const QStringView view(s);
    QString result;
    result.reserve(s.size());
    qsizetype i = 0;
    while (i < view.size()) {
        const QChar c = view[i];
        if (c != u'&') {
            result.append(c);
            ++i;
            continue;
        }
        if (i + 1 < view.size() && view[i + 1] == u'#') {
            QString text;
            const qsizetype after = readCharacterReference(view, i + 2, text);
            if (after >= 0) {
                // The result is appended and never scanned again, so "&#38;lt;" ends as "&lt;".
                result.append(text);
                i = after;
            } else {
                if (ok)
                    *ok = false;
                // Only the ampersand is copied here; the rest of the broken reference follows as
                // ordinary text.
                result.append(c);
                ++i;
            }
            continue;
        }
        bool replaced = false;
        for (const auto &e : entities) {
            if (view.sliced(i).startsWith(e.entity)) {
                result.append(e.ch);
                i += e.entity.size();
                replaced = true;
                break;
            }
        }
        // An unknown entity such as "&nbsp;" stays as written and does not clear ok.
        if (!replaced) {
            result.append(c);
            ++i;
        }
    }
    // Working on the unescaped result, this also turns "&lt;br/&gt;" into CR LF.
    result.replace(u"<br/>"_s, u"\r\n"_s);
    return result;
}

QString CutBetweenTags(QString &s, const QString &startTag, const QString &endTag)
{
    // An empty tag would be found wherever the search starts, so it counts as missing.
    if (startTag.isEmpty() || endTag.isEmpty())
        return QString();
    const qsizetype start = s.indexOf(startTag);
    if (start < 0)
        return QString();
    // Searching behind the start tag lets both tags be the same text.
    const qsizetype end = s.indexOf(endTag, start + startTag.size());
    if (end < 0)
        return QString();
    const qsizetype length = end + endTag.size() - start;
    const QString cut = s.mid(start, length);
    s.remove(start, length);
    return cut;
}

QString TakeElementText(QString &s, const QString &name)
{
    // The bracket is part of the search, so an opening tag with attributes is not found here. An
    // empty element is removed and also returns ''.
    const QString open = u'<' + name + u'>';
    const QString close = u"</"_s + name + u'>';
    const qsizetype start = s.indexOf(open);
    if (start < 0)
        return QString();
    const qsizetype contentStart = start + open.size();
    const qsizetype end = s.indexOf(close, contentStart);
    if (end < 0)
        return QString();
    const QString content = s.mid(contentStart, end - contentStart);
    s.remove(start, end + close.size() - start);
    return XmlUnescape(content);
}

QString TakeElementAttrs(QString &s, const QString &name)
{
    // The character after the name is searched too, so that "q" does not find "<quota>"; the
    // earlier of the two forms wins.
    const qsizetype withBlank = s.indexOf(u'<' + name + u' ');
    const qsizetype withBracket = s.indexOf(u'<' + name + u'>');
    qsizetype start = withBlank;
    if (start < 0 || (withBracket >= 0 && withBracket < start))
        start = withBracket;
    if (start < 0)
        return QString();
    const qsizetype afterName = start + 1 + name.size();   // the blank or ">" of the opening
    const qsizetype contentStart = afterName + 1;
    const QString close = u"</"_s + name + u'>';
    // Searched from the blank itself, because in "<q />" that blank already belongs to the " />".
    const qsizetype selfClose = s.indexOf(u" />"_s, afterName);
    const qsizetype closing = s.indexOf(close, afterName);
    qsizetype end;
    qsizetype endLength;
    if (closing >= 0 && (selfClose < 0 || closing < selfClose)) {
        end = closing;
        endLength = close.size();
    } else if (selfClose >= 0) {
        end = selfClose;
        endLength = 3;
    } else {
        return QString();
    }
    // In "<q />" the end lies one before contentStart; without the floor of 0, mid would take -1
    // as "all the rest".
    const QString text = s.mid(contentStart, qMax<qsizetype>(0, end - contentStart));
    s.remove(start, end + endLength - start);
    return u' ' + XmlUnescape(text);
}

QString TakeAttribute(QString &s, const QString &name)
{
    // The blank in front keeps "id" from matching inside "grid=".
    const QString pattern = u' ' + name + u"=\""_s;
    const qsizetype start = s.indexOf(pattern);
    if (start < 0)
        return QString();
    const qsizetype valueStart = start + pattern.size();
    const qsizetype end = s.indexOf(u'"', valueStart);
    if (end < 0)
        return QString();
    const QString value = s.mid(valueStart, end - valueStart);
    s.remove(start + 1, end + 1 - (start + 1));
    return value;
}
