// The document tool bar's command buttons, pressed in the main window: spell check, create table, open,
// save, print, printer setup, find and replace, enabled as the Document menu's items.

#include "coding_window_fixture.h"
#include "mainwin/forms/layout_widgets.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/project_controller.h"
#include "platform/spell/spell_checking.h"
#include "store/forms/find_replace_dialogs.h"
#include "store/forms/shared_printer.h"
#include "store/forms/spell_check_dialog.h"
#include "support/key_chords.h"
#include "support/modal_windows.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTextTable>

namespace {

using namespace CodingFixture;
using Command = DocumentToolBar::Command;

// Presses the tool bar's buttons in a real main window and checks what they open, change or
// refuse. Each test builds a package, opens it, and registers answers and modal handlers before
// the click that needs them. Results are read from the editor, and where coding or tables are
// concerned again after saveAndReopen(), which replaces the open document, so tables and marks are
// looked up anew from memo() afterwards.
class DocumentToolBarScenario : public CodingWindowFixture
{
protected:
    DocumentToolBar *bar() const { return part<DocumentToolBar>(u"WPToolBar1"_s); }
    QToolButton *button(Command command) const { return bar()->commandButton(command); }

    // Project > Save, Close and Open again.
    void saveAndReopen()
    {
        ASSERT_TRUE(trigger(u"Save1"_s));
        // A No is queued in case closing asks a question; the document was saved just before, so
        // nothing is given up by it.
        m_answerer.answerMessages({mrNo});
        ASSERT_EQ(m_window->Project().CloseThefile(), ProjectController::CloseOutcome::Closed);
        settle();
        ASSERT_TRUE(openProject(m_package)) << m_answerer.texts().join(u'|').toStdString();
    }
};

TEST_F(DocumentToolBarScenario, TheCommandButtonsShowAndAreEnabledAsTheDocumentMenusItems)
{
    buildPackage(Text, {});
    open();
    for (const Command command : {Command::Open, Command::Save, Command::Print, Command::PrinterSetup, Command::Cut,
                                  Command::Find, Command::Replace, Command::SpellCheck, Command::CreateTable}) {
        ASSERT_NE(button(command), nullptr);
        EXPECT_TRUE(button(command)->isVisible()) << button(command)->toolTip().toStdString();
    }
    EXPECT_TRUE(button(Command::Open)->isEnabled());
    EXPECT_TRUE(button(Command::Replace)->isEnabled());
    EXPECT_TRUE(button(Command::CreateTable)->isEnabled());
    // Cut depends on the selection: an empty one disables it, five characters enable it.
    select(0, 0);
    EXPECT_FALSE(button(Command::Cut)->isEnabled());
    select(0, 5);
    EXPECT_TRUE(button(Command::Cut)->isEnabled());

    // Without the right to modify documents: what changes the document goes, reading stays.
    RightsString[RightModifyDocuments] = u'0';
    // The changed right is taken up when the document is loaded again.
    m_window->Document().LoadMemo();
    settle();
    // Selected again after loading, so that Cut is found disabled for want of the right and not
    // for want of a selection.
    select(0, 5);
    for (const Command command : {Command::Open, Command::Replace, Command::CreateTable, Command::Cut})
        EXPECT_FALSE(button(command)->isEnabled()) << button(command)->toolTip().toStdString();
    for (const Command command : {Command::Save, Command::Print, Command::Find, Command::SpellCheck})
        EXPECT_TRUE(button(command)->isEnabled()) << button(command)->toolTip().toStdString();
    // Sent by hand so that the menu brings its items up to date as it would on opening, without a
    // popup appearing.
    Q_EMIT part<QMenu>(u"EditMenu"_s)->aboutToShow();
    EXPECT_FALSE(part<QAction>(u"Replacetext1"_s)->isEnabled());
    EXPECT_FALSE(part<QAction>(u"ImportDocument1"_s)->isEnabled());
    Q_EMIT part<QMenu>(u"EditMenu"_s)->aboutToHide();

    // The read-only document is still checked, its words shown and not changed.
    const QString before = memo()->toPlainText();
    // Set only inside the handler, so a dialog that never opened fails the test below instead of
    // passing unnoticed.
    bool checked = false;
    WhenModal(u"SpellCheckDlg"_s, [&](QWidget *widget) {
        auto *dialog = qobject_cast<TSpellCheckDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        checked = true;
        EXPECT_FALSE(dialog->ChangeButton->isEnabled());
        dialog->CloseButton->click();
    });
    button(Command::SpellCheck)->click();
    settle();
    EXPECT_TRUE(checked);
    EXPECT_EQ(memo()->toPlainText(), before);
}

TEST_F(DocumentToolBarScenario, SpellCheckCorrectsACodedWordThatKeepsItsCodingAfterSavingAndReopening)
{
    const QString text = u"The qick brown fox jumps."_s;
    const QString code = mark(u"Stress"_s, u"AAAAAAAAA"_s);
    // The mark runs from 4 up to but not including 8: "The " takes positions 0 to 3 and "qick"
    // takes 4 to 7.
    buildPackage(text, {{code, 4, 8}});
    open();
    SpellChecking::instance().setLanguage(u"en"_s);
    // Waits for the dictionary, so that the check does not run before there is one to look words
    // up in.
    ASSERT_NE(SpellChecking::instance().waitForDictionary(), nullptr);
    ASSERT_EQ(markedText(memo()->Bookmarks().value(0)), u"qick"_s);
    select(0, 0);
    QStringList suggestions;
    WhenModal(u"SpellCheckDlg"_s, [&](QWidget *widget) {
        auto *dialog = qobject_cast<TSpellCheckDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->WordEdit->text(), u"qick"_s);
        for (int i = 0; i < dialog->SuggestionList->count(); ++i)
            suggestions.append(dialog->SuggestionList->item(i)->text());
        // The correction is typed and not picked from the list; whether the list offers it is
        // checked separately once the dialog is closed.
        dialog->ChangeToEdit->setText(u"quick"_s);
        dialog->ChangeButton->click();
        // No current word is left, so "qick" was the only word in question.
        EXPECT_FALSE(dialog->currentWord());
        dialog->CloseButton->click();
    });
    button(Command::SpellCheck)->click();
    settle();
    EXPECT_TRUE(suggestions.contains(u"quick"_s)) << suggestions.join(u' ').toStdString();
    ASSERT_EQ(memo()->Bookmarks().size(), 1);
    // The word grew by one letter and the mark with it, from four characters to five. A mark that
    // kept its old length would give "quic".
    EXPECT_EQ(markedText(memo()->Bookmarks().at(0)), u"quick"_s);
    EXPECT_EQ(layoutNames(), QStringList{u"Stress"_s});

