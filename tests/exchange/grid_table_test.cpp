/*
 * Pins how an item model becomes rows of text, with the column labels put in front as row 0 or
 * left out, as the GridNames value says.
 */
#include "exchange/grid_table.h"

#include "store/data_module.h"

#include <QLocale>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(GridTable, ModelNamesFromHeaderOrFirstRow)
{
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({u"a"_s, u"b"_s});
    // The model owns its items; the two cells without one must read as empty.
    model.setItem(0, 0, new QStandardItem(u"x"_s));
    model.setItem(1, 1, new QStandardItem(u"y"_s));
    const GridTable header = GridTableFromModel(model, GridNames::InHeader);
    EXPECT_EQ(header, (GridTable{{u"a"_s, u"b"_s}, {u"x"_s, QString()}, {QString(), u"y"_s}}));
    const GridTable firstRow = GridTableFromModel(model, GridNames::InFirstRow);
    EXPECT_EQ(firstRow, (GridTable{{u"x"_s, QString()}, {QString(), u"y"_s}}));
}
