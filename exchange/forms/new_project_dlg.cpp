/*
 * Offers the ways to start a new project and closes with OK once one of them has made it. The
 * importer menu is built once from the dispatcher's item table, and its visibility is worked out
 * again at each show. A chosen item runs through ImportFileClick, which disables the dialog, to
 * ImportFile, which picks source, importer and target and hands the job to ImportNewProject. The
 * callbacks CloseProject, ResetView and Steps come from the owner and have to be set before a
 * command is used; unset CloseProject and ResetView are skipped.
 */
#include "exchange/forms/new_project_dlg.h"

#include "casevars/forms/variable_definition_dlg.h"
#include "exchange/forms/import_dialogs.h"
#include "exchange/forms/importers.h"
#include "exchange/import/import_dispatch.h"
#include "store/folders.h"
#include "store/message_boxes.h"
#include "store/project/project_creation.h"
#include "store/project/project_session.h"
#include "store/user_prompt.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString menuText(const char *text)
{
    // The item table holds plain untranslated strings, so captions, submenu names and filters are
    // all translated here under one context.
    return QCoreApplication::translate("TNewDlg", text);
}

} // namespace

TNewDlg::TNewDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"NewDlg"_s);
    setWindowTitle(tr("New project"));
    setMinimumWidth(380);
    // This has to come before updateImporterMenu below, which asks for each item whether its
    // importer is registered.
    InstallImporters();

    auto *layout = new QVBoxLayout(this);
    // The helper appends to the layout, so the order of the calls below is the order of the
    // buttons on screen.
    const auto button = [this, layout](const QString &text, const QString &name) {
        auto *created = new QPushButton(text, this);
        created->setObjectName(name);
        created->setMinimumHeight(34);
        layout->addWidget(created);
        return created;
    };
    CreateFromDocuments = button(tr("Create a project from a list of documents/images"), u"CreateFromDocuments"_s);
    ImportBtn = button(tr("&Import from datafiles or web services"), u"ImportBtn"_s);
    FromDCW = button(tr("Run Document Conversion &Wizard"), u"FromDCW"_s);
    FromBlank = button(tr("Create a &blank project (design structure)"), u"FromBlank"_s);
    layout->addSpacing(8);
    CloseBtn = new QPushButton(tr("&Close"), this);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    layout->addWidget(CloseBtn, 0, Qt::AlignRight);

    // The outside document conversion wizard is not part of this build.
    FromDCW->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    buildImporterMenu();
    updateImporterMenu();

    connect(CreateFromDocuments, &QPushButton::clicked, this, &TNewDlg::CreateFromDocumentsClick);
    connect(FromBlank, &QPushButton::clicked, this, &TNewDlg::CreateNewBtn);
    connect(ImportBtn, &QPushButton::clicked, this, &TNewDlg::ImportBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TNewDlg::buildImporterMenu()
{
    // The keys are the untranslated names, so an item finds its submenu whatever language the menu
    // shows.
    QHash<QString, QMenu *> submenus;
    bool separated = false;
    for (const ImportMenuItem &item : ImportMenuItems()) {
        QMenu *menu = PopupMenu1;
        if (item.submenu) {
            // The first item that belongs in a submenu triggers the separator and the creation of
            // all submenus. Top-level items listed before it therefore stand above the separator,
            // and one listed later would land below the submenus.
            if (!separated) {
                PopupMenu1->addSeparator()->setObjectName(u"ImportSeparator"_s);
                separated = true;
                // The submenus in their order, before any item goes in.
                for (const char *name : ImportSubmenus()) {
                    QMenu *submenu = PopupMenu1->addMenu(menuText(name));
                    submenu->setObjectName(u"ImportMenu_"_s + QString::fromLatin1(name).remove(u' '));
                    submenus.insert(QString::fromLatin1(name), submenu);
                }
            }
            // An item that names a submenu missing from ImportSubmenus goes into the top menu, so
            // it stays reachable.
            menu = submenus.value(QString::fromLatin1(item.submenu), PopupMenu1);
        }
        QAction *action = menu->addAction(menuText(item.caption));
        // updateImporterMenu finds the action again by this name, so both places must build it the
        // same way.
        action->setObjectName(u"ImportItem"_s + QString::number(item.id));
        action->setData(item.id);
        const int id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { ImportFileClick(id); });
    }
}

