/*
 * Runs a search for coded segments from a query page and shows its hits in a grid on a second
 * page. currentQuery reads the controls, RunBtnClick passes the query and a setup to
 * RunCodeRetrieval, and showHits hands the rows to m_hits, which m_view groups, sorts and colours
 * for HitGrid. Query controls report their changes to UpdateButtons, which corrects them and
 * enables the buttons. m_running holds off list refreshes and new searches during a run.
 * m_addedVariables and m_conditionShown describe the columns of the last search and are set before
 * its rows are shown.
 */
#include "analysis/forms/code_retrieval_window.h"

#include "analysis/code_retrieval_query.h"
#include "analysis/forms/coding_table_window.h"
#include "analysis/forms/hit_grid.h"
#include "analysis/forms/retrieval_controls.h"
#include "analysis/grouped_hit_model.h"
#include "analysis/hit_coding.h"
#include "analysis/hit_columns.h"
#include "analysis/retrieval_hit_model.h"
#include "analysis/text_units.h"
#include "output/output_commands.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/forms/form_state.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/program_settings.h"
#include "store/program_state.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/project_session.h"
#include "store/project/rights.h"
#include "store/random_id.h"
#include "store/text/text_routines.h"
#include "store/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

// Null until it is assigned; the constructor does not set it, so code that uses it has to allow
// for null.
TCodeRetrieveDlg *CodeRetrieveDlg = nullptr;

namespace {

// The largest number of document lines a check list of codes shows before it scrolls.
constexpr int CodeListHeight = 96;
// The text column is stretched to fill the grid, within these widths.
constexpr int TextColumnMinimum = 400;
constexpr int TextColumnMaximum = 600;

// Turns a column's enumerator into its index in the model, so the order of CodeHitColumn has to
// match the order of the titles given to m_hits.
int column(CodeHitColumn column)
{
    return int(column);
}

// The list starts empty, and its names and ticks come later through FillCheckList. A maximum
// height of 0 means no limit, which lets CodeList1 grow with the page.
QListWidget *CheckList(const QString &name, QWidget *parent, int maximumHeight = 0)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    if (maximumHeight > 0)
        list->setMaximumHeight(maximumHeight);
    return list;
}

// The items' order matters to the callers: currentQuery and GroupByChange act on the index of the
// chosen item, not on its translated text.
QComboBox *ChoiceBox(const QString &name, const QStringList &items, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(0);
    return box;
}

// The text serves as both label and tooltip. A caller that wants a short label calls setText
// afterwards, and the tooltip keeps the long wording.
QToolButton *ToolButton(const QString &name, const QString &text, QWidget *parent, bool toggle = false)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setCheckable(toggle);
    button->setAutoRaise(false);
    return button;
}

// The blob fields of the case table: text documents and pictures alike.
QStringList DocumentAndPictureFields()
{
    QStringList names;
    if (!DM || !DM->Table1.isOpen())
        return names;
    for (int i = 0; i < DM->Table1.fieldCount(); ++i) {
        const TableField &field = DM->Table1.field(i);
        // System blobs are passed over, so the user is not offered them as documents.
        if (field.isBlob() && !field.system)
            names.append(field.name);
    }
    return names;
}

} // namespace

TCodeRetrieveDlg::TCodeRetrieveDlg(QWidget *parent)
    : HitListWindow({tr("Hit not found: this coding is no longer in its document. "
                        "Its document has changed since the search."),
                     [](int hits) { return tr("Are you sure you want to code all %n segments?", nullptr, hits); }, tr("Code listing"),
                     tr("List of retrieved segments"), true},
                    parent)
    , m_view(new GroupedHitModel(this))
{
    setObjectName(u"CodeRetrieveDlg"_s);
    // No fixed minimum: the pages' layouts set it, so that no list is drawn over another when the distance row
    // joins the query page.
    m_hits->setUnit(RetrievalUnit::CodedSegments);
    m_hits->setPictureColumn(column(CodeHitColumn::Text));
    m_view->setSourceModel(m_hits);
    // These columns are compared as numbers: 9 comes before 10, where a comparison of text would
    // put it after.
    m_view->setNumericColumns({column(CodeHitColumn::Words), column(CodeHitColumn::PercentWords)});
    // Sorting asked of the view goes through sortHits, which can show progress and be stopped.
    m_view->setSortHandler([this](int column, Qt::SortOrder order) { sortHits(column, order); });

    // The pager comes first because both pages are added to it, and their order fixes the indexes
    // used elsewhere: 0 for the query, 1 for the hits. The page change is connected after both
    // exist, since adding the first tab already changes the current page and the handler needs
    // controls of both.
    Notebook = createPager(u"Notebook"_s);
    createSearchPage();
    createHitsPage();
    // Back on the query while the window stays open: the codebook may have changed meanwhile.
    connect(Notebook, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0 && !m_running) {
            reloadCodeLists();
            UpdateButtons();
        }
    });

    resize(839, 646);
    // There are no hits to look at yet.
    Notebook->setTabEnabled(1, false);
    updateCaption();
}

TCodeRetrieveDlg::~TCodeRetrieveDlg() = default;

