/*
 * Builds a table of retrieval hits with the codes found on each hit's text, lets the rows be
 * edited in memory, and writes the edits back as bookmark marks in the case documents. Loading
 * turns the marks around a hit into code lines and relation lines. Editing changes only a row's
 * lines, while its markNames stay as loaded, and planning derives inserts, renames and removals
 * per document from the difference. Applying then reads each planned document, checks it, edits
 * it, writes it, and only after that updates the rows. TableCodingTableDocuments holds a single
 * document, so a write must follow the read of the same case and variable.
 */
#include "analysis/coding_table.h"

#include "platform/richtext/document_formats.h"
#include "platform/table/dbf_table.h"
#include "store/coding/coding_marks.h"
#include "store/coding/comment_marks.h"
#include "store/project/data_module.h"
#include "store/random_id.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Stands in a mark name between its head and its stored comment; the first one in the name is the
// border.
const QChar BrokenBar = QChar(0x00A6);

// Only carries tr() for the free functions below. The name given to the macro is the translation
// context, so changing it would cut these texts off from translations filed under that context.
struct TDragDropDlgText
{
    Q_DECLARE_TR_FUNCTIONS(TDragDropDlg)
};

// The code of a mark name: everything before its first ":".
QString codeOfMark(const QString &name)
{
    // "Fear:7" gives "Fear"; a name without a colon is taken whole.
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.left(colon);
}

// A code as a mark names it: without its category path.
QString plainCode(const QString &code)
{
    // "Emotions\Basic\Fear" gives "Fear", since the last backslash is the one that counts.
    const qsizetype slash = code.lastIndexOf(u'\\');
    return slash < 0 ? code : code.mid(slash + 1);
}

// The name of a mark after its comment changed: the name up to and including its broken bar (the name and a
// broken bar when it has none), then the comment in its stored form.
QString renamedForComment(const QString &name, const QString &comment)
{
    // The head keeps its bar, so changing a comment repeatedly replaces the text behind the bar
    // and never piles up bars: "Fear:7¦old" becomes "Fear:7¦" plus the new stored comment.
    const qsizetype bar = name.indexOf(BrokenBar);
    const QString head = bar < 0 ? name + BrokenBar : name.left(bar + 1);
    return head + StoredComment(comment);
}

// Skips relation lines, so a code shown only as "(within ...)" gives null. The pointer goes into
// row.lines and holds only until that list is next changed.
CodeLine *findCodeLine(CodingTableRow &row, const QString &code)
{
    for (CodeLine &line : row.lines)
        if (line.isCodeLine() && line.code == code)
            return &line;
    return nullptr;
}

// rich is the same document already cast, or null when it is a plain QTextDocument. The caller
// passes it in so that the cast is not repeated for each character the trimming loops look at.
bool isMarkObject(const QTextDocument *document, const RichTextDocument *rich, int pos)
{
    return rich ? rich->markObjectAt(pos).has_value() : MarkObjectAt(document, pos).has_value();
}

} // namespace

// Compares two half-open spans, telling the relation from the hit's side. The order of the tests
// matters, since a later test relies on the earlier ones having failed.
HitCodingRelation ClassifySpans(const HitSpan &hit, const HitSpan &coding)
{
    const int hs = hit.from, he = hit.to, cs = coding.from, ce = coding.to;
    // An empty span shares no character with anything, so it relates only to an identical span:
    // 5..5 against 5..5 is Same, 5..5 against 0..10 is None.
    if (hs >= he || cs >= ce)
        return hs == cs && he == ce ? HitCodingRelation::Same : HitCodingRelation::None;
    // The end is exclusive, so a hit 10..20 and a coding 20..30 only touch. This has to come
    // before the tolerance below, or the neighbours 10..11 and 11..12 would pass as Same.
    if (ce <= hs || cs >= he)
        return HitCodingRelation::None;
    // Each edge may be off by one character. A hit 10..20 and a coding 9..21 are Same; tested
    // after the next condition they would come out as Within.
    if (std::abs(cs - hs) <= 1 && std::abs(ce - he) <= 1)
        return HitCodingRelation::Same;
    // The coding is the wider one: hit 10..20 in a coding 0..50.
    if (cs <= hs && ce >= he)
        return HitCodingRelation::Within;
    // The hit is the wider one: a coding 13..16 in a hit 10..20.
    if (cs >= hs && ce <= he)
        return HitCodingRelation::Includes;
    // What is left is a partial overlap, such as hit 10..20 with coding 15..30.
    return HitCodingRelation::Overlaps;
}

