#include "analysis/forms/code_retrieval_window.h"

#include "analysis/code_retrieval_query.h"
#include "analysis/forms/coding_table_window.h"
#include "analysis/forms/hit_grid.h"
#include "analysis/forms/retrieval_controls.h"
#include "analysis/grouped_hit_model.h"
#include "analysis/hit_coding.h"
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

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

TCodeRetrieveDlg *CodeRetrieveDlg = nullptr;

namespace {

// The largest number of document lines a check list of codes shows before it scrolls.
constexpr int CodeListHeight = 96;
// The text column is stretched to fill the grid, within these widths.
constexpr int TextColumnMinimum = 400;
constexpr int TextColumnMaximum = 600;

int column(CodeHitColumn column)
{
    return int(column);
}

QListWidget *CheckList(const QString &name, QWidget *parent, int maximumHeight = 0)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    if (maximumHeight > 0)
        list->setMaximumHeight(maximumHeight);
    return list;
}

QComboBox *ChoiceBox(const QString &name, const QStringList &items, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(0);
    return box;
}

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
        if (field.isBlob() && !field.system)
            names.append(field.name);
    }
    return names;
}

const QString &NotFoundText()
{
    static const QString text = TCodeRetrieveDlg::tr("Hit not found: this coding is no longer in its document. "
                                                     "Its document has changed since the search.");
    return text;
}

} // namespace

TCodeRetrieveDlg::TCodeRetrieveDlg(QWidget *parent)
    : QDialog(parent)
    , m_hits(new RetrievalHitModel(this))
    , m_view(new GroupedHitModel(this))
{
    setObjectName(u"CodeRetrieveDlg"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    // At least as wide as its rows of buttons need, so that no caption is cut.
    setMinimumHeight(300);
    m_hits->setUnit(RetrievalUnit::CodedSegments);
    m_hits->setPictureColumn(column(CodeHitColumn::Text));
    m_view->setSourceModel(m_hits);
    m_view->setNumericColumns({column(CodeHitColumn::Words), column(CodeHitColumn::PercentWords)});

    auto *layout = new QVBoxLayout(this);
    Notebook = new QTabWidget(this);
    Notebook->setObjectName(u"Notebook"_s);
    layout->addWidget(Notebook, 1);
    createSearchPage();
    createHitsPage();
    // Back on the query while the window stays open: the codebook may have changed meanwhile.
    connect(Notebook, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0 && !m_running) {
            reloadCodeLists();
            UpdateButtons();
        }
    });

    StatusBar = new RetrievalStatusBar(this);
    layout->addWidget(StatusBar);

    resize(839, 646);
    Notebook->setTabEnabled(1, false);
    updateCaption();
}

TCodeRetrieveDlg::~TCodeRetrieveDlg() = default;

