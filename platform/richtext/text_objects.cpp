/*
 * Builds the character formats that turn an object character into a mark or hidden text, and tests
 * formats for the object types. Both builders pass their base through PlainTextFormat first, so
 * data of a neighbouring object cannot leak into the new one. PlainTextFormat and
 * CarriesObjectData walk the same range of property numbers. PngBytesOfResource stands apart: it
 * turns an image resource of a document into PNG bytes.
 */
#include "platform/richtext/text_objects.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace {
// The loops over this range rely on the enum numbering its properties without gaps. A property
// added after the last one here is neither cleared nor noticed until the upper bound moves with
// it.
constexpr int firstObjectProperty = TextObject::MarkKindProperty;
constexpr int lastObjectProperty = TextObject::KeptPictureHeightProperty;
} // namespace

QTextCharFormat MarkObjectFormat(MarkKind kind, MarkEdge edge, const QString &name, const QTextCharFormat &base)
{
    QTextCharFormat format = PlainTextFormat(base);
    format.setObjectType(TextObject::Mark);
    format.setProperty(TextObject::MarkKindProperty, int(kind));
    format.setProperty(TextObject::MarkEdgeProperty, int(edge));
    format.setProperty(TextObject::MarkNameProperty, name);
    return format;
}

bool IsMarkObject(const QTextFormat &format, MarkObjectInfo *info)
{
    if (format.objectType() != TextObject::Mark)
        return false;
    if (info) {
        // A missing or unknown number reads as Bookmark, because intProperty gives 0 for an absent
        // property; the edge below falls back to Start in the same way.
        info->kind = format.intProperty(TextObject::MarkKindProperty) == int(MarkKind::Hyperlink)
            ? MarkKind::Hyperlink : MarkKind::Bookmark;
        info->edge = format.intProperty(TextObject::MarkEdgeProperty) == int(MarkEdge::End)
            ? MarkEdge::End : MarkEdge::Start;
        info->name = format.stringProperty(TextObject::MarkNameProperty);
    }
    return true;
}

QTextCharFormat HiddenTextFormat(const QString &text, const QTextCharFormat &base)
{
    QTextCharFormat format = PlainTextFormat(base);
    format.setObjectType(TextObject::HiddenText);
    format.setProperty(TextObject::HiddenTextProperty, text);
    return format;
}

bool IsHiddenText(const QTextFormat &format)
{
    return format.objectType() == TextObject::HiddenText;
}

bool IsKeptPicture(const QTextFormat &format)
{
    return format.objectType() == TextObject::KeptPicture;
}

QTextCharFormat PlainTextFormat(const QTextCharFormat &format)
{
    QTextCharFormat plain = format;
    plain.clearProperty(QTextFormat::ObjectType);
    plain.clearProperty(QTextFormat::ObjectIndex);
    plain.clearProperty(QTextFormat::ImageName);
    plain.clearProperty(QTextFormat::ImageWidth);
    plain.clearProperty(QTextFormat::ImageHeight);
    plain.clearProperty(QTextFormat::ImageQuality);
    for (int id = firstObjectProperty; id <= lastObjectProperty; ++id)
        plain.clearProperty(id);
    return plain;
}

bool CarriesObjectData(const QTextFormat &format)
{
    // hasProperty asks whether the property is present, so an object type stored as 0 counts as
    // well.
    if (format.hasProperty(QTextFormat::ObjectType) || format.hasProperty(QTextFormat::ImageName))
        return true;
    for (int id = firstObjectProperty; id <= lastObjectProperty; ++id) {
        if (format.hasProperty(id))
            return true;
    }
    return false;
}

QByteArray PngBytesOfResource(const QTextDocument *document, const QUrl &url, QSize *pixels)
{
    const QVariant resource = document->resource(QTextDocument::ImageResource, url);
    QImage image;
    // A resource of another type, or bytes that do not load as an image, leaves the image null and
    // gives the empty result below.
    if (resource.userType() == QMetaType::QImage)
        image = resource.value<QImage>();
    else if (resource.userType() == QMetaType::QPixmap)
        image = resource.value<QPixmap>().toImage();
    else if (resource.userType() == QMetaType::QByteArray)
        image.loadFromData(resource.toByteArray());
    if (image.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The size is written on success only; otherwise the caller's value stays as it was.
    if (pixels)
        *pixels = image.size();
    return bytes;
}
