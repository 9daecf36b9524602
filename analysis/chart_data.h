#pragma once

#include "platform/rtl/rtl.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ColorList;
struct FrequencyScope;
class QTextDocument;

// What the chart window draws, without the window: the measures it offers, the points of a chart made
// from the rows of the Coding Frequency table or from the codes of one document, the value axis, the
// orders a chart is sorted in, the palettes, the bar styles and the settings the window keeps.

enum class ChartSource { None = 0, Frequency = 1, Document = 2 };

// The views: vertical bars, horizontal bars, pie, donut and word cloud.
enum class ChartView { VerticalBars, HorizontalBars, Pie, Donut, WordCloud };
// Pie and donut.
bool IsRoundView(ChartView view);

// Measures --------------------------------------------------------------------------------------------

// A measure the chart can plot: its text and the column of the Coding Frequency table that holds it.
// Lists and choices keep the column with the text, so that a measure is always the one its text names,
// whatever the list holds.
struct ChartMeasure
{
    QString text;
    int column = 3;   // a column of the Coding Frequency table (analysis/coding_frequency.h), "Count"

    bool operator==(const ChartMeasure &) const = default;
};

// The measures of the bar views (counts, then shares) and of the pie, donut and word-cloud views
// (counts only).
struct ChartMeasureLists
{
    QList<ChartMeasure> bar;
    QList<ChartMeasure> round;
};

// The lists before any count: "Frequency", "No of Cases", "No of Words", then "% of codes", "% of cases",
// "% of words" for the bars; the first three for the pie views.
ChartMeasureLists InitialMeasureLists();
// The lists after a count: "Frequency" and "No of Cases"; with coverage "No of words" when the count
// found words and "No of pixels" when it found picture areas; the bars add "% of codes", "% of cases"
// and, under the same conditions, "% of words" and "% of pixels".
ChartMeasureLists AdjustedMeasureLists(bool coverage, bool words, bool pixels);
// A share column (4, 6, 8, 10).
bool IsShareColumn(int column);
// The count a share is the share of ("% of cases" is a share of "No of Cases"); a count is its own.
int CountColumnOf(int column);
// The index of the measure of that column in list, -1 when the list has none.
int IndexOfMeasure(const QList<ChartMeasure> &list, int column);

// Points ----------------------------------------------------------------------------------------------

struct ChartPoint
{
    QString label;
    double value = 0;
    // The point's own colour (a code's colour, the uncoded grey); none takes the palette's.
    std::optional<WinColor> color;

    bool operator==(const ChartPoint &) const = default;
};

struct ChartData
{
    QList<ChartPoint> points;
    QString title;
    QString valueTitle;        // the title of the value axis
    bool percent = false;      // the values are shares: their labels carry "%"
    // Cells of the plotted column that held no number: counted 0.
    QStringList nonNumberLabels;
};

// The largest value of the points, 0 for none.
double LargestValue(const QList<ChartPoint> &points);

// One row of the Coding Frequency table: its code and the text of the plotted cell.
struct FrequencyChartRow
{
    QString code;
    QString cell;
    bool selected = false;
};

// The value of a cell of the table: its first "%" taken out and read with either decimal separator; an
// empty cell is 0. A cell that holds no number gives no value.
std::optional<double> FrequencyCellValue(const QString &cell);

// The chart of the selected rows, titled "Distribution of codes (" measure ")": one point per selected
// row in table order; with others, the unselected rows' sum as a last point "Others". A cell that holds
// no number counts 0 and its row is named in nonNumberLabels.
ChartData FrequencyChart(const QList<FrequencyChartRow> &rows, const ChartMeasure &measure, bool others);

// The codes of one document with the words each covers.
struct DocumentCodeCount
{
    QString code;
    int words = 0;
    int codings = 0;
};

struct DocumentCounts
{
    QList<DocumentCodeCount> codes;   // most words first; codes with as many words in their order of first coding
    int documentWords = 0;            // the words of the document
    int codedWords = 0;               // the words covered by at least one coding counted
};

// Counts the codings of the document the coder may see: codes inside a virtual group count under the
// group; hidden codes are left out. Overlapping codings of one code count their words once, and the coded
// words of the document count each word once whatever codes cover it.
DocumentCounts ComputeDocumentCounts(const QTextDocument *document, const FrequencyScope &scope);

struct DocumentChartOptions
{
    bool allCodes = false;    // one point per code of allCodes, 0 for those the document lacks
    bool uncoded = false;     // a last point "Uncoded" for the words no coding covers
    bool percent = false;     // shares of the document's words
};

