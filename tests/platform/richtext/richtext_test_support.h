/*
 * Turns a short text notation into a QTextDocument and a document back into that notation, so that
 * a test can compare whole documents as strings. BuildDocument writes marks, hidden text and
 * pictures as single object replacement characters whose character format carries the meaning.
 * Describe walks the blocks in document order and has DescribeBlock read those formats back.
 * Tables can be described but not built from a spec.
 */
#pragma once

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/text_objects.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTextTable>

// A readable notation for documents with marks, so that a test states the whole document at once:
//   "[A>" a bookmark A starts, "<A]" it ends, "[@url>" and "<@url]" a hyperlink, "{v:text}" hidden
//   text, "{img}" a picture, "{pict}" a kept picture, "|" a paragraph break.
// Describe gives a document in the same notation (tables: "(" cells separated by "/" rows by "//" ")").

inline void BuildDocument(QTextDocument *document, const QString &spec)
{
    document->clear();
    QTextCursor cursor(document);
    qsizetype i = 0;
    while (i < spec.size()) {
        const QChar ch = spec.at(i);
        if (ch == u'|') {
            cursor.insertBlock();
            ++i;
            continue;
        }
        if (ch == u'[' || ch == u'<') {
            const QChar close = ch == u'[' ? u'>' : u']';
            const qsizetype end = spec.indexOf(close, i + 1);
            // An opener without its closer gives -1 here and falls through to the plain text
            // branch, so "a<b" stays as written.
            if (end > i) {
                QString name = spec.mid(i + 1, end - i - 1);
                MarkKind kind = MarkKind::Bookmark;
                if (name.startsWith(u'@')) {
                    kind = MarkKind::Hyperlink;
                    name = name.mid(1);
                }
                // After an object has been inserted, the format at the cursor is that of the
                // object. It goes through PlainTextFormat before it serves as the base of the next
                // mark.
                cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                                  MarkObjectFormat(kind, ch == u'[' ? MarkEdge::Start : MarkEdge::End, name,
                                                   PlainTextFormat(cursor.charFormat())));
                i = end + 1;
                continue;
            }
        }
        if (ch == u'{') {
            const qsizetype end = spec.indexOf(u'}', i + 1);
            const QString inner = spec.mid(i + 1, end - i - 1);
            if (inner.startsWith(u"v:")) {
                cursor.insertText(QString(QChar::ObjectReplacementCharacter), HiddenTextFormat(inner.mid(2)));
            } else if (inner == u"pict") {
                QTextCharFormat kept;
                kept.setObjectType(TextObject::KeptPicture);
                kept.setProperty(TextObject::KeptPictureRtfProperty, QByteArray("{\\pict\\wmetafile8\\picw10\\pich10 0102}"));
                cursor.insertText(QString(QChar::ObjectReplacementCharacter), kept);
            } else {
                // Whatever else stands in the braces, "img" included, becomes an image. No image
                // resource is added under the name, since DescribeBlock asks just for the type of
                // the format.
                QTextImageFormat image;
                image.setName(QStringLiteral("test-image"));
                cursor.insertText(QString(QChar::ObjectReplacementCharacter), image);
            }
            i = end + 1;
            continue;
        }
        cursor.insertText(QString(ch), PlainTextFormat(cursor.charFormat()));
        ++i;
    }
}

// Goes character by character, because Qt joins neighbours of equal format into one fragment: two
// equal pictures in a row form a fragment of length 2 and must still give "{img}{img}".
inline QString DescribeBlock(const QTextBlock &block)
{
    QString out;
    MarkObjectInfo info;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        for (int n = 0; n < fragment.length(); ++n) {
            if (IsMarkObject(format, &info)) {
                const QString name = (info.kind == MarkKind::Hyperlink ? QStringLiteral("@") : QString()) + info.name;
                out += info.edge == MarkEdge::Start ? u'[' + name + u'>' : u'<' + name + u']';
            } else if (IsHiddenText(format)) {
                out += QStringLiteral("{v:") + format.stringProperty(TextObject::HiddenTextProperty) + u'}';
            } else if (IsKeptPicture(format)) {
                out += QStringLiteral("{pict}");
            } else if (format.isImageFormat()) {
                out += QStringLiteral("{img}");
            } else {
                out += fragment.text().at(n);
            }
        }
    }
    return out;
}

inline QString Describe(const QTextDocument *document)
{
    QString out;
    // A flag rather than a test for an empty out: an empty first paragraph adds nothing to out,
    // yet the next one still needs its "|".
    bool first = true;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextCursor probe(block);
        // The blocks of table cells stand in the same chain as ordinary blocks, so all but one of
        // them are skipped. The position is compared too, because a first cell of two paragraphs
        // has two blocks at row 0, column 0.
        if (QTextTable *table = probe.currentTable()) {
            // The whole table at once, at its first cell.
            if (table->cellAt(block.position()).row() != 0 || table->cellAt(block.position()).column() != 0
                || block.position() != table->cellAt(0, 0).firstPosition())
                continue;
            out += first ? QString() : QStringLiteral("|");
            out += u'(';
            for (int row = 0; row < table->rows(); ++row) {
                if (row)
                    out += QStringLiteral("//");
                for (int column = 0; column < table->columns(); ++column) {
                    if (column)
                        out += u'/';
                    const QTextTableCell cell = table->cellAt(row, column);
                    // cellAt returns the spanning cell for each place it covers. With a cell two
                    // columns wide at (0, 0), cellAt(0, 1) reports column 0, and the place is
                    // written as "^".
                    if (cell.row() != row || cell.column() != column) {
                        out += u'^';
                        continue;
                    }
                    bool firstBlock = true;
                    // An empty last paragraph begins exactly at lastPosition, so the + 1 is needed
                    // for its "|" to appear.
                    for (QTextBlock b = document->findBlock(cell.firstPosition());
                         b.isValid() && b.position() < cell.lastPosition() + 1; b = b.next()) {
                        if (!firstBlock)
                            out += u'|';
                        out += DescribeBlock(b);
                        firstBlock = false;
                    }
                }
            }
            out += u')';
            first = false;
            continue;
        }
        if (!first)
            out += u'|';
        out += DescribeBlock(block);
        first = false;
    }
    return out;
}

// A file that cannot be opened gives the same empty array as an empty file. ReadRtf refuses empty
// input, so a test with a missing fixture fails at its check of ok.
inline QByteArray ReadFixture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
