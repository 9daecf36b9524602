#include "analysis/coding_frequency.h"

#include "analysis/case_walk.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/flat_document.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/rtl/markers.h"
#include "platform/rtl/num_text.h"
#include "platform/table/dbf_table.h"
#include "store/coding/area_geometry.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/coding/mark_layout.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// How far into a gap between two coded ranges the first look goes: a gap that holds anything but word
// characters separates the words on either side, and that shows within a few characters.
constexpr int GapProbe = 16;

QString codeOfMark(const QString &markName)
{
    const qsizetype colon = markName.indexOf(u':');
    return colon < 0 ? QString() : markName.left(colon);
}

// The names the coder may see, as a set (a name holds everything the access test reads).
QSet<QString> visibleNames(const QStringList &names, const FrequencyScope &scope)
{
    QStringList allowed = names;
    CheckCodeListAccess(allowed, scope.coder, scope.viewOthers);
    return QSet<QString>(allowed.cbegin(), allowed.cend());
}

// Whether the text between two coded ranges leaves the words at its ends joined: it holds nothing but
// word characters and the characters of mark objects, so that letters put around it make one word.
bool onlyWordCharacters(const QString &text)
{
    return CountTextWords(u'a' + text + u'a') == 1;
}

// textOf(from, to) gives the text of a range as PlainTextOfRange reads it, from the document model or from
// a document read flat: both count alike.
template <typename TextOfRange>
bool gapJoinsWords(const TextOfRange &textOf, int from, int to)
{
    const int probeEnd = std::min(to, from + GapProbe);
    if (!onlyWordCharacters(textOf(from, probeEnd)))
        return false;
    return probeEnd == to || onlyWordCharacters(textOf(from, to));
}

template <typename TextOfRange>
int coveredWords(const TextOfRange &textOf, const QList<std::pair<int, int>> &ranges)
{
    QString text;
    int previousEnd = -1;
    for (const auto &[from, to] : ranges) {
        if (to <= from)
            continue;
        if (previousEnd >= 0 && !gapJoinsWords(textOf, previousEnd, from))
            text += u'\n';
        text += textOf(from, to);
        previousEnd = to;
    }
    return CountTextWords(text);
}

// The words of a document read flat, counted by CountTextWords' rule from sums over its positions rather
// than from the text of each range: every range costs the same however long it is. Each position is passed
// over (a mark object, the last paragraph's end, U+FFFC, which the plain text leaves out or CountTextWords
// skips), a word character, or anything else, which ends a word (a paragraph end and a line break read as
// CR LF). A word starts at a word character whose last position before it that is not passed over is no
// word character. Surrogates join two positions into one character: a text holding any is counted from
// its text instead.
class FlatWords
{
public:
    bool read(const QString &characters)
    {
        const qsizetype size = characters.size();
        m_kind.resize(size_t(size));
        m_starts.resize(size_t(size) + 1);
        m_breaks.resize(size_t(size) + 1);
        const std::array<Kind, 256> &latin = latinKinds();
        const char16_t *chars = reinterpret_cast<const char16_t *>(characters.constData());
        Kind *kinds = m_kind.data();
        int *startsAt = m_starts.data();
        int *breaksAt = m_breaks.data();
        int starts = 0;
        int breaks = 0;
        bool inWord = false;
        // The last position, the last paragraph's end, is passed over.
        const qsizetype last = size - 1;
        for (qsizetype i = 0; i < last; ++i) {
            startsAt[i] = starts;
            breaksAt[i] = breaks;
            const char16_t c = chars[i];
            Kind kind;
            if (c < 256) {
                kind = latin[c];
            } else {
                if (QChar::isSurrogate(c))
                    return false;
                kind = wideKind(c);
            }
            kinds[i] = kind;
            const bool word = kind == WordCharacter;
            starts += int(word && !inWord);
            breaks += int(kind == Break);
            inWord = word || (inWord && kind == Passed);
        }
        for (qsizetype i = std::max<qsizetype>(last, 0); i <= size; ++i) {
            startsAt[i] = starts;
            breaksAt[i] = breaks;
            if (i < size)
                kinds[i] = Passed;
        }
        return true;
    }

    int documentWords() const { return m_starts.back(); }

