// The chart's data without a window: measures chosen by their column, the points of the Coding Frequency
// source with and without "Others", a document's codes and its uncoded words, sorting, the value axis, bar
// styles across a restart, and the font strings and colour schemes of the word cloud's options.

#include "analysis/chart_data.h"
#include "analysis/chart_shapes.h"
#include "analysis/coding_frequency.h"
#include "analysis/font_string.h"
#include "analysis/tag_cloud_settings.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/rtl/num_text.h"
#include "store/coding/codebook_model.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "support/qt_printers.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QFontInfo>
#include <QLineF>
#include <QLocale>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Builds the name given to a coding's bookmark: the code first, the coder "Tulip" after the
// ampersand and the id near the end. Two marks of one code therefore differ by their id alone, as
// the two on A in DocumentChartTest do. That fixture puts the same coder into its scope. The id is
// not padded, so ids of one digit keep the names equally long.
QString mark(const QString &code, int id = 1)
{
    return code + u":45000&Tulip%^A0000000"_s + QString::number(id) + u"-000\u00A6"_s;
}

// Puts the values into a plain list, so that a single comparison covers their number, their order
// and their amounts.
QList<double> valuesOf(const ChartData &data)
{
    QList<double> values;
    for (const ChartPoint &point : data.points)
        values.append(point.value);
    return values;
}

// Takes the bare points and not a ChartData, because the sorting test has a list of points and no
// chart around it.
QStringList labelsOf(const QList<ChartPoint> &points)
{
    QStringList labels;
    for (const ChartPoint &point : points)
        labels.append(point.label);
    return labels;
}

// Five codes of a count with coverage over documents: A and C selected.
QList<FrequencyChartRow> rowsOf(int column)
{
    // The column is one of the table's column numbers, which begin at CountColumn (3) for the
    // figures. Subtracting it gives the place in the lists below: 3 leads to "4" for A,
    // PercentWordsColumn (8) leads to "30.0%". Columns past 8, those of pixels, have no cell here
    // and must not be asked for.
    const QStringList codes = {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s};
    // Count, % Codes, Cases, % Cases, Nb Words, % Words per code.
    const QList<QStringList> cells = {
        {u"4"_s, u"40.0%"_s, u"2"_s, u"50.0%"_s, u"30"_s, u"30.0%"_s},
        {u"3"_s, u"30.0%"_s, u"1"_s, u"25.0%"_s, u"20"_s, u"20.0%"_s},
        {u"1"_s, u"10.0%"_s, u"1"_s, u"25.0%"_s, u"10"_s, u"10.0%"_s},
        {u"1"_s, u"10.0%"_s, u"1"_s, u"25.0%"_s, u"25"_s, u"25.0%"_s},
        {u"1"_s, u"10.0%"_s, u"1"_s, u"25.0%"_s, u"15"_s, u"15.0%"_s},
    };
    QList<FrequencyChartRow> rows;
    for (int i = 0; i < codes.size(); ++i)
        rows.append({codes.at(i), cells.at(i).at(column - CountColumn), i == 0 || i == 2});
    return rows;
}

