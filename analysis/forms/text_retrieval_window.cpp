#include "analysis/forms/text_retrieval_window.h"

#include "analysis/forms/coding_table_window.h"
#include "analysis/forms/hit_grid.h"
#include "analysis/forms/retrieval_controls.h"
#include "analysis/forms/thesaurus_dialogs.h"
#include "analysis/hit_coding.h"
#include "analysis/retrieval_hit_model.h"
#include "analysis/text_retrieval.h"
#include "analysis/thesaurus.h"
#include "output/output_commands.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/forms/form_state.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/rights.h"
#include "store/random_id.h"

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
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

TSearchDlg *SearchDlg = nullptr;

namespace {

// The units in the order of the unit box; "Coded Segments" only for a coder with the coding features.
QStringList UnitNames()
{
    return {TSearchDlg::tr("Documents"), TSearchDlg::tr("Paragraphs"), TSearchDlg::tr("Sentence"),
            TSearchDlg::tr("Coded Segments")};
}

// The expression the box offers before any search of the project.
QString DefaultExpression()
{
    return TSearchDlg::tr("(power OR conflict) AND NOT war");
}

const QString &NotFoundText()
{
    static const QString text = TSearchDlg::tr("Hit not found: the text of this hit is no longer where the search "
                                               "found it. Its document has changed since the search.");
    return text;
}

} // namespace

