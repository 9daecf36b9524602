/*
 * Checks the helpers that turn typed words into a stored category, find a category in the list and
 * expand it into a search expression. A category is one string: a name, a tab, then the words with
 * a bar after each. WordsToContent brings typed words into that form, and ExpandThesaurusEntry
 * turns a line of the list into an OR group that CompiledSearch can take in. The last test writes
 * a thesaurus file itself and loads it, so it needs the test home and the data folder set up
 * first.
 */
#include "analysis/thesaurus.h"

#include "analysis/search_expression.h"
#include "store/folders.h"
#include "store/project/project_session.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Thesaurus, WordsToContent)
{
    struct Case
    {
        const char *name;
        QString typed;
        QString content;
    };
    // Peace comes after calm although a capital sorts before small letters by code point, so the
    // order ignores case; of spellings that differ only in case the first one typed stays.
    const Case cases[] = {
        {"sorted_once", u"war truce  war"_s, u"truce|war|"_s},
        {"line_break", u"war truce\r\n war"_s, u"truce|war|"_s},
        {"case_duplicates", u"Peace peace PEACE calm"_s, u"calm|Peace|"_s},
        {"tabs_and_bars_separate", u"a\tb|c"_s, u"a|b|c|"_s},
        {"separators_of_a_search", u"a;b,c"_s, u"a|b|c|"_s},
        {"empty", u"  \r\n "_s, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WordsToContent(c.typed), c.content) << c.name;

    // Each bar becomes a blank, the last one too, so the text ends in a blank.
    EXPECT_EQ(ContentToBlanks(u"truce|war|"_s), u"truce war "_s);
    EXPECT_EQ(ContentToLines(u"truce|war|"_s), (QStringList{u"truce"_s, u"war"_s}));
    EXPECT_EQ(ContentToLines(u"truce|war"_s), (QStringList{u"truce"_s, u"war"_s}));   // without the last "|"
}

TEST(Thesaurus, FindAndExpand)
{
    // PEACE stands at 0 and again at 4, so a lookup that answers 0 shows that the first of two
    // equal names wins.
    const QStringList list{u"PEACE\ttruce|war|"_s, u"\torphan|"_s, u"BARE\tcalm"_s, u"OPS\tnot|Not|or|AND|x|"_s,
                           u"PEACE\tsecond|"_s};
    EXPECT_EQ(FindThesaurusCategory(list, u"PEACE"_s), 0);
    EXPECT_EQ(FindThesaurusCategory(list, u"peace"_s), -1);
    EXPECT_EQ(FindThesaurusCategory(list, QString()), -1);   // a line without a name is no category

    EXPECT_EQ(ExpandThesaurusEntry(u"@PEACE"_s, list), u" ( truce OR war ) "_s);
    EXPECT_FALSE(ThesaurusNotFound);
    EXPECT_EQ(ExpandThesaurusEntry(u"BARE"_s, list), u" ( calm ) "_s);
    // Words of a file written elsewhere that hold separators or parentheses stay words.
    EXPECT_EQ(ExpandThesaurusEntry(u"ODD"_s, {u"ODD\ta;b|(c)|d e|"_s}), u" ( a OR b OR c OR d OR e ) "_s);
    // Operator words in any case are quoted: each is searched as a word.
    EXPECT_EQ(ExpandThesaurusEntry(u"@OPS"_s, list), u" ( 'not' OR 'Not' OR 'or' OR 'AND' OR x ) "_s);

    QString error;
    // The message names the entry without its @. An empty QString equals a null one, so this
    // comparison accepts either as the failed result.
    EXPECT_EQ(ExpandThesaurusEntry(u"@peace"_s, list, &error), QString());
    EXPECT_TRUE(ThesaurusNotFound);
    EXPECT_EQ(error, u"Thesaurus entry peace not found!"_s);
    EXPECT_EQ(ExpandThesaurusEntry(u"@"_s, list, &error), QString());
    EXPECT_TRUE(ThesaurusNotFound);

    // Under a French or Spanish interface the translated operator words of a category stay words.
    const QStringList french{u"FR\tet|ou|paix|Y|"_s};
    // No language is passed here, so the French words are quoted whatever the interface language;
    // paix is no operator and stays bare.
    EXPECT_EQ(ExpandThesaurusEntry(u"@FR"_s, french), u" ( 'et' OR 'ou' OR paix OR 'Y' ) "_s);
    CompiledSearch translated;
    SearchOptions frenchOptions;
    frenchOptions.translateOperators = true;
    // The ET typed outside the category is the operator and becomes AND, while the quoted 'et'
    // from the category stays a word.
    ASSERT_TRUE(translated.Prepare(u"@FR ET guerre"_s, frenchOptions, french));
    EXPECT_EQ(translated.NormalizedExpression(), u" ( 'et' OR 'ou' OR paix OR 'y' ) AND guerre "_s);
    EXPECT_TRUE(translated.IsExpressionInText(u"ou est la guerre"_s));

    // "not" and "Not" in a category are both found as words.
    CompiledSearch search;
    SearchOptions options;
    ASSERT_TRUE(search.Prepare(u"@OPS"_s, options, list));
    EXPECT_TRUE(search.IsExpressionInText(u"Not now"_s));
    EXPECT_TRUE(search.IsExpressionInText(u"why not"_s));
    // Whole words are compared: the not inside nothing is no hit.
    EXPECT_FALSE(search.IsExpressionInText(u"nothing"_s));
}

TEST(Thesaurus, InsertionCaret)
{
    struct Case
    {
        const char *name;
        QString expression;
        int start;
        int length;
        QString text;
        int caret;
    };
    // The caret ends right behind the reference: war, one blank and the six characters of @PEACE
    // make 3 + 1 + 6 = 10. A start past the end counts as the end.
    const Case cases[] = {
        {"empty_box", QString(), 0, 0, u"@PEACE"_s, 6},
        {"at_the_end", u"war "_s, 4, 0, u"war @PEACE"_s, 10},
        {"before_a_word", u"war peace"_s, 4, 0, u"war @PEACE peace"_s, 10},
        {"inside_a_word", u"warpeace"_s, 3, 0, u"war @PEACE peace"_s, 10},
        {"replacing_the_selection", u"war truce OR x"_s, 4, 5, u"war @PEACE OR x"_s, 10},
        {"blanks_before_reduced", u"war    peace"_s, 7, 0, u"war @PEACE peace"_s, 10},
        {"at_the_start", u"  war"_s, 0, 0, u"@PEACE war"_s, 6},
        {"selection_past_the_end", u"war"_s, 10, 4, u"war @PEACE"_s, 10},
    };
    for (const Case &c : cases) {
        const ThesaurusInsertion result = InsertThesaurusReference(c.expression, c.start, c.length, u"@PEACE"_s);
        EXPECT_EQ(result.text, c.text) << c.name;
        EXPECT_EQ(result.caret, c.caret) << c.name;
    }
}

TEST(Thesaurus, FilesWithAndWithoutMarkReadAlike)
{
    ResetTestHome();
    // QFile creates a missing file but not a missing folder.
    QDir().mkpath(UserDataFolder);
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    // The mark is a literal of its own because a hex escape takes in every hex digit that follows:
    // \xBF joined to CAF would be read as one number.
    const Case cases[] = {
        {"utf8_with_mark", QByteArray("\xEF\xBB\xBF" "CAF\xC3\x89\tcaf\xC3\xA9|th\xC3\xA9|\r\nPEACE\ttruce|war\r\n")},
        {"utf8_without_mark", QByteArray("CAF\xC3\x89\tcaf\xC3\xA9|th\xC3\xA9|\r\nPEACE\ttruce|war\r\n")},
        {"windows_1252", QByteArray("CAF\xC9\tcaf\xE9|th\xE9|\r\nPEACE\ttruce|war\r\n")},
    };
    for (const Case &c : cases) {
        QFile file(ThesaurusFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing writes out the buffered bytes before LoadThesaurusFile reads them.
        file.close();
        QStringList list;
        ASSERT_TRUE(LoadThesaurusFile(list)) << c.name;
        // The line break at the end must not count as a third, empty line.
        ASSERT_EQ(list.size(), 2) << c.name;
        EXPECT_EQ(FindThesaurusCategory(list, u"CAF\u00C9"_s), 0) << c.name;
        EXPECT_EQ(ExpandThesaurusEntry(u"@CAF\u00C9"_s, list), u" ( caf\u00E9 OR th\u00E9 ) "_s) << c.name;
        EXPECT_EQ(ExpandThesaurusEntry(u"@PEACE"_s, list), u" ( truce OR war ) "_s) << c.name;
    }
}
