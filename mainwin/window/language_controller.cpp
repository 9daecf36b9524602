// The interface language of the main window: its menu, the start-up choice and the switch.

#include "mainwin/window/language_controller.h"

#include "mainwin/window/main_window.h"
#include "platform/spell/spell_checking.h"
#include "platform/widgets/interface_translation.h"
#include "store/folders.h"
#include "store/forms/form_state.h"
#include "store/message_boxes.h"
#include "store/settings_access.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// One row per language. The id is what the settings file stores, the code names catalogues and
// help folders, and the name is UTF-8 text.
struct Language
{
    int id;
    const char *code;
    const char *name;   // in its own language
};

// The literals are split after the escapes because a hex escape takes in every hex digit that
// follows: unsplit, the "a" of "ais" would be read as part of the character code.
constexpr Language kLanguages[] = {
    {9, "en", "English"},
    {12, "fr", "Fran\xc3\xa7" "ais"},
    {3082, "es", "Espa\xc3\xb1" "ol"},
    {1045, "pl", "Polski"},
};

constexpr int kEnglish = 9;
constexpr int kFrench = 12;
constexpr int kSpanish = 3082;

} // namespace

LanguageController::LanguageController(TMain &window)
    : QObject(&window), m_window(window)
{}

QString LanguageController::CodeOf(int id)
{
    // An id outside the table falls through to an empty string, which ApplyStartLanguage and
    // SwitchLanguage use as their test for an unknown language.
    for (const Language &language : kLanguages)
        if (language.id == id)
            return QString::fromLatin1(language.code);
    return {};
}

void LanguageController::createLanguageMenu(QMenu *menu)
{
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    for (const Language &language : kLanguages) {
        QAction *item = menu->addAction(QString::fromUtf8(language.name));
        item->setObjectName(u"Language_"_s + QString::fromLatin1(language.code));
        item->setCheckable(true);
        item->setData(language.id);
        m_group->addAction(item);
        m_items.append(item);
        // Captures the id by value, so each item keeps its own language.
        m_window.BindCommand(item, [this, id = language.id] { SwitchLanguage(id); });
    }
    checkCurrent();
}

void LanguageController::ApplyStartLanguage()
{
    // A missing or non-numeric setting turns into 0, which is not in the table, and so ends as
    // English.
    int id = ReadAppSetting(u"OPTIONS"_s, u"Language"_s).toInt();
    if (CodeOf(id).isEmpty())
        id = kEnglish;
    // The installer leaves a marker when the user chose a language there; it is taken once.
    for (const auto &[marker, markerId] : {std::pair{u"Language.fr"_s, kFrench}, std::pair{u"Language.es"_s, kSpanish}}) {
        const QString path = UserDataFolder + marker;
        if (QFileInfo::exists(path)) {
            // Replaces the checked id without a new CodeOf test, since both marker ids are rows of
            // the table.
            id = markerId;
            QFile::remove(path);
        }
    }
    // Nothing to load when the language is already running. LangSwitched is skipped on this path,
    // so the menu mark and the spelling are set here.
    if (id == LanguageId && InterfaceTranslation::CurrentCode() == CodeOf(id)) {
        checkCurrent();
        SpellChecking::instance().setLanguage(CodeOf(id));
        return;
    }
    if (!SwitchLanguage(id)) {
        // The French text is written out because the catalogue that would translate it is the one
        // that failed to load.
        ShowInfo(id == kFrench ? u"Probl\u00e8me d'initialisation du fichier de traduction"_s
                               : tr("Problem initializing language file"));
        SwitchLanguage(kEnglish);
    }
}

bool LanguageController::SwitchLanguage(int id)
{
    const QString code = CodeOf(id);
    if (code.isEmpty() || !InterfaceTranslation::Install(code)) {
        // Clicking a checkable item has already moved the mark, so a refused switch must put it
        // back on the running language.
        checkCurrent();
        return false;
    }
    // Set before LangSwitched, which takes the spelling, the menu mark and the saved value from
    // it.
    LanguageId = id;
    LangSwitched();
    return true;
}

void LanguageController::LangSwitched()
{
    InterfaceTranslation::RetranslateWidgets();
    // The spelling follows the interface language.
    SpellChecking::instance().setLanguage(CodeOf(LanguageId));
    m_window.RefreshTranslatedTexts();
    checkCurrent();
    WriteAppSetting(u"OPTIONS"_s, u"Language"_s, QString::number(LanguageId));
}

QString LanguageController::HelpContents() const
{
    const QString code = CodeOf(LanguageId);
    const QString page = u":/help/"_s + (code.isEmpty() ? u"en"_s : code) + u"/index.html"_s;
    // Falls back to the English manual when the resources hold no page for the language, for
    // example if ":/help/pl/index.html" is absent.
    return QFileInfo::exists(page) ? page : u":/help/en/index.html"_s;
}

void LanguageController::checkCurrent()
{
    // setChecked does not emit triggered, so moving the mark is not itself a menu choice.
    for (QAction *item : std::as_const(m_items))
        item->setChecked(item->data().toInt() == LanguageId);
}
