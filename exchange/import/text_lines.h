#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

// Reading an outside text file line by line without holding the whole file: the survey data of a
// Triple-S import and the lines of a RIS file.
//
// A line ends at LF, CR LF or a lone CR; the end of the file ends the last line (a file that ends with a
// line end has no empty line after it, an empty file has no line). The UTF-8 byte-order mark before the
// first line is left out. Each line is decoded on its own: UTF-8 where its bytes are UTF-8, else
// Windows-1252 (files of older programs); every character is kept.

class TextLineReader
{
public:
    // The longest line read: a longer one ends the reading with an error rather than filling the memory.
    static constexpr qsizetype MaxLineBytes = 16 * 1024 * 1024;

    // Reads from device (open for reading, not owned) from its current position.
    explicit TextLineReader(QIODevice *device, qsizetype maxLineBytes = MaxLineBytes);

    // The next line's bytes without its line end; false at the end of the file or on an error.
    bool next(QByteArray &line);
    // The next line decoded.
    bool next(QString &line);
    // Starts again from the beginning of the device; false when it cannot seek.
    bool rewind();

    // The 1-based number of the last line read.
    qint64 lineNumber() const { return m_lineNumber; }
    // The bytes read so far, for progress.
    qint64 position() const { return m_consumed; }
    // Why the reading ended early ('' at the end of the file).
    QString error() const { return m_error; }

    // A line's bytes decoded: ASCII and UTF-8 as they are, anything else as Windows-1252.
    static QString decode(QByteArrayView bytes);

private:
    bool fill();
    bool tooLong();

    QIODevice *m_device = nullptr;
    qsizetype m_maxLineBytes = MaxLineBytes;
    QByteArray m_buffer;
    qsizetype m_start = 0;       // the first byte of the buffer not yet given out
    qint64 m_consumed = 0;
    qint64 m_lineNumber = 0;
    bool m_atEnd = false;
    bool m_first = true;
    QString m_error;
};

// How a walk over the lines of a file ended.
enum class LineWalkEnd { Finished, Stopped, Failed };

// Hands every line to take; take returning false ends the walk as Failed (the caller knows why), and so
// does a read error (reader.error()). Every 1024 lines, progress gets the share of the size read (0 to 1)
// and its false (the user pressed Stop) ends the walk as Stopped.
LineWalkEnd WalkLines(TextLineReader &reader, qint64 size, const std::function<bool(const QString &line)> &take,
                      const std::function<bool(double share)> &progress);
