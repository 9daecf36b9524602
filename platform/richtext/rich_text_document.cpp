#include "platform/richtext/rich_text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 maxResourceFileBytes = 64 * 1024 * 1024;
// Changes of one operation further apart than this many characters are handed to the layout one by
// one: laying out the text between them again would cost more than moving the later paragraphs.
constexpr int SeparateLayoutDistance = 4000;
// From this many objects removed at once (more than one coding's two) the layout is told where they were, and
// lays out those paragraphs and then the positions of the rest in one pass. One coding's removal goes the
// layout's quick path for small edits, which leaves the positions to catch up when the editor falls idle.
constexpr qsizetype ManyPlaces = 3;

// Whether objects removed at these positions (ascending) reach the layout as one change. Each separate
// change makes the layout move every later paragraph; one change makes it lay out all the text between
// the first and the last position again, which costs about a hundred times as much per character as
// moving it: many changes spread over the text go as one.
bool RemoveAsOneChange(const QList<int> &positions, int characterCount)
{
    if (positions.size() < 2)
        return true;
    qint64 groups = 1;
    int groupStart = positions.constLast();
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        if (groupStart - *it > SeparateLayoutDistance) {
            ++groups;
            groupStart = *it;
        }
    }
    const qint64 span = positions.constLast() - positions.constFirst();
    return groups == 1 || span * 100 < groups * characterCount;
}

// One object character found by a walk.
struct ObjectAt {
    int pos;
    MarkObjectInfo info;
};

// Calls visit(pos, info) for every bookmark and hyperlink object from position from up to to, in
// document order.
template <typename Visit>
void WalkMarkObjects(const QTextDocument *document, int from, int to, Visit visit)
{
    if (!document)
        return;
    MarkObjectInfo info;
    int lastFormat = -1;
    bool lastIsMark = false;
    for (QTextBlock block = document->findBlock(std::max(0, from)); block.isValid(); block = block.next()) {
        if (block.position() >= to)
            break;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            if (fragment.position() >= to)
                break;
            const int formatIndex = fragment.charFormatIndex();
            if (formatIndex != lastFormat) {
                lastFormat = formatIndex;
                lastIsMark = IsMarkObject(fragment.charFormat(), &info);
            }
            if (!lastIsMark)
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            for (int pos = std::max(start, from); pos < std::min(end, to); ++pos)
                visit(pos, info);
        }
    }
}

struct PairKey {
    MarkKind kind;
    QString name;
    bool operator==(const PairKey &other) const { return kind == other.kind && name == other.name; }
};
size_t qHash(const PairKey &key, size_t seed = 0)
{
    return ::qHash(key.name, seed) ^ size_t(key.kind);
}

// Pairs every start with its end in one pass: per kind and name, an end closes the latest open start.
// Returns the pairs in document order of their starts; filter limits them to one kind.
QList<TextMark> PairMarks(const QTextDocument *document, std::optional<MarkKind> filter)
{
    QList<TextMark> marks;
    QHash<PairKey, QList<qsizetype>> open;   // indexes into marks of starts still open
    WalkMarkObjects(document, 0, INT_MAX, [&](int pos, const MarkObjectInfo &info) {
        if (filter && info.kind != *filter)
            return;
        PairKey key{info.kind, info.name};
        if (info.edge == MarkEdge::Start) {
            open[key].append(marks.size());
            marks.append(TextMark{info.kind, info.name, pos, -1});
            return;
        }
        auto found = open.find(key);
        if (found == open.end() || found->isEmpty())
            return;   // an end without a start
        marks[found->takeLast()].endPos = pos;
    });
    marks.removeIf([](const TextMark &mark) { return mark.endPos < 0; });
    return marks;
}

} // namespace

QList<TextMark> ListMarks(const QTextDocument *document, MarkKind kind)
{
    if (const auto *rich = qobject_cast<const RichTextDocument *>(document))
        return rich->marks(kind);
    return PairMarks(document, kind);
}

QStringList ListMarkNames(const QTextDocument *document, MarkKind kind)
{
    QStringList names;
    for (const TextMark &mark : ListMarks(document, kind))
        names.append(mark.name);
    return names;
}

std::optional<TextMark> FindMark(const QTextDocument *document, MarkKind kind, const QString &name)
{
    if (const auto *rich = qobject_cast<const RichTextDocument *>(document))
        return rich->findMark(kind, name);
    // The first start of that name in document order; its end follows the nesting rule.
    std::optional<int> firstStart;
    WalkMarkObjects(document, 0, INT_MAX, [&](int pos, const MarkObjectInfo &info) {
        if (!firstStart && info.kind == kind && info.edge == MarkEdge::Start && info.name == name)
            firstStart = pos;
    });
    // A first start without an end may be followed by a later complete mark of the name.
    if (!firstStart)
        return std::nullopt;
    const int end = FindMarkEnd(document, *firstStart);
    if (end >= 0)
        return TextMark{kind, name, *firstStart, end};
    for (const TextMark &mark : PairMarks(document, kind)) {
        if (mark.name == name)
            return mark;
    }
    return std::nullopt;
}

