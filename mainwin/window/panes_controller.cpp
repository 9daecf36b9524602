// PanesController: the left column of the main window and its three sections.

#include "mainwin/window/panes_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/forms/layout_widgets.h"
#include "platform/widgets/splitter_wnd.h"
#include "store/settings_access.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Builds the left column with its case, variable and code sections, and keeps pane sizes, open
// flags and caption pictures in step. Changes are mostly worked out on values: currentLeftColumn
// reads the panes into a LeftColumn, outside functions alter it together with a SectionFlags, then
// applyLeftColumn and storeSections write both back. Some commands change just the flags and leave
// the panes to the window's ResetView. createLeftColumn has to run first, since it makes the
// panes, captions and actions that the other methods use.
constexpr std::array<Section, kSectionCount> kSections{Section::Cases, Section::Variables, Section::Codes};

} // namespace

PanesController::PanesController(TMain &window)
    : QObject(&window)
    , m_window(window)
{
}

// The three checkable actions under Garbage1 are the store of which sections are open: Sections
// reads them and storeSections writes them. They start checked, so the column begins with every
// section marked open.
void PanesController::createSectionFlags()
{
    Garbage1 = new QMenu(tr("Garbage"), &m_window);
    Garbage1->setObjectName(u"Garbage1"_s);
    Record1 = m_window.addMenuAction(Garbage1, u"Record1"_s, tr("Record"));
    Variable2 = m_window.addMenuAction(Garbage1, u"Variable2"_s, tr("Variable"));
    Code2 = m_window.addMenuAction(Garbage1, u"Code2"_s, tr("Code"));
    for (QAction *flag : {Record1, Variable2, Code2}) {
        flag->setCheckable(true);
        flag->setChecked(true);
    }
    Hidecode1 = new QAction(tr("Hide Code Panel"), &m_window);
    Hidecode1->setObjectName(u"Hidecode1"_s);
    Hidepanel1 = new QAction(tr("Hide Variable Panel"), &m_window);
    Hidepanel1->setObjectName(u"Hidepanel1"_s);
    m_window.BindCommand(Hidecode1, [this] { Hidecode1Click(); });
    m_window.BindCommand(Hidepanel1, [this] { Hidepanel1Click(); });
}

