// The case browser: the case list and its descriptor, the case display and stepping through the cases.

#include "mainwin/window/cases_controller.h"

#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/panes_controller.h"
#include "mainwin/window/project_controller.h"

#include "mainwin/window/coding_controller.h"

#include "mainwin/forms/case_desc_form.h"

#include "analysis/case_filter.h"
#include "analysis/code_filter.h"
#include "analysis/forms/retrieval_forms.h"
#include "casevars/restructure_road.h"
#include "mainwin/case_list_build.h"
#include "mainwin/forms/case_list_grid.h"
#include "mainwin/case_list_model.h"
#include "mainwin/case_list_values.h"
#include "mainwin/forms/layout_widgets.h"
#include "platform/rtl/rtl.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"
#include "store/project/variables.h"
#include "store/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QShortcut>
#include <QTextDocument>
#include <QTextEdit>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The image index of a case-list item: below 2 for groups.
constexpr int GroupImage = 1;
constexpr int CaseImage = 3;
// Kept apart from Qt::UserRole, which holds the record number of a case item. Group items store no
// number there, so recordOf gives 0 for them as it does for a null item.
constexpr int ImageRole = Qt::UserRole + 1;

int recordOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

bool isCaseItem(const QTreeWidgetItem *item)
{
    return item && item->data(0, ImageRole).toInt() >= 2;
}

// Null while there is no data module or the table is closed. The methods ask for it anew at each
// use, because the table is closed and opened again during the life of this object.
DbfTable *caseTable()
{
    return DM && DM->Table1.isOpen() ? &DM->Table1 : nullptr;
}

// Empty text gives the default, but any other text that is not one of the three accepted words
// counts as false, even where the default is true.
bool readBool(const QString &text, bool defaultValue)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return defaultValue;
    return t == u"true"_s || t == u"1"_s || t == u"yes"_s;
}

} // namespace

CasesController::CasesController(TMain &window)
    : QObject(&window), m_window(window)
{
    setObjectName(u"Cases"_s);
    // Makes the widgets only. Their signals and the grid's model follow in wireCaseViews, so they
    // can be laid out before anything reacts to them.
    makeCaseViews();
}

CasesController::~CasesController() = default;

void CasesController::makeCaseViews()
{
    // Placed by the window's layout, which gives them their parent.
    m_recordList = new QTreeWidget;
    m_recordList->setObjectName(u"RecordList"_s);
    m_recordList->setHeaderHidden(true);
    m_recordList->setFrameShape(QFrame::NoFrame);
    m_dbGrid1 = new QTableView;
    m_dbGrid1->setObjectName(u"DBGrid1"_s);
    m_dbGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dbGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_dbGrid1->setFrameShape(QFrame::NoFrame);
    // The tree and the grid show the same cases and take turns; LoadRecordList swaps them by the
    // descriptor's CaseTree.
    m_dbGrid1->hide();
    // Column 0 holds the variable name and column 1 its value; ReadRecord looks the field up by
    // the name in column 0.
    m_dataGrid = new QTableWidget(0, 2);
    m_dataGrid->setObjectName(u"DataGrid"_s);
    m_dataGrid->setFrameShape(QFrame::NoFrame);
    m_dataGrid->verticalHeader()->hide();
    m_dataGrid->horizontalHeader()->hide();
    m_dataGrid->setColumnWidth(0, 80);
    m_dataGrid->setColumnWidth(1, 160);
    m_dataGrid->verticalHeader()->setDefaultSectionSize(m_dataGrid->fontMetrics().height() + 6);

    const auto stepButton = [this](const QString &name, QStyle::StandardPixmap pixmap, const QString &hint) {
        auto *button = new QToolButton;
        button->setObjectName(name);
        button->setIcon(m_window.style()->standardIcon(pixmap));
        button->setToolTip(hint);
        button->setAutoRaise(true);
        // The window's layout puts them at the coding bar's right end; they show with the bar.
        return button;
    };
    m_firstCaseBtn = stepButton(u"FirstCaseBtn"_s, QStyle::SP_MediaSkipBackward, tr("Move to first case"));
    m_priorCaseBtn = stepButton(u"PriorCaseBtn"_s, QStyle::SP_MediaSeekBackward, tr("Move to prior case - Ctrl-PgUp"));
    m_nextCaseBtn = stepButton(u"NextCaseBtn"_s, QStyle::SP_MediaSeekForward, tr("Move to next case - Ctrl-PgDn"));
    m_lastcaseBtn = stepButton(u"LastcaseBtn"_s, QStyle::SP_MediaSkipForward, tr("Move to last case"));
}

