// The Coding Table's order by text: the comparison itself on the cases that decide it, and the places the
// radix sort gives, held against the comparison on lists made to meet every corner of it (case, markup,
// texts that begin others, repeated texts, code units beyond the first plane, NUL), short ones pair by pair
// and a long one along its sorted order; the progress and its Stop.

#include "analysis/coding_table_order.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>


using namespace Qt::StringLiterals;

namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

TEST(CodingTableOrder, ComparesThePlainTextFoldedUnitByUnit)
{
    struct Case
    {
        QString a;
        QString b;
        int order;
    };
    const Case cases[] = {
        {u"apple crumble"_s, u"Apple pie"_s, -1},
        {u"<B>Banana</B> bread"_s, u"banana BREAD"_s, 0},          // markup and case left out
        {u"ab"_s, u"ab<B>c</B>"_s, -1},                            // a beginning of the other comes first
        {u"ab<B></B>"_s, u"ab"_s, 0},
        {u"<b>x"_s, u"x"_s, -1},                                   // only "<B>" and "</B>" are markup
        {u"a<c"_s, u"a<B>c"_s, -1},                                // '<' is a character where no markup starts
        {QString(), QString(), 0},
        {QString(), u"<B></B>"_s, 0},
        {u"\u212A"_s, u"k"_s, 0},                                   // KELVIN SIGN folds to k
        {u"\u00C9t\u00E9"_s, u"\u00E9T\u00C9"_s, 0},
        {u"z"_s, u"\u00E9"_s, -1},                                  // code units, not a language's order
        {u"\U00010400"_s, u"\U00010428"_s, -1},                     // a surrogate pair is not folded
        {u"ab"_s, u"ab"_s + QChar(0), -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Sign(ComparePlainTexts(c.a, c.b)), c.order) << c.a.toStdString() << " | " << c.b.toStdString();
        EXPECT_EQ(Sign(ComparePlainTexts(c.b, c.a)), -c.order) << c.b.toStdString() << " | " << c.a.toStdString();
    }
}

// Texts of pieces chosen so that many share long beginnings, differ in case or markup only, or repeat.
QList<QString> TrickyTexts(int count, quint32 seed)
{
    static const QString pieces[] = {u"a"_s, u"A"_s, u"b"_s, u"<B>"_s, u"</B>"_s, u"<"_s, u"B>"_s, u"/"_s,
                                     QString(QChar(0)), u"\U00010400"_s, u"\U00010428"_s, u"\u212A"_s, u"k"_s,
                                     u"\u00E9"_s, u"\u00C9"_s, u"the "_s, u"The "_s};
    QRandomGenerator random(seed);
    QList<QString> texts;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && random.bounded(4) == 0) {
            texts.append(texts.at(random.bounded(i)));   // repeated as it is
            continue;
        }
        QString text;
        for (int n = int(random.bounded(14)); n > 0; --n)
            text += pieces[random.bounded(int(std::size(pieces)))];
        texts.append(text);
    }
    return texts;
}

// Every pair of places stands as the comparison says.
void ExpectPlacesFollowTheComparison(const QList<QString> &texts)
{
    const QList<int> places =
        PlainTextPlaces(texts.size(), [&texts](qsizetype i) { return QStringView(texts.at(i)); }).value();
    ASSERT_EQ(places.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = 0; j < texts.size(); ++j) {
            const int expected = Sign(ComparePlainTexts(texts.at(i), texts.at(j)));
            const int got = Sign(places.at(i) - places.at(j));
            if (got != expected) {
                ADD_FAILURE() << "\"" << texts.at(i).toStdString() << "\" against \"" << texts.at(j).toStdString()
                              << "\": places " << places.at(i) << ", " << places.at(j);
                return;
            }
        }
    }
}

// A long list: in the comparison's order, each text's place is the one of the text before it when they compare
// equal, and larger when it comes after.
void ExpectPlacesFollowTheSortedOrder(const QList<QString> &texts)
{
    const QList<int> places =
        PlainTextPlaces(texts.size(), [&texts](qsizetype i) { return QStringView(texts.at(i)); }).value();
    ASSERT_EQ(places.size(), texts.size());
    QList<qsizetype> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&texts](qsizetype a, qsizetype b) { return ComparePlainTexts(texts.at(a), texts.at(b)) < 0; });
    for (qsizetype i = 1; i < order.size(); ++i) {
        const qsizetype before = order.at(i - 1);
        const qsizetype after = order.at(i);
        const bool equal = ComparePlainTexts(texts.at(before), texts.at(after)) == 0;
        if (equal ? places.at(before) != places.at(after) : places.at(before) >= places.at(after)) {
            ADD_FAILURE() << "\"" << texts.at(before).toStdString() << "\" then \"" << texts.at(after).toStdString()
                          << "\": places " << places.at(before) << ", " << places.at(after);
            return;
        }
    }
}

TEST(CodingTableOrder, PlacesOfALongListFollowTheComparison)
{
    ExpectPlacesFollowTheSortedOrder(TrickyTexts(100000, 4));
}

// The progress hears of the texts read as they are read, and its false stops the work with nothing.
TEST(CodingTableOrder, TheProgressIsToldAndCanStop)
{
    const QList<QString> texts = TrickyTexts(50000, 5);
    const auto text = [&texts](qsizetype i) { return QStringView(texts.at(i)); };
    QList<qsizetype> told;
    const auto places = PlainTextPlaces(texts.size(), text, [&told](qsizetype done, qsizetype total) {
        EXPECT_EQ(total, 50000);
        told.append(done);
        return true;
    });
    ASSERT_TRUE(places.has_value());
    EXPECT_GT(told.size(), 1);
    EXPECT_TRUE(std::is_sorted(told.cbegin(), told.cend()));
    int calls = 0;
    EXPECT_FALSE(PlainTextPlaces(texts.size(), text, [&calls](qsizetype, qsizetype) { return ++calls < 2; }).has_value());
    EXPECT_EQ(calls, 2);
}

TEST(CodingTableOrder, PlacesFollowTheComparisonOnEveryPair)
{
    for (const quint32 seed : {1u, 2u, 3u})
        ExpectPlacesFollowTheComparison(TrickyTexts(700, seed));
    ExpectPlacesFollowTheComparison({});
    ExpectPlacesFollowTheComparison({u"only"_s});
    // One text many times, and texts whose first digits are all alike (long common beginnings).
    ExpectPlacesFollowTheComparison(QList<QString>(300, u"R: the same answer, <B>the</B> same words"_s));
    QList<QString> alike;
    for (int i = 0; i < 300; ++i)
        alike.append(u"R: I think that "_s + QString::number(i % 37) + QString(i % 3, u'x'));
    ExpectPlacesFollowTheComparison(alike);
}

} // namespace
