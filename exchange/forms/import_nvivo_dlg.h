#pragma once

#include "exchange/import/import_dispatch.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QUrl;
class TInstructionDlg;
struct NVivoConversion;

// "NVivo to Tessera Conversion Wizard": builds a new project from an NVivo project's exports (the folders
// Documents and Nodes beside its project file, exchange/import/nvivo_conversion.h). The user chooses the
// NVivo project file and the new package; the conversion is built in the import work folder and packed
// by the project-creation service, which opens it. References that could not be placed are written to
// an errors file beside the package, which the user may open. Its help window, "Exportation
// Instructions", says how to make the exports.
class TImportNVivoDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TImportNVivoDlg(QWidget *parent = nullptr);
    ~TImportNVivoDlg() override;

    // What the wizard needs of the new-project dialog: closing the open project (false when the user
    // kept it) and opening the new package.
    std::function<bool()> CloseProject;
    ProjectOpener OpenProject;
    // Opens a file with the program the system gives it (QDesktopServices::openUrl; tests replace it).
    std::function<bool(const QUrl &)> OpenUrl;

    // The package made; '' until a conversion made one.
    QString ResultPath;

    // "Import an NVivo project": the NVivo project file, the new package, the conversion; the wizard
    // closes once the project was made.
    void Button1Click();
    // "&Close".
    void BitBtn1Click();
    // A link of the wizard's text: "Flash" the demonstration page, any other the instructions (modal, over
    // the wizard).
    void WPRichText1HyperLinkEvent(const QUrl &link);
    // The NVivo project file chosen; asks for it when none is chosen yet ('' when cancelled).
    QString ChooseProjectFile();
    // Converts the exports of the NVivo project into the package and opens it; true when it was made.
    bool ImportNVivoProject(const QString &projectFile, const QString &package);

    // The conversion with the program's options, into the job's work folder (the import dispatcher's runner).
    static ImportOutcome ConvertProject(const ImportJob &job);
    // Shows the wizard modally, parented to parent; true when it made and opened a project.
    static bool Run(QWidget *parent, const std::function<bool()> &closeProject, const ProjectOpener &open);

    QLabel *Picture = nullptr;
    QTextBrowser *WPRichText1 = nullptr;
    QPushButton *ElGraphicButton1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QLabel *StatusBar = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    TInstructionDlg *Instructions = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    static NVivoConversion convert(const ImportJob &job, const std::function<void(const QString &, int)> &status);

    QString m_projectFile;
};
