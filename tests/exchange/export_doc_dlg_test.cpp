/*
 * Drives the document export dialog with real mouse clicks and checks which variables it offers,
 * when OK is enabled, which files it writes and what it remembers. Each test starts from a project
 * of two cases, Anna and Ben, with document variables and one picture variable. Answers to the
 * folder prompt and the message box are queued before OK is clicked, because both come up during
 * that click. The remembered choices are globals, which the fixture saves, resets and puts back;
 * the tests read them after the dialog is destroyed.
 */
#include "exchange/forms/export_doc_dlg.h"
#include "store/project/project_session.h"
#include "store/project_fixture.h"

#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"

#include <QAbstractItemView>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

using namespace Qt::StringLiterals;

class ExportDocDlgTest : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        m_kept = {LastExportFolder, LastExportFormat, LastExportNaming};
        // With no remembered folder the prompt starts in the folder of ProjectFile, which is set
        // below to a path in m_dir.
        LastExportFolder.clear();
        LastExportFormat = LastExportNaming = 0;
        ProjectFile = path(u"Interviews.tsp"_s);
        // DOC, PIC and NOTES have the same field type, so only MarkImageVar below sets the picture
        // variable apart from the documents.
        makeCaseTable(u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;DOC,BINARY,10,0;PIC,BINARY,10,0;NOTES,BINARY,10,0;"_s);
        appendCase({{u"NAME"_s, u"Anna"_s}, {u"DOC"_s, QByteArray("{\\rtf1\\ansi Anna's words}")},
                    {u"PIC"_s, QByteArray("IMG=^abc,10,10")}});
        appendCase({{u"NAME"_s, u"Ben"_s}, {u"DOC"_s, QByteArray("{\\rtf1\\ansi Ben's words}")}});
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        MarkImageVar(u"PIC"_s, QString());
    }

    void TearDown() override
    {
        // The dialog goes first, so nothing it stores on its way out can overwrite the globals
        // restored next.
        m_dialog.reset();
        std::tie(LastExportFolder, LastExportFormat, LastExportNaming) = m_kept;
        ProjectFile.clear();
        ProjectFixture::TearDown();
    }

    TExportDocDlg &open()
    {
        // The new dialog is built before the assignment destroys an old one. A test that opens a
        // second dialog must reset m_dialog first if the new one is to start from the old one's
        // choices.
        m_dialog = std::make_unique<TExportDocDlg>();
        m_dialog->show();
        return *m_dialog;
    }

    // The name and the type must both match: a miss records a failure but still returns null to
    // the caller.
    template <typename T>
    T *child(const QString &name) const
    {
        T *found = m_dialog->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Ticks or clears the list's item as a user does: a click on it in the open list.
    void clickItem(int row)
    {
        auto *list = child<CheckListCombo>(u"MemoList"_s);
        list->showPopup();
        QAbstractItemView *view = list->view();
        // The item's rectangle is only useful once the popup is on screen, so the click waits for
        // it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
        EXPECT_TRUE(view->isVisible()) << "the list stays open for the next item";
        list->hidePopup();
    }

    std::tuple<QString, int, int> m_kept;
    std::unique_ptr<TExportDocDlg> m_dialog;
    ScriptedAnswerer m_answerer;
};

