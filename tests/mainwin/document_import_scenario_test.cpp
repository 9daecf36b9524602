// Documents and transcripts brought in as a user brings them: files dropped on the case list of a sample
// become new cases of its document variable, a transcript chosen through Project > New Project > Import
// becomes a project, and a folder of files becomes a project through "Create a project from a list of
// documents/images"; each is saved, reopened and checked.

#include "sample_window_fixture.h"

#include "platform/richtext/document_formats.h"
#include "store/project/project_settings.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QMimeData>
#include <QTextDocument>
#include <QTreeView>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Brings files into the program through its own window and checks the case table that results.
// Each test writes its input under the fixture's directory, queues the answers to file dialogs and
// the handlers for modal windows, and only then triggers the action or drop that needs them. The
// result is read from DM->Table1, first as made and again after saveCloseAndReopen, so that the
// second look sees what the package holds and not what was left in memory.
class DocumentImportScenario : public SampleWindow::SampleWindowFixture
{
protected:
    QAction *action(const QString &name) const
    {
        auto *found = m_window->findChild<QAction *>(name);
        // EXPECT and not ASSERT, because a gtest ASSERT can only stand in a function that returns
        // void. The name in the message tells which action was missing.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Returns the full path of the new file. Folders named in the path are made on the way, so
    // "drops/Interview Six.txt" needs no preparation. The file is opened without text mode, so
    // line ends and bytes such as \xE9 reach the disk unchanged, and it is closed when the method
    // returns, before a caller hands the path on.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString file = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        return file;
    }

    // Drags files from a file manager and drops them at the middle of a part of the window.
    void dropOn(QWidget *part, const QStringList &files)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
        ASSERT_NE(part, nullptr);
        // Both events keep just a pointer to the data, so it has to live until the second
        // sendEvent returns. sendEvent delivers at once, which makes a local object enough.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &file : files)
            urls.append(QUrl::fromLocalFile(file));
        data.setUrls(urls);
        // The events are sent to the window and not to the part, so the part's middle is turned
        // into window coordinates. A part of 100 by 50 whose corner lies at (200, 100) in the
        // window has its centre at (49, 24) and gives (249, 124).
        const QPoint point = m_window->mapFromGlobal(part->mapToGlobal(part->rect().center()));
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        // In a real drag Qt delivers no drop where the drag was not accepted. sendEvent would
        // deliver it all the same, so the acceptance is checked here.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &drop);
    }

    // The text of a case's document, read from the case table.
    static QString documentText(int record, const QString &variable)
    {
        // Moves the table to the asked case and leaves it there; later reads of the table without
        // a record number refer to that case.
        if (!DM->Table1.gotoRecord(record))
            return u"<no case %1>"_s.arg(record);
        QTextDocument document;
        (void)LoadDocument(&document, DM->Table1.blob(DM->Table1.fieldIndex(variable)), DocumentFormat::Rtf);
        return document.toPlainText();
    }

    // Saves what changed (a project just made holds nothing unsaved: Save stays disabled), closes and
    // opens the package again.
    void saveCloseAndReopen(ScriptedAnswerer &answerer, const QString &package, bool changed = true)
    {
        // Qt matches a window's shortcuts only while that window is active, so the window is made
        // active before Ctrl+S is sent.
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        EXPECT_EQ(action(u"Save1"_s)->isEnabled(), changed);
        if (changed) {
            KeyChord(m_window.get(), Qt::Key_S, Qt::ControlModifier);
            settle();
        }
        // Holds on both paths: after a save, and for a new project that had nothing to save. The
        // answerer's texts in the failure output show any message that came up meanwhile.
        EXPECT_FALSE(action(u"Save1"_s)->isEnabled()) << answerer.texts().join(u'|').toStdString();
        action(u"Close1"_s)->trigger();
        // An empty DataFile is the sign that the project is closed. Without this wait the check
        // after reopening could be met by the name of the project still open.
        ASSERT_TRUE(QTest::qWaitFor([] { return DataFile.isEmpty(); }, 5000)) << answerer.texts().join(u'|').toStdString();
        // Queued before Open1 is triggered, because the file dialog takes its answer while the
        // trigger is still running.
        answerer.answerFiles({QStringList{package}});
        action(u"Open1"_s)->trigger();
        ASSERT_TRUE(QTest::qWaitFor([] { return !DataFile.isEmpty(); }, 5000)) << answerer.texts().join(u'|').toStdString();
        settle();
    }
};

