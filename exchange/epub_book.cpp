/*
 * Turns an EPUB package into one rich text document, part by part. LoadBook goes from the
 * container to the package document, from there to the reading order, and then reads, styles and
 * appends each part in turn. Member reads go through readMember and draw on one shared byte
 * budget, and names taken from the book pass ResolveEpubHref before anything is read under them. A
 * failing step leaves its message in Error and returns false, while parts appended before it stay
 * in the document.
 */
#include "exchange/epub_book.h"

#include "exchange/import/xml_guard.h"
#include "platform/archive/zip_member_device.h"
#include "platform/archive/zip_reader.h"
#include "platform/richtext/document_formats.h"
#include "store/progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// TEpubBook is no QObject, so its messages take their translation context, "EpubBook", from here.
struct EpubBookText
{
    Q_DECLARE_TR_FUNCTIONS(EpubBook)
};

constexpr int kProgressIntervalMs = 500;

} // namespace

// With folder "OEBPS/text", the href "../css/a%20b.css#x" loses "#x", is decoded, drops "text" at
// the ".." and gives "OEBPS/css/a b.css".
QString ResolveEpubHref(const QString &folder, const QString &href)
{
    QString path = href;
    // The fragment goes before decoding, so that an encoded "%23" stays part of the member name.
    const qsizetype hash = path.indexOf(u'#');
    if (hash >= 0)
        path.truncate(hash);
    if (path.isEmpty())
        return QString();
    const QUrl url(path);
    if (!url.isRelative() || path.startsWith(u'/') || path.startsWith(u'\\'))
        return QString();
    // Decoding comes before the split, so that "%2e%2e" counts as ".." and an encoded slash parts
    // the path like a plain one.
    path = QUrl::fromPercentEncoding(path.toUtf8());
    QStringList parts = folder.isEmpty() ? QStringList() : folder.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : path.split(u'/')) {
        if (part.isEmpty() || part == u"."_s)
            continue;
        if (part == u".."_s) {
            if (parts.isEmpty())
                return QString();   // leaves the package
            parts.removeLast();
            continue;
        }
        // Tested again on the decoded text: an encoded backslash or colon passed the checks above
        // unseen.
        if (part.contains(u'\\') || part.contains(u':'))
            return QString();
        parts.append(part);
    }
    return parts.join(u'/');
}

QString EpubStyleRules(const QString &css)
{
    static const QRegularExpression fetches(uR"re(@import[^;]*;?|url\s*\()re"_s, QRegularExpression::CaseInsensitiveOption);
    QString rules = css;
    rules.replace(fetches, u"x-none("_s);
    // The blank after "3C" ends the escape; without it a following hex digit, as in "<b", would be
    // read as part of the code.
    rules.replace(u'<', u"\\3C "_s);   // the CSS escape of "<": no "</style>" can end the element
    return rules;
}

bool TEpubBook::readMember(ZipReader &zip, const QString &name, QByteArray *data, qint64 *budget, bool optional)
{
    QString error;
    ZipError kind = ZipError::None;
    // The smaller of the two bounds holds: with 10 MB of budget left, a member may unpack to 10
    // MB, not 64. Only a successful read lowers the budget, by the unpacked size.
    if (ReadZipMember(zip, name, std::min(kLargestEpubMember, *budget), data, &error, &kind)) {
        *budget -= data->size();
        return true;
    }
    // Optional forgives absence alone; a damaged or too large member still fails. The buffer is
    // emptied because callers reuse it and would otherwise take the previous member's bytes for
    // this one's.
    if (kind == ZipError::NotFound && optional) {
        data->clear();
        return true;
    }
    if (kind == ZipError::NotFound)
        Error = EpubBookText::tr("The book lacks its part %1.").arg(name);
    else if (kind == ZipError::TooLarge)
        Error = EpubBookText::tr("The book is too large: its parts unpack to more than the program reads from a file of this size.");
    else
        Error = EpubBookText::tr("The book is damaged: %1").arg(error);
    return false;
}

