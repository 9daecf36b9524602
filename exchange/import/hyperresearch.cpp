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
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString tr(const char *text, int n = -1)
{
    return QCoreApplication::translate("HyperResearch", text, nullptr, n);
}

// The section separator of a study file.
constexpr char16_t SectionEnd = 1;
// The stated text looked for, at most; the blanks after a segment's text; how far a segment may move.
constexpr int KeyLength = 15;
constexpr int KeyPadding = 22;
constexpr int MostMoved = 100;

// The lines of a section as a string list reads them: a last line break ends the last line.
QStringList linesOf(const QString &section)
{
    if (section.isEmpty())
        return {};
    QString text = section;
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

// A document's text with each paragraph end as one character and pictures as one: an index into it is
// a document position.
QString positionText(const QTextDocument *document)
{
    QString text = document->toRawText();
    for (QChar &ch : text) {
        if (ch == QChar::ParagraphSeparator || ch.unicode() == 0xFDD0 || ch.unicode() == 0xFDD1)
            ch = u'\r';
    }
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

// The text as the study counts it: paragraphs joined by a carriage return, pictures left out.
QString statedText(const QTextDocument *document)
{
    QString text;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            text += u'\r';
        text += BlockPlainText(block).replace(u"\r\n"_s, u"\r"_s);
    }
    return text;
}

bool isObject(QChar ch)
{
    return ch == QChar::ObjectReplacementCharacter || ch == u'\u0002' || ch == u'\u0003';
}

// Whole numbers separated by ",", exactly count of them.
bool readNumbers(const QString &text, int count, QList<int> &numbers)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != count)
        return false;
    numbers.clear();
    for (const QString &part : parts) {
        bool ok = false;
        const int value = Trim(part).toInt(&ok);
        if (!ok)
            return false;
        numbers.append(value);
    }
    return true;
}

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
    const QString beside = FindPathCaseAside(studyFolder, name);
    return !beside.isEmpty() && QFileInfo(beside).isFile() ? beside : QString();
}

} // namespace

Hs2Study ReadHs2Study(const QByteArray &bytes)
{
    Hs2Study study;
    const QStringList sections = DecodeTextBytes(bytes).split(QChar(SectionEnd));
    qsizetype next = 0;
    const auto nextSection = [&]() { return next < sections.size() ? sections.at(next++) : QString(); };

    const QStringList sourceLines = linesOf(nextSection());
    for (qsizetype i = 1; i < sourceLines.size(); ++i) {
        const QStringList fields = sourceLines.at(i).split(u',');
        study.sources.append({Trim(fields.value(0)), Trim(fields.value(1)), Trim(fields.value(2))});
    }
    study.cases = linesOf(nextSection());
    study.codes = linesOf(nextSection());

    // Each case's rows, a column at a time; a column shorter than the first leaves its field empty.
    for (const QString &caseName : std::as_const(study.cases)) {
        QList<QStringList> columns;
        for (int column = 0; column < 5; ++column)
            columns.append(linesOf(nextSection()));
        for (qsizetype i = 0; i < columns.first().size(); ++i) {
            Hs2Row row;
            row.first = columns.at(0).at(i);
            row.code = Trim(columns.at(1).value(i));
            row.type = Trim(columns.at(2).value(i));
            row.position = Trim(columns.at(3).value(i));
            row.source = Trim(columns.at(4).value(i));
            row.caseName = caseName;
            study.rows.append(row);
        }
    }

    // The annotations: each the comment of the row with its code, source and position.
    const QString countText = Trim(nextSection());
    if (countText.isEmpty())
        return study;
    bool ok = false;
    const int count = countText.toInt(&ok);
    if (!ok || count < 0) {
        study.problems.append(tr("The number of annotations \"%1\" is not a number: the annotations are left out.")
                                  .arg(countText.left(40)));
        return study;
    }
    QHash<QString, qsizetype> rowOf;   // code TAB source TAB position -> the first row
    for (qsizetype i = 0; i < study.rows.size(); ++i) {
        const Hs2Row &row = study.rows.at(i);
        if (row.first.isEmpty())
            continue;
        const QString key = row.code + u'\t' + row.source + u'\t' + row.position;
        if (!rowOf.contains(key))
            rowOf.insert(key, i);
    }
    for (int i = 0; i < count; ++i) {
        if (sections.size() - next < 2) {
            study.problems.append(tr("The file ends after %n of its annotations.", i));
            break;
        }
        const QString head = nextSection();
        const QString record = head + u'\t' + nextSection();
        const QStringList fields = record.split(u'\t');
        const QString key = Trim(fields.value(4)) + u'\t' + Trim(fields.value(1)) + u'\t' + Trim(fields.value(3));
        const auto found = rowOf.constFind(key);
        if (found != rowOf.constEnd() && study.rows.at(*found).comment.isEmpty())
            study.rows[*found].comment = Trim(fields.mid(5).join(u'\t'));
    }
    return study;
}

