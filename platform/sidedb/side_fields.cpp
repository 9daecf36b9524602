#include "platform/sidedb/side_fields.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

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

namespace {

// zlib's working state takes up to some hundred kilobytes (level 9); each thread keeps one deflating
// stream per level and one inflating stream, reset between values, instead of making one for every value.
class ZlibStreams
{
public:
    ~ZlibStreams()
    {
        for (auto &[stream, ready] : m_deflaters) {
            if (ready)
                deflateEnd(&stream);
        }
        if (m_inflaterReady)
            inflateEnd(&m_inflater);
    }

    z_stream *deflater(int level)
    {
        auto &[stream, ready] = m_deflaters[size_t(level)];
        if (ready)
            ready = deflateReset(&stream) == Z_OK;
        else
            ready = deflateInit(&stream, level) == Z_OK;
        return ready ? &stream : nullptr;
    }

    z_stream *inflater()
    {
        if (m_inflaterReady)
            m_inflaterReady = inflateReset(&m_inflater) == Z_OK;
        else
            m_inflaterReady = inflateInit(&m_inflater) == Z_OK;
        return m_inflaterReady ? &m_inflater : nullptr;
    }

private:
    std::array<std::pair<z_stream, bool>, 10> m_deflaters{};
    z_stream m_inflater{};
    bool m_inflaterReady = false;
};

ZlibStreams &streams()
{
    thread_local ZlibStreams perThread;
    return perThread;
}

// The thread's inflater, reset and given no input yet (a reset keeps what an earlier stream that stopped
// midway had not read); nullptr with the error when zlib has no memory for it.
z_stream *freshInflater(QString *error)
{
    z_stream *stream = streams().inflater();
    if (!stream) {
        if (error)
            *error = zlibText("out of memory");
        return nullptr;
    }
    stream->next_in = nullptr;
    stream->avail_in = 0;
    return stream;
}

} // namespace

bool SideDeflate(const QByteArray &data, int level, QByteArray *out, QString *error)
{
    const auto failed = [error](int code) {
        if (error)
            *error = QCoreApplication::translate("SideDatabase", "The value cannot be compressed (zlib error %1).")
                         .arg(code);
        return false;
    };
    if (data.size() > qsizetype(std::numeric_limits<uInt>::max() / 2))
        return failed(Z_BUF_ERROR);
    z_stream *stream = streams().deflater(std::clamp(level, 1, 9));
    if (!stream)
        return failed(Z_MEM_ERROR);
    QByteArray buffer(qsizetype(deflateBound(stream, uLong(data.size()))), Qt::Uninitialized);
    stream->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream->avail_in = uInt(data.size());
    stream->next_out = reinterpret_cast<Bytef *>(buffer.data());
    stream->avail_out = uInt(buffer.size());
    // The output has room for the whole stream, so one call finishes it.
    const int result = deflate(stream, Z_FINISH);
    if (result != Z_STREAM_END)
        return failed(result);
    buffer.truncate(buffer.size() - qsizetype(stream->avail_out));
    *out = std::move(buffer);
    return true;
}

bool SideInflate(const QByteArray &data, qsizetype maxBytes, QByteArray *out, QString *error)
{
    out->clear();
    if (data.isEmpty())
        return true;
    z_stream *zlibStream = freshInflater(error);
    if (!zlibStream)
        return false;
    z_stream &stream = *zlibStream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    // The output starts at a guess from the input and doubles while it fills, up to maxBytes.
    QByteArray result;
    qsizetype capacity = std::min(std::max<qsizetype>(data.size() * 4, 1024), maxBytes);
    qsizetype used = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (used == capacity) {
            if (capacity >= maxBytes) {
                if (error)
                    *error = QCoreApplication::translate("SideDatabase",
                                                         "The compressed data unpacks to more than %1 bytes.")
                                 .arg(maxBytes);
                return false;
            }
            capacity = capacity > maxBytes / 2 ? maxBytes : capacity * 2;
        }
        if (result.size() < capacity)
            result.resize(capacity);
        // zlib counts in 32 bits; a larger stretch is handed over in parts.
        const qsizetype room = std::min<qsizetype>(capacity - used, 1 << 30);
        stream.next_out = reinterpret_cast<Bytef *>(result.data() + used);
        stream.avail_out = uInt(room);
        status = inflate(&stream, Z_NO_FLUSH);
        used += room - qsizetype(stream.avail_out);
        if (status == Z_STREAM_END)
            break;
        // Z_BUF_ERROR with input left over means only that the output was full; with no input left the
        // stream was cut short.
        const bool stalled = status == Z_BUF_ERROR && stream.avail_in == 0;
        if ((status != Z_OK && status != Z_BUF_ERROR) || stalled) {
            const QString text = zlibText(stream.msg ? stream.msg : (stalled ? "cut short" : nullptr));
            if (error)
                *error = text;
            return false;
        }
    }
    result.truncate(used);
    const bool trailing = stream.avail_in != 0;
    if (trailing) {
        if (error)
            *error = zlibText("data after the end of the stream");
        return false;
    }
    *out = std::move(result);
    return true;
}

bool SideInflatePieces(QByteArrayView data, const SidePieceSink &sink, QString *error)
{
    if (error)
        error->clear();
    if (data.isEmpty())
        return true;
    z_stream *zlibStream = freshInflater(error);
    if (!zlibStream)
        return false;
    z_stream &stream = *zlibStream;
    const auto *next = reinterpret_cast<const Bytef *>(data.data());
    qsizetype left = data.size();
    QByteArray piece(SidePieceBytes, Qt::Uninitialized);
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // zlib counts in 32 bits; a longer input is handed over in parts.
        if (stream.avail_in == 0 && left > 0) {
            const qsizetype part = std::min<qsizetype>(left, 1 << 30);
            stream.next_in = const_cast<Bytef *>(next);
            stream.avail_in = uInt(part);
            next += part;
            left -= part;
        }
        stream.next_out = reinterpret_cast<Bytef *>(piece.data());
        stream.avail_out = uInt(piece.size());
        status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = piece.size() - qsizetype(stream.avail_out);
        if (produced > 0 && !sink(QByteArrayView(piece.constData(), produced)))
            return false;
        if (status == Z_STREAM_END)
            break;
        // With room for output, Z_BUF_ERROR means that the input ran out before the stream ended.
        const bool stalled = status == Z_BUF_ERROR && stream.avail_in == 0 && left == 0;
        if ((status != Z_OK && status != Z_BUF_ERROR) || stalled) {
            if (error)
                *error = zlibText(stream.msg ? stream.msg : (stalled ? "cut short" : nullptr));
            return false;
        }
    }
    if (stream.avail_in != 0 || left != 0) {
        if (error)
            *error = zlibText("data after the end of the stream");
        return false;
    }
    return true;
}
