#include "store/ini_file.h"

#include "store/text/utf8_files.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/markers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Settings files are small; anything larger is not one and is not read into memory.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// Lends tr() the translation context IniFile, as the class itself is no QObject.
struct IniFileText
{
    Q_DECLARE_TR_FUNCTIONS(IniFile)
};

bool isEdgeBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t';
}

// Where the text stands without the blanks at its ends.
std::pair<qsizetype, qsizetype> blankFreeSpan(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isEdgeBlank(text.at(start)))
        ++start;
    while (end > start && isEdgeBlank(text.at(end - 1)))
        --end;
    return {start, end};
}

// The result points into the caller's text and must not outlive it.
QStringView trimmedView(QStringView text)
{
    const auto [start, end] = blankFreeSpan(text);
    return text.sliced(start, end - start);
}

// Keys match by their case folding. Nearly every key is ASCII, whose folding is its lower case and
// needs no copy; any other is folded whole, as QString folds it.
bool isAscii(QStringView text)
{
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x80)
            return false;
    }
    return true;
}

char16_t asciiFolded(char16_t ch)
{
    return ch >= u'A' && ch <= u'Z' ? char16_t(ch + (u'a' - u'A')) : ch;
}

// Both branches must give equal hashes for keys that match. The Kelvin sign U+212A, for example,
// is not ASCII but folds to "k", so it has to hash like a plain "K".
quint32 foldedKeyHash(QStringView key)
{
    // FNV-1a over the folded UTF-16 units.
    quint32 hash = 2166136261u;
    const auto mix = [&hash](char16_t unit) {
        hash = (hash ^ (unit & 0xFF)) * 16777619u;
        hash = (hash ^ (unit >> 8)) * 16777619u;
    };
    if (isAscii(key)) {
        for (const QChar ch : key)
            mix(asciiFolded(ch.unicode()));
    } else {
        for (const QChar ch : key.toString().toCaseFolded())
            mix(ch.unicode());
    }
    return hash;
}

bool sameFoldedKey(QStringView a, QStringView b)
{
    // Comparing lengths first is valid here because ASCII folding maps one unit to one unit. If
    // either key is not ASCII, both are folded whole.
    if (isAscii(a) && isAscii(b)) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (asciiFolded(a.at(i).unicode()) != asciiFolded(b.at(i).unicode()))
                return false;
        }
        return true;
    }
    return a.toString().toCaseFolded() == b.toString().toCaseFolded();
}

// Blanks around keys and values are not part of them (older files were written as "key = value").
QString trimBlanks(const QString &text)
{
    const auto [start, end] = blankFreeSpan(text);
    return start == 0 && end == text.size() ? text : text.mid(start, end - start);
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// A line break inside one line of the file is kept as the program's one-line line-break mark.
QString oneLine(const QString &text)
{
    if (!hasLineBreak(text))
        return text;
    QString result = text;
    // The pair goes first: replacing the single characters before it would turn one Windows line
    // break into two marks.
    result.replace(u"\r\n"_s, QString(Marker::LineBreak));
    result.replace(u'\r', Marker::LineBreak);
    result.replace(u'\n', Marker::LineBreak);
    return result;
}

// A raw line that would read as a section header is kept in the block with U+00A0 in front.
bool guardedAsHeader(const QString &line)
{
    // Counts any number of guards, none included, so that adding one and removing one are exact
    // opposites. "[a]" is stored with one guard, and a line that already had one is stored with
    // two and read back with one.
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == Marker::QuoteGuard)
        ++i;
    return i < line.size() && line.at(i) == u'[';
}

bool isHeaderLine(const QString &line)
{
    return line.startsWith(u'[');
}

QString headerName(const QString &line)
{
    // Text after the first ']' is not part of the name; without a ']' the rest of the line is the
    // name.
    const qsizetype close = line.indexOf(u']');
    return trimBlanks(close < 0 ? line.mid(1) : line.mid(1, close - 1));
}

// Leaves result untouched on failure. "$1F" and "0x1F" give 31, "-$10" gives -16.
bool parseInteger(const QString &stored, int &result)
{
    const QString text = trimBlanks(stored);
    bool ok = false;
    qlonglong value = 0;
    if (text.startsWith(u'$'))
        value = text.mid(1).toLongLong(&ok, 16);
    else if (text.startsWith(u"0x"_s, Qt::CaseInsensitive))
        value = text.mid(2).toLongLong(&ok, 16);
    else if (text.startsWith(u"-$"_s))
        value = -text.mid(2).toLongLong(&ok, 16);
    else
        value = text.toLongLong(&ok, 10);
    // Parsing in 64 bits lets values outside int be refused instead of wrapped: "$FFFFFFFF" is
    // 4294967295 and fails.
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    result = int(value);
    return true;
}

