// The coding controller: removing, resizing and taking along codings of the shown document: "Remove code" on the coding
// bar, "Remove Coding" and "Resize..." of the margin's menu, and the removal of selected text together
// with the codings it would cut in half.
#include "mainwin/window/coding_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/pictures_controller.h"

#include "analysis/case_walk.h"
#include "analysis/forms/document_portrait_dlg.h"
#include "analysis/forms/retrieval_forms.h"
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
#include "store/wait_cursor.h"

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

void CodingController::createRecodeCommands()
{
    RemoveCode1 = new QAction(tr("Remove code"), this);
    RemoveCode1->setObjectName(u"RemoveCode1"_s);
    m_window.BindCommand(RemoveCode1, [this] { RemoveCodeBtnClick(); });
    connect(RemoveCodeBtn, &QToolButton::clicked, RemoveCode1, &QAction::trigger);
    RemoveCodeBtn->show();

    m_window.BindCommand(Comment1, [this] { m_window.Document().EdMemoClick(); });
    Comment1->setVisible(true);
    m_window.BindCommand(Deletebookmark1, [this] { Deletebookmark1Click(); });
    m_window.BindCommand(Resize1, [this] { Resize1Click(); });
    m_window.BindCommand(Recodeto1, [this] { Recodeto1Click(); });

    CodeSelectionDlg = new TCodeSelectionDlg(&m_window);
    CodeSelectionDlg->Counter = [this](const QStringList &documents, FastStringList &freq) {
        return CountCodesOverCases(documents, freq);
    };
}

void CodingController::RemoveCodeBtnClick()
{
    const QList<CodeCodingCount> counts = CountCodingsPerCode(VisibleMarkNames);
    if (counts.isEmpty() || !mayCodeDocument())
        return;
    TDelCodeDlg dialog(&m_window);
    dialog.Fill(counts, TakeCtrlKeyHeld());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (RemoveCodingsOfCodes(dialog.CheckedCodes()) > 0)
        RefreshMarks(&m_window, true);
}

int CodingController::RemoveCodingsOfCodes(const QStringList &codes)
{
    const QStringList names = VisibleMarkNames;
    const WritableScope writable(memo());
    const WaitCursor busy;
    memo()->SuspendUpdates();
    const auto restore = qScopeGuard([this] { memo()->ResumeUpdates(); });
    QTextCursor cursor = memo()->textCursor();
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
    RichTextDocument *document = memo()->richDocument();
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
        m_window.Codes().SetRefreshBookmarks();
    }
    return removed;
}

void CodingController::Deletebookmark1Click()
{
    if (SelectedMarkIndex < 0 || SelectedMarkIndex >= MarkLayoutList.size() || !mayCodeDocument())
        return;
    // The mark and its coding id come from the one record clicked, so that no other coding's link goes.
    const TnrBookmarkData mark = MarkLayoutList.at(SelectedMarkIndex);
    if (mark.Name.isEmpty())
        return;
    QTextCursor cursor = memo()->textCursor();
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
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
        const WritableScope writable(memo());
        if (memo()->richDocument()->removeMarks(MarkKind::Bookmark, mark.Name) > 0)
            ++ModificationCounter;
        memo()->document()->setModified(true);
    }
    ClearHoverState();
    m_window.Codes().SetRefreshBookmarks();
    RefreshMarks(&m_window, true);
}

bool CodingController::RemoveShownCoding(const QString &markName, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!m_window.ShownDocument() || !mayCodeDocument())
        return fail(tr("The document shown cannot be coded."));
    if (!memo()->richDocument()->findMark(MarkKind::Bookmark, markName))
        return fail(tr("The coding is no longer in the document."));
    // A coding with a link loses its link with it, as when it is removed in the document.
    const auto laidOut = std::find_if(MarkLayoutList.cbegin(), MarkLayoutList.cend(),
                                      [&](const TnrBookmarkData &mark) { return mark.Name == markName; });
    if (laidOut != MarkLayoutList.cend() && !laidOut->LinkText.isEmpty() && DM) {
        QString reason;
        if (!DM->RemoveLink(ExtractCodingId(markName), &reason))
            return fail(tr("The link of this coding could not be removed.") + u"\n\n"_s + reason);
    }
    QTextCursor cursor = memo()->textCursor();
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
    // The margin's records follow every edit; it is built afresh after the removal.
    ClearHoverState();
    MarkLayoutList.clear();
    {
        const WritableScope writable(memo());
        if (memo()->richDocument()->removeMarks(MarkKind::Bookmark, markName) > 0)
            ++ModificationCounter;
        memo()->document()->setModified(true);
    }
    m_window.Codes().SetRefreshBookmarks();
    RefreshMarks(&m_window, true);
    m_window.Document().PostDocument();
    if (!m_window.Document().DocumentPostError().isEmpty() && error)
        *error = m_window.Document().DocumentPostError();
    return true;
}

