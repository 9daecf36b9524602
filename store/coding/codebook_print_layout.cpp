/*
 * Loads and stores the print settings of the codebook and turns its tree into positioned runs,
 * page by page, without drawing anything. The model is flattened into entries, whose list
 * positions the runs later carry; the layout then walks them once with a running line number and
 * wraps notes as it goes. Text widths come from the caller's measuring functions, so the layout
 * depends on no paint device. Footers are added last, when the pages are complete.
 */
#include "store/coding/codebook_print_layout.h"

#include "store/coding/codebook_model.h"
#include "store/ini_file.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Reading and writing share this section name; changing it would make settings already stored fall
// back to their defaults.
const QString kSection = u"Printing"_s;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3, where a plain cast would give 2 and -2.
int roundToInt(double value)
{
    return int(std::lround(value));
}

} // namespace

// The name is put in after the translation, so a translated title may place %1 anywhere.
QString DefaultCodebookTitle(const QString &projectName)
{
    return QCoreApplication::translate("CodebookPrint", "Codebook of %1").arg(projectName);
}

// A missing key gives the default passed beside it. The caller chooses the key of the date switch,
// so different callers can each keep their own in the same section.
CodebookPrintOptions ReadCodebookPrintOptions(const IniFile &settings, const QString &titleDefault,
                                              const QString &dateKey)
{
    CodebookPrintOptions options;
    options.titleText = settings.readString(kSection, u"Title Text"_s, titleDefault);
    // Stored numbers are forced into range here: a column count of 0 becomes 1, for instance.
    options.fontSize = std::clamp(settings.readInteger(kSection, u"Font size"_s, 8), kMinPrintFontSize,
                                  kMaxPrintFontSize);
    options.columns = std::clamp(settings.readInteger(kSection, u"Columns"_s, 2), 1, kMaxPrintColumns);
    options.title = settings.readBool(kSection, u"Title"_s, false);
    options.footer = settings.readBool(kSection, u"Footer"_s, true);
    options.fileName = settings.readBool(kSection, u"Filename"_s, true);
    options.pageNumber = settings.readBool(kSection, u"Page Number"_s, true);
    options.date = settings.readBool(kSection, dateKey, true);
    options.pageBreak = settings.readBool(kSection, u"Page Break"_s, false);
    options.splitCategories = settings.readBool(kSection, u"Separate categories"_s, false);
    options.description = settings.readBool(kSection, u"Description"_s, false);
    options.keywords = settings.readBool(kSection, u"Keywords"_s, false);
    return options;
}

// Stores the options and returns false when a write reports failure. The title is compared with
// the one first shown, so an untouched title leaves its key as it was.
bool WriteCodebookPrintOptions(IniFile &settings, const CodebookPrintOptions &options, const QString &shownTitle,
                               const QString &titleDefault, const QString &dateKey)
{
    bool written = true;
    if (options.titleText != shownTitle) {
        // Going back to the default removes the key instead of storing the text, so a later read
        // takes whatever default its caller passes, such as the title of a renamed project.
        if (options.titleText == titleDefault)
            settings.deleteKey(kSection, u"Title Text"_s);
        else
            written = settings.writeString(kSection, u"Title Text"_s, options.titleText) && written;
    }
    // The write stands to the left of && so that it is still carried out after an earlier one has
    // failed; the other way round, the first failure would skip the rest.
    written = settings.writeInteger(kSection, u"Font size"_s, options.fontSize) && written;
    written = settings.writeInteger(kSection, u"Columns"_s, options.columns) && written;
    written = settings.writeBool(kSection, u"Title"_s, options.title) && written;
    written = settings.writeBool(kSection, u"Footer"_s, options.footer) && written;
    written = settings.writeBool(kSection, u"Filename"_s, options.fileName) && written;
    written = settings.writeBool(kSection, u"Page Number"_s, options.pageNumber) && written;
    written = settings.writeBool(kSection, dateKey, options.date) && written;
    written = settings.writeBool(kSection, u"Page Break"_s, options.pageBreak) && written;
    written = settings.writeBool(kSection, u"Separate categories"_s, options.splitCategories) && written;
    written = settings.writeBool(kSection, u"Description"_s, options.description) && written;
    return settings.writeBool(kSection, u"Keywords"_s, options.keywords) && written;
}

// Joins keywords stored one per line: "a", "b" and a final line break become "a, b, ", then
// "KEYWORDS: a, b". Without any text the result is empty, which the caller takes as no keywords
// note.
QString CodebookKeywordsLine(const QString &keywords)
{
    QString line = keywords;
    // The pair must go first; otherwise its two characters would each become a separator.
    line.replace(u"\r\n"_s, u", "_s);
    line.replace(u'\n', u", "_s);
    line.replace(u'\r', u", "_s);
    line = line.trimmed();
    if (line.endsWith(u','))
        line.chop(1);
    line = line.trimmed();
    return line.isEmpty() ? QString() : u"KEYWORDS: "_s + line;
}

