/*
 * Checks recoding of values by rules, in place and into another variable. Each test fills a small
 * table, builds the request as the dialog would, runs the command through the window and compares
 * the column, the labels and the field that result. Depending on the source and the rules, the
 * outcome is either plain values or integer codes with labels. Further tests cover declared
 * missing values, refusals that must leave the data alone, an active filter and the list helpers
 * behind the dialog. Requests read their value list from the open table, so the table has to be
 * filled first.
 */
#include "casevars/recode.h"

#include "casevars_fixture.h"

#include "store/project/variables.h"
#include "store/user_prompt.h"

#include "support/scripted_answerer.h"

#include <QDate>

using namespace Qt::StringLiterals;
using CaseVarsTest::FakeWindow;
using CaseVarsTest::HasDbfread;
using CaseVarsTest::ReadWithDbfread;

namespace {

// Marks a field to be left out of a row, which keeps it empty.
const QVariant none;

class Recode : public ProjectTest::ProjectFixture
{
protected:
    // LEVEL holds labels; NUM integers, REAL floats, TXT texts, WHEN dates.
    void makeTable(const QList<QList<QVariant>> &rows, const QStringList &labels = {})
    {
        // Tests that loop call this again while the table of the round before is still open.
        if (dm().Table1.isOpen()) {
            ASSERT_TRUE(dm().Table1.close());
        }
        makeCaseTable(u"R3C_N0,C,10,0,NULL;LEVEL,I,4,0,NULL;NUM,I,4,0,NULL;REAL,DOUBLE,8,2,NULL;TXT,C,5,0,NULL;"
                      u"WHEN,D,8,0,NULL;NOTE,M,10,0,NULL;"_s);
        // The values of a row are matched to these names by position, so a row with none and 1
        // sets only NUM. A row may hold at most four values; WHEN and NOTE are never filled.
        const QStringList names{u"LEVEL"_s, u"NUM"_s, u"REAL"_s, u"TXT"_s};
        for (int i = 0; i < rows.size(); ++i) {
            QList<std::pair<QString, QVariant>> row{{u"R3C_N0"_s, QString::number(i + 1)}};
            for (int c = 0; c < rows.at(i).size(); ++c) {
                if (rows.at(i).at(c).isValid())
                    row.append({names.at(c), rows.at(i).at(c)});
            }
            appendCase(row);
        }
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        // Without a second argument LEVEL has no labels at all.
        VariableList[VarIndex(u"LEVEL"_s)].ValueLabels = labels;
        ASSERT_TRUE(SaveVarStructure());
        ASSERT_TRUE(SaveValueLabels());
        ASSERT_TRUE(dm().Table1.gotoRecord(1));
    }

    // Reads everything as text. An empty field and an empty string both come out as an empty
    // string, and the table is left on its last record.
    QStringList column(const QString &name)
    {
        QStringList out;
        DbfTable &table = dm().Table1;
        const int field = table.fieldIndex(name);
        // An unknown name is reported here once, before the loop uses the index.
        EXPECT_GE(field, 0);
        for (int record = 1; record <= table.physicalRecordCount(); ++record) {
            EXPECT_TRUE(table.gotoRecord(record));
            const QVariant value = table.value(field);
            out << (value.isValid() && !value.isNull() ? value.toString().trimmed() : QString());
        }
        return out;
    }

    // By default the source itself is overwritten; a test that wants another target passes false
    // and a name.
    RecodeRequest request(const QString &source, const QList<RecodeRule> &rules, bool overwrite = true,
                          const QString &newName = QString())
    {
        RecodeRequest r;
        r.source = source;
        r.rules = rules;
        r.overwrite = overwrite;
        r.newName = newName;
        // What the dialog leaves in the value list: the values no rule took and no rule names as new.
        QStringList remaining = RecodeValueList(source);
        remaining << MissingItem();
        // A value leaves the list both as the old and as the new side of a rule. For Low to Mid
        // out of Low, Mid and High, what remains is High and the missing item.
        for (const RecodeRule &rule : rules) {
            remaining.removeAll(rule.oldValue);
            remaining.removeAll(rule.newValue);
        }
        r.remaining = remaining;
        return r;
    }

