#pragma once

#include "exchange/import/import_dispatch.h"

#include <QString>

// A transcript of the Transcriber annotation tool (".trs") as a new project of one case: FILE holds the
// transcript's file name (without extension) as value label 1, DOCUMENT the transcript laid out as rich
// text (topic headings, one paragraph per speaker turn). The transcript is read in the encoding its XML
// declaration names (UTF-8 without one); a transcript that cannot be read, or a table that cannot be
// made, makes nothing and says why.
ImportOutcome ImportTranscriber(const QString &source, const QString &workFolder);
