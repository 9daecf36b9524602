/*
 * Exports the documents held in the blob fields of the open case table as RTF, HTML or text files.
 * ExportDocuments goes over the cases twice: first it plans the names and asks once about files
 * already there, then it reads, converts and writes along that plan. Documents whose name carries
 * the corpus mark are collected and written together as one file at the end. The work moves the
 * shared table DM->Table1, so a scope guard puts the record, the controls and the progress box
 * back. A stop through CancelRequested takes effect between two cases, and what was written stays.
 */
#include "exchange/document_export.h"

#include "exchange/document_conversion.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/text_objects.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/progress.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/text/text_routines.h"
#include "store/wait_cursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <memory>

using namespace Qt::StringLiterals;

QString LastExportFolder;
int LastExportFormat = 0;
int LastExportNaming = 0;

const QString CorpusFileName = u"Alceste.txt"_s;

namespace {

struct DocumentExportText
{
    Q_DECLARE_TR_FUNCTIONS(DocumentExport)
};

// File names are limited in bytes, not characters: é counts as 2 and an emoji as 4.
int utf8Bytes(const QString &text)
{
    return int(text.toUtf8().size());
}

// A clone of the document without its coding marks' objects; hyperlinks, pictures and hidden text stay
// for the HTML writer to turn into what HTML holds.
std::unique_ptr<QTextDocument> WithoutBookmarks(const QTextDocument *document)
{
    // Works on a clone, since the caller's document must keep its marks. Unlike
    // RemoveForeignBookmarks, this drops bookmarks whatever their name.
    std::unique_ptr<QTextDocument> copy(document->clone());
    RemoveCharactersWhere(copy.get(), [](const QTextCharFormat &format) {
        MarkObjectInfo info;
        return IsMarkObject(format, &info) && info.kind == MarkKind::Bookmark;
    });
    return copy;
}

// Writes a file of the export. A file that was there is replaced through a temporary file, only once
// the new one is whole; a new file is written directly, and removed again when its write fails.
bool WriteExportFile(const QString &path, const QByteArray &bytes, bool replaces, QString *error)
{
    if (replaces) {
        QSaveFile file(path);
        // Without a successful commit() the QSaveFile throws its temporary file away and the old
        // file stays untouched.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            *error = file.errorString();
            return false;
        }
        return true;
    }
    QFile file(path);
    // NewOnly refuses a file that has appeared since the plan was made, so nothing the user was
    // not asked about is overwritten. flush() brings out errors that buffering would hide, such as
    // a full disk.
    if (!file.open(QIODevice::NewOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        *error = file.errorString();
        // Open means that this call created the file, so it may be removed. If open() failed
        // because a file was there, that file is someone else's and must stay. The error text is
        // taken before, as closing and removing may change it.
        if (file.isOpen()) {
            file.close();
            file.remove();
        }
        return false;
    }
    return true;
}

// Stored RTF that the program's own writer made: it goes out as it is, coding marks and all, exactly
// what writing it again would give.
bool IsOwnRtf(const QByteArray &stored)
{
    // Looked for in the first 64 KiB only. A document with the mark further in is merely read and
    // written again.
    static const QByteArray mark = "{\\*\\generator Tessera;}";
    return LooksLikeRtf(stored) && stored.left(64 * 1024).contains(mark);
}

// One document to export: where it is and where it goes.
struct PlannedDocument
{
    int record = 0;
    int field = -1;
    // The document goes into the common corpus file. Its exists then stays false, because that
    // file is checked and counted once, apart from the plan.
    bool corpus = false;
    bool exists = false;   // a file of that name was there before
    QString name;          // the corpus header, or the file name with its extension
};

} // namespace

QString ExportExtension(ExportFileFormat format)
{
    switch (format) {
    case ExportFileFormat::Html: return u".HTML"_s;
    case ExportFileFormat::Text: return u".TXT"_s;
    case ExportFileFormat::Rtf: break;
    }
    return u".RTF"_s;
}