// Returns the column without a parent; the caller has to place it. syncLeftColumnHeight later
// takes the height from that parent, so until then it has nothing to adjust to.
QWidget *PanesController::createLeftColumn()
{
    // The actions must exist before the captions, since Hidepanel1 and Hidecode1 are added to them
    // as context menus further down.
    createSectionFlags();
    LeftPanel = new TSplitterWnd;
    LeftPanel->setObjectName(u"LeftPanel"_s);
    LeftPanel->SetOrientation(TOrientation::swHorizontal);
    LeftPanel->SetThickness(3);
    LeftPanel->SetBarStyle(TBarStyle::sbSolid);
    LeftPanel->setMinimumWidth(1);
    LeftPanel->resize(219, LeftPanel->height());

    const auto makePane = [this](const QString &name, int size, int minimum) {
        auto *pane = new TPane(LeftPanel);
        pane->setObjectName(name);
        pane->SetMinPaneSize(minimum);
        pane->SetPaneSize(size);
        return pane;
    };
    Pane1 = makePane(u"Pane1"_s, 52, 23);
    Pane2 = makePane(u"Pane2"_s, 52, 23);
    Pane3 = makePane(u"Pane3"_s, 502, 21);
    QPalette white = Pane1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Pane1->setPalette(white);

    // Cases
    QVBoxLayout *cases = StackLayout(Pane1);
    CaptionCase = new SectionCaption(u"CaptionCase"_s, tr(" CASES:"), 21, Pane1);
    RecImage = CaptionCase->addPicture(u"RecImage"_s, tr("Open/close section"), 15);
    MaxRec = CaptionCase->addPicture(u"MaxRec"_s, tr("Maximize/restore window"), 12);
    // The section's body may shrink to nothing: a closed section keeps its caption whole.
    auto *caseBody = new QWidget(Pane1);
    caseBody->setMinimumHeight(1);
    QVBoxLayout *caseList = StackLayout(caseBody);
    // The tree and the grids come from the cases controller; adding them to a layout here moves
    // them into the column, while the controller goes on filling them.
    QTreeWidget *RecordList = m_window.Cases().RecordList();
    QTableView *DBGrid1 = m_window.Cases().DBGrid1();
    RecordList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RecordList, &QTreeWidget::customContextMenuRequested, this, [this, RecordList](const QPoint &point) {
        // The menu is looked up by name at the click, so it may be created after this column. The
        // point is given in viewport coordinates, hence the mapping through the viewport.
        m_window.popupIfFilled(m_window.findChild<QMenu *>(u"RecordPopupMenu"_s),
                               RecordList->viewport()->mapToGlobal(point), true);
    });
    // Tree and grid share the body with equal stretch, so when one of them is hidden the other
    // fills it.
    caseList->addWidget(RecordList, 1);
    caseList->addWidget(DBGrid1, 1);
    cases->addWidget(CaptionCase);
    cases->addWidget(caseBody, 1);

    // Variables
    QVBoxLayout *variables = StackLayout(Pane2);
    CaptionVariable = new SectionCaption(u"CaptionVariable"_s, tr(" VARIABLES"), 20, Pane2);
    VarImage = CaptionVariable->addPicture(u"VarImage"_s, tr("Open/close section"), 15);
    MaxVar = CaptionVariable->addPicture(u"MaxVar"_s, tr("Maximize/restore window"), 12);
    auto *variableBody = new QWidget(Pane2);
    variableBody->setMinimumHeight(1);
    QVBoxLayout *variableGrid = StackLayout(variableBody);
    QTableWidget *DataGrid = m_window.Cases().DataGrid();
    variableGrid->addWidget(DataGrid, 1);
    variables->addWidget(CaptionVariable);
    variables->addWidget(variableBody, 1);
    // With this policy Qt builds the caption's right-click menu from the actions added to it, here
    // the one that hides the panel.
    CaptionVariable->setContextMenuPolicy(Qt::ActionsContextMenu);
    CaptionVariable->addAction(Hidepanel1);

    // Codes
    QVBoxLayout *codes = StackLayout(Pane3);
    CaptionCode = new SectionCaption(u"CaptionCode"_s, tr(" CODES"), 20, Pane3);
    CodeImage = CaptionCode->addPicture(u"CodeImage"_s, tr("Open/close window"), 15);
    MaxCode = CaptionCode->addPicture(u"MaxCode"_s, tr("Maximize/restore window"), 12);
    auto *codeBody = new QWidget(Pane3);
    codeBody->setMinimumHeight(1);
    QVBoxLayout *codeTree = StackLayout(codeBody);
    // The search bar and the tree are the codebook's.
    QTreeWidget *codeList = m_window.Codes().CodeTree();
    codeTree->addWidget(m_window.Codes().SearchPanel());
    codeTree->addWidget(codeList, 1);
    codes->addWidget(CaptionCode);
    codes->addWidget(codeBody, 1);
    CaptionCode->setContextMenuPolicy(Qt::ActionsContextMenu);
    CaptionCode->addAction(Hidecode1);

    connect(RecImage, &QToolButton::clicked, this, &PanesController::RecImageClick);
    connect(VarImage, &QToolButton::clicked, this, &PanesController::VarImageClick);
    // The code button goes to Code2Click, which changes flags alone, while the buttons of the
    // other two sections also resize the panes themselves.
    connect(CodeImage, &QToolButton::clicked, this, &PanesController::Code2Click);
    connect(MaxRec, &QToolButton::clicked, this, &PanesController::MaxRecClick);
    connect(MaxVar, &QToolButton::clicked, this, &PanesController::MaxVarClick);
    connect(MaxCode, &QToolButton::clicked, this, &PanesController::MaxCodeClick);
    connect(CaptionCase, &SectionCaption::pressed, &m_window, &TMain::CaptionCaseClick);
    connect(CaptionVariable, &SectionCaption::pressed, &m_window, [this] { m_window.SetActivePane(2); });
    connect(CaptionCode, &SectionCaption::pressed, &m_window, [this] { m_window.SetActivePane(3); });
    // Connected after the panes are made, so their first sizing does not run handlers that rely on
    // the whole column.
    connect(LeftPanel, &TSplitterWnd::PaneResize, this, &PanesController::LeftPanelPaneResize);
    connect(LeftPanel, &TSplitterWnd::Resized, this, &PanesController::LeftPanelResize);
    // The window makes the pane of a focused view the active one.
    for (QWidget *watched : std::initializer_list<QWidget *>{RecordList, DBGrid1, DataGrid, codeList})
        watched->installEventFilter(&m_window);
    // The case grid's first column follows the caption's width; the variables grid's value column its width.
    CaptionCase->installEventFilter(this);
    // A table's usable width is that of its viewport, so the filter sits there and not on the
    // grid, whose resize may come before the viewport has its new width.
    DataGrid->viewport()->installEventFilter(this);
    return LeftPanel;
}