void TCodeRetrieveDlg::createSearchPage()
{
    auto *page = new QWidget(Notebook);
    page->setObjectName(u"Page1"_s);
    auto *grid = new QGridLayout(page);

    MemoList = CheckList(u"MemoList"_s, page, CodeListHeight * 3 / 4);
    grid->addWidget(new QLabel(tr("Search in:"), page), 0, 0, Qt::AlignTop);
    grid->addWidget(MemoList, 0, 1);
    CodeList1 = CheckList(u"CodeList1"_s, page);
    // The codes to retrieve stay a usable list when the distance row joins the page.
    CodeList1->setMinimumHeight(CodeListHeight * 3 / 2);
    auto *codesLabel = new QVBoxLayout;
    codesLabel->addWidget(new QLabel(tr("Codes:"), page));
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
    IsBool = ChoiceBox(u"IsBool"_s, {tr("is"), tr("is not")}, conditions);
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
    grid->addWidget(conditions, 3, 0, 1, 2);

    ParameterGroup = new QGroupBox(tr("Parameter:"), page);
    ParameterGroup->setObjectName(u"ParameterGroup"_s);
    auto *parameter = new QHBoxLayout(ParameterGroup);
    DistanceV = Kept(new QSpinBox(ParameterGroup));
    DistanceV->setObjectName(u"DistanceV"_s);
    DistanceV->setRange(1, 100);
    DistanceV->setValue(2);
    DistanceUnit = new QLabel(tr("paragraphs"), ParameterGroup);
    DistanceUnit->setObjectName(u"DistanceUnit"_s);
    parameter->addWidget(new QLabel(tr("Separated by less than:"), ParameterGroup));
    parameter->addWidget(DistanceV);
    parameter->addWidget(DistanceUnit);
    parameter->addStretch(1);
    ParameterGroup->hide();
    grid->addWidget(ParameterGroup, 4, 0, 1, 2);

    RunBtn = RetrievalButton(u"RunBtn"_s, tr("Search"), page);
    RunBtn->setToolTip(tr("Search coded segments"));
    auto *runRow = new QHBoxLayout;
    runRow->addStretch(1);
    runRow->addWidget(RunBtn);
    grid->addLayout(runRow, 5, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    Notebook->addTab(page, tr("Search Expression"));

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
    GroupBy = ChoiceBox(u"GroupBy"_s, {tr("<none>"), tr("Category"), tr("Code"), tr("Case"), tr("Coder")}, page);
    top->addWidget(GroupBy);
    CodingBar = new QWidget(page);
    CodingBar->setObjectName(u"CodingBar"_s);
    auto *bar = new QHBoxLayout(CodingBar);
    bar->setContentsMargins(12, 0, 0, 0);
    bar->addWidget(new QLabel(tr("Code:"), CodingBar));
    CodeList3 = new TTreeCombo(CodingBar);
    CodeList3->setObjectName(u"CodeList3"_s);
    CodeList3->Tree()->setHeaderHidden(true);
    CodeList3->setMinimumWidth(200);
    bar->addWidget(CodeList3, 1);
    CodeBtn = RetrievalButton(u"CodeBtn"_s, tr("Code selected hit"), CodingBar);
    codeallbtn = RetrievalButton(u"codeallbtn"_s, tr("Code all hits"), CodingBar);
    SpeedButton5 = DefineNewCodeButton(u"SpeedButton5"_s, CodeList3, CodingBar, [this] { reloadCodeLists(); },
                                       [this] { return m_running; });
    bar->addWidget(SpeedButton5);
    bar->addWidget(CodeBtn);
    bar->addWidget(codeallbtn);
    top->addWidget(CodingBar, 1);
    layout->addLayout(top);

    HitGrid = new HitGridView(page);
    HitGrid->setObjectName(u"HitGrid"_s);
    HitGrid->setModel(m_view);
    HitGrid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    HitGrid->setSortingEnabled(true);
    HitGrid->horizontalHeader()->setSortIndicatorShown(true);
    HitGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *tools = new QHBoxLayout;
    DelBtn = ToolButton(u"DelBtn"_s, tr("Delete hit from the list"), page);
    DelBtn->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    RemoveCodeBtn = ToolButton(u"RemoveCodeBtn"_s, tr("Remove Coding"), page);
    isMultiLines = ToolButton(u"isMultiLines"_s, tr("Multilines"), page, true);
    SearchFooter = new HitTableSearch(HitGrid, page, page);
    SearchFooter->skipRow = [this](int row) { return m_view->isGroupRow(row); };
    SearchFooter->selectRow = [this](int row) { selectViewRow(row); };
    SearchTable = SearchFooter->SearchTable;
    Colortext = ToolButton(u"Colortext"_s, tr("Display text with associated code color"), page, true);
    Colortext->setText(tr("Code colors"));
    PrintBtn = ToolButton(u"PrintBtn"_s, tr("Print retrieved segments"), page);
    PrintBtn->setText(tr("Print"));
    SaveBtn = ToolButton(u"SaveBtn"_s, tr("Save retrieved segments to disk"), page);
    SaveBtn->setText(tr("Save"));
    ReportBtn = ToolButton(u"ReportBtn"_s, tr("Create coded segments report"), page);
    ReportBtn->setText(tr("Report"));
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
    DragBtn = ToolButton(u"DragBtn"_s, tr("Display Results using the Coding Table "), page);
    DragBtn->setText(tr("Coding Table"));
    connect(DragBtn, &QToolButton::clicked, this, &TCodeRetrieveDlg::DragBtnClick);
    DelBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QToolButton *button : {DelBtn, RemoveCodeBtn, isMultiLines, SearchTable, Colortext})
        tools->addWidget(button);
    tools->addStretch(1);
    tools->addWidget(ReportBtn);
    tools->addWidget(ExportBtn);
    tools->addWidget(DragBtn);
    tools->addWidget(SaveBtn);
    tools->addWidget(PrintBtn);
    layout->addLayout(tools);

    layout->addWidget(HitGrid, 1);

    layout->addWidget(SearchFooter);
    Notebook->addTab(page, tr("Search Hits"));

    CopyPopup = new QMenu(this);
    CopyPopup->setObjectName(u"CopyPopup"_s);
    QMenu *copy = CopyPopup->addMenu(tr("Copy to clipboard"));
    QAction *selection = copy->addAction(tr("Selection"));
    selection->setObjectName(u"S1"_s);
    QAction *table = copy->addAction(tr("Table"));
    table->setObjectName(u"able1"_s);
    CopyPopup->addSeparator();
    Removecode1 = CopyPopup->addAction(tr("Remove Coding"));
    Removecode1->setObjectName(u"Removecode1"_s);
    auto *copyKey = new QAction(this);
    copyKey->setShortcut(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WidgetShortcut);
    HitGrid->addAction(copyKey);

    connect(HitGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { HitGridSelectCell(current.row()); });
    connect(HitGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = HitGrid->indexAt(at);
        if (index.isValid())
            HitGrid->setCurrentIndex(index);
        UpdateButtons();
        CopyPopup->popup(HitGrid->viewport()->mapToGlobal(at));
    });
    // A group's row shows or hides its hits.
    connect(HitGrid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (m_view->isGroupRow(index.row()))
            m_view->setGroupCollapsed(index.row(), !index.data(GroupedHitModel::GroupCollapsedRole).toBool());
    });
    connect(m_view, &QAbstractItemModel::layoutChanged, this, &TCodeRetrieveDlg::refreshGroupSpans);
    connect(m_view, &QAbstractItemModel::modelReset, this, &TCodeRetrieveDlg::refreshGroupSpans);
    connect(selection, &QAction::triggered, this, &TCodeRetrieveDlg::S1Click);
    connect(copyKey, &QAction::triggered, this, &TCodeRetrieveDlg::S1Click);
    connect(table, &QAction::triggered, this, &TCodeRetrieveDlg::able1Click);
    connect(Removecode1, &QAction::triggered, this, &TCodeRetrieveDlg::Removecode1Click);
    connect(GroupBy, &QComboBox::currentIndexChanged, this, &TCodeRetrieveDlg::GroupByChange);
    connect(CodeBtn, &QPushButton::clicked, this, &TCodeRetrieveDlg::CodeBtnClick);
    connect(codeallbtn, &QPushButton::clicked, this, &TCodeRetrieveDlg::codeallbtnClick);
    connect(DelBtn, &QToolButton::clicked, this, &TCodeRetrieveDlg::DelBtnClick);
    connect(RemoveCodeBtn, &QToolButton::clicked, this, &TCodeRetrieveDlg::Removecode1Click);
    connect(isMultiLines, &QToolButton::toggled, this, &TCodeRetrieveDlg::ResizeGrid);
    connect(Colortext, &QToolButton::toggled, this, &TCodeRetrieveDlg::ColortextClick);
    connect(PrintBtn, &QToolButton::clicked, this, &TCodeRetrieveDlg::PrintBtnClick);
    connect(SaveBtn, &QToolButton::clicked, this, &TCodeRetrieveDlg::SaveBtnClick);
    connect(CodeList3, &TTreeCombo::itemChosen, this, &TCodeRetrieveDlg::codeListItemChosen);
    connect(CodeList3, &TTreeCombo::textChanged, this, &TCodeRetrieveDlg::UpdateButtons);
}

