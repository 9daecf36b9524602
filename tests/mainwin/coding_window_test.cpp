/*
 * Drives the coding features through the window's widgets, actions and controller handlers, then
 * checks the marks in the document and the margin's list of codings. A test usually builds a
 * package, opens it, selects text or aims at a position, codes, and compares the marks before and
 * after. Where the window updates itself with a delay, settle() has to run before the margin or a
 * button is read. Rights are switched by writing single characters into the global rights string,
 * and the scripted answerer shows whether a message came up.
 */
#include "mainwin/window/coding_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"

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
#include "support/key_chords.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_parts.h"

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

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class CodingWindowTest : public CodingWindowFixture
{
};

// Four ways of coding run in two rounds, first on a read-only editor and then on a writable one.
// Each must add one mark with the right name and text, set the modified flag and leave the
// read-only state as it was.
TEST_F(CodingWindowTest, EachCodingPathGivesOneMarkAndKeepsTheReadOnlyState)
{
    buildPackage(Text, {});
    TMain &window = open();
    auto *codeBtn = part<QToolButton>(u"CodeBtn"_s);
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    auto *codeBox = part<TTreeCombo>(u"CodeList2"_s);
    auto *codeTree = part<QTreeWidget>(u"CodeList"_s);
    // A reference to the margin's own list, not a copy, so the sizes checked further down follow
    // each redraw.
    const QList<TnrBookmarkData> &layout = *part<CodeMargin>(u"Image1"_s)->marks();
    ASSERT_EQ(part<QComboBox>(u"TextList"_s)->currentText(), u"DOC"_s);
    ASSERT_TRUE(codeBtn->isVisible());
    // Nothing has been selected yet, so there is nothing to code.
    EXPECT_FALSE(codeBtn->isEnabled());
    // The shortcut path sends its keys to the editor, which needs the focus in an active window;
    // an offscreen window is not made active by a user.
    memo->setFocus();
    QApplication::setActiveWindow(&window);

    // The name goes into the failure trace, the code and the coded text are what the new mark must
    // show, and run performs the gesture.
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
             // This path needs a full selection, and the code comes from the box.
             select(positionOf(u"Alpha"_s), positionOf(u"Alpha"_s) + 5);
             // A code chosen with its category path codes the code alone.
             codeBox->setText(u"Zeta\\Stress"_s);
             // The button follows the selection with a delay, and a click on a disabled button
             // does nothing. A failed assertion in here leaves just the lambda; the count of new
             // marks then fails in the loop.
             settle();
             ASSERT_TRUE(codeBtn->isEnabled());
             QTest::mouseClick(codeBtn, Qt::LeftButton);
         }},
        {"double_click", u"Family"_s, u"gamma"_s,
         [&] {
             // The signal is emitted directly, so no pixel of the tree has to be hit; the item is
             // made current first, as a real double click would do.
             select(positionOf(u"gamma"_s), positionOf(u"gamma"_s) + 5);
             codeTree->setCurrentItem(treeItem(u"Family"_s));
             Q_EMIT codeTree->itemDoubleClicked(treeItem(u"Family"_s), 0);
         }},
        {"drop", u"Stress"_s, u"epsilon"_s, [&] { dropCode(u"Stress"_s, positionOf(u"epsilon"_s) + 2); }},
        {"shortcut", u"Hours"_s, u"theta"_s,
         [&] {
             // There is no selection here, just a caret after the "t" of "theta"; the whole word
             // is expected to be coded.
             select(positionOf(u"theta"_s) + 1, positionOf(u"theta"_s) + 1);
             KeyChord(memo, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
         }},
    };
    // In the second round the same words already carry marks, so four paths in two rounds leave
    // eight codings, some inside others.
    for (const bool readOnly : {true, false}) {
        for (const Path &path : paths) {
            SCOPED_TRACE(std::string(path.name) + (readOnly ? " read-only" : " writable"));
            memo->setReadOnly(readOnly);
            // Cleared before each path, so that the modified flag seen afterwards can only come
            // from this coding.
            memo->document()->setModified(false);
            const QList<TextMark> before = memo->Bookmarks();
            path.run();
            settle();
            const QList<TextMark> added = newMarks(before);
            ASSERT_EQ(added.size(), 1);
            // The name starts with the bare code, today's number and the coder. For the button
            // path this is "Stress:", although the box held "Zeta\Stress".
            EXPECT_TRUE(added.at(0).name.startsWith(path.code + u':' + TodayNumber() + u'&' + CoderName + u"%^"_s))
                << added.at(0).name.toStdString();
            EXPECT_TRUE(added.at(0).name.endsWith(u"-000"_s + Bar));
            // The second round codes inside the first round's codings.
            EXPECT_EQ(markedText(added.at(0)).remove(Marker::BookmarkStart).remove(Marker::BookmarkEnd), path.coded);
            EXPECT_EQ(memo->isReadOnly(), readOnly);
            EXPECT_TRUE(memo->document()->isModified());
            // The margin shows it.
            EXPECT_GE(window.Coding().LocationListIndexof(added.at(0).name), 0);
        }
    }
    // None of the eight codings may ask or tell the user anything.
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(layout.size(), 8);
    EXPECT_TRUE(part<QToolButton>(u"RemoveCodeBtn"_s)->isEnabled());
    EXPECT_TRUE(part<QAction>(u"Save1"_s)->isEnabled());

    // Coding inside a coding nests a second mark; both stay. With Ctrl held the new text stays selected.
    const int alpha = positionOf(u"Alpha"_s);
    // Positions 1 to 3 of "Alpha" hold "lp", a piece strictly inside the existing codings of that
    // word.
    select(alpha + 1, alpha + 3);
    codeBox->setText(u"Hours"_s);
    // The key is pressed as an event on the window so that the command finds Ctrl held, and
    // released afterwards so that later input is not affected.
    QTest::keyPress(&window, Qt::Key_Control);
    part<QAction>(u"ApplyCode1"_s)->trigger();
    QTest::keyRelease(&window, Qt::Key_Control);
    EXPECT_EQ(memo->SelectedPlainText(), u"lp"_s);
    settle();
    // Eight codings from the loop and the nested one.
    EXPECT_EQ(layout.size(), 9);
}

