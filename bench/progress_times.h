#pragma once

// What a user sees of a long piece of work's progress, timed from its start: when the progress with Stop was
// first shown, and the longest stretch without a report from then until the work ended. A benchmark records the
// window's progress through it (its own progress display, or the window's status bar watched).

#include <QElapsedTimer>

#include <algorithm>

class ProgressTimes
{
public:
    void start()
    {
        m_clock.start();
        m_shownMs = -1;
        m_lastMs = 0;
        m_longestMs = 0;
    }
    double now() const { return double(m_clock.nsecsElapsed()) / 1e6; }
    // The progress with Stop is shown (the first time counts).
    void shown()
    {
        if (m_shownMs < 0)
            m_shownMs = m_lastMs = now();
    }
    // A report of the progress, counted once the progress is shown.
    void reported()
    {
        if (m_shownMs < 0)
            return;
        const double at = now();
        m_longestMs = std::max(m_longestMs, at - m_lastMs);
        m_lastMs = at;
    }
    // When the progress was first shown; -1 when it was not.
    double shownMs() const { return m_shownMs; }
    // The longest stretch without a report, from when it was shown until the work ended at endMs; 0 when not shown.
    double stillMs(double endMs) const { return m_shownMs < 0 ? 0 : std::max(m_longestMs, endMs - m_lastMs); }

private:
    QElapsedTimer m_clock;
    double m_shownMs = -1;
    double m_lastMs = 0;
    double m_longestMs = 0;
};
