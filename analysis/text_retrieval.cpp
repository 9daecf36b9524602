/*
 * Searches the documents of a series of cases and collects one row per matching unit.
 * RunTextRetrieval builds a Scan, which prepares the expression and then walks the cases and, in
 * each, the requested document variables. A DocumentGate turns down stored documents before they
 * are parsed; the others are cut into units, paragraphs and sentences from a flat reading where
 * possible, the rest from a QTextDocument. For these units isHit decides and addHit fills the
 * cells, while whole documents are judged together per case. Counters, scratch document and cached
 * case values are shared by these steps, so their order matters.
 */
#include "analysis/text_retrieval.h"

#include "analysis/hit_columns.h"
#include "analysis/sentence_splitter.h"
#include "analysis/text_units.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/flat_document.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/stored_text_probe.h"
#include "platform/rtl/markers.h"
#include "platform/table/dbf_table.h"
#include "store/coding/coding_marks.h"
#include "store/project/variables.h"
#include "store/text/text_routines.h"

#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

TableRetrievalCases::TableRetrievalCases(DbfTable &table, std::function<QString()> description)
    : m_table(table)
    , m_description(std::move(description))
{
}

// Serves as the total of progress reports; the loop in Scan::run ends on next(), not on this
// count.
int TableRetrievalCases::caseCount()
{
    return m_table.filteredRecordCount();
}

// Moves the table's current record, which recordNumber(), document() and variableText() then read,
// so their results belong to the case last moved to.
bool TableRetrievalCases::first()
{
    return m_table.first() && !m_table.eof();
}

bool TableRetrievalCases::next()
{
    return m_table.next() && !m_table.eof();
}

int TableRetrievalCases::recordNumber() const
{
    return m_table.recordNumber();
}

QByteArray TableRetrievalCases::document(const QString &variable) const
{
    // An unknown variable gives an empty array, which DocumentGate::mayMatter turns down, so a
    // missing field is handled like an empty document.
    const int field = m_table.fieldIndex(variable);
    return field < 0 ? QByteArray() : m_table.blob(field);
}

QString TableRetrievalCases::description() const
{
    return m_description ? m_description() : QString();
}

QString TableRetrievalCases::variableText(const QString &variable) const
{
    const int field = m_table.fieldIndex(variable);
    return field < 0 ? QString() : FormatFieldValue(variable, m_table.asString(field));
}

namespace {

// Decides from a stored document, without reading it, whether it can hold a unit that is a hit.
class DocumentGate
{
public:
    // search: the prepared expression; nullptr when every unit is listed. unitsWithin: each unit lies in
    // one document, so a document can hold a hit only when what it may hold of the terms satisfies the
    // expression; otherwise (a unit of several documents) when it may hold any term.
    DocumentGate(const CompiledSearch *search, bool needsMarks, bool unitsWithin)
        : m_needsMarks(needsMarks)
    {
        // With NOT a unit can match without holding any term, and without a search every unit
        // counts. No probes are made then, and only the tests for empty data and for marks still
        // apply.
        if (!search || search->HasNot())
            return;
        const QStringList pieces = search->PrecheckList();
        // Without pieces (a term with no letters or digits to look for) every document is read.
        for (const QString &piece : pieces)
            m_probes.emplace_back(piece);
        // One piece per term, in the terms' order.
        if (unitsWithin && !m_probes.empty() && qsizetype(m_probes.size()) == search->TermList().size())
            m_search = search;
    }

