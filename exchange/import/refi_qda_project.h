#pragma once

#include "exchange/import/refi_qda_codebook.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The project document of a REFI-QDA project package ("project.qde", namespace "urn:QDA-XML:project:1.0"):
// its users, codebook, notes and sources with their selections and codings, read with QXmlStreamReader
// (no external entity is ever resolved; a document type that declares an internal entity is refused, as no
// program writes one). Element and attribute names are matched without regard to case;
// the namespace is not looked at. Variables, cases, links, sets and graphs are not read.

enum class RefiSourceKind { Text, Pdf, Picture, Audio, Video, Other };

// One Coding of a selection.
struct RefiCoding
{
    QString guid;
    QString codeGuid;      // CodeRef targetGUID
    QString noteGuid;      // the Coding's NoteRef, else its selection's
    QString userGuid;      // creatingUser of the Coding, else of its selection
    QString created;       // creationDateTime of the Coding, else of its selection, as written
    bool area = false;     // a picture selection: the rectangle; else the text span
    bool positioned = true; // the selection's positions read as whole numbers
    qint64 start = 0;      // text: code points of the plain text before the span
    qint64 end = 0;        // text: code points before the span's end (the span ends before it)
    qint64 firstX = 0, firstY = 0, secondX = 0, secondY = 0;
};

// One child element of Sources.
struct RefiSource
{
    QString guid;
    QString name;
    RefiSourceKind kind = RefiSourceKind::Other;
    QString element;            // the element's name as written
    QString path;               // TextSource: richTextPath; the others: path
    QString plainTextPath;      // TextSource only
    QString plainTextContent;   // TextSource: the inline PlainTextContent
    bool hasPlainTextContent = false;
    QList<RefiCoding> codings;
    int wholeSourceCodings = 0; // Coding children of the source itself, which no span holds
    int codingsNotRead = 0;     // PDFSource: the codings of its selections and of its plain-text representation
};

struct RefiUser
{
    QString guid;
    QString name;
};

struct RefiNote
{
    QString guid;
    QString name;
    QString text;             // its PlainTextContent
    bool hasText = false;     // it has a PlainTextContent
    QString plainTextPath;    // where its text is when it has no PlainTextContent ("internal://...")
    QString richTextPath;
};

struct RefiProject
{
    QString name;
    QString description;
    QString basePath;
    QList<RefiUser> users;
    QList<RefiCode> codes;
    QList<RefiNote> notes;
    QList<RefiSource> sources;
    QStringList entityNotes;   // the document's external entities, which are not read (ExternalEntityNotes)
};

// Reads a project document. False with the reason when it is not well-formed XML or holds no element.
[[nodiscard]] bool ReadRefiProject(const QByteArray &xml, RefiProject &project, QString *error = nullptr);

// ---- Positions ----
//
// REFI-QDA counts a text's Unicode code points; the document model counts UTF-16 units and one position
// per paragraph end. These map the one onto the other.

// Where each code point of text starts (a UTF-16 index), and the text's length after the last one.
QList<int> CodePointStarts(const QString &text);

// A document's text position by position (QTextDocument::toRawText: paragraph ends U+2029, objects and
// frame marks one character each), and, for every UTF-16 index of plain (0 to its length), the position
// in that text the index stands for. The characters other than blanks and controls are matched in order;
// where the two texts differ the match resynchronises within a bounded window, so that the walk is linear
// and a coding whose text differs can be told (SpanMatches).
QList<int> AlignPlainText(const QString &plain, const QString &documentText);

// The span of the plain text [from, to) in the document's text through the alignment: from its first
// character other than a blank to the end of its last one. False for an empty span or one that holds only
// blanks.
bool AlignedSpan(const QString &plain, const QList<int> &alignment, int from, int to, int *start, int *end);
// Whether the document's text from start to end holds the characters of plain [from, to) other than blanks,
// in order and no others.
bool SpanMatches(const QString &plain, int from, int to, const QString &documentText, int start, int end);
