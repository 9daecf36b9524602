// TStataObj::ExportGrid: a table written as a Stata data file through ReadStat's writer.

#include "exchange/stata_file.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/markers.h"
#include "platform/rtl/rtl.h"
#include "store/message_boxes.h"

#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSet>

#include <readstat.h>

#include <cmath>
#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Both constants must hold at once: 29 distinct values are the most a labelled column can have,
// and 10 distinct values need at least 30 non-empty cells.
constexpr int LabelledMaxDistinct = 30;      // a text column of fewer distinct values is labelled ...
constexpr int LabelledCellsPerValue = 3;     // ... when it has at least this many cells per value
constexpr int OldFormatStringWidth = 244;    // longest fixed string of format 113
constexpr int TaggedStringWidth = 2045;      // longest fixed string of formats 117 and 118
constexpr int MaxVariables = 32767;
// The upper bounds stop short of what the integer types can hold because Stata uses the codes
// above them for missing values. A byte of 101 would be read back as missing, so a column reaching
// 101 has to become an int.
constexpr double ByteMin = -127, ByteMax = 100;
constexpr double IntMin = -32767, IntMax = 32740;
constexpr double LongMin = -2147483647.0, LongMax = 2147483620.0;
constexpr double ExactWholeLimit = 9007199254740992.0;   // 2^53: larger whole numbers lose digits as doubles
constexpr std::int64_t MsecsPerDay = 86400000;

// Stata counts dates in days and date-and-times in milliseconds from the start of 1960, so both
// are derived from this one moment.
const QDateTime &StataEpoch()
{
    static const QDateTime epoch(QDate(1960, 1, 1), QTime(0, 0), Qt::UTC);
    return epoch;
}

// A cell's number: every '%' removed first, so "12%" is 12.
bool CellNumber(const GridNumberReader &numbers, const QString &trimmed, double &value, int *decimals = nullptr)
{
    // The inference pass and the row-writing pass both read numbers through here, so a cell that
    // counted as a number when the type was chosen gives the same value when it is written.
    if (trimmed.contains(u'%')) {
        QString plain = trimmed;
        plain.remove(u'%');
        return numbers.read(plain.trimmed(), value, decimals);
    }
    return numbers.read(trimmed, value, decimals);
}

// Digits before the decimal point, at least 1: 0.5 gives 1, 999 gives 2 + 1 = 3 and 1000 gives 3 +
// 1 = 4. The test for magnitudes below 1 also keeps zero away from the logarithm.
int WholeDigits(double value)
{
    const double magnitude = std::floor(std::fabs(value));
    return magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
}

// A text column's cell as written: trailing blanks and controls removed, line breaks as "; ".
QString WrittenText(const QString &cell)
{
    // Fixed strings are measured and later written through this same function, so the column's
    // width fits the text that reaches the file.
    QString text = TrimRight(cell);
    if (text.contains(u'\r'))
        text.replace(u"\r\n"_s, u"; "_s);
    return text;
}

// What the type inference learns of one column.
struct ExportColumn
{
    // Kept separately because columns without name and values are dropped, after which a position
    // in the list of variables no longer equals the grid column.
    int gridColumn = 0;
    QString name;
    QString label;
    std::uint8_t kind = StataKindByte;
    qsizetype width = 0;             // bytes of the longest written text, in the file's encoding
    QString format;
    // Cells left after trimming; compared with the number of distinct texts to decide on
    // labelling.
    int nonEmpty = 0;
    bool sawNumber = false;
    bool sawFraction = false;
    bool sawDate = false;
    bool sawDateTime = false;
    bool sawText = false;
    // Most decimals met in a cell with a fraction; stays 0 for whole numbers and sets the display
    // format of doubles.
    int decimals = 0;
    int wholeDigits = 1;
    // The range means something only once a number was seen. Both ends stay 0 for an empty column,
    // which therefore ends up as a byte variable.
    double minimum = 0;
    double maximum = 0;
    // Distinct texts by their case-folded form (sorted so), each with its first spelling.
    QMap<QString, QString> distinct;
    // Once set, no more texts are collected, which bounds the map for columns of free text.
    bool tooManyDistinct = false;
    // A labelled column has the kind of a long, so code that treats longs as plain numbers must
    // test this flag first.
    bool labelled = false;
    QHash<QString, std::int32_t> codes;   // case-folded text -> label code
    // Belongs to the ReadStat writer and is valid only as long as that writer lives, as are the
    // string references below.
    readstat_variable_t *variable = nullptr;
    std::vector<readstat_string_ref_t *> refs;   // strL: one per observation, null for an empty cell
};

