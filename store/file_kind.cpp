/*
 * Tells in words what kind of file something is, from its first bytes and its name. Bytes come
 * first: the ZIP test, then the signature table; the extension decides only when neither matches,
 * and a plain text-or-binary verdict is the last resort. The overload that takes just a name reads
 * the head from disk and hands it on. The tables hold untranslated literals, which are translated
 * when a result is returned.
 */
#include "store/file_kind.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct FileKindText
{
    // The context name must stay the same as in the QT_TRANSLATE_NOOP entries, or tr finds no
    // translation for them.
    Q_DECLARE_TR_FUNCTIONS(FileKind)
};

struct Signature
{
    const char *bytes;
    // Number of bytes compared, which must match the literal: a larger value would read past its
    // end.
    int length;
    const char *kind;
};

// Binary formats by their first bytes; a ZIP file is told apart by its extension below.
const std::array<Signature, 11> kSignatures = {{
    {"%PDF", 4, QT_TRANSLATE_NOOP("FileKind", "a PDF document")},
    {"\x89PNG", 4, QT_TRANSLATE_NOOP("FileKind", "a PNG picture")},
    {"\xFF\xD8\xFF", 3, QT_TRANSLATE_NOOP("FileKind", "a JPEG picture")},
    {"GIF8", 4, QT_TRANSLATE_NOOP("FileKind", "a GIF picture")},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8,
     QT_TRANSLATE_NOOP("FileKind", "an Office 97-2003 file (Word, Excel or PowerPoint)")},
    {"SQLite format 3", 15, QT_TRANSLATE_NOOP("FileKind", "an SQLite database")},
    {"Rar!", 4, QT_TRANSLATE_NOOP("FileKind", "a RAR archive")},
    {"7z\xBC\xAF", 4, QT_TRANSLATE_NOOP("FileKind", "a 7-Zip archive")},
    {"\x1F\x8B", 2, QT_TRANSLATE_NOOP("FileKind", "a gzip archive")},
    {"\x7F" "ELF", 4, QT_TRANSLATE_NOOP("FileKind", "a program")},
    {"{\\rtf", 5, QT_TRANSLATE_NOOP("FileKind", "an RTF document")},
}};

bool isZip(const QByteArray &head)
{
    // The second signature is that of an empty archive, which has no file entry to begin with.
    return head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06");
}

// Known kinds by extension, for files whose bytes do not tell.
QString kindOfExtension(const QString &suffix)
{
    // Keys are lower case and the comparison is case-sensitive, so callers pass a lower-cased
    // suffix. The result is empty for an unknown one.
    static const std::array<std::pair<const char *, const char *>, 26> kinds = {{
        {"csv", QT_TRANSLATE_NOOP("FileKind", "a comma-separated table")},
        {"tab", QT_TRANSLATE_NOOP("FileKind", "a tab-separated table")},
        {"tsv", QT_TRANSLATE_NOOP("FileKind", "a tab-separated table")},
        {"txt", QT_TRANSLATE_NOOP("FileKind", "a text file")},
        {"xls", QT_TRANSLATE_NOOP("FileKind", "an Excel workbook")},
        {"xlsx", QT_TRANSLATE_NOOP("FileKind", "an Excel workbook")},
        {"ods", QT_TRANSLATE_NOOP("FileKind", "an OpenDocument spreadsheet")},
        {"doc", QT_TRANSLATE_NOOP("FileKind", "a Word document")},
        {"docx", QT_TRANSLATE_NOOP("FileKind", "a Word document")},
        {"odt", QT_TRANSLATE_NOOP("FileKind", "an OpenDocument text")},
        {"ppt", QT_TRANSLATE_NOOP("FileKind", "a PowerPoint presentation")},
        {"pptx", QT_TRANSLATE_NOOP("FileKind", "a PowerPoint presentation")},
        {"epub", QT_TRANSLATE_NOOP("FileKind", "an EPUB book")},
        {"htm", QT_TRANSLATE_NOOP("FileKind", "a web page")},
        {"html", QT_TRANSLATE_NOOP("FileKind", "a web page")},
        {"xml", QT_TRANSLATE_NOOP("FileKind", "an XML file")},
        {"sav", QT_TRANSLATE_NOOP("FileKind", "an SPSS data file")},
        {"dta", QT_TRANSLATE_NOOP("FileKind", "a Stata data file")},
        {"dbf", QT_TRANSLATE_NOOP("FileKind", "a DBF table")},
        {"mdb", QT_TRANSLATE_NOOP("FileKind", "an Access database")},
        {"accdb", QT_TRANSLATE_NOOP("FileKind", "an Access database")},
        {"sss", QT_TRANSLATE_NOOP("FileKind", "a Triple-S survey file")},
        {"ris", QT_TRANSLATE_NOOP("FileKind", "a RIS reference file")},
        {"qdpx", QT_TRANSLATE_NOOP("FileKind", "a REFI-QDA project")},
        {"zip", QT_TRANSLATE_NOOP("FileKind", "a ZIP archive")},
        {"pdf", QT_TRANSLATE_NOOP("FileKind", "a PDF document")},
    }};
    for (const auto &[extension, kind] : kinds) {
        if (suffix == QLatin1StringView(extension))
            return FileKindText::tr(kind);
    }
    return QString();
}

} // namespace