void TCodeRetrieveDlg::createSearchPage()
{
    auto *page = new QWidget(Notebook);
    page->setObjectName(u"Page1"_s);
    auto *grid = new QGridLayout(page);

    // CodeListHeight is used in pixels here: 96 * 3 / 4 limits this list to 72.
    MemoList = CheckList(u"MemoList"_s, page, CodeListHeight * 3 / 4);
    grid->addWidget(new QLabel(tr("Search in:"), page), 0, 0, Qt::AlignTop);
    grid->addWidget(MemoList, 0, 1);
    CodeList1 = CheckList(u"CodeList1"_s, page);
    // The codes to retrieve stay a usable list when the distance row joins the page.
    CodeList1->setMinimumHeight(CodeListHeight);
    auto *codesLabel = new QVBoxLayout;
    codesLabel->addWidget(new QLabel(tr("Codes:"), page));
    // The button is given UpdateButtons to call, so the page follows a selection made through it.
    codesLabel->addWidget(CodeSelectionButton(u"SpeedButton3"_s, CodeList1, page, [this] { UpdateButtons(); }));
    codesLabel->addStretch(1);
    grid->addLayout(codesLabel, 1, 0);
    grid->addWidget(CodeList1, 1, 1);

    VarLabel = new QLabel(tr("Add variables:"), page);
    VarList = CheckList(u"VarList"_s, page, CodeListHeight);
    grid->addWidget(VarLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(VarList, 2, 1);

    auto *conditions = new QGroupBox(tr("Conditions"), page);
    conditions->setObjectName(u"Conditions"_s);
    auto *rows = new QGridLayout(conditions);
    isIf = new QCheckBox(tr("If:"), conditions);
    isIf->setObjectName(u"isIf"_s);
    // currentQuery takes index 1 as the negated form, so "is not" has to stay second, here and in
    // isBool2.
    IsBool = ChoiceBox(u"IsBool"_s, {tr("is"), tr("is not")}, conditions);
    // The index is cast straight to CodingRelation, so the texts have to come in the order of that
    // enumeration.
    Criteria = ChoiceBox(u"Criteria"_s, CriterionTexts(), conditions);
    CodeList2 = CheckList(u"CodeList2"_s, conditions, CodeListHeight);
    rows->addWidget(isIf, 0, 0, Qt::AlignTop);
    SpeedButton2 = CodeSelectionButton(u"SpeedButton2"_s, CodeList2, conditions, [this] { UpdateButtons(); });
    rows->addWidget(SpeedButton2, 0, 5, Qt::AlignTop);
    rows->addWidget(IsBool, 0, 2, Qt::AlignTop);
    rows->addWidget(Criteria, 0, 3, Qt::AlignTop);
    rows->addWidget(CodeList2, 0, 4);
    isAnd = new QCheckBox(conditions);
    isAnd->setObjectName(u"isAnd"_s);
    // Index 1 joins the two conditions with "or". This box takes column 1, which the first
    // condition's row leaves empty, so the other controls of both rows stand under each other.
    isAndOr = ChoiceBox(u"isAndOr"_s, {tr("and"), tr("or")}, conditions);
    isBool2 = ChoiceBox(u"isBool2"_s, {tr("is"), tr("is not")}, conditions);
    Criteria2 = ChoiceBox(u"Criteria2"_s, CriterionTexts(), conditions);
    CodeList22 = CheckList(u"CodeList22"_s, conditions, CodeListHeight);
    rows->addWidget(isAnd, 1, 0, Qt::AlignTop | Qt::AlignRight);
    SpeedButton1 = CodeSelectionButton(u"SpeedButton1"_s, CodeList22, conditions, [this] { UpdateButtons(); });
    rows->addWidget(SpeedButton1, 1, 5, Qt::AlignTop);
    rows->addWidget(isAndOr, 1, 1, Qt::AlignTop);
    rows->addWidget(isBool2, 1, 2, Qt::AlignTop);
    rows->addWidget(Criteria2, 1, 3, Qt::AlignTop);
    rows->addWidget(CodeList22, 1, 4);
    rows->setColumnStretch(4, 1);
    // The condition lists keep their rows too when the distance row joins the page.
    for (QListWidget *list : {CodeList2, CodeList22})
        list->setMinimumHeight(CodeListHeight);
    grid->addWidget(conditions, 3, 0, 1, 2);

    ParameterGroup = new QGroupBox(tr("Parameter:"), page);
    ParameterGroup->setObjectName(u"ParameterGroup"_s);
    auto *parameter = new QHBoxLayout(ParameterGroup);
    DistanceV = Kept(new QSpinBox(ParameterGroup));
    DistanceV->setObjectName(u"DistanceV"_s);
    // The distance is at least 1, and the box starts at 2. Its value needs no UpdateButtons,
    // because it does not affect which controls are allowed.
    DistanceV->setRange(1, 100);
    DistanceV->setValue(2);
    DistanceUnit = new QLabel(tr("paragraphs"), ParameterGroup);
    DistanceUnit->setObjectName(u"DistanceUnit"_s);
    parameter->addWidget(new QLabel(tr("Separated by less than:"), ParameterGroup));
    parameter->addWidget(DistanceV);
    parameter->addWidget(DistanceUnit);
    parameter->addStretch(1);
    // UpdateButtons shows the box when a chosen criterion depends on the distance.
    ParameterGroup->hide();
    grid->addWidget(ParameterGroup, 4, 0, 1, 2);

    RunBtn = RetrievalButton(u"RunBtn"_s, tr("Search"), page);
    RunBtn->setToolTip(tr("Search coded segments"));
    auto *runRow = new QHBoxLayout;
    runRow->addStretch(1);
    runRow->addWidget(RunBtn);
    grid->addLayout(runRow, 5, 0, 1, 2);
    // Spare height goes to the row of the codes to retrieve, and spare width to the lists rather
    // than their labels.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    Notebook->addTab(page, tr("Search Expression"));

    // Connected after the boxes have their items: filling a connected box would call UpdateButtons
    // while the buttons of the hits page do not exist yet.
    for (QListWidget *list : {MemoList, CodeList1, CodeList2, CodeList22, VarList})
        connect(list, &QListWidget::itemChanged, this, &TCodeRetrieveDlg::UpdateButtons);
    for (QCheckBox *box : {isIf, isAnd})
        connect(box, &QCheckBox::toggled, this, &TCodeRetrieveDlg::UpdateButtons);
    for (QComboBox *box : {IsBool, Criteria, isAndOr, isBool2, Criteria2})
        connect(box, &QComboBox::currentIndexChanged, this, &TCodeRetrieveDlg::UpdateButtons);
    connect(RunBtn, &QPushButton::clicked, this, &TCodeRetrieveDlg::RunBtnClick);
}

void TCodeRetrieveDlg::createHitsPage()
{
    auto *page = new QWidget(Notebook);
    page->setObjectName(u"Page2"_s);
    auto *layout = new QVBoxLayout(page);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Group by:"), page));
    // GroupByChange knows these five entries by their index, and RunBtnClick puts the added
    // variables after them. A new fixed entry means changing both.
    GroupBy = ChoiceBox(u"GroupBy"_s, {tr("<none>"), tr("Category"), tr("Code"), tr("Case"), tr("Coder")}, page);
    top->addWidget(GroupBy);
    createCodingBar(page, {tr("Code:"), u"CodeList3"_s, u"SpeedButton5"_s, 200, true});
    CodingBar->layout()->setContentsMargins(12, 0, 0, 0);
    top->addWidget(CodingBar, 1);
    layout->addLayout(top);

    createHitGrid(page, m_view);
    // Turning sorting on sorts at once by the column the header indicates. With -1 set first there
    // is no such column, and the hits keep the order of the search.
    HitGrid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    HitGrid->setSortingEnabled(true);
    HitGrid->horizontalHeader()->setSortIndicatorShown(true);
    auto *tools = new QHBoxLayout;
    QToolButton *del = ToolButton(u"DelBtn"_s, tr("Delete hit from the list"), page);
    del->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    del->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    RemoveCodeBtn = ToolButton(u"RemoveCodeBtn"_s, tr("Remove Coding"), page);
    Colortext = ToolButton(u"Colortext"_s, tr("Display text with associated code color"), page, true);
    Colortext->setText(tr("Code colors"));
    QToolButton *print = ToolButton(u"PrintBtn"_s, tr("Print retrieved segments"), page);
    print->setText(tr("Print"));
    QToolButton *save = ToolButton(u"SaveBtn"_s, tr("Save retrieved segments to disk"), page);
    save->setText(tr("Save"));
    ReportBtn = ToolButton(u"ReportBtn"_s, tr("Create coded segments report"), page);
    ReportBtn->setText(tr("Report"));
    // A click on the button itself makes the report; the arrow beside it opens the menu with the
    // setup.
    ReportBtn->setPopupMode(QToolButton::MenuButtonPopup);
    auto *reportMenu = new QMenu(ReportBtn);
    QAction *setup = reportMenu->addAction(tr("Setup..."));
    setup->setObjectName(u"Setup1"_s);
    ReportBtn->setMenu(reportMenu);
    connect(ReportBtn, &QToolButton::clicked, this, &TCodeRetrieveDlg::ReportBtnClick);
    connect(setup, &QAction::triggered, this, &TCodeRetrieveDlg::Setup1Click);
    ExportBtn = ToolButton(u"ExportBtn"_s, tr("Export every coding of the retrieved codes to a new project file"), page);
    ExportBtn->setText(tr("Export..."));
    connect(ExportBtn, &QToolButton::clicked, this, &TCodeRetrieveDlg::ExportBtnClick);
    QToolButton *drag = ToolButton(u"DragBtn"_s, tr("Display Results using the Coding Table "), page);
    drag->setText(tr("Coding Table"));
    // All four arguments have the same type, so the compiler would not notice two of them swapped:
    // the order is delete, save, print, Coding Table.
    connectListButtons(del, save, print, drag);
    // The buttons before the stretch act on the list and its display, and those after it send the
    // hits elsewhere.
    for (QToolButton *button : {del, RemoveCodeBtn, isMultiLines, SearchFooter->SearchTable, Colortext})
        tools->addWidget(button);
    tools->addStretch(1);
    for (QToolButton *button : {ReportBtn, ExportBtn, drag, save, print})
        tools->addWidget(button);
    layout->addLayout(tools);

    layout->addWidget(HitGrid, 1);

    layout->addWidget(SearchFooter);
    Notebook->addTab(page, tr("Search Hits"));

    QMenu *copy = CopyPopup->addMenu(tr("Copy to clipboard"));
    QAction *selection = copy->addAction(tr("Selection"));
    selection->setObjectName(u"S1"_s);
    QAction *table = copy->addAction(tr("Table"));
    table->setObjectName(u"able1"_s);
    CopyPopup->addSeparator();
    Removecode1 = CopyPopup->addAction(tr("Remove Coding"));
    Removecode1->setObjectName(u"Removecode1"_s);

    // A group's row shows or hides its hits.
    connect(HitGrid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        // The new state is the opposite of the one the row reports. A double click on a hit's own
        // row does nothing here.
        if (m_view->isGroupRow(index.row()))
            m_view->setGroupCollapsed(index.row(), !index.data(GroupedHitModel::GroupCollapsedRole).toBool());
    });
    // Spans belong to row numbers, not to groups, so they are laid again whenever the rows are
    // rearranged or replaced.
    connect(m_view, &QAbstractItemModel::layoutChanged, this, &TCodeRetrieveDlg::refreshGroupSpans);
    connect(m_view, &QAbstractItemModel::modelReset, this, &TCodeRetrieveDlg::refreshGroupSpans);
    connect(selection, &QAction::triggered, this, &TCodeRetrieveDlg::CopySelectionClick);
    connect(table, &QAction::triggered, this, &TCodeRetrieveDlg::able1Click);
    connect(Removecode1, &QAction::triggered, this, &TCodeRetrieveDlg::Removecode1Click);
    connect(GroupBy, &QComboBox::currentIndexChanged, this, &TCodeRetrieveDlg::GroupByChange);
    connect(RemoveCodeBtn, &QToolButton::clicked, this, &TCodeRetrieveDlg::Removecode1Click);
    connect(isMultiLines, &QToolButton::toggled, this, &TCodeRetrieveDlg::isMultiLinesClick);
    connect(Colortext, &QToolButton::toggled, this, &TCodeRetrieveDlg::ColortextClick);
}

