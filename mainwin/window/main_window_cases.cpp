/*
 * Keeps the case list, shown as a grouped tree or a plain list, in step with the current record of
 * the case table, and fills the variables grid, position text and document for that record.
 * LoadRecordList builds the list and the three lookups kept beside it: the order of records, each
 * record's position and its tree item. A choice in either view, a button or a key ends in a move
 * of the table, and the data module's request then brings ReadRecord to show the case. The views
 * must be wired before the first list is loaded, and CaseListBuilding silences their selection
 * handlers while the list changes.
 */
#include "mainwin/window/main_window.h"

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
constexpr int ImageRole = Qt::UserRole + 1;

// Gives 0 for a null item and for a group, since only case items store a record number.
int recordOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

bool isCaseItem(const QTreeWidgetItem *item)
{
    // An item without the role reads as 0 and so counts as no case; groups hold 1 and cases 3.
    return item && item->data(0, ImageRole).toInt() >= 2;
}

// Null stands for both a missing data module and a closed table, so callers need only one test
// before they touch the case data.
DbfTable *caseTable()
{
    return DM && DM->Table1.isOpen() ? &DM->Table1 : nullptr;
}

// The default applies to empty or blank text only. Any other text that is not true, 1 or yes gives
// false, even when the default is true: " Yes " gives true, "on" gives false.
bool readBool(const QString &text, bool defaultValue)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return defaultValue;
    return t == u"true"_s || t == u"1"_s || t == u"yes"_s;
}

} // namespace

// A part of the window's own code: a friend of TMain.
// Records whether Ctrl is held at every key press and release that reaches the application.
class CtrlWatcher : public QObject
{
public:
    CtrlWatcher(TMain *window)
        : QObject(window), m_window(window)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Installed on the application, so it sees the keys of every widget. It passes each event
        // on through the base class, which filters nothing out.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // The release of Ctrl itself counts as not held, whatever modifiers that event still
            // carries.
            m_window->CtrlHeld = key->modifiers().testFlag(Qt::ControlModifier)
                                 && !(event->type() == QEvent::KeyRelease && key->key() == Qt::Key_Control);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TMain *m_window;
};

