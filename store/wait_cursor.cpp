/*
 * Pushes the wait cursor onto Qt's stack of override cursors and pops it again, with m_shown
 * pairing one pop to each push however often show() and restore() run.
 */
#include "store/wait_cursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

WaitCursor::WaitCursor() : WaitCursor(true) {}

WaitCursor::WaitCursor(bool show)
{
    if (show)
        this->show();
}

WaitCursor::~WaitCursor()
{
    restore();
}

void WaitCursor::restore()
{
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
    m_shown = false;
}

void WaitCursor::show()
{
    if (m_shown || qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_shown = true;
}
