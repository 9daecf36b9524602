/*
 * Tests the table of known peers and the messenger by which instances sharing a channel folder
 * announce themselves, send heartbeats and data, and end a second instance with the same id. Most
 * cases take messengers from MessengerTest::make, attach signal spies, call Initialize and then
 * wait in the event loop for frames to arrive. The spies are attached before Initialize so that
 * early signals are counted too. Two cases start this test program a second time as a child, which
 * runs the disabled case with an id and channel taken from its environment.
 */
#include "store/app_messenger.h"

#include "platform/ipc/local_messenger.h"

#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

TEST(MessengerPeerTable, SweepsSilentPeersFromTheLastEntryOnce)
{
    MessengerPeerTable table;
    table.stamp(5555, 1000);
    table.stamp(12, 1500);
    table.stamp(7, 1000);
    EXPECT_EQ(table.count(), 3);
    // Strictly more than the threshold: 2000 ms after 1000 is not yet silent.
    EXPECT_TRUE(table.sweep(3000, 2000).isEmpty());
    // Only 5555 is refreshed. At 3600 it is 600 ms old, while 7 has been silent for 2600 ms and 12
    // for 2100 ms, both over the 2000 allowed.
    table.stamp(5555, 3000);
    // Ordered by the decimal text of the id ("12" < "5555" < "7"), walked from the last.
    EXPECT_EQ(table.sweep(3600, 2000), (QList<int>{7, 12}));
    // The sweep before took out the peers it returned, so the same time gives nothing more.
    EXPECT_TRUE(table.sweep(3600, 2000).isEmpty());
    EXPECT_TRUE(table.contains(5555));
    EXPECT_TRUE(table.remove(5555));
    // The result tells whether the id was in the table, so removing it twice gives false.
    EXPECT_FALSE(table.remove(5555));
    EXPECT_EQ(table.count(), 0);
}

TEST(MessengerPeerTable, TicksAreMonotonicAnd64Bit)
{
    const qint64 first = MonotonicTicks();
    EXPECT_GE(MonotonicTicks(), first);
    // Ticks far beyond 32 bits still compare right.
    MessengerPeerTable table;
    const qint64 late = (qint64(1) << 40);
    table.stamp(1, late);
    // An age of exactly 2000 passes and 2001 is reported. A stored stamp cut to 32 bits would be 0
    // here, and against the full time the peer would look silent in this first sweep already.
    EXPECT_TRUE(table.sweep(late + 2000, 2000).isEmpty());
    EXPECT_EQ(table.sweep(late + 2001, 2000), QList<int>{1});
}

namespace {

// Each test gets its own temporary folder for the channel, so messengers of different tests never
// meet. The folder belongs to the fixture and therefore outlives the messengers, which are locals
// of the test bodies.
class MessengerTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Returns a messenger that is set up but not initialized, so a test can still change its
    // fields and attach spies. The times are short to keep the tests quick: with a beat every 50
    // and a threshold of 300, several beats may come late before a peer counts as silent.
    std::unique_ptr<TnrAppMessenger> make(int id, bool listen)
    {
        auto messenger = std::make_unique<TnrAppMessenger>();
        messenger->Id = id;
        messenger->Listen = listen;
        messenger->Channel = m_dir.filePath(u"channel/"_s);
        messenger->HeartbeatInterval = 50;
        messenger->ThreadInterval = 10;
        messenger->HeartbeatMonitorInterval = 50;
        messenger->HeartbeatTimeoutThreshold = 300;
        return messenger;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(MessengerTest, PeersSubscribeBeatAndUnsubscribe)
{
    auto watcher = make(5555, true);
    QSignalSpy subscribed(watcher.get(), &TnrAppMessenger::OnSubscribe);
    QSignalSpy beats(watcher.get(), &TnrAppMessenger::OnHeartbeat);
    QSignalSpy unsubscribed(watcher.get(), &TnrAppMessenger::OnUnsubscribe);
    QSignalSpy timeouts(watcher.get(), &TnrAppMessenger::OnHeartbeatTimeout);
    ASSERT_TRUE(watcher->Initialize()) << watcher->InitializeError().toStdString();
    EXPECT_NE(watcher->Handle(), 0u);
    // Its own announcement reached its own socket and was ignored.
    QTest::qWait(0);

    auto peer = make(7, true);
    ASSERT_TRUE(peer->Initialize());
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscribed.size() == 1; }, 5000));
    EXPECT_EQ(subscribed.at(0).at(0).toInt(), 7);
    // The signal carries the id and then the handle under which the newcomer can be reached.
    EXPECT_EQ(subscribed.at(0).at(1).toULongLong(), peer->Handle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher->HasPeer(7); }, 5000));
    EXPECT_GE(beats.size(), 1);
    // The watcher sends heartbeats as well, so this also shows that its own are not reported to it
    // as those of a peer.
    for (const QList<QVariant> &beat : std::as_const(beats))
        EXPECT_EQ(beat.at(0).toInt(), 7);

    // A peer that says goodbye is gone at once and never reported silent.
    peer.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return unsubscribed.size() == 1; }, 5000));
    EXPECT_FALSE(watcher->HasPeer(7));
    // Longer than the threshold of 300 and a monitor interval of 50 together, so a peer wrongly
    // left in the table would have been reported by now.
    QTest::qWait(500);
    EXPECT_TRUE(timeouts.isEmpty());
    // The heartbeats that followed the announcement did not count as further subscriptions.
    EXPECT_EQ(subscribed.size(), 1);
}

