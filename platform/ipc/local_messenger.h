#pragma once

#include "platform/ipc/messenger_frame.h"

#include <QHash>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// The messenger's transport between the running programs of one user: a listening instance owns a local
// socket named by its token in a private folder (mode 0700) of the user's runtime folder; a broadcast
// writes one frame to every socket of that folder. Nothing here knows what the frames mean.

// "<runtime folder>/nr-app-messenger/".
QString DefaultMessengerFolder();
// Makes folder when missing, with access for its owner only; false with the reason when it cannot be
// made so, or belongs to another user.
bool PrepareMessengerFolder(const QString &folder, QString *error = nullptr);
// The socket of the instance with that token in folder.
QString MessengerSocketPath(const QString &folder, quint64 token);
// A new random token, never 0.
quint64 NewMessengerToken();

// Writes frame to every listening socket in folder, the sender's own included (receivers ignore their own
// frames); a socket that nobody listens on any more is removed. May be called from any thread. Returns
// how many listeners took it.
int BroadcastMessengerFrame(const QString &folder, const MessengerFrame &frame, int timeoutMs = 250);
// Writes frame to the listener with that token; false when it is not there.
bool SendMessengerFrame(const QString &folder, quint64 token, const MessengerFrame &frame, int timeoutMs = 250);

// The listening end: receives the frames other instances write to its socket.
class MessengerListener : public QObject
{
    Q_OBJECT
public:
    explicit MessengerListener(QObject *parent = nullptr);
    ~MessengerListener() override;

    // Listens in folder under token; false with the reason when the socket cannot be made.
    bool listen(const QString &folder, quint64 token, QString *error = nullptr);
    void close();
    bool isListening() const;
    QString socketPath() const { return m_path; }

    // A connection that sends nothing whole for this long is dropped.
    static constexpr int IdleTimeoutMs = 5000;

Q_SIGNALS:
    void frameReceived(const MessengerFrame &frame);
    // A peer wrote bytes that are no frame; its connection was dropped.
    void badFrame();

private:
    void accept();
    void read(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
    QString m_path;
    QHash<QLocalSocket *, MessengerFrameDecoder> m_decoders;
};
