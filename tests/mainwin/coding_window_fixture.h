#pragma once

// A project of one case with a coded document and a small codebook, opened in a main window shown offscreen:
// the fixture of the coding and codebook-tree window tests.

#include "mainwin/window/main_window.h"
#include "one_case_package.h"
#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/codebook_views.h"
#include "store/coding/mark_layout.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/random_id.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace CodingFixture {

using namespace Qt::StringLiterals;


inline const QByteArray Codebook = "Zeta\t0\tThe last category\t16711680\r\n"
                            "\\Stress\tTension and <i>worry</i>\tstamp\t\t255\t2\t\t\r\n"
                            "\\Hours\tLength of the day\tstamp\t\t65280\t2\tH\t\r\n"
                            "\tInner\t0\t\t255\r\n"
                            "\\\\Breaks\t\tstamp\t\t255\t4\t\t\r\n"
                            "Alpha\t0\t\t255\r\n"
                            "\\Family\tRoom for family\tstamp\t\t8421376\t2\t\t\r\n";

inline const QString Bar(Marker::BrokenBar);
inline const QString Text = u"Alpha beta gamma. Delta epsilon zeta. Eta theta iota."_s;

// The fonts every measured pixel depends on.
inline void pinFonts(TMain &window)
{
    static const bool loaded = [] {
        QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s);
        QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"_s);
        return true;
    }();
    (void)loaded;
    QFont font(u"DejaVu Sans"_s, 9);
    window.Image1->setLabelFont(font);
    window.HTMLHint1->setFont(font);
    window.TheMemo->document()->setDefaultFont(QFont(u"DejaVu Sans"_s, 10));
}

class CodingWindowFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(WorkingFolder);
        ProjectModified = false;
        ModificationCounter = 0;
        CodeDragActive = false;
        CodeDragIndex = -1;
        ClearVarInfoList();
        m_dm = std::make_unique<TDM>();
        m_package = m_dir.filePath(u"Study.tsp"_s);
    }

    void TearDown() override
    {
        if (m_window && !DataFile.isEmpty()) {
            ScriptedAnswerer answerer;
            answerer.answerMessages({mrNo});
            (void)m_window->CloseThefile();
        }
        m_window.reset();
        m_dm.reset();
        ClearVarInfoList();
        DataFile.clear();
        SettingsFile.clear();
        ProjectFile.clear();
        SavePath.clear();
        ProjectModified = false;
        CodeDragActive = false;
        RightsString = QString(kRightsLength, u'1');
    }

    // A project of one case whose document holds the text and the marks: each mark (name, from, to)
    // over the text as it stands before any mark.
    void buildPackage(const QString &text, const QList<std::tuple<QString, int, int>> &marks)
    {
        BuildOneCasePackage(m_dir.filePath(u"build/"_s), m_package, text, marks, Codebook, true);
    }

    TMain &open()
    {
        m_window = std::make_unique<TMain>();
        TMain &window = *m_window;
        window.FirstActivation = false;
        window.setWindowState(Qt::WindowNoState);
        window.resize(1000, 700);
        pinFonts(window);
        window.show();
        // The pane sizes the first activation reads.
        window.ReadWindowSizes();
        EXPECT_TRUE(window.OpenTheFile(m_package)) << m_answerer.texts().join(u'|').toStdString();
        settle();
        return window;
    }

    // Lets the editor's coalesced update run.
    void settle() { QCoreApplication::processEvents(); }

    QString mark(const QString &code, const QString &id, const QString &tail = u"-000"_s) const
    {
        return code + u":45000&"_s + CoderName + u"%"_s + id + tail + Bar;
    }

    QStringList layoutNames() const
    {
        QStringList names;
        for (const TnrBookmarkData &record : m_window->MarkLayoutList)
            names.append(record.CodeName);
        return names;
    }

    void select(int from, int to)
    {
        QTextCursor cursor = m_window->TheMemo->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        m_window->TheMemo->setTextCursor(cursor);
    }

    // The position of the first occurrence of the text in the editor's document.
    int positionOf(const QString &text) const
    {
        const QTextCursor found = m_window->TheMemo->document()->find(text);
        return found.isNull() ? -1 : found.selectionStart();
    }

    QPoint pointOf(int position) const
    {
        QTextCursor cursor(m_window->TheMemo->document());
        cursor.setPosition(position);
        return m_window->TheMemo->cursorRect(cursor).center();
    }

    QTreeWidgetItem *treeItem(const QString &name) const
    {
        for (QTreeWidgetItemIterator it(m_window->CodeList); *it; ++it) {
            if ((*it)->text(0) == name)
                return *it;
        }
        return nullptr;
    }

    int modelIndex(const QString &name) const
    {
        for (int i = 0; i < m_window->Codebook->count(); ++i) {
            if (m_window->Codebook->item(i).text == name)
                return i;
        }
        return -1;
    }

    // Drops the code on the editor at the position, as a drag from the tree would.
    void dropCode(const QString &code, int position, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        CodeDragActive = true;
        CodeDragIndex = modelIndex(code);
        QMimeData data;
        data.setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(CodeDragIndex));
        const QDropEvent event(QPointF(pointOf(position)), Qt::CopyAction, &data, Qt::LeftButton, modifiers);
        m_window->TheMemoDragDrop(&event);
    }

    QList<TextMark> newMarks(const QList<TextMark> &before) const
    {
        QList<TextMark> added;
        for (const TextMark &mark : m_window->TheMemo->Bookmarks()) {
            bool known = false;
            for (const TextMark &old : before)
                known = known || old.name == mark.name;
            if (!known)
                added.append(mark);
        }
        return added;
    }

    QString markedText(const TextMark &mark) const { return MarkText(m_window->TheMemo->document(), mark); }

    ScriptedAnswerer m_answerer;
    QTemporaryDir m_dir;
    QString m_package;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TMain> m_window;
};

} // namespace CodingFixture
