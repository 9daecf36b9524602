// TMain: printing the codebook ("Print Codebook..." in the Codes menu and the code tree's pop-up) and the
// page set-up of the printer every printing command shares ("Printer Setup..." in the Project menu).

#include "mainwin/window/main_window.h"

#include "mainwin/forms/print_tree_dialog.h"
#include "store/coding/codebook_model.h"
#include "store/forms/form_state.h"
#include "store/forms/shared_printer.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

void TMain::createCodebookPrintCommands()
{
    Printcodebook1 = new QAction(tr("Print Codebook..."), this);
    Printcodebook1->setObjectName(u"Printcodebook1"_s);
    // In the Codes menu after "Export...".
    const QList<QAction *> codeItems = CodeMenu->actions();
    const qsizetype exportAt = codeItems.indexOf(ExportCodebook1);
    CodeMenu->insertAction(exportAt >= 0 && exportAt + 1 < codeItems.size() ? codeItems.at(exportAt + 1) : nullptr,
                           Printcodebook1);
    CodePopup->addSeparator();
    Print3 = addMenuAction(CodePopup, u"Print3"_s, tr("Print Codebook..."));
    BindCommand(Printcodebook1, &TMain::PrintCodeBookClick);
    BindCommand(Print3, &TMain::PrintCodeBookClick);

    // In the Project menu before the separator above "Exit".
    Printersetup1 = new QAction(tr("Printer Setup..."), this);
    Printersetup1->setObjectName(u"Printersetup1"_s);
    const QList<QAction *> fileItems = File1->actions();
    const qsizetype quitAt = fileItems.indexOf(Quit1);
    File1->insertAction(quitAt > 0 && fileItems.at(quitAt - 1)->isSeparator() ? fileItems.at(quitAt - 1) : Quit1,
                        Printersetup1);
    BindCommand(Printersetup1, &TMain::Printersetup1Click);
}

QString TMain::ProjectPackageName() const
{
    const QString path = !SavePath.isEmpty() ? SavePath : !ProjectFile.isEmpty() ? ProjectFile : DataFile;
    return QFileInfo(path).completeBaseName();
}

void TMain::PrintCodeBookClick()
{
    if (!Codebook)
        return;
    TPrintTreeDlg dialog(*Codebook, CodeList->font(), ProjectPackageName(), this);
    CenterOnMainMonitor(&dialog);
    dialog.exec();
}

void TMain::Printersetup1Click()
{
    RunPrinterSetup(this);
}