TEST_F(MessengerTest, NonListeningInstanceStillBeatsAndRunsNoMonitor)
{
    auto watcher = make(1, true);
    QSignalSpy beats(watcher.get(), &TnrAppMessenger::OnHeartbeat);
    ASSERT_TRUE(watcher->Initialize());
    auto sender = make(2, false);
    ASSERT_TRUE(sender->Initialize());
    // An instance that does not listen has no handle, so nobody can address it, yet its heartbeats
    // still reach the watcher.
    EXPECT_EQ(sender->Handle(), 0u);
    EXPECT_FALSE(sender->HeartbeatMonitorOn);
    // Waiting for a second beat shows that sending repeats and is not a single frame at the start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return beats.size() >= 2; }, 5000));
    EXPECT_EQ(beats.at(0).at(0).toInt(), 2);
}

TEST_F(MessengerTest, CopyDataKindsAndTextWithinTheFrame)
{
    auto receiver = make(1, true);
    receiver->HeartbeatOn = false;
    ASSERT_TRUE(receiver->Initialize());
    auto sender = make(2, true);
    sender->HeartbeatOn = false;
    // With neither announcement nor heartbeats, the frames sent below are the only ones this test
    // depends on.
    sender->Subscribe = false;
    ASSERT_TRUE(sender->Initialize());

    QStringList texts;
    QByteArray record;
    // Makes a slot that puts a prefix before the text it receives. One list then shows which
    // signal fired, with what text and in what order.
    const auto keep = [&texts](const QString &prefix) {
        return [&texts, prefix](const QString &text, quint64) { texts << prefix + text; };
    };
    QObject::connect(receiver.get(), &TnrAppMessenger::OnError, keep(u"E:"_s));
    QObject::connect(receiver.get(), &TnrAppMessenger::OnErrorA, keep(u"EA:"_s));
    QObject::connect(receiver.get(), &TnrAppMessenger::OnReceiveString, keep(u"S:"_s));
    QObject::connect(receiver.get(), &TnrAppMessenger::OnReceiveStringA, keep(u"SA:"_s));
    QObject::connect(receiver.get(), &TnrAppMessenger::OnUpdate, keep(u"U:"_s));
    QObject::connect(receiver.get(), &TnrAppMessenger::OnUpdateA, keep(u"UA:"_s));
    QObject::connect(receiver.get(), &TnrAppMessenger::OnReceiveRecord, [&record](const QByteArray &data, quint64) { record = data; });

    // Each frame holds "k", the digit of its kind, a zero byte and "tail", 7 bytes in all. The
    // length 5 is given because the literal would otherwise end at its leading zero. Kinds 0, 1
    // and 3 to 6 give a text that stops at the zero, kind 2 hands over all 7 bytes as a record,
    // and 7 and 8 reach none of the connected slots.
    for (int kind = 0; kind <= 8; ++kind)
        ASSERT_TRUE(sender->SendCopyData(receiver->Handle(), kind, "k" + QByteArray::number(kind) + QByteArray("\0tail", 5)));
    // A text without its terminating zero ends with the frame.
    ASSERT_TRUE(sender->SendCopyData(receiver->Handle(), 3, "no zero"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts.size() == 7; }, 5000));
    // The wait above ends at the seventh text: six from the loop and the one without a zero. This
    // pause lets a surplus one arrive before the lists are compared.
    QTest::qWait(50);
    EXPECT_EQ(texts, (QStringList{u"E:k0"_s, u"EA:k1"_s, u"S:k3"_s, u"SA:k4"_s, u"U:k5"_s, u"UA:k6"_s, u"S:no zero"_s}));
    EXPECT_EQ(record, QByteArray("k2\0tail", 7));
}

