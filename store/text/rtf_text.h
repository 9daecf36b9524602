#pragma once

#include <QString>

// Plain text of RTF texts, for word counts, retrieval, exports and code hints, and the group removals
// it relies on. Every routine runs in time linear in the length of the text. The text is read by the
// RTF tokenizer the document reader uses (platform/richtext/rtf_tokenizer.h), so that both read the
// same characters.

// Returns the plain text of an RTF text: paragraphs and line breaks as CR LF, and so the paragraphs the
// document reader makes of table cells, rows, sections and pages ("\cell", "\row" where no cell mark
// just ended one, "\sect", "\page", "\nestrow"), so that words never run together across them; "\tab"
// and "\nestcell" as TAB, "\'hh" (and characters U+0080 to U+00FF, which stand for bytes) through the code page of the font in use
// ("\fcharset") or else the document's ("\ansicpg"), Windows-1252 when neither says; "\uN" as the
// character N (its "\ucN" fallback skipped), braces as single spaces between words; pictures, headers, footers, footnotes, fields and the "skip" destinations left
// out. A text of at most four characters, or one that does not start with "{\", comes back unchanged.
QString RtfToPlainText(const QString &text);

// Deletes every group that opens with "{" followed by word (a prefix: "\footer" also takes
// "{\footerl"), braces balanced; escaped braces do not count. An unclosed group stays.
void RtfRemoveGroup(const QString &word, QString &rtf);
// RtfRemoveGroup for "\footnote", "\footer", "\header" and "\field", in one pass.
void RtfRemoveDestinations(QString &rtf);
// Deletes picture and shape groups ("{\*\shppict", "{\nonshppict", "{\pict", "{\shp"), with their
// "\binN" data; a "{\shp" group that holds no picture and no NUL stays, for its text. A group that
// never closes, in this and the two above, stays with the rest of the text.
void RtfRemovePictures(QString &rtf);
// The smallest 1-based position of "\plain", "\pard" or "\line"; 0 when none occurs.
int RtfBodyStart(const QString &rtf);
