// TMain: what the menus enable each time they open, the commands that launch another window or a web
// page, and the small handlers that keep two views in step.

#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "store/forms/intro_dialogs.h"
#include "store/forms/shared_printer.h"

#include "analysis/forms/coding_frequency_dlg.h"
#include "analysis/forms/retrieval_forms.h"
#include "analysis/forms/tree_grid_dlg.h"
#include "mainwin/forms/code_selection_dialog.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/select_tree_form.h"
#include "mainwin/forms/layout_widgets.h"
#include "mainwin/forms/notes_window.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/coding/codebook_model.h"
#include "store/folders.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/dialog_folders.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/user_prompt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Centres a window on the monitor that shows most of the main window.
void centerOnMainMonitor(QWidget *window, const QWidget *main)
{
    const QScreen *screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    QRect bounds = window->frameGeometry();
    bounds.moveCenter(screen->availableGeometry().center());
    window->move(bounds.topLeft());
}

// Runs a dialog modally as a normal window: a minimised one comes back first, and it never stays on top.
int showModalNormal(QDialog *dialog)
{
    if (dialog->isMinimized())
        dialog->showNormal();
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    return dialog->exec();
}

} // namespace

void TMain::createLaunchCommands()
{
    OpenUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    // Cases menu: expand and collapse for the tree display, the filters.
    ExpandSeparator1 = RecordMenu->addSeparator();
    ExpandSeparator1->setObjectName(u"ExpandSeparator1"_s);
    Expandall1 = addMenuAction(RecordMenu, u"Expandall1"_s, tr("&Expand All"));
    Collapseall1 = addMenuAction(RecordMenu, u"Collapseall1"_s, tr("&Collapse All"));
    Filter1 = new QAction(tr("&Filter..."), this);
    Filter1->setObjectName(u"Filter1"_s);
    Filter1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
    RecordMenu->insertAction(Grouping1, Filter1);
    Codefilter1 = new QAction(tr("Code Filter..."), this);
    Codefilter1->setObjectName(u"Codefilter1"_s);
    RecordMenu->insertAction(Grouping1, Codefilter1);
    BindCommand(Filter1, &TMain::FilterCmdClick);
    BindCommand(Codefilter1, &TMain::Codefilter1Click);

    // The case list's pop-up menu
    FilterCases2 = new QAction(tr("Filter Cases..."), this);
    FilterCases2->setObjectName(u"FilterCases2"_s);
    RecordPopupMenu->insertAction(CaseDescriptor1, FilterCases2);
    BindCommand(FilterCases2, &TMain::FilterCmdClick);
    ExpandSeparator2 = RecordPopupMenu->addSeparator();
    ExpandSeparator2->setObjectName(u"ExpandSeparator2"_s);
    Expandall2 = addMenuAction(RecordPopupMenu, u"Expandall2"_s, tr("Expand all"));
    Collapseall2 = addMenuAction(RecordPopupMenu, u"Collapseall2"_s, tr("Collapse all"));

    // Document menu: the shown document's file commands.
    DocumentFile1 = new QMenu(tr("Document File"), this);
    DocumentFile1->setObjectName(u"DocumentFile1"_s);
    EditMenu->insertMenu(EditMenu->actions().value(0), DocumentFile1);
    ImportDocument1 = addMenuAction(DocumentFile1, u"ImportDocument1"_s, tr("Import..."));
    ExportDocument1 = addMenuAction(DocumentFile1, u"ExportDocument1"_s, tr("Export..."));
    PrintDocument1 = addMenuAction(DocumentFile1, u"PrintDocument1"_s, tr("Print..."));
    BindCommand(ImportDocument1, &TMain::ImportDocumentClick);
    BindCommand(ExportDocument1, &TMain::ExportDocumentClick);
    BindCommand(PrintDocument1, &TMain::Print1Click);
    ChartDoc1 = addMenuAction(EditMenu, u"ChartDoc1"_s, tr("Chart..."));
    ChartDoc1->setShortcut(QKeySequence(Qt::Key_F8));
    BindCommand(ChartDoc1, &TMain::ChartDoc1Click);

    // Retrieve and Analyze
    Textretrieval1 = addMenuAction(RetrievalMenu, u"Textretrieval1"_s, tr("Text Retrieval..."));
    BindCommand(Textretrieval1, &TMain::Textretrieval1Click);
    CodeRetrieval1 = addMenuAction(RetrievalMenu, u"CodeRetrieval1"_s, tr("Coding Retrieval..."));
    BindCommand(CodeRetrieval1, &TMain::CodeRetrievalClick);
    // The codebook tree's pop-up: the codings of the selected code, or of every code under a category.
    Retrieve1 = addMenuAction(Codes().PopupMenu(), u"Retrieve1"_s, tr("Retrieve Segments..."));
    BindCommand(Retrieve1, [this] {
        QList<CodeTreeEntry> items;
        for (int i = 0; Codes().Model() && i < Codes().Model()->count(); ++i)
            items.append({Codes().Model()->level(i), Codes().Model()->item(i).state, Codes().Model()->item(i).text});
        const QTreeWidgetItem *selected = Codes().CodeTree()->currentItem();
        Retrieve1Click(items, selected ? selected->data(0, CodebookIndexRole).toInt() : -1);
    });
    Listcomments1 = addMenuAction(RetrievalMenu, u"Listcomments1"_s, tr("List Comments..."));
    BindCommand(Listcomments1, &TMain::Listcomments1Click);
    Overview1 = addMenuAction(EditMenu, u"Overview1"_s, tr("Coding Overview"));
    Overview1->setCheckable(true);
    BindCommand(Overview1, &TMain::Overview1Click);
    List1 = new QAction(tr("Coding Frequency..."), this);
    List1->setObjectName(u"List1"_s);
    AnalyzeMenu->insertAction(ContentAnalysisSeparator, List1);
    BindCommand(List1, &TMain::List1Click);

    // Export
    ExportDocuments1 = addMenuAction(ExportMenu, u"ExportDocuments1"_s, tr("Documents..."));
    BindCommand(ExportDocuments1, &TMain::ExportDocumentsClick);
    BindCommand(AppendDocuments1, &TMain::Appenddocuments1Click);
    BindCommand(AppendDocuments2, &TMain::Appenddocuments1Click);

    // Help
    Help2 = addMenuAction(Help1, u"Help2"_s, tr("Contents"));
    Help2->setVisible(false);   // no help file is built
    Help1->addSeparator();
    HomePage1 = addMenuAction(Help1, u"HomePage1"_s, tr("Tessera Home Page"));
    MakerHomePage1 = addMenuAction(Help1, u"MakerHomePage1"_s, tr("Norvane Research Home Page"));
    Whatsnewinv301 = addMenuAction(Help1, u"Whatsnewinv301"_s, tr("What's New in v5.0..."));
    WebUpdate2 = addMenuAction(Help1, u"WebUpdate2"_s, tr("Web Update..."));
    Help1->addSeparator();
    About1 = addMenuAction(Help1, u"About1"_s, tr("&About..."));
    BindCommand(About1, &TMain::About1Click);
    BindCommand(HomePage1, [this] { OpenWebPage(WebPage::ProductHome); });
    BindCommand(MakerHomePage1, [this] { OpenWebPage(WebPage::MakerHome); });
    BindCommand(Whatsnewinv301, [this] { OpenWebPage(WebPage::WhatsNew); });

    // Notes
    BindCommand(Notepad1, &TMain::Notepad1Click);
    if (!KeepNote) {
        KeepNote = new TKeepNote(this);
        connect(KeepNote, &QObject::destroyed, [] { KeepNote = nullptr; });
    }

    // The coding bar's pop-up menu
    ViewCodeBar2 = addMenuAction(Codebarpopup, u"ViewCodeBar2"_s, tr("View Code Bar"));
    ViewCodeBar2->setCheckable(true);
    BindCommand(ViewCodeBar2, [this] {
        Viewcodebar1->setChecked(ViewCodeBar2->isChecked());
        Viewcodebar1Click();
    });

    // The pop-up menu the check lists of several dialogs share
    SelectListPopup = new QMenu(this);
    SelectListPopup->setObjectName(u"SelectListPopup"_s);
    Selectall1 = addMenuAction(SelectListPopup, u"Selectall1"_s, tr("Select all"));
    Clearall1 = addMenuAction(SelectListPopup, u"Clearall1"_s, tr("Clear all"));
    BindCommand(Selectall1, &TMain::Selectall1Click);
    BindCommand(Clearall1, &TMain::Clearall1Click);

    // Menu-opening handlers run outside any command; a failure there reaches the application's last net.
    const auto onOpen = [this](QMenu *menu, void (TMain::*handler)()) {
        connect(menu, &QMenu::aboutToShow, this, [this, handler] { std::invoke(handler, this); });
    };
    onOpen(File1, &TMain::File1Click);
    onOpen(RecordMenu, &TMain::RecordMenuClick);
    onOpen(RecordPopupMenu, &TMain::RecordPopupMenuPopup);
    onOpen(RetrievalMenu, &TMain::RetrievalMenuClick);
    onOpen(AnalyzeMenu, &TMain::AnalyzeMenuClick);
    onOpen(Help1, &TMain::Help1Click);
    onOpen(Maintenance1, &TMain::Merge1Click);
    onOpen(Codebarpopup, &TMain::CodebarpopupPopup);
    connect(DocumentFile1, &QMenu::aboutToShow, this, [this] { ImportDocument1->setEnabled(DocumentEditable()); });
    connect(EditMenu, &QMenu::aboutToShow, this, [this] { ChartDoc1->setEnabled(ShownDocument() != nullptr); });

    createDropTargets();
}

