/*
 * Compiles a keyword expression and tells whether a text satisfies it. Prepare normalises the
 * expression into tokens, compiles each term for matching and puts the operators into a postfix
 * program. CountTerms matches the terms against a unit of text and adds to one counter per term;
 * Verdict runs the program over those counters. HighlightTerms marks the hits, relying on the
 * words the last CountTerms noted. Counters, matched words and text buffers belong to the object,
 * so one CompiledSearch serves one text at a time.
 */
#include "analysis/search_expression.h"

#include "analysis/thesaurus.h"
#include "store/text/rtf_text.h"
#include "store/text/text_routines.h"
#include "store/text/truth_expression.h"
#include "store/text/wildcards.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A "#" of the text when a term asks for a literal "#" with "^#": a private-use character that no
// wildcard reads as a digit.
constexpr QChar kLiteralHash = QChar(0xE023);

// Operators are negative so that a step of the program from 0 up can be a term's index. On the
// operator stack in Prepare, 0 stands for an open parenthesis.
constexpr int kOpAnd = -1;
constexpr int kOpOr = -2;
constexpr int kOpNot = -3;

struct CompiledSearchText
{
    Q_DECLARE_TR_FUNCTIONS(CompiledSearch)
};

bool isSeparator(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r' || ch == u',' || ch == u';';
}

// Tokens of an expression: words, and "(" and ")" on their own.
QStringList tokenize(QStringView expression)
{
    QStringList tokens;
    qsizetype start = -1;
    // The loop runs one step past the end and reads a blank there, which closes a word that
    // reaches the end of the expression. "(peace war)" gives "(", "peace", "war" and ")".
    for (qsizetype i = 0; i <= expression.size(); ++i) {
        const QChar ch = i < expression.size() ? expression.at(i) : QChar(u' ');
        const bool paren = ch == u'(' || ch == u')';
        if (isSeparator(ch) || paren) {
            if (start >= 0)
                tokens.append(expression.sliced(start, i - start).toString());
            start = -1;
            if (paren)
                tokens.append(QString(ch));
        } else if (start < 0) {
            start = i;
        }
    }
    return tokens;
}

enum class TokenKind { Term, And, Or, Not, Open, Close };

TokenKind kindOf(const QString &token)
{
    if (token == u"(")
        return TokenKind::Open;
    if (token == u")")
        return TokenKind::Close;
    // Only words of two or three letters can be operators, so longer terms are spared the
    // upper-casing. Any mix of cases counts: "And" is an operator too.
    if (token.size() == 2 || token.size() == 3) {
        const QString upper = token.toUpper();
        if (upper == u"AND")
            return TokenKind::And;
        if (upper == u"OR")
            return TokenKind::Or;
        if (upper == u"NOT")
            return TokenKind::Not;
    }
    return TokenKind::Term;
}

// Compares exact spellings, so a mix not listed, such as "eT", remains a term. The words are
// replaced by the English ones that kindOf knows.
void translateOperators(QStringList &tokens)
{
    static const QStringList andWords{u"ET"_s, u"et"_s, u"Et"_s, u"Y"_s, u"y"_s};
    static const QStringList orWords{u"OU"_s, u"ou"_s, u"Ou"_s, u"O"_s, u"o"_s};
    static const QStringList notWords{u"NON"_s, u"non"_s, u"Non"_s, u"NO"_s, u"no"_s, u"No"_s};
    for (QString &token : tokens) {
        if (andWords.contains(token))
            token = u"AND"_s;
        else if (orWords.contains(token))
            token = u"OR"_s;
        else if (notWords.contains(token))
            token = u"NOT"_s;
    }
}

