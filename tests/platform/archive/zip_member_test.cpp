#include "platform/archive/zip_extract.h"
#include "platform/archive/zip_member_device.h"
#include "platform/archive/zip_reader.h"

#include "archive_test_support.h"
#include "support/hand_made_zip.h"

#include <QDirIterator>
#include <QStorageInfo>
#include <QTemporaryDir>

using namespace ArchiveTest;

namespace {

// The names of everything below root.
QStringList everything(const QString &root)
{
    QStringList names;
    QDirIterator all(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext())
        names.append(QDir(root).relativeFilePath(all.next()));
    names.sort();
    return names;
}

} // namespace

// The device hands out a member as it inflates, in pieces of any size, and the convenience reads it whole.
TEST(ZipMember, ReadsAMemberAsAStreamAndWhole)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"a.zip"_s);
    const QByteArray text = documentText(300000, 7);
    writeRawZip(archive, {{"doc.txt", text}, {"empty.txt", QByteArray()}});
    ZipReader reader;
    ASSERT_TRUE(reader.open(archive));

    ZipMemberDevice member(reader, u"DOC.TXT"_s, text.size());
    ASSERT_TRUE(member.open(QIODevice::ReadOnly)) << member.errorString().toStdString();
    EXPECT_EQ(member.size(), text.size());
    EXPECT_EQ(member.entryName(), u"doc.txt"_s);
    QByteArray streamed;
    while (!member.atEnd()) {
        const QByteArray piece = member.read(999);
        ASSERT_FALSE(piece.isEmpty() && !member.atEnd()) << member.errorString().toStdString();
        streamed += piece;
    }
    EXPECT_EQ(streamed, text);
    EXPECT_EQ(member.error(), ZipError::None);

    QByteArray whole;
    QString error;
    EXPECT_TRUE(ReadZipMember(reader, u"doc.txt"_s, text.size(), &whole, &error)) << error.toStdString();
    EXPECT_EQ(whole, text);
    EXPECT_TRUE(ReadZipMember(reader, u"empty.txt"_s, 0, &whole, &error)) << error.toStdString();
    EXPECT_TRUE(whole.isEmpty());
}

// Refused before a byte is read: a missing member, and one declared larger than the cap.
TEST(ZipMember, RefusesAMissingMemberAndOneDeclaredOverTheCap)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"a.zip"_s);
    writeRawZip(archive, {{"doc.txt", QByteArray(100000, 'a')}});
    ZipReader reader;
    ASSERT_TRUE(reader.open(archive));
    struct Case { const char *name; QString member; qint64 cap; ZipError error; QString message; };
    const QList<Case> cases{
        {"missing", u"gone.txt"_s, 1000000, ZipError::NotFound, u"holds no entry gone.txt"_s},
        {"over_cap", u"doc.txt"_s, 99999, ZipError::TooLarge,
         u"The entry doc.txt of %1 unpacks to 100000 bytes, more than the 99999 bytes read from one entry."_s.arg(
             QDir::toNativeSeparators(archive))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray data("left over");
        QString error;
        ZipError kind = ZipError::None;
        EXPECT_FALSE(ReadZipMember(reader, c.member, c.cap, &data, &error, &kind));
        EXPECT_EQ(kind, c.error);
        EXPECT_TRUE(error.contains(c.message)) << error.toStdString();
        EXPECT_TRUE(data.isEmpty());
    }
}

// A member that inflates to more than it declares fails at the first byte over: no byte past the declared
// size is handed out, and extraction writes nothing.
TEST(ZipMember, AMemberThatInflatesPastItsDeclaredSizeStopsAtTheFirstByteOver)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"lying.zip"_s);
    ASSERT_TRUE(WriteHandMadeZip(archive, "TesseraProj.DBF", QByteArray(4 << 20, '\0'), 1000));
    ZipReader reader;
    ASSERT_TRUE(reader.open(archive)) << reader.errorString().toStdString();
    ZipMemberDevice member(reader, u"TesseraProj.DBF"_s, DefaultZipMemberCap);
    ASSERT_TRUE(member.open(QIODevice::ReadOnly)) << member.errorString().toStdString();
    QByteArray handedOut;
    for (;;) {
        char buffer[64 * 1024];
        const qint64 got = member.read(buffer, sizeof buffer);
        if (got <= 0)
            break;
        handedOut.append(buffer, got);
    }
    EXPECT_EQ(member.error(), ZipError::Damaged);
    EXPECT_TRUE(member.errorString().endsWith(u"it is longer than declared"_s)) << member.errorString().toStdString();
    EXPECT_LE(handedOut.size(), 1000);
    EXPECT_LE(member.inflated(), 1000);

    const QString target = dir.filePath(u"work"_s);
    const ExtractResult extracted = ExtractArchive(archive, target, false);
    EXPECT_FALSE(extracted.ok());
    EXPECT_EQ(extracted.code, ZipError::Damaged);
    EXPECT_TRUE(everything(target).isEmpty()) << everything(target).join(u", "_s).toStdString();
}

// A member declared at 10 GiB (a 10 MB package of zeros can honestly hold that) is refused before any
// byte is unpacked, and so is an archive that does not fit on the disk.
TEST(ZipMember, AMemberDeclaredOverTheCapIsRefusedBeforeAnythingIsWritten)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"huge.tsp"_s);
    ASSERT_TRUE(WriteHandMadeZip(archive, "TesseraProj.DBF", QByteArray(1 << 20, '\0'), 10ULL << 30));
    ZipReader reader;
    ASSERT_TRUE(reader.open(archive)) << reader.errorString().toStdString();
    ASSERT_EQ(reader.entries().value(0).size, qint64(10) << 30);
    reader.close();

    const QString target = dir.filePath(u"work"_s);
    ExtractOptions options;
    options.overwrite = true;
    const ExtractResult extracted = ExtractArchive(archive, target, options);
    EXPECT_FALSE(extracted.ok());
    EXPECT_EQ(extracted.code, ZipError::TooLarge);
    EXPECT_EQ(extracted.written, 0);
    EXPECT_TRUE(extracted.error.contains(u"unpacks to 10737418240 bytes"_s)) << extracted.error.toStdString();
    EXPECT_TRUE(everything(target).isEmpty());

    // Within the cap but beyond the disk's room.
    options.memberCap = qint64(1) << 62;
    const ExtractResult noRoom = ExtractArchive(archive, target, options);
    EXPECT_FALSE(noRoom.ok());
    // Where the disk's room cannot be told (no mount listed for the folder, as in a chroot), the unpacking
    // goes on and stops at the damaged member instead.
    const qint64 room = QStorageInfo(target).bytesAvailable();
    if (room >= 0 && room < (qint64(10) << 30)) {
        EXPECT_EQ(noRoom.code, ZipError::TooLarge);
        EXPECT_TRUE(noRoom.error.contains(u"has room for"_s)) << noRoom.error.toStdString();
    }
    EXPECT_TRUE(everything(target).isEmpty());
}
