/*
 * Turns the area coding lines of a picture into marks for the two margins and tells which mark
 * lies under a point there. BuildMarkList filters the lines by coder and hidden codes and scales
 * their rectangles to view pixels. LayoutRightMargin or LayoutBottomMargin then sorts that list
 * and sets the positions, which the width and hit functions read, so the layout must run before
 * them. Because a layout reorders the list, an index from a hit holds until the next one. The zoom
 * helpers convert between picture and view pixels and pick zoom steps.
 */
#include "store/coding/image_marks.h"

#include "platform/rtl/markers.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Bounds both the columns of the right margin and the rows of the bottom one. When all are taken,
// further marks share the last: column 30, at x 305.
constexpr int kColumns = 31;

struct ImageViewText
{
    Q_DECLARE_TR_FUNCTIONS(ImageView)
};

bool within(int value, int low, int high)
{
    return low <= value && value <= high;
}

} // namespace

bool IsMarkVisible(const QString &mark, const QString &coder, bool viewOthers, const QStringList &hiddenCodes)
{
    // The "&" and "%" around the coder make the whole name match: "AN" is not found in "&ANNA%".
    // Both sides are upper-cased, so case does not matter.
    if (!viewOthers && !mark.toUpper().contains(u'&' + coder.toUpper() + u'%'))
        return false;
    return !hiddenCodes.contains(AreaCodeOf(mark));
}

int AreaMemoType(const QString &mark)
{
    const qsizetype percent = mark.indexOf(u'%');
    if (percent < 0)
        return 0;
    // The digit must stand in front of the comment: if the first dash after the "%" lies behind
    // the broken bar, it is comment text and the type is 0.
    qsizetype end = mark.indexOf(Marker::BrokenBar, percent);
    if (end < 0)
        end = mark.size();
    const qsizetype dash = mark.indexOf(u'-', percent);
    if (dash < 0 || dash + 1 >= end)
        return 0;
    const QChar digit = mark.at(dash + 1);
    return digit.isDigit() ? digit.digitValue() : 0;
}

QList<MMLocationSet> BuildMarkList(const QStringList &infoLines, const MarkListContext &context)
{
    QList<MMLocationSet> marks;
    const int zoom = std::max(context.zoom, 1);
    for (const QString &line : infoLines) {
        if (!IsAreaCodingLine(line))
            continue;
        const QString name = AreaMarkOf(line);
        if (!IsMarkVisible(name, context.coder, context.viewOthers, context.hiddenCodes))
            continue;
        MMLocationSet mark;
        mark.code = AreaCodeOf(name);
        mark.name = name;
        const qsizetype bar = name.indexOf(Marker::BrokenBar);
        mark.hasComment = bar >= 0 && bar < name.size() - 1;
        mark.memoType = AreaMemoType(name);
        mark.pictureRect = GetRectangle(line);
        const AreaRect r = mark.pictureRect;
        // At zoom 50 and scroll 30, a picture edge at 200 lands at 100 - 30 = 70.
        mark.left = PictureToView(r.left, zoom) - context.scroll.x();
        mark.right = PictureToView(r.right, zoom) - context.scroll.x();
        mark.top = PictureToView(r.top, zoom) - context.scroll.y();
        mark.bottom = PictureToView(r.bottom, zoom) - context.scroll.y();
        mark.labelY = (mark.top + mark.bottom) / 2;
        mark.labelEnd = mark.right + 6 + (context.boldWidth ? context.boldWidth(mark.code) : 0);
        const qsizetype percent = name.indexOf(u'%');
        if (percent >= 0) {
            const QString id = name.mid(percent + 1, 10);
            for (const QString &link : context.caseLinks) {
                // An empty id would be a prefix of any link, so it is excluded. The first matching
                // link wins and gives its text after the first TAB.
                if (!id.isEmpty() && link.startsWith(id)) {
                    mark.linkText = link.section(u'\t', 1);
                    break;
                }
            }
        }
        mark.colour = DefaultCodeColour;
        if (context.colours) {
            const QString key = context.colorByCoder ? CoderPartOf(name) : mark.code;
            mark.colour = context.colours->colorOf(key, DefaultCodeColour);
        }
        marks << mark;
    }
    return marks;
}