void insertImplicitAnd(QStringList &tokens)
{
    QStringList result;
    result.reserve(tokens.size() * 2);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (i > 0) {
            const TokenKind before = kindOf(tokens.at(i - 1));
            const TokenKind after = kindOf(tokens.at(i));
            // "peace war" becomes "peace AND war", and "peace NOT war" becomes "peace AND NOT
            // war". Nothing goes in after an operator or an opening parenthesis, where an operand
            // is still awaited.
            if ((before == TokenKind::Term || before == TokenKind::Close)
                && (after == TokenKind::Term || after == TokenKind::Open || after == TokenKind::Not))
                result.append(u"AND"_s);
        }
        result.append(tokens.at(i));
    }
    tokens = result;
}

bool isWildcardMark(QChar ch)
{
    // The underscore is a mark because FixQuotes writes a phrase's blanks that way; a phrase of
    // several words is therefore matched as a wildcard term.
    return ch == u'#' || ch == u'*' || ch == u'?' || ch == u'[' || ch == u'_';
}

// Finds a fixed piece of a wildcard term, which match can look up quickly before it tries the
// pattern. "peace*" gives "peace", "*tion" gives "tion", and "p[ae]ace" first becomes "p?ace" and
// then "ace". A term made of marks alone gives an empty anchor.
QString anchorOf(QString anchor)
{
    for (;;) {
        const qsizetype open = anchor.indexOf(u'[');
        if (open < 0)
            break;
        const qsizetype close = anchor.indexOf(u']');
        // A missing "]" comes back as -1 and stops the loop as well; going on would append the
        // whole anchor to itself again and again.
        if (close < open)
            break;
        anchor = anchor.left(open) + u'?' + anchor.mid(close + 1);
    }
    for (;;) {
        // Stars are cut first; the leftmost of the other marks is taken only when no star is left.
        // Each cut removes at least the mark, so the loop ends.
        qsizetype cut = anchor.indexOf(u'*');
        if (cut < 0) {
            for (const QChar mark : {u'?', u'#', u'_'}) {
                const qsizetype at = anchor.indexOf(mark);
                if (at >= 0 && (cut < 0 || at < cut))
                    cut = at;
            }
        }
        if (cut < 0)
            break;
        // The longer side survives: a cut past the middle keeps what lies before it.
        if (cut + 1 > anchor.size() / 2)
            anchor = anchor.left(cut);
        else
            anchor = anchor.mid(cut + 1);
    }
    return anchor;
}

bool hasDigit(QStringView text)
{
    for (const QChar ch : text) {
        if (ch >= u'0' && ch <= u'9')
            return true;
    }
    return false;
}

void addMatchedWord(QStringList &words, QString piece)
{
    // The mark is turned back into "#" before the lookup, so the list holds the words as the text
    // has them. It stays sorted and without duplicates.
    piece.replace(kLiteralHash, u'#');
    const auto at = std::lower_bound(words.begin(), words.end(), piece);
    if (at == words.end() || *at != piece)
        words.insert(at, piece);
}

// Turns one character into exactly one, so a folded text has the length and the positions of its
// source. HighlightTerms depends on this when it applies positions found in the folded text to the
// original. ASCII letters take the short way: "A" is 65 and becomes 97.
QChar foldChar(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? QChar(char16_t(u + 32)) : ch;
    return ch.toCaseFolded();
}

// Fills padded with " " + text + " ", folded when asked; the buffer keeps its capacity from unit to unit.
void fillPadded(QString &padded, QStringView text, bool fold)
{
    // The blanks at both ends give the first and last words a boundary like that of words in the
    // middle.
    padded.resize(text.size() + 2);
    QChar *out = padded.data();
    *out++ = u' ';
    if (fold) {
        for (const QChar ch : text)
            *out++ = foldChar(ch);
    } else {
        std::copy(text.begin(), text.end(), out);
        out += text.size();
    }
    *out = u' ';
}

QString paddedText(QStringView text, bool fold)
{
    QString padded;
    fillPadded(padded, text, fold);
    return padded;
}

QString literalHashText(const QString &padded)
{
    QString text = padded;
    text.replace(u'#', kLiteralHash);
    return text;
}

} // namespace

