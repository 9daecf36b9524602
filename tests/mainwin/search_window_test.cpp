// Find and Replace driven through the main window: the dialogs, the walk through the cases, Replace All
// from the current case on, and what the walk leaves behind.

#include "coding_window_fixture.h"
#include "mainwin/window/project_controller.h"

#include "mainwin/window/document_controller.h"
#include "store/forms/find_replace_dialogs.h"
#include "mainwin/forms/layout_widgets.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/editor/editor_text.h"
#include "platform/richtext/text_finder.h"
#include "platform/richtext/richtext_test_support.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace CodingFixture;

// Two different names, so that one document can hold two codings and a mix-up of their marks would
// show in its notation.
const QString Coding1 = u"Stress:45000&Tulip%^AbCdEfGh1-000"_s + Bar;
const QString Coding2 = u"Hours:45000&Tulip%^AbCdEfGh2-000"_s + Bar;

// A project whose cases' documents are given in the notation of BuildDocument ("[name>" a coding
// starts, "<name]" it ends, "|" a paragraph ends); a raw document is stored as given.
class SearchWindowTest : public CodingWindowFixture
{
protected:
    struct StoredCase
    {
        QString document;           // notation, or empty with raw bytes
        QByteArray raw;
    };

    // Writes a table and a settings file into a build folder and packs them into m_package. It
    // does not open the project; a test calls open() afterwards. It returns void because the
    // ASSERT macros need that.
    void buildCases(const QList<StoredCase> &cases)
    {
        const QString folder = m_dir.filePath(u"build/"_s);
        QDir().mkpath(folder);
        const QString table = folder + u"TesseraProj.DBF"_s;
        QString error;
        ASSERT_TRUE(CreateTable(table, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;DOC,BINARY,10,0;"_s, &error))
            << error.toStdString();
        DbfTable records;
        ASSERT_TRUE(records.open(table));
        for (int i = 0; i < cases.size(); ++i) {
            QByteArray stored = cases.at(i).raw;
            // Empty raw bytes select the notation, so a case with neither is stored as the RTF of
            // an empty document.
            if (stored.isEmpty()) {
                RichTextDocument document;
                BuildDocument(&document, cases.at(i).document);
                stored = WriteRtf(&document);
            }
            ASSERT_TRUE(records.append());
            // Keys count from 0 and names from 1: the first case is "^AAAAAAAA0", "Case 1" and
            // record 1. The key fills the ten characters of its field, so an index above 9 would
            // no longer fit.
            ASSERT_TRUE(records.setValue(u"R3C_N0"_s, u"^AAAAAAAA%1"_s.arg(i)));
            ASSERT_TRUE(records.setValue(u"NAME"_s, u"Case %1"_s.arg(i + 1)));
            ASSERT_TRUE(records.setBlob(records.fieldIndex(u"DOC"_s), stored));
            ASSERT_TRUE(records.post());
        }
        // The table and the settings file are both closed before packing, so that the package gets
        // their finished contents.
        records.close();
        QFile settings(folder + u"TesseraProj.NVJ"_s);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[OPTIONS]\r\nDescription=Case #{CASENUM}\r\n\r\n[CODES]\r\n" + Codebook);
        settings.close();
        const PackageSaveResult packed = PackNewProject(folder, m_package);
        ASSERT_TRUE(packed.ok) << packed.error.toStdString();
    }

    void goToCase(int record)
    {
        m_window->MoveToRecord(record);
        settle();
        ASSERT_EQ(DM->Table1.recordNumber(), record);
    }

    // Setting the position without keeping the anchor also drops any selection, so a search starts
    // from a bare caret.
    void caretAt(int position)
    {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(position);
        memo()->setTextCursor(cursor);
    }

    // Sets the Alt state before triggering the action, so that the real keyboard has no say. The
    // lambda copies altHeld because the hook outlives this call.
    TFindReplaceDlg &openDialog(bool replace, bool altHeld = false)
    {
        m_window->Document().testHookAltKeyHeldBy([altHeld] { return altHeld; });
        (replace ? action(u"Replacetext1"_s) : action(u"Searchtext1"_s))->trigger();
        settle();
        TFindReplaceDlg *dialog = replace ? replaceDialog() : findDialog();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog && dialog->isVisible());
        return *dialog;
    }

    // The document stored in the case, in the notation of BuildDocument.
    QString storedDocument(int record)
    {
        // Reading another case moves the table the window shows, so the current record is restored
        // and the window given time to follow before the caller looks at the editor again.
        const int current = DM->Table1.recordNumber();
        EXPECT_TRUE(DM->Table1.gotoRecord(record));
        const QByteArray stored = DM->Table1.blob(DM->Table1.fieldIndex(u"DOC"_s));
        EXPECT_TRUE(DM->Table1.gotoRecord(current));
        settle();
        RichTextDocument document;
        // An incomplete load gives a text that no expected notation equals, so the comparison
        // fails visibly instead of matching on a partial document.
        if (!LoadDocument(&document, stored, DocumentFormat::Rtf).complete)
            return u"(damaged)"_s;
        return Describe(&document);
    }

    // The Find and the Replace dialog, nullptr until first opened.
    TFindReplaceDlg *findDialog() const { return m_window->findChild<TFindReplaceDlg *>(u"dlgFind"_s); }
    TFindReplaceDlg *replaceDialog() const { return m_window->findChild<TFindReplaceDlg *>(u"dlgReplace"_s); }

    QString selection() const { return DbEditorText(memo()); }

    // The walk through the cases left nothing of its state behind.
    void expectWalkUndone() const
    {
        EXPECT_FALSE(FastBrowsingMode);
        EXPECT_FALSE(m_window->Document().IsMemoDisabled());
        EXPECT_FALSE(memo()->updatesSuspended());
        EXPECT_FALSE(DM->Table1.controlsDisabled());
        EXPECT_FALSE(memo()->isToolBarDetached());
        // Qt keeps override cursors on a stack, so a null here means that each one set has been
        // restored.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
};

// Records count from 1. Case 1 has "coding" with a mark inside it, case 2 has none of the searched
// texts, case 3 has a tab inside a hit, and case 4 has a hit that crosses a paragraph end. The
// word "zebra" is in none of them.
const QList<QString> FourCases = {
    u"Alpha one. The co["_s + Coding1 + u">ding<"_s + Coding1 + u"] starts here.|Second par"_s,
    u"nothing to see"_s,
    u"tab\there and one more one"_s,
    u"End.|Next line one"_s,
};

// One search: where it starts, what is typed, and where it must end. After a failed search
// foundRecord is the case the walk stopped on, which need not be the one it started in.
struct FindCase
{
    const char *name;
    bool altHeld;
    bool down;
    int record;            // the case the search starts in
    int caret;             // -1: at the end of its document; -2: the first hit selected
    QString what;          // as typed
    int foundRecord;
    QString selected;      // the selection afterwards, as DbEditorText reads it
    bool notFound;         // "Search string not found!" was shown
};

class SearchFindTable : public SearchWindowTest, public testing::WithParamInterface<FindCase> {};

TEST_P(SearchFindTable, FindsInTheShownDocumentThenThroughTheCases)
{
    const FindCase &c = GetParam();
    QList<StoredCase> cases;
    for (const QString &document : FourCases)
        cases.append({document, {}});
    buildCases(cases);
    open();
    goToCase(c.record);
    // Qt counts the final paragraph separator as a character, so the last valid caret position is
    // one less than the count.
    if (c.caret == -1)
        caretAt(memo()->document()->characterCount() - 1);
    else if (c.caret >= 0)
        caretAt(c.caret);
    else
        caretAt(0);
    TFindReplaceDlg &dialog = openDialog(false, c.altHeld);
    // The first hit is selected by a search of its own. The search upward that follows must not
    // settle for this same hit again.
    if (c.caret == -2) {
        dialog.FindEdit->setText(c.what);
        QTest::mouseClick(dialog.FindNextButton, Qt::LeftButton);
        ASSERT_EQ(selection(), c.what);
    }
    dialog.FindEdit->setText(c.what);
    (c.down ? dialog.DownButton : dialog.UpButton)->setChecked(true);
    // Cleared after the preparing search, so that the messages compared below belong to the search
    // under test.
    m_answerer.clear();
    QTest::mouseClick(dialog.FindNextButton, Qt::LeftButton);
    settle();

    EXPECT_EQ(DM->Table1.recordNumber(), c.foundRecord);
    EXPECT_EQ(selection(), c.selected);
    EXPECT_EQ(m_answerer.texts(), c.notFound ? QStringList{u"Search string not found!"_s} : QStringList());
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open between searches";
    expectWalkUndone();
}

// In "tab^there" the ^t is a tab, so the text is "tab", a tab and "here". From the end of case 1
// the walk passes case 2 and stops in case 3; with Alt held it stays in case 1 and reports
// failure. "CODING" finds "coding" because case is ignored unless asked for, and the selection
// includes the mark inside the hit. A downward walk without a hit ends on case 4, an upward one on
// case 1.
INSTANTIATE_TEST_SUITE_P(SearchWindow, SearchFindTable, testing::Values(
    FindCase{"next_hit_in_the_shown_case", false, true, 1, 0, u"one"_s, 1, u"one"_s, false},
    FindCase{"a_coding_edge_inside_the_hit", false, true, 1, 0, u"CODING"_s, 1, u"co\u0002ding"_s, false},
    FindCase{"on_to_a_later_case", false, true, 1, -1, u"tab^there"_s, 3, u"tab\there"_s, false},
    FindCase{"alt_keeps_to_the_shown_case", true, true, 1, -1, u"tab^there"_s, 1, QString(), true},
    FindCase{"paragraph_end", false, true, 2, 0, u"End.^pNext"_s, 4, u"End.\r\nNext"_s, false},
    FindCase{"up_to_an_earlier_case", false, false, 4, 0, u"more"_s, 3, u"more"_s, false},
    FindCase{"up_from_the_first_cases_first_hit", false, false, 1, -2, u"one"_s, 1, QString(), true},
    FindCase{"nowhere_ends_on_the_last_case", false, true, 1, 0, u"zebra"_s, 4, QString(), true},
    FindCase{"up_nowhere_ends_on_the_first_case", false, false, 3, 0, u"zebra"_s, 1, QString(), true}),
    [](const auto &info) { return std::string(info.param.name); });

// The expected list has an entry for every case, including those before the starting record, so
// text changed too early shows up as well.
struct ReplaceAllCase
{
    const char *name;
    QList<QString> documents;
    int record;                  // the case Replace All starts in
    QString what;
    QString replacement;
    QList<QString> expected;     // the stored documents afterwards
    QString message;
};

class SearchReplaceAllTable : public SearchWindowTest, public testing::WithParamInterface<ReplaceAllCase> {};

TEST_P(SearchReplaceAllTable, ReplacesFromTheCurrentCaseToTheLast)
{
    const ReplaceAllCase &c = GetParam();
    QList<StoredCase> cases;
    for (const QString &document : c.documents)
        cases.append({document, {}});
    buildCases(cases);
    TMain &window = open();
    goToCase(c.record);
    TFindReplaceDlg &dialog = openDialog(true);
    dialog.FindEdit->setText(c.what);
    dialog.ReplaceEdit->setText(c.replacement);
    // The counter is global and may not be zero here, so the check below uses the difference.
    const int edits = ModificationCounter;
    m_answerer.clear();
    QTest::mouseClick(dialog.ReplaceAllButton, Qt::LeftButton);
    settle();

    EXPECT_EQ(m_answerer.texts(), QStringList{c.message});
    EXPECT_FALSE(dialog.isVisible()) << "Replace All closes the dialog";
    EXPECT_EQ(DM->Table1.recordNumber(), c.record) << "the case Replace All started in is shown again";
    for (int i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(storedDocument(i + 1), c.expected.at(i)) << "case " << i + 1;
    // Each replacement counts as one modification: the first row must raise the counter by 4.
    EXPECT_EQ(ModificationCounter - edits, window.Document().ReplacementsSinceReplaceOpened());
    expectWalkUndone();
    // The editor shows the current case as stored now, and a later save writes nothing older back.
    EXPECT_EQ(Describe(memo()->document()), c.expected.at(c.record - 1));
    EXPECT_FALSE(memo()->document()->isModified());
}

// The first row starts in case 2, so it counts 2 + 2 and leaves the "cat" of case 1. In the second
// row the search must resume behind the inserted "aa", or it would find its own replacement again;
// 2 + 1 gives 3. In the third row the first hit begins before its coding, so "work" lands in front
// of the start mark and the coding stays, now empty, while the second coding still encloses its
// word. The fourth row turns "; " into a paragraph end and a tab.
INSTANTIATE_TEST_SUITE_P(SearchWindow, SearchReplaceAllTable, testing::Values(
    ReplaceAllCase{"earlier_cases_keep_their_text", {u"a cat"_s, u"cat cat"_s, u"the cat|cat"_s}, 2, u"cat"_s, u"dog"_s,
                   {u"a cat"_s, u"dog dog"_s, u"the dog|dog"_s}, u"4 replacements"_s},
    ReplaceAllCase{"goes_on_after_the_new_text", {u"a a"_s, u"b a"_s}, 1, u"a"_s, u"aa"_s, {u"aa aa"_s, u"b aa"_s},
                   u"3 replacements"_s},
    ReplaceAllCase{"codings_keep_their_starts_and_ends",
                   {u"The co["_s + Coding1 + u">ding<"_s + Coding1 + u"] and ["_s + Coding2 + u">coding<"_s + Coding2 + u"]"_s},
                   1, u"coding"_s, u"work"_s,
                   {u"The work["_s + Coding1 + u"><"_s + Coding1 + u"] and ["_s + Coding2 + u">work<"_s + Coding2 + u"]"_s},
                   u"2 replacements"_s},
    ReplaceAllCase{"paragraph_escapes", {u"one; two"_s, u"three"_s}, 1, u"; "_s, u"^p^t"_s, {u"one|\ttwo"_s, u"three"_s},
                   u"1 replacement"_s},
    ReplaceAllCase{"nothing_to_replace", {u"abc"_s}, 1, u"x"_s, u"y"_s, {u"abc"_s}, u"0 replacements"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SearchWindowTest, ReplaceAllSkipsACaseThatCannotChangeAndCountsEarlierReplacements)
{
    // The second case's document cannot be read whole: writing it back would lose what was not read.
    const QByteArray damaged = "{\\rtf1\\ansi cat and cat";
    // The middle case is given as raw bytes, an RTF group without its closing brace, so buildCases
    // stores it unchanged.
    buildCases({{u"cat|cat"_s, {}}, {QString(), damaged}, {u"cat"_s, {}}});
    TMain &window = open();
    TFindReplaceDlg &dialog = openDialog(true);
    dialog.FindEdit->setText(u"cat"_s);
    dialog.ReplaceEdit->setText(u"dog"_s);

    // Replace with no selection finds the first hit; Replace again replaces it and finds the next.
    QTest::mouseClick(dialog.ReplaceButton, Qt::LeftButton);
    EXPECT_EQ(selection(), u"cat"_s);
    QTest::mouseClick(dialog.ReplaceButton, Qt::LeftButton);
    EXPECT_EQ(Describe(memo()->document()), u"dog|cat"_s);
    // "dog" takes positions 0 to 2 and the paragraph end position 3, so the next hit starts at 4.
    EXPECT_EQ(memo()->textCursor().selectionStart(), 4);
    EXPECT_EQ(selection(), u"cat"_s);
    EXPECT_EQ(window.Document().ReplacementsSinceReplaceOpened(), 1);

    // A selection that is not the find text is not replaced: the next hit is found instead.
    select(0, 3);
    QTest::mouseClick(dialog.ReplaceButton, Qt::LeftButton);
    EXPECT_EQ(Describe(memo()->document()), u"dog|cat"_s);
    EXPECT_EQ(selection(), u"cat"_s);

    m_answerer.clear();
    QTest::mouseClick(dialog.ReplaceAllButton, Qt::LeftButton);
    settle();
    // The count includes the one made with the Replace button: 1 before, then 1 in the rest of
    // case 1 and 1 in case 3. The two hits in the damaged case are not counted.
    EXPECT_EQ(m_answerer.texts(), QStringList{u"3 replacements\r\n1 document could not be changed."_s});
    EXPECT_EQ(storedDocument(1), u"dog|dog"_s);
    EXPECT_EQ(storedDocument(3), u"dog"_s);
    // The raw bytes are compared because storedDocument would give "(damaged)" for this case
    // whether or not it had been rewritten.
    EXPECT_TRUE(DM->Table1.gotoRecord(2));
    EXPECT_EQ(DM->Table1.blob(DM->Table1.fieldIndex(u"DOC"_s)), damaged);
    expectWalkUndone();

    // Opening Replace again counts from nothing.
    openDialog(true);
    EXPECT_EQ(window.Document().ReplacementsSinceReplaceOpened(), 0);
}

TEST_F(SearchWindowTest, ReplaceIsRefusedWhereTheDocumentMayNotChange)
{
    buildCases({{u"cat"_s, {}}});
    open();
    // The right is withdrawn with the project already open, so the refusal must work without
    // opening it again.
    RightsString[RightModifyDocuments] = u'0';
    action(u"Replacetext1"_s)->trigger();
    settle();
    // The dialog is created when first opened, so a missing one and a hidden one both count as
    // refused.
    EXPECT_TRUE(!replaceDialog() || !replaceDialog()->isVisible());
    // Find still works.
    TFindReplaceDlg &dialog = openDialog(false);
    dialog.FindEdit->setText(u"cat"_s);
    QTest::mouseClick(dialog.FindNextButton, Qt::LeftButton);
    EXPECT_EQ(selection(), u"cat"_s);
}

TEST_F(SearchWindowTest, TheFindTextOfACodedSelectionLeavesTheMarksOutAndTheDialogsCloseWithTheProject)
{
    buildCases({{u"The co["_s + Coding1 + u">ding<"_s + Coding1 + u"] here"_s, {}}, {u"coding"_s, {}}});
    TMain &window = open();
    // Each mark takes one position. "The " ends at 4, and "co", the start mark, "ding" and the end
    // mark fill 4 up to 12.
    select(4, 12);
    ASSERT_EQ(selection(), u"co\u0002ding\u0003"_s);
    KeyChord(&window, Qt::Key_F, Qt::ControlModifier);
    settle();
    ASSERT_TRUE(findDialog());
    EXPECT_TRUE(findDialog()->isVisible());
    EXPECT_EQ(findDialog()->FindText(), u"coding"_s);
    // Found again from the start: across the coding's start.
    caretAt(0);
    QTest::mouseClick(findDialog()->FindNextButton, Qt::LeftButton);
    // The hit ends with its last letter, so unlike the selection made by hand it leaves out the
    // end mark.
    EXPECT_EQ(selection(), u"co\u0002ding"_s);

    // An empty find text finds nothing and says nothing.
    findDialog()->FindEdit->clear();
    // With the button disabled a click would do nothing, so the signal is emitted directly to
    // reach the search itself.
    EXPECT_FALSE(findDialog()->FindNextButton->isEnabled());
    m_answerer.clear();
    Q_EMIT findDialog()->OnFind();   // as Enter in the dialog would ask
    EXPECT_TRUE(m_answerer.texts().isEmpty());

    openDialog(true);
    // The answer is queued first because the close may ask its question before it returns.
    m_answerer.answerMessages({mrNo});
    ASSERT_EQ(window.Project().CloseThefile(), ProjectController::CloseOutcome::Closed);
    // Both dialogs are hidden and not destroyed, which is why a search can still be asked for
    // after the close.
    EXPECT_FALSE(findDialog()->isVisible());
    EXPECT_FALSE(replaceDialog()->isVisible());
    // A search asked for after the close walks nothing.
    findDialog()->FindEdit->setText(u"coding"_s);
    Q_EMIT findDialog()->OnFind();
    EXPECT_TRUE(DataFile.isEmpty());
}

TEST_F(SearchWindowTest, TheToolBarsFindButtonOpensFind)
{
    buildCases({{u"one"_s, {}}});
    TMain &window = open();
    QToolButton *find = part<DocumentToolBar>(u"WPToolBar1"_s)->findChild<QToolButton *>(u"WPToolButton18"_s);
    ASSERT_NE(find, nullptr);
    EXPECT_FALSE(find->isHidden());
    // With Alt up the search covers all documents, which the last check of this test relies on.
    window.Document().testHookAltKeyHeldBy([] { return false; });
    QTest::mouseClick(find, Qt::LeftButton);
    settle();
    ASSERT_TRUE(findDialog());
    EXPECT_TRUE(findDialog()->isVisible());
    EXPECT_TRUE(window.Document().SearchesAllDocuments());
}

} // namespace

namespace {

TEST_F(SearchWindowTest, CtrlFInTheCodebookTreeOpensTheTreesOwnFindBox)
{
    buildCases({{u"one"_s, {}}});
    TMain &window = open();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The tree needs both a current item and the focus, since the same keys open a different
    // search depending on where they arrive.
    part<QTreeWidget>(u"CodeList"_s)->setCurrentItem(treeItem(u"Zeta"_s));
    part<QTreeWidget>(u"CodeList"_s)->setFocus();
    KeyChord(part<QTreeWidget>(u"CodeList"_s), Qt::Key_F, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(window.findChild<QDialog *>(u"FindCode"_s));
    // findDialog() is null until Find is first opened, so this shows that the keys did not reach
    // the document's Find as well.
    EXPECT_FALSE(findDialog());
    // Elsewhere Ctrl+F is the document's Find.
    memo()->setFocus();
    window.Document().testHookAltKeyHeldBy([] { return false; });
    KeyChord(memo(), Qt::Key_F, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(findDialog());
}

} // namespace
