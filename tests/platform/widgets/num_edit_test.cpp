/*
 * Checks a number box at three points: which typed keys it accepts, how a value is brought into
 * range when the box loses focus, and how text and number convert both ways. The decimal separator
 * depends on the default QLocale, so each test pins one before it creates a box or converts a
 * text. Key filtering and clamping are driven by tables whose rows pair an input with the expected
 * text.
 */
#include "platform/widgets/num_edit.h"

#include "support/qt_printers.h"

#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Pins the program's locale for one test and puts the previous one back.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    // Constructed before the constructor's body runs, so it takes the default locale that was in
    // force until then. Setting the default in an initialiser ahead of it would lose the old one.
    QLocale m_saved;
};

struct KeyCase
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char *name;
    QLocale::Language language;  // C: "." separator; German: ","
    bool integerOnly;
    bool positiveOnly;
    QString start;               // text before typing, the cursor at its end
    int cursor;                  // -1: at the end
    QString typed;
    QString shown;
};

class NumEditKeys : public testing::TestWithParam<KeyCase>
{
};

TEST_P(NumEditKeys, TypedTextShowsOnlyWhatANumberTakes)
{
    const KeyCase &c = GetParam();
    LocaleScope locale(c.language == QLocale::C ? QLocale::c() : QLocale(c.language, QLocale::Germany));
    TNumEdit edit;
    edit.IntegerOnly = c.integerOnly;
    edit.PositiveOnly = c.positiveOnly;
    // The start text is set, not typed, so a row can begin from a state such as "-2" and test a
    // single key.
    edit.setText(c.start);
    edit.setCursorPosition(c.cursor < 0 ? int(c.start.size()) : c.cursor);
    QTest::keyClicks(&edit, c.typed);
    EXPECT_EQ(edit.text(), c.shown);
}

