/*
 * Turns a study's coding rows into marked documents and pictures, one case for each pair of case
 * and source. The sorted rows are first grouped into documents and their source files located;
 * only then are the variables known, with their labels and the optional IMAGE. After that the
 * codebook is filled, and each located source is converted or added as a picture, marked and
 * appended. A source that is missing or cannot be converted is reported and does not end the
 * import, while a failure to store a case does. The documents point into rows, and rows into the
 * study, so both must stay unchanged to the end.
 */
#include "exchange/import/hyperresearch.h"

#include "exchange/document_conversion.h"
#include "exchange/import/import_support.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/rtl.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/coding/import_codebook.h"
#include "store/progress.h"
#include "store/random_id.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

// The import steps of the HyperRESEARCH import; reading the study file is in hyperresearch.cpp.

namespace {

struct HyperResearchText
{
    Q_DECLARE_TR_FUNCTIONS(HyperResearch)
};

QString shortName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The source file of a source line: its folder and file name, folders separated by "\" or "/", found
// without regard to case; else the file of that name beside the study.
QString sourceFile(const Hs2Source &source, const QString &studyFolder)
{
    QString folder = source.folder;
    folder.replace(u'\\', u'/');
    // Only the part after the last separator is kept: "texts\a.txt" gives "a.txt". A name that
    // ends in a separator gives nothing and counts as not found.
    const QString name = QString(source.fileName).replace(u'\\', u'/').section(u'/', -1);
    if (name.isEmpty())
        return {};
    const QString path = QDir::cleanPath(folder + u'/' + name);
    if (QFileInfo(path).isFile())
        return path;
    if (QDir::isRelativePath(folder)) {
        const QString below = FindPathCaseAside(studyFolder, folder + u'/' + name);
        if (!below.isEmpty() && QFileInfo(below).isFile())
            return below;
    }
    // Also the way out for an absolute folder that does not exist here: a study moved together
    // with its sources still finds them beside it.
    const QString beside = FindPathCaseAside(studyFolder, name);
    return !beside.isEmpty() && QFileInfo(beside).isFile() ? beside : QString();
}

} // namespace

