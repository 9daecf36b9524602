/*
 * Defines the process-wide variables with their start-up values and a function that restores them.
 */
#include "store/program_state.h"

bool SaveInProgress = false;
bool SecondInstance = false;
bool InternetForbidden = false;
QString InstallationId;
QDateTime StopwatchStart;
QString RightsString = QString(20, u'1');
QString CoderName = QStringLiteral("Tulip");
QStringList ThesaurusList;

// Repeats the initial values above, so a changed default has to be changed in both places.
void ResetProgramState()
{
    SaveInProgress = false;
    SecondInstance = false;
    InternetForbidden = false;
    StopwatchStart = QDateTime();
    RightsString = QString(20, u'1');
    CoderName = QStringLiteral("Tulip");
    ThesaurusList.clear();
}
