#pragma once

// The interface language of the running program: its catalogues, and the texts already on screen carried
// over to a new language.
//
// Install() replaces the program's catalogue (":/i18n/tessera_<code>.qm") and Qt's own ("qtbase_<code>.qm"
// from Qt's translations folder, when there) by those of another language. Every text the program asks
// for is remembered with its source from then on, so that RetranslateWidgets() can give every window,
// action and item that exists the new language's text without a form rebuilding itself. A form whose
// texts are built from pieces (a caption holding a file name, a count) refreshes them itself on
// QEvent::LanguageChange.

#include <QString>

class QObject;
class QWidget;

namespace InterfaceTranslation {

// Installs the catalogues of `code` ("en", "fr", "es", "pl"). False, with nothing changed, when the program
// has no catalogue for it. Qt then sends every widget a QEvent::LanguageChange.
bool Install(const QString &code);
// The code last installed; "en" before any.
QString CurrentCode();

// `shown`, a text that an earlier language gave, in the current language; `shown` itself when it is no
// text the program translated (a name, a value, a text built from pieces). `where` chooses between
// sources that read alike in the earlier language: the one whose context names the class of `where` or
// of one of its parents.
QString Retranslated(const QString &shown, const QObject *where = nullptr);

// Gives every top-level window and its children, their actions and menus, tab and header texts, combo box
// items, placeholders and tooltips the current language's text (Retranslated), then repaints them.
void RetranslateWidgets();
void RetranslateWidget(QWidget *top);

} // namespace InterfaceTranslation