    // CoveredWords' count of the merged ranges.
    int coveredWords(const QList<std::pair<int, int>> &ranges) const
    {
        int words = 0;
        bool inWord = false;
        int previousEnd = -1;
        for (const auto &[rangeFrom, rangeTo] : ranges) {
            if (rangeTo <= rangeFrom)
                continue;
            // A gap that holds nothing but word characters and passed positions leaves the words at its
            // ends joined.
            if (previousEnd < 0 || m_breaks[clamped(rangeFrom)] != m_breaks[clamped(previousEnd)])
                inWord = false;
            previousEnd = rangeTo;
            const size_t from = clamped(rangeFrom);
            const size_t to = clamped(rangeTo);
            size_t first = from;
            while (first < to && m_kind[first] == Passed)
                ++first;
            if (first == to)
                continue;
            int count = m_starts[to] - m_starts[from];
            if (m_kind[first] == WordCharacter) {
                // The range's first character starts a word as the text before it in the ranges has it.
                const int startsHere = m_starts[first + 1] - m_starts[first];
                count += (inWord ? 0 : 1) - startsHere;
            }
            words += count;
            size_t last = to - 1;
            while (m_kind[last] == Passed)
                --last;
            inWord = m_kind[last] == WordCharacter;
        }
        return words;
    }

private:
    enum Kind : quint8 { Passed, WordCharacter, Break };

    size_t clamped(int position) const { return size_t(std::clamp<qsizetype>(position, 0, qsizetype(m_kind.size()))); }

    // CountTextWords decides each character on its own: it is asked once for each of the first 256, the
    // mark objects' characters 2 and 3 passed over.
    static const std::array<Kind, 256> &latinKinds()
    {
        static const auto kinds = [] {
            std::array<Kind, 256> table{};
            for (int i = 0; i < 256; ++i) {
                const QChar ch = QChar(char16_t(i));
                table[size_t(i)] = CountTextWords(QStringView(&ch, 1)) == 1 ? WordCharacter : Break;
            }
            table[Marker::BookmarkStart.unicode()] = Passed;
            table[Marker::BookmarkEnd.unicode()] = Passed;
            return table;
        }();
        return kinds;
    }

    static Kind wideKind(char16_t c)
    {
        if (c == QChar::ObjectReplacementCharacter)
            return Passed;
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return Break;
        const QChar ch(c);
        return CountTextWords(QStringView(&ch, 1)) == 1 ? WordCharacter : Break;
    }

    std::vector<Kind> m_kind;
    std::vector<int> m_starts;   // words started before each position
    std::vector<int> m_breaks;   // positions before each one that end a word
};

// The codings of a document from its bookmarks (in the order of their starts), so that each code's ranges
// merge as they come. documentWords() and coveredWords(ranges) count as DocumentWords and CoveredWords do.
template <typename DocumentWordsOf, typename CoveredWordsOf>
DocumentCodings codingsOfMarks(const QList<TextMark> &marks, const DocumentWordsOf &documentWords,
                               const CoveredWordsOf &coveredWordsOf, const FrequencyScope &scope, bool coverage)
{
    DocumentCodings codings;
    QStringList names;
    names.reserve(marks.size());
    for (const TextMark &mark : marks)
        names.append(mark.name);
    const QSet<QString> visible = visibleNames(names, scope);
    QHash<QString, QList<std::pair<int, int>>> rangesOfCode;   // upper-case code -> ranges
    bool holdsCodings = false;
    for (const TextMark &mark : marks) {
        holdsCodings = holdsCodings || IsCodeListCodingName(mark.name);
        if (!visible.contains(mark.name))
            continue;
        const QString code = codeOfMark(ApplyVirtualGroup(mark.name, scope.virtualGroups));
        codings.codes.append(code);
        // The end object stands after the last coded character: the range ends there, so that character
        // is counted.
        if (coverage && !scope.hiddenCodes.contains(codeOfMark(mark.name)))
            rangesOfCode[code.toUpper()].append({mark.textStart(), mark.endPos});
    }
    if (!coverage || !holdsCodings)
        return codings;
    codings.documentWords = documentWords();
    for (auto it = rangesOfCode.cbegin(); it != rangesOfCode.cend(); ++it)
        codings.covered.insert(it.key(), coveredWordsOf(MergeCodedRanges(it.value())));
    return codings;
}

auto modelText(const QTextDocument *document)
{
    return [document](int from, int to) { return PlainTextOfRange(document, from, to); };
}

QString oneDecimal(double value)
{
    return NormalizeDecimalSeparators(QString::number(value, 'f', 1), LocaleDecimalSeparator());
}

} // namespace

QList<FrequencyCode> FrequencyCodes(const CodebookModel &codebook, bool all, const QStringList &ticked)
{
    QList<FrequencyCode> codes;
    for (int i = 0; i < codebook.count(); ++i) {
        const CodebookItem &item = codebook.item(i);
        if (item.state != 2 && item.state != 4 && item.state != 6)
            continue;
        if (!all && !ticked.contains(item.text))
            continue;
        const int parent = codebook.parent(i);
        codes.append({parent < 0 ? u"\\"_s : codebook.path(parent), item.text, item.columns.at(DescriptionColumn)});
    }
    return codes;
}

