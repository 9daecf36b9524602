/*
 * Lets the user browse folders, collect files in a list and turn that list into a new project or
 * into new cases of the open one. Changes of folder, file type or chosen files lead to
 * resetFileList, which shows the folder's files less the chosen ones, and then to RefreshButtons.
 * The import handlers take the list through ChosenFiles, ask their questions first and raise
 * ImportBusy for the run; while it is set, Cancel just raises CancelRequested, which the running
 * import polls. ConvertDocFile stands apart: it reads one document into an editor and shares the
 * same stop flag.
 */
#include "exchange/forms/import_doc_dlg.h"

#include "exchange/document_conversion.h"
#include "exchange/forms/import_dialogs.h"
#include "exchange/forms/select_var_dialog.h"
#include "exchange/import_scan.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/app_messenger.h"
#include "store/folders.h"
#include "store/forms/control_sizing.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/program_settings.h"
#include "store/progress.h"
#include "store/project/data_module.h"
#include "store/project/dialog_folders.h"
#include "store/project/project_session.h"
#include "store/project/project_settings.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"
#include "store/wait_cursor.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// Set this before the dialog is shown: showEvent reads it to pick the visible button, so a change
// made while the dialog is open shows at the next showing.
bool ImportCreateMode = false;
// AppendBtnClick and ConvertDocFile combine this with the program setting by "or": either one is
// enough to send text files through LibreOffice.
bool UseWordForText = false;
TImportDocDlg *ImportDocDlg = nullptr;
TImportOptionsDlg *ImportOptionsDlg = nullptr;
TImportFoldersDlg *ImportFoldersDlg = nullptr;

namespace {

// The constructor translates these entries, and FileTypeFilterOf cuts the patterns out of the
// translated text. A translation therefore has to keep the last pair of parentheses with its
// patterns parted by semicolons; without them the filter is empty and files of every type are
// listed.
const char *const FileTypeEntries[] = {
    QT_TRANSLATE_NOOP("TImportDocDlg",
                      "Documents (*.txt;*.rtf;*.doc;*.docx;*.wpd;*.odt;*.htm;*.html;*.pdf;*.trs;*.epub;*.ppt;*.pptx)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "Graphics (*.bmp;*.wmf;*.jpg;*.jpeg;*.gif;*.png)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "Text file (*.txt)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "Rich text files (*.rtf)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "HTML files (*.htm;*.html)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "MS Word  (*.doc;*.docx)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "WordPerfect (*.wpd)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "OpenOffice (*.odt)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "EPub Electronic Book (*.epub)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "PowerPoint (*.ppt;*.pptx)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "Acrobat PDF (*.pdf)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "Transcriber (*.trs)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "Bitmap files (*.bmp)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "Windows Meta files (*.wmf)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "JPEG files (*.jpg;*.jpeg)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "GIF files (*.gif)"),
    QT_TRANSLATE_NOOP("TImportDocDlg", "PNG files (*.png)"),
};

// The chosen files' list, which takes files dragged from the shell list or from a file manager.
class ChosenFileList : public QListWidget
{
public:
    // The dialog is both the parent and the back pointer: it deletes this list as its child, so
    // m_dialog stays valid for the list's whole life.
    ChosenFileList(TImportDocDlg *dialog)
        : QListWidget(dialog), m_dialog(dialog)
    {
        setAcceptDrops(true);
        // Rows can be dropped here but not dragged out again.
        setDragDropMode(QAbstractItemView::DropOnly);
    }

protected:
    // The presence of URLs is enough at this point; dropEvent checks what they lead to. The base
    // handler is not called because it looks for the item views' own data format and would turn
    // URLs away.
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }
    // Accepted here as well, since the base class would otherwise judge the move by its own format
    // and refuse the drop.
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }
    // Takes local files and passes over folders and remote URLs without a message. The chosen file
    // type is not applied to what is dropped.
    void dropEvent(QDropEvent *event) override
    {
        QStringList files;
        for (const QUrl &url : event->mimeData()->urls()) {
            if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
                files.append(url.toLocalFile());
        }
        event->acceptProposedAction();
        // A file is added before the next one is looked up, so a path that occurs twice in one
        // drop is also taken once.
        for (const QString &file : std::as_const(files)) {
            if (findItems(file, Qt::MatchExactly).isEmpty())
                addItem(file);
        }
        // Serves as a refresh here: the files just dropped leave the folder's list, and the
        // buttons follow the new count.
        m_dialog->FileTypesChange();
    }

private:
    TImportDocDlg *m_dialog;
};

} // namespace

