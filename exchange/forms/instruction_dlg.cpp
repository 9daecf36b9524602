/*
 * Shows a rich-text guide with a Print and a Close button and acts on the links inside it. A click
 * does not navigate: it arrives as anchorClicked, and WPRichTextLabel1HyperLinkEvent picks an
 * action from words in the link's target. The HTML and that handler are therefore tied together by
 * the target strings. The dialog does not hold the path of the NVivo project itself; it asks
 * ProjectFile, a callback set from outside, whenever a link needs it.
 */
#include "exchange/forms/instruction_dlg.h"

#include "exchange/import/nvivo_conversion.h"
#include "store/forms/control_sizing.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/user_prompt.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The links' targets, which the handler tells apart by what they contain.
const char *Instructions = QT_TRANSLATE_NOOP(
    "TInstructionDlg",
    "<h2>Exporting an NVivo project for Tessera</h2>"
    "<p>Tessera reads what NVivo exports: every document into a folder named <b>Documents</b> and every node "
    "as a node report into a folder named <b>Nodes</b>, both in the folder of the NVivo project file (.nvp). "
    "To see how it is done, <a href=\"click-demonstration\">click here</a>.</p>"
    "<h3>NVivo 9, 10 and 11</h3>"
    "<ol>"
    "<li><a href=\"create-folders\">Create the two folders</a> Documents and Nodes beside the project file.</li>"
    "<li><a href=\"open-project\">Open the project</a> in NVivo.</li>"
    "<li>Documents: under Sources, select all text documents and memos (Internals, Externals, Memos), "
    "right-click and choose Export, Export Document. Choose the format RTF (the fastest and most accurate), "
    "DOCX or DOC, tick the option <i>Name</i>, choose the name format <i>Folder and Name</i> and export them "
    "into the folder Documents.</li>"
    "<li>Nodes: under Nodes, select all free and tree nodes, right-click and choose Export, Export Node. "
    "Choose <i>Reference View</i>, tick the options <i>Name</i>, <i>Description</i> and <i>Paragraph "
    "Number</i>, choose the name format <i>Folder and Hierarchical Name</i> and export them into the folder "
    "Nodes.</li>"
    "<li>Transcripts of audio and video sources may be exported the same way as documents. Pictures are "
    "exported separately, as JPG files into the folder Documents, with their logs.</li>"
    "<li>Close NVivo, come back to Tessera and click <i>Import an NVivo project</i>.</li>"
    "</ol>"
    "<h3>NVivo 8</h3>"
    "<ol>"
    "<li><a href=\"create-folders\">Create the two folders</a> Documents and Nodes beside the project file "
    "and <a href=\"open-project\">open the project</a> in NVivo 8.</li>"
    "<li>Select all documents and memos in the list of sources, choose Project, Export Documents, choose RTF "
    "(recommended), DOCX or DOC with the options <i>Name</i> and <i>Folder and Name</i>, and export them into "
    "the folder Documents.</li>"
    "<li>Select all free and tree nodes, choose Project, Export Nodes, choose <i>Reference View</i> with the "
    "options <i>Name</i>, <i>Description</i> and <i>Paragraph Number</i> and the name format <i>Folder and "
    "Hierarchical Name</i>, and export them into the folder Nodes.</li>"
    "<li>Close NVivo, come back to Tessera and click <i>Import an NVivo project</i>.</li>"
    "</ol>");

} // namespace

TInstructionDlg::TInstructionDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"InstructionDlg"_s);
    setWindowTitle(tr("Exportation Instructions"));
    resize(640, 560);
    // The default opener makes the dialog work without further setup. It can be replaced after
    // construction, and if it is emptied the open-project link does nothing.
    OpenUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    auto *layout = new QVBoxLayout(this);
    WPRichText1 = new QTextBrowser(this);
    WPRichText1->setObjectName(u"WPRichText1"_s);
    // If the browser followed links itself, a click on create-folders would try to load a document
    // of that name in place of the instructions. With both switches off, a click does no more than
    // emit anchorClicked.
    WPRichText1->setOpenLinks(false);
    WPRichText1->setOpenExternalLinks(false);
    // The text is only marked for translation where it is defined and is looked up here at run
    // time. A translation has to keep the href values unchanged, because the handler matches on
    // them.
    WPRichText1->setHtml(tr(Instructions));
    layout->addWidget(WPRichText1, 1);

    auto *buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(tr("Print"), this);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    BitBtn3 = new QPushButton(tr("&Close"), this);
    BitBtn3->setObjectName(u"BitBtn3"_s);
    // Enter closes the dialog instead of starting a print.
    BitBtn3->setDefault(true);
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(BitBtn3);
    layout->addLayout(buttons);

    connect(WPRichText1, &QTextBrowser::anchorClicked, this, &TInstructionDlg::WPRichTextLabel1HyperLinkEvent);
    connect(BitBtn1, &QPushButton::clicked, this, &TInstructionDlg::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::accept);
}

void TInstructionDlg::showEvent(QShowEvent *event)
{
    ApplyPageColor(this);
    QDialog::showEvent(event);
}

void TInstructionDlg::BitBtn1Click()
{
    const PrintDevice device = PromptPrint(PrintPrompt{windowTitle(), {}});
    // Without a device nothing is printed and the dialog stays as it was.
    if (device)
        WPRichText1->document()->print(device.get());
}

void TInstructionDlg::WPRichTextLabel1HyperLinkEvent(const QUrl &link)
{
    const QString target = link.toString();
    // The demonstration link is handled first because it needs no project file, so the user is not
    // asked for one. The tests look for parts of the target: click-demonstration contains "click",
    // create-folders contains "folders" and open-project contains "project". A new target must not
    // contain a word tested before its own branch.
    if (target.contains(u"click"_s)) {
        if (MainWindowServices *services = MainServices())
            services->OpenDemonstrationPage();
        return;
    }
    // An unset callback counts as no project. An empty path ends the handler without a message.
    const QString project = ProjectFile ? ProjectFile() : QString();
    if (project.isEmpty())
        return;
    const QString folder = QFileInfo(project).absolutePath();
    if (target.contains(u"folders"_s)) {
        // Folders that are there already are kept as they are.
        QStringList failed;
        // Both names are tried even when the first one fails, so the error can list both paths at
        // once. mkdir is reached only for a name that NVivoExportFolder does not find.
        for (const QString &name : {u"Documents"_s, u"Nodes"_s}) {
            if (NVivoExportFolder(project, name).isEmpty() && !QDir(folder).mkdir(name))
                failed << QDir::toNativeSeparators(QDir(folder).filePath(name));
        }
        if (failed.isEmpty())
            ShowInfo(tr("Folders have been created under %1").arg(QDir::toNativeSeparators(folder)));
        else
            ShowError(tr("The folder %1 could not be created.").arg(failed.join(u", "_s)));
    } else if (target.contains(u"project"_s)) {
        // A message appears only when the opener reports failure; a successful start leaves the
        // dialog open and silent.
        if (OpenUrl && !OpenUrl(QUrl::fromLocalFile(project)))
            ShowInfo(tr("%1 could not be opened.").arg(QDir::toNativeSeparators(project)));
    }
}
