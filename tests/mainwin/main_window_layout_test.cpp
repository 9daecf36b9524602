/*
 * Checks what the main window shows, and how large, as the project, the coder's rights, the memo's
 * format and the user's clicks change. An open project is imitated by filling the globals
 * SettingsFile and DataFile; these and RightsString take effect when ResetView runs, and settle()
 * then lets the layout finish before sizes are read. Widgets and actions are found by object name,
 * so renaming one breaks its tests. The globals outlive a window, which is why they are emptied
 * after each test.
 */
#include "mainwin/forms/layout_widgets.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/panes_controller.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/widgets/splitter_wnd.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"

#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A rights string holds one character per right, at the index given by the right's constant: 1
// grants it and 0 refuses it.
QString allRights()
{
    return QString(kRightsLength, u'1');
}

// Starts from all rights and refuses just those listed, so a test sees the effect of those alone.
// Refusing index 2 turns the third character into 0. An index has to be below kRightsLength, and a
// repeated one changes nothing further.
QString rightsWithout(std::initializer_list<int> refused)
{
    QString rights = allRights();
    for (const int right : refused)
        rights[right] = u'0';
    return rights;
}

// Gives names in menu bar order and leaves hidden menus out. An action without a name of its own
// is reported by its menu's name, so a visible one needs at least one of the two. Object names,
// unlike titles, do not change with the interface language.
QStringList shownTitles(const QMenuBar *bar)
{
    QStringList titles;
    const QList<QAction *> actions = bar->actions();
    for (const QAction *action : actions) {
        if (action->isVisible())
            titles.append(action->objectName().isEmpty() ? action->menu()->objectName() : action->objectName());
    }
    return titles;
}

// Here the submenu's name wins over the action's, the reverse of shownTitles. Separators and
// hidden items are dropped, but a disabled item is still listed, so whether an item is enabled
// needs a check of its own.
QStringList shownItems(const QMenu *menu)
{
    QStringList items;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions) {
        if (action->isVisible() && !action->isSeparator())
            items.append(action->menu() ? action->menu()->objectName() : action->objectName());
    }
    return items;
}

class MainWindowLayoutTest : public WindowFixture
{
protected:
    void TearDown() override
    {
        // The project the tests pretend to have open has no files to close.
        SettingsFile.clear();
        DataFile.clear();
        // Comes last, so the base class takes the window down with no project open.
        WindowFixture::TearDown();
    }

    // A window of a fixed size, shown and past its first activation.
    TMain *showWindow() { return &startWindow(QSize(1000, 700)); }

    // The window as it shows an open project, though no files are behind it.
    static void markProjectOpen(TMain &window)
    {
        SettingsFile = TestHome() + u"/project.nvj"_s;
        DataFile = TestHome() + u"/project.dbf"_s;
        // The reset has to follow both assignments, since it is what makes the window notice them.
        window.ResetView();
        settle();
    }

    // Needed after every change to the project globals or RightsString; without it the checks
    // would read the previous layout.
    static void resetView(TMain &window)
    {
        window.ResetView();
        settle();
    }