// Mark objects take up character positions in the document, so two spans over the same text can
// differ by the objects at their edges. This moves both edges inward past them: 10..20 with
// objects at 10 and 19 becomes 11..19. Objects further inside stay, and a span made of nothing but
// objects ends up empty. Without a document the span comes back unchanged.
HitSpan TrimMarkObjects(const QTextDocument *document, const HitSpan &span)
{
    if (!document)
        return span;
    const auto *rich = qobject_cast<const RichTextDocument *>(document);
    HitSpan trimmed = span;
    while (trimmed.from < trimmed.to && isMarkObject(document, rich, trimmed.from))
        ++trimmed.from;
    // The end is exclusive, so the last character of the span is at to - 1. The bound against from
    // stops the loop when the first one has already used up the whole span.
    while (trimmed.to > trimmed.from && isMarkObject(document, rich, trimmed.to - 1))
        --trimmed.to;
    return trimmed;
}

// Takes both spans as given; a caller that wants mark objects left out of the comparison has to
// trim the spans first.
HitCodingRelation ClassifyCoding(const HitSpan &hit, const HitSpan &coding)
{
    return ClassifySpans(hit, coding);
}

// The code is put into the phrase as it comes, either plain text or the finished HTML that
// CodeLineHtml passes, so any escaping has to be done before the call.
QString RelationPhrase(HitCodingRelation relation, const QString &code)
{
    switch (relation) {
    case HitCodingRelation::Within:
        return TDragDropDlgText::tr("(within %1)").arg(code);
    case HitCodingRelation::Includes:
        return TDragDropDlgText::tr("(includes %1)").arg(code);
    case HitCodingRelation::Overlaps:
        return TDragDropDlgText::tr("(overlaps %1)").arg(code);
    case HitCodingRelation::None:
    case HitCodingRelation::Same:
        break;
    }
    return u' ' + code + u')';
}

// A comment is only hinted at by " [!]", never shown here, and relation lines do not get the hint.
QString CodeLineText(const CodeLine &line)
{
    if (!line.isCodeLine())
        return RelationPhrase(line.relation, line.code);
    return line.comment.isEmpty() ? line.code : line.code + u" [!]"_s;
}

QString CodeLineHtml(const CodeLine &line, const QHash<QString, QColor> &colours)
{
    // Colours are looked up by the exact code. A code without one still gets a bare FONT tag, so
    // the closing tag below always has its partner.
    const auto colour = colours.constFind(line.code);
    const QString font = colour == colours.cend()
                             ? u"<FONT>"_s
                             : u"<FONT COLOR=\"%1\">"_s.arg(colour->name(QColor::HexRgb).toLower());
    // Escaped before any tags are added; otherwise a code containing "<" or "&" would be read as
    // markup.
    const QString code = line.code.toHtmlEscaped();
    // Only the code itself is bold and coloured; the words and brackets of the phrase stay outside
    // the tags.
    if (!line.isCodeLine())
        return RelationPhrase(line.relation, font + u"<B>"_s + code + u"</B></FONT>"_s);
    return font + u"<B>"_s + code + u"</B>"_s + (line.comment.isEmpty() ? QString() : u"<B> [!]</B>"_s) + u"</FONT>"_s;
}

QString RowCodesText(const CodingTableRow &row)
{
    QStringList lines;
    for (const CodeLine &line : row.lines)
        lines.append(CodeLineText(line));
    return lines.join(u"\r\n"_s);
}

QString RowCodesHtml(const CodingTableRow &row, const QHash<QString, QColor> &colours)
{
    QStringList lines;
    for (const CodeLine &line : row.lines)
        lines.append(CodeLineHtml(line, colours));
    return lines.join(u"<BR>"_s);
}

// Takes out exactly the upper-case bold tags and leaves any other markup in place. It works on a
// copy, so row.text keeps its tags.
QString RowPlainText(const CodingTableRow &row)
{
    QString text = row.text;
    return text.remove(u"<B>"_s).remove(u"</B>"_s);
}

// Documents of a case table

TableCodingTableDocuments::TableCodingTableDocuments(DbfTable &table)
    : m_table(table)
    , m_startRecord(table.recordNumber())
{
}

// Puts the table back on the record it had at construction, so the table must outlive this object.
// A start record of 0 or less means there is nothing to go back to.
TableCodingTableDocuments::~TableCodingTableDocuments()
{
    if (m_startRecord > 0 && m_table.isOpen() && m_table.recordNumber() != m_startRecord)
        (void)m_table.gotoRecord(m_startRecord); // the current record is only put back; a failure leaves it elsewhere
}

