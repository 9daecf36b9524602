// The image view's commands on a picture with many area codings, the work each does on the stored row:
//   BM_AddCodeImage     one area coding added to a picture with 2,000 of them, the row written and the
//                       view's frame and marks redrawn (under 50 ms); /1 with "Show coded areas" down, which
//                       adds the highlighting of all 2,000 areas
//   BM_RemoveCode       a code of 500 lines removed from 2,000, the row written and the marks redrawn
//                       (under 50 ms); /1 with the highlighting
//   BM_TurnJpeg         a 12-megapixel JPEG with 2,000 area codings turned a quarter, encoded again at its
//                       quality and stored with its moved areas (measured)

#include "mainwin/forms/image_view.h"
#include "store/coding/image_coding.h"
#include "mainwin/picture_encoding.h"
#include "mainwin/picture_transform.h"
#include "platform/table/table_files.h"
#include "store/coding/image_store.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/random_id.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Gives a first line with the picture's size, then count area lines. The fixed seed makes every
// call with the same arguments return the same lines. The picture must be more than 200 pixels
// wide and high, or the bounds for left and top would not be positive.
QStringList areaLines(int count, QSize picture, int codes)
{
    QRandomGenerator random(29);
    QStringList lines = {u"1\t%1\t%2"_s.arg(picture.width()).arg(picture.height())};
    for (int i = 0; i < count; ++i) {
        // Leaves room for the widest area: in a width of 2000, left is at most 1799 and the right
        // edge at most 1998, so no area leaves the picture.
        const int left = random.bounded(picture.width() - 200);
        const int top = random.bounded(picture.height() - 200);
        // The codes go round by remainder and the padded index keeps each mark unique: with 40
        // codes, i = 43 gives "Code 3:45000&Tulip%%^000000043" and the closing bar. QString::arg
        // leaves the doubled percent sign as it stands.
        const QString mark = u"Code %1:45000&Tulip%%^%2"_s.arg(i % codes).arg(i, 9, 10, QChar(u'0')) + QChar(0x00A6);
        lines << AreaCodingLine({left, top, left + 20 + random.bounded(180), top + 20 + random.bounded(180)}, mark);
    }
    return lines;
}

// A project with one picture row holding the area lines; its row is current.
struct PictureRow
{
    // The order of the members matters: they are destroyed from the last up, so rows goes before
    // the dm whose tables it was built on, and the folder is deleted only after both.
    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<ImageRows> rows;
    QString reference;
    QString error;

    // A failed step leaves rows null, which is what callers test before using the row; error then
    // holds whatever message the failing step gave.
    PictureRow(const StoredPicture &picture, const QStringList &lines)
    {
        // These are program-wide settings, so they are pointed into the temporary folder before
        // the data module is made.
        DataFile = dir.filePath(u"TesseraProj.DBF"_s);
        SettingsFile = dir.filePath(u"TesseraProj.nvj"_s);
        dm = std::make_unique<TDM>();
        if (!CreateTable(DataFile, u"R3C_N0,C,10,0,NULL;PIC,BINARY,10,0;"_s, &error) || !dm->Table1.open(DataFile)
            || !dm->OpenSupDB(&error))
            return;
        rows = std::make_unique<ImageRows>(dm->DB1, dm->MMTable);
        if (!rows->AppendPicture(picture, &reference, &error) || !rows->SetInfoLines(lines, &error))
            rows.reset();
    }
};

// The coder's name is the one areaLines writes into its marks; BM_RemoveCode passes it on to the
// visibility test.
void prepareCoder()
{
    CoderName = u"Tulip"_s;
    RightsString = u"11111111111111111111"_s;
}

