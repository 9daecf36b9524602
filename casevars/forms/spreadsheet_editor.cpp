/*
 * Shows the project's cases as an editable grid and writes the changes back when the user applies
 * them. LoadSpreadsheet fills the model once after the first show, SheetDelegate moves texts
 * between cells and editors, and ApplySpreadsheet stores the result; until then edits stay in the
 * model and ChangeCount tells whether closing must ask. Columns can be dragged, so selections and
 * the copied block use on-screen column positions, and VisualOrder translates these into model
 * columns. Model->Loading marks times when row changes must not move the main window's record.
 */
#include "casevars/forms/spreadsheet_editor.h"

#include "casevars/forms/date_cell_editor.h"
#include "casevars/spreadsheet_host.h"
#include "platform/table/table_dates.h"
#include "platform/widgets/num_edit.h"
#include "store/forms/control_sizing.h"
#include "store/message_boxes.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/user_prompt.h"
#include "store/wait_cursor.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The text a date editor opened on.
constexpr char kStartText[] = "startText";

// One editor per column type: free text up to the field's size, label and Boolean lists, numbers, dates
// and date-times.
class SheetDelegate : public QStyledItemDelegate
{
public:
    // The form is the parent and so owns the delegate, since a view does not take ownership of the
    // delegate it is given.
    SheetDelegate(TSpreadsheetEditor *form, SpreadsheetModel *model)
        : QStyledItemDelegate(form)
        , m_form(form)
        , m_model(model)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        const SheetColumn &column = m_model->column(index.column());
        switch (column.kind) {
        case SheetColumnKind::Case:
            // No editor means the case column cannot be edited in place.
            return nullptr;
        case SheetColumnKind::Labels:
        case SheetColumnKind::Boolean: {
            auto *combo = new QComboBox(parent);
            combo->addItems(column.items);
            combo->setMaxVisibleItems(30);
            return combo;
        }
        case SheetColumnKind::Integer:
        case SheetColumnKind::Float: {
            auto *edit = new TNumEdit(parent);
            edit->IntegerOnly = column.kind == SheetColumnKind::Integer;
            return edit;
        }
        case SheetColumnKind::Date:
        case SheetColumnKind::DateTime:
            return new DateCellEditor(column.kind == SheetColumnKind::DateTime, parent);
        case SheetColumnKind::String: {
            auto *edit = qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(parent, option, index));
            // A width of 0 or less sets no limit of its own and leaves the line edit's default.
            if (edit && column.width > 0)
                edit->setMaxLength(column.width);
            return edit;
        }
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    // Chooses by the editor's class rather than by the column kind, so a new kind of editor from
    // createEditor needs its branch both here and in setModelData.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // A text that is not in the list gives index -1, an empty choice, and setModelData
            // then writes nothing unless the user picks an item.
            combo->setCurrentIndex(int(combo->findText(text)));
        } else if (auto *number = qobject_cast<TNumEdit *>(editor)) {
            bool ok = false;
            NumTextToFloat(text, &ok);
            // Text that does not parse as a number opens an empty box; otherwise the decimal
            // separator is changed to the one of the locale for editing.
            number->setText(ok ? NormalizeDecimalSeparators(text, LocaleDecimalSeparator()) : QString());
        } else if (auto *date = qobject_cast<DateCellEditor *>(editor)) {
            if (date->withTime()) {
                const QDateTime value = ParseTableDateTime(text);
                date->setDateTime(value.isValid() ? value : QDateTime::currentDateTime());
            } else {
                const QDate value = ParseTableDate(text);
                date->setDate(value.isValid() ? value : QDate::currentDate());
            }
            // Read from the editor after it is filled, not from the cell: an empty or unreadable
            // cell starts on the current date, and comparing with the cell's own text would count
            // that as a change.
            date->setProperty(kStartText, cellTextOf(date));
        } else {
            QStyledItemDelegate::setEditorData(editor, index);
        }
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            const QString text = combo->currentText();
            if (text == NewValueItem() && m_model->column(index.column()).kind == SheetColumnKind::Labels) {
                // Asked once the editor is gone.
                const QPersistentModelIndex cell(index);
                // The form is the timer's context, so the call is dropped if the form is destroyed
                // first. The persistent index follows the cell through model changes and is tested
                // before use, because the row may be gone by then.
                QTimer::singleShot(0, m_form, [form = m_form, cell] {
                    if (cell.isValid())
                        form->AGridComboChange(cell.row(), cell.column());
                });
                return;
            }
            if (combo->currentIndex() >= 0)
                model->setData(index, text);
        } else if (auto *number = qobject_cast<TNumEdit *>(editor)) {
            model->setData(index, number->text());
        } else if (auto *date = qobject_cast<DateCellEditor *>(editor)) {
            // A picker left at the date it opened on changes nothing (an empty cell opens on today).
            const QString text = cellTextOf(date);
            if (text != date->property(kStartText).toString())
                model->setData(index, text);
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }

