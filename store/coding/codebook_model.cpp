/*
 * Keeps the codebook as a tree of nodes with stable ids, while callers address items by index,
 * their position in depth-first order. ensureOrder rebuilds the mapping between the two after a
 * change has invalidated it, so an index held across an insertion, move, removal or sort may name
 * another item. ParseCodebook builds the tree from tab-separated lines and CodebookLines writes
 * them back, so the two must agree on level prefixes, field positions and name guarding. Item
 * states carry hiding and virtual grouping; HiddenCodes and VirtualGroups turn them into lists,
 * which the free functions at the end use to translate mark names.
 */
#include "store/coding/codebook_model.h"

#include "platform/rtl/markers.h"
#include "store/project/coder_records.h"
#include "store/ini_file.h"
#include "store/text/text_routines.h"

#include <QCollator>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSet>

#include <algorithm>
#include <exception>
#include <functional>

using namespace Qt::StringLiterals;

// The functions below neither read nor set these globals: GetColorList and GetInvisibleList hand
// their results to the caller, who has to store them.
ColorList CodeColorList;
QStringList HiddenCodeList;
QStringList VirtualGroupList;
bool CodebookChanged = false;
bool CodeDragActive = false;
int CodeDragIndex = -1;
int CodeDragDepth = 0;
int LastCodeIndex = -1;

// ---- ColorList ------------------------------------------------------------------------------------

void ColorList::insert(const QString &name, WinColor colour)
{
    // The upper-cased name is the key and the name as given is kept beside it, so look-ups ignore
    // case while names() returns the original spelling.
    const QString key = name.toUpper();
    // The first colour given for a name stays: inserting "Fear" and then "FEAR" leaves one entry,
    // spelled "Fear", with the first colour.
    if (!m_entries.contains(key))
        m_entries.insert(key, {name, colour});
}

void ColorList::reserve(int count)
{
    m_entries.reserve(count);
}

bool ColorList::contains(const QString &name) const
{
    return m_entries.contains(name.toUpper());
}

WinColor ColorList::colorOf(const QString &name, WinColor fallback) const
{
    const auto found = m_entries.constFind(name.toUpper());
    return found == m_entries.constEnd() ? fallback : found->second;
}

QStringList ColorList::names() const
{
    QStringList names;
    names.reserve(m_entries.size());
    for (const auto &entry : m_entries)
        names.append(entry.first);
    // The entries are sorted by locale rules without regard to case, so the result does not depend
    // on how the container orders its keys.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return names;
}

// ---- Text helpers -----------------------------------------------------------------------------------

QString RepeatChar(QChar ch, int count)
{
    return count > 0 ? QString(count, ch) : QString();
}

int CountLeadingChars(QChar ch, const QString &text)
{
    int count = 0;
    while (count < text.size() && text.at(count) == ch)
        ++count;
    return count;
}

namespace {

// The level prefix of a line: its leading TABs and backslashes.
int prefixLength(const QString &line)
{
    // TABs mark the level of a category line and backslashes that of a code line; counting both
    // lets one helper serve either kind.
    int length = 0;
    while (length < line.size() && (line.at(length) == u'\t' || line.at(length) == u'\\'))
        ++length;
    return length;
}

// The name of a line as FindCodebookItem compares it.
QString lineKey(const QString &line)
{
    const int prefix = prefixLength(line);
    // The search starts behind the prefix, because the leading TABs of a category line are level
    // marks and not field ends. "\t\tFear\t6" with two leading TABs gives "FEAR".
    const qsizetype tab = line.indexOf(u'\t', prefix);
    return (tab < 0 ? line.mid(prefix) : line.mid(prefix, tab - prefix)).toUpper();
}

// Changes only the name part of a line; the level prefix and the fields after the name are put
// back untouched. The caller's test decides which names count as taken.
QString uniqueName(const QString &line, const std::function<bool(const QString &)> &exists)
{
    const int prefix = prefixLength(line);
    const qsizetype tab = line.indexOf(u'\t', prefix);
    const QString name = tab < 0 ? line.mid(prefix) : line.mid(prefix, tab - prefix);
    const QString rest = tab < 0 ? QString() : line.mid(tab);
    QString candidate = name;
    // Each try starts again from the plain name, so suffixes do not pile up: with "Fear" and
    // "Fear_2" taken the result is "Fear_3", not "Fear_2_3". A free name comes back unchanged.
    for (int n = 2; exists(candidate); ++n)
        candidate = name + u'_' + QString::number(n);
    return line.left(prefix) + candidate + rest;
}

// The TAB-separated fields of a line, split once; field(n) counts from 1 and is '' beyond the last.
class LineFields
{
public:
    // The fields are views into the caller's string, not copies: that string must outlive this
    // object and stay unmodified, so a temporary must not be passed.
    explicit LineFields(const QString &line) : m_fields(QStringView(line).split(u'\t')) {}
    QString field(int n) const { return n >= 1 && n <= m_fields.size() ? m_fields.at(n - 1).toString() : QString(); }
    // A field with its one-line encoding undone.
    QString decoded(int n) const
    {
        if (n < 1 || n > m_fields.size())
            return QString();
        const QStringView view = m_fields.at(n - 1);
        // Fields without a marker, which need no decoding, skip the call.
        if (!view.contains(Marker::LineBreak) && !view.contains(Marker::Tab))
            return view.toString();
        return DecodeBreaksAndTabs(view.toString());
    }

private:
    QList<QStringView> m_fields;
};

// A number field; fallback when it is not a number.
int numberField(const QString &text, int fallback, bool *ok = nullptr)
{
    bool read = false;
    // Text that is empty, not a number or outside the int range fails to convert and gives the
    // fallback; ok lets a caller tell that from a number equal to the fallback.
    const int value = Trim(text).toInt(&read);
    if (ok)
        *ok = read;
    return read ? value : fallback;
}

} // namespace

