#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// Where files dropped on the main window land and what is handed over, decided without widgets:
// TMain::WMDropFiles reads the drop and the controls' places, asks these functions and acts.

// True when the name's extension, upper-cased, is one of DOC, DOCX, PDF, TXT, HTML, RTF, HTM.
bool IsDocumentFileName(const QString &fileName);
// True when the name's extension, upper-cased, is one of BMP, WMF, JPG, PNG.
bool IsImageFileName(const QString &fileName);

// True when point lies in a control whose client area starts at origin and is size wide and high,
// edges included.
bool DropPointInControl(const QPoint &point, const QRect &clientArea);

// The part of the window a drop lands on.
enum class DropTarget { Ignored, CaseList, Document, Image };

// What the window looks like at the moment of the drop, in global coordinates.
struct DropScene
{
    bool projectOpen = false;
    bool casesPaneShown = false;
    QRect caseListArea;            // the flat case grid's client area, which the case tree shares
    bool documentPanelShown = false;
    QRect documentArea;            // the document editor's client area
    bool imagePanelShown = false;
    QRect imageArea;               // the image view's client area
};

// The target of a drop at point: nothing without a project or while the cases pane is hidden; else
// the case list, the document editor (while its panel is shown) or the image view (while shown).
DropTarget DecideDropTarget(const DropScene &scene, const QPoint &point);

// Files dropped on the case list: those that are documents or pictures, and the others, refused.
struct CaseListDrop
{
    QStringList accepted;
    QStringList refused;
    // "Unknown file extension" with each refused name after a line break; '' when none was refused.
    QString refusalText() const;
    // Nothing is appended when any file was refused.
    bool appends() const { return refused.isEmpty() && !accepted.isEmpty(); }
};
CaseListDrop SortCaseListDrop(const QStringList &files);

// What a drop on the document view or the image view does before anything is replaced.
enum class SingleDropStep {
    Refused,        // the shown document may not be changed: nothing happens
    TooMany,        // "Cannot drop more than one document"
    UnknownKind,    // "Unknown file extension"
    Ask,            // the view holds something: ask before replacing it
    Replace,        // replace without asking
};

// The shown document or picture and whether it may be replaced.
struct SingleDropView
{
    bool editable = false;   // the coder may modify documents and the variable is not read-only
    bool hasContent = false; // the view holds text or a picture
};

SingleDropStep DecideDocumentDrop(const QStringList &files, const SingleDropView &view);
SingleDropStep DecideImageDrop(const QStringList &files, const SingleDropView &view);

// The steps of replacing the current case's picture by a dropped picture file, in the order that
// keeps the old picture until the new one is safe: store the new one (its reference, '' when the file
// could not be read), write the reference into the case and post it, and only then delete the old row
// (its key from the old reference; a failure there leaves an unused row, which Pack datafile removes).
struct PictureReplaceSteps
{
    std::function<QString(const QString &file)> storePicture;   // the new image reference, '' on failure
    std::function<bool(const QString &reference)> writeReference;
    std::function<void(const QString &reference)> deleteStoredPicture;
    std::function<void(const QString &file)> reportUnreadable;
};
// Returns true when the new picture is stored and referenced. oldReference is the first line of the
// view's picture description ("IMG=..."), '' when the case holds none. A picture that could not be
// stored or referenced leaves the old one as it was.
bool ReplacePicture(const QString &file, const QString &oldReference, const PictureReplaceSteps &steps);

// The key of an image reference: the text after "IMG=" up to the first TAB.
QString PictureKeyOfReference(const QString &reference);
