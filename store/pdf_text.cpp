/*
 * Turns a PDF into text by running pdftotext and reading the file it writes. ReadPdfText checks
 * the input, runs the tool, removes the output file and fills the result; PdfToText wraps it for
 * callers that want just a string. Plain mode keeps the lines as given, while paragraph mode has
 * PdfParagraphs read the word boxes and join lines, with EndsParagraph and StartsListItem deciding
 * where to break. Lines or paragraphs then end in CR LF.
 */
#include "store/pdf_text.h"

#include "platform/rtl/codepage.h"
#include "store/folders.h"
#include "store/processes.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

QString PdfToText(const QString &pdfFile, int timeoutMs)
{
    const PdfTextResult result = ReadPdfText(pdfFile, timeoutMs);
    if (result.ok)
        return result.text;
    // The failure comes back as ordinary text, so a caller that must tell it from content, or
    // wants the reason, needs ReadPdfText.
    return QCoreApplication::translate("PdfText", "ERROR! Cannot import %1").arg(QFileInfo(pdfFile).fileName()) + u"\r\n"_s;
}

namespace {

struct PdfWord
{
    double xMin = 0, xMax = 0;
    QString text;
};
struct PdfLine
{
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int block = 0, page = 0;
    QList<PdfWord> words;
    double height() const { return yMax - yMin; }
};

// Whether a paragraph ends after line, with next the line after it and right the right edge of line's block.
bool EndsParagraph(const PdfLine &line, const PdfLine &next, double right, bool lastOfPage)
{
    const double height = std::max(line.height(), 1.0);
    const double blank = height * 0.25;   // a space is about a quarter of the type size
    const PdfWord &first = next.words.first();
    // If the next line's first word would have fitted here, the line was broken on purpose. At
    // height 12 blank is 3; a line ending at 300 and a word 40 wide give 343, below 497 for a
    // right edge of 500, so the paragraph ends.
    const bool wouldFit = line.xMax + blank + (first.xMax - first.xMin) < right - blank;
    if (next.block != line.block) {
        // A full last line of a page goes on at the top of the next one; any other block starts anew.
        return !(lastOfPage && next.page != line.page) || wouldFit;
    }
    // Within a block a wide gap ends the paragraph too: more than 7.2 at height 12.
    return wouldFit || next.yMin - line.yMax > height * 0.6;
}

// Whether a line begins an item of a list: a bullet before its text, or a number or letter marking it
// ("3.", "2)", "b)", "(iv)"). pdftotext keeps such lines apart; so do we.
bool StartsListItem(const PdfLine &line)
{
    // Only the first word is tested. A bullet may be joined to its text, but a dash must stand
    // alone, and a number has at most three digits, so "12." matches and "1999." does not.
    static const QRegularExpression marker(uR"re(^(?:[\x{2022}\x{2023}\x{25E6}\x{25AA}\x{25AB}\x{25A0}\x{25A1}\x{25CF}\x{25CB}\x{25C6}\x{25C7}\x{27A2}\x{25BA}\x{2713}\x{2714}\x{00B7}\x{F0B7}*]|[-\x{2013}\x{2014}]$|\d{1,3}[.)]$|[a-z]\)$|\([0-9a-z]{1,4}\)$))re"_s);
    return !line.words.isEmpty() && marker.match(line.words.first().text).hasMatch();
}

} // namespace

