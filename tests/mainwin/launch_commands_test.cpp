// The main window's menu states, launchers, notes window, flash notice and dropped files, driven on a
// real project opened from a package.

#include "analysis/forms/coding_frequency_dlg.h"
#include "analysis/forms/retrieval_forms.h"
#include "analysis/forms/tree_grid_dlg.h"
#include "exchange/forms/import_dialogs.h"
#include "mainwin/forms/flash_dialog.h"
#include "mainwin/forms/notes_window.h"
#include "mainwin/forms/tessera_application.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/menu_decisions.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/document_files_controller.h"
#include "mainwin/window/launchers_controller.h"
#include "mainwin/window/project_controller.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/page_setup.h"
#include "platform/table/table_files.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/processes.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"

#include "no_browser_desktop.h"
#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Drives the main window through its menu actions, pop-ups and controllers, and checks what a user
// would notice: enabled states, messages, opened addresses, note and document text. SetUp builds
// the window and redirects the opening of addresses into a list; openProject then packs a small
// project on disk and opens it through the window. Menu states are worked out on aboutToShow, so
// tests emit that signal before they read an action. The tests share process-wide state such as
// RightsString, ProjectModified, DataFile and KeepNote, which is why a project must be open before
// notes are touched and why rights are reset around each test.
class LaunchCommandsTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Text formatted through a default-constructed QLocale, such as the date stamp of a note,
        // then comes out in US English whatever the machine is set to.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        InternetForbidden = false;
        // Rights are read by position. A test withdraws one by writing '0' at its index, so each
        // position starts as '1'.
        RightsString = QString(20, u'1');
        // Not shown yet: the tests that need the first activation show it.
        createWindow(QSize(1000, 700));
        // Addresses are recorded instead of reaching a browser. Returning true reports a
        // successful start, so the launcher has no failure to tell; the test that wants the
        // failure installs another function here.
        m_window->Launchers().testHookOpenUrlsWith([this](const QUrl &url) {
            m_opened.append(url.toString());
            return true;
        });
    }

    void TearDown() override
    {
        // The two globals outlive the fixture, so a right withdrawn or an internet ban set by one
        // test would otherwise carry over into the next one.
        WindowFixture::TearDown();
        InternetForbidden = false;
        RightsString = QString(20, u'1');
    }

    // A project of three cases with a document variable and the codebook's lines, packed and opened.
    void openProject(const QString &packageName = u"Study.tsp"_s, const QStringList &codebook = {})
    {
        // The build folder carries the package's name, so a test that opens Study.tsp and then
        // Other.tsp fills two separate folders. The function returns nothing because the ASSERT_
        // macros can be used only in a void function.
        const QString folder = m_dir.filePath(u"build-"_s + packageName + u'/');
        QDir().mkpath(folder);
        const QString table = folder + u"TesseraProj.DBF"_s;
        QString error;
        ASSERT_TRUE(CreateTable(table, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;DOC,BINARY,10,0;"_s, &error))
            << error.toStdString();
        {
            // The table lives in its own block and is closed at its end, so the rows are written
            // and the file released before the folder is packed.
            DbfTable cases;
            ASSERT_TRUE(cases.open(table));
            const QStringList names = {u"Anna"_s, u"Ben"_s, u"Cleo"_s};
            for (int i = 0; i < names.size(); ++i) {
                ASSERT_TRUE(cases.append());
                // A distinct value for each case that fills the ten-character column exactly: the
                // caret, eight letters and one digit, as in ^AAAAAAAA0 for Anna. More than ten
                // cases would no longer fit.
                ASSERT_TRUE(cases.setValue(u"R3C_N0"_s, u"^AAAAAAAA%1"_s.arg(i)));
                ASSERT_TRUE(cases.setValue(u"NAME"_s, names.at(i)));
                ASSERT_TRUE(cases.post());
            }
            cases.close();
        }
        IniFile settings(folder + u"TesseraProj.NVJ"_s);
        ASSERT_TRUE(settings.writeString(u"OPTIONS"_s, u"Description"_s, u"Case #{CASENUM}"_s));
        // Without codebook lines the section is not written at all, so the project opens with an
        // empty code tree, which the menu tests rely on.
        if (!codebook.isEmpty()) {
            ASSERT_TRUE(settings.setSectionLines(u"CODES"_s, codebook));
        }
        // The settings must be on disk before packing, because the package is made from the folder
        // and not from this object.
        ASSERT_TRUE(settings.save());
        const QString package = m_dir.filePath(packageName);
        const PackageSaveResult packed = PackNewProject(folder, package);
        ASSERT_TRUE(packed.ok) << packed.error.toStdString();
        // Takes the place of the user while the project opens. Whatever the program says in that
        // time becomes the failure message of the assertion below.
        ScriptedAnswerer answerer;
        ASSERT_TRUE(m_window->OpenTheFile(package)) << answerer.texts().join(u'|').toStdString();
        // Opening must not count as a change. Many tests look for ProjectModified turning true
        // later and depend on this starting point.
        ASSERT_FALSE(ProjectModified);
    }

    // Reads the notes window through the global KeepNote, which must exist by then. Formatting is
    // dropped, so a bold word comes back as bare text.
    static QString noteText() { return KeepNote->Memo1->document()->toPlainText(); }

    // Writes the note file an older version kept beside the open project's case table; returns its path.
    static QString writeLegacyNote(const QByteArray &rtf)
    {
        // The path is derived from DataFile, so a project must be open. Only the last suffix is
        // replaced: a table a.b.dbf would give a.b.note.
        const QString legacy = QFileInfo(DataFile).absolutePath() + u'/' + QFileInfo(DataFile).completeBaseName()
                               + u".note"_s;
        QFile file(legacy);
        // EXPECT_ rather than ASSERT_, since this function returns a value. The file is closed
        // when it goes out of scope, before the caller opens the notes window.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rtf);
        return legacy;
    }

    TnrDBWPRichText *memo() const { return part<TnrDBWPRichText>(u"TheMemo"_s); }

    // The addresses the launchers asked to open, in the order of the requests.
    QStringList m_opened;
};

// ---- Menus ----

TEST_F(LaunchCommandsTest, SaveFollowsTheProjectEachTimeTheProjectMenuOpens)
{
    // Emitting the signal runs the menu's state update without popping the menu up. No project is
    // open at this point.
    Q_EMIT part<QMenu>(u"File1"_s)->aboutToShow();
    EXPECT_FALSE(action(u"Save1"_s)->isEnabled());
    openProject();
    Q_EMIT part<QMenu>(u"File1"_s)->aboutToShow();
    EXPECT_FALSE(action(u"Save1"_s)->isEnabled());
    ProjectModified = true;
    Q_EMIT part<QMenu>(u"File1"_s)->aboutToShow();
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled());
    // An edit still in the editor counts too: opening the menu posts it.
    ProjectModified = false;
    memo()->setReadOnly(false);
    // Inserting text marks only the editor's document as modified; ProjectModified stays false.
    // The menu can offer Save only after posting the text, which clears the document's flag and
    // sets the project's.
    memo()->insertPlainText(u"typed"_s);
    Q_EMIT part<QMenu>(u"File1"_s)->aboutToShow();
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled());
    EXPECT_FALSE(memo()->document()->isModified());
}

