/*
 * Tests how dialogs keep their size, their control values and their column order in the program
 * settings file. A control takes part when it carries the "Tag" property; its value is stored
 * under its object name, in a section named after the form. The tests save from one form and
 * restore into another, or write the settings text by hand and restore from that, so the file is
 * the only link between the two sides. Column orders go the same way, but under a key that depends
 * on the global LanguageId, which must be put back after each change.
 */
#include "store/forms/form_state.h"

#include "store/folders.h"
#include "store/ini_file.h"
#include "store/settings_access.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Names the control, which gives its key in the settings, and tags it for saving unless told
// otherwise. It returns the control so that it can wrap the constructor call.
template<typename T>
T *marked(T *control, const QString &name, bool mark = true)
{
    control->setObjectName(name);
    if (mark)
        control->setProperty("Tag", 1);
    return control;
}

// A dialog with one marked control of every kind, as it is when first made.
struct SearchForm
{
    // The starting values matter: the tests change each marked control away from them, so a value
    // that was not restored shows up.
    SearchForm()
        : form(std::make_unique<QDialog>())
    {
        form->setObjectName(u"SearchDlg"_s);
        form->resize(420, 300);
        auto *layout = new QVBoxLayout(form.get());
        wholeWords = marked(new QCheckBox(u"Whole words"_s, form.get()), u"WholeWords"_s);
        variables = marked(new QListWidget(form.get()), u"VarList"_s);
        for (const QString &name : {u"Interview"_s, u"Field notes"_s, u"Memo"_s}) {
            auto *item = new QListWidgetItem(name, variables);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        threshold = marked(new QDoubleSpinBox(form.get()), u"Threshold"_s);
        // With the default of two decimals the box would round 2.125, and the exact comparison
        // would fail.
        threshold->setDecimals(3);
        expression = marked(new QLineEdit(form.get()), u"Expression"_s);
        color = marked(new QComboBox(form.get()), u"ColorBox"_s);
        // The color is attached as item data, and it is this data, not the row, that is stored.
        color->addItem(u"Red"_s, QColor(Qt::red));
        color->addItem(u"Blue"_s, QColor(Qt::blue));
        scope = marked(new QComboBox(form.get()), u"Scope"_s);
        scope->addItems({u"All cases"_s, u"Filtered cases"_s, u"Current case"_s});
        exact = marked(new QRadioButton(u"Exact"_s, form.get()), u"Exact"_s);
        group = marked(new QGroupBox(u"Output"_s, form.get()), u"OutputGroup"_s);
        auto *groupLayout = new QVBoxLayout(group);
        // These buttons have the group box as parent and so exclude one another, while the
        // separate button "Exact" belongs to the form and is not affected by them.
        for (const QString &name : {u"Grid"_s, u"Report"_s, u"Chart"_s})
            groupButtons.append(new QRadioButton(name, group));
        for (QRadioButton *button : groupButtons)
            groupLayout->addWidget(button);
        groupButtons.at(0)->setChecked(true);
        zoom = marked(new QSlider(Qt::Horizontal, form.get()), u"Zoom"_s);
        zoom->setRange(0, 100);
        count = marked(new QSpinBox(form.get()), u"MaxHits"_s);
        // A spin box ends at 99 by default and would cut the 250 used below.
        count->setRange(0, 10000);
        unmarked = marked(new QLineEdit(form.get()), u"Unmarked"_s, false);
        for (QWidget *w : std::initializer_list<QWidget *>{wholeWords, variables, threshold, expression, color, scope,
                                                         exact, group, zoom, count, unmarked})
            layout->addWidget(w);
    }

    Qt::CheckState checkOf(int row) const { return variables->item(row)->checkState(); }

    // Owns all the controls below through Qt's parent links, so the plain pointers are valid only
    // as long as the form is.
    std::unique_ptr<QDialog> form;
    QCheckBox *wholeWords;
    QListWidget *variables;
    QDoubleSpinBox *threshold;
    QLineEdit *expression;
    QComboBox *color;
    QComboBox *scope;
    QRadioButton *exact;
    QGroupBox *group;
    QList<QRadioButton *> groupButtons;
    QSlider *zoom;
    QSpinBox *count;
    QLineEdit *unmarked;
};

// Replaces the whole settings file, so nothing from an earlier save is left to be restored.
void writeProgramSettings(const QString &text)
{
    IniFile ini(ProgramSettingsFile);
    ini.setText(text);
    ASSERT_TRUE(ini.save());
}

class FormState : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        // The write failure is kept globally; clearing it keeps an earlier test's failure from
        // being blamed on this one.
        ClearSettingsWriteFailure();
        LanguageId = 9;
    }
    void TearDown() override { LanguageId = 9; }
};