// Turns texts into the bytes of the chosen format, UTF-8 for 118 and Windows-1252 for the older
// ones, and counts the texts that lose characters on the way.
struct Encoder
{
    bool utf8 = false;
    int lossyCells = 0;

    QByteArray bytes(const QString &text) const
    {
        return utf8 ? text.toUtf8() : EncodeWindows1252(text);
    }
    // The text in the file's encoding, cut to maxBytes on a character boundary.
    QByteArray within(const QString &text, qsizetype maxBytes) const
    {
        return utf8 ? Utf8Within(text, maxBytes) : EncodeWindows1252(text).left(maxBytes);
    }
    qsizetype size(const QString &text) const
    {
        // Lengths are worked out without encoding the text. The code page takes one byte per
        // character; in UTF-8 an accented letter takes 2 and the euro sign 3, so the two together
        // give 5.
        if (!utf8)
            return text.size();
        qsizetype bytes = 0;
        for (const QChar c : text)
            bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;   // a pair makes 4
        return bytes;
    }
    // Counts a text the code page cannot hold whole.
    void count(const QString &text)
    {
        if (utf8)
            return;
        // Stops at the first character without a code page byte, so a text counts once however
        // many characters it loses.
        for (const QChar c : text) {
            if (c.unicode() >= 0x80 && Marker::Windows1252Byte(c) < 0) {
                ++lossyCells;
                return;
            }
        }
    }
};

const QSet<QString> &ReservedNames()
{
    // Matching is case-sensitive, which is why both "_n" and "_N" are listed.
    static const QSet<QString> names{u"_all"_s, u"_b"_s, u"byte"_s, u"_coef"_s, u"_cons"_s, u"double"_s,
                                     u"float"_s, u"if"_s, u"in"_s, u"int"_s, u"long"_s, u"_n"_s, u"_N"_s,
                                     u"_pi"_s, u"_pred"_s, u"_rc"_s, u"_se"_s, u"_skip"_s, u"strL"_s,
                                     u"using"_s, u"with"_s};
    return names;
}

// str1 to str2045 name the string types; ReadStat refuses every name that starts like one.
bool IsStringTypeName(const QString &name)
{
    // "str5" and "str5x" match, "street" does not. "strL" has no digit in fourth place and is
    // caught by the list of reserved words instead. The size test protects the access to the
    // fourth character.
    return name.size() > 3 && name.startsWith(u"str"_s) && name.at(3) >= u'0' && name.at(3) <= u'9';
}

bool IsReservedName(const QString &name)
{
    return ReservedNames().contains(name) || IsStringTypeName(name);
}

// A reserved name changed: a string type name gets a leading '_', a reserved word a trailing one.
QString UnreservedName(const QString &name)
{
    if (!IsReservedName(name))
        return name;
    // Cutting to 31 characters first leaves room for the added sign within the limit of 32: "str5"
    // becomes "_str5" and "if" becomes "if_".
    return IsStringTypeName(name) ? u'_' + name.left(31) : name.left(31) + u'_';
}

// Owns the ReadStat writer and passes its output on to the save file. ReadStat gets this object's
// address as the context of its callbacks, so the object must stay in place until writing has
// ended.
class Writer
{
public:
    // Initialisation can yield null; the caller has to check get() before using the writer.
    explicit Writer(QSaveFile &file)
        : m_file(file), m_writer(readstat_writer_init())
    {
    }
    // Also releases the variables, label sets and string references created through the writer, so
    // pointers to them must not be used afterwards.
    ~Writer()
    {
        if (m_writer)
            readstat_writer_free(m_writer);
    }
    // A copy would free the same ReadStat writer a second time.
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    readstat_writer_t *get() const { return m_writer; }
    // A message reported by ReadStat during the work is preferred to the general text of the error
    // code.
    QString error(readstat_error_t code) const
    {
        return m_message.isEmpty() ? QString::fromUtf8(readstat_error_message(code)) : m_message;
    }

