#pragma once

#include <QString>

// Every test binary runs with HOME and the XDG folders in a temporary folder of its own, so that no
// test reads or writes the user's real settings, documents or working files.

// The temporary home of this test run.
QString TestHome();
// The folder of the committed test fixtures (tests/data).
QString TestDataFolder();
// Empties the test home and sets up the program's folders in it again.
void ResetTestHome();
