/*
 * Reads the project document into a RefiProject and maps the positions of its codings onto a
 * document's text. ReadRefiProject() walks the root's children in one forward pass; each helper it
 * calls consumes its element up to the end tag, which the enclosing loop relies on to find the
 * next sibling. XML errors met on the way are picked up once, after the walk. For positions,
 * CodePointStarts() turns counted code points into UTF-16 indexes, AlignPlainText() matches the
 * plain text with the document's text, AlignedSpan() carries a span across and SpanMatches()
 * checks the result. The alignment and the check share significant(), so both pass over the same
 * characters.
 */
#include "exchange/import/refi_qda_project.h"

#include "exchange/import/import_support.h"
#include "exchange/import/xml_guard.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

struct RefiQdaText
{
    Q_DECLARE_TR_FUNCTIONS(RefiQda)
};

// The flag is only ever cleared, so one flag can gather several attributes; the caller sets it to
// true first. A value such as "12.5" clears it and gives 0.
qint64 integerOf(const QXmlStreamAttributes &attributes, QStringView wanted, bool *ok)
{
    bool read = false;
    const qint64 value = RefiAttribute(attributes, wanted).trimmed().toLongLong(&read);
    if (!read)
        *ok = false;
    return read ? value : 0;
}

// The CodeRef and NoteRef children of a Coding; the reader stands on its start and ends on its end.
void readCoding(QXmlStreamReader &reader, RefiCoding &coding)
{
    // Copied before the loop, since the reader's own attributes change with the next element.
    const QXmlStreamAttributes attributes = reader.attributes();
    coding.guid = RefiAttribute(attributes, u"guid").trimmed();
    coding.userGuid = RefiAttribute(attributes, u"creatingUser").trimmed();
    coding.created = RefiAttribute(attributes, u"creationDateTime").trimmed();
    while (reader.readNextStartElement()) {
        if (RefiNamed(reader.name(), u"CodeRef") && coding.codeGuid.isEmpty())
            coding.codeGuid = RefiAttribute(reader.attributes(), u"targetGUID").trimmed();
        else if (RefiNamed(reader.name(), u"NoteRef") && coding.noteGuid.isEmpty())
            coding.noteGuid = RefiAttribute(reader.attributes(), u"targetGUID").trimmed();
        // Without this the next readNextStartElement() would meet the end tag of the CodeRef or
        // NoteRef and end the loop after the first child.
        reader.skipCurrentElement();
    }
}

// A PlainTextSelection or PictureSelection with its codings; what the selection gives (note, user, date)
// stands in for what a coding leaves out.
void readSelection(QXmlStreamReader &reader, bool area, QList<RefiCoding> &codings)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    RefiCoding base;
    base.area = area;
    bool ok = true;
    if (area) {
        base.firstX = integerOf(attributes, u"firstX", &ok);
        base.firstY = integerOf(attributes, u"firstY", &ok);
        base.secondX = integerOf(attributes, u"secondX", &ok);
        base.secondY = integerOf(attributes, u"secondY", &ok);
    } else {
        base.start = integerOf(attributes, u"startPosition", &ok);
        base.end = integerOf(attributes, u"endPosition", &ok);
    }
    // One unreadable position marks every coding of the selection as not positioned; the codings
    // are still kept.
    base.positioned = ok;
    // Kept apart from base, because readCoding() overwrites a coding's user and date with its own
    // attributes, even when they are empty.
    const QString user = RefiAttribute(attributes, u"creatingUser").trimmed();
    const QString created = RefiAttribute(attributes, u"creationDateTime").trimmed();
    QString note;
    // The list already holds the codings of the source's earlier selections. With three there and
    // two added here, the loop below touches only indexes 3 and 4.
    const qsizetype first = codings.size();
    while (reader.readNextStartElement()) {
        if (RefiNamed(reader.name(), u"Coding")) {
            RefiCoding coding = base;
            readCoding(reader, coding);
            codings.append(coding);
        } else {
            if (RefiNamed(reader.name(), u"NoteRef") && note.isEmpty())
                note = RefiAttribute(reader.attributes(), u"targetGUID").trimmed();
            reader.skipCurrentElement();
        }
    }
    // Filled in after all children are read, as the selection's NoteRef may come after its Coding
    // elements.
    for (qsizetype i = first; i < codings.size(); ++i) {
        RefiCoding &coding = codings[i];
        if (coding.noteGuid.isEmpty())
            coding.noteGuid = note;
        if (coding.userGuid.isEmpty())
            coding.userGuid = user;
        if (coding.created.isEmpty())
            coding.created = created;
    }
}

