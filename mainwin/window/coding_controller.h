#pragma once

#include <utility>

#include "mainwin/coding_edit_rules.h"
#include "platform/richtext/rich_text_document.h"
#include "store/coding/coding_marks.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class CodeMargin;
class QToolButton;
class CodebookModel;
class FastStringList;
class HintWindow;
class QAction;
class QDropEvent;
class QKeyEvent;
class QMenu;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TTreeCombo;
class TCodeSelectionDlg;
class TMain;
class TnrDBWPRichText;

// The main window's coding of document text: applying codes (the coding bar, the codebook tree's double click,
// a code dropped on the text, the codes' shortcuts), the code-mark margin Image1 beside the editor with its
// records, hover state and hints (also the hints of the codebook tree and of hyperlinks), the editor's
// coalesced update that drives them, and removing, resizing and recoding codings with the margin's menu
// PopupCoding. The editor itself belongs to the document pane; the margin belongs here and the window's
// layout places it.
class CodingController : public QObject
{
    Q_OBJECT

public:
    explicit CodingController(TMain &window);
    ~CodingController() override;

    // The code-mark margin, made with the controller; the window's layout places it.
    CodeMargin *Margin() const { return Image1; }
    // Builds the coding commands and hints once the window's widgets exist (coding_controller.cpp), and the
    // commands of the margin's menu and the code selection dialog (coding_controller_recode.cpp).
    void createCodingCommands();
    void createRecodeCommands();
    // Makes the coding bar's buttons in bar, hidden until their commands are built; the layout places them.
    void createCodingButtons(QWidget *bar);
    QToolButton *ApplyCodeButton() const { return CodeBtn; }     // "Apply code"
    QToolButton *NewCodeButton() const { return CodePlusBtn; }   // a new code from the selection
    QToolButton *RemoveCodeButton() const { return RemoveCodeBtn; }

    // ---- Applying codes (coding_controller.cpp) ----
    // "Apply code": codes the editor's selection with the code box's code (its path left out).
    void CodeBtnClick();
    // Codes the editor's selection with code and redraws the margin at once; with select the new mark's
    // text is selected.
    void AddCodeInmemo(const QString &code, bool select);
    // A code dragged over the editor: true when it may be dropped there.
    bool TheMemoDragOver(const QDropEvent *event) const;
    // A code dropped on the editor codes the selection, else the word (with Alt the sentence) under it.
    void TheMemoDragDrop(const QDropEvent *event);
    void CodeListEndDrag();
    // The shown document may take codings now: a project, the coder's rights, a case's rich-text document
    // read whole in the document pane.
    bool mayCodeDocument() const;
    // "Drag && Drop" of the codebook tree's menu: whether codes may be dragged from the tree.
    QAction *DragCodeItem() const { return DragCode1; }
    // Codes the spans of the shown document with the marks placed (the retrieval windows' coding); false
    // with the reason when the document cannot be coded.
    bool CodeDocumentSpans(const QList<MarkPlacement> &placements, QString *error);
    // The text of the current document's segments coded with code (or a code of that virtual group).
    QString CodedText(const QString &code) const;

