/*
 * Drives the main window over a real table in a temporary directory and checks what its widgets
 * show: the case list, the data grid, the status text and the document editor. A test first adds
 * its cases, then opens the window, and from there clicks buttons or calls the controllers and
 * reads back the current record. The window, the data module and a number of globals for paths,
 * rights and modes share one state, so the fixture sets those globals before each test and puts
 * rights and locale back afterwards. Edits are followed further, through moves between cases and
 * tabs and into the closed and reopened table.
 */
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"

#include "mainwin/forms/layout_widgets.h"

#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/user_prompt.h"
#include "store/project/variables.h"

#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// An absent score or truth value is not written at all, so the field stays without a value, and an
// empty document string leaves the document column alone.
struct CaseValues
{
    QString name;
    std::optional<double> score;
    std::optional<bool> ok;
    QString documentRtf;
};

// The case table lies open in the data module, as a project's opening leaves it, under a window not shown.
class CaseWindowTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the steps below already use the directory and the data
        // module, which this class does not declare.
        WindowFixture::SetUp();
        m_savedLocale = QLocale();
        // The expected texts, such as 2.50 with a decimal point, depend on the default locale, so
        // it is fixed here and the earlier one is kept for TearDown.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        StartupShortDateFormat = u"M/d/yyyy"_s;
        // One character per right, with 1 meaning granted. A test takes a right away by writing 0
        // at its index.
        RightsString = QString(kRightsLength, u'1');
        DataFile = m_dir.filePath(u"TesseraProj.DBF"_s);
        SettingsFile = m_dir.filePath(u"TesseraProj.nvj"_s);
        QFile settings(SettingsFile);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // The section holds no entries yet, so a project starts without a description or a
        // grouping; a test that needs them rewrites the file.
        settings.write("[OPTIONS]\r\n");
        settings.close();
        FastBrowsingMode = ScanningCases = AppendingCases = false;
        QString error;
        // Six columns. The binary DOC and the memo NOTE are the two that appear as document tabs,
        // in this order, and R3C_N0 gets no row in the grid.
        ASSERT_TRUE(CreateTable(DataFile,
                                u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;SCORE,DOUBLE,8,1,NULL;OK,L,1,0,NULL;"
                                u"DOC,BINARY,10,0;NOTE,M,10,0,NULL;"_s,
                                &error))
            << error.toStdString();
        ASSERT_TRUE(m_dm->Table1.open(DataFile)) << m_dm->Table1.lastError().toStdString();
    }

    void TearDown() override
    {
        // The base is torn down before the globals are reset. The rights need resetting here
        // because they outlive the fixture object.
        WindowFixture::TearDown();
        RightsString = QString(kRightsLength, u'1');
        QLocale::setDefault(m_savedLocale);
    }

    // Record numbers follow the order of the list, starting at 1 in the fresh table. A failed
    // assertion leaves only this function, not the calling test, so look at the first failure
    // reported.
    void addCases(const QList<CaseValues> &cases)
    {
        DbfTable &table = m_dm->Table1;
        for (const CaseValues &c : cases) {
            ASSERT_TRUE(table.append());
            ASSERT_TRUE(table.setValue(u"NAME"_s, c.name));
            if (c.score) {
                ASSERT_TRUE(table.setValue(u"SCORE"_s, *c.score));
            }
            if (c.ok) {
                ASSERT_TRUE(table.setValue(u"OK"_s, *c.ok));
            }
            if (!c.documentRtf.isEmpty()) {
                ASSERT_TRUE(table.setBlob(table.fieldIndex(u"DOC"_s), c.documentRtf.toUtf8()));
            }
            ASSERT_TRUE(table.post()) << table.lastError().toStdString();
        }
        // The variable structure is read once the rows are in. A test that changes an entry of
        // VariableList, such as value labels, has to do so after this call.
        ASSERT_TRUE(LoadVarStructure(table));
    }

    // The window over the project, as the open sequence leaves it.
    TMain &open(const QString &description, const QString &group, bool tree = true)
    {
        createWindow();
        // As the case descriptor dialog applies it: the list is rebuilt from its first case.
        m_window->ApplyCaseDescriptor(description, group, tree);
        m_window->ReadRecord(true);
        m_window->Document().FillDocumentList();
        return *m_window;
    }

    // The case list as lines: groups by their text, cases by their description, indented by depth.
    QStringList treeLines() const
    {
        QStringList lines;
        for (QTreeWidgetItemIterator it(part<QTreeWidget>(u"RecordList"_s)); *it; ++it) {
            // A tree item does not know its depth, so its parents are counted.
            int depth = 0;
            for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
                ++depth;
            // Descriptions begin with a blank of their own, so a case below one group shows three
            // blanks, two for the depth and one from its text.
            lines.append(QString(depth * 2, u' ') + (*it)->text(0));
        }
        return lines;
    }

    QString gridValue(const QString &name) const
    {
        // Looks the variable up by the name in column 0, as the tests should not depend on row
        // numbers, and returns column 1.
        for (int row = 0; row < part<QTableWidget>(u"DataGrid"_s)->rowCount(); ++row) {
            if (part<QTableWidget>(u"DataGrid"_s)->item(row, 0)->text() == name)
                return part<QTableWidget>(u"DataGrid"_s)->item(row, 1)->text();
        }
        // Differs from an empty string, which is a valid result for a missing value.
        return u"<no row>"_s;
    }

    int current() const { return m_dm->Table1.recordNumber(); }

    TnrDBWPRichText *memo() const { return part<TnrDBWPRichText>(u"TheMemo"_s); }
    // A click on one of the case navigation buttons (first, prior, next, last).
    void click(const QString &button) { part<QToolButton>(button)->click(); }

    QLocale m_savedLocale;
};

