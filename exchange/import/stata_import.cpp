/*
 * Turns a Stata data file into the member files of a new project. It first plans how each variable
 * is stored from its kind and format, and may run through all observations once beforehand to
 * measure fixed strings in UTF-8 bytes. Plans and widths give the variable definitions, which the
 * case table needs before a last pass appends the observations. That pass converts values by the
 * same plan that chose the variable's kind, so the two switches over Store have to stay in step. A
 * stop or a failure ends either pass early and is handed back in the outcome.
 */
#include "exchange/import/stata_import.h"

#include "exchange/import/column_typing.h"
#include "exchange/import/import_skeleton.h"
#include "exchange/stata_file.h"
#include "store/progress.h"
#include "store/project/case_table_schema.h"
#include "store/project/project_creation.h"
#include "store/text/missing_numbers.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QScopeGuard>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions here a translation context of their own, since they belong to no
// QObject class.
struct StataImportText
{
    Q_DECLARE_TR_FUNCTIONS(StataImport)
};

// In UTF-8 bytes: a width of 254 still makes a text variable, 255 makes it long text.
constexpr int MaxTextWidth = 254;
// Observations between two progress updates, and so also the longest run before a Stop is noticed.
constexpr int ProgressEvery = 256;
// Day, month, quarter, half-year and millisecond values count from here; a year value is the year
// itself.
const QDate StataEpoch(1960, 1, 1);

// The unit of a Stata date format: 'c' (milliseconds, %tc and %tC), 'd' days, 'w' weeks, 'm' months,
// 'q' quarters, 'h' half-years, 'y' years; 0 for another (business calendars, %tg).
char dateUnit(const QString &format)
{
    // The percent sign and the minus of left alignment are dropped first, so "%-tw" is judged as
    // "tw" and gives 'w'. What follows the unit letter, such as a display pattern, is ignored.
    QString text = format;
    if (text.startsWith(u'%'))
        text.remove(0, 1);
    if (text.startsWith(u'-'))
        text.remove(0, 1);
    // Tested before the 't' below, which would otherwise turn "%d" away as no date format.
    if (text.startsWith(u'd'))
        return 'd';   // the daily format of Stata before release 10
    if (text.size() < 2 || text.at(0) != u't')
        return 0;
    switch (text.at(1).unicode()) {
    case u'c': case u'C': return 'c';
    case u'd': return 'd';
    case u'w': return 'w';
    case u'm': return 'm';
    case u'q': return 'q';
    case u'h': return 'h';
    case u'y': return 'y';
    default: return 0;
    }
}

// The date a value of a date unit stands for; invalid when it is none.
QDate dateOf(double value, char unit)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        return {};
    const qint64 whole = qint64(std::floor(value));
    // Rounds towards minus infinity, where plain C++ division rounds towards zero; values before
    // 1960 need this to land in the right year: -1 week over 52 gives year -1, not year 0.
    const auto floorDiv = [](qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    switch (unit) {
    case 'd': return StataEpoch.addDays(whole);
    case 'w': {
        // 52 weeks a year, the last of them 8 or 9 days long.
        const qint64 year = floorDiv(whole, 52);
        // Week 53 is year 1, week 1: 8 January 1961. Week -1 is year -1, week 51: 357 days after 1
        // January 1959, 24 December 1959.
        return QDate(int(1960 + year), 1, 1).addDays(7 * (whole - 52 * year));
    }
    case 'm': return StataEpoch.addMonths(int(whole));
    // Quarter 5 is 15 months after the epoch, 1 April 1961.
    case 'q': return StataEpoch.addMonths(int(3 * whole));
    case 'h': return StataEpoch.addMonths(int(6 * whole));
    // QDate takes negative years too, so the bounds are tested here; 0 and 10000 give an invalid
    // date.
    case 'y': return whole >= 1 && whole <= 9999 ? QDate(int(whole), 1, 1) : QDate();
    default: return {};
    }
}

// The decimals a number shows: those of a fixed format ("%9.2f"), else 2.
int decimalsOf(const QString &format)
{
    const qsizetype dot = format.indexOf(u'.');
    // General formats such as "%9.0g" also have a dot, but their digit is no fixed number of
    // decimals, so they fall through to 2.
    if (dot >= 0 && (format.endsWith(u'f') || format.endsWith(u"fc"_s))) {
        bool ok = false;
        // For "%12.0fc" the text after the dot is "0fc"; without its letters it reads 0, so no
        // decimals are shown.
        const int decimals = format.mid(dot + 1).remove(u'f').remove(u'c').toInt(&ok);
        if (ok)
            return std::clamp(decimals, 0, 15);
    }
    return 2;
}

// Counts the UTF-8 length without building the encoded text, as the measuring pass calls this for
// each fixed string of each observation.
int utf8Bytes(const QString &text)
{
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size()) {
            // A surrogate pair is one character of 4 bytes, so its second half is skipped. A high
            // surrogate at the very end counts 3, like other characters from U+0800 up.
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

// How a Stata variable is stored.
enum class Store { Text, Integer, Number, Date, DateTime };

// The decision made once per variable and followed for all its values. The unit matters to the
// conversion for Store::Date alone; 0 means no date unit.
struct Plan
{
    Store store = Store::Text;
    char unit = 0;
};

} // namespace

