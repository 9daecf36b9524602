#pragma once

#include <QString>

// Saving a package or making a backup waits until the program's report window is closed, since it
// may hold the project's report pages.

// True when a visible top-level window of the class exists.
bool WindowClassExists(const QString &className);
// True while the report window is open.
bool ReportManagerOpen();
// Asks the report window to close.
void CloseReportManagerWindow();
// Offers to close the report window when it is open; true while it is still open afterwards.
bool EnsureReportManagerClosed();
