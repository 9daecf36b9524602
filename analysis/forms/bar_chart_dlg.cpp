/*
 * Shows a list of labelled values as upright or horizontal bars, a pie, a donut or a word cloud,
 * and lets the user sort, trim, recolour, copy, save and print it. DisplayFrequency or
 * DisplayChart stores a source and marks a refresh as pending; FormActivate then runs ShowChart,
 * which turns the source into points, titles and an axis scale. drawPoints hands the points to
 * buildSeries for bars and pies, or to RebuildCloud for the cloud. buildSeries makes a new QChart
 * that lays out the axes, while ChartDepthItem paints bars, slices and item labels over it from
 * the fields buildSeries filled. A change to m_look or m_settings shows once buildSeries has run
 * again; going through ShowChart instead takes the points from the source anew and drops sorting
 * and removals.
 */
#include "analysis/forms/bar_chart_dlg.h"

#include "analysis/coding_frequency.h"
#include "analysis/forms/chart_editor_dlg.h"
#include "analysis/forms/chart_options_dlg.h"
#include "analysis/forms/color_palette_dlg.h"
#include "analysis/forms/sort_chart_dlg.h"
#include "analysis/forms/tag_options_dlg.h"
#include "analysis/forms/tool_buttons.h"
#include "analysis/forms/word_cloud.h"
#include "output/output_commands.h"
#include "platform/widgets/interface_translation.h"
#include "platform/table/dbf_table.h"
#include "store/coding/codebook_model.h"
#include "store/forms/form_state.h"
#include "store/forms/shared_printer.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/rights.h"
#include "store/wait_cursor.h"

#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSet>
#include <QSvgGenerator>
#include <QBuffer>
#include <QToolButton>
#include <QValueAxis>
#include <QWindow>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// The constructor does not set this pointer; the destructor clears it when it points to the window
// being destroyed.
TBarChartDlg *BarChartDlg = nullptr;

namespace {

// The share of the plot's smaller side a pie takes, and of a donut's radius its hole.
constexpr double PieSize = 0.7;
constexpr double DonutHole = 0.45;
// A slice narrower than this on the rim, in pixels, is drawn together with its thin neighbours.
constexpr double ThinSliceArc = 1.0;
// How often a long cloud layout shows its progress.
constexpr qint64 CloudPaintEveryMs = 500;

// A shade of 1.0 leaves the colour as it is, since lighter(100) changes nothing; 0.5 becomes
// darker(200), half the brightness, and 1.2 becomes lighter(120).
QColor shaded(const QColor &color, double shade)
{
    if (shade >= 1.0)
        return color.lighter(int(std::lround(shade * 100)));
    // The lower limit of 0.05 keeps a shade of 0 from dividing by zero: the darkest factor is 100
    // / 0.05 = 2000.
    return color.darker(int(std::lround(100 / std::max(shade, 0.05))));
}

// Maps the stored grid style number to a pen; 0 and numbers outside 1 to 4 give a solid line.
Qt::PenStyle gridPenStyle(int item)
{
    switch (item) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// A value axis ruled and labelled at the scale's ticks, each label in the chart's number format
// ("#,##0.#", "#,##0.0"). Its lines are the ends of ranges named by their labels.
QCategoryAxis *newValueAxis(const AxisScale &scale, bool percent)
{
    // The axis has no parent yet: the caller passes it to QChart::addAxis, which takes ownership.
    auto *axis = new QCategoryAxis;
    axis->setRange(scale.minimum, scale.maximum);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const QString format = ChartValueFormat(scale.increment, percent);
    const QList<double> ticks = AxisTicks(scale);
    // The first range begins at the first tick, or at the axis minimum when there are no ticks;
    // each append below ends a range at its tick, where the label then stands.
    axis->setStartValue(ticks.value(0, scale.minimum));
    // QCategoryAxis refuses a label it already holds, so a repeated text would cost its tick both
    // line and label. If 0.01 and 0.02 both read "0", the second is appended as "0" plus the mark.
    QSet<QString> used;
    for (const double tick : ticks) {
        QString label = FormatChartValue(tick, format);
        // A range is named once: two ticks that read alike (a step below the format's decimal) are told
        // apart by an invisible mark.
        while (used.contains(label))
            label += QChar(0x200B);
        used.insert(label);
        axis->append(label, tick);
    }
    return axis;
}

// A gradient across a face's bounds in one of the "Gradient:" directions.
QBrush gradientBrush(const QRectF &bounds, int direction, const QColor &color)
{
    // The lighter tone lies at the start of the gradient and the face's own colour at its end.
    const QColor light = color.lighter(170);
    if (direction == int(GradientDirection::FromCenter) || direction == int(GradientDirection::Radial)) {
        // The radius is half the longer side: a face of 200 by 50 gets 100, and its corners, 103
        // from the centre, are painted in the end colour.
        QRadialGradient radial(bounds.center(), std::max(bounds.width(), bounds.height()) / 2);
        radial.setColorAt(0, light);
        radial.setColorAt(1, color);
        return radial;
    }
    // Top to bottom is the start value, so a direction without a case of its own below runs that
    // way.
    QPointF from = bounds.topLeft(), to = bounds.bottomLeft();
    switch (GradientDirection(direction)) {
    case GradientDirection::BottomTop: from = bounds.bottomLeft(); to = bounds.topLeft(); break;
    case GradientDirection::LeftRight: from = bounds.topLeft(); to = bounds.topRight(); break;
    case GradientDirection::RightLeft: from = bounds.topRight(); to = bounds.topLeft(); break;
    case GradientDirection::FromTopLeft: from = bounds.topLeft(); to = bounds.bottomRight(); break;
    case GradientDirection::FromBottomLeft: from = bounds.bottomLeft(); to = bounds.topRight(); break;
    case GradientDirection::DiagonalUp: from = bounds.bottomRight(); to = bounds.topLeft(); break;
    case GradientDirection::DiagonalDown: from = bounds.topRight(); to = bounds.bottomLeft(); break;
    default: break;
    }
    QLinearGradient linear(from, to);
    linear.setColorAt(0, light);
    linear.setColorAt(1, color);
    return linear;
}

// The font at the size in pixels the chart's own texts take: the chart's scene is drawn on devices of other
// resolutions (a printer, a picture) scaled, and a font in points would be sized for each device again.
QFont sceneFont(const QFont &font)
{
    // QFontInfo gives the size the font really has on the screen: 10 points at 96 pixels per inch
    // become 13 pixels. The limit of 1 is there because a pixel size must be above zero.
    QFont sized(font);
    sized.setPixelSize(std::max(1, QFontInfo(font).pixelSize()));
    return sized;
}

} // namespace

// The chart's own drawing over the plot area: bars in their styles and depth with their item axis beside
// the plot, pies as discs, where the chart has no items of its own.
class ChartDepthItem : public QGraphicsItem
{
public:
    // A bar ready to be painted: its front in the chart's coordinates, and its colour before any
    // face is shaded.
    struct Bar
    {
        QRectF front;
        QColor color;
    };
    using Slice = ChartSlice;

    // The item is a child of the chart, so it shares the chart's coordinates and is deleted with
    // it.
    explicit ChartDepthItem(QChart *chart)
        : QGraphicsItem(chart)
        , m_chart(chart)
    {
        // Stacks the item above the chart's own grid and axis lines, which would otherwise run
        // across the bars.
        setZValue(100);
        // Clicks are matched to bars and slices in TBarChartDlg::eventFilter, so the item itself
        // takes no mouse buttons.
        setAcceptedMouseButtons(Qt::NoButton);
    }

    // The whole chart and not just the plot: depth, item labels, the axis title and pie labels can
    // reach beyond the plot area.
    QRectF boundingRect() const override { return m_chart->rect(); }
    // To be called after the fields below have changed and when the plot area moves. The cached
    // label sizes must go as well: paintPie compares just their count and font, and new slices may
    // have other texts in the same number.
    void refresh()
    {
        m_labelSizes.clear();
        prepareGeometryChange();
        update();
    }

    // What is drawn: bars or a pie, and how.
    bool round = false;
    bool horizontal = false;
    // The bars as the chart lays them out now: asked for at each paint, as the layout follows the window.
    std::function<QList<Bar>()> bars;
    // One slice per data point in the same order, so a slice index is also an index into the
    // window's points.
    QList<Slice> slices;
    qsizetype highlighted = -1;   // the slice drawn apart, however thin
    // The hole as a share of the radius; 0 gives a full pie.
    double hole = 0;
    BarStyle style = BarStyle::Rectangle;
    // Depth as a fraction, 1 being the full depth; paintBars uses it in the 3D view and passes 0
    // otherwise.
    double barDepth = 1;
    bool dark = true;
    bool outline = false;
    QColor outlineColor;
    // 0 means no gradient; a higher number is a GradientDirection plus one, so 3 stands for the
    // direction with value 2. The paint methods subtract the one and use -1 for none.
    int gradient = 0;
    Chart3DOptions depth;
    // The item axis of the bars: the chart lays it out, the item draws its labels (each item's text, empty
    // where none is shown), ticks and title (the axis' own).
    QPointer<QAbstractAxis> itemAxis;
    QStringList itemLabels;
    // Runs parallel to itemLabels: the width of each text in labelFont, 0 where no label is shown.
    // Both lists must be replaced together.
    QList<double> itemLabelWidths;
    QFont labelFont;
    QColor labelColor;
    CategoryLabelPlan labelPlan;

    // Works out the places of ticks, labels and title from the plot area as it is now, so each
    // paint follows a resize. The result is empty for a pie and when no item axis is set, which is
    // the case for a chart without points.
    ItemAxisPlaces itemAxisPlaces() const
    {
        if (round || !itemAxis)
            return {};
        const QString title = itemAxis->titleText();
        const QFontMetricsF titleMetrics(sceneFont(itemAxis->titleFont()));
        const QSizeF titleSize = title.isEmpty() ? QSizeF() : QSizeF(titleMetrics.horizontalAdvance(title), titleMetrics.height());
        return PlaceItemAxis(m_chart->plotArea(), itemLabels, itemLabelWidths, QFontMetricsF(labelFont).height(), labelPlan,
                             horizontal, title, titleSize);
    }

