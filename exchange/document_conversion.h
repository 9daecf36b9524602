#pragma once

#include "platform/richtext/document_formats.h"

#include <QString>

#include <functional>

class QTextCharFormat;
class QTextDocument;

// Documents of other programs turned into rich text: RTF, plain text in any common encoding, HTML,
// PDF (poppler's pdftotext), EPUB books and Transcriber transcripts are read here; Word, OpenDocument,
// WordPerfect, Write and PowerPoint files go through LibreOffice. Each conversion works in a temporary
// folder of its own, reads no file but the one given (and the pictures an HTML file shows from its own
// folder) and reports failure with its reason instead of throwing.

// How a file is converted.
struct ConversionOptions
{
    bool removeFormatting = false;   // keep only the text, in Arial 10
    bool removePictures = false;     // drop the pictures (ignored with removeFormatting)
    // "Import OLE": RTF and text files go through LibreOffice first; when that yields nothing they are
    // read here.
    bool useOfficeForText = false;
    // Told how far a long plain text was read, and how far a LibreOffice conversion or a long HTML text
    // may be (in thousandths, guessed from the time it has run); returning false stops the import. Without
    // it, those two show the progress box with Stop themselves.
    TextProgress progress;
};

struct DocumentConversionResult
{
    bool ok = false;        // the document holds text
    QString reason;         // why not, for the user; empty on success
    bool missingConverter = false;   // the outside program the file needs is not installed
    bool stopped = false;            // the user stopped the import
};

// Fills document from fileName, chosen by the file's real extension (an RTF file is recognised by its
// first bytes whatever its name). On failure the document is left empty.
DocumentConversionResult ConvertDocument(QTextDocument *document, const QString &fileName, const ConversionOptions &options);

// The former interface: true when text resulted.
bool ConvertDocumentFile(QTextDocument *document, const QString &fileName, bool removeFormatting, bool removePictures);

// Removes every character whose format drop accepts (objects, pictures), as one edit.
void RemoveCharactersWhere(QTextDocument *document, const std::function<bool(const QTextCharFormat &)> &drop);

// True when ConvertDocument reads files of that name's kind (pictures are no documents).
bool CanConvertDocumentFile(const QString &fileName);

// True when the file's first bytes open an RTF group ("{\rtf"), whatever the file is called.
bool IsRtfDoc(const QString &fileName);

// Decodes the bytes of a text file: a byte-order mark (UTF-8, UTF-16 little or big endian) decides;
// without one, valid UTF-8 is UTF-8 and anything else Windows-1252.
QString DecodeTextBytes(const QByteArray &bytes);
// Reads a text file into document; false (document empty) when it is missing, empty, unreadable, no text
// (a ZIP archive named ".txt", say what it is) or stopped through progress.
DocumentConversionResult LoadTextFile(const QString &fileName, QTextDocument *document,
                                      const TextProgress &progress = {});

// The HTML route: the declared encoding (byte-order mark, "<meta charset>", "charset=" or XML
// "encoding="), else UTF-8 when valid, else Windows-1252. Pictures from the HTML file's own folder are
// shown; nothing else is read and nothing is fetched from the network.
QString DecodeHtmlBytes(const QByteArray &bytes);
// The index of the charset the HTML declares in the table of DetectHtmlCharset: 1 to 13; 0 when none
// is declared, -1 when the name is outside the table.
int DetectHtmlCharset(const QByteArray &bytes);
// With keepGoing, a long text is read in a child process while the event loop runs
// (platform/richtext/html_reading_aside.h); keepGoing is asked about ten times a second, and false ends
// the reading: the result says stopped and the document is left empty. Nesting past a fixed depth, nested
// tables and long lists are bounded before Qt reads (platform/richtext/html_nesting.h).
DocumentConversionResult LoadHtmlInto(QTextDocument *document, const QString &html, const QString &pictureFolder,
                                      const std::function<bool()> &keepGoing = {});

// The text of a PDF file; fails with the reason when the PDF cannot be read or holds no text. While
// pdftotext runs, progress is told (or, without it, the progress box with Stop is shown); stopped, the
// result says so and the document stays empty.
DocumentConversionResult LoadPdfText(const QString &fileName, QTextDocument *document,
                                     const TextProgress &progress = {});

// Deletes every bookmark whose name holds neither "|" nor the broken bar (character 166): the
// bookmarks a word processor left, not the program's coding marks. The marked text stays.
void RemoveForeignBookmarks(QTextDocument *document);
// Deletes every picture of the document.
void RemoveDocumentPictures(QTextDocument *document);
// Keeps the text alone, in Arial, regular, 10 points.
void RemoveDocumentFormatting(QTextDocument *document);
