/*
 * Defines two program-wide variables, which start out empty and false.
 */
#include "store/project_state.h"

QString SettingsFile;
bool ProjectModified = false;