bool CodingController::SelectShownCoding(const QString &markName, QString *error)
{
    // The margin's marks of the document just shown, read now rather than at the next update when a
    // load or an edit asked for it; otherwise the margin's records stand and only their places move.
    const bool readAgain = m_window.Codes().MarksRebuildPending();
    RefreshMarks(&m_window, false);
    // The overview is drawn again as after reading the marks (their places may have moved by a few
    // characters typed since).
    if (!readAgain && DocPortraitDlg)
        DocPortraitDlg->DrawPortrait(&m_window);
    const int index = LocationListIndexof(markName);
    if (index < 0 || !memo()->SelectBookmark(markName)) {
        if (error)
            *error = tr("The coding is no longer in the document.");
        return false;
    }
    SelectedMarkIndex = index;
    SelectedMarkName = markName;
    FillMargin();
    return true;
}

void CodingController::Recodeto1Click()
{
    if (SelectedMarkIndex < 0 || SelectedMarkIndex >= MarkLayoutList.size() || !mayCodeDocument() || !codebook())
        return;
    const TnrBookmarkData mark = MarkLayoutList.at(SelectedMarkIndex);
    const QString target = chooseRecodeTarget(mark.CodeName);
    if (target.isEmpty())
        return;
    // Day, coder, coding id, memo type and comment stay: links and comments keep their coding.
    const QString newName = QString(RecodedMarkName(mark.Name, target)).remove(u'{');
    m_window.Codes().ReplaceCodeName(memo(), mark.Name, newName);
    memo()->document()->setModified(true);
    memo()->SelectBookmark(newName);
    SelectedMarkName = newName;
    if (Image1)
        Image1->setHoveredName(newName);
    m_window.Codes().SetRefreshBookmarks();
    RefreshMarks(&m_window, true);
}

QString CodingController::chooseRecodeTarget(const QString &code)
{
    int source = -1;
    for (int i = 0; i < codebook()->count() && source < 0; ++i) {
        if (codebook()->item(i).text == code)
            source = i;
    }
    TSelectTreeForm form(codebook(), &m_window);
    form.ReadTree(source, false);
    form.SelectItemText(code);
    if (form.exec() != QDialog::Accepted)
        return QString();
    return form.SelectedText();
}

bool CodingController::MayAddCodeFromTree() const
{
    return codebook() && m_window.MayEditCodebook();
}

int CodingController::AddCodeFromTree(int selected)
{
    if (!MayAddCodeFromTree())
        return -1;
    // The code definition dialog starts from the item chosen in the selection tree.
    if (selected >= 0 && selected < codebook()->count())
        m_window.Codes().SelectCodeListItem(selected);
    return m_window.Codes().RunCodeDefinition(false, true);
}

int CodingController::boxTopBesideText(SelectionSpan span, int boxHeight) const
{
    // Above the text with room for the box's title bar; below it where the screen has no room above.
    constexpr int titleBar = 40;
    QTextCursor at(memo()->document());
    at.setPosition(span.start);
    const int textTop = memo()->viewport()->mapToGlobal(memo()->cursorRect(at).topLeft()).y();
    at.setPosition(span.start + span.length);
    const int textBottom = memo()->viewport()->mapToGlobal(memo()->cursorRect(at).bottomLeft()).y();
    const QScreen *screen = memo()->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    int top = textTop - boxHeight - titleBar;
    if (top < area.top())
        top = textBottom + titleBar;
    return std::clamp(top, area.top(), std::max(area.top(), area.bottom() - boxHeight - titleBar));
}

