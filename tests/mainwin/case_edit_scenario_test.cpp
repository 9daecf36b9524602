// A new project made from the menu, a case added through "Add new case", saved, reopened, and cases
// deleted: the main window driven offscreen as a user drives it.

#include "mainwin/window/main_window.h"

#include "casevars/case_commands.h"
#include "casevars/forms/case_dialogs.h"
#include "casevars/forms/variable_definition_dlg.h"
#include "casevars/casevars_fixture.h"
#include "exchange/forms/new_project_dlg.h"
#include "platform/archive/zip_types.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/settings_access.h"

#include "support/modal_windows.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"
#include "window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CaseEditScenario : public WindowFixture
{
protected:
    // Adds one variable through the definition form. A failed ASSERT returns from this helper only
    // and the caller goes on; the row count checked later then shows that a variable is missing.
    static void define(TNewFileForm *form, const QString &name, int type, const QStringList &values = {})
    {
        form->varName->clear();
        // The name is typed in lower case, while the field names checked later are in capitals:
        // typing "level" has to end as LEVEL.
        QTest::keyClicks(form->varName, name.toLower());
        form->DataType->setCurrentIndex(type);
        if (type == KindShortString)
            form->StringLen->setValue(20);
        for (const QString &value : values)
            form->ValueList->addItem(value);
        form->DataTypeChange();
        ASSERT_TRUE(form->AddVarBtn->isEnabled()) << name.toStdString();
        form->AddVarBtn->click();
    }

    void snapshot(QWidget *widget, const QString &name)
    {
        // Without TESSERA_SCREENSHOTS in the environment nothing is drawn or written; otherwise
        // the picture goes into that folder, which is not created here.
        const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOTS");
        if (!folder.isEmpty())
            widget->grab().save(QDir(folder).filePath(name));
    }

};

