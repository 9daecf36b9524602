/*
 * Reads Stata files of formats 113 to 115, 117 and 118 through ReadStat and hands out one
 * observation at a time. Opening finds the format from the first bytes, checks header and long
 * strings with its own scan, then runs a dictionary parse that fills counts, variables and value
 * labels but no cells. First loads the first block of rows and Next loads a later one when the
 * walk leaves the block, each by a new parse with a row offset and limit. The parse callbacks
 * share one context, which says which pass is running. The value getters see the current block, so
 * First must come before them and before Next.
 */
#include "exchange/stata_file.h"

#include "platform/rtl/codepage.h"
#include "store/project/data_module.h"
#include "store/message_boxes.h"
#include "store/project/variables.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <readstat.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// What the parse callbacks fill. The dictionary pass fills the object's fields; a block pass fills
// the block's cells.
struct ParseContext
{
    // The dictionary pass writes to this object; a block pass reads its Vars, VarCount and
    // FileFormat and so needs a finished dictionary pass.
    TStataObj *object = nullptr;
    // True makes the metadata, variable and label callbacks work and the value callback return at
    // once. In a block pass it is the other way round, so the dictionary is not appended a second
    // time.
    bool dictionary = false;
    std::int64_t fileSize = 0;
    std::int64_t rowBytes = 0;          // the least bytes one observation takes
    std::int64_t blockStart = 0;
    // The rows that cells has room for; HandleValue drops a value outside them.
    std::int64_t blockRows = 0;
    // Not owned, and null in the dictionary pass. The cells lie row after row, VarCount to a row.
    std::vector<TStataObj::Cell> *cells = nullptr;
    std::int64_t headerRows = -1;       // the observation count as the file's header gives it
    std::int64_t textBudget = 0;        // characters a block may still hand out
    // The key is the address, not the text, so an entry holds only while ReadStat keeps its
    // strings in place. The map therefore lives and dies with the context of one parse.
    QHash<const char *, QString> longStrings;   // each long string of this parse, decoded once
    QString failure;                    // our own reason to stop, '' when ReadStat's error stands
    QString readstatMessage;
};

// A name ReadStat hands over as the file stores it: its slot of slot bytes, with a terminating zero only
// when the name is shorter than the slot. UTF-8 in format 118, Windows-1252 before.
QString SlotText(const char *text, std::size_t slot, int fileFormat)
{
    if (!text)
        return QString();
    const QByteArray bytes(text, qsizetype(strnlen(text, slot)));
    return fileFormat >= 118 ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
}

// The bytes of a value-label set name: 33 before format 118, 129 in it.
std::size_t LabelSetSlot(int fileFormat)
{
    return fileFormat >= 118 ? 129 : 33;
}

// A text ReadStat converted to UTF-8 into a buffer of its own, at most limit bytes.
QString Utf8(const char *text, std::size_t limit)
{
    return text ? QString::fromUtf8(text, qsizetype(strnlen(text, limit))) : QString();
}

// ReadStat's own messages and the texts it converted into terminated buffers of its own.
QString Utf8(const char *text)
{
    // The limit of 1 MiB bounds the search for the ending zero.
    return Utf8(text, std::size_t(1) << 20);
}

// The width an observation gives the variable, the least for a string whose width ReadStat widened.
int StorageWidth(readstat_type_t type, std::size_t storageWidth)
{
    switch (type) {
    case READSTAT_TYPE_INT8:
        return 1;
    case READSTAT_TYPE_INT16:
        return 2;
    case READSTAT_TYPE_INT32:
    case READSTAT_TYPE_FLOAT:
        return 4;
    case READSTAT_TYPE_DOUBLE:
    case READSTAT_TYPE_STRING_REF:
        return 8;
    case READSTAT_TYPE_STRING:
        return int(std::min<std::size_t>(storageWidth, 2045));
    }
    return 0;
}

// The minus in the second spelling is the flag for left alignment. These values count
// milliseconds, the other date formats larger units.
bool IsDateTimeFormat(const QString &format)
{
    return format.contains(u"%tc"_s) || format.contains(u"%-tc"_s) || format.contains(u"%tC"_s)
        || format.contains(u"%-tC"_s);
}

// Also matches the date-time formats, as "%tc" contains "%t": callers must ask IsDateTimeFormat
// first.
bool IsDateKindFormat(const QString &format, int fileFormat)
{
    if (format.contains(u"%t"_s) || format.contains(u"%-t"_s))
        return true;
    // Files of Stata 8 to 12 may still carry the daily format of older releases.
    return fileFormat < 117 && (format.contains(u"%d"_s) || format.contains(u"%-d"_s));
}

// Daily formats alone count days. A monthly "%tm" is of the date kind too, but its number is a
// count of months, so GetValue must not turn it into a day.
bool IsDailyFormat(const QString &format, int fileFormat)
{
    if (format.contains(u"%td"_s) || format.contains(u"%-td"_s))
        return true;
    return fileFormat < 117 && (format.startsWith(u"%d"_s) || format.startsWith(u"%-d"_s));
}