// ---- CodebookModel: structure -----------------------------------------------------------------------

CodebookModel::CodebookModel(QObject *parent)
    : QObject(parent)
{
}

void CodebookModel::ensureOrder() const
{
    if (m_orderValid)
        return;
    m_order.clear();
    m_order.reserve(qsizetype(m_nodes.size()));
    // Ids that the walk does not reach, those of removed nodes, keep -1 here, so indexOfId reports
    // them as absent.
    m_indexOfId.assign(m_nodes.size(), -1);
    // Depth first, children in order, without recursion.
    QList<int> stack;
    // Roots and children are pushed last to first, because the stack hands back the latest entry
    // first; that way they come out in their list order.
    for (auto it = m_roots.crbegin(); it != m_roots.crend(); ++it)
        stack.append(*it);
    while (!stack.isEmpty()) {
        const int id = stack.takeLast();
        m_indexOfId[size_t(id)] = int(m_order.size());
        m_order.append(id);
        const QList<int> &children = m_nodes.at(size_t(id)).children;
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            stack.append(*it);
    }
    m_orderValid = true;
}

int CodebookModel::idAt(int index) const
{
    ensureOrder();
    // Negative and too large indexes both give -1, and most methods rely on this as their range
    // check.
    return index >= 0 && index < m_order.size() ? m_order.at(index) : -1;
}

int CodebookModel::indexOfId(int id) const
{
    ensureOrder();
    return id >= 0 && size_t(id) < m_indexOfId.size() ? m_indexOfId.at(size_t(id)) : -1;
}

int CodebookModel::count() const
{
    ensureOrder();
    return int(m_order.size());
}

const CodebookItem &CodebookModel::item(int index) const
{
    const int id = idAt(index);
    // The index must lie in 0..count()-1. There is no empty item to return, so callers have to
    // check first.
    Q_ASSERT(id >= 0);
    return m_nodes.at(size_t(id)).item;
}

int CodebookModel::level(int index) const
{
    const int id = idAt(index);
    return id < 0 ? -1 : m_nodes.at(size_t(id)).depth;
}

int CodebookModel::parent(int index) const
{
    const int id = idAt(index);
    // A top-level item has parent id -1, which indexOfId passes on as -1; the result is therefore
    // the same as for an invalid index.
    return id < 0 ? -1 : indexOfId(m_nodes.at(size_t(id)).parent);
}

QList<int> CodebookModel::children(int index) const
{
    QList<int> result;
    // A negative index stands for the invisible root and gives the top-level items, whereas an
    // index past the end gives an empty list.
    const QList<int> *ids = &m_roots;
    if (index >= 0) {
        const int id = idAt(index);
        if (id < 0)
            return result;
        ids = &m_nodes.at(size_t(id)).children;
    }
    for (const int child : *ids)
        result.append(indexOfId(child));
    return result;
}

bool CodebookModel::hasChildren(int index) const
{
    const int id = idAt(index);
    return id >= 0 && subtreeHasChildren(id);
}