// Runs the measure lists for counts with and without coverage, words and pixels, and compares text
// and column pairwise. The counts come first and the shares after them, so a measure's place in
// the list says nothing about its column: "No of words" stands third but reads column 7, and "% of
// codes" moves from third to fifth place as other measures join while its column stays 4.
TEST(ChartMeasures, EachMeasureIsTheColumnItsTextNames)
{
    // After a count without words the lists are shorter; every text still leads to its own column, so a
    // share never lands on a count of another kind.
    struct Case
    {
        bool coverage, words, pixels;
        QStringList bar;
        QList<int> columns;
    };
    const Case cases[] = {
        {false, false, false, {u"Frequency"_s, u"No of Cases"_s, u"% of codes"_s, u"% of cases"_s}, {3, 5, 4, 6}},
        {true, true, false,
         {u"Frequency"_s, u"No of Cases"_s, u"No of words"_s, u"% of codes"_s, u"% of cases"_s, u"% of words"_s},
         {3, 5, 7, 4, 6, 8}},
        {true, false, true,
         {u"Frequency"_s, u"No of Cases"_s, u"No of pixels"_s, u"% of codes"_s, u"% of cases"_s, u"% of pixels"_s},
         {3, 5, 9, 4, 6, 10}},
        {true, true, true,
         {u"Frequency"_s, u"No of Cases"_s, u"No of words"_s, u"No of pixels"_s, u"% of codes"_s, u"% of cases"_s,
          u"% of words"_s, u"% of pixels"_s},
         {3, 5, 7, 9, 4, 6, 8, 10}},
    };
    for (const Case &c : cases) {
        // The bar list offers counts and shares, the round list counts alone, since slices show
        // shares by themselves. The loops below check the two lists against each other.
        const ChartMeasureLists lists = AdjustedMeasureLists(c.coverage, c.words, c.pixels);
        QStringList texts;
        QList<int> columns;
        for (const ChartMeasure &measure : lists.bar) {
            texts.append(measure.text);
            columns.append(measure.column);
            // The pie list holds the count a share is a share of.
            EXPECT_GE(IndexOfMeasure(lists.round, CountColumnOf(measure.column)), 0) << measure.text.toStdString();
        }
        EXPECT_EQ(texts, c.bar);
        EXPECT_EQ(columns, c.columns);
        // A share among the pie's measures would make the slices shares of shares.
        for (const ChartMeasure &measure : lists.round)
            EXPECT_FALSE(IsShareColumn(measure.column));
    }
    // The lists before any count has been made have six bar measures, as many as the cases above
    // with only words or only pixels.
    const ChartMeasureLists initial = InitialMeasureLists();
    EXPECT_EQ(initial.bar.size(), 6);
    EXPECT_EQ(initial.round.size(), 3);
}

// Checks the points, the percent flag and the title for each case. The selected rows A and C come
// in table order, and "Others" is one more point at the end that holds the sum of the rows not
// selected: for the words 20 + 25 + 15 = 60, for the share of codes 30 + 10 + 10 = 50.
TEST(FrequencyChart, SelectedRowsWithAndWithoutOthersForEveryMeasure)
{
    struct Case
    {
        int column;
        bool others;
        QList<double> values;
        bool percent;
    };
    const Case cases[] = {
        {CountColumn, false, {4, 1}, false},
        {CountColumn, true, {4, 1, 5}, false},            // B, D and E: 3 + 1 + 1
        {PercentCodesColumn, true, {40, 10, 50}, true},
        {CasesColumn, true, {2, 1, 3}, false},
        {PercentCasesColumn, false, {50, 25}, true},
        {WordsColumn, true, {30, 10, 60}, false},
        {PercentWordsColumn, true, {30, 10, 60}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        // The text is the same for every case, so the percent flag can come from the column alone,
        // while the title has to take over the text.
        const ChartMeasure measure{u"measure"_s, c.column};
        const ChartData data = FrequencyChart(rowsOf(c.column), measure, c.others);
        EXPECT_EQ(valuesOf(data), c.values);
        EXPECT_EQ(data.percent, c.percent);
        EXPECT_EQ(labelsOf(data.points).constLast(), c.others ? u"Others"_s : u"C"_s);
        EXPECT_EQ(data.title, u"Distribution of codes (measure)"_s);
        EXPECT_TRUE(data.nonNumberLabels.isEmpty());
    }
    // The shares of every code with "Others" add up to the whole.
    const ChartData shares = FrequencyChart(rowsOf(PercentWordsColumn), {u"% of words"_s, PercentWordsColumn}, true);
    // A and C give 30 and 10, the other three together 60. A row dropped or counted twice would
    // move the sum away from 100.
    const QList<double> values = valuesOf(shares);
    EXPECT_DOUBLE_EQ(std::accumulate(values.cbegin(), values.cend(), 0.0), 100.0);
}

// The cells are texts, so the chart has to read them. A decimal comma and a percent sign are
// accepted, "n/a" becomes 0 and its label is reported, and an empty cell becomes 0 without a
// report. D is not selected, yet its "x" is reported too, because it would have gone into
// "Others"; that point is then E's 2 alone.
TEST(FrequencyChart, ACellThatIsNoNumberCountsNothingAndIsNamed)
{
    QList<FrequencyChartRow> rows = {{u"A"_s, u"12,5%"_s, true}, {u"B"_s, u"n/a"_s, true}, {u"C"_s, QString(), true},
                                     {u"D"_s, u"x"_s, false}, {u"E"_s, u"2"_s, false}};
    const ChartData data = FrequencyChart(rows, {u"% of codes"_s, PercentCodesColumn}, true);
    EXPECT_EQ(valuesOf(data), (QList<double>{12.5, 0, 0, 2}));
    EXPECT_EQ(data.nonNumberLabels, (QStringList{u"B"_s, u"D"_s}));
    // A blank cell is a zero, while text that is no finite number gives no value at all. The
    // caller can so tell "nothing counted" from "not readable", which is what decides whether a
    // label is reported.
    EXPECT_EQ(FrequencyCellValue(u"1.5"_s), 1.5);
    EXPECT_EQ(FrequencyCellValue(u" "_s), 0.0);
    EXPECT_FALSE(FrequencyCellValue(u"inf"_s).has_value());
}

class DocumentChartTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // "one two three four five six seven eight": A twice over words 2 to 4 and 3 to 5 (overlapping),
        // B over word 4 alone, C over word 8; words 1, 6 and 7 are uncoded.
        m_document.setPlainText(u"one two three four five six seven eight"_s);
        // The ranges are character positions from 0 with the end not included: "two" begins at 4
        // and "four" ends before 18, so {4, 18} covers words 2 to 4. {14, 18} is "four" alone and
        // {34, 39} is "eight". Changing the text above moves these positions, and with them the
        // expected counts of the tests.
        m_document.insertMarks(MarkKind::Bookmark, {{4, 18, mark(u"A"_s, 1)},
                                                    {8, 23, mark(u"A"_s, 2)},
                                                    {14, 18, mark(u"B"_s, 3)},
                                                    {34, 39, mark(u"C"_s, 4)}});
        m_scope.coder = u"Tulip"_s;
        // Only A gets a colour. B and C have none, which lets a test see the colour a chart gives
        // to a code without one.
        m_colors.insert(u"A"_s, 0x00FF00);
    }
    RichTextDocument m_document;
    FrequencyScope m_scope;
    ColorList m_colors;
};

