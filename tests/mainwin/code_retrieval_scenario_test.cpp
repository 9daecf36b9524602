// Code retrieval driven as a user drives it, on the sample projects of the first run.
//
// Interviews on Work: Retrieve > Coding Retrieval..., two codes chosen in the codebook's tree with the
// condition "is near" three others, Search; a hit clicked (the main window shows its coding selected);
// every hit coded with another code; Ctrl+S, the project closed and opened again: each hit's span
// carries one new coding, each with a name of its own.
//
// Community Garden Voices: "Retrieve Segments..." on a code of the codebook tree runs the search at once;
// with the picture variable checked too the garden plan's area comes as a thumbnail; clicking it selects
// the area in the picture; coding it adds an area coding over the same rectangle, and removing its coding
// takes the area away: both are there after a save and a new opening. Set TESSERA_SCREENSHOT_DIR to keep
// pictures of the hit lists.

#include "sample_window_fixture.h"

#include "analysis/code_retrieval.h"
#include "analysis/forms/code_retrieval_window.h"
#include "analysis/forms/coding_frequency_dlg.h"
#include "analysis/grouped_hit_model.h"
#include "analysis/retrieval_hit_model.h"
#include "mainwin/forms/codebook_code_dialog.h"
#include "mainwin/forms/image_view.h"
#include "mainwin/forms/select_tree_form.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/table/dbf_table.h"
#include "platform/widgets/check_list_drop_down.h"
#include "platform/widgets/interface_translation.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/forms/form_state.h"
#include "store/random_id.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

// Drives the retrieval window with simulated clicks on sample projects and compares what its grid
// shows with what the project tables hold, in most cases after a save and a new opening. One
// dialog per test is created in SetUp and published through the global CodeRetrieveDlg; tests get
// at it through WhenModal when a command opens it modally, or through m_codes when it stands
// beside the main window. Handlers for modal windows are registered before the click that opens
// them and copy what they see into locals outside. Scripted answers are queued ahead of the
// question in the same way.
class CodeRetrievalScenario : public SampleWindowFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, so the dialog is built on the state it has prepared.
        SampleWindowFixture::SetUp();
        m_codes = std::make_unique<TCodeRetrieveDlg>();
        // The global is a plain pointer that owns nothing; m_codes keeps the object alive.
        CodeRetrieveDlg = m_codes.get();
    }

    void TearDown() override
    {
        // The base is torn down while the dialog still exists. The global is then cleared before
        // the object is destroyed, so it does not point at a deleted dialog in between.
        SampleWindowFixture::TearDown();
        CodeRetrieveDlg = nullptr;
        m_codes.reset();
    }

    // Ticks list items by clicking on their boxes. A click toggles, so an item that was already
    // ticked would be unticked and fail the last assertion. An ASSERT here ends only this helper;
    // the caller goes on with the failure recorded.
    static void check(QWidget *dialog, const QString &list, const QStringList &items)
    {
        auto *widget = dialog->findChild<QListWidget *>(list);
        ASSERT_NE(widget, nullptr) << list.toStdString();
        for (const QString &text : items) {
            const QList<QListWidgetItem *> found = widget->findItems(text, Qt::MatchExactly);
            // Exactly one match is required, so a missing or doubled name stops before the wrong
            // row is clicked.
            ASSERT_EQ(found.size(), 1) << text.toStdString();
            // The box of the item clicked, as the user ticks it.
            const QRect box = widget->visualItemRect(found.first());
            // The box is taken to be a square at the left end of the row, hence half the row
            // height as the horizontal offset: a row 20 pixels high starting at 0 is clicked at x
            // = 10.
            QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, QPoint(box.left() + box.height() / 2, box.center().y()));
            ASSERT_EQ(found.first()->checkState(), Qt::Checked) << text.toStdString();
        }
    }

    // Picks a code without opening the drop-down. The tree is searched at all depths, and the name
    // must occur once in it, since codes sit below their categories.
    static void chooseCode(QWidget *dialog, const QString &code)
    {
        auto *codes = dialog->findChild<TTreeCombo *>(u"CodeList3"_s);
        ASSERT_NE(codes, nullptr);
        const QList<QTreeWidgetItem *> items = codes->Tree()->findItems(code, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1) << code.toStdString();
        codes->chooseItem(items.first());
        // Emitted by hand to stand for the user's pick, so that the slots connected to the signal
        // run as well.
        Q_EMIT codes->itemChosen(items.first());
    }

    // The row is one of the grid's own model, where grouping adds rows of its own. Callers that
    // pass the index of a hit therefore rely on the grid being ungrouped.
    static void clickRow(QTableView *grid, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
    }

    // The codings of a case's document, as stored.
    static QList<CodedSegment> storedCodings(int record, const QString &variable)
    {
        // This is the shared table, so the call leaves its current record moved to the one asked
        // for. EXPECT is used because ASSERT cannot stand in a function that returns a value.
        DbfTable &table = DM->Table1;
        EXPECT_TRUE(table.gotoRecord(record));
        RichTextDocument document;
        EXPECT_TRUE(LoadDocument(&document, table.blob(table.fieldIndex(variable)), DocumentFormat::Auto).complete);
        // The segments come from the stored blob and not from the editor, so a coding that reached
        // only the screen would not be found.
        return TextSegments(&document, {});
    }

    // The object outlives the closing of its window: tests read its hits after reject() and open
    // it a second time.
    std::unique_ptr<TCodeRetrieveDlg> m_codes;
};

} // namespace

