#pragma once

#include "platform/spell/spell_dictionary.h"

#include <QObject>
#include <QString>

#include <future>
#include <memory>

// The spelling of the program's editors: one dictionary for the run, chosen after the interface
// language. The dictionary is read in the background; until it is there (or when none is installed)
// nothing is marked. Used from the main thread.
class SpellChecking : public QObject
{
    Q_OBJECT

public:
    static SpellChecking &instance();

    // Chooses the dictionary of the language ("en", "fr", "es", "pl"), English where that language has
    // none, and starts reading it; the same choice again (in the same DictionaryFolders) does nothing.
    void setLanguage(const QString &language);
    QString requestedLanguage() const { return m_requested; }
    // The dictionary once it is read; nullptr while it is read, or when none is installed.
    SpellDictionary *dictionary() const { return m_dictionary.get(); }
    // Waits for the dictionary being read (a command that needs it now) and returns it.
    SpellDictionary *waitForDictionary();
    // The language of the dictionary in use ("en" where English stands in), empty when there is none.
    QString dictionaryLanguage() const { return m_dictionaryLanguage; }
    // No dictionary of the language nor of English is installed: spelling is off.
    bool unavailable() const { return m_unavailable; }

    // Whether editors mark unknown words (on unless turned off).
    bool marksShown() const { return m_marksShown; }
    void setMarksShown(bool shown);

Q_SIGNALS:
    // The dictionary in use changed (read, or another chosen), or the marks were turned on or off:
    // editors draw their marks again.
    void spellingChanged();

private:
    SpellChecking() = default;
    void takeLoaded();
    void adoptLoaded();

    QString m_requested;
    QStringList m_folders;
    QString m_dictionaryLanguage;
    bool m_unavailable = false;
    bool m_marksShown = true;
    bool m_pollPending = false;
    std::unique_ptr<SpellDictionary> m_dictionary;
    std::future<std::unique_ptr<SpellDictionary>> m_loading;
};