void TMain::File1Click()
{
    Project().SaveModifications();
    Project().UpdateSaveEnabled();
}

void TMain::RecordMenuClick()
{
    Document().PostDocument();
    const CaseMenuState state = DecideCaseMenu(m_cases->CurrentDescriptor().CaseTree, RightsString);
    for (QAction *item : {Expandall1, Collapseall1})
        applyCommandVisibility(item, state.treeShown);
    ExpandSeparator1->setVisible(Expandall1->isVisible() || Collapseall1->isVisible());
    Grouping1->setEnabled(state.filterEnabled);
    Filter1->setEnabled(state.filterEnabled);
    Project().SaveModifications();
}

void TMain::RecordPopupMenuPopup()
{
    AddCase2->setVisible(Add1->isVisible());
    DeleteCases2->setVisible(DeleteCases1->isVisible());
    AppendDocuments2->setVisible(AppendDocuments1->isVisible());
    PopupCommandsSeparator->setVisible(
        PopupSeparatorVisible(AddCase2->isVisible(), AppendDocuments2->isVisible(), DeleteCases2->isVisible()));
    FilterCases2->setVisible(Filter1->isVisible());
    CaseDescriptor1->setVisible(Grouping1->isVisible());
    Project().SaveModifications();
    const CaseMenuState state = DecideCaseMenu(m_cases->CurrentDescriptor().CaseTree, RightsString);
    for (QAction *item : {Expandall2, Collapseall2})
        applyCommandVisibility(item, state.treeShown);
    ExpandSeparator2->setVisible(Expandall2->isVisible() || Collapseall2->isVisible());
    FilterCases2->setEnabled(state.filterEnabled);
    CaseDescriptor1->setEnabled(state.filterEnabled);
}