// For the variable NOTES in record 12, the number form gives "NOTES - #12". With the descriptor
// alone, two variables of one case get the same name; ExportFileNames then tells them apart.
QString ExportDocumentName(ExportNaming naming, const QString &variable, const QString &descriptor, int recordNumber)
{
    switch (naming) {
    case ExportNaming::VariableAndDescriptor: return variable + u" - "_s + Trim(descriptor);
    case ExportNaming::VariableAndCaseNumber: return variable + u" - #"_s + QString::number(recordNumber);
    case ExportNaming::CaseDescriptor: break;
    }
    return Trim(descriptor);
}

// The mark counts anywhere in the name, since a variable name may stand before the descriptor.
bool IsCorpusName(const QString &name)
{
    return name.contains(u"****"_s);
}

// Cuts between whole characters: "aé€" takes 1, 2 and 3 bytes, so a limit of 5 gives "aé". A limit
// of zero or less gives an empty string.
QString CutToUtf8Bytes(const QString &text, int maxBytes)
{
    int bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A surrogate pair is taken as one code of 4 bytes and two steps, so the cut cannot fall
        // inside it.
        const char32_t code = text.at(end).isHighSurrogate() && end + 1 < text.size()
                                  ? QChar::surrogateToUcs4(text.at(end), text.at(end + 1))
                                  : char32_t(text.at(end).unicode());
        const int width = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        end += code >= 0x10000 ? 2 : 1;
    }
    return text.left(end);
}

ExportFileNames::ExportFileNames(const QString &extension)
    : m_extension(extension)
{
}

// Gives a name that no earlier call on this object gave, ignoring case. With ".RTF", the names
// Ann, Ann and ANN become "Ann.RTF", "Ann (2).RTF" and "ANN (3).RTF", which also stay apart in a
// folder that ignores case.
QString ExportFileNames::claim(const QString &documentName)
{
    QString safe = documentName;
    SafeFileName(safe);
    const QString key = safe.toCaseFolded();
    const int extensionBytes = utf8Bytes(m_extension);
    // Every number below the one kept for this name is taken already: names are never given back.
    for (int number = m_nextNumber.value(key, 1);; ++number) {
        const QString suffix = number == 1 ? QString() : u" ("_s + QString::number(number) + u')';
        // The number and extension are paid for first and the name gets the rest: " (2)" and
        // ".HTML" leave it 9 bytes less than the maximum. Cutting the finished name instead could
        // lose the number.
        QString base = CutToUtf8Bytes(safe, MaxFileNameBytes - utf8Bytes(suffix) - extensionBytes);
        // A cut may end the name in blanks or dots, which SafeFileName keeps names from ending in.
        while (!base.isEmpty() && (base.back() == u' ' || base.back() == u'.'))
            base.chop(1);
        // Nothing may be left after trimming; the underscore keeps the file from being an
        // extension alone.
        if (base.isEmpty())
            base = u"_"_s;
        const QString file = base + suffix + m_extension;
        const QString folded = file.toCaseFolded();
        // The counter per name is not enough. A document itself called "Ann (2)" may have taken
        // that file, and long names that differ only past the cut end up the same; the loop then
        // tries the next number.
        if (!m_used.contains(folded)) {
            m_used.insert(folded);
            m_nextNumber.insert(key, number + 1);
            return file;
        }
    }
}

// The title is used for HTML alone. It is set on the copy, so the caller's document keeps its own.
QByteArray ExportDocumentBytes(const QTextDocument *document, ExportFileFormat format, const QString &title)
{
    switch (format) {
    case ExportFileFormat::Rtf: return SaveDocument(document, DocumentFormat::Rtf);
    case ExportFileFormat::Text: return SaveDocument(document, DocumentFormat::Ansi);
    case ExportFileFormat::Html: break;
    }
    const std::unique_ptr<QTextDocument> page = WithoutBookmarks(document);
    page->setMetaInformation(QTextDocument::DocumentTitle, title);
    return SaveDocument(page.get(), DocumentFormat::Html);
}

void AppendCorpusText(QStringList &corpus, const QString &header, const QString &plainText)
{
    corpus.append(header);
    // Splitting an empty text would give one empty line, and with the closing line below the entry
    // would end in two.
    if (!plainText.isEmpty())
        corpus.append(plainText.split(u"\r\n"_s));
    corpus.append(QString());
}

