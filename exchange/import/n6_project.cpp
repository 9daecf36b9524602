#include "exchange/import/n6_project.h"

#include "exchange/import/import_support.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/codepage.h"
#include "store/coding/coding_marks.h"
#include "store/coding/import_codebook.h"
#include "store/progress.h"
#include "store/text/utf8_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("N6", text);
}

// The tokens of an IndexSys line: "(", ")", quoted texts and bare words.
struct Token
{
    enum Kind { Open, Close, Quoted, Word } kind;
    QString text;
};

QList<Token> tokens(const QString &line)
{
    QList<Token> result;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        const QChar ch = line.at(i);
        if (ch == u'(' || ch == u')') {
            result.append({ch == u'(' ? Token::Open : Token::Close, QString()});
            ++i;
        } else if (ch == u'"') {
            const qsizetype end = line.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? n : end;
            result.append({Token::Quoted, line.mid(i + 1, stop - i - 1)});
            i = stop + 1;
        } else if (ch.isSpace()) {
            ++i;
        } else {
            const qsizetype start = i;
            while (i < n && !line.at(i).isSpace() && line.at(i) != u'(' && line.at(i) != u')' && line.at(i) != u'"')
                ++i;
            result.append({Token::Word, line.mid(start, i - start)});
        }
    }
    return result;
}

int unitNumber(const QString &word)
{
    bool ok = false;
    const int value = word.toInt(&ok);
    return ok && value >= 0 ? value : -1;
}

bool isN6OwnNode(const QString &name)
{
    static const QStringList own = {u"Text Searches"_s, u"Node Searches"_s, u"Node Clipboard"_s,
                                    u"Document Annotations"_s, u"!Working Nodes!"_s};
    return own.contains(name);
}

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
    QString code;
    QString node;
    N6Passage passage;
};

QString passageText(const Indexed &indexed)
{
    return tr("%1: passage (%2 . %3) of %4").arg(indexed.node).arg(indexed.passage.firstUnit)
        .arg(indexed.passage.lastUnit).arg(indexed.passage.document);
}

} // namespace

bool ParseN6IndexLine(const QString &line, N6Node &node)
{
    node = N6Node();
    const QList<Token> list = tokens(line);
    if (list.isEmpty() || list.first().kind != Token::Open)
        return false;
    qsizetype i = 0;
    QStringList header;
    for (; i < list.size() && list.at(i).kind != Token::Close; ++i) {
        if (list.at(i).kind == Token::Quoted && header.size() < 3)
            header.append(list.at(i).text);
    }
    header.resize(3);
    node.name = Trim(header.at(0)).isEmpty() ? u"Tree Nodes"_s : header.at(0);
    node.definition = header.at(1);
    node.memoFile = header.at(2);
    // The passages: groups of a quoted document name and pairs (x . y).
    for (++i; i < list.size(); ++i) {
        if (list.at(i).kind != Token::Open || i + 1 >= list.size() || list.at(i + 1).kind != Token::Quoted)
            continue;
        const QString document = list.at(i + 1).text;
        for (i += 2; i < list.size() && list.at(i).kind != Token::Close; ++i) {
            if (list.at(i).kind != Token::Open)
                continue;
            QStringList numbers;
            for (++i; i < list.size() && list.at(i).kind != Token::Close; ++i) {
                if (list.at(i).kind == Token::Word && list.at(i).text != u"."_s)
                    numbers.append(list.at(i).text);
            }
            const bool pair = numbers.size() == 2;
            node.passages.append({document, pair ? unitNumber(numbers.at(0)) : -1, pair ? unitNumber(numbers.at(1)) : -1});
        }
    }
    // The number of children: after the line's last blank, up to ")".
    const QString trimmed = Trim(line);
    QString last = trimmed.mid(trimmed.lastIndexOf(u' ') + 1);
    last.remove(u')');
    bool ok = false;
    node.announcedChildren = std::max(0, last.toInt(&ok));
    if (!ok)
        node.announcedChildren = 0;
    return true;
}