QString CodebookModel::path(int index) const
{
    QStringList names;
    // Climbs from the item to the root, putting each name in front: a code c in category B under A
    // gives "A\B\c".
    for (int id = idAt(index); id >= 0; id = m_nodes.at(size_t(id)).parent)
        names.prepend(m_nodes.at(size_t(id)).item.text);
    return names.join(u'\\');
}

void CodebookModel::clear()
{
    m_nodes.clear();
    m_roots.clear();
    invalidate();
    Q_EMIT modelReset();
}

int CodebookModel::addNode(int parentId, const CodebookItem &item)
{
    // An item that lands at the end of the tree order (the usual way a codebook is built, top to
    // bottom) extends the order instead of making it be walked again.
    bool atEnd = false;
    if (m_orderValid) {
        if (parentId < 0) {
            atEnd = true;
        } else {
            // The new node becomes the last child of its parent, so it ends the whole order
            // exactly when the parent is the last item or one of that item's ancestors. With the
            // order A, A1, A1a, adding to A, A1 or A1a qualifies; adding to an earlier root does
            // not.
            for (int up = m_order.isEmpty() ? -1 : m_order.constLast(); up >= 0 && !atEnd;
                 up = m_nodes.at(size_t(up)).parent)
                atEnd = up == parentId;
        }
    }
    const int id = int(m_nodes.size());
    Node node;
    node.item = item;
    node.parent = parentId;
    // The depth is stored, not computed on demand, so whatever changes a parent must update the
    // depths below it, as moveItem does.
    node.depth = parentId < 0 ? 0 : m_nodes.at(size_t(parentId)).depth + 1;
    m_nodes.push_back(std::move(node));
    if (parentId < 0)
        m_roots.append(id);
    else
        m_nodes[size_t(parentId)].children.append(id);
    if (atEnd) {
        // While the order is valid, m_indexOfId has one entry per node, so the pushed entry lands
        // exactly at position id.
        m_indexOfId.push_back(int(m_order.size()));
        m_order.append(id);
    } else {
        invalidate();
    }
    return id;
}

int CodebookModel::addItem(int parentIndex, const CodebookItem &item)
{
    // Indexes are turned into ids before the tree changes and back afterwards, since the insertion
    // may shift them. An index past the end resolves to -1 and so adds at the top level.
    const int parentId = parentIndex < 0 ? -1 : idAt(parentIndex);
    return indexOfId(addNode(parentId, item));
}

void CodebookModel::setItem(int index, const CodebookItem &item)
{
    const int id = idAt(index);
    // Replaces the content only; parent, children and depth stay, so the order remains valid. The
    // hint is replaced too: pass it empty when the description changes, or hint() goes on
    // returning the old text.
    if (id >= 0)
        m_nodes[size_t(id)].item = item;
}

void CodebookModel::removeNode(int id)
{
    Node &node = m_nodes[size_t(id)];
    QList<int> &siblings = node.parent < 0 ? m_roots : m_nodes[size_t(node.parent)].children;
    // The node is unlinked and not erased, because erasing it would shift the ids that parents,
    // children and the order refer to.
    siblings.removeOne(id);
    // The ids below stay allocated but belong to no list, so no walk reaches them.
    node.children.clear();
    invalidate();
}

void CodebookModel::removeItem(int index)
{
    const int id = idAt(index);
    if (id >= 0)
        removeNode(id);
}

