/*
 * Lets the user tick document variables, a way of naming the files and a file format, then asks
 * for a folder and exports. The constructor starts from the LastExport values and the destructor
 * writes them back, so choices carry over from one dialog to the next. MemoListChange keeps the OK
 * button and the naming choice in step with the ticks, and OkBtnClick turns the controls into a
 * request for ExportDocuments.
 */
#include "exchange/forms/export_doc_dlg.h"

#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/project/dialog_folders.h"
#include "store/user_prompt.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

TExportDocDlg::TExportDocDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ExportDocDlg"_s);
    setWindowTitle(tr("Export Documents"));

    MemoList = new CheckListCombo(this);
    MemoList->setObjectName(u"MemoList"_s);
    MemoList->setMinimumWidth(260);
    isDescOnly = new QRadioButton(tr("Case descriptor"), this);
    isDescOnly->setObjectName(u"isDescOnly"_s);
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    isCaseDesc = new QRadioButton(tr("Variable name && case descriptor"), this);
    isCaseDesc->setObjectName(u"isCaseDesc"_s);
    isRecNo = new QRadioButton(tr("Variable name && case number"), this);
    isRecNo->setObjectName(u"isRecNo"_s);
    FileFormat = new QComboBox(this);
    FileFormat->setObjectName(u"FileFormat"_s);
    // The order is significant: the chosen index is converted straight to ExportFileFormat and is
    // also what LastExportFormat remembers.
    FileFormat->addItems({tr("Rich Text Files"), tr("HTML Files"), tr("Plain text files")});
    OkBtn = new QPushButton(tr("OK"), this);
    OkBtn->setObjectName(u"OkBtn"_s);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);

    auto *form = new QFormLayout;
    form->addRow(tr("Documents in:"), MemoList);
    auto *namingBox = new QVBoxLayout;
    namingBox->addWidget(isDescOnly);
    namingBox->addWidget(isCaseDesc);
    namingBox->addWidget(isRecNo);
    form->addRow(QString(), namingBox);
    form->addRow(tr("File format:"), FileFormat);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    m_folder = LastExportFolder.isEmpty() ? ProjectDialogFolder() : LastExportFolder;
    FileFormat->setCurrentIndex(std::clamp(LastExportFormat, 0, FileFormat->count() - 1));
    (LastExportNaming == 0 ? isDescOnly : LastExportNaming == 1 ? isCaseDesc : isRecNo)->setChecked(true);
    // Without main window services the name is empty, so no named variable starts ticked.
    const QString current = MainServices() ? MainServices()->CurrentDocumentVariable() : QString();
    for (const QString &name : DocumentVariableNames())
        MemoList->addCheckItem(name, name.compare(current, Qt::CaseInsensitive) == 0);

    connect(MemoList, &CheckListCombo::checksChanged, this, &TExportDocDlg::MemoListChange);
    connect(OkBtn, &QPushButton::clicked, this, &TExportDocDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The list was filled before its signal was connected, so the first check is made by hand. It
    // also corrects a remembered naming that doesn't suit the ticks.
    MemoListChange();
}

TExportDocDlg::~TExportDocDlg()
{
    // Runs after a cancel too, so a changed format or naming is kept even if nothing was exported.
    // The child widgets still exist here, as the base class deletes them later.
    LastExportFormat = FileFormat->currentIndex();
    LastExportFolder = m_folder;
    // The constructor reads 0 as isDescOnly, 1 as isCaseDesc and other values as isRecNo, so the
    // values of ExportNaming must keep to that.
    LastExportNaming = int(naming());
}

ExportNaming TExportDocDlg::naming() const
{
    if (isDescOnly->isChecked())
        return ExportNaming::CaseDescriptor;
    return isCaseDesc->isChecked() ? ExportNaming::VariableAndDescriptor : ExportNaming::VariableAndCaseNumber;
}

void TExportDocDlg::MemoListChange()
{
    const int checked = int(MemoList->checkedItems().size());
    OkBtn->setEnabled(checked > 0);
    // Files of several variables of one case would otherwise share the case's name.
    isDescOnly->setEnabled(checked < 2);
    // Disabling a radio button doesn't uncheck it, so the choice is moved explicitly. It isn't
    // moved back when the ticks drop to one again.
    if (checked > 1 && isDescOnly->isChecked())
        isCaseDesc->setChecked(true);
}

void TExportDocDlg::OkBtnClick()
{
    QString chosen;
    if (!PromptFolder(tr("Select the folder where exported documents should be stored.\r\n"
                         "To create a subfolder, click on the MAKE NEW FOLDER button."),
                      m_folder, chosen)
        || chosen.isEmpty()) {
        reject();
        return;
    }
    m_folder = chosen;
    // Takes the dialog off the screen during the export; its controls can still be read below.
    hide();
    DocumentExportRequest request;
    request.folder = chosen;
    request.variables = MemoList->checkedItems();
    request.naming = naming();
    request.format = ExportFileFormat(std::clamp(FileFormat->currentIndex(), 0, 2));
    request.progressMessage = windowTitle();
    const DocumentExportResult result = ExportDocuments(request, [] {
        return MainServices() ? MainServices()->GetDesc() : QString();
    });
    const QString report = DocumentExportReport(result);
    // An empty report means there is nothing to tell, and no box appears.
    if (!report.isEmpty())
        ShowInfo(report);
    // Accepted means that the export was run, not that each document was written; the report tells
    // about that.
    accept();
}