// Takes the counts that HandleVariable then checks each variable against. An abort here makes the
// parse return an error, and failure holds the reason that OpenFile shows.
int HandleMetadata(readstat_metadata_t *metadata, void *context)
{
    auto *parse = static_cast<ParseContext *>(context);
    if (!parse->dictionary)
        return READSTAT_HANDLER_OK;
    // ReadStat keeps the count in an int: format 118's 64-bit count is taken from the header itself.
    const std::int64_t rows = parse->headerRows >= 0 ? parse->headerRows : readstat_get_row_count(metadata);
    const std::int64_t vars = readstat_get_var_count(metadata);
    // 32,767 is the most variables a file of these formats can have. The check comes before the
    // count is narrowed to int and used to reserve memory.
    if (rows < 0 || vars < 0 || vars > 32767) {
        parse->failure = TStataObj::tr("The file's counts of variables and observations are not valid.");
        return READSTAT_HANDLER_ABORT;
    }
    parse->object->ObsCount = rows;
    parse->object->VarCount = int(vars);
    parse->object->Vars.reserve(int(vars));
    return READSTAT_HANDLER_OK;
}

// Builds one TVarInfo per variable: ReadStat's type gives width, kind and type codes, and the
// display format may then turn a numeric kind into a date kind.
int HandleVariable(int index, readstat_variable_t *variable, const char *valueLabels, void *context)
{
    auto *parse = static_cast<ParseContext *>(context);
    if (!parse->dictionary)
        return READSTAT_HANDLER_OK;
    TStataObj &object = *parse->object;
    // Variables must arrive in order and without gaps, since append puts each at the next place.
    // Only then does Vars.at(column) in HandleValue and the getters name the variable whose cell
    // is read.
    if (index != object.Vars.size() || index >= object.VarCount) {
        parse->failure = TStataObj::tr("The file's dictionary does not match its count of variables.");
        return READSTAT_HANDLER_ABORT;
    }
    readstat_type_t type = readstat_variable_get_type(variable);
    // ReadStat hands long strings over as strings without a width.
    if (type == READSTAT_TYPE_STRING && readstat_variable_get_storage_width(variable) == 0)
        type = READSTAT_TYPE_STRING_REF;
    TVarInfo info;
    // The sizes of ReadStat's own arrays bound the read of name, label and format. The set name
    // below comes as the file stores it and goes through SlotText instead.
    info.Name = Utf8(readstat_variable_get_name(variable), sizeof variable->name);
    info.VarLabel = Utf8(readstat_variable_get_label(variable), sizeof variable->label).trimmed();
    info.Format = Utf8(readstat_variable_get_format(variable), sizeof variable->format).trimmed();
    info.LabelSetName = SlotText(valueLabels, LabelSetSlot(object.FileFormat), object.FileFormat).trimmed();
    info.Width = StorageWidth(type, readstat_variable_get_storage_width(variable));
    switch (type) {
    case READSTAT_TYPE_STRING: {
        // ReadStat counts a byte for the terminating zero; the display format names the stored width.
        int width = info.Width;
        // With a storage width of 21, "%20s" gives 20. With a storage width of 4, "%9s" is wider
        // than the storage and is passed over, so the width is 4 - 1 = 3. "%-20s" scans as -20 and
        // also falls through to the second branch.
        if (int shown = 0; std::sscanf(info.Format.toLatin1().constData(), "%%%ds", &shown) == 1 && shown > 0
                                && shown <= width)
            width = shown;
        else if (width > 1)
            width -= 1;
        info.Width = width;
        info.Kind = StataKindString;
        // TypeCode follows the numbering of formats 117 and 118, where a string's code is its
        // width. OldTypeCode follows that of 113 to 115, where strings end at 244, hence the cap.
        info.TypeCode = std::uint16_t(width);
        info.OldTypeCode = std::uint8_t(std::min(width, 244));
        break;
    }
    case READSTAT_TYPE_STRING_REF:
        info.Kind = StataKindStrL;
        info.TypeCode = 32768;
        // The older numbering has no long string, so it gets the code of the longest plain one.
        info.OldTypeCode = 244;
        break;
    case READSTAT_TYPE_INT8:
        info.Kind = StataKindByte;
        info.TypeCode = 65530;
        info.OldTypeCode = 251;
        break;
    case READSTAT_TYPE_INT16:
        info.Kind = StataKindInt;
        info.TypeCode = 65529;
        info.OldTypeCode = 252;
        break;
    case READSTAT_TYPE_INT32:
        info.Kind = StataKindLong;
        info.TypeCode = 65528;
        info.OldTypeCode = 253;
        break;
    case READSTAT_TYPE_FLOAT:
        info.Kind = StataKindFloat;
        info.TypeCode = 65527;
        info.OldTypeCode = 254;
        break;
    case READSTAT_TYPE_DOUBLE:
        info.Kind = StataKindDouble;
        info.TypeCode = 65526;
        info.OldTypeCode = 255;
        break;
    }
    if (type != READSTAT_TYPE_STRING && type != READSTAT_TYPE_STRING_REF) {
        // Date-time is tested first because the date test would accept it too. Only Kind changes:
        // Width and the type codes still tell how the number is stored. GetInteger goes by Kind,
        // so it gives MissingInteger even for a date stored as a whole number; GetFloat gives the
        // count.
        if (IsDateTimeFormat(info.Format))
            info.Kind = StataKindDateTime;
        else if (IsDateKindFormat(info.Format, object.FileFormat))
            info.Kind = StataKindDate;
    }
    // The sum is complete only at the last variable, so the size check below waits for it. At 12
    // bytes a row, a file of 1,000 bytes can hold at most 83 observations, and a count of 84 is
    // refused. The test for a sum above zero keeps the division defined.
    parse->rowBytes += info.Width;
    object.Vars.append(info);

    // An observation count that the file's size cannot hold is a damaged or hostile file.
    if (index == object.VarCount - 1 && parse->rowBytes > 0
        && object.ObsCount > parse->fileSize / parse->rowBytes) {
        parse->failure = TStataObj::tr("The file is shorter than its count of observations says.");
        return READSTAT_HANDLER_ABORT;
    }
    return READSTAT_HANDLER_OK;
}

