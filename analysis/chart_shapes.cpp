/*
 * Computes the geometry of a chart as polygons, lines and text boxes in chart coordinates and
 * paints nothing itself. A bar style becomes one or more convex solids in the bar's own unit
 * space; addSolid maps their faces through BarSpace and ChartProjection, drops those turned away
 * and shades the rest. A pie goes from values to slices in PieSlicesOf, while PieGeometryFor gives
 * the ellipse and thickness that the faces, the hit test and the label places all work from. The
 * item axis is planned first by PlanCategoryLabels; the same plan must then go to ItemLabelExtent
 * and PlaceItemAxis, or the reserved room and the drawn labels disagree. Only constants are shared
 * at file level, so each result depends on the arguments alone.
 */
#include "analysis/chart_shapes.h"

#include <QLineF>
#include <QSizeF>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// The smallest area a face keeps on the screen to be drawn.
constexpr double MinFaceArea = 0.05;
// Round shapes are drawn as polygons of this many sides.
constexpr int RoundSides = 32;

// A point or direction in the space normals are taken in: x to the right, y downwards as on the
// screen, z away from the viewer.
struct Vec3
{
    double x = 0;
    double y = 0;
    double z = 0;
};

Vec3 operator-(const Vec3 &a, const Vec3 &b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(const Vec3 &a, const Vec3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A vector without length stays zero instead of being divided by 0. addSolid relies on this: a
// face that collapsed to a line gets a zero normal, which its sight test then drops.
Vec3 normalized(const Vec3 &a)
{
    const double length = std::sqrt(dot(a, a));
    return length > 0 ? Vec3{a.x / length, a.y / length, a.z / length} : Vec3{};
}

// Shoelace formula. The modulo closes the polygon from its last point to its first, and the
// absolute value makes the direction of the points irrelevant; an empty polygon gives 0.
double polygonArea(const QPolygonF &polygon)
{
    double area = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF &a = polygon.at(i);
        const QPointF &b = polygon.at((i + 1) % polygon.size());
        area += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(area) / 2;
}

// A convex solid in the bar's own terms: u along the bar from its base (0) to its end (1), v across it
// (0 to 1) and w through its depth (0 front, 1 back).
struct LocalPoint
{
    double u = 0;
    double v = 0;
    double w = 0;
};
using LocalFace = QList<LocalPoint>;
// The points of a face may run either way round, because addSolid turns each normal away from the
// solid's centre. That test holds only for convex solids, so a concave shape has to be split into
// several.
struct Solid
{
    QList<LocalFace> faces;
    // An index into faces, not into the faces drawn, since some of those are dropped; -1 for none.
    int gradientFace = -1;   // the face drawn with the bar's gradient
};

// The outline of a shape on the front, as (u, v) points, extruded through the depth.
Solid prism(const QList<QPointF> &outline)
{
    Solid solid;
    LocalFace front;
    LocalFace back;
    for (const QPointF &p : outline) {
        front.append({p.x(), p.y(), 0});
        back.append({p.x(), p.y(), 1});
    }
    solid.faces.append(front);
    solid.faces.append(back);
    // One side per edge of the outline, the last edge leading back to the first point. An outline
    // of 32 points gives 34 faces: front, back and 32 sides.
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF &a = outline.at(i);
        const QPointF &b = outline.at((i + 1) % outline.size());
        solid.faces.append({{a.x(), a.y(), 0}, {b.x(), b.y(), 0}, {b.x(), b.y(), 1}, {a.x(), a.y(), 1}});
    }
    return solid;
}

// A section through v and w at u, extruded (or narrowed to a point) along the bar: base at u0 with the
// section, end at u1 with the section or, when apex, a point.
Solid alongBar(const QList<QPointF> &section, double u0, double u1, bool apexAtU1, bool apexAtU0)
{
    // At most one apex flag may be set. The end with the apex gets no cap, and its sides are
    // triangles meeting at the middle of the section (0.5, 0.5) instead of quadrilaterals.
    Solid solid;
    LocalFace start;
    LocalFace end;
    for (const QPointF &p : section) {
        start.append({u0, p.x(), p.y()});
        end.append({u1, p.x(), p.y()});
    }
    const LocalPoint apex0{u0, 0.5, 0.5};
    const LocalPoint apex1{u1, 0.5, 0.5};
    if (!apexAtU0)
        solid.faces.append(start);
    if (!apexAtU1)
        solid.faces.append(end);
    for (qsizetype i = 0; i < section.size(); ++i) {
        const qsizetype j = (i + 1) % section.size();
        if (apexAtU1)
            solid.faces.append({start.at(i), start.at(j), apex1});
        else if (apexAtU0)
            solid.faces.append({apex0, end.at(j), end.at(i)});
        else
            solid.faces.append({start.at(i), start.at(j), end.at(j), end.at(i)});
    }
    return solid;
}

// Sections are (v, w) points: the first runs across the bar, the second into its depth. The edge
// from (0, 0) to (1, 0) therefore becomes the front side of the box.
QList<QPointF> squareSection()
{
    return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}

// The circle fills the unit square, so a cylinder or cone touches the bar's borders across and in
// depth.
QList<QPointF> roundSection()
{
    QList<QPointF> section;
    for (int i = 0; i < RoundSides; ++i) {
        const double angle = 2 * M_PI * i / RoundSides;
        section.append({0.5 + 0.5 * std::cos(angle), 0.5 + 0.5 * std::sin(angle)});
    }
    return section;
}

// Outlines on the front as (u, v) points.
QList<QPointF> ellipseOutline()
{
    QList<QPointF> outline;
    for (int i = 0; i < RoundSides; ++i) {
        const double angle = 2 * M_PI * i / RoundSides;
        outline.append({0.5 + 0.5 * std::sin(angle), 0.5 + 0.5 * std::cos(angle)});
    }
    return outline;
}

// The radii are fractions of the bar's length and of its width, given apart so that a corner can
// be circular in pixels although the bar is not square.
QList<QPointF> roundRectangleOutline(double radiusU, double radiusV)
{
    QList<QPointF> outline;
    const int quarter = RoundSides / 4;
    // Around the rectangle, each corner's arc turning a quarter.
    const QPointF centers[4] = {{radiusU, radiusV}, {radiusU, 1 - radiusV}, {1 - radiusU, 1 - radiusV}, {1 - radiusU, radiusV}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= quarter; ++i) {
            // The angle falls by a quarter turn per corner, so the arcs join in order. Corner 0
            // runs from -90 to -180 degrees, that is from (radiusU, 0) to (0, radiusV); corner 1
            // goes on from (0, 1 - radiusV). Both ends of each arc are included, which makes 9
            // points per corner and leaves the straight edges between the arcs.
            const double angle = -M_PI / 2 - corner * M_PI / 2 - (M_PI / 2) * i / quarter;
            outline.append({centers[corner].x() + radiusU * std::cos(angle), centers[corner].y() + radiusV * std::sin(angle)});
        }
    }
    return outline;
}

