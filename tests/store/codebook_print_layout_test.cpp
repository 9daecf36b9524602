/*
 * Checks how a codebook is laid out for printing, with measures simple enough that expected pixels
 * can be worked out by hand. The layout tests pass hand-made entries to LayOutCodebook with fixed
 * measures and a fixed page, then flatten the returned pages into places or runs and compare
 * those. Separate tests cover line wrapping, the step from the model to printable entries, and the
 * print options kept in an IniFile. The settings round trip is one sequence on one IniFile, so its
 * later steps rest on what the earlier ones wrote.
 */
#include "store/coding/codebook_print_layout.h"

#include "store/coding/codebook_model.h"
#include "store/ini_file.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using Kind = CodebookPrintRun::Kind;

// Every character 10 pixels wide, lines 10 high, an indent of 30: the arithmetic stays readable.
CodebookPrintMeasures FixedMeasures()
{
    CodebookPrintMeasures m;
    m.lineHeight = 10;
    // The note indent comes from this unit: round(1.7 * 30) = 51. A code one level down stands one
    // unit further right than its category.
    m.indentUnit = 30;
    // Feeds the small gap before a note, round(0.03 * 100) = 3. Another resolution shifts the
    // expected note positions and the wrap width.
    m.resolution = 100;
    // Notes, title and footer each have their own width function, so a test could give them
    // different fonts. Here all three count 10 pixels a character.
    m.noteWidth = [](const QString &text) { return int(text.size()) * 10; };
    m.titleHeight = 20;
    m.titleWidth = [](const QString &text) { return int(text.size()) * 10; };
    m.footerHeight = 10;
    m.footerWidth = [](const QString &text) { return int(text.size()) * 10; };
    return m;
}

// 200 high: top margin 6, bottom reserve 5, a line step of 11: round(189 / 11) - 2 = 15 lines, 13 with the
// footer. 600 wide: the columns are (600 - 42) / columns wide.
const CodebookPageSize kPage{600, 200, 0};

CodebookPrintEntry Category(const QString &name, int level = 0)
{
    return {name, level, true, {}};
}

// The default level puts a code directly beneath a level-0 category; a loose code at the top needs
// level 0 passed in.
CodebookPrintEntry Code(const QString &name, int level = 1, const QStringList &notes = {})
{
    return {name, level, false, notes};
}

// Where each entry's name went: (page from 1, column, row).
using Place = std::tuple<int, int, int>;

// Turns the pages into one place per entry, in the order of the entries. The count must cover
// every run.entry in the layout, as it is used as an index without a check.
QList<Place> PlacesOf(const CodebookPrintLayout &layout, qsizetype entries)
{
    // Real pages, columns and rows count from 1, so an entry whose name was never laid out keeps
    // 0, 0, 0 and cannot match an expected place.
    QList<Place> places(entries, Place{0, 0, 0});
    for (qsizetype page = 0; page < layout.pages.size(); ++page) {
        for (const CodebookPrintRun &run : layout.pages.at(page)) {
            if (run.kind == Kind::Category || run.kind == Kind::Code)
                places[run.entry] = {int(page) + 1, run.column, run.row};
        }
    }
    return places;
}

// Keeps page order and the order within a page. Tests rely on this when they read at(0) as the
// first page's footer and at(1) as the second's.
QList<CodebookPrintRun> RunsOf(const CodebookPrintLayout &layout, Kind kind)
{
    QList<CodebookPrintRun> runs;
    for (const QList<CodebookPrintRun> &page : layout.pages) {
        for (const CodebookPrintRun &run : page) {
            if (run.kind == kind)
                runs.append(run);
        }
    }
    return runs;
}

// The count includes the category on top: Codes(13) is Top and C1 to C12, which fills exactly one
// column of 13 lines.
QList<CodebookPrintEntry> Codes(int count)
{
    QList<CodebookPrintEntry> entries{Category(u"Top"_s)};
    for (int i = 1; i < count; ++i)
        entries.append(Code(u"C%1"_s.arg(i)));
    return entries;
}

