#pragma once

// The hourglass for the length of a scope, the one way the program shows that it is busy: set when the
// scope starts and put back however it ends (a return, an exception), so that no path leaves the cursor
// stuck. Where the program runs without a screen (a QCoreApplication, a tool) it does nothing.
//
//   const WaitCursor busy;           // the whole scope
//   WaitCursor busy; ...; busy.restore();   // back early, before a box that waits for the user
class WaitCursor
{
public:
    WaitCursor();
    // Sets the hourglass only when show is true (a scan that shows it only for the window's own walks).
    explicit WaitCursor(bool show);
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    // Puts the cursor back now; the end of the scope then leaves it alone.
    void restore();
    // Sets the hourglass again after restore(), for the rest of the scope.
    void show();

private:
    bool m_shown = false;
};