QString PdfParagraphs(const QByteArray &boxes, bool *ok)
{
    QXmlStreamReader xml(boxes);
    QList<PdfLine> lines;
    QList<double> rights;   // each block's right edge
    PdfLine line;
    int page = -1;
    // Reads the attributes of the current element, so it must be called before readElementText
    // moves the reader on.
    const auto number = [&](const QString &name) { return xml.attributes().value(name).toDouble(); };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (name == u"page") {
                ++page;
            } else if (name == u"block") {
                rights.append(0);
            } else if (name == u"line") {
                // Blocks are numbered through the whole document by their place in rights; a line
                // before the first block gets -1 and is dropped at its end tag.
                line = PdfLine{number(u"xMin"_s), number(u"yMin"_s), number(u"xMax"_s), number(u"yMax"_s),
                               int(rights.size()) - 1, page, {}};
            } else if (name == u"word") {
                PdfWord word{number(u"xMin"_s), number(u"xMax"_s), QString()};
                word.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!word.text.isEmpty())
                    line.words.append(word);
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"line" && !line.words.isEmpty()
                   && line.block >= 0) {
            // A block's right edge is the furthest line end seen in it, known only once all its
            // lines are read, so paragraphs are formed in a second pass.
            rights[line.block] = std::max(rights.at(line.block), line.xMax);
            lines.append(std::exchange(line, {}));
        }
    }
    if (ok)
        *ok = !xml.hasError();
    // A parse error discards the lines already read, so the caller never gets half a document.
    if (xml.hasError())
        return QString();
    QString text;
    QString paragraph;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const PdfLine &current = lines.at(i);
        QStringList words;
        for (const PdfWord &word : current.words)
            words.append(word.text);
        // A hyphen at a line end stays and takes no space after it: "well-" and "known" give
        // "well-known".
        if (!paragraph.isEmpty() && !paragraph.endsWith(u'-'))
            paragraph.append(u' ');
        paragraph.append(words.join(u' '));
        // The test for the last line comes first, here and below, because it guards the access to
        // line i + 1.
        const bool lastOfPage = i + 1 == lines.size() || lines.at(i + 1).page != current.page;
        if (i + 1 == lines.size() || StartsListItem(lines.at(i + 1))
            || EndsParagraph(current, lines.at(i + 1), rights.at(current.block), lastOfPage)) {
            text.append(paragraph);
            text.append(u"\r\n");
            paragraph.clear();
        }
    }
    return text;
}

PdfTextResult ReadPdfText(const QString &pdfFile, int timeoutMs, const QString &folder, bool paragraphs,
                          const std::function<bool()> &keepGoing)
{
    PdfTextResult result;
    const QFileInfo pdf(pdfFile);
    // WorkingFolder is joined as it stands, so it must already end in a separator.
    const QString place = folder.isEmpty() ? WorkingFolder : folder + u'/';
    const QString output = place + u"pdf.txt"_s;
    // A leftover file must go first, or old text could be taken for this PDF's. The name is fixed,
    // so only one run at a time may use a folder.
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
    QStringList arguments{u"-enc"_s, u"UTF-8"_s, u"-nopgbrk"_s};
    if (paragraphs)
        arguments.append(u"-bbox-layout"_s);
    const int exitCode = RunInFolder(u"pdftotext"_s, arguments + QStringList{pdf.absoluteFilePath(), output}, place,
                                     timeoutMs, keepGoing);
    QFile file(output);
    if (exitCode == kRunStopped) {
        file.remove();
        result.stopped = true;
        result.reason = QCoreApplication::translate("PdfText", "pdftotext stopped or did not finish in time.");
        return result;
    }
    if (exitCode != 0 || !file.open(QIODevice::ReadOnly)) {
        // Partial output is removed on failure as well; result.stopped stays false here, even when
        // -1 gives the reason about time.
        file.remove();
        result.reason = exitCode == -1
                            ? QCoreApplication::translate("PdfText", "pdftotext stopped or did not finish in time.")
                            : QCoreApplication::translate(
                                  "PdfText", "The PDF file could not be read: it is damaged, protected by a password, or no PDF.");
        return result;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    file.remove();
    if (paragraphs) {
        bool read = false;
        result.text = PdfParagraphs(bytes, &read);
        result.ok = read;
        if (!read)
            result.reason = QCoreApplication::translate("PdfText", "The text pdftotext gave could not be read.");
        return result;
    }
    const QString text = DecodeTextFile(bytes);
    // The extra sixteenth leaves room for added line ends: 1600 characters reserve 1700.
    result.text.reserve(text.size() + text.size() / 16);
    for (const QString &line : SplitTextLines(text)) {
        result.text.append(line);
        result.text.append(u"\r\n");
    }
    result.ok = true;
    return result;
}
