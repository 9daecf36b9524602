/*
 * Works out what the margin beside a document shows for its coding marks, and the hint texts and
 * coded text that go with them. BuildMarkRecords turns the marks of a document into records with
 * positions, colour and link text; SortMarksByTop and LayoutMarks then give these records their
 * bracket columns and label places, and MarkAtMarginPoint finds the one under the mouse. Layout
 * gives way in list order, so sorting has to come before it, and moving the marks resets label
 * heights that it had spread. The hint functions build small pieces of markup with CR LF line
 * ends, which HintHtml turns into rich text at the end.
 */
#include "store/coding/mark_layout.h"

#include "platform/rtl/markers.h"
#include "store/text/coordinate_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

struct MarkLayoutText
{
    Q_DECLARE_TR_FUNCTIONS(MarkLayout)
};

// Binary search needs the list in QString's own case-sensitive order; in a list sorted otherwise,
// names that are present can be missed.
bool sortedContains(const QStringList &sorted, const QString &name)
{
    return std::binary_search(sorted.cbegin(), sorted.cend(), name);
}

// Tests that the object at a position is the given edge of the bookmark with exactly this name,
// not just some mark object.
bool isObjectOf(const QTextDocument *document, int pos, const QString &name, MarkEdge edge)
{
    const std::optional<MarkObjectInfo> info = MarkObjectAt(document, pos);
    return info && info->kind == MarkKind::Bookmark && info->edge == edge && info->name == name;
}

const QString crlf = u"\r\n"_s;

} // namespace

bool IsShownMark(const QString &name, const MarkListSources &sources)
{
    // Without a colon indexOf gives -1 and left(-1) returns the whole name, which then counts as
    // the code. Hidden codes are tested first, so hiding wins over the visible list.
    const QString code = name.left(name.indexOf(u':'));
    if (sources.hiddenCodes.contains(code))
        return false;
    if (sortedContains(sources.visibleNames, name))
        return true;
    // A name absent from the list itself may still be listed under its virtual group. An unchanged
    // name was already looked up above.
    const QString grouped = ApplyVirtualGroup(name, sources.virtualGroups);
    return grouped != name && sortedContains(sources.visibleNames, grouped);
}

// The key is the text after the first percent sign, at most 10 characters and cut at a broken bar.
// The first case line that begins with it supplies the text behind its tab; if that line has no
// tab the result is empty and later lines are not tried.
QString MarkLinkText(const QString &name, const QStringList &caseLinks)
{
    const qsizetype percent = name.indexOf(u'%');
    if (percent < 0 || caseLinks.isEmpty())
        return QString();
    QString key = name.mid(percent + 1, 10);
    const qsizetype bar = key.indexOf(Marker::BrokenBar);
    if (bar >= 0)
        key.truncate(bar);
    if (key.isEmpty())
        return QString();
    for (const QString &line : caseLinks) {
        if (!line.startsWith(key))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        return tab < 0 ? QString() : line.mid(tab + 1);
    }
    return QString();
}

WinColor MarkColour(const QString &name, const QString &codeName, const ColorList &colours, bool byCoder)
{
    return colours.colorOf(byCoder ? CoderPartOf(name) : codeName, DefaultCodeColour);
}

// Both line tops are fetched before anything is stored, so a false result leaves the record
// unchanged. With tops 100 and 140, a line height of 20 and a text height of 14, the bracket runs
// from 100 to 160 and the label starts at 130 - 7 = 123.
bool PlaceMarkVertically(TnrBookmarkData &data, const MarkGeometry &geometry)
{
    if (!geometry.lineTop || !geometry.lineHeight)
        return false;
    // StartPos is the position just behind the start object, so one less is the object itself.
    const int startTop = geometry.lineTop(data.StartPos - 1);
    const int endTop = geometry.lineTop(data.EndPos);
    if (startTop == UnknownLineTop || endTop == UnknownLineTop)
        return false;
    data.StartY = startTop;
    data.EndY = endTop + geometry.lineHeight(data.EndPos);
    data.LabelY = int(Round((data.StartY + data.EndY) / 2.0 - geometry.textHeight / 2.0));
    return true;
}

