#pragma once

#include "analysis/code_retrieval.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class CodebookModel;
class DbfTable;
struct FlatDocument;
class QTextDocument;

// Coding frequency: for every code of the codebook, how many codings it has, in how many cases, and
// (with coverage) how many words of text and thousands of pixels of pictures its codings cover. The count
// is pure: the codings of each document go in (FrequencyCounter), a table of counts comes out; reading the
// documents of a case table (RunCodingFrequency) feeds it, each document once.

// One row of the table: a code (or a virtual group) of the codebook.
struct FrequencyCode
{
    QString category;      // the category path, names joined by "\"; "\" at the top of the codebook
    QString code;
    QString description;
};

// The codebook items counted, in codebook order: codes, hidden codes and virtual groups (codes inside a
// virtual group count under their group). With all false, only those named in ticked.
QList<FrequencyCode> FrequencyCodes(const CodebookModel &codebook, bool all, const QStringList &ticked);

// Which codings a coder sees and under which name they count.
struct FrequencyScope
{
    QString coder;
    bool viewOthers = true;          // the right to see other users' codings
    QStringList hiddenCodes;         // their codings count, their text covers no words
    QStringList virtualGroups;       // "code TAB group": the code's codings count under the group
};

// The codings of one document as the count takes them.
struct DocumentCodings
{
    bool picture = false;
    QStringList codes;               // the code of each coding counted, virtual groups applied
    // With coverage: words (text) or thousands of pixels (picture) each code covers, overlaps once.
    QHash<QString, double> covered;  // upper-case code -> amount
    int documentWords = 0;           // text with coverage: the words of a document holding codings
    double pictureKiloPixels = 0;    // picture: its surface in thousands of pixels (0 for no size)
};

// The codings of a stored document scanned from its text, without reading it into a document model:
// enough for counts without coverage.
DocumentCodings StoredDocumentCodings(const QByteArray &stored, const FrequencyScope &scope);
// The codings of a document model with the words each code covers: a code's ranges are taken from the
// document's marks in the order of their starts and merged, so nested and overlapping codings of one
// code count their words once; hidden codes cover nothing.
DocumentCodings TextDocumentCodings(const QTextDocument *document, const FrequencyScope &scope, bool coverage);
// The same for a document read flat (flat_document.h): the same codings and counts as its document model.
DocumentCodings TextDocumentCodings(const FlatDocument &document, const FrequencyScope &scope, bool coverage);
// The codings of a picture's info lines (line 0 the size line): with coverage, each code's area (the
// union of its rectangles) and the picture's surface.
DocumentCodings PictureCodings(const QStringList &lines, const FrequencyScope &scope, bool coverage);

// The words of a document's text that the ranges (first coded character, end object; sorted, merged)
// touch, by CountTextWords' rule: a word split between two ranges counts once, so a part of a document
// never has more words than the whole.
int CoveredWords(const QTextDocument *document, const QList<std::pair<int, int>> &ranges);
// The words of the whole document by the same rule.
int DocumentWords(const QTextDocument *document);

struct FrequencyRow
{
    FrequencyCode code;
    bool found = false;              // the code has at least one coding
    int count = 0;
    int cases = 0;
    int words = 0;
    double kiloPixels = 0;
};

struct FrequencyTotals
{
    int codings = 0;                 // every coding counted, of any code
    int cases = 0;                   // the cases walked
    int words = 0;                   // the words of the documents holding codings
    double kiloPixels = 0;           // the surface of the pictures
};

// Adds up the codings case by case. Codes are matched to rows without regard to case; two rows of the
// same code (one name in two categories) each get the values.
class FrequencyCounter
{
public:
    explicit FrequencyCounter(const QList<FrequencyCode> &codes);

    void addCase(const QList<DocumentCodings> &documents);

    const QList<FrequencyRow> &rows() const { return m_rows; }
    const FrequencyTotals &totals() const { return m_totals; }

private:
    QList<FrequencyRow> m_rows;
    QHash<QString, QList<int>> m_rowsOfCode;   // upper-case code -> rows
    FrequencyTotals m_totals;
};

// The columns of the result table.
enum FrequencyColumn : int {
    CategoryColumn = 0,
    CodeColumn = 1,
    CodeDescriptionColumn = 2,
    CountColumn = 3,
    PercentCodesColumn = 4,
    CasesColumn = 5,
    PercentCasesColumn = 6,
    WordsColumn = 7,
    PercentWordsColumn = 8,
    PixelsColumn = 9,
    PercentImageColumn = 10,
};

// 7 columns without coverage; with it 9, or 11 when a picture variable is counted.
int FrequencyColumnCount(bool coverage, bool pictures);
// The headers of the columns.
QStringList FrequencyHeaders(bool coverage, bool pictures);
// The cells of the rows: counts as whole numbers, k-Pixels with one decimal, shares with one decimal and
// "%"; a row whose code has no coding keeps empty cells from "Count" on, and a share of an empty whole
// stays empty.
QList<QStringList> FrequencyCells(const FrequencyCounter &counter, bool coverage, bool pictures);

// A document variable to count in (name, picture).
using FrequencyDocument = RetrievalDocument;

struct CodingFrequencySetup
{
    DbfTable *table = nullptr;             // the case table; its current record is put back afterwards
    QList<FrequencyDocument> documents;
    bool coverage = false;
    FrequencyScope scope;
    // The info lines of an image reference (line 0 the size line); empty when no picture has it.
    std::function<QStringList(const QString &reference)> readAreas;
    // Told before each case with the cases done and the cases in all; returning false stops the count.
    std::function<bool(int done, int total)> progress;
};

struct CodingFrequencyResult
{
    bool stopped = false;
    // Cases with a document or picture that could not be read whole: what could be read is counted.
    int casesWithErrors = 0;
    QString error;                         // the walk through the case table failed
    int documentsRead = 0;                 // documents read whole (flat or into a document model)
    int documentsModelled = 0;             // of those, the documents read into a document model
};

// Walks every case the table presents (its filter honoured), each document variable in turn, and adds
// the cases to counter. Documents are read whole only with coverage and only when they hold a coding:
// flat where they can be (ReadFlatDocument), else into a document model; without coverage the names are
// scanned from the stored text.
CodingFrequencyResult RunCodingFrequency(FrequencyCounter &counter, const CodingFrequencySetup &setup);
