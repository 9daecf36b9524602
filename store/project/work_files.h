#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Files the program makes beside a user's file for the length of one write: a package being saved under a
// work name (with its staged members and the archive library's temporary copies), a new project being
// packed, the previous backup set aside. They stay beside their target so that the final rename stays on
// one file system. Each name is noted in the working folder before the file is made and forgotten once it
// is gone; what a crash leaves behind is removed at the next start (RemoveLeftoverWorkFiles), and nothing
// else is ever touched: a noted name carries a random part no file of the user's has.

class WorkFiles
{
public:
    WorkFiles() = default;
    // Removes what is left of the files (each with its companions) and forgets them.
    ~WorkFiles();
    WorkFiles(const WorkFiles &) = delete;
    WorkFiles &operator=(const WorkFiles &) = delete;

    // A new name beside target, "<target>.<tag>-<random>", not noted yet. Files whose name begins with it
    // followed by "." are its companions (the archive library writes "<name>.XXXXXX" and renames it). With
    // restoreTo, the file stands in for restoreTo for a moment (a backup set aside): when a crash leaves it
    // and restoreTo is missing, it is put back under that name instead of being removed.
    QString add(const QString &target, const QString &tag, const QString &restoreTo = QString());
    // Notes every name added in the working folder: called before any of the files is made. False when the
    // note could not be written (the write goes on; a crash would then leave its files).
    bool note();
    // Removes file (one of the names added) in the background, forgetting it once it is gone: freeing the
    // blocks of a large file can take longer than the rest of a save.
    void removeInBackground(const QString &file);

private:
    QStringList m_names;                            // added and not yet handed to the background
    QList<std::pair<QString, QString>> m_pending;   // added before note(): name, restoreTo
    bool m_noted = false;
    QString m_folder;                               // the working folder the names are noted in
};

// The notes file in the working folder.
QString WorkFilesNoteFile(const QString &workingFolder);

// Removes the files the notes in workingFolder name, with their companions (a set-aside file whose original
// is missing is put back instead), and empties the notes. Nothing when another running copy holds the
// folder. Returns the files removed or put back.
QStringList RemoveLeftoverWorkFiles(const QString &workingFolder);
