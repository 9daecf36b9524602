// Start-up with the 10,000-case project of memo_cases.h named on the command line, each case with a coded
// RTF document of about 16 kB in DOC (64 variants repeated) beside its memo:
//   BM_StartAgainstOpening  the program itself (the tessera binary of this build) started as a user starts it,
//                           on a display of its own (a private Xvfb, no window manager): the time from its exec
//                           to the moment its main window is on the screen with a title that names the project,
//                           read off the X server (the program is not told it is being timed). Once without
//                           the splash (TESSERA_NO_SPLASH=1, the one difference from a user's start) and once
//                           with it. After each start the window is closed as a user closes it (the window
//                           manager's close), and the program must end cleanly. A first start, untimed, does
//                           the first run's work (the sample projects unpacked, the settings file made).
//                           Each round times the opening of the same package alone (OpenProjectFiles in a
//                           bare data module: the floor of the start-up), then the two starts; the ratio is
//                           the median of the rounds' ratios.
//   BM_StartUpWithProject   the same start-up inside this process, whose application and libraries are already
//                           up (its peak memory is printed).
// TESSERA_BENCH_PROGRAM names another binary of the program to time in its place (an earlier build, to compare).
// Goal: the start without the splash at most 1.3 times the opening alone. A line that misses its goal says so,
// and the run ends with exit code 1.

#include "coded_rtf.h"
#include "counting_answerer.h"
#include "memo_cases.h"
#include "median.h"
#include "peak_memory.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"
#include "store/folders.h"
#include "store/project/project_creation.h"
#include "store/project/package_lock.h"
#include "store/project/project_lifecycle.h"
#include "store/user_prompt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

#ifndef TESSERA_PROGRAM
#error "TESSERA_PROGRAM names the program's binary (bench/CMakeLists.txt)"
#endif

namespace {

constexpr double GoalRatio = 1.3;
constexpr int StartTimeoutMs = 180000;

// Every box answered No: the project is closed without saving.
class DecliningAnswerer : public CountingAnswerer
{
public:
    int answerMessage(const MessagePrompt &prompt) override
    {
        (void)CountingAnswerer::answerMessage(prompt);   // counted; the answer is No
        texts.append(prompt.text);
        return mrNo;
    }
    QStringList texts;
};

QString &package()
{
    static QString path;
    return path;
}

struct Figures
{
    std::vector<double> withoutSplash, withSplash, inProcess, opening;
    std::vector<double> ratios;   // each round's start without the splash to its opening
    long startUpGrowth = 0;
    long startUpPeak = 0;
    QString programError;
};
Figures &figures()
{
    static Figures kept;
    return kept;
}

// ---- The display ---------------------------------------------------------------------------------------

// An X server of the bench's own, so that the program's windows go nowhere else and no window manager or
// other program's windows take part.
class PrivateDisplay
{
public:
    PrivateDisplay()
    {
        // A display number of its own, away from the ones xvfb-run -a takes (99 up); another run may take it
        // between the look and the start, and then the next one is tried.
        int number = 400 + int(QRandomGenerator::global()->bounded(400));
        for (int tries = 0; tries < 20 && !m_server; ++tries, ++number) {
            if (QFile::exists(u"/tmp/.X%1-lock"_s.arg(number)) || QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(number)))
                continue;
            auto server = std::make_unique<QProcess>();
            server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            server->setStandardOutputFile(QProcess::nullDevice());
            server->start(u"Xvfb"_s, {u":%1"_s.arg(number), u"-screen"_s, u"0"_s, u"1600x1000x24"_s, u"-nolisten"_s,
                                      u"tcp"_s, u"-noreset"_s});
            if (!server->waitForStarted(10000))
                break;   // no Xvfb at all
            // Up once its socket answers.
            const QByteArray name = ":" + QByteArray::number(number);
            for (int wait = 0; wait < 100 && server->state() == QProcess::Running; ++wait) {
                xcb_connection_t *probe = xcb_connect(name.constData(), nullptr);
                const bool up = !xcb_connection_has_error(probe);
                xcb_disconnect(probe);
                if (up) {
                    m_name = name;
                    m_server = std::move(server);
                    break;
                }
                QThread::msleep(50);
            }
            if (!m_server && server->state() == QProcess::Running) {
                server->kill();
                (void)server->waitForFinished(5000);
            }
        }
    }
    ~PrivateDisplay()
    {
        if (m_server) {
            m_server->terminate();
            if (!m_server->waitForFinished(10000)) {
                m_server->kill();
                (void)m_server->waitForFinished(5000);
            }
        }
    }
    bool ok() const { return m_server != nullptr; }
    const QByteArray &name() const { return m_name; }

private:
    std::unique_ptr<QProcess> m_server;
    QByteArray m_name;
};