QList<QToolButton *> CasesController::CaseStepButtons() const
{
    return {m_firstCaseBtn, m_priorCaseBtn, m_nextCaseBtn, m_lastcaseBtn};
}

// Looks at the window's own children and not deeper, so an action of the same name inside a child
// form is not picked up. Null when the window has none by that name.
QAction *CasesController::windowAction(const QString &name) const
{
    return m_window.findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

void CasesController::wireCaseViews()
{
    // A second pass would connect every signal twice, and one click on a step button would then
    // move two cases.
    if (m_caseViewsWired)
        return;
    m_caseViewsWired = true;

    // The model has to be set before the selection is connected: setModel gives the view a new
    // selection model, and a connection to the former one would never fire for this list.
    m_caseGridModel = new CaseListGridModel(this);
    m_dbGrid1->setModel(m_caseGridModel);
    m_dbGrid1->horizontalHeader()->hide();
    m_dbGrid1->verticalHeader()->hide();
    m_dbGrid1->horizontalHeader()->setStretchLastSection(true);
    m_dbGrid1->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(m_recordList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { RecordListItemFocused(current); });
    connect(m_dbGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // While the list is being built, row changes come from refilling the model and not
                // from the user, so they must not move the table.
                if (m_window.IsCaseListBuilding() || !current.isValid())
                    return;
                if (DbfTable *table = caseTable()) {
                    const int record = m_caseGridModel->recordAt(current.row());
                    // Moves the table only when the row names another case, so a selection that
                    // follows the table does not start a second move.
                    if (record > 0 && record != table->recordNumber())
                        (void)table->gotoRecord(record); // a case that cannot be gone to leaves the shown case
                }
            });
    connect(m_firstCaseBtn, &QToolButton::clicked, this, &CasesController::FirstCaseBtnClick);
    connect(m_lastcaseBtn, &QToolButton::clicked, this, &CasesController::LastcaseBtnClick);
    connect(m_priorCaseBtn, &QToolButton::clicked, this, [this] {
        // The clicked signal carries no modifiers, so the keyboard is asked directly: with Alt
        // held the button skips cases without text, like Alt with the page keys.
        if (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)
            PriorCaseSkipEmpty();
        else
            PriorCaseBtnClick();
    });
    connect(m_nextCaseBtn, &QToolButton::clicked, this, [this] {
        if (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)
            NextCaseSkipEmpty();
        else
            NextCaseBtnClick();
    });

    const auto addKey = [this](const QKeySequence &key, auto handler) {
        // The shortcuts belong to the window and not to a list, so the page keys step through the
        // cases wherever the focus is inside the window.
        auto *shortcut = new QShortcut(key, &m_window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
        return shortcut;
    };
    addKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), &CasesController::PriorCaseBtnClick);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), &CasesController::NextCaseBtnClick);
    addKey(QKeySequence(Qt::ALT | Qt::Key_PageUp), &CasesController::PriorCaseSkipEmpty);
    addKey(QKeySequence(Qt::ALT | Qt::Key_PageDown), &CasesController::NextCaseSkipEmpty);
    auto *deleteKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), m_dbGrid1);
    // Limited to the grid itself having the focus, so Ctrl+Delete in the editor or the tree does
    // not delete a case.
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &CasesController::DeleteCaseKey);
}

void CasesController::ReadCaseDescriptor()
{
    CaseDescriptor descriptor;
    const QString description = ReadProjectSetting(u"OPTIONS"_s, u"Description"_s);
    // A blank stored description leaves the default that CaseDescriptor brings along, while an
    // empty group is taken over as it is.
    if (!Trim(description).isEmpty())
        descriptor.Description = description;
    descriptor.Group = ReadProjectSetting(u"OPTIONS"_s, u"Group"_s);
    descriptor.CaseTree = readBool(ReadProjectSetting(u"OPTIONS"_s, u"Case Tree"_s), true);
    m_descriptor = descriptor;
}