// Collects the labels of whole-number codes by set name, in the order they arrive. Labels on
// missing values and on other types are passed over, as a VLabels entry holds a 32-bit code.
int HandleValueLabel(const char *setName, readstat_value_t value, const char *label, void *context)
{
    auto *parse = static_cast<ParseContext *>(context);
    if (!parse->dictionary || readstat_value_is_tagged_missing(value) || readstat_value_is_system_missing(value))
        return READSTAT_HANDLER_OK;
    std::int32_t code = 0;
    switch (readstat_value_type(value)) {
    case READSTAT_TYPE_INT8:
        code = readstat_int8_value(value);
        break;
    case READSTAT_TYPE_INT16:
        code = readstat_int16_value(value);
        break;
    case READSTAT_TYPE_INT32:
        code = readstat_int32_value(value);
        break;
    default:
        return READSTAT_HANDLER_OK;
    }
    const int fileFormat = parse->object->FileFormat;
    // The key must be decoded and trimmed exactly as LabelSetName is in HandleVariable, or a
    // variable would not find its set. The first label of a set creates the entry.
    parse->object->LabelSets[SlotText(setName, LabelSetSlot(fileFormat), fileFormat).trimmed()].append(
        VLabels{code, Utf8(label)});
    return READSTAT_HANDLER_OK;
}

// Stores one value in the block. Missing values, and numbers that are not finite, end as cells
// marked Missing.
int HandleValue(int obsIndex, readstat_variable_t *variable, readstat_value_t value, void *context)
{
    auto *parse = static_cast<ParseContext *>(context);
    if (parse->dictionary || !parse->cells)
        return READSTAT_HANDLER_OK;
    // ReadStat counts the rows of a parse from its row offset.
    const std::int64_t row = obsIndex;
    const int column = readstat_variable_get_index(variable);
    const int vars = parse->object->VarCount;
    if (row < 0 || row >= parse->blockRows || column < 0 || column >= vars)
        return READSTAT_HANDLER_OK;
    // With 3 variables, row 2 and column 1 go to cell 2 * 3 + 1 = 7. CellAt uses the same layout,
    // so the two must change together.
    TStataObj::Cell &cell = (*parse->cells)[std::size_t(row * vars + column)];
    cell = TStataObj::Cell();
    if (readstat_value_is_system_missing(value) || readstat_value_is_tagged_missing(value))
        return READSTAT_HANDLER_OK;
    cell.Missing = false;
    switch (readstat_value_type(value)) {
    case READSTAT_TYPE_STRING:
    case READSTAT_TYPE_STRING_REF: {
        const char *text = readstat_string_value(value);
        // The kind from the dictionary pass decides, because ReadStat hands long strings over with
        // the type of plain strings.
        if (parse->object->Vars.at(column).Kind == StataKindStrL && text) {
            // Many cells may name one long string: it is decoded once and the cells share it. ReadStat
            // hands the long strings over as stored (their ending zero checked when the file opened):
            // format 117 in the Windows code page, 118 in UTF-8.
            auto known = parse->longStrings.constFind(text);
            if (known == parse->longStrings.constEnd()) {
                const QByteArray bytes(text);
                known = parse->longStrings.insert(text, parse->object->FileFormat == 117 ? DecodeWindows1252(bytes)
                                                                                        : QString::fromUtf8(bytes));
            }
            cell.Text = *known;
        } else {
            cell.Text = Utf8(text, 2048);
        }
        // Each cell is charged the full length, even where cells share one decoded string: 1,000
        // cells naming a text of 1 million characters use up 1,000 million. A small file can
        // otherwise stand for a huge amount of text.
        parse->textBudget -= cell.Text.size();
        if (parse->textBudget < 0) {
            parse->failure = TStataObj::tr("its texts come to more than the %1 million characters the program reads "
                                           "from a file of this size.")
                                 .arg(TStataObj::TextBudget(parse->fileSize) / 1000000);
            return READSTAT_HANDLER_ABORT;
        }
        break;
    }
    case READSTAT_TYPE_INT8:
        cell.Number = readstat_int8_value(value);
        break;
    case READSTAT_TYPE_INT16:
        cell.Number = readstat_int16_value(value);
        break;
    case READSTAT_TYPE_INT32:
        cell.Number = readstat_int32_value(value);
        break;
    case READSTAT_TYPE_FLOAT:
        cell.Number = readstat_float_value(value);
        // Lets NumberText print the digits of a float: 0.1 stored as a float reads "0.1", not the
        // longer digits it has as a double.
        cell.FromFloat = true;
        break;
    case READSTAT_TYPE_DOUBLE:
        cell.Number = readstat_double_value(value);
        break;
    }
    if (!std::isfinite(cell.Number)) {
        cell.Missing = true;
        cell.Number = 0;
    }
    return READSTAT_HANDLER_OK;
}

