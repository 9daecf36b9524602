/*
 * Plants bookmarks in an in-memory document and checks the PosSet list that CollectCodingPositions
 * builds from a list of wanted names. Each entry's start and end must equal what FindMark reports
 * for the same bookmark, so the two ways of locating a mark are held together. The wanted list is
 * also changed by the call: it goes in unsorted and comes back sorted.
 */
#include "store/project/coding_positions.h"

#include "platform/richtext/rich_text_document.h"

#include "support/qt_printers.h"

#include <QTextCursor>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
void markRange(RichTextDocument &document, int from, int to, const QString &name)
{
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    document.insertMark(cursor, MarkKind::Bookmark, name);
}
} // namespace

TEST(CodingPositions, ListsTheWantedCodingsInDocumentOrder)
{
    RichTextDocument document;
    document.setPlainText(u"alpha beta gamma delta"_s);
    markRange(document, 11, 16, u"Later:45000&Tulip%^abc"_s);
    markRange(document, 0, 5, u"First:45000&Tulip%^def"_s);
    markRange(document, 6, 10, u"NoColon"_s);
    markRange(document, 17, 22, u"Other:45000&Tulip%^ghi"_s);

    QStringList wanted{u"NoColon"_s, u"Later:45000&Tulip%^abc"_s, u"First:45000&Tulip%^def"_s};
    // The stale entry must be gone afterwards: three wanted names give exactly three entries, and
    // the Other mark, which nobody asked for, gives none.
    QList<PosSet> list{PosSet{u"stale"_s, u"stale"_s, 1, 2}};
    CollectCodingPositions(&document, wanted, list);

    EXPECT_TRUE(std::is_sorted(wanted.cbegin(), wanted.cend()));
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(0).CodeName, u"First"_s);
    EXPECT_EQ(list.at(1).CodeName, QString());   // a name without ':' has no code
    EXPECT_EQ(list.at(1).BookmarkName, u"NoColon"_s);
    EXPECT_EQ(list.at(2).CodeName, u"Later"_s);
    for (const PosSet &set : list) {
        const auto mark = FindMark(&document, MarkKind::Bookmark, set.BookmarkName);
        ASSERT_TRUE(mark.has_value());
        EXPECT_EQ(set.StartPos, mark->startPos);
        EXPECT_EQ(set.EndPos, mark->endPos);
        EXPECT_LT(set.StartPos, set.EndPos);
    }

    ClearPosList(list);
    EXPECT_TRUE(list.isEmpty());
    // The three wanted names are still set here, so the empty result comes from the null document
    // alone.
    CollectCodingPositions(nullptr, wanted, list);
    EXPECT_TRUE(list.isEmpty());
}

TEST(CodingPositions, NoOpenTableGivesRecordZero)
{
    EXPECT_EQ(RecNoText(), u"0"_s);
}
