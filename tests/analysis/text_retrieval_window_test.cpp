// The Text Retrieval window over a case table made here, with a stand-in for the main window that shows
// and codes documents as the main window does: the run, the caption, hits not found again, coding one or
// all hits and stopping, deleting with one undo, and the expression history.

#include "analysis/forms/text_retrieval_window.h"
#include "analysis/hit_columns.h"
#include "analysis/retrieval_hit_model.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/main_window_services.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/user_prompt.h"

#include "stand_in_main_window.h"
#include "support/key_chords.h"
#include "support/peer_process.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class TextRetrievalWindow : public StandInWindowTest
{
protected:
    void SetUp() override
    {
        StandInWindowTest::SetUp();
        // A fatal assertion in the base only returns from the base's SetUp, so the failure has to
        // be asked for here before the project is used.
        if (HasFatalFailure())
            return;
        // The two codes sit under a category, so chooseCode() has to look for them below the top
        // level of the tree.
        addCodes(addCategory(u"Topics"_s), {u"Work"_s, u"Pay"_s});
    }

    void TearDown() override
    {
        // Without this the dialog would live until the fixture's destructor, which runs after the
        // base has torn down the project and main window the dialog works with.
        m_dialog.reset();
        StandInWindowTest::TearDown();
    }

    // Appends one record and posts it. The assertions leave only this helper when they fail; the
    // calling test goes on and reports its own mismatches.
    void addCase(const QString &name, const QString &text)
    {
        RichTextDocument document;
        // Each "\n" in the text starts a new paragraph of the document, so "Work is hard.\nNothing
        // else." gives two paragraphs that a Paragraphs run looks at separately.
        document.setPlainText(text);
        DbfTable &table = m_dm->Table1;
        ASSERT_TRUE(table.append());
        ASSERT_TRUE(table.setValue(u"NAME"_s, name));
        ASSERT_TRUE(table.setBlob(table.fieldIndex(u"DOC"_s), WriteRtf(&document)));
        ASSERT_TRUE(table.post());
    }

    // May be called again in the same test. The new dialog is built before the old one is
    // destroyed, and a reference returned by an earlier call must not be used afterwards.
    TSearchDlg &open()
    {
        m_dialog = std::make_unique<TSearchDlg>();
        m_dialog->initialize(nullptr);
        m_dialog->show();
        return *m_dialog;
    }

    // Finds a control by object name and type together, so the tests depend on the names given in
    // the dialog. A miss is reported with the name that was asked for.
    template <typename T>
    T *child(const QString &name) const
    {
        T *found = m_dialog->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Runs a search to its end: the run is started by the Return key and is over when the key
    // click returns, so callers read hits() straight away. The unit is passed as a row number,
    // which ties the order of the SearchUnit items to the order of the RetrievalUnit values.
    void search(const QString &expression, RetrievalUnit unit = RetrievalUnit::Paragraphs)
    {
        child<QComboBox>(u"SearchUnit"_s)->setCurrentIndex(int(unit));
        // Typed into the box, as the keys reach it from the keyboard.
        auto *box = child<QComboBox>(u"ExpressionStr"_s);
        // The box still holds the previous or the offered expression, and the typed keys would be
        // added to it.
        box->lineEdit()->clear();
        QTest::keyClicks(box, expression);
        QTest::keyClick(box, Qt::Key_Return);
    }

    const RetrievalHitModel &hits() const { return m_dialog->Hits(); }

    // "work" searched in two cases, a hit in each: Anna's "Work is hard." and Ben's "More work.".
    void searchTwoCases()
    {
        addCase(u"Anna"_s, u"Work is hard.\nNothing else."_s);
        addCase(u"Ben"_s, u"More work."_s);
        open();
        search(u"work"_s);
    }

    // Chooses the code the later coding buttons will apply. The name must match exactly one item
    // in the whole tree, or the helper stops before anything is chosen.
    void chooseCode(const QString &code)
    {
        auto *codes = child<TTreeCombo>(u"CodeList2"_s);
        const QList<QTreeWidgetItem *> items = codes->Tree()->findItems(code, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1);
        codes->chooseItem(items.first());
        // chooseItem() is followed by the signal, sent by hand, so that whatever the dialog
        // connected to itemChosen runs as well.
        Q_EMIT codes->itemChosen(items.first());
    }

    // Clicks the row's first cell. The click goes to the viewport, because an item view takes its
    // mouse events there and visualRect() gives its rectangle in viewport coordinates.
    void selectRow(int row)
    {
        auto *grid = child<QTableView>(u"HitGrid"_s);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(hits().index(row, 0)).center());
    }

    StateScope m_state;
    // Declared after m_state, so it is destroyed before it even if TearDown has not emptied it.
    std::unique_ptr<TSearchDlg> m_dialog;
};

