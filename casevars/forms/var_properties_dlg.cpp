/*
 * Edits the properties, value labels and missing values of one variable at a time and can step to
 * its neighbours. LoadLabels fills the pages from VariableList and the case table and clears the
 * changed flags; the edit handlers set those flags, and SaveModifications stores what they mark.
 * Because LoadLabels drops the flags, moving to another variable, renaming, resizing and
 * converting call SaveModifications first. Closing goes through done, which saves as well. m_index
 * is the edited variable, and m_sourceIndex the one whose labels it shows, which differs when
 * labels are linked.
 */
#include "casevars/forms/var_properties_dlg.h"

#include "casevars/forms/label_order_dlg.h"

#include "casevars/forms/variable_list_dialogs.h"
#include "casevars/variable_commands.h"
#include "casevars/variable_grid.h"
#include "casevars/variables_window.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "store/forms/form_state.h"
#include "store/message_boxes.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/user_prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Qt makes push buttons in a dialog auto-default, so Enter in a line edit would press one of them.
// Switching this off lets the user press Enter in the label box without closing the dialog.
QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Gives null while no project data is loaded or the table is closed, so callers must test the
// result. The pointer refers to a member of DM and must not be kept or deleted.
DbfTable *caseTable()
{
    return DM && DM->Table1.isOpen() ? &DM->Table1 : nullptr;
}

void showStoreError(bool stored, const QString &error)
{
    if (!stored)
        ShowError(error);
}

} // namespace

// Selects the label that belongs to a stored missing value by formatting the value as the variable
// shows it and looking for exactly that text. When no entry matches, findText gives -1 and the
// list ends up with no selection.
void SelectMissingLabel(QComboBox *list, const QString &variable, const QString &value)
{
    const QString text = FormatFieldValue(variable, value);
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly));
}

