#include "platform/richtext/html_nesting.h"

#include "platform/richtext/paragraph_formats.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// How far down the open elements a new paragraph, item, row or cell looks for the one it closes: they
// stand near the top, and a bounded look keeps hostile nesting linear.
constexpr int kImplicitCloseReach = 64;

// The number prefix that marks a piece of a cut list, followed by the number of its first item.
const QString cutListMark = u"tessera-list "_s;
// What stands between two cells of a table read flat.
const QString flatCellSeparator = u"<span style=\"white-space:pre\">&#9;</span>"_s;

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

bool isEmptyElement(const QString &name)
{
    static const QStringList names{u"area"_s,  u"base"_s,  u"basefont"_s, u"br"_s,    u"col"_s,   u"embed"_s,
                                   u"frame"_s, u"hr"_s,    u"img"_s,      u"input"_s, u"keygen"_s, u"link"_s,
                                   u"meta"_s,  u"param"_s, u"source"_s,   u"track"_s, u"wbr"_s};
    return names.contains(name);
}

bool isTablePart(const QString &name)
{
    static const QSet<QString> names{u"tr"_s,    u"td"_s,      u"th"_s,      u"thead"_s, u"tbody"_s,
                                     u"tfoot"_s, u"caption"_s, u"colgroup"_s, u"col"_s};
    return names.contains(name);
}

bool isList(const QString &name)
{
    return name == u"ul"_s || name == u"ol"_s;
}

bool isRawText(const QString &name)
{
    return name == u"script"_s || name == u"style"_s || name == u"title"_s || name == u"textarea"_s || name == u"xmp"_s;
}

// The elements a new element of that name closes, and the elements the search for them stops at.
struct ImplicitClose
{
    QStringList closes;
    QStringList stopsAt;
};

const ImplicitClose *implicitCloseOf(const QString &name)
{
    static const QStringList blocks{u"blockquote"_s, u"body"_s, u"center"_s, u"dd"_s,    u"div"_s,
                                    u"dl"_s,         u"dt"_s,   u"form"_s,   u"html"_s,  u"li"_s,
                                    u"ol"_s,         u"table"_s, u"td"_s,    u"th"_s,    u"ul"_s};
    static const ImplicitClose paragraph{{u"p"_s}, blocks};
    static const ImplicitClose item{{u"li"_s}, {u"ul"_s, u"ol"_s, u"menu"_s, u"dir"_s, u"table"_s}};
    static const ImplicitClose term{{u"dt"_s, u"dd"_s}, {u"dl"_s, u"table"_s}};
    static const ImplicitClose row{{u"tr"_s}, {u"table"_s, u"thead"_s, u"tbody"_s, u"tfoot"_s}};
    static const ImplicitClose cell{{u"td"_s, u"th"_s}, {u"tr"_s, u"table"_s}};
    static const ImplicitClose section{{u"thead"_s, u"tbody"_s, u"tfoot"_s}, {u"table"_s}};
    static const ImplicitClose option{{u"option"_s}, {u"select"_s, u"datalist"_s}};
    if (name == u"p"_s)
        return &paragraph;
    if (name == u"li"_s)
        return &item;
    if (name == u"dt"_s || name == u"dd"_s)
        return &term;
    if (name == u"tr"_s)
        return &row;
    if (name == u"td"_s || name == u"th"_s)
        return &cell;
    if (name == u"thead"_s || name == u"tbody"_s || name == u"tfoot"_s)
        return &section;
    if (name == u"option"_s)
        return &option;
    return nullptr;
}

