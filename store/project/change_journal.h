#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A change the program makes over every case (renaming, merging or deleting codes), noted in the working
// folder while it runs. The change writes each case as it goes and the codebook at its end: a crash in
// between leaves the project half changed, and the recovery of its working files (RecoverWorkingProject)
// says which change was cut off, so that the user can finish or undo it.

enum class CodeChangeKind { Rename, Merge, Delete };

struct UnfinishedChange
{
    CodeChangeKind kind = CodeChangeKind::Rename;
    QStringList codes;   // the codes whose codings change
    QString target;      // the code they become (rename, merge); '' for a deletion

    bool operator==(const UnfinishedChange &) const = default;
};

// The journal file in folder.
QString ChangeJournalFile(const QString &folder);

// Notes the change in the working folder's journal for the length of the scope: written (atomically)
// before the change touches anything, removed when the change is over, whatever its outcome.
class ChangeJournalScope
{
public:
    explicit ChangeJournalScope(const UnfinishedChange &change);
    ~ChangeJournalScope();
    ChangeJournalScope(const ChangeJournalScope &) = delete;
    ChangeJournalScope &operator=(const ChangeJournalScope &) = delete;

private:
    QString m_file;
};

// The change a run left unfinished in folder; nullopt when none (or when the journal does not read).
std::optional<UnfinishedChange> ReadUnfinishedChange(const QString &folder);

// For the user: which change was cut off and what to do about it.
QString DescribeUnfinishedChange(const UnfinishedChange &change);
