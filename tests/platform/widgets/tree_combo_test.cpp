/*
 * Checks a combo box whose drop-down is a tree: paths of items, choice by mouse or keyboard, and
 * free text. The fixture builds a tree with a nested branch and shows the box, so that the popup
 * can open and be clicked. A choice closes the popup, reports the item once and puts its full path
 * into the text; Escape closes it and reports nothing.
 */
#include "platform/widgets/tree_combo.h"

#include "support/key_chords.h"
#include "support/qt_printers.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TreeComboTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto *work = new QTreeWidgetItem(m_combo.Tree(), {u"Work"_s});
        m_hours = new QTreeWidgetItem(work, {u"Hours"_s});
        // Strain is created in passing as the parent of Stress. Items belong to their parents and
        // the tree, so the saved pointers hold as long as the box does.
        m_stress = new QTreeWidgetItem(new QTreeWidgetItem(work, {u"Strain"_s}), {u"Stress"_s});
        new QTreeWidgetItem(m_combo.Tree(), {u"Home"_s});
        // An item under a collapsed parent has no visible rectangle, and the click test needs that
        // of Stress.
        m_combo.Tree()->expandAll();
        m_combo.resize(250, 24);
        m_combo.show();
    }

    TTreeCombo m_combo;
    QTreeWidgetItem *m_hours = nullptr;
    QTreeWidgetItem *m_stress = nullptr;
};

TEST_F(TreeComboTest, PathsNameItemsFromTheTopDown)
{
    EXPECT_EQ(m_combo.itemPath(m_stress), u"Work\\Strain\\Stress"_s);
    EXPECT_EQ(m_combo.itemOfPath(u"Work\\Strain\\Stress"_s), m_stress);
    // Stress exists, but below Strain; a path that leaves out a level must not find it.
    EXPECT_EQ(m_combo.itemOfPath(u"Work\\Stress"_s), nullptr);
    EXPECT_EQ(m_combo.itemOfPath(QString()), nullptr);
    EXPECT_EQ(m_combo.itemPath(nullptr), QString());
    m_combo.setPathSeparator(u"/"_s);
    EXPECT_EQ(m_combo.itemPath(m_hours), u"Work/Hours"_s);
}

TEST_F(TreeComboTest, ClickingAnItemInTheDropDownChoosesIt)
{
    QList<QTreeWidgetItem *> chosen;
    QObject::connect(&m_combo, &TTreeCombo::itemChosen, &m_combo, [&](QTreeWidgetItem *item) { chosen.append(item); });
    m_combo.showPopup();
    ASSERT_TRUE(m_combo.isPopupVisible());
    QTreeWidget *tree = m_combo.Tree();
    const QRect rect = tree->visualItemRect(m_stress);
    // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not to
    // the tree widget.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_FALSE(m_combo.isPopupVisible());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0), m_stress);
    EXPECT_EQ(m_combo.text(), u"Work\\Strain\\Stress"_s);

    // The drop-down opens on the chosen item; Escape closes it without a choice.
    m_combo.showPopup();
    EXPECT_EQ(tree->currentItem(), m_stress);
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_FALSE(m_combo.isPopupVisible());
    EXPECT_EQ(chosen.size(), 1);
}

TEST_F(TreeComboTest, KeysOpenAndChoose)
{
    QList<QTreeWidgetItem *> chosen;
    QObject::connect(&m_combo, &TTreeCombo::itemChosen, &m_combo, [&](QTreeWidgetItem *item) { chosen.append(item); });
    KeyChord(m_combo.lineEdit(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(m_combo.isPopupVisible());
    // Making an item current is not yet a choice; Return makes it, which is why one report is
    // expected below.
    m_combo.Tree()->setCurrentItem(m_hours);
    QTest::keyClick(m_combo.Tree(), Qt::Key_Return);
    EXPECT_FALSE(m_combo.isPopupVisible());
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(m_combo.text(), u"Work\\Hours"_s);
    // Typed text stays as typed.
    m_combo.lineEdit()->clear();
    QTest::keyClicks(m_combo.lineEdit(), u"Free text"_s);
    EXPECT_EQ(m_combo.text(), u"Free text"_s);
}

} // namespace
