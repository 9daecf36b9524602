// The delimited import. The first byte chooses: 0 the reader alone (every record of the text, the separator
// and quoting from the second byte), 1 the typing of the columns (every cell of every record added to its
// column's typer, each column then decided), 2 the whole import of the file as a CSV, 3 as a tab-separated
// file, 4 as the interchange file of the spreadsheet and XML imports. The reader ends, stays within its
// (lowered) bounds or says why it stopped; a whole import passes FuzzCheckImport.

#include "fuzz_support.h"

#include "exchange/import/column_typing.h"
#include "exchange/import/delimited_reader.h"
#include "exchange/import/delimited_text.h"

#include <QDir>

#include <cstdlib>

namespace {

// Bounds small enough that the fuzzer meets them.
DelimitedLimits smallLimits()
{
    DelimitedLimits limits;
    limits.cellCharacters = 4096;
    limits.rowCells = 300;
    limits.headerCharacters = 200;
    return limits;
}

void readRecords(const QByteArray &bytes, std::uint8_t choice)
{
    const QString text = DecodeImportText(bytes);
    const QChar separator = (choice & 3) == 0 ? GuessSeparator(text) : QChar(u",;\t"[(choice & 3) - 1]);
    const DelimitedLimits limits = smallLimits();
    DelimitedReader reader(text, separator, (choice & 4) == 0, limits);
    QStringList cells;
    qsizetype last = -1;
    while (reader.next(cells)) {
        if (reader.position() <= last || cells.isEmpty() || cells.size() > limits.rowCells)
            std::abort();   // every record moves on and holds a cell, within the bound
        for (const QString &cell : cells) {
            if (cell.size() > limits.cellCharacters)
                std::abort();
        }
        last = reader.position();
    }
    if (reader.position() < reader.size() && reader.error().isEmpty())
        std::abort();   // a reader that stops early says why
}

void typeColumns(const QByteArray &bytes)
{
    const QString text = DecodeImportText(bytes);
    DelimitedReader reader(text, GuessSeparator(text), true, smallLimits());
    QList<ColumnTyper> typers;
    QStringList cells;
    while (reader.next(cells)) {
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (c >= typers.size())
                typers.append(ColumnTyper(c % 2 == 0));
            typers[c].add(cells.at(c).trimmed());
            (void)ReadImportNumber(cells.at(c));
        }
    }
    for (const ColumnTyper &typer : std::as_const(typers)) {
        const NewVariable variable = typer.decide(QStringLiteral("V"), QString(), 150);
        if (variable.decimals < 0 || variable.decimals > MaxImportDecimals)
            std::abort();
    }
}

void importWhole(const QByteArray &bytes, std::uint8_t choice)
{
    const FuzzImportFolders folders = FuzzImportScratch();
    static const char *const names[] = {"data.csv", "data.tab", "TesseraImport.tab"};
    const QString file = QDir(folders.input).filePath(QString::fromLatin1(names[choice - 2]));
    if (!FuzzWriteFile(file, bytes))
        return;
    const QStringList before = FuzzFolderListing(folders.input);
    DelimitedOptions options = choice == 4 ? TabInterchangeOptions() : DelimitedOptionsFor(file, false);
    options.limits = smallLimits();
    const DelimitedImportResult result = ImportDelimitedFile(file, folders.work, options);
    FuzzCheckImport(folders, before, result.ok, result.stopped, result.error);
    if (result.ok && (result.variables < 1 || result.cases < 0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray bytes = FuzzBytes(data + 2, size - 2);
    switch (data[0] % 5) {
    case 0: readRecords(bytes, data[1]); break;
    case 1: typeColumns(bytes); break;
    default: importWhole(bytes, std::uint8_t(data[0] % 5)); break;
    }
    return 0;
}
