#pragma once

#include <QString>
#include <QStringList>

// The line scrambler: lists of texts (codebook library files, coder records of the project settings)
// stored in a form that is not readable at a glance. Each character moves by key + its position within
// its band: the printable ASCII characters (with TAB as the band's top code, stored as U+007F), or the
// other characters of the Basic Multilingual Plane that are neither blanks, surrogates nor
// non-characters. Every other character stays as it is, so every text comes back exactly; a scrambled
// line holds no line break, no blank that a settings reader would trim, and nothing that UTF-8 cannot
// carry.

QString ScrambleLine(const QString &text, int key);
QString UnscrambleLine(const QString &text, int key);

// A scrambled list file: the marker line "1", the line "#key=" and the key basis, then the lines, line
// j (from 0) scrambled with key basis + j. The basis comes from the file's name when written (the
// character codes of the first two characters of the upper-cased name added up) and is read back from
// the file, so a renamed or copied file still reads; a file without the basis line takes it from its
// own name. Written in UTF-8; a line break inside an item is written as Marker::LineBreak.
[[nodiscard]] bool SaveScrambledList(const QStringList &list, const QString &file, QString *error = nullptr);
inline bool SaveScrambledStrings(const QStringList &list, const QString &file, QString *error = nullptr)
{
    return SaveScrambledList(list, file, error);
}
// Reads file into list, unscrambling it when its first line is the marker "1"; any other file loads as
// plain lines. False, with the list empty and error set, when the file cannot be read.
[[nodiscard]] bool LoadScrambledList(QStringList &list, const QString &file, QString *error = nullptr);
inline bool LoadScrambledStrings(QStringList &list, const QString &file, QString *error = nullptr)
{
    return LoadScrambledList(list, file, error);
}

// The key basis of a scrambled list file called file.
int ScrambleKeyBasis(const QString &file);