// One term compiled for matching.
struct CompiledSearch::Term
{
    QString listed;           // as TermList shows it
    QString text;             // what is searched: dequoted, "^#" read as the literal mark
    bool literalHash = false;
    bool wildcard = false;
    bool hashWildcard = false;
    QString pattern;
    // The fixed piece of the term that match looks for first.
    QString anchor;
    // Allows match to skip the rest of a run of word characters after a failed try.
    bool anchorAllWordChars = true;
    // How many blanks a match may cross to the left and to the right of the anchor, one for each
    // underscore on that side. For "a_peace" the anchor is "peace", which leaves 1 on the left and
    // 0 on the right.
    int leftBudget = 0;
    int rightBudget = 0;
    QString extraWordChars;   // characters of the term that count as word characters besides letters and digits

    // Meant for a fresh Term and one call: the extra word characters, flags and budgets are added
    // to but not all reset.
    void compile(const QString &term, bool wholeWords, bool readLiteralHash)
    {
        listed = term;
        text = DequoteTerm(term);
        // Has to come before the scan for marks below, which would otherwise read the "#" of "^#"
        // as a wildcard.
        if (readLiteralHash && text.contains(u"^#"_s)) {
            literalHash = true;
            text.replace(u"^#"_s, QString(kLiteralHash));
        }
        wildcard = false;
        for (const QChar ch : std::as_const(text)) {
            if (isWildcardMark(ch))
                wildcard = true;
            else if (!ch.isLetterOrNumber() && !extraWordChars.contains(ch))
                extraWordChars.append(ch);
        }
        if (!wildcard)
            return;
        hashWildcard = text.contains(u'#');
        anchor = anchorOf(text);
        for (const QChar ch : std::as_const(anchor)) {
            if (!isWordChar(ch))
                anchorAllWordChars = false;
        }
        if (text.contains(u'_')) {
            // The anchor's place in the term divides the underscores between the two sides.
            const qsizetype anchorAt = anchor.isEmpty() ? 0 : std::max<qsizetype>(text.indexOf(anchor), 0);
            leftBudget = int(text.left(anchorAt).count(u'_'));
            rightBudget = int(text.mid(anchorAt).count(u'_'));
        }
        pattern = text;
        pattern.replace(u'_', u' ');
        // Without whole words the term may sit inside a longer piece: "peac?" becomes "*peac?*".
        if (!wholeWords) {
            if (!pattern.startsWith(u'*'))
                pattern.prepend(u'*');
            if (!pattern.endsWith(u'*'))
                pattern.append(u'*');
        }
    }

    bool isWordChar(QChar ch) const { return ch.isLetterOrNumber() || extraWordChars.contains(ch); }