// The plain text is "Plain and bold text." with the bold word at positions 10 to 13; the tests on
// formatting and caret positions count on this.
const QString kRtfBold = u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Plain and {\\b bold} text.}"_s;

} // namespace

TEST_F(CaseWindowTest, GroupsByANumberInValueOrderWithTheDescriptor)
{
    addCases({{u"Ann"_s, 2.5, {}, {}}, {u"Bob"_s, -5, {}, {}}, {u"Cy"_s, 10, {}, {}}, {u"Di"_s, 2.5, {}, {}},
              {u"Ed"_s, {}, {}, {}}});
    TMain &window = open(u"{NAME} #{CASENUM}"_s, u"SCORE\t<none>"_s);
    // The groups follow the numbers, not their texts: -5, 2.5, 10. Ed has no score and comes first
    // under (missing), while Ann and Di share 2.50 in record order.
    EXPECT_EQ(treeLines(), (QStringList{u"(missing)"_s, u"   Ed #5"_s, u"-5.00"_s, u"   Bob #2"_s, u"2.50"_s,
                                        u"   Ann #1"_s, u"   Di #4"_s, u"10.00"_s, u"   Cy #3"_s}));
    EXPECT_EQ(part<SectionCaption>(u"CaptionCase"_s)->label()->text(), u" CASES:"_s);
    // The first case of the list is current and shown.
    EXPECT_EQ(current(), 5);
    // The first figure is the record number, not the place in the list: Ed heads the list but is
    // record 5.
    EXPECT_EQ(part<QLabel>(u"StatusPanel1"_s)->text(), u"5 / 5"_s);
    EXPECT_EQ(window.GetDesc(), u" Ed #5"_s);
}

TEST_F(CaseWindowTest, ReopeningTheTableReadsTheDescriptorOfTheProject)
{
    addCases({{u"Ann"_s, 1, {}, kRtfBold}, {u"Bob"_s, 2, {}, {}}});
    QFile settings(SettingsFile);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The main grouping variable is gone: the secondary one takes its place.
    settings.write("[OPTIONS]\r\nDescription=<{NAME}>\r\nGroup=GONE\tNAME\r\nCase Tree=1\r\n");
    // Closing writes out the buffered text, which has to be on disk before the window reads the
    // settings.
    settings.close();
    createWindow();
    m_window->ReopenDataFile();
    EXPECT_EQ(treeLines(), (QStringList{u"Ann"_s, u"   <Ann>"_s, u"Bob"_s, u"   <Bob>"_s}));
    EXPECT_EQ(m_window->CurrentDocumentVariable(), u"DOC"_s);
    EXPECT_EQ(memo()->toPlainText(), u"Plain and bold text."_s);
    EXPECT_EQ(gridValue(u"NAME"_s), u"Ann"_s);
}

