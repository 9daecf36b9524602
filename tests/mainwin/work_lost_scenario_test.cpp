// Ways a user could lose work, each tried on the sample "Interviews on Work" through the main window's own
// actions, keys and boxes: the save question's Cancel, a crash after typing, a pasted coding removed again,
// a code rename whose codings could not all be written, and a case-id upgrade that stopped half way.

#include "sample_window_fixture.h"
#include "crashed_run.h"

#include "analysis/forms/case_filter_dlg.h"
#include "mainwin/forms/code_margin.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/forms/codebook_code_dialog.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "store/coding/coding_marks.h"
#include "store/forms/custom_message_dlg.h"
#include "store/forms/dialog_answerer.h"
#include "store/project/project_package.h"
#include "support/file_size_limit.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace SampleWindow {
namespace {

class WorkLostScenario : public SampleWindowFixture
{
protected:
    TnrDBWPRichText *memo() const { return part<TnrDBWPRichText>(u"TheMemo"_s); }

    void key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        KeyChord(target, key, modifiers);
        settle();
    }

    // Moves with Ctrl+PgDn to the first case whose document holds codings.
    void goToACodedCase()
    {
        for (int step = 0; step < 20 && memo()->Bookmarks().isEmpty(); ++step)
            key(memo(), Qt::Key_PageDown, Qt::ControlModifier);
        ASSERT_FALSE(memo()->Bookmarks().isEmpty());
    }

    QTreeWidgetItem *codeItem(const QString &text) const
    {
        for (QTreeWidgetItemIterator it(part<QTreeWidget>(u"CodeList"_s)); *it; ++it) {
            if ((*it)->text(0) == text)
                return *it;
        }
        return nullptr;
    }
};

// The stored text of the document of every case, by case id.
QHash<QString, QString> storedDocuments(const QString &variable)
{
    QHash<QString, QString> texts;
    DbfTable &table = DM->Table1;
    const int field = table.fieldIndex(variable);
    const int record = table.recordNumber();
    for (bool more = table.first(); more && !table.eof(); more = table.next()) {
        RichTextDocument document;
        if (LoadDocument(&document, table.blob(field), DocumentFormat::Auto).ok)
            texts.insert(table.asString(u"R3C_N0"_s).trimmed(), DocumentToPlainText(&document));
    }
    if (record > 0)
        (void)table.gotoRecord(record);
    return texts;
}