// ---- Opening --------------------------------------------------------------------------------------------

void TCodeRetrieveDlg::showEvent(QShowEvent *event)
{
    if (m_firstShow) {
        m_firstShow = false;
        RestoreFormState(this);
    }
    QDialog::showEvent(event);
    FormActivate();
}

void TCodeRetrieveDlg::done(int result)
{
    // Closing while a search or a coding runs stops it first.
    if (m_running) {
        StatusBar->requestStop();
        return;
    }
    SaveFormState(this);
    QDialog::done(result);
    if (m_modalForCaller) {
        m_modalForCaller = false;
        setWindowModality(Qt::NonModal);
    }
}

void TCodeRetrieveDlg::FormActivate()
{
    if (m_running)
        return;
    applyRights();
    if (RefreshLists) {
        reloadLists();
        RefreshLists = false;
    } else {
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
    const bool coding = HasRight(RightCodingFeatures) && HasRight(RightAssignRemoveCodings);
    CodingBar->setVisible(coding);
    RemoveCodeBtn->setVisible(coding);
    Removecode1->setVisible(coding);
}

void TCodeRetrieveDlg::reloadLists()
{
    MainWindowServices *services = MainServices();
    const QString shown = services ? services->CurrentDocumentVariable() : QString();
    FillCheckList(MemoList, DocumentAndPictureFields(), {shown});
    QStringList variables;
    if (DM && DM->Table1.isOpen()) {
        for (int i = 0; i < DM->Table1.fieldCount(); ++i) {
            if (IsAddedVariableField(DM->Table1.field(i)))
                variables.append(DM->Table1.field(i).name);
        }
    }
    FillCheckList(VarList, variables, {});
    for (QListWidget *list : {CodeList1, CodeList2, CodeList22})
        FillCheckList(list, {}, {});
    // Another project: the hits of the last one lead nowhere. The same project's hits stay (its case
    // table was only reopened).
    if (ProjectFile != m_searchedFile)
        clearHits();
}

void TCodeRetrieveDlg::clearHits()
{
    m_hits->reset({}, {});
    m_shownLocator.clear();
    SearchTable->setChecked(false);
    Notebook->setCurrentIndex(0);
    Notebook->setTabEnabled(1, false);
    updateCaption();
}

void TCodeRetrieveDlg::ProjectClosed()
{
    m_searchedFile.clear();
    clearHits();
    for (QListWidget *list : {MemoList, CodeList1, CodeList2, CodeList22, VarList})
        FillCheckList(list, {}, {});
    CodeList3->Tree()->clear();
    CodeList3->setText(QString());
    RefreshLists = true;
    UpdateButtons();
}

void TCodeRetrieveDlg::reloadCodeLists()
{
    const CodebookModel *codebook = CurrentCodebook();
    const QStringList codes = CodeNames(codebook);
    for (QListWidget *list : {CodeList1, CodeList2, CodeList22})
        FillCheckList(list, codes, CheckedItems(list));
    const QString chosen = CodeList3->text();
    FillCodeTree(CodeList3, codebook);
    CodeList3->setText(CodeNames(codebook).contains(chosen) ? chosen : QString());
}

// ---- The query --------------------------------------------------------------------------------------------

bool TCodeRetrieveDlg::picturesChecked() const
{
    if (!DM || !DM->Table1.isOpen())
        return false;
    const QStringList checked = CheckedItems(MemoList);
    return std::any_of(checked.cbegin(), checked.cend(),
                       [](const QString &name) { return IsImageField(DM->Table1, name); });
}

bool TCodeRetrieveDlg::textsChecked() const
{
    const QStringList checked = CheckedItems(MemoList);
    return std::any_of(checked.cbegin(), checked.cend(),
                       [](const QString &name) { return !DM || !IsImageField(DM->Table1, name); });
}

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
    query.distance = DistanceV->value();
    return query;
}

