#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The decisions behind the document editor's commands, apart from any widget: what the Document menu and
// the editor's pop-up menu enable, which line breaks "Fix Paragraph" joins, which character Backspace
// and Delete remove beside mark objects, and which zoom a typed text asks for.

// ---- The Document menu and the editor's pop-up menu ----

// What the menus decide by, read from the window each time a menu opens.
struct EditMenuInput
{
    bool hasSelection = false;       // the editor has a selection
    bool selectedTextEmpty = true;   // the selection holds no visible text (only mark objects, or nothing)
    bool documentShown = false;      // a document of a case is shown in the editor
    bool modifyRight = false;        // the coder has right 3, "Modify documents"
    bool variableReadOnly = false;   // the document variable is marked read-only (or the document is kept unedited)
    bool richText = false;           // the editor shows a rich-text document (not a plain-text memo)
    bool clipboardHasData = false;   // the clipboard holds any format
    bool codeBoxHasCode = false;     // the coding bar's code box shows a code
    bool gridFocused = false;        // the variables grid or its cell editor has the keyboard focus
};

struct EditMenuState
{
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool replace = false;            // "Replace..."
    bool import = false;             // "Document File > Import..."
    bool format = false;             // the "Format" submenu
};

// The shown document may be changed: a document is shown, the coder has right 3 and its variable is not
// read-only.
bool DocumentMayChange(const EditMenuInput &input);

// The Document menu as it opens.
EditMenuState DecideEditMenu(const EditMenuInput &input);

struct MemoPopupState
{
    EditMenuState items;             // Cut, Copy, Paste, Import... and Format as the pop-up enables them
    bool formatItems = false;        // Font..., Paragraph..., Border..., Tab Stops... and Bullets...
    bool codeAsVisible = false;      // "Code as" with the code box's code
    bool codeAsEnabled = false;
};

// The editor's pop-up menu as it opens. "Code as" shows for a rich-text document with a code in the
// code box, and acts on a selection holding text that may be cut (which is what coding needs).
MemoPopupState DecideMemoPopup(const EditMenuInput &input);

// The caption of "Code as": the words, a blank and the code in double quotes.
QString CodeAsCaption(const QString &words, const QString &code);

// ---- Fix Paragraph ----

// One line break to join: its index in the text and whether it becomes one blank (else it goes).
struct LineJoin
{
    int index = 0;
    bool toBlank = false;
    bool operator==(const LineJoin &) const = default;
};

// True for the characters that break a line: CR, LF, the paragraph end U+2029 and the line break U+2028.
bool IsLineBreakChar(QChar ch);

// The line breaks "Fix Paragraph" joins in text between from and to (to exclusive), in descending order
// of their index, as they are made one after the other from the end. A break is joined when no other break
// stands between it and the next printable character after it, and the nearest character before it (back
// to from) that is a break or printable is neither a break nor ".", "!" or "?". A joined break becomes one
// blank when neither neighbour is a blank, else it goes. The text is the visible text: mark objects and
// hidden text are left out by the caller.
QList<LineJoin> DecideLineJoins(const QString &text, int from, int to);

// ---- Backspace and Delete beside mark objects ----

// The position of the character Backspace (backward) or Delete (forward) removes at the caret when nothing
// is selected: the nearest character that is not a mark object, passing over mark objects; none when only
// mark objects lie between the caret and the edge of the document. A mark object is never removed.
std::optional<int> CharacterToRemove(int caret, bool backward, int documentEnd,
                                     const std::function<bool(int pos)> &isMarkObject);

// ---- Zoom ----

// The zoom a typed text asks for: a whole number from 10 to 500 (a percentage); nothing for anything else.
std::optional<int> ZoomFromText(const QString &text);
inline constexpr int MinimumZoom = 10;
inline constexpr int MaximumZoom = 500;
