// The NVivo conversion wizard and its export instructions, driven offscreen: what each link does, what
// the wizard asks and when it gives up without touching the open project.

#include "exchange/forms/import_nvivo_dlg.h"
#include "exchange/forms/instruction_dlg.h"

#include "exchange_fixture.h"
#include "support/modal_windows.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

class NVivoWizard : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        m_project = path(u"Study/Study.nvp"_s);
        QDir().mkpath(path(u"Study"_s));
        QFile file(m_project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString m_project;
    QList<QUrl> m_opened;
};

TEST_F(NVivoWizard, AFolderThatCannotBeMadeIsToldInsteadOfSuccess)
{
    TInstructionDlg instructions;
    instructions.ProjectFile = [this] { return m_project; };
    instructions.OpenUrl = [](const QUrl &) { return false; };
    auto *text = instructions.findChild<QTextBrowser *>(u"WPRichText1"_s);
    ASSERT_NE(text, nullptr);
    // A file stands where the Documents folder would go.
    QFile blocker(path(u"Study/Documents"_s));
    ASSERT_TRUE(QDir().mkpath(path(u"Study"_s)) && blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Q_EMIT text->anchorClicked(QUrl(u"create-folders"_s));
    EXPECT_EQ(answerer().texts(), QStringList{u"The folder %1 could not be created."_s.arg(
                                      QDir::toNativeSeparators(path(u"Study/Documents"_s)))});
    EXPECT_TRUE(QFileInfo(path(u"Study/Nodes"_s)).isDir()) << "the other folder is still made";

    Q_EMIT text->anchorClicked(QUrl(u"open-project"_s));
    EXPECT_EQ(answerer().texts().last(), u"%1 could not be opened."_s.arg(QDir::toNativeSeparators(m_project)));
}

TEST_F(NVivoWizard, InstructionLinksMakeTheFoldersOpenTheProjectAndPrint)
{
    TInstructionDlg instructions;
    int asked = 0;
    QString chosen;
    instructions.ProjectFile = [&] {
        ++asked;
        return chosen;
    };
    instructions.OpenUrl = [this](const QUrl &url) {
        m_opened.append(url);
        return true;
    };
    auto *text = instructions.findChild<QTextBrowser *>(u"WPRichText1"_s);
    ASSERT_NE(text, nullptr);

    // Without a project file the links do nothing.
    Q_EMIT text->anchorClicked(QUrl(u"create-folders"_s));
    Q_EMIT text->anchorClicked(QUrl(u"open-project"_s));
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(answerer().texts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path(u"Study/Documents"_s)));

    // With one: the folders beside it (one there already, in other letters, is kept), and the project
    // opened with the program the system gives it.
    chosen = m_project;
    QDir().mkpath(path(u"Study/NODES"_s));
    Q_EMIT text->anchorClicked(QUrl(u"create-folders"_s));
    EXPECT_EQ(QDir(path(u"Study"_s)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{u"Documents"_s, u"NODES"_s}));
    EXPECT_EQ(answerer().texts(), QStringList{u"Folders have been created under "_s
                                              + QDir::toNativeSeparators(QFileInfo(m_project).absolutePath())});
    Q_EMIT text->anchorClicked(QUrl(u"open-project"_s));
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl::fromLocalFile(m_project)});

    // Print: the instructions on the page device the print dialog gives.
    const QString pdf = path(u"instructions.pdf"_s);
    answerer().answerPrints({pdf});
    QTest::mouseClick(instructions.findChild<QPushButton *>(u"BitBtn1"_s), Qt::LeftButton);
    ASSERT_EQ(answerer().prints().size(), 1);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    // Cancelled: nothing printed.
    answerer().answerPrints({std::nullopt});
    QTest::mouseClick(instructions.findChild<QPushButton *>(u"BitBtn1"_s), Qt::LeftButton);
    EXPECT_EQ(answerer().prints().size(), 2);
}

TEST_F(NVivoWizard, TheWizardGivesUpWithoutTouchingTheOpenProject)
{
    TImportNVivoDlg wizard;
    int closed = 0;
    int opened = 0;
    wizard.CloseProject = [&closed] {
        ++closed;
        return true;
    };
    wizard.OpenProject = [&opened](const QString &) {
        ++opened;
        return true;
    };
    auto *import = wizard.findChild<QPushButton *>(u"ElGraphicButton1"_s);
    ASSERT_NE(import, nullptr);
    wizard.show();

    // The project file's dialog cancelled; then a project file without its exports.
    answerer().answerFiles({std::nullopt, QStringList{m_project}});
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_TRUE(answerer().texts().isEmpty());
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_EQ(answerer().texts(), QStringList{u"Documents folder not found!"_s});
    ASSERT_EQ(answerer().files().size(), 2);
    EXPECT_EQ(answerer().files().at(1).filter, u"Nvivo files (*.nvp)"_s);

    // With the folders, the target is proposed beside the project under its name; cancelled, nothing is made.
    answerer().clear();
    QDir().mkpath(path(u"Study/Documents"_s));
    QDir().mkpath(path(u"Study/Nodes"_s));
    answerer().answerFiles({QStringList{m_project}, std::nullopt});
    QTest::mouseClick(import, Qt::LeftButton);
    ASSERT_EQ(answerer().files().size(), 2);
    EXPECT_EQ(answerer().files().at(1).fileName, u"Study.tsp"_s);
    EXPECT_EQ(answerer().files().at(1).folder, QFileInfo(m_project).absolutePath());
    EXPECT_EQ(answerer().files().at(1).filter, u"Tessera Lite (*.tsp)"_s);
    EXPECT_TRUE(answerer().texts().isEmpty());

    // Empty exports: the open project was closed for the conversion, which says why nothing was made.
    answerer().answerFiles({QStringList{m_project}, QStringList{path(u"Study/Study.tsp"_s)}});
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(answerer().texts().size(), 1);
    EXPECT_TRUE(answerer().texts().first().contains(u"no exported document"_s)) << answerer().texts().first().toStdString();
    EXPECT_TRUE(wizard.ResultPath.isEmpty());
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_FALSE(QFile::exists(path(u"Study/Study.tsp"_s)));
    EXPECT_TRUE(wizard.findChild<QLabel *>(u"StatusBar"_s)->text().isEmpty());

}

TEST_F(NVivoWizard, TheInstructionsComeOverTheWizardWhichStaysOpen)
{
    TImportNVivoDlg wizard;
    bool instructionsShown = false;
    bool stillOpen = false;
    WhenModal(u"ImportNVivoDlg"_s, [&](QWidget *) {
        WhenModal(u"InstructionDlg"_s, [&](QWidget *instructions) {
            instructionsShown = true;
            QTest::mouseClick(instructions->findChild<QPushButton *>(u"BitBtn3"_s), Qt::LeftButton);
        });
        Q_EMIT wizard.findChild<QTextBrowser *>(u"WPRichText1"_s)->anchorClicked(QUrl(u"instructions"_s));
        // The wizard runs on after the instructions closed, until the user closes it.
        WhenModal(u"ImportNVivoDlg"_s, [&](QWidget *) {
            stillOpen = true;
            QTest::mouseClick(wizard.findChild<QPushButton *>(u"BitBtn1"_s), Qt::LeftButton);
        });
    });
    EXPECT_EQ(wizard.exec(), QDialog::Rejected);
    EXPECT_TRUE(instructionsShown);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(wizard.ResultPath.isEmpty());
}

} // namespace
