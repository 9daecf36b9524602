// Writing a copy of an archive with some members added or replaced: the other entries travel as they
// are stored, the base archive is only read, and outside readers read the copy.

#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"

#include "archive_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ArchiveTest;

namespace {

constexpr char Password[] = "Mosaic";

// Each entry as stored (still compressed and encrypted), by name.
QMap<QString, QByteArray> storedEntries(const QString &archive)
{
    QMap<QString, QByteArray> entries;
    ZipReader reader;
    // EXPECT_TRUE, because ASSERT_TRUE returns without a value and does not compile in a function
    // that returns a map.
    EXPECT_TRUE(reader.open(archive, Password)) << reader.errorString().toStdString();
    for (const ZipEntryInfo &entry : reader.entries()) {
        QByteArray stored;
        EXPECT_TRUE(reader.readStored(entry.name, &stored)) << reader.errorString().toStdString();
        entries.insert(entry.name, stored);
    }
    return entries;
}

QByteArray entryText(const QString &archive, const QString &name)
{
    ZipReader reader;
    QByteArray data;
    // Opening and reading share one failure text, which equals none of the contents the tests
    // expect, so a failed read shows up as a mismatch.
    if (!reader.open(archive, Password) || !reader.read(name, &data))
        return QByteArray("<unreadable>");
    return data;
}

// Gives each test a new temporary folder with an encrypted base archive of four entries: text that
// compresses well, random bytes that hardly do, and two short ones. Copying entries as stored is
// thus checked with both kinds of data. The folder and all in it go with m_dir when the test ends.
class ZipCopyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_base = m_dir.filePath(u"base.tsp"_s);
        m_copy = m_dir.filePath(u"copy.tsp"_s);
        writeFile(file(u"big"_s), documentText(300000, 1));
        writeFile(file(u"noise"_s), randomBytes(50000, 2));
        writeFile(file(u"small"_s), "small member");
        writeFile(file(u"last"_s), "the last entry");
        ZipWriteOptions options;
        options.password = Password;
        options.startEmpty = true;
        // Each member is an entry name, the path of a file to read and a byte array, left empty
        // here since the contents come from the file.
        const ZipWriteResult written = WriteZipArchive(
            m_base, {{u"Big.FPT"_s, file(u"big"_s), {}}, {u"Noise.DBF"_s, file(u"noise"_s), {}},
                     {u"Small.NVJ"_s, file(u"small"_s), {}}, {u"Last.QRY"_s, file(u"last"_s), {}}},
            options);
        ASSERT_TRUE(written.ok()) << written.error.toStdString();
    }

    QString file(const QString &name) const { return m_dir.filePath(u"files/"_s + name); }

    QTemporaryDir m_dir;
    QString m_base;
    QString m_copy;
};

} // namespace

