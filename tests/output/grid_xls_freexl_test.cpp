// The Excel 97-2003 writer read back by libfreexl.

#include "output/grid_output.h"

#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef TESSERA_HAVE_FREEXL
#include <freexl.h>
#endif

using namespace Qt::StringLiterals;

namespace {

#ifdef TESSERA_HAVE_FREEXL
// The middle column is hidden and must not reach the file, so Score, column 2 of the grid, is read
// at column 1. Row 0 holds the header, so the line made from i stands in row i + 1.
TEST(GridXlsFreexl, ReadsTextsNumbersAndALargeSheet)
{
    QTemporaryDir dir;
    GridTable grid;
    grid.cells.append({u"Name"_s, u"Hidden"_s, u"Score"_s});
    for (int i = 0; i < 3000; ++i)   // enough shared strings for CONTINUE records and a DIFAT-free FAT
        grid.cells.append({u"Zoë %1 日本"_s.arg(i), u"x"_s, QString::number(i * 0.5)});
    grid.hidden = {false, true, false};
    const QString file = dir.filePath(u"t.xls"_s);
    ASSERT_TRUE(WriteGridXls(grid, file).ok);

    const void *handle = nullptr;
    ASSERT_EQ(freexl_open(QFile::encodeName(file).constData(), &handle), FREEXL_OK);
    ASSERT_EQ(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
    unsigned int rows = 0;
    unsigned short columns = 0;
    ASSERT_EQ(freexl_worksheet_dimensions(handle, &rows, &columns), FREEXL_OK);
    EXPECT_EQ(rows, 3001u);
    EXPECT_EQ(columns, 2);
    FreeXL_CellValue value;
    ASSERT_EQ(freexl_get_cell_value(handle, 0, 1, &value), FREEXL_OK);
    // The reader reports a shared string and a string held in the cell itself as different types.
    // Both fill text_value, so either is accepted.
    ASSERT_TRUE(value.type == FREEXL_CELL_SST_TEXT || value.type == FREEXL_CELL_TEXT);
    EXPECT_EQ(QString::fromUtf8(value.value.text_value), u"Score"_s);
    ASSERT_EQ(freexl_get_cell_value(handle, 2999, 0, &value), FREEXL_OK);
    EXPECT_EQ(QString::fromUtf8(value.value.text_value), u"Zoë 2998 日本"_s);
    // Row 3000 comes from i = 2999, and 2999 * 0.5 = 1499.5. The grid holds it as text, so the
    // type check shows that a number was stored.
    ASSERT_EQ(freexl_get_cell_value(handle, 3000, 1, &value), FREEXL_OK);
    ASSERT_EQ(value.type, FREEXL_CELL_DOUBLE);
    EXPECT_DOUBLE_EQ(value.value.double_value, 1499.5);
    freexl_close(handle);
}

TEST(GridXlsFreexl, AFullSheetNeedsMoreThanTheHeadersFatListAndReadsWhole)
{
    // 65,536 rows of 8 numbers: some 10 MB, more FAT sectors than the header lists (DIFAT sectors).
    QTemporaryDir dir;
    GridTable grid;
    grid.cells.reserve(65536);
    grid.cells.append(QStringList(8, u"N"_s));
    // Rows 1 to 65535 after the header fill the 65,536 rows an Excel 97-2003 sheet can have.
    for (int r = 1; r < 65536; ++r) {
        QStringList row;
        for (int c = 0; c < 8; ++c)
            row.append(QString::number(r * 8 + c));
        grid.cells.append(row);
    }
    const QString file = dir.filePath(u"full.xls"_s);
    ASSERT_TRUE(WriteGridXls(grid, file).ok);
    // The header lists 109 FAT sectors, each with 128 entries for sectors of 512 bytes: 109 * 128
    // * 512 = 7,143,424 bytes. A larger file needs the longer list.
    EXPECT_GT(QFile(file).size(), 109 * 128 * 512);
    const void *handle = nullptr;
    ASSERT_EQ(freexl_open(QFile::encodeName(file).constData(), &handle), FREEXL_OK);
    ASSERT_EQ(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
    unsigned int rows = 0;
    unsigned short columns = 0;
    ASSERT_EQ(freexl_worksheet_dimensions(handle, &rows, &columns), FREEXL_OK);
    EXPECT_EQ(rows, 65536u);
    EXPECT_EQ(columns, 8);
    FreeXL_CellValue value;
    ASSERT_EQ(freexl_get_cell_value(handle, 65535, 7, &value), FREEXL_OK);
    // A whole number may come back as either type, and each type has its own member in the union.
    // The last cell holds 65535 * 8 + 7 = 524287.
    ASSERT_TRUE(value.type == FREEXL_CELL_DOUBLE || value.type == FREEXL_CELL_INT);
    EXPECT_EQ(value.type == FREEXL_CELL_INT ? value.value.int_value : value.value.double_value, 65535 * 8 + 7);
    freexl_close(handle);
}
#endif

} // namespace
