/*
 * Exchanges table files with two Python packages and compares the values each side reads. One test
 * writes and restructures a table here and has it dumped by dbfread; the other reads three tables
 * made by dbf, then packs, restructures and edits them. The scripts take a file or folder as their
 * argument and print one JSON document, which is parsed here and walked in step with a DbfTable. A
 * test is skipped when its Python module is not installed.
 */
#include "table_test_support.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Lets a failed comparison print the JSON value.
static void PrintTo(const QJsonValue &value, std::ostream *os)
{
    *os << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

// Tables checked by readers we did not write: Python's dbfread reads ours, Python's dbf writes tables
// that we read.

namespace {

// JSON has no type for bytes or dates, so bytes become an object with a hex string and dates
// become ISO text. Strict decoding makes the script fail on text that is not valid UTF-8 instead
// of passing on replacement characters. Deleted records are counted apart, since they do not show
// up in records.
const char *const DbfreadDump = R"PY(
import sys, json, datetime, dbfread
table = dbfread.DBF(sys.argv[1], encoding='utf-8', char_decode_errors='strict')
def plain(v):
    if isinstance(v, bytes):
        return {'hex': bytes(v).hex()}
    if isinstance(v, (datetime.date, datetime.datetime)):
        return v.isoformat()
    return v
print(json.dumps({
    'fields': [[f.name, f.type, f.length, f.decimal_count] for f in table.fields],
    'records': [{k: plain(v) for k, v in r.items() if k != '_NullFlags'} for r in table.records],
    'deleted': len(list(table.deleted)),
}))
)PY";

// Writes one table per format, closes it and opens it again for the dump, so the comparison uses
// what the package reads from the file and not the tuples it was given. Text is stripped on the
// right because character fields are padded with blanks, and the closing float(v) turns decimal
// numbers into something JSON can hold. The memo of 1500 characters needs three of dBase III's
// 512-byte blocks, so reading just one block would show.
const char *const DbfWriteAndDump = R"PY(
import sys, os, json, datetime, dbf
folder = sys.argv[1]
def plain(v):
    if isinstance(v, bytes):
        return {'hex': bytes(v).hex()}
    if isinstance(v, str):
        return v.rstrip()
    if isinstance(v, (datetime.date, datetime.datetime)):
        return v.isoformat()
    if v is None or isinstance(v, (bool, int, float)):
        return v
    return float(v)
def dump(path):
    t = dbf.Table(path)
    t.open(dbf.READ_ONLY)
    out = [[plain(v) for v in r] for r in t]
    t.close()
    return out
result = {}
vfp = os.path.join(folder, 'vfp.dbf')
t = dbf.Table(vfp, 'NAME C(20); AGE N(5,1); CNT I; OK L null; BORN D null; SEEN T null; W B; NOTE M; PIC G; '
                   'CODE C(10) null', dbf_type='vfp', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('Zo\u00eb', 12.5, 7, True, datetime.date(2001, 2, 3), datetime.datetime(2020, 1, 2, 3, 4, 5), 2.25,
          'long memo \u00e9 ' * 40 + 'end', b'\x00\x01\x02\xff', 'x'))
t.append(('Bob', None, -4, None, None, None, -0.5, '', b'', None))
t.append(('Cy', -3.0, 0, False, datetime.date(1999, 12, 31), datetime.datetime(1999, 12, 31, 23, 59, 59), 1e10,
          'short', b'GIF89a', 'code'))
t.close()
result['vfp'] = dump(vfp)
db3 = os.path.join(folder, 'old3.dbf')
t = dbf.Table(db3, 'NAME C(10); QTY N(6,2); NOTE M; DONE L; WHEN D', dbf_type='db3')
t.open(dbf.READ_WRITE)
t.append(('abc', 3.25, 'memo text of dBase', True, datetime.date(1999, 12, 31)))
t.append(('de', -1.5, '', False, None))
t.append(('fgh', None, 'x' * 1500, None, datetime.date(2000, 2, 29)))
t.close()
result['db3'] = dump(db3)
fp = os.path.join(folder, 'fox2.dbf')
t = dbf.Table(fp, 'NAME C(10); QTY F(8,3); NOTE M; PIC G', dbf_type='fp')
t.open(dbf.READ_WRITE)
t.append(('abc', 3.125, 'fox memo', b'\x01\x02'))
t.append(('z', None, '', b''))
t.close()
result['fp'] = dump(fp)
print(json.dumps(result))
)PY";

