/*
 * Maps numeric folder identifiers to Qt's standard locations and picks one writable data folder,
 * with the temporary folder as the last resort. The named getters go through GetSpecialFolder. The
 * chosen data folder is held in two file-level variables that ChooseDataFolder fills, at the
 * latest on the first GetDataFolder call, and it stays the same until it is chosen again. Unique
 * ids are made from fresh UUIDs and have nothing to do with the folders.
 */
#include "store/system_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

QString firstWritable(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

// Folders shared by every user of the machine; on Linux these are only readable, so the first of
// the system data folders stands for them.
QString sharedLocation()
{
    const QStringList all = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The list starts with the user's own writable folder, so index 1 is the first shared one; a
    // list of one entry has none.
    return all.size() > 1 ? all.at(1) : QString();
}

QString s_dataFolder;
bool s_dataFolderChosen = false;

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QString GetSpecialFolder(int csidl)
{
    switch (csidl) {
    case CSIDL_DESKTOP:
        return firstWritable(QStandardPaths::DesktopLocation);
    case CSIDL_PERSONAL:
        return firstWritable(QStandardPaths::DocumentsLocation);
    case CSIDL_APPDATA:
        return firstWritable(QStandardPaths::GenericConfigLocation);
    case CSIDL_LOCAL_APPDATA:
        return firstWritable(QStandardPaths::GenericDataLocation);
    case CSIDL_COMMON_APPDATA:
    case CSIDL_COMMON_DOCUMENTS:
        return sharedLocation();
    default:
        return QString();
    }
}

QString GetAppDataFolder()
{
    return GetSpecialFolder(CSIDL_APPDATA);
}

QString GetCommonAppDataFolder()
{
    return GetSpecialFolder(CSIDL_COMMON_APPDATA);
}

QString GetMyDocumentsFolder()
{
    return GetSpecialFolder(CSIDL_PERSONAL);
}

QString GetDesktopFolder()
{
    return GetSpecialFolder(CSIDL_DESKTOP);
}

QString GetPublicFolder()
{
    QString documents = GetSpecialFolder(CSIDL_COMMON_DOCUMENTS);
    // For "/usr/local/share/" QFileInfo::path() would give the folder itself; without the slash it
    // gives "/usr/local". The size check keeps a lone "/".
    while (documents.endsWith(u'/') && documents.size() > 1)
        documents.chop(1);
    if (documents.isEmpty())
        return QString();
    return QFileInfo(documents).path();
}

void ChooseDataFolder()
{
    s_dataFolderChosen = true;
    s_dataFolder.clear();
    // A later root is tried only when the one before it is empty or cannot be created. Once a root
    // exists, a failure below it ends the search and leads to the temporary folder.
    for (const int id : {CSIDL_LOCAL_APPDATA, CSIDL_COMMON_APPDATA, CSIDL_COMMON_DOCUMENTS}) {
        const QString root = GetSpecialFolder(id);
        if (root.isEmpty() || (!QFileInfo(root).isDir() && !QDir().mkpath(root)))
            continue;
        const QString folder = withSlash(root) + u"Norvane Research/"_s;
        if (!QDir().mkpath(folder))
            break;
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Creating a real file proves that the folder can be written to; the probe is deleted when
        // it goes out of scope.
        QTemporaryFile probe(folder + u"TestWrite.XXXXXX"_s);
        if (probe.open()) {
            s_dataFolder = folder;
            return;
        }
        break;
    }
    s_dataFolder = withSlash(QDir::tempPath());
}

QString GetDataFolder()
{
    if (!s_dataFolderChosen)
        ChooseDataFolder();
    return s_dataFolder;
}

QString nrCreateUniqueId(const QString &separator, bool shortId)
{
    const QString text = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    const QStringList groups = text.split(u'-');
    // The second group has four digits, and separator plays no part here.
    if (shortId)
        return groups.value(1);
    return groups.join(separator);
}
