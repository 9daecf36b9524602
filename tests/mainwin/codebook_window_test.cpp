/*
 * Drives the main window over a small project built on disk and follows the codebook through its
 * code section, code box, settings file and package. Sorting, exporting, coding and renaming go
 * through the window's actions or its codebook controller, and the results are read back from the
 * widgets, the files and the saved RTF. Questions and file dialogs are answered by a
 * ScriptedAnswerer, whose answers must be queued before the action that asks. Much of the state,
 * such as SettingsFile, RightsString and ModificationCounter, is global, so the order of steps
 * within a test matters.
 */
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"

#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "platform/widgets/splitter_wnd.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/project/data_module.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/text/line_scrambler.h"
#include "store/program_state.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/settings_access.h"
#include "store/project/variables.h"

#include "support/peer_process.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Two blanks of indentation per level and the name; "*" after a bold name.
QStringList TreeOutline(const QTreeWidget *tree)
{
    // The iterator visits a parent before its children and goes into collapsed items too, so the
    // outline shows the whole tree in order. The iterator takes a non-const tree, hence the cast;
    // nothing is changed through it.
    QStringList lines;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent())
            ++depth;
        // An item without a font of its own shows in the tree's font.
        const bool bold = (*it)->data(0, Qt::FontRole).isValid() ? (*it)->font(0).bold() : tree->font().bold();
        lines.append(QString(depth * 2, u' ') + (*it)->text(0) + (bold ? u"*"_s : QString()));
    }
    return lines;
}

// The code box's tree, filled as it is when the box drops down.
QTreeWidget *BoxTree(TMain &window)
{
    auto *box = WindowParts::part<TTreeCombo>(&window, u"CodeList2"_s);
    // Opening the popup brings the tree up to date; the items are still there after it is hidden
    // again.
    box->showPopup();
    box->hidePopup();
    return box->Tree();
}

// Zeta stands before Alpha and Stress before Hours, so both kinds of sort have something to move.
// In a code's line the fifth field is the colour, the sixth its state and the seventh its
// shortcut: Hours has 65280, 2 and H. Breaks has state 4 where the other codes have 2, and is the
// one expected in HiddenCodeList and without bold type.
const QByteArray Codebook = "Zeta\t0\tThe last category\t16711680\r\n"
                            "\\Stress\tTension and worry\tstamp\t\t255\t2\t\t\r\n"
                            "\\Hours\tLength of the day\tstamp\t\t65280\t2\tH\t\r\n"
                            "\tInner\t0\t\t255\r\n"
                            "\\\\Breaks\t\tstamp\t\t255\t4\t\t\r\n"
                            "Alpha\t0\t\t255\r\n"
                            "\\Family\tRoom for family\tstamp\t\t8421376\t2\t\t\r\n";

// Gives each test a fresh package, Study.tsp, and a started window with no project open; a test
// that needs the project calls openProject itself.
class CodebookWindowTest : public WindowFixture
{
protected:
    // The locale, date format, counter and pending write failure outlive a single test, so they
    // are set before the window starts. The package is also built first, while no window is there
    // to use its files.
    void SetUp() override
    {
        WindowFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        StartupShortDateFormat = u"M/d/yyyy"_s;
        ModificationCounter = 0;
        ClearSettingsWriteFailure();
        m_package = m_dir.filePath(u"Study.tsp"_s);
        buildPackage();
        startWindow();
    }

    // A write failure left pending would otherwise be reported in whichever test saves next.
    void TearDown() override
    {
        WindowFixture::TearDown();
        ClearSettingsWriteFailure();
    }

    TnrDBWPRichText *memo() const { return part<TnrDBWPRichText>(u"TheMemo"_s); }

