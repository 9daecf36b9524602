#pragma once

#include "exchange/import/sheet_reader.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

// The spreadsheet import dialog, one form over any sheet reader (.xlsx, .xls, .ods): the sheet, all of
// it or a range such as "B2:D5", and a preview of the table the import takes, whose first line names the
// variables. "Import" closes the dialog with OK when the range reads; the caller then imports the chosen
// sheet and range (ImportSheet). It serves both former spreadsheet dialogs: the streaming .xlsx reader's
// (TNewImportExcelDlg) and the one for .xls workbooks and empty .xlsx files (TImportExcelForm), which the
// reader behind it now tells apart.
class TNewImportExcelDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TNewImportExcelDlg(SheetReader &reader, QWidget *parent = nullptr);

    // Lists the sheets of the open reader and shows the dialog modally; true when it closed with OK.
    bool Execute(const QString &file);
    int chosenSheet() const;
    SheetRange chosenRange() const { return m_range; }

    // Checks the range and closes with OK; a range that does not read says "Not a valid range".
    void OkBtnClick();
    // Shows or hides the preview.
    void PreviewBtnClick();
    // Refreshes the preview of the sheet and range chosen.
    void refreshPreview();

    QComboBox *PageList = nullptr;
    QRadioButton *rbAll = nullptr;
    QRadioButton *rbRange = nullptr;
    QLineEdit *edRange = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *PreviewBtn = nullptr;
    QTableWidget *PGrid = nullptr;

    // The lines a preview shows at most.
    static constexpr int PreviewLines = 500;

private:
    // The range typed; true with a null range for "All".
    bool readRange(SheetRange *range) const;

    SheetReader &m_reader;
    SheetRange m_range;
    QWidget *m_top = nullptr;
};
