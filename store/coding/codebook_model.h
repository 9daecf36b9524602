#pragma once

#include "platform/rtl/rtl.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

class IniFile;

// The codebook: a tree of categories and codes. The model is the one source of truth; the code tree
// of the main window and the code boxes are views filled from it.
//
// Item states: categories 0 normal, 6 virtual group, 7 hidden; codes 2 normal, 3 inside a virtual
// group, 4 hidden (5 counts as a code). An item is a code when its state is neither 0, 6 nor 7.
//
// Lines, one per item in tree order:
//   category  TAB x level, name, TAB, state, TAB, description, TAB, colour
//   code      "\" x level, name, TAB, description, TAB, creation stamp, TAB, keywords, TAB, colour, TAB,
//             state, TAB, shortcut, TAB, fifth column
// Texts are one-line encoded (line breaks and TABs as markers); the fifth column is read as stored.
// Library lines (".tcb" files) end a category line after its state.

// A codebook line that was left out when the codebook was read: its 1-based number and its text.
struct SkippedCodebookLine {
    int number = 0;
    QString text;
};

enum CodebookColumn : int {
    DescriptionColumn = 0,
    CreationStampColumn = 1,
    KeywordsColumn = 2,
    ShortcutColumn = 3,
    FifthColumn = 4,
    CodebookColumnCount = 5,
};

// The colour an item has when none is stored: red.
inline constexpr WinColor DefaultCodeColour = 255;
// The width the description of a code is wrapped to as its hint, in pixels.
inline constexpr int CodeHintWidth = 400;

struct CodebookItem
{
    QString text;
    int state = 0;
    bool checked = false;   // states 3, 4, 6 and 7 are checked
    WinColor colour = DefaultCodeColour;
    std::array<QString, CodebookColumnCount> columns;
    QString hint;           // codes: the description wrapped to CodeHintWidth, made when first asked for

    bool isCode() const { return state != 0 && state != 6 && state != 7; }
    // Shown in bold: states 0 and 2, unless checked.
    bool isBold() const { return !checked && (state == 0 || state == 2); }
    // Items are equal by their content; the hint is made from the description.
    bool operator==(const CodebookItem &other) const
    {
        return text == other.text && state == other.state && checked == other.checked && colour == other.colour
               && columns == other.columns;
    }
};

// Names with a colour each, looked up without regard to case: the colour list of codes or coders.
class ColorList
{
public:
    // Adds a name; a name already held keeps its colour.
    void insert(const QString &name, WinColor colour);
    bool contains(const QString &name) const;
    // The colour of the name, fallback when it is not held.
    WinColor colorOf(const QString &name, WinColor fallback = DefaultCodeColour) const;
    // The names, sorted without regard to case.
    QStringList names() const;
    int count() const { return int(m_entries.size()); }
    void clear() { m_entries.clear(); }
    void reserve(int count);

private:
    QHash<QString, std::pair<QString, WinColor>> m_entries;   // upper-cased name -> name as given, colour
};

class CodebookModel : public QObject
{
    Q_OBJECT

public:
    explicit CodebookModel(QObject *parent = nullptr);

    // Items in tree order (flat, top to bottom); indexes count in that order.
    int count() const;
    bool isEmpty() const { return count() == 0; }
    const CodebookItem &item(int index) const;
    // The depth of an item: 0 for a top-level item.
    int level(int index) const;
    // The parent's index, -1 for a top-level item.
    int parent(int index) const;
    // The children's indexes in order; -1 gives the top-level items.
    QList<int> children(int index) const;
    bool hasChildren(int index) const;
    // The path of an item: the names from the top down joined by "\".
    QString path(int index) const;

    void clear();
    // Adds an item as the last child of parent (-1: at the top). Returns its index.
    int addItem(int parent, const CodebookItem &item);
    // Replaces an item's content; its place stays.
    void setItem(int index, const CodebookItem &item);
    // Removes an item with everything below it.
    void removeItem(int index);
    // Moves an item with everything below it: as a child of newParent (-1: at the top), just before the
    // child before (-1: as the last child). Returns the item's new index; -1 when the move is not possible
    // (an item under itself, an index out of range).
    int moveItem(int index, int newParent, int before);

    // The font hints are measured in.
    void setHintFont(const QFont &font) { m_hintFont = font; }
    // The hint of a description: wrapped to CodeHintWidth pixels in the hint font.
    QString hintOf(const QString &description) const;
    // The hint of a code, made from its description when first asked for (measuring text is slow, and
    // few hints are ever shown); '' for a category.
    QString hint(int index) const;

    // Lines.
    QString GetEncodedColumn(int index, int column) const;
    QString ItemLine(int index, bool library = false) const;
    QStringList CodebookLines(bool library = false) const;
    // Builds (or, with merge, extends) the tree from codebook lines: see the file's notes. A line without
    // a name is skipped and returned with its 1-based number in lines; blank lines are passed over
    // silently; categories left without codes are dropped. Emits modelReset().
    QList<SkippedCodebookLine> ParseCodebook(const QStringList &lines, bool merge);

