// TMain: removing, resizing and taking along codings of the shown document: "Remove code" on the coding
// bar, "Remove Coding" and "Resize..." of the margin's menu, and the removal of selected text together
// with the codings it would cut in half.
#include "mainwin/window/main_window.h"

#include "analysis/case_walk.h"
#include "mainwin/coding_edit_rules.h"
#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/code_selection_dialog.h"
#include "mainwin/forms/coding_edit_dialogs.h"
#include "mainwin/forms/image_view.h"
#include "mainwin/forms/layout_widgets.h"
#include "store/coding/case_coding_walks.h"
#include "store/project/rights.h"
#include "mainwin/forms/select_tree_form.h"
#include "store/coding/codebook_model.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/coding/coding_marks.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

void TMain::createRecodeCommands()
{
    RemoveCode1 = new QAction(tr("Remove code"), this);
    RemoveCode1->setObjectName(u"RemoveCode1"_s);
    BindCommand(RemoveCode1, &TMain::RemoveCodeBtnClick);
    connect(RemoveCodeBtn, &QToolButton::clicked, RemoveCode1, &QAction::trigger);
    RemoveCodeBtn->show();

    BindCommand(Deletebookmark1, &TMain::Deletebookmark1Click);
    BindCommand(Resize1, &TMain::Resize1Click);
    BindCommand(Recodeto1, &TMain::Recodeto1Click);

    CodeSelectionDlg = new TCodeSelectionDlg(this);
    CodeSelectionDlg->Counter = [this](const QStringList &documents, FastStringList &freq) {
        return CountCodesOverCases(documents, freq);
    };
}

void TMain::RemoveCodeBtnClick()
{
    const QList<CodeCodingCount> counts = CountCodingsPerCode(VisibleMarkNames);
    if (counts.isEmpty() || !mayCodeDocument())
        return;
    TDelCodeDlg dialog(this);
    dialog.Fill(counts, std::exchange(CtrlHeld, false));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (RemoveCodingsOfCodes(dialog.CheckedCodes()) > 0)
        RefreshMarks(this, true);
}

int TMain::RemoveCodingsOfCodes(const QStringList &codes)
{
    const QStringList names = VisibleMarkNames;
    const WritableScope writable(TheMemo);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    TheMemo->SuspendUpdates();
    const auto restore = qScopeGuard([this] {
        TheMemo->ResumeUpdates();
        QGuiApplication::restoreOverrideCursor();
    });
    QTextCursor cursor = TheMemo->textCursor();
    cursor.clearSelection();
    TheMemo->setTextCursor(cursor);
    RichTextDocument *document = TheMemo->richDocument();
    // Every coding of every code goes in one edit: the document and the editor follow once.
    QStringList codings;
    for (const QString &code : codes)
        codings.append(MarkNamesOfCode(names, code));
    codings.removeDuplicates();
    int removed = 0;
    for (const QString &name : std::as_const(codings)) {
        if (document->findMark(MarkKind::Bookmark, name))
            ++removed;
    }
    // The margin's records follow every edit with two cursors each, a step apiece for every object
    // removed; the margin is built afresh after the removal, so they go first.
    if (removed > 0) {
        ClearHoverState();
        MarkLayoutList.clear();
    }
    if (document->removeMarks(MarkKind::Bookmark, codings) == 0)
        removed = 0;
    ModificationCounter += removed;
    if (removed > 0) {
        document->setModified(true);
        ClearHoverState();
        RefreshBookmarks = true;
    }
    return removed;
}