    bool mayMatter(const QByteArray &stored) const
    {
        if (stored.isEmpty())
            return false;
        // Coded segments are found through bookmarks, and "bkmkstart" is the RTF keyword that
        // opens one. This test stands before the probe shortcut so that it also works for
        // expressions with NOT and when every unit is listed.
        if (m_needsMarks && !stored.contains("bkmkstart"))
            return false;
        // The skeleton is made from RTF, so a document in another form is passed on to be read.
        if (m_probes.empty() || !LooksLikeRtf(stored))
            return true;
        const QByteArray skeleton = StoredTextProbe::RtfSkeleton(stored);
        if (m_search) {
            // Without NOT the expression only gains from a term found: a unit can match only if the
            // terms the document may hold satisfy it. The terms not probed yet count as present, so once
            // a missing term makes the expression false the rest need no search.
            std::vector<bool> present(m_probes.size(), true);
            // For `peace AND war` with "peace" missing, the first verdict is already false and
            // "war" is not probed. For `peace OR war` the verdict stays true until "war" is found
            // missing too.
            for (size_t i = 0; i < m_probes.size(); ++i) {
                present[i] = m_probes[i].mayHoldSkeleton(skeleton);
                if (!present[i] && !m_search->VerdictOfPresence(present))
                    return false;
            }
            return m_search->VerdictOfPresence(present);
        }
        // The terms of a unit made of several documents may be spread over them: for `peace AND
        // war` one document can supply each word. A document is dropped only when it can hold none
        // of the terms.
        for (const StoredTextProbe &probe : m_probes) {
            if (probe.mayHoldSkeleton(skeleton))
                return true;
        }
        return false;
    }

private:
    std::vector<StoredTextProbe> m_probes;
    // Set only when probe i belongs to term i, which is what lets mayMatter use the probe results
    // as the presence list. It points to the Scan's own search, which outlives the gate.
    const CompiledSearch *m_search = nullptr;
    bool m_needsMarks = false;
};

// The paragraphs of the document model as a scan walks them: each(visit) calls visit(start, end, unitText)
// for every paragraph in order, with its first position, the position of its end and unitText(positions)
// giving its ParagraphUnitText.
class ModelParagraphs
{
public:
    explicit ModelParagraphs(const QTextDocument &document) : m_document(document) {}

    template <typename Visit>
    void each(const Visit &visit) const
    {
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            // The text is extracted only when the visitor calls this, so paragraphs skipped
            // beforehand cost nothing. It refers to the loop's block and must not be kept after
            // the visit.
            const auto unitText = [&block](std::vector<int> *positions) { return ParagraphUnitText(block, positions); };
            // QTextBlock::length() counts the paragraph separator: a block at 10 with 5 characters
            // has length 6 and ends at 15.
            visit(block.position(), block.position() + block.length() - 1, unitText);
        }
    }

    QString rangeText(int from, int to) const { return PlainTextOfRange(&m_document, from, to); }

private:
    const QTextDocument &m_document;
};

// The same paragraphs of a document read flat: the same positions and texts.
class FlatParagraphs
{
public:
    explicit FlatParagraphs(const FlatDocument &document) : m_document(document) {}

    template <typename Visit>
    void each(const Visit &visit) const
    {
        const QList<int> starts = m_document.paragraphStarts();
        for (qsizetype i = 0; i < starts.size(); ++i) {
            const int start = starts.at(i);
            // The end lies one before the next start, so starts 0 and 6 give the first paragraph
            // the end 5. The last paragraph uses the character count as if another one began
            // there.
            const int end = (i + 1 < starts.size() ? starts.at(i + 1) : m_document.characterCount()) - 1;
            const auto unitText = [this, start](std::vector<int> *positions) {
                return ParagraphUnitText(m_document, start, positions);
            };
            visit(start, end, unitText);
        }
    }

    QString rangeText(int from, int to) const { return m_document.plainTextOfRange(from, to); }

private:
    const FlatDocument &m_document;
};

// Codings can overlap, so the text of one segment may hold the bookmark characters of another.
// Left in, they would be compared as characters of the text and could split a word or phrase.
QString WithoutMarkCharacters(QString text)
{
    text.remove(Marker::BookmarkStart);
    text.remove(Marker::BookmarkEnd);
    return text;
}