int FindMarkEnd(const QTextDocument *document, int startPos)
{
    if (const auto *rich = qobject_cast<const RichTextDocument *>(document))
        return rich->findMarkEnd(startPos);
    const std::optional<MarkObjectInfo> start = MarkObjectAt(document, startPos);
    if (!start || start->edge != MarkEdge::Start)
        return -1;
    int depth = 0;
    int found = -1;
    WalkMarkObjects(document, startPos + 1, INT_MAX, [&](int pos, const MarkObjectInfo &info) {
        if (found >= 0 || info.kind != start->kind || info.name != start->name)
            return;
        if (info.edge == MarkEdge::Start)
            ++depth;
        else if (depth == 0)
            found = pos;
        else
            --depth;
    });
    return found;
}

std::optional<MarkObjectInfo> MarkObjectAt(const QTextDocument *document, int pos)
{
    if (const auto *rich = qobject_cast<const RichTextDocument *>(document))
        return rich->markObjectAt(pos);
    std::optional<MarkObjectInfo> result;
    if (pos < 0)
        return result;
    WalkMarkObjects(document, pos, pos + 1, [&](int, const MarkObjectInfo &info) { result = info; });
    return result;
}

std::optional<TextMark> HyperlinkAt(const QTextDocument *document, int pos)
{
    std::optional<TextMark> innermost;
    for (const TextMark &link : ListMarks(document, MarkKind::Hyperlink)) {
        if (link.startPos < pos && pos < link.endPos
            && (!innermost || link.startPos >= innermost->startPos))
            innermost = link;
    }
    return innermost;
}

QString PlainTextOfRange(const QTextDocument *document, int from, int to)
{
    QString text;
    if (!document || to <= from)
        return text;
    from = std::max(0, from);
    MarkObjectInfo info;
    for (QTextBlock block = document->findBlock(from); block.isValid(); block = block.next()) {
        if (block.position() >= to)
            break;
        // The fragments of a block follow each other from its start: each begins where the last ended.
        int next = block.position();
        for (auto it = block.begin(); !it.atEnd() && next < to; ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = next;
            Q_ASSERT(start == fragment.position());
            const int end = start + fragment.length();
            next = end;
            if (end <= from)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const int first = std::max(start, from) - start;
            const int last = std::min(end, to) - start;
            if (IsMarkObject(format, &info)) {
                text.append(QString(last - first, info.edge == MarkEdge::Start ? u'\x02' : u'\x03'));
                continue;
            }
            if (format.isImageFormat() || IsHiddenText(format) || IsKeptPicture(format))
                continue;
            const QString whole = fragment.text();
            const QStringView piece = QStringView(whole).mid(first, last - first);
            // Runs without a line separator or an object character go in at once.
            qsizetype runStart = 0;
            for (qsizetype i = 0; i < piece.size(); ++i) {
                const QChar ch = piece[i];
                if (ch != QChar::LineSeparator && ch != QChar::ObjectReplacementCharacter)
                    continue;
                text.append(piece.sliced(runStart, i - runStart));
                if (ch == QChar::LineSeparator)
                    text.append(QStringView(u"\r\n"));
                runStart = i + 1;
            }
            text.append(piece.sliced(runStart));
        }
        const int separator = block.position() + block.length() - 1;
        if (separator >= from && separator < to && block.next().isValid())
            text.append(u"\r\n"_s);
    }
    return text;
}

QString SelectionPlainText(const QTextCursor &cursor)
{
    if (!cursor.hasSelection())
        return QString();
    return PlainTextOfRange(cursor.document(), cursor.selectionStart(), cursor.selectionEnd());
}

QString MarkText(const QTextDocument *document, const TextMark &mark)
{
    return PlainTextOfRange(document, mark.textStart(), mark.endPos);
}

QString BlockPlainText(const QTextBlock &block)
{
    QString text;
    if (!block.isValid())
        return text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat() || format.objectType() >= QTextFormat::UserObject)
            continue;
        for (const QChar ch : fragment.text()) {
            if (ch == QChar::LineSeparator)
                text.append(u"\r\n"_s);
            else if (ch != QChar::ObjectReplacementCharacter)
                text.append(ch);
        }
    }
    return text;
}

int CharPosOfParagraph(const QTextBlock &block)
{
    return block.isValid() ? block.position() : -1;
}

int ParagraphCharPos(const QTextDocument *document, int paragraphIndex, int offset)
{
    if (!document || paragraphIndex < 0)
        return -1;
    const QTextBlock block = document->findBlockByNumber(paragraphIndex);
    if (!block.isValid())
        return -1;
    return block.position() + offset;
}

void SelectSentence(QTextCursor &cursor)
{
    const QTextDocument *document = cursor.document();
    if (!document)
        return;
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    const int blockStart = block.position();
    const int caret = cursor.position() - blockStart;
    const QList<TextMark> links = ListMarks(document, MarkKind::Hyperlink);
    const auto insideLink = [&](int index) {
        const int pos = blockStart + index;
        return std::any_of(links.cbegin(), links.cend(),
                           [pos](const TextMark &link) { return link.startPos < pos && pos < link.endPos; });
    };
    // A full stop ends a sentence unless a digit follows it (3.5) or it belongs to a hyperlink's text.
    const auto endsSentence = [&](int index) {
        const QChar ch = text.at(index);
        if (ch == u'\n' || ch == u'\r' || ch == QChar::LineSeparator || ch == u'!' || ch == u'?')
            return true;
        if (ch != u'.')
            return false;
        if (index + 1 < text.size() && text.at(index + 1).isDigit())
            return false;
        return !insideLink(index);
    };
    // A caret right after a sentence's end selects that sentence.
    int end = caret;
    const bool afterEnd = caret > 0 && caret <= text.size() && endsSentence(caret - 1)
        && text.at(caret - 1) != u'\n' && text.at(caret - 1) != u'\r' && text.at(caret - 1) != QChar::LineSeparator;
    int start = afterEnd ? caret - 1 : caret;
    while (start > 0 && !endsSentence(start - 1))
        --start;
    if (!afterEnd) {
        while (end < text.size()) {
            const bool stop = endsSentence(end);
            ++end;
            if (stop) {
                if (text.at(end - 1) == u'\n' || text.at(end - 1) == u'\r' || text.at(end - 1) == QChar::LineSeparator)
                    --end;
                break;
            }
        }
    }
    while (start < end && text.at(start).isSpace())
        ++start;
    cursor.setPosition(blockStart + start);
    cursor.setPosition(blockStart + end, QTextCursor::KeepAnchor);
}