struct OpenElement
{
    QString name;
    qsizetype tagStart = 0;   // in the text: where its start tag begins,
    qsizetype nameEnd = 0;    // where the tag's name ends
    qsizetype tagEnd = 0;     // and where the tag ends
    bool kept = true;         // its tags are in the output
    bool flat = false;        // its tags were replaced (a part of a table read flat, an item left out)
    int items = 0;            // a list: the items it held so far, in all its pieces,
    int pieceItems = 0;       // and in the piece Qt reads now;
    qsizetype piece = -1;     // the last of its pieces (in the walk's list), once it is cut;
    bool resumed = false;     // a piece opened inside one of its items went on with it;
    qsizetype opener = -1;    // a piece opened inside an item: the list it continues,
    int indent = 0;           // and that list's indent, which it keeps
    int rows = 0;             // a table read flat: its rows so far
    int cells = 0;            // and the cells of its row so far
};

// The open elements, innermost last, with a count per name so that an end tag of an element that is not
// open is told at once, and the tables and lists among them that are kept.
class OpenElements
{
public:
    qsizetype size() const { return m_elements.size(); }
    OpenElement &at(qsizetype index) { return m_elements[index]; }

    void push(OpenElement element)
    {
        ++m_counts[element.name];
        if (element.kept && element.name == u"table"_s)
            m_tables.append(m_elements.size());
        if (element.kept && isList(element.name))
            m_lists.append(m_elements.size());
        m_elements.append(std::move(element));
    }

    // Closes the elements from index on. A piece of a list opened inside one of its items hands the list
    // the count of its items.
    void closeFrom(qsizetype index)
    {
        while (m_elements.size() > index) {
            const qsizetype last = m_elements.size() - 1;
            const OpenElement element = m_elements.takeLast();
            if (element.opener >= 0 && element.opener < m_elements.size()) {
                m_elements[element.opener].items = element.items;
                m_elements[element.opener].piece = element.piece;
            }
            const QString &name = element.name;
            if (--m_counts[name] == 0)
                m_counts.remove(name);
            if (!m_tables.isEmpty() && m_tables.constLast() == last)
                m_tables.removeLast();
            if (!m_lists.isEmpty() && m_lists.constLast() == last)
                m_lists.removeLast();
        }
    }

    // The index of the innermost open element of that name; -1 when none is open.
    qsizetype innermost(const QString &name) const
    {
        if (!m_counts.contains(name))
            return -1;
        for (qsizetype i = m_elements.size() - 1; i >= 0; --i) {
            if (m_elements.at(i).name == name)
                return i;
        }
        return -1;
    }

    // The index of the element that a new one closes under rule; -1 when there is none within reach.
    qsizetype closedBy(const ImplicitClose &rule) const
    {
        const qsizetype lowest = std::max<qsizetype>(0, m_elements.size() - kImplicitCloseReach);
        for (qsizetype i = m_elements.size() - 1; i >= lowest; --i) {
            const QString &name = m_elements.at(i).name;
            if (rule.closes.contains(name))
                return i;
            if (rule.stopsAt.contains(name))
                return -1;
        }
        return -1;
    }

    // The tables kept open, and the innermost of them (-1 when none).
    int tableDepth() const { return int(m_tables.size()); }
    qsizetype innermostTable() const { return m_tables.isEmpty() ? -1 : m_tables.constLast(); }
    // The innermost list kept open; -1 when none.
    qsizetype innermostList() const { return m_lists.isEmpty() ? -1 : m_lists.constLast(); }
    // How many lists kept open hold the list at index, itself included.
    int listLevel(qsizetype index) const { return int(m_lists.indexOf(index)) + 1; }

private:
    QList<OpenElement> m_elements;
    QHash<QString, int> m_counts;
    QList<qsizetype> m_tables;
    QList<qsizetype> m_lists;
};

// The start tag of a piece of a cut list: the list's own tag, marked with the number of its first item,
// without the space above it when it continues the list and below it when the list goes on after it.
struct ListPiece
{
    qsizetype tagStart;
    qsizetype nameEnd;
    qsizetype tagEnd;
    int indent;
    int first;
    bool continues;
    bool followed = false;
};

// A change to the text: [from, to) becomes text, then the start tag of a piece of a list (when piece is
// not -1), then after.
struct Edit
{
    qsizetype from;
    qsizetype to;
    QString text;
    qsizetype piece = -1;
    QString after;
};