void TCodeRetrieveDlg::sortHits(int column, Qt::SortOrder order)
{
    // The first sort of a long list by a column reads and compares its cells: after a moment, that shows its
    // progress with Stop. A later sort by the same column, either way, takes a fraction of that.
    QElapsedTimer sorting;
    sorting.start();
    // Empty until the sort has lasted longer than m_sortQuietMs, so a quick sort passes without
    // the window turning busy.
    std::optional<BusyScope> busy;
    const bool sorted = m_view->sortWithProgress(column, order, [&](qsizetype done, qsizetype total) {
        if (!busy && sorting.elapsed() < m_sortQuietMs)
            return true;
        if (!busy)
            busy.emplace(*this, tr("Sorting the hits..."));
        // Progress is given in thousandths, as the counts may not fit an int: 50,000 of 200,000 is
        // reported as 250 of 1000. The lower limit of 1 avoids a division by zero for an empty
        // total.
        return StatusBar->report(int(done * 1000 / std::max<qsizetype>(total, 1)), 1000);
    });
    // Ends the busy state on both outcomes, before the header is put right.
    busy.reset();
    if (sorted)
        return;
    // Stopped: the hits keep their order, and the header shows the order they have.
    QHeaderView *header = HitGrid->horizontalHeader();
    // The header's signal would start a new sort by the column being put back.
    const QSignalBlocker quiet(header);
    header->setSortIndicator(m_view->sortColumn(), m_view->sortOrder());
    header->viewport()->update();
}

