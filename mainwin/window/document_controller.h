#pragma once

#include "store/coding/code_view_colours.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class QAction;
class QComboBox;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QMimeData;
class QPoint;
class QTabBar;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QTimer;
class TCommentDlg;
class TFindReplaceDlg;
class TMain;
class TMemoTypeDlg;
class TnrDBWPRichText;
struct TextFindOptions;
struct TextHit;

// The document pane of the main window: the document list (TextList, TextList3), the editor TheMemo and
// its posting of edits into the current case, the editing commands of the Document menu and the editor's
// own menu, the format dialogs, Find and Replace through the cases, the comments of codings and the code
// view modes. The window lays the widgets out; the other topics reach the editor through TheMemo().
class DocumentController : public QObject
{
    Q_OBJECT

public:
    // Makes the document list and the editor; the commands come with the create steps below, called in
    // the window's construction where their menu items belong.
    explicit DocumentController(TMain &window);
    ~DocumentController() override;

    // The widgets the window places: the document list's box and tabs, and the editor.
    QComboBox *TextList() const { return m_textList; }
    QTabBar *TextList3() const { return m_textList3; }
    TnrDBWPRichText *TheMemo() const { return m_memo; }
    // A hidden editor that converts files to rich text (placed beside TheMemo, never shown).
    TnrDBWPRichText *ScratchEditor() const { return TempMemox; }
    // Holds the editor's read-only state; never shown.
    QAction *MemoReadOnly() const { return m_memoReadOnly; }

    // The steps of the window's construction that bring this topic's commands.
    void createDocumentPosting();
    void createCommentCommands();
    void createFormatCommands();
    void createEditingCommands();
    void createSearchCommands();
    // The document tool bars' command buttons (open, save, print, printer setup, cut, find, replace, spell
    // check, create table), run as the Document menu's items and enabled as they are.
    void createToolBarCommands();
    void UpdateToolButtons();

    // ---- The document view (document_controller.cpp) ----
    void FillDocumentList(const QString &name = QString());
    void LoadMemo(QObject *sender = nullptr);
    void TextListChange(QObject *sender = nullptr);
    void TextList2Change(int index);
    void DisableMemo();
    void EnableMemo();
    void ShowCurrentDocument();
    bool HasTextDocuments() const;
    // The third status panel: " Par " paragraph ", Col " column and two blanks, for the editor's caret.
    void ShowCaretPosition();
    // The shown document may be changed: the coder may modify documents and the variable is not read-only.
    bool DocumentEditable() const;
    // Writes pending edits of the document editor into the current case and posts it.
    void PostDocument();
    // Shows the bound field of the current case in the editor.
    void LoadBoundDocument();
    // The editor is disabled while a document loads.
    bool IsMemoDisabled() const { return MemoDisabled; }
    // The document variable shown ('' when none) and the length of its text as last loaded.
    const QString &CurrentDocVar() const { return m_currentDocVar; }
    void SetMemoTextLength(int length) { MemoTextLength = length; }
    // The record and field the editor's document was loaded from (0 and -1: none), whether the field is
    // a memo, and whether the document could not be read whole (shown read-only).
    int DocumentRecord() const { return m_documentRecord; }
    int DocumentField() const { return m_documentField; }
    bool DocumentIsMemo() const { return m_documentIsMemo; }
    bool DocumentDamaged() const { return m_documentDamaged; }
    // Pending edits are posted and the editor lets go of the case's document: the next load reads it again.
    void DetachDocumentEditor();
    // The project closes: no document variable is shown.
    void ForgetDocumentVariable() { m_currentDocVar.clear(); }
    // The last document write that failed, '' when none.
    const QString &DocumentPostError() const { return m_documentPostError; }
    // Edits waiting for the idle post reach the working files now (a command begins).
    void PostPendingDocument();
    // The services of the document view: the case's document shown, the document shown and a span of it
    // selected.
    bool ShowCaseDocument(int recordNumber, const QString &variable, QString *error);
    const QTextDocument *ShownDocument() const;
    void SelectDocumentSpan(int from, int to);

    // ---- Format dialogs (document_controller_format.cpp) ----
    // The shown document may be formatted: editable (right 3, variable not read-only), a rich-text
    // document, read whole.
    bool FormatAllowed() const;

    // ---- Editor commands (document_controller_editing.cpp) ----
    // The editor's pop-up menu (MemoPopup2) opens: the items follow DecideEditMenu, and "Code as" with the
    // code box's code.
    void MemoMenuPopup();
    // The shown document may be changed now: a case's document, right 3, a variable not read-only.
    bool DocumentMayChangeNow() const;
    // Moves the selected text to target (a position before the move) with the data a drag carries (null:
    // the selection itself): the text leaves its place as a cut takes it and comes in as a paste.
    void MoveSelectedText(int target, const QMimeData *data = nullptr);

