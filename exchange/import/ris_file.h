#pragma once

#include "exchange/import/import_dispatch.h"
#include "store/project/project_creation.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>

class QIODevice;

// The RIS import: the tagged text of reference managers becomes a new project with one case per
// reference and one variable per kind of item the user picks.
//
// A record is the lines up to a line "ER  -" (or "ER" alone), or up to the end of the file for a last
// record without one. A tag line is a letter, a letter or digit, blanks and "-": "AU  - Smith, J."; its
// value is what follows the hyphen, trimmed. A tag in lower or mixed case ("au  - Smith, J.") is read as
// the tag in upper case where it stands exactly as the format writes it: two blanks, the hyphen, and a
// blank or the line's end. A line that is no tag line continues the item of the tag
// line before it (a long abstract or note over several lines) and is added with a blank. Several lines
// of one kind are joined with "; "; empty values are left out. Of the publication year the first PY or
// Y1 line counts, and a later PY line replaces it. A record without a J2 or SO line takes its journal
// from its first JF, else JO, else JA, else T2 line, where reference managers write the full name.
//
// The file is read twice, line by line: a scan that finds the kinds of item, their longest values and
// whether they are whole numbers, then the import. Lines are decoded on their own (UTF-8, else
// Windows-1252); the byte-order mark is left out.

// The 21 kinds of item, 1 to 21 (0: a tag the import leaves out).
inline constexpr int RisKindCount = 21;
namespace RisKinds {
inline constexpr int Authors = 1;
inline constexpr int Title = 2;
inline constexpr int Journal = 3;
inline constexpr int StartPage = 6;
inline constexpr int EndPage = 7;
inline constexpr int PublicationYear = 8;
inline constexpr int Abstract = 9;
} // namespace RisKinds

// The kind's caption in the item list ("Authors", "Title", ...), translated.
QString RisItemText(int kind);
// The kind's variable name ("AUTHOR", "TITLE", ...).
QString RisFieldName(int kind);
// The kind of a tag ("AU" 1, "PY" 8); 0 for a tag the import does not know.
int RisTagKind(QStringView tag);

// The parts of a tag line: its tag (in upper case) and its value; false for a line that is no tag line.
bool SplitRisTagLine(QStringView line, QString *tag, QString *value);
// A line that closes a record.
bool IsRisRecordEnd(QStringView line);

// The values of one record, per kind (index 0 unused).
using RisRecord = std::array<QString, RisKindCount + 1>;

// Collects records from the lines of a RIS file.
class RisRecordReader
{
public:
    // Takes the next line; true when it closed a record, which record() then holds.
    bool addLine(const QString &line);
    // At the end of the file: true when a last record without "ER" was open, which record() then holds.
    bool finish();
    const RisRecord &record() const { return m_record; }
    // Every kind whose tag occurred, closed record or not.
    const std::array<bool, RisKindCount + 1> &kindsSeen() const { return m_seen; }

private:
    void close();

    RisRecord m_collecting;
    RisRecord m_record;
    std::array<bool, RisKindCount + 1> m_seen{};
    int m_current = 0;       // the kind the last tag line of the record added to
    QString m_journal;       // the journal of a JF, JO, JA or T2 line, for a record without J2 or SO
    int m_journalRank = 0;   // which of those tags gave it (1 JF ... 4 T2; 0 none)
    bool m_open = false;     // a tag line since the last record end
};

// What the scan found of one kind.
struct RisKindMeasure
{
    bool seen = false;
    bool number = false;     // every value of every record is a whole number (kinds 4 to 8 only)
    int characters = 0;      // the longest value
    int bytes = 0;           // the longest value in UTF-8
};

struct RisScan
{
    bool ok = false;
    bool stopped = false;
    QString error;
    std::array<RisKindMeasure, RisKindCount + 1> kinds{};
    RisKindMeasure pages;    // start and end page merged
    qint64 records = 0;
    qint64 lines = 0;

    // The kinds found, in their order.
    QList<int> found() const;
    // Measures one record.
    void add(const RisRecord &record);
};

// Scans a RIS file; shows progress with a Stop button.
RisScan ScanRisFile(const QString &file);
// Scans the lines of a device; every 1024 lines progress gets the share read, and its false (Stop) ends
// the scan as stopped.
RisScan ScanRisDevice(QIODevice &device, const std::function<bool(double share)> &progress);
// The same over text already in memory (no progress).
RisScan ScanRisText(const QByteArray &bytes);

struct RisOptions
{
    QList<int> kinds;            // the ticked kinds
    bool pubYearAsDate = false;  // the publication year becomes a date
    bool mergePages = false;     // start and end pages become one variable PAGES
};

// The variables of the new case table for the ticked kinds, in kind order.
QList<NewVariable> RisVariables(const RisScan &scan, const RisOptions &options);
// The values of one case, one per variable of RisVariables: null where the record holds nothing the
// variable can take.
QVariantList RisCaseValues(const RisRecord &record, const RisScan &scan, const RisOptions &options);

// Builds the new project's case table, structure file and value-label file in workFolder, one case per
// record. Shows progress with a Stop button; a stopped or failed import leaves no member file.
ImportOutcome ImportRisFile(const QString &file, const QString &workFolder, const RisScan &scan,
                            const RisOptions &options);
