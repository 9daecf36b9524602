#pragma once

#include <QDialog>
#include <QStringList>

#include "exchange/import_scan.h"
#include "exchange/forms/import_doc_dlg.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTimer;
class QToolButton;

// The document import dialogs that the main window starts: "Import Documents and Images", its options
// and its folder search. The main window reaches them only through what is declared here; what each does
// inside is the import's own work.

// The import dialog's mode, read when it activates: false appends files as new cases of the open
// project ("Append" shown, "Create" hidden); true builds a new project.
extern bool ImportCreateMode;
// "Import OLE" for the run of a document import: RTF and text files go through LibreOffice first.
extern bool UseWordForText;

// TImportDocDlg, "Import Documents and Images", is declared in import_doc_dlg.h (included above).

// "Importation Options": what a new project built from files keeps (defined in import_option_dialogs.cpp).
class TImportOptionsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TImportOptionsDlg(QWidget *parent = nullptr);

    // The chosen files whose kinds decide which options apply (the import dialog's list).
    QStringList ChosenFiles;
    // Reads the chosen files' kinds (and the JPEG pictures' metadata) and enables the options they need.
    void FormActivate();
    void RefreshButtons();
    void isRemoveImageClick();
    ImportFileInfo Info;
    PictureInfoSource PictureInfo = DefaultPictureInfoSource();

    QCheckBox *isImportLocation = nullptr;
    QCheckBox *isImportDate = nullptr;
    QGroupBox *gbDocument = nullptr;
    QCheckBox *isRemoveImage = nullptr;
    QCheckBox *IsRemoveFormat = nullptr;
    QGroupBox *gbImage = nullptr;
    QCheckBox *cbImageTitle = nullptr;
    QCheckBox *cbImageSubject = nullptr;
    QCheckBox *cbImageComment = nullptr;
    QCheckBox *cbImageRating = nullptr;
    QCheckBox *cbImageTags = nullptr;
    QCheckBox *cbImageAuthor = nullptr;
    QCheckBox *cbImageCameraMaker = nullptr;
    QCheckBox *CbImageCameraModel = nullptr;
    QCheckBox *cbImageGeodata = nullptr;
    QPushButton *OkBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

// "Searching for files": collects the files of the chosen types below a folder (defined in
// import_option_dialogs.cpp). The search runs on another thread and can be stopped.
class TImportFoldersDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TImportFoldersDlg(QWidget *parent = nullptr);
    ~TImportFoldersDlg() override;

    void CheckButtons();
    void SpeedButton1Click();
    void OkBtnClick();
    void UpdateDocNumber();
    // True while a search runs.
    bool Scanning() const { return m_scanning; }

    QStringList FoundFiles;
    QString ScanExtensions;

    QLineEdit *FolderName = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *isTextFile = nullptr;
    QCheckBox *isRTFFile = nullptr;
    QCheckBox *isPDFfile = nullptr;
    QCheckBox *isWordFile = nullptr;
    QCheckBox *isHTMLFile = nullptr;
    QCheckBox *isPowerpoint = nullptr;
    QCheckBox *isEbook = nullptr;
    QCheckBox *isOpenOffice = nullptr;
    QLabel *LblNumberFound = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QTimer *Timer1 = nullptr;

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_restored = false;
    bool m_scanning = false;
    ScanProgress m_progress;
};

// The three import dialogs, made together on first use and kept for the run; nullptr until then.
extern TImportDocDlg *ImportDocDlg;
extern TImportOptionsDlg *ImportOptionsDlg;
extern TImportFoldersDlg *ImportFoldersDlg;
