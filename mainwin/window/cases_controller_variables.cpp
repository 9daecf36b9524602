// The variables grid of the main window (the current case's values edited in place) and the variable
// commands of the Variables menu and of the grid's pop-up menu.

#include "mainwin/window/cases_controller.h"

#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"

#include "analysis/forms/retrieval_forms.h"
#include "casevars/document_conversions.h"
#include "casevars/forms/date_cell_editor.h"
#include "casevars/forms/var_properties_dlg.h"
#include "casevars/forms/variable_list_dialogs.h"
#include "casevars/restructure_road.h"
#include "casevars/variable_commands.h"
#include "casevars/variable_grid.h"
#include "casevars/variable_menu.h"
#include "mainwin/case_list_values.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_dates.h"
#include "store/forms/form_state.h"
#include "store/message_boxes.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Null covers a missing data module as well as a closed table. Handlers ask again after a dialog
// or message box, since the answer may have changed meanwhile.
DbfTable *openTable()
{
    return DM && DM->Table1.isOpen() ? &DM->Table1 : nullptr;
}

// One row describes a conversion for both menus. A row's place in the table matters:
// applyVariableMenu pairs row i with action i of either list, and createTransformCommands looks
// actions up by the number of their TransformItem. A new conversion must keep the three in step.
struct ItemSpec
{
    TransformItem item;
    // A suffix is added for the object name, 1 for the Variables menu and 2 for the pop-up menu,
    // as in StringToDate1 and StringToDate2.
    const char *name;
    // Only marked for translation here; tr() translates it when the action is made. A doubled
    // ampersand shows as a single one in a menu.
    const char *caption;
    int kind;          // the conversion's kind, kept as the item's Tag
};

// The conversions of the Transform submenus, in menu order.
const ItemSpec kTransformItems[] = {
    {TransformItem::StringToDocument, "StringToDocument", QT_TRANSLATE_NOOP("CasesController", "String -> Document"), 5},
    {TransformItem::StringToNominal, "StringToNominal", QT_TRANSLATE_NOOP("CasesController", "String -> Nominal/Ordinal"), 3},
    {TransformItem::StringToNumeric, "StringToNumeric", QT_TRANSLATE_NOOP("CasesController", "String -> Numeric"), 0},
    {TransformItem::StringToDate, "StringToDate", QT_TRANSLATE_NOOP("CasesController", "String -> Date"), 0},
    {TransformItem::StringToDateTime, "StringToDateTime", QT_TRANSLATE_NOOP("CasesController", "String -> Date && Time"), 0},
    {TransformItem::FilenameToDocument, "FilenameToDocument", QT_TRANSLATE_NOOP("CasesController", "Filename -> Document"), 0},
    {TransformItem::NominalToString, "NominalToString", QT_TRANSLATE_NOOP("CasesController", "Nominal -> String"), 4},
    {TransformItem::NominalToDate, "NominalToDate", QT_TRANSLATE_NOOP("CasesController", "Nominal -> Date"), 0},
    {TransformItem::NominalToDateTime, "NominalToDateTime", QT_TRANSLATE_NOOP("CasesController", "Nominal -> Date && Time"), 0},
    {TransformItem::IntegerToReal, "IntegerToReal", QT_TRANSLATE_NOOP("CasesController", "Integer -> Real"), 2},
    {TransformItem::IntegerToString, "IntegerToString", QT_TRANSLATE_NOOP("CasesController", "Integer -> String"), 7},
    {TransformItem::IntegerToNominal, "IntegerToNominal", QT_TRANSLATE_NOOP("CasesController", "Integer -> Nominal/Ordinal"), 3},
    {TransformItem::RealToInteger, "RealToInteger", QT_TRANSLATE_NOOP("CasesController", "Real -> Integer"), 1},
    {TransformItem::RealToString, "RealToString", QT_TRANSLATE_NOOP("CasesController", "Real -> String"), 6},
    {TransformItem::RealToNominal, "RealToNominal", QT_TRANSLATE_NOOP("CasesController", "Real -> Nominal/Ordinal"), 3},
    {TransformItem::DateToString, "DateToString", QT_TRANSLATE_NOOP("CasesController", "Date -> String"), 8},
    {TransformItem::DateToNominal, "DateToNominal", QT_TRANSLATE_NOOP("CasesController", "Date -> Nominal/Ordinal"), 3},
    {TransformItem::DocumentToString, "DocumentToString", QT_TRANSLATE_NOOP("CasesController", "Document -> String"), 0},
    {TransformItem::DocumentToAnsiDocument, "DocumentToAnsiDocument",
     QT_TRANSLATE_NOOP("CasesController", "Document -> ANSI Document"), 0},
};

} // namespace

// The grid's in-place editors: chosen per row by the controller, their text written back through it.
class CasesController::VariableGridDelegate : public QStyledItemDelegate
{
public:
    VariableGridDelegate(CasesController *cases, QObject *parent)
        : QStyledItemDelegate(parent), m_cases(cases)
    {
    }

