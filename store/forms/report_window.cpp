/*
 * Finds visible top-level windows by their Qt class name and uses that to keep commands from
 * running while the report window is open.
 */
#include "store/forms/report_window.h"

#include "store/message_boxes.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {
const char *const kReportWindowClass = "TReportDlg";

QWidget *findWindow(const QString &className)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Hidden windows are skipped, so a report window that was closed but not destroyed counts
        // as gone.
        if (window->isVisible() && QString::fromLatin1(window->metaObject()->className()) == className)
            return window;
    }
    return nullptr;
}
} // namespace

bool WindowClassExists(const QString &className)
{
    return findWindow(className) != nullptr;
}

bool ReportManagerOpen()
{
    return WindowClassExists(QString::fromLatin1(kReportWindowClass));
}

void CloseReportManagerWindow()
{
    if (QWidget *window = findWindow(QString::fromLatin1(kReportWindowClass)))
        window->close();
}

// True means the window is still open and the caller must not go on; answering No also ends here,
// with the "Failed!" box.
bool EnsureReportManagerClosed()
{
    if (!ReportManagerOpen())
        return false;
    if (AskYesNo(QApplication::translate("ReportWindow", "Cannot perform this command while Report Manager is running!")
                 + u"\r\n\r\n"_s + QApplication::translate("ReportWindow", "Do you want to close Report Manager?")))
        CloseReportManagerWindow();
    QApplication::processEvents();
    QThread::msleep(250);
    QApplication::processEvents();
    // Looks again instead of trusting close(), which a window can refuse.
    const bool stillOpen = ReportManagerOpen();
    if (stillOpen)
        ShowInfo(QApplication::translate("ReportWindow", "Failed!"));
    return stillOpen;
}
