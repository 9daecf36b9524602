/*
 * Answers each call with a fixed empty result, ignoring its arguments, so the calls need no
 * particular order.
 */
#include "store/data_library.h"

bool NrDataLoad()
{
    return false;
}

int NrDataReadImageInfo(const QString &)
{
    return 0;
}

QString NrDataGetImageInfo(const QString &)
{
    return QString();
}

int NrDataImportDataFile(const QString &, const QString &, const QString &)
{
    return 0;
}

void NrDataSetFormsColor(WinColor)
{
}

void NrDataCreateForms()
{
}

void NrDataDestroyForms()
{
}

void NrDataUnload()
{
}
