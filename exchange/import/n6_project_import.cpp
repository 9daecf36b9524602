/*
 * Turns an N6 project on disk into a new project with one case per listed document. The index tree
 * is read first and becomes the codebook, while the passages of its nodes are gathered by document
 * name. Then each document is loaded, the passages waiting under its name are turned from text
 * unit numbers into text positions, and the text is stored with them as bookmarks. The codebook
 * has to come before the documents because a bookmark carries the code's name. Lesser problems go
 * to a report and the import goes on; a missing document list, no usable document or a failed
 * store ends it.
 */
#include "exchange/import/n6_project.h"

#include "exchange/import/import_support.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/codepage.h"
#include "store/coding/import_codebook.h"
#include "store/progress.h"
#include "store/text/utf8_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

struct N6Text
{
    Q_DECLARE_TR_FUNCTIONS(N6)
};

// Gives an empty string on failure as well as for an empty file, so a caller that must tell them
// apart looks at error.
QString readText(const QString &file, QString *error)
{
    QByteArray bytes;
    if (!ReadOutsideFile(file, bytes, error))
        return {};
    return DecodeTextFile(bytes);
}

// A passage waiting for its document's case.
struct Indexed
{
    // The name the codebook gave the code, which the bookmark is made from; node keeps the name
    // from the index tree for messages.
    QString code;
    QString node;
    N6Passage passage;
};

QString passageText(const Indexed &indexed)
{
    // All four values go into one arg() call, so a "%2" inside a node name is not taken for a
    // placeholder. Gives for example "Themes: passage (3 . 7) of Anna".
    return N6Text::tr("%1: passage (%2 . %3) of %4")
        .arg(indexed.node, QString::number(indexed.passage.firstUnit), QString::number(indexed.passage.lastUnit),
             indexed.passage.document);
}

} // namespace