// A's two codings cover three words each, but words 3 and 4 lie in both, so A has 4 words and not
// 6, while its codings stay 2. The coded words of the document are 2, 3, 4, 5 and 8, which makes
// 5, though the codes' own words add up to 6, because word 4 belongs to A and to B.
TEST_F(DocumentChartTest, OverlapsCountOnceAndUncodedWordsAreTheRest)
{
    const DocumentCounts counts = ComputeDocumentCounts(&m_document, m_scope);
    EXPECT_EQ(counts.documentWords, 8);
    EXPECT_EQ(counts.codedWords, 5);
    ASSERT_EQ(counts.codes.size(), 3);
    EXPECT_EQ(counts.codes.at(0).code, u"A"_s);
    EXPECT_EQ(counts.codes.at(0).words, 4);
    EXPECT_EQ(counts.codes.at(0).codings, 2);

    struct Case
    {
        const char *name;
        DocumentChartOptions options;
        QStringList labels;
        QList<double> values;
    };
    // The three switches are: take the codes of the given list, add the uncoded words, show
    // percentages. Shares are taken from the document's 8 words: 4 / 8 is 50, 1 / 8 is 12.5 and
    // the uncoded 3 / 8 is 37.5. They add up to 112.5, since an overlapped word counts for both of
    // its codes.
    const Case cases[] = {
        {"words", {false, false, false}, {u"A"_s, u"B"_s, u"C"_s}, {4, 1, 1}},
        {"uncoded", {false, true, false}, {u"A"_s, u"B"_s, u"C"_s, u"Uncoded"_s}, {4, 1, 1, 3}},
        {"percent", {false, true, true}, {u"A"_s, u"B"_s, u"C"_s, u"Uncoded"_s}, {50, 12.5, 12.5, 37.5}},
        {"all_codes", {true, false, false}, {u"C"_s, u"Z"_s, u"A"_s}, {1, 0, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The list runs C, Z, A on purpose. With the first switch on, the points follow that
        // order, Z appears with 0 though nothing is coded with it, and B is left out because it is
        // not on the list. With the switch off, the list has no effect and the codes found are
        // shown.
        const ChartData data = DocumentChart(counts, {u"C"_s, u"Z"_s, u"A"_s}, m_colors, c.options, u"Case 1"_s);
        EXPECT_EQ(labelsOf(data.points), c.labels);
        EXPECT_EQ(valuesOf(data), c.values);
        EXPECT_EQ(data.percent, c.options.percent);
        EXPECT_EQ(data.valueTitle, c.options.percent ? u"Percentage of words"_s : u"Number of words"_s);
    }
    // An empty code list does no harm while the first switch is off. The points are A, B, C and
    // "Uncoded", so index 3 below is the uncoded one.
    const ChartData data = DocumentChart(counts, {}, m_colors, {false, true, false}, u"Case 1"_s);
    EXPECT_EQ(data.points.at(0).color, std::optional<WinColor>(0x00FF00));
    EXPECT_EQ(data.points.at(1).color, std::optional<WinColor>(255));        // no colour of its own
    EXPECT_EQ(data.points.at(3).color, std::optional<WinColor>(0xC0C0C0));   // uncoded
}

// With no words the shares would be 0 / 0. Both points, A and "Uncoded", must come out as a plain
// 0, as a NaN would fail the comparison and could not be drawn. A null document gives counts
// without codes.
TEST_F(DocumentChartTest, ADocumentWithoutWordsHasNoShares)
{
    RichTextDocument empty;
    const DocumentCounts counts = ComputeDocumentCounts(&empty, m_scope);
    EXPECT_EQ(counts.documentWords, 0);
    const ChartData data = DocumentChart(counts, {u"A"_s}, m_colors, {true, true, true}, QString());
    EXPECT_EQ(valuesOf(data), (QList<double>{0, 0}));
    EXPECT_EQ(ComputeDocumentCounts(nullptr, m_scope).codes.size(), 0);
}

// Descending by value is not the ascending list turned round: b and a both have 2, and b stays
// ahead of a in both directions because it came first in the input. Labels are compared without
// regard to case, otherwise the capital C would sort before a.
TEST(ChartSorting, ByValueOrLabelEitherWayKeepingTiesInOrder)
{
    const QList<ChartPoint> points = {{u"b"_s, 2, {}}, {u"C"_s, 1, {}}, {u"a"_s, 2, {}}, {u"d"_s, 0.5, {}}};
    struct Case
    {
        bool byLabel, ascending;
        QStringList labels;
    };
    const Case cases[] = {
        {false, true, {u"d"_s, u"C"_s, u"b"_s, u"a"_s}},
        {false, false, {u"b"_s, u"a"_s, u"C"_s, u"d"_s}},
        {true, true, {u"a"_s, u"b"_s, u"C"_s, u"d"_s}},
        {true, false, {u"d"_s, u"C"_s, u"b"_s, u"a"_s}},
    };
    for (const Case &c : cases) {
        QList<ChartPoint> sorted = points;
        SortChartPoints(sorted, c.byLabel, c.ascending);
        EXPECT_EQ(labelsOf(sorted), c.labels) << c.byLabel << c.ascending;
    }
}

TEST(ChartAxis, ScaleFormatAndTicks)
{
    struct Case
    {
        double largest;
        AxisScale scale;
    };
    // The maximum leaves about a tenth of room above the largest value and the step is about a
    // tenth of the axis: 12 gives 13.2, shown as 13, with a step of 1, and 4.9 gives 5.39 with a
    // step of 0.5. Small axes keep their fraction, larger ones get whole numbers.
    const Case cases[] = {
        {4.9, {0, 4.9 * 1.1, 0.5}},
        {12, {0, 13, 1}},
        {1.5, {0, 1.5 * 1.1, 0.2}},
        {200, {0, 220, 22}},
        {0, {0, 1, 0.2}},   // an empty chart still has an axis
    };
    for (const Case &c : cases) {
        const AxisScale scale = ChartAxisScale(c.largest);
        EXPECT_DOUBLE_EQ(scale.maximum, c.scale.maximum) << c.largest;
        EXPECT_DOUBLE_EQ(scale.increment, c.scale.increment) << c.largest;
        EXPECT_EQ(scale.minimum, 0);
    }
    EXPECT_EQ(ChartValueFormat(1, true), u"#,##0.#%"_s);
    EXPECT_EQ(ChartValueFormat(0.5, false), u"#,##0.0"_s);
    // Both ends belong to the ticks. The second call asks for 1e9 / 1e-9 = 1e18 steps, which would
    // exhaust memory, so the list is held to 1000 steps and the starting tick.
    EXPECT_EQ(AxisTicks({0, 1, 0.25}), (QList<double>{0, 0.25, 0.5, 0.75, 1}));
    EXPECT_LE(AxisTicks({0, 1e9, 1e-9}).size(), 1001);   // a step too small for the range is widened
}

TEST(ChartAxis, LabelsReadAsTheNumberFormatWritesThem)
{
    const QLocale before;
    // FormatChartValue takes no locale and follows the process-wide default, which the loop
    // changes for each case. The guard puts it back even when an assertion leaves the test early,
    // so later tests do not inherit German numbers.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    struct Case
    {
        QLocale::Language language;
        QLocale::Territory territory;
        double value;
        const char *format;
        QString text;
    };
    // 5.55 is held in binary as slightly less than 5.55, and rounding that value would give 5.5;
    // the expected 5.6 comes from rounding its decimal digits. A half goes away from zero, so 0.25
    // becomes 0.3. The percent sign in a format is appended and does not multiply: 12.5 reads
    // "12.5%".
    const Case cases[] = {
        // The lines of an axis by 5.55: one decimal, rounded as the value reads in decimal.
        {QLocale::English, QLocale::UnitedStates, 5.55, "#,##0.#", u"5.6"_s},
        {QLocale::English, QLocale::UnitedStates, 11.1, "#,##0.#", u"11.1"_s},
        {QLocale::English, QLocale::UnitedStates, 16.65, "#,##0.#", u"16.7"_s},
        {QLocale::English, QLocale::UnitedStates, 38.85, "#,##0.#", u"38.9"_s},
        {QLocale::English, QLocale::UnitedStates, 49.95, "#,##0.#", u"50"_s},      // "#": no zero decimal
        {QLocale::English, QLocale::UnitedStates, 0, "#,##0.#", u"0"_s},
        {QLocale::English, QLocale::UnitedStates, 0.25, "#,##0.0", u"0.3"_s},
        {QLocale::English, QLocale::UnitedStates, 2, "#,##0.0", u"2.0"_s},        // "0": the decimal stays
        {QLocale::English, QLocale::UnitedStates, -0.04, "#,##0.0", u"0.0"_s},    // no "-0.0"
        {QLocale::English, QLocale::UnitedStates, 12.5, "#,##0.#%", u"12.5%"_s},
        // Thousands grouped, in the locale's characters; also where its own numbers would not group.
        {QLocale::English, QLocale::UnitedStates, 1224, "#,##0.#", u"1,224"_s},
        {QLocale::English, QLocale::UnitedStates, 1234567.85, "#,##0.#", u"1,234,567.9"_s},
        {QLocale::German, QLocale::Germany, 1234.5, "#,##0.#", u"1.234,5"_s},
        {QLocale::German, QLocale::Germany, 0.5, "#,##0.0", u"0,5"_s},
        {QLocale::C, QLocale::AnyTerritory, 1224, "#,##0.#", u"1,224"_s},
    };
    for (const Case &c : cases) {
        QLocale::setDefault(QLocale(c.language, c.territory));
        EXPECT_EQ(FormatChartValue(c.value, QString::fromLatin1(c.format)), c.text) << c.value << " " << c.format;
    }
}

// Covers three things: stored style numbers that stand for no style, a round trip through the
// settings file, and numbers in that file that are out of range.
TEST(ChartSettings, BarStylesSurviveARestartAndBadValuesReadAsDefaults)
{
    StateScope state;
    ResetTestHome();
    EXPECT_EQ(BarStyleItems().size(), 14);
    EXPECT_EQ(BarStyleItems().constLast().style, BarStyle::RoundRectangle);
    // A stored number is not a place in the list of styles: 13 falls back to Rectangle, although
    // the item at index 13 is RoundRectangle. The number of items is therefore no upper bound for
    // stored values.
    for (const int stored : {-1, 13, 15, 99})
        EXPECT_EQ(BarStyleFromSetting(stored), BarStyle::Rectangle) << stored;

    // The style and the palette differ from what bad values fall back to (Rectangle and 2), so
    // settings that were not written could not pass for ones read back.
    BarChartSettings settings;
    settings.style = BarStyle::RoundRectangle;
    settings.palette = 7;
    settings.view3D = true;
    settings.outlineColor = 0x123456;
    ASSERT_TRUE(WriteBarChartSettings(settings));
    const BarChartSettings read = ReadBarChartSettings();
    EXPECT_EQ(read.style, BarStyle::RoundRectangle);
    EXPECT_EQ(read.palette, 7);
    EXPECT_TRUE(read.view3D);
    EXPECT_EQ(read.outlineColor, WinColor(0x123456));

    // Looks at the file itself. The colour is stored in decimal, 0x123456 being 1193046. The
    // section is read as "Barchart" and changed as "BARCHART", and both reach the same entries, so
    // the case of a section's name does not matter. The changes count for ReadBarChartSettings
    // once the file has been saved.
    IniFile ini(ProgramSettingsFile);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readString(u"Barchart"_s, u"Outline Color"_s, QString()), u"1193046"_s);
    ASSERT_TRUE(ini.writeInteger(u"BARCHART"_s, u"Palette"_s, 40));
    ASSERT_TRUE(ini.writeInteger(u"BARCHART"_s, u"BarWidth"_s, 0));
    ASSERT_TRUE(ini.save());
    // Palette 40 and bar width 0 are out of range and are replaced when read, one by one; the rest
    // of the section stays in use.
    EXPECT_EQ(ReadBarChartSettings().palette, 2);
    EXPECT_EQ(ReadBarChartSettings().barWidth, 70);
}

TEST(FontString, WritesAndReadsBackTheFont)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPointSize(10);
    font.setBold(true);
    // The fields are separated by tabs. The height of -13 agrees with 10 points at 96 dots per
    // inch, 10 * 96 / 72 = 13.3. In the last field the first letter is bold and the second italic,
    // as the cases below show.
    EXPECT_EQ(FontToString(font, WindowTextColor), u"-16777208\t-13\tDejaVu Sans\t0\t96\t10\tynnn"_s);

    struct Case
    {
        const char *name;
        QString text;
        WinColor color;
        QString family;
        int pointSize;
        bool bold;
        bool italic;
    };
    // Fields are applied from left to right and reading stops at the first one that is missing or
    // no number, while what was applied before it stays. With "x" as the height only the colour
    // changes; with three fields the family changes too, but bold is kept from the font passed in.
    // A pointSize of -1 means that the size is not compared.
    const Case cases[] = {
        {"whole", u"255\t-16\tDejaVu Serif\t0\t96\t12\tnynn"_s, 255, u"DejaVu Serif"_s, 12, false, true},
        {"empty_changes_nothing", QString(), 7, u"DejaVu Sans"_s, 10, true, false},
        {"height_not_a_number_sets_the_colour_only", u"65280\tx\tDejaVu Serif\t0\t96\t20\tnnnn"_s, 65280,
         u"DejaVu Sans"_s, 10, true, false},
        {"missing_fields_stop", u"16711680\t-20\tDejaVu Serif"_s, 16711680, u"DejaVu Serif"_s, -1, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same bold font of 10 points and from colour 7, so a value left
        // untouched can be told from one that was set.
        QFont read = font;
        WinColor color = 7;
        StringToFont(c.text, read, color);
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(read.family(), c.family);
        if (c.pointSize > 0) {
            EXPECT_EQ(read.pointSize(), c.pointSize);
        }
        EXPECT_EQ(read.bold(), c.bold);
        EXPECT_EQ(read.italic(), c.italic);
    }

    QString source = u"a;b;c"_s;
    QString token;
    // SplitToken moves the part before the separator into the token and removes it and the
    // separator from the source. Without a separator the whole rest becomes the token and the
    // source ends up empty, so a loop over the source comes to an end.
    SplitToken(u';', source, true, token);
    EXPECT_EQ(token, u"a"_s);
    EXPECT_EQ(source, u"b;c"_s);
    source = u"last"_s;
    SplitToken(u';', source, true, token);
    EXPECT_EQ(token, u"last"_s);
    EXPECT_TRUE(source.isEmpty());
}

TEST(TagCloudSettings, CustomColoursComeBackOtherSchemesTakeTheirPreset)
{
    StateScope state;
    ResetTestHome();
    TagCloudSettings settings;
    settings.scheme = CustomTagScheme;
    // The colours are given as end, middle, start and then the switch for the middle one, as the
    // two checks after reading show: the first number comes back as the end and the third as the
    // start.
    settings.colors = {0x010203, 0x040506, 0x070809, true};
    settings.palette = 5;
    settings.colorEach = false;
    settings.font = u"0\t-13\tArial\t0\t96\t10\tnnnn"_s;
    ASSERT_TRUE(WriteTagCloudSettings(settings));
    TagCloudSettings read = ReadTagCloudSettings(QString());
    EXPECT_EQ(read.colors.end, WinColor(0x010203));
    EXPECT_EQ(read.colors.start, WinColor(0x070809));
    EXPECT_EQ(read.palette, 5);
    EXPECT_FALSE(read.colorEach);
    EXPECT_EQ(read.font, settings.font);

    // The custom colours are still in the struct when it is written. They must not come back,
    // because a scheme other than the custom one takes its colours from its preset at reading.
    settings.scheme = 3;   // "Gray Scale": black to silver, no middle
    ASSERT_TRUE(WriteTagCloudSettings(settings));
    read = ReadTagCloudSettings(QString());
    EXPECT_EQ(read.colors.start, WinColor(0x000000));
    EXPECT_EQ(read.colors.end, WinColor(0xC0C0C0));
    EXPECT_FALSE(read.colors.useMiddle);

    settings.palette = 15;   // outside the list
    ASSERT_TRUE(WriteTagCloudSettings(settings));
    EXPECT_EQ(ReadTagCloudSettings(QString()).palette, 1);
}

} // namespace