// Watches the display's top-level windows: which are on the screen, and their titles, as the X server
// holds them. The program is not asked anything.
class WindowWatcher
{
public:
    struct Window
    {
        QString title;
        bool mapped = false;
    };

    explicit WindowWatcher(const QByteArray &display)
    {
        m_connection = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_netWmName = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
        m_protocols = atom("WM_PROTOCOLS");
        m_deleteWindow = atom("WM_DELETE_WINDOW");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~WindowWatcher()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    bool ok() const { return m_ok; }

    // Forgets the windows seen and starts the clock the times are read on.
    void restart()
    {
        (void)drain(0);
        m_windows.clear();
        m_clock.start();
    }
    double now() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    // Reads the server's news for at most waitMs; false when the connection broke.
    bool drain(int waitMs)
    {
        if (!m_ok)
            return false;
        pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        if (waitMs > 0)
            (void)::poll(&descriptor, 1, waitMs);   // woken by news or by the time; either way the queue is read
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            handle(event);
            std::free(event);
        }
        return !xcb_connection_has_error(m_connection);
    }

    // The first top-level window on the screen whose title holds text; 0 when none.
    xcb_window_t shownWithTitle(const QString &text) const
    {
        for (const auto &[id, window] : m_windows) {
            if (window.mapped && window.title.contains(text))
                return id;
        }
        return 0;
    }
    const std::map<xcb_window_t, Window> &windows() const { return m_windows; }

    // Asks the window to close as a window manager's close button does.
    void close(xcb_window_t id)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = m_protocols;
        message.data.data32[0] = m_deleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return found;
    }

    QString readTitle(xcb_window_t id)
    {
        for (const xcb_atom_t property : {m_netWmName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            xcb_get_property_reply_t *reply = xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, id, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
            QString title;
            if (reply && reply->format == 8 && xcb_get_property_value_length(reply) > 0) {
                const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply));
                const int size = xcb_get_property_value_length(reply);
                title = reply->type == m_utf8 ? QString::fromUtf8(bytes, size) : QString::fromLatin1(bytes, size);
            }
            std::free(reply);
            if (!title.isEmpty())
                return title;
        }
        return QString();
    }

    void watch(xcb_window_t id)
    {
        Window &window = m_windows[id];
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, id, XCB_CW_EVENT_MASK, &mask);
        // What was set before the watch began.
        window.title = readTitle(id);
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, id), nullptr);
        if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED)
            window.mapped = true;
        std::free(attributes);
    }

    void handle(const xcb_generic_event_t *event)
    {
        switch (event->response_type & 0x7F) {
        case XCB_CREATE_NOTIFY: {
            const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            if (created->parent == m_root)
                watch(created->window);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            if (m_windows.count(mapped->window))
                m_windows[mapped->window].mapped = true;
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto *unmapped = reinterpret_cast<const xcb_unmap_notify_event_t *>(event);
            if (m_windows.count(unmapped->window))
                m_windows[unmapped->window].mapped = false;
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto *destroyed = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
            if (m_windows.count(destroyed->window))
                m_windows[destroyed->window].mapped = false;
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto *changed = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if ((changed->atom == m_netWmName || changed->atom == XCB_ATOM_WM_NAME) && m_windows.count(changed->window))
                m_windows[changed->window].title = readTitle(changed->window);
            break;
        }
        default:
            break;
        }
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_deleteWindow = XCB_ATOM_NONE;
    bool m_ok = false;
    std::map<xcb_window_t, Window> m_windows;
    QElapsedTimer m_clock;
};

