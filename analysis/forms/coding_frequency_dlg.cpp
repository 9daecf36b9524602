/*
 * Counts how often codes were applied across a project's cases and shows the result as a table and
 * a tree, from which rows can be copied, charted, saved, printed or passed on to segment
 * retrieval. The constructor builds the controls, the first showing fills the document and code
 * lists, and a search walks the cases with a FrequencyCounter and writes its cells into m_table.
 * The tree and the charts are fed from that table, so it must be complete before they are. Tree
 * marks are turned into selected table rows before retrieval or charting, which lets both pages
 * share the same code. Ticked codes outlive the window in file-level variables.
 */
#include "analysis/forms/coding_frequency_dlg.h"

#include "analysis/case_walk.h"
#include "analysis/code_retrieval_query.h"
#include "analysis/coding_frequency.h"
#include "analysis/forms/bar_chart_dlg.h"
#include "analysis/forms/tool_buttons.h"
#include "analysis/forms/tree_grid_dlg.h"
#include "output/forms/grid_view_table.h"
#include "platform/table/dbf_table.h"
#include "platform/widgets/check_list_drop_down.h"
#include "store/coding/codebook_model.h"
#include "store/coding/image_store.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/rights.h"
#include "store/text/text_routines.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The codes ticked in the last window of the run.
QStringList s_rememberedCodes;
bool s_remembered = false;

// The command log's category of analysis commands.
constexpr int AnalysisLogCategory = 4;
// How often the count reports its progress.
constexpr int ProgressEveryMs = 100;
// Columns are fitted to their contents up to this width, with this margin.
constexpr int MaxColumnWidth = 400;
constexpr int ColumnMargin = 10;

// The cells of a rectangle of selected cells as text: TAB between cells, CR LF after each row.
QString selectedCellsText(const QTableView &view)
{
    // A view without a model has no selection model, hence the test before asking it for the
    // selection.
    const QModelIndexList selected = view.selectionModel() ? view.selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty())
        return QString();
    QList<int> rows;
    QList<int> columns;
    for (const QModelIndex &index : selected) {
        // Rows and columns are gathered separately, so the text covers their full crossing: cells
        // (0,1) and (2,3) alone would give two lines of two cells each, four cells in all. Hidden
        // columns are left out.
        if (!rows.contains(index.row()))
            rows.append(index.row());
        if (!columns.contains(index.column()) && !view.isColumnHidden(index.column()))
            columns.append(index.column());
    }
    // The selection lists cells in no dependable order. Rows go by their position on screen,
    // columns by their number in the model.
    std::sort(rows.begin(), rows.end(), [&view](int a, int b) {
        return view.verticalHeader()->visualIndex(a) < view.verticalHeader()->visualIndex(b);
    });
    std::sort(columns.begin(), columns.end());
    QString text;
    for (const int row : std::as_const(rows)) {
        QStringList cells;
        for (const int column : std::as_const(columns))
            cells.append(view.model()->index(row, column).data().toString());
        text += cells.join(u'\t') + u"\r\n"_s;
    }
    return text;
}

} // namespace

