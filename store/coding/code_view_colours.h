#pragma once

#include "platform/rtl/rtl.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// How the document editor shows coded text: the code view modes and the colour of one run of text from
// the coding marks covering it. Display only; the document's own formatting never changes.

enum class CodeView { Normal = 0, Highlight = 1, Dim = 2, Hide = 3, Mask = 4, CodeColours = 5 };
inline constexpr int CodeViewModeCount = 6;
// A stored mode; anything outside 0 to 5 is Normal.
int ValidCodeViewMode(int mode);

// The colours of the Highlight mode and the options of the Code colors mode, kept for the program run.
struct CodeHighlightSettings
{
    WinColor fontColour = 0x000000;
    WinColor backgroundColour = 0x80FFFF;
    bool colourBackground = false;   // code colours go to the background (else to the text)
    bool bold = false;               // code colours in bold
    bool operator==(const CodeHighlightSettings &) const = default;
};

struct RunColours
{
    bool coloured = false;   // false: the run keeps its own formatting
    WinColor background = 0;
    WinColor text = 0;
    bool bold = false;
};

// What a run decides from.
struct CodeViewContext
{
    int mode = 0;
    CodeHighlightSettings settings;
    std::function<bool(const QString &name)> visible;   // the coder may see the mark; none: no mark counts
    const QStringList *hiddenCodes = nullptr;      // sorted
    const QHash<QString, WinColor> *codeColours = nullptr;   // upper-cased code name -> colour
};

// The colours of a run from the names of the marks covering it, in the order of the mark list. A mark the
// coder may not see or of a hidden code counts for nothing. Modes 1 to 4: the first mark that counts
// decides. Code colours: every code's colour applies in turn; two different colours are set apart for
// contrast, the lower (as sorted decimal texts) the background, the other the text; three or more give
// black on silver. Codes without a colour give none; several codings of one code give its colour once.
RunColours DecideRunColours(const QStringList &coveringNames, const CodeViewContext &context);

// Sets two colours apart: while their channel distance is under 300, up to four times, the brighter one
// lightens (round(c * 1.1) + 1, at most 255) and the other darkens (round(c * 0.9)); rounding halves to even.
void AdjustContrast(WinColor &first, WinColor &second);
