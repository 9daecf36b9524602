// The comment list as a user works with it: a sample opened through the Project menu, a coding of the
// margin commented through its "Comment..." item, Retrieve > List Comments showing it under its memo
// type, its row shown in the main window and its comment edited from the list, then Ctrl+S, the
// project closed and opened again: the stored coding carries the comment written in the list.

#include "sample_window_fixture.h"

#include "mainwin/window/document_controller.h"
#include "analysis/forms/comment_list_window.h"
#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/image_view.h"
#include "mainwin/window/pictures_controller.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/table/dbf_table.h"
#include "store/coding/coding_marks.h"
#include "store/coding/comment_marks.h"
#include "store/coding/image_coding.h"
#include "store/coding/image_store.h"
#include "store/folders.h"
#include "store/ini_file.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The tests drive the sample through widgets found by their object names. Work inside a dialog is
// handed to WhenModal before the command that opens the dialog is triggered, because the trigger
// does not come back until the dialog is closed. What the dialog showed is copied into locals and
// checked afterwards. An ASSERT in such a lambda leaves only the lambda, so the locals start at
// values such as -1 or false that let the later checks notice a run cut short.
class CommentListScenario : public SampleWindow::SampleWindowFixture
{
protected:
    // The stored marks of the variable in every case whose comment is the text.
    QStringList storedCommentedMarks(const QString &variable, const QString &comment)
    {
        // The search walks the case table itself, not the editor, so it sees what was stored. It
        // moves the cursor of the shared DM->Table1 and does not put it back.
        QStringList found;
        DbfTable &table = DM->Table1;
        // The variable has to name a field of the table. The index is looked up once, as it is the
        // same for all cases.
        const int field = table.fieldIndex(variable);
        for (bool more = table.first(); more && !table.eof(); more = table.next()) {
            QStringList names;
            // The marks of a document are read from the blob of its field, so a case can add
            // several names to the result, or none.
            GetBookmarkNames(table.blob(field), names);
            for (const QString &name : std::as_const(names)) {
                // The whole comment has to be equal; a comment that merely contains the text is
                // not counted.
                if (MarkComment(name) == comment)
                    found.append(name);
            }
        }
        return found;
    }

    // A click on the list's first row, then its comment emptied in the comment dialog that edit opens.
    void emptyFirstComment(QTableView *grid, const std::function<void()> &edit)
    {
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // grid, whose headers would shift the position.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(0, TCommentListDlg::CommentColumn)).center());
        settle();
        // Queued before edit() runs, because edit() opens the dialog and returns only after it is
        // closed. There is no button to confirm: closing the dialog is what takes the emptied
        // text.
        WhenModal(u"CommentDlg"_s, [](QWidget *commentDialog) {
            commentDialog->findChild<QPlainTextEdit *>(u"Memo1"_s)->clear();
            commentDialog->close();
        });
        edit();
        settle();
    }

    // Returns the first row whose comment equals the text, or -1. Rows are those the list shows at
    // the moment, so a number found before the list is narrowed or edited has to be looked up
    // again afterwards.
    static int rowWithComment(const QAbstractItemModel *model, const QString &comment)
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, TCommentListDlg::CommentColumn).data().toString() == comment)
                return row;
        }
        return -1;
    }
};

