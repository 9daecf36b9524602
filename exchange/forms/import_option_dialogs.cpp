// "Importation Options" and "Searching for files", declared in import_dialogs.h.

#include "exchange/forms/import_dialogs.h"

#include "platform/rtl/rtl.h"
#include "store/forms/control_sizing.h"
#include "store/forms/form_state.h"
#include "store/message_boxes.h"
#include "store/user_prompt.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The starting state is set before any caller connects a signal, so building a dialog triggers no
// handler. Captions write && because a single & marks a shortcut key: "date && time" is shown as
// "date & time".
QCheckBox *makeBox(QWidget *parent, const char *name, const QString &caption, bool checked = false)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

} // namespace

TImportOptionsDlg::TImportOptionsDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ImportOptionsDlg"_s);
    setWindowTitle(tr("Importation Options"));
    auto *layout = new QVBoxLayout(this);

    auto *importation = new QGroupBox(tr("Importation"), this);
    importation->setObjectName(u"Importation"_s);
    auto *importLayout = new QVBoxLayout(importation);
    isImportLocation = makeBox(importation, "isImportLocation", tr("Import file location"));
    isImportDate = makeBox(importation, "isImportDate", tr("Import creation date && time"));
    importLayout->addWidget(isImportLocation);
    importLayout->addWidget(isImportDate);
    layout->addWidget(importation);

    gbDocument = new QGroupBox(tr("Document Importation"), this);
    gbDocument->setObjectName(u"gbDocument"_s);
    auto *documentLayout = new QVBoxLayout(gbDocument);
    isRemoveImage = makeBox(gbDocument, "isRemoveImage", tr("Remove Images"), true);
    IsRemoveFormat = makeBox(gbDocument, "IsRemoveFormat", tr("Remove text formatting"));
    documentLayout->addWidget(isRemoveImage);
    documentLayout->addWidget(IsRemoveFormat);
    layout->addWidget(gbDocument);

    gbImage = new QGroupBox(tr("Image Importation"), this);
    gbImage->setObjectName(u"gbImage"_s);
    gbImage->setEnabled(false);
    auto *imageLayout = new QGridLayout(gbImage);
    cbImageTitle = makeBox(gbImage, "cbImageTitle", tr("Title"));
    cbImageSubject = makeBox(gbImage, "cbImageSubject", tr("Subject"));
    cbImageComment = makeBox(gbImage, "cbImageComment", tr("Comments"));
    cbImageRating = makeBox(gbImage, "cbImageRating", tr("Rating"));
    cbImageTags = makeBox(gbImage, "cbImageTags", tr("Tags"));
    cbImageAuthor = makeBox(gbImage, "cbImageAuthor", tr("Author"));
    cbImageCameraMaker = makeBox(gbImage, "cbImageCameraMaker", tr("Camera maker"));
    CbImageCameraModel = makeBox(gbImage, "CbImageCameraModel", tr("Camera Model"));
    cbImageGeodata = makeBox(gbImage, "cbImageGeodata", tr("Latitude && Longitude"));
    // Five boxes fill column 0 and four fill column 1, so row 4 has a left cell only. They were
    // created in this same order, which makes Tab run down the left column before the right.
    const QList<QCheckBox *> left{cbImageTitle, cbImageSubject, cbImageComment, cbImageRating, cbImageTags};
    const QList<QCheckBox *> right{cbImageAuthor, cbImageCameraMaker, CbImageCameraModel, cbImageGeodata};
    for (int i = 0; i < left.size(); ++i)
        imageLayout->addWidget(left.at(i), i, 0);
    for (int i = 0; i < right.size(); ++i)
        imageLayout->addWidget(right.at(i), i, 1);
    layout->addWidget(gbImage);

    auto *buttons = new QDialogButtonBox(this);
    OkBtn = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    OkBtn->setObjectName(u"OkBtn"_s);
    QPushButton *cancel = buttons->addButton(tr("Cancel "), QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"CancelBtn"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(isRemoveImage, &QCheckBox::clicked, this, &TImportOptionsDlg::isRemoveImageClick);
}