    // ---- Find and replace (document_controller_search.cpp) ----
    // The shown document may be changed now: the coder's rights, a variable that is not read-only, a
    // document read whole.
    bool CanEditDocument() const;
    // Closes both dialogs (the project closes).
    void CloseSearchDialogs();
    bool SearchesAllDocuments() const { return SearchAllDocuments; }
    int ReplacementsSinceReplaceOpened() const { return ReplacementCount; }
    // Test hook: whether Alt is held as a search dialog opens; an offscreen run cannot hold a key for the
    // keyboard state query.
    void testHookAltKeyHeldBy(std::function<bool()> held) { AltKeyHeld = std::move(held); }

    // ---- Comments and code view modes (document_controller_comments.cpp) ----
    // "Comment...": edits the comment and memo type of the coding selected in the margin; shows them only
    // without the rights to change codings.
    void EdMemoClick();
    // Shows coded text in the mode (0 "Normal" to 5 "Code colors"; anything else is 0) and checks its items.
    void SetCodeViewMode(int mode);
    // Works the colours of coded text out again (the codebook's colours or the coder changed).
    void RefreshCodeView();
    // How coded text is highlighted, kept for the program run.
    const CodeHighlightSettings &CodeHighlighting() const { return CodeHighlight; }
    // The mode coded text is shown in (0 "Normal" to 5 "Code colors").
    int CodedTextViewMode() const { return CodeViewMode; }
    // The memo labels the comments of codings choose from.
    QStringList MemoLabels() const;
    // The comment dialog on a comment and memo type (read-only: shown only); the text and type it closes with.
    std::pair<QString, int> askComment(const QString &comment, int memoType, bool readOnly);

private:
    class EditingEvents;
    TMain &m_window;

    // The document view
    QComboBox *m_textList = nullptr;
    QTabBar *m_textList3 = nullptr;
    TnrDBWPRichText *m_memo = nullptr;
    TnrDBWPRichText *TempMemox = nullptr;
    QAction *m_memoReadOnly = nullptr;
    QString m_currentDocVar;
    int MemoLoadCount = 0;
    int MemoTextLength = 0;
    bool MemoDisabled = false;
    QString m_documentPostError;
    // The open document's edits reach the working files once typing or coding pauses (a single-shot idle
    // timer, "DocumentPostTimer", restarted by every change) and before each command, so that the
    // recovery of a crashed session gets them back.
    void postDocumentWhenIdle();
    QTimer *m_documentPostTimer = nullptr;
    int m_documentRecord = 0;                       // the record whose document the editor holds
    int m_documentField = -1;
    bool m_documentIsMemo = false;
    // The document shown could not be read whole and the user did not choose to edit it: it is shown
    // read-only, so that nothing is saved over the stored document.
    bool m_documentDamaged = false;

    // Format dialogs of the document: font, paragraph, border, tab stops and bullets of the selection. Each
    // changes formats only (never a coding), as one undo step, and only while the document may be formatted.
    void FontEditClick();
    void Paragraph1Click();
    void Border1Click();
    void Tabsetting1Click();
    void Bullets1Click();
    QMenu *Format1 = nullptr;
    QAction *FontEdit = nullptr;
    QAction *Paragraph1 = nullptr;
    QAction *Border1 = nullptr;
    QAction *Tabsetting1 = nullptr;
    QAction *Bullets1 = nullptr;
    // Applies change to the editor's selection as one undo step; the project is modified when the
    // document changed.
    void applyDocumentFormat(const std::function<void(QTextCursor &)> &change);
    // Asks a paragraph format dialog about the selection and applies its change while formatting is allowed.
    void askDocumentFormat(
        const std::function<std::optional<std::function<void(QTextCursor &)>>(QWidget *, const QTextCursor &)> &ask);