TEST_F(ZipCopyTest, ReplacesAndAddsMembersCopyingTheOtherEntriesAsStored)
{
    const QByteArray baseBytes = readFile(m_base);
    const QMap<QString, QByteArray> before = storedEntries(m_base);
    writeFile(file(u"changed"_s), "changed member, longer than it was");
    writeFile(file(u"added"_s), documentText(5000, 3));

    ZipWriteOptions options;
    options.password = Password;
    bool handled = false;
    // A member replaces its entry whatever the spelling; a new one is added.
    const ZipWriteResult result = WriteZipArchiveCopy(
        m_base, m_copy, {{u"small.nvj"_s, file(u"changed"_s), {}}, {u"Added.STR"_s, file(u"added"_s), {}}}, options,
        &handled);
    // Checked before result: handled tells whether this way of copying took the archive at all,
    // and ok() whether the copy then succeeded.
    ASSERT_TRUE(handled);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.written, (QStringList{u"small.nvj"_s, u"Added.STR"_s}));
    EXPECT_EQ(readFile(m_base), baseBytes);
    EXPECT_FALSE(QFile::exists(m_copy + u".members"_s));

    const QMap<QString, QByteArray> after = storedEntries(m_copy);
    // QMap sorts its keys by character code, upper case first, so small.nvj comes after Noise.DBF
    // whatever its place in the archive. Five keys without Small.NVJ show that the entry was
    // replaced and not doubled.
    EXPECT_EQ(after.keys(), (QStringList{u"Added.STR"_s, u"Big.FPT"_s, u"Last.QRY"_s, u"Noise.DBF"_s, u"small.nvj"_s}));
    // Encrypting again would draw new random bytes for the entry, so equal stored bytes mean it
    // was copied, not unpacked and packed again.
    for (const QString &kept : {u"Big.FPT"_s, u"Noise.DBF"_s, u"Last.QRY"_s})
        EXPECT_EQ(after.value(kept), before.value(kept)) << kept.toStdString();
    EXPECT_EQ(entryText(m_copy, u"small.nvj"_s), "changed member, longer than it was");
    EXPECT_EQ(entryText(m_copy, u"Added.STR"_s), documentText(5000, 3));
    EXPECT_EQ(entryText(m_copy, u"Big.FPT"_s), documentText(300000, 1));

    // Outside readers read every entry of the copy with the password.
    const Peer unzip = runPeer(u"/usr/bin/unzip"_s, {u"-t"_s, u"-P"_s, QString::fromLatin1(Password), m_copy});
    if (unzip.ran) {
        EXPECT_EQ(unzip.exitCode, 0) << unzip.out.constData();
        EXPECT_TRUE(unzip.out.contains("No errors detected")) << unzip.out.constData();
    }
    const Peer python = pythonZipListing(m_copy, Password);
    if (python.ran) {
        EXPECT_EQ(python.exitCode, 0) << python.out.constData();
        // Four base entries and one added make five lines; the replacement adds none. trimmed()
        // drops the last line break, which would otherwise count as a sixth, empty piece.
        EXPECT_EQ(python.out.trimmed().split('\n').size(), 5) << python.out.constData();
    }

    // The archive's comment travels too.
    {
        int error = 0;
        zip_t *zip = zip_open(QFile::encodeName(m_base).constData(), 0, &error);
        ASSERT_NE(zip, nullptr);
        // This changes m_base itself, so baseBytes no longer describes it from here on. 12 is the
        // length of the text without its closing null.
        ASSERT_EQ(zip_set_archive_comment(zip, "kept comment", 12), 0);
        ASSERT_EQ(zip_close(zip), 0);
        const QString commented = m_dir.filePath(u"commented.tsp"_s);
        ASSERT_TRUE(WriteZipArchiveCopy(m_base, commented, {{u"Small.NVJ"_s, file(u"changed"_s), {}}}, options,
                                        &handled).ok());
        ASSERT_TRUE(handled);
        // The archive comment is the last field of a ZIP's end record, so it must be the last
        // bytes of the file.
        EXPECT_TRUE(readFile(commented).endsWith("kept comment"));
        EXPECT_EQ(entryText(commented, u"Big.FPT"_s), documentText(300000, 1));
    }

    // A copy of the copy works the same way (the entries moved keep their places right).
    writeFile(file(u"changed"_s), "third");
    const QString again = m_dir.filePath(u"again.tsp"_s);
    const ZipWriteResult second = WriteZipArchiveCopy(m_copy, again, {{u"Big.FPT"_s, file(u"changed"_s), {}}},
                                                      options, &handled);
    ASSERT_TRUE(handled);
    ASSERT_TRUE(second.ok()) << second.error.toStdString();
    EXPECT_EQ(entryText(again, u"Big.FPT"_s), "third");
    EXPECT_EQ(entryText(again, u"Added.STR"_s), documentText(5000, 3));
    // Compared with the first base archive, two copies back, so the entry's bytes must have
    // survived both copies.
    EXPECT_EQ(storedEntries(again).value(u"Noise.DBF"_s), before.value(u"Noise.DBF"_s));
}

TEST_F(ZipCopyTest, StoppedOrFailedCopyLeavesNoTargetAndTheBaseAsItWas)
{
    const QByteArray baseBytes = readFile(m_base);
    ZipWriteOptions options;
    options.password = Password;
    // With no wait between reports the callback is due at once, and its false stops the copy; a
    // longer interval could let so small a job finish first.
    options.progressInterval = std::chrono::milliseconds(0);
    options.progress = [](int) { return false; };
    bool handled = false;
    writeFile(file(u"changed"_s), "changed");
    const ZipWriteResult stopped = WriteZipArchiveCopy(m_base, m_copy, {{u"Small.NVJ"_s, file(u"changed"_s), {}}},
                                                       options, &handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(stopped.code, ZipError::Cancelled);
    EXPECT_EQ(stopped.failed, QStringList{u"Small.NVJ"_s});
    EXPECT_FALSE(QFile::exists(m_copy));
    EXPECT_FALSE(QFile::exists(m_copy + u".members"_s));

    // Without the callback, what is left to fail is the source file gone, which no step has
    // created.
    options.progress = {};
    const ZipWriteResult missing = WriteZipArchiveCopy(m_base, m_copy, {{u"Small.NVJ"_s, file(u"gone"_s), {}}},
                                                       options, &handled);
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(QFile::exists(m_copy));
    EXPECT_EQ(readFile(m_base), baseBytes);
}

TEST_F(ZipCopyTest, ArchivesTheCopyDoesNotHandleAreLeftToTheWriter)
{
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    QByteArray cut = readFile(m_base);
    cut.chop(10);   // the end record cut short
    QByteArray spanned = readFile(m_base);
    // An end record without a comment is 22 bytes, and the number of its disk follows the 4-byte
    // signature, so the byte changed is 18 from the end. This holds only while the base archive
    // has no comment.
    spanned[spanned.size() - 22 + 4] = 1;   // the end record names another disk
    const Case cases[] = {{"garbage", "not an archive at all"}, {"cut short", cut}, {"spanned", spanned}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString base = m_dir.filePath(u"odd.tsp"_s);
        writeFile(base, c.bytes);
        // Starts as true so that the check below passes only if the call itself clears it.
        bool handled = true;
        ZipWriteOptions options;
        options.password = Password;
        (void)WriteZipArchiveCopy(base, m_copy, {{u"Small.NVJ"_s, file(u"small"_s), {}}}, options, &handled);
        EXPECT_FALSE(handled);
        EXPECT_FALSE(QFile::exists(m_copy));
        EXPECT_EQ(readFile(base), c.bytes);
    }
}
