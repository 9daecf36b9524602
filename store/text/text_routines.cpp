/*
 * Encodes line breaks and tabs as marker characters and back, replaces and matches words, cuts
 * lines into fields, cleans texts and file names, reads numbers and cell ranges, and wraps lines
 * to a pixel width. The routines keep no state of their own between calls; they return a new
 * string or rewrite the one passed by reference. Word matching and counting go through code
 * points, so that a letter stored as a surrogate pair is judged as one character. The helpers in
 * the unnamed namespace rely on their callers for valid indexes and non-empty cells.
 */
#include "store/text/text_routines.h"

#include "platform/rtl/markers.h"
#include "platform/rtl/rtl.h"
#include "store/text/missing_numbers.h"
#include "store/text/string_routines.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A CR LF pair becomes one mark, a lone CR or LF one each. Which kind of break stood there is
// lost: DecodeBreaksAndTabs writes CR LF for every mark.
QString encodeBreaks(const QString &s, bool tabsToo)
{
    QString result;
    result.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s.at(i);
        if (ch == u'\r') {
            result.append(Marker::LineBreak);
            if (i + 1 < s.size() && s.at(i + 1) == u'\n')
                ++i;
        } else if (ch == u'\n') {
            result.append(Marker::LineBreak);
        } else if (tabsToo && ch == u'\t') {
            result.append(Marker::Tab);
        } else {
            result.append(ch);
        }
    }
    return result;
}

// i must be a valid index. An unpaired surrogate comes back as its own value, which is neither
// letter nor digit, so the callers treat it as a word boundary.
char32_t codePointAt(QStringView text, qsizetype i)
{
    const QChar ch = text[i];
    if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(ch, text[i + 1]);
    return ch.unicode();
}

char32_t codePointBefore(QStringView text, qsizetype i)
{
    const QChar ch = text[i - 1];
    if (ch.isLowSurrogate() && i >= 2 && text[i - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[i - 2], ch);
    return ch.unicode();
}

bool isIdentifierChar(char32_t c)
{
    return c == U'_' || QChar::isLetter(c) || QChar::isDigit(c);
}

bool isCleanWordChar(QChar c)
{
    return c == u' ' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Drops every "<LK>" ... "</LK>" span; a tag without its partner goes alone.
QString removeLinkSpans(const QString &text)
{
    static const QString open = u"<LK>"_s;
    static const QString close = u"</LK>"_s;
    if (!text.contains(u"LK>"_s))
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype nextOpen = text.indexOf(open, i);
        const qsizetype nextClose = text.indexOf(close, i);
        if (nextOpen < 0 && nextClose < 0)
            break;
        if (nextOpen >= 0 && (nextClose < 0 || nextOpen < nextClose)) {
            result.append(QStringView(text).sliced(i, nextOpen - i));
            // The first closing tag ends the span, even if another was opened inside it; the
            // closing tag left over then goes alone through the branch below.
            const qsizetype end = text.indexOf(close, nextOpen + open.size());
            i = end < 0 ? nextOpen + open.size() : end + close.size();
        } else {
            result.append(QStringView(text).sliced(i, nextClose - i));
            i = nextClose + close.size();
        }
    }
    result.append(QStringView(text).sliced(i));
    return result;
}

// Takes each character of s as one byte and reads the bytes as UTF-8: "Ã©" stands for C3 A9 and
// decodes to "é". Returns false when a character has no byte or the bytes are not valid UTF-8; in
// the second case decoded has already been overwritten.
bool decodeUtf8(const QString &s, QString &decoded)
{
    QByteArray bytes;
    bytes.reserve(s.size());
    for (const QChar ch : s) {
        const int byte = Marker::Windows1252Byte(ch);
        if (byte < 0)
            return false;
        bytes.append(char(byte));
    }
    // Stateless makes a sequence cut off at the end an error instead of input kept for a next
    // call. decode() converts only when its result is assigned, so hasError() has to be read after
    // that.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    decoded = utf8.decode(bytes);
    return !utf8.hasError();
}

// Column letters and row number of one side of a cell range; the column may come out negative for
// text that does not start with a letter, which the caller refuses.
bool parseCell(const QString &cell, int &column, int &row)
{
    const auto isLetter = [&](qsizetype i) {
        return i < cell.size() && cell.at(i) >= u'A' && cell.at(i) <= u'Z';
    };
    // 'A' is 65, so letters count from 1, and the branches below read them as base-26 digits:
    // "AB12" has two letters, column 1 * 26 + 2 = 28 and row 12.
    const auto value = [&](qsizetype i) { return int(cell.at(i).unicode()) - 64; };
    qsizetype letters;
    if (!isLetter(1)) {
        letters = 1;
        column = value(0);
    } else if (!isLetter(2)) {
        letters = 2;
        column = value(0) * 26 + value(1);
    } else {
        letters = 3;
        column = value(0) * 676 + value(1) * 26 + value(2);
    }
    bool ok = false;
    row = cell.mid(letters).toInt(&ok);
    return ok;
}

} // namespace