void CasesController::ApplyCaseDescriptor(const CaseDescriptor &descriptor)
{
    m_descriptor = descriptor;
    m_window.SetCaseListStale(true);
    // The list is built before anything is written, because the build may replace the group in
    // m_descriptor; the settings then get the group the list really uses.
    LoadRecordList(0);
    // If the description cannot be written the group is not tried, and one message covers both.
    // The new descriptor stays in force for the session either way.
    if (!WriteProjectSetting(u"OPTIONS"_s, u"Description"_s, m_descriptor.Description)
        || !WriteProjectSetting(u"OPTIONS"_s, u"Group"_s, m_descriptor.Group))
        ShowInfo(tr("The case descriptor could not be written into the project settings."));
    ProjectModified = true;
    m_window.Project().UpdateSaveEnabled();
}

void CasesController::CaseDescriptorClick()
{
    if (DataFile.isEmpty())
        return;
    try {
        // The form is made at the first use and kept, owned by the window; each opening therefore
        // fills it again from the present descriptor and variables.
        if (!CaseDescForm) {
            CaseDescForm = new TCaseDescForm(&m_window);
            CaseDescForm->setApplyHandler([this](const CaseDescriptor &descriptor) {
                // The handler is called from inside the dialog's event loop, and an exception must
                // not travel through Qt's event handling, so it is caught here as well as in the
                // outer block.
                try {
                    ApplyCaseDescriptor(descriptor);
                } catch (const std::exception &e) {
                    ShowError(ExceptionSentence(tr("Applying the case descriptor"), &e));
                }
            });
        }
        m_window.Project().SaveModifications();
        CaseDescForm->ReadCaseDescriptor(m_descriptor, VariableList);
        (void)CaseDescForm->exec(); // the form applies the descriptor through its handler
    } catch (const std::exception &e) {
        ShowError(tr("Error in CaseDescForm.ReadCaseDescriptor") + u"\r\n"_s
                  + ExceptionSentence(tr("Showing the case descriptor"), &e));
    }
}

QString CasesController::GetDesc() const
{
    const DbfTable *table = caseTable();
    if (!table || table->isEmpty())
        return QString();
    // Only the variables that the description mentions are read. The values are collected in the
    // order of the names, and both lists go to the substitution together.
    const QStringList used = UsedVariables(m_descriptor.Description, table->fieldNames());
    QStringList values;
    values.reserve(used.size());
    for (const QString &name : used)
        values.append(DescriptionValueText(*table, table->fieldIndex(name)));
    return SubstituteDescription(u' ' + m_descriptor.Description, table->recordNumber(), used, values);
}

void CasesController::RefreshCaseCaption()
{
    // Works from the counts and the filter mark of the last build, so it must run after those have
    // been updated.
    m_window.Panes().Caption(Section::Cases)->setText(
        CaseSectionCaption(m_caseListFiltered, m_caseShownCount, m_caseTotalCount));
}

