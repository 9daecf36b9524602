/*
 * Tests the conversion of old project tables and the renewal of case ids on real files in a
 * temporary project folder. The conversion tests have Python write an old table, run
 * ConvertOldProject on the folder and reopen the result, or compare the files byte for byte when
 * the conversion has to fail. The id tests build a case table and its links through the fixture's
 * data module, run UpgradeCaseIds and follow the links back to their cases. Python 3 with the dbf
 * and dbfread modules must be installed for the tests that write or cross-check tables.
 */
#include "store/project/old_format_conversion.h"

#include "project_fixture.h"

#include "platform/sidedb/side_database.h"
#include "store/project/case_table_schema.h"
#include "store/project/project_package.h"

#include "support/peer_process.h"
#include "support/scripted_answerer.h"

#include <QDateTime>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ProjectTest;

namespace {

// Python sees the arguments after the script, so the first one is sys.argv[1]. A failed run is
// recorded with the script's output but does not stop the test; callers wrap the call in
// ASSERT_TRUE for that.
bool runPython(const QString &script, const QStringList &arguments)
{
    const Peer peer = runPeer(u"/usr/bin/python3"_s, QStringList{u"-c"_s, script} + arguments);
    if (!peer.ran || peer.exitCode != 0)
        ADD_FAILURE() << peer.out.toStdString();
    return peer.ran && peer.exitCode == 0;
}

// Replaces the only occurrence of from by to (of the same length) in the file.
bool patchBytes(const QString &file, const QByteArray &from, const QByteArray &to)
{
    QByteArray bytes = readBytes(file);
    const qsizetype at = bytes.indexOf(from);
    // Equal lengths keep the later bytes at their offsets, which a table of fixed-width records
    // depends on. A second occurrence is refused because it would be unclear which field was
    // meant.
    if (at < 0 || from.size() != to.size() || bytes.indexOf(from, at + 1) >= 0)
        return false;
    bytes.replace(at, from.size(), to);
    return writeBytes(file, bytes);
}

class OldFormatConversion : public ProjectFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first; after it the two names are emptied, so that each test
        // starts with no data or settings file named.
        ProjectFixture::SetUp();
        DataFile.clear();
        SettingsFile.clear();
    }

    // A FoxPro 2.x table as an older version kept it, written by Python's dbf, with two cases.
    void writeFoxProTable()
    {
        const QString script = uR"(
import dbf, datetime, sys
t = dbf.Table(sys.argv[1], 'NAME C(20); AGE N(4,0); SCORE F(20,17); MISS F(20,4); OK L; BORN D; NOTE M; DOC G; PIC P',
              dbf_type='fp', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('Anna', 31, 0.1 + 0.2, 7777.0, True, datetime.date(2001, 2, 3), 'memo text \u00e9', b'doc bytes', b'KEY1,10,20'))
t.append(('Bob', None, None, 1.5, False, None, '', b'', b'IMG=KEY2,5,5'))
t.close()
)"_s;
        ASSERT_TRUE(runPython(script, {path(u"tesseraproj.dbf"_s)}));
        // 0xF5 is the type byte of a FoxPro 2.x table with a memo file; with another type the test
        // would not exercise the old format.
        ASSERT_EQ(readBytes(path(u"tesseraproj.dbf"_s)).at(0), char(0xF5));
        // The missing value as older versions wrote it into a number field.
        ASSERT_TRUE(patchBytes(path(u"tesseraproj.dbf"_s), QByteArray("7777.0000").rightJustified(20, ' '),
                               QByteArray("-1.66E+308").rightJustified(20, ' ')));
    }

};

} // namespace