// What a drop codes depends on the modifier and on the selection: the word under the mouse by
// default, its sentence with Alt, or a selection longer than one character. The refusals follow:
// no text under the mouse, a category, no running drag and a missing right.
TEST_F(CodingWindowTest, DroppedCodesTakeTheWordTheSentenceOrTheSelection)
{
    buildPackage(Text, {});
    TMain &window = open();
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    const auto lastAdded = [&](const QList<TextMark> &before) {
        const QList<TextMark> added = newMarks(before);
        // When there is not exactly one new mark, the count is returned as text, so a failed
        // comparison reads "<0 marks>" instead of stopping at a bad index.
        return added.size() == 1 ? markedText(added.at(0)) : u"<%1 marks>"_s.arg(added.size());
    };

    QList<TextMark> before = memo->Bookmarks();
    // Two characters into "theta" with Alt held, so the last sentence is taken with its full stop.
    dropCode(u"Hours"_s, positionOf(u"theta"_s) + 2, Qt::AltModifier);
    EXPECT_EQ(lastAdded(before), u"Eta theta iota."_s);
    // The dropped mark becomes the hovered one.
    EXPECT_TRUE(window.Coding().HoveredMarkName().startsWith(u"Hours:"_s));

    // A single selected character gives way to the word under the drop.
    select(0, 1);
    before = memo->Bookmarks();
    // Had the selection counted, the mark would hold "A" instead of "zeta".
    dropCode(u"Stress"_s, positionOf(u"zeta"_s) + 1);
    EXPECT_EQ(lastAdded(before), u"zeta"_s);

    // A longer selection is coded wherever the code lands.
    select(positionOf(u"Alpha"_s), positionOf(u"Alpha"_s) + 10);
    // Ten characters from "Alpha" cover "Alpha beta", while the drop itself lands on "iota" in
    // another sentence.
    before = memo->Bookmarks();
    dropCode(u"Stress"_s, positionOf(u"iota"_s));
    EXPECT_EQ(lastAdded(before), u"Alpha beta"_s);
    EXPECT_TRUE(m_answerer.texts().isEmpty());

    // Beside the text there is nothing to code.
    select(0, 0);
    // The selection is empty at this point, because a longer one would be coded even by a drop
    // beside the text.
    before = memo->Bookmarks();
    CodeDragActive = true;
    CodeDragIndex = modelIndex(u"Stress"_s);
    QMimeData data;
    data.setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(CodeDragIndex));
    // Three pixels from the bottom right corner of the viewport, well past the end of this short
    // text. The event is built by hand because dropCode() can only aim at a text position.
    const QDropEvent beside(QPointF(memo->viewport()->width() - 3, memo->viewport()->height() - 3),
                            Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    window.Coding().TheMemoDragDrop(&beside);
    EXPECT_EQ(m_answerer.texts(), QStringList{u"No text under the mouse cursor!"_s});
    EXPECT_TRUE(newMarks(before).isEmpty());
    // A drop that codes nothing still ends the drag.
    EXPECT_FALSE(CodeDragActive);

    // A category is not taken, nor a drop that no drag from the tree started.
    CodeDragActive = true;
    // The index is a valid one, so the refusal has to come from the entry being a category. Both
    // the check while dragging and the drop itself must refuse it.
    CodeDragIndex = modelIndex(u"Zeta"_s);
    QMimeData category;
    category.setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(CodeDragIndex));
    const QDropEvent onCategory(QPointF(pointOf(2)), Qt::CopyAction, &category, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(window.Coding().TheMemoDragOver(&onCategory));
    window.Coding().TheMemoDragDrop(&onCategory);
    dropCode(u"Stress"_s, 2);
    const int afterCategory = memo->Bookmarks().size();
    // With the flag off, an event that carries the right mime type is not enough.
    CodeDragActive = false;
    window.Coding().TheMemoDragDrop(&onCategory);
    EXPECT_EQ(memo->Bookmarks().size(), afterCategory);
    // The earlier list dates from before the drop beside the text, so a count of one also covers
    // that refusal, the category and the drop without a drag.
    EXPECT_EQ(newMarks(before).size(), 1);   // only the code dropped while dragging

    // A coder who may not assign codings codes nothing by dropping.
    RightsString[RightAssignRemoveCodings] = u'0';
    // A 0 at the right's place in the string denies it, and a 1 grants it.
    before = memo->Bookmarks();
    dropCode(u"Stress"_s, positionOf(u"beta"_s) + 1);
    EXPECT_TRUE(newMarks(before).isEmpty());
}

