/*
 * Turns code frequencies and the codings of a document into chart points, and prepares what a
 * chart shows around them: measures, order, axis, value texts, palettes and stored settings.
 * Points come from FrequencyChart, which reads table cells, or from ComputeDocumentCounts followed
 * by DocumentChart, which count the words under coded ranges. ChartAxisScale derives a scale from
 * the largest value, AxisTicks lists the values along it, and FormatChartValue writes a number in
 * the format ChartValueFormat picks. Nothing is drawn here.
 */
#include "analysis/chart_data.h"

#include "analysis/coding_frequency.h"
#include "analysis/word_cloud_layout.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/rtl/num_text.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/coding/mark_layout.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/settings_access.h"
#include "store/text/missing_numbers.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions a tr() in the context "ChartData"; renaming the context would detach
// the texts from their translations.
struct ChartDataText
{
    Q_DECLARE_TR_FUNCTIONS(ChartData)
};

const QString BarChartSection = u"BARCHART"_s;

// The colour of the words no coding covers.
constexpr WinColor UncodedColor = 0xC0C0C0;
// The most labelled values an axis gets.
constexpr int MaxAxisTicks = 1000;

// The code is what stands before the first colon, so A:B:C gives A. A mark without a colon gives
// an empty text, which ComputeDocumentCounts takes as a mark to skip.
QString codeOfMark(const QString &markName)
{
    const qsizetype colon = markName.indexOf(u':');
    return colon < 0 ? QString() : markName.left(colon);
}

} // namespace

bool IsRoundView(ChartView view)
{
    return view == ChartView::Pie || view == ChartView::Donut;
}

// ---- Measures ----------------------------------------------------------------------------------------------

ChartMeasureLists InitialMeasureLists()
{
    ChartMeasureLists lists;
    lists.round = {{ChartDataText::tr("Frequency"), CountColumn}, {ChartDataText::tr("No of Cases"), CasesColumn}, {ChartDataText::tr("No of Words"), WordsColumn}};
    // The bar list begins as a copy of the round one, so a count measure has the same index in
    // both; the shares follow behind.
    lists.bar = lists.round;
    lists.bar += {{ChartDataText::tr("% of codes"), PercentCodesColumn},
                  {ChartDataText::tr("% of cases"), PercentCasesColumn},
                  {ChartDataText::tr("% of words"), PercentWordsColumn}};
    return lists;
}

ChartMeasureLists AdjustedMeasureLists(bool coverage, bool words, bool pixels)
{
    ChartMeasureLists lists;
    lists.round = {{ChartDataText::tr("Frequency"), CountColumn}, {ChartDataText::tr("No of Cases"), CasesColumn}};
    // Words and pixels each need coverage as well. With coverage and words but no pixels, the
    // round list has three entries and the bar list six.
    if (coverage && words)
        lists.round.append({ChartDataText::tr("No of words"), WordsColumn});
    if (coverage && pixels)
        lists.round.append({ChartDataText::tr("No of pixels"), PixelsColumn});
    lists.bar = lists.round;
    lists.bar += {{ChartDataText::tr("% of codes"), PercentCodesColumn}, {ChartDataText::tr("% of cases"), PercentCasesColumn}};
    if (coverage && words)
        lists.bar.append({ChartDataText::tr("% of words"), PercentWordsColumn});
    if (coverage && pixels)
        lists.bar.append({ChartDataText::tr("% of pixels"), PercentImageColumn});
    return lists;
}

bool IsShareColumn(int column)
{
    return column == PercentCodesColumn || column == PercentCasesColumn || column == PercentWordsColumn
           || column == PercentImageColumn;
}

int CountColumnOf(int column)
{
    // Relies on the column numbers: each share column has to come directly after its count column.
    // A new share column must keep to that and be added to IsShareColumn.
    return IsShareColumn(column) ? column - 1 : column;
}

int IndexOfMeasure(const QList<ChartMeasure> &list, int column)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).column == column)
            return int(i);
    }
    return -1;
}