// Where the characters of the text stand: how many at each depth of tables.
constexpr int kTableDepthBuckets = 32;

// One walk over the text, as a browser nests its elements, noting the changes that keep it within the
// bounds.
class BoundingWalk
{
public:
    BoundingWalk(const QString &html, int maxDepth, int maxTableDepth, int maxListItems)
        : m_html(html), m_maxDepth(maxDepth), m_maxTableDepth(maxTableDepth), m_maxListItems(maxListItems)
    {
    }

    // Counts the characters at each depth of tables (kept as tables) into buckets instead of changing them.
    void countTableDepths(std::array<qint64, kTableDepthBuckets> *buckets) { m_buckets = buckets; }

    void run();
    QString result() const;

    bool nestingFlattened = false;
    bool listsCut = false;
    bool tablesFlattened = false;

private:
    void startTag(const QString &name, qsizetype lt, qsizetype nameEnd, qsizetype at, bool empty);
    void endTag(const QString &name, qsizetype lt, qsizetype at);
    bool cutList(qsizetype listIndex, qsizetype lt);
    qsizetype addPiece(const OpenElement &list, int first, bool continues);
    QString pieceTag(const ListPiece &piece) const;
    void change(qsizetype from, qsizetype to, const QString &text) { m_edits.append(Edit{from, to, text, -1, QString()}); }

    const QString &m_html;
    int m_maxDepth;
    int m_maxTableDepth;
    int m_maxListItems;
    std::array<qint64, kTableDepthBuckets> *m_buckets = nullptr;
    qsizetype m_counted = 0;
    OpenElements m_open;
    QList<Edit> m_edits;
    QList<ListPiece> m_pieces;
};

void BoundingWalk::run()
{
    const QString &html = m_html;
    const qsizetype length = html.size();
    qsizetype at = 0;
    while (at < length) {
        const qsizetype lt = html.indexOf(u'<', at);
        if (lt < 0 || lt + 1 >= length)
            break;
        const QChar next = html.at(lt + 1);
        if (QStringView(html).mid(lt, 4) == u"<!--") {
            const qsizetype end = html.indexOf(u"-->"_s, lt + 4);
            if (end < 0)
                break;
            at = end + 3;
            continue;
        }
        if (next == u'!' || next == u'?') {
            const qsizetype end = html.indexOf(u'>', lt + 2);
            if (end < 0)
                break;
            at = end + 1;
            continue;
        }
        const bool endTag = next == u'/';
        const qsizetype nameStart = lt + (endTag ? 2 : 1);
        if (nameStart >= length || !html.at(nameStart).isLetter()) {
            at = lt + 1;   // a "<" of the text
            continue;
        }
        qsizetype nameEnd = nameStart;
        while (nameEnd < length && isNameChar(html.at(nameEnd)))
            ++nameEnd;
        const QString name = html.mid(nameStart, nameEnd - nameStart).toLower();

        // The tag's end: the first ">" outside quoted attribute values.
        qsizetype end = nameEnd;
        QChar quote;
        QChar lastSeen;
        for (; end < length; ++end) {
            const QChar c = html.at(end);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c == u'>')
                break;
            if (!endTag && (c == u'"' || c == u'\''))
                quote = c;
            if (!c.isSpace())
                lastSeen = c;
        }
        if (end >= length)
            break;   // an unended tag: the rest is text to the reader
        at = end + 1;

        if (m_buckets) {
            (*m_buckets)[std::min(m_open.tableDepth(), kTableDepthBuckets - 1)] += lt - m_counted;
            m_counted = lt;
        }
        if (endTag) {
            this->endTag(name, lt, at);
            continue;
        }
        startTag(name, lt, nameEnd, at, isEmptyElement(name) || lastSeen == u'/');
        if (isRawText(name) && !(isEmptyElement(name) || lastSeen == u'/')) {
            // Its text is no markup: on to its end tag.
            const QString close = u"</"_s + name;
            const qsizetype closeAt = html.indexOf(close, at, Qt::CaseInsensitive);
            if (closeAt < 0)
                break;
            at = closeAt;
        }
    }
    if (m_buckets)
        (*m_buckets)[std::min(m_open.tableDepth(), kTableDepthBuckets - 1)] += length - m_counted;
}

