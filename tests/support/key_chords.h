#pragma once

#include <QString>

#include <Qt>

class QWidget;

// The application takes the modifiers of the last key event it saw as the keyboard's state
// (QGuiApplication::queryKeyboardModifiers()), and Qt Test releases a modifier key with an event that still
// carries that modifier, as X11 reports it. So after QTest::keyClick(widget, Qt::Key_S, Qt::ControlModifier)
// the program believes Ctrl is still held until the next key or mouse event: a command that asks whether
// Ctrl is down then takes its Ctrl variant, in that test or in the next one. Every test must end with no
// modifier recorded as held; the test main fails one that does not.

// Presses key with modifiers on widget as QTest::keyClick does, then lets every modifier go.
void KeyChord(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers);
// Records every modifier key as released, as the keyboard reports it when the last one comes up.
void ReleaseModifiers();
// The modifiers recorded as held, by name ("Ctrl+Shift"); empty when none.
QString HeldModifierNames();