// ---- Points ------------------------------------------------------------------------------------------------

double LargestValue(const QList<ChartPoint> &points)
{
    // Starting at 0 means an empty list, or one with negative values only, gives 0, for which
    // ChartAxisScale returns its default scale.
    double largest = 0;
    for (const ChartPoint &point : points)
        largest = std::max(largest, point.value);
    return largest;
}

std::optional<double> FrequencyCellValue(const QString &cell)
{
    QString text = cell;
    const qsizetype percent = text.indexOf(u'%');
    if (percent >= 0)
        text.remove(percent, 1);
    text = Trim(text);
    // A blank cell is a count of nothing and gives 0; it is not reported as unreadable.
    if (text.isEmpty())
        return 0.0;
    const double value = StrToFloatAnySep(text);
    // MissingFloat marks a text that is no number. The empty optional lets FrequencyChart name the
    // code, where a plain 0 would hide it.
    if (value == MissingFloat || !std::isfinite(value))
        return std::nullopt;
    return value;
}

ChartData FrequencyChart(const QList<FrequencyChartRow> &rows, const ChartMeasure &measure, bool others)
{
    ChartData data;
    data.title = ChartDataText::tr("Distribution of codes (%1)").arg(measure.text);
    data.valueTitle = measure.text;
    data.percent = IsShareColumn(measure.column);
    double othersSum = 0;
    for (const FrequencyChartRow &row : rows) {
        const std::optional<double> value = FrequencyCellValue(row.cell);
        // A cell that is no number is reported only if its row reaches the chart, as its own point
        // or within Others. It then counts as 0.
        if (!value && (row.selected || others))
            data.nonNumberLabels.append(row.code);
        if (row.selected)
            data.points.append(ChartPoint{row.code, value.value_or(0), std::nullopt});
        else if (others)
            othersSum += value.value_or(0);
    }
    // Others comes last and is added even when its sum is 0. With cells 5, 3 and 2 and only the
    // first selected, the points are 5 and Others 5.
    if (others)
        data.points.append(ChartPoint{ChartDataText::tr("Others"), othersSum, std::nullopt});
    return data;
}

DocumentCounts ComputeDocumentCounts(const QTextDocument *document, const FrequencyScope &scope)
{
    DocumentCounts counts;
    if (!document)
        return counts;
    counts.documentWords = DocumentWords(document);
    // In the order of their starts, so that ranges merge as they come.
    const QList<TextMark> marks = ListMarks(document, MarkKind::Bookmark);
    QStringList names;
    names.reserve(marks.size());
    for (const TextMark &mark : marks)
        names.append(mark.name);
    // The access check works on a copy of the mark names, and the set made from what it leaves
    // decides which marks count below.
    QStringList allowed = names;
    CheckCodeListAccess(allowed, scope.coder, scope.viewOthers);
    const QSet<QString> visible(allowed.cbegin(), allowed.cend());

    QHash<QString, int> indexOfCode;   // upper-case code -> index in counts.codes
    QList<QList<std::pair<int, int>>> rangesOfCode;
    QList<std::pair<int, int>> allRanges;
    for (const TextMark &mark : marks) {
        // Hidden codes are compared with the mark's own code, before a virtual group replaces it
        // on the way to the count.
        if (!visible.contains(mark.name) || scope.hiddenCodes.contains(codeOfMark(mark.name)))
            continue;
        const QString code = codeOfMark(ApplyVirtualGroup(mark.name, scope.virtualGroups));
        if (code.isEmpty())
            continue;
        // Codes that differ only in case are counted together, under the spelling met first.
        const QString key = code.toUpper();
        auto found = indexOfCode.constFind(key);
        if (found == indexOfCode.cend()) {
            found = indexOfCode.insert(key, int(counts.codes.size()));
            counts.codes.append(DocumentCodeCount{code, 0, 0});
            // rangesOfCode runs parallel to counts.codes: both grow here, and one index serves
            // both.
            rangesOfCode.append(QList<std::pair<int, int>>());
        }
        ++counts.codes[*found].codings;
        // The end object stands after the last coded character.
        rangesOfCode[*found].append({mark.textStart(), mark.endPos});
        allRanges.append({mark.textStart(), mark.endPos});
    }
    // Merging keeps overlapping codings of one code from counting a word twice: ranges 0-10 and
    // 5-15 are counted as 0-15.
    for (qsizetype i = 0; i < counts.codes.size(); ++i)
        counts.codes[i].words = CoveredWords(document, MergeCodedRanges(rangesOfCode.at(i)));
    // Merged across codes, so a word under two codes counts once. The sum over the codes can
    // therefore exceed codedWords.
    counts.codedWords = CoveredWords(document, MergeCodedRanges(allRanges));
    // Sorted only now, since sorting earlier would break the shared index with rangesOfCode. Codes
    // with equal word counts keep the order in which they first appeared.
    std::stable_sort(counts.codes.begin(), counts.codes.end(),
                     [](const DocumentCodeCount &a, const DocumentCodeCount &b) { return a.words > b.words; });
    return counts;
}

