/*
 * Converts a QTextDocument to and from RTF, HTML and plain text, as bytes or as strings. The load
 * functions use the given format or, for Auto, test for RTF first, then HTML, and otherwise take
 * the input as plain text; the save functions write RTF for Auto. In the document, bookmarks and
 * links are pairs of object characters, which DocumentToHtml turns into anchors and
 * DocumentFromHtml turns back, so these two must agree on anchor names and on the carrier
 * character. Both collect positions first and make the edits that change the length from the end
 * backwards, so that positions not yet used stay right.
 */
#include "platform/richtext/document_formats.h"

#include "platform/richtext/html_nesting.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/richtext/text_objects.h"
#include "platform/rtl/codepage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What follows the prefix, trailing space included, is the bookmark's name: "bkmkstart Intro" is
// the start of "Intro". These strings are written into saved HTML, so changing them would leave
// the bookmarks of existing files unread.
const QString bookmarkStartAnchor = u"bkmkstart "_s;
const QString bookmarkEndAnchor = u"bkmkend "_s;
constexpr char16_t anchorCarrier = 0x200B;   // the zero-width space a named anchor sits on

// Gives an image that came from HTML the bytes of its picture, so that it is written to RTF and
// travels with copies of the text.
void AdoptPicture(QTextDocument *document, QTextCursor &cursor, QTextImageFormat format)
{
    QByteArray bytes;
    QString kind = u"png"_s;
    const QUrl url(format.name());
    if (url.scheme() == u"data"_s) {
        const QString path = format.name();
        const qsizetype comma = path.indexOf(u',');
        // Only base64 data is taken, from the part after the first comma, as in
        // "data:image/png;base64,...". Other encodings leave bytes empty and go on to the resource
        // lookup below.
        if (comma > 0 && path.left(comma).endsWith(u";base64"_s))
            bytes = QByteArray::fromBase64(path.mid(comma + 1).toLatin1());
        if (path.left(comma).contains(u"jpeg"_s))
            kind = u"jpeg"_s;
        // The content decides, not the declared type: data with neither a PNG nor a JPEG signature
        // is dropped, and the picture is looked up as a resource instead.
        if (!(bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8")))
            bytes.clear();
        if (bytes.startsWith("\xFF\xD8"))
            kind = u"jpeg"_s;
    }
    if (bytes.isEmpty()) {
        // Any other source is asked of the document as PNG. If that gives nothing, the image keeps
        // the format it came with.
        bytes = PngBytesOfResource(document, url);
        if (bytes.isEmpty())
            return;
        // Set again because the header of a rejected data URL may have changed it to jpeg.
        kind = u"png"_s;
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Reads the dimensions without a full decode. They are -1 by -1 if the reader cannot tell.
    const QSize pixels = reader.size();
    // The name comes from a hash of the bytes, so equal pictures get equal names and the long data
    // URL is not kept as a name. DocumentToHtml builds a data URL again from the bytes stored
    // below.
    format.setName(u"tessera-picture:"_s
                   + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
    format.setProperty(TextObject::PictureDataProperty, bytes);
    format.setProperty(TextObject::PictureKindProperty, kind);
    format.setProperty(TextObject::PicturePixelWidthProperty, pixels.width());
    format.setProperty(TextObject::PicturePixelHeightProperty, pixels.height());
    // The caller must have selected exactly the image's character.
    cursor.setCharFormat(format);
}

} // namespace

bool LooksLikeHtml(QStringView text)
{
    // Only the first 1024 units are searched, so large texts cost little. A fragment such as
    // "<p>Hello" without a body tag there is taken as plain text, while a leading comment or
    // declaration is allowed if "<body" follows within that range.
    const QStringView head = text.left(1024).trimmed();
    return head.startsWith(u"<!DOCTYPE html", Qt::CaseInsensitive) || head.startsWith(u"<html", Qt::CaseInsensitive)
        || (head.startsWith(u"<") && head.contains(u"<body", Qt::CaseInsensitive));
}

// Case and surrounding spaces do not matter: " rtf " gives Rtf. Unknown and empty names give Auto,
// so a caller cannot tell them from "AUTO".
DocumentFormat DocumentFormatFromName(const QString &name)
{
    const QString upper = name.trimmed().toUpper();
    if (upper == u"RTF"_s)
        return DocumentFormat::Rtf;
    if (upper == u"ANSI"_s)
        return DocumentFormat::Ansi;
    if (upper == u"HTML"_s)
        return DocumentFormat::Html;
    return DocumentFormat::Auto;
}

// The names returned here are read back by DocumentFormatFromName.
QString DocumentFormatName(DocumentFormat format)
{
    switch (format) {
    case DocumentFormat::Rtf: return u"RTF"_s;
    case DocumentFormat::Ansi: return u"ANSI"_s;
    case DocumentFormat::Html: return u"HTML"_s;
    case DocumentFormat::Auto: break;
    }
    return u"AUTO"_s;
}

RtfReadResult LoadDocument(QTextDocument *document, const QByteArray &data, DocumentFormat format)
{
    RtfReadResult result;
    if (!document) {
        result.message = QCoreApplication::translate("DocumentFormats", "There is no document to read into.");
        return result;
    }
    // RTF is tested on the raw bytes and handed over undecoded, because it declares its own
    // character encoding. The result then comes from ReadRtf, while the other formats set it
    // below.
    if (format == DocumentFormat::Rtf || (format == DocumentFormat::Auto && LooksLikeRtf(data)))
        return ReadRtf(data, document);
    const QString text = DecodeTextFile(data);
    if (format == DocumentFormat::Html || (format == DocumentFormat::Auto && LooksLikeHtml(text)))
        DocumentFromHtml(document, text);
    else
        DocumentFromPlainText(document, text);
    result.ok = true;
    result.complete = true;
    return result;
}

// Works like LoadDocument for text that is already decoded. RTF is turned back into bytes and
// passed on with the format fixed, so it is not tested a second time, and the check for a null
// document is made there.
RtfReadResult LoadDocumentText(QTextDocument *document, const QString &text, DocumentFormat format)
{
    if (format == DocumentFormat::Rtf || (format == DocumentFormat::Auto && text.trimmed().startsWith(u"{\\rtf"_s)))
        return LoadDocument(document, RtfBytesFromString(text), DocumentFormat::Rtf);
    RtfReadResult result;
    if (!document) {
        result.message = QCoreApplication::translate("DocumentFormats", "There is no document to read into.");
        return result;
    }
    if (format == DocumentFormat::Html || (format == DocumentFormat::Auto && LooksLikeHtml(text)))
        DocumentFromHtml(document, text);
    else
        DocumentFromPlainText(document, text);
    result.ok = true;
    result.complete = true;
    return result;
}

// Auto means RTF here, the format that needs no choice from the caller. Ansi and HTML are both
// written as UTF-8.
QByteArray SaveDocument(const QTextDocument *document, DocumentFormat format)
{
    switch (format) {
    case DocumentFormat::Ansi: return DocumentToPlainText(document).toUtf8();
    case DocumentFormat::Html: return DocumentToHtml(document).toUtf8();
    case DocumentFormat::Rtf:
    case DocumentFormat::Auto: break;
    }
    return WriteRtf(document);
}

QString SaveDocumentText(const QTextDocument *document, DocumentFormat format)
{
    switch (format) {
    case DocumentFormat::Ansi: return DocumentToPlainText(document);
    case DocumentFormat::Html: return DocumentToHtml(document);
    case DocumentFormat::Rtf:
    case DocumentFormat::Auto: break;
    }
    // Latin-1 maps each byte to one character of the same value, so the RTF bytes survive in the
    // string unchanged.
    return QString::fromLatin1(WriteRtf(document));
}

QString DocumentToHtml(const QTextDocument *document)
{
    if (!document)
        return QString();
    // All changes are made to a clone, so the caller's document, its undo history and its
    // positions stay as they are.
    std::unique_ptr<QTextDocument> copy(document->clone());
    QTextCursor cursor(copy.get());

    // Hyperlinks: a link over their text.
    const QList<TextMark> links = ListMarks(copy.get(), MarkKind::Hyperlink);
    // Done while the mark objects are still in place, since their positions define the link's
    // range. Merging a format changes no length and keeps bold, colour and the rest.
    for (const TextMark &link : links) {
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorHref(link.name);
        cursor.setPosition(link.textStart());
        cursor.setPosition(link.endPos, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(anchor);
    }
    // Objects, from the last to the first so that positions hold.
    QList<int> paired;
    // Only bookmarks with both a start and an end are listed here. A mark object at any other
    // position is removed below.
    for (const TextMark &mark : ListMarks(copy.get(), MarkKind::Bookmark))
        paired << mark.startPos << mark.endPos;
    struct Object { int pos; QTextCharFormat format; };
    QList<Object> objects;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.objectType() >= QTextFormat::UserObject || format.isImageFormat()) {
                // Neighbouring objects with equal formats share one fragment, so each character
                // gets an entry of its own.
                for (int n = 0; n < fragment.length(); ++n)
                    objects.append(Object{fragment.position() + n, format});
            }
        }
    }
    for (auto it = objects.crbegin(); it != objects.crend(); ++it) {
        cursor.setPosition(it->pos);
        cursor.setPosition(it->pos + 1, QTextCursor::KeepAnchor);
        MarkObjectInfo info;
        if (IsMarkObject(it->format, &info)) {
            // The object is replaced by one carrier character, which leaves the length unchanged:
            // the start of "Intro" becomes a zero-width space with the anchor name "bkmkstart
            // Intro". Hyperlink objects go, as their text already carries the link.
            if (info.kind == MarkKind::Bookmark && paired.contains(it->pos)) {
                QTextCharFormat carrier = PlainTextFormat(it->format);
                carrier.setAnchor(true);
                carrier.setAnchorNames(QStringList{
                    (info.edge == MarkEdge::Start ? bookmarkStartAnchor : bookmarkEndAnchor) + info.name});
                cursor.insertText(QString(QChar(anchorCarrier)), carrier);
            } else {
                cursor.removeSelectedText();
            }
        } else if (it->format.isImageFormat()) {
            QTextImageFormat image = it->format.toImageFormat();
            const QByteArray bytes = image.property(TextObject::PictureDataProperty).toByteArray();
            // The stored bytes are put into the image's name, which toHtml() writes as the source,
            // so the HTML needs no separate picture file. An image without stored bytes keeps its
            // name.
            if (!bytes.isEmpty()) {
                const QString kind = image.stringProperty(TextObject::PictureKindProperty);
                image.setName(u"data:image/"_s + (kind.isEmpty() ? u"png"_s : kind) + u";base64,"_s
                              + QString::fromLatin1(bytes.toBase64()));
                cursor.setCharFormat(image);
            }
        } else {
            cursor.removeSelectedText();   // hidden text and pictures HTML cannot hold
        }
    }
    return copy->toHtml();
}

namespace {

// HTML gives headings, <big>, <small> and <font size> a size relative to the text's; the document keeps
// sizes in points, as the rich text files it saves do: each relative size becomes points of its own.
void FixRelativeFontSizes(QTextDocument *document, QTextCursor &cursor)
{
    // Headings at the sizes browsers give them; any other step is 1.2 times the one below.
    static constexpr double headingScale[] = {2.0, 1.5, 1.17, 1.0, 0.83, 0.67};
    // pointSizeF() is -1 for a default font set in pixels; 10 points are assumed then.
    const double base = document->defaultFont().pointSizeF() > 0 ? document->defaultFont().pointSizeF() : 10.0;
    struct Run { int start; int end; QTextCharFormat format; };
    QList<Run> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int heading = block.blockFormat().headingLevel();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            // A run with a size of its own is left alone; only those with nothing but a relative
            // step are converted.
            if (!format.hasProperty(QTextFormat::FontSizeAdjustment) || format.hasProperty(QTextFormat::FontPointSize)
                || format.hasProperty(QTextFormat::FontPixelSize))
                continue;
            const int step = format.intProperty(QTextFormat::FontSizeAdjustment);
            // Inside a heading its level decides and the step is ignored. With a base of 10, a
            // level 3 heading gives 11.7, rounded to 11.5 points; outside headings, step -1 gives
            // 8.33, rounded to 8.5.
            const double scale = heading >= 1 && heading <= 6 ? headingScale[heading - 1] : std::pow(1.2, step);
            format.clearProperty(QTextFormat::FontSizeAdjustment);
            format.setFontPointSize(std::round(base * scale * 2) / 2);   // in half points, as rich text holds them
            // Collected first and applied after the walk, because changing formats can split or
            // join the fragments being iterated.
            runs.append(Run{fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    for (const Run &run : std::as_const(runs)) {
        cursor.setPosition(run.start);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        // Set, not merged: a merge would leave the cleared size adjustment in place.
        cursor.setCharFormat(run.format);
    }
}

} // namespace

// Loads the HTML, then fixes font sizes, stores pictures, and makes bookmark and link objects, in
// that order. The first two change only formats, so positions gathered for the bookmarks hold;
// links are searched for last, after the bookmark objects have moved the text.
void DocumentFromHtml(QTextDocument *document, const QString &html)
{
    if (!document)
        return;
    // Loading is not an undo step. The caller's setting is restored at the end.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // What would cost Qt far more than its size is bounded first: deep nesting, nested tables, long lists.
    document->setHtml(BoundHtml(html));
    FinishBoundedHtml(document);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    FixRelativeFontSizes(document, cursor);

    // Named anchors of bookmarks become bookmark objects.
    struct Anchor { int pos; bool carrier; MarkEdge edge; QString name; };
    QList<Anchor> anchors;
    QList<std::pair<int, QTextImageFormat>> images;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                for (int n = 0; n < fragment.length(); ++n)
                    images.append({fragment.position() + n, format.toImageFormat()});
                // Images are gathered one per character and take no part in the search for
                // anchors.
                continue;
            }
            const QStringList names = format.anchorNames();
            if (names.isEmpty())
                continue;
            // Equal anchors side by side share one fragment: each carrier character is one anchor.
            const QString text = fragment.text();
            // Two carriers in a fragment at position 40 give anchors at 40 and 41. A fragment that
            // starts with real text gives one anchor, at its start.
            const int count = text.startsWith(QChar(anchorCarrier)) ? int(text.count(QChar(anchorCarrier))) : 1;
            const bool carrier = text.startsWith(QChar(anchorCarrier));
            for (int n = 0; n < count; ++n) {
                for (const QString &name : names) {
                    // Named anchors without either prefix do not become bookmarks.
                    if (name.startsWith(bookmarkStartAnchor))
                        anchors.append(Anchor{fragment.position() + n, carrier, MarkEdge::Start,
                                              name.mid(bookmarkStartAnchor.size())});
                    else if (name.startsWith(bookmarkEndAnchor))
                        anchors.append(Anchor{fragment.position() + n, carrier, MarkEdge::End,
                                              name.mid(bookmarkEndAnchor.size())});
                }
            }
        }
    }
    for (const auto &[pos, image] : std::as_const(images)) {
        cursor.setPosition(pos);
        cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
        AdoptPicture(document, cursor, image);
    }
    // From last to first, because an anchor on real text adds a character and would shift the
    // anchors after it.
    for (auto it = anchors.crbegin(); it != anchors.crend(); ++it) {
        cursor.setPosition(it->pos);
        cursor.setPosition(it->pos + 1, QTextCursor::KeepAnchor);
        QTextCharFormat base = cursor.charFormat();
        base.setAnchorNames(QStringList());
        // The object keeps a link the anchor lay in, so that it stays inside that link.
        const QTextCharFormat object = MarkObjectFormat(MarkKind::Bookmark, it->edge, it->name, base);
        // A carrier exists only to hold the anchor, so the object takes its place. Otherwise the
        // selected character is real text: it is kept without the anchor name, and the object goes
        // in before it.
        if (it->carrier) {
            cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
        } else {
            cursor.setCharFormat(base);
            cursor.setPosition(it->pos);
            cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
        }
    }

    // Links become hyperlink objects around their text, within each paragraph.
    struct Span { int start; int end; QString href; };
    QList<Span> spans;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (href.isEmpty())
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            // A link with a bold word arrives as several fragments. Pieces that touch and share an
            // address become one span, 10 to 15 and 15 to 20 giving 10 to 20, so that one pair of
            // objects encloses the whole link.
            if (!spans.isEmpty() && spans.last().end == start && spans.last().href == href
                && document->findBlock(spans.last().start) == block)
                spans.last().end = end;
            else
                spans.append(Span{start, end, href});
        }
    }
    for (auto it = spans.crbegin(); it != spans.crend(); ++it) {
        // The link's look stays; the link itself is the pair of objects.
        for (int pos = it->start; pos < it->end; ++pos) {
            // One character at a time, since formats may differ within the link and each must keep
            // its own apart from the two link properties. These are cleared and the format is set,
            // as a merge cannot remove them.
            cursor.setPosition(pos);
            cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
            QTextCharFormat format = cursor.charFormat();
            format.clearProperty(QTextFormat::AnchorHref);
            format.clearProperty(QTextFormat::IsAnchor);
            cursor.setCharFormat(format);
        }
        // The end goes in before the start, so that it->start is still right. For a span from 10
        // to 15, the end object goes in at 15 and the start object at 10; the text then lies at 11
        // to 15 and the end object at 16.
        cursor.setPosition(it->end);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                          MarkObjectFormat(MarkKind::Hyperlink, MarkEdge::End, it->href, cursor.charFormat()));
        cursor.setPosition(it->start);
        // A cursor reports the format of the character before it. One placed after the link's
        // first character gives that character's format, where one at the start would give the
        // text before the link.
        QTextCursor after(document);
        after.setPosition(it->start + 1);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                          MarkObjectFormat(MarkKind::Hyperlink, MarkEdge::Start, it->href, after.charFormat()));
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    // A freshly loaded document has nothing to save yet.
    document->setModified(false);
}

