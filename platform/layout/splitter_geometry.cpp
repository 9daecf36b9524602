/*
 * Holds pane sizes that add up to the splitter's extent, and derives rectangles, hit tests and
 * drag limits from them. The sizes include the bars: a bar straddles the boundary between two
 * panes, and only paneRects cuts its thickness out of them. Operations that change sizes end in
 * fitLastPane, where the last pane absorbs rounding remainders and whatever else is left over. A
 * drag goes through barAt, clampDrag and finishDrag, and the last of these hands over to
 * setPaneSize.
 */
#include "platform/layout/splitter_geometry.h"

#include "platform/rtl/rtl.h"

#include <algorithm>

int SplitterGeometry::NewPaneSize(TOrientation orientation)
{
    return orientation == TOrientation::swHorizontal ? 50 : 75;
}

int SplitterGeometry::DownHalf(int thickness)
{
    return thickness / 2;
}

int SplitterGeometry::UpHalf(int thickness)
{
    return int(Round(thickness / 2.0));
}

void SplitterGeometry::setThickness(int thickness)
{
    // Only stored: the pane sizes include the bars, so their sum does not depend on the thickness.
    m_thickness = std::clamp(thickness, 1, 255);
}

void SplitterGeometry::setDefaultMinimum(int minimum)
{
    m_defaultMinimum = std::max(minimum, 0);
}

int SplitterGeometry::extent() const
{
    return m_orientation == TOrientation::swHorizontal ? m_height : m_width;
}

int SplitterGeometry::paneSize(int index) const
{
    return validIndex(index) ? m_panes.at(index).size : 0;
}

int SplitterGeometry::paneMinimum(int index) const
{
    if (!validIndex(index))
        return 0;
    const int own = m_panes.at(index).minimum;
    // A stored 0 means the default, so a later change of the default reaches this pane too.
    return own > 0 ? own : m_defaultMinimum;
}

void SplitterGeometry::setPaneMinimum(int index, int minimum)
{
    // Does not resize the pane; the new minimum counts from the next operation that looks at
    // minimums.
    if (validIndex(index))
        m_panes[index].minimum = std::max(minimum, 0);
}

int SplitterGeometry::boundary(int index) const
{
    int sum = 0;
    // An index past the end gives the sum of all panes, and -1 skips the loop and gives 0.
    const int last = std::min(index, paneCount() - 1);
    for (int i = 0; i <= last; ++i)
        sum += m_panes.at(i).size;
    return sum;
}

int SplitterGeometry::addPane(int size, int minimum)
{
    m_panes.append(Pane{size > 0 ? size : NewPaneSize(m_orientation), std::max(minimum, 0)});
    // Scales only the earlier panes, so the new one keeps its size apart from rounding. With an
    // extent of 400, panes 200 and 200 and a new one of 75, the first two become 162 each and the
    // last ends at 76. The very first pane has no others to scale and simply fills the extent.
    redistribute(false);
    return paneCount() - 1;
}

void SplitterGeometry::removePane(int index)
{
    if (!validIndex(index))
        return;
    m_panes.removeAt(index);
    if (m_proportionalResize)
        redistribute(true);
    else
        fitLastPane();
}

void SplitterGeometry::movePane(int from, int to)
{
    // The sum of the sizes is unchanged, so no refit is needed.
    if (validIndex(from) && validIndex(to) && from != to)
        m_panes.move(from, to);
}

