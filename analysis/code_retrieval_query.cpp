/*
 * Puts a code retrieval into words and grid rows, and adjusts the chosen relations to the kinds of
 * data searched. CorrectQueryControls and DistanceMatters work on plain criterion numbers, which
 * are the values of CodingRelation, and the same numbers index the list of relation texts. For the
 * results, CodeHitTitles and CodeHitRow build titles and cells separately, so their columns must
 * keep the same order.
 */
#include "analysis/code_retrieval_query.h"

#include "platform/rtl/rtl.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions here one shared translation context.
struct TCodeRetrieveDlgText
{
    Q_DECLARE_TR_FUNCTIONS(TCodeRetrieveDlg)
};

bool isOrderCriterion(int criterion)
{
    return criterion == int(CodingRelation::FollowedBy) || criterion == int(CodingRelation::PrecededBy);
}

// A number outside the list gives an empty text.
QString criterionText(CodingRelation relation)
{
    return CriterionTexts().value(int(relation));
}

// Relation and codes are filled in by a single arg call, so a code name that itself holds "%1" is
// left as it is.
QString conditionText(const CodingCondition &condition)
{
    // The relation and the codes are placed as one phrase, "is followed by [A] [B]".
    return (condition.negated ? TCodeRetrieveDlgText::tr("is not %1 %2") : TCodeRetrieveDlgText::tr("is %1 %2"))
        .arg(criterionText(condition.relation), CheckListText(condition.codes));
}

} // namespace

// The order must follow the numbers of CodingRelation, because the texts are picked by that
// number.
QStringList CriterionTexts()
{
    return {TCodeRetrieveDlgText::tr("equal to"),    TCodeRetrieveDlgText::tr("enclosing"),   TCodeRetrieveDlgText::tr("included in"), TCodeRetrieveDlgText::tr("overlapping"),
            TCodeRetrieveDlgText::tr("followed by"), TCodeRetrieveDlgText::tr("preceded by"), TCodeRetrieveDlgText::tr("near")};
}

// Returns the criteria to use together with a message for each correction, and leaves the controls
// as they are. Texts searched without pictures need no correction.
QueryCorrection CorrectQueryControls(const QueryControls &controls)
{
    QueryCorrection result;
    result.criterion1 = controls.criterion1;
    result.criterion2 = controls.criterion2;
    // The second criterion counts only when both conditions are switched on, as in the query
    // itself.
    const bool second = controls.condition1 && controls.condition2;
    constexpr int overlapping = int(CodingRelation::Overlapping);
    const auto orderMessage = [](int criterion) {
        return TCodeRetrieveDlgText::tr("The %1 operator is not supported with graphic types!").arg(CriterionTexts().value(criterion).toUpper());
    };
    if (controls.pictures) {
        if (controls.condition1 && isOrderCriterion(result.criterion1)) {
            result.messages.append(orderMessage(result.criterion1));
            result.criterion1 = overlapping;
        } else if (second && isOrderCriterion(result.criterion2)) {
            result.messages.append(orderMessage(result.criterion2));
            result.criterion2 = overlapping;
        }
        constexpr int near = int(CodingRelation::Near);
        // Looks at the criteria as corrected above, not as they were chosen.
        const bool nearInForce = (controls.condition1 && result.criterion1 == near) || (second && result.criterion2 == near);
        // One distance cannot serve as paragraphs and pixels at once. Both criteria are set to
        // overlapping, also when only one of them was near.
        if (controls.texts && nearInForce) {
            result.messages.append(TCodeRetrieveDlgText::tr("The NEAR operator is not supported for analysing both text and graphic data"));
            result.criterion1 = overlapping;
            result.criterion2 = overlapping;
        }
        // The distance means pixels only when pictures are searched without texts.
        result.pixels = !controls.texts;
    }
    return result;
}

bool DistanceMatters(int criterion1, int criterion2)
{
    // Relies on followed by, preceded by and near having the highest numbers, 4 to 6. A relation
    // added after them would count as using the distance too.
    const auto matters = [](int criterion) { return criterion >= int(CodingRelation::FollowedBy); };
    return matters(criterion1) || matters(criterion2);
}

QString ConditionColumnTitle(const CodeRetrievalQuery &query)
{
    // Past this test condition 1 is set, and if it is negated, condition 2 is set and affirmed.
    // The dereferences below depend on that.
    if (!query.listsConditionCodes())
        return QString();
    const CodingCondition &first = query.condition1->negated ? *query.condition2 : *query.condition1;
    // Only affirmed conditions are named, and the same relation only once: near and overlapping
    // give "Near/overlapping", near twice gives "Near".
    QString title = criterionText(first.relation);
    if (query.condition2 && !query.condition1->negated && !query.condition2->negated
        && query.condition1->relation != query.condition2->relation)
        title += u'/' + criterionText(query.condition2->relation);
    // An unknown relation leaves the title empty, and then there is no first letter to change.
    if (!title.isEmpty())
        title[0] = title.at(0).toUpper();
    return title;
}

