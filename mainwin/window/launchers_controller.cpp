// LaunchersController: the main window's commands that open another window or a web page.

#include "mainwin/window/launchers_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/view_controller.h"
#include "mainwin/window/project_controller.h"
#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/language_controller.h"
#include "store/forms/form_state.h"
#include "store/forms/intro_dialogs.h"

#include "analysis/forms/coding_frequency_dlg.h"
#include "analysis/forms/retrieval_forms.h"
#include "analysis/forms/tree_grid_dlg.h"
#include "mainwin/forms/code_selection_dialog.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/help_window.h"
#include "mainwin/forms/select_tree_form.h"
#include "mainwin/forms/layout_widgets.h"
#include "mainwin/forms/notes_window.h"
#include "mainwin/menu_decisions.h"
#include "store/coding/codebook_model.h"
#include "store/folders.h"
#include "store/message_boxes.h"
#include "store/processes.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Centres a window on the monitor that shows most of the main window.
void centerOnMainMonitor(QWidget *window, const QWidget *main)
{
    // Without a main window, or when it reports no screen, the primary screen is used.
    const QScreen *screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    // Works on the frame, title bar included, and on the screen area left free by task bars. An
    // 800 by 600 frame on a free area of 1920 by 1040 at the origin has its centre put at (959,
    // 519) and its corner at (560, 220).
    QRect bounds = window->frameGeometry();
    bounds.moveCenter(screen->availableGeometry().center());
    window->move(bounds.topLeft());
}

// Runs a dialog modally as a normal window: a minimised one comes back first, and it never stays on top.
int showModalNormal(QDialog *dialog)
{
    if (dialog->isMinimized())
        dialog->showNormal();
    // Changing a window flag hides a visible window, so this has to precede exec(), which shows it
    // again.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    return dialog->exec();
}

int codeTreeItemCount(const QTreeWidget *tree)
{
    int count = 0;
    // Walks the whole tree, so categories and nested codes count as well as top-level items. The
    // iterator wants a non-const tree, but the loop only reads.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
        ++count;
    return count;
}

} // namespace

LaunchersController::LaunchersController(TMain &window)
    : QObject(&window)
    , m_window(window)
{
}

