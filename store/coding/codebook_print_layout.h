#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CodebookModel;
class IniFile;

// The printed codebook: the tree as an indented outline in newspaper columns, each item after a small
// symbol, codes optionally followed by their description and keywords, with an optional title on every
// page and a footer. The layout is pure arithmetic over text measures the caller passes in (printer pixels
// of the fonts on the device), so it is tested without a printer.

// The choices of "Print Codebook", kept in the program settings' [Printing].
struct CodebookPrintOptions
{
    bool title = false;
    QString titleText;
    int fontSize = 8;          // 3 to 20 points
    int columns = 2;           // 1 to 7
    bool pageBreak = false;    // a new page before every category but the first item
    bool splitCategories = false;   // a blank line before every category
    bool description = false;
    bool keywords = false;
    bool footer = true;
    bool fileName = true;      // the footer names the project
    bool pageNumber = true;
    bool date = true;

    bool operator==(const CodebookPrintOptions &) const = default;
};

inline constexpr int kMinPrintFontSize = 3;
inline constexpr int kMaxPrintFontSize = 20;
inline constexpr int kMaxPrintColumns = 7;

// The default title: "Codebook of " and the project's name.
QString DefaultCodebookTitle(const QString &projectName);
// Reads [Printing]; titleDefault stands when no title was kept, dateKey is the key of the date choice
// (it follows the interface language). Values out of range are brought into it.
CodebookPrintOptions ReadCodebookPrintOptions(const IniFile &settings, const QString &titleDefault,
                                              const QString &dateKey);
// Writes [Printing]. The title text is written only when the user changed it (shownTitle is the text the
// dialog started with); a title changed back to titleDefault is taken out, so that every project gets its
// own default again. False when a key could not be set (the settings are in memory until saved).
bool WriteCodebookPrintOptions(IniFile &settings, const CodebookPrintOptions &options, const QString &shownTitle,
                               const QString &titleDefault, const QString &dateKey);

// One item of the outline.
struct CodebookPrintEntry
{
    QString text;
    int level = 0;             // 0 for a top-level item
    bool category = false;
    QStringList notes;         // the lines printed in italics under a code (description, keywords)

    bool operator==(const CodebookPrintEntry &) const = default;
};

// "KEYWORDS: " and the keywords, their line breaks made ", ", trimmed, a final "," taken off; '' when
// the keywords are blank.
QString CodebookKeywordsLine(const QString &keywords);
// The model's items in tree order; codes carry their description's lines and the keywords line as chosen.
QList<CodebookPrintEntry> CodebookPrintEntries(const CodebookModel &model, bool description, bool keywords);

// Cuts a line into pieces that fit width: each piece ends at the last space that keeps at least 10
// characters before it, else just before the first character that does not fit (at least one character
// a piece, so that a width too small for anything still ends). Pieces are trimmed; a blank line gives none.
QStringList WrapPrintLine(const QString &line, int width, const std::function<int(const QString &)> &textWidth);

// Text measures on the printing device, in its pixels.
struct CodebookPrintMeasures
{
    int lineHeight = 0;        // the outline font's text height ("QWq")
    int indentUnit = 0;        // the outline font's width of "TTT"
    int resolution = 0;        // dots per inch (the same both ways)
    std::function<int(const QString &)> noteWidth;    // the outline font in italics
    int titleHeight = 0;
    std::function<int(const QString &)> titleWidth;
    int footerHeight = 0;
    std::function<int(const QString &)> footerWidth;
};

struct CodebookPageSize
{
    int width = 0;
    int height = 0;
    int physicalTop = 0;       // the device's unprintable top margin
};

// What is printed where on a page; x and y are the top left corner of a text or symbol.
struct CodebookPrintRun
{
    enum class Kind { Title, CategorySymbol, CodeSymbol, Category, Code, Note, FooterName, FooterPage, FooterDate };
    Kind kind = Kind::Code;
    int x = 0;
    int y = 0;
    QString text;
    int entry = -1;            // the entry printed (symbols, items and notes)
    int column = 0;            // from 1 (symbols, items and notes)
    int row = 0;               // from 1 (symbols, items and notes)
};

struct CodebookPrintGeometry
{
    int leftMargin = 0;
    int topMargin = 0;
    int bottomReserve = 0;
    double lineStep = 0;
    int linesPerColumn = 1;    // at least one, however big the font
    int columnWidth = 0;
    int symbolSize = 0;
};

struct CodebookPrintLayout
{
    CodebookPrintGeometry geometry;
    QList<QList<CodebookPrintRun>> pages;   // at least one page
};

// Lays the outline out on pages. projectName and date are the footer's texts.
CodebookPrintLayout LayOutCodebook(const QList<CodebookPrintEntry> &entries, const CodebookPrintOptions &options,
                                   const CodebookPrintMeasures &measures, const CodebookPageSize &page,
                                   const QString &projectName, const QString &date);
