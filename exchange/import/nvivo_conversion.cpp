#include "exchange/import/nvivo_conversion.h"

#include "exchange/document_conversion.h"
#include "exchange/import/import_support.h"
#include "exchange/import/nvivo_placement.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/rtl.h"
#include "store/coding/image_store.h"
#include "store/coding/import_codebook.h"
#include "store/ini_file.h"
#include "store/progress.h"
#include "store/project/variables.h"
#include "store/text/utf8_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct NVivoText
{
    Q_DECLARE_TR_FUNCTIONS(NVivo)
};

// The exported files a conversion reads, by their extension without regard to case.
const QSet<QString> DocumentSuffixes = {u"rtf"_s, u"doc"_s, u"docx"_s, u"pdf"_s, u"txt"_s};
const QString PictureSuffix = u"jpg"_s;

QStringList filesOf(const QString &folder, const std::function<bool(const QString &suffix)> &wanted)
{
    QStringList files;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (wanted(entry.suffix().toLower()))
            files.append(entry.absoluteFilePath());
    }
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        const int order = QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return files;
}

QString shortName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// A document as its text and paragraphs, each paragraph end one character.
NodeDocument nodeDocumentOf(const QTextDocument &document)
{
    QList<int> starts;
    starts.reserve(document.blockCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        starts.append(block.position());
    return NodeDocument(DocumentPositionText(&document, u'\n'), starts);
}

// The plain lines of a node report: its paragraphs, and the lines a line break makes within them.
QStringList reportLines(const QTextDocument &document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += BlockPlainText(block).split(QChar::LineSeparator);
    return lines;
}

// Deletes the name header: the document's first paragraph and the empty one after it. A second paragraph
// that holds text is the document's own (a PDF's text comes without the empty line) and stays.
void removeHeader(QTextDocument &document)
{
    QTextBlock end = document.begin().next();
    if (end.isValid() && Trim(end.text()).isEmpty())
        end = end.next();
    QTextCursor cursor(&document);
    if (end.isValid())
        cursor.setPosition(end.position(), QTextCursor::KeepAnchor);
    else
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// One exported document or picture: a case of the new project.
struct ExportedCase
{
    QString name;            // the file name without extension
    QString document;        // the document file; '' for a picture alone
    QString picture;         // the picture file; '' when none
    QByteArray rtf;          // the converted document without its header, compressed; empty when none
    bool converted = false;  // the document could be read
    int type = 0;            // DOCTYPE
    QList<NVivoPassage> passages;
};

// The area codings of one case's picture and the passages they stand for, and how many passages of its
// document were placed.
struct NodeCodings
{
    QStringList areas;
    QList<NVivoPassage> areaPassages;
    int placed = 0;
};

// Places the passages of one exported case: a region of its picture becomes an area coding line, a
// passage of its document a bookmark over the text found again from its words and paragraph
// (PlaceNodePassage), the document's rtf rewritten with them. A passage that cannot be placed goes to
// unplaced. False when the document cannot be read back.
bool AssignNodeCodings(const ExportedCase &exported, QByteArray &rtf, const QHash<QString, QString> &codeOfNode,
                       const ImportMarkNamer &markName, const std::function<void(const NVivoPassage &)> &unplaced,
                       NodeCodings &codings)
{
    QList<MarkPlacement> placements;
    std::optional<RichTextDocument> document;
    std::optional<NodeDocument> text;
    for (const NVivoPassage &passage : std::as_const(exported.passages)) {
        const QString code = codeOfNode.value(passage.node.toLower());
        // Digits and punctuation make a region only of a picture; in a document they are text.
        AreaRect rect;
        if (!exported.picture.isEmpty() && ReadNVivoRegion(passage.text, rect.left, rect.top, rect.right, rect.bottom)) {
            codings.areas.append(AreaCodingLine(rect, markName(code)));
            codings.areaPassages.append(passage);
            continue;
        }
        if (!exported.converted) {
            unplaced(passage);
            continue;
        }
        if (!document) {
            document.emplace();
            if (!ReadRtf(rtf, &*document).ok)
                return false;
            text.emplace(nodeDocumentOf(*document));
        }
        const NodeSpan span = PlaceNodePassage(*text, passage.text, passage.paragraph);
        if (span.placing != NodePlacing::Placed) {
            unplaced(passage);
            continue;
        }
        placements.append({span.from, span.to, markName(code)});
    }
    if (!placements.isEmpty()) {
        document->insertMarks(MarkKind::Bookmark, placements);
        rtf = WriteRtf(&*document);
    }
    codings.placed = int(placements.size());
    return true;
}

} // namespace

QString NVivoExportFolder(const QString &projectFile, const QString &name)
{
    const QString found = FindPathCaseAside(QFileInfo(projectFile).absolutePath(), name);
    return !found.isEmpty() && QFileInfo(found).isDir() ? found : QString();
}

QString NVivoExportsMissing(const QString &projectFile)
{
    if (NVivoExportFolder(projectFile, u"Documents"_s).isEmpty())
        return NVivoText::tr("Documents folder not found!");
    if (NVivoExportFolder(projectFile, u"Nodes"_s).isEmpty())
        return NVivoText::tr("Nodes folder not found!");
    return {};
}

NVivoConversion ConvertNVivoProject(const QString &projectFile, const QString &workFolder, const NVivoOptions &options)
{
    NVivoConversion result;
    ImportOutcome &outcome = result.outcome;
    result.lastHue = options.firstHue;
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    const auto status = [&options](const QString &step, int percent) {
        if (options.status)
            options.status(step, percent);
    };
    ImportReport report;
    // Shows the step reached on the progress box and the wizard's status line; true when the user stopped.
    const auto stepStopped = [&](const QString &step, const QString &message, qsizetype done, qsizetype count) {
        const int percent = count > 0 ? int(100 * done / count) : 0;
        ShowProgress(message, true, percent);
        status(step, percent);
        outcome.stopped = outcome.stopped || CancelRequested;
        return outcome.stopped;
    };
    const auto conversionFailed = [&report](const QString &file, const DocumentConversionResult &converted) {
        report.add(NVivoText::tr("Importation of %1 failed!").arg(shortName(file))
                   + (converted.reason.isEmpty() ? QString() : u" ("_s + converted.reason + u')'));
    };

    outcome.error = NVivoExportsMissing(projectFile);
    if (!outcome.error.isEmpty())
        return result;
    const QString documentsFolder = NVivoExportFolder(projectFile, u"Documents"_s);
    const QString nodesFolder = NVivoExportFolder(projectFile, u"Nodes"_s);
    const auto isDocument = [](const QString &suffix) { return DocumentSuffixes.contains(suffix); };
    const QStringList documentFiles = filesOf(documentsFolder, isDocument);
    const QStringList pictureFiles = filesOf(documentsFolder, [](const QString &suffix) { return suffix == PictureSuffix; });
    const QStringList reportFiles = filesOf(nodesFolder, isDocument);

    // The documents, each converted once; the name headers give the language and the NVivo folders.
    NVivoLanguageState language;
    LabelCodes types;
    QList<ExportedCase> cases;
    QHash<QString, int> caseOfName;   // lower-cased name -> index in cases (the first of that name)
    for (qsizetype i = 0; i < documentFiles.size(); ++i) {
        const QString &file = documentFiles.at(i);
        if (stepStopped(NVivoText::tr("  Importing documents"), NVivoText::tr("Importing %1").arg(shortName(file)), i, documentFiles.size()))
            return result;
        ExportedCase exported;
        exported.name = QFileInfo(file).completeBaseName();
        exported.document = file;
        RichTextDocument document;
        const DocumentConversionResult converted = ConvertDocument(&document, file, ConversionOptions());
        if (converted.ok) {
            const QString first = document.begin().text();
            language.readDocumentHeader(first);
            const NVivoDocumentHeader header = ReadDocumentHeader(first, language.labels());
            if (header.present) {
                exported.type = header.type.isEmpty() ? 0 : types.codeOf(header.type);
                removeHeader(document);
            }
            exported.rtf = qCompress(WriteRtf(&document));
            exported.converted = true;
        } else {
            conversionFailed(file, converted);
        }
        // Two documents of one name (Anna.rtf and Anna.docx): the references go to the first.
        if (!caseOfName.contains(exported.name.toLower()))
            caseOfName.insert(exported.name.toLower(), int(cases.size()));
        cases.append(exported);
    }

    // The pictures: each shares the case of the document of its name, or is a case of its own.
    for (const QString &file : pictureFiles) {
        const QString name = QFileInfo(file).completeBaseName();
        const auto found = caseOfName.constFind(name.toLower());
        if (found != caseOfName.constEnd() && cases.at(*found).picture.isEmpty()) {
            cases[*found].picture = file;
            continue;
        }
        if (found != caseOfName.constEnd()) {
            report.add(NVivoText::tr("%1: a picture of that name was imported already").arg(shortName(file)));
            continue;
        }
        ExportedCase exported;
        exported.name = name;
        exported.picture = file;
        caseOfName.insert(name.toLower(), int(cases.size()));
        cases.append(exported);
    }

    // The node reports: each a node with its description and its references.
    QStringList nodePaths;
    QHash<QString, QString> descriptions;   // lower-cased node path -> description
    QList<NVivoPassage> passages;
    for (qsizetype i = 0; i < reportFiles.size(); ++i) {
        const QString &file = reportFiles.at(i);
        if (stepStopped(NVivoText::tr("  Importing nodes"), NVivoText::tr("Importing %1").arg(shortName(file)), i, reportFiles.size()))
            return result;
        RichTextDocument document;
        const DocumentConversionResult converted = ConvertDocument(&document, file, ConversionOptions());
        if (!converted.ok) {
            conversionFailed(file, converted);
            continue;
        }
        const QStringList lines = reportLines(document);
        language.readNodeReport(lines.join(u'\n'));
        NVivoNodeReport node;
        if (!ParseNodeReport(lines, language.labels(), node)) {
            report.add(NVivoText::tr("%1 is no node report: its first line holds no \"%2\"")
                           .arg(shortName(file), language.labels().name));
            continue;
        }
        nodePaths.append(node.nodePath);
        if (!node.description.isEmpty() && !descriptions.contains(node.nodePath.toLower()))
            descriptions.insert(node.nodePath.toLower(), node.description);
        passages += node.passages;
    }
    // Two identical references of one node in one document are one.
    std::sort(passages.begin(), passages.end(), NVivoPassageLess);
    passages.erase(std::unique(passages.begin(), passages.end()), passages.end());

    // The node tree as the codebook; every node path mapped to its code's final name.
    ImportCodebook codebook(true, ImportHueStep::BeforeEachCode);
    codebook.startAfterHue(options.firstHue);
    QHash<QString, int> categories;         // lower-cased category path -> index
    QHash<QString, QString> codeOfNode;     // lower-cased node path -> code name
    const QList<NVivoCodePlace> places = NVivoCodebookPlaces(nodePaths);
    for (const NVivoCodePlace &place : places) {
        int parent = -1;
        QString path;
        for (const QString &category : place.categories) {
            path += u'\\' + category.toLower();
            const auto known = categories.constFind(path);
            parent = known != categories.constEnd() ? *known : codebook.addCategory(category, parent);
            categories.insert(path, parent);
        }
        const int code = codebook.addCode(place.code, parent, descriptions.value(place.path.toLower()));
        codeOfNode.insert(place.path.toLower(), codebook.nameOf(code));
    }
    result.codes = int(places.size());
    result.lastHue = codebook.lastHue();

    // Each reference to its case; those of documents that were not exported are counted by document.
    QHash<QString, int> missingIndex;
    for (const NVivoPassage &passage : std::as_const(passages)) {
        const auto found = caseOfName.constFind(passage.document.toLower());
        if (found == caseOfName.constEnd()) {
            const auto known = missingIndex.constFind(passage.document.toLower());
            if (known == missingIndex.constEnd()) {
                missingIndex.insert(passage.document.toLower(), int(result.missing.size()));
                result.missing.append({passage.document, 1});
            } else {
                ++result.missing[*known].passages;
            }
            ++result.notFound;
            continue;
        }
        cases[*found].passages.append(passage);
    }

    // The case table.
    QStringList fileLabels;
    bool hasPictures = false;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        fileLabels.append(QString::number(i + 1) + u" = '"_s + cases.at(i).name + u'\'');
        hasPictures = hasPictures || !cases.at(i).picture.isEmpty();
    }
    QList<NewVariable> variables = {ImportVariable(u"FILENAME"_s, NewVariableKind::Integer, fileLabels),
                                    ImportVariable(u"DOCUMENT"_s, NewVariableKind::Document),
                                    ImportVariable(u"DOCTYPE"_s, NewVariableKind::Integer, types.valueLabels())};
    if (hasPictures)
        variables.append(ImportVariable(u"IMAGE"_s, NewVariableKind::Image));
    ImportSkeleton import(workFolder, outcome);
    WorkBaseBuilder &builder = import.base();
    if (!import.create(variables))
        return result;
    ImportPictures pictures(builder.dataFile());
    auto discard = qScopeGuard([&pictures] { pictures.discard(); });

    // The references placed, a case at a time.
    const ImportMarkNamer markName({options.coder, true});
    const auto unplaced = [&result](const NVivoPassage &passage) {
        result.unplaced.append({passage.node, passage.document, passage.text, passage.paragraph});
        ++result.notFound;
    };
    QString error;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        ExportedCase &exported = cases[i];
        if (stepStopped(NVivoText::tr("  Assigning codes"), NVivoText::tr("Assigning codes: %1").arg(exported.name), i, cases.size()))
            return result;
        QByteArray rtf = exported.rtf.isEmpty() ? QByteArray() : qUncompress(exported.rtf);
        exported.rtf.clear();
        NodeCodings codings;
        if (!AssignNodeCodings(exported, rtf, codeOfNode, markName, unplaced, codings)) {
            outcome.error = NVivoText::tr("The document %1 cannot be read back.").arg(shortName(exported.document));
            return result;
        }
        const QStringList &areas = codings.areas;
        const QList<NVivoPassage> &areaPassages = codings.areaPassages;
        result.assigned += codings.placed;

        QVariantList values(variables.size());
        values[0] = int(i + 1);
        if (!rtf.isEmpty())
            values[1] = QString::fromLatin1(rtf);
        // A picture alone or a document without a type has no type: no group "0" in the case list.
        values[2] = exported.type > 0 ? QVariant(exported.type) : QVariant();
        QString reference;
        if (!exported.picture.isEmpty()) {
            if (pictures.add(exported.picture, areas, reference, &error)) {
                values[3] = reference.toUtf8();
                result.assigned += int(areas.size());
            } else {
                report.add(error);
                for (const NVivoPassage &passage : std::as_const(areaPassages))
                    unplaced(passage);
            }
        }
        if (!builder.appendCase(values, &error)) {
            outcome.error = NVivoText::tr("The document %1 cannot be stored: %2").arg(exported.name, error);
            return result;
        }
    }
    result.documents = builder.caseCount();
    if (result.documents == 0) {
        outcome.error = NVivoText::tr("The folder %1 holds no exported document or picture: no project was made.")
                            .arg(QDir::toNativeSeparators(documentsFolder));
        return result;
    }
    pictures.close();
    if (!import.finish(codebook, report))
        return result;

    // The case list shows each document by its name, grouped by its NVivo folder.
    IniFile settings(CompanionFile(builder.dataFile(), u".nvj"_s));
    bool written = settings.load(&error);
    const QList<std::pair<QString, QString>> keys = {
        {u"Case Panel"_s, u"14"_s},    {u"Variable Panel"_s, u"14"_s}, {u"Code search"_s, u"1"_s},
        {u"Description"_s, u"{FILENAME}"_s}, {u"Menu level"_s, u"1"_s}, {u"Group"_s, u"DOCTYPE"_s},
        {u"Case Tree"_s, u"1"_s}};
    for (const auto &[key, value] : keys)
        written = written && settings.writeString(u"OPTIONS"_s, key, value);
    if (!written || !settings.save(&error)) {
        import.fail(NVivoText::tr("The settings of the new project cannot be written: %1").arg(error));
        return result;
    }
    discard.dismiss();
    return result;
}

QString NVivoDoneText(const NVivoConversion &conversion, int seconds)
{
    return NVivoText::tr("  DONE!    Documents Imported: %1    Codes imported: %2    Coding assigned: %3     Coding not found: "
              "%4     Time: %5")
        .arg(conversion.documents)
        .arg(conversion.codes)
        .arg(conversion.assigned)
        .arg(conversion.notFound)
        .arg(NVivoElapsedText(seconds));
}

bool WriteNVivoErrorsFile(const QString &file, const NVivoConversion &conversion, QString *error)
{
    return SaveUtf8Strings(NVivoErrorLines(conversion.missing, conversion.unplaced), file, u"UTF8"_s, error);
}
