#pragma once

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct DelimitedImportResult;

// The import of an XML file of data: the user chooses the level whose elements are the cases, and each
// element of that level becomes a row whose columns are its own text, its simple child elements, its
// attributes, the attributes of the levels above it and the position of its parent. The file is read
// with QXmlStreamReader, which reads no outside entity; it is streamed twice (once for the levels, once
// for the rows of the level chosen), never held as a document. Before the document is read, the references
// to its internal entities are counted in the file (CheckEntityExpansion, xml_guard.h): a file whose
// entities expand to more than ExpansionBudget of its size in all, or to more than a cell's length in one
// text or tag, is refused with a message.
//
// Levels. An element path is the names of an element and its ancestors from the document element
// down. Every path whose elements hold something (a child, a text, an attribute), or that repeats
// inside its parent, is a level; a path whose first element holds exactly one text and that never
// repeats is a variable of the level above, not a level. Names are the names as written (a prefix
// stays with its element: "dc:title"); namespace declarations are no attributes.

struct XmlLevel
{
    QString path;                 // the element names from the document element down, joined by TAB
    QString name;                 // the element's own name
    int parent = -1;              // the index of the level above, -1 at the top
    qint64 count = 0;             // occurrences of the path
    bool repeated = false;        // some occurrence has a sibling of the same name
    QStringList attributes;       // attribute names met on any occurrence, in the order first met
    QStringList children;         // names of child elements that are columns, and the own name for its text
};

struct XmlLevels
{
    bool ok = false;
    QString error;                // the parser's message when the file does not read
    QList<XmlLevel> levels;       // in the order of their first appearance
    QStringList notes;            // the external entities of the file, which are not read (ExternalEntityNotes)
};

// The most levels and the deepest nesting a file may have; beyond them it is refused with a message.
inline constexpr int MaxXmlLevels = 20000;
inline constexpr int MaxXmlDepth = 256;

// Reads the levels of the file (see above).
XmlLevels ReadXmlLevels(QIODevice &device);
XmlLevels ReadXmlLevelsFile(const QString &file);
// The text the tree shows for a level: its name and " [n rows]", " [1 row]" for one.
QString XmlLevelCaption(const XmlLevel &level);

// One column of the table of a level.
struct XmlColumn
{
    enum Kind { Position, Attribute, Child };
    Kind kind = Child;
    int level = 0;                // the level (an index of XmlLevels::levels) whose element gives the value
    QString name;                 // the element (Position: the parent element) or attribute name
    QString header;               // the column's header, unique among the columns
};

// The columns of the level: for it and each level above it, from the top down, the position of the
// parent when that parent repeats and has no attributes ("no_" and its name), then the level's attributes
// (headed by the attribute name; a name already given by the attribute name, "_" and the element
// name), and for the chosen level its child columns. Every header is unique: one met before gets "_2",
// "_3" ...
QList<XmlColumn> XmlLevelColumns(const XmlLevels &levels, int level);

// Reads the rows of the level, one per element of it in document order, each with one cell per column
// (escaped as the interchange file keeps them, characters below 32 blanks); row returns false to stop.
// A child with a single text gives that text, an empty one nothing, one with children or attributes its
// name and "_1". False with error when the file does not read.
bool ReadXmlRows(QIODevice &device, const XmlLevels &levels, int level, const QList<XmlColumn> &columns,
                 const std::function<bool(const QStringList &row)> &row, QString *error);

// The rows of a level for the dialog's grid: the first maxRows rows, the number of rows, and for each
// column whether some row differs from the first (such columns are ticked at first).
struct XmlTablePreview
{
    bool ok = false;
    QString error;
    QList<XmlColumn> columns;
    QList<QStringList> rows;
    qint64 rowCount = 0;
    QList<bool> varies;
};
XmlTablePreview PreviewXmlTable(const QString &file, const XmlLevels &levels, int level, int maxRows);

// The whole import: the chosen columns of the level's rows written as the interchange file
// "TesseraImport.tab" of the work folder (deleted afterwards) and read by the delimited import into the
// new project's member files there. Shows progress with Stop. The rows may come to at most ExpansionBudget
// of the file's size (an XML file's internal entities may repeat a text many times), else nothing is made
// and the error says so; the levels' notes become the result's.
DelimitedImportResult ImportXmlData(const QString &file, const XmlLevels &levels, int level,
                                    const QList<XmlColumn> &columns, const QString &workFolder);