// A ']' inside the name would cut it short on the next load, since headerName() stops at the first
// one.
bool validSectionName(const QString &section)
{
    return !trimBlanks(section).isEmpty() && !section.contains(u']') && !hasLineBreak(section);
}

// Refuses keys that would not parse back as the same key: '=' would split them early, '[' would
// start a section and ';' a comment. The first character is tested after trimming because the key
// is written trimmed.
bool validKey(const QString &key)
{
    const QString trimmed = trimBlanks(key);
    return !trimmed.isEmpty() && !key.contains(u'=') && !hasLineBreak(key) && !trimmed.startsWith(u'[')
        && !trimmed.startsWith(u';');
}

} // namespace

IniFile::IniFile(const QString &fileName)
    : m_fileName(fileName)
{
    clear();
}

// Puts back the headerless section 0, which the other methods count on when they take the last
// section or start their loops at 1.
void IniFile::clear()
{
    m_sections.clear();
    Section preamble;
    preamble.hasHeader = false;
    m_sections.append(preamble);
    m_sectionIndex.clear();
    m_lastWritten = 0;
}

QString IniFile::fold(const QString &name)
{
    return trimBlanks(name).toCaseFolded();
}

// Records offsets instead of views, so a Line can be copied or moved freely. "Font = Arial" has
// '=' at 5, which gives key start 0 and length 4, value start 7 and length 5.
IniFile::Line IniFile::parseLine(QString text)
{
    Line line{std::move(text)};
    const QStringView all(line.text);
    if (all.startsWith(u';'))
        return line;
    // No '=' at all, or one in the first place, leaves the line without a key; it is still kept
    // and written back as text.
    const qsizetype equals = all.indexOf(u'=');
    if (equals <= 0)
        return line;
    const auto [keyStart, keyEnd] = blankFreeSpan(all.first(equals));
    if (keyStart == keyEnd)
        return line;
    const auto [valueStart, valueEnd] = blankFreeSpan(all.sliced(equals + 1));
    line.keyStart = qint32(keyStart);
    line.keyLength = qint32(keyEnd - keyStart);
    line.valueStart = qint32(equals + 1 + valueStart);
    line.valueLength = qint32(valueEnd - valueStart);
    return line;
}

// Builds the line with its offsets already known, so it needs no parsing. Key and stored text must
// come without blanks at their ends, as trimmedView() and encodeValue() deliver them; otherwise
// the offsets would differ from those parseLine() finds after a reload.
IniFile::Line IniFile::keyLine(QStringView key, const QString &stored)
{
    Line line;
    line.text.reserve(key.size() + 1 + stored.size());
    line.text.append(key);
    line.text.append(u'=');
    line.text.append(stored);
    line.keyLength = qint32(key.size());
    line.valueStart = line.keyLength + 1;
    line.valueLength = qint32(stored.size());
    return line;
}

// Probes slot after slot from the hash's place until the key or a free slot turns up. The loop
// ends because insert() keeps at least half the slots free. The lines passed must be the ones the
// index was built from, as a slot stores only a hash and a line number.
qsizetype IniFile::KeyIndex::find(QStringView key, const QList<Line> &lines) const
{
    if (m_slots.empty())
        return -1;
    const quint32 hash = foldedKeyHash(key);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.line < 0)
            return -1;
        // The hash is compared first so that the key text is read only for likely matches.
        if (slot.hash == hash && sameFoldedKey(lines.at(slot.line).key(), key))
            return slot.line;
    }
}

void IniFile::KeyIndex::insert(QStringView key, qsizetype line)
{
    // Grows before the table would be more than half full: 16 slots take 8 keys, and the ninth
    // doubles them to 32. The size stays a power of two, which the mask needs.
    if (std::size_t(m_count + 1) * 2 > m_slots.size())
        grow();
    const quint32 hash = foldedKeyHash(key);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = hash & mask;
    while (m_slots[at].line >= 0)
        at = (at + 1) & mask;
    m_slots[at] = Slot{hash, qint32(line)};
    ++m_count;
}

void IniFile::KeyIndex::grow()
{
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(std::max<std::size_t>(16, m_slots.size() * 2)));
    const std::size_t mask = m_slots.size() - 1;
    // The stored hashes are enough to place the keys anew. No comparison is needed, since the keys
    // held are already distinct.
    for (const Slot &slot : old) {
        if (slot.line < 0)
            continue;
        std::size_t at = slot.hash & mask;
        while (m_slots[at].line >= 0)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
}

