/*
 * Connects a text editor with its search dialogs and edits the page set-up of a document. The
 * dialogs only hold the user's input and emit signals; the searching and replacing happen here, on
 * the editor's document. The editor's selection is the only search position kept: each search
 * starts from it and leaves its hit selected, which is what a later Replace checks. Page set-up is
 * separate and passes the document's values through a temporary QPrinter.
 */
#include "store/forms/document_find_replace.h"

#include "platform/richtext/page_setup.h"
#include "platform/richtext/text_finder.h"
#include "store/forms/find_replace_dialogs.h"
#include "store/message_boxes.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// A twip is 1/1440 inch, so a millimetre is about 56.69 twips and 12.7 mm is 720.
constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;
}

// Being a child of the editor, this object is deleted with it, so m_editor stays valid for its
// lifetime.
DocumentFindReplace::DocumentFindReplace(QTextEdit *editor, const QString &namePrefix)
    : QObject(editor), m_editor(editor), m_namePrefix(namePrefix)
{
}

void DocumentFindReplace::show(bool replace)
{
    // A reference, so that a new dialog is stored in the member. The QPointer turns null when the
    // dialog is destroyed, and the next call then builds and connects another.
    QPointer<TFindReplaceDlg> &dialog = replace ? m_replace : m_find;
    if (!dialog) {
        dialog = new TFindReplaceDlg(replace ? TFindReplaceDlg::Kind::Replace : TFindReplaceDlg::Kind::Find,
                                     m_editor->window());
        dialog->setObjectName(m_namePrefix + (replace ? u"ReplaceDlg"_s : u"FindDlg"_s));
        TFindReplaceDlg *shown = dialog;
        connect(shown, &TFindReplaceDlg::OnFind, this, [this, shown] { (void)findNext(shown); });   // not found is said there
        connect(shown, &TFindReplaceDlg::OnReplace, this, [this, shown] { replaceFound(shown); });
    }
    // Qt returns paragraph breaks in a selection as U+2029, so they are made line feeds first.
    const QString selected =
        FindTextOfSelection(m_editor->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    // Without a usable selection the dialog keeps the text of the previous search.
    if (!selected.isEmpty())
        dialog->SetFindText(selected);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

bool DocumentFindReplace::findNext(const TFindReplaceDlg *dialog)
{
    QTextDocument *document = m_editor->document();
    const QString what = ExpandSearchEscapes(dialog->FindText());
    const TextFindOptions options{dialog->MatchCase(), dialog->WholeWord()};
    const QTextCursor selection = m_editor->textCursor();
    // Starting at the far edge of the selection skips the current hit: with 5 to 8 selected, a
    // search down starts at 8 and one up at 5.
    const TextHit hit = dialog->Down() ? FindTextForward(document, what, selection.selectionEnd(), options)
                                       : FindTextBackward(document, what, selection.selectionStart(), options);
    if (!hit.isValid()) {
        ShowInfo(tr("Search string not found!"));
        return false;
    }
    QTextCursor cursor(document);
    cursor.setPosition(hit.start);
    cursor.setPosition(hit.end, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    return true;
}

void DocumentFindReplace::replaceFound(const TFindReplaceDlg *dialog)
{
    if (m_editor->isReadOnly())
        return;
    QTextDocument *document = m_editor->document();
    const QString what = ExpandSearchEscapes(dialog->FindText());
    const QString replacement = ExpandSearchEscapes(dialog->ReplaceText());
    const TextFindOptions options{dialog->MatchCase(), dialog->WholeWord()};
    if (dialog->ReplaceAll()) {
        const int count = ReplaceAllText(document, what, replacement, 0, options);
        ShowInfo(tr("%n replacements", nullptr, count));
        return;
    }
    // The selection is replaced when it is a hit; then the next hit is selected.
    const QTextCursor selection = m_editor->textCursor();
    // If the selection is no hit, as on a first press, nothing is replaced and the call only
    // searches.
    const TextHit hit = HitOfRange(document, what, selection.selectionStart(), selection.selectionEnd(), options);
    if (hit.isValid()) {
        const int after = ReplaceTextHit(document, hit, replacement);
        QTextCursor cursor(document);
        // The cursor is left without a selection, so findNext goes on from the position
        // ReplaceTextHit returned.
        cursor.setPosition(after);
        m_editor->setTextCursor(cursor);
    }
    (void)findNext(dialog);   // the next hit is selected, or "not found" is said there
}

bool EditDocumentPageSetup(QTextDocument *document, QWidget *parent)
{
    PageSetup setup = DocumentPageSetup(document);
    // Nothing is printed: the printer only carries the page layout into the dialog and back.
    QPrinter printer(QPrinter::HighResolution);
    // A margin that is zero or negative is shown as the 12.7 mm fallback.
    const auto millimetres = [](int twips, double fallback) { return twips > 0 ? twips / kTwipsPerMillimetre : fallback; };
    if (setup.paperWidth > 0 && setup.paperHeight > 0)
        printer.setPageSize(QPageSize(QSizeF(setup.paperWidth / kTwipsPerMillimetre, setup.paperHeight / kTwipsPerMillimetre),
                                      QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(millimetres(setup.marginLeft, 12.7), millimetres(setup.marginTop, 12.7),
                                     millimetres(setup.marginRight, 12.7), millimetres(setup.marginBottom, 12.7)),
                           QPageLayout::Millimeter);
    QPageSetupDialog dialog(&printer, parent);
    dialog.setObjectName(u"PageSetupDlg"_s);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QPageLayout layout = printer.pageLayout();
    const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    // Rounding keeps unchanged values equal after the trip through millimetres; cutting off could
    // turn 720 into 719 and report a change.
    const auto twips = [](double mm) { return int(std::lround(mm * kTwipsPerMillimetre)); };
    setup.paperWidth = twips(paper.width());
    setup.paperHeight = twips(paper.height());
    setup.marginLeft = twips(margins.left());
    setup.marginTop = twips(margins.top());
    setup.marginRight = twips(margins.right());
    setup.marginBottom = twips(margins.bottom());
    // Accepting the dialog without a change leaves the document untouched and counts as no edit.
    if (setup == DocumentPageSetup(document))
        return false;
    SetDocumentPageSetup(document, setup);
    return true;
}
