#include "store/project/package_lock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct flock wholeFile(short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;   // to the end of the file, however it grows
    lock.l_pid = 0;   // an open-file-description lock asks for 0 here
    return lock;
}

int openForLock(const QString &path)
{
    // Close-on-exec: a program the project starts (a converter, a viewer) must not inherit the descriptor, or
    // the lock would outlive the program.
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}

bool lockRead(int handle)
{
    struct flock lock = wholeFile(F_RDLCK);
    return ::fcntl(handle, F_OFD_SETLK, &lock) == 0;
}

// Another lock on the file than the ones of handle's own open file description.
bool otherLockOn(int handle)
{
    struct flock probe = wholeFile(F_WRLCK);
    return ::fcntl(handle, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

bool sameFile(int a, int b)
{
    struct stat first {};
    struct stat second {};
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

void closeHandle(int &handle)
{
    if (handle >= 0)
        ::close(handle);
    handle = -1;
}

} // namespace

PackageLock::~PackageLock()
{
    dropSuccessor();
    release();
}

PackageLock::Outcome PackageLock::take(const QString &path)
{
    int handle = openForLock(path);
    if (handle < 0)
        return Outcome::Unsupported;
    if (isHeld() && sameFile(handle, m_handle)) {
        // Already held: a second lock of this program would stand in its own way.
        closeHandle(handle);
        m_path = path;
        return Outcome::Held;
    }
    if (!lockRead(handle)) {
        const int error = errno;
        closeHandle(handle);
        return error == EAGAIN || error == EACCES ? Outcome::InUse : Outcome::Unsupported;
    }
    // Read locks do not exclude each other: a reader that came first holds one too.
    if (otherLockOn(handle)) {
        closeHandle(handle);
        return Outcome::InUse;
    }
    release();
    m_handle = handle;
    m_path = path;
    return Outcome::Held;
}

void PackageLock::release()
{
    closeHandle(m_handle);
    m_path.clear();
}

bool PackageLock::prepareSuccessor(const QString &file)
{
    dropSuccessor();
    int handle = openForLock(file);
    if (handle < 0)
        return false;
    if (!lockRead(handle)) {
        closeHandle(handle);
        return false;
    }
    m_successor = handle;
    return true;
}

void PackageLock::commitSuccessor(const QString &path)
{
    if (m_successor < 0) {
        // The new package took no lock beforehand: it is locked now, as far as it can be.
        release();
        (void)take(path);   // Unsupported leaves it unlocked; InUse cannot be, the file is new
        return;
    }
    closeHandle(m_handle);
    m_handle = m_successor;
    m_successor = -1;
    m_path = path;
}

void PackageLock::dropSuccessor()
{
    closeHandle(m_successor);
}

bool PackageLock::isOnFileOf(int handle) const
{
    return isHeld() && handle >= 0 && sameFile(handle, m_handle);
}

bool PackageLock::othersHold() const
{
    return isHeld() && otherLockOn(m_handle);
}

PackageLock &OpenPackageLock()
{
    static PackageLock lock;
    return lock;
}

bool FileHeldByAnother(int handle)
{
    const PackageLock &own = OpenPackageLock();
    if (own.isOnFileOf(handle))
        return own.othersHold();
    // Any lock of another process, whether a classic record lock or one of an open file description.
    struct flock probe = wholeFile(F_WRLCK);
    probe.l_pid = 0;
    return ::fcntl(handle, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}
