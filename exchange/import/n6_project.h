#pragma once

#include "exchange/import/import_dispatch.h"
#include "exchange/import/import_support.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

// The N6 import: the project whose ".stp" file the user chose becomes a new project. Every document
// becomes a case with its text; the index tree becomes the codebook (a node with children a category, a
// node with passages of its own also a code of its name beneath it, every other node a code); node
// definitions and memos become descriptions; every passage indexed at a node becomes a coding.
//
// The project's folder "DATABASE" holds (names matched without regard to case, "\" or "/" in paths;
// text UTF-8, else Windows-1252):
//   DOCSYS     after its first line, one line per document: "name" "file in DOCFILES"
//   DOCFILES/  the documents, plain text or RTF
//   IndexSys   after its first line, one line per node in preorder: "name" "definition" "memo file",
//              then after its first ")" the passages as groups ("document" (x . y) ...), and last its
//              number of children followed by ")"
//   NODEMEMS/  the nodes' memos
//   DOCFACTS/  per document (same file name as in DOCFILES) its text units "(a . b) (a . b) ...": unit k
//              spans a + b characters of the document's text and follows unit k - 1; a passage (x . y)
//              runs from the start of unit x to the end of unit y (units counted from 0).
// The nodes "Text Searches", "Node Searches", "Node Clipboard", "Document Annotations" and
// "!Working Nodes!" are N6's own: they are left out with everything beneath them.

// A passage of a node: units first to last of a document (-1 where the file's number is no number).
struct N6Passage
{
    QString document;
    int firstUnit = -1;
    int lastUnit = -1;

    bool operator==(const N6Passage &other) const = default;
};

struct N6Node
{
    QString name;                // "Tree Nodes" for an unnamed node
    QString definition;
    QString memoFile;
    int announcedChildren = 0;   // as the line says
    QList<N6Passage> passages;
    int parent = -1;             // the index of the parent node, -1 at the top
    bool skipped = false;        // one of N6's own nodes, or beneath one
};

// Reads one line of IndexSys; false for a line that holds no node.
bool ParseN6IndexLine(const QString &line, N6Node &node);
// The index tree from IndexSys's lines after the first, in preorder: each node's parent follows from
// the children the nodes before it announced, however deep the tree.
QList<N6Node> ReadN6IndexTree(const QStringList &lines);
// Reads one line of DOCSYS: the document's name and its file; false without a quoted name.
bool ParseN6DocumentLine(const QString &line, QString &name, QString &file);
// The lengths (a + b) of a document's text units, up to the first that is no pair of whole numbers
// (complete is then false).
QList<qint64> ReadN6TextUnits(const QString &text, bool *complete = nullptr);

// Where the characters N6 counted in a document's text stand in the document made of it: for plain text
// the file's text (each line end as long as it is in the file), for RTF the document's text with CR LF
// for each paragraph end. Line ends belong to no passage.
class N6TextMap
{
public:
    // A plain-text document: fills the document with the text's lines and maps the text.
    static N6TextMap fromPlainText(const QString &text, QTextDocument *document);
    // A document read from RTF.
    static N6TextMap fromDocument(const QTextDocument *document);

    qint64 size() const { return m_size; }
    // The span of the characters from offset `from` up to (not including) `to`, line ends at its edges
    // left out; false when it does not start inside the text. An end past the text is the text's end.
    bool span(qint64 from, qint64 to, int &start, int &end) const;

private:
    struct Line
    {
        qint64 textStart = 0;
        int position = 0;
        int length = 0;
    };
    int lineOf(qint64 offset) const;

    QList<Line> m_lines;
    qint64 m_size = 0;
};

// Builds the new project's member files in workFolder from the N6 project of stpFile. Passages that
// cannot be placed, missing files and memos are listed in the outcome's notes. Shows progress with Stop; a
// stopped or failed import leaves no member file.
ImportOutcome ImportN6(const QString &stpFile, const QString &workFolder, const OutsideImportOptions &options);