bool PanesController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == CaptionCase)
            CaptionCaseResize();
        else if (watched == m_window.Cases().DataGrid()->viewport())
            stretchVariableGrid();   // the grid takes its new width after the column laid its panes out
    }
    // The base class answers false, so the resize still reaches the widget; the filter reacts to
    // it without consuming it.
    return QObject::eventFilter(watched, event);
}

SectionCaption *PanesController::Caption(Section section) const
{
    // There is no default case, so a compiler can warn when a section is added without a caption.
    // The null at the end is for a value outside the enum.
    switch (section) {
    case Section::Cases:
        return CaptionCase;
    case Section::Variables:
        return CaptionVariable;
    case Section::Codes:
        return CaptionCode;
    }
    return nullptr;
}

// Callers use the result without a null test, so a new section needs its case here before it is
// added to kSections.
TPane *PanesController::paneOf(Section section) const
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

std::array<int, kSectionCount> PanesController::PaneSizes() const
{
    return {Pane1->PaneSize(), Pane2->PaneSize(), Pane3->PaneSize()};
}

SectionFlags PanesController::Sections() const
{
    // The stored tags supply the other fields, but the open states are read from the actions,
    // because commands such as Hidecode1Click change an action directly without going through
    // storeSections.
    SectionFlags flags = m_sectionTags;
    flags.open = {Record1->isChecked(), Variable2->isChecked(), Code2->isChecked()};
    return flags;
}

void PanesController::storeSections(const SectionFlags &flags)
{
    m_sectionTags = flags;
    Record1->setChecked(flags.isOpen(Section::Cases));
    Variable2->setChecked(flags.isOpen(Section::Variables));
    Code2->setChecked(flags.isOpen(Section::Codes));
}

void PanesController::syncLeftColumnHeight()
{
    // A hidden column is not laid out; its sizes must count from the height it will be shown with.
    const QWidget *splitter = LeftPanel->parentWidget();
    // Without a parent the height counts as 0 and nothing is resized. A hidden column 480 high in
    // a splitter of 700 becomes 700 high and keeps its width.
    const int height = splitter ? splitter->height() : 0;
    if (LeftPanel->isHidden() && height > 0 && LeftPanel->height() != height)
        LeftPanel->resize(LeftPanel->width(), height);
}
LeftColumn PanesController::currentLeftColumn() const
{
    // Layout is brought up to date first; otherwise the sizes read below could be those from
    // before the last change.
    LeftPanel->LayoutPanes();
    std::array<bool, kSectionCount> attached{};
    std::array<int, kSectionCount> sizes{};
    std::array<int, kSectionCount> minimums{};
    for (const Section section : kSections) {
        const TPane *pane = paneOf(section);
        // A pane taken out of the column still has a size, so it is recorded as detached together
        // with the size it should come back with.
        attached[int(section)] = pane->SplitterWnd() == LeftPanel;
        sizes[int(section)] = pane->PaneSize();
        minimums[int(section)] = pane->MinPaneSize();
    }
    return LeftColumn(LeftPanel->Geometry(), attached, sizes, minimums);
}

// Makes the real panes match the given column: which sections are attached, in what order and how
// large. Panes at the front that already agree are left in place, so a mere change of sizes
// removes and adds nothing.
void PanesController::applyLeftColumn(const LeftColumn &column)
{
    // Collects the sections in the order of their position in the column; a section whose index
    // matches no position stays out of the list.
    QList<Section> wanted;
    for (int index = 0; index < kSectionCount; ++index) {
        for (const Section section : kSections) {
            if (column.indexOf(section) == index)
                wanted.append(section);
        }
    }
    // Panes after the first difference step out and come back in order, as the column has them.
    int keep = 0;
    // With Cases and Codes in place and Cases, Variables, Codes wanted, this stops at 1: Codes is
    // taken out, then Variables and Codes are added in that order.
    while (keep < LeftPanel->PaneCount() && keep < wanted.size()
           && LeftPanel->GetPane(keep) == paneOf(wanted.at(keep)))
        ++keep;
    // Panes are taken from the end, so the positions of the ones to keep do not shift.
    while (LeftPanel->PaneCount() > keep)
        LeftPanel->RemovePane(LeftPanel->GetPane(LeftPanel->PaneCount() - 1));
    for (const Section section : kSections) {
        // A detached pane is given its size as well, since currentLeftColumn reads it from there
        // the next time.
        if (!column.attached(section))
            paneOf(section)->SetPaneSize(column.size(section));
    }
    for (int i = keep; i < wanted.size(); ++i) {
        TPane *pane = paneOf(wanted.at(i));
        // The size is set before the pane joins the splitter, so it does not enter with an old
        // one.
        pane->SetPaneSize(column.size(wanted.at(i)));
        pane->SetSplitterWnd(LeftPanel);
        pane->show();
    }
    // The sizes are written once more when all panes are in place. The index here is the position
    // in the splitter, not the section's number, so it stays right when a section is detached.
    WritePaneSizes(
        column.attachedSizes(), [this](int index) { return LeftPanel->GetPane(index)->PaneSize(); },
        [this](int index, int size) { LeftPanel->GetPane(index)->SetPaneSize(size); });
}