// Turns a file type entry into its patterns in upper case, each followed by a semicolon: "JPEG
// files (*.jpg;*.jpeg)" gives "*.JPG;*.JPEG;". The search runs from the end, so parentheses
// earlier in the label do no harm.
QString FileTypeFilterOf(const QString &entry)
{
    const qsizetype open = entry.lastIndexOf(u'(');
    const qsizetype close = entry.lastIndexOf(u')');
    // An entry without a proper pair of parentheses gives an empty filter, which resetFileList
    // treats as no restriction.
    if (open < 0 || close <= open)
        return QString();
    QString filter;
    for (const QString &pattern : entry.mid(open + 1, close - open - 1).split(u';', Qt::SkipEmptyParts))
        filter += pattern.trimmed().toUpper() + u';';
    return filter;
}

// FileName changes when a file was chosen; after a cancelled prompt it keeps its earlier value and
// the result is false.
bool TOpenDocDialog::Execute()
{
    QString file;
    // The filter is in Qt's form: spaces between patterns and two semicolons between filters,
    // unlike the semicolon lists in FileTypeEntries.
    const QString filter = QCoreApplication::translate(
        "TImportDocDlg",
        "Documents (*.rtf *.txt *.htm *.html *.pdf *.doc *.docx *.odt *.wpd *.wri *.ppt *.pptx *.epub *.trs);;"
        "All files (*)");
    if (!PromptOpenFile(QCoreApplication::translate("TImportDocDlg", "Import"), DialogStartFolder(FileDialogKind::Documents),
                        filter, file)
        || file.isEmpty())
        return false;
    // Reached after a real choice, so a cancelled prompt leaves the remembered folder alone.
    RememberDialogFolder(FileDialogKind::Documents, file);
    FileName = file;
    return true;
}

