// The search of "Search code" over cases, variables and coding names, without a window.

#include "store/coding/code_search_state.h"

#include "support/qt_printers.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The coding names of (record, variable).
using Project = QHash<QString, QStringList>;

CodeSearchMarks marksOf(const Project &project, QList<QString> *read = nullptr)
{
    return [&project, read](int record, const QString &variable) {
        const QString key = QString::number(record) + u'/' + variable;
        if (read)
            read->append(key);
        return project.value(key);
    };
}

// Every coding a search finds from the current case to the end, as "record/variable/name#occurrence".
QStringList allHits(CodeSearchState &state, const QString &code, const Project &project)
{
    QStringList hits;
    for (int guard = 0; guard < 100 && state.FindNext(code, marksOf(project)) == CodeSearchStep::Found; ++guard)
        hits.append(QString::number(state.FoundRecord()) + u'/' + state.FoundVariable() + u'/' + state.FoundName()
                    + u'#' + QString::number(state.FoundOccurrence()));
    return hits;
}

struct SearchCase
{
    const char *name;
    QList<int> records;
    int current;
    QStringList docs;
    Project project;
    QString code;
    QStringList hits;
};

class CodeSearchWalk : public testing::TestWithParam<SearchCase>
{
};

TEST_P(CodeSearchWalk, FindsEveryCodingOfTheCodeInOrder)
{
    const SearchCase &c = GetParam();
    CodeSearchState state(c.records, c.current);
    state.Execute();
    state.SetSelectedDocs(c.docs);
    EXPECT_EQ(allHits(state, c.code, c.project), c.hits);
    EXPECT_TRUE(state.AtEndOfCases());
    EXPECT_TRUE(state.FoundName().isEmpty());
    EXPECT_EQ(state.FoundCount(), c.hits.size());
}

INSTANTIATE_TEST_SUITE_P(
    CodeSearch, CodeSearchWalk,
    testing::Values(
        // The first coding of the first case counts: the search starts before it.
        SearchCase{"first_coding_of_the_first_case", {1, 2}, 1, {u"DOC"_s},
                   {{u"1/DOC"_s, {u"A:1"_s, u"B:2"_s, u"A:3"_s}}, {u"2/DOC"_s, {u"A:4"_s}}}, u"A"_s,
                   {u"1/DOC/A:1#0"_s, u"1/DOC/A:3#0"_s, u"2/DOC/A:4#0"_s}},
        // A name that only begins with the code, or differs in letter case, is another code.
        SearchCase{"no_prefix_match", {1}, 1, {u"DOC"_s},
                   {{u"1/DOC"_s, {u"AB:1"_s, u"A B:2"_s, u"a:3"_s, u"A:4"_s, u"XA:5"_s, u"A"_s}}}, u"A"_s,
                   {u"1/DOC/A:4#0"_s}},
        // Variables in the chosen order within a case, then the next case; unchosen ones are not read.
        SearchCase{"variables_then_cases", {1, 2}, 1, {u"NOTE"_s, u"DOC"_s},
                   {{u"1/DOC"_s, {u"A:d1"_s}}, {u"1/NOTE"_s, {u"A:n1"_s}}, {u"1/PIC"_s, {u"A:p1"_s}},
                    {u"2/DOC"_s, {u"A:d2"_s}}},
                   u"A"_s, {u"1/NOTE/A:n1#0"_s, u"1/DOC/A:d1#0"_s, u"2/DOC/A:d2#0"_s}},
        // The case list's order, from the current case on.
        SearchCase{"case_list_order_from_current", {3, 1, 2}, 1, {u"DOC"_s},
                   {{u"1/DOC"_s, {u"A:1"_s}}, {u"2/DOC"_s, {u"A:2"_s}}, {u"3/DOC"_s, {u"A:3"_s}}}, u"A"_s,
                   {u"1/DOC/A:1#0"_s, u"2/DOC/A:2#0"_s}},
        // Two codings of one name: the second is the name's second occurrence.
        SearchCase{"repeated_name", {1}, 1, {u"DOC"_s}, {{u"1/DOC"_s, {u"A:x"_s, u"B:y"_s, u"A:x"_s}}}, u"A"_s,
                   {u"1/DOC/A:x#0"_s, u"1/DOC/A:x#1"_s}},
        SearchCase{"nothing", {1, 2}, 1, {u"DOC"_s}, {{u"1/DOC"_s, {u"B:1"_s}}}, u"A"_s, {}}),
    [](const auto &info) { return std::string(info.param.name); });