    // Static because ReadStat is a C library and calls plain function pointers; the object comes
    // back through the context. A short write is returned as -1, so that ReadStat stops with an
    // error instead of continuing a truncated file.
    static ssize_t write(const void *data, size_t length, void *context)
    {
        auto *self = static_cast<Writer *>(context);
        const qint64 written = self->m_file.write(static_cast<const char *>(data), qint64(length));
        return written == qint64(length) ? ssize_t(written) : -1;
    }
    static void report(const char *message, void *context)
    {
        auto *self = static_cast<Writer *>(context);
        // The first message is kept and later ones are ignored.
        if (self->m_message.isEmpty())
            self->m_message = QString::fromUtf8(message).trimmed();
    }

private:
    // Only referred to, not owned: the file must outlive this object.
    QSaveFile &m_file;
    readstat_writer_t *m_writer = nullptr;
    QString m_message;
};

} // namespace

QString FoldAccents(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded) {
        if (c.unicode() < 0x80)
            continue;
        // The ranges below are Windows-1252 positions, not Unicode tests: "É" is byte 201, lies in
        // 200 to 203 and becomes "E". A character without a byte in the code page gives a negative
        // number, matches no range and stays.
        const int b = Marker::Windows1252Byte(c);
        char base = 0;
        if (b == 159 || b == 221)
            base = 'Y';
        else if (b >= 192 && b <= 198)
            base = 'A';
        else if (b == 199)
            base = 'C';
        else if (b >= 200 && b <= 203)
            base = 'E';
        else if (b >= 204 && b <= 207)
            base = 'I';
        else if (b == 208)
            base = 'D';
        else if (b == 209)
            base = 'N';
        else if ((b >= 210 && b <= 214) || b == 216)
            base = 'O';
        else if (b >= 217 && b <= 220)
            base = 'U';
        else if (b >= 224 && b <= 230)
            base = 'a';
        else if (b == 231)
            base = 'c';
        else if (b >= 232 && b <= 235)
            base = 'e';
        else if (b >= 236 && b <= 239)
            base = 'i';
        else if (b == 240 || (b >= 242 && b <= 246) || b == 248)
            base = 'o';
        else if (b == 241)
            base = 'n';
        else if (b >= 249 && b <= 252)
            base = 'u';
        else if (b == 253 || b == 255)
            base = 'y';
        // Zero means that no base letter was found, as for "ß" (223) or "÷" (247). One character
        // replaces one, so the length of the text never changes.
        if (base)
            c = QChar(base);
    }
    return folded;
}

QString TStataObj::CleanName(const QString &header, bool unicodeLetters)
{
    QString text = header;
    // Has to come before the sign filter, which would turn "%" into "_": "Share %" becomes "Share
    // PCT" and finally "Share_PCT".
    text.replace(u"%"_s, u"PCT"_s);
    text = FoldAccents(Trim(text));
    // An empty result is passed on as it is: ExportGrid recognises a nameless column by it, and
    // MakeNamesUnique gives it a "Var" name.
    if (text.isEmpty())
        return text;
    const auto isAsciiLetter = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    };
    const auto keeps = [&](QChar c) {
        if (c.unicode() < 0x80)
            return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_';
        // Characters outside the basic plane arrive as two surrogates, which are refused here; the
        // pair ends as a single "_".
        return unicodeLetters && !c.isSurrogate() && (c.isLetter() || c.isDigit());
    };
    const QChar first = text.at(0);
    if (!(isAsciiLetter(first) || first == u'_' || (unicodeLetters && first.unicode() >= 0x80 && first.isLetter())))
        text.prepend(u'_');
    QString name;
    name.reserve(text.size());
    for (const QChar c : std::as_const(text)) {
        const QChar kept = keeps(c) ? c : QChar(u'_');
        // Underscores already in the header fall under the same rule, as does the one put in
        // front: "(x)" becomes "_(x)", its "(" is dropped after the leading "_", and the result is
        // "_x_".
        if (kept == u'_' && name.endsWith(u'_'))
            continue;
        name.append(kept);
    }
    return name.left(32);
}

