#pragma once

#include "exchange/import/import_dispatch.h"
#include "exchange/import/import_skeleton.h"
#include "store/coding/image_store.h"
#include "store/project/project_creation.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <memory>

class QTextDocument;
class QXmlStreamReader;
class ImageRows;
class SideDatabase;
class SideTable;

// What the importers of other programs' projects share: value labels made from names, the one report of
// what an import could not place, files found in an outside project's folders, and plain lines as a
// document.

// A variable of a new case table of that kind, with value labels ("<code> = '<label>'").
NewVariable ImportVariable(const QString &name, NewVariableKind kind, const QStringList &valueLabels = QStringList());

// What an import of another program's project takes from the program.
struct OutsideImportOptions
{
    QString coder;              // the coder the codings are made by
    bool cycleColours = false;  // "Assign next color to new code"
};

// Names the codings of one import (CodingMarkNameWithoutMemo): the day the import started, its coder and a
// new id for each.
class ImportMarkNamer
{
public:
    explicit ImportMarkNamer(const OutsideImportOptions &options);
    QString operator()(const QString &code) const;

private:
    QString m_day;
    QString m_coder;
};

// The pictures of a new project: rows of the MM table of its side database (TesseraProj.SUP beside the
// case table), made when the first picture comes, each with its area codings.
class ImportPictures
{
public:
    explicit ImportPictures(const QString &dataFile);
    ~ImportPictures();
    ImportPictures(const ImportPictures &) = delete;
    ImportPictures &operator=(const ImportPictures &) = delete;

    // Stores a picture file with its area coding lines ("[" left "," top "," right "," bottom "] " mark)
    // after its size line, and gives its image reference. False with the reason (naming the file), nothing
    // stored.
    [[nodiscard]] bool add(const QString &file, const QStringList &areaLines, QString &reference,
                           QString *error = nullptr);
    // Deletes a picture added before (its case could not be stored).
    void remove(const QString &reference);
    int count() const { return m_count; }
    // Closes the side database, which then stays beside the case table.
    void close();
    // Closes and deletes the side database: nothing of the pictures stays.
    void discard();

private:
    [[nodiscard]] bool open(QString *error);

    QString m_dataFile;
    std::unique_ptr<SideDatabase> m_database;
    std::unique_ptr<SideTable> m_table;
    std::unique_ptr<ImageRows> m_rows;
    int m_count = 0;
};

// The codes of an integer variable that stands for names (a document's file, an episode): 1, 2, ... in
// the order the names are first met, each labelled with its name.
class LabelCodes
{
public:
    // The code of the label, added with the next number when new. Names are compared exactly.
    int codeOf(const QString &label);
    // The code of a label already added; 0 when it was not.
    int find(const QString &label) const { return m_codes.value(label, 0); }
    int count() const { return int(m_labels.size()); }
    // The value labels as the structure keeps them: "<code> = '<label>'".
    QStringList valueLabels() const;

private:
    QHash<QString, int> m_codes;
    QStringList m_labels;
};

// What an import could not place (a passage, a coding, a clip), said once when it ends: the heading and
// the first lines, then how many more there were, so that a broken project gives a readable box. Only the
// lines shown are kept, however many are added.
class ImportReport
{
public:
    static constexpr int MaxListed = 25;

    void add(const QString &line)
    {
        if (m_lines.size() < MaxListed)
            m_lines.append(line);
        ++m_count;
    }
    int count() const { return int(std::min<qint64>(m_count, std::numeric_limits<int>::max())); }
    // The first MaxListed lines added.
    const QStringList &lines() const { return m_lines; }
    // Nothing when nothing was added; else the heading, the first MaxListed lines and a closing count.
    QStringList notes(const QString &heading) const;

private:
    QStringList m_lines;
    qint64 m_count = 0;
};