void TNewDlg::updateImporterMenu()
{
    bool anyShown = false;
    bool anyInSubmenus = false;
    for (const ImportMenuItem &item : ImportMenuItems()) {
        const bool shown = IsMenuItemBuilt(item);
        // findChild searches recursively, so it also reaches the actions that belong to the
        // submenus.
        if (auto *action = PopupMenu1->findChild<QAction *>(u"ImportItem"_s + QString::number(item.id)))
            action->setVisible(shown);
        anyShown = anyShown || shown;
        anyInSubmenus = anyInSubmenus || (shown && item.submenu);
    }
    // This runs after the items have been set, since a submenu is shown when at least one of its
    // actions is visible. isVisible reads the action's own flag and so works while the menu is
    // closed.
    for (QMenu *submenu : PopupMenu1->findChildren<QMenu *>()) {
        bool shown = false;
        for (const QAction *action : submenu->actions())
            shown = shown || action->isVisible();
        submenu->menuAction()->setVisible(shown);
    }
    for (QAction *action : PopupMenu1->actions()) {
        if (action->isSeparator())
            action->setVisible(anyInSubmenus);
    }
    ImportBtn->setVisible(anyShown);
}

void TNewDlg::showEvent(QShowEvent *event)
{
    // Importers registered since the dialog was made show their items now.
    updateImporterMenu();
    QDialog::showEvent(event);
}

void TNewDlg::CreateNewBtn()
{
    BlankProjectMode = true;
    // An unset CloseProject counts as consent. A false result means the user kept the open
    // project, and nothing further is touched.
    if (CloseProject && !CloseProject())
        return;
    if (ResetView)
        ResetView();
    QString error;
    // The work folder is emptied before the design starts, so that files of an earlier run cannot
    // mix with the new project. If that fails, the design dialog is not opened.
    if (!ClearImportWorkFolder(&error)) {
        ShowError(error);
        return;
    }
    TNewFileForm form(this);
    form.Steps = Steps;
    form.WorkingFolder = ImportWorkFolder();
    // The result is kept in a variable because the work folder is cleared between the end of the
    // design and the closing of this dialog.
    const bool made = form.exec() == QDialog::Accepted;
    (void)ClearImportWorkFolder();   // what a cancelled design left behind goes; its failure is harmless
    if (made)
        accept();
}

void TNewDlg::CreateFromDocumentsClick()
{
    TImportDocDlg dialog(this);
    ImportCreateMode = true;
    dialog.DocumentsLocation.clear();
    // Closing the project and resetting the layout are handed over as one step, so this method
    // closes nothing itself. The layout is reset only after the project was really closed.
    dialog.CloseProject = [this] {
        if (CloseProject && !CloseProject())
            return false;
        if (ResetView)
            ResetView();
        return true;
    };
    dialog.OpenProject = Steps.open;
    if (dialog.exec() == QDialog::Accepted)
        accept();
}

void TNewDlg::ImportBtnClick()
{
    // The point is the button's top right corner. popup returns at once; the choice arrives later
    // through the action's triggered signal.
    PopupMenu1->popup(ImportBtn->mapToGlobal(QPoint(ImportBtn->width(), 0)));
}

