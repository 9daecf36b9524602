/*
 * Turns an ATLAS.ti XML export and the documents it names into a new project. ImportAtlas drives
 * the steps in a fixed order: it finds and reads the export, resolves the sources to paths, builds
 * the codebook, groups the links by source number, then stores one case per existing file with its
 * codings in the text or as picture areas. Trouble with a single source or link goes to the import
 * report and the run continues, whereas failing to read the export or store a case ends it. The
 * coder records come last, once the project is finished.
 */
#include "exchange/import/atlas_ti.h"

#include "exchange/document_conversion.h"
#include "exchange/import/atlas_ti_placement.h"
#include "exchange/import/import_support.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/rtl.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/coding/import_codebook.h"
#include "store/ini_file.h"
#include "store/progress.h"
#include "store/project/coder_records.h"
#include "store/project/project_session.h"
#include "store/random_id.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

// The import steps of the ATLAS.ti import; reading the export is in atlas_ti.cpp.

namespace {

// Gives the free functions here a tr() whose translation context is "Atlas", not the struct's
// name; changing the macro's argument would detach the texts from their translations.
struct AtlasText
{
    Q_DECLARE_TR_FUNCTIONS(Atlas)
};

// Judges by the last suffix alone, so a path that does not exist can pass. The picture suffixes of
// IsAtlasPicture must all be listed here too, or ResolveAtlasSource would refuse such pictures.
bool hasAcceptedExtension(const QString &path)
{
    static const QSet<QString> accepted = {u"txt"_s, u"htm"_s, u"html"_s, u"rtf"_s,  u"doc"_s, u"docx"_s, u"wpd"_s,
                                           u"bmp"_s, u"jpg"_s, u"jpeg"_s, u"png"_s, u"wmf"_s,  u"gif"_s};
    return accepted.contains(QFileInfo(path).suffix().toLower());
}

// The file of a path below one of the folders, its parts matched without regard to case; '' when none.
QString findBelow(const QString &path, const QStringList &folders)
{
    // A path that exists as written wins before any folder is considered, even when it lies below
    // none of them.
    if (QFileInfo(path).isFile())
        return path;
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString base = QDir::cleanPath(folder) + u'/';
        // The folder part must match exactly; only the remainder is compared without regard to
        // case. Paths built by withFolder begin with this same cleaned folder and slash.
        if (path.startsWith(base)) {
            const QString found = FindPathCaseAside(folder, path.mid(base.size()));
            if (!found.isEmpty() && QFileInfo(found).isFile())
                return found;
        }
    }
    return {};
}

// Puts the folder in place of the marker and settles on single forward slashes:
// "<TBPATH>\docs\a.txt" with "/home/u" becomes "/home/u/docs/a.txt". A path without the marker
// still gets its slashes unified, which the later split at "/" needs.
QString withFolder(QString path, const QString &marker, const QString &folder)
{
    path.replace(marker, QDir::cleanPath(folder) + u'/', Qt::CaseInsensitive);
    path.replace(u'\\', u'/');
    // One pass is not enough for longer runs: "///" first becomes "//" and only then "/".
    while (path.contains(u"//"_s))
        path.replace(u"//"_s, u"/"_s);
    return path;
}

// A paragraph for every line break: the export counts the lines of a document as paragraphs.
void lineBreaksToParagraphs(QTextDocument *document)
{
    // The positions are gathered before anything is edited, because an edit would change the
    // blocks being walked. Working from the last break to the first then leaves the earlier
    // positions valid.
    QList<int> breaks;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == QChar::LineSeparator)
                breaks.append(block.position() + int(i));
        }
    }
    if (breaks.isEmpty())
        return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (auto at = breaks.crbegin(); at != breaks.crend(); ++at) {
        cursor.setPosition(*at);
        cursor.setPosition(*at + 1, QTextCursor::KeepAnchor);
        // Read before the removal: with the cursor just behind the separator this is the
        // separator's own format, which the new paragraph takes over together with the block
        // format.
        const QTextCharFormat format = cursor.charFormat();
        cursor.removeSelectedText();
        cursor.insertBlock(cursor.blockFormat(), format);
    }
    cursor.endEditBlock();
}

// The coding day: the quotation's creation day, else today; always a whole day number.
QString codingDay(const QString &created)
{
    // Only the part before the "T" is parsed, so "2011-03-04T10:22:00" gives 4 March 2011. An
    // empty text or an impossible date is invalid and falls to today.
    const QDate date = QDate::fromString(created.section(u'T', 0, 0).trimmed(), u"yyyy-MM-dd"_s);
    return date.isValid() ? QString::number(DateToDayNumber(date)) : TodayNumber();
}

