// The main window driven as a user drives it: through its menus' actions and its keys, on a sample
// project of the first run, offscreen. One scenario per user path.

#include "mainwin/window/cases_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/table/dbf_table.h"
#include "platform/widgets/splitter_wnd.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"

#include "support/crashed_side_change.h"
#include "support/key_chords.h"
#include "support/qt_printers.h"
#include "support/modal_windows.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTableView>
#include <QTextDocument>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// SHA-256 of the file's whole content, so the tests can tell whether a package was rewritten
// without looking inside it. A file that cannot be opened gives an empty array, which differs from
// any real 32-byte digest; two unreadable files compare equal.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The tests share one pattern: answers are queued in a ScriptedAnswerer, a menu action or key
// chord is triggered, settle() lets the window catch up, and then the program's state and the
// boxes shown are checked. openThroughMenu brings the sample in, typeIntoDocument makes the edit,
// and documentText reads the editor back as plain text.
class ScenarioTest : public WindowFixture
{
protected:
    // The base set-up comes first because the sample is unpacked into what it prepares. An empty
    // path is a fatal failure, and GoogleTest then skips the test body.
    void SetUp() override
    {
        WindowFixture::SetUp();
        m_sample = unpackSample(u"Interviews on Work.tsp"_s);
        ASSERT_FALSE(m_sample.isEmpty());
    }

    // Project > Open, choosing path in the file dialog. The sample shows its description when it opens:
    // that box is answered and forgotten, so that what follows sees only its own boxes.
    void openThroughMenu(ScriptedAnswerer &answerer, const QString &path)
    {
        // The answer is queued before the trigger because the file dialog asks for it while the
        // action runs.
        answerer.answerFiles({QStringList{path}});
        action(u"Open1"_s)->trigger();
        settle();
        QStringList texts = answerer.texts();
        // The boxes are forgotten only when a project is open and the last box is the description.
        // With the boxes "A" and the description, m_openMessages becomes {"A"} and the answerer is
        // emptied. After a failed open nothing is cleared, so the caller can still read the
        // failure in answerer.texts().
        if (!DataFile.isEmpty() && !texts.isEmpty() && texts.constLast().contains(u"The codebook holds"_s)) {
            texts.removeLast();
            answerer.clear();
            m_openMessages = texts;
        }
    }

    // Types real key strokes at the very start of the document, so the caret ends in the first
    // paragraph and a later check can use startsWith on the document's text.
    void typeIntoDocument(const QString &text)
    {
        TnrDBWPRichText *editor = memo();
        editor->setFocus();
        QTextCursor cursor = editor->textCursor();
        cursor.movePosition(QTextCursor::Start);
        editor->setTextCursor(cursor);
        QTest::keyClicks(editor, text);
    }

    TnrDBWPRichText *memo() const { return part<TnrDBWPRichText>(u"TheMemo"_s); }

    QString documentText() const { return memo()->document()->toPlainText(); }

    QString m_sample;
    // Set only by an open that ended with the description box; any other open leaves the earlier
    // value in place.
    QStringList m_openMessages;   // boxes the last open showed besides the description
};

} // namespace

