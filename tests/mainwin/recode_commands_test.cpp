/*
 * Drives the coding commands of the main window over small projects built on the spot: removing,
 * resizing, recoding and cutting codings, merging and defining codes, and picking codes by how
 * often they are used. A test writes a package with known text and marks, opens it, sets a handler
 * for the coming modal dialog, triggers the command and reads the result from the memo, the tables
 * or the settings file. The handler must be set first, as the dialog is worked from inside the
 * command. A coding is a bookmark whose name carries code, user and id, so most checks compare
 * names and covered text.
 */
#include "mainwin/window/coding_controller.h"
#include "mainwin/window/main_window.h"
#include "one_case_package.h"

#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/code_selection_dialog.h"
#include "mainwin/forms/codebook_code_dialog.h"
#include "mainwin/forms/coding_edit_dialogs.h"
#include "mainwin/forms/select_tree_form.h"
#include "store/coding/codebook_model.h"
#include "store/coding/codebook_storage.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "platform/widgets/tree_combo.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"

#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"
#include "window_parts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Closes the fixed part of a mark name; a comment on the coding follows behind it.
const QString Bar(Marker::BrokenBar);

// Builds a full mark name: code Stress with id ^AAAAAAAAA gives Stress:45000&Tulip%^AAAAAAAAA-000
// and the closing bar. Link rows are keyed by the id together with its suffix, here
// ^AAAAAAAAA-000.
QString codingName(const QString &code, const QString &id)
{
    return code + u":45000&Tulip%"_s + id + u"-000"_s + Bar;
}

// A project of one case whose document holds the text and the codings (name, from, to over the text
// before any mark); the main window shows it.
class RecodeCommandsTest : public WindowFixture
{
protected:
    // Sets the path alone; no package exists there until a test calls buildPackage, which must
    // come before open.
    void SetUp() override
    {
        WindowFixture::SetUp();
        m_package = m_dir.filePath(u"Study.tsp"_s);
    }

    void buildPackage(const QString &text, const QList<std::tuple<QString, int, int>> &marks)
    {
        // The codebook has the category Alpha at index 0 and beneath it the codes Stress at 1 and
        // Work (old) at 2. The tests use these indexes, and the brackets in the last name are
        // there to be mistaken for a count.
        BuildOneCasePackage(m_dir.filePath(u"build/"_s), m_package, text, marks,
                            "Alpha\t0\t\t255\r\n\\Stress\t\tstamp\t\t255\t2\t\t\r\n"
                            "\\Work (old)\t\tstamp\t\t255\t2\t\t\r\n");
    }

    // The package opened through Project > Open in a window of a fixed size.
    TMain &open()
    {
        TMain &window = createWindow(QSize(1000, 700));
        showWindow();
        EXPECT_TRUE(openProject(m_package)) << m_answerer.texts().join(u'|').toStdString();
        return window;
    }

    QStringList markNames() const
    {
        QStringList names;
        for (const TextMark &mark : part<TnrDBWPRichText>(u"TheMemo"_s)->Bookmarks())
            names.append(mark.name);
        // Sorted so that a comparison does not depend on the place of the marks in the text.
        // Expected lists must therefore be written in sorted order, Alpha before Stress before
        // Work (old).
        names.sort();
        return names;
    }

    QString textOf(const QString &name) const
    {
        const TnrDBWPRichText *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
        const std::optional<TextMark> mark = memo->richDocument()->findMark(MarkKind::Bookmark, name);
        return mark ? MarkText(part<TnrDBWPRichText>(u"TheMemo"_s)->document(), *mark) : u"<none>"_s;
    }

    // Right-clicks the bracket of the coding in the margin: the coding menu opens over its text.
    void rightClickBracket(const QString &name)
    {
        // The position in the location list also serves as the index into the margin's marks, so
        // the two must run in step. A failed ASSERT ends just this helper, not the calling test.
        const int index = m_window->Coding().LocationListIndexof(name);
        ASSERT_GE(index, 0) << name.toStdString();
        const TnrBookmarkData mark = (*part<CodeMargin>(u"Image1"_s)->marks()).at(index);
        // The handler is called directly with a point 4 pixels inside the top left corner of the
        // bracket. The menu is hidden again at once, because callers trigger its actions by name
        // and need only the coding that the click recorded.
        m_window->Coding().Image1MouseDown(Qt::RightButton, Qt::NoModifier, QPoint(mark.X + 4, mark.StartY + 4));
        ASSERT_TRUE(part<QMenu>(u"PopupCoding"_s)->isVisible());
        part<QMenu>(u"PopupCoding"_s)->hide();
    }

    QString m_package;
};

// Offsets used below, ends exclusive: beta 6 to 10, gamma 11 to 16, Delta 18 to 23, epsilon 24 to
// 31. A mark from 6 to 16 thus covers "beta gamma".
const QString Text = u"Alpha beta gamma. Delta epsilon zeta. Eta theta iota."_s;

