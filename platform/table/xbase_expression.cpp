/*
 * Compiles xBase expression text into a typed tree and evaluates it against records. The text
 * becomes a list of lexemes, from which a recursive-descent parser builds the nodes; operand types
 * are checked there, so evaluation reads the member that fits the type without checking again.
 * Nodes refer to fields by their index in the list given to compile, so the record passed to
 * evaluate must number its fields the same way. NULL travels through most operators as a third
 * state, unless key mode turns NULL fields into blanks at the point where they are read.
 */
#include "platform/table/xbase_expression.h"

#include "platform/table/table_dates.h"
#include "platform/table/xbase_compare.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct DbfTableText
{
    Q_DECLARE_TR_FUNCTIONS(DbfTable)
};

// 24 * 60 * 60 * 1000. A date's stamp is its Julian day, a date-time's is the Julian day times
// this plus the milliseconds since midnight; 0 is the empty date in both.
constexpr qint64 MsecsPerDay = 86400000;
// Upper limit for PADR, so that a huge length argument cannot ask for a huge text.
constexpr int MaxPadLength = 65535;

enum class Token { End, Identifier, Number, String, Operator, LeftParen, RightParen, Comma, And, Or, Not, True, False };

// text holds the contents of a string without its quotes, an identifier in upper case or an
// operator's spelling; number is set for Number tokens only.
struct Lexeme
{
    Token token = Token::End;
    QString text;
    double number = 0;
    int position = 0;   // 1-based
};

// Appends the lexemes of source to out and closes them with an End lexeme, which the parser relies
// on to stop. On failure out may hold the part read so far. error must not be null.
bool tokenize(const QString &source, std::vector<Lexeme> *out, QString *error)
{
    qsizetype i = 0;
    const qsizetype n = source.size();
    // Names are limited to ASCII letters, digits and the underscore; another letter outside quotes
    // ends up as an unexpected character.
    const auto isIdentStart = [](QChar c) { return (c.unicode() < 128 && c.isLetter()) || c == u'_'; };
    const auto isIdentChar = [](QChar c) {
        return (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'_';
    };
    while (i < n) {
        const QChar c = source.at(i);
        Lexeme lex;
        lex.position = int(i + 1);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            // The text ends at the next quote of the same kind, so "it's" can hold an apostrophe.
            // There is no escape: a doubled quote ends one text and starts another.
            const qsizetype end = source.indexOf(c, i + 1);
            if (end < 0) {
                *error = DbfTableText::tr("The text starting at position %1 has no closing quote.").arg(i + 1);
                return false;
            }
            lex.token = Token::String;
            lex.text = source.mid(i + 1, end - i - 1);
            i = end + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && source.at(i + 1).isDigit())) {
            qsizetype j = i;
            while (j < n && source.at(j).isDigit())
                ++j;
            // A dot directly before a letter is not taken as a decimal point, so "5.AND." reads as
            // the number 5 followed by .AND., while "1.5" stays one number.
            if (j < n && source.at(j) == u'.' && !(j + 1 < n && source.at(j + 1).isLetter())) {
                ++j;
                while (j < n && source.at(j).isDigit())
                    ++j;
            }
            bool ok = false;
            lex.token = Token::Number;
            lex.number = source.mid(i, j - i).toDouble(&ok);
            if (!ok) {
                *error = DbfTableText::tr("Invalid number at position %1.").arg(i + 1);
                return false;
            }
            i = j;
        } else if (c == u'.') {
            // Handles .AND., .OR., .NOT. and the logical constants .T., .Y., .F. and .N. in any
            // letter case. Without a second dot the word stays empty and falls through to the
            // error. Blanks between the dots are not trimmed, so ". T ." fails.
            const qsizetype end = source.indexOf(u'.', i + 1);
            const QString word = end > i ? source.mid(i + 1, end - i - 1).toUpper() : QString();
            if (word == u"AND"_s)
                lex.token = Token::And;
            else if (word == u"OR"_s)
                lex.token = Token::Or;
            else if (word == u"NOT"_s)
                lex.token = Token::Not;
            else if (word == u"T"_s || word == u"Y"_s)
                lex.token = Token::True;
            else if (word == u"F"_s || word == u"N"_s)
                lex.token = Token::False;
            else {
                *error = DbfTableText::tr("Unexpected \".\" at position %1.").arg(i + 1);
                return false;
            }
            i = end + 1;
        } else if (isIdentStart(c)) {
            qsizetype j = i;
            while (j < n && isIdentChar(source.at(j)))
                ++j;
            // Upper case makes keywords and function names independent of letter case. AND, OR and
            // NOT work without dots too, so a field with one of these names cannot be used; TRUE
            // and FALSE stay identifiers and are resolved by the parser.
            lex.text = source.mid(i, j - i).toUpper();
            if (lex.text == u"AND"_s)
                lex.token = Token::And;
            else if (lex.text == u"OR"_s)
                lex.token = Token::Or;
            else if (lex.text == u"NOT"_s)
                lex.token = Token::Not;
            else
                lex.token = Token::Identifier;
            i = j;
        } else if (c == u'(') {
            lex.token = Token::LeftParen;
            ++i;
        } else if (c == u')') {
            lex.token = Token::RightParen;
            ++i;
        } else if (c == u',') {
            lex.token = Token::Comma;
            ++i;
        } else {
            // Longer operators come before their own beginnings: with "<" first, "<=" would be
            // read as "<" and "=". "!" comes after "!=" for the same reason and is turned into a
            // Not token.
            static const char16_t *const operators[] = {u"<=", u">=", u"<>", u"!=", u"==", u"=", u"<", u">",
                                                        u"$", u"+", u"-", u"!"};
            bool found = false;
            for (const char16_t *op : operators) {
                const QStringView view(op);
                if (QStringView(source).mid(i).startsWith(view)) {
                    lex.token = view == u"!" ? Token::Not : Token::Operator;
                    lex.text = view.toString();
                    i += view.size();
                    found = true;
                    break;
                }
            }
            if (!found) {
                *error = DbfTableText::tr("Unexpected character \"%1\" at position %2.").arg(c).arg(i + 1);
                return false;
            }
        }
        out->push_back(lex);
    }
    Lexeme end;
    end.token = Token::End;
    // One past the last character, so for "A=" a missing operand is reported at position 3.
    end.position = int(n + 1);
    out->push_back(end);
    return true;
}

