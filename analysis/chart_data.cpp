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
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ChartData", text);
}

const QString BarChartSection = u"BARCHART"_s;

// The colour of the words no coding covers.
constexpr WinColor UncodedColor = 0xC0C0C0;
// The most labelled values an axis gets.
constexpr int MaxAxisTicks = 1000;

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
    lists.round = {{tr("Frequency"), CountColumn}, {tr("No of Cases"), CasesColumn}, {tr("No of Words"), WordsColumn}};
    lists.bar = lists.round;
    lists.bar += {{tr("% of codes"), PercentCodesColumn},
                  {tr("% of cases"), PercentCasesColumn},
                  {tr("% of words"), PercentWordsColumn}};
    return lists;
}

ChartMeasureLists AdjustedMeasureLists(bool coverage, bool words, bool pixels)
{
    ChartMeasureLists lists;
    lists.round = {{tr("Frequency"), CountColumn}, {tr("No of Cases"), CasesColumn}};
    if (coverage && words)
        lists.round.append({tr("No of words"), WordsColumn});
    if (coverage && pixels)
        lists.round.append({tr("No of pixels"), PixelsColumn});
    lists.bar = lists.round;
    lists.bar += {{tr("% of codes"), PercentCodesColumn}, {tr("% of cases"), PercentCasesColumn}};
    if (coverage && words)
        lists.bar.append({tr("% of words"), PercentWordsColumn});
    if (coverage && pixels)
        lists.bar.append({tr("% of pixels"), PercentImageColumn});
    return lists;
}

bool IsShareColumn(int column)
{
    return column == PercentCodesColumn || column == PercentCasesColumn || column == PercentWordsColumn
           || column == PercentImageColumn;
}

int CountColumnOf(int column)
{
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
    if (text.isEmpty())
        return 0.0;
    const double value = StrToFloatAnySep(text);
    if (value == MissingFloat || !std::isfinite(value))
        return std::nullopt;
    return value;
}

ChartData FrequencyChart(const QList<FrequencyChartRow> &rows, const ChartMeasure &measure, bool others)
{
    ChartData data;
    data.title = tr("Distribution of codes (") + measure.text + u')';
    data.valueTitle = measure.text;
    data.percent = IsShareColumn(measure.column);
    double othersSum = 0;
    for (const FrequencyChartRow &row : rows) {
        const std::optional<double> value = FrequencyCellValue(row.cell);
        if (!value && (row.selected || others))
            data.nonNumberLabels.append(row.code);
        if (row.selected)
            data.points.append(ChartPoint{row.code, value.value_or(0), std::nullopt});
        else if (others)
            othersSum += value.value_or(0);
    }
    if (others)
        data.points.append(ChartPoint{tr("Others"), othersSum, std::nullopt});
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
    QStringList allowed = names;
    CheckCodeListAccess(allowed, scope.coder, scope.viewOthers);
    const QSet<QString> visible(allowed.cbegin(), allowed.cend());

    QHash<QString, int> indexOfCode;   // upper-case code -> index in counts.codes
    QList<QList<std::pair<int, int>>> rangesOfCode;
    QList<std::pair<int, int>> allRanges;
    for (const TextMark &mark : marks) {
        if (!visible.contains(mark.name) || scope.hiddenCodes.contains(codeOfMark(mark.name)))
            continue;
        const QString code = codeOfMark(ApplyVirtualGroup(mark.name, scope.virtualGroups));
        if (code.isEmpty())
            continue;
        const QString key = code.toUpper();
        auto found = indexOfCode.constFind(key);
        if (found == indexOfCode.cend()) {
            found = indexOfCode.insert(key, int(counts.codes.size()));
            counts.codes.append(DocumentCodeCount{code, 0, 0});
            rangesOfCode.append(QList<std::pair<int, int>>());
        }
        ++counts.codes[*found].codings;
        // The end object stands after the last coded character.
        rangesOfCode[*found].append({mark.textStart(), mark.endPos});
        allRanges.append({mark.textStart(), mark.endPos});
    }
    for (qsizetype i = 0; i < counts.codes.size(); ++i)
        counts.codes[i].words = CoveredWords(document, MergeCodedRanges(rangesOfCode.at(i)));
    counts.codedWords = CoveredWords(document, MergeCodedRanges(allRanges));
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
    data.valueTitle = options.percent ? tr("Percentage of words") : tr("Number of words");
    const auto valueOf = [&](int words) {
        if (!options.percent)
            return double(words);
        return counts.documentWords > 0 ? words * 100.0 / counts.documentWords : 0.0;
    };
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
    if (options.uncoded)
        data.points.append(ChartPoint{tr("Uncoded"), valueOf(std::max(0, counts.documentWords - counts.codedWords)), UncodedColor});
    return data;
}

