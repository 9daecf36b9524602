#pragma once

// A second process for the tests that need one: another copy of the program holding a project, a run
// killed in the middle of a change. It runs one disabled test of this same test binary, which reads its
// arguments from the environment, tells the parent where it is by lines "child:<key>=<value>" on its
// standard output (TellParent), and ends, is killed, or kills itself. What it leaves in its temporary folder
// (its test home with its working folder, its fixtures' folders) is there until the ChildTest goes.
//
//   // the child, skipped in a normal run
//   TEST(LockChild, DISABLED_HoldsThePackage)
//   {
//       const QString package = qEnvironmentVariable("TESSERA_CHILD_PACKAGE");
//       if (package.isEmpty())
//           GTEST_SKIP();
//       ...
//       TellParent(u"held"_s);
//       WaitToBeKilled();
//   }
//   // the parent
//   ChildTest child(u"LockChild.DISABLED_HoldsThePackage"_s, {{u"TESSERA_CHILD_PACKAGE"_s, package}});
//   ASSERT_TRUE(child.waitFor(u"held"_s));
//   child.kill();

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <optional>
#include <utility>

#include <signal.h>
#include <unistd.h>

class ChildTest
{
public:
    ChildTest(const QString &test, const QList<std::pair<QString, QString>> &environment)
    {
        QProcessEnvironment values = QProcessEnvironment::systemEnvironment();
        // The child's temporary folders (its test home, its fixtures' folders) lie in the parent's: a killed
        // child cleans up nothing, the parent removes them with its own.
        values.insert(QStringLiteral("TMPDIR"), m_scratch.path());
        for (const auto &[name, value] : environment)
            values.insert(name, value);
        m_process.setProcessEnvironment(values);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
    }

    ~ChildTest() { kill(); }
    ChildTest(const ChildTest &) = delete;
    ChildTest &operator=(const ChildTest &) = delete;

    // The value of the first line "child:<key>=<value>" (or "child:<key>") the child prints; nullopt when it
    // ends or the time runs out first. A sanitizer build of a window test takes its time to start.
    std::optional<QString> waitFor(const QString &key, int milliseconds = 240000)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            if (const std::optional<QString> value = find(key))
                return value;
            if (m_process.state() == QProcess::NotRunning || clock.elapsed() > milliseconds)
                return find(key);
            m_process.waitForReadyRead(100);
            m_output += m_process.readAllStandardOutput();
        }
    }

    // Waits for the child's end (it kills itself, or was told to end); false when it runs on.
    bool waitForEnd(int milliseconds = 240000)
    {
        const bool ended = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(milliseconds);
        m_output += m_process.readAllStandardOutput();
        return ended;
    }

    // Ends the child as a crash would: no clean-up of its own runs.
    void kill()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(60000);
        }
        m_output += m_process.readAllStandardOutput();
    }

    bool killedBySignal() const { return m_process.exitStatus() == QProcess::CrashExit; }
    const QByteArray &output() const { return m_output; }

private:
    std::optional<QString> find(const QString &key) const
    {
        const QList<QByteArray> lines = m_output.split('\n');
        const QByteArray prefix = "child:" + key.toUtf8();
        for (const QByteArray &line : lines) {
            if (line == prefix)
                return QString();
            if (line.startsWith(prefix + '='))
                return QString::fromUtf8(line.mid(prefix.size() + 1));
        }
        return std::nullopt;
    }

    QTemporaryDir m_scratch;
    QProcess m_process;
    QByteArray m_output;
};

// In the child: one line for the parent, at once.
inline void TellParent(const QString &key, const QString &value = QString())
{
    const QByteArray line = "\nchild:" + key.toUtf8() + (value.isNull() ? QByteArray() : "=" + value.toUtf8()) + "\n";
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

// In the child: waits for the parent to kill it (ends on its own after a while, so that no child outlives a
// parent that failed).
inline void WaitToBeKilled(int seconds = 600)
{
    for (int i = 0; i < seconds * 10; ++i)
        QThread::msleep(100);
}

// In the child: ends the process as a crash does, with no clean-up of any kind.
[[noreturn]] inline void CrashNow()
{
    ::kill(::getpid(), SIGKILL);
    for (;;)
        ::pause();
}