// Ties the unit space of a solid to one bar. It gives two pictures of a point: model() in pixels
// for normals and shading, and screen() through the projection for drawing.
struct BarSpace
{
    QRectF bar;
    bool horizontal = false;
    // The part of the chart's depth the bar takes, as fractions from the front plane (0) to the
    // back plane (1).
    double z0 = 0;
    double z1 = 1;
    double modelDepth = 1;            // the depth's extent in the space the normals are taken in
    // Not owned; it must be set before screen() or addSolid is used and must outlive this object.
    const ChartProjection *projection = nullptr;

    // The point on the front plane and the depth fraction of a local point.
    QPointF front(const LocalPoint &p) const
    {
        // A horizontal bar grows to the right with v running down. A vertical one grows upwards
        // from the bottom edge, hence the minus, as y increases downwards.
        return horizontal ? QPointF(bar.left() + p.u * bar.width(), bar.top() + p.v * bar.height())
                          : QPointF(bar.left() + p.v * bar.width(), bar.bottom() - p.u * bar.height());
    }
    double depth(const LocalPoint &p) const { return z0 + p.w * (z1 - z0); }
    Vec3 model(const LocalPoint &p) const
    {
        const QPointF f = front(p);
        // The depth is scaled by modelDepth so that all three axes are in pixels; a raw fraction
        // of 0 to 1 would make the solid almost flat and its normals wrong.
        return {f.x(), f.y(), p.w * modelDepth};
    }
    QPointF screen(const LocalPoint &p) const { return projection->map(front(p), depth(p)); }
};

// The light falls from the top left, in front.
const Vec3 Light = normalized({-0.3, -0.6, -0.75});

// The light on the face is measured against the light on a face looking straight at the viewer, so
// the front keeps the full colour. With Light as set, the front gets 1.0, the top 0.55 + 0.45 *
// 0.8 = 0.91, a left side 0.73 and a right side, turned from the light, 0.55. Without dark, no
// face is darkened.
double faceShade(const Vec3 &normal, bool dark)
{
    if (!dark)
        return 1.0;
    const double front = dot({0, 0, -1}, Light);
    return std::clamp(0.55 + 0.45 * std::max(0.0, dot(normal, Light)) / front, 0.55, 1.0);
}

