// Text Retrieval driven as a user drives it, on the sample project of the first run: Retrieve > Text
// Retrieval, an expression run over every interview by sentences, a hit clicked (the main window shows
// it selected), all hits coded, Ctrl+S, the project closed and opened again: the new codings lie on
// exactly the spans of the hits. Set TESSERA_SCREENSHOT_DIR to keep a picture of the hit list.

#include "sample_window_fixture.h"

#include "analysis/forms/hit_grid.h"
#include "analysis/forms/text_retrieval_window.h"
#include "mainwin/forms/codebook_code_dialog.h"
#include "mainwin/forms/select_tree_form.h"
#include "analysis/retrieval_hit_model.h"
#include "analysis/text_units.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/table/dbf_table.h"
#include "platform/widgets/interface_translation.h"
#include "platform/widgets/tree_combo.h"
#include "store/forms/form_state.h"
#include "store/ini_file.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTableView>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

// Gives each test a search window of its own, reached through the global SearchDlg, and two
// helpers: one reads the codings stored in the table, the other runs a search in the open window.
class TextRetrievalScenario : public SampleWindowFixture
{
protected:
    // The window is made after the base fixture is set up, and SearchDlg only borrows it; m_search
    // is the owner.
    void SetUp() override
    {
        SampleWindowFixture::SetUp();
        m_search = std::make_unique<TSearchDlg>();
        SearchDlg = m_search.get();
    }

    // The reverse order of a plain teardown on purpose: the base fixture goes first while
    // SearchDlg still points to a live window, then the global is cleared, and only then is the
    // window destroyed, so the global never dangles.
    void TearDown() override
    {
        SampleWindowFixture::TearDown();
        SearchDlg = nullptr;
        m_search.reset();
    }

    // The marks of a code in every case's document, by record number, as stored.
    QMultiMap<int, TextMark> storedMarks(const QString &variable, const QString &code)
    {
        // A multimap, because one record can hold many marks of the same code. The walk moves the
        // table's current record and does not put it back, so callers go to the record they need
        // afterwards.
        QMultiMap<int, TextMark> marks;
        DbfTable &table = DM->Table1;
        const int field = table.fieldIndex(variable);
        EXPECT_GE(field, 0);
        for (bool more = table.first(); more && !table.eof(); more = table.next()) {
            const int record = table.recordNumber();
            RichTextDocument document;
            EXPECT_TRUE(LoadDocument(&document, table.blob(field), DocumentFormat::Auto).complete);
            for (const TextMark &mark : ListMarks(&document, MarkKind::Bookmark)) {
                // The colon ends the code's name: with "Learning" the prefix is "Learning:", so a
                // mark of a longer code such as "Learning styles:" is not counted.
                if (mark.name.startsWith(code + u':'))
                    marks.insert(record, mark);
            }
        }
        return marks;
    }

    // Runs a search of the expression by the unit in the shown window; the hit list.
    const RetrievalHitModel *search(QWidget *dialog, RetrievalUnit unit, const QString &expression)
    {
        // Null when a box is missing or the grid holds another kind of model, so callers assert
        // the result before using it.
        auto *unitBox = dialog->findChild<QComboBox *>(u"SearchUnit"_s);
        auto *expressionBox = dialog->findChild<QComboBox *>(u"ExpressionStr"_s);
        EXPECT_TRUE(unitBox && expressionBox);
        if (!unitBox || !expressionBox)
            return nullptr;
        unitBox->setCurrentIndex(int(unit));
        // The box can open with an expression in it, and typed keys would be added to that text.
        expressionBox->lineEdit()->clear();
        QTest::keyClicks(expressionBox->lineEdit(), expression);
        // Return starts the search, as it does for a user, and settling lets the hits arrive
        // before the model is taken from the grid.
        QTest::keyClick(expressionBox->lineEdit(), Qt::Key_Return);
        settle();
        return qobject_cast<const RetrievalHitModel *>(dialog->findChild<QTableView *>(u"HitGrid"_s)->model());
    }

    std::unique_ptr<TSearchDlg> m_search;
};

} // namespace

