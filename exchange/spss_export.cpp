#include "exchange/spss_export.h"

#include "platform/rtl/rtl.h"
#include "store/message_boxes.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QSet>

#include <readstat.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int SpssNameLength = 8;
constexpr qsizetype SpssStringWidth = 250;
constexpr qsizetype SpssLabelBytes = 255;         // a variable label
constexpr qsizetype SpssValueLabelBytes = 120;    // a value label
constexpr int CodedMaxDistinct = 100;             // a text column of fewer distinct values ...
constexpr double CodedCellsPerValue = 2.5;        // ... and more cells per value than this is coded

struct ExportGridToSpssText
{
    Q_DECLARE_TR_FUNCTIONS(ExportGridToSpss)
};

// A numeric reading of a cell: a '%' that ends the text is dropped ("50%" is 50).
QString WithoutEndingPercent(const QString &trimmed)
{
    const qsizetype percent = trimmed.indexOf(u'%');
    if (percent >= 0 && percent == trimmed.size() - 1)
        return trimmed.left(percent);
    return trimmed;
}

// A string cell as written: the bold markers of the grid output removed.
QString WrittenText(const QString &cell)
{
    if (!cell.contains(u'<'))
        return cell;
    QString text = cell;
    text.remove(u"<B>"_s);
    text.remove(u"</B>"_s);
    return text;
}

// The UTF-8 length of a text, counted without converting it.
qsizetype Utf8Size(QStringView text)
{
    qsizetype bytes = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80)
            continue;
        if (u < 0x800)
            bytes += 1;
        else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            bytes += 2, ++i;   // four bytes for the pair of two
        else
            bytes += 2;
    }
    return bytes;
}

// The digits before the separator of a number, a sign counted as one.
int WholeDigits(double value)
{
    const double magnitude = std::floor(std::fabs(value));
    const int digits = magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
    return digits + (value < 0 ? 1 : 0);
}

// What a cell holds for the analysis and the writing: its text trimmed and without an ending '%'; false
// for a cell that is empty when trimmed. A cell that needs neither keeps sharing its text.
bool CellValue(const QString &cell, QString &text)
{
    if (cell.isEmpty())
        return false;
    if (cell.front().unicode() > 0x20 && cell.back().unicode() > 0x20 && cell.back() != u'%') {
        text = cell;
        return true;
    }
    const QString trimmed = Trim(cell);
    if (trimmed.isEmpty())
        return false;
    text = WithoutEndingPercent(trimmed);
    return true;
}

struct SpssColumn
{
    QString name;
    QString longName;
    bool numeric = true;
    qsizetype width = 0;              // string bytes; 0 for numbers
    int decimals = 0;
    int wholeDigits = 1;
    bool coded = false;
    readstat_variable_t *variable = nullptr;

    // The analysis. The distinct texts are gathered case-insensitively while there are fewer than
    // CodedMaxDistinct of them; each spelling met is remembered with its distinct value, so that a cell
    // is looked up without folding its case.
    int count = 0;
    bool collect = true;
    double largestPositive = 0;
    double largestNegative = -1;      // below 0 while no number is negative
    QHash<QString, int> spellings;    // a text as met -> its distinct value
    QHash<QString, int> folded;       // case-folded text -> its distinct value
    QStringList firsts;               // per distinct value its first spelling
    std::vector<double> codes;        // per distinct value its code, 1 for the first in case-folded order

    void analyse(const QString &cell, const GridNumberReader &numbers);
    void finish();
};

void SpssColumn::analyse(const QString &cell, const GridNumberReader &numbers)
{
    QString text;
    if (!CellValue(cell, text))
        return;
    ++count;
    if (collect && !spellings.contains(text)) {
        const QString key = text.toCaseFolded();
        auto known = folded.constFind(key);
        if (known == folded.cend()) {
            known = folded.insert(key, int(firsts.size()));
            firsts.append(text);
        }
        spellings.insert(text, *known);
        collect = firsts.size() < CodedMaxDistinct;
    }
    width = std::max(width, Utf8Size(cell.contains(u'<') ? WrittenText(cell) : cell));
    if (!numeric)
        return;
    double value = 0;
    int digits = 0;
    if (!numbers.read(text, value, &digits)) {
        numeric = false;
        return;
    }
    decimals = std::max(decimals, digits);
    if (value < 0)
        largestNegative = std::max(largestNegative, -value);
    else
        largestPositive = std::max(largestPositive, value);
}

