#include "store/forms/custom_message_dlg.h"
#include "store/forms/dialog_answerer.h"
#include "store/message_boxes.h"
#include "store/user_prompt.h"

#include "support/qt_printers.h"
#include "support/modal_windows.h"
#include "support/scripted_answerer.h"

#include <QScopeGuard>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Words enough to be at least the given width in pixels in font.
QString textOfWidth(const QFont &font, int pixels)
{
    const QFontMetrics metrics(font);
    QString text;
    while (metrics.horizontalAdvance(text) < pixels)
        text += u"word "_s;
    return text.trimmed();
}

// Presses a button of the next message box as soon as it is shown.
void pressWhenShown(QPushButton *TCustomMessageDlg::*button)
{
    WhenShown(
        u"message box"_s,
        []() -> QWidget * {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<TCustomMessageDlg *>(window); box && box->isVisible())
                    return box;
            }
            return nullptr;
        },
        [button](QWidget *window) { QTest::mouseClick(static_cast<TCustomMessageDlg *>(window)->*button, Qt::LeftButton); });
}

} // namespace

TEST(MessageLayout, ShortTextOnALabelLongTextInAWrappedMemo)
{
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);

    const MessageLayout small = LayoutMessage(u"Saved."_s, font, 1000);
    EXPECT_FALSE(small.memo);
    EXPECT_EQ(small.client.width(), 200);   // the least width
    EXPECT_GT(small.panel.top(), small.text.bottom() + 10);
    EXPECT_EQ(small.panel.left(), (200 - 185) / 2);

    const QString line = textOfWidth(font, 400);
    const MessageLayout labelled = LayoutMessage(line, font, 1000);
    EXPECT_FALSE(labelled.memo);
    EXPECT_EQ(labelled.client.width(), metrics.horizontalAdvance(line) + 32);

    // A TAB is measured with the room it takes up to its tab stop.
    const QString tabbed = u"Ctrl+Shift+F\tFresh food from the garden"_s;
    const MessageLayout withTab = LayoutMessage(tabbed, font, 1000);
    EXPECT_FALSE(withTab.memo);
    EXPECT_GE(withTab.text.width(), metrics.size(Qt::TextExpandTabs, tabbed).width());

    const MessageLayout wide = LayoutMessage(textOfWidth(font, 600), font, 1000);
    EXPECT_TRUE(wide.memo);
    EXPECT_GE(wide.lines, 2);
    EXPECT_LE(wide.text.width(), 560);
    EXPECT_EQ(wide.client.width(), wide.text.width() + 32);
    EXPECT_FALSE(wide.scrollBar);
    EXPECT_GT(wide.panel.top(), wide.text.bottom() + 10);

    // A line break always gives the memo, whatever its spelling.
    for (const QString &broken : {u"one\r\ntwo"_s, u"one\ntwo"_s, u"one\rtwo"_s}) {
        const MessageLayout layout = LayoutMessage(broken, font, 1000);
        EXPECT_TRUE(layout.memo);
        EXPECT_EQ(layout.lines, 2);
        EXPECT_EQ(layout.text.width(), 210);   // 200 at least, plus 10
    }

    // A word wider than the wrap width is broken too, so the box stays within bounds.
    const MessageLayout path = LayoutMessage(u"/very/long/path/"_s.repeated(40), font, 1000);
    EXPECT_LE(path.text.width(), 560);
}

TEST(MessageLayout, ATextHigherThanTheScreenScrolls)
{
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines.append(u"Line %1"_s.arg(i));
    const MessageLayout layout = LayoutMessage(lines.join(u"\r\n"_s), QApplication::font(), 700);
    EXPECT_TRUE(layout.memo);
    EXPECT_EQ(layout.lines, 200);
    EXPECT_TRUE(layout.scrollBar);
    EXPECT_EQ(layout.client.height(), 650);
    EXPECT_LE(layout.text.bottom(), layout.panel.top());
}

