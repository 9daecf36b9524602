/*
 * Turns the rows of a case filter into an expression for the table engine and a description in
 * words, puts such a filter on a table, and writes it to the project settings. BuildCaseFilter
 * cuts the rows at the first incomplete one, splits them into groups at each OR and has
 * FilterRowCondition render row after row; one row that cannot be rendered stops the build. One
 * operator table serves the lookups from operators to words and back. ApplyCaseFilter switches the
 * table's filter off first, then either hands over the expression or walks the cases itself to
 * fill an order.
 */
#include "analysis/case_filter.h"

#include "platform/table/dbf_table.h"
#include "store/project/case_filter_state.h"
#include "store/project/data_module.h"
#include "store/project/project_settings.h"
#include "store/project/project_state.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTranslator>

#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions below a tr() in the context "TSimpleQuery". The operator table and the
// catalogue lookup in FilterOperatorOfStoredText name the same context, so changing one of them
// alone would leave operators untranslated or unrecognised.
struct TSimpleQueryText
{
    Q_DECLARE_TR_FUNCTIONS(TSimpleQuery)
};

const QString FilterSection = u"FILTER"_s;

// The operators and their words, in the order the kinds list them.
struct OperatorWords
{
    FilterOperator op;
    // The words are the source text for translation and, through FilterOperatorKey, the key kept
    // in the settings. Rewording an entry would make keys written with the old words unreadable.
    const char *words;
};
// None has no entry, so FilterOperatorText and FilterOperatorKey run out of their loops for it and
// return an empty text.
constexpr OperatorWords operatorWords[] = {
    {FilterOperator::Contains, QT_TRANSLATE_NOOP("TSimpleQuery", "contains")},
    {FilterOperator::DoesNotContain, QT_TRANSLATE_NOOP("TSimpleQuery", "does not contain")},
    {FilterOperator::Equals, QT_TRANSLATE_NOOP("TSimpleQuery", "equals")},
    {FilterOperator::DoesNotEqual, QT_TRANSLATE_NOOP("TSimpleQuery", "does not equal")},
    {FilterOperator::GreaterThan, QT_TRANSLATE_NOOP("TSimpleQuery", "is greater than")},
    {FilterOperator::LowerThan, QT_TRANSLATE_NOOP("TSimpleQuery", "is lower than")},
    {FilterOperator::GreaterOrEqual, QT_TRANSLATE_NOOP("TSimpleQuery", "is greater or equal to")},
    {FilterOperator::LowerOrEqual, QT_TRANSLATE_NOOP("TSimpleQuery", "is lower or equal to")},
    {FilterOperator::IsEmpty, QT_TRANSLATE_NOOP("TSimpleQuery", "is empty")},
    {FilterOperator::IsNotEmpty, QT_TRANSLATE_NOOP("TSimpleQuery", "is not empty")},
    {FilterOperator::IsTrue, QT_TRANSLATE_NOOP("TSimpleQuery", "is true")},
    {FilterOperator::IsFalse, QT_TRANSLATE_NOOP("TSimpleQuery", "is false")},
};

// The name goes into the expression unquoted, so it has to look like one plain identifier: a
// letter or underscore, then up to 127 letters, digits or underscores. An empty name fails.
bool isFieldName(const QString &name)
{
    static const QRegularExpression shape(u"^[A-Za-z_][A-Za-z0-9_]{0,127}$"_s);
    return shape.match(name).hasMatch();
}

// A text as a literal of the engine's language. The engine knows no escapes inside quotes: a text
// holding apostrophes is written in double quotes, one holding both is joined from pieces, each in
// the quotes it does not hold.
QString textLiteral(const QString &text)
{
    if (!text.contains(u'\''))
        return u'\'' + text + u'\'';
    if (!text.contains(u'"'))
        return u'"' + text + u'"';
    QStringList pieces;
    // Both kinds of quotes occur, so the text is cut at its apostrophes. For a'b"c the runs are a
    // and b"c, and the result is ('a'+"'"+'b"c').
    const QStringList runs = text.split(u'\'');
    for (qsizetype i = 0; i < runs.size(); ++i) {
        if (i > 0)
            pieces.append(u"\"'\""_s);
        // An apostrophe at either end of the text, or two in a row, leaves an empty run. It adds
        // no piece, since the apostrophe pieces alone carry the text there.
        if (!runs.at(i).isEmpty())
            pieces.append(u'\'' + runs.at(i) + u'\'');
    }
    // The parentheses hold the pieces together as one operand, because FilterRowCondition puts the
    // $ operator right behind the literal.
    return u'(' + pieces.join(u'+') + u')';
}

