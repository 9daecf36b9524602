/*
 * Reads a file into a QTextDocument and tells the outcome as a result with a reason.
 * ConvertDocument empties the document, picks a route from the extension, lets an RTF opening
 * overrule it, and hands the file to one reader. LibreOffice's output comes back as RTF and goes
 * through the same loader as an RTF file. What a reader returns passes through finish, which turns
 * an empty success into a failure and empties the document on failure; pictures or formatting are
 * stripped after that. The long readings ask a callback whether to go on, fed by the caller's
 * progress or by the shared progress box and CancelRequested.
 */
#include "exchange/document_conversion.h"

#include "exchange/epub_book.h"
#include "exchange/office_conversion.h"
#include "exchange/powerpoint_text.h"
#include "exchange/transcriber_file.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/html_reading_aside.h"
#include "platform/richtext/text_objects.h"
#include "platform/rtl/codepage.h"
#include "store/file_kind.h"
#include "store/pdf_text.h"
#include "store/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A document read whole into memory: a file larger than this is no document anybody imports.
constexpr qint64 kLargestDocument = 256 * 1024 * 1024;
// The longest pdftotext may take for one file.
constexpr int kPdfTimeoutMs = 5 * 60 * 1000;

// Free functions have no class to take tr() from. This struct lends them one, and its context name
// is the key the translations are found under, so changing it loses them.
struct DocumentConversionText
{
    Q_DECLARE_TR_FUNCTIONS(DocumentConversion)
};

// The reader a file goes to. Picture and None are both refused, but at different points: an RTF
// opening can still rescue None, not Picture.
enum class Route { Picture, Rtf, Text, Epub, PowerPoint, Html, Pdf, Office, Transcriber, None };

// Judges by the name alone and opens nothing. The suffix is what follows the last dot, in lower
// case, so "Talk.v2.TXT" gives "txt" and the route Text.
Route routeOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    static const QStringList pictures{u"bmp"_s, u"jpg"_s, u"jpeg"_s, u"wmf"_s, u"gif"_s, u"png"_s};
    if (pictures.contains(suffix))
        return Route::Picture;
    if (suffix == u"rtf"_s)
        return Route::Rtf;
    if (suffix == u"txt"_s)
        return Route::Text;
    if (suffix == u"epub"_s)
        return Route::Epub;
    if (suffix == u"ppt"_s || suffix == u"pptx"_s)
        return Route::PowerPoint;
    if (suffix == u"htm"_s || suffix == u"html"_s)
        return Route::Html;
    if (suffix == u"pdf"_s)
        return Route::Pdf;
    if (suffix == u"doc"_s || suffix == u"docx"_s || suffix == u"odt"_s || suffix == u"wpd"_s || suffix == u"wri"_s)
        return Route::Office;
    if (suffix == u"trs"_s)
        return Route::Transcriber;
    return Route::None;
}

// On false, reason is set and data is left as it was. The size is tested before anything is read,
// so an oversized file costs no memory.
bool readWhole(const QString &fileName, QByteArray *data, QString *reason)
{
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile()) {
        *reason = DocumentConversionText::tr("The file does not exist.");
        return false;
    }
    // A file of exactly 268,435,456 bytes still passes; one byte more is refused.
    if (file.size() > kLargestDocument) {
        *reason = DocumentConversionText::tr("The file is too large to be imported.");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = DocumentConversionText::tr("The file cannot be read: %1").arg(file.errorString());
        return false;
    }
    *data = file.readAll();
    return true;
}

// The common end of a conversion. ConvertDocument calls it after the reader and again after
// stripping, because either step can leave nothing. A reason already set is kept, and so are the
// stopped and missingConverter flags.
DocumentConversionResult finish(QTextDocument *document, DocumentConversionResult result)
{
    if (result.ok && document->isEmpty()) {
        result.ok = false;
        if (result.reason.isEmpty())
            result.reason = DocumentConversionText::tr("The file holds no text.");
    }
    if (!result.ok)
        document->clear();
    return result;
}

// The result's ok is false by default, so setting the reason is enough to make it a failure.
DocumentConversionResult fail(const QString &reason, bool missing = false)
{
    DocumentConversionResult result;
    result.reason = reason;
    result.missingConverter = missing;
    return result;
}

