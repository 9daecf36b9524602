/*
 * Reads the lines of an N6 project's index, document list and unit files, and maps offsets in a
 * document's text to positions in the QTextDocument made of it. Index and document lines are first
 * split into tokens; ReadN6IndexTree then links the parsed nodes by counting announced children.
 * The unit lengths add up to the text offsets that N6TextMap::span takes. Malformed input shows as
 * -1, false or a shortened list, which callers have to check.
 */
#include "exchange/import/n6_project.h"

#include "exchange/import/import_support.h"
#include "platform/rtl/rtl.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace {

// The tokens of an IndexSys line: "(", ")", quoted texts and bare words.
struct Token
{
    enum Kind { Open, Close, Quoted, Word } kind;
    QString text;
};

QList<Token> tokens(const QString &line)
{
    QList<Token> result;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        const QChar ch = line.at(i);
        if (ch == u'(' || ch == u')') {
            result.append({ch == u'(' ? Token::Open : Token::Close, QString()});
            ++i;
        } else if (ch == u'"') {
            // Everything up to the next quote is text, parentheses included, so a name such as "a
            // (b)" cannot end a group. An unclosed quote runs to the line's end.
            const qsizetype end = line.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? n : end;
            result.append({Token::Quoted, line.mid(i + 1, stop - i - 1)});
            i = stop + 1;
        } else if (ch.isSpace()) {
            ++i;
        } else {
            const qsizetype start = i;
            // A parenthesis or quote ends a word without a blank, so "(3" gives Open and the word
            // "3".
            while (i < n && !line.at(i).isSpace() && line.at(i) != u'(' && line.at(i) != u')' && line.at(i) != u'"')
                ++i;
            result.append({Token::Word, line.mid(start, i - start)});
        }
    }
    return result;
}

// Gives -1 for a word that is no number, is negative or does not fit an int; 0 is a valid unit.
int unitNumber(const QString &word)
{
    bool ok = false;
    const int value = word.toInt(&ok);
    return ok && value >= 0 ? value : -1;
}

bool isN6OwnNode(const QString &name)
{
    static const QStringList own = {u"Text Searches"_s, u"Node Searches"_s, u"Node Clipboard"_s,
                                    u"Document Annotations"_s, u"!Working Nodes!"_s};
    return own.contains(name);
}

} // namespace

bool ParseN6IndexLine(const QString &line, N6Node &node)
{
    // Clears what an earlier line left, since passages are only appended below.
    node = N6Node();
    const QList<Token> list = tokens(line);
    if (list.isEmpty() || list.first().kind != Token::Open)
        return false;
    qsizetype i = 0;
    QStringList header;
    for (; i < list.size() && list.at(i).kind != Token::Close; ++i) {
        if (list.at(i).kind == Token::Quoted && header.size() < 3)
            header.append(list.at(i).text);
    }
    // Pads a short header with empty texts, so the three reads below are always in range.
    header.resize(3);
    node.name = Trim(header.at(0)).isEmpty() ? u"Tree Nodes"_s : header.at(0);
    node.definition = header.at(1);
    node.memoFile = header.at(2);
    // The passages: groups of a quoted document name and pairs (x . y).
    for (++i; i < list.size(); ++i) {
        // A group counts only when a quoted name follows its opening parenthesis; other tokens are
        // passed over.
        if (list.at(i).kind != Token::Open || i + 1 >= list.size() || list.at(i + 1).kind != Token::Quoted)
            continue;
        const QString document = list.at(i + 1).text;
        for (i += 2; i < list.size() && list.at(i).kind != Token::Close; ++i) {
            if (list.at(i).kind != Token::Open)
                continue;
            QStringList numbers;
            // Each inner loop stops on its own closing parenthesis, and the enclosing loop's ++i
            // steps past it. For ("Doc" (3 . 7)) this collects "3" and "7" and leaves out the
            // point.
            for (++i; i < list.size() && list.at(i).kind != Token::Close; ++i) {
                if (list.at(i).kind == Token::Word && list.at(i).text != u"."_s)
                    numbers.append(list.at(i).text);
            }
            // Anything but two words still becomes a passage, with -1 for both units, so that it
            // is not lost without a trace.
            const bool pair = numbers.size() == 2;
            node.passages.append({document, pair ? unitNumber(numbers.at(0)) : -1, pair ? unitNumber(numbers.at(1)) : -1});
        }
    }
    // The number of children: after the line's last blank, up to ")".
    const QString trimmed = Trim(line);
    // A line ending in " 3)" gives "3)" here and then "3". Without a blank, lastIndexOf gives -1
    // and the whole line is tried.
    QString last = trimmed.mid(trimmed.lastIndexOf(u' ') + 1);
    last.remove(u')');
    bool ok = false;
    node.announcedChildren = std::max(0, last.toInt(&ok));
    if (!ok)
        node.announcedChildren = 0;
    return true;
}

