/*
 * Runs text searches over the project's cases and lists the hits on a second page, where they can
 * be coded, printed or saved. RefreshButtons works out from the controls whether a search may run;
 * RunBtnClick then freezes their state in a request, scans the cases and passes the hits to
 * showHits, which fills the model and fits the grid. Columns follow m_columnOrder, which is
 * restored at the first showing, updated by header drags and saved on closing. initialize and
 * InitAll refill the lists, keeping the user's ticks unless a full reload is due.
 */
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
#include "store/project/variables.h"
#include "store/random_id.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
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
#include <QPushButton>
#include <QRadioButton>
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
    // The positions matter: request() casts the box index to RetrievalUnit and RefreshButtons
    // compares it with that type's values, so the texts must stand in the same order.
    return {TSearchDlg::tr("Documents"), TSearchDlg::tr("Paragraphs"), TSearchDlg::tr("Sentence"),
            TSearchDlg::tr("Coded Segments")};
}

// The expression the box offers before any search of the project.
QString DefaultExpression()
{
    return TSearchDlg::tr("(power OR conflict) AND NOT war");
}

} // namespace

TSearchDlg::TSearchDlg(QWidget *parent)
    : HitListWindow({tr("Hit not found: the text of this hit is no longer where the search "
                        "found it. Its document has changed since the search."),
                     [](int hits) { return tr("Are you sure you want to code all %n hits?", nullptr, hits); }, tr("Text retrieval listing"),
                     tr("List of retrieved text segments"), false},
                    parent)
{
    setObjectName(u"SearchDlg"_s);
    m_hits->setLeftAlignedColumn(HitColumnKey(HitColumn::Text));
    m_hits->setTitleText(HitColumnShownTitle);
    Notebook1 = createPager(u"Notebook1"_s);
    createSearchPage();
    createHitsPage();
    resize(820, 620);
    // Both pages must exist by now: the hits page is tab 1 because it was added second. It starts
    // out of reach, as nothing has been searched yet.
    Notebook1->setTabEnabled(1, false);
    updateCaption();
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
    // The first three only; applyRights adds the fourth once the coder's rights are known.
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
        // Checking the button signals only when it was off, so RefreshButtons is called as well
        // for the case where it was already on.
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
    // Left to itself, Qt would add typed text on Enter. Here addToHistory decides what goes in:
    // expressions that a search accepted, the newest first and none twice.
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
    // Each choice is a group of its own: left to their parents, the code choice inside the page would take part
    // in the search choice and "Retrieve all units" would leave "Search for text:" checked.
    auto *codeChoiceGroup = new QButtonGroup(this);
    codeChoiceGroup->addButton(CodeAll);
    codeChoiceGroup->addButton(CodeSelected);
    auto *searchChoiceGroup = new QButtonGroup(this);
    searchChoiceGroup->addButton(IsExpression);
    searchChoiceGroup->addButton(isRetrieveAll);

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
    layout->addWidget(createCodingBar(page, {tr("CODE:"), u"CodeList2"_s, u"SpeedButton4"_s, 220, false}));

    createHitGrid(page, m_hits);
    // The grid needs two filters: key presses arrive at the grid itself, resizes of its visible
    // area at the viewport, and eventFilter tests for each.
    HitGrid->installEventFilter(this);
    HitGrid->viewport()->installEventFilter(this);
    layout->addWidget(HitGrid, 1);
    layout->addWidget(SearchFooter);

    auto *buttons = new QHBoxLayout;
    QPushButton *del = RetrievalButton(u"DelBtn"_s, tr("Delete hit from the list"), page);
    QPushButton *save = RetrievalButton(u"SaveBtn2"_s, tr("Save retrieved text to disk"), page);
    QPushButton *print = RetrievalButton(u"PrintBtn2"_s, tr("Print retrieved text"), page);
    QPushButton *drag = RetrievalButton(u"DragBtn"_s, tr("Display Results using the Coding Table"), page);
    connectListButtons(del, save, print, drag);
    for (QPushButton *button : {del, save, print, drag})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(isMultiLines);
    buttons->addWidget(SearchFooter->SearchTable);
    layout->addLayout(buttons);
    Notebook1->addTab(page, tr("Search Hits"));

    // The menu's item shows the key; the grid's own Ctrl+C copies.
    QAction *copy = CopyPopup->addAction(tr("Copy to clipboard"));
    copy->setObjectName(u"Copytoclipboard1"_s);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &TSearchDlg::CopySelectionClick);

    connect(HitGrid, &QTableView::doubleClicked, this, &TSearchDlg::HitGridDblClick);
    connect(HitGrid->horizontalHeader(), &QHeaderView::sectionMoved, this, &TSearchDlg::moveColumn);
    connect(isMultiLines, &QToolButton::toggled, this, &TSearchDlg::isMultiLinesClick);
}

