/*
 * Lets one copy of the program per user run at a time. A lock file decides which copy is first; a
 * local socket of the same name only carries the arguments of later copies. After claim() has won
 * the lock, readMessage() turns messages into secondCopyStarted, which needs a running event loop.
 */
#include "store/single_instance.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

// Key "Tessera5" and user id 1000 give "Tessera5-1000".
QString userScopedName(const QString &key)
{
    return key + u'-' + QString::number(::getuid());
}
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &key, QObject *parent)
    : QObject(parent)
    , m_key(key)
{
}

// Defined here, where QLockFile is a complete type, because the unique_ptr has to delete it.
SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::claim(const QStringList &arguments)
{
    const QString name = userScopedName(m_key);
    auto lock = std::make_unique<QLockFile>(runtimeFolder() + u'/' + name + u".lock"_s);
    lock->setStaleLockTime(0);   // stale only when the holding process is gone
    if (!lock->tryLock(0)) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(1000)) {
            QByteArray message;
            QDataStream stream(&message, QIODevice::WriteOnly);
            stream << arguments;
            socket.write(message);
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
        }
        // The lock alone decides this answer, even when no connection came about within the
        // second.
        return false;
    }
    m_lock = std::move(lock);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Done only with the lock held, as it would otherwise cut off a running copy's socket.
    QLocalServer::removeServer(name);   // a socket file left by a copy that crashed
    if (m_server->listen(name))
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::readMessage);
    return true;
}

void SingleInstanceGuard::readMessage()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray data = socket->readAll();
            QDataStream stream(data);
            QStringList arguments;
            stream >> arguments;
            // Arguments that do not decode in full are not passed on.
            if (stream.status() == QDataStream::Ok)
                Q_EMIT secondCopyStarted(arguments);
        });
    }
}
