// Commands that were built but that no user could reach, each reached on the sample "Community Garden
// Voices" through the menus, buttons, drops and dialogs a user has: a picture for a new case, "Filename ->
// Document", a picture dropped on the image view, the notes window's find, replace and format items, the
// coding bar's pop-up, Image > Edit, and the Help menu.

#include "sample_window_fixture.h"

#include "casevars/forms/case_dialogs.h"
#include "casevars/forms/document_dialogs.h"
#include "store/forms/find_replace_dialogs.h"
#include "mainwin/forms/image_view.h"
#include "mainwin/forms/notes_window.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/page_setup.h"
#include "platform/richtext/rich_text_document.h"
#include "store/coding/image_store.h"

#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QTextList>
#include <QImage>
#include <QMimeData>
#include <QTabBar>
#include <QTextBlock>
#include <QToolButton>
#include <QUrl>

namespace SampleWindow {
namespace {

// Three tools for the scenarios below: a picture file written beside the project, a save, close
// and open round trip, and a look at the picture as the tables hold it. The new-case and the drop
// scenario check the stored picture, call reopen and check it again, so a picture kept only in
// memory would fail them.
class ReachableCommandsScenario : public SampleWindowFixture
{
protected:
    // A small picture file of the colour.
    QString pictureFile(const QString &name, QColor colour, QSize size = QSize(40, 30)) const
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        const QString file = m_dir.filePath(name);
        // QImage::save takes the format from the suffix of the name, so callers must pass one such
        // as .png. EXPECT is used because a fatal assertion cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(picture.save(file));
        return file;
    }

    // Saves, closes and opens the sample again through the window's own actions. A failed ASSERT
    // here ends this helper alone; the calling test runs on with the failure recorded.
    void reopen(ScriptedAnswerer &answerer)
    {
        part<QAction>(u"Save1"_s)->trigger();
        settle();
        part<QAction>(u"Close1"_s)->trigger();
        settle();
        // Proves that the project really closed. Without it the last check would also pass on a
        // project that had stayed open all along.
        ASSERT_TRUE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
        // The answer is queued before Open1 is triggered, because the file question comes up while
        // the command runs.
        answerer.answerFiles({QStringList{m_dir.filePath(u"Community Garden Voices.tsp"_s)}});
        part<QAction>(u"Open1"_s)->trigger();
        settle();
        ASSERT_FALSE(DataFile.isEmpty());
    }

    // The picture of the current case in the image variable, as stored.
    QImage storedPicture(const QString &variable) const
    {
        // The variable holds a reference, not the picture itself; the bytes are in the row of
        // MMTable that the reference locates. A blank reference or a missing row gives a null
        // image, and so do bytes that QImage cannot decode.
        ImageRows rows(DM->DB1, DM->MMTable);
        const QString reference = DM->Table1.asString(variable);
        if (reference.trimmed().isEmpty() || !rows.Locate(reference))
            return QImage();
        return QImage::fromData(rows.Content());
    }
};

// Fills in the new-case dialog from inside the Add1 command: a name is typed and a picture is
// chosen by double-clicking its cell. The new record is checked while it is current, then looked
// up by name after reopening.
TEST_F(ReachableCommandsScenario, ANewCaseGetsThePictureChosenForIt)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    const QString file = pictureFile(u"plot.png"_s, Qt::darkGreen);
    const int cases = DM->Table1.recordCount();
    answerer.answerFiles({QStringList{file}});
    WhenModal(u"NewRecordDlg"_s, [](QWidget *widget) {
        auto *dialog = static_cast<TNewRecordDlg *>(widget);
        QTableWidget *grid = dialog->NewGrid;
        // Rows are found by the variable name in column 0, and the value is in column 1, so the
        // order of the variables does not matter.
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QString name = grid->item(row, 0)->text();
            if (name == u"NAME"_s) {
                grid->item(row, 1)->setText(u"Pat"_s);
            } else if (name == u"GARDENPLAN"_s) {
                // The picture row offers its file dialog.
                EXPECT_TRUE(grid->item(row, 1)->flags().testFlag(Qt::ItemIsEnabled));
                // The mouse events go to viewport coordinates, so the cell must be scrolled into
                // view first or the clicks would miss it.
                grid->scrollToItem(grid->item(row, 1));
                const QRect cell = grid->visualItemRect(grid->item(row, 1));
                // A single click goes first, as from a user's hand, so that the cell is already
                // the pressed one when the double click arrives.
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            }
        }
        dialog->OkButton->click();
    });
    part<QAction>(u"Add1"_s)->trigger();
    settle();
    ASSERT_EQ(DM->Table1.recordCount(), cases + 1) << answerer.texts().join(u'|').toStdString();
    // This reads the current record, so it also proves that the window moved to the new case. The
    // trim takes off the blanks that pad a DBF character field.
    EXPECT_EQ(DM->Table1.asString(u"NAME"_s).trimmed(), u"Pat"_s);
    EXPECT_EQ(storedPicture(u"GARDENPLAN"_s).size(), QSize(40, 30));
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();

    reopen(answerer);
    DbfTable &table = DM->Table1;
    bool found = false;
    // Once Pat is found, the step expression short-circuits and next() is not called, so the table
    // stays on Pat's record and the picture check below reads that one.
    for (bool more = table.first(); more && !table.eof() && !found; more = found || table.next())
        found = table.asString(u"NAME"_s).trimmed() == u"Pat"_s;
    ASSERT_TRUE(found);
    EXPECT_EQ(storedPicture(u"GARDENPLAN"_s).size(), QSize(40, 30));
}