void BoundingWalk::startTag(const QString &name, qsizetype lt, qsizetype nameEnd, qsizetype at, bool empty)
{
    // Past the depth of tables kept, the table's tags give way to the text's own separations.
    const bool inFlatTable = m_open.tableDepth() > m_maxTableDepth;
    if (empty) {
        if (inFlatTable && name == u"col"_s) {
            change(lt, at, QString());
            tablesFlattened = true;
        }
        return;
    }
    if (const ImplicitClose *rule = implicitCloseOf(name)) {
        const qsizetype closed = m_open.closedBy(*rule);
        if (closed >= 0)
            m_open.closeFrom(closed);
    }
    OpenElement element;
    element.name = name;
    element.tagStart = lt;
    element.nameEnd = nameEnd;
    element.tagEnd = at;
    element.kept = m_open.size() < m_maxDepth;
    if (!element.kept) {
        change(lt, at, QString());
        nestingFlattened = true;
    } else if (name == u"table"_s && m_open.tableDepth() >= m_maxTableDepth) {
        // A table read flat is a block of its own.
        element.flat = true;
        change(lt, at, u"<div>"_s);
        tablesFlattened = true;
    } else if (inFlatTable && isTablePart(name)) {
        element.flat = true;
        tablesFlattened = true;
        OpenElement &table = m_open.at(m_open.innermostTable());
        QString text;
        if (name == u"tr"_s || name == u"caption"_s) {
            if (table.rows > 0)
                text = u"<br>"_s;
            ++table.rows;
            table.cells = 0;
        } else if (name == u"td"_s || name == u"th"_s) {
            if (table.cells > 0)
                text = flatCellSeparator;
            table.rows = std::max(table.rows, 1);
            ++table.cells;
        }
        change(lt, at, text);
    } else if (name == u"li"_s && m_maxListItems > 0) {
        const qsizetype listIndex = m_open.innermostList();
        if (listIndex >= 0) {
            OpenElement &list = m_open.at(listIndex);
            ++list.items;
            if (list.pieceItems < m_maxListItems && !list.resumed) {
                ++list.pieceItems;
            } else if (!cutList(listIndex, lt)) {
                // No room for a piece of the list here: the item's text goes on the line after the one before.
                element.flat = true;
                change(lt, at, u"<br>"_s);
            }
        }
    }
    m_open.push(std::move(element));
}

QString BoundingWalk::pieceTag(const ListPiece &piece) const
{
    // The mark rides on the list's number prefix, which Qt keeps on the list it reads; a piece opened
    // deeper than the list keeps the list's indent.
    QString style = u"-qt-list-number-prefix:'"_s + cutListMark + QString::number(piece.first) + u'\'';
    if (piece.indent > 0)
        style += u"; -qt-list-indent:%1"_s.arg(piece.indent);
    if (piece.continues)
        style += u"; margin-top:0"_s;
    if (piece.followed)
        style += u"; margin-bottom:0"_s;
    return m_html.mid(piece.tagStart, piece.nameEnd - piece.tagStart) + u" style=\""_s + style + u'"'
           + m_html.mid(piece.nameEnd, piece.tagEnd - piece.nameEnd);
}

qsizetype BoundingWalk::addPiece(const OpenElement &list, int first, bool continues)
{
    m_pieces.append(ListPiece{list.tagStart, list.nameEnd, list.tagEnd, list.indent, first, continues});
    return m_pieces.size() - 1;
}

