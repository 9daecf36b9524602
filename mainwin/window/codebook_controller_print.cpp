// CodebookController: printing the codebook ("Print Codebook..." in the Codes menu and the code tree's pop-up) and
// the page set-up of the printer every printing command shares ("Printer Setup..." in the Project menu).

#include "mainwin/window/codebook_controller.h"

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

void CodebookController::createCodebookPrintCommands(QMenu *projectMenu, QAction *quit)
{
    QMenu *codeMenu = m_window.Menu(TopMenu::Codes);
    Printcodebook1 = new QAction(tr("Print Codebook..."), this);
    Printcodebook1->setObjectName(u"Printcodebook1"_s);
    // In the Codes menu after "Export...".
    const QList<QAction *> codeItems = codeMenu->actions();
    const qsizetype exportAt = codeItems.indexOf(ExportCodebook1);
    codeMenu->insertAction(exportAt >= 0 && exportAt + 1 < codeItems.size() ? codeItems.at(exportAt + 1) : nullptr,
                           Printcodebook1);
    CodePopup->addSeparator();
    Print3 = m_window.addMenuAction(CodePopup, u"Print3"_s, tr("Print Codebook..."));
    m_window.BindCommand(Printcodebook1, [this] { PrintCodeBookClick(); });
    m_window.BindCommand(Print3, [this] { PrintCodeBookClick(); });

    // In the Project menu before the separator above "Exit".
    Printersetup1 = new QAction(tr("Printer Setup..."), this);
    Printersetup1->setObjectName(u"Printersetup1"_s);
    const QList<QAction *> fileItems = projectMenu->actions();
    const qsizetype quitAt = fileItems.indexOf(quit);
    projectMenu->insertAction(quitAt > 0 && fileItems.at(quitAt - 1)->isSeparator() ? fileItems.at(quitAt - 1) : quit,
                              Printersetup1);
    m_window.BindCommand(Printersetup1, [this] { Printersetup1Click(); });
}

QString CodebookController::ProjectPackageName() const
{
    const QString path = !SavePath.isEmpty() ? SavePath : !ProjectFile.isEmpty() ? ProjectFile : DataFile;
    return QFileInfo(path).completeBaseName();
}

void CodebookController::PrintCodeBookClick()
{
    if (!Codebook)
        return;
    TPrintTreeDlg dialog(*Codebook, CodeList->font(), ProjectPackageName(), &m_window);
    CenterOnMainMonitor(&dialog);
    dialog.exec();
}

void CodebookController::Printersetup1Click()
{
    RunPrinterSetup(&m_window);
}