void SplitterGeometry::fitLastPane()
{
    if (m_panes.isEmpty())
        return;
    const int last = paneCount() - 1;
    int &lastSize = m_panes[last].size;
    const int difference = extent() - boundary(last);
    if (difference >= 0) {
        lastSize += difference;
        return;
    }
    // Shrinking: the last pane stops at its minimum (or where it already is, when below it) and the
    // panes before it give up what they have above their own minimums, the nearest first.
    const int floor = std::min(paneMinimum(last), std::max(lastSize, 0));
    // May go far below the floor, even negative, until the loops pay it back. Sizes 100, 60, 40
    // with minimums of 32 in an extent of 150: the last drops to -10, the middle gives 28 and the
    // first 14, which leaves 86, 32, 32.
    lastSize += difference;
    for (int i = last - 1; i >= 0 && lastSize < floor; --i) {
        const int spare = m_panes.at(i).size - paneMinimum(i);
        if (spare > 0) {
            const int take = std::min(spare, floor - lastSize);
            m_panes[i].size -= take;
            lastSize += take;
        }
    }
    // Even the minimums do not fit: no size goes below 0, and the sizes still add up to the extent.
    for (int i = last - 1; i >= 0 && lastSize < 0; --i) {
        const int take = std::min(m_panes.at(i).size, -lastSize);
        if (take > 0) {
            m_panes[i].size -= take;
            lastSize += take;
        }
    }
}

void SplitterGeometry::redistribute(bool all)
{
    if (m_panes.isEmpty())
        return;
    int scaled = paneCount();
    int room = extent();
    if (!all) {
        scaled = paneCount() - 1;
        room = extent() - m_panes.constLast().size;
        // The last pane alone is larger than the splitter: scaling the others into a negative room
        // would give negative sizes, so every pane is scaled instead.
        if (room < 0) {
            scaled = paneCount();
            room = extent();
        }
    }
    // Sums and products are 64-bit, as size times room can exceed an int.
    qint64 sum = 0;
    for (int i = 0; i < scaled; ++i)
        sum += m_panes.at(i).size;
    // With all sizes 0 there is no proportion to keep; fitLastPane then gives the whole room to
    // the last pane.
    if (sum != 0) {
        for (int i = 0; i < scaled; ++i)
            m_panes[i].size = int(Round(double(qint64(m_panes.at(i).size) * room) / double(sum)));
    }
    fitLastPane();
}

void SplitterGeometry::setPaneSize(int index, int value)
{
    if (!validIndex(index))
        return;
    const int last = paneCount() - 1;
    if (last == 0) {
        // For the last of several panes neither branch applies: the value is ignored and only the
        // refit below runs.
        m_panes[0].size = extent();
    } else if (index < last) {
        const int old = m_panes.at(index).size;
        const int next = m_panes.at(index + 1).size;
        const int low = paneMinimum(index);
        // The next pane keeps its minimum plus the bar thickness. Two panes of 200, minimum 32 and
        // thickness 3 give a limit of 365, so a request for 390 ends as 365 and 35.
        const int high = old + next - m_thickness - paneMinimum(index + 1);
        // Where the two panes cannot both keep their minimums, the writer leaves them as they are.
        if (low <= high) {
            const int size = std::clamp(value, low, high);
            m_panes[index].size = size;
            m_panes[index + 1].size = old + next - size;
        }
    }
    fitLastPane();
}

void SplitterGeometry::resize(int width, int height)
{
    // Scaling into an extent of 0 would set all sizes to 0 and lose their proportions for good, so
    // such sizes are not taken.
    if (width <= 0 || height <= 0)
        return;
    m_width = width;
    m_height = height;
    if (m_proportionalResize)
        redistribute(true);
    else
        fitLastPane();
}

void SplitterGeometry::setOrientation(TOrientation orientation)
{
    if (orientation == m_orientation)
        return;
    const bool toHorizontal = orientation == TOrientation::swHorizontal;
    // The old and new extents are picked by hand because extent() still answers for the old
    // orientation here. Turning a 400 x 200 splitter to swHorizontal makes a pane of 100 wide 50
    // high.
    const qint64 from = toHorizontal ? m_width : m_height;
    const qint64 to = toHorizontal ? m_height : m_width;
    if (from > 0) {
        for (Pane &pane : m_panes)
            pane.size = int(Round(double(pane.size * to) / double(from)));
    }
    // Must be set before fitLastPane, which measures against the new extent.
    m_orientation = orientation;
    fitLastPane();
}