bool BoundingWalk::cutList(qsizetype listIndex, qsizetype lt)
{
    const OpenElement list = m_open.at(listIndex);
    bool tableBetween = false;
    for (qsizetype i = listIndex + 1; i < m_open.size(); ++i) {
        const QString &name = m_open.at(i).name;
        tableBetween = tableBetween || name == u"table"_s || isTablePart(name);
    }
    if (tableBetween && m_open.size() + 1 >= m_maxDepth)
        return false;
    qsizetype before = list.piece;
    if (before < 0) {
        // The list's own start tag becomes its first piece's.
        before = addPiece(list, 1, false);
        m_edits.append(Edit{list.tagStart, list.tagEnd, QString(), before, QString()});
    }
    m_pieces[before].followed = true;
    listsCut = true;
    if (!tableBetween) {
        // The list ends before the item and starts again, with the elements that stood between it and the
        // item (inline ones, a block) opened again as they were.
        QString after;
        for (qsizetype i = listIndex + 1; i < m_open.size(); ++i) {
            const OpenElement &between = m_open.at(i);
            if (between.kept && !between.flat)
                after += m_html.mid(between.tagStart, between.tagEnd - between.tagStart);
        }
        const qsizetype piece = addPiece(list, list.items, true);
        m_edits.append(Edit{lt, lt, u"</"_s + list.name + u'>', piece, after});
        OpenElement &cut = m_open.at(listIndex);
        cut.piece = piece;
        cut.pieceItems = 1;
        cut.resumed = false;
        return true;
    }
    // The item stands in a table cell inside the list: a piece of the list starts in that cell and ends
    // with the list. The list's own pieces after it start where it ends (OpenElements::closeFrom).
    OpenElement opened = list;
    opened.pieceItems = 1;
    opened.resumed = false;
    opened.opener = listIndex;
    if (opened.indent == 0)
        opened.indent = m_open.listLevel(listIndex);
    opened.piece = addPiece(opened, list.items, true);
    m_edits.append(Edit{lt, lt, QString(), opened.piece, QString()});
    OpenElement &resumed = m_open.at(listIndex);
    resumed.piece = before;
    resumed.resumed = true;
    m_open.push(std::move(opened));
    return true;
}

void BoundingWalk::endTag(const QString &name, qsizetype lt, qsizetype at)
{
    const qsizetype index = m_open.innermost(name);
    if (index < 0)
        return;   // nothing of that name is open: the reader passes over it
    const OpenElement &element = m_open.at(index);
    qsizetype closed = index;
    if (!element.kept) {
        change(lt, at, QString());
        nestingFlattened = true;
    } else if (element.flat) {
        change(lt, at, name == u"table"_s ? u"</div>"_s : QString());
    } else if (element.opener >= 0) {
        // The end of a list that was cut inside a table cell ends the piece opened there too.
        QString text = m_html.mid(lt, at - lt);
        while (m_open.at(closed).opener >= 0) {
            closed = m_open.at(closed).opener;
            text += m_html.mid(lt, at - lt);
        }
        change(lt, at, text);
    }
    m_open.closeFrom(closed);
}

QString BoundingWalk::result() const
{
    if (m_edits.isEmpty())
        return m_html;
    QList<Edit> edits = m_edits;
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.from < b.from; });
    QString out;
    out.reserve(m_html.size() + m_html.size() / 8);
    qsizetype copied = 0;
    for (const Edit &edit : std::as_const(edits)) {
        if (edit.from < copied)
            continue;
        out.append(QStringView(m_html).mid(copied, edit.from - copied));
        out.append(edit.text);
        if (edit.piece >= 0)
            out.append(pieceTag(m_pieces.at(edit.piece))).append(edit.after);
        copied = edit.to;
    }
    out.append(QStringView(m_html).mid(copied));
    return out;
}

