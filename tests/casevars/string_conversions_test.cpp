/*
 * Checks how numbers are picked out of text, first on single strings and then through
 * StringToNumeric on a table. A request names a source field and either a new variable or
 * overwriting; the tests then compare the outcome, the field types and the values read back.
 * Results depend on the process-wide default locale, so each test sets it before converting. The
 * last test closes the table and has dbfread read the file as a second opinion.
 */
#include "casevars/string_conversions.h"

#include "casevars_fixture.h"

#include "store/project/variables.h"
#include "store/user_prompt.h"

#include "support/scripted_answerer.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using CaseVarsTest::FakeWindow;
using CaseVarsTest::HasDbfread;
using CaseVarsTest::ReadWithDbfread;

namespace {

// Currency signs, percent signs and words around a number are skipped, and a comma may stand for
// the decimal point, so "price: 3,5" gives 3.5. A text that mixes both separators, such as
// "1,234.50", counts as missing rather than being guessed at. MissingFloat is compared with ==, so
// it must be an ordinary value and not NaN.
TEST(NumberExtraction, FirstNumberOfTheText)
{
    QLocale::setDefault(QLocale::c());
    struct Case
    {
        const char *text;
        double number;
    };
    const Case cases[] = {
        {"about 12 %", 12}, {"\u20ac15", 15},           {"price: 3,5", 3.5}, {"1,234.50", MissingFloat},
        {"", MissingFloat}, {"  ", MissingFloat},       {"$ 7 $", 7},        {"none here", MissingFloat},
        {"-4.25%", -4.25},  {"\u00a3\u00a5 100 \u00a2", 100},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExtractNumber(QString::fromUtf8(c.text)), c.number) << c.text;
    // NextNumberToken cuts what it returns off its argument, so the second call goes on from
    // "rest".
    QString text = u"  $12%  rest of it"_s;
    EXPECT_EQ(NextNumberToken(text), u"12"_s);
    EXPECT_EQ(NextNumberToken(text), u"rest"_s);
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(ExtractNumber(u"price: 3,5"_s), 3.5);
    EXPECT_EQ(ExtractNumber(u"3.5"_s), 3.5) << "the swapped reading";
    // The default locale outlives the test, so it is put back for those that follow.
    QLocale::setDefault(QLocale::c());
}

class StringToNumber : public ProjectTest::ProjectFixture
{
protected:
    // Can be called repeatedly in one test: an open table is closed before the new one is made.
    // The variable list is reloaded and saved to match it.
    void makeTable(const QStringList &texts)
    {
        if (dm().Table1.isOpen()) {
            ASSERT_TRUE(dm().Table1.close());
        }
        makeCaseTable(u"R3C_N0,C,10,0,NULL;TXT,C,20,0,NULL;OTHER,I,4,0,NULL;NOTE,M,10,0,NULL;"_s);
        for (int i = 0; i < texts.size(); ++i)
            appendCase({{u"R3C_N0"_s, QString::number(i + 1)}, {u"TXT"_s, texts.at(i)}});
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        ASSERT_TRUE(SaveVarStructure());
        ASSERT_TRUE(dm().Table1.gotoRecord(1));
    }

    // Walks all records and leaves the table on the last one. Missing values come back as empty
    // strings, the same as empty texts.
    QStringList column(const QString &name)
    {
        QStringList out;
        DbfTable &table = dm().Table1;
        const int field = table.fieldIndex(name);
        EXPECT_GE(field, 0);
        for (int record = 1; record <= table.physicalRecordCount(); ++record) {
            EXPECT_TRUE(table.gotoRecord(record));
            const QVariant value = table.value(field);
            out << (value.isValid() && !value.isNull() ? value.toString().trimmed() : QString());
        }
        return out;
    }

