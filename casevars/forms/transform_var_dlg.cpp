/*
 * Collects the target and options for changing a variable's type, and closes according to how the
 * transformation ended. Prepare must run before the dialog is used, because it stores the name and
 * kind and shows the options that fit them; Execute does this and then shows the dialog modally.
 * OKBtnClick builds a TransformRequest, has it checked, runs TransformVariable and keeps the
 * result in m_outcome for the caller.
 */
#include "casevars/forms/transform_var_dlg.h"

#include "casevars/forms/label_order_dlg.h"
#include "casevars/forms/new_var_name_box.h"
#include "platform/table/dbf_table.h"
#include "store/message_boxes.h"
#include "store/project/data_module.h"
#include "store/wait_cursor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TTransformVarDlg::TTransformVarDlg(VariablesWindow &window, QWidget *parent)
    : QDialog(parent), m_window(window)
{
    setObjectName(u"TransformVarDlg"_s);
    setWindowTitle(tr("Variable Transformation"));
    isOverwrite = new QRadioButton(tr("Overwrite existing variable"), this);
    isOverwrite->setObjectName(u"isOverwrite"_s);
    isOverwrite->setChecked(true);
    isNew = new QRadioButton(tr("Store into a new variable named:"), this);
    isNew->setObjectName(u"isNew"_s);
    NewVarName = new NewVarNameBox(isNew, this);
    NewVarName->setObjectName(u"NewVarName"_s);
    IsOrderValue = new QCheckBox(tr("Order string values"), this);
    IsOrderValue->setObjectName(u"IsOrderValue"_s);
    isTruncate = new QCheckBox(tr("Truncate values (default is rounding)"), this);
    isTruncate->setObjectName(u"isTruncate"_s);
    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(u"OKBtn"_s);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);

    // The clicked signal comes from the user only, not from setChecked, so Prepare calls
    // CheckButtons itself after it has set the buttons.
    connect(isOverwrite, &QRadioButton::clicked, this, &TTransformVarDlg::CheckButtons);
    connect(isNew, &QRadioButton::clicked, this, &TTransformVarDlg::CheckButtons);
    connect(NewVarName, &QLineEdit::textChanged, this, &TTransformVarDlg::CheckButtons);
    connect(OKBtn, &QPushButton::clicked, this, &TTransformVarDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout;
    grid->addWidget(isOverwrite, 0, 0, 1, 2);
    grid->addWidget(isNew, 1, 0);
    grid->addWidget(NewVarName, 1, 1);
    grid->addWidget(IsOrderValue, 2, 0, 1, 2);
    grid->addWidget(isTruncate, 3, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // The fixed size follows the layout's size hint, so the dialog shrinks when Prepare hides an
    // option.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The dialog can be prepared again for another variable. Each call sets the target and the
// visibility of both options anew, but the ticks and the typed name stay as they were.
void TTransformVarDlg::Prepare(const QString &name, TransformKind kind)
{
    m_name = name;
    m_kind = kind;
    // Stays false when no case table is open or the field is not found, and then the ordering
    // option is hidden.
    bool stringSource = false;
    if (DM && DM->Table1.isOpen()) {
        const int field = DM->Table1.fieldIndex(name);
        if (field >= 0) {
            const FieldKind fieldKind = DM->Table1.field(field).kind;
            stringSource = fieldKind == FieldKind::Character || fieldKind == FieldKind::Memo;
        }
    }
    const bool mayOverwrite = TransformMayOverwrite(kind);
    isOverwrite->setEnabled(mayOverwrite);
    if (mayOverwrite)
        isOverwrite->setChecked(true);
    else
        isNew->setChecked(true);
    IsOrderValue->setVisible(kind == TransformKind::ToNominal && stringSource);
    isTruncate->setVisible(kind == TransformKind::RealToInteger);
    setWindowTitle(tr("Transform %1 into %2").arg(name, TransformTargetTypeName(kind)));
    CheckButtons();
}

int TTransformVarDlg::Execute(const QString &name, TransformKind kind, const QString &)
{
    Prepare(name, kind);
    return exec();
}

// Only an empty name is caught here; other objections to a name are raised by
// CheckTransformRequest when OK is pressed.
void TTransformVarDlg::CheckButtons()
{
    OKBtn->setEnabled(isOverwrite->isChecked() || !NewVarName->text().isEmpty());
}

void TTransformVarDlg::OKBtnClick()
{
    TransformRequest request;
    request.source = m_name;
    request.kind = m_kind;
    request.overwrite = isOverwrite->isChecked();
    request.newName = NewVarName->text();
    // A hidden box can still carry a tick from an earlier Prepare, so it counts only while
    // visible. A child widget is visible only while its dialog is shown, so these options work
    // only on a shown dialog.
    request.truncate = isTruncate->isVisible() && isTruncate->isChecked();
    if (IsOrderValue->isVisible() && IsOrderValue->isChecked()) {
        // Lets the user put the values in order in a second dialog. On cancel it returns false and
        // leaves the list untouched. It captures this dialog, which must therefore outlive the
        // request.
        request.orderValues = [this](QStringList &values) {
            TLabelOrderDlg order(nullptr, this);
            order.ValueOrdering = true;
            order.SetItems(values);
            if (order.exec() != QDialog::Accepted)
                return false;
            values = order.Items();
            return true;
        };
    }
    TransformOutcome refused = TransformOutcome::Done;
    const QString refusal = CheckTransformRequest(request, &refused);
    // A refusal other than Failed, such as one for the name, is shown and leaves the dialog open
    // for a correction. A refusal marked Failed goes on to TransformVariable, whose outcome and
    // error text then decide.
    if (!refusal.isEmpty() && refused != TransformOutcome::Failed) {
        ShowInfo(refusal);
        NewVarName->setFocus();
        return;
    }
    setEnabled(false);
    WaitCursor hourglass;
    QString error;
    m_outcome = TransformVariable(m_window, request, &error);
    // The cursor is restored and the dialog enabled before a message can appear, so the user does
    // not meet a wait cursor or a dead dialog behind it.
    hourglass.restore();
    setEnabled(true);
    if (m_outcome == TransformOutcome::Declined)
        return;   // No to the question: the dialog stays open, nothing changed
    if (m_outcome == TransformOutcome::Failed && !error.isEmpty())
        ShowError(error);
    if (m_outcome == TransformOutcome::Done)
        accept();
    else
        reject();
}
