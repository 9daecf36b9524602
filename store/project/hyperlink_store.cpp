// The data module's links between codings.

#include "store/project/hyperlink_store.h"

#include "platform/rtl/markers.h"
#include "platform/sidedb/side_fields.h"
#include "platform/sidedb/side_schema.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"

#include <QSet>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Callers may pass a null error when they don't need the message.
void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

// An id as the Link table stores it.
QString storedId(const QString &id)
{
    // Lookups and comparisons need the id cut as the column holds it, or an over-long id would
    // never match its row.
    return SideCutToWidth(id, LinkIdWidth);
}

} // namespace

QString CodingIdOfMark(const QString &markName)
{
    // With "%" at 2 and the bar at 6, the id is the 3 characters from position 3.
    const qsizetype percent = markName.indexOf(u'%');
    if (percent < 0)
        return QString();
    const qsizetype bar = markName.indexOf(Marker::BrokenBar);
    if (bar < 0)
        return markName.mid(percent + 1, LinkIdWidth);
    // A bar ahead of the "%" gives no id, and the length computed below stays non-negative.
    if (bar <= percent)
        return QString();
    return markName.mid(percent + 1, bar - percent - 1);
}

QString LinkListLine(const QString &bookmarkId, const QString &context)
{
    return bookmarkId + u'\t' + context;
}

void TDM::markSideDatabaseModified()
{
    (void)WriteProjectSetting(u"OPTIONS"_s, u"SUP Modified"_s, u"T"_s);   // ProjectModified makes the next save store it
    ProjectModified = true;
}

bool TDM::AppendLink(const QString &recordId, const QString &bookmarkId, const QString &context)
{
    // The table is opened on demand, but only while DB1 is open.
    if (!LinkTable.isOpen() && !(DB1.isOpen() && openSideTable(LinkTable, SideTables::Link, true, nullptr)))
        return false;
    if (!LinkTable.append())
        return false;
    LinkTable.setText(u"RecordID"_s, recordId);
    LinkTable.setText(u"BookmarkID"_s, bookmarkId);
    LinkTable.setText(u"Context"_s, context);
    // A row that could not be posted is cancelled, so the table isn't left in the middle of an
    // append; the counter and the modified mark change only after a successful post.
    if (!LinkTable.post()) {
        LinkTable.cancel();
        return false;
    }
    ++ModificationCounter;
    markSideDatabaseModified();
    return true;
}

// Leaves the table on the row found, with the case filter still set; the caller clears it. False
// with an empty error means that no row matched.
bool TDM::locateCurrentCaseLink(const QString &caseId, const QString &bookmarkId, QString *error)
{
    // Only the current case's rows: another case may hold a coding with the same id (pasted codings).
    if (!LinkTable.setFilter(u"RecordID"_s, caseId, error))
        return false;
    // The whole id goes first, then its first 10 characters: "ABCDEFGHIJKL" is also looked for as
    // "ABCDEFGHIJ".
    for (const QString &wanted : {storedId(bookmarkId), storedId(bookmarkId.left(10))}) {
        const bool found = LinkTable.locate(u"BookmarkID"_s, wanted, error);
        if (found)
            return true;
        // A failed lookup ends the search here, whereas a plain miss goes on to the shorter id.
        if (!LinkTable.lastError().isEmpty())
            return false;
    }
    return false;
}

bool TDM::RemoveLink(const QString &bookmarkId, QString *error)
{
    if (!LinkTable.isOpen()) {
        setError(error, tr("The side database is not open."));
        return false;
    }
    const QString caseId = CurrentCaseId();
    if (caseId.isEmpty()) {
        setError(error, tr("There is no current case whose link could be removed."));
        return false;
    }
    ++ModificationCounter;
    QString message;
    bool ok = true;
    if (locateCurrentCaseLink(caseId, bookmarkId, &message))
        ok = LinkTable.deleteRow(&message);
    else
        ok = message.isEmpty();
    QString filterError;
    // The filter goes whatever the outcome above, and an earlier failure keeps its own message.
    if (!LinkTable.clearFilter(&filterError) && ok) {
        ok = false;
        message = filterError;
    }
    markSideDatabaseModified();
    if (!ok)
        setError(error, message);
    return ok;
}