private:
    // Used for the starting text and for the final text alike; the comparison in setModelData
    // works because both have the same format.
    static QString cellTextOf(const DateCellEditor *editor)
    {
        return editor->withTime() ? FormatTableDateTime(editor->dateTime()) : FormatTableDate(editor->date());
    }

    TSpreadsheetEditor *m_form;
    SpreadsheetModel *m_model;
};

} // namespace

TSpreadsheetEditor::TSpreadsheetEditor(SpreadsheetHost &host, TDM &dm, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_dm(dm)
{
    setObjectName(u"SpreadsheetEditor"_s);
    setWindowTitle(tr("Spreadsheet Editor"));
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(900, 600);

    Model = new SpreadsheetModel(this);

    ToolBar = new QToolBar(this);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Builds one toolbar action with its icon, object name and hint; the callers connect it
    // further down.
    const auto tool = [this](const QString &name, const QString &text, const QString &hint,
                             QStyle::StandardPixmap icon) {
        QAction *action = ToolBar->addAction(style()->standardIcon(icon), text);
        action->setObjectName(name);
        action->setToolTip(hint);
        return action;
    };
    CutBtn = tool(u"CutBtn"_s, tr("Cut"), tr("Cut"), QStyle::SP_DialogDiscardButton);
    CopyBtn = tool(u"CopyBtn"_s, tr("Copy"), tr("Copy"), QStyle::SP_FileDialogContentsView);
    PasteBtn = tool(u"PasteBtn"_s, tr("Paste"), tr("Paste"), QStyle::SP_DialogOpenButton);
    ToolBar->addSeparator();
    TrackingBtn = tool(u"TrackingBtn"_s, tr("Synchronize"), tr("Synchronize table with main window"),
                       QStyle::SP_BrowserReload);
    TrackingBtn->setCheckable(true);
    SaveBtn2 = tool(u"SaveBtn2"_s, tr("Save"), tr("Save table to disk"), QStyle::SP_DialogSaveButton);
    PrintBtn2 = tool(u"PrintBtn2"_s, tr("Print"), tr("Print table"), QStyle::SP_FileIcon);
    ToolBar->addSeparator();
    ApplyBtn = tool(u"ApplyBtn"_s, tr("Apply"), tr("Apply"), QStyle::SP_DialogApplyButton);
    BitBtn2 = tool(u"BitBtn2"_s, tr("Close"), tr("Close"), QStyle::SP_DialogCloseButton);

    AGrid = new QTableView(this);
    AGrid->setObjectName(u"AGrid"_s);
    AGrid->setModel(Model);
    AGrid->setItemDelegate(new SheetDelegate(this, Model));
    AGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    AGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    AGrid->verticalHeader()->setDefaultSectionSize(20);
    AGrid->verticalHeader()->hide();
    AGrid->horizontalHeader()->setSectionsMovable(true);
    AGrid->horizontalHeader()->setSectionsClickable(true);
    AGrid->horizontalHeader()->setSortIndicatorShown(true);
    // Section -1 shows no sort arrow, as the rows start in the order they were loaded.
    AGrid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    AGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    AGrid->installEventFilter(this);

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    ProgressBar = new QProgressBar(StatusBar);
    ProgressBar->setTextVisible(false);
    StatusBar->addWidget(ProgressBar, 1);
    StatusBar->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);
    layout->addWidget(AGrid, 1);
    layout->addWidget(StatusBar);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    Cut1 = PopupMenu->addAction(tr("Cut"));
    Cut1->setObjectName(u"Cut1"_s);
    Copy1 = PopupMenu->addAction(tr("Copy"));
    Copy1->setObjectName(u"Copy1"_s);
    Paste1 = PopupMenu->addAction(tr("Paste"));
    Paste1->setObjectName(u"Paste1"_s);
    Align1 = PopupMenu->addMenu(tr("Align"));
    // An action group is exclusive by default, so checking one alignment unchecks the other two.
    m_alignGroup = new QActionGroup(this);
    Left1 = Align1->addAction(tr("Left"));
    Center1 = Align1->addAction(tr("Center"));
    Right1 = Align1->addAction(tr("Right"));
    for (QAction *action : {Left1, Center1, Right1}) {
        action->setCheckable(true);
        m_alignGroup->addAction(action);
    }
    PopupMenu->addSeparator();
    Properties1 = PopupMenu->addAction(tr("Properties..."));
    Properties1->setObjectName(u"Properties1"_s);

    connect(CutBtn, &QAction::triggered, this, &TSpreadsheetEditor::Cut1Click);
    connect(Cut1, &QAction::triggered, this, &TSpreadsheetEditor::Cut1Click);
    connect(CopyBtn, &QAction::triggered, this, &TSpreadsheetEditor::Copy1Click);
    connect(Copy1, &QAction::triggered, this, &TSpreadsheetEditor::Copy1Click);
    connect(PasteBtn, &QAction::triggered, this, &TSpreadsheetEditor::Paste1Click);
    connect(Paste1, &QAction::triggered, this, &TSpreadsheetEditor::Paste1Click);
    connect(TrackingBtn, &QAction::triggered, this, &TSpreadsheetEditor::TrackingBtnClick);
    connect(SaveBtn2, &QAction::triggered, this, &TSpreadsheetEditor::SaveBtn2Click);
    connect(PrintBtn2, &QAction::triggered, this, &TSpreadsheetEditor::PrintBtn2Click);
    connect(ApplyBtn, &QAction::triggered, this, &TSpreadsheetEditor::ApplyBtnClick);
    connect(BitBtn2, &QAction::triggered, this, &TSpreadsheetEditor::BitBtn1Click);
    connect(Left1, &QAction::triggered, this, &TSpreadsheetEditor::Left1Click);
    connect(Center1, &QAction::triggered, this, &TSpreadsheetEditor::Center1Click);
    connect(Right1, &QAction::triggered, this, &TSpreadsheetEditor::Right1Click);
    connect(Properties1, &QAction::triggered, this, &TSpreadsheetEditor::Properties1Click);
    connect(AGrid, &QTableView::customContextMenuRequested, this, [this](const QPoint &point) {
        // The menu is brought up to date just before it opens. The point arrives in viewport
        // coordinates, which is why the viewport and not the grid maps it to the screen.
        CheckButtons();
        PopupMenu->popup(AGrid->viewport()->mapToGlobal(point));
    });
    connect(AGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TSpreadsheetEditor::AGridClickSort);
    // The copied block remembers on-screen column positions, so a dragged header has to be
    // reported to it.
    connect(AGrid->horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int from, int to) { SheetColumnMoved(Block, from, to); });
    // setModel gives the view its selection model, so these two connections must come after that
    // call or they would have nothing to attach to.
    connect(AGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TSpreadsheetEditor::CheckButtons);
    connect(AGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { AGridRowChanging(current.row()); });
    // Paste depends on the clipboard text, which other programs can change at any moment.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TSpreadsheetEditor::CheckButtons);
    CheckButtons();
}

