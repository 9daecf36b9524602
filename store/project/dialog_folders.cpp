/*
 * Picks the folder a file dialog opens in and keeps, in memory for the run, the last folder for a
 * kind of file and the last filter for a dialog. A remembered folder is tested again when it is
 * asked for, since it may have been removed meanwhile; the project's folder and then
 * ProjectsFolder stand in for it.
 */
#include "store/project/dialog_folders.h"

#include "store/folders.h"
#include "store/project/project_session.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

QHash<FileDialogKind, QString> &remembered()
{
    static QHash<FileDialogKind, QString> folders;
    return folders;
}

QHash<QString, QString> &filters()
{
    static QHash<QString, QString> chosen;
    return chosen;
}

// Whether folder is the working folder or inside it.
bool inWorkingFolder(const QString &folder)
{
    if (WorkingFolder.isEmpty())
        return false;
    // The added slash makes the comparison stop at whole folder names: with "/w/open" as working
    // folder, "/w/open/a" is inside but "/w/open2" is not.
    const QString working = QDir::cleanPath(WorkingFolder) + u'/';
    return (QDir::cleanPath(folder) + u'/').startsWith(working);
}

// The folder of a usable dialog start: an absolute folder that exists outside the working folder.
bool usable(const QString &folder)
{
    return !folder.isEmpty() && QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir() && !inWorkingFolder(folder);
}

} // namespace

QString ProjectDialogFolder()
{
    // SavePath comes before ProjectFile; one that is empty or has no usable folder is passed over.
    for (const QString &file : {SavePath, ProjectFile}) {
        if (file.isEmpty())
            continue;
        const QString folder = QFileInfo(file).absolutePath();
        if (usable(folder))
            return QDir::cleanPath(folder);
    }
    return QDir::cleanPath(ProjectsFolder);
}

QString DialogStartFolder(FileDialogKind kind)
{
    const QString folder = remembered().value(kind);
    return usable(folder) ? folder : ProjectDialogFolder();
}

void RememberDialogFolder(FileDialogKind kind, const QString &file)
{
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    const QString folder = QDir::cleanPath(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    if (!inWorkingFolder(folder))
        remembered().insert(kind, folder);
}

QString LastDialogFilter(const QString &dialog)
{
    return filters().value(dialog);
}

void RememberDialogFilter(const QString &dialog, const QString &filter)
{
    filters().insert(dialog, filter);
}

void ForgetDialogFolders()
{
    remembered().clear();
    filters().clear();
}
