/*
 * Builds, splits, filters and renames the bookmark names that stand for codings, and ties such
 * names to places in an open document. The builders and the splitters must agree on the separators
 * and their order, since a name is the sole carrier of its parts. Names in raw RTF are found by a
 * quick byte scan, which hands the whole text to the full reader once a name is beyond it. For an
 * open document, ParseBookmarkData fills a record first; RecomputeMarkPositions can then refresh
 * it through the cursor stored there. Nothing is kept between calls.
 */
#include "store/coding/coding_marks.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/rtl/markers.h"
#include "store/coding/codebook_edit.h"
#include "store/program_state.h"
#include "store/project/rights.h"
#include "store/random_id.h"
#include "store/text/text_routines.h"

#include <QHash>
#include <QLocale>
#include <QTextCharFormat>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

QString NewCodingMarkName(const QString &code, const QString &dayNumber, const QString &coder,
                          const QString &codingId)
{
    // The parts go in as given: a ":" inside code would make GetCodeInfo end the code too early.
    // With "Joy", "45000", "Ann" and "^abc" the name is "Joy:45000&Ann%^abc-000" and the broken
    // bar.
    return code + u':' + dayNumber + u'&' + coder + u'%' + codingId + u"-000"_s + Marker::BrokenBar;
}

QString CodingMarkNameWithoutMemo(const QString &code, const QString &dayNumber, const QString &coder,
                                  const QString &codingId, const QString &comment)
{
    QString name = ReplaceRefusedNameChars(code, true) + u':' + dayNumber + u'&' + ReplaceRefusedNameChars(coder, false)
                   + u'%' + codingId + Marker::BrokenBar;
    // The end marker comes off between two trims, so that blanks standing before it go too. A
    // comment of blanks or of a lone marker thus ends up empty, and the name then stops at the
    // broken bar.
    const QString trimmed = Trim(CommentEndMarker(Trim(comment), false));
    if (!trimmed.isEmpty())
        name += EncodeBreaksAndTabs(CommentEndMarker(trimmed, true));
    return name;
}

QString NewCodingMarkNameWithoutMemo(const QString &code, const QString &coder, const QString &comment)
{
    return CodingMarkNameWithoutMemo(code, TodayNumber(), coder, NewRandomId(), comment);
}

namespace {

// The text of a day part: a day number as a short date, a day number with a fraction as date and time.
QString DateTextOf(const QString &day)
{
    if (day.contains(u'.')) {
        bool ok = false;
        double value = QString(day).replace(u',', u'.').toDouble(&ok);
        if (!ok)
            value = QString(day).replace(u'.', u',').toDouble(&ok);
        // Values of three million days or more, either way, are not turned into a date; the text
        // comes back as written.
        if (ok && std::isfinite(value) && std::abs(value) < 3.0e6)
            return QLocale().toString(DayNumberToDateTime(value), QLocale::ShortFormat);
        return day;
    }
    // Text that is no whole number, the empty text included, fails the conversion and is returned
    // unchanged.
    bool ok = false;
    const int number = day.toInt(&ok);
    if (ok && std::abs(number) < 3000000)
        return QLocale().toString(DayNumberToDate(number), QLocale::ShortFormat);
    return day;
}

} // namespace

// Cuts the name from left to right, each separator being looked for in what the earlier cuts left.
// "Joy:45000&Ann%^abc-300", a broken bar and "note" give code "Joy", coder "Ann", id "^abc" and
// comment "note". A missing separator leaves its text to the next part: "Joy%x1" gives an empty
// code, coder "Joy" and id "x1".
CodeInfo GetCodeInfo(const QString &name)
{
    CodeInfo info;
    QString s = name;
    const qsizetype colon = s.indexOf(u':');
    if (colon >= 0) {
        info.code = s.left(colon);
        s = s.mid(colon + 1);
    }
    const qsizetype amp = s.indexOf(u'&');
    if (amp >= 0) {
        info.dateText = DateTextOf(s.left(amp));
        s = s.mid(amp + 1);
    }
    const qsizetype percent = s.indexOf(u'%');
    if (percent >= 0) {
        info.coder = s.left(percent);
        s = s.mid(percent + 1);
    }
    const qsizetype bar = s.indexOf(Marker::BrokenBar);
    if (bar >= 0) {
        info.codingId = s.left(bar);
        info.comment = DecodeBreaksAndTabs(s.mid(bar + 1));
    } else {
        // A name without any separator ends up here whole, so a filled codingId does not prove
        // that the name is a coding.
        info.codingId = s;
    }
    // Cuts the memo-type suffix at the first "-", which holds as long as the id itself has none.
    const qsizetype dash = info.codingId.indexOf(u'-');
    if (dash >= 0)
        info.codingId.truncate(dash);
    return info;
}