// The document's bookmark and hyperlink objects, ordered by position and grouped by kind and name,
// with what it takes to follow the document's edits.
class RichTextDocument::MarkIndex
{
public:
    struct Object {
        int pos;
        MarkKind kind;
        MarkEdge edge;
        QString name;
    };
    struct Named {
        int pos;
        MarkEdge edge;
    };
    using NamedList = std::vector<Named>;

    bool valid = false;
    std::vector<Object> objects;        // ascending positions
    QHash<PairKey, NamedList> byName;   // ascending positions

    bool selfEdit = false;      // an operation of the document is editing and keeps the index itself
    bool selfFlushed = false;   // the document reported the operation's edit as complete
    bool unflushed = false;     // an operation edited inside a caller's edit block that has not ended
    bool sawChange = false;     // a change was reported since the last complete edit
    int sumDelta = 0;           // characters added less removed by the changes reported since
    int lastCount = 0;          // the document's character count when the index was last in step
    QSet<PairKey> touched;      // marks whose objects changed, not announced yet
    bool touchedAll = false;

    void clear()
    {
        valid = false;
        objects.clear();
        byName.clear();
    }

    void rebuild(const QTextDocument *document)
    {
        clear();
        WalkMarkObjects(document, 0, INT_MAX, [&](int pos, const MarkObjectInfo &info) {
            objects.push_back(Object{pos, info.kind, info.edge, info.name});
            byName[PairKey{info.kind, info.name}].push_back(Named{pos, info.edge});
        });
        valid = true;
    }

    std::vector<Object>::iterator lower(int pos)
    {
        return std::lower_bound(objects.begin(), objects.end(), pos,
                                [](const Object &object, int value) { return object.pos < value; });
    }
    std::vector<Object>::const_iterator lower(int pos) const
    {
        return std::lower_bound(objects.cbegin(), objects.cend(), pos,
                                [](const Object &object, int value) { return object.pos < value; });
    }
    static NamedList::iterator lower(NamedList &list, int pos)
    {
        return std::lower_bound(list.begin(), list.end(), pos,
                                [](const Named &object, int value) { return object.pos < value; });
    }
    static NamedList::const_iterator lower(const NamedList &list, int pos)
    {
        return std::lower_bound(list.cbegin(), list.cend(), pos,
                                [](const Named &object, int value) { return object.pos < value; });
    }

    const Object *at(int pos) const
    {
        const auto found = lower(pos);
        return found != objects.cend() && found->pos == pos ? &*found : nullptr;
    }

    const NamedList *named(MarkKind kind, const QString &name) const
    {
        const auto found = byName.constFind(PairKey{kind, name});
        return found == byName.cend() ? nullptr : &*found;
    }

    // The position of the object paired with the one at index i of a name's list, -1 when it has
    // none. Starts and ends of one name nest like brackets, so the partner is the first object in
    // the object's direction at which the objects between balance.
    static int partner(const NamedList &list, qsizetype i)
    {
        int depth = 0;
        if (list[size_t(i)].edge == MarkEdge::Start) {
            for (size_t j = size_t(i) + 1; j < list.size(); ++j) {
                if (list[j].edge == MarkEdge::Start)
                    ++depth;
                else if (depth-- == 0)
                    return list[j].pos;
            }
        } else {
            for (qsizetype j = i - 1; j >= 0; --j) {
                if (list[size_t(j)].edge == MarkEdge::End)
                    ++depth;
                else if (depth-- == 0)
                    return list[size_t(j)].pos;
            }
        }
        return -1;
    }

    int partnerAt(int pos) const
    {
        const Object *object = at(pos);
        if (!object)
            return -1;
        const NamedList *list = named(object->kind, object->name);
        if (!list)
            return -1;
        const auto found = lower(*list, pos);
        Q_ASSERT(found != list->cend() && found->pos == pos);   // the two tables of the index agree
        if (found == list->cend() || found->pos != pos)
            return -1;
        return partner(*list, found - list->cbegin());
    }

    // The marks of one name's list in document order of their starts.
    static QList<TextMark> pairs(const NamedList &list, MarkKind kind, const QString &name)
    {
        QList<TextMark> marks;
        QList<qsizetype> open;
        for (const Named &object : list) {
            if (object.edge == MarkEdge::Start) {
                open.append(marks.size());
                marks.append(TextMark{kind, name, object.pos, -1});
            } else if (!open.isEmpty()) {
                marks[open.takeLast()].endPos = object.pos;
            }
        }
        marks.removeIf([](const TextMark &mark) { return mark.endPos < 0; });
        return marks;
    }

