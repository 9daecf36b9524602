/*
 * Collects variable definitions in a grid, one per row, and turns them into variables of the open
 * project or into a new project, depending on BlankProjectMode. The input fields are checked and
 * packed into a row on Add. Create reads the rows back through Definitions() and clears the grid
 * once that has succeeded. For a nominal variable, the value editor returns either typed labels or
 * the name of a variable to link to, held in ValueList and LinkToVar until Add. An empty grid
 * still has one blank row, so code that needs the number of definitions must use definedRows(),
 * not rowCount().
 */
#include "casevars/forms/variable_definition_dlg.h"

#include "store/forms/form_state.h"
#include "store/folders.h"
#include "store/message_boxes.h"
#include "store/project/data_module.h"
#include "store/project/variables.h"
#include "store/user_prompt.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The flags leave out ItemIsEditable, so a definition's text changes only through the dialog's own
// handlers. The table owns the item once it is set.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// Signals are connected only after every widget exists and has its starting value, so no handler
// runs on a half-built dialog. The two calls at the end then bring visibility and buttons in line
// by hand.
TNewFileForm::TNewFileForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"NewFileForm"_s);
    setWindowTitle(tr("Variable Definition"));
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);

    auto *identification = new QGroupBox(tr("Identification:"), this);
    auto *form = new QGridLayout(identification);
    varName = new QLineEdit(identification);
    varName->setObjectName(u"varName"_s);
    varName->setMaxLength(10);
    varDesc = new QLineEdit(identification);
    varDesc->setObjectName(u"varDesc"_s);
    DataType = new QComboBox(identification);
    DataType->setObjectName(u"DataType"_s);
    DataType->addItems(DefinitionTypeItems());
    // No type is chosen at first; varNameChange() keeps Add disabled while the index is -1.
    DataType->setCurrentIndex(-1);
    isInteger = new QRadioButton(tr("Integer"), identification);
    isInteger->setChecked(true);
    isFloat = new QRadioButton(tr("Floating point"), identification);
    NbDecLabel = new QLabel(tr("Number of decimals:"), identification);
    VarNbDec = new QSpinBox(identification);
    VarNbDec->setRange(0, 8);
    VarNbDec->setValue(2);
    StringLenLabel = new QLabel(tr("Length:"), identification);
    StringLen = new QSpinBox(identification);
    StringLen->setRange(1, 255);
    StringLen->setValue(10);
    ValuesLabel = new QLabel(tr("Values:"), identification);
    ValueList = new QComboBox(identification);
    ValueList->setObjectName(u"ValueList"_s);
    EditBtn = new QPushButton(tr("Edit..."), identification);
    EditBtn->setObjectName(u"EditBtn"_s);
    form->addWidget(new QLabel(tr("Variable name:"), identification), 0, 0);
    form->addWidget(varName, 0, 1);
    form->addWidget(new QLabel(tr("Data type:"), identification), 0, 2);
    form->addWidget(DataType, 0, 3);
    form->addWidget(new QLabel(tr("Description:"), identification), 1, 0);
    form->addWidget(varDesc, 1, 1, 1, 3);
    auto *details = new QHBoxLayout;
    for (QWidget *widget : std::initializer_list<QWidget *>{isInteger, isFloat, NbDecLabel, VarNbDec, StringLenLabel,
                                                            StringLen, ValuesLabel, ValueList, EditBtn})
        details->addWidget(widget);
    details->addStretch();
    form->addLayout(details, 2, 0, 1, 4);
    layout->addWidget(identification);

    auto *rowButtons = new QHBoxLayout;
    AddVarBtn = new QPushButton(tr("Add"), this);
    AddVarBtn->setObjectName(u"AddVarBtn"_s);
    RemoveBtn = new QPushButton(tr("Remove"), this);
    RemoveBtn->setObjectName(u"RemoveBtn"_s);
    UpBtn = new QPushButton(u"\u2191"_s, this);
    UpBtn->setObjectName(u"UpBtn"_s);
    DownBtn = new QPushButton(u"\u2193"_s, this);
    DownBtn->setObjectName(u"DownBtn"_s);
    rowButtons->addStretch();
    rowButtons->addWidget(AddVarBtn);
    rowButtons->addWidget(RemoveBtn);
    rowButtons->addStretch();
    rowButtons->addWidget(UpBtn);
    rowButtons->addWidget(DownBtn);
    layout->addLayout(rowButtons);

    VarGrid = new QTableWidget(1, 4, this);
    VarGrid->setObjectName(u"VarGrid"_s);
    VarGrid->setHorizontalHeaderLabels({tr(" VARIABLE NAME"), tr(" DATA TYPE"), tr(" DESCRIPTION"), QString()});
    VarGrid->verticalHeader()->hide();
    // The hidden column carries each definition's detail text, which Definitions() reads back with
    // the visible columns. It must move and be cleared together with them.
    VarGrid->setColumnHidden(3, true);
    VarGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    VarGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    VarGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VarGrid->horizontalHeader()->setStretchLastSection(false);
    VarGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    VarGrid->setColumnWidth(0, VarGrid->fontMetrics().horizontalAdvance(tr(" VARIABLE NAME")) + 24);
    VarGrid->setColumnWidth(1, VarGrid->fontMetrics().horizontalAdvance(u"Nominal/Ordinal"_s) + 24);
    VarGrid->setWordWrap(false);
    for (int column = 0; column < 4; ++column)
        VarGrid->setItem(0, column, cell(QString()));
    layout->addWidget(VarGrid, 1);

    auto *bottom = new QHBoxLayout;
    CreateBtn = new QPushButton(tr("Create"), this);
    CreateBtn->setObjectName(u"CreateBtn"_s);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    bottom->addStretch();
    bottom->addWidget(CreateBtn);
    bottom->addWidget(CancelBtn);
    layout->addLayout(bottom);

    // textEdited comes only from the user's typing, so the setText() inside varNameEdited() does
    // not call it again. textChanged also follows changes made in code, which keeps the Add button
    // right after a clear().
    connect(varName, &QLineEdit::textEdited, this, &TNewFileForm::varNameEdited);
    connect(varName, &QLineEdit::textChanged, this, &TNewFileForm::varNameChange);
    connect(DataType, &QComboBox::currentIndexChanged, this, &TNewFileForm::DataTypeChange);
    // Listening to one radio button is enough: the two share a parent and exclude each other, so
    // choosing either one toggles isInteger.
    connect(isInteger, &QRadioButton::toggled, this, &TNewFileForm::DataTypeChange);
    connect(AddVarBtn, &QPushButton::clicked, this, &TNewFileForm::AddVarBtnClick);
    connect(RemoveBtn, &QPushButton::clicked, this, &TNewFileForm::RemoveBtnClick);
    connect(UpBtn, &QPushButton::clicked, this, &TNewFileForm::UpBtnClick);
    connect(DownBtn, &QPushButton::clicked, this, &TNewFileForm::DownBtnClick);
    connect(EditBtn, &QPushButton::clicked, this, &TNewFileForm::EditBtnClick);
    connect(CreateBtn, &QPushButton::clicked, this, &TNewFileForm::CreateBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        ClearData();
        reject();
    });
    connect(VarGrid, &QTableWidget::currentCellChanged, this, [this](int row) { UpdateButton(row); });
    resize(640, 460);
    DataTypeChange();
    UpdateButton(VarGrid->currentRow());
}