// Appends the visible faces of one solid in the solid's own order. No sorting by depth is needed
// within it, because the faces of a convex solid that look at the viewer do not cover each other.
void addSolid(QList<ChartFace> &faces, const Solid &solid, const BarSpace &space, bool dark)
{
    Vec3 centre;
    int points = 0;
    for (const LocalFace &face : solid.faces) {
        for (const LocalPoint &p : face) {
            const Vec3 m = space.model(p);
            centre = {centre.x + m.x, centre.y + m.y, centre.z + m.z};
            ++points;
        }
    }
    if (points == 0)
        return;
    // The mean counts a corner once for each face it belongs to. It need not be the exact centre;
    // any point inside the solid serves to tell outwards from inwards.
    centre = {centre.x / points, centre.y / points, centre.z / points};
    // The line of sight in the model's space: points along it fall on one point of the screen.
    const QPointF shift = space.projection->offset() * ((space.z1 - space.z0) / space.modelDepth);
    // Going one unit deeper moves a point by shift on the screen, so stepping back by shift keeps
    // it in place. In a flat chart shift is zero and the sight is (0, 0, 1): of a box only the
    // front remains. The narrowing of a perspective view is not part of this direction.
    const Vec3 sight{-shift.x(), -shift.y(), 1};
    for (qsizetype index = 0; index < solid.faces.size(); ++index) {
        const LocalFace &face = solid.faces.at(index);
        if (face.size() < 3)
            continue;
        Vec3 faceCentre;
        for (const LocalPoint &p : face) {
            const Vec3 m = space.model(p);
            faceCentre = {faceCentre.x + m.x, faceCentre.y + m.y, faceCentre.z + m.z};
        }
        faceCentre = {faceCentre.x / face.size(), faceCentre.y / face.size(), faceCentre.z / face.size()};
        Vec3 normal;
        for (qsizetype i = 0; i < face.size(); ++i) {
            // Newell's normal: sound for any planar polygon, whatever the order of its points.
            const Vec3 a = space.model(face.at(i));
            const Vec3 b = space.model(face.at((i + 1) % face.size()));
            normal.x += (a.y - b.y) * (a.z + b.z);
            normal.y += (a.z - b.z) * (a.x + b.x);
            normal.z += (a.x - b.x) * (a.y + b.y);
        }
        normal = normalized(normal);
        // The order of a face's points decides the sign of the normal, so it is turned to point
        // from the solid's centre outwards.
        if (dot(normal, faceCentre - centre) < 0)
            normal = {-normal.x, -normal.y, -normal.z};
        // A visible face has its normal against the line of sight. The small tolerance also drops
        // faces seen exactly edge-on and those with a zero normal.
        if (dot(normal, sight) >= -1e-9)
            continue;   // turned away
        QPolygonF polygon;
        for (const LocalPoint &p : face)
            polygon.append(space.screen(p));
        if (polygonArea(polygon) < MinFaceArea)
            continue;
        ChartFace drawn{polygon, faceShade(normal, dark)};
        // Compared by the index in the solid, since the position in the list of drawn faces shifts
        // with each face dropped and with each solid drawn before.
        drawn.gradient = index == solid.gradientFace;
        faces.append(drawn);
    }
}

Solid box()
{
    return alongBar(squareSection(), 0, 1, false, false);
}

} // namespace

// Only a perspective view narrows towards the back: a perspective of 50 gives a shrink of 0.15 and
// the full 100 gives 0.3, so the back plane is then 0.7 times the size of the front.
ChartProjection::ChartProjection(const QRectF &plot, const Chart3DOptions &options)
    : m_center(plot.center())
    , m_offset(DepthOffset(plot.size(), options))
{
    if (options.view3D && !options.orthogonal)
        m_shrink = std::clamp(options.perspective, 0, 100) / 100.0 * 0.3;
}

// At z 0 a point stays where it is. Deeper points draw in towards the plot's centre and move by
// the offset: with a shrink of 0.3, a point 100 pixels right of the centre lies 70 right of it at
// z 1, plus the whole offset.
QPointF ChartProjection::map(QPointF front, double z) const
{
    return m_center + (front - m_center) * (1 - m_shrink * z) + m_offset * z;
}

// How far the back plane is moved from the front plane on the screen. At 100 percent the depth is
// a quarter of the plot's shorter side: 75 pixels for a plot of 400 x 300, which an orthogonal
// view draws as about 53 to the right and 53 up.
QPointF DepthOffset(const QSizeF &plot, const Chart3DOptions &options)
{
    if (!options.view3D)
        return {};
    const double depth = std::min(plot.width(), plot.height()) * std::clamp(options.percent, 1, 100) / 400.0;
    if (options.orthogonal)
        return QPointF(depth * M_SQRT1_2, -depth * M_SQRT1_2);
    // The turn of the chart to the left and its tilt towards the viewer, as angles from the front view.
    const auto angleOf = [](int degrees) {
        // The remainder of a negative number is negative in C++, so 360 is added and the remainder
        // taken again: -15 becomes 345. Angles above 180 then count as turns the other way, so a
        // rotation of 345 moves the back to the right by sin 15 degrees and 15 moves it to the
        // left.
        const int turned = ((degrees % 360) + 360) % 360;
        return qDegreesToRadians(double(turned > 180 ? 360 - turned : -turned));
    };
    return QPointF(depth * std::sin(angleOf(options.rotation)), -depth * std::sin(angleOf(options.elevation)));
}

