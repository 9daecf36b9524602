// A project made from a comma-separated file through Project > New > Import, and a second import over the
// same target from a broken file: the main window driven offscreen as a user drives it.

#include "exchange/forms/import_nvivo_dlg.h"
#include "mainwin/window/project_controller.h"
#include "mainwin/forms/code_margin.h"
#include "sample_window_fixture.h"
#include "exchange/stata_file.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/rtl/markers.h"
#include "sample_window_fixture.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/ini_file.h"
#include "platform/table/dbf_table.h"
#include "store/project/project_creation.h"
#include "store/project/project_lifecycle.h"
#include "store/project/project_session.h"
#include "store/text/utf8_files.h"

#include "support/outside_samples.h"
#include "support/peer_process.h"
#include "support/refi_qda_files.h"
#include "support/test_environment.h"
#include "support/test_pdf.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopedValueRollback>
#include <QTextBrowser>
#include <QUrl>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QToolButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Compares a whole file by its SHA-256, to show that a failed import left it alone. A file that
// cannot be opened gives an empty array, so two absent files would compare equal; the caller makes
// sure that the file exists.
QByteArray hashOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// A sample project is open when the user asks for a new one.
class ImportScenario : public SampleWindow::SampleWindowFixture
{
protected:
    // Project > New, then the importer menu's item; the dialog is left when it is still shown.
    void importThroughTheMenu(const QString &item)
    {
        // Set inside the dialog and checked after it has closed. If the dialog never appears it
        // stays false, and the check at the end fails.
        bool itemShown = false;
        // The handler is set up before the action is triggered, because the dialog is modal: the
        // trigger further down does not return until the dialog has closed, and nothing written
        // after it could act on the dialog.
        WhenModal(u"NewDlg"_s, [&item, &itemShown](QWidget *dialog) {
            auto *importButton = dialog->findChild<QPushButton *>(u"ImportBtn"_s);
            auto *chosen = dialog->findChild<QAction *>(item);
            itemShown = importButton && importButton->isVisible() && chosen && chosen->isVisible();
            // The item is triggered even if it is hidden, so that the import still runs and the
            // failure is reported once, by the check on itemShown. Dialogs of the importer itself
            // open inside this call, so their handlers must be set up by the test beforehand.
            if (chosen)
                chosen->trigger();
            // An import that did not go through leaves this dialog open. Without the reject its
            // modal loop would go on and the test would hang.
            if (dialog->isVisible())
                static_cast<QDialog *>(dialog)->reject();
        });
        action(u"Newproject1"_s)->trigger();
        // Gives the event loop up to five seconds to see the last modal window off, so that the
        // caller finds the main window in charge again.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
        EXPECT_TRUE(itemShown) << item.toStdString();
    }

    void write(const QString &file, const QByteArray &bytes)
    {
        // The folder must exist already, as opening a file makes none; callers create it first. An
        // old file of the same name is emptied. The file is closed when out goes out of scope, so
        // its bytes can be read as soon as this returns. The assertion ends this helper, not the
        // test that called it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    // The codings the margin shows once it shows count of them, each as "code: the text under it"; a
    // mark the document does not hold shows as "code: (not in the document)".
    QStringList marginCodings(qsizetype count) const
    {
        auto *margin = m_window->findChild<CodeMargin *>(u"Image1"_s);
        auto *memo = m_window->findChild<TnrDBWPRichText *>(u"TheMemo"_s);
        // A check that goes on, followed by a return by hand, because the asserting macros cannot
        // be used in a function that returns a value.
        EXPECT_TRUE(margin && memo);
        if (!margin || !memo)
            return {};
        // The margin fills from the event loop, some time after a case is shown, hence the wait.
        // When the count is not reached the codings found are still returned, so the caller's
        // comparison prints what was there.
        EXPECT_TRUE(QTest::qWaitFor([&] { return margin->marks() && margin->marks()->size() == count; }, 5000));
        QStringList codings;
        for (const TnrBookmarkData &mark : margin->marks() ? *margin->marks() : QList<TnrBookmarkData>()) {
            // The margin's entry and the document's mark are tied by name alone. Looking the mark
            // up in the document shows that the coding stands on real text and was not merely
            // drawn.
            const std::optional<TextMark> found = FindMark(memo->document(), MarkKind::Bookmark, mark.Name);
            codings << mark.CodeName + u": "_s + (found ? MarkText(memo->document(), *found) : u"(not in the document)"_s);
        }
        return codings;
    }

    // Save, Close and Open of the target, as the user does them.
    void saveCloseAndReopen(ScriptedAnswerer &answerer, const QString &target)
    {
        // Saving first means that Close has no unsaved changes to ask about, and no answer has to
        // be scripted for it.
        action(u"Save1"_s)->trigger();
        EXPECT_FALSE(ProjectModified);
        action(u"Close1"_s)->trigger();
        // An empty DataFile is the sign that no project is open. Opening before that point could
        // make the wait below end on the old project.
        EXPECT_TRUE(QTest::qWaitFor([] { return DataFile.isEmpty(); }, 5000));
        // The file question is put while the Open action runs, so its answer has to be queued
        // before the trigger.
        answerer.answerFiles({QStringList{target}});
        action(u"Open1"_s)->trigger();
        EXPECT_TRUE(QTest::qWaitFor([] { return !DataFile.isEmpty(); }, 5000));
        // This assertion ends the helper and not the test. A caller whose next steps need an open
        // project checks DataFile again.
        ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    }

};

} // namespace

TEST_F(ImportScenario, ACommaSeparatedFileBecomesAProjectAndABrokenOneLeavesItWhole)
{
    ScriptedAnswerer answerer;
    // With a project already open, the import also has to replace it, as it would for a user in
    // the middle of work.
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    const QString source = m_dir.filePath(u"Field Work/Wave One.CSV"_s);
    QDir().mkpath(QFileInfo(source).absolutePath());
    // Each row tries something: the quoted name holds a comma and a two-byte letter, and the last
    // Joined is empty, which must neither spoil the column's date type nor turn into a date.
    write(source, "Name,Age,Group,Joined\r\nAnn,34,1,2020-01-02\r\nBo,41,2,2021-03-04\r\n\"Zo\xC3\xAB, Jr.\",29,1,\r\n");
    const QString target = m_dir.filePath(u"Field Work/Wave One.tsp"_s);

    // Project > New > Import > Comma Separated Value...: the source, then the proposed target.
    answerer.answerFiles({QStringList{source}, QStringList{target}});
    importThroughTheMenu(u"ImportItem3"_s);
    // The answerer also keeps the questions. Each one carries the name and the folder the dialog
    // would have opened with, which is how the proposal is checked.
    ASSERT_EQ(answerer.files().size(), 2);
    EXPECT_EQ(answerer.files().at(1).fileName, u"Wave One.tsp"_s);   // proposed beside the source
    EXPECT_EQ(answerer.files().at(1).folder, QFileInfo(source).absolutePath());
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(target));
    // The bracketed star is Qt's placeholder in a window title for the unsaved mark; it stays in
    // the title text and is taken out before the comparison.
    EXPECT_TRUE(m_window->windowTitle().remove(u"[*]"_s).endsWith(u"Wave One.tsp"_s));
    EXPECT_FALSE(ProjectModified) << "a project just made holds nothing unsaved";

    // The new project is open at its first case, with its variables described by their headers.
    ASSERT_EQ(DM->Table1.recordCount(), 3);
    // The table has one field of its own before the four from the file, and the field names are in
    // capitals. The headers as written, such as "Name", survive as the descriptions checked below.
    EXPECT_EQ(DM->Table1.fieldNames(),
              (QStringList{u"R3C_N0"_s, u"NAME"_s, u"AGE"_s, u"GROUP"_s, u"JOINED"_s}));
    EXPECT_EQ(DM->Table1.recordNumber(), 1);
    EXPECT_EQ(DM->Table1.asString(u"NAME"_s).trimmed(), u"Ann"_s);
    EXPECT_EQ(FindVarInfo(u"NAME"_s)->ShortDescription, u"Name"_s);
    EXPECT_EQ(FindVarInfo(u"AGE"_s)->DataType, VarDataType::Integer);
    EXPECT_EQ(FindVarInfo(u"JOINED"_s)->DataType, VarDataType::Date);
    IniFile settings(SettingsFile);
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.readString(u"MONITOR"_s, u"Monitor file"_s), source);
    // Each field name is followed by a tab, the last one included, so the string ends in a tab.
    EXPECT_EQ(settings.readString(u"MONITOR"_s, u"Fields"_s), u"NAME\tAGE\tGROUP\tJOINED\t"_s);

    // The quoted name kept its comma and its letters.
    ASSERT_TRUE(DM->Table1.gotoRecord(3));
    EXPECT_EQ(DM->Table1.asString(u"NAME"_s).trimmed(), u"Zoë, Jr."_s);
    EXPECT_TRUE(DM->Table1.isNull(DM->Table1.fieldIndex(u"JOINED"_s)));
    // Back to the first case before the project is closed.
    ASSERT_TRUE(DM->Table1.gotoRecord(1));
    action(u"Close1"_s)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([] { return DataFile.isEmpty(); }, 5000));
    ASSERT_TRUE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    // Drops the questions and texts so far, so that the counts after the second import start from
    // zero.
    answerer.clear();

    // A second import over the same target from a broken file: a message, and the first project whole.
    const QByteArray before = hashOf(target);
    const QString broken = m_dir.filePath(u"Field Work/Broken.csv"_s);
    write(broken, "Name,Age\r\nAnn,\"34\r\nBo,41\r\n");
    answerer.answerFiles({QStringList{broken}, QStringList{target}});
    importThroughTheMenu(u"ImportItem3"_s);
    // No project was open before this import and none may be open after it.
    EXPECT_TRUE(DataFile.isEmpty());
    ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().first().contains(u"could not be imported"_s));
    EXPECT_TRUE(answerer.texts().first().contains(u"line 2"_s)) << answerer.texts().first().toStdString();
    EXPECT_EQ(hashOf(target), before);
    // A backup would mean that the old package had been moved aside, that is, that writing had
    // begun. The empty work folder after it shows that no half-made tables were left behind.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(u"Field Work/Wave One.tsp.bak"_s)));
    EXPECT_TRUE(QDir(ScratchFolder + u"import/"_s).entryList(QDir::Files).isEmpty());
    answerer.clear();

    // Reopened, the first project holds its three cases.
    answerer.answerFiles({QStringList{target}});
    action(u"Open1"_s)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([] { return !DataFile.isEmpty(); }, 5000));
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(DM->Table1.recordCount(), 3);
}