// ---- Opening --------------------------------------------------------------------------------------------

void TCodeRetrieveDlg::showEvent(QShowEvent *event)
{
    // The lists are brought up to date at each showing, so FastRetrieve need not do it when it
    // opens a hidden window.
    HitListWindow::showEvent(event);
    FormActivate();
}

// Undoes the modality that FastRetrieve gave the window; without this, the next ordinary opening
// would block the other windows too.
void TCodeRetrieveDlg::closed()
{
    if (m_modalForCaller) {
        m_modalForCaller = false;
        setWindowModality(Qt::NonModal);
    }
}

// Brings the rights, lists and buttons up to date. The order matters: reloadLists empties the code
// lists that reloadCodeLists then fills, and UpdateButtons judges the finished lists.
void TCodeRetrieveDlg::FormActivate()
{
    // A run in progress keeps the lists it was started from.
    if (m_running)
        return;
    applyRights();
    if (RefreshLists) {
        reloadLists();
        RefreshLists = false;
    } else {
        // The project is the same, so the ticks are kept: the ticked names are read from the list
        // before it is filled again with the table's present fields.
        FillCheckList(MemoList, SyncDocVarList(AllItems(MemoList), DocumentAndPictureFields()),
                      CheckedItems(MemoList));
    }
    reloadCodeLists();
    UpdateButtons();
}

void TCodeRetrieveDlg::applyRights()
{
    VarLabel->setVisible(HasRight(RightViewVariables));
    VarList->setVisible(VarLabel->isVisibleTo(this));
    // The answer of applyCodingRights decides about the button and its menu entry together.
    const bool coding = applyCodingRights();
    RemoveCodeBtn->setVisible(coding);
    Removecode1->setVisible(coding);
}

