#pragma once

// A left click on a section of a view's header, as the mouse gives it (a press and a release in its middle):
// what a user does to sort a list.

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

inline void ClickHeaderSection(QHeaderView *header, int section)
{
    QWidget *target = header->viewport();
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    const QPointF global = target->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}