// Makes one entry per item in tree order, so an entry's position equals the item's index in the
// model. Keep it that way: the layout passes this position on in its runs. Categories never get
// notes; for codes the description lines come before the keywords.
QList<CodebookPrintEntry> CodebookPrintEntries(const CodebookModel &model, bool description, bool keywords)
{
    QList<CodebookPrintEntry> entries;
    entries.reserve(model.count());
    for (int index = 0; index < model.count(); ++index) {
        const CodebookItem &item = model.item(index);
        CodebookPrintEntry entry;
        entry.text = item.text;
        entry.level = model.level(index);
        entry.category = !item.isCode();
        if (!entry.category) {
            const QString text = item.columns[DescriptionColumn];
            if (description && !text.trimmed().isEmpty()) {
                QString lines = text;
                // All line break styles are brought down to a single "\n" before the split, the
                // pair first so that it does not yield an extra blank line.
                lines.replace(u"\r\n"_s, u"\n"_s);
                lines.replace(u'\r', u'\n');
                entry.notes = lines.split(u'\n');
            }
            const QString words = keywords ? CodebookKeywordsLine(item.columns[KeywordsColumn]) : QString();
            if (!words.isEmpty())
                entry.notes.append(words);
        }
        entries.append(entry);
    }
    return entries;
}

// Cuts a line into trimmed pieces no wider than width where possible; a blank line gives none.
// With room for 13 characters of equal width, "alpha beta gamma delta" has its cut moved back from
// 13 to the space at 10, giving "alpha beta" and "gamma delta".
QStringList WrapPrintLine(const QString &line, int width, const std::function<int(const QString &)> &textWidth)
{
    QStringList pieces;
    QString rest = line.trimmed();
    while (!rest.isEmpty()) {
        if (textWidth(rest) <= width) {
            pieces.append(rest);
            break;
        }
        // The longest start that fits: widths grow with the length, so a binary search finds it.
        qsizetype low = 0;
        // The whole rest is already known to be too wide, so the search stops one character short
        // of it.
        qsizetype high = rest.size() - 1;
        while (low < high) {
            // Rounding up keeps the loop moving: with low 4 and high 5, rounding down would try 4
            // again forever.
            const qsizetype middle = (low + high + 1) / 2;
            if (textWidth(rest.left(middle)) <= width)
                low = middle;
            else
                high = middle - 1;
        }
        // At least one character is taken even when none fits, so the rest shrinks on every pass
        // and the loop ends for a zero or negative width too.
        qsizetype cut = std::max<qsizetype>(low, 1);
        // Back to the last space, keeping at least ten characters in the piece.
        for (qsizetype space = low; space >= 10; --space) {
            if (rest.at(space) == u' ') {
                cut = space;
                break;
            }
        }
        const QString piece = rest.left(cut).trimmed();
        if (!piece.isEmpty())
            pieces.append(piece);
        // Trimming drops the space at the cut, so the next piece starts with a word.
        rest = rest.mid(cut).trimmed();
    }
    return pieces;
}

