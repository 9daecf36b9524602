#pragma once

#include <QString>
#include <QStringList>

// The thesaurus: named word categories that a search expression refers to as "@" + name. Each line of
// the category list (ThesaurusList, store/program_state.h) is the name, a TAB and the content: the
// words, each followed by "|", sorted without regard to case, each word once. The file TESSERA.THS is
// read and written by LoadThesaurusFile and SaveThesaurusFile (store/project_session.h).

// Set when the last expansion met a reference to an unknown category; the search run is then refused.
extern bool ThesaurusNotFound;
// The reference last chosen with Insert in the Thesaurus Editor ("@" + name), kept for the program run.
extern QString ThesaurusInsertText;

// The name and the content of a category line; a line without TAB is all name and no content.
QString ThesaurusCategoryName(const QString &line);
QString ThesaurusCategoryContent(const QString &line);
// The words of a content, read with or without the final "|"; empty pieces are dropped.
QStringList ContentToLines(const QString &content);
// The content with every "|" turned into a blank, for editing.
QString ContentToBlanks(const QString &content);
// The content of typed text: words separated by blanks, TABs and line breaks (and by "|", ";" and ",",
// which would split the word in the file or in a search anyway), sorted without regard to case, a word
// equal without regard to case to one before it dropped, each followed by "|".
QString WordsToContent(const QString &text);

// The index of the first line whose name equals name exactly (case-sensitive); -1 when none. A line
// with an empty name is no category.
int FindThesaurusCategory(const QStringList &list, const QString &name);

// The expansion of a reference ("@" + name, or the bare name): " ( w1 OR w2 OR ... ) ". Operator words
// (AND, OR, NOT in any letter case) are put in single quotes so that they are searched as words; so are
// the words a French or Spanish interface reads as operators (ET, ou, non, y, ...). An unknown name
// sets ThesaurusNotFound, leaves error with "Thesaurus entry <name> not found!" and returns ''.
// ThesaurusNotFound is cleared first.
QString ExpandThesaurusEntry(const QString &reference, const QStringList &list, QString *error = nullptr);

// The expression box after an Insert from the Thesaurus Editor: the selection (0-based start, length)
// replaced by a blank, the reference and a blank, runs of blanks reduced to one and the ends trimmed;
// caret is the position just after the inserted reference.
struct ThesaurusInsertion
{
    QString text;
    int caret = 0;
};
ThesaurusInsertion InsertThesaurusReference(const QString &expression, int selectionStart, int selectionLength,
                                            const QString &insertText);