// The hits are copied out of the modal handler, then each one is looked up again in the reopened
// project. The new codings are tallied by place and compared with the tally the hits call for.
TEST_F(CodeRetrievalScenario, HitsOfACodingConditionAreShownCodedSavedAndReadBackOnTheirSpans)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    auto *editor = window.findChild<QTextEdit *>(u"TheMemo"_s);
    ASSERT_NE(editor, nullptr);
    const QString code = u"Support from others"_s;

    QList<RetrievalHit> hits;
    // The two pairs start from different values, -1 and -2, so they cannot agree by default. If
    // the handler does not get as far as the click, or the bookmark is not found, the comparison
    // after the dialog fails.
    int selectedFrom = -1;
    int selectedTo = -1;
    QString clickedMark;
    int markFrom = -2;
    int markTo = -2;
    // Registered before CodeRetrieval1 is triggered further down, because the modal dialog holds
    // up that call until it is closed.
    WhenModal(u"CodeRetrieveDlg"_s, [&](QWidget *dialog) {
        // The codes picked in the codebook's tree ("Code selection").
        WhenModal(u"SelectTreeForm"_s, [](QWidget *window) {
            auto *form = static_cast<TSelectTreeForm *>(window);
            for (const QString &name : {u"Workload"_s, u"Stress"_s}) {
                const QList<QTreeWidgetItem *> items = form->Tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
                // The name must be unique over the whole tree, otherwise the box ticked might
                // belong to another item.
                ASSERT_EQ(items.size(), 1) << name.toStdString();
                items.first()->setCheckState(0, Qt::Checked);
            }
            QTest::mouseClick(form->OkBtn, Qt::LeftButton);
        });
        // This click opens the tree form, whose handler therefore had to be registered just above.
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"SpeedButton3"_s), Qt::LeftButton);
        settle();
        QStringList chosen;
        // The wildcard matches the whole list, so the ticked codes are gathered in the order of
        // the list and not in the order of ticking. The comparison below depends on that order.
        for (const QListWidgetItem *item : dialog->findChild<QListWidget *>(u"CodeList1"_s)->findItems(u"*"_s, Qt::MatchWildcard)) {
            if (item->checkState() == Qt::Checked)
                chosen.append(item->text());
        }
        ASSERT_EQ(chosen, (QStringList{u"Workload"_s, u"Stress"_s}));
        QTest::mouseClick(dialog->findChild<QCheckBox *>(u"isIf"_s), Qt::LeftButton);
        auto *criteria = dialog->findChild<QComboBox *>(u"Criteria"_s);
        ASSERT_NE(criteria, nullptr);
        // The enum value serves as the index, so the entries of the combo box must keep the order
        // of CodingRelation.
        criteria->setCurrentIndex(int(CodingRelation::Near));
        check(dialog, u"CodeList2"_s, {u"Managers"_s, u"Colleagues"_s, u"Clients"_s});
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"RunBtn"_s), Qt::LeftButton);
        settle();
        auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
        ASSERT_NE(grid, nullptr);
        // A reference to the dialog's live model, not a copy: what is read through it later
        // reflects the state at that moment.
        const RetrievalHitModel &model = static_cast<TCodeRetrieveDlg *>(dialog)->Hits();
        // At least two hits are needed, as the second row is clicked below and the naming of
        // several new codings is checked at the end.
        ASSERT_GE(model.hitCount(), 2) << "workload and stress come up near managers, colleagues and clients";
        EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), u"Near"_s);
        for (const RetrievalHit &hit : model.hits())
            EXPECT_FALSE(hit.cells.value(2).isEmpty()) << "each hit names the codes it was near";

        // Clicking the second hit selects its coding in the main window's document.
        clickRow(grid, 1);
        settle();
        // The locator is text with tabs between its fields, and section with 2 returns all from
        // the third field on: "a", "b" and "c" joined by tabs give "c", the mark's name.
        clickedMark = grid->model()->index(1, 0).data(RetrievalHitModel::LocatorRole).toString().section(u'\t', 2);
        // The selection is noted at once, before the coding further down can change the document
        // or the cursor.
        selectedFrom = editor->textCursor().selectionStart();
        selectedTo = editor->textCursor().selectionEnd();
        if (const std::optional<TextMark> mark = FindMark(editor->document(), MarkKind::Bookmark, clickedMark)) {
            markFrom = mark->textStart();
            markTo = mark->endPos;
        }
        keep(dialog, u"code_retrieval_hits.png"_s);

        // Every hit coded with another code.
        chooseCode(dialog, code);
        auto *codeAll = dialog->findChild<QPushButton *>(u"codeallbtn"_s);
        ASSERT_TRUE(codeAll->isEnabled());
        // Queued before the click, because the confirmation is asked while the click is still
        // being handled.
        answerer.answerMessages({mrYes});
        QTest::mouseClick(codeAll, Qt::LeftButton);
        settle();
        // Copied after the coding, since closing the project empties the window. The locators
        // still name the marks the search found, not the new ones.
        hits = model.hits();
        static_cast<QDialog *>(dialog)->reject();
    });
    window.findChild<QAction *>(u"CodeRetrieval1"_s)->trigger();
    settle();
    ASSERT_FALSE(hits.isEmpty());
    EXPECT_EQ(selectedFrom, markFrom) << clickedMark.toStdString();
    EXPECT_EQ(selectedTo, markTo);
    // The whole list is compared, so this also proves that no other message came up.
    EXPECT_EQ(answerer.texts(), QStringList{u"Are you sure you want to code all %1 segments?"_s.arg(hits.size())});

    saveAndReopen(answerer, window, m_sample);

    // Each hit's span carries one new coding of the code (two hits on one span, two), and no two new
    // codings share a name. Spans are compared as the text reads, without the marks' objects.
    using Place = std::pair<int, std::pair<int, int>>;
    // Both maps count codings per record and span. Two hits on characters 10 to 25 of record 3
    // make expected hold 2 at that place, and found must reach 2 there as well.
    QMap<Place, int> expected;
    QMap<Place, int> found;
    QSet<QString> names;
    int newCodings = 0;
    QSet<int> records;
    for (const RetrievalHit &hit : std::as_const(hits)) {
        const QList<CodedSegment> segments = storedCodings(hit.locator.recordNumber, hit.locator.variable);
        const auto original = std::find_if(segments.cbegin(), segments.cend(), [&](const CodedSegment &segment) {
            return segment.markName == hit.locator.markName;
        });
        // The coding that produced the hit must still be there: coding a hit adds a mark and does
        // not replace the one it was found by.
        ASSERT_NE(original, segments.cend()) << hit.locator.markName.toStdString();
        // Counted for each hit, ahead of the test for records already seen, so that several hits
        // in one record all enter the expected tally.
        ++expected[{hit.locator.recordNumber, {original->span.start, original->span.end}}];
        // The loop below takes in the new codings of the whole document at once. With two hits in
        // one record, a second pass would count its two new codings as four.
        if (records.contains(hit.locator.recordNumber))
            continue;
        records.insert(hit.locator.recordNumber);
        for (const CodedSegment &segment : segments) {
            // The sample's own codings of the code are of another day.
            if (!segment.markName.startsWith(code + u':' + TodayNumber() + u'&'))
                continue;
            ++newCodings;
            names.insert(segment.markName);
            ++found[{hit.locator.recordNumber, {segment.span.start, segment.span.end}}];
        }
    }
    // The three checks catch different failures: a coding missing or made twice, a name used twice
    // (the set would be smaller than the count), and a coding on the wrong span.
    EXPECT_EQ(newCodings, hits.size());
    EXPECT_EQ(names.size(), hits.size());
    EXPECT_EQ(found, expected);
}