    // Editor commands: clipboard, keys, Fix Paragraph, removing pictures
    // The Document menu opens: pending edits are committed, the items follow DecideEditMenu.
    void EditMenuClick();
    // Cut: to the clipboard keeping codings whole (DeleteSelectionWithMarks); the edit counters grow.
    void CutCmdClick();
    // Undo and Redo of the shown document's edits, where it may change; the margin follows.
    void UndoCmdClick(bool redo);
    void CopyCmdClick();
    // Paste: nothing while the variables grid or its cell editor has the focus; a selection goes first
    // keeping codings whole.
    void PasteCmdClick();
    // After any paste or drop: the current case gets the links its pasted codings have elsewhere.
    void RecoverPastedLinks();
    // "Fix Paragraph": joins broken lines of the selection or the whole document; allCases: of every case's
    // current document.
    void FixParagraphClick(bool allCases);
    // Ctrl+Alt+G: after the question, every picture of the current document variable goes in every case
    // (RemoveGraphics of mainwin/document_edits.h on each), then the case table is packed.
    void RemoveAllGraphics();
    // The editor's keys (true: the key was taken), its key releases and its input-method text.
    bool TheMemoKeyDown(QKeyEvent *event);
    void TheMemoKeyUp(QKeyEvent *event);
    void TheMemoInputMethod(const QInputMethodEvent *event);
    // Text dragged within the editor and dropped elsewhere in it moves keeping codings whole; true when taken.
    bool TheMemoMoveDrop(QDropEvent *event);
    // A point of the editor's viewport lies on the selected text of a writable editor.
    bool SelectionUnderPoint(const QPoint &viewportPoint) const;
    // Drags the selected text: a copy, or a move that takes the text out of the document as a cut does.
    void TheMemoDragSelection();
    QAction *Undo1 = nullptr;                 // Document > Undo (Ctrl+Z) and Redo (Ctrl+Y)
    QAction *Redo1 = nullptr;
    QAction *Cut1 = nullptr;
    // The tool bars' own commands, in no menu.
    QAction *SpellCheck1 = nullptr;
    QAction *CreateTable1 = nullptr;
    void SpellCheckClick();
    void CreateTableClick();
    QAction *Copy1 = nullptr;
    QAction *Paste1 = nullptr;
    QAction *FixParagraph1 = nullptr;
    QAction *CodeAs1 = nullptr;               // "Code as" of MemoPopup2: runs CodeBtnClick
    // Applies an edit-menu decision to the shared items.
    void applyEditItems(bool popup);
    // Removes the text characters from `from` to `to`, never a mark object or hidden text, as one edit.
    void removeTextKeepingObjects(int from, int to);
    // The codings pasted between from and to become codings of their own: each gets a new id (code, coder
    // and day kept) in the paste's undo step, and a link of the copied coding comes along under it. A
    // coding the last cut took away comes back under its own id (a move), once.
    void renewPastedCodings(int from, int to);
    bool m_pasting = false;   // a paste renews its codings' ids and links itself
    QSet<QString> m_cutCodingIds;   // the codings the last cut took whole, which a paste moves back
    // Runs an edit of each case's current document, from the first case; the shown document is read again.
    void editEveryCase(const std::function<bool(QTextDocument *document)> &edit);
    // The commands behind the editor's Ctrl+Alt+G and a text move by dragging (named in error reports).
    QAction *m_removeGraphicsKey = nullptr;
    QAction *m_moveText = nullptr;

    // Find and replace in the shown document and on through the cases
    // "Find..." (Ctrl+F, the tool bar's Find): the Find dialog, its find text taken from the selection.
    void Searchtext1Click();
    // "Replace..." (Ctrl+R): the same for the Replace dialog; the replacement count starts again.
    void Replacetext1Click();
    void dlgFindFind();
    void dlgReplaceFind();
    // Replace, or Replace All from the current case to the last.
    void dlgReplaceReplace();
    void dlgFindClose();
    // Searches on from the selection in the shown document and then, with the all-documents switch,
    // through the same variable of the following (up: preceding) cases.
    void FindInDocuments(TFindReplaceDlg *dialog);
    // Walks the cases after (up: before) the current one for the text; the case with a hit becomes
    // current with the hit selected. False when no case holds it; true also when the walk did not start
    // because the shown document's edits could not be written (that was said).
    bool FindInLaterDocuments(const QString &what, const TextFindOptions &options, bool down);
    // Whether Alt is held; tests replace it.
    std::function<bool()> AltKeyHeld;
    QAction *Searchtext1 = nullptr;
    QAction *Replacetext1 = nullptr;
    QPointer<TFindReplaceDlg> dlgFind;
    QPointer<TFindReplaceDlg> dlgReplace;
    bool SearchAllDocuments = true;   // false when Alt was held as a dialog opened
    int ReplacementCount = 0;         // since the Replace dialog was last opened
    void showSearchDialog(QPointer<TFindReplaceDlg> &dialog, bool replace);
    void replaceAllInDocuments(TFindReplaceDlg *dialog);
    void selectHit(const TextHit &hit);

    // Comments and code view modes
    // The handler of the twelve mode items: the mode is the sender's data.
    void AdjustCodeView(QAction *item);
    // "Settings...": the highlight settings dialog.
    void Settings2Click();
    int CodeViewMode = 0;
    CodeHighlightSettings CodeHighlight;   // kept for the program run
    TMemoTypeDlg *MemoTypeDlg = nullptr;   // "Memo labels", made at start-up
    QPointer<TCommentDlg> CommentDlg;      // while a comment is edited
    QMenu *CodedText1 = nullptr;           // "Coded text" of the Document menu
    QMenu *MemoPopup2 = nullptr;           // the editor's own items of its context menu
    QMenu *CodedTextP = nullptr;           // "Coded Text" of MemoPopup2
    std::array<QAction *, CodeViewModeCount> CodeView{};
    std::array<QAction *, CodeViewModeCount> CodeViewP{};
    QAction *Settings1 = nullptr;          // "Settings..." of CodedText1
    QAction *Settings2 = nullptr;          // "Settings..." of CodedTextP
    bool codeViewColouring(const QStringList &names, QTextCharFormat &format);
    QHash<QString, WinColor> m_codeViewColours;   // upper-cased code -> colour, for "Code colors"
};