    FakeWindow m_window;
};

TEST_F(StringToNumber, IntegerAndFloatingTargets)
{
    QLocale::setDefault(QLocale::c());
    makeTable({u"2.5"_s, u"3.5"_s, u"about 12 %"_s, u"x"_s, u""_s});
    NumericRequest request;
    request.source = u"TXT"_s;
    request.newName = u"AMOUNT"_s;
    ASSERT_EQ(StringToNumeric(m_window, request), TransformOutcome::Done);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Texts without a number
    // become missing, not 0.
    EXPECT_EQ(column(u"AMOUNT"_s), (QStringList{u"2"_s, u"4"_s, u"12"_s, u""_s, u""_s}));
    EXPECT_EQ(dm().Table1.field(dm().Table1.fieldIndex(u"AMOUNT"_s)).kind, FieldKind::Integer);

    request.newName = u"AMOUNTF"_s;
    request.floating = true;
    ASSERT_EQ(StringToNumeric(m_window, request), TransformOutcome::Done);
    EXPECT_EQ(column(u"AMOUNTF"_s), (QStringList{u"2.5"_s, u"3.5"_s, u"12"_s, u""_s, u""_s}));
    const TableField &real = dm().Table1.field(dm().Table1.fieldIndex(u"AMOUNTF"_s));
    EXPECT_EQ(real.kind, FieldKind::Double);
    EXPECT_EQ(real.width, 8);

    // Refused are the source's own name, the name of another field and a name that starts with a
    // digit.
    for (const char *name : {"TXT", "R3C_N0", "9X"}) {
        request.newName = QString::fromLatin1(name);
        EXPECT_NE(StringToNumeric(m_window, request), TransformOutcome::Done) << name;
    }
}

// With all ten numeric there is no question. An empty record still counts in the total, so nine
// numbers and one empty ask with 9 of 10. Only the answer No leaves the field as text.
TEST_F(StringToNumber, InPlaceAsksBeforeTextsAreLost)
{
    QLocale::setDefault(QLocale::c());
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QString::number(i);
    QStringList nineAndEmpty = ten;
    nineAndEmpty[9].clear();
    QStringList oneText;
    for (int i = 1; i <= 20; ++i)
        oneText << QString::number(i);
    oneText[19] = u"n/a"_s;
    struct Case
    {
        const char *what;
        QStringList texts;
        QString question;   // '' when none is asked
    };
    const Case cases[] = {
        {"ten of ten", ten, QString()},
        {"nine of ten, one empty", nineAndEmpty, NumbersFoundQuestion(9, 10)},
        {"19 of 20, one text lost", oneText, NumbersFoundQuestion(19, 20)},
    };
    for (const Case &c : cases) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (yes ? " yes" : " no"));
            // Rebuilt for each answer, because a run with Yes has already turned TXT into a
            // number.
            makeTable(c.texts);
            ScriptedAnswerer answers;
            answers.answerMessages({yes ? mrYes : mrNo});
            NumericRequest request;
            request.source = u"TXT"_s;
            request.overwrite = true;
            const TransformOutcome outcome = StringToNumeric(m_window, request);
            EXPECT_EQ(answers.texts(), c.question.isEmpty() ? QStringList() : QStringList{c.question});
            const bool changed = yes || c.question.isEmpty();
            EXPECT_EQ(outcome, changed ? TransformOutcome::Done : TransformOutcome::Declined);
            // The converted field keeps its name and its place, so no extra field may be left
            // behind.
            EXPECT_EQ(dm().Table1.fieldNames(), (QStringList{u"R3C_N0"_s, u"TXT"_s, u"OTHER"_s, u"NOTE"_s}));
            EXPECT_EQ(dm().Table1.field(1).kind, changed ? FieldKind::Integer : FieldKind::Character);
            if (!changed) {
                EXPECT_EQ(column(u"TXT"_s), c.texts);
            }
        }
    }
}

TEST_F(StringToNumber, TableReadsInDbfread)
{
    if (!HasDbfread())
        GTEST_SKIP() << "dbfread is not installed";
    QLocale::setDefault(QLocale::c());
    makeTable({u"2.5"_s, u"\u20ac15"_s, u"-7"_s});
    NumericRequest request;
    request.source = u"TXT"_s;
    request.newName = u"AMOUNTF"_s;
    request.floating = true;
    ASSERT_EQ(StringToNumeric(m_window, request), TransformOutcome::Done);
    const QString file = dm().Table1.fileName();
    // The file is read by another program next, so the table has to be closed first.
    ASSERT_TRUE(dm().Table1.close());
    const QJsonObject table = ReadWithDbfread(file);
    const QJsonArray fields = table.value(u"fields"_s).toArray();
    ASSERT_EQ(fields.size(), 5);
    // Index 4 is the new field after the original four; its entries 1 and 2 are type and length.
    EXPECT_EQ(fields.at(4).toArray().at(1).toString(), u"B"_s);
    EXPECT_EQ(fields.at(4).toArray().at(2).toInt(), 8);
    const QJsonArray records = table.value(u"records"_s).toArray();
    ASSERT_EQ(records.size(), 3);
    const double expected[] = {2.5, 15, -7};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(records.at(i).toObject().value(u"AMOUNTF"_s).toDouble(), expected[i]);
}

} // namespace
