/*
 * Checks how pictures are stored in a project's side database and how the text that refers to them
 * is read. A file is encoded into kind, size and bytes, AppendMMFile puts these into a new row and
 * hands back a reference, and the key in that reference later finds the row for loading, cutting
 * out, editing its lines, deleting or packing. The first tests cover the plain text and encoding
 * functions; those on PictureRows work on an open project. Several row operations act on the
 * table's current row, so Locate has to come before them.
 */
#include "store/coding/image_store.h"

#include "project_fixture.h"

#include "platform/sidedb/side_schema.h"
#include "store/project/case_table_schema.h"

#include "support/peer_process.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

QString picturePath(const QString &name)
{
    return TestDataFolder() + u"/pictures/"_s + name;
}

TEST(ImageReferences, KeyIsReadWithOrWithoutThePrefix)
{
    struct Case { QString value; bool ok; qint64 key; };
    // The accepted range is 0 to 2147483646, one less than the largest signed 32-bit number. What
    // follows the first tab plays no part in reading the key, and a sign, letters or a second
    // prefix make the value unreadable.
    const Case cases[] = {
        {u"IMG=12345\t640\t480"_s, true, 12345},
        {u"12345\t640\t480"_s, true, 12345},
        {u"12345"_s, true, 12345},
        {u"IMG=0"_s, true, 0},
        {u"IMG=2147483646\t1\t1"_s, true, 2147483646},
        {u"IMG=2147483647"_s, false, 0},
        {u"IMG=IMG=5"_s, false, 0},      // the prefix goes once
        {u"xIMG=5"_s, false, 0},
        {u"IMG=-3"_s, false, 0},
        {u""_s, false, 0},
        {u"IMG=abc\t1\t1"_s, false, 0},
    };
    for (const Case &c : cases) {
        qint64 key = -1;
        EXPECT_EQ(ImageKeyOf(c.value, &key), c.ok) << c.value.toStdString();
        // The key is compared only after success, so what a refused value leaves in it is not
        // fixed by this test.
        if (c.ok) {
            EXPECT_EQ(key, c.key) << c.value.toStdString();
        }
    }
    // Both texts are the same but for the four characters "IMG=", which is why later tests get a
    // row's size line with reference.mid(4).
    EXPECT_EQ(ImageReference(77, 640, 480), u"IMG=77\t640\t480"_s);
    EXPECT_EQ(ImageSizeLine(77, 640, 480), u"77\t640\t480"_s);
}

TEST(AreaLines, RectangleMarkAndCodeAreReadAsWritten)
{
    struct Case { QString line; AreaRect rect; QString mark; };
    // A missing or unreadable number becomes -1 in its own place and leaves the others valid:
    // "[10,20,x,70]" loses only its right edge. Blanks around numbers are ignored, and a line with
    // nothing behind the bracket has an empty mark.
    const Case cases[] = {
        {u"[10,20,110,70] Joy:45000&ANNA%^abcdefghi\u00A6"_s, {10, 20, 110, 70}, u"Joy:45000&ANNA%^abcdefghi\u00A6"_s},
        {u"[10,20,x,70] Joy:1&A%^1"_s, {10, 20, -1, 70}, u"Joy:1&A%^1"_s},
        {u"[10,20] Joy:1"_s, {10, 20, -1, -1}, u"Joy:1"_s},
        {u"[ 5 , 6 , 7 , 8 ] A:1"_s, {5, 6, 7, 8}, u"A:1"_s},
        {u"[110,70,10,20] B:1"_s, {110, 70, 10, 20}, u"B:1"_s},   // kept as it stands
        {u"[1,2,3,4]"_s, {1, 2, 3, 4}, QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GetRectangle(c.line), c.rect) << c.line.toStdString();
        EXPECT_EQ(AreaMarkOf(c.line), c.mark) << c.line.toStdString();
    }
    EXPECT_EQ(AreaCodeOf(u"Joy:45000&ANNA%^abc"_s), u"Joy"_s);
    EXPECT_EQ(AreaCodingLine({1, 2, 3, 4}, u"A:1"_s), u"[1,2,3,4] A:1"_s);
    // Writing and reading back must not clamp, so even coordinates outside a picture survive.
    EXPECT_EQ(GetRectangle(AreaCodingLine({-1, 0, 99999, 7}, u"A:1"_s)), AreaRect({-1, 0, 99999, 7}));
}

