/*
 * Checks saving and loading of string lists as UTF-8 files, by exact bytes as well as by round
 * trip. Each test works in a folder that SetUp has just emptied. Lines may hold break and tab
 * markers, which must survive the trip, and files in an older encoding must still load.
 */
#include "store/text/utf8_files.h"

#include "platform/rtl/markers.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Utf8FilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = TestHome() + u"/utf8_files/"_s;
        // Removes the folder itself as well, hence the mkpath that follows; files from an earlier
        // run cannot affect the result.
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

    // A file that cannot be opened gives the same empty result as an empty file.
    QByteArray bytesOf(const QString &name) const
    {
        QFile file(m_folder + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile file(m_folder + name);
        // A failed assertion here leaves this helper, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString m_folder;
};

// Covers an accented letter, an empty line, characters outside the 16-bit range, and markers
// inside a line.
const QStringList kLines{u"caf\u00E9"_s, u""_s, u"\u4E2D\u6587 \U0001F600"_s,
                         u"one"_s + Marker::LineBreak + u"two"_s + Marker::Tab + u"three"_s};

} // namespace

TEST_F(Utf8FilesTest, SavedWithMarkLoadsBackTheSameLines)
{
    const QStringList before = kLines;
    ASSERT_TRUE(SaveUtf8Strings(kLines, m_folder + u"list.txt"_s, u"UTF8"_s));
    EXPECT_EQ(kLines, before);
    const QByteArray bytes = bytesOf(u"list.txt"_s);
    // The literal is split after the mark because "caf" consists of hex digits and would otherwise
    // be read as part of the last escape.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF" "caf\xC3\xA9\r\n\r\n"));
    EXPECT_TRUE(bytes.endsWith("three\r\n"));

    // Starts filled to show that loading replaces the contents and does not append.
    QStringList loaded{u"stale"_s};
    ASSERT_TRUE(LoadUtf8Strings(loaded, m_folder + u"list.txt"_s));
    EXPECT_EQ(loaded, kLines);
}

TEST_F(Utf8FilesTest, OtherEncodingsWriteNoMark)
{
    ASSERT_TRUE(SaveUtf8Strings(kLines, m_folder + u"plain.txt"_s, u""_s));
    // The name of the encoding decides about the mark alone; the text is still written as UTF-8,
    // as the bytes C3 A9 show.
    EXPECT_TRUE(bytesOf(u"plain.txt"_s).startsWith("caf\xC3\xA9\r\n"));
    QStringList loaded;
    ASSERT_TRUE(LoadUtf8Strings(loaded, m_folder + u"plain.txt"_s));
    EXPECT_EQ(loaded, kLines);
}

TEST_F(Utf8FilesTest, ReadsOlderFilesAndEveryLineEnd)
{
    struct Case { const char *name; QByteArray bytes; QStringList lines; };
    // Bytes E9, 93 and 94 do not form valid UTF-8 here, so that file is read as Windows-1252,
    // giving the accented letter and curly quotes.
    const Case cases[] = {
        {"windows_1252", "caf\xE9\r\n\x93quoted\x94\r\n", {u"caf\u00E9"_s, u"\u201Cquoted\u201D"_s}},
        {"line_ends", "a\r\nb\nc\rd", {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        {"mark_only", "\xEF\xBB\xBF", {}},
        {"empty", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(u"in.txt"_s, c.bytes);
        QStringList loaded;
        ASSERT_TRUE(LoadUtf8Strings(loaded, m_folder + u"in.txt"_s));
        EXPECT_EQ(loaded, c.lines);
    }
}

TEST_F(Utf8FilesTest, FailuresAreReportedAndChangeNothing)
{
    QStringList loaded{u"stale"_s};
    QString error;
    EXPECT_FALSE(LoadUtf8Strings(loaded, m_folder + u"missing.txt"_s, &error));
    // A failed load still empties the list, so old lines cannot pass for the file's contents.
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_TRUE(error.contains(u"missing.txt"_s)) << error.toStdString();

    error.clear();
    EXPECT_FALSE(SaveUtf8Strings(kLines, m_folder + u"no/such/folder/x.txt"_s, u"UTF8"_s, &error));
    EXPECT_FALSE(error.isEmpty());
    // Saving does not create missing folders, not even the first one in the path.
    EXPECT_FALSE(QFile::exists(m_folder + u"no"_s));
}