// ChosenFiles must be filled before the dialog is shown, because the check in FormActivate() runs
// from here. Each show repeats it, so a dialog shown again with other files gets fresh states.
void TImportOptionsDlg::showEvent(QShowEvent *event)
{
    FormActivate();
    QDialog::showEvent(event);
}

void TImportOptionsDlg::FormActivate()
{
    ApplyPageColor(this);
    gbImage->setEnabled(false);
    Info = CheckFileInfo(ChosenFiles, PictureInfo);
    RefreshButtons();
}

// Derives every enabled state from Info and leaves the ticks alone, so a greyed box keeps its
// tick. The group is set first because the boxes read its state back. With a JPEG present, Author
// at 0 and Title at 2, the title box is enabled and the author box is grey. Geodata does not
// depend on HasJpeg.
void TImportOptionsDlg::RefreshButtons()
{
    gbImage->setEnabled(Info.HasPictures);
    const bool image = gbImage->isEnabled();
    cbImageAuthor->setEnabled(image && Info.HasJpeg && Info.Author > 0);
    cbImageTitle->setEnabled(image && Info.HasJpeg && Info.Title > 0);
    cbImageSubject->setEnabled(image && Info.HasJpeg && Info.Subject > 0);
    cbImageComment->setEnabled(image && Info.HasJpeg && Info.Comments > 0);
    cbImageCameraMaker->setEnabled(image && Info.HasJpeg && Info.CameraMake > 0);
    CbImageCameraModel->setEnabled(image && Info.HasJpeg && Info.CameraModel > 0);
    cbImageTags->setEnabled(image && Info.HasJpeg && Info.Tags > 0);
    cbImageRating->setEnabled(image && Info.HasJpeg && Info.HasRating);
    cbImageGeodata->setEnabled(image && Info.HasGeodata);
    gbDocument->setEnabled(Info.HasDocuments);
    // Both boxes sit inside gbDocument, so they stay grey while that group is disabled, even if
    // HasFormattedDocuments is true.
    isRemoveImage->setEnabled(Info.HasFormattedDocuments);
    IsRemoveFormat->setEnabled(Info.HasFormattedDocuments);
    isImportLocation->setEnabled(true);
    isImportDate->setEnabled(true);
}

// Runs after the tick has changed, so an unchecked box here means the user has just chosen to keep
// the images. Being connected to clicked, it is not run by setChecked(), and code can set the box
// without raising the message.
void TImportOptionsDlg::isRemoveImageClick()
{
    if (!isRemoveImage->isChecked())
        ShowInfo(tr("WARNING! Importing PDF files with image can take a large amount of time and will slow down Tessera!"));
    RefreshButtons();
}