ChartData DocumentChart(const DocumentCounts &counts, const QStringList &allCodes, const ColorList &colors,
                        const DocumentChartOptions &options, const QString &title)
{
    ChartData data;
    data.title = title;
    data.percent = options.percent;
    data.valueTitle = options.percent ? ChartDataText::tr("Percentage of words") : ChartDataText::tr("Number of words");
    const auto valueOf = [&](int words) {
        if (!options.percent)
            return double(words);
        // A document without words gives 0 instead of a division by zero. 25 words of 200 give
        // 12.5.
        return counts.documentWords > 0 ? words * 100.0 / counts.documentWords : 0.0;
    };
    // This branch follows the order of allCodes and shows a code without words as 0. The other one
    // keeps the order of the counts and shows only codes found in the document.
    if (options.allCodes) {
        QHash<QString, int> wordsOfCode;
        for (const DocumentCodeCount &code : counts.codes)
            wordsOfCode.insert(code.code.toUpper(), code.words);
        for (const QString &code : allCodes)
            data.points.append(ChartPoint{code, valueOf(wordsOfCode.value(code.toUpper())), colors.colorOf(code)});
    } else {
        for (const DocumentCodeCount &code : counts.codes)
            data.points.append(ChartPoint{code.code, valueOf(code.words), colors.colorOf(code.code)});
    }
    // The coded words are counted over merged ranges, so the difference is not distorted by
    // overlaps; max() keeps the point from going below 0.
    if (options.uncoded)
        data.points.append(ChartPoint{ChartDataText::tr("Uncoded"), valueOf(std::max(0, counts.documentWords - counts.codedWords)), UncodedColor});
    return data;
}

// ---- Sorting -----------------------------------------------------------------------------------------------

void SortChartPoints(QList<ChartPoint> &points, bool byLabel, bool ascending)
{
    std::stable_sort(points.begin(), points.end(), [byLabel, ascending](const ChartPoint &a, const ChartPoint &b) {
        if (byLabel) {
            const int order = a.label.compare(b.label, Qt::CaseInsensitive);
            // Both directions use a strict comparison, as stable_sort requires. Negating the
            // ascending test instead would call equal labels ordered both ways.
            return ascending ? order < 0 : order > 0;
        }
        return ascending ? a.value < b.value : a.value > b.value;
    });
}

// ---- The value axis ----------------------------------------------------------------------------------------

