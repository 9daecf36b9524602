#include "store/user_prompt.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>

namespace {
PromptAnswerer *s_answerer = nullptr;
PromptAnswerer *s_fallback = nullptr;

PromptAnswerer *answerer()
{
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

int AskMessage(const MessagePrompt &prompt)
{
    if (PromptAnswerer *current = answerer())
        return current->answerMessage(prompt);
    qWarning("No one to answer a message: %s", qPrintable(prompt.text));
    if (prompt.kind != MessagePrompt::Kind::Question)
        return mrOk;
    return prompt.withCancel ? mrCancel : mrNo;
}

bool PromptInput(const QString &caption, const QString &label, QString &value)
{
    if (PromptAnswerer *current = answerer())
        return current->answerInput(InputPrompt{caption, label, value}, value);
    return false;
}

namespace {
bool askFile(const FilePrompt &prompt, QStringList &files)
{
    if (PromptAnswerer *current = answerer())
        return current->answerFile(prompt, files);
    return false;
}
} // namespace

bool PromptOpenFile(const QString &caption, const QString &folder, const QString &filter, QString &file)
{
    QStringList files;
    if (!askFile(FilePrompt{FilePrompt::Kind::Open, caption, folder, filter, file}, files) || files.isEmpty())
        return false;
    file = files.constFirst();
    return true;
}

bool PromptOpenFiles(const QString &caption, const QString &folder, const QString &filter, QStringList &files)
{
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
        return current->answerPrint(prompt);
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

int FilterIndexOfFile(const QString &filter, const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    const QStringList filters = filter.split(QStringLiteral(";;"));
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString &entry = filters.at(i);
        const qsizetype open = entry.lastIndexOf(u'(');
        const qsizetype close = entry.lastIndexOf(u')');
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
    return 1;
}


bool PromptSaveFile(const QString &caption, const QString &folder, const QString &filter, QString &file,
                    int &filterIndex)
{
    const QStringList filters = filter.split(QStringLiteral(";;"));
    QString chosen = filters.value(qBound(0, filterIndex - 1, int(filters.size()) - 1));
    const QString shown = chosen;
    if (!PromptSaveFileFiltered(caption, folder, filter, chosen, file))
        return false;
    const qsizetype at = filters.indexOf(chosen);
    filterIndex = chosen != shown && at >= 0 ? int(at) + 1 : FilterIndexOfFile(filter, file);
    return true;
}
