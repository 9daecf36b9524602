/*
 * Builds a project from a folder of line files, one case for each. A first pass over the file
 * names fills the labels, because the variables are created with them before the first case is
 * appended; a second pass reads each file, marks its codings as bookmarks and appends the document
 * as RTF. The codebook and the report grow during that pass and go to finish only at the end, so
 * each earlier return ends the import without it.
 */
#include "exchange/import/ethnograph.h"

#include "exchange/import/import_support.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "store/coding/import_codebook.h"
#include "store/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

struct EthnographText
{
    Q_DECLARE_TR_FUNCTIONS(Ethnograph)
};

QString shortName(const QString &file)
{
    return QFileInfo(file).fileName();
}

} // namespace

ImportOutcome ImportE5(const QString &chosenFile, const QString &workFolder, const OutsideImportOptions &options)
{
    ImportOutcome outcome;
    // Cleared here, or a request left from an earlier run would stop this one at its first file.
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    const QString folder = QFileInfo(chosenFile).absolutePath();
    const QStringList files = FilesWithExtension(folder, u"NUM"_s);
    if (files.isEmpty()) {
        outcome.error = EthnographText::tr("The folder %1 holds no numbered-lines file (.NUM).").arg(QDir::toNativeSeparators(folder));
        return outcome;
    }

    LabelCodes names;
    for (const QString &file : files)
        names.codeOf(QFileInfo(file).completeBaseName());
    const QList<NewVariable> variables = {ImportVariable(u"FILE"_s, NewVariableKind::Integer, names.valueLabels()),
                                          ImportVariable(u"CASEID"_s, NewVariableKind::Integer),
                                          ImportVariable(u"DOCUMENT"_s, NewVariableKind::Document)};
    ImportSkeleton import(workFolder, outcome);
    WorkBaseBuilder &builder = import.base();
    if (!import.create(variables))
        return outcome;
    QString error;

    ImportCodebook codebook(options.cycleColours, ImportHueStep::BeforeEachCode);
    const int category = codebook.addCategory(EthnographText::tr("Codebook"));
    QHash<QString, QString> codeNames;   // the code as read -> its name in the codebook
    ImportReport report;
    const ImportMarkNamer markName(options);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &file = files.at(i);
        ShowProgress(EthnographText::tr("Importing %1").arg(shortName(file)), true, 100.0 * double(i) / double(files.size()));
        if (CancelRequested) {
            outcome.stopped = true;
            return outcome;
        }
        // An unreadable line file does not end the import: its problem is reported and its case is
        // still appended, with no lines.
        const EthnographFiles read = ReadEthnographFiles(file);
        for (const QString &problem : read.problems)
            report.add(problem);
        RichTextDocument document;
        SetPlainLines(&document, read.lines);
        QList<MarkPlacement> placements;
        for (const EthnographCoding &coding : read.codings) {
            // Exact spelling is the key, so a code is added to the codebook once however many
            // files use it. This happens before the span is checked: a code none of whose codings
            // can be placed is still in the codebook.
            auto name = codeNames.constFind(coding.code);
            if (name == codeNames.constEnd())
                name = codeNames.insert(coding.code, codebook.nameOf(codebook.addCode(coding.code, category)));
            int from = 0;
            int to = 0;
            // In a document of 7 lines a coding on 5 to 9 fails here; it is reported and the rest
            // go on.
            if (!EthnographLineSpan(&document, int(read.lines.size()), coding.startLine, coding.endLine, from, to)) {
                report.add(EthnographText::tr("%1: %2 on lines %3 to %4 (the document has %n lines)", nullptr, int(read.lines.size()))
                               .arg(shortName(file), coding.code, QString::number(coding.startLine),
                                    QString::number(coding.endLine)));
                continue;
            }
            placements.append({from, to, markName(*name)});
        }
        // Inserted together after the loop, so each span is measured while the document holds no
        // marks.
        if (!placements.isEmpty())
            document.insertMarks(MarkKind::Bookmark, placements);
        // In the order of variables: FILE, CASEID left without a value, DOCUMENT.
        const QVariantList values = {names.find(QFileInfo(file).completeBaseName()), QVariant(),
                                     QString::fromLatin1(WriteRtf(&document))};
        if (!builder.appendCase(values, &error)) {
            outcome.error = EthnographText::tr("The document %1 cannot be stored: %2").arg(shortName(file), error);
            return outcome;
        }
    }
    import.finish(codebook, report);
    return outcome;
}
