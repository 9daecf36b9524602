/*
 * Builds a project from a Transana export: one case per episode, with marks in its transcript
 * where its clips are found. The order of the steps follows what each one needs: the clips are
 * sorted and grouped first because the codebook takes only collections that hold clips; then come
 * the codebook, the look-ups, the value labels and the variables, and last the loop that writes
 * the cases. The look-ups hold pointers into the export's records and the sorted clip list, so
 * neither may change once they are filled. Notes gather in one report, handed over with the
 * codebook at the end.
 */
#include "exchange/import/transana.h"

#include "exchange/import/import_support.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "store/coding/import_codebook.h"
#include "store/progress.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct TransanaText
{
    Q_DECLARE_TR_FUNCTIONS(Transana)
};

// Numbers of the export compared as numbers where they are ("07" is 7), else as written.
QString numberKey(const QString &text)
{
    // Transana's export leaves a number of 0 out (an episode's own transcript has no ClipNum).
    if (text.trimmed().isEmpty())
        return u"0"_s;
    // "007" and "7" both give the key "7", while "A7" stays as it is. Both sides of a look-up have
    // to use this form, or records that belong together would miss each other.
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? QString::number(value) : text.trimmed();
}

// Loads a transcript: RTF, or plain text with one paragraph a line. problem receives what was lost.
void loadTranscript(const QString &rtfText, QTextDocument *document, QString *problem)
{
    // A missing transcript leaves the document empty and is no problem to report.
    if (Trim(rtfText).isEmpty())
        return;
    const QByteArray bytes = RtfBytesFromString(rtfText);
    if (LooksLikeRtf(bytes)) {
        // An incomplete read only sets the message; the caller goes on with what the document then
        // holds.
        const RtfReadResult read = ReadRtf(bytes, document);
        if (!read.complete)
            *problem = read.message;
        return;
    }
    QString text = rtfText;
    // CR LF has to go first: replacing the lone CR before it would turn each CR LF into two line
    // ends and add an empty paragraph.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    SetPlainLines(document, text.split(u'\n'));
}

