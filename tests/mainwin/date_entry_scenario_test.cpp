// Dates typed as a user types them, with the program's date pattern day first (DD/MM/YYYY): into the
// VARIABLES pane's date and date-time editors and into the spreadsheet editor's, each date read back from
// the case table. Every part of the date must be stored as typed: a pattern whose day and year the
// editor took for fixed text stored today's day and year with the typed month.

#include "platform/table/table_dates.h"
#include "store/folders.h"
#include "store/project/data_module.h"

#include "one_case_package.h"
#include "sample_window_fixture.h"

#include <QAbstractItemView>
#include <QDateTimeEdit>
#include <QTableView>

namespace {
using namespace SampleWindow;

// A date typed into a variable's editor and the value its field must then hold.
struct TypedDate
{
    QString name;
    QString typed;
    QVariant expected;
};

class DateEntryScenario : public SampleWindowFixture
{
protected:
    void SetUp() override
    {
        m_startupFormat = StartupShortDateFormat;
        m_programFormat = ProgramShortDateFormat;
        m_separator = ProgramDateSeparator;
        m_tableFormat = TableDateFormat();
        SampleWindowFixture::SetUp();
        // The data module takes the program's pattern from the locale's format when it is made: made again
        // after the test home (which reads the locale) with the pattern day first.
        m_dm.reset();
        StartupShortDateFormat = u"dd/MM/yyyy"_s;
        m_dm = std::make_unique<TDM>();
        ASSERT_EQ(TableDateFormat(), u"DD/MM/YYYY"_s);
    }

    void TearDown() override
    {
        SampleWindowFixture::TearDown();
        StartupShortDateFormat = m_startupFormat;
        ProgramShortDateFormat = m_programFormat;
        ProgramDateSeparator = m_separator;
        EXPECT_TRUE(SetTableDateFormat(m_tableFormat));
    }

    // A one-case project whose variables are a name, a date BORN and a date-time SEEN.
    QString datesPackage()
    {
        const QString folder = m_dir.filePath(u"dates/"_s);
        const QString package = m_dir.filePath(u"Dates.tsp"_s);
        QDir().mkpath(folder);
        QString error;
        EXPECT_TRUE(CreateTable(folder + u"TesseraProj.DBF"_s,
                                u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;BORN,DATE,8,0,NULL;SEEN,TIMESTAMP,8,0,NULL;"_s,
                                &error))
            << error.toStdString();
        DbfTable cases;
        EXPECT_TRUE(cases.open(folder + u"TesseraProj.DBF"_s));
        EXPECT_TRUE(cases.append());
        EXPECT_TRUE(cases.setValue(u"R3C_N0"_s, u"^AAAAAAAA1"_s));
        EXPECT_TRUE(cases.setValue(u"NAME"_s, u"Anna"_s));
        EXPECT_TRUE(cases.post());
        cases.close();
        QFile settings(folder + u"TesseraProj.NVJ"_s);
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[OPTIONS]\r\nDescription={NAME}\r\n");
        settings.close();
        const PackageSaveResult packed = PackNewProject(folder, package);
        EXPECT_TRUE(packed.ok) << packed.error.toStdString();
        return u"Dates.tsp"_s;
    }

    // Types text into the editor that has the focus, as keys.
    static void typeIntoFocus(const QString &text)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, text);
    }

    QString m_startupFormat;
    QString m_programFormat;
    QChar m_separator;
    QString m_tableFormat;
};

TEST_F(DateEntryScenario, DatesTypedInThePaneAndTheSpreadsheetAreStoredAsTyped)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, datesPackage());
    ASSERT_FALSE(DataFile.isEmpty());
    auto *grid = window.findChild<QTableWidget *>(u"DataGrid"_s);
    ASSERT_NE(grid, nullptr);

    // The VARIABLES pane: F2 on the value, the date typed, Enter.
    const TypedDate paneCases[] = {
        {u"BORN"_s, u"01/07/1973"_s, QDate(1973, 7, 1)},
        {u"SEEN"_s, u"02/08/1974 14:30:15"_s, QDateTime(QDate(1974, 8, 2), QTime(14, 30, 15))},
    };
    for (const auto &c : paneCases) {
        SCOPED_TRACE(c.name.toStdString());
        grid->setFocus();
        grid->setCurrentCell(rowOf(c.name), 1);
        QTest::keyClick(grid, Qt::Key_F2);
        settle();
        ASSERT_NE(qobject_cast<QDateTimeEdit *>(QApplication::focusWidget()), nullptr)
            << "a date editor is open";
        typeIntoFocus(c.typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        EXPECT_EQ(stored(c.name).toString(), c.expected.toString());
        EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    }

    // The spreadsheet editor: the same through its cells, then Apply and Close.
    const TypedDate sheetCases[] = {
        {u"BORN"_s, u"03/09/1975"_s, QDate(1975, 9, 3)},
        {u"SEEN"_s, u"04/10/1976 08:05:00"_s, QDateTime(QDate(1976, 10, 4), QTime(8, 5))},
    };
    bool shown = false;
    WhenModal(u"SpreadsheetEditor"_s, [&](QWidget *form) {
        shown = true;
        auto *sheet = form->findChild<QTableView *>(u"AGrid"_s);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([sheet] { return sheet->model()->rowCount() > 0; }, 5000));
        QAbstractItemModel *model = sheet->model();
        for (const auto &c : sheetCases) {
            SCOPED_TRACE(c.name.toStdString());
            int column = -1;
            for (int i = 0; i < model->columnCount(); ++i) {
                if (model->headerData(i, Qt::Horizontal).toString() == c.name)
                    column = i;
            }
            ASSERT_GE(column, 0);
            sheet->setFocus();
            sheet->setCurrentIndex(model->index(0, column));
            QTest::keyClick(sheet, Qt::Key_F2);
            QApplication::processEvents();
            ASSERT_NE(qobject_cast<QDateTimeEdit *>(QApplication::focusWidget()), nullptr)
                << "a date editor is open";
            typeIntoFocus(c.typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        }
        form->findChild<QAction *>(u"ApplyBtn"_s)->trigger();
        form->findChild<QAction *>(u"BitBtn2"_s)->trigger();
    });
    window.findChild<QAction *>(u"Spreadsheet1"_s)->trigger();
    settle();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(DM->Table1.gotoRecord(1));
    for (const auto &c : sheetCases)
        EXPECT_EQ(stored(c.name).toString(), c.expected.toString()) << c.name.toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

} // namespace