QString TCodeRetrieveDlg::QueryDescription() const
{
    QueryDescriptionParts parts;
    parts.documents = CheckedItems(MemoList);
    parts.query = currentQuery();
    parts.distanceShown = !ParameterGroup->isHidden();
    parts.pixels = DistanceUnit->text() == tr("pixels");
    parts.addedVariables = VarList->isVisibleTo(this) ? CheckedItems(VarList) : QStringList();
    return QueryDescriptionText(parts);
}

void TCodeRetrieveDlg::UpdateButtons()
{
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
    for (const QString &message : correction.messages)
        ShowInfo(message);
    DistanceUnit->setText(correction.pixels ? tr("pixels") : tr("paragraphs"));
    const bool distance = DistanceMatters(Criteria->currentIndex(), Criteria2->currentIndex());
    if (distance != ParameterGroup->isVisibleTo(this)) {
        ParameterGroup->setVisible(distance);
        // The page is laid out again: the first code ticked stays in sight.
        if (layout())
            layout()->activate();
        for (int i = 0; i < CodeList1->count(); ++i) {
            if (CodeList1->item(i)->checkState() == Qt::Checked) {
                CodeList1->scrollToItem(CodeList1->item(i));
                break;
            }
        }
    }

    const bool first = isIf->isChecked();
    const bool second = first && isAnd->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{IsBool, Criteria, CodeList2, SpeedButton2, isAnd})
        control->setEnabled(first);
    for (QWidget *control : std::initializer_list<QWidget *>{isAndOr, isBool2, Criteria2, CodeList22, SpeedButton1})
        control->setEnabled(second);
    RunBtn->setEnabled(!m_running && !CheckedItems(CodeList1).isEmpty() && !CheckedItems(MemoList).isEmpty()
                       && (!first || !CheckedItems(CodeList2).isEmpty())
                       && (!second || !CheckedItems(CodeList22).isEmpty()));

    const int hit = currentHit();
    const bool hasHits = m_hits->hitCount() > 0;
    const bool code = !chosenCode().isEmpty();
    CodeBtn->setEnabled(code && hit >= 0 && !m_hits->hit(hit).notFound);
    codeallbtn->setEnabled(code && hasHits);
    DelBtn->setEnabled(hit >= 0);
    RemoveCodeBtn->setEnabled(hit >= 0 && !m_hits->hit(hit).notFound);
    Removecode1->setEnabled(RemoveCodeBtn->isEnabled());
    SaveBtn->setEnabled(hasHits);
    PrintBtn->setEnabled(hasHits);
    ReportBtn->setEnabled(hasHits);
    ExportBtn->setEnabled(hasHits);
    // The Coding Table recodes text: a list with pictures does not go there.
    const QList<RetrievalHit> &hits = m_hits->hits();
    DragBtn->setVisible(CodingBar->isVisibleTo(this));
    DragBtn->setEnabled(hasHits && !m_running
                        && std::none_of(hits.cbegin(), hits.cend(), [](const RetrievalHit &h) { return !h.picture.isNull(); }));
}

