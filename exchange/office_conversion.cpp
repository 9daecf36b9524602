/*
 * Converts documents by running LibreOffice without windows as a child process and collecting the
 * files it writes. ConvertWithOffice does this for a batch: it copies the inputs to a temporary
 * folder with a private profile, starts one process for all of them, lets runOffice wait for the
 * end, a Stop or the time limit, and moves the results to the caller's folder. ConvertOfficeFile
 * and ConvertWithWord wrap it for one file and put the result at the target path. The program's
 * name is a shared setting, looked up anew for each batch. Stop arrives through CancelRequested or
 * the caller's progress function.
 */
#include "exchange/office_conversion.h"

#include "store/folders.h"
#include "store/message_boxes.h"
#include "store/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include <signal.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Holds the one program name that the finder reads and SetOfficeProgram changes through the
// returned reference. It is set to the default on first use.
QString &officeProgramName()
{
    static QString name = u"soffice"_s;
    return name;
}

// The settings of the private profile: no macro runs, no link is updated, no untrusted referrer is
// followed, nothing is fetched for a preview.
constexpr char kProfileSettings[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="MacroSecurityLevel" oor:op="fuse"><value>3</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="DisableMacrosExecution" oor:op="fuse"><value>true</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="BlockUntrustedRefererLinks" oor:op="fuse"><value>true</value></prop></item>
<item oor:path="/org.openoffice.Office.Writer/Content/Update"><prop oor:name="Link" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Writer/Content/Update"><prop oor:name="Field" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Content/Update"><prop oor:name="Link" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Impress/Content/Update"><prop oor:name="Link" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="UseLocking" oor:op="fuse"><value>false</value></prop></item>
</oor:items>
)";

// Gives the free functions of this file a tr() in the translation context OfficeConversion.
struct OfficeConversionText
{
    Q_DECLARE_TR_FUNCTIONS(OfficeConversion)
};

// How often a running conversion is asked whether to go on.
constexpr int kOfficePollMs = 100;
// LibreOffice tells nothing of its progress: the bar follows the time, nearing its end over about this
// long per file.
constexpr double kOfficeExpectedSecondsPerFile = 12.0;

// The curve rises fast, then slows, and stays below 95 however long the run takes. One file shows
// about 60 percent after 12 seconds and 82 after 24; two files show about 37 after 12. Counting at
// least one file avoids a division by zero.
double guessedPercent(qint64 elapsedMs, qsizetype files)
{
    const double seconds = double(elapsedMs) / 1000.0;
    return 95.0 * (1.0 - std::exp(-seconds / (kOfficeExpectedSecondsPerFile * double(std::max<qsizetype>(files, 1)))));
}

// Ends the process and every process it started: LibreOffice's starter runs the office as a child of its
// own, which outlives a starter killed alone. The process leads a group of its own (see runOffice).
void endProcessGroup(QProcess &process)
{
    const qint64 pid = process.processId();
    // A negative number addresses the whole group. The test is essential: processId is 0 when the
    // process is not running, and kill with 0 would hit this program's own group.
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    // Reaches the process itself even if the signal to the group failed. The wait then gives it up
    // to 5 seconds to be gone before the caller removes its folder.
    process.kill();
    process.waitForFinished(5000);
}

// Finished means only that the process ended, not that it succeeded; ConvertWithOffice judges
// success by the files it finds.
enum class RunEnd { Finished, TimedOut, Stopped };

// Runs the started process to its end, at most timeoutMs. The event loop runs meanwhile (the windows
// repaint; the progress box keeps the input away from them); keepGoing is asked every kOfficePollMs.
RunEnd runOffice(QProcess &process, int timeoutMs, const std::function<bool(qint64 elapsedMs)> &keepGoing)
{
    QElapsedTimer clock;
    clock.start();
    // Asking once before any waiting shows the progress at the start and obeys a Stop that is
    // already pending.
    if (!keepGoing(0)) {
        endProcessGroup(process);
        return RunEnd::Stopped;
    }
    RunEnd end = RunEnd::Finished;
    // A QEventLoop needs an application object; without one the other branch waits by itself.
    if (QCoreApplication::instance()) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            // The timer checks the state as well, so the loop ends even if the finished signal
            // came before the connection. A Stop is asked for before the time limit is tested, so
            // it wins when both apply.
            if (process.state() == QProcess::NotRunning) {
                loop.quit();
            } else if (!keepGoing(clock.elapsed())) {
                end = RunEnd::Stopped;
                loop.quit();
            } else if (clock.elapsed() > timeoutMs) {
                end = RunEnd::TimedOut;
                loop.quit();
            }
        });
        poll.start(kOfficePollMs);
        // A process that has already ended needs no loop, which would otherwise run until the next
        // poll.
        if (process.state() != QProcess::NotRunning)
            loop.exec();
    } else {
        // No event loop to run: wait in steps, still asking.
        while (!process.waitForFinished(kOfficePollMs) && process.state() != QProcess::NotRunning) {
            if (!keepGoing(clock.elapsed())) {
                end = RunEnd::Stopped;
                break;
            }
            if (clock.elapsed() > timeoutMs) {
                end = RunEnd::TimedOut;
                break;
            }
        }
    }
    // Both branches only note why they stopped waiting; the killing is done here, once, after the
    // loop has been left.
    if (end != RunEnd::Finished)
        endProcessGroup(process);
    return end;
}

} // namespace

