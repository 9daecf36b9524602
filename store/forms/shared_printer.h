#pragma once

#include <functional>

class QPrinter;
class QTextDocument;
class QWidget;

// The one printer every printing command of the program prints on: the printer chosen, the PDF file and
// the page set-up made in one command stay for the next, for the rest of the session.
QPrinter &SharedPrinter();

// "Printer Setup...": the page set-up dialog on the shared printer. Returns false when cancelled.
bool RunPrinterSetup(QWidget *parent);

// Runs print on the shared printer when it prints on a printer of the system, else on the system's default
// printer: a PDF file chosen for an earlier print is never written over unasked. False when no printer is
// installed (print is not run).
bool PrintOnSystemPrinter(const std::function<void(QPrinter &)> &print);

// Prints a document as it stands (without an editor's display-only colouring) on printer, with the
// document's paper size and page margins (half an inch where it has none).
void PrintDocumentPages(const QTextDocument *document, QPrinter &printer);
