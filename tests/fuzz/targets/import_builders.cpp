// The build step after each reader: a whole import from the chosen files into a work folder, where the
// small files that expand to gigabytes do their harm. The first byte chooses the importer: 0 a workbook
// (.xlsx), 1 a workbook (.ods), 2 an XML data file (the level the second byte picks, all its columns),
// 3 a Triple-S survey, 4 a RIS file (every kind found), 5 a Transana export, 6 the program's own XML
// project, 7 a REFI-QDA package, 8 a HyperResearch study, 9 a Stata file, 10 a Transcriber file, 11 an
// ATLAS.ti export, 12 an Ethnograph folder, 13 an N6 project. The files come as a bundle
// (FuzzWriteBundle); the first is the one chosen. Every import passes FuzzCheckImport; the memory stays
// within the run's limit (the budgets that tests may lower are lowered here).

#include "fuzz_support.h"

#include "exchange/import/atlas_ti.h"
#include "exchange/import/delimited_text.h"
#include "exchange/import/ethnograph.h"
#include "exchange/import/hyperresearch.h"
#include "exchange/import/import_support.h"
#include "exchange/import/n6_project.h"
#include "exchange/import/ods_sheet.h"
#include "exchange/import/refi_qda_import.h"
#include "exchange/import/ris_file.h"
#include "exchange/import/sheet_reader.h"
#include "exchange/import/stata_import.h"
#include "exchange/import/transana.h"
#include "exchange/import/transcriber_import.h"
#include "exchange/import/triple_s.h"
#include "exchange/import/xlsx_sheet.h"
#include "exchange/import/xml_data.h"
#include "exchange/import/xml_project.h"

#include <cstdlib>

namespace {

ImportOutcome importSheet(SheetReader &reader, const QString &file, const QString &work)
{
    reader.cellBudget = 20000;
    reader.textBudget = 1 << 20;
    if (!reader.open(file))
        return {false, false, reader.error(), {}};
    return ImportSheet(reader, 0, {}, work);
}

ImportOutcome importXmlData(const QString &file, std::uint8_t choice, const QString &work)
{
    const XmlLevels levels = ReadXmlLevelsFile(file);
    if (!levels.ok)
        return {false, false, levels.error, {}};
    const int level = choice % int(levels.levels.size());
    return ImportXmlData(file, levels, level, XmlLevelColumns(levels, level), work);
}

ImportOutcome importRis(const QString &file, const QString &work)
{
    const RisScan scan = ScanRisFile(file);
    if (!scan.ok)
        return {false, scan.stopped, scan.error, {}};
    RisOptions options;
    options.kinds = scan.found();
    options.mergePages = (scan.records & 1) != 0;
    options.pubYearAsDate = (scan.lines & 1) != 0;
    return ImportRisFile(file, work, scan, options);
}

ImportOutcome run(std::uint8_t importer, std::uint8_t choice, const QString &file, const QString &work)
{
    const OutsideImportOptions outside{QStringLiteral("fuzz"), (choice & 1) != 0};
    switch (importer) {
    case 0: {
        XlsxSheetReader reader;
        return importSheet(reader, file, work);
    }
    case 1: {
        OdsSheetReader reader;
        return importSheet(reader, file, work);
    }
    case 2: return importXmlData(file, choice, work);
    case 3: return ImportTripleS(file, work);
    case 4: return importRis(file, work);
    case 5: return ImportTransana(file, work, outside);
    case 6: return ImportXmlProject(file, work, outside);
    case 7: return ImportQdpxFile(file, work, outside);
    case 8: return ImportHS2(file, work, outside);
    case 9: return ImportStataFile(file, work);
    case 10: return ImportTranscriber(file, work);
    case 11: return ImportAtlas(file, work, {(choice & 1) != 0, {}}).outcome;
    case 12: return ImportE5(file, work, outside);
    default: return ImportN6(file, work, outside);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const FuzzImportFolders folders = FuzzImportScratch();
    const QStringList files = FuzzWriteBundle(FuzzBytes(data + 2, size - 2), folders.input);
    if (files.isEmpty())
        return 0;
    const QStringList before = FuzzFolderListing(folders.input);
    const ImportOutcome outcome = run(std::uint8_t(data[0] % 14), data[1], files.first(), folders.work);
    FuzzCheckImport(folders, before, outcome.ok, outcome.stopped, outcome.error);
    return 0;
}