// Runs its body once, though LoadRecordList and ReopenDataFile both call it: a second round would
// connect the lambdas again, and one click on Next would then step two cases. The data module
// should exist at the first call, because its requests are connected in that round only.
void TMain::wireCaseViews()
{
    if (m_caseViewsWired)
        return;
    m_caseViewsWired = true;

    m_caseGridModel = new CaseListGridModel(this);
    DBGrid1->setModel(m_caseGridModel);
    DBGrid1->horizontalHeader()->hide();
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(RecordList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { RecordListItemFocused(current); });
    // The selection model belongs to the model set above, so this connection must come after
    // setModel; setting another model later would replace the selection model and lose it.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // Clearing and filling the list moves the current row as well; those changes must
                // not move the table.
                if (CaseListBuilding || !current.isValid())
                    return;
                if (DbfTable *table = caseTable()) {
                    const int record = m_caseGridModel->recordAt(current.row());
                    if (record > 0 && record != table->recordNumber())
                        (void)table->gotoRecord(record); // a case that cannot be gone to leaves the shown case
                }
            });
    connect(FirstCaseBtn, &QToolButton::clicked, this, &TMain::FirstCaseBtnClick);
    connect(LastcaseBtn, &QToolButton::clicked, this, &TMain::LastcaseBtnClick);
    connect(PriorCaseBtn, &QToolButton::clicked, this, [this] {
        // Asks for the keyboard's state at this moment, as the clicked signal carries no
        // modifiers. With Alt held the button passes over cases whose document is empty.
        if (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)
            PriorCaseSkipEmpty();
        else
            PriorCaseBtnClick();
    });
    connect(NextCaseBtn, &QToolButton::clicked, this, [this] {
        if (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)
            NextCaseSkipEmpty();
        else
            NextCaseBtnClick();
    });

    const auto addKey = [this](const QKeySequence &key, auto handler) {
        auto *shortcut = new QShortcut(key, this);
        // Window context lets the case keys work wherever the focus is in this window, the
        // document editor included.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
        return shortcut;
    };
    addKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), &TMain::PriorCaseBtnClick);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), &TMain::NextCaseBtnClick);
    addKey(QKeySequence(Qt::ALT | Qt::Key_PageUp), &TMain::PriorCaseSkipEmpty);
    addKey(QKeySequence(Qt::ALT | Qt::Key_PageDown), &TMain::NextCaseSkipEmpty);
    auto *deleteKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), DBGrid1);
    // Unlike the keys above, this one acts only while the plain list itself has the focus, so
    // Ctrl+Delete pressed in the document cannot delete a case.
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &TMain::DeleteCaseKey);

    // tabBarClicked comes from the user's clicks only, not from code that sets the current tab. It
    // is sent before the tab changes, so currentIndex is still the old one here, and a click
    // beside the tabs gives -1.
    connect(TextList3, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index != TextList3->currentIndex())
            TextList2Change(index);
    });

    qApp->installEventFilter(new CtrlWatcher(this));

    if (DM) {
        // Direct: the edit must reach the record before the table moves on or closes.
        connect(DM, &TDM::PostDocumentRequested, this, &TMain::PostDocument, Qt::DirectConnection);
        connect(DM, &TDM::ReadRecordRequested, this, [this] { ReadRecord(false); });
        connect(DM, &TDM::SaveEnableRequested, this, &TMain::UpdateSaveEnabled);
    }
    // An edit typed into the document makes the project savable at once; each load brings a new document.
    connect(TheMemo->document(), &QTextDocument::modificationChanged, this, &TMain::UpdateSaveEnabled);
    connect(TheMemo, &TnrDBWPRichText::documentReplaced, this, [this](RichTextDocument *document) {
        connect(document, &QTextDocument::modificationChanged, this, &TMain::UpdateSaveEnabled);
    });
    connect(TheMemo, &QTextEdit::cursorPositionChanged, this, &TMain::ShowCaretPosition);
}

// Starts from a default descriptor, so a blank description in the project keeps the built-in one.
// The group is taken as stored, even when empty, and the tree view is on unless the setting says
// otherwise.
void TMain::ReadCaseDescriptor()
{
    CaseDescriptor descriptor;
    const QString description = ReadProjectSetting(u"OPTIONS"_s, u"Description"_s);
    if (!Trim(description).isEmpty())
        descriptor.Description = description;
    descriptor.Group = ReadProjectSetting(u"OPTIONS"_s, u"Group"_s);
    descriptor.CaseTree = readBool(ReadProjectSetting(u"OPTIONS"_s, u"Case Tree"_s), true);
    Descriptor = descriptor;
}

void TMain::ApplyCaseDescriptor(const CaseDescriptor &descriptor)
{
    Descriptor = descriptor;
    CaseListStale = true;
    // The list is built before the settings are written because the build may replace
    // Descriptor.Group; what is stored is then the grouping actually in use.
    LoadRecordList(0);
    if (!WriteProjectSetting(u"OPTIONS"_s, u"Description"_s, Descriptor.Description)
        || !WriteProjectSetting(u"OPTIONS"_s, u"Group"_s, Descriptor.Group))
        ShowInfo(tr("The case descriptor could not be written into the project settings."));
    ProjectModified = true;
    UpdateSaveEnabled();
}