TEST_F(TextRetrievalScenario, SentencesFoundAreShownCodedSavedAndReadBackOnTheirSpans)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    auto *command = window.findChild<QAction *>(u"Textretrieval1"_s);
    ASSERT_NE(command, nullptr);
    auto *editor = window.findChild<QTextEdit *>(u"TheMemo"_s);
    ASSERT_NE(editor, nullptr);
    const QString code = u"Learning"_s;

    QList<RetrievalHit> hits;
    QString variable;
    QString shownSelection;
    QString clickedText;
    int captionCount = -1;
    // The handler runs only when the menu command further down opens the window. What it finds is
    // left in the variables above, for the checks that follow once the window is closed.
    WhenModal(u"SearchDlg"_s, [&](QWidget *dialog) {
        auto *unit = dialog->findChild<QComboBox *>(u"SearchUnit"_s);
        auto *expression = dialog->findChild<QComboBox *>(u"ExpressionStr"_s);
        auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
        auto *codes = dialog->findChild<TTreeCombo *>(u"CodeList2"_s);
        auto *codeAll = dialog->findChild<QPushButton *>(u"codeallbtn"_s);
        ASSERT_TRUE(unit && expression && grid && codes && codeAll);
        unit->setCurrentIndex(int(RetrievalUnit::Sentence));
        expression->lineEdit()->clear();
        QTest::keyClicks(expression->lineEdit(), u"volunteer* OR colleagues"_s);
        QTest::keyClick(expression->lineEdit(), Qt::Key_Return);
        settle();
        const auto *model = qobject_cast<const RetrievalHitModel *>(grid->model());
        ASSERT_NE(model, nullptr);
        ASSERT_GE(model->hitCount(), 3) << "the interviews talk of volunteers and colleagues";
        // Takes what follows the first " - " of the title and reads its first word as a number:
        // "Title - 12 hits" gives 12. A word that is no number gives 0, and -1 remains if the
        // handler never came this far.
        captionCount = dialog->windowTitle().section(u" - "_s, 1).section(u' ', 0, 0).toInt();

        // Clicking the second hit shows its sentence selected in the main window.
        const QModelIndex second = model->index(1, model->HitColumnIndex(u"Text"_s));
        // visualRect is in the viewport's coordinates, so the click goes to the viewport and not
        // to the grid itself.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(second).center());
        settle();
        clickedText = model->hit(1).unitText();
        // The selection is cleaned the way hit texts are, so that differences in white space alone
        // do not make the comparison fail.
        shownSelection = CleanUnitText(SelectionPlainText(editor->textCursor()));
        keep(dialog, u"text_retrieval_hits.png"_s);

        // Code all hits with the code chosen in the coding bar.
        QTreeWidgetItem *item = nullptr;
        for (QTreeWidgetItemIterator it(codes->Tree()); *it && !item; ++it) {
            if ((*it)->text(0) == code)
                item = *it;
        }
        ASSERT_NE(item, nullptr);
        codes->chooseItem(item);
        // The signal is sent by hand after the item is set, so that whatever listens for a user's
        // choice hears of this one too.
        Q_EMIT codes->itemChosen(item);
        ASSERT_TRUE(codeAll->isEnabled());
        // The answer has to be waiting before the click, because the question is asked while the
        // click is being handled.
        answerer.answerMessages({mrYes});
        QTest::mouseClick(codeAll, Qt::LeftButton);
        settle();
        // Copied out of the model, since the hits are needed after the window has closed and the
        // project has been reopened.
        hits = model->hits();
        // value(0) gives an empty hit instead of failing on an empty list; that the list is not
        // empty is asserted after the window closes.
        variable = hits.value(0).locator.variable;
        static_cast<QDialog *>(dialog)->reject();
    });
    auto *documentList = window.findChild<QComboBox *>(u"TextList"_s);
    ASSERT_NE(documentList, nullptr);
    // Read before the command is triggered, so although it stands below the handler it counts the
    // marks as they were before any hit was coded.
    const QMultiMap<int, TextMark> before = storedMarks(documentList->currentText(), code);
    command->trigger();
    settle();
    // A failed ASSERT in the handler leaves only the handler, not the test, so this line stops the
    // test when no hits were brought out.
    ASSERT_FALSE(hits.isEmpty());
    EXPECT_EQ(captionCount, hits.size());
    EXPECT_EQ(shownSelection, clickedText);
    // The whole list is compared: with 5 hits there must be the one question naming 5, and no
    // other message in the run.
    EXPECT_EQ(answerer.texts(), QStringList{u"Are you sure you want to code all %1 hits?"_s.arg(hits.size())});
    for (const RetrievalHit &hit : std::as_const(hits))
        EXPECT_FALSE(hit.notFound) << hit.unitText().toStdString();

    saveAndReopen(answerer, window, m_sample);

    // Every hit is coded once, on exactly its span; the codings that were there stay.
    const QMultiMap<int, TextMark> after = storedMarks(variable, code);
    // With 2 marks before and 5 hits there must be 7. Both maps have to be of the same document
    // variable for the sum to hold.
    EXPECT_EQ(after.size(), before.size() + hits.size());
    DbfTable &table = DM->Table1;
    for (const RetrievalHit &hit : std::as_const(hits)) {
        // The blob read below is that of the current record, so the table is moved to the hit's
        // case first.
        ASSERT_TRUE(table.gotoRecord(hit.locator.recordNumber));
        RichTextDocument document;
        ASSERT_TRUE(LoadDocument(&document, table.blob(table.fieldIndex(variable)), DocumentFormat::Auto).ok);
        // The span is worked out again on the document as it was read back, so it is compared with
        // marks in that same document.
        const std::optional<HitSpan> span = ResolveHitSpan(&document, hit);
        ASSERT_TRUE(span.has_value()) << hit.unitText().toStdString();
        // Counts the marks of this record whose two ends both match the hit. 0 would mean a lost
        // or shifted coding, 2 a hit coded twice.
        int onSpan = 0;
        for (const TextMark &mark : after.values(hit.locator.recordNumber))
            onSpan += mark.textStart() == span->from && mark.endPos == span->to ? 1 : 0;
        EXPECT_EQ(onSpan, 1) << hit.unitText().toStdString();
    }
}

