#pragma once

#include "exchange/document_conversion.h"
#include "exchange/import/picture_metadata.h"
#include "store/coding/image_store.h"
#include "store/project/project_creation.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class DbfTable;

// Documents and pictures brought in as cases, one case per file: a new project built from a list of
// files (Create) or cases added to the open project (Append). Everything here works without windows:
// the conversion, the clock and the Stop request come in from outside, so the dialog and the tests
// drive the same code.

// ---- Locations ----

// The folder the file locations are counted from, with a trailing "/": the deepest folder that holds
// every file, compared folder by folder (never inside a name). When a file lies directly in that folder,
// the base moves up one level, so that every location names at least one folder; the root "/" is never
// left. Empty for no files.
QString DocumentsLocationOf(const QStringList &files);
// The folder of file relative to base, without a trailing "/": base taken off the front when the
// folder lies below it, else the whole folder. A file directly in the root gives "/".
QString RelativeLocation(const QString &file, const QString &base);

// ---- Value labels ----

// The value labels of a variable whose codes name texts (file names, folders), by the rule of AppendLabel
// (store/project/variables.h) over labels the variable may have already: a known text (compared
// without regard to case) keeps its code; a new one gets the label count + 1, or the next number not in
// use.
class AppendLabelCodes
{
public:
    explicit AppendLabelCodes(const QStringList &lines = {});
    QString codeOf(const QString &label);
    // The labels codeOf added since the last keep() or drop() stay (keep) or go with their codes (drop),
    // so that a case that could not be stored leaves no label behind.
    void keep();
    void drop();
    // "<code> = '<label>'" per label, in the order added.
    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
    QHash<QString, QString> m_codes;   // folded label -> code
    QSet<QString> m_used;
    qsizetype m_kept = 0;              // the lines before it are kept
    QStringList m_pending;             // the folded labels of the lines after them
};

// ---- The run: progress, Stop and retries ----

// Time as the run sees it: now in milliseconds, and a pause that lets the window work (and Stop be
// pressed) meanwhile.
struct ImportClock
{
    std::function<qint64()> nowMs;
    std::function<void(int ms)> wait;
    // The system's clock; the wait keeps the event loop running.
    static ImportClock System();
};

// The percentage of a run after position of total files (0 for an empty run).
double ImportPercent(int position, int total);
// The percentage an outside converter's progress message gives: its second and third fields, separated by
// the character 31, read as done and total (0 when not numbers); -1 when the total is not above 0.
int MessengerUpdatePercent(const QString &message);
// The status line: two blanks, position + 1, " of ", total, " - Extracting \"", the file name, "\"".
QString ImportStatusText(int position, int total, const QString &fileName);

struct ScheduleOutcome
{
    QList<int> failed;      // indexes of the files that failed every try, in list order
    bool stopped = false;   // Stop was asked: the files after the one in hand were not tried
};

// Tries every file once, in order, then retries the failed ones: up to retryPasses passes, each from
// the last failed file to the first, with a pause of pauseMs before each try; a pass in which no file
// succeeded ends the retries. tryFile gets the file's index, its position in the pass and the pass's
// number of files. Stop is looked at before each try (and after each pause).
ScheduleOutcome RunImportSchedule(int count, int retryPasses, int pauseMs,
                                  const std::function<bool(int index, int position, int total)> &tryFile,
                                  const std::function<bool()> &stopRequested, const ImportClock &clock);

// ---- What one file brings ----

struct ImportedFile
{
    bool ok = false;
    QString reason;            // why the file brought nothing
    bool picture = false;
    QByteArray rtf;            // a document, as RTF
    StoredPicture stored;      // a picture, as the picture table keeps it
};
using ImportFileConverter = std::function<ImportedFile(const QString &file)>;
using PictureMetadataReader = std::function<bool(const QString &file, PictureMetadata *metadata)>;