void TMain::CaseDescriptorClick()
{
    if (DataFile.isEmpty())
        return;
    try {
        // The form is made at first use and kept for later calls, so its handler is set once. The
        // descriptor and the variables are handed to it afresh before each showing.
        if (!CaseDescForm) {
            CaseDescForm = new TCaseDescForm(this);
            CaseDescForm->setApplyHandler([this](const CaseDescriptor &descriptor) {
                // The handler is called while the form's own event loop runs, and an exception
                // must not travel through Qt's event handling to the outer catch.
                try {
                    ApplyCaseDescriptor(descriptor);
                } catch (const std::exception &e) {
                    ShowError(ExceptionSentence(tr("Applying the case descriptor"), &e));
                }
            });
        }
        SaveModifications();
        CaseDescForm->ReadCaseDescriptor(Descriptor, VariableList);
        (void)CaseDescForm->exec(); // the form applies the descriptor through its handler
    } catch (const std::exception &e) {
        ShowError(tr("Error in CaseDescForm.ReadCaseDescriptor") + u"\r\n"_s
                  + ExceptionSentence(tr("Showing the case descriptor"), &e));
    }
}

// Describes the table's current record, not the selected list item. The names and values form
// parallel lists: values[i] is the text of used[i], so both must keep the same order and length.
QString TMain::GetDesc() const
{
    const DbfTable *table = caseTable();
    if (!table || table->isEmpty())
        return QString();
    const QStringList used = UsedVariables(Descriptor.Description, table->fieldNames());
    QStringList values;
    values.reserve(used.size());
    for (const QString &name : used)
        values.append(DescriptionValueText(*table, table->fieldIndex(name)));
    return SubstituteDescription(u' ' + Descriptor.Description, table->recordNumber(), used, values);
}