TVarPropertiesDlg::TVarPropertiesDlg(VariablesWindow &window, QWidget *parent)
    : QDialog(parent), m_window(window)
{
    setObjectName(u"VarPropertiesDlg"_s);
    setWindowTitle(tr("Variable Editor"));
    setSizeGripEnabled(true);

    Pages = new QTabWidget(this);
    Pages->setObjectName(u"Pages"_s);

    // Properties
    PropertiesPage = new QWidget(Pages);
    PropertiesPage->setObjectName(u"PropertiesPage"_s);
    ShowType = new QLabel(PropertiesPage);
    ShowType->setObjectName(u"ShowType"_s);
    ShowType->setTextFormat(Qt::PlainText);
    QFont bold = ShowType->font();
    bold.setBold(true);
    ShowType->setFont(bold);
    ResizeBtn = makeButton(u"ResizeBtn"_s, tr("Resize"), PropertiesPage);
    ChangeToRTF = makeButton(u"ChangeToRTF"_s, tr("Change to RTF"), PropertiesPage);
    DisplayLabel = new QLabel(tr("Display:"), PropertiesPage);
    NbDec = new QSpinBox(PropertiesPage);
    NbDec->setObjectName(u"NbDec"_s);
    // Keeps the count within 0 to 8, so the narrowing to std::uint8_t in NbDecChange loses
    // nothing.
    NbDec->setRange(0, 8);
    DecimalsLabel = new QLabel(tr("decimals"), PropertiesPage);
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(ShowType);
    typeRow->addSpacing(5);
    typeRow->addWidget(ResizeBtn);
    typeRow->addWidget(ChangeToRTF);
    typeRow->addStretch(1);
    typeRow->addWidget(DisplayLabel);
    typeRow->addWidget(NbDec);
    typeRow->addWidget(DecimalsLabel);
    DescriptionBox = new QGroupBox(tr("Description:"), PropertiesPage);
    ShortDescS = new QLineEdit(DescriptionBox);
    ShortDescS->setObjectName(u"ShortDescS"_s);
    LongDescS = new QPlainTextEdit(DescriptionBox);
    LongDescS->setObjectName(u"LongDescS"_s);
    auto *description = new QFormLayout(DescriptionBox);
    description->addRow(tr("Short:"), ShortDescS);
    description->addRow(tr("Long:"), LongDescS);
    isReadOnly = new QCheckBox(tr("Read Only"), PropertiesPage);
    isReadOnly->setObjectName(u"isReadOnly"_s);
    auto *properties = new QVBoxLayout(PropertiesPage);
    properties->addLayout(typeRow);
    properties->addWidget(DescriptionBox, 1);
    properties->addWidget(isReadOnly);
    Pages->addTab(PropertiesPage, tr("Properties"));

    // Values
    ValuesPage = new QWidget(Pages);
    ValuesPage->setObjectName(u"ValuesPage"_s);
    LinkTo = new QComboBox(ValuesPage);
    LinkTo->setObjectName(u"LinkTo"_s);
    LinkTo->setEditable(false);
    TheLabel = new QLineEdit(ValuesPage);
    TheLabel->setObjectName(u"TheLabel"_s);
    AddBtn = makeButton(u"AddBtn"_s, tr("Add"), ValuesPage);
    RemoveBtn = makeButton(u"RemoveBtn"_s, tr("Remove"), ValuesPage);
    EditBtn = makeButton(u"EditBtn"_s, tr("Edit"), ValuesPage);
    ReorderBtn = makeButton(u"ReorderBtn"_s, tr("Reorder"), ValuesPage);
    LabelList = new QListWidget(ValuesPage);
    LabelList->setObjectName(u"LabelList"_s);
    LabelList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *values = new QGridLayout(ValuesPage);
    values->addWidget(new QLabel(tr("Link to values in:"), ValuesPage), 0, 0);
    values->addWidget(LinkTo, 0, 1, 1, 2);
    values->addWidget(new QLabel(tr("Value:"), ValuesPage), 1, 0);
    values->addWidget(TheLabel, 1, 1);
    values->addWidget(AddBtn, 1, 2);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(RemoveBtn);
    buttons->addWidget(EditBtn);
    buttons->addWidget(ReorderBtn);
    buttons->addStretch(1);
    values->addWidget(LabelList, 2, 1);
    values->addLayout(buttons, 2, 2);
    values->setRowStretch(2, 1);
    Pages->addTab(ValuesPage, tr("Values"));

    // Missing values
    MissingPage = new QWidget(Pages);
    MissingPage->setObjectName(u"MissingPage"_s);
    auto *missing = new QGridLayout(MissingPage);
    const QString captions[3] = {tr("Missing value #1:"), tr("Missing value #2:"), tr("Missing value #3:")};
    for (int i = 0; i < 3; ++i) {
        missing->addWidget(new QLabel(captions[i], MissingPage), i, 0);
        Missing[i] = new QLineEdit(MissingPage);
        Missing[i]->setObjectName(u"Missing%1"_s.arg(i + 1));
        // The same limit of 20 characters is applied again when SaveModifications stores the
        // values.
        Missing[i]->setMaxLength(20);
        // The filter sees key presses before the line edit does, which lets eventFilter refuse
        // characters that do not suit the type.
        Missing[i]->installEventFilter(this);
        MissingList[i] = new QComboBox(MissingPage);
        MissingList[i]->setObjectName(u"MissingList%1"_s.arg(i + 1));
        auto *place = new QHBoxLayout;
        place->addWidget(Missing[i]);
        place->addWidget(MissingList[i]);
        place->addStretch(1);
        missing->addLayout(place, i, 1);
        // The activated signal comes from a choice by the user only, so filling the lists in code
        // does not run MissingListChange. The index is captured by value because the loop variable
        // is gone when the slot runs.
        connect(MissingList[i], &QComboBox::activated, this, [this, i] { MissingListChange(i); });
    }
    missing->setRowStretch(3, 1);
    missing->setColumnStretch(1, 1);
    Pages->addTab(MissingPage, tr("Missing values"));
    connect(Pages, &QTabWidget::currentChanged, this, [this] {
        if (Pages->currentWidget() == MissingPage)
            MissingPageShown();
    });

    PriorBtn = makeButton(u"PriorBtn"_s, u"<"_s, this);
    Nextbtn = makeButton(u"Nextbtn"_s, u">"_s, this);
    RenameBtn = makeButton(u"RenameBtn"_s, tr("Rename"), this);
    BitBtn1 = makeButton(u"BitBtn1"_s, tr("Close"), this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(PriorBtn);
    bottom->addWidget(Nextbtn);
    bottom->addStretch(1);
    bottom->addWidget(RenameBtn);
    bottom->addWidget(BitBtn1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Pages, 1);
    layout->addLayout(bottom);
    resize(520, 420);

    connect(TheLabel, &QLineEdit::textChanged, this, &TVarPropertiesDlg::UpdateButtons);
    connect(LabelList, &QListWidget::itemSelectionChanged, this, &TVarPropertiesDlg::UpdateButtons);
    connect(AddBtn, &QPushButton::clicked, this, &TVarPropertiesDlg::AddBtnClick);
    connect(RemoveBtn, &QPushButton::clicked, this, &TVarPropertiesDlg::RemoveBtnClick);
    connect(EditBtn, &QPushButton::clicked, this, &TVarPropertiesDlg::EditBtnClick);
    connect(ReorderBtn, &QPushButton::clicked, this, &TVarPropertiesDlg::ReorderBtnClick);
    connect(LinkTo, &QComboBox::activated, this, &TVarPropertiesDlg::LinkToChange);
    connect(PriorBtn, &QPushButton::clicked, this, &TVarPropertiesDlg::PriorBtnClick);
    connect(Nextbtn, &QPushButton::clicked, this, &TVarPropertiesDlg::NextbtnClick);
    connect(RenameBtn, &QPushButton::clicked, this, &TVarPropertiesDlg::RenameBtnClick);
    connect(ResizeBtn, &QPushButton::clicked, this, &TVarPropertiesDlg::ResizeBtnClick);
    connect(ChangeToRTF, &QPushButton::clicked, this, &TVarPropertiesDlg::ChangeToRTFClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ShortDescS, &QLineEdit::textEdited, this, &TVarPropertiesDlg::VarModified);
    // Unlike textEdited on the short description, textChanged also fires when code sets the text,
    // so LoadLabels has to keep its own filling from counting as an edit.
    connect(LongDescS, &QPlainTextEdit::textChanged, this, &TVarPropertiesDlg::VarModified);
    connect(isReadOnly, &QCheckBox::clicked, this, &TVarPropertiesDlg::VarModified);
    connect(NbDec, &QSpinBox::valueChanged, this, &TVarPropertiesDlg::NbDecChange);
}

void TVarPropertiesDlg::setPageVisible(QWidget *page, bool visible)
{
    Pages->setTabVisible(Pages->indexOf(page), visible);
}

// Derives the kind from the translated type text that LoadLabels stored, so the words here must
// match those of VariableTypeText in each language. Any other text, a labelled variable's
// included, gives Text.
MissingKind TVarPropertiesDlg::missingKind() const
{
    if (m_typeText == tr("Floating point"))
        return MissingKind::Float;
    if (m_typeText == tr("Integer"))
        return MissingKind::Integer;
    return MissingKind::Text;
}

// Shows the named variable and makes it the current one. Edits not yet stored are dropped with
// their flags, so callers save first when they want to keep them. An unknown name leaves m_index
// negative, which makes the saving, renaming and resizing handlers return at once.
void TVarPropertiesDlg::LoadLabels(const QString &name)
{
    m_loading = true;
    // Runs on each way out, the early returns included. Without it m_loading could stay set and
    // later edits would be ignored. The flags are cleared last, so that signals raised while
    // filling leave no false change behind.
    const auto loaded = qScopeGuard([this] {
        m_loading = false;
        m_labelsChanged = false;
        m_missingChanged = false;
        m_propertiesChanged = false;
    });
    m_name = name;
    m_index = VarIndex(name);
    // The variable owns its labels until a valid link to another one is found further down.
    m_sourceIndex = m_index;
    DbfTable *table = caseTable();
    if (m_index < 0 || !table)
        return;
    const VariableInfo &info = VariableList.at(m_index);
    {
        const QSignalBlocker blockShort(ShortDescS);
        const QSignalBlocker blockLong(LongDescS);
        isReadOnly->setChecked(info.ReadOnly != 0);
        ShortDescS->setText(info.ShortDescription);
        LongDescS->setPlainText(info.LongDescription);
    }

    // The dialog is reused for one variable after another, so everything tied to a type is hidden
    // first and the switch shows only what fits the new one.
    for (QWidget *widget : {static_cast<QWidget *>(DisplayLabel), static_cast<QWidget *>(NbDec),
                            static_cast<QWidget *>(DecimalsLabel), static_cast<QWidget *>(ResizeBtn),
                            static_cast<QWidget *>(ChangeToRTF)})
        widget->hide();
    setPageVisible(MissingPage, false);
    const int field = table->fieldIndex(name);
    if (field < 0)
        return;
    const TableField &f = table->field(field);
    const VarDataType type = VarDataTypeOf(f);
    m_typeText = VariableTypeText(f, HasValueLabels(m_index),
                                  type == VarDataType::Blob && IsDocumentField(*table, name));
    // The type text may hold a doubled ampersand, as captions need it. This label is plain text
    // and would show both, so \"A && B\" is turned into \"A & B\".
    ShowType->setText(QString(m_typeText).replace(u"&&"_s, u"&"_s));
    switch (type) {
    case VarDataType::String:
        ResizeBtn->show();
        setPageVisible(MissingPage, true);
        break;
    case VarDataType::SmallInt:
    case VarDataType::Integer:
        setPageVisible(MissingPage, true);
        break;
    case VarDataType::Float: {
        // NbDec reports a value set by code too; without the blocker, showing a variable would run
        // NbDecChange.
        const QSignalBlocker block(NbDec);
        NbDec->setValue(info.Decimals);
        DisplayLabel->show();
        NbDec->show();
        DecimalsLabel->show();
        setPageVisible(MissingPage, true);
        break;
    }
    case VarDataType::Memo:
        ChangeToRTF->show();
        break;
    default:
        break;
    }

    LinkTo->clear();
    LinkTo->addItem(tr("<none>"));
    // Offers only variables that have label lines of their own, and never the variable itself. One
    // that merely links to another has none to offer unless it also keeps its own lines.
    for (int i = 0; i < VariableList.size(); ++i) {
        if (i != m_index && !VariableList.at(i).ValueLabels.isEmpty())
            LinkTo->addItem(VariableList.at(i).Name);
    }
    LinkTo->setCurrentIndex(0);
    const bool labelled = HasValueLabels(m_index);
    setPageVisible(ValuesPage, labelled);
    if (!labelled)
        Pages->setCurrentWidget(PropertiesPage);

    const QString caseId = QString::fromUtf16(CaseIdFieldName);
    // Prior stops at the case identifier field, so that it cannot be reached by stepping back from
    // the variable after it. With that field at index 0, the button is disabled at index 1.
    PriorBtn->setEnabled(m_index > 0 && VariableList.at(m_index - 1).Name != caseId);
    Nextbtn->setEnabled(m_index < VariableList.size() - 1);

    // A link counts only if it is within the list and does not point back to the variable itself;
    // otherwise the own labels stay the source and LinkTo stays on its first entry.
    if (info.LabelLink >= 0 && info.LabelLink < VariableList.size() && info.LabelLink != m_index) {
        m_sourceIndex = info.LabelLink;
        const int item = LinkTo->findText(VariableList.at(m_sourceIndex).Name, Qt::MatchExactly);
        if (item >= 0)
            LinkTo->setCurrentIndex(item);
    }
    LabelList->clear();
    LabelList->addItems(OfferedLabels(m_index));
    setWindowTitle(tr("Variable Properties Editor - %1").arg(name));

    // A variable that uses another's labels shows and stores its own missing values.
    fillMissingValues({info.Missing1, info.Missing2, info.Missing3});
    UpdateButtons();
}

// Stores each group of edits whose flag is set and then clears the flags, so a second call without
// new edits writes nothing. A store error is shown, but the method goes on with the next group.
void TVarPropertiesDlg::SaveModifications()
{
    if (m_index < 0 || m_index >= VariableList.size())
        return;
    QString error;
    bool changed = false;
    VariableInfo &own = VariableList[m_index];
    if (m_propertiesChanged) {
        const QString shortText = ShortDescS->text();
        const QString longText = LongDescS->toPlainText();
        const std::uint8_t readOnly = isReadOnly->isChecked() ? 1 : 0;
        // The flag only says that something was touched. Comparing with the stored values avoids a
        // write when the user typed a text and then restored it.
        if (own.ShortDescription != shortText || own.LongDescription != longText || own.ReadOnly != readOnly) {
            own.ShortDescription = shortText;
            own.LongDescription = longText;
            own.ReadOnly = readOnly;
            showStoreError(SaveVarStructure(&error), error);
            changed = true;
        }
        m_propertiesChanged = false;
    }
    // Labels go before missing values, so that a label just added is stored by the time the
    // missing values are.
    if (m_labelsChanged) {
        storeLabels();
        changed = true;
    }
    if (m_missingChanged) {
        FixMissing();
        VariableInfo &info = VariableList[m_index];
        info.Missing1 = Trim(Missing[0]->text()).left(20);
        info.Missing2 = Trim(Missing[1]->text()).left(20);
        info.Missing3 = Trim(Missing[2]->text()).left(20);
        showStoreError(SaveVarStructure(&error), error);
        changed = true;
    }
    m_labelsChanged = false;
    m_missingChanged = false;
    if (changed)
        ProjectModified = true;
}

// Hands the labels to the variable in the order of the list on the page, together with the link,
// and then writes both the variable structure and the value labels.
void TVarPropertiesDlg::storeLabels()
{
    QString error;
    // Entry 0 is the \"none\" entry, so it and an empty selection both give -1, which means no
    // link.
    const int link = LinkTo->currentIndex() <= 0 ? -1 : VarIndex(LinkTo->currentText());
    QStringList listed;
    for (int i = 0; i < LabelList->count(); ++i)
        listed << LabelList->item(i)->text();
    StoreLabelList(m_index, link, listed);
    // The case list may show these labels in its case descriptions; it is marked for reloading
    // only when it does.
    if (DescriptorShowsLabelsOf(m_name, m_window.CaseGrouping(), m_window.CaseDescriptionTemplate()))
        CaseListReload = true;
    showStoreError(SaveVarStructure(&error), error);
    showStoreError(SaveValueLabels(&error), error);
    m_labelsChanged = false;
    ProjectModified = true;
}

// Fills both the line edits and the lists but shows only one kind: lists for a labelled variable,
// line edits for the others. The hidden line edits still matter, because SaveModifications reads
// the values from them and not from the lists.
void TVarPropertiesDlg::fillMissingValues(const std::array<QString, 3> &values)
{
    const bool lists = m_typeText == tr("Nominal/Ordinal");
    // The widest label sets one width for all three lists, with 30 as the least and 30 more added
    // below. A widest label of 80 pixels gives 110, and no labels at all give 60.
    int width = 30;
    const QFontMetrics metrics(MissingList[0]->font());
    for (int i = 0; i < LabelList->count(); ++i)
        width = std::max(width, metrics.horizontalAdvance(LabelList->item(i)->text()));
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(MissingList[i]);
        Missing[i]->setText(values[i]);
        Missing[i]->setVisible(!lists);
        MissingList[i]->setVisible(lists);
        MissingList[i]->clear();
        // The blank first entry stands for no missing value, so the labels start at index 1.
        MissingList[i]->addItem(QString());
        for (int row = 0; row < LabelList->count(); ++row)
            MissingList[i]->addItem(LabelList->item(row)->text());
        MissingList[i]->setFixedWidth(width + 30);
        SelectMissingLabel(MissingList[i], m_name, values[i]);
    }
}