TEST_F(CaseWindowTest, GroupsByBooleanAndStringOnTwoLevels)
{
    addCases({{u"B"_s, {}, true, {}}, {u"A"_s, {}, false, {}}, {u"B"_s, {}, false, {}}, {u"A"_s, {}, true, {}}});
    open(u"Case #{CASENUM}"_s, u"OK\tNAME"_s);
    EXPECT_TRUE(m_answerer.texts().isEmpty());   // the index takes the grouping without complaint
    // Each truth value opens its own A and B. Under False these hold records 2 and 3, under True
    // records 4 and 1, so the record order is broken up by both levels.
    EXPECT_EQ(treeLines(), (QStringList{u"False"_s, u"  A"_s, u"     Case #2"_s, u"  B"_s, u"     Case #3"_s,
                                        u"True"_s, u"  A"_s, u"     Case #4"_s, u"  B"_s, u"     Case #1"_s}));
}

TEST_F(CaseWindowTest, AFilterThatMatchesNothingShowsAnEmptyListAndTheCounts)
{
    addCases({{u"Ann"_s, 1, {}, {}}, {u"Bob"_s, 2, {}, {}}, {u"Cy"_s, 3, {}, {}}});
    // The window is created without the open helper, because the filter must be in place before
    // the list is first loaded.
    createWindow();
    DM->CaseFilter.caseExpression = u"SCORE > 100"_s;
    m_window->FastReopenDataFile();
    m_window->LoadRecordList(0);
    EXPECT_EQ(part<QTreeWidget>(u"RecordList"_s)->topLevelItemCount(), 0);
    EXPECT_EQ(part<SectionCaption>(u"CaptionCase"_s)->label()->text(), u" CASES: (Filtered: 0/3)"_s);

    // Created only now, so that its texts hold just the message caused by the broken condition.
    ScriptedAnswerer answerer;
    DM->CaseFilter.caseExpression = u"SCORE >"_s;
    m_window->LoadRecordList(0);
    EXPECT_EQ(answerer.texts(), QStringList{u"Current filter condition is not valid!"_s});
    // A condition that cannot be evaluated is dropped from the filter state, not just reported,
    // and so the list returns to its 3 cases and the caption loses its counts.
    EXPECT_TRUE(DM->CaseFilter.expression().isEmpty());
    EXPECT_EQ(part<QTreeWidget>(u"RecordList"_s)->topLevelItemCount(), 3);
    EXPECT_EQ(part<SectionCaption>(u"CaptionCase"_s)->label()->text(), u" CASES:"_s);
}

TEST_F(CaseWindowTest, TheGridShowsLabelsMissingValuesAndDocumentMarks)
{
    // Bob's score is written explicitly as the missing number, unlike a score that is left out;
    // the grid must show it as empty too.
    addCases({{u"Ann"_s, 1, true, kRtfBold}, {u"Bob"_s, MissingFloat, {}, {}}});
    // Set between adding the cases and opening the window, so that the first fill of the grid
    // already finds the label. Ann's score of 1 then reads Low.
    VariableList[m_dm->Table1.fieldIndex(u"SCORE"_s)].ValueLabels = {u"1 = 'Low'"_s};
    open(u"Case #{CASENUM}"_s, QString());
    EXPECT_EQ(part<QTableWidget>(u"DataGrid"_s)->rowCount(), 5);   // the case id is no row
    EXPECT_EQ(gridValue(u"NAME"_s), u"Ann"_s);
    EXPECT_EQ(gridValue(u"SCORE"_s), u"Low"_s);
    EXPECT_EQ(gridValue(u"OK"_s), u"True"_s);
    // Capitals mark a document with content, small letters an empty one, as Bob's row shows
    // further down.
    EXPECT_EQ(gridValue(u"DOC"_s), u"[DOCUMENT]"_s);
    EXPECT_EQ(gridValue(u"NOTE"_s), u"[memo]"_s);
    click(u"NextCaseBtn"_s);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(gridValue(u"SCORE"_s), QString());
    EXPECT_EQ(gridValue(u"OK"_s), QString());
    EXPECT_EQ(gridValue(u"DOC"_s), u"[document]"_s);
}

