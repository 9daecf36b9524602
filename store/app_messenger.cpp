/*
 * Connects running instances through a shared folder: frames are broadcast into it, and a
 * listening instance gets those of the others through HandleFrame. Initialize sets up the monitor
 * and the listener, announces the instance and then starts the worker thread, which sends the
 * heartbeats. On the receiving side a heartbeat stamps the peer table, and a timer runs
 * CheckHeartbeats to drop and report peers that went silent. The peer table is used under
 * m_peersLock, and signals go out after the lock is released. The destructor stops listening and
 * the worker before it broadcasts the farewell.
 */
#include "store/app_messenger.h"

#include "platform/ipc/local_messenger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTimer>

using namespace Qt::StringLiterals;

// MessengerPeerTable -----------------------------------------------------------------------------------

void MessengerPeerTable::stamp(int id, qint64 tick)
{
    // Inserting under an existing key replaces its tick, so a peer has one entry however often it
    // is heard.
    m_ticks.insert(QString::number(id), tick);
}

bool MessengerPeerTable::remove(int id)
{
    return m_ticks.remove(QString::number(id)) > 0;
}

QList<int> MessengerPeerTable::sweep(qint64 now, qint64 threshold)
{
    QList<int> removed;
    // The keys are text, so "10" sorts before "2", and walking backwards removes id 2 before id
    // 10. Erasing yields the entry after the removed one, which has been checked already, so the
    // next decrement reaches an unchecked entry.
    auto it = m_ticks.end();
    while (it != m_ticks.begin()) {
        --it;
        // The comparison is strict: with a threshold of 2000, a peer stamped at 1000 stays at 3000
        // and goes at 3001.
        if (now - it.value() > threshold) {
            removed << it.key().toInt();
            it = m_ticks.erase(it);
        }
    }
    return removed;
}