    // Painting and hit-testing both use this geometry, so a click lands on the slice that is seen.
    // A plot of 400 by 300 gives a radius of 300 * 0.7 / 2 = 105.
    PieGeometry pieGeometry() const
    {
        const QRectF plot = m_chart->plotArea();
        return PieGeometryFor(plot.center(), std::min(plot.width(), plot.height()) * PieSize / 2, hole, depth);
    }

    // The painter's state is saved and restored because the helpers change its pen, brush, font
    // and render hints, and the scene goes on painting other items with it.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (round) {
            paintPie(*painter);
        } else {
            paintBars(*painter);
            paintItemAxis(*painter);
        }
        painter->restore();
    }

private:
    // Paints one face in its shaded colour. A negative gradientDirection means that none is
    // chosen: a face that asks for a gradient itself then gets direction 0, the others a plain
    // fill.
    void drawFace(QPainter &painter, const ChartFace &face, const QColor &color, int gradientDirection) const
    {
        const QColor fill = shaded(color, face.shade);
        // With a direction chosen, the gradient goes to faces whose shade is exactly 1.0; the
        // darker or lighter sides stay plain, which keeps the depth readable.
        if (face.gradient || (gradientDirection >= 0 && face.shade == 1.0))
            painter.setBrush(gradientBrush(face.polygon.boundingRect(), std::max(gradientDirection, 0), fill));
        else
            painter.setBrush(fill);
        // A hairline in the face's own colour closes the seams between faces.
        painter.setPen(outline ? QPen(outlineColor, 1) : QPen(fill, 0.5));
        painter.drawPolygon(face.polygon);
    }

    // Paints the bars from the fronts that the bars function returns at this moment, one after
    // another so that later ones cover earlier ones.
    void paintBars(QPainter &painter) const
    {
        const ChartProjection projection(m_chart->plotArea(), depth);
        const QPointF offset = projection.offset();
        const QList<Bar> bars = this->bars ? this->bars() : QList<Bar>();
        QList<qsizetype> order;
        for (qsizetype i = 0; i < bars.size(); ++i)
            order.append(i);
        // Bars further along the depth's direction are drawn first: the nearer ones cover their sides.
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            // Compares the centres along the depth offset. With an offset of (10, -10), centres at
            // (50, 80) and (90, 80) give -300 and 100: the left bar is painted first, and the
            // right one covers the part of its side that reaches over. Without an offset the
            // products are equal and the stable sort keeps the order of the points.
            const QPointF ca = bars.at(a).front.center(), cb = bars.at(b).front.center();
            return ca.x() * offset.x() + ca.y() * offset.y() < cb.x() * offset.x() + cb.y() * offset.y();
        });
        const int direction = gradient > 0 ? gradient - 1 : -1;
        for (const qsizetype i : std::as_const(order)) {
            const Bar &bar = bars.at(i);
            // A depth of 0 in the flat view leaves the style and shading to BarFaces while the bar
            // gets no extent in depth.
            const QList<ChartFace> faces =
                BarFaces(style, bar.front, horizontal, 0, depth.view3D ? barDepth : 0, projection, dark);
            for (const ChartFace &face : faces)
                drawFace(painter, face, bar.color, face.gradient ? std::max(direction, 0) : direction);
        }
    }

    // Paints what the chart's own item axis leaves out: ticks in the axis' line pen, then the
    // labels, then the title.
    void paintItemAxis(QPainter &painter) const
    {
        if (!itemAxis)
            return;
        const ItemAxisPlaces places = itemAxisPlaces();
        // Antialiasing would blur the thin straight tick lines over two pixels; it is switched on
        // again for the text.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(itemAxis->linePen());
        painter.drawLines(places.ticks);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Each text is drawn in its own turned coordinates around the anchor. QPainter turns
        // clockwise for positive angles, so the minus sign makes an angle of 90 read from bottom
        // to top.
        const auto draw = [&painter](const AxisText &text) {
            painter.save();
            painter.translate(text.anchor);
            painter.rotate(-text.angle);
            painter.drawText(text.box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text.text);
            painter.restore();
        };
        painter.setFont(labelFont);
        painter.setPen(labelColor);
        for (const AxisText &label : places.labels)
            draw(label);
        if (!places.title.text.isEmpty()) {
            painter.setFont(sceneFont(itemAxis->titleFont()));
            painter.setPen(itemAxis->titleBrush().color());
            draw(places.title);
        }
    }

    // The span-weighted mix of the colours of slices first to last.
    QColor mixedColor(qsizetype first, qsizetype last) const
    {
        // Each colour counts by its slice's angle: a red slice of 0.02 degrees and a blue one of
        // 0.01 mix to two thirds red and one third blue. If the spans add up to 0, the first
        // slice's colour is used, which avoids a division by zero.
        double red = 0, green = 0, blue = 0, total = 0;
        for (qsizetype i = first; i <= last; ++i) {
            const double weight = std::max(0.0, slices.at(i).angles.spanAngle);
            const QColor color = slices.at(i).color;
            red += color.redF() * weight;
            green += color.greenF() * weight;
            blue += color.blueF() * weight;
            total += weight;
        }
        return total > 0 ? QColor::fromRgbF(float(red / total), float(green / total), float(blue / total))
                         : slices.at(first).color;
    }

    // Paints in three passes: the walls, the tops, then the labels. Faces belong to runs of
    // slices, labels to single slices.
    void paintPie(QPainter &painter) const
    {
        const PieGeometry pie = pieGeometry();
        QList<PieSlice> angles;
        angles.reserve(slices.size());
        for (const Slice &slice : slices)
            angles.append(slice.angles);
        // Slices thinner than a pixel on the rim are drawn a pixel's worth at a time in their mixed colour, as
        // the screen would show them: thousands of slices cost no more than the rim is long.
        const QList<std::pair<qsizetype, qsizetype>> runs = PieSliceRuns(pie, angles, ThinSliceArc, highlighted);
        // These three lists run parallel, one entry per run and not per slice; an index into them
        // must not be used on slices.
        QList<PieSliceFaces> faces;
        QList<QColor> colors;
        QList<double> spans;
        faces.reserve(runs.size());
        colors.reserve(runs.size());
        spans.reserve(runs.size());
        for (const auto &[first, last] : runs) {
            // A run of one slice keeps its own angles and colour; a longer run is treated as one
            // slice with the mixed colour.
            const PieSlice run = first == last ? angles.at(first) : PieRunSlice(angles, first, last);
            faces.append(PieFaces(pie, run, dark));
            colors.append(first == last ? slices.at(first).color : mixedColor(first, last));
            spans.append(run.spanAngle);
        }
        // The walls of the whole pie come before the first top, so that no wall is painted over a
        // neighbour's top.
        for (qsizetype i = 0; i < faces.size(); ++i) {
            for (const ChartFace &wall : faces.at(i).walls)
                drawFace(painter, wall, colors.at(i), -1);
        }
        const int direction = gradient > 0 ? gradient - 1 : -1;
        for (qsizetype i = 0; i < faces.size(); ++i) {
            // A flat slice wide enough to show it is parted from the next by a white line.
            const double arc = pie.radius * qDegreesToRadians(spans.at(i));
            // At a radius of 105 pixels a slice of 2 degrees has an arc of 3.7 and goes without
            // the white line, one of 3 degrees has 5.5 and gets it. On narrower slices the lines
            // would take up most of the colour.
            if (pie.thickness <= 0 && !outline && arc >= 4) {
                const QColor fill = colors.at(i);
                painter.setBrush(direction >= 0 ? gradientBrush(faces.at(i).top.polygon.boundingRect(), direction, fill)
                                                : QBrush(fill));
                painter.setPen(QPen(Qt::white, 1));
                painter.drawPolygon(faces.at(i).top.polygon);
            } else {
                drawFace(painter, faces.at(i).top, colors.at(i), direction);
            }
        }
        painter.setPen(Qt::black);
        const QFontMetricsF metrics(painter.font());
        // The labels are measured once for the slices drawn; a resize or a repaint places them again.
        if (m_labelSizes.size() != slices.size() || m_labelSizesFont != painter.font()) {
            m_labelSizes.clear();
            m_labelSizes.reserve(slices.size());
            for (const Slice &slice : slices)
                m_labelSizes.append(QSizeF(metrics.horizontalAdvance(slice.label), metrics.height()));
            m_labelSizesFont = painter.font();
        }
        // The sizes must match the angles one to one. An empty rectangle in the result marks a
        // label that is not drawn.
        const QList<QRectF> places = PieLabelPlaces(pie, angles, m_labelSizes);
        for (qsizetype i = 0; i < places.size(); ++i) {
            // drawText takes the baseline and not the top edge, hence the ascent added to the top.
            if (!places.at(i).isEmpty())
                painter.drawText(QPointF(places.at(i).left(), places.at(i).top() + metrics.ascent()), slices.at(i).label);
        }
    }

    // Mutable because paintPie is const and fills this cache while painting; refresh empties it.
    mutable QList<QSizeF> m_labelSizes;
    mutable QFont m_labelSizesFont;
    // The chart is this item's parent and owns it, so the pointer stays valid as long as the item
    // lives.
    QChart *m_chart = nullptr;
};