// ---- Sorting -----------------------------------------------------------------------------------------------

void SortChartPoints(QList<ChartPoint> &points, bool byLabel, bool ascending)
{
    std::stable_sort(points.begin(), points.end(), [byLabel, ascending](const ChartPoint &a, const ChartPoint &b) {
        if (byLabel) {
            const int order = a.label.compare(b.label, Qt::CaseInsensitive);
            return ascending ? order < 0 : order > 0;
        }
        return ascending ? a.value < b.value : a.value > b.value;
    });
}

// ---- The value axis ----------------------------------------------------------------------------------------

AxisScale ChartAxisScale(double largest)
{
    AxisScale scale;
    if (!(largest > 0) || !std::isfinite(largest))
        return scale;   // 0 to 1 by 0.2
    scale.maximum = largest > 10 ? double(Round(largest * 1.1)) : largest * 1.1;
    if (largest < 2)
        scale.increment = 0.2;
    else if (largest < 5)
        scale.increment = 0.5;
    else
        scale.increment = double(Round(largest * 1.1 / 10));
    return scale;
}

QString ChartValueFormat(double increment, bool percent)
{
    return (increment >= 1 ? u"#,##0.#"_s : u"#,##0.0"_s) + (percent ? u"%"_s : QString());
}

QString FormatChartValue(double value, const QString &format)
{
    const bool optionalDecimal = format.contains(u".#"_s);
    const bool percent = format.endsWith(u'%');
    const double rounded = std::round(value * 10) / 10;
    QString text = QString::number(std::abs(rounded), 'f', 1);
    if (optionalDecimal && text.endsWith(u".0"_s))
        text.chop(2);
    const QChar decimal = LocaleDecimalSeparator();
    const QChar group = decimal == u',' ? u'.' : u',';
    const qsizetype point = text.indexOf(u'.');
    QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, group);
    QString result = (rounded < 0 ? u"-"_s : QString()) + whole;
    if (!fraction.isEmpty())
        result += decimal + fraction;
    return percent ? result + u'%' : result;
}

QList<double> AxisTicks(const AxisScale &scale)
{
    QList<double> ticks;
    const double range = scale.maximum - scale.minimum;
    if (!(range > 0) || !std::isfinite(range))
        return {scale.minimum};
    double step = scale.increment > 0 ? scale.increment : range;
    if (range / step > MaxAxisTicks)
        step = range / MaxAxisTicks;
    for (int i = 0; i <= MaxAxisTicks; ++i) {
        const double value = scale.minimum + i * step;
        if (value > scale.maximum + step * 1e-9)
            break;
        ticks.append(value);
    }
    return ticks;
}

// ---- Palettes ----------------------------------------------------------------------------------------------

QStringList ChartPaletteNames()
{
    return {tr("Excel"),      tr("Victorian"), tr("Pastel"),     tr("Solid"),  tr("Classic"),     tr("Web"),
            tr("Modern"),     tr("Rainbow"),   tr("Windows XP"), tr("Mac OS"), tr("Vista"),       tr("Gray Scale"),
            tr("Opera"),      tr("Warm"),      tr("Cool"),       tr("BlackOnBlack"), tr("Metro"), tr("iOS"),
            tr("Android"),    tr("Lookout"),   tr("Seewash")};
}