// Loads into the one m_document and returns its address, so each call replaces what the last one
// returned, including edits not yet written. The table is left on the requested record until the
// destructor or another call moves it.
RichTextDocument *TableCodingTableDocuments::document(int recordNumber, const QString &variable, QString *error)
{
    // Cleared first, so that after a failed read write() refuses instead of storing the previous
    // document under the new request.
    m_loaded = false;
    const int field = m_table.fieldIndex(variable);
    if (field < 0) {
        if (error)
            *error = TDragDropDlgText::tr("The variable %1 is not in the case table.").arg(variable);
        return nullptr;
    }
    if (m_table.recordNumber() != recordNumber && !m_table.gotoRecord(recordNumber)) {
        if (error)
            *error = TDragDropDlgText::tr("Case %1 cannot be read: %2").arg(recordNumber).arg(m_table.lastError());
        return nullptr;
    }
    const QByteArray stored = m_table.blob(field);
    m_document.clear();
    // Judged from the stored bytes, because the loaded document no longer shows its format;
    // write() replaces RTF only.
    m_rtf = LooksLikeRtf(stored);
    const RtfReadResult read = LoadDocument(&m_document, stored, DocumentFormat::Auto);
    // A document read only in part is still returned, so its hits can be listed; the flag only
    // bars it from being written.
    m_complete = read.ok && read.complete;
    ++m_read;
    m_loaded = true;
    m_record = recordNumber;
    m_variable = variable;
    return &m_document;
}

bool TableCodingTableDocuments::write(int recordNumber, const QString &variable, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    // Only the document loaded last can be written, and only to the place it came from; anything
    // else would put one case's text into another.
    if (!m_loaded || m_record != recordNumber || m_variable != variable)
        return fail(TDragDropDlgText::tr("The document of case %1 was not read.").arg(recordNumber));
    // Writing a document that was not read whole, or that is no RTF, would lose what the reading left out.
    if (!m_rtf || !m_complete)
        return fail(TDragDropDlgText::tr("The document %1 of case %2 was not read whole and is left as it is.").arg(variable).arg(recordNumber));
    const int field = m_table.fieldIndex(variable);
    // Each step runs only when the one before it succeeded. edit() is called just from the Browse
    // state, so a record already being edited is used as it is.
    if ((m_table.recordNumber() != recordNumber && !m_table.gotoRecord(recordNumber))
        || (m_table.state() == DbfTable::State::Browse && !m_table.edit())
        || !m_table.setBlob(field, SaveDocument(&m_document, DocumentFormat::Rtf)) || !m_table.post()) {
        // Fetched before cancel(), so the message gives the reason of the step that failed.
        const QString reason = m_table.lastError();
        m_table.cancel();
        return fail(TDragDropDlgText::tr("The document %1 of case %2 cannot be written: %3").arg(variable).arg(recordNumber).arg(reason));
    }
    return true;
}

// Removes the links of codings whose marks are gone from the written document. For a table other
// than the open project's own, or without an open side database, there is nothing to do and that
// counts as success.
bool TableCodingTableDocuments::codingsRemoved(int recordNumber, const QStringList &names, QString *error)
{
    // Links live in the open project's side database, beside its own case table only.
    if (!DM || &DM->Table1 != &m_table || !DM->SideDatabaseOpen())
        return true;
    // The calls below pass only the coding's id and no case, so the table is first put on the case
    // concerned.
    if (m_table.recordNumber() != recordNumber && !m_table.gotoRecord(recordNumber)) {
        if (error)
            *error = m_table.lastError();
        return false;
    }
    // Stops at the first failure; links removed before it stay removed.
    for (const QString &name : names) {
        QString reason;
        if (!DM->RemoveLink(ExtractCodingId(name), &reason)) {
            if (error)
                *error = TDragDropDlgText::tr("The link of a removed coding of case %1 could not be removed: %2").arg(recordNumber).arg(reason);
            return false;
        }
    }
    return true;
}

// Loading

void ClassifyRowCodings(const QTextDocument *document, const QStringList &visibleNames, CodingTableRow &row)
{
    // Builds the set on each call. A caller with many rows of one document, such as
    // LoadCodingTable, builds it once and uses the other overload.
    ClassifyRowCodings(document, QSet<QString>(visibleNames.cbegin(), visibleNames.cend()), row);
}

