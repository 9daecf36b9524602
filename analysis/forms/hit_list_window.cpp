/*
 * Base dialog for lists of retrieval hits: it builds the pages, fills and empties the list, shows
 * the selected hit in the main window, and codes, deletes, copies, saves and prints hits. A view
 * row becomes a hit number through hitAtRow, where a negative result means a row without a hit.
 * Selecting a row leads through HitGridSelectCell to showHit, which opens the document and marks
 * hits that can no longer be found. The locator text of the hit shown last keeps it from being
 * shown twice, and is cleared wherever the list or the documents may have changed. While a run is
 * on, m_running blocks the other actions. The pages, the grid and the buttons must be created
 * before hits are put in.
 */
#include "analysis/forms/hit_list_window.h"

#include "analysis/forms/coding_table_window.h"
#include "analysis/forms/hit_grid.h"
#include "analysis/forms/retrieval_controls.h"
#include "analysis/hit_coding.h"
#include "analysis/retrieval_hit_model.h"
#include "analysis/text_units.h"
#include "output/output_commands.h"
#include "platform/widgets/interface_translation.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/forms/form_state.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/project/rights.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

HitListWindow::HitListWindow(const HitListSetup &setup, QWidget *parent)
    : QDialog(parent)
    , m_hits(new RetrievalHitModel(this))
    , m_setup(setup)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    // Titles the catalogue gave show in the interface language of the moment, after a switch as well.
    m_hits->setTitleText([](const QString &title) { return InterfaceTranslation::Retranslated(title); });
}

HitListWindow::~HitListWindow() = default;

int HitListWindow::HitCount() const
{
    return m_hits->hitCount();
}

// ---- Building ---------------------------------------------------------------------------------------------

QTabWidget *HitListWindow::createPager(const QString &name)
{
    // The layout is installed on the dialog itself, so this can be done once per window. The pages
    // are left for the caller to add: the rest of the code expects the hits page at index 1 and
    // returns to index 0 when the list is cleared.
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(name);
    layout->addWidget(m_pages, 1);
    StatusBar = new RetrievalStatusBar(this);
    layout->addWidget(StatusBar);
    return m_pages;
}

