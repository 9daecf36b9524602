#pragma once

#include "platform/richtext/text_objects.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <memory>
#include <optional>

class QTextBlock;
class QTextCursor;

// A document layout that, told before an edit which changes the text at many places at once where those
// places are, can lay out only the paragraphs holding them rather than all the text between the first and
// the last. RichTextDocument tells the layout of its own that offers this.
class ChangedPlacesLayout
{
public:
    // places: ascending positions in the text as the coming edit leaves it, one in each paragraph whose
    // text the edit changes (the edit changes no other paragraph); null once the edit is over.
    virtual void expectChangesAt(const QList<int> *places) = 0;

protected:
    ~ChangedPlacesLayout() = default;
};

// Positions are those of QTextDocument: every character counts, objects included, and each paragraph
// counts its length plus one. The first character of the document is at 0.

// One bookmark or hyperlink: its start object, its end object and the text between them.
struct TextMark {
    MarkKind kind = MarkKind::Bookmark;
    QString name;
    int startPos = -1;   // position of the start object
    int endPos = -1;     // position of the end object

    int textStart() const { return startPos + 1; }
    int textLength() const { return endPos - startPos - 1; }
    bool operator==(const TextMark &other) const = default;
};

// A start object is paired with an end object of the same kind and name that follows it; between
// them, starts and ends of that name nest like brackets. An object left without a partner (half of
// a mark cut away) belongs to no mark.

// The finders below answer a RichTextDocument from its index of marks, without walking the text;
// other documents are walked.

// Returns the marks of a kind in document order of their start objects.
QList<TextMark> ListMarks(const QTextDocument *document, MarkKind kind);
// Returns the names of the marks of a kind in document order, repeats included.
QStringList ListMarkNames(const QTextDocument *document, MarkKind kind);
// Returns the first mark of that kind and name in document order.
std::optional<TextMark> FindMark(const QTextDocument *document, MarkKind kind, const QString &name);
// Returns the position of the end object paired with the start object at startPos, -1 when there is
// none or when startPos holds no start object.
int FindMarkEnd(const QTextDocument *document, int startPos);
// Returns what the object at pos is, nothing when pos holds no bookmark or hyperlink object.
std::optional<MarkObjectInfo> MarkObjectAt(const QTextDocument *document, int pos);
// Returns the innermost hyperlink whose text holds the character at pos.
std::optional<TextMark> HyperlinkAt(const QTextDocument *document, int pos);

// Returns the text from position from up to (not including) to as a selection reads: a start object
// gives character 2, an end object character 3, a paragraph end CR LF, a line break CR LF; hidden
// text and pictures give nothing.
QString PlainTextOfRange(const QTextDocument *document, int from, int to);
// The same for the selection of a cursor.
QString SelectionPlainText(const QTextCursor &cursor);
// Returns a mark's text as a selection of it reads.
QString MarkText(const QTextDocument *document, const TextMark &mark);
// Returns the text of one paragraph without objects and hidden text.
QString BlockPlainText(const QTextBlock &block);

// Returns the absolute position of a paragraph's first character, -1 for an invalid paragraph.
int CharPosOfParagraph(const QTextBlock &block);
// Returns the position of the character offset characters into the paragraph with that 0-based
// index, -1 when the paragraph does not exist.
int ParagraphCharPos(const QTextDocument *document, int paragraphIndex, int offset);
// Selects the sentence around the cursor's position within its paragraph.
void SelectSentence(QTextCursor &cursor);

// Where insertMarks puts one mark: around the text from `from` up to `to` (positions before the
// insertion; from == to gives an empty mark).
struct MarkPlacement {
    int from = 0;
    int to = 0;
    QString name;
};

