#include "mainwin/window/main_window.h"

#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/codebook_views.h"
#include "store/coding/mark_layout.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/random_id.h"

#include "coding_window_fixture.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using namespace CodingFixture;

class CodingWindowTest : public CodingWindowFixture
{
};

TEST_F(CodingWindowTest, EachCodingPathGivesOneMarkAndKeepsTheReadOnlyState)
{
    buildPackage(Text, {});
    TMain &window = open();
    ASSERT_EQ(window.CurrentDocVar, u"DOC"_s);
    ASSERT_TRUE(window.CodeBtn->isVisible());
    EXPECT_FALSE(window.CodeBtn->isEnabled());
    window.TheMemo->setFocus();
    QApplication::setActiveWindow(&window);

    struct Path
    {
        const char *name;
        QString code;
        QString coded;
        std::function<void()> run;
    };
    const Path paths[] = {
        {"button", u"Stress"_s, u"Alpha"_s,
         [&] {
             select(positionOf(u"Alpha"_s), positionOf(u"Alpha"_s) + 5);
             // A code chosen with its category path codes the code alone.
             window.CodeList2->setText(u"Zeta\\Stress"_s);
             settle();
             ASSERT_TRUE(window.CodeBtn->isEnabled());
             QTest::mouseClick(window.CodeBtn, Qt::LeftButton);
         }},
        {"double_click", u"Family"_s, u"gamma"_s,
         [&] {
             select(positionOf(u"gamma"_s), positionOf(u"gamma"_s) + 5);
             window.CodeList->setCurrentItem(treeItem(u"Family"_s));
             Q_EMIT window.CodeList->itemDoubleClicked(treeItem(u"Family"_s), 0);
         }},
        {"drop", u"Stress"_s, u"epsilon"_s, [&] { dropCode(u"Stress"_s, positionOf(u"epsilon"_s) + 2); }},
        {"shortcut", u"Hours"_s, u"theta"_s,
         [&] {
             select(positionOf(u"theta"_s) + 1, positionOf(u"theta"_s) + 1);
             QTest::keyClick(window.TheMemo, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
         }},
    };
    for (const bool readOnly : {true, false}) {
        for (const Path &path : paths) {
            SCOPED_TRACE(std::string(path.name) + (readOnly ? " read-only" : " writable"));
            window.TheMemo->setReadOnly(readOnly);
            window.TheMemo->document()->setModified(false);
            const QList<TextMark> before = window.TheMemo->Bookmarks();
            path.run();
            settle();
            const QList<TextMark> added = newMarks(before);
            ASSERT_EQ(added.size(), 1);
            EXPECT_TRUE(added.at(0).name.startsWith(path.code + u':' + TodayNumber() + u'&' + CoderName + u"%^"_s))
                << added.at(0).name.toStdString();
            EXPECT_TRUE(added.at(0).name.endsWith(u"-000"_s + Bar));
            // The second round codes inside the first round's codings.
            EXPECT_EQ(markedText(added.at(0)).remove(Marker::BookmarkStart).remove(Marker::BookmarkEnd), path.coded);
            EXPECT_EQ(window.TheMemo->isReadOnly(), readOnly);
            EXPECT_TRUE(window.TheMemo->document()->isModified());
            // The margin shows it.
            EXPECT_GE(window.LocationListIndexof(added.at(0).name), 0);
        }
    }
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(window.MarkLayoutList.size(), 8);
    EXPECT_TRUE(window.RemoveCodeBtn->isEnabled());
    EXPECT_TRUE(window.Save1->isEnabled());

    // Coding inside a coding nests a second mark; both stay. With Ctrl held the new text stays selected.
    const int alpha = positionOf(u"Alpha"_s);
    select(alpha + 1, alpha + 3);
    window.CodeList2->setText(u"Hours"_s);
    window.CtrlHeld = true;
    window.ApplyCode1->trigger();
    window.CtrlHeld = false;
    EXPECT_EQ(window.TheMemo->SelectedPlainText(), u"lp"_s);
    settle();
    EXPECT_EQ(window.MarkLayoutList.size(), 9);
}

TEST_F(CodingWindowTest, DroppedCodesTakeTheWordTheSentenceOrTheSelection)
{
    buildPackage(Text, {});
    TMain &window = open();
    const auto lastAdded = [&](const QList<TextMark> &before) {
        const QList<TextMark> added = newMarks(before);
        return added.size() == 1 ? markedText(added.at(0)) : u"<%1 marks>"_s.arg(added.size());
    };

    QList<TextMark> before = window.TheMemo->Bookmarks();
    dropCode(u"Hours"_s, positionOf(u"theta"_s) + 2, Qt::AltModifier);
    EXPECT_EQ(lastAdded(before), u"Eta theta iota."_s);
    // The dropped mark becomes the hovered one.
    EXPECT_TRUE(window.SelectedMarkName.startsWith(u"Hours:"_s));

    // A single selected character gives way to the word under the drop.
    select(0, 1);
    before = window.TheMemo->Bookmarks();
    dropCode(u"Stress"_s, positionOf(u"zeta"_s) + 1);
    EXPECT_EQ(lastAdded(before), u"zeta"_s);

    // A longer selection is coded wherever the code lands.
    select(positionOf(u"Alpha"_s), positionOf(u"Alpha"_s) + 10);
    before = window.TheMemo->Bookmarks();
    dropCode(u"Stress"_s, positionOf(u"iota"_s));
    EXPECT_EQ(lastAdded(before), u"Alpha beta"_s);
    EXPECT_TRUE(m_answerer.texts().isEmpty());

    // Beside the text there is nothing to code.
    select(0, 0);
    before = window.TheMemo->Bookmarks();
    CodeDragActive = true;
    CodeDragIndex = modelIndex(u"Stress"_s);
    QMimeData data;
    data.setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(CodeDragIndex));
    const QDropEvent beside(QPointF(window.TheMemo->viewport()->width() - 3, window.TheMemo->viewport()->height() - 3),
                            Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    window.TheMemoDragDrop(&beside);
    EXPECT_EQ(m_answerer.texts(), QStringList{u"No text under the mouse cursor!"_s});
    EXPECT_TRUE(newMarks(before).isEmpty());
    EXPECT_FALSE(CodeDragActive);

    // A category is not taken, nor a drop that no drag from the tree started.
    CodeDragActive = true;
    CodeDragIndex = modelIndex(u"Zeta"_s);
    QMimeData category;
    category.setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(CodeDragIndex));
    const QDropEvent onCategory(QPointF(pointOf(2)), Qt::CopyAction, &category, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(window.TheMemoDragOver(&onCategory));
    window.TheMemoDragDrop(&onCategory);
    dropCode(u"Stress"_s, 2);
    const int afterCategory = window.TheMemo->Bookmarks().size();
    CodeDragActive = false;
    window.TheMemoDragDrop(&onCategory);
    EXPECT_EQ(window.TheMemo->Bookmarks().size(), afterCategory);
    EXPECT_EQ(newMarks(before).size(), 1);   // only the code dropped while dragging

    // A coder who may not assign codings codes nothing by dropping.
    RightsString[RightAssignRemoveCodings] = u'0';
    before = window.TheMemo->Bookmarks();
    dropCode(u"Stress"_s, positionOf(u"beta"_s) + 1);
    EXPECT_TRUE(newMarks(before).isEmpty());
}

TEST_F(CodingWindowTest, ShortcutsCodeOnlyWithTheRightsAndARichTextDocument)
{
    buildPackage(Text, {});
    TMain &window = open();
    QApplication::setActiveWindow(&window);
    window.TheMemo->setFocus();
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(window.TheMemo, key, Qt::ControlModifier | Qt::ShiftModifier);
    };
    select(positionOf(u"beta"_s) + 2, positionOf(u"beta"_s) + 2);
    press(Qt::Key_K);   // no code uses K
    EXPECT_TRUE(window.TheMemo->Bookmarks().isEmpty());

    // A key no code uses goes on to the editor: Ctrl+Shift+Z stays Redo.
    window.TheMemo->textCursor().insertText(u"X"_s);
    window.TheMemo->undo();
    ASSERT_EQ(window.TheMemo->toPlainText(), Text);
    press(Qt::Key_Z);
    EXPECT_TRUE(window.TheMemo->toPlainText().contains(u"beXta"_s)) << window.TheMemo->toPlainText().toStdString();
    window.TheMemo->undo();

    RightsString[RightAssignRemoveCodings] = u'0';
    press(Qt::Key_H);
    EXPECT_TRUE(window.TheMemo->Bookmarks().isEmpty());
    RightsString[RightAssignRemoveCodings] = u'1';
    RightsString[RightCodingFeatures] = u'0';
    press(Qt::Key_H);
    EXPECT_TRUE(window.TheMemo->Bookmarks().isEmpty());
    RightsString[RightCodingFeatures] = u'1';

    press(Qt::Key_H);
    ASSERT_EQ(window.TheMemo->Bookmarks().size(), 1);
    EXPECT_EQ(markedText(window.TheMemo->Bookmarks().at(0)), u"beta"_s);
    // The new mark is drawn at once, not selected.
    EXPECT_EQ(layoutNames(), QStringList{u"Hours"_s});
    EXPECT_FALSE(window.TheMemo->textCursor().hasSelection());

    // A plain-text memo keeps no marks.
    window.TextList->setCurrentIndex(window.TextList->findText(u"NOTE"_s));
    window.TextListChange(window.TextList);
    settle();
    ASSERT_EQ(window.TheMemo->saveFormat(), DocumentFormat::Ansi);
    window.TheMemo->setFocus();
    select(2, 2);
    press(Qt::Key_H);
    EXPECT_TRUE(window.TheMemo->Bookmarks().isEmpty());
    window.CodeList2->setText(u"Hours"_s);
    select(0, 7);
    window.ApplyCode1->trigger();
    EXPECT_TRUE(window.TheMemo->Bookmarks().isEmpty());
}