void TMain::Deletebookmark1Click()
{
    if (SelectedMarkIndex < 0 || SelectedMarkIndex >= MarkLayoutList.size() || !mayCodeDocument())
        return;
    // The mark and its coding id come from the one record clicked, so that no other coding's link goes.
    const TnrBookmarkData mark = MarkLayoutList.at(SelectedMarkIndex);
    if (mark.Name.isEmpty())
        return;
    QTextCursor cursor = TheMemo->textCursor();
    cursor.clearSelection();
    TheMemo->setTextCursor(cursor);
    if (!mark.LinkText.isEmpty() && DM) {
        QString error;
        // The whole coding id, memo-type suffix included, as the link row stores it.
        if (!DM->RemoveLink(ExtractCodingId(mark.Name), &error)) {
            // The coding stays with its link rather than leaving a link to nothing.
            ShowError(tr("The link of this coding could not be removed.") + u"\n\n"_s + error);
            return;
        }
    }
    {
        const WritableScope writable(TheMemo);
        if (TheMemo->richDocument()->removeMarks(MarkKind::Bookmark, mark.Name) > 0)
            ++ModificationCounter;
        TheMemo->document()->setModified(true);
    }
    ClearHoverState();
    RefreshBookmarks = true;
    RefreshMarks(this, true);
}

void TMain::Recodeto1Click()
{
    if (SelectedMarkIndex < 0 || SelectedMarkIndex >= MarkLayoutList.size() || !mayCodeDocument() || !Codebook)
        return;
    const TnrBookmarkData mark = MarkLayoutList.at(SelectedMarkIndex);
    const QString target = chooseRecodeTarget(mark.CodeName);
    if (target.isEmpty())
        return;
    // Day, coder, coding id, memo type and comment stay: links and comments keep their coding.
    const QString newName = QString(RecodedMarkName(mark.Name, target)).remove(u'{');
    ReplaceCodeName(TheMemo, mark.Name, newName);
    TheMemo->document()->setModified(true);
    TheMemo->SelectBookmark(newName);
    SelectedMarkName = newName;
    if (Image1)
        Image1->setHoveredName(newName);
    RefreshBookmarks = true;
    RefreshMarks(this, true);
}

QString TMain::chooseRecodeTarget(const QString &code)
{
    int source = -1;
    for (int i = 0; i < Codebook->count() && source < 0; ++i) {
        if (Codebook->item(i).text == code)
            source = i;
    }
    TSelectTreeForm form(Codebook, this);
    form.ReadTree(source, false);
    form.SelectItemText(code);
    if (form.exec() != QDialog::Accepted)
        return QString();
    return form.SelectedText();
}

bool TMain::MayAddCodeFromTree() const
{
    return Codebook && CanEditCodebook;
}

int TMain::AddCodeFromTree(int selected)
{
    if (!MayAddCodeFromTree())
        return -1;
    // The code definition dialog starts from the item chosen in the selection tree.
    if (selected >= 0 && selected < Codebook->count())
        SelectCodeListItem(selected);
    return RunCodeDefinition(false, true);
}

int TMain::boxTopBesideText(SelectionSpan span, int boxHeight) const
{
    // Above the text with room for the box's title bar; below it where the screen has no room above.
    constexpr int titleBar = 40;
    QTextCursor at(TheMemo->document());
    at.setPosition(span.start);
    const int textTop = TheMemo->viewport()->mapToGlobal(TheMemo->cursorRect(at).topLeft()).y();
    at.setPosition(span.start + span.length);
    const int textBottom = TheMemo->viewport()->mapToGlobal(TheMemo->cursorRect(at).bottomLeft()).y();
    const QScreen *screen = TheMemo->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    int top = textTop - boxHeight - titleBar;
    if (top < area.top())
        top = textBottom + titleBar;
    return std::clamp(top, area.top(), std::max(area.top(), area.bottom() - boxHeight - titleBar));
}

