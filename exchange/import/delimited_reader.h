#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// Reading delimited text: decoding the file's bytes and splitting the text into records of cells.

// The text of an outside text file: UTF-8 with or without its byte-order mark, UTF-16 (little or big
// endian) with its mark, else Windows-1252. Every character is kept.
QString DecodeImportText(const QByteArray &bytes);

// The separator of a delimited text: of comma, semicolon and TAB the one that occurs most often outside
// quotes in its first line that holds anything (comma when none occurs or on a tie).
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

// A CSV reader over a whole text. Cells are separated by the separator; a record ends at CR LF, LF or a
// lone CR. With quoting, a cell that begins with a double quote (after blanks) runs to the matching
// closing quote: separators and line breaks inside are part of it, a doubled quote stands for one, and
// what follows the closing quote up to the next separator is added as it stands. Without quoting every
// character but the separator and the line ends belongs to the cell.
class DelimitedReader
{
public:
    DelimitedReader(QStringView text, QChar separator, bool quoting, const DelimitedLimits &limits = {});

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
    // How far the reader is, in characters of the text.
    qsizetype position() const { return m_position; }
    qsizetype size() const { return m_text.size(); }
    QString error() const { return m_error; }

private:
    bool tooLarge(const QString &message, QStringList &cells);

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
