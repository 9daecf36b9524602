/*
 * Decides what a file drop does, from plain values and without touching a widget. The drop point
 * is first matched to a target; the file names are then sorted for the case list, or checked as a
 * single file for the document or image view. Replacing a picture runs through callbacks, whose
 * order makes sure that the case never refers to a deleted picture row.
 */
#include "mainwin/drop_decisions.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions here the translation context "TMain", so tr() finds the texts listed
// under that class.
struct TMainText
{
    Q_DECLARE_TR_FUNCTIONS(TMain)
};

// The name's extension in upper case framed by dots (".DOCX."), '' without one. Only the file name
// counts: a dot in a folder name is no extension.
QString framedExtension(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0 || dot == name.size() - 1)
        return QString();
    return name.mid(dot).toUpper() + u'.';
}

// The dots on both sides force a whole match: "a.docx" gives ".DOCX.", which is in the list, while
// "a.do" gives ".DO.", which is not, although ".DO" begins several entries.
bool extensionIn(const QString &fileName, const QString &list)
{
    const QString extension = framedExtension(fileName);
    // A framed extension is at least ".XY.": a bare dot never matches.
    return extension.size() >= 4 && list.contains(extension);
}

} // namespace

bool IsDocumentFileName(const QString &fileName)
{
    return extensionIn(fileName, u".DOC.DOCX.PDF.TXT.HTML.RTF.HTM."_s);
}

bool IsImageFileName(const QString &fileName)
{
    return extensionIn(fileName, u".BMP.WMF.JPG.PNG."_s);
}

bool DropPointInControl(const QPoint &point, const QRect &clientArea)
{
    // A default QRect has no size but would still take the point (0, 0), because the edges count
    // as inside.
    if (clientArea.isNull())
        return false;
    // left() + width() lies one past QRect::right(): with left 10 and width 100, x from 10 to 110
    // is accepted.
    return point.x() >= clientArea.left() && point.x() <= clientArea.left() + clientArea.width()
           && point.y() >= clientArea.top() && point.y() <= clientArea.top() + clientArea.height();
}

DropTarget DecideDropTarget(const DropScene &scene, const QPoint &point)
{
    if (!scene.projectOpen || !scene.casesPaneShown)
        return DropTarget::Ignored;
    // Tested first, so a point on an edge shared with another area goes to the case list.
    if (DropPointInControl(point, scene.caseListArea))
        return DropTarget::CaseList;
    if (scene.documentPanelShown && DropPointInControl(point, scene.documentArea))
        return DropTarget::Document;
    if (scene.imagePanelShown && DropPointInControl(point, scene.imageArea))
        return DropTarget::Image;
    return DropTarget::Ignored;
}

QString CaseListDrop::refusalText() const
{
    if (refused.isEmpty())
        return QString();
    QString text = TMainText::tr("Unknown file extension");
    for (const QString &name : refused)
        text += u"\r\n"_s + name;
    return text;
}

CaseListDrop SortCaseListDrop(const QStringList &files)
{
    CaseListDrop drop;
    for (const QString &file : files) {
        if (IsDocumentFileName(file) || IsImageFileName(file))
            drop.accepted.append(file);
        else
            drop.refused.append(file);
    }
    return drop;
}

namespace {

SingleDropStep decideSingle(const QStringList &files, const SingleDropView &view, bool (*kindTest)(const QString &))
{
    if (!view.editable)
        return SingleDropStep::Refused;
    // The count is tested before the kind: two files give TooMany whatever their extensions, and
    // an empty list is Refused.
    if (files.size() != 1)
        return files.isEmpty() ? SingleDropStep::Refused : SingleDropStep::TooMany;
    if (!kindTest(files.constFirst()))
        return SingleDropStep::UnknownKind;
    return view.hasContent ? SingleDropStep::Ask : SingleDropStep::Replace;
}

} // namespace

SingleDropStep DecideDocumentDrop(const QStringList &files, const SingleDropView &view)
{
    return decideSingle(files, view, &IsDocumentFileName);
}

SingleDropStep DecideImageDrop(const QStringList &files, const SingleDropView &view)
{
    return decideSingle(files, view, &IsImageFileName);
}

QString PictureKeyOfReference(const QString &reference)
{
    // "IMG=12", a TAB and more text give "12"; a reference without the prefix is taken as the key
    // itself.
    QString key = reference.section(u'\t', 0, 0);
    if (key.startsWith(u"IMG="_s, Qt::CaseInsensitive))
        key = key.mid(4);
    return key.trimmed();
}

bool ReplacePicture(const QString &file, const QString &oldReference, const PictureReplaceSteps &steps)
{
    const QString reference = steps.storePicture(file);
    if (reference.isEmpty()) {
        if (steps.reportUnreadable)
            steps.reportUnreadable(file);
        return false;
    }
    // storePicture, writeReference and deleteStoredPicture must be set, since they are called
    // without a test; only reportUnreadable may be empty.
    if (!steps.writeReference(reference)) {
        // The case still refers to its old picture: the new row would be lost, so it goes.
        steps.deleteStoredPicture(reference);
        return false;
    }
    // An empty key means that the case had no picture, so there is no old row to delete.
    if (!PictureKeyOfReference(oldReference).isEmpty())
        steps.deleteStoredPicture(oldReference);
    return true;
}