void TCodeRetrieveDlg::DragBtnClick()
{
    if (m_running || !DragBtn->isEnabled())
        return;
    ShowCodingTable(m_hits->hits(), column(CodeHitColumn::Text));
    UpdateButtons();
}

// ---- Search -----------------------------------------------------------------------------------------------

void TCodeRetrieveDlg::setRunning(bool running)
{
    m_running = running;
    Notebook->setEnabled(!running);
    if (running) {
        StatusBar->start(CodingAllHits ? tr("Coding...") : tr("Searching..."));
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        StatusBar->finish();
        QGuiApplication::restoreOverrideCursor();
    }
}

int TCodeRetrieveDlg::HitCount() const
{
    return m_hits->hitCount();
}

void TCodeRetrieveDlg::updateCaption()
{
    setWindowTitle(CodeRetrievalCaption(HitCount()));
}

void TCodeRetrieveDlg::RunBtnClick()
{
    if (m_running || !RunBtn->isEnabled() || !DM || !DM->Table1.isOpen())
        return;
    const CodeRetrievalQuery query = currentQuery();
    m_searchedFile = ProjectFile;
    DM->KeepLog(u"ACR"_s, QueryDescription(), 6, QString());
    SearchTable->setChecked(false);

    // The columns: the Variable column only where there are documents of several variables to tell apart.
    m_addedVariables = VarList->isVisibleTo(this) ? CheckedItems(VarList) : QStringList();
    const bool variableColumn = MemoList->count() >= 2;
    const QStringList titles = CodeHitTitles(ConditionColumnTitle(query), variableColumn, m_addedVariables);
    m_conditionShown = query.listsConditionCodes();
    {
        const QSignalBlocker block(GroupBy);
        const QString grouping = GroupBy->currentText();
        while (GroupBy->count() > 5)
            GroupBy->removeItem(GroupBy->count() - 1);
        GroupBy->addItems(m_addedVariables);
        GroupBy->setCurrentIndex(std::max(0, GroupBy->findText(grouping)));
    }
    m_shownLocator.clear();
    HitGrid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_hits->reset(titles, {});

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
    int casesRead = 0;
    setup.progress = [this, &casesRead](int done, int total) {
        casesRead = done;
        return StatusBar->report(done, total);
    };

    CodeRetrievalResult result;
    {
        setRunning(true);
        const auto stopped = qScopeGuard([this] { setRunning(false); });
        // However the search ends, the main window is back at its case and shows it.
        const CaseWalkScope walk;
        result = RunCodeRetrieval(query, setup);
    }

    QList<RetrievalHit> rows;
    rows.reserve(result.hits.size());
    for (const CodeRetrievalHit &hit : std::as_const(result.hits))
        rows.append(CodeHitRow(hit, variableColumn));
    m_hits->setLeftAlignedColumns({titles.value(column(CodeHitColumn::Category)),
                                   titles.value(column(CodeHitColumn::Code)),
                                   titles.value(column(CodeHitColumn::Text)),
                                   titles.value(column(CodeHitColumn::Comment))});
    m_hits->reset(titles, rows);
    HitGrid->setColumnHidden(column(CodeHitColumn::Condition), !m_conditionShown);
    updateCaption();
    GroupByChange();
    ColortextClick();
    const bool found = HitCount() > 0;
    Notebook->setTabEnabled(1, found);
    if (found) {
        Notebook->setCurrentIndex(1);
        HitGrid->setFocus();
        int first = 0;
        while (m_view->isGroupRow(first))
            ++first;
        selectViewRow(first);
    }
    if (result.stopped)
        ShowInfo(tr("The search was stopped after %1 cases: %2 hits found so far.")
                     .arg(casesRead)
                     .arg(result.hits.size()));
    if (!result.error.isEmpty())
        ShowInfo(tr("The search could not read every case: %1").arg(result.error));
    if (result.documentsIncomplete > 0)
        ShowInfo(tr("%n document(s) could not be read completely; their codings may be missing from the hits.",
                    nullptr, result.documentsIncomplete));
    UpdateButtons();
}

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
        hide();
        setWindowModality(Qt::ApplicationModal);
        m_modalForCaller = true;
    }
    const bool wasVisible = isVisible();
    isIf->setChecked(false);
    show();
    raise();
    if (wasVisible)
        FormActivate();
    FixCheckListBox(CodeList1, codes);
    if (!documents.isEmpty())
        CheckItems(MemoList, documents);
    else if (CheckedItems(MemoList).isEmpty())
        CheckItems(MemoList, AllItems(MemoList));
    Notebook->setCurrentIndex(0);
    UpdateButtons();
    RunBtnClick();
}

