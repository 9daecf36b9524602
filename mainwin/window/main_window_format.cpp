// The Format submenu of the Document menu: the font, paragraph, border, tab stop and bullet dialogs over
// the document editor's selection.

#include "mainwin/window/main_window.h"

#include "mainwin/window/coding_controller.h"

#include "mainwin/forms/font_format_dialog.h"
#include "mainwin/forms/format_requests.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/paragraph_formats.h"
#include "store/project/project_state.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::StringLiterals;

// Builds the Format submenu and carries a formatting choice from a dialog into the document
// editor's selection. Each handler checks FormatAllowed, notes which document is shown, runs its
// dialog and checks both again before it changes anything. Four handlers share askDocumentFormat,
// while the font handler follows the same path itself because it first works out which character
// format to show. Both paths end in applyDocumentFormat, which runs the change on the editor's
// cursor and marks the project modified only if the document reports a change.
void TMain::createFormatCommands()
{
    Format1 = EditMenu->addMenu(tr("Format"));
    Format1->setObjectName(u"Format1"_s);
    FontEdit = addMenuAction(Format1, u"FontEdit"_s, tr("Font..."));
    Paragraph1 = addMenuAction(Format1, u"Paragraph1"_s, tr("Paragraph..."));
    Border1 = addMenuAction(Format1, u"Border1"_s, tr("Border..."));
    Tabsetting1 = addMenuAction(Format1, u"Tabsetting1"_s, tr("Tab Stops..."));
    Bullets1 = addMenuAction(Format1, u"Bullets1"_s, tr("Bullets..."));
    BindCommand(FontEdit, &TMain::FontEditClick);
    BindCommand(Paragraph1, &TMain::Paragraph1Click);
    BindCommand(Border1, &TMain::Border1Click);
    BindCommand(Tabsetting1, &TMain::Tabsetting1Click);
    BindCommand(Bullets1, &TMain::Bullets1Click);
    // The submenu and its items follow the document each time a menu shows them.
    const auto decide = [this] {
        const bool allowed = FormatAllowed();
        Format1->menuAction()->setEnabled(allowed);
        for (QAction *item : {FontEdit, Paragraph1, Border1, Tabsetting1, Bullets1})
            item->setEnabled(allowed);
    };
    connect(EditMenu, &QMenu::aboutToShow, this, decide);
    connect(Format1, &QMenu::aboutToShow, this, decide);
}

// TheMemo is tested first, so a null editor gives false before isReadOnly is called on it. Callers
// rely on this: after a true result they use TheMemo without a test of their own.
bool TMain::FormatAllowed() const
{
    return TheMemo && DocumentEditable() && !m_documentIsMemo && !m_documentDamaged && !TheMemo->isReadOnly();
}

void TMain::applyDocumentFormat(const std::function<void(QTextCursor &)> &change)
{
    QTextDocument *document = TheMemo->document();
    bool changed = false;
    // The lambda writes to a local variable, so the connection has to end before this method
    // returns. The signal also reports changes of format alone, with no text inserted or deleted.
    const QMetaObject::Connection watch = connect(document, &QTextDocument::contentsChange, this,
                                                  [&changed](int, int, int) { changed = true; });
    QTextCursor cursor = TheMemo->textCursor();
    change(cursor);
    disconnect(watch);
    TheMemo->setTextCursor(cursor);
    // Borders reach beyond the paragraph's own area, which is all the editor repaints by itself.
    TheMemo->viewport()->update();
    if (!changed)
        return;
    ProjectModified = true;
    Coding().RefreshMarks(this, false);
}

void TMain::FontEditClick()
{
    if (!FormatAllowed())
        return;
    // QPointer turns null if the document is destroyed while the dialog is open, so the comparison
    // after the dialog finds a difference and the change is dropped.
    const QPointer<QTextDocument> document = TheMemo->document();
    QTextCursor cursor = TheMemo->textCursor();
    QTextCharFormat shown = TheMemo->currentCharFormat();
    if (cursor.hasSelection()) {
        // The format of the first selected character, not of the one before it.
        QTextCursor first(document);
        // QTextCursor::charFormat describes the character before the cursor. For a selection from
        // 5 to 9 the cursor goes to 6 and so reads the character at 5.
        first.setPosition(cursor.selectionStart() + 1);
        shown = first.charFormat();
    }
    FontFormatDialog dialog(this);
    dialog.setFormat(shown);
    if (dialog.exec() != QDialog::Accepted || !FormatAllowed() || TheMemo->document() != document)
        return;
    const QTextCharFormat changes = dialog.changes();
    // An accepted dialog with no property set leaves the document, the cursor and the modified
    // mark untouched.
    if (changes.properties().isEmpty())
        return;
    applyDocumentFormat([&changes](QTextCursor &selection) { ApplyCharacterFormat(selection, changes); });
}

void TMain::Paragraph1Click()
{
    askDocumentFormat(AskParagraphFormat);
}

void TMain::Border1Click()
{
    askDocumentFormat(AskBorderFormat);
}

void TMain::Tabsetting1Click()
{
    askDocumentFormat(AskTabStops);
}

void TMain::Bullets1Click()
{
    askDocumentFormat(AskBullets);
}

void TMain::askDocumentFormat(
    const std::function<std::optional<std::function<void(QTextCursor &)>>(QWidget *, const QTextCursor &)> &ask)
{
    if (!FormatAllowed())
        return;
    const QPointer<QTextDocument> document = TheMemo->document();
    const std::optional<FormatChange> change = ask(this, TheMemo->textCursor());
    // The dialog's time may have changed the document shown or its rights.
    if (!change || !FormatAllowed() || TheMemo->document() != document)
        return;
    applyDocumentFormat(*change);
}
