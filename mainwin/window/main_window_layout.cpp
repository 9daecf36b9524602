// TMain: the layout of the window and ResetView, which brings it into line with the open project, the
// coder's rights and the view settings.

#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"
#include "mainwin/window/pictures_controller.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/panes_controller.h"
#include "mainwin/window/view_controller.h"
#include "mainwin/forms/layout_widgets.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/widgets/splitter_wnd.h"
#include "store/forms/control_sizing.h"
#include "store/message_boxes.h"
#include "store/program_settings.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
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

// True when the menu holds an item that is shown (a submenu counts when it shows an item itself).
bool showsAnItem(const QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    return std::any_of(actions.cbegin(), actions.cend(),
                       [](const QAction *action) { return !action->isSeparator() && action->isVisible(); });
}

} // namespace

// Gathers project, widget and menu check states into one value and changes nothing. ResetView
// takes it before applyDecision runs, because that method alters things read here, such as the
// editor's tool bar.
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
    // isHidden asks whether the widget itself was hidden, whereas isVisible would also be false
    // while a parent or the window is not shown. The tool bars below are read the same way.
    state.docPanelVisible = !DocPanel->isHidden();
    state.imagePanelVisible = Pictures().PictureShown();
    state.richTextDocument = Document().TheMemo()->saveFormat() == DocumentFormat::Rtf;
    // With the case table open but no document to edit (no document variable, no case shown) the editor holds
    // nothing that is stored.
    state.documentReadOnly = m_cases->IsCurrentDocReadOnly()
                             || (DM && DM->Table1.isOpen() && !Document().DocumentEditable());
    state.documentDamaged = Document().DocumentDamaged();
    state.viewCodingBarChecked = Viewcodebar1->isChecked();
    state.viewCodePanelChecked = Viewcodepanel1->isChecked();
    state.imageCodingBarChecked = Viewcodingpanel1->isChecked();
    state.imageToolBarChecked = Viewtoolbar2->isChecked();
    state.editorHasToolBar = Document().TheMemo()->toolBar() != nullptr;
    state.toolBar1Visible = !View().RichTextToolBar()->isHidden();
    state.toolBar2Visible = !View().PlainTextToolBar()->isHidden();
    return state;
}

// A rule can only take a bound command away: with no handler bound the item stays hidden even when
// visible is true.
void TMain::applyCommandVisibility(QAction *action, bool visible)
{
    action->setVisible(visible && IsCommandBound(action));
}

// Sets the menu's own entry in the menu bar or parent menu. Because showsAnItem reads the
// visibility of the items, these must be settled before the call, and a nested menu before the one
// that holds it.
void TMain::updateMenuVisibility(QMenu *menu, bool visible)
{
    // An empty menu offers nothing: it waits for its first command.
    menu->menuAction()->setVisible(visible && showsAnItem(menu));
}