// The Coding elements of the element the reader stands on, itself included; leaves the reader on its end.
int countCodings(QXmlStreamReader &reader)
{
    int count = RefiNamed(reader.name(), u"Coding") ? 1 : 0;
    // Depth starts at 1 for the element itself and reaches 0 at its end tag, so codings at any
    // depth are counted: a selection holding one Coding with a CodeRef goes 1, 2, 3, 2, 1, 0 and
    // counts 1. On broken XML atEnd() turns true and ends the loop.
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (RefiNamed(reader.name(), u"Coding"))
                ++count;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return count;
}

RefiSourceKind kindOf(QStringView element)
{
    if (RefiNamed(element, u"TextSource"))
        return RefiSourceKind::Text;
    if (RefiNamed(element, u"PictureSource"))
        return RefiSourceKind::Picture;
    if (RefiNamed(element, u"PDFSource"))
        return RefiSourceKind::Pdf;
    if (RefiNamed(element, u"AudioSource"))
        return RefiSourceKind::Audio;
    if (RefiNamed(element, u"VideoSource"))
        return RefiSourceKind::Video;
    return RefiSourceKind::Other;
}

// Each child goes to exactly one branch, and each branch leaves the reader on that child's end.
// The PDF branch takes every child of a PDF source, so a Coding directly below it counts in
// codingsNotRead and not in wholeSourceCodings.
void readSource(QXmlStreamReader &reader, RefiSource &source)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    source.element = reader.name().toString();
    source.kind = kindOf(reader.name());
    source.guid = RefiAttribute(attributes, u"guid").trimmed();
    source.name = RefiAttribute(attributes, u"name");
    if (source.kind == RefiSourceKind::Text) {
        source.path = RefiAttribute(attributes, u"richTextPath").trimmed();
        source.plainTextPath = RefiAttribute(attributes, u"plainTextPath").trimmed();
    } else {
        source.path = RefiAttribute(attributes, u"path").trimmed();
    }
    while (reader.readNextStartElement()) {
        // A view into the reader's own data: it is compared only before the reader moves on.
        const QStringView name = reader.name();
        if (source.kind == RefiSourceKind::Text && RefiNamed(name, u"PlainTextContent")) {
            source.plainTextContent = reader.readElementText(QXmlStreamReader::SkipChildElements);
            // Tells an empty PlainTextContent from an absent one, which the text alone cannot.
            source.hasPlainTextContent = true;
        } else if (source.kind == RefiSourceKind::Text && RefiNamed(name, u"PlainTextSelection")) {
            readSelection(reader, false, source.codings);
        } else if (source.kind == RefiSourceKind::Picture && RefiNamed(name, u"PictureSelection")) {
            readSelection(reader, true, source.codings);
        } else if (source.kind == RefiSourceKind::Pdf) {
            // The codings of a PDF's selections, and of the plain text that represents it, are counted.
            source.codingsNotRead += countCodings(reader);
        } else {
            if (RefiNamed(name, u"Coding"))
                ++source.wholeSourceCodings;
            reader.skipCurrentElement();
        }
    }
}

void readUsers(QXmlStreamReader &reader, QList<RefiUser> &users)
{
    while (reader.readNextStartElement()) {
        if (RefiNamed(reader.name(), u"User")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            // The guid is trimmed just as creatingUser is, so that the two can be compared; the
            // name stays as written.
            users.append({RefiAttribute(attributes, u"guid").trimmed(), RefiAttribute(attributes, u"name")});
        }
        reader.skipCurrentElement();
    }
}

