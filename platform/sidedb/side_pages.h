#pragma once

#include <QString>

#include <vector>

// Reading a table's b-tree straight from the bytes of an SQLite file, for repair: where SQLite stops at
// the first damaged page of a table, the walk goes on past it and finds the row ids stored on every leaf
// page that can still be read, so that repair can ask SQLite for each of those rows.
//
// Every number read from the file is checked before use; pages are visited at most once, so a tree that
// points back into itself ends the walk instead of looping.

struct SideTreeRows
{
    std::vector<qint64> rowIds; // ascending, without repeats
    int unreadablePages = 0;    // pages of the tree that are neither interior nor leaf table pages
};

// Walks the table b-tree whose root is page rootPage of the file at path. An unreadable file header
// gives no rows and one unreadable page.
SideTreeRows SideTableTreeRows(const QString &path, qint64 rootPage);