TSearchDlg::TSearchDlg(QWidget *parent)
    : QDialog(parent)
    , m_hits(new RetrievalHitModel(this))
{
    setObjectName(u"SearchDlg"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    m_hits->setLeftAlignedColumn(HitColumnTitle(HitColumn::Text));
    auto *layout = new QVBoxLayout(this);
    Notebook1 = new QTabWidget(this);
    Notebook1->setObjectName(u"Notebook1"_s);
    layout->addWidget(Notebook1, 1);
    createSearchPage();
    createHitsPage();

    StatusBar = new RetrievalStatusBar(this);
    layout->addWidget(StatusBar);

    resize(820, 620);
    Notebook1->setTabEnabled(1, false);
    setCaption();
}

TSearchDlg::~TSearchDlg() = default;

void TSearchDlg::createSearchPage()
{
    auto *page = new QWidget(Notebook1);
    page->setObjectName(u"SearchPage"_s);
    auto *grid = new QGridLayout(page);

    MemoList = new QListWidget(page);
    MemoList->setObjectName(u"MemoList"_s);
    grid->addWidget(new QLabel(tr("Search in:"), page), 0, 0, Qt::AlignTop);
    grid->addWidget(MemoList, 0, 1);

    auto *unitRow = new QHBoxLayout;
    SearchUnit = Kept(new QComboBox(page));
    SearchUnit->setObjectName(u"SearchUnit"_s);
    SearchUnit->addItems(UnitNames().mid(0, 3));
    SearchUnit->setCurrentIndex(int(RetrievalUnit::Paragraphs));
    unitRow->addWidget(SearchUnit);
    UncodedBtn = new QCheckBox(tr("Uncoded text segments only"), page);
    UncodedBtn->setObjectName(u"UncodedBtn"_s);
    unitRow->addWidget(UncodedBtn);
    unitRow->addStretch(1);
    grid->addWidget(new QLabel(tr("Search unit:"), page), 1, 0);
    grid->addLayout(unitRow, 1, 1);

    Panel5 = new QWidget(page);
    Panel5->setObjectName(u"Panel5"_s);
    auto *codes = new QHBoxLayout(Panel5);
    codes->setContentsMargins(0, 0, 0, 0);
    CodeAll = Kept(new QRadioButton(tr("All"), Panel5));
    CodeAll->setObjectName(u"CodeAll"_s);
    CodeAll->setChecked(true);
    CodeSelected = Kept(new QRadioButton(tr("Selected:"), Panel5));
    CodeSelected->setObjectName(u"CodeSelected"_s);
    CodesList = new QListWidget(Panel5);
    CodesList->setObjectName(u"CodesList"_s);
    CodesList->setMaximumHeight(110);
    // The codes picked in the codebook's tree: "Selected:" with exactly those codes.
    SpeedButton3 = CodeSelectionButton(u"SpeedButton3"_s, CodesList, Panel5, [this] {
        CodeSelected->setChecked(true);
        RefreshButtons();
    });
    auto *codeChoice = new QVBoxLayout;
    codeChoice->addWidget(CodeAll);
    codeChoice->addWidget(CodeSelected);
    codeChoice->addStretch(1);
    codes->addLayout(codeChoice);
    codes->addWidget(CodesList, 1);
    codes->addWidget(SpeedButton3, 0, Qt::AlignTop);
    Panel5->hide();
    grid->addWidget(Panel5, 2, 1);

    IsExpression = Kept(new QRadioButton(tr("Search for text:"), page));
    IsExpression->setObjectName(u"IsExpression"_s);
    IsExpression->setChecked(true);
    ExpressionStr = new QComboBox(page);
    ExpressionStr->setObjectName(u"ExpressionStr"_s);
    ExpressionStr->setEditable(true);
    ExpressionStr->setMaxVisibleItems(HistorySize);
    ExpressionStr->setMaxCount(HistorySize);
    ExpressionStr->setInsertPolicy(QComboBox::NoInsert);
    ExpressionStr->installEventFilter(this);
    ExpressionStr->lineEdit()->installEventFilter(this);
    ExpressionStr->setEditText(DefaultExpression());
    ThesaurusBtn = RetrievalButton(u"ThesaurusBtn"_s, tr("Thesaurus Search"), page);
    auto *expressionRow = new QHBoxLayout;
    expressionRow->addWidget(ExpressionStr, 1);
    expressionRow->addWidget(ThesaurusBtn);
    grid->addWidget(IsExpression, 3, 0);
    grid->addLayout(expressionRow, 3, 1);

    auto *options = new QHBoxLayout;
    WholeWord = Kept(new QCheckBox(tr("Whole words"), page));
    WholeWord->setObjectName(u"WholeWord"_s);
    WholeWord->setChecked(true);
    CaseSensitive = Kept(new QCheckBox(tr("Case sensitive"), page));
    CaseSensitive->setObjectName(u"CaseSensitive"_s);
    options->addWidget(WholeWord);
    options->addWidget(CaseSensitive);
    options->addStretch(1);
    grid->addLayout(options, 4, 1);
    isRetrieveAll = Kept(new QRadioButton(tr("Retrieve all units"), page));
    isRetrieveAll->setObjectName(u"isRetrieveAll"_s);
    grid->addWidget(isRetrieveAll, 5, 0, 1, 2);

    auto *variables = new QGroupBox(tr("Variables in report"), page);
    VarGroup = variables;
    auto *variableLayout = new QHBoxLayout(variables);
    VarList = new QListWidget(variables);
    VarList->setObjectName(u"VarList"_s);
    variableLayout->addWidget(new QLabel(tr("Add variables:"), variables), 0, Qt::AlignTop);
    variableLayout->addWidget(VarList, 1);
    grid->addWidget(variables, 6, 0, 1, 2);

    RunBtn = RetrievalButton(u"RunBtn"_s, tr("Search"), page);
    auto *runRow = new QHBoxLayout;
    runRow->addStretch(1);
    runRow->addWidget(RunBtn);
    grid->addLayout(runRow, 7, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 2);
    grid->setRowStretch(6, 1);
    Notebook1->addTab(page, tr("Search Expression"));

    for (QListWidget *list : {MemoList, CodesList})
        connect(list, &QListWidget::itemChanged, this, &TSearchDlg::RefreshButtons);
    connect(CodesList, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (item->checkState() == Qt::Checked)
            CodeSelected->setChecked(true);
    });
    connect(SearchUnit, &QComboBox::currentIndexChanged, this, &TSearchDlg::RefreshButtons);
    for (QRadioButton *radio : {CodeAll, CodeSelected, IsExpression, isRetrieveAll})
        connect(radio, &QRadioButton::toggled, this, &TSearchDlg::RefreshButtons);
    connect(ExpressionStr, &QComboBox::editTextChanged, this, &TSearchDlg::RefreshButtons);
    connect(ThesaurusBtn, &QPushButton::clicked, this, &TSearchDlg::ThesaurusBtnClick);
    connect(RunBtn, &QPushButton::clicked, this, &TSearchDlg::RunBtnClick);
}

