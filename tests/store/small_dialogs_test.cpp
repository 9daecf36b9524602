/*
 * Drives a modal description box and a hidden holder of scratch widgets through their real
 * controls. The modal call does not return until its box closes, so a test first registers an
 * action with whenShown and then opens the box; the action edits the fields and closes it. The
 * holder is one shared object, so its test empties the tree and the grid after use.
 */
#include "store/forms/small_dialogs.h"

#include "platform/richtext/editor/rich_text_editor.h"

#include "support/modal_windows.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Acts on the description box as soon as it is shown.
void whenShown(const std::function<void(TEditDescDlg *)> &act)
{
    // The finder runs EditDescDlg() when the box is looked for, not at registration. The cast in
    // the last argument holds because that finder returns nothing but this dialog.
    WhenShown(
        u"description box"_s, []() -> QWidget * { return EditDescDlg(); },
        [act](QWidget *box) { act(static_cast<TEditDescDlg *>(box)); });
}

} // namespace

TEST(EditDescDlg, OkHandsBackTitleAndDescriptionLineByLine)
{
    QString title = u"Cloud 1"_s;
    QString description = u"first\r\nsecond\r\n"_s;
    // Registered before the call below, which blocks; an action set afterwards would come too
    // late.
    whenShown([](TEditDescDlg *box) {
        EXPECT_EQ(box->Title->text(), u"Cloud 1"_s);
        // The CR LF breaks passed in show as plain line feeds in the memo, the final one included.
        EXPECT_EQ(box->Description->toPlainText(), u"first\nsecond\n"_s);
        box->Title->setText(u"Words of joy"_s);
        box->Description->setPlainText(u"one\ntwo"_s);
        QTest::mouseClick(box->OkButton, Qt::LeftButton);
    });
    EXPECT_TRUE(EditDescDlg()->EditDescription(title, description));
    EXPECT_EQ(title, u"Words of joy"_s);
    // Each memo line comes back ended by CR LF, so "one\ntwo" gains a break after its last line
    // too.
    EXPECT_EQ(description, u"one\r\ntwo\r\n"_s);

    // An empty memo gives an empty description, not an empty line.
    whenShown([](TEditDescDlg *box) {
        box->Description->clear();
        box->accept();
    });
    EXPECT_TRUE(EditDescDlg()->EditDescription(title, description));
    EXPECT_EQ(description, QString());
}

TEST(EditDescDlg, ClosingTheWindowLeavesBothUnchanged)
{
    QString title = u"Kept"_s;
    QString description = u"as it was\r\n"_s;
    whenShown([](TEditDescDlg *box) {
        box->Title->setText(u"changed"_s);
        // Closing the window counts as cancelling, so the edited title must not reach the caller's
        // string.
        box->close();
    });
    EXPECT_FALSE(EditDescDlg()->EditDescription(title, description));
    EXPECT_EQ(title, u"Kept"_s);
    EXPECT_EQ(description, u"as it was\r\n"_s);
    EXPECT_GE(EditDescDlg()->width(), 400);
    EXPECT_GE(EditDescDlg()->height(), 240);
}

TEST(ScratchHolder, LendsATreeAndAGridAndIsNeverShown)
{
    TTT *holder = TT();
    // Repeated calls return the same pointer, so contents left behind are seen by the next user.
    EXPECT_EQ(TT(), holder);
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(holder->TempGrid->verticalHeader()->defaultSectionSize(), 21);
    EXPECT_TRUE(holder->TempGrid->showGrid());
    holder->TempGrid->setRowCount(1);
    holder->TempGrid->setColumnCount(1);
    // The grid takes ownership of the item; the row and column must exist first.
    holder->TempGrid->setItem(0, 0, new QTableWidgetItem(u"kept"_s));
    QTest::mouseClick(holder->TempGrid->viewport(), Qt::LeftButton);   // a click does nothing
    EXPECT_EQ(holder->TempGrid->item(0, 0)->text(), u"kept"_s);
    new QTreeWidgetItem(holder->TempTree, {u"Page"_s});
    EXPECT_EQ(holder->TempTree->topLevelItemCount(), 1);
    holder->TempTree->clear();
    holder->TempGrid->setRowCount(0);

    // The two editors convert rich text headless.
    for (TnrDBWPRichText *editor : {holder->WPRichText1, holder->WPRichText2}) {
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    (void)holder->WPRichText1->LoadText(u"{\\rtf1 Hello {\\*\\bkmkstart Joy}world{\\*\\bkmkend Joy}}"_s);
    EXPECT_EQ(holder->WPRichText1->Bookmarks().size(), 1);
    EXPECT_TRUE(holder->WPRichText1->toPlainText().contains(u"world"_s));
}