// Keeps a stack of nodes still waiting for children, the deepest last. With A announcing 2, B 1, C
// 0 and D 0, C goes beneath B, which is then complete and removed, so D goes beneath A.
QList<N6Node> ReadN6IndexTree(const QStringList &lines)
{
    struct Level
    {
        int node;
        int announced;
        int met;
    };
    QList<N6Node> nodes;
    QList<Level> levels;   // grows as deep as the tree
    for (const QString &line : lines) {
        N6Node node;
        if (Trim(line).isEmpty() || !ParseN6IndexLine(Trim(line), node))
            continue;
        if (!levels.isEmpty()) {
            node.parent = levels.last().node;
            // Counted before the child's own level is added, so the parent's count is already
            // right when the child's subtree ends.
            ++levels.last().met;
        }
        // In preorder the parent is already stored and its flag settled, so one look upwards
        // covers the whole branch. Skipped nodes stay in the list, which keeps parent indexes and
        // child counts true.
        node.skipped = isN6OwnNode(node.name) || (node.parent >= 0 && nodes.at(node.parent).skipped);
        nodes.append(node);
        if (node.announcedChildren >= 1)
            levels.append({int(nodes.size() - 1), node.announcedChildren, 0});
        // A loop, because the last child of a last child completes several levels at once.
        while (!levels.isEmpty() && levels.last().met >= levels.last().announced)
            levels.removeLast();
    }
    return nodes;
}

bool ParseN6DocumentLine(const QString &line, QString &name, QString &file)
{
    QStringList quoted;
    for (const Token &token : tokens(line)) {
        if (token.kind == Token::Quoted)
            quoted.append(token.text);
        if (quoted.size() == 2)
            break;
    }
    if (quoted.isEmpty() || Trim(quoted.first()).isEmpty())
        return false;
    name = quoted.first();
    // Empty when the line has only one quoted text.
    file = quoted.value(1);
    return true;
}

QList<qint64> ReadN6TextUnits(const QString &text, bool *complete)
{
    QList<qint64> units;
    bool whole = true;
    qsizetype at = text.indexOf(u'(');
    while (at >= 0) {
        const qsizetype close = text.indexOf(u')', at);
        if (close < 0) {
            // An opening parenthesis with nothing but blanks after it is tolerated; a pair broken
            // off midway is not.
            whole = !Trim(text.mid(at + 1)).isEmpty() ? false : whole;
            break;
        }
        const QStringList parts = text.mid(at + 1, close - at - 1).split(u'.');
        bool okA = false;
        bool okB = false;
        const qlonglong a = parts.size() == 2 ? Trim(parts.at(0)).toLongLong(&okA) : -1;
        const qlonglong b = parts.size() == 2 ? Trim(parts.at(1)).toLongLong(&okB) : -1;
        // Reading stops here because each unit starts where the one before it ends: with one
        // length unknown, no later unit could be placed. The units already read stay.
        if (!okA || !okB || a < 0 || b < 0 || a > INT_MAX || b > INT_MAX) {
            whole = false;
            break;
        }
        units.append(a + b);
        at = text.indexOf(u'(', close);
    }
    if (complete)
        *complete = whole;
    return units;
}

N6TextMap N6TextMap::fromPlainText(const QString &text, QTextDocument *document)
{
    N6TextMap map;
    QStringList lines;
    qsizetype start = 0;
    int position = 0;
    const qsizetype n = text.size();
    while (true) {
        qsizetype end = start;
        while (end < n && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        lines.append(text.mid(start, end - start));
        // textStart counts line ends as long as they are in the file, position counts one per
        // paragraph. "ab\r\nc" gives lines at 0 and 4 in the text, but at 0 and 3 in the document.
        map.m_lines.append({start, position, int(end - start)});
        position += int(end - start) + 1;
        if (end >= n)
            break;
        start = end + ((text.at(end) == u'\r' && end + 1 < n && text.at(end + 1) == u'\n') ? 2 : 1);
    }
    map.m_size = n;
    SetPlainLines(document, lines);
    return map;
}

N6TextMap N6TextMap::fromDocument(const QTextDocument *document)
{
    N6TextMap map;
    qint64 start = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A block's length includes its separator, hence the - 1; the + 2 below stands for CR LF.
        map.m_lines.append({start, block.position(), block.length() - 1});
        start += block.length() - 1 + 2;
    }
    // The last paragraph has no line end, so its two characters are taken off again.
    map.m_size = std::max<qint64>(0, start - 2);
    return map;
}

int N6TextMap::lineOf(qint64 offset) const
{
    const auto after = std::upper_bound(m_lines.cbegin(), m_lines.cend(), offset,
                                        [](qint64 value, const Line &line) { return value < line.textStart; });
    return std::max(0, int(after - m_lines.cbegin()) - 1);
}

bool N6TextMap::span(qint64 from, qint64 to, int &start, int &end) const
{
    if (m_lines.isEmpty() || from < 0 || from >= m_size || to <= from)
        return false;
    to = std::min(to, m_size);
    // The start: on its character, or at the next line's start when it falls on a line end.
    const int first = lineOf(from);
    const Line &startLine = m_lines.at(first);
    const qint64 into = from - startLine.textStart;
    if (into < startLine.length)
        start = startLine.position + int(into);
    else
        start = first + 1 < m_lines.size() ? m_lines.at(first + 1).position : startLine.position + startLine.length;
    // The end: after its last character, or at the end of a line's text when that is a line end.
    const int last = lineOf(to - 1);
    // The end is exclusive, so the last character is at to - 1. In "ab\r\nc", 1 to 4 ends on the
    // LF and is cut back to position 2, leaving just "b".
    const Line &endLine = m_lines.at(last);
    const qint64 lastInto = to - 1 - endLine.textStart;
    end = lastInto < endLine.length ? endLine.position + int(lastInto) + 1 : endLine.position + endLine.length;
    // A span of line ends alone would end before it starts: 2 to 4 in "ab\r\nc" gives start 3 and
    // end 2. It becomes empty and still returns true.
    end = std::max(end, start);
    return true;
}