// Rebuilds the whole case list and then shows recordNumber, or the first listed case when that
// number is 0 or not in the list. The lists are filled in the body; choosing the case, the caption
// and the colours are left to the scope guard, so they also happen without a table and after an
// exception. Callers whose data have changed must mark the list stale first, as the build is told
// so.
void CasesController::LoadRecordList(int recordNumber)
{
    // m_caseGridModel is used below without a null test, so the views have to be wired by now.
    m_window.WireViews();
    m_caseShownCount = 0;
    m_window.Progress()->setValue(0);
    m_window.Progress()->show();
    m_recordList->setVisible(m_descriptor.CaseTree);
    m_dbGrid1->setVisible(!m_descriptor.CaseTree);
    WaitCursor busy;
    // RecordListItemFocused and the grid's row handler return at once while this is set; otherwise
    // clearing and filling the lists would move the table from case to case.
    m_window.SetCaseListBuilding(true);
    // The guard captures these two by reference and reads them at the end, so it sees how far the
    // build came and whether a filter applied.
    bool controlsDisabled = false;
    bool filtered = false;

    // Steps that run however the build ends.
    const auto finish = qScopeGuard([&] {
        m_window.Progress()->hide();
        // Undoes Table1DisableControls, but only if that call was reached; an early return leaves
        // nothing to undo.
        if (controlsDisabled && DM)
            DM->Table1EnableControls();
        m_window.SetCaseListBuilding(false);
        m_caseListFiltered = filtered;
        // The wanted case may have been deleted or filtered out, and the list then falls back to
        // its first case instead of standing on one it does not show.
        int target = m_casePosition.contains(recordNumber) ? recordNumber : 0;
        if (target == 0 && !m_caseOrder.isEmpty())
            target = m_caseOrder.first();
        if (target > 0) {
            MoveToRecord(target);
        } else if (const DbfTable *cases = caseTable(); cases && (cases->isEmpty() || cases->eof())) {
            // No case to show (a filter that leaves none): the grid and the editor hold none either.
            ReadRecord(false, false);
        }
        // Cleared at the end, since BuildCaseList still has to read the mark.
        m_window.SetCaseListStale(false);
        busy.restore();
        RefreshCaseCaption();
        // A filtered list takes the highlight colours, so it can be told at a glance that not all
        // cases are listed.
        const QPalette::ColorRole background = filtered ? QPalette::Highlight : QPalette::Base;
        for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(m_recordList),
                                        static_cast<QAbstractItemView *>(m_dbGrid1)}) {
            QPalette palette = view->palette();
            palette.setColor(QPalette::Base, QApplication::palette().color(background));
            palette.setColor(QPalette::Text, QApplication::palette().color(
                filtered ? QPalette::HighlightedText : QPalette::Text));
            view->setPalette(palette);
        }
    });

    // Emptied before the test for a table, so that without one no old cases remain. m_caseItems
    // points at the items that clear() destroys, so the two have to be emptied together.
    m_caseOrder.clear();
    m_casePosition.clear();
    m_caseItems.clear();
    m_recordList->clear();
    m_caseGridModel->setCases({}, {});
    m_caseTotalCount = 0;

    DbfTable *table = caseTable();
    if (!table)
        return;
    try {
        DM->Table1DisableControls();
        controlsDisabled = true;
        // QProgressBar takes a range of 0 to 0 as a busy display without an end, so an empty table
        // gets a maximum of 1.
        m_window.Progress()->setRange(0, std::max(1, table->recordCount()));
        QElapsedTimer clock;
        clock.start();
        const CaseListBuild build = BuildCaseList(
            *table, m_descriptor, DM->CaseFilter, CodingCountScope{CoderName, HasRight(RightViewOtherUsersCodings)},
            m_window.CaseListIsStale(), [this, &clock](int done, int) {
                // Redraws at most about twice a second, to keep the display from slowing the
                // build. repaint() draws at once, as no event loop turns in the meantime.
                if (clock.elapsed() > 500) {
                    m_window.Progress()->setValue(done);
                    m_window.Progress()->repaint();
                    clock.restart();
                }
                return true;
            });
        m_descriptor.Group = build.group;
        m_caseTotalCount = build.total;
        filtered = build.filtered;
        if (build.orderFailed)
            ShowInfo(tr("Cannot create index: %1").arg(build.keyExpression));
        if (!build.filterError.isEmpty()) {
            ShowInfo(tr("Current filter condition is not valid!"));
            // The filter is reset, so the next build does not stumble over the same condition
            // again.
            DM->CaseFilter = CaseFilterState();
        }
        const std::vector<CaseRow> &rows = build.rows;
        const std::vector<CaseListItem> &items = build.items;
        m_caseShownCount = int(rows.size());

        QStringList descriptions;
        descriptions.reserve(qsizetype(rows.size()));
        m_caseOrder.reserve(qsizetype(rows.size()));
        m_casePosition.reserve(qsizetype(rows.size()));
        // m_caseOrder maps a position to a record and m_casePosition maps it back. With records 7,
        // 3, 9 listed in that order, record 3 has position 1 and its next case is 9. The
        // descriptions are gathered in the same order for the grid.
        for (const CaseRow &row : rows) {
            m_casePosition.insert(row.recordNumber, int(m_caseOrder.size()));
            m_caseOrder.append(row.recordNumber);
            descriptions.append(row.description);
        }
        m_caseGridModel->setCases(m_caseOrder, descriptions);

        if (m_descriptor.CaseTree) {
            const QIcon groupIcon = m_window.style()->standardIcon(QStyle::SP_DirIcon);
            const QIcon caseIcon = m_window.style()->standardIcon(QStyle::SP_FileIcon);
            QList<QTreeWidgetItem *> topLevel;
            QTreeWidgetItem *group = nullptr;
            QTreeWidgetItem *subgroup = nullptr;
            m_caseItems.reserve(qsizetype(rows.size()));
            for (const CaseListItem &entry : items) {
                // Depth 0 is the top level, depth 1 hangs under the latest group and anything
                // deeper under the latest subgroup. This relies on the entries naming a group
                // before its contents, as in group, subgroup, case with depths 0, 1, 2.
                QTreeWidgetItem *parent = entry.depth == 0 ? nullptr : (entry.depth == 1 ? group : subgroup);
                auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
                if (!parent)
                    topLevel.append(item);
                item->setText(0, entry.text);
                if (entry.kind == CaseListItem::Kind::Group) {
                    item->setData(0, ImageRole, GroupImage);
                    item->setIcon(0, groupIcon);
                    (entry.depth == 0 ? group : subgroup) = item;
                } else {
                    item->setData(0, ImageRole, CaseImage);
                    item->setData(0, Qt::UserRole, entry.recordNumber);
                    item->setIcon(0, caseIcon);
                    // Filled for the tree alone; MoveToRecord and stepCase find a case's item
                    // through it.
                    m_caseItems.insert(entry.recordNumber, item);
                }
            }
            // The finished branches go in together with painting switched off, so the tree is
            // drawn once and not for every item.
            m_recordList->setUpdatesEnabled(false);
            m_recordList->addTopLevelItems(topLevel);
            m_recordList->expandAll();
            m_recordList->setUpdatesEnabled(true);
        }
    } catch (const std::exception &e) {
        // The list shows what was built.
        m_window.ReportUnexpected(u"LoadRecordList"_s, &e);
    }
}