TEST_F(ScenarioTest, AnEditIsSavedWithCtrlSAndReadsBackAfterReopening)
{
    ScriptedAnswerer answerer;
    TMain &window = startWindow();
    // Taken before anything is opened and compared after the open, the save and the reopening:
    // none of them may change the window's width.
    const int width = window.width();
    openThroughMenu(answerer, m_sample);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(window.width(), width);
    EXPECT_FALSE(action(u"Save1"_s)->isEnabled());
    // "[*]" is Qt's placeholder for the modified mark and stays in windowTitle(), so it is taken
    // out before the comparison.
    EXPECT_EQ(window.windowTitle().remove(u"[*]"_s), u"Tessera Lite - Interviews on Work.tsp"_s);

    typeIntoDocument(u"Edited here. "_s);
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled()) << "an edit in the editor makes the project savable";
    EXPECT_TRUE(part<QLabel>(u"StatusPanel3"_s)->text().startsWith(u" Par 1, Col "_s)) << part<QLabel>(u"StatusPanel3"_s)->text().toStdString();
    settle();
    // The caret panel shows its whole text inside the window.
    const QRect caretPanel = part<QLabel>(u"StatusPanel3"_s)->geometry();
    // Two separate conditions: the panel must not run past the status bar's right edge, and it
    // must be at least as wide as its own text in its own font. Either one alone would let a
    // cut-off text pass.
    EXPECT_LE(caretPanel.right(), part<QStatusBar>(u"StatusBar"_s)->contentsRect().right());
    EXPECT_GE(caretPanel.width(), part<QLabel>(u"StatusPanel3"_s)->fontMetrics().horizontalAdvance(part<QLabel>(u"StatusPanel3"_s)->text()))
        << caretPanel.x() << "+" << caretPanel.width() << " in " << part<QStatusBar>(u"StatusBar"_s)->width();
    // Remembered so the same case can be found again after the project is closed and reopened.
    const int editedRecord = DM->Table1.recordNumber();

    // Moving to the next case posts the edit to the working table. That is not yet a save, so the
    // command has to stay enabled until the package itself is written.
    KeyChord(&window, Qt::Key_PageDown, Qt::ControlModifier);
    settle();
    EXPECT_NE(DM->Table1.recordNumber(), editedRecord);
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled()) << "the posted edit is still not in the package";

    // Hashed right before Ctrl+S, after the edit and the move, so that a difference can only come
    // from the save.
    const QByteArray before = fileHash(m_sample);
    KeyChord(&window, Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_NE(fileHash(m_sample), before) << "Ctrl+S wrote the package";
    EXPECT_FALSE(action(u"Save1"_s)->isEnabled());
    EXPECT_EQ(window.width(), width);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();

    action(u"Close1"_s)->trigger();
    settle();
    EXPECT_TRUE(DataFile.isEmpty());
    EXPECT_TRUE(answerer.texts().isEmpty()) << "a saved project closes without a question";

    openThroughMenu(answerer, m_sample);
    window.MoveToRecord(editedRecord);
    settle();
    EXPECT_TRUE(documentText().startsWith(u"Edited here. "_s)) << documentText().left(60).toStdString();
    EXPECT_EQ(window.width(), width);
}

TEST_F(ScenarioTest, AFailedOpenSaysSoOnceAndLeavesTheWindowAsItWas)
{
    ScriptedAnswerer answerer;
    TMain &window = startWindow();
    const QSize size = window.size();
    // A package holding just the first half of the sample's bytes; 1000 bytes would give 500. The
    // inner block destroys both QFile objects, which flushes and closes the cut file before the
    // program opens it.
    const QString truncated = m_dir.filePath(u"Truncated.tsp"_s);
    {
        QFile sample(m_sample);
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        QFile cut(truncated);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(sample.read(sample.size() / 2));
    }
    openThroughMenu(answerer, truncated);
    EXPECT_TRUE(DataFile.isEmpty());
    // Since no project is open, openThroughMenu has cleared nothing, and the count covers all
    // boxes of the failed attempt: exactly one.
    ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
    settle();
    EXPECT_EQ(window.size(), size);
    EXPECT_FALSE(part<QProgressBar>(u"ProgressBar1"_s)->isVisible());

    // The same window then opens the whole sample, which shows that the failed attempt left
    // nothing behind that blocks the next one.
    answerer.clear();
    openThroughMenu(answerer, m_sample);
    EXPECT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(window.size(), size);
}

TEST_F(ScenarioTest, AFailedSaveAsChangesNothingAndSaysWhyOnce)
{
    ScriptedAnswerer answerer;
    TMain &window = startWindow();
    openThroughMenu(answerer, m_sample);
    ASSERT_FALSE(DataFile.isEmpty());
    const QString title = window.windowTitle();
    const QStringList recent = window.Project().RecentFileEntries();

    // The chosen folder is a file.
    const QString blocker = m_dir.filePath(u"not a folder"_s);
    {
        // Opening for writing creates an empty regular file. A path below it, "not a
        // folder/Copy.tsp", cannot be created whatever the user's permissions are, so the failure
        // does not depend on the account running the test.
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    typeIntoDocument(u"Kept. "_s);
    answerer.answerFiles({QStringList{blocker + u"/Copy.tsp"_s}});
    action(u"Saveas1"_s)->trigger();
    settle();
    ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().constFirst().contains(u"is not a folder"_s)) << answerer.texts().constFirst().toStdString();
    // Title, project file, save path and recent list must all still name the old package; if one
    // moved to the failed target, the next save would go to, or announce, the wrong place.
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_EQ(ProjectFile, m_sample);
    EXPECT_EQ(SavePath, m_sample);
    EXPECT_EQ(window.Project().RecentFileEntries(), recent);
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled());

    // Save writes the package the title names.
    answerer.clear();
    const QByteArray before = fileHash(m_sample);
    KeyChord(&window, Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_NE(fileHash(m_sample), before);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    // Read afresh from the settings file on disk, not from the program's memory: the remembered
    // file name must be the sample, not the copy that was never written.
    IniFile settings(SettingsFile);
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Public File Name"_s), m_sample);
}