TEST_F(TextRetrievalScenario, ACodeDefinedOnTheHitsPageCodesTheHitsAndTheTableIsSearched)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    const QString code = u"Helping out"_s;
    QList<RetrievalHit> hits;
    QString chosen;
    bool defined = false;
    int foundRow = -1;
    int wantedRow = -1;
    QString findResult;
    WhenModal(u"SearchDlg"_s, [&](QWidget *dialog) {
        // Closed however the checks end, so that a failed one never leaves the window waiting.
        const auto close = qScopeGuard([dialog] { static_cast<QDialog *>(dialog)->reject(); });
        const RetrievalHitModel *model = search(dialog, RetrievalUnit::Sentence, u"volunteer* OR colleagues"_s);
        ASSERT_NE(model, nullptr);
        ASSERT_GE(model->hitCount(), 3) << "the interviews talk of volunteers and colleagues";

        // "Define new code" on the hits page: the code made is offered for coding.
        WhenModal(u"EditCodeDlg"_s, [&](QWidget *d) {
            // This second handler is registered inside the first, before the button that opens the
            // definition window is clicked.
            auto *definition = static_cast<TEditCodeDlg *>(d);
            definition->CodeName->setText(code);
            // A category the window already offers is kept, and one is filled in only where the
            // field is empty.
            if (definition->CategoryName->text().isEmpty())
                definition->CategoryName->setText(u"Working conditions"_s);
            QTest::mouseClick(definition->OKBtn, Qt::LeftButton);
            // Shows that the definition window really came up; it is asserted after the search
            // window has closed.
            defined = true;
        });
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"SpeedButton4"_s), Qt::LeftButton);
        settle();
        chosen = dialog->findChild<TTreeCombo *>(u"CodeList2"_s)->text();
        auto *codeAll = dialog->findChild<QPushButton *>(u"codeallbtn"_s);
        ASSERT_TRUE(codeAll->isEnabled());
        answerer.answerMessages({mrYes});
        QTest::mouseClick(codeAll, Qt::LeftButton);
        settle();
        hits = model->hits();

        // "Search table": a piece of one hit's text, found from the first row.
        auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
        // The last row is the target while the find starts from row 0. With at least three hits
        // the two differ, so the find has to move the current row.
        wantedRow = model->hitCount() - 1;
        const QString text = model->index(wantedRow, model->HitColumnIndex(u"Text"_s)).data(RetrievalHitModel::PlainTextRole).toString();
        QString piece;
        // Tries each stretch of 12 characters in turn: a text of 20 gives the starts 0 to 8. A
        // text shorter than 12 gives none, and the piece stays empty.
        for (int from = 0; from + 12 <= text.size() && piece.isEmpty(); ++from) {
            const QString candidate = text.mid(from, 12);
            int holders = 0;
            for (int row = 0; row < model->hitCount(); ++row)
                holders += model->hit(row).unitText().contains(candidate, Qt::CaseInsensitive) ? 1 : 0;
            // The piece must occur in one hit only, whatever its case; otherwise the result could
            // not read "(1 of 1)" and the row reached would not be certain.
            if (holders == 1)
                piece = candidate;
        }
        ASSERT_FALSE(piece.isEmpty());
        grid->selectRow(0);
        auto *toggle = dialog->findChild<QToolButton *>(u"SearchTable"_s);
        ASSERT_NE(toggle, nullptr);
        QTest::mouseClick(toggle, Qt::LeftButton);
        auto *findText = dialog->findChild<QLineEdit *>(u"FindText"_s);
        ASSERT_TRUE(findText && findText->isVisibleTo(dialog));
        // Typed in capitals, so that it is found only if the find ignores case.
        QTest::keyClicks(findText, piece.toUpper());
        QTest::keyClick(findText, Qt::Key_Return);
        settle();
        foundRow = grid->currentIndex().row();
        findResult = dialog->findChild<QLabel *>(u"FindResult"_s)->text();
    });
    window.findChild<QAction *>(u"Textretrieval1"_s)->trigger();
    settle();
    ASSERT_TRUE(defined);
    EXPECT_EQ(chosen, code);
    EXPECT_EQ(foundRow, wantedRow);
    EXPECT_EQ(findResult, u"(1 of 1)"_s);
    ASSERT_FALSE(hits.isEmpty());
    EXPECT_EQ(answerer.texts(), QStringList{u"Are you sure you want to code all %1 hits?"_s.arg(hits.size())});

    // Saved and opened again: the code is in the codebook and codes each hit's span.
    saveAndReopen(answerer, window, m_sample);
    // Looks at every depth of the tree and wants exactly one entry, so a code that was lost or
    // added twice fails.
    EXPECT_EQ(window.findChild<QTreeWidget *>(u"CodeList"_s)->findItems(code, Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
    // The code did not exist before this test, so its marks are the hits and nothing else; no
    // earlier count has to be added.
    EXPECT_EQ(storedMarks(hits.first().locator.variable, code).size(), hits.size());
}

TEST_F(TextRetrievalScenario, CodedSegmentsTakeTheirCodesFromTheCodebookTree)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    QStringList ticked;
    bool selectedChosen = false;
    bool runEnabled = false;
    QString expression;
    WhenModal(u"SearchDlg"_s, [&](QWidget *dialog) {
        // Closed however the checks end, so that a failed one never leaves the window waiting.
        const auto close = qScopeGuard([dialog] { static_cast<QDialog *>(dialog)->reject(); });
        // Read before anything in the window is touched, so it is the expression the window opens
        // with.
        expression = dialog->findChild<QComboBox *>(u"ExpressionStr"_s)->currentText();
        // The unit is chosen first, because the button for the codebook tree is expected to be
        // visible with coded segments.
        dialog->findChild<QComboBox *>(u"SearchUnit"_s)->setCurrentIndex(int(RetrievalUnit::CodedSegments));
        auto *treeButton = dialog->findChild<QToolButton *>(u"SpeedButton3"_s);
        ASSERT_TRUE(treeButton && treeButton->isVisibleTo(dialog));
        WhenModal(u"SelectTreeForm"_s, [](QWidget *w) {
            auto *form = static_cast<TSelectTreeForm *>(w);
            for (const QString &name : {u"Workload"_s, u"Stress"_s}) {
                // Exactly one match at any depth is asserted, so first() cannot tick a namesake in
                // another category.
                const QList<QTreeWidgetItem *> items = form->Tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
                ASSERT_EQ(items.size(), 1) << name.toStdString();
                items.first()->setCheckState(0, Qt::Checked);
            }
            QTest::mouseClick(form->OkBtn, Qt::LeftButton);
        });
        QTest::mouseClick(treeButton, Qt::LeftButton);
        settle();
        auto *codes = dialog->findChild<QListWidget *>(u"CodesList"_s);
        // Collected in the order of the list, so the comparison at the end checks the order of the
        // ticked codes as well as their names.
        for (int i = 0; i < codes->count(); ++i) {
            if (codes->item(i)->checkState() == Qt::Checked)
                ticked.append(codes->item(i)->text());
        }
        // Nothing here clicks this choice: taking codes over from the tree has to switch to it.
        selectedChosen = dialog->findChild<QRadioButton *>(u"CodeSelected"_s)->isChecked();
        runEnabled = dialog->findChild<QPushButton *>(u"RunBtn"_s)->isEnabled();
    });
    window.findChild<QAction *>(u"Textretrieval1"_s)->trigger();
    settle();
    EXPECT_EQ(ticked, (QStringList{u"Workload"_s, u"Stress"_s}));
    EXPECT_TRUE(selectedChosen);
    EXPECT_TRUE(runEnabled);
    EXPECT_FALSE(expression.isEmpty());
}