QList<WinColor> ChartPaletteColors(int index)
{
    if (index >= 1 && index <= ChartPaletteCount)
        return PaletteColors(index - 1);
    // The chart's own palette: strong colours first, then their darker kin.
    return {0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0x808080, 0xFF00FF, 0x808000, 0x000080, 0x008000,
            0x008080, 0x800000, 0x800080, 0xC0C0C0, 0x00C0FF, 0xFFC000};
}

// ---- Bar styles and gradients ------------------------------------------------------------------------------

QList<BarStyleItem> BarStyleItems()
{
    return {
        {tr("Rectangle"), BarStyle::Rectangle},
        {tr("Pyramid"), BarStyle::Pyramid},
        {tr("Inverted Pyramid"), BarStyle::InvertedPyramid},
        {tr("Cilinder"), BarStyle::Cylinder},
        {tr("Ellipse"), BarStyle::Ellipse},
        {tr("Arrow"), BarStyle::Arrow},
        {tr("Rectangle with Gradiant"), BarStyle::RectangleGradient},
        {tr("Cone"), BarStyle::Cone},
        {tr("Bevel Rectangle"), BarStyle::BevelRectangle},
        {tr("Slant Cube"), BarStyle::SlantCube},
        {tr("Diamond"), BarStyle::Diamond},
        {tr("Inverted Arrow"), BarStyle::InvertedArrow},
        {tr("Inverted Cone"), BarStyle::InvertedCone},
        {tr("Round Rectangle"), BarStyle::RoundRectangle},
    };
}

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
    return {tr("None"),          tr("Top Bottom"),    tr("Bottom Top"), tr("Left Right"),  tr("Right Left"),
            tr("From Center"),   tr("From Top Left"), tr("From Bottom Left"), tr("Radial"), tr("Diagonal Up"),
            tr("Diagonal Down")};
}

// ---- Settings ----------------------------------------------------------------------------------------------

BarChartSettings ReadBarChartSettings()
{
    BarChartSettings settings;
    IniFile ini(ProgramSettingsFile);
    if (!ini.load())
        return settings;
    const BarChartSettings defaults;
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
    settings.outlineColor = WinColor(ini.readInteger(u"Barchart"_s, u"Outline Color"_s, int(defaults.outlineColor)))
                            & 0xFFFFFF;
    settings.style = BarStyleFromSetting(ini.readInteger(BarChartSection, u"Style"_s, 0));
    return settings;
}

bool WriteBarChartSettings(const BarChartSettings &settings)
{
    IniFile ini(ProgramSettingsFile);
    QString error;
    if (!ini.load(&error)) {
        RecordSettingsWriteFailure(error);
        return false;
    }
    bool written = ini.writeInteger(BarChartSection, u"Palette"_s, settings.palette);
    written = ini.writeBool(BarChartSection, u"3D"_s, settings.view3D) && written;
    written = ini.writeInteger(BarChartSection, u"BarWidth"_s, settings.barWidth) && written;
    written = ini.writeInteger(BarChartSection, u"BarDepth"_s, settings.barDepth) && written;
    written = ini.writeBool(BarChartSection, u"Dark3D"_s, settings.dark3D) && written;
    written = ini.writeBool(BarChartSection, u"Outline"_s, settings.outline) && written;
    written = ini.writeInteger(u"Barchart"_s, u"Outline Color"_s, int(settings.outlineColor)) && written;
    written = ini.writeInteger(BarChartSection, u"Style"_s, int(settings.style)) && written;
    if (!written || !ini.save(&error)) {
        RecordSettingsWriteFailure(error.isEmpty() ? tr("The chart settings could not be written.") : error);
        return false;
    }
    return true;
}
