#pragma once

#include "analysis/retrieval_hit.h"
#include "analysis/text_units.h"
#include "platform/richtext/rich_text_document.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DbfTable;
class QTextDocument;

// The coding table: the hits of a retrieval, one row each, with the codes that lie on each hit's span.
// The user adds codes to rows, removes them and comments them; the changes live in the rows until Apply
// writes them into the documents as coding marks. Everything here is free of widgets: hits and
// documents in, rows and edits out.
//
// Spans are half-open ranges of document positions (platform/richtext/rich_text_document.h): a hit from
// its first character up to (not including) its end, a coding from its first coded character (the
// position after its start object) up to its end object.

// How a coding lies against a hit.
enum class HitCodingRelation {
    None,       // they share no character
    Same,       // the coding covers the hit (an end may differ by one character): a code line
    Within,     // the hit lies inside the coding
    Includes,   // the coding lies inside the hit
    Overlaps,   // each covers a part of the other
};

// The relation of a coding to a hit, a function of the two spans only. Before comparing, each span is
// trimmed of mark objects at its ends (a paragraph hit begins with the start object of a coding that
// covers the paragraph). Then, in this order: no shared character gives None; both ends within one
// character of the hit's gives Same; a coding that reaches at least as far as the hit on both sides gives
// Within; a coding that lies inside the hit gives Includes; anything else Overlaps. An empty span shares
// no character and is Same only when it is the same empty span.
HitCodingRelation ClassifyCoding(const HitSpan &hit, const HitSpan &coding);
// The same without trimming (the spans as given).
HitCodingRelation ClassifySpans(const HitSpan &hit, const HitSpan &coding);
// The span trimmed of the mark objects (bookmarks and hyperlinks) at its ends.
HitSpan TrimMarkObjects(const QTextDocument *document, const HitSpan &span);

// One line of a row's codes: a code on the hit's span (relation Same) or a code whose coding only touches
// it (a relation line).
struct CodeLine
{
    QString code;
    HitCodingRelation relation = HitCodingRelation::Same;
    // Same: the row's coding marks of this code, as they stand in the document (empty for a code added
    // in the table and not yet applied). Relation lines: the marks that touch the span.
    QStringList markNames;
    // Same: the comment, as the user reads it (decoded, without end marker), and whether it was changed
    // in the table and not yet applied.
    QString comment;
    bool commentChanged = false;

    bool isCodeLine() const { return relation == HitCodingRelation::Same; }
    bool isNew() const { return isCodeLine() && markNames.isEmpty(); }
    bool operator==(const CodeLine &other) const = default;
};

// A relation line around its code (plain or HTML): "(within CODE)", "(includes CODE)" or "(overlaps CODE)";
// " CODE)" for the others.
QString RelationPhrase(HitCodingRelation relation, const QString &code);
// The visible text of a line: the code, " [!]" after it when its comment is not empty; a relation line
// reads "(within CODE)".
QString CodeLineText(const CodeLine &line);
// The line as the table's cell shows it (HTML): the code in bold in the code's colour from colours (no
// colour for a code the list lacks), " [!]" for a comment; relation lines "(within CODE)" with the code in bold.
QString CodeLineHtml(const CodeLine &line, const QHash<QString, QColor> &colours);

// One row of the table.
struct CodingTableRow
{
    QString text;          // the hit's text as the retrieval shows it (keywords may stand in "<B>" ... "</B>")
    RetrievalHit hit;      // the hit as handed over (locator, unit text)
    std::optional<HitSpan> span;   // where the hit lies in its document; nothing: not found
    QList<CodeLine> lines; // code lines and relation lines, in document order of their codings, added codes last
    // The coding marks on the hit's span as loaded or last applied: what Apply compares the code lines with.
    QStringList markNames;

    bool notFound() const { return !span.has_value(); }
};

// The row's visible codes, one line each, joined by CR LF (relation lines included).
QString RowCodesText(const CodingTableRow &row);
// The same as HTML lines joined by "<BR>".
QString RowCodesHtml(const CodingTableRow &row, const QHash<QString, QColor> &colours);
// The text of a row with the bold markup removed: what the row filter searches.
QString RowPlainText(const CodingTableRow &row);