// The bar is returned without being put in a layout; the caller places it on its page. A list that
// never calls this has no coding bar, which applyCodingRights and UpdateButtons allow for.
QWidget *HitListWindow::createCodingBar(QWidget *page, const CodingBarSetup &setup)
{
    CodingBar = new QWidget(page);
    CodingBar->setObjectName(u"CodingBar"_s);
    auto *bar = new QHBoxLayout(CodingBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(new QLabel(setup.label, CodingBar));
    m_codeList = new TTreeCombo(CodingBar);
    m_codeList->setObjectName(setup.comboName);
    m_codeList->Tree()->setHeaderHidden(true);
    m_codeList->setMinimumWidth(setup.comboWidth);
    bar->addWidget(m_codeList, setup.comboFills ? 1 : 0);
    CodeBtn = RetrievalButton(u"CodeBtn"_s, tr("Code selected hit"), CodingBar);
    codeallbtn = RetrievalButton(u"codeallbtn"_s, tr("Code all hits"), CodingBar);
    m_defineCode = DefineNewCodeButton(setup.defineName, m_codeList, CodingBar, [this] { reloadCodeLists(); },
                                       [this] { return m_running; });
    bar->addWidget(m_defineCode);
    bar->addWidget(CodeBtn);
    bar->addWidget(codeallbtn);
    // Spare width goes to the combo when it fills the bar, otherwise to a stretch at the end that
    // keeps the controls together.
    if (!setup.comboFills)
        bar->addStretch(1);

    connect(CodeBtn, &QAbstractButton::clicked, this, &HitListWindow::CodeBtnClick);
    connect(codeallbtn, &QAbstractButton::clicked, this, &HitListWindow::CodeAllBtnClick);
    connect(m_codeList, &TTreeCombo::itemChosen, this, &HitListWindow::codeListItemChosen);
    // Typed text counts as well as a chosen item, so the coding buttons must follow each change of
    // the text.
    connect(m_codeList, &TTreeCombo::textChanged, this, &HitListWindow::UpdateButtons);
    return CodingBar;
}

// The model given may be another than m_hits, for instance one with group rows in between, so code
// that starts from a grid row has to pass through hitAtRow.
void HitListWindow::createHitGrid(QWidget *page, QAbstractItemModel *model)
{
    HitGrid = new HitGridView(page);
    HitGrid->setObjectName(u"HitGrid"_s);
    HitGrid->setModel(model);
    HitGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    SearchFooter = new HitTableSearch(HitGrid, page, page);
    // A group's row is never found; a row found is made current as a click makes it.
    SearchFooter->skipRow = [this](int row) { return hitAtRow(row) < 0; };
    SearchFooter->selectRow = [this](int row) {
        selectViewRow(row);
        HitGrid->scrollTo(HitGrid->currentIndex());
    };
    isMultiLines = new QToolButton(page);
    isMultiLines->setObjectName(u"isMultiLines"_s);
    isMultiLines->setText(tr("Multilines"));
    isMultiLines->setToolTip(isMultiLines->text());
    isMultiLines->setCheckable(true);

    CopyPopup = new QMenu(this);
    CopyPopup->setObjectName(u"CopyPopup"_s);
    auto *copyKey = new QAction(this);
    copyKey->setShortcut(QKeySequence::Copy);
    // The copy key works only while the grid itself has the focus, so it does not take the key
    // from the edit fields.
    copyKey->setShortcutContext(Qt::WidgetShortcut);
    HitGrid->addAction(copyKey);
    connect(copyKey, &QAction::triggered, this, &HitListWindow::CopySelectionClick);
    // A right click makes the row under the mouse current (the only one selected unless it was selected
    // already), then opens the menu there.
    connect(HitGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = HitGrid->indexAt(at);
        // NoUpdate moves the current cell and leaves the selection alone, so several selected rows
        // survive a right click and can be copied together.
        if (index.isValid() && HitGrid->selectionModel()->isSelected(index))
            HitGrid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else if (index.isValid())
            selectViewRow(index.row());
        // A right click on empty space or on the row already current changes no row and sends no
        // signal, so the buttons are brought up to date here before the menu opens.
        UpdateButtons();
        CopyPopup->popup(HitGrid->viewport()->mapToGlobal(at));
    });
    // The selection model exists only once setModel has run, and a later setModel would bring a
    // new one without this connection.
    connect(HitGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { HitGridSelectCell(current.row()); });
}

// Setting DelBtn is what switches UpdateButtons on, and that reads the grid and all four buttons.
// The grid must therefore exist before this is called.
void HitListWindow::connectListButtons(QAbstractButton *del, QAbstractButton *save, QAbstractButton *print,
                                       QAbstractButton *drag)
{
    DelBtn = del;
    SaveBtn = save;
    PrintBtn = print;
    DragBtn = drag;
    connect(DelBtn, &QAbstractButton::clicked, this, &HitListWindow::DelBtnClick);
    connect(SaveBtn, &QAbstractButton::clicked, this, &HitListWindow::SaveBtnClick);
    connect(PrintBtn, &QAbstractButton::clicked, this, &HitListWindow::PrintBtnClick);
    connect(DragBtn, &QAbstractButton::clicked, this, &HitListWindow::DragBtnClick);
}

// ---- Opening and closing ----------------------------------------------------------------------------------

void HitListWindow::showEvent(QShowEvent *event)
{
    // The window is shown again each time it comes back from the Coding Table; the flag keeps the
    // saved state from being restored over what the user has changed since.
    if (m_firstShow) {
        m_firstShow = false;
        RestoreFormState(this);
        firstShown();
    }
    QDialog::showEvent(event);
}

void HitListWindow::done(int result)
{
    // Closing while a search or a coding runs stops it first.
    if (m_running) {
        // The window stays open after this call. It has to be closed again once the run has ended.
        StatusBar->requestStop();
        return;
    }
    SaveFormState(this);
    QDialog::done(result);
    closed();
}

// Here a row and its hit have the same number: with 5 hits, rows 0 to 4 give themselves, while 5
// and -1 (no current row) give -1.
int HitListWindow::hitAtRow(int row) const
{
    return row >= 0 && row < m_hits->hitCount() ? row : -1;
}