// The window opens beside the main window here, so the steps follow one another without a modal
// handler, and the main window can be looked at between them.
TEST_F(CodeRetrievalScenario, RetrieveSegmentsFindsPictureAreasWhichAreShownAndCoded)
{
    ScriptedAnswerer answerer;
    const QString package = m_dir.filePath(u"Community Garden Voices.tsp"_s);
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);

    // "Retrieve Segments..." on the code "Company" of the codebook tree.
    auto *tree = window.findChild<QTreeWidget *>(u"CodeList"_s);
    ASSERT_NE(tree, nullptr);
    const QList<QTreeWidgetItem *> company = tree->findItems(u"Company"_s, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(company.size(), 1);
    tree->setCurrentItem(company.first());
    auto *retrieve = window.findChild<QAction *>(u"Retrieve1"_s);
    ASSERT_NE(retrieve, nullptr);
    auto *popup = window.findChild<QMenu *>(u"CodePopup"_s);
    ASSERT_NE(popup, nullptr);
    // Stands in for opening the context menu, so that what is connected to the signal brings the
    // action up to date before its state is read.
    Q_EMIT popup->aboutToShow();
    EXPECT_TRUE(retrieve->isVisible());
    EXPECT_TRUE(retrieve->isEnabled());
    retrieve->trigger();
    settle();
    TCodeRetrieveDlg *dialog = m_codes.get();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    // The reference follows the model through the second search and the removal, which is why the
    // later counts need no new lookup.
    const RetrievalHitModel &model = dialog->Hits();
    ASSERT_GE(model.hitCount(), 2) << "Marta and Joseph talk of company";
    for (const RetrievalHit &hit : model.hits())
        EXPECT_EQ(hit.cells.value(1), u"Company"_s);
    EXPECT_EQ(dialog->findChild<QListWidget *>(u"CodeList1"_s)->findItems(u"Company"_s, Qt::MatchExactly).first()->checkState(),
              Qt::Checked);

    // The garden plan searched too: its area coding comes with a thumbnail.
    dialog->findChild<QTabWidget *>(u"Notebook"_s)->setCurrentIndex(0);
    check(dialog, u"MemoList"_s, {u"GARDENPLAN"_s});
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"RunBtn"_s), Qt::LeftButton);
    settle();
    int picture = -1;
    // The loop does not stop at a match, so the last hit in the garden plan is taken; -1 remains
    // when there is none.
    for (int hit = 0; hit < model.hitCount(); ++hit) {
        if (model.hit(hit).locator.variable == u"GARDENPLAN"_s)
            picture = hit;
    }
    ASSERT_GE(picture, 0);
    // A copy, because this hit is removed from the model further down while its locator is needed
    // to the end of the test.
    const RetrievalHit area = model.hit(picture);
    EXPECT_FALSE(area.picture.isNull());
    EXPECT_TRUE(area.cells.value(7).endsWith(u'k')) << area.cells.value(7).toStdString();
    auto *multiLines = dialog->findChild<QToolButton *>(u"isMultiLines"_s);
    QTest::mouseClick(multiLines, Qt::LeftButton);
    keep(dialog, u"code_retrieval_pictures.png"_s);

    // Clicking it shows the picture with the area selected.
    auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
    clickRow(grid, picture);
    settle();
    auto *view = window.findChild<TMMEditDlg *>(u"MMEditDlg"_s);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SelectedName, area.locator.markName);
    // The rectangle is read while the original area still exists and serves as the yardstick after
    // the reopening. A width of zero would make that comparison worthless.
    const AreaRect rect = GetCodeRect(area.locator.markName, view->Memo1);
    ASSERT_GT(rect.width(), 0);

    // Coded with "Shared work": a new area coding over the same rectangle.
    chooseCode(dialog, u"Shared work"_s);
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"CodeBtn"_s), Qt::LeftButton);
    settle();
    // An empty list of texts proves that coding a single hit asks nothing, unlike coding all of
    // them.
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();

    // "Remove Coding" on the same hit: the Company area goes, and its hit with it.
    const int before = model.hitCount();
    // The count was taken after the coding and just before this click, so the difference of one
    // belongs to the removal alone.
    QTest::mouseClick(dialog->findChild<QToolButton *>(u"RemoveCodeBtn"_s), Qt::LeftButton);
    settle();
    EXPECT_EQ(model.hitCount(), before - 1);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    dialog->close();

    saveAndReopen(answerer, window, package);
    DbfTable &table = DM->Table1;
    ASSERT_TRUE(table.gotoRecord(area.locator.recordNumber));
    ImageRows pictures(DM->DB1, DM->MMTable);
    // The field's text leads ReadAreas to the picture's area list, which is split into lines, one
    // for each area.
    const QStringList lines = SplitInfoText(pictures.ReadAreas(table.asString(u"GARDENPLAN"_s)));
    QStringList shared;
    for (const QString &line : lines) {
        // Code and rectangle must both fit, so an area of the same code elsewhere in the picture
        // does not count.
        if (AreaMarkOf(line).startsWith(u"Shared work:"_s) && GetRectangle(line) == rect)
            shared.append(AreaMarkOf(line));
    }
    ASSERT_EQ(shared.size(), 1) << lines.join(u'|').toStdString();
    // GetLineNo returns -1 when no line carries the mark. The new area was found in the same
    // lines, so this cannot pass on an empty list.
    EXPECT_EQ(GetLineNo(lines, area.locator.markName), -1) << "the coding removed is gone";
    // The coder and the coding's identifier are read back from the mark's name itself, here with
    // an identifier of ten characters.
    EXPECT_EQ(GetCodeInfo(shared.first()).coder, CoderName);
    EXPECT_EQ(GetCodeInfo(shared.first()).codingId.size(), 10);
}

