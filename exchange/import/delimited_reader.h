#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringDecoder>
#include <QStringView>

#include <memory>

class QFile;

// Reading delimited text: decoding the file's bytes and splitting the text into records of cells.

// The text of an outside text file: UTF-8 with or without its byte-order mark, UTF-16 (little or big
// endian) with its mark, else Windows-1252. Every character is kept.
QString DecodeImportText(const QByteArray &bytes);

// The same text read from the file a block at a time, so that a file of any size is read without being held:
// open() reads the file through once to decide its encoding as DecodeImportText does (a file without a mark
// is UTF-8 only when all of it is), then each readBlock() decodes the next block.
class ImportTextFile
{
public:
    // blockBytes: how much of the file one block reads (a test reads in tiny blocks).
    explicit ImportTextFile(qint64 blockBytes = 1 << 20);
    ~ImportTextFile();
    ImportTextFile(const ImportTextFile &) = delete;
    ImportTextFile &operator=(const ImportTextFile &) = delete;

    // Opens the file and decides its encoding; false with errorString() when it cannot be read.
    [[nodiscard]] bool open(const QString &file);
    QString errorString() const;
    // Whether the text holds a NUL character (the file is then no text file).
    bool holdsNul() const { return m_holdsNul; }

    // Appends the next block of text to text; false (nothing appended) at the end of the file, or when
    // it cannot be read further (failed(); errorString() then says why, and so does the reader's error()).
    bool readBlock(QString &text);
    // Back to the beginning of the text.
    void rewind();
    // How much of the file the blocks read so far took, and the file's size, in bytes.
    qint64 bytesRead() const { return m_read; }
    qint64 size() const { return m_size; }
    bool failed() const { return m_failed; }

private:
    enum class Encoding { Utf8, Utf8Marked, Utf16LE, Utf16BE, Windows1252 };

    bool readBytes();
    bool scan();

    std::unique_ptr<QFile> m_file;
    qint64 m_blockBytes;
    Encoding m_encoding = Encoding::Utf8;
    qint64 m_start = 0;        // the bytes of the mark
    qint64 m_read = 0;
    qint64 m_size = 0;
    QStringDecoder m_decoder;
    QByteArray m_bytes;        // the block read
    QByteArray m_carry;        // the start of a character the last block cut
    QString m_scratch;
    bool m_firstBlock = true;
    bool m_holdsNul = false;
    bool m_failed = false;
};

// The separator of a delimited text: of comma, semicolon and TAB the one that occurs most often outside
// quotes in its first line that holds anything (comma when none occurs or on a tie), of that line's first
// mebibyte of characters at most.
QChar GuessSeparator(QStringView text);

// The most a delimited text may hold, far beyond any honest survey and short of filling the memory: the
// characters of one cell, the cells of one row, the characters of one cell of the header row (a variable's
// name and description).
struct DelimitedLimits
{
    qsizetype cellCharacters = 16 * 1024 * 1024;
    qsizetype rowCells = 65536;
    qsizetype headerCharacters = 4096;
};

// A CSV reader over a whole text, or over an ImportTextFile that it reads a block at a time (it holds the
// record being read and the rest of its block, never the whole text). Cells are separated by the separator; a record ends at CR LF, LF or a
// lone CR. With quoting, a cell that begins with a double quote (after blanks) runs to the matching
// closing quote: separators and line breaks inside are part of it, a doubled quote stands for one, and
// what follows the closing quote up to the next separator is added as it stands. Without quoting every
// character but the separator and the line ends belongs to the cell.
class DelimitedReader
{
public:
    DelimitedReader(QStringView text, QChar separator, bool quoting, const DelimitedLimits &limits = {});
    // A reader over the text of file, which must stay open while the reader reads; a null separator is guessed
    // (GuessSeparator) from the text's first line.
    DelimitedReader(ImportTextFile &file, QChar separator, bool quoting, const DelimitedLimits &limits = {});

    // Reads the next record into cells (an empty line gives one empty cell). False at the end of the text,
    // when the text ends inside a quoted cell (error() then says where it began), or when a cell or the row
    // is larger than the limits allow (error() says which line and what).
    bool next(QStringList &cells);
    // Starts again from the beginning.
    void rewind();

    // The 1-based line on which the last record read began.
    int line() const { return m_recordLine; }
    // The first character of the last record read other than a blank; a null character for an empty line.
    QChar recordLead() const { return m_recordLead; }
    // How far the reader is, in characters of the text, and the size of a whole text it reads.
    qsizetype position() const { return m_consumed + m_position; }
    qsizetype size() const { return m_text.size(); }
    // How far the reader is, from 0 to 1.
    double share() const;
    QString error() const { return m_error; }

private:
    enum class Read { Record, Failed, NeedMore };

    Read readRecord(QStringList &cells);
    Read tooLarge(const QString &message, QStringList &cells);
    // Drops what was read and appends at least a block of the file's text (as much as is left when that is
    // more, so that a record longer than a block is read again only a few times); false at the end.
    bool readMore();

    ImportTextFile *m_file = nullptr;
    QString m_buffer;            // the file's text from the record being read on
    qsizetype m_consumed = 0;    // the characters dropped from the front of the buffer
    bool m_ended = true;         // no more text comes
    QStringView m_text;
    QChar m_separator;
    bool m_quoting = true;
    DelimitedLimits m_limits;
    qsizetype m_position = 0;
    int m_line = 1;
    int m_recordLine = 0;
    QChar m_recordLead;
    QString m_error;
};