void TMain::Resize1Click()
{
    if (SelectedMarkIndex < 0 || SelectedMarkIndex >= MarkLayoutList.size() || !mayCodeDocument())
        return;
    const TnrBookmarkData mark = MarkLayoutList.at(SelectedMarkIndex);
    const std::optional<TextMark> found = TheMemo->richDocument()->findMark(MarkKind::Bookmark, mark.Name);
    if (!found)
        return;
    const QString name = mark.Name;
    const WritableScope writable(TheMemo);
    const SelectionSpan before{found->textStart(), found->textLength()};
    QTextCursor cursor = TheMemo->textCursor();
    cursor.setPosition(before.start);
    cursor.setPosition(before.start + before.length, QTextCursor::KeepAnchor);
    TheMemo->setTextCursor(cursor);

    TResizeDlg dialog(TheMemo, this);
    dialog.setWindowTitle(tr("RESIZE: ") + mark.CodeName);
    FitTitle(&dialog);
    dialog.DialogTop = boxTopBesideText(before, dialog.sizeHint().height());
    dialog.exec();

    cursor = TheMemo->textCursor();
    const SelectionSpan after{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    if (after == before)
        return;
    ResizeCoding(name, before, after);
    RefreshMarks(this, true);
}

void TMain::ResizeCoding(const QString &name, SelectionSpan before, SelectionSpan after)
{
    const WritableScope writable(TheMemo);
    QTextCursor cursor = TheMemo->textCursor();
    cursor.clearSelection();
    TheMemo->setTextCursor(cursor);
    if (TheMemo->richDocument()->removeMarks(MarkKind::Bookmark, name) > 0)
        ++ModificationCounter;
    const SelectionSpan span = ResizeAfterMarkRemoved(before, after);
    cursor.setPosition(span.start);
    cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
    TheMemo->setTextCursor(cursor);
    AddBookmark(name);
    TheMemo->document()->setModified(true);
    TheMemo->SelectBookmark(name);
    SelectedMarkName = name;
    if (Image1)
        Image1->setHoveredName(name);
    RefreshBookmarks = true;
}

void TMain::DeleteSelectionWithMarks(bool cut)
{
    QTextCursor cursor = TheMemo->textCursor();
    if (!cursor.hasSelection() || TheMemo->isReadOnly())
        return;
    RichTextDocument *document = TheMemo->richDocument();
    // Every coding, also those of other coders the margin does not show: none may be left half.
    QList<CodingObjects> codings;
    for (const TextMark &mark : document->marks(MarkKind::Bookmark))
        codings.append({mark.name, mark.startPos, mark.endPos});
    const SelectionRemoval removal = DecideSelectionRemoval(cursor.selectionStart(), cursor.selectionEnd(), codings);
    if (cut)
        TheMemo->copy();
    // The text and the codings taken along go in one edit: one undo step brings both back.
    QList<std::pair<int, int>> ranges;
    for (const TextRange &range : removal.ranges)
        ranges.append({range.from, range.to});
    for (const QString &name : removal.takenNames) {
        if (document->findMark(MarkKind::Bookmark, name))
            ++ModificationCounter;
    }
    (void)document->removeTextAndMarks(ranges, MarkKind::Bookmark, removal.takenNames); // the codings taken were counted above
    cursor = TheMemo->textCursor();
    cursor.clearSelection();
    TheMemo->setTextCursor(cursor);
    document->setModified(true);
    RefreshBookmarks = true;
}

bool TMain::CountCodesOverCases(const QStringList &documents, FastStringList &freq)
{
    if (!DM || !DM->Table1.isOpen())
        return false;
    // Pending edits of the shown document go into its case before the cases are read.
    PostDocument();
    const FrequencyScope scope{CoderName, HasRight(RightViewOtherUsersCodings), VirtualGroupList};
    CaseTableWalk walk;
    {
        const QuietCaseViews quiet;
        // The filter stays in force: only the cases it shows are counted.
        walk = ReadCodingNamesOverCases(
            DM->Table1, MMEditDlg ? MMEditDlg->Store() : nullptr, documents,
            [&](int place, const QStringList &names) { CountRecordCodings(freq, place, names, scope); },
            WalkProgress(tr("Counting codings"), 500));
    }
    // A stopped count is no count: the caller drops it.
    return !walk.stopped;
}