// The file or folder that a relative path names below folder, the parts of the path separated by "\" or
// "/" and each matched without regard to case (outside projects were made on Windows). '' when there is
// none, and for an absolute path or a part "." or ".." (nothing outside the folder is ever read).
QString FindPathCaseAside(const QString &folder, const QString &relative);

// A folder of an outside project whose files are found by name without regard to case, as
// FindPathCaseAside finds them; the folder is listed once, however many names are looked up.
class CaseAsideFolder
{
public:
    // '' when the folder is not there: nothing is found in it.
    explicit CaseAsideFolder(const QString &folder) : m_folder(folder) {}
    // The file or folder the relative path names below the folder; '' when none.
    QString find(const QString &relative) const;

private:
    QString m_folder;
    mutable bool m_listed = false;
    mutable QHash<QString, QString> m_names;   // upper-cased name -> name
};

// What a small outside file may expand to when it is read: the text of a sheet whose few strings many
// cells use, of an XML file's entities, the members of a package that its sources name. ExpansionFloor
// and ExpansionFactor times the file's size, at most ExpansionCeiling (which also bounds the memory of
// what reads the result).
inline constexpr qint64 ExpansionFloor = qint64(64) << 20;
inline constexpr qint64 ExpansionFactor = 200;
inline constexpr qint64 ExpansionCeiling = qint64(1) << 30;
qint64 ExpansionBudget(qint64 sourceSize);

// What a reader that stands on the DTD of an XML document says of its external entities: QXmlStreamReader
// reads none of them and leaves their references out without a word. One sentence per entity declared
// with a system identifier ("The document's external entity x (file:///etc/passwd) was not read.").
QStringList ExternalEntityNotes(const QXmlStreamReader &xml);

// The largest outside file an importer reads into memory.
inline constexpr qint64 MaxOutsideFileSize = qint64(256) * 1024 * 1024;
// Reads a whole outside file of at most MaxOutsideFileSize bytes; false with the reason (naming the file).
[[nodiscard]] bool ReadOutsideFile(const QString &file, QByteArray &bytes, QString *error = nullptr);

// The file beside file with its extension replaced, matched without regard to case; '' when none.
QString FileBesideCaseAside(const QString &file, const QString &extension);

// The files directly in folder whose extension is the given one without regard to case (".NUM"), sorted
// by name without regard to case (ties by exact name).
QStringList FilesWithExtension(const QString &folder, const QString &extension);

// The text with every character below U+0020 other than TAB, and every character a document reads as a
// break or an object, made a blank: one line stays one paragraph and keeps its length, so that positions
// counted in it stay true.
QString BlankLineControls(const QString &text);

// The text of a document with each paragraph end (and each edge of a table's frame) as paragraphEnd: an
// index into it is a document position. The last paragraph's end, which no position reaches, is left out.
QString DocumentPositionText(const QTextDocument *document, QChar paragraphEnd);

// Replaces the document's content with the lines, one paragraph each, in the document's default format.
void SetPlainLines(QTextDocument *document, const QStringList &lines);
// Replaces the document's content with a plain text, each line (ended by CR LF, CR or LF) one paragraph,
// as SetPlainLines writes it. Returns, for every index of the text from 0 to its length, the document
// position of that character: both characters of a CR LF stand at their paragraph's end, the text's
// length at the document's end. Spans counted in the text become spans of the document through it.
QList<int> SetPlainTextWithPositions(QTextDocument *document, const QString &text);

// The area line of a picture coding made by an import: the rectangle normalised, then the mark named by
// CodingMarkNameWithoutMemo without its comment end marker (an area mark's comment is what follows its
// broken bar).
QString ImportAreaCodingLine(const AreaRect &rect, const QString &markName);

// The reader's error for the user: "The file is not well-formed XML: " with the reader's message and line.
QString NotWellFormedXml(const QXmlStreamReader &reader);

// A day number with the time as its fraction, written with "." whatever the locale and without trailing
// zeros ("45123.5", "45123"): the day part of a coding mark made from an outside date.
QString DayNumberText(double dayNumber);
