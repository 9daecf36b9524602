#pragma once

#include "platform/rtl/rtl.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

class CodebookModel;

// What the user does to the codebook outside the storage: drag and drop in the code tree, finding codes,
// the list of shortcuts, the code lists of the retrieval windows, the checks and steps of the code
// definition dialog, and merging codes and categories. All work on the model alone; the main window and
// the dialogs apply the results (the codings of changed codes follow through store/coding/code_change.h).

// ---- Drag and drop in the tree ----

// How deep a dragged item reaches: 0 for a code; for a category the largest level difference between it
// and any item beneath it, at least 1.
int CodeDragDepthOf(const CodebookModel &model, int index);
// Whether an item dragged inside the tree may be dropped on target: not on nothing, itself or anything
// beneath it; a category only where its deepest item stays within maxLevels levels.
bool AcceptCodebookMove(const CodebookModel &model, int dragged, int target, int dragDepth, int maxLevels);
// Whether text dragged from the document may be dropped on target: only on a code (text dropped on a
// category would code it with a name no code has).
bool AcceptTextDropOnCode(const CodebookModel &model, int target);
// Moves the dragged item for a drop on target: before a code, in the code's category; a code as the last
// child of another category; a category just before a target category. The virtual-group states of the
// moved item and everything beneath it follow its new place. Returns the item's new index, -1 when
// nothing moved.
int MoveCodebookItem(CodebookModel &model, int dragged, int target);

// ---- Finding ----

// Find Next: the first item after `selected` whose name contains the text (without regard to case); when
// none, the scan goes on from the first item up to the one before `start` (the item the search started
// from). Returns -1 when no item but the start matches.
int FindNextCodebookItem(const CodebookModel &model, const QString &text, int selected, int start);

// The shortcut list: "Ctrl+Shift+" + shortcut + TAB + name for every item with a shortcut, sorted;
// "No shortcuts" (as passed) when none.
QString CodebookShortcutList(const CodebookModel &model, const QString &noShortcuts);

// ---- The code lists of the retrieval windows ----

struct CodeCheckEntry
{
    QString text;
    int object = -1;   // the index of the code's category; the code's own index when it has none
    bool checked = false;

    bool operator==(const CodeCheckEntry &) const = default;
};
// Every code in tree order, checked when its name is among the names checked before.
QList<CodeCheckEntry> CodeCheckEntries(const CodebookModel &model, const QStringList &checkedBefore);
// The names a check-list text "[a;b]" checks; none for "[]".
QStringList CheckListTextNames(const QString &text);

// ---- Menus of the code tree ----

struct CodeMenuInput
{
    bool canCode = false;
    bool canEditCodebook = false;
    int itemCount = 0;
    bool selected = false;
    bool selectedTopLevel = false;
    bool retrieveShown = false;   // the main menu's coding retrieval command is shown
};
struct CodeMenuEntry
{
    bool shown = false;
    bool enabled = false;
    bool operator==(const CodeMenuEntry &) const = default;
};
struct CodeMenuDecision
{
    CodeMenuEntry add, edit, remove, merge, searchReplace, sortMenu, sortPopup, expandCollapse, exportCodes,
        print, dragDrop, retrieve;
};
CodeMenuDecision DecideCodeMenus(const CodeMenuInput &input);

// ---- Code definition ----

// Characters no name may hold: the marks' separators ("%", "&", ":", ";", "|", character 166) and any
// below U+0020; code names refuse "{" and "\" too.
bool IsRefusedNameChar(QChar ch, bool codeName);
// The text with the refused characters taken out.
QString RemoveRefusedNameChars(const QString &text, bool codeName);
bool HasRefusedNameChars(const QString &text, bool codeName);
// The text with every refused character turned into "_": how a name from an outside file becomes a name
// of the codebook or of a coding mark.
QString ReplaceRefusedNameChars(const QString &text, bool codeName);
// A category path as typed, cleaned: no blanks around a "\", no doubled "\", none at either end, trimmed.
QString CleanCategoryPath(const QString &path);
// A code name trimmed; one beginning with a double quote gets a no-break space in front.
QString CleanCodeName(const QString &name);
// The index of the category whose path equals path without regard to case; -1 when none.
int FindCategoryPath(const CodebookModel &model, const QString &path);
// Creates the categories of a path that do not exist yet (at most ten names); returns the last one.
int CreateCategoryPath(CodebookModel &model, const QString &path);
// The creation stamp of a code made at the time: "0-" and the hour, minute and second run together.
QString CodeCreationStamp(const QTime &time);
// Appends a code (state 2) to the category with its columns and colour; returns its index.
int AddNewCode(CodebookModel &model, int category, const QString &name, const QString &description,
               const QString &keywords, const QString &shortcut, WinColor colour, const QTime &time);
// The hue that follows the last one for a new code's colour.
inline int NextCodeHue(int lastHue) { return ((lastHue % 360 + 360) % 360 + 110) % 360; }
// The colour of a hue for a new code: fully saturated, darkened while too bright.
WinColor CodeColourOfHue(int hue);

// ---- Merging ----

// The index of the last item beneath index (index itself when nothing is beneath it).
int LastItemBeneath(const CodebookModel &model, int index);
// The names of the items beneath index, in tree order.
QStringList NamesBeneath(const CodebookModel &model, int index);

// Why a name cannot be the code a category merges into.
enum class MergedNameProblem {
    None,
    Empty,
    RefusedCharacters,   // a character no code name may hold
    Taken,               // an item outside the category's subtree has it, without regard to case
};
// Checks the (cleaned) name for the code the category at index becomes: codes and categories share one
// name space, and the items beneath the category go in the merge, so their names are free.
MergedNameProblem CheckMergedCodeName(const CodebookModel &model, int category, const QString &name);
// Turns the category at index into one code named name, made at the time, and removes every item beneath
// it. The code's description is the category's followed by each item's quoted name and its description in
// brackets, from the last item up; its keywords are every item's keywords, blank lines left out; its colour
// is the first item's beneath the category. Nothing happens to a code or a category with nothing beneath.
void MergeCategoryIntoCode(CodebookModel &model, int category, const QString &name, const QTime &time);
// Merges the code at source into the code at target: the target's keywords gain the source's (blank lines
// left out) and the source goes. Returns the target's index afterwards; -1 (nothing changed) unless both
// are different codes.
int MergeCodeInto(CodebookModel &model, int source, int target);
