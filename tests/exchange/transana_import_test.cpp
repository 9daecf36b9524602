// The Transana import: XML exports written here.

#include "exchange/import/transana.h"

#include "outside_project_fixture.h"
#include "store/coding/codebook_edit.h"

#include "support/qt_printers.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using OutsideProject::Coding;

namespace {

// The export is written as Transana's own XML export writes it: the root "Transana" after a DOCTYPE with
// the element declarations, a TransanaXMLVersion element, the sections in the writer's order (series,
// episodes, collections, clips, transcripts, keywords, clip keywords), each record's fields in the writer's
// order, every value on a line of its own between indented tags, UTF-8, and the fields the writer leaves
// out when they are empty or 0 left out.

// A record: each field a start tag, the value on its own line and an end tag; fields without a value left out.
QString record(const QString &name, const QList<std::pair<QString, QString>> &fields)
{
    QString xml = u"    <"_s + name + u">\n"_s;
    for (const auto &[field, value] : fields) {
        // Null and empty strings are both skipped, so a caller drops an element by passing
        // QString(), as happens for an episode without media or a keyword without a definition.
        if (value.isEmpty())
            continue;
        // The value goes in as it stands, so callers hand over text already escaped for XML, such
        // as Pay&amp;Hours. It sits between line breaks and indentation, which the import has to
        // strip before it can compare numbers or names.
        xml += u"      <"_s + field + u">\n        "_s + value + u"\n      </"_s + field + u">\n"_s;
    }
    return xml + u"    </"_s + name + u">\n"_s;
}

// A number as the writer gives it: left out when 0.
QString nonZero(const QString &number)
{
    return number == u"0"_s ? QString() : number;
}

// A transcript's RTF text, one paragraph a line, escaped for XML.
QString rtf(const QStringList &paragraphs)
{
    // The separator stands between paragraphs, not after the last one. Only XML characters are
    // escaped, not backslashes or braces, so a test can put an RTF control word such as \tab into
    // a paragraph. Unlike the values of record(), the paragraphs must come in unescaped, or they
    // would be escaped twice.
    return (u"{\\rtf1\\ansi\\deff0 "_s + paragraphs.join(u"\\par\n"_s) + u"}"_s).toHtmlEscaped();
}

// One clip as a test describes it. The rows are filled by position, so the order of the members
// matters. Numbers are held as text so that a row can carry a start such as abc; line breaks in
// the text separate the clip's paragraphs.
struct ClipRow
{
    QString num, episode, start, collection, text;
};

// Without records the whole section is left out, its tags included, so a test that passes
// QString() gets a file without that section rather than one with an empty element.
QString section(const QString &name, const QString &records)
{
    return records.isEmpty() ? QString() : u"  <"_s + name + u">\n"_s + records + u"  </"_s + name + u">\n"_s;
}

// Puts the whole export together. Apart from the clips, the arguments are finished record()
// strings; each ClipRow becomes two records, one in the clip section and one in the transcript
// section. The order of the arguments is not the order in the file: collections come last here but
// are written before the clips.
QString exportText(const QString &episodes, const QString &keywords, const QString &clipKeywords,
                   const QList<ClipRow> &clips, const QString &transcripts, const QString &collections)
{
    QString clipRecords;
    QString clipTranscripts;
    for (const ClipRow &clip : clips) {
        clipRecords += record(u"Clip"_s, {{u"Num"_s, clip.num},
                                          {u"ID"_s, u"clip "_s + clip.num},
                                          {u"CollectNum"_s, clip.collection},
                                          {u"EpisodeNum"_s, clip.episode},
                                          {u"MediaFile"_s, u"m.mpg"_s},
                                          {u"ClipStart"_s, clip.start},
                                          {u"ClipStop"_s, u"99999"_s},
                                          {u"SortOrder"_s, u"1"_s}});
        // A clip's text is a transcript of its own, tied to the clip by ClipNum. Its number is 10
        // put before the clip's, so clip 3 has transcript 103 and does not collide with the
        // episodes' transcripts, which are numbered like their episode.
        clipTranscripts += record(u"Transcript"_s, {{u"Num"_s, u"10"_s + clip.num},
                                                    {u"EpisodeNum"_s, clip.episode},
                                                    {u"ClipNum"_s, clip.num},
                                                    {u"RTFText"_s, rtf(clip.text.split(u'\n'))}});
    }
    // The DOCTYPE names TransanaData but the root element is Transana, while other tests here use
    // TransanaData as the root, so the import has to take either name.
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE TransanaData [\n"
           "  <!ELEMENT TransanaXMLVersion (#PCDATA)>\n"
           "  <!ELEMENT SeriesFile (Series)*>\n"
           "  <!ELEMENT Num (#PCDATA)>\n"
           "  <!ELEMENT ID (#PCDATA)>\n"
           "  <!ELEMENT Series (#PCDATA|Num|ID|Comment|Owner|DefaultKeywordGroup)*>\n"
           "  <!ELEMENT Transana (#PCDATA|SeriesFile|EpisodeFile|CoreDataFile|TranscriptFile|CollectionFile|ClipFile|"
           "KeywordFile|ClipKeywordFile|NoteFile|FilterFile)*>\n"
           "]>\n\n"
           "<Transana>\n  <TransanaXMLVersion>\n    1.2\n  </TransanaXMLVersion>\n"_s
           + section(u"SeriesFile"_s, record(u"Series"_s, {{u"Num"_s, u"1"_s}, {u"ID"_s, u"S"_s}}))
           + section(u"EpisodeFile"_s, episodes) + section(u"CollectionFile"_s, collections)
           + section(u"ClipFile"_s, clipRecords) + section(u"TranscriptFile"_s, transcripts + clipTranscripts)
           + section(u"KeywordFile"_s, keywords) + section(u"ClipKeywordFile"_s, clipKeywords) + u"</Transana>\n"_s;
}

QString keyword(const QString &group, const QString &word, const QString &definition = QString())
{
    return record(u"KeywordRec"_s, {{u"KeywordGroup"_s, group}, {u"Keyword"_s, word}, {u"Definition"_s, definition}});
}

// EpisodeNum and Example are passed as 0 and so are left out; the record reaches its episode
// through the clip it names.
QString clipKeyword(const QString &clip, const QString &group, const QString &word)
{
    return record(u"ClipKeyword"_s, {{u"EpisodeNum"_s, nonZero(u"0"_s)},
                                     {u"ClipNum"_s, nonZero(clip)},
                                     {u"KeywordGroup"_s, group},
                                     {u"Keyword"_s, word},
                                     {u"Example"_s, nonZero(u"0"_s)}});
}

QString episode(const QString &num, const QString &id, const QString &media)
{
    return record(u"Episode"_s, {{u"Num"_s, num}, {u"ID"_s, id}, {u"SeriesNum"_s, u"1"_s}, {u"MediaFile"_s, media}});
}

// An episode's own transcript: no ClipNum element, as the writer leaves a clip number of 0 out.
QString episodeTranscript(const QString &episode, const QStringList &paragraphs)
{
    return record(u"Transcript"_s, {{u"Num"_s, episode},
                                    {u"ID"_s, u"T"_s + episode},
                                    {u"EpisodeNum"_s, episode},
                                    {u"RTFText"_s, rtf(paragraphs)}});
}

// The export is written to the base fixture's folder and the project is made in m_work. Keeping
// the two apart lets a test check that a refused import left no file at all in the project's
// folder.
class TransanaImport : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        ASSERT_TRUE(m_work.isValid());
    }

