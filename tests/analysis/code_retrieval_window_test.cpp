// The Code retrieval window over a case table made here, with a stand-in for the main window: a search
// with a condition, Stop, showing a hit after the list was sorted, coding every hit (each new coding its
// own name), coding and uncoding grouped hits, grouping by an added variable and the coder's rights.

#include "analysis/code_retrieval.h"
#include "analysis/code_retrieval_query.h"
#include "analysis/forms/code_retrieval_window.h"
#include "analysis/forms/coding_table_window.h"
#include "analysis/forms/retrieval_controls.h"
#include "analysis/grouped_hit_model.h"
#include "analysis/retrieval_hit_model.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/coding_marks.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/variables.h"
#include "store/project/project_state.h"
#include "store/project/project_session.h"
#include "store/project/rights.h"
#include "store/user_prompt.h"

#include "stand_in_main_window.h"
#include "support/modal_windows.h"
#include "support/peer_process.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A coding of the coder anna on day 45000, as the main window names it.
QString Mark(const QString &code, int id)
{
    // The id is padded to eight digits, so id 3 becomes "^A00000003", ten characters in all.
    // Codings given different ids get different names even when code, day and coder agree.
    return NewCodingMarkName(code, u"45000"_s, u"anna"_s, u"^A%1"_s.arg(id, 8, 10, QChar(u'0')));
}

// Calls back when an object receives an event of a type, until stopped.
class EventSpy : public QObject
{
public:
    // The watched object is not owned. Qt drops the filter by itself when either object is
    // destroyed, so a spy on the stack ends with its test.
    EventSpy(QObject *watched, QEvent::Type type, std::function<void()> seen)
        : m_type(type)
        , m_seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }
    // Leaves the filter installed but with nothing to call. Call it from outside the callback,
    // since it destroys the function held here.
    void stop() { m_seen = {}; }

protected:
    // Runs before the watched object handles the event. The base class answers false, so the event
    // still reaches the object after the callback.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type && m_seen)
            m_seen();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

class CodeRetrievalWindow : public StandInWindowTest
{
protected:
    void SetUp() override
    {
        StandInWindowTest::SetUp();
        // A failed ASSERT in the base SetUp leaves that function alone, not this one. Without this
        // check the codes would be added to a window that was not set up.
        if (HasFatalFailure())
            return;
        // Tests name these codes and categories literally: "Topics" is expected in the Category
        // cell of a Work hit, and Stress serves as the code that conditions look for.
        addCodes(addCategory(u"Topics"_s), {u"Work"_s, u"Pay"_s});
        addCodes(addCategory(u"Feelings"_s), {u"Stress"_s});
    }

    void TearDown() override
    {
        m_dialog.reset();
        StandInWindowTest::TearDown();
    }

    // Appends one record, so the first case added is record 1 and the second record 2, the numbers
    // that codings() is later asked for. A mark runs from its first position up to, but not
    // including, its end; a line break counts as one position.
    void addCase(const QString &name, const QString &text, const QList<MarkPlacement> &marks)
    {
        RichTextDocument document;
        // The text comes before the marks, as their positions count characters in it.
        document.setPlainText(text);
        document.insertMarks(MarkKind::Bookmark, marks);
        DbfTable &table = m_dm->Table1;
        ASSERT_TRUE(table.append());
        ASSERT_TRUE(table.setValue(u"NAME"_s, name));
        ASSERT_TRUE(table.setBlob(table.fieldIndex(u"DOC"_s), WriteRtf(&document)));
        ASSERT_TRUE(table.post());
    }

    // Replaces any dialog opened before, so a reference returned earlier no longer holds. The
    // check inside is an EXPECT because a fatal ASSERT cannot stand in a function that returns a
    // value.
    TCodeRetrieveDlg &open()
    {
        // The variables as the project knows them: added variables show their values through them.
        EXPECT_TRUE(LoadVarStructure(m_dm->Table1));
        m_dialog = std::make_unique<TCodeRetrieveDlg>();
        m_dialog->show();
        return *m_dialog;
    }