// Follows one new code through three places: the combo box of the retrieval window, the codebook
// tree after the reopening, and the marks stored in the document.
TEST_F(CodeRetrievalScenario, ACodeDefinedInTheWindowCodesAHitAndIsSavedWithIt)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    // "Retrieve Segments..." on Workload in the codebook tree.
    auto *tree = window.findChild<QTreeWidget *>(u"CodeList"_s);
    ASSERT_NE(tree, nullptr);
    const QList<QTreeWidgetItem *> workload = tree->findItems(u"Workload"_s, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(workload.size(), 1);
    tree->setCurrentItem(workload.first());
    window.findChild<QAction *>(u"Retrieve1"_s)->trigger();
    settle();
    TCodeRetrieveDlg *dialog = m_codes.get();
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_GE(dialog->Hits().hitCount(), 1);
    // Copied by value, because the locator is used again after the project has been closed and
    // reopened.
    const RetrievalHit hit = dialog->Hits().hit(0);

    // "Define new code": the code definition starts from the tree's selection, in Workload's category.
    bool defined = false;
    // The handler sets the flag as its last step. Without it, a definition dialog that did not
    // appear would skip these expectations unnoticed.
    WhenModal(u"EditCodeDlg"_s, [&](QWidget *d) {
        auto *definition = static_cast<TEditCodeDlg *>(d);
        EXPECT_EQ(definition->CategoryName->text(), u"Working conditions"_s);
        definition->CodeName->setText(u"Overtime"_s);
        QTest::mouseClick(definition->OKBtn, Qt::LeftButton);
        defined = true;
    });
    QTest::mouseClick(dialog->findChild<QToolButton *>(u"SpeedButton5"_s), Qt::LeftButton);
    settle();
    ASSERT_TRUE(defined);
    // The new code is already chosen in the combo box, so the hit can be coded without picking it
    // from the tree.
    EXPECT_EQ(dialog->findChild<TTreeCombo *>(u"CodeList3"_s)->text(), u"Overtime"_s);
    clickRow(dialog->findChild<QTableView *>(u"HitGrid"_s), 0);
    auto *codeHit = dialog->findChild<QPushButton *>(u"CodeBtn"_s);
    ASSERT_TRUE(codeHit->isEnabled());
    QTest::mouseClick(codeHit, Qt::LeftButton);
    settle();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    dialog->close();

    saveAndReopen(answerer, window, m_sample);
    EXPECT_EQ(window.findChild<QTreeWidget *>(u"CodeList"_s)->findItems(u"Overtime"_s, Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
    const QList<CodedSegment> segments = storedCodings(hit.locator.recordNumber, hit.locator.variable);
    // Returns the span of the first segment whose mark starts with the prefix, or the pair -1, -1
    // when there is none.
    const auto span = [&](const QString &prefix) {
        for (const CodedSegment &segment : segments) {
            if (segment.markName.startsWith(prefix))
                return std::pair{segment.span.start, segment.span.end};
        }
        return std::pair{-1, -1};
    };
    // Checked first because two missing marks would both give -1, -1 and pass as equal in the next
    // line.
    EXPECT_NE(span(hit.locator.markName).first, -1);
    EXPECT_EQ(span(u"Overtime:"_s), span(hit.locator.markName)) << "the new code over the hit's span";
}

// The table of frequencies supplies the expected numbers: the count shown for a code must equal
// the number of hits the retrieval window lists for it.
TEST_F(CodeRetrievalScenario, CodingFrequencyRetrievesTheSegmentsOfItsRowsAndOfItsTree)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    auto *menu = window.findChild<QMenu *>(u"AnalyzeMenu"_s);
    auto *command = window.findChild<QAction *>(u"List1"_s);
    ASSERT_TRUE(menu && command);
    // The menu is really shown and hidden again, so that the code run on its opening can prepare
    // the command. popup() returns at once, where exec() would wait for a choice.
    menu->popup(window.mapToGlobal(QPoint(200, 30)));
    settle();
    menu->hide();

    TCodeRetrieveDlg *retrieval = m_codes.get();
    // The codes of the hits, each with the number of its hits; the window closed afterwards.
    const auto retrieved = [retrieval] {
        QMap<QString, int> codes;
        for (const RetrievalHit &hit : retrieval->Hits().hits())
            ++codes[hit.cells.value(1)];
        retrieval->reject();
        return codes;
    };
    bool acted = false;
    // The parameter hides the main window's variable of the same name: inside this handler, window
    // is the frequency dialog.
    WhenModal(u"CodeListDlg"_s, [&](QWidget *window) {
        acted = true;
        auto &dialog = *static_cast<TCodeListDlg *>(window);
        // Kept for the comparison further down, where the retrieval window must have just these
        // variables ticked.
        const QStringList variables = dialog.MemoList->checkedItems();
        QTest::mouseClick(dialog.SearchBtn, Qt::LeftButton);
        auto *pager = dialog.OfficePager;
        QTest::mouseClick(pager->tabBar(), Qt::LeftButton, {}, pager->tabBar()->tabRect(1).center());
        ASSERT_EQ(pager->currentIndex(), 1);

        // Nothing selected: nothing to retrieve.
        Q_EMIT dialog.CopyPopup->aboutToShow();
        ASSERT_TRUE(dialog.RetrieveSegments1->isVisible());
        EXPECT_FALSE(dialog.RetrieveSegments1->isEnabled());

        // Two rows of the table clicked, the second with Ctrl.
        QMap<QString, int> counted;
        QTableView *grid = dialog.VCodeList;
        for (const QString &code : {u"Harvest"_s, u"Belonging"_s}) {
            // The search covers the code column and stops after one match, so the size check
            // proves that the code is present, not that it is unique. The count is then read from
            // column 3 of the same row.
            const QModelIndexList found = grid->model()->match(grid->model()->index(0, 1), Qt::DisplayRole, code, 1,
                                                               Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << code.toStdString();
            counted[code] = grid->model()->index(found.first().row(), 3).data().toString().toInt();
            // The code was entered in the map just above, so the size is 1 for Harvest, a plain
            // click that starts the selection, and 2 for Belonging, where Ctrl adds the second row
            // to it.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton,
                              counted.size() == 1 ? Qt::KeyboardModifiers() : Qt::ControlModifier,
                              grid->visualRect(found.first()).center());
        }
        // More than one coding is needed, or a window that listed a code only once would pass
        // unnoticed.
        ASSERT_GT(counted.value(u"Harvest"_s), 1);
        Q_EMIT dialog.CopyPopup->aboutToShow();
        ASSERT_TRUE(dialog.RetrieveSegments1->isEnabled());
        dialog.RetrieveSegments1->trigger();
        settle();
        // The hits come on top of the modal frequency window, within reach, in its variables.
        ASSERT_TRUE(retrieval->isVisible());
        // The frequency dialog is modal and would block input to a plain window, so the retrieval
        // window has to be the active modal one to be usable.
        EXPECT_EQ(QApplication::activeModalWidget(), retrieval);
        QStringList searched;
        auto *documents = retrieval->findChild<QListWidget *>(u"MemoList"_s);
        for (int i = 0; i < documents->count(); ++i) {
            if (documents->item(i)->checkState() == Qt::Checked)
                searched.append(documents->item(i)->text());
        }
        EXPECT_EQ(searched, variables);
        EXPECT_EQ(retrieved(), counted) << "each coding the frequency counted is a hit";
        EXPECT_FALSE(retrieval->isModal()) << "closed, the window is no longer modal";
        EXPECT_EQ(QApplication::activeModalWidget(), window);

        // On the tree, its selected code.
        QTest::mouseClick(pager->tabBar(), Qt::LeftButton, {}, pager->tabBar()->tabRect(0).center());
        auto *tree = dialog.findChild<QTreeView *>(u"ElTree"_s);
        ASSERT_NE(tree, nullptr);
        // The codes lie below other items in the tree, hence the recursive match starting from the
        // first top-level index.
        const QModelIndexList belonging = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole,
                                                               u"Belonging"_s, 1, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(belonging.size(), 1);
        tree->setCurrentIndex(belonging.first());
        Q_EMIT dialog.CopyPopup->aboutToShow();
        ASSERT_TRUE(dialog.RetrieveSegments1->isEnabled());
        dialog.RetrieveSegments1->trigger();
        settle();
        // The map must hold this single entry, so hits of Harvest left from the retrieval before
        // would fail the comparison.
        EXPECT_EQ(retrieved(), (QMap<QString, int>{{u"Belonging"_s, counted.value(u"Belonging"_s)}}));
        dialog.reject();
    });
    command->trigger();
    settle();
    EXPECT_TRUE(acted);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

// Two visits to the window with a closing of the project in between. The first leaves hits behind
// on purpose, so that the second can show they are gone.
TEST_F(CodeRetrievalScenario, ANearConditionKeepsTheCodesInSightAndClosingTheProjectEmptiesTheWindow)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    int rowsShown = -1;
    bool tickedInSight = false;
    int hitsBefore = -1;
    WhenModal(u"CodeRetrieveDlg"_s, [&](QWidget *dialog) {
        // The last code ticked, then a "near" condition: the list grows no smaller than a usable list and
        // keeps the ticked code in sight.
        auto *codes = dialog->findChild<QListWidget *>(u"CodeList1"_s);
        // The list must be longer than the six rows asked for at the end, otherwise the scrolling
        // and the check of the height would prove little.
        ASSERT_GE(codes->count(), 8);
        QListWidgetItem *last = codes->item(codes->count() - 1);
        // Scrolled to first, because the rectangle clicked below is measured in the visible part
        // of the list.
        codes->scrollToItem(last);
        const QRect box = codes->visualItemRect(last);
        QTest::mouseClick(codes->viewport(), Qt::LeftButton, {}, QPoint(box.left() + box.height() / 2, box.center().y()));
        ASSERT_EQ(last->checkState(), Qt::Checked);
        QTest::mouseClick(dialog->findChild<QCheckBox *>(u"isIf"_s), Qt::LeftButton);
        dialog->findChild<QComboBox *>(u"Criteria"_s)->setCurrentIndex(int(CodingRelation::Near));
        check(dialog, u"CodeList2"_s, {u"Managers"_s, u"Colleagues"_s, u"Clients"_s});
        settle();
        ASSERT_TRUE(dialog->findChild<QWidget *>(u"ParameterGroup"_s)->isVisible());
        // Whole rows that fit, by integer division: 130 pixels at 20 a row give 6. The lower bound
        // of 1 prevents a division by zero or by the -1 Qt returns when there is no such row.
        rowsShown = codes->viewport()->height() / std::max(1, codes->sizeHintForRow(0));
        // The item's whole rectangle must lie inside the viewport; a row cut off at the edge does
        // not count as in sight.
        tickedInSight = codes->viewport()->rect().contains(codes->visualItemRect(last));
        keep(dialog, u"code_retrieval_near.png"_s);

        // A search of the first code alone leaves hits in the window.
        QTest::mouseClick(dialog->findChild<QCheckBox *>(u"isIf"_s), Qt::LeftButton);
        check(dialog, u"CodeList1"_s, {u"Workload"_s});
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"RunBtn"_s), Qt::LeftButton);
        settle();
        // Kept for the assertion after the dialog: only with hits here does the count of 0 after
        // the closing mean anything.
        hitsBefore = static_cast<TCodeRetrieveDlg *>(dialog)->HitCount();
        // At the window's first size every button of the hits page shows its caption whole.
        for (QToolButton *button : dialog->findChild<QWidget *>(u"Page2"_s)->findChildren<QToolButton *>()) {
            // Hidden buttons and those without text are passed over, as they have no caption that
            // could be cut off.
            if (button->isVisible() && !button->text().isEmpty()) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
            }
        }
        keep(dialog, u"code_retrieval_hits_page.png"_s);
        static_cast<QDialog *>(dialog)->reject();
    });
    window.findChild<QAction *>(u"CodeRetrieval1"_s)->trigger();
    settle();
    EXPECT_GE(rowsShown, 6);
    EXPECT_TRUE(tickedInSight);
    ASSERT_GT(hitsBefore, 0);

    // Project > Close, the same project opened again: the window starts afresh, and a new search offers
    // the Coding Table again.
    window.findChild<QAction *>(u"Close1"_s)->trigger();
    settle();
    ASSERT_TRUE(DataFile.isEmpty());
    EXPECT_EQ(m_codes->HitCount(), 0);
    // The project's path is queued before Open1 is triggered, since the file is asked for during
    // that call.
    answerer.answerFiles({QStringList{m_sample}});
    window.findChild<QAction *>(u"Open1"_s)->trigger();
    settle();
    // The starting values are the opposite of what is expected, so a handler that did not run
    // makes all three checks at the end fail.
    int hitsShown = -1;
    bool hitsPage = true;
    bool codingTable = false;
    WhenModal(u"CodeRetrieveDlg"_s, [&](QWidget *dialog) {
        hitsShown = static_cast<TCodeRetrieveDlg *>(dialog)->HitCount();
        // Read before the new search, which needs the second page for its hits.
        hitsPage = dialog->findChild<QTabWidget *>(u"Notebook"_s)->isTabEnabled(1);
        check(dialog, u"CodeList1"_s, {u"Workload"_s});
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"RunBtn"_s), Qt::LeftButton);
        settle();
        codingTable = dialog->findChild<QToolButton *>(u"DragBtn"_s)->isVisible();
        static_cast<QDialog *>(dialog)->reject();
    });
    window.findChild<QAction *>(u"CodeRetrieval1"_s)->trigger();
    settle();
    EXPECT_EQ(hitsShown, 0);
    EXPECT_FALSE(hitsPage);
    EXPECT_TRUE(codingTable);
}

