#include "exchange/import/ethnograph.h"

#include "exchange/import/import_support.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/codepage.h"
#include "store/coding/coding_marks.h"
#include "store/coding/import_codebook.h"
#include "store/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("Ethnograph", text, disambiguation, n);
}

int lengthByte(const QByteArray &bytes, qsizetype at, int largest)
{
    return std::min(int(static_cast<unsigned char>(bytes.at(at))), largest);
}

int word(const QByteArray &bytes, qsizetype at)
{
    return int(static_cast<unsigned char>(bytes.at(at))) | (int(static_cast<unsigned char>(bytes.at(at + 1))) << 8);
}

// Byte texts of one file decoded together: UTF-8 when all of them are, else Windows-1252. Control bytes
// become blanks first, so that no text can break a line or a name.
QStringList decodeTexts(QList<QByteArray> texts)
{
    if (texts.isEmpty())
        return {};
    for (QByteArray &text : texts) {
        for (char &byte : text) {
            if (static_cast<unsigned char>(byte) < 0x20 && byte != '\t')
                byte = ' ';
        }
    }
    const QByteArray joined = texts.join('\n');
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(joined);
    return (utf8.hasError() ? DecodeWindows1252(joined) : text).split(u'\n');
}

QString shortName(const QString &file)
{
    return QFileInfo(file).fileName();
}

} // namespace

QStringList ReadEthnographLines(const QByteArray &bytes, const QString &fileName, QStringList *problems)
{
    QList<QByteArray> texts;
    const qsizetype records = bytes.size() / EthnographLineRecordSize;
    texts.reserve(records);
    for (qsizetype r = 0; r < records; ++r) {
        const qsizetype at = r * EthnographLineRecordSize;
        const int length = lengthByte(bytes, at + 2, EthnographLineTextSize);
        texts.append(bytes.mid(at + 3, length));
    }
    if (const qsizetype rest = bytes.size() % EthnographLineRecordSize; rest != 0 && problems)
        problems->append(tr("%1: the last %n byte(s) make no whole line and were left out.", nullptr, int(rest))
                             .arg(fileName));
    return decodeTexts(texts);
}

QList<EthnographCoding> ReadEthnographCodings(const QByteArray &bytes, const QString &fileName, QStringList *problems)
{
    QList<QByteArray> names;
    QList<EthnographCoding> codings;
    const qsizetype records = bytes.size() / EthnographCodeRecordSize;
    for (qsizetype r = 0; r < records; ++r) {
        const qsizetype at = r * EthnographCodeRecordSize;
        const int start = word(bytes, at);
        for (int k = 0; k < EthnographCodeSlots; ++k) {
            const qsizetype slot = at + 2 + 11 * k;
            const int length = lengthByte(bytes, slot, EthnographCodeNameSize);
            if (length == 0)
                continue;
            names.append(bytes.mid(slot + 1, length));
            codings.append({QString(), start, word(bytes, at + 134 + 2 * k)});
        }
    }
    if (const qsizetype rest = bytes.size() % EthnographCodeRecordSize; rest != 0 && problems)
        problems->append(tr("%1: the last %n byte(s) make no whole segment and were left out.", nullptr, int(rest))
                             .arg(fileName));
    const QStringList decoded = decodeTexts(names);
    QList<EthnographCoding> kept;
    kept.reserve(codings.size());
    for (qsizetype i = 0; i < codings.size() && i < decoded.size(); ++i) {
        codings[i].code = Trim(decoded.at(i));
        if (!codings.at(i).code.isEmpty())
            kept.append(codings.at(i));
    }
    return kept;
}

EthnographFiles ReadEthnographFiles(const QString &numFile)
{
    EthnographFiles files;
    QByteArray bytes;
    QString error;
    if (!ReadOutsideFile(numFile, bytes, &error)) {
        files.problems.append(error);
        return files;
    }
    files.lines = ReadEthnographLines(bytes, shortName(numFile), &files.problems);
    const QString codFile = FileBesideCaseAside(numFile, u".COD"_s);
    if (codFile.isEmpty())
        return files;
    if (!ReadOutsideFile(codFile, bytes, &error)) {
        files.problems.append(error);
        return files;
    }
    files.codings = ReadEthnographCodings(bytes, shortName(codFile), &files.problems);
    return files;
}

