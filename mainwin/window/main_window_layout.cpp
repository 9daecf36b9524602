// TMain: the layout of the window and ResetView, which brings it into line with the open project, the
// coder's rights and the view settings.

#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"
#include "mainwin/window/pictures_controller.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/forms/layout_widgets.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/widgets/splitter_wnd.h"
#include "store/forms/control_sizing.h"
#include "store/message_boxes.h"
#include "store/program_settings.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/settings_access.h"

#include <QTextCursor>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<Section, kSectionCount> kSections{Section::Cases, Section::Variables, Section::Codes};

// True when the menu holds an item that is shown (a submenu counts when it shows an item itself).
bool showsAnItem(const QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    return std::any_of(actions.cbegin(), actions.cend(),
                       [](const QAction *action) { return !action->isSeparator() && action->isVisible(); });
}

} // namespace

TPane *TMain::paneOf(Section section) const
{
    switch (section) {
    case Section::Cases:
        return Pane1;
    case Section::Variables:
        return Pane2;
    case Section::Codes:
        return Pane3;
    }
    return nullptr;
}

SectionFlags TMain::Sections() const
{
    SectionFlags flags = m_sectionTags;
    flags.open = {Record1->isChecked(), Variable2->isChecked(), Code2->isChecked()};
    return flags;
}

void TMain::storeSections(const SectionFlags &flags)
{
    m_sectionTags = flags;
    Record1->setChecked(flags.isOpen(Section::Cases));
    Variable2->setChecked(flags.isOpen(Section::Variables));
    Code2->setChecked(flags.isOpen(Section::Codes));
}

void TMain::syncLeftColumnHeight()
{
    // A hidden column is not laid out; its sizes must count from the height it will be shown with.
    const int height = Splitter1->height();
    if (LeftPanel->isHidden() && height > 0 && LeftPanel->height() != height)
        LeftPanel->resize(LeftPanel->width(), height);
}

LeftColumn TMain::currentLeftColumn() const
{
    LeftPanel->LayoutPanes();
    std::array<bool, kSectionCount> attached{};
    std::array<int, kSectionCount> sizes{};
    std::array<int, kSectionCount> minimums{};
    for (const Section section : kSections) {
        const TPane *pane = paneOf(section);
        attached[int(section)] = pane->SplitterWnd() == LeftPanel;
        sizes[int(section)] = pane->PaneSize();
        minimums[int(section)] = pane->MinPaneSize();
    }
    return LeftColumn(LeftPanel->Geometry(), attached, sizes, minimums);
}

void TMain::applyLeftColumn(const LeftColumn &column)
{
    QList<Section> wanted;
    for (int index = 0; index < kSectionCount; ++index) {
        for (const Section section : kSections) {
            if (column.indexOf(section) == index)
                wanted.append(section);
        }
    }
    // Panes after the first difference step out and come back in order, as the column has them.
    int keep = 0;
    while (keep < LeftPanel->PaneCount() && keep < wanted.size()
           && LeftPanel->GetPane(keep) == paneOf(wanted.at(keep)))
        ++keep;
    while (LeftPanel->PaneCount() > keep)
        LeftPanel->RemovePane(LeftPanel->GetPane(LeftPanel->PaneCount() - 1));
    for (const Section section : kSections) {
        if (!column.attached(section))
            paneOf(section)->SetPaneSize(column.size(section));
    }
    for (int i = keep; i < wanted.size(); ++i) {
        TPane *pane = paneOf(wanted.at(i));
        pane->SetPaneSize(column.size(wanted.at(i)));
        pane->SetSplitterWnd(LeftPanel);
        pane->show();
    }
    WritePaneSizes(
        column.attachedSizes(), [this](int index) { return LeftPanel->GetPane(index)->PaneSize(); },
        [this](int index, int size) { LeftPanel->GetPane(index)->SetPaneSize(size); });
}