void BM_AddCodeImage(benchmark::State &state)
{
    prepareCoder();
    const QSize size(2000, 1500);
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(30, 120, 200));
    PictureRow project(EncodePictureImage(image), areaLines(2000, size, 40));
    if (!project.rows) {
        state.SkipWithError(project.error.toStdString().c_str());
        return;
    }
    TMMEditDlg view;
    view.resize(1200, 900);
    // The widget goes through showing and layout as usual, but no window appears on the screen.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::processEvents();
    view.LoadMMFile(project.reference, true);
    view.ShowAreas->setChecked(state.range(0) != 0);
    // Each pass goes back to this list, so a line is always added to 2,000 areas and the list does
    // not grow with the number of passes.
    const QStringList start = view.Memo1;
    for (auto _ : state) {
        state.PauseTiming();
        view.Memo1 = start;
        view.SelectionFrame = {100, 100, 400, 300};
        state.ResumeTiming();
        QStringList lines = view.Memo1;
        lines << NewAreaCodingLine(view.SelectionFrame, u"Code 1"_s, TodayNumber(), CoderName, NewRandomId());
        // The whole list is handed over, not just the new line: the size line, 2,000 areas and the
        // added one, 2,002 lines in all.
        if (!project.rows->SetInfoLines(lines))
            state.SkipWithError("not stored");
        view.Memo1 = lines;
        // The flag and the emptied selection are set before DrawFrame, so that the drawing works
        // from the new lines and without the old frame.
        view.NeedsRender = true;
        view.SelectionFrame = {};
        view.DrawFrame();
        benchmark::DoNotOptimize(view.Marks.size());
    }
}
// The argument reaches the benchmark as state.range(0): 0 leaves ShowAreas unchecked, 1 checks it.
BENCHMARK(BM_AddCodeImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RemoveCode(benchmark::State &state)
{
    prepareCoder();
    const QSize size(2000, 1500);
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(30, 120, 200));
    const QStringList start = areaLines(2000, size, 4);   // each code on 500 lines
    PictureRow project(EncodePictureImage(image), start);
    if (!project.rows) {
        state.SkipWithError(project.error.toStdString().c_str());
        return;
    }
    TMMEditDlg view;
    view.resize(1200, 900);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::processEvents();
    view.LoadMMFile(project.reference, true);
    view.ShowAreas->setChecked(state.range(0) != 0);
    for (auto _ : state) {
        QStringList lines = start;
        // Edits the copy in place and returns how many lines went. The predicate limits the
        // removal to marks visible to the current coder.
        const int removed = RemoveAreaCodes(lines, {u"Code 2"_s}, [](const QString &mark) {
            return IsMarkVisible(mark, CoderName, true, {});
        });
        // With four codes over 2,000 lines, Code 2 stands at i = 2, 6, 10 up to 1998, which is 500
        // lines. Another count means that the benchmark did not measure the intended work, so it
        // is reported as an error.
        if (removed != 500 || !project.rows->SetInfoLines(lines))
            state.SkipWithError("not removed");
        view.Memo1 = lines;
        view.NeedsRender = true;
        view.DrawFrame();
        benchmark::DoNotOptimize(view.Marks.size());
    }
}
BENCHMARK(BM_RemoveCode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TurnJpeg(benchmark::State &state)
{
    const QSize size(4000, 3000);
    QImage image(size, QImage::Format_RGB32);
    // A changing pattern over all 12,000,000 pixels gives the JPEG coder real work; a picture of
    // one colour would compress to very little. Format_RGB32 keeps four bytes a pixel, so a scan
    // line can be written as QRgb values.
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    StoredPicture picture{PictureKind::Jpeg, EncodePictureAs(PictureKind::Jpeg, image, 85), size};
    const QStringList start = areaLines(2000, size, 40);
    PictureRow project(picture, start);
    if (!project.rows) {
        state.SkipWithError(project.error.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        const QByteArray content = project.rows->Content();
        // The quality is worked out from the stored bytes, as it is not kept beside them. The
        // picture was encoded at 85, and the check below fails the run if the estimate differs.
        const int quality = EstimateJpegQuality(content);
        const QImage turned = TurnPicture(DecodeStoredPicture(int(PictureKind::Jpeg), content), 90);
        QStringList lines = start;
        TransformAreaLines(lines, PictureTransform::TurnRight, size, turned.size());
        const StoredPicture stored{PictureKind::Jpeg, EncodePictureAs(PictureKind::Jpeg, turned, quality), turned.size()};
        if (quality != 85 || !project.rows->ReplacePicture(stored, lines))
            state.SkipWithError("not stored");
    }
}
// Three passes are fixed, as each one decodes, turns and encodes a full picture.
BENCHMARK(BM_TurnJpeg)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin when it is constructed. A
    // value already set in the environment is kept, so the run can still be made on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