void TVarPropertiesDlg::MissingPageShown()
{
    // Labels added, edited or removed on the Values page are offered at once: stored first, so that a new
    // label has its code, the missing values typed or chosen so far kept.
    if (m_loading || m_index < 0 || !m_labelsChanged)
        return;
    storeLabels();
    fillMissingValues({Missing[0]->text(), Missing[1]->text(), Missing[2]->text()});
}

// Add depends on the trimmed text, so blanks alone do not enable it. Edit needs exactly one
// selected label, Remove at least one and Reorder at least two in the list.
void TVarPropertiesDlg::UpdateButtons()
{
    const int selected = int(LabelList->selectedItems().size());
    RemoveBtn->setEnabled(selected > 0);
    EditBtn->setEnabled(selected == 1);
    AddBtn->setEnabled(!Trim(TheLabel->text()).isEmpty());
    ReorderBtn->setEnabled(LabelList->count() > 1);
}

void TVarPropertiesDlg::AddBtnClick()
{
    const QString label = Trim(TheLabel->text());
    if (label.isEmpty())
        return;
    LabelList->addItem(label);
    TheLabel->clear();
    m_labelsChanged = true;
    UpdateButtons();
}

// Works on row numbers instead of the selected items, so that the labels can be removed from the
// bottom up.
void TVarPropertiesDlg::RemoveBtnClick()
{
    QList<int> rows;
    for (const QListWidgetItem *item : LabelList->selectedItems())
        rows << LabelList->row(item);
    std::sort(rows.begin(), rows.end());
    // Removing from the end keeps the remaining row numbers valid: of rows 1 and 3, taking 1 first
    // would move the other to 2. takeItem hands the item over to the caller, so it has to be
    // deleted here.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        delete LabelList->takeItem(*it);
    if (!rows.isEmpty())
        m_labelsChanged = true;
    UpdateButtons();
}

