// TMain: files dropped on the window and the commands that bring documents into the open project.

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
#include "store/message_boxes.h"
#include "store/progress.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QTableView>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The local files a drag carries; empty when it carries anything else.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            return QStringList();
        files.append(url.toLocalFile());
    }
    return files;
}

QRect globalArea(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return QRect();
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

// A part of the window's own code: a friend of TMain.
// Hands file drops on the window's parts that take drops of their own (the editor) to the window,
// and keeps the case grid's first column in step with the " CASES:" caption.
class WindowHooks : public QObject
{
public:
    WindowHooks(TMain *window)
        : QObject(window)
        , m_window(window)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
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
            const auto *widget = static_cast<QWidget *>(watched);
            m_window->WMDropFiles(files, widget->mapToGlobal(drop->position().toPoint()));
            return true;
        }
        case QEvent::Resize:
            if (watched == m_window->CaptionCase)
                m_window->CaptionCaseResize();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TMain *m_window;
};

void TMain::createDropTargets()
{
    auto *hooks = new WindowHooks(this);
    Document().TheMemo()->viewport()->installEventFilter(hooks);
    CaptionCase->installEventFilter(hooks);
}

void TMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMain::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMain::dropEvent(QDropEvent *event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    const QPoint point = mapToGlobal(event->position().toPoint());
    // The drop is handled once the drag has ended: boxes shown inside it would hold the other program.
    QMetaObject::invokeMethod(this, [this, files, point] {
        WMDropFiles(files, point);
    }, Qt::QueuedConnection);
}

void TMain::CreateImportDialogs()
{
    if (ImportDocDlg)
        return;
    ImportOptionsDlg = new TImportOptionsDlg(this);
    ImportDocDlg = new TImportDocDlg(this);
    ImportFoldersDlg = new TImportFoldersDlg(this);
    connect(ImportDocDlg, &QObject::destroyed, [] {
        ImportDocDlg = nullptr;
        ImportOptionsDlg = nullptr;
        ImportFoldersDlg = nullptr;
    });
}

bool TMain::DocumentEditable() const
{
    if (DataFile.isEmpty() || CurrentDocumentVariable().isEmpty() || Document().DocumentField() < 0 || !HasRight(RightModifyDocuments))
        return false;
    const VariableInfo *info = FindVarInfo(CurrentDocumentVariable());
    return !(info && info->ReadOnly);
}

namespace {

// Puts the converted document of source into the main editor as an edit of the shown case.
// A document file read into the document view: the view's document is now the file's, to be stored.
void markImported(TnrDBWPRichText *view)
{
    ++ModificationCounter;
    view->document()->setModified(true);
}

// Whether a single file dropped on the document or the picture goes on: refusals are said, and a
// replacement is asked with question.
bool singleDropGoesOn(SingleDropStep step, const QString &question)
{
    switch (step) {
    case SingleDropStep::Refused:
        return false;
    case SingleDropStep::TooMany:
        ShowInfo(TMain::tr("Cannot drop more than one document"));
        return false;
    case SingleDropStep::UnknownKind:
        ShowInfo(TMain::tr("Unknown file extension"));
        return false;
    case SingleDropStep::Ask:
        return AskYesNo(question);
    case SingleDropStep::Replace:
        return true;
    }
    return false;
}

} // namespace

void TMain::WMDropFiles(const QStringList &files, const QPoint &globalPoint)
{
    CreateImportDialogs();
    DropScene scene;
    scene.projectOpen = !DataFile.isEmpty();
    scene.casesPaneShown = Pane1 && Pane1->isVisible();
    scene.caseListArea = m_cases->DBGrid1()->isVisible() ? globalArea(m_cases->DBGrid1())
                                                        : globalArea(m_cases->RecordList());
    scene.documentPanelShown = DocPanel->isVisible();
    scene.documentArea = globalArea(Document().TheMemo());
    scene.imagePanelShown = Pictures().ImagePanel()->isVisible();
    scene.imageArea = globalArea(Pictures().ImagePanel());

    switch (DecideDropTarget(scene, globalPoint)) {
    case DropTarget::Ignored:
        return;
    case DropTarget::CaseList: {
        const CaseListDrop drop = SortCaseListDrop(files);
        if (!drop.refused.isEmpty()) {
            ShowInfo(drop.refusalText());
            return;
        }
        if (!drop.appends())
            return;
        Document().PostDocument();
        ImportCreateMode = false;
        ImportDocDlg->FileList2->clear();
        ImportDocDlg->FileList2->addItems(drop.accepted);
        ImportDocDlg->AppendBtnClick();
        if (ImportDocDlg->result() == QDialog::Accepted && DM)
            (void)DM->ClearWordIndex();   // housekeeping: no search reads the word index
        ReadRecord(true);
        // A drop runs outside the command boundary: the new cases make the project savable here.
        Project().UpdateSaveEnabled();
        return;
    }
    case DropTarget::Document: {
        const SingleDropView view{DocumentEditable(), !Document().TheMemo()->document()->isEmpty()};
        if (!singleDropGoesOn(DecideDocumentDrop(files, view),
                              tr("Do you want to replace the existing document in ") + CurrentDocumentVariable() + u'?'))
            return;
        const QString file = files.constFirst();
        // Read off screen into the document view; a file that gave no text leaves the shown document as it is.
        if (!importIntoDocumentView(file))
            return;
        Project().SaveModifications();
        return;
    }
    case DropTarget::Image: {
        const SingleDropView view{Pictures().PictureEditable(), Pictures().HoldsPicture()};
        if (!singleDropGoesOn(DecideImageDrop(files, view), tr("Do you want to replace the existing image?")))
            return;
        Pictures().ReplaceCasePictureWithFile(files.constFirst());
        return;
    }
    }
}

void TMain::ImportDocumentClick()
{
    if (!DocumentEditable())
        return;
    if (!Document().TheMemo()->document()->isEmpty()
        && !AskYesNo(tr("Do you want to replace the existing document in ") + CurrentDocumentVariable() + u'?'))
        return;
    CreateImportDialogs();
    if (!ImportDocDlg->OpenDocDlg.Execute())
        return;
    if (!importIntoDocumentView(ImportDocDlg->OpenDocDlg.FileName))
        return;
    Project().SaveModifications();
}

bool TMain::importIntoDocumentView(const QString &file)
{
    const bool converted = ImportDocDlg->ConvertDocFile(Document().TheMemo(), file, false, false);
    ImportDocDlg->DisconnectWordApp();
    if (!converted) {
        // A stop needs no message; a refusal says why when the conversion knows.
        if (!ImportDocDlg->LastConversionStopped) {
            QString message = tr("%1 cannot be imported!").arg(QFileInfo(file).fileName());
            if (!ImportDocDlg->LastConversionError.isEmpty())
                message += u"\n"_s + ImportDocDlg->LastConversionError;
            ShowInfo(message);
        }
        return false;
    }
    markImported(Document().TheMemo());
    return true;
}

void TMain::Appenddocuments1Click()
{
    CreateImportDialogs();
    Document().PostDocument();
    ImportCreateMode = false;
    ImportDocDlg->FileList2->clear();
    if (ImportDocDlg->exec() == QDialog::Accepted && DM)
        (void)DM->ClearWordIndex();   // housekeeping: no search reads the word index
    ReadRecord(true);
    ShowProgress(QString(), false, 0);
}

void TMain::ExportDocumentsClick()
{
    const auto dialog = std::make_unique<TExportDocDlg>(this);
    dialog->exec();
}
