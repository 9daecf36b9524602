#pragma once

#include "support/peer_process.h"

#include "support/qt_printers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <zip.h>

// Helpers of the archive tests: files, raw archives written straight through libzip (so that a test can
// build what our writer never would), and the outside readers the packages are checked with.

namespace ArchiveTest {

using namespace Qt::StringLiterals;

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// Text that compresses like a document: words with some variety.
inline QByteArray documentText(int bytes, quint32 seed)
{
    static const char *words[] = {"interview", "respondent", "the", "and", "coding", "we", "said", "because",
                                  "school", "family", "work", "time", "really", "think", "know", "people"};
    QRandomGenerator random(seed);
    QByteArray text;
    text.reserve(bytes + 16);
    while (text.size() < bytes) {
        text += words[random.bounded(int(std::size(words)))];
        text += random.bounded(12) == 0 ? ".\r\n" : " ";
    }
    text.truncate(bytes);
    return text;
}

inline QByteArray randomBytes(int bytes, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray data(bytes, Qt::Uninitialized);
    for (char &c : data)
        c = char(random.bounded(256));
    return data;
}

// Writes a ZIP whose entries carry exactly the given names and contents, unchecked; with a password every
// entry is encrypted under it.
inline void writeRawZip(const QString &path, const QList<QPair<QByteArray, QByteArray>> &entries,
                        const char *password = nullptr)
{
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const auto &entry : entries) {
        zip_source_t *source = zip_source_buffer(zip, entry.second.constData(), zip_uint64_t(entry.second.size()), 0);
        const zip_int64_t index = zip_file_add(zip, entry.first.constData(), source, ZIP_FL_ENC_RAW);
        ASSERT_GE(index, 0) << entry.first.constData();
        if (password) {
            ASSERT_EQ(zip_file_set_encryption(zip, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE, password), 0);
        }
    }
    ASSERT_EQ(zip_close(zip), 0);
}

// Sorted names of everything in folder, hidden ones included.
inline QStringList folderContents(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}


// What Python's zipfile reads: one line per entry, "name<TAB>compress_type<TAB>encrypted<TAB>hex of bytes".
inline Peer pythonZipListing(const QString &archive, const QByteArray &password)
{
    static const char script[] = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    if sys.argv[2]:
        z.setpassword(sys.argv[2].encode())
    for info in z.infolist():
        data = z.read(info)
        print('%s\t%d\t%d\t%s' % (info.filename, info.compress_type, info.flag_bits & 1, data.hex()))
)";
    return runPeer(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromLatin1(script), archive, QString::fromLatin1(password)});
}

} // namespace ArchiveTest
