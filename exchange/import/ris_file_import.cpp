/*
 * Connects the RIS record reader to a file on disk, to the progress display and to the case table
 * being built. Both entry points first clear the shared CancelRequested flag and hide the progress
 * display on every way out. The import takes the scan's result and the user's options, and derives
 * both the variables and each case's values from that same pair, so the two must not change in
 * between. Lines go one by one to the record reader, and a case is appended when a line closes a
 * record.
 */
#include "exchange/import/ris_file.h"

#include "exchange/import/import_skeleton.h"
#include "exchange/import/text_lines.h"
#include "store/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

// The import of a RIS file from disk: its scan and its case table, with progress and Stop. The reading of
// tags, records and values is ris_file.cpp's.

namespace {

struct RisFileText
{
    Q_DECLARE_TR_FUNCTIONS(RisFile)
};

// Shows the progress of a pass over the file; false when the user pressed Stop.
bool showProgress(double share, int pass)
{
    // The two passes share one bar: halfway through pass 1 gives 25, halfway through pass 2 gives
    // 75.
    ShowProgress(QCoreApplication::translate("TImportRISDlg", "Import RIS Data File"), true, 50.0 * (pass - 1 + share));
    return !CancelRequested;
}

} // namespace

RisScan ScanRisFile(const QString &file)
{
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    QFile input(file);
    if (!QFileInfo(file).isFile() || !input.open(QIODevice::ReadOnly)) {
        RisScan scan;
        scan.error = RisFileText::tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(file), input.errorString());
        return scan;
    }
    return ScanRisDevice(input, [](double share) { return showProgress(share, 1); });
}

ImportOutcome ImportRisFile(const QString &file, const QString &workFolder, const RisScan &scan,
                            const RisOptions &options)
{
    ImportOutcome result;
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    const QList<NewVariable> variables = RisVariables(scan, options);
    if (variables.isEmpty()) {
        result.error = RisFileText::tr("No item was chosen.");
        return result;
    }
    QFile input(file);
    if (!QFileInfo(file).isFile() || !input.open(QIODevice::ReadOnly)) {
        result.error = RisFileText::tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(file), input.errorString());
        return result;
    }
    ImportSkeleton import(workFolder, result);
    if (!import.create(variables, RisFileText::tr("Not successful\r\n%1")))
        return result;
    TextLineReader reader(&input);
    RisRecordReader records;
    const auto append = [&] {
        return import.append(RisCaseValues(records.record(), scan, options), [&](const QString &why) {
            return RisFileText::tr("Line %1 cannot be stored: %2").arg(reader.lineNumber()).arg(why);
        });
    };
    // A line that closes no record counts as success without a case; for a closing line the result
    // of append decides.
    const LineWalkEnd end = WalkLines(
        reader, input.size(), [&](const QString &line) { return !records.addLine(line) || append(); },
        [](double share) { return showProgress(share, 2); });
    if (end == LineWalkEnd::Stopped) {
        import.stop();
        return result;
    }
    // Without a reader error the message already in result is kept.
    if (end != LineWalkEnd::Finished) {
        import.fail(reader.error().isEmpty() ? result.error : reader.error());
        return result;
    }
    // A last record without an end line is still open after the walk and must be appended before
    // the table is finished.
    if (records.finish() && !append())
        return result;
    import.finish();
    return result;
}