// Pies get no room for a back plane here, as PieGeometryFor fits their thickness itself; the zoom
// applies to them too.
QRectF PlotAreaFor(const QRectF &automatic, const Chart3DOptions &options, bool round)
{
    QRectF plot = automatic;
    if (options.view3D && !round) {
        // Room for the back plane on the side it is drawn to.
        QPointF offset = DepthOffset(plot.size(), options);
        // The offset depends on the size of the plot, which shrinks as room is taken. An
        // orthogonal 400 x 300 area at 100 percent first gives up 53 pixels; the smaller plot
        // needs only about 44, so the second pass starts again from the full area and ends near
        // 356 x 256.
        for (int pass = 0; pass < 2; ++pass) {
            QRectF room = automatic;
            if (offset.x() > 0)
                room.setRight(room.right() - offset.x());
            else
                room.setLeft(room.left() - offset.x());
            if (offset.y() < 0)
                room.setTop(room.top() - offset.y());
            else
                room.setBottom(room.bottom() - offset.y());
            plot = room;
            offset = DepthOffset(plot.size(), options);
        }
    }
    // The zoom keeps the centre, so a value above 100 can carry the plot beyond the automatic
    // area.
    if (options.view3D && options.zoom != 100) {
        const double scale = std::clamp(options.zoom, 1, 150) / 100.0;
        const QPointF centre = plot.center();
        plot = QRectF(0, 0, plot.width() * scale, plot.height() * scale);
        plot.moveCenter(centre);
    }
    // When the room taken leaves no width or height, the automatic area is used whole.
    return plot.isValid() ? plot : automatic;
}

QList<ChartFace> BarFaces(BarStyle style, const QRectF &bar, bool horizontal, double z0, double z1,
                          const ChartProjection &projection, bool dark)
{
    QList<ChartFace> faces;
    const QRectF normalizedBar = bar.normalized();
    // A bar without length, such as that of a value of 0, has no faces. Returning here also keeps
    // the divisions by along and across below from dividing by 0.
    if (normalizedBar.width() <= 0 || normalizedBar.height() <= 0)
        return faces;
    BarSpace space;
    space.bar = normalizedBar;
    space.horizontal = horizontal;
    space.z0 = z0;
    space.z1 = z1;
    const double across = horizontal ? normalizedBar.height() : normalizedBar.width();
    const double along = horizontal ? normalizedBar.width() : normalizedBar.height();
    // For normals, a bar is taken to be as deep as it is wide, so the shading of a style does not
    // change with the chart's depth. The minimum of 1 keeps very thin bars from giving a huge
    // shift in addSolid, which divides by it.
    space.modelDepth = std::max(across, 1.0);
    space.projection = &projection;

    switch (style) {
    case BarStyle::Pyramid:
        addSolid(faces, alongBar(squareSection(), 0, 1, true, false), space, dark);
        break;
    case BarStyle::InvertedPyramid:
        addSolid(faces, alongBar(squareSection(), 0, 1, false, true), space, dark);
        break;
    case BarStyle::Cylinder:
        addSolid(faces, alongBar(roundSection(), 0, 1, false, false), space, dark);
        break;
    case BarStyle::Cone:
        addSolid(faces, alongBar(roundSection(), 0, 1, true, false), space, dark);
        break;
    case BarStyle::InvertedCone:
        addSolid(faces, alongBar(roundSection(), 0, 1, false, true), space, dark);
        break;
    case BarStyle::Ellipse:
        addSolid(faces, prism(ellipseOutline()), space, dark);
        break;
    case BarStyle::Diamond:
        addSolid(faces, prism({{0, 0.5}, {0.5, 1}, {1, 0.5}, {0.5, 0}}), space, dark);
        break;
    case BarStyle::SlantCube:
        // The base covers the first three quarters of the width and the end the last three, so the
        // shape leans by a quarter yet stays within the bar.
        addSolid(faces, prism({{0, 0}, {0, 0.75}, {1, 1}, {1, 0.25}}), space, dark);
        break;
    case BarStyle::RoundRectangle: {
        // The radius is in pixels and is turned into a fraction for each direction. A bar 40 wide
        // and 200 long has a radius of 8, passed as 0.04 along and 0.2 across, which draws
        // circular corners.
        const double radius = std::min(across, along) * 0.2;
        addSolid(faces, prism(roundRectangleOutline(radius / along, radius / across)), space, dark);
        break;
    }
    case BarStyle::Arrow:
    case BarStyle::InvertedArrow: {
        // The head takes at most half the bar and is no longer than the bar is wide.
        const double head = std::min(0.5, across * 0.8 / along);
        // An arrow's outline is concave, so shaft and head are separate convex solids that meet at
        // the head's base. The shaft is half as wide as the bar.
        if (style == BarStyle::Arrow) {
            addSolid(faces, prism({{0, 0.25}, {1 - head, 0.25}, {1 - head, 0.75}, {0, 0.75}}), space, dark);
            addSolid(faces, prism({{1 - head, 0}, {1, 0.5}, {1 - head, 1}}), space, dark);
        } else {
            addSolid(faces, prism({{head, 0}, {0, 0.5}, {head, 1}}), space, dark);
            addSolid(faces, prism({{head, 0.25}, {1, 0.25}, {1, 0.75}, {head, 0.75}}), space, dark);
        }
        break;
    }
    case BarStyle::RectangleGradient: {
        Solid solid = box();
        solid.gradientFace = -1;
        // The front of the box carries the gradient: the face whose points all lie at the front.
        for (qsizetype i = 0; i < solid.faces.size(); ++i) {
            const LocalFace &face = solid.faces.at(i);
            // Exact comparison is sound here, because squareSection gives w as the literal 0, not
            // as a computed value.
            if (std::all_of(face.cbegin(), face.cend(), [](const LocalPoint &p) { return p.w == 0; }))
                solid.gradientFace = int(i);
        }
        addSolid(faces, solid, space, dark);
        break;
    }
    case BarStyle::BevelRectangle: {
        addSolid(faces, box(), space, dark);
        // The front face framed by a bevel: lighter above and to the left, darker below and to the right.
        const double bevel = std::min(6.0, std::min(across, along) * 0.15);
        const QRectF outer = normalizedBar;
        const QRectF inner = outer.adjusted(bevel, bevel, -bevel, -bevel);
        if (inner.isValid() && bevel > 0) {
            const auto onFront = [&](QPointF p) { return projection.map(p, z0); };
            const QPointF o1 = onFront(outer.topLeft()), o2 = onFront(outer.topRight()),
                          o3 = onFront(outer.bottomRight()), o4 = onFront(outer.bottomLeft());
            const QPointF i1 = onFront(inner.topLeft()), i2 = onFront(inner.topRight()),
                          i3 = onFront(inner.bottomRight()), i4 = onFront(inner.bottomLeft());
            // The frame is appended after the box because it lies on the box's front face and has
            // to be painted over it. These shades are fixed and do not depend on dark.
            faces.append({QPolygonF({o1, o2, i2, i1}), 1.3});
            faces.append({QPolygonF({o1, i1, i4, o4}), 1.2});
            faces.append({QPolygonF({o2, o3, i3, i2}), 0.75});
            faces.append({QPolygonF({o4, i4, i3, o3}), 0.65});
        }
        break;
    }
    case BarStyle::Rectangle:
    default:
        addSolid(faces, box(), space, dark);
        break;
    }
    return faces;
}