QList<N6Node> ReadN6IndexTree(const QStringList &lines)
{
    struct Level
    {
        int node;
        int announced;
        int met;
    };
    QList<N6Node> nodes;
    QList<Level> levels;   // grows as deep as the tree
    for (const QString &line : lines) {
        N6Node node;
        if (Trim(line).isEmpty() || !ParseN6IndexLine(Trim(line), node))
            continue;
        if (!levels.isEmpty()) {
            node.parent = levels.last().node;
            ++levels.last().met;
        }
        node.skipped = isN6OwnNode(node.name) || (node.parent >= 0 && nodes.at(node.parent).skipped);
        nodes.append(node);
        if (node.announcedChildren >= 1)
            levels.append({int(nodes.size() - 1), node.announcedChildren, 0});
        while (!levels.isEmpty() && levels.last().met >= levels.last().announced)
            levels.removeLast();
    }
    return nodes;
}

bool ParseN6DocumentLine(const QString &line, QString &name, QString &file)
{
    QStringList quoted;
    for (const Token &token : tokens(line)) {
        if (token.kind == Token::Quoted)
            quoted.append(token.text);
        if (quoted.size() == 2)
            break;
    }
    if (quoted.isEmpty() || Trim(quoted.first()).isEmpty())
        return false;
    name = quoted.first();
    file = quoted.value(1);
    return true;
}

QList<qint64> ReadN6TextUnits(const QString &text, bool *complete)
{
    QList<qint64> units;
    bool whole = true;
    qsizetype at = text.indexOf(u'(');
    while (at >= 0) {
        const qsizetype close = text.indexOf(u')', at);
        if (close < 0) {
            whole = !Trim(text.mid(at + 1)).isEmpty() ? false : whole;
            break;
        }
        const QStringList parts = text.mid(at + 1, close - at - 1).split(u'.');
        bool okA = false;
        bool okB = false;
        const qlonglong a = parts.size() == 2 ? Trim(parts.at(0)).toLongLong(&okA) : -1;
        const qlonglong b = parts.size() == 2 ? Trim(parts.at(1)).toLongLong(&okB) : -1;
        if (!okA || !okB || a < 0 || b < 0 || a > INT_MAX || b > INT_MAX) {
            whole = false;
            break;
        }
        units.append(a + b);
        at = text.indexOf(u'(', close);
    }
    if (complete)
        *complete = whole;
    return units;
}

N6TextMap N6TextMap::fromPlainText(const QString &text, QTextDocument *document)
{
    N6TextMap map;
    QStringList lines;
    qsizetype start = 0;
    int position = 0;
    const qsizetype n = text.size();
    while (true) {
        qsizetype end = start;
        while (end < n && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        lines.append(text.mid(start, end - start));
        map.m_lines.append({start, position, int(end - start)});
        position += int(end - start) + 1;
        if (end >= n)
            break;
        start = end + ((text.at(end) == u'\r' && end + 1 < n && text.at(end + 1) == u'\n') ? 2 : 1);
    }
    map.m_size = n;
    SetPlainLines(document, lines);
    return map;
}

N6TextMap N6TextMap::fromDocument(const QTextDocument *document)
{
    N6TextMap map;
    qint64 start = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        map.m_lines.append({start, block.position(), block.length() - 1});
        start += block.length() - 1 + 2;
    }
    map.m_size = std::max<qint64>(0, start - 2);
    return map;
}

int N6TextMap::lineOf(qint64 offset) const
{
    const auto after = std::upper_bound(m_lines.cbegin(), m_lines.cend(), offset,
                                        [](qint64 value, const Line &line) { return value < line.textStart; });
    return std::max(0, int(after - m_lines.cbegin()) - 1);
}