void LayoutRightMargin(QList<MMLocationSet> &marks, int textHeight)
{
    // A stable sort, so marks with equal tops keep their order in the list.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const MMLocationSet &a, const MMLocationSet &b) { return a.top < b.top; });
    for (MMLocationSet &mark : marks) {
        mark.columnX = 5;
        mark.labelX = mark.columnX + 10;
    }
    if (marks.isEmpty())
        return;
    // The tops of the labels placed so far.
    std::multiset<int> labelTops{marks.constFirst().labelY};
    for (qsizetype i = 1; i < marks.size(); ++i) {
        std::array<bool, kColumns> taken{};
        MMLocationSet &mark = marks[i];
        for (qsizetype j = 0; j < i; ++j) {
            const MMLocationSet &earlier = marks.at(j);
            // Earlier marks start no lower than this one, so their bottom alone tells whether they
            // overlap it; touching counts as overlap.
            if (earlier.bottom >= mark.top)
                taken[size_t(std::clamp(earlier.columnX / 10, 0, kColumns - 1))] = true;
        }
        // The label goes down past every label placed before that it would touch, also one that starts less
        // than a line below it, until it touches none.
        for (auto covered = labelTops.upper_bound(mark.labelY - textHeight);
             covered != labelTops.end() && *covered < mark.labelY + textHeight;
             covered = labelTops.upper_bound(mark.labelY - textHeight))
            mark.labelY = *covered + textHeight;
        // With a text height of 12 and a label at 100, one wanting 105 moves to 112, where the two
        // no longer touch. It is recorded once settled, so that later labels avoid its final
        // place.
        labelTops.insert(mark.labelY);
        int column = 0;
        while (column < kColumns - 1 && taken[size_t(column)])
            ++column;
        mark.columnX = 10 * column + 5;
        mark.labelX = mark.columnX + 10;
    }
    // A label stands right of every bracket that crosses its line, so that no bracket is drawn over it.
    for (MMLocationSet &mark : marks) {
        // This needs the final columns of all marks, since a mark sorted later can cross the line
        // of an earlier label; hence a second pass.
        for (const MMLocationSet &other : std::as_const(marks)) {
            if (other.columnX > mark.columnX && std::min(other.top, other.bottom) < mark.labelY + textHeight
                && std::max(other.top, other.bottom) > mark.labelY)
                mark.labelX = std::max(mark.labelX, other.columnX + 10);
        }
    }
}

int RightMarginWidthFor(const QList<MMLocationSet> &marks, const std::function<int(const QString &)> &textWidth)
{
    int width = 0;
    for (const MMLocationSet &mark : marks)
        width = std::max(width, mark.labelX + (textWidth ? textWidth(mark.code) : 0) + 4);
    return width;
}

void LayoutBottomMargin(QList<MMLocationSet> &marks, int textHeight)
{
    std::stable_sort(marks.begin(), marks.end(),
                     [](const MMLocationSet &a, const MMLocationSet &b) { return a.left < b.left; });
    const int pitch = textHeight + 1;
    for (qsizetype i = 1; i < marks.size(); ++i) {
        std::array<bool, kColumns> taken{};
        MMLocationSet &mark = marks[i];
        for (qsizetype j = 0; j < i; ++j) {
            const MMLocationSet &earlier = marks.at(j);
            // Compares with labelEnd, not with the right edge, so that the code's text is not
            // overrun either. The division turns rowY back into its row: at pitch 13, row 2 lies
            // at 31, and 31 / 13 is 2.
            if (earlier.labelEnd >= mark.left)
                taken[size_t(std::clamp(earlier.rowY / std::max(pitch, 1), 0, kColumns - 1))] = true;
        }
        int row = 0;
        while (row < kColumns - 1 && taken[size_t(row)])
            ++row;
        mark.rowY = pitch * row + 5;
    }
}

