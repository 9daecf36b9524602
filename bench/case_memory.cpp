// What one case costs in memory once its project is open in the main window, for short and long records:
// projects of text records (74, 215 and 1,000 bytes) at two counts of cases each, opened through the main
// window's Open as a user opens them (the package unpacked, the case table read, the table's order and the
// case list built, the tree filled), in list display and in tree display. The peak memory the opening adds,
// less its record, divided by the cases, is what a case costs beyond its record; opening refuses a table whose
// cases would cost more than CaseMemoryBudget with CaseListBytesPerCase beside each record
// (store/project/project_lifecycle.h). The last lines print each shape's cost beside the allowance and fail
// (exit 1) when a case costs more than the allowance or a project does not open.
//
//   bench_case_memory [cases]   the larger count (default 400,000, at most nine tenths of what opening takes;
//                               the smaller is half of it)

#include "counting_answerer.h"
#include "peak_memory.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/project/data_module.h"
#include "store/project/project_creation.h"
#include "store/project/project_lifecycle.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/user_prompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Shape
{
    const char *name;
    QList<int> widths;   // the text fields after the case id
};

QList<NewVariable> variablesOf(const Shape &shape)
{
    QList<NewVariable> variables;
    for (qsizetype i = 0; i < shape.widths.size(); ++i)
        variables.append({u"TEXT%1"_s.arg(i + 1), NewVariableKind::Text, shape.widths.at(i)});
    return variables;
}

// The record length of a table of the shape; 0 when none can be made.
int recordLengthOf(const Shape &shape)
{
    if (!ClearImportWorkFolder())
        return 0;
    WorkBaseBuilder builder(ImportWorkFolder());
    qint64 records = 0;
    int recordLength = 0;
    const bool read = builder.create(variablesOf(shape)) && ReadCaseTableShape(builder.dataFile(), &records, &recordLength);
    builder.discard();
    return read ? recordLength : 0;
}

// A package of cases records of the shape, in the list display or the tree display; '' when it cannot be made.
QString makePackage(const QTemporaryDir &home, const Shape &shape, int cases, bool tree)
{
    if (!ClearImportWorkFolder())
        return {};
    const QList<NewVariable> variables = variablesOf(shape);
    WorkBaseBuilder builder(ImportWorkFolder());
    if (!builder.create(variables))
        return {};
    QVariantList values(variables.size());
    for (int c = 0; c < cases; ++c) {
        for (qsizetype i = 0; i < variables.size(); ++i)
            values[i] = u"Respondent %1 answered question %2 at length"_s.arg(c).arg(i + 1).left(shape.widths.at(i));
        if (!builder.appendCase(values))
            return {};
    }
    if (!builder.finish())
        return {};
    QString settings = builder.dataFile();
    if (!CreateSettingsIfMissing(settings))
        return {};
    IniFile ini(settings);
    if (!ini.load() || !ini.writeBool(u"OPTIONS"_s, u"Case Tree"_s, tree) || !ini.save())
        return {};
    const QString package = home.filePath(u"%1 %2 %3.tsp"_s.arg(QString::fromLatin1(shape.name)).arg(cases).arg(tree));
    const NewProjectResult packed = PackageNewProject({ImportWorkFolder(), package, {}, {}});
    return packed.ok ? packed.package : QString();
}

// One round of the event loop, with the windows deleted later gone.
void settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The peak memory in kB that opening the package in the window adds; -1 when it did not open.
long openingPeak(TMain &window, const QString &package, int cases)
{
    settle();
    malloc_trim(0);
    const long base = CurrentKilobytes();
    ResetPeak();
    const bool opened = window.Project().OpenTheFile(package);
    settle();
    const long added = PeakKilobytes() - base;
    const bool whole = opened && DM->Table1.isOpen() && DM->Table1.recordCount() == cases;
    (void)window.Project().CloseThefile();   // nothing changed: nothing to save
    settle();
    QFile::remove(package);
    return whole ? added : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int larger = argc > 1 ? std::max(2000, atoi(argv[1])) : 400000;
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    InitMiscPaths();
    QDir().mkpath(WorkingFolder);
    QDir().mkpath(ScratchFolder);
    if (!LockWorkingFolder())
        qFatal("cannot lock the working folder");
    CountingAnswerer answerer;
    SetPromptAnswerer(&answerer);

    const Shape shapes[] = {{"short", {62}}, {"medium", {100, 103}}, {"long", {250, 250, 250, 237}}};
    bool ok = true;
    double costliest = 0;
    {
        TDM dataModule;
        TMain window;
        window.resize(1200, 900);
        window.show();
        for (int round = 0; round < 100000 && !window.FirstActivationDone(); ++round)
            settle();
        for (const bool tree : {false, true}) {
            for (const Shape &shape : shapes) {
                // Both counts open: the larger is at most nine tenths of the most that opening takes.
                const int recordLength = recordLengthOf(shape);
                const int most = int(std::min<qint64>(larger, MostOpenableCases(recordLength) * 9 / 10));
                const int counts[2] = {most / 2, most};
                long peaks[2] = {0, 0};
                for (int i = 0; i < 2; ++i) {
                    const QString package = recordLength > 0 ? makePackage(home, shape, counts[i], tree) : QString();
                    peaks[i] = package.isEmpty() ? -1 : openingPeak(window, package, counts[i]);
                }
                if (peaks[0] < 0 || peaks[1] < 0) {
                    std::printf("FAILED: a project of %s records (%s display) did not open\n", shape.name,
                                tree ? "tree" : "list");
                    ok = false;
                    continue;
                }
                const double perCase = double(peaks[1] - peaks[0]) * 1024.0 / double(counts[1] - counts[0]);
                const double beyond = perCase - recordLength;
                costliest = std::max(costliest, beyond);
                std::printf("%s records of %d bytes, %s display: opening %d cases adds %.0f MB, %d cases %.0f MB; "
                            "a case costs %.0f bytes, %.0f beyond its record\n",
                            shape.name, recordLength, tree ? "tree" : "list", counts[0], double(peaks[0]) / 1024,
                            counts[1], double(peaks[1]) / 1024, perCase, beyond);
            }
        }
        window.close();
        settle();
    }
    SetPromptAnswerer(nullptr);
    UnlockWorkingFolder();
    std::printf("a case costs at most %.0f bytes beyond its record; the allowance is %lld (CaseListBytesPerCase)\n",
                costliest, static_cast<long long>(CaseListBytesPerCase));
    if (costliest > double(CaseListBytesPerCase)) {
        std::printf("FAILED: a case costs more than the allowance: opening may take more than CaseMemoryBudget\n");
        ok = false;
    }
    if (answerer.messages > 0) {
        std::printf("FAILED: %d message box(es) were shown\n", answerer.messages);
        ok = false;
    }
    return ok ? 0 : 1;
}
