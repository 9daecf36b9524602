/*
 * Passes questions to the user on to whichever PromptAnswerer is installed, so that the code
 * asking needs no dialogs of its own. Each prompt goes through withParent, which fills in the
 * asking window and remembers it for the next question, and then to the answerer. The file and
 * folder prompts share askFile and reduce its list to what their callers want. With no answerer,
 * each prompt returns a refusal or a neutral result at once.
 */
#include "store/user_prompt.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QtGlobal>

namespace {
// Neither answerer is owned here: whoever installs one must replace it or set null before
// destroying it.
PromptAnswerer *s_answerer = nullptr;
PromptAnswerer *s_fallback = nullptr;

PromptAnswerer *answerer()
{
    // Setting the main answerer to null brings the fallback back into use.
    return s_answerer ? s_answerer : s_fallback;
}
} // namespace

void SetPromptAnswerer(PromptAnswerer *answerer)
{
    s_answerer = answerer;
}

PromptAnswerer *CurrentPromptAnswerer()
{
    return answerer();
}

void SetFallbackPromptAnswerer(PromptAnswerer *answerer)
{
    s_fallback = answerer;
}

namespace {
// The window that asked the last prompt: the focus is on none of ours for a moment after a box or dialog
// closed (the system gives it back later), and a question that follows at once belongs to the same window.
QPointer<QWindow> s_lastAsking;
} // namespace

QWindow *AskingWindow()
{
    // A program without a GUI application has no windows to ask from.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    QWindow *window = QGuiApplication::focusWindow();
    // A menu or a tool tip asks nothing: the window it was opened from does.
    while (window && (window->type() == Qt::Popup || window->type() == Qt::ToolTip) && window->transientParent())
        window = window->transientParent();
    // While a modal window runs, only it and the windows it opened can ask (the system may not have moved the
    // focus to a modal window just shown yet).
    if (QWindow *modal = QGuiApplication::modalWindow(); modal && modal->isVisible()) {
        // Follows the chain of opening windows up from the focus. Reaching null means that the
        // modal window did not open this one, or that nothing has the focus, and the modal window
        // takes over.
        QWindow *owner = window;
        while (owner && owner != modal)
            owner = owner->transientParent();
        if (!owner)
            window = modal;
    }
    if (window && window->isVisible())
        return window;
    // The pointer clears itself when its window is destroyed, so a closed dialog is not returned.
    if (s_lastAsking && s_lastAsking->isVisible())
        return s_lastAsking;
    return nullptr;
}

namespace {
// The prompt with its asking window filled in when the caller named none.
template<typename Prompt>
Prompt withParent(Prompt prompt)
{
    // Works on a copy, so the caller's prompt keeps its empty parent.
    if (!prompt.parent)
        prompt.parent = AskingWindow();
    // A prompt without any window leaves the remembered one in place.
    if (prompt.parent)
        s_lastAsking = prompt.parent;
    return prompt;
}
} // namespace

int AskMessage(const MessagePrompt &prompt)
{
    if (PromptAnswerer *current = answerer())
        return current->answerMessage(withParent(prompt));
    qWarning("No one to answer a message: %s", qPrintable(prompt.text));
    // Unanswered notices count as acknowledged, but a question is never agreed to: it gives Cancel
    // where offered, else No.
    if (prompt.kind != MessagePrompt::Kind::Question)
        return mrOk;
    return prompt.withCancel ? mrCancel : mrNo;
}

bool PromptInput(const QString &caption, const QString &label, QString &value)
{
    if (PromptAnswerer *current = answerer())
        return current->answerInput(withParent(InputPrompt{caption, label, value}), value);
    return false;
}

namespace {
bool askFile(const FilePrompt &prompt, QStringList &files)
{
    if (PromptAnswerer *current = answerer())
        return current->answerFile(withParent(prompt), files);
    return false;
}
} // namespace

