/*
 * Checks the functions around opening and closing a project: telling packages from other files,
 * the list of recent files, command-line arguments, default settings, recovery names, the
 * thesaurus file and the saved session values. Most tests pass plain strings or an in-memory
 * IniFile and compare the result. Those that depend on a file's existence create it in a temporary
 * folder or the test home first, since the same path can give a different result when the file is
 * absent.
 */
#include "store/project/project_session.h"

#include "store/folders.h"
#include "store/ini_file.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An unreadable file gives an empty array, so comparing against expected text also fails when the
// file is missing.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the file or cuts it down to a single byte, and reports success only if that byte was
// accepted.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// One path with its two expected results. The name becomes part of the test's name, so it must be
// unique and made of letters, digits and underscores only.
struct PathCase
{
    const char *name;
    QString path;
    bool package;
    QString recent;
};

class PackagePathTest : public testing::TestWithParam<PathCase>
{
};

TEST_P(PackagePathTest, PackagesGoByExtensionAndRecentEntriesKeepTheirKind)
{
    EXPECT_EQ(IsPackagePath(GetParam().path), GetParam().package);
    EXPECT_EQ(RecentFileEntry(GetParam().path), GetParam().recent);
}

// Only the last extension counts, in any case: "a.tsp.d" is a folder name and ".tsp.bak" is no
// package. Package and project extensions are kept in lower case, others become .nvj, so
// Study.tsp.bak is listed as Study.tsp.nvj. The member file TesseraProj gives an empty entry, as
// it is not a file the user opened.
INSTANTIATE_TEST_SUITE_P(Session, PackagePathTest, testing::Values(
    PathCase{"tsp", u"/p/Study.TSP"_s, true, u"/p/Study.tsp"_s},
    PathCase{"nvz_stays_nvz", u"/p/Old.NVZ"_s, true, u"/p/Old.nvz"_s},
    PathCase{"table_listed_as_settings", u"/p/Survey.dbf"_s, false, u"/p/Survey.nvj"_s},
    PathCase{"nrj", u"/p/Other.NRJ"_s, false, u"/p/Other.nrj"_s},
    PathCase{"tsp_inside_a_folder_name", u"/p/a.tsp.d/Survey.nvj"_s, false, u"/p/a.tsp.d/Survey.nvj"_s},
    PathCase{"backup_copy", u"/p/Study.tsp.bak"_s, false, u"/p/Study.tsp.nvj"_s},
    PathCase{"member_file", u"/work/TesseraProj.nvj"_s, false, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

// Twelve additions to a list of ten push out the two oldest, P1 and P2, so P3 is last.
TEST(RecentFiles, NewOnTopKnownKeepsItsPlaceAndTenAtMost)
{
    RecentFileList list;
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(list.add(u"/p/P%1.tsp"_s.arg(i)));
    ASSERT_EQ(list.entries().size(), RecentFileList::MaxEntries);
    EXPECT_EQ(list.entries().first(), u"/p/P12.tsp"_s);
    EXPECT_EQ(list.entries().last(), u"/p/P3.tsp"_s);

    // Paths are compared without regard to case, so this is the known P5. Adding it succeeds but
    // neither moves it nor makes the list longer.
    EXPECT_TRUE(list.add(u"/P/p5.TSP"_s));
    EXPECT_EQ(list.entries().first(), u"/p/P12.tsp"_s);
    EXPECT_EQ(list.entries().size(), 10);
    // The member file has no recent entry, so there is nothing to add.
    EXPECT_FALSE(list.add(u"/w/TesseraProj.DBF"_s));

    // A clicked entry leaves the list and comes back on top.
    EXPECT_TRUE(list.remove(u"/p/P5.tsp"_s));
    EXPECT_TRUE(list.add(u"/p/P5.tsp"_s));
    EXPECT_EQ(list.entries().first(), u"/p/P5.tsp"_s);
}

// Of the four stored entries, Gone.tsp does not exist and Table.nvj exists but is no package, so
// two remain. Writing numbers them afresh: the entry read from key 3 is written under key 2.
TEST(RecentFiles, StartUpKeepsExistingPackagesInTheirOrder)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(u"First.tsp"_s);
    const QString second = dir.filePath(u"Second.nvz"_s);
    ASSERT_TRUE(touch(first));
    ASSERT_TRUE(touch(second));
    ASSERT_TRUE(touch(dir.filePath(u"Table.nvj"_s)));
    IniFile settings;
    settings.setText(u"[MRU]\n1=%1\n2=%2\n3=%3\n4=%4\n"_s.arg(first, dir.filePath(u"Gone.tsp"_s), second,
                                                         dir.filePath(u"Table.nvj"_s)));
    RecentFileList list;
    list.read(settings);
    EXPECT_EQ(list.entries(), (QStringList{first, second}));

    IniFile written;
    ASSERT_TRUE(list.write(written));
    EXPECT_EQ(written.sectionKeys(u"MRU"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(written.readString(u"MRU"_s, u"2"_s), second);
}

TEST(CommandLine, SchemeIsRemovedInAnyCaseAndPathsMadeFull)
{
    const CommandLineTarget target = ParseCommandLine({u"tESSERA:/data/My Study.tsp"_s, u"Case=^ABCDEFGHI"_s, u"Var=DOC"_s});
    EXPECT_EQ(target.file, u"/data/My Study.tsp"_s);
    EXPECT_EQ(target.caseArg, u"Case=^ABCDEFGHI"_s);
    EXPECT_EQ(target.varArg, u"Var=DOC"_s);

    // A relative path is completed from the current folder, so the expected value is built from it
    // too.
    EXPECT_EQ(ParseCommandLine({u"rel/x.tsp"_s}).file, QDir::cleanPath(QDir::currentPath() + u"/rel/x.tsp"_s));
    EXPECT_TRUE(ParseCommandLine({}).file.isEmpty());
    EXPECT_TRUE(ParseCommandLine({u"Tessera:"_s}).file.isEmpty());
}

// The same file arrives as a file URL, an escaped link or a plain path behind the scheme. The
// escapes are resolved because the file exists; for a name that matches no file the text is left
// as written.
TEST(CommandLine, LinksAndFileUrlsTheDesktopHandsOverNameTheirFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The space in the name is what forces an escape, "%20", into the encoded forms.
    const QString study = dir.filePath(u"My Study.tsp"_s);
    QFile file(study);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Without its scheme a local file URL still begins with the two slashes of an empty authority.
    // One case below removes those two characters to get a link that has only the path.
    const QString encoded = QString::fromUtf8(QUrl::fromLocalFile(study).toEncoded(QUrl::RemoveScheme));
    ASSERT_TRUE(encoded.contains(u"%20"_s));

    struct Case
    {
        QStringList arguments;
        QString file;
        QString caseArg;
        QString varArg;
    };
    // The query of a link supplies the case and variable, with %5E decoded to '^'. Where a
    // separate argument names a case too, it wins: ^Y over ^X.
    const Case cases[] = {
        // A file opened from the file manager: a file URL.
        {{QUrl::fromLocalFile(study).toString(QUrl::FullyEncoded)}, study, {}, {}},
        // A link clicked on the desktop: the whole URL, the case and variable in its query.
        {{u"tessera:"_s + encoded + u"?Case=%5EABCDEFGHI&Var=DOC"_s}, study, u"Case=^ABCDEFGHI"_s, u"Var=DOC"_s},
        {{u"Tessera:"_s + encoded + u"?Case=^X"_s, u"Case=^Y"_s}, study, u"Case=^Y"_s, {}},   // arguments win
        // A link written with escapes but no authority, and one written as the path stands.
        {{u"TESSERA:"_s + QString(encoded).remove(0, 2) + u"?Var=DOC"_s}, study, {}, u"Var=DOC"_s},
        {{u"Tessera:"_s + study, u"Case=^Z"_s}, study, u"Case=^Z"_s, {}},
    };
    for (const Case &c : cases) {
        const CommandLineTarget target = ParseCommandLine(c.arguments);
        EXPECT_EQ(target.file, c.file) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(target.caseArg, c.caseArg) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(target.varArg, c.varArg) << c.arguments.join(u' ').toStdString();
    }
    // Escapes that spell no file leave the name as written.
    EXPECT_EQ(ParseCommandLine({u"Tessera:/nowhere/100%25.tsp"_s}).file, u"/nowhere/100%25.tsp"_s);
}

// The ten characters include the leading '^': "Case=^ABCDEFGHIJKL" gives "^ABCDEFGHI". Without the
// "Case=" marker nothing is taken, even if the rest looks like a case.
TEST(CommandLine, JumpArgumentsTakeTenCharactersAfterTheirMarker)
{
    JumpArguments jump = ParseJumpArguments(u"Case=^ABCDEFGHIJKL"_s, u"Var=INTERVIEW_TEXT"_s);
    EXPECT_EQ(jump.caseId, u"^ABCDEFGHI"_s);
    EXPECT_EQ(jump.variable, u"INTERVIEW_"_s);
    jump = ParseJumpArguments(u"^ABCDEFGHI"_s, QString());
    EXPECT_TRUE(jump.caseId.isEmpty());
    EXPECT_TRUE(jump.variable.isEmpty());
}

// The path is passed in and changed: a table's name comes back as that of its settings file, with
// the extension in lower case, while a package's name comes back as it was.
TEST(SettingsFile, DefaultIsWrittenBesideABareTableOnly)
{
    QTemporaryDir dir;
    QString path = dir.filePath(u"Survey.DBF"_s);
    ASSERT_TRUE(CreateSettingsIfMissing(path));
    EXPECT_EQ(path, dir.filePath(u"Survey.nvj"_s));
    EXPECT_EQ(readBytes(path), "[DATA]\r\nSingle=0\r\n\r\n[OPTIONS]\r\nDescription=Case #{CASENUM}\r\n"
                               "Case Panel=33\r\nVariable Panel=33\r\n");
    // An existing settings file is kept.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Content that differs from the default, so the next call would be caught if it wrote the file
    // again.
    file.write("[OPTIONS]\r\n");
    file.close();
    // The first call changed path to the .nvj file, so the table's name has to be set again.
    path = dir.filePath(u"Survey.DBF"_s);
    ASSERT_TRUE(CreateSettingsIfMissing(path));
    EXPECT_EQ(readBytes(path), "[OPTIONS]\r\n");

    QString package = dir.filePath(u"Study.tsp"_s);
    ASSERT_TRUE(CreateSettingsIfMissing(package));
    EXPECT_EQ(package, dir.filePath(u"Study.tsp"_s));
}

// The extension is dropped whatever it is, and the result is always a .tsp. A project without a
// public name goes to ProjectsFolder, which is joined without a separator and so has to end in
// one.
TEST(Recovery, NameComesFromThePublicFileName)
{
    EXPECT_EQ(RecoveryPackageName(u"/p/My Study.tsp"_s), u"/p/My Study (recovered).tsp"_s);
    EXPECT_EQ(RecoveryPackageName(u"/p/Survey.nvj"_s), u"/p/Survey (recovered).tsp"_s);
    EXPECT_EQ(RecoveryPackageName(QString()), ProjectsFolder + u"TesseraProj (recovered).tsp"_s);
}

// With no thesaurus of the user's own, loading falls back to the copy in the program folder and
// writes it out at once, beginning with the UTF-8 byte order mark.
TEST(Thesaurus, InitialCopyIsTakenOverAndWrittenInUtf8WithItsMark)
{
    ResetTestHome();
    QDir().mkpath(ProgramFolder);
    QFile initial(ProgramFolder + u"TESSERA.THS"_s);
    ASSERT_TRUE(initial.open(QIODevice::WriteOnly));
    initial.write("car\tauto|vehicle\r\n");
    initial.close();
    // A thesaurus that is already there would be read instead of the initial copy.
    QFile::remove(ThesaurusFile());

    QStringList list;
    ASSERT_TRUE(LoadThesaurusFile(list));
    EXPECT_EQ(list, QStringList{u"car\tauto|vehicle"_s});
    EXPECT_TRUE(readBytes(ThesaurusFile()).startsWith("\xEF\xBB\xBF"));

    // These characters do not share a single-byte code page, so they survive the round trip only
    // if the file really is written and read as UTF-8.
    list.append(u"\u0142\u00f3d\u017a\tboat|\u8239"_s);
    ASSERT_TRUE(SaveThesaurusFile(list));
    QStringList back;
    ASSERT_TRUE(LoadThesaurusFile(back));
    EXPECT_EQ(back, list);
    QFile::remove(initial.fileName());
}

TEST(FileInUse, AbsentAndFreeFilesAreNotInUse)
{
    QTemporaryDir dir;
    EXPECT_FALSE(IsFileInUse(dir.filePath(u"absent.tsp"_s)));
    ASSERT_TRUE(touch(dir.filePath(u"free.tsp"_s)));
    EXPECT_FALSE(IsFileInUse(dir.filePath(u"free.tsp"_s)));
}

} // namespace

namespace {

TEST(ProjectSession, ReadsHistoryFilterAndDefaultsAndWritesThemBack)
{
    IniFile settings;
    settings.setText(u"[OPTIONS]\nSearch Items=one\ttwo\t\tthree\n[FILTER]\nExpression=( ??? )\nCondition=x\n"_s);
    ProjectSessionValues values = ReadProjectSession(settings);
    EXPECT_EQ(values.searchItems, (QStringList{u"one"_s, u"two"_s, u"three"_s}));
    EXPECT_TRUE(values.filterExpression.isEmpty());
    EXPECT_TRUE(values.filterCondition.isEmpty());
    EXPECT_EQ(values.casePanel, 33);
    EXPECT_EQ(values.overviewSorting, 1);

    values.lastRecord = 7;
    ProjectSessionStamp stamp;
    stamp.installationId = u"L-^A"_s;
    stamp.publicFileName = u"/p/Study.tsp"_s;
    ASSERT_TRUE(WriteProjectSession(settings, values, stamp));
    // Writing a second time under another installation shows the difference between the two keys:
    // First keeps the installation that wrote first, Last follows the latest one.
    stamp.installationId = u"L-^B"_s;
    ASSERT_TRUE(WriteProjectSession(settings, values, stamp));
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"First"_s), u"L-^A"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Last"_s), u"L-^B"_s);
    const ProjectSessionValues back = ReadProjectSession(settings);
    EXPECT_EQ(back.lastRecord, 7);
    EXPECT_EQ(back.searchItems, values.searchItems);
}

} // namespace
