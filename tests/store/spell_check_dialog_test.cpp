/*
 * Runs the spelling dialog on a live editor without showing it, and checks what it does to text,
 * bookmarks and undo. Constructing the dialog finds the first misspelling from the caret, so the
 * caret must be placed first. Each button click deals with the current word and moves on, until
 * currentWord() turns false. Two misspellings in the fixture lie inside bookmarks, which shows
 * whether a correction keeps the marked range.
 */
#include "store/forms/spell_check_dialog.h"

#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/spell/spell_checking.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Owns the editor that a test's local dialog points to; the fixture outlives that dialog.
class SpellCheckDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SpellChecking::instance().setLanguage(u"en"_s);
        // The language is set before the wait, so that the dictionary obtained is the English one.
        // The assertion below keeps the test bodies, which dereference the pointer, from running
        // without it.
        m_dictionary = SpellChecking::instance().waitForDictionary();
        ASSERT_NE(m_dictionary, nullptr);
        m_editor.setPlainText(u"The qick brown fox. It jumpd over the dog."_s);
        // "qick" coded whole, "jumpd" coded together with the word after it.
        const int qick = int(m_editor.toPlainText().indexOf(u"qick"_s));
        const int jumpd = int(m_editor.toPlainText().indexOf(u"jumpd"_s));
        // Both ranges are measured in the text before marking and handed over in one call. "qick"
        // is 4 characters; "jumpd over" is 5 + 1 + 4 = 10.
        m_editor.InsertBookmarks({{qick, qick + 4, u"Speed"_s}, {jumpd, jumpd + 10, u"Move"_s}});
    }

    // Gives the text the named bookmark covers now. A lost bookmark yields "<gone>", so the
    // comparison fails readably instead of dereferencing an empty result.
    QString codedText(const QString &name) const
    {
        const auto mark = m_editor.richDocument()->findMark(MarkKind::Bookmark, name);
        return mark ? MarkText(m_editor.document(), *mark) : u"<gone>"_s;
    }

    void caretAt(int position)
    {
        QTextCursor cursor = m_editor.textCursor();
        cursor.setPosition(position);
        // textCursor() returns a copy, so the moved cursor has to be set back to take effect.
        m_editor.setTextCursor(cursor);
    }

    TnrDBWPRichText m_editor;
    const SpellDictionary *m_dictionary = nullptr;
};

TEST_F(SpellCheckDialogTest, ChangingACodedWordKeepsItsCodingAndTheCheckEndsWhereItBegan)
{
    caretAt(0);
    TSpellCheckDlg dialog(&m_editor, *m_dictionary, true);
    ASSERT_TRUE(dialog.currentWord());
    EXPECT_EQ(dialog.WordEdit->text(), u"qick"_s);
    // The word is selected in the editor, the suggestions offered, the first taken.
    EXPECT_EQ(m_editor.textCursor().selectedText(), u"qick"_s);
    ASSERT_FALSE(dialog.SuggestionList->findItems(u"quick"_s, Qt::MatchExactly).isEmpty());
    dialog.ChangeToEdit->setText(u"quick"_s);
    dialog.ChangeButton->click();
    EXPECT_EQ(codedText(u"Speed"_s), u"quick"_s);

    EXPECT_EQ(dialog.WordEdit->text(), u"jumpd"_s);
    dialog.ChangeToEdit->setText(u"jumped"_s);
    dialog.ChangeButton->click();
    // The corrected word is one letter longer, and the bookmark grows with it to 11 characters,
    // still ending after "over".
    EXPECT_EQ(codedText(u"Move"_s), u"jumped over"_s);
    // Object replacement characters are stripped so that the words alone are compared.
    EXPECT_EQ(m_editor.toPlainText().remove(QChar::ObjectReplacementCharacter),
              u"The quick brown fox. It jumped over the dog."_s);
    EXPECT_FALSE(dialog.currentWord());
    EXPECT_EQ(dialog.StateLabel->text(), u"The spelling check is complete."_s);
    EXPECT_FALSE(dialog.ChangeButton->isEnabled());
    EXPECT_FALSE(dialog.IgnoreButton->isEnabled());
    // Each change is one undo step.
    m_editor.undo();
    EXPECT_EQ(codedText(u"Move"_s), u"jumpd over"_s);
}

TEST_F(SpellCheckDialogTest, FromTheCaretToTheEndThenFromTheStartIgnoringAsAsked)
{
    m_editor.setPlainText(u"Wrold one. Wrold two. Secnd and thrid and thrid."_s);
    caretAt(int(m_editor.toPlainText().indexOf(u"cnd"_s)));   // inside "Secnd": checked from its start
    TSpellCheckDlg dialog(&m_editor, *m_dictionary, true);
    QStringList seen;
    // The loop relies on each click moving the dialog on. Five misspelled words give three stops:
    // "Secnd" is ignored once, while Ignore All on "thrid" and on "Wrold" also covers their second
    // occurrences.
    while (dialog.currentWord()) {
        seen.append(dialog.WordEdit->text());
        (dialog.WordEdit->text() == u"thrid"_s || dialog.WordEdit->text() == u"Wrold"_s ? dialog.IgnoreAllButton
                                                                                          : dialog.IgnoreButton)
            ->click();
    }
    EXPECT_EQ(seen, (QStringList{u"Secnd"_s, u"thrid"_s, u"Wrold"_s}));
    EXPECT_EQ(m_editor.toPlainText(), u"Wrold one. Wrold two. Secnd and thrid and thrid."_s);
}

TEST_F(SpellCheckDialogTest, AReadOnlyDocumentIsCheckedButNotChanged)
{
    m_editor.setReadOnly(true);
    // Filling and marking the text in SetUp may have set the flag; clearing it makes the last
    // check measure the dialog alone.
    m_editor.document()->setModified(false);
    const QString before = m_editor.toPlainText();
    caretAt(0);
    TSpellCheckDlg dialog(&m_editor, *m_dictionary, false);
    ASSERT_TRUE(dialog.currentWord());
    EXPECT_EQ(dialog.WordEdit->text(), u"qick"_s);
    EXPECT_FALSE(dialog.ChangeButton->isEnabled());
    EXPECT_FALSE(dialog.ChangeToEdit->isEnabled());
    dialog.ChangeButton->click();   // disabled: nothing happens
    EXPECT_EQ(dialog.WordEdit->text(), u"qick"_s);
    // Ignoring needs no write access, so the check still moves to the next word.
    dialog.IgnoreButton->click();
    EXPECT_EQ(dialog.WordEdit->text(), u"jumpd"_s);
    EXPECT_EQ(m_editor.toPlainText(), before);
    EXPECT_FALSE(m_editor.document()->isModified());
}

} // namespace