// A comma-separated file of more rows than a project of its records could hold and still open (400
// columns of 149 characters make records of about 60 kB, more of which than the whole memory budget holds):
// the import refuses it once it has counted the rows, before a case is written, and no package is made.
TEST_F(ImportScenario, AFileOfMoreRowsThanAProjectCanOpenIsRefusedBeforeAnythingIsWritten)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString source = m_dir.filePath(u"Field Work/Wide.csv"_s);
    QDir().mkpath(QFileInfo(source).absolutePath());
    QByteArray csv;
    QByteArray wide;
    // Builds the header C1,C2,…,C400 and one data row of 400 fields of 149 letters. That single
    // row is enough to set the width of the columns.
    for (int c = 1; c <= 400; ++c) {
        csv += (c > 1 ? "," : "") + QByteArray("C") + QByteArray::number(c);
        wide += (c > 1 ? "," : "") + QByteArray(149, 'w');
    }
    csv += "\n" + wide + "\n";
    // A record takes 400 × 149 = 59,600 bytes. Dividing the budget by this gives the number of
    // records that would just fit, and the hundred on top put the file clearly over it, whatever
    // the budget is set to.
    const int rows = int(CaseMemoryBudget / (400 * 149)) + 100;
    // Starts at 1 because the wide row is already the first case, so the file holds exactly rows
    // cases. The others are as short as can be, which keeps the file small although the records it
    // asks for are not.
    for (int r = 1; r < rows; ++r)
        csv += "x\n";
    write(source, csv);
    const QString target = m_dir.filePath(u"Field Work/Wide.tsp"_s);
    answerer.answerFiles({QStringList{source}, QStringList{target}});
    importThroughTheMenu(u"ImportItem3"_s);
    EXPECT_TRUE(DataFile.isEmpty());
    // One message and no second one: the refusal is the end of the import and not a note on the
    // way.
    ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
    const QString box = answerer.texts().first();
    // The number in the message is the true count of rows. It shows that the rows were counted to
    // the end before the import gave up.
    EXPECT_TRUE(box.contains(u"The new project would hold %1 cases of "_s.arg(rows))) << box.toStdString();
    EXPECT_TRUE(box.contains(u"more than Tessera can hold in memory when it opens the project (at most "_s)) << box.toStdString();
    // Neither a package nor a backup nor a work file: the refusal came before anything was put on
    // disk.
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(target + u".bak"_s));
    EXPECT_TRUE(QDir(ScratchFolder + u"import/"_s).entryList(QDir::Files).isEmpty());
}

TEST_F(ImportScenario, OnlyTheImportersThisBuildHasAreOffered)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    // Two lists, so that an importer that turns up in the wrong place is named when the comparison
    // fails.
    QStringList shown;
    QStringList hidden;
    WhenModal(u"NewDlg"_s, [&shown, &hidden](QWidget *dialog) {
        // The conditional picks the list that the name is added to. A button that does not exist
        // goes with the hidden ones, so a renamed button is noticed too.
        for (const char *name : {"FromBlank", "ImportBtn", "CreateFromDocuments", "FromDCW", "CloseBtn"}) {
            auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
            (button && button->isVisible() ? shown : hidden) << QString::fromLatin1(name);
        }
        auto *menu = dialog->findChild<QMenu *>(u"PopupMenu1"_s);
        // The children come in the order in which they were made, which is why the expected list
        // below does not run by number. The name filter leaves out the menu's other entries.
        for (QAction *item : menu->findChildren<QAction *>()) {
            if (item->objectName().startsWith(u"ImportItem"_s))
                (item->isVisible() ? shown : hidden) << item->objectName();
        }
        // Closes the dialog without choosing anything; until then the trigger below does not
        // return.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    action(u"Newproject1"_s)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
    EXPECT_EQ(shown, (QStringList{u"FromBlank"_s, u"ImportBtn"_s, u"CreateFromDocuments"_s, u"CloseBtn"_s,
                                  u"ImportItem2"_s, u"ImportItem3"_s, u"ImportItem4"_s, u"ImportItem1"_s,
                                  u"ImportItem6"_s, u"ImportItem7"_s, u"ImportItem8"_s, u"ImportItem9"_s,
                                  u"ImportItem10"_s, u"ImportItem11"_s, u"ImportItem21"_s, u"ImportItem12"_s,
                                  u"ImportItem13"_s, u"ImportItem28"_s, u"ImportItem17"_s, u"ImportItem27"_s}));
    // Every importer is built; only the conversion wizard, an outside Windows tool, stays hidden.
    EXPECT_EQ(hidden, QStringList{u"FromDCW"_s});
    EXPECT_TRUE(answerer.texts().isEmpty());
}

TEST_F(ImportScenario, ARisFileBecomesAProjectWithTheItemsTicked)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString source = m_dir.filePath(u"Library/references.ris"_s);
    QDir().mkpath(QFileInfo(source).absolutePath());
    // The second author holds letters of two bytes, and its d is written as an escape because a
    // plain d would be read as one more digit of the hexadecimal escape before it. The third
    // reference has an end page but no start page, and no closing "ER" line.
    write(source, "TY  - JOUR\r\nAU  - Smith, John\r\nTI  - Work and family\r\nSP  - 100\r\nEP  - 115\r\nER  - \r\n"
                  "\r\nTY  - BOOK\r\nAU  - \xC5\x81\xC3\xB3\x64\xC5\xBA, Zo\xC3\xAB\r\nTI  - A long abstract\r\nSP  - 7\r\n"
                  "ER  - \r\n\r\nTY  - CHAP\r\nTI  - Without an end\r\nEP  - 9\r\n");
    const QString target = m_dir.filePath(u"Library/references.tsp"_s);

    // The RIS dialog: the start and end pages ticked, merged, OK.
    QStringList listed;
    // Set up before the menu is used, as this dialog opens inside the new-project dialog's handler
    // and holds it until OK is pressed.
    WhenModal(u"ImportRISDlg"_s, [&listed](QWidget *dialog) {
        auto *list = dialog->findChild<QListWidget *>(u"FieldsAvailable"_s);
        // The list offers what the file contains and no more. It is read here and compared after
        // the import, because an assertion inside the handler ends the handler and not the test.
        for (int row = 0; row < list->count(); ++row)
            listed << list->item(row)->text();
        for (const QString &text : {u"Start page"_s, u"End page"_s}) {
            const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
            // The exact match must give one row. With none, the lines below would work on an empty
            // list.
            ASSERT_EQ(items.size(), 1);
            const QRect place = list->visualItemRect(items.first());
            // The item made current with a click, then ticked with the space bar, as a user does.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
            QTest::keyClick(list, Qt::Key_Space);
            EXPECT_EQ(items.first()->checkState(), Qt::Checked) << text.toStdString();
        }
        auto *pages = dialog->findChild<QCheckBox *>(u"IsPages"_s);
        // Merging the pages makes sense with both page fields ticked. A disabled box would swallow
        // the click, so this is checked before it.
        ASSERT_TRUE(pages->isEnabled());
        QTest::mouseClick(pages, Qt::LeftButton);
        ASSERT_TRUE(pages->isChecked());
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"OkBtn"_s), Qt::LeftButton);
    });
    answerer.answerFiles({QStringList{source}, QStringList{target}});
    importThroughTheMenu(u"ImportItem17"_s);
    // Three references together use five kinds of field, and each kind is listed once.
    EXPECT_EQ(listed, (QStringList{u"Authors"_s, u"Title"_s, u"Start page"_s, u"End page"_s, u"Type"_s}));
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(m_window->windowTitle().remove(u"[*]"_s).endsWith(u"references.tsp"_s));

    // One case per reference, the last without its "ER" line included.
    const auto checkCases = [] {
        ASSERT_EQ(DM->Table1.recordCount(), 3);
        // The two page fields became one variable, and the fields left unticked, such as the
        // title, made none.
        EXPECT_EQ(DM->Table1.fieldNames(), (QStringList{u"R3C_N0"_s, u"PAGES"_s}));
        QStringList pages;
        for (int record = 1; record <= 3; ++record) {
            ASSERT_TRUE(DM->Table1.gotoRecord(record));
            pages << DM->Table1.asString(u"PAGES"_s).trimmed();
        }
        // The first reference has both pages, the second a start page alone, the third an end page
        // alone. The last keeps its hyphen, so "-9" cannot be taken for a start page.
        EXPECT_EQ(pages, (QStringList{u"100-115"_s, u"7"_s, u"-9"_s}));   // a start page alone stands alone
    };
    checkCases();
    ASSERT_TRUE(DM->Table1.gotoRecord(1));

    // Saved, closed and opened again: the same cases.
    saveCloseAndReopen(answerer, target);
    checkCases();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

// A file that holds no RIS reference (another program's tagged export) says so; nothing is made and the
// open project stays.
TEST_F(ImportScenario, AFileWithoutRisReferencesSaysSo)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString before = DataFile;
    const QString source = m_dir.filePath(u"Library/savedrecs.ris"_s);
    QDir().mkpath(QFileInfo(source).absolutePath());
    // Tagged lines too, but without the two blanks and the hyphen after the tag that RIS uses. The
    // importer has to tell the two apart by content, as the file name ends in .ris.
    write(source, "FN Clarivate Analytics Web of Science\nVR 1.0\nPT J\nAU Smith, J\nTI A study\nER\n\nEF\n");
    // The second answer is there in case the target is asked for before the file is read; the test
    // does not fix which comes first.
    answerer.answerFiles({QStringList{source}, QStringList{m_dir.filePath(u"Library/savedrecs.tsp"_s)}});
    importThroughTheMenu(u"ImportItem17"_s);
    ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().first().contains(u"holds no RIS reference"_s)) << answerer.texts().first().toStdString();
    EXPECT_FALSE(QFile::exists(m_dir.filePath(u"Library/savedrecs.tsp"_s)));
}

// A survey LimeSurvey exported as Triple-S 2.0: letter-coded answers, a date, a time and blank answers
// arrive whole through Project > New > Import > Survey.
TEST_F(ImportScenario, ALimeSurveyTripleSSurveyBecomesAProject)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    // The survey is read from the test data and the target lies in the temporary folder, so
    // nothing is written beside the shared file.
    const QString source = QDir(TestDataFolder()).filePath(u"triple_s/limesurvey.sss"_s);
    const QString target = m_dir.filePath(u"Surveys/commuting.tsp"_s);
    QDir().mkpath(QFileInfo(target).absolutePath());
    answerer.answerFiles({QStringList{source}, QStringList{target}});
    importThroughTheMenu(u"ImportItem7"_s);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    // The one note says which data file the answers came from.
    ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().first().contains(u"survey_482913_sss.dat"_s)) << answerer.texts().first().toStdString();
    EXPECT_TRUE(m_window->windowTitle().remove(u"[*]"_s).endsWith(u"commuting.tsp"_s));
    ASSERT_EQ(DM->Table1.recordCount(), 4);
    EXPECT_EQ(DM->Table1.fieldNames(), (QStringList{u"R3C_N0"_s, u"ID"_s, u"SUBMITDATE"_s, u"STARTTIME"_s, u"Q1"_s,
                                                    u"Q2"_s, u"Q3"_s, u"Q4"_s, u"Q5"_s, u"Q6"_s, u"Q7"_s}));
    ASSERT_TRUE(DM->Table1.gotoRecord(1));
    // Q3 stores the number 13 and shows the label "Other". The number and its label are checked
    // apart, since letter codes have to be turned into numbers without losing the text behind
    // them.
    EXPECT_EQ(DM->Table1.value(DM->Table1.fieldIndex(u"Q3"_s)).toInt(), 13);
    EXPECT_EQ(ValueLabelText(VarIndex(u"Q3"_s), 13), u"Other"_s);
    // Arrives as a real date and not as text that looks like one.
    EXPECT_EQ(DM->Table1.value(DM->Table1.fieldIndex(u"SUBMITDATE"_s)).toDate(), QDate(2024, 3, 5));
    ASSERT_TRUE(DM->Table1.gotoRecord(3));
    EXPECT_TRUE(DM->Table1.isNull(DM->Table1.fieldIndex(u"Q5"_s)));   // unanswered, not "no"
    // Leaves the project at its first case, as the import did.
    ASSERT_TRUE(DM->Table1.gotoRecord(1));
}

