#include "mainwin/window/main_window.h"

#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/codebook_code_dialog.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/mark_layout.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/codebook_storage.h"
#include "store/coding/codebook_edit.h"
#include "mainwin/forms/codebook_find_dialog.h"
#include "store/coding/coding_marks.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/random_id.h"

#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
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

using namespace Qt::StringLiterals;

namespace {

const QByteArray Codebook = "Zeta\t0\tThe last category\t16711680\r\n"
                            "\\Stress\tTension and <i>worry</i>\tstamp\t\t255\t2\t\t\r\n"
                            "\\Hours\tLength of the day\tstamp\t\t65280\t2\tH\t\r\n"
                            "\tInner\t0\t\t255\r\n"
                            "\\\\Breaks\t\tstamp\t\t255\t4\t\t\r\n"
                            "Alpha\t0\t\t255\r\n"
                            "\\Family\tRoom for family\tstamp\t\t8421376\t2\t\t\r\n";

const QString Bar(Marker::BrokenBar);
const QString Text = u"Alpha beta gamma. Delta epsilon zeta. Eta theta iota."_s;

// The fonts every measured pixel depends on.
void pinFonts(TMain &window)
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

class CodeTreeWindowTest : public testing::Test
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
        RichTextDocument document;
        document.setPlainText(text);
        // From the end, so that the positions of the marks still to come stay.
        QList<std::tuple<QString, int, int>> ordered = marks;
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto &a, const auto &b) { return std::get<1>(a) > std::get<1>(b); });
        for (const auto &[name, from, to] : ordered) {
            QTextCursor cursor(&document);
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            document.insertMark(cursor, name.startsWith(u"<LK>"_s) ? MarkKind::Hyperlink : MarkKind::Bookmark, name);
        }
        const QString folder = m_dir.filePath(u"build/"_s);
        QDir().mkpath(folder);
        const QString table = folder + u"TesseraProj.DBF"_s;
        QString error;
        ASSERT_TRUE(CreateTable(table, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;DOC,BINARY,10,0;NOTE,M,10,0,NULL;"_s,
                                &error))
            << error.toStdString();
        {
            DbfTable cases;
            ASSERT_TRUE(cases.open(table));
            ASSERT_TRUE(cases.append());
            ASSERT_TRUE(cases.setValue(u"R3C_N0"_s, u"^AAAAAAAA1"_s));
            ASSERT_TRUE(cases.setValue(u"NAME"_s, u"Anna"_s));
            ASSERT_TRUE(cases.setBlob(cases.fieldIndex(u"DOC"_s), WriteRtf(&document)));
            ASSERT_TRUE(cases.setValue(u"NOTE"_s, u"A plain note"_s));
            ASSERT_TRUE(cases.post());
            cases.close();
        }
        QFile settings(folder + u"TesseraProj.NVJ"_s);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[OPTIONS]\r\nDescription=Case #{CASENUM}\r\n\r\n[CODES]\r\n" + Codebook);
        settings.close();
        const PackageSaveResult packed = PackNewProject(folder, m_package);
        ASSERT_TRUE(packed.ok) << packed.error.toStdString();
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


} // namespace

// The codebook lines the project's settings file holds now.
static QStringList StoredCodebook()
{
    QStringList lines;
    EXPECT_TRUE(ReadSectionLines(SettingsFile, u"[CODES]"_s, lines));
    return lines;
}

static bool StoredHas(const QString &start)
{
    for (const QString &line : StoredCodebook()) {
        if (line.startsWith(start))
            return true;
    }
    return false;
}