QString EncodeLineBreaks(const QString &s)
{
    return encodeBreaks(s, false);
}

QString EncodeBreaksAndTabs(const QString &s)
{
    return encodeBreaks(s, true);
}

QString DecodeBreaksAndTabs(const QString &s)
{
    QString result;
    result.reserve(s.size() + s.count(Marker::LineBreak));
    for (const QChar ch : s) {
        if (ch == Marker::LineBreak)
            result.append(u"\r\n");
        else if (ch == Marker::Tab)
            result.append(u'\t');
        else
            result.append(ch);
    }
    return result;
}

QString ProtectLeadingQuote(const QString &s, bool protect)
{
    if (s.isEmpty())
        return s;
    if (protect)
        return s.startsWith(u'"') ? Marker::QuoteGuard + s : s;
    return s.startsWith(Marker::QuoteGuard) ? s.mid(1) : s;
}

void ReplaceNoCase(QString &s, const QString &find, const QString &replacement)
{
    if (find.isEmpty() || s.isEmpty())
        return;
    qsizetype at = s.indexOf(find, 0, Qt::CaseInsensitive);
    if (at < 0)
        return;
    QString result;
    result.reserve(s.size());
    qsizetype copied = 0;
    // The search runs over the untouched s and resumes after the match, so a replacement that
    // contains find is not replaced again.
    for (; at >= 0; at = s.indexOf(find, copied, Qt::CaseInsensitive)) {
        result.append(QStringView(s).sliced(copied, at - copied));
        result.append(replacement);
        copied = at + find.size();
    }
    result.append(QStringView(s).sliced(copied));
    s = result;
}

QString ReplaceAll(const QString &s, const QString &oldText, const QString &newText)
{
    return FastStringReplace(s, oldText, newText, StringReplaceFlag::ReplaceAll);
}

QString ReplaceWords(const QString &s, const QString &find, const QString &replacement, bool wholeWord,
                     bool caseSensitive)
{
    if (find.isEmpty() || s.isEmpty())
        return s;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QString result;
    result.reserve(s.size());
    qsizetype copied = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = s.indexOf(find, from, cs);
        if (at < 0)
            break;
        const qsizetype end = at + find.size();
        if (wholeWord) {
            // Only letters count as neighbours here: with find "cat", "cats" is left alone but
            // "cat1" and "_cat" are replaced. ContainsWholeWord also refuses digits and
            // underscores.
            const bool letterBefore = at > 0 && QChar::isLetter(codePointBefore(s, at));
            const bool letterAfter = end < s.size() && QChar::isLetter(codePointAt(s, end));
            if (letterBefore || letterAfter) {
                // copied stays where it is, so the refused match is carried over with the next
                // stretch of text.
                from = end;
                continue;
            }
        }
        result.append(QStringView(s).sliced(copied, at - copied));
        result.append(replacement);
        copied = end;
        from = end;
    }
    result.append(QStringView(s).sliced(copied));
    return result;
}

