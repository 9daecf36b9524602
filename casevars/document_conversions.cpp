/*
 * Turns document variables into string variables and file names held in a variable into stored
 * documents. Both conversions first walk the case table and collect one value per record, and
 * write only afterwards. New or replaced columns go through StoreCaseValues, while an existing
 * document variable is filled record by record. During the walks the controls are disabled and
 * FastBrowsingMode is on, and the user's record is remembered and returned to afterwards.
 */
#include "casevars/document_conversions.h"

#include "casevars/variable_editing.h"
#include "casevars/variables_window.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "store/message_boxes.h"
#include "store/progress.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/text/rtf_text.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct DocumentConversionsText
{
    Q_DECLARE_TR_FUNCTIONS(DocumentConversions)
};

// The first length characters, then no more than 1000 UTF-8 bytes (never a character cut in two).
QString cutText(const QString &text, int length)
{
    // left() counts UTF-16 units and can split a surrogate pair; a leading half left at the end is
    // dropped.
    QString cut = text.left(length);
    if (cut.size() > 0 && cut.back().isHighSurrogate())
        cut.chop(1);
    // Characters are cut one at a time until the bytes fit: 600 two-byte letters shrink to 500.
    while (cut.toUtf8().size() > 1000) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.back().isHighSurrogate())
            cut.chop(1);
    }
    return cut;
}

} // namespace

QString DocumentPlainText(const QString &stored)
{
    // The count is required by the call but not used here. Measuring and converting share this
    // function, so the measured length matches the text that is later stored.
    int words = 0;
    return CleanTextCountWords(RtfToPlainText(stored), words, true);
}

// Gives a length from 1 to 1000; 1 also stands for no open table, no such field or only empty
// documents.
int LongestDocumentText(const QString &name)
{
    if (!DM || !DM->Table1.isOpen())
        return 1;
    DbfTable &table = DM->Table1;
    const int field = table.fieldIndex(name);
    if (field < 0)
        return 1;
    int longest = 1;
    const int kept = table.recordNumber();
    DM->Table1DisableControls();
    {
        const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
        const int records = table.physicalRecordCount();
        // Ends early once 1000 is reached, since longer texts cannot change the capped result.
        for (int record = 1; record <= records && longest < 1000; ++record) {
            if (record % 50 == 0)
                ShowProgress(DocumentConversionsText::tr("Computing data"), false, 100.0 * record / records);
            if (table.gotoRecord(record))
                longest = std::max(longest, int(DocumentPlainText(table.asString(field)).size()));
        }
        ShowProgress(QString(), false, 0);
    }
    DM->Table1EnableControls();
    if (kept > 0)
        (void)table.gotoRecord(kept);   // back to the case the user was on, when it is still there
    return std::min(longest, 1000);
}

TransformOutcome DocumentToString(VariablesWindow &window, const DocToStringRequest &request, QString *error)
{
    auto refuse = [error](TransformOutcome outcome, const QString &message) {
        if (error)
            *error = message;
        return outcome;
    };
    // Any outcome other than Done is passed on as it is, before anything is read or asked.
    if (const TransformOutcome target = CheckNewVariableTarget(request.source, request.overwrite, request.newName, error);
        target != TransformOutcome::Done)
        return target;
    DbfTable &table = DM->Table1;
    const int sourceField = table.fieldIndex(request.source);
    if (sourceField < 0 || !table.field(sourceField).isBlob())
        return refuse(TransformOutcome::Failed, DocumentConversionsText::tr("%1 is no document variable.").arg(request.source));
    const QString sourceName = table.field(sourceField).name;
    // With overwrite the source itself is replaced, so no other field is looked up and no question
    // is asked.
    const int existing = request.overwrite ? -1 : table.fieldIndex(request.newName);
    if (existing >= 0 && !AskYesNo(DocumentConversionsText::tr("Do you want to overwrite %1").arg(table.field(existing).name)))
        return TransformOutcome::Declined;
    // A length of zero or less means measuring the documents. A request above 5000 is lowered to
    // that, and cutText still holds each text to 1000 bytes.
    const int length = request.length > 0 ? std::min(request.length, 5000) : LongestDocumentText(sourceName);

    QList<CaseValue> values;
    QStringList texts;
    const int kept = table.recordNumber();
    DM->Table1DisableControls();
    {
        const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
        const int records = table.physicalRecordCount();
        QElapsedTimer shown;
        shown.start();
        for (int record = 1; record <= records; ++record) {
            if (shown.elapsed() > 500) {
                ShowProgress(QString(), false, 100.0 * record / records);
                shown.restart();
            }
            // Numbers run over the physical records, so one that cannot be reached is passed over
            // and gets no value.
            if (!table.gotoRecord(record))
                continue;
            const QString text = cutText(DocumentPlainText(table.asString(sourceField)), length);
            // A document without text becomes a null value rather than an empty string.
            values << CaseValue{record, text.isEmpty() ? QVariant() : QVariant(text)};
            texts << text;
        }
        ShowProgress(QString(), false, 0);
    }
    DM->Table1EnableControls();
    if (kept > 0)
        (void)table.gotoRecord(kept);   // back to the case the user was on, when it is still there

    // The width is worked out from the texts after cutting, so it follows what will really be
    // stored. Positions given below count from 1, field indexes from 0.
    ValueTarget where;
    where.definition = u"CHAR,"_s + QString::number(StringWidthFor(texts));
    if (request.overwrite) {
        where.name = sourceName;
        where.replaced = sourceName;
        where.position = sourceField + 1;
    } else {
        where.name = request.newName;
        if (existing >= 0) {
            where.replaced = table.field(existing).name;
            where.position = existing + 1;
        }
    }
    // The callback leaves the new text column without a label link or value labels.
    return StoreCaseValues(window, where, values, [](VariableInfo &info) {
        info.LabelLink = -1;
        info.ValueLabels.clear();
        info.Decimals = 2;
    }, error);
}

