#include "exchange/forms/import_dialogs.h"

#include "exchange/document_conversion.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/program_settings.h"
#include "store/progress.h"
#include "store/user_prompt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

bool ImportCreateMode = false;
bool UseWordForText = false;
TImportDocDlg *ImportDocDlg = nullptr;
TImportOptionsDlg *ImportOptionsDlg = nullptr;
TImportFoldersDlg *ImportFoldersDlg = nullptr;

bool TOpenDocDialog::Execute()
{
    QString file;
    const QString filter = QCoreApplication::translate(
        "TImportDocDlg",
        "Documents (*.rtf;*.txt;*.htm;*.html;*.pdf;*.doc;*.docx;*.odt;*.wpd;*.wri;*.ppt;*.pptx;*.epub;*.trs)"
        "|*.rtf;*.txt;*.htm;*.html;*.pdf;*.doc;*.docx;*.odt;*.wpd;*.wri;*.ppt;*.pptx;*.epub;*.trs|All files (*.*)|*.*");
    if (!PromptOpenFile(QCoreApplication::translate("TImportDocDlg", "Import"), DialogFolder, filter, file)
        || file.isEmpty())
        return false;
    FileName = file;
    return true;
}

TImportDocDlg::TImportDocDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ImportDocDlg"_s);
    setWindowTitle(tr("Import Documents and Images"));
    auto *layout = new QVBoxLayout(this);
    FileList2 = new QListWidget(this);
    FileList2->setObjectName(u"FileList2"_s);
    AppendBtn = new QPushButton(tr("Append"), this);
    AppendBtn->setObjectName(u"AppendBtn"_s);
    CreateBtn = new QPushButton(tr("Create"), this);
    CreateBtn->setObjectName(u"CreateBtn"_s);
    layout->addWidget(FileList2, 1);
    layout->addWidget(AppendBtn);
    layout->addWidget(CreateBtn);
    connect(AppendBtn, &QPushButton::clicked, this, &TImportDocDlg::AppendBtnClick);
}

void TImportDocDlg::showEvent(QShowEvent *event)
{
    AppendBtn->setVisible(!ImportCreateMode);
    CreateBtn->setVisible(ImportCreateMode);
    QDialog::showEvent(event);
}

void TImportDocDlg::AppendBtnClick()
{
    // Appending files as cases comes with the document import; until then nothing is changed.
    ShowInfo(tr("Documents and images cannot be imported as cases yet."));
    setResult(0);
    if (isVisible())
        done(0);
}

bool TImportDocDlg::ConvertDocFile(QTextEdit *editor, const QString &fileName, bool removeFormatting, bool removePictures)
{
    if (!editor)
        return false;
    ConversionOptions options;
    options.removeFormatting = removeFormatting;
    options.removePictures = removePictures;
    // "Read RTF and text documents through LibreOffice" of the program settings.
    options.useOfficeForText = UseWordForText || CurrentProgramSettings().importOle;
    // A text longer than one piece shows its progress, with Stop; the windows repaint meanwhile.
    const QString message = tr("Importing %1").arg(QFileInfo(fileName).fileName());
    bool reported = false;
    CancelRequested = false;
    options.progress = [&](qsizetype done, qsizetype total) {
        if (reported || done < total) {
            reported = true;
            ShowProgress(message, true, total > 0 ? 100.0 * double(done) / double(total) : 0.0);
        }
        return !CancelRequested;
    };
    DocumentConversionResult result;
    const auto convert = [&](QTextDocument *document) {
        result = ConvertDocument(document, fileName, options);
        return result.ok;
    };
    // Built off screen, without a layout, then shown: a long text is laid out only as it comes into view.
    if (auto *rich = qobject_cast<TnrDBWPRichText *>(editor)) {
        (void)rich->BuildDocument(convert);
    } else {
        editor->setUpdatesEnabled(false);
        (void)convert(editor->document());
        editor->setUpdatesEnabled(true);
    }
    ShowProgress(QString(), false, 0);
    CancelRequested = false;
    // A converter that is not installed is named; other failures are the caller's to report.
    if (result.missingConverter)
        ShowInfo(result.reason);
    LastConversionError = result.reason;
    LastConversionStopped = result.stopped;
    return result.ok;
}

void TImportDocDlg::DisconnectWordApp()
{
    // Every conversion starts and ends its own LibreOffice; nothing stays running.
}
