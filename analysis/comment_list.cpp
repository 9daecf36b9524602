/*
 * Finds the codings that carry a comment and turns each into a row, from a document model, a
 * picture's info lines or the whole case table. The mark name is the key throughout: it gives a
 * row its memo type, comment, code, coder and date, and the same access and comment filter decides
 * which names count. The scan walks the cases, probes each stored document before loading it into
 * one shared model, and adds variable, case description and record number afterwards. The locator
 * functions turn a row's place into text and back.
 */
#include "analysis/comment_list.h"

#include "analysis/case_walk.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/table/dbf_table.h"
#include "store/coding/area_geometry.h"
#include "store/coding/coding_marks.h"
#include "store/coding/comment_marks.h"
#include "store/coding/image_store.h"
#include "store/text/text_routines.h"

#include <QSet>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Names the coder may see that carry a comment, order kept.
QStringList commentedOf(QStringList names, const QString &coder, bool viewOthers)
{
    // The list is a copy, so the caller's names stay as they were while this one is narrowed.
    CheckCodeListAccess(names, coder, viewOthers);
    names.removeIf([](const QString &name) { return MarkComment(name).isEmpty(); });
    return names;
}

} // namespace

void FillCommentRow(CommentRow &row, const QString &markName)
{
    // Only what the mark name holds is set here; text, picture, variable, case and record stay at
    // their defaults for the callers to fill.
    const CodeInfo info = GetCodeInfo(markName);
    row.markName = markName;
    row.memoType = MarkMemoType(markName);
    row.comment = MarkComment(markName);
    row.code = info.code;
    row.coder = info.coder;
    row.date = info.dateText;
}

QStringList StoredCommentedNames(const QByteArray &stored, const QString &coder, bool viewOthers)
{
    // A plain byte search is far cheaper than collecting names, and RTF without this control word
    // has no bookmarks.
    if (!stored.contains("bkmkstart"))
        return {};
    QStringList names;
    GetBookmarkNames(stored, names);
    return commentedOf(names, coder, viewOthers);
}

QList<CommentRow> DocumentComments(const QTextDocument *document, const QString &coder, bool viewOthers)
{
    QList<CommentRow> rows;
    if (!document)
        return rows;
    const QList<TextMark> marks = ListMarks(document, MarkKind::Bookmark);
    QStringList names;
    names.reserve(marks.size());
    for (const TextMark &mark : marks)
        names.append(mark.name);
    const QStringList commented = commentedOf(names, coder, viewOthers);
    // The loop below runs over the marks and uses the names only as a filter, which keeps document
    // order and lets a repeated name give a row for each of its marks.
    const QSet<QString> wanted(commented.cbegin(), commented.cend());
    for (const TextMark &mark : marks) {
        if (!wanted.contains(mark.name))
            continue;
        CommentRow row;
        FillCommentRow(row, mark.name);
        // The call needs a place for the word count, but the row has no use for it.
        int words = 0;
        row.text = CleanTextCountWords(MarkText(document, mark), words, false);
        rows.append(row);
    }
    return rows;
}

QList<CommentRow> PictureComments(const QStringList &lines, const QString &coder, bool viewOthers)
{
    QStringList names = lines.mid(1);
    GBookmarkGetList(names);
    QList<CommentRow> rows;
    for (const QString &name : commentedOf(names, coder, viewOthers)) {
        CommentRow row;
        FillCommentRow(row, name);
        row.picture = true;
        rows.append(row);
    }
    return rows;
}

namespace {

// Each row's area cut out of the picture, when the picture could be read.
void addThumbnails(QList<CommentRow> &rows, const QStringList &lines, const QImage &picture)
{
    if (picture.isNull())
        return;
    // Every area is accepted because the rows have already passed the access filter. Rows that
    // share a mark name all get the first area of that name.
    const QList<CodedSegment> areas = AreaSegments(lines, [](const QString &) { return true; });
    for (CommentRow &row : rows) {
        const auto area = std::find_if(areas.cbegin(), areas.cend(),
                                       [&row](const CodedSegment &segment) { return segment.markName == row.markName; });
        if (area != areas.cend())
            row.thumbnail = CutOutArea(picture, area->area, HitThumbnailSize);
    }
}

} // namespace