ViewState TMain::CurrentViewState() const
{
    ViewState state;
    // A project is open while its case table is named; the document variable's read-only mark comes
    // with the document view.
    state.projectOpen = !DataFile.isEmpty();
    state.projectOpening = ProjectOpening;
    // An edit still in the editor counts: Save posts it first.
    state.projectModified = ProjectModified || (Document().TheMemo() && Document().TheMemo()->document()->isModified());
    state.packageReadOnly = Project().PackageReadOnly();
    state.rights = RightsString;
    state.docPanelVisible = !DocPanel->isHidden();
    state.imagePanelVisible = Pictures().PictureShown();
    state.richTextDocument = Document().TheMemo()->saveFormat() == DocumentFormat::Rtf;
    state.documentReadOnly = m_cases->IsCurrentDocReadOnly();
    state.documentDamaged = Document().DocumentDamaged();
    state.viewCodingBarChecked = Viewcodebar1->isChecked();
    state.viewCodePanelChecked = Viewcodepanel1->isChecked();
    state.imageCodingBarChecked = Viewcodingpanel1->isChecked();
    state.imageToolBarChecked = Viewtoolbar2->isChecked();
    state.editorHasToolBar = Document().TheMemo()->toolBar() != nullptr;
    state.toolBar1Visible = !WPToolBar1->isHidden();
    state.toolBar2Visible = !WPToolBar2->isHidden();
    return state;
}

void TMain::applyCommandVisibility(QAction *action, bool visible)
{
    action->setVisible(visible && IsCommandBound(action));
}

void TMain::updateMenuVisibility(QMenu *menu, bool visible)
{
    // An empty menu offers nothing: it waits for its first command.
    menu->menuAction()->setVisible(visible && showsAnItem(menu));
}

void TMain::applyDecision(const ViewDecision &d)
{
    // Every item of the menus is shown once its command is there; the rules below narrow that.
    const QList<QMenu *> menus = {File1, RecordMenu, VariablesMenu, CodeMenu, EditMenu, ImageMenu, RetrievalMenu,
                                  AnalyzeMenu, ExportMenu, TeamworkMenu, Help1, Maintenance1, Backup1, RecordPopupMenu};
    for (QMenu *menu : menus) {
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            if (!action->isSeparator() && !action->menu())
                applyCommandVisibility(action, true);
        }
    }

    // Shown only for a project whose users log on.
    applyCommandVisibility(SwitchCoder, Project().SwitchCoderVisible());

    // By project state
    Properties1->setEnabled(d.propertiesEnabled);
    UsersSettings1->setEnabled(d.propertiesEnabled);
    for (QAction *action : {ExportMenu->menuAction(), TeamworkMenu->menuAction(), Packfile1, Clearallcodings1,
                            RetrieveMisplaced1, Notepad1, AppendDocuments1, AppendDocuments2, Saveas1, BackupCmd})
        action->setEnabled(d.projectCommandsEnabled);
    Save1->setEnabled(d.saveEnabled);

    // Case commands by rights
    for (QAction *action : {Add1, DeleteCases1, AppendDocuments1, AddCase2, DeleteCases2, AppendDocuments2})
        applyCommandVisibility(action, d.caseCommandsVisible);
    CaseCommandsSeparator->setVisible(Add1->isVisible() || DeleteCases1->isVisible()
                                      || AppendDocuments1->isVisible());
    PopupCommandsSeparator->setVisible(AddCase2->isVisible() || DeleteCases2->isVisible()
                                       || AppendDocuments2->isVisible());

    // Variables
    m_cases->DataGrid()->setEditTriggers(d.variablesGridEditable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                                            | QAbstractItemView::AnyKeyPressed
                                                      : QAbstractItemView::NoEditTriggers);
    m_variablesPopupAllowed = d.variablesPopup;

    // Coding
    CanCode = d.canCode;
    CanEditCodebook = d.canEditCodebook;
    applyCommandVisibility(Viewcodebar1, d.viewCodingBarVisible);
    CodingBar->setVisible(d.codingBarVisible);
    m_codingBarPopupAllowed = d.viewCodingBarVisible;
    applyCommandVisibility(Viewcodepanel1, d.viewCodePanelVisible);
    CodePanel->setVisible(d.codePanelVisible);
    applyCommandVisibility(RunLexameter, d.contentAnalysisVisible);
    ContentAnalysisSeparator->setVisible(RunLexameter->isVisible());

    // The editor
    Document().MemoReadOnly()->setChecked(d.readOnly);
    Document().TheMemo()->setReadOnly(d.readOnly);
    WPToolBar2->setEnabled(d.plainToolBarEnabled);
    switch (d.editorToolBar) {
    case EditorToolBar::None:
        Document().TheMemo()->setToolBar(nullptr);
        break;
    case EditorToolBar::RichText:
        Document().TheMemo()->setToolBar(WPToolBar1);
        break;
    case EditorToolBar::PlainText:
        Document().TheMemo()->setToolBar(WPToolBar2);
        break;
    case EditorToolBar::Keep:
        break;
    }
    WPToolBar1->EnableToolButtons();

    // Menus last: a menu shows when its rule allows and it has an item to show.
    updateMenuVisibility(Backup1, true);
    updateMenuVisibility(Maintenance1, true);
    updateMenuVisibility(File1, true);
    updateMenuVisibility(AnalyzeMenu, d.analyzeMenu);
    updateMenuVisibility(RetrievalMenu, d.retrieveMenu);
    updateMenuVisibility(RecordMenu, d.casesMenu);
    updateMenuVisibility(CodeMenu, d.codesMenu);
    updateMenuVisibility(EditMenu, d.documentMenu);
    updateMenuVisibility(ImageMenu, d.imageMenu);
    updateMenuVisibility(VariablesMenu, d.variablesMenu);
    updateMenuVisibility(ExportMenu, true);
    updateMenuVisibility(TeamworkMenu, true);
    updateMenuVisibility(Help1, true);
}