// "job" is only in Ben's document, "nothing" in neither, and "work" in both of Anna's paragraphs,
// giving 1, 0 and 2 hits. The caption uses the plural only from 2 on, so zero reads "0 Hit".
TEST_F(TextRetrievalWindow, TheCaptionCountsTheHitsAndDeletingKeepsOneUndo)
{
    addCase(u"Anna"_s, u"Work is hard.\nLittle work, much pay."_s);
    addCase(u"Ben"_s, u"No job."_s);
    TSearchDlg &dialog = open();
    ScriptedAnswerer answerer;

    search(u"job"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Text Retrieval - 1 Hit"_s);
    EXPECT_EQ(m_window->selection, u"No job."_s) << "the first hit is shown selected";
    search(u"nothing"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Text Retrieval - 0 Hit"_s);
    search(u"work"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Text Retrieval - 2 Hits"_s);
    EXPECT_GT(m_window->bulkScans, 0);
    EXPECT_EQ(m_dm->Table1.recordNumber(), 1) << "back at the case shown before the run";

    // Row 1 is deleted first and then the row left over, "Work is hard.". The first undo brings
    // back that last one; the second changes nothing, so "Little work, much pay." stays deleted.
    selectRow(1);
    EXPECT_EQ(m_window->selection, u"Little work, much pay."_s);
    QTest::mouseClick(child<QPushButton>(u"DelBtn"_s), Qt::LeftButton);
    EXPECT_EQ(dialog.windowTitle(), u"Text Retrieval - 1 Hit"_s);
    QTest::mouseClick(child<QPushButton>(u"DelBtn"_s), Qt::LeftButton);
    EXPECT_EQ(dialog.windowTitle(), u"Text Retrieval - 0 Hit"_s);
    // Ctrl+Z brings back the last row deleted, once.
    KeyChord(&dialog, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(hits().hitCount(), 1);
    EXPECT_EQ(hits().hit(0).unitText(), u"Work is hard."_s);
    KeyChord(&dialog, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(hits().hitCount(), 1);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

// A later run frees the hits of the list it replaces: nothing of the window keeps them.
TEST_F(TextRetrievalWindow, ALaterRunFreesTheHitsOfTheListItReplaces)
{
    searchTwoCases();
    ASSERT_EQ(hits().hitCount(), 2);
    // The column is looked up by its title because columns can be moved, so a fixed number would
    // not be sure to hold the text.
    const int text = hits().HitColumnIndex(HitColumnTitle(HitColumn::Text));
    // This copy shares its buffer with the model's cell instead of duplicating it. isDetached()
    // therefore tells whether anybody else still holds the same string.
    const QString held = hits().hit(0).cells.value(text);
    // An empty string may have no buffer to share, and the check below would then say nothing.
    ASSERT_FALSE(held.isEmpty());
    EXPECT_FALSE(held.isDetached()) << "the list holds the cell";
    // "zebra" is in neither case, so the new list is empty and cannot hold the text again. If the
    // string is still shared after this run, the old list or something that copied from it is
    // alive.
    search(u"zebra"_s);
    EXPECT_EQ(hits().hitCount(), 0);
    EXPECT_TRUE(held.isDetached()) << "the hits of the replaced list are still held";
}

TEST_F(TextRetrievalWindow, AHitWhoseTextChangedIsReportedOnceAndNeverCoded)
{
    addCase(u"Anna"_s, u"Work is hard.\nLittle work, much pay.\nWork again."_s);
    open();
    ScriptedAnswerer answerer;
    search(u"work"_s);
    ASSERT_EQ(hits().hitCount(), 3);
    chooseCode(u"Pay"_s);

    // The second paragraph is changed behind the list's back.
    {
        // Rewrites the stored document directly in the table, so the list still holds the old text
        // of its second hit. "Little work, much pay." becomes "Very Little work, much pay.", which
        // still contains the word but is no longer the paragraph that was found.
        RichTextDocument document;
        DbfTable &table = m_dm->Table1;
        ASSERT_TRUE(table.gotoRecord(1));
        ASSERT_TRUE(LoadDocument(&document, table.blob(table.fieldIndex(u"DOC"_s)), DocumentFormat::Auto).ok);
        // Block numbers start at 0, so 1 is the second paragraph. The cursor stands at its start,
        // which puts the new word in front.
        QTextCursor cursor(document.findBlockByNumber(1));
        cursor.insertText(u"Very "_s);
        ASSERT_TRUE(table.edit());
        ASSERT_TRUE(table.setBlob(table.fieldIndex(u"DOC"_s), WriteRtf(&document)));
        ASSERT_TRUE(table.post());
    }
    // The run and the choice of a code may have left a selection; emptied here, it can only be
    // filled again by the click on the changed hit.
    m_window->selection.clear();
    selectRow(1);
    EXPECT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(answerer.texts().value(0).startsWith(u"Hit not found"_s)) << answerer.texts().value(0).toStdString();
    EXPECT_TRUE(m_window->selection.isEmpty()) << "nothing is selected in place of the hit";
    EXPECT_TRUE(hits().hit(1).notFound);
    // A code has been chosen, so the button is off because of the hit itself.
    EXPECT_FALSE(child<QPushButton>(u"CodeBtn"_s)->isEnabled());

    // Forgets the "Hit not found" message, so that the comparison below shows exactly what coding
    // all hits says.
    answerer.clear();
    answerer.answerMessages({mrYes});
    QTest::mouseClick(child<QPushButton>(u"codeallbtn"_s), Qt::LeftButton);
    // The question counts all 3 rows, including the one already marked as not found. That row is
    // then skipped and summed up in a single closing message, without a second "Hit not found".
    EXPECT_EQ(answerer.texts(), (QStringList{u"Are you sure you want to code all 3 hits?"_s,
                                             u"1 hit was not found in its document and was not coded."_s}));
    // Each pair is the coded text and the name of its coding. Only the first and third paragraphs
    // appear: the changed one is not coded under its old or its new wording.
    const QList<std::pair<QString, QString>> codings = m_window->codings(1);
    ASSERT_EQ(codings.size(), 2);
    EXPECT_EQ(codings.at(0).first, u"Work is hard."_s);
    EXPECT_EQ(codings.at(1).first, u"Work again."_s);
    EXPECT_TRUE(codings.at(0).second.startsWith(u"Pay:"_s));
    EXPECT_TRUE(codings.at(0).second.contains(u"&anna%^"_s));
}

// All three hits lie in one paragraph, the second of the document, separated by two blanks. Coding
// the middle one first, then the one before it and the one after it, checks that a coding on
// either side does not keep a sentence from being found again.
TEST_F(TextRetrievalWindow, SentencesCodedOneByOneStayFoundInTheirParagraph)
{
    addCase(u"Anna"_s, u"Intro.\nWe work a lot.  The work pays.  Work is life."_s);
    open();
    ScriptedAnswerer answerer;
    search(u"work"_s, RetrievalUnit::Sentence);
    ASSERT_EQ(hits().hitCount(), 3);
    chooseCode(u"Work"_s);
    for (const int row : {1, 0, 2}) {
        selectRow(row);
        QTest::mouseClick(child<QPushButton>(u"CodeBtn"_s), Qt::LeftButton);
    }
    // A sentence that could not be located would have left a message here.
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    QStringList coded;
    for (const auto &[text, name] : m_window->codings(1))
        coded.append(text);
    // The codings come back in document order although the rows were coded as 1, 0, 2. The blanks
    // between the sentences belong to none of the coded texts.
    EXPECT_EQ(coded, (QStringList{u"We work a lot."_s, u"The work pays."_s, u"Work is life."_s}));
}

TEST_F(TextRetrievalWindow, StoppingKeepsWhatWasDoneAndSaysHowMuch)
{
    for (int i = 0; i < 4; ++i)
        addCase(u"Case %1"_s.arg(i), u"Work number %1."_s.arg(i));
    open();
    ScriptedAnswerer answerer;

    // Stop pressed while the second case is read: the hits found so far stay.
    int described = 0;
    // The hook is called from within the run, so the click lands in the middle of it without
    // timers. The second call belongs to the second case.
    m_window->onDescription = [&] {
        if (++described == 2)
            QTest::mouseClick(child<QPushButton>(u"StopBtn"_s), Qt::LeftButton);
    };
    search(u"work"_s);
    // The hook holds a reference to a local variable and is meant for the first run alone.
    m_window->onDescription = {};
    // The case being read when Stop is pressed is still finished: 2 cases with one hit each give 2
    // hits, and cases 3 and 4 are not searched.
    EXPECT_EQ(hits().hitCount(), 2);
    EXPECT_EQ(answerer.texts(), QStringList{u"The search was stopped after 2 cases: 2 hits found so far."_s});

    // Stop pressed after the first document is coded: that coding stays and is counted.
    search(u"work"_s);
    ASSERT_EQ(hits().hitCount(), 4);
    chooseCode(u"Work"_s);
    answerer.clear();
    answerer.answerMessages({mrYes});
    // Here Stop is pressed from within the first coding, so the loop over the hits ends before the
    // second document.
    m_window->onCoded = [&] { QTest::mouseClick(child<QPushButton>(u"StopBtn"_s), Qt::LeftButton); };
    QTest::mouseClick(child<QPushButton>(u"codeallbtn"_s), Qt::LeftButton);
    EXPECT_EQ(m_window->codingCalls, 1);
    // Message 0 is the question answered with mrYes, message 1 the report. value() gives an empty
    // string if the report is missing, so the test fails without crashing.
    EXPECT_EQ(answerer.texts().value(1), u"1 of 4 hits were coded."_s);
    EXPECT_EQ(m_window->codings(1).size(), 1);
    EXPECT_TRUE(m_window->codings(2).isEmpty());
}

TEST_F(TextRetrievalWindow, TheHistoryKeepsTwentyExpressionsNewestFirst)
{
    addCase(u"Anna"_s, u"Text."_s);
    TSearchDlg &dialog = open();
    ScriptedAnswerer answerer;
    // A project that never searched is offered the first expression; one with a history its own.
    const QString first = u"(power OR conflict) AND NOT war"_s;
    EXPECT_EQ(dialog.CurrentExpression(), first);
    dialog.SetSearchHistory({}, QString());
    // An empty history counts as never having searched, so the offered expression stays. With
    // "old" in the history the current expression is taken as given, even when it is empty.
    EXPECT_EQ(dialog.CurrentExpression(), first);
    dialog.SetSearchHistory({u"old"_s}, QString());
    EXPECT_TRUE(dialog.CurrentExpression().isEmpty());
    dialog.SetSearchHistory({u"old"_s, QString(), u"older"_s}, u"old"_s);
    // The empty entry between the two is dropped and the order of the others is kept.
    EXPECT_EQ(dialog.SearchHistory(), (QStringList{u"old"_s, u"older"_s}));
    // word0 to word24 are 25 expressions. With the newest in front and 20 kept, word24 is first
    // and word5 last; word0 to word4 and the two older entries have fallen off the end. Finding no
    // hits does not keep an expression out of the history.
    for (int i = 0; i < 25; ++i)
        search(u"word%1"_s.arg(i));
    const QStringList history = dialog.SearchHistory();
    EXPECT_EQ(history.size(), TSearchDlg::HistorySize);
    EXPECT_EQ(history.first(), u"word24"_s);
    EXPECT_EQ(history.last(), u"word5"_s);
    search(u"word20"_s);
    EXPECT_EQ(dialog.SearchHistory().size(), TSearchDlg::HistorySize) << "an expression already there is not added";
    // An expression that cannot be read is reported and not kept.
    search(u"(word"_s);
    // The one message is for the unclosed parenthesis, so none of the searches without hits before
    // it reported anything.
    EXPECT_EQ(answerer.texts().size(), 1);
    EXPECT_FALSE(dialog.SearchHistory().contains(u"(word"_s));
}

} // namespace

namespace {

// Anna's document has "pay" in both paragraphs but is a single hit in this unit, so 2 hits stand
// for records 1 and 3. Row numbers and record numbers differ here because Ben's record 2 has no
// hit.
TEST_F(TextRetrievalWindow, CodingAllHitsOfADocumentsSearchCodesEachWholeDocumentOnce)
{
    addCase(u"Anna"_s, u"Pay was low.\nThen pay rose."_s);
    addCase(u"Ben"_s, u"Nothing."_s);
    addCase(u"Cleo"_s, u"Pay."_s);
    open();
    ScriptedAnswerer answerer;
    search(u"pay"_s, RetrievalUnit::Documents);
    ASSERT_EQ(hits().hitCount(), 2);
    chooseCode(u"Pay"_s);
    answerer.answerMessages({mrYes});
    QTest::mouseClick(child<QPushButton>(u"codeallbtn"_s), Qt::LeftButton);
    EXPECT_EQ(answerer.texts(), QStringList{u"Are you sure you want to code all 2 hits?"_s});
    const QList<std::pair<QString, QString>> anna = m_window->codings(1);
    ASSERT_EQ(anna.size(), 1);
    // The coded text covers both paragraphs, joined by "\r\n" although the case was made with
    // "\n".
    EXPECT_EQ(anna.first().first, u"Pay was low.\r\nThen pay rose."_s);
    EXPECT_TRUE(m_window->codings(2).isEmpty());
    ASSERT_EQ(m_window->codings(3).size(), 1);
    EXPECT_EQ(m_window->codings(3).first().first, u"Pay."_s);
}

} // namespace

namespace {

TEST_F(TextRetrievalWindow, AColumnDraggedElsewhereStaysThereForTheNextRunsAndWindows)
{
    addCase(u"Anna"_s, u"Work is hard."_s);
    TSearchDlg &dialog = open();
    ScriptedAnswerer answerer;
    search(u"work"_s);
    auto *grid = child<QTableView>(u"HitGrid"_s);
    const QStringList before = hits().titles();
    ASSERT_EQ(before.indexOf(u"Case"_s), 1);
    // "Case" dragged behind "Text".
    grid->horizontalHeader()->moveSection(1, int(before.indexOf(u"Text"_s)));
    const QStringList moved{u"Case #"_s, u"Variable"_s, u"Paragraph"_s, u"Nb hits"_s, u"Text"_s, u"Case"_s};
    EXPECT_EQ(hits().titles(), moved);
    EXPECT_EQ(hits().index(0, 5).data().toString(), u"Anna"_s) << "the cells follow their column";
    // The model takes over the new order and the header goes back to showing its columns straight
    // through. If both kept the move, it would be applied twice.
    EXPECT_EQ(grid->horizontalHeader()->logicalIndex(5), 5) << "the list holds the order the header shows";
    search(u"hard"_s);
    EXPECT_EQ(hits().titles(), moved);

    // Kept with the window when it closes, read back by the next one.
    dialog.reject();
    open();
    search(u"work"_s);
    EXPECT_EQ(hits().titles(), moved);
    EXPECT_TRUE(answerer.texts().isEmpty());
}

} // namespace

namespace {

TEST_F(TextRetrievalWindow, TheListIsSavedAndPrintedWithoutItsLocatorsAndMarkup)
{
    ScriptedAnswerer answerer;
    searchTwoCases();
    ASSERT_EQ(hits().hitCount(), 2);

    const QString csv = m_dir.filePath(u"hits.csv"_s);
    // The answers are lined up before the click, because the dialogs are answered while the click
    // is being handled: first the file name, then No to one message.
    answerer.answerFiles({QStringList{csv}});
    answerer.answerMessages({mrNo});
    QTest::mouseClick(child<QPushButton>(u"SaveBtn2"_s), Qt::LeftButton);
    ASSERT_EQ(answerer.files().size(), 1);
    EXPECT_EQ(answerer.files().constFirst().caption, u"Text retrieval listing"_s);
    QFile saved(csv);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Items with a blank are quoted, as the delimited writer does.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), u"\"Case #\",Case,Variable,Paragraph,\"Nb hits\",Text\r\n"
                                                  u"1,Anna,DOC,1,1,\"Work is hard.\"\r\n"
                                                  u"2,Ben,DOC,1,1,\"More work.\"\r\n"_s);

    const QString pdf = m_dir.filePath(u"hits.pdf"_s);
    answerer.clear();
    answerer.answerInputs({u"Work hits"_s});
    // The printout goes to a PDF file, whose text can then be read back.
    answerer.answerPrints({pdf});
    QTest::mouseClick(child<QPushButton>(u"PrintBtn2"_s), Qt::LeftButton);
    ASSERT_EQ(answerer.inputs().size(), 1);
    EXPECT_EQ(answerer.inputs().constFirst().value, u"List of retrieved text segments"_s);
    // "-" makes pdftotext write to its standard output. The tool has to be installed at this path
    // for the test to pass.
    const Peer text = runPeer(u"/usr/bin/pdftotext"_s, {pdf, u"-"_s});
    ASSERT_TRUE(text.ran);
    const QString read = QString::fromUtf8(text.out);
    EXPECT_TRUE(read.contains(u"Work hits"_s) && read.contains(u"Work is hard."_s) && read.contains(u"More work."_s))
        << read.toStdString();
    // The words found are marked with <B> in the list's own text, and neither that markup nor the
    // tab-separated locator may reach the paper.
    EXPECT_FALSE(read.contains(u"<B>"_s) || read.contains(u"DOC\t"_s));
}

} // namespace

namespace {

TEST_F(TextRetrievalWindow, CtrlCAndTheMenuCopyTheSelectedRowsAndARightClickPicksItsRow)
{
    ScriptedAnswerer answerer;
    searchTwoCases();
    ASSERT_EQ(hits().hitCount(), 2);
    auto *grid = child<QTableView>(u"HitGrid"_s);

    // A right click on the second row makes it current and shows its hit; the menu's item copies it.
    QGuiApplication::clipboard()->clear();
    // The signal is sent directly with a position in the viewport, as a right click would do. The
    // next line closes the menu, so the handler has to return while the menu is still open.
    Q_EMIT grid->customContextMenuRequested(grid->visualRect(hits().index(1, 0)).center());
    child<QMenu>(u"CopyPopup"_s)->hide();
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(m_window->selection, u"More work."_s);
    // Works on the row the right click made current; no left click has selected it.
    child<QAction>(u"Copytoclipboard1"_s)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"2\tBen\tDOC\t1\t1\tMore work."_s);

    // Ctrl+C on the grid: the selected row's shown cells, without the bold markup of the words found.
    selectRow(0);
    KeyChord(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"1\tAnna\tDOC\t1\t1\tWork is hard."_s);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

} // namespace