// A number as the engine reads it back exactly: no exponent, at most 17 significant digits.
QString numberLiteral(double value)
{
    // Whole numbers below 1e15 fit a qint64 and print without a decimal point. A negative zero
    // comes out as "0".
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // The count of digits before the decimal point; 17 minus it gives the decimals to print. For
    // 123.45 it is floor(2.09) + 1 = 3, so 14 decimals are printed, and stripping the zeros leaves
    // 123.45. Below 0.1 the magnitude turns negative and more decimals are printed, 18 for 0.05.
    const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value)))) + 1;
    QString text = QString::number(value, 'f', std::clamp(17 - magnitude, 0, 340));
    // Zeros are stripped only behind a decimal point; a large number printed without one would
    // lose real digits. 1e15 prints as "1000000000000000.0": its last zero goes, and then the bare
    // point as well.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

// The value that stands for "no value" in the variable's numeric field.
QString systemMissingLiteral(VarDataType type)
{
    // The floating value goes through numberLiteral because the = and <> tests hit it only if the
    // engine reads back exactly the stored number.
    return IsIntegerVarType(type) ? QString::number(MissingInteger) : numberLiteral(MissingFloat);
}

bool isWholeNumber(double value)
{
    return value == std::trunc(value);
}

// The empty text for other operators is also a signal: isComparison tests for it, so a new
// comparison operator needs its sign here to reach the comparison branch of FilterRowCondition.
QString comparisonSign(FilterOperator op)
{
    switch (op) {
    case FilterOperator::Equals: return u"="_s;
    case FilterOperator::DoesNotEqual: return u"<>"_s;
    case FilterOperator::GreaterThan: return u">"_s;
    case FilterOperator::LowerThan: return u"<"_s;
    case FilterOperator::GreaterOrEqual: return u">="_s;
    case FilterOperator::LowerOrEqual: return u"<="_s;
    default: return QString();
    }
}

bool isComparison(FilterOperator op)
{
    return !comparisonSign(op).isEmpty();
}

// The value labels' codes of a row: the OR form "((V=1)OR(V=2))", or, where the codes and the variable
// hold whole numbers only, the shorter list form "('|'+ALLTRIM(STR(V,10,0))+'|'$'|1|2|')". The list form
// turns the variable's value into whole-number text, so it would round a fraction: it is never taken for
// a variable or code that may hold one.
QString labelCondition(const FilterRow &row, QString *error)
{
    const QString &v = row.variable;
    QStringList codes;
    // False from the start for a variable that is not an integer, and the loop can only turn true
    // into false, so such a variable keeps the OR form whatever its codes are.
    bool wholeNumbers = IsIntegerVarType(row.type);
    for (const QString &code : row.codes) {
        double number = 0;
        // One code that does not read gives up the whole row; the empty result tells the caller
        // so.
        if (!ReadFilterNumber(code, &number)) {
            *error = TSimpleQueryText::tr("The value label code \"%1\" of %2 is not a number.").arg(code, v);
            return QString();
        }
        const QString literal = numberLiteral(number);
        // STR(V,10,0) in the list form is ten characters wide, sign included, so a longer code
        // could not be matched there.
        wholeNumbers = wholeNumbers && isWholeNumber(number) && literal.size() <= 10;
        codes.append(literal);
    }
    QString orForm;
    for (qsizetype i = 0; i < codes.size(); ++i)
        orForm += (i == 0 ? u"("_s : u"OR("_s) + v + u'=' + codes.at(i) + u')';
    // A single code already stands in its own parentheses. Several need an outer pair, so that a
    // NOT put in front by the caller covers the whole OR chain.
    if (codes.size() > 1)
        orForm = u'(' + orForm + u')';
    if (!wholeNumbers)
        return orForm;
    // The bars on both sides keep a match to whole codes: |1| is not found in |12|30|, although a
    // bare 1 would be.
    const QString listForm = u"('|'+ALLTRIM(STR("_s + v + u",10,0))+'|'$'|"_s + codes.join(u'|') + u"|')"_s;
    // For a variable V and n one-digit codes the OR form takes 7n characters and the list form 34
    // + 2n, so the list wins from seven codes on (48 against 49). A tie keeps the OR form.
    return listForm.size() < orForm.size() ? listForm : orForm;
}

