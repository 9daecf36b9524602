#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>

// The frames the messenger sends between running programs over local sockets. A frame holds its kind, the
// sender's token (0 for a sender that does not listen), a value and, for copy data, the data's kind and
// bytes. Every frame begins with a fixed header whose length field is checked against a bound before
// anything is read, so a stream from a broken or hostile peer cannot make a reader wait on or allocate
// more than that.

enum class MessengerKind : std::uint8_t {
    Message = 1,       // a plain message: value
    Heartbeat = 2,     // the sender is alive: value is its id
    Resubscribe = 3,   // every instance is asked to announce itself again
    Subscribe = 4,     // the sender has started: value is its id
    Terminate = 5,     // the receiver's program is asked to end
    Unsubscribe = 6,   // the sender is ending: value is its id
    CopyData = 7,      // dataKind and data
};

struct MessengerFrame
{
    MessengerKind kind = MessengerKind::Message;
    quint64 sender = 0;
    qint64 value = 0;
    quint8 dataKind = 0;   // copy data: 0 to 6 have a meaning, others are ignored by the receiver
    QByteArray data;

    friend bool operator==(const MessengerFrame &, const MessengerFrame &) = default;
};

inline constexpr int MessengerHeaderSize = 24;
inline constexpr int MaxMessengerData = 64 * 1024;

// The bytes of a frame; data beyond MaxMessengerData is cut.
QByteArray EncodeMessengerFrame(const MessengerFrame &frame);

// Reads frames from a byte stream that arrives in pieces.
class MessengerFrameDecoder
{
public:
    // Adds bytes; returns false once the stream is broken (a wrong mark, an unknown kind, a length beyond
    // the bound), after which nothing more is read.
    bool append(const QByteArray &bytes);
    // Takes the next complete frame; false when there is none yet.
    bool next(MessengerFrame *frame);
    bool failed() const { return m_failed; }
    // Bytes waiting for the rest of their frame.
    qsizetype pending() const { return m_buffer.size(); }

private:
    void decode();

    QByteArray m_buffer;
    QList<MessengerFrame> m_frames;
    bool m_failed = false;
};

// A frame that an instance sent itself: its sender is the instance's own token (a token of 0 is nobody's).
bool IsOwnFrame(const MessengerFrame &frame, quint64 ownToken);