// Hit numbers from top to bottom as the view shows them, here simply 0, 1, 2 for three hits.
// hitTable puts its rows in this order, so a view that orders hits differently has to agree with
// it.
QList<int> HitListWindow::hitsInViewOrder() const
{
    QList<int> order(m_hits->hitCount());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Both rights are needed. The result tells the caller whether the bar is on offer.
bool HitListWindow::applyCodingRights()
{
    if (!CodingBar)
        return false;   // a list whose hits are not coded
    const bool coding = HasRight(RightCodingFeatures) && HasRight(RightAssignRemoveCodings);
    CodingBar->setVisible(coding);
    return coding;
}

void HitListWindow::updateCaption()
{
    setWindowTitle(caption(m_hits->hitCount()));
}

void HitListWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !m_hits)
        return;
    updateCaption();
    // The headers now read in the new language: a column too narrow for its title is widened to it.
    if (!HitGrid || m_hits->columnCount() == 0)
        return;
    // The titles are translated when they are read, so the model's data has not changed; the
    // signal makes the view ask for them again.
    Q_EMIT m_hits->headerDataChanged(Qt::Horizontal, 0, m_hits->columnCount() - 1);
    QHeaderView *header = HitGrid->horizontalHeader();
    // Columns are only widened: with 120 needed, a width of 90 becomes 120 and a width of 150
    // stays as the user left it.
    for (int column = 0; column < header->count(); ++column) {
        const int needed = header->sectionSizeHint(column);
        if (!HitGrid->isColumnHidden(column) && HitGrid->columnWidth(column) < needed)
            HitGrid->setColumnWidth(column, needed);
    }
}

// The deleted hit is forgotten too, as its position means nothing in another list. The first page
// is made current before the hits page is disabled, so the user is not left on a disabled page.
void HitListWindow::clearHits()
{
    m_hits->reset({}, {});
    m_deletedHit.reset();
    m_shownLocator.clear();
    SearchFooter->setShown(false);
    m_pages->setCurrentIndex(0);
    m_pages->setTabEnabled(1, false);
    updateCaption();
}

// ---- Working ----------------------------------------------------------------------------------------------

HitListWindow::BusyScope::BusyScope(HitListWindow &window, const QString &text)
    : m_window(window)
{
    // The destructor ends the busy state on every way out of the block, early returns included.
    // Scopes must not be nested: m_running is a plain flag, and the end of the inner one would
    // clear it while the outer still works.
    m_window.setRunning(true, text);
}

HitListWindow::BusyScope::~BusyScope()
{
    m_window.setRunning(false, QString());
}

void HitListWindow::setRunning(bool running, const QString &text)
{
    m_running = running;
    // The status bar lies outside the pages and so stays enabled during a run.
    m_pages->setEnabled(!running);
    if (running) {
        StatusBar->start(text);
        // Qt keeps override cursors on a stack, so each start needs exactly one finish or the busy
        // cursor remains.
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        StatusBar->finish();
        QGuiApplication::restoreOverrideCursor();
    }
}

// Empties the list under new column titles before a search. It does not set the busy state; that
// is left to a BusyScope.
void HitListWindow::beginRun(const QStringList &titles)
{
    m_shownLocator.clear();
    m_deletedHit.reset();
    SearchFooter->setShown(false);
    m_hits->reset(titles, {});
}

// Call this after the run has ended: the pages are disabled during a run, and setFocus does
// nothing on a disabled widget. With no hits the page is not changed and the result is false.
bool HitListWindow::showHitsPage()
{
    updateCaption();
    const bool found = m_hits->hitCount() > 0;
    m_pages->setTabEnabled(1, found);
    if (found) {
        m_pages->setCurrentIndex(1);
        HitGrid->setFocus();
    }
    return found;
}

void HitListWindow::selectFirstHit()
{
    const int rows = HitGrid->model()->rowCount();
    int first = 0;
    // Rows without a hit are passed over: a group row followed by two hits gives row 1. When no
    // row holds a hit, first ends equal to rows and selectViewRow ignores it.
    while (first < rows && hitAtRow(first) < 0)
        ++first;
    selectViewRow(first);
}

void HitListWindow::tellStopped(int casesRead, int hitsFound)
{
    // Two counts, each with its own plural: the hits found are a clause of the sentence.
    ShowInfo(tr("The search was stopped after %n cases: %1", nullptr, casesRead)
                 .arg(tr("%n hits found so far.", nullptr, hitsFound)));
}