TEST_F(ScenarioTest, QuittingWithoutAProjectKeepsTheLeftColumnForTheNextStart)
{
    {
        // The block is one run of the program: close() followed by reset() destroys the window, so
        // what the next run knows can come only from the stored settings. The window reference
        // must not be used after the reset.
        ScriptedAnswerer answerer;
        TMain &window = startWindow();
        openThroughMenu(answerer, m_sample);
        ASSERT_FALSE(DataFile.isEmpty());
        // The project is closed before the window, so the width of 260 has to survive a quit at
        // which no project is open.
        part<QSplitter>(u"Splitter1"_s)->setSizes({260, 900});
        settle();
        action(u"Close1"_s)->trigger();
        settle();
        window.close();
        m_window.reset();
    }
    EXPECT_EQ(ReadAppSetting(u"OPTIONS"_s, u"Left panel"_s), u"260"_s);
    {
        // A start and a quit with no project at all.
        ScriptedAnswerer answerer;
        startWindow();
        m_window->close();
        m_window.reset();
    }
    // The second run never showed a project's left column, so it had no width of its own to store
    // and must leave the 260 alone.
    EXPECT_EQ(ReadAppSetting(u"OPTIONS"_s, u"Left panel"_s), u"260"_s);
    ScriptedAnswerer answerer;
    startWindow();
    openThroughMenu(answerer, m_sample);
    // The third run closes the circle: the stored text "260" becomes the actual width of the panel
    // once a project is open.
    EXPECT_EQ(part<TSplitterWnd>(u"LeftPanel"_s)->width(), 260);
}