// Runs after the menus, the pop-up menu and the named actions it builds on have been made; the
// pop-up menu is used without a null test.
void LaunchersController::createLaunchCommands()
{
    // OpenWebPage passes this function on with each address, so the way a page is opened can be
    // replaced in one place.
    OpenUrl = &OpenInBrowser;
    // Gives null for an unknown name. insertAction then appends at the end of the menu, so a
    // missing anchor costs the position and not the command.
    const auto item = [this](const QString &name) { return m_window.findChild<QAction *>(name); };
    QMenu *recordMenu = m_window.Menu(TopMenu::Cases);
    QMenu *recordPopupMenu = m_window.findChild<QMenu *>(u"RecordPopupMenu"_s);
    QMenu *documentMenu = m_window.Menu(TopMenu::Document);
    QMenu *retrievalMenu = m_window.Menu(TopMenu::Retrieve);
    QMenu *analyzeMenu = m_window.Menu(TopMenu::Analyze);
    QMenu *helpMenu = m_window.Menu(TopMenu::Help);

    // Cases menu: the filters.
    Filter1 = new QAction(tr("&Filter..."), &m_window);
    Filter1->setObjectName(u"Filter1"_s);
    Filter1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
    recordMenu->insertAction(item(u"Grouping1"_s), Filter1);
    Codefilter1 = new QAction(tr("Code Filter..."), &m_window);
    Codefilter1->setObjectName(u"Codefilter1"_s);
    recordMenu->insertAction(item(u"Grouping1"_s), Codefilter1);
    m_window.BindCommand(Filter1, [this] { FilterCmdClick(); });
    m_window.BindCommand(Codefilter1, [this] { Codefilter1Click(); });

    // The case list's pop-up menu
    FilterCases2 = new QAction(tr("Filter Cases..."), &m_window);
    FilterCases2->setObjectName(u"FilterCases2"_s);
    recordPopupMenu->insertAction(item(u"CaseDescriptor1"_s), FilterCases2);
    // The same handler as Filter1; FilterItemsPopup keeps the two items in step.
    m_window.BindCommand(FilterCases2, [this] { FilterCmdClick(); });

    // Document menu
    ChartDoc1 = m_window.addMenuAction(documentMenu, u"ChartDoc1"_s, tr("Chart..."));
    ChartDoc1->setShortcut(QKeySequence(Qt::Key_F8));
    m_window.BindCommand(ChartDoc1, [this] { ChartDoc1Click(); });

    // Retrieve and Analyze
    Textretrieval1 = m_window.addMenuAction(retrievalMenu, u"Textretrieval1"_s, tr("Text Retrieval..."));
    m_window.BindCommand(Textretrieval1, [this] { Textretrieval1Click(); });
    CodeRetrieval1 = m_window.addMenuAction(retrievalMenu, u"CodeRetrieval1"_s, tr("Coding Retrieval..."));
    m_window.BindCommand(CodeRetrieval1, [this] { CodeRetrievalClick(); });
    // The codebook tree's pop-up: the codings of the selected code, or of every code under a category.
    CodebookController &codes = m_window.Codes();
    Retrieve1 = m_window.addMenuAction(codes.PopupMenu(), u"Retrieve1"_s, tr("Retrieve Segments..."));
    // The reference is to the window's codebook controller and not to a local, so it stays valid
    // after this method returns.
    m_window.BindCommand(Retrieve1, [this, &codes] {
        // Copies the codebook into a flat list in model order, where the level carries the
        // nesting. Without a model the list stays empty. It is rebuilt on each use, so it follows
        // changes to the codebook.
        QList<CodeTreeEntry> items;
        for (int i = 0; codes.Model() && i < codes.Model()->count(); ++i)
            items.append({codes.Model()->level(i), codes.Model()->item(i).state, codes.Model()->item(i).text});
        // The tree item carries its index in the model, which is also its index in the list just
        // built; -1 stands for no selection.
        const QTreeWidgetItem *selected = codes.CodeTree()->currentItem();
        Retrieve1Click(items, selected ? selected->data(0, CodebookIndexRole).toInt() : -1);
    });
    Listcomments1 = m_window.addMenuAction(retrievalMenu, u"Listcomments1"_s, tr("List Comments..."));
    m_window.BindCommand(Listcomments1, [this] { Listcomments1Click(); });
    // "Coding Overview" and its twin "Document Overview" show and hide the same overview.
    Overview1 = m_window.addMenuAction(documentMenu, u"Overview1"_s, tr("Coding Overview"));
    DocumentOverview1 = m_window.addMenuAction(documentMenu, u"DocumentOverview1"_s, tr("Document Overview"));
    for (QAction *overview : {Overview1, DocumentOverview1}) {
        overview->setCheckable(true);
        // Captures the action itself, because the handler needs to know which of the twins was
        // clicked to read its new state.
        m_window.BindCommand(overview, [this, overview] { Overview1Click(overview); });
    }
    List1 = new QAction(tr("Coding Frequency..."), &m_window);
    List1->setObjectName(u"List1"_s);
    analyzeMenu->insertAction(item(u"ContentAnalysisSeparator"_s), List1);
    m_window.BindCommand(List1, [this] { List1Click(); });

    // Help
    Help2 = m_window.addMenuAction(helpMenu, u"Help2"_s, tr("Contents"));
    helpMenu->addSeparator();
    HomePage1 = m_window.addMenuAction(helpMenu, u"HomePage1"_s, tr("Tessera Home Page"));
    MakerHomePage1 = m_window.addMenuAction(helpMenu, u"MakerHomePage1"_s, tr("Norvane Research Home Page"));
    Whatsnewinv301 = m_window.addMenuAction(helpMenu, u"Whatsnewinv301"_s, tr("What's New in v5.0..."));
    WebUpdate2 = m_window.addMenuAction(helpMenu, u"WebUpdate2"_s, tr("Web Update..."));
    helpMenu->addSeparator();
    About1 = m_window.addMenuAction(helpMenu, u"About1"_s, tr("&About..."));
    m_window.BindCommand(About1, [this] { About1Click(); });
    m_window.BindCommand(Help2, [this] { Help2Click(); });
    m_window.BindCommand(HomePage1, [this] { OpenWebPage(WebPage::ProductHome); });
    m_window.BindCommand(MakerHomePage1, [this] { OpenWebPage(WebPage::MakerHome); });
    m_window.BindCommand(Whatsnewinv301, [this] { OpenWebPage(WebPage::WhatsNew); });

    // Notes
    m_window.BindCommand(item(u"Notepad1"_s), [this] { Notepad1Click(); });
    if (!KeepNote) {
        KeepNote = new TKeepNote(&m_window);
        // The window owns the notes window. Clearing the shared pointer as it is destroyed lets
        // the null tests here and in Notepad1Click work.
        connect(KeepNote, &QObject::destroyed, [] { KeepNote = nullptr; });
    }

    // The pop-up menu the check lists of several dialogs share
    SelectListPopup = new QMenu(&m_window);
    SelectListPopup->setObjectName(u"SelectListPopup"_s);
    Selectall1 = m_window.addMenuAction(SelectListPopup, u"Selectall1"_s, tr("Select all"));
    Clearall1 = m_window.addMenuAction(SelectListPopup, u"Clearall1"_s, tr("Clear all"));
    m_window.BindCommand(Selectall1, [this] { Selectall1Click(); });
    m_window.BindCommand(Clearall1, [this] { Clearall1Click(); });

    // Menu-opening handlers run outside any command; a failure there reaches the application's last net.
    connect(recordMenu, &QMenu::aboutToShow, this, &LaunchersController::FilterItemsPopup);
    connect(recordPopupMenu, &QMenu::aboutToShow, this, &LaunchersController::FilterItemsPopup);
    connect(retrievalMenu, &QMenu::aboutToShow, this, &LaunchersController::RetrievalMenuClick);
    connect(analyzeMenu, &QMenu::aboutToShow, this, &LaunchersController::AnalyzeMenuClick);
    connect(documentMenu, &QMenu::aboutToShow, this, [this] { ChartDoc1->setEnabled(m_window.ShownDocument() != nullptr); });
}