namespace {

int codeTreeItemCount(const QTreeWidget *tree)
{
    int count = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
        ++count;
    return count;
}

} // namespace

void TMain::RetrievalMenuClick()
{
    Project().SaveModifications();
    AnalysisCounts counts;
    counts.codeItems = codeTreeItemCount(Codes().CodeTree());
    counts.caseCount = DM && DM->Table1.isOpen() ? DM->Table1.recordCount() : 0;
    counts.hasTextDocuments = counts.caseCount > 0 && Document().HasTextDocuments();
    counts.rights = RightsString;
    CodeRetrieval1->setEnabled(CodingRetrievalEnabled(counts));
    Listcomments1->setEnabled(CodingRetrievalEnabled(counts));
    Textretrieval1->setEnabled(TextRetrievalEnabled(counts));
}

void TMain::AnalyzeMenuClick()
{
    Project().SaveModifications();
    AnalysisCounts counts;
    counts.codeItems = codeTreeItemCount(Codes().CodeTree());
    counts.caseCount = DM && DM->Table1.isOpen() ? DM->Table1.recordCount() : 0;
    counts.rights = RightsString;
    List1->setEnabled(CodingRetrievalEnabled(counts));
    bool present = false;
    for (const QString &program : ContentAnalysisPrograms())
        present = present || QFileInfo::exists(ProgramFolder + program);
    RunLexameter->setEnabled(ContentAnalysisEnabled(counts, present));
}