// Fits the column to a view decision: the present state is read, ArrangeLeftColumn alters column
// and flags in place, and both are written back. The height is synchronised first, because a
// hidden column could otherwise be arranged for a height it will not have.
void PanesController::ArrangeColumn(const ViewState &state, const ViewDecision &decision)
{
    syncLeftColumnHeight();
    LeftColumn column = currentLeftColumn();
    SectionFlags flags = Sections();
    const ArrangeResult arranged =
        ArrangeLeftColumn(column, flags, decision.variableSection, decision.codeSection, state.projectOpen);
    applyLeftColumn(column);
    // A code section shown again shows the codebook as the settings file holds it.
    if (arranged.codebookToLoad && state.projectOpen && !state.projectOpening)
        m_window.Codes().LoadCodebookViews();
    // Stored last, so the arranged flags stand even if resizing the panes made LeftPanelPaneResize
    // derive flags of its own.
    storeSections(flags);
}

void PanesController::UpdatePictures()
{
    const LeftColumn column = currentLeftColumn();
    const SectionFlags flags = Sections();
    const QIcon restore = LayoutIcon(LayoutPicture::Restore);
    const QIcon maximise = LayoutIcon(LayoutPicture::Maximise);
    // A section that is the only open one offers restore; otherwise its button offers maximise.
    // Opening a second section therefore turns the picture back.
    MaxCode->setIcon(OnlyOpenSection(column, flags, Section::Codes) ? restore : maximise);
    MaxVar->setIcon(OnlyOpenSection(column, flags, Section::Variables) ? restore : maximise);
    MaxRec->setIcon(OnlyOpenSection(column, flags, Section::Cases) ? restore : maximise);
    // Also brings the open flags and the open/close arrows up to date with the panes.
    LeftPanelPaneResize();
}

void PanesController::ResetGraphics()
{
    // The picture follows the pane's real height and not the flags: above kOpenPaneHeight the
    // arrow points up, at or below it down.
    const auto picture = [](const TPane *pane) {
        return LayoutIcon(pane->height() > kOpenPaneHeight ? LayoutPicture::Up : LayoutPicture::Down);
    };
    RecImage->setIcon(picture(Pane1));
    VarImage->setIcon(picture(Pane2));
    CodeImage->setIcon(picture(Pane3));
}

void PanesController::LeftPanelPaneResize()
{
    // Only a column that is shown says which sections are open.
    if (!LeftPanel->isHidden()) {
        // Taking the stored flags as the starting point keeps the section tags, which
        // storeSections would otherwise overwrite with defaults.
        SectionFlags flags = Sections();
        ReadSectionFlags(currentLeftColumn(), flags);
        storeSections(flags);
    }
    ResetGraphics();
}

void PanesController::stretchVariableGrid()
{
    // The value column ends at the grid's right edge.
    QTableWidget *DataGrid = m_window.Cases().DataGrid();
    // With a viewport 219 wide and a first column of 100, the value column gets 119. If the first
    // column takes the whole width or more, the value column keeps its old width.
    const int width = DataGrid->viewport()->width() - DataGrid->columnWidth(0);
    if (width > 0)
        DataGrid->setColumnWidth(1, width);
}