void LaunchersController::FilterItemsPopup()
{
    // The decision rests on the current case descriptor and the user's rights, and is applied to
    // the filter items of both menus, whichever of them is opening.
    const bool enabled = DecideCaseMenu(m_window.Cases().CurrentDescriptor().CaseTree, RightsString).filterEnabled;
    Filter1->setEnabled(enabled);
    FilterCases2->setVisible(Filter1->isVisible());
    FilterCases2->setEnabled(enabled);
}

void LaunchersController::RetrievalMenuClick()
{
    // Pending edits are saved before counting, so that the tests below see the project as it
    // stands.
    m_window.Project().SaveModifications();
    AnalysisCounts counts;
    counts.codeItems = codeTreeItemCount(m_window.Codes().CodeTree());
    // No data module or a closed table counts as zero cases, so the decisions need no separate
    // case for a closed project.
    counts.caseCount = DM && DM->Table1.isOpen() ? DM->Table1.recordCount() : 0;
    // The && skips the search for text documents when there are no cases.
    counts.hasTextDocuments = counts.caseCount > 0 && m_window.Document().HasTextDocuments();
    counts.rights = RightsString;
    // Listing comments depends on the same test as coding retrieval, while text retrieval has its
    // own.
    CodeRetrieval1->setEnabled(CodingRetrievalEnabled(counts));
    Listcomments1->setEnabled(CodingRetrievalEnabled(counts));
    Textretrieval1->setEnabled(TextRetrievalEnabled(counts));
}

void LaunchersController::AnalyzeMenuClick()
{
    m_window.Project().SaveModifications();
    AnalysisCounts counts;
    counts.codeItems = codeTreeItemCount(m_window.Codes().CodeTree());
    counts.caseCount = DM && DM->Table1.isOpen() ? DM->Table1.recordCount() : 0;
    counts.rights = RightsString;
    List1->setEnabled(CodingRetrievalEnabled(counts));
    bool present = false;
    // One installed program is enough. Once present is true, the || skips the file test for the
    // remaining names.
    for (const QString &program : ContentAnalysisPrograms())
        present = present || QFileInfo::exists(ProgramFolder + program);
    // The action is looked up by name and may be absent, in which case its state is left out.
    if (QAction *runLexameter = m_window.findChild<QAction *>(u"RunLexameter"_s))
        runLexameter->setEnabled(ContentAnalysisEnabled(counts, present));
}

void LaunchersController::Notepad1Click()
{
    if (!KeepNote || DataFile.isEmpty())
        return;
    // show() alone does not bring an open window forward, so it is also raised and given the
    // focus.
    KeepNote->show();
    KeepNote->raise();
    KeepNote->activateWindow();
}