struct PlaceCase
{
    // Doubles as the test's name suffix, so it must be unique in the suite and made of letters and
    // digits.
    const char *name;
    QList<CodebookPrintEntry> entries;
    CodebookPrintOptions options;
    // One place per entry, in the same order as the entries.
    QList<Place> expected;
    int pages;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlaceCase. Without it a failing case is printed as raw bytes.
void PrintTo(const PlaceCase &c, std::ostream *os)
{
    *os << c.name;
}

// The footer is on unless turned off, which gives the 13-line columns most cases count on. The
// title keeps its default, off, and so takes no height.
CodebookPrintOptions With(int columns, bool pageBreak = false, bool split = false, bool footer = true)
{
    CodebookPrintOptions options;
    options.columns = columns;
    options.pageBreak = pageBreak;
    options.splitCategories = split;
    options.footer = footer;
    return options;
}

QList<Place> TwoColumnPlaces()
{
    // 13 lines a column: the outline runs down the first column, on at the top of the second, then a new page.
    QList<Place> places;
    // 26 entries fill a page. Entry 12 is the last row of column 1, entry 13 gives (1, 2, 1), and
    // entry 26 gives (2, 1, 1).
    for (int i = 0; i < 30; ++i)
        places.append({i / 26 + 1, (i % 26) / 13 + 1, i % 13 + 1});
    return places;
}

class CodebookPlaces : public testing::TestWithParam<PlaceCase>
{
};

TEST_P(CodebookPlaces, ItemsLandOnTheirPageColumnAndRow)
{
    const PlaceCase &c = GetParam();
    const CodebookPrintLayout layout = LayOutCodebook(c.entries, c.options, FixedMeasures(), kPage, u"P"_s, u"D"_s);
    EXPECT_EQ(PlacesOf(layout, c.entries.size()), c.expected);
    EXPECT_EQ(layout.pages.size(), c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, CodebookPlaces,
    testing::Values(
        // Every category but the first item starts a page, subcategories included.
        PlaceCase{"BreakBeforeEveryCategoryButTheFirstItem",
                  {Category(u"A"_s), Code(u"a1"_s), Category(u"B"_s), Category(u"B1"_s, 1), Code(u"b"_s, 2),
                   Category(u"C"_s)},
                  With(2, true),
                  {{1, 1, 1}, {1, 1, 2}, {2, 1, 1}, {3, 1, 1}, {3, 1, 2}, {4, 1, 1}},
                  4},
        PlaceCase{"ACodeFirstThenTheCategoryBreaks",
                  {Code(u"loose"_s, 0), Category(u"A"_s), Code(u"a"_s)},
                  With(1, true),
                  {{1, 1, 1}, {2, 1, 1}, {2, 1, 2}},
                  2},
        PlaceCase{"TwoColumnsInOrder", Codes(30), With(2), TwoColumnPlaces(), 2},
        PlaceCase{"FooterOffGivesTwoMoreLines", Codes(16), With(1, false, false, false),
                  [] {
                      // Without the footer a column holds 15 lines, so only the sixteenth entry
                      // goes to page 2.
                      QList<Place> places;
                      for (int i = 0; i < 16; ++i)
                          places.append({i / 15 + 1, 1, i % 15 + 1});
                      return places;
                  }(),
                  2},
        // A blank line before every category but on the first row.
        PlaceCase{"SeparatedCategories",
                  {Category(u"A"_s), Code(u"a"_s), Category(u"B"_s), Code(u"b"_s)},
                  With(1, false, true),
                  {{1, 1, 1}, {1, 1, 2}, {1, 1, 4}, {1, 1, 5}},
                  1},
        // A category that would start a page after a page just filled does not leave a blank page.
        PlaceCase{"NoBlankPageAfterAFullPage",
                  [] {
                      // The 13 entries fill the page, so the page is already turned when Next asks
                      // for its own break. Breaking again would put Next on page 3.
                      QList<CodebookPrintEntry> entries = Codes(13);
                      entries.append(Category(u"Next"_s));
                      return entries;
                  }(),
                  With(1, true),
                  [] {
                      QList<Place> places;
                      for (int i = 0; i < 13; ++i)
                          places.append({1, 1, i + 1});
                      places.append({2, 1, 1});
                      return places;
                  }(),
                  2},
        // A full last page is the last page: no blank one after it.
        PlaceCase{"NoBlankTrailingPage", Codes(13), With(1),
                  [] {
                      QList<Place> places;
                      for (int i = 0; i < 13; ++i)
                          places.append({1, 1, i + 1});
                      return places;
                  }(),
                  1}),
    [](const testing::TestParamInfo<PlaceCase> &info) { return std::string(info.param.name); });

TEST(CodebookPrintLayout, ThreeWrappedNoteLinesMakeFourRows)
{
    // The note column is 558 / 1 wide less the note indent (round(1.7 * 30) = 51), the left margin (20)
    // and round(0.03 * 100) = 3: 484 pixels, 48 characters.
    const QString note = QString(40, u'x') + u' ' + QString(40, u'y') + u' ' + QString(30, u'z');
    const QList<CodebookPrintEntry> entries{Category(u"A"_s), Code(u"a"_s, 1, {note}), Code(u"plain"_s)};
    const CodebookPrintLayout layout = LayOutCodebook(entries, With(1), FixedMeasures(), kPage, u"P"_s, u"D"_s);

    // The code stands on row 2 and its note lines on rows 3 to 5, so the next code starts on row
    // 6.
    EXPECT_EQ(PlacesOf(layout, 3), (QList<Place>{{1, 1, 1}, {1, 1, 2}, {1, 1, 6}}));
    const QList<CodebookPrintRun> notes = RunsOf(layout, Kind::Note);
    // Stops the test here when a run is missing, before at() is called with an index out of range.
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes.at(0).text, QString(40, u'x'));
    EXPECT_EQ(notes.at(1).text, QString(40, u'y'));
    EXPECT_EQ(notes.at(2).text, QString(30, u'z'));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(notes.at(i).row, 3 + i);
        EXPECT_EQ(notes.at(i).x, 20 + 51 + 3);
        // A row's y is the row times the line step of 11, plus the top margin of 6: row 3 gives 33
        // + 6 = 39.
        EXPECT_EQ(notes.at(i).y, int(std::lround((3 + i) * 11.0)) + 6);
    }
}

