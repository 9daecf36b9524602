/*
 * Applies one rename or deletion of codes to stored documents and to the info lines of pictures. A
 * CodeChange works out once which old codes are meant and whether the raw bytes may be rewritten;
 * ChooseDocumentRoute then picks for a document between leaving it alone, RewriteStoredMarks on
 * its RTF, and ChangeCodesInDocument, which loads it, changes its bookmarks and writes it back.
 * Cheap byte searches come before any parsing. A bookmark matches by the whole text before its
 * first ":", so "Work" does not touch "Workday:...".
 */
#include "store/coding/code_change.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"

#include <QRegularExpression>
#include <QSet>

#include <cstring>

using namespace Qt::StringLiterals;

bool DeleteCodedText = false;

namespace {

// Whether the bytes hold the key: the scan every document of the project goes through, so the C library's
// search (vectorised) rather than a general one.
bool holdsBytes(const QByteArray &bytes, QByteArrayView key)
{
    // memmem takes explicit lengths, so a zero byte inside the stored data does not end the search
    // as it would with strstr.
    return memmem(bytes.constData(), size_t(bytes.size()), key.data(), size_t(key.size())) != nullptr;
}

// The code a mark name begins with: the text before its first ":"; '' for a name without one.
QStringView leadingCode(const QString &markName)
{
    // The view points into markName and lives no longer than it does. A name that starts with ":"
    // gives an empty but not null view, which matchesMark tells apart from a name without ":".
    const qsizetype colon = markName.indexOf(u':');
    return colon < 0 ? QStringView() : QStringView(markName).left(colon);
}

// The backslash at pos starts a control word: an even number of backslashes stands before it.
bool isControlBackslash(const QByteArray &bytes, qsizetype pos)
{
    // In RTF two backslashes stand for one literal backslash. With one before pos, this one is the
    // second half of such a pair and the word after it is plain text; with two before, they pair
    // up and this one starts a control word.
    qsizetype before = 0;
    while (pos - before - 1 >= 0 && bytes.at(pos - before - 1) == '\\')
        ++before;
    return before % 2 == 0;
}

// Replaces from by to where from starts a control word, so from has to begin with the backslash.
// Returns the number of replacements; at 0 the bytes are untouched.
int rewriteControlWord(QByteArray &bytes, const QByteArray &from, const QByteArray &to)
{
    // Searched once before the buffer is reserved, so a document without a match costs no copy.
    qsizetype pos = bytes.indexOf(from);
    if (pos < 0)
        return 0;
    QByteArray out;
    out.reserve(bytes.size() + 64);
    qsizetype copied = 0;
    int count = 0;
    while (pos >= 0) {
        // For a match in plain text, copied stays where it is, and that text goes out unchanged
        // with the next stretch or the tail.
        if (isControlBackslash(bytes, pos)) {
            out.append(bytes.constData() + copied, pos - copied);
            out.append(to);
            copied = pos + from.size();
            ++count;
        }
        pos = bytes.indexOf(from, pos + from.size());
    }
    if (count == 0)
        return 0;
    out.append(bytes.constData() + copied, bytes.size() - copied);
    bytes = std::move(out);
    return count;
}

} // namespace

bool HoldsCodingOf(const CodeChange &change, const QByteArray &stored)
{
    QStringList names;
    GetBookmarkNames(stored, names);
    for (const QString &name : std::as_const(names)) {
        if (change.matchesMark(name))
            return true;
    }
    return false;
}

CodeChange::CodeChange(const QString &oldCodes, const QString &newCode, bool deleteText)
    : m_newCode(newCode), m_list(oldCodes.contains(u'|')), m_deleteText(deleteText)
{
    if (m_list) {
        // "|A|B|" splits into "", "A", "B" and ""; dropping the empty parts leaves A and B.
        const QStringList parts = oldCodes.split(u'|');
        for (const QString &part : parts) {
            if (!part.isEmpty())
                m_oldCodes.append(part);
        }
    } else if (!oldCodes.isEmpty()) {
        m_oldCodes.append(oldCodes);
    }
    // Needs m_oldCodes filled above. A deletion is excluded because it removes mark objects
    // instead of changing their names.
    m_byteRewrite = !m_list && !m_newCode.isEmpty() && m_oldCodes.size() == 1 && StandsAsTypedInRtf(m_oldCodes.first())
                    && StandsAsTypedInRtf(m_newCode);
}

bool CodeChange::matchesCode(const QString &code) const
{
    for (const QString &old : m_oldCodes) {
        if (old == code)
            return true;
    }
    return false;
}

bool CodeChange::matchesMark(const QString &markName) const
{
    const QStringView code = leadingCode(markName);
    if (code.isNull())
        return false;
    for (const QString &old : m_oldCodes) {
        if (code == old)
            return true;
    }
    return false;
}

// "Old:1:Old:x" becomes "New:1:Old:x". With an empty new code the result would start with ":", so
// the callers here ask deletes() first.
QString CodeChange::renamedMark(const QString &markName) const
{
    const qsizetype colon = markName.indexOf(u':');
    if (colon < 0)
        return markName;
    return m_newCode + markName.mid(colon);
}

