// Small things a researcher meets in the windows of the sample project, each driven through the window's own
// actions: looking at windows and dialogs changes nothing (no unsaved marker), Project > Open puts the project
// on top of the recent files, the status bar counts the cases the filtered list counts, the filter summary
// names a code filter in force, the notes window's menus, the code definition dialog's hint, the "Extract
// Document" box and the project's description shown without holding the window.

#include "retrieval_windows_fixture.h"
#include "mainwin/window/project_controller.h"

#include "analysis/forms/case_filter_dlg.h"
#include "analysis/forms/coding_table_window.h"
#include "analysis/forms/row_filter_dialog.h"
#include "analysis/forms/text_retrieval_window.h"
#include "analysis/text_units.h"
#include "casevars/forms/document_dialogs.h"
#include "mainwin/forms/codebook_code_dialog.h"
#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/notes_window.h"
#include "platform/widgets/check_list_drop_down.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/mark_layout.h"
#include "store/forms/find_replace_dialogs.h"
#include "store/project/case_filter_state.h"

#include <QKeySequence>
#include <QLabel>
#include <QTreeWidget>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

class WindowItemsScenario : public RetrievalWindowsFixture
{
protected:
    // The project holds a change its package does not, as the title's marker and Save tell it.
    bool unsaved()
    {
        settle();
        m_window->Project().showUnsavedChanges();
        return m_window->isWindowModified() || action(u"Save1"_s)->isEnabled();
    }

    QString status() const { return part<QLabel>(u"StatusPanel1"_s)->text(); }

    // Cases > Filter... keeping the women of GENDER (two of the five cases).
    void filterWomen()
    {
        WhenModal(u"SimpleQuery"_s, [](QWidget *dialog) {
            auto *variable = dialog->findChild<QComboBox *>(u"Var1"_s);
            auto *op = dialog->findChild<QComboBox *>(u"Operator1"_s);
            auto *values = dialog->findChild<CheckListDropDown *>(u"ValueList1"_s);
            ASSERT_TRUE(variable && op && values);
            variable->setCurrentIndex(variable->findText(u"GENDER"_s));
            op->setCurrentIndex(op->findText(u"equals"_s));
            // "Woman" ticked in the opened list, as a click there does.
            values->showPopup();
            const QList<QListWidgetItem *> found = values->list()->findItems(u"Woman"_s, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            const QPoint centre = values->list()->visualItemRect(found.first()).center();
            QTest::mousePress(values->list()->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseRelease(values->list()->viewport(), Qt::LeftButton, {}, centre);
            values->hidePopup();
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"OKBtn"_s), Qt::LeftButton);
        });
        ASSERT_TRUE(trigger(u"Filter1"_s));
    }
};

} // namespace

