#include "platform/richtext/html_nesting.h"

#include <QHash>
#include <QList>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// How far down the open elements a new paragraph, item, row or cell looks for the one it closes: they
// stand near the top, and a bounded look keeps hostile nesting linear.
constexpr int kImplicitCloseReach = 64;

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

// The open elements, innermost last, with a count per name so that an end tag of an element that is not
// open is told at once.
class OpenElements
{
public:
    qsizetype size() const { return m_names.size(); }

    void push(const QString &name)
    {
        m_names.append(name);
        ++m_counts[name];
    }

    // Closes the elements from index on.
    void closeFrom(qsizetype index)
    {
        while (m_names.size() > index) {
            const QString name = m_names.takeLast();
            if (--m_counts[name] == 0)
                m_counts.remove(name);
        }
    }

    // The index of the innermost open element of that name; -1 when none is open.
    qsizetype innermost(const QString &name) const
    {
        if (!m_counts.contains(name))
            return -1;
        for (qsizetype i = m_names.size() - 1; i >= 0; --i) {
            if (m_names.at(i) == name)
                return i;
        }
        return -1;
    }

    // The index of the element that a new one closes under rule; -1 when there is none within reach.
    qsizetype closedBy(const ImplicitClose &rule) const
    {
        const qsizetype lowest = std::max<qsizetype>(0, m_names.size() - kImplicitCloseReach);
        for (qsizetype i = m_names.size() - 1; i >= lowest; --i) {
            const QString &name = m_names.at(i);
            if (rule.closes.contains(name))
                return i;
            if (rule.stopsAt.contains(name))
                return -1;
        }
        return -1;
    }

private:
    QList<QString> m_names;
    QHash<QString, int> m_counts;
};

} // namespace

QString FlattenHtmlNesting(const QString &html, int maxDepth, bool *flattened)
{
    if (flattened)
        *flattened = false;
    const qsizetype length = html.size();
    OpenElements open;
    QString out;
    qsizetype copied = 0;   // html before this is in out (only once something was left out)
    bool dropping = false;
    const auto leaveOut = [&](qsizetype from, qsizetype to) {
        if (!dropping) {
            out.reserve(length);
            dropping = true;
        }
        out.append(QStringView(html).mid(copied, from - copied));
        copied = to;
    };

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

        if (endTag) {
            const qsizetype index = open.innermost(name);
            if (index < 0)
                continue;   // nothing of that name is open: the reader passes over it
            if (index >= maxDepth)
                leaveOut(lt, at);
            open.closeFrom(index);
            continue;
        }
        if (isEmptyElement(name) || lastSeen == u'/')
            continue;
        if (const ImplicitClose *rule = implicitCloseOf(name)) {
            const qsizetype closed = open.closedBy(*rule);
            if (closed >= 0)
                open.closeFrom(closed);
        }
        if (open.size() >= maxDepth)
            leaveOut(lt, at);
        open.push(name);
        if (isRawText(name)) {
            // Its text is no markup: on to its end tag.
            const QString close = u"</"_s + name;
            const qsizetype closeAt = html.indexOf(close, at, Qt::CaseInsensitive);
            if (closeAt < 0)
                break;
            at = closeAt;
        }
    }
    if (!dropping)
        return html;
    out.append(QStringView(html).mid(copied));
    if (flattened)
        *flattened = true;
    return out;
}
