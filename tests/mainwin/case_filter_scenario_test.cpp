// Case filtering and code filtering driven as a user drives them, on the sample project of the first run:
// Cases > Filter... keeps the women of the labelled variable GENDER, the case list shows only them, Text
// Retrieval finds hits only in their interviews, Ctrl+S, close and open again: the filter is still on and
// the dialog shows its row; "&Ignore" brings every case back. Cases > Code Filter... keeps the coded
// interviews through the field NO_CODES, which stays in the project. Set TESSERA_SCREENSHOT_DIR to keep
// pictures of the dialogs.

#include "retrieval_windows_fixture.h"

#include "analysis/code_filter.h"
#include "analysis/forms/case_filter_dlg.h"
#include "analysis/forms/text_retrieval_window.h"
#include "analysis/retrieval_hit_model.h"
#include "platform/table/dbf_table.h"
#include "platform/widgets/check_list_drop_down.h"
#include "store/project/case_filter_state.h"

#include <QDateEdit>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

// Each test opens the sample project anew, and the helpers find dialogs and widgets by object
// name, so a renamed widget makes a lookup fail at run time rather than break the build.
class CaseFilterScenario : public RetrievalWindowsFixture
{
protected:
    // The names the case list shows, sorted.
    QStringList listedCases() const
    {
        QStringList names;
        auto *list = m_window->findChild<QTreeWidget *>(u"RecordList"_s);
        EXPECT_NE(list, nullptr);
        for (QTreeWidgetItemIterator it(list); *it; ++it) {
            // A group heading has children and is passed over; only the leaves count as cases. The
            // text up to the first comma is kept, so "Lena, 41" would give "Lena".
            if ((*it)->childCount() == 0)
                names.append((*it)->text(0).section(u',', 0, 0).trimmed());   // "Name, age"
        }
        // Sorting makes the result independent of the tree's own order, so it can be compared with
        // the alphabetical lists in the tests.
        names.sort();
        return names;
    }

    QString caption() const
    {
        auto *band = m_window->findChild<QWidget *>(u"CaptionCase"_s);
        EXPECT_NE(band, nullptr);
        const auto labels = band->findChildren<QLabel *>();
        return labels.isEmpty() ? QString() : labels.first()->text();
    }

    // Every case's name by record number, read with no filter in force.
    QMap<int, QString> namesByRecord() const
    {
        QMap<int, QString> names;
        DbfTable &table = DM->Table1;
        // Record numbers start at 1, and a number that gotoRecord() cannot reach is left out of
        // the map. The walk moves the table's current record.
        for (int record = 1; record <= table.physicalRecordCount(); ++record) {
            if (table.gotoRecord(record))
                names.insert(record, table.asString(u"NAME"_s).trimmed());
        }
        return names;
    }

    // Runs Text Retrieval on all documents by sentences and gives the record numbers of the hits.
    QList<int> retrieve(QAction *command, const QString &expressionText)
    {
        // The steps below write into this local list by reference, which holds because trigger()
        // returns only after the dialog has been closed.
        QList<int> records;
        WhenModal(u"SearchDlg"_s, [&](QWidget *dialog) {
            auto *unit = dialog->findChild<QComboBox *>(u"SearchUnit"_s);
            auto *expression = dialog->findChild<QComboBox *>(u"ExpressionStr"_s);
            auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
            ASSERT_TRUE(unit && expression && grid);
            unit->setCurrentIndex(int(RetrievalUnit::Sentence));
            // The box may still hold the expression of an earlier search, and keyClicks() would
            // add to it.
            expression->lineEdit()->clear();
            QTest::keyClicks(expression->lineEdit(), expressionText);
            QTest::keyClick(expression->lineEdit(), Qt::Key_Return);
            settle();
            const auto *model = qobject_cast<const RetrievalHitModel *>(grid->model());
            ASSERT_NE(model, nullptr);
            // The numbers are copied out while the dialog is open. A case with several hits
            // appears several times, so callers collect the names in a set or check each entry.
            for (const RetrievalHit &hit : model->hits())
                records.append(hit.locator.recordNumber);
            static_cast<QDialog *>(dialog)->reject();
        });
        command->trigger();
        settle();
        return records;
    }