QList<QRect> SplitterGeometry::paneRects() const
{
    QList<QRect> rects;
    const int count = paneCount();
    if (count == 0)
        return rects;
    rects.reserve(count);
    // A single pane has no bar, so nothing is cut off it.
    if (count == 1) {
        rects.append(QRect(0, 0, m_width, m_height));
        return rects;
    }
    const int down = DownHalf(m_thickness);
    const bool horizontal = m_orientation == TOrientation::swHorizontal;
    int before = 0;   // boundary(i - 1)
    for (int i = 0; i < count; ++i) {
        const int size = m_panes.at(i).size;
        // With thickness 3 and two panes of 100, the first covers 0 to 98, the bar 99 to 101 and
        // the second 102 to 199.
        const int start = i == 0 ? 0 : before - down + m_thickness;
        // The last pane ends at the splitter's edge: with Round's halves to even the bar's upper half
        // can be one pixel short of T - down (T = 1, 5, 9 ...), which would push the pane one pixel out.
        const int end = i == count - 1 ? before + size : before + size - down;
        // A pane narrower than its share of the bar would get a negative length.
        const int length = std::max(end - start, 0);
        rects.append(horizontal ? QRect(0, start, m_width, length) : QRect(start, 0, length, m_height));
        before += size;
    }
    return rects;
}

QRect SplitterGeometry::barBounds(int index) const
{
    // The last pane has no bar after it.
    if (index < 0 || index >= paneCount() - 1)
        return {};
    const int start = boundary(index) - DownHalf(m_thickness);
    if (m_orientation == TOrientation::swHorizontal)
        return QRect(0, start, m_width, m_thickness);
    return QRect(start, 0, m_thickness, m_height);
}

int SplitterGeometry::axisCoordinate(QPoint point) const
{
    return m_orientation == TOrientation::swHorizontal ? point.y() : point.x();
}

QRect SplitterGeometry::barRectAt(int coordinate) const
{
    const int start = coordinate - DownHalf(m_thickness);
    // The hit area can be wider than the drawn bar: thickness 3 gives 1 + 2 + 1 = 4.
    const int length = DownHalf(m_thickness) + UpHalf(m_thickness) + 1;
    if (m_orientation == TOrientation::swHorizontal)
        return QRect(0, start, m_width, length);
    return QRect(start, 0, length, m_height);
}

int SplitterGeometry::barAt(QPoint point) const
{
    int hit = -1;
    int before = 0;
    // Runs to the end without stopping at a hit, because the later bar wins where two hit areas
    // overlap around a very small pane.
    for (int i = 0; i + 1 < paneCount(); ++i) {
        before += m_panes.at(i).size;
        if (barRectAt(before).contains(point))
            hit = i;
    }
    return hit;
}

int SplitterGeometry::clampDrag(int bar, int coordinate) const
{
    if (bar < 0 || bar >= paneCount() - 1)
        return coordinate;
    // The bar can move between the start of the pane before it and the end of the pane after it,
    // less their minimums; outer panes are not touched. Panes of 100, 100 and 200 with minimum 32
    // let bar 1 move from 132 to 368.
    const int low = boundary(bar - 1) + paneMinimum(bar);
    const int high = boundary(bar + 1) - paneMinimum(bar + 1);
    if (low > high)
        return boundary(bar);
    return std::clamp(coordinate, low, high);
}

void SplitterGeometry::finishDrag(int bar, int coordinate)
{
    if (bar < 0 || bar >= paneCount() - 1)
        return;
    // Turns the coordinate into a size by adding the distance moved: a bar at 100 released at 130
    // makes a pane of 100 into 130. setPaneSize applies its own limits again.
    setPaneSize(bar, paneSize(bar) + coordinate - boundary(bar));
}
