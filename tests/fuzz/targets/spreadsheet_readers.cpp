// The spreadsheet readers: a workbook of any of the three formats, or one part of a workbook alone. The
// first byte chooses: 0 a whole .xlsx, 1 an .xlsx sheet part, 2 an .xlsx shared-string part, 3 an .xlsx
// styles part, 4 a whole .ods, 5 an .ods content part, 6 a whole .xls. Every sheet is read to its end
// (within a small cell budget), or fails with a message; nothing hangs, nothing grows past the budget.

#include "fuzz_support.h"

#include "exchange/import/ods_sheet.h"
#include "exchange/import/sheet_reader.h"
#include "exchange/import/xls_sheet.h"
#include "exchange/import/xlsx_sheet.h"

#include <QBuffer>
#include <QDir>

#include <cstdlib>

namespace {

constexpr qint64 Budget = 20000;

void readWhole(SheetReader &reader, const QByteArray &bytes, const QString &name)
{
    const QString file = QDir(FuzzScratchFolder()).filePath(name);
    if (!FuzzWriteFile(file, bytes))
        return;
    reader.cellBudget = Budget;
    if (!reader.open(file)) {
        if (reader.error().isEmpty())
            std::abort();   // a refusal always says why
        return;
    }
    const int sheets = int(std::min<qsizetype>(reader.sheetNames().size(), 8));
    for (int sheet = 0; sheet < sheets; ++sheet) {
        qint64 cells = 0;
        int lastRow = 0;
        const bool read = reader.readSheet(sheet, 0, [&](int row, const SheetRow &rowCells) {
            if (row <= lastRow || rowCells.isEmpty())
                std::abort();   // rows ascend and hold a cell
            lastRow = row;
            int lastColumn = 0;
            for (const SheetCell &cell : rowCells) {
                if (cell.column <= lastColumn || cell.column > MaxSheetColumns || cell.text.isEmpty())
                    std::abort();
                lastColumn = cell.column;
            }
            cells += rowCells.size();
            return true;
        });
        if (cells > Budget || (!read && reader.error().isEmpty()))
            std::abort();
        (void)PreviewSheet(reader, sheet, {}, 20, nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    QByteArray bytes = FuzzBytes(data + 1, size - 1);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const SheetRowSink sink = [](int, const SheetRow &) { return true; };
    switch (data[0] % 7) {
    case 0: {
        XlsxSheetReader reader;
        readWhole(reader, bytes, QStringLiteral("book.xlsx"));
        break;
    }
    case 1: {
        const QStringList shared{QStringLiteral("a"), QStringLiteral("b")};
        const QList<SerialKind> styles{SerialKind::Number, SerialKind::Date, SerialKind::Time, SerialKind::DateTime};
        XlsxSheetContext context{&shared, &styles, (size & 1) != 0, Budget, {}};
        (void)ReadXlsxSheetPart(buffer, context, 0, sink, &error);
        break;
    }
    case 2: {
        QStringList strings;
        (void)ReadXlsxSharedStrings(buffer, &strings, Budget, &error);
        break;
    }
    case 3:
        (void)ReadXlsxStyles(bytes);
        break;
    case 4: {
        OdsSheetReader reader;
        readWhole(reader, bytes, QStringLiteral("book.ods"));
        break;
    }
    case 5: {
        QStringList names;
        (void)ReadOdsSheetNames(buffer, &names, &error);
        for (int sheet = 0; sheet < std::min<qsizetype>(names.size(), 4); ++sheet) {
            buffer.seek(0);
            (void)ReadOdsSheetContent(buffer, sheet, 0, Budget, sink, &error);
        }
        break;
    }
    default: {
        XlsSheetReader reader;
        readWhole(reader, bytes, QStringLiteral("book.xls"));
        break;
    }
    }
    return 0;
}
