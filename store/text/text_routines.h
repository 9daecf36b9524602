#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class QFontMetrics;

// The program's plain-text routines: the one-line encodings that let multi-line texts live in
// tab-separated lines and settings values, field splitters, trimming and cleaning, and small converters.
// Positions are 1-based.

// One-line encodings.

// Every CR LF, lone CR and lone LF becomes Marker::LineBreak.
QString EncodeLineBreaks(const QString &s);
// As EncodeLineBreaks, and every TAB becomes Marker::Tab.
QString EncodeBreaksAndTabs(const QString &s);
// Every Marker::LineBreak becomes CR LF and every Marker::Tab a TAB.
QString DecodeBreaksAndTabs(const QString &s);
// With protect: Marker::QuoteGuard in front of a text that starts with a double quote. Without: the text
// less one leading Marker::QuoteGuard.
QString ProtectLeadingQuote(const QString &s, bool protect);
// Replaces every occurrence of find, ignoring case, by replacement, in one pass: a replacement that
// contains find is never replaced again.
void ReplaceNoCase(QString &s, const QString &find, const QString &replacement);

// Replacing and markup.

// Every occurrence replaced, case-sensitive; sets ReplaceCount (store/string_routines.h).
QString ReplaceAll(const QString &s, const QString &oldText, const QString &newText);
// Replaces occurrences left to right. With wholeWord an occurrence with a letter directly before or
// after it is left alone (digits do not count); without caseSensitive case is ignored.
QString ReplaceWords(const QString &s, const QString &find, const QString &replacement, bool wholeWord,
                     bool caseSensitive);
// "<B>" + s + "</B>", the bold markup of hint and message texts.
QString BoldText(const QString &s);
QString BoldHint(const QString &s);
// s without any "</B>" and "<B>".
QString StripBold(const QString &s);
// A caption without its accelerator marks: "&&" gives "&", a single "&" goes.
QString StripAmpersands(const QString &caption);

// Fields of tab-separated lines.

// The n-th TAB-separated field (n from 1); '' beyond the last; the last field runs to the end.
QString TabField(QStringView line, int n);
// The same with any separator character.
QString CharField(QStringView line, int n, QChar separator);
// TabField as an integer; defaultValue when it is not one.
int TabFieldInt(QStringView line, int n, int defaultValue);
// Clears list and adds the non-empty pieces of s between delimiters (no quoting).
void SplitByDelimiter(QStringList &list, const QString &s, QChar delimiter);

// Trimming and cleaning.

// Removes leading and trailing spaces (U+0020 only; other blanks stay).
QString TrimSpaces(const QString &s);
void TrimSpacesInPlace(QString &s);
// Every character below U+0020 other than LF and CR becomes a space; then TrimSpaces.
QString BlankControlChars(const QString &s);
// Keeps only characters above U+0020.
QString RemoveBlanks(const QString &s);
// Keeps only characters above U+001F.
QString RemoveControlChars(const QString &s);
// Removes link markup ("<LK>" ... "</LK>" spans, stray tags, Marker::BookmarkStart and BookmarkEnd),
// turns control characters into spaces, counts the words (runs of IsWordChar) into wordCount and returns
// the text trimmed. With trimFirst the text is trimmed before anything else.
QString CleanTextCountWords(const QString &text, int &wordCount, bool trimFirst);
// A letter, a digit or "$".
bool IsWordChar(QChar c);
bool IsWordChar(char32_t c);
// True when word occurs with neither a letter, a digit nor "_" directly before or after it (the start
// and the end of the text count as neither).
bool ContainsWholeWord(const QString &word, const QString &text);
// Every item holding a character other than a space, a digit or an ASCII letter is replaced by its
// longest clean piece (the first of equally long ones); then, when any item is shorter than two
// characters, the whole list is emptied.
void CleanWordList(QStringList &list);
// Makes name usable as a file name: removes ! " * / : ; < > ? \ | and NUL, then trailing spaces and
// dots, then blanks at both ends; an empty result becomes "File_" and a random number 0 to 99999.
void SafeFileName(QString &name);

// Conversions.

// s read as UTF-8 (its characters taken as Windows-1252 bytes); s itself when that gives nothing.
QString Utf8ToAnsiOrSelf(const QString &s);
// The same, but '' when the text is not UTF-8.
QString Utf8ToAnsiText(const QString &s);
// s as a number with the locale's decimal separator, else with the other one of "." and ",";
// MissingFloat (-1.66E308) when neither reads.
double StrToFloatAnySep(const QString &s);
// "YES" (translated) for true, "NO" for false.
QString YesNoText(bool flag);
// Reads a spreadsheet range such as "B2:AA10" into 0-based columns and rows. False for a range
// without ":", with an empty side or unreadable row numbers, a corner before the first row or column,
// or a second column past the first 256.
bool ParseCellRange(const QString &range, int &col1, int &row1, int &col2, int &row2);
// Wraps text to lines at most pixels wide in metrics' font, cutting after a space where one lies past
// the tenth character; lines are joined with CR LF. A text narrower than pixels comes back unchanged.
// Every line keeps at least one character, however narrow pixels is.
QString WrapToWidth(const QString &text, int pixels, const QFontMetrics &metrics);

// Splits a text into lines at CR LF, lone CR and lone LF; a final line break adds no empty line.
QStringList SplitTextLines(QStringView text);