// An exception that reaches the boundary of a command (memory running out in a library) is told as a
// sentence naming the command, never as the exception's name.
TEST_F(LaunchCommandsTest, AnExceptionInACommandIsToldAsASentence)
{
    ScriptedAnswerer answerer;
    // The message names the command by its menu text without the mnemonic sign, so a text such as
    // "&Save" is told as "Save".
    const QString save = QString(action(u"Save1"_s)->text()).remove(u'&');
    m_window->RunCommand(action(u"Save1"_s), [] { throw std::bad_alloc(); });
    // The text of this exception is library jargon and must not show up in the message. It gets
    // the general sentence, while bad_alloc has one of its own about memory.
    m_window->RunCommand(action(u"Save1"_s), [] { throw std::out_of_range("vector::_M_range_check"); });
    EXPECT_EQ(answerer.texts(),
              (QStringList{u"\"%1\" could not be finished: there was not enough memory. Nothing was changed."_s.arg(save),
                           u"\"%1\" could not be finished: an unexpected error occurred. Nothing was changed."_s.arg(save)}));
}

// The blocks build on each other: an empty codebook, then one code, then rights taken away with
// the code still in place. The menus are reopened after each change because an action keeps its
// old state until then.
TEST_F(LaunchCommandsTest, MenusEnableByCasesCodebookAndRights)
{
    openProject();
    // These commands come with their windows; a hidden action reads disabled, so they are bound here.
    for (QAction *command : {action(u"CodeRetrieval1"_s), action(u"Listcomments1"_s), action(u"Textretrieval1"_s),
                             action(u"RunLexameter"_s), action(u"Filter1"_s), action(u"FilterCases2"_s),
                             action(u"Clearallcodings1"_s), action(u"RetrieveMisplaced1"_s)}) {
        // An empty handler is enough, as only the enabled state is read and the commands are not
        // run.
        m_window->BindCommand(command, [] {});
        command->setVisible(true);
    }
    // The codebook is empty: coding retrieval and frequency wait for a code.
    Q_EMIT part<QMenu>(u"RetrievalMenu"_s)->aboutToShow();
    EXPECT_FALSE(action(u"CodeRetrieval1"_s)->isEnabled());
    EXPECT_FALSE(action(u"Listcomments1"_s)->isEnabled());
    EXPECT_TRUE(action(u"Textretrieval1"_s)->isEnabled());   // cases and a document variable
    Q_EMIT part<QMenu>(u"AnalyzeMenu"_s)->aboutToShow();
    EXPECT_FALSE(action(u"List1"_s)->isEnabled());
    // No content-analysis program in the program folder.
    EXPECT_FALSE(action(u"RunLexameter"_s)->isEnabled());

    // The item goes straight into the tree, past the project's codebook, so what enables the
    // commands here is the content of the tree.
    part<QTreeWidget>(u"CodeList"_s)->addTopLevelItem(new QTreeWidgetItem(QStringList{u"code"_s}));
    Q_EMIT part<QMenu>(u"RetrievalMenu"_s)->aboutToShow();

    EXPECT_TRUE(action(u"CodeRetrieval1"_s)->isEnabled());
    EXPECT_TRUE(action(u"Listcomments1"_s)->isEnabled());
    // The code is still in the tree, so the commands that were enabled a moment ago can only be
    // switched off by the withdrawn right.
    RightsString[8] = u'0';
    Q_EMIT part<QMenu>(u"RetrievalMenu"_s)->aboutToShow();
    Q_EMIT part<QMenu>(u"AnalyzeMenu"_s)->aboutToShow();
    EXPECT_FALSE(action(u"CodeRetrieval1"_s)->isEnabled());
    EXPECT_FALSE(action(u"List1"_s)->isEnabled());

    // Withdrawn on top of position 8. The menu and its pop-up have separate filter actions,
    // Filter1 and FilterCases2, so both have to be opened and checked.
    RightsString[13] = u'0';
    Q_EMIT part<QMenu>(u"RecordMenu"_s)->aboutToShow();
    EXPECT_FALSE(action(u"Grouping1"_s)->isEnabled());
    EXPECT_FALSE(action(u"Filter1"_s)->isEnabled());
    Q_EMIT part<QMenu>(u"RecordPopupMenu"_s)->aboutToShow();
    EXPECT_FALSE(action(u"CaseDescriptor1"_s)->isEnabled());
    EXPECT_FALSE(action(u"FilterCases2"_s)->isEnabled());

    // Maintenance by rights: without "View other users' codings" no clearing of all codings.
    RightsString = QString(20, u'1');
    // All other rights are granted again first. The search for misplaced codings staying enabled
    // shows that this right blocks the clearing alone and not the whole menu.
    RightsString[7] = u'0';
    Q_EMIT part<QMenu>(u"Maintenance1"_s)->aboutToShow();
    EXPECT_FALSE(action(u"Clearallcodings1"_s)->isEnabled());
    EXPECT_TRUE(action(u"RetrieveMisplaced1"_s)->isEnabled());
}