// Starts the query afresh: the main window's current document is ticked, no added variable is, and
// the code lists are left empty for reloadCodeLists.
void TCodeRetrieveDlg::reloadLists()
{
    MainWindowServices *services = MainServices();
    const QString shown = services ? services->CurrentDocumentVariable() : QString();
    FillCheckList(MemoList, DocumentAndPictureFields(), {shown});
    FillCheckList(VarList, AddedVariableNames(), {});
    // Emptied because reloadCodeLists carries over the ticks it finds; a code of the same name in
    // another project would otherwise come up ticked.
    for (QListWidget *list : {CodeList1, CodeList2, CodeList22})
        FillCheckList(list, {}, {});
    // Another project: the hits of the last one lead nowhere. The same project's hits stay (its case
    // table was only reopened).
    if (ProjectFile != m_searchedFile)
        clearHits();
}

void TCodeRetrieveDlg::ProjectClosed()
{
    // With no file remembered and RefreshLists set, the next showing rebuilds the lists instead of
    // carrying over what was ticked.
    m_searchedFile.clear();
    clearHits();
    for (QListWidget *list : {MemoList, CodeList1, CodeList2, CodeList22, VarList})
        FillCheckList(list, {}, {});
    m_codeList->Tree()->clear();
    m_codeList->setText(QString());
    RefreshLists = true;
    UpdateButtons();
}

void TCodeRetrieveDlg::reloadCodeLists()
{
    const CodebookModel *codebook = CurrentCodebook();
    const QStringList codes = CodeNames(codebook);
    // The ticked names are read from each list as it is about to be refilled, so codes that are
    // still in the codebook stay ticked.
    for (QListWidget *list : {CodeList1, CodeList2, CodeList22})
        FillCheckList(list, codes, CheckedItems(list));
    // Read before the tree is filled again. The choice is put back if the codebook still has that
    // code and is cleared if not, so no coding is made with a code that has been deleted or
    // renamed.
    const QString chosen = m_codeList->text();
    FillCodeTree(m_codeList, codebook);
    m_codeList->setText(CodeNames(codebook).contains(chosen) ? chosen : QString());
}

// ---- The query --------------------------------------------------------------------------------------------

bool TCodeRetrieveDlg::picturesChecked() const
{
    // IsImageField needs the table, so without an open one no document counts as a picture.
    if (!DM || !DM->Table1.isOpen())
        return false;
    const QStringList checked = CheckedItems(MemoList);
    return std::any_of(checked.cbegin(), checked.cend(),
                       [](const QString &name) { return IsImageField(DM->Table1, name); });
}

// Not the opposite of picturesChecked: a mixed selection makes both true, and with nothing ticked
// both are false.
bool TCodeRetrieveDlg::textsChecked() const
{
    const QStringList checked = CheckedItems(MemoList);
    return std::any_of(checked.cbegin(), checked.cend(),
                       [](const QString &name) { return !DM || !IsImageField(DM->Table1, name); });
}

// Reads the controls as they stand. The second condition is taken only inside the first: with "If"
// off, a tick left on isAnd has no effect and the query has no conditions.
CodeRetrievalQuery TCodeRetrieveDlg::currentQuery() const
{
    CodeRetrievalQuery query;
    query.codes = CheckedItems(CodeList1);
    if (isIf->isChecked()) {
        query.condition1 = CodingCondition{IsBool->currentIndex() == 1, CodingRelation(Criteria->currentIndex()),
                                           CheckedItems(CodeList2)};
        if (isAnd->isChecked())
            query.condition2 = CodingCondition{isBool2->currentIndex() == 1, CodingRelation(Criteria2->currentIndex()),
                                               CheckedItems(CodeList22)};
    }
    query.joinWithOr = isAndOr->currentIndex() == 1;
    // Set even while the distance box is hidden; it matters only to criteria that use a distance.
    query.distance = DistanceV->value();
    return query;
}

QString TCodeRetrieveDlg::QueryDescription() const
{
    QueryDescriptionParts parts;
    parts.documents = CheckedItems(MemoList);
    parts.query = currentQuery();
    // isHidden asks for the box's own state, so the answer also holds while the hits page is in
    // front.
    parts.distanceShown = !ParameterGroup->isHidden();
    // The unit is read back from the label, so this text must stay the same as the one
    // UpdateButtons sets.
    parts.pixels = DistanceUnit->text() == tr("pixels");
    parts.addedVariables = VarList->isVisibleTo(this) ? CheckedItems(VarList) : QStringList();
    return QueryDescriptionText(parts);
}