    // text is the unit padded with a blank at each end.
    int match(QStringView padded, bool wholeWords, QStringList *matchedWords) const
    {
        // An empty text would be found at position 0 of any unit.
        if (text.isEmpty())
            return 0;
        if (!wildcard) {
            qsizetype from = 0;
            for (;;) {
                const qsizetype at = padded.indexOf(text, from);
                if (at < 0)
                    return 0;
                if (!wholeWords)
                    return 1;
                // A failing occurrence is passed over, never cut out: cutting would join its neighbours.
                const QChar before = at > 0 ? padded.at(at - 1) : QChar(u' ');
                const qsizetype end = at + text.size();
                const QChar after = end < padded.size() ? padded.at(end) : QChar(u' ');
                // For "art" in " party art " the first find, at 2, has "p" before it and fails;
                // the next, at 7, stands between blanks and counts. Only letters and digits make a
                // neighbour part of the word, so "co" is whole in "co-op".
                if (!before.isLetterOrNumber() && !after.isLetterOrNumber())
                    return 1;
                from = at + 1;
            }
        }
        if (!anchor.isEmpty()) {
            qsizetype from = 0;
            for (;;) {
                const qsizetype at = padded.indexOf(anchor, from);
                if (at < 0)
                    break;
                // The piece grows from the anchor to the left, over word characters and as many
                // blanks as the budget allows.
                qsizetype left = at;
                int budget = leftBudget;
                while (left > 0) {
                    const QChar ch = padded.at(left - 1);
                    if (isWordChar(ch)) {
                        --left;
                    } else if (ch == u' ' && budget > 0) {
                        --budget;
                        --left;
                    } else {
                        break;
                    }
                }
                qsizetype right = at + anchor.size();
                // Marks where the first run of word characters after the anchor ends, before a
                // blank is crossed. The skip after a failed try must not go further, as an anchor
                // in the next word could still match.
                qsizetype runEnd = -1;
                budget = rightBudget;
                while (right < padded.size()) {
                    const QChar ch = padded.at(right);
                    if (isWordChar(ch)) {
                        ++right;
                        continue;
                    }
                    if (runEnd < 0)
                        runEnd = right;
                    if (ch == u' ' && budget > 0) {
                        --budget;
                        ++right;
                    } else {
                        break;
                    }
                }
                if (runEnd < 0)
                    runEnd = right;
                // For "civil_war" in " the civil war ended " the anchor "civil" lies at 5. No
                // blank may be crossed on the left and one on the right, so the piece is "civil
                // war", which is then held against the pattern.
                const QStringView piece = padded.sliced(left, right - left);
                if (MatchesWildcard(pattern, piece)) {
                    if (matchedWords)
                        addMatchedWord(*matchedWords, piece.toString());
                    return 1;
                }
                // Every further occurrence inside the same run of word characters extends to the same
                // piece: go on after the run.
                from = anchorAllWordChars ? std::max(at + 1, runEnd - anchor.size() + 1) : at + 1;
            }
            return 0;
        }
        // Reached by terms made of marks alone. One with "#" counts as found when the unit has a
        // digit from 0 to 9; others, such as a lone "*", do not match.
        return hashWildcard && hasDigit(padded) ? 1 : 0;
    }
};

bool OperatorsTranslated(int languageId)
{
    return languageId == 12 || languageId == 3082;
}

SearchOptions TextRetrievalOptions(bool caseSensitive, bool wholeWords, int languageId)
{
    SearchOptions options;
    options.caseSensitive = caseSensitive;
    options.wholeWords = wholeWords;
    options.translateOperators = OperatorsTranslated(languageId);
    return options;
}

SearchOptions CodingTableFilterOptions(bool caseSensitive, bool wholeWords, int languageId)
{
    // Starts from the text retrieval's options, so a change there reaches the filter too. With
    // literalHash off, the "#" in "^#" stays a wildcard.
    SearchOptions options = TextRetrievalOptions(caseSensitive, wholeWords, languageId);
    options.expandThesaurus = false;
    options.literalHash = false;
    options.precheck = false;
    return options;
}

// Rewrites "civil war" in double quotes as civil_war, which keeps the phrase in one token later
// on. Each round removes a pair of quotes, so the loop ends; a single quote left over stays in the
// text.
QString FixQuotes(const QString &expression)
{
    QString result = expression;
    for (;;) {
        const qsizetype first = result.indexOf(u'"');
        if (first < 0)
            break;
        const qsizetype second = result.indexOf(u'"', first + 1);
        if (second < 0)
            break;
        QString phrase = result.mid(first + 1, second - first - 1);
        phrase.replace(u' ', u'_');
        result = result.left(first) + phrase + result.mid(second + 1);
    }
    return result;
}