// The chart of a document's codes, each point in its code's colour (red when the list has none), the
// uncoded words in grey ($C0C0C0). Shares of a document without words are 0.
ChartData DocumentChart(const DocumentCounts &counts, const QStringList &allCodes, const ColorList &colors,
                        const DocumentChartOptions &options, const QString &title);

// Sorting ---------------------------------------------------------------------------------------------

// Sorts the points by value or by label (without regard to case), ascending or descending; points that
// compare equal keep their order.
void SortChartPoints(QList<ChartPoint> &points, bool byLabel, bool ascending);

// The value axis ---------------------------------------------------------------------------------------

struct AxisScale
{
    double minimum = 0;
    double maximum = 1;
    double increment = 0.2;
    bool operator==(const AxisScale &) const = default;
};

// The axis for values up to largest: from 0 to largest x 1.1 (rounded above 10), in steps of 0.2 below 2,
// 0.5 below 5, else the rounded tenth of the maximum. An axis of nothing (largest 0 or less) runs to 1.
AxisScale ChartAxisScale(double largest);
// The label format of the axis: "#,##0.#" from an increment of 1 on, "#,##0.0" below, with "%" after for
// shares.
QString ChartValueFormat(double increment, bool percent);
// A value written in such a format: thousands grouped, one decimal ("#" leaves out a zero decimal), in
// the separators of the program's locale. The decimal is rounded as the value reads in 15 digits, half away
// from zero: 16.65 gives "16.7".
QString FormatChartValue(double value, const QString &format);
// The value rounded to that many decimals as its 15 significant digits read (16.65 to 16.7, where the
// double's own digits, 16.6499..., would give 16.6), half away from zero.
double RoundAsWritten(double value, int decimals);
// The values the axis is labelled and ruled at: minimum, minimum + increment, ... up to maximum; at most
// 1000 of them (a step too small for the range is widened).
QList<double> AxisTicks(const AxisScale &scale);

// Palettes --------------------------------------------------------------------------------------------

// The palette names of the palette chooser, for the palette indexes 1 to 21.
QStringList ChartPaletteNames();
// The colours of a chart palette index: 0 the chart's default palette, 1 to 21 the named palettes (the word
// cloud's palette of ordinal index - 1); any other index gives the default palette.
QList<WinColor> ChartPaletteColors(int index);
inline constexpr int ChartPaletteCount = 21;

// Bar styles and gradients ------------------------------------------------------------------------------

// The shapes a bar is drawn in, numbered as stored.
enum class BarStyle : int {
    Rectangle = 0,
    Pyramid = 1,
    InvertedPyramid = 2,
    Cylinder = 3,
    Ellipse = 4,
    Arrow = 5,
    RectangleGradient = 6,
    Cone = 7,
    BevelRectangle = 8,
    SlantCube = 9,
    Diamond = 10,
    InvertedArrow = 11,
    InvertedCone = 12,
    RoundRectangle = 14,
};

struct BarStyleItem
{
    QString text;
    BarStyle style = BarStyle::Rectangle;
};
// The bar styles of the options dialog's "Style:" list, in its order.
QList<BarStyleItem> BarStyleItems();
// The style a stored number reads as: the styles of the list as they are, any other number (negative,
// 13, above 14) Rectangle.
BarStyle BarStyleFromSetting(int stored);

// The gradient directions of the "Gradient:" list after "None", in its order.
enum class GradientDirection {
    TopBottom, BottomTop, LeftRight, RightLeft, FromCenter, FromTopLeft, FromBottomLeft, Radial, DiagonalUp,
    DiagonalDown
};
// "None", then the directions' names.
QStringList GradientItems();

// Settings ----------------------------------------------------------------------------------------------

// The bar options the chart window keeps in the program settings, section "BARCHART".
struct BarChartSettings
{
    int palette = 2;
    bool view3D = false;
    int barWidth = 70;          // percent of the room of a bar
    int barDepth = 100;         // percent of the chart's depth
    bool dark3D = true;         // darkened sides
    bool outline = false;
    WinColor outlineColor = 0xC0C0C0;
    BarStyle style = BarStyle::Rectangle;
};

// Reads the settings from the program settings file: a palette outside 0 to 21 reads as 2, widths and
// depths outside 1 to 100 as their defaults, a style by BarStyleFromSetting.
BarChartSettings ReadBarChartSettings();
// Writes them; false when the settings file could not be written.
bool WriteBarChartSettings(const BarChartSettings &settings);