TSpreadsheetEditor::~TSpreadsheetEditor()
{
    // The grid and the model are child objects and outlive this body, so the flag can still be set
    // here. It keeps AGridRowChanging from calling the host while the widgets are taken down.
    Model->Loading = true;
}

void TSpreadsheetEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ApplyPageColor(this);
    ApplyPageColor(StatusBar);
    UpdateToggleButtons(this);
    // Loading waits for the event loop so that the window can appear before the long read starts.
    // Showing the dialog again does not load a second time.
    if (FirstActivation) {
        FirstActivation = false;
        QTimer::singleShot(0, this, [this] {
            Loaddata();
        });
    }
}

// Called repeatedly during loading and applying. The maximum is at least 1, because a range of 0
// to 0 would turn the bar into a busy indicator; 5 of 0 shows as 1 of 1, and 7 of 5 as 5 of 5.
// Processing events lets the bar repaint during the work, while clicks and keys are held back so
// that the user cannot start another action in the middle of it.
void TSpreadsheetEditor::showProgress(int done, int total)
{
    ProgressBar->setMaximum(std::max(total, 1));
    ProgressBar->setValue(std::min(done, std::max(total, 1)));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TSpreadsheetEditor::Loaddata()
{
    WaitCursor wait;
    AGrid->setUpdatesEnabled(false);
    StatusBar->show();
    ProgressBar->setValue(0);
    // The guard hides the bar and lets the grid paint again however the function is left.
    const auto done = qScopeGuard([this] {
        StatusBar->hide();
        AGrid->setUpdatesEnabled(true);
    });
    QString error;
    const bool loaded = LoadSpreadsheet(*Model, m_dm, [this](int n, int total) { showProgress(n, total); }, &error);
    // Fitted and refreshed whether or not the load succeeded, before an error is told.
    fitColumns();
    CheckButtons();
    if (!loaded)
        ShowError(tr("The cases could not be read: %1").arg(error));
}

void TSpreadsheetEditor::fitColumns()
{
    // The widest text of each column (header in bold), padding 4, at most 400 pixels; column 0 is 4
    // pixels wider, a list column as wide as its widest item plus 12.
    constexpr int padding = 4;
    constexpr int maxWidth = 400;
    const QFontMetrics metrics(AGrid->font());
    QFont bold = AGrid->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const int rows = Model->rowCount();
    for (int column = 0; column < Model->columnCount(); ++column) {
        const SheetColumn &c = Model->column(column);
        // A header 60 pixels wide asks for 60 + 8 + 16 = 84; a cell text of 100 pixels then raises
        // the column to 108, and column 0 would end at 112.
        int width = boldMetrics.horizontalAdvance(c.name) + 2 * padding + 16;
        // Measuring stops as soon as the limit is reached, which spares the remaining rows of a
        // long table.
        for (int row = 0; row < rows && width < maxWidth; ++row)
            width = std::max(width, metrics.horizontalAdvance(Model->cellText(row, column)) + 2 * padding);
        if (column == 0)
            width += 4;
        for (const QString &item : c.items)
            width = std::max(width, metrics.horizontalAdvance(item) + 12 + 2 * padding);
        // The limit is applied last, so neither the extra 4 pixels nor a wide list item can push a
        // column past 400.
        AGrid->setColumnWidth(column, std::min(width, maxWidth));
    }
}

// Returns the box around the selected cells, with rows as in the model but columns as seen on
// screen. If the model columns stand in the order 0, 1, 3, 2, a selection of model columns 1 and 3
// gives left 1 and right 2. A negative edge means not set yet; callers test isValid() to recognise
// an empty selection.
SheetRect TSpreadsheetEditor::Selection() const
{
    SheetRect rect;
    const QItemSelection selection = AGrid->selectionModel()->selection();
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid())
            continue;
        for (int column = range.left(); column <= range.right(); ++column) {
            const int visual = AGrid->horizontalHeader()->visualIndex(column);
            rect.left = rect.left < 0 ? visual : std::min(rect.left, visual);
            rect.right = std::max(rect.right, visual);
        }
        rect.top = rect.top < 0 ? range.top() : std::min(rect.top, range.top());
        rect.bottom = std::max(rect.bottom, range.bottom());
    }
    return rect;
}