TEST_F(CommentListScenario, ACommentAddedInTheMarginIsListedEditedThereAndSaved)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    auto *margin = window.findChild<CodeMargin *>(u"Image1"_s);
    auto *documentList = window.findChild<QComboBox *>(u"TextList"_s);
    auto *editor = window.findChild<QTextEdit *>(u"TheMemo"_s);
    // The widgets are found by name at run time, so a renamed one gives null here and stops the
    // test before it is used.
    ASSERT_TRUE(margin && margin->marks() && documentList && editor);
    const QString variable = documentList->currentText();

    // A coding the margin shows whole and without a comment.
    const TnrBookmarkData *coding = nullptr;
    // The first mark without a comment whose bracket lies wholly within the margin is taken, since
    // a bracket running past the edge could put the click at its middle outside the widget. The
    // loop variable is a reference, so the pointer kept is to the margin's own record and not to a
    // copy.
    for (const TnrBookmarkData &data : *margin->marks()) {
        if (!data.HasComment && data.StartY >= 0 && data.EndY < margin->height()) {
            coding = &data;
            break;
        }
    }
    ASSERT_NE(coding, nullptr) << "the first case of the sample is coded";
    // Code and text are copied out now, because the record belongs to the margin and is not used
    // again after the click below.
    const QString code = coding->CodeName;
    // EndPos is exclusive: a coding from 6 to 16 gives the ten characters 6 to 15.
    const QString codedText = editor->document()->toPlainText().mid(coding->StartPos, coding->EndPos - coding->StartPos);

    // Its bracket clicked, then "Comment..." of the margin's menu: a comment of type "To further discuss".
    const QString first = u"Worth a second look"_s;
    // Four pixels right of the bracket's X and halfway down it: with StartY 40 and EndY 80 the
    // click is at height 60.
    QTest::mouseClick(margin, Qt::LeftButton, {}, QPoint(coding->X + 4, (coding->StartY + coding->EndY) / 2));
    settle();
    // The click on a coding without a comment brings up the margin's menu. It is hidden so that
    // the menu's action can be triggered directly below.
    if (QMenu *popup = window.findChild<QMenu *>(u"PopupCoding"_s))
        popup->hide();
    // Set by the lambda as its first act; without it, a dialog that never opened would go
    // unnoticed until the list is searched.
    bool commented = false;
    WhenModal(u"CommentDlg"_s, [&](QWidget *dialog) {
        commented = true;
        auto *text = dialog->findChild<QPlainTextEdit *>(u"Memo1"_s);
        auto *swatch = dialog->findChild<QWidget *>(u"Shape2"_s);
        ASSERT_TRUE(text && swatch);
        QTest::keyClicks(text, first);
        // The swatch sets the memo type; this one is the type that the list must later show as "To
        // further discuss".
        QTest::mouseClick(swatch, Qt::LeftButton, {}, QPoint(3, 3));
        dialog->close();
    });
    window.findChild<QAction *>(u"Comment1"_s)->trigger();
    settle();
    ASSERT_TRUE(commented);

    // Retrieve > List Comments: the comment is listed with its type, code and coded text; the list edits it.
    const QString second = u"Checked with the team"_s;
    bool listed = false;
    QString caption;
    QString type;
    QString listedCode;
    QString listedText;
    QStringList memoTypes;
    QString shownSelection;
    QString editedType;
    int rowsBefore = -1;
    int rowsAfter = -1;
    // This lambda runs during command->trigger() further down, which is why it may write to the
    // test's locals by reference and why the checks on them come after that call.
    WhenModal(u"CommentListDlg"_s, [&](QWidget *dialog) {
        listed = true;
        caption = dialog->windowTitle();
        auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
        auto *types = dialog->findChild<QComboBox *>(u"MemoType"_s);
        auto *edit = dialog->findChild<QToolButton *>(u"SpeedButton2"_s);
        ASSERT_TRUE(grid && types && edit);
        const QAbstractItemModel *model = grid->model();
        for (int i = 0; i < types->count(); ++i)
            memoTypes.append(types->itemText(i));
        // Counted before the box or a comment is touched, as it is the number that the caption
        // read above has to state.
        rowsBefore = model->rowCount();
        const int row = rowWithComment(model, first);
        ASSERT_GE(row, 0);
        type = model->index(row, TCommentListDlg::TypeColumn).data().toString();
        listedCode = model->index(row, TCommentListDlg::CodeColumn).data().toString();
        listedText = model->index(row, TCommentListDlg::TextColumn).data().toString();

        // Narrowed to its memo type, then its row clicked: the main window selects the coding.
        int ofType = 0;
        // Counts the rows of the new comment's type while all are listed; that is the number of
        // rows that must remain once the box is set to the type.
        for (int i = 0; i < model->rowCount(); ++i)
            ofType += model->index(i, TCommentListDlg::TypeColumn).data().toString() == type ? 1 : 0;
        types->setCurrentIndex(types->findText(u"To further discuss"_s));
        settle();
        EXPECT_EQ(model->rowCount(), ofType) << "only the comments of that type";
        // Narrowing renumbers the rows, so the row found earlier no longer holds and the comment
        // is searched again.
        const int narrowed = rowWithComment(model, first);
        ASSERT_GE(narrowed, 0);
        const QModelIndex cell = model->index(narrowed, TCommentListDlg::CommentColumn);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        settle();
        // Read while the list is still open: the main window has to follow the click at once, not
        // when the list closes.
        shownSelection = editor->textCursor().selectedText();

        // A second dialog on top of the list, queued before the edit button is clicked. It must
        // open with the comment written in the margin.
        WhenModal(u"CommentDlg"_s, [&](QWidget *commentDialog) {
            auto *text = commentDialog->findChild<QPlainTextEdit *>(u"Memo1"_s);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->toPlainText(), first);
            // With everything selected, the first key typed replaces the old comment; otherwise
            // the new text would be added to it.
            text->selectAll();
            QTest::keyClicks(text, second);
            // The type is changed together with the text, so the test also shows that the list
            // takes over both.
            QTest::mouseClick(commentDialog->findChild<QWidget *>(u"Shape4"_s), Qt::LeftButton, {}, QPoint(3, 3));
            commentDialog->close();
        });
        QTest::mouseClick(edit, Qt::LeftButton);
        settle();
        // Back to the first entry, "All comments". The edited comment is now of another type, so
        // the narrowed list is not where it can be expected.
        types->setCurrentIndex(0);
        settle();
        rowsAfter = model->rowCount();
        const int edited = rowWithComment(model, second);
        ASSERT_GE(edited, 0) << "the row follows the edit";
        editedType = model->index(edited, TCommentListDlg::TypeColumn).data().toString();
        // Closes the list, which lets the trigger that opened it return.
        static_cast<QDialog *>(dialog)->reject();
    });
    // The menu decides what it enables as it opens.
    auto *command = window.findChild<QAction *>(u"Listcomments1"_s);
    auto *menu = window.findChild<QMenu *>(u"RetrievalMenu"_s);
    ASSERT_TRUE(command && menu);
    menu->popup(window.mapToGlobal(QPoint(200, 30)));
    settle();
    menu->hide();
    // An action that is disabled ignores trigger(), and the list would then simply not open; the
    // check makes that visible here.
    ASSERT_TRUE(command->isVisible() && command->isEnabled());
    command->trigger();
    settle();
    ASSERT_TRUE(listed);
    EXPECT_EQ(type, u"To further discuss"_s);
    EXPECT_EQ(listedCode, code);
    // Marks sit in the document as object replacement characters, which the plain text contains
    // too. The list shows the text without them and without blanks at its ends, so the expected
    // text is reduced in the same way.
    EXPECT_EQ(listedText, QString(codedText).remove(QChar::ObjectReplacementCharacter).trimmed());
    // startsWith on a string list compares the whole first entry, so this also confirms what index
    // 0 stood for above.
    EXPECT_TRUE(memoTypes.startsWith(u"All comments"_s)) << memoTypes.join(u'|').toStdString();
    EXPECT_TRUE(memoTypes.contains(u"To further discuss"_s));
    // The singular is used below two: one row gives "Comment list (1 comment)", three give
    // "Comment list (3 comments)".
    EXPECT_EQ(caption, u"Comment list (%1 %2)"_s.arg(rowsBefore).arg(rowsBefore < 2 ? u"comment"_s : u"comments"_s));
    EXPECT_FALSE(shownSelection.isEmpty()) << "the coding is selected in the document";
    EXPECT_EQ(editedType, u"Warning"_s);
    EXPECT_EQ(rowsAfter, rowsBefore);

    // Saved, closed and opened again: the document keeps the comment written in the list.
    saveAndReopen(answerer, window, m_sample);
    const QStringList stored = storedCommentedMarks(variable, second);
    // Exactly one mark in all cases may carry the new comment, so an edit that left a second copy
    // of the mark would fail here.
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(GetCodeInfo(stored.at(0)).code, code);
    // The number stored in the mark for the type chosen with Shape4, which the list showed as
    // "Warning".
    EXPECT_EQ(MarkMemoType(stored.at(0)), 4);
    // The first comment must be gone, which shows that the edit replaced it.
    EXPECT_TRUE(storedCommentedMarks(variable, first).isEmpty());
}

