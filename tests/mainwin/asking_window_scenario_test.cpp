// Questions and messages belong to the window that asks them, driven as a user meets them on the sample
// project: Text Retrieval's "Code all hits", the Coding Table's Apply and Cancel over pending changes, and the
// notes window's Replace All each put their box over their own window (the prompt's parent), never over the
// main window, which would bring the main window to the front and drop the asking window behind it.

#include "retrieval_windows_fixture.h"

#include "analysis/forms/coding_table_window.h"
#include "analysis/forms/row_filter_dialog.h"
#include "analysis/forms/text_retrieval_window.h"
#include "analysis/text_units.h"
#include "mainwin/forms/notes_window.h"
#include "platform/widgets/tree_combo.h"
#include "store/forms/find_replace_dialogs.h"
#include "support/drop_events.h"

#include <QMimeData>
#include <QTableView>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

class AskingWindowScenario : public RetrievalWindowsFixture
{
protected:
    // The windows the questions recorded so far were asked over, by object name ('' for none).
    static QStringList askedOver(const ScriptedAnswerer &answerer)
    {
        QStringList names;
        for (const MessagePrompt &prompt : answerer.messages()) {
            QString name;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (prompt.parent && window->windowHandle() == prompt.parent)
                    name = window->objectName();
            }
            names.append(name);
        }
        return names;
    }
};

} // namespace

TEST_F(AskingWindowScenario, RetrievalAndCodingTableQuestionsComeUpOverTheirOwnWindow)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    QStringList retrievalQuestions;
    QStringList retrievalParents;
    QStringList tableQuestions;
    QStringList tableParents;
    WhenModal(u"SearchDlg"_s, [&](QWidget *search) {
        auto *unit = search->findChild<QComboBox *>(u"SearchUnit"_s);
        auto *expression = search->findChild<QComboBox *>(u"ExpressionStr"_s);
        auto *codes = search->findChild<TTreeCombo *>(u"CodeList2"_s);
        auto *codeAll = search->findChild<QPushButton *>(u"codeallbtn"_s);
        auto *drag = search->findChild<QPushButton *>(u"DragBtn"_s);
        ASSERT_TRUE(unit && expression && codes && codeAll && drag);
        unit->setCurrentIndex(int(RetrievalUnit::Paragraphs));
        expression->lineEdit()->clear();
        QTest::keyClicks(expression->lineEdit(), u"colleagues OR manager"_s);
        QTest::keyClick(expression->lineEdit(), Qt::Key_Return);
        settle();

        // "Code all hits", answered No: nothing is coded, and the question was the retrieval window's.
        QTreeWidgetItem *item = nullptr;
        for (QTreeWidgetItemIterator it(codes->Tree()); *it && !item; ++it) {
            if ((*it)->text(0) == u"Stress"_s)
                item = *it;
        }
        ASSERT_NE(item, nullptr);
        codes->chooseItem(item);
        Q_EMIT codes->itemChosen(item);
        ASSERT_TRUE(codeAll->isEnabled());
        answerer.answerMessages({mrNo});
        QTest::mouseClick(codeAll, Qt::LeftButton);
        settle();
        retrievalQuestions = answerer.texts();
        retrievalParents = askedOver(answerer);
        answerer.clear();

        WhenModal(u"DragDropDlg"_s, [&](QWidget *table) {
            auto *grid = table->findChild<QTableView *>(u"HitGrid"_s);
            auto *tree = table->findChild<QTreeWidget *>(u"CodeList"_s);
            auto *apply = table->findChild<QPushButton *>(u"ApplyBtn"_s);
            auto *cancel = table->findChild<QPushButton *>(u"BitBtn1"_s);
            ASSERT_TRUE(grid && tree && apply && cancel);
            const QList<QTreeWidgetItem *> items = tree->findItems(u"Stress"_s, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(items.size(), 1);
            int row = 0;
            while (row < grid->model()->rowCount()
                   && grid->model()->index(row, 1).data(TDragDropDlg::PlainTextRole).toString().contains(u"Stress"_s))
                ++row;
            ASSERT_LT(row, grid->model()->rowCount());
            tree->setCurrentItem(items.first());
            QMimeData mime;
            mime.setData(TDragDropDlg::CodeDragFormat(), QByteArrayLiteral("Stress"));
            ASSERT_TRUE(DropOnto(grid->viewport(), grid->visualRect(grid->model()->index(row, 1)).center(), mime));
            // Apply asked and declined, then Cancel asks whether to lose the change.
            answerer.answerMessages({mrNo, mrYes});
            apply->click();
            settle();
            cancel->click();
            settle();
            tableQuestions = answerer.texts();
            tableParents = askedOver(answerer);
            answerer.clear();
        });
        drag->click();
        settle();
        static_cast<QDialog *>(search)->reject();
    });
    ASSERT_TRUE(WindowParts::trigger(&window, u"Textretrieval1"_s));
    settle();
    ASSERT_EQ(retrievalQuestions.size(), 1);
    EXPECT_TRUE(retrievalQuestions.constFirst().startsWith(u"Are you sure you want to code all "_s));
    EXPECT_EQ(retrievalParents, QStringList{u"SearchDlg"_s});
    EXPECT_EQ(tableQuestions, (QStringList{u"Apply 1 new code?"_s, u"Are you sure you want to lose 1 change?"_s}));
    EXPECT_EQ(tableParents, (QStringList{u"DragDropDlg"_s, u"DragDropDlg"_s}));
}

TEST_F(AskingWindowScenario, TheNotesWindowsReplacementCountComesUpOverItsReplaceBox)
{
    ScriptedAnswerer answerer;
    openGarden(answerer);
    ASSERT_TRUE(trigger(u"Notepad1"_s));
    auto *notes = m_window->findChild<TKeepNote *>(u"KeepNote"_s);
    ASSERT_NE(notes, nullptr);
    ASSERT_TRUE(notes->isVisible());
    notes->Memo1->setPlainText(u"Water the beans. Water the squash."_s);
    notes->Replace1->trigger();
    settle();
    auto *replace = notes->findChild<TFindReplaceDlg *>(u"NoteReplaceDlg"_s);
    ASSERT_NE(replace, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(replace));
    replace->FindEdit->setText(u"Water"_s);
    replace->ReplaceEdit->setText(u"Mulch"_s);
    answerer.clear();
    replace->ReplaceAllButton->click();
    settle();
    EXPECT_EQ(answerer.texts(), QStringList{u"2 replacements"_s});
    EXPECT_EQ(askedOver(answerer), QStringList{u"NoteReplaceDlg"_s});
    replace->close();
    notes->close();
    settle();
}
