/*
 * Catches what an event handler throws before it gets into Qt's event loop, and reports or drops
 * it.
 */
#include "mainwin/forms/tessera_application.h"

#include "mainwin/menu_decisions.h"
#include "store/message_boxes.h"

using namespace Qt::StringLiterals;

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        MyAppExceptions(QString::fromLocal8Bit(e.what()), &e);
    } catch (...) {
        MyAppExceptions(QString());
    }
    // The event counts as not handled, and the loop can go on with the next one.
    return false;
}

void TApplication::MyAppExceptions(const QString &message, const std::exception *error)
{
    if (IsIgnoredException(message))
        return;
    ShowError(ExceptionSentence(tr("The last action"), error));
}