PieGeometry PieGeometryFor(QPointF center, double radius, double hole, const Chart3DOptions &options)
{
    PieGeometry pie;
    pie.center = center;
    pie.radius = radius;
    // The hole is a fraction of the radius; the limit leaves a ring of at least 5 percent.
    pie.hole = std::clamp(hole, 0.0, 0.95);
    if (!options.view3D) {
        pie.tilt = 1.0;
        return pie;
    }
    if (options.orthogonal) {
        pie.tilt = 0.55;
    } else {
        const int turned = ((options.elevation % 360) + 360) % 360;
        const double pitch = qDegreesToRadians(double(turned > 180 ? 360 - turned : turned));
        // The tilt is the height of the pie's ellipse relative to its width. An elevation of 345
        // is 15 degrees from the front and gives 0.52; from 30 degrees on, up to 150, the pie is a
        // full circle. The lower limit keeps the top from closing to a line and lets PieSliceAt
        // divide by the tilt.
        pie.tilt = std::clamp(std::abs(std::sin(pitch)) * 2, 0.2, 1.0);
        // Turns the option round into counter-clockwise degrees, the way the slices' angles run:
        // 345 becomes 15 and 0 stays 0.
        pie.rotation = double((360 - ((options.rotation % 360) + 360) % 360) % 360);
    }
    // At 100 percent a pie of radius 100 is 35 pixels thick.
    pie.thickness = radius * std::clamp(options.percent, 1, 100) / 100.0 * 0.35;
    // The solid is kept within the flat pie's height.
    pie.center.ry() -= pie.thickness / 2;
    return pie;
}

namespace {

// Angles run counter-clockwise from three o'clock, hence the minus for a y that grows downwards.
// The tilt flattens only the vertical part; level is 0 on the top face and 1 on the underside.
QPointF piePoint(const PieGeometry &pie, double degrees, double radius, double level)
{
    const double angle = qDegreesToRadians(degrees);
    return {pie.center.x() + radius * std::cos(angle),
            pie.center.y() - radius * std::sin(angle) * pie.tilt + level * pie.thickness};
}

// The parts of [from, to] (degrees) that lie in the half turns [low + 360k, low + 180 + 360k].
QList<std::pair<double, double>> halfTurnParts(double from, double to, double low)
{
    QList<std::pair<double, double>> parts;
    // Starts at the last half turn beginning at or before from. A long slice can meet the same
    // half twice: 100 to 400 degrees with low 0 gives 100 to 180 and 360 to 400. An empty slice
    // gives no parts.
    const double first = std::floor((from - low) / 360.0) * 360.0 + low;
    for (double start = first; start < to; start += 360.0) {
        const double a = std::max(from, start);
        const double b = std::min(to, start + 180.0);
        if (b > a)
            parts.append({a, b});
    }
    return parts;
}

// A closed band: along the upper edge from one angle to the other, then back along the lower edge.
// The steps amount to 64 for a full turn, 16 for a quarter and at least 2.
QPolygonF wall(const PieGeometry &pie, double from, double to, double radius)
{
    QPolygonF polygon;
    const int steps = std::max(2, int(std::ceil((to - from) / 360.0 * RoundSides * 2)));
    for (int i = 0; i <= steps; ++i)
        polygon.append(piePoint(pie, from + (to - from) * i / steps, radius, 0));
    for (int i = steps; i >= 0; --i)
        polygon.append(piePoint(pie, from + (to - from) * i / steps, radius, 1));
    return polygon;
}

} // namespace