    FakeWindow m_window;
};

TEST_F(Recode, NominalLowToMidEmptiesCodesWithoutALiveLabelAfterTheQuestion)
{
    // Code 4 has no label and the label of code 5 starts with an asterisk, so neither counts as a
    // live value.
    const QStringList labels{u"1 = 'Low'"_s, u"2 = 'Mid'"_s, u"3 = 'High'"_s, u"5 = '*Old'"_s};
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // The cases with 4 and 5 are the two that the question counts; the case that is already
        // empty is not among them.
        makeTable({{1}, {2}, {3}, {4}, {5}, {none}}, labels);
        EXPECT_EQ(RecodeValueList(u"LEVEL"_s), (QStringList{u"Low"_s, u"Mid"_s, u"High"_s}));
        ScriptedAnswerer answers;
        // Queued before the command runs, since the command asks its question before it changes
        // anything.
        answers.answerMessages({yes ? mrYes : mrNo});
        const TransformOutcome outcome = RecodeVariable(m_window, request(u"LEVEL"_s, {{u"Low"_s, u"Mid"_s}}));
        EXPECT_EQ(answers.texts(),
                  QStringList{u"2 cases hold a value without a label and will be emptied. Do you want to continue?"_s});
        // After a No, values and labels must both be as before, including the label with the
        // asterisk.
        if (!yes) {
            EXPECT_EQ(outcome, TransformOutcome::Declined);
            EXPECT_EQ(column(u"LEVEL"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u""_s}));
            EXPECT_EQ(VariableList.at(VarIndex(u"LEVEL"_s)).ValueLabels, labels);
            continue;
        }
        ASSERT_EQ(outcome, TransformOutcome::Done);
        // Codes go first to the remaining labels, then to the new values of the rules: High gets 1
        // and Mid gets 2. So the old 1 and 2 become 2, the old 3 becomes 1, and 4 and 5 are
        // emptied.
        EXPECT_EQ(column(u"LEVEL"_s), (QStringList{u"2"_s, u"2"_s, u"1"_s, u""_s, u""_s, u""_s}));
        EXPECT_EQ(VariableList.at(VarIndex(u"LEVEL"_s)).ValueLabels, (QStringList{u"1 = 'High'"_s, u"2 = 'Mid'"_s}));
    }
}

TEST_F(Recode, PlainAndCodedRules)
{
    // Only NUM is filled, with 1 to 5, and both integer recodings start from it.
    const QList<QList<QVariant>> integers{{none, 1}, {none, 2}, {none, 3}, {none, 4}, {none, 5}};
    // For a recoding in place the target is the source itself. An empty label list means that the
    // result must be plain.
    struct Case
    {
        const char *what;
        QList<QList<QVariant>> rows;
        QString source;
        QList<RecodeRule> rules;
        bool overwrite;
        QString target;
        QStringList expected;
        QStringList labels;
        FieldKind kind;
    };
    // Rules look at the original value and do not chain: an emptied Yes is not turned into Other
    // by the rule for missing. An integer source stays plain when the new values are numbers. The
    // text Low forces codes: the remaining 2, 3, 4, 5 take 1 to 4 and Low takes 5, so the old 1
    // becomes 5 and the old 2 becomes 1. In the float case 3.0 appears as the text 3 and gets code
    // 1 before Half.
    const Case cases[] = {
        {"missing both ways, any case", {{none, none, none, u"Yes"_s}, {none, none, none, u"No"_s},
                                          {none, none, none, u""_s}, {none, none, none, u"yes"_s}},
         u"TXT"_s, {{MissingItem(), u"Other"_s}, {u"Yes"_s, MissingItem()}}, true, u"TXT"_s,
         {u""_s, u"No"_s, u"Other"_s, u""_s}, {}, FieldKind::Character},
        {"1 -> 0 and 2 -> 0, plain", integers, u"NUM"_s, {{u"1"_s, u"0"_s}, {u"2"_s, u"0"_s}}, false, u"ZERO"_s,
         {u"0"_s, u"0"_s, u"3"_s, u"4"_s, u"5"_s}, {}, FieldKind::Integer},
        {"1 -> Low, coded", integers, u"NUM"_s, {{u"1"_s, u"Low"_s}}, false, u"CODED"_s,
         {u"5"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s},
         {u"1 = '2'"_s, u"2 = '3'"_s, u"3 = '4'"_s, u"4 = '5'"_s, u"5 = 'Low'"_s}, FieldKind::Integer},
        {"a longer text widens the field", {{none, none, none, u"ab"_s}, {none, none, none, u"cd"_s}}, u"TXT"_s,
         {{u"ab"_s, u"much longer"_s}}, true, u"TXT"_s, {u"much longer"_s, u"cd"_s}, {}, FieldKind::Character},
        {"float source, coded by its own text", {{none, none, 2.5}, {none, none, 3.0}}, u"REAL"_s,
         {{u"2.5"_s, u"Half"_s}}, false, u"HALVES"_s, {u"2"_s, u"1"_s}, {u"1 = '3'"_s, u"2 = 'Half'"_s},
         FieldKind::Integer},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every round gets a fresh table, so a target made in one round cannot turn up in the
        // next.
        makeTable(c.rows);
        QString error;
        ASSERT_EQ(RecodeVariable(m_window, request(c.source, c.rules, c.overwrite, c.target), &error),
                  TransformOutcome::Done)
            << error.toStdString();
        EXPECT_EQ(column(c.target), c.expected);
        const TableField &field = dm().Table1.field(dm().Table1.fieldIndex(c.target));
        EXPECT_EQ(field.kind, c.kind);
        // The width is compared in bytes. TXT starts with 5, while much longer needs 11.
        if (c.kind == FieldKind::Character) {
            EXPECT_GE(field.width, int(c.expected.first().toUtf8().size()));
        }
        EXPECT_EQ(VariableList.at(VarIndex(c.target)).ValueLabels, c.labels);
    }
}

