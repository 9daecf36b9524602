/*
 * Puts the program's messages and questions to AskMessage, directly or through ShowCustomMessage,
 * and narrows the answer to what each caller needs. ExceptionSentence shows nothing itself; it
 * only composes text for such a box.
 */
#include "store/message_boxes.h"

#include "store/user_prompt.h"

#include <QCoreApplication>

#include <new>

int ShowCustomMessage(const QString &text, const QString &caption, bool yesNo)
{
    return AskMessage(MessagePrompt{yesNo ? MessagePrompt::Kind::Question : MessagePrompt::Kind::Info, text, caption});
}

void ShowInfo(const QString &text)
{
    ShowCustomMessage(text, QString(), false);
}

void ShowNotice(const QString &text)
{
    MessagePrompt prompt{MessagePrompt::Kind::Info, text, QString()};
    // Set after construction, since the initialiser covers just kind, text and caption.
    prompt.modeless = true;
    AskMessage(prompt);
}

bool AskYesNo(const QString &text)
{
    // Any answer other than mrYes counts as No.
    return ShowCustomMessage(text, QString(), true) == mrYes;
}

int AskYesNoCancel(const QString &text)
{
    MessagePrompt prompt{MessagePrompt::Kind::Question, text, QString()};
    prompt.withCancel = true;
    const int answer = AskMessage(prompt);
    // Anything but a clear Yes or No becomes mrCancel, so callers have three values to handle.
    return answer == mrYes || answer == mrNo ? answer : mrCancel;
}

void ShowError(const QString &text)
{
    if (text.isEmpty())
        return;
    AskMessage(MessagePrompt{MessagePrompt::Kind::Error, text, QString()});
}

QString ExceptionSentence(const QString &what, const std::exception *error)
{
    // The cast of a null pointer gives null, so an unknown exception takes the second sentence;
    // types derived from std::bad_alloc take the first.
    const bool memory = dynamic_cast<const std::bad_alloc *>(error) != nullptr;
    return memory ? QCoreApplication::translate("MessageBoxes", "%1 could not be finished: there was not enough memory. "
                                                                "Nothing was changed.")
                        .arg(what)
                  : QCoreApplication::translate("MessageBoxes", "%1 could not be finished: an unexpected error occurred. "
                                                                "Nothing was changed.")
                        .arg(what);
}
