// Coding maintenance and "Search code" through the main window, on the sample Community Garden Voices (four
// cases, each with an interview and a field note; case 3 with a garden plan of six area codings).

#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"

#include "mainwin/forms/image_view.h"
#include "mainwin/forms/replace_code_dialog.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/rtl/markers.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/settings_access.h"

#include "support/key_chords.h"
#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"
#include "window_parts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The helpers fall into two groups. showDocument and searchCode act through the window, while the
// stored helpers and allCodes read the table directly and move its current record as they do so. A
// test that checks the current case must therefore do so before calling one of the latter.
class MaintenanceWindowTest : public WindowFixture
{
protected:
    // The sample "Community Garden Voices" open in a window.
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The list is static and outlives the dialog, so variables chosen in an earlier test would
        // otherwise be checked here too.
        TReplaceCodeDlg::LastMemoListText.clear();
        m_sample = unpackSample(u"Community Garden Voices.tsp"_s,
                                QStringLiteral(TESSERA_SAMPLE_ARCHIVES "/Tessera Data.ZIP"));
        startWindow(QSize(1400, 860));
        open();
        ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    }

    // Clears the answerer after opening, so that messages shown on the way do not count among the
    // texts a test expects. The scenario test calls it a second time to reopen the saved project.
    void open()
    {
        openProject(m_sample);
        answerer.clear();
    }

    // Brings a case into the window and then one of its document variables, calling the change
    // handler directly when another variable is shown. The last check makes sure that changing the
    // variable did not move the table. A failed assertion ends only this helper, not the test that
    // called it.
    void showDocument(int record, const QString &variable)
    {
        m_window->MoveToRecord(record);
        settle();
        const int index = part<QComboBox>(u"TextList"_s)->findText(variable);
        ASSERT_GE(index, 0) << variable.toStdString();
        if (part<QComboBox>(u"TextList"_s)->currentText() != variable)
            m_window->Document().TextList2Change(index);
        settle();
        ASSERT_EQ(DM->Table1.recordNumber(), record);
    }

    // The coding names stored in a variable of a case (a picture's area codings for GARDENPLAN).
    QStringList storedNames(int record, const QString &variable)
    {
        // Reads what is stored, not what the editor shows, and leaves the table on this record.
        EXPECT_TRUE(DM->Table1.gotoRecord(record));
        QStringList names;
        if (variable == u"GARDENPLAN"_s) {
            names = storedLines(record);
            if (!names.isEmpty())
                names.removeFirst();
            // The first line holds the picture's size and was dropped above; the remaining lines
            // are reduced to coding names in the list itself.
            GBookmarkGetList(names);
            return names;
        }
        GetBookmarkNames(DM->Table1.blob(DM->Table1.fieldIndex(variable)), names);
        return names;
    }

    // The lines stored for the garden plan of a case: a size line, then one for each area coding.
    // The field in the case table holds only a reference, by which the areas are read from the
    // image table. A case without a picture gives an empty list, not even a size line.
    QStringList storedLines(int record)
    {
        EXPECT_TRUE(DM->Table1.gotoRecord(record));
        const QString reference = DM->Table1.asString(DM->Table1.fieldIndex(u"GARDENPLAN"_s));
        if (reference.isEmpty())
            return {};
        ImageRows rows(DM->DB1, DM->MMTable);
        return SplitInfoText(rows.ReadAreas(reference));
    }

    // The words of a document as stored, so changes still waiting in the editor are not seen. The
    // character that Qt puts in place of an inline object is removed, which lets texts be compared
    // by their words alone.
    QString storedText(int record, const QString &variable)
    {
        EXPECT_TRUE(DM->Table1.gotoRecord(record));
        RichTextDocument document;
        (void)ReadRtf(DM->Table1.blob(DM->Table1.fieldIndex(variable)), &document);
        return document.toPlainText().remove(QChar::ObjectReplacementCharacter);
    }

    // The codes of every coding of every case, documents and picture.
    QStringList allCodes()
    {
        QStringList codes;
        // The sample has four cases, so the walk covers them all and leaves the table on record 4.
        for (int record = 1; record <= 4; ++record) {
            for (const QString &variable : {u"INTERVIEW"_s, u"FIELDNOTE"_s, u"GARDENPLAN"_s}) {
                for (const QString &name : storedNames(record, variable)) {
                    // A coding name is the code, a colon and a remainder, so the part before the
                    // first colon is the code. Other bookmarks, such as _Toc100 in the clearing
                    // test, are passed over. A code appears once for each coding, which lets the
                    // tests count codings.
                    if (IsCodeListCodingName(name))
                        codes.append(name.left(name.indexOf(u':')));
                }
            }
        }
        return codes;
    }

    // The position of the first codebook item with this text, category or code at whatever level,
    // or -1 if there is none.
    int codebookIndex(const QString &name) const
    {
        for (int i = 0; i < part<CodebookModel>(u"Codebook"_s)->count(); ++i) {
            if (part<CodebookModel>(u"Codebook"_s)->item(i).text == name)
                return i;
        }
        return -1;
    }

    // Opens "Search code" from the Codes menu and acts on it; the dialog is closed afterwards.
    void searchCode(const std::function<void(TReplaceCodeDlg *)> &act)
    {
        // Shows that the dialog really came up. Without it, expectations inside the callback would
        // be skipped unnoticed if the dialog never opened.
        bool acted = false;
        // The callback is set up before the action is triggered, because it is what closes the
        // modal dialog. An assertion failing inside act returns from act only, so the Close button
        // is still clicked.
        WhenModal(u"ReplaceCodeDlg"_s, [&](QWidget *widget) {
            auto *dialog = static_cast<TReplaceCodeDlg *>(widget);
            act(dialog);
            acted = true;
            dialog->CloseBtn->click();
        });
        part<QAction>(u"Replace1"_s)->trigger();
        settle();
        EXPECT_TRUE(acted);
    }

    // Sets every row of the variable list, checked or not, so the choice remembered from an
    // earlier opening has no influence. An empty list of variables unchecks them all.
    static void choose(TReplaceCodeDlg *dialog, const QString &code, const QString &replacement,
                       const QStringList &variables)
    {
        dialog->SearchCode->setText(code);
        dialog->ReplaceCode->setText(replacement);
        for (int row = 0; row < dialog->MemoList->count(); ++row) {
            QListWidgetItem *item = dialog->MemoList->item(row);
            item->setCheckState(variables.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
        }
    }

    QString selectedText() const { return part<TnrDBWPRichText>(u"TheMemo"_s)->textCursor().selectedText(); }

    ScriptedAnswerer &answerer = m_answerer;
    QString m_sample;
};