    QList<TextMark> marks(std::optional<MarkKind> filter) const
    {
        QList<TextMark> marks;
        QHash<PairKey, QList<qsizetype>> open;
        for (const Object &object : objects) {
            if (filter && object.kind != *filter)
                continue;
            PairKey key{object.kind, object.name};
            if (object.edge == MarkEdge::Start) {
                open[key].append(marks.size());
                marks.append(TextMark{object.kind, object.name, object.pos, -1});
                continue;
            }
            auto found = open.find(key);
            if (found != open.end() && !found->isEmpty())
                marks[found->takeLast()].endPos = object.pos;
        }
        marks.removeIf([](const TextMark &mark) { return mark.endPos < 0; });
        return marks;
    }

    // The marks of a kind whose text overlaps from..to, paired name by name without hashing a name.
    QList<TextMark> overlapping(MarkKind kind, int from, int to) const
    {
        QList<TextMark> marks;
        std::vector<int> open;
        for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
            if (it.key().kind != kind)
                continue;
            const NamedList &list = it.value();
            if (list.empty() || list.front().pos >= to || list.back().pos < from)
                continue;
            open.clear();
            for (const Named &object : list) {
                if (object.edge == MarkEdge::Start) {
                    open.push_back(object.pos);
                } else if (!open.empty()) {
                    const int start = open.back();
                    open.pop_back();
                    if (start + 1 < to && object.pos > from)
                        marks.append(TextMark{kind, it.key().name, start, object.pos});
                }
            }
        }
        std::sort(marks.begin(), marks.end(), [](const TextMark &a, const TextMark &b) { return a.startPos < b.startPos; });
        return marks;
    }

    // Follows the removal of single characters at these positions (ascending, taken before the
    // removal): the objects there go, those after move back by the number removed before them. One pass
    // over the objects, where removing them one by one would move every later object each time.
    void removeCharacters(const QList<int> &positions)
    {
        if (positions.isEmpty())
            return;
        const auto removedBefore = [&](int pos) {
            return int(std::lower_bound(positions.cbegin(), positions.cend(), pos) - positions.cbegin());
        };
        const auto isRemoved = [&](int pos) { return std::binary_search(positions.cbegin(), positions.cend(), pos); };
        // Lists left empty leave the table only after the walk: erasing from the table moves a later entry
        // back into the freed place, and one whose place had wrapped round from the table's start would
        // be met (and moved) a second time.
        QList<PairKey> emptied;
        for (auto list = byName.begin(); list != byName.end(); ++list) {
            NamedList &named = list.value();
            if (named.empty() || named.back().pos < positions.constFirst())
                continue;
            const auto size = named.size();
            std::erase_if(named, [&](const Named &object) { return isRemoved(object.pos); });
            if (named.size() != size)
                touched.insert(list.key());
            for (auto it = lower(named, positions.constFirst()); it != named.end(); ++it)
                it->pos -= removedBefore(it->pos);
            if (named.empty())
                emptied.append(list.key());
        }
        for (const PairKey &key : std::as_const(emptied))
            byName.remove(key);
        auto from = lower(positions.constFirst());
        const auto kept = std::remove_if(from, objects.end(), [&](const Object &object) { return isRemoved(object.pos); });
        objects.erase(kept, objects.end());
        for (auto it = lower(positions.constFirst()); it != objects.end(); ++it)
            it->pos -= removedBefore(it->pos);
    }

    // Follows a change of the document: the characters from `from` up to from + removed were
    // replaced by those from `from` up to from + added. The objects of the old range go, those after
    // it move, and the new range is read for objects: the cost is the change's span and a step for
    // each object, never a walk of the document.
    void apply(const QTextDocument *document, int from, int removed, int added)
    {
        const int oldEnd = from + removed;
        const int delta = added - removed;
        auto first = lower(from);
        auto last = lower(oldEnd);
        for (auto it = first; it != last; ++it) {
            const PairKey key{it->kind, it->name};
            touched.insert(key);
            auto list = byName.find(key);
            if (list == byName.end())
                continue;
            const auto found = lower(*list, it->pos);
            if (found != list->end() && found->pos == it->pos)
                list->erase(found);
            if (list->empty())
                byName.erase(list);
        }
        const auto at = first - objects.begin();
        objects.erase(first, last);
        if (delta != 0) {
            for (auto it = objects.begin() + at; it != objects.end(); ++it)
                it->pos += delta;
            for (NamedList &list : byName) {
                for (auto it = lower(list, oldEnd); it != list.end(); ++it)
                    it->pos += delta;
            }
        }
        std::vector<Object> fresh;
        WalkMarkObjects(document, from, from + added, [&](int pos, const MarkObjectInfo &info) {
            fresh.push_back(Object{pos, info.kind, info.edge, info.name});
        });
        for (const Object &object : fresh) {
            const PairKey key{object.kind, object.name};
            touched.insert(key);
            NamedList &list = byName[key];
            list.insert(lower(list, object.pos), Named{object.pos, object.edge});
        }
        objects.insert(objects.begin() + at, fresh.begin(), fresh.end());
    }
};