// The list display comes first and the tree second, so the items have to come back after having
// been hidden, not just keep their initial state.
TEST_F(LaunchCommandsTest, ExpandAndCollapseShowOnlyForTheTreeDisplay)
{
    openProject();
    for (const bool tree : {false, true}) {
        SCOPED_TRACE(tree ? "tree" : "list");
        // The case descriptor dialog's display choice.
        m_window->ApplyCaseDescriptor(u"Case #{CASENUM}"_s, QString(), tree);
        Q_EMIT part<QMenu>(u"RecordPopupMenu"_s)->aboutToShow();
        for (const QString &name : {u"Expandall2"_s, u"Collapseall2"_s, u"ExpandSeparator2"_s})
            EXPECT_EQ(action(name)->isVisible(), tree) << name.toStdString();
        Q_EMIT part<QMenu>(u"RecordMenu"_s)->aboutToShow();
        // One check serves both passes: with the tree, Expandall1 must be visible (true equals
        // true); with the list, ExpandSeparator1 must be hidden (false equals false).
        EXPECT_EQ(action(tree ? u"Expandall1"_s : u"ExpandSeparator1"_s)->isVisible(), tree);
    }
}

TEST_F(LaunchCommandsTest, PasteBitmapWaitsForAPictureOnTheClipboard)
{
    // The clipboard is filled with text rather than emptied, to show that content of the wrong
    // kind does not enable the command.
    QGuiApplication::clipboard()->setText(u"just text"_s);
    Q_EMIT part<QMenu>(u"ImageMenu"_s)->aboutToShow();
    EXPECT_FALSE(action(u"Pastebitmap1"_s)->isEnabled());
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    Q_EMIT part<QMenu>(u"ImageMenu"_s)->aboutToShow();
    EXPECT_TRUE(action(u"Pastebitmap1"_s)->isEnabled());
    // The clipboard belongs to the whole application, so the picture is removed before another
    // test looks at it.
    QGuiApplication::clipboard()->clear();
}

TEST_F(LaunchCommandsTest, WebCommandsOpenTheirPageUnlessTheInternetIsForbidden)
{
    // The content of this file is appended to the addresses, without its line end: "/" and
    // "?ref=disk\n" give "/?ref=disk". It is closed before the commands run, so that the text is
    // really on disk.
    QFile suffix(ProgramFolder + u"info.lnk"_s);
    ASSERT_TRUE(suffix.open(QIODevice::WriteOnly));
    suffix.write("?ref=disk\n");
    suffix.close();

    ScriptedAnswerer answerer;
    action(u"HomePage1"_s)->trigger();
    action(u"MakerHomePage1"_s)->trigger();
    EXPECT_EQ(m_opened, (QStringList{MakerWebSite + u"/products/qualitative-data-analysis-software/?ref=disk"_s,
                                     MakerWebSite + u"/?ref=disk"_s}));
    EXPECT_TRUE(answerer.texts().isEmpty());

    m_opened.clear();
    // The marker file stays empty; its presence alone forbids the internet.
    QFile forbidden(ProgramFolder + u"Internet.no"_s);
    ASSERT_TRUE(forbidden.open(QIODevice::WriteOnly));
    forbidden.close();
    // The window is not shown in this test, so its activation handler is called directly. It turns
    // the marker file into InternetForbidden, which the web command then obeys with a message
    // instead of an address.
    m_window->FormActivate();
    ASSERT_TRUE(InternetForbidden);
    action(u"Whatsnewinv301"_s)->trigger();
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(answerer.texts(), QStringList{u"Internet connection forbidden!"_s});

    // Commands whose window comes later stay unbound and hidden.
    EXPECT_TRUE(m_window->IsCommandBound(action(u"About1"_s)));
    EXPECT_TRUE(m_window->IsCommandBound(action(u"Help2"_s)));
    EXPECT_TRUE(m_window->IsCommandBound(action(u"Textretrieval1"_s)));
    EXPECT_TRUE(m_window->IsCommandBound(action(u"Codefilter1"_s)));
    EXPECT_TRUE(m_window->IsCommandBound(action(u"CodeRetrieval1"_s)));
    EXPECT_TRUE(m_window->IsCommandBound(action(u"AppendDocuments1"_s)));
    EXPECT_TRUE(m_window->IsCommandBound(action(u"Listcomments1"_s)));
    for (QAction *command : {action(u"WebUpdate2"_s), action(u"RunLexameter"_s)})
        EXPECT_FALSE(m_window->IsCommandBound(command)) << command->objectName().toStdString();
}

TEST_F(LaunchCommandsTest, AWebCommandSaysSoWhenNoBrowserCanBeStarted)
{
    // A desktop that names no program for web addresses: no $BROWSER, no handler in any data folder.
    ASSERT_FALSE(QStandardPaths::findExecutable(u"xdg-mime"_s).isEmpty()) << "scripts/install-deps.sh installs xdg-utils";
    // Must stay alive until the command has run, because the desktop without a browser is in force
    // for the lifetime of this object.
    const NoBrowserDesktop desktop;
    ASSERT_TRUE(desktop.isValid());

    // Replaces the fixture's recorder, which reports success, with the function that really tries
    // to start a browser. Only so can the failure message arise.
    m_window->Launchers().testHookOpenUrlsWith(&OpenInBrowser);
    ScriptedAnswerer answerer;
    action(u"HomePage1"_s)->trigger();
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(answerer.texts().constFirst().startsWith(
        u"No web browser could be started to open %1/products/"_s.arg(MakerWebSite)))
        << answerer.texts().constFirst().toStdString();
}