QList<TnrBookmarkData> BuildMarkRecords(const QTextDocument *document, const QList<TextMark> &marks,
                                        const MarkListSources &sources, const MarkGeometry &geometry,
                                        const QList<TnrBookmarkData> &earlier)
{
    QList<TnrBookmarkData> records;
    if (!document)
        return records;
    records.reserve(marks.size());
    // The earlier records' cursors by the position of their start object.
    QHash<int, qsizetype> earlierAt;
    earlierAt.reserve(earlier.size());
    for (qsizetype i = 0; i < earlier.size(); ++i) {
        const TnrBookmarkData &record = earlier.at(i);
        // Cursors of another document, or records without an end cursor, cannot be reused and are
        // left out.
        if (record.TextObject.document() == document && !record.EndObject.isNull())
            earlierAt.insert(record.TextObject.position(), i);
    }
    // An old pair of cursors is taken over when the name and both positions still agree and
    // neither cursor holds a selection. This spares the cost of placing new ones when most marks
    // have not moved.
    const auto keptCursors = [&](const TextMark &mark, TnrBookmarkData &data) {
        const auto found = earlierAt.constFind(mark.startPos);
        if (found == earlierAt.cend())
            return false;
        const TnrBookmarkData &record = earlier.at(*found);
        if (record.Name != data.Name || record.EndObject.position() != mark.endPos || record.TextObject.hasSelection()
            || record.EndObject.hasSelection())
            return false;
        data.TextObject = record.TextObject;
        data.EndObject = record.EndObject;
        return true;
    };
    // QTextCursor takes a non-const document. The cursors are only placed here, and the text is
    // not changed through them.
    auto *editable = const_cast<QTextDocument *>(document);
    // Inside an edit block a cursor that is placed does not work out its x on the screen, which is
    // most of the cost of placing thousands; the block changes nothing, but is opened only when a
    // cursor is to be placed.
    std::optional<QTextCursor> quiet;
    for (const TextMark &mark : marks) {
        if (mark.kind != MarkKind::Bookmark || !IsShownMark(mark.name, sources))
            continue;
        TnrBookmarkData data;
        if (!ParseBookmarkName(mark.name, data))
            continue;
        if (!keptCursors(mark, data)) {
            if (!quiet) {
                quiet.emplace(editable);
                quiet->beginEditBlock();
            }
            data.TextObject = QTextCursor(editable);
            data.TextObject.setPosition(mark.startPos);
            data.EndObject = QTextCursor(editable);
            data.EndObject.setPosition(mark.endPos);
        }
        // StartPos is the first position behind the start object and EndPos that of the end
        // object, so the range from StartPos up to but not including EndPos is the coded text.
        // Objects at 5 and 12 give 6 and 12.
        data.StartPos = mark.startPos + 1;
        data.EndPos = mark.endPos;
        (void)PlaceMarkVertically(data, geometry);   // a mark outside the laid-out text keeps the top of the margin
        data.LinkText = MarkLinkText(mark.name, sources.caseLinks);
        data.Colour = MarkColour(mark.name, data.CodeName, sources.colours, sources.byCoder);
        records.append(std::move(data));
    }
    // The block was opened on the document itself, so it has to be closed before the records are
    // handed out.
    if (quiet)
        quiet->endEditBlock();
    return records;
}

// Refreshes one record from where its cursors stand now. Editing may have removed an object or
// left another in its place, so both ends are checked by name and edge; on failure the record
// keeps its old positions.
bool RecomputeMarkPlaces(TnrBookmarkData &data, const QTextCursor &endObject, const MarkGeometry &geometry)
{
    if (data.TextObject.isNull() || endObject.isNull() || data.TextObject.document() != endObject.document())
        return false;
    const QTextDocument *document = data.TextObject.document();
    const int start = data.TextObject.position();
    const int end = endObject.position();
    if (end <= start || !isObjectOf(document, start, data.Name, MarkEdge::Start)
        || !isObjectOf(document, end, data.Name, MarkEdge::End))
        return false;
    data.StartPos = start + 1;
    data.EndPos = end;
    (void)PlaceMarkVertically(data, geometry);   // a mark outside the laid-out text keeps the top of the margin
    return true;
}