QString ExpandThesaurusRefs(const QString &expression, const QStringList &thesaurus, QString *error)
{
    // The flag is shared and is read both below and by Prepare after this call, so a value from an
    // earlier expression has to be cleared first.
    ThesaurusNotFound = false;
    QString expanded;
    expanded.reserve(expression.size());
    qsizetype i = 0;
    while (i < expression.size()) {
        if (isSeparator(expression.at(i))) {
            // Tabs and line ends become blanks; commas and semicolons are kept, as tokenize splits
            // at them anyway.
            expanded.append(expression.at(i) == u',' || expression.at(i) == u';' ? expression.at(i) : QChar(u' '));
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < expression.size() && !isSeparator(expression.at(end)))
            ++end;
        const QString token = expression.mid(i, end - i);
        // Parentheses may stand directly before a reference: in "((@peace" two are counted, the
        // entry is looked up from the "@", and both are put back before its expansion.
        qsizetype opening = 0;
        while (opening < token.size() && token.at(opening) == u'(')
            ++opening;
        if (opening < token.size() && token.at(opening) == u'@') {
            const QString expansion = ExpandThesaurusEntry(token.mid(opening), thesaurus, error);
            // An unknown entry gives up the whole expression; the caller tells this from an empty
            // result by the flag.
            if (ThesaurusNotFound)
                return QString();
            expanded += token.left(opening) + expansion;
        } else {
            expanded += token;
        }
        i = end;
    }
    // Blanks around parentheses, one blank between tokens.
    QString spaced;
    spaced.reserve(expanded.size() + 16);
    for (const QChar ch : std::as_const(expanded)) {
        if (ch == u'(' || ch == u')') {
            spaced += u' ';
            spaced += ch;
            spaced += u' ';
        } else {
            spaced += ch;
        }
    }
    QString result;
    result.reserve(spaced.size());
    for (const QChar ch : std::as_const(spaced)) {
        if (ch == u' ' && (result.isEmpty() || result.endsWith(u' ')))
            continue;
        result += ch;
    }
    if (result.endsWith(u' '))
        result.chop(1);
    return result;
}

QString FrenchToEnglish(const QString &expression)
{
    QStringList tokens = tokenize(expression);
    // Joining the tokens also evens out the spacing: "peace ET (war)" gives "peace AND ( war )".
    translateOperators(tokens);
    return tokens.join(u' ');
}

QString FixBoolean(const QString &expression)
{
    QStringList tokens = tokenize(expression);
    insertImplicitAnd(tokens);
    return tokens.join(u' ');
}

QString DequoteTerm(const QString &term)
{
    if (term.size() >= 2) {
        const QChar first = term.front();
        // Only a pair of the same mark is removed. Two marks with nothing between them leave an
        // empty term, which match does not find anywhere.
        if ((first == u'\'' || first == u'"') && term.back() == first)
            return term.mid(1, term.size() - 2);
    }
    return term;
}

QString FoldCase(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar ch : text)
        folded.append(foldChar(ch));
    return folded;
}

int TermMatch(QStringView text, const QString &term, bool wholeWords, bool literalHash, QStringList *matchedWords)
{
    CompiledSearch::Term compiled;
    compiled.compile(term, wholeWords, literalHash);
    // Case is not folded here, so a caller who wants it ignored has to fold both the text and the
    // term.
    QString padded = paddedText(text, false);
    if (compiled.literalHash)
        padded = literalHashText(padded);
    return compiled.match(padded, wholeWords, matchedWords);
}

CompiledSearch::CompiledSearch() = default;
CompiledSearch::~CompiledSearch() = default;

void CompiledSearch::clear()
{
    m_error.clear();
    m_errorPosition = 0;
    m_hasNot = false;
    m_tokens.clear();
    m_tokenTerm.clear();
    m_terms.clear();
    m_program.clear();
    m_precheck.clear();
    m_counters.clear();
    m_matchedWords.clear();
}

