#include "mainwin/forms/layout_widgets.h"

#include "support/qt_printers.h"

#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QToolButton *button(const DocumentToolBar &bar, int number)
{
    return bar.findChild<QToolButton *>(u"WPToolButton"_s + QString::number(number));
}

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
    ASSERT_EQ(bar.toolButtons().size(), 29);
    // Open, save, print, printer set-up, cut, find, replace, spell check and create table.
    for (const int number : {10, 11, 12, 13, 15, 18, 19, 20, 21})
        EXPECT_FALSE(button(bar, number)->isVisible()) << number;
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 16, 17, 22, 23, 24})
        EXPECT_TRUE(button(bar, number)->isVisible()) << number;
}

} // namespace