// A codebook exported alone as a REFI-QDA project by ATLAS.ti becomes a project of that codebook and no
// case; a package with a PDF source becomes a case showing the PDF's text.
TEST_F(ImportScenario, RefiQdaPackagesOfACodebookAloneAndOfAPdf)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    // An empty folder name means that the samples are not installed. The first half is then passed
    // over without skipping the test, because the second half makes its own package and can still
    // run.
    const QString folder = OutsideSamples(u"refi-qda"_s);
    if (!folder.isEmpty()) {
        const QString target = m_dir.filePath(u"Exchange/atlas codebook.tsp"_s);
        QDir().mkpath(QFileInfo(target).absolutePath());
        answerer.answerFiles({QStringList{QDir(folder).filePath(u"target-atlas-project.qdpx"_s)}, QStringList{target}});
        importThroughTheMenu(u"ImportItem28"_s);
        ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
        EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
        EXPECT_TRUE(m_window->windowTitle().remove(u"[*]"_s).endsWith(u"atlas codebook.tsp"_s));
        // A codebook brings no documents. A project without a single case must open all the same,
        // with its tree filled.
        EXPECT_EQ(DM->Table1.recordCount(), 0);
        auto *tree = m_window->findChild<QTreeWidget *>(u"CodeList"_s);
        ASSERT_TRUE(tree && tree->topLevelItemCount() == 1);
        // The tree has a top item of its own, with the imported codes below it.
        ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
        EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), u"Commits"_s);
        EXPECT_EQ(tree->topLevelItem(0)->child(0)->childCount(), 3);
    }

    // A page of two lines with a bullet. The bullet lies outside plain ASCII, so the text
    // comparison at the end also covers the PDF's character mapping.
    const QString pdf = WriteTestPdf(m_dir.filePath(u"paper.pdf"_s), {u"Findings\n\u2022 commute 40 min"_s});
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    const QString source = m_dir.filePath(u"Exchange/Paper.qdpx"_s);
    QDir().mkpath(QFileInfo(source).absolutePath());
    const QByteArray project =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project xmlns=\"urn:QDA-XML:project:1.0\" name=\"Paper\">"
        "<Sources><PDFSource guid=\"00000000-0000-0000-0000-000000000001\" name=\"Paper\" path=\"internal://paper.pdf\"/>"
        "</Sources></Project>";
    ASSERT_TRUE(RefiQdaFiles::WriteZip(source, {{u"project.qde"_s, project}, {u"Sources/paper.pdf"_s, pdfFile.readAll()}}));
    const QString target = m_dir.filePath(u"Exchange/Paper.tsp"_s);
    // Forgets the first half's questions and texts, so that the check for no messages speaks of
    // this import.
    answerer.clear();
    answerer.answerFiles({QStringList{source}, QStringList{target}});
    importThroughTheMenu(u"ImportItem28"_s);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    ASSERT_EQ(DM->Table1.recordCount(), 1);
    auto *memo = m_window->findChild<TnrDBWPRichText *>(u"TheMemo"_s);
    ASSERT_TRUE(memo);
    // The document is shown from the event loop after the project has opened, so its text is
    // waited for before it is compared as a whole.
    EXPECT_TRUE(QTest::qWaitFor([memo] { return memo->toPlainText().contains(u"Findings"_s); }, 5000));
    EXPECT_EQ(memo->toPlainText().trimmed(), u"Findings\n\u2022 commute 40 min"_s);
}

// The new-project dialog is gone once the project is open, before the import's notes are shown over it.
TEST_F(ImportScenario, TheNewProjectDialogIsGoneWhenTheImportsNotesAreShown)
{
    // Looks at the screen at the moment a message box would open. Checking afterwards would be too
    // late, as the dialog is gone by then in any case.
    struct Watching : ScriptedAnswerer
    {
        QStringList dialogsUp;
        int answerMessage(const MessagePrompt &prompt) override
        {
            // Searches the top-level windows by object name and keeps the text of the message when
            // the dialog is still visible, so a failure says which note came too early.
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == u"NewDlg"_s && widget->isVisible())
                    dialogsUp << prompt.text;
            }
            // The base class still records the text and gives the scripted answer; this struct
            // only watches.
            return ScriptedAnswerer::answerMessage(prompt);
        }
    } answerer;
    openSample(answerer);
    const QString source = m_dir.filePath(u"Empty/Heading only.csv"_s);
    QDir().mkpath(QFileInfo(source).absolutePath());
    // A heading without rows is the simplest file that both succeeds and leaves a note, and this
    // test needs the two together.
    write(source, "Name,Age\r\n");
    answerer.answerFiles({QStringList{source}, QStringList{m_dir.filePath(u"Empty/Heading only.tsp"_s)}});
    importThroughTheMenu(u"ImportItem3"_s);
    ASSERT_FALSE(DataFile.isEmpty());
    // The note is compared in full, which also proves that the watching code above was reached at
    // all.
    EXPECT_EQ(answerer.texts(), QStringList{u"The file holds a header row and no row below it: the project has no case."_s});
    EXPECT_TRUE(answerer.dialogsUp.isEmpty()) << answerer.dialogsUp.join(u'|').toStdString();
}

TEST_F(ImportScenario, ACombinedTextFileOnTheCommandLineBecomesAProjectBesideIt)
{
    ScriptedAnswerer answerer;
    const QString combined = m_dir.filePath(u"Panel Study.nrjs"_s);
    // Two sections in one file: the structure gives a name, a description and labels such as
    // 1:female, and the data follow with their own heading. GENDER and Gender differ in case and
    // must meet as one variable, while Town has no entry in the structure.
    write(combined, "[Tessera_Structure]\r\n"
                    "GENDER\tGender of the respondent\t1:female;2:male\r\n"
                    "[Tessera_Data]\r\n"
                    "Gender\tTown\r\n"
                    "1\tBonn\r\n"
                    "2\tK\xC3\xB6ln\r\n");
    // The program started with the file as its argument.
    createWindow();
    // Must come before show: the file is opened in the course of starting up, and an argument set
    // later would not be seen by it.
    m_window->Project().setCommandLine({combined});
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    // Longer than the other waits, as the whole import and the opening of the result both lie
    // within it. No file answer was queued, so the target has to come from the name of the source.
    ASSERT_TRUE(QTest::qWaitFor([] { return !DataFile.isEmpty(); }, 10000)) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(m_dir.filePath(u"Panel Study.tsp"_s)));
    EXPECT_EQ(DM->Table1.recordCount(), 2);
    EXPECT_EQ(FindVarInfo(u"GENDER"_s)->ShortDescription, u"Gender of the respondent"_s);
    // The labels from the structure line are stored in the program's own form: 1:female becomes 1
    // = 'female'.
    EXPECT_EQ(FindVarInfo(u"GENDER"_s)->ValueLabels, (QStringList{u"1 = 'female'"_s, u"2 = 'male'"_s}));
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

TEST_F(ImportScenario, ATesseraLinkTheDesktopHandsOverOpensItsPackageAtItsCaseAndDocument)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    // The second case and not the first, because a project opens at its first case: only a link
    // that was really followed leads to this one.
    ASSERT_TRUE(DM->Table1.gotoRecord(2));
    const QString caseId = DM->Table1.asString(QString::fromUtf16(CaseIdFieldName)).trimmed();
    ASSERT_FALSE(caseId.isEmpty());
    action(u"Close1"_s)->trigger();
    settle();
    ASSERT_TRUE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();

    // The package under a name with a blank, reached by the link as the desktop hands it over: the path
    // percent-encoded, the case and the document variable in the query.
    const QString study = m_dir.filePath(u"My Study.tsp"_s);
    // Copied once the sample is closed, so the package is complete on disk and not in use.
    ASSERT_TRUE(QFile::copy(m_sample, study));
    // Starts from a file URL so that Qt builds the path part, and then exchanges the scheme.
    QUrl link = QUrl::fromLocalFile(study);
    link.setScheme(u"tessera"_s);
    // The identifier is encoded by itself before it goes into the query. An & or = inside it would
    // otherwise be read as the start of another part.
    link.setQuery(u"Case="_s + QString::fromUtf8(QUrl::toPercentEncoding(caseId)) + u"&Var=INTERVIEW"_s);
    // Makes sure that the link really holds the encoded blank; without it the test would not touch
    // the decoding it is meant for.
    ASSERT_TRUE(link.toString(QUrl::FullyEncoded).contains(u"My%20Study.tsp"_s));
    answerer.clear();
    // The window is already up, so setting the command line is not enough here, and the opening
    // step is called by hand.
    window().Project().setCommandLine({link.toString(QUrl::FullyEncoded)});
    window().Project().OpenCommandLineProject();
    settle();
    EXPECT_EQ(QFileInfo(ProjectFile).absoluteFilePath(), QFileInfo(study).absoluteFilePath())
        << answerer.texts().join(u'|').toStdString();
    // The case is checked by its position and by its identifier, so a link that happens to land on
    // another case fails.
    EXPECT_EQ(DM->Table1.recordNumber(), 2);
    EXPECT_EQ(DM->Table1.asString(QString::fromUtf16(CaseIdFieldName)).trimmed(), caseId);
    EXPECT_EQ(window().CurrentDocumentVariable(), u"INTERVIEW"_s);
    // Other messages are allowed; what must not come up is a complaint that the case or the
    // variable was not found.
    EXPECT_FALSE(answerer.texts().join(u'|').contains(u"not found"_s)) << answerer.texts().join(u'|').toStdString();
}

namespace {

// Ethnograph's numbered-lines file: 43-byte records, the length at byte 2, the text from byte 3.
QByteArray ethnographLines(const QList<QByteArray> &texts)
{
    QByteArray bytes;
    for (const QByteArray &text : texts) {
        QByteArray record(43, '\0');
        record[2] = char(text.size());
        record.replace(3, text.size(), text);
        bytes += record;
    }
    return bytes;
}

// Ethnograph's code file: 170-byte segments, the start line first, code k at 2 + 11k, its end line at 134 + 2k.
QByteArray ethnographSegment(int startLine, const QList<std::pair<QByteArray, int>> &codes)
{
    QByteArray record(170, '\0');
    record[0] = char(startLine);
    for (qsizetype k = 0; k < codes.size(); ++k) {
        record[2 + 11 * k] = char(codes.at(k).first.size());
        // Replaces as many bytes as it inserts, so the record keeps its length and the places
        // computed for the other codes stay right.
        record.replace(3 + 11 * k, codes.at(k).first.size(), codes.at(k).first);
        record[134 + 2 * k] = char(codes.at(k).second);
    }
    return record;
}

} // namespace