bool CompiledSearch::Prepare(const QString &expression, const SearchOptions &options, const QStringList &thesaurus)
{
    // Everything from an earlier expression goes first. A Prepare that fails therefore leaves no
    // program, and Verdict answers false.
    clear();
    m_options = options;

    // Phrases are joined before anything splits at blanks.
    QString text = FixQuotes(expression);
    if (options.expandThesaurus) {
        text = ExpandThesaurusRefs(text, thesaurus, &m_error);
        if (ThesaurusNotFound)
            return false;
    }
    m_tokens = tokenize(text);
    // Must precede the implicit AND: otherwise "peace ET war" would have its ET taken for a term
    // and become "peace AND ET AND war".
    if (options.translateOperators)
        translateOperators(m_tokens);
    if (options.implicitAnd)
        insertImplicitAnd(m_tokens);

    // ParseTerms: terms by index, operators in upper case, parentheses counted.
    int depth = 0;
    int position = 1;   // 1-based position of the token in the normalised expression
    m_tokenTerm.assign(m_tokens.size(), -1);
    for (qsizetype i = 0; i < m_tokens.size(); ++i) {
        QString &token = m_tokens[i];
        switch (kindOf(token)) {
        case TokenKind::Term: {
            // The term is folded by the same rule that CountTerms applies to the text, so the two
            // can be compared character by character.
            if (!options.caseSensitive)
                token = FoldCase(token);
            Term term;
            term.compile(token, options.wholeWords, options.literalHash);
            // Ties the token to its term by index. Tokens that are operators or parentheses keep
            // -1, which the later loops test.
            m_tokenTerm[i] = int(m_terms.size());
            m_terms.push_back(std::move(term));
            break;
        }
        case TokenKind::Open:
            ++depth;
            break;
        case TokenKind::Close:
            // Only the first unmatched parenthesis is reported. In "peace ) war" the word takes
            // positions 1 to 5 and the blank 6, so the position given is 7.
            if (--depth < 0 && m_errorPosition == 0) {
                m_errorPosition = position;
                m_error = CompiledSearchText::tr("Missing open parenthesis at %1").arg(position);
            }
            break;
        case TokenKind::Not:
            // A unit that holds none of the terms can still satisfy an expression with NOT.
            m_hasNot = true;
            token = token.toUpper();
            break;
        default:
            token = token.toUpper();
            break;
        }
        position += int(token.size()) + 1;
    }
    if (m_errorPosition == 0 && depth > 0) {
        // Points at the last character: " ( peace " is 9 long with its outer blanks, which gives
        // 7.
        m_errorPosition = std::max(int(NormalizedExpression().size()) - 2, 1);
        m_error = CompiledSearchText::tr("Missing closing parenthesis");
    }
    if (m_errorPosition != 0)
        return false;

    // One counter per term in the order of m_terms; a word written twice has two.
    m_counters = QList<int>(qsizetype(m_terms.size()), 0);
    if (options.precheck) {
        m_precheck = TermList();
        for (QString &piece : m_precheck)
            piece = DequoteTerm(piece);
        CleanWordList(m_precheck);
    }

    // The evaluator reads the shape of the expression whatever the terms' values.
    {
        // TRUE stands in for each term, so the evaluator sees operators and parentheses in place
        // but not the characters of the terms.
        QStringList probe = m_tokens;
        for (qsizetype i = 0; i < probe.size(); ++i) {
            if (m_tokenTerm[i] >= 0)
                probe[i] = u"TRUE"_s;
        }
        bool ok = false;
        QString evaluatorError;
        (void)EvalTruthExpression(probe.join(u' '), &ok, &evaluatorError);   // only the shape counts: ok says it
        if (!ok) {
            m_error = evaluatorError;
            return false;
        }
    }

    // Postfix order, NOT binding tightest, then AND, then OR (as the evaluator reads it).
    std::vector<int> operators;
    // The open parenthesis, 0, ranks below the operators.
    const auto precedence = [](int op) { return op == kOpNot ? 3 : op == kOpAnd ? 2 : op == kOpOr ? 1 : 0; };
    for (qsizetype i = 0; i < m_tokens.size(); ++i) {
        // Terms go straight to the program while operators wait. "a OR b AND NOT c" ends up as a,
        // b, c, NOT, AND, OR.
        if (m_tokenTerm[i] >= 0) {
            m_program.push_back(m_tokenTerm[i]);
            continue;
        }
        switch (kindOf(m_tokens.at(i))) {
        case TokenKind::Open:
            operators.push_back(0);
            break;
        case TokenKind::Close:
            // Whatever waited since the opening parenthesis is applied before the group ends. The
            // parenthesis itself is dropped, as the postfix order already expresses the grouping.
            while (!operators.empty() && operators.back() != 0) {
                m_program.push_back(operators.back());
                operators.pop_back();
            }
            if (!operators.empty())
                operators.pop_back();
            break;
        case TokenKind::Not:
            // NOT precedes its operand, so nothing waiting may be applied yet.
            operators.push_back(kOpNot);
            break;
        default: {
            const int op = kindOf(m_tokens.at(i)) == TokenKind::And ? kOpAnd : kOpOr;
            // Operators of equal rank are applied from left to right; a lower one waits for a
            // higher one to finish.
            while (!operators.empty() && operators.back() != 0 && precedence(operators.back()) >= precedence(op)) {
                m_program.push_back(operators.back());
                operators.pop_back();
            }
            operators.push_back(op);
            break;
        }
        }
    }
    while (!operators.empty()) {
        m_program.push_back(operators.back());
        operators.pop_back();
    }
    return true;
}

