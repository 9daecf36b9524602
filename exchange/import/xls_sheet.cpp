#include "exchange/import/xls_sheet.h"

#include <QCoreApplication>
#include <QFile>

#include <freexl.h>

using namespace Qt::StringLiterals;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("XlsSheet", text);
}

// Why FreeXL refused a workbook, in the user's words.
QString reasonOf(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return tr("The file cannot be opened.");
    case FREEXL_INSUFFICIENT_MEMORY:
        return tr("There is not enough memory to read it.");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return tr("It holds no Excel 97-2003 workbook.");
    default:
        return tr("It is damaged or not an Excel 97-2003 workbook (FreeXL error %1).").arg(code);
    }
}

// The text of a cell; '' for an empty one.
QString cellText(const FreeXL_CellValue &value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        return QString::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return SheetNumberText(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
    default:
        return {};
    }
}

} // namespace

XlsSheetReader::XlsSheetReader() = default;

XlsSheetReader::~XlsSheetReader()
{
    close();
}

void XlsSheetReader::close()
{
    if (m_handle)
        freexl_close(m_handle);
    m_handle = nullptr;
}

bool XlsSheetReader::open(const QString &file)
{
    close();
    m_names.clear();
    m_error.clear();
    const QByteArray path = QFile::encodeName(file);
    const int opened = freexl_open(path.constData(), &m_handle);
    if (opened != FREEXL_OK) {
        close();
        return fail(tr("Cannot read this XLS file!") + u"\r\n"_s + reasonOf(opened));
    }
    unsigned int password = 0;
    if (freexl_get_info(m_handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password == FREEXL_BIFF_OBFUSCATED) {
        close();
        return fail(tr("Cannot read this XLS file!") + u"\r\n"_s + tr("It is protected by a password."));
    }
    unsigned int count = 0;
    if (freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        count = 0;
    for (unsigned int i = 0; i < count && i < 65535; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(m_handle, static_cast<unsigned short>(i), &name) != FREEXL_OK)
            break;
        m_names << (name ? QString::fromUtf8(name) : QString());
    }
    if (m_names.isEmpty()) {
        close();
        return fail(tr("This XLS file is not fully Excel compatible!"));
    }
    return true;
}

bool XlsSheetReader::readSheet(int sheet, int lastRow, const SheetRowSink &sink)
{
    m_error.clear();
    m_progress = 0;
    if (!m_handle || sheet < 0 || sheet >= m_names.size()
        || freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(sheet)) != FREEXL_OK)
        return fail(tr("The workbook has no such sheet."));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(m_handle, &rows, &columns) != FREEXL_OK)
        return fail(tr("The sheet %1 cannot be read.").arg(m_names.at(sheet)));
    const unsigned int readRows =
        std::min<unsigned int>(rows, lastRow > 0 ? unsigned(lastRow) : unsigned(MaxSheetRows));
    qint64 cellsLeft = cellBudget;
    SheetRow cells;
    for (unsigned int r = 0; r < readRows; ++r) {
        m_progress = double(r) / double(std::max(1u, readRows));
        cells.clear();
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(m_handle, r, c, &value) != FREEXL_OK)
                continue;
            QString text = cellText(value);
            if (text.isEmpty())
                continue;
            if (--cellsLeft < 0)
                return fail(SheetBudgetMessage(cellBudget));
            cells.append({int(c) + 1, std::move(text)});
        }
        if (!cells.isEmpty() && !sink(int(r) + 1, cells))
            break;
    }
    m_progress = 1;
    return true;
}