TEST_F(ImportScenario, AnEthnographFolderBecomesAProjectCodedOverItsLines)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString folder = m_dir.filePath(u"Field Notes/Study Three"_s);
    QDir().mkpath(folder);
    // The endings are written in several ways on purpose: .NUM, .num and .Num, .COD and .cod. On a
    // file system that tells capitals apart, the importer must find each document and its code
    // file all the same. The second interview has no code file.
    write(folder + u"/Interview A.NUM"_s, ethnographLines({"We start at nine.", "Then coffee.", "Work till six."}));
    write(folder + u"/Interview A.COD"_s, ethnographSegment(1, {{"TIME", 1}, {"ROUTINE", 3}}));
    write(folder + u"/interview b.num"_s, ethnographLines({"Never on Sunday."}));
    write(folder + u"/Interview C.Num"_s, ethnographLines({"Coffee first.", "Then mail.", "Then meetings."}));
    write(folder + u"/Interview C.cod"_s, ethnographSegment(2, {{"ROUTINE", 3}, {"TIME", 7}}));
    write(folder + u"/study.ffd"_s, "Ethnograph project");

    answerer.answerFiles({QStringList{folder + u"/study.ffd"_s}, QStringList{folder + u"/Study Three.tsp"_s}});
    importThroughTheMenu(u"ImportItem21"_s);
    // The file chosen stands for its folder: the documents come from the files beside it.
    ASSERT_EQ(answerer.files().size(), 2);
    EXPECT_EQ(answerer.files().at(1).fileName, u"Study Three.tsp"_s);   // named after the folder
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(m_window->windowTitle().remove(u"[*]"_s).endsWith(u"Study Three.tsp"_s));
    // The one report: the coding past the end of its document.
    ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().first().contains(u"Interview C.Num: TIME on lines 2 to 7"_s))
        << answerer.texts().first().toStdString();
    answerer.clear();

    // Reads the stored documents and not the window, so it can go through the cases without
    // waiting for each to be shown.
    const auto checkProject = [this] {
        ASSERT_EQ(DM->Table1.recordCount(), 3);
        EXPECT_EQ(DM->Table1.fieldNames(), (QStringList{u"R3C_N0"_s, u"FILE"_s, u"CASEID"_s, u"DOCUMENT"_s}));
        // The labels keep the spelling of the file names, the small letters of the second one
        // included.
        EXPECT_EQ(FindVarInfo(u"FILE"_s)->ValueLabels,
                  (QStringList{u"1 = 'Interview A'"_s, u"2 = 'interview b'"_s, u"3 = 'Interview C'"_s}));
        // The codebook tree: one category with each code once.
        auto *tree = m_window->findChild<QTreeWidget *>(u"CodeList"_s);
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        const QTreeWidgetItem *category = tree->topLevelItem(0);
        EXPECT_EQ(category->text(0), u"Codebook"_s);
        QStringList codes;
        for (int i = 0; i < category->childCount(); ++i)
            codes << category->child(i)->text(0);
        // Each code is listed once, although both of them are used in two documents.
        EXPECT_EQ(codes, (QStringList{u"TIME"_s, u"ROUTINE"_s}));
        // Each document's codings on their lines.
        QStringList codings;
        for (int record = 1; record <= 3; ++record) {
            ASSERT_TRUE(DM->Table1.gotoRecord(record));
            // A new document for each case, so marks left from the case before cannot be counted
            // again.
            RichTextDocument document;
            ASSERT_TRUE(ReadRtf(DM->Table1.blob(DM->Table1.fieldIndex(u"DOCUMENT"_s)), &document).ok);
            // The text of a mark comes with the control characters 2 and 3 in it, which are taken
            // out, and line ends become bars to keep the expected text on one line.
            for (const TextMark &mark : document.marks())
                codings << QString::number(record) + u' ' + GetCodeInfo(mark.name).code + u": "_s
                               + MarkText(&document, mark).remove(QChar(2)).remove(QChar(3)).replace(u"\r\n"_s, u"|"_s);
        }
        // Where two marks begin at the same place, the longer one comes first. The third case has
        // one coding, as TIME was refused, and the second case has none.
        EXPECT_EQ(codings, (QStringList{u"1 ROUTINE: We start at nine.|Then coffee.|Work till six."_s,
                                        u"1 TIME: We start at nine."_s, u"3 ROUTINE: Then mail.|Then meetings."_s}));
        // Going through the cases moved the table, so it is put back to where a user would find
        // it.
        ASSERT_TRUE(DM->Table1.gotoRecord(1));
    };
    checkProject();

    // Saved, closed and opened again: the same cases, codebook and codings.
    saveCloseAndReopen(answerer, folder + u"/Study Three.tsp"_s);
    checkProject();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

// A REFI-QDA package made here (a plain text with an emoji before a coding, a picture with an area)
// becomes a project through Project > New > Import; the codings stand in the margin, the codebook in its
// tree, and after a save and a reopen the codebook goes out again as a .qdc that validates.
TEST_F(ImportScenario, ARefiQdaPackageBecomesAProjectWhoseCodebookGoesOutAgain)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    // The face before "coffee" is one code point but two units in a QString, which makes offsets
    // counted in the two ways differ from there on.
    const QString text = u"We start at nine.\nThen \U0001F600 coffee, and work till six."_s;
    // Gives the offset in code points, the unit of a REFI-QDA selection. "nine" starts at 12
    // either way, while "coffee" starts at 25 here and at 26 in the QString. An import that took
    // 25 as a QString index would mark " coffe".
    const auto points = [&text](const QString &part) { return int(text.left(text.indexOf(part)).toUcs4().size()); };
    QImage picture(50, 40, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QByteArray png;
    {
        // In a block of its own, so the buffer is closed before its bytes are put into the
        // package.
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
    }
    // The first 34 characters of an identifier; each use adds two more to reach the 36 of a GUID.
    // The pairs make it easy to see which reference points where.
    const QString g = u"00000000-0000-0000-0000-0000000000"_s;
    // The call with nine strings fills %1 to %9 and leaves %10 to %13. The single calls after it
    // then fill the lowest number left, so the four positions must come in that order. The
    // positions are numbers, which the call with many strings does not take.
    const QString project =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project xmlns=\"urn:QDA-XML:project:1.0\" name=\"Day\">"
        "<Users><User guid=\"%1\" name=\"Ann\"/></Users>"
        "<CodeBook><Codes><Code guid=\"%2\" name=\"Routine\" isCodable=\"false\">"
        "<Code guid=\"%3\" name=\"Time\" isCodable=\"true\" color=\"#00F\"/>"
        "<Code guid=\"%4\" name=\"Drink\" isCodable=\"true\" color=\"#0F0\"/></Code></Codes></CodeBook>"
        "<Sources><TextSource guid=\"%5\" name=\"Diary\" plainTextPath=\"internal://diary.txt\">"
        "<PlainTextSelection guid=\"%6\" startPosition=\"%10\" endPosition=\"%11\">"
        "<Coding guid=\"%7\" creatingUser=\"%1\"><CodeRef targetGUID=\"%3\"/></Coding></PlainTextSelection>"
        "<PlainTextSelection guid=\"%8\" startPosition=\"%12\" endPosition=\"%13\">"
        "<Coding guid=\"%9\" creatingUser=\"%1\"><CodeRef targetGUID=\"%4\"/></Coding></PlainTextSelection>"
        "</TextSource>"_s.arg(g + u"01"_s, g + u"10"_s, g + u"11"_s, g + u"12"_s, g + u"20"_s, g + u"21"_s, g + u"22"_s,
                              g + u"23"_s, g + u"24"_s)
            .arg(points(u"nine"_s))
            .arg(points(u"nine"_s) + 4)
            .arg(points(u"coffee"_s))
            .arg(points(u"coffee"_s) + 6)
        + u"<PictureSource guid=\"%1\" name=\"Mug\" path=\"internal://mug.png\">"
          "<PictureSelection guid=\"%2\" firstX=\"4\" firstY=\"5\" secondX=\"30\" secondY=\"25\">"
          "<Coding guid=\"%3\"><CodeRef targetGUID=\"%4\"/></Coding></PictureSelection></PictureSource>"
          "</Sources></Project>"_s.arg(g + u"30"_s, g + u"31"_s, g + u"32"_s, g + u"12"_s);
    const QString source = m_dir.filePath(u"Exchange/Day Study.qdpx"_s);
    QDir().mkpath(QFileInfo(source).absolutePath());
    {
        // The project is written to a file for the schema check. The check comes before the
        // import, so that a mistake in this test's own XML is not mistaken for a failure of the
        // importer.
        QFile document(m_dir.filePath(u"Exchange/project.qde"_s));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write(project.toUtf8());
        // Puts the bytes on disk before the check reads them by name.
        document.close();
        QString skip;
        const QString problems = RefiQdaFiles::SchemaProblems(document.fileName(), RefiQdaFiles::ProjectSchema(), &skip);
        EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
    }
    ASSERT_TRUE(RefiQdaFiles::WriteZip(source, {{u"project.qde"_s, project.toUtf8()},
                                                {u"Sources/diary.txt"_s, text.toUtf8()},
                                                {u"Sources/mug.png"_s, png}}));
    const QString target = m_dir.filePath(u"Exchange/Day Study.tsp"_s);

    answerer.answerFiles({QStringList{source}, QStringList{target}});
    importThroughTheMenu(u"ImportItem28"_s);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(m_window->windowTitle().remove(u"[*]"_s).endsWith(u"Day Study.tsp"_s));

    // Looked up once and used again after the reopen, so these checks also rely on the window
    // keeping its widgets when a project is closed.
    auto *tree = m_window->findChild<QTreeWidget *>(u"CodeList"_s);
    auto *margin = m_window->findChild<CodeMargin *>(u"Image1"_s);
    ASSERT_TRUE(tree && margin);
    const auto checkProject = [&] {
        ASSERT_EQ(DM->Table1.recordCount(), 2);
        // A text source and a picture source share one table: each case fills DOCUMENT or IMAGE,
        // and FILENAME tells them apart.
        EXPECT_EQ(DM->Table1.fieldNames(), (QStringList{u"R3C_N0"_s, u"FILENAME"_s, u"DOCUMENT"_s, u"IMAGE"_s}));
        EXPECT_EQ(FindVarInfo(u"FILENAME"_s)->ValueLabels, (QStringList{u"1 = 'Diary.txt'"_s, u"2 = 'Mug.png'"_s}));
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        const QTreeWidgetItem *codebook = tree->topLevelItem(0);
        // The top item is the import's own. Routine, the code that holds the two others, stands
        // below it with its children.
        EXPECT_EQ(codebook->text(0), u"Codebook"_s);
        ASSERT_EQ(codebook->childCount(), 1);
        const QTreeWidgetItem *routine = codebook->child(0);
        ASSERT_EQ(routine->childCount(), 2);
        EXPECT_EQ(routine->child(0)->text(0), u"Time"_s);
        EXPECT_EQ(routine->child(1)->text(0), u"Drink"_s);

        // The first case shows its document with both codings in the margin, each on its text.
        EXPECT_EQ(marginCodings(2), (QStringList{u"Time: nine"_s, u"Drink: coffee"_s}));
        ASSERT_TRUE(margin->marks() && !margin->marks()->isEmpty());
        // The coder's name is part of the name of the coding, between & and %. It was found by
        // following creatingUser to the list of users.
        EXPECT_TRUE(margin->marks()->first().Name.contains(u"&Ann%"_s));

        // The picture's area coding.
        ASSERT_TRUE(DM->Table1.gotoRecord(2));
        // The cell holds a reference and not the picture. The picture and its areas are in the
        // image table, reached through that reference.
        const QString reference = QString::fromUtf8(DM->Table1.blob(DM->Table1.fieldIndex(u"IMAGE"_s)));
        ImageRows rows(DM->DB1, DM->MMTable);
        const QStringList areas = SplitInfoText(rows.ReadAreas(reference));
        // The line stored with the picture and one area coding.
        ASSERT_EQ(areas.size(), 2) << reference.toStdString();
        // The two corners of the selection arrive as left, top, right and bottom. This coding
        // names no creating user, so it must not come out under Ann's name.
        EXPECT_TRUE(areas.at(1).startsWith(u"[4,5,30,25] Drink:&Tulip%^"_s)) << areas.at(1).toStdString();
        ASSERT_TRUE(DM->Table1.gotoRecord(1));
    };
    checkProject();

    // Saved, closed and opened again: the same cases, codebook and codings.
    saveCloseAndReopen(answerer, target);
    checkProject();

    // Codes > Export... as a REFI-QDA codebook: the file validates against the published schema.
    const QString exported = m_dir.filePath(u"Exchange/Day codebook.qdc"_s);
    // Answered before the export is triggered, because the action asks for the file while it runs.
    answerer.answerFiles({QStringList{exported}});
    action(u"ExportCodebook1"_s)->trigger();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(exported));
    QString skip;
    const QString problems =
        RefiQdaFiles::SchemaProblems(exported, RefiQdaFiles::CodebookSchema(m_dir.path()), &skip);
    EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
    QFile written(exported);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    // The short colour #00F of the source comes out in the long form, #0000FF.
    EXPECT_TRUE(xml.contains("name=\"Time\" isCodable=\"true\" color=\"#0000FF\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains(" origin=\"Tessera ")) << xml.left(300).toStdString();
    // The skip stands at the very end, so that everything which does not need the schema has been
    // checked by then; the missing part is reported instead of passing unseen.
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
}

