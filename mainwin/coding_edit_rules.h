#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The decisions behind the commands that change codings of the shown document, apart from any widget:
// "Remove code" (every coding of chosen codes), "Recode to...", "Resize..." and the codings a cut or
// delete takes along. Positions are those of the document: every mark object counts as a character.

// ---- "Remove code" ----

// One code of the shown document and how many of its codings the coder sees.
struct CodeCodingCount
{
    QString code;
    int count = 0;
    bool operator==(const CodeCodingCount &) const = default;
};

// The code of a coding mark's name: the text before its first ":", the whole name when there is none.
QString CodeOfMarkName(const QString &markName);
// The codes of the names with their numbers of codings, sorted by code.
QList<CodeCodingCount> CountCodingsPerCode(const QStringList &markNames);
// The entry of the "Delete segment codes" list: the code, " (", the count and ")".
QString RemoveCodeEntry(const CodeCodingCount &count);
// The code an entry stands for: the entry without the count suffix RemoveCodeEntry added, so that a
// code whose own name holds " (" comes back whole.
QString CodeOfRemoveCodeEntry(const QString &entry);
// The names that are codings of the code: those beginning with the code followed by ":".
QStringList MarkNamesOfCode(const QStringList &markNames, const QString &code);

// ---- "Recode to..." ----

// The coding's new name under newCode: newCode followed by the old name from its first ":" on, so that
// day, coder, coding id, memo type and comment stay.
QString RecodedMarkName(const QString &oldName, const QString &newCode);

// ---- "Resize..." ----

struct SelectionSpan
{
    int start = 0;
    int length = 0;
    bool operator==(const SelectionSpan &) const = default;
};

enum class ResizeButton { StartLeft, StartRight, EndLeft, EndRight };

// The most characters one step moves on over mark objects.
inline constexpr int ResizeStepLimit = 10;

// One press of a resize button on the selection. The edge moves one character, and on while the
// character now at that edge (the first selected one for the start, the last for the end) is a mark
// object, at most ResizeStepLimit characters in all. The selection keeps at least one character and
// never leaves the document (positions 0 to documentEnd).
SelectionSpan ResizeStep(SelectionSpan span, ResizeButton button, int documentEnd,
                         const std::function<bool(int pos)> &isMarkObject);

// Where the resized selection lies once the coding's own two objects are gone: each removed object
// before the selection moves it left by one, each inside it shortens it by one. oldSpan is the coding's
// text (its start object just before, its end object just after); newSpan the selection on closing.
SelectionSpan ResizeAfterMarkRemoved(SelectionSpan oldSpan, SelectionSpan newSpan);

// ---- Cut and delete ----

// A coding of the document: the positions of its start and end objects.
struct CodingObjects
{
    QString name;
    int startPos = 0;
    int endPos = 0;
};

struct TextRange
{
    int from = 0;
    int to = 0;   // exclusive
    bool operator==(const TextRange &) const = default;
};

// What removing the selected text does to the codings.
struct SelectionRemoval
{
    QStringList takenNames;     // codings removed with the text, in document order
    QList<TextRange> ranges;    // the text to remove, ascending; remove from last to first
};

// Decides the removal of the text from `from` to `to`: a coding goes along when it loses text and
// begins or ends inside the removed text (edges included), or when both its objects lie inside. A coding
// that merely touches the removed text, or that contains it, stays whole: objects of codings that stay
// are kept out of the removed text so that no coding is left half.
SelectionRemoval DecideSelectionRemoval(int from, int to, const QList<CodingObjects> &codings);
