/*
 * Runs outside programs on behalf of the caller and hands web addresses to the desktop's browser.
 * RunInFolder does the process work and RunAndWait passes through to it; a local event loop keeps
 * the windows painting until the program ends, the time runs out or keepGoing says stop.
 * OpenWebAddress checks InternetForbidden before it tries an opener, and failures to start are
 * told to the user through ShowInfo.
 */
#include "store/processes.h"

#include "store/message_boxes.h"
#include "store/program_state.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
// Text for the message only: the process gets its arguments as a list, so the quotes put here
// around arguments with blanks never reach it.
QString commandLine(const QString &program, const QStringList &arguments)
{
    QStringList parts{program};
    for (const QString &argument : arguments)
        parts.append(argument.contains(u' ') ? u'"' + argument + u'"' : argument);
    return parts.join(u' ');
}
} // namespace

int RunInFolder(const QString &program, const QStringList &arguments, const QString &folder, int timeoutMs,
                const std::function<bool()> &keepGoing)
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(30000)) {
        ShowInfo(QCoreApplication::translate("Processes", "Unable to run %1").arg(commandLine(program, arguments)));
        return -1;
    }
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    if (timeoutMs >= 0)
        timer.start(timeoutMs);
    bool stopped = false;
    QTimer poll;
    if (keepGoing) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            // A program that has already ended is no longer asked about, so a late stop cannot
            // hide its exit code.
            if (process.state() != QProcess::NotRunning && !keepGoing()) {
                stopped = true;
                loop.quit();
            }
        });
        poll.start(100);
        // Asked once at once, so a stop that is already wanted does not wait for the first tick.
        stopped = !keepGoing();
    }
    // The program may have ended before this point. Its finished signal would then come too early
    // to quit the loop, which would wait for the time-out, or forever without one.
    if (process.state() != QProcess::NotRunning && !stopped)
        loop.exec(keepGoing ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    if (stopped && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        return kRunStopped;
    }
    if (timedOut) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    // After a crash exitCode() means nothing, hence the -1.
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

int RunAndWait(const QString &program, const QStringList &arguments, int timeoutMs)
{
    return RunInFolder(program, arguments, QString(), timeoutMs);
}

bool WebBrowserAvailable(const QString &scheme)
{
    if (!qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    const QString query = QStandardPaths::findExecutable(u"xdg-mime"_s);
    if (query.isEmpty())
        return true;   // the desktop's own opener decides, and says so when it cannot
    QProcess process;
    process.start(query, {u"query"_s, u"default"_s, u"x-scheme-handler/"_s + scheme});
    // Also false when xdg-mime could not be started. This wait runs no event loop, so the calling
    // thread stands still for up to ten seconds.
    if (!process.waitForFinished(10000)) {
        process.kill();
        (void)process.waitForFinished(5000);   // killed: only its end is awaited
        return true;
    }
    // An empty answer means that no handler is set for the scheme.
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

bool OpenInBrowser(const QUrl &address)
{
    return WebBrowserAvailable(address.scheme()) && QDesktopServices::openUrl(address);
}

bool OpenWebAddress(const QUrl &address, const std::function<bool(const QUrl &)> &opener)
{
    if (InternetForbidden) {
        ShowInfo(QCoreApplication::translate("Processes", "Internet connection forbidden!"));
        return false;
    }
    if (opener ? opener(address) : OpenInBrowser(address))
        return true;
    ShowInfo(QCoreApplication::translate("Processes", "No web browser could be started to open %1.").arg(address.toString()));
    return false;
}