// Where the table reads the documents of the hits and writes the changed ones.
class CodingTableDocuments
{
public:
    virtual ~CodingTableDocuments() = default;
    // The document of a variable of a case, for reading and changing; it stays valid until the next call
    // of document() or write(). nullptr, with the reason in error, when it cannot be read.
    virtual RichTextDocument *document(int recordNumber, const QString &variable, QString *error) = 0;
    // Writes the document last given by document() into its case. False, with the reason in error; the
    // case then keeps what it held, and the changed document is not to be used again (the next
    // document() reads the case afresh).
    virtual bool write(int recordNumber, const QString &variable, QString *error) = 0;
    // The codings of names were removed from the case's document just written: what refers to them goes
    // too (a coding's link). False, with the reason in error.
    virtual bool codingsRemoved(int recordNumber, const QStringList &names, QString *error)
    {
        Q_UNUSED(recordNumber) Q_UNUSED(names) Q_UNUSED(error)
        return true;
    }
};

// The documents of a case table: each read from its field into a scratch document, written back as RTF
// with the record posted. The table's current record is put back when the object goes.
class TableCodingTableDocuments : public CodingTableDocuments
{
public:
    explicit TableCodingTableDocuments(DbfTable &table);
    ~TableCodingTableDocuments() override;
    RichTextDocument *document(int recordNumber, const QString &variable, QString *error) override;
    bool write(int recordNumber, const QString &variable, QString *error) override;
    // The links of the removed codings go from the side database when this is the project's case table.
    bool codingsRemoved(int recordNumber, const QStringList &names, QString *error) override;
    int documentsRead() const { return m_read; }

private:
    DbfTable &m_table;
    int m_startRecord = 0;
    RichTextDocument m_document;
    bool m_loaded = false;
    bool m_rtf = false;        // the stored text was RTF
    bool m_complete = false;   // and was read whole
    int m_record = 0;
    QString m_variable;
    int m_read = 0;
};

// Which codings a user sees and how long work reports.
struct CodingTableLoadOptions
{
    QString coder;                  // whose codings a coder without the right to see all sees
    bool viewOthers = true;         // the coder may see every coder's codings
    int textColumn = 0;             // the cell of a hit shown as the row's text
    // Called with the hits done and the hits in all; false stops the load (the rows so far stay).
    std::function<bool(int done, int total)> progress;
};

struct CodingTableLoadResult
{
    QList<CodingTableRow> rows;
    int duplicatesDropped = 0;   // hits of a span that an earlier row of the same document had
    int notFound = 0;            // rows whose span could not be found again (never coded)
    int documentsRead = 0;       // each document is read once per run of its hits
    bool stopped = false;
    QString error;               // a document could not be read: its rows are marked not found
};

// Builds the rows from the hits (the caller's list is left as it is): each hit's span found again in its
// document, its codings classified against it. A document is read once for each run of its hits (hits
// sorted by document read each document once); a hit whose span an earlier hit of the same document had
// is dropped, so that no span is coded twice by one Apply. A hit whose span cannot be found again keeps its
// row, marked not found.
CodingTableLoadResult LoadCodingTable(const QList<RetrievalHit> &hits, CodingTableDocuments &documents,
                                      const CodingTableLoadOptions &options);
// The lines of one hit span of a loaded document: its visible codings classified (names filtered for the
// coder), plus the marks lying on the same span.
void ClassifyRowCodings(const QTextDocument *document, const QStringList &visibleNames, CodingTableRow &row);
void ClassifyRowCodings(const QTextDocument *document, const QSet<QString> &visibleNames, CodingTableRow &row);

// Editing. Codes are plain code names (no category path).