// Renames the label in the lines of its owner, which is another variable when the labels are
// linked. That change is made in memory at once; writing it waits for SaveModifications. Cancel,
// an empty text or an unchanged one leaves everything as it was.
void TVarPropertiesDlg::EditBtnClick()
{
    const QList<QListWidgetItem *> selected = LabelList->selectedItems();
    if (selected.size() != 1 || m_sourceIndex < 0 || m_sourceIndex >= VariableList.size())
        return;
    QListWidgetItem *item = selected.first();
    const QString old = item->text();
    QString value = old;
    if (!PromptInput(tr("Edit label"), tr("Label:"), value))
        return;
    value = Trim(value);
    if (value.isEmpty() || value == old)
        return;
    (void)RenameLabelInLines(VariableList[m_sourceIndex].ValueLabels, old, value);   // listed from these lines
    item->setText(value);
    m_labelsChanged = true;
}

void TVarPropertiesDlg::ReorderBtnClick()
{
    // The labels as the page shows them are stored first: the order dialog reads them from the variables.
    SaveModifications();
    if (m_index < 0 || m_sourceIndex < 0 || m_sourceIndex >= VariableList.size())
        return;
    const QString name = m_name;
    TLabelOrderDlg dialog(&m_window, this);
    dialog.PrepareData(m_sourceIndex);
    if (dialog.exec() == QDialog::Accepted) {
        // A new order may change what the case list shows, and the page has to be filled again
        // from the variables the dialog worked on.
        CaseListReload = true;
        LoadLabels(name);
        UpdateButtons();
    }
}

