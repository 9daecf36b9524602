// PicturesController: the commands of the image view. Coding the selection frame (the coding bar's code, a code
// dragged from the codebook or double-clicked in it), the coding menu of an area mark (remove, change the
// rectangle, colours), and the picture commands (open, paste, copy, save, print, turn, resize) that keep
// the area codings on the picture.

#include "mainwin/window/pictures_controller.h"

#include "mainwin/window/main_window.h"

#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/coding_controller.h"
#include "mainwin/coding_edit_rules.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/coding_edit_dialogs.h"
#include "mainwin/forms/frame_nudge_dialog.h"
#include "mainwin/forms/highlight_dialog.h"
#include "mainwin/forms/image_view.h"
#include "mainwin/forms/resize_image_dialog.h"
#include "store/coding/image_coding.h"
#include "store/coding/mark_layout.h"
#include "mainwin/picture_encoding.h"
#include "mainwin/picture_transform.h"
#include "output/output_commands.h"
#include "platform/widgets/image_zoom.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/comment_marks.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/dialog_folders.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/random_id.h"
#include "store/user_prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QSet>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The files "Open" offers: what the picture store reads.
QString pictureFilter()
{
    return PicturesController::tr("All (*.gif *.jpg *.jpeg *.png *.bmp);;GIF Image (*.gif);;Portable Network Graphic (*.png);;"
                     "JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)");
}

} // namespace

