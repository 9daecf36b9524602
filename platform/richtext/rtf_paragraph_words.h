#pragma once

#include "platform/richtext/paragraph_formats.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextListFormat>

#include <optional>

class QTextBlock;
class QTextList;

// The RTF of paragraph borders, tab leaders and lists, shared by the RTF writer and reader.

// The words of a border: "\box" when all four sides are drawn, else one "\brdrX" per side, each side
// followed by its style, width, space and colour (colour index 0: automatic).
QByteArray RtfBorderWords(const ParagraphBorder &border, int colorIndex);
// The leader word written before a tab's "\tx" ("" for none).
QByteArray RtfTabLeaderWord(TabLeader leader);
// The leader a word names, nothing when the word is no leader word.
std::optional<TabLeader> RtfTabLeaderOf(const QByteArray &word);

// The list table and the list override table of the lists of a document, in the order given: list n
// (from 1) has "\listidN" and is used through "\lsN". Each has nine levels of its style.
QByteArray RtfListTables(const QList<QTextListFormat> &lists);
// The mark a paragraph of a list shows before its text (the number with its prefix and suffix, or the bullet).
QString ListItemMark(const QTextList *list, const QTextBlock &block);

// Reads the list table and the list override table of an RTF text: words and text of those groups,
// in order, are handed to it; afterwards it gives the list format of an "\lsN" at a level.
class RtfListTableReader
{
public:
    void word(const QByteArray &word, bool hasParameter, int parameter);
    void text(const QString &text);
    // Whether the text defines any list: then the "\pntext" and "\listtext" fallbacks are not text.
    bool hasLists() const { return !m_lists.isEmpty(); }
    // The format of list override ls at level (0-based); nothing when the text defines no such list.
    std::optional<QTextListFormat> format(int ls, int level) const;

private:
    struct Level {
        int numbering = 23;   // \levelnfc: 0 decimal, 1 upper roman, 2 lower roman, 3 upper alpha, 4 lower alpha, 23 bullet
        QString text;         // \leveltext without its length character
    };
    struct ListDefinition {
        QList<Level> levels;
    };
    QHash<int, ListDefinition> m_lists;   // by \listid
    QHash<int, int> m_overrides;          // \ls -> \listid
    ListDefinition m_current;
    bool m_inList = false;
    bool m_inOverride = false;
    int m_overrideId = 0;
    bool m_collectingText = false;
};
