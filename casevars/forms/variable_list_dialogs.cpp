/*
 * Builds the dialogs for deleting, ordering, renaming and resizing variables. The widgets hold the
 * state: names move between or within list widgets, and the result methods read those lists back
 * from top to bottom. In the delete dialog, selection and focus events feed the button states, so
 * moving names, changing the selection and entering a list all end in the same button update. The
 * order dialog sends both arrow clicks and mouse drops through one move routine.
 */
#include "casevars/forms/variable_list_dialogs.h"

#include "casevars/variable_editing.h"
#include "platform/table/table_field.h"

#include <QDropEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// Hands both buttons back through the reference parameters, so each dialog fills its own members.
// The returned row has no parent yet; the caller must add it to a layout, which then owns it.
QHBoxLayout *okCancelRow(QDialog *dialog, QPushButton *&ok, QPushButton *&cancel)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    ok = makeButton(u"OKBtn"_s, QDialog::tr("OK"), dialog);
    cancel = makeButton(u"CancelBtn"_s, QDialog::tr("Cancel"), dialog);
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}

// Reads the names in display order; an empty list gives an empty result.
QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

// ---- Delete variables ----

TDelVarDlg::TDelVarDlg(const QStringList &variables, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"DelVarDlg"_s);
    setWindowTitle(tr("Delete variables"));
    SrcList = new QListWidget(this);
    SrcList->setObjectName(u"SrcList"_s);
    DstList = new QListWidget(this);
    DstList->setObjectName(u"DstList"_s);
    for (QListWidget *list : {SrcList, DstList}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->installEventFilter(this);
        connect(list, &QListWidget::itemSelectionChanged, this, &TDelVarDlg::SetButtons);
    }
    SrcList->addItems(variables);
    // SetButtons uses both buttons, so no row may be selected before they exist. Adding the items
    // above selects nothing.
    IncludeBtn = makeButton(u"IncludeBtn"_s, u">"_s, this);
    ExcludeBtn = makeButton(u"ExcludeBtn"_s, u"<"_s, this);
    connect(IncludeBtn, &QPushButton::clicked, this, &TDelVarDlg::IncludeBtnClick);
    connect(ExcludeBtn, &QPushButton::clicked, this, &TDelVarDlg::ExcludeBtnClick);
    // The handlers ignore the item that was double-clicked and move whatever is selected in the
    // list.
    connect(SrcList, &QListWidget::itemDoubleClicked, this, &TDelVarDlg::IncludeBtnClick);
    connect(DstList, &QListWidget::itemDoubleClicked, this, &TDelVarDlg::ExcludeBtnClick);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Existing variables:"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Variables to delete:"), this), 0, 2);
    grid->addWidget(SrcList, 1, 0);
    auto *buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(IncludeBtn);
    buttons->addWidget(ExcludeBtn);
    buttons->addStretch(1);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(DstList, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(okCancelRow(this, OKBtn, CancelBtn));
    resize(420, 360);
    SetButtons();
}

// Inside this class the name hides QWidget::move. Both directions share this routine, so names
// moved back also go to the end of their list.
void TDelVarDlg::move(QListWidget *from, QListWidget *to)
{
    QList<int> rows;
    for (const QListWidgetItem *item : from->selectedItems())
        rows << from->row(item);
    // The selection comes in no promised order. Sorting gives the topmost row for the later
    // reselection and lets the loop run from the bottom up.
    std::sort(rows.begin(), rows.end());
    const int firstRow = rows.isEmpty() ? -1 : rows.first();
    // Taking a row shifts the rows below it, so going upwards keeps the remaining numbers right.
    // Moving rows 1 and 3 of A B C D E appends D, then B. takeItem gives up ownership and addItem
    // passes it to the other list.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        to->addItem(from->takeItem(*it));
    from->setFocus();
    from->clearSelection();
    // Selects the row that slid into the first gap, or the last row if the gap was at the end:
    // with rows 3 and 4 of five moved, min(3, 2) selects row 2. With nothing selected beforehand
    // it selects row 0.
    if (from->count() > 0) {
        int select = firstRow < 0 ? 0 : std::min(firstRow, from->count() - 1);
        from->setCurrentRow(select);
        from->item(select)->setSelected(true);
    }
    SetButtons();
}

void TDelVarDlg::IncludeBtnClick()
{
    move(SrcList, DstList);
}

void TDelVarDlg::ExcludeBtnClick()
{
    move(DstList, SrcList);
}

void TDelVarDlg::SetButtons()
{
    IncludeBtn->setEnabled(!SrcList->selectedItems().isEmpty());
    ExcludeBtn->setEnabled(!DstList->selectedItems().isEmpty());
}

// clearSelection signals only when something was selected, so the buttons are set here in any
// case.
void TDelVarDlg::SrcListEnter()
{
    DstList->clearSelection();
    SetButtons();
}

void TDelVarDlg::DstListEnter()
{
    SrcList->clearSelection();
    SetButtons();
}

QStringList TDelVarDlg::Existing() const
{
    return itemTexts(SrcList);
}