// The label height is computed afresh from the bracket, which discards shifts LayoutMarks made to
// separate labels. Layout has to run again before labels that lie close together are drawn.
void ShiftMarks(QList<TnrBookmarkData> &marks, int delta, int textHeight)
{
    for (TnrBookmarkData &mark : marks) {
        mark.StartY += delta;
        mark.EndY += delta;
        mark.LabelY = int(Round((mark.StartY + mark.EndY) / 2.0 - textHeight / 2.0));
    }
}

// The stable sort leaves marks with equal tops in their previous order, so their columns and
// labels do not swap between layouts.
void SortMarksByTop(QList<TnrBookmarkData> &marks)
{
    const auto higher = [](const TnrBookmarkData &a, const TnrBookmarkData &b) { return a.StartY < b.StartY; };
    // Mostly they are in order already (a scroll moves every mark alike): the records stay where they are.
    if (!std::is_sorted(marks.cbegin(), marks.cend(), higher))
        std::stable_sort(marks.begin(), marks.end(), higher);
}

// Spreads overlapping brackets over columns and moves labels down until they no longer cover one
// another. Earlier marks in the list keep their place and later ones give way, which is why the
// list should be sorted by top.
void LayoutMarks(QList<TnrBookmarkData> &marks, int marginHeight, int lineHeight)
{
    // Everything starts in column 0 with its label one column further right. The first mark and
    // those outside the margin keep this column.
    for (TnrBookmarkData &mark : marks) {
        mark.X = MarkColumnWidth / 2;
        mark.LabelX = mark.X + MarkColumnWidth;
    }
    if (marks.isEmpty())
        return;
    const auto shown = [marginHeight](const TnrBookmarkData &mark) { return mark.StartY < marginHeight && mark.EndY > 0; };
    // The tops of the labels placed so far.
    std::multiset<int> labelTops{marks.constFirst().LabelY};
    std::array<bool, MarkLastColumn + 1> taken{};
    for (qsizetype i = 1; i < marks.size(); ++i) {
        TnrBookmarkData &mark = marks[i];
        // A mark outside the margin gets no column search, but its label top is recorded so that
        // later labels keep clear of it.
        if (!shown(mark)) {
            labelTops.insert(mark.LabelY);
            continue;
        }
        taken.fill(false);
        for (qsizetype j = 0; j < i; ++j) {
            const TnrBookmarkData &earlier = marks.at(j);
            // With a line height of 16 and an earlier label at 100, a label at 110 moves to 126.
            // The other branch handles a label slightly above: 90 becomes 116.
            if (mark.LabelY >= earlier.LabelY && earlier.LabelY + lineHeight >= mark.LabelY)
                mark.LabelY += lineHeight;
            else if (mark.LabelY < earlier.LabelY && mark.LabelY + lineHeight > earlier.LabelY)
                mark.LabelY = earlier.LabelY + lineHeight;   // a label just above an earlier one would cover it
            // In sorted order the earlier bracket starts no lower than this one, so its end alone
            // tells whether they overlap. An overlap of less than 2 pixels does not block the
            // column.
            if (earlier.EndY >= mark.StartY + 2) {
                const int column = earlier.X / MarkColumnWidth;
                if (column >= 0 && column <= MarkLastColumn)
                    taken[size_t(column)] = true;
            }
        }
        // One pass in list order can move a label onto one it had passed already: it goes on down past every
        // label it still overlaps.
        for (auto covered = labelTops.upper_bound(mark.LabelY - lineHeight);
             covered != labelTops.end() && *covered < mark.LabelY + lineHeight;
             covered = labelTops.upper_bound(mark.LabelY - lineHeight))
            mark.LabelY = *covered + lineHeight;
        // Recorded once the label has its final height, because later labels are compared with
        // this value.
        labelTops.insert(mark.LabelY);
        int column = 0;
        // Takes the leftmost free column. The search stops at the last one whether it is free or
        // not, so in a crowded margin brackets share it.
        while (column < MarkLastColumn && taken[size_t(column)])
            ++column;
        // X is the middle of the column, so dividing by the column width gives the column back, as
        // the search above does: with a width of 10, column 2 has X 25, and 25 / 10 is 2.
        mark.X = column * MarkColumnWidth + MarkColumnWidth / 2;
        mark.LabelX = mark.X + MarkColumnWidth;
    }
    // A label stands right of every bracket that crosses its line, so that no bracket is drawn over it.
    QList<qsizetype> visible;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        if (shown(marks.at(i)))
            visible.append(i);
    }
    // Runs after the columns are settled, since a bracket placed later in the list may stand right
    // of an earlier label. Marks outside the margin are not drawn and do not push labels.
    for (const qsizetype i : std::as_const(visible)) {
        TnrBookmarkData &mark = marks[i];
        for (const qsizetype j : std::as_const(visible)) {
            const TnrBookmarkData &other = marks.at(j);
            if (other.X > mark.X && other.StartY + 2 < mark.LabelY + lineHeight && other.EndY > mark.LabelY)
                mark.LabelX = std::max(mark.LabelX, other.X + MarkColumnWidth);
        }
    }
}