bool N6TextMap::span(qint64 from, qint64 to, int &start, int &end) const
{
    if (m_lines.isEmpty() || from < 0 || from >= m_size || to <= from)
        return false;
    to = std::min(to, m_size);
    // The start: on its character, or at the next line's start when it falls on a line end.
    const int first = lineOf(from);
    const Line &startLine = m_lines.at(first);
    const qint64 into = from - startLine.textStart;
    if (into < startLine.length)
        start = startLine.position + int(into);
    else
        start = first + 1 < m_lines.size() ? m_lines.at(first + 1).position : startLine.position + startLine.length;
    // The end: after its last character, or at the end of a line's text when that is a line end.
    const int last = lineOf(to - 1);
    const Line &endLine = m_lines.at(last);
    const qint64 lastInto = to - 1 - endLine.textStart;
    end = lastInto < endLine.length ? endLine.position + int(lastInto) + 1 : endLine.position + endLine.length;
    end = std::max(end, start);
    return true;
}

ImportOutcome ImportN6(const QString &stpFile, const QString &workFolder, const OutsideImportOptions &options)
{
    ImportOutcome outcome;
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    ShowProgress(tr("Reading the N6 project"), true, 0);
    const QString database = FindPathCaseAside(QFileInfo(stpFile).absolutePath(), u"DATABASE"_s);
    const QString docsys = database.isEmpty() ? QString() : FindPathCaseAside(database, u"DOCSYS"_s);
    QStringList documentLines;
    if (docsys.isEmpty() || !LoadUtf8Strings(documentLines, docsys, &outcome.error)) {
        if (outcome.error.isEmpty())
            outcome.error = tr("The N6 project has no document list (DATABASE\\DOCSYS) beside %1.")
                                .arg(QDir::toNativeSeparators(stpFile));
        return outcome;
    }
    ImportReport report;
    QStringList indexLines;
    const QString indexSys = FindPathCaseAside(database, u"IndexSys"_s);
    QString error;
    if (indexSys.isEmpty() || !LoadUtf8Strings(indexLines, indexSys, &error))
        report.add(tr("The index system (DATABASE\\IndexSys) cannot be read: no codes were imported. %1").arg(error));
    const QList<N6Node> nodes = ReadN6IndexTree(indexLines.mid(1));

    // The codebook: a node with children that are kept is a category, any other node a code.
    ImportCodebook codebook(options.cycleColours, ImportHueStep::AfterEachCode);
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
            const QString memo = FindPathCaseAside(database, u"NODEMEMS/"_s + node.memoFile);
            error.clear();
            const QString text = memo.isEmpty() ? QString() : readText(memo, &error);
            if (memo.isEmpty() || !error.isEmpty())
                report.add(tr("%1: its memo %2 is missing").arg(node.name, node.memoFile));
            if (!text.isEmpty())
                description += (description.isEmpty() ? QString() : u"\r\n"_s) + text;
        }
        const int parent = node.parent >= 0 ? itemOfNode.at(node.parent) : -1;
        QString code;
        if (keptChildren.at(i) > 0) {
            itemOfNode[i] = codebook.addCategory(node.name, parent, node.passages.isEmpty() ? description : QString());
            if (!node.passages.isEmpty())
                code = codebook.nameOf(codebook.addCode(node.name, itemOfNode.at(i), description));
        } else {
            code = codebook.nameOf(codebook.addCode(node.name, parent, description));
        }
        for (const N6Passage &passage : node.passages) {
            auto &list = passagesOf[passage.document];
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
    const QString docFiles = FindPathCaseAside(database, u"DOCFILES"_s);
    for (qsizetype i = 1; i < documentLines.size(); ++i) {
        QString name;
        QString file;
        if (!ParseN6DocumentLine(documentLines.at(i), name, file))
            continue;
        const QString path = docFiles.isEmpty() || Trim(file).isEmpty() ? QString() : FindPathCaseAside(docFiles, file);
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            report.add(tr("Document %1: its file %2 is missing").arg(name, file));
            continue;
        }
        documents.append({name, path});
        names.codeOf(BlankLineControls(name));
    }

    const QList<NewVariable> variables = {ImportVariable(u"FILE"_s, NewVariableKind::Integer, names.valueLabels()),
                                          ImportVariable(u"DOCUMENT"_s, NewVariableKind::Document)};
    WorkBaseBuilder builder(workFolder);
    if (!CreateImportTable(builder, variables, outcome))
        return outcome;
    auto discard = qScopeGuard([&builder] { builder.discard(); });

    const QString docFacts = FindPathCaseAside(database, u"DOCFACTS"_s);
    QSet<QString> placedDocuments;
    QSet<QString> ambiguous;
    for (qsizetype d = 0; d < documents.size(); ++d) {
        const DocumentEntry &entry = documents.at(d);
        ShowProgress(tr("Importing %1").arg(entry.name), true, 100.0 * double(d) / double(documents.size()));
        if (CancelRequested) {
            outcome.stopped = true;
            return outcome;
        }
        QByteArray bytes;
        RichTextDocument document;
        N6TextMap map;
        if (!ReadOutsideFile(entry.file, bytes, &error)) {
            report.add(tr("Document %1: %2").arg(entry.name, error));
        } else if (LooksLikeRtf(bytes)) {
            const RtfReadResult read = ReadRtf(bytes, &document);
            if (!read.complete)
                report.add(tr("Document %1 could not be read whole: %2").arg(entry.name, read.message));
            map = N6TextMap::fromDocument(&document);
        } else {
            map = N6TextMap::fromPlainText(DecodeTextFile(bytes), &document);
        }

        // The passages of a name go to the first case of that name.
        QList<MarkPlacement> placements;
        if (placedDocuments.contains(entry.name)) {
            if (!ambiguous.contains(entry.name) && passagesOf.contains(entry.name))
                report.add(tr("Document %1 is listed more than once: its passages went to its first case").arg(entry.name));
            ambiguous.insert(entry.name);
        } else if (passagesOf.contains(entry.name)) {
            placedDocuments.insert(entry.name);
            bool unitsComplete = true;
            QList<qint64> units;
            const QString facts = docFacts.isEmpty() ? QString()
                                                     : FindPathCaseAside(docFacts, QFileInfo(entry.file).fileName());
            if (!facts.isEmpty())
                units = ReadN6TextUnits(readText(facts, &error), &unitsComplete);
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
                if (facts.isEmpty())
                    why = tr("the document has no text units");
                else if (x < 0 || y < 0)
                    why = tr("its units are no numbers");
                else if (y < x)
                    why = tr("its last unit comes before its first");
                else if (y >= units.size())
                    why = unitsComplete ? tr("beyond the document's %1 units").arg(units.size())
                                        : tr("beyond the units that could be read");
                else if (!map.span(starts.at(x), starts.at(y) + units.at(y), from, to))
                    why = tr("beyond the end of the document's text");
                if (!why.isEmpty()) {
                    report.add(passageText(indexed) + u": "_s + why);
                    continue;
                }
                placements.append({from, to, NewCodingMarkNameWithoutMemo(indexed.code, options.coder)});
            }
        }
        placedDocuments.insert(entry.name);
        if (!placements.isEmpty())
            document.insertMarks(MarkKind::Bookmark, placements);
        const QVariantList values = {names.find(BlankLineControls(entry.name)), QString::fromLatin1(WriteRtf(&document))};
        if (!builder.appendCase(values, &error)) {
            outcome.error = tr("The document %1 cannot be stored: %2").arg(entry.name, error);
            return outcome;
        }
    }
    for (const QString &name : std::as_const(documentOrder)) {
        if (placedDocuments.contains(name))
            continue;
        for (const Indexed &indexed : passagesOf.value(name))
            report.add(passageText(indexed) + u": "_s + tr("no such document was imported"));
    }
    if (FinishImportProject(builder, codebook, report, outcome))
        discard.dismiss();
    return outcome;
}
