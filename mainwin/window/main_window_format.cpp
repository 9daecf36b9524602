// The Format submenu of the Document menu: the font, paragraph, border, tab stop and bullet dialogs over
// the document editor's selection.

#include "mainwin/window/main_window.h"

#include "mainwin/forms/border_format_dialog.h"
#include "mainwin/forms/bullets_dialog.h"
#include "mainwin/forms/font_format_dialog.h"
#include "mainwin/forms/paragraph_format_dialog.h"
#include "mainwin/forms/tab_stops_dialog.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/paragraph_formats.h"
#include "store/project/project_state.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

using namespace Qt::StringLiterals;

namespace {

// The paragraph the selection starts in: the dialogs show its format.
QTextBlock FirstSelectedBlock(const QTextCursor &cursor)
{
    return cursor.document() ? cursor.document()->findBlock(cursor.selectionStart()) : QTextBlock();
}

} // namespace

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

bool TMain::FormatAllowed() const
{
    return TheMemo && DocumentEditable() && !m_documentIsMemo && !m_documentDamaged && !TheMemo->isReadOnly();
}

void TMain::applyDocumentFormat(const std::function<void(QTextCursor &)> &change)
{
    QTextDocument *document = TheMemo->document();
    bool changed = false;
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
    RefreshMarks(this, false);
}

void TMain::FontEditClick()
{
    if (!FormatAllowed())
        return;
    const QPointer<QTextDocument> document = TheMemo->document();
    QTextCursor cursor = TheMemo->textCursor();
    QTextCharFormat shown = TheMemo->currentCharFormat();
    if (cursor.hasSelection()) {
        // The format of the first selected character, not of the one before it.
        QTextCursor first(document);
        first.setPosition(cursor.selectionStart() + 1);
        shown = first.charFormat();
    }
    FontFormatDialog dialog(this);
    dialog.setFormat(shown);
    if (dialog.exec() != QDialog::Accepted || !FormatAllowed() || TheMemo->document() != document)
        return;
    const QTextCharFormat changes = dialog.changes();
    if (changes.properties().isEmpty())
        return;
    applyDocumentFormat([&changes](QTextCursor &selection) { ApplyCharacterFormat(selection, changes); });
}

void TMain::Paragraph1Click()
{
    if (!FormatAllowed())
        return;
    const QPointer<QTextDocument> document = TheMemo->document();
    ParagraphFormatDialog dialog(this);
    dialog.setFormat(FirstSelectedBlock(TheMemo->textCursor()).blockFormat());
    if (dialog.exec() != QDialog::Accepted || !FormatAllowed() || TheMemo->document() != document)
        return;
    const QTextBlockFormat changes = dialog.changes();
    if (changes.properties().isEmpty())
        return;
    applyDocumentFormat([&changes](QTextCursor &selection) { ApplyParagraphFormat(selection, changes); });
}

void TMain::Border1Click()
{
    if (!FormatAllowed())
        return;
    const QPointer<QTextDocument> document = TheMemo->document();
    BorderFormatDialog dialog(this);
    dialog.setBorder(BlockBorder(FirstSelectedBlock(TheMemo->textCursor()).blockFormat()));
    if (dialog.exec() != QDialog::Accepted || !FormatAllowed() || TheMemo->document() != document)
        return;
    const ParagraphBorder border = dialog.border();
    applyDocumentFormat([&border](QTextCursor &selection) { ApplyParagraphBorder(selection, border); });
}

void TMain::Tabsetting1Click()
{
    if (!FormatAllowed())
        return;
    const QPointer<QTextDocument> document = TheMemo->document();
    TabStopsDialog dialog(this);
    dialog.setStops(BlockTabStops(FirstSelectedBlock(TheMemo->textCursor()).blockFormat()));
    if (dialog.exec() != QDialog::Accepted || !FormatAllowed() || TheMemo->document() != document)
        return;
    const QList<TabStop> stops = dialog.stops();
    applyDocumentFormat([&stops](QTextCursor &selection) { ApplyTabStops(selection, stops); });
}

void TMain::Bullets1Click()
{
    if (!FormatAllowed())
        return;
    const QPointer<QTextDocument> document = TheMemo->document();
    BulletsDialog dialog(this);
    const QTextBlock first = FirstSelectedBlock(TheMemo->textCursor());
    if (const QTextList *list = first.textList())
        dialog.setStyle(list->format().style(), list->format().indent());
    if (dialog.exec() != QDialog::Accepted || !FormatAllowed() || TheMemo->document() != document)
        return;
    const std::optional<QTextListFormat::Style> style = dialog.style();
    const int level = dialog.level();
    applyDocumentFormat([&style, level](QTextCursor &selection) { ApplyListStyle(selection, style, level); });
}
