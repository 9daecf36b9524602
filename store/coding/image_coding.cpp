#include "store/coding/image_coding.h"

#include "platform/rtl/markers.h"
#include "store/text/text_routines.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

QString NewAreaCodingLine(const AreaRect &frame, const QString &code, const QString &today, const QString &coder,
                          const QString &codingId)
{
    return AreaCodingLine(frame.normalized(),
                          code + u':' + today + u'&' + coder + u'%' + codingId + Marker::BrokenBar);
}

bool IsCodableFrame(const AreaRect &frame)
{
    const AreaRect f = frame.normalized();
    return f.width() >= 1 && f.height() >= 1;
}

bool AcceptsCodeDrop(const AreaRect &frame, QPoint picturePoint, bool isCode)
{
    const AreaRect f = frame.normalized();
    return isCode && IsCodableFrame(f) && picturePoint.x() >= f.left && picturePoint.x() <= f.right
           && picturePoint.y() >= f.top && picturePoint.y() <= f.bottom;
}

QString AreaMarkComment(const QString &mark)
{
    const qsizetype bar = mark.indexOf(Marker::BrokenBar);
    return bar < 0 ? QString() : DecodeBreaksAndTabs(mark.mid(bar + 1));
}

QString CommentedAreaMark(const QString &mark, int memoType, const QString &comment)
{
    const qsizetype bar = mark.indexOf(Marker::BrokenBar);
    QString name = bar < 0 ? mark : mark.left(bar);
    const QChar digit = QChar(u'0' + std::clamp(memoType, 0, 9));
    // The memo type follows a "-" after the coding id; the coding id itself has no "-".
    const qsizetype percent = name.indexOf(u'%');
    const qsizetype dash = name.lastIndexOf(u'-');
    // The dash must lie behind the "%", so that one in the code or date is not overwritten. With
    // type 3, "A:x&B%77-100" has its "%" at 5, its dash at 8 and 12 characters, so it becomes
    // "A:x&B%77-300".
    if (dash >= 0 && dash > percent && dash >= name.size() - 6 && dash + 1 < name.size())
        name[dash + 1] = digit;
    else
        name += u'-' + QString(digit) + u"00"_s;
    return name + Marker::BrokenBar + EncodeBreaksAndTabs(comment);
}

QString RecodeAreaLine(const QString &line, const QString &oldCode, const QString &newCode)
{
    const QString mark = AreaMarkOf(line);
    if (mark.isEmpty() || !ReadsAsAreaLine(line) || AreaCodeOf(mark) != oldCode)
        return line;
    // Relies on the mark being the tail of the line. Cutting by length leaves the rest untouched
    // even where the code's text occurs a second time.
    const qsizetype start = line.size() - mark.size();
    return line.left(start) + newCode + mark.mid(oldCode.size());
}

QString CodeRemovalItem::text() const
{
    return code + u" ("_s + QString::number(count) + u')';
}

QList<CodeRemovalItem> CodeRemovalItems(const QStringList &visibleCodes, bool checkAll)
{
    // The map's order gives the sorted list, and duplicates add up: "b", "a", "b" yields "a (1)"
    // and "b (2)".
    std::map<QString, int> counts;
    for (const QString &code : visibleCodes)
        ++counts[code];
    QList<CodeRemovalItem> items;
    for (const auto &[code, count] : counts)
        items.append({code, count, checkAll});
    return items;
}

QString CodeOfRemovalText(const QString &text)
{
    // Searched from the end because a code may itself contain " (": "Fear (old) (3)" gives back
    // "Fear (old)".
    const qsizetype open = text.lastIndexOf(u" ("_s);
    return open < 0 ? text : text.left(open);
}

