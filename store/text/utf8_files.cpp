/*
 * Reads and writes lists of lines as whole text files. Loading decodes all the bytes before
 * splitting them; saving joins the lines with ListFileText, encodes them and passes them to
 * WriteFileAtomically. Failures return false with a translated message, which setError drops when
 * the caller gave no pointer.
 */
#include "store/text/utf8_files.h"

#include "platform/rtl/codepage.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

bool LoadUtf8Strings(QStringList &list, const QString &file, QString *error)
{
    list.clear();
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(error, QCoreApplication::translate("Utf8Files", "Cannot read %1: %2").arg(file, in.errorString()));
        return false;
    }
    const QByteArray bytes = in.readAll();
    // readAll returns what it got even when reading broke off, so the error state decides whether
    // the bytes are complete.
    if (in.error() != QFileDevice::NoError) {
        setError(error, QCoreApplication::translate("Utf8Files", "Cannot read %1: %2").arg(file, in.errorString()));
        return false;
    }
    list = SplitTextLines(DecodeTextFile(bytes));
    return true;
}

bool SaveUtf8Strings(const QStringList &list, const QString &file, const QString &encoding, QString *error)
{
    QByteArray bytes;
    // Any other encoding name only leaves out the mark; the bytes are UTF-8 either way.
    if (encoding.compare(u"UTF8"_s, Qt::CaseInsensitive) == 0)
        bytes = "\xEF\xBB\xBF";
    bytes.append(ListFileText(list).toUtf8());
    return WriteFileAtomically(file, bytes, error);
}

// An item that itself contains a line break comes back from LoadUtf8Strings as several items.
QString ListFileText(const QStringList &list)
{
    qsizetype size = 0;
    // Two more for each CR LF: "ab" and "c" need 4 + 3 = 7.
    for (const QString &line : list)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : list) {
        text.append(line);
        text.append(u"\r\n");
    }
    return text;
}

bool WriteFileAtomically(const QString &file, const QByteArray &bytes, QString *error)
{
    QSaveFile out(file);
    // A write the system cut short (a full disk, a size limit) still reports the bytes as written: the
    // file's size on disk decides before the old file is replaced.
    const bool written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush()
                         && out.size() == bytes.size();
    if (!written || !out.commit()) {
        // The reason is fetched before cancelWriting; a failed commit after complete writes gets
        // the general text.
        QString reason = out.errorString();
        if (written || reason.isEmpty() || out.error() == QFileDevice::NoError)
            reason = QCoreApplication::translate("Utf8Files", "the file could not be written whole");
        out.cancelWriting();
        setError(error, QCoreApplication::translate("Utf8Files", "Cannot write %1: %2").arg(file, reason));
        return false;
    }
    return true;
}
