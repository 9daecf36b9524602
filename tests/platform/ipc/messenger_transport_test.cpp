/*
 * Checks the messenger's frame format and the local sockets that carry it. The first tests turn
 * frames into bytes and feed them to MessengerFrameDecoder whole, in pieces and damaged. The
 * others start MessengerListener objects in a temporary folder, send them frames and record their
 * signals with QSignalSpy. A listener's number selects its socket file and is the address for a
 * direct send. Signals arrive through the event loop, so the tests wait with qWaitFor before they
 * look at them.
 */
#include "platform/ipc/local_messenger.h"
#include "platform/ipc/messenger_frame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// The values are chosen to show losses: the sender uses all 64 bits with the top one set, the
// value is negative, and the data has a zero byte inside. The explicit length 9 (4 + 1 + 4) keeps
// the bytes after that zero.
MessengerFrame sample()
{
    MessengerFrame frame;
    frame.kind = MessengerKind::CopyData;
    frame.sender = 0xFEDCBA9876543210ULL;
    frame.value = -5555;
    frame.dataKind = 3;
    frame.data = QByteArray("text\0rest", 9);
    return frame;
}

} // namespace

TEST(MessengerFrame, RoundTripsWholeAndInPieces)
{
    const MessengerFrame first = sample();
    // The second frame has no data, so a header alone must count as a whole frame.
    MessengerFrame second;
    second.kind = MessengerKind::Heartbeat;
    second.sender = 7;
    second.value = 5555;
    const QByteArray bytes = EncodeMessengerFrame(first) + EncodeMessengerFrame(second);

    MessengerFrameDecoder whole;
    ASSERT_TRUE(whole.append(bytes));
    MessengerFrame read;
    ASSERT_TRUE(whole.next(&read));
    EXPECT_EQ(read, first);
    ASSERT_TRUE(whole.next(&read));
    EXPECT_EQ(read, second);
    EXPECT_FALSE(whole.next(&read));

    // Byte by byte: nothing until a frame is whole.
    MessengerFrameDecoder pieces;
    int frames = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        ASSERT_TRUE(pieces.append(bytes.mid(i, 1)));
        while (pieces.next(&read))
            ++frames;
        // The first frame is a header plus 9 data bytes, so its last byte has index
        // MessengerHeaderSize + 8; up to the index before that, nothing may come out.
        if (i < MessengerHeaderSize + first.data.size() - 1) {
            EXPECT_EQ(frames, 0);
        }
    }
    EXPECT_EQ(frames, 2);
    // No byte may stay behind once the last frame has been taken.
    EXPECT_EQ(pieces.pending(), 0);
}

TEST(MessengerFrame, BadFramesBreakTheStreamWithoutWaitingForTheirLength)
{
    const QByteArray good = EncodeMessengerFrame(sample());
    struct Case { const char *name; int offset; char value; };
    const Case cases[] = {
        {"mark", 0, 'X'}, {"version", 2, 9}, {"kind zero", 3, 0}, {"kind beyond", 3, 8},
        {"length beyond the bound", 7, char(0x7F)},
    };
    for (const Case &c : cases) {
        QByteArray bytes = good;
        bytes[c.offset] = c.value;
        MessengerFrameDecoder decoder;
        // Only the header is passed in, so the decoder must refuse it at once instead of waiting
        // for the announced data.
        EXPECT_FALSE(decoder.append(bytes.left(MessengerHeaderSize))) << c.name;
        EXPECT_TRUE(decoder.failed()) << c.name;
        // A failed decoder stays failed: it does not look for the next good frame, so the
        // connection has to be dropped.
        EXPECT_FALSE(decoder.append(good)) << c.name;
        MessengerFrame frame;
        EXPECT_FALSE(decoder.next(&frame)) << c.name;
    }
    // Data beyond the bound is cut when written.
    MessengerFrame big = sample();
    // The header must carry the shortened length as well, since the decoder refuses one beyond the
    // bound.
    big.data = QByteArray(MaxMessengerData + 10, 'x');
    MessengerFrameDecoder decoder;
    ASSERT_TRUE(decoder.append(EncodeMessengerFrame(big)));
    MessengerFrame read;
    ASSERT_TRUE(decoder.next(&read));
    EXPECT_EQ(read.data.size(), MaxMessengerData);
}

TEST(MessengerFrame, OwnFramesAreKnownByTheToken)
{
    MessengerFrame frame = sample();
    EXPECT_TRUE(IsOwnFrame(frame, frame.sender));
    EXPECT_FALSE(IsOwnFrame(frame, 1));
    frame.sender = 0;
    // Token 0 belongs to nobody, so it does not match even itself.
    EXPECT_FALSE(IsOwnFrame(frame, 0));
}