    // Only the value column can be edited. A null return, here or from the controller, means that
    // no editor opens.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        if (index.column() != 1)
            return nullptr;
        return m_cases->DataGridGetEditorType(parent, index.row());
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            const QSignalBlocker block(combo);
            // A text that is not in the list gives -1 and leaves the box without a choice.
            // setModelData takes that as no change, so a value without a matching label survives
            // opening and closing the list.
            combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
        } else if (auto *dateTime = qobject_cast<QDateTimeEdit *>(editor)) {
            // The editor's own sections tell a date from a date with time. A text that cannot be
            // read as either is replaced by the current day or moment as the starting value.
            if (dateTime->displayedSections() & QDateTimeEdit::HourSection) {
                const QDateTime stamp = ParseTableDateTime(text);
                dateTime->setDateTime(stamp.isValid() ? stamp : QDateTime::currentDateTime());
            } else {
                const QDate date = ParseTableDate(text);
                dateTime->setDate(date.isValid() ? date : QDate::currentDate());
            }
        } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setText(text);
        }
    }

    // Brings the editor's content into the text form the grid uses, stops if it is unchanged, and
    // lets DataGridCellValidate write it to the table. The cell itself changes only after the
    // table has taken the value.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        QString text;
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            text = combo->currentText();
            if (text == NewValueItem() || combo->currentIndex() < 0)
                return;   // no label chosen: the case keeps its value
        } else if (auto *dateTime = qobject_cast<QDateTimeEdit *>(editor)) {
            // Formatted the way the table's dates are written, so the comparison with the cell's
            // text below is like with like.
            text = dateTime->displayedSections() & QDateTimeEdit::HourSection
                       ? FormatTableDateTime(dateTime->dateTime())
                       : FormatTableDate(dateTime->date());
        } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            text = line->text();
        } else {
            return;
        }
        // Closing an editor without a change ends here, so it neither writes to the table nor
        // marks the project as modified.
        if (index.data(Qt::EditRole).toString() == text)
            return;
        if (m_cases->DataGridCellValidate(index.row(), text))
            model->setData(index, text, Qt::EditRole);
    }

private:
    CasesController *m_cases;
};

