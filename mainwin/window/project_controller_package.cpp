#include "mainwin/window/project_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/cases_controller.h"

#include "mainwin/window/document_controller.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/project/data_module.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/progress.h"
#include "store/project/project_lifecycle.h"
#include "store/project/package_lock.h"
#include "store/project/project_package.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/forms/report_window.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"
#include "store/wait_cursor.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTextCursor>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// The progress display of packing and unpacking: the message and the percentage, no Stop button.
ZipProgress packageProgress(const QString &message)
{
    return [message](int percent) {
        ShowProgress(message, false, percent);
        return true;
    };
}

bool samePath(const QString &a, const QString &b)
{
    return !a.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

bool ProjectController::IsPackRepairRequested() const
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void ProjectController::Packfile1Click()
{
    if (!DM || DataFile.isEmpty() || SaveInProgress)
        return;
    // The editor's pending edit reaches its case before the table is packed.
    SaveModifications();
    QString error;
    const bool packed = DM->PackDatafile(IsPackRepairRequested(), &error);
    // Packing renumbers the cases: the list is built again from its first case.
    m_window.Cases().ReloadCaseList(0);
    m_window.ResetView(&m_window);
    if (!packed)
        ShowError(tr("The data file could not be packed completely:") + u"\r\n"_s + error);
}

void ProjectController::StoreFileInMiscData(int type, const QString &file)
{
    // The side database may be closed: the copy is then simply not made.
    (void)::StoreFileInMiscData(type, file);   // a safety copy only; the member files are packed
}

void ProjectController::RestoreFromMiscData(const QString &file, int type)
{
    (void)::RestoreFromMiscData(file, type);   // only a missing member is restored; one still missing starts empty
}

bool ProjectController::SaveTSPFile(const QString &path, bool reopen)
{
    if (SaveInProgress || EnsureReportManagerClosed())
        return false;
    const QString target = TspPathFor(path);
    // A package that cannot be written is refused before anything is posted, closed or renamed.
    const QString problem = SaveTargetProblem(target);
    if (!problem.isEmpty()) {
        ShowInfo(tr("File saving failed for %1: %2").arg(QDir::toNativeSeparators(target), problem));
        return false;
    }
    if (DM && DM->Table1.isOpen()) {
        m_window.Document().PostDocument();
        if (DM->Table1.state() != DbfTable::State::Browse && !DM->Table1.post())
            ShowInfo(tr("The current case could not be written: %1").arg(DM->Table1.lastError()));
    }

    const QScopedValueRollback<bool> saving(SaveInProgress, true);
    m_window.setEnabled(false);
    const int record = DM && DM->Table1.isOpen() ? DM->Table1.recordNumber() : -1;
    // The settings are written below with the table closed: the case shown is remembered now.
    if (record > 0)
        m_session.lastRecord = record;
    const int caret = m_window.Document().TheMemo() ? m_window.Document().TheMemo()->textCursor().position() : 0;
    const QString documentVariable = m_window.CurrentDocumentVariable();
    const QString previousProjectFile = ProjectFile;

    const QString folder = WorkingFolder;
    StoreFileInMiscData(MiscTypeSettingsCopy, FindMemberFile(folder, u"TesseraProj.nvj"_s));
    StoreFileInMiscData(MiscTypeValueLabelsCopy, FindMemberFile(folder, u"TesseraProj.vlb"_s));
    StoreFileInMiscData(MiscTypeStructureCopy, FindMemberFile(folder, u"TesseraProj.str"_s));
    if (DM) {
        (void)DM->Table1.close();   // posted above, or its failure told
        DM->CloseSUP();
    }
    QApplication::processEvents();

    WaitCursor busy;
    OpenStep = 903;
    // The package records its own name in its settings.
    ProjectFile = target;
    SaveProjectSettings();

    ProjectSaveRequest request;
    request.target = target;
    request.folder = folder;
    // A package other than the one the members came from receives every member.
    request.storeAll = StoreAll || !samePath(PackagedFile, target);
    request.packaged = PackagedMembers;
    // The lock on the open project's package goes to the package the save puts in its place.
    request.lock = &OpenPackageLock();
    {
        IniFile settings(SettingsFile);
        request.noCompression = settings.load() && settings.readString(u"OPTIONS"_s, u"No Compression"_s) == u"1"_s;
    }
    request.progress = packageProgress(tr("Saving %1").arg(QFileInfo(target).fileName()));
    const PackageSaveResult result = SaveProjectPackage(request);
    busy.restore();
    ShowProgress(QString(), false, 0);

    if (result.ok) {
        PackagedMembers = result.state;
        PackagedFile = target;
        SavePath = target;
        m_packageReadOnly = false;
        if (QLabel *StatusPanel2 = m_window.StatusPanel(2))
            StatusPanel2->clear();
        markSupUnmodified();
        AddToRecentFiles(target);
        ShowProjectTitle(QFileInfo(target).fileName());
    } else {
        // The project stays what it was: its settings name the package it came from again.
        ProjectFile = previousProjectFile;
        SaveProjectSettings();
    }

    if (reopen && DM) {
        m_window.ReopenDataFile();
        if (DM->Table1.isOpen()) {
            if (record > 0)
                m_window.MoveToRecord(record);
            QComboBox *TextList = m_window.Document().TextList();
            const int index = TextList ? TextList->findText(documentVariable) : -1;
            if (documentVariable != m_window.CurrentDocumentVariable() && index > 0) {
                TextList->setCurrentIndex(index);
                m_window.Document().TextListChange(&m_window);
            }
            if (m_window.Document().TheMemo()) {
                QTextCursor cursor = m_window.Document().TheMemo()->textCursor();
                cursor.setPosition(std::min(caret, m_window.Document().TheMemo()->document()->characterCount() - 1));
                m_window.Document().TheMemo()->setTextCursor(cursor);
            }
        }
    }

    m_window.setEnabled(true);
    if (result.ok) {
        ProjectModified = false;
        LastSaveTime = QDateTime::currentDateTime();
        StoreAll = false;
    } else {
        // The next attempt writes every member again.
        StoreAll = true;
        QString message = tr("File saving failed for %1: %2").arg(QDir::toNativeSeparators(target), result.error);
        if (!result.missing.isEmpty())
            message += u"\r\n"_s + tr("Some files could not be saved!\r\n") + result.missing.join(u"\r\n"_s);
        ShowInfo(message + tr("\r\nPlease try again!"));
    }
    // A settings write that failed since the last save (the codebook's among them) is told now.
    if (const QString failure = SettingsWriteFailure(); !failure.isEmpty()) {
        ShowInfo(failure);
        ClearSettingsWriteFailure();
    }
    UpdateSaveEnabled();
    return result.ok;
}

bool ProjectController::Save1Click(QObject *sender)
{
    if (DataFile.isEmpty())
        return false;
    // A project opened from its settings file or table has no package yet; a read-only one keeps its own.
    if (SavePath.isEmpty() || m_packageReadOnly)
        return Saveas1Click();
    return SaveTSPFile(SavePath, sender != nullptr);
}

bool ProjectController::Saveas1Click()
{
    if (DataFile.isEmpty() || EnsureReportManagerClosed())
        return false;
    QString chosen;
    const QString folder = ProjectFile.isEmpty() ? ProjectsFolder : QFileInfo(ProjectFile).absolutePath();
    if (!PromptSaveFile(tr("Save as"), folder, tr("Tessera Lite (*.TSP)"), chosen) || chosen.isEmpty())
        return false;
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += u".tsp"_s;
    // A new package starts its own session counts; a failed save keeps the old ones.
    const ProjectSessionValues session = m_session;
    const int modifications = ModificationCounter;
    const QDateTime sessionStart = ProjectSessionStart;
    m_session.lastBackup = QDateTime::currentDateTime();
    m_session.runningTime = 0;
    m_session.editActions = 0;
    ModificationCounter = 0;
    ProjectSessionStart = QDateTime::currentDateTime();
    StoreAll = true;
    const bool saved = SaveTSPFile(TspPathFor(chosen), true);
    if (!saved) {
        m_session = session;
        ModificationCounter = modifications;
        ProjectSessionStart = sessionStart;
        // The settings name the package in use with its own counts again.
        SaveProjectSettings();
    }
    return saved;
}

