#pragma once

#include "exchange/import/sheet_reader.h"

#include <QString>
#include <QStringList>

// The reader of Excel 97-2003 workbooks (.xls, BIFF 2 to 8) over FreeXL. FreeXL reads the workbook
// whole when it opens (its texts in UTF-8, the cell formats telling dates, times and dates with a time
// apart, 1904 workbooks counted from 1904); the rows are then handed over one by one. FreeXL does not
// survive every damaged workbook: it runs in a child process (reader_process.h), ended when it stops
// answering.
class XlsSheetReader : public SheetReader
{
public:
    XlsSheetReader();
    ~XlsSheetReader() override;

    bool open(const QString &file) override;
    QStringList sheetNames() const override { return m_names; }
    bool readSheet(int sheet, int lastRow, const SheetRowSink &sink) override;
    double progress() const override { return m_progress; }

    // The time the reader may be silent before it is ended.
    int silenceLimitMs = 60000;

private:
    QString m_file;
    QStringList m_names;
    double m_progress = 0;
};
