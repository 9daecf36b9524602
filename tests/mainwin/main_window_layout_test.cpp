#include "mainwin/forms/layout_widgets.h"
#include "mainwin/window/main_window.h"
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

QString allRights()
{
    return QString(kRightsLength, u'1');
}

QString rightsWithout(std::initializer_list<int> refused)
{
    QString rights = allRights();
    for (const int right : refused)
        rights[right] = u'0';
    return rights;
}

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

class MainWindowLayoutTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        RightsString = allRights();
        SettingsFile.clear();
        DataFile.clear();
        ProjectModified = false;
    }

    void TearDown() override
    {
        RightsString = allRights();
        SettingsFile.clear();
        DataFile.clear();
        ProjectModified = false;
    }

    // A window of a fixed size, shown and past its first activation.
    std::unique_ptr<TMain> showWindow()
    {
        auto window = std::make_unique<TMain>();
        window->setWindowState(Qt::WindowNoState);
        window->resize(1000, 700);
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->FirstActivation; }, 5000));
        QApplication::processEvents();
        return window;
    }

    static void openProject(TMain &window)
    {
        SettingsFile = TestHome() + u"/project.nvj"_s;
        DataFile = TestHome() + u"/project.dbf"_s;
        window.ResetView();
        QApplication::processEvents();
    }

    static void resetView(TMain &window)
    {
        window.ResetView();
        QApplication::processEvents();
    }

    static void click(QToolButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    static QList<TPane *> panes(const TMain &window)
    {
        QList<TPane *> list;
        for (int i = 0; i < window.LeftPanel->PaneCount(); ++i)
            list.append(window.LeftPanel->GetPane(i));
        return list;
    }

    static bool showsPicture(const QToolButton *button, const QToolButton *picture)
    {
        return button->icon().cacheKey() == picture->icon().cacheKey();
    }
};

