/*
 * Tests the links that tie a text to a coding within a case. A link is a row with a case id, a
 * coding id and its text; adding or removing one marks the project as modified, while reading does
 * not. Reading a case's links, removing one and recovering missing ones work on the current record
 * of the case table, so each test moves there first. Recovery takes the marks of pasted codings,
 * gets the coding ids out of them and copies links from other cases.
 */
#include "store/project/hyperlink_store.h"

#include "project_fixture.h"

#include "platform/rtl/markers.h"
#include "platform/sidedb/side_schema.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class Links : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        makeCaseTable();
        // Case ids of our own choice, one with a double quote in it.
        appendCase({{u"R3C_N0"_s, u"^CASE00001"_s}});
        appendCase({{u"R3C_N0"_s, u"^CASE00002"_s}});
        appendCase({{u"R3C_N0"_s, u"^CA\"E'0003"_s}});
        QString error;
        ASSERT_TRUE(dm().OpenSupDB(&error)) << error.toStdString();
        ASSERT_TRUE(dm().Table1.first());
        // Making the cases and opening the side database may already have counted as edits; from
        // here only the test's own calls do.
        ProjectModified = false;
        ModificationCounter = 0;
    }

    void goToCase(int record) { ASSERT_TRUE(dm().Table1.gotoRecord(record)); }

    // Every row of the Link table as "<RecordID>|<BookmarkID>|<Context>".
    QStringList rows()
    {
        // Uses a table object of its own, so a filter left on the data module's link table cannot
        // hide rows.
        SideTable table;
        QStringList out;
        if (!table.open(dm().DB1, SideTables::Link))
            return {u"cannot open"_s};
        for (table.first(); !table.eof(); table.next())
            out << table.asString(u"RecordID"_s) + u'|' + table.asString(u"BookmarkID"_s) + u'|'
                       + table.asString(u"Context"_s);
        return out;
    }

    // Builds a mark name as a coded text carries it: the coding id stands between the percent sign
    // and the broken bar.
    static QString mark(const QString &codingId)
    {
        return u"Theme:45000&Anna%"_s + codingId + Marker::BrokenBar + u"000"_s;
    }
};

} // namespace

