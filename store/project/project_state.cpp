/*
 * Holds the globals describing the open project and returns them, with the state neighbouring
 * units own, to their no-project values in one call.
 */
#include "store/project/project_state.h"

#include "store/project/data_module.h"
#include "store/project/dialog_folders.h"
#include "store/project/project_package.h"
#include "store/project/project_session.h"
#include "store/project/variables.h"

QString DataFile;
QString SettingsFile;
bool ProjectModified = false;
int ModificationCounter = 0;

// A new per-project variable needs its line here, or its value carries over into the next project.
void ResetProjectState()
{
    DataFile.clear();
    SettingsFile.clear();
    ProjectModified = false;
    ModificationCounter = 0;
    ProjectFile.clear();
    SavePath.clear();
    LastSaveTime = QDateTime();
    StoreAll = false;
    ProjectOpening = false;
    ProjectLoading = false;
    OpenStep = 0;
    PackagedMembers.clear();
    PackagedFile.clear();
    FastBrowsingMode = false;
    ScanningCases = false;
    AppendingCases = false;
    IndexUpdateCount = 0;
    ClearVarInfoList();
    ForgetDialogFolders();
}
