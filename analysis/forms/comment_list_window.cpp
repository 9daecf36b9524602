/*
 * Lists a project's comments in a table that can be narrowed to one type, and moves the main
 * window to the coding of the row selected. The first show runs the scan; its rows go into m_rows
 * and, under the same row numbers, into m_model. The grid shows m_model through a filter, so a
 * grid row must be mapped to its source row before it indexes m_rows. A hidden locator cell ties
 * each row to its coding. Edits go through the main window, and the mark name it returns decides
 * whether the row stays, is refilled or is removed.
 */
#include "analysis/forms/comment_list_window.h"

#include "analysis/case_walk.h"
#include "analysis/forms/hit_grid.h"
#include "analysis/forms/retrieval_controls.h"
#include "output/forms/grid_view_table.h"
#include "platform/table/dbf_table.h"
#include "store/coding/comment_marks.h"
#include "store/coding/image_store.h"
#include "store/forms/form_state.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/rights.h"
#include "store/wait_cursor.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int ProgressEveryMs = 200;
constexpr int MaxFittedWidth = 400;
constexpr int MaxRowHeight = 200;

// "Multilines" is remembered for the program run.
bool s_multiLines = false;

QToolButton *toolButton(QWidget *parent, const QString &name, const QString &text, bool toggle)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setCheckable(toggle);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// The filter of the Type column: its exact text, or everything.
class MemoTypeFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Both members are set before the filter is invalidated, because that runs filterAcceptsRow
    // again with them. The label is ignored while all is true.
    void setType(const QString &label, bool all)
    {
        m_label = label;
        m_all = all;
        invalidateRowsFilter();
    }

protected:
    // Compares the displayed label, so types that shared a label would pass together. The empty
    // row of a list without comments has no label and shows only while everything is accepted.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &parent) const override
    {
        if (m_all)
            return true;
        return sourceModel()->index(sourceRow, TCommentListDlg::TypeColumn, parent).data().toString() == m_label;
    }

private:
    QString m_label;
    bool m_all = true;
};

} // namespace

