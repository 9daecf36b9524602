#pragma once

// Reaching the main window's actions, menus and widgets the way a user meets them: by object name.
// A missing name fails the test where it is asked for, so a renamed widget shows at once.

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace WindowParts {

// The child of root called name, of type T; records a failure and returns nullptr when there is none.
template<typename T>
T *part(const QObject *root, const QString &name)
{
    T *found = root ? root->findChild<T *>(name) : nullptr;
    if (!found)
        ADD_FAILURE() << "no " << T::staticMetaObject.className() << " called " << name.toStdString();
    return found;
}

inline QAction *action(const QObject *root, const QString &name)
{
    return part<QAction>(root, name);
}

inline QMenu *menu(const QObject *root, const QString &name)
{
    return part<QMenu>(root, name);
}

// Triggers the named action as a menu choice or shortcut would; false when it is missing or disabled.
inline bool trigger(const QObject *root, const QString &name)
{
    QAction *named = action(root, name);
    if (!named || !named->isEnabled())
        return false;
    named->trigger();
    return true;
}

// Opens the named menu and closes it again, as a user glancing at it would: what the menu decides when it is
// about to show (items shown, hidden, enabled) is then in place. False when the menu is missing.
inline bool showMenu(const QObject *root, const QString &name)
{
    QMenu *named = menu(root, name);
    if (!named)
        return false;
    named->popup(QPoint(0, 0));
    named->hide();
    return true;
}

// Lets queued work run until done() holds, for at most timeoutMs; returns done()'s last answer.
template<typename Done>
bool settleUntil(Done done, int timeoutMs = 5000)
{
    return QTest::qWaitFor(done, timeoutMs);
}

// Runs the events already posted, including deferred deletes, without waiting on a clock.
inline void settle()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace WindowParts