QString BoldText(const QString &s)
{
    return u"<B>"_s + s + u"</B>"_s;
}

QString BoldHint(const QString &s)
{
    return BoldText(s);
}

QString StripBold(const QString &s)
{
    QString result = s;
    result.remove(u"</B>"_s);
    result.remove(u"<B>"_s);
    return result;
}

// A single ampersand vanishes, also at the very end, and a double one becomes one: "&Save &&
// Close" gives "Save & Close".
QString StripAmpersands(const QString &caption)
{
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u'&') {
            result.append(caption.at(i));
        } else if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
            result.append(u'&');
            ++i;
        }
    }
    return result;
}

// Fields count from 1 and empty ones keep their number: in "a,,c" field 2 is empty and field 3 is
// "c". A field past the last comes back empty too.
QString CharField(QStringView line, int n, QChar separator)
{
    if (n < 1)
        return QString();
    qsizetype begin = 0;
    for (int k = 1; k < n; ++k) {
        const qsizetype at = line.indexOf(separator, begin);
        if (at < 0)
            return QString();
        begin = at + 1;
    }
    const qsizetype end = line.indexOf(separator, begin);
    return line.sliced(begin, (end < 0 ? line.size() : end) - begin).toString();
}

QString TabField(QStringView line, int n)
{
    return CharField(line, n, u'\t');
}

int TabFieldInt(QStringView line, int n, int defaultValue)
{
    bool ok = false;
    const int value = TrimLeft(TabField(line, n)).toInt(&ok);
    return ok ? value : defaultValue;
}

void SplitByDelimiter(QStringList &list, const QString &s, QChar delimiter)
{
    // Empty parts are dropped, so "a,,b" gives two items, and an item's place in the list need not
    // match its CharField number. Earlier contents of list are lost.
    list = s.split(delimiter, Qt::SkipEmptyParts);
}

QString TrimSpaces(const QString &s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first) == u' ')
        ++first;
    while (last > first && s.at(last - 1) == u' ')
        --last;
    return first == 0 && last == s.size() ? s : s.sliced(first, last - first);
}

void TrimSpacesInPlace(QString &s)
{
    s = TrimSpaces(s);
}

QString BlankControlChars(const QString &s)
{
    QString result = s;
    for (QChar &ch : result) {
        if (ch < u' ' && ch != u'\n' && ch != u'\r')
            ch = u' ';
    }
    // Trimming comes after blanking, so that tabs and other controls at the ends go too; CR and LF
    // stay, even there.
    return TrimSpaces(result);
}

QString RemoveBlanks(const QString &s)
{
    QString result;
    result.reserve(s.size());
    for (const QChar ch : s) {
        if (ch > u' ')
            result.append(ch);
    }
    return result;
}

QString RemoveControlChars(const QString &s)
{
    QString result;
    result.reserve(s.size());
    for (const QChar ch : s) {
        if (ch >= u' ')
            result.append(ch);
    }
    return result;
}

bool IsWordChar(char32_t c)
{
    return c == U'$' || QChar::isLetter(c) || QChar::isDigit(c);
}

bool IsWordChar(QChar c)
{
    return IsWordChar(char32_t(c.unicode()));
}

QString CleanTextCountWords(const QString &text, int &wordCount, bool trimFirst)
{
    wordCount = 0;
    QString work = trimFirst ? Trim(text) : text;
    if (work.isEmpty())
        return QString();
    work = removeLinkSpans(work);

    QString cleaned;
    cleaned.reserve(work.size());
    for (const QChar ch : std::as_const(work)) {
        // Bookmark marks are dropped while control characters become spaces: a bookmark inside a
        // word does not split it, but a line break or tab between two words keeps them apart.
        if (ch == Marker::BookmarkStart || ch == Marker::BookmarkEnd)
            continue;
        cleaned.append(ch < u' ' ? QChar(u' ') : ch);
    }

    bool inWord = false;
    for (qsizetype i = 0; i < cleaned.size(); ++i) {
        // A word is a run of characters accepted by IsWordChar, counted at its first one: "it's
        // $5" gives 3 (it, s, $5).
        const char32_t c = codePointAt(cleaned, i);
        if (c > 0xFFFF)
            ++i;
        const bool wordChar = IsWordChar(c);
        if (wordChar && !inWord)
            ++wordCount;
        inWord = wordChar;
    }
    return Trim(cleaned);
}

