/*
 * Edits and queries the codebook tree, which the model holds as a flat list in tree order with a
 * level for each item. What lies beneath an item is the run of deeper levels after it, and
 * subtreeEnd finds its end for drag depths, moves, name lists and merges. Moving or removing items
 * shifts indexes, so callers must go on with the index a move or code merge returns. The name
 * functions keep out characters that serve as separators in mark names and lists.
 */
#include "store/coding/codebook_edit.h"

#include "store/coding/code_change.h"
#include "store/coding/codebook_model.h"
#include "store/colors.h"

#include <QCollator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The indexes beneath an item: they follow it in tree order while their level is deeper.
int subtreeEnd(const CodebookModel &model, int index)
{
    // With the levels 0, 1, 2, 1, 0 the subtree of index 1 ends at 3. An item with nothing beneath
    // gives index + 1.
    const int level = model.level(index);
    int end = index + 1;
    while (end < model.count() && model.level(end) > level)
        ++end;
    return end;
}

bool hasVirtualAncestor(const CodebookModel &model, int index)
{
    // Starts at the parent, so the item's own state 6 does not count.
    for (int up = model.parent(index); up >= 0; up = model.parent(up)) {
        if (model.item(up).state == 6)
            return true;
    }
    return false;
}

void setChecked(CodebookModel &model, int index, bool checked)
{
    CodebookItem item = model.item(index);
    item.checked = checked;
    model.setItem(index, item);
}

} // namespace

// Counts the levels a dragged category takes up: 1 when it is empty or holds items directly
// beneath it, 2 when one of these has items of its own. A code or an index out of range gives 0.
int CodeDragDepthOf(const CodebookModel &model, int index)
{
    if (index < 0 || index >= model.count() || model.item(index).isCode())
        return 0;
    const int level = model.level(index);
    int depth = 1;
    for (int i = index + 1, end = subtreeEnd(model, index); i < end; ++i)
        depth = std::max(depth, model.level(i) - level);
    return depth;
}

bool AcceptCodebookMove(const CodebookModel &model, int dragged, int target, int dragDepth, int maxLevels)
{
    if (dragged < 0 || dragged >= model.count() || target < 0 || target >= model.count() || target == dragged)
        return false;
    // An item cannot move into its own subtree, whose indexes directly follow it.
    if (target > dragged && target < subtreeEnd(model, dragged))
        return false;
    // With maxLevels 10 and a drag depth of 2, a target on level 7 passes (9 is not above 9) and
    // one on level 8 is refused. Codes are not held to this limit.
    if (!model.item(dragged).isCode() && model.level(target) + dragDepth > maxLevels - 1)
        return false;
    return true;
}

bool AcceptTextDropOnCode(const CodebookModel &model, int target)
{
    return target >= 0 && target < model.count() && model.item(target).isCode();
}

// Expects a move that AcceptCodebookMove allows, since a target beneath the dragged item is not
// tested here. Returns the item's new index, or -1 when nothing moved.
int MoveCodebookItem(CodebookModel &model, int dragged, int target)
{
    if (dragged < 0 || dragged >= model.count() || target < 0 || target >= model.count() || target == dragged)
        return -1;
    int moved = -1;
    // A code cannot hold items, so a drop on one goes under that code's parent. A code dropped on
    // a category goes into it, while a category dropped on a category becomes its sibling.
    if (model.item(target).isCode()) {
        moved = model.moveItem(dragged, model.parent(target), target);
    } else if (model.parent(dragged) == target && model.children(target).size() == 1) {
        // The dragged item is already the target's single child, so there is nothing to move.
        return -1;
    } else if (model.item(dragged).isCode()) {
        moved = model.moveItem(dragged, target, -1);
    } else {
        moved = model.moveItem(dragged, model.parent(target), target);
    }
    if (moved < 0)
        return -1;

    // The states follow the new place: inside a virtual group codes are grouped, outside they are not.
    const int state = model.item(moved).state;
    // Taken after the move, because the subtree now lies at the new index.
    const int end = subtreeEnd(model, moved);
    if (hasVirtualAncestor(model, moved)) {
        // A code in state 2 changes alone. A category in state 0 or 7 is checked and passes the
        // grouping on to the items beneath it.
        if (state == 2) {
            model.SetCodeItemState(moved, true, false);
        } else if (state == 0 || state == 7) {
            setChecked(model, moved, true);
            for (int i = moved + 1; i < end; ++i)
                model.SetCodeItemState(i, true, false);
        }
    } else {
        // The reverse of the branch above: a grouped code (3) is released, and a category in state
        // 0 is unchecked together with what lies beneath it.
        if (state == 3) {
            model.SetCodeItemState(moved, false, false);
        } else if (state == 0) {
            setChecked(model, moved, false);
            for (int i = moved + 1; i < end; ++i)
                model.SetCodeItemState(i, false, false);
        }
    }
    return moved;
}

