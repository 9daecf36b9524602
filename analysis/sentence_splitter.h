#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Text retrieval's sentences: a paragraph is cut at a '.', '!' or '?' that ends a sentence, and the blanks
// between two sentences belong to neither.
//
// A character ends a sentence when it is '.', '!' or '?', stands at least fourth in the text that remains
// to be cut and is not its last character, and either the next character is a line break (CR, LF) or a
// bookmark object (characters 2 and 3), or the next character is a blank and the first letter after it
// (skipping everything that is no letter) lies before the text's last character and is a capital (equals
// its upper-case form). "e.g. the text" is not cut after "e.g." (a small letter follows); "Then Dr. Smith
// came." is cut after "Dr." (a capital follows); a quote, a parenthesis or a digit after the stop keeps
// the sentence going.

// Whether the character at index (0-based) of text ends a sentence, text being what remains to be cut.
bool IsSentenceEnd(QStringView text, qsizetype index);

// Cuts the first sentence off text and returns it: up to and including the first character that ends a
// sentence, or the whole text when none does. text keeps the rest, without blanks (U+0020) at either end.
QString SplitSentence(QString &text);

// A piece of a text: from start up to (not including) end.
struct TextSpan
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype size() const { return end - start; }
    bool operator==(const TextSpan &other) const = default;
};

// The sentences SplitSentence cuts a paragraph's text into, one after the other, as spans of the text.
// The spans are the pieces exactly as cut; an empty text has none.
QList<TextSpan> SentenceSpans(QStringView text);
