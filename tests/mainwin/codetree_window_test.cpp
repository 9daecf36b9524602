/*
 * Works the code tree of the main window as a user would, with drops, dialogs, menus, the find
 * dialog and the search bar, and checks that each change reaches the model, the stored codebook
 * and, for codings, the memo and its margin. Drag events are built by hand and given straight to
 * the codebook controller. Modal dialogs are handled by a callback registered beforehand, because
 * the call that opens one returns only after it has closed. Drag state and rights are globals, so
 * tests that change a right in mid-course put it back before the next step.
 */
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/main_window.h"

#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/codebook_code_dialog.h"
#include "mainwin/forms/codebook_views.h"
#include "store/coding/mark_layout.h"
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

#include "coding_window_fixture.h"
#include "support/key_chords.h"
#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_parts.h"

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

using namespace CodingFixture;

// Adds nothing to the fixture it derives from; it gives these tests a suite name of their own.
class CodeTreeWindowTest : public CodingWindowFixture
{
};


} // namespace

// The codebook lines the project's settings file holds now.
static QStringList StoredCodebook()
{
    QStringList lines;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns a list.
    EXPECT_TRUE(ReadSectionLines(SettingsFile, u"[CODES]"_s, lines));
    return lines;
}

// Matches the beginning of a line. Callers pass the leading backslashes and the tab after the
// name, so depth and whole name are both checked: "\Money" followed by a tab does not match a code
// one level deeper or one called Moneybox.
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
    auto *codeTree = part<QTreeWidget>(u"CodeList"_s);
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    const int gamma = positionOf(u"gamma"_s);
    const auto dropText = [&](const QString &on) {
        // The selection is made anew for every drop, since the drop codes what is selected in the
        // memo. The position of "gamma" stays valid because the earlier drops add no mark.
        select(gamma, gamma + 5);
        QMimeData data;
        data.setText(u"gamma"_s);
        const QPoint point = codeTree->visualItemRect(treeItem(on)).center();
        // The event offers copy and move alike, so the action it returns shows what the handler
        // chose. A move would tell the source to remove the dragged text.
        QDropEvent event(QPointF(point), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        window.Codes().CodeListDragDrop(&event);
        settle();
        return event.dropAction();
    };
    // An item beneath a collapsed parent has no rectangle on screen, and the drop point is taken
    // from that rectangle.
    codeTree->expandAll();
    memo->setReadOnly(true);
    // On a category: nothing (the text would be coded with a name no code has).
    dropText(u"Inner"_s);
    EXPECT_TRUE(memo->Bookmarks().isEmpty());
    // Without the rights: nothing.
    RightsString[RightAssignRemoveCodings] = u'0';
    dropText(u"Family"_s);
    EXPECT_TRUE(memo->Bookmarks().isEmpty());
    RightsString[RightAssignRemoveCodings] = u'1';
    // On a code: coded as a double click codes, read-only kept, margin redrawn; a copy, never a move.
    EXPECT_EQ(dropText(u"Family"_s), Qt::CopyAction);
    ASSERT_EQ(memo->Bookmarks().size(), 1);
    EXPECT_TRUE(memo->Bookmarks().at(0).name.startsWith(u"Family:"_s));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(layoutNames().size(), 1);
    // The code just used is remembered by its index in the model.
    EXPECT_EQ(LastCodeIndex, modelIndex(u"Family"_s));
    EXPECT_TRUE(memo->toPlainText().contains(u"gamma"_s));
}

TEST_F(CodeTreeWindowTest, AMoveInTheTreeIsWrittenBack)
{
    buildPackage(Text, {});
    TMain &window = open();
    auto *codeTree = part<QTreeWidget>(u"CodeList"_s);
    codeTree->expandAll();
    codeTree->setCurrentItem(treeItem(u"Family"_s));
    // Stands in for the start of a drag: the globals say which code is on its way, and the mime
    // data carries the same index as decimal text. The depth is 0 because Family has nothing
    // beneath it.
    CodeDragActive = true;
    CodeDragIndex = modelIndex(u"Family"_s);
    CodeDragDepth = 0;
    QMimeData data;
    data.setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(CodeDragIndex));
    const QPoint point = codeTree->visualItemRect(treeItem(u"Hours"_s)).center();
    QDropEvent event(QPointF(point), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    window.Codes().CodeListDragDrop(&event);
    // Just before the code it was dropped on, in the stored codebook too.
    EXPECT_EQ(part<CodebookModel>(u"Codebook"_s)->path(modelIndex(u"Family"_s)), u"Zeta\\Family"_s);
    EXPECT_EQ(modelIndex(u"Family"_s) + 1, modelIndex(u"Hours"_s));
    const QStringList stored = StoredCodebook();
    // Starting at -1 makes the check fail when neither line is found, as -1 + 1 is 0 and not -1.
    qsizetype family = -1, hours = -1;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored.at(i).startsWith(u"\\Family\t"_s))
            family = i;
        if (stored.at(i).startsWith(u"\\Hours\t"_s))
            hours = i;
    }
    EXPECT_EQ(family + 1, hours) << stored.join(u'|').toStdString();
    // The drop ends the drag; a flag left set would make the next drop look like a move within the
    // tree.
    EXPECT_FALSE(CodeDragActive);
}

