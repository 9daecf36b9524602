/*
 * Fills a codebook model from text lines and checks what the tree, the code box and the mark
 * records make of it. The model is the common source: FillCodebookTree and FillCodebookCombo build
 * items that carry their model index in CodebookIndexRole, so a view item can be traced back to
 * its line. Refilling must keep what the user had open, selected or typed. The last test uses an
 * editor instead and compares a mark's record with the editor's own line geometry.
 */
#include "mainwin/forms/codebook_views.h"

#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"

#include "support/qt_printers.h"

#include <QTextCursor>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Depth is written in front of the name: tabs for a category, backslashes for a code. Inner with
// one tab lies beneath Work, and Hidden with two backslashes lies beneath Inner. The model numbers
// the lines from 0, so Stress is item 1.
QStringList SampleLines()
{
    return {u"Work\t0\tabout work\t255"_s,
            u"\\Stress\tA long description that is certainly wider than four hundred pixels when it is drawn in "
            u"the tree's font, so that it wraps\t\t\t255\t2\t\t"_s,
            u"\tInner\t7\t\t255"_s,
            u"\\\\Hidden\t\t\t\t65280\t4\t\t"_s,
            u"Home\t6\t\t255"_s,
            u"\\Family\t\t\t\t255\t3\t\t"_s};
}

TEST(CodebookViews, TreeKeepsExpansionAndSelectionAcrossFills)
{
    CodebookModel model;
    model.ParseCodebook(SampleLines(), false);
    QTreeWidget tree;
    FillCodebookTree(&tree, model);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem *work = tree.topLevelItem(0);
    EXPECT_TRUE(work->isExpanded());
    EXPECT_TRUE(work->font(0).bold());
    QTreeWidgetItem *stress = work->child(0);
    EXPECT_TRUE(stress->toolTip(0).contains(u"\r\n"_s));
    QString description = model.item(1).columns[DescriptionColumn];
    // Breaks and blanks are taken out of both sides, so the check holds wherever the tree's font
    // makes the lines wrap.
    EXPECT_EQ(stress->toolTip(0).remove(u"\r\n"_s).remove(u' '), description.remove(u' '));
    EXPECT_EQ(stress->data(0, CodebookIndexRole).toInt(), 1);
    QTreeWidgetItem *inner = work->child(1);
    EXPECT_FALSE(inner->font(0).bold());   // a hidden category
    EXPECT_EQ(tree.topLevelItem(1)->child(0)->text(0), u"Family"_s);

    // Pictures differ by state; codes of different colours differ.
    const auto key = [](int state, WinColor colour) { return CodebookStateIcon(state, colour).pixmap(16).toImage(); };
    EXPECT_NE(key(0, 255), key(6, 255));
    EXPECT_NE(key(2, 255), key(2, 65280));
    EXPECT_NE(key(2, 255), key(4, 255));

    work->setExpanded(false);
    tree.setCurrentItem(inner->child(0));
    // Passing true adds to the lines already parsed, which makes three top items. Work must stay
    // collapsed, while Another, which the tree has not shown before, starts expanded.
    model.ParseCodebook({u"Another\t0\t\t255"_s, u"\\x\t\t\t\t255\t2\t\t"_s}, true);
    FillCodebookTree(&tree, model);
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    EXPECT_FALSE(tree.topLevelItem(0)->isExpanded());
    EXPECT_TRUE(tree.topLevelItem(2)->isExpanded());
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0), u"Hidden"_s);
}

TEST(CodebookViews, ComboKeepsItsTextWhenRefilled)
{
    CodebookModel model;
    model.ParseCodebook(SampleLines(), false);
    TTreeCombo combo;
    combo.setText(u"Work\\Stress"_s);
    FillCodebookCombo(&combo, model);
    EXPECT_EQ(combo.text(), u"Work\\Stress"_s);
    EXPECT_EQ(combo.itemOfPath(combo.text())->data(0, CodebookIndexRole).toInt(), 1);
}

TEST(CodebookViews, EditorRecordsTakeTheLinesOfTheirObjects)
{
    TnrDBWPRichText editor;
    editor.resize(400, 300);
    editor.show();
    editor.document()->setPlainText(u"first line\nsecond line\nthird line\nfourth line"_s);
    QTextCursor cursor(editor.document());
    cursor.setPosition(2);
    cursor.setPosition(26, QTextCursor::KeepAnchor);   // into the third paragraph
    editor.setTextCursor(cursor);
    // The selection runs from the first to the third paragraph (which starts at 23), so the
    // record's top and bottom come from different lines.
    const TextMark mark = editor.InsertBookmark(u"Code:1&A%^X-000"_s + QChar(0x00A6));
    TnrBookmarkData data;
    ASSERT_TRUE(ParseBookmarkData(&editor, mark.startPos, data));
    EXPECT_EQ(data.StartPos, mark.textStart());
    EXPECT_EQ(data.EndPos, mark.endPos);
    EXPECT_EQ(data.StartY, editor.LineTop(mark.startPos));
    EXPECT_EQ(data.EndY, editor.LineTop(mark.endPos) + editor.LineHeight(mark.endPos));
    EXPECT_GT(data.EndY, data.StartY);
    EXPECT_GT(data.LabelY, data.StartY);
    EXPECT_LT(data.LabelY, data.EndY);

    QTextCursor edit(editor.document());
    edit.insertText(u"new first paragraph\n"_s);
    ASSERT_TRUE(RecomputeMarkPositions(&editor, data));
    // The inserted paragraph is 19 characters and its separator, so the start moves by 20; mark
    // itself still holds the position from before the edit.
    EXPECT_EQ(data.StartPos, mark.textStart() + 20);
    EXPECT_GT(data.StartY, editor.LineTop(0));
    EXPECT_FALSE(ParseBookmarkData(static_cast<const TnrDBWPRichText *>(nullptr), 0, data));
}

} // namespace
