#include "store/coding/coding_maintenance.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/project/case_table_schema.h"
#include "store/project/case_table_walk.h"
#include "store/project/variables.h"

#include <QSet>
#include <QTextCursor>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QByteArray StartWord = QByteArrayLiteral("bkmkstart");

struct BinaryField
{
    int index = -1;
    bool picture = false;
};

QList<BinaryField> binaryFields(const DbfTable &cases)
{
    QList<BinaryField> fields;
    for (int i = 0; i < cases.fieldCount(); ++i) {
        if (VarDataTypeOf(cases.field(i)) == VarDataType::Blob)
            fields.append({i, IsImageField(cases, cases.field(i).name)});
    }
    return fields;
}

// Visits every case; visit returns false to stop with an error. The walk ends after the case on which
// the progress asked to stop.
template <typename Visit>
void walkCases(DbfTable &cases, const CodingWalkProgress &progress, CodingWalkResult &result, Visit visit)
{
    result.stopped = WalkCaseTable(cases, CaseSelection::Every, progress, visit).stopped;
}

bool storeDocument(DbfTable &cases, int field, const QByteArray &rtf, CodingWalkResult &result)
{
    if ((cases.state() == DbfTable::State::Browse && !cases.edit()) || !cases.setBlob(field, rtf) || !cases.post()) {
        result.ok = false;
        result.error = cases.lastError();
        cases.cancel();
        return false;
    }
    ++result.documents;
    return true;
}

// The area coding marks of a picture's info lines.
QStringList areaMarks(const QStringList &lines)
{
    QStringList marks;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (IsAreaCodingLine(lines.at(i)))
            marks.append(AreaMarkOf(lines.at(i)));
    }
    return marks;
}

QString codeOfMark(const QString &name)
{
    return name.left(name.indexOf(u':'));
}


// ---- Bookmark groups in the stored bytes ----
//
// The program writes a bookmark as the group "{\*\bkmkstart NAME}" or "{\*\bkmkend NAME}" (rtf_writer.h).
// Walks over thousands of documents find and cut these groups in the bytes; a document with a bookmark in
// any other form is read by the full RTF reader instead.

