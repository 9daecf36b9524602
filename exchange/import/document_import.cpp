/*
 * Turns a list of documents and pictures into cases, one per file, either in a newly built project
 * or in the open case table. Both ways wrap the work on one file in a tryFile callback and hand it
 * to RunImportSchedule, which decides order, retries and stopping; a failed try returns false and
 * notes its reason under the file's index. Label codes are handed out during a try, then confirmed
 * with keep() or taken back with drop(), so that labels follow the stored cases. A new project
 * reads the picture metadata first, because it decides the table's columns, and discards its work
 * unless everything succeeds. Appending posts each case to the live table, so cases added before a
 * stop remain.
 */
#include "exchange/import/document_import.h"

#include "exchange/import_scan.h"
#include "platform/richtext/document_formats.h"
#include "platform/rtl/rtl.h"
#include "platform/sidedb/side_schema.h"
#include "platform/table/dbf_table.h"
#include "store/ini_file.h"
#include "store/program_state.h"
#include "store/progress.h"
#include "store/project/case_table_schema.h"
#include "store/project/project_package.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/random_id.h"
#include "store/text/string_routines.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextDocument>
#include <QThread>

#include <algorithm>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The functions here are free functions, so this empty type exists to give them tr() under the
// translation context DocumentImport.
struct DocumentImportText
{
    Q_DECLARE_TR_FUNCTIONS(DocumentImport)
};

constexpr int kProgressIntervalMs = 500;
// The longest metadata text a character field holds; longer values make the variable long text.
constexpr int kLongestMetadataCharacters = 149;
// Counted in UTF-8 bytes, because a text can pass this limit while still short in characters: 100
// characters of three bytes each take 300 bytes.
constexpr int kLongestCharacterBytes = 254;