// The caret stays inside "beta" while the shortcut is tried with an unused key, without each of
// two rights and then with both. The last part repeats it on a plain-text memo, where coding by
// command must fail as well.
TEST_F(CodingWindowTest, ShortcutsCodeOnlyWithTheRightsAndARichTextDocument)
{
    buildPackage(Text, {});
    TMain &window = open();
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    auto *textList = part<QComboBox>(u"TextList"_s);
    QApplication::setActiveWindow(&window);
    memo->setFocus();
    const auto press = [&](Qt::Key key) {
        KeyChord(memo, key, Qt::ControlModifier | Qt::ShiftModifier);
    };
    // Between "be" and "ta", so a shortcut that works has a whole word to take.
    select(positionOf(u"beta"_s) + 2, positionOf(u"beta"_s) + 2);
    press(Qt::Key_K);   // no code uses K
    EXPECT_TRUE(memo->Bookmarks().isEmpty());

    // A key no code uses goes on to the editor: Ctrl+Shift+Z stays Redo.
    memo->textCursor().insertText(u"X"_s);
    // Undoing the typed X leaves a step that can be redone; Ctrl+Shift+Z must bring back "beXta"
    // rather than be swallowed as a coding shortcut.
    memo->undo();
    ASSERT_EQ(memo->toPlainText(), Text);
    press(Qt::Key_Z);
    EXPECT_TRUE(memo->toPlainText().contains(u"beXta"_s)) << memo->toPlainText().toStdString();
    // Takes the X out again, as the coded word is expected to be "beta" further down.
    memo->undo();

    // The rights are taken away one at a time with the other granted, which shows that each of
    // them is needed.
    RightsString[RightAssignRemoveCodings] = u'0';
    press(Qt::Key_H);
    EXPECT_TRUE(memo->Bookmarks().isEmpty());
    RightsString[RightAssignRemoveCodings] = u'1';
    RightsString[RightCodingFeatures] = u'0';
    press(Qt::Key_H);
    EXPECT_TRUE(memo->Bookmarks().isEmpty());
    RightsString[RightCodingFeatures] = u'1';

    // The same key at the same caret now codes, so the refusals before it were due to the rights
    // and not to a key that never arrived.
    press(Qt::Key_H);
    ASSERT_EQ(memo->Bookmarks().size(), 1);
    EXPECT_EQ(markedText(memo->Bookmarks().at(0)), u"beta"_s);
    // The new mark is drawn at once, not selected.
    EXPECT_EQ(layoutNames(), QStringList{u"Hours"_s});
    EXPECT_FALSE(memo->textCursor().hasSelection());

    // A plain-text memo keeps no marks.
    textList->setCurrentIndex(textList->findText(u"NOTE"_s));
    // Setting the index in code does not emit the combo box's activated signal, so the change
    // handler is called by hand.
    window.Document().TextListChange(textList);
    settle();
    // The rest of the test depends on this: the document shown must really be the plain-text one.
    ASSERT_EQ(memo->saveFormat(), DocumentFormat::Ansi);
    memo->setFocus();
    select(2, 2);
    press(Qt::Key_H);
    EXPECT_TRUE(memo->Bookmarks().isEmpty());
    // A valid code and a selection of seven characters are given here, so the document's format is
    // the one obstacle left.
    part<TTreeCombo>(u"CodeList2"_s)->setText(u"Hours"_s);
    select(0, 7);
    part<QAction>(u"ApplyCode1"_s)->trigger();
    EXPECT_TRUE(memo->Bookmarks().isEmpty());
}