TCommentListDlg::TCommentListDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"CommentListDlg"_s);
    setWindowTitle(tr("Comment list"));
    resize(822, 695);

    auto *typeLabel = new QLabel(tr("Type:"), this);
    MemoType = new QComboBox(this);
    MemoType->setObjectName(u"MemoType"_s);
    MemoType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    typeLabel->setBuddy(MemoType);
    SpeedButton2 = toolButton(this, u"SpeedButton2"_s, tr("Edit current memo"), false);
    MultiLines = toolButton(this, u"MultiLines"_s, tr("Multilines"), true);
    SaveItem = toolButton(this, u"SaveItem"_s, tr("Save to disk"), false);
    PrintSegments = toolButton(this, u"PrintSegments"_s, tr("Print list"), false);
    auto *tools = new QHBoxLayout;
    tools->addWidget(typeLabel);
    tools->addWidget(MemoType);
    tools->addWidget(SpeedButton2);
    tools->addWidget(MultiLines);
    // The toggle "Search table" joins the row once the grid it searches is made.
    auto *searchTableAt = tools;
    tools->addStretch(1);
    tools->addWidget(SaveItem);
    tools->addWidget(PrintSegments);

    m_model = new QStandardItemModel(0, ColumnCount, this);
    m_model->setHorizontalHeaderLabels({tr("Type"), tr("Comment"), tr("Case"), tr("Code"), tr("Coder"), tr("Date"),
                                        tr("Text"), tr("Variable"), u"Recinfo"_s});
    auto *filter = new MemoTypeFilter(this);
    filter->setSourceModel(m_model);
    m_filter = filter;
    HitGrid = new QTableView(this);
    HitGrid->setObjectName(u"HitGrid"_s);
    HitGrid->setModel(m_filter);
    HitGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HitGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    HitGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Columns move by the header; the cells keep their columns, so values still land by name.
    HitGrid->horizontalHeader()->setSectionsMovable(true);
    // Hidden from the user only: HitGridSelectCell still reads the locator through the model.
    HitGrid->setColumnHidden(LocatorColumn, true);
    HitGrid->setContextMenuPolicy(Qt::CustomContextMenu);

    SearchFooter = new HitTableSearch(HitGrid, this, this);
    SearchTable = SearchFooter->SearchTable;
    searchTableAt->insertWidget(searchTableAt->indexOf(MultiLines) + 1, SearchTable);

    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(u"StatusLabel"_s);
    StatusLabel->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(HitGrid, 1);
    layout->addWidget(SearchFooter);
    layout->addWidget(StatusLabel);

    CopyPopup = new QMenu(this);
    CopyPopup->setObjectName(u"CopyPopup"_s);
    Copytoclipboard1 = CopyPopup->addAction(tr("Copy to clipboard"));
    Copytoclipboard1->setObjectName(u"Copytoclipboard1"_s);
    Copytoclipboard1->setShortcut(QKeySequence::Copy);
    Copytoclipboard1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // With this shortcut context the action must belong to the focused widget or one of its
    // parents. The popup menu is not a parent of the grid, so the action is added to the dialog as
    // well.
    addAction(Copytoclipboard1);
    Edit1 = CopyPopup->addAction(tr("Edit..."));
    Edit1->setObjectName(u"Edit1"_s);

    connect(HitGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &point) { CopyPopup->popup(HitGrid->viewport()->mapToGlobal(point)); });
    // Has to come after setModel, which gives the view a new selection model. The row passed on is
    // a row of the filtered view, not of m_rows.
    connect(HitGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    HitGridSelectCell(current.row());
            });
    // This signal also fires when code changes the index, so fillMemoTypes and refillMemoTypes
    // block the box's signals while they rebuild it.
    connect(MemoType, &QComboBox::currentIndexChanged, this, &TCommentListDlg::MemoTypeChange);
    connect(MultiLines, &QToolButton::toggled, this, &TCommentListDlg::MultiLinesClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TCommentListDlg::Edit1Click);
    connect(Edit1, &QAction::triggered, this, &TCommentListDlg::Edit1Click);
    connect(Copytoclipboard1, &QAction::triggered, this, &TCommentListDlg::Copytoclipboard1Click);
    connect(SaveItem, &QToolButton::clicked, this, &TCommentListDlg::SaveItemClick);
    connect(PrintSegments, &QToolButton::clicked, this, &TCommentListDlg::PrintSegmentsClick);
    updateCaption();
}

TCommentListDlg::~TCommentListDlg() = default;

// Going back to the first entry runs MemoTypeChange through the signal, which lifts the filter and
// shows the first row. If the box is already there, no signal comes and the grid stays as it is.
void TCommentListDlg::ClearHitGridFilter()
{
    HitGridFilter.clear();
    if (MemoType->count() > 0)
        MemoType->setCurrentIndex(0);
}

void TCommentListDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once per window: a later activation (the return from the comment dialog) changes only the row edited.
    if (!m_built) {
        // Set before the build, so a show event that arrived during it would not start a second
        // scan.
        m_built = true;
        buildList();
    }
}

void TCommentListDlg::done(int result)
{
    // However the window ends (Close, Escape, the window's close button): "Multilines" is kept for the
    // run, the size and place for the next run.
    s_multiLines = MultiLines->isChecked();
    SaveFormState(this);
    QDialog::done(result);
}