struct BookmarkGroup
{
    qsizetype begin = 0;       // the "{"
    qsizetype end = 0;         // one past the "}"
    qsizetype nameBegin = 0;
    qsizetype nameEnd = 0;     // the "}"
    bool start = true;
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An unescaped backslash at pos: an even number of backslashes stands before it.
bool isControlBackslash(const QByteArray &rtf, qsizetype pos)
{
    qsizetype slashes = 0;
    for (qsizetype i = pos - 1; i >= 0 && rtf.at(i) == '\\'; --i)
        ++slashes;
    return slashes % 2 == 0;
}

// The end of a name in the program's own escapes: the position of its closing brace, -1 for anything else.
qsizetype nameEndOf(const QByteArray &rtf, qsizetype pos)
{
    while (pos < rtf.size()) {
        const char c = rtf.at(pos);
        if (c == '}')
            return pos;
        if (c == '{')
            return -1;
        if (c != '\\') {
            ++pos;
            continue;
        }
        if (pos + 1 >= rtf.size())
            return -1;
        const char next = rtf.at(pos + 1);
        if (next == '\\' || next == '{' || next == '}') {
            pos += 2;
        } else if (next == '\'') {
            pos += 4;
        } else if (next == 'u' && pos + 2 < rtf.size() && (rtf.at(pos + 2) == '-' || isDigit(rtf.at(pos + 2)))) {
            pos += 3;
            while (pos < rtf.size() && isDigit(rtf.at(pos)))
                ++pos;
            if (pos < rtf.size() && rtf.at(pos) == ' ')
                ++pos;
            // The one fallback character.
            if (pos < rtf.size() && rtf.at(pos) == '\\')
                pos += 4;
            else if (pos < rtf.size() && rtf.at(pos) != '}')
                ++pos;
        } else {
            return -1;
        }
    }
    return -1;
}

// Every bookmark group of the text in order; false when one stands in another form than the program's.
bool findBookmarkGroups(const QByteArray &rtf, QList<BookmarkGroup> &groups)
{
    groups.clear();
    static const QByteArray word = QByteArrayLiteral("\\bkmk");
    for (qsizetype at = rtf.indexOf(word); at >= 0; at = rtf.indexOf(word, at + 1)) {
        if (!isControlBackslash(rtf, at))
            continue;   // "\\bkmk..." is text
        qsizetype pos = at + 5;
        qsizetype wordEnd = pos;
        while (wordEnd < rtf.size() && isLetter(rtf.at(wordEnd)))
            ++wordEnd;
        const QByteArrayView name(rtf.constData() + pos, wordEnd - pos);
        const bool start = name == "start";
        if (!start && name != "end")
            continue;   // \bkmkcolf, \bkmkcoll: only inside a group of another form
        if (at < 3 || rtf.at(at - 1) != '*' || rtf.at(at - 2) != '\\' || rtf.at(at - 3) != '{'
            || !isControlBackslash(rtf, at - 3) || wordEnd >= rtf.size() || rtf.at(wordEnd) != ' ')
            return false;
        BookmarkGroup group;
        group.begin = at - 3;
        group.start = start;
        group.nameBegin = wordEnd + 1;
        group.nameEnd = nameEndOf(rtf, group.nameBegin);
        if (group.nameEnd < 0)
            return false;
        group.end = group.nameEnd + 1;
        groups.append(group);
        at = group.nameEnd;
    }
    return true;
}

// The bytes of a group's name hold ":" or "%", or an escape that may stand for one (then unknown).
enum class CodingBytes { Coding, Other, Unknown };

CodingBytes codingBytes(const QByteArray &rtf, const BookmarkGroup &group)
{
    const QByteArrayView name(rtf.constData() + group.nameBegin, group.nameEnd - group.nameBegin);
    if (name.contains(':') || name.contains('%'))
        return CodingBytes::Coding;
    return name.contains("\\'") || name.contains("\\u") ? CodingBytes::Unknown : CodingBytes::Other;
}

// Whether a start group may open an empty coding: after it, past line breaks, braces and control words
// (none of which is text), an end group follows. Every empty coding passes; the reader decides.
bool mayOpenEmptyCoding(const QByteArray &rtf, qsizetype pos)
{
    while (pos < rtf.size()) {
        const char c = rtf.at(pos);
        if (c == '\r' || c == '\n' || c == '{' || c == '}') {
            ++pos;
            continue;
        }
        if (c != '\\' || pos + 1 >= rtf.size())
            return false;
        const char next = rtf.at(pos + 1);
        if (next == '*') {
            pos += 2;
            continue;
        }
        if (!isLetter(next))
            return false;
        qsizetype end = pos + 1;
        while (end < rtf.size() && isLetter(rtf.at(end)))
            ++end;
        if (QByteArrayView(rtf.constData() + pos + 1, end - pos - 1) == "bkmkend")
            return true;
        if (end < rtf.size() && rtf.at(end) == '-')
            ++end;
        while (end < rtf.size() && isDigit(rtf.at(end)))
            ++end;
        if (end < rtf.size() && rtf.at(end) == ' ')
            ++end;
        pos = end;
    }
    return false;
}

// The text may hold an empty coding; false means it surely holds none.
bool mayHoldEmptyCoding(const QByteArray &rtf)
{
    QList<BookmarkGroup> groups;
    if (!findBookmarkGroups(rtf, groups))
        return true;
    for (const BookmarkGroup &group : std::as_const(groups)) {
        if (group.start && mayOpenEmptyCoding(rtf, group.end))
            return true;
    }
    return false;
}

// Cuts the coding groups out of the bytes. False when the bytes must go through the reader instead.
bool cutCodingGroups(QByteArray &rtf, int *removed)
{
    QList<BookmarkGroup> groups;
    if (!findBookmarkGroups(rtf, groups))
        return false;
    QList<const BookmarkGroup *> codings;
    int starts = 0;
    for (const BookmarkGroup &group : std::as_const(groups)) {
        switch (codingBytes(rtf, group)) {
        case CodingBytes::Unknown:
            return false;
        case CodingBytes::Other:
            break;
        case CodingBytes::Coding:
            codings.append(&group);
            starts += group.start ? 1 : 0;
            break;
        }
    }
    QByteArray cut;
    cut.reserve(rtf.size());
    qsizetype from = 0;
    for (const BookmarkGroup *group : std::as_const(codings)) {
        cut.append(rtf.constData() + from, group->begin - from);
        from = group->end;
    }
    cut.append(rtf.constData() + from, rtf.size() - from);
    rtf = std::move(cut);
    *removed = starts;
    return true;
}
} // namespace

