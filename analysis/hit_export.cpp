/*
 * Builds a new project in which a coding of a checked code becomes one case. BuildHitExport first
 * lays out the variables and remembers each one's index, then walks the open project's cases and,
 * within each, the document variables to export. Text documents and pictures take separate
 * branches that measure the coding in words or in pixels; both pass the mark names through the
 * same filter and end in the same step that fills the common cells and appends the case. Nominal
 * cells hold 1-based positions in the very lists the value labels were made from, so numbering and
 * lookup must stay in step.
 */
#include "analysis/hit_export.h"

#include "analysis/case_walk.h"
#include "analysis/code_retrieval.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/richtext/text_objects.h"
#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"
#include "platform/table/dbf_table.h"
#include "store/coding/area_geometry.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/program_state.h"
#include "store/project/case_table_schema.h"
#include "store/project/variables.h"
#include "store/text/text_routines.h"

#include <QDir>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A translated name that is no valid variable name falls back to the name as the program writes it.
QString ValidName(const QString &translated, const QString &fixed)
{
    // A name that normalizing would alter is refused, so a translation is used only when it can
    // stand as a field name exactly as written.
    return !translated.isEmpty() && NormalizeVarName(translated) == translated ? translated : fixed;
}

// Numbers the values from 1, the same numbers PositionIn returns: "Anna", "Bob" become "1 =
// 'Anna'" and "2 = 'Bob'".
QStringList Labels(const QStringList &values)
{
    QStringList labels;
    for (int i = 0; i < values.size(); ++i)
        labels.append(u"%1 = '%2'"_s.arg(i + 1).arg(values.at(i)));
    return labels;
}

