// A LibreOffice conversion runs while the event loop goes on: the progress box shows it with Stop, and
// Stop ends LibreOffice with the processes it started and keeps nothing it wrote. A stand-in that waits
// for the test shows the Stop; LibreOffice itself converts a report to Word and back while a timer ticks.

#include "conversion_fixture.h"

#include "exchange/office_conversion.h"
#include "platform/richtext/document_formats.h"
#include "store/office_documents.h"
#include "store/progress.h"
#include "support/office_stand_in.h"

#include <QScopeGuard>
#include <QTextDocument>
#include <QTimer>

namespace {

using namespace ConversionTest;

QByteArray contentOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
}

// The progress box as the conversion drives it: what it said, whether it offered Stop and was hidden at
// the end. When the stand-in has started, it clicks Stop or lets the stand-in finish.
class ProgressWatch : public ProgressDisplay
{
public:
    ProgressWatch(const OfficeStandIn &office, bool stop)
        : m_office(office), m_stop(stop), m_previous(CurrentProgressDisplay())
    {
        SetProgressDisplay(this);
    }
    ~ProgressWatch() override { SetProgressDisplay(m_previous); }

    void showProgress(const QString &message, bool showStop, double) override
    {
        shown = !message.isEmpty();
        if (!shown)
            return;
        messages.append(message);
        stopOffered = stopOffered || showStop;
        if (m_office.started()) {
            if (m_stop)
                CancelRequested = true;
            else
                m_office.letFinish();
        }
    }
    void setTask(const QString &) override {}

    QStringList messages;
    bool stopOffered = false;
    bool shown = false;

private:
    const OfficeStandIn &m_office;
    bool m_stop;
    ProgressDisplay *m_previous;
};

class OfficeRunTest : public Fixture
{
protected:
    void TearDown() override { CancelRequested = false; }
    QTemporaryDir m_marks;
};

TEST_F(OfficeRunTest, StopEndsLibreOfficeAndWhatItStartedAndKeepsNothing)
{
    const OfficeStandIn office(m_marks.path());
    const QString source = write(u"report.rtf"_s, "{\\rtf1\\ansi words}");
    const QString out = path(u"out"_s);
    int asked = 0;
    const OfficeBatch batch = ConvertWithOffice({source}, u"docx:MS Word 2007 XML"_s, out, [&](double percent) {
        ++asked;
        EXPECT_GE(percent, 0.0);
        EXPECT_LT(percent, 100.0);
        return !office.started() && asked < 3000;
    });
    EXPECT_TRUE(batch.stopped);
    EXPECT_FALSE(batch.missing);
    EXPECT_TRUE(batch.outputs.value(0).isEmpty());
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());
    ASSERT_FALSE(office.outFolder().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(office.outFolder())) << "the partial file went with the work folder";
    ASSERT_FALSE(office.tempFolder().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(office.tempFolder())) << "and so did its temporary files";
    EXPECT_TRUE(OfficeStandIn::ends(office.pid())) << "the starter";
    EXPECT_TRUE(OfficeStandIn::ends(office.childPid())) << "the office the starter started";
}

// Through the converter the windows use: its own progress box names the Word file and offers Stop; a
// Stop clicked in an earlier operation does not stop it; stopped, the file that was there stays as it
// was, with no partial file beside it; let finish, the file is replaced whole.
TEST_F(OfficeRunTest, TheConverterOfTheWindowsShowsItsBoxAndReplacesTheFileOnlyWhole)
{
    const QString source = write(u"report.rtf"_s, "{\\rtf1\\ansi words}");
    const QString target = write(u"report.docx"_s, "old report");
    RegisterOfficeConverter();
    const auto unregister = qScopeGuard([] { SetOfficeDocumentConverter({}); });
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "stopped" : "finished");
        QTemporaryDir marks;
        const OfficeStandIn office(marks.path());
        ProgressWatch watch(office, stop);
        CancelRequested = true;
        const OfficeConversionOutcome outcome = ConvertOfficeDocument(source, target);
        EXPECT_EQ(watch.messages.value(0), u"Converting report.docx with LibreOffice..."_s);
        EXPECT_TRUE(watch.stopOffered);
        EXPECT_FALSE(watch.shown) << "hidden at the end";
        EXPECT_FALSE(CancelRequested);
        EXPECT_FALSE(QFile::exists(target + u".part"_s));
        EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        if (stop) {
            EXPECT_TRUE(outcome.stopped);
            EXPECT_FALSE(outcome.ok);
            EXPECT_EQ(contentOf(target), "old report");
            EXPECT_TRUE(OfficeStandIn::ends(office.childPid()));
        } else {
            EXPECT_TRUE(outcome.ok);
            EXPECT_FALSE(outcome.stopped);
            EXPECT_EQ(contentOf(target), "{\\rtf1\\ansi words} converted");
        }
    }
}

TEST_F(OfficeRunTest, WithoutAConverterTheWindowsAreToldSo)
{
    SetOfficeDocumentConverter({});
    const OfficeConversionOutcome outcome = ConvertOfficeDocument(path(u"a.rtf"_s), path(u"a.docx"_s));
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(outcome.error, u"No word processor is available to convert the file."_s);
}

// LibreOffice itself: a report to Word and back, the event loop answering throughout (a timer ticks).
TEST_F(OfficeRunTest, LibreOfficeConvertsWhileTheEventLoopRuns)
{
    if (!HaveOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const QString source = write(u"report.rtf"_s, "{\\rtf1\\ansi {\\b Interview} notes\\par second paragraph}");
    const QString docx = path(u"report.docx"_s);
    const QString back = path(u"back.rtf"_s);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);

    OfficeConversionOutcome outcome = ConvertOfficeFile(source, docx);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_GT(ticks, 0) << "the event loop ran while LibreOffice wrote the Word file";
    EXPECT_TRUE(contentOf(docx).startsWith("PK"));

    ticks = 0;
    outcome = ConvertOfficeFile(docx, back);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_GT(ticks, 0) << "and while it read it back";
    QTextDocument document;
    ASSERT_TRUE(LoadDocument(&document, contentOf(back), DocumentFormat::Rtf).ok);
    EXPECT_EQ(DocumentToPlainText(&document).simplified(), u"Interview notes second paragraph"_s);
}

} // namespace
