#include "store/pdf_text.h"

#include "platform/rtl/codepage.h"
#include "store/folders.h"
#include "store/processes.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString PdfToText(const QString &pdfFile, int timeoutMs)
{
    const PdfTextResult result = ReadPdfText(pdfFile, timeoutMs);
    if (result.ok)
        return result.text;
    return QCoreApplication::translate("PdfText", "ERROR! Cannot import ") + QFileInfo(pdfFile).fileName() + u"\r\n"_s;
}

PdfTextResult ReadPdfText(const QString &pdfFile, int timeoutMs, const QString &folder)
{
    PdfTextResult result;
    const QFileInfo pdf(pdfFile);
    const QString place = folder.isEmpty() ? WorkingFolder : folder + u'/';
    const QString output = place + u"pdf.txt"_s;
    if (QFile::exists(output) && !QFile::remove(output)) {
        result.reason = QCoreApplication::translate("PdfText", "The old text file %1 cannot be removed.").arg(output);
        return result;
    }
    if (!pdf.isFile()) {
        result.reason = QCoreApplication::translate("PdfText", "The file does not exist.");
        return result;
    }
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) {
        result.reason = QCoreApplication::translate(
            "PdfText", "pdftotext not found!  Cannot import PDF files. Install the package poppler-utils.");
        return result;
    }

    // An absolute path never reads as an option, whatever the file is called.
    const int exitCode = RunInFolder(u"pdftotext"_s,
                                     {u"-enc"_s, u"UTF-8"_s, u"-nopgbrk"_s, pdf.absoluteFilePath(), output},
                                     place, timeoutMs);
    QFile file(output);
    if (exitCode != 0 || !file.open(QIODevice::ReadOnly)) {
        file.remove();
        result.reason = exitCode == -1
                            ? QCoreApplication::translate("PdfText", "pdftotext stopped or did not finish in time.")
                            : QCoreApplication::translate(
                                  "PdfText", "The PDF file could not be read: it is damaged, protected by a password, or no PDF.");
        return result;
    }
    const QString text = DecodeTextFile(file.readAll());
    file.close();
    file.remove();
    result.text.reserve(text.size() + text.size() / 16);
    for (const QString &line : SplitTextLines(text)) {
        result.text.append(line);
        result.text.append(u"\r\n");
    }
    result.ok = true;
    return result;
}
