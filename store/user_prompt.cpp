#include "store/user_prompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QRegularExpression>

namespace {
PromptAnswerer *s_answerer = nullptr;

QWidget *dialogParent()
{
    return QApplication::activeWindow();
}
} // namespace

void SetPromptAnswerer(PromptAnswerer *answerer)
{
    s_answerer = answerer;
}

PromptAnswerer *CurrentPromptAnswerer()
{
    return s_answerer;
}

bool PromptInput(const QString &caption, const QString &label, QString &value)
{
    if (s_answerer)
        return s_answerer->answerInput(InputPrompt{caption, label, value}, value);
    bool ok = false;
    const QString text = QInputDialog::getText(dialogParent(), caption, label, QLineEdit::Normal, value, &ok);
    if (ok)
        value = text;
    return ok;
}

namespace {
bool askFile(FilePrompt prompt, QStringList &files)
{
    if (s_answerer)
        return s_answerer->answerFile(prompt, files);
    QString start = prompt.folder;
    if (!prompt.fileName.isEmpty())
        start = prompt.folder.isEmpty() ? prompt.fileName : prompt.folder + u'/' + prompt.fileName;
    switch (prompt.kind) {
    case FilePrompt::Kind::Open: {
        const QString file = QFileDialog::getOpenFileName(dialogParent(), prompt.caption, start, prompt.filter);
        files = file.isEmpty() ? QStringList() : QStringList{file};
        break;
    }
    case FilePrompt::Kind::OpenMany:
        files = QFileDialog::getOpenFileNames(dialogParent(), prompt.caption, start, prompt.filter);
        break;
    case FilePrompt::Kind::Save: {
        const QString file = QFileDialog::getSaveFileName(dialogParent(), prompt.caption, start, prompt.filter);
        files = file.isEmpty() ? QStringList() : QStringList{file};
        break;
    }
    case FilePrompt::Kind::Folder: {
        const QString folder = QFileDialog::getExistingDirectory(dialogParent(), prompt.caption, start);
        files = folder.isEmpty() ? QStringList() : QStringList{folder};
        break;
    }
    }
    return !files.isEmpty();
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

bool PromptAnswerer::answerSaveFile(const FilePrompt &prompt, QString &file, int &filterIndex)
{
    QStringList files;
    if (!answerFile(prompt, files) || files.isEmpty())
        return false;
    file = files.constFirst();
    filterIndex = FilterIndexOfFile(prompt.filter, file);
    return true;
}

bool PromptSaveFile(const QString &caption, const QString &folder, const QString &filter, QString &file,
                    int &filterIndex)
{
    const FilePrompt prompt{FilePrompt::Kind::Save, caption, folder, filter, file};
    if (s_answerer)
        return s_answerer->answerSaveFile(prompt, file, filterIndex);
    QString start = folder;
    if (!file.isEmpty())
        start = folder.isEmpty() ? file : folder + u'/' + file;
    QString selected;
    const QString chosen = QFileDialog::getSaveFileName(dialogParent(), caption, start, filter, &selected);
    if (chosen.isEmpty())
        return false;
    file = chosen;
    const QStringList filters = filter.split(QStringLiteral(";;"));
    const qsizetype at = filters.indexOf(selected);
    filterIndex = at >= 0 ? int(at) + 1 : FilterIndexOfFile(filter, chosen);
    return true;
}