    saveAndReopen();
    ASSERT_EQ(memo()->Bookmarks().size(), 1);
    EXPECT_EQ(memo()->Bookmarks().at(0).name, code);
    EXPECT_EQ(markedText(memo()->Bookmarks().at(0)), u"quick"_s);
    // A QTextDocument has U+FFFC wherever an object stands in the text; it is removed so that only
    // the words are compared.
    EXPECT_EQ(memo()->toPlainText().remove(QChar::ObjectReplacementCharacter), u"The quick brown fox jumps."_s);
}

TEST_F(DocumentToolBarScenario, ATableMadeSavedAndReopenedIsTheSameTableWithTheCodingInItsCell)
{
    buildPackage(Text, {});
    open();
    // textCursor() returns a copy, so moving it has no effect on the editor until it is set back.
    QTextCursor end = memo()->textCursor();
    end.movePosition(QTextCursor::End);
    memo()->setTextCursor(end);
    WhenModal(u"CreateTableDlg"_s, [](QWidget *dialog) {
        dialog->findChild<QSpinBox *>(u"RowsEdit"_s)->setValue(2);
        dialog->findChild<QSpinBox *>(u"ColumnsEdit"_s)->setValue(3);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    button(Command::CreateTable)->click();
    settle();
    // Null unless the caret stands inside a table, so this also shows that the caret was moved
    // into the new one.
    QTextTable *table = memo()->textCursor().currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    // The caret stands in the first cell: typing goes there.
    QTest::keyClicks(memo(), u"Tired"_s);
    // Tab goes on to the next cell, Shift+Tab back; neither types a tab.
    QTest::keyClick(memo(), Qt::Key_Tab);
    QTest::keyClicks(memo(), u"Long"_s);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, and not as Key_Tab with a modifier.
    KeyChord(memo(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(table->cellAt(memo()->textCursor()).column(), 0);
    // The last cell of the 2 by 3 table. The text goes in through a cursor of the cell, so the
    // caret stays in the first row.
    table->cellAt(1, 2).firstCursorPosition().insertText(u"Evening"_s);
    const int from = table->cellAt(1, 2).firstPosition();
    const QString code = mark(u"Hours"_s, u"BBBBBBBBB"_s);
    // "Evening" has seven letters, so the selection covers exactly the cell's text.
    select(from, from + 7);
    memo()->InsertBookmark(code);
    settle();

    saveAndReopen();
    QTextTable *read = nullptr;
    // Takes the first table among the frames directly under the root; frames of other kinds give
    // null in the cast and are passed over.
    for (QTextFrame *frame : memo()->document()->rootFrame()->childFrames())
        read = read ? read : qobject_cast<QTextTable *>(frame);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->rows(), 2);
    EXPECT_EQ(read->columns(), 3);
    QTextCursor first = read->cellAt(0, 0).firstCursorPosition();
    // lastPosition() is the end of the cell's content, so the selection stays within the cell and
    // takes nothing of its neighbour.
    first.setPosition(read->cellAt(0, 0).lastPosition(), QTextCursor::KeepAnchor);
    EXPECT_EQ(first.selectedText(), u"Tired"_s);
    QTextCursor second = read->cellAt(0, 1).firstCursorPosition();
    second.setPosition(read->cellAt(0, 1).lastPosition(), QTextCursor::KeepAnchor);
    EXPECT_EQ(second.selectedText(), u"Long"_s);
    // A tab here would mean that the Tab key had typed instead of moving to the next cell.
    EXPECT_FALSE(memo()->toPlainText().contains(u'\t'));
    // As wide as the page, as the tool bar made it, not fixed at the width it had when saved.
    EXPECT_EQ(read->format().width(), QTextLength(QTextLength::PercentageLength, 100));
    const auto coded = memo()->richDocument()->findMark(MarkKind::Bookmark, code);
    ASSERT_TRUE(coded);
    EXPECT_EQ(markedText(*coded), u"Evening"_s);
    // Looks up the cell from the mark's own position, so the coding has to lie in the second row
    // and third column and not merely on the same word elsewhere.
    EXPECT_EQ(read->cellAt(coded->textStart()).row(), 1);
    EXPECT_EQ(read->cellAt(coded->textStart()).column(), 2);
}

TEST_F(DocumentToolBarScenario, SaveWritesTheDocumentToAFileAndOpenReadsItBackAfterAsking)
{
    buildPackage(Text, {});
    open();
    const QString file = m_dir.filePath(u"saved document.rtf"_s);
    m_answerer.answerFiles({QStringList{file}});
    button(Command::Save)->click();
    settle();
    ASSERT_TRUE(QFile::exists(file));

    // The text is replaced entirely, so the original words can only come back from the file.
    memo()->selectAll();
    QTest::keyClicks(memo(), u"Something else"_s);
    settle();
    ASSERT_EQ(memo()->toPlainText(), u"Something else"_s);
    // The same question and file dialog as Document File > Import...
    m_answerer.answerMessages({mrYes});
    m_answerer.answerFiles({QStringList{file}});
    button(Command::Open)->click();
    settle();
    EXPECT_TRUE(m_answerer.texts().contains(u"Do you want to replace the existing document in %1?"_s.arg(
        m_window->CurrentDocumentVariable())))
        << m_answerer.texts().join(u'|').toStdString();
    // Trimmed because line ends around the text do not matter here.
    EXPECT_EQ(memo()->toPlainText().trimmed(), Text);
}

TEST_F(DocumentToolBarScenario, PrintFindReplaceAndPrinterSetupOpenTheirWindows)
{
    buildPackage(Text, {});
    open();
    bool setUp = false;
    // The window is found by name, and the cast then confirms that it is Qt's page setup dialog.
    // Closing it ends the modal loop so that the click below returns.
    WhenModal(u"PrinterSetupDialog"_s, [&](QWidget *widget) {
        setUp = qobject_cast<QPageSetupDialog *>(widget) != nullptr;
        widget->close();
    });
    button(Command::PrinterSetup)->click();
    settle();
    EXPECT_TRUE(setUp);

    button(Command::Replace)->click();
    settle();
    // Find and Replace are two kinds of one dialog class and may exist side by side, so both the
    // kind and the visibility are checked.
    const auto shownDialog = [this](TFindReplaceDlg::Kind kind) {
        for (TFindReplaceDlg *dialog : m_window->findChildren<TFindReplaceDlg *>()) {
            if (dialog->kind() == kind && dialog->isVisible())
                return true;
        }
        return false;
    };
    // No modal handler is registered for this window: it does not block, and the test goes on
    // while it is open.
    EXPECT_TRUE(shownDialog(TFindReplaceDlg::Kind::Replace));
    button(Command::Find)->click();
    settle();
    EXPECT_TRUE(shownDialog(TFindReplaceDlg::Kind::Find));

    // With a default printer the button is not pressed at all; only the message shown without one
    // is checked.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        m_answerer.clear();
        button(Command::Print)->click();
        settle();
        EXPECT_EQ(m_answerer.texts(), QStringList{u"No printer is installed."_s});
    }
}

TEST_F(DocumentToolBarScenario, WithoutADictionaryTheSpellCheckButtonSaysWhy)
{
    buildPackage(Text, {});
    open();
    // An empty folder as the only place to look leaves the program without a dictionary. Setting
    // the language afterwards makes it look again.
    QTemporaryDir empty;
    SetDictionaryFolders({empty.path()});
    SpellChecking::instance().setLanguage(u"en"_s);
    settle();
    const QString why = u"No spelling dictionary is installed for the interface language or for English: "
                        "spell checking is off."_s;
    // The tool tip may say more than the reason, so it is searched, whereas the message after the
    // click has to be exactly this sentence.
    EXPECT_TRUE(button(Command::SpellCheck)->toolTip().contains(why)) << button(Command::SpellCheck)->toolTip().toStdString();
    m_answerer.clear();
    button(Command::SpellCheck)->click();
    settle();
    EXPECT_EQ(m_answerer.texts(), QStringList{why});
    // The folders are shared by the whole process, so they are put back for later tests. An empty
    // list restores the usual ones, as the plain tool tip below confirms.
    SetDictionaryFolders({});
    SpellChecking::instance().setLanguage(u"en"_s);
    settle();
    EXPECT_EQ(button(Command::SpellCheck)->toolTip(), u"Spell check"_s);
}

} // namespace