// The grid's keys, pointer and hints.
class CasesController::VariableGridWatcher : public QObject
{
public:
    explicit VariableGridWatcher(CasesController *cases)
        : QObject(cases), m_cases(cases)
    {
    }

protected:
    // Installed on both the grid and its viewport, so each case first checks which of the two the
    // event is for. Returning true keeps the event from the grid; this happens for keys
    // DataGridKeyDown has used and for hints.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window is going: its grid's last events find no window to act on.
        if (Main != &m_cases->m_window)
            return QObject::eventFilter(watched, event);
        QTableWidget *grid = m_cases->m_dataGrid;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == grid)
                return m_cases->DataGridKeyDown(static_cast<QKeyEvent *>(event));
            break;
        case QEvent::FocusOut:
            // The new focus is not settled while this event is handled, so the check waits for the
            // event loop. With the controller as its context object, the call is dropped if the
            // controller is destroyed first.
            if (watched == grid) {
                // Leaving the grid, not opening one of its editors.
                QTimer::singleShot(0, m_cases, [cases = m_cases] {
                    QWidget *focus = QApplication::focusWidget();
                    // An in-place editor is a descendant of the grid, so moving into one does not
                    // count as leaving. No focus at all does.
                    if (!focus || !cases->m_dataGrid->isAncestorOf(focus))
                        cases->DataGridExit();
                });
            }
            break;
        case QEvent::MouseButtonPress:
            // Presses arrive at the viewport, and their position is in its coordinates, which is
            // what rowAt and columnAt expect.
            if (watched == grid->viewport())
                m_cases->DataGridMouseDown(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::MouseMove:
            if (watched == grid->viewport())
                m_cases->DataGridMouseMove();
            break;
        case QEvent::ToolTip:
            if (watched == grid->viewport()) {
                const auto *help = static_cast<QHelpEvent *>(event);
                // Below the last row rowAt gives -1, which yields an empty hint and hides one
                // still showing.
                const QString hint = m_cases->DataGridGridHint(grid->rowAt(help->pos().y()));
                if (hint.isEmpty())
                    QToolTip::hideText();
                else
                    QToolTip::showText(help->globalPos(), hint, grid->viewport());
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CasesController *m_cases;
};

// Creates the actions of the Variables menu and the pop-up menu, binds the commands this part
// handles and wires up the grid. It must run before createCaseEditCommands and
// createTransformCommands, which bind actions made here.
void CasesController::createVariableCommands()
{
    QMenu *VariablesMenu = m_window.Menu(TopMenu::Variables);
    const auto addMenuAction = [this](QMenu *menu, const QString &name, const QString &text) {
        return m_window.addMenuAction(menu, name, text);
    };
    // Variables menu
    Add2 = addMenuAction(VariablesMenu, u"Add2"_s, tr("Add..."));
    DeleteVariable = addMenuAction(VariablesMenu, u"DeleteVariable"_s, tr("Delete..."));
    Transform1 = VariablesMenu->addMenu(tr("Transform"));
    Transform1->setObjectName(u"Transform1"_s);
    Reorder1 = addMenuAction(VariablesMenu, u"Reorder1"_s, tr("Reorder..."));
    Editlabels1 = addMenuAction(VariablesMenu, u"Editlabels1"_s, tr("Properties..."));
    Spreadsheet1 = addMenuAction(VariablesMenu, u"Spreadsheet1"_s, tr("Spreadsheet Editor..."));

    // The grid's pop-up menu
    VarPopup = new QMenu(&m_window);
    VarPopup->setObjectName(u"VarPopup"_s);
    AddVariables1 = addMenuAction(VarPopup, u"AddVariables1"_s, tr("Add Variables..."));
    DeleteVariables1 = addMenuAction(VarPopup, u"DeleteVariables1"_s, tr("Delete Variables..."));
    Transform2 = VarPopup->addMenu(tr("Transform"));
    Transform2->setObjectName(u"Transform2"_s);
    Reorder2 = addMenuAction(VarPopup, u"Reorder2"_s, tr("Reorder..."));
    VarPopupSeparator = VarPopup->addSeparator();
    EditProperties1 = addMenuAction(VarPopup, u"EditProperties1"_s, tr("Edit Properties..."));
    Binning1 = addMenuAction(VarPopup, u"Binning1"_s, tr("Binning..."));
    Binning1->setVisible(false);

    // Every row of the table yields two actions, one per menu, appended in table order, so the
    // same index means the same conversion in both lists.
    for (const ItemSpec &spec : kTransformItems) {
        for (auto [menu, items, suffix] : {std::tuple{Transform1, &TransformItems1, u"1"_s},
                                           std::tuple{Transform2, &TransformItems2, u"2"_s}}) {
            QAction *action = addMenuAction(menu, QString::fromLatin1(spec.name) + suffix,
                                            tr(spec.caption));
            // createTransformCommands reads the Tag to choose the handler, and TranformVarClick
            // reads it again to choose the conversion.
            action->setProperty("Tag", spec.kind);
            // Hidden until applyVariableMenu has looked at the current variable and the command is
            // bound.
            action->setVisible(false);
            items->append(action);
        }
    }
    Recode1 = addMenuAction(Transform1, u"Recode1"_s, tr("Recode..."));
    Recode2 = addMenuAction(Transform2, u"Recode2"_s, tr("Recode..."));
    // The conversions, Recode, Add and Binning come with their own dialogs: until then they stay unbound,
    // and so hidden.
    for (QAction *action : {Add2, Recode1, Recode2, AddVariables1, Binning1})
        action->setVisible(false);
    // A submenu is shown or hidden through its menu action; hiding the QMenu itself would not
    // remove its entry.
    Transform1->menuAction()->setVisible(false);
    Transform2->menuAction()->setVisible(false);

    m_window.BindCommand(DeleteVariable, [this] { DeleteVariableClick(); });
    m_window.BindCommand(DeleteVariables1, [this] { DeleteVariableClick(); });
    m_window.BindCommand(Reorder1, [this] { Reorder1Click(); });
    m_window.BindCommand(Reorder2, [this] { Reorder1Click(); });
    m_window.BindCommand(Editlabels1, [this] { Editlabels1Click(); });
    m_window.BindCommand(EditProperties1, [this] { Editlabels1Click(); });
    m_window.BindCommand(Spreadsheet1, [this] { Spreadsheet1Click(); });

    // Both menus are worked out each time they are about to open, so they fit the row that is
    // current at that moment.
    connect(VariablesMenu, &QMenu::aboutToShow, this, &CasesController::VariableMenuClick);
    connect(VarPopup, &QMenu::aboutToShow, this, &CasesController::VarPopupPopup);

    // The grid
    m_dataGrid->setItemDelegateForColumn(1, new VariableGridDelegate(this, m_dataGrid));
    m_dataGrid->verticalHeader()->setDefaultSectionSize(20);
    // Without tracking, move events would arrive only while a button is held down.
    m_dataGrid->setMouseTracking(true);
    m_dataGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point is in the viewport's coordinates, so it is mapped through the viewport and not
    // through the grid, whose header would shift it.
    connect(m_dataGrid, &QTableWidget::customContextMenuRequested, this, [this](const QPoint &point) {
        m_window.popupIfFilled(VarPopup, m_dataGrid->viewport()->mapToGlobal(point),
                               m_window.VariablesPopupAllowed());
    });
    // The signal also carries the column and the previous cell; the lambda takes just the first
    // argument, the new row.
    connect(m_dataGrid, &QTableWidget::currentCellChanged, this, [this](int row) { DataGridSelectCell(row); });
    connect(m_dataGrid, &QTableWidget::cellDoubleClicked, this, &CasesController::DataGridDblClickCell);
    connect(m_dataGrid, &QTableWidget::cellClicked, this, &CasesController::DataGridClickCell);
    // One watcher serves both widgets: keys and focus changes reach the grid, while pointer and
    // hint events reach its viewport.
    auto *watcher = new VariableGridWatcher(this);
    m_dataGrid->installEventFilter(watcher);
    m_dataGrid->viewport()->installEventFilter(watcher);
}

// The name is read from column 0 of the current row. An empty result means that no row is current
// or that it has no name, and callers treat it as no variable chosen.
QString CasesController::CurrentRowVariable() const
{
    const int row = m_dataGrid->currentRow();
    const QTableWidgetItem *item = row >= 0 ? m_dataGrid->item(row, 0) : nullptr;
    return item ? Trim(item->text()) : QString();
}

// Editability is decided when a row becomes current, not when the grid is filled, so it reflects
// the rights and the read-only mark of that moment. Only the flag of the value cell is touched.
void CasesController::DataGridSelectCell(int row)
{
    if (RestructureInProgress || row < 0)
        return;
    const DbfTable *table = openTable();
    QTableWidgetItem *nameItem = m_dataGrid->item(row, 0);
    QTableWidgetItem *valueItem = m_dataGrid->item(row, 1);
    if (!table || !nameItem || !valueItem)
        return;
    const QString name = Trim(nameItem->text());
    const int field = table->fieldIndex(name);
    if (field < 0)
        return;
    const VariableInfo *info = FindVarInfo(name);
    // A variable without an entry counts as not read-only; the type and the user's rights still
    // decide.
    const bool editable = GridEditingAllowed(VarDataTypeOf(table->field(field)), info && info->ReadOnly,
                                             HasRight(RightModifyVariables));
    // Changing an item's flags counts as a change of the item, and the grid should not announce it
    // as an edited value.
    const QSignalBlocker block(m_dataGrid);
    valueItem->setFlags(editable ? valueItem->flags() | Qt::ItemIsEditable
                                 : valueItem->flags() & ~Qt::ItemIsEditable);
}

// Picks the editor for a row from its type, labels and rights, and creates it as a child of the
// given parent. It checks the rights for itself, including the one for documents, which
// DataGridSelectCell does not ask about. Null means the cell cannot be edited.
QWidget *CasesController::DataGridGetEditorType(QWidget *parent, int row)
{
    if (RestructureInProgress)
        return nullptr;
    const DbfTable *table = openTable();
    const QTableWidgetItem *nameItem = m_dataGrid->item(row, 0);
    if (!table || !nameItem || table->isEmpty())
        return nullptr;
    const QString name = Trim(nameItem->text());
    const int field = table->fieldIndex(name);
    if (field < 0)
        return nullptr;
    const int index = VarIndex(name);
    const VariableInfo *info = FindVarInfo(name);
    const GridEditorChoice choice =
        ChooseGridEditor(index, VarDataTypeOf(table->field(field)), info && info->ReadOnly,
                         HasRight(RightModifyVariables), HasRight(RightModifyDocuments));
    switch (choice.editor) {
    case GridEditor::None:
        return nullptr;
    case GridEditor::LabelList:
    case GridEditor::BooleanList: {
        auto *combo = new QComboBox(parent);
        combo->setObjectName(u"DataGridCombo"_s);
        combo->addItems(choice.items);
        combo->setMaxVisibleItems(30);
        if (choice.editor == GridEditor::LabelList) {
            // The number of the case is kept with the list, so that a label asked for later cannot
            // end up on another case.
            const int record = table->recordNumber();
            // The signal comes only from a choice by the user, not from setEditorData setting the
            // index. Ordinary labels are left to setModelData; only the item for a new value needs
            // handling here.
            connect(combo, &QComboBox::activated, this, [this, combo, name, record](int item) {
                if (combo->itemText(item) != NewValueItem())
                    return;
                // The list closes first (a box asked over it would take it away under the question); the
                // question follows from the event loop.
                Q_EMIT m_dataGrid->itemDelegateForColumn(1)->closeEditor(combo, QAbstractItemDelegate::NoHint);
                QTimer::singleShot(0, this, [this, name, record] { DataGridComboChange(name, record); });
            });
        }
        return combo;
    }
    case GridEditor::Date:
    case GridEditor::DateTime:
        return new DateCellEditor(choice.editor == GridEditor::DateTime, parent);
    case GridEditor::Text: {
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(u"DataGridEdit"_s);
        edit->setFrame(false);
        return edit;
    }
    }
    return nullptr;
}

// The way into the table for typed, pasted and newly labelled values alike: the text is converted,
// the record put into edit, the field set or cleared, and the record posted. True is returned only
// after a successful post; otherwise the value is refused and the user told.
bool CasesController::DataGridCellValidate(int row, const QString &value)
{
    if (RestructureInProgress)
        return false;
    DbfTable *table = openTable();
    const QTableWidgetItem *nameItem = m_dataGrid->item(row, 0);
    // A value needs a current record to go to, so an empty table or a position past the end takes
    // none.
    if (!table || !nameItem || table->isEmpty() || table->eof())
        return false;
    const QString name = Trim(nameItem->text());
    const int field = table->fieldIndex(name);
    if (field < 0)
        return false;
    const int record = table->recordNumber();
    const int index = VarIndex(name);
    // Common end of every failure from the conversion on: the edit is cancelled so that no
    // half-changed record stays open, the reason is shown, and the cell is refreshed from the
    // event loop after the editor has finished.
    const auto refuse = [&] {
        table->cancel();
        ShowInfo(GridRefusalText(table->field(field), name, index, value));
        // The cell shows what the case holds, not the refused text.
        QTimer::singleShot(0, this, [this] { refreshGridValues(); });
        return false;
    };
    const GridValue converted = GridTextToValue(table->field(field), index, value);
    if (!converted.ok)
        return refuse();
    if (!table->edit())
        return refuse();
    // A null value clears the field and is not stored as some ordinary value. Both ways give a
    // success flag, and the post is tried only if it is true.
    const bool stored = converted.null ? table->clearField(field) : table->setValue(field, converted.value);
    if (!stored || !table->post())
        return refuse();
    ProjectModified = true;
    m_window.Project().UpdateSaveEnabled();
    // The case list is built from the group and description variables, so a change to another
    // variable leaves it alone. When it is rebuilt, the edited record stays the current one.
    if (DescriptorUsesVariable(name, m_descriptor.Group, m_descriptor.Description)) {
        m_window.SetCaseListStale(true);
        LoadRecordList(record);
    }
    // The cell shows the stored value as the grid shows values (a code as its label).
    QTimer::singleShot(0, this, [this] { refreshGridValues(); });
    // Callers now put the raw text into the cell. The refresh queued above runs after that and
    // replaces it with the display form, so a pasted code, for example, ends up as its label.
    return true;
}

// Asks for a new label, adds it to the variable and gives it to the case. It works from the
// variable's name and the record number, not a row number, because rows and the current case may
// change while the boxes are open.
void CasesController::DataGridComboChange(const QString &name, int record)
{
    // Returns the first row holding the variable, or -1 if the grid no longer shows it.
    const auto rowOf = [this, &name] {
        for (int row = 0; row < m_dataGrid->rowCount(); ++row) {
            if (const QTableWidgetItem *item = m_dataGrid->item(row, 0); item && Trim(item->text()) == name)
                return row;
        }
        return -1;
    };
    const DbfTable *table = openTable();
    int row = rowOf();
    // This runs from the event loop, after the list has closed. If the table has moved to another
    // record since then, the request is dropped without a question.
    if (RestructureInProgress || !table || table->recordNumber() != record || row < 0)
        return;
    // The cell is blank while the question is open, so the old value is not taken for the new one.
    // Only the display changes; the table still holds the value.
    if (QTableWidgetItem *valueItem = m_dataGrid->item(row, 1)) {
        const QSignalBlocker block(m_dataGrid);
        valueItem->setText(QString());
    }
    QString text;
    // A cancel and an entry of nothing but blanks are treated alike: no label is added.
    if (!PromptInput(tr("Please enter value"), name + u':', text) || Trim(text).isEmpty()) {
        refreshGridValues();   // the cell shows again what the case holds
        return;
    }
    const NewLabelResult result = AddLabelFromGrid(VarIndex(name), text);
    // An existing label is told but does not end the matter: if the result carries a label, the
    // case is still given it below.
    if (result.outcome == NewLabelOutcome::Exists) {
        ShowInfo(tr("Label already exists!"));
    } else if (result.outcome == NewLabelOutcome::Added) {
        QString error;
        // A failure to save the labels is shown, and the steps below go on with the label all the
        // same.
        if (!SaveValueLabels(&error))
            ShowError(error);
        m_window.Project().UpdateSaveEnabled();
    }
    // The label asked for is the case's value, as a label chosen from the list is; the case is the one the
    // list was opened on (the boxes may have let the window move on).
    table = openTable();
    // Looked up again, since the row found before the question may have moved or gone.
    row = rowOf();
    // The checks run from left to right, so the value is written only when there is a label, the
    // table is open on the same record and the row still exists. If one of them fails, or the
    // value is refused, the cell goes back to what the case holds.
    if (result.label.isEmpty() || !table || table->recordNumber() != record || row < 0
        || !DataGridCellValidate(row, result.label)) {
        refreshGridValues();
        return;
    }
    if (QTableWidgetItem *valueItem = m_dataGrid->item(row, 1)) {
        const QSignalBlocker block(m_dataGrid);
        valueItem->setText(result.label);
    }
}

// Handles pasting into the current row without opening an editor. The result tells the watcher
// whether the key is used up: other keys pass on, while Ctrl+V is kept from the grid even when the
// paste is refused. During a restructure it passes on too.
bool CasesController::DataGridKeyDown(QKeyEvent *event)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+V is not taken as a paste.
    if (event->key() != Qt::Key_V || event->modifiers() != Qt::ControlModifier || RestructureInProgress)
        return false;
    const DbfTable *table = openTable();
    const int row = m_dataGrid->currentRow();
    const QTableWidgetItem *nameItem = row >= 0 ? m_dataGrid->item(row, 0) : nullptr;
    if (!table || !nameItem || table->isEmpty())
        return true;
    const QString name = Trim(nameItem->text());
    const int field = table->fieldIndex(name);
    if (field < 0)
        return true;
    const VarDataType type = VarDataTypeOf(table->field(field));
    const VariableInfo *info = FindVarInfo(name);
    // A paste edits the value: it needs what typing needs.
    if (!GridEditingAllowed(type, info && info->ReadOnly, HasRight(RightModifyVariables))
        || !HasRight(RightModifyDocuments))
        return true;
    const QString text = QGuiApplication::clipboard()->text();
    // Whether the variable has labels is part of the check, because its text may then be a label
    // where a number would otherwise be expected.
    switch (CheckGridPaste(type, HasValueLabels(VarIndex(name)), text)) {
    case PasteCheck::Ignore:
        return true;
    case PasteCheck::NotANumber:
        ShowInfo(tr("Not a valid number"));
        return true;
    case PasteCheck::Accept:
        break;
    }
    // No delegate is involved in a paste, so the cell's text is set here after the value has been
    // stored.
    if (DataGridCellValidate(row, text)) {
        if (QTableWidgetItem *valueItem = m_dataGrid->item(row, 1)) {
            const QSignalBlocker block(m_dataGrid);
            valueItem->setText(text);
        }
    }
    return true;
}