void TVarPropertiesDlg::LinkToChange()
{
    if (m_loading || m_index < 0)
        return;
    const int link = LinkTo->currentIndex() <= 0 ? -1 : VarIndex(LinkTo->currentText());
    // The link must be in VariableList before LoadLabels runs, because that is where it finds
    // whose labels to list.
    VariableList[m_index].LabelLink = link;
    LoadLabels(m_name);
    // Set after loading, since LoadLabels clears the flag on its way out and the new link would
    // then not be stored.
    m_labelsChanged = true;
}

// Saves before stepping, as loading the next variable clears the changed flags. With five
// variables, index 4 is the last: 4 + 1 reaches the size and the method returns.
void TVarPropertiesDlg::NextbtnClick()
{
    SaveModifications();
    if (m_index + 1 >= VariableList.size())
        return;
    LoadLabels(VariableList.at(m_index + 1).Name);
    UpdateButtons();
}

void TVarPropertiesDlg::PriorBtnClick()
{
    SaveModifications();
    if (m_index <= 0)
        return;
    LoadLabels(VariableList.at(m_index - 1).Name);
    UpdateButtons();
}

// Ignores the signals that come from LoadLabels filling the controls.
void TVarPropertiesDlg::VarModified()
{
    if (!m_loading)
        m_propertiesChanged = true;
}