AxisScale ChartAxisScale(double largest)
{
    AxisScale scale;
    // Written as a negation so that NaN is caught too, along with zero and negative values.
    if (!(largest > 0) || !std::isfinite(largest))
        return scale;   // 0 to 1 by 0.2
    // A tenth is added as headroom above the largest value: 40 gives a maximum of 44, and 7 gives
    // 7.7, which is left unrounded.
    scale.maximum = largest > 10 ? double(Round(largest * 1.1)) : largest * 1.1;
    // Small ranges need fixed steps, because a tenth of the maximum would round to 0: for 4 it is
    // 0.44. From 5 on it rounds to at least 1, and 40 gives a step of 4.
    if (largest < 2)
        scale.increment = 0.2;
    else if (largest < 5)
        scale.increment = 0.5;
    else
        scale.increment = double(Round(largest * 1.1 / 10));
    return scale;
}

// Steps of 1 or more make the decimal optional; smaller steps always show it, so that neighbouring
// labels have the same form. A step of 0.5 with percent gives "#,##0.0%".
QString ChartValueFormat(double increment, bool percent)
{
    return (increment >= 1 ? u"#,##0.#"_s : u"#,##0.0"_s) + (percent ? u"%"_s : QString());
}

// Rounds the decimal digits a reader would see instead of the binary value. 1.15 is stored
// slightly below 1.15, yet one decimal gives 1.2: the digits are 115 and zeros, two are kept, the
// 5 raises 11 to 12, and 12e-1 is read back.
double RoundAsWritten(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    // The value's 15 significant digits: d.dddddddddddddde<exponent>.
    const QString written = QString::number(std::abs(value), 'e', 14);
    const qsizetype mark = written.indexOf(u'e');
    const QString digits = written.left(1) + written.mid(2, mark - 2);
    const int exponent = written.mid(mark + 1).toInt();
    const qsizetype kept = exponent + 1 + decimals;   // the digits left of the place rounded to
    // The rounding place lies beyond the 15 digits, so there is nothing to round.
    if (kept >= digits.size())
        return value;
    // Even the first digit lies more than one place below the rounding place, as for 0.004 with
    // one decimal.
    if (kept < 0)
        return 0;
    // With no digits kept, the first digit alone decides: 0.07 with one decimal starts from 0, the
    // 7 raises it to 1, and the result is 0.1.
    qlonglong whole = kept == 0 ? 0 : digits.left(kept).toLongLong();
    if (digits.at(kept) >= u'5')
        ++whole;
    // Reading the number from text gives the double nearest to the decimal result, without the
    // error of scaling by a power of ten.
    const double rounded = QString(QString::number(whole) + u'e' + QString::number(exponent + 1 - kept)).toDouble();
    // The digits were taken from the absolute value, so halves round away from zero on both sides:
    // -1.15 gives -1.2.
    return value < 0 ? -rounded : rounded;
}

QString FormatChartValue(double value, const QString &format)
{
    // Only the ".#" and the closing "%" of the format are read; grouping and the single decimal
    // place are fixed below.
    const bool optionalDecimal = format.contains(u".#"_s);
    const bool percent = format.endsWith(u'%');
    double rounded = RoundAsWritten(value, 1);
    if (rounded == 0)
        rounded = 0;   // no "-0"
    // "#,##0" groups the thousands also where the locale's own numbers would not (the C locale).
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    // Tested after rounding, so 2.04 shows as 2 under the optional format, while 2.06 shows one
    // decimal.
    const bool whole = optionalDecimal && rounded == std::trunc(rounded);
    const QString text = locale.toString(rounded, 'f', whole ? 0 : 1);
    return percent ? text + locale.percent() : text;
}

QList<double> AxisTicks(const AxisScale &scale)
{
    QList<double> ticks;
    const double range = scale.maximum - scale.minimum;
    // An empty, reversed or non-finite range still yields one tick, so the result is never an
    // empty list.
    if (!(range > 0) || !std::isfinite(range))
        return {scale.minimum};
    // Without a usable increment the whole range is one step, which puts a tick at either end.
    double step = scale.increment > 0 ? scale.increment : range;
    // Too fine an increment is widened so that the limited loop still reaches the maximum; the
    // axis then has at most 1001 ticks.
    if (range / step > MaxAxisTicks)
        step = range / MaxAxisTicks;
    for (int i = 0; i <= MaxAxisTicks; ++i) {
        // Multiplied from the minimum instead of added up, so rounding errors do not pile up along
        // the axis.
        const double value = scale.minimum + i * step;
        // The small allowance keeps a last tick that floating-point error puts just above the
        // maximum, as 3 * 0.1 lands above 0.3.
        if (value > scale.maximum + step * 1e-9)
            break;
        ticks.append(value);
    }
    return ticks;
}

