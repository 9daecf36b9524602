/*
 * Follows a search expression from what the user types to the decision on a text. Prepare expands
 * thesaurus references, normalises quotes and operators into one spaced form, and refuses what the
 * evaluator could not read. CountTerms then looks for the terms in one text after another and adds
 * to counters, from which the verdict is worked out. The same prepared search also gives the words
 * it matched, highlights them, and makes a quick check on raw document text. The Coding Table
 * filter uses the same path with options that turn parts of it off.
 */
#include "analysis/search_expression.h"

#include "analysis/thesaurus.h"
#include "store/text/truth_expression.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The options not set here keep their defaults. With those, "^" makes the next character literal,
// "@" names a thesaurus entry, and French or Spanish operators are not translated.
SearchOptions options(bool caseSensitive = false, bool wholeWords = true)
{
    SearchOptions o;
    o.caseSensitive = caseSensitive;
    o.wholeWords = wholeWords;
    return o;
}

} // namespace

// ---- Normalisation ---------------------------------------------------------------------------------

struct NormalCase
{
    const char *name;
    QString expression;
    QString normalized;
    // Off unless a case asks for it, so "et" is a search word in one case and an operator in
    // another.
    bool translate = false;
};

class Normalisation : public testing::TestWithParam<NormalCase> {};

TEST_P(Normalisation, GivesTheExpressionTheEvaluatorReads)
{
    SearchOptions o = options();
    // Set directly rather than through a language number, so the cases check the translation
    // alone. Which languages turn it on is checked separately.
    o.translateOperators = GetParam().translate;
    CompiledSearch search;
    ASSERT_TRUE(search.Prepare(GetParam().expression, o)) << search.ErrorMessage().toStdString();
    EXPECT_EQ(search.NormalizedExpression(), GetParam().normalized);
}