// Position in the result is the place on screen and the value is the model column: after column 3
// is dragged in front of column 2 the list is 0, 1, 3, 2. The sheet functions need it together
// with Selection().
ColumnOrder TSpreadsheetEditor::VisualOrder() const
{
    ColumnOrder order;
    const QHeaderView *header = AGrid->horizontalHeader();
    for (int visual = 0; visual < Model->columnCount(); ++visual)
        order << header->logicalIndex(visual);
    return order;
}

// Runs from the delegate's timer after the "new value" item was picked. The old text is kept
// first, because SheetNewValue needs it along with the answer once the cell has been emptied.
void TSpreadsheetEditor::AGridComboChange(int row, int column)
{
    if (row < 0 || row >= Model->rowCount() || Model->column(column).kind != SheetColumnKind::Labels)
        return;
    // The cell is emptied while the new label is asked; Cancel takes that change back.
    const QString kept = Model->cellText(row, column);
    Model->changeCell(row, column, QString(), false);
    QString answer;
    const bool given = PromptInput(tr("Please enter value"), Model->column(column).name + u":"_s, answer);
    // A blank answer is counted like Cancel. ChangeCount goes from 3 to 2, say, but not below 0;
    // BitBtn1Click relies on it to decide whether to ask about lost changes.
    if (!given || Trim(answer).isEmpty())
        Model->ChangeCount = std::max(0, Model->ChangeCount - 1);
    QString error;
    if (!SheetNewValue(*Model, row, column, kept, given, answer, &error))
        ShowError(tr("The value labels could not be saved: %1").arg(error));
}