void readNotes(QXmlStreamReader &reader, QList<RefiNote> &notes)
{
    while (reader.readNextStartElement()) {
        if (!RefiNamed(reader.name(), u"Note")) {
            reader.skipCurrentElement();
            continue;
        }
        RefiNote note;
        const QXmlStreamAttributes attributes = reader.attributes();
        note.guid = RefiAttribute(attributes, u"guid").trimmed();
        note.name = RefiAttribute(attributes, u"name");
        note.plainTextPath = RefiAttribute(attributes, u"plainTextPath").trimmed();
        note.richTextPath = RefiAttribute(attributes, u"richTextPath").trimmed();
        while (reader.readNextStartElement()) {
            // The first PlainTextContent counts, even an empty one; later ones are skipped.
            if (RefiNamed(reader.name(), u"PlainTextContent") && !note.hasText) {
                note.text = reader.readElementText(QXmlStreamReader::SkipChildElements);
                note.hasText = true;
            } else {
                reader.skipCurrentElement();
            }
        }
        notes.append(note);
    }
}

// The CodeBook element: its Codes child.
bool readCodeBook(QXmlStreamReader &reader, QList<RefiCode> &codes)
{
    while (reader.readNextStartElement()) {
        // The list is the whole project's, so once it holds codes a further Codes element is
        // skipped, in a second CodeBook too.
        if (RefiNamed(reader.name(), u"Codes") && codes.isEmpty()) {
            if (!ReadRefiCodes(reader, codes))
                return false;
        } else {
            reader.skipCurrentElement();
        }
    }
    return true;
}

// Decides which characters take part in matching. Blanks, paragraph ends, object and frame marks,
// and format characters such as the soft hyphen do not, so a line break written as CR LF in one
// text and U+2029 in the other makes no difference. It judges single UTF-16 units; the halves of a
// surrogate pair both count.
bool significant(QChar ch)
{
    const char16_t code = ch.unicode();
    return code > 0x20 && !ch.isSpace() && code != 0xFFFC && code != 0xFDD0 && code != 0xFDD1
           && ch.category() != QChar::Other_Format && ch.category() != QChar::Other_Control;
}

// The match resynchronises by skipping at most this many characters of either text, and takes a skip when
// this many characters agree after it.
constexpr qsizetype SyncWindow = 64;
// A shorter run would accept chance agreements; a longer one would miss places where the texts
// agree only briefly.
constexpr qsizetype SyncRun = 4;

} // namespace

bool ReadRefiProject(const QByteArray &xml, RefiProject &project, QString *error)
{
    project = RefiProject();
    QXmlStreamReader reader(xml);
    QStringList notes;
    if (!ReadToRootElement(reader, &notes)) {
        if (error)
            *error = reader.hasError() ? NotWellFormedXml(reader) : RefiQdaText::tr("The project document holds no XML element.");
        return false;
    }
    const QXmlStreamAttributes root = reader.attributes();
    project.name = RefiAttribute(root, u"name");
    project.basePath = RefiAttribute(root, u"basePath");
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (RefiNamed(name, u"Users")) {
            readUsers(reader, project.users);
        } else if (RefiNamed(name, u"CodeBook")) {
            if (!readCodeBook(reader, project.codes))
                break;
        } else if (RefiNamed(name, u"Sources")) {
            // Every child of Sources becomes a source, whatever its name; an unknown one gets the
            // kind Other.
            while (reader.readNextStartElement()) {
                RefiSource source;
                readSource(reader, source);
                project.sources.append(source);
            }
        } else if (RefiNamed(name, u"Notes")) {
            readNotes(reader, project.notes);
        } else if (RefiNamed(name, u"Description")) {
            project.description = reader.readElementText(QXmlStreamReader::SkipChildElements);
        } else {
            reader.skipCurrentElement();
        }
    }
    // readNextStartElement() returns false at an error just as at an element's end, so a truncated
    // document looks finished until this test. The project is emptied so that no half-read one
    // reaches the caller.
    if (reader.hasError()) {
        if (error)
            *error = NotWellFormedXml(reader);
        project = RefiProject();
        return false;
    }
    project.entityNotes = notes;
    return true;
}