TEST_F(CaseWindowTest, NavigationFollowsTheListOrder)
{
    addCases({{u"C"_s, {}, {}, {}}, {u"A"_s, {}, {}, {}}, {u"B"_s, {}, {}, {}}});
    // Tree and flat list must step through the cases alike. The names C, A, B in records 1 to 3
    // give the order 2, 3, 1 in both.
    for (const bool tree : {true, false}) {
        SCOPED_TRACE(tree ? "tree" : "list");
        TMain &window = open(u"{NAME}"_s, u"NAME\t"_s, tree);
        EXPECT_EQ(window.Cases().CaseListOrder(), (QList<int>{2, 3, 1}));
        EXPECT_EQ(current(), 2);
        // Record 2 is first in the list, so there is nothing before it, although record 1 precedes
        // it in the table.
        EXPECT_FALSE(part<QToolButton>(u"PriorCaseBtn"_s)->isEnabled());
        click(u"NextCaseBtn"_s);
        EXPECT_EQ(current(), 3);
        click(u"NextCaseBtn"_s);
        EXPECT_EQ(current(), 1);
        // Qt ignores a click on a disabled button, so the next click leaves the current case as it
        // is.
        EXPECT_FALSE(part<QToolButton>(u"NextCaseBtn"_s)->isEnabled());
        click(u"NextCaseBtn"_s);   // nothing after the last
        EXPECT_EQ(current(), 1);
        click(u"FirstCaseBtn"_s);
        EXPECT_EQ(current(), 2);
        click(u"LastcaseBtn"_s);
        EXPECT_EQ(current(), 1);
        click(u"PriorCaseBtn"_s);
        EXPECT_EQ(current(), 3);
        window.MoveToRecord(2);
        EXPECT_EQ(current(), 2);
        EXPECT_EQ(part<QLabel>(u"StatusPanel1"_s)->text(), u"2 / 3"_s);
    }
}

TEST_F(CaseWindowTest, AltStepsSkipCasesWithoutDocument)
{
    addCases({{u"A"_s, {}, {}, kRtfBold}, {u"B"_s, {}, {}, {}}, {u"C"_s, {}, {}, kRtfBold}, {u"D"_s, {}, {}, {}}});
    TMain &window = open(u"{NAME}"_s, QString());
    // Only records 1 and 3 have a document, so the step from 1 passes over 2.
    window.Cases().NextCaseSkipEmpty();
    EXPECT_EQ(current(), 3);
    window.Cases().NextCaseSkipEmpty();   // no document after: it stops at the end
    EXPECT_EQ(current(), 4);
    // Starts from record 4, where the last step ended, and finds the document of record 3 directly
    // before it.
    window.Cases().PriorCaseSkipEmpty();
    EXPECT_EQ(current(), 3);
}

TEST_F(CaseWindowTest, TheDocumentOfTheCaseIsShownWithItsFormatting)
{
    addCases({{u"A"_s, {}, {}, kRtfBold}, {u"B"_s, {}, {}, {}}});
    TMain &window = open(u"{NAME}"_s, QString());
    EXPECT_EQ(window.CurrentDocumentVariable(), u"DOC"_s);
    EXPECT_EQ(part<QTabBar>(u"TextList3"_s)->count(), 2);   // DOC and NOTE
    EXPECT_EQ(memo()->toPlainText(), u"Plain and bold text."_s);
    QTextCursor cursor(memo()->document());
    // The character format of a cursor is that of the character before it, here number 11, which
    // lies within the bold word at 10 to 13.
    cursor.setPosition(12);   // inside "bold"
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    click(u"NextCaseBtn"_s);
    EXPECT_TRUE(memo()->toPlainText().isEmpty());
}

TEST_F(CaseWindowTest, AnEditIsKeptAcrossAMoveAndAClose)
{
    addCases({{u"A"_s, {}, {}, kRtfBold}, {u"B"_s, {}, {}, {}}});
    open(u"{NAME}"_s, QString());
    memo()->moveCursor(QTextCursor::End);
    memo()->insertPlainText(u" Added."_s);
    click(u"NextCaseBtn"_s);
    EXPECT_EQ(current(), 2);
    EXPECT_TRUE(memo()->toPlainText().isEmpty());   // the other case's document is not touched
    // Case B had no document, so this edit also covers the first text written into an empty field.
    memo()->insertPlainText(u"New text of B"_s);
    click(u"PriorCaseBtn"_s);
    EXPECT_EQ(memo()->toPlainText(), u"Plain and bold text. Added."_s);
    // No caret move comes before this: after the case is loaded again the caret stands at the
    // start, so the text lands in front of "Plain".
    memo()->insertPlainText(u"Start. "_s);

    // Closing the table writes the pending edit; reading the files again shows both documents.
    ASSERT_TRUE(m_dm->Table1.close());
    ASSERT_TRUE(m_dm->Table1.open(DataFile));
    ASSERT_TRUE(m_dm->Table1.gotoRecord(1));
    // Read straight from the table and not from the editor, so the checks see what was stored.
    // They look for fragments because the formatting codes split the sentence around the bold
    // word.
    const QString first = QString::fromUtf8(m_dm->Table1.blob(m_dm->Table1.fieldIndex(u"DOC"_s)));
    EXPECT_TRUE(first.contains(u"Start. Plain and "_s));
    EXPECT_TRUE(first.contains(u"\\b"_s));
    EXPECT_TRUE(first.contains(u"text. Added."_s));
    ASSERT_TRUE(m_dm->Table1.gotoRecord(2));
    EXPECT_TRUE(QString::fromUtf8(m_dm->Table1.blob(m_dm->Table1.fieldIndex(u"DOC"_s))).contains(u"New text of B"_s));
}

