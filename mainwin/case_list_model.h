#pragma once

#include "store/project/variables.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The case list's order, grouping and descriptions, worked out from the rows of the case table with no
// window involved. The main window walks the table, hands the rows in and fills its tree or list from
// what comes back.

// The case descriptor of the open project ([OPTIONS] "Description", "Group" and "Case Tree").
struct CaseDescriptor
{
    QString Description = QStringLiteral("Case #{CASENUM}");
    QString Group;          // the main variable's name, a TAB, the secondary variable's name
    bool CaseTree = true;   // tree display; false for the list display
};

// The two parts of a grouping string; '' for an absent part.
QString GroupingMain(const QString &group);
QString GroupingSecondary(const QString &group);
QString JoinGrouping(const QString &main, const QString &secondary);

// The grouping brought into line with the fields of the table: a main name that is no longer a field
// gives its place to the secondary name; a name that is still no field (such as "<none>") becomes ''.
struct Grouping
{
    QString main;
    QString secondary;
};
Grouping FixGrouping(const QString &group, const QStringList &fieldNames);

// The key of one grouping level as the index expression of the case table writes it:
// "PADR(TRIM(x),100)", "STR(x)", "DTOS(x)", "TTOC(x,1)" or the bare name.
QString GroupKeyExpression(VarDataType type, const QString &name);
// The index expression of the whole list: "RECNO()" without a main level, else the main key followed by
// "+" and the secondary key when there is one.
QString CaseListKeyExpression(VarDataType mainType, const QString &mainName, VarDataType secondaryType,
                              const QString &secondaryName);

// The expression the table's index "MAIN" is built on: CaseListKeyExpression with the Boolean levels
// left out, since the index's STR() takes no logical value (the list itself orders Booleans by value).
QString CaseIndexExpression(VarDataType mainType, const QString &mainName, VarDataType secondaryType,
                            const QString &secondaryName);

// The names of the fields whose braced name occurs in the template (case-sensitive), in field order.
QStringList UsedVariables(const QString &templateText, const QStringList &fieldNames);
// The description of one case: every "{CASENUM}" becomes the record number and every braced used name
// its value (values[i] belongs to usedNames[i]). Each placeholder of the template is replaced once: a
// value that itself holds a braced name is left as it is.
QString SubstituteDescription(const QString &templateInUse, int recordNumber, const QStringList &usedNames,
                              const QStringList &values);

// The first status panel's "position / count". While a filter leaves cases out, it counts what the section
// caption counts: the case's place among the listed cases (listPosition from 0, -1 for a case the list does
// not hold, shown as 0) and their number; otherwise the record number and the record count.
QString CasePositionText(bool filtered, int listPosition, int shown, int record, int count);
// The section caption: " CASES:" or " CASES: (Filtered: shown/total)". countLength receives the number of
// characters at its end from the count on, which a narrow pane keeps in view (0 without a filter).
QString CaseSectionCaption(bool filtered, int shown, int total, qsizetype *countLength = nullptr);

// A typed sort value of one grouping level. Empty values (NULL, blank) come first; texts compare as the
// table's index compares them (character codes, shorter texts padded with blanks); numbers, dates and
// Booleans by their value (false before true).
struct CaseSortKey
{
    enum class Kind : std::uint8_t { Empty, Text, Number };
    Kind kind = Kind::Empty;
    QString text;
    double number = 0;

    static CaseSortKey empty() { return {}; }
    // A string value as "PADR(TRIM(x),100)" keys it: trimmed, its first 100 characters.
    static CaseSortKey fromString(const QString &value);
    static CaseSortKey fromNumber(double value);
};
// -1, 0 or 1.
int CompareSortKeys(const CaseSortKey &a, const CaseSortKey &b);

// One case of the table as the list needs it.
struct CaseRow
{
    int recordNumber = 0;
    CaseSortKey mainKey;
    QString mainText;        // the group text of the main level
    CaseSortKey secondaryKey;
    QString secondaryText;
    QString description;
};

// One line of the case list in display order: a group (depth 0), a subgroup (depth 1) or a case (depth
// = the number of levels).
struct CaseListItem
{
    enum class Kind : std::uint8_t { Group, Case };
    Kind kind = Kind::Case;
    int depth = 0;
    QString text;
    int recordNumber = 0;    // 0 for groups
};

// Orders the rows by the main key, then the secondary key, ties by record number (levels 0, 1 or 2;
// with 0 the rows keep record order). Linear-logarithmic in the number of rows.
void SortCaseRows(std::vector<CaseRow> &rows, int levels);
// The items of the list for rows already sorted: a new group starts where the main text changes, a new
// subgroup where the main group is new or the secondary text changes.
std::vector<CaseListItem> GroupCaseRows(const std::vector<CaseRow> &rows, int levels);
