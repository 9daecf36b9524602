#include "exchange/document_conversion.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/text_objects.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

using namespace Qt::StringLiterals;

namespace {

// A document read whole into memory: a file larger than this is no document anybody imports.
constexpr qint64 kLargestDocument = 256 * 1024 * 1024;

enum class Kind { None, Rtf, Text, Html };

Kind kindOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"rtf"_s)
        return Kind::Rtf;
    if (suffix == u"txt"_s)
        return Kind::Text;
    if (suffix == u"htm"_s || suffix == u"html"_s)
        return Kind::Html;
    return Kind::None;
}

void removeImages(QTextDocument *document)
{
    // Walk backwards so that removing a picture does not move the ones still to come.
    QList<int> positions;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && (fragment.charFormat().isImageFormat() || IsKeptPicture(fragment.charFormat()))) {
                for (int i = 0; i < fragment.length(); ++i)
                    positions.append(fragment.position() + i);
            }
        }
    }
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        cursor.setPosition(*it);
        cursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

} // namespace

bool CanConvertDocumentFile(const QString &fileName)
{
    return kindOf(fileName) != Kind::None;
}

bool ConvertDocumentFile(QTextDocument *document, const QString &fileName, bool removeFormatting, bool removePictures)
{
    if (!document)
        return false;
    document->clear();
    const Kind kind = kindOf(fileName);
    if (kind == Kind::None)
        return false;
    QFile file(fileName);
    if (file.size() > kLargestDocument || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    DocumentFormat format = DocumentFormat::Auto;
    if (kind == Kind::Text)
        format = DocumentFormat::Ansi;
    else if (kind == Kind::Html)
        format = DocumentFormat::Html;
    const RtfReadResult read = LoadDocument(document, data, format);
    if (!read.ok && format != DocumentFormat::Ansi && format != DocumentFormat::Html) {
        document->clear();
        return false;
    }
    if (removeFormatting) {
        const QString text = DocumentToPlainText(document);
        DocumentFromPlainText(document, text);
    } else if (removePictures) {
        removeImages(document);
    }
    return !document->isEmpty();
}