ImportOutcome ImportHS2(const QString &file, const QString &workFolder, const OutsideImportOptions &options)
{
    ImportOutcome outcome;
    // A Stop left over from an earlier import must not end this one.
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    ShowProgress(HyperResearchText::tr("Reading %1").arg(shortName(file)), true, 0);
    QByteArray bytes;
    if (!ReadOutsideFile(file, bytes, &outcome.error))
        return outcome;
    const Hs2Study study = ReadHs2Study(bytes);
    ImportReport report;
    for (const QString &problem : study.problems)
        report.add(problem);

    QStringList problems;
    const QList<Hs2Coding> rows = Hs2Codings(study, problems);
    for (const QString &problem : std::as_const(problems))
        report.add(problem);

    // The documents, one per case and source, with their files.
    struct Document
    {
        QString caseName, source, path;
        bool picture = false;
        QList<const Hs2Coding *> rows;
    };
    QList<Document> documents;
    for (const Hs2Coding &placed : std::as_const(rows)) {
        // Comparing with the last document is enough because Hs2Codings sorts by case, then
        // source; rows out of that order would give the same pair several documents.
        if (documents.isEmpty() || documents.last().caseName != placed.row->caseName
            || documents.last().source != placed.row->source)
            documents.append({placed.row->caseName, placed.row->source, QString(), false, {}});
        // The address is that of the element in rows, since placed is a reference; with a copy it
        // would dangle after this turn of the loop.
        documents.last().rows.append(&placed);
    }
    const QString folder = QFileInfo(file).absolutePath();
    LabelCodes fileCodes;
    LabelCodes caseCodes;
    bool hasPictures = false;
    for (Document &document : documents) {
        const int line = FindSourceLine(study.sources, document.source);
        if (line >= 0) {
            const Hs2Source &source = study.sources.at(line);
            document.path = sourceFile(source, folder);
            // Any type other than exactly "TEXT" counts as a picture. A document with no source
            // line keeps an empty path and is passed over later.
            document.picture = source.type != u"TEXT"_s;
        }
        if (document.path.isEmpty()) {
            report.add(HyperResearchText::tr("%1, %2: the source file was not found; %n codings not placed", nullptr, int(document.rows.size()))
                           .arg(document.caseName, document.source));
            continue;
        }
        // Labels are gathered only for located documents, and before valueLabels is called; the
        // later loop only looks the codes up.
        fileCodes.codeOf(shortName(document.path));
        caseCodes.codeOf(document.caseName);
        hasPictures = hasPictures || document.picture;
    }

    QList<NewVariable> variables = {ImportVariable(u"FILE"_s, NewVariableKind::Integer, fileCodes.valueLabels()),
                                    ImportVariable(u"CASEID"_s, NewVariableKind::Integer, caseCodes.valueLabels()),
                                    ImportVariable(u"DOCUMENT"_s, NewVariableKind::Document)};
    if (hasPictures)
        variables.append(ImportVariable(u"IMAGE"_s, NewVariableKind::Image));
    ImportSkeleton import(workFolder, outcome);
    WorkBaseBuilder &builder = import.base();
    if (!import.create(variables))
        return outcome;
    ImportPictures pictures(builder.dataFile());
    // From here each return discards the pictures, unless finish succeeds and the guard is
    // dismissed. Declared after pictures, the guard runs before that object is destroyed.
    auto discard = qScopeGuard([&pictures] { pictures.discard(); });

    // The codebook: the study's codes; a code that only the rows name joins them.
    ImportCodebook codebook(options.cycleColours, ImportHueStep::BeforeEachCode);
    const int category = codebook.addCategory(HyperResearchText::tr("Codebook"));
    QHash<QString, QString> codeNames;   // the name as read -> its name in the codebook
    const auto codeName = [&](const QString &read) {
        auto name = codeNames.constFind(read);
        if (name == codeNames.constEnd())
            name = codeNames.insert(read, codebook.nameOf(codebook.addCode(read, category)));
        return *name;
    };
    // The study's list goes first, so its codes enter the codebook in their own order; the rows
    // then add just the names not met yet. Codes of rows whose source was not found are added too.
    for (const QString &line : std::as_const(study.codes)) {
        if (!Trim(line).isEmpty())
            codeName(Trim(line));
    }
    for (const Hs2Coding &coding : rows) {
        if (!coding.row->code.isEmpty())
            codeName(coding.row->code);
    }
    // Taken once, so that marks made before and after midnight bear the same day.
    const QString day = TodayNumber();
    const auto markName = [&](const Hs2Row &row, const QString &comment) {
        return CodingMarkNameWithoutMemo(codeName(row.code), day, options.coder, NewRandomId(), comment);
    };

    QString error;
    for (qsizetype d = 0; d < documents.size(); ++d) {
        const Document &document = documents.at(d);
        if (document.path.isEmpty())
            continue;
        ShowProgress(HyperResearchText::tr("Importing %1").arg(shortName(document.path)), true,
                     100.0 * double(d) / double(documents.size()));
        if (CancelRequested) {
            outcome.stopped = true;
            return outcome;
        }
        // Three values, or four when there is a picture; those not set below stay empty.
        QVariantList values(variables.size());
        values[0] = fileCodes.find(shortName(document.path));
        values[1] = caseCodes.find(document.caseName);
        const QString where = document.caseName + u", "_s + document.source;
        if (document.picture) {
            QStringList areas;
            for (const Hs2Coding *placed : document.rows) {
                // The document's kind comes from the source list, the row's from the row itself,
                // and they may differ. Only IMAGE rows were read with four numbers, so this check
                // also keeps n.at(3) in range.
                if (placed->row->type != u"IMAGE"_s) {
                    report.add(HyperResearchText::tr("%1: a text coding of %2 on a picture is not placed").arg(where, placed->row->code));
                    continue;
                }
                const QList<int> &n = placed->numbers;
                areas << AreaCodingLine({n.at(0), n.at(1), n.at(2), n.at(3)}, markName(*placed->row, placed->row->comment));
            }
            QString reference;
            if (pictures.add(document.path, areas, reference, &error)) {
                // Index 3 exists here: a located picture has set hasPictures, which added IMAGE.
                values[3] = reference.toUtf8();
            } else {
                report.add(error);
                report.add(HyperResearchText::tr("%1: %n codings not placed", nullptr, int(document.rows.size())).arg(where));
            }
        } else {
            RichTextDocument text;
            const DocumentConversionResult converted = ConvertDocument(&text, document.path, ConversionOptions());
            if (!converted.ok) {
                report.add(HyperResearchText::tr("%1 cannot be imported: %2").arg(shortName(document.path), converted.reason));
                report.add(HyperResearchText::tr("%1: %n codings not placed", nullptr, int(document.rows.size())).arg(where));
            } else {
                QList<MarkPlacement> placements;
                for (const Hs2Coding *placed : document.rows) {
                    const Hs2Row &row = *placed->row;
                    // TEXT rows carry exactly two numbers, the from and to used below.
                    if (row.type != u"TEXT"_s) {
                        report.add(HyperResearchText::tr("%1: a picture coding of %2 on a text is not placed").arg(where, row.code));
                        continue;
                    }
                    const SegmentSpan span = FindHs2Segment(&text, placed->numbers.at(0), placed->numbers.at(1));
                    if (span.from < 0) {
                        report.add(HyperResearchText::tr("%1: %2 at %3 lies outside the document").arg(where, row.code, row.position));
                        continue;
                    }
                    // A segment whose text was not found says so; its annotation is kept after that.
                    QString comment = row.comment;
                    // The mark stays at the stated place. An annotation "see above" becomes
                    // "Cannot match segment see above".
                    if (!span.matched)
                        comment = HyperResearchText::tr("Cannot match segment") + (comment.isEmpty() ? QString() : u' ' + comment);
                    placements.append({span.from, span.to, markName(row, comment)});
                }
                if (!placements.isEmpty())
                    text.insertMarks(MarkKind::Bookmark, placements);
                values[2] = QString::fromLatin1(WriteRtf(&text));
            }
        }
        // Reached also after a failed conversion or picture, whose case is stored with its FILE
        // and CASEID only.
        if (!builder.appendCase(values, &error)) {
            outcome.error = HyperResearchText::tr("The document %1 cannot be stored: %2").arg(shortName(document.path), error);
            return outcome;
        }
    }
    // Cases with a failed conversion count too, so this means that no source file was located or
    // no row could be used.
    if (builder.caseCount() == 0) {
        outcome.error = HyperResearchText::tr("None of the study's sources could be imported: no project was made.");
        return outcome;
    }
    pictures.close();
    if (import.finish(codebook, report))
        discard.dismiss();
    return outcome;
}