TEST_F(WindowItemsScenario, LookingAtTheOverviewTheCodingTableAndTheFiltersChangesNothing)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    ASSERT_FALSE(unsaved());

    // The Coding Overview shown and hidden again.
    ASSERT_TRUE(trigger(u"Overview1"_s));
    EXPECT_FALSE(unsaved()) << "Coding Overview";
    ASSERT_TRUE(trigger(u"Overview1"_s));
    EXPECT_FALSE(unsaved()) << "Coding Overview closed";

    // Both filter dialogs, left with Escape.
    for (const auto &[command, dialogName] : {std::pair{u"Filter1"_s, u"SimpleQuery"_s},
                                              std::pair{u"Codefilter1"_s, u"CodeFilteringDlg"_s}}) {
        bool shown = false;
        WhenModal(dialogName, [&shown](QWidget *dialog) {
            shown = true;
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ASSERT_TRUE(trigger(command));
        EXPECT_TRUE(shown) << dialogName.toStdString();
        EXPECT_FALSE(unsaved()) << dialogName.toStdString();
    }

    // Text Retrieval, its Coding Table and the table's row filter, all closed without a change.
    bool tableShown = false;
    WhenModal(u"SearchDlg"_s, [&](QWidget *search) {
        auto *expression = search->findChild<QComboBox *>(u"ExpressionStr"_s);
        auto *unit = search->findChild<QComboBox *>(u"SearchUnit"_s);
        auto *drag = search->findChild<QPushButton *>(u"DragBtn"_s);
        ASSERT_TRUE(expression && unit && drag);
        unit->setCurrentIndex(int(RetrievalUnit::Paragraphs));
        expression->lineEdit()->clear();
        QTest::keyClicks(expression->lineEdit(), u"colleagues"_s);
        QTest::keyClick(expression->lineEdit(), Qt::Key_Return);
        settle();
        WhenModal(u"DragDropDlg"_s, [&](QWidget *table) {
            tableShown = true;
            WhenModal(u"DragFilterDlg"_s, [](QWidget *filter) { QTest::keyClick(filter, Qt::Key_Escape); });
            table->findChild<QToolButton *>(u"FilterBtn"_s)->click();
            settle();
            table->findChild<QPushButton *>(u"BitBtn1"_s)->click();
            settle();
        });
        drag->click();
        settle();
        static_cast<QDialog *>(search)->reject();
    });
    ASSERT_TRUE(trigger(u"Textretrieval1"_s));
    EXPECT_TRUE(tableShown);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();
    EXPECT_FALSE(unsaved()) << "Coding Table";
}

TEST_F(WindowItemsScenario, ProjectOpenPutsTheProjectOnTopOfTheRecentFiles)
{
    ScriptedAnswerer answerer;
    const QString garden = m_dir.filePath(u"Community Garden Voices.tsp"_s);
    openSample(answerer);
    ASSERT_TRUE(openProject(answerer, garden));
    ASSERT_EQ(window().Project().RecentFileEntries().value(0), garden);
    ASSERT_TRUE(openProject(answerer, m_sample));
    EXPECT_EQ(window().Project().RecentFileEntries().value(0), m_sample);
    EXPECT_EQ(window().Project().RecentFileEntries().value(1), garden);
    // The menu's first item is that project too.
    auto *menu = part<QMenu>(u"Reopenproject1"_s);
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_TRUE(menu->actions().constFirst()->text().contains(QFileInfo(m_sample).fileName()))
        << menu->actions().constFirst()->text().toStdString();
}

TEST_F(WindowItemsScenario, TheStatusBarCountsTheCasesTheFilteredListCounts)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    click(u"FirstCaseBtn"_s);
    EXPECT_TRUE(status().endsWith(u" / 5"_s)) << status().toStdString();
    filterWomen();
    auto *caption = part<QWidget>(u"CaptionCase"_s)->findChildren<QLabel *>().value(0);
    ASSERT_NE(caption, nullptr);
    ASSERT_EQ(caption->text(), u" CASES: (Filtered: 2/5)"_s);
    click(u"FirstCaseBtn"_s);
    EXPECT_EQ(status(), u"1 / 2"_s);
    click(u"NextCaseBtn"_s);
    EXPECT_EQ(status(), u"2 / 2"_s);
    EXPECT_FALSE(part<QToolButton>(u"NextCaseBtn"_s)->isEnabled());
}