// Builds the widgets first and connects them afterwards, because the handlers reach across the
// whole dialog: RefreshButtons, for one, touches both lists, the folder tree and five buttons.
// Filling the type box would otherwise fire FileTypesChange before those exist.
TImportDocDlg::TImportDocDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ImportDocDlg"_s);
    setWindowTitle(tr("Import Documents and Images"));
    setSizeGripEnabled(true);
    setMinimumSize(500, 400);
    resize(900, 620);
    auto *layout = new QVBoxLayout(this);

    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(tr("File type:"), this));
    FileTypes = new QComboBox(this);
    FileTypes->setObjectName(u"FileTypes"_s);
    FileTypes->setMaxVisibleItems(30);
    for (const char *entry : FileTypeEntries)
        FileTypes->addItem(tr(entry));
    typeRow->addWidget(FileTypes, 1);
    // How the file list shows the files: "Icons", "Small Icons", "List" or "Details".
    SelectView = new QToolButton(this);
    SelectView->setObjectName(u"SelectView"_s);
    SelectView->setText(tr("View"));
    SelectView->setPopupMode(QToolButton::InstantPopup);
    ViewPopup = new QMenu(SelectView);
    ViewPopup->setObjectName(u"ViewPopup"_s);
    // An action group is exclusive by default, so checking one style unchecks the previous one.
    auto *styles = new QActionGroup(ViewPopup);
    const char *const styleNames[] = {QT_TR_NOOP("Icons"), QT_TR_NOOP("Small Icons"), QT_TR_NOOP("List"),
                                      QT_TR_NOOP("Details")};
    for (int style = 0; style < 4; ++style) {
        QAction *item = ViewPopup->addAction(tr(styleNames[style]));
        // SetViewStyle finds the menu item again by this name, so the number in it has to stay the
        // style's index in styleNames.
        item->setObjectName(u"ViewStyle"_s + QString::number(style));
        item->setCheckable(true);
        item->setChecked(style == ViewStyleDetails);
        styles->addAction(item);
        connect(item, &QAction::triggered, this, [this, style] { SetViewStyle(style); });
    }
    SelectView->setMenu(ViewPopup);
    typeRow->addWidget(SelectView);
    layout->addLayout(typeRow);

    // Folders on the left, the chosen folder's files of the chosen type on the right.
    auto *browse = new QSplitter(Qt::Horizontal, this);
    m_folders = new QFileSystemModel(this);
    // Folders alone are loaded here; the files of the chosen folder are read by resetFileList.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // Starts the model's background reading. The tree gets no root index of its own, so it begins
    // at the top of the model, where Windows shows its drives.
    m_folders->setRootPath(QDir::rootPath());
    PathList = new QTreeView(browse);
    PathList->setObjectName(u"PathList"_s);
    PathList->setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        PathList->hideColumn(column);
    PathList->setHeaderHidden(true);

    FileList = new QTreeWidget(browse);
    FileList->setObjectName(u"FileList"_s);
    FileList->setColumnCount(3);
    FileList->setHeaderLabels({tr("Name"), tr("Size"), tr("Modified")});
    FileList->setRootIsDecorated(false);
    FileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FileList->setDragEnabled(true);
    FileList->setSortingEnabled(true);
    FileList->sortByColumn(0, Qt::AscendingOrder);
    FileList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    browse->setStretchFactor(1, 2);
    layout->addWidget(browse, 3);

    auto *middle = new QHBoxLayout;
    AddBtn2 = new QPushButton(tr("Import"), this);
    AddBtn2->setObjectName(u"AddBtn2"_s);
    AddBtn2->setToolTip(tr("Search the folder and its subfolders for files"));
    AddBtn = new QPushButton(tr("Add"), this);
    AddBtn->setObjectName(u"AddBtn"_s);
    RemoveBtn = new QPushButton(tr("Remove"), this);
    RemoveBtn->setObjectName(u"RemoveBtn"_s);
    middle->addWidget(AddBtn2);
    middle->addStretch(1);
    middle->addWidget(AddBtn);
    middle->addWidget(RemoveBtn);
    middle->addStretch(1);
    layout->addLayout(middle);

    // The text of a row is the file's full path. ChosenFiles, the duplicate checks and
    // resetFileList work from that text, so it cannot be shortened for display.
    FileList2 = new ChosenFileList(this);
    FileList2->setObjectName(u"FileList2"_s);
    FileList2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(FileList2, 2);

    auto *bottom = new QHBoxLayout;
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    bottom->addWidget(StatusBar, 1);
    CreateBtn = new QPushButton(tr("Create"), this);
    CreateBtn->setObjectName(u"CreateBtn"_s);
    AppendBtn = new QPushButton(tr("Append"), this);
    AppendBtn->setObjectName(u"AppendBtn"_s);
    AppendBtn->hide();
    CancelBtn = new QPushButton(tr("Cancel "), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    bottom->addWidget(CreateBtn);
    bottom->addWidget(AppendBtn);
    bottom->addWidget(CancelBtn);
    layout->addLayout(bottom);

    // The folders load in the background: the shown folder is brought into view once they are there.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this] {
        if (PathList->currentIndex().isValid())
            PathList->scrollTo(PathList->currentIndex());
    });
    // The handlers connected below just record what arrives. The OnTerminate handler is connected
    // directly because it answers through a reference, which has to be written before the signal
    // returns.
    nrAppMessenger1 = new TnrAppMessenger(this);
    nrAppMessenger1->setObjectName(u"nrAppMessenger1"_s);
    nrAppMessenger1->Listen = true;
    nrAppMessenger1->HeartbeatOn = false;
    connect(nrAppMessenger1, &TnrAppMessenger::OnReceiveStringA, this, &TImportDocDlg::nrAppMessenger1ReceiveStringA);
    connect(nrAppMessenger1, &TnrAppMessenger::OnErrorA, this, &TImportDocDlg::nrAppMessenger1ErrorA);
    connect(nrAppMessenger1, &TnrAppMessenger::OnUpdateA, this, &TImportDocDlg::nrAppMessenger1UpdateA);
    connect(nrAppMessenger1, &TnrAppMessenger::OnSubscribe, this, &TImportDocDlg::nrAppMessenger1Subscribe);
    connect(nrAppMessenger1, &TnrAppMessenger::OnHeartbeatTimeout, this, &TImportDocDlg::nrAppMessenger1HeartbeatTimeout);
    // A peer asking this messenger to end does not end the program: the dialog is not the program.
    connect(nrAppMessenger1, &TnrAppMessenger::OnTerminate, this, [](bool &allow, TnrAppMessenger *) { allow = false; },
            Qt::DirectConnection);
    connect(FileTypes, &QComboBox::currentIndexChanged, this, &TImportDocDlg::FileTypesChange);
    // The selection model belongs to the model set above; setting another model on PathList would
    // replace it and lose this connection.
    connect(PathList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { ShowFolder(m_folders->filePath(current)); });
    connect(FileList, &QTreeWidget::itemSelectionChanged, this, &TImportDocDlg::RefreshButtons);
    connect(FileList, &QTreeWidget::itemDoubleClicked, this, &TImportDocDlg::AddBtnClick);
    connect(FileList2, &QListWidget::itemSelectionChanged, this, &TImportDocDlg::RefreshButtons);
    connect(AddBtn, &QPushButton::clicked, this, &TImportDocDlg::AddBtnClick);
    connect(RemoveBtn, &QPushButton::clicked, this, &TImportDocDlg::RemoveBtnClick);
    connect(AddBtn2, &QPushButton::clicked, this, &TImportDocDlg::AddBtn2Click);
    connect(CreateBtn, &QPushButton::clicked, this, &TImportDocDlg::CreateBtnClick);
    connect(AppendBtn, &QPushButton::clicked, this, &TImportDocDlg::AppendBtnClick);
    // reject is virtual, so Escape and the window's close button take the same path as Cancel,
    // with its check for a running import.
    connect(CancelBtn, &QPushButton::clicked, this, &TImportDocDlg::reject);

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder stands in when the documents folder does not exist.
    ShowFolder(QDir(documents).exists() ? documents : QDir::homePath());
    // Sets FileTypeFilter from the first entry and lists the folder again, since ShowFolder ran
    // before the filter had been taken from the type box.
    FileTypesChange();
}