// The 1-based place of the first entry equal to value apart from case, or 0, a number Labels gives
// to no value. In "Anna", "Bob", "bob" gives 2 and "Carl" gives 0.
int PositionIn(const QStringList &list, const QString &value)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).compare(value, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

// Rounds to one decimal, as the measure fields are declared: 12.345 becomes 12.3. An infinite or
// undefined number becomes an invalid variant, which leaves the cell empty.
QVariant NumberOrEmpty(double value)
{
    return std::isfinite(value) ? QVariant(std::round(value * 10) / 10) : QVariant();
}

// Reads the day number that stands between the first colon of the mark name and the next "&". Days
// count from 30 December 1899 and the fraction is dropped, so 2.75 gives 1 January 1900. Text that
// is no number, zero and negative numbers give an invalid date.
QDate CodingDate(const QString &markName)
{
    bool ok = false;
    const double day = markName.section(u':', 1).section(u'&', 0, 0).toDouble(&ok);
    return ok && day > 0 ? QDate(1899, 12, 30).addDays(qint64(day)) : QDate();
}

// The coded text of a mark as rich text, every mark inside it taken out.
QByteArray SegmentRtf(const QTextDocument &document, const TextMark &mark)
{
    // QTextCursor takes only a non-const document; the cast is for reading, as this cursor just
    // selects.
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    // The characters at startPos and endPos themselves stay out: a mark from 10 to 15 copies
    // positions 11 to 14.
    cursor.setPosition(mark.startPos + 1);
    cursor.setPosition(mark.endPos, QTextCursor::KeepAnchor);
    RichTextDocument segment;
    QTextCursor into(&segment);
    into.insertFragment(cursor.selection());
    // Goes from the end to the start, so that removing a character does not shift the positions
    // still to be visited.
    for (int pos = segment.characterCount() - 1; pos >= 0; --pos) {
        if (segment.characterAt(pos) != QChar::ObjectReplacementCharacter)
            continue;
        // The replacement character stands for any embedded object, so the format decides whether
        // it is a mark; other objects stay in the segment. With the cursor at pos + 1, charFormat
        // reads the character just before it, the one at pos.
        QTextCursor at(&segment);
        at.setPosition(pos);
        at.setPosition(pos + 1, QTextCursor::KeepAnchor);
        MarkObjectInfo info;
        if (IsMarkObject(at.charFormat(), &info))
            at.removeSelectedText();
    }
    return SaveDocument(&segment, DocumentFormat::Rtf);
}

// A value of the open project as the new field takes it.
QVariant AddedValue(const QVariant &value, NewVariableKind kind)
{
    // Tested before the conversions, because toString would turn a missing value into an empty
    // text instead of an empty cell.
    if (!value.isValid() || value.isNull())
        return QVariant();
    // The new field holds a date only, so the time of day is dropped.
    if (kind == NewVariableKind::Date && value.canConvert<QDateTime>() && value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (kind == NewVariableKind::Text)
        return value.toString();
    return value;
}

} // namespace

// Holds the word and the pixel names alike, so an added variable conflicts with either even when
// the export has documents of one sort only.
QStringList HitExport::Names::all() const
{
    return {record, category, code, caseName, coder, codeDate, contentVar, words, percentWords, segment, pixels,
            percentPixels, imageArea, comment};
}

// The translated names depend on the interface language at the time of the call. The conflict
// check and the export both get their names here, so they agree as long as the language does not
// change between them.
HitExport::Names HitExport::FieldNames()
{
    Names names;
    names.record = ValidName(tr("RECORD"), u"RECORD"_s);
    names.category = u"CATEGORY"_s;
    names.code = u"CODE"_s;
    names.caseName = ValidName(tr("CASE"), u"CASE"_s);
    names.coder = ValidName(tr("CODER"), u"CODER"_s);
    names.codeDate = ValidName(tr("CODEDATE"), u"CODEDATE"_s);
    names.contentVar = u"CONTENTVAR"_s;
    names.words = ValidName(tr("NBWORDS"), u"NBWORDS"_s);
    names.percentWords = ValidName(tr("PCTWORDS"), u"PCTWORDS"_s);
    names.segment = u"SEGMENT"_s;
    names.pixels = u"NOPIXELS"_s;
    names.percentPixels = u"PCTPIXELS"_s;
    names.imageArea = u"IMAGEAREA"_s;
    names.comment = ValidName(tr("COMMENT"), u"COMMENT"_s);
    return names;
}

QString HitExport::ConflictingVariable(const QStringList &addedVariables)
{
    const QStringList fixed = FieldNames().all();
    for (const QString &name : addedVariables) {
        if (fixed.contains(name))
            return name;
    }
    return QString();
}

// Duplicates are found without regard to case, as PositionIn looks values up, and the first
// spelling is kept: "bob", "", "Anna", "BOB" give "Anna", "bob".
QStringList SortedLabels(const QStringList &values)
{
    QStringList sorted;
    for (const QString &value : values) {
        if (!value.isEmpty() && PositionIn(sorted, value) == 0)
            sorted.append(value);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return sorted;
}

// Trouble with a single coding goes into the notes and the export continues; a failure to create
// or finish the project, a stop or an error of the walk ends it with ok still false. The setup's
// table must not be null.
HitExportResult BuildHitExport(const HitExportSetup &setup, const QString &folder)
{
    HitExportResult result;
    const HitExport::Names names = HitExport::FieldNames();
    const bool texts = std::any_of(setup.documents.cbegin(), setup.documents.cend(),
                                   [](const HitExportDocument &d) { return !d.picture; });
    const bool pictures = std::any_of(setup.documents.cbegin(), setup.documents.cend(),
                                      [](const HitExportDocument &d) { return d.picture; });
    QList<NewVariable> variables;
    // Returns the new variable's index, which is also the place of its value in each case's value
    // list. The order of the calls is therefore the order of the fields.
    const auto add = [&variables](const QString &name, NewVariableKind kind, QStringList labels = {}, int decimals = 0) {
        NewVariable variable;
        variable.name = name;
        variable.kind = kind;
        variable.decimals = decimals;
        variable.valueLabels = labels;
        variables.append(variable);
        return int(variables.size()) - 1;
    };
    const int recordField = add(names.record, NewVariableKind::Integer);
    const int categoryField = add(names.category, NewVariableKind::Integer, Labels(setup.categoryList));
    const int codeField = add(names.code, NewVariableKind::Integer, Labels(setup.codes));
    const int caseField = add(names.caseName, NewVariableKind::Integer, Labels(setup.caseList));
    const int coderField = add(names.coder, NewVariableKind::Integer, Labels(setup.coderList));
    const int dateField = add(names.codeDate, NewVariableKind::Date);
    const int contentField = add(names.contentVar, NewVariableKind::Integer, Labels(setup.documentLabels));
    // The word fields exist only when a text document is exported, the pixel fields only when a
    // picture is. An index of -1 is never used, since each set is written only in the branch of
    // its own kind.
    const int wordsField = texts ? add(names.words, NewVariableKind::Integer) : -1;
    const int percentWordsField = texts ? add(names.percentWords, NewVariableKind::Number, {}, 1) : -1;
    const int segmentField = texts ? add(names.segment, NewVariableKind::Document) : -1;
    const int pixelsField = pictures ? add(names.pixels, NewVariableKind::Number, {}, 1) : -1;
    const int percentPixelsField = pictures ? add(names.percentPixels, NewVariableKind::Number, {}, 1) : -1;
    const int imageField = pictures ? add(names.imageArea, NewVariableKind::Image) : -1;
    const int commentField = add(names.comment, NewVariableKind::LongText);
    // Added variable i sits at firstAdded + i. With text documents only, seven common fields,
    // three word fields and the comment come first, so firstAdded is 11; with both kinds it is 14.
    const int firstAdded = int(variables.size());
    for (const HitExportVariable &added : setup.addedVariables) {
        NewVariable variable;
        variable.name = added.name;
        variable.kind = added.kind;
        variable.width = added.width;
        variable.decimals = added.kind == NewVariableKind::Number ? 1 : 0;
        variable.valueLabels = added.valueLabels;
        variables.append(variable);
    }

    WorkBaseBuilder base(folder);
    if (!base.create(variables, &result.error))
        return result;

    // The coded areas go into the new project's own picture table, each picture a row of its own.
    std::unique_ptr<SideDatabase> database;
    // Each of these three objects works on the one declared before it, so the declaration order
    // makes them go in reverse when the function is left.
    std::unique_ptr<SideTable> pictureTable;
    std::unique_ptr<ImageRows> pictureRows;
    // Runs when the first coded area is to be stored, so an export without one never opens the
    // picture table. pictureRows is set last and thus tells that the whole opening succeeded;
    // after a failure the next area tries again.
    const auto openPictures = [&]() -> bool {
        if (pictureRows)
            return true;
        database = std::make_unique<SideDatabase>();
        pictureTable = std::make_unique<SideTable>();
        const SideOpenResult opened = OpenSideDatabase(*database, CompanionFile(base.dataFile(), u".SUP"_s),
                                                       SideNewPages{CoderName, base.dataFile()});
        QString why;
        if (!opened.ok || !pictureTable->open(*database, SideTables::MM, &why))
            return false;
        pictureRows = std::make_unique<ImageRows>(*database, *pictureTable);
        return true;
    };

    DbfTable &table = *setup.table;
    // Field indexes are looked up once, before the walk. A negative index marks a variable the
    // table lacks; it is passed over later.
    QList<int> documentFields;
    for (const HitExportDocument &document : setup.documents)
        documentFields.append(table.fieldIndex(document.name));
    QList<int> addedFields;
    for (const HitExportVariable &added : setup.addedVariables)
        addedFields.append(table.fieldIndex(added.name));
    // Codes are compared in upper case on both sides, here and in the filter of the mark names.
    QSet<QString> checked;
    for (const QString &code : setup.checkedCodes)
        checked.insert(code.toUpper());

    // The number is that of the case about to be written: after four cases a note says case 5.
    // Notes on a coding must therefore be made before its case is counted.
    const auto note = [&result](const QString &markName, const QString &why) {
        result.notes.append(HitExport::tr("%1 (case %2): %3").arg(GetCodeInfo(markName).code).arg(result.cases + 1).arg(why));
    };
    // One case of the new project per coding; a measure that cannot be taken leaves its cells empty.
    const auto appendCoding = [&](const QString &markName, const HitExportDocument &document, QVariantList values) {
        // The values arrive as a copy with the cells of their kind filled in; the cells common to
        // both kinds are added here.
        const CodeInfo info = GetCodeInfo(markName);
        // The record number is that of the open project's table, which leads from the new case
        // back to its source.
        values[recordField] = table.recordNumber();
        // The categories are keyed by upper-case code. A code without a category looks up an empty
        // text.
        values[categoryField] = PositionIn(setup.categoryList, setup.categories.value(info.code.toUpper()));
        values[codeField] = PositionIn(setup.codes, info.code);
        values[caseField] = PositionIn(setup.caseList, setup.describeCase ? setup.describeCase() : QString());
        values[coderField] = PositionIn(setup.coderList, info.coder);
        if (const QDate date = CodingDate(markName); date.isValid())
            values[dateField] = date;
        values[contentField] = document.position;
        QString comment = info.comment;
        // Non-breaking spaces are taken out first, so a comment made of nothing else leaves its
        // cell empty.
        comment.remove(QChar(0x00A0));
        if (!comment.isEmpty())
            values[commentField] = comment;
        for (int i = 0; i < addedFields.size(); ++i) {
            if (addedFields.at(i) >= 0)
                values[firstAdded + i] = AddedValue(table.value(addedFields.at(i)), setup.addedVariables.at(i).kind);
        }
        QString error;
        if (base.appendCase(values, &error))
            ++result.cases;
        else
            note(markName, error);
    };
    // Takes the names by value because filterNames edits the list in place. What the coder may see
    // is settled first, then names without a colon and codes that are not checked drop out.
    const auto exported = [&](QStringList names) {
        if (setup.filterNames)
            setup.filterNames(names);
        QStringList kept;
        for (const QString &name : std::as_const(names)) {
            if (name.contains(u':') && checked.contains(GetCodeInfo(name).code.toUpper()))
                kept.append(name);
        }
        return kept;
    };

    RichTextDocument scratch;
    // The walk calls this once per case, and the table's fields are read from the record it stands
    // on.
    const CaseWalkResult walked = WalkCases(table, setup.progress, [&] {
        for (int d = 0; d < setup.documents.size(); ++d) {
            const HitExportDocument &document = setup.documents.at(d);
            const int field = documentFields.at(d);
            if (field < 0)
                continue;
            if (!document.picture) {
                const QByteArray stored = table.blob(field);
                // An empty or unreadable document gives no cases and no note; the next document
                // variable follows.
                if (stored.isEmpty() || !LoadDocument(&scratch, stored, DocumentFormat::Auto).ok)
                    continue;
                // Counted once per document, as the whole against which each of its codings is
                // measured: 25 coded words of 200 give 12.5.
                const int documentWords =
                    CountTextWords(PlainTextOfRange(&scratch, 0, scratch.characterCount()));
                const QList<TextMark> marks = ListMarks(&scratch, MarkKind::Bookmark);
                QStringList markNames;
                for (const TextMark &mark : marks)
                    markNames.append(mark.name);
                const QStringList kept = exported(markNames);
                // Goes through the marks rather than the kept names, because the positions are
                // needed to cut out the text.
                for (const TextMark &mark : marks) {
                    if (!kept.contains(mark.name))
                        continue;
                    QVariantList values(variables.size());
                    const int words = CountTextWords(MarkText(&scratch, mark));
                    values[wordsField] = words;
                    // A document without words gives no share; the rest of the coding is exported.
                    if (documentWords > 0)
                        values[percentWordsField] = NumberOrEmpty(words * 100.0 / documentWords);
                    // Latin-1 maps each byte to one character, so the RTF bytes pass into the
                    // string unchanged.
                    values[segmentField] = QString::fromLatin1(SegmentRtf(scratch, mark));
                    appendCoding(mark.name, document, values);
                }
                continue;
            }
            // Only a value that starts with "IMG=" is taken as a picture reference.
            const QString reference = table.asString(field);
            if (!reference.startsWith(u"IMG="_s) || !setup.readAreas)
                continue;
            const QStringList lines = setup.readAreas(reference);
            if (lines.size() < 2)
                continue;
            // Works on a copy, since the full lines are needed again for each area's size and
            // rectangle.
            QStringList markNames = lines;
            GBookmarkGetList(markNames);
            const QStringList kept = exported(markNames);
            if (kept.isEmpty())
                continue;
            const int width = TabFieldInt(lines.first(), 2, -1);
            const int height = TabFieldInt(lines.first(), 3, -1);
            // The area is in thousands: 2000 by 1500 gives 3000, and a coding measured as 750 is
            // then 25 percent. Converting to double first keeps the product from overflowing an
            // int. An unknown size gives 0, which leaves the percentage empty.
            const double pictureArea = width > 0 && height > 0 ? double(width) * height / 1000 : 0;
            // Loaded once for all areas of the picture, and only after at least one coding is
            // known to be exported.
            const QImage picture = setup.loadPicture ? setup.loadPicture(reference) : QImage();
            for (const QString &name : kept) {
                QVariantList values(variables.size());
                const double pixels = GetCodePixels(name, lines);
                values[pixelsField] = NumberOrEmpty(pixels);
                if (pictureArea > 0)
                    values[percentPixelsField] = NumberOrEmpty(pixels * 100 / pictureArea);
                const QImage area = picture.isNull() ? QImage() : CutOutArea(picture, GetCodeRect(name, lines), 0);
                QString made;
                QString why;
                // Either failure leaves just the image cell empty; the case is still appended with
                // its measures. openPictures must come first in the condition, as pictureRows is
                // null until it succeeds.
                if (area.isNull())
                    note(name, HitExport::tr("the coded area of the picture cannot be read"));
                else if (!openPictures() || !pictureRows->AppendPicture(EncodePictureImage(area), &made, &why))
                    note(name, HitExport::tr("the coded area cannot be stored: %1").arg(why));
                else
                    values[imageField] = made.toUtf8();
                appendCoding(name, document, values);
            }
        }
    });
    // Released in reverse order of opening, and before the project is finished or discarded, so
    // that the side database is no longer open when its file may have to be removed.
    pictureRows.reset();
    if (pictureTable)
        pictureTable->close();
    if (database)
        database->close();
    // The project is given up as a whole, side database included. The counts and notes gathered so
    // far stay in the result.
    if (walked.stopped || !walked.error.isEmpty()) {
        result.stopped = walked.stopped;
        result.error = walked.error;
        base.discard();
        QFile::remove(CompanionFile(base.dataFile(), u".SUP"_s));
        return result;
    }
    if (!base.finish(&result.error)) {
        QFile::remove(CompanionFile(base.dataFile(), u".SUP"_s));
        return result;
    }
    // Set only here, so every earlier return reports a failure.
    result.ok = true;
    return result;
}