void TSearchDlg::createHitsPage()
{
    auto *page = new QWidget(Notebook1);
    page->setObjectName(u"HitsPage"_s);
    auto *layout = new QVBoxLayout(page);

    CodingBar = new QWidget(page);
    CodingBar->setObjectName(u"CodingBar"_s);
    auto *bar = new QHBoxLayout(CodingBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(new QLabel(tr("CODE:"), CodingBar));
    CodeList2 = new TTreeCombo(CodingBar);
    CodeList2->setObjectName(u"CodeList2"_s);
    CodeList2->Tree()->setHeaderHidden(true);
    CodeList2->setMinimumWidth(220);
    bar->addWidget(CodeList2);
    CodeBtn = RetrievalButton(u"CodeBtn"_s, tr("Code selected hit"), CodingBar);
    codeallbtn = RetrievalButton(u"codeallbtn"_s, tr("Code all hits"), CodingBar);
    SpeedButton4 = DefineNewCodeButton(u"SpeedButton4"_s, CodeList2, CodingBar, [this] { reloadCodeLists(); },
                                       [this] { return m_running; });
    bar->addWidget(SpeedButton4);
    bar->addWidget(CodeBtn);
    bar->addWidget(codeallbtn);
    bar->addStretch(1);
    layout->addWidget(CodingBar);

    HitGrid = new HitGridView(page);
    HitGrid->setObjectName(u"HitGrid"_s);
    HitGrid->setModel(m_hits);
    HitGrid->installEventFilter(this);
    HitGrid->viewport()->installEventFilter(this);
    HitGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(HitGrid, 1);
    SearchFooter = new HitTableSearch(HitGrid, page, page);
    layout->addWidget(SearchFooter);

    auto *buttons = new QHBoxLayout;
    DelBtn = RetrievalButton(u"DelBtn"_s, tr("Delete hit from the list"), page);
    isMultiLines = new QToolButton(page);
    isMultiLines->setObjectName(u"isMultiLines"_s);
    isMultiLines->setText(tr("Multilines"));
    isMultiLines->setCheckable(true);
    SaveBtn2 = RetrievalButton(u"SaveBtn2"_s, tr("Save retrieved text to disk"), page);
    PrintBtn2 = RetrievalButton(u"PrintBtn2"_s, tr("Print retrieved text"), page);
    DragBtn = RetrievalButton(u"DragBtn"_s, tr("Display Results using the Coding Table"), page);
    buttons->addWidget(DelBtn);
    buttons->addWidget(SaveBtn2);
    buttons->addWidget(PrintBtn2);
    buttons->addWidget(DragBtn);
    buttons->addStretch(1);
    buttons->addWidget(isMultiLines);
    buttons->addWidget(SearchFooter->SearchTable);
    layout->addLayout(buttons);
    Notebook1->addTab(page, tr("Search Hits"));

    auto *copyPopup = new QMenu(this);
    copyPopup->setObjectName(u"CopyPopup"_s);
    QAction *copy = copyPopup->addAction(tr("Copy to clipboard"));
    copy->setObjectName(u"Copytoclipboard1"_s);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    HitGrid->addAction(copy);
    connect(copy, &QAction::triggered, this, &TSearchDlg::Copytoclipboard1Click);
    connect(HitGrid, &QWidget::customContextMenuRequested, this, [this, copyPopup](const QPoint &at) {
        copyPopup->popup(HitGrid->viewport()->mapToGlobal(at));
    });

    connect(HitGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { HitGridSelectCell(current.row()); });
    connect(HitGrid, &QTableView::doubleClicked, this, &TSearchDlg::HitGridDblClick);
    connect(HitGrid->horizontalHeader(), &QHeaderView::sectionMoved, this, &TSearchDlg::moveColumn);
    connect(CodeBtn, &QPushButton::clicked, this, &TSearchDlg::CodeBtnClick);
    connect(codeallbtn, &QPushButton::clicked, this, &TSearchDlg::CodeAllBtnClick);
    connect(DelBtn, &QPushButton::clicked, this, &TSearchDlg::DelBtnClick);
    connect(SaveBtn2, &QPushButton::clicked, this, &TSearchDlg::SaveBtn2Click);
    connect(PrintBtn2, &QPushButton::clicked, this, &TSearchDlg::PrintBtn2Click);
    connect(DragBtn, &QPushButton::clicked, this, &TSearchDlg::DragBtnClick);
    connect(isMultiLines, &QToolButton::toggled, this, &TSearchDlg::isMultiLinesClick);
    connect(CodeList2, &TTreeCombo::itemChosen, this, &TSearchDlg::codeListItemChosen);
    connect(CodeList2, &TTreeCombo::textChanged, this, &TSearchDlg::UpdateButtons);
}

// ---- Opening ----------------------------------------------------------------------------------------

void TSearchDlg::showEvent(QShowEvent *event)
{
    if (m_firstShow) {
        m_firstShow = false;
        RestoreFormState(this);
        QStringList order = m_columnOrder.entries();
        LoadColumnOrder(this, order);
        m_columnOrder.setEntries(order);
        if (SearchUnit->currentIndex() < 0)
            SearchUnit->setCurrentIndex(int(RetrievalUnit::Documents));
        RefreshButtons();
    }
    QDialog::showEvent(event);
}

void TSearchDlg::done(int result)
{
    // Closing while a search or a coding runs stops it first.
    if (m_running) {
        StatusBar->requestStop();
        return;
    }
    SaveFormState(this);
    SaveColumnOrder(this, m_columnOrder.entries());
    QDialog::done(result);
}

void TSearchDlg::initialize(QObject *)
{
    applyRights();
    if (ReloadLists) {
        reloadLists();
        ReloadLists = false;
    } else {
        const QStringList documents = DocumentVariableNames();
        FillCheckList(MemoList, SyncDocVarList(AllItems(MemoList), documents), CheckedItems(MemoList));
        if (CodebookChanged)
            reloadCodeLists();
    }
    if (SearchUnit->currentIndex() < 0)
        SearchUnit->setCurrentIndex(int(RetrievalUnit::Paragraphs));
    InitAll(false);
    RefreshButtons();
}

void TSearchDlg::InitAll(bool clear)
{
    const QString code = CodeList2->text();
    reloadCodeLists();
    CodeList2->setText(QString());
    if (!clear) {
        CodeList2->setText(code);
        return;
    }
    m_hits->reset({}, {});
    m_deletedHit.reset();
    m_shownLocator.clear();
    Notebook1->setCurrentIndex(0);
    Notebook1->setTabEnabled(1, false);
    ReloadLists = true;
    setCaption();
    UpdateButtons();
}

void TSearchDlg::applyRights()
{
    const bool codingFeatures = HasRight(RightCodingFeatures);
    {
        const QSignalBlocker block(SearchUnit);
        if (codingFeatures && SearchUnit->count() < 4)
            SearchUnit->addItem(UnitNames().at(int(RetrievalUnit::CodedSegments)));
        else if (!codingFeatures && SearchUnit->count() == 4)
            SearchUnit->removeItem(int(RetrievalUnit::CodedSegments));
    }
    VarGroup->setVisible(HasRight(RightViewVariables));
    CodingBar->setVisible(codingFeatures && HasRight(RightAssignRemoveCodings));
}

void TSearchDlg::reloadLists()
{
    MainWindowServices *services = MainServices();
    const QString shown = services ? services->CurrentDocumentVariable() : QString();
    FillCheckList(MemoList, DocumentVariableNames(), {shown});
    QStringList variables;
    if (DM && DM->Table1.isOpen()) {
        for (int i = 0; i < DM->Table1.fieldCount(); ++i) {
            if (IsAddedVariableField(DM->Table1.field(i)))
                variables.append(DM->Table1.field(i).name);
        }
    }
    FillCheckList(VarList, variables, {});
    FillCheckList(CodesList, CodeNames(services ? services->ProjectCodebook() : nullptr), {});
}

void TSearchDlg::reloadCodeLists()
{
    MainWindowServices *services = MainServices();
    const CodebookModel *codebook = services ? services->ProjectCodebook() : nullptr;
    FillCheckList(CodesList, CodeNames(codebook), CheckedItems(CodesList));
    FillCodeTree(CodeList2, codebook);
}

// ---- Options ----------------------------------------------------------------------------------------

void TSearchDlg::RefreshButtons()
{
    const int unit = SearchUnit->currentIndex();
    Panel5->setVisible(unit == int(RetrievalUnit::CodedSegments));
    UncodedBtn->setVisible(unit == int(RetrievalUnit::Paragraphs) || unit == int(RetrievalUnit::Sentence));
    const bool expression = IsExpression->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{ExpressionStr, WholeWord, CaseSensitive, ThesaurusBtn})
        control->setEnabled(expression);
    if (!expression)
        ExpressionStr->lineEdit()->deselect();
    const bool codesChosen = !Panel5->isVisibleTo(this) || CodeAll->isChecked() || !CheckedItems(CodesList).isEmpty();
    const bool expressionGiven = !expression || !Trim(ExpressionStr->currentText()).isEmpty();
    RunBtn->setEnabled(!CheckedItems(MemoList).isEmpty() && codesChosen && expressionGiven && unit >= 0);
    QPalette palette = CodesList->palette();
    palette.setColor(QPalette::Text, CodeSelected->isChecked() ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0));
    CodesList->setPalette(palette);
}

