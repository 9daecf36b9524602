#include "store/message_boxes.h"

#include "store/custom_message_dlg.h"
#include "store/form_state.h"
#include "store/user_prompt.h"

#include <QApplication>
#include <QMessageBox>

int ShowCustomMessage(const QString &text, const QString &caption, bool yesNo)
{
    const MessagePrompt prompt{yesNo ? MessagePrompt::Kind::Question : MessagePrompt::Kind::Info, text, caption};
    if (PromptAnswerer *answerer = CurrentPromptAnswerer())
        return answerer->answerMessage(prompt);

    // A box of its own for every message, so that a message asked from inside another is whole.
    TCustomMessageDlg box(MainForm());
    box.Prepare(text, caption, yesNo);
    const int result = box.exec();
    return result == mrYes || result == mrNo || result == mrOk ? result : (yesNo ? mrNo : mrOk);
}

void ShowInfo(const QString &text)
{
    ShowCustomMessage(text, QString(), false);
}

bool AskYesNo(const QString &text)
{
    return ShowCustomMessage(text, QString(), true) == mrYes;
}

void ShowError(const QString &text)
{
    if (text.isEmpty())
        return;
    if (PromptAnswerer *answerer = CurrentPromptAnswerer()) {
        answerer->answerMessage(MessagePrompt{MessagePrompt::Kind::Error, text, QString()});
        return;
    }
    QApplication::beep();
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), text);
}
