#include "exchange/spss_export.h"

#include "platform/rtl/rtl.h"
#include "store/message_boxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSaveFile>
#include <QSet>

#include <readstat.h>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int SpssNameLength = 8;
constexpr qsizetype SpssStringWidth = 250;
constexpr qsizetype SpssLabelBytes = 255;         // a variable label
constexpr qsizetype SpssValueLabelBytes = 120;    // a value label
constexpr int CodedMaxDistinct = 100;             // a text column of fewer distinct values ...
constexpr double CodedCellsPerValue = 2.5;        // ... and more cells per value than this is coded

QString tr(const char *text)
{
    return QCoreApplication::translate("ExportGridToSpss", text);
}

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

struct SpssColumn
{
    QString name;
    QString longName;
    bool numeric = true;
    qsizetype width = 0;              // string bytes; 0 for numbers
    int decimals = 0;
    int wholeDigits = 1;
    bool coded = false;
    QMap<QString, QString> values;    // case-folded text -> its first spelling, the labels of a coded column
    QHash<QString, double> codes;
    readstat_variable_t *variable = nullptr;
};

void AnalyseColumn(const ExportTable &grid, int c, SpssColumn &column)
{
    const int rows = int(std::max<qsizetype>(grid.size() - 1, 0));
    int count = 0;
    bool collect = true;
    for (int r = 1; r <= rows; ++r) {
        const QString cell = GridCell(grid, r, c);
        const QString trimmed = Trim(cell);
        if (trimmed.isEmpty())
            continue;
        const QString text = WithoutEndingPercent(trimmed);
        ++count;
        if (collect && !column.values.contains(text.toCaseFolded())) {
            column.values.insert(text.toCaseFolded(), text);
            collect = column.values.size() < CodedMaxDistinct;
        }
        column.width = std::max(column.width, WrittenText(cell).toUtf8().size());
        if (!column.numeric)
            continue;
        double value = 0;
        int decimals = 0;
        if (!ParseGridNumber(text, value, &decimals)) {
            column.numeric = false;
            continue;
        }
        column.decimals = std::max(column.decimals, decimals);
        const double magnitude = std::floor(std::fabs(value));
        const int digits = magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
        column.wholeDigits = std::max(column.wholeDigits, digits + (value < 0 ? 1 : 0));
    }
    if (column.numeric) {
        column.width = 0;
        column.values.clear();
        return;
    }
    column.width = std::clamp<qsizetype>(column.width, 1, SpssStringWidth);
    const qsizetype distinct = column.values.size();
    if (distinct < CodedMaxDistinct && double(count) / CodedCellsPerValue > double(distinct)) {
        column.coded = true;
        column.numeric = true;
        column.width = 0;
        column.decimals = 0;
        double code = 0;
        for (auto it = column.values.cbegin(); it != column.values.cend(); ++it)
            column.codes.insert(it.key(), ++code);
    } else {
        column.values.clear();
    }
}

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
    return ExportGridToSpss(ExportTableFromModel(grid, names), fileName);
}

bool ExportGridToSpss(const ExportTable &grid, const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString target = info.suffix().compare(u"sav"_s, Qt::CaseInsensitive) == 0
                               ? fileName
                               : info.path() + u'/' + info.completeBaseName() + u".sav"_s;
    const int rows = int(std::max<qsizetype>(grid.size() - 1, 0));
    const int columns = GridColumnCount(grid);

    QStringList headers;
    headers.reserve(columns);
    for (int c = 0; c < columns; ++c)
        headers.append(GridCell(grid, 0, c));
    QStringList longNames;
    const QStringList names = MakeSpssNames(headers, &longNames);

    std::vector<SpssColumn> vars(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        SpssColumn &column = vars[std::size_t(c)];
        column.name = names.at(c);
        column.longName = longNames.at(c);
        AnalyseColumn(grid, c, column);
    }

    QSaveFile file(target);
    const auto fail = [&](const QString &detail) {
        file.cancelWriting();
        ShowInfo(detail.isEmpty() ? tr("Error exporting file") : tr("Error exporting file") + u"\n\n"_s + detail);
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
            for (auto it = column.values.cbegin(); it != column.values.cend(); ++it)
                readstat_label_double_value(set, column.codes.value(it.key()),
                                            Utf8Within(it.value(), SpssValueLabelBytes).constData());
            readstat_variable_set_label_set(column.variable, set);
        }
        if (!column.longName.isEmpty())
            readstat_variable_set_label(column.variable, Utf8Within(column.longName, SpssLabelBytes).constData());
    }

    if (readstat_error_t e = readstat_begin_writing_sav(w, &sav, rows))
        return failed(e);
    for (int r = 1; r <= rows; ++r) {
        if (readstat_error_t e = readstat_begin_row(w))
            return failed(e);
        for (int c = 0; c < columns; ++c) {
            SpssColumn &column = vars[std::size_t(c)];
            const QString cell = GridCell(grid, r, c);
            readstat_error_t e = READSTAT_OK;
            if (!column.numeric) {
                e = readstat_insert_string_value(w, column.variable,
                                                 Utf8Within(WrittenText(cell), column.width).constData());
            } else {
                const QString text = WithoutEndingPercent(Trim(cell));
                double value = 0;
                if (text.isEmpty()) {
                    e = readstat_insert_missing_value(w, column.variable);
                } else if (column.coded) {
                    const auto code = column.codes.constFind(text.toCaseFolded());
                    e = code == column.codes.cend() ? readstat_insert_missing_value(w, column.variable)
                                                    : readstat_insert_double_value(w, column.variable, *code);
                } else if (ParseGridNumber(text, value)) {
                    e = readstat_insert_double_value(w, column.variable, value);
                } else {
                    e = readstat_insert_missing_value(w, column.variable);
                }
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
