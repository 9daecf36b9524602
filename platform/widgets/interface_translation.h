#pragma once

// The interface language of the running program: its catalogues, and the program's texts on screen set
// again in a new language.
//
// Install() replaces the catalogues by those of another language. Every text the catalogues hand out is
// remembered with its source from then on, as that very string (Qt's strings share their storage when
// copied): RetranslateWidgets() sets again, from its source, each text of a window, action or item that is
// such a string, and touches nothing else, so that a project's names and values never change even where
// they read like an interface word. A text built from pieces (a caption with a file name, a count) is a
// string of its own: its owner refreshes it on QEvent::LanguageChange.

#include <QString>

class QWidget;

namespace InterfaceTranslation {

// Installs the catalogues of `code` ("en", "fr", "es", "pl"). False, with nothing changed, when the program
// has no catalogue for it. Qt then sends every widget a QEvent::LanguageChange.
bool Install(const QString &code);
// The code last installed; "en" before any.
QString CurrentCode();

// `shown` in the current language when it is a text the catalogues handed out (in any earlier language),
// else `shown` itself, even when an equal text was translated somewhere.
QString Retranslated(const QString &shown);

// Gives every top-level window and its children, their actions and menus, tab and header texts, combo box
// items, placeholders and tooltips the current language's text (Retranslated), then repaints them.
void RetranslateWidgets();
void RetranslateWidget(QWidget *top);

} // namespace InterfaceTranslation