// Holds the state of a single retrieval. The request, the case source and the result are kept by
// reference and must outlive it, and prepare() must have succeeded before run() is called.
class Scan
{
public:
    Scan(const TextRetrievalRequest &request, RetrievalCaseSource &cases, TextRetrievalResult &result)
        : m_request(request)
        , m_cases(cases)
        , m_result(result)
    {
        m_columnKinds.reserve(size_t(request.columns.size()));
        // Entry i belongs to request.columns[i]; addHit relies on this when it turns back to the
        // key of a column that is none of the built-in kinds.
        for (const QString &key : request.columns)
            m_columnKinds.push_back(HitColumnOfKey(key));
        // Upper case on both sides makes the comparison in scanCodedSegments independent of letter
        // case.
        for (const QString &code : request.selectedCodes)
            m_selectedCodes.insert(code.toUpper());
    }

    // Reads the expression; false (with the message in the result) when it cannot be read.
    bool prepare()
    {
        // The expression is not even read here, so m_search stays unprepared; the code that uses
        // it has to test retrieveAll first.
        if (m_request.retrieveAll)
            return true;
        if (!m_search.Prepare(m_request.expression, m_request.options, m_request.thesaurus)) {
            m_result.prepared = false;
            m_result.error = m_search.ErrorMessage();
            return false;
        }
        return true;
    }

    void run(const std::function<bool(int, int)> &progress)
    {
        // Only the Documents unit joins several documents of a case, so for the other units the
        // gate may hold each document to the whole expression.
        const DocumentGate gate(m_request.retrieveAll ? nullptr : &m_search,
                                m_request.unit == RetrievalUnit::CodedSegments,
                                m_request.unit != RetrievalUnit::Documents);
        const int total = m_cases.caseCount();
        int done = 0;
        for (bool more = m_cases.first(); more; more = m_cases.next()) {
            // Asked before each case, so stopping leaves whole cases in the result. Three cases
            // report (0, 3), (1, 3) and (2, 3), then (3, 3) after the loop.
            if (progress && !progress(done, total)) {
                m_result.stopped = true;
                return;
            }
            beginCase();
            if (m_request.unit == RetrievalUnit::Documents)
                scanDocumentsUnit(gate);
            else
                for (const QString &variable : m_request.documents)
                    scanDocument(gate, variable);
            ++m_result.casesRead;
            ++done;
        }
        if (progress)
            (void)progress(done, total);   // the last report: the scan is over
    }

private:
    void beginCase()
    {
        // Only the record number is fetched now. Description and variable values are marked stale
        // and read again at the first hit that needs them, so a case without hits does not pay for
        // them.
        m_record = m_cases.recordNumber();
        m_caseValuesRead = false;
        m_variableValues.clear();
    }

    // Reads the stored document into the scratch document when it may matter and holds text.
    bool load(const DocumentGate &gate, const QString &variable)
    {
        const QByteArray stored = m_cases.document(variable);
        // The gate must come first: it spares the parsing of documents that cannot matter.
        return gate.mayMatter(stored) && loadModel(stored);
    }

    bool loadModel(const QByteArray &stored)
    {
        // Replaces the content of the scratch document. One that fails to load or turns out empty
        // is not added to documentsRead.
        const RtfReadResult read = LoadDocument(&m_document, stored, DocumentFormat::Auto);
        if (!read.ok || m_document.isEmpty())
            return false;
        ++m_result.documentsRead;
        return true;
    }

    // Decides one unit: true for a hit that shows some text, with the sum of the term counters and the
    // unit's cleaned text.
    bool isHit(QStringView text, int &count, QString &clean)
    {
        count = 0;
        if (!m_request.retrieveAll) {
            // CountTerms adds to the counters, so without the reset a term found in an earlier
            // unit would still count as present in this one.
            m_search.ResetCounters();
            count = m_search.CountTerms(text);
            if (!m_search.Verdict())
                return false;
        }
        // The search runs on the text as given; the cleaned form is for display. A blank paragraph
        // satisfies `NOT war`, yet it cleans to nothing and is no hit.
        clean = CleanUnitText(text.toString());
        return !clean.isEmpty();
    }

    QString highlighted(const QString &cleanText) const
    {
        // HighlightTerms also uses the words matched in the last counted unit, so this has to be
        // called right after isHit for the same unit, before another is counted.
        return m_request.retrieveAll ? cleanText : m_search.HighlightTerms(cleanText);
    }