RichTextDocument::RichTextDocument(QObject *parent)
    : QTextDocument(parent), m_index(std::make_unique<MarkIndex>())
{
    m_index->lastCount = characterCount();
    connect(this, &QTextDocument::contentsChange, this, &RichTextDocument::onContentsChange);
    connect(this, &QTextDocument::contentsChanged, this, &RichTextDocument::onContentsChanged);
    // A layout attached later announces the whole content once more: that is no edit, but the index
    // is read again rather than trust what follows.
    connect(this, &QTextDocument::documentLayoutChanged, this, [this] { m_index->clear(); });
}

RichTextDocument::~RichTextDocument() = default;

RichTextDocument::MarkIndex &RichTextDocument::index() const
{
    MarkIndex &index = *m_index;
    if (!index.valid) {
        index.rebuild(this);
        index.sumDelta = 0;
        index.lastCount = characterCount();
    }
    return index;
}

void RichTextDocument::invalidateIndex()
{
    m_index->clear();
    m_index->touched.clear();
    m_index->touchedAll = true;
}

void RichTextDocument::onContentsChange(int from, int removed, int added)
{
    MarkIndex &index = *m_index;
    if (index.selfEdit)
        return;
    index.sawChange = true;
    index.sumDelta += added - removed;
    if (!index.valid || index.unflushed)
        return;
    // A change reaching past the end, or announcing the whole content, replaced it: read it again
    // when asked.
    const int count = characterCount();
    if (from < 0 || removed < 0 || added < 0 || from + added > count || (from == 0 && added >= count)) {
        invalidateIndex();
        return;
    }
    index.apply(this, from, removed, added);
}

void RichTextDocument::onContentsChanged()
{
    MarkIndex &index = *m_index;
    if (index.selfEdit) {
        index.selfFlushed = true;
        return;
    }
    // An edit the document reported no change for (no layout attached) or whose changes do not add
    // up to the new length cannot be followed.
    const int count = characterCount();
    if (index.unflushed || !index.sawChange || index.lastCount + index.sumDelta != count)
        invalidateIndex();
    index.unflushed = false;
    index.sawChange = false;
    index.sumDelta = 0;
    index.lastCount = count;
    emitTouched();
}

void RichTextDocument::emitTouched()
{
    MarkIndex &index = *m_index;
    if (index.touchedAll) {
        index.touchedAll = false;
        index.touched.clear();
        Q_EMIT allMarksChanged();
        return;
    }
    if (index.touched.isEmpty())
        return;
    QStringList bookmarks;
    QStringList hyperlinks;
    for (const PairKey &key : std::as_const(index.touched))
        (key.kind == MarkKind::Bookmark ? bookmarks : hyperlinks).append(key.name);
    index.touched.clear();
    bookmarks.sort();
    hyperlinks.sort();
    if (!bookmarks.isEmpty())
        Q_EMIT markObjectsChanged(MarkKind::Bookmark, bookmarks);
    if (!hyperlinks.isEmpty())
        Q_EMIT markObjectsChanged(MarkKind::Hyperlink, hyperlinks);
}

void RichTextDocument::clear()
{
    QTextDocument::clear();
    MarkIndex &index = *m_index;
    invalidateIndex();
    index.unflushed = false;
    index.sawChange = false;
    index.sumDelta = 0;
    index.lastCount = characterCount();
    emitTouched();
}

namespace {

// Keeps the index in step through an operation's own edit: the operation reports each change as it
// makes it, and the document's report of the whole edit is not applied a second time.
class SelfEdit
{
public:
    SelfEdit(QTextDocument *document, bool &flag, bool &flushed)
        : m_edit(document), m_flag(flag), m_flushed(flushed)
    {
        m_flag = true;
        m_flushed = false;
        m_edit.beginEditBlock();
    }
    ~SelfEdit()
    {
        m_edit.endEditBlock();
        m_flag = false;
    }
    SelfEdit(const SelfEdit &) = delete;
    SelfEdit &operator=(const SelfEdit &) = delete;

    QTextCursor &cursor() { return m_edit; }

private:
    QTextCursor m_edit;
    bool &m_flag;
    bool &m_flushed;
};

// Tells the document's layout, if it lays out only the paragraphs an edit changes, where the coming
// edit changes the text, for as long as it lives. Made before the edit's block, so that it still
// holds when the block ends and the layout follows.
class ChangedPlacesScope
{
public:
    ChangedPlacesScope(QTextDocument *document, const QList<int> &places)
    {
        // documentLayout() would make a layout for a document that has none: only one it has counts.
        auto *layout = document->findChild<QAbstractTextDocumentLayout *>(QString(), Qt::FindDirectChildrenOnly);
        if (layout && layout == document->documentLayout())
            m_layout = dynamic_cast<ChangedPlacesLayout *>(layout);
        if (m_layout && !places.isEmpty())
            m_layout->expectChangesAt(&places);
        else
            m_layout = nullptr;
    }
    ~ChangedPlacesScope()
    {
        if (m_layout)
            m_layout->expectChangesAt(nullptr);
    }
    ChangedPlacesScope(const ChangedPlacesScope &) = delete;
    ChangedPlacesScope &operator=(const ChangedPlacesScope &) = delete;

private:
    ChangedPlacesLayout *m_layout = nullptr;
};

} // namespace

QList<TextMark> RichTextDocument::marks(MarkKind kind) const
{
    return index().marks(kind);
}

QList<TextMark> RichTextDocument::marksOverlapping(MarkKind kind, int from, int to) const
{
    return index().overlapping(kind, from, to);
}