TEST_F(CodeTreeWindowTest, TextDroppedOnTheTreeIsCodedOnlyOnACode)
{
    buildPackage(Text, {});
    TMain &window = open();
    const int gamma = positionOf(u"gamma"_s);
    const auto dropText = [&](const QString &on) {
        select(gamma, gamma + 5);
        QMimeData data;
        data.setText(u"gamma"_s);
        const QPoint point = window.CodeList->visualItemRect(treeItem(on)).center();
        QDropEvent event(QPointF(point), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        window.CodeListDragDrop(&event);
        settle();
        return event.dropAction();
    };
    window.CodeList->expandAll();
    window.TheMemo->setReadOnly(true);
    // On a category: nothing (the text would be coded with a name no code has).
    dropText(u"Inner"_s);
    EXPECT_TRUE(window.TheMemo->Bookmarks().isEmpty());
    // Without the rights: nothing.
    RightsString[RightAssignRemoveCodings] = u'0';
    dropText(u"Family"_s);
    EXPECT_TRUE(window.TheMemo->Bookmarks().isEmpty());
    RightsString[RightAssignRemoveCodings] = u'1';
    // On a code: coded as a double click codes, read-only kept, margin redrawn; a copy, never a move.
    EXPECT_EQ(dropText(u"Family"_s), Qt::CopyAction);
    ASSERT_EQ(window.TheMemo->Bookmarks().size(), 1);
    EXPECT_TRUE(window.TheMemo->Bookmarks().at(0).name.startsWith(u"Family:"_s));
    EXPECT_TRUE(window.TheMemo->isReadOnly());
    EXPECT_EQ(layoutNames().size(), 1);
    EXPECT_EQ(LastCodeIndex, modelIndex(u"Family"_s));
    EXPECT_TRUE(window.TheMemo->toPlainText().contains(u"gamma"_s));
}

TEST_F(CodeTreeWindowTest, AMoveInTheTreeIsWrittenBack)
{
    buildPackage(Text, {});
    TMain &window = open();
    window.CodeList->expandAll();
    window.CodeList->setCurrentItem(treeItem(u"Family"_s));
    CodeDragActive = true;
    CodeDragIndex = modelIndex(u"Family"_s);
    CodeDragDepth = 0;
    QMimeData data;
    data.setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(CodeDragIndex));
    const QPoint point = window.CodeList->visualItemRect(treeItem(u"Hours"_s)).center();
    QDropEvent event(QPointF(point), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    window.CodeListDragDrop(&event);
    // Just before the code it was dropped on, in the stored codebook too.
    EXPECT_EQ(window.Codebook->path(modelIndex(u"Family"_s)), u"Zeta\\Family"_s);
    EXPECT_EQ(modelIndex(u"Family"_s) + 1, modelIndex(u"Hours"_s));
    const QStringList stored = StoredCodebook();
    qsizetype family = -1, hours = -1;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored.at(i).startsWith(u"\\Family\t"_s))
            family = i;
        if (stored.at(i).startsWith(u"\\Hours\t"_s))
            hours = i;
    }
    EXPECT_EQ(family + 1, hours) << stored.join(u'|').toStdString();
    EXPECT_FALSE(CodeDragActive);
}

TEST_F(CodeTreeWindowTest, AddAndCloseWritesEachNewCode)
{
    buildPackage(Text, {});
    TMain &window = open();
    window.CodeList->setCurrentItem(treeItem(u"Family"_s));
    WhenModal(u"EditCodeDlg"_s, [](QWidget *widget) {
        auto *dialog = static_cast<TEditCodeDlg *>(widget);
        EXPECT_TRUE(dialog->AddBtn->isVisible());
        for (const QString &name : {u"Money"_s, u"Leisure"_s}) {
            dialog->CodeName->setText(name);
            dialog->CategoryName->setText(u"Alpha"_s);
            QTest::mouseClick(dialog->AddBtn, Qt::LeftButton);
        }
        QTest::mouseClick(dialog->CloseBtn, Qt::LeftButton);
    });
    window.RunCodeDefinition(false, false);
    EXPECT_TRUE(StoredHas(u"\\Money\t"_s));
    EXPECT_TRUE(StoredHas(u"\\Leisure\t"_s));
    EXPECT_EQ(window.Codebook->path(modelIndex(u"Leisure"_s)), u"Alpha\\Leisure"_s);
    EXPECT_EQ(window.CodeList->currentItem()->text(0), u"Leisure"_s);
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();
}