// Fills the row's lines afresh from the document, dropping any unsaved edits in them. Marks on the
// hit's own text become one code line per code, and other related marks become one line per code
// and relation, so one code can have both a code line and a "within" line. Without a document, a
// span or visible marks the row ends up with no lines.
void ClassifyRowCodings(const QTextDocument *document, const QSet<QString> &visible, CodingTableRow &row)
{
    row.lines.clear();
    row.markNames.clear();
    if (!document || !row.span || visible.isEmpty())
        return;
    const HitSpan hit = TrimMarkObjects(document, *row.span);
    const auto *rich = qobject_cast<const RichTextDocument *>(document);
    // Marks that share a character with the hit lie within its untrimmed span plus one object on each side.
    const QList<TextMark> marks = rich ? rich->marksOverlapping(MarkKind::Bookmark, row.span->from, row.span->to)
                                       : ListMarks(document, MarkKind::Bookmark);
    for (const TextMark &mark : marks) {
        // Visibility goes by the whole mark name, not by the code, so of two codings with the same
        // code one may show and the other not.
        if (!visible.contains(mark.name))
            continue;
        // Both sides are trimmed before they are compared, so the objects of nested marks at a
        // shared edge do not make equal texts look different.
        const HitSpan coding = TrimMarkObjects(document, HitSpan{mark.textStart(), mark.endPos});
        const HitCodingRelation relation = ClassifySpans(hit, coding);
        if (relation == HitCodingRelation::None)
            continue;
        const QString code = codeOfMark(mark.name);
        if (relation == HitCodingRelation::Same) {
            // row.markNames records the marks found on the hit and is left alone by editing.
            // Planning later treats a name here that no code line mentions as a removed coding.
            row.markNames.append(mark.name);
            CodeLine *line = findCodeLine(row, code);
            if (!line) {
                CodeLine added;
                added.code = code;
                row.lines.append(added);
                line = &row.lines.last();
            }
            line->markNames.append(mark.name);
            // When several marks share the line, the first comment that is not empty is shown.
            if (line->comment.isEmpty())
                line->comment = MarkComment(mark.name);
            continue;
        }
        // Two wider codings of "Fear" around the hit give a single "(within Fear)" line that holds
        // both mark names.
        const auto same = std::find_if(row.lines.begin(), row.lines.end(), [&](const CodeLine &line) {
            return line.relation == relation && line.code == code;
        });
        if (same != row.lines.end()) {
            same->markNames.append(mark.name);
            continue;
        }
        CodeLine line;
        line.code = code;
        line.relation = relation;
        line.markNames = {mark.name};
        row.lines.append(line);
    }
}

// Makes one row per hit in the order of the hits. A document is fetched again whenever the case or
// variable changes, so hits grouped by document cost one read each; ungrouped hits give the same
// rows with more reads.
CodingTableLoadResult LoadCodingTable(const QList<RetrievalHit> &hits, CodingTableDocuments &documents,
                                      const CodingTableLoadOptions &options)
{
    CodingTableLoadResult result;
    result.rows.reserve(hits.size());
    bool haveDocument = false;
    int record = -1;
    QString variable;
    RichTextDocument *document = nullptr;
    QSet<QString> visible;
    // The spans already given a row, per document.
    std::map<std::pair<int, QString>, std::set<std::pair<int, int>>> seen;
    const int total = int(hits.size());
    for (int i = 0; i < total; ++i) {
        // Asked before each hit; on a stop, the rows made so far are kept in the result.
        if (options.progress && !options.progress(i, total)) {
            result.stopped = true;
            break;
        }
        const RetrievalHit &hit = hits.at(i);
        CodingTableRow row;
        row.hit = hit;
        row.text = hit.cells.value(options.textColumn);
        if (!haveDocument || hit.locator.recordNumber != record || hit.locator.variable != variable) {
            // Set even if the read fails, so the following hits in the same document do not try it
            // again.
            haveDocument = true;
            record = hit.locator.recordNumber;
            variable = hit.locator.variable;
            QString error;
            document = documents.document(record, variable, &error);
            visible.clear();
            if (document) {
                ++result.documentsRead;
                QStringList names = ListMarkNames(document, MarkKind::Bookmark);
                names.removeDuplicates();
                CheckCodeListAccess(names, options.coder, options.viewOthers);
                // Rows take their mark names from this set only, so a mark left out of it is
                // neither shown nor ever planned for removal.
                visible = QSet<QString>(names.cbegin(), names.cend());
            } else if (result.error.isEmpty()) {
                // Keeps the first read error; later ones do not replace it.
                result.error = error;
            }
        }
        row.span = document ? ResolveHitSpan(document, hit) : std::nullopt;
        // A hit whose place cannot be found still gets a row, but one without a span and therefore
        // without code lines.
        row.hit.notFound = !row.span.has_value();
        if (row.span) {
            // Two hits on the same text of one document, say both 10..20, give one row, and the
            // first wins. Rows can thus be fewer than hits, so a row's index is not the index of
            // its hit.
            if (!seen[{record, variable}].insert({row.span->from, row.span->to}).second) {
                ++result.duplicatesDropped;
                continue;
            }
            ClassifyRowCodings(document, visible, row);
        } else {
            ++result.notFound;
        }
        result.rows.append(row);
    }
    if (options.progress && !result.stopped)
        (void)options.progress(total, total); // the end is told; there is nothing left to stop
    return result;
}

// Editing

bool CanAddCode(const CodingTableRow &row, const QString &code)
{
    // A row without a span has no place where a mark could go.
    if (row.notFound() || code.isEmpty())
        return false;
    // Relation lines count as well: a hit inside a wider "Fear" coding already shows "(within
    // Fear)", so "Fear" cannot be added to it.
    return std::none_of(row.lines.cbegin(), row.lines.cend(), [&](const CodeLine &line) { return line.code == code; });
}

bool AddCode(CodingTableRow &row, const QString &code)
{
    if (!CanAddCode(row, code))
        return false;
    // The new line has no mark name yet; it gets one when the changes are planned and keeps it
    // once they are applied.
    CodeLine line;
    line.code = code;
    row.lines.append(line);
    return true;
}

