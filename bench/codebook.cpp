// Coding marks and the codebook at project scale.
//   BM_ReadDocuments          every document of 10,000 cases (about 20 kB of RTF each) read from the table
//   BM_GetBookmarkNames       the same walk listing each document's coding marks (under 0.5 s in all)
//   BM_LoadCodebook           a codebook of 5,000 codes read from the settings, CODES tree and code box
//                             filled (under 50 ms)
//   BM_SaveCodebook           the same codebook written into the settings file (under 50 ms)

#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/forms/codebook_views.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/coding/codebook_model.h"
#include "store/coding/codebook_storage.h"
#include "store/coding/coding_marks.h"
#include "store/project/data_module.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Times walks over stored documents and the loading, parsing, showing and saving of a codebook.
// Two fixtures supply the data: documents() gives a table of generated RTF, project() a main
// window whose codebook was read back from a settings file. Each is built at the first call and
// shared by later benchmarks, and the calls stand before the timed loops, so building is not
// measured. main creates the QApplication before either fixture and releases both while it still
// exists.
constexpr int caseCount = 10000;
constexpr int documentBytes = 20 * 1024;
constexpr int codingsPerDocument = 20;
constexpr int codeCount = 5000;
// codeCount must stay a multiple of this: 5000 / 100 gives 50 codes per category, and a remainder
// would be dropped by the integer division.
constexpr int categoryCount = 100;

// The caller's generator is advanced by each call, so successive documents differ while a fixed
// seed repeats the whole series.
QByteArray makeDocument(QRandomGenerator &random)
{
    static const char *words[] = {"interview", "respondent", "the", "and", "{\\b coding}", "we", "said", "because",
                                  "school", "family", "work", "time", "really", "think", "\\par"};
    QByteArray document = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0 Arial;}}\\f0 ";
    // One part more than there are codings, so the last one still fits: 20480 / 21 = 975, which
    // puts the thresholds at 975, 1950 and so on to 19500, below the 20480 where the loop ends.
    const int step = documentBytes / (codingsPerDocument + 1);
    int coding = 0;
    while (document.size() < documentBytes) {
        if (document.size() > (coding + 1) * step && coding < codingsPerDocument) {
            // Start and end marks carry the same name because RTF pairs bookmarks by name. The
            // random base-36 part tells apart codings that draw the same code number; a 32-bit
            // value needs at most 7 such digits, so left(9) cuts nothing.
            const QByteArray name = "Code " + QByteArray::number(random.bounded(codeCount)) + ":45000&Tulip%^"
                                    + QByteArray::number(random.generate(), 36).left(9) + "-000\\'a6";
            document += "{\\*\\bkmkstart " + name + "}coded text{\\*\\bkmkend " + name + "} ";
            ++coding;
        }
        // A word is added on every pass, with or without a coding, so the text passes
        // documentBytes by no more than the last word and its space before the closing brace.
        document += words[random.bounded(int(std::size(words)))];
        document += ' ';
    }
    document += '}';
    return document;
}

// The case table of 10,000 documents, made at first use.
struct Documents
{
    // Declared before the table so that it is destroyed after it: the folder is removed only when
    // the table object is gone.
    QTemporaryDir dir;
    DbfTable table;
    int documentField = -1;

