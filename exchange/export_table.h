#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

// A table handed to the data-file exports: row 0 holds the column names, the rows after it the cases,
// each column one variable. Rows may be ragged; a missing cell reads as ''.
using ExportTable = QList<QStringList>;

// Where a model keeps its column names.
enum class GridNames {
    InHeader,     // the model's horizontal header; every model row is a case
    InFirstRow,   // model row 0, as in the program's string grids
};

// Copies a model's display texts into a table; the model is not changed.
ExportTable ExportTableFromModel(const QAbstractItemModel &model, GridNames names);

// The number of columns of the widest row.
int GridColumnCount(const ExportTable &grid);
// The text of a cell, '' outside the table.
QString GridCell(const ExportTable &grid, int row, int column);

// Reads text as a number with the locale's separators (no group separators). decimals, when given,
// gets the number of characters after the first decimal separator. Infinities and NaN are no numbers, nor
// is a text with a leading zero before another digit ("007": an identifier).
bool ParseGridNumber(const QString &text, double &value, int *decimals = nullptr);

// Reads numbers as ParseGridNumber does, with a quick way for the plain ones the tables are full of: an
// optional '-', digits without a leading zero (or a lone "0"), and digits after a '.' where that is the
// locale's separator (every locale reads the ASCII sign and digits too). Anything else goes to
// ParseGridNumber. The locale is the one in force when the reader is made.
class GridNumberReader
{
public:
    GridNumberReader();
    bool read(const QString &text, double &value, int *decimals = nullptr) const;

private:
    // Whether the text is a plain number; value and decimals then hold it.
    static bool readPlain(const QString &text, double &value, int *decimals);

    bool m_plain = false;
};

// A date, or a date and time, as the program writes them: day, month and year in the order and with the
// separator of the program's short date format (a two-digit year is taken within 50 years of today), or
// the ISO order yyyy-MM-dd; a time "hh:mm", "hh:mm:ss" or "hh:mm:ss.zzz" (with AM or PM) may follow.
struct GridDateText
{
    QDateTime value;     // local date and time without a time zone (Qt::UTC used as a plain clock)
    bool hasTime = false;
};
bool ParseGridDate(const QString &text, GridDateText &result);

// The longest start of bytes, a UTF-8 text, that fits maxBytes without cutting a character.
QByteArray CutUtf8(const QByteArray &bytes, qsizetype maxBytes);
// The text as UTF-8 cut to maxBytes on a character boundary.
QByteArray Utf8Within(const QString &text, qsizetype maxBytes);