TEST_F(CommentListScenario, ACommentedPictureAreaShowsItsThumbnailAndItsCommentIsEditedFromTheList)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    ASSERT_FALSE(DataFile.isEmpty());
    // The garden plan of the third case, its first area commented through the picture's "Comment...".
    window.MoveToRecord(3);
    // findText gives -1 when the case list has no such document, and the index is passed on
    // directly, so it is checked first.
    const int plan = window.findChild<QComboBox *>(u"TextList"_s)->findText(u"GARDENPLAN"_s);
    ASSERT_GE(plan, 0);
    window.Document().TextList2Change(plan);
    settle();
    auto *view = window.findChild<TMMEditDlg *>(u"MMEditDlg"_s);
    ASSERT_TRUE(view && !view->Marks.isEmpty());
    // The area's name and the image's reference are copied as strings. The reference is needed
    // again after the project was closed and reopened, to read the stored areas of the same
    // picture.
    const QString area = view->Marks.at(0).name;
    const QString reference = window.Pictures().CurrentImageReference();
    // Makes the area the selected one, which is the one that "Comment..." then works on.
    view->GBookmarkSelect(area);
    const QString first = u"Near the gate"_s;
    WhenModal(u"CommentDlg"_s, [&](QWidget *dialog) {
        dialog->findChild<QPlainTextEdit *>(u"Memo1"_s)->setPlainText(first);
        dialog->close();
    });
    window.findChild<QAction *>(u"ImageComment"_s)->trigger();
    settle();

    // The list: the area's row with its thumbnail in the Text column; "Edit current memo" edits its comment.
    const QString second = u"By the shed"_s;
    QImage thumbnail;
    int rowHeight = -1;
    QString listedText;
    QString editedComment;
    QString findResult;
    WhenModal(u"CommentListDlg"_s, [&](QWidget *dialog) {
        auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
        const QAbstractItemModel *model = grid->model();
        const int row = rowWithComment(model, first);
        ASSERT_GE(row, 0);
        const QModelIndex text = model->index(row, TCommentListDlg::TextColumn);
        // If the cell has no picture, value<QImage>() gives a null image, which the check after
        // the dialog catches.
        thumbnail = text.data(Qt::DecorationRole).value<QImage>();
        listedText = text.data().toString();
        rowHeight = grid->rowHeight(row);
        grid->scrollTo(text);
        keep(dialog, u"comment_list_picture.png"_s);

        // "Search table" finds the row by its comment.
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"SearchTable"_s), Qt::LeftButton);
        auto *findText = dialog->findChild<QLineEdit *>(u"FindText"_s);
        ASSERT_TRUE(findText && findText->isVisibleTo(dialog));
        // Part of the comment is enough: "the gate" has to find "Near the gate".
        QTest::keyClicks(findText, u"the gate"_s);
        QTest::keyClick(findText, Qt::Key_Return);
        settle();
        findResult = dialog->findChild<QLabel *>(u"FindResult"_s)->text();
        // The search must make the found row current, because the edit button used next works on
        // the current row.
        ASSERT_EQ(grid->currentIndex().row(), row);

        WhenModal(u"CommentDlg"_s, [&](QWidget *commentDialog) {
            auto *memo = commentDialog->findChild<QPlainTextEdit *>(u"Memo1"_s);
            EXPECT_EQ(memo->toPlainText(), first);
            memo->setPlainText(second);
            commentDialog->close();
        });
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"SpeedButton2"_s), Qt::LeftButton);
        settle();
        // Read at the current row and not at the old number, so it also shows that the edited row
        // stays current.
        editedComment = model->index(grid->currentIndex().row(), TCommentListDlg::CommentColumn).data().toString();
        static_cast<QDialog *>(dialog)->reject();
    });
    window.findChild<QAction *>(u"Listcomments1"_s)->trigger();
    settle();
    ASSERT_FALSE(thumbnail.isNull());
    // The longer side is at most 200 pixels, and the row has to be tall enough to show the
    // thumbnail whole.
    EXPECT_LE(std::max(thumbnail.width(), thumbnail.height()), 200);
    EXPECT_GE(rowHeight, thumbnail.height());
    EXPECT_TRUE(listedText.isEmpty());
    EXPECT_EQ(findResult, u"(1 of 1)"_s);
    EXPECT_EQ(editedComment, second);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();

    // Saved, closed and opened again: the area carries the comment written from the list.
    saveAndReopen(answerer, window, m_dir.filePath(u"Community Garden Voices.tsp"_s));
    // Read from the reopened project's image table, past the views, so the comment must have
    // reached the store.
    ImageRows rows(DM->DB1, DM->MMTable);
    QStringList comments;
    // Each line of the stored text describes one area; the comments of all areas are collected
    // because the order after saving is not assumed.
    for (const QString &line : SplitInfoText(rows.ReadAreas(reference)))
        comments.append(AreaMarkComment(AreaMarkOf(line)));
    EXPECT_TRUE(comments.contains(second)) << comments.join(u'|').toStdString();
    EXPECT_FALSE(comments.contains(first));
}

