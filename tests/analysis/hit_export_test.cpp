/*
 * Checks the export of coded hits to a new project, from its fixed field names to the records and
 * labels it writes. The small tests call the name and label helpers alone. The fixture writes a
 * two-case source project into one temporary directory and leaves its table open; the large test
 * builds the export into a second directory from that table. It then reads the result back twice,
 * first as a plain table for fields and values, then through the project's variable loading for
 * the value labels.
 */
#include "analysis/hit_export.h"

#include "platform/table/dbf_table.h"
#include "store/project/case_table_schema.h"
#include "store/project/project_creation.h"
#include "store/project/variables.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ConflictCase
{
    // Becomes the end of the test's name through the lambda given to the suite, so it must be
    // unique and hold only letters, digits and underscores.
    const char *name;
    QStringList added;
    // Empty when no added name clashes.
    QString conflict;
};

class HitExportConflictTest : public testing::TestWithParam<ConflictCase>
{
};

// The comparison heeds case: "CODE" is refused while "code" passes, and the answer is the clashing
// name itself.
TEST_P(HitExportConflictTest, FixedNamesRefuseAddedVariablesAsWritten)
{
    EXPECT_EQ(HitExport::ConflictingVariable(GetParam().added), GetParam().conflict);
}

INSTANTIATE_TEST_SUITE_P(
    Export, HitExportConflictTest,
    testing::Values(ConflictCase{"code", {u"AGE"_s, u"CODE"_s}, u"CODE"_s},
                    ConflictCase{"lower_case_passes", {u"code"_s}, QString()},
                    ConflictCase{"comment", {u"COMMENT"_s}, u"COMMENT"_s},
                    ConflictCase{"record_number", {u"RECORD"_s}, u"RECORD"_s},
                    ConflictCase{"picture_fields", {u"IMAGEAREA"_s, u"PCTPIXELS"_s}, u"IMAGEAREA"_s},
                    ConflictCase{"none", {u"AGE"_s, u"SEX"_s}, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HitExport, FieldNamesAreValidAndDistinct)
{
    // A repeated name would make the set smaller than the list, and a name that is not valid would
    // come back changed from NormalizeVarName.
    const QStringList names = HitExport::FieldNames().all();
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    for (const QString &name : names)
        EXPECT_EQ(NormalizeVarName(name), name) << name.toStdString();
}

TEST(HitExport, LabelsAreSortedWithoutRegardToCaseEachOnce)
{
    // Of "bob" and "BOB" the first spelling met is kept, and the empty label is dropped.
    EXPECT_EQ(SortedLabels({u"bob"_s, u"Ann"_s, u"BOB"_s, QString(), u"carl"_s}),
              (QStringList{u"Ann"_s, u"bob"_s, u"carl"_s}));
}

// A source project of two cases: the first codes "!!" (no word, in a document of no word), the second
// codes two words of four; each with a comment on the first.
class HitExportTable : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_source.isValid());
        WorkBaseBuilder base(m_source.path());
        NewVariable text;
        text.name = u"TEXT"_s;
        text.kind = NewVariableKind::Document;
        NewVariable age;
        age.name = u"AGE"_s;
        age.kind = NewVariableKind::Integer;
        ASSERT_TRUE(base.create({text, age}));
        const QString mark1 = u"Stress:45000&ann%abcdefghij\u00A6why\u00A0"_s;
        const QString mark2 = u"Work:45001&bob%klmnopqrst\u00A6"_s;
        // The values follow the order of the variables given to create: the document, then AGE.
        ASSERT_TRUE(base.appendCase({Rtf(u"!!"_s, mark1, u""_s), 30}));
        ASSERT_TRUE(base.appendCase({Rtf(u"one two"_s, mark2, u" three four"_s), 41}));
        ASSERT_TRUE(base.finish());
        ASSERT_TRUE(m_table.open(QDir(m_source.path()).filePath(u"TesseraProj.DBF"_s)));
    }

    static QString Rtf(const QString &coded, const QString &mark, const QString &after)
    {
        QString escaped;
        for (const QChar c : mark)
            escaped += c.unicode() > 127 ? u"\\'%1"_s.arg(int(c.unicode()), 2, 16, QChar(u'0')) : QString(c);
        return u"{\\rtf1\\ansi {\\*\\bkmkstart "_s + escaped + u"}"_s + coded + u"{\\*\\bkmkend "_s + escaped + u"}"_s
               + after + u"\\par}"_s;
    }

    QTemporaryDir m_source;
    QTemporaryDir m_target;
    // Declared after the directories, so it is destroyed before they remove their files.
    DbfTable m_table;
};