QString FindOfficeProgram()
{
    const QString name = officeProgramName();
    // An absolute path is taken only if it can be executed. Any other name is searched for in the
    // PATH. Both give an empty string when nothing is found.
    if (QFileInfo(name).isAbsolute())
        return QFileInfo(name).isExecutable() ? name : QString();
    return QStandardPaths::findExecutable(name);
}

void SetOfficeProgram(const QString &program)
{
    // An empty name restores the default instead of disabling the conversion.
    officeProgramName() = program.isEmpty() ? u"soffice"_s : program;
}

bool IsWordInstalled()
{
    // Searches again at every call, so a change of the installation or of the program's name shows
    // at once.
    return !FindOfficeProgram().isEmpty();
}

bool IsPowerPointInstalled()
{
    return IsWordInstalled();
}

QString OfficeMissingMessage(const QString &extension)
{
    return OfficeConversionText::tr("LibreOffice not found!  Cannot import %1 files").arg(extension.toUpper()) + u"\r\n\r\n"_s
           + OfficeConversionText::tr("Install the packages libreoffice-writer-nogui and libreoffice-impress-nogui.");
}

OfficeBatch ConvertWithOffice(const QStringList &inputs, const QString &targetFormat, const QString &outFolder,
                              const OfficeProgress &progress)
{
    OfficeBatch batch;
    // outputs runs parallel to inputs: entry i stays empty when input i was not converted,
    // whatever happened to the others.
    batch.outputs.resize(inputs.size());
    const QString program = FindOfficeProgram();
    if (program.isEmpty()) {
        batch.missing = true;
        // The message names the extension of the first input only, even for a mixed batch.
        batch.reason = OfficeMissingMessage(inputs.isEmpty() ? QString() : u"."_s + QFileInfo(inputs.first()).suffix());
        return batch;
    }
    // Profile, copies, results and scratch files all lie in this folder, which is deleted at every
    // return.
    QTemporaryDir work;
    if (!work.isValid()) {
        batch.reason = OfficeConversionText::tr("No temporary folder could be made for the conversion.");
        return batch;
    }
    const QString profile = work.filePath(u"profile"_s);
    const QString in = work.filePath(u"in"_s);
    const QString out = work.filePath(u"out"_s);
    const QString scratch = work.filePath(u"tmp"_s);
    if (!QDir().mkpath(profile + u"/user"_s) || !QDir().mkpath(in) || !QDir().mkpath(out) || !QDir().mkpath(scratch)) {
        batch.reason = OfficeConversionText::tr("No temporary folder could be made for the conversion.");
        return batch;
    }
    // The settings must be in place before the process starts, because LibreOffice reads its
    // profile while starting.
    QFile settings(profile + u"/user/registrymodifications.xcu"_s);
    if (!settings.open(QIODevice::WriteOnly) || settings.write(kProfileSettings) < 0) {
        batch.reason = OfficeConversionText::tr("No temporary folder could be made for the conversion.");
        return batch;
    }
    // Closing writes out what is still buffered; the child process reads the file from the disk.
    settings.close();

    // Each input is copied under its number, so names never clash, never read as options and never
    // lead LibreOffice to the user's other files.
    QStringList copies;
    // Leads from a copy back to its input: if the second of three inputs is skipped, it holds 0
    // and 2.
    QList<int> indexOfCopy;
    for (int i = 0; i < inputs.size(); ++i) {
        const QFileInfo source(inputs.at(i));
        // An input that is no regular file, is too large or cannot be copied is passed over and
        // does not end the batch.
        if (!source.isFile() || source.size() > kLargestOfficeFile)
            continue;
        // The third input, Report.DOCX, becomes in/2.docx.
        const QString copy = in + u'/' + QString::number(i) + u'.' + source.suffix().toLower();
        if (!QFile::copy(source.absoluteFilePath(), copy))
            continue;
        // A copy takes over the permissions of its source, so one made from a read-only file must
        // be given write permission for its owner.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copies.append(copy);
        indexOfCopy.append(i);
    }
    if (copies.isEmpty()) {
        batch.reason = OfficeConversionText::tr("The file could not be read.");
        return batch;
    }

    // Without a progress of the caller's, the conversion shows its own box.
    const QString boxMessage = OfficeConversionText::tr("Converting %1 with LibreOffice...").arg(QFileInfo(inputs.value(indexOfCopy.first())).fileName());
    // Remembers whether this function showed the box, so that the guard does not hide a box that
    // belongs to the caller.
    bool boxShown = false;
    const auto hideBox = qScopeGuard([&boxShown] {
        if (boxShown)
            ShowProgress(QString(), false, 0);
    });
    // Serves both to show the progress and to ask whether to go on; false ends the run. With a
    // progress function of the caller's, that function alone decides.
    const auto keepGoing = [&](qint64 elapsedMs) {
        const double percent = guessedPercent(elapsedMs, copies.size());
        if (progress)
            return progress(percent);
        ShowProgress(boxMessage, true, percent);
        boxShown = true;
        return !CancelRequested;
    };

    // The profile is passed as a file URL, as LibreOffice expects. With a profile of its own the
    // run does not join an office the user has open.
    QStringList arguments{u"-env:UserInstallation="_s + QUrl::fromLocalFile(profile).toString(),
                          u"--headless"_s, u"--invisible"_s, u"--norestore"_s, u"--nologo"_s,
                          u"--nodefault"_s, u"--nolockcheck"_s, u"--convert-to"_s, targetFormat,
                          u"--outdir"_s, out};
    arguments.append(copies);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(work.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the home folder at the work folder too, so that files LibreOffice keeps there stay
    // out of the user's home.
    environment.insert(u"HOME"_s, work.path());
    // Its temporary files too go with the work folder, also when Stop ends it before it cleans up.
    environment.insert(u"TMPDIR"_s, scratch);
    process.setProcessEnvironment(environment);
    // A group of its own, so that Stop ends the office the starter runs as well.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    // The modifier runs in the child before the program is loaded, so it must be set before this
    // call. It makes the group's number equal to the process id, on which endProcessGroup relies.
    process.start(program, arguments);
    if (!process.waitForStarted(30 * 1000)) {
        batch.reason = OfficeConversionText::tr("LibreOffice could not be started.");
        return batch;
    }
    // The limit grows with the files actually copied, not with those asked for.
    const int timeout = kOfficeStartTimeoutMs + kOfficeTimeoutPerFileMs * int(copies.size());
    switch (runOffice(process, timeout, keepGoing)) {
    case RunEnd::Stopped:
        // Whatever LibreOffice wrote goes with the work folder.
        batch.stopped = true;
        batch.reason = OfficeConversionText::tr("The conversion was stopped.");
        return batch;
    case RunEnd::TimedOut:
        batch.reason = OfficeConversionText::tr("LibreOffice did not finish the conversion in time.");
        return batch;
    case RunEnd::Finished:
        break;
    }
    // A format may carry a filter name after a colon; only the part before it is the extension of
    // the written file.
    const QString extension = targetFormat.section(u':', 0, 0);
    QDir().mkpath(outFolder);
    for (int n = 0; n < copies.size(); ++n) {
        // LibreOffice keeps the base name, so in/2.docx converted to rtf is looked for as
        // out/2.rtf.
        const QString produced = out + u'/' + QFileInfo(copies.at(n)).completeBaseName() + u'.' + extension;
        const QFileInfo info(produced);
        // A missing or empty result counts as not converted. Its output stays empty, batch.reason
        // stays empty too, and the other files are still collected.
        if (!info.isFile() || info.size() == 0)
            continue;
        const QString target = QDir(outFolder).filePath(QString::number(indexOfCopy.at(n)) + u'.' + extension);
        // Neither rename nor copy replaces an existing file, so an old result must go first.
        QFile::remove(target);
        if (QFile::rename(produced, target) || QFile::copy(produced, target))
            batch.outputs[indexOfCopy.at(n)] = target;
    }
    return batch;
}

// Converts one file to the format named by the target's extension. The result is first made in a
// scratch folder, so a failed or stopped conversion leaves an existing target as it was.
OfficeConversionOutcome ConvertOfficeFile(const QString &source, const QString &target)
{
    OfficeConversionOutcome outcome;
    const QString format = QFileInfo(target).suffix().toLower();
    const QString scratch = ScratchFolder.isEmpty() ? QDir::tempPath() : ScratchFolder;
    QDir().mkpath(scratch);
    QTemporaryDir folder(QDir(scratch).filePath(u"convert-XXXXXX"_s));
    if (!folder.isValid()) {
        outcome.error = folder.errorString();
        return outcome;
    }
    // One operation of its own: a Stop clicked before does not stop it, and its box names what is written.
    CancelRequested = false;
    // The box names the word-processor file, the one read or the one written.
    const QString shown = format == u"rtf"_s ? source : target;
    const QString message = OfficeConversionText::tr("Converting %1 with LibreOffice...").arg(QFileInfo(shown).fileName());
    // Clears the flag as well, so that a Stop meant for this conversion does not reach what the
    // caller does next; batch.stopped has recorded it by then.
    const auto hideBox = qScopeGuard([] {
        ShowProgress(QString(), false, 0);
        CancelRequested = false;
    });
    // Passing a progress function keeps ConvertWithOffice from showing a box of its own. Output 0
    // belongs to the single input.
    const OfficeBatch batch = ConvertWithOffice({source}, format, folder.path(), [&message](double percent) {
        ShowProgress(message, true, percent);
        return !CancelRequested;
    });
    if (batch.stopped) {
        outcome.stopped = true;
        return outcome;
    }
    if (batch.missing) {
        outcome.error = OfficeMissingMessage(u'.' + format);
        return outcome;
    }
    const QString converted = batch.outputs.value(0);
    if (converted.isEmpty()) {
        outcome.error = batch.reason.isEmpty() ? OfficeConversionText::tr("%1 could not be converted.").arg(QFileInfo(source).fileName())
                                               : batch.reason;
        return outcome;
    }
    // The converted file replaces the target only once it is whole.
    const QString staged = target + u".part"_s;
    // A staged file left behind would make the copy fail, since QFile::copy does not overwrite.
    QFile::remove(staged);
    // The order matters: the old target is removed only after the complete copy lies beside it,
    // and the rename needs the name to be free. If the copy fails, the old target is untouched.
    if (!QFile::copy(converted, staged) || (QFile::exists(target) && !QFile::remove(target))
        || !QFile::rename(staged, target)) {
        QFile::remove(staged);
        outcome.error = OfficeConversionText::tr("%1 cannot be written.").arg(QDir::toNativeSeparators(target));
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

void RegisterOfficeConverter()
{
    SetOfficeDocumentConverter(ConvertOfficeFile);
}

// Creates nothing despite its name: it only reports whether the program can be found, with a
// message if showErrors is set.
bool nrCreateWordObject(bool showErrors)
{
    if (IsWordInstalled())
        return true;
    if (showErrors)
        ShowInfo(OfficeMissingMessage(u".doc"_s));
    return false;
}

// There is nothing to close, because each conversion starts a process of its own and waits for its
// end.
void CloseWordObject()
{
}

// Writes RTF whatever the target's extension says. It returns true only when the target has been
// written; every failure ends in the one message at the bottom, shown if showErrors is set.
bool ConvertWithWord(const QString &source, const QString &target, bool overwrite, bool showErrors)
{
    static const QStringList supported{u"doc"_s, u"docx"_s, u"htm"_s, u"html"_s, u"mht"_s, u"mhtml"_s,
                                       u"odt"_s, u"pdf"_s, u"rtf"_s, u"txt"_s, u"wpd"_s, u"wri"_s};
    // Doubles as the state of the checks: while it is empty, nothing has failed and the conversion
    // may run.
    QString message;
    if (!supported.contains(QFileInfo(source).suffix().toLower()))
        message = OfficeConversionText::tr("File %1 is not supported.").arg(source);
    else if (!QFileInfo(source).isFile())
        message = OfficeConversionText::tr("File %1 does not exist.").arg(source);
    else if (QFile::exists(target) && !overwrite)
        message = OfficeConversionText::tr("File %1 already exists.").arg(target);
    if (message.isEmpty()) {
        QTemporaryDir folder;
        // No progress function is passed, so the conversion shows its own box.
        const OfficeBatch batch = ConvertWithOffice({source}, u"rtf"_s, folder.path());
        if (!batch.outputs.value(0).isEmpty()) {
            // Reached only when the target is absent or may be overwritten. The old file goes
            // after the conversion has succeeded, because the copy does not replace it.
            QFile::remove(target);
            if (QFile::copy(batch.outputs.at(0), target))
                return true;
            message = OfficeConversionText::tr("Error converting file %1.").arg(source) + u"\r\n\r\n"_s + OfficeConversionText::tr("The converted file cannot be written.");
        } else {
            // For a missing program the reason is already a complete message; otherwise it follows
            // the name of the file that failed.
            message = batch.missing ? batch.reason
                                    : OfficeConversionText::tr("Error converting file %1.").arg(source) + u"\r\n\r\n"_s + batch.reason;
        }
    }
    if (showErrors)
        ShowInfo(message);
    return false;
}