// Reads RTF from the user's file or from LibreOffice's output in the temporary folder. A failed
// read may leave content behind here; ConvertDocument's finish removes it.
DocumentConversionResult loadRtfFile(const QString &fileName, QTextDocument *document)
{
    QByteArray data;
    QString reason;
    if (!readWhole(fileName, &data, &reason))
        return fail(reason);
    const RtfReadResult read = LoadDocument(document, data, DocumentFormat::Rtf);
    if (!read.ok)
        return fail(read.message.isEmpty() ? DocumentConversionText::tr("The file is no readable RTF.") : read.message);
    // A document read only in part is not taken: cut short, it would pass for the whole text.
    if (!read.complete) {
        document->clear();
        return fail(DocumentConversionText::tr("The RTF text is damaged and could not be read whole: %1").arg(read.problems.join(u"; "_s)));
    }
    // Done for LibreOffice's output too, so the bookmarks of a converted word processor file go
    // the same way as those of a plain RTF file.
    RemoveForeignBookmarks(document);
    DocumentConversionResult result;
    result.ok = true;
    return result;
}

// Word, OpenDocument, WordPerfect and Write files, and RTF or text with "Import OLE": LibreOffice
// writes RTF, which is read here.
DocumentConversionResult stoppedResult()
{
    // A stop is a failure with a flag of its own. Callers test the flag to end at once instead of
    // trying another reader.
    DocumentConversionResult stopped = fail(DocumentConversionText::tr("The import was stopped."));
    stopped.stopped = true;
    return stopped;
}

// The temporary folder is deleted when this function returns, so the RTF has to be loaded before
// then; that is why the load is part of this function.
DocumentConversionResult convertViaOffice(const QString &fileName, QTextDocument *document, const TextProgress &progress)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(DocumentConversionText::tr("No temporary folder could be made for the conversion."));
    // The caller's progress hears the conversion in thousandths; without one, LibreOffice's run shows its own box.
    OfficeProgress officeProgress;
    // A percentage of 42.5 reaches the caller as 425 of 1000. Without a caller's progress,
    // officeProgress stays empty, which is how ConvertWithOffice is told that nobody listens.
    if (progress)
        officeProgress = [&progress](double percent) { return progress(qsizetype(percent * 10.0), 1000); };
    const OfficeBatch batch = ConvertWithOffice({fileName}, u"rtf"_s, folder.path(), officeProgress);
    // The order of the tests matters: a stopped run also has no output, and tested later it would
    // be reported as a failed conversion.
    if (batch.stopped)
        return stoppedResult();
    if (batch.missing)
        return fail(OfficeMissingMessage(u"."_s + QFileInfo(fileName).suffix()), true);
    // value(0) gives an empty string for an empty list, so this one test covers both no output and
    // an empty name, and at(0) below is within range.
    if (batch.outputs.value(0).isEmpty())
        return fail(batch.reason.isEmpty() ? DocumentConversionText::tr("LibreOffice could not convert the file.") : batch.reason);
    return loadRtfFile(batch.outputs.at(0), document);
}

// The Stateless flag makes a sequence cut off at the end count as an error. Without it the decoder
// would hold those bytes back for a next call and report nothing.
bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() only returns a proxy; the bytes are decoded when it is turned into a QString.
    // Without this variable hasError() would have nothing to report.
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