// Opens the dialog three times over the same document: closed without a change, then with one code
// checked, then with Ctrl held. Each pass builds on the marks left by the one before.
TEST_F(RecodeCommandsTest, RemoveCodeTakesEveryCodingOfTheCheckedCodesOnly)
{
    const QString s1 = codingName(u"Stress"_s, u"^AAAAAAAAA"_s);
    const QString s2 = codingName(u"Stress"_s, u"^BBBBBBBBB"_s);
    const QString w1 = codingName(u"Work (old)"_s, u"^CCCCCCCCC"_s);
    buildPackage(Text, {{s1, 6, 16}, {s2, 24, 31}, {w1, 18, 23}});
    TMain &window = open();
    auto *removeCodeBtn = part<QToolButton>(u"RemoveCodeBtn"_s);
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    ASSERT_TRUE(removeCodeBtn->isEnabled());

    // Close changes nothing; the entries carry the counts.
    QStringList entries;
    WhenModal(u"DelCodeDlg"_s, [&](QWidget *w) {
        auto *dialog = static_cast<TDelCodeDlg *>(w);
        for (int row = 0; row < dialog->SegmentList->count(); ++row)
            entries.append(dialog->SegmentList->item(row)->text());
        // Nothing is checked yet, so there is nothing to delete.
        EXPECT_FALSE(dialog->DeleteBtn->isEnabled());
        dialog->CloseBtn->click();
    });
    removeCodeBtn->click();
    // Stress has two codings and Work (old) one. The second entry holds " (" twice, so a name cut
    // at the first one would come out as "Work" and match no code.
    EXPECT_EQ(entries, (QStringList{u"Stress (2)"_s, u"Work (old) (1)"_s}));
    EXPECT_EQ(markNames().size(), 3);

    // The code whose name holds " (" goes whole, the other code stays.
    WhenModal(u"DelCodeDlg"_s, [&](QWidget *w) {
        auto *dialog = static_cast<TDelCodeDlg *>(w);
        dialog->SegmentList->item(1)->setCheckState(Qt::Checked);
        EXPECT_TRUE(dialog->DeleteBtn->isEnabled());
        dialog->DeleteBtn->click();
    });
    removeCodeBtn->click();
    EXPECT_EQ(markNames(), (QStringList{s1, s2}));
    // Each mark puts object replacement characters into the text, so they are stripped before
    // comparing; the words themselves must be untouched.
    EXPECT_EQ(memo->document()->toPlainText().remove(QChar::ObjectReplacementCharacter), Text);
    EXPECT_TRUE(memo->document()->isModified());

    // With Ctrl held every entry starts checked.
    QTest::keyPress(&window, Qt::Key_Control);
    WhenModal(u"DelCodeDlg"_s, [&](QWidget *w) {
        auto *dialog = static_cast<TDelCodeDlg *>(w);
        EXPECT_EQ(dialog->SegmentList->item(0)->checkState(), Qt::Checked);
        dialog->DeleteBtn->click();
    });
    removeCodeBtn->click();
    // No key release was ever sent, yet the held state must be gone after the dialog, or the next
    // click would start with everything checked again.
    EXPECT_FALSE(window.Coding().CtrlKeyHeld());
    EXPECT_TRUE(markNames().isEmpty());
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();
}

// Both codings have the code Stress and differ in their id alone, so removing by code name would
// take both marks, and matching links by anything but the id would take the wrong row.
TEST_F(RecodeCommandsTest, RemoveCodingTakesItsOwnLinkRowAndNothingElse)
{
    const QString linked = codingName(u"Stress"_s, u"^AAAAAAAAA"_s);
    const QString other = codingName(u"Stress"_s, u"^BBBBBBBBB"_s);
    buildPackage(Text, {{linked, 6, 16}, {other, 24, 31}});
    TMain &window = open();
    const QChar rs = Marker::RecordSeparator;
    ASSERT_TRUE(DM->AppendLink(DM->CurrentCaseId(), u"^AAAAAAAAA-000"_s, u"4"_s + rs + u"^X"_s + rs));
    ASSERT_TRUE(DM->AppendLink(DM->CurrentCaseId(), u"^BBBBBBBBB-000"_s, u"4"_s + rs + u"^Y"_s + rs));
    // The links were written straight to the table, so the case is read again for the window to
    // take them up.
    window.ReadRecord(false);
    QCoreApplication::processEvents();

    rightClickBracket(linked);
    // Another coding becomes the hovered name (a redraw); the clicked record still decides.
    window.Coding().testHookSetHoveredMarkName(other);
    part<QAction>(u"Deletebookmark1"_s)->trigger();
    EXPECT_EQ(markNames(), QStringList{other});
    EXPECT_TRUE(DM->GetLink(u"^AAAAAAAAA-000"_s).isEmpty());
    EXPECT_FALSE(DM->GetLink(u"^BBBBBBBBB-000"_s).isEmpty());
    // The removed coding must not stay behind as the hovered one, since its index and name no
    // longer stand for it.
    EXPECT_EQ(window.Coding().HoveredMarkIndex(), -1);
    EXPECT_TRUE(window.Coding().HoveredMarkName().isEmpty());
}