TEST_F(OldFormatConversion, CopiesEveryKindTypedAndReplacesTheOldTable)
{
    writeFoxProTable();
    // The members are spelled in differing case, none like the project name passed below, so the
    // conversion has to find the table without regard to case even where the file system
    // distinguishes it.
    writeBytes(path(u"TESSERAPROJ.STR"_s), "structure");
    writeBytes(path(u"tesseraproj.Nvj"_s), "[OPTIONS]\r\n");

    const ConversionResult result = ConvertOldProject(m_dir.path(), u"TesseraProj"_s);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.problems.isEmpty()) << result.problems.join(u'\n').toStdString();
    EXPECT_EQ(result.records, 2);

    // The converted table and memo stand in the old ones' place, spelled as the package's members.
    const QStringList files = QDir(m_dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_TRUE(files.contains(u"TesseraProj.DBF"_s)) << files.join(u',').toStdString();
    EXPECT_TRUE(files.contains(u"TesseraProj.FPT"_s));
    EXPECT_FALSE(files.contains(u"tesseraproj.dbf"_s));
    EXPECT_FALSE(files.contains(u"tesseraproj.fpt"_s));
    // Only the table and its memo are replaced; the structure file keeps both its spelling and its
    // content.
    EXPECT_EQ(readBytes(path(u"TESSERAPROJ.STR"_s)), "structure");
    EXPECT_TRUE(IsVfpTable(path(u"TesseraProj.DBF"_s)));
    // The scratch folder must hold no copy of the converted table afterwards.
    EXPECT_TRUE(FindMemberFile(ScratchFolder, u"TesseraProj.DBF"_s).isEmpty());

    DbfTable table;
    ASSERT_TRUE(table.open(path(u"TesseraProj.DBF"_s))) << table.lastError().toStdString();
    struct Kind { const char *name; FieldKind kind; };
    // Both old number kinds, N and F, become doubles, even AGE with no decimals; the G and P
    // fields both become binary.
    const Kind kinds[] = {{"NAME", FieldKind::Character}, {"AGE", FieldKind::Double}, {"SCORE", FieldKind::Double},
                          {"MISS", FieldKind::Double}, {"OK", FieldKind::Logical}, {"BORN", FieldKind::Date},
                          {"NOTE", FieldKind::Memo}, {"DOC", FieldKind::Binary}, {"PIC", FieldKind::Binary}};
    ASSERT_EQ(table.fieldCount(), 9);
    for (const Kind &kind : kinds) {
        const int index = table.fieldIndex(QString::fromLatin1(kind.name));
        ASSERT_GE(index, 0) << kind.name;
        EXPECT_EQ(table.field(index).kind, kind.kind) << kind.name;
    }
    EXPECT_EQ(table.field(table.fieldIndex(u"NAME"_s)).width, 20);

    ASSERT_TRUE(table.first());
    EXPECT_EQ(table.value(u"NAME"_s).toString().trimmed(), u"Anna"_s);
    EXPECT_EQ(table.value(u"AGE"_s).toDouble(), 31.0);
    // Every digit of the number: 0.1 + 0.2 needs 17.
    EXPECT_EQ(table.value(u"SCORE"_s).toDouble(), 0.1 + 0.2);
    // The patched -1.66E+308 stood for a missing value, so it arrives as null and not as a huge
    // negative number.
    EXPECT_TRUE(table.isNull(table.fieldIndex(u"MISS"_s)));
    EXPECT_EQ(table.value(u"OK"_s).toBool(), true);
    EXPECT_EQ(table.value(u"BORN"_s).toDate(), QDate(2001, 2, 3));
    EXPECT_EQ(table.value(u"NOTE"_s).toString(), u"memo text \u00e9"_s);
    EXPECT_EQ(table.blob(table.fieldIndex(u"DOC"_s)), "doc bytes");
    // The old reference was plain KEY1,10,20; the conversion puts IMG= in front.
    EXPECT_EQ(table.blob(table.fieldIndex(u"PIC"_s)), "IMG=KEY1,10,20");
    ASSERT_TRUE(table.next());
    EXPECT_EQ(table.value(u"NAME"_s).toString().trimmed(), u"Bob"_s);
    // Blank in the old table, AGE must become null, not 0.
    EXPECT_TRUE(table.isNull(table.fieldIndex(u"AGE"_s)));
    EXPECT_EQ(table.value(u"MISS"_s).toDouble(), 1.5);
    EXPECT_EQ(table.value(u"OK"_s).toBool(), false);
    EXPECT_TRUE(table.blob(table.fieldIndex(u"DOC"_s)).isEmpty());
    // A reference that holds "IMG=" already stays as it is.
    EXPECT_EQ(table.blob(table.fieldIndex(u"PIC"_s)), "IMG=KEY2,5,5");
    (void)table.close();

    // An outside reader opens the converted table.
    const Peer reader = runPeer(u"/usr/bin/python3"_s,
        {u"-c"_s, u"import dbfread,sys\nt=dbfread.DBF(sys.argv[1],encoding='utf-8')\nprint(len(list(t)), t.fields[2].type)"_s,
         path(u"TesseraProj.DBF"_s)});
    // Two records, and the third field, SCORE, has type B, which is a double in a Visual FoxPro
    // table.
    EXPECT_EQ(reader.out.trimmed(), "2 B") << reader.out.toStdString();
}