void TSearchDlg::ThesaurusBtnClick()
{
    if (!ExecuteThesaurusEditor(this))
        return;
    QLineEdit *edit = ExpressionStr->lineEdit();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int length = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
    const ThesaurusInsertion insertion = InsertThesaurusReference(edit->text(), start, length, ThesaurusInsertText);
    edit->setText(insertion.text);
    edit->setCursorPosition(insertion.caret);
    RefreshButtons();
}

bool TSearchDlg::eventFilter(QObject *watched, QEvent *event)
{
    // In multi-line mode the text column follows the grid's width, as the toggle lays it out.
    if (event->type() == QEvent::Resize && watched == HitGrid->viewport() && isMultiLines->isChecked()
        && m_hits->hitCount() > 0)
        fitTextColumn();
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The box hands its keys to its line edit itself, past any filter of the line edit: both are watched.
        const bool expressionBox = watched == ExpressionStr || watched == ExpressionStr->lineEdit();
        if (expressionBox && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (RunBtn->isEnabled())
                RunBtnClick();
            return true;
        }
        if (watched == HitGrid) {
            hitGridKeyPress(key);
            if (key->isAccepted())
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSearchDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo)) {
        UndoDeleteHit();
        return;
    }
    QDialog::keyPressEvent(event);
}

