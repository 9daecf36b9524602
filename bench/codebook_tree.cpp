// Moving an item in the codebook tree at project scale.
//   BM_DropMoveCode           a code dropped on a code of another category in a codebook of 5,000 codes
//                             (100 categories): the move with its virtual-group states, the tree filled
//                             again and the codebook written into the settings file (under 50 ms)

#include "mainwin/forms/codebook_views.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/codebook_model.h"
#include "store/coding/codebook_storage.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int codeCount = 5000;
constexpr int categoryCount = 100;

void BM_DropMoveCode(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(u"TesseraProj.NVJ"_s);
    {
        QFile file(settings);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no settings file");
            return;
        }
        file.write("[OPTIONS]\r\nDescription=Case\r\n\r\n[CODES]\r\n");
    }
    CodebookModel model;
    for (int c = 0; c < categoryCount; ++c) {
        CodebookItem category;
        category.text = u"Category "_s + QString::number(c);
        category.state = c % 10 == 0 ? 6 : 0;
        category.checked = category.state == 6;
        const int parent = model.addItem(-1, category);
        for (int i = 0; i < codeCount / categoryCount; ++i) {
            CodebookItem code;
            code.text = u"Code "_s + QString::number(c * (codeCount / categoryCount) + i);
            code.state = category.state == 6 ? 3 : 2;
            code.checked = code.state == 3;
            code.columns[DescriptionColumn] = u"What the code stands for"_s;
            model.addItem(parent, code);
        }
    }
    QTreeWidget tree;
    FillCodebookTree(&tree, model);
    int round = 0;
    for (auto _ : state) {
        // From the middle of the book to a code far away, in and out of virtual groups.
        const int dragged = 1 + (round * 37) % (model.count() - 1);
        const int target = (dragged + model.count() / 2) % model.count();
        ++round;
        (void)MoveCodebookItem(model, dragged, target);
        FillCodebookTree(&tree, model);
        if (!SaveCodebook(model, settings))
            state.SkipWithError("the codebook was not written");
    }
}
BENCHMARK(BM_DropMoveCode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
