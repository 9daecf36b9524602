#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLockFile;

// Tells a second running copy of the program from the first: the first copy holds a per-user lock and
// listens on a local socket; a later copy finds the lock held, hands its command line to the first
// copy (which comes to the front) and ends without touching the first copy's files.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT
public:
    // key names the lock and the socket; the program uses "Tessera5".
    explicit SingleInstanceGuard(const QString &key, QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    // Returns true when this is the only running copy; false when another copy runs, after handing it
    // arguments.
    bool claim(const QStringList &arguments);

Q_SIGNALS:
    // The first copy was started again with these arguments.
    void secondCopyStarted(const QStringList &arguments);

private:
    void readMessage();

    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