int CodebookModel::moveItem(int index, int newParentIndex, int beforeIndex)
{
    // All three indexes are resolved to ids first, as they lose their meaning once the item is
    // taken out of its list.
    const int id = idAt(index);
    const int parentId = newParentIndex < 0 ? -1 : idAt(newParentIndex);
    const int beforeId = beforeIndex < 0 ? -1 : idAt(beforeIndex);
    if (id < 0 || (newParentIndex >= 0 && parentId < 0) || (beforeIndex >= 0 && beforeId < 0) || beforeId == id)
        return -1;
    // Refuses a move into the item itself or its own subtree, which would cut that branch off from
    // the roots and close it into a ring.
    for (int up = parentId; up >= 0; up = m_nodes.at(size_t(up)).parent) {
        if (up == id)
            return -1;
    }
    QList<int> &target = parentId < 0 ? m_roots : m_nodes[size_t(parentId)].children;
    // The item to insert before must already be a child of the new parent. This is checked before
    // anything is changed, so a refused move leaves the tree as it was.
    if (beforeId >= 0 && !target.contains(beforeId))
        return -1;
    Node &node = m_nodes[size_t(id)];
    QList<int> &siblings = node.parent < 0 ? m_roots : m_nodes[size_t(node.parent)].children;
    siblings.removeOne(id);
    // The position is looked up after the removal, because both lists may be the same one. Moving
    // a before c in [a, b, c] leaves [b, c], finds c at 1 and gives [b, a, c]. Without a before
    // item the moved one goes last.
    const qsizetype at = beforeId < 0 ? target.size() : target.indexOf(beforeId);
    target.insert(at, id);
    node.parent = parentId;
    // The depths below follow.
    QList<int> stack{id};
    while (!stack.isEmpty()) {
        // A node is handled before its children are pushed, so the parent's depth is already right
        // when a child reads it. Item states are not touched here, although virtual grouping
        // depends on the ancestors.
        const int current = stack.takeLast();
        Node &n = m_nodes[size_t(current)];
        n.depth = n.parent < 0 ? 0 : m_nodes.at(size_t(n.parent)).depth + 1;
        stack.append(n.children);
    }
    invalidate();
    return indexOfId(id);
}

QString CodebookModel::hint(int index) const
{
    const int id = idAt(index);
    if (id < 0)
        return QString();
    // The hint is a cache filled on first request, which is why a const method writes to the item.
    // Categories get no hint.
    CodebookItem &it = const_cast<Node &>(m_nodes.at(size_t(id))).item;
    if (!it.isCode())
        return QString();
    if (it.hint.isEmpty() && !it.columns[DescriptionColumn].isEmpty())
        it.hint = hintOf(it.columns[DescriptionColumn]);
    return it.hint;
}

