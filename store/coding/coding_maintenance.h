#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

class CodebookModel;
class DbfTable;
class ImageRows;

// Work on the codings of every case: clearing them all, finding codes the codebook lacks and empty
// codings, and deleting those. Each walk visits every case of the case table with its filter and order
// lifted (both, and the current record, are put back), reads the documents and pictures of the binary
// variables, and writes back only what it changed. Nothing here shows a window.

// Called once per case with the cases done and their total; false stops the walk after that case.
using CodingWalkProgress = std::function<bool(int done, int total)>;

// A bookmark name that is a coding: it holds ":" or "%" (the code lists' test). Bookmarks of imported
// documents (headings, tables of contents) are no codings and are never touched.
bool IsCodingMark(const QString &name);

// An RTF document without its coding marks, their text kept; the document's other bookmarks stay. False
// (rtf unchanged) when it holds no coding or cannot be read whole; removed counts the marks taken.
bool RemoveCodingMarks(QByteArray &rtf, int *removed = nullptr);
// A picture's info lines without their area coding lines; the size line and any other line stay.
QStringList WithoutAreaCodings(const QStringList &lines);

struct CodingWalkResult
{
    bool ok = true;          // false: a case could not be written; error says why and the walk stopped
    bool stopped = false;    // the progress asked to stop
    int documents = 0;       // documents written back
    int pictures = 0;        // pictures whose info was written back
    int marks = 0;           // coding marks removed (area codings included)
    QString error;
};

// Removes every coding mark of every document and every area coding of every picture.
CodingWalkResult ClearAllCodings(DbfTable &cases, ImageRows *pictures, const CodingWalkProgress &progress = {});

struct MisplacedCodesScan
{
    bool ok = true;
    bool stopped = false;
    QStringList lostCodes;   // codes of codings the codebook lacks: each once (letter case aside), sorted
    int emptyCodings = 0;    // codings of documents that hold no text
    QString error;
};

// The codes used by codings (documents and pictures) that are not among knownCodes (compared without
// regard to case), and the number of empty codings of the documents.
MisplacedCodesScan FindMisplacedCodes(DbfTable &cases, ImageRows *pictures, const QStringList &knownCodes,
                                      const CodingWalkProgress &progress = {});

// The document without its empty codings (a start directly followed by its end); every other mark, a
// same-named one with text included, stays. False when it holds none or cannot be read whole.
bool RemoveEmptyCodings(QByteArray &rtf, int *removed = nullptr);

// Removes the empty codings of every document; marks counts them.
CodingWalkResult DeleteEmptyCodings(DbfTable &cases, const CodingWalkProgress &progress = {});

// The codes of the codebook (states 2, 3 and 4) in tree order.
QStringList CodebookCodeNames(const CodebookModel &model);
// Adds each code under the top-level category "Recovered", made when there is none: state 2, red,
// described and hinted "Recovered code", stamped at time. Returns the number added.
int AddRecoveredCodes(CodebookModel &model, const QStringList &codes, const QString &category,
                      const QString &description, const QTime &time);