// ---- Opening ----------------------------------------------------------------------------------------

void TSearchDlg::firstShown()
{
    m_columnOrder.restoreShown(StoredColumnOrder(this));
    if (SearchUnit->currentIndex() < 0)
        SearchUnit->setCurrentIndex(int(RetrievalUnit::Documents));
    RefreshButtons();
}

void TSearchDlg::closed()
{
    SaveColumnOrder(this, m_columnOrder.shownEntries());
}

// Rights go first, since they decide whether the unit box has its fourth entry. A pending full
// reload sets the ticks afresh; otherwise the document variables are brought in line with the
// project and the ticks carried over. RefreshButtons comes last because it reads all of these
// controls.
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

// The code in the box is read before the lists are refilled and put back only when nothing is to
// be cleared. With clear set the hits go too, and ReloadLists makes the next initialize start from
// fresh lists and ticks.
void TSearchDlg::InitAll(bool clear)
{
    const QString code = m_codeList->text();
    reloadCodeLists();
    m_codeList->setText(QString());
    if (!clear) {
        m_codeList->setText(code);
        return;
    }
    clearHits();
    ReloadLists = true;
    UpdateButtons();
}

// The entry count, 3 or 4, tells whether Coded Segments is already there, so repeated calls
// neither add it twice nor remove another unit. The box's signals are blocked meanwhile, so the
// caller has to run RefreshButtons afterwards, as initialize does.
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
    applyCodingRights();
}

// Old ticks are not carried over: only the document variable now shown in the main window is
// passed on as ticked, with no variables and no codes. Without main window services that name is
// empty and the codebook null.
void TSearchDlg::reloadLists()
{
    MainWindowServices *services = MainServices();
    const QString shown = services ? services->CurrentDocumentVariable() : QString();
    FillCheckList(MemoList, DocumentVariableNames(), {shown});
    FillCheckList(VarList, AddedVariableNames(), {});
    FillCheckList(CodesList, CodeNames(services ? services->ProjectCodebook() : nullptr), {});
}

void TSearchDlg::reloadCodeLists()
{
    MainWindowServices *services = MainServices();
    const CodebookModel *codebook = services ? services->ProjectCodebook() : nullptr;
    FillCheckList(CodesList, CodeNames(codebook), CheckedItems(CodesList));
    FillCodeTree(m_codeList, codebook);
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
    // isVisibleTo asks whether the panel is shown within the dialog, which can be true while the
    // dialog itself is still hidden. Codes matter only for coded segments: with Paragraphs chosen
    // no ticked code is needed, with Coded Segments and "Selected:" at least one is.
    const bool codesChosen = !Panel5->isVisibleTo(this) || CodeAll->isChecked() || !CheckedItems(CodesList).isEmpty();
    const bool expressionGiven = !expression || !Trim(ExpressionStr->currentText()).isEmpty();
    // One ticked document variable, the unit Paragraphs and the text "war" allow a search; the
    // same with a blank text does not, unless "Retrieve all units" is chosen. unit is -1 when the
    // box has no current entry.
    RunBtn->setEnabled(!CheckedItems(MemoList).isEmpty() && codesChosen && expressionGiven && unit >= 0);
    // Grey text marks the codes as not in force, but the list stays enabled: a tick in it is what
    // switches the choice to "Selected:".
    QPalette palette = CodesList->palette();
    palette.setColor(QPalette::Text, CodeSelected->isChecked() ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0));
    CodesList->setPalette(palette);
}