// Shows the table's current case: the variable values, code links, position, step buttons and
// document. refreshGrid rebuilds the rows as well, which is needed when the fields may have
// changed; otherwise just the values are filled in. force shows the case even during a bulk scan.
void CasesController::ReadRecord(bool refreshGrid, bool force)
{
    if (RestructureInProgress)
        return;   // the case table is closed or being rebuilt
    m_window.Coding().hideAllHints();
    if (m_window.Document().TheMemo()) {
        QTextCursor cursor = m_window.Document().TheMemo()->textCursor();
        cursor.setPosition(0);
        m_window.Document().TheMemo()->setTextCursor(cursor);
    }
    m_window.Coding().ClearMargin();
    // A bulk scan runs through many cases, and loading each one would slow it down. The hints, the
    // cursor and the margin have been reset by then, so these happen even when the rest is
    // skipped.
    if (m_window.IsBulkScanActive() && !force)
        return;
    DbfTable *table = caseTable();
    const WaitCursor busy;
    try {
        if (refreshGrid && table) {
            // Rows are filled by the program here, so the grid must not announce them as if a
            // value had been changed by hand.
            const QSignalBlocker block(m_dataGrid);
            const QStringList fields = table->fieldNames();
            m_dataGrid->setRowCount(0);
            const QString caseId = QString::fromUtf16(CaseIdFieldName);
            for (const QString &name : fields) {
                // The case id field gets no row. Rows and field indexes can therefore differ,
                // which is why the fill below goes by name.
                if (name.compare(caseId, Qt::CaseInsensitive) == 0)
                    continue;
                const int row = m_dataGrid->rowCount();
                m_dataGrid->insertRow(row);
                auto *nameItem = new QTableWidgetItem(name);
                nameItem->setFlags(nameItem->flags() & ~Qt::ItemIsEditable);
                QFont bold = nameItem->font();
                bold.setBold(true);
                nameItem->setFont(bold);
                nameItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                m_dataGrid->setItem(row, 0, nameItem);
                m_dataGrid->setItem(row, 1, new QTableWidgetItem);
            }
            m_dataGrid->resizeColumnToContents(0);
            // Fits the column to the longest name but never makes it narrower than 85 pixels.
            if (m_dataGrid->columnWidth(0) < 85)
                m_dataGrid->setColumnWidth(0, 85);
        }
        // Without a case the method still runs to its end, so the values are blanked and the
        // buttons switched off instead of showing the previous case.
        const bool hasCase = table && !table->isEmpty() && !table->eof();
        {
            const QSignalBlocker block(m_dataGrid);
            for (int row = 0; row < m_dataGrid->rowCount(); ++row) {
                QTableWidgetItem *nameItem = m_dataGrid->item(row, 0);
                // Gives -1 for a name the table no longer has; its value then shows as empty.
                const int field = table && nameItem ? table->fieldIndex(nameItem->text()) : -1;
                QString text;
                if (field >= 0 && hasCase)
                    text = CaseValueText(*table, field);
                QTableWidgetItem *valueItem = m_dataGrid->item(row, 1);
                if (!valueItem) {
                    valueItem = new QTableWidgetItem;
                    m_dataGrid->setItem(row, 1, valueItem);
                }
                valueItem->setText(text);
            }
        }
        m_window.Coding().ReadCaseLinks(hasCase);
        // No listed case has record 0, so the position lookup below gives -1 when there is no
        // case.
        const int record = hasCase ? table->recordNumber() : 0;
        const int count = table ? table->recordCount() : 0;
        // The buttons follow the list: a case is next or prior in the order the user sees.
        const int position = m_casePosition.value(record, -1);
        m_window.StatusPanel(1)->setText(
            CasePositionText(m_caseListFiltered, position, int(m_caseOrder.size()), record, count));
        // With five cases, position 0 allows next and last, and position 4 first and prior. A case
        // missing from the list has position -1 and gets no button; the test for position >= 0 is
        // needed because -1 + 1 would pass the other one.
        m_nextCaseBtn->setEnabled(position >= 0 && position + 1 < m_caseOrder.size());
        m_priorCaseBtn->setEnabled(position > 0);
        m_firstCaseBtn->setEnabled(m_priorCaseBtn->isEnabled());
        m_lastcaseBtn->setEnabled(m_nextCaseBtn->isEnabled());
        if (m_dataGrid->isVisible())
            m_dataGrid->horizontalHeader()->setStretchLastSection(true);
        // Has to come before the length and the marks, which both refer to the text just loaded.
        m_window.Document().LoadBoundDocument();
        if (m_window.Document().TheMemo())
            m_window.Document().SetMemoTextLength(m_window.Document().TheMemo()->document()->characterCount());
        m_window.Coding().RefreshMarks(&m_window, true);
        m_window.StatusPanel(3)->clear();
    } catch (const std::exception &e) {
        m_window.ReportUnexpected(u"ReadRecord"_s, &e);
    }
}