// Filters the whole text, not just the last key, so pasted text is covered too. Each character is
// tested against its position in the kept text: in "1ab" with the caret at 3, the "1" is dropped,
// "a" is then tested as the first character, and the result is "AB" with the caret at 2.
void TNewFileForm::varNameEdited(const QString &text)
{
    // Only letters and "_" first, then letters, digits and "_"; shown in upper case.
    QString kept;
    int caret = varName->cursorPosition();
    for (int i = 0; i < text.size(); ++i) {
        if (DefinitionNameKeyAccepted(text.at(i), int(kept.size())))
            kept += text.at(i).toUpper();
        else if (i < caret)
            --caret;
    }
    // setText() moves the caret to the end, so it is called only when something was dropped or
    // upper-cased, and the caret is put back afterwards.
    if (kept != text) {
        varName->setText(kept);
        varName->setCursorPosition(qBound(0, caret, int(kept.size())));
    }
}

// An empty name in the first row means that the grid holds just its blank placeholder row, which
// counts as 0.
int TNewFileForm::definedRows() const
{
    const QTableWidgetItem *first = VarGrid->item(0, 0);
    return first && !first->text().isEmpty() ? VarGrid->rowCount() : 0;
}

// Decides whether Add is possible: a name and a type are needed, and a nominal variable also needs
// labels or a link. LinkToVar and ValueList have no signal connected here, so code that changes
// them has to call this, directly or through DataTypeChange().
void TNewFileForm::varNameChange()
{
    const int type = DataType->currentIndex();
    bool add = !varName->text().isEmpty() && type >= 0;
    if (type == KindNominal && ValueList->count() == 0 && LinkToVar.trimmed().isEmpty())
        add = false;
    AddVarBtn->setEnabled(add);
    UpdateButton(VarGrid->currentRow());
}

