#pragma once

#include "exchange/import/sheet_reader.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ZipReader;

// The reader of OpenDocument spreadsheets (.ods). Its content part is read through the size-capped
// member reader of the package (never unpacked) and streamed with QXmlStreamReader. Repeated rows and
// cells (table:number-rows-repeated, table:number-columns-repeated) are expanded only where they hold
// a value: the empty cells and rows that fill a sheet to its edge are counted over, never made. Dates
// and times come from the cells' values (office:date-value, office:time-value), numbers from
// office:value, texts from their paragraphs (joined by line breaks; notes left out).
class OdsSheetReader : public SheetReader
{
public:
    OdsSheetReader();
    ~OdsSheetReader() override;

    bool open(const QString &file) override;
    QStringList sheetNames() const override { return m_names; }
    bool readSheet(int sheet, int lastRow, const SheetRowSink &sink) override;
    double progress() const override { return m_progress; }

    // The most bytes the content part may unpack to.
    static constexpr qint64 ContentCap = 8LL * 1024 * 1024 * 1024;

private:
    std::unique_ptr<ZipReader> m_zip;
    QStringList m_names;
    double m_progress = 0;
};

// The sheet names of a content part; false with error when it is not well-formed.
bool ReadOdsSheetNames(QIODevice &content, QStringList *names, QString *error);
// Streams the rows of the sheet (0-based among the tables of the content part) to sink, at most
// cellBudget cells and textBudget characters of text (each repeated cell counted, each cell its length and
// 1; the text counted as a cell's text grows; 0: no text bound); false with error when the part is not
// well-formed, declares an entity or attribute defaults, the sheet is missing, a budget is spent or a cell is longer than the
// delimited import reads (sourceSize: the workbook's size, which the message names). progress is called at
// each row.
bool ReadOdsSheetContent(QIODevice &content, int sheet, int lastRow, qint64 cellBudget, const SheetRowSink &sink,
                         QString *error, const std::function<void()> &progress = {}, qint64 textBudget = 0,
                         qint64 sourceSize = 0);
// The milliseconds of an ISO 8601 duration of a time cell ("PT10H30M00S", "PT36H", "P1DT2H"); -1 when it
// is none.
qint64 OdsDurationMilliseconds(const QString &duration);