void PicturesController::createImageCommands()
{
    TMMEditDlg *view = MMEditDlg;
    // Coding the frame.
    ImageCodeBtn1 = new QAction(tr("Apply code"), this);
    ImageCodeBtn1->setObjectName(u"ImageCodeBtn1"_s);
    m_window.BindCommand(ImageCodeBtn1, [this] { ImageCodeBtnClick(); });
    connect(view->CodeBtn, &QToolButton::clicked, ImageCodeBtn1, &QAction::trigger);
    view->CodeBtn->show();
    ImageCodePlusBtn1 = new QAction(tr("New code and apply"), this);
    ImageCodePlusBtn1->setObjectName(u"ImageCodePlusBtn1"_s);
    m_window.BindCommand(ImageCodePlusBtn1, [this] { ImageCodePlusBtnClick(); });
    connect(view->CodePlusBtn, &QToolButton::clicked, ImageCodePlusBtn1, &QAction::trigger);
    view->CodePlusBtn->show();
    ImageRemoveCodeBtn1 = new QAction(tr("Remove codes"), this);
    ImageRemoveCodeBtn1->setObjectName(u"ImageRemoveCodeBtn1"_s);
    m_window.BindCommand(ImageRemoveCodeBtn1, [this] { ImageRemoveCodeBtnClick(); });
    connect(view->RemoveCodeBtn, &QToolButton::clicked, ImageRemoveCodeBtn1, &QAction::trigger);
    view->RemoveCodeBtn->show();
    view->ThePicture->setAcceptDrops(true);
    view->ThePicture->OnDragOver = [this](const QDropEvent *event) { return ThePictureDragOver(event); };
    view->ThePicture->OnDragDrop = [this](const QDropEvent *event) { ThePictureDragDrop(event); };
    connect(view->CodeList3, &TTreeCombo::itemChosen, this, [this](QTreeWidgetItem *item) {
        CodeList3ItemSelectedChange(item);
        CodeList3SelectionChange();
    });

    // The coding menu of an area mark, opened by a click on a selected mark.
    ImagePopupCoding = new QMenu(view);
    ImagePopupCoding->setObjectName(u"ImagePopupCoding"_s);
    ImageDeletebookmark = addMenuAction(ImagePopupCoding, u"ImageDeletebookmark"_s, tr("Remove coding"));
    ImageComment = addMenuAction(ImagePopupCoding, u"ImageComment"_s, tr("Comment..."));
    ImageResize = addMenuAction(ImagePopupCoding, u"ImageResize"_s, tr("Resize..."));
    ImageRecodeto = addMenuAction(ImagePopupCoding, u"ImageRecodeto"_s, tr("Recode to..."));
    QMenu *colour = ImagePopupCoding->addMenu(tr("Color"));
    colour->setObjectName(u"ImageColor"_s);
    Bycode3 = addMenuAction(colour, u"Bycode3"_s, tr("By code"));
    Bycoder2 = addMenuAction(colour, u"Bycoder2"_s, tr("By coder"));
    auto *group = new QActionGroup(colour);
    for (QAction *item : {Bycode3, Bycoder2}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    Bycode3->setChecked(!m_window.Codes().ColoursByCoder());
    Bycoder2->setChecked(m_window.Codes().ColoursByCoder());
    ImagePopupCoding->addSeparator();
    ImageLeavemenu = addMenuAction(ImagePopupCoding, u"ImageLeavemenu"_s, tr("Leave menu"));
    m_window.BindCommand(ImageDeletebookmark, [this] { ImageDeletebookmarkClick(); });
    m_window.BindCommand(ImageComment, [this] { ImageCommentClick(); });
    m_window.BindCommand(ImageResize, [this] { ImageResizeClick(); });
    m_window.BindCommand(ImageRecodeto, [this] { ImageRecodetoClick(); });
    m_window.BindCommand(Bycode3, [this] { Bycode3Click(); });
    m_window.BindCommand(Bycoder2, [this] { Bycoder2Click(); });
    m_window.BindCommand(ImageLeavemenu, [] {});
    view->EditMarkComment = [this] { ImageComment->trigger(); };
    view->PopupCoding = [this](QPoint globalPoint) {
        Bycode3->setChecked(!m_window.Codes().ColoursByCoder());
        Bycoder2->setChecked(m_window.Codes().ColoursByCoder());
        ImagePopupCoding->popup(globalPoint);
    };

    // The picture commands, on the view's tool bar and in the Image menu.
    const auto bind = [this](QAction *action, void (PicturesController::*handler)()) {
        m_window.BindCommand(action, [this, handler] { (this->*handler)(); });
        action->setVisible(true);
    };
    bind(view->LoadButton, &PicturesController::LoadButtonClick);
    bind(view->PasteBtn, &PicturesController::PasteBtnClick);
    bind(view->Paste1, &PicturesController::PasteBtnClick);
    bind(view->Copyasbitmap1, &PicturesController::Copyasbitmap1Click);
    bind(view->Copyselectedarea1, &PicturesController::Copyselectedarea1Click);
    bind(view->CopyChart, &PicturesController::CopyChartClick);
    bind(view->SaveImage, &PicturesController::SaveImageClick);
    bind(view->PrintImage, &PicturesController::PrintImageClick);
    bind(view->RotateLeft, &PicturesController::RotateLeftClick);
    bind(view->RotateRight, &PicturesController::RotateRightClick);
    bind(view->Rotate180, &PicturesController::Rotate180Click);
    bind(view->BtnResize, &PicturesController::BtnResizeClick);
    view->BtnRotate->setVisible(true);

    QMenu *imageMenu = m_window.Menu(TopMenu::Image);
    Edit2 = addMenuAction(imageMenu, u"Edit2"_s, tr("Edit"));
    m_window.BindCommand(Edit2, [this] { Edit2Click(); });
    ImageFile1 = new QMenu(tr("File"), &m_window);
    ImageFile1->setObjectName(u"ImageFile1"_s);
    imageMenu->addMenu(ImageFile1);
    Load1 = addMenuAction(ImageFile1, u"Load1"_s, tr("Import..."));
    m_window.BindCommand(Load1, [this] { LoadButtonClick(); });
    m_window.BindCommand(Pastebitmap1, [this] { PasteBtnClick(); });
    ImageRotateLeft1 = addMenuAction(imageMenu, u"ImageRotateLeft1"_s, tr("90° Left"));
    ImageRotateRight1 = addMenuAction(imageMenu, u"ImageRotateRight1"_s, tr("90° Right"));
    ImageRotate1801 = addMenuAction(imageMenu, u"ImageRotate1801"_s, tr("180°"));
    Scalle1 = addMenuAction(imageMenu, u"Scalle1"_s, tr("Scale..."));
    m_window.BindCommand(ImageRotateLeft1, [this] { RotateLeftClick(); });
    m_window.BindCommand(ImageRotateRight1, [this] { RotateRightClick(); });
    m_window.BindCommand(ImageRotate1801, [this] { Rotate180Click(); });
    m_window.BindCommand(Scalle1, [this] { BtnResizeClick(); });
}

// ---- What the commands may do ----------------------------------------------------------------------------

bool PicturesController::PictureEditable() const
{
    const QString variable = m_window.CurrentDocumentVariable();
    if (!MMEditDlg || DataFile.isEmpty() || variable.isEmpty() || !DM || !DM->Table1.isOpen()
        || DM->Table1.isEmpty() || DM->Table1.eof() || !IsImageField(DM->Table1, variable)
        || !HasRight(RightModifyDocuments))
        return false;
    const VariableInfo *info = FindVarInfo(variable);
    return !(info && info->ReadOnly);
}

bool PicturesController::MayCodePicture() const
{
    return MMEditDlg && !DataFile.isEmpty() && PictureShown() && HasRight(RightCodingFeatures)
           && HasRight(RightAssignRemoveCodings) && !MMEditDlg->Buffer().isNull() && !MMEditDlg->Memo1.isEmpty();
}

bool PicturesController::writeImageInfo(const QStringList &lines, int counted)
{
    ImageRows *store = MMEditDlg->Store();
    QString error;
    if (!store || !store->Locate(CurrentImageReference()) || !store->SetInfoLines(lines, &error)) {
        ShowError(tr("The area codings could not be stored:") + u"\r\n"_s
                  + (error.isEmpty() ? tr("The picture of this case was not found.") : error));
        MMEditDlg->Synchronize(CurrentImageReference());
        return false;
    }
    MMEditDlg->Memo1 = lines;
    ModificationCounter += counted;
    ProjectModified = true;
    return true;
}

// ---- Coding the frame ------------------------------------------------------------------------------------

void PicturesController::AddCodeImage(const QString &code)
{
    TMMEditDlg *view = MMEditDlg;
    const QString name = code.trimmed();
    // Every caller is checked here: the buttons, the codebook's double click, a drop, other windows.
    if (name.isEmpty() || !MayCodePicture() || !IsCodableFrame(view->SelectionFrame))
        return;
    view->SelectionFrame = view->SelectionFrame.normalized();
    QStringList lines = view->Memo1;
    lines.append(NewAreaCodingLine(view->SelectionFrame, name, TodayNumber(), CoderName, NewRandomId()));
    if (!writeImageInfo(lines, 1))
        return;
    view->NeedsRender = true;
    if (!view->CtrlHeld() && !m_window.Coding().CtrlKeyHeld())
        view->SelectionFrame = {};
    view->DrawFrame();
}

void PicturesController::ImageCodeBtnClick()
{
    AddCodeImage(CodeOfBoxText(MMEditDlg->CodeList3->text()));
}

bool PicturesController::ThePictureDragOver(const QDropEvent *event) const
{
    const CodebookModel *codebook = m_window.ProjectCodebook();
    if (!CodeDragActive || !codebook || !MayCodePicture() || !event->mimeData())
        return false;
    bool ok = false;
    const int index = event->mimeData()->data(QString::fromLatin1(CodeDragMimeType)).toInt(&ok);
    const int dragged = ok ? index : CodeDragIndex;
    const bool isCode = dragged >= 0 && dragged < codebook->count() && codebook->item(dragged).isCode();
    return AcceptsCodeDrop(MMEditDlg->SelectionFrame,
                           MMEditDlg->PicturePoint(event->position().toPoint()), isCode);
}

void PicturesController::ThePictureDragDrop(const QDropEvent *event)
{
    if (!CodeDragActive)
        return;
    const bool allowed = ThePictureDragOver(event);
    CodeDragActive = false;
    if (!allowed)
        return;
    bool ok = false;
    const int index = event->mimeData()->data(QString::fromLatin1(CodeDragMimeType)).toInt(&ok);
    const QString code = m_window.ProjectCodebook()->item(ok ? index : CodeDragIndex).text;
    m_window.RunCommand(ImageCodeBtn1, [this, code] { AddCodeImage(code); });
}

void PicturesController::CodeList3ItemSelectedChange(QTreeWidgetItem *item)
{
    const CodebookModel *codebook = m_window.ProjectCodebook();
    if (!codebook || !item)
        return;
    const int index = item->data(0, CodebookIndexRole).toInt();
    MMEditDlg->CodeList3->setText(FirstCodeFrom(*codebook, index));
}

void PicturesController::CodeList3SelectionChange()
{
    const QString code = CodeOfBoxText(MMEditDlg->CodeList3->text());
    if (code != MMEditDlg->CodeList3->text())
        MMEditDlg->CodeList3->setText(code);
    MMEditDlg->RefreshButtons();
}

// ---- The coding menu of an area mark ---------------------------------------------------------------------

void PicturesController::ImageDeletebookmarkClick()
{
    TMMEditDlg *view = MMEditDlg;
    if (view->SelectedName.isEmpty() || !MayCodePicture())
        return;
    QStringList lines = view->Memo1;
    if (!RemoveAreaMark(lines, view->SelectedName))
        return;
    if (!writeImageInfo(lines, 1))
        return;
    view->SelectedIndex = -1;
    view->SelectedName.clear();
    view->SelectionFrame = {};
    view->NeedsRender = true;
    view->DrawFrame();
}

void PicturesController::ImageCommentClick()
{
    TMMEditDlg *view = MMEditDlg;
    const QString mark = view->SelectedName;
    const int line = AreaLineOfMark(view->Memo1, mark);
    if (mark.isEmpty() || line < 0)
        return;
    // Without the rights to change codings the comment is shown, not changed.
    const bool mayChange = MayCodePicture();
    const auto [comment, memoType] = m_window.Document().askComment(AreaMarkComment(mark), MarkMemoType(mark), !mayChange);
    if (!mayChange || !CommentChanges(mark, comment, memoType))
        return;
    const QString commented = CommentedAreaMark(mark, memoType, comment);
    QStringList lines = view->Memo1;
    lines[line].replace(mark, commented);
    if (!writeImageInfo(lines, 1))
        return;
    view->SelectedName = commented;
    view->NeedsRender = true;
    view->DrawFrame();
}

void PicturesController::ImageRecodetoClick()
{
    TMMEditDlg *view = MMEditDlg;
    const QString mark = view->SelectedName;
    const int line = AreaLineOfMark(view->Memo1, mark);
    if (mark.isEmpty() || line < 0 || !MayCodePicture() || !m_window.ProjectCodebook())
        return;
    const QString code = mark.left(mark.indexOf(u':'));
    const QString target = m_window.Coding().chooseRecodeTarget(code);
    if (target.isEmpty() || target == code)
        return;
    QStringList lines = view->Memo1;
    lines[line] = RecodeAreaLine(lines.at(line), code, target);
    if (lines == view->Memo1 || !writeImageInfo(lines, 1))
        return;
    // Day, coder, coding id, memo type and comment stay with the area.
    view->SelectedName = AreaMarkOf(lines.at(line));
    view->NeedsRender = true;
    view->DrawFrame();
}

void PicturesController::ImageCodePlusBtnClick()
{
    TMMEditDlg *view = MMEditDlg;
    if (!m_window.ProjectCodebook() || !MayCodePicture() || !IsCodableFrame(view->SelectionFrame)
        || !m_window.MayAddCodeFromTree())
        return;
    const int index = m_window.Codes().RunCodeDefinition(false, true);
    const CodebookModel *codebook = m_window.ProjectCodebook();
    if (index < 0 || index >= codebook->count() || !codebook->item(index).isCode())
        return;
    CodebookChanged = true;
    view->CodeList3->setText(codebook->item(index).text);
    AddCodeImage(codebook->item(index).text);
}

void PicturesController::ImageRemoveCodeBtnClick()
{
    TMMEditDlg *view = MMEditDlg;
    if (!MayCodePicture() || view->Marks.isEmpty())
        return;
    QSet<QString> visible;
    QStringList names;
    for (const MMLocationSet &shown : std::as_const(view->Marks)) {
        visible.insert(shown.name);
        names.append(shown.name);
    }
    const QList<CodeCodingCount> counts = CountCodingsPerCode(names);
    if (counts.isEmpty())
        return;
    TDelCodeDlg dialog(&m_window);
    dialog.Fill(counts, m_window.Coding().TakeCtrlKeyHeld() || view->CtrlHeld());
    view->SetCtrlHeld(false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList checked = dialog.CheckedCodes();
    const QSet<QString> codes(checked.cbegin(), checked.cend());
    QStringList lines = view->Memo1;
    // Only the areas the coder sees go: another coder's codings the coder may not see stay.
    const int removed = RemoveAreaCodes(lines, codes, [&visible](const QString &name) { return visible.contains(name); });
    if (removed == 0 || !writeImageInfo(lines, removed))
        return;
    view->SelectedIndex = -1;
    view->SelectedName.clear();
    view->NeedsRender = true;
    view->DrawFrame();
}

void PicturesController::ImageResizeClick()
{
    TMMEditDlg *view = MMEditDlg;
    if (view->SelectedName.isEmpty() || !MayCodePicture())
        return;
    const QString mark = view->SelectedName;
    TResizeGDlg *dialog = view->ResizeGDlg;
    if (dialog->isVisible()) {   // already nudging a mark: that one is stored when the window closes
        dialog->raise();
        return;
    }
    dialog->PictureSize = view->Buffer().size();
    const QPoint top = view->MarginR->mapToGlobal(QPoint(0, 0));
    dialog->move(dialog->x(), top.y());
    // However the tool window closes, the mark takes the frame it leaves.
    connect(dialog, &QDialog::finished, this, [this, mark] {
        m_window.RunCommand(ImageResize, [this, mark] { storeMarkRectangle(mark); });
    }, Qt::SingleShotConnection);
    dialog->show();
}

void PicturesController::storeMarkRectangle(const QString &mark)
{
    TMMEditDlg *view = MMEditDlg;
    QStringList lines = view->Memo1;
    const int index = AreaLineOfMark(lines, mark);
    if (index < 0 || !IsCodableFrame(view->SelectionFrame))
        return;
    view->SelectionFrame = view->SelectionFrame.normalized();
    lines[index] = AreaCodingLine(view->SelectionFrame, AreaMarkOf(lines.at(index)));
    if (lines == view->Memo1 || !writeImageInfo(lines, 0))
        return;
    view->NeedsRender = true;
    view->DrawFrame();
}

void PicturesController::setColourByCoder(bool byCoder)
{
    Bycode3->setChecked(!byCoder);
    Bycoder2->setChecked(byCoder);
    m_window.Codes().SetColoursByCoder(byCoder);
    m_window.Coding().ShowColourChoice(byCoder);
    m_window.Codes().GetColorList();
    m_window.Coding().RefreshMarks(&m_window, true);
    MMEditDlg->ColorByCoder = byCoder;
    MMEditDlg->RefreshGMarks();
}

void PicturesController::Bycode3Click()
{
    setColourByCoder(false);
}

void PicturesController::Bycoder2Click()
{
    setColourByCoder(true);
}

// ---- For the windows that show and code the picture's areas ---------------------------------------------

bool PicturesController::RemoveAreaCoding(const QString &markName, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    TMMEditDlg *view = MMEditDlg;
    if (!MayCodePicture())
        return fail(tr("The picture shown cannot be coded."));
    QStringList lines = view->Memo1;
    if (!RemoveAreaMark(lines, markName))
        return fail(tr("The coding is no longer in the picture."));
    // The main window has told why when the picture could not be written.
    if (!writeImageInfo(lines, 1))
        return fail(QString());
    if (view->SelectedName == markName) {
        view->SelectedIndex = -1;
        view->SelectedName.clear();
        view->SelectionFrame = {};
    }
    view->NeedsRender = true;
    view->DrawFrame();
    return true;
}

bool PicturesController::SelectPictureArea(const QString &markName)
{
    TMMEditDlg *view = MMEditDlg;
    if (!view || !PictureShown())
        return false;
    const bool shown = std::any_of(view->Marks.cbegin(), view->Marks.cend(),
                                   [&](const MMLocationSet &mark) { return mark.name == markName; });
    if (shown)
        view->GBookmarkSelect(markName);
    return shown;
}

int PicturesController::CodePictureAreas(const QStringList &markNames, const QString &code, QString *error)
{
    if (code.trimmed().isEmpty() || !PictureShown() || !MayCodePicture()) {
        if (error)
            *error = tr("The picture shown cannot be coded.");
        return -1;
    }
    TMMEditDlg *view = MMEditDlg;
    QStringList lines = view->Memo1;
    int coded = 0;
    for (const QString &mark : markNames) {
        const int line = AreaLineOfMark(lines, mark);
        if (line < 0)
            continue;
        lines.append(NewAreaCodingLine(GetRectangle(lines.at(line)), code.trimmed(), TodayNumber(), CoderName,
                                       NewRandomId()));
        ++coded;
    }
    if (coded == 0)
        return 0;
    // The main window has told why when the picture could not be written.
    if (!writeImageInfo(lines, coded))
        return -1;
    view->NeedsRender = true;
    view->DrawFrame();
    return coded;
}

QString PicturesController::EditAreaComment(const QString &markName)
{
    // The picture's comment command on that area, which names it anew.
    if (!MMEditDlg || AreaLineOfMark(MMEditDlg->Memo1, markName) < 0)
        return QString();
    if (MMEditDlg->SelectedName != markName)
        MMEditDlg->GBookmarkSelect(markName);
    if (MMEditDlg->SelectedName != markName)
        return QString();
    ImageCommentClick();
    return MMEditDlg->SelectedName;
}

// ---- Bringing a picture in -------------------------------------------------------------------------------

bool PicturesController::replaceCasePicture(const StoredPicture &picture)
{
    ImageRows *store = MMEditDlg->Store();
    const int field = DM ? DM->Table1.fieldIndex(m_window.CurrentDocumentVariable()) : -1;
    if (!store || field < 0)
        return false;
    const QString old = CurrentImageReference();
    QString reference;
    QString error;
    if (!store->AppendPicture(picture, &reference, &error)) {
        ShowError(tr("The picture could not be stored:") + u"\r\n"_s + error);
        return false;
    }
    // The case refers to the new row before the old one goes, so that a failure loses nothing.
    const bool posted = (DM->Table1.state() != DbfTable::State::Browse || DM->Table1.edit())
                        && DM->Table1.setBlob(field, reference.toUtf8()) && DM->Table1.post();
    if (!posted) {
        DM->Table1.cancel();
        (void)store->DeleteMMFile(reference);   // an unused picture is swept by the maintenance
        ShowError(tr("The picture could not be stored in this case."));
        MMEditDlg->Synchronize(old);
        return false;
    }
    if (!old.trimmed().isEmpty() && ImageKeyText(old) != ImageKeyText(reference))
        (void)store->DeleteMMFile(old);   // an unused picture is swept by the maintenance
    ProjectModified = true;
    MMEditDlg->SelectionFrame = {};
    MMEditDlg->LoadMMFile(reference, true);
    return true;
}

void PicturesController::Edit2Click()
{
    TMMEditDlg *view = MMEditDlg;
    if (!PictureShown() || view->Buffer().isNull())
        return;
    QDialog window(&m_window);
    window.setObjectName(u"ImageEditWindow"_s);
    window.setWindowTitle(m_window.CurrentDocumentVariable());
    if (const QScreen *screen = m_window.screen())
        window.resize(screen->availableGeometry().size() * 0.8);
    auto *body = new QWidget(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body);
    view->Attach(body, m_window.palette().color(QPalette::Window));
    // However the window closes, the view goes back to the image panel with the case's picture.
    const auto back = qScopeGuard([this, view] {
        view->Attach(m_imagePanel, m_window.palette().color(QPalette::Window));
        view->LoadMMFile(CurrentImageReference(), true);
    });
    window.exec();
}

void PicturesController::LoadButtonClick()
{
    if (!PictureEditable())
        return;
    if (!MMEditDlg->Buffer().isNull() && !AskYesNo(tr("Do you want to replace the existing image?")))
        return;
    QString file;
    if (!PromptOpenFile(tr("Open"), DialogStartFolder(FileDialogKind::Pictures), pictureFilter(), file) || file.isEmpty())
        return;
    RememberDialogFolder(FileDialogKind::Pictures, file);
    ReplaceCasePictureWithFile(file);
}

void PicturesController::ReplaceCasePictureWithFile(const QString &file)
{
    StoredPicture picture;
    if (!EncodePictureFile(file, &picture)) {
        ShowInfo(tr("%1 cannot be imported!").arg(QFileInfo(file).fileName()));
        return;
    }
    (void)replaceCasePicture(picture);   // a failure is told there
}

void PicturesController::PasteBtnClick()
{
    if (!PictureEditable())
        return;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage())
        return;
    if (!MMEditDlg->Buffer().isNull() && !AskYesNo(tr("Do you want to replace the existing image?")))
        return;
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) {
        ShowInfo(tr("The clipboard holds no picture that can be pasted."));
        return;
    }
    (void)replaceCasePicture(EncodePictureImage(image));   // a failure is told there
}

