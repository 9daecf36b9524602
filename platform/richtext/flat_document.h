#pragma once

#include "platform/richtext/rich_text_document.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A stored RTF document read straight from its bytes into its text and its bookmarks, at the positions
// the document model (ReadRtf into a QTextDocument) gives them, without building the model: for the walks
// that read every document of a project only for its words and codings.
//
// It reads only the documents it can lay out exactly as the model does: plain paragraphs of text with line
// breaks, tabs, special characters, "\uN" and "\'hh" in any code page, bookmarks, and the destinations the
// model passes over. A document that holds anything else answers nothing, and the caller reads it into the
// model instead:
//   - text that is not RTF (HTML, plain text);
//   - hidden text, fields, pictures and tables (each an object or a frame of the model);
//   - characters that the model makes into paragraph ends or frames (CR, LF, U+2029, U+FDD0, U+FDD1 in the
//     text) and the characters 2 and 3 in the text, which a plain text could not tell from mark objects;
//   - any text the model would read as incomplete: broken escapes, unbalanced groups, text after the end,
//     groups nested too deeply, a cut control word or binary data.
struct FlatDocument
{
    // One character for each position of the model: the text as it stands, a bookmark's start object as
    // character 2 and its end object as character 3 (paired or not), a line break as U+2028 and the end of
    // every paragraph, the last one included, as U+2029.
    QString characters;
    // The bookmarks in the order of their start objects, paired as ListMarks pairs them.
    QList<TextMark> bookmarks;

    // QTextDocument::characterCount().
    int characterCount() const { return int(characters.size()); }
    // QTextDocument::isEmpty().
    bool isEmpty() const { return characters.size() <= 1; }
    // PlainTextOfRange of the model.
    QString plainTextOfRange(int from, int to) const;
    // The position of each paragraph's first character, in order (QTextBlock::position()).
    QList<int> paragraphStarts() const;
};

// Reads the stored document; nothing when it holds what only the document model lays out.
std::optional<FlatDocument> ReadFlatDocument(const QByteArray &stored);