TEST_F(Recode, DeclaredMissingValuesStayMissing)
{
    // NUM declares 99 missing; LEVEL declares its code 9, labelled "No answer".
    const QList<QList<QVariant>> rows{{1, 1}, {2, 2}, {9, 99}};
    // Code 9 has an ordinary live label; what makes it missing is the declaration set in the loop
    // below.
    const QStringList labels{u"1 = 'Low'"_s, u"2 = 'High'"_s, u"9 = 'No answer'"_s};
    struct Case
    {
        const char *what;
        QString source;
        QList<RecodeRule> rules;
        bool overwrite;
        QString target;
        QStringList expected;
        QStringList missing;   // the target's three missing values
    };
    // In the first case 2 and 99 remain and take the codes 1 and 2, Low takes 3, and the code 2
    // that stands for 99 is declared missing. In place on LEVEL, No answer remains and gets 1,
    // while High, named by the rule, gets 2. A rule that names 99 ends its special status, so the
    // target declares nothing.
    const Case cases[] = {
        {"coded: 99 keeps a code declared missing", u"NUM"_s, {{u"1"_s, u"Low"_s}}, false, u"CODED"_s,
         {u"3"_s, u"1"_s, u"2"_s}, {u"2"_s, u""_s, u""_s}},
        {"coded: a rule for 99 makes it an ordinary value", u"NUM"_s, {{u"99"_s, u"Other"_s}}, false, u"CODED"_s,
         {u"1"_s, u"2"_s, u"3"_s}, {u""_s, u""_s, u""_s}},
        {"nominal in place: the missing label's new code", u"LEVEL"_s, {{u"Low"_s, u"High"_s}}, true, u"LEVEL"_s,
         {u"2"_s, u"2"_s, u"1"_s}, {u"1"_s, u""_s, u""_s}},
        {"plain into a new variable: 99 copied and declared", u"NUM"_s, {{u"1"_s, u"0"_s}}, false, u"PLAIN"_s,
         {u"0"_s, u"2"_s, u"99"_s}, {u"99"_s, u""_s, u""_s}},
        {"plain with a rule for 99", u"NUM"_s, {{u"99"_s, u"0"_s}}, false, u"PLAIN"_s,
         {u"1"_s, u"2"_s, u"0"_s}, {u""_s, u""_s, u""_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeTable(rows, labels);
        // Set after makeTable, which loads the variable list anew, and saved so that the
        // declaration is also in the files.
        VariableList[VarIndex(u"NUM"_s)].Missing1 = u"99"_s;
        VariableList[VarIndex(u"LEVEL"_s)].Missing1 = u"9"_s;
        ASSERT_TRUE(SaveVarStructure());
        QString error;
        ASSERT_EQ(RecodeVariable(m_window, request(c.source, c.rules, c.overwrite, c.target), &error),
                  TransformOutcome::Done)
            << error.toStdString();
        EXPECT_EQ(column(c.target), c.expected);
        // Looked up by name after the command, since the target may not have existed before it.
        const VariableInfo &target = VariableList.at(VarIndex(c.target));
        EXPECT_EQ((QStringList{target.Missing1, target.Missing2, target.Missing3}), c.missing);
    }
}

TEST_F(Recode, RefusalsChangeNothing)
{
    makeTable({{none, 1, 2.5, u"a"_s}, {none, 2, 3.5, u"b"_s}});
    // Taken before the first attempt, so that the comparison at the end covers all refusals
    // together.
    const QStringList fields = dm().Table1.fieldNames();
    struct Case
    {
        RecodeRequest request;
        TransformOutcome outcome;
        QString message;
    };
    // Each request breaks one rule: labels written over a float variable, a new name equal to the
    // source, a name that may not be used, and an existing date variable that cannot take the
    // values.
    const Case cases[] = {
        {request(u"REAL"_s, {{u"2.5"_s, u"Low"_s}}), TransformOutcome::Failed,
         u"Cannot transform a floating point variable into a nominal one!"_s},
        {request(u"NUM"_s, {{u"1"_s, u"0"_s}}, false, u"NUM"_s), TransformOutcome::NameConflict,
         u"Conflict in variable names"_s},
        {request(u"NUM"_s, {{u"1"_s, u"0"_s}}, false, u"R3C_N0"_s), TransformOutcome::InvalidName,
         u"Invalid variable name"_s},
        {request(u"NUM"_s, {{u"1"_s, u"0"_s}}, false, u"WHEN"_s), TransformOutcome::Failed,
         u"The variable WHEN cannot hold the recoded values."_s},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_EQ(RecodeVariable(m_window, c.request, &error), c.outcome);
        EXPECT_EQ(error, c.message);
    }
    // TXT exists and could hold the result, so here the command asks first instead of failing, and
    // a No must leave both columns untouched.
    ScriptedAnswerer answers;
    answers.answerMessages({mrNo});
    EXPECT_EQ(RecodeVariable(m_window, request(u"NUM"_s, {{u"1"_s, u"0"_s}}, false, u"TXT"_s)),
              TransformOutcome::Declined);
    EXPECT_EQ(answers.texts(), QStringList{u"Do you want to overwrite TXT"_s});
    EXPECT_EQ(dm().Table1.fieldNames(), fields);
    EXPECT_EQ(column(u"NUM"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(column(u"TXT"_s), (QStringList{u"a"_s, u"b"_s}));
}

TEST_F(Recode, TheFilterStaysAndEveryCaseIsRecoded)
{
    makeTable({{none, 1}, {none, 2}, {none, 1}});
    // The filter shows only the second case, while the rule concerns the first and the third. Both
    // must still become 7, and the filter must be on again afterwards.
    ASSERT_TRUE(dm().Table1.setFilter(u"NUM = 2"_s));
    ASSERT_TRUE(dm().Table1.setFiltered(true));
    ASSERT_EQ(RecodeVariable(m_window, request(u"NUM"_s, {{u"1"_s, u"7"_s}})), TransformOutcome::Done);
    EXPECT_TRUE(dm().Table1.isFiltered());
    // Switched off before reading, because column() visits every record by its number.
    ASSERT_TRUE(dm().Table1.setFiltered(false));
    EXPECT_EQ(column(u"NUM"_s), (QStringList{u"7"_s, u"2"_s, u"7"_s}));
}

// These helpers work on plain lists and texts, so no table or fixture is needed.
TEST(RecodeLists, NewValueBoxAndRules)
{
    const QString missing = MissingItem();
    // Both lists are merged in order, and the missing item goes to the end wherever it stood. The
    // next check shows that it is added even when neither list has it.
    EXPECT_EQ(NewValueBoxItems({u"b"_s, u"d"_s, missing}, {u"c"_s, u"z"_s}),
              (QStringList{u"b"_s, u"c"_s, u"d"_s, u"z"_s, missing}));
    EXPECT_EQ(NewValueBoxItems({u"b"_s}, {}), (QStringList{u"b"_s, missing}));
    // The text is split at the first arrow, so a new value may contain an arrow itself but an old
    // value may not.
    const RecodeRule rule = RecodeRuleOf(u"a -> b -> c"_s);
    EXPECT_EQ(rule.oldValue, u"a"_s);
    EXPECT_EQ(rule.newValue, u"b -> c"_s);
    EXPECT_EQ(RecodeRuleText({u"1"_s, missing}), u"1 -> "_s + missing);
    const QStringList numbers{u"10"_s, u"9"_s, u"x"_s};
    // As numbers 10 comes after 9, although as text it would come first. An item that is not a
    // number sorts before one that is.
    EXPECT_EQ(CompareNumericItems(numbers, 0, 1), 1);
    EXPECT_EQ(CompareNumericItems(numbers, 2, 1), -1);
}

TEST_F(Recode, TableReadsInDbfread)
{
    if (!HasDbfread())
        GTEST_SKIP() << "dbfread is not installed";
    makeTable({{none, 1}, {none, 2}, {none, 3}});
    ASSERT_EQ(RecodeVariable(m_window, request(u"NUM"_s, {{u"1"_s, u"Low"_s}}, false, u"CODED"_s)),
              TransformOutcome::Done);
    // The name is read before the close, and the close comes before the other process opens the
    // file.
    const QString file = dm().Table1.fileName();
    ASSERT_TRUE(dm().Table1.close());
    const QJsonObject table = ReadWithDbfread(file);
    const QJsonArray fields = table.value(u"fields"_s).toArray();
    // A new variable is appended as the last field, and a coded one is stored as an integer.
    EXPECT_EQ(fields.last().toArray().at(0).toString(), u"CODED"_s);
    EXPECT_EQ(fields.last().toArray().at(1).toString(), u"I"_s);
    const QJsonArray records = table.value(u"records"_s).toArray();
    ASSERT_EQ(records.size(), 3);
    // 2 and 3 remain and take the codes 1 and 2, and Low takes 3, so the cases 1, 2, 3 read 3, 1,
    // 2.
    const int expected[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(records.at(i).toObject().value(u"CODED"_s).toInt(), expected[i]);
}

} // namespace
