/*
 * Drives the dialogs that add and change codes and categories, the subcategory picker and the
 * colour box, mostly against a small codebook in memory. Trees are written as text outlines and
 * read back in the same form, so one comparison covers names, order, nesting and state. A typical
 * test makes a dialog, initializes it, fills its fields and clicks OK, then looks at the model and
 * at the messages the scripted answerer collected. The dialogs share global settings with the
 * tests, so the fixture sets these again before each test.
 */
#include "mainwin/forms/codebook_category_dialog.h"
#include "mainwin/forms/codebook_code_dialog.h"
#include "mainwin/forms/codebook_subcat_dialog.h"
#include "platform/widgets/color_combo.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/message_boxes.h"
#include "store/user_prompt.h"

#include "support/qt_printers.h"
#include "support/scripted_answerer.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a tree from an outline: two blanks per level, the name, a blank and the state.
void Build(CodebookModel &model, const QStringList &outline)
{
    model.clear();
    QList<int> stack;
    for (const QString &line : outline) {
        // The lines have no blanks at the end, so the difference in length is the indent: "    C
        // 0" loses 4 characters and is at level 2.
        const int level = int(line.size() - line.trimmed().size()) / 2;
        // Names in an outline must be single words, because the second word is read as the state.
        const QStringList parts = line.trimmed().split(u' ');
        CodebookItem item;
        item.text = parts.at(0);
        item.state = parts.at(1).toInt();
        // The stack holds the index of the latest item on each level. Cutting it to the new level
        // forgets deeper branches, and the entry left on top is the parent. An outline must not
        // skip a level, as the gap would be filled with index 0.
        stack.resize(level);
        stack.append(model.addItem(level == 0 ? -1 : stack.at(level - 1), item));
    }
}

// Writes the format that Build reads, so expected trees can stand in the tests as literals.
QStringList Outline(const CodebookModel &model)
{
    QStringList lines;
    for (int i = 0; i < model.count(); ++i)
        lines.append(QString(model.level(i) * 2, u' ') + model.item(i).text + u' '
                     + QString::number(model.item(i).state));
    return lines;
}

// Compares with case, so Stress and STRESS are different here, although the dialogs treat them as
// the same name. Gives -1 when nothing matches.
int IndexOf(const CodebookModel &model, const QString &name)
{
    for (int i = 0; i < model.count(); ++i) {
        if (model.item(i).text == name)
            return i;
    }
    return -1;
}

const QStringList kBook = {u"Work 0"_s, u"  Stress 2"_s, u"  Hours 2"_s, u"Home 0"_s, u"  Family 2"_s};

class CodeDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Build(model, kBook);
        // These are globals that outlive a dialog. Without the reset, the test that turns
        // ModifyMode on would change how the dialogs of the next test behave.
        ModifyMode = false;
        SingleAdd = false;
        InitialShortcut = QChar();
        LastCodeColor = 0x0000FF;
        CodebookChanged = false;
    }

    // Fills the fields and presses OK or Add.
    void submit(TEditCodeDlg &dialog, const QString &name, const QString &category, const QString &shortcut = {})
    {
        dialog.CodeName->setText(name);
        dialog.CategoryName->setText(category);
        dialog.CodeShortCut->setText(shortcut);
        // click() also works on a hidden button as long as it is enabled, so this serves the add
        // form too, where AddBtn is shown in place of OKBtn.
        dialog.OKBtn->click();
    }

    CodebookModel model;
    ScriptedAnswerer answerer;
};

} // namespace

