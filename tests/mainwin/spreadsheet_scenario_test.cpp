// The spreadsheet editor opened from the Variables menu on the sample project of the first run: a label
// chosen, Apply, Close, and the case holds the new value. Set TESSERA_SCREENSHOT_DIR to keep a picture of
// the editor with a changed cell and a read-only column.

#include "casevars/forms/spreadsheet_editor.h"
#include "mainwin/window/main_window.h"
#include "sample_window_fixture.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"

#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Adds nothing to the shared fixture but a suite name of its own.
class SpreadsheetScenario : public SampleWindow::SampleWindowFixture
{
};

TEST_F(SpreadsheetScenario, ALabelChosenIsAppliedToItsCase)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    WindowParts::showMenu(&window, u"VariablesMenu"_s);
    settle();
    ASSERT_TRUE(action(u"Spreadsheet1"_s)->isVisible());
    ASSERT_TRUE(action(u"Spreadsheet1"_s)->isEnabled());
    // One variable marked read-only shows its column as such.
    VariableInfo *readOnly = FindVarInfo(u"NAME"_s);
    ASSERT_NE(readOnly, nullptr);
    // Set before the editor is opened, so that the column is already marked when the editor reads
    // the variables.
    readOnly->ReadOnly = 1;

    // Filled in by the handler below and read after the editor has closed, hence declared outside
    // it.
    int record = 0;
    QString chosen;
    QString column;
    // Registered before the menu item is triggered, because the handler has to be waiting when the
    // modal window opens.
    WhenModal(u"SpreadsheetEditor"_s, [&](QWidget *widget) {
        auto *form = qobject_cast<TSpreadsheetEditor *>(widget);
        ASSERT_NE(form, nullptr);
        // The rows may come after the window is up, so the handler waits up to five seconds for
        // the first.
        ASSERT_TRUE(QTest::qWaitFor([form] { return form->Model->rowCount() > 0; }, 5000));
        SpreadsheetModel &model = *form->Model;
        // Column 0 is passed over, and the search ends at the first column that offers a usable
        // label.
        for (int c = 1; c < model.columnCount() && chosen.isEmpty(); ++c) {
            const SheetColumn &sheetColumn = model.column(c);
            if (sheetColumn.kind != SheetColumnKind::Labels || sheetColumn.readOnly)
                continue;
            for (const QString &item : sheetColumn.items) {
                // Neither the entry for adding a new value nor the label the cell already shows
                // will do: Apply needs a real change to carry to the table.
                if (item != NewValueItem() && item != model.cellText(1, c)) {
                    column = sheetColumn.name;
                    chosen = item;
                    // The table is addressed by record number, which need not equal the grid row,
                    // so the number is kept for the check after closing.
                    record = model.recordOfRow(1);
                    EXPECT_TRUE(model.setData(model.index(1, c), item));
                    form->AGrid->setCurrentIndex(model.index(3, 0));
                    break;
                }
            }
        }
        // NAME stands in column 1, so the loop above met it and had to skip it as read-only.
        EXPECT_TRUE(model.column(1).readOnly);
        EXPECT_EQ(model.column(1).name, u"NAME"_s);
        form->resize(1000, 500);
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOT_DIR"); !folder.isEmpty())
            form->grab().save(QDir(folder).filePath(u"spreadsheet_editor.png"_s));
        form->ApplyBtn->trigger();
        form->BitBtn2->trigger();   // Close: nothing left to lose, no question
    });
    trigger(u"Spreadsheet1"_s);
    // Still empty if the editor never opened or no column had a label to choose, and then the
    // checks below would mean nothing.
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();
    ASSERT_TRUE(DM->Table1.gotoRecord(record));
    // The table holds the stored value, so it is formatted as the variable's label before it is
    // compared with the label picked.
    EXPECT_EQ(FormatVarValue(VarIndex(column), DM->Table1.asString(column)), chosen);
    EXPECT_TRUE(ProjectModified);
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled());
}

} // namespace