TEST_F(TextRetrievalScenario, MultilinesOnBeforeASearchLaysTheHitsOutAsTheToggleDoes)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    // What is measured of the hit grid at one moment. The widths start at -1, so a layout that was
    // never taken cannot pass for a real one.
    struct Layout
    {
        int textWidth = -1;
        int caseWidth = -1;
        int caseNeeded = -1;
        QList<int> heights;
    };
    Layout atSearch;
    Layout afterToggles;
    const auto layout = [](QWidget *dialog) {
        auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
        const auto *model = qobject_cast<const RetrievalHitModel *>(grid->model());
        Layout l;
        l.textWidth = grid->columnWidth(model->HitColumnIndex(u"Text"_s));
        const int caseColumn = model->HitColumnIndex(u"Case"_s);
        l.caseWidth = grid->columnWidth(caseColumn);
        l.caseNeeded = 0;
        // The width the Case column needs is that of its widest row, as the grid's own delegate
        // reports it.
        for (int row = 0; row < model->rowCount(); ++row)
            l.caseNeeded = std::max(l.caseNeeded, grid->itemDelegate()->sizeHint(QStyleOptionViewItem(), model->index(row, caseColumn)).width());
        for (int row = 0; row < model->rowCount(); ++row)
            l.heights.append(grid->rowHeight(row));
        return l;
    };
    WhenModal(u"SearchDlg"_s, [&](QWidget *dialog) {
        // Closed however the checks end, so that a failed one never leaves the window waiting.
        const auto close = qScopeGuard([dialog] { static_cast<QDialog *>(dialog)->reject(); });
        auto *multiLines = dialog->findChild<QToolButton *>(u"isMultiLines"_s);
        // Switched on before there are any hits, so the first layout comes from the search and not
        // from the button.
        multiLines->setChecked(true);
        ASSERT_NE(search(dialog, RetrievalUnit::Paragraphs, u"volunteer* OR colleagues"_s), nullptr);
        atSearch = layout(dialog);
        // Setting a checked button to checked again sends no signal, so it is switched off first;
        // the second line then takes the toggle's own path to the layout.
        multiLines->setChecked(false);
        multiLines->setChecked(true);
        settle();
        afterToggles = layout(dialog);
        keep(dialog, u"text_retrieval_multilines.png"_s);
        multiLines->setChecked(false);
        settle();
        const Layout single = layout(dialog);
        EXPECT_GE(single.caseWidth, single.caseNeeded) << "the Case column shows its text whole";
    });
    window.findChild<QAction *>(u"Textretrieval1"_s)->trigger();
    settle();
    EXPECT_GE(atSearch.textWidth, TSearchDlg::TextColumnWidth);
    // The search and the toggle must arrive at the same text width and row heights, otherwise the
    // look of the hits would depend on which was done first.
    EXPECT_EQ(atSearch.textWidth, afterToggles.textWidth);
    EXPECT_EQ(atSearch.heights, afterToggles.heights);
    EXPECT_GE(atSearch.caseWidth, atSearch.caseNeeded);
}

