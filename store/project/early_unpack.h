#pragma once

#include "store/project/project_package.h"

#include <QString>

#include <optional>

// The unpacking of a package begun before its opening. The program started on a package unpacks it on a
// thread of its own, into a folder of its own beside the working files, while it builds its windows; the
// opening of that package (OpenProjectFiles) then moves the members from there into the working folder
// instead of unpacking the package again, so that a start on a project costs about what its opening costs.

// The folder the early unpacking writes into: a folder of the working folder that nothing else uses.
QString EarlyUnpackFolder();

// Begins unpacking package into folder (made when missing, its member files removed first) on a thread of its
// own, as UnpackPackage does it; an early unpacking begun before is discarded first. Nothing is begun for a
// path that is no file.
void StartEarlyUnpack(const QString &package, const QString &folder);

// When an early unpacking of this package (the same file, not changed since it began) is under way or done:
// waits for its end, telling progress the percentage done (false stops it), moves its members into target
// (whose member files are removed first) and returns what UnpackPackage would have: when stopped, its
// failure saying so. Nothing when there was none for this package, or it failed or could not be moved: the
// caller then unpacks the package itself, and says what went wrong. Either way the early unpacking is over.
std::optional<PackageOpenResult> TakeEarlyUnpack(const QString &package, const QString &target,
                                                 const ZipProgress &progress = {});

// Stops an early unpacking still under way, waits for its thread and removes what it wrote, with its folder
// (at the program's end). Removes the member files an earlier run left in EarlyUnpackFolder() too.
void DiscardEarlyUnpack();