// Rebuilds both the lookups and the views from the table, then moves to recordNumber, or to the
// first listed case when that number is 0 or not in the list. The scope guard does the closing
// steps, so they also run when no table is open or the build throws.
void TMain::LoadRecordList(int recordNumber)
{
    // Must come first: it creates m_caseGridModel, which is used below without a test.
    wireCaseViews();
    CaseShownCount = 0;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    RecordList->setVisible(Descriptor.CaseTree);
    DBGrid1->setVisible(!Descriptor.CaseTree);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    CaseListBuilding = true;
    bool controlsDisabled = false;
    bool filtered = false;

    // Steps that run however the build ends.
    const auto finish = qScopeGuard([&] {
        ProgressBar1->hide();
        // Enabled again only if this run disabled them, which keeps the two calls paired when the
        // function returns early.
        if (controlsDisabled && DM)
            DM->Table1EnableControls();
        CaseListBuilding = false;
        m_caseListFiltered = filtered;
        // If the list holds records 4, 9 and 2, a request for 9 goes to 9, while 0 or a
        // filtered-out 7 goes to 4. An empty list leaves the target at 0 and nothing moves.
        int target = m_casePosition.contains(recordNumber) ? recordNumber : 0;
        if (target == 0 && !m_caseOrder.isEmpty())
            target = m_caseOrder.first();
        if (target > 0)
            MoveToRecord(target);
        // Reset only here, since the build above is told through this flag whether the list was
        // stale.
        CaseListStale = false;
        QGuiApplication::restoreOverrideCursor();
        CaptionCase->setText(CaseSectionCaption(filtered, CaseShownCount, CaseTotalCount));
        // A filtered list is painted in the highlight colours. They come from the application's
        // palette, not the view's own, so the normal colours return once the filter is gone. Both
        // views are painted, so the hidden one is right when it is shown.
        const QPalette::ColorRole background = filtered ? QPalette::Highlight : QPalette::Base;
        for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(RecordList),
                                        static_cast<QAbstractItemView *>(DBGrid1)}) {
            QPalette palette = view->palette();
            palette.setColor(QPalette::Base, QApplication::palette().color(background));
            palette.setColor(QPalette::Text, QApplication::palette().color(
                filtered ? QPalette::HighlightedText : QPalette::Text));
            view->setPalette(palette);
        }
    });

    m_caseOrder.clear();
    m_casePosition.clear();
    // Goes together with RecordList->clear(), which deletes the tree items: a pointer left in this
    // map would point to freed memory.
    m_caseItems.clear();
    RecordList->clear();
    m_caseGridModel->setCases({}, {});
    CaseTotalCount = 0;

    DbfTable *table = caseTable();
    if (!table)
        return;
    try {
        DM->Table1DisableControls();
        controlsDisabled = true;
        // At least 1, because Qt shows a range of 0 to 0 as a busy bar without an end.
        ProgressBar1->setRange(0, std::max(1, table->recordCount()));
        QElapsedTimer clock;
        clock.start();
        const CaseListBuild build = BuildCaseList(
            *table, Descriptor, DM->CaseFilter, CodingCountScope{CoderName, HasRight(RightViewOtherUsersCodings)},
            CaseListStale, [this, &clock](int done, int) {
                // Draws at most about twice a second, so that painting does not slow the build.
                // repaint() draws at once, without waiting for the event loop that this function
                // holds up.
                if (clock.elapsed() > 500) {
                    ProgressBar1->setValue(done);
                    ProgressBar1->repaint();
                    clock.restart();
                }
                return true;
            });
        // Takes over the grouping the build really used, so the descriptor agrees with the list
        // shown.
        Descriptor.Group = build.group;
        CaseTotalCount = build.total;
        filtered = build.filtered;
        if (build.orderFailed)
            ShowInfo(tr("Cannot create index: ") + build.keyExpression);
        if (!build.filterError.isEmpty()) {
            ShowInfo(tr("Current filter condition is not valid!"));
            // The invalid filter is dropped, so the next load does not stumble over it and report
            // it again.
            DM->CaseFilter = CaseFilterState();
        }
        const std::vector<CaseRow> &rows = build.rows;
        const std::vector<CaseListItem> &items = build.items;
        CaseShownCount = int(rows.size());

        QStringList descriptions;
        descriptions.reserve(qsizetype(rows.size()));
        m_caseOrder.reserve(qsizetype(rows.size()));
        m_casePosition.reserve(qsizetype(rows.size()));
        for (const CaseRow &row : rows) {
            // Inserted before the append, so the size is the index the record is about to get: for
            // records 4, 9 and 2, record 9 is stored with position 1.
            m_casePosition.insert(row.recordNumber, int(m_caseOrder.size()));
            m_caseOrder.append(row.recordNumber);
            descriptions.append(row.description);
        }
        m_caseGridModel->setCases(m_caseOrder, descriptions);

        if (Descriptor.CaseTree) {
            const QIcon groupIcon = style()->standardIcon(QStyle::SP_DirIcon);
            const QIcon caseIcon = style()->standardIcon(QStyle::SP_FileIcon);
            QList<QTreeWidgetItem *> topLevel;
            QTreeWidgetItem *group = nullptr;
            QTreeWidgetItem *subgroup = nullptr;
            m_caseItems.reserve(qsizetype(rows.size()));
            for (const CaseListItem &entry : items) {
                // The entries must come in display order, each group ahead of its members. After
                // group A at depth 0 and group B at depth 1, a case at depth 2 goes under B, and a
                // case at depth 1 directly under A.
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
                    m_caseItems.insert(entry.recordNumber, item);
                }
            }
            // The items are added in one go with painting off, so a long list is drawn once and
            // not item by item.
            RecordList->setUpdatesEnabled(false);
            RecordList->addTopLevelItems(topLevel);
            RecordList->expandAll();
            RecordList->setUpdatesEnabled(true);
        }
    } catch (const std::exception &e) {
        // The list shows what was built.
        ReportUnexpected(u"LoadRecordList"_s, &e);
    }
}

