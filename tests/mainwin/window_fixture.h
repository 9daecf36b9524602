#pragma once

// The main window as every window test meets it: a fresh test home and program state, a scripted answerer
// for the boxes and file dialogs, the window created and shown offscreen past its first activation, and
// projects opened the way a user opens them (Project > Open). Derive a fixture from it and keep only what
// is particular to its tests.
//
//   class CaseListTest : public WindowFixture {};
//   TEST_F(CaseListTest, ...)
//   {
//       ASSERT_TRUE(openProject(unpackSample(u"Interviews on Work.tsp"_s)));
//       WindowParts::trigger(&window(), u"NextCaseBtn"_s);
//       ...
//   }

#include "mainwin/window/main_window.h"
#include "store/folders.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"
#include "support/key_chords.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"
#include "window_parts.h"

#include <QDir>
#include <QFile>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class WindowFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        // The first run is behind: the window starts in its normal size and does not unpack the samples.
        ASSERT_TRUE(WriteAppSetting(QStringLiteral("OPTIONS"), QStringLiteral("Window State"), QStringLiteral("Normal")));
        QDir().mkpath(ProjectsFolder);
        QDir().mkpath(WorkingFolder);
        ASSERT_TRUE(LockWorkingFolder());
        m_dm = std::make_unique<TDM>();
    }

    void TearDown() override
    {
        closeWindow();
        m_dm.reset();
        UnlockWorkingFolder();
    }

    // A window of the size, not shown: its first activation has not run.
    TMain &createWindow(QSize size = QSize(1200, 800))
    {
        m_window = std::make_unique<TMain>();
        m_window->setWindowState(Qt::WindowNoState);
        m_window->resize(size);
        return *m_window;
    }

    // A window of the size, shown offscreen and past its first activation (settings read, views reset,
    // the working files of an earlier run recovered).
    TMain &startWindow(QSize size = QSize(1200, 800))
    {
        createWindow(size);
        return showWindow();
    }

    // Shows the window made by createWindow and waits for its first activation.
    TMain &showWindow()
    {
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        EXPECT_TRUE(WindowParts::settleUntil([this] { return m_window->FirstActivationDone(); }));
        settle();
        return *m_window;
    }

    TMain &window() { return *m_window; }
    bool hasWindow() const { return m_window != nullptr; }

    // Project > Open, choosing path in the file dialog, in a window started first when there is none; true
    // when the project is open afterwards. The boxes the opening showed (a sample shows its description) stay
    // in the answerer.
    bool openProject(ScriptedAnswerer &answerer, const QString &path)
    {
        if (!m_window)
            startWindow();
        answerer.answerFiles({QStringList{path}});
        WindowParts::trigger(m_window.get(), QStringLiteral("Open1"));
        settle();
        return !DataFile.isEmpty();
    }
    bool openProject(const QString &path) { return openProject(m_answerer, path); }

    // Unpacks the sample archive (by default the one of the first run) into the test's folder and returns
    // the path of its package, or '' when it is not there.
    QString unpackSample(const QString &package,
                         const QString &archive = QStringLiteral(TESSERA_SAMPLE_ARCHIVES "/TesseraLite Data.zip"))
    {
        EXPECT_TRUE(UnzipToFolder(archive, m_dir.path())) << archive.toStdString();
        const QString path = m_dir.filePath(package);
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        return QFile::exists(path) ? path : QString();
    }

    // Closes the window as the user would, answering No to every question to save; nothing when there is
    // none.
    void closeWindow()
    {
        if (!m_window)
            return;
        ScriptedAnswerer answerer;
        answerer.answerMessages({mrNo, mrNo, mrNo});
        m_window->close();
        m_window.reset();
        settle();
    }

    // Runs what the window posted (layouts, deferred updates and deletes), without a clock.
    static void settle() { WindowParts::settle(); }

    // Parts of the window by object name, as in WindowParts.
    template<typename T>
    T *part(const QString &name) const
    {
        return WindowParts::part<T>(m_window.get(), name);
    }
    QAction *action(const QString &name) const { return WindowParts::action(m_window.get(), name); }
    // Triggers the named action and lets its work run; false when it is missing or disabled.
    bool trigger(const QString &name)
    {
        const bool triggered = WindowParts::trigger(m_window.get(), name);
        settle();
        return triggered;
    }

    StateScope m_state;
    QTemporaryDir m_dir;
    std::unique_ptr<TDM> m_dm;
    ScriptedAnswerer m_answerer;
    std::unique_ptr<TMain> m_window;
};
