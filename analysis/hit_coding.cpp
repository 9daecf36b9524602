/*
 * Carries the hits of a retrieval into a document as coding marks and sums up the outcome. Showing
 * the document and resolving the spans both record failures in the hits' not-found flags, and the
 * report counts those flags, so it has to be made after the other two steps.
 */
#include "analysis/hit_coding.h"

#include "analysis/retrieval_hit_model.h"
#include "analysis/text_units.h"
#include "store/coding/coding_marks.h"
#include "store/main_window_services.h"
#include "store/program_state.h"
#include "store/random_id.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions below a tr() in the TextRetrieval translation context.
struct TextRetrievalText
{
    Q_DECLARE_TR_FUNCTIONS(TextRetrieval)
};

} // namespace

bool ShowDocumentOfHits(MainWindowServices &services, RetrievalHitModel &hits, const QList<int> &rows)
{
    if (rows.isEmpty())
        return false;
    // Only the first hit decides which document is shown, so all the rows must belong to that one.
    const HitLocator &first = hits.hit(rows.first()).locator;
    QString reason;
    if (services.ShowCaseDocument(first.recordNumber, first.variable, &reason))
        return true;
    for (const int row : rows)
        hits.setNotFound(row);
    return false;
}

QList<MarkPlacement> CodingsOfHits(RetrievalHitModel &hits, const QList<int> &rows, const QTextDocument *document,
                                   const QString &code)
{
    QList<MarkPlacement> placements;
    for (const int row : rows) {
        const std::optional<HitSpan> span = ResolveHitSpan(document, hits.hit(row));
        // Written both ways, so a hit flagged earlier is cleared once its span resolves.
        hits.setNotFound(row, !span.has_value());
        if (span)
            placements.append({span->from, span->to, NewCodingMarkName(code, TodayNumber(), CoderName, NewRandomId())});
    }
    return placements;
}

QString CodeAllReport(const RetrievalHitModel &hits, int coded, bool stopped, const QString &error)
{
    int notFound = 0;
    for (const RetrievalHit &hit : hits.hits())
        notFound += hit.notFound ? 1 : 0;
    QStringList report;
    if (!error.isEmpty())
        report.append(error);
    // A full run without an error gets no count; a stop after 3 of 10 hits does.
    if (stopped || !error.isEmpty())
        report.append(TextRetrievalText::tr("%n of %1 hits were coded.", nullptr, coded).arg(hits.hitCount()));
    if (notFound > 0)
        report.append(TextRetrievalText::tr("%n hits were not found in their documents and were not coded.", nullptr, notFound));
    return report.join(u"\r\n"_s);
}