void LaunchersController::FilterCmdClick()
{
    if (!SimpleQuery || DataFile.isEmpty())
        return;
    m_window.Project().SaveModifications();
    const int result = SimpleQuery->exec();
    // Applied and Ignored both go on to reload the list; with another result, such as a cancel,
    // the list stays as it is.
    if (result != TSimpleQuery::Applied && result != TSimpleQuery::Ignored)
        return;
    // The list is marked stale before it is loaded again, and the current record number is passed
    // on, or 0 without a data module.
    m_window.SetCaseListStale(true);
    m_window.LoadRecordList(DM ? DM->Table1.recordNumber() : 0);
}

void LaunchersController::Codefilter1Click()
{
    m_window.Project().SaveModifications();
    const auto dialog = std::make_unique<TCodeFilteringDlg>(&m_window, &m_window);
    // Set before exec(), so the dialog sees the flag when it opens.
    dialog->ReloadLists = true;
    dialog->exec();
}

void LaunchersController::Textretrieval1Click()
{
    if (!SearchDlg)
        return;
    m_window.Project().SaveModifications();
    if (SearchDlg->isMinimized())
        SearchDlg->showNormal();
    // The search window is kept between uses, so it is initialized for each opening and then set
    // to its first page. The count test covers a notebook without pages.
    SearchDlg->initialize(&m_window);
    if (SearchDlg->Notebook1->count() > 0)
        SearchDlg->Notebook1->setCurrentIndex(0);
    showModalNormal(SearchDlg);
}

void LaunchersController::CodeRetrievalClick()
{
    if (!CodeRetrieveDlg)
        return;
    m_window.Project().SaveModifications();
    // This window is reused too: each opening begins on the first page, whatever page was left
    // open last time.
    if (CodeRetrieveDlg->Notebook->count() > 0)
        CodeRetrieveDlg->Notebook->setCurrentIndex(0);
    // Restored before centring, so that the position is worked out for the normal window and not
    // the minimised one.
    if (CodeRetrieveDlg->isMinimized())
        CodeRetrieveDlg->showNormal();
    centerOnMainMonitor(CodeRetrieveDlg, &m_window);
    showModalNormal(CodeRetrieveDlg);
}

void LaunchersController::Listcomments1Click()
{
    const auto dialog = std::make_unique<TCommentListDlg>(&m_window);
    dialog->ClearHitGridFilter();
    // The size of the last list, centred on the main window's monitor; the list keeps it as it closes.
    RestoreFormState(dialog.get());
    dialog->exec();
}

void LaunchersController::Overview1Click(const QAction *item)
{
    // A checkable action has changed its state before its handler runs, so isChecked() is already
    // the state the user wants.
    m_window.SetDocumentPortraitShown(item->isChecked());
}

void LaunchersController::CheckOverviewItems(bool checked)
{
    // Sets both twins, so they agree whichever way the overview was shown or hidden. The null
    // tests cover a call made before the menus exist, and setChecked does not emit triggered, so
    // this does not come back as a click.
    for (QAction *overview : {Overview1, DocumentOverview1}) {
        if (overview)
            overview->setChecked(checked);
    }
}

void LaunchersController::List1Click()
{
    // The tree grid the frequency window docked comes loose again however the window ended.
    const auto detach = qScopeGuard([] {
        if (TreeGridDlg)
            TreeGridDlg->Detach();
    });
    const auto dialog = std::make_unique<TCodeListDlg>(m_window.Codes().Model(), &m_window);
    // Lends the frequency window a way to pick codes in a tree. The form starts from the list's
    // items, and they are written back only on acceptance, so a cancel returns false and leaves
    // the list alone.
    dialog->SelectCodesInTree = [this](QListWidget *codes) {
        TSelectTreeForm form(m_window.Codes().Model(), &m_window);
        form.LoadItems(codes);
        if (form.exec() != QDialog::Accepted)
            return false;
        form.SaveItems(codes);
        return true;
    };
    dialog->RetrieveSegments = [this](const QString &codes, const QStringList &documents) {
        FastRetrieve(codes, documents);
    };
    // The bar chart window is shared, so its retrieval callback is set before a window that may
    // lead to it is opened.
    LendChartRetrieval();
    // Selecting by frequency is offered only when the coding controller has a code selection;
    // otherwise the callback stays unset.
    if (m_window.Coding().CodeSelection()) {
        dialog->SelectCodesByFrequency = [this](const QListWidget *documents, QListWidget *codes) {
            m_window.Coding().CodeSelection()->SelectCodes(documents, codes);
        };
    }
    centerOnMainMonitor(dialog.get(), &m_window);
    dialog->exec();
}