QStringList TStataObj::MakeNamesUnique(const QStringList &names)
{
    QStringList result;
    result.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The number is the position in the list passed in. ExportGrid passes the columns it kept,
        // so dropped columns are not counted.
        QString name = names.at(i).isEmpty() ? u"Var"_s + QString::number(i + 1) : names.at(i);
        result.append(UnreservedName(name));
    }
    // Every name as it stands is taken; a repeated one moves to the first free suffix.
    QSet<QString> taken(result.cbegin(), result.cend());
    // Two sets are needed: taken holds names that appear anywhere in the list, given those already
    // handed out. For "a", "a", "a2" the second "a" finds "a2" taken by the later column and
    // becomes "a3", so the third keeps its name.
    QSet<QString> given;
    for (QString &name : result) {
        if (!given.contains(name)) {
            given.insert(name);
            continue;
        }
        for (int suffix = 2;; ++suffix) {
            const QString tail = QString::number(suffix);
            // The name is shortened by the length of the suffix, and the result is tested again
            // for reserved words because a suffix can create one: a second "str" would become
            // "str2" and is changed to "_str2".
            const QString candidate = UnreservedName(name.left(32 - tail.size()) + tail);
            if (!taken.contains(candidate)) {
                name = candidate;
                break;
            }
        }
        // Without this a third column of the same name would be offered the same suffix again.
        taken.insert(name);
        given.insert(name);
    }
    return result;
}

bool TStataObj::ExportGrid(const QAbstractItemModel &grid, GridNames names, const QString &fileName,
                           int maxStrWidth, int version)
{
    return ExportGrid(ExportTableFromModel(grid, names), fileName, maxStrWidth, version);
}