void CasesController::DataGridExit()
{
    if (RestructureInProgress)
        return;
    // Only the values: the document view keeps its caret and its edits.
    refreshGridValues();
}

// Rewrites the value column from the current record and leaves the names, the selection and the
// document view alone. It is the way back to the true values after a refused, cancelled or
// converted entry.
void CasesController::refreshGridValues()
{
    if (RestructureInProgress)
        return;
    const DbfTable *table = openTable();
    // Without a current record the cells are emptied, so they do not go on showing an earlier
    // case.
    const bool hasCase = table && !table->isEmpty() && !table->eof();
    const QSignalBlocker block(m_dataGrid);
    for (int row = 0; row < m_dataGrid->rowCount(); ++row) {
        const QTableWidgetItem *nameItem = m_dataGrid->item(row, 0);
        QTableWidgetItem *valueItem = m_dataGrid->item(row, 1);
        // A cell with an editor held open is passed over, so the text in it is not disturbed.
        if (!nameItem || !valueItem || m_dataGrid->isPersistentEditorOpen(valueItem))
            continue;
        const int field = table ? table->fieldIndex(nameItem->text()) : -1;
        valueItem->setText(field >= 0 && hasCase ? CaseValueText(*table, field) : QString());
    }
}

QString CasesController::DataGridGridHint(int row) const
{
    const QTableWidgetItem *nameItem = row >= 0 ? m_dataGrid->item(row, 0) : nullptr;
    return nameItem ? VarShortDescription(Trim(nameItem->text())) : QString();
}