void LaunchersController::ChartDoc1Click()
{
    // F8 can arrive with no document shown or no chart window, and then nothing happens.
    if (!BarChartDlg || !m_window.ShownDocument())
        return;
    LendChartRetrieval();
    centerOnMainMonitor(BarChartDlg, &m_window);
    BarChartDlg->DisplayChart(&m_window);
}

void LaunchersController::ShowDocumentChart()
{
    // trigger() does nothing on a disabled action, and the state is otherwise refreshed only when
    // the Document menu opens. Without this line a chart asked for elsewhere could be blocked by
    // an outdated state.
    ChartDoc1->setEnabled(m_window.ShownDocument() != nullptr);
    ChartDoc1->trigger();
}

void LaunchersController::Retrieve1Click(const QList<CodeTreeEntry> &items, int selected)
{
    const QString codes = RetrieveSegmentsCodes(items, selected);
    // The test is on the length of the code string: two characters or fewer count as no code, and
    // the user is told so before any retrieval starts.
    if (codes.size() <= 2) {
        ShowInfo(tr("No code to retrieve!"));
        return;
    }
    FastRetrieve(codes, QStringList());
}

void LaunchersController::LendChartRetrieval()
{
    // The chart's "Retrieve segments..." hands its codes to the code retrieval.
    if (BarChartDlg) {
        // Replaces the callback of an earlier call, so calling this repeatedly does no harm.
        BarChartDlg->RetrieveSegments = [this](const QString &codes, const QStringList &documents) {
            FastRetrieve(codes, documents);
        };
    }
}

// The common end of the retrievals started from the codebook tree, the chart and the frequency
// window. Edits are saved first, so the retrieval works on the current project.
void LaunchersController::FastRetrieve(const QString &codes, const QStringList &documents)
{
    if (!CodeRetrieveDlg)
        return;
    m_window.Project().SaveModifications();
    CodeRetrieveDlg->FastRetrieve(codes, documents);
}

void LaunchersController::OpenWebPage(WebPage page)
{
    (void)OpenWebAddress(QUrl(WebPageAddress(page, WebLinkSuffix())), OpenUrl);   // it says why it did not
}

void LaunchersController::Help2Click()
{
    // Made on first use and then kept. Until then FollowLanguage has nothing to do, because the
    // page is chosen when the window opens.
    if (!m_help)
        m_help = new HelpWindow(&m_window);
    // The manual of the interface language; a second Contents raises the open window at its first page.
    m_help->ShowContents(m_window.Language().HelpContents());
}

void LaunchersController::FollowLanguage()
{
    if (m_help)
        m_help->FollowLanguage(m_window.Language().HelpContents());
}

void LaunchersController::About1Click()
{
    TIntro about(&m_window);
    // The box is prepared by an explicit call, which has to come before ShowAbout.
    about.FormCreate();
    // The address is shown without its scheme. remove() changes a temporary copy, so MakerWebSite
    // keeps the full address, and the link goes through OpenWebPage like the Help menu's items.
    about.ShowAbout(QString(MakerWebSite).remove(u"https://"_s), [this] { OpenWebPage(WebPage::MakerHome); });
    // The box took the keyboard from the editor: its tool buttons come back.
    if (m_window.View().RichTextToolBar())
        m_window.View().RichTextToolBar()->EnableToolButtons();
}

void LaunchersController::PopupSelectList(QListWidget *list, const QPoint &globalPoint)
{
    // Stored before popup(), which returns at once: the chosen action runs later and finds its
    // list here. A null list clears the target and opens no menu.
    m_selectListTarget = list;
    if (list)
        SelectListPopup->popup(globalPoint);
}

void LaunchersController::Selectall1Click()
{
    if (!m_selectListTarget)
        return;
    // Goes over the rows by index, so rows that are hidden or scrolled out of view are checked
    // too.
    for (int i = 0; i < m_selectListTarget->count(); ++i)
        m_selectListTarget->item(i)->setCheckState(Qt::Checked);
}

void LaunchersController::Clearall1Click()
{
    // No list has been recorded until a pop-up was asked for, and a null one may have been passed
    // since.
    if (!m_selectListTarget)
        return;
    for (int i = 0; i < m_selectListTarget->count(); ++i)
        m_selectListTarget->item(i)->setCheckState(Qt::Unchecked);
}
