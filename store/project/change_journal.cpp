/*
 * Keeps a small JSON note in the working folder while codes are renamed, merged or deleted over
 * the cases. ChangeJournalScope writes the note when it is made and removes it when it is
 * destroyed, so a note found later points to a change that was cut off. Reading it back accepts
 * only a complete record, which can then be put into words for the user with the way to finish.
 */
#include "store/project/change_journal.h"

#include "store/folders.h"
#include "store/text/utf8_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

struct ChangeJournalText
{
    Q_DECLARE_TR_FUNCTIONS(ChangeJournal)
};

const QString JournalName = u"TesseraProj.CHANGE"_s;

// These words are the file's format: ReadUnfinishedChange() compares with the same ones, so both
// must change together.
QString kindName(CodeChangeKind kind)
{
    switch (kind) {
    case CodeChangeKind::Rename:
        return u"rename"_s;
    case CodeChangeKind::Merge:
        return u"merge"_s;
    case CodeChangeKind::Delete:
        return u"delete"_s;
    }
    return QString();
}

// The codes as one list for a sentence; a long list is cut after its first names.
QString codeList(const QStringList &codes)
{
    // Ten codes show as the first eight followed by an ellipsis.
    constexpr qsizetype Shown = 8;
    QString list = codes.mid(0, Shown).join(u", "_s);
    if (codes.size() > Shown)
        list += u", …"_s;
    return list;
}

} // namespace

QString ChangeJournalFile(const QString &folder)
{
    return (folder.endsWith(u'/') ? folder : folder + u'/') + JournalName;
}

ChangeJournalScope::ChangeJournalScope(const UnfinishedChange &change)
{
    // Without a working folder m_file stays empty, and the destructor then has nothing to remove.
    if (WorkingFolder.isEmpty())
        return;
    QJsonObject journal{{u"change"_s, kindName(change.kind)},
                        {u"codes"_s, QJsonArray::fromStringList(change.codes)}};
    if (!change.target.isEmpty())
        journal.insert(u"to"_s, change.target);
    // Set before the write, so the destructor tries the removal even after a failed one. Such a
    // failure is only logged and does not hold up the change itself.
    m_file = ChangeJournalFile(WorkingFolder);
    QString error;
    if (!WriteFileAtomically(m_file, QJsonDocument(journal).toJson(QJsonDocument::Compact), &error))
        qWarning("The change over every case could not be noted: %s", qPrintable(error));
}

ChangeJournalScope::~ChangeJournalScope()
{
    if (!m_file.isEmpty())
        QFile::remove(m_file);
}

std::optional<UnfinishedChange> ReadUnfinishedChange(const QString &folder)
{
    QFile file(ChangeJournalFile(folder));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads at most 1 MiB. Text that does not parse gives an empty object, whose missing kind ends
    // in nullopt below.
    const QJsonObject journal = QJsonDocument::fromJson(file.read(1024 * 1024)).object();
    UnfinishedChange change;
    const QString kind = journal.value(u"change"_s).toString();
    if (kind == u"rename"_s)
        change.kind = CodeChangeKind::Rename;
    else if (kind == u"merge"_s)
        change.kind = CodeChangeKind::Merge;
    else if (kind == u"delete"_s)
        change.kind = CodeChangeKind::Delete;
    else
        return std::nullopt;
    for (const QJsonValue &code : journal.value(u"codes"_s).toArray()) {
        if (code.isString() && !code.toString().isEmpty())
            change.codes.append(code.toString());
    }
    change.target = journal.value(u"to"_s).toString();
    // A rename or merge means nothing without its target, while a delete needs only the codes.
    if (change.codes.isEmpty() || (change.kind != CodeChangeKind::Delete && change.target.isEmpty()))
        return std::nullopt;
    return change;
}

QString DescribeUnfinishedChange(const UnfinishedChange &change)
{
    const QString codes = codeList(change.codes);
    const bool one = change.codes.size() == 1;
    switch (change.kind) {
    case CodeChangeKind::Rename:
        // Both names go into one arg() call, which fills the places in a single pass: a code whose
        // name contains "%2" is not filled in again, as it would be with chained calls.
        return ChangeJournalText::tr("Renaming the code %1 to %2 was cut off: some codings are named %2, the others and "
                                     "the codebook still %1. Rename %1 to %2 again to finish; to undo it, "
                                     "\"Retrieve Misplaced Codes...\" adds %2 to the codebook, then merge %2 into %1.")
            .arg(codes, change.target);
    case CodeChangeKind::Merge:
        return one ? ChangeJournalText::tr("Merging the code %1 into %2 was cut off: some of its codings are codings of %2 "
                                           "now, the others and the codebook are as they were. Merge it again to finish.")
                         .arg(codes, change.target)
                   : ChangeJournalText::tr("Merging the codes %1 into %2 was cut off: some of their codings are codings of "
                                           "%2 now, the others and the codebook are as they were. Merge them again to "
                                           "finish.")
                         .arg(codes, change.target);
    case CodeChangeKind::Delete:
        return one ? ChangeJournalText::tr("Deleting the code %1 was cut off: some of its codings are deleted, the others "
                                           "and the code are still there. Delete it again to finish.")
                         .arg(codes)
                   : ChangeJournalText::tr("Deleting the codes %1 was cut off: some of their codings are deleted, the "
                                           "others and the codes are still there. Delete them again to finish.")
                         .arg(codes);
    }
    return QString();
}