void GetCodeInfo(const QString &name, QString &code, QString &codingId, QString &comment, QString &coder,
                 QString &dateText)
{
    // The split is finished before the first output is written, so name may be the same string as
    // one of the outputs.
    const CodeInfo info = GetCodeInfo(name);
    code = info.code;
    codingId = info.codingId;
    comment = info.comment;
    coder = info.coder;
    dateText = info.dateText;
}

QString ExtractCodingId(const QString &name)
{
    const qsizetype percent = name.indexOf(u'%');
    if (percent < 0)
        return QString();
    // The search starts behind the "%", so a broken bar standing earlier in the name does not
    // count.
    const qsizetype bar = name.indexOf(Marker::BrokenBar, percent + 1);
    return bar < 0 ? name.mid(percent + 1) : name.mid(percent + 1, bar - percent - 1);
}

QString CommentEndMarker(const QString &text, bool add)
{
    // Adding is repeatable: a text that already ends with the marker is returned as it is, never
    // with a second one.
    if (add)
        return text.isEmpty() || text.endsWith(Marker::CommentEnd) ? text : text + Marker::CommentEnd;
    return text.endsWith(Marker::CommentEnd) ? text.chopped(1) : text;
}

bool IsMarginCodingName(const QString &name)
{
    // The search for ":" starts at the second character: "a:b" passes, while ":ab" and the
    // two-character "a:" do not.
    return name.size() > 2 && name.indexOf(u':', 1) >= 1;
}

bool IsCodeListCodingName(const QString &name)
{
    return name.contains(u':') || name.contains(u'%');
}

QString CoderPartOf(const QString &name)
{
    // A "%" ahead of the "&" counts as no coder part, which also keeps the length below from going
    // negative.
    const qsizetype amp = name.indexOf(u'&');
    const qsizetype percent = name.indexOf(u'%');
    if (amp < 0 || percent < 0 || percent < amp)
        return QString();
    return name.mid(amp + 1, percent - amp - 1);
}

bool CoderTakesPart(const QString &coderPart, const QString &coder)
{
    // The "+" around both sides makes whole coder names match: "ann" is found in "Ann+Bob" but not
    // in "Joanna". An empty coder matches an empty coder part.
    return (u'+' + coderPart.toUpper() + u'+').contains(u'+' + coder.toUpper() + u'+');
}

void CheckCodeListAccess(QStringList &names, const QString &coder, bool viewOthers)
{
    names.removeIf([&](const QString &name) {
        // A name without a coder part yields an empty one here, so it is dropped too unless the
        // coder is empty as well.
        if (!viewOthers && !CoderTakesPart(CoderPartOf(name), coder))
            return true;
        return !IsCodeListCodingName(name);
    });
}

void CheckCodeListAccess(QStringList &names)
{
    CheckCodeListAccess(names, CoderName, HasRight(RightViewOtherUsersCodings));
}

void GetVirtualCodes(QStringList &names, const QStringList &virtualGroupList)
{
    if (virtualGroupList.isEmpty())
        return;
    QHash<QString, QString> groupOf;
    for (const QString &line : virtualGroupList) {
        const qsizetype tab = line.indexOf(u'\t');
        // Skips lines without a TAB and lines with nothing before it.
        if (tab <= 0)
            continue;
        const QString code = line.left(tab);
        // The first line for a code wins; a plain insert would let a later duplicate replace it.
        if (!groupOf.contains(code))
            groupOf.insert(code, TabField(line, 2));
    }
    // Each name changes once: a group named like another grouped code does not chain.
    for (QString &name : names) {
        const qsizetype colon = name.indexOf(u':');
        if (colon < 0)
            continue;
        const auto found = groupOf.constFind(name.left(colon));
        // The rest is taken from the colon on, so the separator survives: with the line "Joy",
        // TAB, "Feelings", the name "Joy:45000&Ann%^abc" becomes "Feelings:45000&Ann%^abc".
        if (found != groupOf.constEnd())
            name = *found + name.mid(colon);
    }
}