// Selects the case in the list in use and then moves the table. During fast browsing the lists are
// left alone and the table moves by itself. In the tree, a record without an item ends the call
// without moving the table.
void CasesController::MoveToRecord(int recordNumber)
{
    DbfTable *table = caseTable();
    if (!table)
        return;
    if (!FastBrowsingMode && m_descriptor.CaseTree) {
        QTreeWidgetItem *item = m_caseItems.value(recordNumber);
        if (!item)
            return;
        {
            // Without the block, selecting the item would call RecordListItemFocused, which would
            // move the table itself before this method gets to it.
            const QSignalBlocker block(m_recordList);
            m_recordList->setCurrentItem(item);
        }
        m_recordList->scrollToItem(item);
        // A matching number counts only while the table is not past its end; otherwise it still
        // has to be moved back to the record.
        if (table->recordNumber() == recordNumber && !table->eof())
            return;
    } else if (!FastBrowsingMode && m_caseGridModel) {
        const int row = m_caseGridModel->rowOf(recordNumber);
        if (row >= 0) {
            const QSignalBlocker block(m_dbGrid1->selectionModel());
            m_dbGrid1->setCurrentIndex(m_caseGridModel->index(row));
        }
    }
    if (!table->gotoRecord(recordNumber))
        return;
}