TEST_F(MessengerTest, SingletonTellsANewcomerWithItsIdToTerminate)
{
    auto first = make(42, true);
    first->Singleton = true;
    first->HeartbeatOn = false;
    QSignalSpy subscribed(first.get(), &TnrAppMessenger::OnSubscribe);
    ASSERT_TRUE(first->Initialize());

    auto second = make(42, true);
    second->HeartbeatOn = false;
    int asked = 0;
    QObject::connect(second.get(), &TnrAppMessenger::OnTerminate, [&asked](bool &allow, TnrAppMessenger *) {
        ++asked;
        allow = false;   // the newcomer's program keeps running in this test
    });
    ASSERT_TRUE(second->Initialize());
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 1; }, 5000));
    // The newcomer with the id already in use was answered, but not reported as a new peer.
    EXPECT_TRUE(subscribed.isEmpty());

    // Another id is only announced.
    auto third = make(43, true);
    third->HeartbeatOn = false;
    ASSERT_TRUE(third->Initialize());
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscribed.size() == 1; }, 5000));
    // The counter belongs to the second messenger, which is not asked again when the third one
    // appears.
    EXPECT_EQ(asked, 1);
}

TEST_F(MessengerTest, ASilentPeerIsReportedOnceWithinThresholdAndInterval)
{
    // The test moves the clock by hand, so the threshold can be checked to the exact tick without
    // waiting.
    qint64 clock = 0;
    auto watcher = make(1, true);
    watcher->HeartbeatOn = false;
    watcher->Clock = [&clock] { return clock; };
    watcher->HeartbeatMonitorInterval = 60000;   // swept by hand below
    QSignalSpy timeouts(watcher.get(), &TnrAppMessenger::OnHeartbeatTimeout);
    ASSERT_TRUE(watcher->Initialize());
    // Handed straight to HandleFrame, with no socket and no second messenger, so this is the one
    // beat the peer ever sends.
    MessengerFrame beat;
    beat.kind = MessengerKind::Heartbeat;
    beat.sender = 77;
    // The peer is known by this value: the timeout below reports 9, not the sender 77.
    beat.value = 9;
    watcher->HandleFrame(beat);
    // The beat was stamped at 0, so at 300 its age equals the threshold and is still allowed; at
    // 301 it is over.
    clock = 300;
    watcher->CheckHeartbeats();
    EXPECT_TRUE(timeouts.isEmpty());
    clock = 301;
    watcher->CheckHeartbeats();
    ASSERT_EQ(timeouts.size(), 1);
    EXPECT_EQ(timeouts.at(0).at(0).toInt(), 9);
    watcher->CheckHeartbeats();
    EXPECT_EQ(timeouts.size(), 1);
}

TEST_F(MessengerTest, ABadFrameIsDroppedAndTheMessengerGoesOn)
{
    auto watcher = make(1, true);
    watcher->HeartbeatOn = false;
    QSignalSpy bad(watcher.get(), &TnrAppMessenger::BadFrameReceived);
    QSignalSpy messages(watcher.get(), &TnrAppMessenger::OnReceiveMessage);
    ASSERT_TRUE(watcher->Initialize());
    QLocalSocket hostile;
    // Connects to the watcher's socket directly, going round the messenger's own sending code, to
    // deliver 64 bytes that are not a valid frame.
    hostile.connectToServer(MessengerSocketPath(watcher->Channel, watcher->Handle()));
    ASSERT_TRUE(hostile.waitForConnected(2000));
    hostile.write(QByteArray(64, 'Z'));
    ASSERT_TRUE(hostile.waitForBytesWritten(2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bad.size() == 1; }, 5000));

    // An ordinary messenger sends after the bad frame, and its message must still arrive at the
    // same watcher.
    auto sender = make(2, false);
    sender->HeartbeatOn = false;
    sender->Subscribe = false;
    ASSERT_TRUE(sender->Initialize());
    sender->Broadcast(MessengerKind::Message, 123);
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() == 1; }, 5000));
    EXPECT_EQ(messages.at(0).at(0).toLongLong(), 123);
}

