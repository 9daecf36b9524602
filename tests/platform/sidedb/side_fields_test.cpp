/*
 * Checks the conversions that stored values go through, without opening a database: field
 * definitions to SQL column types and back, text cut to a field's width, zlib packing, and the
 * page tree's text format. Most of it runs as round trips, where what is written must come back
 * equal. The rest feeds in bad or foreign input. Inflating and decoding report refusal by
 * returning false and filling an error text, so the refusal tests check both.
 */
#include "platform/sidedb/page_tree.h"
#include "platform/sidedb/side_fields.h"

#include "support/qt_printers.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SideFields, DeclaredTypesDescribeTheFieldAndReadBack)
{
    // The field values are name, type, size and compression level. Level 0 leaves the ZLIB part
    // out, so a Blob with level 2 declares BLOB ZLIB(2) and one with level 0 just BLOB.
    const struct
    {
        SideField field;
        QString declared;
    } cases[] = {
        {{u"RecordID"_s, SideFieldType::Character, 12, 0}, u"CHAR(12)"_s},
        {{u"Type"_s, SideFieldType::Integer, 0, 0}, u"INTEGER"_s},
        {{u"PageId"_s, SideFieldType::AutoIncrement, 0, 0}, u"INTEGER PRIMARY KEY AUTOINCREMENT"_s},
        {{u"PageDate"_s, SideFieldType::DateTime, 0, 0}, u"DATETIME"_s},
        {{u"Info"_s, SideFieldType::Memo, 0, 0}, u"TEXT"_s},
        {{u"Context"_s, SideFieldType::Memo, 0, 9}, u"TEXT ZLIB(9)"_s},
        {{u"MMContent"_s, SideFieldType::Blob, 0, 9}, u"BLOB ZLIB(9)"_s},
        {{u"PageComment"_s, SideFieldType::Blob, 0, 2}, u"BLOB ZLIB(2)"_s},
        {{u"Plain"_s, SideFieldType::Blob, 0, 0}, u"BLOB"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SideDeclaredType(c.field), c.declared) << c.field.name.toStdString();
        // SQLite reports the type of a primary key without its constraints.
        const bool key = c.field.type == SideFieldType::AutoIncrement;
        // Both Integer and AutoIncrement arrive here as INTEGER, so the key flag alone tells them
        // apart. The check below with INTEGER and false expects a plain Integer.
        const SideField back = SideFieldFromColumn(c.field.name, key ? u"INTEGER"_s : c.declared, key);
        EXPECT_EQ(back.type, c.field.type) << c.declared.toStdString();
        EXPECT_EQ(back.size, c.field.size) << c.declared.toStdString();
        EXPECT_EQ(back.compression, c.field.compression) << c.declared.toStdString();
    }
    // Other writers' declared types.
    EXPECT_EQ(SideFieldFromColumn(u"a"_s, u"varchar(40)"_s, false).size, 40);
    EXPECT_EQ(SideFieldFromColumn(u"a"_s, u"BIGINT"_s, false).type, SideFieldType::Integer);
    EXPECT_EQ(SideFieldFromColumn(u"a"_s, u"INTEGER"_s, false).type, SideFieldType::Integer);
    EXPECT_EQ(SideFieldFromColumn(u"a"_s, u""_s, false).type, SideFieldType::Unknown);
    EXPECT_EQ(SideFieldFromColumn(u"a"_s, u"REAL"_s, false).type, SideFieldType::Unknown);
    // zlib levels end at 9, so a declared 99 is brought down to 9 instead of making the column
    // unknown.
    EXPECT_EQ(SideFieldFromColumn(u"a"_s, u"BLOB ZLIB(99)"_s, false).compression, 9);
}

TEST(SideFields, CutsCharactersOnACharacterBoundary)
{
    // The value has 14 units; the first 12 stay, which drops the last two zeros.
    EXPECT_EQ(SideCutToWidth(u"^ABCDEFGHI-000"_s, 12), u"^ABCDEFGHI-0"_s);
    EXPECT_EQ(SideCutToWidth(u"short"_s, 12), u"short"_s);
    // Width 0 means no limit, as in the definitions above that carry size 0.
    EXPECT_EQ(SideCutToWidth(u"whole"_s, 0), u"whole"_s);
    // U+1F600 is two UTF-16 units: a cut between them drops the whole character.
    EXPECT_EQ(SideCutToWidth(u"ab\U0001F600"_s, 3), u"ab"_s);
    // The pair fills units three and four, so it fits whole and just the c is cut.
    EXPECT_EQ(SideCutToWidth(u"ab\U0001F600c"_s, 4), u"ab\U0001F600"_s);
}