// Works out the centre from the usable screen area, whose corner need not be at 0,0. In an area
// 800 wide starting at 0, a form 510 wide sits at x = (800 - 510) / 2 = 145.
bool centredOnScreen(const QWidget *form)
{
    const QRect monitor = QGuiApplication::primaryScreen()->availableGeometry();
    return form->x() == monitor.left() + (monitor.width() - form->width()) / 2
        && form->y() == monitor.top() + (monitor.height() - form->height()) / 2;
}

} // namespace

TEST_F(FormState, EveryMarkedControlComesBackAfterTheFormIsMadeAgain)
{
    {
        SearchForm first;
        first.form->resize(510, 350);
        first.wholeWords->setChecked(true);
        first.variables->item(0)->setCheckState(Qt::Checked);
        first.variables->item(1)->setCheckState(Qt::Checked);   // a name with a blank
        first.threshold->setValue(2.125);
        first.expression->setText(u"\"love\" AND NOT hate"_s);
        first.color->setCurrentIndex(1);
        first.scope->setCurrentIndex(2);
        first.exact->setChecked(true);
        first.groupButtons.at(2)->setChecked(true);
        first.zoom->setValue(73);
        first.count->setValue(250);
        first.unmarked->setText(u"not kept"_s);
        // The first form is destroyed at the end of this block, so whatever the second one shows
        // must have come from the file.
        SaveFormState(first.form.get());
    }
    EXPECT_TRUE(SettingsWriteFailure().isEmpty());

    SearchForm again;
    RestoreFormState(again.form.get());
    EXPECT_EQ(again.form->size(), QSize(510, 350));
    EXPECT_TRUE(again.wholeWords->isChecked());
    EXPECT_EQ(again.checkOf(0), Qt::Checked);
    EXPECT_EQ(again.checkOf(1), Qt::Checked);
    EXPECT_EQ(again.checkOf(2), Qt::Unchecked);
    EXPECT_DOUBLE_EQ(again.threshold->value(), 2.125);
    EXPECT_EQ(again.expression->text(), u"\"love\" AND NOT hate"_s);
    EXPECT_EQ(again.color->currentIndex(), 1);
    EXPECT_EQ(again.scope->currentIndex(), 2);
    EXPECT_TRUE(again.exact->isChecked());
    EXPECT_TRUE(again.groupButtons.at(2)->isChecked());
    EXPECT_EQ(again.zoom->value(), 73);
    EXPECT_EQ(again.count->value(), 250);
    EXPECT_TRUE(again.unmarked->text().isEmpty());
    EXPECT_TRUE(centredOnScreen(again.form.get()));

    IniFile ini(ProgramSettingsFile);
    ASSERT_TRUE(ini.load());
    // Only the ticked names are stored, in brackets, so that a name with a blank stays in one
    // piece.
    EXPECT_EQ(ini.readString(u"SearchDlg"_s, u"VarList"_s), u"[Interview] [Field notes]"_s);
    EXPECT_EQ(ini.readString(u"SearchDlg"_s, u"ColorBox"_s), QString::number(0xFF0000));   // blue as $BBGGRR
    EXPECT_FALSE(ini.hasKey(u"SearchDlg"_s, u"Unmarked"_s));
}