TEST_F(ReachableCommandsScenario, FilenameToDocumentIsOfferedForAValueNamingADocumentFile)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    QMenu *variables = part<QMenu>(u"VariablesMenu"_s);
    QAction *toDocument = part<QAction>(u"FilenameToDocument1"_s);

    // A name that is no file: the item stays hidden.
    auto *line = qobject_cast<QLineEdit *>(edit(u"NAME"_s));
    ASSERT_NE(line, nullptr);
    line->setText(u"no such notes.txt"_s);
    QTest::keyClick(line, Qt::Key_Return);
    settle();
    // The item is judged for the variable of the current cell. The menu is never popped up, so
    // aboutToShow is emitted by hand before the visibility is read.
    part<QTableWidget>(u"DataGrid"_s)->setCurrentCell(rowOf(u"NAME"_s), 0);
    Q_EMIT variables->aboutToShow();
    EXPECT_FALSE(toDocument->isVisible());

    // A document file beside the project: offered, and its text becomes the case's new document.
    QFile notes(m_dir.filePath(u"plot notes.txt"_s));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Compost every spring.\n");
    // Closing flushes the buffered text to disk; the command would otherwise find a file without
    // its sentence.
    notes.close();
    // The editor is asked for anew, since storing the first value may have replaced the one
    // fetched above.
    line = qobject_cast<QLineEdit *>(edit(u"NAME"_s));
    ASSERT_NE(line, nullptr);
    line->setText(u"plot notes.txt"_s);
    QTest::keyClick(line, Qt::Key_Return);
    settle();
    ASSERT_EQ(stored(u"NAME"_s).toString().trimmed(), u"plot notes.txt"_s);
    part<QTableWidget>(u"DataGrid"_s)->setCurrentCell(rowOf(u"NAME"_s), 0);
    Q_EMIT variables->aboutToShow();
    ASSERT_TRUE(toDocument->isVisible());
    WhenModal(u"NewDocVarDlg"_s, [](QWidget *dialog) {
        // The box's title "Extract Document" has room to show whole, and a label says what the name is for.
        auto *label = dialog->findChild<QLabel *>(u"NewVarNameLabel"_s);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->buddy(), dialog->findChild<QLineEdit *>(u"NewVarName"_s));
        EXPECT_TRUE(label->isVisible());
        // The title is measured in the dialog's own font and 100 pixels are added, so a title 120
        // pixels wide asks for a dialog of at least 220.
        EXPECT_GE(dialog->width(), QFontMetrics(dialog->font()).horizontalAdvance(dialog->windowTitle()) + 100);
        QTest::keyClicks(dialog->findChild<QLineEdit *>(u"NewVarName"_s), u"PLOTNOTES"_s);
        dialog->findChild<QPushButton *>(u"OKBtn"_s)->click();
    });
    toDocument->trigger();
    settle();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    ASSERT_GE(DM->Table1.fieldIndex(u"PLOTNOTES"_s), 0);
    // The new variable holds the document as bytes in a blob. The check is for containment because
    // the stored form may carry formatting around the sentence.
    const QString document = QString::fromUtf8(DM->Table1.blob(DM->Table1.fieldIndex(u"PLOTNOTES"_s)));
    EXPECT_TRUE(document.contains(u"Compost every spring."_s)) << document.left(200).toStdString();
}