QString CodebookModel::hintOf(const QString &description) const
{
    // Font metrics need a running GUI application; without one the description is returned
    // unwrapped.
    if (description.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return description;
    return WrapToWidth(description, CodeHintWidth, QFontMetrics(m_hintFont));
}

// ---- Lines ------------------------------------------------------------------------------------------

QString CodebookModel::GetEncodedColumn(int index, int column) const
{
    // An invalid index or column gives an empty string, which keeps item() from being called with
    // an index it does not accept.
    if (index < 0 || index >= count() || column < 0 || column >= CodebookColumnCount)
        return QString();
    return EncodeBreaksAndTabs(item(index).columns.at(size_t(column)));
}

QString CodebookModel::ItemLine(int index, bool library) const
{
    const CodebookItem &it = item(index);
    // Written as a signed 32-bit number, the form numberField can read back with toInt.
    const QString colour = QString::number(qint32(it.colour));
    // Reading takes one leading U+00A0 off a name (it guards a leading double quote): a name that starts
    // with one gets one more, so that it reads back whole. So does a name that starts with a backslash
    // (a foreign or hand-edited codebook's): unguarded, it would read as a code line's level.
    const bool guarded = it.text.startsWith(Marker::QuoteGuard) || it.text.startsWith(u'\\');
    const QString name = guarded ? Marker::QuoteGuard + it.text : it.text;
    if (!it.isCode()) {
        QString line = RepeatChar(u'\t', level(index)) + name + u'\t' + QString::number(it.state);
        // A library line of a category ends after the state; on reading, the missing description
        // is empty and the colour falls back to the default.
        if (!library)
            line += u'\t' + GetEncodedColumn(index, DescriptionColumn) + u'\t' + colour;
        return line;
    }
    // A code at the top stays a code line: it reads back at the top.
    return RepeatChar(u'\\', std::max(level(index), 1)) + name + u'\t' + GetEncodedColumn(index, DescriptionColumn)
           + u'\t' + GetEncodedColumn(index, CreationStampColumn) + u'\t' + GetEncodedColumn(index, KeywordsColumn)
           + u'\t' + colour + u'\t' + QString::number(it.state) + u'\t' + GetEncodedColumn(index, ShortcutColumn)
           + u'\t' + GetEncodedColumn(index, FifthColumn);
}

QStringList CodebookModel::CodebookLines(bool library) const
{
    // A code line lands in the category above it, so a code at the top can only be read back at the top
    // from before the first category: codes at the top are written first, the rest in tree order.
    QStringList lines;
    const int total = count();
    lines.reserve(total);
    const auto topCode = [this](int index) { return level(index) == 0 && item(index).isCode(); };
    // With a category Cat holding x, followed by a top-level code y, the lines are "\y", "Cat",
    // "\x". In tree order "\y" would come last and be read into Cat.
    for (int index = 0; index < total; ++index) {
        if (topCode(index))
            lines.append(ItemLine(index, library));
    }
    for (int index = 0; index < total; ++index) {
        if (!topCode(index))
            lines.append(ItemLine(index, library));
    }
    return lines;
}

namespace {

// A name as a codebook line holds it: less the guard of a leading double quote, and less any line break a
// damaged file left in it (the settings file would write it back as a line-break marker, another name).
QString nameFromLine(const QString &field)
{
    QString name = ProtectLeadingQuote(field, false);
    name.remove(u'\r');
    name.remove(u'\n');
    return name;
}

// The upper-cased name a line gives its item, to find the item a line names: the name as it is read, so
// that a name written with its guard finds the item it was written from.
QString parsedLineKey(const QString &line)
{
    const int prefix = prefixLength(line);
    const qsizetype tab = line.indexOf(u'\t', prefix);
    return nameFromLine(tab < 0 ? line.mid(prefix) : line.mid(prefix, tab - prefix)).toUpper();
}

} // namespace

// Reads lines in order, keeping the latest category as the current place, and returns the lines
// that gave no name. Without merge the old tree is dropped; with merge the lines are added to it.
// Duplicate codes are passed over without being reported.
QList<SkippedCodebookLine> CodebookModel::ParseCodebook(const QStringList &lines, bool merge)
{
    QList<SkippedCodebookLine> skipped;
    if (!merge) {
        m_nodes.clear();
        m_roots.clear();
        invalidate();
    }
    // Look-up tables kept up to date while lines are added: upper-cased name -> first node in tree
    // order, exact names, and (merging) the existing categories' upper-cased names.
    QHash<QString, int> byUpperName;
    QHash<QString, int> exactNames;
    QSet<QString> existingCategories;
    ensureOrder();
    for (const int id : std::as_const(m_order)) {
        const CodebookItem &it = m_nodes.at(size_t(id)).item;
        const QString upper = it.text.toUpper();
        // Walking in tree order and keeping the first entry makes a name resolve to its topmost
        // item.
        if (!byUpperName.contains(upper))
            byUpperName.insert(upper, id);
        ++exactNames[it.text];
        if (merge && !it.isCode())
            existingCategories.insert(upper);
    }
    // A name made unique is checked as it will be read (less its guard).
    const auto exists = [&](const QString &name) { return exactNames.contains(nameFromLine(name)); };
    byUpperName.reserve(qsizetype(m_nodes.size()) + lines.size());
    exactNames.reserve(qsizetype(m_nodes.size()) + lines.size());
    const auto added = [&](int id) {
        const QString &text = m_nodes.at(size_t(id)).item.text;
        const QString upper = text.toUpper();
        if (!byUpperName.contains(upper))
            byUpperName.insert(upper, id);
        ++exactNames[text];
    };
    // The current item moves up to its nearest ancestor (itself included) above the level.
    const auto parentFor = [&](int current, int lineLevel) {
        // A line one level deep after a current category at depth 2 climbs to the depth 0 ancestor
        // and becomes its child. A line that skips levels, say three TABs after a depth 0
        // category, simply lands at depth 1.
        while (current >= 0 && m_nodes.at(size_t(current)).depth >= lineLevel)
            current = m_nodes.at(size_t(current)).parent;
        return current;
    };

    // Only categories become current, so successive code lines land side by side. It starts at -1
    // even when merging, so codes before the first category go to the top level.
    int current = -1;
    int lineNumber = 0;
    for (const QString &original : lines) {
        // Blank lines are counted too, so that the reported number matches the position in the
        // input, starting at 1.
        ++lineNumber;
        QString line = original;
        if (Trim(line).isEmpty())
            continue;
        // Must be looked up for each line, as earlier lines of the same input also count as
        // existing items.
        const auto found = byUpperName.constFind(parsedLineKey(line));
        const int foundId = found == byUpperName.constEnd() ? -1 : *found;
        if (!line.startsWith(u'\\')) {
            if (foundId >= 0) {
                if (!m_nodes.at(size_t(foundId)).item.isCode()) {
                    // A category that exists already is not added again or updated; it becomes the
                    // place where the following lines go.
                    current = foundId;
                    continue;
                }
                line = uniqueName(line, exists);
            }
            const int lineLevel = CountLeadingChars(u'\t', line);
            const int parentId = lineLevel == 0 ? -1 : parentFor(current, lineLevel);
            // Each leading TAB yields one empty field, so the name is field lineLevel + 1. With
            // two leading TABs before "Name\t6", field 3 is the name and field 4 the state.
            const LineFields fields(line);
            CodebookItem category;
            category.text = nameFromLine(fields.field(lineLevel + 1));
            if (category.text.isEmpty()) {
                skipped.append({lineNumber, original});
                continue;
            }
            QString stateText = fields.field(lineLevel + 2);
            if (Trim(stateText).isEmpty())
                stateText = u"0"_s;
            bool numeric = false;
            const int state = numberField(stateText, 0, &numeric);
            // Only 6 and 7 mean a checked category; other numbers and text that is not a number
            // leave it unchecked.
            category.checked = numeric && (state == 6 || state == 7);
            category.columns[DescriptionColumn] = fields.decoded(lineLevel + 3);
            category.colour = WinColor(numberField(fields.field(lineLevel + 4), int(DefaultCodeColour)));
            const int id = addNode(parentId, category);
            added(id);
            // The state follows from the check mark and the place in the tree.
            Node &node = m_nodes[size_t(id)];
            node.item.state = 0;
            if (node.item.checked) {
                bool virtualAncestor = false;
                for (int up = node.parent; up >= 0 && !virtualAncestor; up = m_nodes.at(size_t(up)).parent)
                    virtualAncestor = m_nodes.at(size_t(up)).item.state == 6;
                // State 7 is kept wherever the category stands, but 6 holds only outside another
                // virtual group: beneath an ancestor with state 6 it becomes 0, while the check
                // mark stays. SetCodeItemState applies the same rule.
                node.item.state = state == 7 ? 7 : (virtualAncestor ? 0 : 6);
            }
            current = id;
            continue;
        }
        // A code line.
        if (foundId >= 0) {
            if (m_nodes.at(size_t(foundId)).item.isCode())
                continue;   // a code of that name exists
            // The name belongs to a category, so the code gets a suffix and is not dropped.
            line = uniqueName(line, exists);
        }
        const int lineLevel = CountLeadingChars(u'\\', line);
        const int parentId = parentFor(current, lineLevel);
        const QString rest = line.mid(lineLevel);
        const LineFields fields(rest);
        CodebookItem code;
        code.text = nameFromLine(fields.field(1));
        if (code.text.isEmpty()) {
            skipped.append({lineNumber, original});
            continue;
        }
        if (merge && existingCategories.contains(code.text.toUpper()))
            continue;
        code.columns[DescriptionColumn] = fields.decoded(2);
        code.columns[CreationStampColumn] = fields.decoded(3);
        code.columns[KeywordsColumn] = fields.decoded(4);
        code.columns[ShortcutColumn] = fields.decoded(7);
        code.columns[FifthColumn] = fields.field(8);
        code.colour = WinColor(numberField(fields.field(5), int(DefaultCodeColour)));
        const QString stateText = Trim(fields.field(6));
        int state = 2;
        // The state field may hold a letter or a number: "T" reads as 4, "F" as 2, and anything
        // else that is not a number as 2.
        if (stateText == u"T"_s)
            state = 4;
        else if (stateText == u"F"_s)
            state = 2;
        else
            state = numberField(stateText, 2);
        code.checked = state > 2;
        // Reduces the value to the three code states set here: 2 unchecked, 3 checked and grouped,
        // 4 hidden. A 5 therefore becomes 3, and a 0 becomes 2.
        code.state = code.checked ? (state == 4 ? 4 : 3) : 2;
        added(addNode(parentId, code));
    }

    // Categories without a code below them go, deepest first.
    ensureOrder();
    // In reverse tree order children come before their parent, so an emptied parent is seen as
    // empty in turn: with A holding only B and B holding nothing, B goes first and then A. The
    // loop walks m_order itself, so nothing inside it may rebuild the order.
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it) {
        const Node &node = m_nodes.at(size_t(*it));
        if (!node.item.isCode() && node.children.isEmpty())
            removeNode(*it);
    }
    invalidate();
    // Sent once, after the pruning, so listeners do not see the half-built tree.
    Q_EMIT modelReset();
    return skipped;
}

