#include "store/forms/shared_printer.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

QPrinter &SharedPrinter()
{
    static QPrinter *printer = [] {
        // Made once and kept for the run: a printer of the application, never destroyed while printing.
        auto *made = new QPrinter(QPrinter::HighResolution);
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
    if (shared.outputFormat() == QPrinter::NativeFormat && !QPrinterInfo::printerInfo(shared.printerName()).isNull()) {
        print(shared);
        return true;
    }
    if (fallback.isNull())
        return false;
    QPrinter printer(fallback, QPrinter::HighResolution);
    print(printer);
    return true;
}
