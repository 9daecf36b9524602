/*
 * Keeps one printer for the whole run and sends print jobs to it or to the system's default
 * printer. The page set-up dialog edits that shared printer in place, so its choices carry over to
 * later jobs. PrintDocumentPages sets paper size and margins on whatever printer it is given, and
 * they stay set there afterwards.
 */
#include "store/forms/shared_printer.h"

#include "platform/richtext/page_setup.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <memory>

QPrinter &SharedPrinter()
{
    static QPrinter *printer = [] {
        // Made once and kept for the run: a printer of the application, never destroyed while printing.
        auto *made = new QPrinter(QPrinter::HighResolution);
        // With no printer installed the shared one writes PDF, so PrintOnSystemPrinter passes it
        // over.
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            made->setOutputFormat(QPrinter::PdfFormat);
        return made;
    }();
    return *printer;
}

bool RunPrinterSetup(QWidget *parent)
{
    QPageSetupDialog dialog(&SharedPrinter(), parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog"));
    return dialog.exec() == QDialog::Accepted;
}

bool PrintOnSystemPrinter(const std::function<void(QPrinter &)> &print)
{
    const QPrinterInfo fallback = QPrinterInfo::defaultPrinter();
    QPrinter &shared = SharedPrinter();
    // The chosen printer may have been removed from the system since, so its name is looked up
    // again.
    if (shared.outputFormat() == QPrinter::NativeFormat && !QPrinterInfo::printerInfo(shared.printerName()).isNull()) {
        print(shared);
        return true;
    }
    if (fallback.isNull())
        return false;
    // Lives for this one job and leaves the shared printer's settings alone.
    QPrinter printer(fallback, QPrinter::HighResolution);
    print(printer);
    return true;
}

void PrintDocumentPages(const QTextDocument *document, QPrinter &printer)
{
    // An inch has 1440 twips, so a paper width of 11906 twips becomes about 210 mm.
    constexpr double twipsPerMillimetre = 1440.0 / 25.4;
    const PageSetup setup = DocumentPageSetup(document);
    if (setup.paperWidth > 0 && setup.paperHeight > 0)
        printer.setPageSize(QPageSize(QSizeF(setup.paperWidth / twipsPerMillimetre, setup.paperHeight / twipsPerMillimetre),
                                      QPageSize::Millimeter));
    // A margin of 1440 twips gives 25.4 mm; zero or less counts as unset and gives 12.7 mm.
    const auto margin = [](int twips) { return twips > 0 ? twips / twipsPerMillimetre : 12.7; };
    printer.setPageMargins(QMarginsF(margin(setup.marginLeft), margin(setup.marginTop), margin(setup.marginRight),
                                     margin(setup.marginBottom)),
                           QPageLayout::Millimeter);
    std::unique_ptr<QTextDocument> copy(document->clone());
    copy->print(&printer);
}
