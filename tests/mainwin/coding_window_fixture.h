/*
 * Writes a small project to a temporary folder, opens it in a real main window and offers helpers
 * that act on the editor, the code tree and the margin. A test calls buildPackage() first and then
 * open(), since open() reads the file that buildPackage() wrote; the other helpers work on the
 * window that open() created. Drops go straight to the coding controller and share the program's
 * global drag state, which is reset around each test. Positions given to buildPackage() count
 * plain text, while later ones count the live document, where marks take up characters too.
 */
#pragma once

// A project of one case with a coded document and a small codebook, opened in a main window shown offscreen:
// the fixture of the coding and codebook-tree window tests.

#include "mainwin/window/coding_controller.h"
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
#include "window_fixture.h"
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


// A leading backslash makes a line a code, and one more leading character puts it a level deeper:
// Stress is a code under Zeta, Inner a category under Zeta, Breaks a code under Inner. The seven
// lines fill rows 0 to 6, with Family last, which the code box test counts on. The H on the Hours
// line is its shortcut key, and Breaks is the code that the margin test expects to stay hidden.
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
    // The static initialiser registers the font files once per process; the fonts below are set
    // again for each window.
    static const bool loaded = [] {
        QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s);
        QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"_s);
        return true;
    }();
    (void)loaded;
    QFont font(u"DejaVu Sans"_s, 9);
    WindowParts::part<CodeMargin>(&window, u"Image1"_s)->setLabelFont(font);
    WindowParts::part<QWidget>(&window, u"HTMLHint1"_s)->setFont(font);
    WindowParts::part<QTextEdit>(&window, u"TheMemo"_s)->document()->setDefaultFont(QFont(u"DejaVu Sans"_s, 10));
}

class CodingWindowFixture : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // These are globals of the program, so a drag left over from one test would otherwise make
        // the next test's drop look like a running drag.
        CodeDragActive = false;
        CodeDragIndex = -1;
        m_package = m_dir.filePath(u"Study.tsp"_s);
    }

    void TearDown() override
    {
        WindowFixture::TearDown();
        CodeDragActive = false;
    }

    // A project of one case whose document holds the text and the marks: each mark (name, from, to)
    // over the text as it stands before any mark.
    void buildPackage(const QString &text, const QList<std::tuple<QString, int, int>> &marks)
    {
        BuildOneCasePackage(m_dir.filePath(u"build/"_s), m_package, text, marks, Codebook, true);
    }

    // The package opened through Project > Open in a window of a fixed size with pinned fonts.
    TMain &open()
    {
        // The fonts are pinned before the window is shown and the project loaded, so the first
        // layout already uses them. A failed opening is reported with the messages asked so far,
        // but the window is still returned.
        TMain &window = createWindow(QSize(1000, 700));
        pinFonts(window);
        showWindow();
        EXPECT_TRUE(openProject(m_package)) << m_answerer.texts().join(u'|').toStdString();
        return window;
    }

    // The editor of the document shown.
    TnrDBWPRichText *memo() const { return part<TnrDBWPRichText>(u"TheMemo"_s); }

    // With the coder Tulip, the code Stress and the id ^AAAAAAAAA, this gives
    // Stress:45000&Tulip%^AAAAAAAAA-000 and the closing bar.
    QString mark(const QString &code, const QString &id, const QString &tail = u"-000"_s) const
    {
        return code + u":45000&"_s + CoderName + u"%"_s + id + tail + Bar;
    }

    QStringList layoutNames() const
    {
        QStringList names;
        for (const TnrBookmarkData &record : m_window->ShownCodings())
            names.append(record.CodeName);
        return names;
    }

    // Equal positions just place the caret. The cursor must be set back because textCursor() hands
    // out a copy.
    void select(int from, int to)
    {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
    }

    // The position of the first occurrence of the text in the editor's document.
    int positionOf(const QString &text) const
    {
        // The search ignores case, so "Eta" would be found inside "beta"; search texts have to be
        // distinct in that sense too.
        const QTextCursor found = memo()->document()->find(text);
        return found.isNull() ? -1 : found.selectionStart();
    }

    // In viewport coordinates, on the caret's place before the character at the position.
    QPoint pointOf(int position) const
    {
        QTextCursor cursor(memo()->document());
        cursor.setPosition(position);
        return memo()->cursorRect(cursor).center();
    }

    QTreeWidgetItem *treeItem(const QString &name) const
    {
        for (QTreeWidgetItemIterator it(part<QTreeWidget>(u"CodeList"_s)); *it; ++it) {
            if ((*it)->text(0) == name)
                return *it;
        }
        return nullptr;
    }

    // Gives -1 when no codebook is loaded or the name is missing.
    int modelIndex(const QString &name) const
    {
        const CodebookModel *codebook = m_window->ProjectCodebook();
        for (int i = 0; codebook && i < codebook->count(); ++i) {
            if (codebook->item(i).text == name)
                return i;
        }
        return -1;
    }

    // Drops the code on the editor at the position, as a drag from the tree would.
    void dropCode(const QString &code, int position, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The handler reads the global drag state as well as the event, so both are filled. The
        // event only points to the mime data, which therefore has to outlive the call.
        CodeDragActive = true;
        CodeDragIndex = modelIndex(code);
        QMimeData data;
        data.setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(CodeDragIndex));
        const QDropEvent event(QPointF(pointOf(position)), Qt::CopyAction, &data, Qt::LeftButton, modifiers);
        m_window->Coding().TheMemoDragDrop(&event);
    }

    // Marks are compared by name, which holds an id, so a second coding with the same code still
    // counts as new. Shifted positions don't matter, and removed marks are not reported.
    QList<TextMark> newMarks(const QList<TextMark> &before) const
    {
        QList<TextMark> added;
        for (const TextMark &mark : memo()->Bookmarks()) {
            bool known = false;
            for (const TextMark &old : before)
                known = known || old.name == mark.name;
            if (!known)
                added.append(mark);
        }
        return added;
    }

    // Brackets of marks nested inside are part of the text returned.
    QString markedText(const TextMark &mark) const { return MarkText(memo()->document(), mark); }

    QString m_package;
};

} // namespace CodingFixture