TEST_F(MainWindowLayoutTest, WithoutAProjectOnlyTheMenusAndTheFrameShow)
{
    ScriptedAnswerer answerer;
    auto window = showWindow();
    EXPECT_FALSE(window->LeftPanel->isVisible());
    EXPECT_FALSE(window->RightPanel->isVisible());
    EXPECT_TRUE(window->StatusBar->isVisible());
    // Menus and items wait for their commands: without a project the project, export and help menus show,
    // the export menu disabled.
    EXPECT_EQ(shownTitles(window->menuBar()), (QStringList{u"File1"_s, u"ExportMenu"_s, u"Help1"_s}));
    EXPECT_FALSE(window->ExportMenu->menuAction()->isEnabled());
    EXPECT_EQ(shownItems(window->File1),
              (QStringList{u"Newproject1"_s, u"Open1"_s, u"Reopenproject1"_s, u"Close1"_s, u"Save1"_s, u"Saveas1"_s, u"Properties1"_s,
                           u"UsersSettings1"_s, u"Notepad1"_s, u"Maintenance1"_s, u"Programsettings1"_s, u"Printersetup1"_s,
                           u"Quit1"_s}));
    // "User Logoff..." only for a project whose users log on.
    EXPECT_FALSE(window->SwitchCoder->isVisible());
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(MainWindowLayoutTest, AnOpenProjectShowsTheColumnAndTheDocumentArea)
{
    auto window = showWindow();
    openProject(*window);
    EXPECT_TRUE(window->LeftPanel->isVisible());
    EXPECT_TRUE(window->RightPanel->isVisible());
    EXPECT_EQ(panes(*window), (QList<TPane *>{window->Pane1, window->Pane2, window->Pane3}));
    EXPECT_TRUE(window->CodingBar->isVisible());
    EXPECT_TRUE(window->CodePanel->isVisible());
    EXPECT_TRUE(window->WPToolBar1->isVisible());
    EXPECT_EQ(shownTitles(window->menuBar()),
              (QStringList{u"File1"_s, u"RecordMenu"_s, u"VariablesMenu"_s, u"CodeMenu"_s, u"EditMenu"_s,
                           u"RetrievalMenu"_s, u"AnalyzeMenu"_s, u"ExportMenu"_s, u"Help1"_s}));
    EXPECT_EQ(shownItems(window->AnalyzeMenu), QStringList{u"List1"_s});
    EXPECT_TRUE(window->ExportMenu->menuAction()->isEnabled());
    EXPECT_EQ(shownItems(window->ExportMenu), QStringList{u"ExportDocuments1"_s});
    EXPECT_EQ(shownItems(window->VariablesMenu),
              (QStringList{u"Add2"_s, u"DeleteVariable"_s, u"Reorder1"_s, u"Editlabels1"_s, u"Spreadsheet1"_s}));
    EXPECT_EQ(shownItems(window->EditMenu),
              (QStringList{u"Undo1"_s, u"Redo1"_s, u"Cut1"_s, u"Copy1"_s, u"Paste1"_s, u"Format1"_s, u"FixParagraph1"_s,
                           u"DocumentFile1"_s, u"ViewToolBar1"_s, u"ViewRuler1"_s, u"Viewlinenumbers1"_s, u"Viewcodebar1"_s, u"Viewcodepanel1"_s,
                           u"ChartDoc1"_s, u"Overview1"_s, u"CodedText1"_s, u"Zoom1"_s, u"Searchtext1"_s, u"Replacetext1"_s}));
    EXPECT_EQ(shownItems(window->CodeMenu),
              (QStringList{u"AddCode1"_s, u"EditCode1"_s, u"DeleteCode1"_s, u"MergeCode1"_s, u"SortCodebook1"_s,
                           u"ExportCodebook1"_s, u"Printcodebook1"_s, u"ExpandallCodes"_s, u"CollapseallCodes"_s,
                           u"Searchbar1"_s, u"Listshortcuts1"_s, u"Replace1"_s}));
    EXPECT_TRUE(window->CanCode);
    EXPECT_TRUE(window->CanEditCodebook);
    EXPECT_TRUE(window->CaseListStale);
    EXPECT_FALSE(window->TheMemo->isReadOnly());
    EXPECT_EQ(window->TheMemo->toolBar(), window->WPToolBar1);
    EXPECT_EQ(window->WPToolBar1->editor(), window->TheMemo);
    for (TPane *pane : panes(*window))
        EXPECT_GT(pane->height(), kOpenPaneHeight) << pane->objectName().toStdString();

    SettingsFile.clear();
    DataFile.clear();
    resetView(*window);
    EXPECT_FALSE(window->LeftPanel->isVisible());
    EXPECT_FALSE(window->RightPanel->isVisible());
    EXPECT_EQ(shownTitles(window->menuBar()), (QStringList{u"File1"_s, u"ExportMenu"_s, u"Help1"_s}));
}

TEST_F(MainWindowLayoutTest, TheCodersRightsShapeTheWindow)
{
    auto window = showWindow();
    openProject(*window);

    // Without "View content of variables" the variable section leaves the column.
    RightsString = rightsWithout({RightViewVariables});
    resetView(*window);
    EXPECT_EQ(panes(*window), (QList<TPane *>{window->Pane1, window->Pane3}));
    EXPECT_FALSE(window->Pane2->isVisible());
    EXPECT_FALSE(window->Variable2->isChecked());
    EXPECT_EQ(window->DataGrid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(window->Pane1->PaneSize() + window->Pane3->PaneSize(), window->LeftPanel->height());

    // With it again, the variable pane comes back between the cases and the codes.
    RightsString = allRights();
    resetView(*window);
    EXPECT_EQ(panes(*window), (QList<TPane *>{window->Pane1, window->Pane2, window->Pane3}));
    EXPECT_TRUE(window->Pane2->isVisible());
    EXPECT_NE(window->DataGrid->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Without "Coding features" neither the code section nor the code panel shows.
    RightsString = rightsWithout({RightCodingFeatures});
    resetView(*window);
    EXPECT_EQ(panes(*window), (QList<TPane *>{window->Pane1, window->Pane2}));
    EXPECT_FALSE(window->CodePanel->isVisible());
    EXPECT_FALSE(window->Viewcodepanel1->isVisible());
    EXPECT_FALSE(window->CodingBar->isVisible());
    EXPECT_FALSE(window->CanCode);

    // Without "Assign/remove codings" the coding bar goes, the code section stays.
    RightsString = rightsWithout({RightAssignRemoveCodings});
    resetView(*window);
    EXPECT_EQ(panes(*window).size(), 3);
    EXPECT_FALSE(window->CodingBar->isVisible());
    EXPECT_FALSE(window->Viewcodebar1->isVisible());
    EXPECT_TRUE(window->CodePanel->isVisible());

    // Without "Modify documents" the editor is read-only and lets its tool bar go.
    RightsString = rightsWithout({RightModifyDocuments});
    resetView(*window);
    EXPECT_TRUE(window->TheMemo->isReadOnly());
    EXPECT_TRUE(window->MemoReadOnly->isChecked());
    EXPECT_EQ(window->TheMemo->toolBar(), nullptr);
    EXPECT_EQ(window->WPToolBar1->editor(), nullptr);
    RightsString = allRights();
    resetView(*window);
    EXPECT_FALSE(window->TheMemo->isReadOnly());
    EXPECT_EQ(window->TheMemo->toolBar(), window->WPToolBar1);
}

TEST_F(MainWindowLayoutTest, APlainTextMemoHidesTheCodingBarAndTheCodePanel)
{
    auto window = showWindow();
    openProject(*window);
    window->TheMemo->setSaveFormat(DocumentFormat::Ansi);
    resetView(*window);
    EXPECT_TRUE(window->Viewcodebar1->isChecked());
    EXPECT_FALSE(window->CodingBar->isVisible());
    EXPECT_FALSE(window->CodePanel->isVisible());
    EXPECT_FALSE(window->Viewcodepanel1->isVisible());
}

TEST_F(MainWindowLayoutTest, TheCodePanelSwitchedOffStaysOff)
{
    auto window = showWindow();
    openProject(*window);
    window->Viewcodepanel1->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(window->CodePanel->isVisible());
    resetView(*window);
    EXPECT_FALSE(window->CodePanel->isVisible());

    window->Viewcodepanel1->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(window->CodePanel->isVisible());
    EXPECT_GE(window->CodePanel->width(), 100);

    window->Viewcodebar1->trigger();
    EXPECT_FALSE(window->CodingBar->isVisible());
    resetView(*window);
    EXPECT_FALSE(window->CodingBar->isVisible());
}

TEST_F(MainWindowLayoutTest, SectionsCloseAndOpenWithTheirPictures)
{
    auto window = showWindow();
    openProject(*window);
    window->Pane1->SetPaneSize(180);
    resetView(*window);

    click(window->RecImage);
    EXPECT_FALSE(window->Record1->isChecked());
    EXPECT_LE(window->Pane1->height(), kOpenPaneHeight);
    EXPECT_TRUE(showsPicture(window->RecImage, window->dnImage));
    EXPECT_TRUE(showsPicture(window->VarImage, window->UpImage));

    click(window->RecImage);
    EXPECT_TRUE(window->Record1->isChecked());
    EXPECT_EQ(window->Pane1->PaneSize(), 180);
    EXPECT_TRUE(showsPicture(window->RecImage, window->UpImage));

    // "Hide Variable Panel" closes the variable section.
    window->Hidepanel1->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(window->Variable2->isChecked());
    EXPECT_LE(window->Pane2->height(), kOpenPaneHeight);
    EXPECT_EQ(window->Pane1->PaneSize() + window->Pane2->PaneSize() + window->Pane3->PaneSize(),
              window->LeftPanel->height());
}

TEST_F(MainWindowLayoutTest, MaximisingASectionClosesTheOthersAndRestoresThem)
{
    auto window = showWindow();
    openProject(*window);

    click(window->MaxCode);
    EXPECT_FALSE(window->Record1->isChecked());
    EXPECT_FALSE(window->Variable2->isChecked());
    EXPECT_TRUE(window->Code2->isChecked());
    EXPECT_LE(window->Pane1->height(), kOpenPaneHeight);
    EXPECT_LE(window->Pane2->height(), kOpenPaneHeight);
    EXPECT_TRUE(showsPicture(window->MaxCode, window->MinImage));
    EXPECT_TRUE(showsPicture(window->MaxRec, window->MaxImage));

    click(window->MaxCode);
    EXPECT_TRUE(window->Record1->isChecked());
    EXPECT_TRUE(window->Variable2->isChecked());
    EXPECT_TRUE(window->Code2->isChecked());
    for (TPane *pane : panes(*window))
        EXPECT_GT(pane->height(), kOpenPaneHeight) << pane->objectName().toStdString();
    EXPECT_TRUE(showsPicture(window->MaxCode, window->MaxImage));

    // Closing the last open section with the code picture brings the variables back.
    click(window->MaxCode);
    click(window->CodeImage);
    EXPECT_FALSE(window->Code2->isChecked());
    EXPECT_TRUE(window->Variable2->isChecked());
    EXPECT_GT(window->Pane2->height(), kOpenPaneHeight);
}

TEST_F(MainWindowLayoutTest, DraggingASectionShutMarksItClosed)
{
    auto window = showWindow();
    openProject(*window);
    const int bar = window->Pane1->PaneSize() - 1;
    const int x = window->LeftPanel->width() / 2;
    QTest::mousePress(window->LeftPanel, Qt::LeftButton, {}, QPoint(x, bar));
    QTest::mouseMove(window->LeftPanel, QPoint(x, 5));
    QTest::mouseRelease(window->LeftPanel, Qt::LeftButton, {}, QPoint(x, 5));
    QApplication::processEvents();
    EXPECT_FALSE(window->Record1->isChecked());
    EXPECT_TRUE(showsPicture(window->RecImage, window->dnImage));
}

TEST_F(MainWindowLayoutTest, ClosedSectionsStayShutWhenTheWindowGrows)
{
    auto window = showWindow();
    openProject(*window);
    click(window->RecImage);
    ASSERT_EQ(window->Pane1->PaneSize(), 23);
    window->resize(1000, 900);
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->LeftPanel->height() > 800; }, 5000));
    EXPECT_EQ(window->Pane1->PaneSize(), 23);
    EXPECT_FALSE(window->Record1->isChecked());
}