QList<TextMark> RichTextDocument::marksNamed(MarkKind kind, const QString &name) const
{
    const MarkIndex &index = this->index();
    const MarkIndex::NamedList *list = index.named(kind, name);
    return list ? MarkIndex::pairs(*list, kind, name) : QList<TextMark>();
}

std::optional<TextMark> RichTextDocument::findMark(MarkKind kind, const QString &name) const
{
    const MarkIndex &index = this->index();
    const MarkIndex::NamedList *list = index.named(kind, name);
    if (!list)
        return std::nullopt;
    // The first start of that name; its end follows the nesting rule. A first start without an end
    // may be followed by a later complete mark of the name.
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].edge != MarkEdge::Start)
            continue;
        const int end = MarkIndex::partner(*list, qsizetype(i));
        if (end >= 0)
            return TextMark{kind, name, (*list)[i].pos, end};
        break;
    }
    const QList<TextMark> marks = MarkIndex::pairs(*list, kind, name);
    if (marks.isEmpty())
        return std::nullopt;
    return marks.first();
}

int RichTextDocument::findMarkEnd(int startPos) const
{
    const MarkIndex &index = this->index();
    const MarkIndex::Object *object = index.at(startPos);
    if (!object || object->edge != MarkEdge::Start)
        return -1;
    return index.partnerAt(startPos);
}

int RichTextDocument::findMarkStart(int endPos) const
{
    const MarkIndex &index = this->index();
    const MarkIndex::Object *object = index.at(endPos);
    if (!object || object->edge != MarkEdge::End)
        return -1;
    return index.partnerAt(endPos);
}

std::optional<MarkObjectInfo> RichTextDocument::markObjectAt(int pos) const
{
    const MarkIndex::Object *object = index().at(pos);
    if (!object)
        return std::nullopt;
    return MarkObjectInfo{object->kind, object->edge, object->name};
}

int RichTextDocument::markObjectCount() const
{
    return int(index().objects.size());
}

QList<int> RichTextDocument::markObjectPositions(MarkKind kind, const QString &name) const
{
    QList<int> positions;
    if (const MarkIndex::NamedList *list = index().named(kind, name)) {
        positions.reserve(qsizetype(list->size()));
        for (const MarkIndex::Named &object : *list)
            positions.append(object.pos);
    }
    return positions;
}

TextMark RichTextDocument::insertMark(QTextCursor &cursor, MarkKind kind, const QString &name)
{
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    MarkIndex &index = this->index();
    {
        SelfEdit self(this, index.selfEdit, index.selfFlushed);
        QTextCursor &edit = self.cursor();
        edit.setPosition(end);
        edit.insertText(QString(QChar::ObjectReplacementCharacter),
                        MarkObjectFormat(kind, MarkEdge::End, name, edit.charFormat()));
        index.apply(this, end, 0, 1);
        // The start object takes the format of the text before it (at an empty mark, the end object's
        // base, which MarkObjectFormat strips back to text).
        edit.setPosition(start);
        edit.insertText(QString(QChar::ObjectReplacementCharacter),
                        MarkObjectFormat(kind, MarkEdge::Start, name, edit.charFormat()));
        index.apply(this, start, 0, 1);
    }
    finishSelfEdit();
    cursor.setPosition(start + 1);
    cursor.setPosition(end + 1, QTextCursor::KeepAnchor);
    Q_EMIT marksChanged();
    return TextMark{kind, name, start, end + 1};
}

QList<TextMark> RichTextDocument::insertMarks(MarkKind kind, const QList<MarkPlacement> &placements)
{
    // Every object to insert with the order it takes among the objects inserted at the same
    // position: ends of marks with text (the inner, later-starting one first), then empty marks
    // (start, end), then starts of marks with text (the outer, later-ending one first).
    struct Edge {
        int pos;
        int group;
        qint64 order;
        qint64 tie;   // marks over the same range: the one given first is the outer one
        qsizetype placement;
        MarkEdge edge;
    };
    const int last = characterCount() - 1;
    std::vector<Edge> edges;
    for (qsizetype i = 0; i < placements.size(); ++i) {
        const MarkPlacement &place = placements.at(i);
        if (place.from < 0 || place.to < place.from || place.to > last)
            continue;
        if (place.from == place.to) {
            edges.push_back(Edge{place.from, 1, 2 * i, 0, i, MarkEdge::Start});
            edges.push_back(Edge{place.to, 1, 2 * i + 1, 0, i, MarkEdge::End});
        } else {
            edges.push_back(Edge{place.to, 0, -qint64(place.from), -i, i, MarkEdge::End});
            edges.push_back(Edge{place.from, 2, -qint64(place.to), i, i, MarkEdge::Start});
        }
    }
    std::stable_sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) {
        return std::tie(a.pos, a.group, a.order, a.tie) < std::tie(b.pos, b.group, b.order, b.tie);
    });
    QList<TextMark> marks(placements.size(), TextMark{kind, QString(), -1, -1});
    if (edges.empty())
        return {};
    MarkIndex &index = this->index();
    {
        // From the last object back, so that the positions given hold; at one position each object
        // goes in front of those inserted before it. Objects far apart are handed to the layout
        // separately (one undo step still): the layout lays out again all the text between the first
        // and the last change it is told of at once.
        SelfEdit self(this, index.selfEdit, index.selfFlushed);
        QTextCursor &edit = self.cursor();
        int groupStart = edges.back().pos;
        for (auto it = edges.crbegin(); it != edges.crend(); ++it) {
            if (groupStart - it->pos > SeparateLayoutDistance) {
                edit.endEditBlock();
                edit.joinPreviousEditBlock();
                groupStart = it->pos;
            }
            const QString &name = placements.at(it->placement).name;
            edit.setPosition(it->pos);
            const QTextCharFormat base = edit.charFormat();
            edit.insertText(QString(QChar::ObjectReplacementCharacter), MarkObjectFormat(kind, it->edge, name, base));
            index.apply(this, it->pos, 0, 1);
        }
    }
    finishSelfEdit();
    for (size_t k = 0; k < edges.size(); ++k) {
        TextMark &mark = marks[edges[k].placement];
        mark.name = placements.at(edges[k].placement).name;
        (edges[k].edge == MarkEdge::Start ? mark.startPos : mark.endPos) = edges[k].pos + int(k);
    }
    marks.removeIf([](const TextMark &mark) { return mark.startPos < 0; });
    Q_EMIT marksChanged();
    return marks;
}

