#include "exchange/import/ris_file.h"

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

QString tr(const char *text)
{
    return QCoreApplication::translate("RisFile", text);
}

// Shows the progress of a pass over the file; false when the user pressed Stop.
bool showProgress(double share, int pass)
{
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
        scan.error = tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(file), input.errorString());
        return scan;
    }
    return ScanRisDevice(input, [](double share) { return showProgress(share, 1); });
}

RisImportResult ImportRisFile(const QString &file, const QString &workFolder, const RisScan &scan,
                              const RisOptions &options)
{
    RisImportResult result;
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    const QList<NewVariable> variables = RisVariables(scan, options);
    if (variables.isEmpty()) {
        result.error = tr("No item was chosen.");
        return result;
    }
    QFile input(file);
    if (!QFileInfo(file).isFile() || !input.open(QIODevice::ReadOnly)) {
        result.error = tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(file), input.errorString());
        return result;
    }
    WorkBaseBuilder builder(workFolder);
    QString error;
    if (!builder.create(variables, &error)) {
        result.error = tr("Not successful") + u"\r\n"_s + error;
        return result;
    }
    TextLineReader reader(&input);
    RisRecordReader records;
    const auto append = [&] {
        if (builder.appendCase(RisCaseValues(records.record(), scan, options), &error))
            return true;
        builder.discard();
        result.error = tr("Line %1 cannot be stored: %2").arg(reader.lineNumber()).arg(error);
        return false;
    };
    const LineWalkEnd end = WalkLines(
        reader, input.size(), [&](const QString &line) { return !records.addLine(line) || append(); },
        [](double share) { return showProgress(share, 2); });
    if (end != LineWalkEnd::Finished) {
        builder.discard();   // a failed append discarded already; once more does no harm
        result.stopped = end == LineWalkEnd::Stopped;
        if (!reader.error().isEmpty())
            result.error = reader.error();
        return result;
    }
    if (records.finish() && !append())
        return result;
    if (!builder.finish(&error)) {
        builder.discard();
        result.error = error;
        return result;
    }
    result.ok = true;
    result.cases = builder.caseCount();
    return result;
}