// Places each entry on one row and each note piece on a row of its own, filling columns from left
// to right and then pages. The line number keeps counting across the columns of a page and starts
// again with a new page; rows and column changes are derived from it.
CodebookPrintLayout LayOutCodebook(const QList<CodebookPrintEntry> &entries, const CodebookPrintOptions &options,
                                   const CodebookPrintMeasures &measures, const CodebookPageSize &page,
                                   const QString &projectName, const QString &date)
{
    using Kind = CodebookPrintRun::Kind;
    CodebookPrintLayout layout;
    CodebookPrintGeometry &g = layout.geometry;
    // Clamped again because the options need not come from the settings; the count is a divisor
    // below.
    const int columns = std::clamp(options.columns, 1, kMaxPrintColumns);
    const int h = std::max(measures.lineHeight, 1);
    const double indent = measures.indentUnit;
    const double dpi = measures.resolution;

    g.leftMargin = page.width / 30;
    // With a title the margin is two title heights, since the title itself is placed at one title
    // height.
    g.topMargin = options.title ? 2 * measures.titleHeight : page.height / 30;
    g.bottomReserve = std::max(page.physicalTop, page.height / 40);
    g.lineStep = h * 1.1;
    // A big font on a small page leaves no line: one line a column still prints everything.
    g.linesPerColumn = std::max(
        1, roundToInt((page.height - g.bottomReserve - g.topMargin) / g.lineStep) - 2 - (options.footer ? 2 : 0));
    // With a width of 3000, a left margin of 100 and two columns this is (3000 - 210) / 2 = 1395,
    // a little less than the 1400 between column starts, which leaves a small gap.
    g.columnWidth = (page.width - roundToInt(g.leftMargin * 2.1)) / columns;
    g.symbolSize = roundToInt(roundToInt(h * 0.99) * 1.2);
    const int lines = g.linesPerColumn;

    // A page begins when the first thing is placed on it, so that no page stays blank.
    bool pageWanted = true;
    const auto beginPage = [&] {
        // The page must exist before the title is appended to it. Title and footer runs carry
        // index -1 and column and row 0, as they belong to no entry.
        layout.pages.append(QList<CodebookPrintRun>());
        pageWanted = false;
        if (options.title) {
            const int width = measures.titleWidth ? measures.titleWidth(options.titleText) : 0;
            layout.pages.last().append(
                {Kind::Title, (page.width - width) / 2, measures.titleHeight, options.titleText, -1, 0, 0});
        }
    };
    // Entry runs must go through here, as this is what opens a page that is due.
    const auto place = [&](CodebookPrintRun run) {
        if (pageWanted)
            beginPage();
        layout.pages.last().append(std::move(run));
    };

    int line = 0;
    int column = 1;
    const auto columnOffset = [&] {
        return column == 1 ? 0.0 : double(page.width - 2 * g.leftMargin) * (column - 1) / columns;
    };
    // The next line: a full column continues at the top of the next one, the last column on a new page.
    const auto nextLine = [&] {
        if (line <= 0 || line % lines != 0)
            return;
        if (column == columns) {
            pageWanted = true;
            column = 1;
            line = 0;
        } else {
            ++column;
        }
    };
    const auto rowOf = [&] { return (line - 1) % lines + 1; };
    const auto topOf = [&](int row) { return roundToInt(row * g.lineStep) + g.topMargin; };

    for (int index = 0; index < entries.size(); ++index) {
        const CodebookPrintEntry &entry = entries.at(index);
        ++line;
        if (entry.category) {
            // Applies to categories of every level. The first entry is left out because it starts
            // on a fresh page anyway.
            if (options.pageBreak && index > 0) {
                // A page is begun only when something is placed on it: a page just begun by a full column
                // is not left blank.
                pageWanted = true;
                column = 1;
                // Set to 1, not 0, because this entry's line has already been counted.
                line = 1;
            } else if (options.splitCategories && line > 1) {
                // The line just counted stays blank as the gap and the category takes the one
                // after it. If the gap fills the column, the category starts in the next one. At
                // the top of a page there is no gap.
                nextLine();
                ++line;
            }
        }
        const int row = rowOf();
        const int y = topOf(row);
        const double base = columnOffset() + g.leftMargin;
        const double level = entry.level;
        if (entry.category) {
            place({Kind::CategorySymbol, roundToInt((level - 0.7) * indent + base), y, QString(), index, column, row});
            place({Kind::Category, roundToInt(level * indent + base) + roundToInt(0.04 * dpi), y, entry.text, index,
                   column, row});
        } else {
            place({Kind::CodeSymbol, roundToInt((level - 0.65) * indent + base), y, QString(), index, column, row});
            place({Kind::Code, roundToInt(level * indent + base) + roundToInt(0.04 * dpi), y, entry.text, index,
                   column, row});
        }
        if (!entry.notes.isEmpty()) {
            const int noteIndent = roundToInt((level + 0.7) * indent);
            // The room left in the column after the margin, the indent and the small offset used
            // again when the note is placed; the two offsets must stay equal.
            const int width = g.columnWidth - (noteIndent + g.leftMargin + roundToInt(0.03 * dpi));
            for (const QString &note : entry.notes) {
                const QStringList pieces = measures.noteWidth ? WrapPrintLine(note, width, measures.noteWidth)
                                                              : QStringList{note.trimmed()};
                for (const QString &piece : pieces) {
                    // Called before every piece, so a long note can run on into the next column or
                    // page. Column offset and row are therefore worked out anew for each piece.
                    nextLine();
                    ++line;
                    const int noteRow = rowOf();
                    place({Kind::Note, roundToInt(columnOffset() + g.leftMargin) + noteIndent + roundToInt(0.03 * dpi),
                           topOf(noteRow), piece, index, column, noteRow});
                }
            }
        }
        nextLine();
    }
    // An empty codebook still gives one page, with its title and footer if these are switched on.
    if (layout.pages.isEmpty())
        beginPage();

    if (options.footer) {
        const int y = page.height - roundToInt(2.5 * measures.footerHeight);
        for (int number = 0; number < layout.pages.size(); ++number) {
            QList<CodebookPrintRun> &runs = layout.pages[number];
            if (options.date) {
                const int width = measures.footerWidth ? measures.footerWidth(date) : 0;
                // The text's width is subtracted so that the date ends one fortieth of the page
                // width from the right edge, matching the project name's distance on the left.
                runs.append({Kind::FooterDate, page.width - page.width / 40 - width, y, date, -1, 0, 0});
            }
            if (options.pageNumber)
                runs.append({Kind::FooterPage, page.width / 2, y, QString::number(number + 1), -1, 0, 0});
            if (options.fileName)
                runs.append({Kind::FooterName, page.width / 40, y, projectName, -1, 0, 0});
        }
    }
    return layout;
}