// The edges belong to the box. As y grows downwards, bottom is the larger value; note the
// parameter order left, bottom, right, top.
bool PointInBox(int x, int y, int left, int bottom, int right, int top)
{
    return left <= x && x <= right && top <= y && y <= bottom;
}

int MarkAtMarginPoint(const QList<TnrBookmarkData> &marks, int x, int y,
                      const std::function<QSize(const QString &)> &labelSize, bool *onMiddle)
{
    // Cleared before the search so that a miss does not leave an old value behind.
    if (onMiddle)
        *onMiddle = false;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        const TnrBookmarkData &mark = marks.at(i);
        // Without a size function the invalid QSize has width and height -1, which makes a box
        // that contains no point, so just the brackets can be hit.
        const QSize size = labelSize ? labelSize(mark.CodeName) : QSize();
        const bool onLabel =
            PointInBox(x, y, mark.LabelX, mark.LabelY + size.height(), mark.LabelX + size.width(), mark.LabelY);
        const bool onBracket = PointInBox(x, y, mark.X + 2, mark.EndY, mark.X + 6, mark.StartY);
        if (!onLabel && !onBracket)
            continue;
        if (onMiddle) {
            // For a bracket from 100 to 160 the middle is 130 and y from 124 to 136 counts. The x
            // test is repeated because the hit may have come from the label.
            const int middle = int(Round((mark.StartY + mark.EndY) / 2.0));
            *onMiddle = x >= mark.X + 2 && x <= mark.X + 6 && std::abs(y - middle) <= 6;
        }
        return int(i);
    }
    return -1;
}

int LocationListIndexof(const QList<TnrBookmarkData> &marks, const QString &name)
{
    for (qsizetype i = 0; i < marks.size(); ++i) {
        if (marks.at(i).Name == name)
            return int(i);
    }
    return -1;
}

// A type outside the table takes the first colour.
WinColor MemoTypeColour(int memoType)
{
    static constexpr std::array<WinColor, 6> colours{0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFB9B9, 0x4F4FFF, 0x59ACFF};
    return memoType >= 0 && memoType < int(colours.size()) ? colours[size_t(memoType)] : colours[0];
}