// ---- Bookmark names of RTF -------------------------------------------------------------------------

namespace {

const QByteArray StartWord = QByteArrayLiteral("\\bkmkstart");

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The number after a control word at pos (a "-" allowed), or nothing; pos moves past it.
std::optional<long> readNumber(const QByteArray &rtf, qsizetype &pos)
{
    const qsizetype start = pos;
    if (pos < rtf.size() && rtf.at(pos) == '-')
        ++pos;
    const qsizetype digits = pos;
    // At most nine digits are taken, so the value fits even a 32-bit long; further digits stay
    // unread at pos.
    while (pos < rtf.size() && pos - digits < 9 && rtf.at(pos) >= '0' && rtf.at(pos) <= '9')
        ++pos;
    if (pos == digits) {
        // A lone "-" is no number, so pos goes back before it.
        pos = start;
        return std::nullopt;
    }
    return rtf.mid(start, pos - start).toLong();
}

// Whether the text's "\'hh" escapes are Windows-1252 and its "\uN" escapes skip one character: what
// the program writes. Texts of other writers go through the full reader when their names need it.
struct EscapeRules
{
    // The two "known" flags make each search run at most once per RTF text, and only when a name
    // needs the answer. The other two hold the assumption that stands when the text declares
    // nothing.
    bool codePageKnown = false;
    bool windows1252 = true;
    bool skipKnown = false;
    bool skipOne = true;
};

// The code page is declared in the header, before the first group of text.
void learnCodePage(const QByteArray &rtf, EscapeRules &rules)
{
    if (rules.codePageKnown)
        return;
    // Set before the search, so that a header without a declaration is not searched again for the
    // next name.
    rules.codePageKnown = true;
    const qsizetype header = std::min<qsizetype>(rtf.size(), 4096);
    const qsizetype cpg = QByteArrayView(rtf.constData(), header).indexOf("\\ansicpg");
    if (cpg >= 0) {
        qsizetype pos = cpg + 8;
        const std::optional<long> page = readNumber(rtf, pos);
        // A declaration without a number counts as another code page and leads to the full reader.
        rules.windows1252 = page && *page == 1252;
    }
}

// Any \ucN other than \uc1 changes how many characters follow a \uN: looked for only when a name
// holds a \uN, which is rare.
void learnSkip(const QByteArray &rtf, EscapeRules &rules)
{
    if (rules.skipKnown)
        return;
    rules.skipKnown = true;
    // Every occurrence in the text is looked at, even one whose backslash is itself escaped. Such
    // a false hit merely sends the text to the full reader, which costs time but no correctness.
    for (qsizetype at = rtf.indexOf("\\uc"); at >= 0; at = rtf.indexOf("\\uc", at + 3)) {
        qsizetype pos = at + 3;
        const std::optional<long> count = readNumber(rtf, pos);
        if (count && *count != 1)
            rules.skipOne = false;
    }
}

// Reads the name that starts at pos up to its closing brace. False when the name holds anything but
// plain characters and the escapes the program writes.
bool readName(const QByteArray &rtf, qsizetype pos, QString &name, EscapeRules &rules)
{
    // On false the name may be half filled; GetBookmarkNames then drops it along with the names
    // gathered so far.
    name.clear();
    while (pos < rtf.size()) {
        const char c = rtf.at(pos);
        if (c == '}')
            return true;
        if (c == '{')
            return false;
        // Raw line breaks in RTF are layout of the file, not text, so they do not enter the name.
        if (c == '\r' || c == '\n') {
            ++pos;
            continue;
        }
        if (c != '\\') {
            name.append(Marker::Windows1252Char(static_cast<unsigned char>(c)));
            ++pos;
            continue;
        }
        if (pos + 1 >= rtf.size())
            return false;
        const char next = rtf.at(pos + 1);
        if (next == '\\' || next == '{' || next == '}') {
            name.append(QLatin1Char(next));
            pos += 2;
            continue;
        }
        if (next == '\'') {
            learnCodePage(rtf, rules);
            if (!rules.windows1252 || pos + 3 >= rtf.size())
                return false;
            const int high = hexValue(rtf.at(pos + 2));
            const int low = hexValue(rtf.at(pos + 3));
            if (high < 0 || low < 0)
                return false;
            // For example "\'e9" gives 14 * 16 + 9 = 233, the letter é.
            name.append(Marker::Windows1252Char(static_cast<unsigned char>(high * 16 + low)));
            pos += 4;
            continue;
        }
        if (next == 'u' && pos + 2 < rtf.size() && (rtf.at(pos + 2) == '-' || (rtf.at(pos + 2) >= '0' && rtf.at(pos + 2) <= '9'))) {
            learnSkip(rtf, rules);
            if (!rules.skipOne)
                return false;
            pos += 2;
            const std::optional<long> value = readNumber(rtf, pos);
            if (!value || *value < -32768 || *value > 65535)
                return false;
            // One space after the number ends the control word and is not part of the name.
            if (pos < rtf.size() && rtf.at(pos) == ' ')
                ++pos;
            // RTF writes the code unit as a signed 16-bit number, so those above 32767 come as
            // negatives: -4051 becomes 61485. Unsigned values are accepted too.
            name.append(QChar(char16_t(*value < 0 ? *value + 65536 : *value)));
            // The one fallback character: a plain character or a "\'hh" escape.
            if (pos < rtf.size() && rtf.at(pos) == '\\') {
                if (pos + 3 < rtf.size() && rtf.at(pos + 1) == '\'')
                    pos += 4;
                else
                    return false;
            } else if (pos < rtf.size() && rtf.at(pos) != '}') {
                ++pos;
            }
            continue;
        }
        return false;   // another control word inside a name
    }
    return false;   // cut short
}

} // namespace

