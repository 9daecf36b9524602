// The Coding Table's documents of a project's case table: a coding the table removed takes its link row
// with it, in its own case only; the links of other codings and of the same coding pasted elsewhere stay.

#include "analysis/coding_table.h"

#include "store/project_fixture.h"

#include "platform/rtl/markers.h"
#include "platform/sidedb/side_schema.h"
#include "platform/sidedb/side_database.h"

using namespace Qt::StringLiterals;

namespace {

class CodingTableLinks : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        makeCaseTable();
        appendCase({{u"R3C_N0"_s, u"^CASE00001"_s}});
        appendCase({{u"R3C_N0"_s, u"^CASE00002"_s}});
        QString error;
        ASSERT_TRUE(dm().OpenSupDB(&error)) << error.toStdString();
        ASSERT_TRUE(dm().Table1.first());
    }

    // Every row of the Link table as "<RecordID>|<BookmarkID>".
    QStringList rows()
    {
        SideTable table;
        QStringList out;
        if (!table.open(dm().DB1, SideTables::Link))
            return {u"cannot open"_s};
        for (table.first(); !table.eof(); table.next())
            out << table.asString(u"RecordID"_s) + u'|' + table.asString(u"BookmarkID"_s);
        return out;
    }

    static QString mark(const QString &codingId)
    {
        return u"Theme:45000&Anna%"_s + codingId + Marker::BrokenBar + u"000"_s;
    }
};

TEST_F(CodingTableLinks, ARemovedCodingsLinkGoesInItsOwnCaseOnly)
{
    ASSERT_TRUE(dm().AppendLink(u"^CASE00001"_s, u"^CODING001"_s, u"removed"_s));
    ASSERT_TRUE(dm().AppendLink(u"^CASE00001"_s, u"^CODING002"_s, u"kept"_s));
    ASSERT_TRUE(dm().AppendLink(u"^CASE00002"_s, u"^CODING001"_s, u"pasted into case 2"_s));
    TableCodingTableDocuments documents(dm().Table1);
    QString error;
    ASSERT_TRUE(documents.codingsRemoved(1, {mark(u"^CODING001"_s)}, &error)) << error.toStdString();
    EXPECT_EQ(rows(), (QStringList{u"^CASE00001|^CODING002"_s, u"^CASE00002|^CODING001"_s}));
    // A coding without a link removes nothing.
    ASSERT_TRUE(documents.codingsRemoved(2, {mark(u"^CODING009"_s)}, &error)) << error.toStdString();
    EXPECT_EQ(rows().size(), 2);
}

} // namespace
