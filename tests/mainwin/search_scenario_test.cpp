// Replace All across documents driven as a user drives it, on the sample project of the first run:
// Ctrl+R, a whole word in its case replaced in every interview, Ctrl+S, the project closed and opened
// again. Set TESSERA_SCREENSHOT_DIR to keep a picture of the Replace dialog over the coded document.

#include "sample_window_fixture.h"

#include "mainwin/window/cases_controller.h"
#include "mainwin/window/document_controller.h"
#include "store/forms/find_replace_dialogs.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/text_finder.h"
#include "platform/table/dbf_table.h"

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

// Counts come from the documents in the case table, not from the editor, so the comparison covers
// what was stored. The test calls the same helper before the replacement and after reopening, and
// pairs the two lists by index.
class SearchScenario : public SampleWindowFixture
{
protected:
    struct Interview
    {
        int hits = 0;            // of the find text
        int replacements = 0;    // of the replacement text
        QStringList codings;
    };

    // Every case's document as stored: its hits of both texts and its codings.
    QList<Interview> interviews(const QString &what, const QString &replacement)
    {
        QList<Interview> found;
        DbfTable &table = DM->Table1;
        const int field = table.fieldIndex(m_window->CurrentDocumentVariable());
        EXPECT_GE(field, 0);
        // Both options are on to match the two boxes the test checks in the dialog. A looser count
        // here would not agree with the number Replace All reports.
        const TextFindOptions options{true, true};
        for (const int record : m_window->Cases().CaseListOrder()) {
            // This moves the window's own table, so the caller is left on the last case of the
            // list.
            EXPECT_TRUE(table.gotoRecord(record));
            RichTextDocument document;
            // A document read only in part would give too few hits without any other sign.
            EXPECT_TRUE(LoadDocument(&document, table.blob(field), DocumentFormat::Auto).complete);
            Interview interview;
            interview.hits = int(FindAllText(&document, what, 0, options).size());
            interview.replacements = int(FindAllText(&document, replacement, 0, options).size());
            interview.codings = ListMarkNames(&document, MarkKind::Bookmark);
            found.append(interview);
        }
        return found;
    }
};

} // namespace

TEST_F(SearchScenario, ReplaceAllThroughTheInterviewsIsSavedAndReadsBackWithEveryCoding)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    const QList<Interview> before = interviews(u"work"_s, u"job"_s);
    int expected = 0;
    int coded = 0;
    for (const Interview &interview : before) {
        expected += interview.hits;
        coded += int(interview.codings.size());
    }
    // These minimums keep the test from passing on a sample with nothing to replace or no codings
    // to lose.
    ASSERT_GT(expected, 3) << "the sample talks about work";
    ASSERT_GT(coded, 3);

    // Reading the interviews left the table on the last listed case. Replace All runs from the
    // current case on, so it has to start at the first one.
    click(u"FirstCaseBtn"_s);
    // Alt held would keep the search to the shown document, so the real keyboard must not decide
    // this.
    window.Document().testHookAltKeyHeldBy([] { return false; });
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    part<TnrDBWPRichText>(u"TheMemo"_s)->setFocus();
    KeyChord(&window, Qt::Key_R, Qt::ControlModifier);
    settle();
    auto *shown = window.findChild<TFindReplaceDlg *>(u"dlgReplace"_s);
    ASSERT_TRUE(shown);
    TFindReplaceDlg &dialog = *shown;
    ASSERT_TRUE(dialog.isVisible());
    QTest::keyClicks(dialog.FindEdit, u"work"_s);
    QTest::keyClicks(dialog.ReplaceEdit, u"job"_s);
    dialog.MatchCaseBox->setChecked(true);
    dialog.WholeWordBox->setChecked(true);
    keep(&dialog, u"replace_dialog.png"_s);
    if (const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOT_DIR"); !folder.isEmpty()) {
        // The dialog over the coded document, as the screen shows both.
        auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
        dialog.move(memo->mapToGlobal(QPoint(memo->width() / 3, 120)));
        settle();
        const QRect frame = window.frameGeometry();
        window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
            .save(QDir(folder).filePath(u"replace_over_document.png"_s));
    }
    // Drops earlier messages, so the comparison below sees just the one from Replace All.
    answerer.clear();
    QTest::mouseClick(dialog.ReplaceAllButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(answerer.texts(), QStringList{QString::number(expected) + u" replacements"_s});
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled()) << "the changed documents are not yet in the package";

    answerer.clear();
    // The dialog had the focus; Ctrl+S needs the main window active again.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    KeyChord(&window, Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(action(u"Save1"_s)->isEnabled());
    action(u"Close1"_s)->trigger();
    settle();
    EXPECT_TRUE(DataFile.isEmpty());
    // The reference is still usable here because closing hides the dialog and does not delete it.
    EXPECT_FALSE(dialog.isVisible()) << "the dialog closed with the project";
    // With everything saved, closing has no question to ask.
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();

    // The file answer has to be queued before the action asks for a file.
    answerer.answerFiles({QStringList{m_sample}});
    action(u"Open1"_s)->trigger();
    settle();
    const QList<Interview> after = interviews(u"work"_s, u"job"_s);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after.at(i).hits, 0) << "case " << i;
        // A case with 2 hits and 1 earlier "job" must now have 0 hits and 3 of "job".
        EXPECT_EQ(after.at(i).replacements, before.at(i).replacements + before.at(i).hits) << "case " << i;
        // This compares the names of the codings and their order, not their positions.
        EXPECT_EQ(after.at(i).codings, before.at(i).codings) << "case " << i;
    }
}
