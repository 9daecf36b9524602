// The names, marks and codebooks importers make from other programs' codes.

#include "store/coding/import_codebook.h"

#include "platform/rtl/markers.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/codebook_storage.h"
#include "store/coding/coding_marks.h"
#include "store/ini_file.h"

#include "support/qt_printers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

const QString Bar = QString(Marker::BrokenBar);

TEST(ImportNames, RefusedCharactersBecomeUnderscoresAndNamesStayUniqueCaseAside)
{
    UniqueCodeNames names;
    const struct {
        QString given;
        QString expected;
    } cases[] = {
        {u"Age"_s, u"Age"_s},
        {u"AGE"_s, u"AGE_2"_s},                 // case twins stay apart
        {u"age_3"_s, u"age_3"_s},               // a name that looks numbered is taken as it is
        {u"Age"_s, u"Age_4"_s},                 // ... and the next number is the first one free
        {u"a:b&c%d;e|f"_s + Bar, u"a_b_c_d_e_f_"_s},
        {u"{x}\\y"_s, u"_x}_y"_s},              // "{" and "\" would break marks and codebook lines
        {u"tab\there"_s, u"tab_here"_s},
        {u"  padded  "_s, u"padded"_s},
        {QString(), u"_"_s},
        {u"   "_s, u"__2"_s},
        {u"Zoë"_s, u"Zoë"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(names.UniqueCodeName(c.given), c.expected) << c.given.toStdString();
    EXPECT_TRUE(names.isUsed(u"zoË"_s));
    EXPECT_FALSE(names.isUsed(u"Zoe"_s));
}

// The k-th repeat of a name cost k tries: 20,000 codes named "A" froze an import for 85 s. Each repeat now
// starts from the number the last one took, and the names stay what the first free number gives, whatever
// numbered names came before or come after: a mixed sequence matches a plain search from "_2".
TEST(ImportNames, RepeatsTakeTheFirstFreeNumberInLinearTime)
{
    const QStringList pool{u"A"_s, u"a"_s, u"A_2"_s, u"A_3"_s, u"a_5"_s, u"A_2_2"_s, u"B"_s, u"b_2"_s, u" A "_s, u"A:"_s, u"A_"_s};
    UniqueCodeNames names;
    QSet<QString> taken;   // upper-cased, as a plain search sees them
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        const QString given = pool.at(int(random() % pool.size()));
        const QString base = ReplaceRefusedNameChars(Trim(given), true);
        QString expected = base;
        for (int n = 2; taken.contains(expected.toUpper()); ++n)
            expected = base + u'_' + QString::number(n);
        taken.insert(expected.toUpper());
        ASSERT_EQ(names.UniqueCodeName(given), expected) << i << ": " << given.toStdString();
    }

    UniqueCodeNames many;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(many.UniqueCodeName(u"A"_s), u"A"_s);
    QStringList given;
    for (int n = 2; n <= 20000; ++n)
        given << many.UniqueCodeName(u"A"_s);
    EXPECT_LT(clock.elapsed(), 5000) << "ms for 20,000 repeats of one name";
    EXPECT_EQ(given.first(), u"A_2"_s);
    EXPECT_EQ(given.last(), u"A_20000"_s);
    EXPECT_EQ(QSet<QString>(given.cbegin(), given.cend()).size(), given.size());
    EXPECT_EQ(many.UniqueCodeName(u"A_20001"_s), u"A_20001"_s);
    EXPECT_EQ(many.UniqueCodeName(u"A"_s), u"A_20002"_s);
}

TEST(ImportMarks, TheOneBuilderWritesNoMemoPartAndKeepsSeparatorsOutOfNames)
{
    EXPECT_EQ(CodingMarkNameWithoutMemo(u"Stress"_s, u"45000"_s, u"Ann"_s, u"^ABCDEFGHI"_s),
              u"Stress:45000&Ann%^ABCDEFGHI"_s + Bar);
    // Outside names cannot break the mark: code and coder come back whole from it.
    const QString name = CodingMarkNameWithoutMemo(u"a:b&c"_s, u"45000"_s, u"Bo%1"_s, u"^ABCDEFGHI"_s,
                                                   u" first line\r\nsecond\tpart "_s);
    EXPECT_EQ(name, u"a_b_c:45000&Bo_1%^ABCDEFGHI"_s + Bar + u"first line"_s + QString(Marker::LineBreak)
                        + u"second"_s + QString(Marker::Tab) + u"part"_s + QString(Marker::CommentEnd));
    const CodeInfo info = GetCodeInfo(name);
    EXPECT_EQ(info.code, u"a_b_c"_s);
    EXPECT_EQ(info.coder, u"Bo_1"_s);
    EXPECT_EQ(info.codingId, u"^ABCDEFGHI"_s);
    EXPECT_EQ(info.comment, u"first line\r\nsecond\tpart"_s + QString(Marker::CommentEnd));

    const QString fresh = NewCodingMarkNameWithoutMemo(u"Code"_s, u"Ann"_s);
    EXPECT_TRUE(QRegularExpression(u"^Code:\\d+&Ann%\\^[0-9A-Za-z]{9}\u00A6$"_s).match(fresh).hasMatch()) << fresh.toStdString();
    EXPECT_NE(fresh, NewCodingMarkNameWithoutMemo(u"Code"_s, u"Ann"_s));
}

TEST(ImportCodebookColours, EachPartsOrderOfHues)
{
    const auto colours = [](bool cycle, ImportHueStep step) {
        ImportCodebook book(cycle, step);
        const int category = book.addCategory(u"C"_s);
        QList<WinColor> result;
        for (int i = 0; i < 3; ++i)
            result << book.model().item(book.addCode(u"c"_s, category)).colour;
        return std::pair(result, book.lastHue());
    };
    const WinColor red = DefaultCodeColour;
    EXPECT_EQ(colours(false, ImportHueStep::AfterEachCode), std::pair(QList<WinColor>{red, red, red}, 0));
    EXPECT_EQ(colours(false, ImportHueStep::BeforeEachCode), std::pair(QList<WinColor>{red, red, red}, 0));
    EXPECT_EQ(colours(true, ImportHueStep::AfterEachCode),
              std::pair(QList<WinColor>{red, CodeColourOfHue(110), CodeColourOfHue(220)}, 330));
    EXPECT_EQ(colours(true, ImportHueStep::BeforeEachCode),
              std::pair(QList<WinColor>{CodeColourOfHue(110), CodeColourOfHue(220), CodeColourOfHue(330)}, 330));
}

// An outside file's own colours are kept, and a code that has one leaves the hue sequence where it was.
TEST(ImportCodebookColours, OwnColoursAreKeptOutsideTheSequence)
{
    ImportCodebook book(true, ImportHueStep::AfterEachCode);
    const int category = book.addCategory(u"C"_s, -1, QString(), WinColor(0x00FF00));
    const int first = book.addCode(u"a"_s, category);
    const int own = book.addCode(u"b"_s, category, QString(), WinColor(0x123456));
    const int next = book.addCode(u"c"_s, category);
    EXPECT_EQ(book.model().item(category).colour, WinColor(0x00FF00));
    EXPECT_EQ(book.model().item(first).colour, DefaultCodeColour);
    EXPECT_EQ(book.model().item(own).colour, WinColor(0x123456));
    EXPECT_EQ(book.model().item(next).colour, CodeColourOfHue(110));
    EXPECT_EQ(book.lastHue(), 220);
}

TEST(ImportCodebookColours, HuesGoOnFromAnotherImport)
{
    ImportCodebook book(true, ImportHueStep::BeforeEachCode);
    book.startAfterHue(330);
    EXPECT_EQ(book.model().item(book.addCode(u"a"_s)).colour, CodeColourOfHue(80));
    EXPECT_EQ(book.model().item(book.addCode(u"b"_s)).colour, CodeColourOfHue(190));
    EXPECT_EQ(book.lastHue(), 190);
}

TEST(ImportCodebookFile, WrittenCodebookReadsBackAsBuilt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dataFile = dir.filePath(u"TesseraProj.DBF"_s);
    ImportCodebook book(true, ImportHueStep::AfterEachCode);
    const int group = book.addCategory(u"Group"_s, -1, u"about the group"_s);
    book.addCode(u"Age"_s, group, u"line one\r\nline two"_s);
    book.addCode(u"age"_s, group);
    const int inner = book.addCategory(u"Inner"_s, group);
    book.addCode(u"Deep"_s, inner);
    const int second = book.addCategory(u"group"_s);   // a second category of that name stays apart
    book.addCode(u"Other"_s, second);
    book.addCode(u"Top"_s);   // a code at the top after a category stays at the top
    ASSERT_TRUE(book.save(dataFile));

    CodebookModel read;
    ASSERT_TRUE(LoadCodebook(dataFile, read, false));
    QStringList outline;
    for (int i = 0; i < read.count(); ++i)
        outline << QString(read.level(i) * 2, u' ') + read.item(i).text;
    EXPECT_EQ(outline, (QStringList{u"Top"_s, u"Group"_s, u"  Age"_s, u"  age_2"_s, u"  Inner"_s, u"    Deep"_s,
                                    u"group_2"_s, u"  Other"_s}));
    EXPECT_EQ(read.item(2).columns[DescriptionColumn], u"line one\r\nline two"_s);
    EXPECT_EQ(read.item(1).columns[DescriptionColumn], u"about the group"_s);
    EXPECT_EQ(read.item(0).colour, CodeColourOfHue(80));
    IniFile settings(CodebookSettingsFile(dataFile));
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.readInteger(u"OPTIONS"_s, u"Last hue"_s, -1), 190);   // five codes: 110, 220, 330, 80, 190
    EXPECT_TRUE(settings.hasSection(u"DATA"_s));                           // the default settings are there
}

} // namespace
