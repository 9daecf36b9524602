#pragma once

// The program's message boxes in a benchmark: counted, never shown, since no one is there to press OK.

#include "store/user_prompt.h"

class CountingAnswerer : public PromptAnswerer
{
public:
    int answerMessage(const MessagePrompt &) override
    {
        ++messages;
        return mrOk;
    }
    bool answerInput(const InputPrompt &, QString &) override { return false; }
    bool answerFile(const FilePrompt &, QStringList &) override { return false; }
    int messages = 0;
};
