#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

class QTextDocument;

// A long HTML text read in a child process. Qt's reader cannot be interrupted, and a thread cannot be
// ended: a reading stopped on a thread would run on for minutes, and the program could not end before it
// did. The child, the program's own executable started with a mark that its main() hands to
// RunHtmlReadingChild, reads the text as DocumentFromHtml does and hands the document back as RTF; Stop
// kills it, and so does the program's end (a child also ends when the program that started it dies).

// What the child reads besides the text.
struct HtmlReadingInput
{
    QString html;
    QUrl baseUrl;
    QFont font;
    QString styleSheet;
    // The pictures the text shows: each one's address in the text and the file it is read from (none: an
    // empty picture, so that nothing else is opened).
    QList<std::pair<QUrl, QString>> pictures;
};

// A picture an HTML file shows, read from its folder: larger ones are left out.
inline constexpr qint64 kLargestHtmlPicture = 64 * 1024 * 1024;
// An HTML text this long (in characters) is read aside where it can be: bounded
// (platform/richtext/html_nesting.h), Qt reads a shorter one within about a second.
inline constexpr qsizetype kHtmlReadAsideLength = 128 * 1024;

// The input for the HTML text of a file in pictureFolder, read into a document like document (its font and
// style sheet): the pictures it shows from that folder (and below) are read, every other picture it names
// is an empty one, linked style sheets are left out. Without a folder no picture is read.
HtmlReadingInput HtmlFileInput(const QString &html, const QString &pictureFolder, const QTextDocument *document);

// The document a reading gives, in any process: the text read into document with the input's font,
// style sheet, base address and pictures. No other file is read (a document without a parent is given one
// that reads nothing while it reads: Qt would read any file a style sheet or a background names).
void ReadHtmlInput(QTextDocument *document, const HtmlReadingInput &input);

// Called first in main() of the program and of every test program: in a child started to read HTML it
// reads, hands the document back and ends the process; anywhere else it returns at once and lets the
// program read aside from then on.
void RunHtmlReadingChild(int argc, char **argv);
// Whether this program's main() called RunHtmlReadingChild (a program that did not cannot start the child).
bool CanReadHtmlAside();

enum class AsideReading { Read, Stopped, Failed };

// Reads input into document: here when the text is shorter than kHtmlReadAsideLength, without keepGoing or
// in a program that cannot read aside; else aside, as ReadHtmlAside.
AsideReading ReadHtmlText(QTextDocument *document, const HtmlReadingInput &input,
                          const std::function<bool()> &keepGoing, QString *why = nullptr);

// Reads input into document in a child process while the event loop runs. keepGoing is asked before it
// starts and then about ten times a second; false kills the child and gives Stopped, with the document as it was; so does the event
// loop ending from outside (the program quits). Failed, with why, when the child could not start, broke
// off or handed back no document (the document may then hold part of it).
AsideReading ReadHtmlAside(QTextDocument *document, const HtmlReadingInput &input,
                           const std::function<bool()> &keepGoing, QString *why = nullptr);