    // Writes a one-case table and a settings file into a build folder, then packs that folder into
    // m_package.
    void buildPackage()
    {
        const QString folder = m_dir.filePath(u"build/"_s);
        QDir().mkpath(folder);
        const QString table = folder + u"TesseraProj.DBF"_s;
        QString error;
        ASSERT_TRUE(CreateTable(table, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;"_s, &error)) << error.toStdString();
        {
            // The block ends the table's life, after its close, before the folder is packed.
            DbfTable cases;
            ASSERT_TRUE(cases.open(table));
            ASSERT_TRUE(cases.append());
            ASSERT_TRUE(cases.setValue(u"R3C_N0"_s, u"^AAAAAAAA1"_s));
            ASSERT_TRUE(cases.setValue(u"NAME"_s, u"Anna"_s));
            ASSERT_TRUE(cases.post());
            cases.close();
        }
        QFile settings(folder + u"TesseraProj.NVJ"_s);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // The codebook sits between two other sections. X=1 in the section behind it later shows
        // that rewriting [CODES] leaves its neighbours alone.
        settings.write("[OPTIONS]\r\nDescription=Case #{CASENUM}\r\n\r\n[CODES]\r\n" + Codebook + "\r\n[FILTER]\r\nX=1\r\n");
        settings.close();
        const PackageSaveResult packed = PackNewProject(folder, m_package);
        ASSERT_TRUE(packed.ok) << packed.error.toStdString();
    }

    QString m_package;
};

TEST_F(CodebookWindowTest, CodebookIsShownSortedExportedAndKeptAcrossSaving)
{
    ScriptedAnswerer answerer;
    TMain &window = *m_window;
    ASSERT_TRUE(openProject(answerer, m_package)) << answerer.texts().join(u'|').toStdString();

    // The code section and the code box show the codebook; descriptions are hints.
    const QStringList opened{u"Zeta*"_s, u"  Stress*"_s, u"  Hours*"_s, u"  Inner*"_s, u"    Breaks"_s,
                             u"Alpha*"_s, u"  Family*"_s};
    EXPECT_EQ(TreeOutline(part<QTreeWidget>(u"CodeList"_s)), opened);
    EXPECT_EQ(TreeOutline(BoxTree(window)), opened);
    const QTreeWidgetItem *stress = part<QTreeWidget>(u"CodeList"_s)->topLevelItem(0)->child(0);
    EXPECT_EQ(stress->toolTip(0), u"Tension and worry"_s);
    EXPECT_FALSE(stress->icon(0).isNull());
    // The colour list is looked up by the bare code name, not by the path through its categories.
    EXPECT_EQ(CodeColorList.colorOf(u"Hours"_s), WinColor(65280));
    EXPECT_EQ(HiddenCodeList, QStringList{u"Breaks"_s});
    EXPECT_EQ(window.ProjectCodebook()->ShortCutToCodeName(u'H'), u"Hours"_s);

    // Choosing in the box gives the code's path.
    part<TTreeCombo>(u"CodeList2"_s)->chooseItem(part<TTreeCombo>(u"CodeList2"_s)->itemOfPath(u"Zeta\\Inner\\Breaks"_s));
    EXPECT_EQ(part<TTreeCombo>(u"CodeList2"_s)->text(), u"Zeta\\Inner\\Breaks"_s);

    // The tree's pop-up offers the sort; codes only: categories keep their order after the codes.
    ASSERT_TRUE(part<QMenu>(u"CodePopup"_s)->actions().contains(action(u"SortCodebook2"_s)));
    // The action asks its question before trigger() returns, so the answer has to be waiting. No
    // means that only codes are sorted.
    answerer.answerMessages({mrNo});
    action(u"SortCodebook1"_s)->trigger();
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to sort both codes and categories?\r\n"
                                            u"(click \"No\" to sort on codes only)"_s});
    // Hours and Stress change places. Inner stays behind them and Zeta stays before Alpha, because
    // categories are not compared.
    const QStringList codesSorted{u"Zeta*"_s, u"  Hours*"_s, u"  Stress*"_s, u"  Inner*"_s, u"    Breaks"_s,
                                  u"Alpha*"_s, u"  Family*"_s};
    EXPECT_EQ(TreeOutline(part<QTreeWidget>(u"CodeList"_s)), codesSorted);
    EXPECT_EQ(TreeOutline(BoxTree(window)), codesSorted);
    EXPECT_EQ(part<TTreeCombo>(u"CodeList2"_s)->text(), u"Zeta\\Inner\\Breaks"_s);
    EXPECT_TRUE(ProjectModified);
    EXPECT_TRUE(CodebookChanged);
    // The sort has already written the settings file, without waiting for the project to be saved;
    // loading it afresh reads what is on disk.
    IniFile settings(SettingsFile);
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.sectionLines(u"CODES"_s), window.ProjectCodebook()->CodebookLines());
    EXPECT_EQ(settings.readString(u"FILTER"_s, u"X"_s), u"1"_s);

    // Clearing drops the texts recorded so far, so that later checks see just the messages of
    // their own step.
    answerer.clear();
    answerer.answerMessages({mrYes});
    action(u"SortCodebook2"_s)->trigger();
    // Codes and categories now share one alphabetical order on each level, which puts the category
    // Inner between Hours and Stress.
    const QStringList allSorted{u"Alpha*"_s, u"  Family*"_s, u"Zeta*"_s, u"  Hours*"_s, u"  Inner*"_s,
                                u"    Breaks"_s, u"  Stress*"_s};
    EXPECT_EQ(TreeOutline(part<QTreeWidget>(u"CodeList"_s)), allSorted);

    // Export as a codebook library, then as an exchange file.
    answerer.clear();
    const QString library = m_dir.filePath(u"library"_s);
    // The same action serves both formats; the extension of the chosen file name, .tcb here and
    // .qdc below, is what differs between the two exports.
    answerer.answerFiles({QStringList{library + u".tcb"_s}});
    action(u"ExportCodebook1"_s)->trigger();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    ASSERT_EQ(answerer.files().size(), 1);
    EXPECT_EQ(answerer.files().at(0).filter, u"Tessera codebook (*.tcb);;REFI-QDA codebook (*.qdc)"_s);
    QStringList lines;
    ASSERT_TRUE(LoadScrambledList(lines, library + u".tcb"_s));
    // The library is stored scrambled, so it is read through LoadScrambledList and compared with
    // the lines the model gives when called with true.
    EXPECT_EQ(lines, window.ProjectCodebook()->CodebookLines(true));
    answerer.answerFiles({QStringList{library + u".qdc"_s}});
    action(u"ExportCodebook1"_s)->trigger();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(library + u".qdc"_s));

    // A settings file that cannot be written keeps its codebook; the failure waits for the next save.
    const QString settingsFile = SettingsFile;
    // A folder under the name of the settings file makes the write fail on any platform. SaveCode
    // then returns false and leaves its message in SettingsWriteFailure instead of showing it.
    SettingsFile = m_dir.filePath(u"a folder.nvj"_s);
    QDir().mkpath(SettingsFile);
    EXPECT_FALSE(window.Codes().SaveCode());
    const QString failure = SettingsWriteFailure();
    EXPECT_TRUE(failure.startsWith(u"The codebook could not be written to the project settings"_s))
        << failure.toStdString();
    SettingsFile = settingsFile;
    // Writing succeeds again with the path restored, yet the earlier message stays pending: the
    // close below must still show it, after the question about saving, and only then is it
    // cleared.
    ASSERT_TRUE(window.Codes().SaveCode());

    // Saved on close, telling of the failed write; the sorted codebook comes back with the project, and
    // closing empties the views.
    answerer.clear();
    answerer.answerMessages({mrYes});
    ASSERT_EQ(window.Project().CloseThefile(), ProjectController::CloseOutcome::Closed) << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(answerer.texts(), (QStringList{u"Do you want to save changes to Study.tsp?"_s, failure}));
    EXPECT_TRUE(SettingsWriteFailure().isEmpty());
    EXPECT_EQ(part<QTreeWidget>(u"CodeList"_s)->topLevelItemCount(), 0);
    EXPECT_EQ(part<TTreeCombo>(u"CodeList2"_s)->Tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(part<TTreeCombo>(u"CodeList2"_s)->text().isEmpty());
    EXPECT_EQ(CodeColorList.count(), 0);
    ASSERT_TRUE(openProject(answerer, m_package)) << answerer.texts().join(u'|').toStdString();
    // Both sorts were written to the settings and packed on closing, so the reopened project
    // starts with the order of the second one.
    EXPECT_EQ(TreeOutline(part<QTreeWidget>(u"CodeList"_s)), allSorted);
}