// The document model: a QTextDocument with the mark operations. It needs no widget; a view shows it
// through a TnrDBWPRichText. The operations group their changes into one undo step and emit
// marksChanged().
//
// The document keeps an index of its bookmark and hyperlink objects in step with every edit (the
// operations below, typing, pasting, undo and redo): ordered by position and by name, so that a
// mark's start and end are found in about log n and finding, selecting, removing and renaming one
// mark cost what its span costs, not what the document costs. The index follows each change the
// document reports; where the document cannot report it (no layout attached, the content replaced
// whole), the next question rebuilds it in one walk. Inside an edit block opened by a caller, marks
// changed by other means than the operations below are seen once the block ends.
class RichTextDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit RichTextDocument(QObject *parent = nullptr);
    ~RichTextDocument() override;

    QList<TextMark> marks(MarkKind kind = MarkKind::Bookmark) const;
    // The marks of a kind whose text (or, for an empty mark, its place) lies partly between from and to,
    // in document order of their starts; costs the number of marks, not their names or the text.
    QList<TextMark> marksOverlapping(MarkKind kind, int from, int to) const;
    // The marks of a kind and name in document order of their starts.
    QList<TextMark> marksNamed(MarkKind kind, const QString &name) const;
    // The first mark of that kind and name in document order, as FindMark.
    std::optional<TextMark> findMark(MarkKind kind, const QString &name) const;
    // The end object paired with the start object at startPos; -1 when there is none.
    int findMarkEnd(int startPos) const;
    // The start object paired with the end object at endPos; -1 when there is none.
    int findMarkStart(int endPos) const;
    // What the object at pos is.
    std::optional<MarkObjectInfo> markObjectAt(int pos) const;
    // The number of bookmark and hyperlink objects, paired or not.
    int markObjectCount() const;
    // The positions of every start and end object of that kind and name, paired or not, in document order.
    QList<int> markObjectPositions(MarkKind kind, const QString &name) const;

    // Inserts a mark around the cursor's selection (an empty selection gives an empty mark) and
    // leaves the cursor selecting the marked text. Returns the new mark.
    TextMark insertMark(QTextCursor &cursor, MarkKind kind, const QString &name);
    // Inserts marks around several ranges as one edit and one undo step, the layout following once:
    // many codings in a row cost little more than one. Where ranges share an edge, a mark ending
    // there closes before one starting there, and marks starting or ending together nest. Returns
    // the new marks in the order given; a placement outside the document gives nothing.
    QList<TextMark> insertMarks(MarkKind kind, const QList<MarkPlacement> &placements);
    // Selects the text of the first mark of that name; with withObjects, its start and end objects
    // too. Returns false and leaves the cursor when there is none.
    bool selectMark(QTextCursor &cursor, MarkKind kind, const QString &name, bool withObjects = false) const;
    // Removes every start and end object of that kind and name, keeping the text. Returns the number
    // of objects removed.
    int removeMarks(MarkKind kind, const QString &name);
    // As removeMarks for every name given, as one edit and one undo step: many codings cost little more
    // than one. Returns the number of objects removed.
    int removeMarks(MarkKind kind, const QStringList &names);
    // Removes the text of the ranges (from, to exclusive; objects inside go with the text) and every
    // object of the marks named that lies outside them, as one edit and one undo step. Returns the
    // number of objects of those marks removed.
    int removeTextAndMarks(const QList<std::pair<int, int>> &ranges, MarkKind kind, const QStringList &names);
    // Removes the first mark of that name together with its text. Objects of other marks that start
    // or end inside it stay, at the place of the removed text, so that those marks keep the rest of
    // their text; marks lying wholly inside go with the text. Returns false when there is none.
    bool removeMarkWithText(MarkKind kind, const QString &name);
    // Gives every object of that kind and name the new name. Returns the number of objects renamed.
    int renameMarks(MarkKind kind, const QString &oldName, const QString &newName);

    // Empties the document; the index follows.
    void clear() override;

Q_SIGNALS:
    // A mark was inserted, removed or renamed through the operations above.
    void marksChanged();
    // Objects of marks of these names were added, removed or renamed by an edit of any kind; emitted
    // once the edit is complete (the layout follows it already).
    void markObjectsChanged(MarkKind kind, const QStringList &names);
    // The marks could not be followed edit by edit (the content was replaced whole or edited while
    // no layout was attached): any mark may have changed.
    void allMarksChanged();

protected:
    // Pictures read from RTF or HTML are decoded from their own bytes when first shown; files named
    // by HTML are read only when they are regular files of a sane size.
    QVariant loadResource(int type, const QUrl &name) override;

private:
    class MarkIndex;
    friend class MarkIndex;

    QVariant loadFileResource(int type, const QUrl &name);
    MarkIndex &index() const;   // brought up to date
    void onContentsChange(int from, int removed, int added);
    void onContentsChanged();
    void invalidateIndex();
    void emitTouched();
    void finishSelfEdit();

    std::unique_ptr<MarkIndex> m_index;
};
