#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The tree of report pages that row 1 of the OUTPUT table keeps in its PageContent field.
//
// Format, version 1 (what PageContent holds before the field's own compression): UTF-8 text, lines
// ended by LF (a CR before the LF is ignored when reading).
//
//   line 1         TesseraPageTree 1
//   each further   <level> TAB <image index> TAB <tag> TAB <text>
//
// One line per item, in pre-order: an item is followed by its children, then by its next sibling.
// level is 0 for a top item and a child's level is its parent's plus one, so the first item has level 0
// and no item is more than one level deeper than the item before it; levels go up to 255. image index is
// a 32-bit integer (the item's icon), tag a 64-bit integer (for a page item the PageId of its OUTPUT row,
// 0 otherwise), both in decimal. text is the item's caption with "\\" written as \\, TAB as \t, LF as \n
// and CR as \r; a backslash followed by anything else is an error. Empty lines are ignored; an empty
// field (no bytes at all) is an empty tree. Anything else, including a version other than 1, is refused
// with a message and changes nothing.

struct PageTreeItem
{
    int level = 0;
    QString text;
    int imageIndex = 0;
    qint64 tag = 0;

    bool operator==(const PageTreeItem &other) const = default;
};

inline constexpr int MaxPageTreeLevel = 255;

// Writes items in the format above. A level that the format does not allow (below 0, above 255 or more
// than one deeper than the item before) is brought to the nearest one it does.
QByteArray EncodePageTree(const QList<PageTreeItem> &items);
// Reads a tree in the format above; false with a message (naming the line) on anything else.
[[nodiscard]] bool DecodePageTree(const QByteArray &data, QList<PageTreeItem> *items, QString *error);