    template <typename T>
    T *child(const QString &name) const
    {
        // The search goes through nested children too and needs both the object name and the type
        // to fit, so a widget renamed or changed to another class fails here with its name in the
        // message.
        T *found = m_dialog->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Checks the items of a check list by clicking their boxes, as the user does.
    void check(const QString &list, const QStringList &items)
    {
        // Adds to the checks already there: items that are not named keep their state. Each name
        // must fit exactly one item, so a code missing from the list ends the helper with a
        // failure.
        auto *widget = child<QListWidget>(list);
        for (const QString &text : items) {
            const QList<QListWidgetItem *> found = widget->findItems(text, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << text.toStdString();
            found.first()->setCheckState(Qt::Checked);
        }
    }

    // Needs a query that can run, so codes must be checked beforehand. The whole search runs
    // inside the click, which is why callers can read the hits on the next line.
    void search()
    {
        auto *run = child<QPushButton>(u"RunBtn"_s);
        ASSERT_TRUE(run->isEnabled());
        QTest::mouseClick(run, Qt::LeftButton);
    }

    // Counts hits alone. The grid's model also has a row for each group when the hits are grouped,
    // so 3 hits in 2 groups give 5 rows there.
    const RetrievalHitModel &hits() const { return m_dialog->Hits(); }
    QTableView *grid() const { return child<QTableView>(u"HitGrid"_s); }

    void clickRow(int row)
    {
        // The row is the one shown, group rows included. The rectangle of a cell is in viewport
        // coordinates, so the click goes to the viewport and not to the view around it.
        QTableView *view = grid();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
    }

    // A case of paragraphs, each coded Work, and a search of Work.
    void searchParagraphs(const QStringList &paragraphs)
    {
        // The running position skips one more character for the line break that joins the
        // paragraphs. "Beta text." takes 0 to 10, so "Alpha text." starts at 11 and ends at 22,
        // and "Gamma text." starts at 23.
        QList<MarkPlacement> marks;
        int at = 0;
        for (int i = 0; i < paragraphs.size(); ++i) {
            marks.append({at, int(at + paragraphs.at(i).size()), Mark(u"Work"_s, i + 1)});
            at += int(paragraphs.at(i).size()) + 1;
        }
        addCase(u"Anna"_s, paragraphs.join(u'\n'), marks);
        open();
        check(u"CodeList1"_s, {u"Work"_s});
        search();
    }

    // A click on a header's section, as the user sorts the list.
    void clickHeader(int section)
    {
        // Aims at the middle of the section, away from its edges, where a press would resize the
        // column instead of sorting.
        QHeaderView *header = grid()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
    }

    void chooseCode(const QString &code)
    {
        // The codes sit below their categories in the tree, hence the recursive search. Setting
        // the item is followed by the signal that a user's choice gives, so that whatever listens
        // for it runs as well.
        auto *codes = child<TTreeCombo>(u"CodeList3"_s);
        const QList<QTreeWidgetItem *> items = codes->Tree()->findItems(code, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1);
        codes->chooseItem(items.first());
        Q_EMIT codes->itemChosen(items.first());
    }

    StateScope m_state;
    // Null until open() is called.
    std::unique_ptr<TCodeRetrieveDlg> m_dialog;
};

TEST_F(CodeRetrievalWindow, AConditionNarrowsTheHitsAndTitlesTheColumnOfTheCodesThatMetIt)
{
    // "Work is hard." coded Work and, overlapping it, Stress; "Pay is low." coded Work alone.
    addCase(u"Anna"_s, u"Work is hard.\nPay is low."_s,
            {{0, 13, Mark(u"Work"_s, 1)}, {8, 13, Mark(u"Stress"_s, 2)}, {14, 25, Mark(u"Work"_s, 3)}});
    TCodeRetrieveDlg &dialog = open();
    // Answers prompts in the user's place and keeps their texts. The check at the end that it
    // holds none shows that the searches raised no message.
    ScriptedAnswerer answerer;
    check(u"CodeList1"_s, {u"Work"_s});
    search();
    EXPECT_EQ(dialog.windowTitle(), u"Code retrieval - 2 Hits"_s);
    EXPECT_TRUE(grid()->isColumnHidden(2)) << "no condition: no Condition column";

    QTest::mouseClick(child<QCheckBox>(u"isIf"_s), Qt::LeftButton);
    EXPECT_FALSE(child<QPushButton>(u"RunBtn"_s)->isEnabled()) << "a condition needs its codes";
    // The combo box is set by the value of the relation, so its entries must stay in the order of
    // CodingRelation.
    child<QComboBox>(u"Criteria"_s)->setCurrentIndex(int(CodingRelation::Overlapping));
    check(u"CodeList2"_s, {u"Stress"_s});
    search();
    ASSERT_EQ(hits().hitCount(), 1);
    EXPECT_EQ(dialog.windowTitle(), u"Code retrieval - 1 Hit"_s);
    EXPECT_FALSE(grid()->isColumnHidden(2));
    EXPECT_EQ(grid()->model()->headerData(2, Qt::Horizontal).toString(), u"Overlapping"_s);
    const RetrievalHit &hit = hits().hit(0);
    EXPECT_EQ(hit.cells.mid(0, 5), (QStringList{u"Topics"_s, u"Work"_s, u"Stress"_s, u"Anna"_s, u"Work is hard."_s}));
    EXPECT_EQ(hit.locator.markName, Mark(u"Work"_s, 1));
    // U+FFFC is the character that holds the place of an embedded object in a text document. It is
    // taken out so that the words alone are compared.
    EXPECT_EQ(QString(m_window->selection).remove(QChar(0xFFFC)), u"Work is hard."_s) << "the first hit is shown selected";
    // The description is made of lines, and the third holds the conditions. value() gives an empty
    // string if there are fewer, so a short description fails the comparison instead of crashing.
    EXPECT_EQ(dialog.QueryDescription().split(u"\r\n"_s).value(2), u"<B>Conditions:</B> is overlapping [Stress]"_s);

    // "is not": the Work coding that overlaps no Stress coding.
    child<QComboBox>(u"IsBool"_s)->setCurrentIndex(1);
    // Stress is still checked in the second list, so only the sense of the condition changes. The
    // two answers split the first search's hits between them: coding 1 met the condition, coding 3
    // did not.
    search();
    ASSERT_EQ(hits().hitCount(), 1);
    EXPECT_EQ(hits().hit(0).locator.markName, Mark(u"Work"_s, 3));
    // Under "is not" no codes met the condition, so there is nothing for the column to show.
    EXPECT_TRUE(grid()->isColumnHidden(2));
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(CodeRetrievalWindow, TheHitsGoToTheCodingTableWithTheCodesOnTheirSegments)
{
    addCase(u"Anna"_s, u"Work is hard.\nPay is low."_s,
            {{0, 13, Mark(u"Work"_s, 1)}, {8, 13, Mark(u"Stress"_s, 2)}, {14, 25, Mark(u"Work"_s, 3)}});
    open();
    ScriptedAnswerer answerer;
    auto *drag = child<QToolButton>(u"DragBtn"_s);
    EXPECT_FALSE(drag->isEnabled()) << "no hits yet";
    check(u"CodeList1"_s, {u"Work"_s});
    search();
    ASSERT_EQ(hits().hitCount(), 2);
    ASSERT_TRUE(drag->isVisible());
    ASSERT_TRUE(drag->isEnabled());
    QStringList texts;
    QStringList codes;
    // Has to be arranged before the click, which does not return while the modal dialog is open.
    WhenModal(u"DragDropDlg"_s, [&](QWidget *table) {
        const QAbstractItemModel *model = table->findChild<QTableView *>(u"HitGrid"_s)->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            texts.append(model->index(row, 0).data(TDragDropDlg::PlainTextRole).toString());
            codes.append(model->index(row, 1).data(TDragDropDlg::PlainTextRole).toString());
        }
        // Closes the dialog and so lets the click below return. The two lists are filled by then.
        static_cast<QDialog *>(table)->reject();
    });
    drag->click();
    EXPECT_EQ(texts, (QStringList{u"Work is hard."_s, u"Pay is low."_s}));
    // Stress covers 8 to 13 and so lies within the first segment, 0 to 13, and is named there as
    // included. Nothing else touches the second segment, 14 to 25.
    EXPECT_EQ(codes, (QStringList{u"Work\r\n(includes Stress)"_s, u"Work"_s}));
    EXPECT_EQ(hits().hitCount(), 2) << "the list stays as it was";
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(CodeRetrievalWindow, StopKeepsTheHitsFoundSoFar)
{
    for (int i = 0; i < 4; ++i)
        addCase(u"Case %1"_s.arg(i), u"Work number %1."_s.arg(i), {{0, 4, Mark(u"Work"_s, i)}});
    open();
    ScriptedAnswerer answerer;
    check(u"CodeList1"_s, {u"Work"_s});
    // Stop pressed while the second case's hit is written.
    int described = 0;
    // Called as each hit is written, so the count reaches 2 during the second case. Each case
    // holds one hit.
    m_window->onDescription = [&] {
        if (++described == 2)
            QTest::mouseClick(child<QPushButton>(u"StopBtn"_s), Qt::LeftButton);
    };
    search();
    m_window->onDescription = {};
    // The hit being written when Stop is pressed is still kept, which makes it 2 and not 1; the
    // other two cases are not searched.
    EXPECT_EQ(hits().hitCount(), 2);
    EXPECT_EQ(answerer.texts(), QStringList{u"The search was stopped after 2 cases: 2 hits found so far."_s});
    EXPECT_EQ(m_dialog->windowTitle(), u"Code retrieval - 2 Hits"_s);
    EXPECT_EQ(m_dm->Table1.recordNumber(), 1) << "back at the case shown before the search";
    EXPECT_FALSE(child<QWidget>(u"StatusBar"_s)->isVisible());
}

TEST_F(CodeRetrievalWindow, AQuickRetrievalAskedDuringASearchLeavesItsQueryAlone)
{
    for (int i = 0; i < 3; ++i)
        addCase(u"Case %1"_s.arg(i), u"Work and pay."_s, {{0, 4, Mark(u"Work"_s, i)}, {9, 12, Mark(u"Pay"_s, 10 + i)}});
    open();
    ScriptedAnswerer answerer;
    check(u"CodeList1"_s, {u"Work"_s});
    // "Retrieve Segments..." of Pay while the search of Work runs.
    bool asked = false;
    // The hook runs again for later hits, so the flag limits the request to the first one.
    m_window->onDescription = [&] {
        if (!asked) {
            asked = true;
            m_dialog->FastRetrieve(u"[Pay]"_s, {});
        }
    };
    search();
    m_window->onDescription = {};
    ASSERT_TRUE(asked);
    EXPECT_EQ(hits().hitCount(), 3);
    // Cell 1 is the code. A Pay here would mean that the second query had got into the running
    // one.
    for (const RetrievalHit &hit : hits().hits())
        EXPECT_EQ(hit.cells.value(1), u"Work"_s);
    const QListWidget *codes = child<QListWidget>(u"CodeList1"_s);
    EXPECT_EQ(codes->findItems(u"Work"_s, Qt::MatchExactly).first()->checkState(), Qt::Checked);
    // The quick retrieval would have checked Pay and cleared Work in this list. It leaves no trace
    // and, as the last check shows, no message either.
    EXPECT_EQ(codes->findItems(u"Pay"_s, Qt::MatchExactly).first()->checkState(), Qt::Unchecked);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(CodeRetrievalWindow, AfterASortTheRowClickedShowsItsOwnHit)
{
    ScriptedAnswerer answerer;
    searchParagraphs({u"Beta text."_s, u"Alpha text."_s, u"Gamma text."_s});
    ASSERT_EQ(hits().hitCount(), 3);
    // The first hit found is shown as soon as the search ends, before a row is clicked.
    EXPECT_EQ(m_window->selection, u"Beta text."_s);

    // The Text column's header clicked: the list is sorted by the text, "Alpha" now on the first row.
    const int text = 4;
    clickHeader(text);
    ASSERT_EQ(grid()->model()->index(0, text).data().toString(), u"Alpha text."_s);
    // The first row now holds the second hit found. Taking the row number for the number of the
    // hit would show "Beta text." here.
    clickRow(0);
    EXPECT_EQ(m_window->selection, u"Alpha text."_s);
    clickRow(1);
    EXPECT_EQ(m_window->selection, u"Beta text."_s);
    clickRow(2);
    EXPECT_EQ(m_window->selection, u"Gamma text."_s);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

// Stop pressed while a sort reads the hits: the hits keep their order and the header says so; the next click
// sorts them, and a click on the header again turns them the other way.
TEST_F(CodeRetrievalWindow, StopDuringASortKeepsTheOrderTheHitsHad)
{
    ScriptedAnswerer answerer;
    // The small "a" matters: by character codes "alpha" would come after "Gamma", while the sorted
    // list below expects it first, so the sort must disregard case.
    searchParagraphs({u"Beta text."_s, u"alpha text."_s, u"Gamma text."_s});
    ASSERT_EQ(hits().hitCount(), 3);
    // The test presses Stop in answer to the status bar's appearing, so the bar has to appear even
    // for a sort of three hits.
    m_dialog->testHookShowSortProgressAtOnce();
    const int text = 4;
    // Reads the rows through the grid's model, in the order the user sees them.
    const auto shown = [this] {
        QStringList texts;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            texts.append(grid()->model()->index(row, text).data().toString());
        return texts;
    };
    QHeaderView *header = grid()->horizontalHeader();
    const auto clickText = [this] { clickHeader(text); };
    // The status bar, once shown, has its Stop pressed.
    auto *bar = child<QWidget>(u"StatusBar"_s);
    auto *stop = child<QPushButton>(u"StopBtn"_s);
    QStringList told;
    bool gridEnabled = true;
    // Made after the search, so that the text recorded can come from the sort alone. The callback
    // runs in the middle of the sort and notes then whether the grid is enabled; once the sort is
    // over it would be too late.
    EventSpy spy(bar, QEvent::Show, [&] {
        told.append(bar->findChild<QLabel *>()->text());
        gridEnabled = grid()->isEnabled();
        stop->click();
    });
    clickText();
    EXPECT_EQ(told, QStringList{u"Sorting the hits..."_s});
    EXPECT_FALSE(gridEnabled) << "the list waits while it is sorted";
    EXPECT_EQ(shown(), (QStringList{u"Beta text."_s, u"alpha text."_s, u"Gamma text."_s}));
    // Qt uses -1 for no section. An arrow left on the header would claim an order that the rows do
    // not have.
    EXPECT_EQ(header->sortIndicatorSection(), -1) << "the header shows no sort";
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(grid()->isEnabled());

    // Otherwise the next sort would be stopped in the same way.
    spy.stop();
    // The stopped click does not count as a first one: this click sorts upwards, and the one after
    // it turns the order round.
    clickText();
    EXPECT_EQ(shown(), (QStringList{u"alpha text."_s, u"Beta text."_s, u"Gamma text."_s}));
    EXPECT_EQ(header->sortIndicatorSection(), text);
    clickText();
    EXPECT_EQ(shown(), (QStringList{u"Gamma text."_s, u"Beta text."_s, u"alpha text."_s}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

// Multilines wraps the rows in view and gives them one line again; the columns keep their widths, one the
// user widened too (they are fitted to the hits at a search, a long case name included).
TEST_F(CodeRetrievalWindow, MultilinesWrapsTheRowsAndLeavesTheColumnsAsTheyAre)
{
    // The sentence has 74 characters with its last space, so eight of them make 592, too many for
    // one line of the Text column.
    const QString paragraph = u"Work is hard and the days are long, said the respondent, again and again. "_s.repeated(8);
    addCase(u"Anna"_s, paragraph, {{0, int(paragraph.size()), Mark(u"Work"_s, 1)}});
    addCase(u"Ben"_s, u"Work."_s, {{0, 4, Mark(u"Work"_s, 2)}});
    const QString longName = u"A case whose name is far longer than any other one"_s;
    addCase(longName, u"Work."_s, {{0, 4, Mark(u"Work"_s, 3)}});
    open();
    ScriptedAnswerer answerer;
    check(u"CodeList1"_s, {u"Work"_s});
    search();
    ASSERT_EQ(hits().hitCount(), 3);
    QTableView *view = grid();
    const int caseColumn = int(CodeHitColumn::Case);
    const int code = int(CodeHitColumn::Code);
    const int text = int(CodeHitColumn::Text);
    // The size hint is measured with the font given here, so it has to be the view's own.
    QStyleOptionViewItem option;
    option.font = view->font();
    // Hit 2 is the third one found, the case with the long name. Its row is asked for and not
    // assumed, since rows and hits need not agree.
    const int longRow = static_cast<const GroupedHitModel *>(view->model())->rowOfSource(2);
    EXPECT_GE(view->columnWidth(caseColumn), view->itemDelegate()->sizeHint(option, view->model()->index(longRow, caseColumn)).width())
        << "the long case name is not cut";
    const int fittedCode = view->columnWidth(code);
    // The height of a row of one line, against which the wrapped rows are compared.
    const int line = view->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(view->rowHeight(0), line);

    // Stands for the user dragging the column wider. A fit to the contents on switching Multilines
    // would lose these 150 pixels.
    view->setColumnWidth(code, fittedCode + 150);
    auto *multiLines = child<QToolButton>(u"isMultiLines"_s);
    multiLines->click();
    EXPECT_GT(view->rowHeight(0), line) << "the paragraph wraps";
    // Rows are given their height one by one: "Work." needs no second line and stays as it was
    // beside the tall row.
    EXPECT_EQ(view->rowHeight(1), line);
    EXPECT_EQ(view->columnWidth(code), fittedCode + 150);
    EXPECT_GE(view->columnWidth(text), 400);
    multiLines->click();
    EXPECT_EQ(view->rowHeight(0), line);
    EXPECT_EQ(view->columnWidth(code), fittedCode + 150);

    // A new search fits the columns to its hits again.
    search();
    // A search, unlike the Multilines switch, gives up the width the user set.
    EXPECT_EQ(view->columnWidth(code), fittedCode);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(CodeRetrievalWindow, CodingAllHitsGivesEachNewCodingANameOfItsOwn)
{
    // Two codings of one code, day and coder in one document, and a third in another case.
    addCase(u"Anna"_s, u"Work is hard.\nWork is long."_s, {{0, 13, Mark(u"Work"_s, 1)}, {14, 27, Mark(u"Work"_s, 2)}});
    addCase(u"Ben"_s, u"No work."_s, {{3, 7, Mark(u"Work"_s, 3)}});
    open();
    ScriptedAnswerer answerer;
    check(u"CodeList1"_s, {u"Work"_s});
    search();
    ASSERT_EQ(hits().hitCount(), 3);
    chooseCode(u"Pay"_s);
    // Queued before the click, because the question comes up and is answered while the click is
    // being handled.
    answerer.answerMessages({mrYes});
    QTest::mouseClick(child<QPushButton>(u"codeallbtn"_s), Qt::LeftButton);
    EXPECT_EQ(answerer.texts(), QStringList{u"Are you sure you want to code all 3 segments?"_s});

    QStringList names;
    QStringList texts;
    for (const int record : {1, 2}) {
        for (const auto &[coded, name] : m_window->codings(record)) {
            // Passes over the Work codings that were searched for, leaving the new ones.
            if (!name.startsWith(u"Pay:"_s))
                continue;
            names.append(name);
            texts.append(coded);
            const CodeInfo info = GetCodeInfo(name);
            EXPECT_EQ(info.coder, u"anna"_s);
            // The ids that Mark() builds have the same length, "^" and "A" followed by eight
            // digits.
            EXPECT_EQ(info.codingId.size(), 10) << "an id of the one mark builder: " << name.toStdString();
            EXPECT_TRUE(info.codingId.startsWith(u'^'));
        }
    }
    EXPECT_EQ(texts, (QStringList{u"Work is hard."_s, u"Work is long."_s, u"work"_s}));
    // Comes after the texts were compared, as it shortens the list if any name is repeated. The
    // two codings in Anna's document agree in code, day and coder, so the id alone can tell them
    // apart.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 3) << "no two codings share a name";
    // Two Work codings as before and two new Pay ones.
    EXPECT_EQ(m_window->codings(1).size(), 4) << "the codings found stay";
}

TEST_F(CodeRetrievalWindow, GroupedHitsAreShownCodedAndUncodedByTheirLocator)
{
    // Ben is record 1 and Anna record 2, the reverse of the order of the groups, so a row taken
    // for a record or for a hit number would lead to the wrong case.
    addCase(u"Ben"_s, u"Pay is low."_s, {{0, 11, Mark(u"Pay"_s, 1)}});
    addCase(u"Anna"_s, u"Work is hard.\nPay is fair."_s, {{0, 13, Mark(u"Work"_s, 2)}, {14, 26, Mark(u"Pay"_s, 3)}});
    TCodeRetrieveDlg &dialog = open();
    ScriptedAnswerer answerer;
    check(u"CodeList1"_s, {u"Work"_s, u"Pay"_s});
    search();
    ASSERT_EQ(hits().hitCount(), 3);

    // Grouped by case: "Anna (2)", its two hits, "Ben (1)", its hit.
    child<QComboBox>(u"GroupBy"_s)->setCurrentIndex(3);
    QAbstractItemModel *shown = grid()->model();
    ASSERT_EQ(shown->rowCount(), 5);
    EXPECT_EQ(shown->index(0, 0).data().toString(), u"Anna (2)"_s);
    EXPECT_EQ(shown->index(3, 0).data().toString(), u"Ben (1)"_s);
    // A group row is one cell across the whole grid.
    EXPECT_EQ(grid()->columnSpan(0, 0), shown->columnCount());

    // The last row shown is the first hit found. Row 0 is "Anna (2)", 1 and 2 are her hits, 3 is
    // "Ben (1)" and 4 his hit.
    clickRow(4);
    EXPECT_EQ(m_window->selection, u"Pay is low."_s);
    chooseCode(u"Stress"_s);
    QTest::mouseClick(child<QPushButton>(u"CodeBtn"_s), Qt::LeftButton);
    const QList<std::pair<QString, QString>> ben = m_window->codings(1);
    ASSERT_EQ(ben.size(), 2);
    // The new coding comes after the Pay coding over the same segment, which stays.
    EXPECT_EQ(ben.at(1).first, u"Pay is low."_s);
    EXPECT_TRUE(ben.at(1).second.startsWith(u"Stress:"_s));

    // "Remove coding" on Anna's Work hit: its coding leaves the document and its row the list.
    clickRow(1);
    ASSERT_EQ(m_window->selection, u"Work is hard."_s);
    QTest::mouseClick(child<QToolButton>(u"RemoveCodeBtn"_s), Qt::LeftButton);
    const QList<std::pair<QString, QString>> anna = m_window->codings(2);
    ASSERT_EQ(anna.size(), 1);
    EXPECT_EQ(anna.first().second, Mark(u"Pay"_s, 3));
    // Coding a hit before this added no row, so removing one coding takes the list from 3 hits to
    // 2.
    EXPECT_EQ(hits().hitCount(), 2);
    EXPECT_EQ(dialog.windowTitle(), u"Code retrieval - 2 Hits"_s);
    EXPECT_EQ(shown->index(0, 0).data().toString(), u"Anna (1)"_s);

    // Deleting the hits from the list touches no document.
    for (int left = 2; left > 0; --left) {
        // Row 1 is a hit both times. Deleting Anna's last hit takes her group row with it, so "Ben
        // (1)" moves up to row 0 and his hit to row 1.
        clickRow(1);
        QTest::mouseClick(child<QToolButton>(u"DelBtn"_s), Qt::LeftButton);
    }
    EXPECT_EQ(dialog.windowTitle(), u"Code retrieval - 0 Hit"_s);
    // Ben keeps his Pay and Stress codings and Anna her Pay coding, though their rows are gone.
    EXPECT_EQ(m_window->codings(1).size(), 2);
    EXPECT_EQ(m_window->codings(2).size(), 1);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(CodeRetrievalWindow, AnAddedVariableTakesTheVariableColumnAndGroupsTheHits)
{
    addCase(u"Anna"_s, u"Work."_s, {{0, 4, Mark(u"Work"_s, 1)}});
    addCase(u"Ben"_s, u"Work."_s, {{0, 4, Mark(u"Work"_s, 2)}});
    // A second case of the same name, so that grouping by the variable has two records to bring
    // together.
    addCase(u"Anna"_s, u"Work."_s, {{0, 4, Mark(u"Work"_s, 3)}});
    open();
    ScriptedAnswerer answerer;
    check(u"CodeList1"_s, {u"Work"_s});
    check(u"VarList"_s, {u"NAME"_s});
    search();
    ASSERT_EQ(hits().hitCount(), 3);
    EXPECT_EQ(hits().titles().value(10), u"NAME"_s) << "one document variable: no Variable column";
    auto *groupBy = child<QComboBox>(u"GroupBy"_s);
    // The added variable is the last entry, at index 5.
    ASSERT_EQ(groupBy->count(), 6);
    groupBy->setCurrentIndex(5);
    QAbstractItemModel *shown = grid()->model();
    // Two group rows and three hits.
    ASSERT_EQ(shown->rowCount(), 5);
    EXPECT_EQ(shown->index(0, 0).data().toString(), u"Anna (2)"_s);
    EXPECT_EQ(shown->index(3, 0).data().toString(), u"Ben (1)"_s);
}

TEST_F(CodeRetrievalWindow, TheCodersRightsDecideTheAddedVariablesAndTheCodingBar)
{
    addCase(u"Anna"_s, u"Work."_s, {{0, 4, Mark(u"Work"_s, 1)}});
    // One character for each right, found by the right's index; "0" withholds it. The dialog is
    // opened after this because it reads the rights as it is shown.
    RightsString[RightViewVariables] = u'0';
    RightsString[RightAssignRemoveCodings] = u'0';
    open();
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false for a
    // widget that merely sits on a notebook page not in front.
    EXPECT_TRUE(child<QListWidget>(u"VarList"_s)->isHidden());
    EXPECT_TRUE(child<QWidget>(u"CodingBar"_s)->isHidden());
    EXPECT_TRUE(child<QToolButton>(u"RemoveCodeBtn"_s)->isHidden());
    // Hiding and showing the same dialog is enough for changed rights to take effect; it need not
    // be built anew.
    m_dialog->hide();
    RightsString = QString(kRightsLength, u'1');
    m_dialog->show();
    EXPECT_FALSE(child<QListWidget>(u"VarList"_s)->isHidden());
    EXPECT_FALSE(child<QWidget>(u"CodingBar"_s)->isHidden());
    EXPECT_FALSE(child<QToolButton>(u"RemoveCodeBtn"_s)->isHidden());
}

TEST_F(CodeRetrievalWindow, EachCodeSelectionButtonReplacesTheCodesOfItsOwnList)
{
    open();
    // Both conditions are switched on because the buttons of the second and third lists are
    // disabled without them.
    QTest::mouseClick(child<QCheckBox>(u"isIf"_s), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>(u"isAnd"_s), Qt::LeftButton);
    const std::pair<const char16_t *, const char16_t *> buttons[] = {
        {u"SpeedButton3", u"CodeList1"}, {u"SpeedButton2", u"CodeList2"}, {u"SpeedButton1", u"CodeList22"}};
    for (const auto &[buttonName, listName] : buttons) {
        SCOPED_TRACE(QString::fromUtf16(buttonName).toStdString());
        check(QString::fromUtf16(listName), {u"Work"_s});
        auto *button = child<QToolButton>(QString::fromUtf16(buttonName));
        ASSERT_TRUE(button->isEnabled());
        // OK in "Code selection": its checked codes (named without regard to case) replace the list's.
        m_window->codesChosen = QStringList{u"stress"_s, u"Pay"_s};
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(m_window->codesOffered, QStringList{u"Work"_s}) << "the dialog starts from the list's checks";
        // Looks at all three lists and puts the list's name before each code, as in
        // "CodeList2:Pay", so the comparison after Cancel notices a change in any of them.
        const auto checked = [&] {
            QStringList names;
            for (const QString &list : {u"CodeList1"_s, u"CodeList2"_s, u"CodeList22"_s}) {
                const QListWidget *widget = child<QListWidget>(list);
                for (int i = 0; i < widget->count(); ++i) {
                    if (widget->item(i)->checkState() == Qt::Checked)
                        names.append(list + u':' + widget->item(i)->text());
                }
            }
            return names;
        };
        const QString own = QString::fromUtf16(listName) + u':';
        const QStringList afterOk = checked();
        EXPECT_TRUE(afterOk.contains(own + u"Pay"_s) && afterOk.contains(own + u"Stress"_s)
                    && !afterOk.contains(own + u"Work"_s))
            << afterOk.join(u' ').toStdString();
        // Cancelled: nothing changes.
        m_window->codesChosen.reset();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(checked(), afterOk);
        // Clears the list again, so that the next round begins with no checks left over from this
        // one.
        for (const QString &code : {u"Pay"_s, u"Stress"_s})
            child<QListWidget>(QString::fromUtf16(listName))->findItems(code, Qt::MatchExactly).first()->setCheckState(Qt::Unchecked);
    }
    // A condition switched off takes its code selection with it.
    QTest::mouseClick(child<QCheckBox>(u"isIf"_s), Qt::LeftButton);
    EXPECT_FALSE(child<QToolButton>(u"SpeedButton2"_s)->isEnabled());
    // The second condition is still checked, yet its button goes too: it depends on the first.
    EXPECT_FALSE(child<QToolButton>(u"SpeedButton1"_s)->isEnabled());
    EXPECT_TRUE(child<QToolButton>(u"SpeedButton3"_s)->isEnabled());
}

TEST_F(CodeRetrievalWindow, ACodeDefinedFromTheCodingBarCodesTheHit)
{
    addCase(u"Anna"_s, u"Work is hard."_s, {{0, 13, Mark(u"Work"_s, 1)}});
    open();
    ScriptedAnswerer answerer;
    check(u"CodeList1"_s, {u"Work"_s});
    search();
    ASSERT_EQ(hits().hitCount(), 1);
    auto *define = child<QToolButton>(u"SpeedButton5"_s);
    auto *codeHit = child<QPushButton>(u"CodeBtn"_s);
    ASSERT_TRUE(define->isVisible());

    // Cancelled: nothing is offered.
    m_window->defineCode = [] { return QString(); };
    QTest::mouseClick(define, Qt::LeftButton);
    EXPECT_TRUE(child<TTreeCombo>(u"CodeList3"_s)->text().isEmpty());
    EXPECT_FALSE(codeHit->isEnabled());

    // The code is in the codebook before its name is returned, so the dialog can find it when it
    // reads the codes again.
    m_window->defineCode = [this] {
        CodebookItem overtime;
        overtime.text = u"Overtime"_s;
        overtime.state = 2;
        m_window->codebook.addItem(0, overtime);
        return overtime.text;
    };
    QTest::mouseClick(define, Qt::LeftButton);
    // The new code is chosen at once in the coding bar, which is why the button works without
    // chooseCode().
    EXPECT_EQ(child<TTreeCombo>(u"CodeList3"_s)->text(), u"Overtime"_s);
    EXPECT_EQ(child<QListWidget>(u"CodeList1"_s)->findItems(u"Overtime"_s, Qt::MatchExactly).size(), 1);
    ASSERT_TRUE(codeHit->isEnabled());
    QTest::mouseClick(codeHit, Qt::LeftButton);
    const auto codings = m_window->codings(1);
    ASSERT_EQ(codings.size(), 2);
    EXPECT_EQ(codings.at(1).first, u"Work is hard."_s);
    EXPECT_TRUE(codings.at(1).second.startsWith(u"Overtime:"_s)) << codings.at(1).second.toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(CodeRetrievalWindow, TheListsAreReadAgainWithoutLosingTheHitsOfTheSameProject)
{
    addCase(u"Anna"_s, u"Work."_s, {{0, 4, Mark(u"Work"_s, 1)}});
    TCodeRetrieveDlg &dialog = open();
    ScriptedAnswerer answerer;
    check(u"CodeList1"_s, {u"Work"_s});
    search();
    ASSERT_EQ(hits().hitCount(), 1);
    auto *notebook = child<QTabWidget>(u"Notebook"_s);
    // A search turns the notebook to the hits, page 1; the query is page 0.
    ASSERT_EQ(notebook->currentIndex(), 1);

    // A code defined meanwhile: back on the query page, the check lists offer it, the checks kept.
    CodebookItem travel;
    travel.text = u"Travel"_s;
    travel.state = 2;
    m_window->codebook.addItem(0, travel);
    // Turning back to the query page is what makes the dialog read the codebook again.
    notebook->setCurrentIndex(0);
    auto *codes = child<QListWidget>(u"CodeList1"_s);
    ASSERT_EQ(codes->findItems(u"Travel"_s, Qt::MatchExactly).size(), 1);
    EXPECT_EQ(codes->findItems(u"Work"_s, Qt::MatchExactly).first()->checkState(), Qt::Checked);
    EXPECT_EQ(child<QListWidget>(u"CodeList2"_s)->findItems(u"Travel"_s, Qt::MatchExactly).size(), 1);

    // The same project's case table reopened: the lists are read again, the hits stay.
    dialog.hide();
    // Set while the dialog is hidden and acted on when it is shown next.
    dialog.RefreshLists = true;
    dialog.show();
    EXPECT_EQ(hits().hitCount(), 1);
    EXPECT_TRUE(notebook->isTabEnabled(1));
    // Another project: its hits would lead nowhere.
    dialog.hide();
    // The project is told by its file name. The table and its cases are the same as before, so
    // this change alone makes the hits go.
    ProjectFile = m_dir.filePath(u"Other.tsp"_s);
    dialog.RefreshLists = true;
    dialog.show();
    EXPECT_EQ(hits().hitCount(), 0);
    EXPECT_FALSE(notebook->isTabEnabled(1));
    EXPECT_EQ(dialog.windowTitle(), u"Code retrieval - 0 Hit"_s);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(CodeRetrievalWindow, TheListIsSavedAndPrintedInTheOrderShownWithoutItsHiddenColumns)
{
    addCase(u"Anna"_s, u"Beta text.\nAlpha text."_s, {{0, 10, Mark(u"Work"_s, 1)}, {11, 22, Mark(u"Work"_s, 2)}});
    open();
    ScriptedAnswerer answerer;
    check(u"CodeList1"_s, {u"Work"_s});
    search();
    ASSERT_EQ(hits().hitCount(), 2);
    // Puts the second hit found on the first row, so a list written in the order of finding would
    // fail the checks below.
    grid()->sortByColumn(4, Qt::AscendingOrder);

    const QString csv = m_dir.filePath(u"hits.csv"_s);
    // Both answers are queued ahead: the file to save to, then No to the message that comes with
    // saving.
    answerer.answerFiles({QStringList{csv}});
    answerer.answerMessages({mrNo});
    QTest::mouseClick(child<QToolButton>(u"SaveBtn"_s), Qt::LeftButton);
    ASSERT_EQ(answerer.files().size(), 1);
    EXPECT_EQ(answerer.files().constFirst().caption, u"Code listing"_s);
    QFile saved(csv);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(saved.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // The titles and one line for each hit.
    ASSERT_EQ(lines.size(), 3);
    // No Condition between Code and Case: the search had no condition, so that column is hidden in
    // the grid and left out here.
    EXPECT_TRUE(lines.at(0).startsWith(u"Category,Code,Case,Text,Coder,Date,Words,"_s)) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).contains(u"\"Alpha text.\""_s)) << "the order shown";
    EXPECT_TRUE(lines.at(2).contains(u"\"Beta text.\""_s));
    EXPECT_FALSE(lines.join(u'\n').contains(Mark(u"Work"_s, 1))) << "no locator";

    const QString pdf = m_dir.filePath(u"hits.pdf"_s);
    // Drops the answers and records of the saving before the printing is scripted.
    answerer.clear();
    answerer.answerInputs({u"Work codings"_s});
    answerer.answerPrints({pdf});
    QTest::mouseClick(child<QToolButton>(u"PrintBtn"_s), Qt::LeftButton);
    ASSERT_EQ(answerer.inputs().size(), 1);
    // The title the user is offered, recorded before the scripted one replaces it.
    EXPECT_EQ(answerer.inputs().constFirst().value, u"List of retrieved segments"_s);
    // The "-" makes pdftotext write to standard output, where the text is read from. The tool has
    // to be installed at this path.
    const Peer text = runPeer(u"/usr/bin/pdftotext"_s, {pdf, u"-"_s});
    ASSERT_TRUE(text.ran);
    const QString read = QString::fromUtf8(text.out);
    EXPECT_TRUE(read.contains(u"Work codings"_s) && read.indexOf(u"Alpha text."_s) < read.indexOf(u"Beta text."_s))
        << read.toStdString();
}

// A condition on distance brings the parameter row onto the page: at the window's own size every code list keeps
// the height it needs to be read, and none is drawn over another.
TEST_F(CodeRetrievalWindow, WithADistanceConditionEveryCodeListKeepsItsRows)
{
    // The case carries no codings, as the layout alone is looked at and no search is run.
    addCase(u"Ann"_s, u"Work and pay."_s, {});
    TCodeRetrieveDlg &dialog = open();
    auto *isIf = child<QCheckBox>(u"isIf"_s);
    auto *isAnd = child<QCheckBox>(u"isAnd"_s);
    isIf->setChecked(true);
    isAnd->setChecked(true);
    child<QComboBox>(u"Criteria"_s)->setCurrentIndex(int(CodingRelation::Near));
    child<QComboBox>(u"Criteria2"_s)->setCurrentIndex(int(CodingRelation::FollowedBy));
    // Showing the parameter row only posts a request for a new layout. The events are handled here
    // so that the sizes measured are the final ones.
    QCoreApplication::processEvents();
    ASSERT_TRUE(child<QWidget>(u"ParameterGroup"_s)->isVisible());
    // Still a window for a laptop's screen.
    EXPECT_LE(dialog.minimumSize().height(), 700);
    EXPECT_LE(dialog.height(), 700);

    // Holds the rectangles already looked at. Each widget is compared with those before it, so the
    // seven are checked in all 21 pairs.
    QList<QRect> taken;
    for (const QString &name : {u"MemoList"_s, u"CodeList1"_s, u"VarList"_s, u"CodeList2"_s, u"CodeList22"_s,
                                u"ParameterGroup"_s, u"RunBtn"_s}) {
        auto *widget = child<QWidget>(name);
        SCOPED_TRACE(name.toStdString());
        // The hint is what the widget itself needs; the minimum height on the next line is what
        // was set for it. Both must be met.
        EXPECT_GE(widget->height(), widget->minimumSizeHint().height());
        EXPECT_GE(widget->height(), widget->minimumHeight());
        // The widgets may have different parents, so their positions are brought to the dialog's
        // coordinates before they are compared.
        const QRect placed(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
        for (const QRect &other : taken)
            EXPECT_FALSE(placed.intersects(other));
        EXPECT_TRUE(dialog.rect().contains(placed));
        taken.append(placed);
    }
}

// The code list checked again from the codes a quick retrieval names: exactly the items named, whatever was
// checked before.
TEST(RetrievalCheckLists, FixCheckListBoxChecksExactlyTheItemsTheTextNames)
{
    // "W" is also the first letter of "Work", so matching by parts of names would check one for
    // the other.
    const QStringList items{u"Work"_s, u"Pay"_s, u"Family"_s, u"W"_s};
    struct Case
    {
        QString text;
        QStringList checked;
    };
    const QList<Case> cases{
        {u"[Pay]"_s, {u"Pay"_s}},
        {u"[Work;Family]"_s, {u"Work"_s, u"Family"_s}},
        {u"[pay;;work]"_s, {u"Work"_s, u"Pay"_s}},   // any case, empty names passed over
        {u"[W]"_s, {u"W"_s}},                         // a one-letter item too
        {u"[Holiday]"_s, {}},                         // a name the list lacks
        {u"[]"_s, {}},
        {u"Pay"_s, {}},                               // no check-list text
    };
    for (const Case &c : cases) {
        QListWidget list;
        // Starts with Family and W checked, so the cases that do not name them also show that old
        // checks are cleared. "[Pay]" must end with Pay alone.
        FillCheckList(&list, items, {u"Family"_s, u"W"_s});
        FixCheckListBox(&list, c.text);
        // The checked items come in the order of the list, not of the text: "[pay;;work]" gives
        // Work and then Pay.
        EXPECT_EQ(CheckedItems(&list), c.checked) << c.text.toStdString();
    }
}

} // namespace
