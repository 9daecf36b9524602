/*
 * Goes through the case table and reads, counts or changes the codings held in its documents and
 * pictures. A document's codings lie in the case's own blob field, while a picture's field holds a
 * reference under which ImageRows keeps the area lines. CodingVariablesOf picks the fields and
 * tells the two kinds apart, and the counting and changing walks take its list. The walks move the
 * table's current record, and the helpers read whichever case is current. Changes are written case
 * by case, so those made before a stop or failure remain.
 */
#include "store/coding/case_coding_walks.h"

#include "platform/table/dbf_table.h"
#include "store/coding/code_change.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/project/case_table_schema.h"
#include "store/project/variables.h"

#include <algorithm>

QList<CodingVariable> CodingVariablesOf(const DbfTable &cases, const QStringList &names)
{
    QList<CodingVariable> variables;
    for (const QString &name : names) {
        const int index = cases.fieldIndex(name);
        // Memo fields hold no codings.
        if (index < 0 || VarDataTypeOf(cases.field(index)) != VarDataType::Blob)
            continue;
        variables.append({index, name, IsImageField(cases, name)});
    }
    return variables;
}

QStringList CodingNamesOf(const DbfTable &cases, int field, ImageRows *pictures)
{
    // An index out of range, such as the -1 of an unknown name, gives an empty list.
    if (field < 0 || field >= cases.fieldCount())
        return {};
    QStringList names;
    if (IsImageField(cases, cases.field(field).name)) {
        const QString reference = cases.asString(field);
        if (!pictures || reference.isEmpty())
            return {};
        names = SplitInfoText(pictures->ReadAreas(reference));
        if (!names.isEmpty())
            names.removeFirst();   // the size line
        GBookmarkGetList(names);
    } else if (VarDataTypeOf(cases.field(field)) == VarDataType::Blob) {
        GetBookmarkNames(cases.blob(field), names);
    }
    return names;
}

CaseTableWalk ReadCodingNamesOverCases(DbfTable &cases, ImageRows *pictures, const QStringList &variables,
                                       const std::function<void(int place, const QStringList &names)> &visit,
                                       const CaseWalkProgress &progress)
{
    // Names are resolved to field indexes once, before the walk. Unknown names drop out, so visit
    // cannot match its calls to the names by position when one is missing.
    QList<int> fields;
    for (const QString &name : variables) {
        const int field = cases.fieldIndex(name);
        if (field >= 0)
            fields.append(field);
    }
    int place = 0;
    return WalkCaseTable(cases, CaseSelection::Shown, progress, [&] {
        // The place counts visited cases and is not the record number. With two variables, visit
        // is called twice with the same place.
        ++place;
        for (const int field : std::as_const(fields))
            visit(place, CodingNamesOf(cases, field, pictures));
        return true;
    });
}

namespace {

// The area lines of a picture variable of the current case, when the side database holds its picture.
bool pictureLines(const DbfTable &cases, const CodingVariable &variable, ImageRows *pictures, QStringList &lines)
{
    // Locate selects the picture's row; InfoLines, and later SetInfoLines, take no reference and
    // work on that row. Nothing may move the rows between reading and writing.
    const QString reference = cases.asString(variable.field);
    if (!pictures || reference.isEmpty() || !pictures->Locate(reference))
        return false;
    lines = pictures->InfoLines();
    return true;
}

} // namespace

CodingCount CountChangedCodings(DbfTable &cases, ImageRows *pictures, const QList<CodingVariable> &variables,
                                const CodeChange &change, const CaseWalkProgress &progress)
{
    CodingCount count;
    count.stopped = WalkCaseTable(cases, CaseSelection::Every, progress, [&] {
        for (const CodingVariable &variable : variables) {
            if (variable.picture) {
                // The change is applied to a local copy of the lines for the sake of its count;
                // nothing is written back.
                QStringList lines;
                if (pictureLines(cases, variable, pictures, lines))
                    count.codings += ChangeCodesInAreaLines(change, lines);
                continue;
            }
            QStringList names;
            GetBookmarkNames(cases.blob(variable.field), names);
            count.codings += int(std::count_if(names.cbegin(), names.cend(),
                                               [&change](const QString &name) { return change.matchesMark(name); }));
        }
        return true;
    }).stopped;
    return count;
}

