// The walks over every case's codings, at project scale: 10,000 cases, each with a 20 kB document holding 20
// codings (about 270 MB of RTF in all).
//   reading every document           the yardstick: what any walk pays to visit the documents
//   "Retrieve Misplaced Codes..."    every code looked up, empty codings counted (the codebook knows none),
//                                    and the second pass that deletes empty codings (there are none)
//   "Clear all Codings..."           every coding removed and every document written back
// The goal: each walk under 10 s.

#include "coded_rtf.h"

#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/coding/coding_maintenance.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int CaseCount = 10000;
constexpr qsizetype DocumentCharacters = 20000;
constexpr int CodingsPerDocument = 20;
constexpr double GoalSeconds = 10.0;

double seconds(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e9;
}

void report(const char *what, double taken, bool goal)
{
    std::printf("  %-34s %7.2f s%s\n", what, taken, goal ? (taken < GoalSeconds ? "   met" : "   missed") : "");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    DataFile = dir.filePath(u"TesseraProj.DBF"_s);
    QString error;
    if (!CreateTable(DataFile, u"R3C_N0,C,10,0,NULL;NAME,C,40,0,NULL;DOC,BINARY,10,0;"_s, &error)) {
        std::printf("the table could not be made: %s\n", qPrintable(error));
        return 1;
    }
    auto dm = std::make_unique<TDM>();
    DbfTable &table = dm->Table1;
    bool ok = table.open(DataFile);
    // 64 different documents, dealt out over the cases.
    QList<QByteArray> documents;
    for (quint32 seed = 1; seed <= 64; ++seed)
        documents.append(MakeRtf(DocumentCharacters, CodingsPerDocument, seed));
    qint64 bytes = 0;
    for (int number = 0; ok && number < CaseCount; ++number) {
        const QByteArray &document = documents.at(number % documents.size());
        bytes += document.size();
        ok = table.append() && table.setValue(0, u"^%1"_s.arg(number, 9, 10, QLatin1Char('0')))
             && table.setValue(1, u"Case number %1"_s.arg(number)) && table.setBlob(2, document) && table.post();
    }
    ok = ok && LoadVarStructure(table);
    if (!ok) {
        std::printf("the project could not be built: %s\n", qPrintable(table.lastError()));
        return 1;
    }
    std::printf("%d cases, %.0f MB of RTF, %d codings a document; goal %.0f s a walk\n\n", CaseCount,
                double(bytes) / 1e6, CodingsPerDocument, GoalSeconds);

    QElapsedTimer clock;
    clock.start();
    qint64 read = 0;
    for (bool more = table.first(); more && !table.eof(); more = table.next())
        read += table.blob(2).size();
    report("reading every document", seconds(clock), false);

    int progressCalls = 0;
    const CodingWalkProgress progress = [&progressCalls](int, int) { return ++progressCalls > 0; };
    clock.restart();
    const MisplacedCodesScan scan = FindMisplacedCodes(table, nullptr, {}, progress);
    report("Retrieve Misplaced Codes (scan)", seconds(clock), true);
    std::printf("      %lld codes lost, %d empty codings\n", static_cast<long long>(scan.lostCodes.size()),
                scan.emptyCodings);

    clock.restart();
    const CodingWalkResult emptied = DeleteEmptyCodings(table, progress);
    report("deleting empty codings (none)", seconds(clock), true);
    std::printf("      %d documents written\n", emptied.documents);

    clock.restart();
    const CodingWalkResult cleared = ClearAllCodings(table, nullptr, progress);
    report("Clear all Codings", seconds(clock), true);
    std::printf("      %d documents written, %d codings removed%s\n", cleared.documents, cleared.marks,
                cleared.ok ? "" : " (failed)");
    (void)read;
    return cleared.ok && scan.ok ? 0 : 1;
}