QString CheckListText(const QStringList &checked)
{
    return u'[' + checked.join(u';') + u']';
}

// Reads back what CheckListText writes. "[A;;B]" gives A and B, and "[]" gives no names because
// its single empty part is dropped. Text without both brackets gives an empty list.
QStringList CheckListNames(const QString &text)
{
    const QString trimmed = Trim(text);
    if (!trimmed.startsWith(u'[') || !trimmed.endsWith(u']') || trimmed.size() < 2)
        return {};
    QStringList names;
    const QStringList parts = trimmed.mid(1, trimmed.size() - 2).split(u';');
    for (const QString &part : parts) {
        if (!part.isEmpty())
            names.append(part);
    }
    return names;
}

QString CodeRetrievalCaption(int hitCount)
{
    // No hit reads as one: "0 Hit".
    if (hitCount == 0)
        return TCodeRetrieveDlgText::tr("Code retrieval - 0 Hit");
    return TCodeRetrieveDlgText::tr("Code retrieval - %n Hits", nullptr, hitCount);
}

// Condition 2 and the distance appear only under condition 1, since neither has a meaning without
// it. The caller decides through distanceShown and pixels whether the distance is named and in
// which unit.
QString QueryDescriptionText(const QueryDescriptionParts &parts)
{
    const CodeRetrievalQuery &query = parts.query;
    QStringList lines;
    lines.append(BoldText(TCodeRetrieveDlgText::tr("Search in:")) + u' ' + CheckListText(parts.documents));
    lines.append(BoldText(TCodeRetrieveDlgText::tr("Codes:")) + u' ' + CheckListText(query.codes));
    if (query.condition1) {
        lines.append(BoldText(TCodeRetrieveDlgText::tr("Conditions:")) + u' ' + conditionText(*query.condition1));
        if (query.condition2)
            lines.append(BoldText(query.joinWithOr ? TCodeRetrieveDlgText::tr("or:") : TCodeRetrieveDlgText::tr("and:")) + u' ' + conditionText(*query.condition2));
        if (parts.distanceShown)
            lines.append(BoldText(TCodeRetrieveDlgText::tr("Parameter:")) + u' '
                         + (parts.pixels ? TCodeRetrieveDlgText::tr("%n pixels", nullptr, query.distance)
                                         : TCodeRetrieveDlgText::tr("%n paragraphs", nullptr, query.distance)));
    }
    if (!parts.addedVariables.isEmpty())
        lines.append(BoldText(TCodeRetrieveDlgText::tr("Add variables:")) + u' ' + CheckListText(parts.addedVariables));
    return lines.join(u"\r\n"_s);
}

// The condition column stays even when its title is empty, so that the columns after it do not
// shift.
QStringList CodeHitTitles(const QString &conditionTitle, bool variableColumn, const QStringList &addedVariables)
{
    QStringList titles{TCodeRetrieveDlgText::tr("Category"), TCodeRetrieveDlgText::tr("Code"),  conditionTitle,
                       TCodeRetrieveDlgText::tr("Case"),     TCodeRetrieveDlgText::tr("Text"),  TCodeRetrieveDlgText::tr("Coder"),
                       TCodeRetrieveDlgText::tr("Date"),     TCodeRetrieveDlgText::tr("Words"), TCodeRetrieveDlgText::tr("%\u00a0Words"),
                       TCodeRetrieveDlgText::tr("Comment")};
    if (variableColumn)
        titles.append(TCodeRetrieveDlgText::tr("Variable"));
    return titles + addedVariables;
}

// Needs the same variableColumn value as CodeHitTitles, or the cells from there on stand under the
// wrong titles. The locator names the variable in either case.
RetrievalHit CodeHitRow(const CodeRetrievalHit &hit, bool variableColumn)
{
    RetrievalHit row;
    row.locator.unit = RetrievalUnit::CodedSegments;
    row.locator.recordNumber = hit.recordNumber;
    row.locator.variable = hit.documentVariable;
    row.locator.markName = hit.markName;
    row.text = hit.text;
    row.picture = hit.thumbnail;
    row.cells = QStringList{hit.category,     hit.code,  hit.conditionCodes, hit.caseDescription,
                            hit.text,         hit.coder, hit.date,           hit.words,
                            hit.percentWords, hit.comment};
    if (variableColumn)
        row.cells.append(hit.documentVariable);
    // The added values come last, in the order of the added variables, just as their titles do.
    row.cells.append(hit.addedValues);
    return row;
}
