/*
 * Leads the user from an NVivo project file with its exported folders to a new, opened Tessera
 * package. Button1Click gathers and checks both paths, then ImportNVivoProject closes the open
 * project, lets ImportNewProject run the conversion through convert, and reports the result.
 * ResultPath is set only once a project was made, and Run judges success by it. The chosen project
 * file is remembered for the next prompt and for the instructions window, while the hue counter
 * outlives each wizard.
 */
#include "exchange/forms/import_nvivo_dlg.h"

#include "exchange/forms/instruction_dlg.h"
#include "exchange/import/nvivo_conversion.h"
#include "platform/rtl/rtl.h"
#include "store/forms/control_sizing.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/project/coder_records.h"
#include "store/folders.h"
#include "store/project/project_session.h"
#include "store/user_prompt.h"
#include "store/wait_cursor.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The wizard's colour until it is shown with the main window's page colour.
constexpr WinColor WizardColour = 16774625;

// The hue counter of the codes' colours: each conversion goes on from the last one's while the program runs.
int s_lastHue = 0;

// The folders the exports go into, and the project they come from.
QPixmap wizardPicture(const QStyle *style)
{
    // Each item is a column 100 pixels wide with its icon centred in it (26 + 48 + 26) and its
    // caption from y = 56, below the icon's end at 52. The last column runs from 330 to 430,
    // exactly the picture's width.
    QPixmap picture(430, 84);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const auto item = [&](int x, QStyle::StandardPixmap icon, const QString &text) {
        painter.drawPixmap(x + 26, 4, style->standardIcon(icon).pixmap(48, 48));
        painter.drawText(QRect(x, 56, 100, 24), Qt::AlignHCenter | Qt::AlignTop, text);
    };
    item(0, QStyle::SP_FileIcon, TImportNVivoDlg::tr("NVivo project"));
    painter.drawText(QRect(100, 14, 30, 30), Qt::AlignCenter, u"\u2192"_s);
    item(120, QStyle::SP_DirIcon, u"Documents"_s);
    item(210, QStyle::SP_DirIcon, u"Nodes"_s);
    painter.drawText(QRect(310, 14, 30, 30), Qt::AlignCenter, u"\u2192"_s);
    item(330, QStyle::SP_DialogSaveButton, u"Tessera"_s);
    return picture;
}

} // namespace

TImportNVivoDlg::TImportNVivoDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ImportNVivoDlg"_s);
    setWindowTitle(tr("NVivo to Tessera Conversion Wizard"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ColorFromWin(WizardColour));
    setPalette(colours);
    OpenUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    auto *layout = new QVBoxLayout(this);
    Picture = new QLabel(this);
    Picture->setObjectName(u"Picture"_s);
    Picture->setPixmap(wizardPicture(style()));
    Picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(Picture);

    WPRichText1 = new QTextBrowser(this);
    WPRichText1->setObjectName(u"WPRichText1"_s);
    // The link target "instructions" is not a document the browser could load; with opening off, a
    // click only emits anchorClicked.
    WPRichText1->setOpenLinks(false);
    WPRichText1->setOpenExternalLinks(false);
    WPRichText1->setFrameShape(QFrame::NoFrame);
    WPRichText1->setHtml(u"<p>"_s
                         + tr("To import an NVivo project into Tessera, you first need to create two folders and "
                              "export nodes and documents to those folders.")
                         + u"</p><p>"_s
                         + tr("To learn how to perform these tasks, follow <a href=\"instructions\">these "
                              "instructions</a>.")
                         + u"</p>"_s);
    WPRichText1->setFixedHeight(110);
    layout->addWidget(WPRichText1);

    auto *buttons = new QHBoxLayout;
    ElGraphicButton1 = new QPushButton(tr("Import an NVivo project"), this);
    ElGraphicButton1->setObjectName(u"ElGraphicButton1"_s);
    ElGraphicButton1->setMinimumHeight(40);
    ElGraphicButton1->setDefault(true);
    BitBtn1 = new QPushButton(tr("&Close"), this);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    buttons->addWidget(ElGraphicButton1, 1);
    buttons->addWidget(BitBtn1);
    layout->addLayout(buttons);

    auto *statusPanel = new QHBoxLayout;
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    StatusBar->setFrameShape(QFrame::StyledPanel);
    StatusBar->setFixedHeight(36);
    StatusBar->setWordWrap(true);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setMaximumWidth(160);
    ProgressBar1->hide();
    statusPanel->addWidget(StatusBar, 1);
    statusPanel->addWidget(ProgressBar1);
    layout->addLayout(statusPanel);
    // Must come after the layouts are filled, since the hint counts their contents. The larger
    // value wins per side: a hint of 600 x 300 gives 600 x 330.
    setFixedSize(QSize(560, 330).expandedTo(sizeHint()));

    Instructions = new TInstructionDlg(this);
    // The instructions window asks through the wizard, so both work with the same remembered
    // project file.
    Instructions->ProjectFile = [this] { return ChooseProjectFile(); };

    connect(WPRichText1, &QTextBrowser::anchorClicked, this, &TImportNVivoDlg::WPRichText1HyperLinkEvent);
    connect(ElGraphicButton1, &QPushButton::clicked, this, &TImportNVivoDlg::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TImportNVivoDlg::BitBtn1Click);
}