QString folderOf(const QString &file)
{
    QString folder = QFileInfo(file).absolutePath();
    // The root folder already comes back as "/", so adding a slash without this test would give
    // "//".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The folder names of a folder path ("/a/b/" gives a, b).
QStringList partsOf(const QString &folder)
{
    return folder.split(u'/', Qt::SkipEmptyParts);
}

// Inverse of partsOf for the first count names; a count of 0 gives "/". count must not exceed the
// list's size, since at() does no clamping.
QString folderFromParts(const QStringList &parts, qsizetype count)
{
    QString folder = u"/"_s;
    for (qsizetype i = 0; i < count; ++i)
        folder += parts.at(i) + u'/';
    return folder;
}

// The label a file's name gives: without folder and extension, blanks trimmed.
QString fileLabel(const QString &file)
{
    // Only the last extension goes: "report.v2.docx" gives "report.v2". Files of the same name in
    // different folders give the same label and therefore share one code.
    return Trim(QFileInfo(file).completeBaseName());
}

// Shows progress at most every half second; the first file of a run at once when asked.
class ProgressThrottle
{
public:
    // Halving the minimum makes the first due() succeed while keeping now - m_last within qint64;
    // the full minimum would overflow there. Without firstAtOnce the interval counts from
    // construction, so a run shorter than that shows no progress.
    ProgressThrottle(const ImportClock &clock, bool firstAtOnce)
        : m_clock(clock), m_last(firstAtOnce ? std::numeric_limits<qint64>::min() / 2 : clock.nowMs())
    {
    }
    bool due()
    {
        const qint64 now = m_clock.nowMs();
        if (now - m_last <= kProgressIntervalMs)
            return false;
        // Moved only when a report is due, so the interval runs from the last report shown and not
        // from the last question asked.
        m_last = now;
        return true;
    }

private:
    // Held by reference, so the clock passed in must outlive the throttle. nowMs is called
    // unchecked and has to be set.
    const ImportClock &m_clock;
    qint64 m_last;
};

// position counts from 0 within the current pass and total is that pass's size, so the display
// starts again at 0 percent with each retry pass.
void report(const DocumentImportHooks &hooks, ProgressThrottle &throttle, const QString &file, int position, int total)
{
    if (!throttle.due())
        return;
    // The status line first: showing the progress runs the event loop, which paints the status line with
    // the file the progress box names, not the one before it.
    if (hooks.status)
        hooks.status(ImportStatusText(position, total, QFileInfo(file).fileName()));
    ShowProgress(QFileInfo(file).fileName(), true, ImportPercent(position, total));
}

// Appends a file and its reason together, which keeps the two result lists parallel; a file with
// no noted reason gets an empty string.
void noteFailures(DocumentImportResult &result, const QStringList &files, const QList<int> &failed,
                  const QHash<int, QString> &reasons)
{
    for (const int index : failed) {
        result.failed.append(files.at(index));
        result.reasons.append(reasons.value(index));
    }
}

// An empty or unreadable item becomes an invalid QVariant instead of 0, so a picture without a
// rating stays distinct from one rated 0.
QVariant metadataValue(const PictureMetadata &metadata, const MetadataField &field, NewVariableKind kind)
{
    const QString text = metadata.item(field.item);
    if (text.isEmpty())
        return QVariant();
    if (!field.number)
        return text;
    bool ok = false;
    if (kind == NewVariableKind::Integer) {
        // toInt takes whole numbers only: "4" gives 4, while "4.5" fails and leaves the cell
        // without a value.
        const int value = text.toInt(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    const double value = text.toDouble(&ok);
    return ok ? QVariant(value) : QVariant();
}

bool writeProjectSettings(const QString &dataFile, const DocumentImportSchema &schema, const QString &location,
                          QString *error)
{
    QString settingsFile = dataFile;
    if (!CreateSettingsIfMissing(settingsFile, error))
        return false;
    IniFile settings(settingsFile);
    if (!settings.load(error))
        return false;
    // The LOCATION column exists only when locations were asked for, so its index decides both the
    // grouping and whether the base folder is recorded.
    const bool grouped = schema.location >= 0;
    // The chain stops at the first write that fails, and the function then returns before save()
    // is reached.
    bool ok = settings.writeString(u"OPTIONS"_s, u"Description"_s, u"{FILE}"_s)
              && settings.writeString(u"OPTIONS"_s, u"Case Tree"_s, grouped ? u"1"_s : u"0"_s)
              && settings.writeString(u"OPTIONS"_s, u"Group"_s, grouped ? u"LOCATION\t"_s : QString())
              && settings.writeString(u"MONITOR"_s, u"Fields"_s, schema.monitorFields);
    if (grouped)
        ok = ok && settings.writeString(u"OPTIONS"_s, u"DOCUMENTS LOCATION"_s, location);
    if (!ok) {
        if (error)
            *error = DocumentImportText::tr("The settings of the new project cannot be written.");
        return false;
    }
    return settings.save(error);
}

} // namespace

// ---- Locations ----

QString DocumentsLocationOf(const QStringList &files)
{
    if (files.isEmpty())
        return QString();
    // Starts from the first file's folder and lets every file shorten it to the part they share.
    // For /a/b/c/1.rtf and /a/b/d/2.rtf the list a, b, c shrinks to a, b, which gives "/a/b/".
    QStringList common = partsOf(folderOf(files.first()));
    bool someAtBase = false;
    for (const QString &file : files) {
        const QStringList parts = partsOf(folderOf(file));
        qsizetype same = 0;
        while (same < common.size() && same < parts.size() && common.at(same) == parts.at(same))
            ++same;
        common = common.mid(0, same);
    }
    // Needs a second pass, because the common folder is final only after all files were compared.
    // With /a/b/1.rtf and /a/b/c/2.rtf the first file lies in the common folder /a/b/, so the base
    // becomes /a/ and the locations read "b" and "b/c".
    for (const QString &file : files)
        someAtBase = someAtBase || partsOf(folderOf(file)).size() == common.size();
    // The root has no folder names, so an empty list must not reach removeLast().
    if (someAtBase && !common.isEmpty())
        common.removeLast();
    return folderFromParts(common, common.size());
}

QString RelativeLocation(const QString &file, const QString &base)
{
    const QString folder = folderOf(file);
    QString relative = folder;
    // The trailing slash is required of base because startsWith compares characters: "/a/b" would
    // also match "/a/bc/" and cut inside a folder name.
    if (!base.isEmpty() && folder.startsWith(base) && base.endsWith(u'/'))
        relative = folder.mid(base.size());
    if (relative.endsWith(u'/'))
        relative.chop(1);
    // The text is empty here when the folder is the base itself or the root; both give "/", so a
    // location label is never blank.
    return relative.isEmpty() ? u"/"_s : relative;
}

// ---- Value labels ----

AppendLabelCodes::AppendLabelCodes(const QStringList &lines)
    : m_lines(lines), m_kept(lines.size())
{
    for (const QString &line : lines) {
        // When existing labels repeat a text, the first line's code wins for lookups. The codes of
        // the later lines still enter m_used, so none of them is handed out again.
        const QString code = LabelLineCode(line);
        m_used.insert(code);
        const QString folded = UnquoteLabel(line).toCaseFolded();
        if (!m_codes.contains(folded))
            m_codes.insert(folded, code);
    }
}

// Returns the code of a known label or adds a new line for it. A new label is provisional until
// keep(), so the caller has to follow each try with keep() or drop().
QString AppendLabelCodes::codeOf(const QString &label)
{
    const QString folded = label.toCaseFolded();
    if (const auto it = m_codes.constFind(folded); it != m_codes.constEnd())
        return it.value();
    // Existing codes may have gaps, so the count alone is not enough: with codes 1, 2 and 4 the
    // count gives 4, which is taken, and the new label gets 5.
    qint64 candidate = m_lines.size() + 1;
    while (m_used.contains(QString::number(candidate)))
        ++candidate;
    const QString code = QString::number(candidate);
    m_lines.append(code + u" = '"_s + label + u'\'');
    // m_lines, m_pending, m_used and m_codes must change together here, since drop() relies on the
    // pending list to find what to undo in the others.
    m_pending.append(folded);
    m_used.insert(code);
    m_codes.insert(folded, code);
    return code;
}

void AppendLabelCodes::keep()
{
    // The lines and codes are in place already, so confirming them only moves the mark that drop()
    // cuts back to.
    m_kept = m_lines.size();
    m_pending.clear();
}

void AppendLabelCodes::drop()
{
    // Each pending label and its code were new when codeOf added them.
    for (const QString &folded : std::as_const(m_pending))
        m_used.remove(m_codes.take(folded));
    // Shortening the list also lowers the count codeOf starts from, so the number a failed case
    // had taken goes to the next new label. Lines given to the constructor lie before m_kept and
    // are not touched.
    m_lines.resize(m_kept);
    m_pending.clear();
}

// ---- The run ----

ImportClock ImportClock::System()
{
    // Shared ownership lets copies of the clock use one timer, so their readings stay comparable.
    // Times count from this call, not from any calendar date.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    ImportClock clock;
    clock.nowMs = [timer] { return timer->elapsed(); };
    clock.wait = [](int ms) {
        QElapsedTimer waited;
        waited.start();
        // Pending events are handled inside the pause, which lets a Stop press take effect between
        // tries. processEvents returns at once when nothing is waiting, so the short sleep keeps
        // the loop from using a whole processor core.
        while (waited.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
    };
    return clock;
}

double ImportPercent(int position, int total)
{
    // With a position counted from 0, the last file does not show 100: position 3 of 4 gives 75.
    return total > 0 ? double(position) * 100.0 / double(total) : 0.0;
}

int MessengerUpdatePercent(const QString &message)
{
    const QString separator(QChar(31));
    const auto number = [&](int n) {
        bool ok = false;
        const qint64 value = GetToken(message, n, separator, QString()).toLongLong(&ok);
        return ok ? value : 0;
    };
    const qint64 done = number(2);
    const qint64 total = number(3);
    // Also catches a missing or unreadable total, which number() turns into 0, and keeps the
    // division below from dividing by zero. For fields 5 and 20 the result is 25.
    if (total <= 0)
        return -1;
    return int(Round(double(done) * 100.0 / double(total)));
}

QString ImportStatusText(int position, int total, const QString &fileName)
{
    // All three values go into a single arg() call, so a file name that itself contains something
    // like "%1" is shown unchanged. position counts from 0, hence the + 1.
    return u"  "_s
           + DocumentImportText::tr("%1 of %2 - Extracting \"%3\"").arg(QString::number(position + 1), QString::number(total), fileName);
}

ScheduleOutcome RunImportSchedule(int count, int retryPasses, int pauseMs,
                                  const std::function<bool(int index, int position, int total)> &tryFile,
                                  const std::function<bool()> &stopRequested, const ImportClock &clock)
{
    ScheduleOutcome outcome;
    // Without a stopRequested function the run cannot be stopped.
    const auto stop = [&] { return stopRequested && stopRequested(); };
    for (int i = 0; i < count; ++i) {
        if (stop()) {
            // failed then holds the failures so far. Files not yet tried appear in neither
            // outcome, so a caller cannot take their absence from failed as success.
            outcome.stopped = true;
            return outcome;
        }
        if (!tryFile(i, i, count))
            outcome.failed.append(i);
    }
    for (int pass = 0; pass < retryPasses && !outcome.failed.isEmpty(); ++pass) {
        // A copy, because outcome.failed shrinks during the pass while the positions must keep
        // counting over the list the pass began with.
        const QList<int> failing = outcome.failed;
        const int total = int(failing.size());
        bool anySucceeded = false;
        for (int position = 0; position < total; ++position) {
            // Walks the list backwards while position counts up: failures 2, 5, 7 are tried as 7,
            // 5, 2 with positions 0, 1, 2.
            const int index = failing.at(total - 1 - position);
            if (stop()) {
                outcome.stopped = true;
                return outcome;
            }
            if (clock.wait)
                clock.wait(pauseMs);
            // Asked again because the pause is where the event loop runs, so a Stop pressed
            // meanwhile ends the run before another file is started.
            if (stop()) {
                outcome.stopped = true;
                return outcome;
            }
            if (tryFile(index, position, total)) {
                // Taking out just this index leaves the rest in list order, which the result's
                // list of failed files depends on.
                outcome.failed.removeOne(index);
                anySucceeded = true;
            }
        }
        if (!anySucceeded)
            break;
    }
    return outcome;
}

// ---- What one file brings ----

ImportFileConverter DocumentImportConverter(const ConversionOptions &options)
{
    // The options are captured by value, so the converter can be kept and called after the
    // caller's options are gone.
    return [options](const QString &file) {
        ImportedFile imported;
        if (IsImportPicture(file)) {
            imported.picture = true;
            imported.ok = EncodePictureFile(file, &imported.stored, &imported.reason);
            return imported;
        }
        // A fresh document per file, so no content or formatting carries over from the file
        // before.
        QTextDocument document;
        const DocumentConversionResult converted = ConvertDocument(&document, file, options);
        if (!converted.ok) {
            imported.reason = converted.reason;
            return imported;
        }
        imported.rtf = SaveDocument(&document, DocumentFormat::Rtf);
        imported.ok = true;
        return imported;
    };
}

// ---- The new project's variables ----

DocumentImportSchema DocumentImportVariables(bool hasDocuments, bool hasPictures, const DocumentImportOptions &options,
                                             const QList<PictureMetadata> &metadata)
{
    DocumentImportSchema schema;
    // Variables keep the order of the add calls, and the returned index is later the position of
    // the value in a case's value list. Reordering the calls therefore reorders the table's
    // columns.
    const auto add = [&schema](const QString &name, NewVariableKind kind, int width = 1, int decimals = 0) {
        NewVariable variable;
        variable.name = name;
        variable.kind = kind;
        variable.width = width;
        variable.decimals = decimals;
        schema.variables.append(variable);
        return int(schema.variables.size()) - 1;
    };
    QString monitor = u"\tFILE\tDOCUMENT\t"_s;
    // Each field has a fixed slot in the tab-separated list. A field that is not imported still
    // adds its tab, so the names after it keep their places.
    const auto monitorField = [&monitor](bool on, const QString &name) { monitor += on ? name + u'\t' : u"\t"_s; };

    schema.file = add(u"FILE"_s, NewVariableKind::Integer);
    if (options.location)
        schema.location = add(u"LOCATION"_s, NewVariableKind::Integer);
    if (options.date)
        schema.created = add(u"CREATED"_s, NewVariableKind::DateTime);
    if (hasDocuments)
        schema.document = add(u"DOCUMENT"_s, NewVariableKind::Document);
    if (hasPictures)
        schema.image = add(u"IMAGE"_s, NewVariableKind::Image);

    // The longest value of each item among the pictures, in characters and in UTF-8 bytes.
    const auto longest = [&metadata](const QString &item, int *bytes) {
        int characters = 0;
        *bytes = 0;
        for (const PictureMetadata &picture : metadata) {
            const QString value = picture.item(item);
            characters = std::max(characters, int(value.size()));
            *bytes = std::max(*bytes, int(value.toUtf8().size()));
        }
        return characters;
    };
    const auto anyHas = [&metadata](const QString &item) {
        return std::any_of(metadata.cbegin(), metadata.cend(),
                           [&item](const PictureMetadata &picture) { return !picture.item(item).isEmpty(); });
    };
    struct TextItem { const char16_t *name; const char16_t *item; bool wanted; };
    const TextItem texts[] = {
        {u"SUBJECT", u"Subject", options.subject},   {u"COMMENT", u"Comments", options.comments},
        {u"TAGS", u"Tags", options.tags},            {u"AUTHOR", u"Author", options.author},
        {u"TITLE", u"Title", options.title},         {u"MAKER", u"Camera Make", options.maker},
        {u"MODEL", u"Camera Model", options.model},
    };
    // Remembers which variables were really made, not just asked for. Looking up a name that was
    // never inserted gives false, which leaves its monitor slot empty.
    QHash<QString, bool> made;
    if (hasPictures) {
        for (const TextItem &text : texts) {
            int bytes = 0;
            const QString item = QString::fromUtf16(text.item);
            const int characters = longest(item, &bytes);
            // An item that no picture fills gets no column even when it was asked for.
            if (!text.wanted || characters == 0)
                continue;
            // Either limit is enough: 120 characters at three bytes each stay below the character
            // limit but take 360 bytes, so the variable becomes long text.
            const bool longText = characters > kLongestMetadataCharacters || bytes > kLongestCharacterBytes;
            const int variable = add(QString::fromUtf16(text.name),
                                     longText ? NewVariableKind::LongText : NewVariableKind::Text, bytes);
            schema.metadata.append({variable, item, false});
            made.insert(QString::fromUtf16(text.name), true);
        }
        if (options.rating && anyHas(u"Rating"_s)) {
            schema.metadata.append({add(u"RATING"_s, NewVariableKind::Integer), u"Rating"_s, true});
            made.insert(u"RATING"_s, true);
        }
        // One longitude among the pictures is enough to make both columns; latitude is not tested
        // separately. Pictures without coordinates leave the cells without a value.
        if (options.geodata && anyHas(u"Longitude"_s)) {
            schema.metadata.append({add(u"LONGITUDE"_s, NewVariableKind::Number, 1, 4), u"Longitude"_s, true});
            schema.metadata.append({add(u"LATITUDE"_s, NewVariableKind::Number, 1, 4), u"Latitude"_s, true});
            made.insert(u"LONGITUDE"_s, true);
        }
    }
    // The slots follow another order than the variables were made in (TITLE and AUTHOR come before
    // COMMENT here), which is why the names are looked up instead of being added along the way.
    monitorField(schema.location >= 0, u"LOCATION"_s);
    monitorField(schema.created >= 0, u"CREATED"_s);
    monitorField(made.value(u"TITLE"_s), u"TITLE"_s);
    monitorField(made.value(u"AUTHOR"_s), u"AUTHOR"_s);
    monitor += u'\t';
    for (const char *name : {"COMMENT", "SUBJECT", "TAGS", "MAKER", "MODEL", "RATING"})
        monitorField(made.value(QString::fromLatin1(name)), QString::fromLatin1(name));
    monitor += made.value(u"LONGITUDE"_s) ? u"LONGITUDE\tLATITUDE\t"_s : u"\t"_s;
    schema.monitorFields = monitor;
    return schema;
}

// ---- Create and Append ----

QString FailedFilesMessage(const DocumentImportResult &result)
{
    QString text = DocumentImportText::tr("The following %n files could not be imported:", nullptr, int(result.failed.size())) + u"\r\n\r\n"_s;
    for (qsizetype i = 0; i < result.failed.size(); ++i) {
        text += QDir::toNativeSeparators(result.failed.at(i));
        const QString reason = result.reasons.value(i);
        // A reason may span several lines, but each file has to stay on one. "\r\n" is replaced
        // before "\n", otherwise the "\r" would be left in the text.
        if (!reason.isEmpty())
            text += u" ("_s + QString(reason).replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ') + u')';
        text += u"\r\n"_s;
    }
    return text;
}

DocumentImportResult BuildDocumentProject(const QStringList &files, const DocumentImportOptions &options,
                                          const QString &workFolder, const DocumentImportHooks &hooks)
{
    DocumentImportResult result;
    if (files.isEmpty()) {
        result.error = DocumentImportText::tr("No file was chosen.");
        return result;
    }
    // What the pictures tell decides which metadata variables the table gets.
    bool hasDocuments = false;
    bool hasPictures = false;
    // Keyed by the file's index, because only JPEG files whose metadata could be read get an
    // entry. Other pictures are imported without metadata values.
    QHash<int, PictureMetadata> metadataOf;
    for (int i = 0; i < files.size(); ++i) {
        if (!IsImportPicture(files.at(i))) {
            hasDocuments = true;
            continue;
        }
        hasPictures = true;
        const QString suffix = QFileInfo(files.at(i)).suffix().toLower();
        PictureMetadata metadata;
        if ((suffix == u"jpg"_s || suffix == u"jpeg"_s) && hooks.readMetadata && hooks.readMetadata(files.at(i), &metadata))
            metadataOf.insert(i, metadata);
    }
    // values() has no defined order, which does no harm: only the longest text and the presence of
    // an item are taken from the list.
    const DocumentImportSchema schema =
        DocumentImportVariables(hasDocuments, hasPictures, options, metadataOf.values());
    if (options.location)
        result.documentsLocation = DocumentsLocationOf(files);

    WorkBaseBuilder builder(workFolder);
    if (!builder.create(schema.variables, &result.error))
        return result;
    const QString sideFile = CompanionFile(builder.dataFile(), u".SUP"_s);
    SideDatabase side;
    SideTable mm;
    std::unique_ptr<ImageRows> pictures;
    // Whatever ends the run early takes the run's files with it.
    bool keep = false;
    // Declared after the builder and the side database, so it runs before they are destroyed. The
    // side table and database are closed before their file is removed. On success both were closed
    // further down already and are closed a second time here.
    const auto cleanUp = qScopeGuard([&] {
        mm.close();
        side.close();
        if (!keep) {
            builder.discard();
            QFile::remove(sideFile);
        }
    });
    if (hasPictures) {
        const SideOpenResult opened = OpenSideDatabase(side, sideFile, SideNewPages{CoderName, builder.dataFile()});
        QString error;
        if (!opened.ok || !mm.open(side, SideTables::MM, &error)) {
            result.error = DocumentImportText::tr("The picture table of the new project cannot be made: %1")
                               .arg(opened.ok ? error : opened.message);
            return result;
        }
        pictures = std::make_unique<ImageRows>(side, mm);
    }

    AppendLabelCodes fileLabels;
    AppendLabelCodes locationLabels;
    QHash<int, QString> reasons;
    ProgressThrottle throttle(hooks.clock, true);
    // One try for one file, which may be called again for the same index. It must therefore leave
    // no label or stored picture behind when it returns false.
    const auto tryFile = [&](int index, int position, int total) {
        const QString &file = files.at(index);
        report(hooks, throttle, file, position, total);
        const ImportedFile imported = hooks.convert ? hooks.convert(file) : ImportedFile();
        if (!imported.ok) {
            reasons.insert(index, imported.reason);
            return false;
        }
        // One slot per variable, in the order of schema.variables; slots not set below stay
        // invalid and stand for no value.
        QVariantList values(schema.variables.size());
        QString reference;
        if (imported.picture) {
            // The picture goes into the side database first, because the case stores only the
            // reference this call hands back.
            if (!pictures || !pictures->AppendPicture(imported.stored, &reference, &reasons[index]))
                return false;
            values[schema.image] = reference.toUtf8();
        } else {
            values[schema.document] = imported.rtf;
        }
        // The labels are taken only once the case is in.
        values[schema.file] = fileLabels.codeOf(fileLabel(file)).toInt();
        if (schema.location >= 0)
            values[schema.location] = locationLabels.codeOf(RelativeLocation(file, result.documentsLocation)).toInt();
        if (schema.created >= 0)
            values[schema.created] = QFileInfo(file).lastModified();
        if (imported.picture && metadataOf.contains(index)) {
            for (const MetadataField &field : schema.metadata)
                values[field.variable] =
                    metadataValue(metadataOf.value(index), field, schema.variables.at(field.variable).kind);
        }
        QString error;
        if (!builder.appendCase(values, &error)) {
            reasons.insert(index, error);
            fileLabels.drop();
            locationLabels.drop();
            // The picture was stored before the case was refused, so without this each failed try
            // would leave a picture that no case refers to.
            if (!reference.isEmpty())
                pictures->DeleteMMFile(reference);
            return false;
        }
        fileLabels.keep();
        locationLabels.keep();
        // An earlier try of this file may have left a reason that no longer applies.
        reasons.remove(index);
        return true;
    };
    // With three retry passes, a file is tried at most four times.
    const ScheduleOutcome outcome =
        RunImportSchedule(int(files.size()), 3, hooks.retryPauseMs, tryFile, hooks.stopRequested, hooks.clock);
    ShowProgress(QString(), false, 0);
    // Returns with keep still false, so the cases built so far are discarded too, and the lists of
    // failed files stay empty.
    if (outcome.stopped) {
        result.stopped = true;
        return result;
    }
    noteFailures(result, files, outcome.failed, reasons);
    result.cases = builder.caseCount();
    // The failed files and their reasons are noted above, so they accompany this error.
    if (result.cases == 0) {
        result.error = DocumentImportText::tr("No file could be imported: no project was made.");
        return result;
    }
    // The label lists are complete only after the last case, and they have to be handed over
    // before finish().
    builder.setValueLabels(schema.file, fileLabels.lines());
    if (schema.location >= 0)
        builder.setValueLabels(schema.location, locationLabels.lines());
    if (!builder.finish(&result.error))
        return result;
    mm.close();
    side.close();
    if (!writeProjectSettings(builder.dataFile(), schema, result.documentsLocation, &result.error))
        return result;
    // Set only after the settings are written, so a failure there still discards the finished
    // table and side database.
    keep = true;
    result.ok = true;
    return result;
}

DocumentImportResult AppendDocumentCases(const QStringList &files, const AppendTargets &targets,
                                         const QString &documentsLocation, DbfTable &table, ImageRows *pictures,
                                         const DocumentImportHooks &hooks)
{
    DocumentImportResult result;
    if (!table.isOpen()) {
        result.error = DocumentImportText::tr("No project is open.");
        return result;
    }
    // A negative index marks a target that is not in use; the steps below test for it and skip the
    // field or refuse the file.
    const int fileField = targets.fileVariable.isEmpty() ? -1 : table.fieldIndex(targets.fileVariable);
    const int locationField = targets.locationVariable.isEmpty() ? -1 : table.fieldIndex(targets.locationVariable);
    const int documentField = targets.documentVariable.isEmpty() ? -1 : table.fieldIndex(targets.documentVariable);
    const int imageField = targets.imageVariable.isEmpty() ? -1 : table.fieldIndex(targets.imageVariable);
    const int idField = table.fieldIndex(QString::fromUtf16(CaseIdFieldName));
    // Values go into table fields, while labels live in VariableList, so each label variable needs
    // an index of both kinds.
    const int fileVariable = fileField < 0 ? -1 : VarIndex(targets.fileVariable);
    const int locationVariable = locationField < 0 ? -1 : VarIndex(targets.locationVariable);
    // Starting from the labels already there lets a file name or folder known to the project keep
    // its code, and new codes avoid those in use.
    AppendLabelCodes fileLabels(fileVariable < 0 ? QStringList() : VariableList.at(fileVariable).ValueLabels);
    AppendLabelCodes locationLabels(locationVariable < 0 ? QStringList() : VariableList.at(locationVariable).ValueLabels);

    QHash<int, QString> reasons;
    ProgressThrottle throttle(hooks.clock, false);
    const auto tryFile = [&](int index, int position, int total) {
        const QString &file = files.at(index);
        report(hooks, throttle, file, position, total);
        const bool picture = IsImportPicture(file);
        // Checked before the conversion, so that a file with nowhere to go costs no conversion
        // work. The targets stay the same during the run, so its retries end the same way.
        if ((picture && (imageField < 0 || !pictures)) || (!picture && documentField < 0)) {
            reasons.insert(index, picture ? DocumentImportText::tr("The project has no image variable.") : DocumentImportText::tr("The project has no document variable."));
            return false;
        }
        const ImportedFile imported = hooks.convert ? hooks.convert(file) : ImportedFile();
        if (!imported.ok) {
            reasons.insert(index, imported.reason);
            return false;
        }
        // From here on the table holds a record that is not yet posted. Later failures must not
        // return directly but go through the undo branch below, which cancels it.
        if (!table.append()) {
            reasons.insert(index, table.lastError());
            return false;
        }
        for (int field = 0; field < table.fieldCount(); ++field)
            (void)table.clearField(field);   // a new record's fields are blank already
        QString reference;
        // stored carries the outcome from step to step: after the first failure the remaining
        // steps are skipped, and the record is cancelled instead of posted half filled.
        bool stored = idField < 0 || table.setValue(idField, NewRandomId());
        if (stored && imported.picture) {
            QString why;
            stored = pictures->AppendPicture(imported.stored, &reference, &why)
                     && table.setBlob(imageField, reference.toUtf8());
            if (!why.isEmpty())
                reasons.insert(index, why);
        } else if (stored) {
            stored = table.setBlob(documentField, imported.rtf);
        }
        if (stored && fileField >= 0)
            stored = table.setValue(fileField, fileLabels.codeOf(fileLabel(file)).toInt());
        if (stored && locationField >= 0)
            stored = table.setValue(locationField, locationLabels.codeOf(RelativeLocation(file, documentsLocation)).toInt());
        if (!stored || !table.post()) {
            // A reason that is already noted, such as the one from the picture store, is more
            // exact than the table's error and is kept. The table's error is read before cancel()
            // is called.
            if (!reasons.contains(index))
                reasons.insert(index, table.lastError());
            fileLabels.drop();
            locationLabels.drop();
            table.cancel();
            // Cancelling the record does not reach the side database, so a picture stored in this
            // try has to be deleted separately.
            if (!reference.isEmpty())
                pictures->DeleteMMFile(reference);
            return false;
        }
        fileLabels.keep();
        locationLabels.keep();
        reasons.remove(index);
        ++result.cases;
        return true;
    };
    const ScheduleOutcome outcome =
        RunImportSchedule(int(files.size()), 2, hooks.retryPauseMs, tryFile, hooks.stopRequested, hooks.clock);
    ShowProgress(QString(), false, 0);
    // Written back after a stop or failures as well, because the posted cases already use these
    // codes. Labels of failed cases were dropped before and do not appear.
    if (fileVariable >= 0)
        VariableList[fileVariable].ValueLabels = fileLabels.lines();
    if (locationVariable >= 0)
        VariableList[locationVariable].ValueLabels = locationLabels.lines();
    result.stopped = outcome.stopped;
    noteFailures(result, files, outcome.failed, reasons);
    // Unlike a new project, a stopped or partly failed run counts as ok once one case was added,
    // so callers should look at stopped and failed as well.
    result.ok = result.cases > 0;
    return result;
}
