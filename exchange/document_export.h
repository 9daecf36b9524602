#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QTextDocument;

// Document export: the documents of chosen document variables of every case written into a folder, one
// file per case and variable, as rich text, HTML or plain text. Documents whose name holds "****" go into
// one text corpus instead ("Alceste.txt" in the same folder), where a line of stars opens each text.

// Remembered for the rest of the run (written to no file), across export dialogs.
extern QString LastExportFolder;   // '' until the first export dialog takes the project's folder
extern int LastExportFormat;       // an ExportFileFormat
extern int LastExportNaming;       // an ExportNaming

enum class ExportNaming { CaseDescriptor = 0, VariableAndDescriptor = 1, VariableAndCaseNumber = 2 };
enum class ExportFileFormat { Rtf = 0, Html = 1, Text = 2 };

// The corpus file's name.
extern const QString CorpusFileName;   // "Alceste.txt"
// The longest file name, in UTF-8 bytes, that the file systems take.
inline constexpr int MaxFileNameBytes = 255;

// Returns ".RTF", ".HTML" or ".TXT".
QString ExportExtension(ExportFileFormat format);
// Returns the name of one exported document before it becomes a file name: the case descriptor, the
// variable, " - " and the descriptor, or the variable, " - #" and the record number. The descriptor is
// taken without the blanks around it.
QString ExportDocumentName(ExportNaming naming, const QString &variable, const QString &descriptor,
                           int recordNumber);
// Returns whether a document of that name goes into the corpus.
bool IsCorpusName(const QString &name);
// Returns the longest start of text that takes at most maxBytes in UTF-8, never cutting a character.
QString CutToUtf8Bytes(const QString &text, int maxBytes);

// The file names of one export. Each document name is made a file name (SafeFileName), cut so that it
// fits MaxFileNameBytes together with " (n)" and the extension, and, when that name was given before in
// this export (without regard to case, so that the files stay apart on any file system), given " (2)",
// " (3)" and so on: the smallest number not yet used.
class ExportFileNames
{
public:
    explicit ExportFileNames(const QString &extension);
    // Returns the file name, extension included, for the next document of that name.
    QString claim(const QString &documentName);

private:
    QString m_extension;
    QSet<QString> m_used;               // case-folded file names given so far
    QHash<QString, int> m_nextNumber;   // per safe name, the number to try first
};

// Returns the document in the export format: RTF through the program's writer (coding marks kept as
// bookmarks); HTML or UTF-8 plain text (paragraphs joined by CR LF) without any mark object. The HTML
// page gets the title given.
QByteArray ExportDocumentBytes(const QTextDocument *document, ExportFileFormat format,
                               const QString &title = QString());
// Adds one text to the corpus: its header line, the lines of its plain text and an empty line.
void AppendCorpusText(QStringList &corpus, const QString &header, const QString &plainText);
// Returns the corpus file's bytes: UTF-8 without byte-order mark, every line ended by CR LF.
QByteArray CorpusBytes(const QStringList &corpus);

struct DocumentExportRequest
{
    QString folder;
    QStringList variables;             // document variables, in the order their files are written
    ExportNaming naming = ExportNaming::CaseDescriptor;
    ExportFileFormat format = ExportFileFormat::Rtf;
    QString progressMessage;           // shown in the progress box
};

struct DocumentExportResult
{
    bool ran = false;                  // false when no project was open or no variable could be read
    bool declined = false;             // existing files were to be replaced and the user said No
    bool stopped = false;              // Stop was pressed; what was written stays
    int cases = 0;                     // cases the walk visits (the case filter honoured)
    int casesDone = 0;
    int existing = 0;                  // files of the export that were there before
    int written = 0;                   // files written, the corpus included
    int failed = 0;                    // files that could not be written
    QString firstFailure;              // the first of them, with the reason
};

// The current case's descriptor during the walk.
using CaseDescriber = std::function<QString()>;

// Exports the documents of every case the case table's navigation visits (so a case filter holds).
// The names are settled first; when files of those names exist, one question says how many, and No
// writes nothing. Each document is read once, then written; a file that cannot be written is counted and
// the walk goes on. Progress shows with Stop. Every way out puts the current case, the browsing state and
// the case table's views back. The command is logged as "PED".
DocumentExportResult ExportDocuments(const DocumentExportRequest &request, const CaseDescriber &describe);
// Returns what the end of an export tells the user; '' when every file was written.
QString DocumentExportReport(const DocumentExportResult &result);
