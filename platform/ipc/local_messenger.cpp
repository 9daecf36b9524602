/*
 * Passes frames between processes through local sockets, one socket file per listener in a folder
 * private to the user. A sender encodes a frame and delivers it either to the socket named after a
 * token or to each socket in the folder. MessengerListener prepares the folder, binds its own
 * socket and keeps one decoder per connection in m_decoders. Incoming bytes go through that
 * decoder and leave as frameReceived signals, or as badFrame, which ends the connection.
 */
#include "platform/ipc/local_messenger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto SocketSuffix = ".sock";

bool setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// Connects to the socket at path and writes bytes; a socket file nobody listens on is removed.
bool deliver(const QString &path, const QByteArray &bytes, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::WriteOnly);
    // Only a refused connection shows that nobody listens. After a timeout the file stays, as its
    // owner may just be busy.
    if (!socket.waitForConnected(timeoutMs)) {
        if (socket.error() == QLocalSocket::ConnectionRefusedError)
            QFile::remove(path);
        return false;
    }
    socket.write(bytes);
    // The timeout applies to each wait, so a slow receiver that keeps taking bytes can hold the
    // caller longer than timeoutMs in total.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            break;
    }
    // True means that the bytes were handed to the system, not that the receiver has decoded them.
    const bool written = socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return written;
}

} // namespace

QString DefaultMessengerFolder()
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return QDir(runtime).filePath(u"nr-app-messenger"_s) + u'/';
}

bool PrepareMessengerFolder(const QString &folder, QString *error)
{
    // cleanPath also drops a trailing slash, as DefaultMessengerFolder gives one. With the slash,
    // lstat would follow a symbolic link instead of showing it.
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    // Makes only the last level; the parent must exist. A folder already there is accepted, but
    // has to pass the tests below for type, owner and mode.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return setError(error, u"The messenger folder %1 cannot be made."_s.arg(folder));
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return setError(error, u"%1 is no folder."_s.arg(folder));
    if (info.st_uid != ::getuid())
        return setError(error, u"The messenger folder %1 belongs to another user."_s.arg(folder));
    // Any right for group or others is taken away: mode 0755 & 0077 leaves 0055, so the folder is
    // set to 0700.
    if ((info.st_mode & 0077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return setError(error, u"The messenger folder %1 cannot be made private."_s.arg(folder));
    return true;
}

// The token is written in hexadecimal, so 255 gives "ff.sock".
QString MessengerSocketPath(const QString &folder, quint64 token)
{
    return QDir(folder).filePath(QString::number(token, 16) + QLatin1String(SocketSuffix));
}

// Draws again on 0, so that value is never handed out as a token.
quint64 NewMessengerToken()
{
    quint64 token = 0;
    while (token == 0)
        token = QRandomGenerator::system()->generate64();
    return token;
}

int BroadcastMessengerFrame(const QString &folder, const MessengerFrame &frame, int timeoutMs)
{
    const QByteArray bytes = EncodeMessengerFrame(frame);
    const QDir dir(folder);
    int reached = 0;
    // QDir::System is needed because Qt counts sockets as system files. A listener of the calling
    // process in this folder is reached and counted too.
    const QStringList sockets = dir.entryList({u"*"_s + QLatin1String(SocketSuffix)}, QDir::System | QDir::Files);
    for (const QString &name : sockets) {
        if (deliver(dir.filePath(name), bytes, timeoutMs))
            ++reached;
    }
    return reached;
}

bool SendMessengerFrame(const QString &folder, quint64 token, const MessengerFrame &frame, int timeoutMs)
{
    const QString path = MessengerSocketPath(folder, token);
    return QFileInfo::exists(path) && deliver(path, EncodeMessengerFrame(frame), timeoutMs);
}

MessengerListener::MessengerListener(QObject *parent)
    : QObject(parent)
{
}

MessengerListener::~MessengerListener()
{
    close();
}

bool MessengerListener::listen(const QString &folder, quint64 token, QString *error)
{
    close();
    if (!PrepareMessengerFolder(folder, error))
        return false;
    m_path = MessengerSocketPath(folder, token);
    // A socket file left by an earlier run would make listen fail.
    QLocalServer::removeServer(m_path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path)) {
        const QString reason = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        m_path.clear();
        return setError(error, reason);
    }
    connect(m_server, &QLocalServer::newConnection, this, &MessengerListener::accept);
    return true;
}

void MessengerListener::close()
{
    // The sockets are cut off from this object before abort, which would otherwise run the
    // disconnected handler and handle them a second time.
    const QList<QLocalSocket *> sockets = m_decoders.keys();
    m_decoders.clear();
    for (QLocalSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    if (!m_path.isEmpty())
        QLocalServer::removeServer(m_path);
    m_path.clear();
}

bool MessengerListener::isListening() const
{
    return m_server && m_server->isListening();
}

void MessengerListener::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        m_decoders.insert(socket, MessengerFrameDecoder());
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        // Started once and not restarted by incoming data, so it limits the whole life of the
        // connection. The abort leads to the disconnected handler, which cleans up.
        idle->start(IdleTimeoutMs);
        connect(idle, &QTimer::timeout, socket, &QLocalSocket::abort);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            // Takes the last bytes before the decoder is dropped, as a sender may write and
            // disconnect at once.
            read(socket);
            m_decoders.remove(socket);
            socket->deleteLater();
        });
        // Bytes may have arrived before readyRead was connected.
        read(socket);
    }
}

void MessengerListener::read(QLocalSocket *socket)
{
    const auto found = m_decoders.find(socket);
    if (found == m_decoders.end())
        return;
    const QByteArray bytes = socket->readAll();
    if (bytes.isEmpty())
        return;
    if (!found->append(bytes)) {
        m_decoders.erase(found);
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        Q_EMIT badFrame();
        return;
    }
    // All frames are taken out before the first signal, because a receiver may call close, which
    // clears m_decoders and makes found invalid.
    QList<MessengerFrame> frames;
    MessengerFrame frame;
    while (found->next(&frame))
        frames << frame;
    for (const MessengerFrame &each : std::as_const(frames))
        Q_EMIT frameReceived(each);
}