// The source number of a document reference: the number after its "_"; 0 when there is none.
int sourceNumber(const QString &reference)
{
    const qsizetype underscore = reference.indexOf(u'_');
    if (underscore < 0)
        return 0;
    bool ok = false;
    const int number = reference.mid(underscore + 1).trimmed().toInt(&ok);
    // "x_3" gives 3, while "x_1_2" gives 0 because "1_2" is no number. Sources count from 1, so
    // links under 0 match no source and are reported at the end of ImportAtlas.
    return ok && number > 0 ? number : 0;
}

QString shortName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// One link ready to be placed: its quotation, its code's name in the codebook and the comment it brings.
struct PlacedLink
{
    // Points into the quotation list of the export that was read, which must outlive the link and
    // stay unchanged.
    const AtlasQuotation *quotation = nullptr;
    QString code;
    QString comment;
};

// Places the coding and memo links of one text document as bookmarks over their quotations, each found
// again from its stated paragraphs and characters, its name and its last characters (PlaceAtlasQuotation).
// A quotation outside the document is reported by the document's name and not placed. Returns how many
// were placed where the file states them because their text was not found.
int PlaceAtlasCodings(RichTextDocument &document, const QList<PlacedLink> &links, const QString &name,
                      ImportReport &report)
{
    // Takes a copy of the text and its paragraph positions. The document must therefore not change
    // until the last span is found, which is why the marks are collected and inserted together
    // afterwards.
    const QuoteDocument text(&document);
    QList<MarkPlacement> placements;
    int stated = 0;
    for (const PlacedLink &link : links) {
        const AtlasQuotation &quotation = *link.quotation;
        const QuoteSpan span = PlaceAtlasQuotation(
            text, {quotation.name, quotation.location, quotation.contentLength, quotation.lastCharacters});
        // Relies on a default QuoteSpan being NotPlaced: PlaceAtlasQuotation returns one when the
        // location is not two "character@paragraph" points, and when the name is not found and the
        // stated start is at or past the document's end.
        if (span.found == QuoteFound::NotPlaced) {
            report.add(AtlasText::tr("%1: quotation %2 at \"%3\" lies outside the document").arg(name, quotation.id, quotation.location));
            continue;
        }
        // Recovered spans are not counted here: their text was found, only further back or
        // elsewhere than stated.
        if (span.found == QuoteFound::Stated)
            ++stated;
        placements.append({span.from, span.to,
                           CodingMarkNameWithoutMemo(link.code, codingDay(quotation.created), quotation.author,
                                                     NewRandomId(), AtlasCodingComment(link.comment, span))});
    }
    if (!placements.isEmpty())
        document.insertMarks(MarkKind::Bookmark, placements);
    return stated;
}

// The path goes in as the data file's, and whatever CreateSettingsIfMissing leaves in it is
// loaded, changed and saved. WriteAtlasCoderRecords returns no message of its own, so its failure
// gets one here.
bool writeUsers(const QString &dataFile, const QStringList &users, QString *error)
{
    QString settingsFile = dataFile;
    if (!CreateSettingsIfMissing(settingsFile, error))
        return false;
    IniFile settings(settingsFile);
    if (!settings.load(error))
        return false;
    if (!WriteAtlasCoderRecords(settings, users)) {
        *error = AtlasText::tr("The section [COLORS] cannot be written.");
        return false;
    }
    return settings.save(error);
}

} // namespace

// A chosen XML file is used as it is, provided it exists; for any other suffix the XML file beside
// it is looked up. An empty result makes ImportAtlas stop with "XML file not found".
QString AtlasExportFile(const QString &chosen)
{
    if (QFileInfo(chosen).suffix().compare(u"xml"_s, Qt::CaseInsensitive) == 0)
        return QFileInfo(chosen).isFile() ? chosen : QString();
    return FileBesideCaseAside(chosen, u".XML"_s);
}

// ImportAtlas asks this twice, to decide whether the IMAGE variable is needed and to choose how a
// source is stored. Both answers must agree, so the test depends on the path alone and not on the
// file.
bool IsAtlasPicture(const QString &path)
{
    static const QSet<QString> pictures = {u"bmp"_s, u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"wmf"_s};
    return pictures.contains(QFileInfo(path).suffix().toLower());
}