QString rightTrimmed(const QString &s)
{
    // Only blanks are cut; tabs and line ends stay.
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1) == u' ')
        --end;
    return s.left(end);
}

QString allTrimmed(const QString &s)
{
    qsizetype start = 0;
    while (start < s.size() && s.at(start) == u' ')
        ++start;
    return rightTrimmed(s.mid(start));
}

// The text of STR: a number right-aligned in length characters. Decimals give way when the width
// is short, and asterisks fill it when even the whole number does not fit: 3.14159 with length 4
// and 3 decimals gives "3.142", too long, then "3.14"; 12345 with length 3 gives "***".
QString strOf(double value, int length, int decimals)
{
    length = std::clamp(length, 1, 255);
    decimals = std::clamp(decimals, 0, 18);
    const auto render = [&](int d) {
        double v = value;
        const double scale = std::pow(10.0, d);
        // Scaled values from 9e15 on are near the limit (2^53) up to which a double holds each
        // whole number, so rounding them this way would add error instead of removing it. Below
        // that, 2.5 without decimals becomes 3 and -2.5 becomes -3.
        if (std::fabs(v * scale) < 9e15)
            v = std::round(v * scale) / scale;   // halves away from zero, as xBase rounds
        QString s = QString::number(v, 'f', d);
        // A small negative value can round to zero: -0.2 without decimals must give "0", not "-0".
        if (s.startsWith(u'-') && s.toDouble() == 0)
            s.remove(0, 1);
        return s;
    };
    QString s = render(decimals);
    // Drops one decimal at a time and renders again from the original value, so the rounding
    // errors of the steps do not add up.
    for (int d = decimals - 1; s.size() > length && d >= 0; --d)
        s = render(d);
    if (s.size() > length)
        return QString(length, u'*');
    return s.rightJustified(length, u' ');
}

// Expects a real stamp; callers deal with the empty date, 0, before they come here.
QDate dateOfStamp(qint64 stamp, bool dateTime)
{
    return QDate::fromJulianDay(dateTime ? stamp / MsecsPerDay : stamp);
}

