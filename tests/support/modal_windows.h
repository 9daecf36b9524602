#pragma once

#include <QString>

#include <functional>

class QTimer;
class QWidget;

// Acts on a window that a command shows modally, from inside its modal loop. The watch polls every 10 ms;
// when nothing acted by the deadline, the test fails, naming what it waited for, and a modal window still
// open is closed so that the test never hangs.

// Acts on the first visible top-level window that find returns (nullptr while there is none).
QTimer *WhenShown(const QString &what, const std::function<QWidget *()> &find, const std::function<void(QWidget *)> &act,
                  int deadlineMs = 10000);
// Acts on the active modal window once its objectName is name.
QTimer *WhenModal(const QString &name, const std::function<void(QWidget *)> &act, int deadlineMs = 10000);