bool PromptOpenFile(const QString &caption, const QString &folder, const QString &filter, QString &file)
{
    QStringList files;
    // An accepted prompt with an empty list counts as cancelled, and file keeps its old value.
    if (!askFile(FilePrompt{FilePrompt::Kind::Open, caption, folder, filter, file}, files) || files.isEmpty())
        return false;
    file = files.constFirst();
    return true;
}

bool PromptOpenFiles(const QString &caption, const QString &folder, const QString &filter, QStringList &files)
{
    // The answerer fills the caller's list directly, so after false its contents are not
    // guaranteed to be the old ones.
    return askFile(FilePrompt{FilePrompt::Kind::OpenMany, caption, folder, filter, {}}, files) && !files.isEmpty();
}

bool PromptSaveFile(const QString &caption, const QString &folder, const QString &filter, QString &file)
{
    QStringList files;
    if (!askFile(FilePrompt{FilePrompt::Kind::Save, caption, folder, filter, file}, files) || files.isEmpty())
        return false;
    file = files.constFirst();
    return true;
}

bool PromptSaveFileFiltered(const QString &caption, const QString &folder, const QString &filters,
                            QString &filter, QString &file)
{
    QStringList files;
    // The answerer writes its choice to this local through the pointer, so filter changes only
    // when a file was really chosen.
    QString chosen = filter;
    FilePrompt prompt{FilePrompt::Kind::Save, caption, folder, filters, file};
    prompt.chosenFilter = &chosen;
    if (!askFile(prompt, files) || files.isEmpty())
        return false;
    file = files.constFirst();
    filter = chosen;
    return true;
}

PrintDevice PromptPrint(const PrintPrompt &prompt)
{
    if (PromptAnswerer *current = answerer())
        return current->answerPrint(withParent(prompt));
    // Callers must expect null, which also stands for having no one to ask.
    return nullptr;
}

bool PromptFolder(const QString &caption, const QString &folder, QString &chosen)
{
    QStringList files;
    if (!askFile(FilePrompt{FilePrompt::Kind::Folder, caption, folder, {}, {}}, files) || files.isEmpty())
        return false;
    chosen = files.constFirst();
    return true;
}

// Returns the 1-based position of the first filter whose patterns fit the file name: with "Text
// (*.txt);;Table (*.csv)", "a.CSV" gives 2. An entry with "*" fits every name, so it hides those
// after it.
int FilterIndexOfFile(const QString &filter, const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    const QStringList filters = filter.split(QStringLiteral(";;"));
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString &entry = filters.at(i);
        // The last pair of parentheses holds the patterns; the description may contain others.
        const qsizetype open = entry.lastIndexOf(u'(');
        const qsizetype close = entry.lastIndexOf(u')');
        // An entry without patterns is skipped but still counts in the numbering.
        if (open < 0 || close < open)
            continue;
        const QStringList patterns = entry.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
        for (const QString &pattern : patterns) {
            const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(pattern),
                                                QRegularExpression::CaseInsensitiveOption);
            if (expression.match(name).hasMatch())
                return int(i) + 1;
        }
    }
    // When nothing fits, the first filter is reported.
    return 1;
}


bool PromptSaveFile(const QString &caption, const QString &folder, const QString &filter, QString &file,
                    int &filterIndex)
{
    const QStringList filters = filter.split(QStringLiteral(";;"));
    // The index is clamped, so 0 selects the first filter and one too large the last; split
    // returns at least one entry, which keeps the upper bound from going below 0.
    QString chosen = filters.value(qBound(0, filterIndex - 1, int(filters.size()) - 1));
    const QString shown = chosen;
    if (!PromptSaveFileFiltered(caption, folder, filter, chosen, file))
        return false;
    const qsizetype at = filters.indexOf(chosen);
    // A filter the user switched to decides; otherwise the name does. With the two filters above
    // and index 1, typing "x.csv" without touching the filter gives 2.
    filterIndex = chosen != shown && at >= 0 ? int(at) + 1 : FilterIndexOfFile(filter, file);
    return true;
}
