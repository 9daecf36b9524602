// TMain: the image view of picture variables: attaching and loading it for the current case, keeping its
// image row in step with the code marks, the highlight settings, and dropping unused pictures when the
// project is packed.

#include "mainwin/window/main_window.h"

#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "casevars/case_commands.h"
#include "mainwin/forms/image_view.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/message_boxes.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>

using namespace Qt::StringLiterals;

void TMain::createPictureCommands()
{
    // The view is made once and stays hidden until LoadImageDocument attaches it to the panel.
    MMEditDlg = new TMMEditDlg(ImagePanel);
    MMEditDlg->hide();
    MMEditDlg->SetCodebook(Codes().Model());
    // DM is looked up when the view asks, not when the callback is set, so the list is simply
    // empty while there is no data module.
    MMEditDlg->CaseLinks = [] {
        QStringList links;
        if (DM)
            DM->RetrieveCaseLinks(links, false);
        return links;
    };

    Highlight1 = addMenuAction(ImageMenu, u"Highlight1"_s, tr("Highlight..."));
    BindCommand(Highlight1, &TMain::Highlight1Click);
    createImageCommands();

    // DM must exist before this method runs, or this connection to PackMMTable is not made.
    if (DM)
        connect(DM, &TDM::PackPicturesRequested, this, &TMain::PackMMTable);

    // "Add new case" stores the pictures chosen for the new case's image variables in the picture table.
    const QPointer<TMain> window(this);
    // The hook is global and may be called after the window is gone, hence the guarded pointer. An
    // empty result means failure with the reason in *error, so the caller must pass a valid error
    // pointer.
    StoreNewCasePicture = [window](const QString &file, QString *error) -> QString {
        ImageRows *store = window && window->MMEditDlg ? window->MMEditDlg->Store() : nullptr;
        if (!store) {
            *error = tr("The pictures of this project cannot be stored.");
            return QString();
        }
        StoredPicture picture;
        if (!EncodePictureFile(file, &picture, error)) {
            if (error->isEmpty())
                *error = tr("%1 cannot be imported!").arg(QFileInfo(file).fileName());
            return QString();
        }
        QString reference;
        return store->AppendPicture(picture, &reference, error) ? reference : QString();
    };
    connect(this, &QObject::destroyed, [] { StoreNewCasePicture = nullptr; });
}

QString TMain::CurrentImageReference() const
{
    // An empty reference stands for no picture: no open table, no rows, a position past the last
    // row, or no current variable. The callers pass it on as it is.
    if (!DM || !DM->Table1.isOpen() || DM->Table1.isEmpty() || DM->Table1.eof() || CurrentDocumentVariable().isEmpty())
        return {};
    const int field = DM->Table1.fieldIndex(CurrentDocumentVariable());
    if (field < 0 || !IsImageField(DM->Table1, CurrentDocumentVariable()))
        return {};
    return DM->Table1.asString(field);
}

void TMain::LoadImageDocument()
{
    if (!MMEditDlg)
        return;
    MMEditDlg->SetCodebook(Codes().Model());
    MMEditDlg->ColorByCoder = Codes().ColoursByCoder();
    // This is worked out before Attach, which may change the parent and the hidden state it tests.
    // FormShow thus runs when the view is newly attached, not at each change of case.
    const bool attaching = MMEditDlg->parentWidget() != ImagePanel || MMEditDlg->isHidden();
    MMEditDlg->Attach(ImagePanel, palette().color(QPalette::Window));
    if (attaching)
        MMEditDlg->FormShow();
    MMEditDlg->LoadMMFile(CurrentImageReference(), true);
}

void TMain::RefreshImageMarks()
{
    // A hidden panel is left alone; LoadImageDocument sets the codebook and colours again before
    // it loads a picture.
    if (!MMEditDlg || !ImagePanel || ImagePanel->isHidden())
        return;
    MMEditDlg->ColorByCoder = Codes().ColoursByCoder();
    MMEditDlg->Synchronize(CurrentImageReference());
    MMEditDlg->RefreshGMarks();
}

void TMain::ClearImageView()
{
    if (MMEditDlg)
        MMEditDlg->Clear();
}

void TMain::PackMMTable()
{
    if (!DM || !MMEditDlg)
        return;
    // Text still in the editor is posted first, so that Table1 is up to date when the store looks
    // for pictures without a case.
    Document().PostDocument();
    if (ImageRows *store = MMEditDlg->Store()) {
        QString error;
        // A negative result is the failure; zero is a success like any other count.
        if (store->PackMMTable(DM->Table1, &error) < 0)
            ShowError(tr("The pictures no case refers to could not be removed:") + u"\r\n"_s + error);
    }
}

void TMain::Highlight1Click()
{
    if (MMEditDlg)
        MMEditDlg->ShowAreasOptionsClick();
}