bool RichTextDocument::selectMark(QTextCursor &cursor, MarkKind kind, const QString &name, bool withObjects) const
{
    const std::optional<TextMark> mark = findMark(kind, name);
    if (!mark)
        return false;
    if (cursor.document() != this)
        cursor = QTextCursor(const_cast<RichTextDocument *>(this));
    cursor.setPosition(withObjects ? mark->startPos : mark->textStart());
    cursor.setPosition(withObjects ? mark->endPos + 1 : mark->endPos, QTextCursor::KeepAnchor);
    return true;
}

int RichTextDocument::removeMarks(MarkKind kind, const QString &name)
{
    return removeMarks(kind, QStringList{name});
}

int RichTextDocument::removeMarks(MarkKind kind, const QStringList &names)
{
    MarkIndex &index = this->index();
    QList<int> positions;
    for (const QString &name : names) {
        if (const MarkIndex::NamedList *list = index.named(kind, name)) {
            for (const MarkIndex::Named &object : *list)
                positions.append(object.pos);
        }
    }
    if (positions.isEmpty())
        return 0;
    // From the last to the first, so that the positions still to come hold.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // Objects far apart reach the layout separately, one undo step still (see insertMarks), unless they
    // are so many that laying the text out once costs less. A layout told where the one change falls
    // lays out only the paragraphs that held an object.
    const bool oneChange = RemoveAsOneChange(positions, characterCount());
    QList<int> places;
    if (oneChange && positions.size() >= ManyPlaces) {
        places.reserve(positions.size());
        for (qsizetype i = 0; i < positions.size(); ++i)
            places.append(positions.at(i) - int(i));
    }
    {
        const ChangedPlacesScope told(this, places);
        SelfEdit self(this, index.selfEdit, index.selfFlushed);
        QTextCursor &edit = self.cursor();
        // The index follows each group before the layout and the document's listeners see it.
        qsizetype followed = positions.size();
        const auto follow = [&](qsizetype from) {
            index.removeCharacters(positions.mid(from, followed - from));
            followed = from;
        };
        int groupStart = positions.constLast();
        for (qsizetype i = positions.size() - 1; i >= 0; --i) {
            const int pos = positions.at(i);
            if (!oneChange && groupStart - pos > SeparateLayoutDistance) {
                follow(i + 1);
                edit.endEditBlock();
                edit.joinPreviousEditBlock();
                groupStart = pos;
            }
            // A selection of the one character: deleteChar would find the next cursor position
            // through the paragraph's layout, reading its text each time.
            edit.setPosition(pos);
            edit.setPosition(pos + 1, QTextCursor::KeepAnchor);
            edit.removeSelectedText();
        }
        follow(0);
    }
    finishSelfEdit();
    Q_EMIT marksChanged();
    return int(positions.size());
}

int RichTextDocument::removeTextAndMarks(const QList<std::pair<int, int>> &ranges, MarkKind kind,
                                         const QStringList &names)
{
    MarkIndex &index = this->index();
    const int last = characterCount() - 1;
    QList<std::pair<int, int>> cuts;   // from, length
    for (const auto &[from, to] : ranges) {
        if (from >= 0 && to > from && to <= last)
            cuts.append({from, to - from});
    }
    std::sort(cuts.begin(), cuts.end());
    const auto inside = [&](int pos) {
        auto it = std::upper_bound(cuts.cbegin(), cuts.cend(), std::pair{pos, INT_MAX});
        return it != cuts.cbegin() && pos < std::prev(it)->first + std::prev(it)->second;
    };
    int objects = 0;
    QList<std::pair<int, int>> outside;
    for (const QString &name : names) {
        if (const MarkIndex::NamedList *list = index.named(kind, name)) {
            for (const MarkIndex::Named &object : *list) {
                ++objects;
                if (!inside(object.pos))
                    outside.append({object.pos, 1});
            }
        }
    }
    cuts.append(outside);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    if (cuts.isEmpty())
        return 0;
    QList<int> starts;
    for (const auto &cut : std::as_const(cuts))
        starts.append(cut.first);
    {
        // From the last piece back, so that the positions still to come hold; pieces far apart reach the
        // layout separately unless laying the text out once costs less (see removeMarks).
        SelfEdit self(this, index.selfEdit, index.selfFlushed);
        QTextCursor &edit = self.cursor();
        const bool oneChange = RemoveAsOneChange(starts, characterCount());
        int groupStart = starts.constLast();
        for (auto it = cuts.crbegin(); it != cuts.crend(); ++it) {
            if (!oneChange && groupStart - it->first > SeparateLayoutDistance) {
                edit.endEditBlock();
                edit.joinPreviousEditBlock();
                groupStart = it->first;
            }
            edit.setPosition(it->first);
            edit.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
            edit.removeSelectedText();
            index.apply(this, it->first, it->second, 0);
        }
    }
    finishSelfEdit();
    Q_EMIT marksChanged();
    return objects;
}