// Keeps the first message, which stands nearest to the cause. It is shown only when no reason of
// our own is set.
void HandleError(const char *message, void *context)
{
    auto *parse = static_cast<ParseContext *>(context);
    if (parse->readstatMessage.isEmpty())
        parse->readstatMessage = Utf8(message).trimmed();
}

// Reads a file's header and long-string section the way ReadStat will, to check what ReadStat takes on
// trust: the 64-bit observation count of format 118 (ReadStat keeps an int), and the ending zero of every
// long string (ReadStat hands the string over without its length). Every count read is checked against
// the file's size.
class HeaderScan
{
public:
    // The file must be open and outlive the scan, which moves its position.
    HeaderScan(QFile &file, int fileFormat)
        : m_file(file), m_format(fileFormat)
    {}

    // The observation count, or -1 with problem() set.
    std::int64_t run()
    {
        // The binary formats have no long strings, so their header is all there is to check.
        if (m_format < 117)
            return binaryHeader();
        const std::int64_t rows = taggedHeader();
        if (rows >= 0 && !longStrings())
            return -1;
        return rows;
    }
    QString problem() const { return m_problem; }

private:
    // Keeps the first problem and returns false, so that a chain of checks can end in a call of
    // it.
    bool fail(const QString &problem)
    {
        if (m_problem.isEmpty())
            m_problem = problem;
        return false;
    }
    bool damaged() { return fail(TStataObj::tr("The file's header is damaged.")); }

    // Fewer bytes than asked for count as damage, so a caller that gets true may index up to
    // count.
    bool read(qint64 count, QByteArray *bytes)
    {
        *bytes = m_file.read(count);
        return bytes->size() == count || damaged();
    }
    bool expect(const QByteArray &tag)
    {
        QByteArray bytes;
        return (read(tag.size(), &bytes) && bytes == tag) || damaged();
    }
    // Puts bytes together from the most significant down, so m_bigEndian must be set first. The
    // bytes 01 02 give 258 in a big-endian file and 513 in a little-endian one. At most 8 bytes
    // fit.
    std::uint64_t number(const QByteArray &bytes) const
    {
        std::uint64_t value = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto byte = std::uint64_t(static_cast<unsigned char>(bytes.at(m_bigEndian ? i : bytes.size() - 1 - i)));
            value = (value << 8) | byte;
        }
        return value;
    }
    bool readNumber(qint64 width, std::uint64_t *value)
    {
        QByteArray bytes;
        if (!read(width, &bytes))
            return false;
        *value = number(bytes);
        return true;
    }
    // The count comes from the file and is compared with the bytes left before anything is added
    // to it. That keeps the cast and the sum in range, and QFile would accept a seek beyond the
    // end without complaint.
    bool skip(std::uint64_t count)
    {
        return (count <= std::uint64_t(m_file.size() - m_file.pos()) && m_file.seek(m_file.pos() + qint64(count)))
               || damaged();
    }

    // ReadStat counts observations in an int: a larger count would be read as another number.
    std::int64_t observations(std::uint64_t rows)
    {
        // 2,147,483,647 observations still pass; one more is refused.
        if (rows <= std::uint64_t(std::numeric_limits<int>::max()))
            return std::int64_t(rows);
        fail(TStataObj::tr("The file counts %1 observations, more than the program reads.").arg(rows));
        return -1;
    }

    // In the binary header byte 1 gives the byte order and bytes 6 to 9 the observation count; the
    // variable count before it is left to ReadStat.
    std::int64_t binaryHeader()
    {
        QByteArray header;
        if (!m_file.seek(0) || !read(10, &header))
            return -1;
        m_bigEndian = header.at(1) != 2;   // ReadStat takes anything but "low-high" for high-low
        return observations(number(header.mid(6, 4)));
    }

    // Walks the tags in their fixed order up to the map. The byte order must be known before the
    // first number is read; the release and the variable count are stepped over.
    std::int64_t taggedHeader()
    {
        QByteArray order;
        std::uint64_t rows = 0;
        std::uint64_t labelLength = 0;
        std::uint64_t stampLength = 0;
        if (!m_file.seek(0) || !expect("<stata_dta><header><release>"_ba) || !skip(3)
            || !expect("</release><byteorder>"_ba) || !read(3, &order) || !expect("</byteorder><K>"_ba))
            return -1;
        m_bigEndian = order == "MSF";
        // Format 118 widened the observation count from 4 to 8 bytes and the length of the data
        // label from 1 to 2. A wrong width would make the next tag fail to match.
        if (!skip(2) || !expect("</K><N>"_ba) || !readNumber(m_format >= 118 ? 8 : 4, &rows)
            || !expect("</N><label>"_ba) || !readNumber(m_format >= 118 ? 2 : 1, &labelLength) || !skip(labelLength)
            || !expect("</label><timestamp>"_ba) || !readNumber(1, &stampLength) || !skip(stampLength)
            || !expect("</timestamp></header><map>"_ba))
            return -1;
        // The map holds the file positions of the sections. Entry 10, counted from 0, is where
        // longStrings starts.
        for (int i = 0; i < 14; ++i) {
            if (!readNumber(8, &m_map[i]))
                return -1;
        }
        return observations(rows);
    }

    // Walks the long strings: "GSO", v, o (4 bytes, 8 in format 118), type, length, bytes; the plain
    // text ones (type 130) end with a zero.
    bool longStrings()
    {
        const auto damagedStrings = [this] { return fail(TStataObj::tr("The file's long strings are damaged.")); };
        if (m_map[10] > std::uint64_t(m_file.size()) || !m_file.seek(qint64(m_map[10])) || !expect("<strls>"_ba))
            return damagedStrings();
        // 4 + 8 + 1 + 4 = 17 bytes in format 118 and 4 + 4 + 1 + 4 = 13 in 117. The last 4 are the
        // length, so the type is the fifth byte from the end in both.
        const qint64 headerBytes = m_format >= 118 ? 17 : 13;
        for (;;) {
            QByteArray tag;
            if (!read(3, &tag))
                return damagedStrings();
            // The section's end tag "</strls>" is recognised by its first three characters, as
            // many as "GSO" has. Each other round moves forward or fails, so the loop ends at the
            // latest with the file.
            if (tag == "</s")
                return expect("trls>"_ba) || damagedStrings();
            QByteArray header;
            if (tag != "GSO" || !read(headerBytes, &header))
                return damagedStrings();
            const auto type = static_cast<unsigned char>(header.at(headerBytes - 5));
            const std::uint64_t length = number(header.right(4));
            if (length > std::uint64_t(m_file.size() - m_file.pos()))
                return damagedStrings();
            // The length includes the ending zero, so 0 is damage. Seeking to the last byte and
            // reading it also leaves the position at the next entry.
            if (type == 130) {
                QByteArray last;
                if (length == 0 || !m_file.seek(m_file.pos() + qint64(length) - 1) || !read(1, &last)
                    || last.at(0) != '\0')
                    return damagedStrings();
            } else if (!skip(length)) {
                return damagedStrings();
            }
        }
    }

    QFile &m_file;
    int m_format = 0;
    bool m_bigEndian = false;
    std::uint64_t m_map[14] = {};
    QString m_problem;
};