// The result has one blank between tokens and one at each end, operators in capitals and terms in
// lower case. AND is put between neighbours without an operator, including before NOT and between
// ")" and "(". Blanks inside a phrase become underscores one for one, so the two in "peace  talks"
// give "peace__talks". A quoted 'NOT' becomes 'not' and keeps its quotes, which is what stops it
// being read as an operator.
INSTANTIATE_TEST_SUITE_P(SearchExpression, Normalisation, testing::Values(
    NormalCase{"implicit_and", u"peace war"_s, u" peace AND war "_s},
    NormalCase{"and_before_not", u"peace NOT war"_s, u" peace AND NOT war "_s},
    NormalCase{"lone_not", u"NOT war"_s, u" NOT war "_s},
    NormalCase{"not_after_parenthesis", u"(a) NOT b"_s, u" ( a ) AND NOT b "_s},
    NormalCase{"three_terms", u"war peace NOT conflict"_s, u" war AND peace AND NOT conflict "_s},
    NormalCase{"groups_side_by_side", u"(a)(b)"_s, u" ( a ) AND ( b ) "_s},
    NormalCase{"double_not", u"NOT NOT b"_s, u" NOT NOT b "_s},
    NormalCase{"comma_separates", u"a,b"_s, u" a AND b "_s},
    NormalCase{"semicolon_separates", u"a;b OR c"_s, u" a AND b OR c "_s},
    NormalCase{"operators_any_case", u"Power or Conflict and not War"_s, u" power OR conflict AND NOT war "_s},
    NormalCase{"phrase", u"\"peace  talks\" now"_s, u" peace__talks AND now "_s},
    NormalCase{"unmatched_quote_stays", u"\"peace war"_s, u" \"peace AND war "_s},
    NormalCase{"quoted_operator_is_a_term", u"'NOT' war"_s, u" 'not' AND war "_s},
    NormalCase{"french", u"paix ET guerre OU non conflit"_s, u" paix AND guerre OR NOT conflit "_s, true},
    NormalCase{"spanish", u"paz y guerra o No conflicto"_s, u" paz AND guerra OR NOT conflicto "_s, true},
    NormalCase{"french_words_otherwise", u"paix et guerre"_s, u" paix AND et AND guerre "_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SearchExpression, StepsAsTextFunctions)
{
    // A matched pair of quotes is dropped and the blanks inside become underscores, so a phrase
    // passes through the later steps as one token. A quote without a partner is left alone.
    EXPECT_EQ(FixQuotes(u"\"a b\" c \"d e f\""_s), u"a_b c d_e_f"_s);
    EXPECT_EQ(FixQuotes(u"a \"b c"_s), u"a \"b c"_s);
    // FixBoolean fills in the operators left out and leaves "a OR b" as it is, since the two terms
    // are already joined.
    EXPECT_EQ(FixBoolean(u"peace war NOT conflict"_s), u"peace AND war AND NOT conflict"_s);
    EXPECT_EQ(FixBoolean(u"a OR b"_s), u"a OR b"_s);
    EXPECT_EQ(FrenchToEnglish(u"a ET b OU c"_s), u"a AND b OR c"_s);
    EXPECT_EQ(FrenchToEnglish(u"ETE et"_s), u"ETE AND"_s);   // whole tokens only
    EXPECT_EQ(DequoteTerm(u"'not'"_s), u"not"_s);
    EXPECT_EQ(DequoteTerm(u"\"x\""_s), u"x"_s);
    // Quotes come off only as a pair, so an opening quote without a closing one stays, and so does
    // a term that is a single quote.
    EXPECT_EQ(DequoteTerm(u"'x"_s), u"'x"_s);
    EXPECT_EQ(DequoteTerm(u"'"_s), u"'"_s);
}

TEST(SearchExpression, OperatorLanguages)
{
    EXPECT_TRUE(OperatorsTranslated(12));
    EXPECT_TRUE(OperatorsTranslated(3082));
    EXPECT_FALSE(OperatorsTranslated(9));
    // The last argument is the language number, from which both option functions work out whether
    // operators are translated.
    EXPECT_FALSE(TextRetrievalOptions(false, true, 9).translateOperators);
    EXPECT_TRUE(TextRetrievalOptions(false, true, 3082).translateOperators);
    EXPECT_TRUE(CodingTableFilterOptions(false, true, 3082).translateOperators);

    CompiledSearch frenchFilter;
    ASSERT_TRUE(frenchFilter.Prepare(u"paix ET guerre"_s, CodingTableFilterOptions(false, true, 12)));
    EXPECT_EQ(frenchFilter.NormalizedExpression(), u" paix AND guerre "_s);
}

struct ErrorCase
{
    const char *name;
    QString expression;
    // An empty message means that only the presence of one is checked, because the wording then
    // comes from the evaluator.
    QString message;   // empty: any evaluator message
    // Stays 0 when the evaluator refuses the expression, as just the parenthesis check gives a
    // place.
    int position;
};

class ExpressionErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ExpressionErrors, RefuseTheRun)
{
    CompiledSearch search;
    EXPECT_FALSE(search.Prepare(GetParam().expression, options()));
    if (GetParam().message.isEmpty()) {
        EXPECT_FALSE(search.ErrorMessage().isEmpty());
    } else {
        EXPECT_EQ(search.ErrorMessage(), GetParam().message);
    }
    EXPECT_EQ(search.ErrorPosition(), GetParam().position);
}

// Positions are counted from 1 in the normalised text without its leading blank. For "(a) b)" that
// text is "( a ) AND b )", and the inserted AND moves the second parenthesis to 13. For an
// unclosed "(peace OR war" it is the length of "( peace OR war", which is 14. An expression of
// blanks only is refused like an operator without a term.
INSTANTIATE_TEST_SUITE_P(SearchExpression, ExpressionErrors, testing::Values(
    ErrorCase{"close_without_open", u"peace)"_s, u"Missing open parenthesis at 7"_s, 7},
    ErrorCase{"second_close", u"(a) b)"_s, u"Missing open parenthesis at 13"_s, 13},   // "( a ) AND b )"
    ErrorCase{"open_left_open", u"(peace OR war"_s, u"Missing closing parenthesis"_s, 14},
    ErrorCase{"operator_at_the_end", u"peace AND"_s, QString(), 0},
    ErrorCase{"two_operators", u"peace OR AND war"_s, QString(), 0},
    ErrorCase{"empty", u"  "_s, QString(), 0}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- Deciding units --------------------------------------------------------------------------------

struct VerdictCase
{
    const char *name;
    QString expression;
    QString text;
    bool verdict;
    bool caseSensitive = false;
    bool wholeWords = true;
};

class Verdicts : public testing::TestWithParam<VerdictCase> {};

// Reaches the verdict in two ways that must agree: the search's own answer, and the truth
// expression it builds, worked out by the general evaluator.
TEST_P(Verdicts, AgreeWithTheEvaluator)
{
    const VerdictCase &c = GetParam();
    CompiledSearch search;
    ASSERT_TRUE(search.Prepare(c.expression, options(c.caseSensitive, c.wholeWords)))
        << search.ErrorMessage().toStdString();
    // Has to run first. BuildTruthExpression takes no text, so what it writes depends on the
    // counts this call leaves behind.
    EXPECT_EQ(search.IsExpressionInText(c.text), c.verdict);
    // Starts as false so that the check below passes only if the evaluator reports that it could
    // read the expression.
    bool ok = false;
    EXPECT_EQ(EvalTruthExpression(search.BuildTruthExpression(), &ok), c.verdict)
        << search.BuildTruthExpression().toStdString();
    EXPECT_TRUE(ok);
}

// The two optional flags at the end of a case are case sensitivity and whole words. With whole
// words "confl*" must begin at the start of a word, so "nonconflict" fails and "conflicts" passes.
// "#" stands for one digit and "^#" for the character itself, while "?" stands for one character.
// A lone "*" finds nothing, and square brackets are not a set of letters. The words "true" and
// "false" are ordinary terms: "true AND false" fails on the text "false", as the first word is not
// there.
INSTANTIATE_TEST_SUITE_P(SearchExpression, Verdicts, testing::Values(
    VerdictCase{"power", u"(power OR conflict) AND NOT war"_s, u"The Power of words."_s, true},
    VerdictCase{"conflict_upper", u"(power OR conflict) AND NOT war"_s, u"CONFLICT!"_s, true},
    VerdictCase{"with_war", u"(power OR conflict) AND NOT war"_s, u"conflict and war"_s, false},
    VerdictCase{"neither", u"(power OR conflict) AND NOT war"_s, u"peace"_s, false},
    VerdictCase{"not_alone", u"NOT war"_s, u"peace"_s, true},
    VerdictCase{"implicit_and", u"peace war"_s, u"war, then peace"_s, true},
    VerdictCase{"implicit_and_missing", u"peace war"_s, u"war only"_s, false},
    VerdictCase{"phrase", u"\"peace talks\""_s, u"the peace talks began"_s, true},
    VerdictCase{"phrase_two_blanks", u"\"peace talks\""_s, u"the peace  talks"_s, false},
    VerdictCase{"phrase_longer_word", u"\"peace talk\""_s, u"the peace talks"_s, false},
    VerdictCase{"phrase_part_words", u"\"peace talk\""_s, u"the peace talks"_s, true, false, false},
    VerdictCase{"prefix", u"confl*"_s, u"many conflicts"_s, true},
    VerdictCase{"prefix_exact", u"confl*"_s, u"conflict"_s, true},
    VerdictCase{"prefix_inside_word", u"confl*"_s, u"nonconflict"_s, false},
    VerdictCase{"prefix_inside_word_parts", u"confl*"_s, u"nonconflict"_s, true, false, false},
    VerdictCase{"prefix_second_word", u"confl*"_s, u"nonconflict conflicts"_s, true},
    VerdictCase{"digits", u"19##"_s, u"in 1984"_s, true},
    VerdictCase{"digits_short", u"19##"_s, u"in 198"_s, false},
    VerdictCase{"literal_hash", u"item^#"_s, u"see item# 3"_s, true},
    VerdictCase{"literal_hash_no_digit", u"item^#"_s, u"see item5"_s, false},
    VerdictCase{"lone_hash", u"#"_s, u"room 3"_s, true},
    VerdictCase{"lone_hash_no_digit", u"#"_s, u"room"_s, false},
    VerdictCase{"lone_star", u"*"_s, u"anything at all"_s, false},
    VerdictCase{"bracket", u"[ab]c"_s, u"ac bc [ab]c"_s, false},
    VerdictCase{"question_mark", u"b?t"_s, u"a bit"_s, true},
    VerdictCase{"whole_word_not_cut", u"foo"_s, u"foofoo"_s, false},
    VerdictCase{"whole_word_later", u"foo"_s, u"foofoo foo"_s, true},
    VerdictCase{"whole_word_after_punctuation", u"foo"_s, u"(foo)"_s, true},
    VerdictCase{"part_word", u"foo"_s, u"foofoo"_s, true, false, false},
    VerdictCase{"term_true_missing", u"true"_s, u"it is false"_s, false},
    VerdictCase{"term_true_found", u"true"_s, u"a true story"_s, true},
    VerdictCase{"terms_true_false", u"true AND false"_s, u"false"_s, false},
    VerdictCase{"term_false_found", u"true OR false"_s, u"false"_s, true},
    VerdictCase{"comma_terms", u"a,b"_s, u"b and a"_s, true},
    VerdictCase{"comma_terms_one", u"a,b"_s, u"a"_s, false},
    VerdictCase{"case_sensitive_and_is_operator", u"War and Peace"_s, u"Peace after War"_s, true, true},
    VerdictCase{"case_sensitive_word", u"War"_s, u"war"_s, false, true},
    VerdictCase{"sharp_s", u"stra\u00DFe"_s, u"Die Stra\u00DFe"_s, true},
    VerdictCase{"accented_upper", u"\u00E9t\u00E9"_s, u"\u00C9T\u00C9 1990"_s, true},
    VerdictCase{"quoted_not", u"'NOT'"_s, u"this is not it"_s, true},
    VerdictCase{"quoted_not_absent", u"'NOT'"_s, u"nothing"_s, false},
    VerdictCase{"apostrophe_word", u"rock'n*"_s, u"rock'n'roll"_s, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SearchExpression, CountersAddUpPerVariableAndReset)
{
    CompiledSearch search;
    // The repeated word keeps a slot of its own, so the term list and the counters have three
    // entries, in the order typed.
    ASSERT_TRUE(search.Prepare(u"peace war peace"_s, options()));
    EXPECT_EQ(search.TermList(), (QStringList{u"peace"_s, u"war"_s, u"peace"_s}));
    // The return value is the running total. Both "peace" slots are found, which gives 2, and the
    // next text adds the "war" slot to make 3. A slot goes up by one per text here even though the
    // word stands in it twice.
    EXPECT_EQ(search.CountTerms(u"peace and peace"_s), 2);
    EXPECT_EQ(search.CountTerms(u"war"_s), 3);   // a second document variable of the same case
    EXPECT_EQ(search.Counters(), (QList<int>{1, 1, 1}));
    // True although neither text holds both words: the implicit AND is judged on the counts added
    // up since the last reset. This is how a case with several document variables is decided as
    // one unit.
    EXPECT_TRUE(search.Verdict());
    // Needed between cases, or the words found in one would count for the next.
    search.ResetCounters();
    EXPECT_EQ(search.Counters(), (QList<int>{0, 0, 0}));
    EXPECT_FALSE(search.Verdict());
}

TEST(SearchExpression, MatchedWordsAreSortedOnce)
{
    CompiledSearch search;
    // Covers three ways to match, a prefix, a phrase and a single-character wildcard, so the words
    // reported can differ from the terms typed.
    ASSERT_TRUE(search.Prepare(u"w* OR \"big dog\" OR c?t"_s, options(false, true)));
    search.CountTerms(u"Wolf and wasp, a big dog, a cat"_s);
    // Words come in lower case and sorted, the phrase as one entry. "wasp" also fits "w*" but is
    // not listed, as a term gives the word of its first match.
    EXPECT_EQ(search.MatchedWords(), (QStringList{u"big dog"_s, u"cat"_s, u"wolf"_s}));
    // Unlike the counters, the list of words starts afresh with each text.
    search.CountTerms(u"nothing"_s);
    EXPECT_TRUE(search.MatchedWords().isEmpty());
}

TEST(SearchExpression, TermMatchStandalone)
{
    QStringList words;
    // The first flag asks for whole words and the second makes "^" an escape. A term that begins
    // inside a word does not count as a whole word, and this call leaves the list empty, as the
    // check two lines down depends on.
    EXPECT_EQ(TermMatch(u"nonconflict"_s, u"confl*"_s, true, true, &words), 0);
    EXPECT_EQ(TermMatch(u"nonconflict"_s, u"confl*"_s, false, true, &words), 1);
    // The whole word around the match is given, not just the part from "confl" on.
    EXPECT_EQ(words, QStringList{u"nonconflict"_s});
    EXPECT_EQ(TermMatch(u"item#"_s, u"item^#"_s, true, true), 1);
    EXPECT_EQ(TermMatch(u"item5"_s, u"item^#"_s, true, false), 0);   // "^" is a character of its own there
    EXPECT_EQ(TermMatch(u"item^5"_s, u"item^#"_s, true, false), 1);
    // "a*b" must reach the "b" at the end of a long run of "a", and must give up cleanly when
    // there is none.
    EXPECT_EQ(TermMatch(u"aaaaaaaaab"_s, u"a*b"_s, true), 1);
    EXPECT_EQ(TermMatch(u"aaaaaaaaac"_s, u"a*b"_s, true), 0);
}

// ---- Thesaurus references ---------------------------------------------------------------------------

TEST(SearchExpression, ThesaurusReferencesAreWholeTokensExpandedOnce)
{
    // An entry is its name, a tab, and its words with "|" after each one. PEACE is also the
    // beginning of PEACEFUL, which catches an expansion that replaces text without looking at
    // token ends. OPS holds words that are also operators.
    const QStringList thesaurus{u"PEACE\ttruce|war|"_s, u"PEACEFUL\tcalm|quiet|"_s, u"MAIL\ta@b|x|"_s,
                                u"OPS\tNot|not|and|"_s};
    struct Case
    {
        QString expression;
        QString normalized;
    };
    // A reference turns into its words joined by OR, inside parentheses, so that the group keeps
    // together next to AND. Inserted words are not expanded again: "a@b" from MAIL stays one word.
    // Words that look like operators go in quoted and in lower case, so "Not" and "not" both
    // become 'not' and neither is dropped.
    const Case cases[] = {
        {u"@PEACE @PEACEFUL"_s, u" ( truce OR war ) AND ( calm OR quiet ) "_s},
        {u"(@PEACE OR x)"_s, u" ( ( truce OR war ) OR x ) "_s},
        {u"@MAIL"_s, u" ( a@b OR x ) "_s},                  // an "@" inside an inserted word is a word
        {u"john@example"_s, u" john@example "_s},            // and so is one inside a typed word
        {u"@OPS"_s, u" ( 'not' OR 'not' OR 'and' ) "_s},
        {u"x,@PEACE"_s, u" x AND ( truce OR war ) "_s},
    };
    for (const Case &c : cases) {
        CompiledSearch search;
        ASSERT_TRUE(search.Prepare(c.expression, options(), thesaurus)) << c.expression.toStdString();
        EXPECT_EQ(search.NormalizedExpression(), c.normalized) << c.expression.toStdString();
        // This flag is a global and not part of the search, so it shows the outcome of the latest
        // Prepare only.
        EXPECT_FALSE(ThesaurusNotFound);
    }

    CompiledSearch ops;
    ASSERT_TRUE(ops.Prepare(u"@OPS"_s, options(), thesaurus));
    // The quoted words from the entry act as terms: "not" is found as a word in the text and
    // negates nothing.
    EXPECT_TRUE(ops.IsExpressionInText(u"this is not it"_s));
    EXPECT_FALSE(ops.IsExpressionInText(u"nothing here"_s));
}

TEST(SearchExpression, UnknownThesaurusReferenceRefusesTheRun)
{
    const QStringList thesaurus{u"PEACE\ttruce|war|"_s};
    struct Case
    {
        QString expression;
        QString message;
    };
    // The name runs to the end of the token, so in "@PEACE)" the parenthesis belongs to it. In the
    // last case the first reference is known, yet the second is enough to refuse the expression.
    const Case cases[] = {
        {u"@peace"_s, u"Thesaurus entry peace not found!"_s},          // names are compared exactly
        {u"@PEACE)"_s, u"Thesaurus entry PEACE) not found!"_s},
        {u"war @PEACE @NONE"_s, u"Thesaurus entry NONE not found!"_s},
    };
    for (const Case &c : cases) {
        CompiledSearch search;
        EXPECT_FALSE(search.Prepare(c.expression, options(), thesaurus));
        EXPECT_EQ(search.ErrorMessage(), c.message);
        EXPECT_TRUE(ThesaurusNotFound);
    }
    // The loop above leaves the flag set, so this Prepare has to clear it although its expression
    // has no reference at all.
    CompiledSearch fine;
    EXPECT_TRUE(fine.Prepare(u"war"_s, options(), thesaurus));
    EXPECT_FALSE(ThesaurusNotFound);   // a run without an unknown reference is never refused for one

    // The program's list is a global, so it is kept aside and put back for the tests that follow.
    // Prepare is checked with EXPECT and not ASSERT, as leaving the test there would skip the line
    // that restores it.
    const QStringList saved = ThesaurusList;   // without a list given, the program's list is used
    ThesaurusList = thesaurus;
    CompiledSearch program;
    EXPECT_TRUE(program.Prepare(u"@PEACE"_s, options()));
    ThesaurusList = saved;
    // Read after the old list is back: the search holds its expanded form and does not look at the
    // global again.
    EXPECT_EQ(program.NormalizedExpression(), u" ( truce OR war ) "_s);
}

// ---- Pre-check ---------------------------------------------------------------------------------------

TEST(SearchExpression, PrecheckOnPlainText)
{
    CompiledSearch search;
    ASSERT_TRUE(search.Prepare(u"confl* OR \"peace talks\" OR 'NOT'"_s, options()));
    // Each term gives one plain piece to look for: "confl" up to the wildcard, one word of the
    // phrase, and the quoted operator without its quotes.
    EXPECT_EQ(search.PrecheckList(), (QStringList{u"confl"_s, u"peace"_s, u"not"_s}));
    // The NOT in this expression is quoted, so it is a word and not a negation.
    EXPECT_FALSE(search.HasNot());
    struct Case
    {
        const char *name;
        QString raw;
        bool mayHold;
    };
    // The raw text is RTF, where a word can be cut in two by a group, a line break in the source
    // or a field, and has to be found all the same. In the other direction, the letters "not" in
    // the control word \notabind are not document text. "PEACE" followed by an escaped accent
    // still counts, because pieces are looked for without regard to word ends.
    const Case cases[] = {
        {"plain", u"A CONFLICT"_s, true},
        {"absent", u"only war"_s, false},
        {"split_by_group", u"{\\rtf1\\ansi con{\\b fl}ict\\par}"_s, true},
        {"split_by_source_line_break", u"{\\rtf1\\ansi con\r\nflict\\par}"_s, true},
        {"hyperlink_text", u"{\\rtf1\\ansi {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt conflict}}\\par}"_s, true},
        {"control_word_not_text", u"{\\rtf1\\ansi\\notabind war\\par}"_s, false},
        {"escaped_accent", u"{\\rtf1\\ansi PEACE\\'e9\\par}"_s, true},
    };
    // A true answer means only that the document is worth loading and searching properly. A wrong
    // false would lose a hit, so doubtful cases have to come out true.
    for (const Case &c : cases)
        EXPECT_EQ(search.DocumentMayHoldTerms(c.raw), c.mayHold) << c.name;

    CompiledSearch shortPiece;   // one piece of one character empties the list: every document is loaded
    ASSERT_TRUE(shortPiece.Prepare(u"conflict OR a*"_s, options()));
    EXPECT_TRUE(shortPiece.PrecheckList().isEmpty());
    EXPECT_TRUE(shortPiece.DocumentMayHoldTerms(u"zzz"_s));

    CompiledSearch negated;
    ASSERT_TRUE(negated.Prepare(u"NOT war"_s, options()));
    // A document without the word is the very one that fits "NOT war", so absence of terms cannot
    // rule it out. HasNot lets a caller tell such searches apart.
    EXPECT_TRUE(negated.HasNot());
    CompiledSearch quotedNot;
    ASSERT_TRUE(quotedNot.Prepare(u"'not' war"_s, options()));
    EXPECT_FALSE(quotedNot.HasNot());
}

// ---- Highlighting -------------------------------------------------------------------------------------

TEST(SearchExpression, HighlightMarksSpansOfTheUnmarkedText)
{
    struct Case
    {
        const char *name;
        QString expression;
        QString text;
        QString marked;
        bool wholeWords = true;
    };
    // Spans are found in the unmarked text and tags are put in afterwards; marking term by term
    // would let "b" hit the letter in a tag already inserted. Overlapping hits give one span, so
    // "peace" inside "peace talks" gets no tags of its own, and the two parts of "foofoo" are
    // marked together. The sharp s becomes two letters in capitals, so offsets taken from an
    // upper-cased copy would be off by one after it.
    const Case cases[] = {
        {"term_b_never_rewrites_markup", u"b OR B"_s, u"a b c B"_s, u"a <B>b</B> c <B>B</B>"_s},
        {"whole_words_only", u"foo"_s, u"foofoo foo"_s, u"foofoo <B>foo</B>"_s},
        {"part_words", u"foo"_s, u"foofoo"_s, u"<B>foofoo</B>"_s, false},
        {"wildcard_piece", u"confl*"_s, u"Conflicts grow"_s, u"<B>Conflicts</B> grow"_s},
        {"overlap_once", u"peace OR \"peace talks\""_s, u"peace talks"_s, u"<B>peace talks</B>"_s},
        {"sharp_s_span_in_place", u"stra\u00DFe"_s, u"Die STRA\u00DFE, die Stra\u00DFe."_s,
         u"Die <B>STRA\u00DFE</B>, die <B>Stra\u00DFe</B>."_s},
        {"literal_hash", u"item^#"_s, u"item# 4"_s, u"<B>item#</B> 4"_s},
        {"nothing", u"war"_s, u"peace"_s, u"peace"_s},
    };
    for (const Case &c : cases) {
        CompiledSearch search;
        ASSERT_TRUE(search.Prepare(c.expression, options(false, c.wholeWords))) << c.name;
        // The answer is not checked because it differs between cases: for "war" in "peace" it is
        // false, and the highlighting then has to give the text back unchanged.
        search.IsExpressionInText(c.text);
        EXPECT_EQ(search.HighlightTerms(c.text), c.marked) << c.name;
    }
}

// ---- Coding Table row filter ---------------------------------------------------------------------------------------

TEST(SearchExpression, CodingTableFilterLeavesThesaurusAndHashAlone)
{
    const QStringList thesaurus{u"PEACE\ttruce|war|"_s};
    // The arguments are case sensitivity, whole words and the language number, here without
    // translated operators.
    const SearchOptions filter = CodingTableFilterOptions(false, true, 9);
    CompiledSearch reference;
    ASSERT_TRUE(reference.Prepare(u"@PEACE"_s, filter, thesaurus));
    // The entry exists in the list passed in, yet "@PEACE" stays a single term and is merely put
    // in lower case, so the filter looks for it literally.
    EXPECT_EQ(reference.TermList(), QStringList{u"@peace"_s});
    EXPECT_TRUE(reference.PrecheckList().isEmpty());

    CompiledSearch hash;         // "^" is an ordinary character and "#" a digit
    ASSERT_TRUE(hash.Prepare(u"item^#"_s, filter));
    EXPECT_TRUE(hash.IsExpressionInText(u"item^7"_s));
    // The text has no "^", which the term now asks for. With the default options the same term
    // would find "item#".
    EXPECT_FALSE(hash.IsExpressionInText(u"item#"_s));

    CompiledSearch quoted;
    // Quotes, parentheses and operators work as in a normal search; only the thesaurus and the "^"
    // escape are left out. Without its quotes 'truce' is an ordinary word, so "war and truce"
    // fails on the NOT.
    ASSERT_TRUE(quoted.Prepare(u"(peace OR war) AND NOT 'truce'"_s, filter));
    EXPECT_TRUE(quoted.IsExpressionInText(u"War is over"_s));
    EXPECT_FALSE(quoted.IsExpressionInText(u"war and truce"_s));
}