// Gathers the rules of the linked sheets in link order and sets them in as a single style element.
// The HTML is changed only after the loop over its links has ended; without rules it stays as it
// was.
bool TEpubBook::withOwnStyles(ZipReader &zip, const QString &partName, QString *html, qint64 *budget)
{
    static const QRegularExpression links(uR"re(<link\b[^>]*>)re"_s, QRegularExpression::CaseInsensitiveOption);
    // Finds the word inside a list of values too, as in rel="alternate stylesheet".
    static const QRegularExpression stylesheet(uR"re(\brel\s*=\s*["']?[^"'>]*\bstylesheet\b)re"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    // The value may stand in double quotes, single quotes or none. Just one of the three groups
    // can hold text, so joining them below gives the href whichever form was used.
    static const QRegularExpression href(uR"re(\bhref\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression head(uR"re(<head\b[^>]*>)re"_s, QRegularExpression::CaseInsensitiveOption);
    const QString folder = partName.contains(u'/') ? partName.section(u'/', 0, -2) : QString();
    QString rules;
    for (auto it = links.globalMatch(*html); it.hasNext();) {
        const QString tag = it.next().captured();
        const QRegularExpressionMatch target = href.match(tag);
        if (!stylesheet.match(tag).hasMatch() || !target.hasMatch())
            continue;
        // A sheet outside the package (an address, an absolute path, "../" above it) is never read.
        const QString member = ResolveEpubHref(folder, target.captured(1) + target.captured(2) + target.captured(3));
        if (member.isEmpty())
            continue;
        auto sheet = m_styleSheets.constFind(member);
        // The cache keeps a sheet linked by many parts from being unpacked, and charged to the
        // budget, more than once. A missing sheet is kept as empty rules, so it is not looked for
        // again.
        if (sheet == m_styleSheets.constEnd()) {
            QByteArray data;
            if (!readMember(zip, member, &data, budget, true))
                return false;
            sheet = m_styleSheets.insert(member, EpubStyleRules(DecodeTextBytes(data)));
        }
        rules += *sheet + u'\n';
    }
    if (rules.isEmpty())
        return true;
    const QString style = u"<style type=\"text/css\">"_s + rules + u"</style>"_s;
    const QRegularExpressionMatch at = head.match(*html);
    // Right after the opening head tag the rules precede the styles the part defines itself, which
    // can then override them at equal weight. A part without a head gets them at its very start.
    html->insert(at.hasMatch() ? at.capturedEnd() : 0, style);
    return true;
}

