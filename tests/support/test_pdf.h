#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QString>
#include <QStringList>

// Writes a PDF of one page per entry of pages, each entry's lines drawn one under the other in DejaVu Sans
// (loaded, so that the text is the same on every machine); with pictureOnly the pages hold a coloured
// square and no text. Returns the file.
inline QString WriteTestPdf(const QString &file, const QStringList &pages, bool pictureOnly = false)
{
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QPdfWriter writer(file);
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    const int lineHeight = painter.fontMetrics().height();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        if (pictureOnly) {
            painter.fillRect(QRect(100, 100, 2000, 2000), Qt::darkRed);
            continue;
        }
        const QStringList lines = pages.at(i).split(QLatin1Char('\n'));
        for (qsizetype line = 0; line < lines.size(); ++line)
            painter.drawText(QPoint(200, 400 + int(line) * lineHeight), lines.at(line));
    }
    painter.end();
    return file;
}
