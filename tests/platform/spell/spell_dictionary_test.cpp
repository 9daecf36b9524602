/*
 * Checks spell checking from the bottom up: cutting text into words, finding a dictionary's files,
 * asking a dictionary, and the one shared checker that picks a dictionary by language.
 * FindDictionary turns a language and a list of folders into a pair of file paths, and
 * SpellDictionary::Open turns that pair into an object that can be asked. The last two tests read
 * the dictionaries installed on the system, so they fail on a machine that lacks them. The last
 * one also replaces the folder list and the language of the shared checker, and has to put both
 * back at its end.
 */
#include "platform/spell/spell_checking.h"
#include "platform/spell/spell_dictionary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// CheckedWords returns positions, not text. Cutting each span out of the same string checks start
// and length together, so a span that is off by one shows as a wrong word.
QStringList WordsOf(const QString &text)
{
    QStringList words;
    for (const WordSpan &span : CheckedWords(text))
        words.append(text.mid(span.start, span.length));
    return words;
}

TEST(CheckedWords, LeaveOutWhatIsNotAWordToCheck)
{
    const struct
    {
        QString text;
        QStringList words;
    } cases[] = {
        {u"The qick fox."_s, {u"The"_s, u"qick"_s, u"fox"_s}},
        // Digits or "_" anywhere make no word; neither do single letters and words in capitals.
        {u"Room 12b, R2D2 and snake_case x y"_s, {u"Room"_s, u"and"_s}},
        {u"NATO and the UN met a PhD"_s, {u"and"_s, u"the"_s, u"met"_s, u"PhD"_s}},
        // Addresses: e-mail, web and file addresses, whole.
        {u"Write to anna.kowalska@example.org or see https://example.org/wrds and www.exmple.com now"_s,
         {u"Write"_s, u"to"_s, u"or"_s, u"see"_s, u"and"_s, u"now"_s}},
        {u"mailto:someone file:///home/notes.txt end"_s, {u"end"_s}},
        // Apostrophes inside a word belong to it, at its edges not; accents are letters.
        {u"l'homme d\u2019abord 'quoted' don't"_s, {u"l'homme"_s, u"d\u2019abord"_s, u"quoted"_s, u"don't"_s}},
        {u"zażółć gęślą jaźń; cañón"_s, {u"zażółć"_s, u"gęślą"_s, u"jaźń"_s, u"cañón"_s}},
        // An object character (a coding's edge) ends a word; the caller leaves objects out.
        {u"wr\uFFFCod"_s, {u"wr"_s, u"od"_s}},
        {QString(), {}},
    };
    for (const auto &each : cases)
        EXPECT_EQ(WordsOf(each.text), each.words) << each.text.toStdString();
}

