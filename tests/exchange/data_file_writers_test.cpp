#include "exchange/data_file_writers.h"

#include "exchange/stata_file.h"
#include "store/grid_table.h"

#include "support/qt_printers.h"
#include "support/scripted_answerer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The grid output reaches the Stata and SPSS writers through the registration made at start-up: a saved
// grid is a data file with its visible columns and rows.
TEST(DataFileWriters, TheGridOutputWritesStataAndSpssThroughTheRegisteredWriters)
{
    ScriptedAnswerer answerer;
    RegisterDataFileWriters();
    ASSERT_TRUE(CurrentStataGridWriter());
    ASSERT_TRUE(CurrentSpssGridWriter());
    GridTable grid;
    grid.cells = {{u"Case"_s, u"Words"_s}, {u"Anna"_s, u"12"_s}, {u"Ben"_s, u"7"_s}};
    QTemporaryDir dir;
    for (const int generation : {8, 13, 14}) {
        const QString file = dir.filePath(u"grid%1.dta"_s.arg(generation));
        ASSERT_TRUE(CurrentStataGridWriter()(grid, file, 244, generation)) << generation;
        TStataObj stata;
        ASSERT_TRUE(stata.OpenFile(file)) << generation;
        EXPECT_EQ(stata.VarCount, 2);
        EXPECT_EQ(stata.ObsCount, 2);
    }
    const QString sav = dir.filePath(u"grid.sav"_s);
    EXPECT_TRUE(CurrentSpssGridWriter()(grid, sav));
    EXPECT_GT(QFile(sav).size(), 0);
    SetStataGridWriter({});
    SetSpssGridWriter({});
}