// The codebook is kept as a plain pointer and may be null; the methods that use it test for that.
// Both check lists stay empty until FormActivate, so Search starts disabled.
TCodeListDlg::TCodeListDlg(const CodebookModel *codebook, QWidget *parent)
    : QDialog(parent)
    , m_codebook(codebook)
{
    setObjectName(u"CodeListDlg"_s);
    setWindowTitle(tr("Coding Frequency"));
    setSizeGripEnabled(true);
    setMinimumSize(550, 150);
    resize(790, 441);

    MemoList = new CheckListDropDown(this);
    MemoList->setObjectName(u"MemoList"_s);
    CodeAll = new QRadioButton(tr("All"), this);
    CodeAll->setObjectName(u"CodeAll"_s);
    CodeAll->setChecked(true);
    CodeSelected = new QRadioButton(tr("Selected:"), this);
    CodeSelected->setObjectName(u"CodeSelected"_s);
    CodesList = new CheckListDropDown(this);
    CodesList->setObjectName(u"CodesList"_s);
    SpeedButton2 = NewToolButton(this, "SpeedButton2", u"..."_s, tr("Code selection"), false);
    ShowFreq2btn = NewToolButton(this, "ShowFreq2btn", tr("Frequency..."),
                              tr("Select codes on frequency/case occurrence"), false);
    isWordCount = new QCheckBox(tr("Coverage"), this);
    isWordCount->setObjectName(u"isWordCount"_s);
    SearchBtn = new QPushButton(tr("Search"), this);
    SearchBtn->setObjectName(u"SearchBtn"_s);
    SearchBtn->setToolTip(tr("Perform search"));
    SearchBtn->setDefault(true);

    auto *searchLabel = new QLabel(tr("Search in:"), this);
    searchLabel->setBuddy(MemoList);
    auto *codesLabel = new QLabel(tr("Codes:"), this);
    codesLabel->setBuddy(CodesList);
    auto *choices = new QGridLayout;
    choices->addWidget(searchLabel, 0, 0, Qt::AlignRight);
    choices->addWidget(MemoList, 0, 1, 1, 4);
    choices->addWidget(isWordCount, 0, 5);
    choices->addWidget(SearchBtn, 0, 6);
    choices->addWidget(codesLabel, 1, 0, Qt::AlignRight);
    auto *codeChoice = new QHBoxLayout;
    codeChoice->addWidget(CodeAll);
    codeChoice->addWidget(CodeSelected);
    choices->addLayout(codeChoice, 1, 1);
    choices->addWidget(CodesList, 1, 2, 1, 2);
    choices->addWidget(SpeedButton2, 1, 4);
    choices->addWidget(ShowFreq2btn, 1, 5);
    choices->setColumnStretch(2, 1);

    // The tool row: table buttons, tree buttons, and those of both pages.
    isMultilines = NewToolButton(this, "isMultilines", tr("Multilines"), tr("Multilines"), true);
    SearchTable = NewToolButton(this, "SearchTable", tr("Find"), tr("Search table"), true);
    ViewCheckboxBtn = NewToolButton(this, "ViewCheckboxBtn", tr("Select items"), tr("Select items"), true);
    ToClipboardBtn = NewToolButton(this, "ToClipboardBtn", tr("Copy"), tr("Copy to clipboard"), false);
    ChartFrequency = NewToolButton(this, "ChartFrequency", tr("Chart"), tr("Chart selected rows"), false);
    SaveItem = NewToolButton(this, "SaveItem", tr("Save"), tr("Save segments to disk"), false);
    PrintSegments = NewToolButton(this, "PrintSegments", tr("Print"), tr("Print segment list"), false);
    auto *tools = new QHBoxLayout;
    for (QToolButton *button : {isMultilines, SearchTable, ViewCheckboxBtn, ToClipboardBtn, ChartFrequency, SaveItem,
                                PrintSegments})
        tools->addWidget(button);
    tools->addStretch(1);

    auto *copyMenu = new QMenu(this);
    copyMenu->setObjectName(u"CopyMenu"_s);
    Copyasbitmap1 = copyMenu->addAction(tr("Copy as bitmap"));
    Copyasbitmap1->setObjectName(u"Copyasbitmap1"_s);
    Copyasmetafile1 = copyMenu->addAction(tr("Copy as Metafile"));
    Copyasmetafile1->setObjectName(u"Copyasmetafile1"_s);
    // The menu opens at the button's right edge, level with its top. Its two actions work on the
    // tree only, and test m_treeGrid because it is set at the first showing, not here.
    connect(ToClipboardBtn, &QToolButton::clicked, this, [this, copyMenu] {
        copyMenu->popup(ToClipboardBtn->mapToGlobal(QPoint(ToClipboardBtn->width(), 0)));
    });
    connect(Copyasbitmap1, &QAction::triggered, this, [this] {
        if (m_treeGrid)
            m_treeGrid->SaveToBitmap();
    });
    connect(Copyasmetafile1, &QAction::triggered, this, [this] {
        if (m_treeGrid)
            m_treeGrid->SaveToMetafile();
    });

    CopyPopup = new QMenu(this);
    CopyPopup->setObjectName(u"CopyPopup"_s);
    Copytoclipboard1 = CopyPopup->addAction(tr("Copy to clipboard"));
    Copytoclipboard1->setObjectName(u"Copytoclipboard1"_s);
    RetrieveSegments1 = CopyPopup->addAction(tr("Retrieve Segments..."));
    RetrieveSegments1->setObjectName(u"RetrieveSegments1"_s);
    // Hidden until FormActivate finds that the RetrieveSegments callback is set.
    RetrieveSegments1->setVisible(false);
    CopyPopup->addSeparator();
    Selectitems1 = CopyPopup->addAction(tr("Select items"));
    Selectitems1->setObjectName(u"Selectitems1"_s);
    Selectitems1->setCheckable(true);
    connect(Copytoclipboard1, &QAction::triggered, this, &TCodeListDlg::Copytoclipboard1Click);
    connect(RetrieveSegments1, &QAction::triggered, this, &TCodeListDlg::RetrieveSegments1Click);
    connect(CopyPopup, &QMenu::aboutToShow, this, &TCodeListDlg::CopyPopupPopup);
    // The action and the button drive each other without looping: the user's click emits
    // triggered, which sets the button, whose toggled signal runs ViewCheckboxBtnClick, which sets
    // the action again. setChecked on an action does not emit triggered, so it ends there.
    connect(Selectitems1, &QAction::triggered, ViewCheckboxBtn, &QToolButton::setChecked);

    m_table = new QStandardItemModel(this);
    // Cells carry their shown text and, under UserRole, a separate sort value. Sorting on the
    // shown text would put "10" before "9".
    m_table->setSortRole(Qt::UserRole);
    VCodeList = new QTableView(this);
    VCodeList->setObjectName(u"VCodeList"_s);
    VCodeList->setModel(m_table);
    VCodeList->setSelectionBehavior(QAbstractItemView::SelectRows);
    VCodeList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    VCodeList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VCodeList->setSortingEnabled(true);
    VCodeList->setFont(QFont(u"Arial"_s));
    VCodeList->verticalHeader()->hide();
    VCodeList->setWordWrap(false);
    VCodeList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(VCodeList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &point) { CopyPopup->popup(VCodeList->viewport()->mapToGlobal(point)); });
    SearchFooter = new QLineEdit(this);
    SearchFooter->setObjectName(u"SearchFooter"_s);
    SearchFooter->setPlaceholderText(tr("Search table"));
    SearchFooter->setClearButtonEnabled(true);
    SearchFooter->hide();
    // The filter lets eventFilter see Escape before the line edit and the dialog do.
    SearchFooter->installEventFilter(this);

    OfficePager = new QTabWidget(this);
    OfficePager->setObjectName(u"OfficePager"_s);
    m_treePage = new QWidget(OfficePager);
    m_treePage->setObjectName(u"TreePage"_s);
    auto *tablePage = new QWidget(OfficePager);
    tablePage->setObjectName(u"TablePage"_s);
    auto *tableLayout = new QVBoxLayout(tablePage);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(VCodeList);
    tableLayout->addWidget(SearchFooter);
    // The order of the tabs matters: onTablePage takes index 1 to be the table.
    OfficePager->addTab(m_treePage, tr("Tree"));
    OfficePager->addTab(tablePage, tr("Table"));
    OfficePager->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(tools);
    layout->addWidget(OfficePager, 1);

    // The signals are connected once all the controls exist, because RefreshButtons touches the
    // pages, both lists and several tool buttons.
    connect(OfficePager, &QTabWidget::currentChanged, this, &TCodeListDlg::RefreshButtons);
    connect(MemoList, &CheckListDropDown::checksChanged, this, &TCodeListDlg::RefreshButtons);
    connect(CodesList, &CheckListDropDown::checksChanged, this, [this] {
        // Ticking codes chooses "Selected:".
        if (!CodesList->checkedItems().isEmpty())
            CodeSelected->setChecked(true);
        // Needed here as well as on the radio buttons: when "Selected:" is already chosen, ticking
        // another code toggles no radio button, yet unticking the last code must disable Search.
        RefreshButtons();
    });
    connect(CodeAll, &QRadioButton::toggled, this, &TCodeListDlg::RefreshButtons);
    connect(CodeSelected, &QRadioButton::toggled, this, &TCodeListDlg::RefreshButtons);
    connect(SpeedButton2, &QToolButton::clicked, this, &TCodeListDlg::SpeedButton2Click);
    connect(ShowFreq2btn, &QToolButton::clicked, this, &TCodeListDlg::ShowFreq2btnClick);
    connect(SearchBtn, &QPushButton::clicked, this, &TCodeListDlg::ShowStatClick);
    connect(isMultilines, &QToolButton::toggled, this, &TCodeListDlg::MultiLinesClick);
    connect(SearchTable, &QToolButton::toggled, this, &TCodeListDlg::SearchTableClick);
    // Typing searches from the current row, so a row that still matches the longer text stays
    // current; Enter moves on to the next match.
    connect(SearchFooter, &QLineEdit::textEdited, this, [this] { findInTable(false); });
    connect(SearchFooter, &QLineEdit::returnPressed, this, [this] { findInTable(true); });
    connect(ViewCheckboxBtn, &QToolButton::toggled, this, &TCodeListDlg::ViewCheckboxBtnClick);
    connect(SaveItem, &QToolButton::clicked, this, &TCodeListDlg::SaveItemClick);
    connect(ChartFrequency, &QToolButton::clicked, this, &TCodeListDlg::ChartFrequencyClick);
    connect(PrintSegments, &QToolButton::clicked, this, &TCodeListDlg::PrintSegmentsClick);
    RefreshButtons();
}

