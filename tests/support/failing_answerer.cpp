/*
 * Each answer records a non-fatal gtest failure quoting the prompt's text or caption, then returns
 * at once, so the calling code runs on instead of blocking.
 */
#include "failing_answerer.h"

#include <gtest/gtest.h>

int FailingAnswerer::answerMessage(const MessagePrompt &prompt)
{
    ADD_FAILURE() << "Unscripted message box: " << prompt.text.toStdString();
    // A Question is declined; other kinds are simply acknowledged with OK.
    return prompt.kind == MessagePrompt::Kind::Question ? mrNo : mrOk;
}

bool FailingAnswerer::answerInput(const InputPrompt &prompt, QString &)
{
    ADD_FAILURE() << "Unscripted input box: " << prompt.caption.toStdString() << " / " << prompt.label.toStdString();
    return false;
}

bool FailingAnswerer::answerFile(const FilePrompt &prompt, QStringList &)
{
    ADD_FAILURE() << "Unscripted file dialog: " << prompt.caption.toStdString();
    return false;
}

PrintDevice FailingAnswerer::answerPrint(const PrintPrompt &prompt)
{
    ADD_FAILURE() << "Unscripted print dialog: " << prompt.caption.toStdString();
    // A null device stands for no printer chosen.
    return nullptr;
}