TEST_F(CodebookWindowTest, CodingAndRenamingWriteEveryMarkWithItsSpan)
{
    ScriptedAnswerer answerer;
    TMain &window = *m_window;
    ASSERT_TRUE(openProject(answerer, m_package)) << answerer.texts().join(u'|').toStdString();
    TnrDBWPRichText *memo = this->memo();
    const QString text = u"Alpha beta gamma delta epsilon"_s;
    memo->document()->setPlainText(text);
    // The anchor is set at from and the cursor at to, both as document positions. Marks put
    // characters of their own into the document, so later calls work from the marks' positions and
    // not from offsets in text.
    const auto select = [memo](int from, int to) {
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
    };
    const QString bar(Marker::BrokenBar);
    const QString outer = u"Stress:45000&Ann%^AAAAAAAAA-000"_s + bar;
    // The brace is there on purpose: the stored name has a blank in its place, "Hours x}", and in
    // the rename below "Work{" is stored as "Work". Later lookups must use the stored form.
    const QString inner = u"Hours{x}:45000&Ann%^BBBBBBBBB-000"_s + bar;
    // The part after the broken bar holds a line break and a marker character, which the RTF must
    // carry through its escaping.
    const QString touching = u"Family:45000&Ann%^CCCCCCCCC-200"_s + bar + u"a"_s + QChar(Marker::LineBreak)
                             + u"b"_s + QChar(Marker::CommentEnd);
    part<QLineEdit>(u"SearchCode"_s)->setText(u"find"_s);
    select(0, 16);   // "Alpha beta gamma"
    window.Codes().AddBookmark(outer);
    EXPECT_TRUE(part<QLineEdit>(u"SearchCode"_s)->text().isEmpty());
    QList<TextMark> marks = memo->Bookmarks();
    ASSERT_EQ(marks.size(), 1);
    select(marks.at(0).textStart() + 6, marks.at(0).textStart() + 10);   // "beta", nested
    window.Codes().AddBookmark(inner);
    // The list is fetched again because the nested mark added its two marker characters inside the
    // outer one and so moved the outer end.
    marks = memo->Bookmarks();
    select(marks.at(0).endPos + 1, marks.at(0).endPos + 7);   // " delta", touching the outer mark
    window.Codes().AddBookmark(touching);
    EXPECT_EQ(ModificationCounter, 3);
    // A second mark of the inner name elsewhere keeps its name when the first is renamed.
    select(int(memo->document()->characterCount()) - 8, int(memo->document()->characterCount()) - 1);
    window.Codes().AddBookmark(inner);

    const QString innerStored = u"Hours x}:45000&Ann%^BBBBBBBBB-000"_s + bar;
    const QList<TextMark> before = memo->Bookmarks();
    ASSERT_EQ(ListMarkNames(memo->document(), MarkKind::Bookmark),
              (QStringList{outer, innerStored, touching, innerStored}));
    const QString renamed = u"Work{:45000&Ann%^BBBBBBBBB-000"_s + bar;
    memo->setReadOnly(true);
    // Two marks carry innerStored, and only the first in the text may change. The memo is
    // read-only here, so the rename has to get past that and leave the flag as it was. The counter
    // goes from 4, after four codings, to 5.
    window.Codes().ReplaceCodeName(memo, innerStored, renamed);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(ModificationCounter, 5);
    const QString renamedStored = u"Work:45000&Ann%^BBBBBBBBB-000"_s + bar;
    const QList<TextMark> after = memo->Bookmarks();
    ASSERT_EQ(after.size(), before.size());
    const QStringList names{outer, renamedStored, touching, innerStored};
    // A rename changes the name alone: as no text is added or removed, each mark must keep both of
    // its positions.
    for (qsizetype i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after.at(i).name, names.at(i));
        EXPECT_EQ(after.at(i).startPos, before.at(i).startPos);
        EXPECT_EQ(after.at(i).endPos, before.at(i).endPos);
    }
    // The rename leaves the renamed mark's text selected, although "epsilon" was coded last.
    EXPECT_EQ(memo->SelectedPlainText(), u"beta"_s);
    // The outer mark's text includes the start and end characters of the mark nested in it.
    EXPECT_EQ(MarkText(memo->document(), after.at(0)), u"Alpha \u0002beta\u0003 gamma"_s);
    EXPECT_EQ(MarkText(memo->document(), after.at(2)), u" delta"_s);

    // The RTF names every mark in its control group; the scan and the full reader agree.
    const QByteArray rtf = memo->SaveData();
    for (const QString &name : names)
        EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart " + RtfEscapedName(name) + '}')) << name.toStdString();
    QStringList scanned;
    // GetBookmarkNames picks the names out of the raw bytes, while ReadRtf builds a document; the
    // marks of that document must match the memo's in name and position.
    GetBookmarkNames(rtf, scanned);
    EXPECT_EQ(scanned, names);
    RichTextDocument read;
    ASSERT_TRUE(ReadRtf(rtf, &read).ok);
    EXPECT_EQ(ListMarkNames(&read, MarkKind::Bookmark), names);
    EXPECT_EQ(ListMarks(&read, MarkKind::Bookmark), after);

    // Another reader gets the same text.
    const QString unrtf = QStandardPaths::findExecutable(u"unrtf"_s);
    // Skipping here gives up just the comparison with the outside program; the checks above have
    // already run.
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    const QString path = m_dir.filePath(u"coded.rtf"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    file.close();
    const Peer peer = runPeer(unrtf, {u"--html"_s, path});
    ASSERT_TRUE(peer.ran);
    QTextDocument html;
    html.setHtml(QString::fromUtf8(peer.out));
    EXPECT_TRUE(html.toPlainText().simplified().contains(text)) << html.toPlainText().toStdString();
}

