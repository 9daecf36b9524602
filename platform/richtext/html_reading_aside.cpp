#include "platform/richtext/html_reading_aside.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <optional>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A child is started with this mark, the folder of its reading and the id of the process that started it.
constexpr char kChildMark[] = "--tessera-read-html";
constexpr quint32 kStreamMagic = 0x54485231;   // "THR1"
constexpr int kPollMs = 100;

bool s_canReadAside = false;

// Qt's document reads any file its text names that it was not given (a style sheet's "@import", a
// "background-image"), /dev/zero as well, unless its parent is a document: this one, which reads nothing.
class ReadsNothing : public QTextDocument
{
public:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

QString requestPath(const QString &folder)
{
    return folder + u"/request"_s;
}

QString resultPath(const QString &folder)
{
    return folder + u"/result"_s;
}

bool writeRequest(const QString &folder, const HtmlReadingInput &input)
{
    QSaveFile file(requestPath(folder));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << kStreamMagic << input.html.toUtf8() << input.baseUrl << input.font.toString() << input.styleSheet
        << qint64(input.pictures.size());
    for (const auto &[url, path] : input.pictures)
        out << url << path;
    return out.status() == QDataStream::Ok && file.commit();
}

bool readRequest(const QString &folder, HtmlReadingInput *input)
{
    QFile file(requestPath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    quint32 magic = 0;
    QByteArray html;
    QString font;
    qint64 pictures = 0;
    in >> magic >> html >> input->baseUrl >> font >> input->styleSheet >> pictures;
    if (magic != kStreamMagic || pictures < 0 || in.status() != QDataStream::Ok)
        return false;
    input->html = QString::fromUtf8(html);
    input->font.fromString(font);
    for (qint64 i = 0; i < pictures && in.status() == QDataStream::Ok; ++i) {
        QUrl url;
        QString path;
        in >> url >> path;
        input->pictures.append({url, path});
    }
    return in.status() == QDataStream::Ok;
}

[[noreturn]] void runChild(const QString &folder)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tessera-read-html";
    char *argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    HtmlReadingInput input;
    if (!readRequest(folder, &input))
        std::_Exit(2);
    QTextDocument document;
    ReadHtmlInput(&document, input);
    QSaveFile result(resultPath(folder));
    bool written = result.open(QIODevice::WriteOnly);
    if (written) {
        QDataStream out(&result);
        out << kStreamMagic << document.metaInformation(QTextDocument::DocumentTitle) << WriteRtf(&document);
        written = out.status() == QDataStream::Ok && result.commit();
    }
    // Nothing of the program is torn down: the child only read.
    std::_Exit(written ? 0 : 2);
}

} // namespace