QList<Hs2Coding> Hs2Codings(const Hs2Study &study, QStringList &problems)
{
    QList<Hs2Coding> rows;
    for (const Hs2Row &row : study.rows) {
        const bool text = row.type == u"TEXT"_s;
        if (!text && row.type != u"IMAGE"_s)
            continue;   // media and other sources are not imported
        Hs2Coding coding{&row, {}};
        if (!readNumbers(row.position, text ? 2 : 4, coding.numbers)) {
            problems.append(tr("%1, %2: the position \"%3\" of %4 cannot be read")
                                .arg(row.caseName, row.source, row.position.left(40), row.code));
            continue;
        }
        rows.append(coding);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Hs2Coding &a, const Hs2Coding &b) {
        if (a.row->caseName != b.row->caseName)
            return a.row->caseName < b.row->caseName;
        if (a.row->source != b.row->source)
            return a.row->source < b.row->source;
        return a.numbers.first() > b.numbers.first();
    });
    return rows;
}

int FindSourceLine(const QList<Hs2Source> &sources, const QString &name)
{
    const QString wanted = Trim(name);
    if (wanted.isEmpty())
        return -1;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (sources.at(i).fileName.compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (QFileInfo(sources.at(i).fileName).completeBaseName().compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

SegmentSpan FindHs2Segment(const QTextDocument *document, int from, int to)
{
    SegmentSpan span;
    const QString text = positionText(document);
    const int length = int(text.size());
    from = std::max(from, 1);   // a start before the first character is the first
    const int stated = to - from + 1;
    if (from < 1 || stated < 1 || from - 1 >= length)
        return span;
    const QString key = statedText(document).mid(from - 1, std::min(stated, KeyLength));
    const QString window = text.mid(from - 1, stated) + QString(KeyPadding, u' ');
    int start = from - 1;
    int found = -1;   // where the stated text begins in the window
    if (!key.isEmpty()) {
        found = int(window.indexOf(key));
        if (found < 0) {
            // Pictures in the way: looked for without them, then moved onto the key's first character.
            QString without;
            QList<int> at;
            for (qsizetype i = 0; i < window.size(); ++i) {
                if (!isObject(window.at(i))) {
                    without.append(window.at(i));
                    at.append(int(i));
                }
            }
            const qsizetype inWithout = without.indexOf(key);
            if (inWithout >= 0) {
                found = at.at(inWithout);
                while (found < window.size() && window.at(found) != key.front())
                    ++found;
            }
        }
    }
    span.matched = found >= 0;
    if (found >= 1 && found < MostMoved)
        start = from - 1 + found;
    // As long as the stated text without pictures.
    int end = std::min(start, length);
    int counted = 0;
    while (end < length && counted < stated) {
        if (!isObject(text.at(end)))
            ++counted;
        ++end;
    }
    if (start >= length)
        return {};
    span.from = start;
    span.to = end;
    return span;
}

ImportOutcome ImportHyperResearch(const QString &file, const QString &workFolder, const Hs2Options &options)
{
    ImportOutcome outcome;
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    ShowProgress(tr("Reading %1").arg(shortName(file)), true, 0);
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
        if (documents.isEmpty() || documents.last().caseName != placed.row->caseName
            || documents.last().source != placed.row->source)
            documents.append({placed.row->caseName, placed.row->source, QString(), false, {}});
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
            document.picture = source.type != u"TEXT"_s;
        }
        if (document.path.isEmpty()) {
            report.add(tr("%1, %2: the source file was not found; %n coding(s) not placed", int(document.rows.size()))
                           .arg(document.caseName, document.source));
            continue;
        }
        fileCodes.codeOf(shortName(document.path));
        caseCodes.codeOf(document.caseName);
        hasPictures = hasPictures || document.picture;
    }

    QList<NewVariable> variables = {ImportVariable(u"FILE"_s, NewVariableKind::Integer, fileCodes.valueLabels()),
                                    ImportVariable(u"CASEID"_s, NewVariableKind::Integer, caseCodes.valueLabels()),
                                    ImportVariable(u"DOCUMENT"_s, NewVariableKind::Document)};
    if (hasPictures)
        variables.append(ImportVariable(u"IMAGE"_s, NewVariableKind::Image));
    WorkBaseBuilder builder(workFolder);
    if (!CreateImportTable(builder, variables, outcome))
        return outcome;
    ImportPictures pictures(builder.dataFile());
    auto discard = qScopeGuard([&] {
        pictures.discard();
        builder.discard();
    });

    // The codebook: the study's codes; a code that only the rows name joins them.
    ImportCodebook codebook(options.cycleColours, ImportHueStep::BeforeEachCode);
    const int category = codebook.addCategory(tr("Codebook"));
    QHash<QString, QString> codeNames;   // the name as read -> its name in the codebook
    const auto codeName = [&](const QString &read) {
        auto name = codeNames.constFind(read);
        if (name == codeNames.constEnd())
            name = codeNames.insert(read, codebook.nameOf(codebook.addCode(read, category)));
        return *name;
    };
    for (const QString &line : std::as_const(study.codes)) {
        if (!Trim(line).isEmpty())
            codeName(Trim(line));
    }
    for (const Hs2Coding &coding : rows) {
        if (!coding.row->code.isEmpty())
            codeName(coding.row->code);
    }
    const QString day = TodayNumber();
    const auto markName = [&](const Hs2Row &row, const QString &comment) {
        return CodingMarkNameWithoutMemo(codeName(row.code), day, options.coder, NewRandomId(), comment);
    };

    QString error;
    for (qsizetype d = 0; d < documents.size(); ++d) {
        const Document &document = documents.at(d);
        if (document.path.isEmpty())
            continue;
        ShowProgress(tr("Importing %1").arg(shortName(document.path)), true,
                     100.0 * double(d) / double(documents.size()));
        if (CancelRequested) {
            outcome.stopped = true;
            return outcome;
        }
        QVariantList values(variables.size());
        values[0] = fileCodes.find(shortName(document.path));
        values[1] = caseCodes.find(document.caseName);
        const QString where = document.caseName + u", "_s + document.source;
        if (document.picture) {
            QStringList areas;
            for (const Hs2Coding *placed : document.rows) {
                if (placed->row->type != u"IMAGE"_s) {
                    report.add(tr("%1: a text coding of %2 on a picture is not placed").arg(where, placed->row->code));
                    continue;
                }
                const QList<int> &n = placed->numbers;
                areas << AreaCodingLine({n.at(0), n.at(1), n.at(2), n.at(3)}, markName(*placed->row, placed->row->comment));
            }
            QString reference;
            if (pictures.add(document.path, areas, reference, &error)) {
                values[3] = reference.toUtf8();
            } else {
                report.add(error);
                report.add(tr("%1: %n coding(s) not placed", int(document.rows.size())).arg(where));
            }
        } else {
            RichTextDocument text;
            const DocumentConversionResult converted = ConvertDocument(&text, document.path, ConversionOptions());
            if (!converted.ok) {
                report.add(tr("%1 cannot be imported: %2").arg(shortName(document.path), converted.reason));
                report.add(tr("%1: %n coding(s) not placed", int(document.rows.size())).arg(where));
            } else {
                QList<MarkPlacement> placements;
                for (const Hs2Coding *placed : document.rows) {
                    const Hs2Row &row = *placed->row;
                    if (row.type != u"TEXT"_s) {
                        report.add(tr("%1: a picture coding of %2 on a text is not placed").arg(where, row.code));
                        continue;
                    }
                    const SegmentSpan span = FindHs2Segment(&text, placed->numbers.at(0), placed->numbers.at(1));
                    if (span.from < 0) {
                        report.add(tr("%1: %2 at %3 lies outside the document").arg(where, row.code, row.position));
                        continue;
                    }
                    // A segment whose text was not found says so; its annotation is kept after that.
                    QString comment = row.comment;
                    if (!span.matched)
                        comment = tr("Cannot match segment") + (comment.isEmpty() ? QString() : u' ' + comment);
                    placements.append({span.from, span.to, markName(row, comment)});
                }
                if (!placements.isEmpty())
                    text.insertMarks(MarkKind::Bookmark, placements);
                values[2] = QString::fromLatin1(WriteRtf(&text));
            }
        }
        if (!builder.appendCase(values, &error)) {
            outcome.error = tr("The document %1 cannot be stored: %2").arg(shortName(document.path), error);
            return outcome;
        }
    }
    if (builder.caseCount() == 0) {
        outcome.error = tr("None of the study's sources could be imported: no project was made.");
        return outcome;
    }
    pictures.close();
    if (FinishImportProject(builder, codebook, report, outcome))
        discard.dismiss();
    return outcome;
}