// Drops only the code line. The names left in row.markNames are what later makes planning remove
// the marks; for a line that was just added there are none, so nothing remains to be done.
bool RemoveCode(CodingTableRow &row, const QString &code)
{
    const auto line = std::find_if(row.lines.cbegin(), row.lines.cend(), [&](const CodeLine &each) {
        return each.isCodeLine() && each.code == code;
    });
    if (line == row.lines.cend())
        return false;
    row.lines.erase(line);
    return true;
}

// Lists only the codes on the hit's own text; codes of relation lines are left out.
QStringList RowCodes(const CodingTableRow &row)
{
    QStringList codes;
    for (const CodeLine &line : row.lines)
        if (line.isCodeLine())
            codes.append(line.code);
    return codes;
}

// An empty result means either that there is no comment or that the row has no such code line.
QString CodeComment(const CodingTableRow &row, const QString &code)
{
    for (const CodeLine &line : row.lines)
        if (line.isCodeLine() && line.code == code)
            return line.comment;
    return {};
}

// Compares after trimming, so a change in outer blanks alone is no change. It returns false for
// that and for a missing code line, and leaves commentChanged as it was.
bool SetCodeComment(CodingTableRow &row, const QString &code, const QString &comment)
{
    CodeLine *line = findCodeLine(row, code);
    const QString trimmed = comment.trimmed();
    if (!line || line->comment == trimmed)
        return false;
    line->comment = trimmed;
    line->commentChanged = true;
    return true;
}

// Brings the row in line with the codes ticked in the tree, touching only codes the codebook has.
// With codebook A and B, a row holding A and X, and only B ticked, the row ends up with X and B.
void RebuildRowFromTree(CodingTableRow &row, const QStringList &checkedCodes, const QStringList &codebookCodes)
{
    const QSet<QString> inCodebook(codebookCodes.cbegin(), codebookCodes.cend());
    const QSet<QString> checked(checkedCodes.cbegin(), checkedCodes.cend());
    // Relation lines stay whatever is ticked, since they tell of codings that are not on this
    // hit's own text.
    row.lines.removeIf([&](const CodeLine &line) {
        return line.isCodeLine() && inCodebook.contains(line.code) && !checked.contains(line.code);
    });
    // CanAddCode passes over codes the row already shows, so a code ticked twice is added once and
    // existing lines keep their marks and comments.
    for (const QString &code : checkedCodes)
        if (inCodebook.contains(code) && CanAddCode(row, code))
            (void)AddCode(row, code); // CanAddCode said yes
}

CodeCheckState CodeCheckStateFor(const CodingTableRow &row, const QString &code)
{
    CodeCheckState state;
    for (const CodeLine &line : row.lines) {
        if (line.code != code)
            continue;
        if (line.isCodeLine())
            state.checked = true;
        else
            state.enabled = false;
    }
    // A code with a relation line shows as checked but disabled, which agrees with CanAddCode
    // refusing to add it.
    state.checked = state.checked || !state.enabled;
    return state;
}

// Counting and applying