// ---- Palettes ----------------------------------------------------------------------------------------------

QStringList ChartPaletteNames()
{
    return {ChartDataText::tr("Excel"),      ChartDataText::tr("Victorian"), ChartDataText::tr("Pastel"),     ChartDataText::tr("Solid"),  ChartDataText::tr("Classic"),     ChartDataText::tr("Web"),
            ChartDataText::tr("Modern"),     ChartDataText::tr("Rainbow"),   ChartDataText::tr("Windows XP"), ChartDataText::tr("Mac OS"), ChartDataText::tr("Vista"),       ChartDataText::tr("Gray Scale"),
            ChartDataText::tr("Opera"),      ChartDataText::tr("Warm"),      ChartDataText::tr("Cool"),       ChartDataText::tr("BlackOnBlack"), ChartDataText::tr("Metro"), ChartDataText::tr("iOS"),
            ChartDataText::tr("Android"),    ChartDataText::tr("Lookout"),   ChartDataText::tr("Seewash")};
}

QList<WinColor> ChartPaletteColors(int index)
{
    // Index 0 and those out of range get the chart's own palette, so the shared palettes start at
    // 1 and are shifted down by one.
    if (index >= 1 && index <= ChartPaletteCount)
        return PaletteColors(index - 1);
    // The chart's own palette: strong colours first, then their darker kin.
    return {0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0x808080, 0xFF00FF, 0x808000, 0x000080, 0x008000,
            0x008080, 0x800000, 0x800080, 0xC0C0C0, 0x00C0FF, 0xFFC000};
}

// ---- Bar styles and gradients ------------------------------------------------------------------------------

QList<BarStyleItem> BarStyleItems()
{
    // Each text carries its style, so the order of this list is free to differ from the numbers of
    // the enumeration.
    return {
        {ChartDataText::tr("Rectangle"), BarStyle::Rectangle},
        {ChartDataText::tr("Pyramid"), BarStyle::Pyramid},
        {ChartDataText::tr("Inverted Pyramid"), BarStyle::InvertedPyramid},
        {ChartDataText::tr("Cilinder"), BarStyle::Cylinder},
        {ChartDataText::tr("Ellipse"), BarStyle::Ellipse},
        {ChartDataText::tr("Arrow"), BarStyle::Arrow},
        {ChartDataText::tr("Rectangle with Gradient"), BarStyle::RectangleGradient},
        {ChartDataText::tr("Cone"), BarStyle::Cone},
        {ChartDataText::tr("Bevel Rectangle"), BarStyle::BevelRectangle},
        {ChartDataText::tr("Slant Cube"), BarStyle::SlantCube},
        {ChartDataText::tr("Diamond"), BarStyle::Diamond},
        {ChartDataText::tr("Inverted Arrow"), BarStyle::InvertedArrow},
        {ChartDataText::tr("Inverted Cone"), BarStyle::InvertedCone},
        {ChartDataText::tr("Round Rectangle"), BarStyle::RoundRectangle},
    };
}

// The setting holds the style's enumeration number, not a list position, so renumbering the styles
// would change what stored settings mean. A number that matches no item gives Rectangle.
BarStyle BarStyleFromSetting(int stored)
{
    for (const BarStyleItem &item : BarStyleItems()) {
        if (int(item.style) == stored)
            return item.style;
    }
    return BarStyle::Rectangle;
}