// Corrects the criteria for the ticked documents, then shows or hides the distance and enables the
// controls. Later steps read the boxes again, so they work with the corrected criteria.
void TCodeRetrieveDlg::UpdateButtons()
{
    // Setting a criterion below emits the signal that leads back here; the flag ends that inner
    // call. The rollback clears it again on every way out.
    if (m_updating)
        return;
    const QScopedValueRollback updating(m_updating, true);
    // The query's rules: a picture has no reading order, and one distance cannot count both units.
    QueryControls controls;
    controls.pictures = picturesChecked();
    controls.texts = textsChecked();
    controls.condition1 = isIf->isChecked();
    controls.condition2 = isAnd->isChecked();
    controls.criterion1 = Criteria->currentIndex();
    controls.criterion2 = Criteria2->currentIndex();
    const QueryCorrection correction = CorrectQueryControls(controls);
    Criteria->setCurrentIndex(correction.criterion1);
    Criteria2->setCurrentIndex(correction.criterion2);
    // Shown once both boxes are corrected, so the user sees the result behind the message.
    for (const QString &message : correction.messages)
        ShowInfo(message);
    DistanceUnit->setText(correction.pixels ? tr("pixels") : tr("paragraphs"));
    const bool distance = DistanceMatters(Criteria->currentIndex(), Criteria2->currentIndex());
    if (distance != ParameterGroup->isVisibleTo(this)) {
        ParameterGroup->setVisible(distance);
        // The page is laid out again: the first code ticked stays in sight.
        if (layout())
            layout()->activate();
        // Once the lists have their new heights (the page's layout settles after this event).
        QTimer::singleShot(0, this, [this] {
            // Each list is scrolled to its own first ticked code. The timer is tied to this
            // window, so the call is dropped if the window is destroyed first.
            for (QListWidget *list : {CodeList1, CodeList2, CodeList22}) {
                for (int i = 0; i < list->count(); ++i) {
                    if (list->item(i)->checkState() == Qt::Checked) {
                        list->scrollToItem(list->item(i));
                        break;
                    }
                }
            }
        });
    }

    // The second condition counts only together with the first, as in currentQuery.
    const bool first = isIf->isChecked();
    const bool second = first && isAnd->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{IsBool, Criteria, CodeList2, SpeedButton2, isAnd})
        control->setEnabled(first);
    for (QWidget *control : std::initializer_list<QWidget *>{isAndOr, isBool2, Criteria2, CodeList22, SpeedButton1})
        control->setEnabled(second);
    // Search needs a code, a document, and a code in the list of each condition in use. With "If"
    // ticked and nothing ticked in CodeList2 it stays disabled; with "If" off that list is not
    // looked at.
    RunBtn->setEnabled(!m_running && !CheckedItems(CodeList1).isEmpty() && !CheckedItems(MemoList).isEmpty()
                       && (!first || !CheckedItems(CodeList2).isEmpty())
                       && (!second || !CheckedItems(CodeList22).isEmpty()));

    HitListWindow::UpdateButtons();
    const int hit = currentHit();
    const bool hasHits = m_hits->hitCount() > 0;
    // Removing needs a current hit whose coding has not been marked as not found. The menu entry
    // follows the button.
    RemoveCodeBtn->setEnabled(hit >= 0 && !m_hits->hit(hit).notFound);
    Removecode1->setEnabled(RemoveCodeBtn->isEnabled());
    ReportBtn->setEnabled(hasHits);
    ExportBtn->setEnabled(hasHits);
}

bool TCodeRetrieveDlg::codingTableTakesHits() const
{
    // The Coding Table recodes text: a list with pictures does not go there.
    const QList<RetrievalHit> &hits = m_hits->hits();
    // One picture is enough to refuse the whole list, while an empty list passes, since none_of is
    // true for it.
    return std::none_of(hits.cbegin(), hits.cend(), [](const RetrievalHit &hit) { return !hit.picture.isNull(); });
}

int TCodeRetrieveDlg::textColumn() const
{
    return column(CodeHitColumn::Text);
}

QString TCodeRetrieveDlg::caption(int hitCount) const
{
    return CodeRetrievalCaption(hitCount);
}

// Fixes the columns first, then searches the cases, turns the results into rows and shows them,
// and last tells what went wrong. A search that was stopped or met an error still shows the hits
// it has.
void TCodeRetrieveDlg::RunBtnClick()
{
    // FastRetrieve calls this directly, so the button's state is tested here too: it stands for
    // the rules that UpdateButtons applies to the query.
    if (m_running || !RunBtn->isEnabled() || !DM || !DM->Table1.isOpen())
        return;
    const CodeRetrievalQuery query = currentQuery();
    // Lets reloadLists tell whether the hits belong to the project that is open then.
    m_searchedFile = ProjectFile;
    DM->KeepLog(u"ACR"_s, QueryDescription(), 6, QString());

    // The columns: the Variable column only where there are documents of several variables to tell apart.
    m_addedVariables = VarList->isVisibleTo(this) ? CheckedItems(VarList) : QStringList();
    const bool variableColumn = MemoList->count() >= 2;
    const QStringList titles = CodeHitTitles(ConditionColumnTitle(query), variableColumn, m_addedVariables);
    // Set before showHits, which hides or shows the Condition column by it.
    m_conditionShown = query.listsConditionCodes();
    {
        // Without the block, each change of the box would regroup the old hits by the new entries.
        const QSignalBlocker block(GroupBy);
        const QString grouping = GroupBy->currentText();
        // Takes out the variables of the last search and leaves the five fixed entries.
        while (GroupBy->count() > 5)
            GroupBy->removeItem(GroupBy->count() - 1);
        GroupBy->addItems(m_addedVariables);
        // Keeps the grouping when its entry is still there. If the hits were grouped by a variable
        // that is not added this time, findText gives -1 and the maximum makes it 0, no grouping.
        GroupBy->setCurrentIndex(std::max(0, GroupBy->findText(grouping)));
    }
    // New hits start in the order of the search, so the header shows no sorted column.
    HitGrid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    beginRun(titles);

    MainWindowServices *services = MainServices();
    const CodebookModel *codebook = services ? services->ProjectCodebook() : nullptr;
    CodeRetrievalSetup setup;
    setup.table = &DM->Table1;
    for (const QString &name : CheckedItems(MemoList))
        setup.documents.append({name, IsImageField(DM->Table1, name)});
    setup.addedVariables = m_addedVariables;
    // Pictures and their area codings come from the image store, never from the clipboard.
    const ProjectPictures pictures = OpenProjectPictures();
    setup.readAreas = pictures.readAreas;
    setup.loadPicture = pictures.loadPicture;
    setup.coder = CoderName;
    setup.viewOthers = HasRight(RightViewOtherUsersCodings);
    setup.categories = CodeCategories(codebook);
    setup.precision = Precision;
    setup.describeCase = [services] { return services ? services->GetDesc() : QString(); };
    // Outlives the search so that a stopped one can tell how far it came. The progress function
    // holds it by reference, which is good only while this method runs.
    int casesRead = 0;
    setup.progress = [this, &casesRead](int done, int total) {
        casesRead = done;
        return StatusBar->report(done, total);
    };

    CodeRetrievalResult result;
    {
        const BusyScope busy(*this, tr("Searching..."));
        // However the search ends, the main window is back at its case and shows it.
        const CaseWalkScope walk;
        // The scopes around this call end before the hits and messages appear, so those do not
        // meet a busy window or a moved case table.
        result = RunCodeRetrieval(query, setup);
    }

    QList<RetrievalHit> rows;
    rows.reserve(result.hits.size());
    // The loop reads through a const view, which keeps the list from making a copy of itself.
    for (const CodeRetrievalHit &hit : std::as_const(result.hits))
        rows.append(CodeHitRow(hit, variableColumn));
    // The search's own rows are freed before the list takes its own.
    const int found = int(result.hits.size());
    result.hits = {};
    showHits(titles, std::move(rows));
    if (result.stopped)
        tellStopped(casesRead, found);
    if (!result.error.isEmpty())
        ShowInfo(tr("The search could not read every case: %1").arg(result.error));
    if (result.documentsIncomplete > 0)
        ShowInfo(tr("%n document(s) could not be read completely; their codings may be missing from the hits.",
                    nullptr, result.documentsIncomplete));
    UpdateButtons();
}

