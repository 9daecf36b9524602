#include "exchange/document_conversion.h"

#include "exchange/epub_book.h"
#include "exchange/office_conversion.h"
#include "exchange/powerpoint_text.h"
#include "exchange/transcriber_file.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/text_objects.h"
#include "platform/rtl/codepage.h"
#include "store/file_kind.h"
#include "store/pdf_text.h"
#include "store/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A document read whole into memory: a file larger than this is no document anybody imports.
constexpr qint64 kLargestDocument = 256 * 1024 * 1024;
// A picture an HTML file shows, read from its folder: larger ones are left out.
constexpr qint64 kLargestHtmlPicture = 64 * 1024 * 1024;
// The longest pdftotext may take for one file.
constexpr int kPdfTimeoutMs = 5 * 60 * 1000;

struct DocumentConversionText
{
    Q_DECLARE_TR_FUNCTIONS(DocumentConversion)
};

enum class Route { Picture, Rtf, Text, Epub, PowerPoint, Html, Pdf, Office, Transcriber, None };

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

bool readWhole(const QString &fileName, QByteArray *data, QString *reason)
{
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile()) {
        *reason = DocumentConversionText::tr("The file does not exist.");
        return false;
    }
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

DocumentConversionResult fail(const QString &reason, bool missing = false)
{
    DocumentConversionResult result;
    result.reason = reason;
    result.missingConverter = missing;
    return result;
}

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
    RemoveForeignBookmarks(document);
    DocumentConversionResult result;
    result.ok = true;
    return result;
}

// Word, OpenDocument, WordPerfect and Write files, and RTF or text with "Import OLE": LibreOffice
// writes RTF, which is read here.
DocumentConversionResult stoppedResult()
{
    DocumentConversionResult stopped = fail(DocumentConversionText::tr("The import was stopped."));
    stopped.stopped = true;
    return stopped;
}

DocumentConversionResult convertViaOffice(const QString &fileName, QTextDocument *document, const TextProgress &progress)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(DocumentConversionText::tr("No temporary folder could be made for the conversion."));
    // The caller's progress hears the conversion in thousandths; without one, LibreOffice's run shows its own box.
    OfficeProgress officeProgress;
    if (progress)
        officeProgress = [&progress](double percent) { return progress(qsizetype(percent * 10.0), 1000); };
    const OfficeBatch batch = ConvertWithOffice({fileName}, u"rtf"_s, folder.path(), officeProgress);
    if (batch.stopped)
        return stoppedResult();
    if (batch.missing)
        return fail(OfficeMissingMessage(u"."_s + QFileInfo(fileName).suffix()), true);
    if (batch.outputs.value(0).isEmpty())
        return fail(batch.reason.isEmpty() ? DocumentConversionText::tr("LibreOffice could not convert the file.") : batch.reason);
    return loadRtfFile(batch.outputs.at(0), document);
}

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

