/*
 * Edits how the case list is displayed, grouped and described. ReadCaseDescriptor spreads a
 * descriptor over the widgets, descriptor() builds a new one from them, and Apply passes that to
 * the handler while the dialog stays open. The enabled state of the Apply button doubles as the
 * flag for a usable description: DescStringChange sets it, and Apply, reject and closeEvent test
 * it. The secondary grouping list depends on the main one and is rebuilt whenever the main choice
 * changes.
 */
#include "mainwin/forms/case_desc_form.h"

#include "platform/rtl/rtl.h"
#include "store/forms/control_sizing.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Blobs and memos are dropped by type, the case id by its name in any letter case. The result
// feeds the variable list and both grouping combos, so they offer the same variables.
bool offeredForDescription(const VariableInfo &variable)
{
    return variable.DataType != VarDataType::Blob && variable.DataType != VarDataType::Memo
        && variable.Name.compare(u"R3C_N0"_s, Qt::CaseInsensitive) != 0;
}

// Selects the item named name (without regard to case); -1 when the combo has none.
int findName(const QComboBox *combo, const QString &name)
{
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

TCaseDescForm::TCaseDescForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"CaseDescForm"_s);
    setWindowTitle(tr("Case description"));
    auto *layout = new QVBoxLayout(this);

    auto *display = new QHBoxLayout;
    display->addWidget(new QLabel(tr("Display:"), this));
    isTree = new QRadioButton(tr("Tree"), this);
    isTree->setObjectName(u"isTree"_s);
    isTree->setChecked(true);
    isGrid = new QRadioButton(tr("List"), this);
    isGrid->setObjectName(u"isGrid"_s);
    display->addWidget(isTree);
    display->addWidget(isGrid);
    display->addStretch();
    layout->addLayout(display);

    GroupBox2 = new QGroupBox(tr("        Grouping"), this);
    GroupBox2->setObjectName(u"GroupBox2"_s);
    auto *grouping = new QFormLayout(GroupBox2);
    GroupBy = new QComboBox(GroupBox2);
    GroupBy->setObjectName(u"GroupBy"_s);
    GroupBy2 = new QComboBox(GroupBox2);
    GroupBy2->setObjectName(u"GroupBy2"_s);
    GroupBy2Label = new QLabel(tr("Secondary:"), GroupBox2);
    grouping->addRow(tr("Main:"), GroupBy);
    grouping->addRow(GroupBy2Label, GroupBy2);
    layout->addWidget(GroupBox2);

    GroupBox1 = new QGroupBox(tr("        Case description"), this);
    GroupBox1->setObjectName(u"GroupBox1"_s);
    auto *description = new QVBoxLayout(GroupBox1);
    description->addWidget(new QLabel(tr("Variables:"), GroupBox1));
    VarList = new QListWidget(GroupBox1);
    VarList->setObjectName(u"VarList"_s);
    description->addWidget(VarList);
    auto *descriptionLine = new QHBoxLayout;
    descriptionLine->addWidget(new QLabel(tr("Description String:"), GroupBox1));
    DescString = new QLineEdit(GroupBox1);
    DescString->setObjectName(u"DescString"_s);
    descriptionLine->addWidget(DescString, 1);
    description->addLayout(descriptionLine);
    layout->addWidget(GroupBox1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    BitBtn1 = new QPushButton(tr("Apply"), this);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    // Without this, Enter in the description field would press one of the buttons, as dialogs do
    // with auto-default buttons.
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(tr("Close"), this);
    BitBtn2->setObjectName(u"BitBtn2"_s);
    BitBtn2->setAutoDefault(false);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    // Connected after the widgets have their first values, so checking isTree above runs no
    // handler. One radio button is enough: the two exclude each other as siblings, so choosing
    // isGrid toggles isTree as well.
    connect(isTree, &QRadioButton::toggled, this, &TCaseDescForm::isTreeClick);
    connect(GroupBy, &QComboBox::currentIndexChanged, this, &TCaseDescForm::GroupByChange);
    connect(VarList, &QListWidget::itemClicked, this, &TCaseDescForm::VarListClick);
    connect(DescString, &QLineEdit::textChanged, this, &TCaseDescForm::DescStringChange);
    connect(BitBtn1, &QPushButton::clicked, this, &TCaseDescForm::Apply);
    connect(BitBtn2, &QPushButton::clicked, this, &TCaseDescForm::reject);

    // The hint is taken before GroupByChange can hide the secondary row, so the fixed size has
    // room for it when it shows again. Longer translated captions can make the dialog larger than
    // 439 by 365.
    const QSize hint = sizeHint();
    setFixedSize(qMax(439, hint.width()), qMax(365, hint.height()));
}

QString TCaseDescForm::noneText() const
{
    return tr("<none>");
}