struct EndCase
{
    const char *name;
    int current;        // of records 1, 2, 3
    bool codingInCase1; // else no coding at all
    QString question;
    QString message;
};

class CodeSearchEnding : public testing::TestWithParam<EndCase>
{
};

TEST_P(CodeSearchEnding, AsksToWrapOnlyWhenTheSearchDidNotStartAtTheFirstCase)
{
    const EndCase &c = GetParam();
    Project project;
    if (c.codingInCase1) {
        project.insert(u"1/DOC"_s, {u"A:1"_s});
        project.insert(u"3/DOC"_s, {u"A:3"_s});
    }
    CodeSearchState state({1, 2, 3}, c.current);
    state.Execute();
    state.SetSelectedDocs({u"DOC"_s});
    (void)allHits(state, u"A"_s, project);
    const CodeSearchEnd end = state.AtEnd(u"A"_s);
    EXPECT_EQ(end.question, c.question);
    EXPECT_EQ(end.message, c.message);
    // The question is asked once in a dialog; afterwards a search without codings only says so.
    const CodeSearchEnd again = state.AtEnd(u"A"_s);
    EXPECT_TRUE(again.question.isEmpty());
    EXPECT_EQ(again.message, c.codingInCase1 ? QString() : u"A not found!"_s);
}

const QString Continue = u"Do you want to continue searching at the first case?"_s;