// ---- Clear all codings ----

struct ClearCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    int sure;                        // the answer to "Are you sure ..."
    std::optional<QString> typed;    // the confirmation typed; nullopt: Cancel
    bool cleared;
    // The messages expected after the first question, in order.
    QStringList texts;
};

class ClearAllCodings : public MaintenanceWindowTest, public testing::WithParamInterface<ClearCase>
{
};

// Runs the command once for each row of answers. The confirmation is expected only after Yes to
// the first question, and the stored codings are compared with those read before the command.
TEST_P(ClearAllCodings, ClearsOnlyAfterYesIsTypedAndKeepsTextAndOtherBookmarks)
{
    const ClearCase &c = GetParam();
    ASSERT_TRUE(m_window->IsCommandBound(part<QAction>(u"Clearallcodings1"_s)));
    const QStringList before = allCodes();
    ASSERT_EQ(before.count(u"Harvest"_s), 3);   // Marta, Hanna and the garden plan
    // Read before showDocument, because reading moves the table to case 3 while the command is to
    // start from case 1.
    const QString hannaText = storedText(3, u"INTERVIEW"_s);
    // A bookmark of an imported document, not yet written into its case.
    showDocument(1, u"INTERVIEW"_s);
    {
        QTextCursor cursor = part<TnrDBWPRichText>(u"TheMemo"_s)->textCursor();
        // Positions 3 to 9 give the bookmark six characters of text.
        cursor.setPosition(3);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        part<TnrDBWPRichText>(u"TheMemo"_s)->richDocument()->insertMark(cursor, MarkKind::Bookmark, u"_Toc100"_s);
        // Flags the document as edited, so the command meets a change it has to store. The
        // bookmark is later looked for in the stored field, not just in the editor.
        part<TnrDBWPRichText>(u"TheMemo"_s)->document()->setModified(true);
    }

    answerer.answerMessages({c.sure});
    // After No there is no second prompt, so no typed answer is queued for it.
    if (c.sure == mrYes)
        answerer.answerInputs({c.typed});
    part<QAction>(u"Clearallcodings1"_s)->trigger();
    settle();
    EXPECT_EQ(answerer.texts(), (QStringList{u"Are you sure you want to remove all codings?"_s} + c.texts));
    EXPECT_EQ(answerer.unanswered(), 0);
    if (c.sure == mrYes) {
        ASSERT_EQ(answerer.inputs().size(), 1);
        EXPECT_EQ(answerer.inputs().first().caption, u"Confirmation"_s);
        EXPECT_EQ(answerer.inputs().first().label, u"Type YES to confirm removal of all codings"_s);
    }
    if (c.cleared) {
        // The case stays current and shows its document as stored.
        EXPECT_EQ(DM->Table1.recordNumber(), 1);
        // Of all the marks in the shown document only the bookmark _Toc100 may be left. This and
        // the checks of the current case and the editor come before allCodes, which moves the
        // table.
        EXPECT_EQ(part<TnrDBWPRichText>(u"TheMemo"_s)->Bookmarks().size(), 1);
        EXPECT_FALSE(part<TnrDBWPRichText>(u"TheMemo"_s)->document()->isModified());
        EXPECT_TRUE(allCodes().isEmpty()) << allCodes().join(u',').toStdString();
        EXPECT_EQ(storedLines(3).size(), 1);   // the picture keeps its size line
        EXPECT_EQ(storedNames(1, u"INTERVIEW"_s), QStringList{u"_Toc100"_s});
        EXPECT_EQ(storedText(3, u"INTERVIEW"_s), hannaText);
        EXPECT_GT(ModificationCounter, 20);
        EXPECT_TRUE(ProjectModified);
    } else {
        // Both lists keep order and repetitions, so a single coding lost or changed would show.
        EXPECT_EQ(allCodes(), before);
    }
}