TEST(LinkIds, CodingIdsOfMarkNames)
{
    const QString bar(Marker::BrokenBar);
    // The id runs from the percent sign to the next bar, but for 12 characters at most:
    // "^AB12CD34E" has 10, so two more are taken when no bar ends it. A bar before the percent
    // sign gives no id.
    const struct { QString name; QString id; } cases[] = {
        {u"Theme:45000&Anna%^AB12CD34E"_s + bar + u"001"_s, u"^AB12CD34E"_s},
        {u"Theme:45000&Anna%^AB12CD34E-000-and-more"_s, u"^AB12CD34E-0"_s},   // 12 characters
        {u"Theme:45000&Anna%12345"_s + bar, u"12345"_s},
        {u"no percent sign"_s, QString()},
        {u"odd"_s + bar + u"%^X"_s, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CodingIdOfMark(c.name), c.id) << c.name.toStdString();
}

TEST_F(Links, AppendedLinksAreReadBackAndCounted)
{
    EXPECT_TRUE(dm().AppendLink(u"^CASE00001"_s, u"^CODING001"_s, u"first link"_s));
    EXPECT_EQ(ModificationCounter, 1);
    EXPECT_TRUE(ProjectModified);
    EXPECT_EQ(ReadProjectSetting(u"OPTIONS"_s, u"SUP Modified"_s), u"T"_s);

    // Reading a link is no edit.
    EXPECT_EQ(dm().GetLink(u"^CODING001"_s), u"first link"_s);
    EXPECT_EQ(dm().GetLink(u"^NOTHERE"_s), QString());
    EXPECT_EQ(ModificationCounter, 1);

    // The old entry shows that the list is replaced, not added to.
    QStringList list{u"stale"_s};
    dm().RetrieveCaseLinks(list, false);
    EXPECT_EQ(list, QStringList{u"^CODING001\tfirst link"_s});
    goToCase(2);
    dm().RetrieveCaseLinks(list, false);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(Links, RemovingALinkTouchesOnlyTheCurrentCase)
{
    // A coding pasted into another case carries the same id there.
    ASSERT_TRUE(dm().AppendLink(u"^CASE00001"_s, u"^CODING001"_s, u"in case 1"_s));
    ASSERT_TRUE(dm().AppendLink(u"^CASE00002"_s, u"^CODING001"_s, u"in case 2"_s));
    ASSERT_TRUE(dm().AppendLink(u"^CASE00002"_s, u"^CODING002"_s, u"stored without its suffix"_s));
    // Three removals follow, and each counts as one edit, even the last, which finds no row; hence
    // the 3 at the end.
    ModificationCounter = 0;
    goToCase(2);
    QString error;
    ASSERT_TRUE(dm().RemoveLink(u"^CODING001"_s, &error)) << error.toStdString();
    EXPECT_EQ(rows(), QStringList({u"^CASE00001|^CODING001|in case 1"_s, u"^CASE00002|^CODING002|stored without its suffix"_s}));
    // The id with its memo-type suffix: no row holds it whole, so the first 10 characters decide.
    ASSERT_TRUE(dm().RemoveLink(u"^CODING002-000"_s, &error)) << error.toStdString();
    EXPECT_EQ(rows(), QStringList{u"^CASE00001|^CODING001|in case 1"_s});
    // Nothing to remove: still an edit and still marked.
    ASSERT_TRUE(WriteProjectSetting(u"OPTIONS"_s, u"SUP Modified"_s, u"F"_s));
    ASSERT_TRUE(dm().RemoveLink(u"^CODING001"_s, &error));
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(ModificationCounter, 3);
    EXPECT_EQ(ReadProjectSetting(u"OPTIONS"_s, u"SUP Modified"_s), u"T"_s);
    // Removal must take its filter off the table again, unlike reading a case's links, which
    // leaves it on.
    EXPECT_FALSE(dm().LinkTable.isFiltered());
}

// The id holds both kinds of quote, so putting either kind around it is not enough to make a valid
// filter text.
TEST_F(Links, ACaseIdWithQuotesFiltersSafely)
{
    ASSERT_TRUE(dm().AppendLink(u"^CA\"E'0003"_s, u"^Q1"_s, u"quoted case"_s));
    ASSERT_TRUE(dm().AppendLink(u"^CASE00001"_s, u"^Q2"_s, u"other case"_s));
    goToCase(3);
    QStringList list;
    dm().RetrieveCaseLinks(list, false);
    EXPECT_EQ(list, QStringList{u"^Q1\tquoted case"_s});
    EXPECT_TRUE(dm().LinkTable.isFiltered());   // stays filtered on the current case
    QString error;
    ASSERT_TRUE(dm().RemoveLink(u"^Q1"_s, &error)) << error.toStdString();
    EXPECT_EQ(rows(), QStringList{u"^CASE00001|^Q2|other case"_s});
}

TEST_F(Links, FastBrowsingLeavesTheListAloneUnlessForced)
{
    ASSERT_TRUE(dm().AppendLink(u"^CASE00001"_s, u"^CODING001"_s, u"link"_s));
    // In this mode a plain call returns without touching the list, and only the forced one reads
    // the links.
    FastBrowsingMode = true;
    QStringList list{u"unchanged"_s};
    dm().RetrieveCaseLinks(list, false);
    EXPECT_EQ(list, QStringList{u"unchanged"_s});
    dm().RetrieveCaseLinks(list, true);
    EXPECT_EQ(list, QStringList{u"^CODING001\tlink"_s});
}

TEST_F(Links, PastedCodingsGetTheirLinksOnce)
{
    ASSERT_TRUE(dm().AppendLink(u"^CASE00001"_s, u"^CODING001"_s, u"from case 1"_s));
    // Both case 1 and case 3 have a link for this coding; just one may be copied, and it is the
    // one from case 1.
    ASSERT_TRUE(dm().AppendLink(u"^CA\"E'0003"_s, u"^CODING001"_s, u"from case 3"_s));
    ASSERT_TRUE(dm().AppendLink(u"^CASE00001"_s, u"^CODING002"_s, u"second"_s));
    ASSERT_TRUE(dm().AppendLink(u"^CASE00001"_s, u"^UNRELATED"_s, u"not pasted"_s));
    ASSERT_TRUE(dm().AppendLink(u"^CASE00002"_s, u"^OWN000001"_s, u"already here"_s));
    goToCase(2);
    QSignalSpy changed(&dm(), &TDM::CaseLinksChanged);
    const QStringList marks{mark(u"^CODING001"_s), mark(u"^CODING002"_s), mark(u"^OWN000001"_s),
                            u"Theme:45000&Anna%^NOLINK0001"_s};
    // Two of the four marks lead to a copy: the third coding already has its link in case 2, and
    // the last has none anywhere.
    EXPECT_EQ(dm().RecoverMissingLinks(marks), 2);
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the full list of the case, including the link that was there before.
    QStringList links = changed.first().first().toStringList();
    // The order of the list is not part of what is tested.
    links.sort();
    EXPECT_EQ(links, QStringList({u"^CODING001\tfrom case 1"_s, u"^CODING002\tsecond"_s,
                                  u"^OWN000001\talready here"_s}));
    // The links are there now, so a second run adds nothing and sends no signal.
    EXPECT_EQ(dm().RecoverMissingLinks(marks), 0);
    EXPECT_EQ(changed.count(), 1);
}