    // Takes the project through the disk, so the state checked afterwards comes from the reopened
    // package and not from memory. An ASSERT that fails here ends the helper only, and the test
    // goes on with its own checks.
    void saveCloseAndOpen(ScriptedAnswerer &answerer)
    {
        // Keys sent to an inactive window may not reach its shortcuts, so the window is made
        // active and waited for before Ctrl+S.
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        KeyChord(m_window.get(), Qt::Key_S, Qt::ControlModifier);
        settle();
        m_window->findChild<QAction *>(u"Close1"_s)->trigger();
        settle();
        ASSERT_TRUE(DataFile.isEmpty());
        answerer.answerFiles({QStringList{m_sample}});
        m_window->findChild<QAction *>(u"Open1"_s)->trigger();
        settle();
        ASSERT_FALSE(DataFile.isEmpty());
        answerer.clear();   // the project's description shown at opening
    }
};

// Ticks the value list's item of that text as a click in its opened list does.
void tickValue(CheckListDropDown *values, const QString &text)
{
    values->showPopup();
    QListWidget *list = values->list();
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // The item's rectangle is in viewport coordinates and lies outside the visible part when the
    // list is scrolled away from it, so the item is brought into view before its centre is taken.
    list->scrollToItem(found.first());
    const QPoint centre = list->visualItemRect(found.first()).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre);
    values->hidePopup();
}

} // namespace

TEST_F(CaseFilterScenario, AFilterOnALabelledVariableHoldsForTheListAndRetrievalAndSurvivesReopening)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    const QStringList everyone{u"Amara"_s, u"Ingrid"_s, u"Lena"_s, u"Ruben"_s, u"Tomasz"_s};
    ASSERT_EQ(listedCases(), everyone);
    const QMap<int, QString> names = namesByRecord();
    auto *filterCommand = window.findChild<QAction *>(u"Filter1"_s);
    auto *retrieval = window.findChild<QAction *>(u"Textretrieval1"_s);
    ASSERT_TRUE(filterCommand && retrieval);
    ASSERT_TRUE(filterCommand->isEnabled());

    // Unfiltered, the interviews of men and women alike talk of work.
    QSet<QString> hitCases;
    // A set, because one interview can give several hits. Tomasz and Ingrid both have to be in it,
    // or the filtered search further down would prove nothing about leaving Tomasz out.
    for (const int record : retrieve(retrieval, u"work*"_s))
        hitCases.insert(names.value(record));
    ASSERT_TRUE(hitCases.contains(u"Tomasz"_s) && hitCases.contains(u"Ingrid"_s));

    QString preview;
    WhenModal(u"SimpleQuery"_s, [&](QWidget *dialog) {
        auto *variable = dialog->findChild<QComboBox *>(u"Var1"_s);
        auto *op = dialog->findChild<QComboBox *>(u"Operator1"_s);
        auto *values = dialog->findChild<CheckListDropDown *>(u"ValueList1"_s);
        auto *criteria = dialog->findChild<QComboBox *>(u"Criteria1"_s);
        auto *variable2 = dialog->findChild<QComboBox *>(u"Var2"_s);
        auto *apply = dialog->findChild<QPushButton *>(u"OKBtn"_s);
        ASSERT_TRUE(variable && op && values && criteria && variable2 && apply);
        EXPECT_EQ(variable->itemText(0), u"<none>"_s);
        // -1 is "not found": the case id is not offered as a variable to filter by.
        EXPECT_EQ(variable->findText(u"R3C_N0"_s), -1);
        EXPECT_FALSE(variable2->isEnabled());
        variable->setCurrentIndex(variable->findText(u"GENDER"_s));
        // A labelled number offers its labels, not a box to type in.
        EXPECT_EQ(op->count(), 4);
        EXPECT_FALSE(values->isHidden());
        EXPECT_TRUE(criteria->isHidden());
        op->setCurrentIndex(op->findText(u"equals"_s));
        tickValue(values, u"Woman"_s);
        EXPECT_EQ(values->checkListText(), u"[Woman]"_s);
        EXPECT_TRUE(variable2->isEnabled()) << "a complete row opens the next";
        preview = dialog->findChild<QLabel *>(u"FilterPreview"_s)->text();
        keep(dialog, u"case_filter_dialog.png"_s);
        QTest::mouseClick(apply, Qt::LeftButton);
    });
    // The command is given by its shortcut here, which needs the active window; the dialog's steps
    // had to be registered before the chord opens it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    KeyChord(&window, Qt::Key_F, Qt::AltModifier);   // "&Filter..." is Alt+F
    settle();
    EXPECT_EQ(preview, u"Cases shown: GENDER equals Woman"_s);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(listedCases(), (QStringList{u"Amara"_s, u"Ingrid"_s}));
    EXPECT_EQ(caption(), u" CASES: (Filtered: 2/5)"_s);
    keep(&window, u"case_filter_list.png"_s);

    // Text Retrieval walks only the cases the filter shows.
    const QList<int> filteredHits = retrieve(retrieval, u"work*"_s);
    ASSERT_FALSE(filteredHits.isEmpty());
    for (const int record : filteredHits)
        EXPECT_TRUE(names.value(record) == u"Ingrid"_s || names.value(record) == u"Amara"_s) << record;

    saveCloseAndOpen(answerer);
    EXPECT_EQ(listedCases(), (QStringList{u"Amara"_s, u"Ingrid"_s}));
    EXPECT_EQ(caption(), u" CASES: (Filtered: 2/5)"_s);

    // The dialog shows the row it was left with; "&Ignore" switches the filter off.
    QString shownVariable;
    QString shownValues;
    WhenModal(u"SimpleQuery"_s, [&](QWidget *dialog) {
        shownVariable = dialog->findChild<QComboBox *>(u"Var1"_s)->currentText();
        shownValues = dialog->findChild<CheckListDropDown *>(u"ValueList1"_s)->checkListText();
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"BitBtn2"_s), Qt::LeftButton);
    });
    filterCommand->trigger();
    settle();
    EXPECT_EQ(shownVariable, u"GENDER"_s);
    EXPECT_EQ(shownValues, u"[Woman]"_s);
    EXPECT_EQ(DM->CaseFilter.expression(), QString());
    EXPECT_EQ(listedCases(), everyone);
    EXPECT_EQ(caption(), u" CASES:"_s);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();

    // Off is kept too.
    saveCloseAndOpen(answerer);
    EXPECT_EQ(listedCases(), everyone);
}