TEST_F(CommentListScenario, TheListKeepsItsSizeAndMultilinesAlsoWhenClosedWithEscape)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    auto *command = window.findChild<QAction *>(u"Listcomments1"_s);
    ASSERT_NE(command, nullptr);
    // The list as it opens: its size and "Multilines"; then closed by act.
    struct Shown
    {
        QSize size;
        bool multiLines = false;
    };
    // Opens the list once and returns its state from before act runs. Act has to close the dialog,
    // or the trigger would not return.
    const auto open = [&](const std::function<void(QDialog *)> &act) {
        Shown shown;
        WhenModal(u"CommentListDlg"_s, [&](QWidget *widget) {
            auto *dialog = static_cast<QDialog *>(widget);
            shown = {dialog->size(), dialog->findChild<QToolButton *>(u"MultiLines"_s)->isChecked()};
            act(dialog);
        });
        command->trigger();
        settle();
        return shown;
    };
    const QSize chosen(640, 430);
    const Shown first = open([&](QDialog *dialog) {
        dialog->resize(chosen);
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"MultiLines"_s), Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // The state after the click, derived from the one before it, so the test does not depend on
    // which setting the sample starts with.
    const bool toggled = !first.multiLines;
    // A new IniFile reads the settings from disk, which shows that closing with Escape has already
    // written them. The default 0 differs from 640, so a missing entry fails.
    IniFile settings(ProgramSettingsFile);
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.readInteger(u"CommentListDlg"_s, u"Width"_s, 0), chosen.width());
    const Shown second = open([&](QDialog *dialog) {
        // "Multilines" back as it was, closed by the window's close button this time.
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"MultiLines"_s), Qt::LeftButton);
        dialog->close();
    });
    EXPECT_EQ(second.size, chosen);
    EXPECT_EQ(second.multiLines, toggled) << "Multilines is kept when the list is closed with Escape";
    // The third opening shows what the second one left behind: Multilines was clicked twice in all
    // and is back at its first state.
    EXPECT_EQ(open([](QDialog *dialog) { dialog->reject(); }).multiLines, first.multiLines);
}

