/*
 * Runs a find or a replace through the documents of a list of cases, with one scratch document
 * shared by them. For each record both walks move the table there, probe the stored value and load
 * it only when it may hold the text; a search of the loaded document then decides. A replace goes
 * on to ask the caller, change the scratch document and post it before the next case, so cases
 * already written stay written when a later one fails.
 */
#include "mainwin/document_search.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/stored_text_probe.h"
#include "platform/table/dbf_table.h"

#include <QTextDocument>

namespace {

// Reads the current case's document into scratch when its stored text may show what; the result is
// not ok when it was left unread.
RtfReadResult ReadWhenItMayHold(const CaseDocumentWalk &walk, const StoredTextProbe &probe, QTextDocument *scratch)
{
    // A memo is probed and loaded as text, any other field as bytes. WriteBack splits the same
    // way, so a document goes back in the form its field holds.
    if (walk.memo) {
        const QString text = walk.table->value(walk.field).toString();
        if (text.isEmpty() || !probe.mayHoldText(text))
            return {};
        return LoadDocumentText(scratch, text, DocumentFormat::Ansi);
    }
    const QByteArray stored = walk.table->blob(walk.field);
    if (stored.isEmpty() || !probe.mayHold(stored))
        return {};
    return LoadDocument(scratch, stored, DocumentFormat::Auto);
}

bool WriteBack(const CaseDocumentWalk &walk, const QTextDocument *scratch, QString *error)
{
    DbfTable &table = *walk.table;
    // Only a browsing table needs edit(); in another state the value is set directly.
    if (table.state() == DbfTable::State::Browse && !table.edit()) {
        *error = table.lastError();
        return false;
    }
    const bool stored = walk.memo ? table.setValue(walk.field, SaveDocumentText(scratch, DocumentFormat::Ansi))
                                  : table.setBlob(walk.field, SaveDocument(scratch, DocumentFormat::Rtf));
    // The error is read before cancel(), which then drops the pending change so that the table
    // does not stay in editing.
    if (!stored || !table.post()) {
        *error = table.lastError();
        table.cancel();
        return false;
    }
    return true;
}

} // namespace

int FindInCaseDocuments(const CaseDocumentWalk &walk, int first, int step, const QString &what,
                        const TextFindOptions &options, QTextDocument *scratch)
{
    if (!walk.table || walk.field < 0 || what.isEmpty() || !scratch || (step != 1 && step != -1))
        return -1;
    const StoredTextProbe probe(what);
    // With first 2 and step -1 this visits 2, 1 and 0, then ends. A start outside the list ends it
    // at once; there is no wrap-around.
    for (int index = first; index >= 0 && index < walk.records.size(); index += step) {
        const int record = walk.records.at(index);
        if (walk.reached)
            walk.reached(record);
        if (!walk.table->gotoRecord(record))
            continue;
        if (!ReadWhenItMayHold(walk, probe, scratch).ok)
            continue;
        if (FindTextForward(scratch, what, 0, options).isValid())
            return index;
    }
    return -1;
}

CaseReplaceOutcome ReplaceInCaseDocuments(const CaseDocumentWalk &walk, int first, const QString &what,
                                          const QString &replacement, const TextFindOptions &options,
                                          QTextDocument *scratch,
                                          const std::function<bool(const RtfReadResult &read)> &canChange)
{
    CaseReplaceOutcome outcome;
    if (!walk.table || walk.field < 0 || what.isEmpty() || !scratch)
        return outcome;
    const StoredTextProbe probe(what);
    for (int index = std::max(first, 0); index < walk.records.size(); ++index) {
        const int record = walk.records.at(index);
        if (walk.reached)
            walk.reached(record);
        if (!walk.table->gotoRecord(record))
            continue;
        const RtfReadResult read = ReadWhenItMayHold(walk, probe, scratch);
        if (!read.ok)
            continue;
        // Searching before asking keeps cases that merely passed the probe out of refusedCases.
        const QList<TextHit> hits = FindAllText(scratch, what, 0, options);
        if (hits.isEmpty())
            continue;
        if (canChange && !canChange(read)) {
            ++outcome.refusedCases;
            continue;
        }
        const int replaced = ReplaceAllText(scratch, what, replacement, 0, options);
        if (replaced == 0)
            continue;
        if (!WriteBack(walk, scratch, &outcome.error))
            return outcome;
        // Counted only after the post, so a failed case adds nothing to the totals.
        outcome.replacements += replaced;
        ++outcome.changedCases;
    }
    return outcome;
}