TEST_F(RecodeCommandsTest, ResizeMovesTheEdgesAndBackChangesNothing)
{
    const QString stress = codingName(u"Stress"_s, u"^AAAAAAAAA"_s);
    buildPackage(Text, {{stress, 6, 16}});
    TMain &window = open();
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    auto *resize1 = part<QAction>(u"Resize1"_s);
    memo->setReadOnly(true);
    // The baseline for both passes: a cancelled resize must leave the counter at this value, an
    // accepted one must raise it.
    const int counter = ModificationCounter;

    // Out and back again: nothing changes and read-only stays.
    rightClickBracket(stress);
    WhenModal(u"ResizeDlg"_s, [memo](QWidget *w) {
        auto *dialog = static_cast<TResizeDlg *>(w);
        EXPECT_TRUE(dialog->windowTitle().startsWith(u"RESIZE: Stress"_s));
        // The box stands just above its coding, clear of the text, and shows its whole title.
        const QRect text = memo->cursorRect();
        const int textTop = memo->viewport()->mapToGlobal(text.topLeft()).y();
        const int textBottom = memo->viewport()->mapToGlobal(text.bottomLeft()).y();
        const QRect box = dialog->geometry();
        // The dialog must lie wholly above or wholly below the line of the cursor, and the check
        // after this wants the nearer gap under 100 pixels, so a box far off in a corner fails
        // too.
        EXPECT_TRUE(box.bottom() < textTop || box.top() > textBottom) << box.top() << " " << textTop;
        EXPECT_LT(std::min(std::abs(box.bottom() - textTop), std::abs(box.top() - textBottom)), 100);
        EXPECT_GE(dialog->width(), dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()));
        // One step right and one left cancel out, and the dialog is rejected as well, so text,
        // counter, read-only state and modified flag must all be as before.
        QTest::mouseClick(dialog->EndRightBtn, Qt::LeftButton);
        QTest::mouseClick(dialog->EndLeftBtn, Qt::LeftButton);
        dialog->reject();
    });
    resize1->trigger();
    EXPECT_EQ(textOf(stress), u"beta gamma"_s);
    EXPECT_EQ(ModificationCounter, counter);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(memo->document()->isModified());

    // The start out over its own start object, the end in by one; Ctrl makes ten steps; a held button
    // repeats after the tenth tick of the timer.
    rightClickBracket(stress);
    WhenModal(u"ResizeDlg"_s, [](QWidget *w) {
        auto *dialog = static_cast<TResizeDlg *>(w);
        QTest::mouseClick(dialog->StartLeftBtn, Qt::LeftButton);
        QTest::mouseClick(dialog->EndLeftBtn, Qt::LeftButton);
        QTest::mouseClick(dialog->EndRightBtn, Qt::LeftButton, Qt::ControlModifier);
        QTest::mousePress(dialog->EndLeftBtn, Qt::LeftButton);
        EXPECT_TRUE(dialog->Timer1->isActive());
        // The ticks are made by hand, so the result does not hang on real time. Of the twelve, ten
        // only wait and the last two each move the end by one.
        for (int tick = 0; tick < 12; ++tick)
            dialog->Timer1Timer();
        QTest::mouseRelease(dialog->EndLeftBtn, Qt::LeftButton);
        EXPECT_FALSE(dialog->Timer1->isActive());
        dialog->accept();
    });
    resize1->trigger();
    // One left on the start takes " " (over the start object), one left on the end drops "a", ten right
    // on the end reach ". Delta e" (over the end object), two repeats of the held button and the click
    // of its release give back three.
    EXPECT_EQ(textOf(stress), u" beta gamma. Delt"_s);
    EXPECT_GT(ModificationCounter, counter);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(window.Coding().HoveredMarkName(), stress);
}

// Returns the first item in tree order whose first column is exactly the text, at any depth, or
// null. Hidden items are found too, which the filter checks rely on.
QTreeWidgetItem *itemNamed(QTreeWidget *tree, const QString &text)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) == text)
            return *it;
    }
    return nullptr;
}

// Works on the form directly, without a coding in the text. ReadTree gets the codebook index of
// the source code and a flag: true titles the form as a merge, false as a change.
TEST_F(RecodeCommandsTest, SingleChoiceTreeOffersOtherCodesOnlyAndAsksBeforeAMerge)
{
    buildPackage(Text, {});
    TMain &window = open();
    TSelectTreeForm form(part<CodebookModel>(u"Codebook"_s), &window);
    form.ReadTree(1, true);
    EXPECT_EQ(form.windowTitle(), u"Merge STRESS into..."_s);
    EXPECT_FALSE(form.OkBtn->isEnabled());
    // The form has not been shown, so isVisible would be false for every child; isVisibleTo tells
    // whether the button would appear along with it.
    EXPECT_TRUE(form.NewCodeBtn->isVisibleTo(&form)) << "the main window adds codes";
    const struct {
        const char *item;
        bool allowed;
    } cases[] = {{"Stress", false}, {"Alpha", false}, {"Work (old)", true}};
    for (const auto &c : cases) {
        form.Tree->setCurrentItem(itemNamed(form.Tree, QString::fromUtf8(c.item)));
        // Stress cannot be merged into itself and Alpha is a category, so Work (old) is the one
        // target of the three that enables OK.
        EXPECT_EQ(form.OkBtn->isEnabled(), c.allowed) << c.item;
    }
    // The merge question: No closes without OK, Yes with it.
    m_answerer.answerMessages({mrNo, mrYes});
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // One question per accept, so the second call asked again and did not reuse the first answer.
    ASSERT_EQ(m_answerer.texts().size(), 2);
    EXPECT_EQ(m_answerer.texts().at(0), u"Are you sure you want to merge STRESS into WORK (OLD)"_s);

    TSelectTreeForm recode(part<CodebookModel>(u"Codebook"_s), &window);
    recode.ReadTree(2, false);
    EXPECT_EQ(recode.windowTitle(), u"Change from WORK (OLD) to..."_s);
    recode.SelectItemText(u"No such code"_s);
    // A name that is not in the tree leaves the category Alpha selected. That is no valid target,
    // so OK stays disabled.
    EXPECT_EQ(recode.SelectedText(), u"Alpha"_s);
    EXPECT_FALSE(recode.OkBtn->isEnabled());
}

