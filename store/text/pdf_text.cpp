/*
 * Runs pdftotext on a PDF and returns its text with each line ended by CR LF. The tool writes to a
 * file in WorkingFolder, which is then read, decoded and deleted. A failure comes back as a
 * message in place of the text, with no separate error flag.
 */
#include "store/text/pdf_text.h"

#include "platform/rtl/codepage.h"
#include "store/folders.h"
#include "store/processes.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString PdfToText(const QString &pdfFile, int timeoutMs)
{
    const QFileInfo pdf(pdfFile);
    const QString failure =
        QCoreApplication::translate("PdfText", "ERROR! Cannot import ") + pdf.fileName() + u"\r\n"_s;
    const QString output = WorkingFolder + u"pdf.txt"_s;
    // Text left by an earlier run must not pass for the result of this one.
    if (QFile::exists(output) && !QFile::remove(output))
        return failure;
    if (!pdf.isFile())
        return failure;

    // An absolute path never reads as an option, whatever the file is called.
    const int exitCode = RunInFolder(u"pdftotext"_s,
                                     {u"-enc"_s, u"UTF-8"_s, u"-nopgbrk"_s, pdf.absoluteFilePath(), output},
                                     WorkingFolder, timeoutMs);
    QFile file(output);
    if (exitCode != 0 || !file.open(QIODevice::ReadOnly)) {
        file.remove();
        return failure;
    }
    const QString text = DecodeTextFile(file.readAll());
    file.close();
    file.remove();
    QString result;
    // The extra sixteenth leaves room for the added CRs when lines average 16 characters or more.
    result.reserve(text.size() + text.size() / 16);
    for (const QString &line : SplitTextLines(text)) {
        result.append(line);
        result.append(u"\r\n");
    }
    return result;
}