// Child widgets are deleted after this body has run, so CodesList can still be read here. A tree
// grid that FormActivate made for this window is its child and goes with it.
TCodeListDlg::~TCodeListDlg()
{
    s_rememberedCodes = CodesList->checkedItems();
    s_remembered = true;
    // The program's tree grid outlives this window: it must not go with the page it is docked into.
    if (m_treeGrid && m_treeGrid == TreeGridDlg)
        m_treeGrid->Detach();
}

// FormActivate clears m_firstActivation, so hiding the window and showing it again keeps the ticks
// and the results.
void TCodeListDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_firstActivation)
        FormActivate();
}

bool TCodeListDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Escape closes the search bar, not the window.
    if (watched == SearchFooter && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Unticking the button rather than hiding the bar directly keeps the two in step, since
        // SearchTableClick does the hiding.
        SearchTable->setChecked(false);
        // Returning true ends the key press here; passed on, Escape would reach QDialog and reject
        // the window.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Prepares the window at its first showing. The callbacks must be set before that, because the
// buttons and the menu item that depend on them are shown or hidden here according to whether they
// are set.
void TCodeListDlg::FormActivate()
{
    m_firstActivation = false;
    // The program's shared tree grid is used when there is one; otherwise the window makes its
    // own. The destructor relies on this difference and detaches only the shared one.
    m_treeGrid = TreeGridDlg ? TreeGridDlg : new TTreeGridDlg(this);
    m_treeGrid->Attach(1, m_treePage, CopyPopup);
    m_treeGrid->SetCheckBoxes(ViewCheckboxBtn->isChecked());
    SpeedButton2->setVisible(bool(SelectCodesInTree));
    ShowFreq2btn->setVisible(bool(SelectCodesByFrequency));
    RetrieveSegments1->setVisible(bool(RetrieveSegments));

    {
        // With signals blocked, ticking remembered codes cannot run the checksChanged handler,
        // which would switch the choice from "All" to "Selected:". The remembered ticks are there,
        // but count only once the user chooses "Selected:".
        const QSignalBlocker block(CodesList);
        CodesList->clear();
        if (m_codebook) {
            for (int i = 0; i < m_codebook->count(); ++i) {
                const CodebookItem &item = m_codebook->item(i);
                // Items in other states are not offered. A remembered code that is no longer in
                // the codebook is dropped, as only texts found here can be ticked.
                if (item.state == 2 || item.state == 4 || item.state == 6)
                    CodesList->addCheckItem(item.text, s_remembered && s_rememberedCodes.contains(item.text));
            }
        }
    }
    GetMemoList();
    // Both lists were filled with their signals blocked, so the buttons have to be brought up to
    // date by hand.
    RefreshButtons();
}

// Lists the case table's blob fields, all ticked. Without an open table the list ends up empty,
// which keeps Search disabled.
void TCodeListDlg::GetMemoList()
{
    const QSignalBlocker block(MemoList);
    MemoList->clear();
    if (!DM || !DM->Table1.isOpen())
        return;
    const DbfTable &table = DM->Table1;
    for (int i = 0; i < table.fieldCount(); ++i) {
        if (table.field(i).isBlob())
            MemoList->addCheckItem(table.field(i).name, true);
    }
}

bool TCodeListDlg::onTablePage() const
{
    return OfficePager->currentIndex() == 1;
}

// Sets what depends on the page and on the ticks. Search needs at least one document and either
// "All" or at least one ticked code; ShowStatClick relies on the same condition through the
// button's enabled state.
void TCodeListDlg::RefreshButtons()
{
    const bool table = onTablePage();
    isMultilines->setVisible(table);
    SearchTable->setVisible(table);
    ViewCheckboxBtn->setVisible(!table);
    ToClipboardBtn->setVisible(!table);
    SearchBtn->setEnabled(!MemoList->checkedItems().isEmpty()
                          && (CodeAll->isChecked() || !CodesList->checkedItems().isEmpty()));
}

void TCodeListDlg::SpeedButton2Click()
{
    // "Selected:" is chosen before the callback runs, so it stays chosen even if no code gets
    // ticked, and Search is then disabled.
    CodeSelected->setChecked(true);
    if (SelectCodesInTree)
        SelectCodesInTree(CodesList->list());
    RefreshButtons();
}

void TCodeListDlg::ShowFreq2btnClick()
{
    if (SelectCodesByFrequency)
        SelectCodesByFrequency(MemoList->list(), CodesList->list());
    RefreshButtons();
}

// Runs the count and rebuilds the table, the tree and the chart lists from it. It does nothing
// when Search is disabled, so a direct call is bound by the same conditions as a click.
void TCodeListDlg::ShowStatClick()
{
    if (!m_codebook || !DM || !DM->Table1.isOpen() || !SearchBtn->isEnabled())
        return;
    const QList<FrequencyCode> codes = FrequencyCodes(*m_codebook, CodeAll->isChecked(), CodesList->checkedItems());
    const bool coverage = isWordCount->isChecked();
    // Logged before the walk, so a count that is stopped or fails is in the log too. With coverage
    // and "All" the entry is "Coverage; ", the documents' check-list text, a space and "[*]".
    DM->KeepLog(u"ACF"_s,
                (coverage ? u"Coverage; "_s : QString()) + MemoList->checkListText() + u' '
                    + (CodeAll->isChecked() ? u"[*]"_s : CodesList->checkListText()),
                AnalysisLogCategory, QString());

    DbfTable &table = DM->Table1;
    CodingFrequencySetup setup;
    setup.table = &table;
    setup.coverage = coverage;
    bool pictures = false;
    bool texts = false;
    // Both flags can end up true: one text and one picture field give pictures and texts. The word
    // columns are hidden later only when coverage is on and there are pictures but no texts.
    for (const QString &name : MemoList->checkedItems()) {
        const bool picture = IsImageField(table, name);
        pictures = pictures || picture;
        texts = texts || !picture;
        setup.documents.append({name, picture});
    }
    setup.scope = {CoderName, HasRight(RightViewOtherUsersCodings), HiddenCodeList, VirtualGroupList};
    // The callback below holds this object by reference, so it must live until RunCodingFrequency
    // has returned.
    ImageRows pictureRows(DM->DB1, DM->MMTable);
    setup.readAreas = [&pictureRows](const QString &reference) {
        return SplitInfoText(pictureRows.ReadAreas(reference));
    };
    setup.progress = WalkProgress(tr("Counting codings..."), ProgressEveryMs);

    FrequencyCounter counter(codes);
    // Declared outside the block so that the result survives it, while the case views are released
    // before the table is filled and messages appear.
    CodingFrequencyResult result;
    {
        // The case table's views, the document shown and the case list sit still during the walk and
        // follow again on every way out.
        const QuietCaseViews quiet;
        result = RunCodingFrequency(counter, setup);
    }

    // The rows, then their values unless the count was stopped or failed.
    const int columns = FrequencyColumnCount(coverage, pictures);
    // After a stop or an error the counts cover only part of the cases, so they are not shown as
    // if they were totals.
    const bool complete = !result.stopped && result.error.isEmpty();
    const QList<QStringList> cells = FrequencyCells(counter, coverage, pictures);
    // Turning sorting on again further down sorts at once by the header's current column and
    // order, so that is left until the rows are complete.
    VCodeList->setSortingEnabled(false);
    // clear() also drops the columns and their headers, so both are set again; the sort role from
    // the constructor stays.
    m_table->clear();
    m_table->setColumnCount(columns);
    m_table->setHorizontalHeaderLabels(FrequencyHeaders(coverage, pictures));
    for (const QStringList &line : cells) {
        QList<QStandardItem *> row;
        for (int column = 0; column < columns; ++column) {
            // An incomplete count keeps the code and category texts but leaves its number cells
            // empty, and these get -1 as their sort value. value() also gives an empty text if a
            // line is shorter than the table.
            const QString text = column < CountColumn || complete ? line.value(column) : QString();
            auto *item = new QStandardItem(text);
            if (column < CountColumn) {
                // Lower case makes the text columns sort without regard to case.
                item->setData(text.toLower(), Qt::UserRole);
            } else {
                item->setTextAlignment(Qt::AlignCenter);
                // Numbers sort as numbers, shares without their "%"; empty cells first.
                item->setData(text.isEmpty() ? -1.0 : StrToFloatAnySep(QString(text).remove(u'%')), Qt::UserRole);
            }
            row.append(item);
        }
        // The model takes ownership of the items.
        m_table->appendRow(row);
    }
    VCodeList->horizontalHeader()->setSortIndicatorShown(false);
    VCodeList->setSortingEnabled(true);
    fitColumns(columns);
    // Pictures alone: the word columns are there but take no room.
    for (const int column : {int(WordsColumn), int(PercentWordsColumn)})
        VCodeList->setColumnHidden(column, coverage && pictures && !texts);
    // The rows are new, so the wrapping and row heights chosen with "Multilines" have to be
    // applied to them.
    MultiLinesClick();
    // The tree is built from the table, so this has to follow the filling and sorting above.
    if (m_treeGrid)
        m_treeGrid->CreateTreeGrid(VCodeList, CodeColumn, CountColumn, *m_codebook, CategoryColumn);
    if (BarChartDlg)
        BarChartDlg->AdjustLists(coverage, texts, pictures);

    // A failed walk is reported in place of the note on unreadable cases, so at most one message
    // appears.
    if (!result.error.isEmpty())
        ShowError(tr("The cases could not be read to the end.") + u"\n\n"_s + result.error);
    else if (result.casesWithErrors > 0)
        ShowInfo(tr("%n case(s) held a document or picture that could not be read completely; the codings that "
                    "could be read are counted.",
                    nullptr, result.casesWithErrors));
}

void TCodeListDlg::fitColumns(int columnCount)
{
    for (int column = 0; column < columnCount; ++column) {
        VCodeList->resizeColumnToContents(column);
        // Contents 120 pixels wide give a column of 130; contents of 395 would give 405 and are
        // held to 400.
        VCodeList->setColumnWidth(column, std::min(VCodeList->columnWidth(column) + ColumnMargin, MaxColumnWidth));
    }
}

// Wrapped rows keep their height when wrapping is turned off, so each is set back to the default.
// ShowStatClick calls this too, after it has replaced the rows.
void TCodeListDlg::MultiLinesClick()
{
    const bool multiline = isMultilines->isChecked();
    VCodeList->setWordWrap(multiline);
    if (multiline)
        VCodeList->resizeRowsToContents();
    else
        for (int row = 0; row < m_table->rowCount(); ++row)
            VCodeList->setRowHeight(row, VCodeList->verticalHeader()->defaultSectionSize());
}

void TCodeListDlg::SearchTableClick()
{
    SearchFooter->setVisible(SearchTable->isChecked());
    if (SearchTable->isChecked())
        SearchFooter->setFocus();
}

// Makes the first matching cell current, ignoring case and hidden columns. Without a match the
// current cell stays as it is.
void TCodeListDlg::findInTable(bool next)
{
    const QString wanted = SearchFooter->text();
    const int rows = m_table->rowCount();
    if (wanted.isEmpty() || rows == 0)
        return;
    // With no current cell this is -1, and the search starts at the top.
    const int current = VCodeList->currentIndex().isValid() ? VCodeList->currentIndex().row() : -1;
    // Typing looks from the current row on, Enter from the one after it.
    const int start = current < 0 ? 0 : (next ? current + 1 : current);
    // Each row is tried once, wrapping past the end. With five rows and row 3 current, Enter tries
    // 4, 0, 1, 2, 3, so a sole match in the current row is found again; from row 4 the start is 5,
    // which wraps to 0.
    for (int step = 0; step < rows; ++step) {
        const int row = (start + step) % rows;
        for (int column = 0; column < m_table->columnCount(); ++column) {
            if (!VCodeList->isColumnHidden(column)
                && m_table->index(row, column).data().toString().contains(wanted, Qt::CaseInsensitive)) {
                VCodeList->setCurrentIndex(m_table->index(row, column));
                VCodeList->scrollTo(m_table->index(row, column));
                return;
            }
        }
    }
}

// The state is passed to the grid here, and FormActivate passes it again when it attaches one, so
// a choice made before that is not lost.
void TCodeListDlg::ViewCheckboxBtnClick(bool checked)
{
    Selectitems1->setChecked(checked);
    if (m_treeGrid)
        m_treeGrid->SetCheckBoxes(checked);
}

void TCodeListDlg::Copytoclipboard1Click()
{
    if (onTablePage()) {
        const QString text = selectedCellsText(*VCodeList);
        // Without selected cells the clipboard keeps what it holds.
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
    } else if (m_treeGrid) {
        m_treeGrid->SaveToBitmap();
    }
}

void TCodeListDlg::CopyPopupPopup()
{
    // The table's selected rows, or on the tree the codes ticked or selected there.
    const bool marked = onTablePage() ? VCodeList->selectionModel()->hasSelection()
                                      : m_treeGrid && !m_treeGrid->MarkedNames().isEmpty();
    // Only the state of the menu item is set here; RetrieveSegments1Click gathers the codes anew.
    RetrieveSegments1->setEnabled(marked);
}

void TCodeListDlg::RetrieveSegments1Click()
{
    if (!RetrieveSegments)
        return;
    // The codes marked in the tree are selected in the table first, so the rest reads one
    // selection whichever page is shown.
    if (!onTablePage() && m_treeGrid)
        m_treeGrid->SelectLines(VCodeList, CodeColumn);
    QList<int> rows;
    for (const QModelIndex &index : VCodeList->selectionModel()->selectedRows(CodeColumn))
        rows.append(index.row());
    // Selected rows come in the order of selection; sorted, the codes follow the table from top to
    // bottom. The model itself is sorted, with no proxy between, so a view row is also a model
    // row.
    std::sort(rows.begin(), rows.end());
    // A virtual group retrieves its member codes.
    QStringList codes;
    for (const int row : std::as_const(rows)) {
        const QString code = m_table->index(row, CodeColumn).data().toString();
        for (const QString &member : CodesOfVirtualGroup(code).split(u';', Qt::SkipEmptyParts)) {
            // Groups may share members: "A;B" and then "b;C" give A, B, C, the first spelling
            // being kept.
            if (!codes.contains(member, Qt::CaseInsensitive))
                codes.append(member);
        }
    }
    if (codes.isEmpty())
        return;
    // The documents are those ticked now, which may differ from those of the last search.
    RetrieveSegments(CheckListText(codes), MemoList->checkedItems());
}

void TCodeListDlg::SaveItemClick()
{
    if (onTablePage()) {
        QString fileName;
        SaveTableToDisk(tr("List of codes"), VCodeList, true, fileName);
    } else if (m_treeGrid) {
        m_treeGrid->SaveToDisk();
    }
}

void TCodeListDlg::PrintSegmentsClick()
{
    if (onTablePage())
        PrintTheGrid(tr("List of codes"), VCodeList);
    else if (m_treeGrid)
        m_treeGrid->Print();
}

// Passes the whole table to the chart window with a flag per row, not just the selected rows.
void TCodeListDlg::ChartFrequencyClick()
{
    // On the tree page the ticked codes (or the selected one) become the table's selected rows.
    if (!onTablePage() && m_treeGrid)
        m_treeGrid->SelectLines(VCodeList, CodeColumn);
    const QItemSelectionModel *selection = VCodeList->selectionModel();
    FrequencyChartTable table;
    bool anySelected = false;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList cells;
        // Hidden columns are included, so a column keeps the same position in the chart's data
        // whether or not it is shown.
        for (int column = 0; column < m_table->columnCount(); ++column)
            cells.append(m_table->index(row, column).data().toString());
        table.cells.append(cells);
        const bool selected = selection && selection->isRowSelected(row, QModelIndex());
        // cells and selected grow together: entry i of both describes row i, and skipping a row in
        // one of them would shift the other.
        table.selected.append(selected);
        anySelected = anySelected || selected;
    }
    // This covers an empty table as well as one without a selection; the chart window is then left
    // as it was.
    if (!anySelected) {
        ShowInfo(tr("Please select rows to chart"));
        return;
    }
    table.documents = MemoList->checkedItems();
    if (BarChartDlg)
        BarChartDlg->DisplayFrequency(table);
}
