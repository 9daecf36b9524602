/*
 * Holds the program's one spelling dictionary and reads it on another thread. setLanguage finds
 * the files and starts the reading, a 20 ms timer polls through takeLoaded, and adoptLoaded puts
 * the result in place. waitForDictionary takes the result without waiting for the timer.
 * spellingChanged tells listeners that marks may have to be redrawn.
 */
#include "platform/spell/spell_checking.h"

#include <QTimer>

using namespace Qt::StringLiterals;

SpellChecking &SpellChecking::instance()
{
    static SpellChecking *checking = new SpellChecking;
    return *checking;
}

void SpellChecking::setLanguage(const QString &language)
{
    // "de_AT" becomes "de".
    const QString code = language.left(2).toLower();
    const QStringList folders = DictionaryFolders();
    if (code == m_requested && folders == m_folders)
        return;
    m_requested = code;
    m_folders = folders;
    // A dictionary still being read is waited for: its reader must not outlive the choice.
    if (m_loading.valid())
        m_loading.wait();
    m_loading = {};
    m_dictionary.reset();
    std::optional<DictionaryFiles> files = FindDictionary(code, folders);
    m_dictionaryLanguage = code;
    // English stands in when the wanted language has no dictionary.
    if (!files && code != u"en"_s) {
        files = FindDictionary(u"en"_s, folders);
        m_dictionaryLanguage = u"en"_s;
    }
    m_unavailable = !files;
    if (!files) {
        m_dictionaryLanguage.clear();
        Q_EMIT spellingChanged();
        return;
    }
    m_loading = std::async(std::launch::async, [files = *files] { return SpellDictionary::Open(files); });
    if (!m_pollPending) {
        // The marks appear once the dictionary is there.
        m_pollPending = true;
        QTimer::singleShot(20, this, [this] { takeLoaded(); });
    }
    Q_EMIT spellingChanged();
}

void SpellChecking::takeLoaded()
{
    m_pollPending = false;
    // waitForDictionary may already have taken the result; a future gives it only once.
    if (!m_loading.valid())
        return;
    if (m_loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        m_pollPending = true;
        QTimer::singleShot(20, this, [this] { takeLoaded(); });
        return;
    }
    adoptLoaded();
}

void SpellChecking::adoptLoaded()
{
    m_dictionary = m_loading.get();
    if (!m_dictionary) {
        m_unavailable = true;
        m_dictionaryLanguage.clear();
    }
    Q_EMIT spellingChanged();
}

// Blocks while a reading is under way; null when no dictionary is available. Do not keep the
// pointer: setLanguage drops the dictionary.
SpellDictionary *SpellChecking::waitForDictionary()
{
    if (m_loading.valid())
        adoptLoaded();   // get() waits for the reading
    return m_dictionary.get();
}

void SpellChecking::setMarksShown(bool shown)
{
    if (shown == m_marksShown)
        return;
    m_marksShown = shown;
    Q_EMIT spellingChanged();
}
