// A code renamed on the sample "Interviews on Work" through the Codes menu and "Code definition": its
// codings carry the new name in every document, and still do after saving and opening the project again.

#include "sample_window_fixture.h"

#include "mainwin/forms/codebook_code_dialog.h"
#include "mainwin/forms/codebook_views.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"

#include "window_parts.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace SampleWindow {
namespace {

using CodeChangeScenario = SampleWindowFixture;

// Renames the code Workload to "Pace of work" through the menu action and its dialog, then saves,
// closes and reopens the project. The codings are counted per code before the rename, after it and
// after reopening, so the last count can come only from what was saved. The counts of the other
// codes have to be the same as at the start.
TEST_F(CodeChangeScenario, ACodeRenamedThroughTheCodesMenuKeepsItsCodingsAfterReopening)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    auto *codeTree = part<QTreeWidget>(u"CodeList"_s);
    auto *codeMenu = part<QMenu>(u"CodeMenu"_s);
    auto *editCode1 = part<QAction>(u"EditCode1"_s);
    auto *save1 = part<QAction>(u"Save1"_s);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    const QMap<QString, int> before = codingsPerCode();
    const int workload = before.value(u"Workload"_s);
    ASSERT_GT(workload, 0);
    // The new name must have no codings yet, or its later count would not equal that of Workload.
    // value() also gives 0 for a code that is absent.
    ASSERT_EQ(before.value(u"Pace of work"_s), 0);

    QTreeWidgetItem *item = nullptr;
    for (QTreeWidgetItemIterator it(codeTree); *it && !item; ++it) {
        if ((*it)->text(0) == u"Workload"_s)
            item = *it;
    }
    ASSERT_NE(item, nullptr);
    codeTree->setCurrentItem(item);
    // Emitted by hand so that the menu brings its actions up to date as if it were opening. The
    // action's visibility is read right after.
    Q_EMIT codeMenu->aboutToShow();
    ASSERT_TRUE(editCode1->isVisible());
    ASSERT_TRUE(editCode1->isEnabled());
    if (!qEnvironmentVariableIsEmpty("TESSERA_SCREENSHOT_DIR")) {
        codeMenu->popup(window.mapToGlobal(QPoint(200, 30)));
        settle();
        keep(codeMenu, u"codes-menu.png"_s);
        codeMenu->hide();
    }

    // Registered before the trigger, which opens the dialog and does not return until the handler
    // has pressed OK.
    WhenModal(u"EditCodeDlg"_s, [this](QWidget *widget) {
        auto *dialog = qobject_cast<TEditCodeDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->CodeName->text(), u"Workload"_s);
        dialog->CodeName->setText(u"Pace of work"_s);
        keep(dialog, u"code-definition.png"_s);
        dialog->OKBtn->click();
    });
    editCode1->trigger();
    settle();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(codeTree->currentItem()->text(0), u"Pace of work"_s);
    // The code selector shows the current code too and has to follow the rename along with the
    // tree.
    EXPECT_EQ(part<TTreeCombo>(u"CodeList2"_s)->text(), u"Pace of work"_s);
    QMap<QString, int> after = codingsPerCode();
    EXPECT_EQ(after.value(u"Pace of work"_s), workload);
    EXPECT_EQ(after.value(u"Workload"_s), 0);
    EXPECT_TRUE(save1->isEnabled());
    keep(&window, u"renamed.png"_s);

    // Project > Save (after a modal dialog the offscreen window is not the active one that takes Ctrl+S).
    save1->trigger();
    settle();
    // Save is enabled by the rename and disabled again once the project is written, so the two
    // checks frame the actual save.
    EXPECT_FALSE(save1->isEnabled());
    part<QAction>(u"Close1"_s)->trigger();
    settle();
    // An empty DataFile means that no project is open. What is counted next has to come from the
    // file.
    ASSERT_TRUE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();

    answerer.answerFiles({QStringList{m_sample}});
    part<QAction>(u"Open1"_s)->trigger();
    settle();
    ASSERT_FALSE(DataFile.isEmpty());
    after = codingsPerCode();
    EXPECT_EQ(after.value(u"Pace of work"_s), workload);
    EXPECT_EQ(after.value(u"Workload"_s), 0);
    // Every other code kept its codings.
    after.remove(u"Pace of work"_s);
    // The renamed code is taken out of both maps under its respective name. What remains must
    // match code for code, including the counts.
    QMap<QString, int> others = before;
    others.remove(u"Workload"_s);
    EXPECT_EQ(after, others);
    QStringList names;
    for (int i = 0; i < part<CodebookModel>(u"Codebook"_s)->count(); ++i)
        names.append(part<CodebookModel>(u"Codebook"_s)->item(i).text);
    EXPECT_TRUE(names.contains(u"Pace of work"_s));
    EXPECT_FALSE(names.contains(u"Workload"_s));
}

} // namespace
} // namespace SampleWindow
