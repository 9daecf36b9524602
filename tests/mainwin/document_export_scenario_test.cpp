// Export > "Documents...": the sample project's interviews written as HTML files, one a case, named by
// variable and case number; a second export into the same folder asks once and replaces them.

#include "sample_window_fixture.h"

#include "exchange/document_export.h"
#include "exchange/forms/export_doc_dlg.h"
#include "platform/richtext/document_formats.h"

#include <QRadioButton>
#include <QTextDocument>

namespace {

using namespace SampleWindow;

class DocumentExportScenario : public SampleWindowFixture
{
protected:
    void SetUp() override
    {
        SampleWindowFixture::SetUp();
        m_kept = {LastExportFolder, LastExportFormat, LastExportNaming};
        LastExportFolder.clear();
        LastExportFormat = LastExportNaming = 0;
    }
    void TearDown() override
    {
        SampleWindowFixture::TearDown();
        std::tie(LastExportFolder, LastExportFormat, LastExportNaming) = m_kept;
    }

    // Runs the command and, in its dialog, chooses HTML files named by variable and case number; the
    // second time round the dialog remembers them.
    void exportAsHtml(TMain &window, const QString &folder, ScriptedAnswerer &answerer, bool remembered)
    {
        auto *command = window.findChild<QAction *>(u"ExportDocuments1"_s);
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(command->isVisible() && command->isEnabled());
        bool seen = false;
        WhenModal(u"ExportDocDlg"_s, [&](QWidget *dialog) {
            seen = true;
            auto *list = dialog->findChild<CheckListCombo *>(u"MemoList"_s);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->checkListText(), u"[INTERVIEW]"_s) << "the document shown is ticked";
            auto *byNumber = dialog->findChild<QRadioButton *>(u"isRecNo"_s);
            auto *format = dialog->findChild<QComboBox *>(u"FileFormat"_s);
            EXPECT_EQ(byNumber->isChecked(), remembered);
            if (!remembered) {
                QTest::mouseClick(byNumber, Qt::LeftButton, {}, QPoint(6, byNumber->height() / 2));
                format->setFocus();
                QTest::keyClick(format, Qt::Key_Down);
            }
            EXPECT_TRUE(byNumber->isChecked());
            EXPECT_EQ(format->currentText(), u"HTML Files"_s);
            keep(dialog, u"export_documents_dialog.png"_s);
            answerer.answerFiles({QStringList{folder}});
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"OkBtn"_s), Qt::LeftButton);
        });
        command->trigger();
        settle();
        EXPECT_TRUE(seen);
    }

    std::tuple<QString, int, int> m_kept;
};

TEST_F(DocumentExportScenario, ExportsEachInterviewAsHtmlAndReplacesThemAfterAsking)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    const int current = DM->Table1.recordNumber();
    ASSERT_GT(current, 0);
    const QString folder = m_dir.filePath(u"exported"_s);
    ASSERT_TRUE(QDir().mkpath(folder));

    exportAsHtml(window, folder, answerer, false);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u" | "_s).toStdString();
    const QStringList expected{u"INTERVIEW - #1.HTML"_s, u"INTERVIEW - #2.HTML"_s, u"INTERVIEW - #3.HTML"_s,
                               u"INTERVIEW - #4.HTML"_s, u"INTERVIEW - #5.HTML"_s};
    ASSERT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
    // Each file holds its own case's interview, with no trace of the coding marks.
    for (int record = 1; record <= 5; ++record) {
        ASSERT_TRUE(DM->Table1.gotoRecord(record));
        QTextDocument stored;
        ASSERT_TRUE(LoadDocument(&stored, DM->Table1.blob(DM->Table1.fieldIndex(u"INTERVIEW"_s)), DocumentFormat::Auto).ok);
        QFile file(QDir(folder).filePath(expected.at(record - 1)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QTextDocument page;
        page.setHtml(QString::fromUtf8(file.readAll()));
        EXPECT_EQ(page.toPlainText().simplified(), DocumentToPlainText(&stored).simplified()) << record;
        EXPECT_FALSE(page.toHtml().contains(u"bkmk"_s));
    }
    ASSERT_TRUE(DM->Table1.gotoRecord(current));

    // Into the same folder again: one question, Yes, and the files are written anew.
    QFile mine(QDir(folder).filePath(expected.first()));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("changed by the user");
    mine.close();
    answerer.answerMessages({mrYes});
    exportAsHtml(window, folder, answerer, true);
    ASSERT_EQ(answerer.texts().size(), 1);
    EXPECT_TRUE(answerer.texts().first().startsWith(u"5 of the files to export already exist in "_s));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_TRUE(mine.readAll().contains("<html"));
    EXPECT_EQ(answerer.unanswered(), 0);

    // The window is where it was, and the project unchanged.
    EXPECT_EQ(DM->Table1.recordNumber(), current);
    EXPECT_FALSE(ProjectModified);
    EXPECT_FALSE(FastBrowsingMode);
}

} // namespace