void GetBookmarkNames(const QByteArray &rtf, QStringList &list)
{
    list.clear();
    EscapeRules rules;
    QString name;
    for (qsizetype at = rtf.indexOf(StartWord); at >= 0; at = rtf.indexOf(StartWord, at + 1)) {
        // A control word: its backslash is not itself escaped ("\\bkmkstart" is text).
        qsizetype slashes = 0;
        for (qsizetype i = at - 1; i >= 0 && rtf.at(i) == '\\'; --i)
            ++slashes;
        if (slashes % 2 != 0)
            continue;
        qsizetype pos = at + StartWord.size();
        // Without this test a longer word that merely begins like this one would be read as a
        // bookmark.
        if (pos < rtf.size() && (isLetter(rtf.at(pos)) || rtf.at(pos) == '-' || (rtf.at(pos) >= '0' && rtf.at(pos) <= '9')))
            continue;   // a longer control word, or one with a parameter
        if (pos < rtf.size() && rtf.at(pos) == ' ')
            ++pos;
        if (!readName(rtf, pos, name, rules)) {
            // The full reader knows every escape and code page.
            RichTextDocument document;
            (void)ReadRtf(rtf, &document);   // a damaged document gives the marks read so far
            // Replaces the whole list, including names the scan had already read, so that none
            // appears twice and the order comes from one source.
            list = ListMarkNames(&document, MarkKind::Bookmark);
            return;
        }
        list.append(name);
    }
}

void GetBookmarkNames(const QString &rtf, QStringList &list)
{
    GetBookmarkNames(RtfBytesFromString(rtf), list);
}

// ---- Records of the margin ---------------------------------------------------------------------------

bool ParseBookmarkName(const QString &name, TnrBookmarkData &data)
{
    // Cleared before the test, so a refused name leaves no values of an earlier mark behind.
    data = TnrBookmarkData();
    if (!IsMarginCodingName(name))
        return false;
    data.Name = name;
    data.X = 5;
    data.CodeName = name.left(name.indexOf(u':'));
    const qsizetype bar = name.indexOf(Marker::BrokenBar);
    // A broken bar as the last character, as in a new coding's name, means no comment.
    data.HasComment = bar >= 0 && bar < name.size() - 1;
    // The memo type stands in the suffix of the id whether or not a comment follows.
    const qsizetype percent = name.indexOf(u'%');
    // The suffix is looked for only between "%" and the broken bar, so a "-" in the comment cannot
    // be taken for it. "%^abc-300" gives memo type 3; without a digit after the "-" the type stays
    // 0.
    const qsizetype idEnd = bar >= 0 ? bar : name.size();
    if (percent >= 0 && idEnd - percent > 2) {
        const QString between = name.mid(percent + 1, idEnd - percent - 1);
        const qsizetype dash = between.indexOf(u'-');
        if (dash >= 0 && dash < between.size() - 1 && between.at(dash + 1).isDigit())
            data.MemoType = between.at(dash + 1).digitValue();
    }
    return true;
}

