/*
 * Checks XML reading in three stages: a document becomes a list of levels, a level yields its
 * columns and rows, and chosen columns become a case table in the import work folder. The first
 * tests parse bytes in memory through small helpers; the fixture's tests write files and read the
 * imported result back through ReadImportedWorkBase. The order is fixed: levels come first, a
 * level is found by name, its columns are derived from those levels, and the source is then read
 * again for the rows. The work folder is shared, so it is cleared before each fixture test and
 * again within a test wherever an earlier import could blur a later check.
 */
#include "exchange/import/delimited_text.h"
#include "exchange/import/xml_data.h"

#include "exchange_fixture.h"
#include "work_base_reading.h"
#include "store/project/project_creation.h"
#include "store/project/variables.h"

#include "exchange/import/import_support.h"

#include "support/peak_memory.h"
#include "support/state_scope.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

// The bytes are taken by value because QBuffer needs a non-const array that outlives it. The copy
// lives for the whole call, and the caller's array, often a const test case, stays untouched.
XmlLevels levelsOf(QByteArray xml)
{
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    return ReadXmlLevels(buffer);
}

// The tree as the dialog shows it: each level's caption, indented by its depth below the levels above.
QStringList treeOf(const XmlLevels &levels)
{
    QStringList lines;
    for (const XmlLevel &level : levels.levels) {
        int depth = 0;
        // Climbs by index through the parents until a negative one, which marks the root. For
        // list, item and tag the climb from tag counts two steps, so its line gets four spaces.
        for (int at = level.parent; at >= 0; at = levels.levels.at(at).parent)
            ++depth;
        lines << QString(depth * 2, u' ') + XmlLevelCaption(level);
    }
    return lines;
}

// The first level of that name wins, even if another parent has one too. A name that is not there
// gives -1, which must not be used as an index.
int levelNamed(const XmlLevels &levels, const QString &name)
{
    for (qsizetype i = 0; i < levels.levels.size(); ++i) {
        if (levels.levels.at(i).name == name)
            return int(i);
    }
    return -1;
}

// The header and the rows of a level's table.
QList<QStringList> tableOf(QByteArray xml, const QString &level)
{
    const XmlLevels levels = levelsOf(xml);
    // A function that returns a value can't use the ASSERT macros, so a failure here is recorded
    // and the function runs on.
    EXPECT_TRUE(levels.ok) << levels.error.toStdString();
    const int index = levelNamed(levels, level);
    EXPECT_GE(index, 0) << level.toStdString();
    const QList<XmlColumn> columns = XmlLevelColumns(levels, index);
    QStringList header;
    for (const XmlColumn &column : columns)
        header << column.header;
    // The header is the first entry and the rows follow, so one comparison in a test covers the
    // column order, the number of rows and every value.
    QList<QStringList> table{header};
    // The rows need a pass of their own from the start of the document, hence a fresh buffer over
    // the same bytes that gave the levels.
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    EXPECT_TRUE(ReadXmlRows(buffer, levels, index, columns, [&table](const QStringList &row) {
        table << row;
        return true;
    }, &error)) << error.toStdString();
    return table;
}