TImportDocDlg::~TImportDocDlg() = default;

// MessengerReplyArrived means that the wait is over, not that an answer came: an error and a
// heartbeat timeout set it too. An error leaves MessengerReply as it was, and a timeout changes
// neither text.
void TImportDocDlg::nrAppMessenger1ReceiveStringA(const QString &message, quint64)
{
    MessengerReply = message;
    MessengerReplyArrived = true;
}

void TImportDocDlg::nrAppMessenger1ErrorA(const QString &message, quint64)
{
    MessengerError = message;
    MessengerReplyArrived = true;
}

// A negative percentage means the message carries no progress and is passed over. ImportBusy fills
// the argument that is true while a conversion reports and false in the calls that end the
// display.
void TImportDocDlg::nrAppMessenger1UpdateA(const QString &message, quint64)
{
    const int percent = MessengerUpdatePercent(message);
    if (percent >= 0)
        ShowProgress(StatusBar->text(), ImportBusy, percent);
}

// A later sender of the recognised message replaces the earlier peer; other messages leave it
// unchanged.
void TImportDocDlg::nrAppMessenger1Subscribe(int message, quint64 sender)
{
    if (message == 198909)
        MessengerPeer = sender;
}

void TImportDocDlg::nrAppMessenger1HeartbeatTimeout(int)
{
    MessengerReplyArrived = true;
}

// Runs at each showing, because the dialog may be kept and shown again in another mode. The
// buttons and the file list are brought up to date before the base class handles the event.
void TImportDocDlg::showEvent(QShowEvent *event)
{
    // Once initialized, the messenger is left alone at later showings; a failed attempt is
    // repeated at the next one.
    if (!nrAppMessenger1->Initialized())
        (void)nrAppMessenger1->Initialize();   // without its socket only the outside converter misses it
    ApplyPageColor(this);
    if (FileTypes->currentIndex() < 0)
        FileTypes->setCurrentIndex(0);
    AppendBtn->setVisible(!ImportCreateMode);
    CreateBtn->setVisible(ImportCreateMode);
    // Reads the folder again, as its files may have changed while the dialog was hidden.
    FileTypesChange();
    QDialog::showEvent(event);
}

void TImportDocDlg::reject()
{
    // Cancel while an import runs asks it to stop; the dialog closes when it has.
    if (ImportBusy) {
        CancelRequested = true;
        // QDialog::reject is skipped because the import is still running further up the call stack
        // and uses this dialog's widgets.
        return;
    }
    QDialog::reject();
}

// Prefers the shared dialog. Without one, a private dialog is made at the first request and used
// again later; as a child of this dialog it is deleted along with it.
TImportOptionsDlg *TImportDocDlg::optionsDialog()
{
    if (ImportOptionsDlg)
        return ImportOptionsDlg;
    if (!m_ownOptions)
        m_ownOptions = new TImportOptionsDlg(this);
    return m_ownOptions;
}

// Chosen in the same way as optionsDialog: the shared dialog first, then a private one made once.
TImportFoldersDlg *TImportDocDlg::foldersDialog()
{
    if (ImportFoldersDlg)
        return ImportFoldersDlg;
    if (!m_ownFolders)
        m_ownFolders = new TImportFoldersDlg(this);
    return m_ownFolders;
}

// The files come in the order of the rows, which is the order in which they are handed to the
// import.
QStringList TImportDocDlg::ChosenFiles() const
{
    QStringList files;
    files.reserve(FileList2->count());
    for (int i = 0; i < FileList2->count(); ++i)
        files.append(FileList2->item(i)->text());
    return files;
}

// Both the tree and the code call this. A call from code moves the tree's current index, whose
// signal calls this method again; that inner call finds the index already in place and stops
// there. An empty path, or one that is not a folder, leaves the shown folder as it was.
void TImportDocDlg::ShowFolder(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QModelIndex tree = m_folders->index(folder);
    if (tree.isValid() && PathList->currentIndex() != tree) {
        PathList->setCurrentIndex(tree);
        PathList->scrollTo(tree);
    }
    m_shownFolder = QFileInfo(folder).absoluteFilePath();
    resetFileList();
    RefreshButtons();
}

