#pragma once

#include "exchange/import/import_dispatch.h"
#include "exchange/import/import_support.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// The program's own XML projects: a root element "project" with a "Description", a "codebook" of
// categories and codes, a "structure" of "propertyDef" elements and "units", one "unit" per case holding
// "property" and "text" elements. A text property's content is the document: its text nodes, with
// "codestart" and "codeend" elements around the coded passages. Element and attribute names are matched
// exactly as written. Read with QXmlStreamReader (no external entity is ever resolved; a document type
// that declares an internal entity or attribute defaults is refused, as the program never writes either).

// The kinds of a property definition, by the numbers the format's readers have always used.
enum class XmlFieldKind { Character = 1, Integer = 3, Logical = 5, Double = 6, Date = 9, DateTime = 11, Document = 15,
                          Image = 17 };

// The kind of a "type" attribute, upper-cased: "STRING" character, "NUMERIC" or "INTEGER" integer, "DOUBLE"
// or "DECIMAL" double, "DATE", "DATETIME", "BOOLEAN" logical, "TEXT" document, "IMAGE"; anything else
// character.
XmlFieldKind XmlTypeToFieldKind(const QString &type);

// One item of the codebook, in the order the codebook lists it: a category's codes before its
// categories.
struct XmlCodebookItem
{
    bool code = false;
    int level = 0;          // categories: 0 for a child of "codebook"; codes: their category's level + 1
    QString name;           // categories trimmed; codes as written
    QString description;    // codes: "description", else "script"
    QString colour;         // codes: "color" as written
    QString type;           // categories: "type"
};

struct XmlPropertyDef
{
    QString name;           // as written
    QString description;
    XmlFieldKind kind = XmlFieldKind::Character;
};

// One "codestart" of a text property, with its "codeend".
struct XmlCoding
{
    QString key;
    QString coder;
    QString code;           // "name"
    QString date;
    QString category;       // the "category" attribute
    qsizetype start = 0;    // index into the property's content
    qsizetype end = -1;     // -1 while no "codeend" closed it
    bool segment = false;   // its category's type is "segment": two line breaks follow its end
};

struct XmlProperty
{
    QString name;
    QString value;          // the "value" attribute
    QString content;        // the value followed by the text nodes: a text property's document
    QList<XmlCoding> codings;
};

struct XmlProject
{
    QString description;
    bool hasCodebook = false;
    QList<XmlCodebookItem> codebook;
    QList<XmlPropertyDef> structure;
    QList<QList<XmlProperty>> units;
};

// Reads a project file. False with the reason when it is not well-formed XML or holds no "project" element
// at its top. progress, when given, is told the share read (0 to 1) now and then and returns false to stop.
[[nodiscard]] bool ReadXmlProject(QIODevice *device, XmlProject &project, QString *error = nullptr,
                                  const std::function<bool(double)> &progress = {});
[[nodiscard]] bool ReadXmlProject(const QByteArray &xml, XmlProject &project, QString *error = nullptr);

// The field names of the property names, in order: upper case, letters, digits and "_", at most ten
// characters, beginning with a letter (NormalizeVarName); a name taken by an earlier one gets the counter 1,
// 2, ... in place of as many of its last characters.
QStringList XmlFieldNames(const QStringList &propertyNames);

// Builds the new project's member files in workFolder from an XML project file: one variable per property
// definition, each unit a case, text properties documents with their codings, the codebook and the
// project's description in the settings. Shows progress with Stop; a stopped or failed import leaves no
// member file.
ImportOutcome ImportXmlProject(const QString &file, const QString &workFolder, const OutsideImportOptions &options);
