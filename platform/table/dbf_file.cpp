/*
 * Translates between the bytes of a DBF table and Qt values, on buffers the caller supplies. A
 * DbfLayout comes from ParseDbfHeader for an existing table or from LayoutNewTable for a new one,
 * and the header and record functions work from its offsets, widths and bit numbers. Writing goes
 * through CoerceFieldValue, which gives a value the field's type, and then EncodeInlineField;
 * reading goes through DecodeInlineField, with FieldValueText for display. Memo fields hold just a
 * block number in the record, handled by MemoBlockOf and SetMemoBlock. NULL and length bits of
 * different fields share the bytes of _NullFlags, so changes there must leave the neighbouring
 * bits alone.
 */
#include "platform/table/dbf_file.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/rtl.h"
#include "platform/table/table_dates.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions of this file a tr() whose messages are translated under the context
// DbfTable.
struct DbfTableText
{
    Q_DECLARE_TR_FUNCTIONS(DbfTable)
};

// Put together byte by byte, low byte first, so neither alignment nor the machine's byte order
// matters: 0x41 0x01 gives 0x0141, which is 321. The cast to an unsigned byte keeps values from
// 0x80 up from being sign-extended.
std::uint16_t readU16(const char *p)
{
    return std::uint16_t(std::uint8_t(p[0]) | (std::uint8_t(p[1]) << 8));
}

std::uint32_t readU32(const char *p)
{
    return std::uint32_t(std::uint8_t(p[0])) | (std::uint32_t(std::uint8_t(p[1])) << 8)
           | (std::uint32_t(std::uint8_t(p[2])) << 16) | (std::uint32_t(std::uint8_t(p[3])) << 24);
}

void writeU16(char *p, std::uint16_t v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}