// Takes the row as a parameter because the grid's signal supplies the new one. With three
// definitions, row 0 can only move down, row 2 only up, and row 1 both ways; with no row selected
// (-1), only Create can stay enabled.
void TNewFileForm::UpdateButton(int row)
{
    const bool filled = definedRows() > 0;
    DownBtn->setEnabled(filled && row >= 0 && row < VarGrid->rowCount() - 1);
    UpBtn->setEnabled(filled && row > 0);
    RemoveBtn->setEnabled(filled && row >= 0);
    CreateBtn->setEnabled(filled);
}

// Shows just the fields that the chosen type uses. It ends in varNameChange() because the type
// also decides whether Add is allowed.
void TNewFileForm::DataTypeChange()
{
    const int type = DataType->currentIndex();
    isInteger->setVisible(type == KindNumeric);
    isFloat->setVisible(type == KindNumeric);
    NbDecLabel->setVisible(type == KindNumeric && isFloat->isChecked());
    VarNbDec->setVisible(type == KindNumeric && isFloat->isChecked());
    ValuesLabel->setVisible(type == KindNominal);
    ValueList->setVisible(type == KindNominal);
    EditBtn->setVisible(type == KindNominal);
    StringLenLabel->setVisible(type == KindShortString);
    StringLen->setVisible(type == KindShortString);
    varNameChange();
}

void TNewFileForm::AddVarBtnClick()
{
    const QString name = varName->text();
    QStringList rows;
    for (int row = 0; row < definedRows(); ++row)
        rows << VarGrid->item(row, 0)->text();
    // Existing field names matter only when adding to an open table; a blank project has none, so
    // the new name is then compared with the grid's rows alone.
    const QStringList fields = !BlankProjectMode && DM && DM->Table1.isOpen() ? DM->Table1.fieldNames() : QStringList();
    const DefinitionNameProblem problem = CheckDefinitionName(name, rows, fields, BlankProjectMode);
    if (problem != DefinitionNameProblem::None) {
        ShowInfo(DefinitionNameMessage(problem, name));
        return;
    }
    QStringList values;
    for (int i = 0; i < ValueList->count(); ++i)
        values << ValueList->itemText(i);
    const int type = DataType->currentIndex();
    if (type == KindNominal && values.isEmpty() && LinkToVar.trimmed().isEmpty())
        return;   // labels or a link are needed
    const VariableDefinition definition = MakeDefinition(name, type, varDesc->text(), isFloat->isChecked(),
                                                         VarNbDec->value(), StringLen->value(), values, LinkToVar);
    // The first definition overwrites the blank placeholder row; later ones are appended. With two
    // definitions present, row is 2 and a row is inserted there before its cells are filled.
    const int row = definedRows() == 0 ? 0 : VarGrid->rowCount();
    if (row > 0)
        VarGrid->insertRow(row);
    const QStringList texts = {definition.name, definition.typeText, definition.description, definition.detail};
    for (int column = 0; column < 4; ++column)
        VarGrid->setItem(row, column, cell(texts.at(column)));
    VarGrid->setCurrentCell(row, 0);
    varName->clear();
    varDesc->clear();
    // The decimals, the length and the integer or floating point choice are not reset, so the next
    // variable starts from the previous settings.
    DataType->setCurrentIndex(-1);
    // Labels and link belong to the variable just added; left in place, they would be offered for
    // the next nominal one.
    LinkToVar.clear();
    ValueList->clear();
    varName->setFocus();
    DataTypeChange();
    UpdateButton(VarGrid->currentRow());
}