bool IsCodingMark(const QString &name)
{
    return IsCodeListCodingName(name);
}

bool RemoveCodingMarks(QByteArray &rtf, int *removed)
{
    if (removed)
        *removed = 0;
    if (!rtf.contains(StartWord))
        return false;
    QStringList names;
    GetBookmarkNames(rtf, names);
    names.removeIf([](const QString &name) { return !IsCodingMark(name); });
    if (names.isEmpty())
        return false;
    // The program's own bookmark groups are cut out of the bytes; the text around them stays as it was.
    int cutCount = 0;
    if (cutCodingGroups(rtf, &cutCount)) {
        if (removed)
            *removed = cutCount;
        return true;
    }
    RichTextDocument document;
    const RtfReadResult read = ReadRtf(rtf, &document);
    // A document that could not be read whole is never written back: what was not read would be lost.
    if (!read.ok || !read.complete)
        return false;
    int count = 0;
    names.removeDuplicates();
    for (const QString &name : std::as_const(names))
        count += int(document.marksNamed(MarkKind::Bookmark, name).size());
    for (const QString &name : std::as_const(names))
        document.removeMarks(MarkKind::Bookmark, name);
    rtf = WriteRtf(&document);
    if (removed)
        *removed = count;
    return true;
}

QStringList WithoutAreaCodings(const QStringList &lines)
{
    QStringList kept;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == 0 || !IsAreaCodingLine(lines.at(i)))
            kept.append(lines.at(i));
    }
    return kept;
}

CodingWalkResult ClearAllCodings(DbfTable &cases, ImageRows *pictures, const CodingWalkProgress &progress)
{
    CodingWalkResult result;
    const QList<BinaryField> fields = binaryFields(cases);
    walkCases(cases, progress, result, [&] {
        for (const BinaryField &field : fields) {
            if (field.picture) {
                const QString reference = cases.asString(field.index);
                if (!pictures || reference.isEmpty() || !pictures->Locate(reference))
                    continue;
                const QStringList lines = pictures->InfoLines();
                const QStringList kept = WithoutAreaCodings(lines);
                if (kept.size() == lines.size())
                    continue;
                QString error;
                if (!pictures->SetInfoLines(kept, &error)) {
                    result.ok = false;
                    result.error = error;
                    return false;
                }
                ++result.pictures;
                result.marks += int(lines.size() - kept.size());
                continue;
            }
            QByteArray rtf = cases.blob(field.index);
            int removed = 0;
            if (!RemoveCodingMarks(rtf, &removed))
                continue;
            if (!storeDocument(cases, field.index, rtf, result))
                return false;
            result.marks += removed;
        }
        return true;
    });
    return result;
}