QString CompiledSearch::NormalizedExpression() const
{
    return u' ' + m_tokens.join(u' ') + u' ';
}

QStringList CompiledSearch::TermList() const
{
    QStringList terms;
    terms.reserve(qsizetype(m_terms.size()));
    for (const Term &term : m_terms)
        terms.append(term.listed);
    return terms;
}

bool CompiledSearch::DocumentMayHoldTerms(const QString &rawText) const
{
    // The list is empty when the options ask for no precheck.
    if (m_precheck.isEmpty())
        return true;
    // The plain text leaves out the shown text of fields (hyperlinks): such a document is always read.
    if (rawText.contains(u"\\fldrslt"_s))
        return true;
    // Pieces are looked for in the plain text: in raw RTF a word may be split by a group or written
    // with escapes.
    const QString plain = RtfToPlainText(rawText);
    const QString text = m_options.caseSensitive ? plain : FoldCase(plain);
    // One piece is enough even for an AND, so true means only that the document is worth reading.
    for (const QString &piece : m_precheck) {
        if (text.contains(piece))
            return true;
    }
    return false;
}

void CompiledSearch::ResetCounters()
{
    // Counts add up over successive CountTerms calls until this is called, which lets several
    // units be judged together.
    m_counters.fill(0);
}

int CompiledSearch::CountTerms(QStringView unitText)
{
    // Unlike the counters, the matched words are those of this unit alone.
    m_matchedWords.clear();
    fillPadded(m_padded, unitText, !m_options.caseSensitive);
    bool hashTextMade = false;
    int sum = 0;
    for (size_t i = 0; i < m_terms.size(); ++i) {
        const Term &term = m_terms[i];
        QStringView text = m_padded;
        if (term.literalHash) {
            // The copy with replaced "#" is made at most once per unit, and only when a term needs
            // it.
            if (!hashTextMade) {
                m_paddedHash = literalHashText(m_padded);
                hashTextMade = true;
            }
            text = m_paddedHash;
        }
        m_counters[qsizetype(i)] += term.match(text, m_options.wholeWords, &m_matchedWords);
        // Sums the running counters, not just this unit's finds. If two terms stand at 1 and 0 and
        // this unit has both, they become 2 and 1 and the result is 3.
        sum += m_counters.at(qsizetype(i));
    }
    return sum;
}

QString CompiledSearch::BuildTruthExpression() const
{
    QStringList truth = m_tokens;
    for (qsizetype i = 0; i < truth.size(); ++i) {
        const int term = m_tokenTerm[i];
        // Judges the terms as Verdict does but writes the outcome out as words; operators and
        // parentheses stay.
        if (term >= 0)
            truth[i] = m_counters.value(term) >= 1 ? u"TRUE"_s : u"FALSE"_s;
    }
    return truth.join(u' ');
}

