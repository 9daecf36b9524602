#include "exchange/exchange_services.h"

#include "store/message_boxes.h"

#include <QCoreApplication>

bool ImportCombinedTextFile(const QString &file)
{
    ShowInfo(QCoreApplication::translate("Import", "ERROR! Cannot import ") + file);
    return false;
}

bool ExportCodebookToQdc(const QStringList &, const QString &)
{
    return false;
}
