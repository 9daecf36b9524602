#pragma once

#include "store/coding/codebook_print_layout.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

class QPagedPaintDevice;

// Prints the codebook outline on device: the outline font at the chosen size (categories bold, codes
// regular, notes in italics), the title in 16-point bold Times, the footer in 8-point Times. Each item is
// preceded by its symbol. Returns false when the device could not be painted on.
bool PrintCodebookPages(QPagedPaintDevice &device, const QList<CodebookPrintEntry> &entries,
                        const CodebookPrintOptions &options, const QFont &outlineFont, const QImage &categorySymbol,
                        const QImage &codeSymbol, const QString &projectName, const QString &date);

// The measures of the fonts above on device.
CodebookPrintMeasures CodebookMeasuresOn(QPagedPaintDevice &device, const QFont &outlineFont, int fontSize);