    Documents()
    {
        const QString file = dir.filePath(u"TesseraProj.DBF"_s);
        QString error;
        // The table is opened only if it was created. Either step can fail, so the message joins
        // both error texts.
        if (!CreateTable(file, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;DOC,BINARY,10,0;"_s, &error) || !table.open(file))
            qFatal("cannot make the case table: %s", qPrintable(error + table.lastError()));
        documentField = table.fieldIndex(u"DOC"_s);
        // A fixed seed gives the same documents in every run, which keeps figures comparable.
        QRandomGenerator random(11);
        table.disableControls();
        for (int i = 0; i < caseCount; ++i) {
            // The chain stops at the first step that fails, and qFatal then ends the program, so
            // no benchmark runs on a partly filled table.
            if (!table.append() || !table.setValue(u"NAME"_s, u"Person %1"_s.arg(i))
                || !table.setBlob(documentField, makeDocument(random)) || !table.post())
                qFatal("cannot add a case: %s", qPrintable(table.lastError()));
        }
        table.enableControls();
    }
};

// An open project whose settings hold a codebook of 100 categories of 50 codes, each with a description.
struct Project
{
    // Members are destroyed in reverse order: the window first, then the data module, then the
    // folder with the files.
    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TMain> window;

    Project()
    {
        // These are globals, so they are set before TDM and TMain are constructed; anything read
        // during construction then refers to this project.
        RightsString = QString(kRightsLength, u'1');
        DataFile = dir.filePath(u"TesseraProj.DBF"_s);
        SettingsFile = dir.filePath(u"TesseraProj.nvj"_s);
        QFile settings(SettingsFile);
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[OPTIONS]\r\nDescription=Case #{CASENUM}\r\n");
        // Closing flushes the text to disk before SaveCodebook works on the same path.
        settings.close();
        dm = std::make_unique<TDM>();
        window = std::make_unique<TMain>();
        QRandomGenerator random(13);
        CodebookModel model;
        for (int c = 0; c < categoryCount; ++c) {
            CodebookItem category;
            category.text = u"Category %1"_s.arg(c);
            // The returned index is the parent for the codes added below; -1 puts the category
            // itself at the top level.
            const int parent = model.addItem(-1, category);
            for (int k = 0; k < codeCount / categoryCount; ++k) {
                CodebookItem code;
                // Numbers run on across categories: c = 3 and k = 7 give Code 157. The names cover
                // 0 to 4999, the same range makeDocument draws from.
                code.text = u"Code %1"_s.arg(c * (codeCount / categoryCount) + k);
                code.state = 2;
                // The bound is exclusive, so colours lie between 0 and 0xFFFFFF.
                code.colour = WinColor(random.bounded(0x1000000));
                code.columns[DescriptionColumn] = u"What the respondent says about this theme, in a sentence or two "
                                                  u"that a coder reads before applying the code."_s;
                model.addItem(parent, code);
            }
        }
        // The local model reaches the window only through the file: it is saved here, then the
        // views are loaded from the settings.
        if (!SaveCodebook(model, SettingsFile))
            qFatal("cannot write the codebook");
        window->Codes().LoadCodebookViews();
    }
};

std::unique_ptr<Documents> s_documents;
std::unique_ptr<Project> s_project;

Documents &documents()
{
    if (!s_documents)
        s_documents = std::make_unique<Documents>();
    return *s_documents;
}

Project &project()
{
    if (!s_project)
        s_project = std::make_unique<Project>();
    return *s_project;
}

void BM_ReadDocuments(benchmark::State &state)
{
    Documents &p = documents();
    DbfTable &table = p.table;
    for (auto _ : state) {
        qsizetype bytes = 0;
        // Record numbers start at 1, so the last one equals caseCount.
        for (int record = 1; record <= caseCount; ++record) {
            if (table.gotoRecord(record))
                bytes += table.blob(p.documentField).size();
        }
        // Using the sum keeps the compiler from dropping it as an unused result.
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadDocuments)->Unit(benchmark::kMillisecond);

void BM_GetBookmarkNames(benchmark::State &state)
{
    Documents &p = documents();
    DbfTable &table = p.table;
    qsizetype marks = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports the marks of one walk and not a total that
        // grows with the iterations.
        marks = 0;
        QStringList names;
        for (int record = 1; record <= caseCount; ++record) {
            if (!table.gotoRecord(record))
                continue;
            // The list is reused from record to record, so the sum holds only as long as this call
            // replaces its contents instead of adding to them.
            GetBookmarkNames(table.blob(p.documentField), names);
            marks += names.size();
        }
    }
    state.counters["marks"] = double(marks);
}
BENCHMARK(BM_GetBookmarkNames)->Unit(benchmark::kMillisecond);

void BM_LoadCodebook(benchmark::State &state)
{
    Project &p = project();
    for (auto _ : state) {
        // Clearing is part of the measured time and makes each load start from emptied views.
        p.window->Codes().ClearCodebookViews();
        p.window->Codes().LoadCodebookViews();
    }
    // The fixture adds 100 categories and 5,000 codes, 5,100 items in all; the tree figure counts
    // top-level entries only. Both show whether the load really filled the views.
    state.counters["items"] = double(p.window->ProjectCodebook()->count());
    state.counters["tree"] = double(p.window->findChild<QTreeWidget *>(u"CodeList"_s)->topLevelItemCount());
}
BENCHMARK(BM_LoadCodebook)->Unit(benchmark::kMillisecond);

void BM_ParseCodebookOnly(benchmark::State &state)
{
    Project &p = project();
    // The lines are taken before the loop, so neither producing them nor reading the file is
    // timed.
    const QStringList lines = p.window->ProjectCodebook()->CodebookLines();
    CodebookModel model;
    for (auto _ : state)
        model.ParseCodebook(lines, false);
}
BENCHMARK(BM_ParseCodebookOnly)->Unit(benchmark::kMillisecond);

void BM_FillCodeTreeOnly(benchmark::State &state)
{
    Project &p = project();
    // Loaded again so that the result does not depend on which benchmarks ran before. Emptying the
    // tree is timed along with filling it.
    p.window->Codes().LoadCodebookViews();
    auto *tree = p.window->findChild<QTreeWidget *>(u"CodeList"_s);
    for (auto _ : state) {
        tree->clear();
        FillCodebookTree(tree, *p.window->ProjectCodebook());
    }
}
BENCHMARK(BM_FillCodeTreeOnly)->Unit(benchmark::kMillisecond);

void BM_SaveCodebook(benchmark::State &state)
{
    Project &p = project();
    p.window->Codes().LoadCodebookViews();
    for (auto _ : state) {
        // A failed write is reported as an error of the benchmark, so its time does not pass for a
        // valid figure.
        if (!p.window->Codes().SaveCode())
            state.SkipWithError("the codebook was not written");
    }
}
BENCHMARK(BM_SaveCodebook)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already taken the Qt options out of argc and argv, and this call takes out
    // the benchmark library's own.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Left to static destruction, the window would be deleted after main returns, when the
    // QApplication its widgets need is already gone.
    s_project.reset();
    s_documents.reset();
    return 0;
}