bool BytesLookLikeText(const QByteArray &head)
{
    // UTF-16 byte order marks are accepted first, because UTF-16 stores plain Latin letters with a
    // zero byte and would fail the NUL test below.
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        return true;
    if (isZip(head))
        return false;
    for (const Signature &signature : kSignatures) {
        // An RTF document is text too.
        if (qstrcmp(signature.bytes, "{\\rtf") != 0 && head.startsWith(QByteArray(signature.bytes, signature.length)))
            return false;
    }
    // Only the first FileKindHeadLength bytes count, however much the caller passes. An empty head
    // holds no NUL and so passes as text.
    return !head.left(FileKindHeadLength).contains('\0');
}

QString DescribeFileKind(const QString &fileName, const QByteArray &head)
{
    // Only the part after the last dot counts, so "survey.2.XLSX" gives "xlsx".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (isZip(head)) {
        static const QStringList zipped{u"docx"_s, u"xlsx"_s, u"pptx"_s, u"odt"_s, u"ods"_s, u"epub"_s, u"qdpx"_s};
        // A ZIP head under any other name stays an archive: "notes.txt" with these bytes is "a ZIP
        // archive", not a text file.
        return zipped.contains(suffix) ? kindOfExtension(suffix) : FileKindText::tr("a ZIP archive");
    }
    for (const Signature &signature : kSignatures) {
        // Here RTF is matched like the rest, so it gets its own description although
        // BytesLookLikeText accepts it as text. A match outranks the name: "%PDF" in "notes.txt"
        // gives "a PDF document".
        if (head.startsWith(QByteArray(signature.bytes, signature.length)))
            return FileKindText::tr(signature.kind);
    }
    // A name that promises text says nothing of bytes that are none.
    static const QStringList textual{u"txt"_s, u"csv"_s, u"tab"_s, u"tsv"_s, u"htm"_s, u"html"_s, u"xml"_s,
                                     u"ris"_s, u"sss"_s};
    const bool text = BytesLookLikeText(head);
    const QString byExtension = kindOfExtension(suffix);
    // With a NUL in the head, "data.csv" falls through to "a binary file", while "data.sav" is
    // still "an SPSS data file" because that extension does not promise text.
    if (!byExtension.isEmpty() && (text || !textual.contains(suffix)))
        return byExtension;
    return text ? FileKindText::tr("a text file") : FileKindText::tr("a binary file");
}

QString DescribeFileKind(const QString &fileName)
{
    QFile file(fileName);
    QByteArray head;
    // When the file cannot be opened the head stays empty, no signature matches, and a known
    // extension alone decides.
    if (file.open(QIODevice::ReadOnly))
        head = file.read(FileKindHeadLength);
    return DescribeFileKind(fileName, head);
}