TEST_F(WindowItemsScenario, TheFilterSummaryNamesTheCodeFilterInForce)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    // Cases > Code Filter...: "is coded".
    WhenModal(u"CodeFilteringDlg"_s, [](QWidget *dialog) {
        dialog->findChild<QComboBox *>(u"ConditionList"_s)->setCurrentIndex(1);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"OKBtn"_s), Qt::LeftButton);
    });
    ASSERT_TRUE(trigger(u"Codefilter1"_s));
    ASSERT_EQ(DM->CaseFilter.codeCondition, CodeFilterCondition(CodeFilterTest::Coded, 0));

    const auto summary = [this] {
        QString text;
        WhenModal(u"SimpleQuery"_s, [&text](QWidget *dialog) {
            text = dialog->findChild<QLabel *>(u"FilterPreview"_s)->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        EXPECT_TRUE(trigger(u"Filter1"_s));
        return text;
    };
    EXPECT_EQ(summary(), u"No condition here: the code filter alone applies.\n"
                         u"Code filter in force as well: cases whose document is coded."_s);
    filterWomen();
    EXPECT_EQ(summary(), u"Cases shown: GENDER equals Woman\n"
                         u"Code filter in force as well: cases whose document is coded."_s);
}

TEST_F(WindowItemsScenario, TheNotesWindowsMenusShowTheirTextsAndItsPopUpFindsAndReplaces)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    ASSERT_TRUE(trigger(u"Notepad1"_s));
    auto *notes = m_window->findChild<TKeepNote *>(u"KeepNote"_s);
    ASSERT_NE(notes, nullptr);
    // "Insert Date & Time" shows its ampersand: the item has no accelerator.
    EXPECT_TRUE(QKeySequence::mnemonic(notes->InsertDateTime1->text()).isEmpty());
    EXPECT_EQ(notes->InsertDateTime1->text().replace(u"&&"_s, u"&"_s), u"Insert Date & Time"_s);

    // The pop-up holds Find and Replace beside the format items; each opens its box.
    const QList<QAction *> popup = notes->MemoPopup2->actions();
    EXPECT_TRUE(popup.contains(notes->Find2));
    EXPECT_TRUE(popup.contains(notes->Replace2));
    EXPECT_GT(popup.indexOf(notes->Find2), popup.indexOf(notes->PageSetup2));
    notes->Memo1->setPlainText(u"Water the beans."_s);
    for (const auto &[item, dialogName] : {std::pair{notes->Find2, u"NoteFindDlg"_s},
                                           std::pair{notes->Replace2, u"NoteReplaceDlg"_s}}) {
        item->trigger();
        settle();
        auto *dialog = notes->findChild<TFindReplaceDlg *>(dialogName);
        ASSERT_NE(dialog, nullptr) << dialogName.toStdString();
        EXPECT_TRUE(dialog->isVisible());
        dialog->close();
    }
    notes->close();
    settle();
}

TEST_F(WindowItemsScenario, TheCodeDefinitionDialogSaysWhyAddWaits)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    part<QTreeWidget>(u"CodeList"_s)->setCurrentItem(nullptr);
    Q_EMIT part<QMenu>(u"CodeMenu"_s)->aboutToShow();
    bool shown = false;
    WhenModal(u"EditCodeDlg"_s, [this, &shown](QWidget *widget) {
        auto *dialog = qobject_cast<TEditCodeDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        ASSERT_TRUE(dialog->AddBtn->isVisible());
        dialog->CategoryName->setText(QString());
        EXPECT_FALSE(dialog->AddBtn->isEnabled());
        EXPECT_EQ(dialog->MissingHint->text(), u"Type the name of the code."_s);
        QTest::keyClicks(dialog->CodeName, u"Pace"_s);
        // The rule stays: no category, no Add; the dialog says so, and so does the button's tool tip.
        EXPECT_FALSE(dialog->AddBtn->isEnabled());
        EXPECT_EQ(dialog->MissingHint->text(), u"Choose or type a category: every code belongs to one."_s);
        EXPECT_TRUE(dialog->MissingHint->isVisible());
        EXPECT_EQ(dialog->AddBtn->toolTip(), dialog->MissingHint->text());
        keep(dialog, u"code_definition.png"_s);
        QTest::keyClicks(dialog->CategoryName->lineEdit(), u"Work"_s);
        EXPECT_TRUE(dialog->AddBtn->isEnabled());
        EXPECT_TRUE(dialog->MissingHint->text().isEmpty());
        EXPECT_TRUE(dialog->AddBtn->toolTip().isEmpty());
        dialog->CloseBtn->click();
    });
    ASSERT_TRUE(trigger(u"AddCode1"_s));
    EXPECT_TRUE(shown);
}