void TSpreadsheetEditor::Copy1Click()
{
    const SheetRect selection = Selection();
    if (!selection.isValid())
        return;
    // The block is filled before the clipboard is set, because setting it can trigger
    // CheckButtons, which compares the clipboard with the block.
    Block.text = SheetCopyText(*Model, selection, VisualOrder());
    Block.cells = selection;
    QApplication::clipboard()->setText(Block.text);
    CheckButtons();
}

void TSpreadsheetEditor::Cut1Click()
{
    const SheetRect selection = Selection();
    // The keyboard shortcut reaches this handler without passing the button, so the condition that
    // enables the button is tested again here.
    if (!SheetCutEnabled(*Model, selection, VisualOrder()))
        return;
    // Copying comes first, while the cells still hold their text.
    Copy1Click();
    SheetCut(*Model, selection, VisualOrder());
}

void TSpreadsheetEditor::Paste1Click()
{
    const SheetRect selection = Selection();
    const ColumnOrder order = VisualOrder();
    if (!SheetPasteEnabled(*Model, Block, QApplication::clipboard()->text(), selection, order))
        return;
    // The pasted cells come from Block; the clipboard text serves the test above and is not passed
    // on.
    SheetPaste(*Model, Block, selection, order);
}

// Recomputes the state of the clipboard, alignment and property commands from the selection, the
// current cell and the clipboard. Selection changes, clipboard changes and the context menu lead
// here, so it must stay free of side effects on the model.
void TSpreadsheetEditor::CheckButtons()
{
    if (!AGrid || !AGrid->selectionModel())
        return;
    const SheetRect selection = Selection();
    const ColumnOrder order = VisualOrder();
    const bool copy = selection.isValid();
    const bool cut = SheetCutEnabled(*Model, selection, order);
    const bool paste = SheetPasteEnabled(*Model, Block, QApplication::clipboard()->text(), selection, order);
    Copy1->setEnabled(copy);
    CopyBtn->setEnabled(copy);
    Cut1->setEnabled(cut);
    CutBtn->setEnabled(cut);
    Paste1->setEnabled(paste);
    PasteBtn->setEnabled(paste);
    const int column = AGrid->currentIndex().column();
    // The current column is -1 when there is no current cell. Column 0 can be aligned but has no
    // variable properties to edit.
    const bool variable = column > 0;
    Properties1->setEnabled(variable);
    Align1->setEnabled(column >= 0);
    if (column >= 0) {
        // The mask removes the vertical part that alignSelection adds; left plus vertically
        // centred would otherwise not compare equal to plain left, and no mark would show.
        const Qt::Alignment alignment = Model->column(column).alignment & Qt::AlignHorizontal_Mask;
        Left1->setChecked(alignment == Qt::AlignLeft);
        Center1->setChecked(alignment == Qt::AlignHCenter);
        Right1->setChecked(alignment == Qt::AlignRight);
    }
}