// The pop-up is shared by several lists, so its commands must act on the list given to the latest
// PopupSelectList call. Two lists with the same content show that the other one is left alone.
TEST_F(LaunchCommandsTest, SelectAllActsOnTheListItWasOpenedOn)
{
    QListWidget first;
    QListWidget second;
    for (QListWidget *list : {&first, &second}) {
        for (const QString &text : {u"a"_s, u"b"_s, u"c"_s}) {
            auto *item = new QListWidgetItem(text, list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    m_window->Launchers().PopupSelectList(&first, QPoint(10, 10));
    // The menu is hidden before its action runs, as happens when a user picks an item. The list it
    // was opened on must therefore still be known after the hiding.
    part<QMenu>(u"SelectListPopup"_s)->hide();
    action(u"Selectall1"_s)->trigger();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first.item(i)->checkState(), Qt::Checked);
        EXPECT_EQ(second.item(i)->checkState(), Qt::Unchecked);
    }
    m_window->Launchers().PopupSelectList(&second, QPoint(10, 10));
    part<QMenu>(u"SelectListPopup"_s)->hide();
    action(u"Selectall1"_s)->trigger();
    // The second list has just been checked and the pop-up now moves back to the first. Clearing
    // must empty the first and leave the second fully checked.
    m_window->Launchers().PopupSelectList(&first, QPoint(10, 10));
    part<QMenu>(u"SelectListPopup"_s)->hide();
    action(u"Clearall1"_s)->trigger();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first.item(i)->checkState(), Qt::Unchecked);
        EXPECT_EQ(second.item(i)->checkState(), Qt::Checked);
    }
}

TEST_F(LaunchCommandsTest, ClosingTheOnlyOpenCodesPaneBringsTheVariablesBack)
{
    showWindow();
    openProject();
    action(u"Record1"_s)->setChecked(false);
    action(u"Variable2"_s)->setChecked(false);
    action(u"Code2"_s)->setChecked(true);
    // Only the codes pane is switched on at this moment. Closing it would leave no pane open, so
    // the window switches the variables on in its place.
    part<QToolButton>(u"CodeImage"_s)->click();
    EXPECT_FALSE(action(u"Code2"_s)->isChecked());
    EXPECT_TRUE(action(u"Variable2"_s)->isChecked());
}

// ---- Launchers ----

TEST_F(LaunchCommandsTest, LaunchersSetReloadFlagsAndFreeTheirWindows)
{
    TTreeGridDlg treeGrid;
    TreeGridDlg = &treeGrid;
    // Declared after the dialog and so destroyed before it: the global is back to null before the
    // object it points to goes away, also when an assertion leaves the test early.
    const auto clearGlobal = qScopeGuard([] { TreeGridDlg = nullptr; });

    bool dockedSeen = false;
    // Must be registered before the action is triggered, because the trigger does not return until
    // the modal window is closed. What holds only while the window is open is noted here and
    // checked afterwards.
    WhenModal(u"CodeListDlg"_s, [&](QWidget *window) {
        dockedSeen = treeGrid.AttachKind() == 1 && window->isAncestorOf(&treeGrid);
        static_cast<QDialog *>(window)->reject();
    });
    action(u"List1"_s)->trigger();
    EXPECT_TRUE(dockedSeen);
    EXPECT_EQ(treeGrid.AttachKind(), 0) << "the tree grid outlives the window it was docked into";
    // A dialog that was still its parent would have deleted the tree grid with itself, although
    // the grid lives on the stack. It must be undocked before the window is freed.
    EXPECT_EQ(treeGrid.parentWidget(), nullptr);
    // A dialog that was merely hidden would still be found among the window's children, so an
    // empty list means it was freed.
    EXPECT_TRUE(m_window->findChildren<TCodeListDlg *>().isEmpty());

    bool reloadSeen = false;
    WhenModal(u"CodeFilteringDlg"_s, [&](QWidget *window) {
        reloadSeen = static_cast<TCodeFilteringDlg *>(window)->ReloadLists;
        static_cast<QDialog *>(window)->reject();
    });
    action(u"Codefilter1"_s)->trigger();
    EXPECT_TRUE(reloadSeen);
    EXPECT_TRUE(m_window->findChildren<TCodeFilteringDlg *>().isEmpty());

    bool filterEmpty = false;
    WhenModal(u"CommentListDlg"_s, [&](QWidget *window) {
        filterEmpty = static_cast<TCommentListDlg *>(window)->HitGridFilter.isEmpty();
        static_cast<QDialog *>(window)->reject();
    });
    action(u"Listcomments1"_s)->trigger();
    EXPECT_TRUE(filterEmpty);
    EXPECT_TRUE(m_window->findChildren<TCommentListDlg *>().isEmpty());
}

TEST_F(LaunchCommandsTest, RetrievalDialogsOpenOnTheirFirstPage)
{
    TSearchDlg search;
    // Bare pages are enough, since only the current index matters. The second one is selected
    // beforehand, so that finding page 0 later is the launcher's doing and not the default.
    search.Notebook1->addTab(new QWidget, u"Search"_s);
    search.Notebook1->addTab(new QWidget, u"Hits"_s);
    search.Notebook1->setCurrentIndex(1);
    search.ReloadLists = false;
    SearchDlg = &search;
    TCodeRetrieveDlg codes;
    codes.Notebook->addTab(new QWidget, u"Codes"_s);
    codes.Notebook->addTab(new QWidget, u"Hits"_s);
    codes.Notebook->setCurrentIndex(1);
    CodeRetrieveDlg = &codes;
    const auto clearGlobals = qScopeGuard([] {
        SearchDlg = nullptr;
        CodeRetrieveDlg = nullptr;
    });

    // Stays -1 if the dialog does not appear, so the check for page 0 also fails in that case. It
    // is set back before the second dialog for the same reason.
    int page = -1;
    WhenModal(u"SearchDlg"_s, [&](QWidget *window) {
        page = search.Notebook1->currentIndex();
        static_cast<QDialog *>(window)->reject();
    });
    action(u"Textretrieval1"_s)->trigger();
    EXPECT_EQ(page, 0);
    // The dialog's initialize re-read the lists the launcher asked for.
    EXPECT_FALSE(search.ReloadLists);

    page = -1;
    WhenModal(u"CodeRetrieveDlg"_s, [&](QWidget *window) {
        page = codes.Notebook->currentIndex();
        static_cast<QDialog *>(window)->reject();
    });
    action(u"CodeRetrieval1"_s)->trigger();
    EXPECT_EQ(page, 0);
}

