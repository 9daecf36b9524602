#include "fuzz_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>


namespace {

// Made once and never destroyed: the fuzzer ends the process from its own code, after which Qt's
// teardown would run without the application's arguments. The scratch folder goes at exit.
QCoreApplication *application = nullptr;
std::unique_ptr<QTemporaryDir> scratch;
int argumentCount = 0;

} // namespace

void FuzzStartApplication(int *argc, char ***argv, bool gui)
{
    if (application)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Warnings about damaged input are expected by the thousand; they would only slow the runs down.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    // Qt keeps a reference to the count: it has to outlive the caller's.
    argumentCount = *argc;
    if (gui)
        application = new QGuiApplication(argumentCount, *argv);
    else
        application = new QCoreApplication(argumentCount, *argv);
    scratch = std::make_unique<QTemporaryDir>();
}

QString FuzzScratchFolder()
{
    const QString folder = scratch->filePath(QStringLiteral("input"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

bool FuzzWriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray FuzzReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