void SpssColumn::finish()
{
    if (numeric) {
        width = 0;
        wholeDigits = std::max(WholeDigits(largestPositive), largestNegative < 0 ? 1 : WholeDigits(-largestNegative));
    } else {
        width = std::clamp<qsizetype>(width, 1, SpssStringWidth);
        const qsizetype distinct = firsts.size();
        if (distinct < CodedMaxDistinct && double(count) / CodedCellsPerValue > double(distinct)) {
            coded = true;
            numeric = true;
            width = 0;
            decimals = 0;
            // Codes in the order of the case-folded texts.
            QList<QPair<QString, int>> order;
            order.reserve(distinct);
            for (auto it = folded.cbegin(); it != folded.cend(); ++it)
                order.append({it.key(), it.value()});
            std::sort(order.begin(), order.end());
            codes.assign(std::size_t(distinct), 0);
            for (qsizetype i = 0; i < order.size(); ++i)
                codes[std::size_t(order.at(i).second)] = double(i + 1);
            return;
        }
    }
    spellings.clear();
    folded.clear();
    firsts.clear();
}

// The labels of a coded column, in the order of their codes.
QList<QPair<double, QString>> CodeLabels(const SpssColumn &column)
{
    QList<QPair<double, QString>> labels;
    for (qsizetype i = 0; i < column.firsts.size(); ++i)
        labels.append({column.codes[std::size_t(i)], column.firsts.at(i)});
    std::sort(labels.begin(), labels.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return labels;
}

// Puts text as UTF-8, cut to maxBytes on a character boundary, into buffer and returns it ended by a zero.
const char *Utf8Into(const QString &text, qsizetype maxBytes, QByteArray &buffer)
{
    const qsizetype size = text.size();
    const QChar *chars = text.constData();
    buffer.resize(std::min(size, maxBytes));
    qsizetype i = 0;
    const qsizetype plain = std::min(size, maxBytes);
    char *out = buffer.data();
    while (i < plain && chars[i].unicode() < 0x80) {
        out[i] = char(chars[i].unicode());
        ++i;
    }
    if (i == size || i == maxBytes) {
        buffer.resize(i);
        return buffer.constData();
    }
    buffer = CutUtf8(text.toUtf8(), maxBytes);
    return buffer.constData();
}

// The cells of the table where they lie: a text per row and column, '' outside the rows given.
using CellReader = std::function<QString(int row, int column)>;

bool WriteSpss(int rows, int columns, const CellReader &cellAt, const QString &fileName);

struct SavWriter
{
    explicit SavWriter(QSaveFile &target)
        : file(target), writer(readstat_writer_init())
    {
    }
    ~SavWriter()
    {
        if (writer)
            readstat_writer_free(writer);
    }
    SavWriter(const SavWriter &) = delete;
    SavWriter &operator=(const SavWriter &) = delete;

    static ssize_t write(const void *data, size_t length, void *context)
    {
        auto *self = static_cast<SavWriter *>(context);
        const qint64 written = self->file.write(static_cast<const char *>(data), qint64(length));
        return written == qint64(length) ? ssize_t(written) : -1;
    }
    static void report(const char *text, void *context)
    {
        auto *self = static_cast<SavWriter *>(context);
        if (self->message.isEmpty())
            self->message = QString::fromUtf8(text).trimmed();
    }

    QSaveFile &file;
    readstat_writer_t *writer = nullptr;
    QString message;
};

} // namespace

