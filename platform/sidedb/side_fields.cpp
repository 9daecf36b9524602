#include "platform/sidedb/side_fields.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <zlib.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString zlibText(const char *what)
{
    return QCoreApplication::translate("SideDatabase", "The compressed data is damaged (%1).")
        .arg(QString::fromLatin1(what ? what : "zlib"));
}

// The number in parentheses of a declared type, or fallback when there is none.
int parenthesisNumber(const QString &declaredType, int fallback)
{
    static const QRegularExpression number(u"\\(\\s*([0-9]{1,9})\\s*\\)"_s);
    const QRegularExpressionMatch match = number.match(declaredType);
    return match.hasMatch() ? match.captured(1).toInt() : fallback;
}

} // namespace

QString SideDeclaredType(const SideField &field)
{
    const auto zlibSuffix = [&field]() {
        return field.compression > 0 ? u" ZLIB(%1)"_s.arg(std::clamp(field.compression, 1, 9)) : QString();
    };
    switch (field.type) {
    case SideFieldType::Character:
        return field.size > 0 ? u"CHAR(%1)"_s.arg(field.size) : u"CHAR"_s;
    case SideFieldType::Integer:
        return u"INTEGER"_s;
    case SideFieldType::AutoIncrement:
        return u"INTEGER PRIMARY KEY AUTOINCREMENT"_s;
    case SideFieldType::DateTime:
        return u"DATETIME"_s;
    case SideFieldType::Memo:
        return u"TEXT"_s + zlibSuffix();
    case SideFieldType::Blob:
        return u"BLOB"_s + zlibSuffix();
    case SideFieldType::Unknown:
        break;
    }
    return QString();
}

SideField SideFieldFromColumn(const QString &name, const QString &declaredType, bool primaryKey)
{
    SideField field;
    field.name = name;
    const QString type = declaredType.trimmed().toUpper();
    const bool zlib = type.contains(u"ZLIB"_s);
    // The order follows SQLite's own affinity rules, so that the kind agrees with how the file stores it.
    if (primaryKey && type == u"INTEGER"_s) {
        field.type = SideFieldType::AutoIncrement;
    } else if (type.contains(u"INT"_s)) {
        field.type = SideFieldType::Integer;
    } else if (type.contains(u"CHAR"_s)) {
        field.type = SideFieldType::Character;
        field.size = parenthesisNumber(type, 0);
    } else if (type.contains(u"TEXT"_s) || type.contains(u"CLOB"_s)) {
        field.type = SideFieldType::Memo;
    } else if (type.contains(u"BLOB"_s)) {
        field.type = SideFieldType::Blob;
    } else if (type == u"DATETIME"_s) {
        field.type = SideFieldType::DateTime;
    }
    if (field.isLarge() && zlib)
        field.compression = std::clamp(parenthesisNumber(type, 6), 1, 9);
    return field;
}

QString SideCutToWidth(const QString &text, int width)
{
    if (width <= 0 || text.size() <= width)
        return text;
    qsizetype cut = width;
    if (text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
        --cut;
    return text.left(cut);
}

bool SideDeflate(const QByteArray &data, int level, QByteArray *out, QString *error)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray buffer(qsizetype(size), Qt::Uninitialized);
    const int result = compress2(reinterpret_cast<Bytef *>(buffer.data()), &size,
                                 reinterpret_cast<const Bytef *>(data.constData()), uLong(data.size()),
                                 std::clamp(level, 1, 9));
    if (result != Z_OK) {
        if (error)
            *error = QCoreApplication::translate("SideDatabase", "The value cannot be compressed (zlib error %1).")
                         .arg(result);
        return false;
    }
    buffer.truncate(qsizetype(size));
    *out = std::move(buffer);
    return true;
}

bool SideInflate(const QByteArray &data, qsizetype maxBytes, QByteArray *out, QString *error)
{
    out->clear();
    if (data.isEmpty())
        return true;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        if (error)
            *error = zlibText(stream.msg);
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    QByteArray result;
    constexpr qsizetype chunk = 64 * 1024;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (result.size() >= maxBytes) {
            inflateEnd(&stream);
            if (error)
                *error = QCoreApplication::translate("SideDatabase",
                                                     "The compressed data unpacks to more than %1 bytes.")
                             .arg(maxBytes);
            return false;
        }
        const qsizetype room = std::min(chunk, maxBytes - result.size());
        const qsizetype before = result.size();
        result.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef *>(result.data() + before);
        stream.avail_out = uInt(room);
        status = inflate(&stream, Z_NO_FLUSH);
        result.resize(before + room - qsizetype(stream.avail_out));
        if (status == Z_STREAM_END)
            break;
        // Z_BUF_ERROR with input left over means only that the output was full; with no input left the
        // stream was cut short.
        const bool stalled = status == Z_BUF_ERROR && stream.avail_in == 0;
        if ((status != Z_OK && status != Z_BUF_ERROR) || stalled) {
            const QString text = zlibText(stream.msg ? stream.msg : (stalled ? "cut short" : nullptr));
            inflateEnd(&stream);
            if (error)
                *error = text;
            return false;
        }
    }
    const bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    if (trailing) {
        if (error)
            *error = zlibText("data after the end of the stream");
        return false;
    }
    *out = std::move(result);
    return true;
}