TEST_F(CaseFilterScenario, TheCodeFilterKeepsTheCodedInterviewsAndItsCountsStayAVariable)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    // The sample must not have the field yet, or its presence later would not show that the code
    // filter made it.
    ASSERT_FALSE(DM->Table1.hasField(u"NO_CODES"_s));
    const QMap<int, QString> names = namesByRecord();
    QMap<QString, int> counts;
    DbfTable &table = DM->Table1;
    // The expected counts are worked out from the stored interviews, not read from NO_CODES, which
    // does not exist yet.
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        ASSERT_TRUE(table.gotoRecord(it.key()));
        counts.insert(it.value(), StoredCodingCount(table.blob(table.fieldIndex(u"INTERVIEW"_s)), {CoderName, true}));
    }
    // "has more than" the fewest codings of an interview keeps the others.
    const int fewest = *std::min_element(counts.cbegin(), counts.cend());
    // A smallest count of 0 would leave that interview in the list under "is uncoded", which is
    // expected below to show no case.
    ASSERT_GT(fewest, 0) << "every interview of the sample is coded";
    // The map runs through its keys in order, so this list comes out sorted by name like
    // listedCases() and the two can be compared directly.
    QStringList coded;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > fewest)
            coded.append(it.key());
    }
    // The filter has to keep some cases and drop others; with none or all of them passing, the
    // checks below could not tell a working filter from one that does nothing.
    ASSERT_FALSE(coded.isEmpty());
    ASSERT_LT(coded.size(), names.size());

    // condition is the row of the condition list: 0 is "is uncoded" and 3 is "has more than".
    // apply picks OKBtn; without it BitBtn2, the Ignore button, is clicked after the same fields
    // are filled in.
    const auto codeFilter = [&](int condition, int number, bool apply) {
        WhenModal(u"CodeFilteringDlg"_s, [&](QWidget *dialog) {
            auto *variable = dialog->findChild<QComboBox *>(u"Var1"_s);
            auto *conditions = dialog->findChild<QComboBox *>(u"ConditionList"_s);
            ASSERT_TRUE(variable && conditions);
            EXPECT_EQ(variable->currentText(), u"INTERVIEW"_s);
            conditions->setCurrentIndex(condition);
            auto *spin = dialog->findChild<QSpinBox *>(u"NbCodes"_s);
            ASSERT_NE(spin, nullptr);
            // Conditions 0 and 1 take no number and hide the spin box; from 2 on it is shown.
            EXPECT_EQ(spin->isHidden(), condition < 2);
            spin->setValue(number);
            keep(dialog, u"code_filter_dialog.png"_s);
            QTest::mouseClick(dialog->findChild<QPushButton *>(apply ? u"OKBtn"_s : u"BitBtn2"_s), Qt::LeftButton);
        });
        window.findChild<QAction *>(u"Codefilter1"_s)->trigger();
        settle();
    };

    codeFilter(0, 0, true);        // "is uncoded": every interview is coded, no case is left
    EXPECT_TRUE(listedCases().isEmpty());
    codeFilter(3, fewest, true);   // "has more than" replaces it
    EXPECT_EQ(listedCases(), coded);
    EXPECT_TRUE(DM->Table1.hasField(u"NO_CODES"_s));
    EXPECT_NE(FindVarInfo(u"NO_CODES"_s), nullptr);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();

    saveCloseAndOpen(answerer);
    EXPECT_TRUE(DM->Table1.hasField(u"NO_CODES"_s));
    EXPECT_EQ(listedCases(), coded);
    EXPECT_EQ(caption(), u" CASES: (Filtered: %1/%2)"_s.arg(coded.size()).arg(names.size()));

    codeFilter(3, fewest, false);   // "&Ignore"
    EXPECT_EQ(listedCases().size(), names.size());
    EXPECT_EQ(caption(), u" CASES:"_s);
}