TEST_F(DocumentImportScenario, FilesDroppedOnTheCaseListBecomeCasesOfTheChosenDocumentVariable)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_EQ(DM->Table1.recordCount(), 5);
    // The order of the dropped list is the order of the new cases: after the sample's five, the
    // text file becomes case 6 and the RTF file case 7.
    const QString text = write(u"drops/Interview Six.txt"_s, "Words of the sixth interview.\r\n");
    const QString rtf = write(u"drops/Interview Seven.rtf"_s, "{\\rtf1\\ansi The {\\b seventh} interview.\\par}");

    // Dropped on the case list: the variables that receive the files are asked for, then the cases come.
    QStringList offered;
    // Registered before the drop, as the dialog appears in response to it. The entries are copied
    // out here and compared after the dialog is gone.
    WhenModal(u"SelectVarDlg"_s, [&offered](QWidget *dialog) {
        auto *documents = dialog->findChild<QComboBox *>(u"VarList2"_s);
        for (int i = 0; documents && i < documents->count(); ++i)
            offered.append(documents->itemText(i));
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            // Button texts may carry a mnemonic, so "&OK" has to match as "OK". text() returns a
            // copy, and the button keeps its label.
            if (button->text().remove(u'&') == u"OK"_s)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    // The grid is used if it is there and visible, otherwise the record list takes the drop.
    QWidget *caseList = m_window->findChild<QWidget *>(u"DBGrid1"_s);
    if (!caseList || !caseList->isVisible())
        caseList = m_window->findChild<QWidget *>(u"RecordList"_s);
    dropOn(caseList, {text, rtf});
    // Five cases and two files make seven. Waiting for the count works whether the cases are added
    // during the drop or later from the event loop.
    ASSERT_TRUE(QTest::qWaitFor([] { return DM->Table1.recordCount() == 7; }, 10000))
        << answerer.texts().join(u'|').toStdString();
    settle();
    EXPECT_EQ(offered, QStringList{u"INTERVIEW"_s});
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(ProjectModified);

    saveCloseAndReopen(answerer, m_sample);
    ASSERT_EQ(DM->Table1.recordCount(), 7);
    EXPECT_TRUE(documentText(6, u"INTERVIEW"_s).contains(u"Words of the sixth interview."_s));
    EXPECT_TRUE(documentText(7, u"INTERVIEW"_s).contains(u"The seventh interview."_s));
    // Reads case 7, where the documentText call above left the table.
    EXPECT_FALSE(DM->Table1.asString(u"R3C_N0"_s).trimmed().isEmpty());
    EXPECT_FALSE(documentText(1, u"INTERVIEW"_s).isEmpty());   // the sample's own cases are as they were
}

TEST_F(DocumentImportScenario, ATranscriptChosenThroughTheImportMenuBecomesAProject)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    // The bytes are ISO-8859-1 as the header declares, so é is the single byte E9; the backslash
    // of the following \" ends the hex escape. The entity &amp; and the accented name check that
    // the file is parsed as XML in its declared encoding.
    const QString source = write(u"Transcripts/Focus Group.trs"_s,
                                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Trans>"
                                 "<Speakers><Speaker id=\"spk1\" name=\"Ren\xE9\"/></Speakers>"
                                 "<Topics><Topic id=\"to1\" desc=\"Hours &amp; pay\"/></Topics>"
                                 "<Episode><Section topic=\"to1\"><Turn speaker=\"spk1\"><Sync time=\"0\"/>\nToo many hours.\n"
                                 "</Turn></Section></Episode></Trans>\n");
    const QString target = m_dir.filePath(u"Transcripts/Focus Group.tsp"_s);
    // Answers are used in order: first the transcript to read, then the project file to create.
    answerer.answerFiles({QStringList{source}, QStringList{target}});
    WhenModal(u"NewDlg"_s, [](QWidget *dialog) {
        auto *item = dialog->findChild<QAction *>(u"ImportItem13"_s);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible());
        item->trigger();
        // If the dialog is still open after the import it is closed here, as otherwise its modal
        // loop would keep the trigger below from returning.
        if (dialog->isVisible())
            static_cast<QDialog *>(dialog)->reject();
    });
    action(u"Newproject1"_s)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    // "[*]" is Qt's placeholder for the modified mark and stays in the text that windowTitle()
    // returns, so it is taken out before the end is compared.
    EXPECT_TRUE(m_window->windowTitle().remove(u"[*]"_s).endsWith(u"Focus Group.tsp"_s));
    ASSERT_EQ(DM->Table1.recordCount(), 1);
    // The file name without its extension becomes the label of value 1.
    EXPECT_EQ(FindVarInfo(u"FILE"_s)->ValueLabels, QStringList{u"1 = 'Focus Group'"_s});

    saveCloseAndReopen(answerer, target, false);
    ASSERT_EQ(DM->Table1.recordCount(), 1);
    const QString text = documentText(1, u"DOCUMENT"_s);
    EXPECT_TRUE(text.contains(u"[Hours & pay]"_s)) << text.toStdString();
    // The speaker's name René is put in capitals before the words of the turn, and the topic above
    // stands in brackets.
    EXPECT_TRUE(text.contains(u"RENÉ - Too many hours."_s)) << text.toStdString();
}