    // Sends a real press and release, then settles, so a caller can read pane heights and pictures
    // on the next line.
    static void click(QToolButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // The sections the column shows, top to bottom.
    QList<TPane *> panes() const
    {
        // Asks the column itself, so a section taken out of it is missing from the list, while one
        // merely closed is still there.
        QList<TPane *> list;
        const TSplitterWnd *column = part<TSplitterWnd>(u"LeftPanel"_s);
        for (int i = 0; i < column->PaneCount(); ++i)
            list.append(column->GetPane(i));
        return list;
    }

    // Two icons have the same cache key when one is a copy of the other. The same image loaded
    // twice would compare as different, so this works as long as the window takes its pictures
    // from the buttons named here.
    static bool showsPicture(const QToolButton *button, const QToolButton *picture)
    {
        return button->icon().cacheKey() == picture->icon().cacheKey();
    }
};

// The answerer is given no answers; it is there to record whether starting up asks the user
// anything.
TEST_F(MainWindowLayoutTest, WithoutAProjectOnlyTheMenusAndTheFrameShow)
{
    ScriptedAnswerer answerer;
    auto window = showWindow();
    EXPECT_FALSE(part<TSplitterWnd>(u"LeftPanel"_s)->isVisible());
    EXPECT_FALSE(part<QWidget>(u"RightPanel"_s)->isVisible());
    EXPECT_TRUE(part<QStatusBar>(u"StatusBar"_s)->isVisible());
    // Menus and items wait for their commands: without a project the project, export and help menus show,
    // the export menu disabled.
    EXPECT_EQ(shownTitles(window->menuBar()), (QStringList{u"File1"_s, u"ExportMenu"_s, u"LanguageMenu"_s, u"Help1"_s}));
    EXPECT_FALSE(part<QMenu>(u"ExportMenu"_s)->menuAction()->isEnabled());
    EXPECT_EQ(shownItems(part<QMenu>(u"File1"_s)),
              (QStringList{u"Newproject1"_s, u"Open1"_s, u"Reopenproject1"_s, u"Close1"_s, u"Save1"_s, u"Saveas1"_s, u"Properties1"_s,
                           u"UsersSettings1"_s, u"Notepad1"_s, u"Maintenance1"_s, u"Programsettings1"_s, u"Printersetup1"_s,
                           u"Quit1"_s}));
    // "User Logoff..." only for a project whose users log on.
    EXPECT_FALSE(action(u"SwitchCoder"_s)->isVisible());
    // Any question asked at startup fails the test, and its text is printed with the failure.
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(MainWindowLayoutTest, AnOpenProjectShowsTheColumnAndTheDocumentArea)
{
    auto window = showWindow();
    markProjectOpen(*window);
    EXPECT_TRUE(part<TSplitterWnd>(u"LeftPanel"_s)->isVisible());
    EXPECT_TRUE(part<QWidget>(u"RightPanel"_s)->isVisible());
    // From top to bottom these are the cases, the variables and the codes.
    EXPECT_EQ(panes(), (QList<TPane *>{part<TPane>(u"Pane1"_s), part<TPane>(u"Pane2"_s), part<TPane>(u"Pane3"_s)}));
    EXPECT_TRUE(part<QFrame>(u"CodingBar"_s)->isVisible());
    EXPECT_TRUE(part<QFrame>(u"CodePanel"_s)->isVisible());
    EXPECT_TRUE(part<DocumentToolBar>(u"WPToolBar1"_s)->isVisible());
    // The lists are compared whole and in order, so adding, moving or hiding a menu item means
    // changing them too.
    EXPECT_EQ(shownTitles(window->menuBar()),
              (QStringList{u"File1"_s, u"RecordMenu"_s, u"VariablesMenu"_s, u"CodeMenu"_s, u"EditMenu"_s,
                           u"RetrievalMenu"_s, u"AnalyzeMenu"_s, u"ExportMenu"_s, u"LanguageMenu"_s, u"Help1"_s}));
    EXPECT_EQ(shownItems(part<QMenu>(u"AnalyzeMenu"_s)), QStringList{u"List1"_s});
    EXPECT_TRUE(part<QMenu>(u"ExportMenu"_s)->menuAction()->isEnabled());
    EXPECT_EQ(shownItems(part<QMenu>(u"ExportMenu"_s)), QStringList{u"ExportDocuments1"_s});
    EXPECT_EQ(shownItems(part<QMenu>(u"VariablesMenu"_s)),
              (QStringList{u"Add2"_s, u"DeleteVariable"_s, u"Reorder1"_s, u"Editlabels1"_s, u"Spreadsheet1"_s}));
    EXPECT_EQ(shownItems(part<QMenu>(u"EditMenu"_s)),
              (QStringList{u"Undo1"_s, u"Redo1"_s, u"Cut1"_s, u"Copy1"_s, u"Paste1"_s, u"Format1"_s, u"FixParagraph1"_s,
                           u"DocumentFile1"_s, u"ViewToolBar1"_s, u"ViewRuler1"_s, u"Viewlinenumbers1"_s, u"Viewcodebar1"_s, u"Viewcodepanel1"_s,
                           u"ChartDoc1"_s, u"Overview1"_s, u"DocumentOverview1"_s, u"CodedText1"_s, u"Draftmode1"_s,
                           u"Pagemode1"_s, u"Zoom1"_s, u"Searchtext1"_s, u"Replacetext1"_s}));
    EXPECT_EQ(shownItems(part<QMenu>(u"CodeMenu"_s)),
              (QStringList{u"AddCode1"_s, u"EditCode1"_s, u"DeleteCode1"_s, u"MergeCode1"_s, u"SortCodebook1"_s,
                           u"ExportCodebook1"_s, u"Printcodebook1"_s, u"ExpandallCodes"_s, u"CollapseallCodes"_s,
                           u"Searchbar1"_s, u"Listshortcuts1"_s, u"Replace1"_s}));
    EXPECT_TRUE(window->MayCode());
    EXPECT_TRUE(window->MayEditCodebook());
    EXPECT_TRUE(window->CaseListIsStale());
    EXPECT_FALSE(part<TnrDBWPRichText>(u"TheMemo"_s)->isReadOnly());
    // The link is checked from both ends, editor to bar and bar to editor, because losing the
    // right to modify documents has to undo both.
    EXPECT_EQ(part<TnrDBWPRichText>(u"TheMemo"_s)->toolBar(), part<DocumentToolBar>(u"WPToolBar1"_s));
    EXPECT_EQ(part<DocumentToolBar>(u"WPToolBar1"_s)->editor(), part<TnrDBWPRichText>(u"TheMemo"_s));
    // kOpenPaneHeight is the dividing line in these tests: a taller pane counts as open, one of
    // that height or less as closed.
    for (TPane *pane : panes())
        EXPECT_GT(pane->height(), kOpenPaneHeight) << pane->objectName().toStdString();

    // Emptying the globals and resetting stands for closing the project, and the window has to
    // return to the menus it had at the start.
    SettingsFile.clear();
    DataFile.clear();
    resetView(*window);
    EXPECT_FALSE(part<TSplitterWnd>(u"LeftPanel"_s)->isVisible());
    EXPECT_FALSE(part<QWidget>(u"RightPanel"_s)->isVisible());
    EXPECT_EQ(shownTitles(window->menuBar()), (QStringList{u"File1"_s, u"ExportMenu"_s, u"LanguageMenu"_s, u"Help1"_s}));
}

// Each step builds a complete new rights string, so a right refused in one step is granted again
// in the next unless it is named there too.
TEST_F(MainWindowLayoutTest, TheCodersRightsShapeTheWindow)
{
    auto window = showWindow();
    markProjectOpen(*window);

    // Without "View content of variables" the variable section leaves the column.
    RightsString = rightsWithout({RightViewVariables});
    resetView(*window);
    EXPECT_EQ(panes(), (QList<TPane *>{part<TPane>(u"Pane1"_s), part<TPane>(u"Pane3"_s)}));
    EXPECT_FALSE(part<TPane>(u"Pane2"_s)->isVisible());
    EXPECT_FALSE(action(u"Variable2"_s)->isChecked());
    EXPECT_EQ(part<QTableWidget>(u"DataGrid"_s)->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The two remaining panes have to share out the whole column, leaving no gap where the
    // variables were.
    EXPECT_EQ(part<TPane>(u"Pane1"_s)->PaneSize() + part<TPane>(u"Pane3"_s)->PaneSize(), part<TSplitterWnd>(u"LeftPanel"_s)->height());

    // With it again, the variable pane comes back between the cases and the codes.
    RightsString = allRights();
    resetView(*window);
    EXPECT_EQ(panes(), (QList<TPane *>{part<TPane>(u"Pane1"_s), part<TPane>(u"Pane2"_s), part<TPane>(u"Pane3"_s)}));
    EXPECT_TRUE(part<TPane>(u"Pane2"_s)->isVisible());
    EXPECT_NE(part<QTableWidget>(u"DataGrid"_s)->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Without "Coding features" neither the code section nor the code panel shows.
    RightsString = rightsWithout({RightCodingFeatures});
    resetView(*window);
    EXPECT_EQ(panes(), (QList<TPane *>{part<TPane>(u"Pane1"_s), part<TPane>(u"Pane2"_s)}));
    EXPECT_FALSE(part<QFrame>(u"CodePanel"_s)->isVisible());
    // The menu item goes together with the panel, so the coder is not offered a switch for
    // something the rights forbid.
    EXPECT_FALSE(action(u"Viewcodepanel1"_s)->isVisible());
    EXPECT_FALSE(part<QFrame>(u"CodingBar"_s)->isVisible());
    EXPECT_FALSE(window->MayCode());

    // Without "Assign/remove codings" the coding bar goes, the code section stays.
    RightsString = rightsWithout({RightAssignRemoveCodings});
    resetView(*window);
    EXPECT_EQ(panes().size(), 3);
    EXPECT_FALSE(part<QFrame>(u"CodingBar"_s)->isVisible());
    EXPECT_FALSE(action(u"Viewcodebar1"_s)->isVisible());
    EXPECT_TRUE(part<QFrame>(u"CodePanel"_s)->isVisible());

    // Without "Modify documents" the editor is read-only and lets its tool bar go.
    RightsString = rightsWithout({RightModifyDocuments});
    resetView(*window);
    EXPECT_TRUE(part<TnrDBWPRichText>(u"TheMemo"_s)->isReadOnly());
    EXPECT_TRUE(action(u"MemoReadOnly"_s)->isChecked());
    EXPECT_EQ(part<TnrDBWPRichText>(u"TheMemo"_s)->toolBar(), nullptr);
    EXPECT_EQ(part<DocumentToolBar>(u"WPToolBar1"_s)->editor(), nullptr);
    // Giving the right back has to join editor and tool bar again, not just make the text
    // editable.
    RightsString = allRights();
    resetView(*window);
    EXPECT_FALSE(part<TnrDBWPRichText>(u"TheMemo"_s)->isReadOnly());
    EXPECT_EQ(part<TnrDBWPRichText>(u"TheMemo"_s)->toolBar(), part<DocumentToolBar>(u"WPToolBar1"_s));
}

TEST_F(MainWindowLayoutTest, APlainTextMemoHidesTheCodingBarAndTheCodePanel)
{
    auto window = showWindow();
    markProjectOpen(*window);
    part<TnrDBWPRichText>(u"TheMemo"_s)->setSaveFormat(DocumentFormat::Ansi);
    resetView(*window);
    // The item keeps its tick although the bar is hidden, so the tick alone does not tell whether
    // the bar can be seen.
    EXPECT_TRUE(action(u"Viewcodebar1"_s)->isChecked());
    EXPECT_FALSE(part<QFrame>(u"CodingBar"_s)->isVisible());
    EXPECT_FALSE(part<QFrame>(u"CodePanel"_s)->isVisible());
    EXPECT_FALSE(action(u"Viewcodepanel1"_s)->isVisible());
}

TEST_F(MainWindowLayoutTest, TheCodePanelSwitchedOffStaysOff)
{
    auto window = showWindow();
    markProjectOpen(*window);
    action(u"Viewcodepanel1"_s)->trigger();
    settle();
    EXPECT_FALSE(part<QFrame>(u"CodePanel"_s)->isVisible());
    // A reset works out anew what is visible, and it must not bring back a panel the user has
    // switched off.
    resetView(*window);
    EXPECT_FALSE(part<QFrame>(u"CodePanel"_s)->isVisible());

    action(u"Viewcodepanel1"_s)->trigger();
    settle();
    EXPECT_TRUE(part<QFrame>(u"CodePanel"_s)->isVisible());
    // The panel has to return at a usable width, not as a sliver at the edge.
    EXPECT_GE(part<QFrame>(u"CodePanel"_s)->width(), 100);

    action(u"Viewcodebar1"_s)->trigger();
    // Read without settling: the bar has to be hidden by the time the action returns.
    EXPECT_FALSE(part<QFrame>(u"CodingBar"_s)->isVisible());
    resetView(*window);
    EXPECT_FALSE(part<QFrame>(u"CodingBar"_s)->isVisible());
}

TEST_F(MainWindowLayoutTest, SectionsCloseAndOpenWithTheirPictures)
{
    auto window = showWindow();
    markProjectOpen(*window);
    // Sets a known height, so that reopening can be told apart from falling back to some default.
    part<TPane>(u"Pane1"_s)->SetPaneSize(180);
    resetView(*window);

    click(part<QToolButton>(u"RecImage"_s));
    EXPECT_FALSE(action(u"Record1"_s)->isChecked());
    EXPECT_LE(part<TPane>(u"Pane1"_s)->height(), kOpenPaneHeight);
    // dnImage marks a closed section and UpImage an open one. The picture of the variables must
    // not change when the cases are closed.
    EXPECT_TRUE(showsPicture(part<QToolButton>(u"RecImage"_s), part<QToolButton>(u"dnImage"_s)));
    EXPECT_TRUE(showsPicture(part<QToolButton>(u"VarImage"_s), part<QToolButton>(u"UpImage"_s)));

    click(part<QToolButton>(u"RecImage"_s));
    EXPECT_TRUE(action(u"Record1"_s)->isChecked());
    // The pane comes back at the 180 it had before it was closed.
    EXPECT_EQ(part<TPane>(u"Pane1"_s)->PaneSize(), 180);
    EXPECT_TRUE(showsPicture(part<QToolButton>(u"RecImage"_s), part<QToolButton>(u"UpImage"_s)));

    // "Hide Variable Panel" closes the variable section.
    action(u"Hidepanel1"_s)->trigger();
    settle();
    EXPECT_FALSE(action(u"Variable2"_s)->isChecked());
    EXPECT_LE(part<TPane>(u"Pane2"_s)->height(), kOpenPaneHeight);
    // The height given up by the closed section has to go to the others, so the three sizes still
    // add up to the column.
    EXPECT_EQ(part<TPane>(u"Pane1"_s)->PaneSize() + part<TPane>(u"Pane2"_s)->PaneSize() + part<TPane>(u"Pane3"_s)->PaneSize(),
              part<TSplitterWnd>(u"LeftPanel"_s)->height());
}

TEST_F(MainWindowLayoutTest, MaximisingASectionClosesTheOthersAndRestoresThem)
{
    auto window = showWindow();
    markProjectOpen(*window);

    // The same button works both ways: the first click leaves the codes alone open, the second
    // reopens what the first one closed.
    click(part<QToolButton>(u"MaxCode"_s));
    EXPECT_FALSE(action(u"Record1"_s)->isChecked());
    EXPECT_FALSE(action(u"Variable2"_s)->isChecked());
    EXPECT_TRUE(action(u"Code2"_s)->isChecked());
    EXPECT_LE(part<TPane>(u"Pane1"_s)->height(), kOpenPaneHeight);
    EXPECT_LE(part<TPane>(u"Pane2"_s)->height(), kOpenPaneHeight);
    // Only the maximised section offers MinImage; the others go on offering MaxImage.
    EXPECT_TRUE(showsPicture(part<QToolButton>(u"MaxCode"_s), part<QToolButton>(u"MinImage"_s)));
    EXPECT_TRUE(showsPicture(part<QToolButton>(u"MaxRec"_s), part<QToolButton>(u"MaxImage"_s)));

    click(part<QToolButton>(u"MaxCode"_s));
    EXPECT_TRUE(action(u"Record1"_s)->isChecked());
    EXPECT_TRUE(action(u"Variable2"_s)->isChecked());
    EXPECT_TRUE(action(u"Code2"_s)->isChecked());
    for (TPane *pane : panes())
        EXPECT_GT(pane->height(), kOpenPaneHeight) << pane->objectName().toStdString();
    EXPECT_TRUE(showsPicture(part<QToolButton>(u"MaxCode"_s), part<QToolButton>(u"MaxImage"_s)));

    // Closing the last open section with the code picture brings the variables back.
    click(part<QToolButton>(u"MaxCode"_s));
    click(part<QToolButton>(u"CodeImage"_s));
    EXPECT_FALSE(action(u"Code2"_s)->isChecked());
    EXPECT_TRUE(action(u"Variable2"_s)->isChecked());
    EXPECT_GT(part<TPane>(u"Pane2"_s)->height(), kOpenPaneHeight);
}

TEST_F(MainWindowLayoutTest, DraggingASectionShutMarksItClosed)
{
    auto window = showWindow();
    markProjectOpen(*window);
    // A pane's size includes the bar at its lower edge, so the last pixel row is where the drag
    // takes hold: a pane of 150 is gripped at 149.
    const int bar = part<TPane>(u"Pane1"_s)->PaneSize() - 1;
    const int x = part<TSplitterWnd>(u"LeftPanel"_s)->width() / 2;
    QTest::mousePress(part<TSplitterWnd>(u"LeftPanel"_s), Qt::LeftButton, {}, QPoint(x, bar));
    // Row 5 is well above the 23 pixels a closed section keeps, so the drag goes past the point of
    // closing.
    QTest::mouseMove(part<TSplitterWnd>(u"LeftPanel"_s), QPoint(x, 5));
    QTest::mouseRelease(part<TSplitterWnd>(u"LeftPanel"_s), Qt::LeftButton, {}, QPoint(x, 5));
    settle();
    // Dragging has to leave the same tick and picture as closing the section with its button.
    EXPECT_FALSE(action(u"Record1"_s)->isChecked());
    EXPECT_TRUE(showsPicture(part<QToolButton>(u"RecImage"_s), part<QToolButton>(u"dnImage"_s)));
}

TEST_F(MainWindowLayoutTest, ClosedSectionsStayShutWhenTheWindowGrows)
{
    auto window = showWindow();
    markProjectOpen(*window);
    click(part<QToolButton>(u"RecImage"_s));
    // 23 is the exact size of the closed section. It is fixed before the window grows, so that any
    // share of the new height given to it would show.
    ASSERT_EQ(part<TPane>(u"Pane1"_s)->PaneSize(), 23);
    window->resize(1000, 900);
    settle();
    // The window system may deliver the new size late. Without this wait the check below could
    // pass on the old height and prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return part<TSplitterWnd>(u"LeftPanel"_s)->height() > 800; }, 5000));
    EXPECT_EQ(part<TPane>(u"Pane1"_s)->PaneSize(), 23);
    EXPECT_FALSE(action(u"Record1"_s)->isChecked());
}

TEST_F(MainWindowLayoutTest, SizesAreKeptBetweenRuns)
{
    {
        auto window = showWindow();
        markProjectOpen(*window);
        part<QSplitter>(u"Splitter1"_s)->setSizes({260, 700});
        part<TPane>(u"Pane1"_s)->SetPaneSize(150);
        part<TPane>(u"Pane2"_s)->SetPaneSize(180);
        part<QSplitter>(u"Splitter2"_s)->setSizes({500, 170});
        settle();
        // QSplitter spreads any difference between the sizes asked for and the room it has, so the
        // exact widths are confirmed here before they are looked for in the settings.
        ASSERT_EQ(part<TSplitterWnd>(u"LeftPanel"_s)->width(), 260);
        ASSERT_EQ(part<QFrame>(u"CodePanel"_s)->width(), 170);
        // Emptied before closing, because the pretended project has no files that could be closed.
        SettingsFile.clear();
        DataFile.clear();
        EXPECT_TRUE(window->close());
    }
    // Reads the settings file afresh, so the checks see what was written to disk and not what the
    // program holds in memory.
    IniFile settings(ProgramSettingsFile);
    ASSERT_TRUE(settings.load());
    // The empty default makes a missing key fail the comparison, as no expected value is empty.
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Left panel"_s, QString()), u"260"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Pane 1"_s, QString()), u"150"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Pane 2"_s, QString()), u"180"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Code Panel"_s, QString()), u"170"_s);

    // The second start has only the stored values to go by and has to arrive at the same four
    // sizes.
    auto window = showWindow();
    markProjectOpen(*window);
    EXPECT_EQ(part<TSplitterWnd>(u"LeftPanel"_s)->width(), 260);
    EXPECT_EQ(part<TPane>(u"Pane1"_s)->PaneSize(), 150);
    EXPECT_EQ(part<TPane>(u"Pane2"_s)->PaneSize(), 180);
    EXPECT_EQ(part<QFrame>(u"CodePanel"_s)->width(), 170);
}

TEST_F(MainWindowLayoutTest, StoredSizesThatMakeNoSenseGiveUsableOnes)
{
    // Written before the window starts, so its first layout already meets them. They cover a zero,
    // a negative number, a number larger than the window and a text that is no number.
    ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Left panel"_s, u"0"_s));
    ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Pane 1"_s, u"-40"_s));
    ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Pane 2"_s, u"99999"_s));
    ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Code Panel"_s, u"wide"_s));
    auto window = showWindow();
    markProjectOpen(*window);
    EXPECT_EQ(part<TSplitterWnd>(u"LeftPanel"_s)->width(), 200);   // a width below the narrowest reads as the default
    EXPECT_EQ(part<QFrame>(u"CodePanel"_s)->width(), kCodePanelDefault);
    int total = 0;
    // The stored -40 has to be raised to the pane's minimum and the 99999 cut down, since the
    // sizes together have to match the column's height exactly.
    for (TPane *pane : panes()) {
        EXPECT_GE(pane->PaneSize(), pane->MinPaneSize()) << pane->objectName().toStdString();
        total += pane->PaneSize();
    }
    EXPECT_EQ(total, part<TSplitterWnd>(u"LeftPanel"_s)->height());
}

TEST_F(MainWindowLayoutTest, ProjectPaneSharesAreWholePercentages)
{
    auto window = showWindow();
    markProjectOpen(*window);
    window->Panes().SetPaneShares(20, 30);
    const int height = part<TSplitterWnd>(u"LeftPanel"_s)->height();
    // Allows one pixel for rounding: in a column of 613, 20 percent is 122.6, so 122 and 123 both
    // pass. The shares read back below have to be exactly 20 and 30 all the same.
    EXPECT_NEAR(part<TPane>(u"Pane1"_s)->PaneSize(), height * 0.2, 1.0);
    EXPECT_NEAR(part<TPane>(u"Pane2"_s)->PaneSize(), height * 0.3, 1.0);
    EXPECT_EQ(window->Panes().PaneShares(), std::make_pair(20, 30));
}

TEST_F(MainWindowLayoutTest, TheHiddenUpgradeTriggerAsksBeforeAnythingHappens)
{
    ScriptedAnswerer answerer;
    auto window = showWindow();
    markProjectOpen(*window);
    // A plain-text memo is shown with the plain tool bar.
    part<TnrDBWPRichText>(u"TheMemo"_s)->setSaveFormat(DocumentFormat::Ansi);
    part<DocumentToolBar>(u"WPToolBar1"_s)->hide();
    part<DocumentToolBar>(u"WPToolBar2"_s)->show();
    resetView(*window);
    // A disabled bar would not receive the click, and the test would then fail for the wrong
    // reason.
    ASSERT_TRUE(part<DocumentToolBar>(u"WPToolBar2"_s)->isEnabled());
    // Five pixels from the right edge at half height. The next check makes sure that no button
    // lies there, as a hit on one would not count as the empty area.
    const QPoint empty(part<DocumentToolBar>(u"WPToolBar2"_s)->width() - 5, part<DocumentToolBar>(u"WPToolBar2"_s)->height() / 2);
    ASSERT_EQ(part<DocumentToolBar>(u"WPToolBar2"_s)->childAt(empty), nullptr);

    // The upgrade is offered; No changes nothing (the upgrade itself: periphery_test.cpp).
    answerer.answerMessages({mrNo});
    QTest::mouseClick(part<DocumentToolBar>(u"WPToolBar2"_s), Qt::LeftButton, {}, empty);
    // The click makes pane 4 active even though the upgrade is then refused.
    EXPECT_EQ(window->ActivePane(), 4);
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(answerer.texts().at(0).contains(u"case id"_s));
    EXPECT_FALSE(ProjectModified);

    // A click on a button is no click on the empty area.
    QTest::mouseClick(part<DocumentToolBar>(u"WPToolBar2"_s)->findChild<QToolButton *>(u"PlainUndo"_s), Qt::LeftButton);
    // The answerer keeps the earlier question, so a second one would raise the count to 2.
    EXPECT_EQ(answerer.texts().size(), 1);
}

TEST_F(MainWindowLayoutTest, TheActivePaneTakesTheActiveCaption)
{
    auto window = showWindow();
    markProjectOpen(*window);
    // Sent straight to the list, so the test does not depend on the window system giving the
    // window the focus. sendEvent delivers at once and does not take ownership, which is why the
    // event can live on the stack.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(part<QTreeWidget>(u"CodeList"_s), &focus);
    EXPECT_EQ(window->ActivePane(), 3);
    EXPECT_TRUE(part<SectionCaption>(u"CaptionCode"_s)->isActive());
    EXPECT_FALSE(part<SectionCaption>(u"CaptionCase"_s)->isActive());

    // Clicking a caption has to be enough to change the active pane, and the caption that was
    // active before has to give way.
    QTest::mouseClick(part<SectionCaption>(u"CaptionCase"_s), Qt::LeftButton);
    EXPECT_EQ(window->ActivePane(), 1);
    EXPECT_TRUE(part<SectionCaption>(u"CaptionCase"_s)->isActive());
    EXPECT_FALSE(part<SectionCaption>(u"CaptionCode"_s)->isActive());
}

// The panels follow the window and never drive it: with the progress bar shown and a long text in the
// middle panel the window keeps its width, and every panel stays inside the bar.
TEST_F(MainWindowLayoutTest, TheStatusPanelsFollowTheWindowAndNeverWidenIt)
{
    auto window = showWindow();
    window->resize(900, 700);
    // The width is noted only once the resize has arrived; taken earlier, it would be the old one
    // and the comparison at the end would mean nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return part<QStatusBar>(u"StatusBar"_s)->width() > 850; }, 5000));
    const int width = window->width();
    // Looks the panels up at each call, so it can be used again after the layout has changed.
    // Hidden panels are skipped, as their geometry may be out of date. right() is the last pixel
    // inside a rectangle, so a panel ending exactly there still fits.
    const auto inside = [&] {
        const int right = part<QStatusBar>(u"StatusBar"_s)->contentsRect().right();
        for (const QLabel *panel :
             {part<QLabel>(u"StatusPanel1"_s), part<QLabel>(u"StatusPanel2"_s), part<QLabel>(u"StatusPanel3"_s)}) {
            if (panel->isVisible() && panel->geometry().right() > right)
                return false;
        }
        return true;
    };
    EXPECT_EQ(part<QLabel>(u"StatusPanel1"_s)->width(), 220);
    EXPECT_GT(part<QLabel>(u"StatusPanel2"_s)->width(), 400);   // the middle panel takes what the others leave
    EXPECT_TRUE(inside());

    part<QProgressBar>(u"ProgressBar1"_s)->show();
    // A label without word wrap asks for the full width of its text, and 400 characters need more
    // than the 900 pixels of the window. If the status bar passed that demand on, the window would
    // be forced wider.
    part<QLabel>(u"StatusPanel2"_s)->setText(QString(400, u'x'));
    settle();
    EXPECT_EQ(window->width(), width);
    EXPECT_TRUE(inside());
    part<QProgressBar>(u"ProgressBar1"_s)->hide();
}

} // namespace