// ---- Look-ups ---------------------------------------------------------------------------------------

int CodebookModel::FindCodebookItem(const QString &line) const
{
    // Accepts a whole codebook line as well as a bare name, since prefix and later fields are cut
    // off. Case is ignored and the first match in tree order is returned.
    const QString key = lineKey(line);
    const int total = count();
    for (int index = 0; index < total; ++index) {
        if (item(index).text.toUpper() == key)
            return index;
    }
    return -1;
}

QString CodebookModel::MakeUniqueItemName(const QString &line) const
{
    QSet<QString> names;
    for (int index = 0; index < count(); ++index)
        names.insert(item(index).text);
    return uniqueName(line, [&](const QString &name) { return names.contains(name); });
}

// Sets the state from the two flags and the item's place. For a code: 2 unchecked, 3 checked, 4
// checked and hidden. For a category: 7 checked and hidden, 6 checked as a virtual group, 0
// otherwise. The hidden flag has no effect on an unchecked item, and the states of items beneath
// are not recomputed.
void CodebookModel::SetCodeItemState(int index, bool checked, bool hidden)
{
    const int id = idAt(index);
    if (id < 0)
        return;
    CodebookItem &it = m_nodes[size_t(id)].item;
    const bool code = it.isCode();
    it.checked = checked;
    if (checked) {
        if (code)
            it.state = hidden ? 4 : 3;
        else if (hidden)
            it.state = 7;
        else
            it.state = HasNoVirtualAncestor(index) ? 6 : 0;
    } else {
        it.state = code ? 2 : 0;
    }
}