// The program's converter: documents through ConvertDocument (a read that was not whole fails with
// the reason), pictures through EncodePictureFile.
ImportFileConverter DocumentImportConverter(const ConversionOptions &options);

// ---- The new project's variables ----

struct DocumentImportOptions
{
    bool location = false;     // "Import file location"
    bool date = false;         // "Import creation date & time"
    ConversionOptions conversion;
    bool title = false, subject = false, comments = false, rating = false, tags = false, author = false,
         maker = false, model = false, geodata = false;
};

// A metadata variable and the item it holds.
struct MetadataField
{
    int variable = -1;         // index in the variable list
    QString item;              // PictureMetadata::item name
    bool number = false;       // rating, longitude, latitude
};

struct DocumentImportSchema
{
    QList<NewVariable> variables;   // after the case id
    int file = -1, location = -1, created = -1, document = -1, image = -1;
    QList<MetadataField> metadata;
    QString monitorFields;          // [MONITOR] "Fields"
};

// The variables of a project made from files: FILE; LOCATION and CREATED when asked; DOCUMENT when a
// file is no picture; IMAGE when one is; then, with pictures, SUBJECT, COMMENT, TAGS, AUTHOR, TITLE,
// MAKER, MODEL (text as wide as the longest value in UTF-8 bytes; long text when a value is longer than
// 149 characters or 254 bytes), RATING, LONGITUDE and LATITUDE (4 decimals), each when asked and when
// some picture holds it.
DocumentImportSchema DocumentImportVariables(bool hasDocuments, bool hasPictures, const DocumentImportOptions &options,
                                             const QList<PictureMetadata> &metadata);

// ---- Create and Append ----

struct DocumentImportHooks
{
    ImportFileConverter convert;
    PictureMetadataReader readMetadata = ReadPictureMetadata;
    ImportClock clock = ImportClock::System();
    std::function<bool()> stopRequested;
    std::function<void(const QString &status)> status;   // the dialog's status line
    int retryPauseMs = 1000;
};

struct DocumentImportResult
{
    bool ok = false;           // Create: the work folder holds the new project; Append: cases were added
    bool stopped = false;
    QString error;             // why nothing was made
    QStringList failed;        // the files that could not be imported, in list order
    QStringList reasons;       // why, one per failed file
    int cases = 0;
    QString documentsLocation; // Create: the base of the locations ('' without locations)
};

// "The following %n files could not be imported:", two line breaks and the failed files, one a line.
QString FailedFilesMessage(const DocumentImportResult &result);

// Builds a new project of one case per file in workFolder (emptied beforehand): the case table with
// its structure and labels, the side database with the pictures, and the settings file (case list by
// "{FILE}", grouped by LOCATION when locations are imported; [OPTIONS] "DOCUMENTS LOCATION"; [MONITOR]
// "Fields"). Files are tried as RunImportSchedule says (three retry passes). Stopped, or no file
// imported: the work folder holds nothing of the run.
DocumentImportResult BuildDocumentProject(const QStringList &files, const DocumentImportOptions &options,
                                          const QString &workFolder, const DocumentImportHooks &hooks);

// Where appended files go in the open project: field names, '' for none.
struct AppendTargets
{
    QString fileVariable;      // an integer variable: the file name as a value label
    QString locationVariable;  // an integer variable: the folder as a value label
    QString documentVariable;
    QString imageVariable;
};

// Appends one case per file to table (the open project's case table, whose variables VariableList
// describes): new case id, every other field empty, the file name and location as value labels of the
// chosen integer variables, the document or picture in the chosen variable (pictures through
// pictures). Two retry passes. Stop ends the run after the file in hand; the cases added stay. The new
// labels are in VariableList afterwards (the caller saves them).
DocumentImportResult AppendDocumentCases(const QStringList &files, const AppendTargets &targets,
                                         const QString &documentsLocation, DbfTable &table, ImageRows *pictures,
                                         const DocumentImportHooks &hooks);