// Sends drag and drop events straight to the picture widget. Four refused drops must each give
// their message and leave the stored picture alone; then one accepted drop must change both store
// and view, and last through a reopen.
TEST_F(ReachableCommandsScenario, APictureDroppedOnTheImageViewBecomesTheCasesPicture)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    click(u"NextCaseBtn"_s);
    click(u"NextCaseBtn"_s);
    showDocument(u"GARDENPLAN"_s);
    auto *panel = part<QWidget>(u"ImagePanel"_s);
    ASSERT_TRUE(panel->isVisible());
    const QImage before = storedPicture(u"GARDENPLAN"_s);
    ASSERT_FALSE(before.isNull());
    // A file dragged from a file manager over the picture and let go there.
    auto *picture = part<QWidget>(u"ThePicture"_s);
    // The mime data lives on this lambda's stack. That works because sendEvent delivers at once; a
    // posted event would outlive the data.
    const auto drop = [picture](const QStringList &files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &file : files)
            urls << QUrl::fromLocalFile(file);
        data.setUrls(urls);
        const QPoint at = picture->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(picture, &enter);
        // Qt passes a drop on only to a widget that accepted the drag, and sendEvent skips that
        // rule, so it is checked here. Even the lots refused later are accepted at this stage: the
        // refusal and its message come with the drop.
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(picture, &event);
        settle();
    };

    // Refusals change nothing: two files, an unknown kind, a file that is no picture, a No to the question.
    QFile broken(m_dir.filePath(u"broken.png"_s));
    // The name ends in .png but the content is no picture, so this file gets past a look at the
    // extension and has to fail on its content.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    const QString plan = pictureFile(u"new plan.png"_s, Qt::darkBlue, QSize(64, 48));
    const struct
    {
        QStringList files;
        // Answers queued for the question about replacing. The broken picture gets a Yes, so that
        // the question cannot be what stops it.
        QList<int> answers;
        QString said;
    } refusals[] = {
        {{plan, plan}, {}, u"Cannot drop more than one document"_s},
        {{m_dir.filePath(u"notes.xyz"_s)}, {}, u"Unknown file extension"_s},
        {{broken.fileName()}, {mrYes}, u"broken.png cannot be imported!"_s},
        {{plan}, {mrNo}, u"Do you want to replace the existing image?"_s},
    };
    for (const auto &refusal : refusals) {
        // Texts of the row before are dropped, so a message can only satisfy the row that caused
        // it.
        answerer.clear();
        answerer.answerMessages(refusal.answers);
        drop(refusal.files);
        EXPECT_TRUE(answerer.texts().contains(refusal.said)) << answerer.texts().join(u'|').toStdString();
        EXPECT_EQ(storedPicture(u"GARDENPLAN"_s), before) << refusal.said.toStdString();
    }

    answerer.clear();
    answerer.answerMessages({mrYes});
    drop({plan});
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to replace the existing image?"_s});
    EXPECT_EQ(storedPicture(u"GARDENPLAN"_s).size(), QSize(64, 48));
    // The view's own buffer is compared as well as the table, so a drop that is stored but not
    // shown would fail.
    EXPECT_EQ(part<TMMEditDlg>(u"MMEditDlg"_s)->Buffer().size(), QSize(64, 48));

    // Reopening may land on another case, so the record number is kept to find the same one again.
    const int record = DM->Table1.recordNumber();
    reopen(answerer);
    ASSERT_TRUE(DM->Table1.gotoRecord(record));
    EXPECT_EQ(storedPicture(u"GARDENPLAN"_s).size(), QSize(64, 48));
}

