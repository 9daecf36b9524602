#pragma once

#include "exchange/import/document_import.h"
#include "store/project/project_creation.h"

#include <QDialog>
#include <QFileIconProvider>
#include <QStringList>

#include <functional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTextEdit;
class QToolButton;
class QTreeView;
class QTreeWidget;
class TImportFoldersDlg;
class TnrAppMessenger;
class TImportOptionsDlg;

// One document file to pick ("Import..." of the document menus).
class TOpenDocDialog
{
public:
    // Asks for one document file; false when the user cancelled.
    bool Execute();
    QString FileName;
};

// "Import Documents and Images": folders and files browsed, files chosen by type (or found by a
// folder search), then either a new project of one case per file (Create, from the new-project
// dialog) or one new case per file in the open project (Append, from Cases > Append and from files
// dropped on the case list). The work itself is exchange/import/document_import.h.
class TImportDocDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TImportDocDlg(QWidget *parent = nullptr);
    ~TImportDocDlg() override;

    // Builds a new project from the chosen files: options, target package, then the project, which is
    // opened; the dialog closes with OK once it is made. A file that could not be imported is named.
    void CreateBtnClick();
    // Adds every file of FileList2 as a new case of the open project; sets the result: 1 after cases
    // were added, 0 otherwise. May run without the dialog being shown.
    void AppendBtnClick();
    // Loads the document file into editor, converted by its extension; with both flags false the
    // formatting and pictures are kept. True when text resulted. The program's editor gets a document read
    // off screen (a long text then costs time linear in its length) and keeps its own when the file could
    // not be read whole; another editor is left empty then. A long plain text shows progress with Stop.
    bool ConvertDocFile(QTextEdit *editor, const QString &fileName, bool removeFormatting, bool removePictures);
    // Lets go of a word processor that conversions started; nothing when none runs.
    void DisconnectWordApp();
    // Why the last ConvertDocFile brought no text; empty after a success.
    QString LastConversionError;
    // The user stopped the last ConvertDocFile: nothing more needs saying.
    bool LastConversionStopped = false;

    // What Create needs of the window that opened it: closing the open project (false when the user
    // kept it) and opening the new package.
    std::function<bool()> CloseProject;
    ProjectOpener OpenProject;

    // The paths of FileList2, in order.
    QStringList ChosenFiles() const;
    // Sets the shown folder of both views.
    void ShowFolder(const QString &folder);

    void FileTypesChange();
    void RefreshButtons();
    void AddBtnClick();
    void RemoveBtnClick();
    void AddBtn2Click();
    // How FileList shows the files: 0 icons, 1 small icons, 2 list (names alone), 3 details (the columns).
    void SetViewStyle(int style);
    int ViewStyle() const { return m_viewStyle; }
    static constexpr int ViewStyleDetails = 3;

    QComboBox *FileTypes = nullptr;
    QToolButton *SelectView = nullptr;   // its menu ViewPopup: "Icons", "Small Icons", "List", "Details"
    QMenu *ViewPopup = nullptr;
    QTreeView *PathList = nullptr;
    QTreeWidget *FileList = nullptr;   // the shown folder's files of the chosen type
    QListWidget *FileList2 = nullptr;
    TOpenDocDialog OpenDocDlg;
    QPushButton *AddBtn = nullptr;
    QPushButton *RemoveBtn = nullptr;
    QPushButton *AddBtn2 = nullptr;
    QPushButton *AppendBtn = nullptr;
    QPushButton *CreateBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QLabel *StatusBar = nullptr;

    // The upper-case patterns of the chosen file type, each followed by ";" ("*.TXT;*.RTF;").
    QString FileTypeFilter;
    // The base of the file locations.
    QString DocumentsLocation;
    // True while Create or Append runs.
    bool ImportBusy = false;
    // Waited between two tries of a file that failed (milliseconds).
    int RetryPauseMs = 1000;

    // An outside converter may talk to the dialog through its messenger (listening, no heartbeat, started
    // when the dialog is first shown): its replies, errors and progress, and its handle once it subscribed.
    TnrAppMessenger *nrAppMessenger1 = nullptr;
    QString MessengerReply;
    QString MessengerError;
    bool MessengerReplyArrived = false;
    quint64 MessengerPeer = 0;
    void nrAppMessenger1ReceiveStringA(const QString &message, quint64 sender);
    void nrAppMessenger1ErrorA(const QString &message, quint64 sender);
    void nrAppMessenger1UpdateA(const QString &message, quint64 sender);
    void nrAppMessenger1Subscribe(int message, quint64 sender);
    void nrAppMessenger1HeartbeatTimeout(int id);

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    TImportOptionsDlg *optionsDialog();
    TImportFoldersDlg *foldersDialog();
    void addFiles(const QStringList &files);
    void resetFileList();
    DocumentImportHooks hooks(const ConversionOptions &options);

    QFileSystemModel *m_folders = nullptr;
    QString m_shownFolder;
    int m_viewStyle = ViewStyleDetails;
    QFileIconProvider m_icons;
    TImportOptionsDlg *m_ownOptions = nullptr;
    TImportFoldersDlg *m_ownFolders = nullptr;
};

// The extensions of FileTypes' entry: its upper-case patterns between "(" and ")", each followed by
// ";" ("Text file (*.txt)" gives "*.TXT;").
QString FileTypeFilterOf(const QString &entry);