// Four codings cover the cases the margin tells apart: an own one, a hidden code, another coder's
// and a commented one. Points are computed from the layout records, so the mouse handlers can be
// called directly with margin coordinates.
TEST_F(CodingWindowTest, MarginShowsWhatTheCoderMaySeeWithHintsAndThePopup)
{
    // The comment text follows the closing bar in the mark's name. Its tags are there to show that
    // the hint escapes them. In the text below, 6 to 16 is "beta gamma", 18 to 23 "Delta", 24 to
    // 31 "epsilon" and 42 to 47 "theta".
    const QString comment = u"<b>x</b>"_s + QChar(Marker::CommentEnd);
    // The commented coding has a line of its own.
    buildPackage(u"Alpha beta gamma. Delta epsilon zeta.\nEta theta iota.\n\nThe end."_s, {{u"Stress:45000&"_s + u"Tulip"_s + u"%^AAAAAAAAA-000"_s + Bar, 6, 16},
                        {u"Breaks:45000&Tulip%^BBBBBBBBB-000"_s + Bar, 18, 23},
                        {u"Family:45000&Bob%^CCCCCCCCC-000"_s + Bar, 24, 31},
                        {u"Hours:45000&Tulip%^DDDDDDDDD-400"_s + Bar + comment, 42, 47}});
    // The marks name their coders literally, so Bob's coding is another user's only while the
    // current coder is Tulip.
    ASSERT_EQ(CoderName, u"Tulip"_s);
    TMain &window = open();
    const QList<TnrBookmarkData> &layout = *part<CodeMargin>(u"Image1"_s)->marks();
    auto *margin = part<CodeMargin>(u"Image1"_s);
    auto *hint = part<HintWindow>(u"HTMLHint1"_s);
    auto *popupCoding = part<QMenu>(u"PopupCoding"_s);
    // The hidden code has neither bracket nor label.
    EXPECT_EQ(layoutNames(), (QStringList{u"Stress"_s, u"Family"_s, u"Hours"_s}));
    EXPECT_TRUE(part<QToolButton>(u"RemoveCodeBtn"_s)->isEnabled());
    // The coded text is looked up by the code's name, and the passage is closed with a line break.
    EXPECT_EQ(window.Coding().CodedText(u"Stress"_s), u"beta gamma\r\n"_s);

    // Another coder's coding is absent for a coder who may not see it.
    RightsString[RightViewOtherUsersCodings] = u'0';
    // Changing the rights string notifies nobody, so the margin has to be rebuilt by hand.
    window.Coding().RefreshMarks(&window, true);
    EXPECT_EQ(layoutNames(), (QStringList{u"Stress"_s, u"Hours"_s}));

    // The commented coding: a box of its memo type, a hint that shows the comment as it was written.
    const TnrBookmarkData hours = layout.at(window.Coding().LocationListIndexof(
        u"Hours:45000&Tulip%^DDDDDDDDD-400"_s + Bar + comment));
    EXPECT_TRUE(hours.HasComment);
    // The 4 is the first digit of the tail "-400" in the mark's name.
    EXPECT_EQ(hours.MemoType, 4);
    // 65280 is the colour on the Hours line of the codebook.
    EXPECT_EQ(hours.Colour, WinColor(65280));
    // This point lies on the label; the later one, 4 pixels from X and halfway between StartY and
    // EndY, lies on the bracket. The two give different cursor shapes.
    window.Coding().Image1MouseMove(QPoint(hours.X + 12, hours.LabelY + 3));
    ASSERT_TRUE(hint->isShowing());
    EXPECT_TRUE(hint->hintText().contains(u"<B>Comment: </B>&lt;b&gt;x&lt;/b&gt;"_s))
        << hint->hintText().toStdString();
    // The hint's markup is rendered as well, to prove that a reader sees the tags of the comment
    // as plain characters and not as bold text.
    QTextDocument shown;
    shown.setHtml(hint->text());
    EXPECT_TRUE(shown.toPlainText().contains(u"Comment: <b>x</b>"_s)) << shown.toPlainText().toStdString();
    EXPECT_TRUE(shown.toPlainText().contains(u"Category: Zeta"_s));
    EXPECT_EQ(margin->cursor().shape(), Qt::PointingHandCursor);
    window.Coding().Image1MouseMove(QPoint(hours.X + 4, (hours.StartY + hours.EndY) / 2));
    EXPECT_EQ(margin->cursor().shape(), Qt::CrossCursor);
    // The bottom right corner of the margin holds no mark, so the hint must go away.
    window.Coding().Image1MouseMove(QPoint(margin->width() - 1, margin->height() - 1));
    EXPECT_FALSE(hint->isShowing());

    // A click selects the coding's text; a right click opens the coding menu for a coder with both rights.
    const TnrBookmarkData stress = layout.at(0);
    // Copied from the first entry, which is Stress now that the list holds just Stress and Hours;
    // the point is near the top of its bracket.
    const QPoint bracket(stress.X + 4, stress.StartY + 4);
    window.Coding().Image1MouseDown(Qt::LeftButton, Qt::NoModifier, bracket);
    EXPECT_EQ(part<TnrDBWPRichText>(u"TheMemo"_s)->SelectedPlainText(), u"beta gamma"_s);
    EXPECT_TRUE(window.Coding().HoveredMarkName().startsWith(u"Stress:"_s));
    EXPECT_FALSE(popupCoding->isVisible());
    window.Coding().Image1MouseDown(Qt::RightButton, Qt::NoModifier, bracket);
    EXPECT_TRUE(popupCoding->isVisible());
    // The coding commands are offered with their dialogs.
    EXPECT_TRUE(part<QAction>(u"Deletebookmark1"_s)->isVisible());
    EXPECT_TRUE(part<QAction>(u"Comment1"_s)->isVisible());
    EXPECT_TRUE(part<QAction>(u"Leavemenu1"_s)->isVisible());
    // Closed first, since a menu still open would make the checks for missing rights fail.
    popupCoding->hide();
    // Each right is given back before the next is taken, so each pass lacks exactly one of them.
    for (const int right : {RightAssignRemoveCodings, RightCodingFeatures}) {
        RightsString[right] = u'0';
        window.Coding().Image1MouseDown(Qt::RightButton, Qt::NoModifier, bracket);
        EXPECT_FALSE(popupCoding->isVisible()) << right;
        RightsString[right] = u'1';
    }
    // A click beside every mark forgets the hovered one.
    window.Coding().Image1MouseDown(Qt::LeftButton, Qt::NoModifier, QPoint(margin->width() - 1, 1));
    EXPECT_TRUE(window.Coding().HoveredMarkName().isEmpty());

    // Colour by coder: the colour list of coders (none stored) gives red.
    part<QAction>(u"Bycoder1"_s)->trigger();
    EXPECT_TRUE(part<QAction>(u"Bycoder1"_s)->isChecked());
    EXPECT_EQ(layout.at(0).Colour, WinColor(255));
    part<QAction>(u"Bycode1"_s)->trigger();
    // Stress is 255 in the codebook too, so both modes paint it red here, and the checked state of
    // the action tells which one is active.
    EXPECT_EQ(layout.at(0).Colour, WinColor(255));
    EXPECT_FALSE(part<QAction>(u"Bycoder1"_s)->isChecked());
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();

    // Closing the project empties the margin.
    m_answerer.answerMessages({mrNo});
    ASSERT_EQ(window.Project().CloseThefile(), ProjectController::CloseOutcome::Closed);
    settle();
    EXPECT_TRUE(layout.isEmpty());
}

