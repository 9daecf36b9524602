#pragma once

#include "exchange/import/sheet_reader.h"

#include <QString>
#include <QStringList>

// The reader of Excel 97-2003 workbooks (.xls, BIFF 2 to 8) over FreeXL. FreeXL reads the workbook
// whole when it opens (its texts in UTF-8, the cell formats telling dates, times and dates with a time
// apart, 1904 workbooks counted from 1904); the rows are then handed over one by one.
class XlsSheetReader : public SheetReader
{
public:
    XlsSheetReader();
    ~XlsSheetReader() override;
    XlsSheetReader(const XlsSheetReader &) = delete;
    XlsSheetReader &operator=(const XlsSheetReader &) = delete;

    bool open(const QString &file) override;
    QStringList sheetNames() const override { return m_names; }
    bool readSheet(int sheet, int lastRow, const SheetRowSink &sink) override;
    double progress() const override { return m_progress; }

private:
    void close();

    const void *m_handle = nullptr;
    QStringList m_names;
    double m_progress = 0;
};
