// The note of a change over every case in the working folder: written for the length of the change, read
// back after a crash, and told to the user with its codes.

#include "store/project/change_journal.h"

#include "store/folders.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(ChangeJournal, TheChangeIsNotedForItsScopeAndToldWithItsCodes)
{
    ResetTestHome();
    QDir().mkpath(WorkingFolder);
    struct Case
    {
        UnfinishedChange change;
        QString told;
    };
    const Case cases[] = {
        {{CodeChangeKind::Rename, {u"Stress"_s}, u"Tension \"at work\""_s},
         u"Renaming the code Stress to Tension \"at work\" was cut off"_s},
        {{CodeChangeKind::Merge, {u"Stress"_s}, u"Hours"_s}, u"Merging the code Stress into Hours was cut off"_s},
        {{CodeChangeKind::Merge, {u"Breaks"_s, u"Rest"_s}, u"Inner"_s},
         u"Merging the codes Breaks, Rest into Inner was cut off"_s},
        {{CodeChangeKind::Delete, {u"Café"_s}, QString()}, u"Deleting the code Café was cut off"_s},
        {{CodeChangeKind::Delete, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s}, QString()},
         u"Deleting the codes a, b, c, d, e, f, g, h, … was cut off"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        {
            const ChangeJournalScope journal(c.change);
            EXPECT_EQ(ReadUnfinishedChange(WorkingFolder), std::optional<UnfinishedChange>(c.change));
            EXPECT_TRUE(DescribeUnfinishedChange(c.change).startsWith(c.told)) << DescribeUnfinishedChange(c.change).toStdString();
        }
        EXPECT_FALSE(ReadUnfinishedChange(WorkingFolder).has_value());
        EXPECT_FALSE(QFile::exists(ChangeJournalFile(WorkingFolder)));
    }
    // A journal that does not read names no change.
    for (const QByteArray &damaged : {QByteArray("{\"change\":\"rename\",\"codes\":[\"A\"]}"), QByteArray("\x01\x02"),
                                      QByteArray("{\"change\":\"shred\",\"codes\":[\"A\"],\"to\":\"B\"}")}) {
        ASSERT_TRUE(writeFile(ChangeJournalFile(WorkingFolder), damaged));
        EXPECT_FALSE(ReadUnfinishedChange(WorkingFolder).has_value()) << damaged.toStdString();
    }
    QFile::remove(ChangeJournalFile(WorkingFolder));
}