TEST_F(CodeTreeWindowTest, AddAndCloseWritesEachNewCode)
{
    buildPackage(Text, {});
    TMain &window = open();
    auto *codeTree = part<QTreeWidget>(u"CodeList"_s);
    codeTree->setCurrentItem(treeItem(u"Family"_s));
    // Registered before RunCodeDefinition, which blocks until the dialog closes. The dialog stays
    // open after Add, so two codes are entered in one run, with the category set anew for each.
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
    window.Codes().RunCodeDefinition(false, false);
    EXPECT_TRUE(StoredHas(u"\\Money\t"_s));
    EXPECT_TRUE(StoredHas(u"\\Leisure\t"_s));
    EXPECT_EQ(part<CodebookModel>(u"Codebook"_s)->path(modelIndex(u"Leisure"_s)), u"Alpha\\Leisure"_s);
    // The code added last becomes the current item.
    EXPECT_EQ(codeTree->currentItem()->text(0), u"Leisure"_s);
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();
}

TEST_F(CodeTreeWindowTest, TheNewCodeButtonCodesTheSelectionWithTheNewCode)
{
    buildPackage(Text, {});
    open();
    auto *codePlusBtn = part<QToolButton>(u"CodePlusBtn"_s);
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    const int delta = positionOf(u"Delta"_s);
    select(delta, delta + 5);
    // The button depends on the selection, so pending events are worked off before its state is
    // checked.
    settle();
    ASSERT_TRUE(codePlusBtn->isEnabled());
    WhenModal(u"EditCodeDlg"_s, [](QWidget *widget) {
        auto *dialog = static_cast<TEditCodeDlg *>(widget);
        EXPECT_TRUE(dialog->OKBtn->isVisible());   // one code, then closed
        dialog->CodeName->setText(u"Change"_s);
        // The category is given as a path of two levels. The new code then lies two levels down,
        // which is why its stored line starts with two backslashes.
        dialog->CategoryName->setText(u"New place\\Sub"_s);
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(codePlusBtn, Qt::LeftButton);
    settle();
    EXPECT_TRUE(StoredHas(u"\\\\Change\t"_s)) << StoredCodebook().join(u'|').toStdString();
    ASSERT_EQ(memo->Bookmarks().size(), 1);
    EXPECT_TRUE(memo->Bookmarks().at(0).name.startsWith(u"Change:"_s));
    EXPECT_EQ(layoutNames(), QStringList{u"Change"_s});   // the margin shows it
    // Here the box shows the bare name, not the path through the categories.
    EXPECT_EQ(part<TTreeCombo>(u"CodeList2"_s)->text(), u"Change"_s);
}

TEST_F(CodeTreeWindowTest, MenusShortcutsAndFind)
{
    buildPackage(Text, {});
    TMain &window = open();
    auto *expandallCodes = part<QAction>(u"ExpandallCodes"_s);
    auto *codeTree = part<QTreeWidget>(u"CodeList"_s);
    // The signal is sent by hand so that the menu sets up its actions as it does on opening,
    // without a popup on screen.
    Q_EMIT WindowParts::menu(&window, u"CodeMenu"_s)->aboutToShow();
    EXPECT_TRUE(expandallCodes->isVisible());
    EXPECT_TRUE(expandallCodes->isEnabled());
    part<QAction>(u"Listshortcuts1"_s)->trigger();
    EXPECT_EQ(m_answerer.texts().value(0), u"Ctrl+Shift+H\tHours"_s);

    codeTree->setCurrentItem(treeItem(u"Zeta"_s));
    // The find dialog is looked up only after Ctrl+F, the key that brings it up.
    KeyChord(codeTree, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(part<TFindCodeDlg>(u"FindCode"_s));
    part<TFindCodeDlg>(u"FindCode"_s)->FindText->setText(u"a"_s);   // Zeta, Alpha, Family
    m_answerer.clear();
    QStringList found;
    // The search starts behind the current item, Zeta, and so meets Breaks, Alpha and Family
    // first. The fourth step passes the end and comes back to Zeta.
    for (int i = 0; i < 4; ++i) {
        window.Codes().FindCodeFind();
        found.append(codeTree->currentItem()->text(0));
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
    auto *codeTree = part<QTreeWidget>(u"CodeList"_s);
    window.resize(1000, 650);
    // The window must be on screen before it is grabbed and before the dialog is placed relative
    // to it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    codeTree->expandAll();
    codeTree->setCurrentItem(treeItem(u"Hours"_s));
    WhenModal(u"EditCodeDlg"_s, [&](QWidget *widget) {
        auto *dialog = static_cast<TEditCodeDlg *>(widget);
        dialog->move(window.mapToGlobal(QPoint(380, 120)));
        dialog->CodeName->setText(u"Overtime"_s);
        dialog->CodeDescription->setPlainText(u"Hours worked beyond the contract"_s);
        dialog->CategoryName->showPopup();
        // Gives the opened category tree a chance to be laid out and drawn before the grabs.
        QCoreApplication::processEvents();
        // The dialog, its open category tree and the main window with the codebook, in one picture.
        QImage picture(window.size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, window.grab());
        // The difference of the two global origins is the dialog's place within the picture, whose
        // origin is the window's top left corner.
        painter.drawPixmap(dialog->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), dialog->grab());
        // An open popup is a top-level widget of its own and is missing from the dialog's grab, so
        // it is searched for and drawn separately.
        for (QWidget *popup : QApplication::topLevelWidgets()) {
            if (popup->isVisible() && popup != dialog && popup != &window && popup->windowType() == Qt::Popup)
                painter.drawPixmap(popup->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), popup->grab());
        }
        // Painting has to end before the image is saved.
        painter.end();
        EXPECT_TRUE(picture.save(QDir(folder).filePath(u"code_definition.png"_s)));
        dialog->CategoryName->hidePopup();
        // Rejecting lets RunCodeDefinition return without adding the code.
        dialog->reject();
    });
    window.Codes().RunCodeDefinition(false, true);
}

TEST_F(CodeTreeWindowTest, DropsAreAcceptedByTheRightsAndTheDepth)
{
    buildPackage(Text, {});
    TMain &window = open();
    auto *codeTree = part<QTreeWidget>(u"CodeList"_s);
    codeTree->expandAll();
    // Builds one drag-over event and returns whether the tree would take it. Nothing is dropped,
    // so the codebook stays the same and the cases can follow one another in any order.
    const auto over = [&](const QString &dragged, const QString &on, bool fromTree) {
        QMimeData data;
        if (fromTree) {
            CodeDragActive = true;
            CodeDragIndex = modelIndex(dragged);
            // The depth is worked out from the model here because an item with others beneath it
            // needs room for those as well.
            CodeDragDepth = CodeDragDepthOf(*part<CodebookModel>(u"Codebook"_s), CodeDragIndex);
            data.setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(CodeDragIndex));
        } else {
            data.setText(u"text"_s);
        }
        const QPoint point = codeTree->visualItemRect(treeItem(on)).center();
        QDragMoveEvent event(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        const bool accepted = window.Codes().CodeListDragOver(&event);
        // Cleared after each call, or a following text drag would be taken for one from the tree.
        CodeDragActive = false;
        return accepted;
    };
    // Zeta (with Inner beneath it) reaches 2 levels down: on a top item it fits 4 levels, on Breaks not.
    EXPECT_TRUE(over(u"Zeta"_s, u"Family"_s, true));
    EXPECT_FALSE(over(u"Inner"_s, u"Breaks"_s, true));   // beneath itself
    EXPECT_FALSE(over(u"Zeta"_s, u"Breaks"_s, true));
    EXPECT_TRUE(over(u"Stress"_s, u"Breaks"_s, true));
    // Moves within the tree depend on the right to modify the codebook, while dropped text depends
    // on the coding features; the two are switched off in turn.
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
    open();
    auto *searchbar1 = part<QAction>(u"Searchbar1"_s);
    auto *searchCode = part<QLineEdit>(u"SearchCode"_s);
    // Fixes the starting state without triggering the action; each trigger() then flips the check
    // mark and shows or hides the panel.
    searchbar1->setChecked(true);
    searchbar1->trigger();   // off
    EXPECT_FALSE(part<QFrame>(u"SearchCodePanel"_s)->isVisible());
    searchbar1->trigger();   // on again
    EXPECT_TRUE(part<QFrame>(u"SearchCodePanel"_s)->isVisible());
    // Typing alone moves the current item to the match, without Enter or a button.
    searchCode->setText(u"Fam"_s);
    EXPECT_EQ(part<QTreeWidget>(u"CodeList"_s)->currentItem()->text(0), u"Family"_s);
    part<QMenu>(u"SearchCodeMenu"_s)->actions().at(1)->trigger();   // "Filter"
    EXPECT_TRUE(treeItem(u"Stress"_s)->isHidden());
    EXPECT_FALSE(treeItem(u"Family"_s)->isHidden());
    // Alpha does not contain "Fam" and still stays visible, as hiding an item takes everything
    // beneath it out of sight.
    EXPECT_FALSE(treeItem(u"Alpha"_s)->isHidden());
    searchCode->clear();
    EXPECT_FALSE(treeItem(u"Stress"_s)->isHidden());
}
