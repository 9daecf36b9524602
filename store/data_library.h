#pragma once

#include <QString>

#include "platform/rtl/rtl.h"

// The maker's data library (picture metadata and data-file conversion) is not available on this
// platform: every call reports it absent and returns its neutral result, which callers treat as
// "nothing read". Picture metadata is read through the picture importer's own reader instead.

bool NrDataLoad();
int NrDataReadImageInfo(const QString &file);
QString NrDataGetImageInfo(const QString &name);
int NrDataImportDataFile(const QString &file, const QString &kind, const QString &target);
void NrDataSetFormsColor(WinColor color);
void NrDataCreateForms();
void NrDataDestroyForms();
void NrDataUnload();