void CasesController::RecordListItemFocused(QTreeWidgetItem *item)
{
    // Clicking a group heading changes no case, and selections made during a build are not the
    // user's.
    if (m_window.IsCaseListBuilding() || !isCaseItem(item))
        return;
    try {
        DbfTable *table = caseTable();
        if (!table)
            return;
        // Comes before the move, because the text in the editor belongs to the case being left.
        m_window.Document().PostDocument();
        const int record = recordOf(item);
        if (record == table->recordNumber() && !table->eof())
            return;
        // The move itself shows the case (after-scroll), unless a bulk command runs.
        if (!table->gotoRecord(record))
            ShowInfo(table->lastError());
    } catch (const std::exception &e) {
        m_window.ReportUnexpected(u"MoveToRecord"_s, &e);
    }
}

// Closes and opens the case table and rebuilds what depends on it, in order: variable structure,
// value labels, side database, descriptor, list, case display and document list. If the table
// cannot be opened the method stops there; failures in the structure, the labels or the side
// database are reported and the rest goes on.
void CasesController::ReopenDataFile()
{
    m_window.WireViews();
    if (!DM)
        return;
    // Closing posts the case being edited; an edit that could not be written is said, not dropped silently.
    if (!DM->Table1.close())
        ShowError(DM->Table1.lastError());
    if (!DM->Table1.open(DataFile)) {
        ShowError(DM->Table1.lastError());
        return;
    }
    QString error;
    if (!LoadVarStructure(DM->Table1))
        ShowInfo(tr("The variable structure of the project cannot be read."));
    if (!LoadValueLabels(&error))
        ShowInfo(error);
    if (!DM->SideDatabaseOpen() && !DM->OpenSupDB(&error))
        ShowInfo(error);
    // The descriptor decides the grouping and whether the tree or the grid is used, so it has to
    // be read before the list is built.
    ReadCaseDescriptor();
    m_window.SetCaseListStale(true);
    LoadRecordList(0);
    // The fields may differ after reopening, so the variable rows are built anew; showing a case
    // from LoadRecordList does not ensure that.
    ReadRecord(true, false);
    m_window.Document().FillDocumentList(m_window.CurrentDocumentVariable());
    if (CodeRetrieveDlg)
        CodeRetrieveDlg->RefreshLists = true;
}

// Reopens the table alone. The variable structure, the labels and the descriptor stay as they
// were, and the list is marked stale but not rebuilt, so the caller still has to load it.
void CasesController::FastReopenDataFile()
{
    if (!DM)
        return;
    if (!DM->Table1.close())
        ShowError(DM->Table1.lastError());
    if (!DM->Table1.open(DataFile))
        ShowError(DM->Table1.lastError());
    m_window.SetCaseListStale(true);
}

void CasesController::ReloadCaseList(int recordNumber)
{
    // Tells the build that the data behind the list have changed; LoadRecordList takes the mark
    // away again.
    m_window.SetCaseListStale(true);
    LoadRecordList(recordNumber);
}

void CasesController::ClearCaseList()
{
    m_descriptor = CaseDescriptor();
    m_recordList->clear();
}

void CasesController::Expandall1Click()
{
    m_recordList->expandAll();
}

void CasesController::Collapseall1Click()
{
    m_recordList->collapseAll();
}

void CasesController::FirstCaseBtnClick()
{
    if (m_caseOrder.isEmpty())
        return;
    // The first case in the order shown, which need not be record 1.
    MoveToRecord(m_caseOrder.first());
}

void CasesController::LastcaseBtnClick()
{
    if (m_caseOrder.isEmpty())
        return;
    MoveToRecord(m_caseOrder.last());
}

