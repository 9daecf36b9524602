#pragma once

#include "exchange/import/import_support.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

// The HyperRESEARCH import: a study file (".hs2") becomes a project with one case per source file of
// each HyperRESEARCH case (FILE, CASEID, DOCUMENT and, when the study codes pictures, IMAGE). The study's
// code list becomes the category "Codebook"; each coding row is marked in its document, where its text
// stands, or over an area of its picture, with the annotation made on it as the coding's comment.

// A study file as the import reads it. The file is text cut into sections by character 1: the source
// list (one line of headers, then a line per source: file name, folder and type separated by ","), the
// case names, the code names (one a line), five sections for each case giving its coding rows a column
// at a time (not used, code, type, position, source), then the number of annotations and two sections
// for each (their fields separated by TABs: the source second, the position fourth, the code fifth,
// the text after that).
struct Hs2Source
{
    QString fileName, folder, type;
};

struct Hs2Row
{
    QString first;      // the first column, which identifies a row the annotations may refer to
    QString code, type, position, source, caseName;
    QString comment;    // the text of the annotation made on it
};

struct Hs2Study
{
    QList<Hs2Source> sources;
    QStringList cases;
    QStringList codes;
    QList<Hs2Row> rows;        // in the order of the cases and of their rows
    QStringList problems;      // what could not be read
};

// Reads a study file's text (UTF-8 with or without its mark, else Windows-1252). Sections that are
// missing read as empty; a count of annotations that is no number, or more than the file holds, skips
// or ends them (said in problems).
Hs2Study ReadHs2Study(const QByteArray &bytes);

// A coding row to be placed, its position read: from and to for text, the rectangle for a picture.
struct Hs2Coding
{
    const Hs2Row *row = nullptr;
    QList<int> numbers;
};
// The text and picture rows of a study whose positions read (the others said in problems; media and
// other rows are left out), by case, then source, then start as a number from the last to the first.
QList<Hs2Coding> Hs2Codings(const Hs2Study &study, QStringList &problems);

// The source line of a source name: the first whose file name is the name, without regard to case;
// else the first whose file name without its extension is the name. -1 when none.
int FindSourceLine(const QList<Hs2Source> &sources, const QString &name);

// Where a text coding stated as characters from..to (counted from 1, to included) stands in a document:
// the stated text, read where paragraph ends count one character and pictures none, is looked for from
// the stated start in the document, where pictures count; a segment that begins up to 100 characters
// further on is moved there. matched is false when its text is not found (it stays at the stated
// place); from is -1 when the stated place lies outside the document.
struct SegmentSpan
{
    int from = -1;
    int to = -1;
    bool matched = false;
};
SegmentSpan FindHs2Segment(const QTextDocument *document, int from, int to);

// The HyperRESEARCH import (the new-project dialog's ".HS2" route): builds the new project's member files
// in workFolder from the study file. What could not be imported or placed is listed in the outcome's notes.
// Shows progress with Stop; a stopped or failed import leaves no member file.
ImportOutcome ImportHS2(const QString &file, const QString &workFolder, const OutsideImportOptions &options);
