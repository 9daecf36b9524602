// DocumentFilesController: files dropped on the window and the commands that bring documents into the open
// project or take the shown one out.

#include "mainwin/window/document_files_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"
#include "mainwin/window/pictures_controller.h"

#include "mainwin/window/cases_controller.h"
#include "mainwin/window/document_controller.h"
#include "exchange/forms/export_doc_dlg.h"
#include "exchange/forms/import_dialogs.h"
#include "mainwin/drop_decisions.h"
#include "platform/widgets/splitter_wnd.h"
#include "mainwin/forms/image_view.h"
#include "mainwin/forms/layout_widgets.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/forms/shared_printer.h"
#include "store/message_boxes.h"
#include "store/progress.h"
#include "store/project/data_module.h"
#include "store/project/dialog_folders.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/user_prompt.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QSaveFile>
#include <QTableView>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The local files a drag carries; empty when it carries anything else.
QStringList droppedFiles(const QMimeData *data)
{
    // Takes the drag as a whole or not at all: a null or URL-free payload and a mixed one both
    // come back as an empty list, which eventFilter reads as "not ours".
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        // One web address among the URLs rejects the lot, so two local files dragged together with
        // a link give an empty list, not a list of two.
        if (!url.isLocalFile())
            return QStringList();
        files.append(url.toLocalFile());
    }
    return files;
}

