/*
 * Drives the thesaurus category dialog and its category editor against the program's own
 * ThesaurusList, whose entries are strings of the form "NAME\tword|word|". The fixture puts two
 * known categories into that list and replaces the running of the editor with a function that
 * types prepared text and presses a button. A test sets the typed values, clicks a button of the
 * dialog, and then compares the stored strings, the two list boxes and the messages caught. The
 * stored order and the shown order differ: the box is sorted, the list is not.
 */
#include "analysis/forms/thesaurus_dialogs.h"

#include "analysis/thesaurus.h"
#include "store/program_state.h"

#include "support/qt_printers.h"
#include "support/scripted_answerer.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// The order of the members matters: kept fills ThesaurusList before dialog is built on it, and the
// dialog is destroyed before the old list is put back. The constructor body runs after all members
// exist, so the function it installs may use those declared below the dialog.
class ThesaurusDialog : public testing::Test
{
protected:
    ThesaurusDialog()
    {
        dialog.FillCatList();
        // The category editor is answered by typing into it and pressing OK (or Cancel).
        dialog.RunEditor = [this](TThesaurusEditorDlg &editor) {
            ++editorRuns;
            shownName = editor.CatName->text();
            shownContent = editor.CatContent->toPlainText();
            // A null string leaves the field as the dialog filled it, which is how a test changes
            // only the words and keeps the name.
            if (!typedName.isNull()) {
                // Selected first so that the typed text replaces the present name; an edit would
                // otherwise yield something like WARWARS.
                editor.CatName->selectAll();
                QTest::keyClicks(editor.CatName, typedName);
            }
            if (!typedContent.isNull()) {
                editor.CatContent->selectAll();
                QTest::keyClicks(editor.CatContent, typedContent);
            }
            // Read before the click, since it is the state after typing that counts.
            okEnabled = editor.OKBtn->isEnabled();
            // A click on a disabled button does nothing, so the result is set beforehand and such
            // a run counts as cancelled.
            editor.setResult(QDialog::Rejected);
            QTest::mouseClick(pressOk ? editor.OKBtn : editor.CancelBtn, Qt::LeftButton);
            return editor.result();
        };
    }

    void select(const QString &name)
    {
        const auto items = dialog.CatList->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        dialog.CatList->setCurrentItem(items.first());
    }

    // The dialog edits the program's own list, as Text Retrieval opens it.
    struct KeptList
    {
        // The initializer copies the old list before the body overwrites it, and the destructor
        // puts it back for the tests that follow.
        KeptList() : saved(ThesaurusList) { ThesaurusList = {u"WAR\tbattle|conflict|"_s, u"PEACE\ttruce|"_s}; }
        ~KeptList() { ThesaurusList = saved; }
        QStringList saved;
    } kept;
    ScriptedAnswerer answerer;
    // A second name for the same list, not a copy, so it shows each change the dialog makes.
    QStringList &thesaurus = ThesaurusList;
    TThesaurusDlg dialog{ThesaurusList};
    QString typedName;
    QString typedContent;
    bool pressOk = true;
    int editorRuns = 0;
    bool okEnabled = false;
    QString shownName;
    QString shownContent;
};

} // namespace

// WAR is stored first but PEACE is shown first. Until a category is selected there is nothing to
// edit, delete or insert. The "|" after the last word does not produce an empty third item.
TEST_F(ThesaurusDialog, ShowsSortedCategoriesAndTheirWords)
{
    EXPECT_EQ(dialog.windowTitle(), u"Thesaurus Editor"_s);
    EXPECT_EQ(itemTexts(dialog.CatList), (QStringList{u"PEACE"_s, u"WAR"_s}));
    EXPECT_FALSE(dialog.EditBtn->isEnabled());
    EXPECT_FALSE(dialog.DeleteBtn->isEnabled());
    EXPECT_FALSE(dialog.InsertBtn->isEnabled());
    select(u"WAR"_s);
    EXPECT_EQ(itemTexts(dialog.WordList), (QStringList{u"battle"_s, u"conflict"_s}));
    EXPECT_TRUE(dialog.EditBtn->isEnabled());
    EXPECT_TRUE(dialog.InsertBtn->isEnabled());
}

TEST_F(ThesaurusDialog, NewAddsACategoryAndRefusesADuplicate)
{
    typedName = u"calm, quiet;|x"_s;      // blanks, ",", ";" and "|" are refused; input is upper case
    typedContent = u"still (quiet)  still\rhush @once, done"_s;
    QTest::mouseClick(dialog.NewBtn, Qt::LeftButton);
    EXPECT_EQ(editorRuns, 1);
    EXPECT_TRUE(shownName.isEmpty());
    EXPECT_TRUE(okEnabled);
    // The refused characters vanish from the name, leaving CALMQUIETX. In the words "(", ")", "@"
    // and "," are dropped, blanks and the line break separate, the second "still" is merged, and
    // the rest is sorted. The entry goes to the end of the list, while the box shows it first.
    EXPECT_EQ(thesaurus.last(), u"CALMQUIETX\tdone|hush|once|quiet|still|"_s);
    EXPECT_EQ(dialog.SelectedName(), u"CALMQUIETX"_s);
    EXPECT_EQ(itemTexts(dialog.CatList), (QStringList{u"CALMQUIETX"_s, u"PEACE"_s, u"WAR"_s}));
    EXPECT_TRUE(answerer.texts().isEmpty());

    // Typed in lower case, but the editor turns it into PEACE, which exists. The stored entry
    // keeps "truce".
    typedName = u"peace"_s;
    typedContent = u"again"_s;
    QTest::mouseClick(dialog.NewBtn, Qt::LeftButton);
    EXPECT_EQ(answerer.texts(), QStringList{u"A category with this name already exists!"_s});
    EXPECT_EQ(thesaurus.size(), 3);
    EXPECT_EQ(thesaurus.at(1), u"PEACE\ttruce|"_s);

    pressOk = false;   // Cancel adds nothing
    typedName = u"OTHER"_s;
    QTest::mouseClick(dialog.NewBtn, Qt::LeftButton);
    EXPECT_EQ(thesaurus.size(), 3);
}

