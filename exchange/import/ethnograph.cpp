/*
 * Cuts fixed-size binary records into text lines and code segments, and turns line numbers into
 * character positions. ReadEthnographFiles loads the bytes and passes them to one reader for each
 * file; the readers collect raw byte texts first and decode them in one step, so that one encoding
 * is chosen for a whole file. What cannot be read goes into a list of problems, and the rest is
 * kept. EthnographLineSpan works later, on a document built from the lines.
 */
#include "exchange/import/ethnograph.h"

#include "exchange/import/import_support.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/rtl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

struct EthnographText
{
    Q_DECLARE_TR_FUNCTIONS(Ethnograph)
};

int lengthByte(const QByteArray &bytes, qsizetype at, int largest)
{
    return std::min(int(static_cast<unsigned char>(bytes.at(at))), largest);
}

// Low byte first: bytes 2C 01 give 44 + 256 = 300. The unsigned casts keep the result within 0 to
// 65535, and at + 1 must still lie inside bytes.
int word(const QByteArray &bytes, qsizetype at)
{
    return int(static_cast<unsigned char>(bytes.at(at))) | (int(static_cast<unsigned char>(bytes.at(at + 1))) << 8);
}

// Byte texts of one file decoded together: UTF-8 when all of them are, else Windows-1252. Control bytes
// become blanks first, so that no text can break a line or a name.
QStringList decodeTexts(QList<QByteArray> texts)
{
    // Splitting an empty string gives one empty text, so without this a file with no records would
    // seem to hold one line.
    if (texts.isEmpty())
        return {};
    for (QByteArray &text : texts) {
        for (char &byte : text) {
            if (static_cast<unsigned char>(byte) < 0x20 && byte != '\t')
                byte = ' ';
        }
    }
    const QByteArray joined = texts.join('\n');
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Putting the result into a QString runs the decoding; hasError means something only after
    // that.
    const QString text = utf8.decode(joined);
    return (utf8.hasError() ? DecodeWindows1252(joined) : text).split(u'\n');
}

QString shortName(const QString &file)
{
    return QFileInfo(file).fileName();
}

} // namespace

QStringList ReadEthnographLines(const QByteArray &bytes, const QString &fileName, QStringList *problems)
{
    QList<QByteArray> texts;
    const qsizetype records = bytes.size() / EthnographLineRecordSize;
    texts.reserve(records);
    for (qsizetype r = 0; r < records; ++r) {
        const qsizetype at = r * EthnographLineRecordSize;
        const int length = lengthByte(bytes, at + 2, EthnographLineTextSize);
        // A length of 0 adds an empty line, which must stay: a line's number is its place in this
        // list.
        texts.append(bytes.mid(at + 3, length));
    }
    if (const qsizetype rest = bytes.size() % EthnographLineRecordSize; rest != 0 && problems)
        problems->append(EthnographText::tr("%1: the last %n bytes make no whole line and were left out.", nullptr, int(rest))
                             .arg(fileName));
    return decodeTexts(texts);
}

QList<EthnographCoding> ReadEthnographCodings(const QByteArray &bytes, const QString &fileName, QStringList *problems)
{
    QList<QByteArray> names;
    QList<EthnographCoding> codings;
    const qsizetype records = bytes.size() / EthnographCodeRecordSize;
    for (qsizetype r = 0; r < records; ++r) {
        const qsizetype at = r * EthnographCodeRecordSize;
        const int start = word(bytes, at);
        for (int k = 0; k < EthnographCodeSlots; ++k) {
            // For k = 3 the length byte is at 35, the name from 36 and the end line at 140, all
            // counted from the record's start.
            const qsizetype slot = at + 2 + 11 * k;
            const int length = lengthByte(bytes, slot, EthnographCodeNameSize);
            // Skipped before either list grows, so names and codings keep matching indexes for the
            // loop after decoding.
            if (length == 0)
                continue;
            names.append(bytes.mid(slot + 1, length));
            codings.append({QString(), start, word(bytes, at + 134 + 2 * k)});
        }
    }
    if (const qsizetype rest = bytes.size() % EthnographCodeRecordSize; rest != 0 && problems)
        problems->append(EthnographText::tr("%1: the last %n bytes make no whole segment and were left out.", nullptr, int(rest))
                             .arg(fileName));
    const QStringList decoded = decodeTexts(names);
    QList<EthnographCoding> kept;
    kept.reserve(codings.size());
    for (qsizetype i = 0; i < codings.size() && i < decoded.size(); ++i) {
        codings[i].code = Trim(decoded.at(i));
        if (!codings.at(i).code.isEmpty())
            kept.append(codings.at(i));
    }
    return kept;
}

EthnographFiles ReadEthnographFiles(const QString &numFile)
{
    EthnographFiles files;
    QByteArray bytes;
    QString error;
    if (!ReadOutsideFile(numFile, bytes, &error)) {
        files.problems.append(error);
        return files;
    }
    files.lines = ReadEthnographLines(bytes, shortName(numFile), &files.problems);
    const QString codFile = FileBesideCaseAside(numFile, u".COD"_s);
    if (codFile.isEmpty())
        return files;
    if (!ReadOutsideFile(codFile, bytes, &error)) {
        files.problems.append(error);
        return files;
    }
    files.codings = ReadEthnographCodings(bytes, shortName(codFile), &files.problems);
    return files;
}

bool EthnographLineSpan(const QTextDocument *document, int lineCount, int startLine, int endLine, int &from, int &to)
{
    if (startLine < 1 || endLine < startLine || endLine > lineCount || endLine > document->blockCount())
        return false;
    const QTextBlock first = document->findBlockByNumber(startLine - 1);
    const QTextBlock last = document->findBlockByNumber(endLine - 1);
    if (!first.isValid() || !last.isValid())
        return false;
    from = first.position();
    to = last.position() + last.length() - 1;
    return true;
}