QStringList MakeSpssNames(const QStringList &headers, QStringList *longNames)
{
    // SPSS's reserved words are no variable names.
    QSet<QString> used{u"ALL"_s, u"AND"_s, u"BY"_s, u"EQ"_s, u"GE"_s, u"GT"_s, u"LE"_s,
                       u"LT"_s, u"NE"_s, u"NOT"_s, u"OR"_s, u"TO"_s, u"WITH"_s};
    QStringList names;
    names.reserve(headers.size());
    if (longNames) {
        longNames->clear();
        longNames->reserve(headers.size());
    }
    for (qsizetype c = 0; c < headers.size(); ++c) {
        const QString &header = headers.at(c);
        QString upper = header;
        for (QChar &ch : upper) {
            if (ch >= u'a' && ch <= u'z')
                ch = QChar(ch.unicode() - 32);
        }
        upper = Trim(upper).left(SpssNameLength);
        qsizetype start = 0;
        while (start < upper.size() && !(upper.at(start) >= u'A' && upper.at(start) <= u'Z'))
            ++start;
        QString name;
        for (qsizetype i = start; i < upper.size(); ++i) {
            const QChar ch = upper.at(i);
            const bool keeps = (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'#'
                               || ch == u'$';
            const QChar kept = keeps ? ch : QChar(u'_');
            if (kept == u'_' && name.endsWith(u'_'))
                continue;
            name.append(kept);
        }
        if (name.isEmpty())
            name = u"VAR"_s + QString::number(c + 1);
        const QString cleaned = name;

        // A taken name: its first 5 characters, '_' and 1 to 99; then 4 characters and up to 999; then
        // 3 characters and up to 9999.
        int counter = 0;
        while (used.contains(name)) {
            ++counter;
            if (counter <= 99)
                name = cleaned.left(5) + u'_' + QString::number(counter);
            else if (counter <= 999)
                name = cleaned.left(4) + u'_' + QString::number(counter);
            else if (counter <= 9999)
                name = cleaned.left(3) + u'_' + QString::number(counter);
            else
                name = u'V' + QString::number(counter);
        }
        used.insert(name);
        names.append(name);
        if (longNames)
            longNames->append(header != cleaned ? header : QString());
    }
    return names;
}

bool ExportGridToSpss(const QAbstractItemModel &grid, GridNames names, const QString &fileName)
{
    const int modelRows = grid.rowCount();
    const int columns = grid.columnCount();
    const int first = names == GridNames::InHeader ? 1 : 0;   // the table row of model row 0
    const int rows = std::max(modelRows + first - 1, 0);
    return WriteSpss(rows, columns, [&](int row, int column) {
        if (row == 0 && names == GridNames::InHeader)
            return grid.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        return grid.data(grid.index(row - first, column), Qt::DisplayRole).toString();
    }, fileName);
}

bool ExportGridToSpss(const ExportTable &grid, const QString &fileName)
{
    const int rows = int(std::max<qsizetype>(grid.size() - 1, 0));
    return WriteSpss(rows, GridColumnCount(grid), [&grid](int row, int column) {
        if (row >= grid.size())
            return QString();
        const QStringList &cells = grid.at(row);
        return column < cells.size() ? cells.at(column) : QString();
    }, fileName);
}

namespace {

// The table is read where it lies, twice: once a row at a time to learn every column's kind, then to
// write the rows. Nothing of it is copied beyond the distinct texts of the columns that may be coded.
bool WriteSpss(int rows, int columns, const CellReader &cellAt, const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString target = info.suffix().compare(u"sav"_s, Qt::CaseInsensitive) == 0
                               ? fileName
                               : info.path() + u'/' + info.completeBaseName() + u".sav"_s;

    QStringList headers;
    headers.reserve(columns);
    for (int c = 0; c < columns; ++c)
        headers.append(cellAt(0, c));
    QStringList longNames;
    const QStringList names = MakeSpssNames(headers, &longNames);

    const GridNumberReader numbers;
    std::vector<SpssColumn> vars(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        vars[std::size_t(c)].name = names.at(c);
        vars[std::size_t(c)].longName = longNames.at(c);
    }
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < columns; ++c)
            vars[std::size_t(c)].analyse(cellAt(r, c), numbers);
    }
    for (SpssColumn &column : vars)
        column.finish();

    QSaveFile file(target);
    const auto fail = [&](const QString &detail) {
        file.cancelWriting();
        ShowInfo(detail.isEmpty() ? ExportGridToSpssText::tr("Error exporting file") : ExportGridToSpssText::tr("Error exporting file") + u"\n\n"_s + detail);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    SavWriter sav(file);
    readstat_writer_t *w = sav.writer;
    if (!w)
        return fail(QString());
    const auto failed = [&](readstat_error_t code) {
        return fail(sav.message.isEmpty() ? QString::fromUtf8(readstat_error_message(code)) : sav.message);
    };
    if (readstat_error_t e = readstat_set_data_writer(w, &SavWriter::write))
        return failed(e);
    if (readstat_error_t e = readstat_writer_set_error_handler(w, &SavWriter::report))
        return failed(e);
    if (readstat_error_t e = readstat_writer_set_compression(w, READSTAT_COMPRESS_ROWS))
        return failed(e);

    for (SpssColumn &column : vars) {
        const QByteArray name = column.name.toLatin1();
        column.variable = readstat_add_variable(w, name.constData(),
                                                column.numeric ? READSTAT_TYPE_DOUBLE : READSTAT_TYPE_STRING,
                                                std::size_t(column.width));
        if (!column.variable)
            return failed(READSTAT_ERROR_MALLOC);
        if (column.numeric) {
            // F with room for the digits, the decimals, a separator and a sign (F8.2 for the common case).
            const int decimals = std::min(column.decimals, 16);
            const int width = std::clamp(column.wholeDigits + decimals + 2, 8, 40);
            const QByteArray format = "F" + QByteArray::number(width) + '.' + QByteArray::number(decimals);
            readstat_variable_set_format(column.variable, format.constData());
        }
        if (column.coded) {
            readstat_label_set_t *set = readstat_add_label_set(w, READSTAT_TYPE_DOUBLE, name.constData());
            if (!set)
                return failed(READSTAT_ERROR_MALLOC);
            for (const auto &[code, label] : CodeLabels(column))
                readstat_label_double_value(set, code, Utf8Within(label, SpssValueLabelBytes).constData());
            readstat_variable_set_label_set(column.variable, set);
        }
        if (!column.longName.isEmpty())
            readstat_variable_set_label(column.variable, Utf8Within(column.longName, SpssLabelBytes).constData());
    }

    if (readstat_error_t e = readstat_begin_writing_sav(w, &sav, rows))
        return failed(e);
    QByteArray buffer;
    QString text;
    for (int r = 1; r <= rows; ++r) {
        if (readstat_error_t e = readstat_begin_row(w))
            return failed(e);
        for (int c = 0; c < columns; ++c) {
            SpssColumn &column = vars[std::size_t(c)];
            const QString cell = cellAt(r, c);
            readstat_error_t e = READSTAT_OK;
            double value = 0;
            if (!column.numeric) {
                e = readstat_insert_string_value(w, column.variable,
                                                 Utf8Into(WrittenText(cell), column.width, buffer));
            } else if (!CellValue(cell, text) || text.isEmpty()) {
                e = readstat_insert_missing_value(w, column.variable);
            } else if (column.coded) {
                // Every spelling of a coded column was met in the analysis.
                const auto known = column.spellings.constFind(text);
                e = known == column.spellings.cend()
                        ? readstat_insert_missing_value(w, column.variable)
                        : readstat_insert_double_value(w, column.variable, column.codes[std::size_t(*known)]);
            } else if (numbers.read(text, value)) {
                e = readstat_insert_double_value(w, column.variable, value);
            } else {
                e = readstat_insert_missing_value(w, column.variable);
            }
            if (e != READSTAT_OK)
                return failed(e);
        }
        if (readstat_error_t e = readstat_end_row(w))
            return failed(e);
    }
    if (readstat_error_t e = readstat_end_writing(w))
        return failed(e);
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace
