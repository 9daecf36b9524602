/*
 * A repeating application-owned timer does the watching, so its ticks also arrive inside the
 * nested event loop of a modal window while the command that opened it is still blocked; WhenModal
 * only supplies WhenShown with a finder.
 */
#include "modal_windows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

QTimer *WhenShown(const QString &what, const std::function<QWidget *()> &find, const std::function<void(QWidget *)> &act,
                  int deadlineMs)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    // Time counts from this call, not from the command that opens the window.
    const QDeadlineTimer deadline(deadlineMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, what, find, act, deadline] {
        QWidget *window = find();
        if (window && window->isVisible()) {
            // Stopped before act runs: if act spins an event loop of its own, another tick would
            // call it again.
            timer->stop();
            timer->deleteLater();
            act(window);
            return;
        }
        if (!deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        ADD_FAILURE() << "No " << what.toStdString() << " was shown in time";
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
        else if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    timer->start();
    return timer;
}

QTimer *WhenModal(const QString &name, const std::function<void(QWidget *)> &act, int deadlineMs)
{
    return WhenShown(
        name,
        [name]() -> QWidget * {
            QWidget *modal = QApplication::activeModalWidget();
            return modal && modal->objectName() == name ? modal : nullptr;
        },
        act, deadlineMs);
}
