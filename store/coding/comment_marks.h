#pragma once

#include "platform/rtl/rtl.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// Comments and memo types of coding marks. A coding's name carries both (store/coding/coding_marks.h):
// the digit after the "-" in front of the broken bar is the memo type, the text after the broken bar the
// comment in its stored form (line breaks and TABs one-line encoded, the comment end marker after it).

inline constexpr int MemoTypeCount = 6;

// The comment of a mark name as the user wrote it: decoded, trimmed, without the end marker; '' when the
// name has no broken bar.
QString MarkComment(const QString &name);
// The memo type of a mark name: the character after the first "-" of the coding id; "1" to "5" give that
// type, anything else (no "%", no "-", no digit) type 0.
int MarkMemoType(const QString &name);

// The stored form of a comment: trimmed, line breaks and TABs encoded, the end marker appended. A comment
// that is only blanks is no comment and is stored as nothing.
QString StoredComment(const QString &comment);

// The name of a mark after its comment and memo type changed: the part before the broken bar (the whole
// name without one) with the digit after a "-" among its last six characters set to the memo type, or
// "-", the type and "00" appended when there is no such "-"; then the broken bar and the stored comment.
QString CommentedMarkName(const QString &oldName, const QString &comment, int memoType);
// Whether a new comment and memo type change the mark: comments compare trimmed and without end marker.
bool CommentChanges(const QString &oldName, const QString &comment, int memoType);

// The six memo labels as shipped, types 0 to 5.
QStringList DefaultMemoLabels();
// The settings key of a memo type's label in [MEMOS]: "L1" to "L6".
QString MemoLabelKey(int memoType);
// The label of a memo type given as its character "0" to "5"; '' for any other character.
QString GetMemoLabel(const QStringList &labels, QChar memoType);
// The colour of a memo type's swatch in the comment dialog ($BBGGRR); type 0's for any other.
WinColor MemoSwatchColour(int memoType);

// The stamp Ctrl+D inserts into a comment: "[" long date " - " long time "]" and a line break.
QString CommentDateStamp(const QDateTime &when, const QLocale &locale = QLocale());