MarginHit HitRightMargin(const QList<MMLocationSet> &marks, QPoint point, int textHeight,
                         const std::function<int(const QString &)> &textWidth)
{
    const int x = point.x();
    const int y = point.y();
    for (qsizetype i = 0; i < marks.size(); ++i) {
        const MMLocationSet &m = marks.at(i);
        // The comment box where it is drawn: (columnX + 1, labelY - 1) to (columnX + 7, labelY + 13).
        const bool onBox = m.hasComment && within(x, m.columnX + 1, m.columnX + 7) && within(y, m.labelY - 1, m.labelY + 13);
        // The width function and text height must match those used for drawing, or hits drift away
        // from the visible labels.
        const int width = textWidth ? textWidth(m.code) : 0;
        const bool onLabel = within(x, m.labelX, m.labelX + width) && within(y, m.labelY, m.labelY + textHeight);
        const bool onBracket = within(x, m.columnX + 2, m.columnX + 6) && within(y, std::min(m.top, m.bottom), std::max(m.top, m.bottom));
        // The comment box is reported even when the label or bracket of the same mark is hit too.
        if (onBox || onLabel || onBracket)
            return {int(i), onBox};
    }
    return {};
}

MarginHit HitBottomMargin(const QList<MMLocationSet> &marks, QPoint point,
                          const std::function<int(const QString &)> &textWidth)
{
    const int x = point.x();
    const int y = point.y();
    for (qsizetype i = 0; i < marks.size(); ++i) {
        const MMLocationSet &m = marks.at(i);
        const int centre = (m.left + m.right) / 2;
        // The comment box where it is drawn: (cx - 7, rowY + 3) to (cx + 7, rowY + 10).
        const bool onBox = m.hasComment && within(x, centre - 7, centre + 7) && within(y, m.rowY + 3, m.rowY + 10);
        const int width = textWidth ? textWidth(m.code) : 0;
        const bool onStrip = within(x, m.left, m.right + 4 + width) && within(y, m.rowY, m.rowY + 8);
        if (onBox || onStrip)
            return {int(i), onBox};
    }
    return {};
}

QString ImageMarkHintText(const QString &mark, const QString &categoryPath)
{
    const CodeInfo info = GetCodeInfo(mark);
    // Each value fills its own template, so a "%1" inside a code or coder is not replaced by a
    // later value.
    QString hint = ImageViewText::tr("<B>Category: </B>%1").arg(categoryPath) + u"\r\n"_s
                   + ImageViewText::tr("<B>Code: </B>%1").arg(info.code) + u"\r\n"_s
                   + ImageViewText::tr("<B>Date: </B>%1").arg(info.dateText) + u"\r\n"_s
                   + ImageViewText::tr("<B>Coder: </B>%1").arg(info.coder);
    QString comment = info.comment;
    if (comment.endsWith(Marker::CommentEnd))
        comment.chop(1);
    if (!comment.isEmpty())
        hint += u"\r\n\r\n"_s + ImageViewText::tr("<B>Comment: </B>%1").arg(comment);
    return hint;
}

int ZoomInStep(int zoom)
{
    // Halves go to the even number: 85 gives 9.5 and 95 gives 10.5, and both step to 100.
    return 10 * int(Round((zoom + 10) / 10.0));
}

int ZoomOutStep(int zoom)
{
    if (zoom <= 20)
        return zoom;
    // Both 25 and 35 step to 20, from 1.5 and 2.5.
    return std::max(10 * int(Round((zoom - 10) / 10.0)), 1);
}

int FitImageZoom(QSize panel, QSize picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return 100;
    // Cut off rather than rounded, so that the picture does not outgrow the panel. A 1000 × 400
    // picture in a 500 × 300 panel gives 50 and 75, and the smaller one is used.
    const auto byWidth = Trunc(double(panel.width()) / picture.width() * 100);
    const auto byHeight = Trunc(double(panel.height()) / picture.height() * 100);
    return int(std::max<std::int64_t>(std::min(byWidth, byHeight), 1));
}

int ViewToPicture(int value, int zoom)
{
    // At zoom 50 a view value of 75 is 150 picture pixels. A zoom below 1 counts as 1, which
    // avoids a division by zero.
    return int(Round(double(value) / std::max(zoom, 1) * 100));
}

int PictureToView(int value, int zoom)
{
    return int(Round(double(value) * zoom / 100));
}

int FramePenWidth(int zoom)
{
    if (zoom < 60)
        return 5;
    if (zoom < 100)
        return 3;
    if (zoom <= 150)
        return 2;
    return 1;
}

QPoint ClampToPicture(QPoint point, QSize picture)
{
    // An invalid QSize holds -1, and std::clamp needs an upper bound that is not below the lower
    // one.
    return {std::clamp(point.x(), 0, std::max(picture.width(), 0)),
            std::clamp(point.y(), 0, std::max(picture.height(), 0))};
}