void TMain::popupIfFilled(QMenu *menu, const QPoint &globalPoint, bool allowed)
{
    if (allowed && showsAnItem(menu))
        menu->popup(globalPoint);
}

void TMain::ResetView(QObject *)
{
    CaseListStale = true;
    LeftPanel->SetThickness(3);
    const ViewState state = CurrentViewState();
    const ViewDecision decision = DecideView(state);

    syncLeftColumnHeight();
    LeftColumn column = currentLeftColumn();
    SectionFlags flags = Sections();
    const ArrangeResult arranged =
        ArrangeLeftColumn(column, flags, decision.variableSection, decision.codeSection, state.projectOpen);
    applyLeftColumn(column);
    // A code section shown again shows the codebook as the settings file holds it.
    if (arranged.codebookToLoad && state.projectOpen && !state.projectOpening)
        Codes().LoadCodebookViews();
    storeSections(flags);
    applyDecision(decision);

    if (state.projectOpen) {
        LeftPanel->show();
        RightPanel->show();
    } else {
        RightPanel->hide();
        LeftPanel->hide();
    }
    // The pictures are brought in line with the column as it now is.
    column = currentLeftColumn();
    flags = Sections();
    MaxCode->setIcon(OnlyOpenSection(column, flags, Section::Codes) ? MinImage->icon() : MaxImage->icon());
    MaxVar->setIcon(OnlyOpenSection(column, flags, Section::Variables) ? MinImage->icon() : MaxImage->icon());
    MaxRec->setIcon(OnlyOpenSection(column, flags, Section::Cases) ? MinImage->icon() : MaxImage->icon());
    LeftPanelPaneResize();
}

void TMain::ResetGraphics()
{
    const auto picture = [this](const TPane *pane) {
        return pane->height() > kOpenPaneHeight ? UpImage->icon() : dnImage->icon();
    };
    RecImage->setIcon(picture(Pane1));
    VarImage->setIcon(picture(Pane2));
    CodeImage->setIcon(picture(Pane3));
}

void TMain::LeftPanelPaneResize()
{
    // Only a column that is shown says which sections are open.
    if (!LeftPanel->isHidden()) {
        SectionFlags flags = Sections();
        ReadSectionFlags(currentLeftColumn(), flags);
        storeSections(flags);
    }
    ResetGraphics();
}

void TMain::stretchVariableGrid()
{
    // The value column ends at the grid's right edge.
    QTableWidget *DataGrid = m_cases->DataGrid();
    const int width = DataGrid->viewport()->width() - DataGrid->columnWidth(0);
    if (width > 0)
        DataGrid->setColumnWidth(1, width);
}

void TMain::LeftPanelResize()
{
    stretchVariableGrid();
    if (LeftPanel->isHidden())
        return;
    // The splitter scaled every pane to its new height; closed sections keep only their caption.
    LeftColumn column = currentLeftColumn();
    KeepClosedSectionsShut(column, Sections());
    applyLeftColumn(column);
}