void TCommentListDlg::buildList()
{
    // While this is true, HitGridSelectCell and MemoTypeChange return at once, so filling the
    // table does not move the main window.
    const QScopedValueRollback<bool> building(m_building, true);
    m_model->removeRows(0, m_model->rowCount());
    m_rows.clear();
    MainWindowServices *main = MainServices();
    m_labels = main ? main->MemoLabels() : QStringList();
    // Labels are looked up by memo type number, so a list too short to cover each type is replaced
    // as a whole, not padded.
    if (m_labels.size() < MemoTypeCount)
        m_labels = DefaultMemoLabels();

    if (DM && DM->Table1.isOpen()) {
        DbfTable &table = DM->Table1;
        CommentScanSetup setup;
        setup.table = &table;
        for (int i = 0; i < table.fieldCount(); ++i) {
            const TableField &field = table.field(i);
            if (!field.isBlob())
                continue;
            // Only blob fields get this far. The image test comes first, so a field that passed
            // both tests would be scanned as a picture; a blob field that passes neither is left
            // out.
            if (IsImageField(table, field.name))
                setup.documents.append({field.name, true});
            else if (IsDocumentField(table, field.name))
                setup.documents.append({field.name, false});
        }
        setup.coder = CoderName;
        setup.viewOthers = HasRight(RightViewOtherUsersCodings);
        setup.describeCase = [main] { return main ? main->GetDesc().trimmed() : QString(); };
        // Pictures and their area codings come from the image store.
        const ProjectPictures pictures = OpenProjectPictures();
        setup.readAreas = pictures.readAreas;
        setup.loadPicture = pictures.loadPicture;
        setup.progress = WalkProgress(tr("Listing comments..."), ProgressEveryMs);
        // Declared outside the block below, so that the quiet state has ended before an error
        // message is shown.
        CommentScanResult result;
        {
            // The case table's views, the document shown and the case list sit still during the walk.
            const QuietCaseViews quiet;
            result = ScanComments(setup);
        }
        // The rows are taken over before the error is looked at: whatever the scan returned is
        // listed even when it also reports an error.
        m_rows = result.rows;
        if (!result.error.isEmpty())
            ShowInfo(result.error);
    }

    // A project without comments shows one empty row.
    m_model->setRowCount(std::max(int(m_rows.size()), 1));
    // Row n of m_rows fills row n of the model, and later edits rely on this match. With no
    // comments the loop does nothing and the one model row stays without items, so its locator
    // reads as empty.
    for (int row = 0; row < m_rows.size(); ++row)
        setRowCells(row, m_rows.at(row));
    fillMemoTypes();

    HitGrid->horizontalHeader()->setMinimumSectionSize(30);
    for (const int column : {TypeColumn, CaseColumn, CodeColumn, CoderColumn, DateColumn, VariableColumn}) {
        HitGrid->resizeColumnToContents(column);
        // Six pixels of room are added and the result is capped: 120 becomes 126, 398 becomes 400.
        HitGrid->setColumnWidth(column, std::min(HitGrid->columnWidth(column) + 6, MaxFittedWidth));
    }
    HitGrid->setColumnWidth(CommentColumn, MaxFittedWidth);
    HitGrid->setColumnWidth(TextColumn, MaxFittedWidth);
    HitGrid->setColumnHidden(LocatorColumn, true);
    {
        // Blocked so that the toggled signal does not run MultiLinesClick; the call below runs it
        // once, whether or not the state changed.
        const QSignalBlocker block(MultiLines);
        MultiLines->setChecked(s_multiLines);
    }
    MultiLinesClick();
    updateCaption();
    // Cleared before the rollback at the end of the scope, because selecting the first row must
    // get through HitGridSelectCell to show its coding.
    m_building = false;
    if (m_filter->rowCount() > 0)
        HitGrid->selectRow(0);
}

// Rebuilds the box from the types found in m_rows, with "All comments" first, and selects that
// entry. Clearing and adding items change the current index, hence the blocked signals; callers
// that want another entry or a new filter must set them afterwards.
void TCommentListDlg::fillMemoTypes()
{
    const QSignalBlocker block(MemoType);
    MemoType->clear();
    MemoType->addItem(tr("All comments"), -1);
    for (const int type : MemoTypesPresent(m_rows))
        MemoType->addItem(m_labels.value(type), type);
    MemoType->setCurrentIndex(0);
}

// Replaces the row's cells with new items; the model owns them and deletes the ones they replace.
// The thumbnail must therefore be set after the text cell is put, or it would be lost with the old
// item. A memo type outside the label list gives an empty label.
void TCommentListDlg::setRowCells(int sourceRow, const CommentRow &row)
{
    const auto put = [&](int column, const QString &text) {
        auto *item = new QStandardItem(text);
        item->setTextAlignment(column == CommentColumn || column == TextColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                                               : Qt::AlignCenter);
        m_model->setItem(sourceRow, column, item);
    };
    put(TypeColumn, m_labels.value(row.memoType));
    put(CommentColumn, row.comment);
    put(CaseColumn, row.caseDescription);
    put(CodeColumn, row.code);
    put(CoderColumn, row.coder);
    put(DateColumn, row.date);
    put(TextColumn, row.text);
    if (!row.thumbnail.isNull())
        m_model->item(sourceRow, TextColumn)->setData(row.thumbnail, Qt::DecorationRole);
    put(VariableColumn, row.variable);
    put(LocatorColumn, CommentLocator(row));
}