// Year first and of fixed width, so texts in this form sort as their days do; the DTOS comparison
// of date and time fields depends on that.
QString dateText(const FilterRow &row)
{
    return row.date.toString(u"yyyyMMdd"_s);
}

// The row's value in words, for the description.
QString valueWords(const FilterRow &row)
{
    // Value text left in a row whose operator takes none stays out of the description.
    if (!FilterOperatorTakesValue(row.op))
        return QString();
    switch (row.kind()) {
    case FilterVariableKind::Labelled: return row.labels.join(u", "_s);
    case FilterVariableKind::Date:
    case FilterVariableKind::DateTime: return row.date.toString(ProgramShortDateFormat);
    case FilterVariableKind::Text: return u'"' + row.value + u'"';
    default: return row.value.trimmed();
    }
}

// Yields a line such as AGE is greater than 30. Without a value the line ends after the operator,
// with no trailing blank.
QString rowWords(const FilterRow &row)
{
    const QString value = valueWords(row);
    return row.variable + u' ' + FilterOperatorText(row.op) + (value.isEmpty() ? QString() : u' ' + value);
}

} // namespace

// Labels count only for types without a case here: a text, logical, date or binary variable keeps
// its kind even when labelled. A type such as Unknown falls to the default and is treated as a
// number.
FilterVariableKind FilterKindOf(VarDataType type, bool labelled)
{
    switch (type) {
    case VarDataType::String: return FilterVariableKind::Text;
    case VarDataType::Boolean: return FilterVariableKind::Logical;
    case VarDataType::Date: return FilterVariableKind::Date;
    case VarDataType::Time:
    case VarDataType::DateTime: return FilterVariableKind::DateTime;
    case VarDataType::Blob:
    case VarDataType::Memo: return FilterVariableKind::Binary;
    default: return labelled ? FilterVariableKind::Labelled : FilterVariableKind::Number;
    }
}

// IsFilterRowComplete tests against these same lists, so taking an operator out of one makes the
// rows that use it incomplete, and the filter then ends before them.
QList<FilterOperator> FilterOperators(FilterVariableKind kind)
{
    using O = FilterOperator;
    switch (kind) {
    case FilterVariableKind::Text: return {O::Contains, O::DoesNotContain, O::IsEmpty, O::IsNotEmpty};
    case FilterVariableKind::Logical: return {O::IsTrue, O::IsFalse};
    case FilterVariableKind::Labelled: return {O::Equals, O::DoesNotEqual, O::IsEmpty, O::IsNotEmpty};
    case FilterVariableKind::Binary: return {O::IsEmpty, O::IsNotEmpty};
    case FilterVariableKind::Date:
    case FilterVariableKind::DateTime:
    case FilterVariableKind::Number:
        break;
    }
    return {O::Equals, O::DoesNotEqual, O::GreaterThan, O::LowerThan, O::GreaterOrEqual, O::LowerOrEqual,
            O::IsEmpty, O::IsNotEmpty};
}

QString FilterOperatorText(FilterOperator op)
{
    for (const OperatorWords &entry : operatorWords) {
        if (entry.op == op)
            return TSimpleQueryText::tr(entry.words);
    }
    return QString();
}

QString FilterOperatorKey(FilterOperator op)
{
    for (const OperatorWords &entry : operatorWords) {
        if (entry.op == op)
            return QString::fromLatin1(entry.words);
    }
    return QString();
}

QString FilterJoinKey(FilterJoin join)
{
    return join == FilterJoin::Or ? u"OR"_s : u"AND"_s;
}

FilterOperator FilterOperatorOfStoredText(const QString &text)
{
    const FilterOperator here = FilterOperatorOfText(text);
    // An empty text has to leave here. translate() returns a null string for an entry a catalogue
    // lacks, and a null QString equals an empty one, so it would match such an entry below.
    if (here != FilterOperator::None || text.isEmpty())
        return here;
    // The catalogues of the interface languages, read once; the program carries them.
    static const std::vector<std::unique_ptr<QTranslator>> catalogues = [] {
        std::vector<std::unique_ptr<QTranslator>> loaded;
        for (const QString &code : {u"fr"_s, u"es"_s, u"pl"_s}) {
            auto catalogue = std::make_unique<QTranslator>();
            // A catalogue that does not load is left out: words in that language are then not
            // recognised, while the others still are.
            if (catalogue->load(u":/i18n/tessera_"_s + code + u".qm"_s))
                loaded.push_back(std::move(catalogue));
        }
        return loaded;
    }();
    // Catalogues are tried in loading order and operators in table order, so the first match wins
    // if two share their words.
    for (const auto &catalogue : catalogues)
        for (const OperatorWords &entry : operatorWords)
            if (catalogue->translate("TSimpleQuery", entry.words) == text)
                return entry.op;
    return FilterOperator::None;
}