// Each stored value is bad in its own way: text where a number belongs, an index past the end (99
// of three items, 7 of three buttons) or a name the list does not have.
TEST_F(FormState, StoredValuesThatCannotBeUsedLeaveTheControlsAsTheyAre)
{
    writeProgramSettings(u"[SearchDlg]\nWidth=abc\nHeight=-40\nWholeWords=yes\nScope=99\nOutputGroup=7\n"
                         "MaxHits=many\nThreshold=x\nVarList=[Memo] [Nothing]\n"_s);
    SearchForm form;
    // Values unlike the starting ones, so that a control left alone can be told from one set back
    // to its default.
    form.wholeWords->setChecked(true);
    form.scope->setCurrentIndex(1);
    form.count->setValue(12);
    form.threshold->setValue(1.5);
    RestoreFormState(form.form.get());
    EXPECT_EQ(form.form->width(), 420);
    // Unlike "abc", -40 is a number; all that is asked is that the form does not end up without a
    // height.
    EXPECT_GE(form.form->height(), 1);
    EXPECT_TRUE(form.wholeWords->isChecked());
    EXPECT_EQ(form.scope->currentIndex(), 1);
    EXPECT_TRUE(form.groupButtons.at(0)->isChecked());
    EXPECT_EQ(form.count->value(), 12);
    EXPECT_DOUBLE_EQ(form.threshold->value(), 1.5);
    // "Memo" is row 2 and gets its tick although "Nothing", stored beside it, matches no row.
    EXPECT_EQ(form.checkOf(2), Qt::Checked);
    EXPECT_EQ(form.checkOf(0), Qt::Unchecked);

    // A radio button stored unchecked is left alone; a radio group stored -1 has none checked.
    writeProgramSettings(u"[SearchDlg]\nExact=0\nOutputGroup=-1\n"_s);
    form.exact->setChecked(true);
    RestoreFormState(form.form.get());
    EXPECT_TRUE(form.exact->isChecked());
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so restoring
    // "none" takes more than unchecking each button in turn.
    for (QRadioButton *button : form.groupButtons)
        EXPECT_FALSE(button->isChecked());
}

TEST_F(FormState, AFixedSizeFormKeepsItsSizeAndAFormLargerThanTheMonitorIsCutDown)
{
    writeProgramSettings(u"[SearchDlg]\nWidth=900\nHeight=700\n[BigDlg]\nWidth=9000\nHeight=9000\n"_s);
    SearchForm fixed;
    // A fixed size wins over the stored 900 by 700, but the form is still centred.
    fixed.form->setFixedSize(300, 200);
    RestoreFormState(fixed.form.get());
    EXPECT_EQ(fixed.form->size(), QSize(300, 200));
    EXPECT_TRUE(centredOnScreen(fixed.form.get()));

    QDialog big;
    big.setObjectName(u"BigDlg"_s);
    RestoreFormState(&big);
    const QRect monitor = QGuiApplication::primaryScreen()->availableGeometry();
    // A size that does not fit is cut to 50 less than the usable area each way, so 800 by 600
    // would give 750 by 550.
    EXPECT_EQ(big.size(), QSize(monitor.width() - 50, monitor.height() - 50));
    EXPECT_TRUE(centredOnScreen(&big));
}

