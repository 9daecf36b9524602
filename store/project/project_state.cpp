#include "store/project/project_state.h"

QString DataFile;
QString SettingsFile;
bool ProjectModified = false;
int ModificationCounter = 0;