TEST_F(LaunchCommandsTest, RetrieveSegmentsRunsTheCodesOfACategoryOrSaysThereAreNone)
{
    TCodeRetrieveDlg codes;
    // Switched on beforehand so that there is a condition for the command to remove.
    codes.isIf->setChecked(true);
    CodeRetrieveDlg = &codes;
    const auto clearGlobal = qScopeGuard([] { CodeRetrieveDlg = nullptr; });
    // Feelings > Good > joy and Feelings > anger.
    openProject(u"Study.tsp"_s, {u"Feelings\t0\t\t255"_s, u"\tGood\t0\t\t255"_s, u"\\\\joy\t\tstamp\t\t255\t2\t\t"_s,
                                 u"\\anger\t\tstamp\t\t255\t2\t\t"_s});
    // "Retrieve Segments..." of the codebook tree's pop-up, on the item chosen in the tree (none for '').
    const auto retrieveOn = [this](const QString &code) {
        auto *tree = part<QTreeWidget>(u"CodeList"_s);
        // The search is recursive because codes lie below categories. An empty text matches no
        // item; value(0) then gives null, and making null the current item leaves the tree without
        // a choice.
        const QList<QTreeWidgetItem *> found = tree->findItems(code, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), code.isEmpty() ? 0 : 1) << code.toStdString();
        tree->setCurrentItem(found.value(0));
        action(u"Retrieve1"_s)->trigger();
    };

    ScriptedAnswerer answerer;
    retrieveOn(QString());
    EXPECT_EQ(answerer.texts(), QStringList{u"No code to retrieve!"_s});
    EXPECT_FALSE(codes.isVisible());

    // No WhenModal is needed: the dialog opens modeless, so the trigger returns while it is still
    // visible.
    retrieveOn(u"Feelings"_s);
    // Shown without modality, without a condition; the codes it searches: tests/mainwin/code_retrieval_scenario_test.cpp.
    EXPECT_TRUE(codes.isVisible());
    EXPECT_FALSE(codes.isModal());
    EXPECT_FALSE(codes.isIf->isChecked());
    codes.hide();
}

// ---- Notes ----