TEST(CustomMessageDlg, ButtonsAndKeysGiveTheirResults)
{
    TCustomMessageDlg question;
    question.Prepare(u"Do you want to save changes?"_s, u"Tessera"_s, true);
    EXPECT_FALSE(question.YesBtn->isHidden());
    EXPECT_FALSE(question.NoBtn->isHidden());
    EXPECT_TRUE(question.OkBtn->isHidden());
    EXPECT_TRUE(question.YesBtn->isDefault());
    EXPECT_EQ(question.YesBtn->text(), u"&Yes "_s);
    EXPECT_EQ(question.windowTitle(), u"Tessera"_s);
    EXPECT_FALSE(question.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QTest::keyClick(&question, Qt::Key_Escape);
    EXPECT_EQ(question.result(), mrNo);
    question.YesBtn->click();
    EXPECT_EQ(question.result(), mrYes);

    TCustomMessageDlg info;
    info.Prepare(u"<b>not bold</b>"_s, QString(), false);
    EXPECT_TRUE(info.YesBtn->isHidden());
    EXPECT_FALSE(info.OkBtn->isHidden());
    EXPECT_EQ(info.Label1->textFormat(), Qt::PlainText);
    QTest::keyClick(&info, Qt::Key_Escape);
    EXPECT_EQ(info.result(), mrOk);

    TCustomMessageDlg memo;
    memo.Prepare(u"first\r\nsecond"_s, QString(), false);
    EXPECT_TRUE(memo.Label1->isHidden());
    EXPECT_FALSE(memo.Memo1->isHidden());
    EXPECT_EQ(memo.Memo1->toPlainText(), u"first\nsecond"_s);
}

TEST(CustomMessageDlg, AQuestionWithCancelIsCancelledByEscapeAndByClosing)
{
    TCustomMessageDlg question;
    question.Prepare(u"Do you want to save changes to Study.tsp?"_s, QString(), true, true);
    for (QPushButton *button : {question.YesBtn, question.NoBtn, question.CancelBtn})
        EXPECT_FALSE(button->isHidden()) << button->objectName().toStdString();
    EXPECT_TRUE(question.OkBtn->isHidden());
    EXPECT_TRUE(question.YesBtn->isDefault());
    EXPECT_TRUE(question.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The three buttons fit the box.
    EXPECT_LE(question.Panel1->geometry().right(), question.width());
    EXPECT_GE(question.Panel1->x(), 0);
    QTest::keyClick(&question, Qt::Key_Escape);
    EXPECT_EQ(question.result(), mrCancel);
    question.NoBtn->click();
    EXPECT_EQ(question.result(), mrNo);
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    EXPECT_TRUE(question.close());
    EXPECT_EQ(question.result(), mrCancel);

    // A box used for a question without Cancel afterwards is a plain Yes/No question again.
    question.Prepare(u"Overwrite?"_s, QString(), true);
    EXPECT_TRUE(question.CancelBtn->isHidden());
    EXPECT_FALSE(question.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QTest::keyClick(&question, Qt::Key_Escape);
    EXPECT_EQ(question.result(), mrNo);
}

TEST(MessageBoxes, AQuestionWithCancelAnswersCancelUnlessYesOrNoWasChosen)
{
    {
        ScriptedAnswerer answerer;
        answerer.answerMessages({mrYes, mrNo, mrCancel, mrOk});
        EXPECT_EQ(AskYesNoCancel(u"Save?"_s), mrYes);
        EXPECT_EQ(AskYesNoCancel(u"Save?"_s), mrNo);
        EXPECT_EQ(AskYesNoCancel(u"Save?"_s), mrCancel);
        EXPECT_EQ(AskYesNoCancel(u"Save?"_s), mrCancel);   // anything but Yes and No cancels
        EXPECT_TRUE(answerer.messages().at(0).withCancel);
    }
}

TEST(MessageBoxes, AnswererAnswersAndRecordsWithoutAWindow)
{
    ScriptedAnswerer answerer;
    answerer.answerMessages({mrYes, mrNo});
    EXPECT_TRUE(AskYesNo(u"Delete the code?"_s));
    EXPECT_FALSE(AskYesNo(u"Delete the category?"_s));
    ShowInfo(u"Done."_s);
    EXPECT_EQ(ShowCustomMessage(u"Custom"_s, u"Caption"_s, false), mrOk);
    ShowError(QString());   // nothing for an empty text
    ShowError(u"Cannot open the file."_s);
    EXPECT_EQ(answerer.texts(), (QStringList{u"Delete the code?"_s, u"Delete the category?"_s, u"Done."_s,
                                             u"Custom"_s, u"Cannot open the file."_s}));
    EXPECT_EQ(answerer.messages().at(3).caption, u"Caption"_s);
    EXPECT_EQ(answerer.messages().at(4).kind, MessagePrompt::Kind::Error);
    EXPECT_EQ(answerer.unanswered(), 0);
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TCustomMessageDlg *>(window), nullptr);
}

TEST(MessageBoxes, TheRealBoxAnswersThroughItsButtons)
{
    DialogAnswerer dialogs;
    SetPromptAnswerer(&dialogs);
    const auto restore = qScopeGuard([] { SetPromptAnswerer(nullptr); });
    pressWhenShown(&TCustomMessageDlg::NoBtn);
    EXPECT_FALSE(AskYesNo(u"Overwrite the file?"_s));
    pressWhenShown(&TCustomMessageDlg::YesBtn);
    EXPECT_TRUE(AskYesNo(u"Overwrite the file?"_s));
    pressWhenShown(&TCustomMessageDlg::OkBtn);
    EXPECT_EQ(ShowCustomMessage(u"Saved."_s, QString(), false), mrOk);
}

// A question asked by a window other than the main one (a retrieval window, the notes window) comes up over
// that window, and that window has the focus again once the box is answered: it never drops behind the main
// window. A window named by the caller wins over the one in front.
TEST(MessageBoxes, TheBoxBelongsToTheAskingWindowWhichStaysInFront)
{
    QWidget main;
    main.setObjectName(u"Main"_s);
    main.resize(300, 200);
    QWidget asking;
    asking.setObjectName(u"Asking"_s);
    asking.resize(200, 100);
    main.show();
    asking.show();
    asking.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&asking));
    ASSERT_EQ(AskingWindow(), asking.windowHandle());

    DialogAnswerer dialogs;
    SetPromptAnswerer(&dialogs);
    const auto restore = qScopeGuard([] { SetPromptAnswerer(nullptr); });
    QWidget *boxParent = nullptr;
    const auto pressYes = [&boxParent](QWidget *window) {
        boxParent = window->parentWidget();
        QTest::mouseClick(static_cast<TCustomMessageDlg *>(window)->YesBtn, Qt::LeftButton);
    };
    WhenModal(u"CustomMessageDlg"_s, pressYes);
    EXPECT_TRUE(AskYesNo(u"Are you sure you want to code all 3 segments?"_s));
    EXPECT_EQ(boxParent, &asking);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&asking));
    EXPECT_EQ(QApplication::activeWindow(), &asking);

    // The caller names the main window although the other one is in front.
    MessagePrompt prompt{MessagePrompt::Kind::Question, u"Apply 1 new codes?"_s, QString()};
    prompt.parent = main.windowHandle();
    boxParent = nullptr;
    WhenModal(u"CustomMessageDlg"_s, pressYes);
    EXPECT_EQ(AskMessage(prompt), mrYes);
    EXPECT_EQ(boxParent, &main);
}