TEST_F(CodingWindowTest, MarginShowsWhatTheCoderMaySeeWithHintsAndThePopup)
{
    const QString comment = u"<b>x</b>"_s + QChar(Marker::CommentEnd);
    // The commented coding has a line of its own.
    buildPackage(u"Alpha beta gamma. Delta epsilon zeta.\nEta theta iota.\n\nThe end."_s, {{u"Stress:45000&"_s + u"Tulip"_s + u"%^AAAAAAAAA-000"_s + Bar, 6, 16},
                        {u"Breaks:45000&Tulip%^BBBBBBBBB-000"_s + Bar, 18, 23},
                        {u"Family:45000&Bob%^CCCCCCCCC-000"_s + Bar, 24, 31},
                        {u"Hours:45000&Tulip%^DDDDDDDDD-400"_s + Bar + comment, 42, 47}});
    ASSERT_EQ(CoderName, u"Tulip"_s);
    TMain &window = open();
    // The hidden code has neither bracket nor label.
    EXPECT_EQ(layoutNames(), (QStringList{u"Stress"_s, u"Family"_s, u"Hours"_s}));
    EXPECT_TRUE(window.RemoveCodeBtn->isEnabled());
    EXPECT_EQ(window.CodedText(u"Stress"_s), u"beta gamma\r\n"_s);

    // Another coder's coding is absent for a coder who may not see it.
    RightsString[RightViewOtherUsersCodings] = u'0';
    window.RefreshMarks(&window, true);
    EXPECT_EQ(layoutNames(), (QStringList{u"Stress"_s, u"Hours"_s}));

    // The commented coding: a box of its memo type, a hint that shows the comment as it was written.
    const TnrBookmarkData hours = window.MarkLayoutList.at(window.LocationListIndexof(
        u"Hours:45000&Tulip%^DDDDDDDDD-400"_s + Bar + comment));
    EXPECT_TRUE(hours.HasComment);
    EXPECT_EQ(hours.MemoType, 4);
    EXPECT_EQ(hours.Colour, WinColor(65280));
    window.Image1MouseMove(QPoint(hours.X + 12, hours.LabelY + 3));
    ASSERT_TRUE(window.HTMLHint1->isShowing());
    EXPECT_TRUE(window.HTMLHint1->hintText().contains(u"<B>Comment: </B>&lt;b&gt;x&lt;/b&gt;"_s))
        << window.HTMLHint1->hintText().toStdString();
    QTextDocument shown;
    shown.setHtml(window.HTMLHint1->text());
    EXPECT_TRUE(shown.toPlainText().contains(u"Comment: <b>x</b>"_s)) << shown.toPlainText().toStdString();
    EXPECT_TRUE(shown.toPlainText().contains(u"Category: Zeta"_s));
    EXPECT_EQ(window.Image1->cursor().shape(), Qt::PointingHandCursor);
    window.Image1MouseMove(QPoint(hours.X + 4, (hours.StartY + hours.EndY) / 2));
    EXPECT_EQ(window.Image1->cursor().shape(), Qt::CrossCursor);
    window.Image1MouseMove(QPoint(window.Image1->width() - 1, window.Image1->height() - 1));
    EXPECT_FALSE(window.HTMLHint1->isShowing());

    // A click selects the coding's text; a right click opens the coding menu for a coder with both rights.
    const TnrBookmarkData stress = window.MarkLayoutList.at(0);
    const QPoint bracket(stress.X + 4, stress.StartY + 4);
    window.Image1MouseDown(Qt::LeftButton, Qt::NoModifier, bracket);
    EXPECT_EQ(window.TheMemo->SelectedPlainText(), u"beta gamma"_s);
    EXPECT_TRUE(window.SelectedMarkName.startsWith(u"Stress:"_s));
    EXPECT_FALSE(window.PopupCoding->isVisible());
    window.Image1MouseDown(Qt::RightButton, Qt::NoModifier, bracket);
    EXPECT_TRUE(window.PopupCoding->isVisible());
    // The coding commands are offered with their dialogs.
    EXPECT_TRUE(window.Deletebookmark1->isVisible());
    EXPECT_TRUE(window.Comment1->isVisible());
    EXPECT_TRUE(window.Leavemenu1->isVisible());
    window.PopupCoding->hide();
    for (const int right : {RightAssignRemoveCodings, RightCodingFeatures}) {
        RightsString[right] = u'0';
        window.Image1MouseDown(Qt::RightButton, Qt::NoModifier, bracket);
        EXPECT_FALSE(window.PopupCoding->isVisible()) << right;
        RightsString[right] = u'1';
    }
    // A click beside every mark forgets the hovered one.
    window.Image1MouseDown(Qt::LeftButton, Qt::NoModifier, QPoint(window.Image1->width() - 1, 1));
    EXPECT_TRUE(window.SelectedMarkName.isEmpty());

    // Colour by coder: the colour list of coders (none stored) gives red.
    window.Bycoder1->trigger();
    EXPECT_TRUE(window.ColorByCoder);
    EXPECT_EQ(window.MarkLayoutList.at(0).Colour, WinColor(255));
    window.Bycode1->trigger();
    EXPECT_EQ(window.MarkLayoutList.at(0).Colour, WinColor(255));
    EXPECT_FALSE(window.ColorByCoder);
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();

    // Closing the project empties the margin.
    m_answerer.answerMessages({mrNo});
    ASSERT_EQ(window.CloseThefile(), TMain::CloseOutcome::Closed);
    settle();
    EXPECT_TRUE(window.MarkLayoutList.isEmpty());
}

