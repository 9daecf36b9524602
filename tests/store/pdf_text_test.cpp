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