qint64 MonotonicTicks()
{
    // The clock starts at the first call in this process, so ticks can be compared within one
    // process but not between two.
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// TnrAppMessengerWorker --------------------------------------------------------------------------------

TnrAppMessengerWorker::TnrAppMessengerWorker(const QString &folder, quint64 sender, int interval, int id,
                                             int threadInterval, QObject *parent)
    : QThread(parent)
    , m_folder(folder)
    , m_sender(sender)
    , m_interval(interval)
    , m_id(id)
    , m_threadInterval(std::max(threadInterval, 1))
{
}

void TnrAppMessengerWorker::run()
{
    // Counting from the start of the thread delays the first heartbeat by a full interval. With an
    // interval of 1000 and a thread interval of 100, it goes out at the first check that finds
    // more than 1000 ms gone.
    m_lastHeartbeat = MonotonicTicks();
    while (!isInterruptionRequested()) {
        if (MonotonicTicks() - m_lastHeartbeat > m_interval) {
            MessengerFrame heartbeat;
            heartbeat.kind = MessengerKind::Heartbeat;
            heartbeat.sender = m_sender;
            heartbeat.value = m_id;
            (void)BroadcastMessengerFrame(m_folder, heartbeat);   // a copy that misses a heartbeat hears the next one
            ++m_sent;
            m_lastHeartbeat = MonotonicTicks();
        }
        // This sleep bounds how soon a stop request is noticed, and so how long the destructor
        // waits for the thread.
        QThread::msleep(ulong(m_threadInterval));
    }
}

// TnrAppMessenger --------------------------------------------------------------------------------------

TnrAppMessenger::TnrAppMessenger(QObject *parent)
    : QObject(parent)
{
}

TnrAppMessenger::~TnrAppMessenger()
{
    if (!m_initialized)
        return;
    if (m_listener) {
        m_listener->close();
        if (m_monitor)
            m_monitor->stop();
        const QMutexLocker lock(&m_peersLock);
        m_peers.clear();
    }
    if (m_worker) {
        // The thread must have ended before Unsubscribe goes out: a heartbeat arriving after it
        // would enter this instance in the peers' tables again, and they would later report a
        // timeout.
        m_worker->requestInterruption();
        m_worker->wait();
        m_worker.reset();
    }
    Broadcast(MessengerKind::Unsubscribe, Id);
}

qint64 TnrAppMessenger::now() const
{
    // Stamps and sweeps both read this clock, so replacing it shifts both alike; changing it while
    // peers are recorded would make their ages meaningless.
    return Clock ? Clock() : MonotonicTicks();
}

quint64 TnrAppMessenger::Handle() const
{
    return m_listener && m_listener->isListening() ? m_token : 0;
}

MessengerFrame TnrAppMessenger::frame(MessengerKind kind, qint64 value) const
{
    MessengerFrame made;
    made.kind = kind;
    made.sender = Handle();
    made.value = value;
    return made;
}

bool TnrAppMessenger::Initialize()
{
    // A repeated call starts nothing again and returns the outcome of the first.
    if (m_initialized)
        return m_initializeError.isEmpty();
    m_initialized = true;
    if (Channel.isEmpty())
        Channel = DefaultMessengerFolder();
    m_token = NewMessengerToken();
    if (Listen) {
        if (HeartbeatMonitorOn) {
            m_monitor = new QTimer(this);
            m_monitor->setInterval(HeartbeatMonitorInterval);
            connect(m_monitor, &QTimer::timeout, this, &TnrAppMessenger::CheckHeartbeats);
            m_monitor->start();
        }
        m_listener = new MessengerListener(this);
        connect(m_listener, &MessengerListener::frameReceived, this, &TnrAppMessenger::HandleFrame);
        connect(m_listener, &MessengerListener::badFrame, this, &TnrAppMessenger::BadFrameReceived);
        // A failed listen does not end the start: the instance goes on to announce itself and send
        // heartbeats, with 0 as sender, and the reason stays in m_initializeError.
        if (!m_listener->listen(Channel, m_token, &m_initializeError))
            m_token = 0;
    } else {
        // Without a listener no timer sweeps the table, so HandleFrame must not fill it.
        HeartbeatMonitorOn = false;
        if (!PrepareMessengerFolder(Channel, &m_initializeError))
            return false;
    }
    // Announcing comes after listening because the frame carries Handle(), the token to which a
    // singleton peer sends its Terminate.
    if (Subscribe)
        Broadcast(MessengerKind::Subscribe, Id);
    if (HeartbeatOn) {
        // The worker gets the values as they are now; later changes to Id or the intervals do not
        // reach it.
        m_worker = std::make_unique<TnrAppMessengerWorker>(Channel, Handle(), HeartbeatInterval, Id, ThreadInterval);
        m_worker->start();
    }
    return m_initializeError.isEmpty();
}

void TnrAppMessenger::Broadcast(MessengerKind kind, qint64 value)
{
    if (!Channel.isEmpty())
        (void)BroadcastMessengerFrame(Channel, frame(kind, value));   // nobody listening is no failure
}

bool TnrAppMessenger::SendCopyData(quint64 receiver, int dataKind, const QByteArray &data)
{
    MessengerFrame copy = frame(MessengerKind::CopyData, 0);
    // The kind travels in one byte. Clamping keeps 256 from wrapping to 0, which is an error text;
    // it is sent as 255, which HandleFrame ignores.
    copy.dataKind = quint8(std::clamp(dataKind, 0, 255));
    copy.data = data;
    return SendMessengerFrame(Channel, receiver, copy);
}

bool TnrAppMessenger::SendTerminate(quint64 receiver)
{
    return SendMessengerFrame(Channel, receiver, frame(MessengerKind::Terminate, 0));
}

bool TnrAppMessenger::HasPeer(int id)
{
    const QMutexLocker lock(&m_peersLock);
    return m_peers.contains(id);
}

int TnrAppMessenger::PeerCount()
{
    const QMutexLocker lock(&m_peersLock);
    return m_peers.count();
}

void TnrAppMessenger::CheckHeartbeats()
{
    // The ids are collected under the lock and reported after it, because a directly connected
    // handler may call HasPeer or PeerCount, which take the same non-recursive mutex.
    QList<int> silent;
    {
        const QMutexLocker lock(&m_peersLock);
        silent = m_peers.sweep(now(), HeartbeatTimeoutThreshold);
    }
    for (const int id : std::as_const(silent))
        Q_EMIT OnHeartbeatTimeout(id);
}

void TnrAppMessenger::HandleFrame(const MessengerFrame &received)
{
    if (IsOwnFrame(received, m_token))
        return;
    const quint64 sender = received.sender;
    const int id = int(received.value);
    switch (received.kind) {
    case MessengerKind::Message:
        Q_EMIT OnReceiveMessage(received.value, sender);
        break;
    case MessengerKind::Heartbeat:
        if (HeartbeatMonitorOn) {
            const QMutexLocker lock(&m_peersLock);
            // The stamp is the local time of arrival, as the sender's ticks count from another
            // start. Only a heartbeat creates an entry, so a peer that has merely subscribed is
            // not yet in the table.
            m_peers.stamp(id, now());
        }
        Q_EMIT OnHeartbeat(id);
        break;
    case MessengerKind::Resubscribe:
        if (Subscribe)
            Broadcast(MessengerKind::Subscribe, Id);
        break;
    case MessengerKind::Subscribe:
        // When the ids match, the newcomer is told to terminate and OnSubscribe is not emitted for
        // it.
        if (Singleton && id == Id)
            (void)SendTerminate(sender);   // an older copy that cannot be told stays open, as a second copy may
        else
            Q_EMIT OnSubscribe(id, sender);
        break;
    case MessengerKind::Terminate: {
        bool allow = true;
        Q_EMIT OnTerminate(allow, this);
        // Queuing the quit lets this handler and its callers return before the event loop is told
        // to end.
        if (allow)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        break;
    }
    case MessengerKind::Unsubscribe:
        // Forgetting a peer that says goodbye keeps a later sweep from reporting it as timed out.
        if (HeartbeatMonitorOn) {
            const QMutexLocker lock(&m_peersLock);
            m_peers.remove(id);
        }
        Q_EMIT OnUnsubscribe(id, sender);
        break;
    case MessengerKind::CopyData: {
        // Text is read up to its terminating zero, never beyond the frame's data.
        const QByteArray &data = received.data;
        const qsizetype end = data.indexOf('\0');
        const QString text = QString::fromLocal8Bit(end < 0 ? data : data.left(end));
        switch (received.dataKind) {
        case 0: Q_EMIT OnError(text, sender); break;
        case 1: Q_EMIT OnErrorA(text, sender); break;
        // A record is passed on as raw bytes, since it may hold zeros at which the text would be
        // cut.
        case 2: Q_EMIT OnReceiveRecord(data, sender); break;
        case 3: Q_EMIT OnReceiveString(text, sender); break;
        case 4: Q_EMIT OnReceiveStringA(text, sender); break;
        case 5: Q_EMIT OnUpdate(text, sender); break;
        case 6: Q_EMIT OnUpdateA(text, sender); break;
        default: break;
        }
        break;
    }
    }
}