class MessengerTransport : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // SetUp only chooses the path; the folder does not exist until a listener creates it.
        m_folder = m_dir.filePath(u"channel/"_s);
    }
    QTemporaryDir m_dir;
    QString m_folder;
};

TEST_F(MessengerTransport, PrivateFolderAndBroadcastToEveryListener)
{
    MessengerListener first;
    MessengerListener second;
    QString error;
    ASSERT_TRUE(first.listen(m_folder, 1, &error)) << error.toStdString();
    ASSERT_TRUE(second.listen(m_folder, 2, &error)) << error.toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(m_folder).constData(), &info), 0);
    // The mask drops the file type bits; what remains must allow the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    QSignalSpy toFirst(&first, &MessengerListener::frameReceived);
    QSignalSpy toSecond(&second, &MessengerListener::frameReceived);
    MessengerFrame frame;
    frame.kind = MessengerKind::Subscribe;
    frame.sender = 1;
    frame.value = 5555;
    // The count includes listener 1 although the frame carries sender 1: the broadcast does not
    // leave out the sender, so a receiver recognises its own frames with IsOwnFrame.
    EXPECT_EQ(BroadcastMessengerFrame(m_folder, frame), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toFirst.size() == 1 && toSecond.size() == 1; }, 5000));
    EXPECT_EQ(toSecond.at(0).at(0).value<MessengerFrame>().value, 5555);

    // A message to one listener reaches only it.
    EXPECT_TRUE(SendMessengerFrame(m_folder, 2, frame));
    ASSERT_TRUE(QTest::qWaitFor([&] { return toSecond.size() == 2; }, 5000));
    EXPECT_EQ(toFirst.size(), 1);
    EXPECT_FALSE(SendMessengerFrame(m_folder, 3, frame));

    // A closed listener leaves no socket behind.
    second.close();
    EXPECT_FALSE(QFileInfo::exists(MessengerSocketPath(m_folder, 2)));
    EXPECT_EQ(BroadcastMessengerFrame(m_folder, frame), 1);
}

TEST_F(MessengerTransport, ABadFrameDropsOnlyThatConnection)
{
    MessengerListener listener;
    ASSERT_TRUE(listener.listen(m_folder, 1));
    QSignalSpy frames(&listener, &MessengerListener::frameReceived);
    QSignalSpy bad(&listener, &MessengerListener::badFrame);

    // A bare socket is used so that bytes the encoder would never produce can be sent.
    QLocalSocket hostile;
    hostile.connectToServer(MessengerSocketPath(m_folder, 1));
    ASSERT_TRUE(hostile.waitForConnected(2000));
    QByteArray bytes = EncodeMessengerFrame(sample());
    bytes[7] = char(0x7F);   // a length of megabytes
    hostile.write(bytes);
    ASSERT_TRUE(hostile.waitForBytesWritten(2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bad.size() == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hostile.state() == QLocalSocket::UnconnectedState
                                             || !hostile.waitForReadyRead(10); }, 5000));

    // The listener goes on taking good frames.
    EXPECT_TRUE(SendMessengerFrame(m_folder, 1, sample()));
    // Exactly one frame also shows that the bad one was not passed on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() == 1; }, 5000));
    EXPECT_EQ(frames.at(0).at(0).value<MessengerFrame>(), sample());
}

TEST_F(MessengerTransport, AStaleSocketIsRemovedAndAForeignFolderRefused)
{
    {
        // This listener creates the folder for the file below and ends with its block, so it must
        // not be counted in the broadcast either.
        MessengerListener gone;
        ASSERT_TRUE(gone.listen(m_folder, 9));
    }
    // A socket file left by a program that ended without closing it.
    QFile stale(MessengerSocketPath(m_folder, 10));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_EQ(BroadcastMessengerFrame(m_folder, sample()), 0);

    QString error;
    // The parent folder "file" does not exist, and the call must fail rather than create the whole
    // chain.
    EXPECT_FALSE(PrepareMessengerFolder(m_dir.filePath(u"file"_s) + u"/x/"_s, &error));
    QFile file(m_dir.filePath(u"plain"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // An ordinary file already has this name, so it cannot serve as the folder, and the caller
    // gets a reason.
    EXPECT_FALSE(PrepareMessengerFolder(m_dir.filePath(u"plain"_s), &error));
    EXPECT_FALSE(error.isEmpty());
}
