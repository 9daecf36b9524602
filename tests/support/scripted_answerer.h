#pragma once

#include "store/user_prompt.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

// Answers the program's message boxes, input boxes and file dialogs from a script and records what
// was asked, so that no test waits on a window. Installed for its lifetime.
//
//   ScriptedAnswerer answerer;
//   answerer.answerMessages({mrYes});          // the next question is answered Yes
//   answerer.answerFiles({{"/tmp/a.tsp"}});     // the next file dialog chooses a.tsp
//   ... run the command ...
//   EXPECT_EQ(answerer.texts(), QStringList{"Do you want to save ..."});
//
// A box that the script does not answer gets OK, No or Cancel and is recorded as unexpected.
class ScriptedAnswerer : public PromptAnswerer
{
public:
    ScriptedAnswerer();
    ~ScriptedAnswerer() override;

    void answerMessages(const QList<int> &results);
    void answerInputs(const QList<std::optional<QString>> &values);   // nullopt = Cancel
    void answerFiles(const QList<std::optional<QStringList>> &files); // nullopt = Cancel
    // The filter the next save dialogs that ask for one end on (kept as shown when none is scripted).
    void answerFilters(const QStringList &filters);
    // The next print dialogs print into these PDF files (nullopt = Cancel).
    void answerPrints(const QList<std::optional<QString>> &pdfFiles);

    // The texts of the message boxes shown, in order.
    QStringList texts() const;
    QList<MessagePrompt> messages() const { return m_messages; }
    QList<InputPrompt> inputs() const { return m_inputs; }
    QList<FilePrompt> files() const { return m_files; }
    QList<PrintPrompt> prints() const { return m_prints; }
    // The filter each save dialog that asked for one was shown on first.
    QStringList shownFilters() const { return m_shownFilters; }
    // Boxes and dialogs the script had no answer for.
    int unanswered() const { return m_unanswered; }
    void clear();

    int answerMessage(const MessagePrompt &prompt) override;
    bool answerInput(const InputPrompt &prompt, QString &value) override;
    bool answerFile(const FilePrompt &prompt, QStringList &files) override;
    PrintDevice answerPrint(const PrintPrompt &prompt) override;

private:
    PromptAnswerer *m_previous = nullptr;
    std::deque<int> m_messageAnswers;
    std::deque<std::optional<QString>> m_inputAnswers;
    std::deque<std::optional<QStringList>> m_fileAnswers;
    std::deque<QString> m_filterAnswers;
    std::deque<std::optional<QString>> m_printAnswers;
    QList<PrintPrompt> m_prints;
    QStringList m_shownFilters;
    QList<MessagePrompt> m_messages;
    QList<InputPrompt> m_inputs;
    QList<FilePrompt> m_files;
    int m_unanswered = 0;
};