// Builds the window without data; DisplayFrequency or DisplayChart supplies that later. The order
// matters: settings and fonts are set before newChart reads them, and control states are set
// before their signals are connected.
TBarChartDlg::TBarChartDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"BarChartDlg"_s);
    setWindowTitle(tr("Chart"));
    setMinimumSize(750, 400);
    resize(900, 600);
    setSizeGripEnabled(true);

    m_settings = ReadBarChartSettings();
    m_savedPalette = m_settings.palette;
    m_look.depth.view3D = m_settings.view3D;
    m_look.itemsTitle = tr("Items");
    QFont axisFont(u"Tahoma"_s);
    axisFont.setBold(true);
    m_look.valueTitleFont = m_look.itemsTitleFont = m_look.rightTitleFont = axisFont;
    m_look.titleFont = QFont(u"Tahoma"_s, 11);

    m_toolbar = new QWidget(this);
    m_toolbar->setObjectName(u"ToolBar"_s);
    isVbar = NewToolButton(m_toolbar, "isVbar", tr("Bars"), tr("Vertical barchart"), true);
    isHBar = NewToolButton(m_toolbar, "isHBar", tr("Horizontal"), tr("Horizontal barchart"), true);
    isPie = NewToolButton(m_toolbar, "isPie", tr("Pie"), tr("Pie Chart"), true);
    isDonut = NewToolButton(m_toolbar, "isDonut", tr("Donut"), tr("Pie Chart"), true);
    isWordCloud2 = NewToolButton(m_toolbar, "isWordCloud2", tr("Cloud"), tr("Word cloud"), true);
    // The group is exclusive by default, so checking one view button releases the others.
    auto *views = new QButtonGroup(this);
    for (QToolButton *button : {isVbar, isHBar, isPie, isDonut, isWordCloud2})
        views->addButton(button);
    isVbar->setChecked(true);

    DescPanel = new QFrame(m_toolbar);
    DescPanel->setObjectName(u"DescPanel"_s);
    TheLeftAxis = new QComboBox(DescPanel);
    TheLeftAxis->setObjectName(u"TheLeftAxis"_s);
    TheLeftAxis2 = new QComboBox(DescPanel);
    TheLeftAxis2->setObjectName(u"TheLeftAxis2"_s);
    TheLeftAxis2->hide();
    isOthers = new QCheckBox(tr("View Others"), DescPanel);
    isOthers->setObjectName(u"isOthers"_s);
    auto *descLayout = new QHBoxLayout(DescPanel);
    descLayout->setContentsMargins(0, 0, 0, 0);
    descLayout->addWidget(new QLabel(tr("Plot:"), DescPanel));
    descLayout->addWidget(TheLeftAxis);
    descLayout->addWidget(TheLeftAxis2);
    descLayout->addWidget(isOthers);
    m_measures = InitialMeasureLists();
    fillMeasureList(TheLeftAxis, m_measures.bar);
    fillMeasureList(TheLeftAxis2, m_measures.round);

    DocPanel = new QFrame(m_toolbar);
    DocPanel->setObjectName(u"DocPanel"_s);
    DocPanel->hide();
    chkViewUncoded = new QCheckBox(tr("View Uncoded"), DocPanel);
    chkViewUncoded->setObjectName(u"chkViewUncoded"_s);
    isPercent = new QCheckBox(tr("% of words"), DocPanel);
    isPercent->setObjectName(u"isPercent"_s);
    isAllCodes = new QCheckBox(tr("All codes"), DocPanel);
    isAllCodes->setObjectName(u"isAllCodes"_s);
    PreviousCaseBtn = NewToolButton(DocPanel, "PreviousCaseBtn", u"<"_s, tr("Previous case"), false);
    NextCaseBtn = NewToolButton(DocPanel, "NextCaseBtn", u">"_s, tr("Next case"), false);
    auto *docLayout = new QHBoxLayout(DocPanel);
    docLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : std::initializer_list<QWidget *>{chkViewUncoded, isPercent, isAllCodes, PreviousCaseBtn,
                                                             NextCaseBtn})
        docLayout->addWidget(widget);

    View3D = NewToolButton(m_toolbar, "View3D", tr("3D"), tr("3D View"), true);
    // Checked before the toggled signal is connected: the handler calls buildSeries, which needs
    // the chart and its view, and these do not exist yet.
    View3D->setChecked(m_settings.view3D);
    ReorderBtn = NewToolButton(m_toolbar, "ReorderBtn", tr("Sort"), tr("Sort chart"), false);
    PaletteBtn = NewToolButton(m_toolbar, "PaletteBtn", tr("Colors"), tr("Choose color palette"), false);
    isVertical = NewToolButton(m_toolbar, "isVertical", tr("Labels"), tr("Orientation of the labels"), false);
    SpeedButton1 = NewToolButton(m_toolbar, "SpeedButton1", tr("Edit"), tr("Edit chart"), false);
    CopyChart = NewToolButton(m_toolbar, "CopyChart", tr("Copy"), tr("Copy to clipboard"), false);
    SaveChart = NewToolButton(m_toolbar, "SaveChart", tr("Save"), tr("Save chart"), false);
    PrintBtn = NewToolButton(m_toolbar, "PrintBtn", tr("Print"), tr("Print chart"), false);
    // The views and the commands on one row, what is plotted on the next.
    auto *rows = new QVBoxLayout(m_toolbar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *tools = new QHBoxLayout;
    for (QToolButton *button : {isVbar, isHBar, isPie, isDonut, isWordCloud2})
        tools->addWidget(button);
    tools->addStretch(1);
    for (QToolButton *button : {View3D, ReorderBtn, PaletteBtn, isVertical, SpeedButton1, CopyChart, SaveChart,
                                PrintBtn})
        tools->addWidget(button);
    auto *panels = new QHBoxLayout;
    panels->addWidget(DescPanel);
    panels->addWidget(DocPanel);
    panels->addStretch(1);
    rows->addLayout(tools);
    rows->addLayout(panels);

    // newChart reads the title font from m_look and the border flag, so m_look must be filled by
    // now.
    m_chart = newChart();
    BarChart = new QChartView(m_chart, this);
    BarChart->setObjectName(u"BarChart"_s);
    BarChart->setRenderHint(QPainter::Antialiasing);
    // Mouse and resize events of a graphics view arrive at its viewport, so the filter has to sit
    // there and not on the view.
    BarChart->viewport()->installEventFilter(this);

    nrWordCloud1 = new TnrWordCloud(this);
    nrWordCloud1->setObjectName(u"nrWordCloud1"_s);
    nrWordCloud1->SetAutoResizeCoverage(true);
    nrWordCloud1->SetCloudShape(csEllipse);
    nrWordCloud1->SetContinueFromLastWord(false);
    // Holds until the first RebuildCloud, which sets the coverage to 90.
    nrWordCloud1->SetCoverage(99);
    nrWordCloud1->SetFont(QFont(u"Arial"_s, 10));
    nrWordCloud1->SetPalette(cpOpera);
    nrWordCloud1->SetUsePalette(true);
    nrWordCloud1->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_toolbar);
    layout->addWidget(BarChart, 1);
    layout->addWidget(nrWordCloud1, 1);

    // The chart menu, the item menu and the label menu.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    QAction *copyBitmap = PopupMenu1->addAction(tr("Copy as bitmap"));
    copyBitmap->setObjectName(u"Copyasbitmap1"_s);
    QAction *copyMetafile = PopupMenu1->addAction(tr("Copy as Metafile"));
    copyMetafile->setObjectName(u"CopyasMetafile1"_s);
    QAction *chartSeparator = PopupMenu1->addSeparator();
    QAction *hideMenus1 = PopupMenu1->addAction(tr("Hide menus"));
    hideMenus1->setObjectName(u"Hidemenus1"_s);
    hideMenus1->setCheckable(true);
    connect(copyBitmap, &QAction::triggered, this, &TBarChartDlg::CopyAsBitmap);
    connect(copyMetafile, &QAction::triggered, this, &TBarChartDlg::CopyAsMetafile);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(u"PopupMenu2"_s);
    Search1 = PopupMenu2->addAction(tr("Retrieve segments..."));
    Search1->setObjectName(u"Search1"_s);
    Hide1 = PopupMenu2->addAction(tr("Remove"));
    Hide1->setObjectName(u"Hide1"_s);
    PopupMenu2->addSeparator();
    QAction *hideMenus2 = PopupMenu2->addAction(tr("Hide menus"));
    hideMenus2->setObjectName(u"Hidemenus2"_s);
    hideMenus2->setCheckable(true);
    connect(Search1, &QAction::triggered, this, &TBarChartDlg::Search1Click);
    connect(Hide1, &QAction::triggered, this, &TBarChartDlg::Hide1Click);
    for (QAction *hide : {hideMenus1, hideMenus2})
        connect(hide, &QAction::triggered, this, &TBarChartDlg::toggleMenus);
    // The state is read when the menu opens, not kept up to date in between. Removing is refused
    // for the last remaining point, as Hide1Click does too.
    connect(PopupMenu2, &QMenu::aboutToShow, this, [this, hideMenus1, hideMenus2] {
        Search1->setVisible(bool(RetrieveSegments));
        Hide1->setEnabled(m_data.points.size() > 1);
        hideMenus1->setChecked(m_menusHidden);
        hideMenus2->setChecked(m_menusHidden);
    });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this, hideMenus1] { hideMenus1->setChecked(m_menusHidden); });
    // Right clicks on the cloud are handled through OnClickWord below, which tells the word that
    // was hit.
    nrWordCloud1->setContextMenuPolicy(Qt::NoContextMenu);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(u"PopupMenu3"_s);
    auto *angles = new QActionGroup(this);
    // The number is the label mode that PlanCategoryLabels receives: 0 and 1 are the two modes
    // without a turn, 45 and 90 are named after their angle. buildSeries sets labels in bold for
    // modes above 1.
    const std::pair<const char *, int> angleItems[] = {{"Horizontal", 0}, {"Alternate", 1}, {"45 degree", 45},
                                                       {"Vertical", 90}};
    for (const auto &[text, tag] : angleItems) {
        QAction *item = PopupMenu3->addAction(tr(text));
        // Object names drop the spaces and add a 1: "45 degree" becomes "45degree1".
        item->setObjectName(QString::fromLatin1(text).remove(u' ') + u"1"_s);
        item->setCheckable(true);
        item->setChecked(tag == 0);
        item->setData(tag);
        angles->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag = tag] {
            m_labelAngleMode = tag;
            // The labels shown and their lines follow the mode: the bars are drawn again.
            buildSeries();
        });
    }

    // The views listen to clicked and not toggled: switchView sets the check marks from code, and
    // toggled would then start another switch.
    connect(isVbar, &QToolButton::clicked, this, [this] { switchView(ChartView::VerticalBars); });
    connect(isHBar, &QToolButton::clicked, this, [this] { switchView(ChartView::HorizontalBars); });
    connect(isPie, &QToolButton::clicked, this, [this] { switchView(ChartView::Pie); });
    connect(isDonut, &QToolButton::clicked, this, [this] { switchView(ChartView::Donut); });
    connect(isWordCloud2, &QToolButton::clicked, this, &TBarChartDlg::isWordCloud2Click);
    // The activated signal comes from the user's choice alone, so filling or syncing the lists
    // from code does not redraw the chart.
    connect(TheLeftAxis, &QComboBox::activated, this, &TBarChartDlg::ShowChart);
    connect(TheLeftAxis2, &QComboBox::activated, this, &TBarChartDlg::ShowChart);
    for (QCheckBox *box : {isOthers, chkViewUncoded, isPercent, isAllCodes})
        connect(box, &QCheckBox::clicked, this, &TBarChartDlg::ShowChart);
    connect(PreviousCaseBtn, &QToolButton::clicked, this, [this] { stepCase(-1); });
    connect(NextCaseBtn, &QToolButton::clicked, this, [this] { stepCase(1); });
    // With toggled, a change made from code counts as well, so the button, m_look and the saved
    // setting stay the same.
    connect(View3D, &QToolButton::toggled, this, [this](bool on) {
        m_look.depth.view3D = on;
        m_settings.view3D = on;
        buildSeries();
    });
    connect(ReorderBtn, &QToolButton::clicked, this, [this] {
        TSortChartDlg sort(this, this);
        sort.exec();
    });
    connect(PaletteBtn, &QToolButton::clicked, this, [this] {
        if (ColorPaletteDlg)
            ColorPaletteDlg->SetPalette(1, m_settings.palette);
    });
    connect(isVertical, &QToolButton::clicked, this,
            [this] { PopupMenu3->popup(isVertical->mapToGlobal(QPoint(0, isVertical->height()))); });
    connect(SpeedButton1, &QToolButton::clicked, this, &TBarChartDlg::SpeedButton1Click);
    // The Copy button borrows the chart menu without its last entry. exec returns once the menu
    // has closed, so the hidden entries can be shown again right after; popup would return at once
    // and bring them back too early.
    connect(CopyChart, &QToolButton::clicked, this, [this, chartSeparator, hideMenus1] {
        chartSeparator->setVisible(false);
        hideMenus1->setVisible(false);
        PopupMenu1->exec(CopyChart->mapToGlobal(QPoint(CopyChart->width(), 0)));
        chartSeparator->setVisible(true);
        hideMenus1->setVisible(true);
    });
    connect(SaveChart, &QToolButton::clicked, this, &TBarChartDlg::SaveChartClick);
    connect(PrintBtn, &QToolButton::clicked, this, &TBarChartDlg::PrintBtnClick);
    // A click beside the words forgets the last word. Otherwise a right click, or a second click
    // on the same word, opens the item menu, while a first left click is just remembered.
    connect(nrWordCloud1, &TnrWordCloud::OnClickWord, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint point, const TnrWord *word) {
                if (!word) {
                    m_lastClickedWord.clear();
                    return;
                }
                const QString text = word->Text;
                if (button == Qt::RightButton || text == m_lastClickedWord) {
                    // Search1Click and Hide1Click work on this label, so it has to be set before
                    // the menu opens.
                    m_selectedLabel = text;
                    nrWordCloud1->update();
                    PopupMenu2->popup(nrWordCloud1->mapToGlobal(point));
                }
                m_lastClickedWord = text;
            });
    connect(nrWordCloud1, &TnrWordCloud::OnProgress, this, [this](int, bool *) { nrWordCloud1Progress(); });
}

