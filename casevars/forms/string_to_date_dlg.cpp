/*
 * Lets the user choose where the dates read from a string variable go and in which order day,
 * month and year stand, then runs the conversion. The constructor builds the controls and ends
 * with CheckButtons, which runs again on each change of target or name and decides whether OK can
 * be pressed. OKBtnClick packs these choices and the values given at construction into a
 * DateRequest, and passes StringToDate to RunTransformFromDialog as a callback.
 */
#include "casevars/forms/string_to_date_dlg.h"

#include "casevars/forms/new_var_name_box.h"
#include "store/message_boxes.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TStringToDateDlg::TStringToDateDlg(VariablesWindow &window, const QString &source, bool withTime, bool fromLabels,
                                   QWidget *parent)
    : QDialog(parent), m_window(window), m_source(source), m_withTime(withTime), m_fromLabels(fromLabels)
{
    setObjectName(u"StringToDateDlg"_s);
    setWindowTitle(tr("String to Date"));
    isOverwrite = new QRadioButton(tr("Overwrite existing variable"), this);
    isOverwrite->setObjectName(u"isOverwrite"_s);
    isNew = new QRadioButton(tr("Store into a new variable named:"), this);
    isNew->setObjectName(u"isNew"_s);
    isNew->setChecked(true);
    // All five radio buttons have the dialog as parent, and Qt makes sibling radio buttons
    // exclusive. Without the two separate groups, checking a date order would uncheck the target.
    auto *where = new QButtonGroup(this);
    where->addButton(isOverwrite);
    where->addButton(isNew);
    NewVarName = new NewVarNameBox(isNew, this);
    NewVarName->setObjectName(u"NewVarName"_s);
    isMDY = new QRadioButton(tr("MDY"), this);
    isMDY->setObjectName(u"isMDY"_s);
    isMDY->setChecked(true);
    isDMY = new QRadioButton(tr("DMY"), this);
    isDMY->setObjectName(u"isDMY"_s);
    isYMD = new QRadioButton(tr("YMD"), this);
    isYMD->setObjectName(u"isYMD"_s);
    auto *orders = new QButtonGroup(this);
    for (QRadioButton *button : {isMDY, isDMY, isYMD})
        orders->addButton(button);
    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(u"OKBtn"_s);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    // The two target buttons exclude each other, so isOverwrite toggles whichever of them is
    // clicked and one connection is enough.
    connect(isOverwrite, &QRadioButton::toggled, this, &TStringToDateDlg::CheckButtons);
    connect(NewVarName, &QLineEdit::textChanged, this, &TStringToDateDlg::CheckButtons);
    connect(OKBtn, &QPushButton::clicked, this, &TStringToDateDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout;
    grid->addWidget(isOverwrite, 0, 0, 1, 2);
    grid->addWidget(isNew, 1, 0);
    grid->addWidget(NewVarName, 1, 1);
    auto *order = new QHBoxLayout;
    order->addWidget(new QLabel(tr("Date format:"), this));
    order->addWidget(isMDY);
    order->addWidget(isDMY);
    order->addWidget(isYMD);
    order->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(order);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The signals report later changes only, so the first state of OK is set here.
    CheckButtons();
}

void TStringToDateDlg::CheckButtons()
{
    OKBtn->setEnabled(NewVarName->TargetReady(isOverwrite->isChecked(), m_source));
}

void TStringToDateDlg::OKBtnClick()
{
    DateRequest request;
    request.source = m_source;
    request.withTime = m_withTime;
    request.fromLabels = m_fromLabels;
    // MDY is the fallback: with isYMD checked the first test fails and the second gives YMD, and
    // with neither checked the order is MDY.
    request.order = isDMY->isChecked() ? DateOrder::DMY : isYMD->isChecked() ? DateOrder::YMD : DateOrder::MDY;
    request.overwrite = isOverwrite->isChecked();
    request.newName = NewVarName->text();
    // The callback holds the request by reference, so it may be called only until this method
    // returns.
    RunTransformFromDialog(*this, NewVarName, [this, &request](QString *error) {
        return StringToDate(m_window, request, error);
    });
}