bool TStataObj::ExportGrid(const ExportTable &grid, const QString &fileName, int maxStrWidth, int version)
{
    m_errorText.clear();
    // Versions 8 to 12 give format 113, 13 gives 117, and 14 or later gives 118. The encoding, the
    // width limits and the handling of times below follow from this number.
    const int fileFormat = version < 13 ? 113 : version == 13 ? 117 : 118;
    Version = fileFormat == 113 ? 8 : fileFormat == 117 ? 13 : 14;
    FileFormat = fileFormat;
    const QFileInfo info(fileName);
    // Another suffix is replaced, not extended: "a.b.csv" becomes "a.b.dta". An existing "dta" in
    // any letter case is left as typed.
    OutputFileName = info.suffix().compare(u"dta"_s, Qt::CaseInsensitive) == 0
                         ? fileName
                         : info.path() + u'/' + info.completeBaseName() + u".dta"_s;
    // Row 0 holds the names and is not an observation; the lower limit of 0 covers a grid without
    // rows.
    const int rows = int(std::max<qsizetype>(grid.size() - 1, 0));
    const int columns = GridColumnCount(grid);
    Encoder encoder;
    encoder.utf8 = fileFormat == 118;
    const GridNumberReader numbers;

    // Type inference.
    std::vector<ExportColumn> vars;
    vars.reserve(std::size_t(columns));
    for (int c = 0; c < columns; ++c) {
        ExportColumn column;
        column.gridColumn = c;
        const QString header = GridCell(grid, 0, c);
        column.name = CleanName(header, encoder.utf8);
        // A header the name could not keep (too long, or letters a name may not hold) stays as the label.
        if (header.size() > 32 || column.name != Trim(header))
            column.label = header;
        bool first = true;
        for (int r = 1; r <= rows; ++r) {
            // A row shorter than the widest one reads as empty cells here.
            const QString &cell = r < grid.size() && c < grid.at(r).size() ? grid.at(r).at(c) : QString();
            const QString trimmed = Trim(cell);
            if (trimmed.isEmpty())
                continue;
            ++column.nonEmpty;
            // Measured for every column, numeric or not, because a later cell may still turn the
            // column into text and the earlier cells are not measured again.
            column.width = std::max(column.width, encoder.size(WrittenText(cell)));
            // Text is final: once a column is text, its cells are no longer parsed, only collected
            // for a possible labelling.
            if (column.sawText) {
                if (!column.tooManyDistinct) {
                    // Texts that differ only in case or in surrounding blanks count as one value,
                    // so "Yes" and "YES " share a label.
                    const QString key = trimmed.toCaseFolded();
                    if (!column.distinct.contains(key))
                        column.distinct.insert(key, trimmed);   // the first spelling stays
                    column.tooManyDistinct = column.distinct.size() >= LabelledMaxDistinct;
                }
                continue;
            }
            double value = 0;
            int decimals = 0;
            GridDateText date;
            // Numbers are tried before dates, so a text that both readers accept counts as a
            // number.
            if (CellNumber(numbers, trimmed, value, &decimals)) {
                column.sawNumber = true;
                if (value != std::trunc(value)) {
                    column.sawFraction = true;
                    column.decimals = std::max(column.decimals, decimals);
                } else if (std::fabs(value) >= ExactWholeLimit) {
                    column.sawText = true;   // kept as text: a double would lose its digits
                }
                column.wholeDigits = std::max(column.wholeDigits, WholeDigits(value));
                // The first number replaces the initial 0, which is not a value of the column.
                column.minimum = first ? value : std::min(column.minimum, value);
                column.maximum = first ? value : std::max(column.maximum, value);
                first = false;
            } else if (ParseGridDate(trimmed, date)) {
                (date.hasTime ? column.sawDateTime : column.sawDate) = true;
            } else {
                column.sawText = true;
            }
            if (!column.sawText && column.sawNumber && (column.sawDate || column.sawDateTime))
                column.sawText = true;   // dates among numbers: neither kind would hold the other
            // Reached once per column, at the row that made it text, since later rows leave the
            // loop earlier. The walk starts again at row 1 and includes the current row, as
            // numbers and dates seen before now count as texts.
            if (column.sawText) {
                // The cells before this one join the distinct values too.
                for (int earlier = 1; earlier <= r && !column.tooManyDistinct; ++earlier) {
                    const QString before = Trim(GridCell(grid, earlier, c));
                    if (!before.isEmpty() && !column.distinct.contains(before.toCaseFolded())) {
                        column.distinct.insert(before.toCaseFolded(), before);
                        column.tooManyDistinct = column.distinct.size() >= LabelledMaxDistinct;
                    }
                }
            }
        }
        // The order matters. Text wins over everything, and a single cell with a time makes the
        // whole column a date-and-time. Numbers take the smallest type whose range holds both
        // ends: 0 to 100 is a byte, a maximum of 101 needs an int, 32741 a long, and a fraction or
        // a value beyond the long range a double.
        if (column.sawText)
            column.kind = StataKindString;
        else if (column.sawDateTime)
            column.kind = StataKindDateTime;
        else if (column.sawDate)
            column.kind = StataKindDate;
        else if (column.sawFraction || column.minimum < LongMin || column.maximum > LongMax)
            column.kind = StataKindDouble;
        else if (column.minimum < IntMin || column.maximum > IntMax)
            column.kind = StataKindLong;
        else if (column.minimum < ByteMin || column.maximum > ByteMax)
            column.kind = StataKindInt;
        else
            column.kind = StataKindByte;

        if (column.kind == StataKindString) {
            // With "yes" and "no" the column has 2 distinct values and needs 6 non-empty cells to
            // be labelled; with 5 it stays a string.
            const qsizetype d = column.distinct.size();
            if (!column.tooManyDistinct && d > 0 && column.nonEmpty >= LabelledCellsPerValue * d
                && !column.name.isEmpty()) {
                column.kind = StataKindLong;
                column.labelled = true;
            } else {
                // The collected texts serve labelling alone, so they are released here.
                column.distinct.clear();
            }
        }
        // A column without a name and without values says nothing.
        if (column.nonEmpty == 0 && column.name.isEmpty())
            continue;
        vars.push_back(std::move(column));
    }

    QStringList cleaned;
    cleaned.reserve(qsizetype(vars.size()));
    for (const ExportColumn &column : vars)
        cleaned.append(column.name);
    // Done after all columns are known, because a suffix must avoid the names of later columns
    // too.
    const QStringList unique = MakeNamesUnique(cleaned);

    // Type assignment.
    for (std::size_t v = 0; v < vars.size(); ++v) {
        ExportColumn &column = vars[v];
        column.name = unique.at(qsizetype(v));
        switch (column.kind) {
        case StataKindString:
            // Widths are bytes in the file's encoding, so with UTF-8 an accented text reaches the
            // limit earlier than its character count suggests. Format 113 has no long strings and
            // cuts at 244 instead.
            if (fileFormat >= 117 && (column.width > maxStrWidth || column.width > TaggedStringWidth)) {
                column.kind = StataKindStrL;
                column.format = u"%10s"_s;
                // One slot per observation, filled before the rows are written.
                column.refs.assign(std::size_t(rows), nullptr);
            } else {
                if (fileFormat == 113 && column.width > OldFormatStringWidth) {
                    column.width = OldFormatStringWidth;
                    ShowInfo(TStataObj::tr("size reduced to 244 characters"));
                }
                column.format = u"%"_s + QString::number(column.width) + u's';
            }
            break;
        case StataKindDate:
            column.format = u"%td"_s;
            break;
        case StataKindDateTime:
            if (fileFormat == 113) {
                ShowInfo(TStataObj::tr("DateTime format is not supported in STATA 8 to 12. DateTime format is converted to "
                            "Date format."));
                // Changing the kind here is enough: the storage type and the conversion to days
                // below both follow it. The time of day is lost.
                column.kind = StataKindDate;
                column.format = u"%td"_s;
            } else {
                column.format = u"%tc"_s;
            }
            break;
        case StataKindDouble: {
            // Room for the whole digits, two more places, and the decimals with their point, at
            // least 10 in all. 1234.56 needs 4 + 2 + 3 = 9 and gets "%10.2g"; 123456.789 needs 6 +
            // 2 + 4 = 12 and gets "%12.3g".
            const int digits = column.wholeDigits + 2 + (column.decimals > 0 ? column.decimals + 1 : 0);
            column.format = u"%"_s + QString::number(std::max(10, digits)) + u'.' + QString::number(column.decimals)
                            + u'g';
            break;
        }
        default:
            column.format = u"%8.0g"_s;
            break;
        }
    }

    // The count of variables is a 16-bit field; ReadStat would write more and wrap it.
    if (vars.size() > std::size_t(MaxVariables)) {
        m_errorText = TStataObj::tr("Cannot create stata file.") + u"\n\n"_s
                      + TStataObj::tr("A Stata file holds at most %n variables.", nullptr, MaxVariables);
        ShowInfo(m_errorText);
        return false;
    }

    // The save file collects the output in a temporary file and replaces the target on commit, so
    // a return before that leaves an existing file as it was.
    QSaveFile file(OutputFileName);
    if (!file.open(QIODevice::WriteOnly)) {
        m_errorText = TStataObj::tr("Cannot create stata file.");
        ShowInfo(m_errorText);
        return false;
    }
    // Declared after the file, so it is destroyed before the file it refers to.
    Writer writer(file);
    if (!writer.get()) {
        m_errorText = TStataObj::tr("Cannot create stata file.");
        ShowInfo(m_errorText);
        return false;
    }
    readstat_writer_t *w = writer.get();
    // Gives up the temporary file, so that the target stays untouched, then records and shows the
    // message. It returns false so that callers can leave with it directly.
    const auto fail = [&](readstat_error_t code) {
        file.cancelWriting();
        m_errorText = TStataObj::tr("Cannot create stata file.") + u"\n\n"_s + writer.error(code);
        ShowInfo(m_errorText);
        return false;
    };
    readstat_set_data_writer(w, &Writer::write);
    readstat_writer_set_error_handler(w, &Writer::report);
    // ReadStat's success code is 0, so the condition holds only for an error; the same pattern is
    // used for the calls below.
    if (const readstat_error_t e = readstat_writer_set_file_format_version(w, std::uint8_t(fileFormat)))
        return fail(e);
    readstat_writer_set_file_timestamp(w, std::time(nullptr));

    // Format 118 allows 80 characters of up to four bytes, hence 320 bytes; the older formats have
    // one byte per character.
    const qsizetype labelBytes = fileFormat == 118 ? 320 : 80;
    const qsizetype valueLabelBytes = fileFormat == 113 ? 80 : 32000;
    for (ExportColumn &column : vars) {
        readstat_type_t type = READSTAT_TYPE_INT8;
        std::size_t width = 0;
        switch (column.kind) {
        case StataKindString:
            type = READSTAT_TYPE_STRING;
            // Stata's fixed strings start at str1, so a width of 0 is raised to 1.
            width = std::size_t(std::max<qsizetype>(column.width, 1));
            break;
        case StataKindStrL:
            type = READSTAT_TYPE_STRING_REF;
            break;
        case StataKindInt:
            type = READSTAT_TYPE_INT16;
            break;
        case StataKindLong:
        // Dates are stored as whole days, for which a long is used; date-and-times need a double
        // because milliseconds since 1960 exceed 32 bits.
        case StataKindDate:
            type = READSTAT_TYPE_INT32;
            break;
        case StataKindDateTime:
        case StataKindDouble:
            type = READSTAT_TYPE_DOUBLE;
            break;
        default:
            break;
        }
        const QByteArray name = encoder.bytes(column.name);
        column.variable = readstat_add_variable(w, name.constData(), type, width);
        if (!column.variable)
            return fail(READSTAT_ERROR_MALLOC);
        readstat_variable_set_format(column.variable, column.format.toLatin1().constData());
        if (!column.label.isEmpty()) {
            encoder.count(column.label);
            readstat_variable_set_label(column.variable, encoder.within(column.label, labelBytes).constData());
        }
        if (column.labelled) {
            // The set takes the variable's final name, so two columns of one header keep their own labels.
            readstat_label_set_t *set = readstat_add_label_set(w, READSTAT_TYPE_INT32, name.constData());
            if (!set)
                return fail(READSTAT_ERROR_MALLOC);
            // Codes run from 1 in the order of the case-folded texts: cells "yes", "No" and "NO"
            // give 1 for "No" and 2 for "yes".
            std::int32_t code = 0;
            for (auto it = column.distinct.cbegin(); it != column.distinct.cend(); ++it) {
                column.codes.insert(it.key(), ++code);
                readstat_label_int32_value(set, code, encoder.within(it.value(), valueLabelBytes).constData());
            }
            readstat_variable_set_label_set(column.variable, set);
        }
    }

    // Long strings are handed to ReadStat before the data: it lays out their section from them. Empty
    // cells share one empty text, as ReadStat has no missing long string.
    readstat_string_ref_t *emptyRef = nullptr;
    for (ExportColumn &column : vars) {
        if (column.kind != StataKindStrL)
            continue;
        for (int r = 1; r <= rows; ++r) {
            const QString cell = GridCell(grid, r, column.gridColumn);
            if (Trim(cell).isEmpty()) {
                // Created at the first empty cell and then shared by all long string columns.
                if (!emptyRef && !(emptyRef = readstat_add_string_ref(w, "")))
                    return fail(READSTAT_ERROR_MALLOC);
                column.refs[std::size_t(r - 1)] = emptyRef;
                continue;
            }
            // Counted here because the row loop below inserts just the reference for such a cell
            // and would not count it.
            encoder.count(cell);
            readstat_string_ref_t *ref = readstat_add_string_ref(w, encoder.bytes(cell).constData());
            if (!ref)
                return fail(READSTAT_ERROR_MALLOC);
            column.refs[std::size_t(r - 1)] = ref;
        }
    }

    ObsCount = rows;
    VarCount = int(vars.size());
    // The writer object passed here is the context both callbacks receive. The row count is
    // announced in advance, so exactly this many rows must follow, with one value per variable.
    if (const readstat_error_t e = readstat_begin_writing_dta(w, &writer, rows))
        return fail(e);

    for (int r = 1; r <= rows; ++r) {
        if (const readstat_error_t e = readstat_begin_row(w))
            return fail(e);
        for (ExportColumn &column : vars) {
            const QString cell = GridCell(grid, r, column.gridColumn);
            const QString trimmed = Trim(cell);
            readstat_error_t e = READSTAT_OK;
            // Strings are left out because Stata has no separate missing value for them; an empty
            // cell is written as empty text in the branches below.
            if (trimmed.isEmpty() && column.kind != StataKindString && column.kind != StataKindStrL) {
                e = readstat_insert_missing_value(w, column.variable);
            } else if (column.kind == StataKindString) {
                const QString text = WrittenText(cell);
                encoder.count(text);
                // The cut takes effect where the width was reduced to 244; otherwise the width
                // already covers the longest text.
                e = readstat_insert_string_value(w, column.variable,
                                                 encoder.within(text, column.width).constData());
            } else if (column.kind == StataKindStrL) {
                e = readstat_insert_string_ref(w, column.variable, column.refs[std::size_t(r - 1)]);
            } else if (column.labelled) {
                // The key is built as in the inference pass, trimmed and case-folded, since any
                // other form would miss the code.
                const auto code = column.codes.constFind(trimmed.toCaseFolded());
                if (code == column.codes.cend()) {
                    e = readstat_insert_missing_value(w, column.variable);
                } else {
                    // Only the code is stored, but the cell is counted when its text does not fit
                    // the code page, as its label is affected.
                    encoder.count(trimmed);
                    e = readstat_insert_int32_value(w, column.variable, *code);
                }
            } else if (column.kind == StataKindDate || column.kind == StataKindDateTime) {
                GridDateText date;
                if (!ParseGridDate(trimmed, date)) {
                    e = readstat_insert_missing_value(w, column.variable);
                } else {
                    const std::int64_t msecs = StataEpoch().msecsTo(date.value);
                    if (column.kind == StataKindDateTime) {
                        e = readstat_insert_double_value(w, column.variable, double(msecs));
                    } else {
                        // Rounding down matters before 1960: 31 December 1959, 06:00 is -64800000
                        // ms or -0.75 days, which must become day -1; cutting off the fraction
                        // would give day 0, 1 January 1960.
                        const auto days = std::int64_t(std::floor(double(msecs) / double(MsecsPerDay)));
                        e = readstat_insert_int32_value(w, column.variable, std::int32_t(days));
                    }
                }
            } else {
                double value = 0;
                if (!CellNumber(numbers, trimmed, value)) {
                    e = readstat_insert_missing_value(w, column.variable);
                } else {
                    // The casts cannot overflow, because the kind was chosen from the smallest and
                    // largest value of this same column.
                    switch (column.kind) {
                    case StataKindByte:
                        e = readstat_insert_int8_value(w, column.variable, std::int8_t(Trunc(value)));
                        break;
                    case StataKindInt:
                        e = readstat_insert_int16_value(w, column.variable, std::int16_t(Trunc(value)));
                        break;
                    case StataKindLong:
                        e = readstat_insert_int32_value(w, column.variable, std::int32_t(Trunc(value)));
                        break;
                    default:
                        e = readstat_insert_double_value(w, column.variable, value);
                        break;
                    }
                }
            }
            if (e != READSTAT_OK)
                return fail(e);
        }
        if (const readstat_error_t e = readstat_end_row(w))
            return fail(e);
    }
    // Has to precede the commit: ReadStat writes the sections after the data, such as long strings
    // and value labels, in this call.
    if (const readstat_error_t e = readstat_end_writing(w))
        return fail(e);
    if (!file.commit()) {
        m_errorText = TStataObj::tr("Cannot create stata file.") + u"\n\n"_s + file.errorString();
        ShowInfo(m_errorText);
        return false;
    }
    // Told only after the file is in place; it is a notice, and the export still counts as
    // successful.
    if (encoder.lossyCells > 0)
        ShowInfo(TStataObj::tr("%n cells held characters that this Stata version cannot store; they were written as \"?\".",
                    nullptr, encoder.lossyCells));
    return true;
}