// Gives the model its rows first, then groups, sizes and colours them. m_conditionShown and the
// entries of GroupBy must already be those of this search.
void TCodeRetrieveDlg::showHits(const QStringList &titles, QList<RetrievalHit> rows)
{
    // Added Boolean variables read in the interface language, as in the main window's variables pane.
    m_hits->setBooleanColumns(BooleanVariableTitles(titles));
    m_hits->setLeftAlignedColumns({titles.value(column(CodeHitColumn::Category)),
                                   titles.value(column(CodeHitColumn::Code)),
                                   titles.value(column(CodeHitColumn::Text)),
                                   titles.value(column(CodeHitColumn::Comment))});
    // Comes before GroupByChange, which finds an added variable's column by its title in the
    // model.
    m_hits->reset(titles, std::move(rows));
    // The column is hidden rather than left out, so the indexes of the columns after it are the
    // same for every query.
    HitGrid->setColumnHidden(column(CodeHitColumn::Condition), !m_conditionShown);
    GroupByChange();
    // The colour function holds a copy of the code colours, so it is made anew from the present
    // codebook.
    ColortextClick();
    if (showHitsPage())
        selectFirstHit();
}

// Ticks the given codes, drops the conditions and starts the search at once. Without documents
// given, the ticked ones are used, or all of them if none is ticked.
void TCodeRetrieveDlg::FastRetrieve(const QString &codes, const QStringList &documents)
{
    // A search or a coding under way keeps its query.
    if (m_running) {
        raise();
        return;
    }
    // Asked from a modal window (the coding frequency window), the hits go on top of it, modal in turn,
    // or they could not be reached until that window closes.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != this && !isModal()) {
        // Qt applies a change of modality to a window that is hidden, so it is hidden here and
        // shown again below. closed() takes the modality back.
        hide();
        setWindowModality(Qt::ApplicationModal);
        m_modalForCaller = true;
    }
    // Read after the possible hide(). A hidden window is refreshed by its show event; for a
    // visible one show() does nothing, so FormActivate is called by hand.
    const bool wasVisible = isVisible();
    isIf->setChecked(false);
    show();
    raise();
    if (wasVisible)
        FormActivate();
    // Ticked after the refresh, which may have emptied the lists.
    FixCheckListBox(CodeList1, codes);
    if (!documents.isEmpty())
        CheckItems(MemoList, documents);
    else if (CheckedItems(MemoList).isEmpty())
        CheckItems(MemoList, AllItems(MemoList));
    Notebook->setCurrentIndex(0);
    // Brings RunBtn up to date with the new ticks, because RunBtnClick returns at once while that
    // button is disabled.
    UpdateButtons();
    RunBtnClick();
}

// ---- Showing hits -----------------------------------------------------------------------------------------

int TCodeRetrieveDlg::hitAtRow(int row) const
{
    return m_view->sourceRow(row);
}

// The report uses the same order, so both follow what the user sees.
QList<int> TCodeRetrieveDlg::hitsInViewOrder() const
{
    return m_view->sourceOrder();
}

void TCodeRetrieveDlg::Removecode1Click()
{
    const int hit = currentHit();
    MainWindowServices *services = MainServices();
    if (m_running || hit < 0 || !services)
        return;
    // The main window removes the coding it is showing, so the hit has to be shown there first; if
    // that fails, nothing is removed.
    if (!showHit(hit, false))
        return;
    QString error;
    // A failure that gives no text ends quietly, with the hit left in the list.
    if (!services->RemoveShownCoding(m_hits->hit(hit).locator.markName, &error)) {
        if (!error.isEmpty())
            ShowInfo(error);
        return;
    }
    // A removal that succeeded can still bring a message, and the hit goes all the same.
    if (!error.isEmpty())
        ShowInfo(error);
    // The coding is gone: so is its hit; the hit that takes its row is shown.
    DelBtnClick();
}