// The charset an HTML text declares: "<meta charset=...>", "charset=..." in a content type or the
// XML declaration's "encoding=..."; empty when none.
QString declaredCharset(const QByteArray &bytes)
{
    // Latin-1 turns each byte into one character and cannot fail, so the ASCII declaration can be
    // found before the real encoding is known. A declaration beyond the first 8192 bytes is not
    // seen.
    const QString head = QString::fromLatin1(bytes.left(8192));
    // The first match wins, so the encoding of an XML declaration at the top goes before a later
    // meta tag. Quotes are optional: charset=utf-8 and charset="utf-8" both give utf-8.
    static const QRegularExpression pattern(uR"((?:charset|encoding)\s*=\s*["']?\s*([A-Za-z0-9_.:\-]+))"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(head);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The order is part of the interface: DetectHtmlCharset returns the position plus one, so
// ISO-8859-1 is 1, UTF-8 is 5 and WINDOWS-1258 is 13. Names must be in upper case, since the
// declared name is put in upper case before the lookup.
const QStringList &charsetTable()
{
    static const QStringList table{u"ISO-8859-1"_s,   u"ISO-8859-5"_s,   u"KOI8-R"_s,       u"WINDOWS-1251"_s,
                                   u"UTF-8"_s,        u"WINDOWS-1254"_s, u"WINDOWS-1256"_s, u"WINDOWS-1250"_s,
                                   u"WINDOWS-1252"_s, u"WINDOWS-1253"_s, u"WINDOWS-1255"_s, u"WINDOWS-1257"_s,
                                   u"WINDOWS-1258"_s};
    return table;
}

// About how fast Qt reads HTML, for the progress shown while it does.
constexpr double kHtmlBytesPerSecond = 400.0 * 1024;
// What pdftotext reads in a second, for the progress shown meanwhile.
constexpr double kPdfBytesPerSecond = 2.0 * 1024 * 1024;
// How far a reading that tells nothing may be, from the time it has run: nearing the end over about
// expectedSeconds.
double guessedPercent(const QElapsedTimer &clock, double expectedSeconds)
{
    // With 10 seconds expected, this gives about 60 after 10 seconds, 82 after 20 and 90 after 30,
    // and it does not pass 95, however long the reading takes. The floor of one second keeps a
    // tiny or empty file from dividing by almost nothing.
    return 95.0 * (1.0 - std::exp(-double(clock.elapsed()) / 1000.0 / std::max(expectedSeconds, 1.0)));
}

} // namespace

// Works in two passes, since deleting while walking the fragments would invalidate the iterators.
// Fragments do not include the break that ends a block, so paragraph breaks stay whatever drop
// answers.
void RemoveCharactersWhere(QTextDocument *document, const std::function<bool(const QTextCharFormat &)> &drop)
{
    QList<int> positions;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && drop(fragment.charFormat())) {
                for (int i = 0; i < fragment.length(); ++i)
                    positions.append(fragment.position() + i);
            }
        }
    }
    // Backwards, so that removing a character does not move the ones still to come.
    QTextCursor cursor(document);
    // The edit block holds back layout and change signals until the last removal, which matters
    // when thousands of characters go one by one.
    cursor.beginEditBlock();
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        cursor.setPosition(*it);
        cursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

// Looks at 32 bytes and allows a UTF-8 mark and white space before the group. A file that cannot
// be opened gives false, so the route chosen by extension stands and its reader reports the
// reason.
bool IsRtfDoc(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray head = file.read(32);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    return head.trimmed().startsWith("{\\rtf");
}