// The project ATLAS.ti wrote, given an interview whose coding refers to a note kept in a file of the
// package: through Project > New > Import the coding in the margin carries the note's text as its comment.
// A package without that file opens with the coding uncommented, and the box names the note.
TEST_F(ImportScenario, ARefiQdaNoteKeptInAFileOfThePackageIsTheCodingsComment)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString folder = OutsideSamples(u"refi-qda"_s);
    // The whole test is skipped, unlike the one above that shares this folder, because both of its
    // packages are made from the outside sample.
    if (folder.isEmpty())
        GTEST_SKIP() << "the REFI-QDA files of shared/data/refi-qda are not there";
    const QByteArray atlas = RefiQdaFiles::ReadZipMember(QDir(folder).filePath(u"target-atlas-project.qdpx"_s), u"project.qde"_s);
    ASSERT_FALSE(atlas.isEmpty());
    const QString interview = u"We moved in May.\nThe commute took an hour."_s;
    // The first line has 16 characters and a line break, so "The commute" starts at 17 and, with
    // its 11 characters, ends at 28.
    const QByteArray document = RefiQdaFiles::WithNoteInPackageFile(atlas, 17, 28);   // "The commute"
    QDir().mkpath(m_dir.filePath(u"Exchange"_s));
    // Both packages carry the same project document and differ in one member, so any difference in
    // the result comes from the note's file. The trace adds to a failure which of the two was
    // being read.
    for (const bool noteFile : {true, false}) {
        SCOPED_TRACE(noteFile ? "note file" : "no note file");
        const QString source = m_dir.filePath(noteFile ? u"Exchange/Commute.qdpx"_s : u"Exchange/Commute without note.qdpx"_s);
        QList<std::pair<QString, QByteArray>> members{{u"project.qde"_s, document},
                                                      {u"Sources/interview.txt"_s, interview.toUtf8()}};
        if (noteFile)
            members.append({u"Sources/note6.txt"_s, QByteArray("An hour each way, by bus.")});
        ASSERT_TRUE(RefiQdaFiles::WriteZip(source, members));
        // Each pass starts with an empty record; the box of one must not be counted in the other.
        answerer.clear();
        // The target is named after the source. QString(source) makes a copy, as replace changes
        // the string it is called on.
        answerer.answerFiles({QStringList{source}, QStringList{QString(source).replace(u".qdpx"_s, u".tsp"_s)}});
        importThroughTheMenu(u"ImportItem28"_s);
        ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
        // The same in both passes: a missing note costs the coding its comment and not its place.
        EXPECT_EQ(marginCodings(1), QStringList{u"2022-05-10T02_05_59Z 19e4dce: The commute"_s});
        auto *margin = m_window->findChild<CodeMargin *>(u"Image1"_s);
        ASSERT_TRUE(margin && margin->marks() && margin->marks()->size() == 1);
        const CodeInfo coding = GetCodeInfo(margin->marks()->first().Name);
        if (noteFile) {
            EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
            // The stored comment closes with its end marker, which is part of what GetCodeInfo
            // gives back.
            EXPECT_EQ(coding.comment, u"An hour each way, by bus."_s + QString(Marker::CommentEnd));
        } else {
            ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
            // The message names the note and the member that is absent, so the user can tell what
            // was lost.
            EXPECT_EQ(answerer.texts().first(), u"Not everything could be imported:\r\n"
                                                "Note Memo 6: its text was not read: the package holds no file "
                                                "Sources/note6.txt"_s);
            EXPECT_TRUE(coding.comment.isEmpty()) << coding.comment.toStdString();
        }
    }
}

// A survey whose single coded 1 to 4 holds "A" and whose quantity holds "abc": through Project > New >
// Import the answers are empty, the variable keeps its labels, and the box names the variables and answers.
TEST_F(ImportScenario, TripleSAnswersThatAreNoNumberAreNamedInTheBox)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString source = m_dir.filePath(u"Surveys/habits.sss"_s);
    QDir().mkpath(QFileInfo(source).absolutePath());
    // The layout of a row: column 1 holds Q1, columns 2 to 4 hold HOURS. Q1 allows the codes 1 to
    // 4, each with a label.
    write(source, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sss version=\"1.2\"><survey><name>Habits</name>"
                  "<record ident=\"A\">"
                  "<variable ident=\"1\" type=\"single\"><name>Q1</name><label>How often</label><position start=\"1\"/>"
                  "<values><value code=\"1\">Never</value><value code=\"2\">Rarely</value><value code=\"3\">Often</value>"
                  "<value code=\"4\">Always</value></values></variable>"
                  "<variable ident=\"2\" type=\"quantity\"><name>HOURS</name><position start=\"2\" finish=\"4\"/>"
                  "<values><range from=\"0\" to=\"99\"/></values></variable>"
                  "</record></survey></sss>\n");
    // Found beside the survey by its base name. "3 12" reads as 3 and 12, "Aabc" as "A" and "abc",
    // "1  5" as 1 and 5; the blanks belong to the number's three columns.
    write(m_dir.filePath(u"Surveys/habits.asc"_s), "3 12\nAabc\n1  5\n");
    const QString target = m_dir.filePath(u"Surveys/habits.tsp"_s);
    answerer.answerFiles({QStringList{source}, QStringList{target}});
    importThroughTheMenu(u"ImportItem7"_s);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
    // Each variable gets one line with the count of such answers and the first of them, so a file
    // with thousands would still give a short box.
    EXPECT_TRUE(answerer.texts().first().contains(u"Answers that are no number were left empty:\r\n"
                                                  "Q1: 1 answer, the first \"A\" on line 2\r\n"
                                                  "HOURS: 1 answer, the first \"abc\" on line 2"_s))
        << answerer.texts().first().toStdString();
    // The row with the two bad answers is still a case; what could not be read is left empty in
    // it.
    ASSERT_EQ(DM->Table1.recordCount(), 3);
    // The stray letter did not turn the variable into text, and the label of 4 is there although
    // no row uses it.
    EXPECT_EQ(FindVarInfo(u"Q1"_s)->DataType, VarDataType::Integer);
    EXPECT_EQ(ValueLabelText(VarIndex(u"Q1"_s), 4), u"Always"_s);
    ASSERT_TRUE(DM->Table1.gotoRecord(2));
    EXPECT_TRUE(DM->Table1.isNull(DM->Table1.fieldIndex(u"Q1"_s)));
    EXPECT_TRUE(DM->Table1.isNull(DM->Table1.fieldIndex(u"HOURS"_s)));
    ASSERT_TRUE(DM->Table1.gotoRecord(3));
    // The row after the bad one shows that reading went on in step.
    EXPECT_EQ(DM->Table1.value(DM->Table1.fieldIndex(u"Q1"_s)).toInt(), 1);
    EXPECT_EQ(DM->Table1.value(DM->Table1.fieldIndex(u"HOURS"_s)).toDouble(), 5.0);
    ASSERT_TRUE(DM->Table1.gotoRecord(1));
}

// The program's own XML project comes through the XML file item, told apart by its root element: its
// cases, codebook and coded interview open at once, and stay so once saved and reopened.
TEST_F(ImportScenario, AnXmlProjectBecomesAProjectWithItsCodedInterviews)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString source = m_dir.filePath(u"Study/interviews.xml"_s);
    QDir().mkpath(QFileInfo(source).absolutePath());
    // The two codings differ on purpose: the first has a coder and a date, the second neither.
    // Doubt sits in a category inside another, and the second unit has no interview.
    write(source,
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<project><Description>Two talks</Description>"
          "<codebook><category name=\"Themes\"><code name=\"Work\" color=\"65280\"/>"
          "<category name=\"Inner\"><code name=\"Doubt\"/></category></category></codebook>"
          "<structure><propertyDef name=\"Name\" type=\"string\"/><propertyDef name=\"Age\" type=\"integer\"/>"
          "<propertyDef name=\"Interview\" type=\"text\"/></structure><units>"
          "<unit><property name=\"Name\" value=\"Ann\"/><property name=\"Age\" value=\"34\"/>"
          "<text name=\"Interview\">It was <codestart key=\"^AAAAAAAAA\" coder=\"Bo\" name=\"Work\" date=\"43831\" "
          "category=\"Themes\"/>hard work<codeend key=\"^AAAAAAAAA\"/>, I <codestart key=\"^BBBBBBBBB\" name=\"Doubt\" "
          "category=\"Inner\"/>think<codeend key=\"^BBBBBBBBB\"/>.</text></unit>"
          "<unit><property name=\"Name\" value=\"Bo\"/><property name=\"Age\" value=\"41\"/></unit>"
          "</units></project>\n");
    const QString target = m_dir.filePath(u"Study/interviews.tsp"_s);

    answerer.answerFiles({QStringList{source}, QStringList{target}});
    // The same menu item that imports plain XML data. Here no dialog handler is set up, so a
    // window asking for the record level would leave the test waiting.
    importThroughTheMenu(u"ImportItem27"_s);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(m_window->windowTitle().remove(u"[*]"_s).endsWith(u"interviews.tsp"_s));

    auto *tree = m_window->findChild<QTreeWidget *>(u"CodeList"_s);
    ASSERT_NE(tree, nullptr);
    const auto checkProject = [&] {
        ASSERT_EQ(DM->Table1.recordCount(), 2);
        EXPECT_EQ(DM->Table1.fieldNames(), (QStringList{u"R3C_N0"_s, u"NAME"_s, u"AGE"_s, u"INTERVIEW"_s}));
        // The second case is looked at first, because the margin shows the current case and the
        // first has to be current for the codings at the end.
        ASSERT_TRUE(DM->Table1.gotoRecord(2));
        EXPECT_EQ(DM->Table1.asString(u"NAME"_s).trimmed(), u"Bo"_s);
        ASSERT_TRUE(DM->Table1.gotoRecord(1));
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        const QTreeWidgetItem *themes = tree->topLevelItem(0);
        EXPECT_EQ(themes->text(0), u"Themes"_s);
        // A category may hold codes and categories side by side: Work is a code, Inner a category
        // with a code of its own.
        ASSERT_EQ(themes->childCount(), 2);
        EXPECT_EQ(themes->child(0)->text(0), u"Work"_s);
        EXPECT_EQ(themes->child(1)->text(0), u"Inner"_s);
        ASSERT_EQ(themes->child(1)->childCount(), 1);
        EXPECT_EQ(themes->child(1)->child(0)->text(0), u"Doubt"_s);

        // The first case's interview shows both codings in the margin, each on its words.
        EXPECT_EQ(marginCodings(2), (QStringList{u"Work: hard work"_s, u"Doubt: think"_s}));
    };
    checkProject();

    saveCloseAndReopen(answerer, target);
    checkProject();
}

