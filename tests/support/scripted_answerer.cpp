/*
 * Plays the user for the program's prompts: each answer function records the prompt, then takes
 * the front entry of the queue for that kind. The queues are independent, so answers need the
 * right order only within one kind. An empty queue adds to one shared count and gives a refusal,
 * except for information and error boxes, which get OK.
 */
#include "scripted_answerer.h"

#include <QPdfWriter>

ScriptedAnswerer::ScriptedAnswerer()
    : m_previous(CurrentPromptAnswerer())
{
    SetPromptAnswerer(this);
}

// Puts back whatever was current at construction, so nested answerers must end in the reverse
// order of their creation.
ScriptedAnswerer::~ScriptedAnswerer()
{
    SetPromptAnswerer(m_previous);
}

void ScriptedAnswerer::answerMessages(const QList<int> &results)
{
    // Appends, so repeated calls extend the script instead of replacing it.
    m_messageAnswers.insert(m_messageAnswers.end(), results.begin(), results.end());
}

void ScriptedAnswerer::answerInputs(const QList<std::optional<QString>> &values)
{
    m_inputAnswers.insert(m_inputAnswers.end(), values.begin(), values.end());
}

void ScriptedAnswerer::answerFiles(const QList<std::optional<QStringList>> &files)
{
    m_fileAnswers.insert(m_fileAnswers.end(), files.begin(), files.end());
}

void ScriptedAnswerer::answerFilters(const QStringList &filters)
{
    m_filterAnswers.insert(m_filterAnswers.end(), filters.begin(), filters.end());
}

void ScriptedAnswerer::answerPrints(const QList<std::optional<QString>> &pdfFiles)
{
    m_printAnswers.insert(m_printAnswers.end(), pdfFiles.begin(), pdfFiles.end());
}

QStringList ScriptedAnswerer::texts() const
{
    QStringList result;
    for (const MessagePrompt &prompt : m_messages)
        result.append(prompt.text);
    return result;
}

// Forgets script and records alike, but the object stays installed.
void ScriptedAnswerer::clear()
{
    m_messages.clear();
    m_inputs.clear();
    m_files.clear();
    m_messageAnswers.clear();
    m_inputAnswers.clear();
    m_fileAnswers.clear();
    m_filterAnswers.clear();
    m_printAnswers.clear();
    m_prints.clear();
    m_shownFilters.clear();
    m_unanswered = 0;
}

int ScriptedAnswerer::answerMessage(const MessagePrompt &prompt)
{
    m_messages.append(prompt);
    // Only a leading mrOk is used up here: with {mrYes} queued, an information box returns mrOk
    // and leaves mrYes for the next question.
    if (prompt.kind == MessagePrompt::Kind::Info || prompt.kind == MessagePrompt::Kind::Error) {
        // An OK box needs no answer; a scripted one is used when given.
        if (!m_messageAnswers.empty() && m_messageAnswers.front() == mrOk)
            m_messageAnswers.pop_front();
        return mrOk;
    }
    if (m_messageAnswers.empty()) {
        ++m_unanswered;
        return mrNo;
    }
    const int result = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return result;
}

bool ScriptedAnswerer::answerInput(const InputPrompt &prompt, QString &value)
{
    m_inputs.append(prompt);
    if (m_inputAnswers.empty()) {
        ++m_unanswered;
        return false;
    }
    const std::optional<QString> answer = m_inputAnswers.front();
    m_inputAnswers.pop_front();
    // A scripted Cancel is used up without counting as unanswered, and value stays as the caller
    // set it.
    if (!answer)
        return false;
    value = *answer;
    return true;
}

bool ScriptedAnswerer::answerFile(const FilePrompt &prompt, QStringList &files)
{
    m_files.append(prompt);
    m_files.last().chosenFilter = nullptr;   // it points into the caller, gone once the dialog returns
    if (prompt.chosenFilter)
        m_shownFilters.append(*prompt.chosenFilter);
    if (m_fileAnswers.empty()) {
        ++m_unanswered;
        return false;
    }
    const std::optional<QStringList> answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    if (!answer)
        return false;
    files = *answer;
    // A filter is used up only by an accepted dialog that asks for one; a cancelled dialog leaves
    // it queued.
    if (prompt.chosenFilter && !m_filterAnswers.empty()) {
        *prompt.chosenFilter = m_filterAnswers.front();
        m_filterAnswers.pop_front();
    }
    return true;
}

PrintDevice ScriptedAnswerer::answerPrint(const PrintPrompt &prompt)
{
    m_prints.append(prompt);
    if (m_printAnswers.empty()) {
        ++m_unanswered;
        return nullptr;
    }
    const std::optional<QString> answer = m_printAnswers.front();
    m_printAnswers.pop_front();
    if (!answer)
        return nullptr;
    auto writer = std::make_unique<QPdfWriter>(*answer);
    writer->setPageOrientation(prompt.orientation.value_or(QPageLayout::Portrait));
    // release() ends this function's ownership, so the writer outlives the call.
    return PrintDevice(writer.release());
}
