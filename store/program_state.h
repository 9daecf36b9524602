#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Process-wide state of the running program.

extern bool SaveInProgress;        // a project package or backup is being written
extern bool SecondInstance;        // another copy was already running at start-up
extern bool InternetForbidden;     // "Internet.no" stands in the program folder
extern QString InstallationId;     // "L-" followed by a random id, made once on the first run
extern QDateTime StopwatchStart;   // shared start time of timed work
extern QString RightsString;       // the current coder's rights, one '1' or '0' per right (store/rights.h)
extern QString CoderName;          // the name stamped into new codings
extern QStringList ThesaurusList;  // thesaurus entries: name, TAB, words joined by "|"

// Puts the program's state back as it is at start-up (the installation id stays).
void ResetProgramState();