QString TDM::GetLink(const QString &bookmarkId)
{
    if (!LinkTable.isOpen())
        return QString();
    // RetrieveCaseLinks leaves its case filter on, which would hide the other cases' rows from
    // this search.
    if (LinkTable.isFiltered() && !LinkTable.clearFilter())
        return QString();
    if (!LinkTable.locate(u"BookmarkID"_s, storedId(bookmarkId)))
        return QString();
    return LinkTable.asString(u"Context"_s);
}

void TDM::RetrieveCaseLinks(QStringList &list, bool force)
{
    // Returns before the clear, so the caller's list keeps its contents.
    if (FastBrowsingMode && !force)
        return;
    const QString caseId = CurrentCaseId();
    list.clear();
    if (!LinkTable.isOpen() || !LinkTable.setFilter(u"RecordID"_s, caseId))
        return;
    if (!LinkTable.first())
        return;
    while (!LinkTable.eof()) {
        QString error;
        const QString id = LinkTable.asString(u"BookmarkID"_s, &error);
        const QString context = LinkTable.asString(u"Context"_s, &error);
        if (!error.isEmpty())
            return;
        list << LinkListLine(id, context);
        // next() also returns false on reaching the end, so eof() tells that from a failure; the
        // lines read so far stay in the list.
        if (!LinkTable.next() && !LinkTable.eof())
            return;
    }
}

// Gives the current case a copy of links that its codings have only under other cases, and returns
// how many were added. The table is scanned completely before anything is appended, because
// AppendLink moves the cursor the scan relies on.
int TDM::RecoverMissingLinks(const QStringList &markNames)
{
    const QString caseId = CurrentCaseId();
    if (caseId.isEmpty() || !LinkTable.isOpen())
        return 0;
    QSet<QString> ids;
    for (const QString &name : markNames) {
        const QString id = storedId(CodingIdOfMark(name));
        // Mark names without a coding id are left out.
        if (!id.isEmpty())
            ids.insert(id);
    }
    if (ids.isEmpty())
        return 0;

    QSet<QString> present;
    QList<std::pair<QString, QString>> candidates;
    // Rows of all cases are needed: this case's to see what is present, the others' as sources.
    if (LinkTable.isFiltered() && !LinkTable.clearFilter())
        return 0;
    if (LinkTable.first()) {
        while (!LinkTable.eof()) {
            QString error;
            const QString id = LinkTable.asString(u"BookmarkID"_s, &error);
            if (ids.contains(id)) {
                const QString record = LinkTable.asString(u"RecordID"_s, &error);
                // RecordID is compared in its cut form too.
                if (record == storedId(caseId))
                    present.insert(id);
                else
                    candidates.append({id, LinkTable.asString(u"Context"_s, &error)});
            }
            if (!error.isEmpty() || (!LinkTable.next() && !LinkTable.eof()))
                break;
        }
    }

    int added = 0;
    for (const auto &[id, context] : std::as_const(candidates)) {
        // A coding linked under several other cases gets its link once.
        if (present.contains(id))
            continue;
        // Links added before a failed append stay and are counted.
        if (!AppendLink(caseId, id, context))
            break;
        // With one id linked under two other cases, the first row read supplies the text and the
        // second is skipped.
        present.insert(id);
        ++added;
    }
    if (added > 0) {
        QStringList links;
        RetrieveCaseLinks(links, false);
        // In fast browsing the call above returns without filling links, so an empty list must not
        // be sent out.
        if (!FastBrowsingMode)
            Q_EMIT CaseLinksChanged(links);
    }
    return added;
}