// Double-clicking a document or memo variable shows it in the document view. For other types this
// does nothing, and the grid's own editing takes its course.
void CasesController::DataGridDblClickCell(int row, int)
{
    const DbfTable *table = openTable();
    const QTableWidgetItem *nameItem = m_dataGrid->item(row, 0);
    if (!table || !nameItem)
        return;
    const QString name = Trim(nameItem->text());
    const int field = table->fieldIndex(name);
    if (field < 0)
        return;
    const VarDataType type = VarDataTypeOf(table->field(field));
    if (type != VarDataType::Blob && type != VarDataType::Memo)
        return;
    // MatchFixedString compares whole names without regard to case. A variable missing from the
    // list of documents gives -1 and leaves the view as it is.
    const int document = m_window.Document().TextList()->findText(name, Qt::MatchFixedString);
    if (document < 0)
        return;
    {
        // With the list's signals blocked, the document is loaded by the explicit call below and
        // not by the change of index as well.
        const QSignalBlocker block(m_window.Document().TextList());
        m_window.Document().TextList()->setCurrentIndex(document);
    }
    m_window.Document().TextListChange(m_window.Document().TextList());
    // The code marks are drawn again with the document's load.
}

// A click on a name makes its row current, so that the menus and commands working on the current
// row apply to it.
void CasesController::DataGridClickCell(int row, int column)
{
    if (column == 0 && row >= 0 && m_dataGrid->currentRow() != row)
        m_dataGrid->setCurrentCell(row, 0);
}

// Acts on a press of any button, so a right click has already chosen its row when the pop-up menu
// asks for the current variable.
void CasesController::DataGridMouseDown(const QPoint &position)
{
    const int row = m_dataGrid->rowAt(position.y());
    // A press to the right of the last column gives column -1, which becomes 0, so the row is
    // still chosen. Below the last row nothing changes.
    if (row >= 0 && row != m_dataGrid->currentRow())
        m_dataGrid->setCurrentCell(row, std::max(0, m_dataGrid->columnAt(position.x())));
}

void CasesController::DataGridMouseMove()
{
    // The document view's code hint is hidden here once the code marks show hints.
}

// Gathers the facts about the current variable, lets DecideVariableMenu turn them into a state,
// and applies that to the actions of one menu. Without an open table or a chosen row the input
// keeps its defaults, so the menu is still set up.
void CasesController::applyVariableMenu(bool popup)
{
    VariableMenuInput input;
    input.name = CurrentRowVariable();
    input.modifyVariables = HasRight(RightModifyVariables);
    input.popup = popup;
    if (const DbfTable *table = openTable(); table && !input.name.isEmpty()) {
        const int field = table->fieldIndex(input.name);
        if (field >= 0) {
            input.type = VarDataTypeOf(table->field(field));
            // A field of the Blob type is not enough: the table has to say that it holds
            // documents.
            input.documentField = input.type == VarDataType::Blob && IsDocumentField(*table, input.name);
            // "Filename -> Document" is offered where the current case's value names a document file.
            const QString value = input.type == VarDataType::String && !table->isEmpty() && !table->eof()
                                      ? Trim(table->asString(field))
                                      : QString();
            // The value is taken from the current case only, so the same variable can offer this
            // conversion on one case and not on another.
            input.existingDocumentFile = !value.isEmpty() && IsExistingDocumentFile(value, ProjectFile);
        }
        const VariableInfo *info = FindVarInfo(input.name);
        input.readOnly = info && info->ReadOnly;
        input.hasLabels = HasValueLabels(VarIndex(input.name));
    }
    const VariableMenuState state = DecideVariableMenu(input);
    QMenu *transform = popup ? Transform2 : Transform1;
    const QList<QAction *> &items = popup ? TransformItems2 : TransformItems1;
    QAction *recode = popup ? Recode2 : Recode1;
    transform->setTitle(state.transformCaption);
    transform->menuAction()->setEnabled(state.transformEnabled);
    bool anyShown = false;
    // The index links the action to its row in the table of conversions, which holds because both
    // lists were filled in that order.
    for (int i = 0; i < items.size(); ++i) {
        QAction *action = items.at(i);
        // Two conditions must hold: the conversion suits the variable, and its command has a
        // handler. An unbound one stays hidden instead of appearing as a dead entry.
        const bool shown = state.isShown(kTransformItems[i].item) && m_window.IsCommandBound(action);
        action->setVisible(shown);
        anyShown = anyShown || shown;
    }
    recode->setVisible(m_window.IsCommandBound(recode));
    recode->setEnabled(state.recodeEnabled);
    // The submenu disappears when it would open empty; Recode alone is enough to keep it.
    transform->menuAction()->setVisible(anyShown || recode->isVisible());
    if (popup) {
        EditProperties1->setEnabled(state.propertiesEnabled);
        // The pop-up mirrors what the Variables menu shows.
        AddVariables1->setVisible(Add2->isVisible() && m_window.IsCommandBound(AddVariables1));
        DeleteVariables1->setVisible(DeleteVariable->isVisible() && m_window.IsCommandBound(DeleteVariables1));
        Reorder2->setVisible(Reorder1->isVisible() && m_window.IsCommandBound(Reorder2));
        EditProperties1->setVisible(Editlabels1->isVisible() && m_window.IsCommandBound(EditProperties1));
        // Replaces the visibility set above with a stricter one for the pop-up menu: the Transform
        // entry of the Variables menu must be visible, and Recode alone does not count.
        Transform2->menuAction()->setVisible(Transform1->menuAction()->isVisible() && anyShown);
        Binning1->setVisible(false);
        // The line needs something on both sides: the properties entry below it and at least one
        // visible entry above it.
        VarPopupSeparator->setVisible(EditProperties1->isVisible()
                                      && (AddVariables1->isVisible() || DeleteVariables1->isVisible()
                                          || Transform2->menuAction()->isVisible() || Reorder2->isVisible()));
    } else {
        Editlabels1->setEnabled(state.propertiesEnabled);
        Spreadsheet1->setEnabled(state.propertiesEnabled);
    }
    m_window.Project().SaveModifications();
}

