/*
 * Prints the codebook outline on a paged device in two steps: the fonts are measured on that
 * device and LayOutCodebook turns the measures into placed runs, then a painter draws the runs
 * page by page. The font helpers serve both steps, so the widths used for wrapping are those of
 * the text drawn. Painting decides no position of its own; it only shifts each text from its top
 * edge to its baseline.
 */
#include "store/coding/codebook_printing.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QFont outlineFontOf(const QFont &font, int fontSize)
{
    // The caller's font may be bold or italic; both are cleared so that the kind of item alone
    // decides them.
    QFont outline = font;
    outline.setPointSize(fontSize);
    outline.setBold(false);
    outline.setItalic(false);
    return outline;
}

QFont titleFont()
{
    QFont font(u"Times New Roman"_s, 16, QFont::Bold);
    font.setStyleHint(QFont::Serif);
    return font;
}

QFont footerFont()
{
    QFont font(u"Times New Roman"_s, 8);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace

CodebookPrintMeasures CodebookMeasuresOn(QPagedPaintDevice &device, const QFont &outlineFont, int fontSize)
{
    const QFont outline = outlineFontOf(outlineFont, fontSize);
    QFont italic = outline;
    italic.setItalic(true);
    // Metrics tied to the device count in its pixels: 8 points are about 67 pixels at 600 dpi but
    // about 11 at 96 dpi, so screen metrics would not fit the page.
    const QFontMetrics regular(outline, &device);
    const QFontMetrics notes(italic, &device);
    const QFontMetrics title(titleFont(), &device);
    const QFontMetrics footer(footerFont(), &device);

    CodebookPrintMeasures measures;
    measures.lineHeight = regular.height();
    measures.indentUnit = regular.horizontalAdvance(u"TTT"_s);
    measures.resolution = device.logicalDpiX();
    // The metrics are captured by value because these functions are called after the local objects
    // are gone.
    measures.noteWidth = [notes](const QString &text) { return notes.horizontalAdvance(text); };
    measures.titleHeight = title.height();
    measures.titleWidth = [title](const QString &text) { return title.horizontalAdvance(text); };
    measures.footerHeight = footer.height();
    measures.footerWidth = [footer](const QString &text) { return footer.horizontalAdvance(text); };
    return measures;
}

bool PrintCodebookPages(QPagedPaintDevice &device, const QList<CodebookPrintEntry> &entries,
                        const CodebookPrintOptions &options, const QFont &outlineFont, const QImage &categorySymbol,
                        const QImage &codeSymbol, const QString &projectName, const QString &date)
{
    const CodebookPrintMeasures measures = CodebookMeasuresOn(device, outlineFont, options.fontSize);
    CodebookPageSize page;
    page.width = device.width();
    page.height = device.height();
    // The resolution converts the margin into the pixels of the other measures; half an inch at
    // 600 dpi gives 300.
    page.physicalTop = device.pageLayout().marginsPixels(measures.resolution).top();
    const CodebookPrintLayout layout = LayOutCodebook(entries, options, measures, page, projectName, date);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QFont regular = outlineFontOf(outlineFont, options.fontSize);
    QFont bold = regular;
    bold.setBold(true);
    QFont italic = regular;
    italic.setItalic(true);
    const int symbol = layout.geometry.symbolSize;

    const auto write = [&painter](const QFont &font, int x, int y, const QString &text) {
        // drawText expects the baseline, while a run holds the top left corner: y 100 with an
        // ascent of 50 draws at 150.
        painter.setFont(font);
        painter.drawText(x, y + QFontMetrics(font, painter.device()).ascent(), text);
    };

    using Kind = CodebookPrintRun::Kind;
    for (qsizetype number = 0; number < layout.pages.size(); ++number) {
        // begin has already opened the first page, so three pages need two calls of newPage; one
        // before the first would leave a blank sheet.
        if (number > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        for (const CodebookPrintRun &run : layout.pages.at(number)) {
            switch (run.kind) {
            case Kind::Title:
                write(titleFont(), run.x, run.y, run.text);
                break;
            case Kind::CategorySymbol:
            case Kind::CodeSymbol: {
                const QImage &image = run.kind == Kind::CategorySymbol ? categorySymbol : codeSymbol;
                // Without an image the symbol's place stays empty and the text keeps its position.
                if (!image.isNull())
                    painter.drawImage(QRect(run.x, run.y, symbol, symbol), image);
                break;
            }
            case Kind::Category:
                write(bold, run.x, run.y, run.text);
                break;
            case Kind::Code:
                write(regular, run.x, run.y, run.text);
                break;
            case Kind::Note:
                write(italic, run.x, run.y, run.text);
                break;
            case Kind::FooterName:
            case Kind::FooterPage:
            case Kind::FooterDate:
                write(footerFont(), run.x, run.y, run.text);
                break;
            }
        }
    }
    return painter.end();
}
