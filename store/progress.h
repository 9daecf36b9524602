#pragma once

#include <QString>

// Progress of long operations, reported by logic that knows nothing of windows. The program shows it in
// its progress boxes (store/forms/progress_dialogs.h); with no display installed nothing is shown.

// The global cancel flag: the Stop button of the progress dialog and the Cancel button of the
// "Execute" box set it. An operation that offers Stop clears it before it starts and polls it as it runs.
extern bool CancelRequested;

class ProgressDisplay
{
public:
    virtual ~ProgressDisplay() = default;
    virtual void showProgress(const QString &message, bool showStop, double percent) = 0;
    virtual void setTask(const QString &text) = 0;
};

// Installs the display (nullptr removes it); the caller keeps ownership.
void SetProgressDisplay(ProgressDisplay *display);
ProgressDisplay *CurrentProgressDisplay();

// Drives the progress display: shown while message is not empty or percent is not 0, hidden and emptied by
// ('', false, 0); the Stop button shown when showStop. The display lets windows repaint at most every
// 200 ms.
void ShowProgress(const QString &message, bool showStop, double percent);

// The status line of the "Execute" box: text followed by "...", painted at once.
void SetProgressTask(const QString &text);