TEST_F(WorkLostScenario, EscapeOrTheCloseButtonOnTheSaveQuestionKeepsTheProjectOpen)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    memo()->setFocus();
    key(memo(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo(), u" Words not saved yet."_s);
    settle();
    const QString typed = memo()->toPlainText();
    ASSERT_TRUE(typed.endsWith(u"Words not saved yet."_s));

    // The program's own boxes answer from here on, as they do for a user.
    DialogAnswerer dialogs;
    SetPromptAnswerer(&dialogs);
    const auto scripted = qScopeGuard([&answerer] { SetPromptAnswerer(&answerer); });
    QString question;
    QStringList buttons;
    WhenModal(u"CustomMessageDlg"_s, [&](QWidget *box) {
        question = box->findChild<QLabel *>(u"Label1"_s)->text();
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (!button->isHidden())
                buttons.append(button->text().remove(u'&').trimmed());
        }
        keep(box, u"save-question.png"_s);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_FALSE(window.close());
    EXPECT_EQ(question, u"Do you want to save changes to Interviews on Work.tsp?"_s);
    EXPECT_EQ(buttons, (QStringList{u"Yes"_s, u"No"_s, u"Cancel"_s}));
    EXPECT_TRUE(window.isVisible());
    ASSERT_FALSE(DataFile.isEmpty());
    EXPECT_EQ(memo()->toPlainText(), typed);

    // The box's close button cancels as well.
    WhenModal(u"CustomMessageDlg"_s, [](QWidget *box) {
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        box->close();
    });
    EXPECT_FALSE(window.close());
    ASSERT_FALSE(DataFile.isEmpty());
    EXPECT_EQ(memo()->toPlainText(), typed);

    // No still closes without saving: the package keeps what it had.
    WhenModal(u"CustomMessageDlg"_s, [](QWidget *box) {
        QTest::mouseClick(static_cast<TCustomMessageDlg *>(box)->NoBtn, Qt::LeftButton);
    });
    part<QAction>(u"Close1"_s)->trigger();
    settle();
    EXPECT_TRUE(DataFile.isEmpty());
    answerer.answerFiles({QStringList{m_sample}});
    SetPromptAnswerer(&answerer);
    part<QAction>(u"Open1"_s)->trigger();
    settle();
    ASSERT_FALSE(DataFile.isEmpty());
    for (const QString &text : storedDocuments(u"INTERVIEW"_s))
        EXPECT_FALSE(text.contains(u"Words not saved yet."_s));
}

TEST_F(WorkLostScenario, TextTypedBeforeACrashComesBackWithTheRecoveredProject)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    const QString caseId = DM->CurrentCaseId().trimmed();
    memo()->setFocus();
    key(memo(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo(), u" Typed before the crash."_s);
    settle();
    auto *timer = part<QTimer>(u"DocumentPostTimer"_s);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_LE(timer->interval(), 5000);
    // Typing pauses: the idle time is up.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    settle();
    EXPECT_FALSE(memo()->document()->isModified());

    // The program is killed: the project is never closed, its working files stay behind.
    EndRunWithoutClosing(m_window);

    // The next start offers to recover them.
    answerer.clear();
    answerer.answerMessages({mrYes});
    startWindow();
    const QString recovered = m_dir.filePath(u"Interviews on Work (recovered).tsp"_s);
    ASSERT_TRUE(QFile::exists(recovered)) << answerer.texts().join(u'|').toStdString();
    answerer.answerFiles({QStringList{recovered}});
    part<QAction>(u"Open1"_s)->trigger();
    settle();
    ASSERT_FALSE(DataFile.isEmpty());
    EXPECT_TRUE(storedDocuments(u"INTERVIEW"_s).value(caseId).contains(u"Typed before the crash."_s));
}

TEST_F(WorkLostScenario, APastedCodingRemovedAgainLeavesTheOriginalAndItsText)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    memo()->setFocus();
    goToACodedCase();
    const QString caseId = DM->CurrentCaseId().trimmed();
    const TextMark original = memo()->Bookmarks().constFirst();
    const QString codedText = MarkText(memo()->document(), original);

    // The coding with its text is copied and pasted at the end of the document.
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(original.startPos);
    cursor.setPosition(original.endPos + 1, QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
    key(memo(), Qt::Key_C, Qt::ControlModifier);
    key(memo(), Qt::Key_End, Qt::ControlModifier);
    key(memo(), Qt::Key_V, Qt::ControlModifier);
    QList<TextMark> copies;
    for (const TextMark &mark : memo()->Bookmarks()) {
        if (mark.startPos > original.endPos && GetCodeInfo(mark.name).code == GetCodeInfo(original.name).code)
            copies.append(mark);
    }
    ASSERT_EQ(copies.size(), 1);
    const TextMark pasted = copies.constFirst();
    // A coding of its own: another id; code, day and coder as the original's.
    EXPECT_NE(GetCodeInfo(pasted.name).codingId, GetCodeInfo(original.name).codingId);
    EXPECT_EQ(pasted.name.left(pasted.name.indexOf(u'%')), original.name.left(original.name.indexOf(u'%')));
    EXPECT_EQ(MarkText(memo()->document(), pasted), codedText);

    // The pasted coding is removed from the margin's menu.
    auto *margin = part<CodeMargin>(u"Image1"_s);
    settle();
    const TnrBookmarkData *bracket = nullptr;
    for (const TnrBookmarkData &record : *margin->marks()) {
        if (record.Name == pasted.name)
            bracket = &record;
    }
    ASSERT_NE(bracket, nullptr);
    QTest::mouseClick(margin, Qt::RightButton, {}, QPoint(bracket->X + 4, bracket->StartY + 4));
    auto *menu = part<QMenu>(u"PopupCoding"_s);
    ASSERT_TRUE(menu->isVisible());
    menu->hide();
    part<QAction>(u"Deletebookmark1"_s)->trigger();
    settle();
    EXPECT_FALSE(FindMark(memo()->document(), MarkKind::Bookmark, pasted.name));
    ASSERT_TRUE(FindMark(memo()->document(), MarkKind::Bookmark, original.name));
    EXPECT_EQ(MarkText(memo()->document(), *FindMark(memo()->document(), MarkKind::Bookmark, original.name)), codedText);

    // Saved and opened again, the original is there and the copy is not.
    part<QAction>(u"Save1"_s)->trigger();
    settle();
    part<QAction>(u"Close1"_s)->trigger();
    settle();
    ASSERT_TRUE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    answerer.answerFiles({QStringList{m_sample}});
    part<QAction>(u"Open1"_s)->trigger();
    settle();
    DbfTable &table = DM->Table1;
    QStringList names;
    for (bool more = table.first(); more && !table.eof(); more = table.next()) {
        if (table.asString(u"R3C_N0"_s).trimmed() == caseId)
            GetBookmarkNames(table.blob(table.fieldIndex(u"INTERVIEW"_s)), names);
    }
    EXPECT_TRUE(names.contains(original.name));
    EXPECT_FALSE(names.contains(pasted.name));
    (void)window;
}

TEST_F(WorkLostScenario, ARenameWhoseCodingsCouldNotAllBeWrittenKeepsTheOldName)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    const QMap<QString, int> before = codingsPerCode();
    ASSERT_GT(before.value(u"Workload"_s), 1);
    const QString renamed = u"Workload and the pace of the working day, as the respondents tell it"_s;
    auto *tree = part<QTreeWidget>(u"CodeList"_s);
    tree->setCurrentItem(codeItem(u"Workload"_s));
    ASSERT_EQ(tree->currentItem()->text(0), u"Workload"_s);

    // The disk is full: the documents cannot grow by the longer name.
    const QFileInfo memoFile(FindMemberFile(WorkingFolder, u"TesseraProj.FPT"_s));
    ASSERT_GT(memoFile.size(), QFileInfo(SettingsFile).size() + 4096);
    WhenModal(u"EditCodeDlg"_s, [&renamed](QWidget *widget) {
        auto *dialog = qobject_cast<TEditCodeDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        dialog->CodeName->setText(renamed);
        dialog->OKBtn->click();
    });
    {
        const FileSizeLimit full(rlim_t(memoFile.size()));
        part<QAction>(u"EditCode1"_s)->trigger();
        settle();
    }
    // The failure is said, and what stays is said too.
    ASSERT_GE(answerer.texts().size(), 2) << answerer.texts().join(u'|').toStdString();
    EXPECT_TRUE(answerer.texts().constFirst().startsWith(u"The codings could not be changed in every document"_s))
        << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(answerer.texts().constLast(), u"The code keeps its name Workload."_s);
    // Codebook and codings agree: every coding keeps the old name, and so does the codebook.
    EXPECT_EQ(codingsPerCode(), before);
    EXPECT_NE(codeItem(u"Workload"_s), nullptr);
    EXPECT_EQ(codeItem(renamed), nullptr);
    QFile settings(SettingsFile);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QString stored = QString::fromUtf8(settings.readAll());
    EXPECT_TRUE(stored.contains(u"Workload"_s));
    EXPECT_FALSE(stored.contains(renamed));
    (void)window;
}