    // Writes the export and runs the import on it, with Bo as the coder. The file is closed first
    // so that its bytes are on disk when they are read. The open is checked with EXPECT because
    // the ASSERT macros return without a value and cannot be used in a function that returns one.
    ImportOutcome import(const QString &xml, bool cycleColours = false)
    {
        QFile file(path(u"export.xml"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml.toUtf8());
        file.close();
        return ImportTransana(path(u"export.xml"_s), m_work.path(), {u"Bo"_s, cycleColours});
    }

    QTemporaryDir m_work;
};

TEST(TransanaClips, LocateClipFindsTheClipsTextOrItsFirstLine)
{
    // Offsets used below: the first line takes 0 to 25 and its line break is at 25; the second
    // starts at 26, with Work at 45 and hard at 53; its line break is at 58, the third line starts
    // at 59 and the text ends at 83. An expected span gives its start and the position after its
    // last character, so Work is hard. is 45 to 58.
    const QString text = u"Interviewer: How are you?\nAnn: Fine, thanks. Work is hard.\nAnn: Long\thours and pay."_s;
    const int line3 = int(text.indexOf(u"Ann: Long"_s));
    const struct {
        const char *what;
        QString clip;
        ClipSpan expected;
    } cases[] = {
        {"at the very start", u"Interviewer: How"_s, {0, 16}},
        {"case aside", u"ann: FINE, thanks."_s, {26, 44}},
        {"over a paragraph end", u"hard.\nAnn: Long"_s, {53, 68}},
        {"empty lines around are left out", u"\n \nWork is hard.\n\n"_s, {45, 58}},
        // Only the first line is there: from its start, as long as the clip, lengthened to its cleaned
        // length and never past the text.
        {"first line only", u"Work is hard.\nnot in the text"_s, {45, 74}},
        {"first 20 characters", u"Interviewer: How are they?"_s, {0, 27}},   // lengthened by one
        {"a TAB for a blank", u"Ann: Long hours and pay."_s, {line3, int(text.size())}},
        {"nowhere", u"Bob: Nothing at all"_s, {}},
        {"empty", u"\n\n"_s, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocateClip(text, c.clip), c.expected) << c.what;
    // An empty text has to give a span that is not found, and not one of length 0 at the start.
    EXPECT_FALSE(LocateClip(QString(), u"x"_s).found());
}

TEST(TransanaFile, EntitiesAndCharacterReferencesAreResolved)
{
    const QByteArray xml = "<TransanaData><EpisodeFile><Episode><Num> 1 </Num><ID>Caf&#233; &amp; more</ID>"
                           "<MediaFile>a\r\nb.mpg</MediaFile></Episode></EpisodeFile>"
                           "<KeywordFile><KeywordRec><KeywordGroup>G&lt;1&gt;</KeywordGroup><Keyword>K&apos;s</Keyword>"
                           "<Definition>&quot;d&quot;</Definition></KeywordRec></KeywordFile>"
                           "<TranscriptFile><Transcript><Num>1</Num><EpisodeNum>1</EpisodeNum><ClipNum>0</ClipNum>"
                           "<RTFText><![CDATA[{\\rtf1 a\tb\r\n}]]></RTFText></Transcript></TranscriptFile></TransanaData>";
    TransanaExport data;
    QString error;
    ASSERT_TRUE(ReadTransanaExport(xml, data, &error)) << error.toStdString();
    ASSERT_EQ(data.episodes.size(), 1);
    EXPECT_EQ(data.episodes.first().num, u"1"_s);
    EXPECT_EQ(data.episodes.first().id, u"Café & more"_s);
    // The line break inside the value is removed, not turned into a blank, so a file name broken
    // over two lines is whole again.
    EXPECT_EQ(data.episodes.first().mediaFile, u"ab.mpg"_s);
    ASSERT_EQ(data.keywords.size(), 1);
    EXPECT_EQ(data.keywords.first().group, u"G<1>"_s);
    EXPECT_EQ(data.keywords.first().keyword, u"K's"_s);
    EXPECT_EQ(data.keywords.first().definition, u"\"d\""_s);
    ASSERT_EQ(data.transcripts.size(), 1);
    EXPECT_EQ(data.transcripts.first().rtfText, u"{\\rtf1 a\tb\n}"_s);   // as it stands, lines ended as XML ends them

    const struct {
        QByteArray xml;
        const char *expected;
    } bad[] = {
        {"<TransanaDatum/>", "not a Transana file"},
        {"<other><TransanaData/></other>", "not a Transana file"},
        {"not xml at all", "not a Transana file"},
        {"<TransanaData><EpisodeFile><Episode><Num>1</Num></Episode>", "line 1"},
    };
    for (const auto &b : bad) {
        EXPECT_FALSE(ReadTransanaExport(b.xml, data, &error)) << b.xml.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(b.expected))) << error.toStdString();
        // data still holds the episode of the successful read above, and the last bad file breaks
        // off after a complete Num. The list must be empty all the same: a failed read keeps
        // neither old records nor half of the new ones.
        EXPECT_TRUE(data.episodes.isEmpty());
    }
    // Entities the file declares are counted before they expand: a few uses are read, 100,000 uses of one
    // of 4,000 characters (400 MB from 300 KB) are refused at once.
    const QByteArray declared = "<!DOCTYPE t [<!ENTITY e \"" + QByteArray(4000, 'e') + "\">]><TransanaData><KeywordFile>"
                                "<KeywordRec><Keyword>a&e;b</Keyword></KeywordRec></KeywordFile></TransanaData>";
    ASSERT_TRUE(ReadTransanaExport(declared, data, &error)) << error.toStdString();
    EXPECT_EQ(data.keywords.value(0).keyword, u"a"_s + QString(4000, u'e') + u"b"_s);
    QByteArray many = declared;
    many.replace("a&e;b", QByteArray("&e;").repeated(100000));
    EXPECT_FALSE(ReadTransanaExport(many, data, &error));
    EXPECT_TRUE(error.contains(u"The entities the file declares expand to more than"_s)) << error.toStdString();
    // An outside entity is never read.
    const QByteArray outside = "<!DOCTYPE t [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><TransanaData><KeywordFile>"
                               "<KeywordRec><Keyword>a&x;b</Keyword></KeywordRec></KeywordFile></TransanaData>";
    QFile hostname(u"/etc/hostname"_s);
    ASSERT_TRUE(hostname.open(QIODevice::ReadOnly));
    const QString secret = QString::fromUtf8(hostname.readAll()).trimmed();
    // The reader may refuse the file or read it without the entity; both pass as long as the host
    // name does not turn up in the keyword. The test for an empty name is needed because every
    // string contains the empty string.
    if (ReadTransanaExport(outside, data, &error)) {
        ASSERT_EQ(data.keywords.size(), 1);
        EXPECT_FALSE(!secret.isEmpty() && data.keywords.first().keyword.contains(secret));
    }
}