TEST_F(LaunchCommandsTest, NotesOfAProjectWithoutRowStartEmptyAndCreateTheRow)
{
    openProject();
    ASSERT_NE(KeepNote, nullptr);
    ScriptedAnswerer answerer;
    QTest::keyClick(m_window.get(), Qt::Key_F3);
    action(u"Notepad1"_s)->trigger();
    ASSERT_TRUE(KeepNote->isVisible());
    EXPECT_TRUE(noteText().isEmpty());
    // The title takes the project's name in capitals and without the extension: Study.tsp becomes
    // STUDY.
    EXPECT_EQ(KeepNote->windowTitle(), u"Notes on project STUDY"_s);
    KeepNote->Close1->trigger();
    EXPECT_FALSE(KeepNote->isVisible());
    // Even an untouched note marks the project as changed this first time, because closing writes
    // the row that was lacking. An empty note is stored as RTF, not as an empty value.
    EXPECT_TRUE(ProjectModified);
    EXPECT_TRUE(DM->GetMiscData(MiscTypeNotes).startsWith(u"{\\rtf"_s));

    // Shown and hidden again without a change: the project stays as it was.
    ProjectModified = false;
    action(u"Notepad1"_s)->trigger();
    KeepNote->hide();
    EXPECT_FALSE(ProjectModified);

    // A change is stored.
    action(u"Notepad1"_s)->trigger();
    KeepNote->Memo1->insertPlainText(u"Interviews run late in March."_s);
    // Hiding is what stores the note, so it makes no difference whether the window's own Close
    // command was used.
    KeepNote->hide();
    EXPECT_TRUE(ProjectModified);
    action(u"Notepad1"_s)->trigger();
    EXPECT_EQ(noteText(), u"Interviews run late in March."_s);
    KeepNote->hide();
    // Opening, storing and reopening notes must pass without a single message.
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(LaunchCommandsTest, ALegacyNoteFileIsTakenOverOnce)
{
    openProject();
    // Written after the project is opened, since the path depends on it, and before the notes
    // window is first shown, since that is when the file is taken over.
    const QString legacy = writeLegacyNote("{\\rtf1\\ansi Call the {\\b archive} back.\\par}");
    action(u"Notepad1"_s)->trigger();
    // Trimmed because the closing \par can leave an empty paragraph behind the text.
    EXPECT_EQ(noteText().trimmed(), u"Call the archive back."_s);
    KeepNote->hide();
    EXPECT_TRUE(ProjectModified);
    // From now on the row holds the note: the file no longer counts.
    {
        QFile file(legacy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("something else");
    }
    action(u"Notepad1"_s)->trigger();
    EXPECT_EQ(noteText().trimmed(), u"Call the archive back."_s);
    KeepNote->hide();
}

// The notes window's "Page mode" lays the note out at the width of its page, which the note carries, and
// "Draft mode" at the window's width: the same page layout as the document editor's.
TEST_F(LaunchCommandsTest, TheNotesPageModeLaysTheNoteOutAtItsPagesWidth)
{
    openProject();
    // The note file is used to bring in a page of its own. The two margins differ, so that
    // counting one of them twice would give a wrong width.
    writeLegacyNote("{\\rtf1\\ansi\\paperw12240\\margl2880\\margr1440 Wide margins.\\par}");
    action(u"Notepad1"_s)->trigger();
    TnrDBWPRichText *memo = KeepNote->Memo1;
    EXPECT_TRUE(KeepNote->Draft1->isChecked());
    EXPECT_EQ(memo->lineWrapMode(), QTextEdit::WidgetWidth);
    KeepNote->Page3->trigger();
    EXPECT_TRUE(KeepNote->Page3->isChecked());
    EXPECT_FALSE(KeepNote->Draft1->isChecked());
    EXPECT_EQ(memo->lineWrapMode(), QTextEdit::FixedPixelWidth);
    // Page width less both margins, in twips of 1440 to the inch: 12240 - 2880 - 1440 = 7920, or
    // 5.5 inches. On a screen of 96 dots per inch that makes 528 pixels.
    EXPECT_EQ(memo->lineWrapColumnOrWidth(), int(std::lround((12240 - 2880 - 1440) * memo->logicalDpiX() / 1440.0)));
    KeepNote->Draft1->trigger();
    EXPECT_EQ(memo->lineWrapMode(), QTextEdit::WidgetWidth);
    KeepNote->hide();
}

TEST_F(LaunchCommandsTest, TheNotesWindowKeepsItsPlacePerProject)
{
    showWindow();
    openProject();
    action(u"Notepad1"_s)->trigger();
    // A project without the keys: the design size, centred on the main window.
    EXPECT_EQ(KeepNote->size(), QSize(761, 401));
    // Showing the window writes no keys yet; its place is stored when it is hidden, as the next
    // steps show.
    EXPECT_TRUE(ReadProjectSetting(u"OPTIONS"_s, u"Note Width"_s).isEmpty());
    const QRect moved(120, 90, 500, 300);
    KeepNote->setGeometry(moved);
    KeepNote->hide();
    EXPECT_EQ(ReadProjectSetting(u"OPTIONS"_s, u"Note Width"_s), u"500"_s);
    EXPECT_EQ(ReadProjectSetting(u"OPTIONS"_s, u"Note Left"_s), u"120"_s);
    action(u"Notepad1"_s)->trigger();
    EXPECT_EQ(KeepNote->geometry(), moved);
    KeepNote->hide();

    // Another project keeps its own place.
    ScriptedAnswerer answerer;
    // The stored note has changed the project, so closing asks about saving. No is enough here, as
    // the other project is a package of its own.
    answerer.answerMessages({mrNo});
    ASSERT_EQ(m_window->Project().CloseThefile(), ProjectController::CloseOutcome::Closed);
    openProject(u"Other.tsp"_s);
    action(u"Notepad1"_s)->trigger();
    EXPECT_EQ(KeepNote->size(), QSize(761, 401));
    KeepNote->hide();
}

// The text is still only in the notes window when closing begins. Nothing else has been edited
// since the project was opened, so the question can appear only if the note is stored before the
// program decides whether to ask.
TEST_F(LaunchCommandsTest, ClosingTheProjectStoresTheNoteBeforeTheSaveQuestion)
{
    openProject();
    action(u"Notepad1"_s)->trigger();
    KeepNote->Memo1->insertPlainText(u"Only here."_s);
    ScriptedAnswerer answerer;
    answerer.answerMessages({mrNo});
    ASSERT_EQ(m_window->Project().CloseThefile(), ProjectController::CloseOutcome::Closed);
    EXPECT_FALSE(KeepNote->isVisible());
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(answerer.texts().constFirst().startsWith(u"Do you want to save changes to "_s));
}

TEST_F(LaunchCommandsTest, TheDateStampReplacesTheSelection)
{
    openProject();
    action(u"Notepad1"_s)->trigger();
    KeepNote->Memo1->setPlainText(u"Met on tuesday"_s);
    QTextCursor cursor = KeepNote->Memo1->textCursor();
    // "Met on " takes the positions 0 to 6, so the selection from 7 to 14 covers exactly
    // "tuesday".
    cursor.setPosition(7);
    cursor.setPosition(14, QTextCursor::KeepAnchor);
    KeepNote->Memo1->setTextCursor(cursor);
    KeepNote->InsertDateTime1->trigger();
    const QString text = noteText();
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    // Only the opening bracket, the date and the dash are compared, then the closing bracket with
    // its line end. What stands between them depends on the moment of the test and is left open.
    EXPECT_TRUE(text.startsWith(u"Met on ["_s + date + u" - "_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"]\n"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"tuesday"_s));
    KeepNote->hide();
}

TEST_F(LaunchCommandsTest, EditMenuFollowsTheSelectionAndUndoStack)
{
    openProject();
    action(u"Notepad1"_s)->trigger();
    Q_EMIT KeepNote->Edit1->aboutToShow();
    EXPECT_FALSE(KeepNote->Undo1->isEnabled());
    EXPECT_FALSE(KeepNote->Redo1->isEnabled());
    EXPECT_FALSE(KeepNote->Cut1->isEnabled());
    EXPECT_FALSE(KeepNote->Copy1->isEnabled());
    // Gives the undo stack one step, and the selection made next gives Cut and Copy something to
    // work on. Both are needed, because the menu judges them separately.
    KeepNote->Memo1->insertPlainText(u"word"_s);
    KeepNote->Memo1->selectAll();
    Q_EMIT KeepNote->Edit1->aboutToShow();
    EXPECT_TRUE(KeepNote->Undo1->isEnabled());
    EXPECT_TRUE(KeepNote->Cut1->isEnabled());
    EXPECT_TRUE(KeepNote->Copy1->isEnabled());
    KeepNote->Undo1->trigger();
    Q_EMIT KeepNote->Edit1->aboutToShow();
    EXPECT_TRUE(KeepNote->Redo1->isEnabled());
    EXPECT_EQ(KeepNote->Redo1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));

    // New asks first, and No keeps the text.
    KeepNote->Memo1->setPlainText(u"keep me"_s);
    ScriptedAnswerer answerer;
    // The answers are used up in order: the first New meets No, the second meets Yes.
    answerer.answerMessages({mrNo, mrYes});
    KeepNote->New1->trigger();
    EXPECT_EQ(noteText(), u"keep me"_s);
    KeepNote->New1->trigger();
    EXPECT_TRUE(noteText().isEmpty());
    EXPECT_EQ(answerer.texts(), (QStringList{u"Are you sure you want to clear this text?"_s,
                                             u"Are you sure you want to clear this text?"_s}));
    // The margins are half an inch and travel with the note's RTF.
    const PageSetup setup = DocumentPageSetup(KeepNote->Memo1->document());
    // Measured in twips, 1440 to the inch, so 720 is half an inch.
    EXPECT_EQ(setup.marginLeft, 720);
    EXPECT_EQ(setup.marginBottom, 720);
    EXPECT_TRUE(KeepNote->Memo1->SaveData().contains("\\margl720\\margr720\\margt720\\margb720"));
    KeepNote->hide();
    // The note is empty by now, so reopening it shows that the page setup is stored even when
    // there is no text.
    action(u"Notepad1"_s)->trigger();
    EXPECT_EQ(DocumentPageSetup(KeepNote->Memo1->document()).marginTop, 720);
    KeepNote->hide();
}

TEST_F(LaunchCommandsTest, APrintedNoteReadsBackFromThePdf)
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    openProject();
    action(u"Notepad1"_s)->trigger();
    KeepNote->Memo1->setPlainText(u"Second round of interviews in Lyon"_s);
    const QString pdf = m_dir.filePath(u"note.pdf"_s);
    {
        // The printer lives in its own block because the PDF must be finished and closed before
        // another program reads it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        KeepNote->PrintTo(printer);
    }
    QProcess reader;
    // The dash makes pdftotext write to its standard output, so no second file is needed.
    reader.start(u"pdftotext"_s, {pdf, u"-"_s});
    // An upper limit of five minutes for slow machines; the call returns as soon as the program
    // ends.
    ASSERT_TRUE(reader.waitForFinished(300000));
    EXPECT_TRUE(QString::fromUtf8(reader.readAllStandardOutput()).contains(u"Second round of interviews in Lyon"_s));
    KeepNote->hide();
}

