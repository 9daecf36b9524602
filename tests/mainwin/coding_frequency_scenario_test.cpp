// Coding Frequency as a user runs it: the sample Community Garden Voices opened through the Project menu,
// Analyze > Coding Frequency with Coverage, the table checked against counts the test makes from the stored
// documents and pictures, sorted by a column, saved as an Excel workbook and read back by openpyxl.

#include "sample_window_fixture.h"

#include "analysis/forms/coding_frequency_dlg.h"
#include "analysis/forms/tree_grid_dlg.h"
#include "platform/widgets/check_list_drop_down.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "support/peer_process.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QLocale>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// Adds an independent count of the stored codings to the sample window, so that the table is
// compared with the data rather than with fixed numbers.
class CodingFrequencyScenario : public SampleWindow::SampleWindowFixture
{
protected:
    struct Counted
    {
        // Codings in total, so a code used three times in one document adds three.
        int count = 0;
        // Cases holding the code at least once, however many codings they have.
        int cases = 0;
    };

    // The codings of each code counted from what the project stores: the bookmark names of every
    // document's RTF and the area lines of every picture.
    QMap<QString, Counted> countStored()
    {
        // Walks the table that the window itself uses, so the record it stands on is noted first
        // and restored at the end. Without that, the later check that counting leaves the current
        // case alone would start from a moved table.
        QMap<QString, Counted> counted;
        DbfTable &table = DM->Table1;
        ImageRows pictures(DM->DB1, DM->MMTable);
        const int current = table.recordNumber();
        for (bool more = table.first(); more && !table.eof(); more = table.next()) {
            // Collects codes over the whole case, not per field: a code found in both an interview
            // and a picture of one case adds two to the count but one to the cases.
            QSet<QString> codesOfCase;
            for (int field = 0; field < table.fieldCount(); ++field) {
                if (!table.field(field).isBlob())
                    continue;
                const QString value = table.asString(field);
                QStringList names;
                // A picture field holds a reference beginning with "IMG=" instead of a document,
                // so its codings come from the area lines stored for that picture. Other blob
                // fields are read for bookmark names.
                if (value.startsWith(u"IMG="_s)) {
                    names = SplitInfoText(pictures.ReadAreas(value));
                    GBookmarkGetList(names);
                } else {
                    GetBookmarkNames(table.blob(field), names);
                }
                for (const QString &name : std::as_const(names)) {
                    // The code is the part before the first colon. Without a colon, indexOf gives
                    // -1 and left(-1) returns the whole name.
                    const QString code = name.left(name.indexOf(u':'));
                    ++counted[code].count;
                    codesOfCase.insert(code);
                }
            }
            for (const QString &code : std::as_const(codesOfCase))
                ++counted[code].cases;
        }
        EXPECT_TRUE(table.gotoRecord(current));
        return counted;
    }

    // Looks in column 1, which holds the code, and returns -1 when it is absent. Rows must be
    // looked up again after sorting, because their numbers change.
    static int rowOfCode(const QAbstractItemModel *model, const QString &code)
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 1).data().toString() == code)
                return row;
        }
        return -1;
    }
};