void TMain::Help1Click()
{
    Project().SaveModifications();
    // Only what is built shows: there is no help file ("Contents") and no update check here.
    for (QAction *item : Help1->actions()) {
        if (!item->isSeparator())
            item->setVisible(IsCommandBound(item));
    }
}

void TMain::Merge1Click()
{
    const MaintenanceState state = DecideMaintenance(!DataFile.isEmpty(), RightsString);
    Clearallcodings1->setEnabled(state.clearAllCodings);
    RetrieveMisplaced1->setEnabled(state.retrieveMisplaced);
}

void TMain::CodebarpopupPopup()
{
    Project().SaveModifications();
    ViewCodeBar2->setChecked(Viewcodebar1->isChecked());
    if (ViewToolBar2 && ViewRuler2) {
        ViewToolBar2->setChecked(ViewToolBar1->isChecked());
        ViewRuler2->setChecked(ViewRuler1->isChecked());
    }
}

void TMain::Notepad1Click()
{
    if (!KeepNote || DataFile.isEmpty())
        return;
    KeepNote->show();
    KeepNote->raise();
    KeepNote->activateWindow();
}

void TMain::FilterCmdClick()
{
    if (!SimpleQuery || DataFile.isEmpty())
        return;
    Project().SaveModifications();
    const int result = SimpleQuery->exec();
    if (result != TSimpleQuery::Applied && result != TSimpleQuery::Ignored)
        return;
    CaseListStale = true;
    LoadRecordList(DM ? DM->Table1.recordNumber() : 0);
}

void TMain::Codefilter1Click()
{
    Project().SaveModifications();
    const auto dialog = std::make_unique<TCodeFilteringDlg>(this, this);
    dialog->ReloadLists = true;
    dialog->exec();
}

void TMain::Textretrieval1Click()
{
    if (!SearchDlg)
        return;
    Project().SaveModifications();
    if (SearchDlg->isMinimized())
        SearchDlg->showNormal();
    SearchDlg->initialize(this);
    if (SearchDlg->Notebook1->count() > 0)
        SearchDlg->Notebook1->setCurrentIndex(0);
    showModalNormal(SearchDlg);
}

void TMain::CodeRetrievalClick()
{
    if (!CodeRetrieveDlg)
        return;
    Project().SaveModifications();
    if (CodeRetrieveDlg->Notebook->count() > 0)
        CodeRetrieveDlg->Notebook->setCurrentIndex(0);
    if (CodeRetrieveDlg->isMinimized())
        CodeRetrieveDlg->showNormal();
    centerOnMainMonitor(CodeRetrieveDlg, this);
    showModalNormal(CodeRetrieveDlg);
}

void TMain::Listcomments1Click()
{
    const auto dialog = std::make_unique<TCommentListDlg>(this);
    dialog->ClearHitGridFilter();
    centerOnMainMonitor(dialog.get(), this);
    dialog->exec();
}

void TMain::Overview1Click()
{
    SetDocumentPortraitShown(Overview1->isChecked());
}

void TMain::List1Click()
{
    // The tree grid the frequency window docked comes loose again however the window ended.
    const auto detach = qScopeGuard([] {
        if (TreeGridDlg)
            TreeGridDlg->Detach();
    });
    const auto dialog = std::make_unique<TCodeListDlg>(Codes().Model(), this);
    dialog->SelectCodesInTree = [this](QListWidget *codes) {
        TSelectTreeForm form(Codes().Model(), this);
        form.LoadItems(codes);
        if (form.exec() != QDialog::Accepted)
            return false;
        form.SaveItems(codes);
        return true;
    };
    dialog->RetrieveSegments = [this](const QString &codes, const QStringList &documents) {
        FastRetrieve(codes, documents);
    };
    LendChartRetrieval();
    if (Coding().CodeSelection()) {
        dialog->SelectCodesByFrequency = [this](const QListWidget *documents, QListWidget *codes) {
            Coding().CodeSelection()->SelectCodes(documents, codes);
        };
    }
    centerOnMainMonitor(dialog.get(), this);
    dialog->exec();
}