// ---- Flash notice ----

TEST_F(LaunchCommandsTest, ASecondFlashShowsItsTextAndRestartsTheTime)
{
    TFlashDlg flash;
    flash.Execute(u"Saved"_s, 500);
    EXPECT_TRUE(flash.isVisible());
    EXPECT_EQ(flash.Panel1->text(), u"Saved"_s);
    flash.Execute(u"Saved again"_s, 500);
    EXPECT_EQ(flash.Panel1->text(), u"Saved again"_s);
    EXPECT_TRUE(flash.Timer1->isActive());
    EXPECT_EQ(flash.Timer1->interval(), 500);
    // Allows up to 100 of the 500 milliseconds to have passed between the second Execute and this
    // check.
    EXPECT_GT(flash.Timer1->remainingTime(), 400);
    // Runs the event loop, without which the timer could not fire, and ends as soon as the notice
    // is gone. The 3000 milliseconds are only the limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !flash.isVisible(); }, 3000));
    EXPECT_FALSE(flash.Timer1->isActive());
}

// ---- Dropped files and import ----

TEST_F(LaunchCommandsTest, ADocumentDroppedOnTheEditorReplacesItWithTheRightToModify)
{
    showWindow();
    openProject();
    ASSERT_EQ(m_window->CurrentDocumentVariable(), u"DOC"_s);
    // The extension is in capitals on purpose: documents must be recognised whatever the case of
    // their extension.
    const QString file = m_dir.filePath(u"letter.TXT"_s);
    {
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("Dear committee,\r\nthank you.\r\n");
    }
    // The drop point is given in screen coordinates and decides what the files are meant for: the
    // editor here, the case list in another test. The window has to be shown for the point to be
    // meaningful.
    const QPoint editor = memo()->mapToGlobal(memo()->rect().center());
    ScriptedAnswerer answerer;

    // An empty document is replaced without a question and written into the case.
    m_window->DocumentFiles().WMDropFiles({file}, editor);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(memo()->toPlainText().startsWith(u"Dear committee,"_s));
    EXPECT_FALSE(memo()->document()->isModified());
    EXPECT_TRUE(ProjectModified);
    // Looks into the current row of the case table itself, since the text in the editor alone
    // would not show that it was stored.
    EXPECT_FALSE(DM->Table1.blob(DM->Table1.fieldIndex(u"DOC"_s)).isEmpty());

    // A document with text: asked first; No keeps it.
    answerer.answerMessages({mrNo});
    m_window->DocumentFiles().WMDropFiles({file}, editor);
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to replace the existing document in DOC?"_s});

    // Two files, and a file that is no document.
    answerer.clear();
    m_window->DocumentFiles().WMDropFiles({file, file}, editor);
    // This file does not exist, yet the complaint is about its extension, so the name is judged
    // before anything is opened.
    m_window->DocumentFiles().WMDropFiles({m_dir.filePath(u"a.zip"_s)}, editor);
    EXPECT_EQ(answerer.texts(),
              (QStringList{u"Cannot drop more than one document"_s, u"Unknown file extension"_s}));

    // Without the right to modify documents nothing happens, silently.
    answerer.clear();
    RightsString[3] = u'0';
    // With an empty editor a permitted drop would go through without a question. The text staying
    // empty is thus the proof that the missing right stopped it.
    memo()->clear();
    m_window->DocumentFiles().WMDropFiles({file}, editor);
    EXPECT_TRUE(answerer.texts().isEmpty());
    EXPECT_TRUE(memo()->toPlainText().isEmpty());
}

TEST_F(LaunchCommandsTest, AnUnreadableDroppedDocumentLeavesTheShownOne)
{
    showWindow();
    openProject();
    memo()->setPlainText(u"Original"_s);
    // Stores the text in the case first, so the drop meets a settled document and not a pending
    // edit.
    m_window->Document().PostDocument();
    const QPoint editor = memo()->mapToGlobal(memo()->rect().center());
    ScriptedAnswerer answerer;
    // The user agrees to the replacement, and only then does the file turn out to be missing. The
    // old text must survive although the question was answered with Yes.
    answerer.answerMessages({mrYes});
    m_window->DocumentFiles().WMDropFiles({m_dir.filePath(u"missing.rtf"_s)}, editor);
    EXPECT_EQ(answerer.texts().size(), 2);
    EXPECT_EQ(answerer.texts().value(1), u"missing.rtf cannot be imported!\nThe file does not exist."_s);
    EXPECT_EQ(memo()->toPlainText(), u"Original"_s);
}

