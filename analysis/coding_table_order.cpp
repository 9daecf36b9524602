#include "analysis/coding_table_order.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The position after the bold markup that starts at a position (the position itself when none does).
qsizetype SkipMarkup(QStringView text, qsizetype at)
{
    while (at < text.size() && text.at(at) == u'<') {
        if (text.sliced(at).startsWith(u"<B>"))
            at += 3;
        else if (text.sliced(at).startsWith(u"</B>"))
            at += 4;
        else
            break;
    }
    return at;
}

char16_t Folded(QChar c)
{
    return char16_t(QChar::toCaseFolded(char32_t(c.unicode())));
}

// A digit of the radix sort: the next sixteen folded code units of a text (0 where it has ended) and how many
// of them the text had. (units, count) compare as the texts do: where the units differ, as the first unit
// that differs; where they are equal, the text that ended first comes first. A digit is that long because
// reading a text costs a trip to memory far more than a code unit costs: most texts are told apart by their
// first digit.
constexpr int UnitsPerWord = 4;
constexpr int WordsPerDigit = 4;
constexpr int UnitsPerDigit = UnitsPerWord * WordsPerDigit;
// How many texts ahead a reading asks for the part of a text it will read.
constexpr std::size_t PrefetchDistance = 16;
// The progress is told after this many texts are read.
constexpr std::size_t TextsPerProgress = 16384;

struct Digit
{
    std::array<std::uint64_t, WordsPerDigit> units{};
    std::uint32_t row = 0;
    std::uint8_t count = 0;

    bool sameAs(const Digit &other) const { return units == other.units && count == other.count; }
    bool operator<(const Digit &other) const
    {
        return units != other.units ? units < other.units : count < other.count;
    }
};

} // namespace

int ComparePlainTexts(QStringView a, QStringView b)
{
    const qsizetype xs = a.size();
    const qsizetype ys = b.size();
    qsizetype i = 0;
    qsizetype j = 0;
    for (;;) {
        if (i < xs && a.at(i) == u'<')
            i = SkipMarkup(a, i);
        if (j < ys && b.at(j) == u'<')
            j = SkipMarkup(b, j);
        if (i == xs || j == ys)
            return (i == xs ? 0 : 1) - (j == ys ? 0 : 1);
        if (a.at(i) != b.at(j)) {
            const char16_t p = Folded(a.at(i));
            const char16_t q = Folded(b.at(j));
            if (p != q)
                return p < q ? -1 : 1;
        }
        ++i;
        ++j;
    }
}

std::optional<QList<int>> PlainTextPlaces(qsizetype textCount, const std::function<QStringView(qsizetype)> &text,
                                          const std::function<bool(qsizetype done, qsizetype total)> &progress)
{
    const std::size_t count = std::size_t(std::max<qsizetype>(textCount, 0));
    // Where each text is read on from: the digits taken so far are its beginning.
    std::vector<std::uint32_t> read(count, 0);
    std::vector<Digit> digits(count);
    // The texts of a group are known equal (or alone): a place starts there.
    std::vector<bool> groupStarts(count, false);

    const auto takeDigit = [&](Digit &digit) {
        const QStringView view = text(qsizetype(digit.row));
        qsizetype at = read[digit.row];   // a text holds fewer code units than 2^32
        digit.count = 0;
        for (std::uint64_t &word : digit.units) {
            word = 0;
            for (int unit = 0; unit < UnitsPerWord; ++unit) {
                if (at < view.size() && view.at(at) == u'<')
                    at = SkipMarkup(view, at);
                word <<= 16;
                if (at < view.size()) {
                    word |= Folded(view.at(at));
                    ++digit.count;
                    ++at;
                }
            }
        }
        read[digit.row] = std::uint32_t(at);
    };
    // Reads the next digit of the texts of digits from begin to end. The texts lie all over memory: the part
    // of a text some digits on is asked for while this one is read, so that the trips to memory overlap.
    const auto takeDigits = [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            if (i + PrefetchDistance < end) {
                const std::uint32_t ahead = digits[i + PrefetchDistance].row;
                __builtin_prefetch(text(qsizetype(ahead)).data() + read[ahead]);
            }
            takeDigit(digits[i]);
        }
    };

    // The first digit of every text, in pieces between which the progress is told.
    for (std::size_t row = 0; row < count; ++row)
        digits[row].row = std::uint32_t(row);
    for (std::size_t begin = 0; begin < count; begin += TextsPerProgress) {
        if (progress && !progress(qsizetype(begin), qsizetype(count)))
            return std::nullopt;
        takeDigits(begin, std::min(count, begin + TextsPerProgress));
    }
    std::sort(digits.begin(), digits.end());

    // Ranges of texts equal in every digit taken so far, each to be sorted by its next digit.
    std::vector<std::pair<std::size_t, std::size_t>> pending;
    const auto splitRuns = [&](std::size_t begin, std::size_t end) {
        for (std::size_t run = begin; run < end;) {
            std::size_t next = run + 1;
            while (next < end && digits[next].sameAs(digits[run]))
                ++next;
            if (next - run == 1 || digits[run].count < UnitsPerDigit)
                groupStarts[run] = true;   // alone, or texts that ended together: equal
            else
                pending.emplace_back(run, next);
            run = next;
        }
    };
    splitRuns(0, count);
    while (!pending.empty()) {
        const auto [begin, end] = pending.back();
        pending.pop_back();
        takeDigits(begin, end);
        const auto first = digits.begin() + std::ptrdiff_t(begin);
        const auto last = digits.begin() + std::ptrdiff_t(end);
        // Texts repeated many times give ranges of one digit: no sort for them.
        if (!std::is_sorted(first, last))
            std::sort(first, last);
        splitRuns(begin, end);
    }

    QList<int> places(qsizetype(count), 0);
    int place = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (groupStarts[i])
            place = int(i);
        places[digits[i].row] = place;
    }
    return places;
}
