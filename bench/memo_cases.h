#pragma once

// The 10,000-case project of the case and variable benchmarks: R3C_N0, NAME, AGE and a NOTE memo of about
// 20 kB of words in every case (201 MB in all), plus any further fields the benchmark names and fills.
// The table is left open at the middle case.

#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>
#include <memory>

struct MemoCasesProject
{
    static constexpr int CaseCount = 10000;
    static constexpr int MemoBytes = 20100;

    // extraFields: further field definitions after NOTE; fillExtra(table, number, memo) sets them for each
    // case (fields 4 on), false when it cannot.
    explicit MemoCasesProject(const QString &extraFields = QString(),
                              const std::function<bool(DbfTable &, int, const QByteArray &)> &fillExtra = {})
    {
        using namespace Qt::StringLiterals;
        DataFile = dir.filePath(u"TesseraProj.DBF"_s);
        SettingsFile = dir.filePath(u"TesseraProj.nvj"_s);
        QFile settings(SettingsFile);
        (void)settings.open(QIODevice::WriteOnly);
        settings.write("[OPTIONS]\r\n");
        settings.close();
        QString error;
        ok = CreateTable(DataFile, u"R3C_N0,C,10,0,NULL;NAME,C,40,0,NULL;AGE,I,4,0,NULL;NOTE,M,10,0,NULL;"_s + extraFields,
                         &error);
        dm = std::make_unique<TDM>();
        DbfTable &table = dm->Table1;
        ok = ok && table.open(DataFile);
        QByteArray memo;
        static const char words[][8] = {"alpha ", "beta ", "gamma ", "delta ", "theme ", "code ", "said ", "the "};
        while (memo.size() < MemoBytes)
            memo.append(words[QRandomGenerator::global()->bounded(8)]);
        memo.truncate(MemoBytes);
        const QString text = QString::fromLatin1(memo);
        for (int number = 0; ok && number < CaseCount; ++number) {
            ok = table.append() && table.setValue(0, u"^%1"_s.arg(number, 9, 10, QLatin1Char('0')))
                 && table.setValue(1, u"Case number %1"_s.arg(number)) && table.setValue(2, number % 90)
                 && table.setValue(3, text) && (!fillExtra || fillExtra(table, number, memo)) && table.post();
        }
        ok = ok && LoadVarStructure(table) && SaveVarStructure() && table.gotoRecord(CaseCount / 2);
        memoFile = table.memoFileName();
    }

    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
    QString memoFile;
    bool ok = false;
};