// The export of an ATLAS.ti unit of two interviews and a photograph, with a code on a passage of each
// interview, a memo on the first and a code on an area of the photograph.
TEST_F(ImportScenario, AnAtlasExportBecomesAProjectWhoseCodingsShowTheirQuotations)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString folder = m_dir.filePath(u"Unit"_s);
    QDir().mkpath(folder);
    write(folder + u"/Anna.txt"_s, "Interview with Anna.\r\nA: At first I was lost in the new office.\r\nQ: And later?\r\n"
                                   "A: Later it became home.");
    write(folder + u"/Ben.rtf"_s, "{\\rtf1\\ansi\\deff0 Ben talks.\\par He likes the quiet room best.}");
    QImage photo(120, 90, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(folder + u"/photo.png"_s));
    // The chosen file is empty: what the import needs comes from the XML export beside it, whose
    // ending is written in capitals here.
    write(folder + u"/unit.hpr5"_s, QByteArray());
    // The three documents match the three data sources in order, ds_1 to ds_3. The second source
    // is written ben.RTF while the disk has Ben.rtf, so the name has to be found without regard to
    // capitals. The columns count from 1 with the last included: the quotation of 38 characters
    // starts at 4 and ends at 41. Its name is cut short, so the full text comes from the content.
    write(folder + u"/unit.XML"_s, R"(<?xml version="1.0" encoding="UTF-8"?>
<storedHU name="unit">
<coAuthors><user name="ANNA"/></coAuthors>
<primDocs>
<primDoc loc="ds_1"><quotations>
<q name="At first I was lost in the new" id="q1" au="ANNA" cDate="2009-03-02T10:00:00" loc="4 @ 3, 41 @ 3">
<content><p>At first I was lost in the new office.</p></content></q>
</quotations></primDoc>
<primDoc loc="ds_2"><quotations>
<q name="He likes the quiet room best." id="q2" au="ANNA" cDate="2009-03-03T10:00:00" loc="1 @ 3, 29 @ 3">
<content><p>He likes the quiet room best.</p></content></q>
</quotations></primDoc>
<primDoc loc="ds_3"><quotations>
<q name="area" id="q3" au="ANNA" cDate="2009-03-04T10:00:00" loc="10 @ 20, 60 @ 50"><content><p>area</p></content></q>
</quotations></primDoc>
</primDocs>
<codes><code name="Change: place" id="co_1" au="ANNA"><comment>Moving offices</comment></code>
<code name="Calm" id="co_2" au="ANNA"/></codes>
<memos><memo name="First days" id="me_1" au="ANNA"><comment>Ask again</comment></memo></memos>
<dataSources><dataSource loc="&lt;HUPATH&gt;\Anna.txt"/><dataSource loc="&lt;HUPATH&gt;\ben.RTF"/>
<dataSource loc="&lt;HUPATH&gt;\photo.png"/></dataSources>
<links><codings size="3"><iLink qRef="q1" obj="co_1"/><iLink qRef="q2" obj="co_2"/><iLink qRef="q3" obj="co_2"/>
</codings><memoings><iLink qRef="q1" obj="me_1"/></memoings></links>
</storedHU>
)");
    const QString target = m_dir.filePath(u"Unit/unit.tsp"_s);

    // Project > New > Import > Qualitative Software > Atlas.ti 5 or 6...: the unit, then the target.
    answerer.answerFiles({QStringList{folder + u"/unit.hpr5"_s}, QStringList{target}});
    importThroughTheMenu(u"ImportItem10"_s);
    // From here on the first case is on show, with a code and a memo on the same quotation.
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(m_window->windowTitle().remove(u"[*]"_s).endsWith(u"unit.tsp"_s));

    auto *memo = m_window->findChild<TnrDBWPRichText *>(u"TheMemo"_s);
    auto *margin = m_window->findChild<CodeMargin *>(u"Image1"_s);
    auto *codebook = m_window->findChild<QTreeWidget *>(u"CodeList"_s);
    ASSERT_TRUE(memo && margin && codebook);
    const auto checkProject = [&] {
        ASSERT_EQ(DM->Table1.recordCount(), 3);
        EXPECT_EQ(DM->Table1.fieldNames(), (QStringList{u"R3C_N0"_s, u"FILE"_s, u"DOCUMENT"_s, u"IMAGE"_s}));
        QStringList items;
        for (QTreeWidgetItemIterator it(codebook); *it; ++it)
            items << (*it)->text(0);
        // The colon of "Change: place" has become an underscore, as a colon ends the code in the
        // name of a mark, such as "Calm:". The memo is listed like a code, in a category of its
        // own.
        EXPECT_EQ(items, (QStringList{u"Codes"_s, u"Change_ place"_s, u"Calm"_s, u"Memos"_s, u"First days"_s}));
        // The first interview shows its two codings, on its quotation.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ListMarks(memo->document(), MarkKind::Bookmark).size() == 2; }, 5000));
        for (const TextMark &mark : ListMarks(memo->document(), MarkKind::Bookmark)) {
            QString text = MarkText(memo->document(), mark);
            // The control characters belong to the marks and not to the quotation.
            text.remove(QChar(2)).remove(QChar(3));
            EXPECT_EQ(text, u"At first I was lost in the new office."_s) << mark.name.toStdString();
        }
    };
    checkProject();

    // The coding chosen in the margin selects its quotation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return margin->marks() && margin->marks()->size() == 2; }, 5000));
    // A copy, as the click may have the margin build its list anew.
    const TnrBookmarkData mark = margin->marks()->first();
    const QSize label = margin->labelSize(mark.CodeName);
    // A little inside the left end of the label and halfway down, so the click hits it whatever
    // the font's height.
    QTest::mouseClick(margin, Qt::LeftButton, {}, QPoint(mark.LabelX + 2, mark.LabelY + label.height() / 2));
    QString selected = memo->textCursor().selectedText();
    selected.remove(QChar::ObjectReplacementCharacter);   // the other coding's marks, nested in this one
    EXPECT_EQ(selected, u"At first I was lost in the new office."_s);

    // The second interview, a case on, through the coding bar's button once the window has laid itself out
    // (until then the import's document area has no width, nor its buttons).
    settle();
    QTest::mouseClick(m_window->findChild<QToolButton *>(u"NextCaseBtn"_s), Qt::LeftButton);
    // The button moves the table, and the document follows from the event loop. The two waits keep
    // these steps apart, so a failure shows which of them did not happen.
    ASSERT_TRUE(QTest::qWaitFor([] { return DM->Table1.recordNumber() == 2; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ListMarks(memo->document(), MarkKind::Bookmark).size() == 1; }, 5000));
    const TextMark calm = ListMarks(memo->document(), MarkKind::Bookmark).first();
    EXPECT_TRUE(calm.name.startsWith(u"Calm:"_s));
    EXPECT_EQ(QString(MarkText(memo->document(), calm)).remove(QChar(2)).remove(QChar(3)),
              u"He likes the quiet room best."_s);

    // Saved, closed, opened again: the same cases, codebook and codings.
    saveCloseAndReopen(answerer, target);
    // The assertion in the helper ended the helper alone. Without an open project the checks below
    // would work on closed tables.
    if (DataFile.isEmpty())
        return;
    settle();
    // checkProject reads the document on show, so the first case has to be there whichever case
    // the reopened project starts with.
    if (DM->Table1.recordNumber() != 1)
        QTest::mouseClick(m_window->findChild<QToolButton *>(u"FirstCaseBtn"_s), Qt::LeftButton);
    checkProject();
    // The photograph keeps its area coding.
    ASSERT_TRUE(DM->Table1.gotoRecord(3));
    // The image cell holds a reference that starts with "IMG=", so the photograph went to the
    // image table and not into the cell.
    EXPECT_TRUE(DM->Table1.blob(DM->Table1.fieldIndex(u"IMAGE"_s)).startsWith("IMG="));
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

// ---- NVivo ----