void TSpreadsheetEditor::AGridClickSort(int column)
{
    if (column < 0 || column >= Model->columnCount())
        return;
    QHeaderView *header = AGrid->horizontalHeader();
    const Qt::SortOrder order = header->sortIndicatorSection() == column && header->sortIndicatorOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    WaitCursor wait;
    // The view's own sorting is not switched on, so the model is sorted by this call.
    Model->sort(column, order);
    header->setSortIndicator(column, order);
}

// Aligns whole columns: those in the selection and that of the current cell. The set holds model
// columns, so a column found both ways is handled once.
void TSpreadsheetEditor::alignSelection(Qt::Alignment horizontal)
{
    QSet<int> columns;
    if (AGrid->currentIndex().isValid())
        columns << AGrid->currentIndex().column();
    const SheetRect selection = Selection();
    const ColumnOrder order = VisualOrder();
    for (int visual = selection.left; selection.isValid() && visual <= selection.right; ++visual)
        columns << order.value(visual, -1);
    for (int column : columns) {
        if (column >= 0)
            Model->setAlignment(column, horizontal | Qt::AlignVCenter);
    }
    CheckButtons();
}

void TSpreadsheetEditor::Left1Click()
{
    alignSelection(Qt::AlignLeft);
}

void TSpreadsheetEditor::Center1Click()
{
    alignSelection(Qt::AlignHCenter);
}

void TSpreadsheetEditor::Right1Click()
{
    alignSelection(Qt::AlignRight);
}

void TSpreadsheetEditor::AGridRowChanging(int row)
{
    // Loading and sorting can move the current row without the user choosing another case, so they
    // are kept from moving the main window. The host gets the record behind the row instead of the
    // row number itself.
    if (TrackingBtn->isChecked() && row >= 0 && row < Model->rowCount() && !Model->Loading && !Model->Sorting)
        m_host.MoveToRecord(Model->recordOfRow(row));
}

void TSpreadsheetEditor::TrackingBtnClick()
{
    UpdateToggleButtons(this);
    // Switching on synchronises at once instead of waiting for the next row change. Without a
    // current cell the row is -1, and AGridRowChanging ignores it.
    if (TrackingBtn->isChecked())
        AGridRowChanging(AGrid->currentIndex().row());
}

void TSpreadsheetEditor::Properties1Click()
{
    const int column = AGrid->currentIndex().column();
    // Column 0 and a missing current cell are ruled out here too, matching the enabled state set
    // in CheckButtons.
    if (column <= 0)
        return;
    m_host.EditVariableProperties(Model->column(column).name);
}

