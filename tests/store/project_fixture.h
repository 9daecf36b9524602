#pragma once

#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A small project in a temporary folder for the tests of the variables, the schema helpers and the data
// module: DataFile and SettingsFile point into the folder, and a data module exists for each test.

namespace ProjectTest {

using namespace Qt::StringLiterals;

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A case table with a variable of each kind the program makes.
inline const QString &CaseTableDefinitions()
{
    static const QString text = u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;AGE,I,4,0,NULL;SCORE,DOUBLE,8,2,NULL;"
                                u"OK,L,1,0,NULL;BORN,D,8,0,NULL;NOTE,M,10,0,NULL;DOC,BINARY,10,0;PIC,BINARY,10,0;"_s;
    return text;
}

class ProjectFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        m_savedLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        StartupShortDateFormat = u"M/d/yyyy"_s;
        ASSERT_TRUE(m_dir.isValid());
        DataFile = path(u"TesseraProj.DBF"_s);
        SettingsFile = path(u"TesseraProj.nvj"_s);
        writeBytes(SettingsFile, "[OPTIONS]\r\n");
        ProjectModified = false;
        ModificationCounter = 0;
        IndexUpdateCount = 0;
        FastBrowsingMode = ScanningCases = AppendingCases = false;
        CoderName = u"Anna"_s;
        ClearVarInfoList();
        m_dm = std::make_unique<TDM>();
    }

    void TearDown() override
    {
        m_dm.reset();
        ClearVarInfoList();
        DataFile.clear();
        SettingsFile.clear();
        ProjectModified = false;
        FastBrowsingMode = ScanningCases = AppendingCases = false;
        QLocale::setDefault(m_savedLocale);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    TDM &dm() { return *m_dm; }

    // Creates the case table at DataFile with the definitions and opens it as Table1.
    void makeCaseTable(const QString &definitions = CaseTableDefinitions())
    {
        QString error;
        ASSERT_TRUE(CreateTable(DataFile, definitions, &error)) << error.toStdString();
        ASSERT_TRUE(dm().Table1.open(DataFile)) << dm().Table1.lastError().toStdString();
    }

    // Appends a case with the given values (field name, value) and posts it.
    void appendCase(const QList<std::pair<QString, QVariant>> &values)
    {
        DbfTable &table = dm().Table1;
        ASSERT_TRUE(table.append()) << table.lastError().toStdString();
        for (const auto &[name, value] : values)
            ASSERT_TRUE(table.setValue(name, value)) << name.toStdString() << table.lastError().toStdString();
        ASSERT_TRUE(table.post()) << table.lastError().toStdString();
    }

    QTemporaryDir m_dir;
    QLocale m_savedLocale;
    std::unique_ptr<TDM> m_dm;
};

} // namespace ProjectTest
