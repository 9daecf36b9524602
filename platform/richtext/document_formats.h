#pragma once

#include "platform/richtext/rtf_reader.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QTextDocument;

// The formats an editor reads and writes: "AUTO" (RTF, HTML or plain text, told by the content),
// "RTF", "ANSI" (plain text) and "HTML".
enum class DocumentFormat { Auto, Rtf, Ansi, Html };

// Returns the format of a name ("AUTO", "RTF", "ANSI", "HTML", any case); Auto for other names.
DocumentFormat DocumentFormatFromName(const QString &name);
QString DocumentFormatName(DocumentFormat format);

// Whether a text starts as an HTML page does ("<!DOCTYPE html", "<html", or a tag and "<body" early on).
bool LooksLikeHtml(QStringView text);

// Replaces the document's content with data read in the format. Plain text is read as UTF-8, else
// Windows-1252. A result that is not ok leaves the document unchanged.
[[nodiscard]] RtfReadResult LoadDocument(QTextDocument *document, const QByteArray &data, DocumentFormat format);
// The same for text already decoded (a memo field); RTF in a string is read byte for byte.
[[nodiscard]] RtfReadResult LoadDocumentText(QTextDocument *document, const QString &text, DocumentFormat format);
// Returns the document in the format: RTF bytes, UTF-8 plain text or UTF-8 HTML. Auto writes RTF.
QByteArray SaveDocument(const QTextDocument *document, DocumentFormat format);
// Returns the document as text: RTF (7-bit), plain text or HTML.
QString SaveDocumentText(const QTextDocument *document, DocumentFormat format);

// HTML through QTextDocument. Bookmark objects become empty named anchors "bkmkstart NAME" and
// "bkmkend NAME", hyperlinks become links over their text, pictures data URLs; reading turns them back.
// What costs Qt's reader far more than its size is bounded before it reads (platform/richtext/html_nesting.h):
// elements nested deeper than kMaxHtmlNesting are read as text of the deepest one kept, tables nested past
// a depth are read flat, and a long list is read in pieces that keep its numbering.
QString DocumentToHtml(const QTextDocument *document);
void DocumentFromHtml(QTextDocument *document, const QString &html);

// Plain text: paragraphs joined by CR LF; objects and hidden text left out.
QString DocumentToPlainText(const QTextDocument *document);
// Told how far a long text was read: the characters done and in all. Returns false to stop the reading.
using TextProgress = std::function<bool(qsizetype done, qsizetype total)>;
// Each line (ended by CR LF, CR or LF) becomes a paragraph. The text goes in in pieces of about 256 K
// characters, and progress (when given) hears of each; the time it takes is linear in the text's length
// on a document without a layout, which is how a long text should be read (a layout attached lays every
// piece out as it comes). Returns false, with the document left empty, when progress stopped it.
bool DocumentFromPlainText(QTextDocument *document, const QString &text, const TextProgress &progress = {});