FilterOperator FilterOperatorOfText(const QString &text)
{
    for (const OperatorWords &entry : operatorWords) {
        // The translation in use and the English source are both tried, so a key from
        // FilterOperatorKey is recognised whatever the interface language. The match is exact,
        // capitals and blanks included.
        if (text == TSimpleQueryText::tr(entry.words) || text == QLatin1StringView(entry.words))
            return entry.op;
    }
    return FilterOperator::None;
}

bool FilterOperatorTakesValue(FilterOperator op)
{
    switch (op) {
    // Taking no value does not make None usable: IsFilterRowComplete turns it away before asking
    // here.
    case FilterOperator::None:
    case FilterOperator::IsEmpty:
    case FilterOperator::IsNotEmpty:
    case FilterOperator::IsTrue:
    case FilterOperator::IsFalse:
        return false;
    default:
        return true;
    }
}

FilterJoin FilterJoinOfText(const QString &text)
{
    const QString word = text.trimmed().toUpper();
    // Only the words for OR are tested; the words for AND need no list, because AND is the
    // fallback.
    return word == u"OR"_s || word == u"OU"_s || word == u"O"_s || word == u"LUB"_s ? FilterJoin::Or : FilterJoin::And;
}

bool IsFilterRowComplete(const FilterRow &row)
{
    if (row.variable.isEmpty() || row.op == FilterOperator::None)
        return false;
    // An operator that belongs to another kind makes the row incomplete, for example Contains on a
    // number variable.
    if (!FilterOperators(row.kind()).contains(row.op))
        return false;
    if (!FilterOperatorTakesValue(row.op))
        return true;
    switch (row.kind()) {
    case FilterVariableKind::Labelled: return !row.codes.isEmpty();
    case FilterVariableKind::Date:
    case FilterVariableKind::DateTime: return row.date.isValid();
    // Only presence is tested. "abc" for a number counts as complete, so that FilterRowCondition
    // reports it as an error instead of the row dropping out silently.
    default: return !row.value.isEmpty();
    }
}

int CompleteFilterRows(const QList<FilterRow> &rows)
{
    int complete = 0;
    // Rows behind a gap do not count, even if complete themselves: complete, incomplete, complete
    // gives 1.
    while (complete < rows.size() && IsFilterRowComplete(rows.at(complete)))
        ++complete;
    return complete;
}

FilterGroups GroupFilterRows(const QList<FilterRow> &rows)
{
    FilterGroups tree;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The first row opens a group whatever its join says, so tree.last() below has a list to
        // append to. Rows A, AND B, OR C become the groups {A, B} and {C}.
        if (i == 0 || rows.at(i).join == FilterJoin::Or)
            tree.append(QList<FilterRow>());
        tree.last().append(rows.at(i));
    }
    return tree;
}

bool ReadFilterNumber(const QString &text, double *value)
{
    static const QRegularExpression shape(u"^\\s*[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)\\s*$"_s);
    if (!shape.match(text).hasMatch())
        return false;
    QString plain = text.trimmed();
    // A comma is a decimal separator here, so "1,234" reads as 1.234.
    plain.replace(u',', u'.');
    bool ok = false;
    const double number = QLocale::c().toDouble(plain, &ok);
    // Digits too many for a double end here. The caller's number is written only on success and
    // otherwise keeps its old value.
    if (!ok || !std::isfinite(number))
        return false;
    *value = number;
    return true;
}