// The parser's file, read through a buffer: the parser reads a few bytes at a time (a row, a value, a label),
// which its own reader asks of the system one call each.
struct BufferedInput
{
    std::FILE *file = nullptr;

    static BufferedInput &of(void *io) { return *static_cast<BufferedInput *>(io); }
    // These functions get the BufferedInput as their io pointer, and the stream in it is what they
    // work on. The descriptor returned here only tells ReadStat that opening succeeded.
    static int open(const char *path, void *io)
    {
        std::FILE *&file = of(io).file;
        file = std::fopen(path, "rb");
        if (!file)
            return -1;
        // The buffer must be set before the first read or seek on the stream.
        std::setvbuf(file, nullptr, _IOFBF, 256 * 1024);
        return fileno(file);
    }
    // May be called twice, by ReadStat and by Parser's destructor: the pointer is cleared, and
    // closing nothing counts as success.
    static int close(void *io)
    {
        std::FILE *&file = of(io).file;
        const int result = file ? std::fclose(file) : 0;
        file = nullptr;
        return result == 0 ? 0 : -1;
    }
    // Returns the new position, which fseeko does not give, or -1 on failure.
    static readstat_off_t seek(readstat_off_t offset, readstat_io_flags_t whence, void *io)
    {
        const int origin = whence == READSTAT_SEEK_SET ? SEEK_SET : whence == READSTAT_SEEK_CUR ? SEEK_CUR : SEEK_END;
        std::FILE *file = of(io).file;
        if (!file || fseeko(file, off_t(offset), origin) != 0)
            return -1;
        return readstat_off_t(ftello(file));
    }
    static ssize_t read(void *buffer, size_t bytes, void *io)
    {
        std::FILE *file = of(io).file;
        if (!file)
            return -1;
        const size_t got = std::fread(buffer, 1, bytes, file);
        // A short read at the end of the file is no error; the count tells ReadStat how much there
        // was. Only a stream error gives -1.
        return got < bytes && std::ferror(file) ? -1 : ssize_t(got);
    }
    // Parser sets no progress handler, so this returns at its first test unless one is added.
    static readstat_error_t update(long fileSize, readstat_progress_handler progress, void *userContext, void *io)
    {
        if (!progress)
            return READSTAT_OK;
        const off_t at = of(io).file ? ftello(of(io).file) : -1;
        if (at < 0)
            return READSTAT_ERROR_SEEK;
        return progress(fileSize > 0 ? double(at) / double(fileSize) : 1.0, userContext) ? READSTAT_ERROR_USER_ABORT
                                                                                         : READSTAT_OK;
    }
};

