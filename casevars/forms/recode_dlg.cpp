/*
 * Collects recode rules for one variable and passes them to RecodeVariable as a single request.
 * Prepare resets the dialog for a variable, after which Add moves values out of VList into rules
 * in RList and Delete moves them back. The texts in the two lists are the working state: OK parses
 * the rules out of RList and sends what is left in VList as the remaining values. Changes to RList
 * trigger no signal here, so the code that edits it calls CheckButtons itself.
 */
#include "casevars/forms/recode_dlg.h"

#include "casevars/forms/new_var_name_box.h"
#include "casevars/recode.h"
#include "platform/rtl/rtl.h"
#include "store/message_boxes.h"
#include "store/wait_cursor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TRecodeDlg::TRecodeDlg(VariablesWindow &window, QWidget *parent)
    : QDialog(parent), m_window(window)
{
    setObjectName(u"RecodeDlg"_s);
    setWindowTitle(tr("Recode"));
    setSizeGripEnabled(true);
    VList = new QListWidget(this);
    VList->setObjectName(u"VList"_s);
    VList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    VList2 = new QComboBox(this);
    VList2->setObjectName(u"VList2"_s);
    VList2->setEditable(true);
    VList2->setInsertPolicy(QComboBox::NoInsert);
    RList = new QListWidget(this);
    RList->setObjectName(u"RList"_s);
    // The filter lets eventFilter see the Delete key while the rule list has the focus.
    RList->installEventFilter(this);
    RecodeBtn = new QPushButton(tr("Add"), this);
    RecodeBtn->setObjectName(u"RecodeBtn"_s);
    // With Add as the default button, Enter in the value box adds a rule instead of closing the
    // dialog.
    RecodeBtn->setDefault(true);
    isOverwrite = new QRadioButton(tr("Overwrite existing variable"), this);
    isOverwrite->setObjectName(u"isOverwrite"_s);
    isOverwrite->setChecked(true);
    isNew = new QRadioButton(tr("Store into a new variable named:"), this);
    isNew->setObjectName(u"isNew"_s);
    NewVarName = new NewVarNameBox(isNew, this);
    NewVarName->setObjectName(u"NewVarName"_s);
    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(u"OKBtn"_s);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);

    connect(VList, &QListWidget::itemSelectionChanged, this, &TRecodeDlg::CheckButtons);
    connect(VList2, &QComboBox::currentTextChanged, this, &TRecodeDlg::CheckButtons);
    // Watching one radio button is enough: the two share a parent and exclude each other, so
    // choosing isNew also toggles isOverwrite.
    connect(isOverwrite, &QRadioButton::toggled, this, &TRecodeDlg::CheckButtons);
    connect(NewVarName, &QLineEdit::textChanged, this, &TRecodeDlg::CheckButtons);
    connect(RecodeBtn, &QPushButton::clicked, this, &TRecodeDlg::RecodeBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TRecodeDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *lists = new QGridLayout;
    lists->addWidget(VList, 0, 0, 2, 1);
    lists->addWidget(VList2, 0, 1);
    lists->addWidget(RecodeBtn, 1, 1, Qt::AlignTop);
    lists->addWidget(RList, 0, 2, 2, 1);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);
    auto *target = new QGridLayout;
    target->addWidget(isOverwrite, 0, 0, 1, 2);
    target->addWidget(isNew, 1, 0);
    target->addWidget(NewVarName, 1, 1);
    target->setColumnStretch(2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(target);
    layout->addLayout(buttons);
    resize(560, 380);
}

void TRecodeDlg::Prepare(const QString &name)
{
    m_name = name;
    setWindowTitle(tr("Recode %1").arg(name));
    NewVarName->clear();
    // Comes after the name is cleared and undoes a "new variable" choice left from an earlier use
    // of the dialog.
    isOverwrite->setChecked(true);
    m_newValues.clear();
    RList->clear();
    VList->clear();
    WaitCursor hourglass;
    VList->addItems(RecodeValueList(name));
    hourglass.restore();
    VList->addItem(MissingItem());
    rebuildNewValueBox();
    // rebuildNewValueBox keeps the typed text on purpose, so a text left from the previous
    // variable has to be emptied separately.
    VList2->setEditText(QString());
    CheckButtons();
}