// The rows fix how strictly the typed word is read: "yes" in lower case is accepted, but "yes "
// with a blank at the end is not, so the input is not trimmed. Cancel counts as a wrong word and
// gives the same message, while No to the first question ends without one.
INSTANTIATE_TEST_SUITE_P(
    Maintenance, ClearAllCodings,
    testing::Values(ClearCase{"yes_in_lower_case", mrYes, u"yes"_s, true, {}},
                    ClearCase{"other_text", mrYes, u"no"_s, false, {u"Aborted!"_s}},
                    ClearCase{"yes_with_a_blank", mrYes, u"yes "_s, false, {u"Aborted!"_s}},
                    ClearCase{"cancelled", mrYes, std::nullopt, false, {u"Aborted!"_s}},
                    ClearCase{"not_sure", mrNo, std::nullopt, false, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// The right is withdrawn only after the project has opened. Neither command may then ask or report
// anything; with the right, the first would ask for confirmation and the second would at least
// report that no lost code was found.
TEST_F(MaintenanceWindowTest, MaintenanceAsksTheRightsAgainAsItActs)
{
    RightsString[RightModifyCodebook] = u'0';
    part<QAction>(u"Clearallcodings1"_s)->trigger();
    part<QAction>(u"RetrieveMisplaced1"_s)->trigger();
    settle();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

// ---- Retrieve misplaced codes ----

TEST_F(MaintenanceWindowTest, MisplacedCodesComeBackUnderRecoveredOnceAndEmptyCodingsGo)
{
    // "Harvest" leaves the codebook; its codings in two interviews and the plan stay.
    const int harvest = codebookIndex(u"Harvest"_s);
    ASSERT_GE(harvest, 0);
    part<CodebookModel>(u"Codebook"_s)->removeItem(harvest);
    ASSERT_TRUE(m_window->Codes().SaveCode());
    // An empty coding beside a coding of the same name with text, in the shown document, not yet stored.
    showDocument(2, u"INTERVIEW"_s);
    // Taken before the empty coding is added, so the size of this list is also the number of marks
    // expected once the command has removed it.
    const QList<TextMark> joseph = part<TnrDBWPRichText>(u"TheMemo"_s)->Bookmarks();
    ASSERT_FALSE(joseph.isEmpty());
    const QString sameName = joseph.first().name;
    const QString sameText = MarkText(part<TnrDBWPRichText>(u"TheMemo"_s)->document(), joseph.first());
    {
        QTextCursor cursor = part<TnrDBWPRichText>(u"TheMemo"_s)->textCursor();
        // The cursor has a position but no selection, which makes the new mark empty. It shares
        // its name with a coding that has text, so a removal that went by name alone would take
        // both.
        cursor.setPosition(1);
        part<TnrDBWPRichText>(u"TheMemo"_s)->richDocument()->insertMark(cursor, MarkKind::Bookmark, sameName);
        part<TnrDBWPRichText>(u"TheMemo"_s)->document()->setModified(true);
    }
    // Cleaned in the same way as in storedText, so the two can be compared after the command.
    const QString josephText =
        part<TnrDBWPRichText>(u"TheMemo"_s)->document()->toPlainText().remove(QChar::ObjectReplacementCharacter);

    // One Yes is enough: the deletion is the only question, and the second text is a report.
    // Harvest has three codings, in two interviews and the plan, yet the report says 1 because it
    // counts codes.
    answerer.answerMessages({mrYes});
    part<QAction>(u"RetrieveMisplaced1"_s)->trigger();
    settle();
    EXPECT_EQ(answerer.texts(), (QStringList{u"Found 1 empty code. Do you want to delete it?"_s,
                                             u"1 code has been retrieved"_s}));
    // The case stays current and shows its document as stored.
    EXPECT_EQ(DM->Table1.recordNumber(), 2);
    EXPECT_FALSE(part<TnrDBWPRichText>(u"TheMemo"_s)->document()->isModified());
    EXPECT_EQ(part<TnrDBWPRichText>(u"TheMemo"_s)->Bookmarks().size(), joseph.size());
    const int recovered = codebookIndex(u"Recovered"_s);
    ASSERT_GE(recovered, 0);
    // Level 0 is the top of the codebook, so the new category stands beside the existing ones and
    // not inside one of them.
    EXPECT_EQ(part<CodebookModel>(u"Codebook"_s)->level(recovered), 0);
    const QList<int> children = part<CodebookModel>(u"Codebook"_s)->children(recovered);
    ASSERT_EQ(children.size(), 1);
    const CodebookItem &code = part<CodebookModel>(u"Codebook"_s)->item(children.first());
    EXPECT_EQ(code.text, u"Harvest"_s);
    EXPECT_EQ(code.colour, WinColor(0x0000FF));
    EXPECT_EQ(code.columns[DescriptionColumn], u"Recovered code"_s);
    EXPECT_TRUE(ProjectModified);
    // The empty coding went; its namesake kept its text, and the document its words.
    EXPECT_EQ(storedNames(2, u"INTERVIEW"_s).count(sameName), 1);
    EXPECT_EQ(storedText(2, u"INTERVIEW"_s), josephText);
    showDocument(2, u"INTERVIEW"_s);
    const std::optional<TextMark> kept =
        part<TnrDBWPRichText>(u"TheMemo"_s)->richDocument()->findMark(MarkKind::Bookmark, sameName);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(MarkText(part<TnrDBWPRichText>(u"TheMemo"_s)->document(), *kept), sameText);

    // Everything is known now.
    answerer.clear();
    // Harvest is back in the codebook below Recovered, so a second run has nothing to retrieve.
    part<QAction>(u"RetrieveMisplaced1"_s)->trigger();
    settle();
    EXPECT_EQ(answerer.texts(), QStringList{u"No lost code had been found!"_s});
    // Counts the categories by name, because codebookIndex stops at the first match and would not
    // notice a second one.
    int recoveredCategories = 0;
    for (int i = 0; i < part<CodebookModel>(u"Codebook"_s)->count(); ++i)
        recoveredCategories += part<CodebookModel>(u"Codebook"_s)->item(i).text == u"Recovered"_s ? 1 : 0;
    EXPECT_EQ(recoveredCategories, 1);
}

// ---- Search code ----

TEST_F(MaintenanceWindowTest, FindNextFindsTheFirstCodingOfTheFirstCaseAndNoNameThatOnlyBeginsWithTheCode)
{
    showDocument(1, u"INTERVIEW"_s);
    // Filled while the dialog is open and checked after it has closed.
    QStringList selections;
    searchCode([&](TReplaceCodeDlg *dialog) {
        // The shown variable is checked; Replace waits for a coding found.
        ASSERT_EQ(dialog->MemoListText(), u"[INTERVIEW]"_s);
        choose(dialog, u"Fresh food"_s, u"Company"_s, {u"INTERVIEW"_s});
        EXPECT_TRUE(dialog->FindBtn->isEnabled());
        EXPECT_FALSE(dialog->ReplaceBtn->isEnabled());
        dialog->FindBtn->click();
        EXPECT_EQ(DM->Table1.recordNumber(), 1);
        selections.append(selectedText());
        EXPECT_TRUE(dialog->ReplaceBtn->isEnabled());
        // The only coding: at the end nothing is asked, the search started at the first case.
        dialog->FindBtn->click();
        // The Replace button follows the coding found: on after a hit, off again once the search
        // runs out.
        EXPECT_FALSE(dialog->ReplaceBtn->isEnabled());
    });
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    // "Change" is only the beginning of "Change in the area".
    showDocument(1, u"INTERVIEW"_s);
    // The search has to start at the first case again, since from a later one it would ask whether
    // to continue at the beginning.
    searchCode([&](TReplaceCodeDlg *dialog) {
        choose(dialog, u"Change"_s, QString(), {u"INTERVIEW"_s});
        dialog->FindBtn->click();
        EXPECT_FALSE(dialog->ReplaceBtn->isEnabled());
    });
    ASSERT_EQ(selections.size(), 1);
    EXPECT_TRUE(selections.first().startsWith(u"We live in a flat"_s)) << selections.first().toStdString();
    // The message comes only when a search has found nothing at all. The first search also ran to
    // the end, but after a hit, and stayed silent.
    EXPECT_EQ(answerer.texts(), QStringList{u"Change not found!"_s});
}

TEST_F(MaintenanceWindowTest, CodeBoxesHoldCodesAndTheVariablesChosenAreKeptForTheNextOpening)
{
    showDocument(1, u"INTERVIEW"_s);
    searchCode([&](TReplaceCodeDlg *dialog) {
        // A category picked in the drop-down gives its first code.
        QTreeWidget *tree = dialog->SearchCode->Tree();
        // The list must be open before the click, which is aimed at the place where the category
        // is drawn.
        dialog->SearchCode->showPopup();
        QTreeWidgetItem *category = dialog->SearchCode->itemOfPath(u"Garden life"_s);
        ASSERT_NE(category, nullptr);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(category).center());
        EXPECT_EQ(dialog->SearchCode->text(), u"Shared work"_s);
        // Given a whole path, the box keeps only its last part: "Garden life\Seasons\Harvest"
        // becomes "Harvest".
        dialog->ReplaceCode->setText(u"Garden life\\Seasons\\Harvest"_s);
        EXPECT_EQ(dialog->ReplaceCode->text(), u"Harvest"_s);
        // No variable chosen: nothing to search in.
        choose(dialog, u"Shared work"_s, u"Harvest"_s, {});
        EXPECT_FALSE(dialog->FindBtn->isEnabled());
        choose(dialog, u"Shared work"_s, u"Harvest"_s, {u"FIELDNOTE"_s, u"GARDENPLAN"_s});
        EXPECT_TRUE(dialog->FindBtn->isEnabled());
    });
    // No search was run in the first opening, so choosing the variables and closing the dialog is
    // enough for them to be kept.
    searchCode([&](TReplaceCodeDlg *dialog) { EXPECT_EQ(dialog->MemoListText(), u"[FIELDNOTE;GARDENPLAN]"_s); });
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(MaintenanceWindowTest, FromALaterCaseTheSearchOffersToContinueAtTheBeginning)
{
    showDocument(3, u"INTERVIEW"_s);
    QList<int> found;
    // Only one Yes is queued, as the question is expected once.
    answerer.answerMessages({mrYes});
    searchCode([&](TReplaceCodeDlg *dialog) {
        choose(dialog, u"Belonging"_s, QString(), {u"INTERVIEW"_s});
        // The first click finds the coding in case 3 and the second the one in case 4. The third
        // passes the last case, asks, and after Yes goes on to case 1.
        for (int i = 0; i < 3; ++i) {
            dialog->FindBtn->click();
            found.append(DM->Table1.recordNumber());
        }
    });
    EXPECT_EQ(found, (QList<int>{3, 4, 1}));
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to continue searching at the first case?"_s});
}

TEST_F(MaintenanceWindowTest, ReplaceAllRecodesEveryCodingAndCountsThem)
{
    // Read beforehand, to show later that recoding changes the names of codings and not the words
    // of the document.
    const QString firstText = storedText(3, u"FIELDNOTE"_s);
    showDocument(1, u"INTERVIEW"_s);
    searchCode([&](TReplaceCodeDlg *dialog) {
        choose(dialog, u"Gestures of care"_s, u"Company"_s, {u"FIELDNOTE"_s});
        dialog->FindBtn->click();
        ASSERT_TRUE(dialog->ReplaceAllBtn->isEnabled());
        // A picture is made only when the environment variable names a file for it; the checks do
        // not depend on it.
        if (const QByteArray shot = qgetenv("TESSERA_SCREENSHOT"); !shot.isEmpty()) {
            // The dialog beside the document with the coding found.
            dialog->move(m_window->mapToGlobal(QPoint(420, 400)));
            settle();
            QImage picture = m_window->grab().toImage();
            {
                // The dialog is a window of its own and so missing from the grabbed main window;
                // it is painted in at its place on the screen. The block ends the painter before
                // the picture is saved.
                QPainter painter(&picture);
                const QPoint at = m_window->mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0)));
                painter.drawPixmap(at, dialog->grab());
                painter.setPen(Qt::darkGray);
                painter.drawRect(QRect(at, dialog->size()).adjusted(-1, -1, 0, 0));
            }
            picture.save(QString::fromLocal8Bit(shot));
        }
        dialog->ReplaceAllBtn->click();
    });
    EXPECT_EQ(answerer.texts(), QStringList{u"3 replacements!"_s});
    const QStringList codes = allCodes();
    EXPECT_EQ(codes.count(u"Gestures of care"_s), 0);
    QStringList notes;
    // Counts the new code in the field notes of the first three cases, where all three
    // replacements must turn up.
    for (int record = 1; record <= 3; ++record) {
        const QStringList names = storedNames(record, u"FIELDNOTE"_s);
        for (const QString &name : names)
            notes.append(name.left(name.indexOf(u':')));
    }
    EXPECT_EQ(notes.count(u"Company"_s), 3);
    EXPECT_EQ(storedText(3, u"FIELDNOTE"_s), firstText);
    EXPECT_TRUE(ProjectModified);
}

// The search starts in an interview of case 1, but the plan with the coding belongs to case 3.
// Finding it must therefore change both the case and the variable shown, and select the area in
// the picture window.
TEST_F(MaintenanceWindowTest, APictureCodingIsFoundSelectedAndRecoded)
{
    showDocument(1, u"INTERVIEW"_s);
    QString selected;
    searchCode([&](TReplaceCodeDlg *dialog) {
        choose(dialog, u"Harvest"_s, u"Company"_s, {u"GARDENPLAN"_s});
        dialog->FindBtn->click();
        EXPECT_EQ(DM->Table1.recordNumber(), 3);
        EXPECT_EQ(part<QComboBox>(u"TextList"_s)->currentText(), u"GARDENPLAN"_s);
        selected = part<TMMEditDlg>(u"MMEditDlg"_s)->SelectedName;
        dialog->ReplaceBtn->click();
    });
    EXPECT_TRUE(selected.startsWith(u"Harvest:"_s)) << selected.toStdString();
    const QStringList names = storedNames(3, u"GARDENPLAN"_s);
    // Recoding must neither add nor drop an area. Only the part before the colon changes, so
    // "Harvest:" and its remainder become "Company:" with the same remainder.
    EXPECT_EQ(names.size(), 6);
    EXPECT_FALSE(names.contains(selected));
    EXPECT_TRUE(names.contains(u"Company"_s + selected.mid(selected.indexOf(u':'))));
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

// The whole path: open the sample through the Project menu, recode with "Search code" from the Codes menu,
// save with Ctrl+S, close, open again and find the codings recoded.
TEST_F(MaintenanceWindowTest, ScenarioSearchCodeReplaceAllSaveAndReopen)
{
    TMain &window = *m_window;
    auto *codeMenu = part<QMenu>(u"CodeMenu"_s);
    auto *replace1 = part<QAction>(u"Replace1"_s);
    auto *save1 = part<QAction>(u"Save1"_s);
    // Stands in for opening the menu, so that whatever refreshes its items on this signal has run
    // before they are checked.
    Q_EMIT codeMenu->aboutToShow();
    EXPECT_TRUE(replace1->isVisible());
    EXPECT_TRUE(replace1->isEnabled());
    Q_EMIT codeMenu->aboutToHide();
    showDocument(1, u"FIELDNOTE"_s);
    searchCode([&](TReplaceCodeDlg *dialog) {
        choose(dialog, u"Atmosphere"_s, u"Company"_s, {u"FIELDNOTE"_s});
        dialog->FindBtn->click();
        dialog->ReplaceAllBtn->click();
    });
    EXPECT_EQ(answerer.texts(), QStringList{u"4 replacements!"_s});
    EXPECT_TRUE(save1->isEnabled());
    // Qt delivers a shortcut only within the active window, so the main window is made active
    // before Ctrl+S is sent.
    QApplication::setActiveWindow(&window);
    KeyChord(&window, Qt::Key_S, Qt::ControlModifier);
    settle();
    // Save1 shows whether there are unsaved changes: replacing switched it on, and a successful
    // save switches it off.
    EXPECT_FALSE(save1->isEnabled()) << answerer.texts().join(u'|').toStdString();
    part<QAction>(u"Close1"_s)->trigger();
    settle();
    // An empty DataFile means that no project is open, so what is read from here on comes from the
    // project opened again.
    ASSERT_TRUE(DataFile.isEmpty());
    open();
    ASSERT_FALSE(DataFile.isEmpty());
    const QStringList codes = allCodes();
    EXPECT_EQ(codes.count(u"Atmosphere"_s), 0);
    QStringList hanna;
    for (const QString &name : storedNames(3, u"FIELDNOTE"_s))
        hanna.append(name.left(name.indexOf(u':')));
    // Order and repetition count: the two codings now named Company stay separate, with the
    // untouched one between them.
    EXPECT_EQ(hanna, (QStringList{u"Company"_s, u"Gestures of care"_s, u"Company"_s}));
}

} // namespace
