// A code renamed on the sample "Interviews on Work" through the Codes menu and "Code definition": its
// codings carry the new name in every document, and still do after saving and opening the project again.

#include "sample_window_fixture.h"

#include "mainwin/forms/codebook_code_dialog.h"
#include "mainwin/forms/codebook_views.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace SampleWindow {
namespace {

using CodeChangeScenario = SampleWindowFixture;

TEST_F(CodeChangeScenario, ACodeRenamedThroughTheCodesMenuKeepsItsCodingsAfterReopening)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    const QMap<QString, int> before = codingsPerCode();
    const int workload = before.value(u"Workload"_s);
    ASSERT_GT(workload, 0);
    ASSERT_EQ(before.value(u"Pace of work"_s), 0);

    QTreeWidgetItem *item = nullptr;
    for (QTreeWidgetItemIterator it(window.CodeList); *it && !item; ++it) {
        if ((*it)->text(0) == u"Workload"_s)
            item = *it;
    }
    ASSERT_NE(item, nullptr);
    window.CodeList->setCurrentItem(item);
    Q_EMIT window.CodeMenu->aboutToShow();
    ASSERT_TRUE(window.EditCode1->isVisible());
    ASSERT_TRUE(window.EditCode1->isEnabled());
    if (!qEnvironmentVariableIsEmpty("TESSERA_SCREENSHOT_DIR")) {
        window.CodeMenu->popup(window.mapToGlobal(QPoint(200, 30)));
        settle();
        keep(window.CodeMenu, u"codes-menu.png"_s);
        window.CodeMenu->hide();
    }

    WhenModal(u"EditCodeDlg"_s, [this](QWidget *widget) {
        auto *dialog = qobject_cast<TEditCodeDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->CodeName->text(), u"Workload"_s);
        dialog->CodeName->setText(u"Pace of work"_s);
        keep(dialog, u"code-definition.png"_s);
        dialog->OKBtn->click();
    });
    window.EditCode1->trigger();
    settle();
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(window.CodeList->currentItem()->text(0), u"Pace of work"_s);
    EXPECT_EQ(window.CodeList2->text(), u"Pace of work"_s);
    QMap<QString, int> after = codingsPerCode();
    EXPECT_EQ(after.value(u"Pace of work"_s), workload);
    EXPECT_EQ(after.value(u"Workload"_s), 0);
    EXPECT_TRUE(window.Save1->isEnabled());
    keep(&window, u"renamed.png"_s);

    // Project > Save (after a modal dialog the offscreen window is not the active one that takes Ctrl+S).
    window.Save1->trigger();
    settle();
    EXPECT_FALSE(window.Save1->isEnabled());
    window.Close1->trigger();
    settle();
    ASSERT_TRUE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();

    answerer.answerFiles({QStringList{m_sample}});
    window.Open1->trigger();
    settle();
    ASSERT_FALSE(DataFile.isEmpty());
    after = codingsPerCode();
    EXPECT_EQ(after.value(u"Pace of work"_s), workload);
    EXPECT_EQ(after.value(u"Workload"_s), 0);
    // Every other code kept its codings.
    after.remove(u"Pace of work"_s);
    QMap<QString, int> others = before;
    others.remove(u"Workload"_s);
    EXPECT_EQ(after, others);
    QStringList names;
    for (int i = 0; i < window.Codebook->count(); ++i)
        names.append(window.Codebook->item(i).text);
    EXPECT_TRUE(names.contains(u"Pace of work"_s));
    EXPECT_FALSE(names.contains(u"Workload"_s));
}

} // namespace
} // namespace SampleWindow