// The names come in the order they were moved over, not in the order of the original list.
QStringList TDelVarDlg::ToDelete() const
{
    return itemTexts(DstList);
}

// Only watches the focus change; the event still goes on, so the list handles it as usual.
bool TDelVarDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == SrcList)
            SrcListEnter();
        else if (watched == DstList)
            DstListEnter();
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Variable order ----

VariableOrderList::VariableOrderList(QWidget *parent)
    : QListWidget(parent)
{
    // Qt runs the drag and draws the indicator, while dropEvent decides where the name lands.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
}

void VariableOrderList::moveItem(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count())
        return;
    // The row to is counted after the item is taken out, so it is the final place: moving 0 to 2
    // in A B C D gives B C A D.
    if (from != to)
        insertItem(to, takeItem(from));
    // The moved name stays current, so repeated arrow clicks carry the same name on.
    clearSelection();
    setCurrentRow(to);
    item(to)->setSelected(true);
}

// Replaces the base class's drop handling, which would insert and move rows itself.
void VariableOrderList::dropEvent(QDropEvent *event)
{
    const QListWidgetItem *target = itemAt(event->position().toPoint());
    const int from = currentRow();
    // Below the last name there is no place to go.
    if (!target || from < 0) {
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        return;
    }
    moveItem(from, row(target));
    // The item is already in place. Reporting IgnoreAction instead of a move keeps Qt from
    // removing the selected row when the drag ends.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

TVarOrderDlg::TVarOrderDlg(const QStringList &variables, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"VarOrderDlg"_s);
    setWindowTitle(tr("Variable order"));
    setSizeGripEnabled(true);
    ListOfCharts = new VariableOrderList(this);
    ListOfCharts->setObjectName(u"ListOfCharts"_s);
    ListOfCharts->addItems(variables);
    // Makes the arrows usable at once. In an empty list the current row stays -1, which both arrow
    // handlers skip.
    if (ListOfCharts->count() > 0)
        ListOfCharts->setCurrentRow(0);
    UpBtn = makeButton(u"UpBtn"_s, QString(), this);
    UpBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    DownBtn = makeButton(u"DownBtn"_s, QString(), this);
    DownBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    connect(UpBtn, &QPushButton::clicked, this, &TVarOrderDlg::UpBtnClick);
    connect(DownBtn, &QPushButton::clicked, this, &TVarOrderDlg::DownBtnClick);

    auto *row = new QHBoxLayout;
    row->addWidget(ListOfCharts, 1);
    auto *arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(UpBtn);
    arrows->addWidget(DownBtn);
    arrows->addStretch(1);
    row->addLayout(arrows);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addLayout(okCancelRow(this, OKBtn, CancelBtn));
    resize(300, 400);
}

void TVarOrderDlg::UpBtnClick()
{
    const int row = ListOfCharts->currentRow();
    if (row > 0)
        ListOfCharts->moveItem(row, row - 1);
}

void TVarOrderDlg::DownBtnClick()
{
    const int row = ListOfCharts->currentRow();
    if (row >= 0 && row + 1 < ListOfCharts->count())
        ListOfCharts->moveItem(row, row + 1);
}

QStringList TVarOrderDlg::Order() const
{
    return itemTexts(ListOfCharts);
}

// ---- Rename ----

TSetNameDlg::TSetNameDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"SetNameDlg"_s);
    VarName = new QLineEdit(this);
    VarName->setObjectName(u"VarName"_s);
    // The limit also holds for characters put in by the event filter, since insert() respects it.
    VarName->setMaxLength(MaxFieldNameLength);
    VarName->installEventFilter(this);
    NewSetName = new QLineEdit(this);
    NewSetName->setObjectName(u"NewSetName"_s);
    NewSetName->setMaxLength(30);
    NewSetName->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(VarName);
    layout->addWidget(NewSetName);
    layout->addLayout(okCancelRow(this, OKBtn, CancelBtn));
    setMinimumWidth(300);
}

// Takes over plain typing in the name field. Keys without a single printable character, such as
// arrows and Backspace, and combinations with Ctrl, Alt or Meta go on to the line edit.
bool TSetNameDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == VarName && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (text.size() == 1 && text.at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            QChar ch = text.at(0);
            // insert() replaces a selection, so the character lands at its start: with ABC fully
            // selected the position checked is 0, although the cursor may stand at 3.
            const int caret = VarName->hasSelectedText() ? VarName->selectionStart() : VarName->cursorPosition();
            if (FilterVarNameKey(ch, caret))
                VarName->insert(QString(ch));
            // The key is consumed even when it is refused; otherwise the line edit would type it
            // after all.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Resize ----

TResizeStringDlg::TResizeStringDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ResizeStringDlg"_s);
    setWindowTitle(tr("Resize string variable"));
    SizeVar = new QSpinBox(this);
    SizeVar->setObjectName(u"SizeVar"_s);
    // The spin box clamps to this range, so its initial 0 becomes 1.
    SizeVar->setRange(1, 1000);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("New size:"), this));
    row->addWidget(SizeVar, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(okCancelRow(this, OKBtn, CancelBtn));
}