TEST(CodebookPrintLayout, NotesRunOnIntoTheNextColumn)
{
    QList<CodebookPrintEntry> entries = Codes(12);
    // The thirteenth entry takes the last row of column 1, so its name stays there while both of
    // its notes go to the top of column 2.
    entries.append(Code(u"last"_s, 1, {u"one"_s, u"two"_s}));
    const CodebookPrintLayout layout = LayOutCodebook(entries, With(2), FixedMeasures(), kPage, u"P"_s, u"D"_s);
    const QList<CodebookPrintRun> notes = RunsOf(layout, Kind::Note);
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(std::make_tuple(notes.at(0).column, notes.at(0).row, notes.at(0).text), std::make_tuple(2, 1, u"one"_s));
    EXPECT_EQ(std::make_tuple(notes.at(1).column, notes.at(1).row), std::make_tuple(2, 2));
    // The second column starts at half of 600 - 40, which is 280, and not at the column width of
    // 558 / 2 = 279. With the three note offsets the result is 354.
    EXPECT_EQ(notes.at(0).x, int(std::lround((600 - 40) / 2.0)) + 20 + 51 + 3);
}

TEST(CodebookPrintLayout, GeometryOfTheFirstRowAndTheSymbols)
{
    const QList<CodebookPrintEntry> entries{Category(u"A"_s), Code(u"a"_s, 1)};
    CodebookPrintOptions options = With(3);
    options.title = true;
    options.titleText = u"Codebook"_s;
    const CodebookPrintLayout layout = LayOutCodebook(entries, options, FixedMeasures(), kPage, u"P"_s, u"D"_s);
    const CodebookPrintGeometry &g = layout.geometry;
    EXPECT_EQ(g.leftMargin, 20);
    EXPECT_EQ(g.topMargin, 40);   // twice the title's height
    EXPECT_EQ(g.bottomReserve, 5);
    EXPECT_EQ(g.linesPerColumn, 10);   // round(155 / 11) - 4
    EXPECT_EQ(g.columnWidth, (600 - 42) / 3);
    EXPECT_EQ(g.symbolSize, 12);

    const QList<CodebookPrintRun> &page = layout.pages.at(0);
    // Returns a copy of the first run of a kind. With one category and one code on the page, the
    // first is the only one. A missing kind gives a default-made run.
    const auto find = [&page](Kind kind) {
        for (const CodebookPrintRun &run : page) {
            if (run.kind == kind)
                return run;
        }
        return CodebookPrintRun{};
    };
    EXPECT_EQ(std::make_tuple(find(Kind::Title).x, find(Kind::Title).y), std::make_tuple((600 - 80) / 2, 20));
    // The symbol is placed left of the margin, at -1 here, so a negative x is a valid result for a
    // top-level category.
    EXPECT_EQ(find(Kind::CategorySymbol).x, 20 - 21);
    EXPECT_EQ(find(Kind::Category).x, 20 + 4);
    EXPECT_EQ(find(Kind::Category).y, 11 + 40);
    EXPECT_EQ(find(Kind::CodeSymbol).x, 20 + 11);
    EXPECT_EQ(find(Kind::Code).x, 20 + 30 + 4);
    EXPECT_EQ(find(Kind::Code).y, 22 + 40);
}

