#include "store/pdf_text.h"

#include "store/folders.h"

#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PdfToTextTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(WorkingFolder);
        m_folder = TestHome() + u"/pdf/"_s;
        QDir().mkpath(m_folder);
    }

    // A two-page PDF written by Qt, read back by poppler.
    QString writePdf(const QString &name, const QStringList &pages) const
    {
        QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s);
        const QString file = m_folder + name;
        QPdfWriter writer(file);
        QPainter painter(&writer);
        painter.setFont(QFont(u"DejaVu Sans"_s, 14));
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            painter.drawText(QPointF(200, 400), pages.at(i));
        }
        painter.end();
        return file;
    }

    void writeFile(const QString &file, const QByteArray &bytes) const
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QString m_folder;
    ScriptedAnswerer m_answerer;
};

} // namespace

TEST_F(PdfToTextTest, GivesTheLinesOfEveryPage)
{
    const QString pdf = writePdf(u"two pages.pdf"_s, {u"First page caf\u00E9"_s, u"Second page"_s});
    const QString text = PdfToText(pdf);
    EXPECT_TRUE(text.contains(u"First page caf\u00E9\r\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Second page\r\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"\r\n"_s));
    EXPECT_FALSE(text.contains(u'\f'));
    EXPECT_FALSE(QFile::exists(WorkingFolder + u"pdf.txt"_s));
    EXPECT_TRUE(m_answerer.texts().isEmpty());
}

TEST_F(PdfToTextTest, FailureNeverGivesAnEarlierText)
{
    writeFile(WorkingFolder + u"pdf.txt"_s, "text of an earlier conversion\n");
    const QString notPdf = m_folder + u"-broken.pdf"_s;   // a name that reads like an option
    writeFile(notPdf, "this is not a PDF");
    EXPECT_EQ(PdfToText(notPdf), u"ERROR! Cannot import -broken.pdf\r\n"_s);
    EXPECT_EQ(PdfToText(m_folder + u"missing.pdf"_s), u"ERROR! Cannot import missing.pdf\r\n"_s);
    EXPECT_FALSE(QFile::exists(WorkingFolder + u"pdf.txt"_s));
}

namespace {

// pdftotext's word boxes for lines given as (left, top, right) with words spread evenly; a line's words
// are its text split at blanks. Lines are 12 points high.
QByteArray Boxes(const QList<QList<std::tuple<double, double, double, QString>>> &blocks)
{
    QByteArray xml = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
                     "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><doc><page><flow>";
    for (const auto &block : blocks) {
        xml += "<block>";
        for (const auto &[left, top, right, text] : block) {
            const QStringList words = text.split(u' ');
            const double step = (right - left) / words.size();
            xml += QStringLiteral("<line xMin=\"%1\" yMin=\"%2\" xMax=\"%3\" yMax=\"%4\">")
                       .arg(left).arg(top).arg(right).arg(top + 12).toUtf8();
            for (qsizetype i = 0; i < words.size(); ++i) {
                xml += QStringLiteral("<word xMin=\"%1\" yMin=\"%2\" xMax=\"%3\" yMax=\"%4\">")
                           .arg(left + i * step).arg(top).arg(left + (i + 1) * step - 3).arg(top + 12).toUtf8();
                xml += words.at(i).toHtmlEscaped().toUtf8() + "</word>";
            }
            xml += "</line>";
        }
        xml += "</block>";
    }
    return xml + "</flow></page></doc></body></html>";
}

} // namespace

TEST(PdfParagraphs, JoinsPrintedLinesIntoParagraphs)
{
    struct Case
    {
        const char *name;
        QList<QList<std::tuple<double, double, double, QString>>> blocks;
        QString text;
    };
    const Case cases[] = {
        // Full lines go on; a short last line ends the paragraph.
        {"wrapped", {{{72, 100, 530, u"one two three four"_s}, {72, 114, 528, u"five six seven eight"_s},
                      {72, 128, 300, u"nine."_s}, {72, 142, 529, u"Next paragraph runs"_s}, {72, 156, 200, u"on."_s}}},
         u"one two three four five six seven eight nine.\r\nNext paragraph runs on.\r\n"_s},
        // A line whose next first word would have fitted at its end ends there (addresses, verse).
        {"short_lines", {{{72, 100, 530, u"A long line that fills the width"_s}, {72, 114, 150, u"Short"_s},
                          {72, 128, 160, u"lines stay"_s}}},
         u"A long line that fills the width Short\r\nlines stay\r\n"_s},
        // A gap wider than the spacing of lines ends a paragraph, even after a full line.
        {"gap", {{{72, 100, 530, u"full line"_s}, {72, 140, 530, u"after a gap"_s}, {72, 154, 300, u"end"_s}}},
         u"full line\r\nafter a gap end\r\n"_s},
        // A hyphen at the end joins without a blank; blocks end paragraphs; entities are decoded.
        {"hyphen_blocks", {{{72, 100, 530, u"well-"_s}, {72, 114, 200, u"known"_s}}, {{72, 300, 530, u"A & B"_s}}},
         u"well-known\r\nA & B\r\n"_s},
        // Items of a list stay apart as pdftotext keeps them, whether marked by a bullet, a dash or a number,
        // even when the line before fills the block.
        {"list_items", {{{72, 100, 530, u"\u2022 commute 40 min"_s}, {72, 114, 300, u"\u2022 two children"_s},
                         {72, 128, 530, u"- part time"_s}, {72, 142, 530, u"2. second"_s}, {72, 156, 530, u"b) third"_s},
                         {72, 170, 530, u"2.5 metres wide"_s}, {72, 184, 200, u"end"_s}}},
         u"\u2022 commute 40 min\r\n\u2022 two children\r\n- part time\r\n2. second\r\nb) third 2.5 metres wide end\r\n"_s},
    };
    for (const Case &c : cases) {
        bool ok = false;
        EXPECT_EQ(PdfParagraphs(Boxes(c.blocks), &ok), c.text) << c.name;
        EXPECT_TRUE(ok);
    }
    bool ok = true;
    EXPECT_EQ(PdfParagraphs("<doc><page><block><line>", &ok), QString());
    EXPECT_FALSE(ok);
}