// Returns the name and the note of the first record, the one that the test has edited.
const char *const DbfReadBack = R"PY(
import sys, json, dbf
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
print(json.dumps([t[0].name.rstrip(), t[0].note]))
t.close()
)PY";

// Has the same shape as plain() gives in the scripts. Empty bytes become an object with an empty
// hex string, which the second test uses to recognise an empty blob.
QJsonObject hexOf(const QByteArray &bytes)
{
    return QJsonObject{{u"hex"_s, QString::fromLatin1(bytes.toHex())}};
}

// What a value of ours is in the JSON the Python dumps print.
QJsonValue expectedJson(const TableField &field, const QVariant &value)
{
    // An invalid QVariant stands for NULL, which Python prints as null.
    if (!value.isValid())
        return QJsonValue::Null;
    switch (field.kind) {
    case FieldKind::Character:
    case FieldKind::Memo:
        return value.toString();
    case FieldKind::Binary:
    case FieldKind::Image:
        return hexOf(value.toByteArray());
    case FieldKind::Integer:
        return value.toInt();
    case FieldKind::Logical:
        return value.toBool();
    case FieldKind::Date:
        return value.toDate().toString(Qt::ISODate);
    case FieldKind::DateTime:
        // No fraction of a second, to match isoformat(), which leaves it out when the microseconds
        // are zero.
        return value.toDateTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s);
    default:
        return value.toDouble();
    }
}

// Opens no table itself: the tests keep each DbfTable in a scope of its own, so that it is gone
// before Python or another table uses the file.
class PeerTest : public testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(PeerTest, OurTablesReadInDbfreadWithTheSameValues)
{
    if (!PythonHasModule("dbfread"))
        GTEST_SKIP() << "/usr/bin/python3 lacks dbfread (Debian package python3-dbfread)";
    const QString file = path(u"cases.dbf"_s);
    MakeCaseTable(file);
    ASSERT_TRUE(RestructureTable(file, u"IMG,IMAGE,10;LONGTEXT,C,300"_s, {}, {}, nullptr));
    {
        DbfTable table;
        ASSERT_TRUE(table.open(file));
        ASSERT_TRUE(table.first());
        ASSERT_TRUE(table.edit());
        // The length is given because the bytes contain a zero, at which QByteArray would
        // otherwise stop after four bytes.
        ASSERT_TRUE(table.setBlob(table.fieldIndex(u"IMG"_s), QByteArray("\x89PNG\0\xff", 6)));
        // 280 letters plus an accented one and two more make 283 characters, or 284 bytes in
        // UTF-8. That fits the width of 300 but is more than one length byte can express.
        ASSERT_TRUE(table.setValue(u"LONGTEXT"_s, QString(280, u'w') + u"\u00e9nd"_s));
        ASSERT_TRUE(table.setValue(u"NAME"_s, u"Zo\u00eb \u20ac"_s));
        ASSERT_TRUE(table.post());
        // Deletion marks the record but does not remove it, so dbfread must report one deleted
        // record and the walk below must skip it.
        ASSERT_TRUE(table.gotoRecord(3));
        ASSERT_TRUE(table.deleteRecord());
    }

    const QJsonObject dump = QJsonDocument::fromJson(RunPython(QString::fromUtf8(DbfreadDump), {file})).object();
    // An empty object means that the script failed or printed no JSON object, and nothing below
    // could be compared.
    ASSERT_FALSE(dump.isEmpty());
    EXPECT_EQ(dump.value(u"deleted"_s).toInt(), 1);
    const QJsonArray fields = dump.value(u"fields"_s).toArray();
    QStringList types;
    for (const QJsonValue &f : fields)
        types.append(f.toArray().at(0).toString() + u':' + f.toArray().at(1).toString());
    // The two added fields follow the existing ones, and the system column _NullFlags comes last.
    // PIC is stored as type M here, whereas the added IMG is stored as P.
    EXPECT_EQ(types, QStringList({u"R3C_N0:C"_s, u"NAME:C"_s, u"AGE:I"_s, u"SCORE:B"_s, u"OK:L"_s, u"BORN:D"_s,
                                  u"SEEN:T"_s, u"NOTE:M"_s, u"DOC:M"_s, u"PIC:M"_s, u"IMG:P"_s, u"LONGTEXT:C"_s,
                                  u"_NullFlags:0"_s}));
    // The single length byte of a DBF field descriptor ends at 255, so this shows that dbfread
    // finds the full width of the long field.
    EXPECT_EQ(fields.at(11).toArray().at(2).toInt(), 300);

