/*
 * Holds the pointer through which other windows reach the main window, the fallback answers of its
 * optional operations, and a few routines those windows share. The fallbacks refuse or return
 * nothing, so an implementer overrides only what it supports. Settings flow into the global
 * Precision, screen geometry into window positions, and the open case table's fields into lists of
 * document variables.
 */
#include "store/main_window_services.h"

#include "platform/table/dbf_table.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/settings_access.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Not owned: whoever installs a window must set this back to nullptr before destroying it, and
// users of MainServices must check for nullptr.
MainWindowServices *s_services = nullptr;
} // namespace

MainWindowServices *MainServices()
{
    return s_services;
}

void SetMainWindowServices(MainWindowServices *services)
{
    s_services = services;
}

// A main window that shows no pictures and removes no codings (a stand-in in a test) says so.
bool MainWindowServices::RemoveShownCoding(const QString &, QString *error)
{
    if (error)
        *error = QCoreApplication::translate("MainWindowServices", "Codings cannot be removed here.");
    return false;
}

QWidget *MainWindowServices::MakeDocumentBars(QTextEdit *, QWidget *)
{
    return nullptr;
}

bool MainWindowServices::SelectCodesInTree(QStringList &)
{
    return false;
}

QString MainWindowServices::DefineNewCode()
{
    return {};
}

bool MainWindowServices::SelectPictureArea(const QString &)
{
    return false;
}

int MainWindowServices::CodePictureAreas(const QStringList &, const QString &, QString *error)
{
    if (error)
        *error = QCoreApplication::translate("MainWindowServices", "Pictures cannot be coded here.");
    // -1 means refused, whereas 0 would mean that no name was found.
    return -1;
}

const QString PackageExtension = u".tsp"_s;

void ReadPrecision()
{
    bool ok = false;
    const int value = ReadAppSetting(u"OPTIONS"_s, u"Precision"_s, u"1"_s).trimmed().toInt(&ok);
    // Text that is no number gives 1, but a number out of range is clamped: "9" becomes
    // kMaxPrecision.
    Precision = ok ? std::clamp(value, kMinPrecision, kMaxPrecision) : 1;
}

QRect KeepOnMonitors(const QRect &form, const QList<QRect> &monitors, bool preferLargest)
{
    if (monitors.isEmpty() || form.isEmpty())
        return form;
    // With a start area of 0 and a strict comparison, best stays -1 when nothing overlaps, and the
    // earlier monitor wins a tie.
    qsizetype best = -1;
    qint64 bestArea = 0;
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        if (monitors.at(i).contains(form))
            return form;
        const QRect overlap = monitors.at(i).intersected(form);
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    if (best < 0) {
        best = 0;
        if (preferLargest) {
            qint64 largest = -1;
            for (qsizetype i = 0; i < monitors.size(); ++i) {
                const qint64 area = qint64(monitors.at(i).width()) * monitors.at(i).height();
                if (area > largest) {
                    largest = area;
                    best = i;
                }
            }
        }
    }
    const QRect &monitor = monitors.at(best);
    QRect moved = form;
    // Right and bottom are corrected before left and top, so a form larger than the monitor keeps
    // its top left corner in view. On a monitor spanning 0 to 1919, a form 400 wide at 1800 ends
    // at 2199 and is moved to 1520.
    if (moved.right() > monitor.right())
        moved.moveRight(monitor.right());
    if (moved.bottom() > monitor.bottom())
        moved.moveBottom(monitor.bottom());
    if (moved.left() < monitor.left())
        moved.moveLeft(monitor.left());
    if (moved.top() < monitor.top())
        moved.moveTop(monitor.top());
    if (moved.left() < 0)
        moved.moveLeft(0);
    if (moved.top() < 0)
        moved.moveTop(0);
    return moved;
}

void KeepOnMonitors(QWindow *window, bool preferLargest)
{
    if (!window)
        return;
    QList<QRect> monitors;
    for (const QScreen *screen : QGuiApplication::screens())
        monitors.append(screen->availableGeometry());
    const QRect frame = window->frameGeometry();
    const QRect kept = KeepOnMonitors(frame, monitors, preferLargest);
    // Only the position is applied, because the size never changes; frame coordinates on both
    // sides make the title bar count.
    if (kept.topLeft() != frame.topLeft())
        window->setFramePosition(kept.topLeft());
}

QStringList SyncDocVarList(const QStringList &items, const QStringList &documentVariables)
{
    QStringList synced;
    // Known names keep the order of items and duplicates are dropped: items B, X, B with variables
    // A, B, C give B, A, C.
    for (const QString &item : items) {
        if (documentVariables.contains(item) && !synced.contains(item))
            synced.append(item);
    }
    for (const QString &name : documentVariables) {
        if (!synced.contains(name))
            synced.append(name);
    }
    return synced;
}

QStringList DocumentVariableNames()
{
    QStringList names;
    if (!DM || !DM->Table1.isOpen())
        return names;
    for (int i = 0; i < DM->Table1.fieldCount(); ++i) {
        const TableField &field = DM->Table1.field(i);
        if (field.isBlob() && IsDocumentField(DM->Table1, field.name))
            names.append(field.name);
    }
    return names;
}