// Messages, input boxes and file dialogs alike reach the answerer with the window in front as their parent,
// so the scripted answerer of the tests sees what the real one shows the box over.
TEST(MessageBoxes, EveryPromptKnowsItsAskingWindow)
{
    QWidget asking;
    asking.resize(200, 100);
    asking.show();
    asking.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&asking));
    ScriptedAnswerer answerer;
    answerer.answerMessages({mrYes});
    answerer.answerInputs({u"Name"_s});
    answerer.answerFiles({QStringList{u"/tmp/a.txt"_s}});
    EXPECT_TRUE(AskYesNo(u"Do you want to open the file?"_s));
    QString value;
    EXPECT_TRUE(PromptInput(u"Code"_s, u"Name:"_s, value));
    QString file;
    EXPECT_TRUE(PromptSaveFile(u"Save"_s, QString(), u"Text (*.txt)"_s, file));
    ASSERT_EQ(answerer.messages().size(), 1);
    EXPECT_EQ(answerer.messages().constFirst().parent, asking.windowHandle());
    ASSERT_EQ(answerer.inputs().size(), 1);
    EXPECT_EQ(answerer.inputs().constFirst().parent, asking.windowHandle());
    ASSERT_EQ(answerer.files().size(), 1);
    EXPECT_EQ(answerer.files().constFirst().parent, asking.windowHandle());
}

// A notice (the project's description at opening) shows at once and waits for nothing: the call returns, no
// window is modal, and a click on the window behind does what it does.
TEST(MessageBoxes, ANoticeShowsWithoutHoldingTheWindowBehind)
{
    QWidget main;
    main.resize(300, 200);
    auto *button = new QPushButton(u"Next case"_s, &main);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, &main, [&clicks] { ++clicks; });
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    DialogAnswerer dialogs;
    SetPromptAnswerer(&dialogs);
    const auto restore = qScopeGuard([] { SetPromptAnswerer(nullptr); });
    ShowNotice(u"Interviews on work, 2024."_s);
    TCustomMessageDlg *notice = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<TCustomMessageDlg *>(window); box && box->isVisible())
            notice = box;
    }
    ASSERT_NE(notice, nullptr);
    const QPointer<TCustomMessageDlg> watched(notice);
    EXPECT_EQ(notice->Label1->text(), u"Interviews on work, 2024."_s);
    EXPECT_EQ(notice->parentWidget(), &main);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(notice->OkBtn, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull()) << "the notice goes once read";
}

// The scripted answerer records a notice like any message, marked as one that does not wait.
TEST(MessageBoxes, ANoticeIsRecordedAsAMessageThatDoesNotWait)
{
    ScriptedAnswerer answerer;
    ShowNotice(u"About this project"_s);
    ASSERT_EQ(answerer.messages().size(), 1);
    EXPECT_TRUE(answerer.messages().constFirst().modeless);
    EXPECT_EQ(answerer.texts(), QStringList{u"About this project"_s});
    EXPECT_EQ(answerer.unanswered(), 0);
}