TEST_F(ScenarioTest, AReadOnlyPackageOpensReadOnlyAndSavesOnlyElsewhere)
{
    ScriptedAnswerer answerer;
    // Leaves only read permissions, and does so before the window opens the package, because the
    // read-only state is checked right after opening.
    ASSERT_TRUE(QFile::setPermissions(m_sample, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray before = fileHash(m_sample);
    TMain &window = startWindow();
    openThroughMenu(answerer, m_sample);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    // Opening a read-only package raises no extra box; the status panel tells the user instead.
    EXPECT_TRUE(m_openMessages.isEmpty()) << m_openMessages.join(u'|').toStdString();
    EXPECT_TRUE(window.Project().PackageReadOnly());
    EXPECT_TRUE(part<QLabel>(u"StatusPanel2"_s)->text().contains(u"read-only"_s)) << part<QLabel>(u"StatusPanel2"_s)->text().toStdString();

    typeIntoDocument(u"Changed. "_s);
    // Here an edit does not enable Save, unlike in a writable package. Ctrl+S is still tried
    // below, since the key must not reach the package either.
    EXPECT_FALSE(action(u"Save1"_s)->isEnabled());
    // Saving goes to Save As; a cancelled dialog writes nothing.
    answerer.answerFiles({std::nullopt});
    KeyChord(&window, Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_EQ(fileHash(m_sample), before);
    // Closing asks to save, and Yes goes to Save As too: cancelled, the project stays open, unwritten.
    answerer.answerMessages({mrYes});
    // Yes answers the question about saving, but no file name is queued for the Save As that
    // follows. The project must then remain open, or the edit would be lost.
    action(u"Close1"_s)->trigger();
    settle();
    EXPECT_FALSE(DataFile.isEmpty());
    EXPECT_EQ(fileHash(m_sample), before);

    const QString copy = m_dir.filePath(u"Copy.tsp"_s);
    answerer.answerFiles({QStringList{copy}});
    action(u"Saveas1"_s)->trigger();
    settle();
    EXPECT_TRUE(QFile::exists(copy));
    // From here on the copy is the package being worked on: the save path names it and the
    // read-only state is gone, while the original's bytes are still the first ones.
    EXPECT_EQ(SavePath, copy);
    EXPECT_FALSE(window.Project().PackageReadOnly());
    EXPECT_EQ(fileHash(m_sample), before);
}

TEST_F(ScenarioTest, RecoveryKeepsTheProjectsOwnSettingsAndOpensNothing)
{
    // A previous run left the members of a project with a descriptor of its own in the working folder.
    const PackageOpenResult unpacked = UnpackPackage(m_sample, WorkingFolder);
    // The members are unpacked before the window starts, because the leftovers are looked for
    // during start-up.
    ASSERT_TRUE(unpacked.ok) << unpacked.error.toStdString();
    const QString settingsFile = FindMemberFile(WorkingFolder, u"TesseraProj.nvj"_s);
    {
        IniFile settings(settingsFile);
        ASSERT_TRUE(settings.load());
        // Values written by the test itself, so that a recovery which replaced the project's
        // settings with others would change the hash.
        ASSERT_TRUE(settings.writeString(u"OPTIONS"_s, u"Description"_s, u"{NAME} at work"_s));
        ASSERT_TRUE(settings.writeString(u"OPTIONS"_s, u"Last Record"_s, u"3"_s));
        ASSERT_TRUE(settings.save());
    }
    // Hashed after settings.save(), so it stands for the altered file and not the one from the
    // sample.
    const QByteArray settingsBytes = fileHash(settingsFile);
    ScriptedAnswerer answerer;
    answerer.answerMessages({mrYes});
    TMain &window = startWindow();
    // The first box is the question answered with Yes, the second the result; both appear inside
    // startWindow().
    ASSERT_GE(answerer.texts().size(), 2) << answerer.texts().join(u'|').toStdString();
    QString recovered = answerer.texts().at(1);
    ASSERT_TRUE(recovered.endsWith(u" recovered!"_s)) << recovered.toStdString();
    // The box reads as a path followed by " recovered!". Cutting those 11 characters leaves the
    // path: "/tmp/A.tsp recovered!" becomes "/tmp/A.tsp", which is unpacked below.
    recovered.chop(QStringLiteral(" recovered!").size());
    EXPECT_EQ(window.windowTitle().trimmed(), (u"Tessera Lite "_s + VersionText(false)).trimmed());
    EXPECT_TRUE(DataFile.isEmpty());

    QTemporaryDir readBack;
    ASSERT_TRUE(UnpackPackage(recovered, readBack.path() + u'/').ok);
    EXPECT_EQ(fileHash(FindMemberFile(readBack.path() + u'/', u"TesseraProj.nvj"_s)), settingsBytes);
}

// A crash in the middle of a change of the side database left its journal in the working folder. Declining to
// recover at start-up, then opening a project through the menu: that project's side database is its own and
// whole (no table of the crashed one played into it), and no journal is left behind.
TEST_F(ScenarioTest, AJournalLeftByACrashIsNotPlayedIntoTheProjectOpenedNext)
{
    ASSERT_TRUE(UnpackPackage(m_sample, WorkingFolder).ok);
    const QString crashed = FindMemberFile(WorkingFolder, u"TesseraProj.SUP"_s);
    ASSERT_FALSE(crashed.isEmpty());
    // The probe table marks the crashed database. It is not expected in the sample, so finding it
    // after the open would mean that the old content got through.
    AddProbeTable(crashed);
    LeaveACrashedSideChange(crashed);

    ScriptedAnswerer answerer;
    answerer.answerMessages({mrNo});
    startWindow();
    EXPECT_TRUE(answerer.texts().value(0).startsWith(u"Tessera was closed without saving the last open file!"_s))
        << answerer.texts().join(u'|').toStdString();
    // Checked before the next open: declining the recovery must already have removed the journal,
    // which sits beside the database under its name plus "-journal".
    EXPECT_FALSE(QFile::exists(crashed + u"-journal"_s));

    openThroughMenu(answerer, m_sample);
    ASSERT_FALSE(DataFile.isEmpty());
    EXPECT_FALSE(DM->DB1.hasTable(u"Probe"_s));
    QStringList problems;
    // The missing probe table alone would not show damage, so the database's own check must also
    // run and report no problems.
    ASSERT_TRUE(DM->DB1.quickCheck(&problems));
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u"; "_s).toStdString();
}

TEST_F(ScenarioTest, CtrlDeleteInTheListDisplayDeletesTheCaseForTheAdministrator)
{
    ScriptedAnswerer answerer;
    TMain &window = startWindow();
    openThroughMenu(answerer, m_sample);
    ASSERT_FALSE(DataFile.isEmpty());
    // Starts from the current descriptor and changes only the grouping and the tree flag, which
    // brings up the flat list. The key chord below is sent to that list, so its visibility is
    // asserted first.
    CaseDescriptor flat = window.Cases().CurrentDescriptor();
    flat.Group.clear();
    flat.CaseTree = false;
    window.Cases().ApplyCaseDescriptor(flat);
    settle();
    ASSERT_TRUE(part<QTableView>(u"DBGrid1"_s)->isVisible());
    const int before = DM->Table1.recordCount();

    part<QTableView>(u"DBGrid1"_s)->setFocus();
    answerer.answerMessages({mrYes});
    KeyChord(part<QTableView>(u"DBGrid1"_s), Qt::Key_Delete, Qt::ControlModifier);
    settle();
    EXPECT_EQ(answerer.texts(), QStringList{u"Delete 1 case"_s});
    // Exactly one case is gone from the working table, and the deletion counts as an unsaved
    // change just as an edit does.
    EXPECT_EQ(DM->Table1.recordCount(), before - 1);
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled());
}

TEST_F(ScenarioTest, ACommandThatFailsIsReportedByItsNameAndTheProgramGoesOn)
{
    ScriptedAnswerer answerer;
    TMain &window = startWindow();
    auto *failing = new QAction(u"&Broken Command"_s, &window);
    // The exception has to be caught inside the bound command, since trigger() runs it directly
    // and it would otherwise come out into the test. The box names the action by its text without
    // the "&" of the shortcut.
    window.BindCommand(failing, [] { throw std::runtime_error("the disk went away"); });
    failing->trigger();
    ASSERT_EQ(answerer.texts().size(), 1);
    // A sentence of what could not be done; the exception's own text names no step of the user's.
    EXPECT_EQ(answerer.texts().constFirst(),
              u"\"Broken Command\" could not be finished: an unexpected error occurred. Nothing was changed."_s);
    answerer.clear();
    openThroughMenu(answerer, m_sample);
    EXPECT_FALSE(DataFile.isEmpty());
}

TEST_F(ScenarioTest, ADocumentReadOnlyInPartIsShownReadOnlyAndNeverSavedOverUnasked)
{
    ScriptedAnswerer answerer;
    TMain &window = startWindow();
    openThroughMenu(answerer, m_sample);
    ASSERT_FALSE(DataFile.isEmpty());
    // A stray closing brace in the second paragraph: the reader reads on and says the read was not whole.
    const QByteArray damaged = "{\\rtf1\\ansi First paragraph.\\par Second} part\\par Third paragraph.\\par}";
    DbfTable &table = DM->Table1;
    const int field = table.fieldIndex(window.CurrentDocumentVariable());
    ASSERT_GE(field, 0);
    // The blob is replaced in the table's current record, hence the move first. edit(), setBlob()
    // and post() go in that order, and the step back to case 1 makes the later move to case 2 load
    // the damaged text anew.
    window.MoveToRecord(2);
    settle();
    ASSERT_TRUE(table.edit());
    ASSERT_TRUE(table.setBlob(field, damaged));
    ASSERT_TRUE(table.post());
    window.MoveToRecord(1);
    settle();

    answerer.answerMessages({mrNo});
    window.MoveToRecord(2);
    settle();
    ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().constFirst().contains(u"could not be read whole"_s));
    EXPECT_TRUE(memo()->isReadOnly());
    // The stray brace closes the group opened by "{\rtf1", yet the text behind it must still be
    // shown, so the user sees as much of the document as can be read.
    EXPECT_TRUE(documentText().contains(u"Third paragraph."_s)) << documentText().toStdString();
    QTest::keyClicks(memo(), u"typed"_s);
    // Keys sent to the read-only editor must not mark the document as modified, or leaving the
    // case could write the partial text over the stored one.
    EXPECT_FALSE(memo()->document()->isModified());

    // The next whole document is editable again.
    window.MoveToRecord(1);
    settle();
    EXPECT_FALSE(memo()->isReadOnly());

    // The save, close and reopening take the damaged document through the package. The final
    // comparison is byte for byte on the stored blob, so even a harmless rewriting of the RTF
    // would fail it.
    KeyChord(&window, Qt::Key_S, Qt::ControlModifier);
    settle();
    action(u"Close1"_s)->trigger();
    settle();
    answerer.clear();
    // The damaged document asks its question again when case 2 is shown after the reopening, so
    // another No is queued.
    answerer.answerMessages({mrNo});
    openThroughMenu(answerer, m_sample);
    window.MoveToRecord(2);
    settle();
    EXPECT_EQ(DM->Table1.blob(DM->Table1.fieldIndex(window.CurrentDocumentVariable())), damaged);
}

TEST_F(ScenarioTest, AboutShowsTheBoxWithItsOkButton)
{
    ScriptedAnswerer answerer;
    startWindow();
    bool shown = false;
    // Arranged before the trigger because the box is modal: the callback has to find it and press
    // OK while the action is still running. The result is recorded before the click that closes
    // the box, and stays false if the box never appears.
    WhenShown(
        u"About box"_s, []() -> QWidget * { return QApplication::activeModalWidget(); },
        [&shown](QWidget *box) {
            auto *ok = box->findChild<QPushButton *>(u"OkBtn"_s);
            shown = ok && ok->isVisible() && box->findChild<QLabel *>(u"WebLink"_s);
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
        });
    action(u"About1"_s)->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(answerer.texts().isEmpty());
}