void TCommentListDlg::updateCaption()
{
    // Counts m_rows rather than model rows, since an empty list still has one model row. The type
    // filter does not change the number.
    const int count = int(m_rows.size());
    // No comment reads as one: "0 comment".
    setWindowTitle(count == 0 ? tr("Comment list (0 comment)") : tr("Comment list (%n comments)", nullptr, count));
}

// Maps the grid's current row to its row in the model and m_rows; -1 when there is none. In a list
// without comments it can return 0 while m_rows is empty, so callers must still check the upper
// bound.
int TCommentListDlg::currentSourceRow() const
{
    const QModelIndex current = HitGrid->currentIndex();
    if (!current.isValid())
        return -1;
    return m_filter->mapToSource(current).row();
}

// Shows the coding of a row of the filtered view in the main window. An empty locator marks the
// row of an empty list and is passed over. A locator equal to the last one shown is skipped too,
// so callers that need the coding shown again clear m_lastLocator first.
void TCommentListDlg::HitGridSelectCell(int row)
{
    if (m_building || row < 0 || row >= m_filter->rowCount())
        return;
    const QString locator = m_filter->index(row, LocatorColumn).data().toString();
    if (locator.isEmpty() || locator == m_lastLocator)
        return;
    const CommentLocation location = ParseCommentLocator(locator);
    if (location.record < 1)
        return;
    m_lastLocator = locator;
    m_lastRecord = location.record;
    if (MainWindowServices *main = MainServices()) {
        QString error;
        // A failure without a message leaves the label hidden, as a success does; a message from
        // an earlier row disappears with the next coding shown.
        if (!main->ShowCoding(location.record, location.variable, location.markName, &error) && !error.isEmpty())
            StatusLabel->setText(error);
        StatusLabel->setVisible(!error.isEmpty());
    }
}

// Edits the comment of the current row through the main window and acts on the mark name returned:
// empty means the coding was not found, the same name means nothing to update, and a new name
// holds either an edited comment or none, in which case the row goes.
void TCommentListDlg::Edit1Click()
{
    const int sourceRow = currentSourceRow();
    MainWindowServices *main = MainServices();
    if (sourceRow < 0 || sourceRow >= m_rows.size() || !main)
        return;
    // A reference into m_rows: it must not be used after removeAt in the branch below.
    CommentRow &row = m_rows[sourceRow];
    // The coding is shown first: another window may have moved the main window meanwhile.
    m_lastLocator.clear();
    HitGridSelectCell(HitGrid->currentIndex().row());
    const QString name = main->EditCodingComment(row.markName);
    if (name.isEmpty()) {
        ShowInfo(tr("The coding of this comment is no longer where the list found it: its comment cannot be edited."));
        return;
    }
    if (name == row.markName)
        return;
    // The comment is read out of the mark name itself, so the new name is enough to tell an edit
    // from a removal.
    if (MarkComment(name).isEmpty()) {
        // The comment was removed: so is its row. The row that takes its place is shown.
        const int shownRow = HitGrid->currentIndex().row();
        // The same source row leaves both m_rows and the model, which keeps their numbering equal.
        m_rows.removeAt(sourceRow);
        m_model->removeRow(sourceRow);
        if (m_model->rowCount() == 0)
            m_model->setRowCount(1);
        // The row after the removed one moves up to its place in the view, so the old view row is
        // right while the filter stands. If the filter fell back to all types, the source row is
        // used instead: with 10 rows, removing source row 9 leaves 9 rows and min(9, 8) picks row
        // 8.
        int next = shownRow;
        if (!refillMemoTypes()) {
            // The last comment of its type went: the whole list shows, at the row in the removed one's place.
            next = m_filter->mapFromSource(m_model->index(std::min(sourceRow, m_model->rowCount() - 1), 0)).row();
        }
        updateCaption();
        MultiLinesClick();
        showCurrentRow(std::min(next, m_filter->rowCount() - 1));
        return;
    }
    // FillCommentRow is given only the mark name. The case description and text found by the scan
    // are kept aside and put back after it.
    const QString caseDescription = row.caseDescription;
    const QString text = row.text;
    FillCommentRow(row, name);
    row.caseDescription = caseDescription;
    row.text = text;
    setRowCells(sourceRow, row);
    // The locator now names the coding by its new name.
    m_lastLocator = CommentLocator(row);
    // A new type joins the box; a type whose last comment took another type leaves it.
    (void)refillMemoTypes();   // the edited row stays current either way
    MultiLinesClick();
}