// Looks from the item after selected to the end, then from the top up to but not including start.
// A selected of -1 begins at the first item.
int FindNextCodebookItem(const CodebookModel &model, const QString &text, int selected, int start)
{
    if (text.isEmpty())
        return -1;
    const auto matches = [&](int index) { return model.item(index).text.contains(text, Qt::CaseInsensitive); };
    for (int i = std::max(selected + 1, 0); i < model.count(); ++i) {
        if (matches(i))
            return i;
    }
    // Around from the top up to the item the search started from.
    for (int i = 0; i < std::min(start, model.count()); ++i) {
        if (matches(i))
            return i;
    }
    return -1;
}

QString CodebookShortcutList(const CodebookModel &model, const QString &noShortcuts)
{
    QStringList lines;
    for (int i = 0; i < model.count(); ++i) {
        const CodebookItem &item = model.item(i);
        const QString shortcut = item.columns[ShortcutColumn];
        if (!shortcut.isEmpty())
            lines.append(u"Ctrl+Shift+"_s + shortcut + u'\t' + item.text);
    }
    if (lines.isEmpty())
        return noShortcuts;
    // The shortcut stands at the front of the line, so sorting whole lines orders them by
    // shortcut.
    lines.sort();
    return lines.join(u"\r\n"_s);
}

QList<CodeCheckEntry> CodeCheckEntries(const CodebookModel &model, const QStringList &checkedBefore)
{
    // binary_search below needs a sorted list, and the caller's list may come in any order.
    QStringList checked = checkedBefore;
    checked.sort();
    QList<CodeCheckEntry> entries;
    for (int i = 0; i < model.count(); ++i) {
        const CodebookItem &item = model.item(i);
        if (!item.isCode())
            continue;
        const int up = model.parent(i);
        const bool wasChecked = std::binary_search(checked.cbegin(), checked.cend(), item.text);
        // The second value is the index of the category the code lies in; a code at the top level
        // has none and gets its own index.
        entries.append({item.text, up < 0 ? i : up, wasChecked});
    }
    return entries;
}

QStringList CheckListTextNames(const QString &text)
{
    // "[A];B;;[C]" gives A, B and C: brackets are dropped wherever they stand, and so are empty
    // parts.
    QString names = text;
    names.remove(u'[');
    names.remove(u']');
    QStringList result;
    for (const QString &name : names.split(u';')) {
        if (!name.isEmpty())
            result.append(name);
    }
    return result;
}

CodeMenuDecision DecideCodeMenus(const CodeMenuInput &in)
{
    CodeMenuDecision d;
    const bool edit = in.canEditCodebook;
    // The second value of a pair depends on the selection or the number of items, or is simply
    // true; the first is a right, a setting from the input or true.
    d.add = {edit, true};
    d.edit = {edit, in.selected};
    d.remove = {edit, in.selected};
    d.merge = {edit, in.selected && !in.selectedTopLevel};
    d.searchReplace = {in.canCode, in.itemCount > 2};
    d.sortMenu = {edit && in.canCode, in.itemCount > 2};
    d.sortPopup = {edit && in.canCode, in.itemCount > 1};
    d.expandCollapse = {true, in.itemCount > 1};
    d.exportCodes = {true, in.itemCount > 1};
    d.print = {true, in.itemCount > 1};
    d.dragDrop = {edit, true};
    d.retrieve = {in.retrieveShown, in.itemCount > 1};
    return d;
}