TEST_F(ReachableCommandsScenario, TheNotesWindowFindsReplacesAndFormats)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    part<QAction>(u"Notepad1"_s)->trigger();
    settle();
    auto *notes = m_window->findChild<TKeepNote *>(u"KeepNote"_s);
    ASSERT_NE(notes, nullptr);
    ASSERT_TRUE(notes->isVisible());
    const auto item = [notes](const QString &name) {
        QAction *found = notes->findChild<QAction *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    };
    QTextEdit *memo = notes->findChild<QTextEdit *>(u"Memo1"_s);
    ASSERT_NE(memo, nullptr);
    // Typing over the full selection replaces whatever the notes held. The cursor then goes back
    // to the start, because the search runs on from the cursor and typing leaves it at the end.
    memo->selectAll();
    QTest::keyClicks(memo, u"Water the beans. Water the squash."_s);
    memo->moveCursor(QTextCursor::Start);

    // Find: each Find Next selects the next hit, then says none is left.
    item(u"Find1"_s)->trigger();
    settle();
    auto *find = notes->findChild<TFindReplaceDlg *>(u"NoteFindDlg"_s);
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(find->isVisible());
    find->FindEdit->setText(u"water"_s);
    // "Water the beans. " is 17 characters long, so the hits start at 0 and 17. The search text is
    // in lower case, which shows that case is ignored unless asked for.
    for (int start : {0, 17}) {
        find->FindNextButton->click();
        EXPECT_EQ(memo->textCursor().selectionStart(), start);
        EXPECT_EQ(memo->textCursor().selectedText(), u"Water"_s);
    }
    // A third click must not wrap round to the first hit.
    find->FindNextButton->click();
    EXPECT_EQ(answerer.texts(), QStringList{u"Search string not found!"_s});
    find->close();

    // Replace All through the pop-up's twin of Edit > Replace...
    answerer.clear();
    item(u"Replace1"_s)->trigger();
    settle();
    auto *replace = notes->findChild<TFindReplaceDlg *>(u"NoteReplaceDlg"_s);
    ASSERT_NE(replace, nullptr);
    replace->FindEdit->setText(u"Water"_s);
    replace->ReplaceEdit->setText(u"Mulch"_s);
    replace->ReplaceAllButton->click();
    EXPECT_EQ(memo->toPlainText(), u"Mulch the beans. Mulch the squash."_s);
    EXPECT_EQ(answerer.texts(), QStringList{u"2 replacements"_s});
    replace->close();

    // Format > Bullets... and its pop-up twin make the paragraph a list item, one undo step each.
    for (const QString &name : {u"Bullets1"_s, u"Bullets2"_s}) {
        // setPlainText also clears the undo history, so each round starts without a list and the
        // one undo below can only take back the bullets.
        memo->setPlainText(u"Beans"_s);
        WhenModal(u"BulletsDialog"_s, [](QWidget *dialog) {
            dialog->findChild<QListWidget *>(u"StyleList"_s)->setCurrentRow(3);
            static_cast<QDialog *>(dialog)->accept();
        });
        item(name)->trigger();
        settle();
        const QTextList *list = memo->document()->firstBlock().textList();
        ASSERT_NE(list, nullptr) << name.toStdString();
        EXPECT_EQ(list->format().style(), QTextListFormat::ListSquare);
        memo->undo();
        EXPECT_EQ(memo->document()->firstBlock().textList(), nullptr);
    }
    for (const QString &name : {u"Paragraph1"_s, u"Border1"_s, u"TabStop1"_s, u"PageSetup1"_s, u"Paragraph2"_s,
                                u"Border2"_s, u"TabStop2"_s, u"PageSetup2"_s})
        EXPECT_TRUE(item(name)->isEnabled()) << name.toStdString();
}

