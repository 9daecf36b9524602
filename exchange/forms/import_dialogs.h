#pragma once

#include <QDialog>
#include <QStringList>

#include "exchange/import_scan.h"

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

// One document file to pick ("Import..." of the document menus).
class TOpenDocDialog
{
public:
    // Asks for one document file; false when the user cancelled.
    bool Execute();
    QString FileName;
};

class TImportDocDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TImportDocDlg(QWidget *parent = nullptr);

    // Adds every file of FileList2 as a new case of the open project; sets the result: 1 after a
    // successful append, 0 otherwise. May run without the dialog being shown.
    void AppendBtnClick();
    // Loads the document file into editor, converted by its extension; with both flags false the
    // formatting and pictures are kept. True when text resulted. The program's editor gets a document read
    // off screen (a long text then costs time linear in its length) and keeps its own when the file could
    // not be read; another editor is left empty then. A long plain text shows progress with Stop.
    bool ConvertDocFile(QTextEdit *editor, const QString &fileName, bool removeFormatting, bool removePictures);
    // Lets go of a word processor that conversions started; nothing when none runs.
    void DisconnectWordApp();
    // Why the last ConvertDocFile brought no text; empty after a success.
    QString LastConversionError;
    // The user stopped the last ConvertDocFile: nothing more needs saying.
    bool LastConversionStopped = false;

    QListWidget *FileList2 = nullptr;   // the files to bring in
    TOpenDocDialog OpenDocDlg;
    QPushButton *AppendBtn = nullptr;
    QPushButton *CreateBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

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
