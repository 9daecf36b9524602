/*
 * Writes one-value .dta files straight through ReadStat and checks which kind TStataObj gives the
 * column and which text it makes of the value. Each DisplayFormatCase runs as its own test:
 * WriteOneValue stores the case's value in the fixture's folder, then OpenFile, First and GetValue
 * read it back. Release, storage type and display format decide the kind together, so 366 under %d
 * is a date in format 113 and a plain number in 117.
 */
#include "exchange/stata_file.h"

#include "exchange_fixture.h"

#include <readstat.h>

#include <unistd.h>

using namespace ExchangeTest;

namespace {

ssize_t WriteToFile(const void *data, size_t length, void *context)
{
    return static_cast<QFile *>(context)->write(static_cast<const char *>(data), qint64(length));
}

// A file of one variable of the given storage type and display format holding value, written by
// ReadStat directly, so that formats our writer never makes can be read.
void WriteOneValue(const QString &file, int format, readstat_type_t type, const char *display, double value)
{
    // The function is void because the ASSERT macros return without a value. The file closes as
    // out goes out of scope, so its bytes are written before the caller opens it.
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    readstat_writer_t *writer = readstat_writer_init();
    readstat_set_data_writer(writer, WriteToFile);
    readstat_writer_set_file_format_version(writer, std::uint8_t(format));
    // The variable has to be added before writing begins, as the header describes it. The width of
    // 0 would matter only for a string.
    readstat_variable_t *variable = readstat_add_variable(writer, "v", type, 0);
    readstat_variable_set_format(variable, display);
    ASSERT_EQ(readstat_begin_writing_dta(writer, &out, 1), READSTAT_OK);
    readstat_begin_row(writer);
    // ReadStat wants the insert call that matches the column's type, so the case's double is
    // narrowed here.
    if (type == READSTAT_TYPE_INT32)
        readstat_insert_int32_value(writer, variable, std::int32_t(value));
    else if (type == READSTAT_TYPE_FLOAT)
        readstat_insert_float_value(writer, variable, float(value));
    else
        readstat_insert_double_value(writer, variable, value);
    readstat_end_row(writer);
    ASSERT_EQ(readstat_end_writing(writer), READSTAT_OK);
    readstat_writer_free(writer);
}

} // namespace

struct DisplayFormatCase
{
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char *name;
    int format;
    readstat_type_t type;
    const char *display;
    double value;
    std::uint8_t kind;
    QString text;
};
class StataDisplayFormatTest : public Fixture, public testing::WithParamInterface<DisplayFormatCase> {};

TEST_P(StataDisplayFormatTest, KindAndTextFromStorageAndFormat)
{
    const DisplayFormatCase &c = GetParam();
    const QString file = path(u"format.dta"_s);
    WriteOneValue(file, c.format, c.type, c.display, c.value);
    TStataObj stata;
    ASSERT_TRUE(stata.OpenFile(file)) << stata.ErrorText().toStdString();
    ASSERT_EQ(stata.VarCount, 1);
    EXPECT_EQ(stata.Vars.at(0).Kind, c.kind);
    stata.First();
    EXPECT_EQ(stata.GetValue(0).toStdString(), c.text.toStdString());
}

// Days count from 01/01/1960, a leap year, so 366 is 01/01/1961. Datetimes count milliseconds:
// 86400000 is exactly one day, and its midnight is left out of the text. The last value lies just
// below 2^1023, where Stata's missing doubles begin.
INSTANTIATE_TEST_SUITE_P(Stata, StataDisplayFormatTest, testing::Values(
    DisplayFormatCase{"daily_td", 117, READSTAT_TYPE_INT32, "%td", 0, StataKindDate, u"01/01/1960"_s},
    DisplayFormatCase{"daily_left", 118, READSTAT_TYPE_INT32, "%-td", -1, StataKindDate, u"12/31/1959"_s},
    DisplayFormatCase{"old_daily_d_in_113", 113, READSTAT_TYPE_INT32, "%d", 366, StataKindDate, u"01/01/1961"_s},
    DisplayFormatCase{"d_is_no_date_in_117", 117, READSTAT_TYPE_INT32, "%d", 366, StataKindLong, u"366"_s},
    DisplayFormatCase{"monthly_is_a_number", 117, READSTAT_TYPE_INT32, "%tm", 617, StataKindDate, u"617"_s},
    DisplayFormatCase{"datetime_left", 117, READSTAT_TYPE_DOUBLE, "%-tc", 1000, StataKindDateTime,
                      u"01/01/1960 00:00:01"_s},
    DisplayFormatCase{"datetime_in_a_long", 113, READSTAT_TYPE_INT32, "%tc", -1000, StataKindDateTime,
                      u"12/31/1959 23:59:59"_s},
    DisplayFormatCase{"datetime_in_a_float", 117, READSTAT_TYPE_FLOAT, "%tc", 86400000, StataKindDateTime,
                      u"01/02/1960"_s},
    DisplayFormatCase{"float_value", 118, READSTAT_TYPE_FLOAT, "%9.0g", 10.2, StataKindFloat, u"10.2"_s},
    DisplayFormatCase{"largest_double_is_a_value", 117, READSTAT_TYPE_DOUBLE, "%10.0g", 8.98846567431157e307,
                      StataKindDouble, u"8.98846567431157e+307"_s}),
    [](const auto &info) { return std::string(info.param.name); });