TImportFoldersDlg::TImportFoldersDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ImportFoldersDlg"_s);
    setWindowTitle(tr("Searching for files"));
    auto *layout = new QVBoxLayout(this);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(tr("Folder:"), this));
    FolderName = new QLineEdit(this);
    FolderName->setObjectName(u"FolderName"_s);   // typed or chosen with "..."
    folderRow->addWidget(FolderName, 1);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setText(u"..."_s);
    folderRow->addWidget(SpeedButton1);
    layout->addLayout(folderRow);

    CheckBox1 = makeBox(this, "CheckBox1", tr("Include subfolders"), true);
    layout->addWidget(CheckBox1);

    auto *types = new QGroupBox(tr("File types"), this);
    types->setObjectName(u"GroupBox1"_s);
    auto *typeLayout = new QGridLayout(types);
    isTextFile = makeBox(types, "isTextFile", tr("Text file (*.txt)"), true);
    isRTFFile = makeBox(types, "isRTFFile", tr("Rich Text files (*.rtf)"));
    isPDFfile = makeBox(types, "isPDFfile", tr("Acrobat PDF files"));
    isWordFile = makeBox(types, "isWordFile", tr("MS Word files (*.doc;*.docx)"));
    isHTMLFile = makeBox(types, "isHTMLFile", tr("HTML files"));
    isPowerpoint = makeBox(types, "isPowerpoint", tr("Powerpoint (*.ppt;*.pptx)"));
    isEbook = makeBox(types, "isEbook", tr("Ebooks (*.epub)"));
    isOpenOffice = makeBox(types, "isOpenOffice", tr("OpenOffice (*.odt)"));
    const QList<QCheckBox *> boxes{isTextFile, isRTFFile, isPDFfile, isWordFile,
                                   isHTMLFile, isPowerpoint, isEbook, isOpenOffice};
    for (int i = 0; i < boxes.size(); ++i) {
        // Fills downwards, four boxes to a column: isPowerpoint has index 5 and lands in row 5 % 4
        // = 1, column 5 / 4 = 1.
        typeLayout->addWidget(boxes.at(i), i % 4, i / 4);
        boxes.at(i)->setProperty("Tag", 1);
        connect(boxes.at(i), &QCheckBox::clicked, this, &TImportFoldersDlg::CheckButtons);
    }
    CheckBox1->setProperty("Tag", 1);
    connect(CheckBox1, &QCheckBox::clicked, this, &TImportFoldersDlg::CheckButtons);
    layout->addWidget(types);

    LblNumberFound = new QLabel(this);
    LblNumberFound->setObjectName(u"LblNumberFound"_s);
    LblNumberFound->setVisible(false);
    layout->addWidget(LblNumberFound);

    auto *buttons = new QDialogButtonBox(this);
    // ActionRole keeps the button box from emitting accepted(), so OK closes nothing by itself.
    // OkBtnClick() calls accept() only after a search that found files and a yes from the user.
    OkBtn = buttons->addButton(tr("OK"), QDialogButtonBox::ActionRole);
    OkBtn->setObjectName(u"OkBtn"_s);
    BitBtn1 = buttons->addButton(tr(" Cancel "), QDialogButtonBox::RejectRole);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    connect(OkBtn, &QPushButton::clicked, this, &TImportFoldersDlg::OkBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TImportFoldersDlg::reject);
    layout->addWidget(buttons);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TImportFoldersDlg::UpdateDocNumber);
    connect(SpeedButton1, &QToolButton::clicked, this, &TImportFoldersDlg::SpeedButton1Click);
}

// Saving here covers every way of closing the dialog. The child widgets still exist at this point,
// since the base class destructor deletes them after this body.
TImportFoldersDlg::~TImportFoldersDlg()
{
    SaveFormState(this);
}

void TImportFoldersDlg::showEvent(QShowEvent *event)
{
    ApplyPageColor(this);
    // Restores once per dialog object; a later show keeps what the user has changed since.
    // CheckButtons() must follow, because ticks set by code do not emit clicked.
    if (!m_restored) {
        m_restored = true;
        RestoreFormState(this);
    }
    CheckButtons();
    QDialog::showEvent(event);
}