TEST_F(CodeDialogTest, AddAndCloseAddsOneCodePerAddAndCreatesThePath)
{
    int lastHue = 0;
    TEditCodeDlg dialog(model, IndexOf(model, u"Stress"_s), 4, &lastHue, true);
    QList<int> added;
    QObject::connect(&dialog, &TEditCodeDlg::codeAdded, [&](int index) { added.append(index); });
    dialog.Initialize();
    EXPECT_EQ(dialog.CategoryName->text(), u"Work"_s);   // the selected code's category
    // isVisibleTo tells whether the button would show along with the dialog. The dialog is never
    // shown in this test, so isVisible would be false for every button.
    EXPECT_TRUE(dialog.AddBtn->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.OKBtn->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.CodeKeywords->isVisibleTo(&dialog));

    submit(dialog, u"Sleep"_s, u"Work"_s, u"s"_s);
    // A path typed with blanks around its backslashes, a doubled one and one at the end is cleaned.
    submit(dialog, u"Rent"_s, u"Home \\ Money\\\\Costs\\"_s);
    EXPECT_EQ(dialog.CategoryName->text(), u"Home\\Money\\Costs"_s);
    // Home exists, so only Money and Costs are created. Rent then lies on the fourth level, the
    // deepest that the limit of 4 permits.
    EXPECT_EQ(Outline(model), (QStringList{u"Work 0"_s, u"  Stress 2"_s, u"  Hours 2"_s, u"  Sleep 2"_s, u"Home 0"_s,
                                           u"  Family 2"_s, u"  Money 0"_s, u"    Costs 0"_s, u"      Rent 2"_s}));
    EXPECT_EQ(added.size(), 2);
    // The shortcut was given as a small letter and is stored as a capital.
    EXPECT_EQ(model.item(IndexOf(model, u"Sleep"_s)).columns[ShortcutColumn], u"S"_s);
    EXPECT_TRUE(dialog.CodeName->text().isEmpty());   // ready for the next code
    EXPECT_FALSE(dialog.isVisible());
    // Each add cycled the colour.
    EXPECT_EQ(lastHue, 220);
    EXPECT_TRUE(CodebookChanged);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(CodeDialogTest, RefusalsLeaveTheCodebookAlone)
{
    struct Case
    {
        const char *what;
        QString name;
        QString category;
        QString shortcut;
        QString message;
    };
    // Hours has the shortcut H.
    CodebookItem hours = model.item(IndexOf(model, u"Hours"_s));
    // The changed copy has to be written back with setItem to take effect in the model.
    hours.columns[ShortcutColumn] = u"H"_s;
    model.setItem(IndexOf(model, u"Hours"_s), hours);
    // The cases run in order on one model, so A\B\C with Deep stays in place for the later ones.
    // Three categories and the code make four levels, the limit; with D there would be five. Names
    // clash regardless of case, as with Twin and twin or stress and Stress. An empty message marks
    // the case that must succeed.
    const Case cases[] = {
        {"three new levels fit", u"Deep"_s, u"A\\B\\C"_s, {}, {}},
        {"four do not", u"Deeper"_s, u"A\\B\\C\\D"_s, {}, u"No more than 4 levels are allowed!"_s},
        {"a category named as the code", u"Twin"_s, u"Work\\twin"_s, {},
         u"Cannot create a code and a category with identical names!"_s},
        {"a new category named as a code", u"Other"_s, u"Stress\\X"_s, {}, u"Name STRESS already exists!"_s},
        {"a taken name", u"stress"_s, u"Work"_s, {}, u"Code name already exists!"_s},
        {"a taken shortcut", u"Fresh"_s, u"Work"_s, u"H"_s, u"Code shortcut already used for Hours!"_s},
        {"an empty category path", u"Fresh"_s, u" \\ "_s, {}, u"Category name required"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TEditCodeDlg dialog(model, -1, 4, nullptr, false);
        dialog.Initialize();
        // Taken anew for each case, since the accepted first case changes the tree.
        const QStringList before = Outline(model);
        answerer.clear();
        submit(dialog, c.name, c.category, c.shortcut);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
            EXPECT_GE(IndexOf(model, c.name), 0);
        } else {
            EXPECT_EQ(answerer.texts(), QStringList{c.message});
            EXPECT_EQ(Outline(model), before);
        }
    }
}

TEST_F(CodeDialogTest, NamesRefuseSeparatorsHoweverTheyArrive)
{
    TEditCodeDlg dialog(model, -1, 4, nullptr, false);
    dialog.Initialize();
    dialog.show();
    // Pasted: the separators and control characters never reach the field.
    QApplication::clipboard()->setText(u"Pa:ste;d\tA\\B"_s);
    dialog.CodeName->setFocus();
    // The colon, the semicolon, the tab and the backslash are dropped and the letters around them
    // close up.
    dialog.CodeName->paste();
    EXPECT_EQ(dialog.CodeName->text(), u"PastedAB"_s);
    dialog.CategoryName->lineEdit()->clear();
    QTest::keyClicks(dialog.CategoryName->lineEdit(), u"Ho:me\\Sub"_s);
    EXPECT_EQ(dialog.CategoryName->text(), u"Home\\Sub"_s);   // a category path keeps its backslashes

    // Set behind the validator's back, they are refused at OK.
    answerer.clear();
    const QStringList before = Outline(model);
    // Without the validator the colon stays in the field, so the check made at OK has to catch it.
    // The category still holds the valid Home\Sub typed above, which leaves the name as the only
    // reason to refuse.
    dialog.CodeName->setValidator(nullptr);
    dialog.CodeName->setText(u"Bad:name"_s);
    dialog.OKBtn->click();
    EXPECT_EQ(answerer.texts().size(), 1);
    EXPECT_EQ(Outline(model), before);
}

TEST_F(CodeDialogTest, ShortcutFieldTakesOneLetterOrDigit)
{
    TEditCodeDlg dialog(model, -1, 4, nullptr, false);
    dialog.Initialize();
    dialog.show();
    QLineEdit *field = dialog.CodeShortCut;
    struct Step
    {
        Qt::Key key;
        QString text;
        QString expected;
    };
    // Each step starts from the text the one before it left. The 7 replaces the A instead of
    // joining it, the comma and the blank leave the 7 alone, and Backspace and Delete empty the
    // field.
    const Step steps[] = {
        {Qt::Key_A, u"a"_s, u"A"_s},          {Qt::Key_7, u"7"_s, u"7"_s},
        {Qt::Key_Comma, u","_s, u"7"_s},      {Qt::Key_Space, u" "_s, u"7"_s},
        {Qt::Key_Backspace, {}, {}},          {Qt::Key_Q, u"q"_s, u"Q"_s},
        {Qt::Key_Delete, {}, {}},
    };
    for (const Step &step : steps) {
        QTest::keyClick(field, step.key, Qt::NoModifier);
        EXPECT_EQ(field->text(), step.expected) << int(step.key);
    }
}

TEST_F(CodeDialogTest, ModifyRenamesMovesAndRecoloursTheTarget)
{
    // Has to be set before the dialog is initialized, which then fills the fields from the item at
    // the given index.
    ModifyMode = true;
    const int stress = IndexOf(model, u"Stress"_s);
    TEditCodeDlg dialog(model, stress, 4, nullptr, false);
    dialog.Initialize();
    EXPECT_EQ(dialog.CodeName->text(), u"Stress"_s);
    EXPECT_TRUE(dialog.OKBtn->isVisibleTo(&dialog));
    dialog.CodeColor->setColor(0x00FF00);
    dialog.CodeDescription->setPlainText(u"Strain, as typed"_s);
    // The new name equals the old one apart from case, so the code being changed must not count as
    // a clash with itself. In the same way "home" has to find the existing Home and not create a
    // second category.
    submit(dialog, u"STRESS"_s, u"home"_s);   // a change of case only
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(Outline(model), (QStringList{u"Work 0"_s, u"  Hours 2"_s, u"Home 0"_s, u"  Family 2"_s, u"  STRESS 2"_s}));
    // The category that receives the code takes on its colour as well.
    EXPECT_EQ(model.item(IndexOf(model, u"Home"_s)).colour, WinColor(0x00FF00));
    EXPECT_EQ(model.item(IndexOf(model, u"STRESS"_s)).hint, u"Strain, as typed"_s);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(LastCodeColor, WinColor(0x00FF00));
}

TEST_F(CodeDialogTest, SubcategoryPickerGreysWhatCannotHoldMore)
{
    Build(model, {u"A 0"_s, u"  B 0"_s, u"    C 0"_s, u"      x 2"_s, u"V 6"_s, u"  In 0"_s, u"    y 3"_s});
    TSubCatDlg picker(model, 4, nullptr);
    QStringList shown;
    QTreeWidgetItem *c = nullptr;
    QTreeWidgetItem *in = nullptr;
    for (QTreeWidgetItemIterator it(picker.Tree); *it; ++it) {
        shown.append((*it)->text(0));
        if ((*it)->text(0) == u"C"_s)
            c = *it;
        if ((*it)->text(0) == u"In"_s)
            in = *it;
    }
    // The codes x and y and the group V are left out, while In, which lies under V, is still
    // offered.
    EXPECT_EQ(shown, (QStringList{u"<ROOT>"_s, u"A"_s, u"B"_s, u"C"_s, u"In"_s}));
    ASSERT_TRUE(c && in);
    // A\B\C already fills three levels: a new category would be the fourth and a code in it the
    // fifth.
    EXPECT_FALSE(picker.chooseItem(c));   // level 3 of the list: no room below it
    // A category under a group keeps its real path.
    EXPECT_TRUE(picker.chooseItem(in));
    EXPECT_EQ(SubCategoryPath, u"V\\In\\"_s);
    TSubCatDlg root(model, 4, nullptr);
    EXPECT_TRUE(root.chooseItem(root.Tree->topLevelItem(0)));
    EXPECT_EQ(SubCategoryPath, QString());
}

TEST_F(CodeDialogTest, CategoryEditorChecksTheNameAndSavesASpreadColourAtOnce)
{
    int saves = 0;
    const int work = IndexOf(model, u"Work"_s);
    {
        TCategoryEditDlg dialog(model, work, [&] { ++saves; });
        EXPECT_EQ(dialog.windowTitle(), u"Modify category \"Work\""_s);
        // Answers the question whether the codes of the category should take the new colour too.
        answerer.answerMessages({mrYes});
        dialog.DefaultColor->setColor(0x123456);
        dialog.ColorChanged(0x123456);
        // Written back before the dialog is left, which is then cancelled.
        EXPECT_EQ(saves, 1);
        dialog.reject();
    }
    // Cancelling the dialog does not undo the colour already spread to the codes.
    EXPECT_EQ(model.item(IndexOf(model, u"Stress"_s)).colour, WinColor(0x123456));
    EXPECT_EQ(model.item(work).colour, DefaultCodeColour);   // the category itself only on OK

    struct Case
    {
        QString name;
        QString message;
    };
    // The first four names are refused, each with its own message. The last is accepted once the
    // blanks around it are cut off, and "home" clashes with Home regardless of case.
    const Case cases[] = {
        {u"  "_s, u"Category name required"_s},
        {u"A\\B"_s, u"A category cannot contain '\\'"_s},
        {u"home"_s, u"Name already used!"_s},
        {u"Jo:b"_s, u"A name cannot contain the characters % & : ; | { \\ or control characters"_s},
        {u" Job "_s, {}},
    };
    for (const Case &c : cases) {
        TCategoryEditDlg dialog(model, work, [&] { ++saves; });
        answerer.clear();
        dialog.CategoryName->setText(c.name);
        dialog.findChild<QPushButton *>(u"OKBtn"_s)->click();
        EXPECT_EQ(answerer.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name.toStdString();
    }
    EXPECT_EQ(model.item(work).text, u"Job"_s);
    // One save came from the spread colour and one from the accepted Job; the refused names added
    // none.
    EXPECT_EQ(saves, 2);
}

TEST(ColorCombo, NamedAndCustomColours)
{
    TColorCombo combo;
    // Indexes 0 to 15 are the named colours and 16 is the entry for a custom one, where a colour
    // without a name, such as 0x123456, ends up.
    EXPECT_EQ(combo.count(), 17);
    combo.setColor(WinRgb(255, 0, 0));
    EXPECT_EQ(combo.currentText(), u"Red"_s);
    combo.setColor(0x123456);
    EXPECT_EQ(combo.currentIndex(), 16);
    EXPECT_EQ(combo.color(), WinColor(0x123456));
    QList<WinColor> changes;
    QObject::connect(&combo, &TColorCombo::colorChanged, [&](WinColor c) { changes.append(c); });
    // Stands in for the colour dialog: a colour means the user chose it, nullopt that the user
    // cancelled.
    combo.chooseCustom = [](const QColor &) -> std::optional<QColor> { return QColor(1, 2, 3); };
    // Emitted by hand, because QComboBox sends activated only for a user's choice and not when the
    // index is set by code.
    Q_EMIT combo.activated(16);
    EXPECT_EQ(combo.color(), WinRgb(1, 2, 3));
    combo.chooseCustom = [](const QColor &) -> std::optional<QColor> { return std::nullopt; };
    Q_EMIT combo.activated(16);
    EXPECT_EQ(combo.color(), WinRgb(1, 2, 3));
    Q_EMIT combo.activated(0);
    EXPECT_EQ(combo.color(), WinRgb(0, 0, 0));
    // Three activations give two changes: the cancelled one keeps the colour and reports nothing.
    EXPECT_EQ(changes, (QList<WinColor>{WinRgb(1, 2, 3), WinRgb(0, 0, 0)}));
}
