/*
 * Runs an edit over one field of the cases that WalkCaseTable visits, and posts a document back
 * only after the edit reports a change.
 */
#include "store/project/document_walk.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/table/dbf_table.h"
#include "store/project/variables.h"

DocumentEditWalk EditEveryDocument(DbfTable &cases, int field, const DocumentEdit &edit,
                                   const CaseWalkProgress &progress)
{
    DocumentEditWalk result;
    // A field index out of range or an empty edit returns zero counts without starting the walk.
    if (field < 0 || field >= cases.fieldCount() || !edit)
        return result;
    const bool memo = VarDataTypeOf(cases.field(field)) == VarDataType::Memo;
    result.walk = WalkCaseTable(cases, CaseSelection::Shown, progress, [&] {
        RichTextDocument document;
        const RtfReadResult read = memo ? LoadDocumentText(&document, cases.value(field).toString(), DocumentFormat::Ansi)
                                        : LoadDocument(&document, cases.blob(field), DocumentFormat::Auto);
        // A document that could not be read whole is never written over: what was not read would be lost.
        if (!read.ok || !read.complete) {
            ++result.unreadable;
            // True keeps the walk going, so one unreadable document does not stop the rest.
            return true;
        }
        if (!edit(&document))
            return true;
        // The chain stops at the first step that fails. The error is then noted and the pending
        // edit cancelled, so the record is not left in edit mode when the walk moves on.
        const bool stored = cases.edit()
                            && (memo ? cases.setValue(field, SaveDocumentText(&document, DocumentFormat::Ansi))
                                     : cases.setBlob(field, SaveDocument(&document, DocumentFormat::Rtf)))
                            && cases.post();
        if (stored) {
            ++result.edited;
        } else {
            result.failures.append(cases.lastError());
            cases.cancel();
        }
        return true;
    });
    return result;
}