// The labels round a pie: beside their slices, right of the centre on the right half and left of it on the
// left half; of thousands of thin slices only labels that overlap none placed before are drawn.
TEST(PieLabels, SitBesideTheirSlicesAndNeverOverlap)
{
    // A circle of radius 150 round (300, 200). The same label size serves for every slice.
    PieGeometry pie;
    pie.center = QPointF(300, 200);
    pie.radius = 150;
    pie.tilt = 1.0;
    const QSizeF label(80, 14);

    // Values 3, 1, 1, 1 give slices of 180, 60, 60 and 60 degrees. They run clockwise from the
    // top, so the first fills the right half and the other three lie on the left.
    const QList<PieSlice> few = PieSlicesOf({3, 1, 1, 1});
    const QList<QRectF> placed = PieLabelPlaces(pie, few, QList<QSizeF>(few.size(), label));
    ASSERT_EQ(placed.size(), few.size());
    for (qsizetype i = 0; i < placed.size(); ++i) {
        ASSERT_FALSE(placed.at(i).isEmpty()) << i;
        const double middle = few.at(i).startAngle + few.at(i).spanAngle / 2;
        // Angles count from three o'clock, so a cosine of zero or more puts the middle of the
        // slice on the right half. The label's left edge must lie right of the centre exactly
        // then.
        const bool right = std::cos(middle * M_PI / 180) >= 0;
        EXPECT_EQ(placed.at(i).left() >= pie.center.x(), right) << i;
        EXPECT_GT(QLineF(pie.center, placed.at(i).center()).length(), pie.radius * 0.9) << "outside the pie";
    }

    const QList<double> values(5000, 1.0);
    const QList<PieSlice> many = PieSlicesOf(values);
    // 5000 slices share a rim of about 942 pixels, far too little for labels 14 pixels high. A
    // label left out comes back as an empty rectangle at its own index, so the places still match
    // the slices.
    const QList<QRectF> places = PieLabelPlaces(pie, many, QList<QSizeF>(many.size(), label));
    QList<QRectF> shown;
    for (const QRectF &place : places) {
        if (!place.isEmpty())
            shown.append(place);
    }
    EXPECT_FALSE(places.first().isEmpty()) << "the first label is always shown";
    EXPECT_GT(shown.size(), 20);
    EXPECT_LT(shown.size(), 200);
    // Compares each shown label with the ones after it, not just with its neighbour, since labels
    // from distant slices could meet as well. With fewer than 200 shown this stays cheap.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown.at(i).intersects(shown.at(j))) << i << " " << j;
    }
}