// Sets up a parser for the object's file: Windows-1252 texts before format 118.
struct Parser
{
    // parser stays null when ReadStat has no memory, so callers must test it. The handlers for
    // labels and values are left to them: OpenFile sets the first and LoadBlock the second.
    explicit Parser(int fileFormat)
        : parser(readstat_parser_init())
    {
        if (!parser)
            return;
        readstat_set_metadata_handler(parser, HandleMetadata);
        readstat_set_variable_handler(parser, HandleVariable);
        readstat_set_error_handler(parser, HandleError);
        if (fileFormat < 118)
            readstat_set_file_character_encoding(parser, "WINDOWS-1252");
        readstat_set_handler_character_encoding(parser, "UTF-8");
        readstat_set_open_handler(parser, BufferedInput::open);
        readstat_set_close_handler(parser, BufferedInput::close);
        readstat_set_seek_handler(parser, BufferedInput::seek);
        readstat_set_read_handler(parser, BufferedInput::read);
        readstat_set_update_handler(parser, BufferedInput::update);
        // ReadStat keeps the address of this member, so a Parser must stay where it was built;
        // copying is deleted for that reason.
        readstat_set_io_ctx(parser, &input);
    }
    ~Parser()
    {
        if (parser)
            readstat_parser_free(parser);
        (void)BufferedInput::close(&input);   // a file read only: nothing is lost when closing fails
    }
    Parser(const Parser &) = delete;
    Parser &operator=(const Parser &) = delete;
    BufferedInput input;
    readstat_parser_t *parser = nullptr;
};

// Whole numbers below 1e15 are written without point or exponent, 5.0 as "5". Others get the
// fewest digits that read back as the same value, with a point as decimal sign whatever the
// locale.
QString NumberText(double value, bool fromFloat)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(std::int64_t(value));
    char buffer[64];
    const std::to_chars_result result = fromFloat ? std::to_chars(buffer, buffer + sizeof buffer, float(value))
                                                  : std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// Day 0 of Stata's dates: 366 is 1 January 1961, as 1960 was a leap year. Negative counts lie
// before it.
const QDate StataEpoch(1960, 1, 1);

} // namespace

TStataObj::TStataObj() = default;

TStataObj::~TStataObj()
{
    CloseFile();
}

// Returns false so that callers can write "return Fail(...)". CloseFile leaves the text alone, so
// it can still be read after a failed open.
bool TStataObj::Fail(const QString &message)
{
    m_errorText = message;
    if (ShowReadMessages)
        ShowInfo(message);
    return false;
}

// Ends with the dictionary read and no observation current. The format and header checks clear the
// object on failure but put the file name back; FileFormat is 0 then, which keeps First from
// starting.
bool TStataObj::OpenFile(const QString &fileName)
{
    CloseFile();
    m_errorText.clear();
    InputFileName = fileName;

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(TStataObj::tr("Cannot open the file %1.").arg(QFileInfo(fileName).fileName()));
    m_fileSize = file.size();
    const QByteArray start = file.read(40);

    // The format: the first byte of the binary formats, the release of the tagged ones.
    int fileFormat = 0;
    static const QByteArray tagged = "<stata_dta><header><release>"_ba;
    if (start.startsWith(tagged) && start.size() >= tagged.size() + 3) {
        // toInt gives 0 for anything but digits, which ends as an invalid file below, like 116.
        fileFormat = start.mid(tagged.size(), 3).toInt();
        if (fileFormat > 118) {
            // A newer Stata file (more variables or observations than 118 holds) is no damaged file.
            CloseFile();
            InputFileName = fileName;
            return Fail(TStataObj::tr("Stata format %1 is not supported; formats 113 to 118 are read.").arg(fileFormat));
        }
        if (fileFormat != 117 && fileFormat != 118)
            fileFormat = -1;
    } else if (!start.isEmpty()) {
        const int first = static_cast<unsigned char>(start.at(0));
        fileFormat = (first >= 113 && first <= 115) ? first : -1;
    }
    // An empty file arrives here with 0, an unknown format with -1.
    if (fileFormat <= 0) {
        CloseFile();
        InputFileName = fileName;
        return Fail(TStataObj::tr("Invalid file or version."));
    }
    // Must come before ReadStat sees the file, as it checks what ReadStat takes unchecked. The
    // parse opens the file again by its name.
    HeaderScan scan(file, fileFormat);
    const std::int64_t headerRows = scan.run();
    file.close();
    if (headerRows < 0) {
        CloseFile();
        InputFileName = fileName;
        return Fail(TStataObj::tr("Cannot read the Stata file %1: %2").arg(QFileInfo(fileName).fileName(), scan.problem()));
    }
    FileFormat = fileFormat;
    Version = fileFormat < 117 ? 8 : fileFormat == 117 ? 13 : 14;

    Parser parse(fileFormat);
    if (!parse.parser)
        return Fail(TStataObj::tr("Not enough memory to read %1.").arg(QFileInfo(fileName).fileName()));
    // Without a value handler this pass delivers labels and variables but no cells.
    readstat_set_value_label_handler(parse.parser, HandleValueLabel);
    ParseContext context;
    context.object = this;
    context.dictionary = true;
    context.fileSize = m_fileSize;
    context.headerRows = headerRows;
    const QByteArray path = QFile::encodeName(fileName);
    const readstat_error_t error = readstat_parse_dta(parse.parser, path.constData(), &context);
    // Success also needs an entry in Vars for each counted variable. The reason shown is our own
    // if there is one, then ReadStat's message, then the text of its error code.
    if (error != READSTAT_OK || Vars.size() != VarCount) {
        QString reason = context.failure;
        if (reason.isEmpty())
            reason = context.readstatMessage.isEmpty() ? Utf8(readstat_error_message(error))
                                                       : context.readstatMessage;
        if (reason.isEmpty())
            reason = TStataObj::tr("The file's dictionary does not match its count of variables.");
        const QString name = QFileInfo(fileName).fileName();
        CloseFile();
        InputFileName = fileName;
        return Fail(TStataObj::tr("Cannot read the Stata file %1: %2").arg(name, reason));
    }
    AtEnd = false;
    // 0 means before the first observation: Next does nothing and the getters find no cell until
    // First has run.
    CurrentObs = 0;
    // ReadStat reads a file's whole long-string section at every parse: such files are walked in at
    // most about 16 blocks, as long as a block's cells stay within 64 MiB.
    m_rowsPerBlock = BlockRows(VarCount);
    if (std::any_of(Vars.cbegin(), Vars.cend(), [](const TVarInfo &info) { return info.Kind == StataKindStrL; })) {
        const std::int64_t perRow = std::max(1, VarCount) * std::int64_t(sizeof(Cell));
        const std::int64_t cap = std::max(m_rowsPerBlock, (std::int64_t(64) << 20) / perRow);
        // Rounds up: 1,000,000 observations ask for blocks of 62,500 rows. The cap is never below
        // the ordinary block size, as std::clamp requires.
        m_rowsPerBlock = std::clamp((ObsCount + 15) / 16, m_rowsPerBlock, cap);
    }
    return true;
}