TEST(SideFields, InflateRefusesDamagedAndOversizedData)
{
    // Random numbers keep the packed stream long enough to be halved and to have a byte changed in
    // its middle.
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text += QByteArray::number(QRandomGenerator::global()->generate() % 100) + ' ';
    QByteArray packed;
    QString error;
    ASSERT_TRUE(SideDeflate(text, 9, &packed, &error));
    QByteArray back;
    ASSERT_TRUE(SideInflate(packed, SideMaxInflatedBytes, &back, &error)) << error.toStdString();
    EXPECT_EQ(back, text);
    // No bytes at all count as an empty value, not as a damaged stream, and the output must lose
    // the text it held from the call before.
    EXPECT_TRUE(SideInflate(QByteArray(), 10, &back, &error));
    EXPECT_TRUE(back.isEmpty());

    QByteArray flipped = packed;
    flipped[flipped.size() / 2] = char(flipped.at(flipped.size() / 2) ^ 0x55);
    const struct
    {
        const char *name;
        QByteArray data;
        // The last case allows one byte less than the text needs, so sound data is refused for its
        // size alone.
        qsizetype limit;
    } bad[] = {
        {"cut short", packed.left(packed.size() / 2), SideMaxInflatedBytes},
        {"flipped bits", flipped, SideMaxInflatedBytes},
        {"not zlib", QByteArray("plain text, never compressed"), SideMaxInflatedBytes},
        {"trailing bytes", packed + "xyz", SideMaxInflatedBytes},
        {"larger than allowed", packed, text.size() - 1},
    };
    for (const auto &c : bad) {
        // Cleared so that a message from the case before cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(SideInflate(c.data, c.limit, &back, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

TEST(PageTree, KeepsEveryItemThroughItsFormat)
{
    // An item gives level, text, image index and tag, while a line of the format puts the text
    // last. The third item holds the format's own separators and escape sign, and the largest
    // 64-bit tag.
    const QList<PageTreeItem> tree{
        {0, u"Project TesseraProj"_s, 10, 0},
        {1, u"Notes"_s, 0, 2},
        {2, u"tab\there, line\nbreak, back\\slash\\t, cr\r, \u00E9\u00A0\U0001F600"_s, -1, 9223372036854775807LL},
        {1, QString(), 3, -5},
        {0, u"second top item"_s, 4, 7},
    };
    const QByteArray encoded = EncodePageTree(tree);
    EXPECT_TRUE(encoded.startsWith("TesseraPageTree 1\n0\t10\t0\tProject TesseraProj\n1\t0\t2\tNotes\n"));
    QList<PageTreeItem> back;
    QString error;
    ASSERT_TRUE(DecodePageTree(encoded, &back, &error)) << error.toStdString();
    // The item made with a null QString may come back as an empty one; QString compares the two as
    // equal.
    EXPECT_EQ(back, tree);

    // CR LF line ends and blank lines are read too; an empty field is an empty tree.
    ASSERT_TRUE(DecodePageTree("TesseraPageTree 1\r\n\r\n0\t1\t2\tA\r\n", &back, &error));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.first().text, u"A"_s);
    ASSERT_TRUE(DecodePageTree(QByteArray(), &back, &error));
    EXPECT_TRUE(back.isEmpty());

    // Levels the format cannot hold are brought into it on writing.
    ASSERT_TRUE(
        DecodePageTree(EncodePageTree({{3, u"a"_s, 0, 0}, {9, u"b"_s, 0, 0}, {-2, u"c"_s, 0, 0}}), &back, &error));
    // Levels 3, 9 and -2 become 0, 1 and 0: the first item must be at the top, a later one at most
    // one step below the item before it, and none is negative.
    EXPECT_EQ(back.at(0).level, 0);
    EXPECT_EQ(back.at(1).level, 1);
    EXPECT_EQ(back.at(2).level, 0);
}

TEST(PageTree, RefusesWhatIsNotAPageTree)
{
    const struct
    {
        const char *name;
        // The first case passes its length because its leading zero byte would end a C string at
        // once. 4294967296 is 2 to the power of 32, and the long tag exceeds even an unsigned
        // 64-bit number.
        QByteArray data;
    } cases[] = {
        {"other content", QByteArray("\x00\x01\x02 picture bytes", 18)},
        {"unknown version", "TesseraPageTree 2\n0\t0\t0\tA\n"},
        {"first item not at the top", "TesseraPageTree 1\n1\t0\t0\tA\n"},
        {"level jumps", "TesseraPageTree 1\n0\t0\t0\tA\n2\t0\t0\tB\n"},
        {"negative level", "TesseraPageTree 1\n-1\t0\t0\tA\n"},
        {"too few fields", "TesseraPageTree 1\n0\t0\tA\n"},
        {"too many fields", "TesseraPageTree 1\n0\t0\t0\tA\tB\n"},
        {"image index not a number", "TesseraPageTree 1\n0\tx\t0\tA\n"},
        {"image index beyond 32 bits", "TesseraPageTree 1\n0\t4294967296\t0\tA\n"},
        {"tag beyond 64 bits", "TesseraPageTree 1\n0\t0\t99999999999999999999\tA\n"},
        {"unknown escape", "TesseraPageTree 1\n0\t0\t0\tA\\q\n"},
        {"escape at the end", "TesseraPageTree 1\n0\t0\t0\tA\\\n"},
    };
    for (const auto &c : cases) {
        // Filled beforehand to show that a refused decode empties the list. In the level jump case
        // this also covers item A, which is valid and comes before the bad line.
        QList<PageTreeItem> items{{0, u"kept?"_s, 0, 0}};
        QString error;
        EXPECT_FALSE(DecodePageTree(c.data, &items, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_TRUE(items.isEmpty()) << c.name;
    }
}