bool IsRefusedNameChar(QChar ch, bool codeName)
{
    // ":" ends the code in a mark name, "|" separates the codes of a list and ";" the names in
    // CheckListTextNames. The test for 0x20 also refuses tabs and line breaks.
    if (ch.unicode() < 0x20 || ch == u'%' || ch == u'&' || ch == u':' || ch == u';' || ch == u'|'
        || ch.unicode() == 166)
        return true;
    // With codeName false the backslash passes, so a whole category path with its separators can
    // be checked.
    return codeName && (ch == u'{' || ch == u'\\');
}

QString RemoveRefusedNameChars(const QString &text, bool codeName)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        if (!IsRefusedNameChar(ch, codeName))
            result.append(ch);
    }
    return result;
}

// Keeps the length of the text, unlike RemoveRefusedNameChars: "A:B" becomes "A_B" here and "AB"
// there.
QString ReplaceRefusedNameChars(const QString &text, bool codeName)
{
    QString result = text;
    for (QChar &ch : result) {
        if (IsRefusedNameChar(ch, codeName))
            ch = u'_';
    }
    return result;
}

bool HasRefusedNameChars(const QString &text, bool codeName)
{
    return std::any_of(text.cbegin(), text.cend(), [codeName](QChar ch) { return IsRefusedNameChar(ch, codeName); });
}

QString CleanCategoryPath(const QString &path)
{
    // Repeated because one pass can leave a new match: a backslash followed by two blanks still
    // has one blank after it when the first pass is done.
    QString result = path;
    while (result.contains(u"\\ "_s))
        result.replace(u"\\ "_s, u"\\"_s);
    while (result.contains(u" \\"_s))
        result.replace(u" \\"_s, u"\\"_s);
    while (result.contains(u"\\\\"_s))
        result.replace(u"\\\\"_s, u"\\"_s);
    result = result.trimmed();
    while (result.endsWith(u'\\'))
        result.chop(1);
    while (result.startsWith(u'\\'))
        result.remove(0, 1);
    return result.trimmed();
}

QString CleanCodeName(const QString &name)
{
    QString result = name.trimmed();
    // The no-break space has to go in after the trim, which would take it off again. Cleaning a
    // cleaned name therefore gives the same name.
    if (result.startsWith(u'"'))
        result.prepend(QChar(0xA0));
    return result;
}