// Makes an empty chart with its drawing item. buildSeries calls it for each redraw, so whatever
// must survive a redraw is kept in members such as m_border and m_look and applied here or there.
QChart *TBarChartDlg::newChart()
{
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setTitleFont(m_look.titleFont);
    chart->setBackgroundPen(m_border ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    // The item belongs to its chart, so m_depthItem is valid just for the chart made last and is
    // replaced together with it.
    m_depthItem = new ChartDepthItem(chart);
    // Stays hidden until buildSeries has filled the fields it paints from.
    m_depthItem->hide();
    // The lambda holds this chart's item and not the member: a late signal of a replaced chart
    // then refreshes its own item instead of the new chart's.
    ChartDepthItem *item = m_depthItem;
    connect(chart, &QChart::plotAreaChanged, this, [item] { item->refresh(); });
    return chart;
}

TBarChartDlg::~TBarChartDlg()
{
    // The button has the last word on 3D before the settings are written.
    m_settings.view3D = View3D->isChecked();
    (void)WriteBarChartSettings(m_settings);   // a lost preference is no failure
    // Another window may have been put into the pointer meanwhile; it is cleared just for this
    // one.
    if (BarChartDlg == this)
        BarChartDlg = nullptr;
}

// ---- Sources -------------------------------------------------------------------------------------------

void TBarChartDlg::DisplayFrequency(const FrequencyChartTable &table)
{
    // Takes over the table and shows it. When the window is hidden, exec leads through showEvent
    // to FormActivate and returns after the window has closed; a visible window is refreshed in
    // place, as it must not run exec a second time.
    m_frequency = table;
    m_source = ChartSource::Frequency;
    m_savedPalette = m_settings.palette;
    m_clickedIndex = -1;
    // FormActivate rebuilds the points while this flag is set, so it must be set before the window
    // is shown.
    m_refreshPending = true;
    DescPanel->show();
    DocPanel->hide();
    if (isVisible())
        FormActivate();
    else
        exec();
}

// Charts the document open in the main window. The sender is just checked for being a main window;
// the data come from MainServices().
void TBarChartDlg::DisplayChart(QWidget *sender)
{
    // A null sender fails this cast as well. The source is then reset, a message appears and the
    // window is not opened.
    if (!dynamic_cast<MainWindowServices *>(sender)) {
        m_source = ChartSource::None;
        ShowInfo(tr("no data source"));
        return;
    }
    m_source = ChartSource::Document;
    m_savedPalette = m_settings.palette;
    m_clickedIndex = -1;
    // The counts are taken before the window appears, and ShowChart reuses them when a check box
    // changes.
    ComputeDocumentCounts();
    m_refreshPending = true;
    DescPanel->hide();
    DocPanel->show();
    if (isVisible())
        FormActivate();
    else
        exec();
}

// Replaces the measures on offer. The chart is not redrawn here, so it keeps its measure until the
// next ShowChart.
void TBarChartDlg::AdjustLists(bool coverage, bool words, bool pixels)
{
    m_measures = AdjustedMeasureLists(coverage, words, pixels);
    fillMeasureList(TheLeftAxis, m_measures.bar);
    fillMeasureList(TheLeftAxis2, m_measures.round);
}

// Refills a list with its signals blocked and stores each measure's column as the item's data. The
// place is kept by position, not by measure: entry 4 of a list refilled with three entries falls
// back to entry 0, and an empty list gets -1.
void TBarChartDlg::fillMeasureList(QComboBox *list, const QList<ChartMeasure> &measures)
{
    const QSignalBlocker block(list);
    const int index = list->currentIndex();
    list->clear();
    for (const ChartMeasure &measure : measures)
        list->addItem(measure.text, measure.column);
    // The list keeps its place when it still has it.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : (list->count() > 0 ? 0 : -1));
}

// Bars read the first list; pie, donut and cloud read the second. Without a selection the plain
// frequency count is used, so the caller gets a valid column in that case too.
ChartMeasure TBarChartDlg::currentMeasure() const
{
    const QComboBox *list = m_view == ChartView::VerticalBars || m_view == ChartView::HorizontalBars ? TheLeftAxis
                                                                                                       : TheLeftAxis2;
    if (list->currentIndex() < 0)
        return {tr("Frequency"), CountColumn};
    return {list->currentText(), list->currentData().toInt()};
}

// Counts the open document's codings within the user's view: coder, right to see others' codings,
// hidden codes and virtual groups. Must run again whenever the document changes, as stepCase does.
void TBarChartDlg::ComputeDocumentCounts()
{
    const MainWindowServices *main = MainServices();
    const FrequencyScope scope{CoderName, HasRight(RightViewOtherUsersCodings), HiddenCodeList, VirtualGroupList};
    // The leading :: selects the free function; without it the method would hide that function's
    // name. Without a main window a null document is passed.
    m_documentCounts = ::ComputeDocumentCounts(main ? main->ShownDocument() : nullptr, scope);
}

// Collects the texts of the codebook items in state 2, 6 or 7, in codebook order. The list is
// emptied first and stays empty without a codebook; ShowChart passes it to DocumentChart.
void TBarChartDlg::LoadAllCodes()
{
    m_allCodes.clear();
    const CodebookModel *codebook = MainServices() ? MainServices()->ProjectCodebook() : nullptr;
    if (!codebook)
        return;
    for (int i = 0; i < codebook->count(); ++i) {
        const CodebookItem &item = codebook->item(i);
        if (item.state == 2 || item.state == 6 || item.state == 7)
            m_allCodes.append(item.text);
    }
}

// ---- Activation and the chart's data ----------------------------------------------------------------

void TBarChartDlg::showEvent(QShowEvent *event)
{
    // The size of the last run, once; within a run the window keeps what it had.
    if (m_firstShow) {
        m_firstShow = false;
        RestoreFormState(this);
    }
    // The base class handles the event first; FormActivate then draws what a Display call left
    // pending.
    QDialog::showEvent(event);
    FormActivate();
}

void TBarChartDlg::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The item menu is opened without waiting for it, so it could otherwise outlive the window on
    // the screen.
    PopupMenu2->hide();
    // Saved at each hiding, while showEvent restores the state just once, on the first show.
    SaveFormState(this);
}