// ---- The program's own start ---------------------------------------------------------------------------

struct ProgramStart
{
    double titleMs = -1;   // from the exec to the main window on the screen, its title naming the project
    QString error;         // why the start or the close went wrong; empty when both went as a user's do
};

// Whether the process's main thread sleeps (waits for events) rather than runs or waits for the disk.
bool mainThreadSleeps(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName >= 0 && line.size() > afterName + 2 && line.at(afterName + 2) == 'S';
}

// Waits until the process's main thread has slept at each of several looks in a row; false when it did not
// within timeoutMs.
bool waitUntilIdle(qint64 pid, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    int sleeping = 0;
    while (sleeping < 10 && waited.elapsed() < timeoutMs) {
        sleeping = mainThreadSleeps(pid) ? sleeping + 1 : 0;
        QThread::msleep(50);
    }
    return sleeping >= 10;
}

// Starts the program on the package, waits for its title, closes it and waits for its end.
ProgramStart startProgram(WindowWatcher &watcher, const QProcessEnvironment &environment, bool splash)
{
    ProgramStart result;
    QProcessEnvironment childEnvironment = environment;
    if (!splash)
        childEnvironment.insert(u"TESSERA_NO_SPLASH"_s, u"1"_s);
    QProcess program;
    program.setProcessEnvironment(childEnvironment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(QProcess::nullDevice());
    const QString name = QFileInfo(package()).completeBaseName();

    watcher.restart();
    program.start(qEnvironmentVariable("TESSERA_BENCH_PROGRAM", QString::fromUtf8(TESSERA_PROGRAM)), {package()});
    xcb_window_t main = 0;
    while (!main && watcher.now() < StartTimeoutMs && program.state() != QProcess::NotRunning) {
        if (!watcher.drain(20)) {
            result.error = u"the display went away"_s;
            break;
        }
        main = watcher.shownWithTitle(name);
    }
    if (main)
        result.titleMs = watcher.now();
    else if (result.error.isEmpty())
        result.error = program.state() == QProcess::NotRunning ? u"the program ended before its title named the project"_s
                                                               : u"the title did not name the project in time"_s;
    // Any other window on the screen: a box the user would have had to answer.
    for (const auto &[id, window] : watcher.windows()) {
        if (id != main && window.mapped)
            result.error += u" [a window \"%1\" is on the screen]"_s.arg(window.title);
    }

    if (main) {
        // Closed as a user closes it, once it waits for the user (the title is set before the opening has put
        // everything in place); the program must end by itself, cleanly.
        if (!waitUntilIdle(program.processId(), 60000))
            result.error = u"the program was still busy a minute after its title named the project"_s;
        watcher.close(main);
        QElapsedTimer closing;
        closing.start();
        while (program.state() != QProcess::NotRunning && closing.elapsed() < 60000) {
            (void)program.waitForFinished(50);
            (void)watcher.drain(0);
        }
    }
    if (program.state() != QProcess::NotRunning) {
        if (result.error.isEmpty()) {
            result.error = u"the program did not end when its window was closed"_s;
            for (const auto &[id, window] : watcher.windows()) {
                if (window.mapped)
                    result.error += u" [a window \"%1\" is on the screen]"_s.arg(window.title);
            }
        }
        program.kill();
        (void)program.waitForFinished(10000);
    } else if (main && (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) && result.error.isEmpty()) {
        result.error = u"the program ended with code %1"_s.arg(program.exitCode());
    }
    return result;
}

// The opening of the package alone, in a bare data module; -1 when it does not open.
double openAlone()
{
    QElapsedTimer timer;
    timer.start();
    TDM dataModule;
    if (!OpenProjectFiles(package()).ok)
        return -1;
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    (void)DM->Table1.close();   // read only here: nothing to save
    DM->CloseSUP();
    (void)DeleteTempProject(true);   // the next opening, the program's too, starts from an empty working folder
    OpenPackageLock().release();     // as closing the project does: else the program finds its package in use
    return ms;
}

// Rounds of the opening alone, the program's start without the splash and its start with it, one after the
// other, so that the load of the machine, which changes from minute to minute, weighs alike on each.
void BM_StartAgainstOpening(benchmark::State &state)
{
    PrivateDisplay display;
    if (!display.ok()) {
        figures().programError = u"no private display (Xvfb) could be started"_s;
        state.SkipWithError("no Xvfb");
        return;
    }
    WindowWatcher watcher(display.name());
    if (!watcher.ok()) {
        figures().programError = u"the display does not answer"_s;
        state.SkipWithError("no display");
        return;
    }
    // The program's own environment: this run's home, a runtime folder of its own (its single-instance lock
    // and messenger), the private display.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"DISPLAY"_s, QString::fromLatin1(display.name()));
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    // The program takes the working folder; this process gives it up meanwhile.
    UnlockWorkingFolder();
    // The first start does the first run's work; it is not timed.
    const ProgramStart first = startProgram(watcher, environment, false);
    if (!first.error.isEmpty()) {
        figures().programError = u"the first start: "_s + first.error;
        state.SkipWithError("the program did not start cleanly");
    }
    for (auto _ : state) {
        if (!figures().programError.isEmpty())
            break;
        if (!LockWorkingFolder()) {
            state.SkipWithError("cannot take the working folder back");
            break;
        }
        const double opening = openAlone();
        UnlockWorkingFolder();
        if (opening < 0) {
            state.SkipWithError("the package does not open");
            break;
        }
        figures().opening.push_back(opening);
        for (const bool splash : {false, true}) {
            const ProgramStart start = startProgram(watcher, environment, splash);
            if (!start.error.isEmpty()) {
                figures().programError = start.error;
                state.SkipWithError("the program did not start cleanly");
                break;
            }
            (splash ? figures().withSplash : figures().withoutSplash).push_back(start.titleMs);
        }
        if (figures().withoutSplash.size() == figures().opening.size())
            figures().ratios.push_back(figures().withoutSplash.back() / opening);
        state.SetIterationTime(opening / 1000);
    }
    if (!LockWorkingFolder())
        state.SkipWithError("cannot take the working folder back");
}

// ---- In this process -------------------------------------------------------------------------------------

// Runs the posted events until done() holds; false when it does not within the bound of rounds.
bool settleUntil(const std::function<bool()> &done)
{
    for (int round = 0; round < 100000; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done())
            return true;
    }
    return false;
}