// Shows the table's current record. With refreshGrid the grid's rows are made anew from the
// table's fields, which is needed when the fields may have changed; otherwise only the values are
// replaced. force shows the case even while a command walks all cases.
void TMain::ReadRecord(bool refreshGrid, int, bool force)
{
    if (RestructureInProgress)
        return;   // the case table is closed or being rebuilt
    Coding().hideAllHints();
    if (TheMemo) {
        QTextCursor cursor = TheMemo->textCursor();
        cursor.setPosition(0);
        TheMemo->setTextCursor(cursor);
    }
    Coding().ClearMargin();
    // Checked after the hints and the margin are cleared, so a bulk scan leaves no marks of an
    // earlier case behind, yet spares the loading of each document.
    if (BulkScanActive && !force)
        return;
    DbfTable *table = caseTable();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    try {
        if (refreshGrid && table) {
            // Filling cells sends the same change signals as typing does; blocked, so that showing
            // a case is not taken for an edit.
            const QSignalBlocker block(DataGrid);
            const QStringList fields = table->fieldNames();
            DataGrid->setRowCount(0);
            const QString caseId = QString::fromUtf16(CaseIdFieldName);
            for (const QString &name : fields) {
                // The case-id field gets no row, so a row number is not a field number. The value
                // loop below therefore looks each field up by its name.
                if (name.compare(caseId, Qt::CaseInsensitive) == 0)
                    continue;
                const int row = DataGrid->rowCount();
                DataGrid->insertRow(row);
                auto *nameItem = new QTableWidgetItem(name);
                nameItem->setFlags(nameItem->flags() & ~Qt::ItemIsEditable);
                QFont bold = nameItem->font();
                bold.setBold(true);
                nameItem->setFont(bold);
                nameItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                DataGrid->setItem(row, 0, nameItem);
                DataGrid->setItem(row, 1, new QTableWidgetItem);
            }
            DataGrid->resizeColumnToContents(0);
            if (DataGrid->columnWidth(0) < 85)
                DataGrid->setColumnWidth(0, 85);
        }
        // False with no table, an empty table or a position past the last record. The steps below
        // still run then, so the values turn blank and the buttons go off instead of keeping the
        // previous case.
        const bool hasCase = table && !table->isEmpty() && !table->eof();
        {
            const QSignalBlocker block(DataGrid);
            for (int row = 0; row < DataGrid->rowCount(); ++row) {
                QTableWidgetItem *nameItem = DataGrid->item(row, 0);
                const int field = table && nameItem ? table->fieldIndex(nameItem->text()) : -1;
                QString text;
                if (field >= 0 && hasCase)
                    text = CaseValueText(*table, field);
                QTableWidgetItem *valueItem = DataGrid->item(row, 1);
                if (!valueItem) {
                    valueItem = new QTableWidgetItem;
                    DataGrid->setItem(row, 1, valueItem);
                }
                valueItem->setText(text);
            }
        }
        Coding().ReadCaseLinks(hasCase);
        const int record = hasCase ? table->recordNumber() : 0;
        const int count = table ? table->recordCount() : 0;
        // The buttons follow the list: a case is next or prior in the order the user sees.
        const int position = m_casePosition.value(record, -1);
        StatusPanel1->setText(CasePositionText(m_caseListFiltered, position, int(m_caseOrder.size()), record, count));
        // With three cases listed, position 2 fails 3 < 3 and Next goes off, while Prior stays on.
        // A record not in the list has position -1, which turns off all four buttons.
        NextCaseBtn->setEnabled(position >= 0 && position + 1 < m_caseOrder.size());
        PriorCaseBtn->setEnabled(position > 0);
        FirstCaseBtn->setEnabled(PriorCaseBtn->isEnabled());
        LastcaseBtn->setEnabled(NextCaseBtn->isEnabled());
        if (DataGrid->isVisible())
            DataGrid->horizontalHeader()->setStretchLastSection(true);
        LoadBoundDocument();
        // Qt counts the closing paragraph separator too, so an empty document gives 1, not 0.
        if (TheMemo)
            MemoTextLength = TheMemo->document()->characterCount();
        // Comes after the document is loaded, since the marks belong to the text now shown.
        Coding().RefreshMarks(this, true);
        StatusPanel3->clear();
    } catch (const std::exception &e) {
        ReportUnexpected(u"ReadRecord"_s, &e);
    }
}

