#pragma once

#include "exchange/import/sheet_reader.h"

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ZipReader;

// The reader of Office Open XML workbooks (.xlsx, .xlsm). The package is read member by member through
// the size-capped member reader and never unpacked; every part is read with QXmlStreamReader by element
// names without their prefixes, so a self-closing cell is one cell and a prefixed workbook reads as an
// unprefixed one. The sheets are found through the workbook's relationships (a sheet's r:id), not by
// their positions; the shared strings (inline strings alike) are the texts of their runs, phonetic runs
// (rPh) left out; a number whose cell style is a date, time or date-and-time format is written as such,
// counted from 1904 when the workbook says so. The sheet itself is streamed: only the shared strings
// and the styles are held.
class XlsxSheetReader : public SheetReader
{
public:
    XlsxSheetReader();
    ~XlsxSheetReader() override;

    bool open(const QString &file) override;
    QStringList sheetNames() const override { return m_names; }
    bool readSheet(int sheet, int lastRow, const SheetRowSink &sink) override;
    double progress() const override { return m_progress; }

    // The member that holds each sheet, as the relationships name it.
    QStringList sheetMembers() const { return m_members; }
    bool date1904() const { return m_date1904; }

    // The most bytes a member may unpack to: the sheets, the shared strings (held whole), the others.
    static constexpr qint64 SheetCap = 8LL * 1024 * 1024 * 1024;
    static constexpr qint64 SharedStringsCap = 512LL * 1024 * 1024;
    static constexpr qint64 PartCap = 64LL * 1024 * 1024;

private:
    bool readMember(const QString &member, qint64 cap, QByteArray *bytes);
    bool loadSharedStrings();
    bool loadStyles();

    std::unique_ptr<ZipReader> m_zip;
    QString m_file;
    QStringList m_names;
    QStringList m_members;
    QString m_sharedStringsMember;
    QString m_stylesMember;
    bool m_date1904 = false;
    bool m_partsLoaded = false;
    QStringList m_sharedStrings;
    QList<SerialKind> m_styles;   // the kind of each cell format (cellXfs), by index
    double m_progress = 0;
};

// ---- The parts, readable alone ----

// The kind of cell a number format shows: a date, a time of day (or a duration), both, or a number. Built-in
// formats by their id (14-17 and the East Asian 27-36 and 50-58 dates, 18-21 and 45-47 times, 22 both);
// custom ones by their code (d and y a date, h and s a time, m a month unless next to h or s; texts in quotes,
// escaped characters and colours left out).
SerialKind NumberFormatKind(int formatId, const QString &formatCode = QString());
// Undoes the escapes of characters in the texts of the format ("_x000D_" a carriage return, "_x005F_"
// an underscore).
QString UnescapeXlsxText(const QString &text);

// The relationships of a part: Id -> the member its Target names (resolved against the part's folder),
// and Id -> the last path segment of its Type.
struct XlsxRelationships
{
    QHash<QString, QString> targets;
    QHash<QString, QString> types;
};
// A document type that declares an entity or attribute defaults gives no relationship, with the reason in error.
XlsxRelationships ReadXlsxRelationships(const QByteArray &xml, const QString &partFolder, QString *error = nullptr);
// The member a relationship's target names from a part's folder; '' when it leads outside the package.
QString ResolveXlsxTarget(const QString &partFolder, const QString &target);

// The shared strings of a part; false with error (the parser's message) when it is not well-formed, holds
// more than maxStrings texts, a text longer than a cell takes, or texts that take more than budget bytes of
// memory (XlsxSharedStringCost each; 0: no bound). step is called every 16,384 texts; its false stops the
// reading (false, with error "Stopped.").
bool ReadXlsxSharedStrings(QIODevice &device, QStringList *strings, qint64 maxStrings, QString *error, qint64 budget = 0,
                           const std::function<bool()> &step = {});
// The memory a shared text takes in the list, counted against the budget.
qint64 XlsxSharedStringCost(const QString &text);
// The kinds of the cell formats (cellXfs) of a styles part; none, with the reason in error, for a part whose
// document type declares an entity or attribute defaults.
QList<SerialKind> ReadXlsxStyles(const QByteArray &xml, QString *error = nullptr);

// What the cells of a sheet part refer to.
struct XlsxSheetContext
{
    const QStringList *sharedStrings = nullptr;
    const QList<SerialKind> *styles = nullptr;
    bool date1904 = false;
    qint64 cellBudget = 50'000'000;
    std::function<void()> rowStarted;   // called at each row (the progress shown)
    qint64 textBudget = 0;              // the most text the cells hand over (each cell its length and 1); 0: no bound
    qint64 sourceSize = 0;              // the workbook's size, for the message of the text budget
};
// Streams the rows of a sheet part to sink (see SheetReader::readSheet); false with error when the part
// is not well-formed, declares an entity or attribute defaults, or holds more cells or text than the budgets (the text counted
// as each cell is read), or a stretch longer than XmlRunGuard passes.
bool ReadXlsxSheetPart(QIODevice &device, const XlsxSheetContext &context, int lastRow, const SheetRowSink &sink,
                       QString *error);