// The decimals are stored at once, not on leaving the variable like the other properties.
// ReadRecord is called after the new count is in VariableList, so that it already finds it there.
void TVarPropertiesDlg::NbDecChange()
{
    if (m_loading || m_index < 0)
        return;
    VariableList[m_index].Decimals = std::uint8_t(NbDec->value());
    QString error;
    showStoreError(SaveVarStructure(&error), error);
    ProjectModified = true;
    m_window.ReadRecord(false, 0, false);
    m_propertiesChanged = true;
}

// Pending edits are stored under the old name first, because the reload at the end would drop
// them. A cancelled dialog, an unchanged name, a refused name and one already in the table each
// end the method before the rename.
void TVarPropertiesDlg::RenameBtnClick()
{
    DbfTable *table = caseTable();
    if (!table || m_index < 0)
        return;
    SaveModifications();
    TSetNameDlg dialog(this);
    dialog.setWindowTitle(tr("Rename variable %1").arg(m_name));
    dialog.VarName->setText(m_name);
    dialog.VarName->selectAll();
    // RunSetName, when set, takes the place of the modal dialog and must give the same kind of
    // result.
    const int result = RunSetName ? RunSetName(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    const QString newName = dialog.VarName->text();
    if (newName == m_name)
        return;
    const QString refused = CheckNewVariableName(newName);
    if (!refused.isEmpty()) {
        ShowError(refused);
        return;
    }
    if (table->fieldIndex(newName) >= 0) {
        ShowError(tr("Variable name already exists!"));
        return;
    }
    const RenameOutcome outcome = RenameVariableCommand(m_window, m_name, newName);
    // If the rename did not go through, the variable still has its old name and is loaded again
    // under it.
    LoadLabels(outcome == RenameOutcome::Renamed ? newName : m_name);
}

// Changes the width of a string field. The pending edits are stored before the size is asked for,
// so they are kept even if the user then cancels. The same size again does nothing.
void TVarPropertiesDlg::ResizeBtnClick()
{
    DbfTable *table = caseTable();
    if (!table || m_index < 0)
        return;
    const int field = table->fieldIndex(m_name);
    if (field < 0)
        return;
    SaveModifications();
    const int width = table->field(field).width;
    TResizeStringDlg dialog(this);
    dialog.SizeVar->setValue(width);
    const int result = RunResize ? RunResize(dialog) : dialog.exec();
    const int size = dialog.SizeVar->value();
    if (result != QDialog::Accepted || size == width)
        return;
    // Only shrinking can cut texts. From 20 to 10 the values longer than 10 bytes are counted, and
    // the question is asked if there are some; from 10 to 20 nothing is asked.
    if (size < width) {
        const int longer = CountLongerValues(m_name, size);
        if (longer > 0
            && !AskYesNo(tr("%n values of %1 are longer than %2 bytes and would be cut. Do you want to go on?", nullptr, longer)
                             .arg(m_name, QString::number(size))))
            return;
    }
    setEnabled(false);
    // Enables the dialog again on leaving the method, whatever the result of the restructure.
    const auto enable = qScopeGuard([this] { setEnabled(true); });
    (void)ResizeStringVariable(m_window, m_name, size);   // the restructure tells its own failure
    LoadLabels(m_name);
}

// The question comes before saving, so a No leaves the edits pending and unstored. After the
// change the variable is loaded again, because its type decides which buttons and pages are shown.
void TVarPropertiesDlg::ChangeToRTFClick()
{
    if (m_index < 0)
        return;
    if (!AskYesNo(tr("Are you sure you want to change this plain text memo variable to a Rich Text (codable) "
                     "document variable?")))
        return;
    SaveModifications();
    (void)ChangeMemoToDocument(m_window, m_name);   // the restructure tells its own failure
    LoadLabels(m_name);
}

// Carries a choice from the list over to the hidden line edit as the label's code, since that is
// the value that gets stored. The blank entry or no selection clears it.
void TVarPropertiesDlg::MissingListChange(int list)
{
    if (m_loading || list < 0 || list > 2)
        return;
    const int item = MissingList[list]->currentIndex();
    if (item <= 0)
        Missing[list]->clear();
    else
        Missing[list]->setText(CodeOfLabel(m_index, MissingList[list]->currentText()));
    FixMissing();
    m_missingChanged = true;
}

// Passes the three values and the three list selections through their correcting functions and
// puts the results back, so that the controls show what will be stored.
void TVarPropertiesDlg::FixMissing()
{
    // The functions change their arguments in place, so they work on copies. The global one needs
    // its leading colons because this method has the same name and would hide it.
    QString values[3] = {Missing[0]->text(), Missing[1]->text(), Missing[2]->text()};
    ::FixMissing(values[0], values[1], values[2]);
    for (int i = 0; i < 3; ++i)
        Missing[i]->setText(values[i]);
    int selections[3] = {MissingList[0]->currentIndex(), MissingList[1]->currentIndex(),
                         MissingList[2]->currentIndex()};
    FixMissingSelections(selections[0], selections[1], selections[2]);
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(MissingList[i]);
        // A list without a selection has index -1 and is set to the blank entry at 0.
        MissingList[i]->setCurrentIndex(selections[i] < 0 ? 0 : selections[i]);
    }
}