// Gives screen coordinates, the same system as the drop point. A missing or hidden widget yields
// an empty rectangle, which contains no point.
QRect globalArea(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return QRect();
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

DocumentFilesController::DocumentFilesController(TMain &window)
    : QObject(&window)
    , m_window(window)
{
}

// Needs the Document and Export menus, the AppendDocuments actions and the editor to exist
// already, since it inserts into them, looks them up by object name and installs event filters.
void DocumentFilesController::createDocumentFileCommands()
{
    // Document menu: the shown document's file commands.
    QMenu *documentMenu = m_window.Menu(TopMenu::Document);
    DocumentFile1 = new QMenu(tr("Document File"), &m_window);
    DocumentFile1->setObjectName(u"DocumentFile1"_s);
    // Puts the submenu first in the Document menu. On a menu without actions value(0) is null, and
    // inserting before null simply appends.
    documentMenu->insertMenu(documentMenu->actions().value(0), DocumentFile1);
    ImportDocument1 = m_window.addMenuAction(DocumentFile1, u"ImportDocument1"_s, tr("Import..."));
    ExportDocument1 = m_window.addMenuAction(DocumentFile1, u"ExportDocument1"_s, tr("Export..."));
    PrintDocument1 = m_window.addMenuAction(DocumentFile1, u"PrintDocument1"_s, tr("Print..."));
    m_window.BindCommand(ImportDocument1, [this] { ImportDocumentClick(); });
    m_window.BindCommand(ExportDocument1, [this] { ExportDocumentClick(); });
    m_window.BindCommand(PrintDocument1, [this] { Print1Click(); });
    // Import is enabled or greyed as the submenu opens. ImportDocumentClick tests the same
    // condition again, because the command does not have to come through an opening menu.
    connect(DocumentFile1, &QMenu::aboutToShow, this,
            [this] { ImportDocument1->setEnabled(m_window.Document().DocumentEditable()); });

    // Export, and "Documents/Images..." of the Cases menu and the case list's pop-up menu
    ExportDocuments1 = m_window.addMenuAction(m_window.Menu(TopMenu::Export), u"ExportDocuments1"_s,
                                              tr("Documents..."));
    m_window.BindCommand(ExportDocuments1, [this] { ExportDocumentsClick(); });
    for (const QString &name : {u"AppendDocuments1"_s, u"AppendDocuments2"_s})
        m_window.BindCommand(m_window.findChild<QAction *>(name), [this] { Appenddocuments1Click(); });

    // Files dropped on the window, and on the editor, which takes drops of its own.
    m_window.installEventFilter(this);
    // A scroll area receives its drags and drops through the viewport, so the filter sits there
    // and not on the editor widget itself.
    m_window.Document().TheMemo()->viewport()->installEventFilter(this);
}

// Returning true consumes the event; a break passes it on to the base class, so that drags without
// local files, such as text moved inside the editor, keep their normal handling.
bool DocumentFilesController::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types. Both
        // have to be accepted, or the drop is not delivered.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (droppedFiles(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList files = droppedFiles(drop->mimeData());
        if (files.isEmpty())
            break;
        drop->acceptProposedAction();
        // The position is relative to the watched widget, while WMDropFiles compares screen areas.
        // A drop at (10, 20) in a viewport whose corner is at (300, 200) on screen becomes (310,
        // 220).
        const QPoint point = static_cast<QWidget *>(watched)->mapToGlobal(drop->position().toPoint());
        if (watched != &m_window) {
            WMDropFiles(files, point);
            return true;
        }
        // The drop is handled once the drag has ended: boxes shown inside it would hold the other program.
        QMetaObject::invokeMethod(this, [this, files, point] {
            // Runs from the event loop after the drop event is gone, which is why files and point
            // were captured as copies.
            WMDropFiles(files, point);
        }, Qt::QueuedConnection);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DocumentFilesController::CreateImportDialogs()
{
    // ImportDocDlg stands for all three dialogs: they are made together and their pointers are
    // cleared together, so testing one is enough.
    if (ImportDocDlg)
        return;
    ImportOptionsDlg = new TImportOptionsDlg(&m_window);
    ImportDocDlg = new TImportDocDlg(&m_window);
    ImportFoldersDlg = new TImportFoldersDlg(&m_window);
    // The dialogs belong to the window and die with it. The lambda has no receiver object and
    // touches only the shared pointers, so it still works while the window is being torn down; a
    // later test then finds null and not a dangling pointer.
    connect(ImportDocDlg, &QObject::destroyed, [] {
        ImportDocDlg = nullptr;
        ImportOptionsDlg = nullptr;
        ImportFoldersDlg = nullptr;
    });
}

namespace {

// Puts the converted document of source into the main editor as an edit of the shown case.
// A document file read into the document view: the view's document is now the file's, to be stored.
void markImported(TnrDBWPRichText *view)
{
    // Called after the conversion, once the view holds the file's content. Both the counter and
    // the document's flag record the edit, and the callers of importIntoDocumentView then go on to
    // SaveModifications.
    ++ModificationCounter;
    view->document()->setModified(true);
}

// Whether a single file dropped on the document or the picture goes on: refusals are said, and a
// replacement is asked with question.
bool singleDropGoesOn(SingleDropStep step, const QString &question)
{
    // Turns the decision into a yes or no for the caller. Refused ends without a box, TooMany and
    // UnknownKind explain themselves first, and the question text is used in the Ask case alone.
    switch (step) {
    case SingleDropStep::Refused:
        return false;
    case SingleDropStep::TooMany:
        ShowInfo(DocumentFilesController::tr("Cannot drop more than one document"));
        return false;
    case SingleDropStep::UnknownKind:
        ShowInfo(DocumentFilesController::tr("Unknown file extension"));
        return false;
    case SingleDropStep::Ask:
        return AskYesNo(question);
    case SingleDropStep::Replace:
        return true;
    }
    return false;
}

} // namespace

// Collects what is on screen into a DropScene, lets DecideDropTarget choose the target from it,
// then runs that target's branch. The decision sees only rectangles and flags, no widgets.
void DocumentFilesController::WMDropFiles(const QStringList &files, const QPoint &globalPoint)
{
    // Must come first: the case list and document branches use ImportDocDlg without testing it.
    CreateImportDialogs();
    DropScene scene;
    scene.projectOpen = !DataFile.isEmpty();
    const auto *casePane = m_window.findChild<QWidget *>(u"Pane1"_s);
    scene.casesPaneShown = casePane && casePane->isVisible();
    // Cases are shown in either the grid or the record list, so the area is taken from the grid
    // when it is visible and otherwise from the list.
    scene.caseListArea = m_window.Cases().DBGrid1()->isVisible() ? globalArea(m_window.Cases().DBGrid1())
                                                        : globalArea(m_window.Cases().RecordList());
    scene.documentPanelShown = m_window.DocumentPanel()->isVisible();
    scene.documentArea = globalArea(m_window.Document().TheMemo());
    scene.imagePanelShown = m_window.Pictures().ImagePanel()->isVisible();
    scene.imageArea = globalArea(m_window.Pictures().ImagePanel());

    switch (DecideDropTarget(scene, globalPoint)) {
    case DropTarget::Ignored:
        return;
    case DropTarget::CaseList: {
        // All or nothing: with four usable files and one refused, the refusal is shown and none of
        // the five is appended.
        const CaseListDrop drop = SortCaseListDrop(files);
        if (!drop.refused.isEmpty()) {
            ShowInfo(drop.refusalText());
            return;
        }
        if (!drop.appends())
            return;
        // Deals with pending edits of the shown document before cases are added, because this
        // branch ends by reading the record again.
        m_window.Document().PostDocument();
        ImportCreateMode = false;
        // The dialog is kept for the run, so its list may still hold the files of an earlier
        // append; without the clear they would be taken in again.
        ImportDocDlg->FileList2->clear();
        ImportDocDlg->FileList2->addItems(drop.accepted);
        // Calls the append button's handler directly in place of exec(), so the user does not have
        // to confirm the file list that was just dropped.
        ImportDocDlg->AppendBtnClick();
        if (ImportDocDlg->result() == QDialog::Accepted && DM)
            (void)DM->ClearWordIndex();   // housekeeping: no search reads the word index
        m_window.ReadRecord(true);
        // A drop runs outside the command boundary: the new cases make the project savable here.
        m_window.Project().UpdateSaveEnabled();
        return;
    }
    case DropTarget::Document: {
        // The decision needs two facts about the view: whether it may be changed, and whether it
        // already holds something that would be replaced.
        const SingleDropView view{m_window.Document().DocumentEditable(), !m_window.Document().TheMemo()->document()->isEmpty()};
        if (!singleDropGoesOn(DecideDocumentDrop(files, view),
                              tr("Do you want to replace the existing document in %1?")
                                  .arg(m_window.CurrentDocumentVariable())))
            return;
        // The list has at least one entry here, since eventFilter does not pass on an empty one.
        const QString file = files.constFirst();
        // Read off screen into the document view; a file that gave no text leaves the shown document as it is.
        if (!importIntoDocumentView(file))
            return;
        m_window.Project().SaveModifications();
        return;
    }
    case DropTarget::Image: {
        const SingleDropView view{m_window.Pictures().PictureEditable(), m_window.Pictures().HoldsPicture()};
        if (!singleDropGoesOn(DecideImageDrop(files, view), tr("Do you want to replace the existing image?")))
            return;
        m_window.Pictures().ReplaceCasePictureWithFile(files.constFirst());
        return;
    }
    }
}

void DocumentFilesController::ImportDocumentClick()
{
    if (!m_window.Document().DocumentEditable())
        return;
    // An empty document is replaced without asking. The question comes before the file dialog, so
    // a "no" spares the user from choosing a file in vain.
    if (!m_window.Document().TheMemo()->document()->isEmpty()
        && !AskYesNo(tr("Do you want to replace the existing document in %1?").arg(m_window.CurrentDocumentVariable())))
        return;
    CreateImportDialogs();
    if (!ImportDocDlg->OpenDocDlg.Execute())
        return;
    if (!importIntoDocumentView(ImportDocDlg->OpenDocDlg.FileName))
        return;
    m_window.Project().SaveModifications();
}

// Shared by the menu command and the drop. CreateImportDialogs must have run before, and saving is
// left to the caller.
bool DocumentFilesController::importIntoDocumentView(const QString &file)
{
    const bool converted = ImportDocDlg->ConvertDocFile(m_window.Document().TheMemo(), file, false, false);
    // Released on success and failure alike, and before any message box, so the connection is not
    // held while the user reads the message.
    ImportDocDlg->DisconnectWordApp();
    if (!converted) {
        // A stop needs no message; a refusal says why when the conversion knows.
        if (!ImportDocDlg->LastConversionStopped) {
            // Names the file without its folder; a known reason follows on a second line.
            QString message = tr("%1 cannot be imported!").arg(QFileInfo(file).fileName());
            if (!ImportDocDlg->LastConversionError.isEmpty())
                message += u"\n"_s + ImportDocDlg->LastConversionError;
            ShowInfo(message);
        }
        return false;
    }
    markImported(m_window.Document().TheMemo());
    return true;
}

// The interactive twin of the case list drop: the same preparation, but the user fills the list in
// the dialog. The record is read again and the progress call made even after a cancel.
void DocumentFilesController::Appenddocuments1Click()
{
    CreateImportDialogs();
    m_window.Document().PostDocument();
    ImportCreateMode = false;
    ImportDocDlg->FileList2->clear();
    if (ImportDocDlg->exec() == QDialog::Accepted && DM)
        (void)DM->ClearWordIndex();   // housekeeping: no search reads the word index
    m_window.ReadRecord(true);
    ShowProgress(QString(), false, 0);
}

void DocumentFilesController::ExportDocumentsClick()
{
    // The window is the parent for placement, yet unique_ptr deletes the dialog on return.
    // Deleting a child takes it off its parent's list, so it is not deleted twice, and each export
    // starts with a fresh dialog.
    const auto dialog = std::make_unique<TExportDocDlg>(&m_window);
    dialog->exec();
}

void DocumentFilesController::ExportDocumentClick()
{
    const QString filter = tr("Rich Text (*.rtf);;HTML (*.htm *.html);;Text (*.txt)");
    QString file;
    if (!PromptSaveFile(tr("Export"), DialogStartFolder(FileDialogKind::Documents), filter, file) || file.isEmpty())
        return;
    // Remembered before writing, so the next dialog opens in this folder even if the write fails.
    RememberDialogFolder(FileDialogKind::Documents, file);
    // The suffix picks the format, with RTF as the default: "notes.TXT" is lowered to "txt" and
    // gives Ansi, "notes" becomes "notes.rtf", and "notes.abc" keeps its name but receives RTF.
    DocumentFormat format = DocumentFormat::Rtf;
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == u"txt"_s)
        format = DocumentFormat::Ansi;
    else if (suffix == u"htm"_s || suffix == u"html"_s)
        format = DocumentFormat::Html;
    else if (suffix.isEmpty())
        file += u".rtf"_s;
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed open or
    // write leaves an existing file of that name as it was.
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly)
        || output.write(SaveDocument(m_window.Document().TheMemo()->document(), format)) < 0 || !output.commit())
        ShowInfo(tr("%1 cannot be written: %2").arg(QFileInfo(file).fileName(), output.errorString()));
}

void DocumentFilesController::Print1Click()
{
    // Prints a clone, which keeps page layout for the printer away from the document in the
    // editor. The clone has no parent, so unique_ptr owns it, and it lives until the print call
    // has returned.
    const std::unique_ptr<QTextDocument> copy(m_window.Document().TheMemo()->document()->clone());
    if (!PrintOnSystemPrinter([&copy](QPrinter &printer) { copy->print(&printer); }))
        ShowInfo(tr("No printer is installed."));
}