// Each case gives a document, the tree expected of it and the table of one level. Together they
// fix the naming rules: a column whose name is taken gets a suffix (id_r for the record's
// attribute, id_2 for a child), and a group without attributes is told apart by a number, as
// group_1 in no_group.
TEST(XmlDataLevels, RecordsUnderARootAndTheirTables)
{
    const struct {
        const char *name;
        QByteArray xml;
        // The captions carry row counts over the whole document, not per parent: two tags in one
        // item and one in the next make "tag [3 rows]".
        QStringList tree;
        QString level;
        // Numbers of groups start again under each parent, so the only group of the second set is
        // group_1, not group_3. A child that is missing or empty is expected as QString(), which
        // Qt holds equal to an empty string, so the comparison does not tell the two apart.
        QList<QStringList> table;
    } cases[] = {
        {"records with simple children",
         "<people><person><name>Ann</name><age>34</age></person><person><name>Bo</name></person>"
         "<person><name>Zo\xC3\xAB</name><age>29</age></person></people>",
         {u"people [1 row]"_s, u"  person [3 rows]"_s}, u"person"_s,
         {{u"name"_s, u"age"_s}, {u"Ann"_s, u"34"_s}, {u"Bo"_s, QString()}, {u"Zoë"_s, u"29"_s}}},
        {"an attribute of the records, and one of the same name above",
         "<survey id=\"S1\"><r id=\"1\"><q>a</q></r><r id=\"2\"><q>b</q></r></survey>",
         {u"survey [1 row]"_s, u"  r [2 rows]"_s}, u"r"_s,
         {{u"id"_s, u"id_r"_s, u"q"_s}, {u"S1"_s, u"1"_s, u"a"_s}, {u"S1"_s, u"2"_s, u"b"_s}}},
        {"a child twice in one record is a level of its own",
         "<list><item><tag>x</tag><tag>y</tag><n>1</n></item><item><tag>z</tag><n>2</n></item></list>",
         {u"list [1 row]"_s, u"  item [2 rows]"_s, u"    tag [3 rows]"_s}, u"item"_s,
         {{u"n"_s}, {u"1"_s}, {u"2"_s}}},
        {"a nested element with children, an empty one and an attributed one",
         "<d><r><a><b>1</b><c>2</c></a><e/><f k=\"v\"/><g>t</g></r><r><a><b>3</b><c>4</c></a><e/><f k=\"w\"/><g>u</g></r></d>",
         {u"d [1 row]"_s, u"  r [2 rows]"_s, u"    a [2 rows]"_s, u"    f [2 rows]"_s}, u"r"_s,
         {{u"a"_s, u"e"_s, u"f"_s, u"g"_s}, {u"a_1"_s, QString(), u"f_1"_s, u"t"_s}, {u"a_1"_s, QString(), u"f_1"_s, u"u"_s}}},
        {"records grouped under repeated groups without attributes",
         "<root><group><rec><v>1</v></rec><rec><v>2</v></rec></group><group><rec><v>3</v></rec></group></root>",
         {u"root [1 row]"_s, u"  group [2 rows]"_s, u"    rec [3 rows]"_s}, u"rec"_s,
         {{u"no_group"_s, u"v"_s}, {u"group_1"_s, u"1"_s}, {u"group_1"_s, u"2"_s}, {u"group_2"_s, u"3"_s}}},
        {"the places of the groups above the records filled too",
         "<all><set><group><rec><v>1</v></rec></group><group><rec><v>2</v></rec></group></set>"
         "<set><group><rec><v>3</v></rec></group></set></all>",
         {u"all [1 row]"_s, u"  set [2 rows]"_s, u"    group [3 rows]"_s, u"      rec [3 rows]"_s}, u"rec"_s,
         {{u"no_set"_s, u"no_group"_s, u"v"_s}, {u"set_1"_s, u"group_1"_s, u"1"_s}, {u"set_1"_s, u"group_2"_s, u"2"_s},
          {u"set_2"_s, u"group_1"_s, u"3"_s}}},
        {"records of one child element each still have their column",
         "<rows><row><value>1</value></row><row><value>2</value></row></rows>",
         {u"rows [1 row]"_s, u"  row [2 rows]"_s}, u"row"_s, {{u"value"_s}, {u"1"_s}, {u"2"_s}}},
        {"an attribute and a child both named id, and the record's own text",
         "<x><item id=\"a\"><id>1</id>text</item><item id=\"b\"><id>2</id>more</item></x>",
         {u"x [1 row]"_s, u"  item [2 rows]"_s}, u"item"_s,
         {{u"id"_s, u"id_2"_s, u"item"_s}, {u"a"_s, u"1"_s, u"text"_s}, {u"b"_s, u"2"_s, u"more"_s}}},
        {"repeated text elements are a level whose text is its column",
         "<words><w>one</w><w>two</w></words>", {u"words [1 row]"_s, u"  w [2 rows]"_s}, u"w"_s,
         {{u"w"_s}, {u"one"_s}, {u"two"_s}}},
        {"a namespaced element is a child, not an attribute; namespace declarations are no attributes",
         "<c:catalog xmlns:c=\"urn:c\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><c:book c:lang=\"en\"><dc:title>A</dc:title>"
         "<dc:creator>B</dc:creator></c:book><c:book c:lang=\"fr\"><dc:title>C</dc:title></c:book></c:catalog>",
         {u"c:catalog [1 row]"_s, u"  c:book [2 rows]"_s}, u"c:book"_s,
         {{u"c:lang"_s, u"dc:title"_s, u"dc:creator"_s}, {u"en"_s, u"A"_s, u"B"_s}, {u"fr"_s, u"C"_s, QString()}}},
        {"line breaks and tabs kept",
         "<t><r><v>one\ntwo\tthree </v></r><r><v>x</v></r></t>", {u"t [1 row]"_s, u"  r [2 rows]"_s}, u"r"_s,
         {{u"v"_s}, {u"one\ntwo\tthree "_s}, {u"x"_s}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const XmlLevels levels = levelsOf(c.xml);
        // Stops the whole test, later cases included, since a tree or table from a failed read
        // would only add misleading failures.
        ASSERT_TRUE(levels.ok) << levels.error.toStdString();
        EXPECT_EQ(treeOf(levels), c.tree);
        // tableOf parses the bytes again by itself, so the tree and the table come from separate
        // reads of one document.
        EXPECT_EQ(tableOf(c.xml, c.level), c.table);
    }
}

// Each input must end as a failed read, except the one with the outside entity, which may also
// succeed as long as its rows lack the file's text.
TEST(XmlDataLevels, HostileAndBrokenFilesAreRefusedOrReadNoOutsideFile)
{
    // Malformed: the parser's message with its place.
    XmlLevels levels = levelsOf("<a><b>1</b><b>2</a>");
    EXPECT_FALSE(levels.ok);
    EXPECT_TRUE(levels.error.startsWith(u"Line 1"_s)) << levels.error.toStdString();

    // An entity bomb is refused by the parser.
    QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    const char *previous = "a";
    // Each entity names the one before it ten times. With eight names, b stands for 10 copies of
    // a's text, c for 100, and i for 100,000,000, while each step adds only one short declaration.
    for (const char *name : {"b", "c", "d", "e", "f", "g", "h", "i"}) {
        bomb += "<!ENTITY " + QByteArray(name) + " \"";
        for (int i = 0; i < 10; ++i)
            bomb += "&" + QByteArray(previous) + ";";
        bomb += "\">";
        // Moved on only after the declaration is complete; sooner, an entity would refer to
        // itself, which is a different error from the growth meant here.
        previous = name;
    }
    bomb += "]><l><r><v>&i;</v></r><r><v>x</v></r></l>";
    levels = levelsOf(bomb);
    EXPECT_FALSE(levels.ok);

    // An outside entity is never read: the value stays without the file's text.
    QTemporaryDir dir;
    const QString secret = dir.filePath(u"secret.txt"_s);
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("SECRET");
    // Closed before the parse so that the text is really on disk and could be found if the entity
    // were followed.
    file.close();
    const QByteArray outside = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY s SYSTEM \"file://" + secret.toUtf8()
                               + "\">]><l><r><v>a&s;b</v></r><r><v>c</v></r></l>";
    levels = levelsOf(outside);
    // Refusing the document is as good as reading it without the entity, so both results pass.
    if (levels.ok) {
        const QList<QStringList> table = tableOf(outside, u"r"_s);
        for (const QStringList &row : table)
            EXPECT_FALSE(row.join(u'|').contains(u"SECRET"_s));
    }

    // Nesting beyond the bound is refused, not walked.
    QByteArray deep;
    for (int i = 0; i < MaxXmlDepth + 5; ++i)
        deep += "<a>";
    deep += "x";
    // As many closing tags as opening ones keep the document well formed, so the depth alone is
    // the reason for the refusal.
    for (int i = 0; i < MaxXmlDepth + 5; ++i)
        deep += "</a>";
    levels = levelsOf(deep);
    EXPECT_FALSE(levels.ok);
    // The message must name the bound itself, so it is compared with the constant and not with a
    // fixed number.
    EXPECT_TRUE(levels.error.contains(QString::number(MaxXmlDepth)));

    // A file of one empty element holds no data.
    levels = levelsOf("<a/>");
    EXPECT_FALSE(levels.ok);
    EXPECT_EQ(levels.error, u"The file holds no data."_s);
}

class XmlDataImport : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the work folder is touched. If the clearing then
        // fails, the ASSERT keeps the test body from running on leftovers.
        ExchangeTest::Fixture::SetUp();
        ASSERT_TRUE(ClearImportWorkFolder());
    }
    // Returns the full path for the readers that open files themselves. The local QFile closes on
    // return, so the bytes are complete by then, and a second write under the same name replaces
    // the first.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
    // A member and not a local of SetUp, so that it spans SetUp, the test body and TearDown.
    StateScope m_state;
};

