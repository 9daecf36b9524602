#include "exchange/forms/new_project_dlg.h"

#include "casevars/forms/variable_definition_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TNewDlg::TNewDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"NewDlg"_s);
    setWindowTitle(tr("New project"));
    auto *layout = new QVBoxLayout(this);
    FromBlank = new QPushButton(tr("Create a &blank project (design structure)"), this);
    FromBlank->setObjectName(u"FromBlank"_s);
    layout->addWidget(FromBlank);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    layout->addWidget(cancel);
    connect(FromBlank, &QPushButton::clicked, this, &TNewDlg::CreateNewBtn);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TNewDlg::CreateNewBtn()
{
    BlankProjectMode = true;
    if (CloseProject && !CloseProject())
        return;
    if (ResetView)
        ResetView();
    TNewFileForm form(this);
    form.Steps = Steps;
    form.WorkingFolder = WorkingFolder;
    if (form.exec() == QDialog::Accepted)
        accept();
}