// Sets the list's highlight and the table to the same record. The tree ignores a record it holds
// no item for; the plain list moves the table even when no row is found. In FastBrowsingMode the
// views are left alone and only the table moves.
void TMain::MoveToRecord(int recordNumber)
{
    DbfTable *table = caseTable();
    if (!table)
        return;
    if (!FastBrowsingMode && Descriptor.CaseTree) {
        QTreeWidgetItem *item = m_caseItems.value(recordNumber);
        if (!item)
            return;
        {
            // Blocked, or RecordListItemFocused would answer the new current item and move the
            // table itself.
            const QSignalBlocker block(RecordList);
            RecordList->setCurrentItem(item);
        }
        RecordList->scrollToItem(item);
        // Already there, so the case is not loaded a second time. Past the last record the number
        // alone proves nothing, and the move is made.
        if (table->recordNumber() == recordNumber && !table->eof())
            return;
    } else if (!FastBrowsingMode && m_caseGridModel) {
        const int row = m_caseGridModel->rowOf(recordNumber);
        if (row >= 0) {
            const QSignalBlocker block(DBGrid1->selectionModel());
            DBGrid1->setCurrentIndex(m_caseGridModel->index(row));
        }
    }
    if (!table->gotoRecord(recordNumber))
        return;
}

void TMain::RecordListItemFocused(QTreeWidgetItem *item)
{
    // A click on a group leaves the shown case as it is.
    if (CaseListBuilding || !isCaseItem(item))
        return;
    try {
        DbfTable *table = caseTable();
        if (!table)
            return;
        // The edited document must be written while the table still stands on its own case; after
        // the move it would belong to the wrong record.
        PostDocument();
        const int record = recordOf(item);
        if (record == table->recordNumber() && !table->eof())
            return;
        // The move itself shows the case (after-scroll), unless a bulk command runs.
        if (!table->gotoRecord(record))
            ShowInfo(table->lastError());
    } catch (const std::exception &e) {
        ReportUnexpected(u"MoveToRecord"_s, &e);
    }
}

// Reopens the table and reads again all that depends on it. The order matters: the variables and
// labels come before the descriptor and the list, and the list before the case. Only a failed open
// stops the sequence; the other failures are reported and the rest goes on.
void TMain::ReopenDataFile()
{
    wireCaseViews();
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
    ReadCaseDescriptor();
    CaseListStale = true;
    LoadRecordList(0);
    // The move made by LoadRecordList fills only the rows the grid already has; this call rebuilds
    // them for the reopened table's fields.
    ReadRecord(true, 0, false);
    FillDocumentList(CurrentDocVar);
    if (CodeRetrieveDlg)
        CodeRetrieveDlg->RefreshLists = true;
}

// Only closes and opens the table again: variables, labels, settings and views stay as they are,
// and the list is marked for rebuilding at its next load.
void TMain::FastReopenDataFile()
{
    if (!DM)
        return;
    if (!DM->Table1.close())
        ShowError(DM->Table1.lastError());
    if (!DM->Table1.open(DataFile))
        ShowError(DM->Table1.lastError());
    CaseListStale = true;
}

void TMain::Expandall1Click()
{
    RecordList->expandAll();
}

void TMain::Collapseall1Click()
{
    RecordList->collapseAll();
}

void TMain::FirstCaseBtnClick()
{
    if (m_caseOrder.isEmpty())
        return;
    // First in the order of the list, which need not be record 1 when the cases are grouped or
    // filtered.
    MoveToRecord(m_caseOrder.first());
}

void TMain::LastcaseBtnClick()
{
    if (m_caseOrder.isEmpty())
        return;
    MoveToRecord(m_caseOrder.last());
}

