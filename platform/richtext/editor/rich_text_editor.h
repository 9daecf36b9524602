#pragma once

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <optional>

class TextObjectHandler;

// The rich-text editor of a document: a QTextEdit over a RichTextDocument with the bookmark
// operations, the formats it reads and writes, a tool bar it can let go of during long walks,
// suspended updates, the line geometry a code-mark margin draws by, and display-only colouring of
// bookmarked text. Copies, cuts, pastes and drags inside the program carry bookmarks and hyperlinks.
class TnrDBWPRichText : public QTextEdit
{
    Q_OBJECT

public:
    explicit TnrDBWPRichText(QWidget *parent = nullptr);
    ~TnrDBWPRichText() override;

    RichTextDocument *richDocument() const { return m_document; }

    // The mouse is over the editor.
    bool MouseInside() const { return m_mouseInside; }

    // Formats: a document variable reads "AUTO" and saves "RTF", a memo reads and saves "ANSI".
    DocumentFormat readFormat() const { return m_readFormat; }
    void setReadFormat(DocumentFormat format) { m_readFormat = format; }
    DocumentFormat saveFormat() const { return m_saveFormat; }
    void setSaveFormat(DocumentFormat format) { m_saveFormat = format; }
    // Replaces the text with data in the read format; the editor is unmodified afterwards. The data
    // is read into a new document off screen, which then replaces the shown one (richDocument()
    // changes, documentReplaced() tells); a read that is not ok leaves the shown document as it was.
    [[nodiscard]] RtfReadResult LoadData(const QByteArray &data);
    [[nodiscard]] RtfReadResult LoadText(const QString &text);
    // Replaces the text with a document that build fills off screen, as the loads do: a document without
    // a layout takes a long text in time linear in its length, and the editor lays it out as it comes into
    // view. The editor is unmodified afterwards; when build returns false the shown document stays.
    bool BuildDocument(const std::function<bool(QTextDocument *document)> &build);
    // Returns the text in the save format.
    QByteArray SaveData() const;
    QString SaveText() const;

    // Bookmarks. flag true selects the bookmark's text only, false its start and end objects too.
    // Returns whether the bookmark was found; then reports OnBookmarkChange_NR(false).
    bool SelectBookmark(const QString &name, bool flag = true);
    // Removes every bookmark of the name keeping the text, or with withText the first one with its
    // text; then reports OnBookmarkChange_NR(true).
    void DeleteBookmark(const QString &name, bool flag, bool withText);
    // Inserts a bookmark over the selection (an empty selection gives an empty one), which stays
    // selected. Returns it.
    TextMark InsertBookmark(const QString &name);
    // Inserts bookmarks around several ranges as one edit and one undo step (see
    // RichTextDocument::insertMarks); the selection stays where it was. Returns them in the order given.
    QList<TextMark> InsertBookmarks(const QList<MarkPlacement> &placements);
    QList<TextMark> Bookmarks() const { return ListMarks(m_document, MarkKind::Bookmark); }
    QList<TextMark> Hyperlinks() const { return ListMarks(m_document, MarkKind::Hyperlink); }
    // Inserts clipboard or dropped data at the caret as a paste does (mimeDataInserted follows).
    void InsertMimeData(const QMimeData *source) { insertFromMimeData(source); }
    // Returns the selection as plain text, bookmark starts as character 2 and ends as character 3.
    QString SelectedPlainText() const { return SelectionPlainText(textCursor()); }

    // Returns the hyperlink under a point of the viewport.
    std::optional<TextMark> HyperlinkAtPoint(const QPoint &viewportPoint) const;
    // Returns the position of the character boundary nearest to a viewport point that lies on text,
    // -1 when the point is beside the text.
    int PositionAtPoint(const QPoint &viewportPoint) const;

    // Tool bar: DetachToolBar(true) lets the tool bar go and remembers it, false gives it back.
    QWidget *toolBar() const { return m_toolBar; }
    void setToolBar(QWidget *toolBar);
    void DetachToolBar(bool detach);
    bool isToolBarDetached() const { return m_toolBarDetached; }

    // Screen updates stop while suspended; calls nest, and a resume without a suspend does nothing.
    void SuspendUpdates();
    void ResumeUpdates();
    bool updatesSuspended() const { return m_suspendCount > 0; }

    // Geometry, in viewport pixels: the top and the height of the line holding position pos
    // (-1 when pos is outside the document), and the vertical scroll position.
    int LineTop(int pos) const;
    int LineHeight(int pos) const;
    int ScrollPosition() const;
    void SetScrollPosition(int value);

    // Display-only colouring of bookmarked text: for each bookmark the function may fill a format
    // (colours, weight) and return true; the text is drawn with it, the stored formatting stays.
    using MarkColouring = std::function<bool(const TextMark &mark, QTextCharFormat &format)>;
    // The colouring follows every change of the bookmarks; only the bookmarks in and near the view are
    // worked out and handed to it, again as it scrolls, so that a change costs what the view holds.
    void SetMarkColouring(MarkColouring colouring);
    void RefreshMarkColouring();
    // Colours the bookmarks of one name again (after their colour changed).
    void RefreshMarkColouring(const QString &name);