// Runs at each show and when a visible window receives a new source. The points are rebuilt just
// while a refresh is pending, so showing the window again keeps the user's sorting and removals.
void TBarChartDlg::FormActivate()
{
    DescPanel->setVisible(m_source == ChartSource::Frequency);
    DocPanel->setVisible(m_source == ChartSource::Document);
    if (m_refreshPending) {
        // A list without a selection would make currentMeasure fall back to the plain count, so
        // each gets its first entry.
        for (QComboBox *list : {TheLeftAxis, TheLeftAxis2}) {
            if (list->currentIndex() < 0 && list->count() > 0)
                list->setCurrentIndex(0);
        }
        // The codes must be loaded before ShowChart, which reads them for the document chart.
        if (m_source == ChartSource::Document)
            LoadAllCodes();
        m_refreshPending = false;
        ShowChart();
    }
    RefreshButtons();
}

void TBarChartDlg::syncMeasureLists()
{
    // The two lists show the same measure: a share in the bar list, its count in the pie list.
    const bool round = m_view != ChartView::VerticalBars && m_view != ChartView::HorizontalBars;
    // The list of the current view leads and the other follows; m_view must therefore be set
    // before the call. With the signals blocked the change stays silent.
    const QSignalBlocker blockBars(TheLeftAxis), blockRound(TheLeftAxis2);
    if (round) {
        const int index = TheLeftAxis->findData(TheLeftAxis2->currentData());
        // A measure that the other list does not offer leaves that list's selection as it was.
        if (index >= 0)
            TheLeftAxis->setCurrentIndex(index);
    } else {
        const int index = TheLeftAxis2->findData(CountColumnOf(TheLeftAxis->currentData().toInt()));
        if (index >= 0)
            TheLeftAxis2->setCurrentIndex(index);
    }
}

// Builds the points, titles and scale from the source again. Sorting, removed points, edited
// titles and axis limits are lost by this, so methods that want to keep them call buildSeries or
// drawPoints instead.
void TBarChartDlg::ShowChart()
{
    syncMeasureLists();
    if (m_source == ChartSource::Frequency) {
        const ChartMeasure measure = currentMeasure();
        // Remembers the column the points were read from; redrawView compares it to see whether a
        // new view needs other values.
        m_dataColumn = measure.column;
        QList<FrequencyChartRow> rows;
        for (qsizetype row = 0; row < m_frequency.cells.size(); ++row) {
            // value() instead of at(): a row with too few cells gives an empty text and a missing
            // selection mark a default, where at() would be out of range.
            const QStringList &cells = m_frequency.cells.at(row);
            rows.append({cells.value(CodeColumn), cells.value(measure.column), m_frequency.selected.value(row)});
        }
        m_data = FrequencyChart(rows, measure, isOthers->isChecked());
    } else if (m_source == ChartSource::Document) {
        const DocumentChartOptions options{isAllCodes->isChecked(), chkViewUncoded->isChecked(), isPercent->isChecked()};
        const MainWindowServices *main = MainServices();
        m_data = DocumentChart(m_documentCounts, m_allCodes, CodeColorList, options, main ? main->GetDesc() : QString());
        // The bar list follows the "% of words" box, so that the selected measure agrees with the
        // values plotted; the signal is blocked because the chart is being built already.
        const QSignalBlocker block(TheLeftAxis);
        const int index = TheLeftAxis->findData(options.percent ? int(PercentWordsColumn) : int(WordsColumn));
        if (index >= 0)
            TheLeftAxis->setCurrentIndex(index);
    } else {
        m_data = ChartData();
    }
    m_look.title = m_data.title;
    m_look.valueTitle = m_data.valueTitle;
    // A new chart: the items axis is titled "Items" again, and the new series has no right axis.
    m_look.itemsTitle = tr("Items");
    m_look.rightTitle.clear();
    // The scale is derived from the largest value here and then kept, so that removing or sorting
    // points does not shift the axis.
    m_look.scale = ChartAxisScale(LargestValue(m_data.points));
    drawPoints();
}

// Draws the points as they stand in m_data. The highlight is dropped because it is an index, and
// the points may have changed their order or number.
void TBarChartDlg::drawPoints()
{
    m_clickedIndex = -1;
    if (m_view == ChartView::WordCloud)
        RebuildCloud();
    else
        buildSeries();
    RefreshButtons();
}

// For a single point; loops pass the palette themselves, so that it is not fetched again for each
// point.
QColor TBarChartDlg::pointColor(int index) const
{
    return pointColor(index, ChartPaletteColors(m_settings.palette));
}

// The first rule that applies decides: black for the clicked point, then the point's own colour,
// then the palette. The index must be valid and the palette must not be empty.
QColor TBarChartDlg::pointColor(int index, const QList<WinColor> &palette) const
{
    if (index == m_clickedIndex)
        return Qt::black;
    const ChartPoint &point = m_data.points.at(index);
    if (point.color)
        return ColorFromWin(*point.color);
    // With a palette of 8 colours point 9 gets colour 1, as 9 % 8 = 1. Bars without the
    // colour-each option share colour 0, while round views always go through the palette, since
    // neighbouring slices need different colours.
    const bool each = m_colorEach || IsRoundView(m_view);
    return ColorFromWin(palette.at(each ? index % palette.size() : 0));
}

