// Saving a result table from a window of the program: the spreadsheet editor, opened from the Variables
// menu of the sample project, saves its grid through the output routines under the names the user types.

#include "sample_window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class OutputScenario : public SampleWindow::SampleWindowFixture
{
};

QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(OutputScenario, TheSpreadsheetTableIsSavedUnderTheNameAndFormatTyped)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    auto *spreadsheet = window.findChild<QAction *>(u"Spreadsheet1"_s);
    ASSERT_NE(spreadsheet, nullptr);
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString html = out.filePath(u"grid.html"_s);
    const QString text = out.filePath(u"grid.txt"_s);

    bool acted = false;
    WhenModal(u"SpreadsheetEditor"_s, [&](QWidget *form) {
        auto *grid = form->findChild<QTableView *>(u"AGrid"_s);
        auto *save = form->findChild<QAction *>(u"SaveBtn2"_s);
        auto *close = form->findChild<QAction *>(u"BitBtn2"_s);
        ASSERT_TRUE(grid && save && close);
        ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->model()->rowCount() > 0; }, 5000));
        // ".html" typed while the Excel 97-2003 entry is chosen; ".txt" under the plain-text entry.
        answerer.answerFiles({QStringList{html}, QStringList{text}});
        answerer.answerFilters({u"Excel 97-2003 (*.xls)"_s, u"ASCII file (*.txt)"_s});
        answerer.answerMessages({mrNo, mrNo});   // "Do you want to open the file?"
        save->trigger();
        save->trigger();
        close->trigger();
        acted = true;
    });
    spreadsheet->trigger();
    settle();
    ASSERT_TRUE(acted);

    EXPECT_EQ(answerer.texts(), (QStringList{u"Do you want to open the file?"_s, u"Do you want to open the file?"_s}));
    EXPECT_EQ(answerer.unanswered(), 0);
    EXPECT_TRUE(contents(html).toLower().contains("<table"));
    const QByteArray plain = contents(text);
    EXPECT_FALSE(plain.isEmpty());
    EXPECT_FALSE(plain.contains('<'));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), (QStringList{u"grid.html"_s, u"grid.txt"_s}));
}

} // namespace