TEST_F(LaunchCommandsTest, FilesDroppedOnTheCaseListAreRefusedWholeWhenOneIsUnknown)
{
    showWindow();
    openProject();
    const QPoint cases = part<QTreeWidget>(u"RecordList"_s)->mapToGlobal(part<QTreeWidget>(u"RecordList"_s)->rect().center());
    ScriptedAnswerer answerer;
    // None of these paths has to exist, as the list is judged by extension alone. One unknown file
    // refuses the whole drop, and the message names that file and not the two good ones.
    m_window->DocumentFiles().WMDropFiles({u"/t/a.txt"_s, u"/t/b.JPG"_s, u"/t/c.zip"_s}, cases);
    EXPECT_EQ(answerer.texts(), QStringList{u"Unknown file extension\r\n/t/c.zip"_s});
    // Accepted files go to the import dialog's Append step.
    answerer.clear();
    m_window->DocumentFiles().WMDropFiles({u"/t/a.txt"_s, u"/t/b.JPG"_s}, cases);
    ASSERT_NE(ImportDocDlg, nullptr);
    EXPECT_EQ(ImportDocDlg->FileList2->count(), 2);
    EXPECT_FALSE(ImportCreateMode);
    EXPECT_EQ(answerer.texts().size(), 1);

    // Without a project a drop is ignored.
    ScriptedAnswerer none;
    none.answerMessages({mrNo});
    ASSERT_EQ(m_window->Project().CloseThefile(), ProjectController::CloseOutcome::Closed);
    // Drops the question asked on closing, so that only what the drop itself says is counted.
    none.clear();
    // The same extension drew a message while a project was open. Silence now shows that the
    // missing project is noticed before the files are looked at.
    m_window->DocumentFiles().WMDropFiles({u"/t/c.zip"_s}, cases);
    EXPECT_TRUE(none.texts().isEmpty());
}

TEST_F(LaunchCommandsTest, ImportCancelledAtTheFileDialogChangesNothing)
{
    showWindow();
    openProject();
    ScriptedAnswerer answerer;
    // An empty optional stands for a file dialog that was cancelled, as opposed to one that
    // returned a list of files.
    answerer.answerFiles({std::nullopt});
    action(u"ImportDocument1"_s)->trigger();
    EXPECT_FALSE(ProjectModified);
    EXPECT_FALSE(memo()->document()->isModified());

    const QString file = m_dir.filePath(u"memo.rtf"_s);
    {
        QFile rtf(file);
        ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
        rtf.write("{\\rtf1\\ansi Imported {\\i text}.\\par}");
    }
    answerer.answerFiles({QStringList{file}});
    action(u"ImportDocument1"_s)->trigger();
    EXPECT_EQ(memo()->toPlainText().trimmed(), u"Imported text."_s);
    EXPECT_TRUE(ProjectModified);
}

} // namespace

namespace {

TEST_F(LaunchCommandsTest, AFileDraggedOntoTheEditorReachesTheWindowNotTheText)
{
    showWindow();
    openProject();
    const QString file = m_dir.filePath(u"dragged.txt"_s);
    {
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("From the file manager\r\n");
    }
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // The address is offered as text too, as file managers commonly do. A text editor left to its
    // own handling could insert that text, which the last check of this test would catch.
    data.setText(QUrl::fromLocalFile(file).toString());
    // The events go to the viewport because that is the widget of a scrolling text editor that
    // receives drags and drops.
    QWidget *viewport = memo()->viewport();
    const QPointF point = viewport->rect().center();
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    // A real drag delivers its drop only to a widget that accepted the entry, so this step has to
    // succeed first.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    ScriptedAnswerer answerer;
    QApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(memo()->toPlainText().startsWith(u"From the file manager"_s))
        << memo()->toPlainText().toStdString();
    EXPECT_FALSE(memo()->toPlainText().contains(u"file://"_s));
}

TEST_F(LaunchCommandsTest, TheShownDocumentExportsAsTextAndPrintingWithoutAPrinterSaysSo)
{
    showWindow();
    openProject();
    memo()->setPlainText(u"Exported words"_s);
    const QString file = m_dir.filePath(u"out.txt"_s);
    ScriptedAnswerer answerer;
    // Stands for the name the user would pick in the save dialog.
    answerer.answerFiles({QStringList{file}});
    action(u"ExportDocument1"_s)->trigger();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(written.readAll()).contains(u"Exported words"_s));

    // The message can be tested only on a machine without a default printer. Elsewhere the command
    // would go on towards printing, so it is not triggered.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        action(u"PrintDocument1"_s)->trigger();
        EXPECT_EQ(answerer.texts(), QStringList{u"No printer is installed."_s});
    }
}

} // namespace

namespace {

// A plain test without the window fixture: the handler is static and needs neither a main window
// nor a project.
TEST(ApplicationExceptions, ClipboardErrorsAreDroppedAndOthersShown)
{
    ScriptedAnswerer answerer;
    TApplication::MyAppExceptions(u"Cannot open clipboard: Access denied"_s);
    // Checked before the next calls because the recorded texts pile up in one list.
    EXPECT_TRUE(answerer.texts().isEmpty());
    TApplication::MyAppExceptions(u"List index out of bounds (3)"_s);
    const std::bad_alloc memory;
    // The exception is passed along with its text, as the wording of what() differs between
    // standard libraries. The call before has only a text and gets the general sentence.
    TApplication::MyAppExceptions(QString::fromLocal8Bit(memory.what()), &memory);
    // A sentence of what could not be done, never the exception's own text.
    EXPECT_EQ(answerer.texts(),
              (QStringList{u"The last action could not be finished: an unexpected error occurred. Nothing was changed."_s,
                           u"The last action could not be finished: there was not enough memory. Nothing was changed."_s}));
}

} // namespace