int RemoveAreaCodes(QStringList &lines, const QSet<QString> &codes,
                    const std::function<bool(const QString &mark)> &visible)
{
    int removed = 0;
    // Going backwards keeps the indexes still to be visited valid after a removal.
    for (qsizetype i = lines.size() - 1; i >= 1; --i) {
        const QString &line = lines.at(i);
        if (!IsAreaCodingLine(line))
            continue;
        const QString mark = AreaMarkOf(line);
        // Without a visible function, marks count as visible.
        if (mark.isEmpty() || !codes.contains(AreaCodeOf(mark)) || (visible && !visible(mark)))
            continue;
        lines.removeAt(i);
        ++removed;
    }
    return removed;
}

int AreaLineOfMark(const QStringList &lines, const QString &mark)
{
    if (mark.isEmpty())
        return -1;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i).contains(mark))
            return int(i);
    }
    return -1;
}

bool RemoveAreaMark(QStringList &lines, const QString &mark)
{
    const int index = AreaLineOfMark(lines, mark);
    if (index < 0)
        return false;
    lines.removeAt(index);
    return true;
}

bool ReadsAsAreaLine(const QString &line, AreaRect *rect)
{
    if (!line.startsWith(u'['))
        return false;
    const qsizetype close = line.indexOf(u']');
    if (close <= 2)
        return false;
    const QStringList values = line.mid(1, close - 1).split(u',');
    if (values.size() != 4)
        return false;
    int v[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = values.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    // Written after all four values have parsed, so a failed call leaves the caller's rectangle as
    // it was.
    if (rect)
        *rect = {v[0], v[1], v[2], v[3]};
    return true;
}

AreaRect TransformArea(const AreaRect &rect, PictureTransform transform, QSize oldSize, QSize newSize)
{
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const int w = oldSize.width(), h = oldSize.height();
    AreaRect out = rect;
    switch (transform) {
    case PictureTransform::Resize: {
        // Doubles keep large products from overflowing, and an old size of 0 or less leaves the
        // value as it is. From 200 to 100 pixels, 15 becomes 7.5 and rounds to 8.
        const auto scale = [](int v, int to, int from) {
            return from <= 0 ? v : int(std::lround(double(v) * to / from));
        };
        out = {scale(l, newSize.width(), w), scale(t, newSize.height(), h), scale(r, newSize.width(), w),
               scale(b, newSize.height(), h)};
        break;
    }
    // On a 100 × 50 picture 10,5,30,20 becomes 30,10,45,30: the old bottom edge gives the new left
    // one.
    case PictureTransform::TurnRight:   // clockwise: (x, y) to (H - y, x)
        out = {h - b, l, h - t, r};
        break;
    case PictureTransform::TurnLeft:    // counter-clockwise: (x, y) to (y, W - x)
        out = {t, w - r, b, w - l};
        break;
    case PictureTransform::Turn180:
        out = {w - r, h - b, w - l, h - t};
        break;
    }
    return out.normalized();
}

int TransformAreaLines(QStringList &lines, PictureTransform transform, QSize oldSize, QSize newSize)
{
    int changed = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        AreaRect rect;
        if (!ReadsAsAreaLine(lines.at(i), &rect))
            continue;
        const AreaRect to = TransformArea(rect, transform, oldSize, newSize);
        const QString &line = lines.at(i);
        lines[i] = u'[' + QString::number(to.left) + u',' + QString::number(to.top) + u',' + QString::number(to.right)
                   + u',' + QString::number(to.bottom) + line.mid(line.indexOf(u']'));
        // Counts a rewritten line even when its numbers came out the same.
        ++changed;
    }
    return changed;
}

int TurnDegrees(PictureTransform transform)
{
    switch (transform) {
    case PictureTransform::TurnRight:
        return 90;
    case PictureTransform::TurnLeft:
        return 270;
    case PictureTransform::Turn180:
        return 180;
    case PictureTransform::Resize:
        break;
    }
    return 0;
}

QRect SelectedAreaRect(const AreaRect &frame, QSize picture)
{
    const AreaRect f = frame.normalized();
    if (f.width() < 2 || f.height() < 2)
        return {};
    // A frame wholly outside the picture gives an empty rectangle.
    return QRect(f.left, f.top, f.width(), f.height()).intersected(QRect(QPoint(0, 0), picture));
}