TEST_F(XmlDataImport, TheChosenColumnsOfALevelBecomeTypedVariables)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<survey wave=\"2\">\n";
    // The values follow from i: for i = 1 the date is 1951-02-11 and the score 0.5. The month
    // stays within 1 to 9 and the day within 10 to 19, so the fixed "-0" and "-1" prefixes give
    // valid two-digit parts for all 30 rows.
    for (int i = 1; i <= 30; ++i) {
        xml += "  <respondent id=\"" + QByteArray::number(i) + "\">\n    <name>Person " + QByteArray::number(i)
               + (i == 3 ? "\nsecond line" : "") + "</name>\n    <born>19" + QByteArray::number(50 + i)
               + "-0" + QByteArray::number(1 + i % 9) + "-1" + QByteArray::number(i % 10) + "</born>\n    <score>"
               + QByteArray::number(i * 0.5, 'f', 1) + "</score>\n    <city>\xC5\x81\xC3\xB3\x64\xC5\xBA</city>\n  </respondent>\n";
    }
    xml += "</survey>\n";
    const QString file = write(u"survey.xml"_s, xml);
    const XmlLevels levels = ReadXmlLevelsFile(file);
    ASSERT_TRUE(levels.ok) << levels.error.toStdString();
    const int level = levelNamed(levels, u"respondent"_s);
    const XmlTablePreview preview = PreviewXmlTable(file, levels, level, 10);
    ASSERT_TRUE(preview.ok) << preview.error.toStdString();
    // The preview counts every row of the level but holds no more than the ten asked for.
    EXPECT_EQ(preview.rowCount, 30);
    EXPECT_EQ(preview.rows.size(), 10);
    QStringList headers;
    for (const XmlColumn &column : preview.columns)
        headers << column.header;
    // The attribute of the element above comes first, then the record's own attribute, then its
    // children in document order.
    EXPECT_EQ(headers, (QStringList{u"wave"_s, u"id"_s, u"name"_s, u"born"_s, u"score"_s, u"city"_s}));
    // What is the same in every row starts unticked.
    EXPECT_EQ(preview.varies, (QList<bool>{false, true, true, true, true, false}));

    QList<XmlColumn> chosen;
    // Takes the columns that vary, as they start out ticked, and adds city by hand. That shows a
    // constant column can still be imported, while wave is left out and must not turn up among the
    // fields.
    for (qsizetype c = 0; c < preview.columns.size(); ++c) {
        if (preview.varies.at(c) || preview.columns.at(c).header == u"city"_s)
            chosen << preview.columns.at(c);
    }
    const DelimitedImportResult result = ImportXmlData(file, levels, level, chosen, ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const ImportedWorkBase imported = ReadImportedWorkBase();
    // The first field comes from none of the chosen columns; the other five are their headers in
    // upper case, in the order chosen.
    EXPECT_EQ(imported.fields, (QStringList{u"R3C_N0"_s, u"ID"_s, u"NAME"_s, u"BORN"_s, u"SCORE"_s, u"CITY"_s}));
    ASSERT_EQ(imported.cases.size(), 30);
    // XML carries only text, so the types are drawn from the values: whole numbers, dates written
    // year-month-day, and numbers with a decimal.
    EXPECT_EQ(imported.variable(u"ID"_s)->DataType, VarDataType::Integer);
    EXPECT_EQ(imported.variable(u"BORN"_s)->DataType, VarDataType::Date);
    EXPECT_EQ(imported.variable(u"SCORE"_s)->DataType, VarDataType::Float);
    // Cases count from 0, so row 2 is the respondent with i = 3, the one whose name holds a line
    // break. Trimming keeps padding at the ends out of the comparison.
    EXPECT_EQ(imported.at(2, u"NAME"_s).toString().trimmed(), u"Person 3\nsecond line"_s);
    EXPECT_EQ(imported.at(29, u"CITY"_s).toString().trimmed(), u"Łódź"_s);
    EXPECT_EQ(imported.at(0, u"BORN"_s).toDate(), QDate(1951, 2, 11));
    // The tab file must not stay behind in the work folder once the import is done.
    EXPECT_FALSE(QFile::exists(QDir(ImportWorkFolder()).filePath(u"TesseraImport.tab"_s)));
}

