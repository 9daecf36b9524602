#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the NVivo conversion reads of an NVivo project's exports. NVivo cannot be read directly: the user
// exports every document (with its name header) into a folder "Documents" and every node as a node
// report (reference view, with names, descriptions and paragraph numbers) into a folder "Nodes", both
// beside the NVivo project file. This unit reads those texts once they are plain lines: the document's
// name header, the node reports' passages and descriptions, and the node tree made into a codebook.
// It reads no file itself (exchange/import/nvivo_conversion.h converts them).

// The language of the NVivo interface that made the exports.
enum class NVivoLanguage { English, French, German, Spanish };

// The labels a report or a header is read by.
struct NVivoLabels
{
    QString name;          // heads a document and a node report: "Name:"
    QString reference;     // heads each passage of a node report: "Reference"
    QString description;   // heads a node's description: "Description: "
};
NVivoLabels NVivoLanguageLabels(NVivoLanguage language);

// The language of one conversion: the documents' name headers set it ("Nom:" French, "Nombre:" Spanish,
// "Name:" English); while it is not settled, the node reports settle it ("Referenz" or "Beschreibung: "
// German, "Reference" or "Description: " as it stands). French and Spanish are settled by the headers.
class NVivoLanguageState
{
public:
    NVivoLanguage language() const { return m_language; }
    NVivoLabels labels() const { return NVivoLanguageLabels(m_language); }
    bool settled() const { return m_settled || labels().name != NameLabel; }

    // A document's first paragraph.
    void readDocumentHeader(const QString &firstParagraph);
    // The whole text of a node report.
    void readNodeReport(const QString &text);

private:
    static inline const QString NameLabel = QStringLiteral("Name:");
    NVivoLanguage m_language = NVivoLanguage::English;
    bool m_settled = false;
};

// A document's name header, read from its first paragraph.
struct NVivoDocumentHeader
{
    bool present = false;   // the paragraph holds the name label: the first two paragraphs are the header
    QString type;           // the document's NVivo folder: after the first ":" up to the first "\",
                            // trimmed; '' when the name has no folder
};
NVivoDocumentHeader ReadDocumentHeader(const QString &firstParagraph, const NVivoLabels &labels);

// One reference of a node report: a passage of a document's text, or a region of a picture.
struct NVivoPassage
{
    QString document;     // the document's name (the last part of its NVivo path)
    QString node;         // the node's path as the report names it
    QString text;         // the passage's lines joined by blanks (TABs made blanks)
    int paragraph = 0;    // NVivo's paragraph number of its first line; 0 when the report gives none

    bool operator==(const NVivoPassage &other) const = default;
};
// Passages ordered by document (without regard to case), then node, text and paragraph.
bool NVivoPassageLess(const NVivoPassage &a, const NVivoPassage &b);

// One node report read.
struct NVivoNodeReport
{
    QString nodePath;          // after the name label of the first line, trimmed
    QString description;       // the first description given; '' when none
    QList<NVivoPassage> passages;
};
// Reads a node report's plain lines. False when its first line that is not blank holds no name label:
// it is no node report and nothing is read.
bool ParseNodeReport(const QStringList &lines, const NVivoLabels &labels, NVivoNodeReport &report);

// The last part of a node path (after its last "\").
QString NodeLastComponent(const QString &path);

// ---- Picture regions ----

// A region of a picture as a node report gives it: "x1,y1 - x2,y2" (or already "[x1,y1,x2,y2]"). True with
// the rectangle's edges when the text is made only of blanks, commas, "-", ".", "/" and digits and reads
// as four numbers (rounded to whole pixels).
bool ReadNVivoRegion(const QString &text, int &left, int &top, int &right, int &bottom);

// ---- The node tree as a codebook ----

// Where a node goes in the codebook: the categories above it (outermost first) and its own name.
struct NVivoCodePlace
{
    QString path;              // the node's path as read
    QStringList categories;
    QString code;
};
// The nodes as codebook items, in the order the codebook is built (each category before what it holds).
// A node that has nodes below it (a path that goes on with "\") becomes a category of its name with "_"
// appended, holding the node itself as a code and the nodes below it; every other folder of a path is a
// category of its own name. Paths equal to "*" and empty paths are left out; repeated paths come once.
QList<NVivoCodePlace> NVivoCodebookPlaces(const QStringList &nodePaths);

// ---- What the conversion reports ----

// One passage that could not be placed, for the errors file.
struct NVivoUnplaced
{
    QString node;
    QString document;
    QString text;
    int paragraph = 0;    // NVivo's paragraph number; 0 when none
};

// A document the node reports name that was not exported, with the number of passages that refer to it.
struct NVivoMissingDocument
{
    QString name;
    int passages = 0;
};

// The errors file's lines: per missing document "Document not found: ", "Number of codes: " and an empty
// line; per passage not placed "Code: ", "Document: ", "Paragraph : " (the paragraph's index: its number
// - 1, -1 when none), "Text: " with the text in double quotes, and a line of dashes.
QStringList NVivoErrorLines(const QList<NVivoMissingDocument> &missing, const QList<NVivoUnplaced> &unplaced);
// The errors file of a package: beside it, its name without extension followed by " errors.txt".
QString NVivoErrorsFile(const QString &package);

// A conversion's time: up to 60 seconds the seconds and "s", above the minutes, "m", the remaining
// seconds and "s" ("1m15s").
QString NVivoElapsedText(int seconds);
