/*
 * Holds the rules of the case list that need no table or window. A grouping is one string, main
 * and secondary field name with a tab between; it is split, checked against the fields and turned
 * into an index expression. Descriptions come from a template with names in braces. Sort keys
 * order the rows in memory along the lines of the index, and GroupCaseRows() turns rows sorted by
 * SortCaseRows() into the lines of the tree.
 */
#include "mainwin/case_list_model.h"

#include "platform/rtl/rtl.h"
#include "platform/table/xbase_compare.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

QString GroupingMain(const QString &group)
{
    const qsizetype tab = group.indexOf(u'\t');
    return tab < 0 ? group : group.left(tab);
}

QString GroupingSecondary(const QString &group)
{
    const qsizetype tab = group.indexOf(u'\t');
    return tab < 0 ? QString() : group.mid(tab + 1);
}

QString JoinGrouping(const QString &main, const QString &secondary)
{
    // The tab is written even when a part is empty, so that GroupingMain() and GroupingSecondary()
    // get back exactly what was joined.
    return main + u'\t' + secondary;
}

// The secondary field moves up when the main one is not in the table: "Gone\tCity" with only City
// present gives main City and no secondary. The result thus has no secondary without a main. Case
// is ignored in the check, and the name keeps the spelling of the grouping.
Grouping FixGrouping(const QString &group, const QStringList &fieldNames)
{
    const auto isField = [&fieldNames](const QString &name) {
        return !name.isEmpty() && fieldNames.contains(name, Qt::CaseInsensitive);
    };
    Grouping result{GroupingMain(group), GroupingSecondary(group)};
    if (!isField(result.main)) {
        result.main = result.secondary;
        result.secondary.clear();
    }
    if (!isField(result.main))
        result.main.clear();
    if (!isField(result.secondary))
        result.secondary.clear();
    return result;
}

// The typed cases yield text, so that two keys can be joined with "+". PADR gives strings a fixed
// width of 100; without it the secondary key would start at a different place for each main value.
// DTOS and TTOC(...,1) put the year first, so text order is date order.
QString GroupKeyExpression(VarDataType type, const QString &name)
{
    switch (type) {
    case VarDataType::String:
        return u"PADR(TRIM("_s + name + u"),100)"_s;
    case VarDataType::SmallInt:
    case VarDataType::Integer:
    case VarDataType::Boolean:
    case VarDataType::Float:
        return u"STR("_s + name + u')';
    case VarDataType::Date:
        return u"DTOS("_s + name + u')';
    case VarDataType::DateTime:
        return u"TTOC("_s + name + u",1)"_s;
    default:
        return name;
    }
}

QString CaseListKeyExpression(VarDataType mainType, const QString &mainName, VarDataType secondaryType,
                              const QString &secondaryName)
{
    if (mainName.isEmpty())
        return u"RECNO()"_s;
    QString expression = GroupKeyExpression(mainType, mainName);
    if (!secondaryName.isEmpty())
        expression += u'+' + GroupKeyExpression(secondaryType, secondaryName);
    return expression;
}

QString CaseIndexExpression(VarDataType mainType, const QString &mainName, VarDataType secondaryType,
                            const QString &secondaryName)
{
    QString main = mainName;
    QString secondary = secondaryName;
    // Boolean fields do not enter the index. With a Boolean main field and a string field City as
    // secondary, the key is PADR(TRIM(City),100); if no field is left it is RECNO().
    if (mainType == VarDataType::Boolean)
        main.clear();
    if (secondaryType == VarDataType::Boolean)
        secondary.clear();
    if (main.isEmpty())
        return CaseListKeyExpression(secondaryType, secondary, VarDataType::Unknown, QString());
    return CaseListKeyExpression(mainType, main, secondaryType, secondary);
}

// Gives each name once, in the order of the table's fields, however often the template uses it.
// The match is case-sensitive, as it is in SubstituteDescription().
QStringList UsedVariables(const QString &templateText, const QStringList &fieldNames)
{
    QStringList used;
    for (const QString &name : fieldNames) {
        if (templateText.contains(u'{' + name + u'}', Qt::CaseSensitive))
            used.append(name);
    }
    return used;
}

// Goes through the template once and does not look at inserted values again, so braces inside a
// value stay as they are. Unknown names and unclosed braces are copied unchanged.
QString SubstituteDescription(const QString &templateInUse, int recordNumber, const QStringList &usedNames,
                              const QStringList &values)
{
    static const QString caseNumber = u"CASENUM"_s;
    QString result;
    result.reserve(templateInUse.size() + 16);
    qsizetype i = 0;
    const qsizetype n = templateInUse.size();
    while (i < n) {
        const QChar c = templateInUse.at(i);
        if (c == u'{') {
            const qsizetype close = templateInUse.indexOf(u'}', i + 1);
            if (close > i) {
                const QStringView name = QStringView(templateInUse).mid(i + 1, close - i - 1);
                // Tested before the fields, so a field called CASENUM cannot be reached from a
                // template.
                if (name == caseNumber) {
                    result += QString::number(recordNumber);
                    i = close + 1;
                    continue;
                }
                const qsizetype index = usedNames.indexOf(name.toString());
                if (index >= 0) {
                    result += index < values.size() ? values.at(index) : QString();
                    i = close + 1;
                    continue;
                }
            }
        }
        // Copies just this one character, so a name may still start at the next brace: "{{City}"
        // gives "{" followed by the value of City.
        result += c;
        ++i;
    }
    return result;
}

