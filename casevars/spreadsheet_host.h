#pragma once

#include <QString>

class QTableView;

// What the spreadsheet editor asks of the main window. casevars/ includes no window header: the main
// window implements this interface and hands itself to the editor.
class SpreadsheetHost
{
public:
    virtual ~SpreadsheetHost() = default;

    // Makes the case with that record number current in the main window.
    virtual void MoveToRecord(int recordNumber) = 0;
    // Exports or prints the grid (the main window works on a copy of it) under title.
    virtual void SaveSpreadsheetTable(const QString &title, const QTableView *grid) = 0;
    virtual void PrintSpreadsheetTable(const QString &title, const QTableView *grid) = 0;
    // Selects the variable's row in the variables grid and opens the variable editor on it.
    virtual void EditVariableProperties(const QString &name) = 0;
    // Shows text briefly as a notice that closes by itself.
    virtual void FlashNotice(const QString &text, int milliseconds) = 0;
};
