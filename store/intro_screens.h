#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <Qt>

// The decisions of the splash and the start-up dialog that need no window.

// The version the splash shows: major.minor.release with one trailing ".0" removed ("5.0.0" shows as
// "5.0", "5.0.10" stays).
QString SplashVersionText(const QString &version);

// The monitor (0 the first, 1 the second) that a key of the start-up dialog asks for: Ctrl+1 and Ctrl+2
// with Ctrl as the only modifier and at least two monitors; -1 for anything else.
int MonitorForKey(int key, Qt::KeyboardModifiers modifiers, int monitorCount);

// Where the start-up dialog goes on monitor 0 or 1 (given by its geometry): centred on the first monitor;
// on the second centred across it, at the height the first rule gives.
QPoint StartupDialogPosition(int monitor, const QRect &screen, const QSize &dialog);
// The left edge the main window is moved to before it is maximised there: 1 on the first monitor, the
// second's left + 10 on the second.
int MainWindowLeftOn(int monitor, const QRect &screen);