void PanesController::LeftPanelResize()
{
    // Done before the test for a hidden column, so the grid's columns are fitted in either case.
    stretchVariableGrid();
    if (LeftPanel->isHidden())
        return;
    // The splitter scaled every pane to its new height; closed sections keep only their caption.
    LeftColumn column = currentLeftColumn();
    // Uses the flags and not the new heights to tell which sections are closed, since scaling may
    // have made a closed pane taller than its caption.
    KeepClosedSectionsShut(column, Sections());
    applyLeftColumn(column);
}

// Opens or closes the case section. Sizes are changed here at once, then the flags are stored, and
// ResetView comes last with the button as its argument so that it works from the finished state.
void PanesController::RecImageClick()
{
    syncLeftColumnHeight();
    LeftColumn column = currentLeftColumn();
    SectionFlags flags = Sections();
    ToggleSection(column, flags, Section::Cases);
    applyLeftColumn(column);
    storeSections(flags);
    m_window.ResetView(RecImage);
}

void PanesController::VarImageClick()
{
    syncLeftColumnHeight();
    LeftColumn column = currentLeftColumn();
    SectionFlags flags = Sections();
    ToggleSection(column, flags, Section::Variables);
    applyLeftColumn(column);
    storeSections(flags);
    m_window.ResetView(VarImage);
}

// Toggles the flags alone; unlike the case and variable buttons it leaves the pane itself to
// ResetView, which is told that CodeImage asked.
void PanesController::Code2Click()
{
    SectionFlags flags = Sections();
    ToggleCodeSection(flags);
    storeSections(flags);
    m_window.ResetView(CodeImage);
}

void PanesController::maximise(Section section, QObject *button)
{
    SectionFlags flags = Sections();
    // The column is passed as a temporary, so just the flags carry the result; they must be stored
    // before ResetView is called.
    MaximiseSection(currentLeftColumn(), flags, section);
    storeSections(flags);
    m_window.ResetView(button);
}

void PanesController::MaxRecClick()
{
    maximise(Section::Cases, MaxRec);
}

void PanesController::MaxVarClick()
{
    maximise(Section::Variables, MaxVar);
}

void PanesController::MaxCodeClick()
{
    maximise(Section::Codes, MaxCode);
}

void PanesController::Hidecode1Click()
{
    // Sets the flag to closed instead of toggling it, so running the command again cannot open the
    // section.
    Code2->setChecked(false);
    m_window.ResetView(Hidecode1);
}

void PanesController::Hidepanel1Click()
{
    Variable2->setChecked(false);
    m_window.ResetView(Hidepanel1);
}

void PanesController::CaptionCaseResize()
{
    // A caption 219 wide gives the grid's first column 199; below 20 the width is held at 0, so it
    // never turns negative.
    if (CaptionCase && m_window.Cases().DBGrid1())
        m_window.Cases().DBGrid1()->setColumnWidth(0, std::max(CaptionCase->width() - 20, 0));
}

// Sets the case and variable panes as percentages of the column's height. The code pane gets no
// share of its own, and the height is synchronised first because a hidden column may still have an
// old one.
void PanesController::SetPaneShares(int casePercent, int variablePercent)
{
    syncLeftColumnHeight();
    const int height = LeftPanel->height();
    Pane1->SetPaneSize(PaneSizeFromPercent(casePercent, height));
    Pane2->SetPaneSize(PaneSizeFromPercent(variablePercent, height));
}

std::pair<int, int> PanesController::PaneShares() const
{
    // Uses the column's present height as the base, like SetPaneShares, but without adjusting a
    // hidden column first.
    const int height = LeftPanel->height();
    return {PanePercentFromSize(Pane1->PaneSize(), height), PanePercentFromSize(Pane2->PaneSize(), height)};
}

void PanesController::ResizeColumn(int width)
{
    syncLeftColumnHeight();
    // Width alone changes; the height passed is the one the line above may just have corrected.
    LeftPanel->resize(width, LeftPanel->height());
}

void PanesController::ReadPaneSizes()
{
    const QString options = u"OPTIONS"_s;
    // Integer division: a column 600 high gives 200, which goes to StoredSize beside each stored
    // text.
    const int third = LeftPanel->height() / 3;
    // "Pane 3" is kept too, but the code pane, last in the column, takes what the other two leave.
    LeftColumn column = currentLeftColumn();
    // Both sizes are put into the copy first and applied in one go, so the column is not laid out
    // with one new and one old size.
    column.setSize(Section::Cases, StoredSize(ReadAppSetting(options, u"Pane 1"_s), third));
    column.setSize(Section::Variables, StoredSize(ReadAppSetting(options, u"Pane 2"_s), third));
    applyLeftColumn(column);
}