TEST_F(ExportDocDlgTest, OkNeedsAVariableAndTwoVariablesNeedTheirNamesInTheFiles)
{
    open();
    auto *list = child<CheckListCombo>(u"MemoList"_s);
    auto *ok = child<QPushButton>(u"OkBtn"_s);
    auto *descOnly = child<QRadioButton>(u"isDescOnly"_s);
    auto *caseDesc = child<QRadioButton>(u"isCaseDesc"_s);
    // The document variables in field order; the picture variable is none.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), u"DOC"_s);
    EXPECT_EQ(list->itemText(1), u"NOTES"_s);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(list->checkListText(), u"[]"_s);
    EXPECT_TRUE(descOnly->isChecked());

    // The release of the press that opened the list lands on an item: it ticks nothing.
    list->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->view()->window()));
    QTest::mouseRelease(list->view()->viewport(), Qt::LeftButton, {},
                        list->view()->visualRect(list->view()->model()->index(0, 0)).center());
    list->hidePopup();
    EXPECT_EQ(list->checkListText(), u"[]"_s);

    clickItem(0);
    EXPECT_EQ(list->checkListText(), u"[DOC]"_s);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(descOnly->isEnabled());

    // Named by the case description alone, the two files of one case could not be told apart, so
    // that choice is disabled and the selection moves to isCaseDesc.
    clickItem(1);
    EXPECT_EQ(list->checkListText(), u"[DOC;NOTES]"_s);
    EXPECT_FALSE(descOnly->isEnabled());
    EXPECT_TRUE(caseDesc->isChecked());

    // Clearing both items enables isDescOnly again but does not select it: the naming stays where
    // it was moved.
    clickItem(0);
    clickItem(1);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(descOnly->isEnabled());
    EXPECT_TRUE(caseDesc->isChecked());
}

// The folder, the format and the naming last the run; the first folder is the project's.
TEST_F(ExportDocDlgTest, ChoicesAreRememberedForTheNextExport)
{
    open();
    clickItem(0);
    child<QComboBox>(u"FileFormat"_s)->setCurrentIndex(1);
    child<QRadioButton>(u"isRecNo"_s)->setChecked(true);
    // The empty answer cancels the folder prompt.
    m_answerer.answerFiles({std::nullopt});
    QTest::mouseClick(child<QPushButton>(u"OkBtn"_s), Qt::LeftButton);
    ASSERT_EQ(m_answerer.files().size(), 1);
    EXPECT_EQ(m_answerer.files().first().kind, FilePrompt::Kind::Folder);
    EXPECT_EQ(m_answerer.files().first().folder, m_dir.path());
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected) << "a cancelled folder closes without exporting";
    EXPECT_TRUE(QDir(m_dir.path()).entryList({u"*.HTML"_s}).isEmpty());
    m_dialog.reset();
    EXPECT_EQ(LastExportFormat, 1);
    EXPECT_EQ(LastExportNaming, 2);
    // The folder offered is remembered even though the prompt was cancelled, as are the format and
    // the naming.
    EXPECT_EQ(LastExportFolder, m_dir.path());

    const QString out = path(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    open();
    EXPECT_EQ(child<QComboBox>(u"FileFormat"_s)->currentText(), u"HTML Files"_s);
    EXPECT_TRUE(child<QRadioButton>(u"isRecNo"_s)->isChecked());
    clickItem(0);
    m_answerer.answerFiles({QStringList{out}});
    QTest::mouseClick(child<QPushButton>(u"OkBtn"_s), Qt::LeftButton);
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    // One file for each case, named by the variable and the record number: DOC of the second case
    // becomes "DOC - #2.HTML".
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name), (QStringList{u"DOC - #1.HTML"_s, u"DOC - #2.HTML"_s}));
    EXPECT_TRUE(m_answerer.texts().isEmpty());
    m_dialog.reset();
    EXPECT_EQ(LastExportFolder, out);
}

// A failed file is reported when the export ends.
TEST_F(ExportDocDlgTest, TheEndTellsOfFilesNotWritten)
{
    // A plain file stands where the folder should be, so nothing can be created under it. DOC
    // fails for both cases, which gives the count of 2 in a single message.
    const QString blocked = path(u"blocked"_s);
    ASSERT_TRUE(ProjectTest::writeBytes(blocked, "a file"));
    open();
    clickItem(0);
    m_answerer.answerFiles({QStringList{blocked}});
    m_answerer.answerMessages({mrOk});
    QTest::mouseClick(child<QPushButton>(u"OkBtn"_s), Qt::LeftButton);
    ASSERT_EQ(m_answerer.texts().size(), 1);
    EXPECT_TRUE(m_answerer.texts().first().startsWith(u"2 files could not be written; the first:\r\n"_s))
        << m_answerer.texts().first().toStdString();
}

} // namespace
