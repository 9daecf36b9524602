#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class DbfTable;

// The code filter: each case's number of codings in one document or image variable is stored in the
// case table's field NO_CODES, and a condition on that field joins the case filter.

// Whose codings count: those of the coder, and the other coders' ones when the coder may see them.
struct CodingCountScope
{
    QString coder;
    bool viewOthers = true;
};

// The codings the coder may see in a stored document. Only coding marks count: bookmarks of other
// kinds (a word processor's "_GoBack") do not.
int StoredCodingCount(const QByteArray &stored, const CodingCountScope &scope);
// The area codings the coder may see among a picture's info lines (line 0 the size line).
int PictureCodingCount(const QStringList &areaLines, const CodingCountScope &scope);

struct CodingCountSetup
{
    DbfTable *table = nullptr;
    QString variable;                 // the document or image variable whose codings are counted
    bool picture = false;
    CodingCountScope scope;
    // The info lines of a picture by its image reference (empty when the picture is gone).
    std::function<QStringList(const QString &reference)> readAreas;
    // Told the cases read and the cases in all before each case; false stops the count.
    std::function<bool(int done, int total)> progress;
};

struct CodingCountResult
{
    int cases = 0;          // the cases whose count was stored
    int changed = 0;        // of those, the ones whose stored count changed
    bool stopped = false;   // stopped while reading: nothing was stored
    QString error;          // reading or storing failed; what was stored before the failure stays
};

// The code filter's condition ("(NO_CODES > 0)", ...) in words, as the case filter's summary names it:
// "cases whose document is coded"; '' for no code filter.
QString CodeFilterInWords(const QString &codeCondition);

// Counts the codings of every case of the table (also those the filter in force hides) and stores each
// count into NO_CODES, which the table must have. All cases are read first and written afterwards, so
// that a stop while reading stores nothing. The current case stays current; the filter and order stay.
CodingCountResult StoreCodingCounts(const CodingCountSetup &setup);
