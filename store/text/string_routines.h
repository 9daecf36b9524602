#pragma once

#include <QFlags>
#include <QString>
#include <QStringView>

// Fast search and replace, and delimiter-separated tokens. Positions are 1-based, 0 means "not found".
// Ignoring case compares case-folded characters, so that a match never changes the length of a text.

// The number of replacements the last FastStringReplace made (reset by every call).
extern thread_local int ReplaceCount;

// Returns the position of the first occurrence of sub in s; 0 when either is empty or sub is longer.
int FastPos(QStringView sub, QStringView s);
// As FastPos, searching from offset (an offset below 1 counts as 1); 0 when offset lies past the last
// position where sub could start.
int FastPosEx(QStringView sub, QStringView s, int offset);
// As FastPosEx, ignoring case.
int FastPosExIC(QStringView sub, QStringView s, int offset);

// Replaces, in place, every character equal to oldChar by newChar.
void ReplaceChar(QString &s, QChar oldChar, QChar newChar);
// The same, ignoring case.
void ReplaceCharIC(QString &s, QChar oldChar, QChar newChar);

enum class StringReplaceFlag {
    ReplaceAll = 1,
    IgnoreCase = 2,
};
Q_DECLARE_FLAGS(StringReplaceFlags, StringReplaceFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(StringReplaceFlags)

// Replaces the first occurrence of oldText, or every occurrence (not overlapping) with ReplaceAll, and
// leaves the number of replacements in ReplaceCount. s comes back unchanged when oldText is empty or
// longer than s.
QString FastStringReplace(const QString &s, const QString &oldText, const QString &newText,
                          StringReplaceFlags flags);

// Counts the occurrences of sub in text, overlapping ones included. start is 0 to look for the first
// occurrence, or the 1-based position of an occurrence already found (counted without checking).
int CountSubstr(QStringView text, QStringView sub, int start = 0);
// The same for one character.
int CountChar(QStringView text, QChar ch, int start = 0);
// The number of delimiter-separated tokens: the delimiters counted by CountSubstr plus one; 0 for an
// empty text.
int CountTokens(QStringView text, QStringView delimiter, int start = 0);
// Returns the n-th token (n from 1); defaultText when the token is empty or missing.
QString GetToken(const QString &text, int n, const QString &delimiter, const QString &defaultText);