// Thin slices are drawn a pixel's worth at a time: the runs cover every slice once and in order, a run of thin
// slices is about a pixel wide on the rim, and a wide slice or the highlighted one is drawn alone.
TEST(PieSliceRuns, GatherThinSlicesAndLeaveWideAndHighlightedOnesAlone)
{
    PieGeometry pie;
    pie.center = QPointF(300, 200);
    pie.radius = 150;
    // The length of one degree on the rim, about 2.6 pixels here; it turns angles into the widths
    // the runs are judged by.
    const double pixelsPerDegree = pie.radius * M_PI / 180;

    // The values add up to 10498. A thin slice then spans about 0.034 degrees or 0.09 pixels, so
    // some eleven of them make a pixel, while slice 2500 spans about 17 degrees or 45 pixels.
    QList<double> values(5000, 1.0);
    values[0] = 5000;      // half the pie
    values[2500] = 500;    // a wide slice among the thin ones
    const QList<PieSlice> slices = PieSlicesOf(values);
    const qsizetype highlighted = 1234;
    const QList<std::pair<qsizetype, qsizetype>> runs = PieSliceRuns(pie, slices, 1.0, highlighted);

    // The index the next run has to begin with. A gap or an overlap between runs breaks the
    // equality below, and after the loop it must equal the number of slices.
    qsizetype next = 0;
    for (const auto &[first, last] : runs) {
        ASSERT_EQ(first, next);
        ASSERT_GE(last, first);
        next = last + 1;
        const PieSlice run = PieRunSlice(slices, first, last);
        double span = 0;
        for (qsizetype i = first; i <= last; ++i)
            span += slices.at(i).spanAngle;
        EXPECT_NEAR(run.spanAngle, span, 1e-9);
        // Slices go clockwise while angles grow the other way, so the last slice of a run has the
        // smallest angle, and the run begins there.
        EXPECT_NEAR(run.startAngle, slices.at(last).startAngle, 1e-9);
        if (last > first) {
            // A run is closed once it has reached a pixel, so it may go past that width by its
            // last slice. Without that slice it must still be narrower than a pixel.
            EXPECT_LT((span - slices.at(last).spanAngle) * pixelsPerDegree, 1.0) << first << "-" << last;
            EXPECT_FALSE(first <= highlighted && highlighted <= last);
            EXPECT_FALSE(first <= 2500 && 2500 <= last);
        }
    }
    EXPECT_EQ(next, slices.size());
    EXPECT_TRUE(runs.contains(std::pair<qsizetype, qsizetype>(0, 0)));
    EXPECT_TRUE(runs.contains(std::pair<qsizetype, qsizetype>(highlighted, highlighted)));
    EXPECT_TRUE(runs.contains(std::pair<qsizetype, qsizetype>(2500, 2500)));
    // About one run per pixel of the thin slices' part of the rim, far fewer than the slices.
    EXPECT_LT(runs.size(), 2 * int(M_PI * pie.radius));
    // The thin slices take about 171 degrees or 449 pixels of the rim, so somewhat over 400 runs
    // are expected, well inside the two bounds of 235 and 942.
    EXPECT_GT(runs.size(), int(M_PI * pie.radius) / 2);

    // Slices wide enough are never gathered.
    const QList<PieSlice> few = PieSlicesOf({3, 1, 1, 1});
    // The narrowest slice here spans 60 degrees, about 157 pixels. No highlighted slice is passed,
    // so none has to be kept apart for that reason.
    EXPECT_EQ(PieSliceRuns(pie, few, 1.0).size(), few.size());
}