bool CodebookModel::HasNoVirtualAncestor(int index) const
{
    const int id = idAt(index);
    // Codes and invalid indexes count as having none, so the answer is meaningful for categories
    // only.
    if (id < 0 || m_nodes.at(size_t(id)).item.isCode())
        return true;
    for (int up = m_nodes.at(size_t(id)).parent; up >= 0; up = m_nodes.at(size_t(up)).parent) {
        if (m_nodes.at(size_t(up)).item.state == 6)
            return false;
    }
    return true;
}

QString CodebookModel::GetVirtualGroupName(int index) const
{
    int top = -1;
    for (int up = idAt(index) < 0 ? -1 : m_nodes.at(size_t(idAt(index))).parent; up >= 0;
         up = m_nodes.at(size_t(up)).parent) {
        // The nearest ancestor with state 6 names the group; without one the topmost ancestor
        // does. For a code in Mid under Root the group is Mid if Mid has state 6, and Root if
        // neither has. A top-level item gives an empty name.
        if (m_nodes.at(size_t(up)).item.state == 6)
            return m_nodes.at(size_t(up)).item.text;
        top = up;
    }
    return top < 0 ? QString() : m_nodes.at(size_t(top)).item.text;
}

QString CodebookModel::FindCategory(const QString &codeName) const
{
    // Runs from the end, so of several codes with exactly this name the last one decides. An empty
    // result can mean either no such code or a code at the top level.
    for (int index = count() - 1; index >= 0; --index) {
        const CodebookItem &it = item(index);
        if (it.text == codeName && it.state >= 2 && it.state <= 5) {
            const int up = parent(index);
            return up < 0 ? QString() : path(up);
        }
    }
    return QString();
}

QString CodebookModel::ShortCutToCodeName(QChar key) const
{
    const QString shortcut(key);
    for (int index = 0; index < count(); ++index) {
        const CodebookItem &it = item(index);
        // The comparison is case-sensitive, and the first code in tree order with this shortcut is
        // taken.
        if (it.state >= 2 && it.state <= 4 && it.columns[ShortcutColumn] == shortcut)
            return it.text;
    }
    return QString();
}

// ---- Sorting ----------------------------------------------------------------------------------------

namespace {

const QCollator &nameCollator()
{
    // Built once on first use and then shared, because sorting calls the comparison many times.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

} // namespace

int CodebookModel::CodeListCompareItems(const CodebookItem &a, const CodebookItem &b, bool categoriesToo)
{
    // With categoriesToo off, codes go before categories and two categories compare as equal,
    // which leaves them in their present order. The siblings B (category), z, A (category), a
    // become a, z, B, A. With it on, codes and categories are mixed by name.
    if (!categoriesToo) {
        if (!a.isCode() && !b.isCode())
            return 0;
        if (a.isCode() != b.isCode())
            return a.isCode() ? -1 : 1;
    }
    return nameCollator().compare(a.text, b.text);
}

void CodebookModel::sortChildren(QList<int> &ids, bool categoriesToo)
{
    // The sort has to be stable: categories that compare as equal would otherwise lose the order
    // the user gave them.
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
        return CodeListCompareItems(m_nodes.at(size_t(a)).item, m_nodes.at(size_t(b)).item, categoriesToo) < 0;
    });
    for (const int id : std::as_const(ids)) {
        if (!m_nodes.at(size_t(id)).children.isEmpty())
            sortChildren(m_nodes[size_t(id)].children, categoriesToo);
    }
}