// Rebuilds the bars or the pie from m_data, m_look, m_settings and m_clickedIndex; callers change
// these first and then call it. The steps depend on one another: margins, axes, label plan, room
// for the labels, then the item's fields and the layout.
void TBarChartDlg::buildSeries()
{
    // A new chart each time: axes taken off a chart that is not shown may leave their labels behind.
    // The chart shown until now goes at the next drawing: an event of its own may still be on its way.
    m_retiredChart.reset(m_chart);
    m_chart = newChart();
    // setChart gives the previous chart back to the caller instead of deleting it. m_retiredChart
    // holds it from then on; without that each redraw would leave a chart behind in memory.
    BarChart->setChart(m_chart);
    m_chart->setTitle(m_look.title);
    m_chart->setTitleFont(m_look.titleFont);
    m_depthItem->bars = nullptr;
    m_depthItem->itemAxis = nullptr;
    m_depthItem->slices.clear();
    const QList<ChartPoint> &points = m_data.points;
    const bool horizontal = m_view == ChartView::HorizontalBars;
    const bool round = IsRoundView(m_view);
    m_depthItem->depth = m_look.depth;
    // The button decides about 3D here, whatever view3D says in m_look.
    m_depthItem->depth.view3D = View3D->isChecked();
    const bool depth = m_depthItem->depth.view3D;

    // Room for the depth on the side it is drawn to, and the zoom.
    QMargins margins(8, 8, 8, 8);
    // An offset of (20, -15) adds 20 on the right and 15 at the top, so the margins become 8 left,
    // 23 top, 28 right and 8 bottom. Without this room the bars' depth would run out of the
    // window.
    if (depth && !round) {
        const QPointF offset = DepthOffset(BarChart->size(), m_depthItem->depth);
        margins.setRight(margins.right() + int(std::max(0.0, offset.x())));
        margins.setLeft(margins.left() + int(std::max(0.0, -offset.x())));
        margins.setTop(margins.top() + int(std::max(0.0, -offset.y())));
        margins.setBottom(margins.bottom() + int(std::max(0.0, offset.y())));
    }
    // The plot is made smaller by wider margins: a zoom of 60 gives (100 - 60) / 200 = 0.2, and in
    // a window 900 wide 180 pixels on each side, which leaves 60 %. A zoom of 100 or more changes
    // nothing.
    if (depth && m_look.depth.zoom < 100) {
        const double shrink = (100 - std::clamp(m_look.depth.zoom, 1, 100)) / 200.0;
        const int dx = int(BarChart->width() * shrink), dy = int(BarChart->height() * shrink);
        margins += QMargins(dx, dy, dx, dy);
    }
    m_chart->setMargins(margins);

    if (round) {
        // The window draws the slices and their labels itself, flat or in depth: a slice of the chart's own
        // per point would cost seconds at thousands of points.
        QList<double> values;
        values.reserve(points.size());
        double total = 0;
        for (const ChartPoint &point : points) {
            values.append(point.value);
            // Negative values count as 0 in the total and in the labels: 30, -5 and 10 give 75.0%,
            // 0.0% and 25.0%.
            total += std::max(0.0, point.value);
        }
        const QList<PieSlice> angles = PieSlicesOf(values);
        const QList<WinColor> palette = ChartPaletteColors(m_settings.palette);
        m_depthItem->slices.reserve(points.size());
        for (qsizetype i = 0; i < points.size(); ++i) {
            const double value = std::max(0.0, points.at(i).value);
            const QString label =
                points.at(i).label + u' ' + QString::number(total > 0 ? value * 100 / total : 0, 'f', 1) + u'%';
            // One slice for each point, including those with value 0; hit-testing and highlighting
            // rely on equal indexes.
            m_depthItem->slices.append({angles.at(i), pointColor(int(i), palette), label});
        }
    } else if (!points.isEmpty()) {
        // The window draws the bars and the item axis' labels, ticks and title itself: a bar item and a label
        // item of the chart's own per point, each label measured at every layout, would cost seconds at
        // thousands of points. The chart lays out a plain axis of the items' range and the value axis.
        QCategoryAxis *values = newValueAxis(m_look.scale, m_data.percent);
        values->setTitleText(m_look.valueTitle);
        values->setTitleFont(m_look.valueTitleFont);
        values->setGridLineVisible(m_look.valueGrid);
        QPen grid = values->gridLinePen();
        grid.setStyle(gridPenStyle(m_look.gridStyle));
        values->setGridLinePen(grid);
        QValueAxis *items = nullptr;
        if (horizontal) {
            // The value axis under horizontal bars reaches left only as far as the axes beside the plot: the
            // item axis holds one unseen label as wide as the value axis' first, which stays shown.
            auto *holder = new QCategoryAxis;
            // The range covers the axis from end to end and its label is transparent: it takes up
            // width in the layout but is not seen.
            holder->setStartValue(-0.5);
            holder->append(values->categoriesLabels().value(0, u"0"_s), double(points.size()) - 0.5);
            holder->setLabelsBrush(Qt::transparent);
            items = holder;
        } else {
            // Two ticks and no labels, so this axis costs the layout the same however many points
            // there are.
            items = new QValueAxis;
            items->setTickCount(2);
            items->setLabelsVisible(false);
        }
        // Each item is centred on its index with half a unit on both sides: 4 items run from -0.5
        // to 3.5. BarFront divides the plot in the same way, and the two must stay in step.
        items->setRange(-0.5, double(points.size()) - 0.5);
        items->setGridLineVisible(false);
        items->setTitleText(m_look.itemsTitle);
        items->setTitleFont(m_look.itemsTitleFont);
        // The title stays stored in the axis, where ChartDepthItem reads it; if the axis showed it
        // too, it would appear twice.
        items->setTitleVisible(false);
        if (horizontal) {
            items->setReverse(true);   // the first item on top
            m_chart->addAxis(items, Qt::AlignLeft);
            m_chart->addAxis(values, Qt::AlignBottom);
        } else {
            m_chart->addAxis(items, Qt::AlignBottom);
            m_chart->addAxis(values, Qt::AlignLeft);
        }
        // Horizontal bars have their value axis at the bottom, so a right axis is made for the
        // other views alone, and just when it has a title.
        if (!m_look.rightTitle.isEmpty() && !horizontal) {
            // The right axis has the left one's minimum, maximum and increment.
            QCategoryAxis *right = newValueAxis(m_look.scale, m_data.percent);
            right->setTitleText(m_look.rightTitle);
            right->setTitleFont(m_look.rightTitleFont);
            right->setGridLineVisible(false);
            m_chart->addAxis(right, Qt::AlignRight);
        }

        // The labels in the font and colour the chart gives its value axis' labels.
        QFont labelFont = values->labelsFont();
        // Bold for the turned labels, modes 45 and 90. This must come before the measuring below,
        // because bold text is wider.
        labelFont.setBold(m_labelAngleMode > 1);
        labelFont = sceneFont(labelFont);
        const QFontMetricsF labelMetrics(labelFont);
        // Measured over every label, including those the plan may leave out, since the plan itself
        // depends on it.
        double widest = 0;
        for (const ChartPoint &point : points)
            widest = std::max(widest, labelMetrics.horizontalAdvance(point.label));
        // The room of an item along its axis, the value axis' labels and the margins taken off.
        const double length = horizontal ? BarChart->viewport()->height() - 90.0 : BarChart->viewport()->width() - 110.0;
        // In a view 900 wide, 100 upright bars leave (900 - 110) / 100 = 7.9 pixels for each item;
        // from this the plan decides on angle and step. The lower limit of 1 keeps the room above
        // zero in a tiny window.
        m_labelPlan = PlanCategoryLabels(widest, labelMetrics.height(), std::max(1.0, length) / double(points.size()),
                                         m_labelAngleMode, horizontal);
        // A label longer than a third of the chart across its axis is cut with "\u2026".
        const double longest = (horizontal ? BarChart->viewport()->width() : BarChart->viewport()->height()) / 3.0;
        // Labels count as lying across the axis beside horizontal bars or when they are turned.
        // Upright bars with level labels are not cut, as their length does not eat into the plot's
        // height.
        const bool across = horizontal || m_labelPlan.angle != 0;
        QStringList labels;
        QList<double> widths;
        labels.reserve(points.size());
        widths.reserve(points.size());
        double shownWidest = 0;
        for (qsizetype i = 0; i < points.size(); ++i) {
            // With a step of 3 the items 0, 3 and 6 show their labels. The others get an empty
            // text and width 0, so that the lists keep one entry per point.
            if (i % m_labelPlan.step != 0) {
                labels.append(QString());
                widths.append(0);
                continue;
            }
            QString label = points.at(i).label;
            if (across && labelMetrics.horizontalAdvance(label) > longest)
                label = labelMetrics.elidedText(label, Qt::ElideRight, longest);
            // Measured after the cut, so that the room reserved fits the text that is really
            // drawn.
            const double width = labelMetrics.horizontalAdvance(label);
            labels.append(label);
            widths.append(width);
            shownWidest = std::max(shownWidest, width);
        }
        const QFontMetricsF titleMetrics(sceneFont(m_look.itemsTitleFont));
        const QSizeF titleSize = m_look.itemsTitle.isEmpty()
            ? QSizeF()
            : QSizeF(titleMetrics.horizontalAdvance(m_look.itemsTitle), titleMetrics.height());
        // The chart knows nothing of the labels painted by the item, so their room is added to the
        // margins, on top of what depth and zoom have taken. Rounding up keeps the last fraction
        // of a pixel from being cut.
        const double room = std::ceil(ItemAxisRoom(ItemLabelExtent(shownWidest, labelMetrics.height(), m_labelPlan, horizontal),
                                                   titleSize.height()));
        if (horizontal)
            margins.setLeft(margins.left() + int(room));
        else
            margins.setBottom(margins.bottom() + int(room));
        m_chart->setMargins(margins);

        m_depthItem->itemAxis = items;
        m_depthItem->itemLabels = labels;
        m_depthItem->itemLabelWidths = widths;
        m_depthItem->labelFont = labelFont;
        m_depthItem->labelColor = values->labelsBrush().color();
        m_depthItem->labelPlan = m_labelPlan;
        // A function and not a list: the plot area can change without buildSeries, and each paint
        // then asks BarFront for the present places. It reads m_data when called, so a change to
        // the points should be followed by a redraw.
        m_depthItem->bars = [this] {
            QList<ChartDepthItem::Bar> bars;
            bars.reserve(m_data.points.size());
            const QList<WinColor> palette = ChartPaletteColors(m_settings.palette);
            for (qsizetype i = 0; i < m_data.points.size(); ++i)
                bars.append({BarFront(int(i)), pointColor(int(i), palette)});
            return bars;
        };
    }
    m_depthItem->round = round;
    m_depthItem->horizontal = horizontal;
    // The donut is a pie with a hole; the remaining drawing is the same.
    m_depthItem->hole = m_view == ChartView::Donut ? DonutHole : 0;
    m_depthItem->highlighted = m_clickedIndex;
    m_depthItem->style = m_settings.style;
    // The setting is a percentage: 50 becomes 0.5.
    m_depthItem->barDepth = m_settings.barDepth / 100.0;
    m_depthItem->dark = m_settings.dark3D;
    m_depthItem->outline = m_settings.outline;
    m_depthItem->outlineColor = ColorFromWin(m_settings.outlineColor);
    m_depthItem->gradient = m_look.gradient;
    // A bar view without points has no bars function, and the item stays hidden.
    m_depthItem->setVisible(bool(m_depthItem->bars) || round);
    // Laid out now, so that a copy or a save right after shows the axes and titles in their places.
    m_chart->resize(BarChart->viewport()->size());
    if (QGraphicsLayout *layout = m_chart->layout())
        layout->activate();
    // Comes last, when the fields are filled and the layout is settled, so that the next paint
    // starts from the new state.
    m_depthItem->refresh();
}

// The places the painted item axis has at this moment, for callers outside the drawing.
ItemAxisPlaces TBarChartDlg::ItemAxis() const
{
    return m_depthItem ? m_depthItem->itemAxisPlaces() : ItemAxisPlaces();
}

// Empty while bars are shown.
QList<ChartSlice> TBarChartDlg::Slices() const
{
    return m_depthItem && m_depthItem->round ? m_depthItem->slices : QList<ChartSlice>();
}

// The front of a bar in the chart's coordinates, for painting and for clicks. In a plot 400 wide
// with 4 points and a bar width of 70, bar 1 runs from (1.5 - 0.35) * 100 = 115 to 185. The result
// is empty for an index out of range or when no bars are shown.
QRectF TBarChartDlg::BarFront(int index) const
{
    if (!m_depthItem || !m_depthItem->bars || index < 0 || index >= m_data.points.size())
        return {};
    // The bar runs from 0 to its value on the value axis, across its share of the item axis.
    const QRectF plot = m_chart->plotArea();
    const double half = m_settings.barWidth / 200.0;
    const double value = m_data.points.at(index).value;
    const AxisScale &scale = m_look.scale;
    // A scale whose ends are equal would divide by zero; a span of 1 stands in for it.
    const double span = scale.maximum > scale.minimum ? scale.maximum - scale.minimum : 1;
    const double items = double(m_data.points.size());
    const bool horizontal = m_view == ChartView::HorizontalBars;
    if (horizontal) {
        const double along = plot.width() / span;
        const double across = plot.height() / items;
        // A negative value puts the bar's end before its start; normalized() turns the corners
        // round, so that width and height are not negative.
        return QRectF(QPointF(plot.left() + (0 - scale.minimum) * along, plot.top() + (index + 0.5 - half) * across),
                      QPointF(plot.left() + (value - scale.minimum) * along, plot.top() + (index + 0.5 + half) * across))
            .normalized();
    }
    const double along = plot.height() / span;
    const double across = plot.width() / items;
    return QRectF(QPointF(plot.left() + (index + 0.5 - half) * across, plot.bottom() - (0 - scale.minimum) * along),
                  QPointF(plot.left() + (index + 0.5 + half) * across, plot.bottom() - (value - scale.minimum) * along))
        .normalized();
}