// ---- The list ---------------------------------------------------------------------------------------------

void TCodeRetrieveDlg::GroupByChange()
{
    // The index stands for a fixed entry up to 4 and for an added variable from 5 on. Index 0
    // leaves the column at -1, which means no groups.
    const int choice = GroupBy->currentIndex();
    int groupColumn = -1;
    switch (choice) {
    case 1:
        groupColumn = column(CodeHitColumn::Category);
        break;
    case 2:
        groupColumn = column(CodeHitColumn::Code);
        break;
    case 3:
        groupColumn = column(CodeHitColumn::Case);
        break;
    case 4:
        groupColumn = column(CodeHitColumn::Coder);
        break;
    default:
        // An added variable groups on its own column, wherever the list put it.
        if (choice >= 5)
            groupColumn = m_hits->HitColumnIndex(GroupBy->currentText());
        break;
    }
    m_view->setGroupColumn(groupColumn);
    // The spans are renewed before the columns are measured.
    refreshGroupSpans();
    ResizeGrid();
}

void TCodeRetrieveDlg::refreshGroupSpans()
{
    // Old spans go first, or rows that now hold hits would stay merged.
    HitGrid->clearSpans();
    const int columns = m_view->columnCount();
    // With fewer than two columns there is nothing to merge.
    if (columns < 2)
        return;
    // The group's heading gets the whole width: with 9 columns, the cell in column 0 covers
    // columns 0 to 8.
    for (const int row : m_view->groupRows())
        HitGrid->setSpan(row, 0, 1, columns);
}

// Fits all columns to a new list or grouping. The text column comes last, since its width is what
// the others leave.
void TCodeRetrieveDlg::ResizeGrid()
{
    if (m_hits->hitCount() == 0)
        return;
    const WaitCursor busy;
    // Columns are fitted to their text on one line (wrapped, a cell would measure the width it has now),
    // the text on the rows in sight: it takes what the others leave.
    HitGrid->setMultiLine(false);
    HitGrid->fitColumns(column(CodeHitColumn::Text), TextColumnMinimum);
    HitGrid->setColumnHidden(column(CodeHitColumn::Condition), !m_conditionShown);
    // Puts the user's choice of wrapping back before fitTextColumn sets the row heights, which
    // depend on it.
    HitGrid->setMultiLine(isMultiLines->isChecked());
    fitTextColumn();
}

void TCodeRetrieveDlg::isMultiLinesClick()
{
    // The columns keep their widths, the user's too: only the rows in view are fitted again (the others
    // as they come into view), however long the list.
    HitGrid->setMultiLine(isMultiLines->isChecked());
    if (m_hits->hitCount() > 0)
        fitTextColumn();
}

void TCodeRetrieveDlg::fitTextColumn()
{
    const int text = column(CodeHitColumn::Text);
    int others = 0;
    // Each visible column counts with one extra pixel; hidden columns and the text column itself
    // count as nothing.
    for (int c = 0; c < m_view->columnCount(); ++c)
        others += c == text || HitGrid->isColumnHidden(c) ? 0 : HitGrid->columnWidth(c) + 1;
    // In a viewport 1000 wide, others of 480 leave 1000 - 19 - 480 = 501, which is used as it is.
    // Others of 300 leave 681, cut to 600; others of 700 leave 281, raised to 400, and the grid is
    // then wider than its viewport.
    HitGrid->setColumnWidth(text, std::clamp(HitGrid->viewport()->width() - 19 - others, TextColumnMinimum,
                                             TextColumnMaximum));
    // Comes after the width, because wrapped text needs more or fewer lines as the column changes.
    HitGrid->fitRowHeights();
}

void TCodeRetrieveDlg::ColortextClick()
{
    if (!Colortext->isChecked()) {
        // An empty function takes the code colours off the cells.
        m_view->setForeground({});
        return;
    }
    const CodebookModel *codebook = CurrentCodebook();
    const ColorList colours = codebook ? codebook->CodeColours() : ColorList();
    // The colours are captured by value, so the function does not depend on the codebook staying
    // loaded. Cells outside the Code and Text columns return an invalid colour, which stands for
    // no colour of their own.
    m_view->setForeground([colours](const RetrievalHit &hit, int cell) {
        if (cell != column(CodeHitColumn::Code) && cell != column(CodeHitColumn::Text))
            return QColor();
        return ColorFromWin(colours.colorOf(hit.cells.value(column(CodeHitColumn::Code)), DefaultCodeColour));
    });
}

// Copies the table as text, with tabs between cells and a line for each row, a form that
// spreadsheets take apart into cells again.
void TCodeRetrieveDlg::able1Click()
{
    const GridTable table = VisibleGrid(hitTable());
    QStringList lines;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells.append(StripBold(table.cell(row, c)));
        lines.append(cells.join(u'\t'));
    }
    // A table of a single row or none leaves the clipboard as it was.
    if (table.rowCount() > 1)
        QGuiApplication::clipboard()->setText(lines.join(u"\r\n"_s));
}