TEST_F(CommentListScenario, AfterACommentIsRemovedThroughEditTheRowInItsPlaceIsShown)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    auto *editor = window.findChild<QTextEdit *>(u"TheMemo"_s);
    int rowsBefore = -1;
    int rowsAfter = -1;
    int currentAfter = -1;
    QString shownCode;
    QString rowCode;
    QString rowCase;
    WhenModal(u"CommentListDlg"_s, [&](QWidget *dialog) {
        auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
        const QAbstractItemModel *model = grid->model();
        rowsBefore = model->rowCount();
        // One comment is removed, and at least one other has to remain to take its place.
        ASSERT_GE(rowsBefore, 2) << "the sample has comments";
        // "Edit...": the comment emptied in the comment dialog.
        emptyFirstComment(grid, [dialog] { dialog->findChild<QAction *>(u"Edit1"_s)->trigger(); });
        rowsAfter = model->rowCount();
        // The row is -1 when nothing is current; the cells are then not read and the check for row
        // 0 fails.
        currentAfter = grid->currentIndex().row();
        if (currentAfter >= 0) {
            rowCode = model->index(currentAfter, TCommentListDlg::CodeColumn).data().toString();
            rowCase = model->index(currentAfter, TCommentListDlg::CaseColumn).data().toString();
        }
        const auto *margin = window.findChild<CodeMargin *>(u"Image1"_s);
        const QTextCursor selection = editor->textCursor();
        // Looks for a commented coding that encloses the editor's selection, with one position of
        // slack at both ends: for a coding from 24 to 31, a selection within 23 to 32 is accepted.
        // Without a selection the code stays empty.
        for (const TnrBookmarkData &data : *margin->marks()) {
            if (data.HasComment && selection.hasSelection() && data.StartPos - 1 <= selection.selectionStart()
                && selection.selectionEnd() <= data.EndPos + 1)
                shownCode = data.CodeName;
        }
        static_cast<QDialog *>(dialog)->reject();
    });
    window.findChild<QAction *>(u"Listcomments1"_s)->trigger();
    settle();
    EXPECT_EQ(rowsAfter, rowsBefore - 1);
    // The first row was emptied, so the comment that moved up into row 0 is the one to be shown.
    EXPECT_EQ(currentAfter, 0) << "the row in the removed one's place is current";
    EXPECT_EQ(window.GetDesc().trimmed(), rowCase) << "the main window shows its case";
    EXPECT_EQ(shownCode, rowCode) << "and selects its coding";
}