void TSearchDlg::ThesaurusBtnClick()
{
    if (!ExecuteThesaurusEditor(this))
        return;
    QLineEdit *edit = ExpressionStr->lineEdit();
    // selectionStart gives -1 without a selection, hence the test. In "power AND war" with "war"
    // selected, start is 10 and length 3, so that word is the stretch handed over; with only a
    // cursor the length is 0.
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
            // Swallowed even when no search can run: passed on, Enter could reach the dialog and
            // press a default button.
            return true;
        }
        // hitGridKeyPress leaves the event accepted only when it used the key; otherwise the key
        // goes on to the grid for its normal handling.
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

// A line break inside an entry becomes a tab: "war", CR LF, "peace" comes out as one line with a
// tab between the words. itemText returns a copy, so the box keeps its own text.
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

// Blank entries are dropped without counting towards the limit. The order of the last steps
// matters: adding entries to the empty box makes the first one current and shows its text, so the
// choice is cleared before the edit text is set. The box's signals are blocked, so RefreshButtons
// is not triggered from here.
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

// An expression already in the list keeps its place and is not moved to the front. The match is
// case-sensitive, so "War" and "war" are two entries.
void TSearchDlg::addToHistory(const QString &expression)
{
    if (Trim(expression).isEmpty() || ExpressionStr->findText(expression, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    const QSignalBlocker block(ExpressionStr);
    // The newest first; the oldest goes once the history is full.
    while (ExpressionStr->count() >= HistorySize)
        ExpressionStr->removeItem(ExpressionStr->count() - 1);
    // Room has to be made before this: the box has HistorySize as its maximum count, and Qt
    // ignores an insertion into a full box.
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
    // The check box keeps its tick while hidden, so the unit is tested too: ticked under Sentence
    // and left on after a switch to Documents, it does not count. "Selected:" is treated the same
    // way below; selectedCodes is filled in either case, and selectedCodesOnly says whether it
    // applies.
    r.uncodedOnly = UncodedBtn->isChecked()
                    && (r.unit == RetrievalUnit::Paragraphs || r.unit == RetrievalUnit::Sentence);
    r.selectedCodesOnly = r.unit == RetrievalUnit::CodedSegments && CodeSelected->isChecked();
    r.selectedCodes = CheckedItems(CodesList);
    r.coder = CoderName;
    r.viewOtherCodings = HasRight(RightViewOtherUsersCodings);
    return r;
}

void TSearchDlg::RunBtnClick()
{
    // Enter in the expression box comes here as well as the button. m_running turns away a second
    // start during a scan, and a missing or closed case table ends the run before anything is
    // changed.
    if (m_running || !RunBtn->isEnabled() || !DM || !DM->Table1.isOpen())
        return;
    TextRetrievalRequest r = request();
    QStringList checkedVariables = VarGroup->isVisibleTo(this) ? CheckedItems(VarList) : QStringList();
    // The ticked variables are brought into the kept order before the columns are asked for, so a
    // newly ticked one has its place there. The columns are the unit's own plus these variables,
    // arranged by that order.
    m_columnOrder.syncVariables(checkedVariables, AllItems(VarList));
    r.columns = m_columnOrder.shownColumns(UnitColumnKeys(r.unit) + checkedVariables);
    m_hits->setUnit(r.unit);
    beginRun(r.columns);

    MainWindowServices *services = MainServices();
    TextRetrievalResult result;
    {
        // The scopes end in reverse order at the closing brace: first the case walk is undone,
        // then the busy state, both before a message or a hit is shown.
        const BusyScope busy(*this, tr("Searching..."));
        // However the scan ends, the main window is back at its case and shows it.
        const CaseWalkScope walk;
        TableRetrievalCases cases(DM->Table1, [services] { return services ? services->GetDesc() : QString(); });
        result = RunTextRetrieval(r, cases, [this](int done, int total) { return StatusBar->report(done, total); });
    }
    // An expression that could not be prepared is reported and kept out of the history. showHits
    // still runs afterwards, so the hits of an earlier search do not stay in the list.
    if (!result.prepared)
        ShowInfo(result.error);
    else if (!r.retrieveAll)
        addToHistory(r.expression);

    // Counted before the move below, after which the contents of result.hits can no longer be
    // relied on.
    const int found = int(result.hits.size());
    showHits(r.columns, std::move(result.hits));
    if (result.stopped)
        tellStopped(result.casesRead, found);
    UpdateButtons();
}

void TSearchDlg::showHits(const QStringList &columns, QList<RetrievalHit> hits)
{
    // Boolean variables read in the interface language, as in the main window's variables pane.
    QStringList booleans;
    for (const QString &column : columns) {
        const int variable = IsVariableTitle(column) ? VarIndex(column) : -1;
        if (variable >= 0 && VariableList.at(variable).DataType == VarDataType::Boolean)
            booleans.append(column);
    }
    m_hits->setBooleanColumns(booleans);
    m_hits->reset(columns, std::move(hits));
    const bool found = showHitsPage();
    // Laid out once the hits page is shown, at the grid's own width.
    fitHitColumns();
    if (found)
        selectFirstHit();
}

QString TSearchDlg::caption(int hitCount) const
{
    // No hit reads as one: "0 Hit".
    if (hitCount == 0)
        return tr("Text Retrieval - 0 Hit");
    return tr("Text Retrieval - %n Hits", nullptr, hitCount);
}

int TSearchDlg::textColumn() const
{
    return m_hits->HitColumnIndex(HitColumnKey(HitColumn::Text));
}

bool TSearchDlg::codingTableTakesHits() const
{
    // The Coding Table takes paragraphs, sentences and coded segments.
    return m_hits->unit() != RetrievalUnit::Documents;
}

// ---- Showing hits -----------------------------------------------------------------------------------

void TSearchDlg::HitGridDblClick()
{
    m_shownLocator.clear();
    HitGridSelectCell(HitGrid->currentIndex().row());
}

void TSearchDlg::hitGridKeyPress(QKeyEvent *event)
{
    // Key events arrive accepted, so the flag is cleared first; eventFilter reads it afterwards to
    // learn whether the key was used here.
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
    // Only these three modifiers are compared, so the keypad flag does not spoil a match while an
    // extra Alt does. Ctrl+Shift+K passes; Ctrl+K and Ctrl+Shift+Alt+K do not. With the coding bar
    // hidden, no shortcut codes anything.
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool letterOrDigit = (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
                               || (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9);
    if (held != (Qt::ControlModifier | Qt::ShiftModifier) || !letterOrDigit || !CodingBar->isVisibleTo(this))
        return;
    event->accept();
    const QString code = codebook->ShortCutToCodeName(QChar(event->key()));
    if (code.isEmpty())
        return;
    // The code box is borrowed for one call: CodeBtnClick runs with the shortcut's code in it, and
    // the coder's own choice is put back afterwards.
    const QString chosen = m_codeList->text();
    m_codeList->setText(code);
    CodeBtnClick();
    m_codeList->setText(chosen);
}

// ---- The list ---------------------------------------------------------------------------------------

void TSearchDlg::isMultiLinesClick()
{
    // The mode changes before the fit, because fitTextColumn also fits the row heights, and these
    // depend on the wrapping.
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
    // addTab puts the page inside the tab widget's inner stack, so the page's parent is that stack
    // and this layout is the stack's. Working from outer to inner matters, since each layout
    // shares out the size the one before it gave.
    if (QWidget *pager = page->parentWidget(); pager && pager->layout()) {
        pager->layout()->invalidate();
        pager->layout()->activate();
    }
    if (page->layout())
        page->layout()->activate();
    // Columns are fitted to their text on one line: wrapped, a cell would measure the width it has now.
    HitGrid->setMultiLine(false);
    HitGrid->fitColumns(m_hits->HitColumnIndex(HitColumnKey(HitColumn::Text)), TextColumnWidth);
    HitGrid->setMultiLine(isMultiLines->isChecked());
    fitTextColumn();
}

void TSearchDlg::fitTextColumn()
{
    const int text = m_hits->HitColumnIndex(HitColumnKey(HitColumn::Text));
    if (text < 0)
        return;
    if (!isMultiLines->isChecked()) {
        HitGrid->setColumnWidth(text, TextColumnWidth);
        HitGrid->fitRowHeights();
        return;
    }
    // The text column takes the width the other columns leave; its rows are then fitted to their text.
    int others = 0;
    // Each other visible column counts its width plus 1; hidden ones and the text column count 0.
    // Three others of 100 make 303, and a viewport of 800 then leaves 800 - 17 - 303 = 480 for the
    // text, unless TextColumnWidth is larger.
    for (int column = 0; column < m_hits->columnCount(); ++column)
        others += column == text || HitGrid->isColumnHidden(column) ? 0 : HitGrid->columnWidth(column) + 1;
    HitGrid->setColumnWidth(text, std::max(TextColumnWidth, HitGrid->viewport()->width() - 17 - others));
    HitGrid->fitRowHeights();
}

// A drag changes only the header's visual order; this turns it into a reordering of the model.
// With columns A, B, C and C dragged to the front, logical is 2 and newVisual 0: shown becomes C,
// A, B, the header goes back to its plain order, and the model takes C, A, B.
void TSearchDlg::moveColumn(int logical, int, int newVisual)
{
    QHeaderView *header = HitGrid->horizontalHeader();
    const QStringList titles = m_hits->titles();
    const QString moved = titles.value(logical);
    const QString left = newVisual > 0 ? titles.value(header->logicalIndex(newVisual - 1)) : QString();
    m_columnOrder.moveAfter(moved, left);
    // The list takes the order shown; the header's own order goes back to the list's.
    QStringList shown;
    // Gathered in visual order, which is the model's order after the move, so they can be given
    // back by index at the end.
    QList<int> widths;
    for (int visual = 0; visual < header->count(); ++visual) {
        shown.append(titles.value(header->logicalIndex(visual)));
        widths.append(header->sectionSize(header->logicalIndex(visual)));
    }
    const int current = HitGrid->currentIndex().row();
    {
        // Moving the sections back would otherwise send sectionMoved and call this method again
        // for each step.
        const QSignalBlocker block(header);
        // Going from left to right leaves finished places alone. From the order C, A, B, A moves
        // from 1 to 0, giving A, C, B, then B from 2 to 1, giving A, B, C.
        for (int logicalIndex = 0; logicalIndex < header->count(); ++logicalIndex)
            header->moveSection(header->visualIndex(logicalIndex), logicalIndex);
        const QScopedValueRollback deleting(m_deleting, true);
        m_hits->reorderColumns(shown);
    }
    for (int column = 0; column < widths.size(); ++column)
        HitGrid->setColumnWidth(column, widths.at(column));
    // The row was noted before the reordering, as the current cell may not survive it. Column 0 is
    // used because the old column may now stand elsewhere.
    if (current >= 0)
        HitGrid->setCurrentIndex(m_hits->index(current, 0));
}