INSTANTIATE_TEST_SUITE_P(
    CodeSearch, CodeSearchEnding,
    testing::Values(EndCase{"from_first_with_codings", 1, true, QString(), QString()},
                    EndCase{"from_first_without", 1, false, QString(), u"A not found!"_s},
                    EndCase{"from_second_with_codings", 2, true, Continue, QString()},
                    EndCase{"from_second_without", 2, false, u"A not found!\n"_s + Continue, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CodeSearch, StartingOverFindsTheCodingsBeforeTheCurrentCase)
{
    const Project project{{u"1/DOC"_s, {u"A:1"_s}}, {u"3/DOC"_s, {u"A:3"_s}}};
    CodeSearchState state({1, 2, 3}, 2);
    state.Execute();
    state.SetSelectedDocs({u"DOC"_s});
    EXPECT_EQ(allHits(state, u"A"_s, project), QStringList{u"3/DOC/A:3#0"_s});
    EXPECT_EQ(state.CurrentRecord(), 3);   // the last case is shown at the end
    EXPECT_FALSE(state.AtEnd(u"A"_s).question.isEmpty());
    state.RestartAtFirst();
    ASSERT_EQ(state.FindNext(u"A"_s, marksOf(project)), CodeSearchStep::Found);
    EXPECT_EQ(state.FoundRecord(), 1);
    EXPECT_EQ(state.FoundCount(), 2);
}

TEST(CodeSearch, ReplacementKeepsEverythingAfterTheCode)
{
    const Project project{{u"1/DOC"_s, {u"Old:45000&Tulip%^ABCDEFGHI-000\u00A6note: a\u00A0"_s}}};
    CodeSearchState state({1}, 1);
    state.Execute();
    state.SetSelectedDocs({u"DOC"_s});
    EXPECT_FALSE(state.CanReplace(u"Old"_s, u"New"_s));   // nothing found yet
    ASSERT_EQ(state.FindNext(u"Old"_s, marksOf(project)), CodeSearchStep::Found);
    EXPECT_TRUE(state.CanReplace(u"Old"_s, u"New"_s));
    for (const QString &refused : {QString(), u" "_s, u"New:x"_s, u"a{b"_s, u"a%b"_s, u"a\\b"_s})
        EXPECT_FALSE(state.CanReplace(u"Old"_s, refused)) << refused.toStdString();
    EXPECT_EQ(state.ReplacementName(u"New"_s), u"New:45000&Tulip%^ABCDEFGHI-000\u00A6note: a\u00A0"_s);
}

TEST(CodeSearch, ButtonsNeedACodeAndAVariable)
{
    CodeSearchState state({1}, 1);
    state.Execute();
    EXPECT_FALSE(state.CanFind(u"A"_s));
    state.SetSelectedDocs({u"DOC"_s});
    EXPECT_TRUE(state.CanFind(u"A"_s));
    EXPECT_FALSE(state.CanFind(QString()));
}

TEST(CodeSearch, ARecodedCodingIsNotFoundAgainAndTheSearchGoesOn)
{
    // The window renames the found coding in its document before the next search reads it again.
    Project project{{u"1/DOC"_s, {u"A:1"_s, u"A:2"_s}}, {u"2/DOC"_s, {u"A:3"_s}}};
    CodeSearchState state({1, 2}, 1);
    state.Execute();
    state.SetSelectedDocs({u"DOC"_s});
    QStringList renamed;
    while (state.FindNext(u"A"_s, marksOf(project)) == CodeSearchStep::Found) {
        const QString key = QString::number(state.FoundRecord()) + u"/DOC"_s;
        project[key][state.MarkIndex()] = state.ReplacementName(u"A"_s);   // replaced by the same code
        state.CountReplacement();
        renamed.append(state.FoundName());
    }
    EXPECT_EQ(renamed, (QStringList{u"A:1"_s, u"A:2"_s, u"A:3"_s}));
    EXPECT_EQ(state.ReplaceCount(), 3);
}

TEST(CodeSearch, StopLeavesTheSearchWhereItStood)
{
    const Project project{{u"3/DOC"_s, {u"A:3"_s}}};
    CodeSearchState state({1, 2, 3}, 1);
    state.Execute();
    state.SetSelectedDocs({u"DOC"_s});
    int calls = 0;
    const CodeSearchProgress stopAfterOne = [&calls](int, int) { return ++calls < 1; };
    EXPECT_EQ(state.FindNext(u"A"_s, marksOf(project), stopAfterOne), CodeSearchStep::Stopped);
    EXPECT_FALSE(state.AtEndOfCases());
    EXPECT_EQ(state.CurrentRecord(), 2);
    EXPECT_EQ(state.FindNext(u"A"_s, marksOf(project)), CodeSearchStep::Found);
    EXPECT_EQ(state.FoundRecord(), 3);
}

TEST(CodeSearch, ChangingTheVariablesMidSearchKeepsTheVariableStillChosen)
{
    const Project project{{u"1/DOC"_s, {u"A:1"_s, u"A:2"_s}}, {u"1/NOTE"_s, {u"A:n"_s}}};
    CodeSearchState state({1}, 1);
    state.Execute();
    state.SetSelectedDocs({u"DOC"_s});
    ASSERT_EQ(state.FindNext(u"A"_s, marksOf(project)), CodeSearchStep::Found);
    state.SetSelectedDocs({u"NOTE"_s, u"DOC"_s});
    ASSERT_EQ(state.FindNext(u"A"_s, marksOf(project)), CodeSearchStep::Found);
    EXPECT_EQ(state.FoundName(), u"A:2"_s);
    // Dropping the variable searched starts over in the first one chosen.
    state.SetSelectedDocs({u"NOTE"_s});
    ASSERT_EQ(state.FindNext(u"A"_s, marksOf(project)), CodeSearchStep::Found);
    EXPECT_EQ(state.FoundName(), u"A:n"_s);
}

TEST(CodeSearch, AnotherCodeStartsANewSearchWhereTheLastOneStood)
{
    const Project project{{u"1/DOC"_s, {u"A:1"_s, u"B:1"_s}}, {u"2/DOC"_s, {u"B:2"_s}}};
    CodeSearchState state({1, 2}, 1);
    state.Execute();
    state.SetSelectedDocs({u"DOC"_s});
    EXPECT_EQ(allHits(state, u"A"_s, project), QStringList{u"1/DOC/A:1#0"_s});
    ASSERT_TRUE(state.AtEndOfCases());
    state.StartOver();
    EXPECT_EQ(state.FoundCount(), 0);
    EXPECT_FALSE(state.StartedAtFirst());
    EXPECT_EQ(allHits(state, u"B"_s, project), QStringList{u"2/DOC/B:2#0"_s});
    // From the last case the question comes once more, now for the new code.
    EXPECT_EQ(state.AtEnd(u"B"_s).question, u"Do you want to continue searching at the first case?"_s);
}

} // namespace