// An outside entity is not read, and the user is told so; a text that internal entities repeat beyond a cell's
// bound is refused, and nothing is made.
TEST_F(XmlDataImport, OutsideEntitiesAreNotedAndRepeatedTextsBounded)
{
    const QString secret = write(u"secret.txt"_s, "SECRET");
    const QString outside = write(u"outside.xml"_s, "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY s SYSTEM \"file://"
                                                       + secret.toUtf8() + "\">]><l><r><v>a&s;b</v></r><r><v>c</v></r></l>");
    XmlLevels levels = ReadXmlLevelsFile(outside);
    ASSERT_TRUE(levels.ok) << levels.error.toStdString();
    int level = levelNamed(levels, u"r"_s);
    DelimitedImportResult result = ImportXmlData(outside, levels, level, XmlLevelColumns(levels, level), ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.notes, QStringList{u"The document's external entity s (file://%1) was not read."_s.arg(secret)});
    EXPECT_FALSE(ReadImportedWorkBase().at(0, u"V"_s).toString().contains(u"SECRET"_s));
    // Empties the folder of the import just made, or the check at the end that nothing was made
    // would find its files.
    ASSERT_TRUE(ClearImportWorkFolder());

    // 4,000 characters named 4,200 times in one value: 16.8 million characters from 17 KB.
    QByteArray repeated = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY t \"" + QByteArray(4000, 't') + "\">]><l><r><v>";
    // The bound is 16,777,216 characters. 4,194 references make 16,776,000 and would stay below
    // it; 4,200 make 16,800,000, just past it.
    for (int i = 0; i < 4200; ++i)
        repeated += "&t;";
    repeated += "</v></r><r><v>c</v></r></l>";
    const QString bomb = write(u"repeated.xml"_s, repeated);
    levels = ReadXmlLevelsFile(bomb);
    EXPECT_FALSE(levels.ok);
    EXPECT_TRUE(levels.error.endsWith(u"The entities the file declares make one text or tag of more than 16777216 characters, "
                                      "more than the program reads from one cell."_s))
        << levels.error.toStdString();
    // Read past the levels, the rows refuse it the same way.
    QFile input(bomb);
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    QString error;
    // The file's own levels could not be read, so those of a small document of the same shape
    // stand in. Index 1 is r, as the root l is level 0. No columns are asked for, and the text
    // must be refused all the same.
    EXPECT_FALSE(ReadXmlRows(input, levelsOf("<l><r><v>a</v></r><r><v>b</v></r></l>"), 1, {}, [](const QStringList &) { return true; },
                             &error));
    EXPECT_TRUE(error.contains(u"16777216"_s)) << error.toStdString();
    EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());
}