TEST_F(WindowItemsScenario, TheCodebookPaneCutsLongNamesWithAnEllipsisAndTheirHintGivesThemWhole)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    auto *tree = part<QTreeWidget>(u"CodeList"_s);
    ASSERT_NE(tree, nullptr);
    tree->expandAll();
    settle();
    ASSERT_GT(tree->topLevelItemCount(), 0);
    // At the pane's default width every name stays within the pane: nothing scrolls sideways.
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible());
    QTreeWidgetItem *longest = nullptr;
    QTreeWidgetItem *shortest = nullptr;
    int longestWidth = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QRect shown = tree->visualItemRect(*it);
        EXPECT_LE(shown.right(), tree->viewport()->width()) << (*it)->text(0).toStdString();
        // How much wider the name is than the room beside its picture.
        const int width = QFontMetrics((*it)->font(0)).horizontalAdvance((*it)->text(0)) - (shown.width() - 24);
        if (!longest || width > longestWidth) {
            longest = *it;
            longestWidth = width;
        }
        if ((*it)->childCount() == 0 && !(*it)->toolTip(0).isEmpty()
            && (!shortest || (*it)->text(0).size() < shortest->text(0).size()))
            shortest = *it;
    }
    ASSERT_TRUE(longest && shortest);
    ASSERT_GT(longestWidth, 0) << "a name of the sample is wider than the pane: " << longest->text(0).toStdString();
    // The hint where the mouse rests: the whole name before the description where the name is cut, the
    // description alone where it is not.
    const auto hintAt = [tree](QTreeWidgetItem *item) {
        tree->setCurrentItem(item);
        tree->scrollToItem(item);
        return CodebookHintShown(tree, tree->currentIndex());
    };
    const QString description = longest->toolTip(0);
    EXPECT_EQ(hintAt(longest), description.isEmpty() ? longest->text(0) : longest->text(0) + u'\n' + description);
    EXPECT_EQ(hintAt(shortest), shortest->toolTip(0));
    keep(&window(), u"codebook_pane.png"_s);
}

// The hint the pane shows where the mouse rests on a name it cuts: the whole name, then the description.
TEST_F(WindowItemsScenario, TheCodebookPanesHintGivesACutNameWhole)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    auto *tree = part<QTreeWidget>(u"CodeList"_s);
    auto *hint = part<HintWindow>(u"HTMLHint1"_s);
    ASSERT_TRUE(tree && hint);
    tree->expandAll();
    settle();
    // A code whose name the pane cuts, and one it shows whole.
    QTreeWidgetItem *cut = nullptr;
    QTreeWidgetItem *whole = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->childCount() > 0 || (*it)->toolTip(0).isEmpty())
            continue;
        const bool isCut = CodebookNameCut(tree, tree->indexFromItem(*it));
        if (isCut && !cut)
            cut = *it;
        if (!isCut && !whole)
            whole = *it;
    }
    ASSERT_TRUE(cut && whole) << "the sample has a described code whose name is longer than the pane";
    const auto hintOver = [&](QTreeWidgetItem *item) {
        hint->hideHint();
        tree->scrollToItem(item);
        settle();
        const QRect shown = tree->visualItemRect(item);
        QTest::mouseMove(tree->viewport(), QPoint(shown.left() + 24, shown.center().y()));
        EXPECT_TRUE(WindowParts::settleUntil([hint] { return hint->isShowing(); })) << item->text(0).toStdString();
        return hint->hintText();
    };
    EXPECT_EQ(hintOver(cut), HintEscaped(cut->text(0) + u'\n' + cut->toolTip(0)));
    EXPECT_EQ(hintOver(whole), HintEscaped(whole->toolTip(0)));
    keep(&window(), u"codebook_pane_hint.png"_s);
    hint->hideHint();
}