TEST_F(MainWindowLayoutTest, SizesAreKeptBetweenRuns)
{
    {
        auto window = showWindow();
        openProject(*window);
        window->Splitter1->setSizes({260, 700});
        window->Pane1->SetPaneSize(150);
        window->Pane2->SetPaneSize(180);
        window->Splitter2->setSizes({500, 170});
        QApplication::processEvents();
        ASSERT_EQ(window->LeftPanel->width(), 260);
        ASSERT_EQ(window->CodePanel->width(), 170);
        SettingsFile.clear();
        DataFile.clear();
        EXPECT_TRUE(window->close());
    }
    IniFile settings(ProgramSettingsFile);
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Left panel"_s, QString()), u"260"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Pane 1"_s, QString()), u"150"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Pane 2"_s, QString()), u"180"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Code Panel"_s, QString()), u"170"_s);

    auto window = showWindow();
    openProject(*window);
    EXPECT_EQ(window->LeftPanel->width(), 260);
    EXPECT_EQ(window->Pane1->PaneSize(), 150);
    EXPECT_EQ(window->Pane2->PaneSize(), 180);
    EXPECT_EQ(window->CodePanel->width(), 170);
}

TEST_F(MainWindowLayoutTest, StoredSizesThatMakeNoSenseGiveUsableOnes)
{
    ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Left panel"_s, u"0"_s));
    ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Pane 1"_s, u"-40"_s));
    ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Pane 2"_s, u"99999"_s));
    ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Code Panel"_s, u"wide"_s));
    auto window = showWindow();
    openProject(*window);
    EXPECT_EQ(window->LeftPanel->width(), 200);   // a width below the narrowest reads as the default
    EXPECT_EQ(window->CodePanel->width(), kCodePanelDefault);
    int total = 0;
    for (TPane *pane : panes(*window)) {
        EXPECT_GE(pane->PaneSize(), pane->MinPaneSize()) << pane->objectName().toStdString();
        total += pane->PaneSize();
    }
    EXPECT_EQ(total, window->LeftPanel->height());
}