// Applies one decision to the menus, panels and editor. Item visibility is first rebuilt from the
// bound commands, so an item that an earlier decision hid can come back; a rule placed before that
// loop would be overwritten by it.
void TMain::applyDecision(const ViewDecision &d)
{
    // Every item of the menus is shown once its command is there; the rules below narrow that.
    const QList<QMenu *> menus = {File1, RecordMenu, VariablesMenu, CodeMenu, EditMenu, ImageMenu, RetrievalMenu,
                                  AnalyzeMenu, ExportMenu, TeamworkMenu, Help1, Maintenance1, Backup1, RecordPopupMenu};
    for (QMenu *menu : menus) {
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            // Submenu entries are left out because updateMenuVisibility decides them from their
            // contents, and separators because they follow their neighbours.
            if (!action->isSeparator() && !action->menu())
                applyCommandVisibility(action, true);
        }
    }

    // Shown only for a project whose users log on.
    applyCommandVisibility(SwitchCoder, Project().SwitchCoderVisible());

    // By project state
    Properties1->setEnabled(d.propertiesEnabled);
    UsersSettings1->setEnabled(d.propertiesEnabled);
    // This only greys the commands out. AppendDocuments1 and AppendDocuments2 also appear in the
    // rights rule below, which decides whether they are shown at all, so both rules must allow
    // them before they can be used.
    for (QAction *action : {ExportMenu->menuAction(), TeamworkMenu->menuAction(), Packfile1, Clearallcodings1,
                            RetrieveMisplaced1, Notepad1, AppendDocuments1, AppendDocuments2, Saveas1, BackupCmd})
        action->setEnabled(d.projectCommandsEnabled);
    Save1->setEnabled(d.saveEnabled);

    // Case commands by rights
    for (QAction *action : {Add1, DeleteCases1, AppendDocuments1, AddCase2, DeleteCases2, AppendDocuments2})
        applyCommandVisibility(action, d.caseCommandsVisible);
    // The separator follows the resulting visibility of the items, not d.caseCommandsVisible, so
    // it also disappears when the right is there but none of the three commands is bound.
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
    View().PlainTextToolBar()->setEnabled(d.plainToolBarEnabled);
    // None detaches the tool bar, while Keep leaves whatever is attached. The result feeds back:
    // the next CurrentViewState reports through editorHasToolBar whether one is attached.
    switch (d.editorToolBar) {
    case EditorToolBar::None:
        Document().TheMemo()->setToolBar(nullptr);
        break;
    case EditorToolBar::RichText:
        Document().TheMemo()->setToolBar(View().RichTextToolBar());
        break;
    case EditorToolBar::PlainText:
        Document().TheMemo()->setToolBar(View().PlainTextToolBar());
        break;
    case EditorToolBar::Keep:
        break;
    }
    View().RichTextToolBar()->EnableToolButtons();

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

// Does nothing when the popup is not allowed or has no visible item, so no empty frame appears.
// QMenu::popup returns at once and does not wait for a choice.
void TMain::popupIfFilled(QMenu *menu, const QPoint &globalPoint, bool allowed)
{
    if (allowed && showsAnItem(menu))
        menu->popup(globalPoint);
}

// Brings the whole window into line and can be called after any change of project, rights or view
// settings; the argument is ignored. One snapshot serves both the column's arrangement and the
// decision, so the two cannot work from different states. The pictures come last because they
// depend on the column's final visibility.
void TMain::ResetView(QObject *)
{
    CaseListStale = true;
    m_panes->Column()->SetThickness(3);
    const ViewState state = CurrentViewState();
    const ViewDecision decision = DecideView(state);
    m_panes->ArrangeColumn(state, decision);
    applyDecision(decision);

    if (state.projectOpen) {
        m_panes->Column()->show();
        RightPanel->show();
    } else {
        RightPanel->hide();
        m_panes->Column()->hide();
    }
    // The pictures are brought in line with the column as it now is.
    m_panes->UpdatePictures();
}

void TMain::Viewcodebar1Click()
{
    // The item's own visibility carries the last decision: applyDecision hides Viewcodebar1 when
    // the bar is not offered, so a check mark left over from before cannot bring the bar back.
    CodingBar->setVisible(Viewcodebar1->isChecked() && Viewcodebar1->isVisible());
}

void TMain::Viewcodepanel1Click()
{
    // The coding right and the document format are tested afresh here, since the check mark only
    // records what the user asked for.
    const bool show = Viewcodepanel1->isChecked() && HasRight(RightCodingFeatures)
                      && Document().TheMemo()->saveFormat() == DocumentFormat::Rtf;
    CodePanel->setVisible(show);
    if (show && CodePanel->width() < 100) {
        const int total = Splitter2->width() - Splitter2->handleWidth();
        // A panel narrower than 100 pixels is opened to 100. With 800 pixels to share, the
        // document gets 700; with 60, the floor of 10 replaces -40, and QSplitter scales both
        // sizes to the space there is.
        Splitter2->setSizes({std::max(total - 100, 10), 100});
    }
}

// Panes count from 1: cases, variables, codes, document text. The array counts from 0, hence i +
// 1, so pane 3 marks captions[2] and clears the other three. A number outside 1 to 4 leaves no
// caption active.
void TMain::SetActivePane(int pane)
{
    m_activePane = pane;
    SectionCaption *const captions[] = {m_panes->Caption(Section::Cases), m_panes->Caption(Section::Variables),
                                        m_panes->Caption(Section::Codes), CaptionText};
    for (int i = 0; i < 4; ++i)
        captions[i]->setActive(i + 1 == pane);
}

