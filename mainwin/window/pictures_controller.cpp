// PicturesController: the image view of picture variables: its panel, attaching and loading it for the current
// case, keeping its image row in step with the code marks, the highlight settings, its zoom, its bars, and
// dropping unused pictures when the project is packed.

#include "mainwin/window/pictures_controller.h"

#include "casevars/case_commands.h"
#include "mainwin/forms/image_view.h"
#include "mainwin/menu_decisions.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "store/coding/image_coding.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/message_boxes.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QToolBar>

using namespace Qt::StringLiterals;

PicturesController::PicturesController(TMain &window)
    : QObject(&window)
    , m_window(window)
{
    setObjectName(u"PicturesController"_s);
    // The document area places the panel; it shows while the document variable holds pictures.
    m_imagePanel = new QWidget(&window);
    m_imagePanel->setObjectName(u"ImagePanel"_s);
    m_imagePanel->hide();
}

QAction *PicturesController::addMenuAction(QMenu *menu, const QString &name, const QString &text)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    menu->addAction(action);
    return action;
}

void PicturesController::createPictureCommands()
{
    MMEditDlg = new TMMEditDlg(m_imagePanel);
    MMEditDlg->hide();
    MMEditDlg->SetCodebook(m_window.ProjectCodebook());
    MMEditDlg->CaseLinks = [] {
        QStringList links;
        if (DM)
            DM->RetrieveCaseLinks(links, false);
        return links;
    };

    QMenu *imageMenu = m_window.Menu(TopMenu::Image);
    Pastebitmap1 = addMenuAction(imageMenu, u"Pastebitmap1"_s, tr("Paste Bitmap"));
    Highlight1 = addMenuAction(imageMenu, u"Highlight1"_s, tr("Highlight..."));
    m_window.BindCommand(Highlight1, [this] { Highlight1Click(); });
    createImageCommands();
    createZoomCommands();
    connect(imageMenu, &QMenu::aboutToShow, this, &PicturesController::ImageMenuClick);

    if (DM)
        connect(DM, &TDM::PackPicturesRequested, this, &PicturesController::PackMMTable);

    // "Add new case" stores the pictures chosen for the new case's image variables in the picture table.
    const QPointer<PicturesController> pictures(this);
    StoreNewCasePicture = [pictures](const QString &file, QString *error) -> QString {
        ImageRows *store = pictures ? pictures->PictureStore() : nullptr;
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

void PicturesController::ImageMenuClick()
{
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    Pastebitmap1->setEnabled(clipboard && ClipboardHoldsPicture(clipboard->formats(), clipboard->hasImage()));
    const bool editable = PictureEditable();
    const bool shown = editable && HoldsPicture();
    Load1->setEnabled(editable);
    Edit2->setEnabled(PictureShown() && HoldsPicture());
    for (QAction *item : {ImageRotateLeft1, ImageRotateRight1, ImageRotate1801, Scalle1})
        item->setEnabled(shown);
}

// ---- What the other panes ask of the pictures ------------------------------------------------------------

bool PicturesController::PictureShown() const
{
    return !m_imagePanel->isHidden();
}

TTreeCombo *PicturesController::CodeBox() const
{
    return MMEditDlg ? MMEditDlg->CodeList3 : nullptr;
}

ImageRows *PicturesController::PictureStore() const
{
    return MMEditDlg ? MMEditDlg->Store() : nullptr;
}

void PicturesController::GBookmarkSelect(const QString &name)
{
    if (MMEditDlg)
        MMEditDlg->GBookmarkSelect(name);
}

void PicturesController::ShowBars(bool toolBar, bool codingBar)
{
    if (!MMEditDlg)
        return;
    if (MMEditDlg->MMToolBar)
        MMEditDlg->MMToolBar->setVisible(toolBar);
    if (MMEditDlg->CodingBar)
        MMEditDlg->CodingBar->setVisible(codingBar);
}

bool PicturesController::HoldsPicture() const
{
    return MMEditDlg && !MMEditDlg->Buffer().isNull();
}

// ---- The picture of the current case ---------------------------------------------------------------------

QString PicturesController::CurrentImageReference() const
{
    const QString variable = m_window.CurrentDocumentVariable();
    if (!DM || !DM->Table1.isOpen() || DM->Table1.isEmpty() || DM->Table1.eof() || variable.isEmpty())
        return {};
    const int field = DM->Table1.fieldIndex(variable);
    if (field < 0 || !IsImageField(DM->Table1, variable))
        return {};
    return DM->Table1.asString(field);
}

void PicturesController::LoadImageDocument()
{
    if (!MMEditDlg)
        return;
    MMEditDlg->SetCodebook(m_window.ProjectCodebook());
    MMEditDlg->ColorByCoder = m_window.Codes().ColoursByCoder();
    const bool attaching = MMEditDlg->parentWidget() != m_imagePanel || MMEditDlg->isHidden();
    MMEditDlg->Attach(m_imagePanel, m_window.palette().color(QPalette::Window));
    if (attaching)
        MMEditDlg->FormShow();
    MMEditDlg->LoadMMFile(CurrentImageReference(), true);
}

void PicturesController::RefreshImageMarks()
{
    if (!MMEditDlg || !PictureShown())
        return;
    MMEditDlg->ColorByCoder = m_window.Codes().ColoursByCoder();
    MMEditDlg->Synchronize(CurrentImageReference());
    MMEditDlg->RefreshGMarks();
}

void PicturesController::ClearImageView()
{
    if (MMEditDlg)
        MMEditDlg->Clear();
}

void PicturesController::PackMMTable()
{
    if (!DM || !MMEditDlg)
        return;
    m_window.Document().PostDocument();
    if (ImageRows *store = MMEditDlg->Store()) {
        QString error;
        if (store->PackMMTable(DM->Table1, &error) < 0)
            ShowError(tr("The pictures no case refers to could not be removed:") + u"\r\n"_s + error);
    }
}

void PicturesController::Highlight1Click()
{
    if (MMEditDlg)
        MMEditDlg->ShowAreasOptionsClick();
}

// ---- Zoom ------------------------------------------------------------------------------------------------

void PicturesController::createZoomCommands()
{
    ImageZoom1 = m_window.Menu(TopMenu::Image)->addMenu(tr("Zoom"));
    ImageZoom1->setObjectName(u"ImageZoom1"_s);
    for (const int percent : {25, 50, 75, 100, 150, 200, 300}) {
        QAction *item = addMenuAction(ImageZoom1, u"ImageZoom%1"_s.arg(percent), u"%1 %"_s.arg(percent));
        item->setData(percent);
        m_window.BindCommand(item, [this, percent] { AdjustZoom(percent); });
        ImageZoomItems.append(item);
    }
    ImageZoom1->addSeparator();
    Fittowindow1 = addMenuAction(ImageZoom1, u"Fittowindow1"_s, tr("Fit window"));
    Zoomin1 = addMenuAction(ImageZoom1, u"Zoomin1"_s, tr("Zoom in"));
    Zoomout1 = addMenuAction(ImageZoom1, u"Zoomout1"_s, tr("Zoom out"));
    m_window.BindCommand(Fittowindow1, [this] { Fittowindow1Click(); });
    m_window.BindCommand(Zoomin1, [this] { Zoomin1Click(); });
    m_window.BindCommand(Zoomout1, [this] { Zoomout1Click(); });
}

void PicturesController::AdjustZoom(int percent)
{
    if (MMEditDlg)
        MMEditDlg->SetZoomPercent(percent);
}

void PicturesController::Fittowindow1Click()
{
    if (!MMEditDlg)
        return;
    MMEditDlg->FitImage->setChecked(true);
    MMEditDlg->FitImageClick();
}

void PicturesController::Zoomin1Click()
{
    if (MMEditDlg)
        MMEditDlg->ZoomInClick();
}

void PicturesController::Zoomout1Click()
{
    if (MMEditDlg)
        MMEditDlg->ZoomOutClick();
}