// Runs in a second process (started by the tests below): a messenger with the id and channel from the
// environment that sends heartbeats until its program is told to terminate or killed.
TEST(MessengerPeerProcess, DISABLED_Child)
{
    // Without a channel, as when the disabled tests are run by hand, there is nothing to join and
    // the case is skipped.
    const QString channel = qEnvironmentVariable("TESSERA_MESSENGER_CHANNEL");
    if (channel.isEmpty())
        GTEST_SKIP();
    TnrAppMessenger messenger;
    messenger.Id = qEnvironmentVariableIntValue("TESSERA_MESSENGER_ID");
    messenger.Listen = true;
    messenger.Channel = channel;
    messenger.HeartbeatInterval = 50;
    messenger.ThreadInterval = 10;
    ASSERT_TRUE(messenger.Initialize());
    // The allow argument is left as it came, so the program may be ended. The parent looks for
    // this word in the output, and since output to a pipe is buffered, it is flushed at once
    // rather than left to the way the process ends.
    QObject::connect(&messenger, &TnrAppMessenger::OnTerminate, [](bool &, TnrAppMessenger *) {
        printf("terminated\n");
        fflush(stdout);
    });
    // Ends the child after 20 seconds if nothing else does, so a parent that failed leaves no
    // process behind.
    QTimer::singleShot(20000, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
}

namespace {

// Runs this same program with a filter that picks the child case; the second option is needed
// because disabled tests are otherwise left out. The variables are added to a copy of the system
// environment. It does not wait for the start, and the caller owns the process, which is killed if
// it still runs when the QProcess is destroyed.
std::unique_ptr<QProcess> startChild(const QString &channel, int id)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"TESSERA_MESSENGER_CHANNEL"_s, channel);
    environment.insert(u"TESSERA_MESSENGER_ID"_s, QString::number(id));
    process->setProcessEnvironment(environment);
    process->start(QCoreApplication::applicationFilePath(),
                   {u"--gtest_filter=MessengerPeerProcess.DISABLED_Child"_s, u"--gtest_also_run_disabled_tests"_s});
    return process;
}

} // namespace

TEST_F(MessengerTest, APeerInASecondProcessIsSeenAndReportedWhenItDies)
{
    auto watcher = make(5555, true);
    watcher->HeartbeatOn = false;
    QSignalSpy subscribed(watcher.get(), &TnrAppMessenger::OnSubscribe);
    QSignalSpy timeouts(watcher.get(), &TnrAppMessenger::OnHeartbeatTimeout);
    ASSERT_TRUE(watcher->Initialize());
    const std::unique_ptr<QProcess> child = startChild(watcher->Channel, 31);
    ASSERT_TRUE(child->waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscribed.size() == 1 && watcher->HasPeer(31); }, 15000));
    EXPECT_EQ(subscribed.at(0).at(0).toInt(), 31);

    // Killed: no goodbye; the monitor reports it once its heartbeats stop.
    child->kill();
    ASSERT_TRUE(child->waitForFinished(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeouts.size() == 1; }, 5000));
    EXPECT_EQ(timeouts.at(0).at(0).toInt(), 31);
    // Being reported silent also takes the peer out of the table.
    EXPECT_FALSE(watcher->HasPeer(31));
}

TEST_F(MessengerTest, ASingletonEndsANewcomerInASecondProcess)
{
    auto first = make(64, true);
    first->Singleton = true;
    first->HeartbeatOn = false;
    ASSERT_TRUE(first->Initialize());
    const std::unique_ptr<QProcess> child = startChild(first->Channel, 64);
    // The event loop runs meanwhile: the first instance hears the newcomer and answers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return child->state() == QProcess::NotRunning; }, 15000));
    // The wait of 15 seconds is shorter than the child's own limit of 20, so a child that merely
    // ran out of time cannot pass for one that was ended. The exit code shows an orderly end, and
    // the printed word shows that it was asked to go.
    EXPECT_EQ(child->exitCode(), 0);
    EXPECT_TRUE(child->readAllStandardOutput().contains("terminated"));
}