std::int64_t TStataObj::BlockRows(int varCount)
{
    // About 4 MiB of cells per block, at least a few rows, at most 65,536.
    const std::int64_t perRow = std::max<std::int64_t>(1, varCount) * std::int64_t(sizeof(Cell));
    // Rows of 4,000 bytes give 4,194,304 / 4,000 = 1,048 per block. For very wide rows the minimum
    // of 16 wins over the 4 MiB.
    return std::clamp<std::int64_t>((std::int64_t(4) << 20) / perRow, 16, 65536);
}

// 64 Mi characters plus 16 for each byte of the file: 1,000,000 bytes allow 83,108,864, which the
// message gives as 83 million.
std::int64_t TStataObj::TextBudget(std::int64_t fileSize)
{
    return (std::int64_t(64) << 20) + 16 * std::max<std::int64_t>(fileSize, 0);
}

// Replaces the block by the one starting at firstRow. The old cells go first, so after a failure
// CellAt finds nothing rather than values of other rows.
bool TStataObj::LoadBlock(std::int64_t firstRow)
{
    m_block.clear();
    m_blockRows = 0;
    m_blockStart = firstRow;
    if (firstRow < 0 || firstRow >= ObsCount || VarCount <= 0)
        return false;
    // The last block is shorter: 100,000 observations in blocks of 65,536 leave 34,464 for the
    // second.
    const std::int64_t rows = std::min(m_rowsPerBlock, ObsCount - firstRow);
    m_block.assign(std::size_t(rows * VarCount), Cell());
    m_blockRows = rows;

    Parser parse(FileFormat);
    if (!parse.parser)
        return false;
    readstat_set_value_handler(parse.parser, HandleValue);
    readstat_set_row_offset(parse.parser, long(firstRow));
    readstat_set_row_limit(parse.parser, long(rows));
    ParseContext context;
    context.object = this;
    context.blockStart = firstRow;
    context.blockRows = rows;
    context.cells = &m_block;
    context.fileSize = m_fileSize;
    // The budget covers a whole walk, not a block: what this parse leaves is stored back below for
    // the next one.
    context.textBudget = m_textLeft;
    const QByteArray path = QFile::encodeName(InputFileName);
    const readstat_error_t error = readstat_parse_dta(parse.parser, path.constData(), &context);
    m_textLeft = context.textBudget;
    if (error != READSTAT_OK) {
        m_block.clear();
        m_blockRows = 0;
        // Only the first failing block is reported. The flag stays until CloseFile, so later
        // attempts on the same file return false without another message.
        if (!m_blockFailed) {
            m_blockFailed = true;
            QString reason = context.failure;
            if (reason.isEmpty())
                reason = context.readstatMessage.isEmpty() ? Utf8(readstat_error_message(error))
                                                           : context.readstatMessage;
            Fail(TStataObj::tr("Cannot read the Stata file %1: %2").arg(QFileInfo(InputFileName).fileName(), reason));
        }
        return false;
    }
    return true;
}