// The rows of the first sheet of a workbook, as openpyxl reads them.
QList<QStringList> readWorkbook(const QString &file)
{
    // Reading with another library shows that the file is a real workbook and not just something
    // its writer accepts. Empty cells become '' and others text, so the JSON holds strings alone
    // and toString() below loses no number.
    const Peer peer = runPeer(u"/usr/bin/python3"_s,
                              {u"-c"_s,
                               u"import sys, json, openpyxl\n"
                               "sheet = openpyxl.load_workbook(sys.argv[1]).active\n"
                               "print(json.dumps([['' if c is None else str(c) for c in r] "
                               "for r in sheet.iter_rows(values_only=True)]))\n"_s,
                               file});
    // EXPECT is used because ASSERT cannot return from a function with a result. If the script
    // fails, its output parses to no rows and the caller's size check stops the test.
    EXPECT_TRUE(peer.ran);
    EXPECT_EQ(peer.exitCode, 0) << peer.out.toStdString();
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(peer.out).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

// The order matters: the expected counts are taken before the window opens, the table is copied
// while it is open, and the workbook is compared after it has closed.
TEST_F(CodingFrequencyScenario, CountsTheSampleSortsAndSavesTheTableAsAWorkbook)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    ASSERT_TRUE(DM && DM->Table1.isOpen());
    const int currentCase = DM->Table1.recordNumber();
    const QMap<QString, Counted> stored = countStored();
    // value() gives a zero count for an unknown code, so a changed sample fails here, before the
    // table is blamed. More than one coding is needed for the count to differ from a mere presence
    // flag.
    ASSERT_GT(stored.value(u"Harvest"_s).count, 1) << "Harvest is coded in documents and in the garden plan";
    ASSERT_GT(stored.value(u"Change in the area"_s).count, 1);

    auto *command = window.findChild<QAction *>(u"List1"_s);
    auto *menu = window.findChild<QMenu *>(u"AnalyzeMenu"_s);
    ASSERT_TRUE(command && menu);
    // The menu decides what it enables as it opens.
    menu->popup(window.mapToGlobal(QPoint(200, 30)));
    settle();
    menu->hide();
    ASSERT_TRUE(command->isVisible() && command->isEnabled());

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString workbook = out.filePath(u"codes.xlsx"_s);
    // Filled inside the dialog and compared after it has closed, when its model can no longer be
    // relied on.
    QStringList tableHeaders;
    QList<QStringList> tableRows;
    // Shows that the dialog came up; otherwise the checks in the handler would be skipped without
    // a failure.
    bool acted = false;
    // Registered before the command is triggered, because the dialog is modal and trigger() does
    // not come back until it closes. An ASSERT in here leaves just the lambda, not the test.
    WhenModal(u"CodeListDlg"_s, [&](QWidget *dialog) {
        acted = true;
        auto *coverage = dialog->findChild<QCheckBox *>(u"isWordCount"_s);
        auto *search = dialog->findChild<QPushButton *>(u"SearchBtn"_s);
        auto *pager = dialog->findChild<QTabWidget *>(u"OfficePager"_s);
        auto *grid = dialog->findChild<QTableView *>(u"VCodeList"_s);
        auto *save = dialog->findChild<QToolButton *>(u"SaveItem"_s);
        auto *tree = dialog->findChild<QTreeView *>(u"ElTree"_s);
        ASSERT_TRUE(coverage && search && pager && grid && save && tree);
        EXPECT_EQ(pager->currentIndex(), 0) << "the tree is shown first";
        EXPECT_TRUE(dialog->isAncestorOf(tree)) << "the tree grid is docked into the window";
        EXPECT_TRUE(dialog->findChild<QToolButton *>(u"ChartFrequency"_s)->isVisible());

        // Clicks near the left edge, on the box itself: the middle of a wide check box may lie
        // beyond its label, where a click does not toggle it.
        QTest::mouseClick(coverage, Qt::LeftButton, {}, QPoint(6, coverage->height() / 2));
        ASSERT_TRUE(coverage->isChecked());
        ASSERT_TRUE(search->isEnabled());
        QTest::mouseClick(search, Qt::LeftButton);

        const QAbstractItemModel *model = grid->model();
        // Coverage adds four columns to the seven of a plain search. Columns 7 and 8 are about
        // words, and column 9 holds the picture area.
        ASSERT_EQ(model->columnCount(), 11) << "coverage over documents and a picture";
        for (const QString &code : {u"Harvest"_s, u"Change in the area"_s}) {
            SCOPED_TRACE(code.toStdString());
            const int row = rowOfCode(model, code);
            ASSERT_GE(row, 0);
            EXPECT_EQ(model->index(row, 3).data().toString().toInt(), stored.value(code).count);
            EXPECT_EQ(model->index(row, 5).data().toString().toInt(), stored.value(code).cases);
            EXPECT_GT(model->index(row, 7).data().toString().toInt(), 0) << "words covered";
        }
        // Only presence is checked here; the exact area is worked out in the test that searches
        // the picture variable alone.
        EXPECT_FALSE(model->index(rowOfCode(model, u"Harvest"_s), 9).data().toString().isEmpty())
            << "Harvest covers an area of the garden plan";
        EXPECT_GT(tree->model()->rowCount(), 0) << "the tree was filled from the table";

        // The Table page, sorted by "Count" (a click on its header), then saved as a workbook.
        QTest::mouseClick(pager->tabBar(), Qt::LeftButton, {}, pager->tabBar()->tabRect(1).center());
        ASSERT_EQ(pager->currentIndex(), 1);
        QHeaderView *header = grid->horizontalHeader();
        // The click goes to the header's viewport, which receives the mouse, and
        // sectionViewportPosition allows for scrolling. Aiming at the middle of the section keeps
        // clear of its edges, where a press would resize the column.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(3) + header->sectionSize(3) / 2, header->height() / 2));
        ASSERT_EQ(header->sortIndicatorSection(), 3);
        // Starts at the far end of the range so that the first row passes in either direction; the
        // test accepts whichever order the first click gives.
        int previous = header->sortIndicatorOrder() == Qt::AscendingOrder ? INT_MIN : INT_MAX;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, 3).data().toString();
            // A blank count is read as -1, below any real count, so blank rows must sort together
            // at the low end and not mix with zeros.
            const int count = text.isEmpty() ? -1 : text.toInt();
            if (header->sortIndicatorOrder() == Qt::AscendingOrder)
                EXPECT_GE(count, previous);
            else
                EXPECT_LE(count, previous);
            previous = count;
        }
        for (int column = 0; column < model->columnCount(); ++column)
            tableHeaders.append(model->headerData(column, Qt::Horizontal).toString());
        // Copied in view order after the sort, since the workbook is expected to keep that order.
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.append(model->index(row, column).data().toString());
            tableRows.append(cells);
        }

        // The answers are queued before the click because saving asks for the file, the filter and
        // whether to open the result while the click is still being handled.
        answerer.answerFiles({QStringList{workbook}});
        answerer.answerFilters({u"Excel 2007 (*.xlsx)"_s});
        answerer.answerMessages({mrNo});   // "Do you want to open the file?"
        QTest::mouseClick(save, Qt::LeftButton);
        // Ends the modal loop, which lets trigger() below return.
        static_cast<QDialog *>(dialog)->reject();
    });
    command->trigger();
    settle();
    ASSERT_TRUE(acted);
    EXPECT_EQ(DM->Table1.recordNumber(), currentCase) << "the count leaves the current case where it was";
    // The tree grid may already be gone, and a null pointer then counts as 0; if it still exists,
    // it must report kind 0.
    EXPECT_EQ(TreeGridDlg ? TreeGridDlg->AttachKind() : 0, 0);
    // Compares the full list of messages, so an unexpected warning fails the test too.
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to open the file?"_s});

    // openpyxl reads the rows in the order of the sorted table.
    const QList<QStringList> sheet = readWorkbook(workbook);
    // One row more than the table, for the headers. This must be an ASSERT, as the loop below
    // indexes the sheet by table row.
    ASSERT_EQ(sheet.size(), tableRows.size() + 1);
    EXPECT_EQ(sheet.at(0), tableHeaders);
    for (int row = 0; row < tableRows.size(); ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(sheet.at(row + 1).size(), tableRows.at(row).size());
        EXPECT_EQ(sheet.at(row + 1).at(1), tableRows.at(row).at(1));
        const QString count = tableRows.at(row).at(3);
        EXPECT_EQ(sheet.at(row + 1).at(3).isEmpty() ? -1 : int(sheet.at(row + 1).at(3).toDouble()),
                  count.isEmpty() ? -1 : count.toInt());
    }
}

} // namespace

