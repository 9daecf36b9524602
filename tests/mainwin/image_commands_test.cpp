// The image view's coding and picture commands through the main window, on the sample garden plan
// (640 × 420 with six area codings): coding the frame, the drop test, removing a mark, turning the picture
// with its areas, and bringing a new picture in without losing the old one on a refusal or a bad file.

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/pictures_controller.h"

#include "mainwin/code_selection_rules.h"
#include "casevars/forms/case_dialogs.h"
#include "mainwin/forms/codebook_code_dialog.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/coding_edit_dialogs.h"
#include "mainwin/forms/comment_dialog.h"
#include "mainwin/forms/frame_nudge_dialog.h"
#include "mainwin/forms/image_view.h"
#include "mainwin/forms/resize_image_dialog.h"
#include "mainwin/forms/select_tree_form.h"
#include "store/coding/comment_marks.h"
#include "store/coding/image_coding.h"
#include "store/coding/image_marks.h"
#include "store/coding/mark_layout.h"
#include "platform/rtl/markers.h"
#include "platform/table/dbf_table.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/image_store.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/random_id.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/settings_access.h"
#include "store/text/counting_list.h"

#include "support/qt_printers.h"
#include "support/modal_windows.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"
#include "window_parts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QToolBar>
#include <QTemporaryDir>
#include <QTest>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Opens the sample project at its garden plan before each test. The tests work through the view's
// buttons and actions, then read the stored info lines back, so they check what reached the
// project and not just what the view shows. Message and file dialogs are answered by a script,
// which a test must fill before it triggers the command that asks.
class ImageCommands : public WindowFixture
{
protected:
    // The sample "Community Garden Voices" at its garden plan, shown in the picture view.
    void SetUp() override
    {
        // The steps build on each other: the base fixture, the unpacked sample, the window, the
        // project, then the record. The picture can be chosen only after the move to its record.
        WindowFixture::SetUp();
        m_sample = unpackSample(u"Community Garden Voices.tsp"_s,
                                QStringLiteral(TESSERA_SAMPLE_ARCHIVES "/Tessera Data.ZIP"));
        startWindow(QSize(1400, 860));
        ASSERT_TRUE(openProject(m_sample)) << answerer.texts().join(u'|').toStdString();
        m_window->MoveToRecord(3);
        // findText returns -1 when the variable is not in the list, and the assertion then ends
        // the setup before that index is used.
        const int index = part<QComboBox>(u"TextList"_s)->findText(u"GARDENPLAN"_s);
        ASSERT_GE(index, 0);
        m_window->Document().TextList2Change(index);
        settle();
        view = part<TMMEditDlg>(u"MMEditDlg"_s);
        // The tests below use this size and the six marks as fixed numbers. A fatal failure here
        // keeps the test body from running on other data.
        ASSERT_EQ(view->Buffer().size(), QSize(640, 420));
        ASSERT_EQ(view->Marks.size(), 6);
        // Texts recorded while opening the project are dropped, so a test can compare texts() with
        // exactly the messages its own steps cause.
        answerer.clear();
    }

    // The info lines stored in the picture's row.
    QStringList storedLines()
    {
        ImageRows rows(DM->DB1, DM->MMTable);
        return SplitInfoText(rows.ReadAreas(m_window->Pictures().CurrentImageReference()));
    }

    // The codebook tree shows a code of that name.
    bool codebookShows(const QString &name) const
    {
        // The iterator visits nested items too, so a code is found at any depth below its
        // category. The name must match exactly.
        for (QTreeWidgetItemIterator it(m_window->findChild<QTreeWidget *>(u"CodeList"_s)); *it; ++it) {
            if ((*it)->text(0) == name)
                return true;
        }
        return false;
    }

    // Gives the position in the codebook of the first code, or of the first category when wantCode
    // is false, and -1 if there is none.
    int codeIndex(bool wantCode)
    {
        for (int i = 0; i < part<CodebookModel>(u"Codebook"_s)->count(); ++i) {
            if (part<CodebookModel>(u"Codebook"_s)->item(i).isCode() == wantCode)
                return i;
        }
        return -1;
    }

    // Another name for the base fixture's answerer, not a second one: answers queued here are the
    // ones the window's dialogs receive.
    ScriptedAnswerer &answerer = m_answerer;
    // Belongs to the main window; SetUp only looks it up.
    TMMEditDlg *view = nullptr;
    // Path of the unpacked project, kept so that a test can close the project and open it again.
    QString m_sample;
};