// Content made only of blanks holds no word, and a name made only of refused characters stays
// empty; either one keeps OK disabled. The editor is left through Cancel, so the list keeps its 2
// entries.
TEST_F(ThesaurusDialog, OkNeedsANameAndWords)
{
    typedName = u"EMPTY"_s;
    typedContent = u"   "_s;
    pressOk = false;
    QTest::mouseClick(dialog.NewBtn, Qt::LeftButton);
    EXPECT_FALSE(okEnabled);
    typedName = u" ,;"_s;
    typedContent = u"word"_s;
    QTest::mouseClick(dialog.NewBtn, Qt::LeftButton);
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(thesaurus.size(), 2);
}

// Pasting does not go through the key presses the other tests use, so it is checked on an editor
// of its own. Blanks survive in the words, where they separate, but not in the name.
TEST_F(ThesaurusDialog, PastedCharactersAreRefusedToo)
{
    TThesaurusEditorDlg editor;
    QApplication::clipboard()->setText(u"a (b), @c"_s);
    editor.CatContent->setFocus();
    editor.CatContent->paste();
    EXPECT_EQ(editor.CatContent->toPlainText(), u"a b c"_s);
    QApplication::clipboard()->setText(u"pe ace|x;y"_s);
    editor.CatName->paste();
    EXPECT_EQ(editor.CatName->text(), u"PEACEXY"_s);
}

TEST_F(ThesaurusDialog, EditRenamesKeepsItsPlaceAndRefusesAnotherCategorysName)
{
    select(u"WAR"_s);
    typedName = u"WARS"_s;
    typedContent = u"fight battle"_s;
    QTest::mouseClick(dialog.EditBtn, Qt::LeftButton);
    EXPECT_EQ(shownName, u"WAR"_s);
    // The editor shows the words with a blank after each one, the last included, so more words can
    // be typed straight on.
    EXPECT_EQ(shownContent, u"battle conflict "_s);
    // The typed words replace the old ones, so "conflict" is gone, and the entry stays at index 0
    // under its new name.
    EXPECT_EQ(thesaurus, (QStringList{u"WARS\tbattle|fight|"_s, u"PEACE\ttruce|"_s}));
    EXPECT_EQ(dialog.SelectedName(), u"WARS"_s);

    // Keeping its own name must not count as a duplicate; only the name of another category is
    // refused, as the PEACE attempt below shows.
    typedName = QString();   // the same name with new words
    typedContent = u"war"_s;
    QTest::mouseClick(dialog.EditBtn, Qt::LeftButton);
    EXPECT_EQ(thesaurus.first(), u"WARS\twar|"_s);

    typedName = u"PEACE"_s;
    typedContent = u"x"_s;
    QTest::mouseClick(dialog.EditBtn, Qt::LeftButton);
    EXPECT_EQ(answerer.texts(), QStringList{u"A category with this name already exists"_s});
    EXPECT_EQ(thesaurus, (QStringList{u"WARS\twar|"_s, u"PEACE\ttruce|"_s}));
}

TEST_F(ThesaurusDialog, DeleteRemovesAtOnce)
{
    select(u"PEACE"_s);
    QTest::mouseClick(dialog.DeleteBtn, Qt::LeftButton);
    EXPECT_EQ(thesaurus, QStringList{u"WAR\tbattle|conflict|"_s});
    EXPECT_EQ(itemTexts(dialog.CatList), QStringList{u"WAR"_s});
    // No question comes before the deletion, so a click on the button is final for the list.
    EXPECT_TRUE(answerer.texts().isEmpty());
}

TEST_F(ThesaurusDialog, InsertChoosesTheReferenceAndCloseChoosesNothing)
{
    // Emptied so that a text left by an earlier use cannot pass for the result of this click.
    ThesaurusInsertText.clear();
    select(u"WAR"_s);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(dialog.InsertBtn, Qt::LeftButton);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    // The choice is handed over through this global, as the category name with "@" in front.
    EXPECT_EQ(ThesaurusInsertText, u"@WAR"_s);

    QTest::mouseClick(dialog.CloseBtn, Qt::LeftButton);
    // The same dialog finishes a second time, so the spy holds both results: Accepted from Insert,
    // then Rejected from Close.
    ASSERT_EQ(finished.size(), 2);
    EXPECT_EQ(finished.at(1).at(0).toInt(), int(QDialog::Rejected));
    EXPECT_EQ(thesaurus.size(), 2);
}

TEST_F(ThesaurusDialog, WordListGivesTheFocusBack)
{
    dialog.show();
    // A widget has the focus only in an active window, so the dialog must really be on screen
    // before the check means anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    dialog.WordList->setFocus();
    // Lets queued events run, so that focus passed on later than the setFocus() call has also
    // arrived at CatList.
    QApplication::processEvents();
    EXPECT_FALSE(dialog.WordList->hasFocus());
    EXPECT_TRUE(dialog.CatList->hasFocus());
}
