#pragma once

#include <QString>

// State of the open project that every subsystem reads. Opening and closing a project set it.

extern QString DataFile;         // full path of the open project's case table (".DBF"); empty when none
extern QString SettingsFile;     // full path of the open project's settings file (".nvj"); empty when none
extern bool ProjectModified;     // the open project holds changes not yet saved into its package
extern int ModificationCounter;  // coding and link changes made; saved as [OPTIONS] "Edit actions"
