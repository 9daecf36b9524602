#pragma once

#include "exchange/import/access_table.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

// The Access table import dialog: the database, the table chosen among its tables (system tables left
// out), a preview of the table's first 100 rows and what the import reads. "Import" closes the dialog
// with OK; the caller then imports the chosen table (ImportAccessTable).
class TImportAccessDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TImportAccessDlg(QWidget *parent = nullptr);

    // Lists the tables of the database and shows the dialog modally; true when it closed with OK. False
    // at once when the database cannot be read, error() saying why.
    bool Execute(const QString &file);
    QString chosenFile() const;
    QString chosenTable() const;
    QString error() const { return m_error; }
    // Asks for the target project when "Import" is clicked ('' when cancelled: the dialog stays open).
    std::function<QString()> chooseTarget = {};

    // Fills TableNames with the tables of the file in MSFilename.
    bool OpenMDB();
    // Reads the fields and first rows of the chosen table into the preview.
    void TableNamesChange();
    // Shows or hides the preview.
    void Button1Click();
    // Chooses another database.
    void SpeedButton1Click();

    QLineEdit *MSFilename = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QComboBox *TableNames = nullptr;
    QPushButton *CreateBtn = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *Button1 = nullptr;
    QTableWidget *PreviewGrid = nullptr;
    QLabel *LimitsLabel = nullptr;

    static constexpr int PreviewRows = 100;

private:
    QString m_error;
};
