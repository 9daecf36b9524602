#pragma once

#include "exchange/import/import_dispatch.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class IniFile;
class QIODevice;

// The ATLAS.ti import: a hermeneutic unit of ATLAS.ti 5 or 6, exported to XML with its quotations'
// contents, becomes a project with one case per document of the unit (FILE, DOCUMENT and, when the unit
// holds pictures, IMAGE). The unit's codes and memos become the codes of the categories "Codes" and
// "Memos"; every coding and memo link is placed as a coding of its quotation: an area of a picture, or
// the quoted text of a document, found again in the converted document (exchange/import/atlas_ti_placement.h).
// The unit's co-authors become the users of the new project.

// One code or memo of the unit.
struct AtlasEntry
{
    QString name, id, author, created, modified, comment;
};

// One quotation: where it stands and what its text begins and ends with.
struct AtlasQuotation
{
    QString id, name, author, created, location;
    QString document;           // the owning document's source reference ("..._n": the n-th data source)
    int contentLength = -1;     // the length of its exported text; -1 when it has none
    QString lastCharacters;     // the text's last 16 characters; '' without text
};

// A coding (code) or memo link of a quotation.
struct AtlasLink
{
    QString quotation, object;
};

// What the import takes from an export, each value as the export holds it (entities resolved).
struct AtlasExport
{
    QStringList users;          // the co-authors' names
    QStringList sources;        // the location of each data source; source n is sources[n - 1]
    QList<AtlasEntry> codes;
    QList<AtlasEntry> memos;    // entries without a name are left out of both lists
    QList<AtlasQuotation> quotations;
    QList<AtlasLink> links;     // the codings, then the memo links
    bool hasContent = false;    // the export holds quotation contents
};

// Reads an export with QXmlStreamReader (no external entity is ever resolved). False with the reader's
// message and line for a file that is not well-formed.
[[nodiscard]] bool ReadAtlasExport(QIODevice *device, AtlasExport &data, QString *error);
[[nodiscard]] bool ReadAtlasExport(const QByteArray &xml, AtlasExport &data, QString *error);

// The export a chosen file stands for: an XML file itself, else the file beside it with the extension
// ".XML" (its case aside); '' when there is none.
QString AtlasExportFile(const QString &chosen);

// The document a data source's location names, '' when it is none the import reads. The location is cut
// at a "!", loses everything up to its first ":" when it holds "@"; "<TBPATH>" is the export's folder, or
// the textbank folder (asked of textbank, once) when the file is not there; "<HUPATH>" is the export's
// folder; "\" separates folders and names match without regard to case. A file that is not found there
// is looked for by its name in the export's folder. Only documents and pictures of the kinds read are
// accepted (a document that is not found is accepted still, and found missing when its case is made).
QString ResolveAtlasSource(const QString &location, const QString &exportFolder,
                           const std::function<QString()> &textbank);
// Pictures among the sources: ".bmp", ".jpg", ".jpeg", ".png", ".gif", ".wmf".
bool IsAtlasPicture(const QString &path);

// Writes the users of the new project into its settings: the administrator (the initial coder name in
// capitals, with every right) and each co-author but that one, with every right but the administrator's
// and their name in capitals as password.
[[nodiscard]] bool WriteAtlasCoderRecords(IniFile &settings, const QStringList &users);

struct AtlasOptions
{
    bool cycleColours = false;   // "Assign next color to new code"
    // The ATLAS.ti textbank folder, asked when a document of the textbank is not beside the export ('':
    // none); called once at most.
    std::function<QString(const QString &exportFolder)> textbankFolder;
};

struct AtlasOutcome
{
    ImportOutcome outcome;
    bool showInstructions = false;   // the export is missing or lacks the quotations' contents
};

// Builds the new project's member files in workFolder from the export the chosen file stands for. What
// could not be imported or placed is listed in the notes. Shows progress with Stop; a stopped or failed
// import leaves no member file.
AtlasOutcome ImportAtlas(const QString &chosen, const QString &workFolder, const AtlasOptions &options);
