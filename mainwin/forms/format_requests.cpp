/*
 * Runs a modal format dialog for a selection and returns the accepted choice as a function to be
 * called later. The text is not edited here: the selection is only read, to fill the dialog from
 * its first paragraph, and the edit happens when the caller passes a cursor to the returned
 * function.
 */
#include "mainwin/forms/format_requests.h"

#include "mainwin/forms/border_format_dialog.h"
#include "mainwin/forms/bullets_dialog.h"
#include "mainwin/forms/paragraph_format_dialog.h"
#include "mainwin/forms/tab_stops_dialog.h"
#include "platform/richtext/paragraph_formats.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

// The paragraph the selection starts in: the dialogs show its format.
QTextBlock firstSelectedBlock(const QTextCursor &cursor)
{
    // selectionStart is the lower end whichever way the text was selected. A cursor without a
    // document gives an invalid block, whose format is an empty one.
    return cursor.document() ? cursor.document()->findBlock(cursor.selectionStart()) : QTextBlock();
}

} // namespace

std::optional<FormatChange> AskParagraphFormat(QWidget *parent, const QTextCursor &selection)
{
    ParagraphFormatDialog dialog(parent);
    dialog.setFormat(firstSelectedBlock(selection).blockFormat());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QTextBlockFormat changes = dialog.changes();
    if (changes.properties().isEmpty())
        return std::nullopt;
    // The changes are captured by value because the dialog is gone by the time the function runs.
    return [changes](QTextCursor &cursor) { ApplyParagraphFormat(cursor, changes); };
}

std::optional<FormatChange> AskBorderFormat(QWidget *parent, const QTextCursor &selection)
{
    BorderFormatDialog dialog(parent);
    dialog.setBorder(BlockBorder(firstSelectedBlock(selection).blockFormat()));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The border is taken whole and not as a difference, so OK returns a change even when nothing
    // was touched.
    const ParagraphBorder border = dialog.border();
    return [border](QTextCursor &cursor) { ApplyParagraphBorder(cursor, border); };
}

std::optional<FormatChange> AskTabStops(QWidget *parent, const QTextCursor &selection)
{
    TabStopsDialog dialog(parent);
    dialog.setStops(BlockTabStops(firstSelectedBlock(selection).blockFormat()));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QList<TabStop> stops = dialog.stops();
    return [stops](QTextCursor &cursor) { ApplyTabStops(cursor, stops); };
}

std::optional<FormatChange> AskBullets(QWidget *parent, const QTextCursor &selection)
{
    BulletsDialog dialog(parent);
    // textList is null for a paragraph outside a list; the dialog then keeps its own starting
    // style and level.
    if (const QTextList *list = firstSelectedBlock(selection).textList())
        dialog.setStyle(list->format().style(), list->format().indent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The style may be empty; it is passed on to ApplyListStyle as it is.
    const std::optional<QTextListFormat::Style> style = dialog.style();
    const int level = dialog.level();
    return [style, level](QTextCursor &cursor) { ApplyListStyle(cursor, style, level); };
}
