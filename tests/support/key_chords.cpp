#include "key_chords.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTest>

#include <utility>

namespace {
struct ModifierKey
{
    Qt::KeyboardModifier modifier;
    Qt::Key key;
    const char *name;
};

constexpr ModifierKey s_modifierKeys[] = {
    {Qt::ControlModifier, Qt::Key_Control, "Ctrl"},
    {Qt::ShiftModifier, Qt::Key_Shift, "Shift"},
    {Qt::AltModifier, Qt::Key_Alt, "Alt"},
    {Qt::MetaModifier, Qt::Key_Meta, "Meta"},
};

// A key release as the keyboard sends it, through QApplication::notify, which records its modifiers as the
// keyboard's state. It goes to the application object, so that no widget under test acts on it; the
// application's event filters still see it.
void sendRelease(Qt::Key key, Qt::KeyboardModifiers stillHeld)
{
    QKeyEvent release(QEvent::KeyRelease, key, stillHeld);
    QSpontaneKeyEvent::setSpontaneous(&release);
    QApplication::instance()->notify(QApplication::instance(), &release);
}
} // namespace

void KeyChord(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, key, modifiers);
    ReleaseModifiers();
}

void ReleaseModifiers()
{
    Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    for (const ModifierKey &modifierKey : s_modifierKeys) {
        if (held.testFlag(modifierKey.modifier)) {
            held.setFlag(modifierKey.modifier, false);
            sendRelease(modifierKey.key, held);
        }
    }
    if (QGuiApplication::queryKeyboardModifiers() != Qt::NoModifier)   // the keypad or group switch flag
        sendRelease(Qt::Key_unknown, Qt::NoModifier);
}

QString HeldModifierNames()
{
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    QStringList names;
    for (const ModifierKey &modifierKey : s_modifierKeys) {
        if (held.testFlag(modifierKey.modifier))
            names.append(QString::fromLatin1(modifierKey.name));
    }
    if (held.testFlag(Qt::KeypadModifier))
        names.append(QStringLiteral("Keypad"));
    if (held.testFlag(Qt::GroupSwitchModifier))
        names.append(QStringLiteral("GroupSwitch"));
    return names.join(u'+');
}
