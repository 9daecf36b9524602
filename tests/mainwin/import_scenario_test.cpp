// A project made from a comma-separated file through Project > New > Import, and a second import over the
// same target from a broken file: the main window driven offscreen as a user drives it.

#include "sample_window_fixture.h"
#include "store/ini_file.h"

#include <QCryptographicHash>
#include <QDialog>

using namespace Qt::StringLiterals;

namespace {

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
    QAction *action(const QString &name) const
    {
        auto *found = m_window->findChild<QAction *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Project > New, then the importer menu's item; the dialog is left when it is still shown.
    void importThroughTheMenu(const QString &item)
    {
        bool itemShown = false;
        WhenModal(u"NewDlg"_s, [&item, &itemShown](QWidget *dialog) {
            auto *importButton = dialog->findChild<QPushButton *>(u"ImportBtn"_s);
            auto *chosen = dialog->findChild<QAction *>(item);
            itemShown = importButton && importButton->isVisible() && chosen && chosen->isVisible();
            if (chosen)
                chosen->trigger();
            if (dialog->isVisible())
                static_cast<QDialog *>(dialog)->reject();
        });
        action(u"Newproject1"_s)->trigger();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
        EXPECT_TRUE(itemShown) << item.toStdString();
    }

    void write(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

};

} // namespace

TEST_F(ImportScenario, ACommaSeparatedFileBecomesAProjectAndABrokenOneLeavesItWhole)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    const QString source = m_dir.filePath(u"Field Work/Wave One.CSV"_s);
    QDir().mkpath(QFileInfo(source).absolutePath());
    write(source, "Name,Age,Group,Joined\r\nAnn,34,1,2020-01-02\r\nBo,41,2,2021-03-04\r\n\"Zo\xC3\xAB, Jr.\",29,1,\r\n");
    const QString target = m_dir.filePath(u"Field Work/Wave One.tsp"_s);

    // Project > New > Import > Comma Separated Value...: the source, then the proposed target.
    answerer.answerFiles({QStringList{source}, QStringList{target}});
    importThroughTheMenu(u"ImportItem3"_s);
    ASSERT_EQ(answerer.files().size(), 2);
    EXPECT_EQ(answerer.files().at(1).fileName, u"Wave One.tsp"_s);   // proposed beside the source
    EXPECT_EQ(answerer.files().at(1).folder, QFileInfo(source).absolutePath());
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(m_window->windowTitle().endsWith(u"Wave One.tsp"_s));

    // The new project is open at its first case, with its variables described by their headers.
    ASSERT_EQ(DM->Table1.recordCount(), 3);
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
    EXPECT_EQ(settings.readString(u"MONITOR"_s, u"Fields"_s), u"NAME\tAGE\tGROUP\tJOINED\t"_s);

    // The quoted name kept its comma and its letters.
    ASSERT_TRUE(DM->Table1.gotoRecord(3));
    EXPECT_EQ(DM->Table1.asString(u"NAME"_s).trimmed(), u"Zoë, Jr."_s);
    EXPECT_TRUE(DM->Table1.isNull(DM->Table1.fieldIndex(u"JOINED"_s)));
    ASSERT_TRUE(DM->Table1.gotoRecord(1));
    action(u"Close1"_s)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([] { return DataFile.isEmpty(); }, 5000));
    ASSERT_TRUE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    answerer.clear();

    // A second import over the same target from a broken file: a message, and the first project whole.
    const QByteArray before = hashOf(target);
    const QString broken = m_dir.filePath(u"Field Work/Broken.csv"_s);
    write(broken, "Name,Age\r\nAnn,\"34\r\nBo,41\r\n");
    answerer.answerFiles({QStringList{broken}, QStringList{target}});
    importThroughTheMenu(u"ImportItem3"_s);
    EXPECT_TRUE(DataFile.isEmpty());
    ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().first().contains(u"could not be imported"_s));
    EXPECT_TRUE(answerer.texts().first().contains(u"line 2"_s)) << answerer.texts().first().toStdString();
    EXPECT_EQ(hashOf(target), before);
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

TEST_F(ImportScenario, OnlyTheImportersThisBuildHasAreOffered)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    QStringList shown;
    QStringList hidden;
    WhenModal(u"NewDlg"_s, [&shown, &hidden](QWidget *dialog) {
        for (const char *name : {"FromBlank", "ImportBtn", "CreateFromDocuments", "FromDCW", "CloseBtn"}) {
            auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
            (button && button->isVisible() ? shown : hidden) << QString::fromLatin1(name);
        }
        auto *menu = dialog->findChild<QMenu *>(u"PopupMenu1"_s);
        for (QAction *item : menu->findChildren<QAction *>()) {
            if (item->objectName().startsWith(u"ImportItem"_s))
                (item->isVisible() ? shown : hidden) << item->objectName();
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    action(u"Newproject1"_s)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
    EXPECT_EQ(shown, (QStringList{u"FromBlank"_s, u"ImportBtn"_s, u"CreateFromDocuments"_s, u"CloseBtn"_s,
                                  u"ImportItem3"_s, u"ImportItem4"_s, u"ImportItem13"_s}));
    EXPECT_TRUE(hidden.contains(u"FromDCW"_s));
    EXPECT_TRUE(hidden.contains(u"ImportItem2"_s));
    EXPECT_EQ(hidden.size(), 1 + 13);
    EXPECT_TRUE(answerer.texts().isEmpty());
}

TEST_F(ImportScenario, ACombinedTextFileOnTheCommandLineBecomesAProjectBesideIt)
{
    ScriptedAnswerer answerer;
    const QString combined = m_dir.filePath(u"Panel Study.nrjs"_s);
    write(combined, "[Tessera_Structure]\r\n"
                    "GENDER\tGender of the respondent\t1:female;2:male\r\n"
                    "[Tessera_Data]\r\n"
                    "Gender\tTown\r\n"
                    "1\tBonn\r\n"
                    "2\tK\xC3\xB6ln\r\n");
    // The program started with the file as its argument.
    m_window = std::make_unique<TMain>();
    m_window->setCommandLine({combined});
    m_window->resize(1200, 800);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    ASSERT_TRUE(QTest::qWaitFor([] { return !DataFile.isEmpty(); }, 10000)) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(m_dir.filePath(u"Panel Study.tsp"_s)));
    EXPECT_EQ(DM->Table1.recordCount(), 2);
    EXPECT_EQ(FindVarInfo(u"GENDER"_s)->ShortDescription, u"Gender of the respondent"_s);
    EXPECT_EQ(FindVarInfo(u"GENDER"_s)->ValueLabels, (QStringList{u"1 = 'female'"_s, u"2 = 'male'"_s}));
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}
