/*
 * Turns hit locators into tab-separated text and back, and gives a hit's plain text. The text does
 * not name its unit, so the reader must be given the unit it was written with. Writing checks
 * nothing; reading rejects any text whose fields do not fit the unit.
 */
#include "analysis/retrieval_hit.h"

#include "store/text/text_routines.h"

using namespace Qt::StringLiterals;

namespace {

// Text that is no whole number, does not fit an int or lies below minimum gives nothing.
std::optional<int> ReadNumber(QStringView text, int minimum)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < minimum)
        return std::nullopt;
    return value;
}

} // namespace

// The range test relies on the unit codes being contiguous, with Documents lowest and
// CodedSegments highest.
std::optional<RetrievalUnit> RetrievalUnitFromCode(int code)
{
    if (code < int(RetrievalUnit::Documents) || code > int(RetrievalUnit::CodedSegments))
        return std::nullopt;
    return RetrievalUnit(code);
}

// A sentence in record 12, variable MEMO, paragraph 3, offset 40, length 25 gives these five
// values in that order, with a tab between them.
QString HitLocatorText(const HitLocator &locator)
{
    QString text = QString::number(locator.recordNumber);
    switch (locator.unit) {
    case RetrievalUnit::Documents:
        break;
    case RetrievalUnit::Paragraphs:
        text += u'\t' + locator.variable + u'\t' + QString::number(locator.paragraph);
        break;
    case RetrievalUnit::Sentence:
        text += u'\t' + locator.variable + u'\t' + QString::number(locator.paragraph) + u'\t'
                + QString::number(locator.offset) + u'\t' + QString::number(locator.length);
        break;
    case RetrievalUnit::CodedSegments:
        text += u'\t' + locator.variable + u'\t' + locator.markName;
        break;
    }
    return text;
}

std::optional<HitLocator> ParseHitLocator(const QString &text, RetrievalUnit unit)
{
    HitLocator locator;
    locator.unit = unit;
    // The mark name is the rest of the text: it is kept whole whatever it holds.
    const QStringList fields = unit == RetrievalUnit::CodedSegments ? QStringList{text.section(u'\t', 0, 0),
                                                                                  text.section(u'\t', 1, 1),
                                                                                  text.section(u'\t', 2)}
                                                                    : text.split(u'\t');
    // Indexed by the unit code, so the order must follow the enum. The exact count keeps the field
    // accesses below in range; a coded segment always yields three fields, so its missing ones
    // show up as empty.
    static constexpr int FieldCounts[] = {1, 3, 5, 3};
    if (fields.size() != FieldCounts[int(unit)])
        return std::nullopt;
    const std::optional<int> record = ReadNumber(fields.at(0), 1);
    if (!record)
        return std::nullopt;
    locator.recordNumber = *record;
    if (unit == RetrievalUnit::Documents)
        return locator;
    locator.variable = fields.at(1);
    if (locator.variable.isEmpty())
        return std::nullopt;
    if (unit == RetrievalUnit::CodedSegments) {
        locator.markName = fields.at(2);
        if (locator.markName.isEmpty())
            return std::nullopt;
        return locator;
    }
    const std::optional<int> paragraph = ReadNumber(fields.at(2), 1);
    if (!paragraph)
        return std::nullopt;
    locator.paragraph = *paragraph;
    if (unit == RetrievalUnit::Paragraphs)
        return locator;
    const std::optional<int> offset = ReadNumber(fields.at(3), 0);
    const std::optional<int> length = ReadNumber(fields.at(4), 0);
    if (!offset || !length)
        return std::nullopt;
    locator.offset = *offset;
    locator.length = *length;
    return locator;
}

QString RetrievalHit::unitText() const
{
    // A valid marked cell takes precedence over text; an index outside the cells falls back to it.
    if (markedCell >= 0 && markedCell < cells.size())
        return StripBold(cells.at(markedCell));
    return text;
}
