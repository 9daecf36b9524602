#pragma once

// The main window over a project the benchmark builds in a temporary folder: a case table with the given
// fields, filled by the benchmark, shown at its first case with every right granted.

#include "mainwin/window/cases_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/program_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

struct BenchProjectWindow
{
    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TMain> window;

    // fields: the case table's field list ("NAME,TYPE,LENGTH,DECIMALS[,NULL];..."); fill appends the cases.
    BenchProjectWindow(const QString &fields, const std::function<void(DbfTable &)> &fill)
    {
        using namespace Qt::StringLiterals;
        RightsString = QString(kRightsLength, u'1');
        DataFile = dir.filePath(u"TesseraProj.DBF"_s);
        SettingsFile = dir.filePath(u"TesseraProj.nvj"_s);
        QFile settings(SettingsFile);
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[OPTIONS]\r\nDescription=Case #{CASENUM}\r\n");
        settings.close();
        dm = std::make_unique<TDM>();
        QString error;
        if (!CreateTable(DataFile, fields, &error) || !dm->Table1.open(DataFile))
            qFatal("cannot make the case table: %s", qPrintable(error + dm->Table1.lastError()));
        fill(dm->Table1);
        (void)LoadVarStructure(dm->Table1);
        window = std::make_unique<TMain>();
        window->SkipFirstActivation();
        window->resize(1200, 900);
        window->show();
        window->ReadWindowSizes();
        window->Cases().ReloadCaseList(0);
        window->ReadRecord(true);
        window->Document().FillDocumentList();
        window->ResetView(window.get());
        QCoreApplication::processEvents();
    }

    // The window's document editor.
    TnrDBWPRichText *memo() const
    {
        using namespace Qt::StringLiterals;
        return window->findChild<TnrDBWPRichText *>(u"TheMemo"_s);
    }
};

// One case whose document variable DOC holds the given RTF.
inline void AddOneDocumentCase(DbfTable &table, const QByteArray &rtf)
{
    using namespace Qt::StringLiterals;
    if (!table.append() || !table.setValue(u"R3C_N0"_s, u"^AAAAAAAA1"_s)
        || !table.setBlob(table.fieldIndex(u"DOC"_s), rtf) || !table.post())
        qFatal("cannot add the case: %s", qPrintable(table.lastError()));
}