void IniFile::KeyIndex::rebuild(const QList<Line> &lines)
{
    m_slots.clear();
    m_count = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        if (line.hasKey() && find(line.key(), lines) < 0)   // the first of repeated keys is the one read
            insert(line.key(), i);
    }
}

// Needed whenever sections were removed or added in bulk. It also drops the remembered last
// written section, whose position may now belong to another one.
void IniFile::rebuildIndex()
{
    m_lastWritten = 0;
    m_sectionIndex.clear();
    for (qsizetype i = 1; i < m_sections.size(); ++i) {
        const QString folded = fold(m_sections.at(i).name);
        // The first of several sections with the same name wins, so lookups do not reach the keys
        // of the later ones.
        if (!m_sectionIndex.contains(folded))
            m_sectionIndex.insert(folded, i);
    }
}

void IniFile::setText(const QString &text)
{
    clear();
    const QStringView all(text);
    m_crlf = false;
    // A single CR LF anywhere makes toText() end every line that way, so a file with mixed line
    // ends comes out uniform.
    for (qsizetype cr = all.indexOf(u'\r'); cr >= 0 && !m_crlf; cr = all.indexOf(u'\r', cr + 1))
        m_crlf = cr + 1 < all.size() && all.at(cr + 1) == u'\n';

    // The lines as views, and how many fall to each section, so that every section is sized once.
    std::vector<QStringView> lines;
    lines.reserve(std::size_t(all.count(u'\n')) + 1);
    std::vector<qsizetype> sizes{0};
    for (qsizetype start = 0; start <= all.size();) {
        qsizetype end = all.indexOf(u'\n', start);
        // A line break at the very end closes the last line and does not open an empty one:
        // "a\nb\n" gives two lines, and an empty text gives none.
        if (end < 0 && start == all.size())
            break;
        QStringView line = all.sliced(start, (end < 0 ? all.size() : end) - start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.push_back(line);
        if (end < 0)
            break;   // the last line, without a line break
        start = end + 1;
    }
    for (const QStringView line : lines) {
        // Must be the same test as isHeaderLine(), or the counts would shift against the sections
        // built below.
        if (line.startsWith(u'['))
            sizes.push_back(0);
        ++sizes.back();
    }

    m_sections.reserve(qsizetype(sizes.size()));
    m_sections.last().lines.reserve(sizes.front());
    for (const QStringView view : lines) {
        QString line = view.toString();
        if (isHeaderLine(line)) {
            Section section;
            section.name = headerName(line);
            // The number of sections so far is the index of the new one, and sizes is numbered the
            // same way.
            section.lines.reserve(sizes.at(std::size_t(m_sections.size())));
            section.lines.append(Line{line});   // the header itself, line 0
            m_sections.append(std::move(section));
        } else {
            m_sections.last().lines.append(parseLine(std::move(line)));
        }
    }
    // Done once all lines are in place, because the indexes refer to line numbers.
    for (Section &section : m_sections)
        section.keys.rebuild(section.lines);
    rebuildIndex();
    // Text set by a caller counts as a change; load() takes the flag back afterwards.
    m_modified = true;
}

QString IniFile::toText() const
{
    // Every line gets a line end, so a last line that had none in the file gains one on saving.
    const QString lineEnd = m_crlf ? u"\r\n"_s : u"\n"_s;
    qsizetype size = 0;
    for (const Section &section : m_sections) {
        for (const Line &line : section.lines)
            size += line.text.size() + lineEnd.size();
    }
    QString text;
    text.reserve(size);
    for (const Section &section : m_sections) {
        for (const Line &line : section.lines) {
            text += line.text;
            text += lineEnd;
        }
    }
    return text;
}

bool IniFile::load(QString *error)
{
    // Emptied before any check, so that a failed load does not leave the former content behind.
    clear();
    m_modified = false;
    QFile file(m_fileName);
    if (!file.exists())
        return true;
    // Checked before opening, so that an oversized file is never read into memory.
    if (QFileInfo(file).size() > kMaxFileSize) {
        if (error)
            *error = IniFileText::tr("The settings file %1 is too large to be a settings file.").arg(m_fileName);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = IniFileText::tr("Cannot read the settings file %1: %2").arg(m_fileName, file.errorString());
        return false;
    }
    setText(DecodeTextFile(file.readAll()));
    m_modified = false;
    return true;
}

bool IniFile::save(QString *error)
{
    QString reason;
    if (!WriteFileAtomically(m_fileName, toText().toUtf8(), &reason)) {
        if (error)
            *error = IniFileText::tr("Cannot write the settings file %1: %2").arg(m_fileName, reason);
        return false;
    }
    // Cleared only after the write succeeded; after a failure the content still counts as
    // modified.
    m_modified = false;
    return true;
}

const IniFile::Section *IniFile::findSection(const QString &section) const
{
    const auto it = m_sectionIndex.constFind(fold(section));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections.at(*it);
}

// The pointer holds only until sections are added or removed.
IniFile::Section *IniFile::findSection(const QString &section)
{
    const auto it = m_sectionIndex.constFind(fold(section));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[*it];
}

const IniFile::Line *IniFile::findLine(const QString &section, const QString &key) const
{
    const Section *found = findSection(section);
    if (!found)
        return nullptr;
    const qsizetype line = found->keys.find(trimmedView(key), found->lines);
    return line < 0 ? nullptr : &found->lines.at(line);
}

bool IniFile::hasSection(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return findLine(section, key) != nullptr;
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    // Starts at 1 to pass over the headerless section. Sections sharing a name are listed once for
    // each occurrence.
    for (qsizetype i = 1; i < m_sections.size(); ++i)
        names.append(m_sections.at(i).name);
    return names;
}

QStringList IniFile::sectionKeys(const QString &section) const
{
    QStringList keys;
    const Section *found = findSection(section);
    if (!found)
        return keys;
    // Walks the lines and not the index, which gives file order and lists a repeated key each time
    // it occurs.
    for (const Line &line : found->lines) {
        if (line.hasKey())
            keys.append(line.key().toString());
    }
    return keys;
}

// Undoes encodeValue() in reverse order, the outer quotes first and then one guard. A lone double
// quote is too short to count as a quoted value and stays.
QString IniFile::decodeValue(const QString &stored)
{
    QString value = trimBlanks(stored);
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    if (value.startsWith(Marker::QuoteGuard))
        value.remove(0, 1);
    return value;
}

QString IniFile::encodeValue(const QString &value)
{
    QString stored = oneLine(value);
    // The guard goes on before the quotes. A value that begins with a double quote and ends with a
    // blank thus gets the guard inside the added quotes, where decodeValue() finds it after
    // removing them.
    if (stored.startsWith(u'"') || stored.startsWith(Marker::QuoteGuard))
        stored.prepend(Marker::QuoteGuard);
    if (!stored.isEmpty() && (isEdgeBlank(stored.front()) || isEdgeBlank(stored.back())))
        stored = u'"' + stored + u'"';
    return stored;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Line *line = findLine(section, key);
    return line ? decodeValue(line->value().toString()) : defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const Line *line = findLine(section, key);
    int value = 0;
    // The value is decoded first, so a number stored in double quotes still reads as a number.
    return line && parseInteger(decodeValue(line->value().toString()), value) ? value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString &section, const QString &key, double defaultValue) const
{
    const Line *line = findLine(section, key);
    if (!line)
        return defaultValue;
    QString text = trimBlanks(decodeValue(line->value().toString()));
    // "1,5" becomes "1.5" and reads as 1.5. With a thousands separator, "1.234,5" becomes
    // "1.234.5", which is no number, and the default is returned.
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : defaultValue;
}

// Finds the section or creates it. The name must already have passed validSectionName(), and the
// reference holds only until the section list changes again.
IniFile::Section &IniFile::sectionForWriting(const QString &section)
{
    // Many keys are written into one section in a row: the section written last is found without
    // folding its name again.
    if (m_lastWritten > 0 && m_lastWritten < m_sections.size() && section == m_lastWrittenName)
        return m_sections[m_lastWritten];
    // The shortcut above compares the exact spelling; a name in other case arrives here and is
    // matched by folding.
    if (Section *found = findSection(section)) {
        m_lastWritten = found - m_sections.data();
        m_lastWrittenName = section;
        return *found;
    }
    // A new section goes at the end, set off from the one before by an empty line.
    Section &last = m_sections.last();
    // An empty file gets no leading blank line, and a section that already ends in one gets no
    // second.
    if (!last.lines.isEmpty() && !trimBlanks(last.lines.constLast().text).isEmpty())
        last.lines.append(Line{});
    Section added;
    added.name = trimBlanks(section);
    added.lines.append(Line{u'[' + added.name + u']'});
    m_sections.append(added);
    m_sectionIndex.insert(fold(section), m_sections.size() - 1);
    m_lastWritten = m_sections.size() - 1;
    m_lastWrittenName = section;
    return m_sections.last();
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // Checked before sectionForWriting(), which would otherwise have added a section for a key
    // that is then refused.
    if (!validSectionName(section) || !validKey(key))
        return false;
    const QString stored = encodeValue(value);
    Section &target = sectionForWriting(section);
    const QStringView spelled = trimmedView(key);
    const qsizetype found = target.keys.find(spelled, target.lines);
    if (found >= 0) {
        Line &line = target.lines[found];
        // An equal stored text leaves the file unmodified, so writing unchanged settings does not
        // by itself call for a save.
        if (line.value() == stored)
            return true;
        // Passing the line's own key keeps the file's spelling. The new line is complete before it
        // replaces the old one, so the view into the old text stays valid long enough. The index
        // needs no update, as neither the line number nor the folded key changes.
        line = keyLine(line.key(), stored);
        m_modified = true;
        return true;
    }
    // After the last line that holds something, so that the empty line before the next section stays.
    qsizetype at = target.lines.size();
    while (at > (target.hasHeader ? 1 : 0) && trimmedView(target.lines.at(at - 1).text).isEmpty())
        --at;
    target.lines.insert(at, keyLine(spelled, stored));
    target.keys.insert(spelled, at);   // only empty lines follow, so no other key moves
    m_modified = true;
    return true;
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, value ? u"1"_s : u"0"_s);
}