// The charset an HTML text declares: "<meta charset=...>", "charset=..." in a content type or the
// XML declaration's "encoding=..."; empty when none.
QString declaredCharset(const QByteArray &bytes)
{
    const QString head = QString::fromLatin1(bytes.left(8192));
    static const QRegularExpression pattern(uR"((?:charset|encoding)\s*=\s*["']?\s*([A-Za-z0-9_.:\-]+))"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(head);
    return match.hasMatch() ? match.captured(1) : QString();
}

const QStringList &charsetTable()
{
    static const QStringList table{u"ISO-8859-1"_s,   u"ISO-8859-5"_s,   u"KOI8-R"_s,       u"WINDOWS-1251"_s,
                                   u"UTF-8"_s,        u"WINDOWS-1254"_s, u"WINDOWS-1256"_s, u"WINDOWS-1250"_s,
                                   u"WINDOWS-1252"_s, u"WINDOWS-1253"_s, u"WINDOWS-1255"_s, u"WINDOWS-1257"_s,
                                   u"WINDOWS-1258"_s};
    return table;
}

// An HTML text this long (in characters) is read on a thread of its own, with progress and Stop.
constexpr qsizetype kHtmlReadAside = 128 * 1024;
// About how fast Qt reads HTML, for the progress shown while it does.
constexpr double kHtmlBytesPerSecond = 400.0 * 1024;
// What pdftotext reads in a second, for the progress shown meanwhile.
constexpr double kPdfBytesPerSecond = 2.0 * 1024 * 1024;
// How often a reading on its own thread is asked whether to go on.
constexpr int kHtmlPollMs = 100;

struct HtmlPicture
{
    QUrl url;
    QImage image;
};

// What reading an HTML text takes, handed to the thread that reads it.
struct HtmlReading
{
    QString html;
    QUrl base;
    QFont font;
    QString styleSheet;
    QList<HtmlPicture> pictures;
    std::unique_ptr<QTextDocument> built;
};

void prepareHtmlReading(QTextDocument *document, const HtmlReading &reading)
{
    document->setBaseUrl(reading.base);
    for (const HtmlPicture &picture : reading.pictures) {
        document->addResource(QTextDocument::ImageResource, picture.url, picture.image);
        document->addResource(QTextDocument::ImageResource, reading.base.resolved(picture.url), picture.image);
    }
}

// Readings the user stopped, still running: the program waits for them as it ends (Qt must outlive them).
QList<QPointer<QThread>> &leftReadings()
{
    static QList<QPointer<QThread>> threads;
    return threads;
}

void endLeftReadings()
{
    for (const QPointer<QThread> &thread : std::as_const(leftReadings())) {
        if (thread) {
            thread->wait();
            delete thread.data();
        }
    }
    leftReadings().clear();
}

void leaveReading(QThread *thread)
{
    static bool registered = false;
    if (!registered) {
        qAddPostRoutine(endLeftReadings);
        registered = true;
    }
    leftReadings().removeIf([](const QPointer<QThread> &left) { return left.isNull(); });
    leftReadings().append(thread);
}

// How far a reading that tells nothing may be, from the time it has run: nearing the end over about
// expectedSeconds.
double guessedPercent(const QElapsedTimer &clock, double expectedSeconds)
{
    return 95.0 * (1.0 - std::exp(-double(clock.elapsed()) / 1000.0 / std::max(expectedSeconds, 1.0)));
}

} // namespace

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
    cursor.beginEditBlock();
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        cursor.setPosition(*it);
        cursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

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
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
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
    if (!BytesLookLikeText(data.left(FileKindHeadLength)))
        return fail(DocumentConversionText::tr("%1 is not a text file: it is %2.")
                        .arg(QFileInfo(fileName).fileName(), DescribeFileKind(fileName, data.left(FileKindHeadLength))));
    if (!DocumentFromPlainText(document, DecodeTextBytes(data), progress))
        return stoppedResult();
    DocumentConversionResult result;
    result.ok = true;
    return finish(document, result);
}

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
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return DecodeTextBytes(bytes);
    const QString charset = declaredCharset(bytes);
    if (!charset.isEmpty()) {
        // Windows-1252 is what browsers read for ISO-8859-1 as well.
        const QString upper = charset.toUpper();
        if (upper == u"WINDOWS-1252"_s || upper == u"ISO-8859-1"_s || upper == u"LATIN1"_s || upper == u"US-ASCII"_s)
            return DecodeWindows1252(bytes);
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return DecodeTextBytes(bytes);
}