DocumentCodings StoredDocumentCodings(const QByteArray &stored, const FrequencyScope &scope)
{
    DocumentCodings codings;
    if (!stored.contains("bkmkstart"))
        return codings;
    QStringList names;
    GetBookmarkNames(stored, names);
    CheckCodeListAccess(names, scope.coder, scope.viewOthers);
    for (const QString &name : std::as_const(names))
        codings.codes.append(codeOfMark(ApplyVirtualGroup(name, scope.virtualGroups)));
    return codings;
}

int CoveredWords(const QTextDocument *document, const QList<std::pair<int, int>> &ranges)
{
    return coveredWords(modelText(document), ranges);
}

int DocumentWords(const QTextDocument *document)
{
    return CountTextWords(PlainTextOfRange(document, 0, document->characterCount()));
}

DocumentCodings TextDocumentCodings(const QTextDocument *document, const FrequencyScope &scope, bool coverage)
{
    return codingsOfMarks(
        ListMarks(document, MarkKind::Bookmark), [document] { return DocumentWords(document); },
        [document](const QList<std::pair<int, int>> &ranges) { return CoveredWords(document, ranges); }, scope,
        coverage);
}

DocumentCodings TextDocumentCodings(const FlatDocument &document, const FrequencyScope &scope, bool coverage)
{
    // The sums are made once, for the first count that needs them.
    std::optional<bool> summed;
    FlatWords words;
    const auto sums = [&] {
        if (!summed)
            summed = words.read(document.characters);
        return *summed;
    };
    const auto textOf = [&document](int from, int to) { return document.plainTextOfRange(from, to); };
    return codingsOfMarks(
        document.bookmarks,
        [&] { return sums() ? words.documentWords() : CountTextWords(textOf(0, document.characterCount())); },
        [&](const QList<std::pair<int, int>> &ranges) {
            return sums() ? words.coveredWords(ranges) : coveredWords(textOf, ranges);
        },
        scope, coverage);
}

DocumentCodings PictureCodings(const QStringList &lines, const FrequencyScope &scope, bool coverage)
{
    DocumentCodings codings;
    codings.picture = true;
    if (lines.isEmpty())
        return codings;
    // A size that is missing or not positive gives the picture no surface, never a negative one.
    const int width = TabFieldInt(lines.first(), 2, 0);
    const int height = TabFieldInt(lines.first(), 3, 0);
    codings.pictureKiloPixels = width > 0 && height > 0 ? double(width) * height / 1000 : 0;

    QStringList names = lines;
    GBookmarkGetList(names);
    const QSet<QString> visible = visibleNames(names, scope);
    // The area lines the coder sees, under their virtual groups' names; hidden codes cover nothing.
    QStringList shown{lines.first()};
    QStringList shownCodes;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!IsAreaCodingLine(line))
            continue;
        const QString mark = AreaMarkOf(line);
        if (!visible.contains(mark))
            continue;
        const QString grouped = ApplyVirtualGroup(mark, scope.virtualGroups);
        const QString code = codeOfMark(grouped);
        codings.codes.append(code);
        if (coverage && !scope.hiddenCodes.contains(codeOfMark(mark))) {
            shown.append(AreaCodingLine(GetRectangle(line), grouped));
            if (!shownCodes.contains(code))
                shownCodes.append(code);
        }
    }
    for (const QString &code : std::as_const(shownCodes)) {
        if (!code.isEmpty())
            codings.covered[code.toUpper()] += GetCodePixels(code, shown);
    }
    return codings;
}

FrequencyCounter::FrequencyCounter(const QList<FrequencyCode> &codes)
{
    m_rows.reserve(codes.size());
    for (const FrequencyCode &code : codes) {
        m_rowsOfCode[code.code.toUpper()].append(int(m_rows.size()));
        m_rows.append({code});
    }
}

void FrequencyCounter::addCase(const QList<DocumentCodings> &documents)
{
    ++m_totals.cases;
    QSet<int> rowsOfCase;
    for (const DocumentCodings &document : documents) {
        for (const QString &code : document.codes) {
            ++m_totals.codings;
            const auto found = m_rowsOfCode.constFind(code.toUpper());
            if (found == m_rowsOfCode.constEnd())
                continue;
            for (const int row : *found) {
                FrequencyRow &r = m_rows[row];
                r.found = true;
                ++r.count;
                if (!rowsOfCase.contains(row)) {
                    rowsOfCase.insert(row);
                    ++r.cases;
                }
            }
        }
        if (document.picture)
            m_totals.kiloPixels += document.pictureKiloPixels;
        else
            m_totals.words += document.documentWords;
        for (auto it = document.covered.cbegin(); it != document.covered.cend(); ++it) {
            if (!(it.value() > 0))
                continue;
            for (const int row : m_rowsOfCode.value(it.key())) {
                if (document.picture)
                    m_rows[row].kiloPixels += it.value();
                else
                    m_rows[row].words += int(it.value());
            }
        }
    }
}