PieSliceFaces PieFaces(const PieGeometry &pie, const PieSlice &slice, bool dark)
{
    PieSliceFaces faces;
    const double from = slice.startAngle + pie.rotation;
    const double to = from + std::max(0.0, slice.spanAngle);
    const double inner = pie.radius * pie.hole;
    const double wallShade = dark ? 0.7 : 0.9;
    if (pie.thickness > 0) {
        // The hole's wall shows at the back, the outer wall at the front.
        if (inner > 0) {
            // Angles from 0 to 180 are the upper half on the screen, which is the far side of the
            // pie. Only there does the inside of the hole look towards the viewer.
            for (const auto &[a, b] : halfTurnParts(from, to, 0))
                faces.walls.append({wall(pie, a, b, inner), wallShade * 0.85});
        }
        for (const auto &[a, b] : halfTurnParts(from, to, 180))
            faces.walls.append({wall(pie, a, b, pie.radius), wallShade});
    }
    QPolygonF top;
    const int steps = std::max(2, int(std::ceil((to - from) / 360.0 * RoundSides * 2)));
    for (int i = 0; i <= steps; ++i)
        top.append(piePoint(pie, from + (to - from) * i / steps, pie.radius, 0));
    // With a hole the outline returns along the inner arc and forms a piece of a ring; without one
    // it closes through the centre as a wedge.
    if (inner > 0) {
        for (int i = steps; i >= 0; --i)
            top.append(piePoint(pie, from + (to - from) * i / steps, inner, 0));
    } else {
        top.append(pie.center);
    }
    faces.top = {top, 1.0};
    faces.labelAnchor = piePoint(pie, (from + to) / 2, pie.radius * 1.08, 0);
    return faces;
}

// Tests against the top face alone; a point on a wall outside that ellipse, or in the hole, gives
// -1. Undoing the tilt turns the ellipse back into a circle, so plain distance and angle decide.
int PieSliceAt(const PieGeometry &pie, const QList<PieSlice> &slices, QPointF point)
{
    if (pie.radius <= 0 || pie.tilt <= 0)
        return -1;
    const double dx = point.x() - pie.center.x();
    const double dy = (pie.center.y() - point.y()) / pie.tilt;
    const double distance = std::hypot(dx, dy);
    if (distance > pie.radius || distance < pie.radius * pie.hole)
        return -1;
    double angle = qRadiansToDegrees(std::atan2(dy, dx));
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const double from = slices.at(i).startAngle + pie.rotation;
        // Brings the angle past the slice's start into 0 to 360, whatever turn either is counted
        // in: 170 against a start of -200 is 370, so 10. The strict comparison below keeps slices
        // of no span from being hit.
        const double turned = std::fmod(std::fmod(angle - from, 360.0) + 360.0, 360.0);
        if (turned < slices.at(i).spanAngle)
            return int(i);
    }
    return -1;
}

// Gives one slice per value, so indexes match those of the values. Negative values count as 0, and
// when nothing is left to share all spans are 0. Values 1 and 3 give the slices 0 to 90 (twelve to
// three o'clock) and -270 to 0.
QList<PieSlice> PieSlicesOf(const QList<double> &values)
{
    double total = 0;
    for (const double value : values)
        total += std::max(0.0, value);
    QList<PieSlice> slices;
    slices.reserve(values.size());
    double turned = 0;   // degrees clockwise from twelve o'clock
    for (const double value : values) {
        const double span = total > 0 ? std::max(0.0, value) * 360.0 / total : 0.0;
        // The drawing's angles run counter-clockwise from three o'clock.
        slices.append({90.0 - turned - span, span});
        turned += span;
    }
    return slices;
}