// listPosition counts from 0 and record from 1: position 4 of 12 shown reads "5 / 12", while
// record 37 of 240 unfiltered reads "37 / 240".
QString CasePositionText(bool filtered, int listPosition, int shown, int record, int count)
{
    if (filtered)
        return QString::number(listPosition + 1) + u" / "_s + QString::number(shown);
    return QString::number(record) + u" / "_s + QString::number(count);
}

QString CaseSectionCaption(bool filtered, int shown, int total, qsizetype *countLength)
{
    if (countLength)
        *countLength = 0;
    if (!filtered)
        return QCoreApplication::translate("TMain", " CASES:");
    const QString pattern = QCoreApplication::translate("TMain", " CASES: (Filtered: %1/%2)");
    const QString caption = pattern.arg(shown).arg(total);
    if (countLength) {
        // What comes before the first number reads as the pattern does, in whichever order it puts them.
        const qsizetype first = pattern.indexOf(u"%1"_s);
        const qsizetype second = pattern.indexOf(u"%2"_s);
        // The tail is measured from the earlier placeholder, since a translation may swap them. In
        // the English pattern "%1" is at 19; for 5 of 12 the caption has 24 characters, so
        // countLength is 5, covering "5/12)". A pattern without placeholders gives 0.
        const qsizetype from = first < 0 ? second : second < 0 ? first : std::min(first, second);
        *countLength = from < 0 ? 0 : caption.size() - from;
    }
    return caption;
}

CaseSortKey CaseSortKey::fromString(const QString &value)
{
    CaseSortKey key;
    const QString trimmed = Trim(value);
    if (trimmed.isEmpty())
        return key;
    key.kind = Kind::Text;
    // The same 100 characters as in GroupKeyExpression(), so longer texts that agree up to there
    // have equal keys here and in the index.
    key.text = trimmed.left(100);
    return key;
}

CaseSortKey CaseSortKey::fromNumber(double value)
{
    CaseSortKey key;
    if (value != value)   // not a number: with the empty values, so that the order stays total
        return key;
    key.kind = Kind::Number;
    key.number = value;
    return key;
}

namespace {

// Texts beyond the keyed length in the index's order; texts that differ only in trailing blanks are
// then kept apart, so that one group never comes out in two pieces.
int compareTexts(const QString &a, const QString &b)
{
    const int c = XbaseCompare(a, b);
    if (c != 0)
        return c;
    const int exact = a.compare(b, Qt::CaseSensitive);
    return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

} // namespace

int CompareSortKeys(const CaseSortKey &a, const CaseSortKey &b)
{
    // The order of the Kind values ranks keys of different kinds, so reordering that enum would
    // move whole groups.
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    switch (a.kind) {
    case CaseSortKey::Kind::Empty:
        return 0;
    case CaseSortKey::Kind::Text:
        return XbaseCompare(a.text, b.text);
    case CaseSortKey::Kind::Number:
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    }
    return 0;
}

void SortCaseRows(std::vector<CaseRow> &rows, int levels)
{
    const auto byRecord = [](const CaseRow &a, const CaseRow &b) { return a.recordNumber < b.recordNumber; };
    if (levels <= 0) {
        std::sort(rows.begin(), rows.end(), byRecord);
        return;
    }
    // Equal keys whose texts differ (a string longer than the keyed 100 characters) are kept apart by
    // their text, so that one group never comes out in two pieces.
    std::sort(rows.begin(), rows.end(), [levels](const CaseRow &a, const CaseRow &b) {
        int c = CompareSortKeys(a.mainKey, b.mainKey);
        if (c == 0)
            c = compareTexts(a.mainText, b.mainText);
        // The secondary field counts only between rows whose main key and main text are both
        // equal.
        if (c == 0 && levels > 1) {
            c = CompareSortKeys(a.secondaryKey, b.secondaryKey);
            if (c == 0)
                c = compareTexts(a.secondaryText, b.secondaryText);
        }
        // std::sort does not keep the order of equal elements; the record number settles ties and
        // makes the result repeatable.
        return c != 0 ? c < 0 : a.recordNumber < b.recordNumber;
    });
}

// Needs rows sorted with the same levels, because a header is written whenever the text differs
// from the last one. With two levels, rows (A,x), (A,y), (B,y) give A, x, case, y, case, B, y,
// case.
std::vector<CaseListItem> GroupCaseRows(const std::vector<CaseRow> &rows, int levels)
{
    std::vector<CaseListItem> items;
    items.reserve(rows.size() * (levels > 0 ? 2 : 1));
    bool haveGroup = false;
    bool haveSubgroup = false;
    QString groupText;
    QString subgroupText;
    for (const CaseRow &row : rows) {
        if (levels > 0) {
            // The flag is needed because groupText starts empty: without it a first group with an
            // empty text would get no header.
            if (!haveGroup || row.mainText != groupText) {
                items.push_back({CaseListItem::Kind::Group, 0, row.mainText, 0});
                groupText = row.mainText;
                haveGroup = true;
                // A new main group starts its subgroups afresh; otherwise the y under B in the
                // example above would be missing.
                haveSubgroup = false;
            }
            if (levels > 1 && (!haveSubgroup || row.secondaryText != subgroupText)) {
                items.push_back({CaseListItem::Kind::Group, 1, row.secondaryText, 0});
                subgroupText = row.secondaryText;
                haveSubgroup = true;
            }
        }
        // A case sits one step below its innermost header: depth 0 without grouping, 2 with both
        // levels. Headers carry record number 0.
        items.push_back({CaseListItem::Kind::Case, std::clamp(levels, 0, 2), row.description, row.recordNumber});
    }
    return items;
}