TEST_F(CodingWindowTest, WithoutMarksRemoveCodeIsDisabledAndScrollingMovesTheBrackets)
{
    QString text;
    for (int i = 0; i < 120; ++i)
        text += u"Line %1 of a long interview.\n"_s.arg(i);
    text.chop(1);
    const int far = text.indexOf(u"Line 60 "_s);
    buildPackage(text, {{u"Stress:45000&Tulip%^AAAAAAAAA-000"_s + Bar, far, far + 7}});
    TMain &window = open();
    ASSERT_EQ(window.MarkLayoutList.size(), 1);
    EXPECT_TRUE(window.RemoveCodeBtn->isEnabled());
    const int top = window.MarkLayoutList.at(0).StartY;
    // The margin's y is the editor's line y.
    const int lineTop = window.TheMemo->LineTop(window.MarkLayoutList.at(0).StartPos);
    EXPECT_EQ(top, lineTop + window.TheMemo->viewport()->mapTo(&window, QPoint()).y()
                       - window.Image1->mapTo(&window, QPoint()).y());
    window.TheMemo->verticalScrollBar()->setValue(120);
    ASSERT_GT(window.TheMemo->verticalScrollBar()->value(), 0);
    settle();
    ASSERT_EQ(window.MarkLayoutList.size(), 1);
    EXPECT_EQ(window.MarkLayoutList.at(0).StartY, top - window.TheMemo->verticalScrollBar()->value());

    // Text typed above the mark moves it down without rebuilding.
    QTextCursor cursor(window.TheMemo->document());
    cursor.insertText(u"New first line\n"_s);
    settle();
    ASSERT_EQ(window.MarkLayoutList.size(), 1);
    EXPECT_EQ(window.MarkLayoutList.at(0).StartPos, far + 1 + 15);

    // Cutting the coded text takes the mark away: the margin empties and "Remove code" is disabled.
    select(window.MarkLayoutList.at(0).StartPos - 2, window.MarkLayoutList.at(0).EndPos + 2);
    window.TheMemo->textCursor().removeSelectedText();
    settle();
    EXPECT_TRUE(window.MarkLayoutList.isEmpty());
    EXPECT_FALSE(window.RemoveCodeBtn->isEnabled());
}

