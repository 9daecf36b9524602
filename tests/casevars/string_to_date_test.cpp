/*
 * Checks the conversion of texts, or of value labels, into date fields through StringToDate. Each
 * test builds a small table, fills in a request, and compares the outcome, the new field's type
 * and the values read back. Overwriting the source can bring up a question, so its answer is
 * queued before the call. The last test has dbfread read the closed file.
 */
#include "casevars/string_to_date.h"

#include "casevars_fixture.h"

#include "store/project/variables.h"
#include "store/user_prompt.h"

#include "support/scripted_answerer.h"

using namespace Qt::StringLiterals;
using CaseVarsTest::FakeWindow;
using CaseVarsTest::HasDbfread;
using CaseVarsTest::ReadWithDbfread;

namespace {

class StringToDates : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // Fixed here so that date texts are read the same whatever the machine's own settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Records beyond the end of codes get no CODE and so have no label. Of the two labels, the
    // first reads as a date and "someday" doesn't, which covers both results of a conversion from
    // labels.
    void makeTable(const QStringList &texts, const QList<int> &codes = {})
    {
        if (dm().Table1.isOpen()) {
            ASSERT_TRUE(dm().Table1.close());
        }
        makeCaseTable(u"R3C_N0,C,10,0,NULL;TXT,C,30,0,NULL;CODE,I,4,0,NULL;NOTE,M,10,0,NULL;"_s);
        for (int i = 0; i < texts.size(); ++i) {
            QList<std::pair<QString, QVariant>> row{{u"R3C_N0"_s, QString::number(i + 1)}, {u"TXT"_s, texts.at(i)}};
            if (i < codes.size())
                row.append({u"CODE"_s, codes.at(i)});
            appendCase(row);
        }
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        VariableList[VarIndex(u"CODE"_s)].ValueLabels = {u"1 = 'March 5, 2008'"_s, u"2 = 'someday'"_s};
        ASSERT_TRUE(SaveVarStructure());
        ASSERT_TRUE(SaveValueLabels());
        ASSERT_TRUE(dm().Table1.gotoRecord(1));
    }

    // Keeps the variants as they are, so a comparison covers the type as well as the value. The
    // table is left on its last record.
    QList<QVariant> column(const QString &name)
    {
        QList<QVariant> out;
        DbfTable &table = dm().Table1;
        for (int record = 1; record <= table.physicalRecordCount(); ++record) {
            EXPECT_TRUE(table.gotoRecord(record));
            out << table.value(name);
        }
        return out;
    }

    FakeWindow m_window;
};

TEST_F(StringToDates, NewVariablesWithAndWithoutTime)
{
    makeTable({u"March 5, 2008"_s, u"12/05/2008 3:45 PM"_s, u"nothing"_s, u""_s}, {1, 2, 1});
    DateRequest request;
    request.source = u"TXT"_s;
    request.newName = u"WHEN"_s;
    ASSERT_EQ(StringToDate(m_window, request), TransformOutcome::Done);
    EXPECT_EQ(dm().Table1.field(dm().Table1.fieldIndex(u"WHEN"_s)).kind, FieldKind::Date);
    // Without withTime the 3:45 PM is dropped and the date is kept; texts with no date become
    // missing.
    EXPECT_EQ(column(u"WHEN"_s),
              (QList<QVariant>{QDate(2008, 3, 5), QDate(2008, 12, 5), QVariant(), QVariant()}));

    request.newName = u"STAMP"_s;
    request.withTime = true;
    ASSERT_EQ(StringToDate(m_window, request), TransformOutcome::Done);
    EXPECT_EQ(dm().Table1.field(dm().Table1.fieldIndex(u"STAMP"_s)).kind, FieldKind::DateTime);
    EXPECT_EQ(column(u"STAMP"_s).at(1).toDateTime(), QDateTime(QDate(2008, 12, 5), QTime(15, 45)));

    request.source = u"CODE"_s;
    request.newName = u"BYLABEL"_s;
    request.withTime = false;
    request.fromLabels = true;
    ASSERT_EQ(StringToDate(m_window, request), TransformOutcome::Done);
    // The codes are 1, 2, 1 and none. Code 1 gives March 5, 2008 through its label, code 2 has a
    // label that is no date, and the last record has no label at all.
    EXPECT_EQ(column(u"BYLABEL"_s), (QList<QVariant>{QDate(2008, 3, 5), QVariant(), QDate(2008, 3, 5), QVariant()}));
}

// Ten dates convert without a question, while nine of ten ask first. Two empty records give a
// total of 0, so empty texts aren't counted here, and a column with nothing to convert still asks.
TEST_F(StringToDates, InPlaceAsksBeforeTextsAreLost)
{
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << u"March %1, 2008"_s.arg(i);
    QStringList nine = ten;
    nine[9] = u"unknown"_s;
    struct Case
    {
        const char *what;
        QStringList texts;
        QString question;
    };
    const Case cases[] = {
        {"ten of ten", ten, QString()},
        {"nine of ten", nine, DatesFoundQuestion(9, 10)},
        {"all empty", {u""_s, u""_s}, DatesFoundQuestion(0, 0)},
    };
    for (const Case &c : cases) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (yes ? " yes" : " no"));
            // A run with Yes has turned TXT into a date field, so each round needs a new table.
            makeTable(c.texts);
            ScriptedAnswerer answers;
            answers.answerMessages({yes ? mrYes : mrNo});
            DateRequest request;
            request.source = u"TXT"_s;
            request.overwrite = true;
            const TransformOutcome outcome = StringToDate(m_window, request);
            EXPECT_EQ(answers.texts(), c.question.isEmpty() ? QStringList() : QStringList{c.question});
            const bool changed = yes || c.question.isEmpty();
            EXPECT_EQ(outcome, changed ? TransformOutcome::Done : TransformOutcome::Declined);
            // Whatever the answer, TXT stays at position 1; only its type tells whether it was
            // converted.
            EXPECT_EQ(dm().Table1.field(1).name, u"TXT"_s);
            EXPECT_EQ(dm().Table1.field(1).kind, changed ? FieldKind::Date : FieldKind::Character);
        }
    }
}

TEST_F(StringToDates, TableReadsInDbfread)
{
    if (!HasDbfread())
        GTEST_SKIP() << "dbfread is not installed";
    makeTable({u"2008-02-28"_s, u"le 3 f\u00e9vrier 2008"_s});
    DateRequest request;
    request.source = u"TXT"_s;
    request.newName = u"WHEN"_s;
    // The chosen order is binding: a text that starts with the year is refused instead of being
    // read another way. The French month name is still understood under the English locale.
    request.order = DateOrder::DMY;
    ASSERT_EQ(StringToDate(m_window, request), TransformOutcome::Done);
    const QString file = dm().Table1.fileName();
    ASSERT_TRUE(dm().Table1.close());
    const QJsonObject table = ReadWithDbfread(file);
    // The new variable is added at the end, so its type is found in the last field.
    EXPECT_EQ(table.value(u"fields"_s).toArray().last().toArray().at(1).toString(), u"D"_s);
    const QJsonArray records = table.value(u"records"_s).toArray();
    ASSERT_EQ(records.size(), 2);
    EXPECT_TRUE(records.at(0).toObject().value(u"WHEN"_s).isNull()) << "2008-02-28 read as DMY is no date";
    EXPECT_EQ(records.at(1).toObject().value(u"WHEN"_s).toString(), u"2008-02-03"_s);
}

} // namespace