TEST_F(CodebookWindowTest, CodeSectionShownAgainShowsTheStoredCodebook)
{
    ScriptedAnswerer answerer;
    TMain &window = *m_window;
    ASSERT_TRUE(openProject(answerer, m_package)) << answerer.texts().join(u'|').toStdString();
    ASSERT_EQ(part<QTreeWidget>(u"CodeList"_s)->topLevelItemCount(), 2);

    // A coder without coding features has no code section.
    RightsString[RightCodingFeatures] = u'0';
    window.ResetView(&window);
    EXPECT_NE(part<TPane>(u"Pane3"_s)->SplitterWnd(), part<TSplitterWnd>(u"LeftPanel"_s));
    // The file is changed while the code section is out of view, so the new lines can reach the
    // tree only if showing the section reads the file again.
    IniFile settings(SettingsFile);
    ASSERT_TRUE(settings.load());
    ASSERT_TRUE(settings.setSectionLines(u"CODES"_s, {u"Only\t0\t\t255"_s, u"\\one\t\t\t\t255\t2\t\t"_s}));
    ASSERT_TRUE(settings.save());

    RightsString[RightCodingFeatures] = u'1';
    window.ResetView(&window);
    EXPECT_EQ(TreeOutline(part<QTreeWidget>(u"CodeList"_s)), (QStringList{u"Only*"_s, u"  one*"_s}));
    // Only the code "one" counts; its category adds no entry to the colour list.
    EXPECT_EQ(CodeColorList.count(), 1);
}

TEST_F(CodebookWindowTest, BookmarkChangesAskForTheMarksToBeRebuilt)
{
    TMain &window = *m_window;
    // Called with false, the handler clears a pending rebuild, as the emitted signal shows further
    // down, so the test starts from a known state.
    window.Codes().TheMemoOnBookmarkChange_NR(false);
    Q_EMIT DM->RefreshBookmarksRequested();
    EXPECT_TRUE(window.Codes().MarksRebuildPending());
    Q_EMIT memo()->OnBookmarkChange_NR(false);
    EXPECT_FALSE(window.Codes().MarksRebuildPending());
    memo()->document()->setPlainText(u"abc"_s);
    QTextCursor cursor(memo()->document());
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
    memo()->InsertBookmark(u"A:1"_s);
    // The mark is put in and taken out again, so the text ends as it began, and still a rebuild
    // must be pending.
    memo()->DeleteBookmark(u"A:1"_s, false, false);
    EXPECT_TRUE(window.Codes().MarksRebuildPending());
    // With no project open nothing is written.
    EXPECT_FALSE(window.Codes().SaveCode());
}

} // namespace