// Spanish is the telling case: es_MX lies in the first folder and es_ES in the second, so a search
// that stopped at the first folder with any match would return es_MX.
TEST(FindDictionary, PrefersTheMainCountryThenTheLanguageThenAnyCountry)
{
    QTemporaryDir first;
    QTemporaryDir second;
    const auto make = [](const QTemporaryDir &folder, const QString &name) {
        for (const QString &suffix : {u".aff"_s, u".dic"_s}) {
            QFile file(QDir(folder.path()).filePath(name + suffix));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    };
    // The files are created empty, so the lookup has to go by names alone and cannot depend on the
    // contents.
    make(first, u"es_MX"_s);
    make(first, u"fr"_s);
    make(second, u"es_ES"_s);
    make(second, u"en_GB"_s);
    // Only half of a dictionary is no dictionary.
    QFile half(QDir(first.path()).filePath(u"pl_PL.aff"_s));
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    const QStringList folders{first.path(), second.path()};
    EXPECT_EQ(FindDictionary(u"es"_s, folders)->name, u"es_ES"_s);   // the main country, in a later folder
    EXPECT_EQ(FindDictionary(u"fr"_s, folders)->name, u"fr"_s);
    EXPECT_EQ(FindDictionary(u"en"_s, folders)->name, u"en_GB"_s);
    EXPECT_EQ(FindDictionary(u"es"_s, {first.path()})->name, u"es_MX"_s);
    EXPECT_FALSE(FindDictionary(u"pl"_s, folders));
    EXPECT_FALSE(FindDictionary(QString(), folders));
}

// The system's dictionaries of the four interface languages, as the set-up installs them.
TEST(SpellDictionary, KnowsTheWordsOfEachLanguageAndSuggests)
{
    const struct
    {
        QString language;
        QString known;
        QString unknown;
        QString suggested;
    } cases[] = {
        {u"en"_s, u"receive"_s, u"recieve"_s, u"receive"_s},
        {u"fr"_s, u"l'homme"_s, u"maisonn"_s, u"maison"_s},
        {u"es"_s, u"canción"_s, u"cancion"_s, u"canción"_s},
        // Polish is written in ISO 8859-2 in its dictionary.
        {u"pl"_s, u"książka"_s, u"ksiazka"_s, u"książka"_s},
    };
    for (const auto &each : cases) {
        const auto files = FindDictionary(each.language, DictionaryFolders());
        ASSERT_TRUE(files) << "no dictionary for " << each.language.toStdString();
        const auto dictionary = SpellDictionary::Open(*files);
        ASSERT_NE(dictionary, nullptr) << files->affix.toStdString();
        EXPECT_TRUE(dictionary->isKnown(each.known)) << each.known.toStdString();
        // Must come before the isKnown call for the same word: knownAnswer has no value until
        // isKnown has worked the answer out, and holds false afterwards. Swapping these lines
        // would break the check.
        EXPECT_FALSE(dictionary->knownAnswer(each.unknown));
        EXPECT_FALSE(dictionary->isKnown(each.unknown)) << each.unknown.toStdString();
        EXPECT_EQ(dictionary->knownAnswer(each.unknown), std::optional<bool>(false));
        EXPECT_TRUE(dictionary->suggestions(each.unknown).contains(each.suggested))
            << each.unknown.toStdString() << ": " << dictionary->suggestions(each.unknown).join(u' ').toStdString();
    }
}

TEST(SpellChecking, FollowsTheLanguageFallsBackToEnglishAndIsOffWithoutDictionaries)
{
    const QStringList system = DictionaryFolders();
    const auto english = FindDictionary(u"en"_s, system);
    ASSERT_TRUE(english);
    // A folder with English and nothing else, and one with nothing at all, give the fallback and
    // the off state whatever is installed on the system.
    QTemporaryDir onlyEnglish;
    QTemporaryDir none;
    ASSERT_TRUE(QFile::link(english->affix, QDir(onlyEnglish.path()).filePath(u"en_US.aff"_s)));
    ASSERT_TRUE(QFile::link(english->words, QDir(onlyEnglish.path()).filePath(u"en_US.dic"_s)));
    SpellChecking &checking = SpellChecking::instance();
    // The checker is shared by the whole process, so the language in force is kept here and set
    // again at the end.
    const QString before = checking.requestedLanguage();

    checking.setLanguage(u"fr"_s);
    // Wait for the dictionary before reading dictionaryLanguage, which tells what was loaded
    // rather than what was asked for.
    ASSERT_NE(checking.waitForDictionary(), nullptr);
    EXPECT_EQ(checking.dictionaryLanguage(), u"fr"_s);
    EXPECT_TRUE(checking.waitForDictionary()->isKnown(u"maison"_s));

    // The folders are replaced before the language is set, so that the search for Polish runs in
    // the new ones. It finds no Polish there and settles for English, which still counts as
    // available.
    SetDictionaryFolders({onlyEnglish.path()});
    checking.setLanguage(u"pl"_s);
    ASSERT_NE(checking.waitForDictionary(), nullptr);
    EXPECT_EQ(checking.dictionaryLanguage(), u"en"_s);
    EXPECT_FALSE(checking.unavailable());

    SetDictionaryFolders({none.path()});
    checking.setLanguage(u"es"_s);
    EXPECT_EQ(checking.waitForDictionary(), nullptr);
    EXPECT_TRUE(checking.unavailable());
    EXPECT_TRUE(checking.dictionaryLanguage().isEmpty());

    // An empty list brings the default folders back: a dictionary is found again below, which a
    // list of no folders could not give.
    SetDictionaryFolders({});
    checking.setLanguage(before.isEmpty() ? u"en"_s : before);
    EXPECT_NE(checking.waitForDictionary(), nullptr);
}

} // namespace