bool StandsAsTypedInRtf(const QString &name)
{
    for (const QChar ch : name) {
        const char16_t unit = ch.unicode();
        if (unit < 0x20 || unit >= 0x7F || unit == u'\\' || unit == u'{' || unit == u'}')
            return false;
    }
    return true;
}

DocumentRoute ChooseDocumentRoute(const CodeChange &change, const QByteArray &stored)
{
    if (stored.isEmpty() || change.oldCodes().isEmpty())
        return DocumentRoute::Untouched;
    // A quick look at the bytes first: most documents of a project hold no coding of the code.
    if (!change.isList() && StandsAsTypedInRtf(change.oldCodes().first())) {
        // A hit may also come from ordinary text reading "Old:", so the Bytes route can still end
        // with nothing rewritten.
        if (!holdsBytes(stored, change.oldCodes().first().toLatin1() + ':'))
            return DocumentRoute::Untouched;
        if (change.allowsByteRewrite() && LooksLikeRtf(stored))
            return DocumentRoute::Bytes;
    } else if (!holdsBytes(stored, "bkmkstart")) {
        // A list, or a name the RTF writer escapes, cannot be looked up directly in the bytes;
        // here the search is for the bookmark word itself.
        return DocumentRoute::Untouched;
    }
    return HoldsCodingOf(change, stored) ? DocumentRoute::Document : DocumentRoute::Untouched;
}

int RewriteStoredMarks(const CodeChange &change, QByteArray &stored)
{
    if (!change.allowsByteRewrite())
        return 0;
    const QByteArray oldKey = change.oldCodes().first().toLatin1() + ':';
    const QByteArray newKey = change.newCode().toLatin1() + ':';
    // The blank ends the control word, so the old code must be the start of the name: "\bkmkstart
    // VeryOld:" is no match for "Old". Start and end marks change together to stay a pair, and
    // both are counted, so one coding adds 2.
    return rewriteControlWord(stored, "\\bkmkstart " + oldKey, "\\bkmkstart " + newKey)
           + rewriteControlWord(stored, "\\bkmkend " + oldKey, "\\bkmkend " + newKey);
}

DocumentChangeResult ChangeCodesInDocument(const CodeChange &change, const QByteArray &stored)
{
    DocumentChangeResult result;
    RichTextDocument document;
    const RtfReadResult read = LoadDocument(&document, stored, DocumentFormat::Auto);
    if (!read.ok || !read.complete) {
        result.readable = false;
        result.problem = read.message;
        return result;
    }
    // The names are gathered before any mark changes. Equal names are taken once because the calls
    // below work by name, so changedCodings counts different names and not mark objects.
    QStringList names;
    QSet<QString> seen;
    for (const QString &name : ListMarkNames(&document, MarkKind::Bookmark)) {
        if (change.matchesMark(name) && !seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    for (const QString &name : std::as_const(names)) {
        if (change.deletes()) {
            if (change.deletesText()) {
                bool removed = false;
                // A name can stand on more than one coding, so this repeats until the call finds
                // nothing more to remove.
                while (document.removeMarkWithText(MarkKind::Bookmark, name))
                    removed = true;
                // Objects left without a partner go too, so that no half coding stays behind.
                removed = document.removeMarks(MarkKind::Bookmark, name) > 0 || removed;
                if (removed)
                    ++result.changedCodings;
            } else if (document.removeMarks(MarkKind::Bookmark, name) > 0) {
                ++result.changedCodings;
            }
        } else if (document.renameMarks(MarkKind::Bookmark, name, change.renamedMark(name)) > 0) {
            ++result.changedCodings;
        }
    }
    // With no mark changed nothing is written, and result.stored stays empty.
    if (result.changedCodings > 0)
        result.stored = WriteRtf(&document);
    return result;
}

int ChangeCodesInAreaLines(const CodeChange &change, QStringList &lines)
{
    int changed = 0;
    // Going down keeps the indexes of the lines still to visit valid after removeAt. An empty list
    // starts at -1 and skips the loop.
    for (qsizetype i = lines.size() - 1; i >= 1; --i) {
        const QString &line = lines.at(i);
        if (!IsAreaCodingLine(line))
            continue;
        const QString mark = AreaMarkOf(line);
        // renamedMark returns a mark without ":" as it is, so without the second test such a line
        // would count as changed.
        if (!change.matchesCode(AreaCodeOf(mark)) || !mark.contains(u':'))
            continue;
        // The mark is taken as the end of the line: what stands before it is kept and the renamed
        // mark is put behind it.
        if (change.deletes())
            lines.removeAt(i);
        else
            lines[i] = line.left(line.size() - mark.size()) + change.renamedMark(mark);
        ++changed;
    }
    return changed;
}

QString RemoveBlankLines(const QString &text)
{
    // "\r\n" comes first in the pattern so that a CR LF pair counts as one break.
    static const QRegularExpression breaks(u"\r\n|\r|\n"_s);
    QStringList kept;
    const QStringList lines = text.split(breaks);
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            kept.append(line);
    }
    return kept.join(u"\r\n"_s);
}

QString CodeListArgument(const QStringList &names)
{
    // No names give "|" and one name gives "|A|"; CodeChange reads both as lists, which keeps them
    // off the byte rewrite.
    QString list(u'|');
    for (const QString &name : names)
        list += name + u'|';
    return list;
}