bool IniFile::writeFloat(const QString &section, const QString &key, double value)
{
    // QString::number() ignores the user's locale, so the file reads the same on every system.
    return writeString(section, key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    Section *found = findSection(section);
    const QStringView spelled = trimmedView(key);
    if (!found || found->keys.find(spelled, found->lines) < 0)
        return;
    // Removes every repetition of the key; otherwise the next one would take over as its value.
    found->lines.removeIf([spelled](const Line &line) { return line.hasKey() && sameFoldedKey(line.key(), spelled); });
    // Lines after the removed ones have moved up, so the line numbers in the index no longer fit.
    found->keys.rebuild(found->lines);
    m_modified = true;
}

void IniFile::eraseSection(const QString &section)
{
    if (!findSection(section))
        return;
    const QString folded = fold(section);
    // Goes backwards so that a removal does not shift the sections still to be visited, and stops
    // at 1 to keep the headerless one. All sections of the name go; removing only the first would
    // bring a later one to light.
    for (qsizetype i = m_sections.size() - 1; i >= 1; --i) {
        if (fold(m_sections.at(i).name) == folded)
            m_sections.removeAt(i);
    }
    rebuildIndex();
    m_modified = true;
}

QStringList IniFile::sectionLines(const QString &section) const
{
    QStringList lines;
    const Section *found = findSection(section);
    if (!found)
        return lines;
    // Starts after the header. Comments are returned too, and values stay in their stored form.
    for (qsizetype i = 1; i < found->lines.size(); ++i) {
        QString text = found->lines.at(i).text;
        if (trimBlanks(text).isEmpty())
            continue;
        // The guard is taken off only where a '[' follows the guards; a line beginning with U+00A0
        // for another reason keeps it.
        if (text.startsWith(Marker::QuoteGuard) && guardedAsHeader(text))
            text.remove(0, 1);
        lines.append(text);
    }
    return lines;
}

bool IniFile::setSectionLines(const QString &section, const QStringList &lines)
{
    if (!validSectionName(section))
        return false;
    eraseSection(section);
    Section &last = m_sections.last();
    // Empty lines at the end are removed first so that exactly one separates the new section from
    // what precedes it.
    while (!last.lines.isEmpty() && trimBlanks(last.lines.constLast().text).isEmpty()
           && !(last.hasHeader && last.lines.size() == 1))
        last.lines.removeLast();
    // When nothing else is left in the file, the header goes on its first line without an empty
    // line above.
    if (m_sections.size() > 1 || !last.lines.isEmpty())
        last.lines.append(Line{});
    Section added;
    added.name = trimBlanks(section);
    added.lines.append(Line{u'[' + added.name + u']'});
    added.lines.reserve(lines.size() + 1);
    for (const QString &raw : lines) {
        QString text = oneLine(raw);
        // Without the guard the line would start a section of its own at the next load, and the
        // lines after it would go there too.
        if (guardedAsHeader(text))
            text.prepend(Marker::QuoteGuard);
        // Lines of the form key=value are parsed as usual, so readString() also finds keys in a
        // block written this way.
        added.lines.append(parseLine(text));
    }
    added.keys.rebuild(added.lines);
    m_sections.append(added);
    // The new section enters the name index only here; until then lookups by its name fail.
    rebuildIndex();
    m_modified = true;
    return true;
}
