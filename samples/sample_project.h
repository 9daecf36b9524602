#pragma once

#include "platform/rtl/rtl.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// The text sources of one sample project, read and checked: a folder holding
//
//   sample.ini       [Sample] Name, Package (the ".tsp" file name), Archive (the first-run archive that
//                    carries it), CodingDate (yyyy-MM-dd), Coder, Seed (makes the ids reproducible);
//                    [Options] keys copied into the project settings' [OPTIONS].
//   description.txt  optional: the project description shown when the project opens ("File desc");
//                    the lines of a paragraph run together, an empty line starts the next paragraph.
//   variables.ini    one section per variable, in field order: Type (text, integer, number, logical,
//                    date, document), Width (text), Decimals (number), Description, Long description,
//                    Missing (up to three values, separated by ","), Read only (1), and value labels as
//                    keys that are codes ("1=Woman").
//   codebook.txt     one item a line, four blanks of indentation per level; "+ " a category, "- " a
//                    code; after the name, separated by " | ": the colour (#RRGGBB), the description.
//   cases.txt        TAB-separated: a header of variable names, then one line per case. Empty cells are
//                    missing values; dates yyyy-MM-dd; logicals yes/no; numbers with "."; a document
//                    variable names a text file of the folder (empty: the case has no document there).
//   *.txt documents  one paragraph a line; "# " starts a heading; "**" switches bold on and off;
//                    "[[Code|" opens a coding of the code, "]]" closes the latest one open (codings nest
//                    and may span paragraphs); "[[Code{2:text}|" gives the coding a comment of memo
//                    type 2 ("{text}" alone: memo type 0).
//
// Lines of codebook.txt and cases.txt starting with "#" are comments; in the ".ini" files, ";" starts one.

enum class SampleVarType { Text, Integer, Number, Logical, Date, Document };

struct SampleVariable
{
    QString name;
    SampleVarType type = SampleVarType::Text;
    int width = 0;       // text: bytes
    int decimals = 0;    // number: decimals shown
    QString description;
    QString longDescription;
    QStringList missing;  // the user-missing values, at most three
    QStringList labels;   // value-label lines "<code> = '<label>'"
    bool readOnly = false;
};

struct SampleCodebookItem
{
    int level = 0;
    bool category = false;
    QString name;
    WinColor colour = 0;
    QString description;
};

// One piece of a document paragraph.
struct SamplePiece
{
    enum class Kind { Text, CodingStart, CodingEnd };
    Kind kind = Kind::Text;
    QString text;        // Text: the characters
    bool bold = false;   // Text
    QString code;        // CodingStart: the code's name
    int memoType = 0;    // CodingStart: 0-5
    QString comment;     // CodingStart: the comment, empty when none
};

struct SampleParagraph
{
    bool heading = false;
    QList<SamplePiece> pieces;
};

struct SampleDocument
{
    QString fileName;    // relative to the sample folder
    QList<SampleParagraph> paragraphs;
    int codingCount = 0;
};

// One case: a value per variable, in variable order: QString (text), int (integer), double (number),
// bool (logical), QDate (date), int (document: the index into SampleProject::documents). A null value is
// a missing one: empty text, the system-missing number, an empty logical, date or document.
struct SampleCase
{
    QVariantList values;
};

struct SampleProject
{
    QString folder;
    QString name;
    QString packageName;
    QString archiveName;
    QDate codingDate;
    QString coder;
    quint32 seed = 0;
    QString description;
    QList<QPair<QString, QString>> options;
    QList<SampleVariable> variables;
    QList<SampleCodebookItem> codebook;
    QList<SampleCase> cases;
    QList<SampleDocument> documents;
};

// The field-definition type letter of a variable type (as AddFieldDef takes it) and its width.
QString SampleTypeLetter(SampleVarType type);
int SampleFieldWidth(const SampleVariable &variable);

// Reads and checks the sources of the sample in folder. False with a message naming the file and line
// of the first problem.
[[nodiscard]] bool LoadSampleProject(const QString &folder, SampleProject *project, QString *error);

// Reads one document source; codes are not checked against a codebook here.
[[nodiscard]] bool ParseSampleDocument(const QString &text, const QString &fileName, SampleDocument *document,
                                       QString *error);

// The folders below root that hold a sample (a "sample.ini"), sorted by name.
QStringList SampleFolders(const QString &root);