    const QJsonArray records = dump.value(u"records"_s).toArray();
    DbfTable table;
    ASSERT_TRUE(table.open(file));
    // Must hold before the loop, since the JSON records and the table are advanced together and
    // have no shared key to match them by.
    ASSERT_EQ(records.size(), table.recordCount());
    ASSERT_TRUE(table.first());
    for (const QJsonValue &recordValue : records) {
        const QJsonObject record = recordValue.toObject();
        for (int i = 0; i < table.fieldCount(); ++i) {
            const TableField &f = table.field(i);
            SCOPED_TRACE(u"record %1 field %2"_s.arg(table.recordNumber()).arg(f.name).toStdString());
            QJsonValue expected = expectedJson(f, table.value(i));
            // dbfread does not read _NullFlags: a NULL reads as what the record holds in its place.
            if (expected.isNull()) {
                if (f.kind == FieldKind::Character)
                    expected = QString();
                else if (f.kind == FieldKind::Integer)
                    expected = 0;
                else if (f.kind == FieldKind::Double)
                    expected = 0.0;
            }
            // Comes after the replacement above so that it has the last word: a memo or blob with
            // no content is null in the dump, whether we read it as NULL or as empty.
            if (f.kind == FieldKind::Memo && table.asString(i).isEmpty())
                expected = QJsonValue::Null;   // no memo entry
            if (f.isBlob() && table.blob(i).isEmpty())
                expected = QJsonValue::Null;
            EXPECT_EQ(record.value(f.name), expected)
                << QJsonDocument(QJsonArray{record.value(f.name)}).toJson(QJsonDocument::Compact).toStdString();
        }
        ASSERT_TRUE(table.next());
    }
}