// ---- Showing hits -----------------------------------------------------------------------------------------

int TCodeRetrieveDlg::currentHit() const
{
    return m_view->sourceRow(HitGrid->currentIndex().row());
}

void TCodeRetrieveDlg::selectViewRow(int row)
{
    if (row < 0 || row >= m_view->rowCount())
        return;
    HitGrid->setCurrentIndex(m_view->index(row, 0));
    HitGrid->selectRow(row);
}

void TCodeRetrieveDlg::HitGridSelectCell(int row)
{
    if (m_running || m_deleting)
        return;
    const int hit = m_view->sourceRow(row);
    if (hit >= 0 && !CodingAllHits) {
        // The hit shown last is known by its locator: after a sort or a grouping another hit stands at its row.
        const QString locator = HitLocatorText(m_hits->hit(hit).locator);
        if (locator != m_shownLocator) {
            m_shownLocator = locator;
            (void)showHit(hit, false);   // a hit not found is marked and told there
        }
    }
    if (!CodingAllHits)
        UpdateButtons();
}

bool TCodeRetrieveDlg::showHit(int hit, bool quiet)
{
    MainWindowServices *services = MainServices();
    if (!services || hit < 0 || hit >= m_hits->hitCount())
        return false;
    const RetrievalHit &row = m_hits->hit(hit);
    QString error;
    if (!services->ShowCaseDocument(row.locator.recordNumber, row.locator.variable, &error)) {
        m_hits->setNotFound(hit);
        if (!quiet)
            ShowInfo(tr("Hit not found: %1").arg(error));
        return false;
    }
    bool found = false;
    if (const QTextDocument *document = services->ShownDocument()) {
        const std::optional<HitSpan> span = ResolveHitSpan(document, row);
        if (span)
            services->SelectDocumentSpan(span->from, span->to);
        found = span.has_value();
    } else {
        found = services->SelectPictureArea(row.locator.markName);
    }
    m_hits->setNotFound(hit, !found);
    if (!found && !quiet)
        ShowInfo(NotFoundText());
    return found;
}

