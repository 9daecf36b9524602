#pragma once

#include "exchange/import/delimited_reader.h"
#include "exchange/import/import_dispatch.h"
#include "store/project/project_creation.h"

#include <QChar>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The delimited text import: a file whose first row names the columns becomes the case table of a new
// project, one variable per column and one case per later row, each variable's type, width and decimals
// decided from all of its values (column_typing.h). The file is read twice a block at a time, never held
// whole (ImportTextFile, delimited_reader.h): once to type the columns, once to store the cases through
// the work base builder.
//
// Rows: an empty line is no row; in tab-separated files neither is a line that begins with "*" (a
// comment). The header is the first row. Cells beyond the header's are left out (the rows that had
// some are counted); missing cells are empty. A column without a header and without values is left out;
// one without a header but with values is named "VAR" and its position.
//
// The interchange file (TabInterchangeFile) is how the spreadsheet and XML importers hand their tables
// to this import: UTF-8 text, the first line the column names, then one line per case, cells separated
// by TAB and never quoted; inside a cell "//p//" stands for a line break and "//t//" for a TAB
// (CellEscape). Dates are written yyyy-MM-dd and dates with a time yyyy-MM-dd hh:mm:ss, numbers with a
// full stop. TabInterchangeWriter writes it; TabInterchangeOptions() reads it.

struct DelimitedOptions
{
    QChar separator;               // a null character: guessed from the header line (GuessSeparator)
    bool quoting = true;           // cells may be quoted (a CSV reader); false: cells as they stand
    bool cellEscape = false;       // "//p//" and "//t//" stand for a line break and a TAB
    bool commentLines = false;     // a line that begins with "*" is no row
    bool dateTimes = false;        // "yyyy-MM-dd hh:mm:ss" is a date and time (ReadImportDateTime)
    int textLength = 150;          // text this many characters wide becomes long text (ImportTextLength)
    DelimitedLimits limits;        // a cell, a row or a header cell beyond them refuses the file
    // Called with the variables decided, before the case table is made (the combined text file gives
    // them their descriptions and value labels here).
    std::function<void(QList<NewVariable> &variables)> adjustVariables;
};

// The options for a file the user chose: tab-separated (with comment lines) for the extensions ".tab" and
// ".tsv" or when the "Tab Separated Value..." item was chosen, else the separator guessed.
DelimitedOptions DelimitedOptionsFor(const QString &file, bool tabSeparated);
// The options that read a TabInterchangeFile.
DelimitedOptions TabInterchangeOptions();

// What a delimited import made: the outcome, whose notes say what was left out, and the count behind them.
struct DelimitedImportResult : ImportOutcome
{
    int longRows = 0;          // rows with more cells than the header whose extra cells held something
};

// Builds the new project's case table, structure file and value-label file in workFolder from a
// delimited text. Shows progress with a Stop button; a stopped or failed import leaves no member file.
DelimitedImportResult ImportDelimitedText(const QString &text, const QString &workFolder,
                                          const DelimitedOptions &options);
// The same for a file.
DelimitedImportResult ImportDelimitedFile(const QString &file, const QString &workFolder,
                                          const DelimitedOptions &options);
// The two routes of the new-project dialog's delimited import. ImportTabFile reads a tab-separated file
// (".tab", ".tsv", or any file chosen through "Tab Separated Value..."), whose lines that begin with "*"
// are comments; ImportCsvFile reads a comma- or semicolon-separated file, its separator guessed from the
// header line and its cells possibly quoted.
DelimitedImportResult ImportTabFile(const QString &file, const QString &workFolder);
DelimitedImportResult ImportCsvFile(const QString &file, const QString &workFolder);

// Writes a TabInterchangeFile row by row.
class TabInterchangeWriter
{
public:
    TabInterchangeWriter();
    ~TabInterchangeWriter();

    // Creates the file and writes the header row; false with the reason.
    [[nodiscard]] bool open(const QString &file, const QStringList &header, QString *error = nullptr);
    [[nodiscard]] bool writeRow(const QStringList &cells);
    // Finishes the file; false with the reason when any write failed.
    [[nodiscard]] bool close(QString *error = nullptr);

    // A cell as the file holds it: line breaks "//p//", TABs "//t//".
    static QString escape(const QString &cell);

private:
    std::unique_ptr<QFile> m_file;
    bool m_failed = false;
};
