#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <sys/types.h>

// Reading an outside file with a library that does not survive every damaged file (libmdb, FreeXL): the
// library runs in a child process, which sends what it read through a pipe; the program reads the
// records as they come and ends the child when it stops answering. A child that crashes or is ended
// leaves the program a broken-off stream, never a crash or a hang.

// The writer of the child process: plain POSIX calls and no Qt, as a forked child of a program with
// threads should. Numbers go in the machine's own order (the program reads them on the same machine);
// a text is an int32 length and its bytes.
class ChildOut
{
public:
    explicit ChildOut(int fd) : m_fd(fd) {}
    void byte(char value);
    void int32(std::int32_t value) { raw(&value, 4); }
    void int64(std::int64_t value) { raw(&value, 8); }
    void real(double value) { raw(&value, 8); }
    void text(const char *value, std::size_t length);
    void text(const char *value);
    // Writes what is buffered; a program that stopped listening ends the child.
    void flush();

private:
    void raw(const void *data, std::size_t length);
    int m_fd;
    std::string m_buffer;
};

// A child process running work, and the stream of what it sends.
class ReaderProcess
{
public:
    explicit ReaderProcess(int silenceLimitMs) : m_silenceLimitMs(silenceLimitMs) {}
    ~ReaderProcess() { end(); }
    ReaderProcess(const ReaderProcess &) = delete;
    ReaderProcess &operator=(const ReaderProcess &) = delete;

    // Starts the child, which runs work, sends 'Z' and ends; its standard streams go nowhere. False when
    // no child could be made.
    bool start(const std::function<void(ChildOut &)> &work);
    // Reads length bytes; false when the child ended, broke off or stayed silent past the limit.
    bool read(void *data, std::size_t length);
    bool byte(char *value) { return read(value, 1); }
    bool int32(std::int32_t *value) { return read(value, 4); }
    bool int64(std::int64_t *value) { return read(value, 8); }
    bool real(double *value) { return read(value, 8); }
    // A text of at most 64 MiB.
    bool text(QString *value);
    // Whether the stream ended because the child stayed silent.
    bool silent() const { return m_silent; }
    // Ends the child (killed when it still runs) and closes the stream.
    void end();

private:
    bool fill();

    int m_silenceLimitMs;
    pid_t m_pid = -1;
    int m_fd = -1;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    bool m_silent = false;
};