namespace {

// What the first filter row must offer for one variable of the sample: the operators in their
// order and the object name of the one value control shown.
struct RowKindCase
{
    const char *variable;
    QStringList operators;
    const char *valueControl;   // the row's control shown for a value; '' for none
};

} // namespace

TEST_F(CaseFilterScenario, EachVariableTypeOffersItsOperatorsAndItsValueControl)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    // Shared by INTDATE and JOBYEARS: dates and unlabelled numbers are compared alike, while
    // GENDER, a labelled number, gets only the four operators that need no order.
    const QStringList numbers{u"equals"_s, u"does not equal"_s, u"is greater than"_s, u"is lower than"_s,
                              u"is greater or equal to"_s, u"is lower or equal to"_s, u"is empty"_s, u"is not empty"_s};
    const QList<RowKindCase> cases{
        {"NAME", {u"contains"_s, u"does not contain"_s, u"is empty"_s, u"is not empty"_s}, "Criteria1"},
        {"REMOTE", {u"is true"_s, u"is false"_s}, ""},
        {"INTDATE", numbers, "Date1"},
        {"GENDER", {u"equals"_s, u"does not equal"_s, u"is empty"_s, u"is not empty"_s}, "ValueList1"},
        {"JOBYEARS", numbers, "Criteria1"},
        {"INTERVIEW", {u"is empty"_s, u"is not empty"_s}, ""},
    };
    // Shown directly and without a modal loop, so the test works on it in a straight line and
    // closes it itself at the end.
    SimpleQuery->show();
    settle();
    auto *variable = SimpleQuery->findChild<QComboBox *>(u"Var1"_s);
    auto *op = SimpleQuery->findChild<QComboBox *>(u"Operator1"_s);
    ASSERT_TRUE(variable && op);
    for (const RowKindCase &c : cases) {
        const QString name = QString::fromLatin1(c.variable);
        variable->setCurrentIndex(variable->findText(name));
        QStringList offered;
        for (int i = 0; i < op->count(); ++i)
            offered.append(op->itemText(i));
        EXPECT_EQ(offered, c.operators) << c.variable;
        EXPECT_EQ(op->currentIndex(), -1) << c.variable << ": no operator is chosen for the user";
        for (const char *control : {"Criteria1", "ValueList1", "Date1"}) {
            auto *widget = SimpleQuery->findChild<QWidget *>(QString::fromLatin1(control));
            // The comparison is true for the named control only, so one check covers both sides:
            // the right one is shown and the other two are hidden. For '' nothing matches and all
            // three have to be hidden.
            EXPECT_EQ(!widget->isHidden(), qstrcmp(control, c.valueControl) == 0) << c.variable << " " << control;
        }
        // "is empty" needs no value: the value control goes and the row is complete.
        op->setCurrentIndex(op->findText(u"is empty"_s));
        // REMOTE has no "is empty": findText() gives -1, the box is left without a choice and the
        // checks are passed over.
        if (op->currentIndex() >= 0) {
            for (const char *control : {"Criteria1", "ValueList1", "Date1"})
                EXPECT_TRUE(SimpleQuery->findChild<QWidget *>(QString::fromLatin1(control))->isHidden()) << c.variable;
            EXPECT_TRUE(SimpleQuery->findChild<QComboBox *>(u"Var2"_s)->isEnabled()) << c.variable;
        }
    }
    variable->setCurrentIndex(0);
    EXPECT_FALSE(op->isEnabled());
    EXPECT_FALSE(SimpleQuery->findChild<QComboBox *>(u"Var2"_s)->isEnabled());
    SimpleQuery->reject();
}