// One coding far down a long document is followed through scrolling, typing above it and its
// removal. Each step checks the margin's record against the editor's own numbers.
TEST_F(CodingWindowTest, WithoutMarksRemoveCodeIsDisabledAndScrollingMovesTheBrackets)
{
    QString text;
    for (int i = 0; i < 120; ++i)
        text += u"Line %1 of a long interview.\n"_s.arg(i);
    // Drops the last line break, so the document does not end in an empty paragraph.
    text.chop(1);
    const int far = text.indexOf(u"Line 60 "_s);
    buildPackage(text, {{u"Stress:45000&Tulip%^AAAAAAAAA-000"_s + Bar, far, far + 7}});
    TMain &window = open();
    const QList<TnrBookmarkData> &layout = *part<CodeMargin>(u"Image1"_s)->marks();
    auto *removeCodeBtn = part<QToolButton>(u"RemoveCodeBtn"_s);
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    ASSERT_EQ(layout.size(), 1);
    EXPECT_TRUE(removeCodeBtn->isEnabled());
    const int top = layout.at(0).StartY;
    // The margin's y is the editor's line y.
    const int lineTop = memo->LineTop(layout.at(0).StartPos);
    // The line's top is relative to the editor's viewport and StartY to the margin. Mapping both
    // origins to the window gives the offset between the two.
    EXPECT_EQ(top, lineTop + memo->viewport()->mapTo(&window, QPoint()).y()
                       - part<CodeMargin>(u"Image1"_s)->mapTo(&window, QPoint()).y());
    memo->verticalScrollBar()->setValue(120);
    // Without this check, a bar that did not move would let the comparison below pass with nothing
    // scrolled.
    ASSERT_GT(memo->verticalScrollBar()->value(), 0);
    settle();
    ASSERT_EQ(layout.size(), 1);
    // The bar's actual value is subtracted rather than the 120 asked for, as a scroll bar clamps
    // to its range.
    EXPECT_EQ(layout.at(0).StartY, top - memo->verticalScrollBar()->value());

    // Text typed above the mark moves it down without rebuilding.
    QTextCursor cursor(memo->document());
    cursor.insertText(u"New first line\n"_s);
    settle();
    ASSERT_EQ(layout.size(), 1);
    // The opening bracket takes one character, and the typed line has 15 with its break: 1730 + 1
    // + 15 = 1746.
    EXPECT_EQ(layout.at(0).StartPos, far + 1 + 15);

    // Cutting the coded text takes the mark away: the margin empties and "Remove code" is disabled.
    select(layout.at(0).StartPos - 2, layout.at(0).EndPos + 2);
    // The selection reaches two characters past each end of the coded text, so both brackets are
    // deleted with it.
    memo->textCursor().removeSelectedText();
    settle();
    EXPECT_TRUE(layout.isEmpty());
    EXPECT_FALSE(removeCodeBtn->isEnabled());
}