bool ContainsWholeWord(const QString &word, const QString &text)
{
    if (word.isEmpty())
        return false;
    // Steps by one character after a refused match, since the next may overlap it: "a a" in "ba a
    // a" is refused at 1, behind the b, and accepted at 3.
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if (at > 0 && isIdentifierChar(codePointBefore(text, at)))
            continue;
        if (end < text.size() && isIdentifierChar(codePointAt(text, end)))
            continue;
        return true;
    }
    return false;
}

void CleanWordList(QStringList &list)
{
    bool anyShort = false;
    for (QString &item : list) {
        bool clean = true;
        for (const QChar ch : std::as_const(item)) {
            if (!isCleanWordChar(ch)) {
                clean = false;
                break;
            }
        }
        if (!clean) {
            qsizetype bestStart = 0;
            qsizetype bestLength = 0;
            qsizetype runStart = 0;
            // Runs one step past the end, so that a run reaching the end is closed as well. The
            // longest run wins, the first among equals: "ab-cdef.gh" gives "cdef".
            for (qsizetype i = 0; i <= item.size(); ++i) {
                if (i < item.size() && isCleanWordChar(item.at(i)))
                    continue;
                if (i - runStart > bestLength) {
                    bestStart = runStart;
                    bestLength = i - runStart;
                }
                runStart = i + 1;
            }
            item = item.sliced(bestStart, bestLength);
        }
        // One item left with fewer than two characters empties the whole list. The flag puts this
        // off until the loop is over, as clearing the list inside it would invalidate item and the
        // iteration.
        if (item.size() < 2)
            anyShort = true;
    }
    if (anyShort)
        list.clear();
}

void SafeFileName(QString &name)
{
    static const QString forbidden = u"!\"*/:;<>?\\|"_s;
    QString result;
    result.reserve(name.size());
    for (const QChar ch : std::as_const(name)) {
        if (!forbidden.contains(ch) && ch != QChar(u'\0'))
            result.append(ch);
    }
    // Trailing spaces and dots are cut in one loop because they may alternate: "a. ." gives "a".
    // Windows does not keep them at the end of a file name.
    qsizetype last = result.size();
    while (last > 0 && (result.at(last - 1) == u' ' || result.at(last - 1) == u'.'))
        --last;
    result.truncate(last);
    result = Trim(result);
    if (result.isEmpty())
        result = u"File_"_s + QString::number(QRandomGenerator::global()->bounded(100000));
    name = result;
}

QString Utf8ToAnsiOrSelf(const QString &s)
{
    QString decoded;
    // Text that cannot be read as UTF-8 comes back as it is, where Utf8ToAnsiText returns an empty
    // string.
    if (!decodeUtf8(s, decoded) || decoded.isEmpty())
        return s;
    return decoded;
}

QString Utf8ToAnsiText(const QString &s)
{
    QString decoded;
    if (!decodeUtf8(s, decoded))
        return QString();
    return decoded;
}

double StrToFloatAnySep(const QString &s)
{
    QLocale locale;
    // Without this a locale that groups with commas would read "1,234" as 1234. Here the first
    // read fails, the comma is swapped for a point, and the result is 1.234.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    const auto read = [&locale](const QString &text, double &value) {
        bool ok = false;
        value = locale.toDouble(text, &ok);
        return ok && std::isfinite(value);
    };
    double value = 0;
    if (read(s, value))
        return value;
    QString swapped = s;
    const bool pointLocale = locale.decimalPoint() == u"."_s;
    const qsizetype at = swapped.indexOf(pointLocale ? u',' : u'.');
    if (at >= 0) {
        swapped[at] = pointLocale ? u'.' : u',';
        if (read(swapped, value))
            return value;
    }
    return MissingFloat;
}