// ---- Coding hits ------------------------------------------------------------------------------------------

QString TCodeRetrieveDlg::chosenCode() const
{
    return ChosenCode(CodeList3, CurrentCodebook());
}

void TCodeRetrieveDlg::codeListItemChosen(QTreeWidgetItem *item)
{
    OfferCodeAt(CodeList3, item);
    UpdateButtons();
}

int TCodeRetrieveDlg::codeHits(const QList<int> &hits, const QString &code, QString &error)
{
    MainWindowServices *services = MainServices();
    if (!services || hits.isEmpty())
        return 0;
    if (!ShowDocumentOfHits(*services, *m_hits, hits))
        return 0;
    if (const QTextDocument *document = services->ShownDocument()) {
        const QList<MarkPlacement> placements = CodingsOfHits(*m_hits, hits, document, code);
        if (placements.isEmpty())
            return 0;
        if (!services->CodeDocumentSpans(placements, &error))
            return -1;
        return int(placements.size());
    }
    QStringList marks;
    for (const int hit : hits) {
        const QString &mark = m_hits->hit(hit).locator.markName;
        const bool found = services->SelectPictureArea(mark);
        m_hits->setNotFound(hit, !found);
        if (found)
            marks.append(mark);
    }
    if (marks.isEmpty())
        return 0;
    return services->CodePictureAreas(marks, code, &error);
}

void TCodeRetrieveDlg::CodeBtnClick()
{
    const QString code = chosenCode();
    const int hit = currentHit();
    if (m_running || code.isEmpty() || hit < 0)
        return;
    QString error;
    const int coded = codeHits({hit}, code, error);
    if (coded < 0 || !error.isEmpty()) {
        if (!error.isEmpty())
            ShowInfo(error);
    } else if (coded == 0) {
        ShowInfo(NotFoundText() + u"\r\n"_s + tr("The hit was not coded."));
    }
    m_shownLocator = HitLocatorText(m_hits->hit(hit).locator);
    if (coded > 0)
        (void)showHit(hit, true);   // a hit not found is marked and told there
    UpdateButtons();
}

void TCodeRetrieveDlg::codeallbtnClick()
{
    const QString code = chosenCode();
    const int total = HitCount();
    if (m_running || code.isEmpty() || total == 0)
        return;
    if (!AskYesNo(tr("Are you sure you want to code all %1 segments?").arg(total)))
        return;
    // Each document once, its hits together, in the order the search found them.
    QList<QList<int>> documents;
    QMap<std::pair<int, QString>, qsizetype> documentOf;
    for (int hit = 0; hit < total; ++hit) {
        const HitLocator &locator = m_hits->hit(hit).locator;
        const std::pair<int, QString> key{locator.recordNumber, locator.variable.toUpper()};
        auto found = documentOf.constFind(key);
        if (found == documentOf.cend()) {
            documentOf.insert(key, documents.size());
            documents.append(QList<int>{hit});
        } else {
            documents[*found].append(hit);
        }
    }
    int coded = 0;
    int done = 0;
    bool stopped = false;
    QString error;
    {
        const CodingAllHitsScope busy([this](bool on) {
            CodingAllHits = on;
            setRunning(on);
            if (!on)
                m_shownLocator.clear();
        });
        for (const QList<int> &hits : std::as_const(documents)) {
            if (!StatusBar->report(done, total)) {
                stopped = true;
                break;
            }
            const int result = codeHits(hits, code, error);
            if (result < 0)
                break;
            coded += result;
            done += int(hits.size());
            if (!error.isEmpty())
                break;
        }
    }
    if (const QString report = CodeAllReport(*m_hits, coded, stopped, error); !report.isEmpty())
        ShowInfo(report);
    UpdateButtons();
}

void TCodeRetrieveDlg::Removecode1Click()
{
    const int hit = currentHit();
    MainWindowServices *services = MainServices();
    if (m_running || hit < 0 || !services)
        return;
    if (!showHit(hit, false))
        return;
    QString error;
    if (!services->RemoveShownCoding(m_hits->hit(hit).locator.markName, &error)) {
        if (!error.isEmpty())
            ShowInfo(error);
        return;
    }
    if (!error.isEmpty())
        ShowInfo(error);
    // The coding is gone: so is its hit; the hit that takes its row is shown.
    DelBtnClick();
}