void TMain::RecImageClick()
{
    syncLeftColumnHeight();
    LeftColumn column = currentLeftColumn();
    SectionFlags flags = Sections();
    ToggleSection(column, flags, Section::Cases);
    applyLeftColumn(column);
    storeSections(flags);
    ResetView(RecImage);
}

void TMain::VarImageClick()
{
    syncLeftColumnHeight();
    LeftColumn column = currentLeftColumn();
    SectionFlags flags = Sections();
    ToggleSection(column, flags, Section::Variables);
    applyLeftColumn(column);
    storeSections(flags);
    ResetView(VarImage);
}

void TMain::Code2Click()
{
    SectionFlags flags = Sections();
    ToggleCodeSection(flags);
    storeSections(flags);
    ResetView(CodeImage);
}

void TMain::MaxRecClick()
{
    SectionFlags flags = Sections();
    MaximiseSection(currentLeftColumn(), flags, Section::Cases);
    storeSections(flags);
    ResetView(MaxRec);
}

void TMain::MaxVarClick()
{
    SectionFlags flags = Sections();
    MaximiseSection(currentLeftColumn(), flags, Section::Variables);
    storeSections(flags);
    ResetView(MaxVar);
}

void TMain::MaxCodeClick()
{
    SectionFlags flags = Sections();
    MaximiseSection(currentLeftColumn(), flags, Section::Codes);
    storeSections(flags);
    ResetView(MaxCode);
}

void TMain::Hidecode1Click()
{
    Code2->setChecked(false);
    ResetView(Hidecode1);
}

void TMain::Hidepanel1Click()
{
    Variable2->setChecked(false);
    ResetView(Hidepanel1);
}

void TMain::Viewcodebar1Click()
{
    CodingBar->setVisible(Viewcodebar1->isChecked() && Viewcodebar1->isVisible());
}

void TMain::Viewcodepanel1Click()
{
    const bool show = Viewcodepanel1->isChecked() && HasRight(RightCodingFeatures)
                      && Document().TheMemo()->saveFormat() == DocumentFormat::Rtf;
    CodePanel->setVisible(show);
    if (show && CodePanel->width() < 100) {
        const int total = Splitter2->width() - Splitter2->handleWidth();
        Splitter2->setSizes({std::max(total - 100, 10), 100});
    }
}

void TMain::SetActivePane(int pane)
{
    m_activePane = pane;
    SectionCaption *const captions[] = {CaptionCase, CaptionVariable, CaptionCode, CaptionText};
    for (int i = 0; i < 4; ++i)
        captions[i]->setActive(i + 1 == pane);
}

void TMain::Splitter1Moved()
{
    Coding().SetLayoutChanged();
    Document().TheMemo()->viewport()->update();
}

void TMain::Splitter2moved()
{
    Coding().SetLayoutChanged();
    Document().TheMemo()->viewport()->update();
}