// Joins neighbouring slices too thin to draw by themselves. The runs are pairs of first and last
// index, both included, that cover all slices in order without gaps. The slice apart is never
// joined; an index outside the list sets none apart.
QList<std::pair<qsizetype, qsizetype>> PieSliceRuns(const PieGeometry &pie, const QList<PieSlice> &slices,
                                                    double minArc, qsizetype apart)
{
    QList<std::pair<qsizetype, qsizetype>> runs;
    const double pixelsPerDegree = std::max(0.0, pie.radius) * M_PI / 180.0;
    const auto arcOf = [&](qsizetype i) { return std::max(0.0, slices.at(i).spanAngle) * pixelsPerDegree; };
    qsizetype i = 0;
    while (i < slices.size()) {
        qsizetype last = i;
        // With a radius of 100 a degree is about 1.75 pixels. For a minArc of 3 and spans of 1, 1,
        // 1 and 90 degrees, the first two join (3.5 pixels), the third stands alone because the
        // wide slice ends its run, and the fourth is its own. A run can thus stay thinner than
        // minArc.
        if (i != apart && arcOf(i) < minArc) {
            double arc = arcOf(i);
            while (arc < minArc && last + 1 < slices.size() && last + 1 != apart && arcOf(last + 1) < minArc)
                arc += arcOf(++last);
        }
        runs.append({i, last});
        i = last + 1;
    }
    return runs;
}

// Expects a run from PieSliceRuns, with first not after last. Slices from 80 to 90 and from 60 to
// 80 merge into one starting at 60 with a span of 30.
PieSlice PieRunSlice(const QList<PieSlice> &slices, qsizetype first, qsizetype last)
{
    // Slices run clockwise: each later one starts at a smaller angle and ends where the one before starts.
    PieSlice run = slices.at(last);
    for (qsizetype i = first; i < last; ++i)
        run.spanAngle += std::max(0.0, slices.at(i).spanAngle);
    run.spanAngle = std::max(0.0, run.spanAngle);
    return run;
}

// Places labels in slice order, so an earlier slice wins when two would overlap. The result keeps
// one entry per slice, a null rectangle where the label is left out.
QList<QRectF> PieLabelPlaces(const PieGeometry &pie, const QList<PieSlice> &slices, const QList<QSizeF> &sizes)
{
    QList<QRectF> places;
    places.reserve(slices.size());
    QList<QRectF> placed;
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const PieSlice &slice = slices.at(i);
        // A missing size reads as an invalid QSizeF, which counts as empty, so that slice gets no
        // label.
        const QSizeF size = sizes.value(i);
        const QPointF anchor =
            piePoint(pie, slice.startAngle + pie.rotation + std::max(0.0, slice.spanAngle) / 2, pie.radius * 1.08, 0);
        // Labels left of the centre end at their anchor and the others start there, so the text
        // runs away from the pie.
        const double left = anchor.x() < pie.center.x() ? anchor.x() - size.width() : anchor.x();
        const QRectF place(left, anchor.y() - size.height() / 2, size.width(), size.height());
        const bool free = std::none_of(placed.cbegin(), placed.cend(),
                                       [&place](const QRectF &other) { return other.intersects(place); });
        if (free && !size.isEmpty()) {
            placed.append(place);
            places.append(place);
        } else {
            places.append(QRectF());
        }
    }
    return places;
}

// Decides how labels fit when each item has room pixels along the axis. Labels that do not fit
// across are turned upright rather than cut, and step tells how many items share one label.
CategoryLabelPlan PlanCategoryLabels(double widest, double lineHeight, double room, int mode, bool horizontalBars)
{
    CategoryLabelPlan plan;
    const auto stepFor = [room](double needed) {
        // The small subtraction keeps a rounding error from adding a step when the labels fit
        // exactly. A line of 14 pixels in a room of 8 needs a step of 2.
        return room > 0 ? std::max(1, int(std::ceil(needed / room - 1e-9))) : 1;
    };
    if (horizontalBars) {
        plan.step = stepFor(lineHeight);
        return plan;
    }
    if (mode == 45 || mode == 90) {
        plan.angle = mode;
        // A line slanted by 45 degrees takes its height times the root of 2 along the axis: 14
        // pixels become 19.8, which is a step of 3 in a room of 8.
        plan.step = stepFor(mode == 45 ? lineHeight * M_SQRT2 : lineHeight);
        return plan;
    }
    // Alternating labels sit on two lines, so each may use the room of two items. With a room of
    // 50 and a widest label of 80, mode 1 fits (83 of 100), while a single line does not and turns
    // upright.
    const double across = mode == 1 ? 2 * room : room;
    if (widest + 3 <= across) {
        plan.alternate = mode == 1;
        return plan;
    }
    plan.angle = 90;
    plan.step = stepFor(lineHeight);
    return plan;
}

// The depth of the label band measured away from the axis. At 45 degrees it is the height of the
// turned box: a label of 60 x 14 takes about 52 pixels.
double ItemLabelExtent(double widest, double lineHeight, const CategoryLabelPlan &plan, bool horizontalBars)
{
    if (horizontalBars)
        return widest;
    switch (plan.angle) {
    case 90: return widest;
    case 45: return (widest + lineHeight) * M_SQRT1_2;
    default: return plan.alternate ? 2 * lineHeight : lineHeight;
    }
}

// Adds up the same distances PlaceItemAxis uses from the axis outwards, plus a closing gap. A
// change to the spacing must be made in both, or the title leaves the room reserved for it.
double ItemAxisRoom(double extent, double titleHeight)
{
    return ItemTickLength + ItemAxisGap + extent + (titleHeight > 0 ? ItemAxisGap + titleHeight : 0) + ItemAxisGap;
}