// ---- Copy, save, print -----------------------------------------------------------------------------------

void PicturesController::CopyChartClick()
{
    MMEditDlg->PopupMenu2Popup(false);
    QWidget *button = MMEditDlg->MMToolBar->widgetForAction(MMEditDlg->CopyChart);
    const QPoint at = button ? button->mapToGlobal(QPoint(button->width(), button->height())) : QCursor::pos();
    MMEditDlg->PopupMenu2->popup(at);
}

void PicturesController::Copyasbitmap1Click()
{
    const QImage shown = MMEditDlg->ShownPicture();
    if (!shown.isNull())
        QGuiApplication::clipboard()->setImage(shown);
}

void PicturesController::Copyselectedarea1Click()
{
    // The clean picture, without the frame line and the highlighting drawn on the shown one.
    const QImage picture = MMEditDlg->Buffer();
    const QRect area = SelectedAreaRect(MMEditDlg->SelectionFrame, picture.size());
    if (!area.isEmpty())
        QGuiApplication::clipboard()->setImage(picture.copy(area));
}

void PicturesController::SaveImageClick()
{
    const QImage shown = MMEditDlg->ShownPicture();
    if (!shown.isNull())
        SavePicture(shown);
}

void PicturesController::PrintImageClick()
{
    const QImage shown = MMEditDlg->ShownPicture();
    if (!shown.isNull())
        PrintGraphic(shown);
}