TImportNVivoDlg::~TImportNVivoDlg() = default;

void TImportNVivoDlg::showEvent(QShowEvent *event)
{
    ApplyPageColor(this);
    QDialog::showEvent(event);
}

void TImportNVivoDlg::BitBtn1Click()
{
    reject();
}

void TImportNVivoDlg::WPRichText1HyperLinkEvent(const QUrl &link)
{
    if (link.toString().contains(u"Flash"_s)) {
        if (MainWindowServices *services = MainServices())
            services->OpenDemonstrationPage();
        return;
    }
    // The instructions over the wizard, which stays shown: hiding a dialog would end its modal run.
    Instructions->OpenUrl = OpenUrl;
    // The opener is handed over at each click, so one replaced after construction reaches the
    // instructions as well.
    Instructions->exec();
}

// Asks once and then answers from m_projectFile. A cancelled prompt stores nothing, so the next
// call asks again.
QString TImportNVivoDlg::ChooseProjectFile()
{
    if (!m_projectFile.isEmpty())
        return m_projectFile;
    QString chosen;
    if (!PromptOpenFile(tr("NVivo project"), ProjectsFolder, tr("Nvivo files (*.nvp)"), chosen) || chosen.isEmpty())
        return {};
    m_projectFile = chosen;
    return m_projectFile;
}

// Unlike ChooseProjectFile this asks every time, starting in the folder of the last file chosen.
// Cancelling either file dialog, or declining to replace a package, leaves the open project
// untouched, because it is closed only in ImportNVivoProject.
void TImportNVivoDlg::Button1Click()
{
    QString project;
    const QString folder = m_projectFile.isEmpty() ? ProjectsFolder : QFileInfo(m_projectFile).absolutePath();
    if (!PromptOpenFile(tr("NVivo project"), folder, tr("Nvivo files (*.nvp)"), project) || project.isEmpty())
        return;
    // Remembered before the exports are checked, so after the error the instructions and the next
    // prompt start from this file.
    m_projectFile = project;
    // Without the exports nothing is made, and the open project stays open.
    if (const QString missing = NVivoExportsMissing(project); !missing.isEmpty()) {
        ShowError(missing);
        return;
    }
    // Only the last extension goes: "Study.v2.nvp" suggests "Study.v2.tsp". Trailing dots are cut,
    // so "Study..nvp" suggests "Study.tsp" rather than "Study..tsp".
    QString name = QFileInfo(project).completeBaseName();
    while (name.endsWith(u'.'))
        name.chop(1);
    QString chosen = name + u".tsp"_s;
    if (!PromptSaveFile(tr("New project"), QFileInfo(project).absolutePath(), tr("Tessera Lite (*.tsp)"), chosen)
        || chosen.isEmpty())
        return;
    const QString package = TspPathFor(chosen);
    // The file dialog asked about the name it returned; a name completed here is asked about now.
    if (package != chosen && QFileInfo::exists(package)
        && !AskYesNo(tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(package).fileName())))
        return;
    // When no project was made the wizard stays open for another try.
    if (ImportNVivoProject(project, package))
        accept();
}