namespace {

// The window on its own terms, opened from the menu of the same sample.
class CodingFrequencyWindow : public CodingFrequencyScenario
{
protected:
    // Opens Coding Frequency and runs act in it; the window is closed afterwards.
    void inWindow(TMain &window, const std::function<void(TCodeListDlg &)> &act)
    {
        auto *menu = window.findChild<QMenu *>(u"AnalyzeMenu"_s);
        auto *command = window.findChild<QAction *>(u"List1"_s);
        ASSERT_TRUE(menu && command);
        menu->popup(window.mapToGlobal(QPoint(200, 30)));
        settle();
        menu->hide();
        // Captured by reference together with act, so the dialog has to open and close before this
        // function returns.
        bool acted = false;
        WhenModal(u"CodeListDlg"_s, [&](QWidget *dialog) {
            acted = true;
            act(*static_cast<TCodeListDlg *>(dialog));
            // Runs even when an ASSERT ends act early, because that returns from act alone; the
            // window still closes and the test goes on.
            static_cast<QDialog *>(dialog)->reject();
        });
        command->trigger();
        settle();
        EXPECT_TRUE(acted);
    }

    // Replaces the whole set of ticks, so an empty list unticks everything.
    static void tickOnly(CheckListDropDown *list, const QStringList &names)
    {
        list->setCheckedItems(names);
    }
};

// Opens the window twice: the first visit goes through the conditions for searching and leaves two
// codes ticked, the second reads them back.
TEST_F(CodingFrequencyWindow, SearchNeedsAVariableAndACodeAndTheTickedCodesAreRemembered)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    inWindow(window, [](TCodeListDlg &dialog) {
        EXPECT_EQ(dialog.MemoList->checkedItems(), (QStringList{u"INTERVIEW"_s, u"FIELDNOTE"_s, u"GARDENPLAN"_s}))
            << "every document and picture variable, ticked";
        EXPECT_TRUE(dialog.CodeAll->isChecked());
        EXPECT_TRUE(dialog.SearchBtn->isEnabled());
        EXPECT_TRUE(dialog.SpeedButton2->isVisible());
        // Each condition is broken on its own. No variable disables the search; with one variable
        // back, choosing "Selected:" without a code disables it again, and ticking codes enables
        // it.
        tickOnly(dialog.MemoList, {});
        EXPECT_FALSE(dialog.SearchBtn->isEnabled());
        tickOnly(dialog.MemoList, {u"INTERVIEW"_s});
        dialog.CodeSelected->setChecked(true);
        EXPECT_FALSE(dialog.SearchBtn->isEnabled()) << "\"Selected:\" without a code";
        tickOnly(dialog.CodesList, {u"Harvest"_s, u"Belonging"_s});
        EXPECT_TRUE(dialog.SearchBtn->isEnabled());
        QTest::mouseClick(dialog.SearchBtn, Qt::LeftButton);
        EXPECT_EQ(dialog.VCodeList->model()->rowCount(), 2) << "the ticked codes only";
        // Coverage was not ticked, so the four coverage columns are missing altogether, not just
        // hidden.
        EXPECT_EQ(dialog.VCodeList->model()->columnCount(), 7) << "no coverage";

        // "Select items" in the menu and the button go together, and show the tree's check boxes.
        dialog.Selectitems1->trigger();
        EXPECT_TRUE(dialog.ViewCheckboxBtn->isChecked());
        auto *tree = dialog.findChild<TTreeGridDlg *>(u"TreeGridDlg"_s);
        ASSERT_NE(tree, nullptr);
        EXPECT_TRUE(tree->CheckBoxes());
    });
    inWindow(window, [](TCodeListDlg &dialog) {
        EXPECT_EQ(dialog.CodesList->checkedItems(), (QStringList{u"Harvest"_s, u"Belonging"_s}))
            << "the codes ticked in the last window, in codebook order";
    });
}