void CasesController::VariableMenuClick()
{
    applyVariableMenu(false);
}

void CasesController::VarPopupPopup()
{
    applyVariableMenu(true);
}

// Lets the user pick variables and confirm, then leaves the work to DeleteVarList. The scroll
// position is put back afterwards, as the deletion may refill the grid.
void CasesController::DeleteVariableClick()
{
    DbfTable *table = openTable();
    if (!table)
        return;
    const int topRow = m_dataGrid->verticalScrollBar()->value();
    QStringList names = table->fieldNames();
    // The field with the case number is not offered, so it cannot be chosen for deletion.
    names.removeAll(QString::fromUtf16(CaseIdFieldName));
    TDelVarDlg dialog(names, &m_window);
    CenterOnMainMonitor(&dialog);
    const int result = dialog.exec();
    // At least one variable has to stay. This is tested before the dialog's result, so a choice of
    // everything is answered with the message and goes no further.
    if (dialog.Existing().isEmpty()) {
        ShowInfo(tr("Cannot delete all variables!"));
        return;
    }
    const QStringList chosen = dialog.ToDelete();
    if (result != QDialog::Accepted || chosen.isEmpty())
        return;
    if (!AskYesNo(tr("Are you sure you want to delete %n variables?", nullptr, int(chosen.size()))))
        return;
    DeleteVarList(chosen);
    m_dataGrid->verticalScrollBar()->setValue(topRow);
}