// Covers how a chosen code reaches the coding command, from the box or the tree, and what is
// refused on the way. The switch for dragging and the tree's delayed hint are checked at the end.
TEST_F(CodingWindowTest, TheCodeBoxShowsCodesAndTheTreeTakesDoubleClicksOnCodesOnly)
{
    buildPackage(Text, {});
    TMain &window = open();
    auto *codeBox = part<TTreeCombo>(u"CodeList2"_s);
    auto *codeTree = part<QTreeWidget>(u"CodeList"_s);
    auto *codeBtn = part<QToolButton>(u"CodeBtn"_s);
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    auto *dragCode1 = part<QAction>(u"DragCode1"_s);
    auto *hint = part<HintWindow>(u"HTMLHint1"_s);
    codeBox->showPopup();
    codeBox->hidePopup();
    QTreeWidget *box = codeBox->Tree();
    // Items are found by their path, with a backslash between levels. The click goes to the
    // viewport because visualItemRect() gives viewport coordinates, and the popup has to be open
    // at that time.
    const auto pick = [&](const QString &path) {
        QTreeWidgetItem *item = codeBox->itemOfPath(path);
        ASSERT_NE(item, nullptr) << path.toStdString();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, box->visualItemRect(item).center());
    };
    codeBox->showPopup();
    pick(u"Zeta"_s);
    // Picking a category puts its first code into the box: Stress for Zeta, and Breaks for Inner
    // below. Picking a code gives the code itself.
    EXPECT_EQ(codeBox->text(), u"Stress"_s);
    codeBox->showPopup();
    pick(u"Zeta\\Inner"_s);
    EXPECT_EQ(codeBox->text(), u"Breaks"_s);
    codeBox->showPopup();
    pick(u"Zeta\\Hours"_s);
    EXPECT_EQ(codeBox->text(), u"Hours"_s);
    // Row 0 is the category Zeta and yields its first code, row 6 is the code Family, and row 7 is
    // past the end of the seven entries and yields an empty string.
    EXPECT_EQ(ComboCodeAt(0, codeBox, *part<CodebookModel>(u"Codebook"_s)), u"Stress"_s);
    EXPECT_EQ(ComboCodeAt(6, codeBox, *part<CodebookModel>(u"Codebook"_s)), u"Family"_s);
    EXPECT_EQ(ComboCodeAt(7, codeBox, *part<CodebookModel>(u"Codebook"_s)), QString());

    // Blanks alone are nothing to code: "Apply code" stays disabled and codes nothing when run.
    select(5, 6);
    // The selection is the single space after "Alpha". Hours is still in the box from the last
    // pick, so the button's state depends on the selection alone.
    settle();
    EXPECT_FALSE(codeBtn->isEnabled());
    part<QAction>(u"ApplyCode1"_s)->trigger();
    EXPECT_TRUE(memo->Bookmarks().isEmpty());
    // The same space with the letter before it is enough to enable the button.
    select(4, 6);
    settle();
    EXPECT_TRUE(codeBtn->isEnabled());

    // A category in the tree codes nothing.
    select(0, 5);
    // "Alpha" is selected, so the category is what stops the coding.
    codeTree->setCurrentItem(treeItem(u"Zeta"_s));
    part<QAction>(u"CodeListDblClick1"_s)->trigger();
    EXPECT_TRUE(memo->Bookmarks().isEmpty());

    // "Drag && Drop" forbids and allows dragging codes from the tree.
    ASSERT_TRUE(part<QMenu>(u"CodePopup"_s)->actions().contains(dragCode1));
    // The first trigger has to switch dragging off, so it also shows that dragging was allowed at
    // the start.
    dragCode1->trigger();
    EXPECT_FALSE(codeTree->dragEnabled());
    dragCode1->trigger();
    EXPECT_TRUE(codeTree->dragEnabled());

    // The tree's hint comes at the third tick of its timer, escaped.
    const QRect stress = codeTree->visualItemRect(treeItem(u"Stress"_s));
    // Moving onto a code stores its index in a global and starts the timer. The ticks are then
    // called by hand, so the test neither waits nor depends on the timer's interval.
    window.Coding().CodeListMouseMove(stress.center());
    EXPECT_EQ(LastCodeIndex, modelIndex(u"Stress"_s));
    EXPECT_TRUE(part<QTimer>(u"CodeHintTimer"_s)->isActive());
    window.Coding().CodeHintTimerTimer();
    window.Coding().CodeHintTimerTimer();
    EXPECT_FALSE(hint->isShowing());
    window.Coding().CodeHintTimerTimer();
    ASSERT_TRUE(hint->isShowing());
    EXPECT_EQ(hint->hintText(), u"Tension and &lt;i&gt;worry&lt;/i&gt;"_s);
    window.Coding().HideCodeHint();
    EXPECT_FALSE(hint->isShowing());
    // Hiding the hint also forgets the code under the mouse.
    EXPECT_EQ(LastCodeIndex, -1);
}

} // namespace