    // Look-ups.
    // The first item whose name equals the line's name without regard to case (the line's level prefix
    // and everything from its first TAB left out); -1 when none.
    int FindCodebookItem(const QString &line) const;
    // The line with its name made unique among the items' exact names by "_2", "_3", ...
    QString MakeUniqueItemName(const QString &line) const;
    // The state that follows from the item's check mark: checked codes 3 (4 hidden), checked categories 6
    // without a virtual-group ancestor, else 0 (7 hidden); unchecked codes 2, categories 0.
    void SetCodeItemState(int index, bool checked, bool hidden);
    // True for a code; for a category, false when an ancestor is a virtual group (state 6).
    bool HasNoVirtualAncestor(int index) const;
    // The virtual group of an item: its nearest ancestor in state 6, else its top-level ancestor.
    QString GetVirtualGroupName(int index) const;
    // The category path of the last code named exactly so: the names of its ancestors joined by "\";
    // '' when none.
    QString FindCategory(const QString &codeName) const;
    // The first code (state 2 to 4) whose shortcut is exactly the key; '' when none.
    QString ShortCutToCodeName(QChar key) const;

    // Sorting: with categoriesToo every level is sorted by name; otherwise categories keep their order
    // and codes come first, sorted by name. Names compare without regard to case; the sort is stable.
    void Sort(bool categoriesToo);
    // The order of two items as the sort takes it: negative, zero or positive.
    static int CodeListCompareItems(const CodebookItem &a, const CodebookItem &b, bool categoriesToo);

    // Derived lists.
    // Every code with its colour.
    ColorList CodeColours() const;
    // The names of the hidden codes (state 4), sorted.
    QStringList HiddenCodes() const;
    // For every code inside a virtual group (state 3): its name, a TAB and its group's name.
    QStringList VirtualGroups() const;

Q_SIGNALS:
    // The whole tree changed (load, parse, sort, clear).
    void modelReset();

private:
    struct Node
    {
        CodebookItem item;
        int parent = -1;      // node id
        QList<int> children;  // node ids
        int depth = 0;
    };

    int addNode(int parentId, const CodebookItem &item);
    void removeNode(int id);
    void ensureOrder() const;
    void invalidate() { m_orderValid = false; }
    int idAt(int index) const;
    int indexOfId(int id) const;
    bool subtreeHasChildren(int id) const { return !m_nodes.at(size_t(id)).children.isEmpty(); }
    void sortChildren(QList<int> &ids, bool categoriesToo);

    std::vector<Node> m_nodes;   // by id; removed nodes stay out of every list
    QList<int> m_roots;
    mutable QList<int> m_order;       // ids in tree order
    mutable std::vector<int> m_indexOfId;   // by id: the index in m_order, -1 for a removed node
    mutable bool m_orderValid = true;
    QFont m_hintFont;
};

// The lists the main window derives from the open project's codebook, rebuilt at every save and load
// (GetColorList, GetInvisibleList) and read by the margin, the retrievals and the charts.
extern ColorList CodeColorList;
extern QStringList HiddenCodeList;
extern QStringList VirtualGroupList;
// The codebook was saved or changed: lists of codes elsewhere must be filled again.
extern bool CodebookChanged;
// A code is being dragged from the codebook tree, and the item's absolute index; the item last hovered
// in the tree (-1 for none).
extern bool CodeDragActive;
extern int CodeDragIndex;
// How deep the dragged item reaches: 0 for a code, for a category at least 1.
extern int CodeDragDepth;
extern int LastCodeIndex;

// The colour list: every code's colour, or with byCoder the colours of the project's users read from
// the settings (one user as well as many; a colour that is not a number is 0). A project that stores no
// users gives no coder colours.
ColorList GetColorList(const CodebookModel &model, bool byCoder, const IniFile &settings);
// Fills the hidden-code list and the virtual-group list.
void GetInvisibleList(const CodebookModel &model, QStringList &hidden, QStringList &virtualGroups);

// The mark name with its leading code replaced by the code's virtual group, when it has one.
QString ApplyVirtualGroup(const QString &markName, const QStringList &virtualGroups = VirtualGroupList);
// The virtual group of a code: the group of the first line "code TAB group"; the code itself when none.
QString VirtualGroupOf(const QString &code, const QStringList &virtualGroups = VirtualGroupList);
// The codes of a virtual group, each followed by ";" (a and b give "a;b;"); the group itself when none.
QString CodesOfVirtualGroup(const QString &group, const QStringList &virtualGroups = VirtualGroupList);

// Small text helpers of the line formats.
QString RepeatChar(QChar ch, int count);
int CountLeadingChars(QChar ch, const QString &text);
