/*
 * Runs a piece of work in a forked child and carries its output to the program through a pipe. The
 * child gathers its values in a buffer and writes them out in blocks; the program refills a buffer
 * of its own whenever a read finds it used up. The stream does not say what a value is, so the
 * reads must follow the order and widths of the writes. A program calls start(), reads up to the
 * closing 'Z', and then calls end() or lets the destructor do it.
 */
#include "exchange/import/reader_process.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// Given by the sanitizers of test builds, absent otherwise.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

void ChildOut::byte(char value)
{
    raw(&value, 1);
}

void ChildOut::text(const char *value, std::size_t length)
{
    int32(std::int32_t(length));
    raw(value, length);
}

void ChildOut::text(const char *value)
{
    text(value ? value : "", value ? std::strlen(value) : 0);
}

// The buffer is flushed once it has reached 64 KiB, so shorter output waits here until start()
// flushes after the work.
void ChildOut::raw(const void *data, std::size_t length)
{
    m_buffer.append(static_cast<const char *>(data), length);
    if (m_buffer.size() >= 65536)
        flush();
}

void ChildOut::flush()
{
    std::size_t done = 0;
    // A pipe may take only part of a block, so the loop goes on from the bytes already written.
    while (done < m_buffer.size()) {
        const ssize_t written = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            _exit(3);   // the program stopped listening
        done += std::size_t(written);
    }
    m_buffer.clear();
}

bool ReaderProcess::start(const std::function<void(ChildOut &)> &work)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    m_pid = ::fork();
    if (m_pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (m_pid == 0) {
        ::close(fds[0]);
        // A library's crash stays the child's: a fuzzing engine in the program would take it for its own.
        if (__sanitizer_set_death_callback)
            __sanitizer_set_death_callback(nullptr);
        // The libraries talk on the standard streams; the program hears nothing of it.
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
        }
        ChildOut out(fds[1]);
        work(out);
        // The mark lets the reader tell finished work from a stream that broke off.
        out.byte('Z');
        out.flush();
        // _exit skips the exit handlers and the stdio buffers copied from the program, which are
        // not the child's to run or write.
        _exit(0);
    }
    ::close(fds[1]);
    // The write end had to be closed above: while the program held it open, its reads would not
    // see the end of the stream.
    m_fd = fds[0];
    return true;
}

bool ReaderProcess::read(void *data, std::size_t length)
{
    auto *target = static_cast<char *>(data);
    while (length > 0) {
        if (m_at == m_buffer.size()) {
            if (!fill())
                return false;
            continue;
        }
        // A value may straddle two blocks: with 3 bytes left, an 8-byte number takes those 3,
        // refills and takes the other 5.
        const std::size_t take = std::min(length, std::size_t(m_buffer.size() - m_at));
        std::memcpy(target, m_buffer.constData() + m_at, take);
        m_at += qsizetype(take);
        target += take;
        length -= take;
    }
    return true;
}

bool ReaderProcess::text(QString *value)
{
    std::int32_t length = 0;
    // The length is checked before memory is set aside for it, since it comes from a child that
    // may have gone wrong.
    if (!int32(&length) || length < 0 || length > 64 * 1024 * 1024)
        return false;
    QByteArray bytes(length, Qt::Uninitialized);
    if (!read(bytes.data(), std::size_t(length)))
        return false;
    *value = QString::fromUtf8(bytes);
    return true;
}

// Can be called repeatedly, as both members are -1 afterwards. Until waitpid collects the child
// its number is not given to another process, so the kill cannot hit a stranger.
void ReaderProcess::end()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    m_pid = -1;
}

bool ReaderProcess::fill()
{
    if (m_fd < 0)
        return false;
    QElapsedTimer waited;
    waited.start();
    // Waits in slices of 200 ms and compares the time after each empty one. The clock starts anew
    // with each fill, so the limit applies to one pause, not to the whole reading.
    for (;;) {
        pollfd wanted{m_fd, POLLIN, 0};
        const int ready = ::poll(&wanted, 1, 200);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready > 0)
            break;
        if (ready < 0 || waited.elapsed() > m_silenceLimitMs) {
            // Zero means that the time ran out; a failure of poll itself is not counted as
            // silence.
            m_silent = ready == 0;
            return false;
        }
    }
    m_buffer.resize(65536);
    ssize_t got = 0;
    do {
        got = ::read(m_fd, m_buffer.data(), std::size_t(m_buffer.size()));
    } while (got < 0 && errno == EINTR);
    m_at = 0;
    // Zero is the end of the stream. The buffer is left empty with m_at at 0, so a later read
    // comes back here instead of handing out old bytes.
    if (got <= 0) {
        m_buffer.clear();
        return false;
    }
    m_buffer.resize(got);
    return true;
}