// Tries the place the location states, then a file of the same name beside the export. The result
// may be a path that does not exist, so that the caller can name the missing file; '' means a
// blank location or an extension that is not accepted.
QString ResolveAtlasSource(const QString &location, const QString &exportFolder, const std::function<QString()> &textbank)
{
    QString path = location;
    if (const qsizetype bang = path.indexOf(u'!'); bang >= 0)
        path.truncate(bang);
    // With an "@" in it, the location loses everything up to its first colon: "x@y:C:\a.txt"
    // becomes "C:\a.txt". Without a colon, indexOf gives -1 and nothing is removed. Without an "@"
    // the colon stays, which preserves a plain drive letter.
    if (path.contains(u'@'))
        path.remove(0, path.indexOf(u':') + 1);
    path = Trim(path);
    if (path.isEmpty())
        return {};

    QString found;
    const QString tbMarker = u"<TBPATH>"_s;
    const QString huMarker = u"<HUPATH>"_s;
    if (path.contains(tbMarker, Qt::CaseInsensitive)) {
        // The export's own folder stands in for the textbank first, so the caller is asked for a
        // textbank folder only when the document is not there.
        const QString beside = withFolder(withFolder(path, tbMarker, exportFolder), huMarker, exportFolder);
        found = findBelow(beside, {exportFolder});
        if (found.isEmpty()) {
            const QString folder = textbank ? textbank() : QString();
            if (!folder.isEmpty()) {
                path = withFolder(withFolder(path, tbMarker, folder), huMarker, exportFolder);
                found = findBelow(path, {folder, exportFolder});
            } else {
                path = beside;
            }
        } else {
            path = found;
        }
    } else {
        path = withFolder(path, huMarker, exportFolder);
        found = findBelow(path, {exportFolder});
    }
    if (!found.isEmpty() && hasAcceptedExtension(found))
        return found;
    // Made elsewhere: the document of that name beside the export.
    const QString name = path.section(u'/', -1);
    // The slashes are uniform by now, so the last section is the bare file name: "C:/old/a.txt" is
    // looked for as "a.txt" in the export's folder.
    if (!name.isEmpty()) {
        const QString beside = FindPathCaseAside(exportFolder, name);
        if (!beside.isEmpty() && QFileInfo(beside).isFile())
            path = beside;
    }
    return hasAcceptedExtension(path) ? path : QString();
}

// Builds the coder list with the administrator first, then the export's users. Names are compared
// in upper case, so "Anna" and "ANNA" give one record, and a user named like the administrator
// adds none. Cleaning comes before the comparison: "a/b" and "a_b" count as the same name.
bool WriteAtlasCoderRecords(IniFile &settings, const QStringList &users)
{
    const QString administrator = DefaultCoders().first().name.toUpper();
    ProjectUsers project;
    project.coders.append({administrator, administrator, QString(20, u'1'), QString()});
    QSet<QString> names{administrator};
    for (QString name : users) {
        // A record's fields are joined by "/".
        name.replace(u'/', u'_');
        name.replace(u'\t', u' ');
        name = Trim(name);
        if (name.isEmpty() || names.contains(name.toUpper()))
            continue;
        names.insert(name.toUpper());
        project.coders.append({name, name.toUpper(), u'0' + QString(19, u'1'), QString()});
    }
    return WriteProjectUsers(settings, project);
}