// "Retrieve all units" lists every paragraph of the documents searched, whatever expression the box holds, and
// is the one choice the window keeps; settings that kept both choices bring back one.
TEST_F(TextRetrievalScenario, RetrieveAllUnitsListsEveryParagraphAndIsTheOneChoiceKept)
{
    {
        // Both choices are stored as on before the window is opened, which is the state it has to
        // reduce to one. The block closes this settings object before the program goes on with the
        // file.
        IniFile settings(ProgramSettingsFile);
        ASSERT_TRUE(settings.load());
        ASSERT_TRUE(settings.writeString(u"SearchDlg"_s, u"IsExpression"_s, u"1"_s));
        ASSERT_TRUE(settings.writeString(u"SearchDlg"_s, u"isRetrieveAll"_s, u"1"_s));
        ASSERT_TRUE(settings.save());
    }
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    ASSERT_FALSE(DataFile.isEmpty());

    // The paragraphs that hold text, of every case's interview, by record number.
    QMap<int, int> paragraphs;
    DbfTable &table = DM->Table1;
    // The walk below moves the current record, so its number is kept and the table is put back
    // before the window is opened.
    const int current = table.recordNumber();
    for (bool more = table.first(); more && !table.eof(); more = table.next()) {
        RichTextDocument document;
        ASSERT_TRUE(LoadDocument(&document, table.blob(table.fieldIndex(u"INTERVIEW"_s)), DocumentFormat::Auto).ok);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // An embedded object stands in the text as one replacement character. A paragraph
            // holding only a picture and blanks therefore trims to nothing and is not counted.
            if (!block.text().remove(QChar::ObjectReplacementCharacter).trimmed().isEmpty())
                ++paragraphs[table.recordNumber()];
        }
    }
    ASSERT_TRUE(table.gotoRecord(current));
    // A record gets an entry only with its first paragraph that holds text, so this also says that
    // four cases have an interview to list.
    ASSERT_EQ(paragraphs.size(), 4);

    int restoredChoices = -1;
    QMap<int, int> listed;
    WhenModal(u"SearchDlg"_s, [&](QWidget *dialog) {
        auto *expression = dialog->findChild<QRadioButton *>(u"IsExpression"_s);
        auto *all = dialog->findChild<QRadioButton *>(u"isRetrieveAll"_s);
        auto *unit = dialog->findChild<QComboBox *>(u"SearchUnit"_s);
        auto *text = dialog->findChild<QComboBox *>(u"ExpressionStr"_s);
        auto *documents = dialog->findChild<QListWidget *>(u"MemoList"_s);
        auto *run = dialog->findChild<QPushButton *>(u"RunBtn"_s);
        auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
        ASSERT_TRUE(expression && all && unit && text && documents && run && grid);
        // Adds up the two buttons: 1 is the wanted single choice, 2 would be both, 0 neither, and
        // -1 remains if the handler never came this far.
        restoredChoices = int(expression->isChecked()) + int(all->isChecked());
        unit->setCurrentIndex(int(RetrievalUnit::Paragraphs));
        for (int i = 0; i < documents->count(); ++i) {
            QListWidgetItem *item = documents->item(i);
            // Only INTERVIEW is searched, because the paragraphs expected were counted in that
            // variable alone.
            item->setCheckState(item->text() == u"INTERVIEW"_s ? Qt::Checked : Qt::Unchecked);
        }
        // An expression that no paragraph holds: it must not be what runs.
        // A click on the button's mark: the button spans the page, its text only the left of it.
        const auto clickMark = [](QRadioButton *radio) {
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        };
        // The expression is chosen first so that text can be typed, and so that the click on the
        // other choice is a real change.
        clickMark(expression);
        EXPECT_TRUE(expression->isChecked());
        text->lineEdit()->clear();
        QTest::keyClicks(text->lineEdit(), u"nowhere-in-the-garden"_s);
        clickMark(all);
        EXPECT_TRUE(all->isChecked());
        EXPECT_FALSE(expression->isChecked());
        EXPECT_FALSE(text->isEnabled());
        ASSERT_TRUE(run->isEnabled());
        QTest::mouseClick(run, Qt::LeftButton);
        settle();
        const auto *model = qobject_cast<const RetrievalHitModel *>(grid->model());
        ASSERT_NE(model, nullptr);
        // Counted by record number like the paragraphs above, so the two maps can be compared
        // whole: each case must list as many hits as it has paragraphs with text.
        for (const RetrievalHit &hit : model->hits())
            ++listed[hit.locator.recordNumber];
        keep(dialog, u"retrieve_all_units.png"_s);
        static_cast<QDialog *>(dialog)->reject();
    });
    window.findChild<QAction *>(u"Textretrieval1"_s)->trigger();
    settle();
    EXPECT_EQ(restoredChoices, 1);
    EXPECT_EQ(listed, paragraphs);
    IniFile settings(ProgramSettingsFile);
    ASSERT_TRUE(settings.load());
    // The defaults passed are the opposite of what is expected, so a key that was never written
    // fails the check too.
    EXPECT_FALSE(settings.readBool(u"SearchDlg"_s, u"IsExpression"_s, true));
    EXPECT_TRUE(settings.readBool(u"SearchDlg"_s, u"isRetrieveAll"_s, false));
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