void TImportFoldersDlg::keyPressEvent(QKeyEvent *event)
{
    // Escape during a search stops it and keeps the dialog.
    if (event->key() == Qt::Key_Escape && m_scanning) {
        m_progress.stop.store(true);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Cancel and the window's close button both come here, as does Escape when no search runs. During
// a search the call only raises the stop flag and the dialog stays open, because OkBtnClick() is
// still waiting in its own event loop; a second call after the search has ended closes it.
void TImportFoldersDlg::reject()
{
    if (m_scanning) {
        m_progress.stop.store(true);
        return;
    }
    QDialog::reject();
}

void TImportFoldersDlg::CheckButtons()
{
    const bool any = isTextFile->isChecked() || isRTFFile->isChecked() || isPDFfile->isChecked()
                     || isWordFile->isChecked() || isHTMLFile->isChecked() || isPowerpoint->isChecked()
                     || isEbook->isChecked() || isOpenOffice->isChecked();
    OkBtn->setEnabled(any && !m_scanning);
}

void TImportFoldersDlg::SpeedButton1Click()
{
    QString chosen;
    const QString start = FolderName->text().isEmpty() ? QDir::homePath() : FolderName->text();
    if (PromptFolder(tr("Import Documents and Images"), start, chosen) && !chosen.isEmpty())
        FolderName->setText(QDir::toNativeSeparators(chosen));
}

// Runs on the timer every 100 ms during a search, and once directly before and after it. The title
// follows the folder only while m_scanning is set, so the last call does not overwrite the
// restored caption.
void TImportFoldersDlg::UpdateDocNumber()
{
    LblNumberFound->setText(tr("%n files found.", nullptr, m_progress.found.load()));
    if (m_scanning)
        setWindowTitle(m_progress.currentFolder());
}

void TImportFoldersDlg::OkBtnClick()
{
    if (m_scanning)
        return;
    const QString folder = QDir::fromNativeSeparators(Trim(FolderName->text()));
    // The empty case needs its own test: QDir of an empty path means the current directory, which
    // would pass exists().
    if (folder.isEmpty() || !QDir(folder).exists()) {
        ShowInfo(tr("No document found!"));
        return;
    }
    ScanTypes types;
    types.text = isTextFile->isChecked();
    types.word = isWordFile->isChecked();
    types.rtf = isRTFFile->isChecked();
    types.html = isHTMLFile->isChecked();
    types.pdf = isPDFfile->isChecked();
    types.powerPoint = isPowerpoint->isChecked();
    types.epub = isEbook->isChecked();
    types.openOffice = isOpenOffice->isChecked();
    ScanExtensions = ScanExtensionsFor(types);
    const bool subfolders = CheckBox1->isChecked();

    // The counter and the stop flag outlive a search, so they are reset before the thread starts.
    // Otherwise a search stopped earlier would leave its flag set for the next one.
    FoundFiles.clear();
    m_progress.found.store(0);
    m_progress.stop.store(false);
    m_progress.setCurrentFolder(QString());
    // Taken before UpdateDocNumber(), which replaces the title with the folder being searched.
    const QString caption = windowTitle();
    m_scanning = true;
    CheckButtons();
    LblNumberFound->setVisible(true);
    UpdateDocNumber();
    Timer1->start();

    // The search runs on its own thread; the dialog keeps painting and Cancel stops it.
    QStringList found;
    QEventLoop loop;
    // The lambda captures by reference, so these locals must outlive the thread; the wait() below
    // guarantees that. Widget values were copied beforehand, because widgets may be used only on
    // the GUI thread.
    QThread *worker = QThread::create([&] { found = ScanFolder(folder, ScanExtensions, subfolders, &m_progress); });
    // The loop belongs to the GUI thread, so the signal arrives as a queued event. A search that
    // ends before exec() starts is therefore not missed: the quit is handled once the loop runs.
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // The finished signal comes slightly before the thread has really ended, and deleting a
    // running QThread aborts the program. After wait() the list in found is complete and can be
    // read here.
    worker->wait();
    delete worker;

    Timer1->stop();
    setWindowTitle(caption);
    const bool stopped = m_progress.stop.load();
    // Must be cleared before the two calls below: UpdateDocNumber() would put the folder back in
    // the title, and CheckButtons() would leave OK disabled.
    m_scanning = false;
    FoundFiles = found;
    UpdateDocNumber();
    LblNumberFound->setVisible(false);
    CheckButtons();
    // After a stop the dialog stays open for another try. FoundFiles already holds whatever the
    // search returned, as it also does when the user answers no below, so the list counts as
    // chosen only if the dialog was accepted.
    if (stopped)
        return;
    if (FoundFiles.isEmpty()) {
        ShowInfo(tr("No document found!"));
        return;
    }
    if (AskYesNo(tr("Do you want to import %n document files?", nullptr, int(FoundFiles.size()))))
        accept();
}
