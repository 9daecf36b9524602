/*
 * Handles thesaurus categories kept as one line each: a name, a tab, then words separated by "|".
 * The small readers split such a line, and WordsToContent builds the word part from free text.
 * ExpandThesaurusEntry finds the category a reference names and turns its words into a
 * parenthesised OR group for a search expression. InsertThesaurusReference edits the expression
 * itself, placing a reference at the selection and working out the new caret.
 */
#include "analysis/thesaurus.h"

#include "platform/rtl/rtl.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

// Tells the outcome of the latest ExpandThesaurusEntry call only, since each call resets it; read
// it before expanding another reference.
bool ThesaurusNotFound = false;
QString ThesaurusInsertText;

// A line without a tab is a name as a whole, with no content.
QString ThesaurusCategoryName(const QString &line)
{
    const qsizetype tab = line.indexOf(u'\t');
    return tab < 0 ? line : line.left(tab);
}

QString ThesaurusCategoryContent(const QString &line)
{
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0)
        return QString();
    // A third field (never written by this program) is not part of the content.
    const qsizetype next = line.indexOf(u'\t', tab + 1);
    // For "Pets", a tab, "cat|dog|", a tab and "x", the result is "cat|dog|".
    return next < 0 ? line.mid(tab + 1) : line.mid(tab + 1, next - tab - 1);
}

// Empty pieces are dropped, both before and after trimming, so "cat||dog|" gives two words.
QStringList ContentToLines(const QString &content)
{
    QStringList words;
    for (const QString &piece : content.split(u'|', Qt::SkipEmptyParts)) {
        const QString word = Trim(piece);
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

QString ContentToBlanks(const QString &content)
{
    QString text = content;
    text.replace(u'|', u' ');
    return text;
}

// Cuts the text at blanks, control characters, "|", ";" and ",", then sorts without regard to case
// and drops repeats. "dog, Cat;cat" becomes "Cat|dog|". Every word is followed by "|", the last
// one included; a text without words gives an empty content.
QString WordsToContent(const QString &text)
{
    QStringList words;
    QString word;
    const auto flush = [&] {
        if (!word.isEmpty())
            words.append(word);
        word.clear();
    };
    for (const QChar ch : text) {
        if (ch.isSpace() || ch == u'|' || ch == u';' || ch == u',' || ch.unicode() < 0x20)
            flush();
        else
            word.append(ch);
    }
    flush();

    // The stable sort keeps spellings that differ only in case in their typed order, so the first
    // one typed survives. Sorting also puts repeats side by side, which the comparison with
    // previous relies on.
    std::stable_sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QString content;
    QString previous;
    bool first = true;
    for (const QString &w : std::as_const(words)) {
        if (!first && w.compare(previous, Qt::CaseInsensitive) == 0)
            continue;
        first = false;
        previous = w;
        content += w + u'|';
    }
    return content;
}

// The name must match exactly, case included; of several lines with the same name the first
// counts. An empty name is never found.
int FindThesaurusCategory(const QStringList &list, const QString &name)
{
    if (name.isEmpty())
        return -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (ThesaurusCategoryName(list.at(i)) == name)
            return int(i);
    }
    return -1;
}

// Takes the reference with or without its "@". For a category holding "cat|guinea pig|not|" the
// result is " ( cat OR guinea OR pig OR 'not' ) ". An unknown category gives an empty string and
// sets the flag, and the message when error is given.
QString ExpandThesaurusEntry(const QString &reference, const QStringList &list, QString *error)
{
    ThesaurusNotFound = false;
    const QString name = reference.startsWith(u'@') ? reference.mid(1) : reference;
    const int index = FindThesaurusCategory(list, name);
    if (index < 0) {
        ThesaurusNotFound = true;
        if (error)
            *error = QCoreApplication::translate("Thesaurus", "Thesaurus entry %1 not found!").arg(name);
        return QString();
    }
    // A word of a file written elsewhere may hold a separator or a parenthesis: its pieces are words of
    // their own, so that the expansion stays one alternative of words.
    QStringList words;
    for (const QString &word : ContentToLines(ThesaurusCategoryContent(list.at(index)))) {
        QString piece;
        for (const QChar ch : word) {
            if (ch.isSpace() || ch == u',' || ch == u';' || ch == u'(' || ch == u')') {
                if (!piece.isEmpty())
                    words.append(piece);
                piece.clear();
            } else {
                piece.append(ch);
            }
        }
        if (!piece.isEmpty())
            words.append(piece);
    }
    // The French and Spanish operator words that a search under those interfaces translates.
    static const QStringList translated{u"ET"_s, u"et"_s, u"Et"_s, u"Y"_s,  u"y"_s,   u"OU"_s,  u"ou"_s, u"Ou"_s,
                                        u"O"_s,  u"o"_s,  u"NON"_s, u"non"_s, u"Non"_s, u"NO"_s, u"no"_s, u"No"_s};
    for (QString &word : words) {
        // An operator word of the category is a word to look for, never an operator, whatever its case
        // and whatever the interface language.
        const QString upper = word.toUpper();
        if (upper == u"AND" || upper == u"OR" || upper == u"NOT" || translated.contains(word))
            word = u'\'' + word + u'\'';
    }
    return u" ( "_s + words.join(u" OR "_s) + u" ) "_s;
}

ThesaurusInsertion InsertThesaurusReference(const QString &expression, int selectionStart, int selectionLength,
                                            const QString &insertText)
{
    // start is clamped first, so the upper bound for length cannot fall below zero.
    const qsizetype start = std::clamp<qsizetype>(selectionStart, 0, expression.size());
    const qsizetype length = std::clamp<qsizetype>(selectionLength, 0, expression.size() - start);
    const QString combined = expression.left(start) + u' ' + insertText + u' ' + expression.mid(start + length);
    const qsizetype referenceEnd = start + 1 + insertText.size();

    // Blanks reduced and trimmed, keeping track of where the reference ends.
    ThesaurusInsertion result;
    result.text.reserve(combined.size());
    qsizetype caret = -1;
    for (qsizetype i = 0; i < combined.size(); ++i) {
        // Noted before the blank check, because the character at referenceEnd is a blank that may
        // itself be skipped. With "dog" selected in "cat dog" and "@Pets" inserted, the text
        // becomes "cat @Pets" and the caret is 9, right after the reference.
        if (i == referenceEnd)
            caret = result.text.size();
        const QChar ch = combined.at(i);
        if (ch == u' ' && (result.text.isEmpty() || result.text.endsWith(u' ')))
            continue;
        result.text.append(ch);
    }
    if (result.text.endsWith(u' '))
        result.text.chop(1);
    // When the inserted text ends in a blank and nothing follows it, the trim removes a character
    // the caret had already passed; the caret is then pulled back to the end.
    if (caret < 0 || caret > result.text.size())
        caret = result.text.size();
    result.caret = int(caret);
    return result;
}