TEST(CodebookPrintLayout, FooterOnEveryPageWithItsChosenParts)
{
    CodebookPrintOptions options = With(1);
    options.title = true;
    options.titleText = u"T"_s;
    // The title brings a column down to 10 lines, so 20 entries fill exactly two pages.
    const CodebookPrintLayout layout =
        LayOutCodebook(Codes(20), options, FixedMeasures(), kPage, u"Interviews"_s, u"5/1/26"_s);
    ASSERT_EQ(layout.pages.size(), 2);
    EXPECT_EQ(RunsOf(layout, Kind::Title).size(), 2);
    const QList<CodebookPrintRun> names = RunsOf(layout, Kind::FooterName);
    const QList<CodebookPrintRun> numbers = RunsOf(layout, Kind::FooterPage);
    const QList<CodebookPrintRun> dates = RunsOf(layout, Kind::FooterDate);
    ASSERT_EQ(names.size(), 2);
    ASSERT_EQ(numbers.size(), 2);
    ASSERT_EQ(dates.size(), 2);
    EXPECT_EQ(names.at(1).text, u"Interviews"_s);
    EXPECT_EQ(std::make_tuple(names.at(0).x, names.at(0).y), std::make_tuple(15, 200 - 25));
    // The page number starts at half the page width, with nothing taken off for its own width.
    EXPECT_EQ(std::make_tuple(numbers.at(0).text, numbers.at(1).text, numbers.at(1).x),
              std::make_tuple(u"1"_s, u"2"_s, 300));
    // The date ends 15 pixels from the right edge: its six characters are 60 wide, so it starts at
    // 525.
    EXPECT_EQ(dates.at(0).x, 600 - 15 - 60);

    options.fileName = false;
    options.date = false;
    const CodebookPrintLayout numbered = LayOutCodebook(Codes(3), options, FixedMeasures(), kPage, u"I"_s, u"D"_s);
    EXPECT_TRUE(RunsOf(numbered, Kind::FooterName).isEmpty());
    EXPECT_TRUE(RunsOf(numbered, Kind::FooterDate).isEmpty());
    EXPECT_EQ(RunsOf(numbered, Kind::FooterPage).size(), 1);
    // The footer switch outranks the choice of parts: the file name is turned on again below, and
    // the page number was never off, yet neither is printed.
    options.footer = false;
    options.fileName = true;
    const CodebookPrintLayout bare = LayOutCodebook(Codes(3), options, FixedMeasures(), kPage, u"I"_s, u"D"_s);
    EXPECT_TRUE(RunsOf(bare, Kind::FooterName).isEmpty() && RunsOf(bare, Kind::FooterPage).isEmpty());
}

