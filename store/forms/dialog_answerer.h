#pragma once

#include "store/user_prompt.h"

// Answers the program's prompts with the real windows: the program's own message box, the standard error
// box, input box and file dialogs.
class DialogAnswerer : public PromptAnswerer
{
public:
    int answerMessage(const MessagePrompt &prompt) override;
    bool answerInput(const InputPrompt &prompt, QString &value) override;
    bool answerFile(const FilePrompt &prompt, QStringList &files) override;
    // The print dialog; where no printer is set up, a save dialog for the PDF file to print into.
    PrintDevice answerPrint(const PrintPrompt &prompt) override;
};

// Installs the real dialogs as the fallback answerer and the progress boxes as the progress display, for
// the rest of the run.
void InstallDialogServices();