int TRecodeDlg::Execute(const QString &name)
{
    Prepare(name);
    return exec();
}

void TRecodeDlg::CheckButtons()
{
    // OK needs at least one rule, and a name as well when the result goes into a new variable.
    OKBtn->setEnabled(RList->count() > 0 && (isOverwrite->isChecked() || !NewVarName->text().isEmpty()));
    RecodeBtn->setEnabled(!VList->selectedItems().isEmpty() && !Trim(VList2->currentText()).isEmpty());
}

void TRecodeDlg::rebuildNewValueBox()
{
    QStringList values;
    for (int i = 0; i < VList->count(); ++i)
        values << VList->item(i)->text();
    const QString text = VList2->currentText();
    // Clearing and refilling would otherwise report passing texts to CheckButtons; the text the
    // user typed is put back at the end.
    const QSignalBlocker block(VList2);
    VList2->clear();
    VList2->addItems(NewValueBoxItems(values, m_newValues));
    VList2->setEditText(text);
}

void TRecodeDlg::RecodeBtnClick()
{
    const QString newValue = Trim(VList2->currentText());
    const QList<QListWidgetItem *> selected = VList->selectedItems();
    if (newValue.isEmpty() || selected.isEmpty())
        return;
    // The selection was copied into a list first, so items can be removed while looping. The row
    // is looked up again for each item because earlier removals shift the rows, and takeItem hands
    // over ownership, hence the delete.
    for (QListWidgetItem *item : selected) {
        RList->addItem(RecodeRuleText({item->text(), newValue}));
        delete VList->takeItem(VList->row(item));
    }
    // A value that is now a target leaves VList without a rule of its own. With 1, 2 and 3 listed,
    // recoding 1 and 2 to 3 adds two rules and removes all three values. The search has to follow
    // the loop above, or it could return items that the loop deletes.
    const QList<QListWidgetItem *> same = VList->findItems(newValue, Qt::MatchExactly);
    for (QListWidgetItem *item : same)
        delete VList->takeItem(VList->row(item));
    // Remembers the target so that rebuildNewValueBox can offer it again, once, even though VList
    // no longer holds it.
    if (newValue != MissingItem() && !m_newValues.contains(newValue))
        m_newValues << newValue;
    rebuildNewValueBox();
    CheckButtons();
    VList->setFocus();
}

void TRecodeDlg::DeleteSelectedRule()
{
    const int row = RList->currentRow();
    if (row < 0)
        return;
    // The rule exists only as text in the list, so RecodeRuleOf must be able to read back what
    // RecodeRuleText wrote. The old value returns at the end of VList, not at its former place.
    const RecodeRule rule = RecodeRuleOf(RList->item(row)->text());
    VList->addItem(rule.oldValue);
    delete RList->takeItem(row);
    rebuildNewValueBox();
    CheckButtons();
}

bool TRecodeDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RList && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete && !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            DeleteSelectedRule();
            // The key is consumed even when no rule is current, in which case DeleteSelectedRule
            // has done nothing.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TRecodeDlg::OKBtnClick()
{
    RecodeRequest request;
    request.source = m_name;
    request.overwrite = isOverwrite->isChecked();
    request.newName = NewVarName->text();
    for (int i = 0; i < VList->count(); ++i)
        request.remaining << VList->item(i)->text();
    for (int i = 0; i < RList->count(); ++i)
        request.rules << RecodeRuleOf(RList->item(i)->text());
    // A refusal before anything changed keeps the dialog open with its rules.
    RunTransformFromDialog(
        *this, NewVarName, [this, &request](QString *error) { return RecodeVariable(m_window, request, error); },
        TransformFailure::StayOpenWithInfo);
}