TEST(CodebookPrintLayout, ABigFontOnASmallPageStillPrintsOneLineAColumn)
{
    CodebookPrintMeasures measures = FixedMeasures();
    // Fewer than two such lines fit on a page 200 high, and the deduction for the footer would
    // take the count below one. The layout holds it at one, so that every column still takes an
    // entry and the paging moves on.
    measures.lineHeight = 150;
    const CodebookPrintLayout layout = LayOutCodebook(Codes(5), With(2), measures, kPage, u"P"_s, u"D"_s);
    EXPECT_EQ(layout.geometry.linesPerColumn, 1);
    EXPECT_EQ(PlacesOf(layout, 5),
              (QList<Place>{{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}, {3, 1, 1}}));
}

TEST(CodebookPrintLayout, AnEmptyCodebookGivesOnePageWithTitleAndFooter)
{
    // With no entries there is still one page, since the title and footer are printed for each
    // page and not for each entry.
    CodebookPrintOptions options = With(2);
    options.title = true;
    options.titleText = u"T"_s;
    const CodebookPrintLayout layout = LayOutCodebook({}, options, FixedMeasures(), kPage, u"P"_s, u"D"_s);
    ASSERT_EQ(layout.pages.size(), 1);
    EXPECT_EQ(RunsOf(layout, Kind::Title).size(), 1);
    EXPECT_EQ(RunsOf(layout, Kind::FooterPage).size(), 1);
}

struct WrapCase
{
    const char *name;
    QString line;
    // In pixels; at 10 a character, 200 allows 20 characters. At width 0 each piece still takes
    // one character, so the wrapping comes to an end.
    int width;
    QStringList expected;
};

void PrintTo(const WrapCase &c, std::ostream *os)
{
    *os << c.name;
}

class WrapLines : public testing::TestWithParam<WrapCase>
{
};

