/*
 * Asks where converted documents go. One dialog turns a document variable into a string variable:
 * it gathers a request and runs the conversion itself while still open. The other only settles the
 * name of a document variable; it closes with OK once the name is accepted, and the work is left
 * to its caller. In both, the OK button follows the name box through CheckButtons.
 */
#include "casevars/forms/document_dialogs.h"

#include "casevars/document_conversions.h"
#include "casevars/forms/new_var_name_box.h"
#include "platform/table/dbf_table.h"
#include "store/message_boxes.h"
#include "store/project/data_module.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The room a title bar gives to the window's icon and its buttons, beside the title.
constexpr int kTitleButtonsAllowance = 160;

// Hands both buttons back through the reference parameters. Cancel is connected here, but OK is
// not: each dialog connects its own handler, which decides whether the dialog may close.
QHBoxLayout *okCancel(QPushButton *&ok, QPushButton *&cancel, QDialog *dialog)
{
    ok = new QPushButton(QDialog::tr("OK"), dialog);
    ok->setObjectName(u"OKBtn"_s);
    ok->setDefault(true);
    cancel = new QPushButton(QDialog::tr("Cancel"), dialog);
    cancel->setObjectName(u"CancelBtn"_s);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace

TDocToStringDlg::TDocToStringDlg(VariablesWindow &window, const QString &source, QWidget *parent)
    : QDialog(parent), m_window(window), m_source(source)
{
    setObjectName(u"DocToStringDlg"_s);
    setWindowTitle(tr("Document to String"));
    isOverwrite = new QRadioButton(tr("Overwrite existing variable"), this);
    isOverwrite->setObjectName(u"isOverwrite"_s);
    isNew = new QRadioButton(tr("Store into a new variable named:"), this);
    isNew->setObjectName(u"isNew"_s);
    isNew->setChecked(true);
    // All four radio buttons share one parent and would otherwise exclude each other. Two groups
    // keep the choice of target apart from the choice of size.
    auto *where = new QButtonGroup(this);
    where->addButton(isOverwrite);
    where->addButton(isNew);
    NewVarName = new NewVarNameBox(isNew, this);
    NewVarName->setObjectName(u"NewVarName"_s);
    isAutoSize = new QRadioButton(tr("Set to the longest string (maximum 1000)"), this);
    isAutoSize->setObjectName(u"isAutoSize"_s);
    isAutoSize->setChecked(true);
    isMaxLength = new QRadioButton(tr("Maximum length:"), this);
    isMaxLength->setObjectName(u"isMaxLength"_s);
    auto *size = new QButtonGroup(this);
    size->addButton(isAutoSize);
    size->addButton(isMaxLength);
    VarSize = new QSpinBox(this);
    VarSize->setObjectName(u"VarSize"_s);
    VarSize->setRange(1, 5000);
    VarSize->setValue(10);
    QHBoxLayout *buttons = okCancel(OKBtn, CancelBtn, this);
    // One connection covers both target buttons, since choosing isNew switches isOverwrite off and
    // so toggles it.
    connect(isOverwrite, &QRadioButton::toggled, this, &TDocToStringDlg::CheckButtons);
    connect(NewVarName, &QLineEdit::textChanged, this, &TDocToStringDlg::CheckButtons);
    connect(OKBtn, &QPushButton::clicked, this, &TDocToStringDlg::OKBtnClick);

    auto *grid = new QGridLayout;
    grid->addWidget(isOverwrite, 0, 0, 1, 2);
    grid->addWidget(isNew, 1, 0);
    grid->addWidget(NewVarName, 1, 1);
    grid->addWidget(isAutoSize, 2, 0, 1, 2);
    grid->addWidget(isMaxLength, 3, 0);
    grid->addWidget(VarSize, 3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Sets the first state of OK, as no signal has reached the handler for the initial choices.
    CheckButtons();
}

// The name box decides, given the chosen target and the source variable, so the state must be
// asked again whenever the target or the name changes.
void TDocToStringDlg::CheckButtons()
{
    OKBtn->setEnabled(NewVarName->TargetReady(isOverwrite->isChecked(), m_source));
}

void TDocToStringDlg::OKBtnClick()
{
    DocToStringRequest request;
    request.source = m_source;
    request.overwrite = isOverwrite->isChecked();
    request.newName = NewVarName->text();
    // 0 asks for the longest text; the spin box counts only when its own button is chosen. With
    // "Maximum length" and 10 the request carries 10, otherwise 0 whatever the box shows.
    request.length = isMaxLength->isChecked() ? VarSize->value() : 0;
    // The request is captured by reference, so the function may be called only while this method
    // runs.
    RunTransformFromDialog(*this, NewVarName, [this, &request](QString *error) {
        return DocumentToString(m_window, request, error);
    });
}

TNewDocVarDlg::TNewDocVarDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"NewDocVarDlg"_s);
    setWindowTitle(tr("Extract Document"));
    // There is no choice of target here, so the box gets no radio button to go with it.
    NewVarName = new NewVarNameBox(nullptr, this);
    NewVarName->setObjectName(u"NewVarName"_s);
    QHBoxLayout *buttons = okCancel(OKBtn, CancelBtn, this);
    connect(NewVarName, &QLineEdit::textChanged, this, &TNewDocVarDlg::CheckButtons);
    connect(OKBtn, &QPushButton::clicked, this, &TNewDocVarDlg::OKBtnClick);
    auto *label = new QLabel(tr("Store the documents into the variable named:"), this);
    label->setObjectName(u"NewVarNameLabel"_s);
    label->setBuddy(NewVarName);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(NewVarName);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The title bar shows "Extract Document" whole: the box (of a fixed size) is at least as wide as the title
    // and the window's buttons beside it.
    NewVarName->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(windowTitle()) + kTitleButtonsAllowance);
    CheckButtons();
}

// Only an empty name is held back while typing; whether the name may be used is checked on OK.
void TNewDocVarDlg::CheckButtons()
{
    OKBtn->setEnabled(!NewVarName->text().isEmpty());
}

// A refused name is reported before the question about overwriting, so the user is not asked about
// a variable that could not take documents. Either stop returns to the name box with the dialog
// open.
void TNewDocVarDlg::OKBtnClick()
{
    const QString name = NewVarName->text();
    const QString refusal = CheckDocumentTarget(name);
    if (!refusal.isEmpty()) {
        ShowInfo(refusal);
        NewVarName->setFocus();
        return;
    }
    // -1 stands for a new name as well as for no open table; in both cases there is nothing to
    // overwrite and no question. The question shows the field's name from the table, not the typed
    // text.
    const int field = DM && DM->Table1.isOpen() ? DM->Table1.fieldIndex(name) : -1;
    if (field >= 0 && !AskYesNo(tr("Do you want to overwrite %1").arg(DM->Table1.field(field).name))) {
        NewVarName->setFocus();
        return;
    }
    accept();
}