// Rebuilds the folder's file list from disk. The buttons are not updated here: the callers do that
// afterwards, directly or through the guard that ends an import.
void TImportDocDlg::resetFileList()
{
    // The shown folder's files of the chosen type, less those already chosen.
    const QStringList chosen = ChosenFiles();
    const QSet<QString> taken(chosen.cbegin(), chosen.cend());
    // The patterns go in as stored and in lower case: "*.JPG;*.JPEG;" gives *.JPG, *.jpg, *.JPEG
    // and *.jpeg. An empty list makes entryInfoList return files of every name.
    QStringList patterns;
    for (const QString &pattern : FileTypeFilter.split(u';', Qt::SkipEmptyParts))
        patterns << pattern << pattern.toLower();
    // With sorting on, the tree would sort again while rows are being filled in.
    FileList->setSortingEnabled(false);
    FileList->clear();
    if (!m_shownFolder.isEmpty()) {
        const QFileInfoList entries = QDir(m_shownFolder).entryInfoList(patterns, QDir::Files | QDir::Hidden, QDir::Name);
        const QLocale locale;
        for (const QFileInfo &entry : entries) {
            // The comparison is by exact text, so chosen paths have to be written the way
            // absoluteFilePath writes them.
            if (taken.contains(entry.absoluteFilePath()))
                continue;
            auto *item = new QTreeWidgetItem(FileList);
            item->setText(0, entry.fileName());
            item->setIcon(0, m_icons.icon(entry));
            // The row shows the bare name; AddBtnClick reads the full path from here.
            item->setData(0, Qt::UserRole, entry.absoluteFilePath());
            item->setText(1, locale.formattedDataSize(entry.size()));
            item->setText(2, locale.toString(entry.lastModified(), QLocale::ShortFormat));
        }
    }
    // Turning sorting on sorts once by the column and direction in the header, so an order picked
    // by the user survives the rebuild.
    FileList->setSortingEnabled(true);
}

void TImportDocDlg::FileTypesChange()
{
    FileTypeFilter = FileTypeFilterOf(FileTypes->currentText());
    resetFileList();
    RefreshButtons();
}

// The one place that decides which buttons answer. While ImportBusy is set the five import buttons
// are off; CancelBtn is left out so that it can still ask for a stop. Call this after changing
// ImportBusy, a selection or the chosen list.
void TImportDocDlg::RefreshButtons()
{
    const QString folder = m_folders->filePath(PathList->currentIndex());
    AddBtn2->setEnabled(!ImportBusy && !folder.isEmpty() && QFileInfo(folder).isDir());
    AddBtn->setEnabled(!ImportBusy && !FileList->selectedItems().isEmpty());
    RemoveBtn->setEnabled(!ImportBusy && !FileList2->selectedItems().isEmpty());
    CreateBtn->setEnabled(!ImportBusy && FileList2->count() > 0);
    AppendBtn->setEnabled(!ImportBusy && FileList2->count() > 0);
}

// Appends the files that are not yet chosen, keeping their order. Added paths join the set at
// once: with "a" chosen, the input "a", "b", "b" adds a single "b".
void TImportDocDlg::addFiles(const QStringList &files)
{
    const QStringList chosen = ChosenFiles();
    QSet<QString> known(chosen.cbegin(), chosen.cend());
    // Painting is held back so that a long list is drawn once at the end.
    FileList2->setUpdatesEnabled(false);
    for (const QString &file : files) {
        if (!known.contains(file)) {
            FileList2->addItem(file);
            known.insert(file);
        }
    }
    FileList2->setUpdatesEnabled(true);
    resetFileList();
    RefreshButtons();
}

// Also answers a double click, which has already selected the row.
void TImportDocDlg::AddBtnClick()
{
    QStringList files;
    const QList<QTreeWidgetItem *> items = FileList->selectedItems();
    for (const QTreeWidgetItem *item : items)
        files.append(item->data(0, Qt::UserRole).toString());
    // The selection comes in no dependable order, so the paths are sorted to give the import a
    // predictable one.
    files.sort();
    addFiles(files);
}

void TImportDocDlg::RemoveBtnClick()
{
    // Deleting an item also takes it out of its list. The file then shows up again in the folder's
    // list if it lies in the shown folder and has the chosen type.
    qDeleteAll(FileList2->selectedItems());
    resetFileList();
    RefreshButtons();
}