TEST_F(CodingWindowTest, TheCodeBoxShowsCodesAndTheTreeTakesDoubleClicksOnCodesOnly)
{
    buildPackage(Text, {});
    TMain &window = open();
    window.CodeList2->showPopup();
    window.CodeList2->hidePopup();
    QTreeWidget *box = window.CodeList2->Tree();
    const auto pick = [&](const QString &path) {
        QTreeWidgetItem *item = window.CodeList2->itemOfPath(path);
        ASSERT_NE(item, nullptr) << path.toStdString();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, box->visualItemRect(item).center());
    };
    window.CodeList2->showPopup();
    pick(u"Zeta"_s);
    EXPECT_EQ(window.CodeList2->text(), u"Stress"_s);
    window.CodeList2->showPopup();
    pick(u"Zeta\\Inner"_s);
    EXPECT_EQ(window.CodeList2->text(), u"Breaks"_s);
    window.CodeList2->showPopup();
    pick(u"Zeta\\Hours"_s);
    EXPECT_EQ(window.CodeList2->text(), u"Hours"_s);
    EXPECT_EQ(ComboCodeAt(0, window.CodeList2, *window.Codebook), u"Stress"_s);
    EXPECT_EQ(ComboCodeAt(6, window.CodeList2, *window.Codebook), u"Family"_s);
    EXPECT_EQ(ComboCodeAt(7, window.CodeList2, *window.Codebook), QString());

    // Blanks alone are nothing to code: "Apply code" stays disabled and codes nothing when run.
    select(5, 6);
    settle();
    EXPECT_FALSE(window.CodeBtn->isEnabled());
    window.ApplyCode1->trigger();
    EXPECT_TRUE(window.TheMemo->Bookmarks().isEmpty());
    select(4, 6);
    settle();
    EXPECT_TRUE(window.CodeBtn->isEnabled());

    // A category in the tree codes nothing.
    select(0, 5);
    window.CodeList->setCurrentItem(treeItem(u"Zeta"_s));
    window.CodeListDblClick1->trigger();
    EXPECT_TRUE(window.TheMemo->Bookmarks().isEmpty());

    // "Drag && Drop" forbids and allows dragging codes from the tree.
    ASSERT_TRUE(window.CodePopup->actions().contains(window.DragCode1));
    window.DragCode1->trigger();
    EXPECT_FALSE(window.CodeList->dragEnabled());
    window.DragCode1->trigger();
    EXPECT_TRUE(window.CodeList->dragEnabled());

    // The tree's hint comes at the third tick of its timer, escaped.
    const QRect stress = window.CodeList->visualItemRect(treeItem(u"Stress"_s));
    window.CodeListMouseMove(stress.center());
    EXPECT_EQ(LastCodeIndex, modelIndex(u"Stress"_s));
    EXPECT_TRUE(window.CodeHintTimer->isActive());
    window.CodeHintTimerTimer();
    window.CodeHintTimerTimer();
    EXPECT_FALSE(window.HTMLHint1->isShowing());
    window.CodeHintTimerTimer();
    ASSERT_TRUE(window.HTMLHint1->isShowing());
    EXPECT_EQ(window.HTMLHint1->hintText(), u"Tension and &lt;i&gt;worry&lt;/i&gt;"_s);
    window.HideCodeHint();
    EXPECT_FALSE(window.HTMLHint1->isShowing());
    EXPECT_EQ(LastCodeIndex, -1);
}

} // namespace

