// The Report window's Search and File commands on a report typed into it: Find Next walks the hits and
// says when none is left, Replace All changes every hit as one undo step, Page setup... keeps the chosen
// paper with the report.

#include "analysis/forms/report_window.h"
#include "platform/richtext/page_setup.h"
#include "store/forms/find_replace_dialogs.h"

#include "support/modal_windows.h"
#include "support/scripted_answerer.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// EXPECT_NE records a missing action by name but lets the test run on, so null can come back. The
// find and replace steps therefore assert on the result before they use it.
QAction *command(const QWidget &window, const QString &name)
{
    auto *found = window.findChild<QAction *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

TEST(ReportWindow, FindAndReplaceWorkOnTheReport)
{
    ScriptedAnswerer answerer;
    TReportDlg report;
    auto *memo = report.findChild<QTextEdit *>();
    ASSERT_NE(memo, nullptr);
    memo->setPlainText(u"Peace came. War left. Peace stayed."_s);
    // The offsets expected below hold only for a search that begins at the top of the text.
    memo->moveCursor(QTextCursor::Start);

    QAction *find = command(report, u"Find1"_s);
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->shortcut(), QKeySequence(u"Ctrl+F"_s));
    find->trigger();
    auto *finder = report.findChild<TFindReplaceDlg *>(u"ReportFindDlg"_s);
    ASSERT_NE(finder, nullptr);
    finder->FindEdit->setText(u"peace"_s);
    // "Peace came. " is 12 characters and "War left. " is 10, so the second hit starts at 22. The
    // lower-case search word finds the capitalised ones, so the search ignores case unless told
    // otherwise.
    for (int start : {0, 22}) {
        finder->FindNextButton->click();
        EXPECT_EQ(memo->textCursor().selectionStart(), start);
    }
    // With both hits used up, the search does not wrap round to offset 0 but reports through the
    // message the answerer collects.
    finder->FindNextButton->click();
    EXPECT_EQ(answerer.texts(), QStringList{u"Search string not found!"_s});
    finder->close();

    // The answerer keeps adding texts to its list, so the earlier message has to go before the
    // list is compared with the replacement count alone.
    answerer.clear();
    QAction *replace = command(report, u"Replace1"_s);
    ASSERT_NE(replace, nullptr);
    EXPECT_EQ(replace->shortcut(), QKeySequence(u"Ctrl+R"_s));
    replace->trigger();
    auto *replacer = report.findChild<TFindReplaceDlg *>(u"ReportReplaceDlg"_s);
    ASSERT_NE(replacer, nullptr);
    replacer->FindEdit->setText(u"Peace"_s);
    replacer->ReplaceEdit->setText(u"Calm"_s);
    // Both hits change although the searches above had already moved past the first one, so
    // Replace All covers the whole text and not just the part after the cursor.
    replacer->ReplaceAllButton->click();
    EXPECT_EQ(memo->toPlainText(), u"Calm came. War left. Calm stayed."_s);
    EXPECT_EQ(answerer.texts(), QStringList{u"2 replacements"_s});
    // A single undo has to bring back both words. Replacements recorded one by one would leave the
    // first "Calm" standing.
    memo->undo();
    EXPECT_EQ(memo->toPlainText(), u"Peace came. War left. Peace stayed."_s) << "one undo step";
}

TEST(ReportWindow, PageSetupKeepsThePaperWithTheReport)
{
    ScriptedAnswerer answerer;
    TReportDlg report;
    auto *memo = report.findChild<QTextEdit *>();
    ASSERT_NE(memo, nullptr);
    memo->setPlainText(u"A report."_s);
    // Gives the flag a known starting value, so that what is read later comes from Page setup
    // alone.
    memo->document()->setModified(false);

    // Cancelled: nothing changes.
    WhenModal(u"PageSetupDlg"_s, [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    // The handler is registered before the trigger, because a modal dialog holds up trigger()
    // until something closes it.
    command(report, u"PageSetup1"_s)->trigger();
    EXPECT_FALSE(memo->document()->isModified());

    // Accepted: the report carries the paper and margins chosen, and counts as changed.
    WhenModal(u"PageSetupDlg"_s, [](QWidget *dialog) { static_cast<QDialog *>(dialog)->accept(); });
    command(report, u"PageSetup1"_s)->trigger();
    // The setup is read from the document and not from the window, which shows that the choice
    // travels with the report. Only positive sizes are asked for, as the dialog was accepted with
    // whatever it offered.
    const PageSetup setup = DocumentPageSetup(memo->document());
    EXPECT_GT(setup.paperWidth, 0);
    EXPECT_GT(setup.paperHeight, 0);
    EXPECT_GT(setup.marginLeft, 0);
    EXPECT_TRUE(memo->document()->isModified());
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

} // namespace
