#pragma once

#include <QString>

#include <functional>

// The text of a PDF file, through poppler's "pdftotext" run in the working folder.

// Returns the lines of the PDF's text, each followed by CR LF; when the conversion fails, the one line
// "ERROR! Cannot import " followed by the PDF's file name (no folder) and CR LF. The output file
// WorkingFolder + "pdf.txt" is deleted before the run, so an earlier conversion's text never comes back.
QString PdfToText(const QString &pdfFile, int timeoutMs = 5 * 60 * 1000);

// The same conversion, telling failure apart from text: ok is false when pdftotext is missing, fails
// (a damaged or password-protected PDF), crashes or runs out of time; reason says which.
struct PdfTextResult
{
    bool ok = false;
    QString text;     // the lines, each followed by CR LF
    QString reason;
    bool stopped = false;   // keepGoing said stop: pdftotext was ended
};
// pdftotext writes into folder (WorkingFolder when empty); its file is removed afterwards. With
// paragraphs, text holds paragraphs (each followed by CR LF) rather than printed lines: see PdfParagraphs.
// With keepGoing, asked about ten times a second while pdftotext runs, false ends it (RunInFolder).
PdfTextResult ReadPdfText(const QString &pdfFile, int timeoutMs = 5 * 60 * 1000, const QString &folder = QString(),
                          bool paragraphs = false, const std::function<bool()> &keepGoing = {});

// The paragraphs of pdftotext's word boxes ("-bbox-layout" XHTML), each followed by CR LF. A printed line
// goes on in the next one unless the next line's first word would have fitted at its end, a wider gap
// than the lines' own spacing lies between them, or the text block ends; a line ending in a hyphen joins
// the next without a blank. Empty (and ok false) when the XHTML cannot be read.
QString PdfParagraphs(const QByteArray &boxes, bool *ok = nullptr);