// An entity of 4,000 characters used 100,000 times in attributes: 400 MB from a file of 400 KB. The
// references are counted in the file before it is read, and the file is refused at once; the same entity
// used a few hundred times is read as it stands.
TEST_F(XmlDataImport, EntitiesInAttributesAreCountedBeforeTheyExpand)
{
    const QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY e \"" + QByteArray(4000, 'e') + "\">]>";
    QByteArray many = dtd + "<l>";
    // One attribute comes to 100 times 4,000, or 400,000 characters, far below the bound of a
    // single text. It is the sum over the 1,000 rows that has to be refused.
    for (int row = 0; row < 1000; ++row)
        many += "<r a=\"" + QByteArray("&e;").repeated(100) + "\"><v>" + QByteArray::number(row) + "</v></r>";
    many += "</l>";
    const QString file = write(u"attributes.xml"_s, many);
    {
        // Created before the read and confined to this block, so that it measures this one read
        // and not the smaller file below.
        const PeakMemoryWatch memory;
        const XmlLevels levels = ReadXmlLevelsFile(file);
        EXPECT_FALSE(levels.ok);
        // The figures are worked out from the file's size as the message should show them: the
        // budget in whole megabytes, the size rounded up to the next KB, so 2,049 bytes count as 3
        // KB.
        EXPECT_TRUE(levels.error.endsWith(u"The entities the file declares expand to more than %1 MB of text, more than the program "
                                          "takes from a file of %2 KB."_s
                                              .arg(ExpansionBudget(many.size()) >> 20)
                                              .arg((many.size() + 1023) / 1024)))
            << levels.error.toStdString();
        // Checked only where the peak can be measured. The expanded text alone would be 400
        // million characters, so staying under 64 MB shows that it was never built up.
        if (memory.available())
            EXPECT_LT(memory.addedMegabytes(), 64);
    }

    // 300 references make 1.2 million characters from a file of about 12 KB. A large ratio alone
    // is thus no reason to refuse a file.
    QByteArray few = dtd + "<l>";
    for (int row = 0; row < 300; ++row)
        few += "<r a=\"&e;\"><v>" + QByteArray::number(row) + "</v></r>";
    few += "</l>";
    const QString fine = write(u"few.xml"_s, few);
    const XmlLevels levels = ReadXmlLevelsFile(fine);
    ASSERT_TRUE(levels.ok) << levels.error.toStdString();
    const int level = levelNamed(levels, u"r"_s);
    const DelimitedImportResult result = ImportXmlData(fine, levels, level, XmlLevelColumns(levels, level), ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(ReadImportedWorkBase().cases.size(), 300);
}

// A default attribute value of 64 KB that each of 8,000 row elements receives: half a billion characters from
// a file of 180 KB, in UTF-8 or in UTF-16 alike. The defaults count with the entities against the same budget,
// and the file is refused before a row is read; the same default on a few dozen rows is imported as the
// rows' own attribute.
TEST_F(XmlDataImport, AttributeDefaultsAreCountedWithTheEntities)
{
    const QString dtd = u"<!DOCTYPE l [<!ATTLIST r a CDATA \"%1\">]>"_s.arg(QString(65536, u'd'));
    QString many = u"<?xml version=\"1.0\"?>"_s + dtd + u"<l>"_s;
    for (int row = 0; row < 8000; ++row)
        many += u"<r><v>%1</v></r>"_s.arg(row);
    many += u"</l>"_s;
    // The encoder puts the byte order mark in front, and the loop below tells the two encodings
    // apart by it.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // The replacement works on a copy, since replace changes the string in place. "?>" occurs only
    // at the end of the XML declaration, so the encoding is added there and nowhere else.
    const QByteArray encodings[] = {many.toUtf8(), utf16.encode(QString(many).replace(u"?>"_s, u" encoding=\"UTF-16\"?>"_s))};
    for (const QByteArray &bytes : encodings) {
        SCOPED_TRACE(bytes.startsWith("\xFF\xFE") ? "UTF-16" : "UTF-8");
        const QString file = write(u"defaults.xml"_s, bytes);
        QElapsedTimer clock;
        clock.start();
        // Clock and memory watch both start before the read and also cover the import that follows
        // if the levels are accepted, so the full cost of taking the defaults would show.
        const PeakMemoryWatch memory;
        const XmlLevels levels = ReadXmlLevelsFile(file);
        if (levels.ok) {   // read past the levels, the rows would take every default
            const int level = levelNamed(levels, u"r"_s);
            (void)ImportXmlData(file, levels, level, XmlLevelColumns(levels, level), ImportWorkFolder());
        }
        if (memory.available())
            EXPECT_LT(memory.addedMegabytes(), 512);
        EXPECT_LT(clock.elapsed(), 5000) << "ms";
        EXPECT_FALSE(levels.ok);
        // The UTF-16 file has about twice the bytes of the UTF-8 one, so the expected budget and
        // size are computed for each from its own bytes.
        EXPECT_TRUE(levels.error.endsWith(u"The default attribute values the file's document type declares add more than %1 MB of "
                                          "text to its elements, more than the program takes from a file of %2 KB."_s
                                              .arg(ExpansionBudget(bytes.size()) >> 20)
                                              .arg((bytes.size() + 1023) / 1024)))
            << levels.error.toStdString();
        // Leaves an empty folder for the next encoding and for the small import after the loop,
        // whatever this round has made.
        ASSERT_TRUE(ClearImportWorkFolder());
    }

    QString few = u"<?xml version=\"1.0\"?>"_s + dtd + u"<l>"_s;
    // Row 0 states its own value, which must win over the default. The other 49 rows receive the
    // default, about 3.2 million characters in all, which the budget allows.
    for (int row = 0; row < 50; ++row)
        few += row == 0 ? u"<r a=\"own\"><v>0</v></r>"_s : u"<r><v>%1</v></r>"_s.arg(row);
    few += u"</l>"_s;
    const QString fine = write(u"few.xml"_s, few.toUtf8());
    const XmlLevels levels = ReadXmlLevelsFile(fine);
    ASSERT_TRUE(levels.ok) << levels.error.toStdString();
    const int level = levelNamed(levels, u"r"_s);
    const DelimitedImportResult result = ImportXmlData(fine, levels, level, XmlLevelColumns(levels, level), ImportWorkFolder());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const ImportedWorkBase imported = ReadImportedWorkBase();
    // Must hold before rows 0 and 49 are looked at, the first with its own value and the last with
    // the default.
    ASSERT_EQ(imported.cases.size(), 50);
    EXPECT_EQ(imported.at(0, u"A"_s).toString().trimmed(), u"own"_s);
    // The whole 65,536 characters must come back, so a long default is not cut on its way into the
    // table.
    EXPECT_EQ(imported.at(49, u"A"_s).toString().trimmed(), QString(65536, u'd'));
}

} // namespace