namespace {

// Links are stored apart from the document and found by the id in the mark. One belongs to a
// coding and must reach its margin record; the other belongs to a hyperlink mark and must show up
// in the editor's hint.
TEST_F(CodingWindowTest, LinksUnderlineTheirCodingsAndHyperlinksTellTheirTarget)
{
    // The second mark, over "epsilon", is a hyperlink and not a coding, which is why the margin
    // lists one entry further down.
    buildPackage(Text, {{u"Stress:45000&Tulip%^AAAAAAAAA-000"_s + Bar, 6, 16},
                        {u"<LK>^HHHHHHHHH</LK>"_s, 24, 31}});
    TMain &window = open();
    const QList<TnrBookmarkData> &layout = *part<CodeMargin>(u"Image1"_s)->marks();
    auto *hint = part<HintWindow>(u"HTMLHint1"_s);
    const QChar rs = Marker::RecordSeparator;
    // The coding's link is filed under its id with the "-000" tail, the hyperlink's under the bare
    // id. The value holds a kind, a target and a note, divided by record separators.
    ASSERT_TRUE(DM->AppendLink(DM->CurrentCaseId(), u"^AAAAAAAAA-000"_s, u"4"_s + rs + u"^BBBBBBBBB"_s + rs));
    ASSERT_TRUE(DM->AppendLink(DM->CurrentCaseId(), u"^HHHHHHHHH"_s,
                               u"0"_s + rs + u"http://example.org/?a=<b>"_s + rs + u"Read <i>this</i>"_s));
    // The case's links are read when the case is shown.
    window.ReadRecord(false);
    settle();
    ASSERT_EQ(layout.size(), 1);
    // The record takes over the stored link value, which begins with the kind 4.
    EXPECT_TRUE(layout.at(0).LinkText.startsWith(u"4"_s));

    window.Coding().TheMemoMouseMove(pointOf(positionOf(u"epsilon"_s) + 2));
    ASSERT_TRUE(hint->isShowing());
    // Both the target and the note contain angle brackets, which must arrive escaped; the note
    // follows after an empty line.
    EXPECT_EQ(hint->hintText(),
              u"Press <B>CTRL + click</B> to jump to web page: <FONT color=\"clBlue\">http://example.org/?a=&lt;b&gt;"
              u"</FONT>\r\n\r\nRead &lt;i&gt;this&lt;/i&gt;"_s);
    // "Alpha" carries no mark, so moving there must remove the hint.
    window.Coding().TheMemoMouseMove(pointOf(positionOf(u"Alpha"_s) + 1));
    EXPECT_FALSE(hint->isShowing());
}

// A picture of the margin beside a document with nested and commented codings, a hint shown; made only
// when TESSERA_SCREENSHOT_DIR names a folder (run under a virtual display to look at it).
TEST_F(CodingWindowTest, PictureOfTheMargin)
{
    const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOT_DIR");
    // The skip macro returns from the test, so no window is built without a folder.
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSERA_SCREENSHOT_DIR is not set";
    QString text;
    for (int i = 0; i < 12; ++i)
        text += u"Paragraph %1: the respondent talks about work, family and the hours of the day.\n"_s.arg(i + 1);
    const auto at = [&text](const QString &part) { return int(text.indexOf(part)); };
    const QString comment = u"Asked twice"_s + QChar(Marker::CommentEnd);
    // Stress spans paragraphs 2 to 5 and encloses the next two. Hours covers paragraph 3, and
    // Family starts 14 characters into that paragraph and ends before paragraph 5, so they
    // overlap. The last coding stands alone.
    buildPackage(text, {{u"Stress:45000&Tulip%^AAAAAAAAA-000"_s + Bar, at(u"Paragraph 2:"_s), at(u"Paragraph 6:"_s)},
                        {u"Hours:45000&Tulip%^BBBBBBBBB-200"_s + Bar + comment, at(u"Paragraph 3:"_s),
                         at(u"Paragraph 4:"_s)},
                        {u"Family:45000&Tulip%^CCCCCCCCC-400"_s + Bar + comment, at(u"Paragraph 3:"_s) + 14,
                         at(u"Paragraph 5:"_s)},
                        {u"Stress:45000&Tulip%^DDDDDDDDD-000"_s + Bar, at(u"Paragraph 9:"_s), at(u"Paragraph 10:"_s)}});
    TMain &window = open();
    auto *hint = part<HintWindow>(u"HTMLHint1"_s);
    window.resize(1100, 650);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Gives the right-hand pane 180 pixels. Events are processed before the marks are refreshed,
    // so the refresh measures the new sizes.
    part<QSplitter>(u"Splitter2"_s)->setSizes({part<QSplitter>(u"Splitter2"_s)->width() - 180, 180});
    QCoreApplication::processEvents();
    window.Coding().RefreshMarks(&window, true);
    QCoreApplication::processEvents();
    const TnrBookmarkData family = (*part<CodeMargin>(u"Image1"_s)->marks()).at(window.Coding().LocationListIndexof(
        u"Family:45000&Tulip%^CCCCCCCCC-400"_s + Bar + comment));
    // Hovering over the label brings up the hint, which has to be visible before it is grabbed.
    window.Coding().Image1MouseMove(QPoint(family.X + 14, family.LabelY + 4));
    QCoreApplication::processEvents();
    // The hint is a window of its own, beside the main window's edge: both go into the picture.
    QImage picture(window.width() + 320, window.height(), QImage::Format_RGB32);
    // The image is 320 pixels wider than the window to leave room for the hint, and the grey shows
    // where neither was painted.
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, window.grab());
    // The difference of the two global origins puts the hint where it stands on the screen
    // relative to the window.
    painter.drawPixmap(hint->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), hint->grab());
    painter.end();
    // The picture is for looking at: saving it is checked, its pixels are not.
    EXPECT_TRUE(picture.save(QDir(folder).filePath(u"code_margin.png"_s)));
}

} // namespace