// Starts the walk, or starts it again, always reading the first block anew. After a failed format
// or header check FileFormat is 0 and nothing happens.
void TStataObj::First()
{
    if (InputFileName.isEmpty() || FileFormat == 0)
        return;
    CurrentObs = 1;
    AtEnd = ObsCount == 0;
    // A new walk gets the full budget again; this must be set before LoadBlock, which spends it.
    m_textLeft = TextBudget(m_fileSize);
    if (!AtEnd && !LoadBlock(0))
        AtEnd = true;
}

void TStataObj::Next()
{
    if (CurrentObs == 0 || AtEnd)
        return;
    // On the last observation only AtEnd changes; CurrentObs stays at ObsCount.
    if (CurrentObs >= ObsCount) {
        AtEnd = true;
        return;
    }
    ++CurrentObs;
    const std::int64_t row = CurrentObs - 1;
    // The walk only goes forward, so the block's end is the one bound to test. With rows 0 to
    // 65,535 loaded, observation 65,537 is row 65,536 and loads the next block.
    if (row >= m_blockStart + m_blockRows && !LoadBlock(row))
        AtEnd = true;
}

// Gives null for a bad index, before First, at the end and outside the block. The pointer holds
// until the next block is loaded or the file is closed.
const TStataObj::Cell *TStataObj::CellAt(int index) const
{
    if (index < 0 || index >= VarCount || index >= Vars.size() || AtEnd || CurrentObs < 1)
        return nullptr;
    const std::int64_t row = CurrentObs - 1 - m_blockStart;
    if (row < 0 || row >= m_blockRows)
        return nullptr;
    return &m_block[std::size_t(row * VarCount + index)];
}

QString TStataObj::GetValue(int index) const
{
    const Cell *cell = CellAt(index);
    if (!cell || cell->Missing)
        return QString();
    const TVarInfo &info = Vars.at(index);
    switch (info.Kind) {
    case StataKindString:
    case StataKindStrL:
        return cell->Text;
    case StataKindDate:
        // The bound keeps the conversion to whole days in range. Larger numbers, and formats that
        // count weeks or months, are shown as plain numbers.
        if (IsDailyFormat(info.Format, FileFormat) && std::fabs(cell->Number) < 1e8) {
            // Rounds down, so -0.5 falls on 31 December 1959 and not on day 0.
            const QDate date = StataEpoch.addDays(std::int64_t(std::floor(cell->Number)));
            if (date.isValid())
                return QLocale().toString(date, ProgramShortDateFormat);
        }
        return NumberText(cell->Number, cell->FromFloat);
    case StataKindDateTime:
        if (std::fabs(cell->Number) < 1e16) {
            // UTC has no clock changes, so the milliseconds give the same time of day on every
            // machine.
            const QDateTime moment = QDateTime(StataEpoch, QTime(0, 0), Qt::UTC)
                                         .addMSecs(std::int64_t(std::llround(cell->Number)));
            if (moment.isValid()) {
                const QTime time = moment.time();
                QString text = QLocale().toString(moment.date(), ProgramShortDateFormat);
                // Midnight shows the date alone. 90,061,001 is 2 January 1960 with " 01:01:01.001"
                // added; the milliseconds appear only when they are not zero.
                if (time != QTime(0, 0))
                    text += time.toString(time.msec() ? u" hh:mm:ss.zzz"_s : u" hh:mm:ss"_s);
                return text;
            }
        }
        return NumberText(cell->Number, cell->FromFloat);
    default:
        return NumberText(cell->Number, cell->FromFloat);
    }
}

// Gives a number for the whole-number kinds only. Floats, doubles, dates and texts give
// MissingInteger, the same as a missing cell, so a caller cannot tell these apart by the result.
std::int32_t TStataObj::GetInteger(int index) const
{
    const Cell *cell = CellAt(index);
    if (!cell || cell->Missing)
        return MissingInteger;
    switch (Vars.at(index).Kind) {
    case StataKindByte:
    case StataKindInt:
    case StataKindLong:
        return std::int32_t(cell->Number);
    default:
        return MissingInteger;
    }
}

// Takes every numeric kind; dates come as their raw count since 1960, in the unit of their format.
double TStataObj::GetFloat(int index) const
{
    const Cell *cell = CellAt(index);
    if (!cell || cell->Missing)
        return MissingFloat;
    switch (Vars.at(index).Kind) {
    case StataKindString:
    case StataKindStrL:
        return MissingFloat;
    default:
        return cell->Number;
    }
}

// Brings the object back to its state without a file and may be called repeatedly. The error text
// is kept. InputFileName is cleared, so a caller that still needs it must set it again.
void TStataObj::CloseFile()
{
    LabelSets.clear();
    InputFileName.clear();
    OutputFileName.clear();
    VarCount = 0;
    ObsCount = 0;
    CurrentObs = 0;
    AtEnd = false;
    Vars.clear();
    FileFormat = 0;
    Version = 0;
    m_block.clear();
    // clear alone would keep the memory of the last block.
    m_block.shrink_to_fit();
    m_blockRows = 0;
    m_blockStart = 0;
    m_blockFailed = false;
    m_fileSize = 0;
    m_rowsPerBlock = 0;
    m_textLeft = 0;
}
