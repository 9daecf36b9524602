#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Hunspell;

// Spelling through Hunspell and the dictionaries the system installs (a .aff and a .dic file of the same
// name per language, as Debian puts them in /usr/share/hunspell). The program keeps no word list.

// The two files of one dictionary.
struct DictionaryFiles
{
    QString affix;
    QString words;
    QString name;   // the files' base name, "en_US"

    bool operator==(const DictionaryFiles &other) const = default;
};

// The folders searched for dictionaries, in order: the system's, unless a caller set others.
QStringList DictionaryFolders();
void SetDictionaryFolders(const QStringList &folders);

// The dictionary of a language ("en", "fr", "es", "pl") in the folders: the language's main country
// (en_US, fr_FR, es_ES, pl_PL), then the language alone ("fr"), then any of its countries by name.
std::optional<DictionaryFiles> FindDictionary(const QString &language, const QStringList &folders);

// One dictionary. Its answers are kept, so that a word met again costs a look-up; it is used from one
// thread at a time.
class SpellDictionary
{
public:
    // Reads the dictionary; nullptr when its files cannot be read or their encoding is not known.
    static std::unique_ptr<SpellDictionary> Open(const DictionaryFiles &files);
    ~SpellDictionary();
    SpellDictionary(const SpellDictionary &) = delete;
    SpellDictionary &operator=(const SpellDictionary &) = delete;

    const DictionaryFiles &files() const { return m_files; }
    // The dictionary knows the word (typographic apostrophes read as straight ones; a word with an
    // elided article or pronoun, "l'homme", is known when its parts are).
    bool isKnown(const QString &word) const;
    // The answer isKnown gave the word before; nothing when the word was not asked yet.
    std::optional<bool> knownAnswer(const QString &word) const;
    // Forgets the answers kept (a measurement of the first look-ups).
    void forgetAnswers() { m_known.clear(); }
    // The dictionary's suggestions for a word, best first.
    QStringList suggestions(const QString &word) const;

private:
    SpellDictionary() = default;
    bool lookUp(const QString &word) const;
    std::optional<std::string> encode(const QString &word) const;
    QString decode(const std::string &bytes) const;

    DictionaryFiles m_files;
    std::unique_ptr<Hunspell> m_hunspell;
    QString m_encoding;   // the dictionary's, when it is not UTF-8
    mutable QHash<QString, bool> m_known;
};

// The words of a text the spelling is checked for, as spans of the text. A word is a run of letters
// (with their accents) and apostrophes between letters; runs that hold digits or "_" are not words,
// and words of one letter, words written in capitals only and the words of addresses (e-mail addresses,
// web and file addresses) are not checked. Any other character ends a word; a caller that keeps objects
// in its text (U+FFFC) hands the text with them left out.
struct WordSpan
{
    int start = 0;
    int length = 0;

    bool operator==(const WordSpan &other) const = default;
};
QList<WordSpan> CheckedWords(QStringView text);