// Hides and then shows each bar through the pop-up, which leaves the window as it was found.
TEST_F(ReachableCommandsScenario, TheCodingBarsMenuShowsAndHidesTheToolBarAndTheRuler)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    QMenu *popup = part<QMenu>(u"Codebarpopup"_s);
    auto *ruler = part<QWidget>(u"WPRuler1"_s);
    auto *toolBar = part<QWidget>(u"WPToolBar1"_s);
    ASSERT_TRUE(ruler->isVisible());
    ASSERT_TRUE(toolBar->isVisible());
    const struct
    {
        QString item;
        QString menuItem;
        QWidget *bar;
    } cases[] = {{u"ViewToolBar2"_s, u"ViewToolBar1"_s, toolBar}, {u"ViewRuler2"_s, u"ViewRuler1"_s, ruler}};
    for (const auto &c : cases) {
        for (bool shown : {false, true}) {
            Q_EMIT popup->aboutToShow();
            QAction *action = part<QAction>(c.item);
            ASSERT_TRUE(popup->actions().contains(action));
            // The check mark must show the state before the click. In the first round shown is
            // false, so the item is checked, the trigger hides the bar, and the second round finds
            // the item unchecked.
            EXPECT_EQ(action->isChecked(), !shown);
            action->trigger();
            settle();
            EXPECT_EQ(c.bar->isVisible(), shown) << c.item.toStdString();
            // The twin in the menu bar has to follow, although it was not the item triggered.
            EXPECT_EQ(part<QAction>(c.menuItem)->isChecked(), shown);
        }
    }
}

// The picture view itself moves: it sits in the panel, is a descendant of the edit window while
// that is open, and must be back in the panel and visible once the window closes.
TEST_F(ReachableCommandsScenario, ImageEditShowsThePictureInAWindowOfItsOwnAndBringsItBack)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    click(u"NextCaseBtn"_s);
    click(u"NextCaseBtn"_s);
    showDocument(u"GARDENPLAN"_s);
    auto *view = part<TMMEditDlg>(u"MMEditDlg"_s);
    auto *panel = part<QWidget>(u"ImagePanel"_s);
    ASSERT_TRUE(panel->isAncestorOf(view));
    Q_EMIT part<QMenu>(u"ImageMenu"_s)->aboutToShow();
    QAction *edit = part<QAction>(u"Edit2"_s);
    ASSERT_TRUE(edit->isVisible());
    ASSERT_TRUE(edit->isEnabled());
    // Set by the handler and checked at the end; without it the test would pass if the window
    // never opened.
    bool seen = false;
    WhenModal(u"ImageEditWindow"_s, [&](QWidget *window) {
        seen = true;
        EXPECT_TRUE(window->isAncestorOf(view));
        EXPECT_EQ(view->Buffer().size(), QSize(640, 420));
        window->close();
    });
    edit->trigger();
    settle();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(panel->isAncestorOf(view));
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->Buffer().size(), QSize(640, 420));
}

TEST_F(ReachableCommandsScenario, HelpShowsOnlyWhatIsBuilt)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    Q_EMIT part<QMenu>(u"Help1"_s)->aboutToShow();
    EXPECT_TRUE(part<QAction>(u"Help2"_s)->isVisible());
    EXPECT_FALSE(part<QAction>(u"WebUpdate2"_s)->isVisible());
    EXPECT_TRUE(part<QAction>(u"About1"_s)->isVisible());
}

// Menu items the window makes in one place and a controller binds elsewhere, by accessor or by name: each
// has its command once a project is open.
TEST_F(ReachableCommandsScenario, MenuItemsBoundAwayFromWhereTheyAreMadeHaveTheirCommands)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    for (const QString &name :
         {u"AddCase2"_s, u"AppendDocuments1"_s, u"AppendDocuments2"_s, u"BackupCmd"_s, u"CaseDescriptor1"_s,
          u"Clearallcodings1"_s, u"Collapseall1"_s, u"Collapseall2"_s, u"DeleteCases1"_s, u"DeleteCases2"_s,
          u"Expandall1"_s, u"Expandall2"_s, u"Grouping1"_s, u"Notepad1"_s, u"Packfile1"_s, u"Properties1"_s,
          u"RetrieveMisplaced1"_s, u"Save1"_s, u"Saveas1"_s, u"SwitchCoder"_s, u"UpgradeProject1"_s,
          u"UsersSettings1"_s, u"Viewcodingpanel1"_s, u"Viewtoolbar2"_s}) {
        const QAction *action = m_window->findChild<QAction *>(name);
        ASSERT_NE(action, nullptr) << name.toStdString();
        // Asks whether a command is bound instead of triggering it, so no dialog opens and the
        // project is not changed.
        EXPECT_TRUE(m_window->IsCommandBound(action)) << name.toStdString();
    }
}

} // namespace
} // namespace SampleWindow
