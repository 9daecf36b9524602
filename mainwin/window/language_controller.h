#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;
class TMain;

// The interface language: the Language menu, the language chosen at start-up ([OPTIONS] Language, or the
// installer's marker file Language.fr / Language.es in the user data folder, taken once), and what the
// window does after every switch. Language ids are the settings file's: 9 English, 12 French,
// 3082 Spanish, 1045 Polish.
class LanguageController : public QObject
{
    Q_OBJECT
public:
    explicit LanguageController(TMain &window);

    // Fills menu with one checkable item per language, each named in its own language.
    void createLanguageMenu(QMenu *menu);
    // The language at start-up: the marker files win over the setting (Spanish over French), and are
    // removed. Reports a language whose catalogue cannot be loaded and stays in English.
    void ApplyStartLanguage();
    // Switches the running interface to the language id; false, with nothing changed, for a language the
    // program has no catalogue of.
    bool SwitchLanguage(int id);

    // The manual's page for the interface language (a resource path).
    QString HelpContents() const;
    // The code ("en", "fr", "es", "pl") of a language id; empty for one the program does not know.
    static QString CodeOf(int id);

private:
    TMain &m_window;
    QActionGroup *m_group = nullptr;
    QList<QAction *> m_items;

    // After every switch: the texts on screen follow, the help page is chosen, the choice is written.
    void LangSwitched();
    void checkCurrent();
};