bool CompiledSearch::Verdict() const
{
    return verdictOf([this](int term) { return m_counters.value(term) >= 1; });
}

bool CompiledSearch::VerdictOfPresence(const std::vector<bool> &present) const
{
    // A term beyond the end of the list counts as absent.
    return verdictOf([&present](int term) { return size_t(term) < present.size() && present[size_t(term)]; });
}

bool CompiledSearch::verdictOf(const std::function<bool(int)> &termTrue) const
{
    // Values wait here for their operator. For "a AND NOT b" with a present and b absent the stack
    // goes true; true, false; true, true; and ends as a single true.
    QVarLengthArray<bool, 64> stack;
    for (const int step : m_program) {
        if (step >= 0) {
            stack.push_back(termTrue(step));
        } else if (step == kOpNot) {
            if (stack.empty())
                return false;
            stack.back() = !stack.back();
        } else {
            if (stack.size() < 2)
                return false;
            // The right operand was pushed last, so it comes off first; the result takes the place
            // of the left one.
            const bool right = stack.back();
            stack.pop_back();
            stack.back() = step == kOpAnd ? (stack.back() && right) : (stack.back() || right);
        }
    }
    // An empty program leaves an empty stack and so gives false.
    return stack.size() == 1 && stack.front();
}

bool CompiledSearch::IsExpressionInText(QStringView text)
{
    // Discards counts gathered before, so the verdict concerns this text alone.
    ResetCounters();
    CountTerms(text);
    return Verdict();
}

QString CompiledSearch::HighlightTerms(const QString &unitText) const
{
    const bool fold = !m_options.caseSensitive;
    // Searched in place of unitText but never returned: the marks go into the original, whose case
    // is kept.
    const QString text = fold ? FoldCase(unitText) : unitText;
    std::vector<std::pair<qsizetype, qsizetype>> spans;   // start, end
    const auto collect = [&](QString word) {
        // The unit still has its real "#", so the literal mark is turned back before the search.
        word.replace(kLiteralHash, u'#');
        if (word.isEmpty())
            return;
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = text.indexOf(word, from);
            if (at < 0)
                return;
            const qsizetype end = at + word.size();
            const bool startsWord = at == 0 || !text.at(at - 1).isLetterOrNumber();
            const bool endsWord = end >= text.size() || !text.at(end).isLetterOrNumber();
            if (!m_options.wholeWords || (startsWord && endsWord))
                spans.emplace_back(at, end);
            // Moves on by one character only, so overlapping occurrences are found as well; they
            // are merged below.
            from = at + 1;
        }
    };
    for (const Term &term : m_terms) {
        // The text of a wildcard term does not stand in the unit as written; the words it matched
        // are collected in the next loop.
        if (!term.wildcard)
            collect(term.text);
    }
    for (const QString &word : m_matchedWords)
        collect(fold ? FoldCase(word) : word);
    if (spans.empty())
        return unitText;

    // The merging below needs the spans in order of their start.
    std::sort(spans.begin(), spans.end());
    QString marked;
    // Seven characters for each pair of tags, three to open and four to close.
    marked.reserve(unitText.size() + qsizetype(spans.size()) * 7);
    qsizetype done = 0;
    size_t i = 0;
    while (i < spans.size()) {
        qsizetype start = spans[i].first;
        qsizetype end = spans[i].second;
        // Spans that overlap or touch share one pair of tags: 0 to 5 and 5 to 8 become 0 to 8.
        // This keeps tags from being nested.
        for (++i; i < spans.size() && spans[i].first <= end; ++i)
            end = std::max(end, spans[i].second);
        start = std::max(start, done);
        marked += QStringView(unitText).sliced(done, start - done);
        marked += u"<B>"_s;
        marked += QStringView(unitText).sliced(start, end - start);
        marked += u"</B>"_s;
        done = end;
    }
    // The text after the last mark, or nothing when the mark reaches the end.
    marked += QStringView(unitText).sliced(done);
    return marked;
}
