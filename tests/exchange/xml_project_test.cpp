// The program's own XML projects: field names, the typing of property definitions by their values, dates,
// documents with their codings, the codebook, and files that make no project.

#include "exchange/import/xml_guard.h"
#include "exchange/import/xml_project.h"

#include "outside_project_fixture.h"
#include "store/ini_file.h"
#include "support/qt_printers.h"
#include "work_base_reading.h"

using namespace Qt::StringLiterals;
using OutsideProject::Coding;

namespace {

// Checks the rules that turn property names into field names: upper case, ASCII letters, digits
// and "_" only, at most 10 characters in these cases, and no two alike.
TEST(XmlProjectNames, FieldNamesAreValidAndUnique)
{
    // Characters ahead of the first usable letter are dropped ("1st name" gives ST_NAME), and ones
    // inside become "_". A name already taken has its last character replaced by a number rather
    // than one appended, so "First-Name?" becomes FIRST_NAM1 and still has 10 characters, and
    // "age" becomes AG1. Names with nothing usable are numbered in turn as V1, V2, V3. R3C_N0
    // counts as taken from the start, because the import gives that field to every project.
    EXPECT_EQ(XmlFieldNames({u"1st name"_s, u"First-Name!"_s, u"First-Name?"_s, u"1"_s, u"1"_s, u"Age"_s, u"age"_s,
                             u"R3C_N0"_s, u"Ünïcode"_s, QString()}),
              (QStringList{u"ST_NAME"_s, u"FIRST_NAME"_s, u"FIRST_NAM1"_s, u"V1"_s, u"V2"_s, u"AGE"_s, u"AG1"_s,
                           u"R3C_N1"_s, u"N_CODE"_s, u"V3"_s}));
}

// The declared type is matched without regard to case, and an unknown or empty type falls back to
// Character. This is only the starting kind: the values can still change it, as Age and Long show
// in the import test below.
TEST(XmlProjectNames, TypesOfPropertyDefinitions)
{
    const struct {
        QString type;
        XmlFieldKind kind;
    } cases[] = {
        {u"string"_s, XmlFieldKind::Character},  {u"Numeric"_s, XmlFieldKind::Integer}, {u"INTEGER"_s, XmlFieldKind::Integer},
        {u"double"_s, XmlFieldKind::Double},     {u"Decimal"_s, XmlFieldKind::Double},  {u"date"_s, XmlFieldKind::Date},
        {u"DateTime"_s, XmlFieldKind::DateTime}, {u"boolean"_s, XmlFieldKind::Logical}, {u"BOOLEAN"_s, XmlFieldKind::Logical},
        {u"text"_s, XmlFieldKind::Document},     {u"image"_s, XmlFieldKind::Image},     {u"other"_s, XmlFieldKind::Character},
        {QString(), XmlFieldKind::Character},
    };
    for (const auto &c : cases)
        EXPECT_EQ(XmlTypeToFieldKind(c.type), c.kind) << c.type.toStdString();
}

// Runs whole imports from XML held in memory; the tests then look at the outcome and at what is in
// the work folder.
class XmlProjectImport : public ExchangeTest::Fixture
{
protected:
    // Each call replaces both project.xml and the contents of the work folder, so results must be
    // read before the next call. The checks are EXPECT because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    ImportOutcome import(const QByteArray &xml)
    {
        QFile file(path(u"project.xml"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
        // Closing flushes the bytes to disk before the importer opens the file by its path.
        file.close();
        // Emptied before the import and not after it, so any file a test finds there was left by
        // this very import.
        EXPECT_TRUE(ClearImportWorkFolder());
        // "Coder" is the name given to codings that carry no coder of their own.
        return ImportXmlProject(path(u"project.xml"_s), ImportWorkFolder(), {u"Coder"_s, false});
    }
};

// Covers nesting, names that need cleaning, descriptions from either attribute and codes without a
// colour. Inner stands before Work on purpose: the outline is expected to list a category's own
// codes ahead of its subcategories.
QByteArray codebookWithPalette()
{
    // 23 codes without a colour are one more than the palette's 22 entries, so the last one shows
    // the wrap-around.
    QByteArray codes;
    for (int i = 1; i <= 23; ++i)
        codes += "<code name=\"P" + QByteArray::number(i) + "\"/>";
    return "<codebook>"
           "<category name=\" Themes \" type=\"segment\">"
           "<category name=\"Inner\"><code name=\"Deep: one\" description=\"deep down\" color=\"65280\"/></category>"
           "<code name=\"Work\" script=\"from the script\" color=\"255\"/>"
           "</category>"
           "<group name=\"Spans\"><code name=\"Calm\" color=\"16711680\"/></group>"
           "<category name=\"Palette\">" + codes + "</category>"
           "</codebook>";
}

// A project with every kind of property: integers that turn out decimal, dates that cannot be read,
// a text longer than a character field, a document with a segment coding and one that overlaps it.
TEST_F(XmlProjectImport, PropertiesBecomeTypedVariablesAndTextsCodedDocuments)
{
    // 300 bytes is past the 254 a character field takes, which forces the change to a long text
    // variable.
    const QByteArray longText(300, 'x');
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<project>\n"
        "<Description>  First line\nsecond line  </Description>\n"
        + codebookWithPalette()
        + "<structure>"
          "<propertyDef name=\"Name\" type=\"string\" description=\"the name\"/>"
          "<propertyDef name=\"Age\" type=\"Integer\"/>"
          "<propertyDef name=\"Born\" type=\"date\"/>"
          "<propertyDef name=\"Seen\" type=\"datetime\"/>"
          "<propertyDef name=\"Ok\" type=\"boolean\"/>"
          "<propertyDef name=\"1\" type=\"string\"/>"
          "<propertyDef name=\"Long\" type=\"string\"/>"
          "<propertyDef name=\"Interview\" type=\"text\"/>"
          "</structure>\n<units>\n"
          "<unit><property name=\"Name\" value=\"&quot;Ann&quot;\"/><property name=\"Age\" value=\"34\"/>"
          "<property name=\"Born\" value=\"1990-05-17\"/><property name=\"Seen\" value=\"2020-01-02T03:04:05\"/>"
          "<property name=\"Ok\" value=\"T\"/><property name=\"1\" value=\"one\"/>"
          "<property name=\"Long\" value=\"" + longText + "\"/><property name=\"Unknown\" value=\"dropped\"/>"
          "<text name=\"Interview\" value=\"Q: \">How was it? "
          "<codestart key=\"^AAAAAAAAA\" coder=\"Bo\" name=\"Work\" date=\"43831\" category=\"Themes\"/>Hard work"
          "<codestart key=\"^BBBBBBBBB\" coder=\"\" name=\"Deep: one\" date=\"2020-01-02\" category=\"Inner\"/>, really"
          "<codeend key=\"^AAAAAAAAA\"/> hard<codeend key=\"^BBBBBBBBB\"/>.\nThe end."
          "<codestart key=\"^CCCCCCCCC\" name=\"Calm\" category=\"Spans\"/>open</text></unit>\n"
          "<unit><property name=\"Name\" value=\"Bo\"/><property name=\"Age\" value=\"3.25\"/>"
          "<property name=\"Born\" value=\"\"/><property name=\"Seen\" value=\"yesterday\"/>"
          "<property name=\"Ok\" value=\"F\"/></unit>\n"
          "<unit><property name=\"Born\" value=\"31/12/1999\"/></unit>\n"
          "</units></project>\n";
    const ImportOutcome outcome = import(xml);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    const QString notes = outcome.notes.join(u'\n');
    // Changes and losses that do not fail the import are reported as notes, so ok is true here and
    // the notes still have to be checked.
    EXPECT_TRUE(notes.contains(u"Long holds texts longer than 254 bytes: it became a long text variable."_s))
        << notes.toStdString();
    EXPECT_TRUE(notes.contains(u"Case 1, Interview: the coding ^CCCCCCCCC of Calm has no end and was not placed"_s))
        << notes.toStdString();

    // The structure and label files read as the program reads them.
    EXPECT_TRUE(CheckWorkBase(ImportWorkFolder()).ok);
    const ImportedWorkBase base = ReadImportedWorkBase();
    // R3C_N0 comes first without any propertyDef, and the rest follow in the order of the
    // structure. "Unknown" has a value in the first unit but no definition, so it gets no field.
    EXPECT_EQ(base.fields, (QStringList{u"R3C_N0"_s, u"NAME"_s, u"AGE"_s, u"BORN"_s, u"SEEN"_s, u"OK"_s, u"V1"_s,
                                        u"LONG"_s, u"INTERVIEW"_s}));
    // Fatal, because the lines below index the cases by number.
    ASSERT_EQ(base.cases.size(), 3);
    EXPECT_EQ(base.variable(u"NAME"_s)->ShortDescription, u"the name"_s);
    EXPECT_EQ(base.variable(u"NAME"_s)->DataType, VarDataType::String);
    // The width is that of the longest value once cleaned: Ann has 3 characters and Bo 2, while
    // Ann with its quotes would make 5.
    EXPECT_EQ(base.width(u"NAME"_s), 3);   // the quotes go
    // Age is declared Integer, but the second case holds 3.25. That one value turns the whole
    // variable into a Float, with as many decimals as it needs, here 2.
    EXPECT_EQ(base.variable(u"AGE"_s)->DataType, VarDataType::Float);
    EXPECT_EQ(base.variable(u"AGE"_s)->Decimals, 2);
    // For a document variable, Decimals holds the kind of document and not a number of digits.
    EXPECT_EQ(base.variable(u"INTERVIEW"_s)->Decimals, DocumentKindDocument);
    EXPECT_NE(base.variable(u"LONG"_s)->DataType, VarDataType::String);
    EXPECT_EQ(base.at(0, u"NAME"_s).toString().trimmed(), u"Ann"_s);
    EXPECT_DOUBLE_EQ(base.at(1, u"AGE"_s).toDouble(), 3.25);
    EXPECT_EQ(base.at(0, u"BORN"_s).toDate(), QDate(1990, 5, 17));
    EXPECT_FALSE(base.at(1, u"BORN"_s).isValid());   // empty stays empty
    EXPECT_FALSE(base.at(2, u"BORN"_s).isValid());   // unreadable stays empty, never 30 Dec 1899
    EXPECT_EQ(base.at(0, u"SEEN"_s).toDateTime(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    EXPECT_FALSE(base.at(1, u"SEEN"_s).isValid());
    EXPECT_EQ(base.at(0, u"OK"_s).toBool(), true);
    EXPECT_EQ(base.at(1, u"OK"_s).toBool(), false);
    EXPECT_EQ(base.at(0, u"V1"_s).toString().trimmed(), u"one"_s);
    EXPECT_EQ(base.at(0, u"LONG"_s).toString(), QString::fromLatin1(longText));

    // The document: the segment coding followed by two line breaks outside it; the overlapping coding
    // carries the import's coder where it names none, and its date as a day number.
    const OutsideProject::Document interview = OutsideProject::readDocument(base.at(0, u"INTERVIEW"_s).toString().toLatin1());
    // The text begins with the element's value attribute, "Q: ", and each line feed becomes CR LF.
    // The extra pair of breaks stands where the Work coding ends. "open" stays in the text
    // although the coding that starts before it was not placed.
    EXPECT_EQ(interview.text, u"Q: How was it? Hard work, really\r\n\r\n hard.\r\nThe end.open"_s);
    // Deep: one is still open when Work ends, so its coded text includes the two breaks inserted
    // there. The colon in its name becomes "_", since a colon separates the code from the date in
    // a coding's full name.
    EXPECT_EQ(interview.codings,
              (QList<Coding>{{u"Work"_s, u"Hard work, really"_s}, {u"Deep_ one"_s, u", really\r\n\r\n hard"_s}}));
    ASSERT_EQ(interview.codings.size(), 2);
    // The full name is code, ":", day number, "&", coder, "%" and key. Days count from 30 Dec
    // 1899, so 43831 is 1 Jan 2020 and is kept as given, while the other coding's 2020-01-02
    // becomes 43832.
    EXPECT_TRUE(interview.codings.at(0).name.startsWith(u"Work:43831&Bo%^AAAAAAAAA\u00A6"_s))
        << interview.codings.at(0).name.toStdString();
    EXPECT_TRUE(interview.codings.at(1).name.startsWith(u"Deep_ one:43832&Coder%^BBBBBBBBB"_s))
        << interview.codings.at(1).name.toStdString();

    // The codebook: each code at its real depth, the palette in turn for codes without a colour.
    CodebookModel codebook;
    QStringList outline = OutsideProject::codebookOutline(ImportWorkFolder(), &codebook);
    // Seven entries come before the palette codes: Themes, Work, Inner, Deep_ one, Spans, Calm and
    // Palette. P1 is therefore item 7 and P23 is item 29, which the colour checks below rely on.
    ASSERT_EQ(outline.size(), 7 + 23);
    outline = outline.mid(0, 8);
    EXPECT_EQ(outline, (QStringList{u"Themes"_s, u"  Work"_s, u"  Inner"_s, u"    Deep_ one"_s, u"Spans"_s, u"  Calm"_s,
                                    u"Palette"_s, u"  P1"_s}));
    EXPECT_EQ(codebook.item(1).colour, WinColor(255));
    // Work has no description attribute, so its script text fills that column.
    EXPECT_EQ(codebook.item(1).columns[DescriptionColumn], u"from the script"_s);
    EXPECT_EQ(codebook.item(3).columns[DescriptionColumn], u"deep down"_s);
    EXPECT_EQ(codebook.item(7).colour, WinColor(16755148));
    EXPECT_EQ(codebook.item(8).colour, WinColor(16509058));
    EXPECT_EQ(codebook.item(7 + 22).colour, WinColor(16755148));   // the 23rd takes the first again

    IniFile settings(CodebookSettingsFile(OutsideProject::dataFileIn(ImportWorkFolder())));
    ASSERT_TRUE(settings.load());
    // The description loses its outer blanks, and its line break is stored as U+2020 because an
    // INI value has to fit on one line.
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"File desc"_s), u"First line\u2020second line"_s);
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Case Tree"_s), u"1"_s);
}

TEST_F(XmlProjectImport, FilesThatAreNoProjectMakeNothing)
{
    // The error is a fragment looked for in the message. The 70 open categories are never closed,
    // so that case also shows that the depth limit is reported before the missing end tags are.
    // Expanded in full, the entity would come to 400 million characters and the attribute default
    // to about 2 GB, so both must be refused before any element is read.
    const struct {
        const char *what;
        QByteArray xml;
        QString error;
    } cases[] = {
        {"another root", "<data><unit/></data>", u"not a project file"_s},
        {"no units", "<project><structure><propertyDef name=\"A\"/></structure></project>", u"holds no case"_s},
        {"not well-formed", "<project><units><unit>", u"not well-formed XML"_s},
        {"too deep", QByteArray("<project><codebook>") + QByteArray("<category name=\"c\">").repeated(70), u"nested"_s},
        // The program never declares an entity: 100,000 uses of one of 4,000 characters are refused at once.
        {"a declared entity",
         "<!DOCTYPE project [<!ENTITY e \"" + QByteArray(4000, 'e') + "\">]><project><Description>"
             + QByteArray("&e;").repeated(100000) + "</Description></project>",
         InternalEntityMessage(u"e"_s)},
        // Nor attribute defaults: a value of 1 MiB for each of 2,000 properties is refused at once.
        {"declared attribute defaults",
         "<!DOCTYPE project [<!ATTLIST property value CDATA \"" + QByteArray(1 << 20, 'v') + "\">]><project><structure>"
         "<propertyDef name=\"A\"/></structure><units>" + QByteArray("<unit><property name=\"A\"/></unit>").repeated(2000)
             + "</units></project>",
         AttributeListMessage(u"<!ATTLIST property"_s)},
    };
    for (const auto &c : cases) {
        const ImportOutcome outcome = import(c.xml);
        EXPECT_FALSE(outcome.ok) << c.what;
        // A refused file is a failure and not a stop by the user; the two are told apart by this
        // flag.
        EXPECT_FALSE(outcome.stopped) << c.what;
        EXPECT_TRUE(outcome.error.contains(c.error)) << c.what << ": " << outcome.error.toStdString();
        EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty()) << c.what;
    }

    // Stopped while the cases are built: nothing is left.
    QByteArray units;
    for (int i = 0; i < 50; ++i)
        units += "<unit><property name=\"A\" value=\"" + QByteArray::number(i) + "\"/></unit>";
    // The object is not passed to import() but acts from its construction on, so it has to be
    // created after the loop's imports, which must run to their own end.
    const StoppingProgress stop(60);
    const ImportOutcome stopped =
        import("<project><structure><propertyDef name=\"A\" type=\"integer\"/></structure><units>" + units + "</units></project>");
    EXPECT_TRUE(stopped.stopped);
    EXPECT_FALSE(stopped.ok);
    // The import began with an empty folder, so a file here would be a partly built project left
    // by the stopped run.
    EXPECT_TRUE(QDir(ImportWorkFolder()).entryList(QDir::Files).isEmpty());
}

} // namespace