QString YesNoText(bool flag)
{
    return flag ? QCoreApplication::translate("TextRoutines", "YES") : u"NO"_s;
}

// Turns "A1:C10" into 0, 0, 2, 9. The out values may have been changed even when the result is
// false, so they count only on true.
bool ParseCellRange(const QString &range, int &col1, int &row1, int &col2, int &row2)
{
    const QString upper = range.toUpper();
    const qsizetype colon = upper.indexOf(u':');
    if (colon < 0)
        return false;
    const QString first = TrimSpaces(upper.left(colon));
    const QString second = TrimSpaces(upper.mid(colon + 1));
    if (first.isEmpty() || second.isEmpty())
        return false;
    if (!parseCell(first, col1, row1) || !parseCell(second, col2, row2))
        return false;
    // From 1-based to 0-based; row 0 becomes -1 and is refused below. The second corner's column
    // also has an upper bound: "IV" is 9 * 26 + 22 = 256, so 255, the last one accepted.
    --col1;
    --row1;
    --col2;
    --row2;
    // A second corner before the first row or column names no cell: refused like an unreadable one.
    return col1 >= 0 && row1 >= 0 && col2 >= 0 && row2 >= 0 && col2 < 256;
}

QString WrapToWidth(const QString &text, int pixels, const QFontMetrics &metrics)
{
    if (metrics.horizontalAdvance(text) < pixels)
        return text;
    QStringList wrapped;
    const QStringList lines = SplitTextLines(text);
    for (const QString &line : lines) {
        QString rest = line;
        while (metrics.horizontalAdvance(rest) > pixels) {
            const auto fits = [&](qsizetype length) {
                return metrics.horizontalAdvance(rest, int(length)) <= pixels;
            };
            // The longest prefix that fits: doubling first, then halving the gap.
            qsizetype good = 0;
            qsizetype bad = rest.size();
            // With 300 characters left of which 50 fit, the probes 16 and 32 fit and 64 does not;
            // halving between 32 and 64 then ends at 50.
            for (qsizetype probe = 16; probe < bad; probe *= 2) {
                if (!fits(probe)) {
                    bad = probe;
                    break;
                }
                good = probe;
            }
            // good fits and bad does not, which holds from the start because the loop condition
            // found rest too wide; the gap so closes on the longest prefix that fits.
            while (bad - good > 1) {
                const qsizetype middle = good + (bad - good) / 2;
                if (fits(middle))
                    good = middle;
                else
                    bad = middle;
            }
            qsizetype cut = qMax<qsizetype>(good, 1);   // a width below one character still advances
            // Backs up to just behind a space, which stays at the end of the line: with 30
            // characters that fit and the last space at index 24, cut becomes 25. It goes no lower
            // than 10, and a shorter cut is left as it is.
            while (cut > 10 && rest.at(cut - 1) != u' ')
                --cut;
            wrapped.append(rest.left(cut));
            rest.remove(0, cut);
        }
        // Keeps empty lines of the input, but adds no blank one when the last cut took all of
        // rest.
        if (!rest.isEmpty() || line.isEmpty())
            wrapped.append(rest);
    }
    return wrapped.join(u"\r\n"_s);
}

QStringList SplitTextLines(QStringView text)
{
    QStringList lines;
    qsizetype begin = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar ch = text[i];
        if (ch != u'\r' && ch != u'\n') {
            ++i;
            continue;
        }
        lines.append(text.sliced(begin, i - begin).toString());
        ++i;
        if (ch == u'\r' && i < text.size() && text[i] == u'\n')
            ++i;
        begin = i;
    }
    // A break at the very end closes the last line and opens no empty one: "a\r\n\r\nb\r\n" gives
    // "a", "" and "b".
    if (begin < text.size())
        lines.append(text.sliced(begin).toString());
    return lines;
}