    void scanDocumentsUnit(const DocumentGate &gate)
    {
        int count = 0;
        // Reset once per case, not per document, so that the documents add up. For `peace AND
        // war`, two "peace" in one document and one "war" in another give counters 2 and 1, a hit
        // with count 3.
        if (!m_request.retrieveAll)
            m_search.ResetCounters();
        for (const QString &variable : m_request.documents) {
            if (!load(gate, variable))
                continue;
            // CountTerms returns the sum over all documents counted so far, so the last assignment
            // is the total of the case.
            if (!m_request.retrieveAll)
                count = m_search.CountTerms(DocumentToPlainText(&m_document));
        }
        // The verdict is taken even when no document was loaded: all counters are then 0 and `NOT
        // war` still makes the case a hit. With retrieveAll each case gives one row.
        if (!m_request.retrieveAll && !m_search.Verdict())
            return;
        HitLocator locator;
        locator.unit = RetrievalUnit::Documents;
        locator.recordNumber = m_record;
        // The hit stands for the case as a whole, so it has no variable, unit label or text.
        addHit(locator, QString(), QString(), count, QString(), QString());
    }

    void scanDocument(const DocumentGate &gate, const QString &variable)
    {
        const QByteArray stored = m_cases.document(variable);
        if (!gate.mayMatter(stored))
            return;
        const bool byParagraph = m_request.unit == RetrievalUnit::Paragraphs || m_request.unit == RetrievalUnit::Sentence;
        const bool uncodedOnly = m_request.uncodedOnly && byParagraph;
        // Paragraphs and sentences are cut from the document read flat where it can be: the same paragraphs,
        // texts and positions as the document model's, which reads the rest.
        if (byParagraph) {
            // An empty optional means the document cannot be read flat; control then falls through
            // to loadModel with the same stored bytes.
            if (const std::optional<FlatDocument> flat = ReadFlatDocument(stored)) {
                if (flat->isEmpty())
                    return;
                ++m_result.documentsRead;
                QList<CodedRange> codedRanges;
                if (uncodedOnly) {
                    m_visibleNames.clear();
                    for (const TextMark &mark : flat->bookmarks)
                        m_visibleNames.append(mark.name);
                    // Must run before the ranges are built, because BuildCodedRanges works from
                    // the names in this list. The model path below keeps the same order.
                    CheckCodeListAccess(m_visibleNames, m_request.coder, m_request.viewOtherCodings);
                    codedRanges = BuildCodedRanges(flat->bookmarks, m_visibleNames);
                }
                scanUnits(FlatParagraphs(*flat), variable, uncodedOnly, codedRanges);
                return;
            }
        }
        if (!loadModel(stored))
            return;
        QList<CodedRange> codedRanges;
        // scanCodedSegments needs the names as well; a plain paragraph or sentence search does
        // without them.
        if (uncodedOnly || m_request.unit == RetrievalUnit::CodedSegments) {
            m_visibleNames = ListMarkNames(&m_document, MarkKind::Bookmark);
            CheckCodeListAccess(m_visibleNames, m_request.coder, m_request.viewOtherCodings);
        }
        if (uncodedOnly)
            codedRanges = BuildCodedRanges(&m_document, m_visibleNames);
        switch (m_request.unit) {
        case RetrievalUnit::Paragraphs:
        case RetrievalUnit::Sentence:
            scanUnits(ModelParagraphs(m_document), variable, uncodedOnly, codedRanges);
            break;
        case RetrievalUnit::CodedSegments:
            scanCodedSegments(variable);
            break;
        // run() sends this unit to scanDocumentsUnit, so nothing is left to do here.
        case RetrievalUnit::Documents:
            break;
        }
    }

    template <typename Paragraphs>
    void scanUnits(const Paragraphs &paragraphs, const QString &variable, bool uncodedOnly,
                   const QList<CodedRange> &codedRanges)
    {
        if (m_request.unit == RetrievalUnit::Paragraphs)
            scanParagraphs(paragraphs, variable, uncodedOnly, codedRanges);
        else
            scanSentences(paragraphs, variable, uncodedOnly, codedRanges);
    }