// ---- Showing hits -----------------------------------------------------------------------------------------

int HitListWindow::currentHit() const
{
    return hitAtRow(HitGrid->currentIndex().row());
}

// Moving to another row sends currentRowChanged, so outside a run or a deletion this also shows
// the hit in the main window. Selecting the row already current sends nothing.
void HitListWindow::selectViewRow(int row)
{
    if (row < 0 || row >= HitGrid->model()->rowCount())
        return;
    // Whatever modifier keys are held: the row alone is selected.
    HitGrid->selectionModel()->setCurrentIndex(HitGrid->model()->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void HitListWindow::HitGridSelectCell(int row)
{
    // A search, a deletion or the coding of every hit moves the rows: nothing is shown meanwhile.
    if (m_running || m_deleting)
        return;
    UpdateButtons();
    const int hit = hitAtRow(row);
    if (hit < 0)
        return;
    // The hit shown last is known by its locator: after a sort or a grouping another hit stands at its row.
    const QString locator = HitLocatorText(m_hits->hit(hit).locator);
    if (locator == m_shownLocator)
        return;
    // Noted before the hit is shown and whether or not it is found, so a missing hit is not
    // reported again by a repeated call for the same one.
    m_shownLocator = locator;
    (void)showHit(hit, false);   // a hit not found is marked and told there
    // showHit may have changed the hit's not-found mark, on which the Code button depends.
    UpdateButtons();
}

// Returns whether the hit was reached. With quiet set no message appears, but the mark in the list
// is still updated.
bool HitListWindow::showHit(int hit, bool quiet)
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
    // A Documents hit moves to its case and keeps the document shown; it selects nothing.
    if (row.locator.unit == RetrievalUnit::Documents)
        return true;
    bool found = false;
    // Without a text document the case variable is shown as a picture, and the hit is looked up by
    // its mark name instead of by a span of text.
    if (const QTextDocument *document = services->ShownDocument()) {
        const std::optional<HitSpan> span = ResolveHitSpan(document, row);
        if (span)
            services->SelectDocumentSpan(span->from, span->to);
        found = span.has_value();
    } else {
        found = services->SelectPictureArea(row.locator.markName);
    }
    // This also takes the mark away from a hit that was missing earlier and is found now.
    m_hits->setNotFound(hit, !found);
    if (!found && !quiet)
        ShowInfo(m_setup.notFound);
    return found;
}

// ---- Coding hits ------------------------------------------------------------------------------------------

QString HitListWindow::chosenCode() const
{
    // Without a coding bar the code is empty, which the coding methods take as nothing to do.
    return m_codeList ? ChosenCode(m_codeList, CurrentCodebook()) : QString();
}

void HitListWindow::codeListItemChosen(QTreeWidgetItem *item)
{
    OfferCodeAt(m_codeList, item);
    UpdateButtons();
}

// Returns the number of codings made, 0 when there was nothing to code, or -1 when coding the text
// failed. All hits passed must belong to one document, because a single document is opened for the
// whole list.
int HitListWindow::codeHits(const QList<int> &hits, const QString &code, QString &error)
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
        // Sentences of this document move with the marks put in before and around them.
        const HitLocator first = m_hits->hit(hits.first()).locator;
        // The new locators are worked out before coding, while the document still has the
        // positions the placements refer to. Sentence hits of the same record and variable are
        // included even when they are not being coded, since marks put in elsewhere shift them
        // too.
        QList<std::pair<int, HitLocator>> moved;
        for (int hit = 0; hit < m_hits->hitCount(); ++hit) {
            const HitLocator &locator = m_hits->hit(hit).locator;
            if (locator.unit == RetrievalUnit::Sentence && locator.recordNumber == first.recordNumber
                && locator.variable == first.variable)
                moved.append({hit, LocatorAfterMarks(document, locator, placements)});
        }
        // On failure the list keeps its old locators; the new ones are stored only after the marks
        // are in.
        if (!services->CodeDocumentSpans(placements, &error))
            return -1;
        for (const auto &[hit, locator] : moved)
            m_hits->setLocator(hit, locator);
        return int(placements.size());
    }
    // A picture: its areas are coded in the image view.
    QStringList marks;
    // Selecting an area serves as the test that it still exists. Missing areas are marked in the
    // list and left out, and the others are still coded.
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