void TImportDocDlg::SetViewStyle(int style)
{
    // Values out of range go to the nearest style: -1 becomes 0, and anything above
    // ViewStyleDetails becomes ViewStyleDetails.
    m_viewStyle = std::clamp(style, 0, int(ViewStyleDetails));
    const bool details = m_viewStyle == ViewStyleDetails;
    // Icons show the files' icons large; the other styles at the size of a line of text.
    const int side = m_viewStyle == 0 ? 32 : 16;
    FileList->setIconSize(QSize(side, side));
    FileList->setHeaderHidden(!details);
    FileList->setColumnHidden(1, !details);
    FileList->setColumnHidden(2, !details);
    // Keeps the menu right when the style is set from code. setChecked does not emit triggered, so
    // this does not call SetViewStyle again.
    if (QAction *item = ViewPopup->findChild<QAction *>(u"ViewStyle"_s + QString::number(m_viewStyle)))
        item->setChecked(true);
}

// The search dialog does the scanning and leaves its finds in FoundFiles; addFiles then drops
// those already chosen. Leaving that dialog without OK changes nothing here.
void TImportDocDlg::AddBtn2Click()
{
    TImportFoldersDlg *scan = foldersDialog();
    scan->FolderName->setText(QDir::toNativeSeparators(m_folders->filePath(PathList->currentIndex())));
    if (scan->exec() != QDialog::Accepted)
        return;
    WaitCursor hourglass;
    addFiles(scan->FoundFiles);
    hourglass.restore();
}

// Connects the import routines to this dialog: how to convert, when to stop and where to write the
// status. The status hook holds this dialog's pointer, so the hooks must not outlive it; both
// callers pass them straight into a call that finishes first.
DocumentImportHooks TImportDocDlg::hooks(const ConversionOptions &options)
{
    DocumentImportHooks hooks;
    hooks.convert = DocumentImportConverter(options);
    hooks.stopRequested = [] { return CancelRequested; };
    hooks.status = [this](const QString &status) { StatusBar->setText(status); };
    hooks.retryPauseMs = RetryPauseMs;
    return hooks;
}

// Builds a new project from the chosen files: options, target, closing the open project, building
// in the work folder, then CreateNewProject. The questions come before ImportBusy is set, so
// leaving at one of them keeps the open project and the chosen list as they were.
void TImportDocDlg::CreateBtnClick()
{
    if (ImportBusy)
        return;
    const QStringList files = ChosenFiles();
    if (files.isEmpty())
        return;
    TImportOptionsDlg *options = optionsDialog();
    // Must be filled before exec, because the options dialog enables its boxes by the kinds of
    // these files.
    options->ChosenFiles = files;
    if (options->exec() != QDialog::Accepted)
        return;
    DocumentImportOptions chosen;
    // A box that is ticked but disabled counts as off, as its option does not apply to the chosen
    // files. The geodata box below is read the same way.
    chosen.location = options->isImportLocation->isChecked() && options->isImportLocation->isEnabled();
    chosen.date = options->isImportDate->isChecked();
    chosen.conversion.removePictures = options->isRemoveImage->isChecked();
    chosen.conversion.removeFormatting = options->IsRemoveFormat->isChecked();
    UseWordForText = CurrentProgramSettings().importOle;
    chosen.conversion.useOfficeForText = UseWordForText;
    chosen.title = options->cbImageTitle->isChecked();
    chosen.subject = options->cbImageSubject->isChecked();
    chosen.comments = options->cbImageComment->isChecked();
    chosen.rating = options->cbImageRating->isChecked();
    chosen.tags = options->cbImageTags->isChecked();
    chosen.author = options->cbImageAuthor->isChecked();
    chosen.maker = options->cbImageCameraMaker->isChecked();
    chosen.model = options->CbImageCameraModel->isChecked();
    chosen.geodata = options->cbImageGeodata->isEnabled() && options->cbImageGeodata->isChecked();

    QString target;
    if (!PromptSaveFile(tr("New project"), ProjectsFolder, tr("Tessera Lite (*.tsp)"), target) || target.isEmpty())
        return;
    target = TspPathFor(target);
    // A refused close ends the import before anything is built. Without a CloseProject handler
    // there is nothing to ask.
    if (CloseProject && !CloseProject())
        return;

    // Once the import is over (made, failed or stopped), the buttons answer again.
    const auto buttons = qScopeGuard([this] { RefreshButtons(); });
    // The order of these locals matters, as they are undone in reverse: the status is cleared, the
    // cursor returns, ImportBusy falls back to false, and last of all RefreshButtons runs.
    // Declared before the buttons guard, this rollback would come too late and the buttons would
    // stay disabled.
    const QScopedValueRollback<bool> busy(ImportBusy, true);
    RefreshButtons();
    WaitCursor hourglass;
    const auto restore = qScopeGuard([this] {
        CancelRequested = false;
        StatusBar->clear();
        ShowProgress(QString(), false, 0);
    });
    QString error;
    // The project is put together in the work folder, so nothing is built unless that folder could
    // be emptied first.
    if (!ClearImportWorkFolder(&error)) {
        ShowError(error);
        return;
    }
    // A stop request left from earlier would end this import at its first poll.
    CancelRequested = false;
    const DocumentImportResult built = BuildDocumentProject(files, chosen, ImportWorkFolder(), hooks(chosen.conversion));
    DocumentsLocation = built.documentsLocation;
    // Tested before ok so that a stop the user asked for ends without an error message. The dialog
    // stays open with its list, ready for another try.
    if (built.stopped) {
        (void)ClearImportWorkFolder();   // what is left is cleared before the next import
        return;
    }
    if (!built.ok) {
        (void)ClearImportWorkFolder();   // what is left is cleared before the next import
        ShowError(built.error + (built.failed.isEmpty() ? QString() : u"\r\n\r\n"_s + FailedFilesMessage(built)));
        return;
    }
    hourglass.restore();   // the new project opens with the normal cursor
    const NewProjectResult made = CreateNewProject({ImportWorkFolder(), target, QString(), {}}, OpenProject);
    hourglass.show();
    (void)ClearImportWorkFolder();   // what is left is cleared before the next import
    // A failure without a text ends quietly; the chosen files stay in the list.
    if (!made.ok) {
        if (!made.error.isEmpty())
            ShowError(made.error);
        return;
    }
    // Single files that could not be read do not prevent the project from being made; they are
    // named once it exists.
    if (!built.failed.isEmpty())
        ShowInfo(FailedFilesMessage(built));
    FileList2->clear();
    resetFileList();
    // The result is set apart from accept, which is skipped when the dialog is not visible, so a
    // caller that runs this without showing the dialog can still read it.
    setResult(QDialog::Accepted);
    if (isVisible())
        accept();
}