CommentScanResult ScanComments(const CommentScanSetup &setup)
{
    CommentScanResult result;
    // Without an open table the result is empty, with neither stopped nor error set.
    if (!setup.table || !setup.table->isOpen())
        return result;
    DbfTable &table = *setup.table;
    const QList<std::pair<RetrievalDocument, int>> fields = DocumentFields(table, setup.documents);
    // One model serves every document of the scan, so the rows must be built from it before the
    // next load replaces its content.
    RichTextDocument scratch;
    const CaseWalkResult walked = WalkCases(table, setup.progress, [&] {
        // Read errors pile up in the table over the scan; a count that has grown by the end of the
        // case means that one of its own reads failed.
        const qsizetype damagedBefore = table.readErrors().size();
        bool caseError = false;
        QList<CommentRow> found;
        for (const auto &[document, field] : std::as_const(fields)) {
            QList<CommentRow> rows;
            if (document.picture) {
                const QString reference = table.asString(field);
                // A field without an image reference is passed over silently, while a reference
                // whose info lines come back empty counts as an error of the case.
                if (!reference.startsWith(u"IMG="_s) || !setup.readAreas)
                    continue;
                const QStringList lines = setup.readAreas(reference);
                if (lines.isEmpty()) {
                    caseError = true;
                    continue;
                }
                rows = PictureComments(lines, setup.coder, setup.viewOthers);
                for (CommentRow &row : rows)
                    row.imageReference = reference;
                // The picture is loaded only when there are rows to illustrate; otherwise a null
                // image makes the call return at once.
                addThumbnails(rows, lines, rows.isEmpty() || !setup.loadPicture ? QImage() : setup.loadPicture(reference));
            } else {
                const QByteArray stored = table.blob(field);
                // Only a document that holds a commented coding is read whole.
                if (StoredCommentedNames(stored, setup.coder, setup.viewOthers).isEmpty())
                    continue;
                const RtfReadResult read = LoadDocument(&scratch, stored, DocumentFormat::Auto);
                // Counted before the outcome is checked, so documents that failed to load are
                // included.
                ++result.documentsRead;
                if (!read.ok) {
                    caseError = true;
                    continue;
                }
                // A partly read document still gives its rows; the case is only marked as having
                // errors.
                if (!read.complete)
                    caseError = true;
                rows = DocumentComments(&scratch, setup.coder, setup.viewOthers);
            }
            for (CommentRow &row : rows)
                row.variable = document.name;
            found.append(rows);
        }
        if (table.readErrors().size() > damagedBefore)
            caseError = true;
        // Counted once however many documents of the case failed, and before the return below, so
        // that a case without rows is counted too.
        if (caseError)
            ++result.casesWithErrors;
        if (found.isEmpty())
            return;
        // The description is asked for only when the case has rows, while the table still stands
        // on that record.
        const QString description = setup.describeCase ? setup.describeCase() : QString();
        const int record = table.recordNumber();
        for (CommentRow &row : found) {
            row.caseDescription = description;
            row.record = record;
        }
        result.rows.append(found);
    });
    // Rows gathered before a stop or a failure stay in the result.
    result.stopped = walked.stopped;
    result.error = walked.error;
    return result;
}

QList<int> MemoTypesPresent(const QList<CommentRow> &rows)
{
    QList<int> types;
    for (const CommentRow &row : rows) {
        if (!types.contains(row.memoType))
            types.append(row.memoType);
    }
    std::sort(types.begin(), types.end());
    return types;
}

QString CommentLocator(const CommentRow &row)
{
    return QString::number(row.record) + u'\t' + row.variable + u'\t' + row.markName;
}

CommentLocation ParseCommentLocator(const QString &locator)
{
    CommentLocation location;
    const qsizetype first = locator.indexOf(u'\t');
    // Without a first TAB there is no search for a second, so one test covers both being absent.
    const qsizetype second = first < 0 ? -1 : locator.indexOf(u'\t', first + 1);
    if (second < 0)
        return location;
    bool ok = false;
    const int record = locator.left(first).toInt(&ok);
    // Record 0 is the sign for no locator, so a number below 1 is refused.
    if (!ok || record < 1)
        return location;
    location.record = record;
    // In "12", TAB, "Notes", TAB, the TABs are at 2 and 8, which gives a length of 8 - 2 - 1 = 5.
    location.variable = locator.mid(first + 1, second - first - 1);
    // A comment may hold TABs only encoded, but the mark name is everything after the second TAB.
    location.markName = locator.mid(second + 1);
    return location;
}