// With "Type:" on one memo type, "Edit..." empties the comments of that type one by one: the list keeps to
// the type while a comment of it is left; after the last, the box turns to "All comments" and the list shows
// every comment its caption counts.
TEST_F(CommentListScenario, AfterTheLastCommentOfTheTypeShownGoesTheListShowsEveryCommentItCounts)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    int total = -1;
    int ofType = -1;
    QList<int> rowsWhileNarrowed;
    QString boxAfter;
    QString captionAfter;
    int rowsAfter = -1;
    QStringList typesAfter;
    QString chosen;
    WhenModal(u"CommentListDlg"_s, [&](QWidget *dialog) {
        auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
        auto *types = dialog->findChild<QComboBox *>(u"MemoType"_s);
        ASSERT_TRUE(grid && types);
        const QAbstractItemModel *model = grid->model();
        total = model->rowCount();
        // The type with the fewest comments; the sample has comments of more than one type.
        QMap<QString, int> counts;
        for (int row = 0; row < model->rowCount(); ++row)
            ++counts[model->index(row, TCommentListDlg::TypeColumn).data().toString()];
        // With two types or more, some comments are left when one type is emptied, so the list has
        // something to turn back to.
        ASSERT_GE(counts.size(), 2);
        // The smallest count keeps the loop of edits short. Only a smaller count replaces the
        // choice, so on a tie the type that sorts first stays: with "To keep" 3 and "Warning" 1,
        // "Warning" is taken.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (chosen.isEmpty() || it.value() < counts.value(chosen))
                chosen = it.key();
        }
        ofType = counts.value(chosen);
        types->setCurrentIndex(types->findText(chosen));
        settle();
        ASSERT_EQ(model->rowCount(), ofType);

        // Each pass empties the first row and the next comment moves up, so the first row is the
        // right one every time.
        for (int left = ofType; left > 0; --left) {
            // "Edit current memo": the comment emptied in the comment dialog.
            emptyFirstComment(grid, [dialog] {
                QTest::mouseClick(dialog->findChild<QToolButton *>(u"SpeedButton2"_s), Qt::LeftButton);
            });
            // The last pass is left out, because after it no comment of the type remains and the
            // list shows all types again.
            if (left > 1)
                rowsWhileNarrowed.append(model->rowCount());
        }
        boxAfter = types->currentText();
        captionAfter = dialog->windowTitle();
        rowsAfter = model->rowCount();
        for (int i = 0; i < types->count(); ++i)
            typesAfter.append(types->itemText(i));
        keep(dialog, u"comment_list_last_of_type.png"_s);
        static_cast<QDialog *>(dialog)->reject();
    });
    ASSERT_TRUE(trigger(u"Listcomments1"_s));
    // Rules out that the chosen type held all comments, in which case the counts below would prove
    // nothing.
    ASSERT_GT(total, ofType);
    // With three comments of the type, the recorded counts must be 2 and then 1; with a single one
    // nothing was recorded and the loop is skipped.
    for (int i = 0; i < rowsWhileNarrowed.size(); ++i)
        EXPECT_EQ(rowsWhileNarrowed.at(i), ofType - 1 - i) << "the list keeps to the type";
    EXPECT_EQ(boxAfter, u"All comments"_s);
    // A type without comments must no longer be offered in the box.
    EXPECT_FALSE(typesAfter.contains(chosen));
    EXPECT_EQ(rowsAfter, total - ofType);
    EXPECT_EQ(captionAfter, u"Comment list (%1 %2)"_s.arg(total - ofType).arg(total - ofType < 2 ? u"comment"_s : u"comments"_s));
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

} // namespace