namespace {

// The changes of one document under construction, with the names it keeps.
struct DocumentPlan
{
    DocumentChanges changes;
    QSet<QString> kept;       // marks a code line of some row still stands for
    // Names already in changes.removals; a mark shared by several rows is listed once.
    QSet<QString> removed;
    // Names already in changes.renames, for the same reason.
    QSet<QString> renamed;
};

// When options give a day number, the name is built from it with a fresh random id, so planning
// the same rows twice gives different names. The names stored in the rows must therefore come from
// the plan that was carried out.
QString newMarkName(const QString &code, const QString &comment, const CodingTableApplyOptions &options)
{
    const QString plain = plainCode(code);
    if (options.dayNumber.isEmpty())
        return NewCodingMarkNameWithoutMemo(plain, options.coder, comment);
    return CodingMarkNameWithoutMemo(plain, options.dayNumber, options.coder, NewRandomId(), comment);
}

// A row is changed if it has a new code line, a changed comment, or a loaded mark that no code
// line refers to any more.
bool rowHasChanges(const CodingTableRow &row)
{
    QSet<QString> referenced;
    for (const CodeLine &line : row.lines) {
        if (!line.isCodeLine())
            continue;
        if (line.isNew() || line.commentChanged)
            return true;
        for (const QString &name : line.markNames)
            referenced.insert(name);
    }
    // Taking a code off and adding it again also ends up here: the new line carries no old names,
    // so the old mark is removed and a new one inserted.
    return std::any_of(row.markNames.cbegin(), row.markNames.cend(),
                       [&](const QString &name) { return !referenced.contains(name); });
}

// Goes through the rows twice, first gathering the marks still in use and then the changes, and
// returns one plan per changed document in the order the documents first appear. Rows without a
// span are skipped; those with changes are counted in refused, if it is given.
QList<DocumentPlan> planChanges(const QList<CodingTableRow> &rows, const CodingTableApplyOptions &options,
                                int *refused)
{
    QList<DocumentPlan> plans;
    std::map<std::pair<int, QString>, qsizetype> planOf;
    // The reference points into plans and may dangle once another plan is appended, so each pass
    // fetches it anew for its row and drops it before the next call.
    const auto planFor = [&](const HitLocator &locator) -> DocumentPlan & {
        const auto key = std::make_pair(locator.recordNumber, locator.variable);
        auto found = planOf.find(key);
        if (found == planOf.end()) {
            DocumentPlan plan;
            plan.changes.recordNumber = locator.recordNumber;
            plan.changes.variable = locator.variable;
            plans.append(plan);
            found = planOf.emplace(key, plans.size() - 1).first;
        }
        return plans[found->second];
    };
    // First what every row keeps, so that a mark one row drops but another still shows stays.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const CodingTableRow &row = rows.at(i);
        if (row.notFound()) {
            if (refused && rowHasChanges(row))
                ++*refused;
            continue;
        }
        DocumentPlan &plan = planFor(row.hit.locator);
        for (const CodeLine &line : row.lines)
            if (line.isCodeLine())
                for (const QString &name : line.markNames)
                    plan.kept.insert(name);
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const CodingTableRow &row = rows.at(i);
        if (row.notFound() || !rowHasChanges(row))
            continue;
        DocumentPlan &plan = planFor(row.hit.locator);
        // Rows are noted by index, so the list must not be reordered or shortened between planning
        // and applying.
        plan.changes.rows.append(int(i));
        for (const CodeLine &line : row.lines) {
            if (!line.isCodeLine())
                continue;
            if (line.isNew()) {
                // The span is the row's untrimmed one; ApplyCodingTable moves the edges inward
                // once it has the document.
                plan.changes.inserts.append({row.span->from, row.span->to, newMarkName(line.code, line.comment, options)});
                continue;
            }
            if (!line.commentChanged)
                continue;
            // The line's comment goes to each of its marks. A mark standing in several rows is
            // renamed once, with the comment of the first changed row.
            for (const QString &name : line.markNames) {
                if (plan.renamed.contains(name))
                    continue;
                plan.renamed.insert(name);
                plan.changes.renames.append({name, renamedForComment(name, line.comment)});
            }
        }
        for (const QString &name : row.markNames) {
            // Spans that differ by one character can share a mark as Same. If the first row drops
            // the code and the second still shows it, the mark is kept.
            if (plan.kept.contains(name) || plan.removed.contains(name))
                continue;
            plan.removed.insert(name);
            plan.changes.removals.append(name);
        }
    }
    // The first pass made a plan for each document with a found row; those without changes go, so
    // that applying does not read and write them for nothing.
    plans.removeIf([](const DocumentPlan &plan) { return plan.changes.isEmpty(); });
    return plans;
}

} // namespace

// Uses the same planning as applying, so question and outcome agree. It counts marks, not lines:
// dropping one code line that stands for two marks counts as 2 removals.
PendingChanges CountPendingChanges(const QList<CodingTableRow> &rows)
{
    PendingChanges pending;
    CodingTableApplyOptions options;
    options.dayNumber = u"0"_s;   // the names are not used: no need to read the clock
    for (const DocumentPlan &plan : planChanges(rows, options, &pending.refused)) {
        pending.newCodes += int(plan.changes.inserts.size());
        pending.removals += int(plan.changes.removals.size());
        pending.comments += int(plan.changes.renames.size());
    }
    return pending;
}

// Gives an empty string when nothing is pending. With 2 new codes and 3 changed comments the
// untranslated text is "Apply 2 new codes; modify 3 comments?". The lower-case wordings serve
// clauses that do not come first.
QString ApplyQuestion(const PendingChanges &changes)
{
    if (changes.total() == 0)
        return {};
    // Each change is one clause with its count; the first opens the question.
    QStringList clauses;
    if (changes.newCodes > 0)
        clauses.append(TDragDropDlgText::tr("Apply %n new codes", nullptr, changes.newCodes));
    if (changes.removals > 0)
        clauses.append(clauses.isEmpty() ? TDragDropDlgText::tr("Remove %n codes", nullptr, changes.removals)
                                         : TDragDropDlgText::tr("remove %n codes", nullptr, changes.removals));
    if (changes.comments > 0)
        clauses.append(clauses.isEmpty() ? TDragDropDlgText::tr("Modify %n comments", nullptr, changes.comments)
                                         : TDragDropDlgText::tr("modify %n comments", nullptr, changes.comments));
    //: A question made of the changes to apply, joined by "; ".
    return TDragDropDlgText::tr("%1?").arg(clauses.join(u"; "_s));
}

// Has no special case for zero changes, so the caller checks for pending changes first.
QString LoseChangesQuestion(const PendingChanges &changes)
{
    return TDragDropDlgText::tr("Are you sure you want to lose %n changes?", nullptr, changes.total());
}

