/*
 * Searches, replaces and counts substrings, and cuts delimited text into tokens. The position
 * searches share findFrom, which converts between the callers' 1-based positions and Qt's 0-based
 * indexes and turns Qt's -1 into 0. FastStringReplace also leaves its count in ReplaceCount, to be
 * read before the next call on the same thread. CountTokens builds on CountSubstr, which hands
 * one-character searches to CountChar, while GetToken walks the text itself.
 */
#include "store/text/string_routines.h"

#include <QList>

// Kept per thread, so a replacement running on another thread cannot change the count between a
// call and its reading.
thread_local int ReplaceCount = 0;

namespace {

int findFrom(QStringView sub, QStringView s, int offset, Qt::CaseSensitivity cs)
{
    if (sub.isEmpty() || s.isEmpty() || sub.size() > s.size())
        return 0;
    const qsizetype from = offset < 1 ? 0 : qsizetype(offset) - 1;
    // The size test above keeps this difference from going negative. With 5 characters in s and 2
    // in sub the last usable index is 3, so offset 4 still searches and offset 5 returns 0.
    if (from > s.size() - sub.size())
        return 0;
    const qsizetype found = s.indexOf(sub, from, cs);
    return found < 0 ? 0 : int(found + 1);
}

} // namespace

int FastPos(QStringView sub, QStringView s)
{
    return findFrom(sub, s, 1, Qt::CaseSensitive);
}

int FastPosEx(QStringView sub, QStringView s, int offset)
{
    return findFrom(sub, s, offset, Qt::CaseSensitive);
}

int FastPosExIC(QStringView sub, QStringView s, int offset)
{
    return findFrom(sub, s, offset, Qt::CaseInsensitive);
}

void ReplaceChar(QString &s, QChar oldChar, QChar newChar)
{
    s.replace(oldChar, newChar, Qt::CaseSensitive);
}

void ReplaceCharIC(QString &s, QChar oldChar, QChar newChar)
{
    s.replace(oldChar, newChar, Qt::CaseInsensitive);
}

QString FastStringReplace(const QString &s, const QString &oldText, const QString &newText,
                          StringReplaceFlags flags)
{
    ReplaceCount = 0;
    if (s.isEmpty())
        return QString();
    if (oldText.isEmpty() || oldText.size() > s.size())
        return s;
    const Qt::CaseSensitivity cs =
        flags.testFlag(StringReplaceFlag::IgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;

    if (!flags.testFlag(StringReplaceFlag::ReplaceAll)) {
        const qsizetype at = s.indexOf(oldText, 0, cs);
        if (at < 0)
            return s;
        ReplaceCount = 1;
        QString result;
        result.reserve(s.size() - oldText.size() + newText.size());
        result.append(QStringView(s).first(at));
        result.append(newText);
        result.append(QStringView(s).sliced(at + oldText.size()));
        return result;
    }

    if (oldText.size() == 1 && newText.size() == 1) {
        const QChar oldChar = oldText.at(0);
        const QChar newChar = newText.at(0);
        QString result = s;
        int count = 0;
        if (cs == Qt::CaseSensitive) {
            for (QChar &ch : result) {
                if (ch == oldChar) {
                    ch = newChar;
                    ++count;
                }
            }
        } else {
            const QChar folded = oldChar.toCaseFolded();
            for (QChar &ch : result) {
                if (ch.toCaseFolded() == folded) {
                    ch = newChar;
                    ++count;
                }
            }
        }
        ReplaceCount = count;
        return result;
    }

    // All occurrences first, then one allocation at the final length.
    QList<qsizetype> positions;
    // Resumes after the whole match; oldText.size() is taken as the length of the match, with or
    // without case.
    for (qsizetype at = s.indexOf(oldText, 0, cs); at >= 0; at = s.indexOf(oldText, at + oldText.size(), cs))
        positions.append(at);
    if (positions.isEmpty())
        return s;
    ReplaceCount = int(positions.size());
    QString result;
    // The growth per match may be negative. Replacing "," by ", " in "a,b,c" gives 5 + 2 * (2 - 1)
    // = 7 characters.
    result.reserve(s.size() + positions.size() * (newText.size() - oldText.size()));
    qsizetype copied = 0;
    for (const qsizetype at : std::as_const(positions)) {
        result.append(QStringView(s).sliced(copied, at - copied));
        result.append(newText);
        copied = at + oldText.size();
    }
    result.append(QStringView(s).sliced(copied));
    return result;
}

int CountChar(QStringView text, QChar ch, int start)
{
    qsizetype from;
    if (start <= 0) {
        const qsizetype first = text.indexOf(ch);
        if (first < 0)
            return 0;
        from = first + 1;
    } else {
        // start is 1-based, so as an index it already points just past the occurrence: in "a,b,c"
        // with start 2 the scan begins at index 2 and finds the comma at index 3, which makes 2.
        from = start;   // the occurrence at start counts without being checked
    }
    int count = 1;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == ch)
            ++count;
    }
    return count;
}

int CountSubstr(QStringView text, QStringView sub, int start)
{
    if (sub.isEmpty())
        return 0;
    if (sub.size() == 1)
        return CountChar(text, sub[0], start);
    qsizetype at;
    if (start <= 0) {
        at = text.indexOf(sub);
        if (at < 0)
            return 0;
    } else {
        at = qsizetype(start) - 1;
    }
    int count = 1;
    // Moves on by one character, not by sub.size(), to catch overlaps: "aa" in "aaa" is found at 0
    // and 1 and counts 2.
    while ((at = text.indexOf(sub, at + 1)) >= 0)
        ++count;
    return count;
}

int CountTokens(QStringView text, QStringView delimiter, int start)
{
    if (text.isEmpty())
        return 0;
    return CountSubstr(text, delimiter, start) + 1;
}

QString GetToken(const QString &text, int n, const QString &delimiter, const QString &defaultText)
{
    if (n < 1 || delimiter.isEmpty())
        return n == 1 && !text.isEmpty() ? text : defaultText;
    qsizetype begin = 0;
    for (int k = 1; k < n; ++k) {
        const qsizetype at = text.indexOf(delimiter, begin);
        if (at < 0)
            return defaultText;
        begin = at + delimiter.size();
    }
    const qsizetype end = text.indexOf(delimiter, begin);
    // With a delimiter at the very end begin equals text.size(), which still gives a valid, empty
    // slice: token 2 of "a;" is defaultText.
    const QString token = text.sliced(begin, (end < 0 ? text.size() : end) - begin);
    return token.isEmpty() ? defaultText : token;
}