namespace {

// Needs StartPos and EndPos set beforehand. When a function is left empty or a line is unknown,
// the three vertical values stay as they were.
void placeVertically(TnrBookmarkData &data, const MarkGeometry &geometry)
{
    if (!geometry.lineTop || !geometry.lineHeight)
        return;
    const int endTop = geometry.lineTop(data.EndPos);
    // StartPos is the first coded character; one less is the start object itself, which may stand
    // on an earlier line.
    const int startTop = geometry.lineTop(data.StartPos - 1);
    if (endTop < 0 || startTop < 0)
        return;
    data.EndY = endTop + geometry.lineHeight(data.EndPos);
    data.StartY = startTop;
    // Centres the label on the mark: from 100 to 140 with a text height of 16 it lies at 120 - 8 =
    // 112.
    data.LabelY = int(Round((data.StartY + data.EndY) / 2.0 - geometry.textHeight / 2.0));
}

bool isStartOf(const QTextDocument *document, int pos, const QString *name)
{
    const std::optional<MarkObjectInfo> info = MarkObjectAt(document, pos);
    return info && info->kind == MarkKind::Bookmark && info->edge == MarkEdge::Start
           && (!name || info->name == *name);
}

} // namespace

bool ParseBookmarkData(const QTextDocument *document, int startPos, TnrBookmarkData &data,
                       const MarkGeometry &geometry)
{
    data = TnrBookmarkData();
    if (!document)
        return false;
    const std::optional<MarkObjectInfo> info = MarkObjectAt(document, startPos);
    if (!info || info->kind != MarkKind::Bookmark || info->edge != MarkEdge::Start)
        return false;
    // Filled apart from data, so that data stays cleared when the name or the missing end makes
    // the call fail.
    TnrBookmarkData parsed;
    if (!ParseBookmarkName(info->name, parsed))
        return false;
    const int end = FindMarkEnd(document, startPos);
    if (end < 0)
        return false;
    data = parsed;
    // A cursor needs a non-const document; here it is only positioned, and the text is not changed
    // through it.
    data.TextObject = QTextCursor(const_cast<QTextDocument *>(document));
    data.TextObject.setPosition(startPos);
    data.EndPos = end;
    // Each object takes one position: with the start at 10 and the end at 25, the coded text runs
    // from 11 to 24.
    data.StartPos = startPos + 1;
    placeVertically(data, geometry);
    return true;
}

bool RecomputeMarkPositions(TnrBookmarkData &data, const MarkGeometry &geometry)
{
    if (data.TextObject.isNull() || !data.TextObject.document())
        return false;
    const QTextDocument *document = data.TextObject.document();
    const int start = data.TextObject.position();
    // When the object has been deleted, the cursor still points somewhere, so object and name are
    // checked again. A record that keeps the old name after RenameMarkAt fails here; its Name must
    // be updated first. On failure the record is unchanged.
    if (!isStartOf(document, start, &data.Name))
        return false;
    const int end = FindMarkEnd(document, start);
    if (end < 0)
        return false;
    data.StartPos = start + 1;
    data.EndPos = end;
    placeVertically(data, geometry);
    return true;
}

bool RenameMarkAt(QTextDocument *document, int startPos, const QString &newName)
{
    if (!document || !isStartOf(document, startPos, nullptr))
        return false;
    // Both places are known before the first change, so a mark without an end is refused with
    // nothing half renamed.
    const int end = FindMarkEnd(document, startPos);
    if (end < 0)
        return false;
    QTextCursor edit(document);
    // One edit block makes both changes a single undo step.
    edit.beginEditBlock();
    for (const int pos : {startPos, end}) {
        edit.setPosition(pos);
        // The cursor ends up behind the object because charFormat() gives the format of the
        // character before the cursor's position. The format is read whole and set back with only
        // the name changed, so the object's other properties survive.
        edit.setPosition(pos + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format = edit.charFormat();
        format.setProperty(TextObject::MarkNameProperty, newName);
        edit.setCharFormat(format);
    }
    edit.endEditBlock();
    // Sent after the block is closed, when both objects carry the new name. A plain QTextDocument
    // has no such signal and is passed over.
    if (auto *rich = qobject_cast<RichTextDocument *>(document))
        Q_EMIT rich->marksChanged();
    return true;
}