TEST(AreaLines, MarksAreListedAndFoundByName)
{
    QStringList lines = {u"77\t400\t300"_s, u"[1,2,3,4] A:1&X%^a1"_s, u"note"_s, u"[5,6,7,8] B:1&X%^b2"_s};
    // GBookmarkGetList rewrites its argument in place, so the lookups work on a copy taken before.
    const QStringList info = lines;
    // The result is an index into the whole list, counting the size line and the "note" line, so
    // it can be used on that list directly.
    EXPECT_EQ(GetLineNo(info, u"B:1&X%^b2"_s), 3);
    EXPECT_EQ(GetLineNo(info, u"C:"_s), -1);
    // Every string contains the empty one, so an empty name needs its own refusal; a plain text
    // search would report a match.
    EXPECT_EQ(GetLineNo(info, QString()), -1);
    EXPECT_EQ(GetCodeRect(u"^b2"_s, info), AreaRect({5, 6, 7, 8}));
    EXPECT_EQ(GetCodeRect(u"77"_s, info), AreaRect());   // line 0 is never an area
    GBookmarkGetList(lines);
    // The size line and the note are gone, and the remaining lines have lost their rectangles.
    EXPECT_EQ(lines, QStringList({u"A:1&X%^a1"_s, u"B:1&X%^b2"_s}));
    // Both kinds of line end are accepted and a final one adds no empty line, while joining writes
    // "\r\n" between the lines only.
    EXPECT_EQ(SplitInfoText(u"a\r\nb\nc\r\n"_s), QStringList({u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(JoinInfoText({u"a"_s, u"b"_s}), u"a\r\nb"_s);
}

TEST(PictureFiles, TheKindFollowsTheContent)
{
    struct Case { QString file; PictureKind kind; };
    const Case cases[] = {
        {u"four_colours.bmp"_s, PictureKind::Bitmap},
        {u"four_colours.jpg"_s, PictureKind::Jpeg},
        {u"four_colours.gif"_s, PictureKind::Gif},
        {u"four_colours.png"_s, PictureKind::Png},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        // A misleading name changes nothing: the kind comes from the bytes.
        const QString copy = dir.filePath(u"shot.JPG.NOT_"_s + c.file);
        ASSERT_TRUE(QFile::copy(picturePath(c.file), copy));
        StoredPicture stored;
        QString error;
        ASSERT_TRUE(EncodePictureFile(copy, &stored, &error)) << c.file.toStdString() << error.toStdString();
        EXPECT_EQ(stored.kind, c.kind) << c.file.toStdString();
        EXPECT_EQ(stored.size, QSize(6, 4));
        const QImage original(picturePath(c.file));
        const QImage reloaded = DecodeStoredPicture(int(stored.kind), stored.content);
        ASSERT_EQ(reloaded.size(), original.size()) << c.file.toStdString();
        // Decoded pictures come back as RGB32, and QImage treats images of different formats as
        // unequal, so the original is converted before the comparison.
        EXPECT_EQ(reloaded, original.convertToFormat(QImage::Format_RGB32)) << c.file.toStdString();
        // A PNG keeps its kind but is stored as bitmap bytes, so the kind alone doesn't tell what
        // format the content has.
        if (c.kind == PictureKind::Png || c.kind == PictureKind::Bitmap) {
            EXPECT_TRUE(stored.content.startsWith("BM")) << c.file.toStdString();
        }
    }
    StoredPicture stored;
    // The error text is optional; a failure is also reported by the result alone.
    EXPECT_FALSE(EncodePictureFile(picturePath(u"not_a_picture.png"_s), &stored));
    EXPECT_FALSE(EncodePictureFile(dir.filePath(u"missing.png"_s), &stored));
}

// Gives each test a fresh project with a case table and an open side database. The rows object
// works on the same MMTable that the tests inspect through dm(), so its record count and state can
// be checked after every call.
class PictureRows : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        makeCaseTable();
        QString error;
        // The database has to be open before ImageRows is built on it. If opening fails, the fatal
        // assertion ends SetUp and the test body is not run.
        ASSERT_TRUE(dm().OpenSupDB(&error)) << error.toStdString();
        rows = std::make_unique<ImageRows>(dm().DB1, dm().MMTable);
    }

    // Returns the reference of the new row, which is also left as the current one. The check is an
    // EXPECT because fatal assertions need a function returning void; after a failure the caller
    // would see "kept", which has no "IMG=" in front.
    QString store(const QString &file)
    {
        QString reference = u"kept"_s;
        EXPECT_TRUE(rows->AppendMMFile(picturePath(file), reference)) << file.toStdString();
        return reference;
    }

    std::unique_ptr<ImageRows> rows;
};

TEST_F(PictureRows, EachKindIsStoredAndReloadedWithItsPixels)
{
    // Catches messages that would otherwise wait for a user; the test ends by checking that there
    // were none.
    ScriptedAnswerer answerer;
    for (const QString &file : {u"four_colours.bmp"_s, u"four_colours.jpg"_s, u"four_colours.gif"_s,
                               u"four_colours.png"_s}) {
        const QString reference = store(file);
        ASSERT_TRUE(reference.startsWith(u"IMG="_s)) << reference.toStdString();
        EXPECT_TRUE(reference.endsWith(u"\t6\t4"_s));
        QStringList info = rows->InfoLines();
        // A new row holds just its size line and no areas yet.
        EXPECT_EQ(info, QStringList({reference.mid(4)}));
        QImage picture;
        // Without the prefix and as a bare key the same row answers.
        for (const QString &form : {reference, reference.mid(4), ImageKeyText(reference)}) {
            ASSERT_EQ(rows->LoadPicture(form, &picture), ImageRows::LoadResult::Loaded) << form.toStdString();
            EXPECT_EQ(picture, QImage(picturePath(file)).convertToFormat(QImage::Format_RGB32)) << file.toStdString();
        }
    }
    EXPECT_EQ(dm().MMTable.recordCount(), 4);
    EXPECT_TRUE(answerer.texts().isEmpty());
    QImage picture;
    // A readable key without a row and a value without a key are told apart: the first means a
    // lost picture, the second that none was ever named.
    EXPECT_EQ(rows->LoadPicture(u"IMG=5\t1\t1"_s, &picture), ImageRows::LoadResult::NotFound);
    EXPECT_EQ(rows->LoadPicture(QString(), &picture), ImageRows::LoadResult::NoPicture);
}

TEST_F(PictureRows, AFileThatCannotBeReadStoresNothingAndKeepsTheReference)
{
    // One file exists but is no picture, the other doesn't exist; both must end in the same way.
    for (const QString &file : {picturePath(u"not_a_picture.png"_s), path(u"nowhere.jpg"_s)}) {
        ScriptedAnswerer answerer;
        QString reference = u"IMG=1\t2\t3"_s;
        EXPECT_FALSE(rows->AppendMMFile(file, reference));
        EXPECT_EQ(reference, u"IMG=1\t2\t3"_s);
        ASSERT_EQ(answerer.texts().size(), 1);
        EXPECT_EQ(answerer.texts().first(), QFileInfo(file).fileName() + u" cannot be imported!"_s);
        EXPECT_EQ(dm().MMTable.recordCount(), 0);
        // The table must not be left in the middle of an insert, or the next operation would meet
        // a half-made row.
        EXPECT_EQ(dm().MMTable.state(), SideTable::State::Browse);
    }
}

TEST_F(PictureRows, CutOutsComeFromThePictureNamedByLineZero)
{
    const QString reference = store(u"four_colours.png"_s);
    ASSERT_TRUE(rows->Locate(reference));
    // The area line exists only in this list and is never saved: the cut-out takes the rectangle
    // from the lines passed in and just the pixels from the database.
    const QStringList lines = rows->InfoLines() << u"[2,1,6,3] A:1&ANNA%^a00000001\u00A6"_s;
    const QImage original = QImage(picturePath(u"four_colours.png"_s)).convertToFormat(QImage::Format_RGB32);
    const QImage cut = rows->GetBitmap(u"^a00000001"_s, lines, 0);
    // Right and bottom are exclusive: 6 - 2 = 4 wide and 3 - 1 = 2 high.
    ASSERT_EQ(cut.size(), QSize(4, 2));
    EXPECT_EQ(cut, original.copy(2, 1, 4, 2));
    // With 0 the cut-out keeps its own size; with 2 it shrinks from 4 by 2 to 2 by 1 and keeps its
    // proportions.
    EXPECT_EQ(rows->GetBitmap(u"^a00000001"_s, lines, 2).size(), QSize(2, 1));
    EXPECT_TRUE(rows->GetBitmap(u"^nothing"_s, lines, 0).isNull());
    // Key 99 has no row. The result is null, although the current row holds a picture that could
    // have been cut.
    EXPECT_TRUE(rows->GetBitmap(u"^a00000001"_s, QStringList{u"99\t1\t1"_s, lines.at(1)}, 0).isNull());
}

TEST_F(PictureRows, InfoLinesAreWrittenToTheCurrentRowAndReadBack)
{
    const QString first = store(u"four_colours.png"_s);
    const QString second = store(u"four_colours.bmp"_s);
    // Storing the second picture made its row current, so without this step the new lines would
    // land there; the check on the second row's text below would show it.
    ASSERT_TRUE(rows->Locate(first));
    QStringList lines = rows->InfoLines();
    lines << u"[1,1,3,3] A:1&ANNA%^a00000001\u00A6"_s;
    ASSERT_TRUE(rows->SetInfoLines(lines));
    EXPECT_EQ(rows->ReadAreas(second), second.mid(4));
    EXPECT_EQ(rows->ReadAreas(first), JoinInfoText(lines));
    EXPECT_EQ(rows->ReadAreas(u"IMG=x"_s), QString());
    EXPECT_TRUE(rows->DeleteMMFile(ImageKeyText(first)));
    EXPECT_FALSE(rows->DeleteMMFile(first));   // gone
    EXPECT_FALSE(rows->DeleteMMFile(u"not a key"_s));
    EXPECT_EQ(dm().MMTable.recordCount(), 1);
}

TEST_F(PictureRows, PackingKeepsEveryReferencedRowAlsoOfFilteredCases)
{
    // Four pictures, of which packing must drop 0 and 1. Case 1 names picture 0 at first, but its
    // pending edit changes that to picture 3, and the filtered case 2 keeps picture 2.
    QStringList references;
    for (int i = 0; i < 4; ++i)
        references << store(u"four_colours.bmp"_s);
    // Case 1 references picture 0 without the prefix; case 2 (hidden by the filter) picture 2;
    // pictures 1 and 3 are referenced by nobody.
    appendCase({{u"NAME"_s, u"shown"_s}, {u"PIC"_s, references.at(0).mid(4).toUtf8()}});
    // Keys compare as numbers: leading zeros name the same picture.
    appendCase({{u"NAME"_s, u"hidden"_s}, {u"PIC"_s, (u"IMG=000"_s + references.at(2).mid(4)).toUtf8()}});
    ASSERT_TRUE(LoadVarStructure(dm().Table1));
    ASSERT_TRUE(dm().Table1.first());
    ASSERT_TRUE(dm().Table1.setFilter(u"NAME = 'shown'"_s));
    ASSERT_TRUE(dm().Table1.setFiltered(true));
    ASSERT_TRUE(dm().Table1.first());
    // A pending edit of the current case is posted before the walk, so its new reference counts.
    ASSERT_TRUE(dm().Table1.edit());
    ASSERT_TRUE(dm().Table1.setBlob(dm().Table1.fieldIndex(u"PIC"_s), references.at(3).toUtf8()));
    // The walk over all cases has to lift the filter and move the cursor; both are compared with
    // this state afterwards.
    const int current = dm().Table1.recordNumber();

    QString error;
    EXPECT_EQ(rows->PackMMTable(dm().Table1, &error), 2) << error.toStdString();
    QList<qint64> kept;
    SideTable table;
    // A second table object reads the rows from the database itself, independent of the cursor
    // that packing has used.
    ASSERT_TRUE(table.open(dm().DB1, SideTables::MM));
    for (table.first(); !table.eof(); table.next())
        kept << table.asInteger(u"MMRandomKey"_s);
    qint64 key2 = 0;
    qint64 key3 = 0;
    ASSERT_TRUE(ImageKeyOf(references.at(2), &key2));
    ASSERT_TRUE(ImageKeyOf(references.at(3), &key3));
    // Row order is not part of the promise, so both lists are sorted before they are compared.
    std::sort(kept.begin(), kept.end());
    QList<qint64> expected = {key2, key3};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    EXPECT_TRUE(dm().Table1.isFiltered());
    EXPECT_EQ(dm().Table1.recordNumber(), current);
    // Nothing left to drop: a second pack changes nothing.
    EXPECT_EQ(rows->PackMMTable(dm().Table1, &error), 0);
}

TEST_F(PictureRows, StoredBytesOpenInPythonWithTheSamePixelsAndTheFileInSqlite)
{
    const QString python = u"/usr/bin/python3"_s;
    const Peer probe = runPeer(python, {u"-c"_s, u"import PIL"_s});
    // A missing Python or image library skips the whole test, the sqlite3 check at the end
    // included.
    if (!probe.ran || probe.exitCode != 0)
        GTEST_SKIP() << "python3-pil is not installed";
    QStringList files;
    QList<QImage> decoded;
    for (const QString &file : {u"four_colours.bmp"_s, u"four_colours.jpg"_s, u"four_colours.gif"_s,
                               u"four_colours.png"_s}) {
        const QString reference = store(file);
        // asBytes reads the current row, so the row is located first.
        ASSERT_TRUE(rows->Locate(reference));
        const QString out = path(file + u".stored"_s);
        ASSERT_TRUE(ProjectTest::writeBytes(out, dm().MMTable.asBytes(u"MMContent"_s)));
        files << out;
        QImage picture;
        ASSERT_EQ(rows->LoadPicture(reference, &picture), ImageRows::LoadResult::Loaded);
        decoded << picture;
    }
    // Prints one line per file: format, width, height and then the pixels row by row as six hex
    // digits each. With "-c" the first argument is the option itself, so the file names start at
    // sys.argv[1].
    const QString script = uR"(
import sys
from PIL import Image
for name in sys.argv[1:]:
    im = Image.open(name)
    print(im.format, *im.size, ' '.join('%02x%02x%02x' % im.convert('RGB').getpixel((x, y))
                                        for y in range(im.size[1]) for x in range(im.size[0])))
)"_s;
    const Peer peer = runPeer(python, QStringList({u"-c"_s, script}) + files);
    ASSERT_TRUE(peer.ran);
    ASSERT_EQ(peer.exitCode, 0) << peer.out.toStdString();
    const QStringList lines = QString::fromUtf8(peer.out).trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 4) << peer.out.toStdString();
    // In the order of storing; the PNG comes last and is recognised as BMP, because that is what
    // its stored bytes are.
    const QStringList formats = {u"BMP"_s, u"JPEG"_s, u"GIF"_s, u"BMP"_s};
    for (int i = 0; i < 4; ++i) {
        const QStringList parts = lines.at(i).split(u' ');
        // Three leading fields and 6 × 4 pixels.
        ASSERT_EQ(parts.size(), 3 + 24) << lines.at(i).toStdString();
        EXPECT_EQ(parts.at(0), formats.at(i));
        EXPECT_EQ(parts.at(1), u"6"_s);
        EXPECT_EQ(parts.at(2), u"4"_s);
        for (int p = 0; p < 24; ++p) {
            // Undoes the script's row order: p = 8 is column 2 of row 1.
            const QRgb ours = decoded.at(i).pixel(p % 6, p / 6);
            const uint theirs = parts.at(3 + p).toUInt(nullptr, 16);
            const int tolerance = formats.at(i) == u"JPEG"_s ? 3 : 0;   // two JPEG decoders may round apart
            EXPECT_LE(std::abs(qRed(ours) - int(theirs >> 16)), tolerance) << i << ' ' << p;
            EXPECT_LE(std::abs(qGreen(ours) - int((theirs >> 8) & 0xFF)), tolerance) << i << ' ' << p;
            EXPECT_LE(std::abs(qBlue(ours) - int(theirs & 0xFF)), tolerance) << i << ' ' << p;
        }
    }
    // The project lets go of its database before another program opens the file.
    dm().CloseSUP();
    QProcess sqlite;
    sqlite.start(u"sqlite3"_s, {path(u"TesseraProj.SUP"_s), u"SELECT count(*), sum(MMType) FROM MM;"_s});
    // waitForFinished also returns false when the program can't be started, so a missing sqlite3
    // fails the test where a missing Python skips it.
    ASSERT_TRUE(sqlite.waitForFinished(300000));
    // Four rows whose MMType values add up to 6; sqlite3 puts "|" between columns by default.
    EXPECT_EQ(QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed(), u"4|6"_s);
}

} // namespace
