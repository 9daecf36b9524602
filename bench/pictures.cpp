// Pictures of image variables at project scale.
//   BM_PackMMTable     "Pack datafile"'s picture pass over 10,000 cases and 10,000 picture rows, 100 of them
//                      unused (under 0.3 s)
//   BM_RefreshGMarks   the image view's marks of a picture with 2,000 area codings built, laid out and drawn
//                      in both margins (under 50 ms)
//   BM_UpdateImage     the coded areas highlighted on a 12-megapixel picture: grey outside 200 areas, code
//                      contours around them (under 0.5 s)

#include "mainwin/forms/image_view.h"
#include "mainwin/picture_transform.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/coding/image_store.h"
#include "store/program_state.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int caseCount = 10000;
constexpr int unusedCount = 100;

// A project in a temporary folder in which each case refers to a picture row of its own. The
// constructor stops at the first step that fails, and the benchmark checks error before it uses
// the project.
struct PictureProject
{
    // Declared before dm so that it is destroyed after it: the tables go first, then the folder
    // that holds their files.
    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
    QString error;

    PictureProject()
    {
        // Both paths are program-wide state, set before the data module is made and its tables are
        // opened.
        DataFile = dir.filePath(u"TesseraProj.DBF"_s);
        SettingsFile = dir.filePath(u"TesseraProj.nvj"_s);
        dm = std::make_unique<TDM>();
        if (!CreateTable(DataFile, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;PIC,BINARY,10,0;"_s, &error)
            || !dm->Table1.open(DataFile) || !dm->OpenSupDB(&error)) {
            // The table's open takes no error argument, so its own message is added here.
            error += dm->Table1.lastError();
            return;
        }
        ImageRows rows(dm->DB1, dm->MMTable);
        // Encoded once outside the loop; all rows store this same small picture, so the project's
        // size comes from the number of rows.
        const StoredPicture picture = EncodePictureImage(QImage(8, 8, QImage::Format_RGB32));
        SideTransaction transaction(dm->DB1);
        for (int i = 0; i < caseCount; ++i) {
            QString reference;
            // The reference that AppendPicture hands back goes into the case's PIC field, and this
            // is what makes the row a used one.
            if (!rows.AppendPicture(picture, &reference, &error) || !dm->Table1.append()
                || !dm->Table1.setValue(u"NAME"_s, u"case %1"_s.arg(i))
                || !dm->Table1.setBlob(dm->Table1.fieldIndex(u"PIC"_s), reference.toUtf8()) || !dm->Table1.post())
                return;
        }
        (void)transaction.commit(&error);
        (void)LoadVarStructure(dm->Table1);
        (void)dm->Table1.first();
    }

    // Appends rows as the constructor does but drops their references, so no case points to them
    // and the next pack has exactly these to remove.
    bool addUnused()
    {
        ImageRows rows(dm->DB1, dm->MMTable);
        const StoredPicture picture = EncodePictureImage(QImage(8, 8, QImage::Format_RGB32));
        SideTransaction transaction(dm->DB1);
        for (int i = 0; i < unusedCount; ++i) {
            QString reference;
            if (!rows.AppendPicture(picture, &reference, &error))
                return false;
        }
        return transaction.commit(&error);
    }
};

void BM_PackMMTable(benchmark::State &state)
{
    // Static because the library may call this function several times while it settles on an
    // iteration count; the 10,000 cases are built only once.
    static PictureProject project;
    if (!project.error.isEmpty()) {
        state.SkipWithError(project.error.toStdString().c_str());
        return;
    }
    ImageRows rows(project.dm->DB1, project.dm->MMTable);
    for (auto _ : state) {
        // Each pack removes the unused rows, so every iteration needs 100 new ones. They are added
        // with the clock stopped.
        state.PauseTiming();
        if (!project.addUnused()) {
            state.SkipWithError("the unused pictures were not added");
            return;
        }
        state.ResumeTiming();
        QString error;
        if (rows.PackMMTable(project.dm->Table1, &error) != unusedCount)
            state.SkipWithError("the unused pictures were not all dropped");
    }
}
BENCHMARK(BM_PackMMTable)->Unit(benchmark::kMillisecond);

// The first line holds the picture's size and the codings follow from index 1. The fixed seed
// gives the same areas in every run.
QStringList areaLines(int count, QSize picture)
{
    QRandomGenerator random(28);
    QStringList lines = {u"1\t%1\t%2"_s.arg(picture.width()).arg(picture.height())};
    for (int i = 0; i < count; ++i) {
        // Keeping 200 pixels free leaves room for the largest area, 199 pixels: in a width of
        // 2000, left is at most 1799 and right at most 1998. The picture must be larger than 200
        // pixels each way.
        const int left = random.bounded(picture.width() - 200);
        const int top = random.bounded(picture.height() - 200);
        // The areas share 40 code names, while the nine-digit number taken from i keeps every mark
        // different.
        const QString mark = u"Code %1:45000&Tulip%%^%2"_s.arg(random.bounded(40)).arg(i, 9, 10, QChar(u'0'))
                             + QChar(0x00A6);
        lines << AreaCodingLine({left, top, left + 20 + random.bounded(180), top + 20 + random.bounded(180)}, mark);
    }
    return lines;
}

void BM_RefreshGMarks(benchmark::State &state)
{
    CoderName = u"Tulip"_s;
    RightsString = u"11111111111111111111"_s;
    TMMEditDlg view;
    view.resize(1200, 900);
    // The view goes through showing and layout without appearing on the screen. Handling the
    // pending events here keeps that first work out of the timed loop.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::processEvents();
    view.Memo1 = areaLines(2000, {2000, 1500});
    for (auto _ : state) {
        view.RefreshGMarks();
        benchmark::DoNotOptimize(view.Marks.size());
    }
}
BENCHMARK(BM_RefreshGMarks)->Unit(benchmark::kMillisecond);

void BM_UpdateImage(benchmark::State &state)
{
    const QSize size(4000, 3000);
    QList<HighlightArea> areas;
    const QStringList lines = areaLines(200, size);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const AreaRect r = GetRectangle(lines.at(i));
        areas << MakeHighlightArea(r.left, r.top, r.right, r.bottom, AreaCodeOf(AreaMarkOf(lines.at(i))), 0x00FF00);
    }
    HighlightSettings settings;   // grey outside, code contours of 2 pixels
    QImage original(size, QImage::Format_RGB32);
    original.fill(qRgb(30, 120, 200));
    for (auto _ : state) {
        // RenderHighlight draws into the image it is given, so each iteration needs an unmarked
        // one. copy() duplicates all 12 million pixels, which is why it runs with the clock
        // stopped.
        state.PauseTiming();
        QImage image = original.copy();
        state.ResumeTiming();
        RenderHighlight(image, areas, settings);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_UpdateImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // A platform chosen by the caller is kept. The variable must be set before the application is
    // made, as Qt picks its platform plugin then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The image view is a widget, so this has to be a QApplication and has to exist before the
    // benchmarks run.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
