#pragma once

#include "platform/rtl/rtl.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ImportCodebook;
class QXmlStreamAttributes;
class QXmlStreamReader;

// REFI-QDA codebooks (".qdc", namespace "urn:QDA-XML:codebook:1.0") both ways, and the codebook of a
// REFI-QDA project document, which holds the same Codes element.
//
// A REFI-QDA code may be codable (a code) or not (a category) and may hold codes of its own. In the
// program's codebook only categories hold items: a codable code that holds codes becomes a category of
// its name with a code "_" + name as its first item, ahead of the codes it held.

// REFI-QDA files are read matching element and attribute names without regard to case.
bool RefiNamed(QStringView name, QStringView wanted);
// The value of the attribute of that name; '' when there is none.
QString RefiAttribute(const QXmlStreamAttributes &attributes, QStringView wanted);

// The deepest a codebook nests codes; a file nested deeper is refused.
inline constexpr int MaxRefiCodeDepth = 64;

// One Code element as the file holds it.
struct RefiCode
{
    QString guid;
    QString name;          // as written
    bool codable = false;  // isCodable "true" or "1", as the schema's boolean reads
    QString colour;        // the color attribute as written; '' when absent
    QString description;   // the Description child's text
    QList<RefiCode> children;
};

// "#" followed by two upper-case hexadecimal digits each for red, green and blue.
QString QdcColorText(WinColor colour);
// The colour of a "#RRGGBB" or "#RGB" text; 255 (red) with ok false for any other text.
WinColor QdcColorValue(const QString &text, bool *ok = nullptr);

// ---- Writing ----

// The REFI-QDA codebook of codebook lines (the codebook export's lines in tree order: codes begin with
// "\", each level one leading TAB or "\"). A line deeper than the line it follows can reach is kept under
// the nearest shallower item before it; a deeper line before any item goes to the top. Names pass the
// codebook's sanitiser; codes and categories carry their description and colour ("#FF0000" when the line
// has none). The root's origin attribute names the program. codeCount receives the number of Code
// elements written.
QByteArray CodebookLinesToQdc(const QStringList &lines, int *codeCount = nullptr);
// Writes the REFI-QDA codebook of the lines to fileName, replacing it whole. False, with nothing written,
// when the lines give no code at all or the file cannot be written (error says why).
[[nodiscard]] bool WriteQdcCodebook(const QStringList &lines, const QString &fileName, QString *error = nullptr);

// ---- Reading ----

// Reads the Codes element the reader stands on (its start element) up to its end: each Code child with
// its nested codes, names and attributes matched without regard to case. False, the reader's error set,
// when codes nest deeper than MaxRefiCodeDepth.
[[nodiscard]] bool ReadRefiCodes(QXmlStreamReader &reader, QList<RefiCode> &codes);
// Reads the codes of a REFI-QDA codebook or project document: the Codes element among the root's children,
// else among the children of the root's CodeBook child. False with the reason when the text is not
// well-formed XML or holds no such Codes element.
[[nodiscard]] bool ReadQdcCodebook(const QByteArray &xml, QList<RefiCode> &codes, QString *error = nullptr);

// The codes and the codes they hold, at every depth.
qint64 CountRefiCodes(const QList<RefiCode> &codes);
// Adds the codes to the codebook under a category "Codebook", in file order. Names become unique codebook
// names; a color the file gives is kept, else the codebook's sequence gives one. codeNames receives, for
// the guid of every code that codings may name, the name of the codebook's code they go to (a codable
// code holding codes: its "_" + name code). step, when given, is called with the number of codes added
// every 256 codes (at every depth) and returns false to stop: the codebook then stays as far as it got,
// and AddRefiCodes returns false.
bool AddRefiCodes(const QList<RefiCode> &codes, ImportCodebook &codebook, QHash<QString, QString> *codeNames = nullptr,
                  const std::function<bool(qint64)> &step = {});

// Clears lines and fills them with the codebook lines of the codebook of a REFI-QDA codebook or project
// file; the codes carry no creation stamp, as the file gives none. False when the file cannot be read or
// holds no Codes element.
[[nodiscard]] bool ImportQdcCodebook(const QString &fileName, QStringList &lines, QString *error = nullptr);