// UTF-8 without a byte-order mark, with a line end after the last line too.
QByteArray CorpusBytes(const QStringList &corpus)
{
    QByteArray bytes;
    for (const QString &line : corpus) {
        bytes.append(line.toUtf8());
        bytes.append("\r\n");
    }
    return bytes;
}

DocumentExportResult ExportDocuments(const DocumentExportRequest &request, const CaseDescriber &describe)
{
    DocumentExportResult result;
    // The result's ran stays false here and when no variable fits, which tells the caller that
    // nothing was attempted.
    if (!DM || !DM->Table1.isOpen())
        return result;
    DbfTable &table = DM->Table1;
    QList<int> fields;
    QStringList fieldNames;
    for (const QString &name : request.variables) {
        const int field = table.fieldIndex(name);
        // Unknown names and fields that hold no documents are passed over without a message.
        if (field >= 0 && table.field(field).isBlob()) {
            fields.append(field);
            fieldNames.append(table.field(field).name);
        }
    }
    if (fields.isEmpty())
        return result;
    result.ran = true;
    const QDir folder(request.folder);
    // With case numbers in the names the descriptor is not used, so no time is spent on describing
    // each case.
    const bool needsDescriptor = request.naming != ExportNaming::VariableAndCaseNumber;

    // Remembered before the scan moves the table; the guard below returns to it.
    const int kept = table.recordNumber();
    MainWindowServices *services = MainServices();
    DM->Table1DisableControls();   // the document editor's pending changes are posted first
    const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
    if (services)
        services->SetBulkScanActive(true);
    WaitCursor hourglass(false);   // set once the user has said yes
    // Covers each return from here on, the user's no included. An edit still open is cancelled
    // before the table moves back.
    const auto restore = qScopeGuard([&] {
        ShowProgress(QString(), false, 0);
        if (table.state() != DbfTable::State::Browse)
            table.cancel();
        if (kept > 0)
            (void)table.gotoRecord(kept);   // back to the case the user was on, when it is still there
        DM->Table1EnableControls();
        if (services)
            services->SetBulkScanActive(false);
    });

    // The names first, so that the user is asked once, before anything is written.
    QList<PlannedDocument> plan;
    ExportFileNames names(ExportExtension(request.format));
    bool hasCorpus = false;
    for (bool more = table.first(); more && !table.eof(); more = table.next()) {
        ++result.cases;
        const int record = table.recordNumber();
        // describe() takes no argument, so it has to be called while the table stands on the case.
        const QString descriptor = needsDescriptor && describe ? describe() : QString();
        for (qsizetype i = 0; i < fields.size(); ++i) {
            PlannedDocument document;
            document.record = record;
            document.field = fields.at(i);
            const QString name = ExportDocumentName(request.naming, fieldNames.at(i), descriptor, record);
            // Tested before claim(), which would clean the header as a file name and use up a
            // number for it.
            if (IsCorpusName(name)) {
                // A header line stays as it is: it opens a text of the corpus.
                document.corpus = true;
                document.name = name;
                hasCorpus = true;
            } else {
                document.name = names.claim(name);
                document.exists = QFileInfo::exists(folder.filePath(document.name));
                if (document.exists)
                    ++result.existing;
            }
            plan.append(document);
        }
    }
    const QString corpusPath = folder.filePath(CorpusFileName);
    // The corpus counts as one existing file, however many documents go into it.
    const bool corpusExists = hasCorpus && QFileInfo::exists(corpusPath);
    if (corpusExists)
        ++result.existing;
    if (result.existing > 0) {
        const QString question =
            result.existing == 1
                ? DocumentExportText::tr("One of the files to export already exists in %1.\r\nDo you want to replace it?")
                      .arg(QDir::toNativeSeparators(folder.absolutePath()))
                : DocumentExportText::tr("%n of the files to export already exist in %1.\r\nDo you want to replace them?",
                                         nullptr, result.existing)
                      .arg(QDir::toNativeSeparators(folder.absolutePath()));
        // Nothing has been written yet, so a no leaves the folder as it was.
        if (!AskYesNo(question)) {
            result.declined = true;
            return result;
        }
    }

    hourglass.show();
    // Cleared so that a stop left from earlier work does not end this export at its first case.
    CancelRequested = false;
    // Counts each failure but keeps the words of the first, which is what DocumentExportReport
    // shows.
    const auto fail = [&result](const QString &path, const QString &reason) {
        if (result.failed++ == 0)
            result.firstFailure = QDir::toNativeSeparators(path) + u": "_s + reason;
    };
    RichTextDocument document;
    // The same document is refilled for item after item; undo steps for that would only take
    // memory.
    document.setUndoRedoEnabled(false);
    QStringList corpus;
    QElapsedTimer shown;
    int current = 0;
    bool readable = false;
    for (const PlannedDocument &item : std::as_const(plan)) {
        // The plan lists the documents of a case one after another, so the table moves once per
        // case and a stop never splits a case.
        if (item.record != current) {
            if (CancelRequested) {
                result.stopped = true;
                break;
            }
            current = item.record;
            // At most about four updates a second, with the first shown at once. The count is
            // raised afterwards, so the third of 8 cases shows 25 percent.
            if (!shown.isValid() || shown.elapsed() > 250) {
                ShowProgress(request.progressMessage, true, 100.0 * result.casesDone / result.cases);
                shown.start();
            }
            ++result.casesDone;
            // Kept for the other documents of the case: if the record cannot be reached, each of
            // them is reported as failed.
            readable = table.gotoRecord(item.record);
        }
        const QString target = item.corpus ? corpusPath : folder.filePath(item.name);
        if (!readable) {
            fail(target, DocumentExportText::tr("case %1 could not be read: %2").arg(item.record).arg(table.lastError()));
            continue;
        }
        const QByteArray stored = table.blob(item.field);
        QString error;
        // The shortcut skips reading and writing the text again. The corpus cannot use it, because
        // it needs plain text.
        if (!item.corpus && request.format == ExportFileFormat::Rtf && IsOwnRtf(stored)) {
            if (WriteExportFile(target, stored, item.exists, &error))
                ++result.written;
            else
                fail(target, error);
            continue;
        }
        const RtfReadResult read = LoadDocument(&document, stored, DocumentFormat::Auto);
        if (!read.ok) {
            fail(target, DocumentExportText::tr("the document of case %1 could not be read: %2").arg(item.record).arg(read.message));
            continue;
        }
        if (item.corpus) {
            AppendCorpusText(corpus, item.name, DocumentToPlainText(&document));
            continue;
        }
        // The page title is the file name without its last extension, with any number claim()
        // added.
        const QByteArray bytes =
            ExportDocumentBytes(&document, request.format, QFileInfo(item.name).completeBaseName());
        if (WriteExportFile(target, bytes, item.exists, &error))
            ++result.written;
        else
            fail(target, error);
    }
    // The corpus holds every text read up to a stop, as the separate files do.
    if (!corpus.isEmpty()) {
        QString error;
        if (WriteExportFile(corpusPath, CorpusBytes(corpus), corpusExists, &error))
            ++result.written;
        else
            fail(corpusPath, error);
    }
    // Reached after a stop or failures as well, but not when the user declined.
    DM->KeepLog(u"PED"_s, fieldNames.join(u';'), 2, QString());
    return result;
}

// Empty when the export neither stopped nor failed. Both can happen in one run, and then the stop
// comes first.
QString DocumentExportReport(const DocumentExportResult &result)
{
    QStringList lines;
    if (result.stopped) {
        // tr() fills in %n, the number of cases, before arg() replaces %1 and %2.
        lines << DocumentExportText::tr("The export was stopped after %1 of %n cases; the files written until then were kept: %2.",
                                        nullptr, result.cases)
                     .arg(result.casesDone)
                     .arg(result.written);
    }
    if (result.failed == 1)
        lines << DocumentExportText::tr("One file could not be written:") << result.firstFailure;
    else if (result.failed > 1)
        lines << DocumentExportText::tr("%n files could not be written; the first:", nullptr, result.failed) << result.firstFailure;
    return lines.join(u"\r\n"_s);
}
