#pragma once

#include <QString>
#include <QTextFormat>

class QTextDocument;
class QUrl;
class QSize;

// The inline objects of a document: the start and end objects of bookmarks (coding marks) and
// hyperlinks, runs of hidden text, and pictures kept as they were read because they cannot be shown.
// Each is one U+FFFC character whose character format names the object type and carries its data.

enum class MarkKind { Bookmark = 0, Hyperlink = 1 };
enum class MarkEdge { Start = 0, End = 1 };

namespace TextObject {

// Object types (QTextFormat::objectType()).
inline constexpr int Mark = QTextFormat::UserObject + 1;
inline constexpr int HiddenText = QTextFormat::UserObject + 2;
inline constexpr int KeptPicture = QTextFormat::UserObject + 3;

// Properties of the object formats.
enum Property {
    MarkKindProperty = QTextFormat::UserProperty + 1,   // int, MarkKind
    MarkEdgeProperty,                                   // int, MarkEdge
    MarkNameProperty,                                   // QString
    HiddenTextProperty,                                 // QString, the hidden characters
    PictureDataProperty,                                // QByteArray: PNG or JPEG bytes of a shown picture
    PictureKindProperty,                                // QString: "png" or "jpeg"
    PicturePixelWidthProperty,                          // int, the picture's own width in pixels
    PicturePixelHeightProperty,                         // int
    KeptPictureRtfProperty,                             // QByteArray: the picture's RTF group, written back as read
    KeptPictureWidthProperty,                           // qreal, display width in pixels
    KeptPictureHeightProperty,                          // qreal
};

} // namespace TextObject

// What an object character is.
struct MarkObjectInfo {
    MarkKind kind = MarkKind::Bookmark;
    MarkEdge edge = MarkEdge::Start;
    QString name;
};

// Returns the format of a start or end object, built on the text format base so that the line keeps
// its height.
QTextCharFormat MarkObjectFormat(MarkKind kind, MarkEdge edge, const QString &name,
                                 const QTextCharFormat &base = QTextCharFormat());
// Returns whether the format is that of a bookmark or hyperlink object; fills info when given.
bool IsMarkObject(const QTextFormat &format, MarkObjectInfo *info = nullptr);
// Returns the format of a hidden-text object holding text.
QTextCharFormat HiddenTextFormat(const QString &text, const QTextCharFormat &base = QTextCharFormat());
bool IsHiddenText(const QTextFormat &format);
bool IsKeptPicture(const QTextFormat &format);
// Returns the format without object type and object data: the format plain text typed next to an
// object should have.
QTextCharFormat PlainTextFormat(const QTextCharFormat &format);
// Returns whether the format carries object data that plain text must not inherit.
bool CarriesObjectData(const QTextFormat &format);

// The picture a document holds as a resource under url (from HTML or the clipboard), as PNG bytes;
// empty when there is none. pixels receives its size.
QByteArray PngBytesOfResource(const QTextDocument *document, const QUrl &url, QSize *pixels = nullptr);