TEST_P(WrapLines, PiecesFitTheWidth)
{
    const WrapCase &c = GetParam();
    EXPECT_EQ(WrapPrintLine(c.line, c.width, [](const QString &text) { return int(text.size()) * 10; }), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, WrapLines,
    testing::Values(WrapCase{"Fits", u"  a short line "_s, 200, {u"a short line"_s}},
                    WrapCase{"AtTheLastSpace", u"the quick brown fox jumps over"_s, 200,
                             {u"the quick brown fox"_s, u"jumps over"_s}},
                    // A space before the tenth character is no place to cut: the piece is cut where it stops fitting.
                    WrapCase{"NoSpaceLateEnough", u"a bcdefghijklmnop"_s, 100, {u"a bcdefghi"_s, u"jklmnop"_s}},
                    WrapCase{"OneLongWord", QString(25, u'w'), 100,
                             {QString(10, u'w'), QString(10, u'w'), QString(5, u'w')}},
                    WrapCase{"NoRoomAtAll", u"abc"_s, 0, {u"a"_s, u"b"_s, u"c"_s}},
                    WrapCase{"Blank", u"   "_s, 100, {}}),
    [](const testing::TestParamInfo<WrapCase> &info) { return std::string(info.param.name); });

TEST(CodebookPrintEntries, CodesCarryTheirDescriptionAndKeywordsAsChosen)
{
    CodebookModel model;
    CodebookItem category;
    category.text = u"Work"_s;
    category.columns[DescriptionColumn] = u"not printed for a category"_s;
    // The returned index serves as the parent of the codes added below; -1 puts the category at
    // the top level.
    const int top = model.addItem(-1, category);
    CodebookItem code;
    code.text = u"Pay"_s;
    code.state = 2;
    code.columns[DescriptionColumn] = u"First line\r\nSecond line"_s;
    code.columns[KeywordsColumn] = u"salary\nwage\n"_s;
    model.addItem(top, code);
    CodebookItem bare;
    bare.text = u"Hours"_s;
    // A code in state 4 is listed like any other. Its description is only blanks and therefore
    // gives no note line.
    bare.state = 4;
    bare.columns[DescriptionColumn] = u"  "_s;
    model.addItem(top, bare);

    EXPECT_EQ(CodebookPrintEntries(model, false, false),
              (QList<CodebookPrintEntry>{{u"Work"_s, 0, true, {}}, {u"Pay"_s, 1, false, {}}, {u"Hours"_s, 1, false, {}}}));
    const QList<CodebookPrintEntry> both = CodebookPrintEntries(model, true, true);
    EXPECT_EQ(both.at(0).notes, QStringList());
    // The description comes first, one note for each of its lines, then all keywords joined into a
    // single note. The line break after the last keyword leaves no trailing comma.
    EXPECT_EQ(both.at(1).notes, (QStringList{u"First line"_s, u"Second line"_s, u"KEYWORDS: salary, wage"_s}));
    EXPECT_EQ(both.at(2).notes, QStringList());
    EXPECT_EQ(CodebookPrintEntries(model, false, true).at(1).notes, QStringList{u"KEYWORDS: salary, wage"_s});
}

TEST(CodebookPrintEntries, KeywordsLine)
{
    const std::pair<QString, QString> cases[] = {
        {u"a\r\nb"_s, u"KEYWORDS: a, b"_s},
        {u"one,"_s, u"KEYWORDS: one"_s},
        {u" \n "_s, u""_s},   // blank once trimmed: nothing
        {u""_s, u""_s},
    };
    for (const auto &[keywords, expected] : cases)
        EXPECT_EQ(CodebookKeywordsLine(keywords), expected) << keywords.toStdString();
}

TEST(CodebookPrintSettings, DefaultsRoundTripAndTheTitleKeptOnlyWhenChanged)
{
    // Starts without any keys, so the first read shows the defaults, with the title text taken
    // from the caller.
    IniFile settings;
    const CodebookPrintOptions defaults = ReadCodebookPrintOptions(settings, u"Codebook of Alpha"_s, u"Date"_s);
    CodebookPrintOptions expected;
    expected.titleText = u"Codebook of Alpha"_s;
    EXPECT_EQ(defaults, expected);

    // Unchanged: no title is kept, so the next project gets its own name.
    WriteCodebookPrintOptions(settings, defaults, defaults.titleText, u"Codebook of Alpha"_s, u"Date"_s);
    EXPECT_FALSE(settings.hasKey(u"Printing"_s, u"Title Text"_s));
    EXPECT_EQ(ReadCodebookPrintOptions(settings, u"Codebook of Beta"_s, u"Date"_s).titleText, u"Codebook of Beta"_s);

    CodebookPrintOptions chosen;
    chosen.title = true;
    chosen.titleText = u"My codes"_s;
    chosen.fontSize = 12;
    chosen.columns = 3;
    chosen.pageBreak = true;
    chosen.splitCategories = true;
    chosen.description = true;
    chosen.keywords = true;
    chosen.footer = false;
    // The file name, page number and date are on by default, so only a value of false shows that
    // they were really written and read back.
    chosen.fileName = false;
    chosen.pageNumber = false;
    chosen.date = false;
    // The title differs both from the one before the edit and from the project's default, so this
    // time it is kept, and it then wins over the default of another project.
    WriteCodebookPrintOptions(settings, chosen, u"Codebook of Alpha"_s, u"Codebook of Alpha"_s, u"Date"_s);
    EXPECT_EQ(ReadCodebookPrintOptions(settings, u"Codebook of Beta"_s, u"Date"_s), chosen);

    // Another interface language reads the date choice under its own key, true when absent.
    EXPECT_TRUE(ReadCodebookPrintOptions(settings, u"x"_s, u"Datum"_s).date);

    // A title changed back to the default is taken out again.
    chosen.titleText = u"Codebook of Beta"_s;
    WriteCodebookPrintOptions(settings, chosen, u"My codes"_s, u"Codebook of Beta"_s, u"Date"_s);
    EXPECT_FALSE(settings.hasKey(u"Printing"_s, u"Title Text"_s));
}

TEST(CodebookPrintSettings, OutOfRangeValuesAreBroughtIn)
{
    IniFile settings;
    // One value lies above its range and one below: the font size comes down to the maximum and
    // the column count up to 1.
    settings.setText(u"[Printing]\nFont size=99\nColumns=0\n"_s);
    const CodebookPrintOptions options = ReadCodebookPrintOptions(settings, u"t"_s, u"Date"_s);
    EXPECT_EQ(options.fontSize, kMaxPrintFontSize);
    EXPECT_EQ(options.columns, 1);
}

} // namespace