QStringList TSearchDlg::SearchHistory() const
{
    QStringList items;
    for (int i = 0; i < ExpressionStr->count(); ++i)
        items.append(ExpressionStr->itemText(i).replace(u"\r\n"_s, u"\t"_s));
    return items;
}

QString TSearchDlg::CurrentExpression() const
{
    return ExpressionStr->currentText();
}

void TSearchDlg::SetSearchHistory(const QStringList &items, const QString &current)
{
    QStringList kept;
    for (const QString &item : items) {
        if (kept.size() == HistorySize)
            break;
        if (!Trim(item).isEmpty())
            kept.append(item);
    }
    const QSignalBlocker block(ExpressionStr);
    ExpressionStr->clear();
    ExpressionStr->addItems(kept);
    ExpressionStr->setCurrentIndex(-1);
    // A project that never searched is offered the first expression.
    ExpressionStr->setEditText(kept.isEmpty() && current.isEmpty() ? DefaultExpression() : current);
}

void TSearchDlg::addToHistory(const QString &expression)
{
    if (Trim(expression).isEmpty() || ExpressionStr->findText(expression, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    const QSignalBlocker block(ExpressionStr);
    // The newest first; the oldest goes once the history is full.
    while (ExpressionStr->count() >= HistorySize)
        ExpressionStr->removeItem(ExpressionStr->count() - 1);
    ExpressionStr->insertItem(0, expression);
    ExpressionStr->setCurrentIndex(0);
}

// ---- Search -----------------------------------------------------------------------------------------

TextRetrievalRequest TSearchDlg::request() const
{
    TextRetrievalRequest r;
    r.unit = RetrievalUnit(std::max(0, SearchUnit->currentIndex()));
    r.documents = CheckedItems(MemoList);
    r.retrieveAll = !IsExpression->isChecked();
    r.expression = ExpressionStr->currentText();
    r.options = TextRetrievalOptions(CaseSensitive->isChecked(), WholeWord->isChecked(), LanguageId);
    r.thesaurus = ThesaurusList;
    r.uncodedOnly = UncodedBtn->isChecked()
                    && (r.unit == RetrievalUnit::Paragraphs || r.unit == RetrievalUnit::Sentence);
    r.selectedCodesOnly = r.unit == RetrievalUnit::CodedSegments && CodeSelected->isChecked();
    r.selectedCodes = CheckedItems(CodesList);
    r.coder = CoderName;
    r.viewOtherCodings = HasRight(RightViewOtherUsersCodings);
    return r;
}

void TSearchDlg::setRunning(bool running)
{
    m_running = running;
    Notebook1->setEnabled(!running);
    if (running)
        StatusBar->start(CodingAllHits ? tr("Coding...") : tr("Searching..."));
    else
        StatusBar->finish();
    if (running)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void TSearchDlg::RunBtnClick()
{
    if (m_running || !RunBtn->isEnabled() || !DM || !DM->Table1.isOpen())
        return;
    TextRetrievalRequest r = request();
    QStringList checkedVariables = VarGroup->isVisibleTo(this) ? CheckedItems(VarList) : QStringList();
    m_columnOrder.syncVariables(checkedVariables, AllItems(VarList));
    r.columns = m_columnOrder.shownColumns(UnitColumnTitles(r.unit) + checkedVariables);
    m_shownLocator.clear();
    m_deletedHit.reset();
    m_hits->setUnit(r.unit);
    m_hits->reset(r.columns, {});

    MainWindowServices *services = MainServices();
    TextRetrievalResult result;
    {
        DbfTable &table = DM->Table1;
        setRunning(true);
        const auto stopped = qScopeGuard([this] { setRunning(false); });
        // However the scan ends, the main window is back at its case and shows it.
        const CaseWalkScope walk;
        TableRetrievalCases cases(table, [services] { return services ? services->GetDesc() : QString(); });
        result = RunTextRetrieval(r, cases, [this](int done, int total) { return StatusBar->report(done, total); });
    }
    if (!result.prepared)
        ShowInfo(result.error);
    else if (!r.retrieveAll)
        addToHistory(r.expression);

    m_hits->reset(r.columns, result.hits);
    setCaption();
    const bool found = m_hits->hitCount() > 0;
    Notebook1->setTabEnabled(1, found);
    if (found) {
        Notebook1->setCurrentIndex(1);
        HitGrid->setFocus();
    }
    // Laid out once the hits page is shown, at the grid's own width.
    fitHitColumns();
    if (found)
        HitGrid->selectRow(0);
    if (result.stopped)
        ShowInfo(tr("The search was stopped after %1 cases: %2 hits found so far.")
                     .arg(result.casesRead)
                     .arg(result.hits.size()));
    UpdateButtons();
}

void TSearchDlg::setCaption()
{
    const int count = m_hits->hitCount();
    setWindowTitle(tr("Text Retrieval") + u" - "_s + QString::number(count) + (count <= 1 ? tr(" Hit") : tr(" Hits")));
}

// ---- Showing hits -----------------------------------------------------------------------------------

void TSearchDlg::HitGridSelectCell(int row)
{
    if (m_running || m_deleting || row < 0 || row >= m_hits->hitCount())
        return;
    if (!CodingAllHits)
        UpdateButtons();
    const QString locator = HitLocatorText(m_hits->hit(row).locator);
    if (locator == m_shownLocator)
        return;
    m_shownLocator = locator;
    (void)showHit(row, false);   // a hit not found is marked and told there
    if (!CodingAllHits)
        UpdateButtons();
}

void TSearchDlg::HitGridDblClick()
{
    m_shownLocator.clear();
    HitGridSelectCell(HitGrid->currentIndex().row());
}

std::optional<HitSpan> TSearchDlg::showHit(int row, bool quiet)
{
    MainWindowServices *services = MainServices();
    if (!services)
        return std::nullopt;
    const RetrievalHit hit = m_hits->hit(row);
    QString error;
    if (!services->ShowCaseDocument(hit.locator.recordNumber, hit.locator.variable, &error)) {
        m_hits->setNotFound(row);
        if (!quiet)
            ShowInfo(tr("Hit not found: %1").arg(error));
        return std::nullopt;
    }
    const QTextDocument *document = services->ShownDocument();
    // A Documents hit moves to its case and keeps the document shown; it selects nothing.
    if (hit.locator.unit == RetrievalUnit::Documents)
        return ResolveHitSpan(document, hit);
    const std::optional<HitSpan> span = ResolveHitSpan(document, hit);
    m_hits->setNotFound(row, !span.has_value());
    if (!span) {
        if (!quiet)
            ShowInfo(NotFoundText());
        return std::nullopt;
    }
    services->SelectDocumentSpan(span->from, span->to);
    return span;
}

// ---- Coding hits ------------------------------------------------------------------------------------

QString TSearchDlg::chosenCode() const
{
    return ChosenCode(CodeList2, CurrentCodebook());
}

void TSearchDlg::codeListItemChosen(QTreeWidgetItem *item)
{
    OfferCodeAt(CodeList2, item);
    UpdateButtons();
}

int TSearchDlg::codeRows(const QList<int> &rows, const QString &code, QString &error)
{
    MainWindowServices *services = MainServices();
    if (!services || rows.isEmpty())
        return 0;
    if (!ShowDocumentOfHits(*services, *m_hits, rows))
        return 0;
    const HitLocator first = m_hits->hit(rows.first()).locator;
    const QTextDocument *document = services->ShownDocument();
    const QList<MarkPlacement> placements = CodingsOfHits(*m_hits, rows, document, code);
    if (placements.isEmpty())
        return 0;
    // Sentences of this document move with the marks put in before and around them.
    QList<std::pair<int, HitLocator>> moved;
    for (int row = 0; row < m_hits->hitCount(); ++row) {
        const HitLocator &locator = m_hits->hit(row).locator;
        if (locator.unit == RetrievalUnit::Sentence && locator.recordNumber == first.recordNumber
            && locator.variable == first.variable)
            moved.append({row, LocatorAfterMarks(document, locator, placements)});
    }
    if (!services->CodeDocumentSpans(placements, &error))
        return -1;
    for (const auto &[row, locator] : moved)
        m_hits->setLocator(row, locator);
    return int(placements.size());
}

void TSearchDlg::CodeBtnClick()
{
    const QString code = chosenCode();
    const int row = HitGrid->currentIndex().row();
    if (m_running || code.isEmpty() || row < 0 || row >= m_hits->hitCount())
        return;
    QString error;
    const int coded = codeRows({row}, code, error);
    if (coded < 0 || !error.isEmpty())
        ShowInfo(error);
    else if (coded == 0)
        ShowInfo(NotFoundText() + u"\r\n"_s + tr("The hit was not coded."));
    m_shownLocator = HitLocatorText(m_hits->hit(row).locator);
    if (coded > 0)
        (void)showHit(row, true);   // a hit not found is marked and told there
    UpdateButtons();
}

void TSearchDlg::CodeAllBtnClick()
{
    const QString code = chosenCode();
    const int total = m_hits->hitCount();
    if (m_running || code.isEmpty() || total == 0)
        return;
    if (!AskYesNo(tr("Are you sure you want to code all %1 hits?").arg(total)))
        return;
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
        // Each document once: its hits follow each other in the list.
        while (done < total) {
            if (!StatusBar->report(done, total)) {
                stopped = true;
                break;
            }
            const HitLocator &first = m_hits->hit(done).locator;
            QList<int> rows{done};
            while (done + rows.size() < total) {
                const HitLocator &next = m_hits->hit(done + int(rows.size())).locator;
                if (next.recordNumber != first.recordNumber || next.variable != first.variable)
                    break;
                rows.append(done + int(rows.size()));
            }
            const int result = codeRows(rows, code, error);
            if (result < 0)
                break;
            coded += result;
            done += int(rows.size());
            if (!error.isEmpty())
                break;
        }
    }
    if (const QString report = CodeAllReport(*m_hits, coded, stopped, error); !report.isEmpty())
        ShowInfo(report);
    UpdateButtons();
}

void TSearchDlg::hitGridKeyPress(QKeyEvent *event)
{
    event->ignore();
    MainWindowServices *services = MainServices();
    const CodebookModel *codebook = services ? services->ProjectCodebook() : nullptr;
    if (!codebook)
        return;
    if (event->key() == Qt::Key_F2) {
        ShowInfo(CodebookShortcutList(*codebook, tr("No shortcuts")));
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool letterOrDigit = (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
                               || (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9);
    if (held != (Qt::ControlModifier | Qt::ShiftModifier) || !letterOrDigit || !CodingBar->isVisibleTo(this))
        return;
    event->accept();
    const QString code = codebook->ShortCutToCodeName(QChar(event->key()));
    if (code.isEmpty())
        return;
    const QString chosen = CodeList2->text();
    CodeList2->setText(code);
    CodeBtnClick();
    CodeList2->setText(chosen);
}

// ---- The list ---------------------------------------------------------------------------------------

void TSearchDlg::UpdateButtons()
{
    const int row = HitGrid->currentIndex().row();
    const bool hasHit = row >= 0 && row < m_hits->hitCount();
    const bool codable = hasHit && !m_hits->hit(row).notFound;
    const bool code = !chosenCode().isEmpty();
    CodeBtn->setEnabled(code && codable);
    codeallbtn->setEnabled(code && m_hits->hitCount() > 0);
    DelBtn->setEnabled(hasHit);
    SaveBtn2->setEnabled(m_hits->hitCount() > 0);
    PrintBtn2->setEnabled(m_hits->hitCount() > 0);
    // The Coding Table takes paragraphs, sentences and coded segments, for a coder who may code.
    DragBtn->setVisible(CodingBar->isVisibleTo(this));
    DragBtn->setEnabled(m_hits->hitCount() > 0 && m_hits->unit() != RetrievalUnit::Documents);
}

void TSearchDlg::DragBtnClick()
{
    if (m_running || !DragBtn->isEnabled())
        return;
    ShowCodingTable(m_hits->hits(), m_hits->columnOf(HitColumnTitle(HitColumn::Text)));
    // The table may have coded the documents: the hit shown is shown again when selected.
    m_shownLocator.clear();
    UpdateButtons();
}

void TSearchDlg::DelBtnClick()
{
    const int row = HitGrid->currentIndex().row();
    if (m_running || row < 0 || row >= m_hits->hitCount())
        return;
    {
        const QScopedValueRollback deleting(m_deleting, true);
        std::optional<RetrievalHit> hit = m_hits->takeHit(row);
        if (hit)
            m_deletedHit = std::pair{row, std::move(*hit)};
    }
    setCaption();
    if (m_hits->hitCount() > 0) {
        const int next = std::min(row, m_hits->hitCount() - 1);
        HitGrid->setCurrentIndex(m_hits->index(next, 0));
        HitGrid->selectRow(next);
        HitGridSelectCell(next);
    }
    UpdateButtons();
}

void TSearchDlg::UndoDeleteHit()
{
    if (!m_deletedHit || m_running)
        return;
    const auto [row, hit] = *std::exchange(m_deletedHit, std::nullopt);
    m_hits->insertHit(row, hit);
    HitGrid->fitRowHeights();
    HitGrid->selectRow(std::min(row, m_hits->hitCount() - 1));
    setCaption();
    UpdateButtons();
}

void TSearchDlg::isMultiLinesClick()
{
    HitGrid->setMultiLine(isMultiLines->isChecked());
    fitTextColumn();
}

void TSearchDlg::fitHitColumns()
{
    // The hits page takes its size now, not at a later turn of the event loop (a page not shown keeps the
    // size it had when it was last shown), so that the text column is made as wide as the grid is.
    // The window first: the hits page may ask it to grow.
    layout()->invalidate();
    layout()->activate();
    QWidget *page = HitGrid->parentWidget();
    if (QWidget *pager = page->parentWidget(); pager && pager->layout()) {
        pager->layout()->invalidate();
        pager->layout()->activate();
    }
    if (page->layout())
        page->layout()->activate();
    // Columns are fitted to their text on one line: wrapped, a cell would measure the width it has now.
    HitGrid->setMultiLine(false);
    HitGrid->fitColumns(m_hits->columnOf(HitColumnTitle(HitColumn::Text)), TextColumnWidth);
    HitGrid->setMultiLine(isMultiLines->isChecked());
    fitTextColumn();
}

void TSearchDlg::fitTextColumn()
{
    const int text = m_hits->columnOf(HitColumnTitle(HitColumn::Text));
    if (text < 0)
        return;
    if (!isMultiLines->isChecked()) {
        HitGrid->setColumnWidth(text, TextColumnWidth);
        HitGrid->fitRowHeights();
        return;
    }
    // The text column takes the width the other columns leave; its rows are then fitted to their text.
    int others = 0;
    for (int column = 0; column < m_hits->columnCount(); ++column)
        others += column == text || HitGrid->isColumnHidden(column) ? 0 : HitGrid->columnWidth(column) + 1;
    HitGrid->setColumnWidth(text, std::max(TextColumnWidth, HitGrid->viewport()->width() - 17 - others));
    HitGrid->fitRowHeights();
}

void TSearchDlg::Copytoclipboard1Click()
{
    const QString text = HitGrid->selectedCellsText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

GridTable TSearchDlg::hitTable() const
{
    QList<int> widths;
    for (int column = 0; column < m_hits->columnCount(); ++column)
        widths.append(HitGrid->columnWidth(column));
    GridTable table = m_hits->gridTable(false, widths);
    table.multiLine = HitGrid->isMultiLine();
    return table;
}

void TSearchDlg::SaveBtn2Click()
{
    if (m_running || m_hits->hitCount() == 0)
        return;
    QString fileName;
    (void)SaveTableToDisk(tr("Text retrieval listing"), hitTable(), true, fileName);   // cancelled, or a failure told there
}

void TSearchDlg::PrintBtn2Click()
{
    if (m_running || m_hits->hitCount() == 0)
        return;
    PrintTheGrid(tr("List of retrieved text segments"), hitTable());
}

void TSearchDlg::moveColumn(int logical, int, int newVisual)
{
    QHeaderView *header = HitGrid->horizontalHeader();
    const QStringList titles = m_hits->titles();
    const QString moved = titles.value(logical);
    const QString left = newVisual > 0 ? titles.value(header->logicalIndex(newVisual - 1)) : QString();
    m_columnOrder.moveAfter(moved, left);
    // The list takes the order shown; the header's own order goes back to the list's.
    QStringList shown;
    QList<int> widths;
    for (int visual = 0; visual < header->count(); ++visual) {
        shown.append(titles.value(header->logicalIndex(visual)));
        widths.append(header->sectionSize(header->logicalIndex(visual)));
    }
    const int current = HitGrid->currentIndex().row();
    {
        const QSignalBlocker block(header);
        for (int logicalIndex = 0; logicalIndex < header->count(); ++logicalIndex)
            header->moveSection(header->visualIndex(logicalIndex), logicalIndex);
        const QScopedValueRollback deleting(m_deleting, true);
        m_hits->reorderColumns(shown);
    }
    for (int column = 0; column < widths.size(); ++column)
        HitGrid->setColumnWidth(column, widths.at(column));
    if (current >= 0)
        HitGrid->setCurrentIndex(m_hits->index(current, 0));
}