TEST_F(RecodeCommandsTest, RecodeKeepsIdCommentAndLink)
{
    const QString comment = u"Asked twice"_s + QChar(Marker::CommentEnd);
    // The comment stands behind the closing bar and the id ends in -400 where codingName would
    // give -000, so a recode that rebuilt the name from defaults would lose both.
    const QString stress = u"Stress:45000&Tulip%^AAAAAAAAA-400"_s + Bar + comment;
    buildPackage(Text, {{stress, 6, 16}});
    TMain &window = open();
    auto *recodeto1 = part<QAction>(u"Recodeto1"_s);
    const QChar rs = Marker::RecordSeparator;
    ASSERT_TRUE(DM->AppendLink(DM->CurrentCaseId(), u"^AAAAAAAAA-400"_s, u"4"_s + rs + u"^X"_s + rs));
    window.ReadRecord(false);
    QCoreApplication::processEvents();

    rightClickBracket(stress);
    EXPECT_TRUE(recodeto1->isVisible());
    WhenModal(u"SelectTreeForm"_s, [](QWidget *w) {
        auto *form = static_cast<TSelectTreeForm *>(w);
        // The tree opens on the code the coding already has, which is no valid target, so OK waits
        // for another choice.
        EXPECT_EQ(form->SelectedText(), u"Stress"_s);
        EXPECT_FALSE(form->OkBtn->isEnabled());
        QTreeWidgetItem *target = itemNamed(form->Tree, u"Work (old)"_s);
        form->Tree->setCurrentItem(target);
        // A double click on an allowed code acts as OK.
        Q_EMIT form->Tree->itemDoubleClicked(target, 0);
    });
    recodeto1->trigger();
    // Everything after the code name is carried over unchanged. The link row is keyed by the id,
    // so it still belongs to the coding without being touched.
    const QString recoded = u"Work (old):45000&Tulip%^AAAAAAAAA-400"_s + Bar + comment;
    EXPECT_EQ(markNames(), QStringList{recoded});
    EXPECT_EQ(textOf(recoded), u"beta gamma"_s);
    EXPECT_FALSE(DM->GetLink(u"^AAAAAAAAA-400"_s).isEmpty());
    // The hovered name has to follow the rename; the old one would stand for a mark no longer in
    // the text.
    EXPECT_EQ(window.Coding().HoveredMarkName(), recoded);
    EXPECT_TRUE(part<TnrDBWPRichText>(u"TheMemo"_s)->document()->isModified());
}