// The steps depend on their order: characters are replaced before the first one is tested, and the
// prefix goes on before the cut. "2nd-visit" becomes "2ND_VISIT", then "V_2ND_VISIT", then the 10
// characters "V_2ND_VISI". Making it unique comes last, because the cut can make different names
// equal.
QString MakeImportVarName(const QString &stataName, int position, QSet<QString> &used)
{
    QString name = stataName.toUpper();
    if (name.isEmpty())
        name = u"VAR"_s + QString::number(position);
    for (QChar &c : name) {
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'))
            c = u'_';
    }
    if (name.at(0) < u'A' || name.at(0) > u'Z')
        name.prepend(u"V_"_s);
    name.truncate(10);
    return UniqueImportName(name, used);
}

ImportOutcome ImportStataFile(const QString &file, const QString &workFolder)
{
    ImportOutcome result;
    // The flag is shared by the whole program; a Stop left over from an earlier task would end
    // this import at its first progress update.
    CancelRequested = false;
    // Takes the progress display down on each of the returns below.
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    TStataObj stata;
    stata.ShowReadMessages = false;
    if (!stata.OpenFile(file)) {
        result.error = stata.ErrorText();
        return result;
    }
    const int count = stata.VarCount;

    // How each variable is stored; the fixed strings measured in a first pass.
    QList<Plan> plans(count);
    // Widths in UTF-8 bytes, used for text variables only; numbers and dates keep the 1.
    QList<int> widths(count, 1);
    bool measure = false;
    for (int v = 0; v < count; ++v) {
        const TVarInfo &info = stata.Vars.at(v);
        Plan &plan = plans[v];
        switch (info.Kind) {
        case StataKindString:
            plan.store = Store::Text;
            // Format 118 keeps its texts in UTF-8, within their widths in bytes: the width holds the
            // longest text. Older formats keep Windows-1252, which may take more bytes in UTF-8; a
            // width of more than a character field takes is measured to tell text from long text.
            widths[v] = std::max(1, info.Width);
            // One variable that needs measuring is enough to run the extra pass, which then
            // measures the fixed strings of all variables.
            measure = measure || stata.FileFormat < 118 || info.Width > MaxTextWidth;
            break;
        case StataKindStrL:
            plan.store = Store::Text;
            // One beyond the limit makes it long text without measuring; the measuring pass leaves
            // this width alone.
            widths[v] = MaxTextWidth + 1;
            break;
        case StataKindByte:
        case StataKindInt:
        case StataKindLong:
            plan.store = Store::Integer;
            break;
        case StataKindDate:
            plan.unit = dateUnit(info.Format);
            // A date format without a known unit keeps its raw number, since no calendar date can
            // be derived from it.
            plan.store = plan.unit == 'c' ? Store::DateTime : plan.unit ? Store::Date : Store::Number;
            break;
        case StataKindDateTime:
            plan.unit = 'c';
            plan.store = Store::DateTime;
            break;
        default:
            plan.store = Store::Number;
            break;
        }
    }
    SetProgressTask(StataImportText::tr("Reading the Stata file"));
    const auto showProgress = [&stata](double pass, double passes) {
        // Each pass takes an equal part of the bar: halfway through the first of two shows 25
        // percent, halfway through the second 75. A file without observations counts as fully
        // read, which avoids dividing by zero.
        const double share = stata.ObsCount > 0 ? double(stata.CurrentObs) / double(stata.ObsCount) : 1.0;
        ShowProgress(StataImportText::tr("Importing the Stata file"), true, 100.0 * (pass - 1 + share) / passes);
        return !CancelRequested;
    };
    const double passes = measure ? 2 : 1;
    if (measure) {
        for (int v = 0; v < count; ++v) {
            // The declared widths are dropped so that the maximum below reflects the values alone:
            // a field declared 300 wide whose longest text takes 40 bytes becomes a text variable
            // of width 40.
            if (stata.Vars.at(v).Kind == StataKindString)
                widths[v] = 1;
        }
        for (stata.First(); !stata.AtEnd; stata.Next()) {
            for (int v = 0; v < count; ++v) {
                if (stata.Vars.at(v).Kind == StataKindString)
                    widths[v] = std::max(widths[v], utf8Bytes(stata.GetValue(v)));
            }
            if (stata.CurrentObs % ProgressEvery == 0 && !showProgress(1, passes)) {
                // Set directly, because the skeleton that handles a stop in the last pass does not
                // exist yet.
                result.stopped = true;
                return result;
            }
        }
        // The loop ends the same way for a read error as for the last observation; widths from a
        // partial pass must not be used.
        if (!stata.ErrorText().isEmpty()) {
            result.error = stata.ErrorText();
            return result;
        }
    }

    // The variables.
    QList<NewVariable> variables;
    variables.reserve(count);
    // The case table has its own field of this name, so a Stata variable called the same has to
    // get another.
    QSet<QString> used{QString::fromUtf16(CaseIdFieldName)};
    QStringList unlabelled;
    for (int v = 0; v < count; ++v) {
        const TVarInfo &info = stata.Vars.at(v);
        NewVariable variable;
        variable.name = MakeImportVarName(info.Name, v + 1, used);
        // The variable label comes first. Without one, the Stata name is kept if more than its
        // case changed: "household_income" becomes "HOUSEHOLD_" and is described by its full name,
        // while "age" becomes "AGE" and gets no description.
        variable.description = !info.VarLabel.isEmpty()            ? info.VarLabel
                               : variable.name != info.Name.toUpper() ? info.Name
                                                                      : QString();
        switch (plans.at(v).store) {
        case Store::Text:
            if (widths.at(v) > MaxTextWidth) {
                variable.kind = NewVariableKind::LongText;
            } else {
                variable.kind = NewVariableKind::Text;
                // The width keeps the full measure, while the size stops at 50: a text of 200
                // bytes gets width 200 and size 50.
                variable.width = std::max(1, widths.at(v));
                variable.size = std::clamp(widths.at(v), 1, 50);
            }
            break;
        case Store::Integer:
            variable.kind = NewVariableKind::Integer;
            break;
        case Store::Number:
            variable.kind = NewVariableKind::Number;
            variable.decimals = decimalsOf(info.Format);
            break;
        case Store::Date:
            variable.kind = NewVariableKind::Date;
            variable.size = 10;
            break;
        case Store::DateTime:
            variable.kind = NewVariableKind::DateTime;
            break;
        }
        if (!info.LabelSetName.isEmpty() && plans.at(v).store != Store::Text) {
            const auto set = stata.LabelSets.constFind(info.LabelSetName);
            if (set == stata.LabelSets.constEnd()) {
                // A missing label set costs only the labels; the variable is still imported and
                // named in a note.
                unlabelled << variable.name;
            } else {
                for (const VLabels &label : set.value())
                    variable.valueLabels << QString::number(label.Value) + u" = '"_s + label.Text + u'\'';
            }
        }
        variables << variable;
    }
    if (!unlabelled.isEmpty())
        result.notes << StataImportText::tr("The value labels of %1 are not in the file.").arg(unlabelled.join(u", "_s));

    // The skeleton is given the outcome, so the returns after a failed create or append add no
    // error of their own.
    ImportSkeleton import(workFolder, result);
    if (!import.create(variables, StataImportText::tr("Unable to create data file: %1"), stata.ObsCount))
        return result;

    // One case per observation.
    QVariantList values(count);
    for (stata.First(); !stata.AtEnd; stata.Next()) {
        for (int v = 0; v < count; ++v) {
            QVariant &value = values[v];
            // The list is reused for each observation; without clearing, a missing value would
            // repeat the one of the observation before.
            value.clear();
            const Plan &plan = plans.at(v);
            if (plan.store == Store::Text) {
                const QString text = stata.GetValue(v);
                if (!text.isEmpty())
                    value = text;
                continue;
            }
            const double number = stata.GetFloat(v);
            // Has to come before the conversions: the missing marker is itself a number and would
            // be stored as a value.
            if (number == MissingFloat || !std::isfinite(number))
                continue;
            switch (plan.store) {
            case Store::Integer:
                // Stata's byte, int and long hold at most 32 bits, so the cast loses nothing.
                value = int(number);
                break;
            case Store::Number:
                value = number;
                break;
            case Store::Date:
                // A number that gives no valid date leaves the field empty and does not fail the
                // import.
                if (const QDate date = dateOf(number, plan.unit); date.isValid())
                    value = date;
                break;
            case Store::DateTime:
                // The bound, about 9,500 years in milliseconds, is tested before rounding, so that
                // huge values never reach the integer conversion; they leave the field empty.
                if (std::fabs(number) < 3e14) {
                    const QDateTime moment = QDateTime(StataEpoch, QTime(0, 0))
                                                 .addMSecs(qint64(std::llround(number)));
                    if (moment.isValid())
                        value = moment;
                }
                break;
            case Store::Text:
                break;
            }
        }
        // The callback supplies the message for a refused case, naming the observation it came
        // from.
        if (!import.append(values, [&](const QString &why) {
                return StataImportText::tr("Observation %1 cannot be stored: %2").arg(stata.CurrentObs).arg(why);
            }))
            return result;
        if (stata.CurrentObs % ProgressEvery == 0 && !showProgress(passes, passes)) {
            import.stop();
            return result;
        }
    }
    // Tested before finish, so that a file that breaks off in the middle is not taken for a
    // complete import.
    if (!stata.ErrorText().isEmpty()) {
        import.fail(stata.ErrorText());
        return result;
    }
    import.finish();
    return result;
}
