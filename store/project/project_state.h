#pragma once

#include <QString>

// State of the open project that every subsystem reads. Opening and closing a project set it. The rest of
// the project's state lives beside the units that own it: ProjectFile, SavePath and the open sequence's
// flags in project_session.h, PackagedMembers in project_package.h, VariableList in variables.h, the
// case-walk flags in data_module.h; ResetProjectState puts all of them back.

extern QString DataFile;         // full path of the open project's case table (".DBF"); empty when none
extern QString SettingsFile;     // full path of the open project's settings file (".nvj"); empty when none
extern bool ProjectModified;     // the open project holds changes not yet saved into its package
extern int ModificationCounter;  // coding and link changes made; saved as [OPTIONS] "Edit actions"

// Puts every part of the project's state back as it is with no project open, and forgets the folders and
// filters the file dialogs noted (dialog_folders.h).
void ResetProjectState();