// Moves one case forward (1) or back (-1) in the order the user sees, and stays put at either end.
void TMain::stepCase(int direction)
{
    DbfTable *table = caseTable();
    if (!table || m_caseOrder.isEmpty())
        return;
    // A value being edited in the variables grid is committed first.
    if (QWidget *focus = QApplication::focusWidget(); focus && DataGrid->viewport()->isAncestorOf(focus))
        DataGrid->setFocus();
    if (Descriptor.CaseTree) {
        QTreeWidgetItem *from = RecordList->currentItem();
        if (!from)
            from = m_caseItems.value(table->recordNumber());
        if (!from)
            return;
        // Walks the tree item by item past the groups, so stepping on from the last case of one
        // group reaches the first case of the next. Setting the current item is enough:
        // RecordListItemFocused then saves the document and moves the table.
        QTreeWidgetItemIterator it(from);
        for (direction > 0 ? ++it : --it; *it; direction > 0 ? ++it : --it) {
            if (isCaseItem(*it)) {
                RecordList->setCurrentItem(*it);
                RecordList->scrollToItem(*it);
                return;
            }
        }
        return;
    }
    const int position = m_casePosition.value(table->recordNumber(), -1);
    const int next = position + direction;
    if (position < 0 || next < 0 || next >= m_caseOrder.size())
        return;
    MoveToRecord(m_caseOrder.at(next));
}

void TMain::PriorCaseBtnClick()
{
    stepCase(-1);
}

void TMain::NextCaseBtnClick()
{
    stepCase(1);
}

// Steps until a case with a non-empty document is shown. An unchanged record number means the end
// of the list or a failed move, so when only empty cases follow, the walk ends on the last of
// them. The test of TheMemo relies on each step having loaded its document by the time it returns.
void TMain::stepCaseSkipEmpty(int direction)
{
    DbfTable *table = caseTable();
    if (!table)
        return;
    // Bounded by the list: each step either moves on or ends the walk.
    for (int guard = 0; guard <= m_caseOrder.size(); ++guard) {
        const int before = table->recordNumber();
        stepCase(direction);
        if (table->recordNumber() == before)
            return;
        if (TheMemo && !TheMemo->document()->isEmpty())
            return;
    }
}

void TMain::PriorCaseSkipEmpty()
{
    stepCaseSkipEmpty(-1);
}

void TMain::NextCaseSkipEmpty()
{
    stepCaseSkipEmpty(1);
}

void TMain::DeleteCaseKey()
{
    DbfTable *table = caseTable();
    // Works in the plain list only; in the tree view the key does nothing.
    if (!table || Descriptor.CaseTree || table->isEmpty())
        return;
    // Deleting a case needs the right, and is confirmed as the case-delete command confirms it.
    if (!HasRight(RightAddDeleteCases))
        return;
    if (!AskYesNo(tr("Delete ") + u"1"_s + tr(" case(s)")))
        return;
    try {
        const int record = table->recordNumber();
        // The case's document goes with it: nothing of it is written back.
        if (TheMemo)
            TheMemo->document()->setModified(false);
        // deleteRecord only marks the record; pack removes it and renumbers those behind it. If
        // either fails, the list is rebuilt from the table as it then stands.
        if (!table->deleteRecord() || !table->pack()) {
            ShowError(table->lastError());
            CaseListStale = true;
            LoadRecordList(0);
            return;
        }
        (void)DM->ClearWordIndex(); // nothing reads the stored word index: a row left harms no result
        CaseListStale = true;
        // After pack the old number belongs to the case that followed. Deleting record 3 of 5 asks
        // for 3 again, the former 4; deleting record 5 leaves a count of 4, and as 4 < 5 the
        // request is 0, the first listed case.
        LoadRecordList(table->recordCount() < record ? 0 : record);
        ProjectModified = true;
        UpdateSaveEnabled();
    } catch (const std::exception &e) {
        ReportUnexpected(u"DeleteCaseKey"_s, &e);
    }
}