// Rows that cannot be changed are passed over without being reported, as no counter is handed on.
QList<DocumentChanges> PlanCodingTableChanges(const QList<CodingTableRow> &rows, const CodingTableApplyOptions &options)
{
    QList<DocumentChanges> changes;
    for (const DocumentPlan &plan : planChanges(rows, options, nullptr))
        changes.append(plan.changes);
    return changes;
}

// Checks every placement and name before the first edit, so a refusal leaves the document as it
// was.
bool ApplyDocumentChanges(RichTextDocument *document, const DocumentChanges &changes, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!document)
        return fail(TDragDropDlgText::tr("There is no document to change."));
    // characterCount() includes the final paragraph separator, which cannot be passed: "abc"
    // counts 4, so 3 is the last valid position.
    const int end = std::max(0, document->characterCount() - 1);
    for (const MarkPlacement &placement : changes.inserts)
        if (placement.from < 0 || placement.to < placement.from || placement.to > end)
            return fail(TDragDropDlgText::tr("A hit lies outside its document; nothing was changed in it."));
    for (const QString &name : changes.removals)
        if (!document->findMark(MarkKind::Bookmark, name))
            return fail(TDragDropDlgText::tr("The coding %1 is no longer in its document; nothing was changed in it.").arg(name));
    for (const auto &rename : changes.renames)
        if (!document->findMark(MarkKind::Bookmark, rename.first))
            return fail(TDragDropDlgText::tr("The coding %1 is no longer in its document; nothing was changed in it.").arg(rename.first));
    QTextCursor edit(document);
    // Groups the steps below into one undo step. Nothing may return before endEditBlock(), or the
    // block would stay open.
    edit.beginEditBlock();
    // Renaming keeps every position, so the placements (positions before the edit) hold for the insertion;
    // removals go by name and come last.
    for (const auto &rename : changes.renames)
        document->renameMarks(MarkKind::Bookmark, rename.first, rename.second);
    document->insertMarks(MarkKind::Bookmark, changes.inserts);
    if (!changes.removals.isEmpty())
        document->removeMarks(MarkKind::Bookmark, changes.removals);
    edit.endEditBlock();
    return true;
}

namespace {

// Where the rows of a document stand before an edit, followed through it.
struct TrackedSpan
{
    // Index into the table's list of rows.
    int row = 0;
    // Cursors instead of numbers, because Qt shifts them as objects are inserted or removed in
    // front of them.
    QTextCursor from;
    QTextCursor to;
};

// After the edit: each row's span and locator as the document now has them, its marks as applied.
void recordApplied(QList<CodingTableRow> &rows, const QList<TrackedSpan> &tracked, const DocumentChanges &changes,
                   const QTextDocument *document)
{
    // From old to new mark name, to carry the renames into the rows.
    QHash<QString, QString> renamed;
    for (const auto &rename : changes.renames)
        renamed.insert(rename.first, rename.second);
    const QSet<QString> removed(changes.removals.cbegin(), changes.removals.cend());
    QHash<int, QList<const MarkPlacement *>> insertedForRow;
    // Runs through the inserts in step with the new lines. If row 2 has two new lines and row 5
    // has one, inserts 0 and 1 go to row 2 and insert 2 to row 5. This holds only while the rows
    // are as they were when planned.
    qsizetype next = 0;
    // The inserts were planned row by row, in the order of the rows' new lines.
    for (const int index : changes.rows) {
        for (const CodeLine &line : rows.at(index).lines)
            if (line.isNew() && next < changes.inserts.size())
                insertedForRow[index].append(&changes.inserts.at(next++));
    }
    const auto rename = [&](QStringList &names) {
        // Removed names go first, then the rest are renamed; a name without an entry stays as it
        // is.
        names.removeIf([&](const QString &name) { return removed.contains(name); });
        for (QString &name : names)
            name = renamed.value(name, name);
    };
    for (const TrackedSpan &track : tracked) {
        CodingTableRow &row = rows[track.row];
        const HitSpan moved{track.from.position(), track.to.position()};
        HitLocator &locator = row.hit.locator;
        // The locator has to be updated before ResolveHitSpan reads it below. A sentence is
        // located by its offset in the block, which new objects in front of it shift.
        if (locator.unit == RetrievalUnit::Sentence) {
            const QTextBlock block = document->findBlock(moved.from);
            locator.offset = moved.from - block.position();
            locator.length = moved.to - moved.from;
        } else if (locator.unit == RetrievalUnit::CodedSegments) {
            // A coded segment is found by its mark's name, so after a comment change the old name
            // would no longer lead to it.
            locator.markName = renamed.value(locator.markName, locator.markName);
        }
        // A coded segment whose own mark the table removed keeps the text it covered.
        row.span = ResolveHitSpan(document, row.hit).value_or(moved);
        rename(row.markNames);
        const QList<const MarkPlacement *> inserted = insertedForRow.value(track.row);
        qsizetype taken = 0;
        for (CodeLine &line : row.lines) {
            // New lines take their mark names in the order they were planned. The names also join
            // row.markNames, so that dropping the code later is seen as a removal.
            if (line.isNew() && taken < inserted.size()) {
                line.markNames = {inserted.at(taken++)->name};
                row.markNames.append(line.markNames);
            } else {
                rename(line.markNames);
            }
            // With the flag cleared and the names filled in, the applied comment is not planned
            // again by the next Apply.
            line.commentChanged = false;
        }
    }
}

} // namespace