TEST_F(MainWindowLayoutTest, ProjectPaneSharesAreWholePercentages)
{
    auto window = showWindow();
    openProject(*window);
    window->SetPaneShares(20, 30);
    const int height = window->LeftPanel->height();
    EXPECT_NEAR(window->Pane1->PaneSize(), height * 0.2, 1.0);
    EXPECT_NEAR(window->Pane2->PaneSize(), height * 0.3, 1.0);
    EXPECT_EQ(window->PaneShares(), std::make_pair(20, 30));
}

TEST_F(MainWindowLayoutTest, TheHiddenUpgradeTriggerAsksBeforeAnythingHappens)
{
    ScriptedAnswerer answerer;
    auto window = showWindow();
    openProject(*window);
    // A plain-text memo is shown with the plain tool bar.
    window->TheMemo->setSaveFormat(DocumentFormat::Ansi);
    window->WPToolBar1->hide();
    window->WPToolBar2->show();
    resetView(*window);
    ASSERT_TRUE(window->WPToolBar2->isEnabled());
    const QPoint empty(window->WPToolBar2->width() - 5, window->WPToolBar2->height() / 2);
    ASSERT_EQ(window->WPToolBar2->childAt(empty), nullptr);

    // The upgrade is offered; No changes nothing (the upgrade itself: periphery_test.cpp).
    answerer.answerMessages({mrNo});
    QTest::mouseClick(window->WPToolBar2, Qt::LeftButton, {}, empty);
    EXPECT_EQ(window->ActivePane(), 4);
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(answerer.texts().at(0).contains(u"case id"_s));
    EXPECT_FALSE(ProjectModified);

    // A click on a button is no click on the empty area.
    QTest::mouseClick(window->WPToolBar2->findChild<QToolButton *>(u"PlainUndo"_s), Qt::LeftButton);
    EXPECT_EQ(answerer.texts().size(), 1);
}