TEST_F(CaseFilterScenario, RowsOfEveryKindJoinedByAndAndOrPassTheirCases)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    auto *filterCommand = window.findChild<QAction *>(u"Filter1"_s);
    // Picks variable and operator of one row. The row must be enabled, so rows are filled from 1
    // upwards, each complete before the next is chosen.
    const auto choose = [](QWidget *dialog, int row, const QString &variable, const QString &op) {
        auto *variableBox = dialog->findChild<QComboBox *>(u"Var%1"_s.arg(row));
        auto *opBox = dialog->findChild<QComboBox *>(u"Operator%1"_s.arg(row));
        ASSERT_TRUE(variableBox && opBox);
        ASSERT_TRUE(variableBox->isEnabled()) << row;
        variableBox->setCurrentIndex(variableBox->findText(variable));
        opBox->setCurrentIndex(opBox->findText(op));
    };
    // The word belongs to the row it leads into: join(dialog, 2, "AND") sits between rows 1 and 2.
    const auto join = [](QWidget *dialog, int row, const QString &word) {
        auto *box = dialog->findChild<QComboBox *>(u"Bool%1"_s.arg(row));
        box->setCurrentIndex(box->findText(word));
    };
    const auto type = [](QWidget *dialog, int row, const QString &text) {
        auto *criteria = dialog->findChild<QComboBox *>(u"Criteria%1"_s.arg(row));
        criteria->lineEdit()->clear();
        QTest::keyClicks(criteria->lineEdit(), text);
    };
    // Fills the dialog from scratch, applies it and gives back the preview as it stood before OK.
    // The rows are emptied from 4 down to 1, so no row is reset after the one it depends on has
    // already closed it.
    const auto run = [&](const std::function<void(QWidget *)> &fill) {
        QString preview;
        WhenModal(u"SimpleQuery"_s, [&](QWidget *dialog) {
            // Start from empty rows.
            for (int row = 4; row >= 1; --row)
                dialog->findChild<QComboBox *>(u"Var%1"_s.arg(row))->setCurrentIndex(0);
            fill(dialog);
            preview = dialog->findChild<QLabel *>(u"FilterPreview"_s)->text();
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"OKBtn"_s), Qt::LeftButton);
        });
        filterCommand->trigger();
        settle();
        return preview;
    };

    // A date: interviews after the 10th of February.
    run([&](QWidget *dialog) {
        // The comparison is strict: an interview held on the 10th itself does not pass.
        choose(dialog, 1, u"INTDATE"_s, u"is greater than"_s);
        dialog->findChild<QDateEdit *>(u"Date1"_s)->setDate(QDate(2024, 2, 10));
    });
    EXPECT_EQ(listedCases(), (QStringList{u"Amara"_s, u"Lena"_s, u"Ruben"_s}));

    // "is true" completes a row alone; a typed number with a decimal comma; AND binds before OR:
    // REMOTE is true AND JOBYEARS < 5, OR NAME contains "en" = Tomasz, then Ruben and Lena.
    const QString preview = run([&](QWidget *dialog) {
        // Rows 1 and 2 form one group and row 3 the other. Lena and Ruben pass by the "en" in
        // their names, and Tomasz, whose name lacks it, can only pass by REMOTE and JOBYEARS
        // together. The preview shows the number as it was typed, with its comma.
        choose(dialog, 1, u"REMOTE"_s, u"is true"_s);
        join(dialog, 2, u"AND"_s);
        choose(dialog, 2, u"JOBYEARS"_s, u"is lower than"_s);
        type(dialog, 2, u"5,5"_s);
        join(dialog, 3, u"OR"_s);
        choose(dialog, 3, u"NAME"_s, u"contains"_s);
        type(dialog, 3, u"en"_s);
    });
    EXPECT_EQ(preview, u"Cases shown: (REMOTE is true AND JOBYEARS is lower than 5,5) OR NAME contains \"en\""_s);
    EXPECT_EQ(listedCases(), (QStringList{u"Lena"_s, u"Ruben"_s, u"Tomasz"_s}));

    // A quote in a text is a character to look for, never part of the expression.
    run([&](QWidget *dialog) {
        // No name contains these characters, so reading them literally keeps all five cases.
        choose(dialog, 1, u"NAME"_s, u"does not contain"_s);
        type(dialog, 1, u"') OR ('x"_s);
    });
    EXPECT_EQ(listedCases().size(), 5);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();

    // A number that does not read is told, and the filter in force stays.
    bool stayedOpen = false;
    // run() is not used here, as the dialog has to survive the click on OK and be closed by the
    // test.
    WhenModal(u"SimpleQuery"_s, [&](QWidget *dialog) {
        choose(dialog, 1, u"JOBYEARS"_s, u"equals"_s);
        type(dialog, 1, u"4 OR JOBYEARS>0"_s);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"OKBtn"_s), Qt::LeftButton);
        // Noted between the click and reject(), since reject() hides the dialog in either case and
        // is needed to let the command return.
        stayedOpen = dialog->isVisible();
        static_cast<QDialog *>(dialog)->reject();
    });
    filterCommand->trigger();
    settle();
    EXPECT_TRUE(stayedOpen) << "the dialog stays open to mend the row";
    EXPECT_EQ(answerer.texts().size(), 1);
    EXPECT_EQ(listedCases().size(), 5);
}