int FindCategoryPath(const CodebookModel &model, const QString &path)
{
    if (path.isEmpty())
        return -1;
    for (int i = 0; i < model.count(); ++i) {
        // Codes are passed over, so a code whose path reads the same is not taken for the
        // category.
        if (!model.item(i).isCode() && model.path(i).compare(path, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int CreateCategoryPath(CodebookModel &model, const QString &path)
{
    // Levels beyond the tenth are dropped. The path should come cleaned, because an empty name
    // between two backslashes would become a category of its own.
    const QStringList names = path.split(u'\\').mid(0, 10);
    int category = -1;
    QString prefix;
    for (const QString &name : names) {
        prefix = prefix.isEmpty() ? name : prefix + u'\\' + name;
        const int existing = FindCategoryPath(model, prefix);
        // A level that exists becomes the parent for the next: for "A\B" with A present, just B is
        // added beneath it. The starting -1 stands for the top level.
        if (existing >= 0) {
            category = existing;
            continue;
        }
        CodebookItem item;
        item.text = name;
        item.state = 0;
        category = model.addItem(category, item);
    }
    return category;
}

QString CodeCreationStamp(const QTime &time)
{
    // The numbers are not padded: 9:05:07 gives "0-957".
    return u"0-"_s + QString::number(time.hour()) + QString::number(time.minute()) + QString::number(time.second());
}

int AddNewCode(CodebookModel &model, int category, const QString &name, const QString &description,
               const QString &keywords, const QString &shortcut, WinColor colour, const QTime &time)
{
    CodebookItem item;
    item.text = name;
    item.state = 2;
    item.colour = colour;
    item.columns[DescriptionColumn] = description;
    item.columns[CreationStampColumn] = CodeCreationStamp(time);
    item.columns[KeywordsColumn] = keywords;
    item.columns[ShortcutColumn] = shortcut;
    // A description of blanks alone leaves the hint empty.
    if (!description.trimmed().isEmpty())
        item.hint = model.hintOf(description);
    return model.addItem(category, item);
}

WinColor CodeColourOfHue(int hue)
{
    WinColor colour = HueColor(hue);
    DarkenBrightColor(colour);
    return colour;
}

int LastItemBeneath(const CodebookModel &model, int index)
{
    // Gives index itself when nothing lies beneath, which is how MergeCategoryIntoCode recognises
    // an empty category.
    return subtreeEnd(model, index) - 1;
}

// Takes in the subcategories as well as the codes, in tree order and without the item itself.
QStringList NamesBeneath(const CodebookModel &model, int index)
{
    QStringList names;
    for (int i = index + 1, end = subtreeEnd(model, index); i < end; ++i)
        names.append(model.item(i).text);
    return names;
}

MergedNameProblem CheckMergedCodeName(const CodebookModel &model, int category, const QString &name)
{
    if (name.isEmpty())
        return MergedNameProblem::Empty;
    if (HasRefusedNameChars(name, true))
        return MergedNameProblem::RefusedCharacters;
    const int end = subtreeEnd(model, category);
    for (int i = 0; i < model.count(); ++i) {
        // The category and what lies beneath it are left out because the merge does away with
        // those names, so the new code may take one of them. Outside, the name of a category
        // blocks it just as that of a code does, whatever the letter case.
        if ((i < category || i >= end) && model.item(i).text.compare(name, Qt::CaseInsensitive) == 0)
            return MergedNameProblem::Taken;
    }
    return MergedNameProblem::None;
}

void MergeCategoryIntoCode(CodebookModel &model, int category, const QString &name, const QTime &time)
{
    if (category < 0 || category >= model.count() || model.item(category).isCode())
        return;
    const int last = LastItemBeneath(model, category);
    if (last == category)
        return;
    // Copied before anything is removed; the description is needed again after merged has had its
    // columns cleared.
    const CodebookItem original = model.item(category);
    CodebookItem merged = original;
    QString keywords;
    QString collected;
    // Runs from the last item to the first, so names and keywords are collected in reverse order.
    // A category described as "Base" with A (description x) and then B beneath it ends up with:
    // Base "B" "A" (x).
    for (int i = last; i > category; --i) {
        const CodebookItem &item = model.item(i);
        keywords += item.columns[KeywordsColumn] + u"\r\n"_s;
        collected += u" \""_s + item.text + u'"';
        if (!item.columns[DescriptionColumn].isEmpty())
            collected += u" ("_s + item.columns[DescriptionColumn] + u") "_s;
        // Walking up, the last colour taken is the first item's.
        merged.colour = item.colour;
    }
    // Removing from the end keeps the lower indexes valid, the category's own among them, and
    // takes the items of a subcategory before the subcategory.
    for (int i = last; i > category; --i)
        model.removeItem(i);
    merged.text = name;
    merged.state = 2;
    merged.checked = false;
    merged.hint.clear();
    // Clears the shortcut and the category's own keywords too; what the code keeps is written back
    // below.
    merged.columns = {};
    merged.columns[DescriptionColumn] = (original.columns[DescriptionColumn] + collected).trimmed();
    merged.columns[CreationStampColumn] = CodeCreationStamp(time);
    // Items without keywords have added bare line breaks, which are taken out here.
    merged.columns[KeywordsColumn] = RemoveBlankLines(keywords);
    model.setItem(category, merged);
}

// Just the keywords of the source are carried over, behind those of the target; the target's name,
// description and colour stay.
int MergeCodeInto(CodebookModel &model, int source, int target)
{
    if (source < 0 || source >= model.count() || target < 0 || target >= model.count() || source == target
        || !model.item(source).isCode() || !model.item(target).isCode())
        return -1;
    CodebookItem merged = model.item(target);
    merged.columns[KeywordsColumn] =
        RemoveBlankLines(merged.columns[KeywordsColumn] + u"\r\n"_s + model.item(source).columns[KeywordsColumn]);
    // Written before the source is removed, while the index target is still right.
    model.setItem(target, merged);
    model.removeItem(source);
    // Removing a source that stood before the target moves the target up by one: source 2 and
    // target 5 give 4.
    return target > source ? target - 1 : target;
}
