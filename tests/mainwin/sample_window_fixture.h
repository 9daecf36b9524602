#pragma once

// A sample project of the first run opened in a main window shown offscreen, with helpers to reach the
// variables grid's rows and editors: the fixture of the variables grid and transformation scenarios.

#include "casevars/forms/var_properties_dlg.h"
#include "casevars/forms/variable_list_dialogs.h"
#include "casevars/restructure_road.h"
#include "mainwin/window/main_window.h"
#include "store/coding/coding_marks.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"
#include "support/key_chords.h"
#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"
#include "window_fixture.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <iostream>

namespace SampleWindow {

using namespace Qt::StringLiterals;

// The number of codings of each code over every document of every case.
inline QMap<QString, int> codingsPerCode()
{
    QMap<QString, int> counts;
    DbfTable &table = DM->Table1;
    const int record = table.recordNumber();
    for (bool more = table.first(); more && !table.eof(); more = table.next()) {
        for (int field = 0; field < table.fieldCount(); ++field) {
            if (!table.field(field).isBlob())
                continue;
            QStringList names;
            GetBookmarkNames(table.blob(field), names);
            for (const QString &name : std::as_const(names)) {
                if (name.contains(u':'))
                    ++counts[name.left(name.indexOf(u':'))];
            }
        }
    }
    if (record > 0)
        (void)table.gotoRecord(record);
    return counts;
}

class SampleWindowFixture : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(UnzipToFolder(QStringLiteral(TESSERA_SAMPLE_ARCHIVES "/TesseraLite Data.zip"), m_dir.path()));
        ASSERT_TRUE(UnzipToFolder(QStringLiteral(TESSERA_SAMPLE_ARCHIVES "/Tessera Data.ZIP"), m_dir.path()));
        m_sample = m_dir.filePath(u"Interviews on Work.tsp"_s);
        ASSERT_TRUE(QFile::exists(m_sample));
    }

    // Project > Open on the sample package (by default "Interviews on Work") in a window started for it; the
    // boxes the opening showed are forgotten.
    TMain &openSample(ScriptedAnswerer &answerer, const QString &package = QString())
    {
        startWindow();
        openProject(answerer, package.isEmpty() ? m_sample : m_dir.filePath(package));
        answerer.clear();
        return *m_window;
    }

    // Ctrl+S, Project > Close, and the package opened again through Project > Open; the boxes shown so far
    // are forgotten first.
    void saveAndReopen(ScriptedAnswerer &answerer, TMain &window, const QString &package)
    {
        answerer.clear();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        KeyChord(&window, Qt::Key_S, Qt::ControlModifier);
        settle();
        window.findChild<QAction *>(u"Close1"_s)->trigger();
        settle();
        ASSERT_TRUE(DataFile.isEmpty());
        answerer.answerFiles({QStringList{package}});
        window.findChild<QAction *>(u"Open1"_s)->trigger();
        settle();
        ASSERT_FALSE(DataFile.isEmpty());
    }

    // The sample "Community Garden Voices" at its first case.
    void openGarden(ScriptedAnswerer &answerer)
    {
        openSample(answerer, u"Community Garden Voices.tsp"_s);
        ASSERT_FALSE(DataFile.isEmpty());
        click(u"FirstCaseBtn"_s);
    }

    // A click on a tool button of the window, found by its name.
    void click(const QString &button)
    {
        part<QToolButton>(button)->click();
        settle();
    }

    // A click on the tab of the document variable.
    void showDocument(const QString &variable)
    {
        auto *tabs = part<QTabBar>(u"TextList3"_s);
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == variable)
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        }
        settle();
    }

    // The variables grid, a row per variable: its name and the current case's value.
    QTableWidget *grid() const { return part<QTableWidget>(u"DataGrid"_s); }

    int rowOf(const QString &name) const
    {
        QTableWidget *table = grid();
        for (int row = 0; table && row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == name)
                return row;
        }
        return -1;
    }

    QString cell(const QString &name) const
    {
        const int row = rowOf(name);
        return row < 0 ? QString() : grid()->item(row, 1)->text();
    }

    // Opens the in-place editor of the row's value.
    QWidget *edit(const QString &name)
    {
        QTableWidget *table = grid();
        const int row = rowOf(name);
        EXPECT_GE(row, 0) << name.toStdString();
        table->setFocus();
        table->setCurrentCell(row, 1);
        table->editItem(table->item(row, 1));
        settle();
        return openEditor();
    }

    // The grid's open in-place editor, nullptr when none.
    QWidget *openEditor() const
    {
        const QList<QWidget *> children = grid()->viewport()->findChildren<QWidget *>();
        for (QWidget *child : children) {
            if (child->isVisible() && (qobject_cast<QLineEdit *>(child) || qobject_cast<QComboBox *>(child)))
                return child;
        }
        return nullptr;
    }

    QVariant stored(const QString &name) const { return DM->Table1.value(name); }

    void keep(QWidget *widget, const QString &file)
    {
        const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            widget->grab().save(QDir(folder).filePath(file));
    }

    QString m_sample;
};

} // namespace SampleWindow