    template <typename Paragraphs>
    void scanParagraphs(const Paragraphs &paragraphs, const QString &variable, bool uncodedOnly,
                        const QList<CodedRange> &codedRanges)
    {
        int number = 0;
        paragraphs.each([&](int start, int end, const auto &unitText) {
            // Counted before any test, so the number is the paragraph's place in the document and
            // not among the hits: hits in the first and third paragraphs show 1 and 3.
            ++number;
            if (uncodedOnly && OverlapsCodedRange(start, end, paragraphs.rangeText(start, end), codedRanges))
                return;
            const QString text = unitText(nullptr);
            int count = 0;
            QString clean;
            if (!isHit(text, count, clean))
                return;
            HitLocator locator{RetrievalUnit::Paragraphs, m_record, variable, number, 0, 0, {}};
            addHit(locator, variable, QString::number(number), count, clean, highlighted(clean));
        });
    }

    template <typename Paragraphs>
    void scanSentences(const Paragraphs &paragraphs, const QString &variable, bool uncodedOnly,
                       const QList<CodedRange> &codedRanges)
    {
        // Runs on through the whole document. After a first paragraph of two sentences, the next
        // one begins with sentence 3, while its locator names paragraph 2.
        int sentenceNumber = 0;
        int paragraph = 0;
        std::vector<int> positions;
        paragraphs.each([&](int paragraphStart, int, const auto &unitText) {
            ++paragraph;
            // Fills positions with the document position of each character of text; the vector is
            // reused from paragraph to paragraph.
            const QString text = unitText(&positions);
            for (const TextSpan &piece : SentenceSpans(text)) {
                ++sentenceNumber;
                // The span of the piece without the blanks at its ends: positions of the document model.
                qsizetype first = piece.start;
                qsizetype last = piece.end;
                // Drops control characters such as line breaks and bookmark characters along with
                // blanks, which is more than SentenceSpans trims.
                while (first < last && text.at(first) <= u' ')
                    ++first;
                while (last > first && text.at(last - 1) <= u' ')
                    --last;
                if (last - first <= 2)
                    continue;   // counted, never searched
                const int from = positions[size_t(first)];
                // Taken from the last kept character plus one, because positions may jump between
                // characters and last can equal the text's length, where no character stands.
                const int to = positions[size_t(last - 1)] + 1;
                if (uncodedOnly && OverlapsCodedRange(from, to, paragraphs.rangeText(from, to), codedRanges))
                    continue;
                // The search sees the piece as cut, outer blanks included; only the locator uses
                // the trimmed span.
                const QString sentence = text.mid(piece.start, piece.size());
                int count = 0;
                QString clean;
                if (!isHit(sentence, count, clean))
                    continue;
                // The sentence is stored relative to its paragraph: with the paragraph at 100, a
                // sentence from 112 to 130 gives offset 12 and length 18.
                HitLocator locator{RetrievalUnit::Sentence, m_record, variable, paragraph, from - paragraphStart,
                                   to - from, {}};
                addHit(locator, variable, QString::number(sentenceNumber), count, clean, highlighted(clean));
            }
        });
    }

    void scanCodedSegments(const QString &variable)
    {
        QSet<QString> seen;
        const QSet<QString> visible(m_visibleNames.cbegin(), m_visibleNames.cend());
        for (const TextMark &mark : ListMarks(&m_document, MarkKind::Bookmark)) {
            // A name that repeats is one coding: its first mark is the one its locator selects.
            if (seen.contains(mark.name) || !visible.contains(mark.name))
                continue;
            seen.insert(mark.name);
            // The code is what stands before the first colon, so "PEACE:1" gives "PEACE"; a
            // bookmark without a colon is no coding and is passed over.
            const qsizetype colon = mark.name.indexOf(u':');
            if (colon < 0)
                continue;
            const QString code = mark.name.left(colon);
            if (m_request.selectedCodesOnly && !m_selectedCodes.contains(code.toUpper()))
                continue;
            const QString text = WithoutMarkCharacters(MarkText(&m_document, mark));
            int count = 0;
            QString clean;
            if (!isHit(text, count, clean))
                continue;
            // The locator keeps the full mark name, since several segments can carry the same
            // code.
            HitLocator locator{RetrievalUnit::CodedSegments, m_record, variable, 0, 0, 0, mark.name};
            addHit(locator, variable, code, count, clean, highlighted(clean));
        }
    }