TEST_F(WorkLostScenario, ACaseIdUpgradeThatStopsHalfWayLeavesCasesAndLinksAgreeing)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    DbfTable &table = DM->Table1;
    QStringList oldIds;
    for (int record = 1; record <= table.physicalRecordCount(); ++record) {
        ASSERT_TRUE(table.gotoRecord(record));
        oldIds.append(table.asString(u"R3C_N0"_s).trimmed());
    }
    ASSERT_GE(oldIds.size(), 3);
    ASSERT_TRUE(DM->AppendLink(oldIds.at(0), u"^LINKED001"_s, u"a link of the first case"_s));

    // The third case refuses its new id, and the first two then refuse their old ones back.
    int posts = 0;
    const DbfTable::Event before = table.events().beforePost;
    const auto restore = qScopeGuard([&table, before] { table.events().beforePost = before; });
    table.events().beforePost = [&posts](DbfTable &cases) {
        if (++posts >= 3)
            cases.cancel();
    };
    part<QAction>(u"UpgradeProject1"_s)->trigger();
    settle();
    table.events().beforePost = before;

    QStringList ids;
    for (int record = 1; record <= table.physicalRecordCount(); ++record) {
        ASSERT_TRUE(table.gotoRecord(record));
        ids.append(table.asString(u"R3C_N0"_s).trimmed());
    }
    EXPECT_NE(ids.at(0), oldIds.at(0));
    EXPECT_NE(ids.at(1), oldIds.at(1));
    EXPECT_EQ(ids.mid(2), oldIds.mid(2));
    // The link follows its case's new id.
    SideTable &links = DM->LinkTable;
    ASSERT_TRUE(links.clearFilter());
    QString linkCase;
    for (bool on = links.first(); on && !links.eof(); on = links.next()) {
        if (links.asString(u"BookmarkID"_s).trimmed() == u"^LINKED001"_s)
            linkCase = links.asString(u"RecordID"_s).trimmed();
    }
    EXPECT_EQ(linkCase, ids.at(0));
    // And the message says what happened.
    ASSERT_EQ(answerer.texts().size(), 1) << answerer.texts().join(u'|').toStdString();
    EXPECT_EQ(answerer.texts().constFirst(),
              u"The case ids could not all be renewed: A case refused its new id.\r\n2 cases could not get their old id "
              "back and keep a new one; their links moved with them."_s);
}

