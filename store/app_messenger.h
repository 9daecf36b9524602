#pragma once

#include "platform/ipc/messenger_frame.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class MessengerListener;
class QTimer;

// The peers whose heartbeats a listening messenger watches: the tick of each peer's last heartbeat, by
// its id (ordered as the decimal text of the id). Not locked: the messenger guards it.
class MessengerPeerTable
{
public:
    // Creates the peer's entry when missing and stamps it with tick.
    void stamp(int id, qint64 tick);
    // Removes the peer; false when it had no entry.
    bool remove(int id);
    bool contains(int id) const { return m_ticks.contains(QString::number(id)); }
    int count() const { return int(m_ticks.size()); }
    // Removes, from the last entry to the first, every peer whose last heartbeat is more than threshold
    // old at now; returns their ids in the order of removal.
    QList<int> sweep(qint64 now, qint64 threshold);
    void clear() { m_ticks.clear(); }

private:
    QMap<QString, qint64> m_ticks;
};

// Milliseconds of a monotonic 64-bit clock.
qint64 MonotonicTicks();

// The heartbeat sender: every interval it broadcasts HEARTBEAT with the instance's id, checking every
// threadInterval whether it is told to stop. It reads only its own copies of the settings.
class TnrAppMessengerWorker : public QThread
{
    Q_OBJECT
public:
    TnrAppMessengerWorker(const QString &folder, quint64 sender, int interval, int id, int threadInterval,
                          QObject *parent = nullptr);
    // Heartbeats sent so far.
    int HeartbeatsSent() const { return m_sent.load(); }

protected:
    void run() override;

private:
    const QString m_folder;
    const quint64 m_sender;
    const int m_interval;
    const int m_id;
    const int m_threadInterval;
    qint64 m_lastHeartbeat = 0;
    std::atomic<int> m_sent{0};
};

// Lets the programs of one user find each other and exchange short messages. Each instance announces
// itself with its Id, sends heartbeats from a worker thread and, when it listens, receives the other
// instances' broadcasts, watches their heartbeats and reports those that fall silent. Set the properties,
// then call Initialize once.
class TnrAppMessenger : public QObject
{
    Q_OBJECT
public:
    explicit TnrAppMessenger(QObject *parent = nullptr);
    ~TnrAppMessenger() override;

    int Id = 0;
    bool Listen = false;
    bool Subscribe = true;
    bool Singleton = false;
    bool HeartbeatOn = true;
    int HeartbeatInterval = 1000;
    int ThreadInterval = 100;
    bool HeartbeatMonitorOn = true;
    int HeartbeatMonitorInterval = 1000;
    int HeartbeatTimeoutThreshold = 2000;
    // The folder the instances meet in (DefaultMessengerFolder() unless set before Initialize).
    QString Channel;
    // The clock of the peer table (MonotonicTicks unless replaced).
    std::function<qint64()> Clock;

    // Starts the instance (once): listening, monitor, SUBSCRIBE, heartbeat thread. False with the reason
    // in InitializeError() when the listening socket cannot be made (the rest still runs).
    bool Initialize();
    bool Initialized() const { return m_initialized; }
    QString InitializeError() const { return m_initializeError; }
    // The instance's token as a sender; 0 when it does not listen.
    quint64 Handle() const;

    // Broadcasts a frame of that kind with this instance as sender.
    void Broadcast(MessengerKind kind, qint64 value);
    // Sends copy data of that kind to the instance with that token (its Handle); false when it is gone.
    bool SendCopyData(quint64 receiver, int dataKind, const QByteArray &data);
    bool SendTerminate(quint64 receiver);

    // The peer table (under its lock).
    bool HasPeer(int id);
    int PeerCount();
    // Runs one sweep of the heartbeat monitor now.
    void CheckHeartbeats();
    // Handles a frame as the hidden window handles a message.
    void HandleFrame(const MessengerFrame &frame);

Q_SIGNALS:
    void OnReceiveMessage(qint64 value, quint64 sender);
    void OnHeartbeat(int id);
    void OnHeartbeatTimeout(int id);
    void OnSubscribe(int id, quint64 sender);
    void OnUnsubscribe(int id, quint64 sender);
    // allow starts true; a handler connected directly may clear it to keep the program running.
    void OnTerminate(bool &allow, TnrAppMessenger *messenger);
    void OnError(const QString &text, quint64 sender);
    void OnErrorA(const QString &text, quint64 sender);
    void OnReceiveRecord(const QByteArray &data, quint64 sender);
    void OnReceiveString(const QString &text, quint64 sender);
    void OnReceiveStringA(const QString &text, quint64 sender);
    void OnUpdate(const QString &text, quint64 sender);
    void OnUpdateA(const QString &text, quint64 sender);
    // A peer wrote bytes that are no frame.
    void BadFrameReceived();

private:
    MessengerFrame frame(MessengerKind kind, qint64 value) const;
    qint64 now() const;

    bool m_initialized = false;
    QString m_initializeError;
    quint64 m_token = 0;
    MessengerListener *m_listener = nullptr;
    QTimer *m_monitor = nullptr;
    std::unique_ptr<TnrAppMessengerWorker> m_worker;
    QMutex m_peersLock;
    MessengerPeerTable m_peers;
};