// Two deletions on one document: the first covers mark objects but no coded text, so both codings
// survive; the second cuts into the coded text of B, so B goes.
TEST_F(RecodeCommandsTest, CutAndDeleteTakeAlongOnlyCodingsTheyCut)
{
    // A codes "beta", B "gamma"; a blank lies between them.
    const QString a = codingName(u"Alpha"_s, u"^AAAAAAAAA"_s);
    const QString b = codingName(u"Stress"_s, u"^BBBBBBBBB"_s);
    buildPackage(Text, {{a, 6, 10}, {b, 11, 16}});
    TMain &window = open();
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    const auto at = [&](int textPos) {
        // Text positions before the marks: A's objects at 6 and 11, B's at 13 and 19 afterwards.
        int pos = textPos;
        // Every mark object at or before the offset pushes the text on by one. Offset 10 passes
        // two of them and becomes 12; offset 18 lies behind all four and becomes 22.
        if (textPos >= 6)
            ++pos;
        if (textPos >= 10)
            ++pos;
        if (textPos >= 11)
            ++pos;
        if (textPos >= 16)
            ++pos;
        return pos;
    };
    // The blank between A and B, selected with A's end object and B's start object: the blank goes, both
    // codings stay whole.
    QTextCursor cursor = memo->textCursor();
    // With at(10) being 12 and at(11) being 14, the selection runs from 11 to 14: A's end object,
    // the blank, B's start object.
    cursor.setPosition(at(10) - 1);
    cursor.setPosition(at(11), QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    window.Coding().DeleteSelectionWithMarks(false);
    EXPECT_EQ(markNames(), (QStringList{a, b}));
    EXPECT_EQ(textOf(a), u"beta"_s);
    EXPECT_EQ(textOf(b), u"gamma"_s);

    // A cut across B's end takes B along and puts the text on the clipboard.
    const int bText = memo->richDocument()->findMark(MarkKind::Bookmark, b)->textStart();
    // The selection starts after "ga" and runs over "mma", B's end object, the full stop and the
    // blank, 8 places from the start of B's text. B's start object lies outside it but has to go
    // with the coding.
    cursor.setPosition(bText + 2);
    cursor.setPosition(bText + 8, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    window.Coding().DeleteSelectionWithMarks(true);
    EXPECT_EQ(markNames(), QStringList{a});
    EXPECT_EQ(memo->document()->toPlainText().remove(QChar::ObjectReplacementCharacter),
              u"Alpha betagaDelta epsilon zeta. Eta theta iota."_s);
    EXPECT_TRUE(memo->document()->isModified());
    // One undo brings the text and the coding back.
    memo->undo();
    EXPECT_EQ(markNames(), (QStringList{a, b}));
    EXPECT_EQ(textOf(b), u"gamma"_s);
    // The blank at offset 10 went with the first deletion. The single undo takes back the cut
    // alone, so that blank must still be missing.
    EXPECT_EQ(memo->document()->toPlainText().remove(QChar::ObjectReplacementCharacter),
              u"Alpha beta gamma. Delta epsilon zeta. Eta theta iota."_s.remove(10, 1));
}

// Pictures of "Delete segment codes" and "Resize" beside a coded document; made only when
// TESSERA_SCREENSHOT_DIR names a folder (run under a virtual display to look at them).
TEST_F(RecodeCommandsTest, PicturesOfTheDialogs)
{
    const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSERA_SCREENSHOT_DIR is not set";
    const QString stress = codingName(u"Stress"_s, u"^AAAAAAAAA"_s);
    buildPackage(Text, {{stress, 6, 16}, {codingName(u"Work (old)"_s, u"^CCCCCCCCC"_s), 18, 23}});
    TMain &window = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Coding().RefreshMarks(&window, true);
    QCoreApplication::processEvents();
    // Paints the window and then the dialog over it. They are separate windows, so grabbing the
    // main window would not show the dialog; the difference of their global origins puts it in its
    // true place.
    const auto shoot = [&](QWidget *dialog, const QString &file) {
        QCoreApplication::processEvents();
        QImage picture(window.size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, window.grab());
        painter.drawPixmap(dialog->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), dialog->grab());
        painter.end();
        EXPECT_TRUE(picture.save(QDir(folder).filePath(file)));
    };
    WhenModal(u"DelCodeDlg"_s, [&](QWidget *w) {
        shoot(w, u"delete_segment_codes.png"_s);
        static_cast<TDelCodeDlg *>(w)->CloseBtn->click();
    });
    part<QToolButton>(u"RemoveCodeBtn"_s)->click();
    rightClickBracket(stress);
    WhenModal(u"ResizeDlg"_s, [&](QWidget *w) {
        shoot(w, u"resize.png"_s);
        static_cast<QDialog *>(w)->reject();
    });
    part<QAction>(u"Resize1"_s)->trigger();

    // "Code selection" in check mode with its frequency button.
    QListWidget codes;
    QListWidget documents;
    // One loop fills both lists. Work (old) is the one unchecked entry, so the picture shows both
    // check states, and each entry belongs to the list passed as its parent.
    for (const auto &[list, texts] : {std::pair{&codes, QStringList{u"Stress"_s, u"Work (old)"_s}},
                                      std::pair{&documents, QStringList{u"DOC"_s}}}) {
        for (const QString &text : texts) {
            auto *entry = new QListWidgetItem(text, list);
            entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
            entry->setCheckState(text == u"Work (old)"_s ? Qt::Unchecked : Qt::Checked);
        }
    }
    TSelectTreeForm form(part<CodebookModel>(u"Codebook"_s), &window);
    form.LoadItemsWithStat(&codes, &documents);
    form.show();
    form.move(window.mapToGlobal(QPoint(300, 150)));
    form.SearchCode->setText(u"Wo"_s);   // searching selects "Work (old)"
    shoot(&form, u"code_selection.png"_s);
    form.SetFilterMode(true);
    form.SearchCode->setText(u"ress"_s);
    shoot(&form, u"code_selection_filter.png"_s);
}

} // namespace