// Entry n is the UTF-16 index of code point n. For "a", a surrogate pair and "b" the list is 0, 1,
// 3, 4; the last entry lets a span end at the text's end. A surrogate without its partner counts
// as one code point.
QList<int> CodePointStarts(const QString &text)
{
    QList<int> starts;
    starts.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        starts.append(int(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    starts.append(int(text.size()));
    return starts;
}

QList<int> AlignPlainText(const QString &plain, const QString &documentText)
{
    // Stays -1 wherever nothing is matched, always so for the last entry. Plain "ab cd" against
    // "ab", a paragraph end and "cd" gives 0, 1, -1, 3, 4, -1.
    QList<int> alignment(plain.size() + 1, -1);
    QList<int> ours;
    QList<int> theirs;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (significant(plain.at(i)))
            ours.append(int(i));
    }
    for (qsizetype i = 0; i < documentText.size(); ++i) {
        if (significant(documentText.at(i)))
            theirs.append(int(i));
    }
    // Whether the texts agree for SyncRun characters from these places on; near the end of either
    // text, fewer are enough.
    const auto agree = [&](qsizetype i, qsizetype j) {
        qsizetype n = 0;
        for (; n < SyncRun && i + n < ours.size() && j + n < theirs.size(); ++n) {
            if (plain.at(ours.at(i + n)) != documentText.at(theirs.at(j + n)))
                return false;
        }
        return n == SyncRun || i + n == ours.size() || j + n == theirs.size();
    };
    // These count through the two lists of matching characters, not through the texts, so a skip
    // passes over blanks at no cost.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < ours.size() && j < theirs.size()) {
        if (plain.at(ours.at(i)) == documentText.at(theirs.at(j))) {
            alignment[ours.at(i)] = theirs.at(j);
            ++i;
            ++j;
            continue;
        }
        bool synced = false;
        // The shortest skip wins, and at equal length the one in the document. For plain "abcdef"
        // and document "abXcdef" the walk stops at "c" against "X"; skipping one in the document
        // finds "cdef" in both, so "c" at 2 maps to 3.
        for (qsizetype skip = 1; skip <= SyncWindow && !synced; ++skip) {
            if (j + skip < theirs.size() && agree(i, j + skip)) {
                j += skip;   // the document holds characters the plain text lacks
                synced = true;
            } else if (i + skip < ours.size() && agree(i + skip, j)) {
                i += skip;   // the plain text holds characters the document lacks
                synced = true;
            }
        }
        if (!synced) {
            ++i;   // a character of each that differ: neither is matched
            ++j;
        }
    }
    return alignment;
}

// Characters at either edge that found no match are trimmed as blanks are, so a span can come out
// narrower than its text; SpanMatches() then tells the difference. With the alignment 0, 1, -1, 3,
// 4, -1 the span [2, 5) drops the blank and gives start 3 and end 5.
bool AlignedSpan(const QString &plain, const QList<int> &alignment, int from, int to, int *start, int *end)
{
    from = std::max(from, 0);
    to = std::min<int>(to, int(plain.size()));
    int first = from;
    while (first < to && alignment.value(first, -1) < 0)
        ++first;
    int last = to - 1;
    while (last >= first && alignment.value(last, -1) < 0)
        --last;
    if (first >= to || last < first)
        return false;
    *start = alignment.at(first);
    *end = alignment.at(last) + 1;
    return *end > *start;
}

bool SpanMatches(const QString &plain, int from, int to, const QString &documentText, int start, int end)
{
    qsizetype i = std::max(from, 0);
    qsizetype j = std::max(start, 0);
    const qsizetype plainEnd = std::min<qsizetype>(to, plain.size());
    const qsizetype documentEnd = std::min<qsizetype>(end, documentText.size());
    for (;;) {
        while (i < plainEnd && !significant(plain.at(i)))
            ++i;
        while (j < documentEnd && !significant(documentText.at(j)))
            ++j;
        // Both must run out together: "a b" matches "ab" but not "abc". Two spans without any
        // matching character count as equal.
        if (i >= plainEnd || j >= documentEnd)
            return i >= plainEnd && j >= documentEnd;
        if (plain.at(i) != documentText.at(j))
            return false;
        ++i;
        ++j;
    }
}