TEST_F(HitExportTable, OneCasePerCodingWithLabelsAndAZeroWordCodingLeavesOnlyItsShareEmpty)
{
    HitExportSetup setup;
    setup.table = &m_table;
    setup.documents = {{u"TEXT"_s, false, 1}};
    setup.documentLabels = {u"TEXT"_s};
    // A code is exported as its place in this list, counted from 1. Joy is not checked and has no
    // hit, yet it keeps its label as number 3.
    setup.codes = {u"Stress"_s, u"Work"_s, u"Joy"_s};
    setup.checkedCodes = {u"Stress"_s, u"Work"_s};
    // Keyed by the code in capitals, though the code itself is "Stress". Work has no entry, so its
    // category is 0.
    setup.categories = {{u"STRESS"_s, u"Feelings"_s}};
    setup.categoryList = {u"Feelings"_s};
    setup.caseList = {u"Case 1"_s, u"Case 2"_s};
    // The second mark names bob, who is not listed, so that record's coder is 0.
    setup.coderList = {u"ann"_s};
    setup.addedVariables = {{u"AGE"_s, NewVariableKind::Integer, 4, {u"30 = 'thirty'"_s}}};
    // Reads the record m_table stands on at the time of the call; the text must match an entry of
    // caseList to get its number.
    setup.describeCase = [this] { return u"Case %1"_s.arg(m_table.recordNumber()); };
    const HitExportResult result = BuildHitExport(setup, m_target.path());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.cases, 2);

    DbfTable exported;
    ASSERT_TRUE(exported.open(QDir(m_target.path()).filePath(u"TesseraProj.DBF"_s), DbfTable::OpenMode::ReadOnly));
    const HitExport::Names names = HitExport::FieldNames();
    QStringList fields;
    for (int i = 0; i < exported.fieldCount(); ++i) {
        if (!exported.field(i).system)
            fields.append(exported.field(i).name);
    }
    EXPECT_EQ(fields, (QStringList{u"R3C_N0"_s, names.record, names.category, names.code, names.caseName, names.coder,
                                   names.codeDate, names.contentVar, names.words, names.percentWords, names.segment,
                                   names.comment, u"AGE"_s}));
    struct Row
    {
        int record, category, code, caseNumber, coder;
        QString words, percent, comment, age;
    };
    // In the first case 0 of 0 words gives no share, so the percentage is empty while the count is
    // 0. In the second, 2 of 4 words give 50.
    const QList<Row> expected{{1, 1, 1, 1, 1, u"0"_s, QString(), u"why"_s, u"30"_s},
                              {2, 0, 2, 2, 0, u"2"_s, u"50"_s, QString(), u"41"_s}};
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(exported.gotoRecord(i + 1));
        const Row &row = expected.at(i);
        EXPECT_EQ(exported.value(names.record).toInt(), row.record);
        EXPECT_EQ(exported.value(names.category).toInt(), row.category);
        EXPECT_EQ(exported.value(names.code).toInt(), row.code);
        EXPECT_EQ(exported.value(names.caseName).toInt(), row.caseNumber);
        EXPECT_EQ(exported.value(names.coder).toInt(), row.coder);
        EXPECT_EQ(exported.asString(names.words).trimmed(), row.words);
        // Only the part before the decimal point is compared, so the field's number of decimals
        // does not matter; an empty value stays empty.
        EXPECT_EQ(exported.asString(names.percentWords).trimmed().section(u'.', 0, 0), row.percent);
        EXPECT_EQ(exported.asString(names.comment), row.comment);
        EXPECT_EQ(exported.asString(u"AGE"_s).trimmed(), row.age);
        EXPECT_TRUE(exported.value(names.codeDate).toDate().isValid());
        EXPECT_FALSE(exported.blob(exported.fieldIndex(names.segment)).contains("bkmkstart")) << "no mark travels";
    }

    // The labels of the nominal variables and the added variable's own.
    const WorkBaseVariablesScope scope(QDir(m_target.path()).filePath(u"TesseraProj.DBF"_s));
    ASSERT_TRUE(LoadVarStructure(exported));
    ASSERT_TRUE(LoadValueLabels());
    EXPECT_EQ(FindVarInfo(names.code)->ValueLabels, (QStringList{u"1 = 'Stress'"_s, u"2 = 'Work'"_s, u"3 = 'Joy'"_s}));
    EXPECT_EQ(FindVarInfo(names.caseName)->ValueLabels, (QStringList{u"1 = 'Case 1'"_s, u"2 = 'Case 2'"_s}));
    EXPECT_EQ(FindVarInfo(u"AGE"_s)->ValueLabels, QStringList{u"30 = 'thirty'"_s});
}

} // namespace