    // ---- The margin and its hints ----
    // Redraws the margin; with rebuild the marks are read from the document again and the overview is
    // redrawn, without only their places are recomputed. The sender is not used.
    void RefreshMarks(QObject *sender, bool rebuild);
    void FillMargin();
    // Empties the margin until the next redraw (a document or case is being loaded).
    void ClearMargin();
    // The margin's records, sorted by their tops.
    const QList<TnrBookmarkData> &MarkLayout() const { return MarkLayoutList; }
    int LocationListIndexof(const QString &name) const;
    // The hovered (selected) coding of the margin and its row in the margin's records; '' and -1 for none.
    QString HoveredMarkName() const { return SelectedMarkName; }
    int HoveredMarkIndex() const { return SelectedMarkIndex; }
    // The coding of that name at that row of the margin's records becomes the hovered one.
    void SetHoveredMark(const QString &name, int index);
    // The coding of that name becomes the hovered one in the margin; its row is found at the next redraw.
    void HoverMark(const QString &name);
    void ClearHoverState();
    // Test hook: a redraw can leave another coding's name hovered while the clicked record stays chosen; no
    // user step sets the name alone, so the tests of the coding commands set it here.
    void testHookSetHoveredMarkName(const QString &name) { SelectedMarkName = name; }
    // The current case's links ("coding id TAB link text") are read again; none without a case.
    void ReadCaseLinks(bool hasCase);
    // "By code" or "By coder" of the margin's menu is checked (the picture's menu chose the colouring).
    void ShowColourChoice(bool byCoder);
    void Image1MouseMove(const QPoint &point);
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &point);
    void TheMemoMouseMove(const QPoint &viewportPoint);
    void CodeListMouseMove(const QPoint &viewportPoint);
    void CodeHintTimerTimer();
    void HideCodeHint();
    // Hides the hint window whoever showed it (a command starts, the case changes): a hint never stays over
    // a dialog or speaks of codings that are gone.
    void hideAllHints();

    // ---- The editor's coalesced update ----
    // The editor loaded a document: the margin is rebuilt at the next update.
    void MemoLoaded();
    // The editor's text area moved or changed its size: the margin is laid out again at its next redraw.
    void SetLayoutChanged() { LayoutChanged = true; }
    // Answers what changed in the editor once the events of the moment are done.
    void scheduleMemoUpdate();
    void DocPortraitSplitterMoved();
    // The left column's splitter Splitter1 or the document's Splitter2 moved: the margin is laid out again.
    void Splitter1Moved();
    void Splitter2moved();

    // ---- Removing, resizing and taking along codings (coding_controller_recode.cpp) ----
    // Removes every coding of the codes from the shown document, keeping the text; the margin is redrawn
    // at the next refresh. Returns the number of codings removed.
    int RemoveCodingsOfCodes(const QStringList &codes);
    // Removes the coding of that name from the shown document, with its link row; false with the reason.
    bool RemoveShownCoding(const QString &markName, QString *error);
    // Selects the coding of that name in the document just shown and hovers it in the margin; false with
    // the reason when it is no longer there.
    bool SelectShownCoding(const QString &markName, QString *error);
    // Gives the coding of that name the edges the resize dialog left (after) in place of its own
    // (before), both counted with the coding's own mark objects in the text.
    void ResizeCoding(const QString &name, SelectionSpan before, SelectionSpan after);
    // Removes the editor's selected text, to the clipboard with cut, together with the codings that lose
    // text and begin or end inside it; codings that only touch it stay whole.
    void DeleteSelectionWithMarks(bool cut);
    // Counts the codings per code over the documents of the cases the filter shows, as "Code Selection"
    // asks; false when the case table is not open.
    bool CountCodesOverCases(const QStringList &documents, FastStringList &freq);
    // "Code Selection", made with the window.
    TCodeSelectionDlg *CodeSelection() const { return CodeSelectionDlg; }
    // The code selection tree in its change mode for code; the code chosen, '' when cancelled.
    QString chooseRecodeTarget(const QString &code);
    // The new-code button of the code selection tree.
    bool MayAddCodeFromTree() const;
    int AddCodeFromTree(int selected);

    // Ctrl is held as the program last saw it, from WatchCtrlKey on (every key press and release that
    // reaches the application); a command that reads it as a modifier forgets it.
    void WatchCtrlKey();
    bool CtrlKeyHeld() const { return m_ctrlHeld; }
    bool TakeCtrlKeyHeld() { return std::exchange(m_ctrlHeld, false); }