TEST_F(MainWindowLayoutTest, TheActivePaneTakesTheActiveCaption)
{
    auto window = showWindow();
    openProject(*window);
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(window->CodeList, &focus);
    EXPECT_EQ(window->ActivePane(), 3);
    EXPECT_TRUE(window->CaptionCode->isActive());
    EXPECT_FALSE(window->CaptionCase->isActive());

    QTest::mouseClick(window->CaptionCase, Qt::LeftButton);
    EXPECT_EQ(window->ActivePane(), 1);
    EXPECT_TRUE(window->CaptionCase->isActive());
    EXPECT_FALSE(window->CaptionCode->isActive());
}

// The panels follow the window and never drive it: with the progress bar shown and a long text in the
// middle panel the window keeps its width, and every panel stays inside the bar.
TEST_F(MainWindowLayoutTest, TheStatusPanelsFollowTheWindowAndNeverWidenIt)
{
    auto window = showWindow();
    window->resize(900, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->StatusBar->width() > 850; }, 5000));
    const int width = window->width();
    const auto inside = [&] {
        const int right = window->StatusBar->contentsRect().right();
        for (const QWidget *panel : {static_cast<QWidget *>(window->StatusPanel1), static_cast<QWidget *>(window->StatusPanel2),
                                     static_cast<QWidget *>(window->StatusPanel3)}) {
            if (panel->isVisible() && panel->geometry().right() > right)
                return false;
        }
        return true;
    };
    EXPECT_EQ(window->StatusPanel1->width(), 220);
    EXPECT_GT(window->StatusPanel2->width(), 400);   // the middle panel takes what the others leave
    EXPECT_TRUE(inside());

    window->ProgressBar1->show();
    window->StatusPanel2->setText(QString(400, u'x'));
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
    EXPECT_EQ(window->width(), width);
    EXPECT_TRUE(inside());
    window->ProgressBar1->hide();
}

} // namespace