TEST(CheckListState, OlderTextsAndItemsWithBlanks)
{
    EXPECT_EQ(CheckListStateText({u"a"_s, u"b c"_s}), u"[a] [b c]"_s);
    // A name ends at "] [" and not at the first "]", so "x]y" stays whole. Text without brackets
    // is split at semicolons or blanks, so a name with a blank cannot survive in that form.
    const struct { QString stored; QStringList items; } cases[] = {
        {u"[a] [b]"_s, {u"a"_s, u"b"_s}},
        {u"[a] [b c]"_s, {u"a"_s, u"b c"_s}},
        {u"[x]y] [z]"_s, {u"x]y"_s, u"z"_s}},
        {u";a;b;"_s, {u"a"_s, u"b"_s}},          // older texts without brackets
        {u"a b"_s, {u"a"_s, u"b"_s}},
        {QString(), {}},
        {u"[unclosed"_s, {u"unclosed"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseCheckListState(c.stored), c.items) << c.stored.toStdString();
}

TEST(ColumnOrder, ItemsWithBlanksAndQuotesComeBack)
{
    const QStringList items = {u"Case"_s, u"Code name"_s, u"say \"hi\""_s, u"Words"_s, QString()};
    const QString text = ColumnOrderText(items);
    // Tabs separate the items. An item with a blank or a quote is put in quotes with its inner
    // quotes doubled, and an empty item is written as a pair of quotes.
    EXPECT_EQ(text, u"Case\t\"Code name\"\t\"say \"\"hi\"\"\"\tWords\t\"\""_s);
    EXPECT_EQ(ParseColumnOrder(text), items);
    // Nothing between two tabs is dropped, while the quoted empty item above comes back; the
    // quotes make the difference.
    EXPECT_EQ(ParseColumnOrder(u"a\t\t\tb\t"_s), (QStringList{u"a"_s, u"b"_s}));   // empty pieces dropped
}

TEST(ColumnOrder, UnknownItemsComeFirstThenTheStoredOrder)
{
    QStringList list = {u"Words"_s, u"Zeta"_s, u"Case"_s, u"Alpha"_s, u"Code name"_s};
    // Alpha and Zeta are not in the stored order, so they lead, sorted by text. "Gone" is stored
    // but not in the list, and must not be added to it.
    OrderByStoredColumns(list, {u"Code name"_s, u"Case"_s, u"Gone"_s, u"Words"_s});
    EXPECT_EQ(list, (QStringList{u"Alpha"_s, u"Zeta"_s, u"Code name"_s, u"Case"_s, u"Words"_s}));

    EXPECT_TRUE(CompareByRankThenText({-1, u"b"_s}, {0, u"a"_s}));
    EXPECT_TRUE(CompareByRankThenText({1, u"B"_s}, {1, u"a"_s}));   // case-sensitive: 'B' before 'a'
    // Equal entries answer false, as a sort needs from its comparison.
    EXPECT_FALSE(CompareByRankThenText({1, u"a"_s}, {1, u"a"_s}));
}

TEST_F(FormState, ColumnOrderIsKeptPerFormAndLanguage)
{
    QDialog form;
    form.setObjectName(u"CodeRetrieveDlg"_s);
    SaveColumnOrder(&form, {u"Code name"_s, u"Case"_s, u"Text"_s});
    // Saving under a second language must not touch the order stored for the first, since the
    // column titles differ.
    LanguageId = 12;
    SaveColumnOrder(&form, {u"Texte"_s, u"Cas"_s});

    QStringList english = {u"Case"_s, u"Text"_s, u"Code name"_s, u"New"_s};
    LanguageId = 9;
    LoadColumnOrder(&form, english);
    // "New" was not there when the order was saved, so it comes first; the others follow as
    // stored.
    EXPECT_EQ(english, (QStringList{u"New"_s, u"Code name"_s, u"Case"_s, u"Text"_s}));

    IniFile ini(ProgramSettingsFile);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readString(u"CodeRetrieveDlg"_s, u"ENColumns"_s), u"\"Code name\"\tCase\tText"_s);
    EXPECT_EQ(ini.readString(u"CodeRetrieveDlg"_s, u"FRColumns"_s), u"Texte\tCas"_s);

    QStringList untouched = {u"b"_s, u"a"_s};
    QDialog other;
    other.setObjectName(u"OtherDlg"_s);
    LoadColumnOrder(&other, untouched);   // nothing stored: the list stays as it is
    EXPECT_EQ(untouched, (QStringList{u"b"_s, u"a"_s}));
}

TEST(LanguageCode, NamesTheFourLanguagesAndLeavesOthers)
{
    const struct { int id; QString code; } cases[] = {
        {9, u"EN"_s}, {12, u"FR"_s}, {1045, u"PL"_s}, {3082, u"ES"_s}, {7, u"kept"_s}};
    for (const auto &c : cases) {
        LanguageId = c.id;
        // An unknown language leaves the argument as it was, so the caller has to put its default
        // in before the call.
        QString code = u"kept"_s;
        LanguageCode(code);
        EXPECT_EQ(code, c.code) << c.id;
    }
    // A plain TEST has no fixture to restore the global for the tests that follow.
    LanguageId = 9;
}