// ---- Turning and resizing --------------------------------------------------------------------------------

void PicturesController::RotateLeftClick()
{
    transformPicture(PictureTransform::TurnLeft);
}

void PicturesController::RotateRightClick()
{
    transformPicture(PictureTransform::TurnRight);
}

void PicturesController::Rotate180Click()
{
    transformPicture(PictureTransform::Turn180);
}

void PicturesController::BtnResizeClick()
{
    if (!PictureEditable() || MMEditDlg->Buffer().isNull())
        return;
    if (!AskYesNo(tr("Are you sure you want to resize this image?")))
        return;
    transformPicture(PictureTransform::Resize);
}

void PicturesController::transformPicture(PictureTransform transform)
{
    TMMEditDlg *view = MMEditDlg;
    const QString reference = CurrentImageReference();
    ImageRows *store = view->Store();
    if (!PictureEditable() || view->Buffer().isNull() || !store || !store->Locate(reference))
        return;
    const QImage original = view->Buffer();
    const QSize oldSize = original.size();
    const PictureKind kind = view->LoadedKind;
    const int quality = kind == PictureKind::Jpeg ? EstimateJpegQuality(store->Content()) : -1;

    // The shown picture is made clean: no selection, no highlighting, no frame.
    view->SelectedIndex = -1;
    view->SelectedName.clear();
    view->ShowAreas->setChecked(false);
    view->GrHighLight->SetOn(false);
    view->SelectionFrame = {};
    view->DrawFrame();

    QImage changed = original;
    if (transform == PictureTransform::Resize) {
        if (!ResizeImageDlg)
            ResizeImageDlg = new TFrmResizeImage(&m_window);
        if (!ResizeImageDlg->ResizeGraphic(changed))
            return;
    } else {
        changed = TurnPicture(original, TurnDegrees(transform));
    }
    if (changed.isNull())
        return;

    QStringList lines = store->InfoLines();
    if (lines.isEmpty())
        return;
    const QStringList size = lines.at(0).split(u'\t');
    lines[0] = size.value(0) + u'\t' + QString::number(changed.width()) + u'\t' + QString::number(changed.height());
    TransformAreaLines(lines, transform, oldSize, changed.size());

    QString error;
    StoredPicture stored{kind, EncodePictureAs(kind, changed, quality, &error), changed.size()};
    if (stored.content.isEmpty() || !store->ReplacePicture(stored, lines, &error)) {
        ShowError(tr("The changed picture could not be stored:") + u"\r\n"_s + error);
        view->LoadMMFile(reference, false);
        return;
    }
    ProjectModified = true;
    view->LoadMMFile(reference, false);
    view->RefreshGMarks();
}
