#pragma once

#include <QString>

#include <exception>

// The program's own message boxes. Every subsystem informs and asks through these.

// Shows text in the program's message box (TCustomMessageDlg) with OK, or Yes and No when yesNo; returns
// the modal result (mrOk, mrYes or mrNo of store/user_prompt.h). With a PromptAnswerer installed the
// answerer answers and no window is shown.
int ShowCustomMessage(const QString &text, const QString &caption, bool yesNo);
// Reports a notice, warning or error with one OK button.
void ShowInfo(const QString &text);
// Shows something to read while working on (a project's description): the box returns at once, stays until
// closed and takes no input from the other windows.
void ShowNotice(const QString &text);
// Asks a Yes/No question; true for Yes.
bool AskYesNo(const QString &text);
// Asks a question whose No discards the user's work: Yes, No and Cancel; returns mrYes, mrNo or mrCancel
// (Escape and the box's close button give mrCancel).
int AskYesNoCancel(const QString &text);
// Shows the standard error box; nothing for an empty text.
void ShowError(const QString &text);

// What a user reads when an exception stopped some work: "<what> could not be finished: there was not
// enough memory. Nothing was changed." for std::bad_alloc (and for an unknown exception, null error:
// "... an unexpected error occurred. ..."). Never the exception's own text, which names a type or a
// library routine rather than anything the user did.
QString ExceptionSentence(const QString &what, const std::exception *error);