// First moves the document view off a variable that is about to go, then deletes, then brings the
// filter, document list and save state up to date. The view must move first, or the editor would
// still be attached to a deleted field.
void CasesController::DeleteVarList(const QStringList &names)
{
    if (!openTable() || names.isEmpty())
        return;
    // The document shown goes: the view moves to the first document variable that stays.
    if (names.contains(m_window.CurrentDocumentVariable(), Qt::CaseInsensitive)) {
        int keep = -1;
        // Stops at the first name that is not being deleted. With documents A, B and C and a
        // deletion of A and B, keep becomes 2 and C is shown.
        for (int i = 0; i < m_window.Document().TextList()->count() && keep < 0; ++i) {
            if (!names.contains(m_window.Document().TextList()->itemText(i), Qt::CaseInsensitive))
                keep = i;
        }
        if (keep >= 0) {
            {
                const QSignalBlocker block(m_window.Document().TextList());
                m_window.Document().TextList()->setCurrentIndex(keep);
            }
            m_window.Document().TextListChange(m_window.Document().TextList());
        } else {
            // No document variable is left to show, so the editor is detached from the data
            // altogether.
            m_window.DetachDocumentEditor();
        }
    }
    const DeleteVariablesResult result = DeleteVariableList(m_window, names);
    if (!result.ok)
        return;
    // Set only after a successful deletion, since the filter may refer to a variable that no
    // longer exists.
    CaseFilterReload = true;
    if (result.documentDeleted && DM) {
        (void)DM->ClearWordIndex();   // housekeeping: no search reads the word index
        m_window.Document().TextListChange();
    }
    m_window.Project().UpdateSaveEnabled();
}

void CasesController::Reorder1Click()
{
    DbfTable *table = openTable();
    if (!table)
        return;
    QStringList names = table->fieldNames();
    // The field with the case number is kept out of the dialog, and so out of the order passed on.
    names.removeAll(QString::fromUtf16(CaseIdFieldName));
    TVarOrderDlg dialog(names, &m_window);
    CenterOnMainMonitor(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList order = dialog.Order();
    // Accepting an unchanged order stops here and spares the table a needless restructure.
    if (order == names)
        return;
    (void)ReorderVariables(m_window, order);   // a failure is told there
    m_window.Project().UpdateSaveEnabled();
}

// Opens the properties of the current row's variable, then refreshes what they can affect: the
// case list if the dialog asks for it, the read-only state of the document, and the values in the
// grid.
void CasesController::Editlabels1Click()
{
    if (!openTable())
        return;
    const QString name = CurrentRowVariable();
    if (name.isEmpty()) {
        ShowInfo(tr("Select a variable in the VARIABLES pane first."));
        return;
    }
    const int topRow = m_dataGrid->verticalScrollBar()->value();
    TVarPropertiesDlg dialog(m_window, &m_window);
    dialog.FirstActivation = true;
    dialog.LoadLabels(name);
    // Cleared after the labels are loaded, so a true value found later can only stem from the
    // user's work in the dialog.
    dialog.CaseListReload = false;
    CenterOnMainMonitor(&dialog);
    dialog.exec();
    if (dialog.CaseListReload) {
        // The case list shows the new labels; the case stays current.
        const DbfTable *table = openTable();
        m_window.SetCaseListStale(true);
        // The table is asked for again after the dialog; if it is no longer open, 0 is passed as
        // the record.
        LoadRecordList(table ? table->recordNumber() : 0);
    }
    // The dialog may have changed the read-only mark of the variable whose document is showing.
    // The editor and its check box get the same value, so they cannot disagree.
    const bool readOnly = IsCurrentDocReadOnly() || !HasRight(RightModifyDocuments);
    m_window.Document().TheMemo()->setReadOnly(readOnly);
    m_window.Document().MemoReadOnly()->setChecked(readOnly);
    m_window.ResetView();
    // Labels and decimals may have changed: the grid shows the values again, the document stays as it is.
    refreshGridValues();
    m_dataGrid->verticalScrollBar()->setValue(topRow);
    m_window.Project().UpdateSaveEnabled();
}

// Goes by the name selected in the document list, not by the grid's current row. A name without an
// entry counts as not read-only.
bool CasesController::IsCurrentDocReadOnly() const
{
    const VariableInfo *info = FindVarInfo(m_window.Document().TextList()->currentText());
    return info && info->ReadOnly;
}

// The descriptor in memory is replaced first, so case lists built later use it even if the
// settings cannot be written.
void CasesController::StoreCaseDescriptor(const QString &description, const QString &group)
{
    m_descriptor.Description = description;
    m_descriptor.Group = group;
    // The group is written only if the description was. One message covers both failures, and the
    // project is marked as modified either way.
    if (!WriteProjectSetting(u"OPTIONS"_s, u"Description"_s, description)
        || !WriteProjectSetting(u"OPTIONS"_s, u"Group"_s, group))
        ShowInfo(tr("The case descriptor could not be written into the project settings."));
    ProjectModified = true;
}