HtmlReadingInput HtmlFileInput(const QString &html, const QString &pictureFolder, const QTextDocument *document)
{
    // Only pictures of the HTML file's own folder (and below) are read; any other source is given an
    // empty picture beforehand, so that no other file is opened and nothing is fetched.
    const QString base = pictureFolder.isEmpty() ? QString() : QDir(pictureFolder).canonicalPath();
    static const QRegularExpression images(uR"re(<\w+\b[^>]*?\b(?:src|background)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    // Style sheets are not the document's: a linked one is never read.
    static const QRegularExpression links(uR"re(<link\b[^>]*>)re"_s, QRegularExpression::CaseInsensitiveOption);
    HtmlReadingInput input;
    input.html = QString(html).remove(links);
    input.baseUrl = base.isEmpty() ? QUrl() : QUrl::fromLocalFile(base + u'/');
    input.font = document->defaultFont();
    input.styleSheet = document->defaultStyleSheet();
    for (auto it = images.globalMatch(input.html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString source = match.captured(1) + match.captured(2) + match.captured(3);
        if (source.startsWith(u"data:"_s, Qt::CaseInsensitive))
            continue;
        QString picture;
        const QUrl url(source);
        if (!base.isEmpty() && url.isRelative()) {
            const QString path = QFileInfo(QDir(base).filePath(QUrl::fromPercentEncoding(url.path().toUtf8())))
                                     .canonicalFilePath();
            if (!path.isEmpty() && path.startsWith(base + u'/') && QFileInfo(path).isFile()
                && QFileInfo(path).size() <= kLargestHtmlPicture)
                picture = path;
        }
        input.pictures.append({url, picture});
    }
    return input;
}

void ReadHtmlInput(QTextDocument *document, const HtmlReadingInput &input)
{
    std::optional<ReadsNothing> guard;
    if (!document->parent()) {
        guard.emplace();
        document->setParent(&*guard);
    }
    // The base address finds the pictures given while the text is read, and is put back after.
    const QUrl baseUrl = document->baseUrl();
    const auto release = qScopeGuard([&guard, document, baseUrl] {
        document->setBaseUrl(baseUrl);
        if (guard)
            document->setParent(nullptr);
    });
    document->setDefaultFont(input.font);
    document->setDefaultStyleSheet(input.styleSheet);
    document->setBaseUrl(input.baseUrl);
    for (const auto &[url, path] : input.pictures) {
        QImage picture;
        if (!path.isEmpty())
            (void)picture.load(path);   // a picture that does not load stays empty, as an outside one
        document->addResource(QTextDocument::ImageResource, url, picture);
        document->addResource(QTextDocument::ImageResource, input.baseUrl.resolved(url), picture);
    }
    DocumentFromHtml(document, input.html);
}

void RunHtmlReadingChild(int argc, char **argv)
{
    if (argc < 4 || std::strcmp(argv[1], kChildMark) != 0) {
        s_canReadAside = true;
        return;
    }
    // The child ends with the process that started it, even when that one is killed.
    (void)prctl(PR_SET_PDEATHSIG, SIGKILL);   // the check below covers a kernel without it
    if (QByteArray(argv[3]).toLongLong() != qint64(getppid()))
        std::_Exit(3);
    runChild(QString::fromLocal8Bit(argv[2]));
}

bool CanReadHtmlAside()
{
    return s_canReadAside;
}

AsideReading ReadHtmlText(QTextDocument *document, const HtmlReadingInput &input,
                          const std::function<bool()> &keepGoing, QString *why)
{
    if (!keepGoing || input.html.size() < kHtmlReadAsideLength || !CanReadHtmlAside()) {
        ReadHtmlInput(document, input);
        return AsideReading::Read;
    }
    return ReadHtmlAside(document, input, keepGoing, why);
}

AsideReading ReadHtmlAside(QTextDocument *document, const HtmlReadingInput &input,
                           const std::function<bool()> &keepGoing, QString *why)
{
    const auto failed = [why](const QString &reason) {
        if (why)
            *why = reason;
        return AsideReading::Failed;
    };
    // Asked once before the child starts, so that the progress box (and the input it holds back) is up
    // from the start.
    if (!keepGoing())
        return AsideReading::Stopped;
    QTemporaryDir folder;
    if (!folder.isValid() || !writeRequest(folder.path(), input))
        return failed(QCoreApplication::translate("HtmlReadingAside", "No temporary folder could be made for reading the HTML text."));

    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QString::fromLatin1(kChildMark), folder.path(), QString::number(QCoreApplication::applicationPid())});
    child.setStandardInputFile(QProcess::nullDevice());
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForStarted())
        return failed(QCoreApplication::translate("HtmlReadingAside", "The HTML text could not be read: %1").arg(child.errorString()));

    bool stopped = false;
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (child.state() == QProcess::NotRunning) {
            loop.quit();
        } else if (!keepGoing()) {
            stopped = true;
            loop.quit();
        }
    });
    poll.start(kPollMs);
    if (child.state() != QProcess::NotRunning)
        loop.exec();
    poll.stop();
    if (stopped || child.state() != QProcess::NotRunning) {
        // Stopped, or the program quits while the child reads: it ends here.
        child.kill();
        (void)child.waitForFinished(-1);   // a killed child ends at once; its end is all that is wanted
        return AsideReading::Stopped;
    }
    const QString brokeOff =
        QCoreApplication::translate("HtmlReadingAside", "The HTML text could not be read: the process reading it broke off.");
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return failed(brokeOff);

    QFile file(resultPath(folder.path()));
    if (!file.open(QIODevice::ReadOnly))
        return failed(brokeOff);
    QDataStream in(&file);
    quint32 magic = 0;
    QString title;
    QByteArray rtf;
    in >> magic >> title >> rtf;
    if (magic != kStreamMagic || in.status() != QDataStream::Ok)
        return failed(brokeOff);
    const RtfReadResult result = ReadRtf(rtf, document);
    if (!result.ok || !result.complete)
        return failed(QCoreApplication::translate("HtmlReadingAside", "The HTML text could not be read: %1").arg(result.message));
    document->setMetaInformation(QTextDocument::DocumentTitle, title);
    return AsideReading::Read;
}