TEST_F(CodingFrequencyWindow, APictureAloneGivesAreasAndAPictureThatIsGoneIsReportedOnce)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    // Two more cases point at a picture that is not stored.
    DbfTable &table = DM->Table1;
    // The records are changed before the window opens, so the search meets them as stored data.
    // Two of them are needed to show that the failures are gathered into one message.
    for (const int record : {1, 2}) {
        ASSERT_TRUE(table.gotoRecord(record));
        ASSERT_TRUE(table.edit());
        ASSERT_TRUE(table.setBlob(table.fieldIndex(u"GARDENPLAN"_s), QByteArray("IMG=2147000000\t10\t10")));
        ASSERT_TRUE(table.post());
    }
    inWindow(window, [&answerer](TCodeListDlg &dialog) {
        tickOnly(dialog.MemoList, {u"GARDENPLAN"_s});
        dialog.isWordCount->setChecked(true);
        QTest::mouseClick(dialog.SearchBtn, Qt::LeftButton);
        const QAbstractItemModel *model = dialog.VCodeList->model();
        // The model keeps its 11 columns for a search of pictures alone; the view hides the word
        // columns, so column 9 still means the area.
        ASSERT_EQ(model->columnCount(), 11);
        EXPECT_TRUE(dialog.VCodeList->isColumnHidden(7) && dialog.VCodeList->isColumnHidden(8))
            << "pictures alone: the word columns take no room";
        int harvest = -1;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 1).data().toString() == u"Harvest"_s)
                harvest = row;
        }
        ASSERT_GE(harvest, 0);
        // One area in the plan gives a count of 1. The area is shown in thousands of pixels with
        // one decimal: 285 - 150 = 135 wide and 180 - 100 = 80 high make 10800, shown as 10.8 with
        // the decimal mark of the locale.
        EXPECT_EQ(model->index(harvest, 3).data().toString(), u"1"_s);
        // The area 150,100 - 285,180 of a 640 x 420 plan.
        EXPECT_EQ(model->index(harvest, 9).data().toString(), QString::number(135 * 80 / 1000.0, 'f', 1).replace(u'.', QLocale().decimalPoint()));
        // The list must hold this single text: both unreadable pictures are summed up as "2
        // cases", and Harvest is still counted from the picture that could be read.
        EXPECT_EQ(answerer.texts(),
                  QStringList{u"2 cases held a document or picture that could not be read completely; the codings "
                              "that could be read are counted."_s});
    });
}

} // namespace