// Takes the empty paragraphs from the start and the end of a clip's document (one paragraph stays).
void trimEmptyParagraphs(QTextDocument *document)
{
    // The selection runs from the start of the first paragraph to the start of the next, so the
    // paragraph break goes with it. Each pass leaves one paragraph fewer, which ends the loop.
    while (document->blockCount() > 1 && Trim(document->firstBlock().text()).isEmpty()) {
        QTextCursor cursor(document->firstBlock());
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    // The last paragraph has no break after it, so the one before it is removed: the anchor stands
    // at the start of the last paragraph and the cursor goes back to the end of the previous one.
    while (document->blockCount() > 1 && Trim(document->lastBlock().text()).isEmpty()) {
        QTextCursor cursor(document->lastBlock());
        cursor.movePosition(QTextCursor::PreviousBlock, QTextCursor::KeepAnchor);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

// A clip with what it is coded with, handled for its episode.
struct HandledClip
{
    // Points into the export's clip list and does not own the record; the numbers beside it are
    // its episode and start already parsed, for sorting and grouping.
    const TransanaExport::Clip *clip = nullptr;
    qlonglong episode = 0;
    qlonglong start = 0;
};

} // namespace

ImportOutcome ImportTransana(const QString &file, const QString &workFolder, const OutsideImportOptions &options)
{
    ImportOutcome outcome;
    // A Stop left over from an earlier run would otherwise end this import at its first episode.
    CancelRequested = false;
    // Hides the progress on every way out of the function, the early returns included.
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    ShowProgress(TransanaText::tr("Reading the Transana file"), true, 0);
    TransanaExport data;
    {
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly)) {
            outcome.error = TransanaText::tr("The file cannot be read: %1").arg(input.errorString());
            return outcome;
        }
        if (!ReadTransanaExport(&input, data, &outcome.error))
            return outcome;
    }
    if (data.episodes.isEmpty()) {
        outcome.error = TransanaText::tr("The Transana file holds no episode.");
        return outcome;
    }
    ImportReport report;
    const ImportMarkNamer markName(options);

    // The clips by episode, each episode's from the last start to the first; a clip whose episode or
    // start is no number cannot be placed.
    QList<HandledClip> clips;
    clips.reserve(data.clips.size());
    for (const TransanaExport::Clip &clip : std::as_const(data.clips)) {
        // An empty field fails here too: toLongLong does not read it as 0, unlike numberKey, so a
        // clip without an episode number is reported rather than put into episode 0.
        bool episodeOk = false;
        bool startOk = false;
        const qlonglong episode = clip.episodeNum.toLongLong(&episodeOk);
        const qlonglong start = clip.clipStart.toLongLong(&startOk);
        if (!episodeOk || !startOk) {
            report.add(TransanaText::tr("Clip %1: its episode number \"%2\" or start \"%3\" is not a number")
                           .arg(clip.id, clip.episodeNum, clip.clipStart));
            continue;
        }
        clips.append({&clip, episode, start});
    }
    // Starts of 100, 500 and 300 in one episode come out as 500, 300, 100. The sort is stable, so
    // clips with the same start keep the order of the file.
    std::stable_sort(clips.begin(), clips.end(), [](const HandledClip &a, const HandledClip &b) {
        return a.episode != b.episode ? a.episode < b.episode : a.start > b.start;
    });
    QHash<QString, QList<const HandledClip *>> clipsOfEpisode;
    QSet<QString> usedCollections;
    // The addresses taken here stay valid because clips is neither added to nor sorted from now
    // on.
    for (const HandledClip &clip : std::as_const(clips)) {
        // QString::number gives the same form as numberKey does for a number, so the episode loop
        // finds the group by its own key.
        clipsOfEpisode[QString::number(clip.episode)].append(&clip);
        usedCollections.insert(numberKey(clip.clip->collectNum));
    }

    // The codebook: a category per run of keywords of one group, then the collections that hold clips.
    ImportCodebook codebook(options.cycleColours, ImportHueStep::AfterEachCode);
    QHash<QString, QString> keywordCodes;   // group TAB keyword -> code name
    int category = -1;
    for (qsizetype i = 0; i < data.keywords.size(); ++i) {
        const TransanaExport::Keyword &keyword = data.keywords.at(i);
        // Only the keyword just before is compared: groups in the order A, A, B, A ask for a
        // category three times.
        if (i == 0 || keyword.group != data.keywords.at(i - 1).group)
            category = codebook.addCategory(keyword.group);
        // The name is asked back from the codebook instead of taken from the keyword, so that the
        // marks carry the name the codebook holds.
        const QString name = codebook.nameOf(codebook.addCode(keyword.keyword, category, keyword.definition));
        // fieldValue has taken the TABs out of both parts, so two different pairs cannot give the
        // same key, as "ab" with "c" and "a" with "bc" would without a separator.
        const QString key = keyword.group + u'\t' + keyword.keyword;
        if (!keywordCodes.contains(key))
            keywordCodes.insert(key, name);
    }
    const int collectionCategory = codebook.addCategory(TransanaText::tr("Collections"));
    QHash<QString, QString> collectionCodes;   // collection number -> code name
    for (const TransanaExport::Collection &collection : std::as_const(data.collections)) {
        const QString key = numberKey(collection.num);
        // A collection that no placeable clip refers to gets no code, and of several with the same
        // number the first one counts.
        if (usedCollections.contains(key) && !collectionCodes.contains(key))
            collectionCodes.insert(key, codebook.nameOf(codebook.addCode(collection.id, collectionCategory)));
    }

    // Look-ups of transcripts and clip keywords: the first transcript of an episode that belongs to no
    // clip, the first of each clip, the keywords of each clip in file order.
    QHash<QString, const TransanaExport::Transcript *> episodeTranscripts;
    QHash<QString, const TransanaExport::Transcript *> clipTranscripts;
    for (const TransanaExport::Transcript &transcript : std::as_const(data.transcripts)) {
        // A missing ClipNum and a written 0 both give "0", which marks the transcript as the
        // episode's own.
        const QString clipKey = numberKey(transcript.clipNum);
        if (clipKey == u"0"_s && !episodeTranscripts.contains(numberKey(transcript.episodeNum)))
            episodeTranscripts.insert(numberKey(transcript.episodeNum), &transcript);
        if (!clipTranscripts.contains(clipKey))
            clipTranscripts.insert(clipKey, &transcript);
    }
    QHash<QString, QList<const TransanaExport::ClipKeyword *>> keywordsOfClip;
    for (const TransanaExport::ClipKeyword &keyword : std::as_const(data.clipKeywords))
        keywordsOfClip[numberKey(keyword.clipNum)].append(&keyword);
    // The codings of a clip: one mark per keyword, then one for its collection.
    const auto markNames = [&](const TransanaExport::Clip &clip) {
        QStringList names;
        for (const TransanaExport::ClipKeyword *keyword : keywordsOfClip.value(numberKey(clip.num))) {
            // A keyword that the keyword section does not list is still marked, under its own
            // text.
            const QString code = keywordCodes.value(keyword->group + u'\t' + keyword->keyword, keyword->keyword);
            names << markName(code);
        }
        // A clip without a collection, or with an unknown one, simply gets no mark for it.
        if (const auto collection = collectionCodes.constFind(numberKey(clip.collectNum));
            collection != collectionCodes.constEnd())
            names << markName(*collection);
        return names;
    };

    // The labels are collected in a pass of their own because the variables, labels included, have
    // to be complete before the first case is stored.
    LabelCodes mediaFiles;
    LabelCodes episodeIds;
    for (const TransanaExport::Episode &episode : std::as_const(data.episodes)) {
        if (!episode.mediaFile.isEmpty())
            mediaFiles.codeOf(episode.mediaFile);
        if (!episode.id.isEmpty())
            episodeIds.codeOf(episode.id);
    }
    const QList<NewVariable> variables = {
        ImportVariable(u"MEDIAFILE"_s, NewVariableKind::Integer, mediaFiles.valueLabels()),
        ImportVariable(u"EPISODE"_s, NewVariableKind::Integer, episodeIds.valueLabels()),
        ImportVariable(u"TRANSCRIPT"_s, NewVariableKind::Document),
        ImportVariable(u"UNMATCHED"_s, NewVariableKind::Document)};
    ImportSkeleton import(workFolder, outcome);
    WorkBaseBuilder &builder = import.base();
    if (!import.create(variables))
        return outcome;
    QString error;

    QSet<QString> episodesMet;
    for (qsizetype e = 0; e < data.episodes.size(); ++e) {
        const TransanaExport::Episode &episode = data.episodes.at(e);
        // The share counts the episodes already done: the second of four starts at 25 percent.
        ShowProgress(TransanaText::tr("Importing episode %1").arg(episode.id), true, 100.0 * double(e) / double(data.episodes.size()));
        // Stop is looked at once per episode; the return skips import.finish.
        if (CancelRequested) {
            outcome.stopped = true;
            return outcome;
        }
        const QString key = numberKey(episode.num);
        QString problem;
        RichTextDocument transcript;
        // An episode without a transcript still becomes a case. Its text is empty, so LocateClip
        // finds nothing and all its clips go to UNMATCHED.
        if (const TransanaExport::Transcript *found = episodeTranscripts.value(key))
            loadTranscript(found->rtfText, &transcript, &problem);
        if (!problem.isEmpty())
            report.add(TransanaText::tr("Episode %1: the transcript could not be read whole: %2").arg(episode.id, problem));
        const QString text = DocumentPositionText(&transcript, u'\n');

        // Marks are gathered and inserted together after the last clip, so that every span is
        // looked up in the same unmarked text.
        QList<MarkPlacement> placements;
        struct Unmatched
        {
            // Keeps the clip's document alive past its turn in the loop, until it is copied into
            // the UNMATCHED text.
            std::unique_ptr<RichTextDocument> text;
            QStringList names;
        };
        std::vector<Unmatched> unmatched;
        // Clips belong to the first episode of their number.
        const QList<const HandledClip *> episodeClips = episodesMet.contains(key) ? QList<const HandledClip *>()
                                                                                   : clipsOfEpisode.value(key);
        // Entered only after the clips are chosen above; a second episode of the same number
        // therefore gets none. The set also serves the check for leftover clips at the end.
        episodesMet.insert(key);
        for (const HandledClip *handled : episodeClips) {
            const TransanaExport::Clip &clip = *handled->clip;
            auto clipDocument = std::make_unique<RichTextDocument>();
            problem.clear();
            if (const TransanaExport::Transcript *found = clipTranscripts.value(numberKey(clip.num)))
                loadTranscript(found->rtfText, clipDocument.get(), &problem);
            trimEmptyParagraphs(clipDocument.get());
            const QStringList names = markNames(clip);
            const ClipSpan span = LocateClip(text, DocumentPositionText(clipDocument.get(), u'\n'));
            if (span.found()) {
                // Each name gets its own placement over the same span: a clip with three keywords
                // and a collection adds four.
                for (const QString &name : names)
                    placements.append({span.from, span.to, name});
                continue;
            }
            report.add(TransanaText::tr("Episode %1: clip %2 was not found in the transcript; it stands in UNMATCHED")
                           .arg(episode.id, clip.id));
            unmatched.push_back({std::move(clipDocument), names});
        }
        if (!placements.isEmpty())
            transcript.insertMarks(MarkKind::Bookmark, placements);

        // The clips not found, the last one handled first, an empty paragraph between two.
        RichTextDocument others;
        QList<MarkPlacement> otherPlacements;
        QTextCursor cursor(&others);
        // The clips were handled from the last start to the first, so going backwards puts them in
        // rising order of their starts.
        for (auto clip = unmatched.rbegin(); clip != unmatched.rend(); ++clip) {
            if (clip != unmatched.rbegin()) {
                // The first block ends the previous clip, the second leaves the empty paragraph
                // between the two.
                cursor.insertBlock();
                cursor.insertBlock();
            }
            // Taken after the blocks are inserted, so that the marks begin on the clip's own text.
            // A clip without text inserts nothing, and its marks begin and end at the same
            // position.
            const int from = cursor.position();
            if (!clip->text->isEmpty())
                cursor.insertFragment(QTextDocumentFragment(clip->text.get()));
            for (const QString &name : std::as_const(clip->names))
                otherPlacements.append({from, cursor.position(), name});
        }
        if (!otherPlacements.isEmpty())
            others.insertMarks(MarkKind::Bookmark, otherPlacements);

        // An episode without a media file or an ID had no label collected above; a result that is
        // not above 0 leaves its cell empty.
        const int media = mediaFiles.find(episode.mediaFile);
        const int id = episodeIds.find(episode.id);
        // The values stand in the order of the variables made above. TRANSCRIPT is written even
        // when the document is empty, UNMATCHED only when a clip was not found.
        const QVariantList values = {media > 0 ? QVariant(media) : QVariant(), id > 0 ? QVariant(id) : QVariant(),
                                     QString::fromLatin1(WriteRtf(&transcript)),
                                     unmatched.empty() ? QVariant() : QString::fromLatin1(WriteRtf(&others))};
        if (!builder.appendCase(values, &error)) {
            outcome.error = TransanaText::tr("The episode %1 cannot be stored: %2").arg(episode.id, error);
            return outcome;
        }
    }
    // Has to wait until all episodes are done: only then does episodesMet hold every number that
    // occurs, and a clip of episode 12 without such an episode can be told.
    for (const HandledClip &clip : std::as_const(clips)) {
        if (!episodesMet.contains(QString::number(clip.episode)))
            report.add(TransanaText::tr("Clip %1: its episode %2 is not in the file").arg(clip.clip->id).arg(clip.episode));
    }
    import.finish(codebook, report);
    return outcome;
}