TEST_F(CodeTreeWindowTest, TheNewCodeButtonCodesTheSelectionWithTheNewCode)
{
    buildPackage(Text, {});
    TMain &window = open();
    const int delta = positionOf(u"Delta"_s);
    select(delta, delta + 5);
    settle();
    ASSERT_TRUE(window.CodePlusBtn->isEnabled());
    WhenModal(u"EditCodeDlg"_s, [](QWidget *widget) {
        auto *dialog = static_cast<TEditCodeDlg *>(widget);
        EXPECT_TRUE(dialog->OKBtn->isVisible());   // one code, then closed
        dialog->CodeName->setText(u"Change"_s);
        dialog->CategoryName->setText(u"New place\\Sub"_s);
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(window.CodePlusBtn, Qt::LeftButton);
    settle();
    EXPECT_TRUE(StoredHas(u"\\\\Change\t"_s)) << StoredCodebook().join(u'|').toStdString();
    ASSERT_EQ(window.TheMemo->Bookmarks().size(), 1);
    EXPECT_TRUE(window.TheMemo->Bookmarks().at(0).name.startsWith(u"Change:"_s));
    EXPECT_EQ(layoutNames(), QStringList{u"Change"_s});   // the margin shows it
    EXPECT_EQ(window.CodeList2->text(), u"Change"_s);
}

TEST_F(CodeTreeWindowTest, MenusShortcutsAndFind)
{
    buildPackage(Text, {});
    TMain &window = open();
    window.CodeMenuClick();
    EXPECT_TRUE(window.ExpandallCodes->isVisible());
    EXPECT_TRUE(window.ExpandallCodes->isEnabled());
    window.Listshortcuts1->trigger();
    EXPECT_EQ(m_answerer.texts().value(0), u"Ctrl+Shift+H\tHours"_s);

    window.CodeList->setCurrentItem(treeItem(u"Zeta"_s));
    QTest::keyClick(window.CodeList, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(window.FindCode);
    window.FindCode->FindText->setText(u"a"_s);   // Zeta, Alpha, Family
    m_answerer.clear();
    QStringList found;
    for (int i = 0; i < 4; ++i) {
        window.FindCodeFind();
        found.append(window.CodeList->currentItem()->text(0));
    }
    // Around to the top.
    EXPECT_EQ(found, (QStringList{u"Breaks"_s, u"Alpha"_s, u"Family"_s, u"Zeta"_s}))
        << m_answerer.texts().join(u'|').toStdString();
}

TEST_F(CodeTreeWindowTest, PictureOfTheCodeDefinition)
{
    const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSERA_SCREENSHOT_DIR is not set";
    buildPackage(Text, {});
    TMain &window = open();
    window.resize(1000, 650);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.CodeList->expandAll();
    window.CodeList->setCurrentItem(treeItem(u"Hours"_s));
    WhenModal(u"EditCodeDlg"_s, [&](QWidget *widget) {
        auto *dialog = static_cast<TEditCodeDlg *>(widget);
        dialog->move(window.mapToGlobal(QPoint(380, 120)));
        dialog->CodeName->setText(u"Overtime"_s);
        dialog->CodeDescription->setPlainText(u"Hours worked beyond the contract"_s);
        dialog->CategoryName->showPopup();
        QCoreApplication::processEvents();
        // The dialog, its open category tree and the main window with the codebook, in one picture.
        QImage picture(window.size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, window.grab());
        painter.drawPixmap(dialog->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), dialog->grab());
        for (QWidget *popup : QApplication::topLevelWidgets()) {
            if (popup->isVisible() && popup != dialog && popup != &window && popup->windowType() == Qt::Popup)
                painter.drawPixmap(popup->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), popup->grab());
        }
        painter.end();
        EXPECT_TRUE(picture.save(QDir(folder).filePath(u"code_definition.png"_s)));
        dialog->CategoryName->hidePopup();
        dialog->reject();
    });
    window.RunCodeDefinition(false, true);
}

TEST_F(CodeTreeWindowTest, DropsAreAcceptedByTheRightsAndTheDepth)
{
    buildPackage(Text, {});
    TMain &window = open();
    window.CodeList->expandAll();
    const auto over = [&](const QString &dragged, const QString &on, bool fromTree) {
        QMimeData data;
        if (fromTree) {
            CodeDragActive = true;
            CodeDragIndex = modelIndex(dragged);
            CodeDragDepth = CodeDragDepthOf(*window.Codebook, CodeDragIndex);
            data.setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(CodeDragIndex));
        } else {
            data.setText(u"text"_s);
        }
        const QPoint point = window.CodeList->visualItemRect(treeItem(on)).center();
        QDragMoveEvent event(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        const bool accepted = window.CodeListDragOver(&event);
        CodeDragActive = false;
        return accepted;
    };
    // Zeta (with Inner beneath it) reaches 2 levels down: on a top item it fits 4 levels, on Breaks not.
    EXPECT_TRUE(over(u"Zeta"_s, u"Family"_s, true));
    EXPECT_FALSE(over(u"Inner"_s, u"Breaks"_s, true));   // beneath itself
    EXPECT_FALSE(over(u"Zeta"_s, u"Breaks"_s, true));
    EXPECT_TRUE(over(u"Stress"_s, u"Breaks"_s, true));
    RightsString[RightModifyCodebook] = u'0';
    EXPECT_FALSE(over(u"Stress"_s, u"Family"_s, true));
    RightsString[RightModifyCodebook] = u'1';
    // Text: on codes only.
    EXPECT_TRUE(over(QString(), u"Family"_s, false));
    EXPECT_FALSE(over(QString(), u"Alpha"_s, false));
    RightsString[RightCodingFeatures] = u'0';
    EXPECT_FALSE(over(QString(), u"Family"_s, false));
    RightsString[RightCodingFeatures] = u'1';
}

TEST_F(CodeTreeWindowTest, TheSearchBarFindsOrFilters)
{
    buildPackage(Text, {});
    TMain &window = open();
    window.Searchbar1->setChecked(true);
    window.Searchbar1->trigger();   // off
    EXPECT_FALSE(window.SearchCodePanel->isVisible());
    window.Searchbar1->trigger();   // on again
    EXPECT_TRUE(window.SearchCodePanel->isVisible());
    window.SearchCode->setText(u"Fam"_s);
    EXPECT_EQ(window.CodeList->currentItem()->text(0), u"Family"_s);
    window.SearchCodeMenu->actions().at(1)->trigger();   // "Filter"
    EXPECT_TRUE(treeItem(u"Stress"_s)->isHidden());
    EXPECT_FALSE(treeItem(u"Family"_s)->isHidden());
    EXPECT_FALSE(treeItem(u"Alpha"_s)->isHidden());
    window.SearchCode->clear();
    EXPECT_FALSE(treeItem(u"Stress"_s)->isHidden());
}