QString HintEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The values are escaped because the hint is markup, and a code name with "<" would otherwise be
// read as a tag. The comment part is left out when the comment is empty.
QString MarginHintText(const QString &name, const QString &categoryPath)
{
    const CodeInfo info = GetCodeInfo(name);
    QString hint = MarkLayoutText::tr("<B>Category: </B>%1").arg(HintEscaped(categoryPath)) + crlf
                   + MarkLayoutText::tr("<B>Code: </B>%1").arg(HintEscaped(info.code)) + crlf
                   + MarkLayoutText::tr("<B>Date: </B>%1").arg(HintEscaped(info.dateText)) + crlf
                   + MarkLayoutText::tr("<B>Coder: </B>%1").arg(HintEscaped(info.coder));
    const QString comment = CommentEndMarker(info.comment, false);
    if (!comment.isEmpty())
        hint += crlf + crlf + MarkLayoutText::tr("<B>Comment: </B>%1").arg(HintEscaped(comment));
    return hint;
}

// The plain-text counterpart of MarginHintText: values are not escaped, and the comment follows a
// blank line without a heading.
QString GetCodeHint(const QString &name, const QString &categoryPath)
{
    const CodeInfo info = GetCodeInfo(name);
    QString hint = MarkLayoutText::tr("Category: %1").arg(categoryPath) + crlf + MarkLayoutText::tr("Code: %1").arg(info.code) + crlf
                   + MarkLayoutText::tr("Date: %1").arg(info.dateText) + crlf + MarkLayoutText::tr("Coder: %1").arg(info.coder);
    const QString comment = CommentEndMarker(info.comment, false);
    if (!comment.isEmpty())
        hint += crlf + crlf + comment;
    return hint;
}

namespace {

// Fields count from 1. A number outside the text's fields gives an empty string, so short link
// contexts need no check by the callers.
QString field(const QString &text, QChar separator, int number)
{
    const QStringList fields = text.split(separator);
    return number >= 1 && number <= fields.size() ? fields.at(number - 1) : QString();
}

// A stored angle as degrees, minutes, seconds and hemisphere; a text that is no number as it stands.
QString coordinate(const QString &stored, bool latitude)
{
    bool ok = false;
    // A decimal comma is accepted: "48,25" is read as 48.25.
    const double angle = QString(stored).replace(u',', u'.').toDouble(&ok);
    if (!ok || !std::isfinite(angle))
        return HintEscaped(stored);
    return HintEscaped(latitude ? LatitudeToText(angle) : LongitudeToText(angle));
}

// HintHtml looks for this exact opening tag to replace the colour name, so the two texts must
// change together.
QString blue(const QString &text)
{
    return u"<FONT color=\"clBlue\">"_s + HintEscaped(text) + u"</FONT>"_s;
}

} // namespace

QString LinkDescription(const QString &context)
{
    // A context consists of record fields: the first begins with the kind digit, the second is the
    // target and the third the note that LinkNote returns.
    const QString target = field(context, Marker::RecordSeparator, 2);
    // An empty context gives a null character, which falls through to the default case.
    const QChar kind = context.isEmpty() ? QChar() : context.at(0);
    switch (kind.unicode()) {
    case u'0':
        return MarkLayoutText::tr("web page: %1").arg(blue(target));
    case u'1':
        // Backslashes become slashes so that QFileInfo finds the last part of a Windows path on
        // other platforms too: "C:\a\b.txt" shows "b.txt".
        return MarkLayoutText::tr("file: %1").arg(blue(QFileInfo(QString(target).replace(u'\\', u'/')).fileName()));
    case u'2':
        // The place's name and its coordinates on lines of their own below the heading.
        return MarkLayoutText::tr("geographic location: %1")
            .arg(crlf + HintEscaped(field(target, Marker::UnitSeparator, 1)) + crlf
                 + MarkLayoutText::tr("<B>Latitude: </B>%1<B>     Longitude: </B>%2")
                       .arg(coordinate(field(target, Marker::UnitSeparator, 3), true),
                            coordinate(field(target, Marker::UnitSeparator, 2), false)));
    case u'3':
        return MarkLayoutText::tr("time stamp: ");
    case u'4':
        return MarkLayoutText::tr("another case");
    case u'6':
        return MarkLayoutText::tr("code mark");
    case u'5':
    case u'7':
        return MarkLayoutText::tr("a text location");
    default:
        return MarkLayoutText::tr("Unknown %1").arg(HintEscaped(target));
    }
}

