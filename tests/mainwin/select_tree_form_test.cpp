/*
 * Drives the code selection form's search box against a small codebook parsed afresh for each
 * test. In search mode the typed text moves the current item to the first name that begins with it
 * and hides nothing. In filter mode it hides the items that do not contain it, keeps the
 * categories above a match, and leaves the current item alone. The checks read the form's own
 * widgets: the hidden flags of the tree, the colour of the text and the OK button. The codebook
 * has to outlive the forms, which are given a pointer to it.
 */
#include "mainwin/forms/select_tree_form.h"

#include "store/coding/codebook_model.h"

#include "support/qt_printers.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Work > Hours, Breaks; Family > Home > Homework; Family > Children.
QStringList SmallCodebook()
{
    // The order of the entries is part of the tests: the expected lists follow it, and "ho" finds
    // Hours only because Hours comes before Home and Homework.
    return {u"Work\t0\t\t255"_s,
            u"\\Hours\t\tstamp\t\t255\t2\t\t"_s,
            u"\\Breaks\t\tstamp\t\t255\t2\t\t"_s,
            u"Family\t0\t\t255"_s,
            u"\tHome\t0\t\t255"_s,
            u"\\\\Homework\t\tstamp\t\t255\t2\t\t"_s,
            u"\\Children\t\tstamp\t\t255\t2\t\t"_s};
}

// The iterator visits a parent before its children, collapsed or not. Each item is judged by its
// own hidden flag, so a child left unhidden under a hidden category would still be listed.
QStringList shownItems(QTreeWidget *tree)
{
    QStringList shown;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (!(*it)->isHidden())
            shown.append((*it)->text(0));
    }
    return shown;
}

bool isRed(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Text) == QColor(Qt::red);
}

// Looks the item up by object name, so the wording of the menu does not matter. Null when there is
// none, which callers check before they trigger it.
QAction *modeItem(TSelectTreeForm &form, const QString &name)
{
    for (QAction *action : form.SearchMenu->actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

class SelectTreeSearchTest : public testing::Test
{
protected:
    void SetUp() override { m_codebook.ParseCodebook(SmallCodebook(), false); }
    CodebookModel m_codebook;
};

TEST_F(SelectTreeSearchTest, SearchSelectsTheFirstBeginningAndFilterShowsTheContaining)
{
    const QStringList all{u"Work"_s, u"Hours"_s, u"Breaks"_s, u"Family"_s, u"Home"_s, u"Homework"_s, u"Children"_s};
    const struct {
        const char *what;
        bool filter;
        QString text;
        QStringList shown;
        QString selected;   // the current item afterwards; empty: as before (Work)
        bool red;
        // True for Breaks alone: Hours is the code being recoded, and Work and Home are
        // categories.
        bool okEnabled;     // recoding Hours
    } cases[] = {
        {"search: first beginning in tree order", false, u"ho"_s, all, u"Hours"_s, false, false},
        {"search: a category is selected but not allowed", false, u"HOME"_s, all, u"Home"_s, false, false},
        {"search: another code", false, u"b"_s, all, u"Breaks"_s, false, true},
        {"search: nothing begins so", false, u"ork"_s, all, QString(), true, false},
        {"search: empty", false, QString(), all, QString(), false, false},
        {"filter: containing, with their categories", true, u"WORK"_s,
         {u"Work"_s, u"Family"_s, u"Home"_s, u"Homework"_s}, QString(), false, false},
        {"filter: any case, inside the name", true, u"ILD"_s, {u"Family"_s, u"Children"_s}, QString(), false, false},
        {"filter: nothing contains it, all shown", true, u"xyz"_s, all, QString(), true, false},
        {"filter: empty", true, QString(), all, QString(), false, false},
    };
    for (const auto &c : cases) {
        TSelectTreeForm form(&m_codebook);
        form.ReadTree(1, false);   // recoding Hours
        // Work is made current after the tree is filled, so a case that must not move the
        // selection has a known item to find again.
        form.Tree->setCurrentItem(form.Tree->topLevelItem(0));
        ASSERT_TRUE(modeItem(form, c.filter ? u"FilterItem"_s : u"SearchItem"_s));
        modeItem(form, c.filter ? u"FilterItem"_s : u"SearchItem"_s)->trigger();
        EXPECT_EQ(form.FilterMode(), c.filter) << c.what;
        EXPECT_EQ(form.SearchBtn->text(), c.filter ? u"Filter"_s : u"Search"_s) << c.what;
        // Typed key by key: "HOME" passes through "H" and "HO", which Hours begins too, until
        // "HOM" leaves Home as the first. An empty text sends no key, so that case checks the form
        // just after the mode was set.
        QTest::keyClicks(form.SearchCode, c.text);
        EXPECT_EQ(shownItems(form.Tree), c.shown) << c.what;
        EXPECT_EQ(form.SelectedText(), c.selected.isEmpty() ? u"Work"_s : c.selected) << c.what;
        EXPECT_EQ(isRed(form.SearchCode), c.red) << c.what;
        EXPECT_EQ(form.OkBtn->isEnabled(), c.okEnabled) << c.what;
    }
}

TEST_F(SelectTreeSearchTest, ChangingTheModeSearchesAgainAndClosingEmptiesTheBox)
{
    TSelectTreeForm form(&m_codebook);
    QListWidget none;
    form.LoadItems(&none);
    form.SearchCode->setText(u"work"_s);
    EXPECT_EQ(shownItems(form.Tree).size(), 7) << "searching hides nothing";
    EXPECT_EQ(form.SelectedText(), u"Work"_s);

    // The text stays "work" while the mode changes, so the new result must come from the change
    // itself. Family and Home contain no "work" but stay as the way to Homework.
    form.SetFilterMode(true);
    EXPECT_EQ(shownItems(form.Tree), (QStringList{u"Work"_s, u"Family"_s, u"Home"_s, u"Homework"_s}));
    form.SetFilterMode(false);
    EXPECT_EQ(shownItems(form.Tree).size(), 7) << "back to searching shows every item";

    form.show();
    // Only an active window gives a widget the keyboard focus, so the focus check has to wait for
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.SearchCode->hasFocus());
    form.reject();
    EXPECT_TRUE(form.SearchCode->text().isEmpty());
    // A form without a window that adds codes has no new-code button.
    EXPECT_FALSE(form.NewCodeBtn->isVisibleTo(&form));
}

} // namespace
