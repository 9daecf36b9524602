// The Format submenu of the Document menu: the font, paragraph, border, tab stop and bullet dialogs over
// the document editor's selection.

#include "mainwin/window/document_controller.h"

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

// Puts five formatting commands under the Document menu and carries their dialogs' answers into
// the document. Each command checks FormatAllowed(), asks its dialog, checks again that the same
// document is shown and may still change, and only then hands a change function to
// applyDocumentFormat(). The font command does this itself because its dialog starts from a
// character format; the other four share askDocumentFormat(), which passes the dialog a cursor.
void DocumentController::createFormatCommands()
{
    Format1 = m_window.Menu(TopMenu::Document)->addMenu(tr("Format"));
    Format1->setObjectName(u"Format1"_s);
    FontEdit = m_window.addMenuAction(Format1, u"FontEdit"_s, tr("Font..."));
    Paragraph1 = m_window.addMenuAction(Format1, u"Paragraph1"_s, tr("Paragraph..."));
    Border1 = m_window.addMenuAction(Format1, u"Border1"_s, tr("Border..."));
    Tabsetting1 = m_window.addMenuAction(Format1, u"Tabsetting1"_s, tr("Tab Stops..."));
    Bullets1 = m_window.addMenuAction(Format1, u"Bullets1"_s, tr("Bullets..."));
    m_window.BindCommand(FontEdit, [this] { FontEditClick(); });
    m_window.BindCommand(Paragraph1, [this] { Paragraph1Click(); });
    m_window.BindCommand(Border1, [this] { Border1Click(); });
    m_window.BindCommand(Tabsetting1, [this] { Tabsetting1Click(); });
    m_window.BindCommand(Bullets1, [this] { Bullets1Click(); });
    // The submenu and its items follow the document each time a menu shows them.
    const auto decide = [this] {
        const bool allowed = FormatAllowed();
        Format1->menuAction()->setEnabled(allowed);
        for (QAction *item : {FontEdit, Paragraph1, Border1, Tabsetting1, Bullets1})
            item->setEnabled(allowed);
    };
    // Opening the Document menu settles whether the Format entry itself can be entered; the second
    // connection decides again when the submenu opens.
    connect(m_window.Menu(TopMenu::Document), &QMenu::aboutToShow, this, decide);
    connect(Format1, &QMenu::aboutToShow, this, decide);
}

// The m_memo test comes first, so the later read of the editor is never made on null; callers rely
// on a true result before using m_memo.
bool DocumentController::FormatAllowed() const
{
    return m_memo && DocumentEditable() && !m_documentIsMemo && !m_documentDamaged && !m_memo->isReadOnly();
}

// Callers must have checked FormatAllowed(), as m_memo is used here without a test.
void DocumentController::applyDocumentFormat(const std::function<void(QTextCursor &)> &change)
{
    QTextDocument *document = m_memo->document();
    bool changed = false;
    // contentsChange also fires for pure format changes, so it tells a real change from one that
    // did nothing. The slot writes to a local variable, so it has to be disconnected before this
    // method returns.
    const QMetaObject::Connection watch = connect(document, &QTextDocument::contentsChange, this,
                                                  [&changed](int, int, int) { changed = true; });
    // textCursor() returns a copy: the change works on that copy, and the editor takes over its
    // position and selection only through setTextCursor() below.
    QTextCursor cursor = m_memo->textCursor();
    change(cursor);
    disconnect(watch);
    m_memo->setTextCursor(cursor);
    // Borders reach beyond the paragraph's own area, which is all the editor repaints by itself.
    m_memo->viewport()->update();
    if (!changed)
        return;
    ProjectModified = true;
    m_window.Coding().RefreshMarks(&m_window, false);
}

void DocumentController::FontEditClick()
{
    if (!FormatAllowed())
        return;
    // The dialog runs its own event loop, in which the document can be replaced or deleted; the
    // QPointer then no longer matches the editor's document and the answer is dropped.
    const QPointer<QTextDocument> document = m_memo->document();
    QTextCursor cursor = m_memo->textCursor();
    QTextCharFormat shown = m_memo->currentCharFormat();
    if (cursor.hasSelection()) {
        // The format of the first selected character, not of the one before it.
        QTextCursor first(document);
        // A cursor's charFormat() describes the character before it. For a selection from 5 to 9
        // the cursor goes to 6 and reads character 5, the first one selected.
        first.setPosition(cursor.selectionStart() + 1);
        shown = first.charFormat();
    }
    FontFormatDialog dialog(&m_window);
    dialog.setFormat(shown);
    if (dialog.exec() != QDialog::Accepted || !FormatAllowed() || m_memo->document() != document)
        return;
    const QTextCharFormat changes = dialog.changes();
    // Accepting the dialog with no property set leaves the document and the modified flag alone.
    if (changes.properties().isEmpty())
        return;
    applyDocumentFormat([&changes](QTextCursor &selection) { ApplyCharacterFormat(selection, changes); });
}

void DocumentController::Paragraph1Click()
{
    askDocumentFormat(AskParagraphFormat);
}

void DocumentController::Border1Click()
{
    askDocumentFormat(AskBorderFormat);
}

void DocumentController::Tabsetting1Click()
{
    askDocumentFormat(AskTabStops);
}

void DocumentController::Bullets1Click()
{
    askDocumentFormat(AskBullets);
}

void DocumentController::askDocumentFormat(
    const std::function<std::optional<std::function<void(QTextCursor &)>>(QWidget *, const QTextCursor &)> &ask)
{
    if (!FormatAllowed())
        return;
    const QPointer<QTextDocument> document = m_memo->document();
    // An empty optional means there is nothing to apply. The cursor given to the dialog is a copy,
    // and applyDocumentFormat() takes a fresh one afterwards.
    const std::optional<FormatChange> change = ask(&m_window, m_memo->textCursor());
    // The dialog's time may have changed the document shown or its rights.
    if (!change || !FormatAllowed() || m_memo->document() != document)
        return;
    applyDocumentFormat(*change);
}
