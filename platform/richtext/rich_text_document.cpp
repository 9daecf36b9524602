#include "platform/richtext/rich_text_document.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 maxResourceFileBytes = 64 * 1024 * 1024;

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
    for (const TextMark &mark : ListMarks(document, kind)) {
        if (mark.name == name)
            return mark;
    }
    return std::nullopt;
}

int FindMarkEnd(const QTextDocument *document, int startPos)
{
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
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = fragment.position();
            const int end = start + fragment.length();
            if (end <= from || start >= to)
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
            const QString piece = fragment.text().mid(first, last - first);
            for (const QChar ch : piece) {
                if (ch == QChar::LineSeparator)
                    text.append(u"\r\n"_s);
                else if (ch != QChar::ObjectReplacementCharacter)
                    text.append(ch);
            }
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

RichTextDocument::RichTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

TextMark RichTextDocument::insertMark(QTextCursor &cursor, MarkKind kind, const QString &name)
{
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextCursor edit(this);
    edit.beginEditBlock();
    edit.setPosition(end);
    edit.insertText(QString(QChar::ObjectReplacementCharacter),
                    MarkObjectFormat(kind, MarkEdge::End, name, edit.charFormat()));
    // The start object takes the format of the text before it (at an empty mark, the end object's
    // base, which MarkObjectFormat strips back to text).
    edit.setPosition(start);
    edit.insertText(QString(QChar::ObjectReplacementCharacter),
                    MarkObjectFormat(kind, MarkEdge::Start, name, edit.charFormat()));
    edit.endEditBlock();
    cursor.setPosition(start + 1);
    cursor.setPosition(end + 1, QTextCursor::KeepAnchor);
    Q_EMIT marksChanged();
    return TextMark{kind, name, start, end + 1};
}

bool RichTextDocument::selectMark(QTextCursor &cursor, MarkKind kind, const QString &name, bool withObjects) const
{
    const std::optional<TextMark> mark = FindMark(this, kind, name);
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
    QList<int> positions;
    WalkMarkObjects(this, 0, INT_MAX, [&](int pos, const MarkObjectInfo &info) {
        if (info.kind == kind && info.name == name)
            positions.append(pos);
    });
    if (positions.isEmpty())
        return 0;
    QTextCursor edit(this);
    edit.beginEditBlock();
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        edit.setPosition(*it);
        edit.deleteChar();
    }
    edit.endEditBlock();
    Q_EMIT marksChanged();
    return int(positions.size());
}

bool RichTextDocument::removeMarkWithText(MarkKind kind, const QString &name)
{
    const std::optional<TextMark> target = FindMark(this, kind, name);
    if (!target)
        return false;
    // Which objects inside the span belong to marks that reach outside it: those stay.
    QList<TextMark> all = PairMarks(this, std::nullopt);
    QList<int> kept;
    for (const TextMark &mark : std::as_const(all)) {
        if (mark == *target)
            continue;
        const bool startInside = mark.startPos > target->startPos && mark.startPos < target->endPos;
        const bool endInside = mark.endPos > target->startPos && mark.endPos < target->endPos;
        if (startInside && !endInside)
            kept.append(mark.startPos);
        else if (endInside && !startInside)
            kept.append(mark.endPos);
    }
    std::sort(kept.begin(), kept.end());
    // Delete the pieces between the kept objects, last piece first so that positions hold.
    QList<std::pair<int, int>> pieces;
    int from = target->startPos;
    for (const int pos : std::as_const(kept)) {
        pieces.append({from, pos});
        from = pos + 1;
    }
    pieces.append({from, target->endPos + 1});
    QTextCursor edit(this);
    edit.beginEditBlock();
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
        if (it->second <= it->first)
            continue;
        edit.setPosition(it->first);
        edit.setPosition(it->second, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
    edit.endEditBlock();
    Q_EMIT marksChanged();
    return true;
}

int RichTextDocument::renameMarks(MarkKind kind, const QString &oldName, const QString &newName)
{
    QList<std::pair<int, MarkEdge>> objects;
    WalkMarkObjects(this, 0, INT_MAX, [&](int pos, const MarkObjectInfo &info) {
        if (info.kind == kind && info.name == oldName)
            objects.append({pos, info.edge});
    });
    if (objects.isEmpty() || oldName == newName)
        return int(objects.size());
    QTextCursor edit(this);
    edit.beginEditBlock();
    for (const auto &[pos, edge] : std::as_const(objects)) {
        edit.setPosition(pos);
        edit.setPosition(pos + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format = edit.charFormat();
        format.setProperty(TextObject::MarkNameProperty, newName);
        edit.setCharFormat(format);
    }
    edit.endEditBlock();
    Q_EMIT marksChanged();
    return int(objects.size());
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
