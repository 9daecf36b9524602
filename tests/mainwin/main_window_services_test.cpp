/*
 * Drives the main window through the MainWindowServices interface and checks what each call does
 * to the window, the open table and the project settings. The fixture writes a settings file and a
 * three-case table, loads the variable structure and only then creates the window. The single test
 * works with the pointer that MainServices() returns, and ends by destroying the window, after
 * which that function must return null.
 */
#include "store/main_window_services.h"

#include "mainwin/window/cases_controller.h"
#include "mainwin/window/main_window.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"
#include "store/project/variables.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class MainWindowServicesTest : public WindowFixture
{
protected:
    // A project of three cases whose table the test builds, in a window that is not shown.
    void SetUp() override
    {
        WindowFixture::SetUp();
        DataFile = m_dir.filePath(u"TesseraProj.DBF"_s);
        SettingsFile = m_dir.filePath(u"TesseraProj.nvj"_s);
        QFile settings(SettingsFile);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // Only an empty OPTIONS section is written, so the Description read back in the test can
        // only come from the call that sets the descriptor.
        settings.write("[OPTIONS]\r\n");
        settings.close();
        QString error;
        ASSERT_TRUE(CreateTable(DataFile,
                                u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;DOC,BINARY,10,0;NOTE,M,10,0,NULL;"
                                u"ANSWER,BINARY,10,0;"_s,
                                &error))
            << error.toStdString();
        ASSERT_TRUE(m_dm->Table1.open(DataFile));
        // Records are numbered from 1 in the order appended: Ann is 1, Bob 2 and Cy 3. The test
        // relies on this when it moves to record 3 and expects Cy.
        for (const QString &name : {u"Ann"_s, u"Bob"_s, u"Cy"_s}) {
            ASSERT_TRUE(m_dm->Table1.append());
            ASSERT_TRUE(m_dm->Table1.setValue(u"NAME"_s, name));
            ASSERT_TRUE(m_dm->Table1.post());
        }
        ASSERT_TRUE(LoadVarStructure(m_dm->Table1));
        createWindow();
        // The table re-read and the case list built, as when a project opens.
        m_window->FastReopenDataFile();
        m_window->LoadRecordList(0);
    }
};

} // namespace

TEST_F(MainWindowServicesTest, TheWindowInstallsItselfAndAnswersThroughTheInterface)
{
    ScriptedAnswerer answerer;
    MainWindowServices *services = MainServices();
    ASSERT_EQ(services, static_cast<MainWindowServices *>(m_window.get()));
    EXPECT_EQ(services->CaseListCount(), 3);

    services->MoveToRecord(2);
    EXPECT_EQ(m_dm->Table1.recordNumber(), 2);
    services->ApplyCaseDescriptor(u"{NAME}"_s, QString(), false);
    EXPECT_EQ(m_window->Cases().CurrentDescriptor().Description, u"{NAME}"_s);
    EXPECT_FALSE(m_window->Cases().CurrentDescriptor().CaseTree);
    EXPECT_EQ(ReadProjectSetting(u"OPTIONS"_s, u"Description"_s), u"{NAME}"_s);
    services->MoveToRecord(3);
    // The descriptor {NAME} is filled from the current case, so the move to record 3 has to come
    // first.
    EXPECT_EQ(services->GetDesc().trimmed(), u"Cy"_s);

    services->SetBulkScanActive(true);
    EXPECT_TRUE(m_window->IsBulkScanActive());
    services->SetBulkScanActive(false);
    services->SetCaseListBuilding(true);
    EXPECT_TRUE(m_window->IsCaseListBuilding());
    services->SetCaseListBuilding(false);

    // Of the five fields only the two BINARY ones count as documents, in table order; the memo
    // field NOTE does not.
    EXPECT_EQ(DocumentVariableNames(), (QStringList{u"DOC"_s, u"ANSWER"_s}));

    m_window.reset();
    EXPECT_EQ(MainServices(), nullptr);
}
