#pragma once

#include <QString>

#include <functional>

// Word and OpenDocument files are converted by LibreOffice, which the import and export routines drive
// (exchange/office_conversion.h). The windows below them (the Report window) convert through this: the
// converter is registered at start-up, as the grid output's data-file writers are.

struct OfficeConversionOutcome
{
    bool ok = false;
    bool stopped = false;   // the user stopped it; nothing was written
    QString error;          // why it failed, for the user; empty when ok or stopped
};

using OfficeDocumentConverter = std::function<OfficeConversionOutcome(const QString &source, const QString &target)>;
// Installs the converter (an empty one removes it).
void SetOfficeDocumentConverter(OfficeDocumentConverter converter);

// Converts the file source into target, the format told by target's extension (".rtf", ".docx", ".odt"),
// with the progress box and Stop while it runs; target is replaced only by a whole file. Without a
// converter installed it fails, saying that no word processor is available.
OfficeConversionOutcome ConvertOfficeDocument(const QString &source, const QString &target);
