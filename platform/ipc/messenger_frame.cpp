/*
 * Turns frames into bytes and a byte stream back into frames. Decoding is incremental: append
 * collects bytes, decode cuts each complete frame off the front into a queue, and next hands the
 * frames out in arrival order. A bad header ends the stream for good, since nothing in it tells
 * where another frame would begin; frames queued before it can still be taken.
 */
#include "platform/ipc/messenger_frame.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr char Mark[2] = {'N', 'R'};
constexpr quint8 Version = 1;

} // namespace

// The header: 0 'N', 1 'R', 2 version, 3 kind, 4 data kind, 5-7 data length (24 bits, little-endian),
//   8-15 sender (little-endian) 16-23 value (little-endian)
QByteArray EncodeMessengerFrame(const MessengerFrame &frame)
{
    // The cut also keeps the length within its three header bytes: the largest, 65536, is stored
    // as 00 00 01.
    const QByteArray data = frame.data.left(MaxMessengerData);
    QByteArray bytes(MessengerHeaderSize, '\0');
    char *out = bytes.data();
    out[0] = Mark[0];
    out[1] = Mark[1];
    out[2] = char(Version);
    out[3] = char(frame.kind);
    out[4] = char(frame.dataKind);
    const quint32 length = quint32(data.size());
    out[5] = char(length & 0xFF);
    out[6] = char((length >> 8) & 0xFF);
    out[7] = char((length >> 16) & 0xFF);
    qToLittleEndian<quint64>(frame.sender, out + 8);
    qToLittleEndian<qint64>(frame.value, out + 16);
    bytes += data;
    return bytes;
}

bool MessengerFrameDecoder::append(const QByteArray &bytes)
{
    if (m_failed)
        return false;
    m_buffer += bytes;
    decode();
    return !m_failed;
}

void MessengerFrameDecoder::decode()
{
    while (!m_failed && m_buffer.size() >= MessengerHeaderSize) {
        const auto *in = reinterpret_cast<const uchar *>(m_buffer.constData());
        const quint8 kind = in[3];
        const quint32 length = quint32(in[5]) | (quint32(in[6]) << 8) | (quint32(in[7]) << 16);
        // Checked as soon as the header is there, before waiting for data, and before kind is cast
        // to the enum.
        if (in[0] != uchar(Mark[0]) || in[1] != uchar(Mark[1]) || in[2] != Version || kind < 1
            || kind > quint8(MessengerKind::CopyData) || length > quint32(MaxMessengerData)) {
            m_failed = true;
            m_buffer.clear();
            return;
        }
        // An incomplete frame stays buffered: with length 10 and 30 bytes here, 4 more are
        // awaited.
        if (m_buffer.size() < MessengerHeaderSize + qsizetype(length))
            return;
        MessengerFrame frame;
        frame.kind = MessengerKind(kind);
        frame.dataKind = in[4];
        frame.sender = qFromLittleEndian<quint64>(in + 8);
        frame.value = qFromLittleEndian<qint64>(in + 16);
        frame.data = m_buffer.mid(MessengerHeaderSize, length);
        // Comes after the last read through in, which points into this buffer.
        m_buffer.remove(0, MessengerHeaderSize + length);
        m_frames << frame;
    }
}

bool MessengerFrameDecoder::next(MessengerFrame *frame)
{
    if (m_frames.isEmpty())
        return false;
    *frame = m_frames.takeFirst();
    return true;
}

bool IsOwnFrame(const MessengerFrame &frame, quint64 ownToken)
{
    return ownToken != 0 && frame.sender == ownToken;
}
