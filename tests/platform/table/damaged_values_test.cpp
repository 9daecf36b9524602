#include "table_test_support.h"

#include <QFile>

// Values a table cannot hold or can no longer read: refused with a message, or read as NULL with the
// damage on record, never changed behind the user's back.

namespace {

class TableValuesTest : public testing::Test
{
protected:
    QString path() const { return m_dir.filePath(u"cases.dbf"_s); }

    QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeBytes(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

} // namespace

// A table of an older version stores text in Windows-1252: what it cannot hold is refused, naming the
// characters, instead of becoming "?".
TEST_F(TableValuesTest, TextOutsideTheCodePageIsRefusedWithTheCharacters)
{
    MakeCaseTable(path());
    QByteArray bytes = fileBytes();
    bytes[29] = char(0x03); // the code-page mark of Windows-1252
    writeBytes(bytes);

    DbfTable table;
    ASSERT_TRUE(table.open(path())) << table.lastError().toStdString();
    ASSERT_EQ(table.codePageMark(), 0x03);
    ASSERT_TRUE(table.first());
    ASSERT_TRUE(table.edit());
    const struct {
        const char *field;
        QString text;
        QString named; // the characters the message names; empty when the text fits
    } cases[] = {
        {"NAME", u"\u0141ukasz \u65E5\u672C"_s, u"\u0141\u65E5\u672C"_s},
        {"NAME", u"\u0141\u0141\u0142"_s, u"\u0141\u0142"_s},
        {"NOTE", u"note \U0001F600"_s, u"\U0001F600"_s},
        {"NAME", u"Zo\u00EB \u20AC"_s, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = QString::fromLatin1(c.field);
        const QVariant before = table.value(field);
        const bool fits = c.named.isEmpty();
        EXPECT_EQ(table.setValue(field, c.text), fits);
        if (fits) {
            EXPECT_EQ(table.value(field), QVariant(c.text));
            continue;
        }
        EXPECT_TRUE(table.lastError().contains(c.named)) << table.lastError().toStdString();
        EXPECT_TRUE(table.lastError().contains(field)) << table.lastError().toStdString();
        EXPECT_EQ(table.value(field), before);
    }
    ASSERT_TRUE(table.post());
    ASSERT_TRUE(table.close());
    ASSERT_TRUE(table.open(path()));
    ASSERT_TRUE(table.first());
    EXPECT_EQ(table.value(u"NAME"_s), QVariant(u"Zo\u00EB \u20AC"_s));
    EXPECT_EQ(table.value(u"NOTE"_s), QVariant(u"first note"_s));

    // A new table is UTF-8 and holds all of it.
    DbfTable utf8;
    const QString other = m_dir.filePath(u"new.dbf"_s);
    MakeCaseTable(other);
    ASSERT_TRUE(utf8.open(other));
    ASSERT_TRUE(utf8.first());
    ASSERT_TRUE(utf8.edit());
    ASSERT_TRUE(utf8.setValue(u"NAME"_s, u"\u0141ukasz \u65E5\u672C"_s));
    ASSERT_TRUE(utf8.post());
    EXPECT_EQ(utf8.value(u"NAME"_s), QVariant(u"\u0141ukasz \u65E5\u672C"_s));
}

// Garbage in a date, logical, date-time or number field reads as NULL, and the table records which
// record and field it was; blank and NULL values are no damage.
TEST_F(TableValuesTest, GarbageReadsAsNullAndIsRecordedAsDamage)
{
    MakeCaseTable(path());
    int headerLength = 0;
    int recordLength = 0;
    QHash<QString, int> offsets;
    {
        DbfTable table;
        ASSERT_TRUE(table.open(path()));
        for (int i = 0; i < table.fieldCount(); ++i)
            offsets.insert(table.field(i).name, table.field(i).offset);
        ASSERT_TRUE(table.close());
        const QByteArray bytes = fileBytes();
        headerLength = quint8(bytes[8]) | (quint8(bytes[9]) << 8);
        recordLength = quint8(bytes[10]) | (quint8(bytes[11]) << 8);
    }
    QByteArray bytes = fileBytes();
    const auto put = [&](int record, const QString &name, const QByteArray &value) {
        bytes.replace(headerLength + (record - 1) * recordLength + offsets.value(name), value.size(), value);
    };
    put(1, u"BORN"_s, "2024133X");
    put(1, u"OK"_s, "Z");
    put(2, u"SEEN"_s, QByteArray("\xFF\xFF\xFF\x7F\0\0\0\0", 8)); // day number far past any date
    writeBytes(bytes);

    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    ASSERT_TRUE(table.first());
    EXPECT_FALSE(table.value(u"BORN"_s).isValid());
    EXPECT_FALSE(table.value(u"OK"_s).isValid());
    EXPECT_FALSE(table.value(u"BORN"_s).isValid()); // read again: recorded once
    EXPECT_EQ(table.value(u"NAME"_s), QVariant(u"Anna"_s));
    ASSERT_TRUE(table.next());
    EXPECT_FALSE(table.value(u"SEEN"_s).isValid());
    ASSERT_TRUE(table.next()); // ^CCC: NULL age, logical, date and date-time, no damage
    for (const char16_t *name : {u"AGE", u"OK", u"BORN", u"SEEN"})
        EXPECT_FALSE(table.value(QString::fromUtf16(name)).isValid());

    const QList<TableReadError> &errors = table.readErrors();
    ASSERT_EQ(errors.size(), 3);
    const QList<std::pair<int, QString>> expected = {{1, u"BORN"_s}, {1, u"OK"_s}, {2, u"SEEN"_s}};
    for (qsizetype i = 0; i < errors.size(); ++i) {
        EXPECT_EQ(errors.at(i).recordNumber, expected.at(i).first);
        EXPECT_EQ(errors.at(i).fieldName, expected.at(i).second);
        EXPECT_TRUE(errors.at(i).message.contains(expected.at(i).second));
    }
    table.clearReadErrors();
    EXPECT_TRUE(table.readErrors().isEmpty());
}

// An empty or NULL memo, document or picture field is NULL: an invalid value, as isNull says.
TEST_F(TableValuesTest, EmptyMemoDocumentAndPictureFieldsAreNull)
{
    MakeCaseTable(path());
    DbfTable table;
    ASSERT_TRUE(table.open(path()));
    const QList<QVariant> none;
    // Record by record: which of NOTE, DOC, PIC hold something (see CaseRows).
    const bool holds[5][3] = {{true, true, true}, {false, true, false}, {false, false, false},
                              {true, false, false}, {true, true, false}};
    ASSERT_TRUE(table.first());
    for (const auto &row : holds) {
        int column = 0;
        for (const char16_t *name : {u"NOTE", u"DOC", u"PIC"}) {
            const QString field = QString::fromUtf16(name);
            SCOPED_TRACE(field.toStdString() + " of record " + std::to_string(table.recordNumber()));
            EXPECT_EQ(table.value(field).isValid(), row[column]);
            EXPECT_EQ(table.isNull(table.fieldIndex(field)), !row[column]);
            ++column;
        }
        ASSERT_TRUE(table.next());
    }
    EXPECT_TRUE(table.readErrors().isEmpty());
}