TEST_F(ImageCommands, ApplyCodeStoresTheNormalisedFrameAndCtrlKeepsIt)
{
    for (QToolButton *button : {view->CodeBtn, view->CodePlusBtn, view->RemoveCodeBtn})
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
    const int before = ModificationCounter;
    // Cleared first, so that finding it true at the end shows that coding set it.
    ProjectModified = false;
    view->CodeList3->setText(u"Tools"_s);
    view->SelectionFrame = {300, 200, 100, 50};      // dragged up and to the left
    // The frame was assigned directly instead of drawn with the mouse, so the buttons have to be
    // told to look at it again.
    view->RefreshButtons();
    ASSERT_TRUE(view->CodeBtn->isEnabled());
    // With Ctrl held the frame survives coding, in normalised form, and Soil can go on the same
    // area without a new frame. Without Ctrl the second coding resets it.
    view->SetCtrlHeld(true);
    view->CodeBtn->click();
    EXPECT_EQ(view->SelectionFrame, AreaRect({100, 50, 300, 200}));   // kept for another code
    view->SetCtrlHeld(false);
    view->CodeList3->setText(u"Soil"_s);
    view->CodeBtn->click();
    EXPECT_EQ(view->SelectionFrame, AreaRect());

    const QStringList lines = storedLines();
    ASSERT_GE(lines.size(), 3);
    // New areas are appended, so Tools is the last line but one and Soil the last.
    const QString tools = lines.at(lines.size() - 2);
    // Behind the rectangle come the code, today's day number and the coder. The id after the
    // percent sign is new for each coding and is therefore not compared.
    EXPECT_TRUE(tools.startsWith(u"[100,50,300,200] Tools:"_s + TodayNumber() + u'&' + CoderName + u'%'));
    EXPECT_TRUE(tools.endsWith(Marker::BrokenBar));
    EXPECT_TRUE(lines.last().startsWith(u"[100,50,300,200] Soil:"_s));
    // The view's own copy of the lines must follow the stored row, or later commands would work on
    // old text.
    EXPECT_EQ(view->Memo1, lines);
    EXPECT_EQ(view->Marks.size(), 8);
    // Two codings count as two modifications, and the six marks become eight.
    EXPECT_EQ(ModificationCounter, before + 2);
    EXPECT_TRUE(ProjectModified);
    EXPECT_TRUE(part<QAction>(u"Save1"_s)->isEnabled());

    // A frame without width codes nothing, whoever asks.
    view->SelectionFrame = {10, 10, 10, 90};
    // Called directly, past the disabled button: from 10 to 10 is no width, and the controller
    // itself must refuse it.
    m_window->Pictures().AddCodeImage(u"Tools"_s);
    EXPECT_EQ(storedLines(), lines);
}

TEST_F(ImageCommands, ADoubleClickInTheCodebookCodesTheFrame)
{
    const int code = codeIndex(true);
    QTreeWidgetItem *item = nullptr;
    // Tree items carry their position in the codebook as data, which identifies the code
    // independently of its caption or place in the tree.
    for (QTreeWidgetItemIterator it(part<QTreeWidget>(u"CodeList"_s)); *it && !item; ++it) {
        if ((*it)->data(0, CodebookIndexRole).toInt() == code)
            item = *it;
    }
    ASSERT_NE(item, nullptr);
    part<QTreeWidget>(u"CodeList"_s)->setCurrentItem(item);
    view->SelectionFrame = {30, 40, 90, 80};
    // The action works on the tree's current item, so the item has to be made current and the
    // frame set before the trigger.
    part<QAction>(u"CodeListDblClick1"_s)->trigger();
    const QStringList lines = storedLines();
    const QString codeName = part<CodebookModel>(u"Codebook"_s)->item(code).text;
    EXPECT_TRUE(lines.last().startsWith(u"[30,40,90,80] "_s + codeName + u':'));
    // Ctrl is not held, so the frame is used up, just as with the button.
    EXPECT_EQ(view->SelectionFrame, AreaRect());
}

TEST_F(ImageCommands, TheCodeBoxHoldsACodeNeverACategoryOrAPath)
{
    const int category = codeIndex(false);
    QTreeWidgetItem *item = nullptr;
    for (QTreeWidgetItemIterator it(view->CodeList3->Tree()); *it && !item; ++it) {
        if ((*it)->data(0, CodebookIndexRole).toInt() == category)
            item = *it;
    }
    ASSERT_NE(item, nullptr);
    // As a click in the drop-down does: the path goes into the box, then the choice is reported.
    view->CodeList3->chooseItem(item);
    Q_EMIT view->CodeList3->itemChosen(item);
    // A category cannot be applied to an area, so its first code takes its place in the box.
    const QString first = FirstCodeFrom(*part<CodebookModel>(u"Codebook"_s), category);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(view->CodeList3->text(), first);
    // A backslash would mean that the category path was left in the box, and it would then be
    // stored as part of the code's name.
    EXPECT_FALSE(view->CodeList3->text().contains(u'\\'));
}

TEST_F(ImageCommands, ColourByCoderMovesTheMainWindowsChoiceToo)
{
    ASSERT_TRUE(part<QAction>(u"Bycoder2"_s)->isVisible());
    // The view and the main window each have their own pair of menu items for one shared choice.
    // Triggering an item of one pair must move the check mark in the other as well.
    part<QAction>(u"Bycoder2"_s)->trigger();
    EXPECT_TRUE(part<QAction>(u"Bycoder1"_s)->isChecked());
    EXPECT_TRUE(view->ColorByCoder);
    EXPECT_TRUE(part<QAction>(u"Bycoder1"_s)->isChecked());
    // The way back is tested too: both "by code" items end up checked, and "by coder" is cleared.
    part<QAction>(u"Bycode3"_s)->trigger();
    EXPECT_FALSE(part<QAction>(u"Bycoder1"_s)->isChecked());
    EXPECT_TRUE(part<QAction>(u"Bycode1"_s)->isChecked());
    EXPECT_TRUE(part<QAction>(u"Bycode3"_s)->isChecked());
}