MisplacedCodesScan FindMisplacedCodes(DbfTable &cases, ImageRows *pictures, const QStringList &knownCodes,
                                      const CodingWalkProgress &progress)
{
    MisplacedCodesScan scan;
    QSet<QString> known;
    for (const QString &code : knownCodes)
        known.insert(code.toUpper());
    QSet<QString> lostKeys;
    const auto noteCode = [&](const QString &name) {
        if (!name.contains(u':'))
            return;
        const QString code = codeOfMark(name);
        const QString key = code.toUpper();
        // A name without a code before its ":" gives no code to recover.
        if (code.trimmed().isEmpty() || known.contains(key) || lostKeys.contains(key))
            return;
        lostKeys.insert(key);
        scan.lostCodes.append(code);
    };
    const QList<BinaryField> fields = binaryFields(cases);
    CodingWalkResult walk;
    RichTextDocument document;   // one scratch document for the walk
    walkCases(cases, progress, walk, [&] {
        for (const BinaryField &field : fields) {
            if (field.picture) {
                const QString reference = cases.asString(field.index);
                if (!pictures || reference.isEmpty())
                    continue;
                for (const QString &mark : areaMarks(SplitInfoText(pictures->ReadAreas(reference))))
                    noteCode(mark);
                continue;
            }
            const QByteArray rtf = cases.blob(field.index);
            if (!rtf.contains(StartWord))
                continue;
            QStringList names;
            GetBookmarkNames(rtf, names);
            if (names.isEmpty())
                continue;
            for (const QString &name : std::as_const(names))
                noteCode(name);
            if (!mayHoldEmptyCoding(rtf))
                continue;
            (void)ReadRtf(rtf, &document);   // a damaged document gives the marks read so far
            for (const TextMark &mark : document.marks(MarkKind::Bookmark)) {
                if (mark.textLength() <= 0)
                    ++scan.emptyCodings;
            }
        }
        return true;
    });
    scan.ok = walk.ok;
    scan.stopped = walk.stopped;
    scan.error = walk.error;
    std::sort(scan.lostCodes.begin(), scan.lostCodes.end(), [](const QString &a, const QString &b) {
        const int byCase = a.compare(b, Qt::CaseInsensitive);
        return byCase != 0 ? byCase < 0 : a < b;
    });
    return scan;
}

bool RemoveEmptyCodings(QByteArray &rtf, int *removed)
{
    if (removed)
        *removed = 0;
    if (!rtf.contains(StartWord) || !mayHoldEmptyCoding(rtf))
        return false;
    RichTextDocument document;
    const RtfReadResult read = ReadRtf(rtf, &document);
    if (!read.ok || !read.complete)
        return false;
    QList<int> objects;   // the positions of the empty marks' objects
    for (const TextMark &mark : document.marks(MarkKind::Bookmark)) {
        if (mark.textLength() <= 0) {
            objects.append(mark.startPos);
            objects.append(mark.endPos);
        }
    }
    if (objects.isEmpty())
        return false;
    // From the end, so that the positions still to come stay; only these objects go, never a name.
    std::sort(objects.begin(), objects.end(), std::greater<int>());
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const int position : std::as_const(objects)) {
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
    rtf = WriteRtf(&document);
    if (removed)
        *removed = int(objects.size() / 2);
    return true;
}

CodingWalkResult DeleteEmptyCodings(DbfTable &cases, const CodingWalkProgress &progress)
{
    CodingWalkResult result;
    const QList<BinaryField> fields = binaryFields(cases);
    walkCases(cases, progress, result, [&] {
        for (const BinaryField &field : fields) {
            if (field.picture)
                continue;
            QByteArray rtf = cases.blob(field.index);
            int removed = 0;
            if (!RemoveEmptyCodings(rtf, &removed))
                continue;
            if (!storeDocument(cases, field.index, rtf, result))
                return false;
            result.marks += removed;
        }
        return true;
    });
    return result;
}

QStringList CodebookCodeNames(const CodebookModel &model)
{
    QStringList codes;
    for (int i = 0; i < model.count(); ++i) {
        const int state = model.item(i).state;
        if (state == 2 || state == 3 || state == 4)
            codes.append(model.item(i).text);
    }
    return codes;
}

int AddRecoveredCodes(CodebookModel &model, const QStringList &codes, const QString &category,
                      const QString &description, const QTime &time)
{
    if (codes.isEmpty())
        return 0;
    int parent = -1;
    for (int i = 0; i < model.count() && parent < 0; ++i) {
        if (model.level(i) == 0 && !model.item(i).isCode() && model.item(i).text == category)
            parent = i;
    }
    if (parent < 0) {
        CodebookItem item;
        item.text = category;
        item.state = 0;
        parent = model.addItem(-1, item);
    }
    int added = 0;
    for (const QString &code : codes) {
        // The parent's index moves as items are added before it; its name finds it again.
        int at = -1;
        for (int i = 0; i < model.count() && at < 0; ++i) {
            if (model.level(i) == 0 && !model.item(i).isCode() && model.item(i).text == category)
                at = i;
        }
        if (AddNewCode(model, at, code, description, QString(), QString(), 0x0000FF, time) >= 0)
            ++added;
    }
    return added;
}