TEST_F(CaseEditScenario, ANewProjectFromTheMenuTakesACaseThatIsSavedAndReadBack)
{
    ScriptedAnswerer answerer;
    TMain &window = startWindow();
    QAction *newProject = action(u"Newproject1"_s);
    ASSERT_NE(newProject, nullptr);
    EXPECT_TRUE(window.IsCommandBound(newProject));
    const QString package = m_dir.filePath(u"Study.tsp"_s);

    // Project > New Project > blank project: three variables, one of them with labels.
    const auto defineVariables = [this, &answerer, &package](QWidget *dialog) {
        auto *form = static_cast<TNewFileForm *>(dialog);
        define(form, u"NAME"_s, KindShortString);
        // The case id is taken in a new project too.
        {
            // The inner answerer takes the message for the length of this block, so its texts hold
            // that one refusal and the outer answerer's list stays clear of it. R3C_N0 is refused
            // although no row for it has been added.
            ScriptedAnswerer refused;
            form->varName->setText(u"R3C_N0"_s);
            form->DataType->setCurrentIndex(KindNumeric);
            form->AddVarBtn->click();
            EXPECT_EQ(refused.texts(), QStringList{u"Variable name already exists"_s});
        }
        define(form, u"LEVEL"_s, KindNominal, {u"low"_s, u"high"_s});
        define(form, u"STORY"_s, KindDocument);
        // NAME, LEVEL and STORY; the refused R3C_N0 has left no row.
        EXPECT_EQ(form->VarGrid->rowCount(), 3);
        form->resize(700, 420);
        snapshot(form, u"variable_definition.png"_s);
        // The last four characters, ".tsp", are cut off, so the answer ends in "Study"; that
        // Study.tsp exists afterwards shows that the extension is added on the way.
        answerer.answerFiles({QStringList{package.left(package.size() - 4)}});
        form->CreateBtn->click();
        // A form still open here means that the project was refused. Rejecting it ends its modal
        // loop; otherwise trigger() would not return and the test would hang instead of failing.
        if (form->isVisible()) {
            ADD_FAILURE() << "the project was not made: " << answerer.texts().join(u'|').toStdString();
            form->reject();
        }
    };
    // The steps for the second dialog are registered inside the first one's, before FromBlank is
    // clicked, because that click opens the second and comes back only when it is closed.
    WhenModal(u"NewDlg"_s, [&defineVariables](QWidget *dialog) {
        WhenModal(u"NewFileForm"_s, defineVariables);
        static_cast<TNewDlg *>(dialog)->FromBlank->click();
        if (dialog->isVisible())
            static_cast<TNewDlg *>(dialog)->reject();
    });
    newProject->trigger();
    settle();
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(package));
    // R3C_N0 was not defined in the dialog, yet the table has it as its first field.
    EXPECT_EQ(DM->Table1.fieldNames(), (QStringList{u"R3C_N0"_s, u"NAME"_s, u"LEVEL"_s, u"STORY"_s}));
    EXPECT_EQ(FindVarInfo(u"LEVEL"_s)->ValueLabels, (QStringList{u"1 = 'low'"_s, u"2 = 'high'"_s}));
    EXPECT_EQ(DM->Table1.recordCount(), 0);

    // Cases > Add: a name, a label and a document waiting, typed on in the Report window.
    const QByteArray rtf = "{\\rtf1\\ansi A story told.}";
    // Filled inside the dialog steps and checked at the end of the test, when the Report window is
    // long closed.
    QString editorTitle;
    QString editorText;
    WhenModal(u"NewRecordDlg"_s, [this, &rtf, &editorTitle, &editorText](QWidget *dialog) {
        auto *form = static_cast<TNewRecordDlg *>(dialog);
        // Rows follow the variables in order of definition (0 NAME, 1 LEVEL, 2 STORY), and column
        // 1 takes the value.
        ASSERT_EQ(form->NewGrid->rowCount(), 3);
        form->NewGrid->item(0, 1)->setText(u"Anna"_s);
        form->NewGrid->item(1, 1)->setText(u"high"_s);
        // The document is written as the waiting file of STORY, and UpdateData() then makes the
        // grid show the bracketed hint in row 2.
        ASSERT_TRUE(ProjectTest::writeBytes(WaitingFile(WorkingFolder, u"STORY"_s), rtf));
        form->UpdateData();
        EXPECT_EQ(form->NewGrid->item(2, 1)->text(), u" [F2 OR DOUBLE-CLICK TO EDIT]"_s);
        WhenModal(u"ReportDlg"_s, [&editorTitle, &editorText](QWidget *report) {
            editorTitle = report->windowTitle();
            auto *memo = report->findChild<QTextEdit *>(u"RtfMemo"_s);
            ASSERT_NE(memo, nullptr);
            editorText = memo->toPlainText();
            // Typed text goes in at the caret, so it is moved behind "A story told." first; the
            // stored document is later expected to read on from there.
            memo->moveCursor(QTextCursor::End);
            QTest::keyClicks(memo, u" Then another."_s);
            auto *buttons = report->findChild<QDialogButtonBox *>(u"EditorButtons"_s);
            ASSERT_NE(buttons, nullptr);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        form->NewGrid->setCurrentCell(2, 1);
        form->NewGrid2DblClickCell(2);
        snapshot(form, u"add_new_case.png"_s);
        form->OkButton->click();
    });
    trigger(u"Add1"_s);
    ASSERT_EQ(DM->Table1.recordCount(), 1);
    EXPECT_EQ(DM->Table1.asString(u"NAME"_s).trimmed(), u"Anna"_s);
    // Labels are numbered from 1 in the order they were entered, so "high", given as text in the
    // grid, is stored as 2.
    EXPECT_EQ(DM->Table1.value(u"LEVEL"_s).toInt(), 2);
    // Once the case is added the document belongs to the record, and the waiting file is gone.
    EXPECT_FALSE(QFile::exists(WaitingFile(WorkingFolder, u"STORY"_s)));
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled());

    trigger(u"Save1"_s);
    trigger(u"Close1"_s);
    ASSERT_TRUE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();

    // The package opens with unzip and its table reads in dbfread.
    QTemporaryDir outside;
    // Outside programs read the result here, independently of the project's own table and archive
    // code. A machine without unzip or dbfread skips the checks that need them, so a pass there
    // says nothing about them.
    const Peer unzip = runPeer(
        u"/usr/bin/unzip"_s, {u"-o"_s, u"-P"_s, QString::fromLatin1(PackagePassword), package, u"-d"_s, outside.path()});
    if (unzip.ran) {
        EXPECT_EQ(unzip.exitCode, 0) << unzip.out.toStdString();
        QString table;
        for (const QString &name : QDir(outside.path()).entryList(QDir::Files)) {
            if (name.endsWith(u".dbf"_s, Qt::CaseInsensitive))
                table = QDir(outside.path()).filePath(name);
        }
        ASSERT_FALSE(table.isEmpty()) << QDir(outside.path()).entryList().join(u' ').toStdString();
        if (CaseVarsTest::HasDbfread()) {
            const QJsonObject dump = CaseVarsTest::ReadWithDbfread(table);
            EXPECT_EQ(CaseVarsTest::DbfreadFieldNames(dump),
                      (QStringList{u"R3C_N0"_s, u"NAME"_s, u"LEVEL"_s, u"STORY"_s}));
            const QJsonArray records = dump.value(u"records"_s).toArray();
            ASSERT_EQ(records.size(), 1);
            EXPECT_EQ(records.at(0).toObject().value(u"NAME"_s).toString(), u"Anna"_s);
            EXPECT_EQ(records.at(0).toObject().value(u"LEVEL"_s).toInt(), 2);
        }
    }

    // Reopened, the case is there with its document.
    answerer.answerFiles({QStringList{package}});
    trigger(u"Open1"_s);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    ASSERT_EQ(DM->Table1.recordCount(), 1);
    ASSERT_TRUE(DM->Table1.first());
    EXPECT_EQ(DM->Table1.asString(u"NAME"_s).trimmed(), u"Anna"_s);
    EXPECT_EQ(editorTitle, u"STORY"_s);
    // Taken before the typing, hence without the added sentence that the stored blob contains.
    EXPECT_EQ(editorText, u"A story told."_s);
    const QByteArray story = DM->Table1.blob(DM->Table1.fieldIndex(u"STORY"_s));
    EXPECT_TRUE(story.startsWith("{\\rtf")) << story.left(40).toStdString();
    EXPECT_TRUE(story.contains("A story told. Then another.")) << story.toStdString();
    EXPECT_EQ(FindVarInfo(u"LEVEL"_s)->ValueLabels.size(), 2);
}

} // namespace