QString DecodeTextBytes(const QByteArray &bytes)
{
    // The three bytes of the mark are skipped, so that it does not end up as an invisible
    // character at the start of the text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    // Tested before Windows-1252, because UTF-8 can be checked and rarely fits by chance. The
    // bytes C3 A9 are valid and give é; a lone E9 before a space is not, and Windows-1252 makes
    // the same é of it.
    if (isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return DecodeWindows1252(bytes);
}

DocumentConversionResult LoadTextFile(const QString &fileName, QTextDocument *document, const TextProgress &progress)
{
    QByteArray data;
    QString reason;
    if (!readWhole(fileName, &data, &reason))
        return fail(reason);
    // Only the head of the file is judged, and before decoding: DecodeTextBytes would turn the
    // bytes of an archive into characters without complaint.
    if (!BytesLookLikeText(data.left(FileKindHeadLength)))
        return fail(DocumentConversionText::tr("%1 is not a text file: it is %2.")
                        .arg(QFileInfo(fileName).fileName(), DescribeFileKind(fileName, data.left(FileKindHeadLength))));
    // A false here is taken as a stop through progress, not as an error in the text. An empty file
    // gets past this and is refused by finish.
    if (!DocumentFromPlainText(document, DecodeTextBytes(data), progress))
        return stoppedResult();
    DocumentConversionResult result;
    result.ok = true;
    return finish(document, result);
}

// The name is matched exactly apart from case: "koi8-r" is found at index 2 and gives 3, while
// "utf8" without its hyphen gives -1.
int DetectHtmlCharset(const QByteArray &bytes)
{
    const QString name = declaredCharset(bytes).toUpper();
    if (name.isEmpty())
        return 0;
    const qsizetype index = charsetTable().indexOf(name);
    return index < 0 ? -1 : int(index) + 1;
}

QString DecodeHtmlBytes(const QByteArray &bytes)
{
    // A byte-order mark outranks a declaration, which may be left over from before the file was
    // saved in another encoding.
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return DecodeTextBytes(bytes);
    const QString charset = declaredCharset(bytes);
    if (!charset.isEmpty()) {
        // Windows-1252 is what browsers read for ISO-8859-1 as well.
        const QString upper = charset.toUpper();
        if (upper == u"WINDOWS-1252"_s || upper == u"ISO-8859-1"_s || upper == u"LATIN1"_s || upper == u"US-ASCII"_s)
            return DecodeWindows1252(bytes);
        // A name Qt has no converter for makes the decoder invalid, and the text is then decoded
        // as if nothing had been declared.
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return DecodeTextBytes(bytes);
}

// Reports success without looking whether any text came; ConvertDocument's finish does that. After
// a stop or a failure the document is emptied here, so direct callers get it empty too.
DocumentConversionResult LoadHtmlInto(QTextDocument *document, const QString &html, const QString &pictureFolder,
                                      const std::function<bool()> &keepGoing)
{
    DocumentConversionResult result;
    // A long text is read in a child process, so that the windows repaint, Stop answers at once and ends
    // the reading, and the program ends when it is closed.
    QString why;
    switch (ReadHtmlText(document, HtmlFileInput(html, pictureFolder, document), keepGoing, &why)) {
    case AsideReading::Read:
        result.ok = true;
        return result;
    case AsideReading::Stopped:
        document->clear();
        return stoppedResult();
    case AsideReading::Failed:
        break;
    }
    document->clear();
    return fail(why);
}

DocumentConversionResult LoadPdfText(const QString &fileName, QTextDocument *document, const TextProgress &progress)
{
    // pdftotext writes into a folder of this conversion's own.
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(DocumentConversionText::tr("No temporary folder could be made for the conversion."));
    // A large PDF takes pdftotext minutes: how long it has run is shown, with Stop.
    QElapsedTimer clock;
    clock.start();
    // A PDF of 20 MiB is expected to take 10 seconds at the rate above.
    const double expectedSeconds = double(QFileInfo(fileName).size()) / kPdfBytesPerSecond;
    const QString message = DocumentConversionText::tr("Reading %1...").arg(QFileInfo(fileName).fileName());
    bool boxShown = false;
    // Runs on each way out of the function. It hides the box only if this reading showed it, so
    // with a caller's progress the box is left alone.
    const auto hideBox = qScopeGuard([&boxShown] {
        if (boxShown)
            ShowProgress(QString(), false, 0);
    });
    // Asked repeatedly while pdftotext runs. With a caller's progress, its answer alone decides;
    // otherwise the Stop of the box does, through CancelRequested.
    const auto keepGoing = [&] {
        const double percent = guessedPercent(clock, expectedSeconds);
        if (progress)
            return progress(qsizetype(percent * 10.0), 1000);
        ShowProgress(message, true, percent);
        boxShown = true;
        return !CancelRequested;
    };
    const PdfTextResult pdf = ReadPdfText(fileName, kPdfTimeoutMs, folder.path(), true, keepGoing);
    if (pdf.stopped)
        return stoppedResult();
    // Whether the converter is missing is read from the wording: the reason names the package
    // poppler-utils. A change to that message has to keep the name, or the flag is lost.
    if (!pdf.ok)
        return fail(pdf.reason, pdf.reason.contains(u"poppler-utils"_s));
    // Trimmed first, because blanks, line breaks and form feeds alone would pass as text.
    if (pdf.text.trimmed().isEmpty())
        return fail(DocumentConversionText::tr("The PDF file holds no text (only pictures, or nothing)."));
    DocumentFromPlainText(document, pdf.text);
    DocumentConversionResult result;
    result.ok = true;
    return result;
}

void RemoveForeignBookmarks(QTextDocument *document)
{
    RemoveCharactersWhere(document, [](const QTextCharFormat &format) {
        MarkObjectInfo info;
        // info is filled by IsMarkObject, so its kind may be looked at only after that call has
        // said true.
        if (!IsMarkObject(format, &info) || info.kind != MarkKind::Bookmark)
            return false;
        return !info.name.contains(u'|') && !info.name.contains(QChar(0xA6));
    });
}

void RemoveDocumentPictures(QTextDocument *document)
{
    // A picture is known either by Qt's image format or by IsKeptPicture; with one test alone, the
    // pictures of the other sort would stay.
    RemoveCharactersWhere(document, [](const QTextCharFormat &format) {
        return format.isImageFormat() || IsKeptPicture(format);
    });
}

// Goes by way of plain text, so whatever plain text cannot hold is lost along with the fonts. The
// text is taken out first because the document is then refilled from it.
void RemoveDocumentFormatting(QTextDocument *document)
{
    const QString text = DocumentToPlainText(document);
    QFont font(u"Arial"_s, 10);
    font.setBold(false);
    font.setItalic(false);
    document->setDefaultFont(font);
    DocumentFromPlainText(document, text);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat plain;
    plain.setFont(font);
    // setCharFormat replaces the format, where merging would leave properties the plain format
    // does not mention.
    cursor.setCharFormat(plain);
}

// Does not open the file. An RTF file with an unknown extension is therefore refused here, though
// ConvertDocument would read it.
bool CanConvertDocumentFile(const QString &fileName)
{
    const Route route = routeOf(fileName);
    return route != Route::None && route != Route::Picture;
}

DocumentConversionResult ConvertDocument(QTextDocument *document, const QString &fileName, const ConversionOptions &options)
{
    if (!document)
        return fail(DocumentConversionText::tr("There is no document to read into."));
    // Emptied before the first refusal, so that the early returns also leave no old text behind.
    document->clear();
    Route route = routeOf(fileName);
    if (route == Route::Picture)
        return fail(DocumentConversionText::tr("A picture is no document."));
    // A file named "letter.doc" that opens as RTF is loaded directly, without LibreOffice.
    // Pictures have been refused by now, whatever their bytes say.
    if (route != Route::Rtf && IsRtfDoc(fileName))
        route = Route::Rtf;

    DocumentConversionResult result;
    switch (route) {
    case Route::Rtf:
    case Route::Text:
        if (options.useOfficeForText && IsWordInstalled()) {
            result = convertViaOffice(fileName, document, options.progress);
            // Falling through to the reader below would start again the import the user has just
            // stopped.
            if (result.stopped)
                return result;
            // A conversion that succeeded but gave nothing counts as failed here, and the file
            // gets its second chance below.
            if (result.ok && !document->isEmpty())
                break;
            document->clear();
        }
        result = route == Route::Rtf ? loadRtfFile(fileName, document) : LoadTextFile(fileName, document, options.progress);
        break;
    case Route::Epub:
        result = ImportEpubFile(fileName, document, options.progress);
        break;
    case Route::PowerPoint:
        result = ImportPowerPointText(fileName, document, true);
        break;
    case Route::Html: {
        QByteArray data;
        QString reason;
        if (!readWhole(fileName, &data, &reason))
            return fail(reason);
        // A long text shows how long it has been read, to the caller's progress or in a box of its own,
        // with Stop.
        QElapsedTimer clock;
        clock.start();
        // At the rate above, 4 MiB of HTML is expected to take a little over 10 seconds.
        const double expectedSeconds = double(data.size()) / kHtmlBytesPerSecond;
        const QString message = DocumentConversionText::tr("Reading %1...").arg(QFileInfo(fileName).fileName());
        bool boxShown = false;
        const auto hideBox = qScopeGuard([&boxShown] {
            if (boxShown)
                ShowProgress(QString(), false, 0);
        });
        const auto keepGoing = [&] {
            const double percent = guessedPercent(clock, expectedSeconds);
            if (options.progress)
                return options.progress(qsizetype(percent * 10.0), 1000);
            ShowProgress(message, true, percent);
            boxShown = true;
            return !CancelRequested;
        };
        // The file's own folder is passed so that relative picture names in the HTML can be
        // resolved.
        result = LoadHtmlInto(document, DecodeHtmlBytes(data), QFileInfo(fileName).absolutePath(), keepGoing);
        if (result.stopped)
            return result;
        break;
    }
    case Route::Pdf:
        result = LoadPdfText(fileName, document, options.progress);
        break;
    case Route::Office:
        result = convertViaOffice(fileName, document, options.progress);
        break;
    case Route::Transcriber: {
        const TTranscriberFile transcript(fileName);
        // Constructing the object has already read the file, so the error is known before any HTML
        // is asked for.
        if (!transcript.Error.isEmpty())
            return finish(document, fail(transcript.Error));
        DocumentFromHtml(document, transcript.AsHtml());
        result.ok = true;
        break;
    }
    case Route::None:
        return fail(DocumentConversionText::tr("Files of this kind cannot be imported."));
    // Refused above; listed so that the switch names each route.
    case Route::Picture:
        break;
    }
    result = finish(document, result);
    if (!result.ok)
        return result;
    // Removing the formatting already loses the pictures, so the two options are not combined.
    if (options.removeFormatting)
        RemoveDocumentFormatting(document);
    else if (options.removePictures)
        RemoveDocumentPictures(document);
    // A document of pictures alone was not empty before, but is once they are removed. This second
    // call turns it into the failure "The file holds no text."
    return finish(document, result);
}

// Keeps only the yes or no: the reason, the stop and the missing converter are dropped. No
// progress is set, so long readings show the box themselves.
bool ConvertDocumentFile(QTextDocument *document, const QString &fileName, bool removeFormatting, bool removePictures)
{
    ConversionOptions options;
    options.removeFormatting = removeFormatting;
    options.removePictures = removePictures;
    return ConvertDocument(document, fileName, options).ok;
}
