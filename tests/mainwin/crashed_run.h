#pragma once

// A run of the program that ends with a project open, as when it is killed: nothing closes the project, and
// its working files stay behind for the next start to recover.

#include "mainwin/window/main_window.h"
#include "store/project/data_module.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include <memory>

inline void EndRunWithoutClosing(std::unique_ptr<TMain> &window)
{
    (void)DM->Table1.close();
    DM->CloseSUP();
    window.reset();
    DataFile.clear();
    SettingsFile.clear();
    ProjectFile.clear();
    SavePath.clear();
    ClearVarInfoList();
}
