/*
 * Checks how a file's kind is told from its first bytes, with its name helping only where the
 * bytes leave a choice: the same ZIP bytes are a Word document under .docx and a plain archive
 * under .txt.
 */
#include "store/file_kind.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FileKind, TheBytesTellBeforeTheName)
{
    // The length is given because the bytes hold NULs; without it the array would end after the
    // fifth byte.
    const QByteArray zip("PK\x03\x04\x14\0\0\0", 8);
    const struct
    {
        const char *name;
        QByteArray head;
        QString kind;
        bool text;
    } cases[] = {
        {"survey.csv", "AGE,NAME\r\n31,Anna\r\n", u"a comma-separated table"_s, true},
        {"survey.tsp.txt", zip, u"a ZIP archive"_s, false},
        {"report.docx", zip, u"a Word document"_s, false},
        {"report.tsp", QByteArray("%PDF-1.7"), u"a PDF document"_s, false},
        {"old.doc", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8),
         u"an Office 97-2003 file (Word, Excel or PowerPoint)"_s, false},
        {"notes.txt", QByteArray("{\\rtf1\\ansi text}"), u"an RTF document"_s, true},
        {"notes.txt", QByteArray("a\0b", 3), u"a binary file"_s, false},
        {"wide.txt", QByteArray("\xFF\xFE" "a\0b\0", 6), u"a text file"_s, true},
        {"data.sav", QByteArray("$FL2@(#) SPSS"), u"an SPSS data file"_s, true},
        {"unknown.xyz", QByteArray("\x01\x02\0\x03", 4), u"a binary file"_s, false},
        {"unknown.xyz", QByteArray("plain words"), u"a text file"_s, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DescribeFileKind(QString::fromLatin1(c.name), c.head), c.kind);
        // A NUL normally means binary, as in "a\0b", but not after the UTF-16 byte order mark FF
        // FE, where every second byte may be zero.
        EXPECT_EQ(BytesLookLikeText(c.head), c.text);
    }
}
