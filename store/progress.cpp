/*
 * Passes progress reports on to the installed display.
 */
#include "store/progress.h"

bool CancelRequested = false;

namespace {
// Not owned: it must be taken out with nullptr before the display is destroyed, or later reports
// use a dangling pointer.
ProgressDisplay *s_display = nullptr;
} // namespace

void SetProgressDisplay(ProgressDisplay *display)
{
    s_display = display;
}

ProgressDisplay *CurrentProgressDisplay()
{
    return s_display;
}

void ShowProgress(const QString &message, bool showStop, double percent)
{
    if (s_display)
        s_display->showProgress(message, showStop, percent);
}

void SetProgressTask(const QString &text)
{
    if (s_display)
        s_display->setTask(text);
}
