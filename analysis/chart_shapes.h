#pragma once

#include "analysis/chart_data.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <utility>

// The chart's third dimension and its bar shapes, as polygons: the chart window's own drawing over the
// plot area paints them. Bars and pies are laid out flat by the chart; a bar is then a solid between the
// front plane (depth 0) and the back plane (depth 1), drawn in an oblique projection, and a pie a disc
// seen from above.

struct Chart3DOptions
{
    bool view3D = false;
    bool orthogonal = true;
    int zoom = 100;          // percent, 1 to 150
    int percent = 50;        // the depth, in percent of a quarter of the plot's smaller side
    int perspective = 15;    // 0 to 100; only when not orthogonal
    int rotation = 345;      // degrees; only when not orthogonal
    int elevation = 345;

    bool operator==(const Chart3DOptions &) const = default;
};

// How depth is drawn over a plot area: a point at depth z (0 front, 1 back) is moved by z x offset and
// drawn nearer the plot's centre by z x shrink of its distance.
class ChartProjection
{
public:
    ChartProjection() = default;
    ChartProjection(const QRectF &plot, const Chart3DOptions &options);

    QPointF offset() const { return m_offset; }
    double shrink() const { return m_shrink; }
    QPointF map(QPointF front, double z) const;

private:
    QPointF m_center;
    QPointF m_offset;
    double m_shrink = 0;
};

// The depth offset of the back plane for a plot of that size: none without 3D.
QPointF DepthOffset(const QSizeF &plot, const Chart3DOptions &options);
// The plot area the chart is given: the automatic one made room in for the depth of bars (not of pies),
// then scaled about its centre by the zoom.
QRectF PlotAreaFor(const QRectF &automatic, const Chart3DOptions &options, bool round);

// One face of a solid: its polygon on the screen and how light it is (1 the colour itself, less darker,
// more lighter).
struct ChartFace
{
    QPolygonF polygon;
    double shade = 1.0;
    bool gradient = false;   // filled with the bar's gradient (the front of "Rectangle with Gradient")
};

// The faces of a bar that can be seen, in the order they are drawn. bar is the bar's rectangle on the front
// plane; the bar grows from its base (bottom edge, or left edge when horizontal) to its end; it fills the
// depths from z0 to z1. With dark the sides are darker than the front.
QList<ChartFace> BarFaces(BarStyle style, const QRectF &bar, bool horizontal, double z0, double z1,
                          const ChartProjection &projection, bool dark);

// A pie as drawn in 3D: centre and radius of the flat pie, tilt (1 seen from above, less flatter), the
// thickness in pixels, the hole as a share of the radius (0 for a pie) and the rotation added to every
// slice's angle.
struct PieGeometry
{
    QPointF center;
    double radius = 0;
    double tilt = 0.6;
    double thickness = 0;
    double hole = 0;
    double rotation = 0;
};
struct PieSlice
{
    double startAngle = 0;   // degrees, counter-clockwise from 3 o'clock
    double spanAngle = 0;
};
// The geometry of a pie in a plot with the 3D options: the flat pie's centre and radius come from the chart.
PieGeometry PieGeometryFor(QPointF center, double radius, double hole, const Chart3DOptions &options);
// The faces of a slice's solid: its walls, then its top; faces of all slices are drawn walls first.
struct PieSliceFaces
{
    QList<ChartFace> walls;
    ChartFace top;
    QPointF labelAnchor;     // just outside the middle of the slice's outer edge, on the top face
};
PieSliceFaces PieFaces(const PieGeometry &pie, const PieSlice &slice, bool dark);
// The slice whose top face holds the point, -1 for none.
int PieSliceAt(const PieGeometry &pie, const QList<PieSlice> &slices, QPointF point);
// The slices of a pie of these values, in order, clockwise from twelve o'clock, each its share of the whole
// turn (a negative value counts as none; all none gives slices of no angle).
QList<PieSlice> PieSlicesOf(const QList<double> &values);
// The slices gathered into runs to be drawn as one: consecutive slices each narrower than minArc pixels on
// the pie's rim are gathered until the run is minArc wide, since the screen shows no more of them than their
// mixed colour; a wider slice, and the one apart (the highlighted), stays alone. Each run is its first and
// last slice; the runs cover every slice in order.
QList<std::pair<qsizetype, qsizetype>> PieSliceRuns(const PieGeometry &pie, const QList<PieSlice> &slices,
                                                    double minArc, qsizetype apart = -1);
// The slice a run is drawn as: from the first slice's start clockwise to the last one's end.
PieSlice PieRunSlice(const QList<PieSlice> &slices, qsizetype first, qsizetype last);
// Where the slices' labels of these sizes go: beside the middle of each slice's outer edge, to its right on
// the pie's right half and to its left on the left half. A label that would overlap one placed before it is
// left out (an empty rectangle): the thin slices of a pie of thousands of items keep their labels off the
// ones that can be read.
QList<QRectF> PieLabelPlaces(const PieGeometry &pie, const QList<PieSlice> &slices, const QList<QSizeF> &sizes);

// How the item labels of a bar chart are drawn: turned by angle degrees (0 across, 45, 90 upright), every
// second a line lower (alternate), and only every step-th shown so that the shown ones do not overlap.
struct CategoryLabelPlan
{
    int angle = 0;
    bool alternate = false;
    int step = 1;
    bool operator==(const CategoryLabelPlan &) const = default;
};
// The plan for labels of this widest width and line height along an axis giving each item room pixels,
// in a label orientation mode (0 across, 1 alternate, 45 or 90 turned). Across the vertical bars' axis a
// label that does not fit its room (3 pixels kept between labels; twice the room when they alternate) is
// turned upright, so that it is read whole and not cut to "..."; labels of horizontal bars (across, one
// above the other) and turned labels are thinned to one line per room.
CategoryLabelPlan PlanCategoryLabels(double widest, double lineHeight, double room, int mode, bool horizontalBars);

// A text of the item axis as the chart window draws it: turned by angle degrees anticlockwise about its
// anchor, its box relative to the anchor before turning, and bounds the rectangle it covers on the chart.
struct AxisText
{
    QString text;
    QPointF anchor;
    double angle = 0;
    QRectF box;
    QRectF bounds;
};
// The item axis of a bar chart as the window draws it: the shown labels, the ticks between items and the
// title, outside the plot (under it for vertical bars, left of it for horizontal ones, the first item on top).
struct ItemAxisPlaces
{
    QList<AxisText> labels;
    QList<QLineF> ticks;
    AxisText title;
};
// The length of a tick of the item axis, and the room kept between the ticks, the labels and the title.
constexpr double ItemTickLength = 5;
constexpr double ItemAxisGap = 3;
// How far labels of this widest width and line height reach out from the item axis when drawn by the plan.
double ItemLabelExtent(double widest, double lineHeight, const CategoryLabelPlan &plan, bool horizontalBars);
// The room outside the plot the item axis takes: ticks, labels reaching extent and a title of titleHeight.
double ItemAxisRoom(double extent, double titleHeight);
// Places the item axis of count items along the plot: labels holds each item's text (empty where the plan
// shows none) and widths their widths; the title, of titleSize, is centred on the plot beyond the labels.
ItemAxisPlaces PlaceItemAxis(const QRectF &plot, const QStringList &labels, const QList<double> &widths,
                             double lineHeight, const CategoryLabelPlan &plan, bool horizontalBars,
                             const QString &title, const QSizeF &titleSize);
