#include "store/message_boxes.h"

#include "store/user_prompt.h"

#include <QApplication>
#include <QMessageBox>

int ShowCustomMessage(const QString &text, const QString &caption, bool yesNo)
{
    const MessagePrompt prompt{yesNo ? MessagePrompt::Kind::Question : MessagePrompt::Kind::Info, text, caption};
    if (PromptAnswerer *answerer = CurrentPromptAnswerer())
        return answerer->answerMessage(prompt);

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption.isEmpty() ? QApplication::applicationDisplayName() : caption);
    box.setText(text);
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? mrYes : mrNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return mrOk;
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