TEST_F(CaseWindowTest, SwitchingTabsKeepsTheEditAndShowsTheMemo)
{
    addCases({{u"A"_s, {}, {}, kRtfBold}});
    TMain &window = open(u"{NAME}"_s, QString());
    memo()->moveCursor(QTextCursor::End);
    memo()->insertPlainText(u" More."_s);
    // The argument is the tab's index, 0 for DOC and 1 for NOTE. The controller is called
    // directly, without a click on the tab bar.
    window.Document().TextList2Change(1);
    EXPECT_EQ(window.CurrentDocumentVariable(), u"NOTE"_s);
    // The editor's save format follows the kind of field: the memo is kept as plain text, while
    // DOC holds rich text.
    EXPECT_EQ(memo()->saveFormat(), DocumentFormat::Ansi);
    memo()->insertPlainText(u"memo text"_s);
    window.Document().TextList2Change(0);
    EXPECT_EQ(memo()->toPlainText(), u"Plain and bold text. More."_s);
    // The memo's text is read from the table, which shows that leaving its tab handed the edit
    // over to the record.
    EXPECT_EQ(m_dm->Table1.asString(u"NOTE"_s), u"memo text"_s);
}

TEST_F(CaseWindowTest, CtrlDeleteNeedsTheRightAndAConfirmation)
{
    addCases({{u"A"_s, {}, {}, {}}, {u"B"_s, {}, {}, {}}, {u"C"_s, {}, {}, {}}});
    TMain &window = open(u"{NAME}"_s, QString(), false);
    window.MoveToRecord(2);
    ScriptedAnswerer answerer;

    // Without the right the key does nothing at all: no question appears and the 3 cases remain.
    RightsString[RightAddDeleteCases] = u'0';
    window.Cases().DeleteCaseKey();
    EXPECT_TRUE(answerer.texts().isEmpty());
    EXPECT_EQ(m_dm->Table1.recordCount(), 3);

    RightsString[RightAddDeleteCases] = u'1';
    // The answer is queued before the call, as the question is asked and answered while the key is
    // being handled.
    answerer.answerMessages({mrNo});
    window.Cases().DeleteCaseKey();
    EXPECT_EQ(answerer.texts(), QStringList{u"Delete 1 case"_s});
    EXPECT_EQ(m_dm->Table1.recordCount(), 3);

    answerer.answerMessages({mrYes});
    window.Cases().DeleteCaseKey();
    EXPECT_EQ(m_dm->Table1.recordCount(), 2);
    // The record number stays 2 but now means another case: with B gone, C moves from 3 to 2, and
    // the list order is numbered anew as 1, 2.
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(m_dm->Table1.asString(u"NAME"_s), u"C"_s);
    EXPECT_EQ(window.Cases().CaseListOrder(), (QList<int>{1, 2}));
}

TEST_F(CaseWindowTest, APositionKeptBeforeAWalkIsFoundAgain)
{
    addCases({{u"A"_s, {}, {}, kRtfBold}, {u"B"_s, {}, {}, {}}, {u"C"_s, {}, {}, kRtfBold}});
    TMain &window = open(u"{NAME}"_s, QString());
    window.MoveToRecord(3);
    QTextCursor caret = memo()->textCursor();
    // Any place other than the start or the end would do; 7 lies within the 20 characters of the
    // document, so it can be told from a caret that was merely reset.
    caret.setPosition(7);
    memo()->setTextCursor(caret);
    window.Project().SavePosition();
    window.MoveToRecord(1);   // a command walks through the cases
    // Moves the caret away as well as the record, so that the 7 found afterwards can come only
    // from the saved position.
    memo()->moveCursor(QTextCursor::End);
    window.Project().RestorePosition();
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(memo()->textCursor().position(), 7);
}
