// A hit list built as the code map allows a new one to be: pager, hits page with its grid and list buttons,
// and no coding bar (its hits are not coded). Shown a hit, it shows it in the main window, and its list
// buttons work; coding asks for nothing and codes nothing, and the Coding Table is not offered.

#include "analysis/forms/hit_grid.h"
#include "analysis/forms/hit_list_window.h"
#include "analysis/retrieval_hit_model.h"

#include "stand_in_main_window.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The smallest hit list: no coding bar.
class PlainHitList : public HitListWindow
{
public:
    PlainHitList()
        : HitListWindow({u"The hit is gone."_s, [](int hits) { return u"Code %1 hits?"_s.arg(hits); }, u"Hits"_s,
                         u"Hits"_s, false},
                        nullptr)
    {
        QTabWidget *pages = createPager(u"Pages"_s);
        pages->addTab(new QWidget, u"Query"_s);
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        createHitGrid(page, m_hits);
        layout->addWidget(HitGrid, 1);
        QPushButton *buttons[4];
        const QString names[4]{u"DelBtn"_s, u"SaveBtn"_s, u"PrintBtn"_s, u"DragBtn"_s};
        auto *row = new QHBoxLayout;
        for (int i = 0; i < 4; ++i) {
            buttons[i] = new QPushButton(names[i], page);
            buttons[i]->setObjectName(names[i]);
            row->addWidget(buttons[i]);
        }
        layout->addLayout(row);
        connectListButtons(buttons[0], buttons[1], buttons[2], buttons[3]);
        pages->addTab(page, u"Hits"_s);
    }

    // A run that found these hits.
    void found(const QList<RetrievalHit> &hits)
    {
        const QStringList titles{u"Case"_s, u"Text"_s};
        beginRun(titles);
        m_hits->reset(titles, hits);
        if (showHitsPage())
            selectFirstHit();
    }

    bool codingShown() { return applyCodingRights(); }

protected:
    int textColumn() const override { return 1; }
    bool codingTableTakesHits() const override { return true; }
    QString caption(int hitCount) const override { return u"Hits: %1"_s.arg(hitCount); }
    void reloadCodeLists() override {}
};

class HitListWithoutCodingBar : public StandInWindowTest
{
protected:
    void TearDown() override
    {
        m_list.reset();
        StandInWindowTest::TearDown();
    }

    void addCase(const QString &name, const QString &text)
    {
        RichTextDocument document;
        document.setPlainText(text);
        DbfTable &table = m_dm->Table1;
        ASSERT_TRUE(table.append());
        ASSERT_TRUE(table.setValue(u"NAME"_s, name));
        ASSERT_TRUE(table.setBlob(table.fieldIndex(u"DOC"_s), WriteRtf(&document)));
        ASSERT_TRUE(table.post());
    }

    static RetrievalHit paragraphHit(int record, int paragraph, const QString &caseName, const QString &text)
    {
        RetrievalHit hit;
        hit.locator.unit = RetrievalUnit::Paragraphs;
        hit.locator.recordNumber = record;
        hit.locator.variable = u"DOC"_s;
        hit.locator.paragraph = paragraph;
        hit.cells = {caseName, text};
        hit.text = text;
        return hit;
    }

    StateScope m_state;
    std::unique_ptr<PlainHitList> m_list;
};

} // namespace

TEST_F(HitListWithoutCodingBar, ShowsItsHitsAndKeepsItsListButtonsWithoutCodingThem)
{
    addCase(u"Anna"_s, u"Work is hard.\nLittle work, much pay."_s);
    ScriptedAnswerer answerer;
    m_list = std::make_unique<PlainHitList>();
    m_list->show();
    EXPECT_FALSE(m_list->codingShown());

    m_list->found({paragraphHit(1, 1, u"Anna"_s, u"Work is hard."_s),
                   paragraphHit(1, 2, u"Anna"_s, u"Little work, much pay."_s)});
    EXPECT_EQ(m_window->selection, u"Work is hard."_s) << "the first hit is shown selected";
    EXPECT_EQ(m_list->windowTitle(), u"Hits: 2"_s);
    auto *del = m_list->findChild<QPushButton *>(u"DelBtn"_s);
    auto *drag = m_list->findChild<QPushButton *>(u"DragBtn"_s);
    ASSERT_TRUE(del && drag);
    EXPECT_TRUE(del->isEnabled());
    EXPECT_TRUE(m_list->findChild<QPushButton *>(u"SaveBtn"_s)->isEnabled());
    EXPECT_TRUE(m_list->findChild<QPushButton *>(u"PrintBtn"_s)->isEnabled());
    EXPECT_FALSE(drag->isVisibleTo(m_list.get())) << "no coding bar, no Coding Table";
    EXPECT_FALSE(drag->isEnabled());

    // The second row clicked shows its hit; coding one or every hit has no code to give and does nothing.
    auto *grid = m_list->findChild<QTableView *>(u"HitGrid"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
    EXPECT_EQ(m_window->selection, u"Little work, much pay."_s);
    m_list->CodeBtnClick();
    m_list->CodeAllBtnClick();
    m_list->DragBtnClick();
    EXPECT_EQ(m_window->codingCalls, 0);

    // Deleting shows the row now current and keeps one undo.
    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_EQ(m_list->HitCount(), 1);
    EXPECT_EQ(m_list->windowTitle(), u"Hits: 1"_s);
    EXPECT_EQ(m_window->selection, u"Work is hard."_s);
    m_list->UndoDeleteHit();
    EXPECT_EQ(m_list->HitCount(), 2);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}