void HitListWindow::CodeBtnClick()
{
    const QString code = chosenCode();
    const int hit = currentHit();
    if (m_running || code.isEmpty() || hit < 0)
        return;
    QString error;
    const int coded = codeHits({hit}, code, error);
    // An error text takes precedence; a count of 0 without one means the hit was not found or took
    // no code.
    if (!error.isEmpty())
        ShowInfo(error);
    else if (coded == 0)
        ShowInfo(m_setup.notFound + u"\r\n"_s + tr("The hit was not coded."));
    // Coding may have given a sentence hit a new locator, so the text is read again. With the old
    // one the hit would pass for a different one at the next selection.
    m_shownLocator = HitLocatorText(m_hits->hit(hit).locator);
    if (coded > 0)
        (void)showHit(hit, true);   // a hit not found is marked and told there
    UpdateButtons();
}

void HitListWindow::CodeAllBtnClick()
{
    const QString code = chosenCode();
    const int total = m_hits->hitCount();
    if (m_running || code.isEmpty() || total == 0)
        return;
    if (!AskYesNo(m_setup.codeAllQuestion(total)))
        return;
    // Each document once, its hits together, in the order the search found them.
    QList<QList<int>> documents;
    // Maps a document to its index in documents. Hits 0, 1 and 2 in records 7, 9 and 7 of one
    // variable give the groups {0, 2} and {1}. The variable name is compared without regard to
    // case.
    QMap<std::pair<int, QString>, qsizetype> documentOf;
    for (int hit = 0; hit < total; ++hit) {
        const HitLocator &locator = m_hits->hit(hit).locator;
        const std::pair<int, QString> key{locator.recordNumber, locator.variable.toUpper()};
        const auto found = documentOf.constFind(key);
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
        // The block ends before the report below, so that the scope is over when the message
        // opens. Clearing the locator lets the current hit be shown afresh after its document has
        // changed.
        const CodingAllHitsScope busy([this](bool on) {
            CodingAllHits = on;
            setRunning(on, tr("Coding..."));
            if (!on)
                m_shownLocator.clear();
        });
        for (const QList<int> &hits : std::as_const(documents)) {
            // A stop takes effect between documents, not within one. Progress is counted in hits,
            // so a document with many hits moves it further.
            if (!StatusBar->report(done, total)) {
                stopped = true;
                break;
            }
            const int result = codeHits(hits, code, error);
            if (result < 0)
                break;
            coded += result;
            done += int(hits.size());
            // An error text can come with a count that is not negative: those codings are added to
            // the total first, then the run ends.
            if (!error.isEmpty())
                break;
        }
    }
    if (const QString report = CodeAllReport(*m_hits, coded, stopped, error); !report.isEmpty())
        ShowInfo(report);
    UpdateButtons();
}

// ---- The list ---------------------------------------------------------------------------------------------

void HitListWindow::UpdateButtons()
{
    if (!DelBtn)
        return;   // the hits page is not built yet
    const int hit = currentHit();
    const bool hasHits = m_hits->hitCount() > 0;
    if (CodingBar) {
        const bool code = !chosenCode().isEmpty();
        // A hit marked as not found cannot be coded singly, while coding all hits stays possible
        // because each document is tried again.
        CodeBtn->setEnabled(code && hit >= 0 && !m_hits->hit(hit).notFound);
        codeallbtn->setEnabled(code && hasHits);
    }
    DelBtn->setEnabled(hit >= 0);
    SaveBtn->setEnabled(hasHits);
    PrintBtn->setEnabled(hasHits);
    // The Coding Table recodes what the coding bar may code, for a coder who may code: a list without a
    // coding bar offers no Coding Table.
    DragBtn->setVisible(CodingBar && CodingBar->isVisibleTo(this));
    // DragBtnClick checks this enabled state itself, so it holds for calls that do not come from
    // the button as well.
    DragBtn->setEnabled(CodingBar && hasHits && !m_running && codingTableTakesHits());
}