void CodingController::Resize1Click()
{
    if (SelectedMarkIndex < 0 || SelectedMarkIndex >= MarkLayoutList.size() || !mayCodeDocument())
        return;
    const TnrBookmarkData mark = MarkLayoutList.at(SelectedMarkIndex);
    const std::optional<TextMark> found = memo()->richDocument()->findMark(MarkKind::Bookmark, mark.Name);
    if (!found)
        return;
    const QString name = mark.Name;
    const WritableScope writable(memo());
    const SelectionSpan before{found->textStart(), found->textLength()};
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(before.start);
    cursor.setPosition(before.start + before.length, QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);

    TResizeDlg dialog(memo(), &m_window);
    dialog.setWindowTitle(tr("RESIZE: %1").arg(mark.CodeName));
    FitTitle(&dialog);
    dialog.DialogTop = boxTopBesideText(before, dialog.sizeHint().height());
    dialog.exec();

    cursor = memo()->textCursor();
    const SelectionSpan after{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    if (after == before)
        return;
    ResizeCoding(name, before, after);
    RefreshMarks(&m_window, true);
}

void CodingController::ResizeCoding(const QString &name, SelectionSpan before, SelectionSpan after)
{
    const WritableScope writable(memo());
    QTextCursor cursor = memo()->textCursor();
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
    if (memo()->richDocument()->removeMarks(MarkKind::Bookmark, name) > 0)
        ++ModificationCounter;
    const SelectionSpan span = ResizeAfterMarkRemoved(before, after);
    cursor.setPosition(span.start);
    cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
    m_window.Codes().AddBookmark(name);
    memo()->document()->setModified(true);
    memo()->SelectBookmark(name);
    SelectedMarkName = name;
    if (Image1)
        Image1->setHoveredName(name);
    m_window.Codes().SetRefreshBookmarks();
}

void CodingController::DeleteSelectionWithMarks(bool cut)
{
    QTextCursor cursor = memo()->textCursor();
    if (!cursor.hasSelection() || memo()->isReadOnly())
        return;
    RichTextDocument *document = memo()->richDocument();
    // Every coding, also those of other coders the margin does not show: none may be left half.
    QList<CodingObjects> codings;
    for (const TextMark &mark : document->marks(MarkKind::Bookmark))
        codings.append({mark.name, mark.startPos, mark.endPos});
    const SelectionRemoval removal = DecideSelectionRemoval(cursor.selectionStart(), cursor.selectionEnd(), codings);
    if (cut)
        memo()->copy();
    // The text and the codings taken along go in one edit: one undo step brings both back.
    QList<std::pair<int, int>> ranges;
    for (const TextRange &range : removal.ranges)
        ranges.append({range.from, range.to});
    for (const QString &name : removal.takenNames) {
        if (document->findMark(MarkKind::Bookmark, name))
            ++ModificationCounter;
    }
    (void)document->removeTextAndMarks(ranges, MarkKind::Bookmark, removal.takenNames); // the codings taken were counted above
    cursor = memo()->textCursor();
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
    document->setModified(true);
    m_window.Codes().SetRefreshBookmarks();
}

bool CodingController::CountCodesOverCases(const QStringList &documents, FastStringList &freq)
{
    if (!DM || !DM->Table1.isOpen())
        return false;
    // Pending edits of the shown document go into its case before the cases are read.
    m_window.Document().PostDocument();
    const FrequencyScope scope{CoderName, HasRight(RightViewOtherUsersCodings), VirtualGroupList};
    CaseTableWalk walk;
    {
        const QuietCaseViews quiet;
        // The filter stays in force: only the cases it shows are counted.
        walk = ReadCodingNamesOverCases(
            DM->Table1, m_window.Pictures().PictureStore(), documents,
            [&](int place, const QStringList &names) { CountRecordCodings(freq, place, names, scope); },
            WalkProgress(tr("Counting codings"), 500));
    }
    // A stopped count is no count: the caller drops it.
    return !walk.stopped;
}