// Some rows traced: "1.2.3,4" keeps the first point and drops the second point and the comma,
// which gives "1.234". With integers only, "-1.5,2" loses both separators but keeps the minus,
// which gives "-152". A "7" typed at position 0 of "-2" is dropped, since nothing may stand before
// the minus.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumEditKeys,
    testing::Values(KeyCase{"CommaUnderPointLocale", QLocale::C, false, false, u""_s, -1, u"3,5"_s, u"3.5"_s},
                    KeyCase{"PointUnderCommaLocale", QLocale::German, false, false, u""_s, -1, u"3.5"_s, u"3,5"_s},
                    KeyCase{"SecondSeparator", QLocale::C, false, false, u""_s, -1, u"1.2.3,4"_s, u"1.234"_s},
                    KeyCase{"SecondMinus", QLocale::C, false, false, u""_s, -1, u"-5-"_s, u"-5"_s},
                    KeyCase{"MinusOnlyAtTheStart", QLocale::C, false, false, u""_s, -1, u"12-3"_s, u"123"_s},
                    KeyCase{"MinusTypedAtTheStart", QLocale::C, false, false, u"12"_s, 0, u"-"_s, u"-12"_s},
                    KeyCase{"NothingBeforeTheMinus", QLocale::C, false, false, u"-2"_s, 0, u"7"_s, u"-2"_s},
                    KeyCase{"LettersDropped", QLocale::C, false, false, u""_s, -1, u"a1 b2e3"_s, u"123"_s},
                    KeyCase{"IntegerOnly", QLocale::C, true, false, u""_s, -1, u"-1.5,2"_s, u"-152"_s},
                    KeyCase{"PositiveOnly", QLocale::C, false, true, u""_s, -1, u"-1.5"_s, u"1.5"_s},
                    KeyCase{"BothFlags", QLocale::C, true, true, u""_s, -1, u"-1.5"_s, u"15"_s}),
    [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST(NumEdit, BackspaceAndReplacingASelectionStillWork)
{
    LocaleScope locale(QLocale::c());
    TNumEdit edit;
    edit.setText(u"1.5"_s);
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // An unfinished number such as "1." has to be allowed, or the user could not edit digit by
    // digit.
    EXPECT_EQ(edit.text(), u"1."_s);
    // The separator typed over a selection that holds it is no second one.
    edit.selectAll();
    // The point replaces the selected "1." and the digits follow it, so the filter has to judge
    // the text without the selection.
    QTest::keyClicks(&edit, u".25"_s);
    EXPECT_EQ(edit.text(), u".25"_s);
}

// In these rows beep is true exactly where the shown text differs from the given one.
struct ClampCase
{
    const char *name;
    QString text;
    QString shown;
    bool beep;
};

class NumEditClamp : public testing::TestWithParam<ClampCase>
{
};

TEST_P(NumEditClamp, LeavingTheBoxKeepsTheValueInRange)
{
    LocaleScope locale(QLocale::c());
    const ClampCase &c = GetParam();
    // The range is 1 to 10 in each row. Text that holds no number becomes the minimum; empty text
    // counts as 0 and is raised to 1 for being too low; a value equal to a bound stays.
    const NumClamp clamp = ClampNumText(c.text, 1, 10);
    EXPECT_EQ(clamp.text, c.shown);
    EXPECT_EQ(clamp.beep, c.beep);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumEditClamp,
                         testing::Values(ClampCase{"Zero", u"0"_s, u"1"_s, true},
                                         ClampCase{"Twelve", u"12"_s, u"10"_s, true},
                                         ClampCase{"InRange", u"5.5"_s, u"5.5"_s, false},
                                         ClampCase{"Bounds", u"10"_s, u"10"_s, false},
                                         ClampCase{"MinusAlone", u"-"_s, u"1"_s, true},
                                         ClampCase{"SeparatorAlone", u"."_s, u"1"_s, true},
                                         ClampCase{"EmptyIsZero", u""_s, u"1"_s, true}),
                         [](const testing::TestParamInfo<ClampCase> &info) { return std::string(info.param.name); });

TEST(NumEdit, FocusLossClampsOnlyWithRangeCheck)
{
    LocaleScope locale(QLocale::c());
    QWidget window;
    auto *edit = new TNumEdit(&window);
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    edit->RangeMinimum = 1;
    edit->RangeMaximum = 10;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The unchecked pass comes first and must leave 12 alone. The text is set again in each pass,
    // and RangeCheck stays on for the lone minus tested after the loop.
    for (bool check : {false, true}) {
        edit->RangeCheck = check;
        edit->setText(u"12"_s);
        // The event is sent straight to the box, so the result does not depend on the window
        // system moving the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
        EXPECT_EQ(edit->text(), check ? u"10"_s : u"12"_s) << check;
    }
    edit->setText(u"-"_s);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
    EXPECT_EQ(edit->text(), u"1"_s);
}

TEST(NumEdit, ValueReadsTheTextAndUnreadableTextGivesTheMinimum)
{
    LocaleScope locale(QLocale(QLocale::German, QLocale::Germany));
    TNumEdit edit;
    // A minimum other than 0 tells the two cases apart: empty text reads 0, unreadable text reads
    // 3. Reading does not clamp, since 0 and 2.5 come back although both lie below 3.
    edit.RangeMinimum = 3;
    EXPECT_EQ(edit.GetValue(), 0.0);   // empty reads 0
    edit.setText(u"2,5"_s);
    EXPECT_EQ(edit.GetValue(), 2.5);
    // The point is read as a decimal separator under the comma locale too.
    edit.setText(u"2.5"_s);
    EXPECT_EQ(edit.GetValue(), 2.5);
    edit.setText(u"-"_s);
    EXPECT_EQ(edit.GetValue(), 3.0);
    // Setting a value does not clamp either: -0.25 lies below the minimum and is shown with the
    // locale's comma.
    edit.SetValue(-0.25);
    EXPECT_EQ(edit.text(), u"-0,25"_s);
    EXPECT_EQ(edit.property("Value").toDouble(), -0.25);
}

TEST(NumEdit, StoredTextGetsTheLocaleSeparatorWhenFirstShown)
{
    LocaleScope locale(QLocale(QLocale::German, QLocale::Germany));
    TNumEdit edit;
    edit.setText(u"12.75"_s);
    edit.show();
    EXPECT_EQ(edit.text(), u"12,75"_s);
}

TEST(NumTextToFloat, ReadsBothSeparatorsAndReportsUnreadableText)
{
    LocaleScope locale(QLocale::c());
    // Starts as false, so the first true must come from the call.
    bool ok = false;
    EXPECT_EQ(NumTextToFloat(u"  "_s, &ok), 0.0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(NumTextToFloat(u"-1,5"_s, &ok), -1.5);
    EXPECT_TRUE(ok);
    // "1,000.5" is refused because the comma is read as a decimal separator, not as a thousands
    // mark; the text then has two of them, as "1.2.3" has.
    for (const QString &bad : {u"-"_s, u"."_s, u"1.2.3"_s, u"1,000.5"_s, u"x"_s}) {
        NumTextToFloat(bad, &ok);
        EXPECT_FALSE(ok) << bad.toStdString();
    }
}

} // namespace