QString FilterRowCondition(const FilterRow &row, QString *error)
{
    const QString &v = row.variable;
    if (!isFieldName(v)) {
        *error = TSimpleQueryText::tr("\"%1\" is no variable the filter can use.").arg(v);
        return QString();
    }
    const FilterVariableKind kind = row.kind();
    const bool numeric = kind == FilterVariableKind::Number || kind == FilterVariableKind::Labelled;
    // Numbers keep "no value" as a value of their own (the system-missing value); 0 is a value. Texts,
    // dates and documents are empty or NULL.
    const QString noValue = numeric ? u"(ISNULL("_s + v + u") OR "_s + v + u'=' + systemMissingLiteral(row.type) + u')'
                                    : u"(EMPTY("_s + v + u") OR ISNULL("_s + v + u"))"_s;
    // A case without a value passes no comparison.
    const QString hasValue = numeric ? v + u"<>"_s + systemMissingLiteral(row.type) : u"NOT EMPTY("_s + v + u')';

    switch (row.op) {
    case FilterOperator::IsEmpty: return u'(' + noValue + u')';
    case FilterOperator::IsNotEmpty: return u"(NOT "_s + noValue + u')';
    case FilterOperator::IsTrue: return u'(' + v + u')';
    case FilterOperator::IsFalse: return u"(Not "_s + v + u')';
    // $ asks whether the left text occurs in the right one: NAME contains ann becomes ('ann' $
    // TRIM(NAME)). The typed value itself is not trimmed.
    case FilterOperator::Contains: return u'(' + textLiteral(row.value) + u" $ TRIM("_s + v + u"))"_s;
    case FilterOperator::DoesNotContain: return u"(Not("_s + textLiteral(row.value) + u" $ TRIM("_s + v + u")))"_s;
    case FilterOperator::None: break;
    default: {
        // Leaving the switch leads to the error behind it, so an operator that does not fit the
        // kind yields a message and no condition.
        if (!isComparison(row.op))
            break;
        QString test;
        if (kind == FilterVariableKind::Labelled) {
            const QString codes = labelCondition(row, error);
            // For a complete row this means a code that did not read, and labelCondition has
            // already set the error.
            if (codes.isEmpty())
                return QString();
            if (row.op == FilterOperator::Equals)
                return codes;
            if (row.op != FilterOperator::DoesNotEqual)
                break;
            test = u"NOT "_s + codes;
        } else if (kind == FilterVariableKind::Number) {
            double number = 0;
            if (!ReadFilterNumber(row.value, &number)) {
                *error = TSimpleQueryText::tr("The value of %1 is not a number: %2").arg(v, row.value.trimmed());
                return QString();
            }
            test = v + comparisonSign(row.op) + numberLiteral(number);
        } else if (kind == FilterVariableKind::Date) {
            test = v + comparisonSign(row.op) + u"STOD('"_s + dateText(row) + u"')"_s;
        } else if (kind == FilterVariableKind::DateTime) {
            // A date and time compares by its day.
            test = u"DTOS("_s + v + u')' + comparisonSign(row.op) + u'\'' + dateText(row) + u'\'';
        } else {
            break;
        }
        // An invalid date is caught after the text was built; leaving the switch drops that text
        // and reports the error.
        if ((kind == FilterVariableKind::Date || kind == FilterVariableKind::DateTime) && !row.date.isValid())
            break;
        // Equality with a given value already shuts out cases without one. The other signs do not:
        // the system-missing number would satisfy AGE<>30, so the has-value test is joined to
        // them.
        if (row.op == FilterOperator::Equals)
            return u'(' + test + u')';
        return u'(' + test + u" AND "_s + hasValue + u')';
    }
    }
    *error = TSimpleQueryText::tr("%1 cannot be filtered by \"%2\".").arg(v, FilterOperatorText(row.op));
    return QString();
}

CaseFilterBuild BuildCaseFilter(const QList<FilterRow> &rows)
{
    CaseFilterBuild build;
    build.rows = CompleteFilterRows(rows);
    const FilterGroups tree = GroupFilterRows(rows.mid(0, build.rows));
    QStringList groupTexts;
    QStringList groupWords;
    for (const QList<FilterRow> &group : tree) {
        QStringList conditions;
        QStringList words;
        for (const FilterRow &row : group) {
            QString error;
            const QString condition = FilterRowCondition(row, &error);
            // An empty condition is the failure signal. The build returns before expression and
            // description are set, so the caller gets the error with rows back at 0.
            if (condition.isEmpty()) {
                build.error = error;
                build.rows = 0;
                return build;
            }
            conditions.append(condition);
            words.append(rowWords(row));
        }
        groupTexts.append(conditions.join(u" AND "_s));
        const QString joined = words.join(u' ' + TSimpleQueryText::tr("AND") + u' ');
        // The parentheses show readers the grouping that the engine takes from precedence, as in
        // (A AND B) OR C. A lone group, or a group of one row, goes without.
        groupWords.append(tree.size() > 1 && group.size() > 1 ? u'(' + joined + u')' : joined);
    }
    // AND binds tighter than OR in the engine: the groups need no parentheses of their own.
    build.expression = groupTexts.join(u" OR "_s);
    build.description = groupWords.join(u' ' + TSimpleQueryText::tr("OR") + u' ');
    return build;
}