bool EthnographLineSpan(const QTextDocument *document, int lineCount, int startLine, int endLine, int &from, int &to)
{
    if (startLine < 1 || endLine < startLine || endLine > lineCount || endLine > document->blockCount())
        return false;
    const QTextBlock first = document->findBlockByNumber(startLine - 1);
    const QTextBlock last = document->findBlockByNumber(endLine - 1);
    if (!first.isValid() || !last.isValid())
        return false;
    from = first.position();
    to = last.position() + last.length() - 1;
    return true;
}

ImportOutcome ImportEthnograph(const QString &chosenFile, const QString &workFolder, const OutsideImportOptions &options)
{
    ImportOutcome outcome;
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    const QString folder = QFileInfo(chosenFile).absolutePath();
    const QStringList files = FilesWithExtension(folder, u"NUM"_s);
    if (files.isEmpty()) {
        outcome.error = tr("The folder %1 holds no numbered-lines file (.NUM).").arg(QDir::toNativeSeparators(folder));
        return outcome;
    }

    LabelCodes names;
    for (const QString &file : files)
        names.codeOf(QFileInfo(file).completeBaseName());
    const QList<NewVariable> variables = {ImportVariable(u"FILE"_s, NewVariableKind::Integer, names.valueLabels()),
                                          ImportVariable(u"CASEID"_s, NewVariableKind::Integer),
                                          ImportVariable(u"DOCUMENT"_s, NewVariableKind::Document)};
    WorkBaseBuilder builder(workFolder);
    if (!CreateImportTable(builder, variables, outcome))
        return outcome;
    QString error;
    auto discard = qScopeGuard([&builder] { builder.discard(); });

    ImportCodebook codebook(options.cycleColours, ImportHueStep::BeforeEachCode);
    const int category = codebook.addCategory(tr("Codebook"));
    QHash<QString, QString> codeNames;   // the code as read -> its name in the codebook
    ImportReport report;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &file = files.at(i);
        ShowProgress(tr("Importing %1").arg(shortName(file)), true, 100.0 * double(i) / double(files.size()));
        if (CancelRequested) {
            outcome.stopped = true;
            return outcome;
        }
        const EthnographFiles read = ReadEthnographFiles(file);
        for (const QString &problem : read.problems)
            report.add(problem);
        RichTextDocument document;
        SetPlainLines(&document, read.lines);
        QList<MarkPlacement> placements;
        for (const EthnographCoding &coding : read.codings) {
            auto name = codeNames.constFind(coding.code);
            if (name == codeNames.constEnd())
                name = codeNames.insert(coding.code, codebook.nameOf(codebook.addCode(coding.code, category)));
            int from = 0;
            int to = 0;
            if (!EthnographLineSpan(&document, int(read.lines.size()), coding.startLine, coding.endLine, from, to)) {
                report.add(tr("%1: %2 on lines %3 to %4 (the document has %5 lines)")
                               .arg(shortName(file), coding.code)
                               .arg(coding.startLine)
                               .arg(coding.endLine)
                               .arg(read.lines.size()));
                continue;
            }
            placements.append({from, to, NewCodingMarkNameWithoutMemo(*name, options.coder)});
        }
        if (!placements.isEmpty())
            document.insertMarks(MarkKind::Bookmark, placements);
        const QVariantList values = {names.find(QFileInfo(file).completeBaseName()), QVariant(),
                                     QString::fromLatin1(WriteRtf(&document))};
        if (!builder.appendCase(values, &error)) {
            outcome.error = tr("The document %1 cannot be stored: %2").arg(shortName(file), error);
            return outcome;
        }
    }
    if (FinishImportProject(builder, codebook, report, outcome))
        discard.dismiss();
    return outcome;
}
