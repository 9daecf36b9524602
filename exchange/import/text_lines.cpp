/*
 * Splits a device into lines ended by LF, CR or CR LF, holding just a window of the data in
 * memory. Reading appends chunks to a buffer whose unread part begins at m_start, and lines are
 * cut from there as bytes and decoded one at a time. An error, once set, ends all further reading
 * until rewind. WalkLines drives a reader to its end for callers that want each line and a
 * progress report.
 */
#include "exchange/import/text_lines.h"

#include "platform/rtl/codepage.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringDecoder>

namespace {

constexpr qint64 ChunkBytes = 256 * 1024;

bool isAscii(QByteArrayView bytes)
{
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

TextLineReader::TextLineReader(QIODevice *device, qsizetype maxLineBytes)
    : m_device(device), m_maxLineBytes(maxLineBytes)
{
}

// Each line is judged by itself, so one file may mix both encodings: the byte E9 alone is no valid
// UTF-8 and makes its line Windows-1252, while a line with C3 A9 is read as UTF-8.
QString TextLineReader::decode(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return DecodeWindows1252(bytes.toByteArray());
}

// Appends up to one chunk behind the unread bytes; false at the end of the device or on an error,
// which m_error tells apart. The unread bytes move to the front first, so m_start changes and
// pointers into the buffer go stale: callers keep offsets from m_start across a call.
bool TextLineReader::fill()
{
    if (m_atEnd || !m_device)
        return false;
    if (m_start > 0) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + ChunkBytes);
    const qint64 read = m_device->read(m_buffer.data() + kept, ChunkBytes);
    if (read < 0) {
        m_buffer.resize(kept);
        m_error = QCoreApplication::translate("TextLineReader", "The file cannot be read: %1").arg(m_device->errorString());
        m_atEnd = true;
        return false;
    }
    // A read may bring less than a chunk; the unfilled rest must go or it would be scanned as
    // text.
    m_buffer.resize(kept + qsizetype(read));
    if (read == 0)
        m_atEnd = true;
    return read > 0;
}

bool TextLineReader::tooLong()
{
    // The line at fault is not counted yet, hence the 1 added to the number.
    m_error = QCoreApplication::translate("TextLineReader", "Line %1 is longer than %n bytes.", nullptr, int(m_maxLineBytes))
                  .arg(m_lineNumber + 1);
    return false;
}

bool TextLineReader::next(QByteArray &line)
{
    if (!m_error.isEmpty())
        return false;
    if (m_first) {
        // A device may deliver fewer than 3 bytes at a time, so reading goes on until a byte order
        // mark can be recognised or the data ends.
        while (m_buffer.size() - m_start < 3 && fill()) {
        }
        if (QByteArrayView(m_buffer).sliced(m_start).startsWith("\xEF\xBB\xBF")) {
            m_start += 3;
            m_consumed += 3;
        }
        m_first = false;
    }
    // Where the search goes on after a refill, so that a long line is not searched from its start
    // again with each chunk.
    qsizetype scanned = m_start;
    while (true) {
        const char *data = m_buffer.constData();
        qsizetype end = -1;
        for (qsizetype i = scanned; i < m_buffer.size(); ++i) {
            if (data[i] == '\n' || data[i] == '\r') {
                end = i;
                break;
            }
        }
        if (end >= 0) {
            // A CR at the end of the buffer may be the first half of a CR LF: look at the next byte first.
            if (data[end] == '\r' && end + 1 == m_buffer.size() && !m_atEnd) {
                const qsizetype offset = end - m_start;
                if (fill()) {
                    // Points at the CR again, now with the following byte in view, so CR LF is
                    // taken as one line end and not as an extra empty line.
                    scanned = m_start + offset;
                    continue;
                }
                // Nothing followed the CR, so it ends the line alone; its place is worked out anew
                // because the refill may have moved the buffer.
                end = m_start + offset;
                data = m_buffer.constData();
            }
            if (end - m_start > m_maxLineBytes)
                return tooLong();
            qsizetype after = end + 1;
            if (data[end] == '\r' && after < m_buffer.size() && data[after] == '\n')
                ++after;
            line = m_buffer.sliced(m_start, end - m_start);
            m_consumed += after - m_start;
            m_start = after;
            ++m_lineNumber;
            return true;
        }
        // Tested before reading more, so that data without line ends cannot grow the buffer
        // without limit.
        if (m_buffer.size() - m_start > m_maxLineBytes)
            return tooLong();
        const qsizetype offset = m_buffer.size() - m_start;
        if (!fill()) {
            // With no bytes left there is no further line: a file ending in a line end gives no
            // empty line after it.
            if (!m_error.isEmpty() || m_buffer.size() == m_start)
                return false;
            // The last line, without a line end.
            line = m_buffer.sliced(m_start);
            m_consumed += m_buffer.size() - m_start;
            m_start = m_buffer.size();
            ++m_lineNumber;
            return true;
        }
        scanned = m_start + offset;
    }
}

bool TextLineReader::next(QString &line)
{
    QByteArray bytes;
    if (!next(bytes))
        return false;
    line = decode(bytes);
    return true;
}

// Clears the error too, so a reader that failed can start over; false, with its state unchanged,
// when the device cannot seek to its start.
bool TextLineReader::rewind()
{
    if (!m_device || !m_device->seek(0))
        return false;
    m_buffer.clear();
    m_start = 0;
    m_consumed = 0;
    m_lineNumber = 0;
    m_atEnd = false;
    m_first = true;
    m_error.clear();
    return true;
}

// A false from take counts as a failure, a false from progress as a stop by the user. Progress is
// asked after every 1024th line, and an unknown size of 0 reports a full share.
LineWalkEnd WalkLines(TextLineReader &reader, qint64 size, const std::function<bool(const QString &line)> &take,
                      const std::function<bool(double share)> &progress)
{
    constexpr int ProgressEveryLines = 1024;
    QString line;
    while (reader.next(line)) {
        if (!take(line))
            return LineWalkEnd::Failed;
        if (reader.lineNumber() % ProgressEveryLines == 0
            && !progress(size > 0 ? double(reader.position()) / double(size) : 1.0))
            return LineWalkEnd::Stopped;
    }
    // The reader returns false both at the end and on an error, so its error text decides which it
    // was.
    return reader.error().isEmpty() ? LineWalkEnd::Finished : LineWalkEnd::Failed;
}
