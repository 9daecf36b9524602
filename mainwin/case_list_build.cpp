/*
 * Works out the case list from the case table. BuildCaseList() fits the grouping to the table's
 * fields, derives the index expression, remakes the order if asked and applies the filter;
 * ReadCaseRows() then walks the cases that are left and collects descriptions and group values,
 * which are sorted and grouped in memory. The filter must be in force before the walk, and the
 * sort must precede the grouping.
 */
#include "mainwin/case_list_build.h"

#include "analysis/case_filter.h"
#include "analysis/code_filter.h"
#include "mainwin/case_list_values.h"
#include "platform/table/dbf_table.h"
#include "store/project/variables.h"

using namespace Qt::StringLiterals;

std::vector<CaseRow> ReadCaseRows(DbfTable &cases, CaseSelection selection, const QString &description,
                                  int mainField, int secondaryField, const CaseWalkProgress &progress)
{
    const QStringList fields = cases.fieldNames();
    // used, usedFields and values run in parallel: SubstituteDescription() finds a name's position
    // in used and takes the value at the same position.
    const QStringList used = UsedVariables(description, fields);
    std::vector<int> usedFields;
    usedFields.reserve(size_t(used.size()));
    for (const QString &name : used)
        usedFields.push_back(cases.fieldIndex(name));
    const QString templateInUse = u' ' + description;
    std::vector<CaseRow> rows;
    QStringList values;
    // The rows of the cases visited are what the walk gives, also when progress stopped it.
    WalkCaseTable(cases, selection, progress, [&] {
        CaseRow row;
        row.recordNumber = cases.recordNumber();
        // One list serves all rows, so it must be emptied for each case, or the values of the
        // first case would be used again.
        values.clear();
        for (const int field : usedFields)
            values.append(DescriptionValueText(cases, field));
        row.description = SubstituteDescription(templateInUse, row.recordNumber, used, values);
        if (mainField >= 0) {
            row.mainKey = GroupSortKey(cases, mainField);
            row.mainText = GroupValueText(cases, mainField);
        }
        if (secondaryField >= 0) {
            row.secondaryKey = GroupSortKey(cases, secondaryField);
            row.secondaryText = GroupValueText(cases, secondaryField);
        }
        rows.push_back(std::move(row));
        return true;
    });
    return rows;
}

CaseListBuild BuildCaseList(DbfTable &cases, const CaseDescriptor &descriptor, const CaseFilterState &filter,
                            const CodingCountScope &scope, bool makeOrder, const CaseWalkProgress &progress)
{
    CaseListBuild build;
    const QStringList fields = cases.fieldNames();
    const Grouping grouping = FixGrouping(descriptor.Group, fields);
    build.group = JoinGrouping(grouping.main, grouping.secondary);
    // FixGrouping() leaves no secondary field without a main one, so a secondaryField of 0 or more
    // implies a valid mainField.
    const int mainField = grouping.main.isEmpty() ? -1 : cases.fieldIndex(grouping.main);
    const int secondaryField = grouping.secondary.isEmpty() ? -1 : cases.fieldIndex(grouping.secondary);
    const auto typeOf = [&cases](int field) {
        return field < 0 ? VarDataType::Unknown : VarDataTypeOf(cases.field(field));
    };
    build.keyExpression = CaseIndexExpression(typeOf(mainField), grouping.main, typeOf(secondaryField),
                                              grouping.secondary);
    if (makeOrder) {
        cases.closeAllOrders();
        // The order is activated only if it was created. A failure is noted but does not end the
        // build, because SortCaseRows() orders the rows without the index.
        build.orderFailed = !cases.createOrder(u"MAIN"_s, build.keyExpression.isEmpty() ? u"RECNO()"_s : build.keyExpression)
                            || !cases.setActiveOrder(u"MAIN"_s);
    }

    // The case filter goes in force on the table: the list and every walk over the cases that follows the
    // table's navigation show only the cases it passes.
    build.total = cases.recordCount();
    const CaseFilterApplied applied = ApplyCaseFilter(cases, filter, build.keyExpression, [&scope](const QByteArray &stored) {
        return StoredCodingCount(stored, scope) > 0;
    });
    build.filtered = applied.filtered;
    build.filterError = applied.error;

    // Counted from the fields, not from the key expression: a Boolean field is left out of the
    // index but still makes a level.
    build.levels = mainField < 0 ? 0 : (secondaryField < 0 ? 1 : 2);
    const int total = build.total;
    // The wrapper replaces the walk's own total with the table's, so progress runs against all
    // cases even under a filter. An empty progress is passed on as empty, since the wrapper would
    // otherwise call it.
    build.rows = ReadCaseRows(cases, CaseSelection::ShownLeftAtEnd, descriptor.Description,
                              build.levels > 0 ? mainField : -1, build.levels > 1 ? secondaryField : -1,
                              progress ? CaseWalkProgress([&progress, total](int done, int) { return progress(done, total); })
                                       : CaseWalkProgress());
    // Both calls must get the same levels, as GroupCaseRows() compares a row just with the group
    // before it.
    SortCaseRows(build.rows, build.levels);
    build.items = GroupCaseRows(build.rows, build.levels);
    return build;
}