void TMain::ShowCaretPosition()
{
    if (!Document().TheMemo() || !StatusPanel3 || ProjectLoading || DataFile.isEmpty())
        return;
    const QTextCursor cursor = Document().TheMemo()->textCursor();
    StatusPanel3->setText(tr(" Par %1, Col %2  ").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}

void TMain::WPToolBar2MouseDown()
{
    SetActivePane(4);
    // The case-id upgrade gives every case a new id: nothing happens before the user agrees.
    if (SettingsFile.isEmpty() || !IsCommandBound(UpgradeProject1))
        return;
    if (AskYesNo(tr("Give every case of this project a new case id?")))
        UpgradeProject1->trigger();
}

void TMain::SetPaneShares(int casePercent, int variablePercent)
{
    syncLeftColumnHeight();
    const int height = LeftPanel->height();
    Pane1->SetPaneSize(PaneSizeFromPercent(casePercent, height));
    Pane2->SetPaneSize(PaneSizeFromPercent(variablePercent, height));
}

std::pair<int, int> TMain::PaneShares() const
{
    const int height = LeftPanel->height();
    return {PanePercentFromSize(Pane1->PaneSize(), height), PanePercentFromSize(Pane2->PaneSize(), height)};
}

void TMain::ReadWindowSizes()
{
    const QString options = u"OPTIONS"_s;
    const int codePanel = StoredSize(ReadAppSetting(options, u"Code Panel"_s), kCodePanelDefault, kCodePanelMinimum);
    const int leftPanel = StoredLeftPanelWidth(ReadAppSetting(options, u"Left panel"_s));

    syncLeftColumnHeight();
    LeftPanel->resize(leftPanel, LeftPanel->height());
    const int splitterWidth = Splitter1->width() - Splitter1->handleWidth();
    Splitter1->setSizes({leftPanel, std::max(splitterWidth - leftPanel, 1)});

    const int third = LeftPanel->height() / 3;
    // "Pane 3" is kept too, but the code pane, last in the column, takes what the other two leave.
    LeftColumn column = currentLeftColumn();
    column.setSize(Section::Cases, StoredSize(ReadAppSetting(options, u"Pane 1"_s), third));
    column.setSize(Section::Variables, StoredSize(ReadAppSetting(options, u"Pane 2"_s), third));
    applyLeftColumn(column);

    CodePanel->resize(codePanel, CodePanel->height());
    const int documentWidth = Splitter2->width() - Splitter2->handleWidth();
    Splitter2->setSizes({std::max(documentWidth - codePanel, 10), codePanel});
    m_sizesRead = true;
}

void TMain::captureWindowSizes()
{
    // Only a laid-out window that shows a project has sizes worth keeping: without a project the left
    // column is hidden and one pixel wide.
    if (!m_sizesRead || LeftPanel->isHidden() || LeftPanel->width() < kLeftPanelMinimum)
        return;
    m_keptSizes.codePanel = CodePanel->isHidden() ? m_keptSizes.codePanel : CodePanel->width();
    m_keptSizes.leftPanel = LeftPanel->width();
    m_keptSizes.panes = {Pane1->PaneSize(), Pane2->PaneSize(), Pane3->PaneSize()};
    m_keptSizes.valid = true;
}

void TMain::WriteWindowSizes()
{
    captureWindowSizes();
    if (!m_keptSizes.valid)
        return;
    const QString options = u"OPTIONS"_s;
    if (m_keptSizes.codePanel >= kCodePanelMinimum)
        WriteAppSetting(options, u"Code Panel"_s, QString::number(m_keptSizes.codePanel));
    WriteAppSetting(options, u"Left panel"_s, QString::number(m_keptSizes.leftPanel));
    WriteAppSetting(options, u"Pane 1"_s, QString::number(m_keptSizes.panes[0]));
    WriteAppSetting(options, u"Pane 2"_s, QString::number(m_keptSizes.panes[1]));
    WriteAppSetting(options, u"Pane 3"_s, QString::number(m_keptSizes.panes[2]));
}

bool TMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_cases->RecordList() || watched == m_cases->DBGrid1())
            RecordListEnter();
        else if (watched == m_cases->DataGrid())
            SetActivePane(2);
        else if (watched == Codes().CodeTree())
            SetActivePane(3);
        else if (watched == Document().TheMemo())
            SetActivePane(4);
    } else if (event->type() == QEvent::Resize && watched == CaptionCase) {
        CaptionCaseResize();
    } else if (event->type() == QEvent::Resize && watched == m_cases->DataGrid()->viewport()) {
        // The grid takes its new width after the column laid its panes out.
        stretchVariableGrid();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMain::ApplyColorScheme(int index)
{
    const SchemeColors colors = SchemeColorsOf(index);
    for (QWidget *widget : std::initializer_list<QWidget *>{CodingBar, RightPanel, centralWidget()})
        ApplyPageColor(widget);
    for (SectionCaption *caption : {CaptionCase, CaptionVariable, CaptionCode, CaptionText}) {
        if (caption)
            caption->setColors(colors.border, colors.border.darker(130), colors.tabText);
    }
    SetActivePane(1);
    StyleFormControls(this);
}

void TMain::ForgetProjectViews()
{
    captureWindowSizes();
    CaseListStale = true;
    Document().ForgetDocumentVariable();
    Codes().ClearCodebookViews();
    Pictures().ClearImageView();
    m_cases->ClearCaseList();
    if (Document().TextList())
        Document().TextList()->clear();
    // The status bar tells nothing of a closed project.
    for (QLabel *panel : {StatusPanel1, StatusPanel2, StatusPanel3}) {
        if (panel)
            panel->clear();
    }
    ResetView(this);
}