namespace {

AxisText axisText(const QString &text, QPointF anchor, double angle, const QRectF &box)
{
    // The box is given relative to the anchor, so it is turned about the anchor and then moved to
    // it. Qt's positive angles turn clockwise on the screen; the minus makes angle
    // counter-clockwise, so 90 reads from the bottom up.
    QTransform turn;
    turn.translate(anchor.x(), anchor.y());
    turn.rotate(-angle);
    return {text, anchor, angle, box, turn.mapRect(box)};
}

} // namespace

// The plan's step thins only the ticks here. A label is left out by passing an empty text, which
// keeps its item's place on the axis.
ItemAxisPlaces PlaceItemAxis(const QRectF &plot, const QStringList &labels, const QList<double> &widths,
                             double lineHeight, const CategoryLabelPlan &plan, bool horizontalBars,
                             const QString &title, const QSizeF &titleSize)
{
    ItemAxisPlaces places;
    const qsizetype count = labels.size();
    // Without items there is neither axis nor title, and the division by count below is avoided.
    if (count == 0)
        return places;
    const double length = horizontalBars ? plot.height() : plot.width();
    const double room = length / double(count);
    // A step below 1 would keep the tick loop from advancing.
    const int step = std::max(1, plan.step);
    double widest = 0;
    for (qsizetype i = 0; i < count; ++i) {
        // Texts left out do not count, so the title moves no further out than the labels shown
        // require.
        if (!labels.at(i).isEmpty())
            widest = std::max(widest, widths.value(i));
    }
    const double extent = ItemLabelExtent(widest, lineHeight, plan, horizontalBars);
    // Ticks at the items' borders, thinned as the labels are.
    for (qsizetype border = 0; border <= count; border += step) {
        const double along = (horizontalBars ? plot.top() : plot.left()) + double(border) * room;
        places.ticks.append(horizontalBars ? QLineF(plot.left() - ItemTickLength, along, plot.left(), along)
                                           : QLineF(along, plot.bottom(), along, plot.bottom() + ItemTickLength));
    }
    // The loop misses the end of the axis when the step does not divide the count: 7 items in
    // steps of 3 have ticks at 0, 3 and 6, and this adds the one at 7.
    if (count % step != 0) {
        const double end = horizontalBars ? plot.bottom() : plot.right();
        places.ticks.append(horizontalBars ? QLineF(plot.left() - ItemTickLength, end, plot.left(), end)
                                           : QLineF(end, plot.bottom(), end, plot.bottom() + ItemTickLength));
    }
    const double out = ItemTickLength + ItemAxisGap;
    for (qsizetype i = 0; i < count; ++i) {
        const QString &text = labels.at(i);
        if (text.isEmpty())
            continue;
        const double width = widths.value(i);
        const double middle = (horizontalBars ? plot.top() : plot.left()) + (double(i) + 0.5) * room;
        if (horizontalBars) {
            // Across, right-aligned to the axis.
            places.labels.append(axisText(text, QPointF(plot.left() - out, middle), 0,
                                          QRectF(-width, -lineHeight / 2, width, lineHeight)));
            continue;
        }
        const double top = plot.bottom() + out;
        switch (plan.angle) {
        case 90:
            // Upright, read from the bottom up, ending at the axis.
            places.labels.append(axisText(text, QPointF(middle, top), 90,
                                          QRectF(-width, -lineHeight / 2, width, lineHeight)));
            break;
        // Turning lifts the upper right corner of the box above the anchor by half the line height
        // times the root of one half. The anchor is lowered by that much, about 5 pixels for a
        // line of 14, so the corner just reaches the label line.
        case 45:
            // Turned, ending at the axis, its top corner under the item.
            places.labels.append(axisText(text, QPointF(middle, top + lineHeight * M_SQRT1_2 / 2), 45,
                                          QRectF(-width, -lineHeight / 2, width, lineHeight)));
            break;
        default: {
            // Across, centred under the item; alternating labels every second a line lower.
            const double lower = plan.alternate && i % 2 == 1 ? lineHeight : 0;
            places.labels.append(axisText(text, QPointF(middle, top + lower), 0,
                                          QRectF(-width / 2, 0, width, lineHeight)));
            break;
        }
        }
    }
    // Beside horizontal bars the title is turned upright, and its box lies above the anchor before
    // the turn, so that it ends up to the left of it, away from the labels.
    if (!title.isEmpty()) {
        const double beyond = out + extent + ItemAxisGap;
        places.title = horizontalBars
            ? axisText(title, QPointF(plot.left() - beyond, plot.center().y()), 90,
                       QRectF(-titleSize.width() / 2, -titleSize.height(), titleSize.width(), titleSize.height()))
            : axisText(title, QPointF(plot.center().x(), plot.bottom() + beyond), 0,
                       QRectF(-titleSize.width() / 2, 0, titleSize.width(), titleSize.height()));
    }
    return places;
}