// The saved form state is restored at the first showing only, so hiding and showing the dialog
// again keeps the size the user has given it.
void TVarPropertiesDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!FirstActivation)
        return;
    FirstActivation = false;
    RestoreFormState(this);
}

// QDialog sends accept and reject through here, so Escape saves the edits just as Close does.
// There is no way to leave the dialog that discards them.
void TVarPropertiesDlg::done(int result)
{
    SaveModifications();
    SaveFormState(this);
    QDialog::done(result);
}

// Checks each character typed into a missing value box against the variable's type and swallows
// those that do not fit. Everything else goes on to the normal handling.
bool TVarPropertiesDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        for (int i = 0; i < 3; ++i) {
            if (watched != Missing[i])
                continue;
            // Set for any key in the box, before the character is judged. Backspace changes the
            // value too but yields no printable character, so it would be missed further down.
            m_missingChanged = true;
            const auto *key = static_cast<QKeyEvent *>(event);
            const QString text = key->text();
            // Editing keys and shortcuts such as Ctrl+V are let through, because only a single
            // printable character can be judged by its position.
            if (text.size() != 1 || !text.at(0).isPrint()
                || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                break;
            // A typed character replaces the selection, so it lands where the selection starts.
            // With all of \"15\" selected and the cursor at 2, the position to check is 0.
            const int caret = Missing[i]->hasSelectedText() ? Missing[i]->selectionStart()
                                                            : Missing[i]->cursorPosition();
            // Returning true ends the event here, so the line edit never receives the refused
            // character.
            if (!FilterMissingKey(missingKind(), text.at(0), caret, QLocale().decimalPoint().at(0)))
                return true;
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