TEST_F(OldFormatConversion, LaterKindsOfAnOlderTable)
{
    // Integer, date-time and currency fields in a table whose header is not a Visual FoxPro one (B is a
    // binary memo there).
    const QString script = uR"(
import dbf, datetime, sys
t = dbf.Table(sys.argv[1], 'N I; W T; C Y', dbf_type='vfp')
t.open(dbf.READ_WRITE)
t.append((7, datetime.datetime(2020, 1, 2, 3, 4, 5), 12.5))
t.close()
)"_s;
    ASSERT_TRUE(runPython(script, {path(u"TesseraProj.dbf"_s)}));
    QByteArray bytes = readBytes(path(u"TesseraProj.dbf"_s));
    // The dbf module writes these kinds only as a Visual FoxPro table, so the first byte is
    // overwritten to make the header claim the older type while the records stay as written.
    bytes[0] = char(0xF5);
    ASSERT_TRUE(writeBytes(path(u"TesseraProj.dbf"_s), bytes));

    // The project is named with its extension here, and the result still gets the package's
    // spelling, TesseraProj.DBF.
    const ConversionResult result = ConvertOldProject(m_dir.path(), u"TesseraProj.dbf"_s);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    DbfTable table;
    ASSERT_TRUE(table.open(path(u"TesseraProj.DBF"_s))) << table.lastError().toStdString();
    EXPECT_EQ(table.field(table.fieldIndex(u"N"_s)).kind, FieldKind::Integer);
    EXPECT_EQ(table.field(table.fieldIndex(u"W"_s)).kind, FieldKind::DateTime);
    // Currency has no kind of its own in the result and is read as a double; 12.5 survives
    // exactly.
    EXPECT_EQ(table.field(table.fieldIndex(u"C"_s)).kind, FieldKind::Double);
    ASSERT_TRUE(table.first());
    EXPECT_EQ(table.value(u"N"_s).toInt(), 7);
    EXPECT_EQ(table.value(u"W"_s).toDateTime(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(table.value(u"C"_s).toDouble(), 12.5);
}

TEST_F(OldFormatConversion, DamagedTableChangesNothing)
{
    writeFoxProTable();
    const QByteArray table = readBytes(path(u"tesseraproj.dbf"_s));
    // Cut inside the records: the header promises more than the file holds.
    ASSERT_TRUE(writeBytes(path(u"tesseraproj.dbf"_s), table.left(table.size() - 40)));
    // Read before the conversion, so that the comparison below shows whether the memo file was
    // touched.
    const QByteArray memo = readBytes(path(u"tesseraproj.fpt"_s));
    const ConversionResult result = ConvertOldProject(m_dir.path(), u"TesseraProj"_s);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    // The damaged table must stay exactly as it was cut, neither repaired nor replaced, and no
    // partial copy may remain in the scratch folder.
    EXPECT_EQ(readBytes(path(u"tesseraproj.dbf"_s)), table.left(table.size() - 40));
    EXPECT_EQ(readBytes(path(u"tesseraproj.fpt"_s)), memo);
    EXPECT_TRUE(FindMemberFile(ScratchFolder, u"TesseraProj.DBF"_s).isEmpty());
}

TEST_F(OldFormatConversion, MissingTableChangesNothing)
{
    writeBytes(path(u"TesseraProj.nvj"_s), "[OPTIONS]\r\n");
    const ConversionResult result = ConvertOldProject(m_dir.path(), u"TesseraProj"_s);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    // The listing has to equal the one settings file, so a failed conversion may not leave an
    // empty table or memo behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"TesseraProj.nvj"_s});
}

class CaseIdUpgrade : public ProjectFixture
{
};

TEST_F(CaseIdUpgrade, RenewsEveryIdKeepsTheFilterAndMovesTheLinks)
{
    makeCaseTable();
    appendCase({{u"R3C_N0"_s, u"^AAAAAAAAA"_s}, {u"NAME"_s, u"Anna"_s}});
    appendCase({{u"R3C_N0"_s, u"^BBBBBBBBB"_s}, {u"NAME"_s, u"Bob"_s}});
    appendCase({{u"R3C_N0"_s, u"^CCCCCCCCC"_s}, {u"NAME"_s, u"Cleo"_s}});
    // A case without an id gets one too.
    appendCase({{u"NAME"_s, u"Dora"_s}});
    QString error;
    // The side database must be open before links can be appended to it.
    ASSERT_TRUE(dm().OpenSupDB(&error)) << error.toStdString();
    ASSERT_TRUE(dm().AppendLink(u"^AAAAAAAAA"_s, u"M1"_s, u"first"_s));
    ASSERT_TRUE(dm().AppendLink(u"^AAAAAAAAA"_s, u"M2"_s, u"second"_s));
    ASSERT_TRUE(dm().AppendLink(u"^CCCCCCCCC"_s, u"M3"_s, u"third"_s));
    ASSERT_TRUE(dm().AppendLink(u"^ZZZZZZZZZ"_s, u"M4"_s, u"of no case"_s));

    DbfTable &table = dm().Table1;
    // With the filter on, only one of the four cases shows. The upgrade has to reach the hidden
    // ones too and then leave the filter text and its state as they were.
    ASSERT_TRUE(table.setFilter(u"NAME = 'Bob'"_s));
    ASSERT_TRUE(table.setFiltered(true));
    ASSERT_EQ(table.filteredRecordCount(), 1);

    const CaseIdUpgradeResult result = UpgradeCaseIds(table, &dm().DB1, &dm().LinkTable);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.cases, 4);
    // M1, M2 and M3 are counted; M4 names a case that does not exist, so it is neither moved nor
    // counted.
    EXPECT_EQ(result.links, 3);
    EXPECT_TRUE(table.isFiltered());
    EXPECT_EQ(table.filter(), u"NAME = 'Bob'"_s);
    EXPECT_EQ(table.filteredRecordCount(), 1);

    QStringList ids;
    for (int record = 1; record <= 4; ++record) {
        // Going by record number reaches the cases the active filter hides, so ids.at(0) is Anna's
        // id and ids.at(2) is Cleo's.
        ASSERT_TRUE(table.gotoRecord(record));
        ids << table.asString(u"R3C_N0"_s).trimmed();
    }
    const QStringList old = {u"^AAAAAAAAA"_s, u"^BBBBBBBBB"_s, u"^CCCCCCCCC"_s};
    for (const QString &id : std::as_const(ids)) {
        EXPECT_EQ(id.size(), 10) << id.toStdString();
        EXPECT_TRUE(id.startsWith(u'^'));
        EXPECT_FALSE(old.contains(id));
    }
    // Four distinct ids: a repeated one would merge two cases and leave fewer in the set.
    EXPECT_EQ(QSet<QString>(ids.cbegin(), ids.cend()).size(), 4);

    // The links follow their cases; a link of no case stays as it was.
    QHash<QString, QString> linkCase;
    SideTable &links = dm().LinkTable;
    for (bool on = links.first(); on && !links.eof(); on = links.next())
        linkCase.insert(links.asString(u"BookmarkID"_s).trimmed(), links.asString(u"RecordID"_s).trimmed());
    // Both of Anna's links must carry the same new id, since one case can have several links.
    EXPECT_EQ(linkCase.value(u"M1"_s), ids.at(0));
    EXPECT_EQ(linkCase.value(u"M2"_s), ids.at(0));
    EXPECT_EQ(linkCase.value(u"M3"_s), ids.at(2));
    EXPECT_EQ(linkCase.value(u"M4"_s), u"^ZZZZZZZZZ"_s);
}

TEST_F(CaseIdUpgrade, TableWithoutCaseIdIsRefused)
{
    // This structure has only a NAME field, so there is no R3C_N0 to renew. The call must report
    // an error, and it gets no side database or link table.
    makeCaseTable(u"NAME,C,20,0,NULL;"_s);
    appendCase({{u"NAME"_s, u"Anna"_s}});
    const CaseIdUpgradeResult result = UpgradeCaseIds(dm().Table1, nullptr, nullptr);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}