// Static, so that ConvertProject can run it without a wizard; progress goes out only through
// status. Relies on DefaultCoders() holding at least one coder, whose name is passed on as the
// coder.
NVivoConversion TImportNVivoDlg::convert(const ImportJob &job, const std::function<void(const QString &, int)> &status)
{
    NVivoOptions options;
    options.coder = DefaultCoders().first().name;
    options.firstHue = s_lastHue;
    options.status = status;
    NVivoConversion conversion = ConvertNVivoProject(job.source, job.workFolder, options);
    // A failed conversion does not advance the hue, so the next try starts from the same one.
    if (conversion.outcome.ok)
        s_lastHue = conversion.lastHue;
    return conversion;
}

ImportOutcome TImportNVivoDlg::ConvertProject(const ImportJob &job)
{
    return convert(job, {}).outcome;
}

bool TImportNVivoDlg::ImportNVivoProject(const QString &projectFile, const QString &package)
{
    // Comes first, so a user who keeps the open project stops everything before any work starts.
    // Without a CloseProject function the import simply goes on.
    if (CloseProject && !CloseProject())
        return false;
    // Started after the project is closed, so time spent answering its questions is not counted.
    QElapsedTimer timer;
    timer.start();
    NVivoConversion conversion;
    bool made = false;
    {
        // The wizard is disabled so that no second import can be started from it. The enclosing
        // block ends before any message below, so those appear with the wizard enabled again and
        // the normal cursor back.
        setEnabled(false);
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        const WaitCursor hourglass;
        const auto restore = qScopeGuard([this] {
            ProgressBar1->hide();
            setEnabled(true);
        });
        const auto status = [this](const QString &step, int percent) {
            StatusBar->setText(step);
            ProgressBar1->setValue(percent);
        };
        ImportJob job;
        job.source = projectFile;
        job.target = package;
        // The runner converts the job it is given, not the one filled here, which has no
        // workFolder set. It returns only the outcome, so the whole conversion is kept in the
        // captured variable for the report and the errors file.
        made = ImportNewProject(
            [&conversion, &status](const ImportJob &given) {
                conversion = convert(given, status);
                return conversion.outcome;
            },
            job, OpenProject);
    }
    if (!made) {
        // Otherwise the last progress step would stay on display.
        StatusBar->clear();
        return false;
    }
    ResultPath = package;
    // Rounds to whole seconds: 2499 ms is reported as 2, 2500 ms as 3.
    StatusBar->setText(NVivoDoneText(conversion, int(std::lround(double(timer.elapsed()) / 1000.0))));
    if (conversion.notFound == 0)
        return true;

    const QString errors = NVivoErrorsFile(package);
    QString error;
    // The package already exists at this point, so a list that cannot be written is reported but
    // the import still counts as made.
    if (!WriteNVivoErrorsFile(errors, conversion, &error)) {
        ShowError(tr("The list of the nodes that could not be assigned cannot be written: %1").arg(error));
        return true;
    }
    const QString question = tr("%n nodes could not be assigned!", nullptr, conversion.notFound) + u"\r\n"_s
                             + tr("A list of those nodes have been saved in the following file:") + u"\r\n\r\n"_s
                             + QDir::toNativeSeparators(errors) + u"\r\n\r\n"_s + tr("Do you want to open this file?");
    // The conditions run left to right: the file is opened only after a Yes and with an opener
    // set, and the message appears only when that opener returned false.
    if (AskYesNo(question) && OpenUrl && !OpenUrl(QUrl::fromLocalFile(errors)))
        ShowInfo(tr("%1 could not be opened.").arg(QDir::toNativeSeparators(errors)));
    return true;
}

bool TImportNVivoDlg::Run(QWidget *parent, const std::function<bool()> &closeProject, const ProjectOpener &open)
{
    TImportNVivoDlg wizard(parent);
    wizard.CloseProject = closeProject;
    wizard.OpenProject = open;
    wizard.exec();
    // ResultPath is asked instead of the dialog's result code, so the answer depends on a package
    // having been made, not on how the wizard was closed.
    return !wizard.ResultPath.isEmpty();
}