// Whether code may be added to the row: the row was found and holds neither a code line nor a relation
// line of it.
bool CanAddCode(const CodingTableRow &row, const QString &code);
// Adds a code line at the end; false (nothing changed) when CanAddCode says no.
bool AddCode(CodingTableRow &row, const QString &code);
// Removes the row's code line of code (relation lines stay); false when it has none.
bool RemoveCode(CodingTableRow &row, const QString &code);
// The codes of the row's code lines, in order: what the remove and comment menus list.
QStringList RowCodes(const CodingTableRow &row);
// The comment of the row's code line of code; '' when none.
QString CodeComment(const CodingTableRow &row, const QString &code);
// Sets the comment of the row's code line of code; false when the row has no such line or the comment
// (trimmed) is unchanged.
bool SetCodeComment(CodingTableRow &row, const QString &code, const QString &comment);
// Makes the row's code lines follow the codebook's check boxes: every code of codebookCodes that is
// checked gets a code line (a line it has keeps its marks and comment), every other code of codebookCodes
// loses its code line. Lines of codes the codebook does not hold and relation lines stay as they are.
void RebuildRowFromTree(CodingTableRow &row, const QStringList &checkedCodes, const QStringList &codebookCodes);

// A codebook item's check box for the current row.
struct CodeCheckState
{
    bool enabled = true;   // no relation line of the code (drawn bold)
    bool checked = false;  // a code line of the code, or a relation line (disabled and checked)
    bool operator==(const CodeCheckState &other) const = default;
};
CodeCheckState CodeCheckStateFor(const CodingTableRow &row, const QString &code);

// The changes Apply will make, counted as Apply makes them.
struct PendingChanges
{
    int newCodes = 0;    // marks to add: one per new code line of a found row
    int removals = 0;    // marks to delete: the row's marks whose code has no code line any more
    int comments = 0;    // marks to rename for a changed comment (a new code's comment goes into its new mark)
    int refused = 0;     // rows not found that hold changes: Apply leaves them as they are
    int total() const { return newCodes + removals + comments; }
    bool operator==(const PendingChanges &other) const = default;
};
PendingChanges CountPendingChanges(const QList<CodingTableRow> &rows);
// The question Apply asks: "Apply n new codes; remove n codes; modify n comments?" with only the parts
// above 0; '' when nothing is pending.
QString ApplyQuestion(const PendingChanges &changes);
// "Are you sure you want to lose n changes?"
QString LoseChangesQuestion(const PendingChanges &changes);

// The changes of one document, made as one edit.
struct DocumentChanges
{
    int recordNumber = 0;
    QString variable;
    QList<MarkPlacement> inserts;              // new marks, positions of the document before the edit
    QStringList removals;                      // marks to delete
    QList<std::pair<QString, QString>> renames;   // old name, new name
    QList<int> rows;                           // the rows whose changes these are
    bool isEmpty() const { return inserts.isEmpty() && removals.isEmpty() && renames.isEmpty(); }
};

struct CodingTableApplyOptions
{
    QString coder;        // the coder new marks are made by
    QString dayNumber;    // the day they are made on; '' for today
    std::function<bool(int done, int total)> progress;   // documents done and in all; false stops
};

struct CodingTableApplyResult
{
    int documentsWritten = 0;
    int marksAdded = 0;
    int marksRemoved = 0;
    int marksRenamed = 0;
    int rowsRefused = 0;   // rows not found (or whose span moved) whose changes were left pending
    bool stopped = false;
    QString error;         // a document could not be read or written: its rows stay pending
};

// The changes of the rows, one entry per document in order of first appearance. Rows not found are left
// out. New mark names are made by the one mark builder (a new id each).
QList<DocumentChanges> PlanCodingTableChanges(const QList<CodingTableRow> &rows,
                                              const CodingTableApplyOptions &options);
// Makes the changes in the document as one edit (one undo step). A mark to delete or rename must be
// there; a placement must lie inside the document. False, with the reason in error and the document
// unchanged, otherwise.
bool ApplyDocumentChanges(RichTextDocument *document, const DocumentChanges &changes, QString *error);
// Walks the documents of the rows once each, makes all of a document's changes in one edit and writes
// it; the rows are brought up to date (new marks and new names recorded, removed ones dropped, comment
// flags cleared) so that nothing stays pending for a document written.
CodingTableApplyResult ApplyCodingTable(QList<CodingTableRow> &rows, CodingTableDocuments &documents,
                                        const CodingTableApplyOptions &options);