// Under French, a Boolean variable added to the hits reads "Vrai"/"Faux" as in the main window's variables
// pane, also where the list is copied; the list saved to a file keeps the stored "True"/"False".
TEST_F(TextRetrievalScenario, BooleanValuesReadInTheInterfaceLanguageAndAreSavedAsStored)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    // The language is global to the program, so it is put back however the test ends, a failed
    // ASSERT included.
    const auto english = qScopeGuard([] {
        InterfaceTranslation::Install(u"en"_s);
        LanguageId = 9;
    });
    ASSERT_TRUE(trigger(u"Language_fr"_s));
    ASSERT_EQ(LanguageId, 12);
    click(u"FirstCaseBtn"_s);

    // Stored: REMOTE of every case; shown in the variables pane in French.
    QMap<int, bool> remote;
    DbfTable &table = DM->Table1;
    const int field = table.fieldIndex(u"REMOTE"_s);
    ASSERT_GE(field, 0);
    // Kept so that the variables pane returns to this case after the walk; the French word shown
    // there is then compared with this case's value.
    const int shownCase = table.recordNumber();
    for (bool more = table.first(); more && !table.eof(); more = table.next())
        remote.insert(table.recordNumber(), table.value(field).toBool());
    ASSERT_TRUE(table.gotoRecord(shownCase));
    settle();
    const auto french = [](bool value) { return value ? u"Vrai"_s : u"Faux"_s; };
    ASSERT_EQ(cell(u"REMOTE"_s), french(remote.value(shownCase)));

    // The directory and the saved list are deleted when the test ends, so the file is read back
    // while this object lives.
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString saved = out.filePath(u"hits.csv"_s);
    QMap<int, QString> shown;
    QString copied;
    QString firstShown;
    WhenModal(u"SearchDlg"_s, [&](QWidget *dialog) {
        auto *variables = dialog->findChild<QListWidget *>(u"VarList"_s);
        ASSERT_NE(variables, nullptr);
        const QList<QListWidgetItem *> found = variables->findItems(u"REMOTE"_s, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // Ticked before the search, so that the hits have a REMOTE column to be looked up below.
        found.constFirst()->setCheckState(Qt::Checked);
        const RetrievalHitModel *model = search(dialog, RetrievalUnit::Documents, u"work*"_s);
        ASSERT_NE(model, nullptr);
        ASSERT_GE(model->hitCount(), 2);
        const int column = model->HitColumnIndex(u"REMOTE"_s);
        ASSERT_GE(column, 0);
        for (int row = 0; row < model->hitCount(); ++row)
            shown.insert(model->hit(row).locator.recordNumber, model->index(row, column).data().toString());
        auto *grid = dialog->findChild<HitGridView *>(u"HitGrid"_s);
        ASSERT_NE(grid, nullptr);
        grid->setCurrentIndex(model->index(0, column));
        // One cell alone is selected, so the copied text can be compared with what that cell
        // shows.
        grid->selectionModel()->select(model->index(0, column), QItemSelectionModel::ClearAndSelect);
        copied = grid->selectedCellsText();
        firstShown = model->index(0, column).data().toString();
        keep(dialog, u"text_retrieval_boolean.png"_s);
        // The file name and the answer to the message are both queued before Save is clicked, as
        // they are asked for during the click.
        answerer.answerFiles({QStringList{saved}});
        answerer.answerMessages({mrNo});
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"SaveBtn2"_s), Qt::LeftButton);
        settle();
        static_cast<QDialog *>(dialog)->reject();
    });
    ASSERT_TRUE(trigger(u"Textretrieval1"_s));
    ASSERT_FALSE(shown.isEmpty());
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        EXPECT_EQ(it.value(), french(remote.value(it.key()))) << "case " << it.key();
    // Trimmed, so that a line end or separator after the copied cell does not matter.
    EXPECT_EQ(copied.trimmed(), firstShown);

    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    // One of the two words is enough, since the cases that were hit may all hold the same value.
    EXPECT_TRUE(written.contains(u"True"_s) || written.contains(u"False"_s)) << written.toStdString();
    EXPECT_FALSE(written.contains(u"Vrai"_s) || written.contains(u"Faux"_s)) << written.toStdString();
}