void BM_StartUpWithProject(benchmark::State &state)
{
    for (auto _ : state) {
        malloc_trim(0);
        const long base = CurrentKilobytes();
        ResetPeak();
        QElapsedTimer timer;
        timer.start();
        {
            TDM dataModule;
            TMain window;
            window.Project().setCommandLine({package()});
            window.show();
            if (!settleUntil([&window] { return window.FirstActivationDone() && DM->Table1.isOpen(); })
                || DM->Table1.recordCount() != MemoCasesProject::CaseCount) {
                state.SkipWithError("the project did not open");
                return;
            }
            QCoreApplication::processEvents();
            figures().inProcess.push_back(double(timer.nsecsElapsed()) / 1e6);
            figures().startUpGrowth = std::max(figures().startUpGrowth, PeakKilobytes() - base);
            figures().startUpPeak = std::max(figures().startUpPeak, PeakKilobytes());
            state.PauseTiming();
            window.close();
            (void)settleUntil([] { return true; });   // one round: the closing's posted work
        }
        state.ResumeTiming();
    }
}

// The in-process start-up goes first: the bare opening leaves the project's globals as a window would not find
// them.
BENCHMARK(BM_StartUpWithProject)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartAgainstOpening)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");   // this process's own windows; the program gets a display
    QApplication app(argc, argv);
    InitMiscPaths();
    QDir().mkpath(ProjectsFolder);
    QDir().mkpath(WorkingFolder);
    if (!LockWorkingFolder())
        qFatal("cannot lock the working folder");
    DecliningAnswerer answerer;
    SetPromptAnswerer(&answerer);
    {
        QList<QByteArray> documents;
        for (int i = 0; i < 64; ++i)
            documents.append(MakeRtf(16 * 1024, 30, quint32(i + 1)));
        MemoCasesProject project(u"DOC,BINARY,10,0;"_s, [&documents](DbfTable &table, int number, const QByteArray &) {
            return table.setBlob(table.fieldIndex(u"DOC"_s), documents.at(number % documents.size()));
        });
        if (!project.ok)
            qFatal("cannot build the project");
        (void)project.dm->Table1.close();   // written and flushed by each post
        const NewProjectResult packed =
            PackageNewProject({project.dir.path(), home.filePath(u"Ten thousand cases.tsp"_s), {}, {}});
        if (!packed.ok)
            qFatal("cannot pack the project: %s", qPrintable(packed.error));
        package() = packed.package;
        (void)DM->Table1.close();   // the packing opened it
        DM->CloseSUP();
    }
    (void)DeleteTempProject(true);   // the start-up finds no working files of an earlier run
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetPromptAnswerer(nullptr);
    UnlockWorkingFolder();

    const Figures &f = figures();
    const double opening = median(f.opening);
    const double without = median(f.withoutSplash);
    const double with = median(f.withSplash);
    const double ratio = median(f.ratios);
    bool failed = false;
    std::printf("\nThe program started on the 10,000-case project of documents, from its exec to its title naming the "
                "project, and the opening alone, in %zu rounds:\n",
                f.ratios.size());
    for (std::size_t i = 0; i < f.ratios.size() && i < f.withSplash.size(); ++i)
        std::printf("  round %zu: opening alone %5.0f ms, start without the splash %5.0f ms (%.2f), with it %5.0f ms\n",
                    i + 1, f.opening.at(i), f.withoutSplash.at(i), f.ratios.at(i), f.withSplash.at(i));
    std::printf("  medians: without the splash %.0f ms, with the splash %.0f ms, the opening alone (floor) %.0f ms\n",
                without, with, opening);
    if (!f.programError.isEmpty() || f.ratios.empty()) {
        std::printf("FAILS: the program's start could not be timed: %s\n", qPrintable(f.programError));
        failed = true;
    } else {
        const bool fails = ratio > GoalRatio;
        failed = failed || fails;
        std::printf("  median ratio of the start without the splash to the opening %.2f (goal: at most %.1f)%s\n", ratio,
                    GoalRatio, fails ? "   FAILS its goal" : "");
    }
    std::printf("The same start-up inside this process (application and libraries already up) %.0f ms; peak memory: "
                "the start-up adds %.0f MB, the process's peak %.0f MB\n",
                median(f.inProcess), double(f.startUpGrowth) / 1024, double(f.startUpPeak) / 1024);
    if (answerer.messages > 0) {
        std::printf("FAILS: %d message box(es) were shown in this process: the figures are not of a clean start: %s\n",
                    answerer.messages, qPrintable(answerer.texts.join(u" | "_s)));
        failed = true;
    }
    if (failed)
        std::printf("\nFAILED: a line above misses its goal\n");
    return failed ? 1 : 0;
}
