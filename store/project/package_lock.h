#pragma once

#include <QString>

// The lock a running copy of the program holds on the package of its open project, for as long as the
// project is open, so that another copy (another user, or another machine on a shared folder) finds the
// package in use and does not open it, and no Save of one copy overwrites what the other saved.
//
// It is an open-file-description lock (F_OFD_SETLK) on a descriptor of its own, kept open while the project
// is: closing any other descriptor of the file leaves it in place (a classic record lock would go then), and
// the end of the process, a crash included, always releases it. A read lock, so that it may be held on a
// package that may only be read; every other lock on the file, a read lock too, stands in the way of
// taking it (CheckPackageAccess of project_lifecycle.h sees it as "in use"). A package on a file system
// without such locks opens unlocked, as it always did.
class PackageLock
{
public:
    enum class Outcome {
        Held,          // the lock is held on the file
        InUse,         // another program holds a lock on the file: nothing changed
        Unsupported,   // the file system takes no such lock (or the file cannot be read): nothing is held
    };

    PackageLock() = default;
    ~PackageLock();
    PackageLock(const PackageLock &) = delete;
    PackageLock &operator=(const PackageLock &) = delete;

    // Takes the lock on the file at path, letting go of the one held before once the new one is held; any
    // other outcome leaves the lock held before as it was.
    Outcome take(const QString &path);
    // Lets go of the lock.
    void release();

    // A package about to take the place of the locked one (a Save writes it under a work name and renames
    // it into place): its lock is taken before the rename, so that no other program finds the new package
    // unlocked for a moment. The lock held so far stays until commitSuccessor(), or stays alone after
    // dropSuccessor(). False when the file takes no lock (the save goes on; the package is then unlocked).
    bool prepareSuccessor(const QString &file);
    // The prepared lock replaces the one held; path is the name the file has now.
    void commitSuccessor(const QString &path);
    void dropSuccessor();

    bool isHeld() const { return m_handle >= 0; }
    // The package the lock is on ('' when none).
    const QString &path() const { return m_path; }
    // True when the open descriptor handle is of the file this lock is on (whatever its name now).
    bool isOnFileOf(int handle) const;
    // True when a program other than this lock's holder holds a lock on the locked file.
    bool othersHold() const;

private:
    int m_handle = -1;
    int m_successor = -1;
    QString m_path;
};

// The lock on the package of the open project.
PackageLock &OpenPackageLock();

// True when another program holds a lock on the open file handle: any lock, read or write, of any process,
// this program's own lock on the open project's package excepted.
bool FileHeldByAnother(int handle);