namespace {

// Follows the check states from the caller's list into the tree and back. The list has one name
// that the codebook lacks, to show what becomes of it on saving.
TEST_F(RecodeCommandsTest, CheckModeEditsTheCallersCheckList)
{
    buildPackage(Text, {});
    TMain &window = open();
    QListWidget list;
    for (const auto &[text, checked] : {std::pair{u"Stress"_s, true}, std::pair{u"Work (old)"_s, false},
                                        std::pair{u"Unknown"_s, true}}) {
        auto *entry = new QListWidgetItem(text, &list);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    TSelectTreeForm form(part<CodebookModel>(u"Codebook"_s), &window);
    form.LoadItems(&list);
    QTreeWidgetItem *alpha = itemNamed(form.Tree, u"Alpha"_s);
    ASSERT_NE(alpha, nullptr);
    // Stress is checked but Work (old) is not, and a category shows as checked only with
    // everything beneath it checked.
    EXPECT_EQ(alpha->checkState(0), Qt::Unchecked) << "a code beneath is unchecked";
    EXPECT_EQ(itemNamed(form.Tree, u"Stress"_s)->checkState(0), Qt::Checked);
    // Checking the category checks everything beneath it.
    alpha->setCheckState(0, Qt::Checked);
    EXPECT_EQ(itemNamed(form.Tree, u"Work (old)"_s)->checkState(0), Qt::Checked);
    form.SaveItems(&list);
    EXPECT_EQ(list.item(1)->checkState(), Qt::Checked);
    // Unknown came in checked. SaveItems sets each row by the tree item of the same name, and with
    // no such item the row ends up unchecked.
    EXPECT_EQ(list.item(2)->checkState(), Qt::Unchecked) << "no tree item of that name is checked";
    form.SetAllChecked(false);
    form.SaveItems(&list);
    for (int row = 0; row < list.count(); ++row)
        EXPECT_EQ(list.item(row)->checkState(), Qt::Unchecked);
}

} // namespace

namespace {

// Adds a project with two cases and two document variables, which the counting needs. It reuses
// m_package and open, so a test calls buildTwoCases in place of buildPackage.
class CodeSelectionCountTest : public RecodeCommandsTest
{
protected:
    // Two cases with two document variables each: (case, variable) -> codings over Text.
    void buildTwoCases(const QList<std::tuple<int, QString, QString>> &codings)
    {
        const QString folder = m_dir.filePath(u"build/"_s);
        QDir().mkpath(folder);
        const QString table = folder + u"TesseraProj.DBF"_s;
        QString error;
        ASSERT_TRUE(CreateTable(table, u"R3C_N0,C,10,0,NULL;DOC,BINARY,10,0;DOC2,BINARY,10,0;"_s, &error));
        DbfTable cases;
        ASSERT_TRUE(cases.open(table));
        for (int record = 1; record <= 2; ++record) {
            ASSERT_TRUE(cases.append());
            ASSERT_TRUE(cases.setValue(u"R3C_N0"_s, u"^AAAAAAAA"_s + QString::number(record)));
            for (const QString &field : {u"DOC"_s, u"DOC2"_s}) {
                RichTextDocument document;
                document.setPlainText(Text);
                // Each coding takes three characters, and the next begins 8 places on. The first
                // mark's objects and text fill positions 0 to 4, so one starting at 8 stays clear
                // of it; which words are covered does not matter to a count.
                int at = 0;
                for (const auto &[r, f, name] : codings) {
                    if (r != record || f != field)
                        continue;
                    QTextCursor cursor(&document);
                    cursor.setPosition(at);
                    cursor.setPosition(at + 3, QTextCursor::KeepAnchor);
                    document.insertMark(cursor, MarkKind::Bookmark, name);
                    at += 8;
                }
                ASSERT_TRUE(cases.setBlob(cases.fieldIndex(field), WriteRtf(&document)));
            }
            // Writes the record to the table; the values and blobs set above belong to it, so this
            // comes after the loop over the fields.
            ASSERT_TRUE(cases.post());
        }
        // The table is closed before the folder is packed, as is the settings file below, so that
        // the package gets their full content.
        cases.close();
        QFile settings(folder + u"TesseraProj.NVJ"_s);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[OPTIONS]\r\nDescription=Case #{CASENUM}\r\n\r\n[CODES]\r\nCodes\t0\t\t255\r\n"
                       "\\Stress\t\tstamp\t\t255\t2\t\t\r\n\\Hours\t\tstamp\t\t255\t2\t\t\r\n"
                       "\\Unused\t\tstamp\t\t255\t2\t\t\r\n");
        settings.close();
        const PackageSaveResult packed = PackNewProject(folder, m_package);
        ASSERT_TRUE(packed.ok) << packed.error.toStdString();
    }
};

TEST_F(CodeSelectionCountTest, CountsOverTheCasesAndChecksTheCodesReachingTheMinimum)
{
    // This gives Stress 3 codings in 2 cases, all in DOC. Hours also has 3 in 2 cases, but one is
    // Bob's: without it, 2 codings in 1 case remain, and DOC alone holds just 1.
    buildTwoCases({{1, u"DOC"_s, codingName(u"Stress"_s, u"^A"_s)},
                   {1, u"DOC"_s, codingName(u"Stress"_s, u"^B"_s)},
                   {2, u"DOC"_s, codingName(u"Stress"_s, u"^C"_s)},
                   {1, u"DOC"_s, codingName(u"Hours"_s, u"^D"_s)},
                   {1, u"DOC2"_s, codingName(u"Hours"_s, u"^E"_s)},
                   {2, u"DOC2"_s, u"Hours:45000&Bob%^F-000"_s + Bar}});
    TMain &window = open();
    // The window's own dialog is used throughout, so the settings of one run are still there in
    // the next, and each handler sets both type and minimum.
    TCodeSelectionDlg *dialog = part<TCodeSelectionDlg>(u"CodeSelectionDlg"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->MinFreq->value(), 100);
    EXPECT_EQ(dialog->FreqType->currentText(), u"Frequency"_s);
    const int shownRecord = DM->Table1.recordNumber();

    const struct {
        const char *what;
        // 1 counts codings, 0 counts the cases that have at least one. Hours without Bob's coding
        // thus gives 2 by frequency but 1 by case.
        int type;
        int minimum;
        bool viewOthers;
        // Code names joined by line breaks. Hours comes before Stress although the codebook has
        // them the other way round, so the result is not in codebook order.
        QString expected;
    } cases[] = {
        {"frequency 3", 1, 3, true, u"Hours\nStress"_s},
        {"frequency 3 without Bob's", 1, 3, false, u"Stress"_s},
        {"case occurrence 2", 0, 2, true, u"Hours\nStress"_s},
        {"case occurrence 3", 0, 3, true, QString()},
        {"Hours twice in one case, Bob's not seen", 0, 2, false, u"Stress"_s},
        {"Hours: 2 codings in one case", 1, 2, false, u"Hours\nStress"_s},
    };
    for (const auto &c : cases) {
        RightsString[RightViewOtherUsersCodings] = c.viewOthers ? u'1' : u'0';
        WhenModal(u"CodeSelectionDlg"_s, [&](QWidget *) {
            dialog->FreqType->setCurrentIndex(c.type);
            dialog->MinFreq->setValue(c.minimum);
            dialog->accept();
        });
        EXPECT_EQ(dialog->GetCodeList({u"DOC"_s, u"DOC2"_s}), c.expected) << c.what;
    }
    // The last row may have left the right switched off. Bob's codings have to count again for the
    // checks that follow.
    RightsString[RightViewOtherUsersCodings] = u'1';
    // Counting walks over the cases and must come back to the one shown, with the scan and
    // list-building states switched off again.
    EXPECT_EQ(DM->Table1.recordNumber(), shownRecord);
    EXPECT_FALSE(window.IsCaseListBuilding());
    EXPECT_FALSE(window.IsBulkScanActive());

    // SelectCodes: Cancel changes no check; OK checks exactly the codes reaching the minimum.
    QListWidget documents;
    QListWidget codes;
    for (const auto &[list, texts] : {std::pair{&documents, QStringList{u"DOC"_s, u"DOC2"_s}},
                                      std::pair{&codes, QStringList{u"Stress"_s, u"Hours"_s, u"Unused"_s}}}) {
        for (const QString &text : texts) {
            auto *entry = new QListWidgetItem(text, list);
            entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
            entry->setCheckState(Qt::Checked);
        }
    }
    // DOC2 is unchecked, so the counts below rest on DOC alone: Stress 3, Hours 1, Unused 0.
    documents.item(1)->setCheckState(Qt::Unchecked);
    WhenModal(u"CodeSelectionDlg"_s, [&](QWidget *) { dialog->reject(); });
    dialog->SelectCodes(&documents, &codes);
    for (int row = 0; row < codes.count(); ++row)
        EXPECT_EQ(codes.item(row)->checkState(), Qt::Checked);
    WhenModal(u"CodeSelectionDlg"_s, [&](QWidget *) {
        dialog->FreqType->setCurrentIndex(1);
        dialog->MinFreq->setValue(1);
        dialog->accept();
    });
    dialog->SelectCodes(&documents, &codes);
    EXPECT_EQ(dialog->FreqDocs, QStringList{u"DOC"_s});
    EXPECT_EQ(codes.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(codes.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(codes.item(2)->checkState(), Qt::Unchecked) << "a code without codings";

    // The selection tree's frequency button, shown for checked documents, checks the codes chosen.
    TSelectTreeForm form(part<CodebookModel>(u"Codebook"_s), &window);
    // The form does not open the frequency dialog by itself; it calls this function with the
    // checked documents and gets the code names back.
    form.GetCodeList = [dialog](const QStringList &documents) { return dialog->GetCodeList(documents); };
    form.LoadItemsWithStat(&codes, &documents);
    EXPECT_TRUE(form.FreqBtn->isVisibleTo(&form));
    EXPECT_EQ(form.StatDocs, QStringList{u"DOC"_s});
    WhenModal(u"CodeSelectionDlg"_s, [&](QWidget *) {
        dialog->FreqType->setCurrentIndex(1);
        // With DOC as the one document, Stress reaches 3 and stays checked, while Hours with its
        // single coding loses its check.
        dialog->MinFreq->setValue(3);
        dialog->accept();
    });
    form.FreqBtn->click();
    EXPECT_EQ(itemNamed(form.Tree, u"Stress"_s)->checkState(0), Qt::Checked);
    EXPECT_EQ(itemNamed(form.Tree, u"Hours"_s)->checkState(0), Qt::Unchecked);
    // Loaded without documents there is nothing to count over, so the button goes away again on
    // the same form.
    form.LoadItems(&codes);
    EXPECT_FALSE(form.FreqBtn->isVisibleTo(&form));
}

} // namespace

namespace {

// Tells whether a line of the stored [CODES] section begins with the text. Callers pass the
// backslash and the closing tab, so a longer code name with the same beginning does not match.
bool StoredHas(const QString &start)
{
    QStringList lines;
    EXPECT_TRUE(ReadSectionLines(SettingsFile, u"[CODES]"_s, lines));
    for (const QString &line : std::as_const(lines)) {
        if (line.startsWith(start))
            return true;
    }
    return false;
}

// Reads the flag from the native window, not the widget. A form without a native window yet counts
// as not on top.
bool staysOnTop(QWidget *form)
{
    return form->windowHandle() && form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// The user path: a coding's "Recode to..." defines a new code from the tree and recodes the coding to it.
TEST_F(RecodeCommandsTest, RecodeToACodeDefinedFromTheSelectionTree)
{
    const QString stress = codingName(u"Stress"_s, u"^AAAAAAAAA"_s);
    buildPackage(Text, {{stress, 6, 16}});
    open();
    rightClickBracket(stress);
    // Set inside the inner handler. Checking it right after the click shows that the definition
    // dialog ran and was done before the tree went on.
    bool defined = false;
    WhenModal(u"SelectTreeForm"_s, [&](QWidget *w) {
        auto *form = static_cast<TSelectTreeForm *>(w);
        ASSERT_TRUE(form->NewCodeBtn->isVisible());
        ASSERT_TRUE(form->NewCodeBtn->isEnabled());
        EXPECT_TRUE(staysOnTop(form));
        WhenModal(u"EditCodeDlg"_s, [&](QWidget *d) {
            auto *dialog = static_cast<TEditCodeDlg *>(d);
            // A tree that stayed on top would cover the dialog it has just opened, so the hint is
            // dropped for that time; the check after the click wants it back.
            EXPECT_FALSE(staysOnTop(form)) << "the definition stays in front of the tree";
            EXPECT_TRUE(dialog->OKBtn->isVisible()) << "one code, then closed";
            EXPECT_EQ(dialog->CategoryName->text(), u"Alpha"_s) << "starts from the tree's selection";
            dialog->CodeName->setText(u"Money"_s);
            QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
            defined = true;
        });
        QTest::mouseClick(form->NewCodeBtn, Qt::LeftButton);
        EXPECT_TRUE(defined);
        EXPECT_TRUE(staysOnTop(form));
        EXPECT_EQ(form->SelectedText(), u"Money"_s);
        EXPECT_TRUE(itemNamed(form->Tree, u"Stress"_s)) << "the tree was refilled whole";
        EXPECT_TRUE(form->OkBtn->isEnabled());
        QTest::mouseClick(form->OkBtn, Qt::LeftButton);
    });
    part<QAction>(u"Recodeto1"_s)->trigger();
    ASSERT_TRUE(defined);
    EXPECT_EQ(markNames(), QStringList{u"Money:45000&Tulip%^AAAAAAAAA-000"_s + Bar});
    EXPECT_TRUE(StoredHas(u"\\Money\t"_s)) << "the settings file holds the new code";
    EXPECT_TRUE(itemNamed(part<QTreeWidget>(u"CodeList"_s), u"Money"_s)) << "the codebook tree shows it";
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();
}

// Goes through the definition dialog twice, first cancelled and then accepted, with a filter and
// an unsaved check change in the tree, since refilling the tree could lose either of them.
TEST_F(RecodeCommandsTest, NewCodeInCheckModeKeepsTheChecksAndCancelAddsNothing)
{
    buildPackage(Text, {});
    TMain &window = open();
    QListWidget list;
    for (const QString &text : {u"Stress"_s, u"Work (old)"_s}) {
        auto *entry = new QListWidgetItem(text, &list);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Checked);
    }
    TSelectTreeForm form(part<CodebookModel>(u"Codebook"_s), &window);
    form.LoadItems(&list);
    itemNamed(form.Tree, u"Work (old)"_s)->setCheckState(0, Qt::Unchecked);   // the user's own change
    form.Tree->setCurrentItem(itemNamed(form.Tree, u"Stress"_s));
    form.SetFilterMode(true);
    form.SearchCode->setText(u"str"_s);
    const int before = part<CodebookModel>(u"Codebook"_s)->count();

    // Cancel: nothing added, the tree as it was.
    WhenModal(u"EditCodeDlg"_s, [](QWidget *d) { static_cast<QDialog *>(d)->reject(); });
    form.NewCodeBtn->click();
    EXPECT_EQ(part<CodebookModel>(u"Codebook"_s)->count(), before);
    EXPECT_EQ(form.SearchCode->text(), u"str"_s);
    // The filter "str" matches Stress and hides Work (old), which shows that it is still at work
    // after the cancel.
    EXPECT_TRUE(itemNamed(form.Tree, u"Work (old)"_s)->isHidden());

    WhenModal(u"EditCodeDlg"_s, [](QWidget *d) {
        auto *dialog = static_cast<TEditCodeDlg *>(d);
        dialog->CodeName->setText(u"Hours"_s);
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    form.NewCodeBtn->click();
    ASSERT_EQ(part<CodebookModel>(u"Codebook"_s)->count(), before + 1);
    EXPECT_TRUE(form.SearchCode->text().isEmpty()) << "the filter would hide the new code";
    QTreeWidgetItem *hours = itemNamed(form.Tree, u"Hours"_s);
    ASSERT_TRUE(hours);
    EXPECT_FALSE(hours->isHidden());
    EXPECT_EQ(form.Tree->currentItem(), hours);
    // A new code starts unchecked, so defining one does not widen the caller's selection.
    EXPECT_EQ(hours->checkState(0), Qt::Unchecked);
    EXPECT_EQ(itemNamed(form.Tree, u"Stress"_s)->checkState(0), Qt::Checked);
    EXPECT_EQ(itemNamed(form.Tree, u"Work (old)"_s)->checkState(0), Qt::Unchecked) << "the user's change stays";
    EXPECT_TRUE(StoredHas(u"\\Hours\t"_s));
    form.SaveItems(&list);
    EXPECT_EQ(list.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list.item(1)->checkState(), Qt::Unchecked);

    // A coder who may not change the codebook gets the button disabled.
    RightsString[RightModifyCodebook] = u'0';
    // The right was changed behind the window's back, so the view is reset for it to take effect,
    // and a fresh form is made to read the new state.
    window.ResetView();
    TSelectTreeForm readOnly(part<CodebookModel>(u"Codebook"_s), &window);
    EXPECT_FALSE(readOnly.NewCodeBtn->isEnabled());
    readOnly.NewCodeBtn->click();   // no dialog: an unexpected one would fail the test's answerer-free run
    // The click on the disabled button must add nothing, so the count stays at the one code added
    // above.
    EXPECT_EQ(part<CodebookModel>(u"Codebook"_s)->count(), before + 1);
}

} // namespace