// The bars' positions depend on the chart's layout: they are taken again whenever it changes.
bool TBarChartDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == BarChart->viewport()) {
        switch (event->type()) {
        case QEvent::Resize:
            // The resizes of one drag are drawn once.
            if (!m_rebuildQueued) {
                // Set until the queued call has run, so further resizes in between add nothing.
                m_rebuildQueued = true;
                QMetaObject::invokeMethod(this, [this] {
                    // Cleared before the rebuild, so that a resize arriving during it can queue
                    // the next one.
                    m_rebuildQueued = false;
                    if (m_view != ChartView::WordCloud)
                        buildSeries();
                }, Qt::QueuedConnection);
            }
            break;
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Goes from viewport pixels through the scene to the chart's coordinates, in which
            // BarFront and pieGeometry give their results.
            const QPointF at = m_chart->mapFromScene(BarChart->mapToScene(mouse->position().toPoint()));
            int index = -1;
            if (IsRoundView(m_view)) {
                QList<PieSlice> slices;
                for (const ChartDepthItem::Slice &slice : std::as_const(m_depthItem->slices))
                    slices.append(slice.angles);
                index = PieSliceAt(m_depthItem->pieGeometry(), slices, at);
            } else if (m_depthItem->bars) {
                for (qsizetype i = 0; i < m_data.points.size() && index < 0; ++i) {
                    // One pixel of tolerance on each side makes a bar of value 0, which has no
                    // height, clickable too. The loop ends at the first bar hit.
                    if (BarFront(int(i)).adjusted(-1, -1, 1, 1).contains(at))
                        index = int(i);
                }
            }
            if (index >= 0) {
                pointClicked(index, mouse->button(), mouse->globalPosition().toPoint());
                // The press has been dealt with and must not reach the view as well; pointClicked
                // has replaced the chart meanwhile.
                return true;
            }
            if (mouse->button() == Qt::LeftButton && View3D->isChecked() && !m_look.depth.orthogonal) {
                // A left press beside the bars or slices starts turning the chart, if it is shown
                // in 3D and not orthogonal. The starting point and angles are kept for the moves
                // that follow.
                m_rotating = true;
                m_rotateStart = mouse->position().toPoint();
                m_startRotation = m_look.depth.rotation;
                m_startElevation = m_look.depth.elevation;
            }
            if (m_clickedIndex >= 0) {
                // A press on empty space takes the highlight away; ResetPalette does not draw, so
                // the rebuild is needed.
                ResetPalette();
                buildSeries();
            }
            if (mouse->button() == Qt::RightButton) {
                PopupMenu1->popup(mouse->globalPosition().toPoint());
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_rotating) {
                const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
                // A drag across the whole width changes the rotation by 100: 90 pixels of 900 add
                // 10, and dragging upwards raises the elevation likewise. Counting from the press
                // and not from the previous move keeps rounding from adding up.
                m_look.depth.rotation = m_startRotation + int(Round(double(at.x() - m_rotateStart.x()) / std::max(1, BarChart->width()) * 100));
                m_look.depth.elevation = m_startElevation + int(Round(double(m_rotateStart.y() - at.y()) / std::max(1, BarChart->height()) * 100));
                buildSeries();
            }
            break;
        case QEvent::MouseButtonRelease:
            // Any button's release ends the turning.
            m_rotating = false;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Views -----------------------------------------------------------------------------------------

void TBarChartDlg::switchView(ChartView view)
{
    // The highlight does not carry over to the new view.
    ResetPalette();
    m_previousView = m_view;
    m_view = view;
    BarChart->show();
    nrWordCloud1->hide();
    ReorderBtn->show();
    View3D->show();
    PaletteBtn->show();
    const bool bars = view == ChartView::VerticalBars || view == ChartView::HorizontalBars;
    isVertical->setVisible(view == ChartView::VerticalBars);
    TheLeftAxis->setVisible(bars);
    // One of the two measure lists is shown at a time, since bars and round views offer different
    // measures.
    TheLeftAxis2->setVisible(!bars);
    for (QToolButton *button : {isVbar, isHBar, isPie, isDonut, isWordCloud2}) {
        // The check marks are set without signals, as this follows the view and is not a choice by
        // the user.
        const QSignalBlocker block(button);
        button->setChecked((button == isVbar && view == ChartView::VerticalBars)
                           || (button == isHBar && view == ChartView::HorizontalBars)
                           || (button == isPie && view == ChartView::Pie) || (button == isDonut && view == ChartView::Donut)
                           || (button == isWordCloud2 && view == ChartView::WordCloud));
    }
    redrawView();
}

void TBarChartDlg::redrawView()
{
    // A view keeps the points as sorted and trimmed, unless it plots another measure (a pie counts what the
    // bars showed a share of).
    syncMeasureLists();
    // Going from bars that plot a share to a pie, which needs the count, changes the column: the
    // points must then be read again, and their sorting is lost. Document charts keep their points
    // in each view.
    if (m_source == ChartSource::Frequency && currentMeasure().column != m_dataColumn) {
        ShowChart();
        return;
    }
    drawPoints();
}

void TBarChartDlg::isWordCloud2Click()
{
    // Without points there is no cloud to lay out. Coming from bars or a pie, the click has
    // checked the cloud button already, and switchView moves the mark back to the view that stays.
    if (m_data.points.isEmpty()) {
        switchView(m_view);
        return;
    }
    ResetPalette();
    m_previousView = m_view;
    m_view = ChartView::WordCloud;
    // Sorting, 3D and the label angle mean nothing for a cloud, so their buttons go; switchView
    // brings them back where they apply.
    ReorderBtn->hide();
    BarChart->hide();
    View3D->hide();
    isVertical->hide();
    TheLeftAxis->hide();
    TheLeftAxis2->show();
    nrWordCloud1->show();
    isWordCloud2->setChecked(true);
    redrawView();
}

void TBarChartDlg::RebuildCloud()
{
    // Applied before the words are added and laid out, so that the layout uses the chosen options.
    if (TagOptionsDlg)
        TagOptionsDlg->ApplyTo(nrWordCloud1);
    nrWordCloud1->Clear();
    nrWordCloud1->ClearCanvas();
    for (const ChartPoint &point : std::as_const(m_data.points)) {
        // A word's weight is a whole number, so a value that rounds to 0, such as 0.2, gets no
        // word. Values beyond the range of int are capped and not wrapped round.
        const std::int64_t weight = Round(point.value);
        if (weight > 0)
            nrWordCloud1->AddWord(point.label, int(std::min<std::int64_t>(weight, INT_MAX)));
    }
    // Set after ApplyTo, so this value holds whatever coverage the cloud had before.
    nrWordCloud1->SetCoverage(90);
    generateCloud();
    nrWordCloud1->update();
}

// Lays out the words the cloud holds now. Hide1Click calls it directly, because the remaining
// words need not be added again.
void TBarChartDlg::generateCloud()
{
    // The wait cursor lasts as long as this object, to the end of the method.
    WaitCursor hourglass;
    m_cloudPainted.invalidate();   // the layout's first progress paints
    (void)nrWordCloud1->Generate(true);   // a cloud that places no word shows empty
}

void TBarChartDlg::nrWordCloud1Progress()
{
    // A long layout shows the words placed so far, twice a second; it is never cancelled, and what the
    // user does meanwhile waits for its end.
    if (m_cloudPainted.isValid() && m_cloudPainted.elapsed() <= CloudPaintEveryMs)
        return;
    // The clock starts again before painting; events handled below may report progress too, and
    // they then find the interval running.
    m_cloudPainted.start();
    nrWordCloud1->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TBarChartDlg::RefreshButtons()
{
    // There may be no data module or no open table; both case buttons are disabled then.
    const bool table = DM && DM->Table1.isOpen();
    PreviousCaseBtn->setEnabled(table && DM->Table1.recordNumber() > 1);
    NextCaseBtn->setEnabled(table && DM->Table1.recordNumber() < DM->Table1.recordCount());
    isVertical->setVisible(m_view == ChartView::VerticalBars);
    // Copying, saving, printing and editing need at least one point.
    const bool hasPoints = !m_data.points.isEmpty();
    for (QToolButton *button : {CopyChart, SaveChart, PrintBtn, SpeedButton1})
        button->setEnabled(hasPoints);
}

// Moves the main window to the previous (-1) or next (1) case and charts its document.
void TBarChartDlg::stepCase(int direction)
{
    MainWindowServices *main = MainServices();
    if (!main)
        return;
    main->StepCase(direction);
    // Lets pending events of the main window run before the counts are taken from the document it
    // shows.
    QCoreApplication::processEvents();
    ComputeDocumentCounts();
    ShowChart();
}

// ---- Points: highlighting, the item menu --------------------------------------------------------------

void TBarChartDlg::pointClicked(int index, Qt::MouseButton button, QPoint globalPosition)
{
    if (index < 0 || index >= m_data.points.size())
        return;
    // Compared before the index is overwritten: a first left click highlights, a second one on the
    // same point opens the menu, and a right click does both at once.
    const bool again = index == m_clickedIndex;
    m_clickedIndex = index;
    m_selectedLabel = m_data.points.at(index).label;
    // Redraws with the point in black; in a pie the highlighted slice is also kept out of the thin
    // runs.
    buildSeries();
    if (button == Qt::RightButton || again) {
        Search1->setText(tr("Retrieve %1 segments...").arg(m_selectedLabel.toUpper()));
        PopupMenu2->popup(globalPosition - QPoint(15, 15));
    }
}

// Takes back the highlight without drawing; the caller redraws afterwards.
void TBarChartDlg::ResetPalette()
{
    m_clickedIndex = -1;
}

void TBarChartDlg::Search1Click()
{
    // RetrieveSegments is an optional callback; without it the menu entry is hidden as well.
    if (!RetrieveSegments || m_selectedLabel.isEmpty())
        return;
    // A trailing semicolon is taken off before the brackets go round: "A;B;" is passed on as
    // "[A;B]".
    QString codes = CodesOfVirtualGroup(m_selectedLabel);
    if (codes.endsWith(u';'))
        codes.chop(1);
    // The Coding Frequency rows were counted in its documents; a document's codes in that document.
    QStringList documents = m_frequency.documents;
    if (m_source == ChartSource::Document) {
        const MainWindowServices *main = MainServices();
        documents = main ? QStringList{main->CurrentDocumentVariable()} : QStringList();
    }
    RetrieveSegments(u'[' + codes + u']', documents);
}

void TBarChartDlg::Hide1Click()
{
    // The last point stays, so the chart cannot be emptied this way.
    if (m_data.points.size() <= 1)
        return;
    if (m_view == ChartView::WordCloud) {
        nrWordCloud1->DeleteWord(m_selectedLabel);
        // Goes from the end to the start, because removing a point moves the later ones down by
        // one. A cloud knows its words by label, so points that share the label go together.
        for (qsizetype i = m_data.points.size() - 1; i >= 0; --i) {
            if (m_data.points.at(i).label == m_selectedLabel)
                m_data.points.removeAt(i);
        }
        generateCloud();
        return;
    }
    // Bars and slices are removed by index, which leaves another point with the same label alone.
    // The source is not touched: the next ShowChart brings the point back.
    if (m_clickedIndex < 0 || m_clickedIndex >= m_data.points.size())
        return;
    m_data.points.removeAt(m_clickedIndex);
    m_clickedIndex = -1;
    buildSeries();
}

// Sorts the points in place and draws them; ShowChart would restore the source's order. The
// highlight is cleared because its index would now mean another point.
void TBarChartDlg::SortPoints(bool byLabel, bool ascending)
{
    SortChartPoints(m_data.points, byLabel, ascending);
    m_clickedIndex = -1;
    buildSeries();
}

void TBarChartDlg::SetPaletteIndex(int index)
{
    m_settings.palette = std::clamp(index, 0, ChartPaletteCount);
    m_savedPalette = m_settings.palette;
    buildSeries();
}

// Matters for bars without a colour of their own; pies and donuts go through the palette in either
// case.
void TBarChartDlg::SetColorEach(bool colorEach)
{
    m_colorEach = colorEach;
    buildSeries();
}

// Called after m_look has been changed from outside. The cloud takes its looks from its own
// options, so nothing is drawn for it.
void TBarChartDlg::ApplyLook()
{
    if (m_view == ChartView::WordCloud)
        return;
    buildSeries();
}

// ---- Output --------------------------------------------------------------------------------------------

QSize TBarChartDlg::chartSize() const
{
    return BarChart->size();
}

// Renders the chart at its window size from the painter's origin. A caller that needs another
// place or size moves and scales the painter first, as printing does.
void TBarChartDlg::paintChart(QPainter &painter) const
{
    const QSize size = chartSize();
    BarChart->scene()->render(&painter, QRectF(QPointF(0, 0), size), m_chart->geometry(), Qt::IgnoreAspectRatio);
}

bool TBarChartDlg::chartBorder() const
{
    return m_border;
}

// The flag is kept as well as applied, because buildSeries makes a new chart each time and
// newChart reads the border from it.
void TBarChartDlg::setChartBorder(bool shown)
{
    m_border = shown;
    m_chart->setBackgroundPen(shown ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
}

// Writes no file in any case: it returns false and, if error is not null, puts the text there.
bool TBarChartDlg::writeChartFile(const QString &, QString *error) const
{
    if (error)
        *error = tr("The chart is saved as a picture.");
    return false;
}

void TBarChartDlg::CopyAsBitmap()
{
    if (m_view == ChartView::WordCloud)
        nrWordCloud1->CopyBitmapToClipboard();
    else
        QApplication::clipboard()->setImage(ChartImage(*this));
}

void TBarChartDlg::CopyAsMetafile()
{
    if (m_view == ChartView::WordCloud) {
        nrWordCloud1->CopyMetafileToClipboard();
        return;
    }
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(chartSize());
    // The view box equals the size, so one drawing unit is one pixel.
    generator.setViewBox(QRect(QPoint(0, 0), chartSize()));
    {
        // The inner block ends the painter before svg is read: QSvgGenerator finishes its document
        // when painting ends, and the bytes would be incomplete earlier.
        QPainter painter(&generator);
        paintChart(painter);
    }
    auto *data = new QMimeData;
    data->setData(u"image/svg+xml"_s, svg);
    // The same chart as an image, for programs that do not take SVG from the clipboard.
    data->setImageData(ChartImage(*this));
    // The clipboard takes ownership of data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

void TBarChartDlg::SaveChartClick()
{
    if (m_view == ChartView::WordCloud)
        SavePicture(nrWordCloud1->DrawToBitmap());
    else
        SaveChartToDisk(*this);
}

void TBarChartDlg::PrintBtnClick()
{
    if (m_view == ChartView::WordCloud) {
        PrintGraphic(nrWordCloud1->DrawToBitmap());
        return;
    }
    QPrinter &printer = SharedPrinter();
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(u"PrintPreview"_s);
    // The preview asks for the page each time it is laid out or printed, so the size is worked out
    // from the device's present paper and resolution.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *device) {
        QPainter painter(device);
        const QRectF page = device->pageLayout().paintRectPixels(device->resolution());
        // 5 % of the page on every side; the chart keeps its proportions.
        const QRectF room = QRectF(QPointF(0, 0), page.size()).adjusted(page.width() * 0.05, page.height() * 0.05,
                                                                        -page.width() * 0.05, -page.height() * 0.05);
        // A chart of 900 by 600 in a room of 1800 by 2400 grows to 1800 by 1200, a scale of 2 both
        // ways. It stands at the top left of the room.
        const QSizeF size = QSizeF(chartSize()).scaled(room.size(), Qt::KeepAspectRatio);
        const QRectF target(room.topLeft(), size);
        painter.translate(target.topLeft());
        painter.scale(size.width() / std::max(1, chartSize().width()), size.height() / std::max(1, chartSize().height()));
        paintChart(painter);
    });
    preview.exec();
}

void TBarChartDlg::SpeedButton1Click()
{
    if (m_view == ChartView::WordCloud) {
        // The options window can end with a request for the advanced editor, which opens after it.
        if (TagOptionsDlg && TagOptionsDlg->exec() == TTagOptionsDlg::AdvancedEditing)
            ChartEditor1Click();
        return;
    }
    int result = 0;
    {
        // The inner block destroys the options window before the editor opens, so the two are not
        // there together.
        TChartOptions3 options(this, this);
        options.SetChartConfig();
        result = options.exec();
    }
    if (result == TChartOptions3::AdvancedEditing)
        ChartEditor1Click();
}

void TBarChartDlg::ChartEditor1Click()
{
    TChartEditorDlg editor(this, this);
    // A colour chooser set on this window replaces the editor's own; otherwise the editor keeps
    // what it has.
    if (chooseEditorColor)
        editor.chooseColor = chooseEditorColor;
    editor.exec();
}

void TBarChartDlg::SetPoints(const QList<ChartPoint> &points)
{
    m_data.points = points;
    // A value beyond the axis widens it; limits the user set are kept otherwise.
    const double largest = LargestValue(points);
    // With an axis up to 50, a point changed to 80 brings a new scale made for 80, while one
    // changed to 20 leaves the axis as it is.
    if (largest > m_look.scale.maximum)
        m_look.scale = ChartAxisScale(largest);
    drawPoints();
}

// An index out of range gives an invalid QColor, which the caller can tell with isValid().
QColor TBarChartDlg::PointColor(int index) const
{
    return index >= 0 && index < m_data.points.size() ? pointColor(index) : QColor();
}

// Hides or shows the toolbar and the window frame together. The chart gets a thin border while the
// frame is gone, to mark its edge.
void TBarChartDlg::toggleMenus()
{
    m_menusHidden = !m_menusHidden;
    m_toolbar->setVisible(!m_menusHidden);
    setChartBorder(m_menusHidden);
    // The window's border goes with the menus. The window system is told in place: setWindowFlags would
    // hide the window, which ends its modal run.
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, m_menusHidden);
    overrideWindowFlags(flags);
    // The native window may not exist yet; the flags stored above then apply when it is made.
    if (QWindow *window = windowHandle())
        window->setFlags(flags);
}

void TBarChartDlg::keyPressEvent(QKeyEvent *event)
{
    // With the toolbar hidden, the key is a quick way back besides the menus.
    if (event->key() == Qt::Key_F11) {
        toggleMenus();
        return;
    }
    if (event->key() == Qt::Key_Alt)
        update();
    QDialog::keyPressEvent(event);
}

void TBarChartDlg::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The item axis's title the program gave follows the interface language; one the user typed stays.
    if (event->type() != QEvent::LanguageChange)
        return;
    // A text that has no translation comes back as the same shared string, so isSharedWith tells
    // whether anything changed.
    const QString title = InterfaceTranslation::Retranslated(m_look.itemsTitle);
    if (title.isSharedWith(m_look.itemsTitle))
        return;
    m_look.itemsTitle = title;
    // Without axes, as in a pie or a chart with no points, there is no title to redraw; the new
    // text waits in m_look for the next buildSeries.
    if (m_chart && !m_chart->axes().isEmpty())
        ApplyLook();
}
