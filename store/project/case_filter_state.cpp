/*
 * Joins the two parts of the case filter into one table expression and splits a stored expression
 * back into them. Both directions rely on JoinWord, whose leading parenthesis closes the wrapped
 * conditions. The split accepts a tail only in the shape that CodeFilterCondition() writes; other
 * text stays whole as the dialog's conditions.
 */
#include "store/project/case_filter_state.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString JoinWord = u") AND "_s;

// The index of the parenthesis that closes the one at open, -1 when there is none. Parentheses inside
// quotes do not count.
qsizetype closingParenthesis(const QString &text, qsizetype open)
{
    int depth = 0;
    QChar quote;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A doubled quote closes the literal and at once reopens it, so the parenthesis in 'it''s
        // (' stays hidden.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

QString CaseFilterState::expression() const
{
    if (codeCondition.isEmpty())
        return caseExpression;
    if (caseExpression.isEmpty())
        return codeCondition;
    return u'(' + caseExpression + JoinWord + codeCondition;
}

CaseFilterState CaseFilterState::fromStored(const QString &expression, const QString &conditions)
{
    CaseFilterState state;
    state.conditions = conditions;
    const QString text = expression.trimmed();
    // A code filter alone carries no JoinWord, so it has to be recognised before the split is
    // tried.
    if (IsCodeFilterCondition(text)) {
        state.codeCondition = text;
        return state;
    }
    // "(" conditions ") AND " code filter, where the first parenthesis closes just before the AND.
    const qsizetype open = text.indexOf(u'(');
    if (open == 0) {
        const qsizetype close = closingParenthesis(text, 0);
        // In "(AGE > 3) AND (NO_CODES = 0)" close is 8 and the tail starts at 8 + 6 = 14, which
        // leaves "AGE > 3" as the dialog's conditions.
        if (close > 0 && QStringView(text).mid(close).startsWith(JoinWord)) {
            const QString tail = text.mid(close + JoinWord.size());
            if (IsCodeFilterCondition(tail)) {
                state.caseExpression = text.mid(1, close - 1);
                state.codeCondition = tail;
                return state;
            }
        }
    }
    state.caseExpression = text;
    return state;
}

QString CodeFilterCondition(CodeFilterTest test, int n)
{
    switch (test) {
    case CodeFilterTest::Uncoded: return u"(NO_CODES = 0)"_s;
    case CodeFilterTest::Coded: return u"(NO_CODES > 0)"_s;
    case CodeFilterTest::LessThan: return u"(NO_CODES < %1)"_s.arg(n);
    case CodeFilterTest::MoreThan: return u"(NO_CODES > %1)"_s.arg(n);
    }
    return QString();
}

bool IsCodeFilterCondition(const QString &text)
{
    // Nine digits at most keep the number within an int.
    static const QRegularExpression shape(u"^\\(NO_CODES [<=>] \\d{1,9}\\)$"_s);
    return shape.match(text).hasMatch();
}