TEST_F(TransanaImport, EpisodesBecomeCasesWithTheirClipsCodedWhereTheyAreFound)
{
    // The \tab is an RTF control word and becomes a TAB in the transcript, so clip 4, which has a
    // blank in that place, is found only if the two count as equal.
    const QStringList transcript = {u"Interviewer: How are you?"_s, u"Ann: Fine, thanks. Work is hard."_s,
                                    u"Ann: Long\\tab hours and little pay."_s};
    const QString xml = exportText(
        episode(u"1"_s, u"Caf&#233; talk"_s, u"a.mpg"_s) + episode(u"2"_s, u"Second"_s, QString()),
        keyword(u"Mood:state"_s, u"Happy"_s, u"glad &amp; well"_s) + keyword(u"Mood:state"_s, u"Sad"_s)
            + keyword(u"Work"_s, u"Pay&amp;Hours"_s) + keyword(u"Mood:state"_s, u"Calm"_s),
        clipKeyword(u"1"_s, u"Mood:state"_s, u"Happy"_s) + clipKeyword(u"2"_s, u"Mood:state"_s, u"Sad"_s)
            + clipKeyword(u"3"_s, u"Work"_s, u"Pay&amp;Hours"_s) + clipKeyword(u"4"_s, u"Work"_s, u"Pay&amp;Hours"_s)
            + clipKeyword(u"5"_s, u"Mood:state"_s, u"Calm"_s) + clipKeyword(u"7"_s, u"Mood:state"_s, u"Happy"_s),
        {{u"1"_s, u"1"_s, u"0"_s, u"1"_s, u"Interviewer: How are you?"_s},
         {u"2"_s, u"1"_s, u"500"_s, u"1"_s, u"ann: fine, thanks."_s},
         {u"3"_s, u"1"_s, u"500"_s, u"99"_s, u"Work is hard."_s},   // the same start; no such collection
         {u"4"_s, u"1"_s, u"900"_s, u"0"_s, u"Ann: Long hours and little pay.\nAnd a line that is not there"_s},
         {u"5"_s, u"1"_s, u"1000"_s, u"0"_s, u"Nothing like this"_s},
         {u"6"_s, u"1"_s, u"1100"_s, u"0"_s, u"Also absent"_s},
         {u"7"_s, u"2"_s, u"10"_s, u"0"_s, u"Missing in two"_s},
         {u"8"_s, u"1"_s, u"abc"_s, u"0"_s, u"Work"_s},    // a start that is no number
         {u"9"_s, u"7"_s, u"5"_s, u"0"_s, u"Work"_s}},     // an episode the file lacks
        episodeTranscript(u"1"_s, transcript) + episodeTranscript(u"2"_s, {u"Other text."_s}),
        record(u"Collection"_s, {{u"Num"_s, u"1"_s}, {u"ID"_s, u"Set A"_s}})
            + record(u"Collection"_s, {{u"Num"_s, u"2"_s}, {u"ID"_s, u"Empty set"_s}}));
    const ImportOutcome outcome = import(xml);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();

    QStringList fields;
    const QList<OutsideProject::Case> cases = OutsideProject::readCases(m_work.path(), &fields);
    EXPECT_EQ(fields, (QStringList{u"R3C_N0"_s, u"MEDIAFILE"_s, u"EPISODE"_s, u"TRANSCRIPT"_s, u"UNMATCHED"_s}));
    ASSERT_EQ(cases.size(), 2);
    EXPECT_EQ(OutsideProject::valueLabelsOf(m_work.path(), u"EPISODE"_s),
              (QStringList{u"1 = 'Café talk'"_s, u"2 = 'Second'"_s}));
    EXPECT_EQ(OutsideProject::valueLabelsOf(m_work.path(), u"MEDIAFILE"_s), (QStringList{u"1 = 'a.mpg'"_s}));
    EXPECT_EQ(cases.at(0).values.value(u"MEDIAFILE"_s).toInt(), 1);
    EXPECT_FALSE(cases.at(1).values.value(u"MEDIAFILE"_s).isValid());
    EXPECT_EQ(cases.at(1).values.value(u"EPISODE"_s).toInt(), 2);

    CodebookModel model;
    // Keywords are taken in file order and a group starts anew when its name comes back after
    // another: Calm follows Work, so it lands in a second category, Mood_state_2. Colons and
    // ampersands in names become underscores. Empty set is missing because no clip belongs to
    // collection 2.
    EXPECT_EQ(OutsideProject::codebookOutline(m_work.path(), &model),
              (QStringList{u"Mood_state"_s, u"  Happy"_s, u"  Sad"_s, u"Work"_s, u"  Pay_Hours"_s, u"Mood_state_2"_s,
                           u"  Calm"_s, u"Collections"_s, u"  Set A"_s}));
    EXPECT_EQ(model.item(1).columns[DescriptionColumn], u"glad & well"_s);

    const OutsideProject::Document &first = cases.at(0).documents.value(u"TRANSCRIPT"_s);
    const QString line3 = u"Ann: Long\thours and little pay."_s;
    // The coded text is the transcript's own, so clip 2, typed in lower case, gives Ann: Fine,
    // thanks. A clip's keyword comes before its collection. Clip 3 names collection 99, which does
    // not exist, and gets its keyword alone. Clip 4 matches by its first line and, being longer
    // than what is left, runs to the end of the text.
    EXPECT_EQ(first.codings, (QList<Coding>{{u"Happy"_s, u"Interviewer: How are you?"_s},
                                            {u"Set A"_s, u"Interviewer: How are you?"_s},
                                            {u"Sad"_s, u"Ann: Fine, thanks."_s},
                                            {u"Set A"_s, u"Ann: Fine, thanks."_s},
                                            {u"Pay_Hours"_s, u"Work is hard."_s},
                                            {u"Pay_Hours"_s, line3}}))
        << first.text.toStdString();
    for (const Coding &coding : first.codings)
        EXPECT_EQ(GetCodeInfo(coding.name).coder, u"Bo"_s);

    // Each episode's UNMATCHED holds its own clips, the last handled first, an empty paragraph between.
    const OutsideProject::Document &others = cases.at(0).documents.value(u"UNMATCHED"_s);
    // Clip 6 has neither a keyword nor a collection, so its text is kept here without a coding.
    EXPECT_EQ(others.text, u"Nothing like this\r\n\r\nAlso absent"_s);
    EXPECT_EQ(others.codings, (QList<Coding>{{u"Calm"_s, u"Nothing like this"_s}}));
    const OutsideProject::Document &second = cases.at(1).documents.value(u"UNMATCHED"_s);
    EXPECT_EQ(second.text, u"Missing in two"_s);
    EXPECT_EQ(second.codings, (QList<Coding>{{u"Happy"_s, u"Missing in two"_s}}));
    EXPECT_EQ(cases.at(1).documents.value(u"TRANSCRIPT"_s).text, u"Other text."_s);

    // One report: three clips in UNMATCHED, the clip with no number, the clip without its episode.
    const QString notes = outcome.notes.join(u'\n');
    // Clips 5 to 9 are the five reported; the sixth note is one line more than there are clips.
    EXPECT_EQ(outcome.notes.size(), 6) << notes.toStdString();
    EXPECT_TRUE(notes.contains(u"clip 8"_s)) << notes.toStdString();
    EXPECT_TRUE(notes.contains(u"clip 9"_s));
    EXPECT_TRUE(notes.contains(u"clip 5 was not found"_s));

    QString skip;
    // This comes last because a skip ends the test, and everything above has been checked by then.
    OutsideProject::expectPeersAgree(m_work.path(), path(u"peers"_s), u"TRANSCRIPT"_s, cases, &skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
}

TEST_F(TransanaImport, ColoursCycleAfterTheFirstCodeAndTheHueIsKept)
{
    const QString xml = exportText(episode(u"1"_s, u"E"_s, u"m"_s), keyword(u"G"_s, u"A"_s) + keyword(u"G"_s, u"B"_s),
                                   QString(), {{u"1"_s, u"1"_s, u"0"_s, u"4"_s, u"x"_s}},
                                   episodeTranscript(u"1"_s, {u"x"_s}),
                                   record(u"Collection"_s, {{u"Num"_s, u"4"_s}, {u"ID"_s, u"C"_s}}));
    ASSERT_TRUE(import(xml, true).ok);
    CodebookModel model;
    EXPECT_EQ(OutsideProject::codebookOutline(m_work.path(), &model),
              (QStringList{u"G"_s, u"  A"_s, u"  B"_s, u"Collections"_s, u"  C"_s}));
    // Items are counted with their categories: 0 is G, 1 is A, 2 is B, 3 is Collections and 4 is
    // C. The first code keeps the default colour and each later one moves the hue on by 110. C
    // gets 220 and not 110, so the hue is carried over from the keywords to the collections.
    EXPECT_EQ(model.item(1).colour, DefaultCodeColour);
    EXPECT_EQ(model.item(2).colour, CodeColourOfHue(110));
    EXPECT_EQ(model.item(4).colour, CodeColourOfHue(220));
}

TEST_F(TransanaImport, AFileThatIsNoExportMakesNothing)
{
    const ImportOutcome outcome = import(u"<?xml version=\"1.0\"?><project/>"_s);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, u"This XML file is not a Transana file!"_s);
    // An export without episodes would make a project without cases.
    const ImportOutcome empty = import(u"<TransanaData><KeywordFile/></TransanaData>"_s);
    EXPECT_FALSE(empty.ok);
    EXPECT_TRUE(empty.error.contains(u"no episode"_s)) << empty.error.toStdString();
    // The export itself lies in the other folder, so any file found here would have been left by
    // one of the two refused imports.
    EXPECT_TRUE(QDir(m_work.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