void writeU32(char *p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

// Yields a name for Qt's converters, or nullptr where Windows-1252 applies. A name that Qt turns
// out not to support is dealt with in the TableTextCodec constructor.
const char *codePageName(int mark)
{
    switch (mark) {
    case 0x01: return "IBM437";
    case 0x02: return "IBM850";
    case 0x04: return "macintosh";
    case 0x64: return "IBM852";
    case 0x65: return "IBM865";
    case 0x66: return "IBM866";
    case 0x67: return "IBM861";
    case 0x6A: return "ibm-737";
    case 0x6B: return "IBM857";
    case 0x78: return "Big5";
    case 0x79: return "windows-949";
    case 0x7A: return "GBK";
    case 0x7B: return "Shift_JIS";
    case 0x7C: return "windows-874";
    case 0x7D: return "windows-1255";
    case 0x7E: return "windows-1256";
    case 0xC8: return "windows-1250";
    case 0xC9: return "windows-1251";
    case 0xCA: return "windows-1254";
    case 0xCB: return "windows-1253";
    case 0xCC: return "windows-1257";
    default: return nullptr;   // 0x03, 0x57 and marks we do not know read as Windows-1252
    }
}

bool knownVersion(std::uint8_t v)
{
    switch (v) {
    case 0x03: case 0x30: case 0x31: case 0x32: case 0x83: case 0x8B: case 0xCB: case 0xF5: case 0xFB:
        return true;
    default:
        return false;
    }
}

// Numbers as the engine writes them in text: no exponent for the numbers people type, no "-0".
QString numberText(double value)
{
    // Negative zero compares equal to zero, so it is caught here and loses its sign.
    if (value == 0)
        return u"0"_s;
    // Whole numbers below 1e15 are exact in a double and fit a qint64, so they print with all
    // their digits. The 15 significant digits used for the rest hide binary noise: 0.1 + 0.2
    // prints as 0.3.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    QString out = QString::number(value, 'g', 15);
    return out;
}

bool parseNumber(const QString &raw, double *out)
{
    QString t = raw.trimmed();
    // A comma is the decimal sign only when there is no dot: "3,5" gives 3.5 and "1,234" gives
    // 1.234, while "1,234.5" keeps its comma and is refused.
    if (t.contains(u',') && !t.contains(u'.'))
        t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// No value means the text is neither a yes nor a no, which CoerceFieldValue reports as an error
// instead of taking it for false.
std::optional<bool> parseLogical(const QString &raw)
{
    const QString t = raw.trimmed().toUpper();
    if (t == u"T"_s || t == u"TRUE"_s || t == u".T."_s || t == u"Y"_s || t == u"YES"_s || t == u"1"_s)
        return true;
    if (t == u"F"_s || t == u"FALSE"_s || t == u".F."_s || t == u"N"_s || t == u"NO"_s || t == u"0"_s)
        return false;
    return std::nullopt;
}

// Visual FoxPro date-time: Julian day number and milliseconds since midnight.
QDateTime decodeDateTime(const char *p)
{
    const std::uint32_t day = readU32(p);
    std::uint32_t msecs = readU32(p + 4);
    if (day == 0)
        return {};
    // xBase dates run from the year 1 to 9999; a day number outside is damage.
    const QDate date = QDate::fromJulianDay(qint64(day));
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return {};
    // A day has 86,400,000 milliseconds; a count at or past that becomes 23:59:59.999, so the date
    // is kept and the time does not wrap round to midnight.
    if (msecs >= 86400000u)
        msecs = 86399999u;
    return QDateTime(date, QTime(0, 0).addMSecs(int(msecs)));
}

void encodeDateTime(char *p, const QDateTime &value)
{
    // Eight zero bytes make day 0, which decodeDateTime and DecodeInlineField read back as no
    // date-time.
    if (!value.isValid()) {
        std::memset(p, 0, 8);
        return;
    }
    writeU32(p, std::uint32_t(value.date().toJulianDay()));
    writeU32(p + 4, std::uint32_t(value.time().msecsSinceStartOfDay()));
}

// The length in use of a V or Q field. A clear bit means the value fills the field; a set bit
// means the field's last byte holds the length. "abc" in a field of 10 has its bit set and 3 in
// byte 9.
int varLengthOf(const DbfLayout &layout, const TableField &field, const char *record)
{
    if (field.varLengthBit < 0 || layout.nullFlagsField < 0)
        return field.width;
    const TableField &flags = layout.fields.at(layout.nullFlagsField);
    const std::uint8_t byte = std::uint8_t(record[flags.offset + field.varLengthBit / 8]);
    if (!(byte & (1u << (field.varLengthBit % 8))))
        return field.width;
    // The last byte is itself taken by the length, so a short value has at most width - 1 bytes.
    // The limit also keeps a damaged length from reaching into the next field.
    return std::min<int>(std::uint8_t(record[field.offset + field.width - 1]), field.width - 1);
}

// The counterpart of varLengthOf. Call it after the field's bytes are written: for a short value
// it puts the length over the last byte, which an later fill would wipe out.
void setVarLength(const DbfLayout &layout, const TableField &field, char *record, int length)
{
    if (field.varLengthBit < 0 || layout.nullFlagsField < 0)
        return;
    const TableField &flags = layout.fields.at(layout.nullFlagsField);
    char &byte = record[flags.offset + field.varLengthBit / 8];
    const std::uint8_t mask = std::uint8_t(1u << (field.varLengthBit % 8));
    if (length >= field.width) {
        byte = char(std::uint8_t(byte) & ~mask);
    } else {
        byte = char(std::uint8_t(byte) | mask);
        record[field.offset + field.width - 1] = char(length);
    }
}

// Writes the empty form of a field and leaves its NULL bit to the caller. Text, numbers and dates
// become spaces and a logical becomes the blank of an unknown one. The types under default become
// zeros, so a blank integer reads as 0 unless its NULL bit is set.
void blankField(const DbfLayout &layout, const TableField &field, char *record)
{
    char *p = record + field.offset;
    if (field.inMemo) {
        // A 4-byte reference is a binary number and a wider one is made of digits. Zeros in the
        // first and spaces in the second both read as block 0, which means no memo.
        if (field.width == 4)
            std::memset(p, 0, 4);
        else
            std::memset(p, ' ', size_t(field.width));
        return;
    }
    switch (field.type) {
    case 'C': case 'N': case 'F': case 'D': case 'V':
        std::memset(p, ' ', size_t(field.width));
        if (field.type == 'V')
            setVarLength(layout, field, record, 0);
        break;
    case 'L':
        *p = ' ';
        break;
    case 'Q':
        std::memset(p, 0, size_t(field.width));
        setVarLength(layout, field, record, 0);
        break;
    default:
        std::memset(p, 0, size_t(field.width));
        break;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------

TableTextCodec::TableTextCodec(int codePageMark)
    : m_mark(codePageMark)
{
    // Mark 0 selects UTF-8. Marks without an entry in codePageName end up as Windows-1252.
    if (codePageMark == 0) {
        m_kind = Kind::Utf8;
    } else if (const char *name = codePageName(codePageMark)) {
        m_kind = Kind::Other;
        m_name = name;
        // Stateless, so each call stands alone: a field cut in the middle of a character leaves
        // nothing behind that would spoil the next field decoded.
        m_decoder = std::make_unique<QStringDecoder>(name, QStringDecoder::Flag::Stateless);
        m_encoder = std::make_unique<QStringEncoder>(name, QStringEncoder::Flag::Stateless);
        // Which names are supported depends on how Qt was built. Without both directions the codec
        // falls back to Windows-1252, so decode and encode stay a matching pair.
        if (!m_decoder->isValid() || !m_encoder->isValid()) {
            m_kind = Kind::Windows1252;
            m_decoder.reset();
            m_encoder.reset();
        }
    } else {
        m_kind = Kind::Windows1252;
    }
}

TableTextCodec::~TableTextCodec() = default;

QString TableTextCodec::decode(const char *data, qsizetype size) const
{
    switch (m_kind) {
    case Kind::Utf8: {
        bool ascii = true;
        for (qsizetype i = 0; i < size; ++i) {
            if (std::uint8_t(data[i]) >= 0x80) {
                ascii = false;
                break;
            }
        }
        // ASCII bytes mean the same in UTF-8 and Latin-1, so such text needs no decoder.
        if (ascii)
            return QString::fromLatin1(data, size);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString out = utf8.decode(QByteArrayView(data, size));
        if (!utf8.hasError())
            return out;
        // One invalid sequence makes the whole value read as Windows-1252, so a lone byte 0xE9
        // appears as "é" and not as a replacement character.
        return DecodeWindows1252(QByteArray(data, size));
    }
    case Kind::Windows1252:
        return DecodeWindows1252(QByteArray(data, size));
    case Kind::Other:
        return m_decoder->decode(QByteArrayView(data, size));
    }
    return {};
}

QByteArray TableTextCodec::encode(const QString &value) const
{
    switch (m_kind) {
    case Kind::Utf8:
        return value.toUtf8();
    case Kind::Windows1252:
        return EncodeWindows1252(value);
    case Kind::Other:
        return m_encoder->encode(value);
    }
    return {};
}

// Lists the characters of the text that the code page cannot hold, once each. The test is a round
// trip: what does not survive encode and decode unchanged is missing. The whole text is tried
// first, so text that fits is settled without going through its characters.
QString TableTextCodec::unmappable(const QString &text) const
{
    if (m_kind == Kind::Utf8 || decode(encode(text)) == text)
        return {};
    QString missing;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is tested as one character, since either half alone would fail in any
        // encoding. The loop's own ++i explains the length - 1 below.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        if (decode(encode(character)) != character && !missing.contains(character))
            missing += character;
    }
    return missing;
}

QString TableTextCodec::name() const
{
    switch (m_kind) {
    case Kind::Utf8:
        return u"UTF-8"_s;
    case Kind::Windows1252:
        return u"windows-1252"_s;
    case Kind::Other:
        return QString::fromLatin1(m_name);
    }
    return {};
}

// Cuts text to a field's width in bytes without leaving part of a character at the end, and
// reports nothing when it does cut.
QByteArray TableTextCodec::encodeFitting(const QString &value, int width) const
{
    QByteArray bytes = encode(value);
    if (bytes.size() <= width)
        return bytes;
    if (m_kind == Kind::Utf8) {
        // The byte at cut is the first one dropped, and it exists because the text is longer than
        // the width. With width 4, "abcé" is five bytes; byte 4 is the second half of "é", so cut
        // moves to 3 and "abc" remains.
        qsizetype cut = width;
        // Step back over continuation bytes to the first byte of the character that does not fit.
        while (cut > 0 && (std::uint8_t(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
        return bytes;
    }
    if (m_kind == Kind::Windows1252)
        return bytes.left(width);
    // Multi-byte code pages: the longest prefix of whole characters that fits.
    qsizetype low = 0;
    // Searches for the number of UTF-16 units to keep. low is a length known to fit, and high is
    // the largest still possible.
    qsizetype high = value.size();
    while (low < high) {
        // Rounded up so that low = mid makes progress: with low 3 and high 4, rounding down would
        // give 3 again and the loop would not end.
        const qsizetype mid = (low + high + 1) / 2;
        // A prefix must not end between the halves of a surrogate pair, so it is tried one unit
        // shorter. The final cut after the loop needs the same step.
        qsizetype end = mid;
        if (end > 0 && end < value.size() && value.at(end - 1).isHighSurrogate())
            --end;
        if (encode(value.left(end)).size() <= width)
            low = mid;
        else
            high = mid - 1;
    }
    qsizetype end = low;
    if (end > 0 && end < value.size() && value.at(end - 1).isHighSurrogate())
        --end;
    return encode(value.left(end));
}

// ---------------------------------------------------------------------------------------------------

bool DbfLayout::hasMemoFields() const
{
    for (const TableField &f : fields) {
        if (f.inMemo)
            return true;
    }
    return false;
}

// Letters are compared after upper-casing, so lower case passes; a digit may not come first ("N2"
// is valid, "2N" is not).
bool IsValidFieldName(const QString &name)
{
    if (name.isEmpty() || name.size() > MaxFieldNameLength)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).toUpper().unicode();
        const bool letter = c >= u'A' && c <= u'Z';
        const bool digit = c >= u'0' && c <= u'9';
        if (!(letter || c == u'_' || (digit && i > 0)))
            return false;
    }
    return true;
}

// Reads a header into a local layout and copies it to the caller's on success only, so a failure
// leaves *layout untouched. headerBytes must hold the whole header, while fileSize is the size of
// the complete file. The checks here are what the record functions rely on: they index a record by
// offset and width without testing again.
bool ParseDbfHeader(const QByteArray &headerBytes, qint64 fileSize, DbfLayout *layout, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (headerBytes.size() < 32 || fileSize < 32)
        return fail(DbfTableText::tr("The file is too short to be a table."));
    const char *h = headerBytes.constData();
    DbfLayout l;
    l.version = std::uint8_t(h[0]);
    if (!knownVersion(l.version))
        return fail(DbfTableText::tr("The file is not a table of a known type (type byte 0x%1).")
                        .arg(int(l.version), 2, 16, QChar(u'0')));
    l.recordCount = readU32(h + 4);
    l.headerLength = readU16(h + 8);
    l.recordLength = readU16(h + 10);
    l.tableFlags = std::uint8_t(h[28]);
    l.codePageMark = std::uint8_t(h[29]);
    // The smallest header is 32 bytes of table data, one field descriptor of 32 and the end mark:
    // 65 bytes.
    if (l.headerLength < 33 + 32 || l.headerLength > fileSize)
        return fail(DbfTableText::tr("The table header is damaged (header length %1).").arg(l.headerLength));
    if (headerBytes.size() < l.headerLength)
        return fail(DbfTableText::tr("The table file is truncated inside its header."));
    // One byte for the deletion mark and at least one for a field.
    if (l.recordLength < 2)
        return fail(DbfTableText::tr("The table header is damaged (record length %1).").arg(l.recordLength));

    // Byte 0 of a record is its deletion mark, so the first field starts at 1.
    int offset = 1;
    int pos = 32;
    QSet<QString> names;
    // Ends at the end mark or where no whole descriptor fits any more, so a header without the
    // mark is still read within its bounds.
    while (pos + 32 <= l.headerLength) {
        const char *d = h + pos;
        if (d[0] == '\r')
            break;
        TableField f;
        int nameLength = 0;
        // The name slot has 11 bytes and may be filled without a closing zero, so the length is
        // limited as well.
        while (nameLength < 11 && d[nameLength] != '\0')
            ++nameLength;
        f.name = QString::fromLatin1(d, nameLength).trimmed();
        f.type = char(std::toupper(std::uint8_t(d[11])));
        f.width = std::uint8_t(d[16]);
        f.decimals = std::uint8_t(d[17]);
        // The flag byte counts for Visual FoxPro tables only; in others its content must not turn
        // a field into a nullable or system one.
        f.rawFlags = l.isVisualFoxPro() ? std::uint8_t(d[18]) : 0;
        // A width byte of 44 with 1 in the decimals byte gives 256 + 44 = 300. The decimals are
        // then cleared, since they were part of the width.
        if (f.type == 'C' && f.decimals != 0) {
            // Character fields wider than 255 bytes keep the high byte of the width here.
            f.width |= f.decimals << 8;
            f.decimals = 0;
        }
        if (f.name.isEmpty())
            return fail(DbfTableText::tr("The table header is damaged (a field without a name)."));
        if (f.width <= 0)
            return fail(DbfTableText::tr("The table header is damaged (field %1 has no width).").arg(f.name));
        f.nullable = (f.rawFlags & 0x02) != 0;
        f.binary = (f.rawFlags & 0x04) != 0;
        f.system = (f.rawFlags & 0x01) != 0;
        const bool vfp = l.isVisualFoxPro();
        const auto needWidth = [&](int width) { return f.width == width; };
        bool widthOk = true;
        switch (f.type) {
        case 'C': f.kind = FieldKind::Character; break;
        case 'V': f.kind = FieldKind::Character; widthOk = vfp; break;
        case 'N': case 'F': f.kind = FieldKind::Numeric; widthOk = f.width <= 40; break;
        case 'I': f.kind = FieldKind::Integer; widthOk = needWidth(4); break;
        case 'Y': f.kind = FieldKind::Currency; widthOk = needWidth(8); break;
        case 'L': f.kind = FieldKind::Logical; widthOk = needWidth(1); break;
        case 'D': f.kind = FieldKind::Date; widthOk = needWidth(8); break;
        case 'T': f.kind = FieldKind::DateTime; widthOk = needWidth(8); break;
        case 'B':
            // The same letter stands for two things: an 8-byte double in Visual FoxPro tables, and
            // a memo reference to binary data in the others.
            if (vfp) {
                f.kind = FieldKind::Double;
                widthOk = needWidth(8);
            } else {
                f.kind = FieldKind::Binary;
                f.inMemo = true;
            }
            break;
        case 'M':
            f.kind = f.binary ? FieldKind::Binary : FieldKind::Memo;
            f.inMemo = true;
            break;
        case 'G': case 'W':
            f.kind = FieldKind::Binary;
            f.inMemo = true;
            break;
        case 'P':
            f.kind = FieldKind::Image;
            f.inMemo = true;
            break;
        case 'Q':
            f.kind = FieldKind::Binary;
            widthOk = vfp;
            break;
        case '0':
            // Marked as a system field whatever its flag byte says, since later steps use that to
            // leave it out of the names and the bit count.
            f.system = true;
            f.kind = FieldKind::Binary;
            widthOk = vfp;
            break;
        default:
            return fail(DbfTableText::tr("Field %1 has the type '%2', which this program cannot read.")
                            .arg(f.name, QString(QChar::fromLatin1(f.type))));
        }
        // A memo reference is either a 4-byte number or 10 digits; later code tells the two apart
        // by the width alone.
        if (f.inMemo && f.width != 4 && f.width != 10)
            widthOk = false;
        if (!widthOk)
            return fail(DbfTableText::tr("The table header is damaged (field %1 of type %2 has the width %3).")
                            .arg(f.name, QString(QChar::fromLatin1(f.type)))
                            .arg(f.width));
        if (f.type == '0') {
            if (l.nullFlagsField >= 0)
                return fail(DbfTableText::tr("The table header is damaged (two null flag fields)."));
            // Taken before the field is appended, so the current size is the index it is about to
            // get.
            l.nullFlagsField = int(l.fields.size());
        } else if (!f.system) {
            // Names are compared without regard to case. System fields take no part in the
            // comparison.
            if (names.contains(f.name.toUpper()))
                return fail(DbfTableText::tr("The table header is damaged (field %1 appears twice).").arg(f.name));
            names.insert(f.name.toUpper());
        }
        f.offset = offset;
        offset += f.width;
        // Checked before the field is kept, so each field in the layout lies wholly inside the
        // record.
        if (offset > l.recordLength)
            return fail(DbfTableText::tr("The table header is damaged (the fields are longer than a record)."));
        l.fields.append(f);
        pos += 32;
    }
    if (l.fields.isEmpty())
        return fail(DbfTableText::tr("The table has no fields."));

    // Bits of _NullFlags: per field in order, the length bit of a V or Q field, then its NULL bit.
    int bits = 0;
    for (TableField &f : l.fields) {
        if (f.type == '0' || f.system)
            continue;
        // The order of the numbers is part of the file format. A nullable V field followed by a
        // nullable C field gets length bit 0 and NULL bit 1, and the C field NULL bit 2; counting
        // differently would read one field's state from another's bit.
        if (l.nullFlagsField >= 0 && (f.type == 'V' || f.type == 'Q'))
            f.varLengthBit = bits++;
        // Without a flags field there is nowhere to store NULL, so the field stops being nullable
        // whatever its own flag says.
        if (f.nullable && l.nullFlagsField >= 0)
            f.nullBit = bits++;
        else
            f.nullable = false;
    }
    // The bit numbers are later turned into byte positions without a test, so they all have to fit
    // the flags field: a width of 1 allows 8 bits.
    if (l.nullFlagsField >= 0 && bits > l.fields.at(l.nullFlagsField).width * 8)
        return fail(DbfTableText::tr("The table header is damaged (the null flags are too short)."));

    // Computed in 64 bits, since the count times the record length can exceed 32. A file longer
    // than this is accepted; a shorter one is not.
    const qint64 needed = qint64(l.headerLength) + l.recordCount * qint64(l.recordLength);
    if (needed > fileSize)
        return fail(DbfTableText::tr("The table file is truncated: its header counts %1 records, the file holds %2.")
                        .arg(l.recordCount)
                        .arg((fileSize - l.headerLength) / l.recordLength));
    *layout = l;
    return true;
}

// Works out the types, widths, offsets and bits of a table about to be created. The kind of a
// field decides, and its type letter matters just where a kind has several forms, such as C or V.
// The input is copied field by field and stays unchanged; *layout is written on success only.
bool LayoutNewTable(const QList<TableField> &input, int codePageMark, DbfLayout *layout, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    int userFields = 0;
    for (const TableField &f : input) {
        if (!f.system)
            ++userFields;
    }
    if (userFields == 0)
        return fail(DbfTableText::tr("A table needs at least one field."));
    if (userFields > MaxTableFields)
        return fail(DbfTableText::tr("Too many fields: %1 (a table holds at most %2).").arg(userFields).arg(MaxTableFields));

    DbfLayout l;
    l.codePageMark = codePageMark;
    QSet<QString> names;
    int offset = 1;
    int bits = 0;
    bool variable = false;
    for (TableField f : input) {
        if (f.system || f.type == '0')
            continue;   // _NullFlags is laid out anew below
        f.name = f.name.toUpper();
        if (!IsValidFieldName(f.name))
            return fail(DbfTableText::tr("Invalid field name: \"%1\".").arg(f.name));
        if (names.contains(f.name))
            return fail(DbfTableText::tr("The field name %1 is used twice.").arg(f.name));
        names.insert(f.name);
        f.inMemo = false;
        switch (f.kind) {
        case FieldKind::Character:
            if (f.type != 'V')
                f.type = 'C';
            f.decimals = 0;
            if (f.width < 1)
                f.width = 1;
            if (f.width > MaxRecordLength - 1)
                return fail(DbfTableText::tr("Field %1 is too wide (%2 bytes).").arg(f.name).arg(f.width));
            // The length of a shorter value has to fit the single byte that setVarLength writes.
            if (f.type == 'V' && f.width > 254)
                return fail(DbfTableText::tr("Field %1 is too wide (%2 bytes).").arg(f.name).arg(f.width));
            break;
        case FieldKind::Integer: f.type = 'I'; f.width = 4; f.decimals = 0; break;
        case FieldKind::Logical: f.type = 'L'; f.width = 1; f.decimals = 0; break;
        case FieldKind::Date: f.type = 'D'; f.width = 8; f.decimals = 0; break;
        case FieldKind::DateTime: f.type = 'T'; f.width = 8; f.decimals = 0; break;
        case FieldKind::Double: f.type = 'B'; f.width = 8; f.decimals = std::clamp(f.decimals, 0, 18); break;
        case FieldKind::Currency: f.type = 'Y'; f.width = 8; f.decimals = 4; break;
        case FieldKind::Numeric:
            if (f.type != 'F')
                f.type = 'N';
            if (f.width < 1 || f.width > 20)
                return fail(DbfTableText::tr("Field %1 has an invalid width (%2).").arg(f.name).arg(f.width));
            // Leaves room for one digit and the point: a width of 5 allows 3 decimals, as in
            // "9.999", and widths 1 and 2 allow none.
            f.decimals = std::clamp(f.decimals, 0, std::max(0, f.width - 2));
            break;
        case FieldKind::Memo:
            f.type = 'M'; f.width = 4; f.decimals = 0; f.binary = false; f.inMemo = true;
            break;
        case FieldKind::Image:
            // The binary flag too, so that readers that look at it give bytes, not text.
            f.type = 'P'; f.width = 4; f.decimals = 0; f.inMemo = true; f.binary = true;
            break;
        case FieldKind::Binary:
            // Q keeps its bytes in the record. The other forms store a reference to a memo block,
            // and a letter other than G or W becomes M with the binary flag, which is how
            // ParseDbfHeader tells it from a text memo.
            if (f.type == 'Q') {
                if (f.width < 1 || f.width > 254)
                    return fail(DbfTableText::tr("Field %1 has an invalid width (%2).").arg(f.name).arg(f.width));
            } else {
                if (f.type != 'G' && f.type != 'W')
                    f.type = 'M';
                f.binary = f.type == 'M' || f.binary;
                f.width = 4;
                f.inMemo = true;
            }
            f.decimals = 0;
            break;
        }
        if (f.type == 'V' || f.type == 'Q' || f.type == 'W')
            variable = true;
        // Length bit first, then NULL bit, in field order: the same numbering as in
        // ParseDbfHeader. The two must change together, or tables written here would be read back
        // with the wrong flags.
        f.varLengthBit = (f.type == 'V' || f.type == 'Q') ? bits++ : -1;
        f.nullBit = f.nullable ? bits++ : -1;
        f.system = false;
        f.rawFlags = std::uint8_t((f.nullable ? 0x02 : 0) | (f.binary ? 0x04 : 0));
        f.offset = offset;
        offset += f.width;
        l.fields.append(f);
    }
    // The flags field is added only when some field needs a bit, and it comes after all the
    // others, so their offsets do not depend on its size.
    if (bits > 0) {
        TableField flags;
        flags.name = u"_NullFlags"_s;
        flags.type = '0';
        flags.kind = FieldKind::Binary;
        // Rounded up to whole bytes: 8 bits take 1 byte, 9 take 2.
        flags.width = (bits + 7) / 8;
        flags.system = true;
        flags.binary = true;
        // System (0x01) and binary (0x04), the same bits ParseDbfHeader tests.
        flags.rawFlags = 0x05;
        flags.offset = offset;
        offset += flags.width;
        l.nullFlagsField = int(l.fields.size());
        l.fields.append(flags);
    }
    // offset includes the deletion mark and the limit does not, hence the + 1 here and the - 1 in
    // the message.
    if (offset > MaxRecordLength + 1)
        return fail(DbfTableText::tr("The records would be %1 bytes long; a table allows at most %2 bytes per record.")
                        .arg(offset - 1)
                        .arg(MaxRecordLength));
    l.recordLength = offset;
    l.version = variable ? 0x32 : 0x30;
    // Table data, one descriptor per field, the end mark, and 263 bytes that BuildDbfHeader leaves
    // at zero. Three fields make 32 + 96 + 1 + 263 = 392.
    l.headerLength = 32 + 32 * int(l.fields.size()) + 1 + 263;
    l.tableFlags = l.hasMemoFields() ? 0x02 : 0x00;
    *layout = l;
    return true;
}

QByteArray BuildDbfHeader(const DbfLayout &layout, qint64 recordCount)
{
    // Filled with zeros first, so bytes that are not set below, including the rest of each name
    // slot, are zero.
    QByteArray header(layout.headerLength, '\0');
    char *h = header.data();
    h[0] = char(layout.version);
    const QDate today = QDate::currentDate();
    // One byte holds the years since 1900: 2024 is written as 124, and years after 2155 stay at
    // 255.
    h[1] = char(today.year() - 1900 > 255 ? 255 : today.year() - 1900);
    h[2] = char(today.month());
    h[3] = char(today.day());
    writeU32(h + 4, std::uint32_t(recordCount));
    writeU16(h + 8, std::uint16_t(layout.headerLength));
    writeU16(h + 10, std::uint16_t(layout.recordLength));
    h[28] = char(layout.tableFlags);
    h[29] = char(layout.codePageMark);
    int pos = 32;
    for (const TableField &f : layout.fields) {
        char *d = h + pos;
        // Ten characters at most, so that the 11-byte slot keeps a closing zero.
        const QByteArray name = f.name.toLatin1().left(10);
        std::memcpy(d, name.constData(), size_t(name.size()));
        d[11] = f.type;
        writeU32(d + 12, std::uint32_t(f.offset));
        // The reverse of the width rule in ParseDbfHeader: 300 is written as 44 and 1. A narrower
        // C field must have 0 decimals, or they would be read as the high byte of its width.
        if (f.type == 'C' && f.width > 255) {
            d[16] = char(f.width & 0xFF);
            d[17] = char(f.width >> 8);
        } else {
            d[16] = char(f.width);
            d[17] = char(f.decimals);
        }
        d[18] = char(f.rawFlags);
        pos += 32;
    }
    h[pos] = '\r';
    return header;
}

QByteArray BlankRecord(const DbfLayout &layout)
{
    QByteArray record(layout.recordLength, ' ');
    char *r = record.data();
    r[0] = ' ';
    // The flags are cleared before the fields are blanked, because blanking a V or Q field sets
    // its length bit and nullable fields then set their NULL bit. Clearing them afterwards would
    // lose both.
    if (layout.nullFlagsField >= 0) {
        const TableField &flags = layout.fields.at(layout.nullFlagsField);
        std::memset(r + flags.offset, 0, size_t(flags.width));
    }
    for (const TableField &f : layout.fields) {
        if (f.type == '0')
            continue;
        blankField(layout, f, r);
        // Fields that can be NULL start as NULL; the others start with the blank value of their
        // type.
        if (f.nullBit >= 0)
            SetNullFlag(layout, f, r, true);
    }
    return record;
}

bool FieldIsNull(const DbfLayout &layout, const TableField &field, const char *record)
{
    if (field.nullBit < 0 || layout.nullFlagsField < 0)
        return false;
    const TableField &flags = layout.fields.at(layout.nullFlagsField);
    // The bit number splits into a byte and a place in it: bit 10 is bit 2 of byte 1.
    return (std::uint8_t(record[flags.offset + field.nullBit / 8]) >> (field.nullBit % 8)) & 1;
}

// Does nothing for a field without a NULL bit, so callers need not ask whether it is nullable.
// Just the one bit changes, since its byte is shared with other fields.
void SetNullFlag(const DbfLayout &layout, const TableField &field, char *record, bool isNull)
{
    if (field.nullBit < 0 || layout.nullFlagsField < 0)
        return;
    const TableField &flags = layout.fields.at(layout.nullFlagsField);
    char &byte = record[flags.offset + field.nullBit / 8];
    const std::uint8_t mask = std::uint8_t(1u << (field.nullBit % 8));
    byte = char(isNull ? (std::uint8_t(byte) | mask) : (std::uint8_t(byte) & ~mask));
}

// The block number a memo field refers to, with 0 for no memo. In the digit form, spaces and zero
// bytes are passed over, and any other character makes the whole reference 0.
quint32 MemoBlockOf(const TableField &field, const char *record)
{
    const char *p = record + field.offset;
    if (field.width == 4)
        return readU32(p);
    quint32 block = 0;
    for (int i = 0; i < field.width; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            // Tested before multiplying, since an overflow would wrap round to some other block.
            // The largest number read is 4294967289; larger ones count as no memo.
            if (block > (std::numeric_limits<quint32>::max() - 9) / 10)
                return 0;
            block = block * 10 + quint32(c - '0');
        } else if (c != ' ' && c != '\0') {
            return 0;
        }
    }
    return block;
}

void SetMemoBlock(const TableField &field, char *record, quint32 block)
{
    char *p = record + field.offset;
    if (field.width == 4) {
        writeU32(p, block);
        return;
    }
    std::memset(p, ' ', size_t(field.width));
    if (block == 0)
        return;
    // Set to the right, so block 37 in a field of 10 is eight spaces and "37". A 32-bit number has
    // at most 10 digits, so nothing is cut at that width.
    const QByteArray digits = QByteArray::number(block).right(field.width);
    std::memcpy(p + field.width - digits.size(), digits.constData(), size_t(digits.size()));
}

QVariant DecodeInlineField(const DbfLayout &layout, const TableField &field, const char *record,
                           const TableTextCodec &codec, bool *damaged)
{
    // An empty result has two meanings: damaged stays false for NULL and blank fields, and is true
    // where the bytes make no value of the type.
    if (damaged)
        *damaged = false;
    const auto garbage = [damaged]() {
        if (damaged)
            *damaged = true;
        return QVariant();
    };
    if (FieldIsNull(layout, field, record))
        return {};
    const char *p = record + field.offset;
    switch (field.type) {
    case 'C': case 'V': {
        int length = field.type == 'V' ? varLengthOf(layout, field, record) : field.width;
        // Fields are padded to their width, so trailing spaces and zero bytes are dropped. Spaces
        // at the end of the original text cannot be told from padding and go too.
        while (length > 0 && (p[length - 1] == ' ' || p[length - 1] == '\0'))
            --length;
        return codec.decode(p, length);
    }
    case 'N': case 'F': {
        const QByteArray raw = QByteArray(p, field.width).trimmed();
        // xBase fills a number field with asterisks when a value did not fit; that counts as no
        // value and not as damage.
        if (raw.isEmpty() || raw.contains('*'))
            return {};
        double value = 0;
        if (!parseNumber(QString::fromLatin1(raw), &value))
            return garbage();
        return value;
    }
    case 'I': {
        const std::int32_t value = std::int32_t(readU32(p));
        return int(value);
    }
    case 'B': {
        double value = 0;
        // Copied, because the field can start at any offset, where reading through a double
        // pointer would be misaligned.
        std::memcpy(&value, p, 8);
        return value;
    }
    case 'Y': {
        std::int64_t raw = 0;
        std::memcpy(&raw, p, 8);
        // Currency is stored as a whole number of ten-thousandths: 12345 is 1.2345.
        return double(raw) / 10000.0;
    }
    case 'L': {
        const char c = p[0];
        if (c == 'T' || c == 't' || c == 'Y' || c == 'y')
            return true;
        if (c == 'F' || c == 'f' || c == 'N' || c == 'n')
            return false;
        // Blank and "?" are how xBase writes an unknown logical.
        if (c == ' ' || c == '?' || c == '\0')
            return {};
        return garbage();
    }
    case 'D': {
        const QByteArray raw(p, 8);
        // Spaces, the digit zero and zero bytes are all accepted as an empty date.
        if (raw.trimmed().isEmpty() || raw == "00000000" || raw == QByteArray(8, '\0'))
            return {};
        bool okYear = false;
        bool okMonth = false;
        bool okDay = false;
        // The parts are trimmed one by one, so a month or day padded with a space still reads:
        // "2024 1 5" is 5 January 2024. "20240230" has readable numbers but no such day, and
        // counts as damaged.
        const QDate date(raw.left(4).trimmed().toInt(&okYear), raw.mid(4, 2).trimmed().toInt(&okMonth),
                         raw.mid(6, 2).trimmed().toInt(&okDay));
        if (!okYear || !okMonth || !okDay || !date.isValid())
            return garbage();
        return date;
    }
    case 'T': {
        // Asked before decoding, because decodeDateTime gives the same empty result for day 0 as
        // for a day out of range, and only the second is damage.
        if (readU32(p) == 0) // day 0: no date-time
            return {};
        const QDateTime value = decodeDateTime(p);
        if (!value.isValid())
            return garbage();
        return value;
    }
    case 'Q':
        return QByteArray(p, varLengthOf(layout, field, record));
    default:
        return QByteArray(p, field.width);
    }
}

// Writes one value into its place in the record, and expects it in the type CoerceFieldValue
// produces. An invalid value blanks the field and sets its NULL bit if it has one. Text too long
// for the field is shortened, whereas a number too large is an error that leaves the record as it
// was.
bool EncodeInlineField(const DbfLayout &layout, const TableField &field, char *record, const QVariant &value,
                       const TableTextCodec &codec, QString *error)
{
    char *p = record + field.offset;
    if (!value.isValid()) {
        blankField(layout, field, record);
        SetNullFlag(layout, field, record, true);
        return true;
    }
    switch (field.type) {
    case 'C': case 'V': {
        const int room = field.width;
        const QByteArray bytes = codec.encodeFitting(value.toString(), room);
        std::memset(p, ' ', size_t(field.width));
        std::memcpy(p, bytes.constData(), size_t(bytes.size()));
        if (field.type == 'V')
            setVarLength(layout, field, record, int(bytes.size()));
        break;
    }
    case 'N': case 'F': {
        const double v = value.toDouble();
        QString t = QString::number(v, 'f', field.decimals);
        // A small negative value can round to "-0.00"; the sign is removed. "-0.50" starts the
        // same way but is not zero, so it keeps it.
        if (t.startsWith(u"-0"_s) && t.toDouble() == 0)
            t.remove(0, 1);
        // With width 7 and 3 decimals, 12345.678 is tried as "12345.678" and "12345.68" and fits
        // as "12345.7". Each try formats the original number again, so rounding errors do not add
        // up.
        if (t.size() > field.width && field.decimals > 0) {
            // Fewer decimals before giving up, as xBase does.
            for (int d = field.decimals - 1; d >= 0 && t.size() > field.width; --d)
                t = QString::number(v, 'f', d);
        }
        if (t.size() > field.width) {
            if (error)
                *error = DbfTableText::tr("The value %1 does not fit field %2 (%3 characters).")
                             .arg(numberText(v), field.name)
                             .arg(field.width);
            return false;
        }
        const QByteArray bytes = t.rightJustified(field.width, u' ').toLatin1();
        std::memcpy(p, bytes.constData(), size_t(field.width));
        break;
    }
    case 'I':
        // toInt gives 0 for what it cannot convert, so the range has to be checked beforehand, as
        // CoerceFieldValue does.
        writeU32(p, std::uint32_t(std::int32_t(value.toInt())));
        break;
    case 'B': {
        const double v = value.toDouble();
        std::memcpy(p, &v, 8);
        break;
    }
    case 'Y': {
        // Rounded, because a decimal amount times 10000 may land just below the whole number, and
        // a plain cast would lose one unit.
        const double scaled = std::round(value.toDouble() * 10000.0);
        // Written as a negated "less than" so that NaN, for which comparisons are false, is
        // refused too. The limit lies just under the largest 64-bit integer.
        if (!(std::fabs(scaled) < 9.2e18)) {
            if (error)
                *error = DbfTableText::tr("The value %1 does not fit field %2.").arg(numberText(value.toDouble()), field.name);
            return false;
        }
        const std::int64_t raw = std::int64_t(scaled);
        std::memcpy(p, &raw, 8);
        break;
    }
    case 'L':
        p[0] = value.toBool() ? 'T' : 'F';
        break;
    case 'D': {
        const QDate date = value.toDate();
        // The field has room for four digits of the year; a date that does not fit is stored as an
        // empty one.
        if (!date.isValid() || date.year() < 1 || date.year() > 9999) {
            std::memset(p, ' ', 8);
        } else {
            const QByteArray bytes = date.toString(u"yyyyMMdd"_s).toLatin1();
            std::memcpy(p, bytes.constData(), 8);
        }
        break;
    }
    case 'T':
        encodeDateTime(p, value.toDateTime());
        break;
    case 'Q': {
        const QByteArray bytes = value.toByteArray().left(field.width);
        std::memset(p, 0, size_t(field.width));
        std::memcpy(p, bytes.constData(), size_t(bytes.size()));
        setVarLength(layout, field, record, int(bytes.size()));
        break;
    }
    default:
        if (error)
            *error = DbfTableText::tr("Field %1 cannot be written.").arg(field.name);
        return false;
    }
    // Comes last, once the value is in place. A field that was NULL before would otherwise go on
    // reading as NULL, since DecodeInlineField asks the bit first.
    SetNullFlag(layout, field, record, false);
    return true;
}

// Turns a value of whatever type into the one the field stores, or explains why it cannot. It does
// not look at the width of a number field; that is left to EncodeInlineField.
bool CoerceFieldValue(const TableField &field, const QVariant &value, QVariant *out, QString *error)
{
    const auto fail = [&](const QString &shown) {
        if (error)
            *error = DbfTableText::tr("\"%1\" is not a valid value for field %2.").arg(shown, field.name);
        return false;
    };
    if (!value.isValid() || value.isNull()) {
        *out = QVariant();
        return true;
    }
    const int type = value.typeId();
    const bool isText = type == QMetaType::QString;
    const bool isBytes = type == QMetaType::QByteArray;
    const QString asText = isBytes ? QString::fromUtf8(value.toByteArray()) : value.toString();
    // Blank text means no value for numbers, dates and logicals, so emptying such a field clears
    // it. For text, memo and binary fields it is a value like any other.
    if ((isText || isBytes) && asText.trimmed().isEmpty()
        && field.kind != FieldKind::Character && field.kind != FieldKind::Memo && !field.isBlob()) {
        *out = QVariant();
        return true;
    }
    switch (field.kind) {
    case FieldKind::Character:
    case FieldKind::Memo:
        if (isText) {
            *out = value.toString();
        } else if (isBytes) {
            *out = asText;
        } else {
            *out = FieldValueText(TableField{}, value);
            // FieldValueText would give "True" or "False"; text fields get the one-letter form,
            // which parseLogical also reads back.
            if (type == QMetaType::Bool)
                *out = value.toBool() ? u"T"_s : u"F"_s;
        }
        return true;
    case FieldKind::Binary:
    case FieldKind::Image:
        *out = isBytes ? value.toByteArray() : asText.toUtf8();
        return true;
    case FieldKind::Integer: {
        double v = 0;
        if (isText || isBytes) {
            if (!parseNumber(asText, &v))
                return fail(asText);
        } else if (type == QMetaType::Bool) {
            v = value.toBool() ? 1 : 0;
        } else {
            bool ok = false;
            v = value.toDouble(&ok);
            if (!ok)
                return fail(asText);
        }
        if (!std::isfinite(v))
            return fail(asText);
        const double rounded = double(Round(v));
        // Compared as doubles, before the cast to int, because an int could not hold the values
        // being refused.
        if (rounded < double(std::numeric_limits<std::int32_t>::min())
            || rounded > double(std::numeric_limits<std::int32_t>::max()))
            return fail(asText);
        *out = int(rounded);
        return true;
    }
    case FieldKind::Double:
    case FieldKind::Numeric:
    case FieldKind::Currency: {
        double v = 0;
        if (isText || isBytes) {
            if (!parseNumber(asText, &v))
                return fail(asText);
        } else if (type == QMetaType::Bool) {
            v = value.toBool() ? 1 : 0;
        } else {
            bool ok = false;
            v = value.toDouble(&ok);
            if (!ok || !std::isfinite(v))
                return fail(asText);
        }
        *out = v;
        return true;
    }
    case FieldKind::Logical: {
        if (type == QMetaType::Bool) {
            *out = value.toBool();
            return true;
        }
        // Text has to be one of the words parseLogical knows, while any number other than zero is
        // true. So the number 2 is accepted and the text "2" is not.
        if (isText || isBytes) {
            const std::optional<bool> b = parseLogical(asText);
            if (!b)
                return fail(asText);
            *out = *b;
            return true;
        }
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (!ok)
            return fail(asText);
        *out = v != 0;
        return true;
    }
    case FieldKind::Date: {
        QDate date;
        if (type == QMetaType::QDate)
            date = value.toDate();
        else if (type == QMetaType::QDateTime)
            date = value.toDateTime().date();
        else if (isText || isBytes)
            date = ParseTableDate(asText);
        // The same limits as in EncodeInlineField, but here an unusable date is reported, where
        // the encoder would store a blank.
        if (!date.isValid() || date.year() < 1 || date.year() > 9999)
            return fail(asText);
        *out = date;
        return true;
    }
    case FieldKind::DateTime: {
        QDateTime dateTime;
        if (type == QMetaType::QDateTime)
            dateTime = value.toDateTime();
        else if (type == QMetaType::QDate)
            dateTime = QDateTime(value.toDate(), QTime(0, 0));
        else if (isText || isBytes)
            dateTime = ParseTableDateTime(asText);
        // Day 0 marks an empty field and the day is stored unsigned, so the date must lie above
        // it.
        if (!dateTime.isValid() || dateTime.date().toJulianDay() <= 0)
            return fail(asText);
        *out = dateTime;
        return true;
    }
    }
    return fail(asText);
}

// The text follows the type of the value; the field is consulted only for the decimals of a
// number. No value gives an empty text.
QString FieldValueText(const TableField &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    case QMetaType::Bool:
        return value.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::QDate:
        return FormatTableDate(value.toDate());
    case QMetaType::QDateTime:
        return FormatTableDateTime(value.toDateTime());
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double: {
        const double v = value.toDouble();
        // A number field shows its decimals in full: 2.5 with two decimals is "2.50". Type B and
        // currency go through numberText instead and show "2.5".
        if ((field.kind == FieldKind::Numeric || field.kind == FieldKind::Double) && field.decimals > 0
            && field.type != 'B')
            return QString::number(v, 'f', field.decimals);
        return numberText(v);
    }
    default:
        return value.toString();
    }
}
