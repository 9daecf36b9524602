/*
 * Finds the Hunspell files of a language, answers whether a word is known and what could replace
 * it, and cuts text into the words worth asking about. FindDictionary yields the pair of paths
 * that SpellDictionary::Open loads; from then on words go through encode on their way to Hunspell,
 * and its suggestions come back through decode. isKnown stores its answers in m_known although it
 * is const, which ties a dictionary to one thread at a time. The folder override is shared by the
 * whole process and has no lock.
 */
#include "platform/spell/spell_dictionary.h"

#include <QDir>
#include <QFileInfo>

#include <hunspell.hxx>
#include <iconv.h>

#include <algorithm>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

// Built on first use, so a caller that runs during static initialisation still finds a constructed
// list.
QStringList &folderOverride()
{
    static QStringList folders;
    return folders;
}

bool overrideSet = false;

// Converts between the dictionary's encoding and UTF-8 through iconv; nothing when a character has no
// place in the target.
std::optional<std::string> Convert(const std::string &bytes, const char *to, const char *from)
{
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // One call has to take the whole input. A character needs at most four bytes in UTF-8, so four
    // per input byte leave room: 5 bytes in get 28 out.
    std::string out(bytes.size() * 4 + 8, '\0');
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = bytes.size();
    char *target = out.data();
    size_t outLeft = out.size();
    const size_t result = iconv(converter, &in, &inLeft, &target, &outLeft);
    iconv_close(converter);
    // iconv gives -1 for a character it cannot convert, for an input that ends inside one, and for
    // a full buffer. The converter is closed before this test so that both ways out release it.
    if (result == size_t(-1))
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

bool IsApostrophe(QChar c)
{
    return c == u'\'' || c == QChar(0x2019);
}

// Marks count so that an accent stored as its own character (e followed by U+0301) does not cut
// the word in two.
bool IsWordLetter(QChar c)
{
    return c.isLetter() || c.isMark();
}

// Characters without case do not decide: "L'ONU" is all capitals, while a word with no capital in
// it is not.
bool IsAllCapitals(QStringView word)
{
    bool capital = false;
    for (const QChar c : word) {
        if (c.isLower())
            return false;
        capital = capital || c.isUpper();
    }
    return capital;
}

// The spans of text that are addresses: a run without blanks that holds "@" followed later by a dot, or
// "://", or that starts with "www.", "mailto:" or "file:".
QList<std::pair<int, int>> AddressRuns(QStringView text)
{
    QList<std::pair<int, int>> runs;
    int i = 0;
    const int size = int(text.size());
    while (i < size) {
        while (i < size && (text.at(i).isSpace() || text.at(i) == QChar(0xFFFC)))
            ++i;
        const int start = i;
        while (i < size && !text.at(i).isSpace())
            ++i;
        if (i == start)
            continue;
        const QStringView run = text.mid(start, i - start);
        const qsizetype at = run.indexOf(u'@');
        const bool mail = at > 0 && run.indexOf(u'.', at) > at + 1;
        if (mail || run.contains(u"://") || run.startsWith(u"www.", Qt::CaseInsensitive)
            || run.startsWith(u"mailto:", Qt::CaseInsensitive) || run.startsWith(u"file:", Qt::CaseInsensitive))
            runs.append({start, i});
    }
    return runs;
}

} // namespace

QStringList DictionaryFolders()
{
    if (overrideSet)
        return folderOverride();
    return {u"/usr/share/hunspell"_s, u"/usr/share/myspell/dicts"_s, u"/usr/share/myspell"_s};
}

void SetDictionaryFolders(const QStringList &folders)
{
    folderOverride() = folders;
    // An empty list takes the override away, and DictionaryFolders gives the system's folders
    // again.
    overrideSet = !folders.isEmpty();
}

std::optional<DictionaryFiles> FindDictionary(const QString &language, const QStringList &folders)
{
    const QString code = language.left(2).toLower();
    if (code.size() != 2)
        return std::nullopt;
    const auto filesOf = [](const QDir &folder, const QString &name) -> std::optional<DictionaryFiles> {
        const QString affix = folder.filePath(name + u".aff"_s);
        const QString words = folder.filePath(name + u".dic"_s);
        if (QFileInfo(affix).isFile() && QFileInfo(words).isFile())
            return DictionaryFiles{affix, words, name};
        return std::nullopt;
    };
    const QString country = code == u"en"_s ? u"US"_s : code.toUpper();
    // The name is the outer loop, so the main country's dictionary in the last folder still wins
    // over the bare language in the first.
    for (const QString &name : {code + u'_' + country, code}) {
        for (const QString &path : folders) {
            if (auto found = filesOf(QDir(path), name))
                return found;
        }
    }
    // Names are sorted, so the pick does not depend on the order the file system lists them in.
    // With only pt_BR installed, "pt" ends up here.
    for (const QString &path : folders) {
        const QDir folder(path);
        QStringList names = folder.entryList({code + u"_*.aff"_s}, QDir::Files, QDir::Name);
        for (const QString &file : std::as_const(names)) {
            if (auto found = filesOf(folder, QFileInfo(file).completeBaseName()))
                return found;
        }
    }
    return std::nullopt;
}

