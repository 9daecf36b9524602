#pragma once

#include "store/user_prompt.h"

// The answerer of last resort in tests: a box that no test scripted fails the running test, naming the
// message, instead of waiting on a window. Installed as the fallback by the test main.
class FailingAnswerer : public PromptAnswerer
{
public:
    int answerMessage(const MessagePrompt &prompt) override;
    bool answerInput(const InputPrompt &prompt, QString &value) override;
    bool answerFile(const FilePrompt &prompt, QStringList &files) override;
    PrintDevice answerPrint(const PrintPrompt &prompt) override;
};
