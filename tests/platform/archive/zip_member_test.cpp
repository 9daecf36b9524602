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

namespace {

// An archive of a file and a symbolic link, as zip --symlinks stores one: the link's data is the path it names.
void writeArchiveWithLink(const QString &path, const QByteArray &linkName, const QByteArray &target)
{
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    const QByteArray text = "plain text";
    zip_source_t *plain = zip_source_buffer(zip, text.constData(), zip_uint64_t(text.size()), 0);
    ASSERT_GE(zip_file_add(zip, "plain.txt", plain, 0), 0);
    zip_source_t *link = zip_source_buffer(zip, target.constData(), zip_uint64_t(target.size()), 0);
    const zip_int64_t index = zip_file_add(zip, linkName.constData(), link, 0);
    ASSERT_GE(index, 0);
    ASSERT_EQ(zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, (0120777u) << 16), 0);
    ASSERT_EQ(zip_close(zip), 0);
}

} // namespace

// A link is never written as a file nor read as a member's text, by the extraction or by the readers of
// documents and projects that read members one by one.
TEST(ZipMember, ALinkIsNeitherUnpackedNorRead)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"linked.zip"_s);
    writeArchiveWithLink(archive, "passwd", "/etc/passwd");
    ZipReader reader;
    ASSERT_TRUE(reader.open(archive));
    ASSERT_EQ(reader.entries().size(), 2);
    EXPECT_FALSE(reader.entries().at(0).link);
    EXPECT_TRUE(reader.entries().at(1).link);

    QByteArray data;
    QString error;
    ZipError kind = ZipError::None;
    EXPECT_TRUE(ReadZipMember(reader, u"plain.txt"_s, 1000, &data, &error, &kind));
    EXPECT_FALSE(ReadZipMember(reader, u"passwd"_s, 1000, &data, &error, &kind));
    EXPECT_EQ(kind, ZipError::UnsafeName);
    EXPECT_EQ(error, u"The entry passwd of %1 is a link, which is never read."_s.arg(QDir::toNativeSeparators(archive)));
    EXPECT_TRUE(data.isEmpty());

    const QString target = dir.filePath(u"out"_s);
    const ExtractResult extracted = ExtractArchive(archive, target, true);
    EXPECT_FALSE(extracted.ok());
    EXPECT_EQ(extracted.code, ZipError::UnsafeName);
    EXPECT_EQ(extracted.error, u"The entry passwd was refused: it is a link, which is never unpacked."_s);
    EXPECT_EQ(everything(target), QStringList{u"plain.txt"_s});
}

// Entries that together expand past a ratio of the archive's size are refused before anything is written,
// unless they stay under the floor; one deflated as a writer at a low level does stays under the ratio.
TEST(ZipMember, EntriesThatExpandPastTheRatioAreRefusedBeforeAnythingIsWritten)
{
    QTemporaryDir dir;
    const QByteArray zeros(8 << 20, '\0');
    const struct {
        const char *name;
        int level;
        qint64 floor;
        bool refused;
    } cases[] = {
        {"squeezed hard", 9, 0, true},
        {"squeezed hard, under the floor", 9, 16 << 20, false},
        {"squeezed as a project is saved", 2, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = dir.filePath(QString::fromLatin1(c.name) + u".zip"_s);
        {
            int error = 0;
            zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
            ASSERT_NE(zip, nullptr);
            zip_source_t *source = zip_source_buffer(zip, zeros.constData(), zip_uint64_t(zeros.size()), 0);
            ASSERT_GE(zip_file_add(zip, "zeros.bin", source, 0), 0);
            ASSERT_EQ(zip_set_file_compression(zip, 0, ZIP_CM_DEFLATE, zip_uint32_t(c.level)), 0);
            ASSERT_EQ(zip_close(zip), 0);
        }
        const qint64 size = QFileInfo(archive).size();
        const QString target = dir.filePath(QString::fromLatin1(c.name));
        ExtractOptions options;
        options.expansionRatio = 300;
        options.expansionFloor = c.floor;
        const ExtractResult extracted = ExtractArchive(archive, target, options);
        if (c.refused) {
            EXPECT_EQ(extracted.code, ZipError::TooLarge);
            EXPECT_EQ(extracted.error, u"%1 (%2 bytes) unpacks to %3 bytes, more than the %4 bytes an archive of its size "
                                       "may hold."_s.arg(QDir::toNativeSeparators(archive))
                                           .arg(size)
                                           .arg(zeros.size())
                                           .arg(size * 300));
            EXPECT_TRUE(everything(target).isEmpty());
        } else {
            EXPECT_TRUE(extracted.ok()) << extracted.error.toStdString();
            EXPECT_EQ(everything(target), QStringList{u"zeros.bin"_s});
        }
    }
}
