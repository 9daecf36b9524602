/*
 * Checks how codes are chosen by their frequency and how a code tree becomes a check list, using
 * plain values instead of windows or a project. The frequency cases form a table: made-up coding
 * names go document by document into one frequency list, and the codes that reach a minimum are
 * compared with the expected ones. The tree cases pass flat item lists, nested only by their level
 * numbers, through pruning and check propagation, and then try the form size on a few numbers.
 */
#include "mainwin/code_selection_rules.h"

#include "platform/rtl/markers.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Bar(Marker::BrokenBar);

// For Stress, Tulip and ^A this gives "Stress:45000&Tulip%^A-000" and the closing bar. Different
// ids keep two codings of the same code apart as strings.
QString coding(const QString &code, const QString &coder, const QString &id)
{
    return code + u":45000&"_s + coder + u"%"_s + id + u"-000"_s + Bar;
}

// The documents of a small project: (record number, the names of one document's codings).
struct Document
{
    // Stands for the case: two documents with the same number count once for CaseOccurrence but
    // add up for Frequency.
    int record;
    QStringList names;
};

QStringList countAndChoose(const QList<Document> &documents, const FrequencyScope &scope, FrequencyType type,
                           int minimum)
{
    // One list takes in all documents and is reset only once, before the loop, so counts add up
    // across records.
    FastStringList freq;
    ResetFrequencyList(freq);
    for (const Document &document : documents)
        CountRecordCodings(freq, document.record, document.names, scope);
    return CodesReachingMinimum(freq, type, minimum);
}

TEST(CodeFrequency, CountsCodingsAndCasesAsTheCoderMaySee)
{
    const FrequencyScope tulip{u"Tulip"_s, true, {}};
    const QList<Document> threeInTwo{
        {1, {coding(u"Stress"_s, u"Tulip"_s, u"^A"_s), coding(u"Stress"_s, u"Tulip"_s, u"^B"_s)}},
        {2, {coding(u"Stress"_s, u"Tulip"_s, u"^C"_s)}}};
    // One coding in each of two document variables of one case: 2 codings, 1 case.
    const QList<Document> twoVariables{{1, {coding(u"Hours"_s, u"Tulip"_s, u"^A"_s)}},
                                       {1, {coding(u"Hours"_s, u"Tulip"_s, u"^B"_s)}}};
    // Bob's two codings and Tulip's one make 3 while others' codings are visible. With the flag
    // false only Tulip's one is left, below the minimum of 2.
    const QList<Document> otherCoder{{1, {coding(u"Stress"_s, u"Bob"_s, u"^A"_s), coding(u"Stress"_s, u"Bob"_s, u"^B"_s)}},
                                     {2, {coding(u"Stress"_s, u"Tulip"_s, u"^C"_s)}}};
    // Each code occurs once, but the scope's tab-separated pairs put both under Work, so Work
    // reaches 2 and neither code is returned under its own name.
    const QList<Document> grouped{{1, {coding(u"Stress"_s, u"Tulip"_s, u"^A"_s), coding(u"Hours"_s, u"Tulip"_s, u"^B"_s)}}};
    const struct {
        const char *what;
        QList<Document> documents;
        FrequencyScope scope;
        FrequencyType type;
        int minimum;
        QStringList expected;
    } cases[] = {
        {"3 codings in 2 cases, frequency 3", threeInTwo, tulip, FrequencyType::Frequency, 3, {u"Stress"_s}},
        {"3 codings in 2 cases, cases 3", threeInTwo, tulip, FrequencyType::CaseOccurrence, 3, {}},
        {"3 codings in 2 cases, cases 2", threeInTwo, tulip, FrequencyType::CaseOccurrence, 2, {u"Stress"_s}},
        {"two variables of one case, frequency 2", twoVariables, tulip, FrequencyType::Frequency, 2, {u"Hours"_s}},
        {"two variables of one case, cases 2", twoVariables, tulip, FrequencyType::CaseOccurrence, 2, {}},
        {"another coder's codings seen", otherCoder, tulip, FrequencyType::Frequency, 3, {u"Stress"_s}},
        {"another coder's codings without the right", otherCoder, {u"Tulip"_s, false, {}}, FrequencyType::Frequency,
         2, {}},
        {"a virtual group under its name", grouped,
         {u"Tulip"_s, true, {u"Stress\tWork"_s, u"Hours\tWork"_s}}, FrequencyType::Frequency, 2, {u"Work"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(countAndChoose(c.documents, c.scope, c.type, c.minimum), c.expected) << c.what;
}

} // namespace

namespace {

SelectionTreeItem item(int level, int state, const char *text, bool checked = false)
{
    return {level, state, QString::fromUtf8(text), checked};
}

TEST(CheckModeTreeRule, PrunesChecksAndPropagates)
{
    const QList<SelectionTreeItem> tree{
        item(0, 0, "Work"),           // category with codes
        item(1, 2, "Hours"),
        item(1, 2, "Breaks"),
        item(0, 0, "Empty"),          // category with nothing beneath: goes
        item(0, 0, "Kept empty"),     // named by the check list: stays
        item(0, 6, "Group"),          // virtual group
        item(1, 3, "In group"),       // named: stays
        item(1, 3, "Not listed"),     // goes
        item(0, 2, "Family"),
    };
    // Group is not listed either, yet it stays because In group survives beneath it. Its check,
    // like that of Work, comes from the items below.
    const QList<CheckListEntry> checks{{u"Hours"_s, true}, {u"Breaks"_s, true}, {u"Kept empty"_s, false},
                                       {u"In group"_s, true}, {u"Family"_s, false}};
    const QList<SelectionTreeItem> expected{
        item(0, 0, "Work", true),   item(1, 2, "Hours", true),    item(1, 2, "Breaks", true),
        item(0, 0, "Kept empty"),   item(0, 6, "Group", true),    item(1, 3, "In group", true),
        item(0, 2, "Family"),
    };
    EXPECT_EQ(CheckModeTree(tree, checks), expected);

    // One unchecked code unchecks its category.
    QList<CheckListEntry> oneOff = checks;
    oneOff[1].checked = false;
    EXPECT_FALSE(CheckModeTree(tree, oneOff).at(0).checked);

    // Clearing Work at index 0 must reach Hours and Breaks at 1 and 2 and stop at the next item of
    // level 0. Index 4 is Group.
    QList<SelectionTreeItem> items = expected;
    PropagateCheck(items, 0, false);
    EXPECT_FALSE(items.at(1).checked);
    EXPECT_FALSE(items.at(2).checked);
    EXPECT_TRUE(items.at(4).checked) << "the next category keeps its check";
}

TEST(CheckModeTreeRule, FormSizeFollowsItemsAndScreen)
{
    const QSize screen(1000, 800);
    // The height is items times row height plus 60 plus 8, so 10 * 20 + 68 = 268, held to the
    // given share of the screen: 0.8 * 800 = 640 or 0.85 * 800 = 680. The width here stays between
    // 300 and 850, whichever share is given.
    EXPECT_EQ(SelectionFormSize(0, 20, 100, 60, screen, 0.8), QSize(300, 68));
    EXPECT_EQ(SelectionFormSize(10, 20, 400, 60, screen, 0.8), QSize(600, 268));
    EXPECT_EQ(SelectionFormSize(100, 20, 1000, 60, screen, 0.8), QSize(850, 640));
    EXPECT_EQ(SelectionFormSize(100, 20, 10, 60, screen, 0.85), QSize(300, 680));
}

} // namespace
