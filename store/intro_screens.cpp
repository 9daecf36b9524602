/*
 * Functions of their arguments alone, with no window or stored state, that choose version text,
 * monitor and start coordinates; the two placement functions treat every monitor number other than
 * 0 as the second.
 */
#include "store/intro_screens.h"

using namespace Qt::StringLiterals;

QString SplashVersionText(const QString &version)
{
    if (version.endsWith(u".0"_s))
        return version.left(version.size() - 2);
    return version;
}

int MonitorForKey(int key, Qt::KeyboardModifiers modifiers, int monitorCount)
{
    // The keypad flag is masked out first, so Ctrl+1 on the numeric keypad counts too.
    if (monitorCount < 2 || (modifiers & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return -1;
    if (key == Qt::Key_1)
        return 0;
    if (key == Qt::Key_2)
        return 1;
    return -1;
}

QPoint StartupDialogPosition(int monitor, const QRect &screen, const QSize &dialog)
{
    const int top = (screen.height() - dialog.height()) / 2;
    if (monitor == 0)
        return {screen.left() + (screen.width() - dialog.width()) / 2, screen.top() + top};
    return {screen.left() + (screen.width() - dialog.width()) / 2, top};
}

int MainWindowLeftOn(int monitor, const QRect &screen)
{
    return monitor == 0 ? screen.left() + 1 : screen.left() + 10;
}