// takeItem() hands over an item without deleting it, whereas setItem() deletes whatever the cell
// still holds. Both items are therefore taken out before either is put back.
void TNewFileForm::swapRows(int a, int b)
{
    for (int column = 0; column < 4; ++column) {
        QTableWidgetItem *first = VarGrid->takeItem(a, column);
        QTableWidgetItem *second = VarGrid->takeItem(b, column);
        VarGrid->setItem(a, column, second);
        VarGrid->setItem(b, column, first);
    }
    // The selection follows the row that came from a, so repeated clicks on Up or Down keep moving
    // the same variable.
    VarGrid->setCurrentCell(b, 0);
}

void TNewFileForm::UpBtnClick()
{
    const int row = VarGrid->currentRow();
    if (row > 0 && definedRows() > 0)
        swapRows(row, row - 1);
}

void TNewFileForm::DownBtnClick()
{
    const int row = VarGrid->currentRow();
    // definedRows() is 0 for an empty grid, so this one test rejects both the last row and the
    // placeholder row.
    if (row >= 0 && row + 1 < definedRows())
        swapRows(row, row + 1);
}

void TNewFileForm::RemoveBtnClick()
{
    const int row = VarGrid->currentRow();
    if (row < 0 || definedRows() == 0)
        return;
    // The last row is blanked instead of removed: definedRows() reads row 0, and AddVarBtnClick()
    // writes the first definition there without inserting a row.
    if (VarGrid->rowCount() == 1) {
        for (int column = 0; column < 4; ++column)
            VarGrid->setItem(0, column, cell(QString()));
    } else {
        VarGrid->removeRow(row);
    }
    // Blanking the only row leaves the current cell where it was and sends no signal, so the
    // buttons are refreshed by hand.
    UpdateButton(VarGrid->currentRow());
}

// Returns the definitions in grid order, which the user sets with Up and Down, and an empty list
// when only the placeholder row is there.
QList<VariableDefinition> TNewFileForm::Definitions() const
{
    QList<VariableDefinition> rows;
    for (int row = 0; row < definedRows(); ++row)
        rows << VariableDefinition{VarGrid->item(row, 0)->text(), VarGrid->item(row, 1)->text(),
                                   VarGrid->item(row, 2)->text(), VarGrid->item(row, 3)->text()};
    return rows;
}

// The editor works on copies of the labels, link and rows, so cancelling it leaves this dialog's
// values as they were.
void TNewFileForm::EditBtnClick()
{
    QStringList values;
    for (int i = 0; i < ValueList->count(); ++i)
        values << ValueList->itemText(i);
    TValueEditForm editor(values, LinkToVar, Definitions(), this);
    if (editor.exec() == QDialog::Accepted) {
        ValueList->clear();
        LinkToVar = editor.Link();
        // With a link, the list shows the labels of the linked variable, looked up among the
        // project's variables or the rows defined here; without one, it shows the lines typed in
        // the editor.
        ValueList->addItems(LinkToVar.isEmpty() ? editor.Values() : LinkedLabels(LinkToVar, Definitions(), BlankProjectMode));
        ValueList->setCurrentIndex(ValueList->count() > 0 ? 0 : -1);
    }
    // The new labels or link may have made Add possible, or no longer possible.
    DataTypeChange();
}

// Goes back to the single blank row that the other methods expect, and drops any half-entered
// variable along with the rows.
void TNewFileForm::ClearData()
{
    VarGrid->setRowCount(1);
    for (int column = 0; column < 4; ++column)
        VarGrid->setItem(0, column, cell(QString()));
    varName->clear();
    varDesc->clear();
    DataType->setCurrentIndex(-1);
    ValueList->clear();
    LinkToVar.clear();
}

bool TNewFileForm::createInProject()
{
    if (!Window)
        return false;
    return AddDefinedVariables(*Window, Definitions(), RowProgress);
}

