/*
 * Turns what an editor holds into plain text: its selection, its list of paragraphs or its whole
 * text. The whole text is joined from the paragraph list, and ParagraphText gives each line of
 * that list, so a change there shows in both.
 */
#include "platform/richtext/editor/editor_text.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/editor/rich_text_editor.h"

#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;

// A selection of objects only reads as characters 2 and 3 here, so the selection never needs to be
// taken through RTF to give its text.
QString DbEditorText(const TnrDBWPRichText *editor)
{
    return EditorText(editor);
}

QString EditorText(const QTextEdit *editor)
{
    if (!editor)
        return QString();
    return SelectionPlainText(editor->textCursor());
}

void EditorParagraphs(const QTextDocument *document, QStringList &list)
{
    // Cleared before the null check, so that a missing document leaves no lines from an earlier
    // call.
    list.clear();
    if (!document)
        return;
    list.reserve(document->blockCount());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        list.append(ParagraphText(block));
}

void EditorParagraphs(const QTextEdit *editor, QStringList &list)
{
    EditorParagraphs(editor ? editor->document() : nullptr, list);
}

QString EditorPlainText(const QTextDocument *document)
{
    QStringList lines;
    EditorParagraphs(document, lines);
    QString text;
    for (const QString &line : std::as_const(lines)) {
        text.append(line);
        // The last line gets its ending too: paragraphs "a" and "b" give a, CR LF, b, CR LF.
        text.append(u"\r\n"_s);
    }
    return text;
}

QString EditorPlainText(const QTextEdit *editor)
{
    return EditorPlainText(editor ? editor->document() : nullptr);
}

QString ParagraphText(const QTextBlock &paragraph)
{
    return BlockPlainText(paragraph);
}