QStringList GradientItems()
{
    return {ChartDataText::tr("None"),          ChartDataText::tr("Top Bottom"),    ChartDataText::tr("Bottom Top"), ChartDataText::tr("Left Right"),  ChartDataText::tr("Right Left"),
            ChartDataText::tr("From Center"),   ChartDataText::tr("From Top Left"), ChartDataText::tr("From Bottom Left"), ChartDataText::tr("Radial"), ChartDataText::tr("Diagonal Up"),
            ChartDataText::tr("Diagonal Down")};
}

// ---- Settings ----------------------------------------------------------------------------------------------

BarChartSettings ReadBarChartSettings()
{
    BarChartSettings settings;
    IniFile ini(ProgramSettingsFile);
    // If the file cannot be loaded, the defaults stand.
    if (!ini.load())
        return settings;
    const BarChartSettings defaults;
    // A value out of range is replaced by the default and not pulled to the nearest limit: a
    // BarWidth of 150 gives the default, not 100.
    const auto within = [](int value, int low, int high, int fallback) {
        return value >= low && value <= high ? value : fallback;
    };
    settings.palette = within(ini.readInteger(BarChartSection, u"Palette"_s, defaults.palette), 0, ChartPaletteCount,
                              defaults.palette);
    settings.view3D = ini.readBool(BarChartSection, u"3D"_s, defaults.view3D);
    settings.barWidth = within(ini.readInteger(BarChartSection, u"BarWidth"_s, defaults.barWidth), 1, 100,
                               defaults.barWidth);
    settings.barDepth = within(ini.readInteger(BarChartSection, u"BarDepth"_s, defaults.barDepth), 1, 100,
                               defaults.barDepth);
    settings.dark3D = ini.readBool(BarChartSection, u"Dark3D"_s, defaults.dark3D);
    settings.outline = ini.readBool(BarChartSection, u"Outline"_s, defaults.outline);
    // The mask keeps the low 24 bits, so a stored -1 becomes 0xFFFFFF. Section and key must stay
    // spelled as in WriteBarChartSettings.
    settings.outlineColor = WinColor(ini.readInteger(u"Barchart"_s, u"Outline Color"_s, int(defaults.outlineColor)))
                            & 0xFFFFFF;
    settings.style = BarStyleFromSetting(ini.readInteger(BarChartSection, u"Style"_s, 0));
    return settings;
}

bool WriteBarChartSettings(const BarChartSettings &settings)
{
    IniFile ini(ProgramSettingsFile);
    QString error;
    // A file that cannot be loaded is not written either; the failure is recorded and the stored
    // settings stay as they are.
    if (!ini.load(&error)) {
        RecordSettingsWriteFailure(error);
        return false;
    }
    bool written = ini.writeInteger(BarChartSection, u"Palette"_s, settings.palette);
    // The write stands before the && so that it runs even after an earlier one has failed, while
    // written still remembers that failure.
    written = ini.writeBool(BarChartSection, u"3D"_s, settings.view3D) && written;
    written = ini.writeInteger(BarChartSection, u"BarWidth"_s, settings.barWidth) && written;
    written = ini.writeInteger(BarChartSection, u"BarDepth"_s, settings.barDepth) && written;
    written = ini.writeBool(BarChartSection, u"Dark3D"_s, settings.dark3D) && written;
    written = ini.writeBool(BarChartSection, u"Outline"_s, settings.outline) && written;
    written = ini.writeInteger(u"Barchart"_s, u"Outline Color"_s, int(settings.outlineColor)) && written;
    written = ini.writeInteger(BarChartSection, u"Style"_s, int(settings.style)) && written;
    // Nothing is saved unless all the writes succeeded. They fill in no error text, unlike load
    // and save, so a failed write gets the general message.
    if (!written || !ini.save(&error)) {
        RecordSettingsWriteFailure(error.isEmpty() ? ChartDataText::tr("The chart settings could not be written.") : error);
        return false;
    }
    return true;
}