TEST_F(ImageCommands, DropsNeedACodeInsideTheFrame)
{
    const int code = codeIndex(true);
    const int category = codeIndex(false);
    ASSERT_GE(code, 0);
    ASSERT_GE(category, 0);
    // Covers x from 100 to 200 and y from 50 to 100, given from bottom right to top left.
    view->SelectionFrame = {200, 100, 100, 50};
    // Plays one drag by hand: the codebook position travels as decimal text, the drag-over handler
    // is asked first, and the drop handler runs only if that accepted, as Qt would do it. The
    // event does not take ownership of the data, so the lambda deletes it.
    const auto drop = [&](int index, QPoint viewPoint) {
        auto *data = new QMimeData;
        data->setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(index));
        QDropEvent event(QPointF(viewPoint), Qt::CopyAction, data, Qt::LeftButton, {});
        // Marks a code drag as under way for both handlers, and is cleared again so that the next
        // drop starts from the normal state.
        CodeDragActive = true;
        const bool accepted = m_window->Pictures().ThePictureDragOver(&event);
        if (accepted)
            m_window->Pictures().ThePictureDragDrop(&event);
        CodeDragActive = false;
        delete data;
        return accepted;
    };
    const int zoom = view->Zoom();
    // The handlers expect view coordinates. Converting with the current zoom keeps the points at
    // the same picture pixels whatever zoom the window came up with.
    const auto at = [zoom](int x, int y) { return QPoint(PictureToView(x, zoom), PictureToView(y, zoom)); };
    // The first drop is at a good place but carries a category; the second carries a code but lies
    // to the right of x = 200.
    EXPECT_FALSE(drop(category, at(150, 70)));
    EXPECT_FALSE(drop(code, at(250, 70)));
    const int lines = storedLines().size();
    EXPECT_TRUE(drop(code, at(150, 70)));
    const QStringList after = storedLines();
    ASSERT_EQ(after.size(), lines + 1);
    const QString codeName = part<CodebookModel>(u"Codebook"_s)->item(code).text;
    EXPECT_TRUE(after.last().startsWith(u"[100,50,200,100] "_s + codeName + u':'));
}

TEST_F(ImageCommands, RemoveCodingDeletesTheSelectedMark)
{
    // The name is the mark's full text, which also finds its line in the stored row.
    const QString name = view->Marks.at(2).name;
    view->GBookmarkSelect(name);
    ASSERT_EQ(view->SelectedName, name);
    // These commands act on the selected mark, so they must be offered once one is selected.
    for (const char *item : {"ImageDeletebookmark", "ImageComment", "ImageResize", "ImageRecodeto"}) {
        const QAction *action = m_window->findChild<QAction *>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        EXPECT_TRUE(action->isVisible()) << item;
    }
    const int before = ModificationCounter;
    part<QAction>(u"ImageDeletebookmark"_s)->trigger();
    // -1 means that no stored line holds the mark any more.
    EXPECT_EQ(AreaLineOfMark(storedLines(), name), -1);
    EXPECT_EQ(view->Marks.size(), 5);
    EXPECT_EQ(ModificationCounter, before + 1);
    // The selection has to go with the mark, or the next command would look for an area that no
    // longer exists.
    EXPECT_TRUE(view->SelectedName.isEmpty());
}

