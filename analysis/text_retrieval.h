#pragma once

#include "analysis/retrieval_hit.h"
#include "analysis/search_expression.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DbfTable;

// Text retrieval: every case's checked documents cut into units (whole documents, paragraphs,
// sentences or coded segments), each unit decided by a search expression (or every unit listed), one
// RetrievalHit per unit found. No window: the Text Retrieval window gathers the request and shows the
// hits.
//
// Each document is read once and only when it can matter: with an expression, only when its stored text
// may show one of the terms' literal pieces (StoredTextProbe), unless the expression holds a NOT or a term
// has no such piece; for coded segments only when it holds a bookmark. Paragraphs and sentences are cut
// from the document read flat (flat_document.h) where it can be, else from its document model.

// The cases as the scan reads them, in table order.
class RetrievalCaseSource
{
public:
    virtual ~RetrievalCaseSource() = default;
    // The number of cases the walk visits, for the progress.
    virtual int caseCount() = 0;
    // Goes to the first case, then to the next; false when there is none.
    virtual bool first() = 0;
    virtual bool next() = 0;
    virtual int recordNumber() const = 0;
    // The stored document of a variable of the current case; empty when it holds none.
    virtual QByteArray document(const QString &variable) const = 0;
    // The current case's description.
    virtual QString description() const = 0;
    // The current case's value of a variable as the hit list shows it (value labels applied).
    virtual QString variableText(const QString &variable) const = 0;
};

// The cases of a case table in its navigation order (filter and order in force).
class TableRetrievalCases : public RetrievalCaseSource
{
public:
    // description gives the description of the table's current case.
    TableRetrievalCases(DbfTable &table, std::function<QString()> description);
    int caseCount() override;
    bool first() override;
    bool next() override;
    int recordNumber() const override;
    QByteArray document(const QString &variable) const override;
    QString description() const override;
    QString variableText(const QString &variable) const override;

private:
    DbfTable &m_table;
    std::function<QString()> m_description;
};

struct TextRetrievalRequest
{
    RetrievalUnit unit = RetrievalUnit::Paragraphs;
    QStringList documents;            // the document variables searched
    bool retrieveAll = false;         // every unit is a hit; the expression is not read
    QString expression;
    SearchOptions options;
    QStringList thesaurus;            // the categories "@" references name
    bool uncodedOnly = false;         // Paragraphs and Sentence: skip units that meet a visible coding
    bool selectedCodesOnly = false;   // Coded Segments: only codings of selectedCodes (without regard to case)
    QStringList selectedCodes;
    QString coder;                    // whose codings count as visible
    bool viewOtherCodings = true;     // the coder may see every coder's codings
    QStringList columns;              // the keys of the hit list's columns, in order (hit_columns.h)
};

struct TextRetrievalResult
{
    // False when the expression cannot be read (unbalanced parentheses, an unknown thesaurus entry): the
    // message is in error and no case was read.
    bool prepared = true;
    QString error;
    QList<RetrievalHit> hits;
    bool stopped = false;     // the progress asked to stop; the hits found so far are kept
    int casesRead = 0;
    int documentsRead = 0;    // read whole (flat or into a document model) and cut into units
};

// Runs the retrieval over every case of cases. progress, when given, is called before each case with the
// number of cases done and the number in all; returning false stops the run.
TextRetrievalResult RunTextRetrieval(const TextRetrievalRequest &request, RetrievalCaseSource &cases,
                                     const std::function<bool(int done, int total)> &progress = {});