void TMain::ChartDoc1Click()
{
    if (!BarChartDlg || !ShownDocument())
        return;
    LendChartRetrieval();
    centerOnMainMonitor(BarChartDlg, this);
    BarChartDlg->DisplayChart(this);
}

void TMain::Retrieve1Click(const QList<CodeTreeEntry> &items, int selected)
{
    const QString codes = RetrieveSegmentsCodes(items, selected);
    if (codes.size() <= 2) {
        ShowInfo(tr("No code to retrieve!"));
        return;
    }
    FastRetrieve(codes, QStringList());
}

void TMain::LendChartRetrieval()
{
    // The chart's "Retrieve segments..." hands its codes to the code retrieval.
    if (BarChartDlg) {
        BarChartDlg->RetrieveSegments = [this](const QString &codes, const QStringList &documents) {
            FastRetrieve(codes, documents);
        };
    }
}

void TMain::FastRetrieve(const QString &codes, const QStringList &documents)
{
    if (!CodeRetrieveDlg)
        return;
    Project().SaveModifications();
    CodeRetrieveDlg->FastRetrieve(codes, documents);
}

void TMain::CaptionTextClick()
{
    SetActivePane(4);
}

void TMain::OpenWebPage(WebPage page)
{
    if (InternetForbidden) {
        ShowInfo(tr("Internet connection forbidden!"));
        return;
    }
    const QUrl address(WebPageAddress(page, WebLinkSuffix()));
    if (OpenUrl && !OpenUrl(address))
        ShowInfo(tr("%1 could not be opened.").arg(address.toString()));
}

void TMain::About1Click()
{
    TIntro about(this);
    about.FormCreate();
    about.ShowAbout(QString(MakerWebSite).remove(u"https://"_s), [this] { OpenWebPage(WebPage::MakerHome); });
    // The box took the keyboard from the editor: its tool buttons come back.
    if (WPToolBar1)
        WPToolBar1->EnableToolButtons();
}

void TMain::RefreshMemoryUsage()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void TMain::RecordListEnter()
{
    SetActivePane(1);
}

void TMain::CaptionCaseClick()
{
    SetActivePane(1);
}

void TMain::CaptionCaseResize()
{
    if (CaptionCase)
        m_cases->DBGrid1()->setColumnWidth(0, std::max(CaptionCase->width() - 20, 0));
}

void TMain::ExportDocumentClick()
{
    const QString filter = tr("Rich Text (*.rtf);;HTML (*.htm *.html);;Text (*.txt)");
    QString file;
    if (!PromptSaveFile(tr("Export"), DialogStartFolder(FileDialogKind::Documents), filter, file) || file.isEmpty())
        return;
    RememberDialogFolder(FileDialogKind::Documents, file);
    DocumentFormat format = DocumentFormat::Rtf;
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == u"txt"_s)
        format = DocumentFormat::Ansi;
    else if (suffix == u"htm"_s || suffix == u"html"_s)
        format = DocumentFormat::Html;
    else if (suffix.isEmpty())
        file += u".rtf"_s;
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly) || output.write(SaveDocument(Document().TheMemo()->document(), format)) < 0
        || !output.commit())
        ShowInfo(tr("%1 cannot be written: %2").arg(QFileInfo(file).fileName(), output.errorString()));
}

void TMain::Print1Click()
{
    const std::unique_ptr<QTextDocument> copy(Document().TheMemo()->document()->clone());
    if (!PrintOnSystemPrinter([&copy](QPrinter &printer) { copy->print(&printer); }))
        ShowInfo(tr("No printer is installed."));
}

void TMain::PopupSelectList(QListWidget *list, const QPoint &globalPoint)
{
    m_selectListTarget = list;
    if (list)
        SelectListPopup->popup(globalPoint);
}

void TMain::Selectall1Click()
{
    if (!m_selectListTarget)
        return;
    for (int i = 0; i < m_selectListTarget->count(); ++i)
        m_selectListTarget->item(i)->setCheckState(Qt::Checked);
}

void TMain::Clearall1Click()
{
    if (!m_selectListTarget)
        return;
    for (int i = 0; i < m_selectListTarget->count(); ++i)
        m_selectListTarget->item(i)->setCheckState(Qt::Unchecked);
}