void TMain::ReadWindowSizes()
{
    const QString options = u"OPTIONS"_s;
    const int codePanel = StoredSize(ReadAppSetting(options, u"Code Panel"_s), kCodePanelDefault, kCodePanelMinimum);
    const int leftPanel = StoredLeftPanelWidth(ReadAppSetting(options, u"Left panel"_s));

    m_panes->ResizeColumn(leftPanel);
    const int splitterWidth = Splitter1->width() - Splitter1->handleWidth();
    // The handle takes part of the width, so it is subtracted first: 1205 pixels with a handle of
    // 5 and a left panel of 300 leave 900 for the right side. The floor of 1 keeps the size
    // positive in a narrow window.
    Splitter1->setSizes({leftPanel, std::max(splitterWidth - leftPanel, 1)});
    m_panes->ReadPaneSizes();

    CodePanel->resize(codePanel, CodePanel->height());
    const int documentWidth = Splitter2->width() - Splitter2->handleWidth();
    Splitter2->setSizes({std::max(documentWidth - codePanel, 10), codePanel});
    // From here on captureWindowSizes may record sizes. Set any earlier, it would let start-up
    // widths replace the stored ones.
    m_sizesRead = true;
}

void TMain::captureWindowSizes()
{
    // Only a laid-out window that shows a project has sizes worth keeping: without a project the left
    // column is hidden and one pixel wide.
    const QWidget *column = m_panes->Column();
    if (!m_sizesRead || column->isHidden() || column->width() < kLeftPanelMinimum)
        return;
    // A hidden code panel has no current width of interest, so the last one captured is kept.
    m_keptSizes.codePanel = CodePanel->isHidden() ? m_keptSizes.codePanel : CodePanel->width();
    m_keptSizes.leftPanel = column->width();
    m_keptSizes.panes = m_panes->PaneSizes();
    m_keptSizes.valid = true;
}

// Captures once more, then stores what is kept. If that capture is refused, for example because
// the project is already closed and the column hidden, the sizes from an earlier capture are still
// written.
void TMain::WriteWindowSizes()
{
    captureWindowSizes();
    if (!m_keptSizes.valid)
        return;
    const QString options = u"OPTIONS"_s;
    // A kept width below the minimum is not written, so the stored setting remains as it was.
    if (m_keptSizes.codePanel >= kCodePanelMinimum)
        WriteAppSetting(options, u"Code Panel"_s, QString::number(m_keptSizes.codePanel));
    WriteAppSetting(options, u"Left panel"_s, QString::number(m_keptSizes.leftPanel));
    WriteAppSetting(options, u"Pane 1"_s, QString::number(m_keptSizes.panes[0]));
    WriteAppSetting(options, u"Pane 2"_s, QString::number(m_keptSizes.panes[1]));
    WriteAppSetting(options, u"Pane 3"_s, QString::number(m_keptSizes.panes[2]));
}

// Only watches focus to move the active caption. The event is passed on to QMainWindow in every
// case, so the widget still receives its focus unless the base class filters it.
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
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMain::ApplyColorScheme(int index)
{
    const SchemeColors colors = SchemeColorsOf(index);
    for (QWidget *widget : std::initializer_list<QWidget *>{CodingBar, RightPanel, centralWidget()})
        ApplyPageColor(widget);
    for (SectionCaption *caption : {m_panes->Caption(Section::Cases), m_panes->Caption(Section::Variables),
                                    m_panes->Caption(Section::Codes), CaptionText}) {
        if (caption)
            caption->setColors(colors.border, colors.border.darker(130), colors.tabText);
    }
    SetActivePane(1);
    StyleFormControls(this);
}

// Clears the views of a project that is being closed. The sizes are captured first because
// ResetView, once no project is open, hides the left column, and captureWindowSizes refuses a
// hidden column.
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
