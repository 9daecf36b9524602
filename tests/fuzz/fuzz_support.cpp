#include "fuzz_support.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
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
    // What the readers put into the temporary folder is checked by the whole-import targets.
    QDir().mkpath(scratch->filePath(QStringLiteral("import/temp")));
    qputenv("TMPDIR", QFile::encodeName(scratch->filePath(QStringLiteral("import/temp"))));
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

FuzzImportFolders FuzzImportScratch()
{
    const QString root = scratch->filePath(QStringLiteral("import"));
    FuzzImportFolders folders{root + QStringLiteral("/input"), root + QStringLiteral("/work"), root + QStringLiteral("/temp")};
    for (const QString &folder : {folders.input, folders.work, folders.temp}) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
    return folders;
}

QStringList FuzzWriteBundle(const QByteArray &bundle, const QString &folder)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._ -]"));
    QStringList written;
    qsizetype at = 0;
    int n = 0;
    while (at <= bundle.size() && n < 32) {
        qsizetype end = bundle.indexOf(QByteArrayView("\0\0F\0", 4), at);
        if (end < 0)
            end = bundle.size();
        const QByteArray entry = bundle.mid(at, end - at);
        at = end + 4;
        ++n;
        const qsizetype lineEnd = entry.indexOf('\n');
        const QString name = QString::fromLatin1(lineEnd < 0 ? entry : entry.left(lineEnd));
        const QByteArray content = lineEnd < 0 ? QByteArray() : entry.mid(lineEnd + 1);
        QStringList parts;
        for (QString part : name.split(QLatin1Char('/'))) {
            part.remove(unsafe);
            part = part.trimmed();
            if (!part.isEmpty() && part != QStringLiteral(".") && part != QStringLiteral(".."))
                parts << part.left(60);
        }
        if (parts.isEmpty())
            parts << QStringLiteral("file%1").arg(n);
        const QString path = folder + QLatin1Char('/') + parts.mid(0, 4).join(QLatin1Char('/'));
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (QFileInfo(path).isDir() || !FuzzWriteFile(path, content))
            continue;
        written << path;
    }
    return written;
}

QStringList FuzzFolderListing(const QString &folder)
{
    QStringList listing;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString line = QDir(folder).relativeFilePath(path) + QLatin1Char(' ') + QString::number(info.size());
        if (info.isFile())
            line += QLatin1Char(' ') + QString::fromLatin1(QCryptographicHash::hash(FuzzReadFile(path), QCryptographicHash::Md5).toHex());
        listing << line;
    }
    listing.sort();
    return listing;
}

void FuzzCheckImport(const FuzzImportFolders &folders, const QStringList &inputBefore, bool ok, bool stopped,
                     const QString &error)
{
    if (!ok && !stopped && error.isEmpty())
        std::abort();   // a failure always says why
    if (!ok && !QDir(folders.work).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty())
        std::abort();   // a failed import leaves no member file
    if (FuzzFolderListing(folders.input) != inputBefore)
        std::abort();   // the files imported are only read
    if (!FuzzFolderListing(folders.temp).isEmpty())
        std::abort();   // temporary files go when the import ends
    const QStringList beside = QDir(QFileInfo(folders.work).absolutePath())
                                   .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (beside != QStringList{QStringLiteral("input"), QStringLiteral("temp"), QStringLiteral("work")})
        std::abort();   // nothing is written beside the work folder
}