// Works document by document. A document that cannot be read ends the run, while one that fails a
// later check, edit or write is passed over. The rows' lines are brought up to date only after a
// successful write, so edits that were not stored stay pending.
CodingTableApplyResult ApplyCodingTable(QList<CodingTableRow> &rows, CodingTableDocuments &documents,
                                        const CodingTableApplyOptions &options)
{
    CodingTableApplyResult result;
    const QList<DocumentPlan> plans = planChanges(rows, options, &result.rowsRefused);
    const int total = int(plans.size());
    for (int done = 0; done < total; ++done) {
        // Asked only between documents, so a stop never leaves one half changed; those already
        // written stay written.
        if (options.progress && !options.progress(done, total)) {
            result.stopped = true;
            break;
        }
        const DocumentChanges &changes = plans.at(done).changes;
        QString error;
        RichTextDocument *document = documents.document(changes.recordNumber, changes.variable, &error);
        if (!document) {
            result.error = error;
            break;
        }
        // A row whose hit is no longer where it was found is not coded: it is marked so, and the rest of its
        // document waits for the next Apply.
        const auto stillThere = [document, &rows](int index) {
            const CodingTableRow &row = rows.at(index);
            const std::optional<HitSpan> now = ResolveHitSpan(document, row.hit);
            // A coded segment whose own mark the table removed keeps the text it covered.
            if (!now && row.hit.locator.unit == RetrievalUnit::CodedSegments)
                return row.span->to < document->characterCount();
            return now == row.span;
        };
        // One lost hit holds back the whole document. Only the rows that lost their place are
        // marked not found, so the next plan refuses them and can go on with the others.
        if (!std::all_of(changes.rows.cbegin(), changes.rows.cend(), stillThere)) {
            for (const int index : changes.rows) {
                if (stillThere(index))
                    continue;
                rows[index].span.reset();
                rows[index].hit.notFound = true;
                ++result.rowsRefused;
            }
            result.error = TDragDropDlgText::tr("Some hits are no longer where they were found; their changes were not applied.");
            continue;
        }
        // A new mark covers the hit's text: inside the marks that begin or end at the hit's edges.
        DocumentChanges trimmed = changes;
        for (MarkPlacement &placement : trimmed.inserts) {
            const HitSpan inner = TrimMarkObjects(document, HitSpan{placement.from, placement.to});
            // If the span holds nothing but mark objects, trimming leaves it empty and the
            // placement stays as planned. Otherwise a hit 10..20 with objects at 10 and 19 is
            // marked at 11..19.
            if (inner.from < inner.to) {
                placement.from = inner.from;
                placement.to = inner.to;
            }
        }
        // Every row of the document, not only the changed ones: their spans move with the new objects.
        QList<TrackedSpan> tracked;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const CodingTableRow &row = rows.at(i);
            if (row.notFound() || row.hit.locator.recordNumber != changes.recordNumber
                || row.hit.locator.variable != changes.variable)
                continue;
            TrackedSpan track{int(i), QTextCursor(document), QTextCursor(document)};
            // Left at Qt's default, this cursor moves on when something is inserted right at it,
            // so the span begins after a new start object.
            track.from.setPosition(row.span->from);
            track.to.setPosition(row.span->to);
            track.to.setKeepPositionOnInsert(true);   // an end object put at the hit's end stays after it
            tracked.append(track);
        }
        if (!ApplyDocumentChanges(document, trimmed, &error)) {
            result.error = error;
            continue;
        }
        // On failure the rows keep their old names and pending edits, because they have to
        // describe what is stored.
        if (!documents.write(changes.recordNumber, changes.variable, &error)) {
            result.error = error;
            continue;
        }
        // Gets the untrimmed changes, which is enough: it uses the names and order of the inserts,
        // not their positions.
        recordApplied(rows, tracked, changes, document);
        ++result.documentsWritten;
        // Links go only after the document without the marks is stored. A failure here is
        // reported, but the document counts as written.
        if (!changes.removals.isEmpty() && !documents.codingsRemoved(changes.recordNumber, changes.removals, &error))
            result.error = error;
        result.marksAdded += int(changes.inserts.size());
        result.marksRemoved += int(changes.removals.size());
        result.marksRenamed += int(changes.renames.size());
    }
    if (options.progress && !result.stopped)
        (void)options.progress(total, total); // the end is told; there is nothing left to stop
    return result;
}