AtlasOutcome ImportAtlas(const QString &chosen, const QString &workFolder, const AtlasOptions &options)
{
    AtlasOutcome result;
    ImportOutcome &outcome = result.outcome;
    // The flag is shared beyond this function, so a request left from an earlier run must be
    // cleared or it would stop this import at its first document.
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });

    const QString exportFile = AtlasExportFile(chosen);
    if (exportFile.isEmpty()) {
        outcome.error = AtlasText::tr("XML file not found");
        result.showInstructions = true;
        return result;
    }
    ShowProgress(AtlasText::tr("Reading %1").arg(shortName(exportFile)), true, 0);
    // Entries and quotations are referred to by pointer from here to the end, so their lists must
    // not be changed once those pointers are taken. The links may be sorted because nothing points
    // to them.
    AtlasExport data;
    {
        QFile input(exportFile);
        if (!input.open(QIODevice::ReadOnly)) {
            outcome.error = AtlasText::tr("The file cannot be read: %1").arg(input.errorString());
            return result;
        }
        if (!ReadAtlasExport(&input, data, &outcome.error))
            return result;
    }
    if (!data.hasContent) {
        outcome.error = AtlasText::tr("Invalid Atlas XML format. No quotations content.");
        result.showInstructions = true;
        return result;
    }
    const QString folder = QFileInfo(exportFile).absolutePath();
    ImportReport report;

    // The documents, by their source number; the textbank is asked once at most.
    std::optional<QString> textbank;
    // The optional tells "not asked yet" from "asked, with an empty answer"; an empty answer is
    // kept as well and the question is not repeated.
    const auto textbankFolder = [&]() -> QString {
        if (!textbank)
            textbank = options.textbankFolder ? options.textbankFolder(folder) : QString();
        return *textbank;
    };
    QStringList paths;   // the accepted path of source n at n - 1; '' for one that is not
    bool hasPictures = false;
    LabelCodes files;
    for (const QString &location : std::as_const(data.sources)) {
        const QString path = ResolveAtlasSource(location, folder, textbankFolder);
        // Appended even when empty, so that positions keep matching source numbers: if the second
        // of three sources is refused, the third is still number 3 and gets its own links.
        paths.append(path);
        if (path.isEmpty()) {
            report.add(AtlasText::tr("%1: not a document or picture the import reads").arg(location));
            continue;
        }
        hasPictures = hasPictures || IsAtlasPicture(path);
        if (QFileInfo(path).isFile())
            files.codeOf(shortName(path));
    }

    // The order fixes the indexes used when a case is filled: 0 for FILE, 1 for DOCUMENT, 2 for
    // IMAGE. The value labels of FILE need all sources resolved first.
    QList<NewVariable> variables = {ImportVariable(u"FILE"_s, NewVariableKind::Integer, files.valueLabels()),
                                    ImportVariable(u"DOCUMENT"_s, NewVariableKind::Document)};
    if (hasPictures)
        variables.append(ImportVariable(u"IMAGE"_s, NewVariableKind::Image));
    ImportSkeleton import(workFolder, outcome);
    WorkBaseBuilder &builder = import.base();
    if (!import.create(variables))
        return result;
    ImportPictures pictures(builder.dataFile());
    // Each return from here on drops the stored pictures unless the guard is dismissed at the very
    // end; this covers cancelling too.
    auto discard = qScopeGuard([&pictures] { pictures.discard(); });

    // The codebook: the codes, then the memos under a category of their own.
    ImportCodebook codebook(options.cycleColours, ImportHueStep::BeforeEachCode);
    int category = codebook.addCategory(AtlasText::tr("Codes"));
    bool memoCategory = false;
    QHash<QString, const AtlasEntry *> entries;   // by id, the first of each
    QHash<QString, QString> codeNames;            // id -> the name in the codebook
    for (const QList<AtlasEntry> *list : {&data.codes, &data.memos}) {
        for (const AtlasEntry &entry : *list) {
            // The id decides, not the list: the first one containing "me_" opens the memo
            // category, and all later entries go there. Codes must therefore be walked before
            // memos.
            if (entry.id.contains(u"me_"_s) && !memoCategory) {
                category = codebook.addCategory(AtlasText::tr("Memos"));
                memoCategory = true;
            }
            if (Trim(entry.name).isEmpty())
                continue;
            // The name is read back from the codebook because the marks must carry the name it
            // uses, which need not be the one in the export. An entry repeating an earlier id
            // still adds its code, but links resolve to the first.
            const QString name = codebook.nameOf(codebook.addCode(Trim(entry.name), category, entry.comment));
            if (!entries.contains(entry.id)) {
                entries.insert(entry.id, &entry);
                codeNames.insert(entry.id, name);
            }
        }
    }

    // The links of each document, in the order of their text; a link whose quotation or code is unknown
    // cannot be placed.
    QHash<QString, const AtlasQuotation *> quotations;
    for (const AtlasQuotation &quotation : std::as_const(data.quotations)) {
        if (!quotations.contains(quotation.id))
            quotations.insert(quotation.id, &quotation);
    }
    // Ids compare as text, so "q_10" comes before "q_2".
    std::sort(data.links.begin(), data.links.end(), [](const AtlasLink &a, const AtlasLink &b) {
        return a.quotation != b.quotation ? a.quotation < b.quotation : a.object < b.object;
    });
    QHash<int, QList<PlacedLink>> linksOf;   // by source number
    for (const AtlasLink &link : std::as_const(data.links)) {
        const AtlasQuotation *quotation = quotations.value(link.quotation);
        const auto code = codeNames.constFind(link.object);
        if (!quotation || code == codeNames.constEnd()) {
            report.add(AtlasText::tr("Link %1 - %2: its quotation or code is not in the file").arg(link.quotation, link.object));
            continue;
        }
        // Only memos hand their comment to the mark; a code's comment is already in the codebook.
        // The pointer cannot be null, since entries and codeNames are filled together and the code
        // name was just found.
        const QString comment = link.object.contains(u"me_"_s) ? entries.value(link.object)->comment : QString();
        linksOf[sourceNumber(quotation->document)].append({quotation, *code, comment});
    }

    int stated = 0;
    QString error;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        const int number = int(i) + 1;
        // Taking the links out leaves in linksOf only those whose number has no source, which the
        // loop after this one reports. It happens before the empty path is skipped, so a refused
        // source is not reported there again.
        const QList<PlacedLink> links = linksOf.take(number);
        if (path.isEmpty())
            continue;
        ShowProgress(AtlasText::tr("Importing %1").arg(shortName(path)), true, 100.0 * double(i) / double(paths.size()));
        if (CancelRequested) {
            outcome.stopped = true;
            return result;
        }
        if (!QFileInfo(path).isFile()) {
            report.add(AtlasText::tr("%1 was not found").arg(QDir::toNativeSeparators(path)));
            if (!links.isEmpty())
                report.add(AtlasText::tr("%1: %n quotations not placed", nullptr, int(links.size())).arg(shortName(path)));
            continue;
        }
        // A file that exists but cannot be converted still becomes a case, with only FILE filled;
        // a missing file becomes none.
        QVariantList values(variables.size());
        values[0] = files.find(shortName(path));
        QString reference;
        if (IsAtlasPicture(path)) {
            QStringList areas;
            for (const PlacedLink &link : links) {
                int left = 0;
                int top = 0;
                int right = 0;
                int bottom = 0;
                // For a picture the two points are corners: "10@20,110@220" gives left 10, top 20,
                // right 110, bottom 220.
                if (!AtlasPictureRect(link.quotation->location, left, top, right, bottom)) {
                    report.add(AtlasText::tr("%1: the place \"%2\" of quotation %3 cannot be read")
                                   .arg(shortName(path), link.quotation->location, link.quotation->id));
                    continue;
                }
                areas << AreaCodingLine({left, top, right, bottom},
                                        CodingMarkNameWithoutMemo(link.code, codingDay(link.quotation->created),
                                                                  link.quotation->author, NewRandomId(), link.comment));
            }
            if (pictures.add(path, areas, reference, &error)) {
                // Index 2 exists because this same path set hasPictures when the sources were
                // resolved.
                values[2] = reference.toUtf8();
            } else {
                report.add(error);
                if (!links.isEmpty())
                    report.add(AtlasText::tr("%1: %n quotations not placed", nullptr, int(links.size())).arg(shortName(path)));
            }
        } else {
            RichTextDocument document;
            const DocumentConversionResult converted = ConvertDocument(&document, path, ConversionOptions());
            if (!converted.ok) {
                report.add(AtlasText::tr("Importation of %1 failed!").arg(shortName(path))
                           + (converted.reason.isEmpty() ? QString() : u" ("_s + converted.reason + u')'));
                if (!links.isEmpty())
                    report.add(AtlasText::tr("%1: %n quotations not placed", nullptr, int(links.size())).arg(shortName(path)));
            } else {
                // The order matters: quotations are placed by paragraph number, so line breaks
                // must become paragraphs first, and the RTF is written last so that it contains
                // the marks. Stated paragraphs start at 2, so in "a", line break, "b" a quotation
                // in paragraph 3 is looked for at "b".
                lineBreaksToParagraphs(&document);
                stated += PlaceAtlasCodings(document, links, shortName(path), report);
                values[1] = QString::fromLatin1(WriteRtf(&document));
            }
        }
        if (!builder.appendCase(values, &error)) {
            outcome.error = AtlasText::tr("The document %1 cannot be stored: %2").arg(shortName(path), error);
            return result;
        }
    }
    for (auto rest = linksOf.cbegin(); rest != linksOf.cend(); ++rest) {
        report.add(AtlasText::tr("Document %1 is not in the file: %n quotations not placed", nullptr, int(rest->size()))
                       .arg(rest.key()));
    }
    if (stated > 0)
        report.add(AtlasText::tr("%n quotations were not found in their document and stand where the file says; "
                      "their comments tell where they should start and end", nullptr,
                      stated));
    if (builder.caseCount() == 0) {
        outcome.error = AtlasText::tr("None of the unit's documents could be imported: no project was made.");
        return result;
    }
    pictures.close();
    if (!import.finish(codebook, report))
        return result;
    if (!writeUsers(builder.dataFile(), data.users, &error)) {
        import.fail(AtlasText::tr("The users of the new project cannot be written: %1").arg(error));
        return result;
    }
    // Dismissed only after the users are written, since a failure in that step must still discard
    // the pictures.
    discard.dismiss();
    return result;
}