void HitListWindow::DelBtnClick()
{
    const int row = HitGrid->currentIndex().row();
    const int hit = hitAtRow(row);
    if (m_running || hit < 0)
        return;
    {
        // Taking the row out moves the current row, and the flag keeps HitGridSelectCell from
        // showing a hit while the list is changing.
        const QScopedValueRollback deleting(m_deleting, true);
        // The hit is kept with its number so that UndoDeleteHit can put it back. Only the latest
        // deletion is held.
        if (std::optional<RetrievalHit> taken = m_hits->takeHit(hit))
            m_deletedHit = std::pair{hit, std::move(*taken)};
    }
    updateCaption();
    m_shownLocator.clear();
    const int rows = HitGrid->model()->rowCount();
    if (rows > 0) {
        // The row that moved up is selected, or the new last one: deleting row 4 of 5 leaves 4
        // rows and gives min(4, 3) = 3. If a group row stands there and a hit follows it, the hit
        // is taken.
        int next = std::min(row, rows - 1);
        if (hitAtRow(next) < 0 && next + 1 < rows && hitAtRow(next + 1) >= 0)
            ++next;
        selectViewRow(next);
        // Called directly because the row may already have become current during the deletion,
        // when the signal was ignored. If selectViewRow has just shown the hit, the locator check
        // makes this call harmless.
        HitGridSelectCell(next);
    }
    UpdateButtons();
}

void HitListWindow::UndoDeleteHit()
{
    if (!m_deletedHit || m_running)
        return;
    // The hit is taken out of m_deletedHit before it is inserted, so one deletion cannot be undone
    // twice.
    const auto [hit, taken] = *std::exchange(m_deletedHit, std::nullopt);
    m_hits->insertHit(hit, taken);
    HitGrid->fitRowHeights();
    HitGrid->selectRow(std::min(hit, m_hits->hitCount() - 1));
    updateCaption();
    UpdateButtons();
}

void HitListWindow::DragBtnClick()
{
    if (m_running || !DragBtn->isEnabled())
        return;
    {
        // The list steps aside while the table is open and comes back when it closes, however it closes.
        // Hidden as a plain widget: a dialog's own hide would end the modal run this window is shown in.
        const bool shown = isVisible();
        if (shown)
            QWidget::setVisible(false);
        // The guard brings the window back even when the table is left by an exception, and does
        // nothing if the window was not visible to begin with.
        const auto comeBack = qScopeGuard([this, shown] {
            if (!shown)
                return;
            QWidget::setVisible(true);
            raise();
            activateWindow();
        });
        ShowCodingTable(m_hits->hits(), textColumn());
    }
    // The table may have coded the documents: the hit shown is shown again when selected.
    m_shownLocator.clear();
    UpdateButtons();
}

void HitListWindow::CopySelectionClick()
{
    const QString text = HitGrid->selectedCellsText();
    // With nothing selected the clipboard keeps what it had.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

// Builds the table that both saving and printing use, so the two agree on row order, hidden
// columns and widths.
GridTable HitListWindow::hitTable() const
{
    QList<int> widths;
    for (int column = 0; column < m_hits->columnCount(); ++column)
        widths.append(HitGrid->columnWidth(column));
    GridTable table = m_hits->gridTable(m_setup.locatorAtEnd, widths);
    // Row 0 of the model's table holds the titles and hit n stands in row n + 1. A view order of
    // 2, 0, 1 therefore takes rows 0, 3, 1, 2.
    QList<QStringList> cells{table.cells.value(0)};
    for (const int hit : hitsInViewOrder())
        cells.append(table.cells.value(hit + 1));
    table.cells = cells;
    // The grid's columns are the list's; the locators' column is the table's first or last.
    const int offset = m_setup.locatorAtEnd ? 0 : 1;
    // With the locators in front, grid column 0 is table column 1. A column the model's table
    // already hides stays hidden even if the grid shows it.
    for (int column = 0; column < m_hits->columnCount() && column + offset < table.hidden.size(); ++column)
        table.hidden[column + offset] = table.hidden.at(column + offset) || HitGrid->isColumnHidden(column);
    table.multiLine = HitGrid->isMultiLine();
    return table;
}

void HitListWindow::SaveBtnClick()
{
    if (m_running || m_hits->hitCount() == 0)
        return;
    QString fileName;
    (void)SaveTableToDisk(m_setup.saveTitle, hitTable(), true, fileName);   // cancelled, or a failure told there
}

void HitListWindow::PrintBtnClick()
{
    if (m_running || m_hits->hitCount() == 0)
        return;
    PrintTheGrid(m_setup.printTitle, hitTable());
}