// Wider than the trim functions: tabs and line ends count as blank here as well, and so does an
// empty text.
bool isBlankText(const QString &s)
{
    for (const QChar c : s) {
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------

struct XbaseExpression::Node
{
    // The kind decides which members count. Literal uses literal, Field uses field and memoField,
    // Not and Negate have one argument, Call has as many as its function takes, and the other
    // kinds have two.
    enum class Kind { Literal, Field, Not, Negate, And, Or, Compare, Contains, Concat, Add, Subtract, Call };
    enum class Compare { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };
    enum class Function { Trim, AllTrim, Str, Empty, IsNull, PadR, Dtos, Ttoc, Recno, Stod };

    Kind kind = Kind::Literal;
    // Result type, fixed when the node is built. The parser checks operands by it, and evaluation
    // uses it to give a function's NULL the right type.
    XbaseType type = XbaseType::Logical;
    XbaseValue literal;
    // Index into the field list given to compile, handed to the record as it is.
    int field = -1;
    // Lets EMPTY ask the record whether a memo is empty instead of fetching its text.
    bool memoField = false;
    Compare compare = Compare::Equal;
    Function function = Function::Trim;
    std::vector<std::unique_ptr<Node>> args;

    // keyMode is passed down the tree and makes NULL fields read as blanks, so that a key can be
    // computed from them.
    XbaseValue evaluate(const XbaseRecord &record, bool keyMode) const;
};

namespace {

using Node = XbaseExpression::Node;

// One method per level of precedence, from loosest to tightest: OR, AND, NOT, comparisons, plus
// and minus, sign, primary. Each returns a typed node, or null after recording an error. The
// position only moves forward; nothing is read twice.
class Parser
{
public:
    Parser(const std::vector<Lexeme> &lexemes, const QList<XbaseField> &fields)
        : m_lexemes(lexemes), m_fields(fields)
    {
    }

    std::unique_ptr<Node> parse(QString *error)
    {
        auto root = parseOr();
        // The whole text must be used up: "A B" parses A as a complete expression and is then
        // refused at B.
        if (root && peek().token != Token::End) {
            fail(DbfTableText::tr("Unexpected \"%1\" at position %2.").arg(describe(peek())).arg(peek().position));
            root.reset();
        }
        if (!root)
            *error = m_error;
        return root;
    }

    QString error() const { return m_error; }

private:
    // Stays in range as long as nobody peeks after End was taken. parsePrimary can take End, but
    // it then returns null, and callers must test for null before the next peek, as the loops
    // below do.
    const Lexeme &peek() const { return m_lexemes.at(m_index); }
    const Lexeme &take() { return m_lexemes.at(m_index++); }

    // Names a lexeme for messages. Tokens such as parentheses and dotted words carry no text, so
    // their spelling is supplied here.
    static QString describe(const Lexeme &lex)
    {
        switch (lex.token) {
        case Token::End: return DbfTableText::tr("end of the expression");
        case Token::LeftParen: return u"("_s;
        case Token::RightParen: return u")"_s;
        case Token::Comma: return u","_s;
        case Token::Number: return QString::number(lex.number);
        case Token::String: return u"'"_s + lex.text + u"'"_s;
        case Token::And: return u"AND"_s;
        case Token::Or: return u"OR"_s;
        case Token::Not: return u"NOT"_s;
        case Token::True: return u"TRUE"_s;
        case Token::False: return u"FALSE"_s;
        default: return lex.text;
        }
    }

    std::unique_ptr<Node> fail(const QString &message)
    {
        // The first error is kept, being the one nearest to the cause. The null result lets
        // callers write "return fail(...)".
        if (m_error.isEmpty())
            m_error = message;
        return nullptr;
    }

    std::unique_ptr<Node> mismatch(int position)
    {
        return fail(DbfTableText::tr("Operator/operand type mismatch at position %1.").arg(position));
    }

    static std::unique_ptr<Node> make(Node::Kind kind, XbaseType type)
    {
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->type = type;
        return node;
    }

    // Builds a left-leaning tree: A OR B OR C becomes (A OR B) OR C. Types are checked once both
    // sides are parsed, so a mismatch is reported at the operator and a syntax error on the right
    // comes first.
    std::unique_ptr<Node> parseOr()
    {
        auto left = parseAnd();
        while (left && peek().token == Token::Or) {
            const int position = take().position;
            auto right = parseAnd();
            if (!right)
                return nullptr;
            if (left->type != XbaseType::Logical || right->type != XbaseType::Logical)
                return mismatch(position);
            auto node = make(Node::Kind::Or, XbaseType::Logical);
            node->args.push_back(std::move(left));
            node->args.push_back(std::move(right));
            left = std::move(node);
        }
        return left;
    }

    // Sits below parseOr and therefore binds tighter: A OR B AND C is A OR (B AND C).
    std::unique_ptr<Node> parseAnd()
    {
        auto left = parseNot();
        while (left && peek().token == Token::And) {
            const int position = take().position;
            auto right = parseNot();
            if (!right)
                return nullptr;
            if (left->type != XbaseType::Logical || right->type != XbaseType::Logical)
                return mismatch(position);
            auto node = make(Node::Kind::And, XbaseType::Logical);
            node->args.push_back(std::move(left));
            node->args.push_back(std::move(right));
            left = std::move(node);
        }
        return left;
    }

    std::unique_ptr<Node> parseNot()
    {
        // NOT takes in a whole comparison, so NOT A = B means NOT (A = B). The call to itself
        // allows NOT NOT A.
        if (peek().token == Token::Not) {
            const int position = take().position;
            auto operand = parseNot();
            if (!operand)
                return nullptr;
            if (operand->type != XbaseType::Logical)
                return mismatch(position);
            auto node = make(Node::Kind::Not, XbaseType::Logical);
            node->args.push_back(std::move(operand));
            return node;
        }
        return parseRelation();
    }

    // Dates and date-times may be mixed, and evaluation brings them to one scale; otherwise both
    // sides must have the same type.
    static bool comparable(XbaseType a, XbaseType b)
    {
        if (a == b)
            return true;
        const auto dateLike = [](XbaseType t) { return t == XbaseType::Date || t == XbaseType::DateTime; };
        return dateLike(a) && dateLike(b);
    }

    // Comparisons chain from the left, so 1 < 2 = .T. compares the logical result of 1 < 2 with
    // .T. The operators "=" and "==" mean the same here.
    std::unique_ptr<Node> parseRelation()
    {
        auto left = parseAdditive();
        while (left && peek().token == Token::Operator) {
            const QString op = peek().text;
            Node::Compare compare = Node::Compare::Equal;
            bool contains = false;
            if (op == u"=" || op == u"==")
                compare = Node::Compare::Equal;
            else if (op == u"<>" || op == u"!=")
                compare = Node::Compare::NotEqual;
            else if (op == u"<")
                compare = Node::Compare::Less;
            else if (op == u">")
                compare = Node::Compare::Greater;
            else if (op == u"<=")
                compare = Node::Compare::LessEqual;
            else if (op == u">=")
                compare = Node::Compare::GreaterEqual;
            else if (op == u"$")
                contains = true;
            else
                break;
            const int position = take().position;
            auto right = parseAdditive();
            if (!right)
                return nullptr;
            std::unique_ptr<Node> node;
            if (contains) {
                // The left text is looked for in the right one, and both must be strings.
                if (left->type != XbaseType::String || right->type != XbaseType::String)
                    return mismatch(position);
                node = make(Node::Kind::Contains, XbaseType::Logical);
            } else {
                if (!comparable(left->type, right->type))
                    return mismatch(position);
                node = make(Node::Kind::Compare, XbaseType::Logical);
                node->compare = compare;
            }
            node->args.push_back(std::move(left));
            node->args.push_back(std::move(right));
            left = std::move(node);
        }
        return left;
    }

    // Left to right, so 10 - 3 - 2 is 5. Plus also joins two strings; minus takes numbers only,
    // and there is no arithmetic on dates.
    std::unique_ptr<Node> parseAdditive()
    {
        auto left = parseUnary();
        while (left && peek().token == Token::Operator && (peek().text == u"+" || peek().text == u"-")) {
            const bool plus = peek().text == u"+";
            const int position = take().position;
            auto right = parseUnary();
            if (!right)
                return nullptr;
            std::unique_ptr<Node> node;
            if (plus && left->type == XbaseType::String && right->type == XbaseType::String)
                node = make(Node::Kind::Concat, XbaseType::String);
            else if (left->type == XbaseType::Number && right->type == XbaseType::Number)
                node = make(plus ? Node::Kind::Add : Node::Kind::Subtract, XbaseType::Number);
            else
                return mismatch(position);
            node->args.push_back(std::move(left));
            node->args.push_back(std::move(right));
            left = std::move(node);
        }
        return left;
    }

    // A sign binds tighter than plus and minus between operands: -2 + 3 is 1. A leading plus is
    // checked for type but leaves no node behind.
    std::unique_ptr<Node> parseUnary()
    {
        if (peek().token == Token::Operator && (peek().text == u"-" || peek().text == u"+")) {
            const bool minus = peek().text == u"-";
            const int position = take().position;
            auto operand = parseUnary();
            if (!operand)
                return nullptr;
            if (operand->type != XbaseType::Number)
                return mismatch(position);
            if (!minus)
                return operand;
            auto node = make(Node::Kind::Negate, XbaseType::Number);
            node->args.push_back(std::move(operand));
            return node;
        }
        return parsePrimary();
    }

    std::unique_ptr<Node> parsePrimary()
    {
        // Takes the lexeme whatever it is, End included; what cannot start an operand ends in the
        // default case. The reference stays valid because the list does not change during parsing.
        const Lexeme &lex = take();
        switch (lex.token) {
        case Token::Number: {
            auto node = make(Node::Kind::Literal, XbaseType::Number);
            node->literal = XbaseValue::ofNumber(lex.number);
            return node;
        }
        case Token::String: {
            auto node = make(Node::Kind::Literal, XbaseType::String);
            node->literal = XbaseValue::ofString(lex.text);
            return node;
        }
        case Token::True:
        case Token::False: {
            auto node = make(Node::Kind::Literal, XbaseType::Logical);
            node->literal = XbaseValue::ofLogical(lex.token == Token::True);
            return node;
        }
        case Token::LeftParen: {
            // Parentheses start again at the loosest level and leave no node; the grouping shows
            // in the shape of the tree alone.
            auto inner = parseOr();
            if (!inner)
                return nullptr;
            if (peek().token != Token::RightParen)
                return fail(DbfTableText::tr("A closing parenthesis is missing at position %1.").arg(peek().position));
            take();
            return inner;
        }
        case Token::Identifier:
            // A following parenthesis makes this a call, even when a field has the same name. TRUE
            // and FALSE are also tested before the fields and hide fields named so.
            if (peek().token == Token::LeftParen)
                return parseCall(lex);
            if (lex.text == u"TRUE"_s || lex.text == u"FALSE"_s) {
                auto node = make(Node::Kind::Literal, XbaseType::Logical);
                node->literal = XbaseValue::ofLogical(lex.text == u"TRUE"_s);
                return node;
            }
            // The first field with the name wins. Its type becomes the node's type, so the types
            // in the list must match the values the record delivers.
            for (qsizetype i = 0; i < m_fields.size(); ++i) {
                if (m_fields.at(i).name.compare(lex.text, Qt::CaseInsensitive) == 0) {
                    auto node = make(Node::Kind::Field, m_fields.at(i).type);
                    node->field = int(i);
                    node->memoField = m_fields.at(i).memo;
                    return node;
                }
            }
            return fail(DbfTableText::tr("Unknown field \"%1\" at position %2.").arg(lex.text).arg(lex.position));
        default:
            return fail(DbfTableText::tr("Unexpected \"%1\" at position %2.").arg(describe(lex)).arg(lex.position));
        }
    }

    std::unique_ptr<Node> parseCall(const Lexeme &name)
    {
        // The arguments are parsed before the name is looked up, so an error inside the
        // parentheses is reported ahead of an unknown function.
        take();   // (
        std::vector<std::unique_ptr<Node>> args;
        if (peek().token != Token::RightParen) {
            for (;;) {
                auto arg = parseOr();
                if (!arg)
                    return nullptr;
                args.push_back(std::move(arg));
                if (peek().token == Token::Comma) {
                    take();
                    // After a comma another argument must follow: TRIM(A,) fails in parseOr at the
                    // closing parenthesis.
                    continue;
                }
                break;
            }
        }
        if (peek().token != Token::RightParen)
            return fail(DbfTableText::tr("A closing parenthesis is missing at position %1.").arg(peek().position));
        take();

        struct Signature { const char16_t *name; Node::Function function; int minArgs; int maxArgs; XbaseType result; };
        // Name, function, least and greatest number of arguments, result type. TRIM and RTRIM
        // share one function. A new entry also needs its type check below and its case in
        // evaluate.
        static const Signature signatures[] = {
            {u"TRIM", Node::Function::Trim, 1, 1, XbaseType::String},
            {u"RTRIM", Node::Function::Trim, 1, 1, XbaseType::String},
            {u"ALLTRIM", Node::Function::AllTrim, 1, 1, XbaseType::String},
            {u"STR", Node::Function::Str, 1, 3, XbaseType::String},
            {u"EMPTY", Node::Function::Empty, 1, 1, XbaseType::Logical},
            {u"ISNULL", Node::Function::IsNull, 1, 1, XbaseType::Logical},
            {u"PADR", Node::Function::PadR, 2, 3, XbaseType::String},
            {u"DTOS", Node::Function::Dtos, 1, 1, XbaseType::String},
            {u"TTOC", Node::Function::Ttoc, 1, 2, XbaseType::String},
            {u"RECNO", Node::Function::Recno, 0, 0, XbaseType::Number},
            {u"STOD", Node::Function::Stod, 1, 1, XbaseType::Date},
        };
        const Signature *signature = nullptr;
        for (const Signature &s : signatures) {
            if (name.text == QStringView(s.name)) {
                signature = &s;
                break;
            }
        }
        if (!signature)
            return fail(DbfTableText::tr("Unknown function \"%1\" at position %2.").arg(name.text).arg(name.position));
        // Must come before the type checks, which read the first arguments without testing that
        // they exist.
        if (int(args.size()) < signature->minArgs || int(args.size()) > signature->maxArgs)
            return fail(DbfTableText::tr("Wrong number of arguments for %1 at position %2.").arg(name.text).arg(name.position));

        const auto argType = [&](size_t i) { return args.at(i)->type; };
        bool ok = true;
        switch (signature->function) {
        case Node::Function::Trim:
        case Node::Function::AllTrim:
        case Node::Function::Stod:
            ok = argType(0) == XbaseType::String;
            break;
        case Node::Function::Str:
            // Value, length and decimals must all be numbers, however many of them are given.
            for (size_t i = 0; i < args.size(); ++i)
                ok = ok && argType(i) == XbaseType::Number;
            break;
        case Node::Function::PadR:
            ok = argType(0) == XbaseType::String && argType(1) == XbaseType::Number
                 && (args.size() < 3 || argType(2) == XbaseType::String);
            break;
        case Node::Function::Dtos:
            ok = argType(0) == XbaseType::Date || argType(0) == XbaseType::DateTime;
            break;
        case Node::Function::Ttoc:
            ok = (argType(0) == XbaseType::Date || argType(0) == XbaseType::DateTime)
                 && (args.size() < 2 || argType(1) == XbaseType::Number);
            break;
        // EMPTY and ISNULL accept any type, and RECNO has no argument to check.
        case Node::Function::Empty:
        case Node::Function::IsNull:
        case Node::Function::Recno:
            break;
        }
        if (!ok)
            return fail(DbfTableText::tr("Function argument value, type, or count is invalid for %1 at position %2.")
                            .arg(name.text)
                            .arg(name.position));
        auto node = make(Node::Kind::Call, signature->result);
        node->function = signature->function;
        node->args = std::move(args);
        return node;
    }

    // References to the caller's objects, which must outlive the parser; compile keeps them alive
    // for the length of the call.
    const std::vector<Lexeme> &m_lexemes;
    const QList<XbaseField> &m_fields;
    size_t m_index = 0;
    QString m_error;
};

XbaseValue nullOr(XbaseType type) { return XbaseValue::ofNull(type); }

} // namespace

// Works in two stages. Operators, literals and fields are answered in the first switch; calls
// leave it and go on to the functions, where RECNO, ISNULL and EMPTY come first because they do
// not follow the rule that a NULL argument gives NULL.
XbaseValue XbaseExpression::Node::evaluate(const XbaseRecord &record, bool keyMode) const
{
    switch (kind) {
    case Kind::Literal:
        return literal;
    case Kind::Field: {
        XbaseValue v = record.fieldValue(field);
        // In key mode a NULL field turns into a blank here, so the operators above it do not see a
        // NULL.
        if (v.null && keyMode) {
            v.null = false;
            v.blank = true;
        }
        return v;
    }
    case Kind::Not: {
        XbaseValue v = args[0]->evaluate(record, keyMode);
        if (v.null)
            return nullOr(XbaseType::Logical);
        return XbaseValue::ofLogical(!v.logical);
    }
    // Three-valued logic: .F. AND NULL is .F., because no value could change that, while .T. AND
    // NULL is NULL. A false left side skips the right one.
    case Kind::And: {
        const XbaseValue a = args[0]->evaluate(record, keyMode);
        if (!a.null && !a.logical)
            return XbaseValue::ofLogical(false);
        const XbaseValue b = args[1]->evaluate(record, keyMode);
        if (!b.null && !b.logical)
            return XbaseValue::ofLogical(false);
        if (a.null || b.null)
            return nullOr(XbaseType::Logical);
        return XbaseValue::ofLogical(true);
    }
    // The mirror image of AND: .T. OR NULL is .T., .F. OR NULL is NULL, and a true left side skips
    // the right one.
    case Kind::Or: {
        const XbaseValue a = args[0]->evaluate(record, keyMode);
        if (!a.null && a.logical)
            return XbaseValue::ofLogical(true);
        const XbaseValue b = args[1]->evaluate(record, keyMode);
        if (!b.null && b.logical)
            return XbaseValue::ofLogical(true);
        if (a.null || b.null)
            return nullOr(XbaseType::Logical);
        return XbaseValue::ofLogical(false);
    }
    case Kind::Negate: {
        XbaseValue v = args[0]->evaluate(record, keyMode);
        // A blank number stays blank under a minus sign, so STR still shows it as blanks and not
        // as 0.
        if (!v.null && !v.blank)
            v.number = -v.number;
        return v;
    }
    case Kind::Add:
    case Kind::Subtract: {
        const XbaseValue a = args[0]->evaluate(record, keyMode);
        const XbaseValue b = args[1]->evaluate(record, keyMode);
        if (a.null || b.null)
            return nullOr(XbaseType::Number);
        return XbaseValue::ofNumber(kind == Kind::Add ? a.number + b.number : a.number - b.number);
    }
    case Kind::Concat: {
        const XbaseValue a = args[0]->evaluate(record, keyMode);
        const XbaseValue b = args[1]->evaluate(record, keyMode);
        if (a.null || b.null)
            return nullOr(XbaseType::String);
        // Trailing blanks of the left text are kept: 'ab ' + 'c' gives 'ab c'.
        return XbaseValue::ofString(a.text + b.text);
    }
    case Kind::Contains: {
        const XbaseValue a = args[0]->evaluate(record, keyMode);
        const XbaseValue b = args[1]->evaluate(record, keyMode);
        if (a.null || b.null)
            return nullOr(XbaseType::Logical);
        // An empty left text is found nowhere, although QString::contains would report it as
        // found. Letter case matters.
        return XbaseValue::ofLogical(!a.text.isEmpty() && b.text.contains(a.text, Qt::CaseSensitive));
    }
    case Kind::Compare: {
        const XbaseValue a = args[0]->evaluate(record, keyMode);
        const XbaseValue b = args[1]->evaluate(record, keyMode);
        if (a.null || b.null)
            return nullOr(XbaseType::Logical);
        // Holds negative, zero or positive for less, equal or greater; the six operators are read
        // from it below. The parser has made sure that both types can be compared, so switching on
        // the left type is enough.
        int c = 0;
        switch (a.type) {
        case XbaseType::String:
            // Equality ignores trailing blanks, so 'ab' = 'ab  ' is true. The value 1 only means
            // "different"; the ordering operators need the real sign and take the other branch.
            if (compare == Compare::Equal || compare == Compare::NotEqual)
                c = rightTrimmed(a.text) == rightTrimmed(b.text) ? 0 : 1;
            else
                c = XbaseCompare(a.text, b.text);
            break;
        case XbaseType::Number: {
            // A blank number compares as 0.
            const double x = a.blank ? 0 : a.number;
            const double y = b.blank ? 0 : b.number;
            c = x < y ? -1 : (x > y ? 1 : 0);
            break;
        }
        case XbaseType::Logical:
            // .F. comes before .T.
            c = int(a.logical) - int(b.logical);
            break;
        case XbaseType::Date:
        case XbaseType::DateTime: {
            // A date meets a date-time at its midnight.
            const qint64 x = a.type == XbaseType::Date && b.type == XbaseType::DateTime && a.stamp
                                 ? a.stamp * MsecsPerDay : a.stamp;
            // Julian day 2460000 becomes 2460000 * 86400000 = 212544000000000, the scale of a
            // date-time. An empty date stays 0.
            const qint64 y = b.type == XbaseType::Date && a.type == XbaseType::DateTime && b.stamp
                                 ? b.stamp * MsecsPerDay : b.stamp;
            c = x < y ? -1 : (x > y ? 1 : 0);
            break;
        }
        }
        bool result = false;
        switch (compare) {
        case Compare::Equal: result = c == 0; break;
        case Compare::NotEqual: result = c != 0; break;
        case Compare::Less: result = c < 0; break;
        case Compare::Greater: result = c > 0; break;
        case Compare::LessEqual: result = c <= 0; break;
        case Compare::GreaterEqual: result = c >= 0; break;
        }
        return XbaseValue::ofLogical(result);
    }
    case Kind::Call:
        break;
    }

    // Functions.
    switch (function) {
    case Function::Recno:
        return XbaseValue::ofNumber(record.recordNumber());
    case Function::IsNull: {
        const Node &arg = *args[0];
        // A field is asked directly, without fetching its value, and the answer does not depend on
        // key mode. Other arguments are evaluated with key mode off, because it would hide the
        // NULL that is asked about.
        if (arg.kind == Kind::Field)
            return XbaseValue::ofLogical(record.fieldIsNull(arg.field));
        return XbaseValue::ofLogical(arg.evaluate(record, false).null);
    }
    case Function::Empty: {
        const Node &arg = *args[0];
        // A memo field is answered without reading its text. A NULL memo is not empty: EMPTY gives
        // .F. for it, and ISNULL is the test to use.
        if (arg.kind == Kind::Field && arg.memoField) {
            if (record.fieldIsNull(arg.field))
                return XbaseValue::ofLogical(false);
            return XbaseValue::ofLogical(record.memoIsEmpty(arg.field));
        }
        const XbaseValue v = arg.evaluate(record, keyMode);
        if (v.null)
            return XbaseValue::ofLogical(false);
        // Blank text, a blank or zero number, a stamp of 0 and .F. count as empty.
        switch (v.type) {
        case XbaseType::String: return XbaseValue::ofLogical(isBlankText(v.text));
        case XbaseType::Number: return XbaseValue::ofLogical(v.blank || v.number == 0);
        case XbaseType::Date:
        case XbaseType::DateTime: return XbaseValue::ofLogical(v.stamp == 0);
        case XbaseType::Logical: return XbaseValue::ofLogical(!v.logical);
        }
        return XbaseValue::ofLogical(false);
    }
    default:
        break;
    }

    std::vector<XbaseValue> values;
    values.reserve(args.size());
    // For the remaining functions one NULL argument makes the result NULL, in the type the call
    // returns; arguments after it are not evaluated.
    for (const auto &arg : args) {
        values.push_back(arg->evaluate(record, keyMode));
        if (values.back().null)
            return nullOr(type);
    }
    switch (function) {
    case Function::Trim:
        return XbaseValue::ofString(rightTrimmed(values[0].text));
    case Function::AllTrim:
        return XbaseValue::ofString(allTrimmed(values[0].text));
    case Function::Str: {
        // Clamped while still a double, since converting an out-of-range double to int is
        // undefined in C++. The defaults are 10 characters and no decimals: STR(3.7) gives nine
        // blanks and "4".
        const int length = values.size() > 1 ? int(std::clamp(values[1].number, 1.0, 255.0)) : 10;
        const int decimals = values.size() > 2 ? int(std::clamp(values[2].number, 0.0, 18.0)) : 0;
        if (values[0].blank)
            return XbaseValue::ofString(QString(length, u' '));
        return XbaseValue::ofString(strOf(values[0].number, length, decimals));
    }
    // Pads or cuts to exactly the length asked for: PADR('ab', 4, '*') gives 'ab**',
    // PADR('abcdef', 4) gives 'abcd'. Only the first character of the fill text counts, and an
    // empty one means a blank.
    case Function::PadR: {
        const int length = int(std::clamp(values[1].number, 0.0, double(MaxPadLength)));
        const QChar fill = values.size() > 2 && !values[2].text.isEmpty() ? values[2].text.at(0) : QChar(u' ');
        const QString &s = values[0].text;
        if (s.size() >= length)
            return XbaseValue::ofString(s.left(length));
        return XbaseValue::ofString(s + QString(length - s.size(), fill));
    }
    case Function::Dtos: {
        const XbaseValue &v = values[0];
        // An empty date gives eight blanks, as wide as a real date, so that the parts joined after
        // it in a key keep their place.
        if (v.stamp == 0)
            return XbaseValue::ofString(QString(8, u' '));
        return XbaseValue::ofString(dateOfStamp(v.stamp, v.type == XbaseType::DateTime).toString(u"yyyyMMdd"_s));
    }
    case Function::Ttoc: {
        const XbaseValue &v = values[0];
        // With 1 as second argument the result is the 14 digits yyyyMMddHHmmss; another number
        // gives the same form as no second argument.
        const bool compact = values.size() > 1 && values[1].number == 1;
        qint64 stamp = v.stamp;
        // A plain date is raised to the date-time scale at midnight, so its compact form ends in
        // "000000".
        if (stamp != 0 && v.type == XbaseType::Date)
            stamp *= MsecsPerDay;
        if (stamp == 0)
            return XbaseValue::ofString(compact ? QString(14, u' ') : QString());
        const QDate date = QDate::fromJulianDay(stamp / MsecsPerDay);
        // The remainder is below 86400000 and fits an int.
        const QTime time = QTime(0, 0).addMSecs(int(stamp % MsecsPerDay));
        if (compact)
            return XbaseValue::ofString(date.toString(u"yyyyMMdd"_s) + time.toString(u"HHmmss"_s));
        return XbaseValue::ofString(FormatTableDateTime(QDateTime(date, time)));
    }
    case Function::Stod: {
        XbaseValue out;
        out.type = XbaseType::Date;
        const QString s = values[0].text.trimmed();
        // Text that is not a real date, such as '20240230' or one of the wrong length, gives the
        // empty date and not NULL. Parts that are not numbers read as 0 and fail isValid().
        if (s.size() == 8) {
            const QDate date(s.left(4).toInt(), s.mid(4, 2).toInt(), s.mid(6, 2).toInt());
            if (date.isValid())
                out.stamp = date.toJulianDay();
        }
        return out;
    }
    default:
        break;
    }
    return nullOr(type);
}

// ---------------------------------------------------------------------------------------------------

XbaseExpression::XbaseExpression() = default;
// The destructor and the moves are defined here because destroying the tree needs the complete
// Node type, which exists only in this source.
XbaseExpression::~XbaseExpression() = default;
XbaseExpression::XbaseExpression(XbaseExpression &&) noexcept = default;
XbaseExpression &XbaseExpression::operator=(XbaseExpression &&) noexcept = default;

bool XbaseExpression::compile(const QString &source, const QList<XbaseField> &fields, QString *error)
{
    // The old tree goes first, so a failed compile leaves an expression without a tree, while
    // m_text already holds the new source. evaluate then gives NULL and isTrue gives false.
    m_root.reset();
    m_text = source;
    QString message;
    std::vector<Lexeme> lexemes;
    if (!tokenize(source, &lexemes, &message)) {
        if (error)
            *error = message;
        return false;
    }
    // Only the End lexeme is there, so the text was empty or all white space.
    if (lexemes.size() == 1) {
        if (error)
            *error = DbfTableText::tr("The expression is empty.");
        return false;
    }
    Parser parser(lexemes, fields);
    std::unique_ptr<Node> root = parser.parse(&message);
    if (!root) {
        if (error)
            *error = message.isEmpty() ? parser.error() : message;
        return false;
    }
    m_root = std::move(root);
    return true;
}

XbaseType XbaseExpression::resultType() const
{
    // Without a compiled tree the type is Logical, matching the NULL that evaluate returns then.
    return m_root ? m_root->type : XbaseType::Logical;
}

XbaseValue XbaseExpression::evaluate(const XbaseRecord &record, bool keyMode) const
{
    if (!m_root)
        return XbaseValue::ofNull(XbaseType::Logical);
    return m_root->evaluate(record, keyMode);
}

// For use as a condition: NULL counts as not true, and an expression of another type is never
// true, even a number other than 0. Key mode is off, so NULL fields stay NULL.
bool XbaseExpression::isTrue(const XbaseRecord &record) const
{
    if (!m_root || m_root->type != XbaseType::Logical)
        return false;
    const XbaseValue v = m_root->evaluate(record, false);
    return !v.null && v.logical;
}