// The text of item number of a numbered list in a style, as Qt numbers a list.
QString listNumberText(QTextListFormat::Style style, int number)
{
    switch (style) {
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha: {
        const char16_t base = style == QTextListFormat::ListUpperAlpha ? u'A' : u'a';
        QString text;
        for (int rest = number; rest > 0; rest /= 26) {
            --rest;
            text.prepend(QChar(char16_t(base + rest % 26)));
        }
        return text;
    }
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: {
        if (number <= 0 || number >= 5000)
            break;
        static const std::pair<int, const char *> numerals[] = {
            {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
            {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
        QString text;
        int rest = number;
        for (const auto &[value, letters] : numerals) {
            for (; rest >= value; rest -= value)
                text += QLatin1StringView(letters);
        }
        return style == QTextListFormat::ListUpperRoman ? text.toUpper() : text;
    }
    default:
        break;
    }
    return QString::number(number);
}

} // namespace

QString BoundHtml(const QString &html, const HtmlBounds &bounds, HtmlBounding *bounding)
{
    // How deep the tables go, and how much text stands at each depth: each level of tables around a text
    // lays it out once more.
    std::array<qint64, kTableDepthBuckets> atDepth{};
    {
        BoundingWalk count(html, bounds.maxDepth, INT_MAX, 0);
        count.countTableDepths(&atDepth);
        count.run();
    }
    int deepest = 0;
    for (int depth = 0; depth < kTableDepthBuckets; ++depth) {
        if (atDepth[depth] > 0)
            deepest = depth;
    }
    // The deepest level of tables kept whose layout stays within the budget.
    const auto extraLayout = [&atDepth](int kept) {
        double work = 0;
        for (int depth = 1; depth < kTableDepthBuckets; ++depth)
            work += double(atDepth[depth]) * (std::exp2(std::min(depth, kept)) - 1.0);
        return work;
    };
    int tableDepth = std::clamp(std::min(bounds.maxTableDepth, deepest), 1, kTableDepthBuckets - 2);
    while (tableDepth > 1 && extraLayout(tableDepth) > double(bounds.tableLayoutBudget))
        --tableDepth;

    BoundingWalk walk(html, bounds.maxDepth, tableDepth, bounds.maxListItems);
    walk.run();
    if (bounding) {
        bounding->nestingFlattened = walk.nestingFlattened;
        bounding->listsCut = walk.listsCut;
        bounding->tablesFlattened = walk.tablesFlattened;
        bounding->tableDepth = std::min(tableDepth, deepest);
    }
    return walk.result();
}

void FinishBoundedHtml(QTextDocument *document)
{
    if (!document)
        return;
    struct Piece
    {
        QTextList *list;
        int first;
    };
    QList<Piece> pieces;
    QSet<const QTextList *> seen;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextList *list = block.textList();
        if (!list || seen.contains(list))
            continue;
        seen.insert(list);
        const QString prefix = list->format().numberPrefix();
        if (prefix.startsWith(cutListMark))
            pieces.append(Piece{list, prefix.mid(cutListMark.size()).toInt()});
    }
    if (pieces.isEmpty())
        return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const Piece &piece : std::as_const(pieces)) {
        QTextListFormat format = piece.list->format();
        format.clearProperty(QTextFormat::ListNumberPrefix);
        if (!IsNumberedListStyle(format.style())) {
            piece.list->setFormat(format);
            continue;
        }
        // Qt numbers every list from 1: the items of a long numbered list carry their numbers as text, at the
        // list's indent.
        const QString suffix = format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : u"."_s;
        QList<QTextBlock> items;
        for (int i = 0; i < piece.list->count(); ++i)
            items.append(piece.list->item(i));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QTextBlock &item = items.at(i);
            piece.list->remove(item);   // which gives the paragraph the list's indent
            cursor.setPosition(item.position());
            QTextCharFormat numberFormat = item.charFormat();
            numberFormat.setAnchor(false);
            numberFormat.setAnchorHref(QString());
            numberFormat.setAnchorNames({});
            cursor.insertText(listNumberText(format.style(), piece.first + int(i)) + suffix + u' ', numberFormat);
        }
    }
    cursor.endEditBlock();
}