// Under French, a Boolean variable added to the coded segments reads "Vrai"/"Faux" as in the main window's
// variables pane, in its column and in the rows of a grouping by it; the list saved to a file keeps the
// stored "True"/"False".
TEST_F(CodeRetrievalScenario, AddedBooleanValuesReadInTheInterfaceLanguageAndAreSavedAsStored)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    // Runs however the test is left, including by a failed ASSERT, so the French interface and the
    // global language number do not leak into the tests that follow.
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
    // The walk below moves the shared table's current record. It is noted here and restored
    // afterwards, otherwise the variables pane would show another case than the one compared.
    const int shownCase = table.recordNumber();
    for (bool more = table.first(); more && !table.eof(); more = table.next())
        remote.insert(table.recordNumber(), table.value(field).toBool());
    ASSERT_TRUE(table.gotoRecord(shownCase));
    settle();
    const auto french = [](bool value) { return value ? u"Vrai"_s : u"Faux"_s; };
    // Makes sure the main window itself reads French, so that the retrieval window is measured
    // against a display known to be translated.
    ASSERT_EQ(cell(u"REMOTE"_s), french(remote.value(shownCase)));

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString saved = out.filePath(u"segments.csv"_s);
    QMap<int, QString> shown;
    QStringList groupRows;
    WhenModal(u"CodeRetrieveDlg"_s, [&](QWidget *dialog) {
        // An ASSERT that fails inside the handler returns from it early; the guard still closes
        // the modal dialog, which would otherwise hold up the test.
        const auto close = qScopeGuard([dialog] { static_cast<QDialog *>(dialog)->reject(); });
        WhenModal(u"SelectTreeForm"_s, [](QWidget *window) {
            auto *form = static_cast<TSelectTreeForm *>(window);
            for (const QString &name : {u"Workload"_s, u"Stress"_s}) {
                const QList<QTreeWidgetItem *> items = form->Tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
                ASSERT_EQ(items.size(), 1) << name.toStdString();
                items.first()->setCheckState(0, Qt::Checked);
            }
            QTest::mouseClick(form->OkBtn, Qt::LeftButton);
        });
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"SpeedButton3"_s), Qt::LeftButton);
        settle();
        check(dialog, u"VarList"_s, {u"REMOTE"_s});
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"RunBtn"_s), Qt::LeftButton);
        settle();
        auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
        ASSERT_NE(grid, nullptr);
        const RetrievalHitModel &model = static_cast<TCodeRetrieveDlg *>(dialog)->Hits();
        ASSERT_GE(model.hitCount(), 2);
        const int column = model.HitColumnIndex(u"REMOTE"_s);
        ASSERT_GE(column, 0);
        // Keyed by record, so several hits of one case leave a single entry. The text is the one
        // displayed through the model, taken before the grouping is switched on.
        for (int row = 0; row < model.hitCount(); ++row)
            shown.insert(model.hit(row).locator.recordNumber, model.index(row, column).data().toString());

        // Grouped by the variable: each group's row names its value in French.
        auto *groupBy = dialog->findChild<QComboBox *>(u"GroupBy"_s);
        ASSERT_NE(groupBy, nullptr);
        const int remoteGroup = groupBy->findText(u"REMOTE"_s);
        ASSERT_GE(remoteGroup, 0);
        groupBy->setCurrentIndex(remoteGroup);
        settle();
        // The rows of the grid's model are walked and not those of the hit model, as the group
        // rows exist only there; the role tells them from the rows of hits.
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (grid->model()->index(row, 0).data(GroupedHitModel::GroupRowRole).toBool())
                groupRows.append(grid->model()->index(row, 0).data().toString());
        }
        keep(dialog, u"code_retrieval_boolean.png"_s);
        // Both answers are queued before the click on the save button: the file's path, and No to
        // the message that goes with the saving.
        answerer.answerFiles({QStringList{saved}});
        answerer.answerMessages({mrNo});
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"SaveBtn"_s), Qt::LeftButton);
        settle();
    });
    ASSERT_TRUE(trigger(u"CodeRetrieval1"_s));
    ASSERT_FALSE(shown.isEmpty());
    // Each displayed text is compared with the value stored for the same case, so a column
    // translated correctly but shifted to other rows would fail.
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        EXPECT_EQ(it.value(), french(remote.value(it.key()))) << "case " << it.key();
    ASSERT_FALSE(groupRows.isEmpty());
    for (const QString &row : std::as_const(groupRows))
        EXPECT_TRUE(row.startsWith(u"Vrai ("_s) || row.startsWith(u"Faux ("_s)) << row.toStdString();

    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    // Either word is enough, since the hits may all share one value. The next line excludes the
    // French words from the whole file, not just from one column.
    EXPECT_TRUE(written.contains(u"True"_s) || written.contains(u"False"_s)) << written.toStdString();
    EXPECT_FALSE(written.contains(u"Vrai"_s) || written.contains(u"Faux"_s)) << written.toStdString();
}