bool IsExistingDocumentFile(const QString &text, const QString &projectFile, QString *found, const FileExists &exists)
{
    const QString name = Trim(text);
    if (name.isEmpty())
        return false;
    const QString suffix = QFileInfo(name).suffix().toUpper();
    // The dots around the suffix allow only whole matches, so HT is not taken for part of HTML. A
    // name without a suffix goes on to the existence test.
    if (!suffix.isEmpty() && !u".DOCX.DOC.TXT.PDF.HTM.HTML.RTF."_s.contains(u'.' + suffix + u'.'))
        return false;
    // A caller can supply its own test; otherwise the disk is asked, and a folder does not count
    // as a file.
    const FileExists test = exists ? exists : [](const QString &path) { return QFileInfo(path).isFile(); };
    // The name as given is tried first. A relative name is then tried from the project's folder,
    // and for an absolute one just its file name is, which finds documents that lie beside the
    // project although the stored path leads elsewhere.
    QStringList candidates{name};
    if (!projectFile.isEmpty() && QFileInfo(name).isRelative())
        candidates << QFileInfo(projectFile).dir().filePath(name);
    else if (!projectFile.isEmpty())
        candidates << QFileInfo(projectFile).dir().filePath(QFileInfo(name).fileName());
    for (const QString &candidate : candidates) {
        if (test(candidate)) {
            if (found)
                *found = candidate;
            return true;
        }
    }
    return false;
}

// An empty answer means that the target can be used: either an existing document variable, or a
// valid name not yet in the table.
QString CheckDocumentTarget(const QString &target)
{
    if (!DM || !DM->Table1.isOpen())
        return DocumentConversionsText::tr("The case table is not open.");
    const int field = DM->Table1.fieldIndex(target);
    if (field < 0)
        return CheckNewVariableName(target).isEmpty() ? QString() : DocumentConversionsText::tr("Invalid variable name");
    if (!IsDocumentField(DM->Table1, DM->Table1.field(field).name))
        return DocumentConversionsText::tr("Cannot store documents in variable %1").arg(DM->Table1.field(field).name);
    return QString();
}

FilenameToDocumentResult FilenameToDocument(VariablesWindow &window, const QString &source, const QString &target,
                                            const DocumentConverter &convert, QString *error)
{
    FilenameToDocumentResult result;
    // Tested before any file is converted, so a bad target costs no conversion work.
    const QString refusal = CheckDocumentTarget(target);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        result.outcome = TransformOutcome::InvalidName;
        return result;
    }
    DbfTable &table = DM->Table1;
    const int sourceField = table.fieldIndex(source);
    if (sourceField < 0) {
        if (error)
            *error = DocumentConversionsText::tr("There is no variable %1.").arg(source);
        return result;
    }
    // The files first: nothing is written before the structure is in place.
    QList<CaseValue> values;
    const int kept = table.recordNumber();
    DM->Table1DisableControls();
    {
        const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
        const int records = table.physicalRecordCount();
        QElapsedTimer shown;
        shown.start();
        for (int record = 1; record <= records; ++record) {
            if (shown.elapsed() > 500) {
                ShowProgress(DocumentConversionsText::tr("Computing data"), false, 100.0 * record / records);
                shown.restart();
            }
            if (!table.gotoRecord(record))
                continue;
            QString file;
            const QString text = Trim(table.asString(sourceField));
            // Cases with no text or no matching file are left out of both the converted count and
            // the failed list.
            if (text.isEmpty() || !IsExistingDocumentFile(text, ProjectFile, &file))
                continue;
            QByteArray document;
            // A missing converter, a failed conversion and an empty result all count as failures.
            if (convert && convert(file, &document) && !document.isEmpty()) {
                values << CaseValue{record, document};
                ++result.converted;
            } else {
                // Lists the text as it stands in the case, not the path that was found for it.
                result.failed << text;
            }
        }
        ShowProgress(QString(), false, 0);
    }
    DM->Table1EnableControls();
    if (kept > 0)
        (void)table.gotoRecord(kept);   // back to the case the user was on, when it is still there

    const int existing = table.fieldIndex(target);
    // A new variable is created even when no file was converted; the values list is then empty.
    if (existing < 0) {
        ValueTarget where;
        where.name = target;
        where.definition = u"BINARY,10"_s;
        result.outcome = StoreCaseValues(window, where, values, [](VariableInfo &info) {
            info.Decimals = DocumentKindDocument;
        }, error);
        return result;
    }
    // An existing document variable: only the converted cases change.
    const int field = existing;
    DM->Table1DisableControls();
    QString failure;
    for (const CaseValue &item : std::as_const(values)) {
        // Each case is edited and posted on its own, so a failure leaves the cases before it
        // stored.
        if (!table.gotoRecord(item.record) || !table.edit() || !table.setBlob(field, item.value.toByteArray())
            || !table.post()) {
            // The message is taken before cancel(), which could replace it.
            failure = table.lastError();
            table.cancel();
            break;
        }
    }
    DM->Table1EnableControls();
    // The window is moved back and reread before the failure is examined, so it shows the current
    // state of the table on either outcome.
    if (kept > 0)
        window.MoveToRecord(kept);
    window.ReadRecord(true, 0, false);
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return result;
    }
    ProjectModified = true;
    result.outcome = TransformOutcome::Done;
    return result;
}