void CodebookModel::Sort(bool categoriesToo)
{
    sortChildren(m_roots, categoriesToo);
    // Sorting rearranges the child lists directly, so the cached order must be dropped before
    // listeners ask for indexes.
    invalidate();
    Q_EMIT modelReset();
}

// ---- Derived lists ----------------------------------------------------------------------------------

ColorList CodebookModel::CodeColours() const
{
    ColorList colours;
    colours.reserve(count());
    for (int index = 0; index < count(); ++index) {
        const CodebookItem &it = item(index);
        if (it.isCode())
            colours.insert(it.text, it.colour);
    }
    return colours;
}

QStringList CodebookModel::HiddenCodes() const
{
    QStringList names;
    for (int index = 0; index < count(); ++index) {
        if (item(index).state == 4)
            names.append(item(index).text);
    }
    names.sort();
    return names;
}

QStringList CodebookModel::VirtualGroups() const
{
    QStringList lines;
    for (int index = 0; index < count(); ++index) {
        // Each entry is the code's name, a TAB and its group's name, the form ApplyVirtualGroup,
        // VirtualGroupOf and CodesOfVirtualGroup search.
        if (item(index).state == 3)
            lines.append(item(index).text + u'\t' + GetVirtualGroupName(index));
    }
    return lines;
}

ColorList GetColorList(const CodebookModel &model, bool byCoder, const IniFile &settings)
{
    if (!byCoder)
        return model.CodeColours();
    ColorList colours;
    // A project that stores no users has no coder colours: every mark keeps the default.
    if (!settings.hasKey(u"COLORS"_s, u"Foreground"_s) && !settings.hasSection(u"CODERS"_s))
        return colours;
    const ProjectUsers users = ReadProjectUsers(settings);
    for (const CoderRecord &coder : users.coders) {
        if (coder.name.isEmpty())
            continue;
        bool ok = false;
        const int colour = Trim(coder.color).toInt(&ok);
        // A colour that is not a number is stored as 0, so the coder still has an entry and the
        // caller's fallback colour is not used.
        colours.insert(coder.name, ok ? WinColor(colour) : 0);
    }
    return colours;
}

void GetInvisibleList(const CodebookModel &model, QStringList &hidden, QStringList &virtualGroups)
{
    hidden = model.HiddenCodes();
    virtualGroups = model.VirtualGroups();
}

QString ApplyVirtualGroup(const QString &markName, const QStringList &virtualGroups)
{
    // The part before the first colon is the code's name. With the entry "Fear", TAB, "Emotions",
    // the mark "Fear:12" becomes "Emotions:12"; a mark without a colon is returned unchanged.
    const qsizetype colon = markName.indexOf(u':');
    if (colon < 0)
        return markName;
    const QString code = markName.left(colon);
    for (const QString &line : virtualGroups) {
        // The TAB right after the name makes the match exact, so "Fear" does not pick up the entry
        // of "Fearless". The size test comes first because at() needs a valid position.
        if (line.size() > code.size() && line.startsWith(code) && line.at(code.size()) == u'\t')
            return TabField(line, 2) + markName.mid(colon);
    }
    return markName;
}

QString VirtualGroupOf(const QString &code, const QStringList &virtualGroups)
{
    for (const QString &line : virtualGroups) {
        if (line.size() > code.size() && line.startsWith(code) && line.at(code.size()) == u'\t')
            return TabField(line, 2);
    }
    // A code outside the list stands for itself, so callers need not treat ungrouped codes
    // separately.
    return code;
}

QString CodesOfVirtualGroup(const QString &group, const QStringList &virtualGroups)
{
    // The reverse of VirtualGroupOf: every code found is followed by a semicolon, the last one
    // too, as in "Fear;Joy;". A name that is no group comes back as it is, without a semicolon.
    QString codes;
    for (const QString &line : virtualGroups) {
        if (TabField(line, 2) == group)
            codes += TabField(line, 1) + u';';
    }
    return codes.isEmpty() ? group : codes;
}
