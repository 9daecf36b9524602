#pragma once

#include "store/coding/codebook_print_layout.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QString>

class CodebookModel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Print Codebook": the choices of the printed codebook, kept in the program settings' [Printing] (read
// when the dialog is made, written when it goes), the printer (a printer of the system or a PDF file) and
// the printing itself, on the printer the program's printing commands share.
class TPrintTreeDlg : public QDialog
{
    Q_OBJECT

public:
    // projectName names the project in the default title and the footer; treeFont is the code tree's font.
    TPrintTreeDlg(const CodebookModel &codebook, const QFont &treeFont, const QString &projectName,
                  QWidget *parent = nullptr);
    ~TPrintTreeDlg() override;

    // The choices as the controls show them.
    CodebookPrintOptions Options() const;
    // The project's name, the page number and the date are enabled exactly while "Footer" is checked.
    void CheckButtons();
    // Makes the chosen printer the shared printer's, with that printer's default page; the last entry
    // prints into a PDF file.
    void PrinterListChange();
    // The page set-up of the shared printer.
    void PropertiesBtnClick();
    // Prints and closes; for a PDF file, asks for the file first (Cancel leaves the dialog open).
    void PrintBtnClick();
    // True while the PDF file entry is chosen.
    bool PrintsToFile() const;

    QCheckBox *isTitle = nullptr;
    QLineEdit *TitleText = nullptr;
    QSpinBox *FontSize = nullptr;
    QLabel *FontSizeLabel = nullptr;
    QSpinBox *LastColNo = nullptr;
    QCheckBox *isPageBreak = nullptr;
    QCheckBox *isSplitCat = nullptr;
    QCheckBox *isDescription = nullptr;
    QCheckBox *isKeywords = nullptr;
    QGroupBox *isFooterBox = nullptr;
    QCheckBox *isFooter = nullptr;
    QLabel *Label5 = nullptr;
    QCheckBox *isFilename = nullptr;
    QCheckBox *isPageNumber = nullptr;
    QCheckBox *isDate = nullptr;
    QComboBox *PrinterList = nullptr;
    QPushButton *PropertiesBtn = nullptr;
    QPushButton *PrintBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QImage Image1;   // the category symbol
    QImage Image2;   // the code symbol

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void fillPrinterList();

    const CodebookModel &m_codebook;
    QFont m_treeFont;
    QString m_projectName;
    QString m_titleDefault;
    QString m_shownTitle;   // the title text as read: only a changed title is kept
};