CaseFilterApplied ApplyCaseFilter(DbfTable &table, const CaseFilterState &filter, const QString &orderKey,
                                  const std::function<bool(const QByteArray &stored)> &holdsCodings)
{
    CaseFilterApplied applied;
    (void)table.setFiltered(false);   // the first case comes up; nothing to report
    const QString expression = filter.expression();
    if (filter.conditions.isEmpty()) {
        // Neither expression nor conditions means no filter, which is no error: filtered stays
        // false and error empty.
        if (expression.isEmpty())
            return applied;
        // Both steps have to succeed. After a failure the expression is cleared as well as
        // switched off, so it does not linger in the table.
        if (!table.setFilter(expression) || !table.setFiltered(true)) {
            applied.error = table.lastError();
            (void)table.setFilter(QString());   // the error above is the one to tell
            (void)table.setFiltered(false);   // the error above is the one to tell
            return applied;
        }
        applied.filtered = true;
        return applied;
    }

    // Coded-document conditions: "VAR" holds a coding, "#VAR" holds none.
    struct Condition
    {
        int field = -1;
        bool coded = true;
    };
    QList<Condition> conditions;
    const QStringList entries = filter.conditions.split(u'\t');
    for (qsizetype i = 0; i < entries.size() && i < 4; ++i) {
        const QString entry = entries.at(i).trimmed();
        // Blank entries are skipped before numbering: with A, a blank and B, the placeholder @2
        // stands for B.
        if (entry.isEmpty())
            continue;
        Condition condition;
        condition.coded = !entry.startsWith(u'#');
        condition.field = table.fieldIndex(condition.coded ? entry : entry.mid(1, 11));
        conditions.append(condition);
    }
    const QString key = orderKey.isEmpty() ? u"RECNO()"_s : orderKey;
    // On a failure the case list's own order comes back, every case in it.
    const auto failed = [&table, &applied, &key] {
        applied.error = table.lastError();
        table.closeAllOrders();
        if (table.createOrder(u"MAIN"_s, key))
            (void)table.setActiveOrder(u"MAIN"_s);   // the order just made: it cannot be missing
        return applied;
    };
    table.closeAllOrders();
    if (!table.createCustomOrder(u"MAIN"_s, key))
        return failed();
    // The loop ends at the end of the table and on a failed move alike; ok tells them apart, and
    // the check behind the loop sends only the second to failed().
    bool ok = table.first();
    while (ok && !table.eof()) {
        QString substituted = expression.isEmpty() ? u"TRUE"_s : expression;
        for (qsizetype n = conditions.size(); n >= 1; --n) {
            const Condition &condition = conditions.at(n - 1);
            // A variable the table lacks, or a missing callback, counts as holding no coding:
            // "VAR" is then false and "#VAR" true.
            const bool coded = condition.field >= 0 && holdsCodings && holdsCodings(table.blob(condition.field));
            // With the first condition met, "@1 AND AGE>30" is evaluated as "TRUE AND AGE>30". The
            // text is built anew for each case, since the answers change from case to case.
            substituted.replace(u'@' + QString::number(n), coded == condition.coded ? u"TRUE"_s : u"FALSE"_s);
        }
        bool passes = false;
        if (!table.evaluateLogical(substituted, &passes))
            return failed();
        if (passes && !table.addToCustomOrder(u"MAIN"_s))
            return failed();
        ok = table.next();
    }
    if (!ok || !table.setActiveOrder(u"MAIN"_s))
        return failed();
    applied.filtered = true;
    return applied;
}

bool StoreFilterExpression(const CaseFilterState &filter)
{
    if (SettingsFile.isEmpty())
        return false;
    // Both settings are written before the results are combined; with the calls inside the && a
    // failure of the first would skip the second.
    const bool expression = WriteProjectSetting(FilterSection, u"Expression"_s, filter.expression());
    const bool condition = WriteProjectSetting(FilterSection, u"Condition"_s, filter.conditions);
    return expression && condition;
}
