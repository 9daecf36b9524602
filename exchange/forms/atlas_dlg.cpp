/*
 * Runs the ATLAS.ti import for a job and, when the importer asks for it, shows a window explaining
 * how to make the export file. The static ImportAtlas hands the importer the colour setting and
 * AtlasTextbankPath as a callback for finding the textbank folder. The window itself holds an
 * English and a French pane, of which one is visible.
 */
#include "exchange/forms/atlas_dlg.h"

#include "exchange/import/atlas_ti.h"
#include "store/forms/form_state.h"
#include "store/message_boxes.h"
#include "store/program_settings.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The interface language's number for French.
constexpr int FrenchLanguage = 12;

// The export instructions are the program's own text in each of their two languages, not translations
// of one another: they stand as they are in both panes.
const char *EnglishInstructions =
    "<p><b>How to import an ATLAS.ti 5 or 6 project</b></p>"
    "<ol>"
    "<li>Open your project in ATLAS.ti.</li>"
    "<li>From the TOOLS menu, run XML | EXPORT HU to XML.</li>"
    "<li>Choose to include the quotation contents as plain text.</li>"
    "<li>Choose FILE as destination and click OK.</li>"
    "<li>Save the XML file under the name of the project file with the extension .XML (remove the "
    "&quot;hu_&quot; prefix), in the folder of the .HPR5 file.</li>"
    "<li>Close ATLAS.ti.</li>"
    "<li>Open Tessera, run its import and select the .HPR5 or the .XML file.</li>"
    "</ol>";

const char *FrenchInstructions =
    "<p><b>Comment importer un projet ATLAS.ti 5 ou 6</b></p>"
    "<ol>"
    "<li>Ouvrez votre projet dans ATLAS.ti.</li>"
    "<li>Dans le menu TOOLS, lancez XML | EXPORT HU to XML.</li>"
    "<li>Choisissez d'inclure le contenu des citations en texte brut.</li>"
    "<li>Choisissez FILE comme destination et cliquez sur OK.</li>"
    "<li>Enregistrez le fichier XML sous le nom du fichier du projet avec l'extension .XML (en retirant le "
    "pr&eacute;fixe &quot;hu_&quot;), dans le dossier du fichier .HPR5.</li>"
    "<li>Fermez ATLAS.ti.</li>"
    "<li>Ouvrez Tessera, lancez son importation et choisissez le fichier .HPR5 ou le fichier .XML.</li>"
    "</ol>";

// The parent given here owns the pane, so nobody deletes it by hand.
QTextEdit *instructionPane(const QString &name, const char *html, QWidget *parent)
{
    auto *pane = new QTextEdit(parent);
    pane->setObjectName(name);
    pane->setReadOnly(true);
    pane->setFrameShape(QFrame::NoFrame);
    pane->setHtml(QString::fromUtf8(html));
    return pane;
}

} // namespace

TAtlasDlg::TAtlasDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"AtlasDlg"_s);
    setWindowTitle(tr("Atlas-ti 5.x Importation Instruction"));
    setFixedSize(QSize(581, 319).expandedTo(sizeHint()));
    setAutoFillBackground(true);
    // Window colours the dialog and Base the text panes; with both white and the panes frameless,
    // the text looks printed on the window.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);

    auto *layout = new QVBoxLayout(this);
    WPRichText1 = instructionPane(u"WPRichText1"_s, EnglishInstructions, this);
    WPRichText2 = instructionPane(u"WPRichText2"_s, FrenchInstructions, this);
    // Both panes are built and laid out, but a hidden widget takes no room in the layout, so the
    // visible one fills the space.
    const bool french = LanguageId == FrenchLanguage;
    WPRichText1->setVisible(!french);
    WPRichText2->setVisible(french);
    layout->addWidget(WPRichText1, 1);
    layout->addWidget(WPRichText2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    BitBtn1 = new QPushButton(tr("OK"), this);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    BitBtn1->setDefault(true);
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &TAtlasDlg::BitBtn1Click);
}

void TAtlasDlg::BitBtn1Click()
{
    accept();
}

QString TAtlasDlg::AtlasTextbankPath(const QString &exportFolder)
{
    const QString kept = ReadAppSetting(u"OPTIONS"_s, u"Atlas textbank"_s);
    // A remembered folder that has since been removed or renamed falls through to the prompt.
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    ShowInfo(tr("Cannot find Textbank path!"));
    QString chosen;
    // Cancelling stores nothing, so the question comes again the next time the folder is needed.
    if (!PromptFolder(tr("ATLAS.ti textbank folder"), exportFolder, chosen) || chosen.isEmpty())
        return exportFolder;
    (void)WriteAppSetting(u"OPTIONS"_s, u"Atlas textbank"_s, chosen);   // a lost preference is no failure
    return chosen;
}

ImportOutcome TAtlasDlg::ImportAtlas(const ImportJob &job)
{
    AtlasOptions options;
    options.cycleColours = CurrentProgramSettings().cycleColor;
    // Being static, the method can be handed over without a dialog object, which doesn't exist yet
    // at this point.
    options.textbankFolder = &TAtlasDlg::AtlasTextbankPath;
    // The leading :: picks the free function. Without it the name would find this one-argument
    // member, and the call wouldn't compile.
    const AtlasOutcome imported = ::ImportAtlas(job.source, job.workFolder, options);
    // Success and ordinary failure both go back to the caller unchanged; what follows is for the
    // case where the export file has to be made again.
    if (!imported.showInstructions)
        return imported.outcome;
    // The reason comes first and the instructions after it, each waiting for the user to close it.
    ShowInfo(imported.outcome.error);
    TAtlasDlg instructions(QApplication::activeWindow());
    instructions.exec();
    // Said and shown: nothing more to say.
    ImportOutcome outcome;
    // A fresh outcome is returned instead of the imported one, so the error text just shown isn't
    // passed on to be shown twice.
    outcome.stopped = true;
    return outcome;
}
