#pragma once

#include "store/program_state.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

// The Boolean keyword expression of Text Retrieval and of the coding table's row filter: an expression
// such as `(power OR conflict) AND NOT war`, `confl*`, a quoted phrase or `@PEACE` is normalised once,
// its terms compiled, and then decided for any number of units of text (documents, paragraphs,
// sentences, coded segments). Nothing here shows a window: errors come back as messages for the
// caller to show.
//
// Terms: words separated by blanks, line breaks, ",", ";" and parentheses; AND, OR and NOT in any
// letter case are operators, a word in single quotes ('not') is the word itself. In a term "*" stands
// for any run of characters, "?" for one character, "#" for a digit, "_" for one blank, and "^#" for
// a literal "#". Without case sensitivity every character is compared case-folded, one character for
// one, so that positions found in the folded text are positions in the text.

// How an expression is read. Text Retrieval uses every step; the row filter reads its expression
// without thesaurus, without implicit AND, without the literal "#", and without pre-check.
struct SearchOptions
{
    bool caseSensitive = false;
    bool wholeWords = true;
    bool translateOperators = false;   // French and Spanish operator words (FrenchToEnglish)
    bool expandThesaurus = true;       // "@NAME" references (ExpandThesaurusRefs)
    bool implicitAnd = true;           // two terms side by side are joined by AND (FixBoolean)
    bool literalHash = true;           // "^#" in a term matches a literal "#"
    bool precheck = true;              // documents are pre-checked on their plain text
};

// True when the interface language (LanguageId: 12 French, 3082 Spanish) writes the operators in
// its own words as well.
bool OperatorsTranslated(int languageId);
// The options of a Text Retrieval run under that interface language.
SearchOptions TextRetrievalOptions(bool caseSensitive, bool wholeWords, int languageId);
// How the Coding Table's row filter reads an expression under that interface language: phrases, French
// and Spanish operator words, implicit AND; no thesaurus references, no literal "#", no pre-check.
SearchOptions CodingTableFilterOptions(bool caseSensitive, bool wholeWords, int languageId);

// Normalisation steps, each from expression text to expression text.

// Joins every quoted phrase into one term: blanks between a pair of double quotes become "_" and the
// quotes go. An unmatched quote stays.
QString FixQuotes(const QString &expression);
// Replaces every "@NAME" token (a blank-separated token beginning with "@", after any opening
// parentheses) by ExpandThesaurusEntry of it, in one pass: inserted words are never expanded again and
// an "@" inside a word is no reference. Parentheses get blanks around them, runs of blanks become one,
// the ends are trimmed. An unknown name stops the expansion: '' comes back, ThesaurusNotFound is set
// and error holds "Thesaurus entry <name> not found!".
QString ExpandThesaurusRefs(const QString &expression, const QStringList &thesaurus, QString *error = nullptr);
// French and Spanish operator words (ET, et, Et, Y, y; OU, ou, Ou, O, o; NON, non, Non, NO, no, No)
// become AND, OR and NOT, as whole tokens.
QString FrenchToEnglish(const QString &expression);
// Inserts AND wherever a term or ")" is followed by a term, "(" or NOT: `peace war NOT conflict` gives
// `peace AND war AND NOT conflict`.
QString FixBoolean(const QString &expression);

// A term without one pair of enclosing single or double quotes.
QString DequoteTerm(const QString &term);
// The text with each character case-folded; the length is kept.
QString FoldCase(QStringView text);

// 1 when term occurs in text, else 0. Text and term are compared as they are (fold both first for a
// search without case). The pieces that a wildcard or phrase term matched are added to matchedWords
// (sorted, each once). Each call compiles the term; CompiledSearch compiles once per run.
int TermMatch(QStringView text, const QString &term, bool wholeWords, bool literalHash = true,
              QStringList *matchedWords = nullptr);

// One expression prepared for a run.
class CompiledSearch
{
public:
    CompiledSearch();
    ~CompiledSearch();
    CompiledSearch(const CompiledSearch &) = delete;
    CompiledSearch &operator=(const CompiledSearch &) = delete;

    // Normalises the expression, extracts its terms and checks it. False, with ErrorMessage() set,
    // for unbalanced parentheses ("Missing open parenthesis at " + position, "Missing closing
    // parenthesis"), an unknown thesaurus reference, or an expression the evaluator cannot read.
    // References are looked up in thesaurus, the program's list unless another is given.
    [[nodiscard]] bool Prepare(const QString &expression, const SearchOptions &options,
                               const QStringList &thesaurus = ThesaurusList);

    const SearchOptions &Options() const { return m_options; }
    QString ErrorMessage() const { return m_error; }
    // ParseTerms' result: 0 when the parentheses balance, else the 1-based position in the normalised
    // expression of the ")" without partner, or its length when a "(" stays open.
    int ErrorPosition() const { return m_errorPosition; }
    // The normalised expression: tokens separated by one blank, a blank at each end; terms case-folded
    // without case sensitivity, operators in upper case.
    QString NormalizedExpression() const;
    // The expression holds a NOT: a unit may match without any term, so no document may be skipped.
    bool HasNot() const { return m_hasNot; }
    // The terms in order of appearance, duplicates kept.
    QStringList TermList() const;
    // One literal piece per term (CleanWordList); empty when some piece is shorter than 2 characters.
    QStringList PrecheckList() const { return m_precheck; }

    // False when the stored document (RTF or plain text) cannot hold any term, judged on its plain
    // text; always true without a pre-check list and for a document with fields (hyperlinks), whose
    // shown text the plain text leaves out. Without terms a NOT can still make a unit match (HasNot).
    bool DocumentMayHoldTerms(const QString &rawText) const;

    // Sets every term's counter to 0.
    void ResetCounters();
    // Clears MatchedWords, adds each term's TermMatch of the unit to its counter and returns the sum of
    // the counters.
    int CountTerms(QStringView unitText);
    QList<int> Counters() const { return m_counters; }
    // The pieces of the last counted unit that wildcard and phrase terms matched, sorted, each once.
    QStringList MatchedWords() const { return m_matchedWords; }
    // The expression with each term replaced by TRUE (counter at least 1) or FALSE, trimmed.
    QString BuildTruthExpression() const;
    // The verdict of the counters: equal to EvalTruthExpression(BuildTruthExpression()).
    bool Verdict() const;
    // The verdict with term i (in TermList's order) counted as found when present[i] holds: with what a
    // document may hold of each term, whether any unit of it can match an expression without NOT.
    bool VerdictOfPresence(const std::vector<bool> &present) const;
    // Resets the counters, counts the text and returns the verdict.
    bool IsExpressionInText(QStringView text);

    // The text with the words that the terms and MatchedWords match marked "<B>" ... "</B>". Spans are
    // found on the text as given and marked afterwards; overlapping spans are marked once.
    QString HighlightTerms(const QString &unitText) const;

    struct Term;

private:
    void clear();
    bool verdictOf(const std::function<bool(int term)> &termTrue) const;

    SearchOptions m_options;
    QString m_error;
    int m_errorPosition = 0;
    bool m_hasNot = false;
    QStringList m_tokens;            // the normalised expression's tokens
    std::vector<int> m_tokenTerm;    // per token: the term index, -1 for operators and parentheses
    std::vector<Term> m_terms;
    std::vector<int> m_program;      // the expression in postfix order: term index, or an operator code
    QStringList m_precheck;
    QList<int> m_counters;
    QStringList m_matchedWords;
    QString m_padded;                // " " + unit text (folded) + " "
    QString m_paddedHash;            // the same with "#" read as a literal, made when a term needs it
};