bool TEpubBook::LoadBook(const QString &fileName, QTextDocument *document, const TextProgress &progress)
{
    // Cached sheets are keyed by member name alone, and another book may use the same names for
    // other rules.
    m_styleSheets.clear();
    Stopped = false;
    ReadingOrder.clear();
    Error.clear();
    const QFileInfo info(fileName);
    if (!info.isFile() || info.suffix().compare(u"epub"_s, Qt::CaseInsensitive) != 0) {
        Error = EpubBookText::tr("The file is no EPUB book.");
        return false;
    }
    ZipReader zip;
    if (!zip.open(fileName)) {
        Error = EpubBookText::tr("The book cannot be opened: %1").arg(zip.errorString());
        return false;
    }
    // All parts together within a budget tied to the file's size: text compresses well, not a thousandfold.
    qint64 budget = std::min(kLargestEpubTotal, std::max(kLeastEpubBudget, kEpubInflation * info.size()));
    // The budget is 100 times the file's size within its bounds: a 1 MB book gets 100 MB, a 100 KB
    // book the least of 32 MB, a 10 MB book the cap of 512 MB.
    QByteArray data;
    if (!readMember(zip, u"META-INF/container.xml"_s, &data, &budget))
        return false;

    // The book's own XML parts: a document type declaring an entity is refused before its references
    // could expand (no EPUB writer declares one), and its attribute defaults are counted against the part's
    // size.
    const auto entityFree = [this](const QByteArray &part) {
        const QString refusal = InternalEntityRefusal(part);
        if (!refusal.isEmpty())
            Error = EpubBookText::tr("The book is damaged: %1").arg(refusal);
        return refusal.isEmpty();
    };
    if (!entityFree(data))
        return false;
    QString opfPath;
    {
        QXmlStreamReader xml(data);
        // Takes the first rootfile whose path resolves inside the package. A parse error also ends
        // the loop, and the empty path is then reported below.
        while (!xml.atEnd() && opfPath.isEmpty()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"rootfile"_s)
                opfPath = ResolveEpubHref(QString(), xml.attributes().value(u"full-path"_s).toString());
        }
    }
    if (opfPath.isEmpty()) {
        Error = EpubBookText::tr("The book names no package document.");
        return false;
    }
    if (!readMember(zip, opfPath, &data, &budget) || !entityFree(data))
        return false;
    const QString opfFolder = opfPath.contains(u'/') ? opfPath.section(u'/', 0, -2) : QString();

    QHash<QString, QString> manifest;
    QStringList spine;
    {
        QXmlStreamReader xml(data);
        // Points at the member that receives the text of the open Dublin Core element; null means
        // text is ignored. Any start or end tag resets it.
        QString *field = nullptr;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const QStringView name = xml.name();
                field = nullptr;
                if (name == u"item"_s)
                    manifest.insert(xml.attributes().value(u"id"_s).toString(),
                                    xml.attributes().value(u"href"_s).toString());
                else if (name == u"itemref"_s)
                    spine.append(xml.attributes().value(u"idref"_s).toString());
                else if (xml.namespaceUri() == u"http://purl.org/dc/elements/1.1/"_s) {
                    // An element name not listed here yields a null pointer, so its text is
                    // skipped.
                    const QHash<QString, QString *> fields{
                        {u"title"_s, &Title},         {u"creator"_s, &Creator}, {u"language"_s, &Language},
                        {u"subject"_s, &Subject},     {u"publisher"_s, &Publisher},
                        {u"description"_s, &Description}, {u"date"_s, &Date}, {u"identifier"_s, &Identifier}};
                    field = fields.value(name.toString());
                }
            } else if (token == QXmlStreamReader::Characters && field) {
                // Appended, not assigned, since the reader may deliver one element's text in
                // several pieces.
                field->append(xml.text());
            } else if (token == QXmlStreamReader::EndElement) {
                field = nullptr;
            }
        }
        // The loop ends on an error as it does at the end of the document, so the two are told
        // apart here before the lists are used.
        if (xml.hasError()) {
            Error = EpubBookText::tr("The book's package document is damaged: %1").arg(xml.errorString());
            return false;
        }
    }
    // A part is read once, however often the reading order names it.
    QSet<QString> named;
    // Resolved only after the whole package document is read, so the order of manifest and spine
    // in it does not matter. An idref without a manifest item is passed over.
    for (const QString &id : std::as_const(spine)) {
        const auto it = manifest.constFind(id);
        if (it == manifest.constEnd())
            continue;
        const QString member = ResolveEpubHref(opfFolder, *it);
        if (member.isEmpty()) {
            Error = EpubBookText::tr("The book refers to a part outside itself: %1").arg(*it);
            return false;
        }
        // Names differing only in case count as one part, and the first spelling is kept.
        if (named.contains(member.toCaseFolded()))
            continue;
        named.insert(member.toCaseFolded());
        ReadingOrder.append(member);
        if (ReadingOrder.size() > kLargestEpubPartCount) {
            Error = EpubBookText::tr("The book has too many parts.");
            return false;
        }
    }
    if (ReadingOrder.isEmpty()) {
        Error = EpubBookText::tr("The book's reading order is empty.");
        return false;
    }

    // Progress, to the caller or in a box of the book's own, with Stop; a long part is read where Stop ends it.
    QElapsedTimer sinceProgress;
    bool progressShown = false;
    // Takes the box away on every return below, but only if this call showed it; a caller with its
    // own progress never gets one.
    const auto hideProgress = qScopeGuard([&progressShown] {
        if (progressShown)
            ShowProgress(QString(), false, 0);
    });
    double percent = 0;
    // Reports and answers whether to go on. It reads percent by reference, so calls made by
    // LoadHtmlInto during a long part repeat the figure of that part's start. A caller hears
    // thousandths: 25 percent is passed as 250.
    const auto keepGoing = [&] {
        if (progress)
            return progress(qsizetype(percent * 10.0), 1000);
        ShowProgress(info.fileName(), true, percent);
        progressShown = true;
        return !CancelRequested;
    };
    const auto stop = [this] {
        Stopped = true;
        Error = QCoreApplication::translate("DocumentConversion", "The import was stopped.");
        return false;
    };
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    for (int i = 0; i < ReadingOrder.size(); ++i) {
        percent = 100.0 * i / ReadingOrder.size();
        // The timer is not valid before the first part, so progress is reported at once and from
        // then on at most every half second between parts.
        if (!sinceProgress.isValid() || sinceProgress.elapsed() >= kProgressIntervalMs) {
            if (!keepGoing())
                return stop();
            sinceProgress.start();
        }
        if (!readMember(zip, ReadingOrder.at(i), &data, &budget))
            return false;
        QString html = DecodeHtmlBytes(data);
        if (!withOwnStyles(zip, ReadingOrder.at(i), &html, &budget))
            return false;
        QTextDocument part;
        // Pictures of a book stay inside the package; the HTML route reads none from disk here.
        const DocumentConversionResult read = LoadHtmlInto(&part, html, QString(), keepGoing);
        if (read.stopped)
            return stop();
        if (!read.ok) {
            Error = read.reason;
            return false;
        }
        if (part.isEmpty())
            continue;
        // The break separates this part from the text before it; in an empty document it would
        // leave a blank paragraph at the top.
        if (!document->isEmpty())
            cursor.insertBlock();
        cursor.insertFragment(QTextDocumentFragment(&part));
    }
    return true;
}

// The book object lives only for this call, so its metadata and reading order are dropped; a stop
// comes back as not ok, with stopped set and the reason filled.
DocumentConversionResult ImportEpubFile(const QString &fileName, QTextDocument *document, const TextProgress &progress)
{
    TEpubBook book;
    DocumentConversionResult result;
    result.ok = book.LoadBook(fileName, document, progress);
    result.reason = book.Error;
    result.stopped = book.Stopped;
    return result;
}