TEST_F(ImportScenario, AnNVivoProjectsExportsBecomeAProjectWithTheUnplacedListed)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString folder = m_dir.filePath(u"NVivo Study"_s);
    QDir().mkpath(folder);
    const QString project = folder + u"/Study.nvp"_s;
    // The project file itself is in a closed format here stood in for by a few letters; what is
    // imported are the exports beside it.
    write(project, "NVivo");
    const QString target = folder + u"/Study.tsp"_s;
    // The conversion works in scratch folders. The setting is remembered to see at the end that it
    // was not left changed.
    const QString scratch = ScratchFolder;
    QList<QUrl> opened;

    // The exports of two interviews and a photograph, with one reference whose text is in no document.
    const auto writeExports = [&] {
        // The folders Documents and Nodes are not made here, so this must run after the wizard has
        // created them; otherwise the writes fail.
        write(folder + u"/Documents/Anna.rtf"_s,
              "{\\rtf1\\ansi\\deff0 Name: Internals\\\\Anna\\par\\par Q: How did the move change your work?\\par "
              "A: At first I was lost in the new office.\\par Q: And later?\\par A: Later it became home.}");
        write(folder + u"/Documents/Ben.txt"_s, "Name: Externals\\Ben\r\n\r\nBen talks.\r\nHe likes the quiet room best.");
        QImage photo(160, 120, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        EXPECT_TRUE(photo.save(folder + u"/Documents/Office.jpg"_s, "JPG"));
        // The node codes a passage in one interview and an area in the photograph, and its second
        // reference quotes words that no document has. The literals are split after the paragraph
        // sign because the digit that follows would be read as part of the escape.
        write(folder + u"/Nodes/Change.txt"_s,
              "Name: Nodes\\Change\r\n\r\nDescription: Moving offices\r\n\r\n"
              "<Internals\\Anna> - \xc2\xa7 2 references coded\r\n\r\nReference 1 - 10% Coverage\r\n\r\n"
              "\xc2\xb6" "2: A: At first I was lost in the new office.\r\n\r\n"
              "Reference 2 - 5% Coverage\r\n\r\n\xc2\xb6" "3: Nobody said this.\r\n\r\n"
              "<Internals\\Office> - \xc2\xa7 1 reference coded\r\n\r\nReference 1\r\n\r\n10,20 - 90,80\r\n");
        // Calm lies below Change in the hierarchy, and this export has no line counting the
        // references, a second form the reader must accept.
        write(folder + u"/Nodes/Calm.txt"_s,
              "Name: Nodes\\Change\\Calm\r\n\r\n<Externals\\Ben>\r\n\r\nReference 1 - 50% Coverage\r\n\r\n"
              "\xc2\xb6" "2: He likes the quiet room best.\r\n");
    };
    // Project > New > Import > Qualitative Software > Nvivo...; act runs on the wizard.
    const auto convertThroughTheMenu = [&](const std::function<void(TImportNVivoDlg *)> &act) {
        bool itemShown = false;
        bool wizardShown = false;
        // Two handlers, one inside the other: the wizard opens from the new-project dialog, so its
        // handler is set up while that dialog is shown and before the item is triggered.
        WhenModal(u"NewDlg"_s, [&](QWidget *dialog) {
            auto *item = dialog->findChild<QAction *>(u"ImportItem9"_s);
            itemShown = item && item->isVisible();
            WhenModal(u"ImportNVivoDlg"_s, [&](QWidget *shown) {
                wizardShown = true;
                // The handler is given a plain widget. The cast fails with a null pointer if
                // another window carries that name.
                auto *wizard = qobject_cast<TImportNVivoDlg *>(shown);
                ASSERT_NE(wizard, nullptr);
                // The file the user would open with the program the system gives it: recorded, not opened.
                wizard->OpenUrl = [&opened](const QUrl &url) {
                    opened.append(url);
                    return true;
                };
                act(wizard);
                // A wizard still open after act has run would hold both modal loops, so it is
                // closed by hand.
                if (wizard->isVisible())
                    wizard->reject();
            });
            if (item)
                item->trigger();
            if (dialog->isVisible())
                static_cast<QDialog *>(dialog)->reject();
        });
        action(u"Newproject1"_s)->trigger();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
        EXPECT_TRUE(itemShown);
        EXPECT_TRUE(wizardShown);
    };
    // The codings of a case's document as "code: text".
    const auto codingsOfCase = [](int record) {
        // Checks that go on are used here, as the function returns a value.
        EXPECT_TRUE(DM->Table1.gotoRecord(record));
        RichTextDocument document;
        EXPECT_TRUE(ReadRtf(DM->Table1.blob(DM->Table1.fieldIndex(u"DOCUMENT"_s)), &document).ok);
        QStringList codings;
        for (const TextMark &mark : document.marks())
            codings << GetCodeInfo(mark.name).code + u": "_s
                           + QString(MarkText(&document, mark)).remove(QChar(2)).remove(QChar(3));
        return codings;
    };
    const auto checkProject = [&] {
        ASSERT_EQ(DM->Table1.recordCount(), 3);
        EXPECT_EQ(DM->Table1.fieldNames(),
                  (QStringList{u"R3C_N0"_s, u"FILENAME"_s, u"DOCUMENT"_s, u"DOCTYPE"_s, u"IMAGE"_s}));
        QStringList items;
        for (QTreeWidgetItemIterator it(m_window->findChild<QTreeWidget *>(u"CodeList"_s)); *it; ++it)
            items << (*it)->text(0);
        // The node Change has codings of its own and a child as well. It therefore appears twice:
        // as the category "Change_" that holds Calm, and as the code Change.
        EXPECT_EQ(items, (QStringList{u"Nodes"_s, u"Change_"_s, u"Calm"_s, u"Change"_s}));
        // The reference to words that are in no document has left no coding behind.
        EXPECT_EQ(codingsOfCase(1), (QStringList{u"Change: A: At first I was lost in the new office."_s}));
        EXPECT_EQ(codingsOfCase(2), (QStringList{u"Calm: He likes the quiet room best."_s}));
        ASSERT_TRUE(DM->Table1.gotoRecord(3));
        EXPECT_TRUE(DM->Table1.blob(DM->Table1.fieldIndex(u"IMAGE"_s)).startsWith("IMG="));
        ASSERT_TRUE(DM->Table1.gotoRecord(1));
    };

    // The wizard's instructions make the two folders beside the project file; the exports go into them.
    answerer.answerFiles({QStringList{project}, QStringList{project}, QStringList{target}});
    // In the order of the boxes: the web page refused, the folders created, and the list of errors
    // offered, which is answered with No.
    answerer.answerMessages({mrOk, mrOk, mrNo});
    convertThroughTheMenu([&](TImportNVivoDlg *wizard) {
        WhenModal(u"InstructionDlg"_s, [&](QWidget *instructions) {
            auto *text = instructions->findChild<QTextBrowser *>(u"WPRichText1"_s);
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->toPlainText().contains(u"Folder and Hierarchical Name"_s));
            // The demonstration page goes through the main window's web-page opener.
            const QScopedValueRollback<bool> offline(InternetForbidden, true);
            Q_EMIT text->anchorClicked(QUrl(u"click-demonstration"_s));
            // The anchor makes the folders, which is why the exports are written on the next line
            // and not before.
            Q_EMIT text->anchorClicked(QUrl(u"create-folders"_s));
            writeExports();
            QTest::mouseClick(instructions->findChild<QPushButton *>(u"BitBtn3"_s), Qt::LeftButton);
        });
        // The signal is sent as a click on the link would send it. It returns once the
        // instructions have been closed, so the wizard is in front again for the conversion.
        Q_EMIT wizard->findChild<QTextBrowser *>(u"WPRichText1"_s)->anchorClicked(QUrl(u"instructions"_s));
        EXPECT_TRUE(wizard->isVisible());
        QTest::mouseClick(wizard->findChild<QPushButton *>(u"ElGraphicButton1"_s), Qt::LeftButton);
    });
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(m_window->windowTitle().remove(u"[*]"_s).endsWith(u"Study.tsp"_s));
    ASSERT_EQ(answerer.files().size(), 3);
    EXPECT_EQ(answerer.files().at(2).fileName, u"Study.tsp"_s);   // proposed after the project file

    // The folders were made and said; then one reference was not found, and its list was offered.
    const QString errors = folder + u"/Study errors.txt"_s;
    // The three messages in the order of the steps, each checked for what it tells the user.
    ASSERT_EQ(answerer.texts().size(), 3) << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(answerer.texts().at(0), u"Internet connection forbidden!"_s);
    EXPECT_EQ(answerer.texts().at(1), u"Folders have been created under "_s + QDir::toNativeSeparators(folder));
    EXPECT_TRUE(answerer.texts().at(2).startsWith(u"1 node could not be assigned!"_s));
    EXPECT_TRUE(answerer.texts().at(2).contains(QDir::toNativeSeparators(errors)));
    EXPECT_TRUE(opened.isEmpty());   // the user said No
    QStringList lines;
    ASSERT_TRUE(LoadUtf8Strings(lines, errors));
    // The list of what was not placed names the node, the document and the text, so the user can
    // find the passage by hand.
    EXPECT_EQ(lines, (QStringList{u"Code: Nodes\\Change"_s, u"Document: Anna"_s, u"Paragraph : 2"_s,
                                  u"Text: \"Nobody said this.\""_s, u"---------------------------------"_s}));
    checkProject();
    // The case list shows the documents by name, grouped by their NVivo folder.
    QStringList shown;
    // Walks the whole tree, groups and cases alike, and asks for the presence of the names, not
    // their order.
    for (QTreeWidgetItemIterator it(m_window->findChild<QTreeWidget *>(u"RecordList"_s)); *it; ++it)
        shown << (*it)->text(0).trimmed();
    EXPECT_TRUE(shown.contains(u"Anna"_s) && shown.contains(u"Internals"_s) && shown.contains(u"Externals"_s))
        << shown.join(u'|').toStdString();

    // Saved, closed, opened again: the same cases, codebook and codings.
    answerer.clear();
    saveCloseAndReopen(answerer, target);
    ASSERT_FALSE(DataFile.isEmpty());
    checkProject();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();

    // A second conversion into the same package replaces it (the first kept as ".tsp.bak"); the exports
    // were only read, and the errors file is offered again and opened.
    const QStringList exported = QDir(folder + u"/Documents"_s).entryList(QDir::Files);
    answerer.clear();
    answerer.answerFiles({QStringList{project}, QStringList{target}});
    answerer.answerMessages({mrYes});
    // No instructions this time: the folders and the exports are there already, so the wizard goes
    // straight to the conversion.
    convertThroughTheMenu([](TImportNVivoDlg *wizard) {
        QTest::mouseClick(wizard->findChild<QPushButton *>(u"ElGraphicButton1"_s), Qt::LeftButton);
    });
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    // One address in the list: the first run's No opened nothing and this run's Yes opened the
    // file once.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(errors)});
    EXPECT_TRUE(QFile::exists(target + u".bak"_s));
    EXPECT_EQ(QDir(folder + u"/Documents"_s).entryList(QDir::Files), exported);
    checkProject();
    // The scratch folder stays where it was, and the import work folder is empty again.
    EXPECT_EQ(ScratchFolder, scratch);
    EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());

    // Python's zipfile reads the package: each member once, nothing appended to the old package.
    const Peer names = runPeer(u"/usr/bin/python3"_s, {u"-c"_s,
                                                      u"import sys, json, zipfile; "
                                                      u"print(json.dumps(zipfile.ZipFile(sys.argv[1]).namelist()))"_s,
                                                      target});
    // Placed last, so that a machine without Python has still run the checks before it.
    if (!names.ran)
        GTEST_SKIP() << "no /usr/bin/python3";
    QStringList members;
    for (const QJsonValue &name : QJsonDocument::fromJson(names.out.trimmed()).array())
        members << name.toString();
    // A list that loses nothing when its duplicates are removed had none.
    QStringList unique = members;
    unique.removeDuplicates();
    EXPECT_EQ(members, unique);
    EXPECT_TRUE(members.contains(u"TesseraProj.DBF"_s) && members.contains(u"TesseraProj.SUP"_s))
        << members.join(u' ').toStdString();
}

// ---- Spreadsheets ----

TEST_F(ImportScenario, TheRangeOfTheSecondSheetOfAWorkbookBecomesAProject)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString source = m_dir.filePath(u"Survey Book.xlsx"_s);
    static const QString writer = uR"(
import sys, openpyxl
wb = openpyxl.Workbook()
wb.active.title = "Notes"
wb.active["A1"] = "not this sheet"
ws = wb.create_sheet("Survey")
ws["A1"] = "Survey of 2021"
rows = [["Name", "Age", "Town", "left out"], ["Ann", 34, "K\u00f6ln", 1], ["Bo", 41, "\u0141\u00f3d\u017a", 2],
        ["Zo\u00eb", 29, "Bonn", 3], ["beyond", 99, "the range", 4]]
for r, row in enumerate(rows):
    for c, value in enumerate(row):
        ws.cell(row=r + 2, column=c + 2, value=value)