ImportOutcome ImportN6(const QString &stpFile, const QString &workFolder, const OutsideImportOptions &options)
{
    ImportOutcome outcome;
    // A stop left over from an earlier run would otherwise end this one at its first document.
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    ShowProgress(N6Text::tr("Reading the N6 project"), true, 0);
    const QString database = FindPathCaseAside(QFileInfo(stpFile).absolutePath(), u"DATABASE"_s);
    const QString docsys = database.isEmpty() ? QString() : FindPathCaseAside(database, u"DOCSYS"_s);
    QStringList documentLines;
    if (docsys.isEmpty() || !LoadUtf8Strings(documentLines, docsys, &outcome.error)) {
        // A reason given by the failed load is kept; this general one serves when there is none,
        // as when the list was not found.
        if (outcome.error.isEmpty())
            outcome.error = N6Text::tr("The N6 project has no document list (DATABASE\\DOCSYS) beside %1.")
                                .arg(QDir::toNativeSeparators(stpFile));
        return outcome;
    }
    ImportReport report;
    const ImportMarkNamer markName(options);
    QStringList indexLines;
    const QString indexSys = FindPathCaseAside(database, u"IndexSys"_s);
    QString error;
    // Not fatal: the node list stays empty and the documents are still imported, without codes.
    if (indexSys.isEmpty() || !LoadUtf8Strings(indexLines, indexSys, &error))
        report.add(N6Text::tr("The index system (DATABASE\\IndexSys) cannot be read: no codes were imported. %1").arg(error));
    const QList<N6Node> nodes = ReadN6IndexTree(indexLines.mid(1));

    // The codebook: a node with children that are kept is a category, any other node a code.
    const CaseAsideFolder memos(FindPathCaseAside(database, u"NODEMEMS"_s));
    ImportCodebook codebook(options.cycleColours, ImportHueStep::AfterEachCode);
    // Counted in a pass of its own, because whether a node becomes a category depends on children
    // that come later in the list.
    QList<int> keptChildren(nodes.size(), 0);
    for (const N6Node &node : nodes) {
        if (!node.skipped && node.parent >= 0)
            ++keptChildren[node.parent];
    }
    QList<int> itemOfNode(nodes.size(), -1);
    QHash<QString, QList<Indexed>> passagesOf;   // by document name
    QList<QString> documentOrder;
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const N6Node &node = nodes.at(i);
        if (node.skipped)
            continue;
        QString description = node.definition;
        if (!Trim(node.memoFile).isEmpty()) {
            const QString memo = memos.find(node.memoFile);
            // The message of an earlier failed read could otherwise be taken for a failure of this
            // memo.
            error.clear();
            const QString text = memo.isEmpty() ? QString() : readText(memo, &error);
            if (memo.isEmpty() || !error.isEmpty())
                report.add(N6Text::tr("%1: its memo %2 is missing").arg(node.name, node.memoFile));
            if (!text.isEmpty())
                description += (description.isEmpty() ? QString() : u"\r\n"_s) + text;
        }
        // Relies on parents standing before their children in nodes. A child of a skipped node
        // finds -1 here and lands at the top level.
        const int parent = node.parent >= 0 ? itemOfNode.at(node.parent) : -1;
        QString code;
        if (keptChildren.at(i) > 0) {
            // A category cannot carry passages itself, so a node with both children and passages
            // becomes a category plus a code of the same name inside it. The description then goes
            // to that code, otherwise to the category.
            itemOfNode[i] = codebook.addCategory(node.name, parent, node.passages.isEmpty() ? description : QString());
            if (!node.passages.isEmpty())
                code = codebook.nameOf(codebook.addCode(node.name, itemOfNode.at(i), description));
        } else {
            code = codebook.nameOf(codebook.addCode(node.name, parent, description));
        }
        for (const N6Passage &passage : node.passages) {
            auto &list = passagesOf[passage.document];
            // Must be tested before the append: it is true just once per name, so documentOrder
            // holds each name once, in order of first mention.
            if (list.isEmpty())
                documentOrder.append(passage.document);
            list.append({code, node.name, passage});
        }
    }

    // The documents whose files are there, in the list's order.
    struct DocumentEntry
    {
        QString name;
        QString file;
    };
    QList<DocumentEntry> documents;
    LabelCodes names;
    const CaseAsideFolder docFiles(FindPathCaseAside(database, u"DOCFILES"_s));
    for (qsizetype i = 1; i < documentLines.size(); ++i) {
        QString name;
        QString file;
        if (!ParseN6DocumentLine(documentLines.at(i), name, file))
            continue;
        const QString path = Trim(file).isEmpty() ? QString() : docFiles.find(file);
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            report.add(N6Text::tr("Document %1: its file %2 is missing").arg(name, file));
            continue;
        }
        documents.append({name, path});
        // Registered before the variables are created, since FILE takes its value labels from
        // here. The lookup when the case is stored must blank the name the same way.
        names.codeOf(BlankLineControls(name));
    }
    if (documents.isEmpty()) {
        outcome.error = N6Text::tr("The N6 project lists no document whose file is there.");
        // The report is otherwise handed over only by finish(), which this return never reaches,
        // so its first lines go into the error.
        if (report.count() > 0)
            outcome.error += u"\r\n"_s + report.lines().mid(0, ImportReport::MaxListed).join(u"\r\n"_s);
        return outcome;
    }

    const QList<NewVariable> variables = {ImportVariable(u"FILE"_s, NewVariableKind::Integer, names.valueLabels()),
                                          ImportVariable(u"DOCUMENT"_s, NewVariableKind::Document)};
    ImportSkeleton import(workFolder, outcome);
    WorkBaseBuilder &builder = import.base();
    if (!import.create(variables))
        return outcome;

    const CaseAsideFolder docFacts(FindPathCaseAside(database, u"DOCFACTS"_s));
    QSet<QString> placedDocuments;
    QSet<QString> ambiguous;
    for (qsizetype d = 0; d < documents.size(); ++d) {
        const DocumentEntry &entry = documents.at(d);
        ShowProgress(N6Text::tr("Importing %1").arg(entry.name), true, 100.0 * double(d) / double(documents.size()));
        if (CancelRequested) {
            outcome.stopped = true;
            return outcome;
        }
        QByteArray bytes;
        RichTextDocument document;
        N6TextMap map;
        // A file that cannot be read is reported but still gets its case, with an empty document.
        if (!ReadOutsideFile(entry.file, bytes, &error)) {
            report.add(N6Text::tr("Document %1: %2").arg(entry.name, error));
        } else if (LooksLikeRtf(bytes)) {
            const RtfReadResult read = ReadRtf(bytes, &document);
            if (!read.complete)
                report.add(N6Text::tr("Document %1 could not be read whole: %2").arg(entry.name, read.message));
            map = N6TextMap::fromDocument(&document);
        } else {
            map = N6TextMap::fromPlainText(DecodeTextFile(bytes), &document);
        }

        // The passages of a name go to the first case of that name.
        QList<MarkPlacement> placements;
        if (placedDocuments.contains(entry.name)) {
            // The ambiguous set keeps this to one message per name, however often the name is
            // listed.
            if (!ambiguous.contains(entry.name) && passagesOf.contains(entry.name))
                report.add(N6Text::tr("Document %1 is listed more than once: its passages went to its first case").arg(entry.name));
            ambiguous.insert(entry.name);
        } else if (passagesOf.contains(entry.name)) {
            placedDocuments.insert(entry.name);
            bool unitsComplete = true;
            QList<qint64> units;
            // The text units of a document are in a file of the same name in DOCFACTS.
            const QString facts = docFacts.find(QFileInfo(entry.file).fileName());
            if (!facts.isEmpty())
                units = ReadN6TextUnits(readText(facts, &error), &unitsComplete);
            // The start of each unit is the sum of the lengths before it: lengths 10, 5 and 7 give
            // starts 0, 10 and 15. A passage of units 1 to 2, counted from 0, then runs from 10 to
            // 15 + 7 = 22.
            QList<qint64> starts;
            starts.reserve(units.size());
            qint64 sum = 0;
            for (const qint64 length : std::as_const(units)) {
                starts.append(sum);
                sum += length;
            }
            for (const Indexed &indexed : passagesOf.value(entry.name)) {
                const int x = indexed.passage.firstUnit;
                const int y = indexed.passage.lastUnit;
                int from = 0;
                int to = 0;
                QString why;
                // The order matters: starts and units are indexed only in the last test, after the
                // earlier ones have shown 0 <= x <= y < units.size().
                if (facts.isEmpty())
                    why = N6Text::tr("the document has no text units");
                else if (x < 0 || y < 0)
                    why = N6Text::tr("its units are no numbers");
                else if (y < x)
                    why = N6Text::tr("its last unit comes before its first");
                else if (y >= units.size())
                    why = unitsComplete ? N6Text::tr("beyond the document's %n units", nullptr, int(units.size()))
                                        : N6Text::tr("beyond the units that could be read");
                else if (!map.span(starts.at(x), starts.at(y) + units.at(y), from, to))
                    why = N6Text::tr("beyond the end of the document's text");
                if (!why.isEmpty()) {
                    report.add(N6Text::tr("%1: %2").arg(passageText(indexed), why));
                    continue;
                }
                placements.append({from, to, markName(indexed.code)});
            }
        }
        placedDocuments.insert(entry.name);
        // Inserted together after the loop, so that every span was worked out on the text without
        // marks.
        if (!placements.isEmpty())
            document.insertMarks(MarkKind::Bookmark, placements);
        // In the order of variables: FILE, then DOCUMENT.
        const QVariantList values = {names.find(BlankLineControls(entry.name)), QString::fromLatin1(WriteRtf(&document))};
        if (!builder.appendCase(values, &error)) {
            outcome.error = N6Text::tr("The document %1 cannot be stored: %2").arg(entry.name, error);
            return outcome;
        }
    }
    // Walks the list instead of the hash, whose order is not fixed, so the report follows the
    // index tree. What is left here are names not listed or whose file was missing.
    for (const QString &name : std::as_const(documentOrder)) {
        if (placedDocuments.contains(name))
            continue;
        for (const Indexed &indexed : passagesOf.value(name))
            report.add(N6Text::tr("%1: no such document was imported").arg(passageText(indexed)));
    }
    import.finish(codebook, report);
    return outcome;
}