bool RichTextDocument::removeMarkWithText(MarkKind kind, const QString &name)
{
    const std::optional<TextMark> target = findMark(kind, name);
    if (!target)
        return false;
    MarkIndex &index = this->index();
    // Which objects inside the span belong to marks that reach outside it: those stay. Objects
    // without a partner and marks wholly inside go with the text.
    QList<int> kept;
    for (auto it = index.lower(target->startPos + 1); it != index.objects.end() && it->pos < target->endPos; ++it) {
        const int partner = index.partnerAt(it->pos);
        if (partner >= 0 && (partner < target->startPos || partner > target->endPos))
            kept.append(it->pos);
    }
    // Delete the pieces between the kept objects, last piece first so that positions hold.
    QList<std::pair<int, int>> pieces;
    int from = target->startPos;
    for (const int pos : std::as_const(kept)) {
        pieces.append({from, pos});
        from = pos + 1;
    }
    pieces.append({from, target->endPos + 1});
    {
        SelfEdit self(this, index.selfEdit, index.selfFlushed);
        QTextCursor &edit = self.cursor();
        for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
            if (it->second <= it->first)
                continue;
            edit.setPosition(it->first);
            edit.setPosition(it->second, QTextCursor::KeepAnchor);
            edit.removeSelectedText();
            index.apply(this, it->first, it->second - it->first, 0);
        }
    }
    finishSelfEdit();
    Q_EMIT marksChanged();
    return true;
}

int RichTextDocument::renameMarks(MarkKind kind, const QString &oldName, const QString &newName)
{
    MarkIndex &index = this->index();
    const MarkIndex::NamedList *list = index.named(kind, oldName);
    if (!list)
        return 0;
    const QList<int> positions = [list] {
        QList<int> result;
        for (const MarkIndex::Named &object : *list)
            result.append(object.pos);
        return result;
    }();
    if (oldName == newName)
        return int(positions.size());
    {
        SelfEdit self(this, index.selfEdit, index.selfFlushed);
        QTextCursor &edit = self.cursor();
        for (const int pos : positions) {
            edit.setPosition(pos);
            edit.setPosition(pos + 1, QTextCursor::KeepAnchor);
            QTextCharFormat format = edit.charFormat();
            format.setProperty(TextObject::MarkNameProperty, newName);
            edit.setCharFormat(format);
            index.apply(this, pos, 1, 1);
        }
    }
    finishSelfEdit();
    Q_EMIT marksChanged();
    return int(positions.size());
}

void RichTextDocument::finishSelfEdit()
{
    MarkIndex &index = *m_index;
    if (!index.selfFlushed) {
        // The edit lies inside a caller's edit block: the document reports the block as one change
        // when it ends, mixed with the caller's edits; the index is read again then.
        index.unflushed = true;
        return;
    }
    index.sawChange = false;
    index.sumDelta = 0;
    index.lastCount = characterCount();
    emitTouched();
}

QVariant RichTextDocument::loadFileResource(int type, const QUrl &name)
{
    // HTML may name any file as a picture or a style sheet: read only regular files of a sane size,
    // never a device, a pipe or a folder, and nothing from the network.
    const QUrl resolved = baseUrl().resolved(name);
    if (resolved.scheme() == u"qrc"_s)
        return QTextDocument::loadResource(type, name);
    if (!resolved.isLocalFile() && !resolved.scheme().isEmpty())
        return QVariant();
    const QFileInfo file(resolved.isLocalFile() ? resolved.toLocalFile() : resolved.path());
    if (!file.isFile() || file.size() > maxResourceFileBytes)
        return QVariant();
    return QTextDocument::loadResource(type, name);
}

QVariant RichTextDocument::loadResource(int type, const QUrl &name)
{
    if (type != QTextDocument::ImageResource)
        return loadFileResource(type, name);
    // Pictures read from RTF carry their bytes in their format; decode them when first shown.
    const QString key = name.toString();
    QByteArray bytes;
    for (const QTextFormat &format : allFormats()) {
        if (format.isImageFormat() && format.toImageFormat().name() == key
            && format.hasProperty(TextObject::PictureDataProperty)) {
            bytes = format.property(TextObject::PictureDataProperty).toByteArray();
            break;
        }
    }
    if (bytes.isEmpty() && name.scheme() == u"data"_s) {
        const QString path = name.toString(QUrl::FullyEncoded);
        const qsizetype comma = path.indexOf(u',');
        if (comma > 0 && path.left(comma).endsWith(u";base64"_s))
            bytes = QByteArray::fromBase64(path.mid(comma + 1).toLatin1());
    }
    if (bytes.isEmpty())
        return loadFileResource(type, name);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull())
        return QVariant();
    addResource(type, name, image);
    return image;
}