void TCodeRetrieveDlg::DelBtnClick()
{
    const int row = HitGrid->currentIndex().row();
    const int hit = m_view->sourceRow(row);
    if (m_running || hit < 0)
        return;
    {
        const QScopedValueRollback deleting(m_deleting, true);
        (void)m_hits->takeHit(hit);   // the hit leaves the list; its value is not needed
    }
    updateCaption();
    m_shownLocator.clear();
    if (m_view->rowCount() > 0) {
        int next = std::min(row, m_view->rowCount() - 1);
        if (m_view->isGroupRow(next) && next + 1 < m_view->rowCount() && !m_view->isGroupRow(next + 1))
            ++next;
        selectViewRow(next);
        HitGridSelectCell(next);
    }
    UpdateButtons();
}

// ---- The list ---------------------------------------------------------------------------------------------

void TCodeRetrieveDlg::GroupByChange()
{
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
            groupColumn = m_hits->columnOf(GroupBy->currentText());
        break;
    }
    m_view->setGroupColumn(groupColumn);
    refreshGroupSpans();
    ResizeGrid();
}

void TCodeRetrieveDlg::refreshGroupSpans()
{
    HitGrid->clearSpans();
    const int columns = m_view->columnCount();
    for (int row = 0; row < m_view->rowCount() && columns > 1; ++row) {
        if (m_view->isGroupRow(row))
            HitGrid->setSpan(row, 0, 1, columns);
    }
}

void TCodeRetrieveDlg::ResizeGrid()
{
    if (m_hits->hitCount() == 0)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    HitGrid->setMultiLine(isMultiLines->isChecked());
    const int text = column(CodeHitColumn::Text);
    HitGrid->fitColumns(-1, TextColumnMinimum);
    HitGrid->setColumnHidden(column(CodeHitColumn::Condition), !m_conditionShown);
    int others = 0;
    for (int c = 0; c < m_view->columnCount(); ++c)
        others += c == text || HitGrid->isColumnHidden(c) ? 0 : HitGrid->columnWidth(c) + 1;
    HitGrid->setColumnWidth(text, std::clamp(HitGrid->viewport()->width() - 19 - others, TextColumnMinimum,
                                             TextColumnMaximum));
    HitGrid->fitRowHeights();
}

void TCodeRetrieveDlg::ColortextClick()
{
    if (!Colortext->isChecked()) {
        m_view->setForeground({});
        return;
    }
    const CodebookModel *codebook = CurrentCodebook();
    const ColorList colours = codebook ? codebook->CodeColours() : ColorList();
    m_view->setForeground([colours](const RetrievalHit &hit, int cell) {
        if (cell != column(CodeHitColumn::Code) && cell != column(CodeHitColumn::Text))
            return QColor();
        return ColorFromWin(colours.colorOf(hit.cells.value(column(CodeHitColumn::Code)), DefaultCodeColour));
    });
}

void TCodeRetrieveDlg::S1Click()
{
    const QString text = HitGrid->selectedCellsText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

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
    if (table.rowCount() > 1)
        QGuiApplication::clipboard()->setText(lines.join(u"\r\n"_s));
}

GridTable TCodeRetrieveDlg::hitTable() const
{
    QList<int> widths;
    for (int c = 0; c < m_hits->columnCount(); ++c)
        widths.append(HitGrid->columnWidth(c));
    GridTable table = m_hits->gridTable(true, widths);
    QList<QStringList> cells{table.cells.value(0)};
    for (const int hit : m_view->sourceOrder())
        cells.append(table.cells.value(hit + 1));
    table.cells = cells;
    for (int c = 0; c < m_hits->columnCount() && c < table.hidden.size(); ++c)
        table.hidden[c] = table.hidden.at(c) || HitGrid->isColumnHidden(c);
    table.multiLine = HitGrid->isMultiLine();
    return table;
}

void TCodeRetrieveDlg::SaveBtnClick()
{
    if (m_running || HitCount() == 0)
        return;
    QString fileName;
    (void)SaveTableToDisk(tr("Code listing"), hitTable(), true, fileName);   // cancelled, or a failure told there
}

void TCodeRetrieveDlg::PrintBtnClick()
{
    if (m_running || HitCount() == 0)
        return;
    PrintTheGrid(tr("List of retrieved segments"), hitTable());
}
