#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ImageRows;
class QAction;
class QDropEvent;
class QMenu;
class QTreeWidgetItem;
class QWidget;
class TFrmResizeImage;
class TMain;
class TMMEditDlg;
class TTreeCombo;
struct StoredPicture;
enum class PictureTransform;

// The pictures of the main window: the image view MMEditDlg in the panel the document area shows for a picture
// variable, coding areas of the picture (the view's coding bar, codes dragged or double-clicked from the
// codebook), the coding menu of an area mark ImagePopupCoding, and the Image menu's picture commands (import,
// paste, copy, save, print, turn, scale, edit, highlight, zoom) that keep the area codings on the picture.
// The window makes it before its widgets; the document area places ImagePanel().
class PicturesController : public QObject
{
    Q_OBJECT
public:
    explicit PicturesController(TMain &window);

    // Builds the image view and the picture commands; the window's menus and panels exist.
    void createPictureCommands();

    // The panel the document area shows in place of the editor while the document variable holds pictures.
    QWidget *ImagePanel() const { return m_imagePanel; }
    // The panel is shown: the current document is a picture.
    bool PictureShown() const;
    // The image view's code box; null before the view is built.
    TTreeCombo *CodeBox() const;
    // The open project's picture store; null without an open side database.
    ImageRows *PictureStore() const;
    // Selects the visible area mark of that name and frames it; otherwise the view says it was not found.
    void GBookmarkSelect(const QString &name);
    // The image view's tool bar and coding bar follow the Image menu's "View toolbar" and "View coding bar".
    void ShowBars(bool toolBar, bool codingBar);

    // The current case's value of the current document variable when that variable holds pictures.
    QString CurrentImageReference() const;
    // Attaches the image view to ImagePanel and shows the current case's picture.
    void LoadImageDocument();
    // For the code-mark refresh: the image row follows the current case (Synchronize) and the image
    // marks are drawn again (RefreshGMarks).
    void RefreshImageMarks();
    // Empties the image view (the project closed).
    void ClearImageView();
    // The current picture may be replaced or changed: an editable image variable of a current case.
    bool PictureEditable() const;
    // The image view holds a picture.
    bool HoldsPicture() const;
    // Codes the image view's frame (at least 1 × 1) with code; Ctrl keeps the frame for another code.
    void AddCodeImage(const QString &code);
    // A code dragged over the picture: true when it may be dropped there; a drop codes the frame with it.
    bool ThePictureDragOver(const QDropEvent *event) const;
    void ThePictureDragDrop(const QDropEvent *event);
    // The picture file becomes the current case's picture ("%1 cannot be imported!" when unreadable); the
    // old picture goes only once the new one is stored.
    void ReplaceCasePictureWithFile(const QString &file);

    // For the windows that show and code the areas of the shown picture (the main window's services).
    // Removes the area coding of that name; false with the reason in error ('' when it was told already).
    bool RemoveAreaCoding(const QString &markName, QString *error);
    // Selects the area coding of that name when the view shows it.
    bool SelectPictureArea(const QString &markName);
    // Codes the areas of the area codings named with code; the number coded, -1 on failure.
    int CodePictureAreas(const QStringList &markNames, const QString &code, QString *error);
    // The comment command on the area coding of that name; the name it has afterwards, '' when not shown.
    QString EditAreaComment(const QString &markName);

private:
    TMain &m_window;
    QWidget *m_imagePanel = nullptr;
    TMMEditDlg *MMEditDlg = nullptr;
    TFrmResizeImage *ResizeImageDlg = nullptr;
    QAction *Pastebitmap1 = nullptr;          // Image > "Paste Bitmap"
    QAction *Highlight1 = nullptr;            // Image > "Highlight...": the highlight settings
    QAction *ImageCodeBtn1 = nullptr;
    QAction *ImageCodePlusBtn1 = nullptr;     // the picture coding bar's "New code and apply"
    QAction *ImageRemoveCodeBtn1 = nullptr;   // its "Remove codes"
    QMenu *ImagePopupCoding = nullptr;
    QAction *ImageDeletebookmark = nullptr;   // "Remove coding"
    QAction *ImageComment = nullptr;          // "Comment..."
    QAction *ImageResize = nullptr;           // "Resize..."
    QAction *ImageRecodeto = nullptr;         // "Recode to..."
    QAction *Bycode3 = nullptr;
    QAction *Bycoder2 = nullptr;
    QAction *ImageLeavemenu = nullptr;
    QMenu *ImageFile1 = nullptr;
    QAction *Load1 = nullptr;                 // Image > File > "Import..."
    QAction *ImageRotateLeft1 = nullptr;
    QAction *ImageRotateRight1 = nullptr;
    QAction *ImageRotate1801 = nullptr;
    QAction *Scalle1 = nullptr;               // Image > "Scale..."
    QAction *Edit2 = nullptr;                 // Image > "Edit"
    QMenu *ImageZoom1 = nullptr;              // Image > Zoom
    QList<QAction *> ImageZoomItems;
    QAction *Fittowindow1 = nullptr;
    QAction *Zoomin1 = nullptr;
    QAction *Zoomout1 = nullptr;

    QAction *addMenuAction(QMenu *menu, const QString &name, const QString &text);
    void createImageCommands();
    void createZoomCommands();
    // The Image menu opens: each item follows the picture shown and the clipboard.
    void ImageMenuClick();
    // "Pack datafile": the pictures that no case refers to are deleted.
    void PackMMTable();
    void Highlight1Click();
    // Area codings may be added or removed: the coder's rights and a picture with its row shown.
    bool MayCodePicture() const;
    // Writes the picture row's info lines, counting counted changes; false after showing why.
    bool writeImageInfo(const QStringList &lines, int counted);
    void ImageCodeBtnClick();
    // The image view's code box shows a code: a category gives its first code, a path loses its categories.
    void CodeList3ItemSelectedChange(QTreeWidgetItem *item);
    void CodeList3SelectionChange();
    void ImageDeletebookmarkClick();
    // "Comment..." of the area menu and a click on an area's comment box: the comment and memo type of the
    // selected area coding (shown only, without the rights to change codings).
    void ImageCommentClick();
    // "Recode to...": the selected area coding takes a code chosen in the code selection tree.
    void ImageRecodetoClick();
    // "New code and apply": a new code from the code definition, and the frame coded with it.
    void ImageCodePlusBtnClick();
    // "Remove codes": every area coding the coder sees of the codes checked in "Delete segment codes".
    void ImageRemoveCodeBtnClick();
    // Opens the frame nudge tool window; when it closes the selected mark takes the frame.
    void ImageResizeClick();
    void storeMarkRectangle(const QString &mark);
    void Bycode3Click();
    void Bycoder2Click();
    void setColourByCoder(bool byCoder);
    // Image > "Edit": the image view in a window of its own, modal; it returns to the image panel after.
    void Edit2Click();
    void LoadButtonClick();
    void PasteBtnClick();
    // Stores picture as the case's new picture; the old row goes only once the case refers to the new one.
    bool replaceCasePicture(const StoredPicture &picture);
    void CopyChartClick();
    void Copyasbitmap1Click();
    void Copyselectedarea1Click();
    void SaveImageClick();
    void PrintImageClick();
    void RotateLeftClick();
    void RotateRightClick();
    void Rotate180Click();
    void BtnResizeClick();
    void transformPicture(PictureTransform transform);
    // Image > Zoom items: the image view's zoom percentage.
    void AdjustZoom(int percent);
    void Fittowindow1Click();
    void Zoomin1Click();
    void Zoomout1Click();
};