TEST_F(DocumentImportScenario, AFolderOfFilesBecomesAProjectThroughTheDocumentImport)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    const QString folder = m_dir.filePath(u"Field notes"_s);
    write(u"Field notes/monday.txt"_s, "Monday: the site visit.\r\n");
    write(u"Field notes/tuesday.rtf"_s, "{\\rtf1\\ansi Tuesday: {\\i the interviews}.\\par}");
    // Two groups are opened and neither is closed, which makes this the one file the import has to
    // refuse.
    write(u"Field notes/broken.rtf"_s, "{\\rtf1\\ansi Cut short {\\b here");
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder + u"/site.png"_s));
    const QString target = m_dir.filePath(u"Field notes.tsp"_s);
    answerer.answerFiles({QStringList{target}});

    bool importShown = false;
    // The handlers are nested in the order the windows open: each one registers the handler of the
    // next window before it clicks the button that opens it.
    WhenModal(u"NewDlg"_s, [&](QWidget *newDialog) {
        WhenModal(u"ImportDocDlg"_s, [&](QWidget *dialog) {
            importShown = true;
            auto *types = dialog->findChild<QComboBox *>(u"FileTypes"_s);
            auto *folders = dialog->findChild<QTreeView *>(u"PathList"_s);
            auto *files = dialog->findChild<QTreeView *>(u"FileList"_s);
            ASSERT_TRUE(types && folders && files);
            // For a new project the dialog offers Create and hides Append.
            EXPECT_TRUE(dialog->findChild<QPushButton *>(u"CreateBtn"_s)->isVisible());
            EXPECT_FALSE(dialog->findChild<QPushButton *>(u"AppendBtn"_s)->isVisible());
            // Every file of the folder, documents and pictures: "Documents", then "Graphics".
            auto *model = static_cast<QFileSystemModel *>(folders->model());
            const QModelIndex index = model->index(folder);
            folders->setCurrentIndex(index);
            for (int type : {0, 1}) {
                types->setCurrentIndex(type);
                // QFileSystemModel reads folders in the background, so selecting before any row
                // has arrived would add nothing to the list.
                ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount() > 0; }, 5000));
                files->setFocus();
                files->selectAll();
                QTest::mouseClick(dialog->findChild<QPushButton *>(u"AddBtn"_s), Qt::LeftButton);
            }
            // Three notes and one picture. The damaged file is still among them, since it is
            // refused only during the import itself.
            EXPECT_EQ(dialog->findChild<QListWidget *>(u"FileList2"_s)->count(), 4);
            WhenModal(u"ImportOptionsDlg"_s, [](QWidget *options) {
                options->findChild<QCheckBox *>(u"isImportLocation"_s)->setChecked(true);
                QTest::mouseClick(options->findChild<QPushButton *>(u"OkBtn"_s), Qt::LeftButton);
            });
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"CreateBtn"_s), Qt::LeftButton);
        }, 20000);
        QTest::mouseClick(newDialog->findChild<QPushButton *>(u"CreateFromDocuments"_s), Qt::LeftButton);
    }, 30000);
    action(u"Newproject1"_s)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 30000));
    EXPECT_TRUE(importShown);
    ASSERT_TRUE(m_window->windowTitle().remove(u"[*]"_s).endsWith(u"Field notes.tsp"_s)) << answerer.texts().join(u'|').toStdString();
    // The damaged file is named; the others are cases.
    ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().first().startsWith(u"The following 1 file could not be imported:"_s));
    EXPECT_TRUE(answerer.texts().first().contains(u"broken.rtf"_s));
    answerer.clear();
    // Four files less the damaged one leave three cases.
    ASSERT_EQ(DM->Table1.recordCount(), 3);
    EXPECT_EQ(DM->Table1.fieldNames(),
              (QStringList{u"R3C_N0"_s, u"FILE"_s, u"LOCATION"_s, u"DOCUMENT"_s, u"IMAGE"_s}));

    saveCloseAndReopen(answerer, target, false);
    ASSERT_EQ(DM->Table1.recordCount(), 3);
    // The texts are collected first, so the checks do not depend on the order of the cases.
    // QStringList::contains compares whole entries, hence the trimming of line ends.
    QStringList texts;
    for (int record = 1; record <= 3; ++record)
        texts.append(documentText(record, u"DOCUMENT"_s).trimmed());
    EXPECT_TRUE(texts.contains(u"Monday: the site visit."_s)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u"Tuesday: the interviews."_s)) << texts.join(u'|').toStdString();
    // The label holds only the folder's name, and the setting below holds the path before it with
    // a closing slash. Joined, "/tmp/x/" and "Field notes" give the folder again.
    EXPECT_EQ(FindVarInfo(u"LOCATION"_s)->ValueLabels, QStringList{u"1 = 'Field notes'"_s});
    EXPECT_EQ(ReadProjectSetting(u"OPTIONS"_s, u"DOCUMENTS LOCATION"_s), m_dir.path() + u'/');
}

} // namespace