// Adds the chosen files as cases to the open project, which needs an open case table. The result
// is set to 0 first, so that the early exits below read as "nothing added".
void TImportDocDlg::AppendBtnClick()
{
    setResult(0);
    if (ImportBusy || !DM || !DM->Table1.isOpen())
        return;
    const QStringList files = ChosenFiles();
    if (files.isEmpty())
        return;
    DocumentsLocation = ReadProjectSetting(u"OPTIONS"_s, u"DOCUMENTS LOCATION"_s);
    // Both flags can be true: "a.jpg" with "b.txt" needs an image variable and a document
    // variable. If one needed kind has no variable, none of the files are imported.
    const bool pictures = std::any_of(files.cbegin(), files.cend(), [](const QString &file) { return IsImportPicture(file); });
    const bool documents = std::any_of(files.cbegin(), files.cend(), [](const QString &file) { return !IsImportPicture(file); });

    TSelectVarDlg select(this);
    // Has to come before the counts below, which read the lists it fills.
    select.FillVarLists();
    if (documents && select.VarList2->count() == 0) {
        ShowInfo(tr("No document variable in the current project. Cannot import documents!"));
        return;
    }
    if (pictures && select.VarList3->count() == 0) {
        ShowInfo(tr("No image variable in the current project. Cannot import images!"));
        return;
    }
    select.VarList4->setEnabled(true);
    select.LocationLabel->setEnabled(true);
    if (select.exec() != QDialog::Accepted)
        return;
    AppendTargets targets;
    // In this list and in VarList4 the first row counts as no variable, so its index 0 leaves the
    // target unset. The document and image lists have no such row and are read as they stand.
    if (select.VarList1->currentIndex() > 0)
        targets.fileVariable = select.VarList1->currentText();
    if (select.VarList4->currentIndex() > 0)
        targets.locationVariable = select.VarList4->currentText();
    if (documents)
        targets.documentVariable = select.VarList2->currentText();
    if (pictures)
        targets.imageVariable = select.VarList3->currentText();

    // May be null; the calls through it are guarded for that.
    MainWindowServices *services = MainServices();
    const auto buttons = qScopeGuard([this] { RefreshButtons(); });   // once the import is over
    // Declared after the buttons guard for the same reason as in CreateBtnClick: ImportBusy has to
    // be false again when RefreshButtons runs.
    const QScopedValueRollback<bool> busy(ImportBusy, true);
    RefreshButtons();
    ConversionOptions conversion;
    conversion.useOfficeForText = UseWordForText || CurrentProgramSettings().importOle;
    DocumentImportResult result;
    {
        // The views bound to the case table stay still while the cases go in, and come back on every way out.
        const WaitCursor hourglass;
        const QScopedValueRollback<bool> fast(FastBrowsingMode, true);
        const QScopedValueRollback<bool> appending(AppendingCases, true);
        if (services)
            services->SetBulkScanActive(true);
        // The guard that follows undoes this before the two flags above are rolled back, so the
        // controls come back while FastBrowsingMode and AppendingCases are still true.
        DM->Table1DisableControls();
        const auto restore = qScopeGuard([services] {
            DM->Table1EnableControls();
            if (services)
                services->SetBulkScanActive(false);
            CancelRequested = false;
            ShowProgress(QString(), false, 0);
        });
        CancelRequested = false;
        ImageRows rows(DM->DB1, DM->MMTable);
        // Without an open side database a null pointer goes in place of the image rows.
        result = AppendDocumentCases(files, targets, DocumentsLocation, DM->Table1,
                                     DM->SideDatabaseOpen() ? &rows : nullptr, hooks(conversion));
    }
    StatusBar->clear();
    QString error;
    // With no case added, the project is not marked as modified. If saving the value labels fails,
    // the error is shown but the added cases stay and the import goes on to its end.
    if (result.cases > 0) {
        ProjectModified = true;
        if (!SaveValueLabels(&error))
            ShowError(error);
    }
    if (!result.failed.isEmpty())
        ShowInfo(FailedFilesMessage(result));
    DisconnectWordApp();
    // Failed files leave the list as well, so the message above is where the user sees their
    // names.
    FileList2->clear();
    resetFileList();
    // Done after the block, when the bulk scan is switched off and the table's controls work
    // again.
    if (services)
        services->LoadRecordList(DM->Table1.recordNumber());
    // The dialog stays open with the result 0 set at the start. A stop after some cases went in
    // does not end here: those cases are kept and the dialog closes with OK.
    if (result.cases == 0)
        return;
    (void)DM->ClearWordIndex();   // housekeeping: no search reads the word index
    setResult(QDialog::Accepted);
    if (isVisible())
        accept();
}