TEST_F(PeerTest, TablesWrittenByPythonDbfReadWithTheSameValues)
{
    if (!PythonHasModule("dbf"))
        GTEST_SKIP() << "/usr/bin/python3 lacks dbf (Debian package python3-dbf)";
    const QJsonObject dump = QJsonDocument::fromJson(RunPython(QString::fromUtf8(DbfWriteAndDump), {m_dir.path()})).object();
    ASSERT_FALSE(dump.isEmpty());

    // The kinds are listed in file order. Different column letters can share a kind: N and F both
    // read as Numeric. In these tables B reads as Double and G as Binary.
    const struct { const char *key; const char *file; int type; QList<FieldKind> kinds; } tables[] = {
        {"vfp", "vfp.dbf", 0x30,
         {FieldKind::Character, FieldKind::Numeric, FieldKind::Integer, FieldKind::Logical, FieldKind::Date,
          FieldKind::DateTime, FieldKind::Double, FieldKind::Memo, FieldKind::Binary, FieldKind::Character}},
        {"db3", "old3.dbf", 0x83,
         {FieldKind::Character, FieldKind::Numeric, FieldKind::Memo, FieldKind::Logical, FieldKind::Date}},
        {"fp", "fox2.dbf", 0xF5, {FieldKind::Character, FieldKind::Numeric, FieldKind::Memo, FieldKind::Binary}},
    };
    for (const auto &t : tables) {
        SCOPED_TRACE(t.key);
        DbfTable table;
        ASSERT_TRUE(table.open(path(QString::fromLatin1(t.file)))) << table.lastError().toStdString();
        EXPECT_EQ(table.tableType(), t.type);
        // Fatal on a mismatch, because the loop below indexes kinds by field number.
        ASSERT_EQ(table.fieldCount(), t.kinds.size());
        for (int i = 0; i < table.fieldCount(); ++i)
            EXPECT_EQ(table.field(i).kind, t.kinds.at(i)) << table.field(i).name.toStdString();
        const QJsonArray records = dump.value(QString::fromLatin1(t.key)).toArray();
        ASSERT_EQ(records.size(), table.recordCount());
        ASSERT_TRUE(table.first());
        for (const QJsonValue &recordValue : records) {
            const QJsonArray record = recordValue.toArray();
            for (int i = 0; i < table.fieldCount(); ++i) {
                const TableField &f = table.field(i);
                SCOPED_TRACE(u"record %1 field %2"_s.arg(table.recordNumber()).arg(f.name).toStdString());
                QJsonValue expected = record.at(i);
                QJsonValue actual = expectedJson(f, table.value(i));
                // Python's dbf reads an empty text or blob as empty, we as NULL.
                if (actual.isNull() && (expected == QJsonValue(QString()) || expected == QJsonValue(hexOf({}))))
                    actual = expected;
                // Numbers reach the two sides through separate conversions, so they are compared
                // within four units in the last place; all other values must match exactly.
                if (expected.isDouble() && actual.isDouble())
                    EXPECT_DOUBLE_EQ(actual.toDouble(), expected.toDouble());
                else
                    EXPECT_EQ(actual, expected) << QJsonDocument(QJsonArray{actual, expected}).toJson().toStdString();
            }
            ASSERT_TRUE(table.next());
        }
    }

    // A dBase table becomes a Visual FoxPro table with an FPT memo file when it is packed or restructured.
    {
        DbfTable table;
        ASSERT_TRUE(table.open(path(u"old3.dbf"_s)));
        ASSERT_TRUE(table.gotoRecord(2));
        ASSERT_TRUE(table.deleteRecord());
        ASSERT_TRUE(table.pack()) << table.lastError().toStdString();
        EXPECT_EQ(table.tableType(), 0x30);
        EXPECT_EQ(table.recordCount(), 2);
        // With record 2 packed away, the last record is the one named fgh, which has the long memo
        // and the leap day.
        ASSERT_TRUE(table.last());
        EXPECT_EQ(table.asString(u"NOTE"_s), QString(1500, u'x'));
        EXPECT_EQ(table.value(u"WHEN"_s), QVariant(QDate(2000, 2, 29)));
    }
    // The memos moved to the new memo file, so the old one must not be left behind.
    EXPECT_FALSE(QFileInfo::exists(path(u"old3.dbt"_s)));
    QString error;
    ASSERT_TRUE(RestructureTable(path(u"fox2.dbf"_s), u"EXTRA,I,4"_s, {}, u"QTY,QTY,DOUBLE,8,3"_s, &error))
        << error.toStdString();
    {
        DbfTable table;
        ASSERT_TRUE(table.open(path(u"fox2.dbf"_s)));
        EXPECT_EQ(table.tableType(), 0x30);
        // The field changes from F(8,3) to a double. 3.125 has an exact binary form, so plain
        // equality is enough, and the table stands on its first record after opening.
        EXPECT_EQ(table.value(u"QTY"_s), QVariant(3.125));
        EXPECT_EQ(table.asString(u"NOTE"_s), u"fox memo"_s);
        EXPECT_EQ(table.blob(table.fieldIndex(u"PIC"_s)), QByteArray("\x01\x02"));
        // A field added by restructuring starts as NULL in the records that were already there.
        EXPECT_TRUE(table.isNull(table.fieldIndex(u"EXTRA"_s)));
    }

    // Written back in the table's own code page, Python reads our change.
    const QString vfp = path(u"vfp.dbf"_s);
    {
        DbfTable table;
        ASSERT_TRUE(table.open(vfp));
        // The script created the table with cp1252, for which 0x03 is the mark. The accented
        // letters written below all exist in that code page.
        EXPECT_EQ(table.codePageMark(), 0x03);
        EXPECT_EQ(table.asString(0), u"Zo\u00eb"_s);
        ASSERT_TRUE(table.edit());
        ASSERT_TRUE(table.setValue(0, u"\u00c7\u00e0 va"_s));
        ASSERT_TRUE(table.setValue(u"NOTE"_s, u"r\u00e9sum\u00e9"_s));
        ASSERT_TRUE(table.post());
    }
    const QJsonArray back = QJsonDocument::fromJson(RunPython(QString::fromUtf8(DbfReadBack), {vfp})).array();
    // The blank inside the name must survive; the script strips just the padding at its end.
    EXPECT_EQ(back, QJsonArray({u"\u00c7\u00e0 va"_s, u"r\u00e9sum\u00e9"_s}));
}

} // namespace