// Returns false for a cancelled file prompt, a refused replacement and a failed creation alike;
// the caller treats them all as "not created".
bool TNewFileForm::createBlankProject()
{
    QString chosen;
    if (!PromptSaveFile(tr("New project"), ProjectsFolder, tr("Tessera file (*.tsp)"), chosen) || chosen.isEmpty())
        return false;
    const QString package = BlankProjectPackageName(chosen);
    // The file dialog asked about the name it returned; a name this dialog completed is asked about here.
    if (package != chosen && QFileInfo::exists(package)
        && !AskYesNo(tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(package).fileName())))
        return false;
    QString error;
    if (!CreateBlankProject(Definitions(), WorkingFolder, package, Steps, &error)) {
        // An empty error text means there is nothing to show, and the failure is then passed on
        // without a message.
        if (!error.isEmpty())
            ShowError(error);
        return false;
    }
    return true;
}

void TNewFileForm::CreateBtnClick()
{
    if (definedRows() == 0)
        return;
    const bool created = BlankProjectMode ? createBlankProject() : createInProject();
    // A project that could not be made keeps the dialog open with its rows.
    if (!created)
        return;
    // Clearing must wait until creation has succeeded, because both ways of creating read their
    // definitions from the grid.
    ClearData();
    accept();
}

// Value editor

TValueEditForm::TValueEditForm(const QStringList &values, const QString &link, const QList<VariableDefinition> &rows,
                               QWidget *parent)
    : QDialog(parent), m_rows(rows)
{
    setObjectName(u"ValueEditForm"_s);
    setWindowTitle(tr("Value editor"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Link to values in:"), this));
    LinkTo = new QComboBox(this);
    LinkTo->setObjectName(u"LinkTo"_s);
    top->addWidget(LinkTo, 1);
    layout->addLayout(top);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    // One label per line; Values() splits the text the same way.
    Memo1->setPlainText(values.join(u'\n'));
    layout->addWidget(Memo1, 1);
    auto *buttons = new QHBoxLayout;
    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(u"OkButton"_s);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // This entry must stay at index 0: LinkToChange() and Link() take any index above 0 as a link.
    LinkTo->addItem(tr("<none>"));
    if (!BlankProjectMode) {
        for (int i = 0; i < VariableList.size(); ++i) {
            const QStringList *labels = LabelsOf(i);
            // Variables that are themselves linked, or have no labels, are not offered, so a link
            // from this list leads to a variable with labels of its own. LabelsOf() can return
            // null, hence the test before isEmpty().
            if (VariableList.at(i).LabelLink < 0 && labels && !labels->isEmpty())
                LinkTo->addItem(VariableList.at(i).Name);
        }
    }
    for (const VariableDefinition &row : rows) {
        // Nominal rows of the grid can be linked to before they exist in a project. Rows whose
        // detail starts with "@" are left out, and findText() keeps a name already in the list
        // from appearing twice.
        if (row.typeText.contains(DefinitionTypeItems().at(KindNominal)) && !row.detail.startsWith(u'@')
            && LinkTo->findText(row.name) < 0)
            LinkTo->addItem(row.name);
    }
    const int chosen = link.isEmpty() ? 0 : LinkTo->findText(link);
    LinkTo->setCurrentIndex(qMax(0, chosen));
    // Connected after the index is set and then called once by hand, since choosing index 0 again
    // would send no signal and leave the text box's state unset.
    connect(LinkTo, &QComboBox::currentIndexChanged, this, &TValueEditForm::LinkToChange);
    LinkToChange();
    resize(360, 360);
}

void TValueEditForm::LinkToChange()
{
    const bool linked = LinkTo->currentIndex() > 0;
    Memo1->setReadOnly(linked);
    Memo1->setEnabled(!linked);
    if (linked)
        Memo1->setPlainText(LinkedLabels(LinkTo->currentText(), m_rows, BlankProjectMode).join(u'\n'));
}

// Also returns the displayed labels when a link is chosen, so callers need to look at Link()
// first, as EditBtnClick() does.
QStringList TValueEditForm::Values() const
{
    return CleanValueLines(Memo1->toPlainText().split(u'\n'));
}

QString TValueEditForm::Link() const
{
    return LinkTo->currentIndex() > 0 ? LinkTo->currentText() : QString();
}