void TCommentListDlg::MemoTypeChange()
{
    if (m_building)
        return;
    applyMemoTypeFilter();
    showCurrentRow(0);
}

// Brings the grid's filter in line with the box. Index 0 is "All comments" and -1 an empty box;
// both accept every row and leave HitGridFilter empty. The cast holds because the constructor
// makes m_filter a MemoTypeFilter.
void TCommentListDlg::applyMemoTypeFilter()
{
    const bool all = MemoType->currentIndex() <= 0;
    HitGridFilter.clear();
    if (!all)
        HitGridFilter.append(MemoType->currentText());
    static_cast<MemoTypeFilter *>(m_filter)->setType(MemoType->currentText(), all);
}

// Rebuilds the box and selects the former type again by its label, since its position may have
// changed. A label that is gone gives -1 from findText, raised to 0, which shows the whole list.
// Returns false only in that case, telling Edit1Click that view rows no longer match those before
// the call.
bool TCommentListDlg::refillMemoTypes()
{
    const QString selected = MemoType->currentIndex() > 0 ? MemoType->currentText() : QString();
    fillMemoTypes();
    const int kept = selected.isEmpty() ? 0 : std::max(MemoType->findText(selected), 0);
    {
        // The box changes without a word to MemoTypeChange, which would show the first row.
        const QSignalBlocker block(MemoType);
        MemoType->setCurrentIndex(kept);
    }
    applyMemoTypeFilter();
    return selected.isEmpty() || kept > 0;
}

// Selects a view row and makes sure its coding is shown, once. If the current row changes, the
// signal has already shown it and the direct call stops at the equal locator; if the row was
// current already, no signal comes and the direct call shows it.
void TCommentListDlg::showCurrentRow(int row)
{
    if (row < 0 || row >= m_filter->rowCount())
        return;
    m_lastLocator.clear();
    HitGrid->selectRow(row);
    HitGridSelectCell(row);
}

void TCommentListDlg::MultiLinesClick()
{
    const bool multiline = MultiLines->isChecked();
    HitGrid->setWordWrap(multiline);
    if (!multiline) {
        // A picture's row stays as high as its thumbnail.
        for (int row = 0; row < m_filter->rowCount(); ++row) {
            const QImage thumbnail = m_filter->index(row, TextColumn).data(Qt::DecorationRole).value<QImage>();
            // A thumbnail 100 pixels high gives a row of at least 104. A row without a picture
            // yields a null image of height 0, so the default height wins.
            HitGrid->setRowHeight(row, std::max(HitGrid->verticalHeader()->defaultSectionSize(), thumbnail.height() + 4));
        }
        return;
    }
    const WaitCursor busy;
    HitGrid->resizeRowsToContents();
    // Caps the fitted height so that one long comment cannot fill the window: 350 becomes 200, 60
    // stays 60. A row with a picture is capped as well.
    for (int row = 0; row < m_filter->rowCount(); ++row)
        HitGrid->setRowHeight(row, std::min(HitGrid->rowHeight(row), MaxRowHeight));
}

void TCommentListDlg::Copytoclipboard1Click()
{
    const QString text = SelectedCellsText(HitGrid);
    // With nothing to copy the clipboard keeps its content.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void TCommentListDlg::SaveItemClick()
{
    QString fileName;
    SaveTableToDisk(tr("List of comments"), HitGrid, true, fileName);
}

void TCommentListDlg::PrintSegmentsClick()
{
    PrintTheGrid(tr("List of comments"), HitGrid);
}

void TCommentListDlg::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The caption counts the comments: it follows the interface language itself.
    if (event->type() == QEvent::LanguageChange)
        updateCaption();
}