// Goes one case on for 1 or back for -1 and stops at either end without wrapping round. In the
// tree it selects the next case item, and RecordListItemFocused then moves the table; in the grid
// it looks up the neighbour in m_caseOrder and calls MoveToRecord.
void CasesController::stepCase(int direction)
{
    DbfTable *table = caseTable();
    if (!table || m_caseOrder.isEmpty())
        return;
    // A value being edited in the variables grid is committed first.
    if (QWidget *focus = QApplication::focusWidget(); focus && m_dataGrid->viewport()->isAncestorOf(focus))
        m_dataGrid->setFocus();
    if (m_descriptor.CaseTree) {
        // The current item may be a group heading; stepping on from there reaches the nearest case
        // after it. Without a current item the walk starts at the table's case.
        QTreeWidgetItem *from = m_recordList->currentItem();
        if (!from)
            from = m_caseItems.value(table->recordNumber());
        if (!from)
            return;
        QTreeWidgetItemIterator it(from);
        // Passes over group items. The iterator also visits items in collapsed groups, so stepping
        // does not depend on what is unfolded; it turns null at the end of the tree.
        for (direction > 0 ? ++it : --it; *it; direction > 0 ? ++it : --it) {
            if (isCaseItem(*it)) {
                m_recordList->setCurrentItem(*it);
                m_recordList->scrollToItem(*it);
                return;
            }
        }
        return;
    }
    const int position = m_casePosition.value(table->recordNumber(), -1);
    const int next = position + direction;
    // The test of position is not redundant: for an unlisted case at -1, a step forward would give
    // 0 and jump to the first case.
    if (position < 0 || next < 0 || next >= m_caseOrder.size())
        return;
    MoveToRecord(m_caseOrder.at(next));
}

void CasesController::PriorCaseBtnClick()
{
    stepCase(-1);
}

void CasesController::NextCaseBtnClick()
{
    stepCase(1);
}

// Repeats stepCase until a case with text in its document is shown. If none follows in that
// direction, the walk ends on the last case it reached, even though that one is empty.
void CasesController::stepCaseSkipEmpty(int direction)
{
    DbfTable *table = caseTable();
    if (!table)
        return;
    // Bounded by the list: each step either moves on or ends the walk.
    for (int guard = 0; guard <= m_caseOrder.size(); ++guard) {
        const int before = table->recordNumber();
        stepCase(direction);
        // An unchanged record number means that stepCase found no further case.
        if (table->recordNumber() == before)
            return;
        // Relies on the step having already loaded the new case's document into the editor, which
        // ReadRecord does when a case is shown.
        if (m_window.Document().TheMemo() && !m_window.Document().TheMemo()->document()->isEmpty())
            return;
    }
}

void CasesController::PriorCaseSkipEmpty()
{
    stepCaseSkipEmpty(-1);
}

void CasesController::NextCaseSkipEmpty()
{
    stepCaseSkipEmpty(1);
}

void CasesController::DeleteCaseKey()
{
    DbfTable *table = caseTable();
    // Deleting by key works in the grid view only; with the case tree in use the key does nothing.
    if (!table || m_descriptor.CaseTree || table->isEmpty())
        return;
    // Deleting a case needs the right, and is confirmed as the case-delete command confirms it.
    if (!HasRight(RightAddDeleteCases))
        return;
    if (!AskYesNo(tr("Delete %n cases", nullptr, 1)))
        return;
    try {
        const int record = table->recordNumber();
        // The case's document goes with it: nothing of it is written back.
        if (m_window.Document().TheMemo())
            m_window.Document().TheMemo()->document()->setModified(false);
        // Packing removes the deleted record for good, and the records behind it move up by one
        // number.
        if (!table->deleteRecord() || !table->pack()) {
            ShowError(table->lastError());
            // The first of the two steps may have succeeded before the second failed, so the list
            // is built again from what the table now holds.
            m_window.SetCaseListStale(true);
            LoadRecordList(0);
            return;
        }
        (void)DM->ClearWordIndex(); // nothing reads the stored word index: a row left harms no result
        m_window.SetCaseListStale(true);
        // After packing, the deleted number belongs to the case that followed, so that one is
        // shown. Deleting record 3 of 5 shows the former record 4; deleting record 5 leaves 4
        // records, and 0 selects the first listed case.
        LoadRecordList(table->recordCount() < record ? 0 : record);
        ProjectModified = true;
        m_window.Project().UpdateSaveEnabled();
    } catch (const std::exception &e) {
        m_window.ReportUnexpected(u"DeleteCaseKey"_s, &e);
    }
}