    void addHit(const HitLocator &locator, const QString &variable, const QString &unitLabel, int count,
                const QString &cleanText, const QString &shownText)
    {
        // Read once per case, at its first hit, and reused for the later ones; beginCase clears
        // the flag.
        if (!m_caseValuesRead) {
            m_caseValuesRead = true;
            m_description = m_cases.description();
        }
        RetrievalHit hit;
        hit.locator = locator;
        hit.text = cleanText;
        hit.cells.reserve(m_request.columns.size());
        for (size_t i = 0; i < m_columnKinds.size(); ++i) {
            switch (m_columnKinds[i]) {
            case int(HitColumn::CaseNumber):
                hit.cells.append(QString::number(m_record));
                break;
            case int(HitColumn::Case):
                hit.cells.append(m_description);
                break;
            case int(HitColumn::Variable):
                hit.cells.append(variable);
                break;
            case int(HitColumn::Paragraph):
            case int(HitColumn::Sentence):
            case int(HitColumn::Segment):
                hit.cells.append(unitLabel);
                break;
            case int(HitColumn::HitCount):
                hit.cells.append(QString::number(count));
                break;
            case int(HitColumn::Text):
                // The marked text is kept once, the text read off it, where its markup can be taken off
                // again (a text that holds "<B>" of its own keeps both).
                if (hit.markedCell < 0 && shownText != cleanText && StripBold(shownText) == cleanText) {
                    // Taken before the append below, so it is the index of the cell about to be
                    // added. "no <B>war</B>" strips to "no war" and replaces the separate text; a
                    // second Text column leaves this index alone.
                    hit.markedCell = int(hit.cells.size());
                    hit.text.clear();
                }
                hit.cells.append(shownText);
                break;
            default:
                // A column of no built-in kind is taken as the name of a variable, whose value is
                // the same for all hits of the case.
                hit.cells.append(variableValue(m_request.columns.at(qsizetype(i))));
                break;
            }
        }
        m_result.hits.append(std::move(hit));
    }

    QString variableValue(const QString &variable)
    {
        const auto it = m_variableValues.constFind(variable);
        if (it != m_variableValues.cend())
            return *it;
        // A key that is no variable title gives an empty cell. That result is cached too, so the
        // lookup runs once per case and column name.
        const QString value = IsVariableTitle(variable) ? m_cases.variableText(variable) : QString();
        m_variableValues.insert(variable, value);
        return value;
    }

    const TextRetrievalRequest &m_request;
    RetrievalCaseSource &m_cases;
    TextRetrievalResult &m_result;
    CompiledSearch m_search;
    // Overwritten by each loadModel. ModelParagraphs only refers to it, so no other document may
    // be loaded while its paragraphs are being visited.
    QTextDocument m_document;
    std::vector<int> m_columnKinds;
    QSet<QString> m_selectedCodes;
    // Belongs to the document being scanned and is filled anew for each one that needs it.
    QStringList m_visibleNames;
    int m_record = 0;
    bool m_caseValuesRead = false;
    QString m_description;
    QHash<QString, QString> m_variableValues;
};

} // namespace

TextRetrievalResult RunTextRetrieval(const TextRetrievalRequest &request, RetrievalCaseSource &cases,
                                     const std::function<bool(int done, int total)> &progress)
{
    TextRetrievalResult result;
    Scan scan(request, cases, result);
    // An unreadable expression ends here with prepared false, the message set and no case visited.
    // A run stopped through progress returns the hits found so far with stopped set.
    if (!scan.prepare())
        return result;
    scan.run(progress);
    return result;
}
