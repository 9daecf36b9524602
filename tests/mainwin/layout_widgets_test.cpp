/*
 * Clicks the buttons of a DocumentToolBar and reads the result back from a QTextEdit's document.
 * The bar acts on the editor last handed to setEditor, so the formatting test clicks before an
 * editor is set, while it is set and after it is taken away. The other tests check that a button
 * needing a command shows once that command is set, and that the table button opens a dialog and
 * inserts at the caret. Modal dialogs are answered by a callback that has to be registered before
 * the click that opens them.
 */
#include "mainwin/forms/layout_widgets.h"
#include "support/modal_windows.h"

#include "support/qt_printers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTextTable>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Looks a button up by object name, so 7 finds WPToolButton7. findChild returns null for a number
// the bar does not have, and the callers use the result unchecked.
QToolButton *button(const DocumentToolBar &bar, int number)
{
    return bar.findChild<QToolButton *>(u"WPToolButton"_s + QString::number(number));
}

// textCursor() hands out a copy, so the selection reaches the editor only through setTextCursor.
void selectAll(QTextEdit &editor)
{
    QTextCursor cursor = editor.textCursor();
    cursor.select(QTextCursor::Document);
    editor.setTextCursor(cursor);
}

TEST(DocumentToolBar, FormatsTheSelectionOfItsEditorOnly)
{
    QWidget window;
    DocumentToolBar bar(u"WPToolBar1"_s, DocumentToolBar::Kind::RichText, &window);
    QTextEdit editor(&window);
    editor.setPlainText(u"coded text"_s);
    window.show();

    // Without an editor the buttons do nothing.
    selectAll(editor);
    QTest::mouseClick(button(bar, 1), Qt::LeftButton);
    EXPECT_LT(editor.textCursor().charFormat().fontWeight(), QFont::Bold);

    bar.setEditor(&editor);
    selectAll(editor);
    QTest::mouseClick(button(bar, 1), Qt::LeftButton);
    // The probe has its own place in the document, apart from the editor's selection. charFormat()
    // describes the character before the position, so position 3 reads the "d" of "coded". It is
    // read again below for italic and underline.
    QTextCursor probe(editor.document());
    probe.setPosition(3);
    EXPECT_GE(probe.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(button(bar, 1)->isChecked());

    QTest::mouseClick(button(bar, 7), Qt::LeftButton);   // centre
    EXPECT_TRUE(editor.alignment() & Qt::AlignHCenter);

    // A read-only editor is left as it is.
    editor.setReadOnly(true);
    QTest::mouseClick(button(bar, 2), Qt::LeftButton);
    EXPECT_FALSE(probe.charFormat().fontItalic());
    editor.setReadOnly(false);

    // The bar no longer acts on an editor it was taken from.
    bar.setEditor(nullptr);
    QTest::mouseClick(button(bar, 3), Qt::LeftButton);
    EXPECT_FALSE(probe.charFormat().fontUnderline());
}

TEST(DocumentToolBar, ButtonsWithoutTheirCommandAreNotShown)
{
    QWidget window;
    DocumentToolBar bar(u"WPToolBar1"_s, DocumentToolBar::Kind::RichText, &window);
    window.show();
    // Numbers 1 to 24 are looked up below, 7 of them hidden and 17 shown.
    ASSERT_EQ(bar.toolButtons().size(), 29);
    // Open, save, print, printer set-up, cut, find and replace wait for the window's commands; spell check
    // and create table act on the bar's editor.
    for (const int number : {10, 11, 12, 13, 15, 18, 19})
        EXPECT_FALSE(button(bar, number)->isVisible()) << number;
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 16, 17, 20, 21, 22, 23, 24})
        EXPECT_TRUE(button(bar, number)->isVisible()) << number;
    bool opened = false;
    bar.setCommand(DocumentToolBar::Command::Open, [&opened] { opened = true; });
    // The button must appear as soon as the command is set, with no second layout pass or
    // reopening of the window.
    EXPECT_TRUE(button(bar, 10)->isVisible());
    button(bar, 10)->click();
    EXPECT_TRUE(opened);
}

TEST(DocumentToolBar, CreateTableAsksRowsAndColumnsAndInsertsAtTheCaretOfAnEditableEditor)
{
    QWidget window;
    DocumentToolBar bar(u"DocumentToolBar1"_s, DocumentToolBar::Kind::RichText, &window);
    QTextEdit editor(&window);
    editor.setPlainText(u"Before after"_s);
    QTextCursor caret = editor.textCursor();
    // Position 6 lies between "Before" and the space, so the table has to split the text and the
    // undo has to join it again.
    caret.setPosition(6);
    editor.setTextCursor(caret);
    bar.setEditor(&editor);
    window.show();
    // Registered first because the click below returns only once the dialog has closed.
    WhenModal(u"CreateTableDlg"_s, [](QWidget *dialog) {
        dialog->findChild<QSpinBox *>(u"RowsEdit"_s)->setValue(3);
        dialog->findChild<QSpinBox *>(u"ColumnsEdit"_s)->setValue(4);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    bar.commandButton(DocumentToolBar::Command::CreateTable)->click();
    QTextTable *table = editor.textCursor().currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 4);
    EXPECT_EQ(editor.textCursor().position(), table->cellAt(0, 0).firstPosition());
    // One undo step takes it away.
    editor.undo();
    EXPECT_EQ(editor.toPlainText(), u"Before after"_s);

    // A read-only editor is not asked about.
    editor.setReadOnly(true);
    // No dialog callback is waiting here, so the refusal has to come before any question is asked.
    EXPECT_FALSE(InsertTableAtCaret(&editor, &window));
    EXPECT_EQ(editor.toPlainText(), u"Before after"_s);
}

} // namespace