CodeChangeWalk ChangeCodesOverCases(DbfTable &cases, ImageRows *pictures, const QList<CodingVariable> &variables,
                                    const CodeChange &change, const CaseWalkProgress &progress)
{
    CodeChangeWalk result;
    // Without old codes there is nothing to look for, and the result is a success with all counts
    // at 0.
    if (change.oldCodes().isEmpty())
        return result;
    const auto fail = [&](const QString &error) {
        result.ok = false;
        result.failedRecord = cases.recordNumber();
        result.error = error;
    };
    const auto store = [&](int field, const QByteArray &bytes) {
        // The steps stop at the first that fails. The record number and error are taken before
        // cancel drops the pending edit, so that they describe the failed step.
        if (!cases.edit() || !cases.setBlob(field, bytes) || !cases.post()) {
            fail(cases.lastError());
            cases.cancel();
            return false;
        }
        ++result.documents;
        return true;
    };
    const auto changeDocument = [&](const CodingVariable &variable) {
        const QByteArray stored = cases.blob(variable.field);
        // The route is chosen per document: rewriting the stored bytes, reading and writing the
        // whole document, or, for any other answer, leaving it as it is.
        DocumentRoute route = ChooseDocumentRoute(change, stored);
        if (route == DocumentRoute::Bytes) {
            // The rewrite works on a copy. If the document has to go the long way after all, that
            // starts from the untouched stored bytes, and the renames made here are discarded and
            // not counted.
            QByteArray bytes = stored;
            const int renamed = RewriteStoredMarks(change, bytes);
            // A mark the rewrite missed (written by another program in another form) sends the document
            // the long way, so that no coding stays under the old name.
            if (!HoldsCodingOf(change, bytes)) {
                // No mark was renamed and none of the old codes is left, so the case is not
                // written.
                if (renamed == 0)
                    return true;
                if (!store(variable.field, bytes))
                    return false;
                // Each coding has a start and an end object.
                result.changedCodings += std::max(1, renamed / 2);
                return true;
            }
            route = DocumentRoute::Document;
        }
        if (route != DocumentRoute::Document)
            return true;
        const DocumentChangeResult changed = ChangeCodesInDocument(change, stored);
        if (!changed.readable) {
            // An unreadable document is noted and the walk goes on; it does not count as a
            // failure.
            result.unreadable.append({cases.recordNumber(), variable.name});
            return true;
        }
        if (changed.changedCodings == 0)
            return true;
        // Codings are counted only once the write has succeeded, so the totals leave out the
        // document that failed.
        if (!store(variable.field, changed.stored))
            return false;
        result.changedCodings += changed.changedCodings;
        return true;
    };
    const auto changePicture = [&](const CodingVariable &variable) {
        QStringList lines;
        if (!pictureLines(cases, variable, pictures, lines))
            return true;
        // The lines are edited in place, and the returned number tells whether they need writing
        // at all.
        const int changed = ChangeCodesInAreaLines(change, lines);
        if (changed == 0)
            return true;
        QString error;
        // One write per picture, whatever number of its lines changed.
        if (!pictures->SetInfoLines(lines, &error)) {
            fail(error);
            return false;
        }
        ++result.pictures;
        result.changedCodings += changed;
        return true;
    };
    // Every case is visited, also those a filter hides, as they would otherwise keep the old
    // codes.
    result.stopped = WalkCaseTable(cases, CaseSelection::Every, progress, [&] {
        for (const CodingVariable &variable : variables) {
            // A failed write ends the walk at once: the remaining variables of this case and the
            // cases after it are not tried. Having nothing to change counts as success.
            if (!(variable.picture ? changePicture(variable) : changeDocument(variable)))
                return false;
        }
        return true;
    }).stopped;
    return result;
}