QString DocumentToPlainText(const QTextDocument *document)
{
    QString text;
    if (!document)
        return text;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The line end goes between paragraphs, not after the last: "a" and "b" give "a", CR LF,
        // "b". A single paragraph gets none.
        if (block != document->begin())
            text.append(u"\r\n"_s);
        text.append(BlockPlainText(block));
    }
    return text;
}

// After each piece progress receives the units read and the total; returning false stops the load,
// empties the document and makes the result false. An empty text succeeds without calling it. A
// null document also gives false, and progress may be left empty.
bool DocumentFromPlainText(QTextDocument *document, const QString &text, const TextProgress &progress)
{
    if (!document)
        return false;
    // Counted in UTF-16 units, 262144 to a piece, so that a long text can report progress and be
    // stopped between pieces.
    constexpr qsizetype PieceLength = 256 * 1024;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // insertText makes a paragraph of every line, ended by CR LF, CR or LF, as this reading wants; a piece
    // never ends between the CR and the LF of one line end.
    bool stopped = false;
    for (qsizetype from = 0; from < text.size();) {
        qsizetype to = std::min(text.size(), from + PieceLength);
        // If unit 262143 is a CR and unit 262144 its LF, the first piece grows to 262145 units.
        // Split there, the pair would be read as two line ends and add an empty paragraph.
        if (to < text.size() && text.at(to - 1) == u'\r' && text.at(to) == u'\n')
            ++to;
        cursor.insertText(QStringView(text).mid(from, to - from).toString());
        from = to;
        if (progress && !progress(from, text.size())) {
            stopped = true;
            break;
        }
    }
    cursor.endEditBlock();
    // Cleared while undo is still off, so that the discarded text cannot be brought back by an
    // undo.
    if (stopped)
        document->clear();
    document->setUndoRedoEnabled(undo);
    document->setModified(false);
    return !stopped;
}