// The area codings' commands as a user reaches them: "Comment..." and the comment box, "Recode to...", the
// coding bar's "New code and apply" and "Remove codes"; what they did is there after saving and reopening.
TEST_F(ImageCommands, AreasAreCommentedRecodedCodedWithANewCodeAndRemovedAndStaySo)
{
    const auto action = [this](const char *name) {
        // The check is an EXPECT because an ASSERT returns without a value and cannot stand in a
        // lambda that returns the action.
        QAction *found = m_window->findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    const QStringList before = storedLines();
    const int counter = ModificationCounter;

    // A comment of memo type 3 on the first area.
    const QString first = view->Marks.at(0).name;
    view->GBookmarkSelect(first);
    // Set up before the trigger, since the modal dialog holds up the code that follows until it is
    // closed.
    WhenModal(u"CommentDlg"_s, [](QWidget *widget) {
        auto *dialog = static_cast<TCommentDlg *>(widget);
        EXPECT_TRUE(dialog->Memo1->toPlainText().isEmpty());
        dialog->Memo1->setPlainText(u"Near the gate"_s);
        // Picks memo type 3. The dialog is then simply closed, and that has to store both text and
        // type.
        dialog->Shape[3]->click();
        dialog->close();
    });
    action("ImageComment")->trigger();
    QStringList lines = storedLines();
    // The position comes from the lines read earlier and is used on the new ones, so the comment
    // must be stored in place without moving the line.
    const int firstLine = AreaLineOfMark(before, first);
    // The comment becomes part of the mark's text, so the old name no longer fits and the mark is
    // read again from its line.
    const QString commented = AreaMarkOf(lines.at(firstLine));
    EXPECT_EQ(AreaMarkComment(commented), u"Near the gate"_s);
    EXPECT_EQ(MarkMemoType(commented), 3);
    // Compares the beginning of the id alone, because commenting adds the type behind it, as in
    // -200 for type 2.
    EXPECT_EQ(ExtractCodingId(commented).left(10), ExtractCodingId(first).left(10));
    EXPECT_EQ(GetRectangle(lines.at(firstLine)), GetRectangle(before.at(firstLine)));

    // A click on its comment box in the right margin opens the comment again.
    const MMLocationSet *boxed = nullptr;
    // The pointer refers into the view's own list. std::as_const keeps the loop from detaching
    // that list, and the pointer holds as long as the marks are not rebuilt.
    for (const MMLocationSet &shown : std::as_const(view->Marks)) {
        if (shown.name == commented)
            boxed = &shown;
    }
    ASSERT_NE(boxed, nullptr);
    ASSERT_TRUE(boxed->hasComment);
    // A few pixels in from the box's corner, so that the click lands inside it and not on its
    // border.
    const QPoint box(boxed->columnX + 4, boxed->labelY + 5);
    // The same point is put to the hit test first, so a wrong position fails here with a clear
    // cause rather than as a dialog that did not open.
    const MarginHit hit = HitRightMargin(view->Marks, box, view->TextHeight(), {});
    ASSERT_TRUE(hit.onComment);
    ASSERT_EQ(view->Marks.at(hit.index).name, commented);
    // Stays false if no dialog appears or if its text differs, so one check covers both.
    bool opened = false;
    WhenModal(u"CommentDlg"_s, [&opened](QWidget *widget) {
        opened = static_cast<TCommentDlg *>(widget)->Memo1->toPlainText() == u"Near the gate"_s;
        widget->close();
    });
    QTest::mouseClick(view->MarginR, Qt::LeftButton, {}, box);
    EXPECT_TRUE(opened);

    // The second area recoded to Harvest: its rectangle, day, coder and id stay.
    const QString second = view->Marks.at(1).name;
    // Looked up before the recode, because afterwards the mark has another name. The line itself
    // keeps its place.
    const int secondLine = AreaLineOfMark(storedLines(), second);
    view->GBookmarkSelect(second);
    WhenModal(u"SelectTreeForm"_s, [](QWidget *widget) {
        auto *form = static_cast<TSelectTreeForm *>(widget);
        QTreeWidgetItem *harvest = nullptr;
        for (QTreeWidgetItemIterator it(form->Tree); *it && !harvest; ++it) {
            if ((*it)->text(0) == u"Harvest"_s)
                harvest = *it;
        }
        ASSERT_NE(harvest, nullptr);
        // The OK button has to be enabled by the choice of a code, which the next assertion checks
        // before it is clicked.
        form->Tree->setCurrentItem(harvest);
        ASSERT_TRUE(form->OkBtn->isEnabled());
        form->OkBtn->click();
    });
    action("ImageRecodeto")->trigger();
    lines = storedLines();
    const QString recoded = AreaMarkOf(lines.at(secondLine));
    EXPECT_TRUE(recoded.startsWith(u"Harvest:"_s)) << recoded.toStdString();
    // From the first colon on the mark must be unchanged; only the code before it differs.
    EXPECT_EQ(recoded.mid(recoded.indexOf(u':')), second.mid(second.indexOf(u':')));

    // A new code for a new frame, and the frame coded with it.
    view->SelectionFrame = {300, 250, 400, 330};
    view->RefreshButtons();
    ASSERT_TRUE(view->CodePlusBtn->isEnabled());
    WhenModal(u"EditCodeDlg"_s, [](QWidget *widget) {
        auto *dialog = static_cast<TEditCodeDlg *>(widget);
        dialog->CodeName->setText(u"Compost heap"_s);
        dialog->CategoryName->setText(u"Garden life"_s);
        dialog->OKBtn->click();
        // If OK did not close the dialog, it is rejected here. Otherwise its modal loop would go
        // on and the test would hang instead of failing at the checks below.
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(view->CodePlusBtn, Qt::LeftButton);
    lines = storedLines();
    // One click must do three things: add the code to the codebook, code the frame with it and
    // leave it in the code box for the next area.
    EXPECT_TRUE(lines.constLast().startsWith(u"[300,250,400,330] Compost heap:"_s)) << lines.constLast().toStdString();
    EXPECT_TRUE(codebookShows(u"Compost heap"_s));
    EXPECT_EQ(view->CodeList3->text(), u"Compost heap"_s);

    // "Remove codes" takes the codings of the code checked, and only those.
    const int areas = int(storedLines().size());
    WhenModal(u"DelCodeDlg"_s, [](QWidget *widget) {
        auto *dialog = static_cast<TDelCodeDlg *>(widget);
        bool found = false;
        // Entries show a code and its number of codings. Ctrl is not held, so they have to start
        // unchecked, and a careless click on the delete button removes nothing.
        for (int i = 0; i < dialog->SegmentList->count(); ++i) {
            QListWidgetItem *entry = dialog->SegmentList->item(i);
            EXPECT_EQ(entry->checkState(), Qt::Unchecked);
            if (entry->text() == u"Compost heap (1)"_s) {
                entry->setCheckState(Qt::Checked);
                found = true;
            }
        }
        EXPECT_TRUE(found);
        dialog->DeleteBtn->click();
    });
    QTest::mouseClick(view->RemoveCodeBtn, Qt::LeftButton);
    lines = storedLines();
    // One line fewer, matching the count of 1 in the entry; the codings of other codes remain.
    EXPECT_EQ(int(lines.size()), areas - 1);
    for (const QString &line : std::as_const(lines))
        EXPECT_FALSE(line.contains(u"] Compost heap:"_s));
    // Comment, recode, coding and removal: one edit action each.
    EXPECT_EQ(ModificationCounter, counter + 4);

    // Saved, closed and opened again: the picture's areas are as they were left.
    const QStringList left = storedLines();
    m_window->findChild<QAction *>(u"Save1"_s)->trigger();
    settle();
    m_window->findChild<QAction *>(u"Close1"_s)->trigger();
    settle();
    // An empty DataFile shows that the project really closed. Without this check the comparison
    // after reopening could be made on data still in memory.
    ASSERT_TRUE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    // Queued before the Open command, which asks for the file to open.
    answerer.answerFiles({QStringList{m_sample}});
    m_window->findChild<QAction *>(u"Open1"_s)->trigger();
    settle();
    ASSERT_FALSE(DataFile.isEmpty());
    // From the first case two steps forward lead to the third record, the one SetUp chose.
    m_window->findChild<QToolButton *>(u"FirstCaseBtn"_s)->click();
    m_window->findChild<QToolButton *>(u"NextCaseBtn"_s)->click();
    m_window->findChild<QToolButton *>(u"NextCaseBtn"_s)->click();
    auto *tabs = m_window->findChild<QTabBar *>(u"TextList3"_s);
    // The tab is found by its title, since its position depends on the project's variables.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == u"GARDENPLAN"_s)
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
    }
    settle();
    EXPECT_EQ(storedLines(), left);
    EXPECT_TRUE(codebookShows(u"Compost heap"_s));
}

TEST_F(ImageCommands, TurnsMoveTheAreasWithThePicture)
{
    const QString reference = m_window->Pictures().CurrentImageReference();
    const QStringList original = storedLines();
    // Turning writes new picture bytes, and they must be of the same kind as before; this is
    // compared after the last turn.
    const PictureKind kind = view->LoadedKind;
    view->ShowAreas->setChecked(true);
    view->GBookmarkSelect(view->Marks.at(0).name);
    struct Step { QAction *action; PictureTransform transform; QSize size; };
    // The right and left turns cancel each other, so the result of the whole series is a single
    // half turn. The size goes to 420 × 640 and back.
    const Step steps[] = {
        {view->RotateRight, PictureTransform::TurnRight, {420, 640}},
        {view->RotateLeft, PictureTransform::TurnLeft, {640, 420}},
        {view->Rotate180, PictureTransform::Turn180, {640, 420}},
    };
    QStringList expected = original;
    QSize size(640, 420);
    for (const Step &step : steps) {
        ASSERT_TRUE(step.action->isVisible());
        step.action->trigger();
        // The expected lines are carried along through the same turns. The function needs the size
        // before the turn as well as after it, so size may be updated only afterwards.
        TransformAreaLines(expected, step.transform, size, step.size);
        size = step.size;
        const QStringList lines = storedLines();
        ASSERT_EQ(lines.size(), expected.size());
        // The size line is left out here, because TransformAreaLines does not touch it; the next
        // check looks at its end.
        EXPECT_EQ(lines.mid(1), expected.mid(1));
        EXPECT_TRUE(lines.at(0).endsWith(u"\t%1\t%2"_s.arg(size.width()).arg(size.height()))) << lines.at(0).toStdString();
        EXPECT_EQ(view->Buffer().size(), size);
        // Area display, selection and frame belong to the picture before the turn, so each turn
        // must reset them.
        EXPECT_FALSE(view->ShowAreas->isChecked());
        EXPECT_TRUE(view->SelectedName.isEmpty());
        EXPECT_EQ(view->SelectionFrame, AreaRect());
    }
    EXPECT_EQ(view->LoadedKind, kind);                               // stored back in its kind
    EXPECT_EQ(m_window->Pictures().CurrentImageReference(), reference);        // the case's reference keeps its size
    // Runs only when the environment variable names a file, and saves a picture of the window with
    // its coding menu. It checks nothing.
    if (const QByteArray shot = qgetenv("TESSERA_SCREENSHOT"); !shot.isEmpty()) {
        // setChecked alone does not send the triggered signal, so the box is cleared first and
        // then triggered, which both checks it and runs its command.
        view->ShowAreas->setChecked(false);
        view->ShowAreas->trigger();   // "Show coded areas" on
        view->GBookmarkSelect(view->Marks.at(0).name);
        const QPoint at = view->ImagePanel->mapToGlobal(QPoint(view->ImagePanel->width() - 220, 60));
        view->PopupCoding(at);
        settle();
        QImage picture = m_window->grab().toImage();
        {
            // The menu is a window of its own and is missing from the grab of the main window, so
            // it is painted in. The inner block ends the painter before the image is saved.
            QPainter painter(&picture);
            painter.drawPixmap(m_window->mapFromGlobal(at), part<QMenu>(u"ImagePopupCoding"_s)->grab());
        }
        picture.save(QString::fromLocal8Bit(shot));
        part<QMenu>(u"ImagePopupCoding"_s)->hide();
        view->ShowAreas->setChecked(false);
    }
    // A turn right then left gives the original areas back.
    QStringList back = original;
    // The first two turns cancel out, so one half turn of the original lines must give exactly
    // what is stored now.
    TransformAreaLines(back, PictureTransform::Turn180, {640, 420}, {640, 420});
    EXPECT_EQ(storedLines().mid(1), back.mid(1));
}

TEST_F(ImageCommands, ResizeAsksFirstAndNoStops)
{
    const QStringList before = storedLines();
    answerer.answerMessages({mrNo});
    view->BtnResize->trigger();
    // A single recorded text shows that the command stopped at its question.
    EXPECT_EQ(answerer.texts(), QStringList{u"Are you sure you want to resize this image?"_s});
    EXPECT_EQ(storedLines(), before);
}

TEST_F(ImageCommands, PasteAnsweredNoChangesNothingAndYesReplacesThePicture)
{
    const QString reference = m_window->Pictures().CurrentImageReference();
    // Replacing writes a new row and deletes the old one, so the number of rows has to stay the
    // same.
    const qint64 rows = DM->MMTable.recordCount();
    QImage pasted(50, 40, QImage::Format_RGB32);
    pasted.fill(Qt::blue);
    // The clipboard is filled once and serves both attempts, the refused one and the accepted one.
    QGuiApplication::clipboard()->setImage(pasted);
    answerer.answerMessages({mrNo});
    view->PasteBtn->trigger();
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to replace the existing image?"_s});
    EXPECT_EQ(m_window->Pictures().CurrentImageReference(), reference);
    EXPECT_EQ(view->Marks.size(), 6);

    answerer.clear();
    answerer.answerMessages({mrYes});
    // The second attempt goes through the menu item instead of the toolbar, so both ways to the
    // command are covered.
    part<QAction>(u"Pastebitmap1"_s)->trigger();
    const QString now = m_window->Pictures().CurrentImageReference();
    EXPECT_NE(now, reference);
    // The reference ends in the new picture's width and height, separated by tabs.
    EXPECT_TRUE(now.endsWith(u"\t50\t40"_s));
    EXPECT_EQ(view->Buffer().size(), QSize(50, 40));
    EXPECT_TRUE(view->Marks.isEmpty());
    EXPECT_EQ(DM->MMTable.recordCount(), rows);   // the old row went
    ImageRows store(DM->DB1, DM->MMTable);
    // The old reference must find no row any more, or replaced pictures would pile up in the
    // project.
    EXPECT_FALSE(store.Locate(reference));
}

TEST_F(ImageCommands, AnUnreadableFileKeepsThePictureAndItsCodings)
{
    const QString reference = m_window->Pictures().CurrentImageReference();
    const QString bad = m_dir.filePath(u"broken.png"_s);
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // Two answers in the order of the questions: Yes to replacing the picture, then OK to the
    // message that the file cannot be imported.
    answerer.answerMessages({mrYes, mrOk});
    answerer.answerFiles({QStringList{bad}});
    view->LoadButton->trigger();
    EXPECT_EQ(answerer.texts(),
              (QStringList{u"Do you want to replace the existing image?"_s, u"broken.png cannot be imported!"_s}));
    // The user agreed to the replacement, yet the old row may go only after the new file has been
    // read. The unchanged reference shows that it was not given up too early.
    EXPECT_EQ(m_window->Pictures().CurrentImageReference(), reference);
    EXPECT_EQ(view->Buffer().size(), QSize(640, 420));
    // The size line and the six areas.
    EXPECT_EQ(storedLines().size(), 7);

    // A readable file replaces the picture; its codings went with the old row.
    const QString good = m_dir.filePath(u"small.png"_s);
    QImage small(30, 20, QImage::Format_RGB32);
    small.fill(Qt::yellow);
    ASSERT_TRUE(small.save(good));
    answerer.clear();
    answerer.answerMessages({mrYes});
    answerer.answerFiles({QStringList{good}});
    part<QAction>(u"Load1"_s)->trigger();
    EXPECT_TRUE(m_window->Pictures().CurrentImageReference().endsWith(u"\t30\t20"_s));
    EXPECT_EQ(view->Buffer().size(), QSize(30, 20));
    // Only the size line is left: a new picture starts without areas, because the old rectangles
    // do not fit it.
    EXPECT_EQ(storedLines().size(), 1);
    ImageRows store(DM->DB1, DM->MMTable);
    EXPECT_FALSE(store.Locate(reference));
}

TEST_F(ImageCommands, PictureDialogsStartInTheFolderLastUsedElseTheProjectsAndSaveThePictureAsShown)
{
    const QString projectFolder = QFileInfo(m_sample).absolutePath();
    QTemporaryDir out;
    view->SelectionFrame = {};
    view->ShowAreas->setChecked(false);
    view->ShowAreas->trigger();   // "Show coded areas" on

    // Saved with its areas as shown: grey outside them, never the clean picture alone.
    const QString plan = out.filePath(u"plan.png"_s);
    answerer.answerFiles({QStringList{plan}});
    view->SaveImage->trigger();
    ASSERT_EQ(answerer.files().size(), 1);
    // Nothing has been saved from this window yet, so the dialog falls back to the project's
    // folder.
    EXPECT_EQ(answerer.files().constLast().folder, projectFolder);
    const QImage savedPlan(plan);
    ASSERT_EQ(savedPlan.size(), QSize(640, 420));
    // Both sides are converted to one format first, since a PNG read from disk may come back in
    // another format than the picture in memory.
    EXPECT_EQ(savedPlan.convertToFormat(QImage::Format_RGB32), view->ThePicture->Picture().convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(savedPlan.convertToFormat(QImage::Format_RGB32), view->Buffer().convertToFormat(QImage::Format_RGB32));

    // A new case's picture is asked in the project's folder too.
    const auto newCasePictureFolder = [this] {
        // Opens the dialog for a new case, double-clicks the plan's row and notes the folder in
        // which the file dialog started. No file is chosen and the case itself is rejected, so the
        // project stays as it was. If the row is missing, the folder stays empty and the
        // comparison fails.
        QString folder;
        WhenModal(u"NewRecordDlg"_s, [&](QWidget *dialog) {
            auto *form = static_cast<TNewRecordDlg *>(dialog);
            for (int row = 0; row < form->NewGrid->rowCount(); ++row) {
                if (form->NewGrid->item(row, 0)->text().contains(u"GARDENPLAN"_s)) {
                    // Has to be queued before the double click, which opens the file dialog.
                    answerer.answerFiles({std::nullopt});
                    form->NewGrid2DblClickCell(row);
                    folder = answerer.files().constLast().folder;
                }
            }
            form->reject();
        });
        part<QAction>(u"Add1"_s)->trigger();
        settle();
        return folder;
    };
    // The plan was just saved to another folder, but that must not affect this dialog: the folders
    // for loading and for saving are remembered separately.
    EXPECT_EQ(newCasePictureFolder(), projectFolder);

    // A picture without codings given to the case from a folder of its own.
    QDir(m_dir.path()).mkpath(u"incoming"_s);
    const QString incoming = m_dir.filePath(u"incoming/small.png"_s);
    QImage small(30, 20, QImage::Format_RGB32);
    small.fill(QColor(200, 120, 40));
    ASSERT_TRUE(small.save(incoming));
    answerer.answerMessages({mrYes});
    answerer.answerFiles({QStringList{incoming}});
    view->LoadButton->trigger();
    // This is still the project's folder, because the file dialog in between was left without a
    // choice and so set no new folder.
    EXPECT_EQ(answerer.files().constLast().folder, projectFolder);
    ASSERT_EQ(view->Buffer().size(), QSize(30, 20));
    ASSERT_TRUE(view->Marks.isEmpty());
    // The display of areas stays switched on through the replacement, which makes the next check
    // meaningful: nothing is coded, yet areas are to be shown.
    ASSERT_TRUE(view->ShowAreas->isChecked());

    // With no area to set off, the picture shows and saves as it is: never a grey picture.
    EXPECT_EQ(QColor(view->ThePicture->Picture().pixel(5, 5)), QColor(200, 120, 40));
    const QString saved = out.filePath(u"small.png"_s);
    answerer.answerFiles({QStringList{saved}});
    view->SaveImage->trigger();
    EXPECT_EQ(answerer.files().constLast().folder, out.path());   // the folder of the last graphic saved
    const QImage savedSmall(saved);
    ASSERT_EQ(savedSmall.size(), QSize(30, 20));
    EXPECT_EQ(QColor(savedSmall.pixel(5, 5)), QColor(200, 120, 40));
    // The pixel (29, 19) is the last one of the 30 × 20 picture, so the colour is checked at its
    // far corner too.
    EXPECT_EQ(QColor(savedSmall.pixel(29, 19)), QColor(200, 120, 40));

    // The next picture for a case is asked where the last one came from.
    EXPECT_EQ(newCasePictureFolder(), QFileInfo(incoming).absolutePath());
    // The one question comes from replacing the picture; saving and the dialogs without a choice
    // must ask nothing.
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to replace the existing image?"_s});
}

TEST_F(ImageCommands, CopySelectedAreaTakesTheCleanPixelsOfTheFrame)
{
    view->ShowAreas->setChecked(false);
    view->ShowAreas->trigger();   // "Show coded areas" on
    // Normalised this is left 20, top 30, width 100 and height 60, the rectangle copied from the
    // buffer below.
    view->SelectionFrame = {120, 90, 20, 30};
    view->DrawFrame();
    // Called as if the context menu were opening, because the state of its items is set at that
    // moment.
    view->PopupMenu2Popup(true);
    ASSERT_TRUE(view->Copyselectedarea1->isEnabled());
    view->Copyselectedarea1->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    // The buffer holds the picture without frame or grey, so any drawing in the copied pixels
    // would make the two images differ.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              view->Buffer().copy(20, 30, 100, 60).convertToFormat(QImage::Format_RGB32));

    // From 20 to 21 is one pixel, too narrow to copy, so the item must be disabled although a
    // frame exists.
    view->SelectionFrame = {20, 30, 21, 90};
    view->PopupMenu2Popup(true);
    EXPECT_FALSE(view->Copyselectedarea1->isEnabled());
}

TEST_F(ImageCommands, ResizeScalesThePictureAndItsAreas)
{
    QStringList expected = storedLines();
    // Worked out beforehand for 50 percent: 640 × 420 becomes 320 × 210, and the areas are scaled
    // by the same function the coding tests check.
    TransformAreaLines(expected, PictureTransform::Resize, {640, 420}, {320, 210});
    // The question comes first and the size dialog after it, so both the answer and the handler
    // must be ready before the trigger.
    answerer.answerMessages({mrYes});
    WhenModal(u"FrmResizeImage"_s, [](QWidget *dialog) {
        auto *resize = static_cast<TFrmResizeImage *>(dialog);
        resize->sePercent->setValue(50);
        resize->accept();
    });
    view->BtnResize->trigger();
    EXPECT_EQ(view->Buffer().size(), QSize(320, 210));
    const QStringList lines = storedLines();
    EXPECT_EQ(lines.mid(1), expected.mid(1));
    EXPECT_TRUE(lines.at(0).endsWith(u"\t320\t210"_s));
    EXPECT_EQ(view->Marks.size(), 6);
}

TEST_F(ImageCommands, ResizeOfAMarkStoresTheNudgedFrame)
{
    const QString name = view->Marks.at(1).name;
    view->GBookmarkSelect(name);
    // Selecting a mark also puts its rectangle into the frame, and that is what the arrows then
    // move.
    const AreaRect start = view->SelectionFrame;
    part<QAction>(u"ImageResize"_s)->trigger();
    ASSERT_TRUE(view->ResizeGDlg->isVisible());
    // The frame window is not modal, so the test can go on and click its arrows after the trigger
    // has returned.
    QTest::mouseClick(view->ResizeGDlg->Arrows.at(0), Qt::LeftButton);
    QTest::mouseClick(view->ResizeGDlg->Arrows.at(4), Qt::LeftButton);
    const AreaRect nudged = view->SelectionFrame;
    EXPECT_NE(nudged, start);
    // The arrows change just the frame in the view; the area line is written when the window
    // closes.
    view->ResizeGDlg->close();
    settle();
    const QStringList lines = storedLines();
    const int index = AreaLineOfMark(lines, name);
    // Index 0 is the size line, so a valid area is found from 1 on; -1 would mean that the mark
    // was lost.
    ASSERT_GE(index, 1);
    EXPECT_EQ(GetRectangle(lines.at(index)), nudged.normalized());
}

TEST_F(ImageCommands, AReadOnlyPictureIsNotReplacedOrTurned)
{
    VariableInfo *info = FindVarInfo(u"GARDENPLAN"_s);
    ASSERT_NE(info, nullptr);
    // Marks the variable as read-only in the open project; the commands have to look at it when
    // they are triggered.
    info->ReadOnly = 1;
    const QStringList before = storedLines();
    QImage pasted(5, 5, QImage::Format_RGB32);
    pasted.fill(Qt::green);
    // There is a picture to paste, so an empty clipboard cannot be the reason why nothing happens.
    QGuiApplication::clipboard()->setImage(pasted);
    view->PasteBtn->trigger();
    view->RotateRight->trigger();
    view->LoadButton->trigger();
    // No text at all: the commands must stop before they ask, not after the user has agreed to a
    // replacement.
    EXPECT_TRUE(answerer.texts().isEmpty());
    EXPECT_EQ(storedLines(), before);
    EXPECT_EQ(view->Buffer().size(), QSize(640, 420));
    info->ReadOnly = 0;
}

} // namespace

namespace {

TEST_F(ImageCommands, TheImageMenusZoomAndViewItemsReachTheImageView)
{
    ASSERT_TRUE(view->isVisible());
    action(u"ImageZoom200"_s)->trigger();   // 200 %
    EXPECT_EQ(view->Zoom(), 200);
    // A fixed zoom and fitting to the window exclude each other, so choosing one switches the
    // other off.
    EXPECT_FALSE(view->FitImage->isChecked());
    part<QAction>(u"Fittowindow1"_s)->trigger();
    EXPECT_TRUE(view->FitImage->isChecked());
    action(u"ImageZoom100"_s)->trigger();   // 100 %
    EXPECT_FALSE(view->FitImage->isChecked());
    part<QAction>(u"Zoomin1"_s)->trigger();
    EXPECT_GT(view->Zoom(), 100);
    // The first step out undoes the step in, and the second goes below 100.
    part<QAction>(u"Zoomout1"_s)->trigger();
    part<QAction>(u"Zoomout1"_s)->trigger();
    EXPECT_LT(view->Zoom(), 100);

    ASSERT_TRUE(view->MMToolBar->isVisible());
    // The same item hides the toolbar and shows it again, so it is triggered twice.
    part<QAction>(u"Viewtoolbar2"_s)->trigger();
    EXPECT_FALSE(view->MMToolBar->isVisible());
    part<QAction>(u"Viewtoolbar2"_s)->trigger();
    EXPECT_TRUE(view->MMToolBar->isVisible());
    ASSERT_TRUE(view->CodingBar->isVisible());
    part<QAction>(u"Viewcodingpanel1"_s)->trigger();
    EXPECT_FALSE(view->CodingBar->isVisible());
}

// "Code Selection" counts a picture's area codings, and only in the cases the filter shows.
TEST_F(ImageCommands, CodeSelectionCountsAreaCodingsOfTheFilteredCases)
{
    QHash<QString, int> expected;   // the plan's area codings per code
    const QStringList lines = storedLines();
    // Starts at 1 to pass over the size line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Skips the closing bracket and the space after it, then takes the text up to the colon:
        // "[1,2,3,4] Sky:46000" gives "Sky".
        const QString name = lines.at(i).mid(lines.at(i).indexOf(u']') + 2);
        ++expected[name.left(name.indexOf(u':'))];
    }
    ASSERT_EQ(lines.size(), 7);
    // Counts the codes over the cases a filter lets through, and returns the count per code and
    // the total. An empty filter switches filtering off, so all cases are counted.
    const auto count = [&](const QString &filter) {
        DbfTable &table = DM->Table1;
        EXPECT_TRUE(table.setFilter(filter));
        EXPECT_TRUE(table.setFiltered(!filter.isEmpty()));
        FastStringList freq;
        ResetFrequencyList(freq);
        EXPECT_TRUE(m_window->Coding().CountCodesOverCases({u"GARDENPLAN"_s}, freq));
        QHash<QString, int> counted;
        double codings = 0;
        for (int i = 0; i < freq.Count(); ++i) {
            // Column 1 of the list holds the number of codings of the code.
            counted.insert(freq.Get(i), int(freq.GetValue(i, 1)));
            codings += freq.GetValue(i, 1);
        }
        return std::pair{counted, int(codings)};
    };
    // Only the garden plan's record passes, so the counts must equal those taken from its stored
    // lines.
    const auto [onlyPlan, planCodings] = count(u"RECNO() = 3"_s);
    EXPECT_EQ(onlyPlan, expected);
    EXPECT_EQ(planCodings, 6);
    // Comparing all cases with all but the third gives the plan's six codings, whatever the other
    // cases contain. Counting without regard to the filter would give a difference of 0.
    const int allCodings = count(QString()).second;
    const int otherCodings = count(u"RECNO() <> 3"_s).second;
    EXPECT_EQ(allCodings - otherCodings, 6) << "the filtered-out case is not counted";
    // After the counts the window must not be left in the state of building its case list.
    EXPECT_FALSE(m_window->IsCaseListBuilding());
}

} // namespace
