/*
 * Gives the test process a temporary home and points HOME and the XDG variables into it. The first
 * call of TestHome makes the folder and must come before code that looks up those variables; later
 * calls return the same path. ResetTestHome empties that folder and builds it again in place.
 */
#include "test_environment.h"

#include "store/folders.h"
#include "store/system_helpers.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {
// Null until TestHome fills it; being static, it is destroyed at normal exit, which deletes the
// folder.
std::unique_ptr<QTemporaryDir> &home()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void pointEnvironmentAt(const QString &root)
{
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/.cache")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root + QStringLiteral("/usr/share")));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(root + QStringLiteral("/Documents")));
    QDir().mkpath(root + QStringLiteral("/runtime"));
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(root + QStringLiteral("/Documents"));
}
} // namespace

QString TestHome()
{
    if (!home()) {
        home() = std::make_unique<QTemporaryDir>();
        pointEnvironmentAt(home()->path());
    }
    return home()->path();
}

QString TestDataFolder()
{
    const QByteArray fromEnvironment = qgetenv("TESSERA_TEST_DATA");
    if (!fromEnvironment.isEmpty())
        return QString::fromLocal8Bit(fromEnvironment);
    return QStringLiteral(TESSERA_SOURCE_DIR "/tests/data");
}

void ResetTestHome()
{
    const QString root = TestHome();
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    // The removal took the runtime and Documents folders too; this makes them again and undoes
    // changes a test made to these variables.
    pointEnvironmentAt(root);
    FirstRunIni = false;
    ChooseDataFolder();
    InitMiscPaths();
    // The program folder too: a test that writes the initial thesaurus or a resource writes here, never
    // into the build tree.
    ProgramFolder = root + QStringLiteral("/program/");
    QDir().mkpath(ProgramFolder);
}