    // Display-only colouring of runs of bookmarked text decided from all the bookmarks covering them: the
    // text is cut into runs at the bookmarks' edges, and for each run the function gets the names of the
    // bookmarks covering it in document order of their starts; it may fill a format (colours, weight) and
    // return true. The formats are the layout's additional formats: the stored formatting never changes,
    // and only the paragraphs whose colouring changed are laid out again. Edits of the text and the
    // bookmarks are followed by themselves once the event loop runs.
    using RunColouring = std::function<bool(const QStringList &names, QTextCharFormat &format)>;
    void SetRunColouring(RunColouring colouring);
    // Works the runs out now (the function's answers changed, or a caller cannot wait for the event loop).
    void RefreshRunColouring();

    // Page layout: the text runs at the width it takes on the printed page (PageTextWidth of the shown
    // document's page), measured at the resolution the text is laid out for, so that a zoom widens the page
    // with the text; every document the editor shows next is laid out so. Off (the default), the text wraps
    // at the editor's width.
    void SetPageLayout(bool on);
    bool pageLayout() const { return m_pageLayout; }
    // Lays the page out again at the width of now (the document's page or the zoom changed); nothing when
    // the page layout is off.
    void RefreshPageLayout();

    // Misspelling marks: a wavy line under each word in view that the dictionary of SpellChecking does not
    // know. They are drawn only: the document, what is saved and what is counted never see them. Words are
    // asked about while the editor is idle, a slice at a time, and their marks drawn then. Off by default.
    void SetSpellingMarks(bool on);
    bool spellingMarks() const { return m_spellingMarks; }

Q_SIGNALS:
    // A bookmark was selected (aRefreshBookmarks false) or deleted (true).
    void OnBookmarkChange_NR(bool aRefreshBookmarks);
    // The tool bar was detached (nullptr) or given back.
    void toolBarChanged(QWidget *toolBar);
    // A document is about to be shown, before it is laid out for the view.
    void documentAboutToBeShown(RichTextDocument *document);
    // A load replaced the document; the previous one is deleted.
    void documentReplaced(RichTextDocument *document);
    // Data was pasted or dropped into the text (by any way: keys, menu, middle button, a drop).
    void mimeDataInserted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Draws the paragraph borders and tab leaders over what QTextEdit draws.
    void paintEvent(QPaintEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void cleanTypingFormat();
    void insertMimeDataAtCursor(const QMimeData *source);
    // Shows a document filled off screen: the cursor at the start, the colourings worked out.
    void showBuiltDocument(std::unique_ptr<RichTextDocument> document);
    RichTextDocument *newDocumentLike() const;
    void adoptDocument(RichTextDocument *document);
    ExtraSelection colouredText(int from, int to, const QTextCharFormat &format) const;
    void applyColouring();
    // Gives the text coming into view its colours.
    void followView();
    // The positions of the paragraphs in and near the view; the whole text while the editor is not shown.
    void viewRange(int &from, int &to) const;
    // An edit's range, or the names of the marks it touched, wait for their runs to be worked out again.
    void noteRunChange(int from, int removed, int added);
    void noteRunNames(MarkKind kind, const QStringList &names);
    void scheduleRuns();
    // Works out the runs of the paragraphs from..to again.
    void refreshRuns(int from, int to);
    // Gives the paragraphs in and near the view the run formats they wait for, laid out again as one change.
    void applyVisibleRuns();

    // Asks the dictionary about a slice of the words seen unchecked, then draws the view again.
    void checkUncheckedWords();

    RichTextDocument *m_document = nullptr;
    bool m_spellingMarks = false;
    bool m_pageLayout = false;
    QSet<QString> m_uncheckedWords;
    bool m_spellCheckPending = false;
    TextObjectHandler *m_objectHandler = nullptr;
    bool m_mouseInside = false;
    DocumentFormat m_readFormat = DocumentFormat::Auto;
    DocumentFormat m_saveFormat = DocumentFormat::Rtf;
    QPointer<QWidget> m_toolBar;
    QPointer<QWidget> m_rememberedToolBar;
    bool m_toolBarDetached = false;
    int m_suspendCount = 0;
    MarkColouring m_colouring;
    bool m_colouringShown = false;   // the view was given coloured bookmarks
    // The range of positions whose coloured bookmarks the view was given.
    int m_colouringFrom = 0;
    int m_colouringTo = 0;
    bool m_colouringApplyPending = false;
    RunColouring m_runColouring;
    // Paragraphs whose run formats changed, waiting to come into view, by the paragraph's fragment index: a
    // paragraph given new formats is laid out again, which only the shown ones need now.
    struct WaitingRuns
    {
        QTextBlock block;
        QList<QTextLayout::FormatRange> formats;
    };
    QHash<int, WaitingRuns> m_runWaiting;
    bool m_runFormatsGiven = false;   // a paragraph of the document was given run formats
    // The range of positions whose runs wait to be worked out again; -1 when none does.
    int m_runDirtyFrom = -1;
    int m_runDirtyTo = -1;
    bool m_runPending = false;
    bool m_runApplyPending = false;
};

// Makes an editor writable for a change and gives it back its read-only state when the scope ends,
// however it ends.
class WritableScope
{
public:
    explicit WritableScope(QTextEdit *editor);
    ~WritableScope();
    WritableScope(const WritableScope &) = delete;
    WritableScope &operator=(const WritableScope &) = delete;

private:
    QPointer<QTextEdit> m_editor;
    bool m_wasReadOnly = false;
};

// The clipboard format that carries a selection with its bookmarks between editors of the program.
inline constexpr char RichTextMimeType[] = "application/x-tessera-rtf";
