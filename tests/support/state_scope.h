#pragma once

#include "store/program_state.h"
#include "store/progress.h"
#include "store/project/project_state.h"

// Puts the program's and the project's state back when a test starts and again when it ends, so that no
// test sees what another left behind. Hold one in a fixture (or at the top of a test).
class StateScope
{
public:
    StateScope() { reset(); }
    ~StateScope() { reset(); }
    StateScope(const StateScope &) = delete;
    StateScope &operator=(const StateScope &) = delete;

private:
    static void reset()
    {
        ResetProgramState();
        ResetProjectState();
        CancelRequested = false;
    }
};