// Where no document is there to edit (a filter that leaves no case, a project without document variables) the
// editor takes no typing: nothing would store it, and the project is not marked changed by it.
TEST_F(WorkLostScenario, WithNoDocumentToEditTheEditorTakesNoTyping)
{
    ScriptedAnswerer answerer;
    auto query = std::make_unique<TSimpleQuery>();
    SimpleQuery = query.get();
    const auto noQuery = qScopeGuard([] { SimpleQuery = nullptr; });
    const QString garden = m_dir.filePath(u"Community Garden Voices.tsp"_s);
    TMain &window = openSample(answerer, u"Community Garden Voices.tsp"_s);
    ASSERT_FALSE(DataFile.isEmpty()) << answerer.texts().join(u'|').toStdString();
    const auto typeInto = [this](const QString &words) {
        memo()->setFocus();
        QTest::keyClicks(memo(), words);
        settle();
    };
    const auto expectNothingTaken = [this] {
        EXPECT_TRUE(memo()->isReadOnly());
        EXPECT_TRUE(memo()->toPlainText().isEmpty()) << memo()->toPlainText().toStdString();
        EXPECT_FALSE(memo()->document()->isModified());
    };
    const auto filter = [&window](const std::function<void(QWidget *)> &act) {
        WhenModal(u"SimpleQuery"_s, act);
        window.findChild<QAction *>(u"Filter1"_s)->trigger();
        settle();
    };

    // A filter that leaves no case.
    filter([](QWidget *dialog) {
        auto *variable = dialog->findChild<QComboBox *>(u"Var1"_s);
        auto *op = dialog->findChild<QComboBox *>(u"Operator1"_s);
        auto *criteria = dialog->findChild<QComboBox *>(u"Criteria1"_s);
        ASSERT_TRUE(variable && op && criteria);
        variable->setCurrentIndex(variable->findText(u"YEARSIN"_s));
        op->setCurrentIndex(op->findText(u"is greater than"_s));
        criteria->setEditText(u"1000"_s);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"OKBtn"_s), Qt::LeftButton);
    });
    ASSERT_FALSE(DM->CaseFilter.expression().isEmpty());
    ASSERT_TRUE(DM->Table1.isEmpty() || DM->Table1.eof());
    typeInto(u"Words for no case"_s);
    expectNothingTaken();

    // The filter off: the first case's interview is edited again.
    filter([](QWidget *dialog) { QTest::mouseClick(dialog->findChild<QPushButton *>(u"BitBtn2"_s), Qt::LeftButton); });
    ASSERT_FALSE(DM->Table1.eof());
    EXPECT_FALSE(memo()->isReadOnly());
    EXPECT_FALSE(memo()->toPlainText().isEmpty());

    // A project without document variables.
    window.Cases().DeleteVarList({u"INTERVIEW"_s, u"FIELDNOTE"_s, u"GARDENPLAN"_s});
    settle();
    ASSERT_FALSE(DM->Table1.hasField(u"INTERVIEW"_s) || DM->Table1.hasField(u"FIELDNOTE"_s)
                 || DM->Table1.hasField(u"GARDENPLAN"_s));
    saveAndReopen(answerer, window, garden);
    answerer.clear();   // the project's description shown at opening
    EXPECT_EQ(window.findChild<QComboBox *>(u"TextList"_s)->count(), 0);
    ASSERT_FALSE(window.findChild<QAction *>(u"Save1"_s)->isEnabled());
    typeInto(u"Words for no document"_s);
    expectNothingTaken();
    EXPECT_FALSE(window.findChild<QAction *>(u"Save1"_s)->isEnabled()) << "nothing changed the project";
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}

} // namespace
} // namespace SampleWindow