// Reads one file into the editor and returns whether that worked. LastConversionError and
// LastConversionStopped tell the caller more; they are rewritten by each conversion, but a null
// editor returns before touching them.
bool TImportDocDlg::ConvertDocFile(QTextEdit *editor, const QString &fileName, bool removeFormatting, bool removePictures)
{
    if (!editor)
        return false;
    ConversionOptions options;
    options.removeFormatting = removeFormatting;
    options.removePictures = removePictures;
    // "Read RTF and text documents through LibreOffice" of the program settings.
    options.useOfficeForText = UseWordForText || CurrentProgramSettings().importOle;
    // A text longer than one piece shows its progress, with Stop; the windows repaint meanwhile.
    const QString message = tr("Importing %1").arg(QFileInfo(fileName).fileName());
    // Keeps short texts from flashing a progress display. A first report of 50 of 50 shows
    // nothing; 100 of 300 shows 33 percent and sets the flag, so the closing 300 of 300 is shown
    // too.
    bool reported = false;
    CancelRequested = false;
    options.progress = [&](qsizetype done, qsizetype total) {
        if (reported || done < total) {
            reported = true;
            // A total of 0 is shown as 0 percent, which avoids dividing by it.
            ShowProgress(message, true, total > 0 ? 100.0 * double(done) / double(total) : 0.0);
        }
        // Returning false asks the conversion to stop.
        return !CancelRequested;
    };
    // Kept outside the lambda because convert hands back just ok, while the reason and the stop
    // flag are needed after the build.
    DocumentConversionResult result;
    const auto convert = [&](QTextDocument *document) {
        result = ConvertDocument(document, fileName, options);
        return result.ok;
    };
    // Built off screen, without a layout, then shown: a long text is laid out only as it comes into view.
    if (auto *rich = qobject_cast<TnrDBWPRichText *>(editor)) {
        (void)rich->BuildDocument(convert);   // result holds the outcome, handled below
    } else {
        // A plain editor is filled in place, with painting off until the text is complete.
        editor->setUpdatesEnabled(false);
        (void)convert(editor->document());   // result holds the outcome, handled below
        editor->setUpdatesEnabled(true);
    }
    ShowProgress(QString(), false, 0);
    // The stop request has been used up by now; clearing it keeps it from ending the next
    // conversion, and result.stopped still carries it to the caller.
    CancelRequested = false;
    // A converter that is not installed is named; other failures are the caller's to report.
    if (result.missingConverter)
        ShowInfo(result.reason);
    LastConversionError = result.reason;
    LastConversionStopped = result.stopped;
    return result.ok;
}

void TImportDocDlg::DisconnectWordApp()
{
    // Every conversion starts and ends its own LibreOffice; nothing stays running.
}