void TCaseDescForm::ReadCaseDescriptor(const CaseDescriptor &descriptor, const QList<VariableInfo> &variables)
{
    m_names.clear();
    for (const VariableInfo &variable : variables) {
        if (offeredForDescription(variable))
            m_names.append(variable.Name);
    }
    VarList->clear();
    VarList->addItem(u"CASENUM"_s);
    VarList->addItems(m_names);

    {
        // Clearing and filling GroupBy changes its current index, which would run GroupByChange on
        // half-filled combos and rebuild the secondary list too early.
        const QSignalBlocker blockMain(GroupBy);
        const QSignalBlocker blockSecondary(GroupBy2);
        GroupBy->clear();
        GroupBy->addItem(noneText());
        GroupBy->addItems(m_names);
        GroupBy2->clear();
        GroupBy2->addItem(noneText());
        GroupBy2->addItems(m_names);
        GroupBy->setCurrentIndex(qMax(0, findName(GroupBy, GroupingMain(descriptor.Group))));
        GroupBy2->setCurrentIndex(qMax(0, findName(GroupBy2, GroupingSecondary(descriptor.Group))));
    }
    // Called by hand because the signals were blocked. GroupBy2 must already show the stored
    // secondary name, since this call finds it again by its text after taking the main variable
    // out of the list.
    GroupByChange();

    // Both calls are needed: the checked button of an exclusive pair cannot be unchecked directly,
    // so for the list display it is checking isGrid that clears isTree.
    isTree->setChecked(descriptor.CaseTree);
    isGrid->setChecked(!descriptor.CaseTree);
    // toggled is emitted only on a change, so the caption is set here for the case where the
    // display mode stays the same.
    isTreeClick();
    DescString->setText(descriptor.Description);
    DescStringChange();
}

QString TCaseDescForm::secondaryChoice() const
{
    // A hidden secondary combo still holds a choice: it must not turn into the main level later.
    if (GroupBy->currentIndex() <= 0)
        return QString();
    return GroupBy2->currentText();
}

CaseDescriptor TCaseDescForm::descriptor() const
{
    CaseDescriptor result;
    // The text is taken as typed; DescStringChange trims only for its blank test.
    result.Description = DescString->text();
    result.Group = JoinGrouping(GroupBy->currentText(), secondaryChoice());
    result.CaseTree = isTree->isChecked();
    return result;
}

void TCaseDescForm::GroupByChange()
{
    const bool visible = GroupBy->currentIndex() > 0;
    GroupBy2->setVisible(visible);
    GroupBy2Label->setVisible(visible);
    // The secondary combo keeps its items and choice while hidden, so the choice can return with a
    // new main variable. secondaryChoice keeps it out of the descriptor meanwhile.
    if (!visible)
        return;
    const QString previous = GroupBy2->currentText();
    const QSignalBlocker block(GroupBy2);
    GroupBy2->clear();
    for (int i = 0; i < GroupBy->count(); ++i) {
        if (i != GroupBy->currentIndex())
            GroupBy2->addItem(GroupBy->itemText(i));
    }
    GroupBy2->setCurrentIndex(qMax(0, GroupBy2->findText(previous, Qt::MatchFixedString)));
}

void TCaseDescForm::VarListClick(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString inserted = u'{' + item->text() + u'}';
    // Read before the insertion, which replaces the selection and moves the caret. With the caret
    // at 5, clicking AGE inserts the five characters "{AGE}" and selects them from 5, so typing
    // replaces the whole name.
    const int start = DescString->hasSelectedText() ? DescString->selectionStart() : DescString->cursorPosition();
    DescString->insert(inserted);
    DescString->setFocus();
    DescString->setSelection(start, int(inserted.size()));
    VarList->clearSelection();
    VarList->setCurrentItem(nullptr);
}

void TCaseDescForm::DescStringChange()
{
    // A description of spaces alone counts as blank. Disabling both buttons also blocks Escape and
    // the window's close button, because reject and closeEvent look at BitBtn1.
    const bool filled = !Trim(DescString->text()).isEmpty();
    BitBtn1->setEnabled(filled);
    BitBtn2->setEnabled(filled);
}

void TCaseDescForm::isTreeClick()
{
    GroupBox2->setTitle(isTree->isChecked() ? tr("        Grouping") : tr("        Sorting"));
}

void TCaseDescForm::Apply()
{
    // The method is public and can be called without the button, so the blank test is repeated
    // here.
    if (!BitBtn1->isEnabled())
        return;
    if (m_apply)
        m_apply(descriptor());
}

void TCaseDescForm::reject()
{
    if (BitBtn1->isEnabled())
        QDialog::reject();
}

void TCaseDescForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ApplyPageColor(this);
}

void TCaseDescForm::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open; otherwise the base class closes it by way of
    // reject.
    if (!BitBtn1->isEnabled()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