void TSpreadsheetEditor::ApplyBtnClick()
{
    // An open cell editor gives its text to the cell first.
    if (QWidget *focus = QApplication::focusWidget(); focus && AGrid->viewport()->isAncestorOf(focus))
        AGrid->setFocus();
    // Declared outside the block so that it survives it: the wait cursor and the progress bar are
    // gone before any message box opens.
    SheetApplyResult result;
    {
        WaitCursor wait;
        StatusBar->show();
        ProgressBar->setValue(0);
        const auto done = qScopeGuard([this] {
            ProgressBar->setValue(0);
            StatusBar->hide();
        });
        result = ApplySpreadsheet(*Model, m_dm, [this](int n, int total) { showProgress(n, total); });
    }
    // One written row is enough to mark the project as modified, even if other rows failed.
    if (result.rowsWritten > 0)
        ProjectModified = true;
    AGrid->viewport()->update();
    if (!result.error.isEmpty())
        ShowError(tr("Some cases could not be written: %1").arg(result.error));
    // With 5 rows written and 2 cells refused, the project counts as modified, the user is told
    // about the 2 cells, and the "Saved!" notice is left out. A write error suppresses that notice
    // as well.
    if (result.refused > 0) {
        ShowInfo(tr("invalid value: %n cell(s) were not written and stay marked.", nullptr, result.refused));
        return;
    }
    if (result.error.isEmpty())
        m_host.FlashNotice(tr("Saved!"), 500);
}

// The one way out of the editor: the Close button, reject() and the window's close event all lead
// here. Loading is set while the question is open, and a refusal clears it again so that row
// tracking goes on working.
void TSpreadsheetEditor::BitBtn1Click()
{
    Model->Loading = true;
    if (Model->ChangeCount > 0 && !AskYesNo(tr("Do you want to lose all changes?"))) {
        Model->Loading = false;
        return;
    }
    // Set before the dialog is closed, so that reject() and closeEvent let it pass instead of
    // asking again. The base class version is called directly for the same reason.
    m_closing = true;
    FormClose();
    QDialog::reject();
}

// Escape arrives here, and without this override it would close the dialog with unsaved changes
// and no question.
void TSpreadsheetEditor::reject()
{
    if (m_closing)
        QDialog::reject();
    else
        BitBtn1Click();
}

void TSpreadsheetEditor::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        // The event is refused first; if the user agrees to lose the changes, BitBtn1Click closes
        // the dialog itself.
        event->ignore();
        BitBtn1Click();
        return;
    }
    QDialog::closeEvent(event);
}

void TSpreadsheetEditor::FormClose()
{
    // Set before the rows are dropped, since clearing the model can change the current row and
    // must not reach the host.
    Model->Loading = true;
    Model->clear();
}

void TSpreadsheetEditor::SaveBtn2Click()
{
    Model->Loading = true;
    // Loading is set while the host works with the grid, so row changes do not move its record;
    // the guard clears the flag on any way out.
    const auto done = qScopeGuard([this] { Model->Loading = false; });
    m_host.SaveSpreadsheetTable(tr("Data table"), AGrid);
}

void TSpreadsheetEditor::PrintBtn2Click()
{
    m_host.PrintSpreadsheetTable(tr("Data table"), AGrid);
}

bool TSpreadsheetEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The grid's own clipboard keys go to the handlers; its default action is refused.
    if (watched == AGrid && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool copy = key->matches(QKeySequence::Copy);
        const bool cut = key->matches(QKeySequence::Cut);
        const bool paste = key->matches(QKeySequence::Paste);
        if (copy || cut || paste) {
            // Accepting the shortcut override claims the key for the grid, so it comes back as a
            // normal key press instead of firing a shortcut elsewhere. The handler runs on the key
            // press alone, or the action would happen twice.
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                if (copy)
                    Copy1Click();
                else if (cut)
                    Cut1Click();
                else
                    Paste1Click();
            }
            // Returning true keeps the event from the view, which has a copy action of its own.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
