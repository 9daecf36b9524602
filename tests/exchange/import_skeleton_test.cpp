// The one skeleton every importer runs: whatever way an import ends before its last phase, no member file
// is left in the work folder and the outcome says why; the last phase counts what was made.

#include "exchange/import/import_skeleton.h"
#include "exchange/import/import_support.h"

#include "exchange_fixture.h"
#include "store/coding/import_codebook.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The order here fixes the order of the values in each appended row: NAME first, then AGE.
QList<NewVariable> twoVariables()
{
    return {ImportVariable(u"NAME"_s, NewVariableKind::LongText), ImportVariable(u"AGE"_s, NewVariableKind::Integer)};
}

// Lists plain files only, sorted by name, so an empty list means the import left nothing behind.
QStringList membersIn(const QTemporaryDir &work)
{
    return QDir(work.path()).entryList(QDir::Files, QDir::Name);
}

TEST(ImportSkeleton, EveryWayOutBeforeTheLastPhaseLeavesNoMemberFile)
{
    struct Ending
    {
        const char *name;
        std::function<void(ImportSkeleton &)> end;
        bool stopped;
        QString error;
    };
    // Both stop() and fail() return false, which lets an importer end with "return
    // import.fail(...)". The first entry does neither, so it is marked as not ok with no error and
    // no stop.
    const Ending endings[] = {
        {"returns early", [](ImportSkeleton &) {}, false, QString()},
        {"stopped", [](ImportSkeleton &import) { EXPECT_FALSE(import.stop()); }, true, QString()},
        {"failed", [](ImportSkeleton &import) { EXPECT_FALSE(import.fail(u"The file ends too soon."_s)); }, false,
         u"The file ends too soon."_s},
    };
    for (const Ending &ending : endings) {
        QTemporaryDir work;
        ImportOutcome outcome;
        {
            // The inner block destroys the skeleton before the outcome is checked. For an import
            // that merely returns early, the destructor is the only thing left to remove the
            // files. The outcome is declared outside because the skeleton writes to it.
            ImportSkeleton import(work.path(), outcome);
            ASSERT_TRUE(import.create(twoVariables())) << ending.name << ": " << outcome.error.toStdString();
            ASSERT_TRUE(import.append({u"Ann"_s, 30}, [](const QString &why) { return why; })) << ending.name;
            // Shows that there were files to remove; without this the empty list at the end would
            // prove nothing.
            EXPECT_FALSE(membersIn(work).isEmpty()) << ending.name;
            ending.end(import);
        }
        EXPECT_FALSE(outcome.ok) << ending.name;
        EXPECT_EQ(outcome.stopped, ending.stopped) << ending.name;
        EXPECT_EQ(outcome.error, ending.error) << ending.name;
        EXPECT_EQ(membersIn(work), QStringList()) << ending.name;
    }
}

TEST(ImportSkeleton, TheLastPhaseWritesTheProjectAndCountsIt)
{
    QTemporaryDir work;
    ImportOutcome outcome;
    {
        ImportSkeleton import(work.path(), outcome);
        ASSERT_TRUE(import.create(twoVariables()));
        ASSERT_TRUE(import.append({u"Ann"_s, 30}, [](const QString &why) { return why; }));
        // An empty QVariant leaves AGE without a value, and the row still counts as a case, which
        // makes two.
        ASSERT_TRUE(import.append({u"Bo"_s, QVariant()}, [](const QString &why) { return why; }));
        // Once this has succeeded, the destructor must leave the files in place, as the member
        // list after the block shows.
        EXPECT_TRUE(import.finish()) << outcome.error.toStdString();
    }
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.cases, 2);
    EXPECT_EQ(outcome.variables, 2);
    const QStringList members = membersIn(work);
    EXPECT_TRUE(members.contains(u"TesseraProj.DBF"_s)) << members.join(u' ').toStdString();
    EXPECT_TRUE(members.contains(u"TesseraProj.STR"_s)) << members.join(u' ').toStdString();
}

TEST(ImportSkeleton, AnotherProgramsProjectGetsItsCodebookAndReportAndFailsWhole)
{
    ImportCodebook codebook(false, ImportHueStep::BeforeEachCode);
    // The category is made first, as its return value is the parent under which the code is
    // placed.
    codebook.addCode(u"Trust"_s, codebook.addCategory(u"Codebook"_s));
    ImportReport report;
    report.add(u"Quotation 3 lies outside its document"_s);

    QTemporaryDir work;
    ImportOutcome outcome;
    {
        ImportSkeleton import(work.path(), outcome);
        ASSERT_TRUE(import.create(twoVariables()));
        ASSERT_TRUE(import.finish(codebook, report)) << outcome.error.toStdString();
        EXPECT_TRUE(outcome.ok);
        // A report that has entries puts a lead line before them, so one finding gives two notes.
        EXPECT_EQ(outcome.notes,
                  (QStringList{u"Not everything could be imported:"_s, u"Quotation 3 lies outside its document"_s}));
        EXPECT_TRUE(membersIn(work).contains(u"TesseraProj.NVJ"_s, Qt::CaseInsensitive))
            << membersIn(work).join(u' ').toStdString();

        // A step after the last phase that fails (the users cannot be written) takes the project back.
        import.fail(u"The users of the new project cannot be written."_s);
    }
    // finish() had already set this to true and written the files; a later fail() must undo both.
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(membersIn(work), QStringList());
}

TEST(ImportSkeleton, ACaseTableThatCannotBeMadeSaysWhyWithTheImportersOwnLead)
{
    QTemporaryDir work;
    // A plain file stands where the path needs a folder, so nothing can be created beneath it,
    // whatever rights the user has.
    QFile blocker(QDir(work.path()).filePath(u"not a folder"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ImportOutcome outcome;
    {
        ImportSkeleton import(QDir(work.path()).filePath(u"not a folder/work"_s), outcome);
        // The reason takes the place of %1 in the importer's text. Only the lead is compared
        // below, because the wording of the reason is not fixed here.
        EXPECT_FALSE(import.create(twoVariables(), u"Not successful\r\n%1"_s));
    }
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.error.startsWith(u"Not successful\r\n"_s)) << outcome.error.toStdString();
    // The file that was there before the import is still there: cleaning up touches only what the
    // import made.
    EXPECT_EQ(membersIn(work), QStringList{u"not a folder"_s});
}

} // namespace
