/*
 * Lets the user choose an integer or floating-point result and a target for the numbers read from
 * a string variable, then runs the conversion. CheckButtons keeps OK in step with the target and
 * the typed name, from the end of the constructor onwards. OKBtnClick copies the choices into a
 * NumericRequest and gives RunTransformFromDialog a callback that calls StringToNumeric with it.
 */
#include "casevars/forms/string_to_numeric_dlg.h"

#include "casevars/forms/new_var_name_box.h"
#include "casevars/string_conversions.h"
#include "store/message_boxes.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TStringToNumericDlg::TStringToNumericDlg(VariablesWindow &window, const QString &source, QWidget *parent)
    : QDialog(parent), m_window(window), m_source(source)
{
    setObjectName(u"StringToNumericDlg"_s);
    setWindowTitle(tr("String to Numeric"));
    isOverwrite = new QRadioButton(tr("Overwrite existing variable"), this);
    isOverwrite->setObjectName(u"isOverwrite"_s);
    isNew = new QRadioButton(tr("Store into a new variable named:"), this);
    isNew->setObjectName(u"isNew"_s);
    isNew->setChecked(true);
    auto *where = new QButtonGroup(this);
    where->addButton(isOverwrite);
    where->addButton(isNew);
    NewVarName = new NewVarNameBox(isNew, this);
    NewVarName->setObjectName(u"NewVarName"_s);
    // The type buttons are children of this box and not of the dialog. Qt applies automatic
    // exclusivity per parent, so choosing a type leaves the target choice alone and no second
    // button group is needed.
    auto *type = new QGroupBox(this);
    rbInteger = new QRadioButton(tr("Integer"), type);
    rbInteger->setObjectName(u"rbInteger"_s);
    rbInteger->setChecked(true);
    rbFloating = new QRadioButton(tr("Floating point"), type);
    rbFloating->setObjectName(u"rbFloating"_s);
    auto *typeLayout = new QHBoxLayout(type);
    typeLayout->addWidget(rbInteger);
    typeLayout->addWidget(rbFloating);
    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(u"OKBtn"_s);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    // Checking isNew unchecks isOverwrite, so this single connection sees a change in either
    // direction.
    connect(isOverwrite, &QRadioButton::toggled, this, &TStringToNumericDlg::CheckButtons);
    connect(NewVarName, &QLineEdit::textChanged, this, &TStringToNumericDlg::CheckButtons);
    connect(OKBtn, &QPushButton::clicked, this, &TStringToNumericDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout;
    grid->addWidget(isOverwrite, 0, 0, 1, 2);
    grid->addWidget(isNew, 1, 0);
    grid->addWidget(NewVarName, 1, 1);
    grid->addWidget(type, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Nothing has been emitted to the slots for the initial state, so OK is set once by hand.
    CheckButtons();
}

void TStringToNumericDlg::CheckButtons()
{
    OKBtn->setEnabled(NewVarName->TargetReady(isOverwrite->isChecked(), m_source));
}

void TStringToNumericDlg::OKBtnClick()
{
    NumericRequest request;
    request.source = m_source;
    request.overwrite = isOverwrite->isChecked();
    request.newName = NewVarName->text();
    // Integer needs no field of its own: rbInteger checked means rbFloating is not, and floating
    // becomes false.
    request.floating = rbFloating->isChecked();
    // The request lives on this method's stack and is captured by reference, so the callback must
    // not be kept for later.
    RunTransformFromDialog(*this, NewVarName, [this, &request](QString *error) {
        return StringToNumeric(m_window, request, error);
    });
}