wb.save(sys.argv[1])
)"_s;
    const Peer made = runPeer(u"/usr/bin/python3"_s, {u"-c"_s, writer, source});
    // A missing Python or a missing module skips the test. Any other failure of the script is an
    // error of this test and is caught by its exit code.
    if (!made.ran || made.out.contains("No module named"))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    ASSERT_EQ(made.exitCode, 0) << made.out.toStdString();
    const QString target = m_dir.filePath(u"Survey Book.tsp"_s);

    // The spreadsheet dialog: the second sheet, the range B2:D5 typed, the preview looked at, Import.
    QStringList sheets;
    QStringList previewed;
    // Set up before the import starts. The lists are filled here and compared once the dialog has
    // closed.
    WhenModal(u"NewImportExcelDlg"_s, [&sheets, &previewed](QWidget *dialog) {
        auto *pages = dialog->findChild<QComboBox *>(u"PageList"_s);
        for (int i = 0; i < pages->count(); ++i)
            sheets << pages->itemText(i);
        // The second sheet; the first holds a single cell, so a choice that was ignored would show
        // in the preview.
        pages->setCurrentIndex(1);
        // The field for the range appears when this option is chosen, hence the check that it is
        // visible before anything is typed.
        QTest::mouseClick(dialog->findChild<QRadioButton *>(u"rbRange"_s), Qt::LeftButton);
        auto *range = dialog->findChild<QLineEdit *>(u"edRange"_s);
        ASSERT_TRUE(range->isVisible());
        // Typed in small letters, key by key; the field turns them into capitals as a user would
        // see it.
        QTest::keyClicks(range, u"b2:d5"_s);
        EXPECT_EQ(range->text(), u"B2:D5"_s);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"PreviewBtn"_s), Qt::LeftButton);
        auto *grid = dialog->findChild<QTableWidget *>(u"PGrid"_s);
        ASSERT_TRUE(grid->isVisible());
        // Reads the first column of the preview. A cell without an item gives an empty text, so a
        // gap shows in the comparison and does not crash the test.
        for (int row = 0; row < grid->rowCount(); ++row)
            previewed << (grid->item(row, 0) ? grid->item(row, 0)->text() : QString());
        // The column heading is the letter of the sheet, B, which shows that the preview starts at
        // the range and not at column A.
        previewed << grid->horizontalHeaderItem(0)->text();
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"OkBtn"_s), Qt::LeftButton);
    });
    answerer.answerFiles({QStringList{source}, QStringList{target}});
    importThroughTheMenu(u"ImportItem2"_s);
    EXPECT_EQ(sheets, (QStringList{u"Notes"_s, u"Survey"_s}));
    EXPECT_EQ(previewed, (QStringList{u"Name"_s, u"Ann"_s, u"Bo"_s, u"Zoë"_s, u"B"_s}));
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(m_window->windowTitle().remove(u"[*]"_s).endsWith(u"Survey Book.tsp"_s));

    const auto checkCases = [] {
        ASSERT_EQ(DM->Table1.recordCount(), 3);
        EXPECT_EQ(DM->Table1.fieldNames(), (QStringList{u"R3C_N0"_s, u"NAME"_s, u"AGE"_s, u"TOWN"_s}));
        QStringList towns;
        int ages = 0;
        for (int record = 1; record <= 3; ++record) {
            ASSERT_TRUE(DM->Table1.gotoRecord(record));
            towns << DM->Table1.asString(u"TOWN"_s).trimmed();
            // The sum stands for the three ages, 34 + 41 + 29 = 104; the row left out, with 99,
            // would show in it.
            ages += DM->Table1.value(DM->Table1.fieldIndex(u"AGE"_s)).toInt();
        }
        EXPECT_EQ(towns, (QStringList{u"Köln"_s, u"Łódź"_s, u"Bonn"_s}));
        EXPECT_EQ(ages, 34 + 41 + 29);
        EXPECT_EQ(FindVarInfo(u"AGE"_s)->DataType, VarDataType::Integer);
        ASSERT_TRUE(DM->Table1.gotoRecord(1));
    };
    checkCases();

    // Saved, closed and opened again: the same cases.
    action(u"Save1"_s)->trigger();
    EXPECT_FALSE(ProjectModified);
    action(u"Close1"_s)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([] { return DataFile.isEmpty(); }, 5000));
    answerer.answerFiles({QStringList{target}});
    action(u"Open1"_s)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([] { return !DataFile.isEmpty(); }, 5000));
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    checkCases();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

// ---- XML data, Stata and Access ----

TEST_F(ImportScenario, TheRecordLevelOfAnXmlFileBecomesAProject)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString source = m_dir.filePath(u"people.xml"_s);
    // The third person has no age, and "source" belongs to the outer element, so it repeats on
    // each row made from a person.
    write(source, "<?xml version=\"1.0\"?>\n<people source=\"census\"><person id=\"1\"><name>Ann</name><age>34</age></person>"
                  "<person id=\"2\"><name>Bo</name><age>41</age></person><person id=\"3\"><name>Zo\xC3\xAB</name></person></people>\n");
    const QString target = m_dir.filePath(u"people.tsp"_s);
    QStringList tree;
    QStringList variables;
    WhenModal(u"ImportXMLDlg"_s, [&tree, &variables](QWidget *dialog) {
        auto *levels = dialog->findChild<QTreeWidget *>(u"XMLTree"_s);
        auto *ok = dialog->findChild<QPushButton *>(u"Okbtn"_s);
        // Without a level chosen there are no rows to import, so OK has to wait for the click
        // below.
        EXPECT_FALSE(ok->isEnabled());
        for (QTreeWidgetItemIterator it(levels); *it; ++it)
            tree << (*it)->text(0);
        // The text of a level includes its number of rows, so finding it also checks the count.
        const QList<QTreeWidgetItem *> people = levels->findItems(u"person [3 rows]"_s, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(people.size(), 1);
        QTest::mouseClick(levels->viewport(), Qt::LeftButton, {}, levels->visualItemRect(people.first()).center());
        auto *list = dialog->findChild<QListWidget *>(u"VarList"_s);
        // A plus for a ticked variable and a minus for one left out, so names and ticks are
        // compared in one list.
        for (int row = 0; row < list->count(); ++row)
            variables << list->item(row)->text() + (list->item(row)->checkState() == Qt::Checked ? u"+"_s : u"-"_s);
        EXPECT_EQ(dialog->findChild<QTableWidget *>(u"AGrid"_s)->rowCount(), 3);
        // Choosing the level has freed the button; a click on a disabled one would do nothing and
        // leave the dialog open.
        ASSERT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    answerer.answerFiles({QStringList{source}, QStringList{target}});
    importThroughTheMenu(u"ImportItem27"_s);
    EXPECT_EQ(tree, (QStringList{u"people [1 row]"_s, u"person [3 rows]"_s}));
    // The source attribute is the same in every row: unticked, left out.
    EXPECT_EQ(variables, (QStringList{u"source-"_s, u"id+"_s, u"name+"_s, u"age+"_s}));
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    ASSERT_EQ(DM->Table1.recordCount(), 3);
    EXPECT_EQ(DM->Table1.fieldNames(), (QStringList{u"R3C_N0"_s, u"ID"_s, u"NAME"_s, u"AGE"_s}));
    ASSERT_TRUE(DM->Table1.gotoRecord(3));
    EXPECT_EQ(DM->Table1.asString(u"NAME"_s).trimmed(), u"Zoë"_s);
    // An element that is absent gives an empty value and not a zero.
    EXPECT_TRUE(DM->Table1.isNull(DM->Table1.fieldIndex(u"AGE"_s)));
    ASSERT_TRUE(DM->Table1.gotoRecord(1));
}

TEST_F(ImportScenario, AStataFileBecomesAProjectWithItsLabels)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString source = m_dir.filePath(u"panel.dta"_s);
    // The first row holds the names. The twelve rows after it give three waves, two groups and
    // incomes from 1000 to 1137.5.
    ExportTable grid{{u"wave"_s, u"group"_s, u"income"_s}};
    for (int i = 0; i < 12; ++i)
        grid.append({QString::number(1 + i % 3), i % 2 ? u"rural"_s : u"urban"_s, QString::number(1000 + i * 12.5)});
    TStataObj writer;
    // The program's own exporter writes the file, so this is a round trip: what one side writes
    // the other must read.
    ASSERT_TRUE(writer.ExportGrid(grid, source, 150, 14));
    // Leaves out whatever the export may have said, so the check for no messages speaks of the
    // import.
    answerer.clear();
    const QString target = m_dir.filePath(u"panel.tsp"_s);
    answerer.answerFiles({QStringList{source}, QStringList{target}});
    importThroughTheMenu(u"ImportItem6"_s);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    ASSERT_EQ(DM->Table1.recordCount(), 12);
    EXPECT_EQ(DM->Table1.fieldNames(), (QStringList{u"R3C_N0"_s, u"WAVE"_s, u"GROUP"_s, u"INCOME"_s}));
    // The two texts, urban and rural, came back as the labels of a coded variable.
    EXPECT_EQ(FindVarInfo(u"GROUP"_s)->ValueLabels.size(), 2);
    // Half of the incomes end in .5, so the column cannot be whole numbers.
    EXPECT_EQ(FindVarInfo(u"INCOME"_s)->DataType, VarDataType::Float);
}

TEST_F(ImportScenario, AnAccessTableBecomesAProject)
{
    const QString samples = QStringLiteral(TESSERA_ACCESS_SAMPLES);
    // Checked before a window is made or a sample opened, so a skipped test costs nothing.
    if (!QFileInfo(samples).isDir())
        GTEST_SKIP() << "the Access databases of shared/data/access are not there";
    ScriptedAnswerer answerer;
    openSample(answerer);
    // A copy beside the target, so that nothing is written near the shared databases.
    const QString source = m_dir.filePath(u"dates.mdb"_s);
    ASSERT_TRUE(QFile::copy(QDir(samples).filePath(u"DateTestDatabase.mdb"_s), source));
    const QString target = m_dir.filePath(u"dates.tsp"_s);
    int previewRows = 0;
    // Starts at -1, a number that no list has, so a dialog that never opened fails the check
    // below.
    qsizetype filesAskedBeforeTheTable = -1;
    WhenModal(u"ImportAccessDlg"_s, [&previewRows, &filesAskedBeforeTheTable, &answerer](QWidget *dialog) {
        filesAskedBeforeTheTable = answerer.files().size();
        auto *tables = dialog->findChild<QComboBox *>(u"TableNames"_s);
        auto *create = dialog->findChild<QPushButton *>(u"CreateBtn"_s);
        EXPECT_FALSE(create->isEnabled());
        ASSERT_EQ(tables->count(), 1);
        tables->setFocus();
        // No table is chosen at first and Create is disabled. One press of the arrow key picks the
        // single table, as a user at the keyboard would.
        QTest::keyClick(tables, Qt::Key_Down);
        EXPECT_EQ(tables->currentText(), u"DateTest"_s);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"Button1"_s), Qt::LeftButton);
        auto *preview = dialog->findChild<QTableWidget *>(u"PreviewGrid"_s);
        EXPECT_TRUE(preview->isVisible());
        previewRows = preview->rowCount();
        ASSERT_TRUE(create->isEnabled());
        // The target project's dialog cancelled: the dialog stays open on the table chosen.
        QTest::mouseClick(create, Qt::LeftButton);
        EXPECT_EQ(answerer.files().size(), 2);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(tables->currentText(), u"DateTest"_s);
        // If the dialog has closed in spite of the cancel, its button must not be clicked again.
        if (!dialog->isVisible())
            return;
        QTest::mouseClick(create, Qt::LeftButton);
    });
    // The empty optional stands for a cancelled file dialog. The order is that of the questions:
    // the database, the target cancelled, the target given.
    answerer.answerFiles({QStringList{source}, std::nullopt, QStringList{target}});
    importThroughTheMenu(u"ImportItem1"_s);
    EXPECT_EQ(previewRows, 6);
    // The database was asked for before the table, the target project once the table was chosen.
    EXPECT_EQ(filesAskedBeforeTheTable, 1);
    EXPECT_EQ(answerer.files().size(), 3);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    ASSERT_EQ(DM->Table1.recordCount(), 6);
    ASSERT_TRUE(DM->Table1.gotoRecord(2));
    // A date at the far end of the calendar, which must arrive as it is and not be cut to a nearer
    // one.
    EXPECT_EQ(DM->Table1.value(DM->Table1.fieldIndex(u"DATECOL"_s)).toDate(), QDate(9999, 1, 1));
    ASSERT_TRUE(DM->Table1.gotoRecord(1));
}
