#pragma once

#include "analysis/code_retrieval.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DbfTable;
class QTextDocument;

// The comment list: every coding of the project that carries a comment, with its memo type, comment,
// case, code, coder, date, coded text and document variable. The scan is pure logic over the case table:
// each document's stored text is probed for commented marks and read into a document model only when it
// holds one; pictures give their area codings.

// One commented coding.
struct CommentRow
{
    int memoType = 0;          // 0 to 5; a mark without a memo part has type 0
    QString comment;           // as the user wrote it: decoded, without end marker
    QString caseDescription;
    QString code;
    QString coder;
    QString date;
    QString text;              // the coded text, cleaned; '' for a picture area
    QString variable;
    bool picture = false;
    QString imageReference;    // a picture's image reference
    QImage thumbnail;          // a picture area: the area cut out, at most HitThumbnailSize a side
    int record = 0;
    QString markName;
};

// The coding's comment, memo type, code, coder and date taken from its mark name into the row.
void FillCommentRow(CommentRow &row, const QString &markName);

// The commented codings of one document model that the coder may see, in document order, with their
// cleaned coded text. A name that repeats gives one row per mark.
QList<CommentRow> DocumentComments(const QTextDocument *document, const QString &coder, bool viewOthers);
// The commented area codings of a picture's info lines (line 0 the size line) that the coder may see.
QList<CommentRow> PictureComments(const QStringList &lines, const QString &coder, bool viewOthers);
// The names of the commented codings of a stored document that the coder may see, read from its
// bookmark groups without reading the document whole; empty for a document without bookmarks.
QStringList StoredCommentedNames(const QByteArray &stored, const QString &coder, bool viewOthers);

struct CommentScanSetup
{
    DbfTable *table = nullptr;             // its current record is put back afterwards
    QList<RetrievalDocument> documents;    // the document and picture variables, in table order
    QString coder;
    bool viewOthers = true;                // the right to see other users' codings
    std::function<QString()> describeCase; // the description of the table's current case
    // The info lines of an image reference (line 0 the size line); empty when the picture is unknown.
    std::function<QStringList(const QString &reference)> readAreas;
    // The picture of an image reference, for the areas' thumbnails; a null image when it cannot be read.
    std::function<QImage(const QString &reference)> loadPicture;
    // Told before each case with the cases done and the cases in all; returning false stops the scan.
    std::function<bool(int done, int total)> progress;
};

struct CommentScanResult
{
    QList<CommentRow> rows;
    bool stopped = false;
    QString error;                         // the walk through the case table failed
    int casesWithErrors = 0;               // cases whose documents could not be read whole
    int documentsRead = 0;                 // documents read into a document model
};

// Walks every case the table presents, each document variable in turn, and lists its commented codings.
CommentScanResult ScanComments(const CommentScanSetup &setup);

// The memo types that occur in the rows, ascending, each once.
QList<int> MemoTypesPresent(const QList<CommentRow> &rows);

// The hidden locator of a row: record number, TAB, variable, TAB, mark name.
QString CommentLocator(const CommentRow &row);
struct CommentLocation
{
    int record = 0;
    QString variable;
    QString markName;
};
// The parts of a locator; record 0 for a text that is no locator.
CommentLocation ParseCommentLocator(const QString &locator);