namespace {

TEST_F(CodingWindowTest, LinksUnderlineTheirCodingsAndHyperlinksTellTheirTarget)
{
    buildPackage(Text, {{u"Stress:45000&Tulip%^AAAAAAAAA-000"_s + Bar, 6, 16},
                        {u"<LK>^HHHHHHHHH</LK>"_s, 24, 31}});
    TMain &window = open();
    const QChar rs = Marker::RecordSeparator;
    ASSERT_TRUE(DM->AppendLink(DM->CurrentCaseId(), u"^AAAAAAAAA-000"_s, u"4"_s + rs + u"^BBBBBBBBB"_s + rs));
    ASSERT_TRUE(DM->AppendLink(DM->CurrentCaseId(), u"^HHHHHHHHH"_s,
                               u"0"_s + rs + u"http://example.org/?a=<b>"_s + rs + u"Read <i>this</i>"_s));
    // The case's links are read when the case is shown.
    window.ReadRecord(false);
    settle();
    ASSERT_EQ(window.MarkLayoutList.size(), 1);
    EXPECT_TRUE(window.MarkLayoutList.at(0).LinkText.startsWith(u"4"_s));

    window.TheMemoMouseMove(pointOf(positionOf(u"epsilon"_s) + 2));
    ASSERT_TRUE(window.HTMLHint1->isShowing());
    EXPECT_EQ(window.HTMLHint1->hintText(),
              u"Press <B>CTRL + click</B> to jump to web page: <FONT color=\"clBlue\">http://example.org/?a=&lt;b&gt;"
              u"</FONT>\r\n\r\nRead &lt;i&gt;this&lt;/i&gt;"_s);
    window.TheMemoMouseMove(pointOf(positionOf(u"Alpha"_s) + 1));
    EXPECT_FALSE(window.HTMLHint1->isShowing());
}

// A picture of the margin beside a document with nested and commented codings, a hint shown; made only
// when TESSERA_SCREENSHOT_DIR names a folder (run under a virtual display to look at it).
TEST_F(CodingWindowTest, PictureOfTheMargin)
{
    const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSERA_SCREENSHOT_DIR is not set";
    QString text;
    for (int i = 0; i < 12; ++i)
        text += u"Paragraph %1: the respondent talks about work, family and the hours of the day.\n"_s.arg(i + 1);
    const auto at = [&text](const QString &part) { return int(text.indexOf(part)); };
    const QString comment = u"Asked twice"_s + QChar(Marker::CommentEnd);
    buildPackage(text, {{u"Stress:45000&Tulip%^AAAAAAAAA-000"_s + Bar, at(u"Paragraph 2:"_s), at(u"Paragraph 6:"_s)},
                        {u"Hours:45000&Tulip%^BBBBBBBBB-200"_s + Bar + comment, at(u"Paragraph 3:"_s),
                         at(u"Paragraph 4:"_s)},
                        {u"Family:45000&Tulip%^CCCCCCCCC-400"_s + Bar + comment, at(u"Paragraph 3:"_s) + 14,
                         at(u"Paragraph 5:"_s)},
                        {u"Stress:45000&Tulip%^DDDDDDDDD-000"_s + Bar, at(u"Paragraph 9:"_s), at(u"Paragraph 10:"_s)}});
    TMain &window = open();
    window.resize(1100, 650);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Splitter2->setSizes({window.Splitter2->width() - 180, 180});
    QCoreApplication::processEvents();
    window.RefreshMarks(&window, true);
    QCoreApplication::processEvents();
    const TnrBookmarkData family = window.MarkLayoutList.at(window.LocationListIndexof(
        u"Family:45000&Tulip%^CCCCCCCCC-400"_s + Bar + comment));
    window.Image1MouseMove(QPoint(family.X + 14, family.LabelY + 4));
    QCoreApplication::processEvents();
    // The hint is a window of its own, beside the main window's edge: both go into the picture.
    QImage picture(window.width() + 320, window.height(), QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, window.grab());
    painter.drawPixmap(window.HTMLHint1->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), window.HTMLHint1->grab());
    painter.end();
    EXPECT_TRUE(picture.save(QDir(folder).filePath(u"code_margin.png"_s)));
}

} // namespace