private:
    class CodingEvents;
    class CtrlWatcher;
    bool m_ctrlHeld = false;
    QToolButton *CodeBtn = nullptr;
    QToolButton *CodePlusBtn = nullptr;
    QToolButton *RemoveCodeBtn = nullptr;

    // The document pane's editor and the codebook's tree, box and model, which coding works on.
    TnrDBWPRichText *memo() const;
    QTreeWidget *codeTree() const;
    TTreeCombo *codeBox() const;
    const CodebookModel *codebook() const;

    TMain &m_window;
    CodeMargin *Image1 = nullptr;            // the code-mark margin

    // Applying codes
    // A double click on a code of the codebook tree codes the selection with it.
    void CodeListDblClick();
    // "Drag && Drop": allows or forbids dragging codes from the tree.
    void DragCodeClick();
    // The code box shows a code, never a category: the first code at or after the item picked.
    void CodeList2ItemSelectedChange(QTreeWidgetItem *item);
    void CodeList2NewTextSelection(QTreeWidgetItem *item);
    // The code box's text loses its category path.
    void CodeList2SelectionChange();
    // Ctrl+Shift with a letter or digit in the editor codes with the code of that shortcut; false (the
    // key goes on to the editor) when no code has it or nothing was coded.
    bool CodingShortcut(const QKeyEvent *event);
    // "Apply code" and the new-code button follow the selection; "Remove code" the marks.
    void UpdateCodingButtons();
    void codeSelection(const QString &code, bool selectMark, bool drawNow, bool keepHovered);

    // The margin
    void BuildMarkList(TnrDBWPRichText *editor, QStringList &visibleNames, QList<TnrBookmarkData> &list,
                       bool byCoder);
    void LayoutMarks(bool rebuild);
    QString MarginHintText(const QString &name) const;
    QString GetCodeHint(const QString &name) const;
    void Bycode1Click();
    void Bycoder1Click();
    // The editor's coalesced update: selection, caret, scrolling, layout and loading since the last one.
    void TheMemoAfterDelayedUpdate();

    // Removing, resizing and recoding
    // "Remove code": removes every coding of the codes checked in "Delete segment codes".
    void RemoveCodeBtnClick();
    // "Remove Coding" of the margin's menu: the clicked coding, and its link row when it has one.
    void Deletebookmark1Click();
    // "Recode to...": gives the clicked coding another code chosen in the code selection tree.
    void Recodeto1Click();
    // "Resize...": moves the clicked coding's edges with the resize dialog.
    void Resize1Click();
    // The top of a box shown beside the text span: just above it, or below where the screen ends.
    int boxTopBesideText(SelectionSpan span, int boxHeight) const;

    QList<TnrBookmarkData> MarkLayoutList;   // the margin's records, sorted by their tops
    QStringList VisibleMarkNames;            // the document's mark names the coder may see, sorted
    QString SelectedMarkName;                // the hovered (selected) mark; '' for none
    int SelectedMarkIndex = -1;
    QStringList CaseLinks;                   // the current case's links: "coding id TAB link text"
    QDateTime LastMarksRefresh;
    HintWindow *HTMLHint1 = nullptr;
    QTimer *CodeHintTimer = nullptr;
    QAction *ApplyCode1 = nullptr;           // runs CodeBtnClick: "Apply code", later "Code as"
    QAction *CodeListDblClick1 = nullptr;
    QAction *DragCode1 = nullptr;            // "Drag && Drop" in CodePopup
    QMenu *PopupCoding = nullptr;
    QAction *Deletebookmark1 = nullptr;      // "Remove Coding"
    QAction *Comment1 = nullptr;             // "Comment..."
    QAction *Resize1 = nullptr;              // "Resize..."
    QAction *Recodeto1 = nullptr;            // "Recode to..."
    QMenu *Color1 = nullptr;
    QAction *Bycode1 = nullptr;
    QAction *Bycoder1 = nullptr;
    QAction *Leavemenu1 = nullptr;
    QAction *RemoveCode1 = nullptr;          // runs RemoveCodeBtnClick
    TCodeSelectionDlg *CodeSelectionDlg = nullptr;   // "Code Selection", made with the window
    enum class HintOwner { None, Margin, Editor, Tree };
    HintOwner m_hintOwner = HintOwner::None;
    bool LayoutChanged = false;      // the editor's text area moved: the margin must be laid out again
    QTimer *m_memoUpdateTimer = nullptr;
    bool m_memoSelectionChanged = false;
    bool m_memoRulerUpdate = false;
    bool m_memoLoaded = false;
    bool m_marksMoved = false;       // the text changed since the marks were placed
    bool m_placesStale = true;       // the marks' places must be worked out from the text again
    int m_placedScroll = 0;          // the scroll position and the editor-to-margin offset they were placed at
    int m_placedOffset = 0;
    int m_hasHyperlinks = -1;        // the document holds hyperlinks: 1, 0, -1 not known since it changed
    int m_memoScroll = 0;
    int m_codeHintTicks = 0;
    QString m_codeHint;
};