void TNewDlg::ImportFileClick(int importerId)
{
    const ImportMenuItem *item = FindImportMenuItem(importerId);
    if (!item)
        return;
    ImporterId = importerId;
    // Remembered because ImportFile passes it on in the job as tabSeparated; the file alone is not
    // asked.
    TabMenuChosen = importerId == ImporterIds::Tab;
    bool made = false;
    {
        // The dialog stays in place but takes no clicks while the import runs.
        setEnabled(false);
        // The guard enables the dialog again however ImportFile is left, and it does so before
        // accept or raise below is reached.
        const auto enable = qScopeGuard([this] { setEnabled(true); });
        made = ImportFile(*item);
    }
    // An import wizard receives Steps.open as it is, without the wrapper ImportFile puts around
    // it, so for a wizard this accept is what closes the dialog.
    if (made) {
        accept();
    } else {
        raise();
        activateWindow();
    }
}

// The steps run from harmless to final: source, importer, closing the open project, target. A
// cancelled file prompt or an unsupported file therefore leaves the open project alone, while
// cancelling the target happens after it was closed.
bool TNewDlg::ImportFile(const ImportMenuItem &item)
{
    if (!item.filter)   // the importer asks for its own files in a wizard of its own
        return RunImportWizard(item.importer, parentWidget(), CloseProject, Steps.open);
    if (!IsMenuItemBuilt(item))
        return false;
    QString source;
    const QString folder = m_sourceFolder.isEmpty() ? ProjectsFolder : m_sourceFolder;
    if (!PromptOpenFile(tr("Import data file"), folder, menuText(item.filter), source) || source.isEmpty())
        return false;
    const QFileInfo sourceInfo(source);
    // The folder is remembered even if the import fails later, so the next attempt in this dialog
    // starts where the last file was chosen.
    m_sourceFolder = sourceInfo.absolutePath();

    const Importer importer = DispatchImportFile(source, item.id);
    if (importer == Importer::None) {
        ShowError(tr("Unknown file extension"));
        return false;
    }
    // The importer depends on the file as well as the menu item, so it can be another one than the
    // item's own. That is why its runner is checked here although the item passed IsMenuItemBuilt.
    const ImportRunner chosen = ImporterRunner(importer);
    if (!chosen) {
        ShowError(tr("Tessera cannot import this kind of file: %1").arg(QDir::toNativeSeparators(source)));
        return false;
    }
    if (CloseProject && !CloseProject())
        return false;

    const QString proposed = ProposedTargetPackage(source, importer);
    // Returns an empty string when the user cancels or declines to replace a file. The proposal is
    // captured by value, so the copy kept in the job does not depend on this function's locals.
    const auto chooseTarget = [proposed]() -> QString {
        QString chosenTarget = QFileInfo(proposed).fileName();
        if (!PromptSaveFile(tr("New project"), QFileInfo(proposed).absolutePath(), tr("Tessera Lite (*.tsp)"),
                            chosenTarget)
            || chosenTarget.isEmpty())
            return {};
        const QString target = TspPathFor(chosenTarget);
        // The file dialog asked about the name it returned; a name completed here is asked about now.
        if (target != chosenTarget && QFileInfo::exists(target)
            && !AskYesNo(tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(target).fileName())))
            return {};
        return target;
    };

    ImportJob job;
    job.source = source;
    job.tabSeparated = TabMenuChosen;
    if (importer == Importer::Access) {
        // The Access dialog asks for the target once its table is chosen.
        job.chooseTarget = chooseTarget;
    } else {
        job.target = chooseTarget();
        if (job.target.isEmpty())
            return false;
    }
    // Once the new project is open the dialog goes, before the import's notes are shown over the project.
    ProjectOpener open;
    // An empty Steps.open is passed on as an empty opener; wrapping it would hide that and throw
    // when called. In the wrapper, a failed opening returns before accept, so the dialog stays for
    // another try.
    if (Steps.open) {
        open = [this, opener = Steps.open](const QString &package) {
            if (!opener(package))
                return false;
            accept();
            return true;
        };
    }
    return ImportNewProject(chosen, job, open);
}