TEST_F(CaseFilterScenario, TheCaseFilterKeepsTheCodeFilterJoinedAndIgnoreLeavesItAlone)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    // The code filter first: interviews with more codings than the fewest.
    WhenModal(u"CodeFilteringDlg"_s, [&](QWidget *dialog) {
        dialog->findChild<QComboBox *>(u"ConditionList"_s)->setCurrentIndex(3);
        // With 0 the condition holds for every interview of the sample, so the five cases remain
        // listed while a filter is in force.
        dialog->findChild<QSpinBox *>(u"NbCodes"_s)->setValue(0);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"OKBtn"_s), Qt::LeftButton);
    });
    window.findChild<QAction *>(u"Codefilter1"_s)->trigger();
    settle();
    const QString codeCondition = DM->CaseFilter.codeCondition;
    EXPECT_EQ(codeCondition, u"(NO_CODES > 0)"_s);

    const auto caseFilter = [&](bool apply) {
        WhenModal(u"SimpleQuery"_s, [&](QWidget *dialog) {
            auto *variable = dialog->findChild<QComboBox *>(u"Var1"_s);
            // The row is filled in for Ignore too; BitBtn2 has to drop it and not apply it.
            variable->setCurrentIndex(variable->findText(u"SECTOR"_s));
            auto *op = dialog->findChild<QComboBox *>(u"Operator1"_s);
            op->setCurrentIndex(op->findText(u"equals"_s));
            tickValue(dialog->findChild<CheckListDropDown *>(u"ValueList1"_s), u"Public sector"_s);
            QTest::mouseClick(dialog->findChild<QPushButton *>(apply ? u"OKBtn"_s : u"BitBtn2"_s), Qt::LeftButton);
        });
        window.findChild<QAction *>(u"Filter1"_s)->trigger();
        settle();
    };
    caseFilter(true);
    // The label "Public sector" is turned into its number, 1, and the case condition in its own
    // parentheses is joined to the code condition by AND, so a case must pass both.
    EXPECT_EQ(DM->CaseFilter.expression(), u"((SECTOR=1)) AND (NO_CODES > 0)"_s);
    EXPECT_EQ(listedCases(), (QStringList{u"Ingrid"_s, u"Lena"_s}));
    caseFilter(false);
    EXPECT_EQ(DM->CaseFilter.expression(), codeCondition);
    EXPECT_EQ(listedCases().size(), 5);
    // All five cases pass, yet the caption still says Filtered, as the code condition stays in
    // force after Ignore.
    EXPECT_EQ(caption(), u" CASES: (Filtered: 5/5)"_s);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();
}
