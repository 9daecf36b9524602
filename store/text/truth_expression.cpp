/*
 * Evaluates a Boolean expression in one left-to-right pass, computing values while it reads
 * instead of building a tree. EvalTruthExpression runs one Parser, whose parse methods call each
 * other from the loosest operator to the tightest, parseOr, parseAnd, parseNot, parsePrimary, with
 * parentheses leading back to parseOr. They share one token of lookahead, which advance replaces.
 * The first failure is kept in m_error and ends the parse.
 */
#include "store/text/truth_expression.h"

#include <QCoreApplication>
#include <QList>

using namespace Qt::StringLiterals;

namespace {

struct TruthExpressionText
{
    Q_DECLARE_TR_FUNCTIONS(TruthExpression)
};

enum class Token { True, False, And, Or, Not, Open, Close, End, Bad };

class Parser
{
public:
    // Reads the first token at once, because each parse method expects m_token to hold the token
    // it starts with.
    explicit Parser(const QString &text) : m_text(text) { advance(); }

    bool parse(QString &error)
    {
        const bool value = parseOr();
        // A complete expression may leave text behind: "TRUE FALSE" stops after TRUE and fails at
        // position 6.
        if (m_error.isEmpty() && m_token != Token::End)
            fail(TruthExpressionText::tr("unexpected text at position %1").arg(m_tokenStart + 1));
        error = m_error;
        return m_error.isEmpty() && value;
    }

private:
    bool parseOr()
    {
        bool value = parseAnd();
        while (m_error.isEmpty() && m_token == Token::Or) {
            advance();
            const bool right = parseAnd();
            // The right side is parsed before the values are combined; calling it inside the ||
            // would skip its tokens whenever the left side is true.
            value = value || right;
        }
        return value;
    }

    bool parseAnd()
    {
        bool value = parseNot();
        while (m_error.isEmpty() && m_token == Token::And) {
            advance();
            const bool right = parseNot();
            value = value && right;
        }
        return value;
    }

    bool parseNot()
    {
        // A loop, so a long run of NOTs costs no recursion; NOT NOT TRUE flips twice and gives
        // true.
        bool invert = false;
        while (m_token == Token::Not) {
            advance();
            invert = !invert;
        }
        return parsePrimary() != invert;
    }

    bool parsePrimary()
    {
        switch (m_token) {
        case Token::True:
            advance();
            return true;
        case Token::False:
            advance();
            return false;
        case Token::Open: {
            // Counts the parentheses open at the same time, since each level recurses and would
            // otherwise use stack without limit.
            if (++m_depth > 1000) {
                fail(TruthExpressionText::tr("expression nested too deeply"));
                return false;
            }
            advance();
            const bool value = parseOr();
            if (m_error.isEmpty() && m_token != Token::Close)
                fail(TruthExpressionText::tr("missing closing parenthesis"));
            advance();
            --m_depth;
            return value;
        }
        case Token::End:
            fail(TruthExpressionText::tr("expression ends too early"));
            return false;
        default:
            fail(TruthExpressionText::tr("unexpected text at position %1").arg(m_tokenStart + 1));
            return false;
        }
    }

    void fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = message;
        // Posing as the end of the text stops the operator loops, and advance then refuses to read
        // on.
        m_token = Token::End;
    }

    void advance()
    {
        if (!m_error.isEmpty())
            return;
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
        m_tokenStart = m_pos;
        if (m_pos >= m_text.size()) {
            m_token = Token::End;
            return;
        }
        const QChar ch = m_text.at(m_pos);
        if (ch == u'(') {
            ++m_pos;
            m_token = Token::Open;
            return;
        }
        if (ch == u')') {
            ++m_pos;
            m_token = Token::Close;
            return;
        }
        qsizetype end = m_pos;
        // A dotted word runs through its second dot, a plain one over letters only, so
        // "TRUE.AND.FALSE" splits into TRUE, .AND. and FALSE without blanks.
        const bool dotted = ch == u'.';
        if (dotted) {
            end = m_text.indexOf(u'.', m_pos + 1);
            if (end < 0) {
                m_token = Token::Bad;
                return;
            }
            ++end;
        } else {
            while (end < m_text.size() && m_text.at(end).isLetter())
                ++end;
        }
        const QString word = m_text.mid(m_pos, end - m_pos).toUpper();
        // A character that starts no word leaves the position where it is and yields Bad, which no
        // parse method steps over.
        m_pos = end;
        if (word == u"TRUE" || word == u".T.")
            m_token = Token::True;
        else if (word == u"FALSE" || word == u".F.")
            m_token = Token::False;
        else if (word == u"AND" || word == u".AND.")
            m_token = Token::And;
        else if (word == u"OR" || word == u".OR.")
            m_token = Token::Or;
        else if (word == u"NOT" || word == u".NOT.")
            m_token = Token::Not;
        else
            m_token = Token::Bad;
    }

    // A reference, not a copy: the text must outlive the parser.
    const QString &m_text;
    qsizetype m_pos = 0;
    qsizetype m_tokenStart = 0;
    int m_depth = 0;
    Token m_token = Token::End;
    QString m_error;
};

} // namespace

bool EvalTruthExpression(const QString &expression, bool *ok, QString *error)
{
    QString message;
    Parser parser(expression);
    const bool value = parser.parse(message);
    if (ok)
        *ok = message.isEmpty();
    if (error)
        *error = message;
    return value;
}