int FrequencyColumnCount(bool coverage, bool pictures)
{
    if (!coverage)
        return PercentCasesColumn + 1;
    return pictures ? PercentImageColumn + 1 : PercentWordsColumn + 1;
}

QStringList FrequencyHeaders(bool coverage, bool pictures)
{
    QStringList headers{QCoreApplication::translate("CodingFrequency", "Category"),
                        QCoreApplication::translate("CodingFrequency", "Code"),
                        QCoreApplication::translate("CodingFrequency", "Description"),
                        QCoreApplication::translate("CodingFrequency", "Count"),
                        QCoreApplication::translate("CodingFrequency", "% Codes"),
                        QCoreApplication::translate("CodingFrequency", "Cases"),
                        QCoreApplication::translate("CodingFrequency", "% Cases"),
                        QCoreApplication::translate("CodingFrequency", "Nb Words"),
                        QCoreApplication::translate("CodingFrequency", "% Words"),
                        QCoreApplication::translate("CodingFrequency", "k-Pixels"),
                        QCoreApplication::translate("CodingFrequency", "% Image")};
    return headers.mid(0, FrequencyColumnCount(coverage, pictures));
}

QList<QStringList> FrequencyCells(const FrequencyCounter &counter, bool coverage, bool pictures)
{
    const int columns = FrequencyColumnCount(coverage, pictures);
    const FrequencyTotals &totals = counter.totals();
    QList<QStringList> cells;
    cells.reserve(counter.rows().size());
    for (const FrequencyRow &row : counter.rows()) {
        QStringList line{row.code.category, row.code.code, row.code.description};
        if (row.found) {
            line << QString::number(row.count) << PercentText(row.count, totals.codings, 1)
                 << QString::number(row.cases) << PercentText(row.cases, totals.cases, 1);
            if (coverage)
                line << QString::number(row.words) << PercentText(row.words, totals.words, 1);
            if (coverage && pictures)
                line << oneDecimal(row.kiloPixels) << PercentText(row.kiloPixels, totals.kiloPixels, 1);
        }
        while (line.size() < columns)
            line.append(QString());
        cells.append(line);
    }
    return cells;
}

CodingFrequencyResult RunCodingFrequency(FrequencyCounter &counter, const CodingFrequencySetup &setup)
{
    CodingFrequencyResult result;
    if (!setup.table || !setup.table->isOpen())
        return result;
    DbfTable &table = *setup.table;
    const QList<std::pair<FrequencyDocument, int>> fields = DocumentFields(table, setup.documents);
    RichTextDocument scratch;
    const CaseWalkResult walked = WalkCases(table, setup.progress, [&] {
        const qsizetype damagedBefore = table.readErrors().size();
        bool caseError = false;
        QList<DocumentCodings> documents;
        for (const auto &[document, field] : std::as_const(fields)) {
            if (document.picture) {
                const QString reference = table.asString(field);
                if (!reference.startsWith(u"IMG="_s) || !setup.readAreas)
                    continue;
                const QStringList lines = setup.readAreas(reference);
                // A reference whose picture is gone: its codings cannot be counted.
                if (lines.isEmpty()) {
                    caseError = true;
                    continue;
                }
                documents.append(PictureCodings(lines, setup.scope, setup.coverage));
                continue;
            }
            const QByteArray stored = table.blob(field);
            if (!stored.contains("bkmkstart"))
                continue;
            if (!setup.coverage) {
                documents.append(StoredDocumentCodings(stored, setup.scope));
                continue;
            }
            ++result.documentsRead;
            // Most documents are read flat; those holding what only the document model lays out are read
            // into it.
            if (const std::optional<FlatDocument> flat = ReadFlatDocument(stored)) {
                documents.append(TextDocumentCodings(*flat, setup.scope, true));
                continue;
            }
            ++result.documentsModelled;
            const RtfReadResult read = LoadDocument(&scratch, stored, DocumentFormat::Auto);
            if (!read.ok) {
                caseError = true;
                continue;
            }
            // What could be read is counted; the case is reported all the same.
            if (!read.complete)
                caseError = true;
            documents.append(TextDocumentCodings(&scratch, setup.scope, true));
        }
        if (table.readErrors().size() > damagedBefore)
            caseError = true;
        counter.addCase(documents);
        if (caseError)
            ++result.casesWithErrors;
    });
    result.stopped = walked.stopped;
    result.error = walked.error;
    return result;
}
