#pragma once

// A drag that ends over a widget, as the platform delivers it to the widget: the drag enters, moves and,
// when the widget accepts the move, drops. Lets a test end a drag that QDrag::exec would wait on.

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPoint>
#include <QWidget>

// Whether target took the drop of mime at the point.
inline bool DropOnto(QWidget *target, const QPoint &at, const QMimeData &mime)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}
