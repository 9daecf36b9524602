// The document tool bars' command buttons: each runs the Document menu's item of the same command (the same
// question, the same file dialogs, the same enabling), or, for spell check and create table, which have no
// item, a command of its own.

#include "mainwin/window/document_controller.h"

#include "mainwin/forms/layout_widgets.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/coding_controller.h"
#include "mainwin/window/document_files_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/view_controller.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/spell/spell_checking.h"
#include "store/project/project_state.h"

#include <QAction>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Connects the buttons of the rich text and plain text tool bars to commands and keeps their
// enabled state in step with the document. Most buttons trigger an existing menu action, so a
// button and its menu item run the same code; spell check and table creation get actions made
// here. UpdateToolButtons() works out the button states anew whenever the editor or the spelling
// signals a change. The menu actions must exist before this runs, because their pointers are
// captured while the buttons are wired.
void DocumentController::createToolBarCommands()
{
    SpellCheck1 = new QAction(tr("Spell check"), this);
    SpellCheck1->setObjectName(u"SpellCheck1"_s);
    CreateTable1 = new QAction(tr("Create table"), this);
    CreateTable1->setObjectName(u"CreateTable1"_s);
    m_window.BindCommand(SpellCheck1, [this] { SpellCheckClick(); });
    m_window.BindCommand(CreateTable1, [this] { CreateTableClick(); });

    using Command = DocumentToolBar::Command;
    // The action pointer is copied now, not looked up at the press, so an action that is still
    // null at this point leaves its button without effect for good.
    const auto trigger = [](QAction *item) {
        return [item] {
            if (item && item->isEnabled())
                item->trigger();
        };
    };
    for (DocumentToolBar *bar : {m_window.View().RichTextToolBar(), m_window.View().PlainTextToolBar()}) {
        if (!bar)
            continue;
        bar->setCommand(Command::Find, trigger(Searchtext1));
        // The action's own enabled state can't decide here: it is switched back on each time the
        // Document menu hides, to keep the shortcut live. The button therefore asks
        // DocumentEditable() at the press.
        bar->setCommand(Command::Replace, [this] {
            // As the Document menu: Replace... where the document may change.
            if (DocumentEditable())
                Replacetext1->trigger();
        });
        bar->setCommand(Command::SpellCheck, trigger(SpellCheck1));
        // The plain text bar gets only Find, Replace and Spell Check; the commands below are for
        // the rich text bar.
        if (bar->kind() != DocumentToolBar::Kind::RichText)
            continue;
        bar->setCommand(Command::Open, [this] {
            if (DocumentEditable())
                m_window.DocumentFiles().ImportDocumentItem()->trigger();
        });
        bar->setCommand(Command::Save, trigger(m_window.DocumentFiles().ExportDocumentItem()));
        bar->setCommand(Command::Print, trigger(m_window.DocumentFiles().PrintDocumentItem()));
        // Found by object name among the window's children, so renaming that action or creating it
        // later would leave the button doing nothing.
        bar->setCommand(Command::PrinterSetup, trigger(m_window.findChild<QAction *>(u"Printersetup1"_s)));
        // Rights and selection are tested at the press, whatever state the button was last given.
        bar->setCommand(Command::Cut, [this] {
            if (DocumentMayChangeNow() && m_memo->textCursor().hasSelection())
                Cut1->trigger();
        });
        bar->setCommand(Command::CreateTable, trigger(CreateTable1));
    }
    // A load can replace the document and its selection without a selection change.
    connect(m_memo, &QTextEdit::selectionChanged, this, &DocumentController::UpdateToolButtons);
    connect(m_memo, &QTextEdit::cursorPositionChanged, this, &DocumentController::UpdateToolButtons);
    connect(m_memo, &TnrDBWPRichText::documentReplaced, this, &DocumentController::UpdateToolButtons);
    connect(m_memo, &TnrDBWPRichText::toolBarChanged, this, &DocumentController::UpdateToolButtons);
    connect(&SpellChecking::instance(), &SpellChecking::spellingChanged, this, &DocumentController::UpdateToolButtons);
    // No signal has arrived yet, so the first button states are set by hand.
    UpdateToolButtons();
}

// Keeps no state between calls: both bars are set from the current project, document, selection
// and spelling, so any signal may call it, in any order.
void DocumentController::UpdateToolButtons()
{
    using Command = DocumentToolBar::Command;
    const bool shown = !DataFile.isEmpty() && !m_currentDocVar.isEmpty();
    const bool editable = DocumentMayChangeNow();
    const bool selection = m_memo && m_memo->textCursor().hasSelection();
    const QString spellingOff = SpellingOffReason();
    for (DocumentToolBar *bar : {m_window.View().RichTextToolBar(), m_window.View().PlainTextToolBar()}) {
        if (!bar)
            continue;
        const auto enable = [bar](Command command, bool on) { bar->setCommandEnabled(command, on); };
        enable(Command::Open, editable);
        enable(Command::Save, shown);
        enable(Command::Print, shown);
        enable(Command::Cut, editable && selection);
        enable(Command::Find, shown);
        enable(Command::Replace, editable);
        // The save format is read only once the document is known to be editable; a table needs a
        // document saved as RTF.
        enable(Command::CreateTable, editable && m_memo->saveFormat() == DocumentFormat::Rtf);
        // Without a dictionary the button stays, and says why spelling is off.
        enable(Command::SpellCheck, shown);
        if (QToolButton *spell = bar->commandButton(Command::SpellCheck))
            spell->setToolTip(spellingOff.isEmpty() ? tr("Spell check") : tr("Spell check: %1").arg(spellingOff));
    }
}

void DocumentController::SpellCheckClick()
{
    if (!m_memo || DataFile.isEmpty() || m_currentDocVar.isEmpty())
        return;
    // A document that may not change is checked, its words shown but not changed.
    RunSpellCheck(m_memo, DocumentMayChangeNow(), &m_window, [this] {
        ++ModificationCounter;
        // Bookmarks and coding marks are refreshed only for RTF documents; in other formats a
        // correction only raises the modification counter.
        if (m_memo->saveFormat() == DocumentFormat::Rtf) {
            m_window.Codes().SetRefreshBookmarks();
            m_window.Coding().RefreshMarks(&m_window, true);
        }
    });
}

void DocumentController::CreateTableClick()
{
    // The command tests rights and format itself, so it does not depend on the button state being
    // up to date.
    if (!DocumentMayChangeNow() || m_memo->saveFormat() != DocumentFormat::Rtf)
        return;
    // The marks are refreshed only when a table was reported as inserted.
    if (InsertTableAtCaret(m_memo, &m_window))
        m_window.Coding().RefreshMarks(&m_window, true);
}