bool LoadHtmlInto(QTextDocument *document, const QString &html, const QString &pictureFolder,
                  const std::function<bool()> &keepGoing)
{
    // Only pictures of the HTML file's own folder (and below) are read; any other source is given an
    // empty picture beforehand, so that no other file is opened and nothing is fetched.
    const QString base = pictureFolder.isEmpty() ? QString() : QDir(pictureFolder).canonicalPath();
    static const QRegularExpression images(uR"re(<\w+\b[^>]*?\b(?:src|background)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    // Style sheets are not the document's: a linked one is never read.
    static const QRegularExpression links(uR"re(<link\b[^>]*>)re"_s, QRegularExpression::CaseInsensitiveOption);
    auto reading = std::make_shared<HtmlReading>();
    reading->html = QString(html).remove(links);
    reading->base = base.isEmpty() ? QUrl() : QUrl::fromLocalFile(base + u'/');
    reading->font = document->defaultFont();
    reading->styleSheet = document->defaultStyleSheet();
    for (auto it = images.globalMatch(reading->html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString source = match.captured(1) + match.captured(2) + match.captured(3);
        if (source.startsWith(u"data:"_s, Qt::CaseInsensitive))
            continue;
        QImage picture;
        const QUrl url(source);
        if (!base.isEmpty() && url.isRelative()) {
            const QString path = QFileInfo(QDir(base).filePath(QUrl::fromPercentEncoding(url.path().toUtf8())))
                                     .canonicalFilePath();
            if (!path.isEmpty() && path.startsWith(base + u'/') && QFileInfo(path).size() <= kLargestHtmlPicture)
                picture.load(path);
        }
        reading->pictures.append({url, picture});
    }
    if (!keepGoing || reading->html.size() < kHtmlReadAside) {
        prepareHtmlReading(document, *reading);
        DocumentFromHtml(document, reading->html);
        return true;
    }

    // A long text is read into a document of the reading's own on a thread of its own, so that the
    // windows repaint and Stop answers at once. Stopped, that reading is left to end by itself.
    QThread *caller = QThread::currentThread();
    QThread *thread = QThread::create([reading, caller] {
        auto built = std::make_unique<QTextDocument>();
        built->setDefaultFont(reading->font);
        built->setDefaultStyleSheet(reading->styleSheet);
        prepareHtmlReading(built.get(), *reading);
        DocumentFromHtml(built.get(), reading->html);
        built->moveToThread(caller);
        reading->built = std::move(built);
    });
    bool stopped = !keepGoing();
    if (!stopped) {
        thread->start();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (thread->isFinished())
                loop.quit();
            else if (!keepGoing()) {
                stopped = true;
                loop.quit();
            }
        });
        poll.start(kHtmlPollMs);
        if (!thread->isFinished())
            loop.exec();
        stopped = stopped && !thread->isFinished();
    }
    if (stopped) {
        if (!thread->isRunning()) {
            delete thread;
        } else {
            QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
            leaveReading(thread);
        }
        return false;
    }
    thread->wait();
    delete thread;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    prepareHtmlReading(document, *reading);
    document->setMetaInformation(QTextDocument::DocumentTitle, reading->built->metaInformation(QTextDocument::DocumentTitle));
    QTextCursor(document).insertFragment(QTextDocumentFragment(reading->built.get()));
    document->setUndoRedoEnabled(undo);
    return true;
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
    const double expectedSeconds = double(QFileInfo(fileName).size()) / kPdfBytesPerSecond;
    const QString message = DocumentConversionText::tr("Reading %1...").arg(QFileInfo(fileName).fileName());
    bool boxShown = false;
    const auto hideBox = qScopeGuard([&boxShown] {
        if (boxShown)
            ShowProgress(QString(), false, 0);
    });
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
    if (!pdf.ok)
        return fail(pdf.reason, pdf.reason.contains(u"poppler-utils"_s));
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
        if (!IsMarkObject(format, &info) || info.kind != MarkKind::Bookmark)
            return false;
        return !info.name.contains(u'|') && !info.name.contains(QChar(0xA6));
    });
}

void RemoveDocumentPictures(QTextDocument *document)
{
    RemoveCharactersWhere(document, [](const QTextCharFormat &format) {
        return format.isImageFormat() || IsKeptPicture(format);
    });
}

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
    cursor.setCharFormat(plain);
}

bool CanConvertDocumentFile(const QString &fileName)
{
    const Route route = routeOf(fileName);
    return route != Route::None && route != Route::Picture;
}

DocumentConversionResult ConvertDocument(QTextDocument *document, const QString &fileName, const ConversionOptions &options)
{
    if (!document)
        return fail(DocumentConversionText::tr("There is no document to read into."));
    document->clear();
    Route route = routeOf(fileName);
    if (route == Route::Picture)
        return fail(DocumentConversionText::tr("A picture is no document."));
    if (route != Route::Rtf && IsRtfDoc(fileName))
        route = Route::Rtf;

    DocumentConversionResult result;
    switch (route) {
    case Route::Rtf:
    case Route::Text:
        if (options.useOfficeForText && IsWordInstalled()) {
            result = convertViaOffice(fileName, document, options.progress);
            if (result.stopped)
                return result;
            if (result.ok && !document->isEmpty())
                break;
            document->clear();
        }
        result = route == Route::Rtf ? loadRtfFile(fileName, document) : LoadTextFile(fileName, document, options.progress);
        break;
    case Route::Epub:
        result = ImportEpubFile(fileName, document);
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
        if (!LoadHtmlInto(document, DecodeHtmlBytes(data), QFileInfo(fileName).absolutePath(), keepGoing)) {
            document->clear();
            return stoppedResult();
        }
        result.ok = true;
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
        if (!transcript.Error.isEmpty())
            return finish(document, fail(transcript.Error));
        DocumentFromHtml(document, transcript.AsHtml());
        result.ok = true;
        break;
    }
    case Route::None:
        return fail(DocumentConversionText::tr("Files of this kind cannot be imported."));
    case Route::Picture:
        break;
    }
    result = finish(document, result);
    if (!result.ok)
        return result;
    if (options.removeFormatting)
        RemoveDocumentFormatting(document);
    else if (options.removePictures)
        RemoveDocumentPictures(document);
    return finish(document, result);
}

bool ConvertDocumentFile(QTextDocument *document, const QString &fileName, bool removeFormatting, bool removePictures)
{
    ConversionOptions options;
    options.removeFormatting = removeFormatting;
    options.removePictures = removePictures;
    return ConvertDocument(document, fileName, options).ok;
}