QString LinkNote(const QString &context)
{
    return HintEscaped(field(context, Marker::RecordSeparator, 3));
}

QString LinkHintText(const QString &description, const QString &note)
{
    // A long description breaks after its first colon.
    const qsizetype colon = description.indexOf(u':');
    // Skips the character behind the colon, the space of the headings made by LinkDescription, so
    // the second line does not start indented. The limit of 100 counts markup as well as visible
    // text.
    const QString target = description.size() <= 100 || colon < 0 ? description
                                                                   : description.left(colon + 1) + crlf + description.mid(colon + 2);
    return MarkLayoutText::tr("Press <B>CTRL + click</B> to jump to %1").arg(target) + crlf + crlf + note;
}

QString HintHtml(const QString &hint)
{
    QString text = hint;
    // Text from the first null character on is dropped.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    text = Trim(text);
    text.replace(u"<FONT color=\"clBlue\">"_s, u"<font color=\"#0000ff\">"_s, Qt::CaseInsensitive);
    text.replace(u"</FONT>"_s, u"</font>"_s, Qt::CaseInsensitive);
    // The pair is replaced before the single characters; otherwise one line end would become two
    // breaks.
    text.replace(crlf, u"<br>"_s);
    text.replace(u'\n', u"<br>"_s);
    text.replace(u'\r', u"<br>"_s);
    return u"<qt>"_s + text + u"</qt>"_s;
}

// A mark belongs to the code either directly or through the virtual group its own code is in. The
// ranges come out in list order.
QList<std::pair<int, int>> CodeRanges(const QList<TnrBookmarkData> &marks, const QString &code,
                                      const QStringList &virtualGroups)
{
    QList<std::pair<int, int>> ranges;
    for (const TnrBookmarkData &mark : marks) {
        if (mark.CodeName == code || VirtualGroupOf(mark.CodeName, virtualGroups) == code)
            ranges.append({mark.StartPos, mark.EndPos});
    }
    return ranges;
}

// Compares each range with the last merged one alone, so the input must be ordered by start.
// Touching ranges join: (5,10), (10,15), (20,25) become (5,15), (20,25).
QList<std::pair<int, int>> MergeCodedRanges(const QList<std::pair<int, int>> &ranges)
{
    QList<std::pair<int, int>> merged;
    for (const auto &range : ranges) {
        if (!merged.isEmpty() && range.first <= merged.last().second)
            merged.last().second = std::max(merged.last().second, range.second);
        else
            merged.append(range);
    }
    return merged;
}

QString CodedText(const QTextDocument *document, const QList<TnrBookmarkData> &marks, const QString &code,
                  const QStringList &virtualGroups)
{
    QString text;
    if (!document)
        return text;
    // Merging first keeps text that two overlapping marks share from appearing twice.
    for (const auto &[from, to] : MergeCodedRanges(CodeRanges(marks, code, virtualGroups))) {
        // An empty range is widened to one character.
        QString segment = PlainTextOfRange(document, from, std::max(to, from + 1));
        // Removes the control characters 0 to 3 from the copied text.
        segment.removeIf([](QChar ch) { return ch.unicode() <= 3; });
        text += segment + crlf;
    }
    return text;
}

// Takes the last part of a path: "A\B\C" gives "C". Without a backslash lastIndexOf gives -1, and
// the whole text is returned.
QString CodeOfBoxText(const QString &text)
{
    return text.mid(text.lastIndexOf(u'\\') + 1);
}

// A negative index starts at the first item, and one past the end gives an empty text. States 2 to
// 4 are accepted; categories, which ImportCodebook adds with state 0, are passed over.
QString FirstCodeFrom(const CodebookModel &model, int index)
{
    for (int i = std::max(index, 0); i < model.count(); ++i) {
        const CodebookItem &item = model.item(i);
        if (item.state >= 2 && item.state <= 4)
            return item.text;
    }
    return QString();
}