std::unique_ptr<SpellDictionary> SpellDictionary::Open(const DictionaryFiles &files)
{
    if (!QFileInfo(files.affix).isReadable() || !QFileInfo(files.words).isReadable())
        return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<SpellDictionary> dictionary(new SpellDictionary);
    dictionary->m_files = files;
    dictionary->m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(files.affix).constData(),
                                                        QFile::encodeName(files.words).constData());
    const QString encoding = QString::fromStdString(dictionary->m_hunspell->get_dict_encoding()).trimmed();
    if (encoding.compare(u"UTF-8"_s, Qt::CaseInsensitive) != 0 && !encoding.isEmpty()) {
        // Stays empty for UTF-8; encode and decode take an empty name to mean that no conversion
        // is needed.
        dictionary->m_encoding = encoding;
        // The encoding must be one iconv knows, or no word could be asked.
        if (!Convert("a", encoding.toLatin1().constData(), "UTF-8"))
            return nullptr;
    }
    return dictionary;
}

// Defined here because the header only declares Hunspell, and unique_ptr needs the whole type to
// delete it.
SpellDictionary::~SpellDictionary() = default;

std::optional<std::string> SpellDictionary::encode(const QString &word) const
{
    const std::string utf8 = word.toStdString();
    if (m_encoding.isEmpty())
        return utf8;
    return Convert(utf8, m_encoding.toLatin1().constData(), "UTF-8");
}

QString SpellDictionary::decode(const std::string &bytes) const
{
    if (m_encoding.isEmpty())
        return QString::fromStdString(bytes);
    const auto utf8 = Convert(bytes, "UTF-8", m_encoding.toLatin1().constData());
    return utf8 ? QString::fromStdString(*utf8) : QString();
}

bool SpellDictionary::lookUp(const QString &word) const
{
    const auto bytes = encode(word);
    // A letter the dictionary's encoding cannot hold makes a word it cannot know.
    return bytes && m_hunspell->spell(*bytes);
}

bool SpellDictionary::isKnown(const QString &word) const
{
    if (word.isEmpty())
        return true;
    // The key is the word as typed, before its apostrophes are straightened, so that knownAnswer
    // finds it under the same spelling.
    const auto cached = m_known.constFind(word);
    if (cached != m_known.cend())
        return *cached;
    QString straight = word;
    straight.replace(QChar(0x2019), u'\'');
    // The whole word goes first, so one listed with its apostrophe, such as "aujourd'hui", is not
    // judged by its parts.
    bool known = lookUp(straight);
    if (!known && straight.contains(u'\'')) {
        // An elided word ("l'", "d'", "qu'") before the word: both parts known, with the apostrophe kept on
        // the first where the dictionary lists it so.
        const qsizetype cut = straight.lastIndexOf(u'\'');
        // The last apostrophe divides: "qu'il" gives "qu" and "il". The head is then tried as
        // "qu'" and as "qu", while a head of one letter, as in "l'homme", passes unasked.
        const QString head = straight.left(cut);
        const QString tail = straight.mid(cut + 1);
        known = !tail.isEmpty() && lookUp(tail)
                && (head.size() <= 1 || lookUp(head + u'\'') || lookUp(head));
    }
    m_known.insert(word, known);
    return known;
}

std::optional<bool> SpellDictionary::knownAnswer(const QString &word) const
{
    const auto cached = m_known.constFind(word);
    if (cached == m_known.cend())
        return std::nullopt;
    return *cached;
}

QStringList SpellDictionary::suggestions(const QString &word) const
{
    QString straight = word;
    straight.replace(QChar(0x2019), u'\'');
    const auto bytes = encode(straight);
    if (!bytes)
        return {};
    QStringList result;
    for (const std::string &each : m_hunspell->suggest(*bytes)) {
        const QString text = decode(each);
        // A suggestion that cannot be decoded arrives empty and is dropped; Hunspell's order is
        // kept.
        if (!text.isEmpty() && !result.contains(text))
            result.append(text);
    }
    return result;
}

QList<WordSpan> CheckedWords(QStringView text)
{
    QList<WordSpan> words;
    const QList<std::pair<int, int>> addresses = AddressRuns(text);
    // Words and address runs both come in ascending order, so this index moves forward only and
    // one pass over the runs is enough.
    qsizetype address = 0;
    const int size = int(text.size());
    int i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        // Digits and "_" start a run too, so "3rd" is taken whole and skipped instead of leaving
        // "rd" to be checked.
        if (!IsWordLetter(c) && !c.isDigit() && c != u'_') {
            ++i;
            continue;
        }
        const int start = i;
        bool skip = false;
        while (i < size) {
            const QChar each = text.at(i);
            if (IsWordLetter(each)) {
                ++i;
            } else if (each.isDigit() || each == u'_') {
                skip = true;
                ++i;
            } else if (IsApostrophe(each) && i > start && i + 1 < size && IsWordLetter(text.at(i + 1))
                       && IsWordLetter(text.at(i - 1))) {
                // An apostrophe stays only between two letters; in "dogs'" the word ends before
                // it.
                ++i;
            } else {
                break;
            }
        }
        const int length = i - start;
        while (address < addresses.size() && addresses.at(address).second <= start)
            ++address;
        if (address < addresses.size() && addresses.at(address).first <= start)
            skip = true;
        if (skip || length < 2 || IsAllCapitals(text.mid(start, length)))
            continue;
        words.append({start, length});
    }
    return words;
}
