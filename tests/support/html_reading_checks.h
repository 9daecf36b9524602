#pragma once

// What the tests of HTML reading look at: the processes reading HTML aside for this one, the longest list and
// the deepest table of a document.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

// The processes reading HTML for this one: its children started with the reading's mark.
inline QList<qint64> HtmlReadingChildren()
{
    QList<qint64> found;
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        QFile command(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
        if (fields.value(1) == self && command.open(QIODevice::ReadOnly) && command.readAll().contains("--tessera-read-html"))
            found.append(pid);
    }
    return found;
}

// The most items one list of the document holds.
inline int LongestList(const QTextDocument &document)
{
    int longest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (const QTextList *list = block.textList())
            longest = std::max(longest, list->count());
    }
    return longest;
}

// How deep the tables of a frame go.
inline int TableDepth(QTextFrame *frame)
{
    int deepest = 0;
    for (QTextFrame *child : frame->childFrames())
        deepest = std::max(deepest, TableDepth(child) + (qobject_cast<QTextTable *>(child) ? 1 : 0));
    return deepest;
}
