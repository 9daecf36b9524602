#pragma once

#include "exchange/import/import_dispatch.h"
#include "exchange/import/import_support.h"

#include <QString>

// The REFI-QDA project import (the new-project dialog's ".QDPX" route): builds a new project in workFolder
// from a REFI-QDA project package: one case per text source (with a
// rich-text file, a plain-text file or inline text), per PDF source (its text) and per picture, FILENAME
// numbering the sources with their names as value labels; the codebook, with codings on the text they name
// and areas on the pictures, each carrying the text of its note as its comment (the note's PlainTextContent,
// else its plainTextPath file of the package); the project's users as coder records. A package without
// sources gives its codebook and users and no case. Audio and video sources, paths that lead outside the
// package, missing files, notes whose text cannot be read and codings that cannot be placed are listed in
// the outcome's notes. Shows progress with Stop; a
// stopped or failed import leaves no member file.
ImportOutcome ImportQdpxFile(const QString &file, const QString &workFolder, const OutsideImportOptions &options);

// The passwords the users of an imported project get: the administrator the program's usual one, the
// project's users another, which the administrator changes in the project's properties.
inline constexpr char RefiAdministratorPassword[] = "TULIP";
inline constexpr char RefiUserPassword[] = "Marigold";
