// The document and picture import without windows: locations, labels, the retry schedule, the new
// project's variables, a project built from a folder of real files, appended cases, and the
// Transcriber import.

#include "conversion_fixture.h"

#include "exchange/import/document_import.h"
#include "exchange/import/picture_metadata.h"
#include "exchange/import/transcriber_import.h"
#include "exchange/office_conversion.h"
#include "platform/richtext/document_formats.h"
#include "platform/sidedb/side_schema.h"
#include "platform/table/dbf_table.h"
#include "store/ini_file.h"
#include "store/program_state.h"
#include "store/progress.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/project_fixture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTextDocument>

namespace {

using namespace ConversionTest;

// ---- Locations and labels ----

TEST(DocumentLocations, BaseIsTheDeepestCommonFolderMovedUpForFilesDirectlyInIt)
{
    struct Case {
        const char *name;
        QStringList files;
        QString base;
        QStringList locations;
    };
    // Take "deeper and shallower": the two files share /a/b/, but y.txt lies directly in it, so
    // the base moves up to /a/ and the locations become "b/c/d" and "b". In the last case x.txt
    // lies directly in the root, which has no parent, so the base stays "/" and that file's
    // location is "/" itself.
    const Case cases[] = {
        {"two sibling folders", {u"/Data/A/x.txt"_s, u"/Data/B/y.txt"_s}, u"/Data/"_s, {u"A"_s, u"B"_s}},
        {"a file directly in the base moves it up",
         {u"/Data/A/x.txt"_s, u"/Data/B/y.txt"_s, u"/Data/z.txt"_s},
         u"/"_s,
         {u"Data/A"_s, u"Data/B"_s, u"Data"_s}},
        {"names are compared whole, never in part",
         {u"/Data/Abc/x.txt"_s, u"/Data/Abd/y.txt"_s},
         u"/Data/"_s,
         {u"Abc"_s, u"Abd"_s}},
        {"one folder names itself", {u"/home/u/docs/a.txt"_s, u"/home/u/docs/b.rtf"_s}, u"/home/u/"_s, {u"docs"_s, u"docs"_s}},
        {"deeper and shallower", {u"/a/b/c/d/x.txt"_s, u"/a/b/y.txt"_s}, u"/a/"_s, {u"b/c/d"_s, u"b"_s}},
        {"the root is never left", {u"/x.txt"_s, u"/a/y.txt"_s}, u"/"_s, {u"/"_s, u"a"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One base is worked out from the whole list before any file is made relative to it; a
        // base taken file by file would give locations that can't be compared with each other.
        const QString base = DocumentsLocationOf(c.files);
        EXPECT_EQ(base, c.base);
        QStringList locations;
        for (const QString &file : c.files)
            locations.append(RelativeLocation(file, base));
        EXPECT_EQ(locations, c.locations);
    }
    // No files means no base, and an empty base is a valid argument below: nothing is then cut off
    // the folder.
    EXPECT_TRUE(DocumentsLocationOf({}).isEmpty());
    // A file outside an earlier project's base keeps its whole folder.
    EXPECT_EQ(RelativeLocation(u"/Other/notes/x.txt"_s, u"/Data/"_s), u"/Other/notes"_s);
    // "/Data2" shares its first letters with the base but not the closing slash, so the file
    // counts as outside and keeps its whole folder.
    EXPECT_EQ(RelativeLocation(u"/Data2/x.txt"_s, u"/Data/"_s), u"/Data2"_s);
    EXPECT_EQ(RelativeLocation(u"/Data/A/x.txt"_s, QString()), u"/Data/A"_s);
}

TEST(DocumentLabels, AKnownNameKeepsItsCodeWhateverItsCase)
{
    // The gap at code 2 is never filled: a new label takes the highest code plus one, here 3 + 1 =
    // 4.
    AppendLabelCodes labels({u"1 = 'Alpha'"_s, u"3 = 'Gamma'"_s});
    EXPECT_EQ(labels.codeOf(u"alpha"_s), u"1"_s);
    EXPECT_EQ(labels.codeOf(u"Beta"_s), u"4"_s);      // label count + 1 would be 3: taken
    // The first spelling wins. "BETA" finds the 'Beta' added a line earlier, so no second label
    // appears and lines() still shows 'Beta'.
    EXPECT_EQ(labels.codeOf(u"BETA"_s), u"4"_s);
    EXPECT_EQ(labels.codeOf(u"Zoë's notes"_s), u"5"_s);
    EXPECT_EQ(labels.lines(), (QStringList{u"1 = 'Alpha'"_s, u"3 = 'Gamma'"_s, u"4 = 'Beta'"_s, u"5 = 'Zoë's notes'"_s}));
    // The apostrophe inside the name is stored as it is, not doubled, so unquoting has to take off
    // the outer quotes only.
    EXPECT_EQ(UnquoteLabel(labels.lines().last()), u"Zoë's notes"_s);
}

// keep() and drop() work like commit and rollback: codes handed out since the last of these calls
// are pending until one of them settles their fate.
TEST(DocumentLabels, DroppedLabelsLeaveNoTraceAndKeptOnesStay)
{
    AppendLabelCodes labels({u"2 = 'Alpha'"_s});
    EXPECT_EQ(labels.codeOf(u"Beta"_s), u"3"_s);
    // From here on 'Beta' is permanent, so the drop() further down reaches back only to this
    // point.
    labels.keep();
    // A case that was not stored: its new labels go, a known one stays.
    EXPECT_EQ(labels.codeOf(u"Gamma"_s), u"4"_s);
    // Looking up a label that was already there adds nothing pending, which is why the drop below
    // leaves 'Alpha' alone.
    EXPECT_EQ(labels.codeOf(u"alpha"_s), u"2"_s);
    EXPECT_EQ(labels.codeOf(u"Delta"_s), u"5"_s);
    // Takes back 'Gamma' (4) and 'Delta' (5) together; the highest code left is 3, so the next new
    // label gets 4 again.
    labels.drop();
    EXPECT_EQ(labels.lines(), (QStringList{u"2 = 'Alpha'"_s, u"3 = 'Beta'"_s}));
    // Their codes and texts are free again, as if never given.
    EXPECT_EQ(labels.codeOf(u"DELTA"_s), u"4"_s);
    // Makes 'DELTA' permanent in its new spelling; the earlier 'Delta' was dropped and no longer
    // has a say in it.
    labels.keep();
    labels.drop();   // nothing pending: nothing changes
    // "gamma" is new again and pending as 5, while "Delta" in the next line finds the kept code 4.
    // The last drop therefore removes only one of the two.
    EXPECT_EQ(labels.codeOf(u"gamma"_s), u"5"_s);
    EXPECT_EQ(labels.codeOf(u"Delta"_s), u"4"_s);
    labels.drop();
    EXPECT_EQ(labels.lines(), (QStringList{u"2 = 'Alpha'"_s, u"3 = 'Beta'"_s, u"4 = 'DELTA'"_s}));
}

// ---- The schedule ----

// QList<int> compared through std::vector: Qt's own comparison hands memcmp a null pointer for empty lists.
std::vector<int> asVector(const QList<int> &list)
{
    return std::vector<int>(list.cbegin(), list.cend());
}

// A clock that only counts: time moves by each wait.
struct CountingClock
{
    // Milliseconds since the start of the test; no real time is ever read or spent.
    qint64 now = 0;
    // One entry for each wait, in order, so its size tells how many pauses the schedule made.
    QList<int> waits;
    // Both functions hold a pointer to this object, so it must stay alive and in place for as long
    // as the returned clock is in use.
    ImportClock clock()
    {
        return ImportClock{[this] { return now; }, [this](int ms) {
                               waits.append(ms);
                               now += ms;
                           }};
    }
};

// Each case scripts how many tries a file needs and then compares the exact order of calls. After
// the first round, only the files that failed are tried again, last one first, and a pass that
// rescues nobody ends the run.
TEST(DocumentImportSchedule, FailedFilesAreRetriedFromTheLastWhilePassesSucceed)
{
    struct Case {
        const char *name;
        int count;
        // Counts the retry passes only, not the first round: with 2 passes a file can be tried
        // three times.
        int passes;
        // The tries each file needs to succeed (0: never).
        QList<int> triesNeeded;
        QList<int> failed;
        QStringList tries;    // "index@position/total" in order
    };
    // Traced for {2, 1, 3, 1}: the first round fails for files 0 and 2. The first retry pass takes
    // 2, then 0, and 0 succeeds on its second try. Because that pass had a success, another one
    // follows with file 2 alone, which succeeds on its third try.
    const Case cases[] = {
        {"all at once", 3, 3, {1, 1, 1}, {}, {u"0@0/3"_s, u"1@1/3"_s, u"2@2/3"_s}},
        {"one never: a pass without success ends the retries", 2, 3, {1, 0}, {1},
         {u"0@0/2"_s, u"1@1/2"_s, u"1@0/1"_s}},
        {"retried from the last failed to the first", 4, 3, {2, 1, 3, 1}, {},
         {u"0@0/4"_s, u"1@1/4"_s, u"2@2/4"_s, u"3@3/4"_s, u"2@0/2"_s, u"0@1/2"_s, u"2@0/1"_s}},
        {"no more passes than allowed", 2, 2, {2, 4}, {1},
         {u"0@0/2"_s, u"1@1/2"_s, u"1@0/2"_s, u"0@1/2"_s, u"1@0/1"_s}},
        {"a single file", 1, 3, {1}, {}, {u"0@0/1"_s}},
        {"nothing to do", 0, 3, {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CountingClock counting;
        // A working copy that is counted down, since the table of cases is const.
        QList<int> triesLeft = c.triesNeeded;
        QStringList tries;
        const ScheduleOutcome outcome = RunImportSchedule(
            c.count, c.passes, 1000,
            [&](int index, int position, int total) {
                // The index stays the file's place in the full list, whereas position and total
                // start afresh with each pass; "2@0/1" is file 2 as the first and only one of its
                // pass.
                tries.append(u"%1@%2/%3"_s.arg(index).arg(position).arg(total));
                // True only on the try that brings the counter down to 0. A counter that starts at
                // 0 stops at the first comparison, so it is never decremented and the file fails
                // however often it is tried.
                return triesLeft[index] != 0 && --triesLeft[index] == 0;
            },
            {}, counting.clock());
        EXPECT_EQ(asVector(outcome.failed), asVector(c.failed));
        EXPECT_FALSE(outcome.stopped);
        EXPECT_EQ(tries, c.tries);
        // One second before every retry, none before a first try.
        EXPECT_EQ(counting.waits.size(), std::max<qsizetype>(0, tries.size() - c.count));
    }
}

// Stop is a question the schedule asks between files, so a request made during a file lets that
// file finish.
TEST(DocumentImportSchedule, StopEndsTheRunAfterTheFileInHandAlsoDuringRetries)
{
    CountingClock counting;
    int tried = 0;
    bool stop = false;
    // The callback raises the flag while the second of five files is in hand. That file still
    // counts, hence two tries, and the third is not begun.
    ScheduleOutcome outcome = RunImportSchedule(
        5, 3, 1000, [&](int, int, int) { stop = ++tried == 2; return true; }, [&] { return stop; }, counting.clock());
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(tried, 2);

    // Stop pressed while waiting before a retry: the retry does not run.
    tried = 0;
    // Without this reset the flag left by the first run would end the second one too early.
    stop = false;
    ImportClock clock = counting.clock();
    // Replaces only the waiting; the flag goes up during the pause, so the schedule has to ask
    // again after a wait and not just before it.
    clock.wait = [&](int) { stop = true; };
    // Both files fail, which makes a retry due. The two tries counted below are the first round; a
    // third would mean the retry ran in spite of the stop.
    outcome = RunImportSchedule(2, 3, 1000, [&](int, int, int) { ++tried; return false; }, [&] { return stop; }, clock);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(tried, 2);
}

TEST(DocumentImportSchedule, ProgressIsCountedOverAllFilesOfThePass)
{
    EXPECT_DOUBLE_EQ(ImportPercent(0, 1), 0.0);   // a single file divides by one, never by zero
    // The share counts the files already finished: with one of four done, 1 / 4 gives 25 percent.
    EXPECT_DOUBLE_EQ(ImportPercent(1, 4), 25.0);
    // An empty list gives 0 and not the result of a division by zero.
    EXPECT_DOUBLE_EQ(ImportPercent(0, 0), 0.0);
    // The index counts from 0 and the text from 1, so index 2 reads "3 of 10". The two leading
    // blanks belong to the text.
    EXPECT_EQ(ImportStatusText(2, 10, u"memo.rtf"_s), u"  3 of 10 - Extracting \"memo.rtf\""_s);
}

// ---- The variables of a new project ----

QStringList namesOf(const DocumentImportSchema &schema)
{
    // Keeps the order of schema.variables, so a position found in this list is also a valid index
    // there; the tests below rely on that.
    QStringList names;
    for (const NewVariable &variable : schema.variables)
        names.append(variable.name);
    return names;
}

// A metadata field needs two things to be created: its option must be on, and at least one picture
// must hold a value for it. The cases vary one while the other is fixed.
TEST(DocumentImportVariablesTest, FieldsFollowTheOptionsAndWhatThePicturesHold)
{
    DocumentImportOptions all;
    all.location = all.date = true;
    all.title = all.subject = all.comments = all.rating = all.tags = all.author = all.maker = all.model = all.geodata = true;
    PictureMetadata full;
    full.title = u"Harbour"_s;
    full.subject = u"Boats"_s;
    full.author = u"Zoë"_s;   // 3 characters, 4 bytes
    full.comments = u"From the pier"_s;
    full.tags = u"sea; boats"_s;
    full.cameraMake = u"Canon"_s;
    full.cameraModel = u"EOS"_s;
    full.rating = u"4"_s;
    full.longitude = u"-2.3"_s;
    full.latitude = u"48.8"_s;
    // Holds one item and leaves the rest empty. On its own it shows that options without values
    // make no fields; next to the full picture it shows that one holder among several is enough.
    PictureMetadata authorOnly;
    authorOnly.author = u"Al"_s;

    struct Case {
        const char *name;
        // Whether the list has any documents and any pictures; these decide on the DOCUMENT and
        // IMAGE fields regardless of the options.
        bool documents, pictures;
        DocumentImportOptions options;
        QList<PictureMetadata> metadata;
        QStringList names;
    };
    // The third case hands over a picture that holds everything but has no option on, so only FILE
    // and IMAGE remain. The fourth turns every option on for a picture with just an author, so
    // AUTHOR is the one metadata field.
    const Case cases[] = {
        {"every option", true, true, all, {full, authorOnly},
         {u"FILE"_s, u"LOCATION"_s, u"CREATED"_s, u"DOCUMENT"_s, u"IMAGE"_s, u"SUBJECT"_s, u"COMMENT"_s, u"TAGS"_s,
          u"AUTHOR"_s, u"TITLE"_s, u"MAKER"_s, u"MODEL"_s, u"RATING"_s, u"LONGITUDE"_s, u"LATITUDE"_s}},
        {"documents only: no picture fields", true, false, all, {}, {u"FILE"_s, u"LOCATION"_s, u"CREATED"_s, u"DOCUMENT"_s}},
        {"pictures only: no document field", false, true, DocumentImportOptions{}, {full}, {u"FILE"_s, u"IMAGE"_s}},
        {"asked, but no picture holds it", false, true, all, {authorOnly},
         {u"FILE"_s, u"LOCATION"_s, u"CREATED"_s, u"IMAGE"_s, u"AUTHOR"_s}},
        {"no picture read", false, true, all, {}, {u"FILE"_s, u"LOCATION"_s, u"CREATED"_s, u"IMAGE"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(namesOf(DocumentImportVariables(c.documents, c.pictures, c.options, c.metadata)), c.names);
    }

    const DocumentImportSchema schema = DocumentImportVariables(true, true, all, {full, authorOnly});
    // The schema's file, created, document and image members are positions in its variables list,
    // not the variables themselves.
    EXPECT_EQ(schema.variables.at(schema.file).kind, NewVariableKind::Integer);
    EXPECT_EQ(schema.variables.at(schema.created).kind, NewVariableKind::DateTime);
    EXPECT_EQ(schema.variables.at(schema.document).kind, NewVariableKind::Document);
    EXPECT_EQ(schema.variables.at(schema.image).kind, NewVariableKind::Image);
    const NewVariable &author = schema.variables.at(namesOf(schema).indexOf(u"AUTHOR"_s));
    EXPECT_EQ(author.kind, NewVariableKind::Text);
    // The widest value among the pictures sets the width: "Zoë" takes 1 + 1 + 2 = 4 bytes and "Al"
    // takes 2.
    EXPECT_EQ(author.width, 4);   // bytes of UTF-8, not characters
    const NewVariable &longitude = schema.variables.at(namesOf(schema).indexOf(u"LONGITUDE"_s));
    EXPECT_EQ(longitude.kind, NewVariableKind::Number);
    EXPECT_EQ(longitude.decimals, 4);
    EXPECT_EQ(schema.variables.at(namesOf(schema).indexOf(u"RATING"_s)).kind, NewVariableKind::Integer);
    // The order here differs from that of the variables, IMAGE is not in it, and the empty entry
    // between AUTHOR and COMMENT is part of the expected text, as are the tabs at both ends.
    EXPECT_EQ(schema.monitorFields,
              u"\tFILE\tDOCUMENT\tLOCATION\tCREATED\tTITLE\tAUTHOR\t\tCOMMENT\tSUBJECT\tTAGS\tMAKER\tMODEL\tRATING\tLONGITUDE\tLATITUDE\t"_s);
}

// Two separate limits turn a text into long text: its number of characters, and its size in UTF-8
// bytes. Each is crossed here without the other being needed.
TEST(DocumentImportVariablesTest, LongMetadataBecomesLongText)
{
    DocumentImportOptions options;
    options.comments = options.title = true;
    PictureMetadata picture;
    picture.comments = QString(150, u'c');                 // over 149 characters
    picture.title = QString(100, QChar(0x00E9));           // 100 characters, 200 bytes: still a character field
    const DocumentImportSchema schema = DocumentImportVariables(false, true, options, {picture});
    const QStringList names = namesOf(schema);
    EXPECT_EQ(schema.variables.at(names.indexOf(u"COMMENT"_s)).kind, NewVariableKind::LongText);
    EXPECT_EQ(schema.variables.at(names.indexOf(u"TITLE"_s)).kind, NewVariableKind::Text);
    // Each é takes two bytes in UTF-8, so 100 characters need a width of 200.
    EXPECT_EQ(schema.variables.at(names.indexOf(u"TITLE"_s)).width, 200);
    // With 140 characters this stays under the character limit, so it is the byte count alone that
    // changes the kind.
    picture.title = QString(140, QChar(0x00E9));          // 280 bytes: more than a character field takes
    // The position comes from the earlier schema. That holds because the options and the filled
    // items are the same, so both schemas list the same fields in the same order.
    EXPECT_EQ(DocumentImportVariables(false, true, options, {picture}).variables.at(names.indexOf(u"TITLE"_s)).kind,
              NewVariableKind::LongText);
}

// ---- Real files ----

class DocumentImportFiles : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // CoderName is shared by the whole process; it is remembered here and put back in
        // TearDown, so that later tests don't run as "Tester".
        m_coder = CoderName;
        CoderName = u"Tester"_s;
    }
    void TearDown() override { CoderName = m_coder; }

    // A JPEG picture with EXIF items written by Python's imaging library; '' when it is not installed.
    QString exifPicture(const QString &name)
    {
        const QString file = path(name);
        // The name may contain folders that don't exist yet, as in "folder/pictures/harbour.jpg",
        // and Python's save would not create them.
        QDir().mkpath(QFileInfo(file).absolutePath());
        // The xp() items are UTF-16 with two closing zero bytes. The comment is 21 characters
        // repeated 250 times, 5250 in all, which makes any cut in a long value show up. The
        // position is given as degrees, minutes and seconds with the letters S and W, so the sign
        // has to come from the letters.
        const QString script = uR"(import sys
from PIL import Image
img = Image.new('RGB', (40, 30), (200, 100, 50))
exif = Image.Exif()
def xp(text): return text.encode('utf-16le') + b'\0\0'
exif[0x010f] = 'Canon'
exif[0x0110] = 'EOS 5D'
exif[0x9c9b] = xp('Harbour at dawn')
exif[0x9c9f] = xp('Fishing boats')
exif[0x9c9c] = xp('Taken from the pier. ' * 250)
exif[0x9c9e] = xp('boats;sea')
exif[0x9c9d] = xp('Zoë Martin')
exif[0x4746] = 4
exif[0x8825] = {1: 'S', 2: (48.0, 51.0, 29.7), 3: 'W', 4: (2.0, 17.0, 40.2)}
img.save(sys.argv[1], exif=exif)
)"_s;
        QProcess python;
        // Arguments after the script reach it as sys.argv, so the target file is sys.argv[1] and
        // needs no quoting inside the script.
        python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, file});
        // Covers a missing interpreter, a missing imaging library and a run of over five minutes
        // alike; the callers see an empty name and skip.
        if (!python.waitForFinished(300000) || python.exitCode() != 0)
            return QString();
        return file;
    }

    // The coder's name as it was before the test.
    QString m_coder;
};

TEST_F(DocumentImportFiles, PictureMetadataIsReadFromTheExifAToolOfOthersWrote)
{
    const QString jpeg = exifPicture(u"harbour.jpg"_s);
    if (jpeg.isEmpty())
        GTEST_SKIP() << "python3-pil is not installed";
    PictureMetadata metadata;
    ASSERT_TRUE(ReadPictureMetadata(jpeg, &metadata));
    EXPECT_EQ(metadata.title, u"Harbour at dawn"_s);
    EXPECT_EQ(metadata.subject, u"Fishing boats"_s);
    // The repeated text ends in a blank, which the reader trims: 5249 of the 5250 characters are
    // expected.
    EXPECT_EQ(metadata.comments, u"Taken from the pier. "_s.repeated(250).trimmed());   // a long text kept whole
    EXPECT_EQ(metadata.tags, u"boats;sea"_s);
    EXPECT_EQ(metadata.author, u"Zoë Martin"_s);
    EXPECT_EQ(metadata.cameraMake, u"Canon"_s);
    EXPECT_EQ(metadata.cameraModel, u"EOS 5D"_s);
    EXPECT_EQ(metadata.rating, u"4"_s);
    // 48 + 51/60 + 29.7/3600 = 48.85825, negative because the picture says south; the longitude is
    // negative because it says west.
    EXPECT_NEAR(metadata.latitude.toDouble(), -(48 + 51 / 60.0 + 29.7 / 3600), 1e-5);
    EXPECT_NEAR(metadata.longitude.toDouble(), -(2 + 17 / 60.0 + 40.2 / 3600), 1e-5);

    // A picture without metadata reads empty; a file that is no picture, or none at all, does not read.
    // (Written by Python too: the sanitizer's leak check trips over the thread-local data of Qt's JPEG plugin.)
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, u"import sys\nfrom PIL import Image\nImage.new('RGB', (8, 8)).save(sys.argv[1])"_s,
                                         path(u"plain.jpg"_s)});
    // A failure here is an error and no reason to skip: the first picture has already shown that
    // Python and the imaging library work.
    ASSERT_TRUE(python.waitForFinished(300000) && python.exitCode() == 0);
    // The same object is passed again while it still holds the first picture's values, so the
    // empty result also proves that reading clears what was there.
    EXPECT_TRUE(ReadPictureMetadata(path(u"plain.jpg"_s), &metadata));
    EXPECT_TRUE(metadata.isEmpty());
    EXPECT_FALSE(ReadPictureMetadata(write(u"fake.jpg"_s, "\xFF\xD8\xFF\xE1\x00\x10" "Exif\0\0II*\0garbage"), &metadata));
    EXPECT_FALSE(ReadPictureMetadata(path(u"missing.jpg"_s), &metadata));
    EXPECT_TRUE(metadata.isEmpty());
}

// Runs the whole import on seven files of six formats, one of them damaged, and then checks each
// output by itself: the table, the side database, the settings, the labels, and the table once
// more through a foreign reader.
TEST_F(DocumentImportFiles, AFolderOfDocumentsAndAPictureBecomesOneCasePerGoodFile)
{
    if (!HaveOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const QString jpeg = exifPicture(u"folder/pictures/harbour.jpg"_s);
    if (jpeg.isEmpty())
        GTEST_SKIP() << "python3-pil is not installed";
    // The files lie in the subfolders notes, web, office and pictures, and none directly in
    // "folder"; that makes "folder/" the base and the subfolder names the locations.
    const QString text = write(u"folder/notes/plain.txt"_s, "Plain words from a text file.\r\n");
    const QString rtf = write(u"folder/notes/styled.rtf"_s, "{\\rtf1\\ansi {\\b Bold} words from RTF.\\par}");
    const QString html = write(u"folder/web/page.html"_s,
                               "<html><head><meta charset=\"utf-8\"></head><body><p>Caf\xC3\xA9 words from HTML.</p></body></html>");
    // Neither the bold group nor the outer one is closed, so the readable words at the start must
    // not pass for a whole document.
    const QString damaged = write(u"folder/notes/damaged.rtf"_s, "{\\rtf1\\ansi Words before the damage {\\b and then");
    // Word and OpenDocument files made by LibreOffice from an HTML page.
    const QString source = write(u"office-source/letter.html"_s, "<html><body><p>Words of a letter.</p></body></html>");
    // The conversions form a chain: HTML becomes DOCX, and that DOCX is the input for the ODT.
    const OfficeBatch docx = ConvertWithOffice({source}, u"docx:MS Word 2007 XML"_s, path(u"office-docx"_s));
    // value(0) gives an empty string when there is no output at all, so a failed conversion ends
    // the test with its reason; only after this check is at(0) valid.
    ASSERT_FALSE(docx.outputs.value(0).isEmpty()) << docx.reason.toStdString();
    const OfficeBatch odt = ConvertWithOffice({docx.outputs.at(0)}, u"odt:writer8"_s, path(u"office-odt"_s));
    ASSERT_FALSE(odt.outputs.value(0).isEmpty()) << odt.reason.toStdString();
    const QString word = path(u"folder/office/letter.docx"_s);
    // The different base name matters: two files called "letter" would share one label, and the
    // codes after it would move down by one.
    const QString open = path(u"folder/office/letter2.odt"_s);
    QDir().mkpath(path(u"folder/office"_s));
    ASSERT_TRUE(QFile::copy(docx.outputs.at(0), word));
    ASSERT_TRUE(QFile::copy(odt.outputs.at(0), open));

    // The order of this list becomes the order of the cases. The damaged file stands third, so the
    // files after it show that a failure leaves no gap in records or labels.
    const QStringList files{text, rtf, damaged, html, word, open, jpeg};
    DocumentImportOptions options;
    options.location = options.date = true;
    // Subject, maker and model stay off although the picture holds them, which is why the field
    // list below lacks SUBJECT, MAKER and MODEL.
    options.title = options.author = options.rating = options.geodata = options.tags = options.comments = true;
    CountingClock counting;
    DocumentImportHooks hooks;
    hooks.convert = DocumentImportConverter(options.conversion);
    hooks.clock = counting.clock();
    QDir().mkpath(path(u"work"_s));
    const DocumentImportResult result = BuildDocumentProject(files, options, path(u"work"_s), hooks);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // Seven files less the damaged one.
    EXPECT_EQ(result.cases, 6);
    EXPECT_EQ(result.failed, QStringList{damaged}) << result.reasons.join(u"|"_s).toStdString();
    EXPECT_TRUE(result.reasons.value(0).contains(u"damaged"_s)) << result.reasons.join(u"|"_s).toStdString();
    EXPECT_EQ(asVector(counting.waits), std::vector<int>{1000});   // one retry pass, which brought nothing
    EXPECT_EQ(result.documentsLocation, path(u"folder/"_s));
    EXPECT_TRUE(FailedFilesMessage(result).startsWith(u"The following 1 file could not be imported:\r\n\r\n"_s));

    // The case table: one case per good file, in list order, with its text, picture and metadata.
    DbfTable table;
    ASSERT_TRUE(table.open(path(u"work/TesseraProj.DBF"_s), DbfTable::OpenMode::ReadOnly));
    // R3C_N0 stands in front of the fields that the options ask for; the loop below checks that it
    // is filled for each document.
    EXPECT_EQ(table.fieldNames(), (QStringList{u"R3C_N0"_s, u"FILE"_s, u"LOCATION"_s, u"CREATED"_s, u"DOCUMENT"_s,
                                               u"IMAGE"_s, u"COMMENT"_s, u"TAGS"_s, u"AUTHOR"_s, u"TITLE"_s,
                                               u"RATING"_s, u"LONGITUDE"_s, u"LATITUDE"_s}));
    ASSERT_EQ(table.recordCount(), 6);
    const QStringList expected{u"Plain words"_s, u"Bold words"_s, u"Café words"_s, u"Words of a letter"_s,
                               u"Words of a letter"_s};
    // Record numbers start at 1 and the list of expected texts at 0, hence the record - 1 below.
    // Record 6 is the picture and is checked on its own.
    for (int record = 1; record <= 5; ++record) {
        ASSERT_TRUE(table.gotoRecord(record));
        QTextDocument document;
        // Asks for a complete load, so a stored text that was cut off fails here even if the
        // expected words are in it.
        ASSERT_TRUE(LoadDocument(&document, table.blob(table.fieldIndex(u"DOCUMENT"_s)), DocumentFormat::Rtf).complete);
        EXPECT_TRUE(document.toPlainText().contains(expected.at(record - 1))) << document.toPlainText().toStdString();
        EXPECT_FALSE(table.asString(u"R3C_N0"_s).trimmed().isEmpty());
        EXPECT_TRUE(table.blob(table.fieldIndex(u"IMAGE"_s)).isEmpty());
    }
    ASSERT_TRUE(table.gotoRecord(6));
    // The field holds a text that begins with "IMG=" and not the JPEG's own bytes.
    EXPECT_TRUE(table.blob(table.fieldIndex(u"IMAGE"_s)).startsWith("IMG="));
    // Character fields come padded with blanks to their full width, so they are trimmed before the
    // comparison; the long text in COMMENT is compared without trimming.
    EXPECT_EQ(table.asString(u"TITLE"_s).trimmed(), u"Harbour at dawn"_s);
    EXPECT_EQ(table.asString(u"AUTHOR"_s).trimmed(), u"Zoë Martin"_s);
    EXPECT_EQ(table.asString(u"COMMENT"_s), u"Taken from the pier. "_s.repeated(250).trimmed());   // long text, whole
    EXPECT_EQ(table.value(table.fieldIndex(u"RATING"_s)).toInt(), 4);
    // The exact value is -48.85825; the tolerance leaves room for rounding to four decimals.
    EXPECT_NEAR(table.value(table.fieldIndex(u"LATITUDE"_s)).toDouble(), -48.8583, 1e-4);
    // CREATED is compared with the file's last modification, and by day only.
    EXPECT_EQ(table.value(table.fieldIndex(u"CREATED"_s)).toDateTime().date(), QFileInfo(jpeg).lastModified().date());
    (void)table.close();

    // The picture is in the side database; the labels and settings are beside the table.
    SideDatabase side;
    ASSERT_TRUE(side.open(path(u"work/TesseraProj.SUP"_s)));
    qint64 rows = 0;
    ASSERT_TRUE(side.countRows(SideTables::MM, &rows));
    // Five documents and one picture give a single row, so the documents leave nothing in this
    // table.
    EXPECT_EQ(rows, 1);
    side.close();
    IniFile settings(path(u"work/TesseraProj.nvj"_s));
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"DOCUMENTS LOCATION"_s), path(u"folder/"_s));
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Description"_s), u"{FILE}"_s);
    // The tab after LOCATION is part of the stored value.
    EXPECT_EQ(settings.readString(u"OPTIONS"_s, u"Group"_s), u"LOCATION\t"_s);

    // Python's dbfread reads the table as we wrote it; the labels name files and folders.
    QProcess python;
    // Decoding is strict, so a single byte that is not valid UTF-8 makes the script fail rather
    // than pass with a replacement character.
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, u"import sys, json, dbfread\n"
                           "t = dbfread.DBF(sys.argv[1], load=True, encoding='utf-8', char_decode_errors='strict')\n"
                           "print(json.dumps([[r['FILE'], r['LOCATION'], r['TITLE']] for r in t.records]))"_s,
                  path(u"work/TesseraProj.DBF"_s)});
    ASSERT_TRUE(python.waitForFinished(300000));
    if (python.exitCode() == 0) {
        const QJsonArray records = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
        ASSERT_EQ(records.size(), 6);
        // Each row is [FILE, LOCATION, TITLE], and FILE holds the code of a label, not the name
        // itself.
        EXPECT_EQ(records.at(0).toArray().at(0).toInt(), 1);
        EXPECT_EQ(records.at(5).toArray().at(0).toInt(), 6);
        EXPECT_EQ(records.at(5).toArray().at(2).toString(), u"Harbour at dawn"_s);
    } else {
        // Reaching this point without dbfread counts as a failure, unlike the missing tools above,
        // which skip the test. The error text of Python tells the two causes apart.
        ADD_FAILURE() << python.readAllStandardError().constData();
    }
    QFile labels(path(u"work/TesseraProj.VLB"_s));
    ASSERT_TRUE(labels.open(QIODevice::ReadOnly));
    const QString labelText = QString::fromUtf8(labels.readAll());
    EXPECT_TRUE(labelText.contains(u"1 = 'plain'"_s)) << labelText.toStdString();
    // The codes run plain 1, styled 2, page 3, letter 4, letter2 5, harbour 6. Had the damaged
    // file kept its label, the picture would have got 7.
    EXPECT_TRUE(labelText.contains(u"6 = 'harbour'"_s)) << labelText.toStdString();
    EXPECT_TRUE(labelText.contains(u"= 'notes'"_s)) << labelText.toStdString();
    EXPECT_TRUE(labelText.contains(u"= 'pictures'"_s)) << labelText.toStdString();
    EXPECT_FALSE(labelText.contains(u"damaged"_s)) << labelText.toStdString();
}

// Three runs into one work folder: one that succeeds, one that is stopped, and one where no file
// can be read. The last two must leave the folder as empty as they found it.
TEST_F(DocumentImportFiles, SameNamesShareALabelAndNothingIsLeftWhenStoppedOrWhenNoFileReads)
{
    // The names differ in a leading blank, in case and in the extension's case; all of that is
    // ignored, so both files get code 1.
    const QString a = write(u"one/ Report.txt"_s, "First");
    const QString b = write(u"two/report.TXT"_s, "Second");
    DocumentImportHooks hooks;
    hooks.convert = DocumentImportConverter({});
    CountingClock counting;
    hooks.clock = counting.clock();
    QDir().mkpath(path(u"work"_s));
    DocumentImportResult result = BuildDocumentProject({a, b}, {}, path(u"work"_s), hooks);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    {
        // The inner block ends the table's life before its file is removed further down.
        DbfTable table;
        ASSERT_TRUE(table.open(path(u"work/TesseraProj.DBF"_s), DbfTable::OpenMode::ReadOnly));
        EXPECT_EQ(table.fieldNames(), (QStringList{u"R3C_N0"_s, u"FILE"_s, u"DOCUMENT"_s}));
        ASSERT_TRUE(table.gotoRecord(2));
        EXPECT_EQ(table.value(table.fieldIndex(u"FILE"_s)).toInt(), 1);   // the label is found, not added
    }
    QFile labels(path(u"work/TesseraProj.VLB"_s));
    ASSERT_TRUE(labels.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(labels.readAll()).contains(u"FILE\t1\r\n1 = 'Report'"_s));   // blanks trimmed
    labels.close();

    // Clears the output of the first run; otherwise the check for an empty folder after the
    // stopped run would say nothing about that run.
    for (const QString &name : QDir(path(u"work"_s)).entryList(QDir::Files))
        QFile::remove(path(u"work/"_s + name));
    // Already true when first asked, so the run is stopped before it can finish.
    hooks.stopRequested = [] { return true; };
    result = BuildDocumentProject({a, b}, {}, path(u"work"_s), hooks);
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(QDir(path(u"work"_s)).entryList(QDir::Files).isEmpty());

    // The stop has to be taken out again, or the next run would end as stopped instead of failing
    // for want of a readable file.
    hooks.stopRequested = {};
    // One file does not exist and the other never closes its groups. With no case to store, the
    // import as a whole fails and still names both files.
    result = BuildDocumentProject({path(u"missing.txt"_s), write(u"bad.rtf"_s, "{\\rtf1 {")}, {}, path(u"work"_s), hooks);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(result.failed.size(), 2);
    EXPECT_TRUE(QDir(path(u"work"_s)).entryList(QDir::Files).isEmpty());
}

// The progress box and the dialog's status line name the same file whenever the box is shown: showing it
// paints the window, the status line included.
TEST_F(DocumentImportFiles, TheStatusLineNamesTheFileTheProgressBoxNames)
{
    struct Watching : ProgressDisplay
    {
        // Borrowed from the test and read without a check, so it must be set before the display is
        // installed.
        QString *status = nullptr;
        QStringList seen;
        void showProgress(const QString &message, bool, double) override
        {
            // Notes what the status line says at the very moment the box is shown. Calls without a
            // message name no file and are passed over.
            if (!message.isEmpty())
                seen << message + u" | "_s + *status;
        }
        void setTask(const QString &) override {}
    };
    QString status;
    Watching watching;
    watching.status = &status;
    ProgressDisplay *previous = CurrentProgressDisplay();
    SetProgressDisplay(&watching);
    // Puts the old display back however the test ends, also when an ASSERT returns early. It is
    // declared after the watching display and therefore runs before that one is destroyed, so the
    // global pointer never outlives its object.
    const auto restore = qScopeGuard([previous] { SetProgressDisplay(previous); });

    DocumentImportHooks hooks;
    hooks.convert = DocumentImportConverter({});
    CountingClock counting;
    hooks.clock = counting.clock();
    // Replaces only the reading of the time: each look at the clock moves it on by a full second,
    // while waits still go through the counting clock.
    hooks.clock.nowMs = [&counting] { return counting.now += 1000; };   // every file past the half second
    hooks.status = [&status](const QString &line) { status = line; };
    QDir().mkpath(path(u"work"_s));
    const DocumentImportResult result =
        BuildDocumentProject({write(u"alpha.txt"_s, "A"), write(u"beta.txt"_s, "B")}, {}, path(u"work"_s), hooks);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // If the box were shown before the status line was set, the first entry would end in nothing
    // and the second would pair beta.txt with the line for alpha.txt.
    EXPECT_EQ(watching.seen, (QStringList{u"alpha.txt |   1 of 2 - Extracting \"alpha.txt\""_s,
                                          u"beta.txt |   2 of 2 - Extracting \"beta.txt\""_s}));
}

// Words could be read from the unclosed file, but a partial text would look like a complete
// document, so the conversion must refuse it and leave the document empty.
TEST_F(DocumentImportFiles, ADamagedRtfIsNeverTakenCutShort)
{
    QTextDocument document;
    const DocumentConversionResult result =
        ConvertDocument(&document, write(u"cut.rtf"_s, "{\\rtf1\\ansi The first half {\\i of a"), {});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.reason.contains(u"damaged"_s)) << result.reason.toStdString();
    EXPECT_TRUE(document.isEmpty());
    // The same document is used again after the failure, which shows that a refused file doesn't
    // spoil the next load.
    EXPECT_TRUE(ConvertDocument(&document, write(u"whole.rtf"_s, "{\\rtf1\\ansi Whole {\\i text}.\\par}"), {}).ok);
}

// ---- The Transcriber import ----

QString transcriptText(const QString &workFolder, QString *label)
{
    DbfTable table;
    // The marker text matches none of the expected words, so a missing table shows up as a
    // readable mismatch in the caller.
    if (!table.open(workFolder + u"/TesseraProj.DBF"_s, DbfTable::OpenMode::ReadOnly) || !table.gotoRecord(1))
        return u"<no table>"_s;
    QTextDocument document;
    (void)LoadDocument(&document, table.blob(table.fieldIndex(u"DOCUMENT"_s)), DocumentFormat::Rtf);
    QFile labels(workFolder + u"/TesseraProj.VLB"_s);
    // The caller's string is left untouched when there is no label file.
    if (labels.open(QIODevice::ReadOnly))
        *label = QString::fromUtf8(labels.readAll());
    return document.toPlainText();
}

// The same transcript is given in three encodings and must come out as the same text each time,
// with its XML entities resolved once and not read as markup.
TEST_F(DocumentImportFiles, TranscriptsAreReadInTheirDeclaredEncodingAndEscaped)
{
    // These are Latin-1 bytes: \xE9 is é and \xFB is û. The second speaker's id, spk10, begins
    // with the first one's, so ids must be compared whole.
    const QByteArray body =
        "<Trans>\n<Speakers><Speaker id=\"spk1\" name=\"Ren\xE9 &amp; Co\"/><Speaker id=\"spk10\" name=\"Other\"/></Speakers>\n"
        "<Topics><Topic id=\"to1\" desc=\"Caf\xE9 &lt;prices&gt;\"/></Topics>\n"
        "<Episode><Section type=\"report\" topic=\"to1\" startTime=\"0\" endTime=\"9\">\n"
        "<Turn speaker=\"spk1\" startTime=\"0\" endTime=\"9\">\n<Sync time=\"0\"/>\nCo\xFBt &lt;b&gt;bold&lt;/b&gt; &amp; more\n</Turn>\n"
        "</Section></Episode></Trans>\n";
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    // Latin-1 bytes map one to one to characters, so this gives the same text with é and û as two
    // bytes each.
    QByteArray utf8 = QString::fromLatin1(body).toUtf8();
    // The second case names no encoding at all; XML then means UTF-8.
    const Case cases[] = {
        {"ISO-8859-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + body},
        {"UTF-8 without a mark", "<?xml version=\"1.0\"?>\n" + utf8},
        {"UTF-8 with a mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + utf8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString work = path(u"work-"_s + QString::fromLatin1(c.name).left(5));
        QDir().mkpath(work);
        const ImportOutcome outcome = ImportTranscriber(write(u"Interview 1.trs"_s, c.bytes), work);
        ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
        QString labels;
        const QString text = transcriptText(work, &labels);
        EXPECT_TRUE(text.contains(u"[Café <prices>]"_s)) << text.toStdString();
        // The speaker's name is put in capitals, é included, and joined to the words by " - ". The
        // escaped <b> stays visible text and does not turn into bold type.
        EXPECT_TRUE(text.contains(u"RENÉ & CO - Coût <b>bold</b> & more"_s)) << text.toStdString();
        // The second speaker has no turn. The search is for capitals because that is how a
        // speaker's name would appear.
        EXPECT_FALSE(text.contains(u"OTHER"_s));
        EXPECT_TRUE(labels.contains(u"FILE\t1\r\n1 = 'Interview 1'"_s)) << labels.toStdString();
    }
}

TEST_F(DocumentImportFiles, ADamagedTranscriptMakesNoTable)
{
    QDir().mkpath(path(u"work"_s));
    const ImportOutcome outcome = ImportTranscriber(write(u"broken.trs"_s, "<Trans><Episode><Section>"), path(u"work"_s));
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_TRUE(QDir(path(u"work"_s)).entryList(QDir::Files).isEmpty());

    // Well-formed but without a single episode: this is not an error, the import succeeds and says
    // so in one note.
    const ImportOutcome empty = ImportTranscriber(write(u"empty.trs"_s, "<Trans><Speakers/></Trans>"), path(u"work"_s));
    ASSERT_TRUE(empty.ok) << empty.error.toStdString();
    EXPECT_EQ(empty.notes.size(), 1);
}

// ---- Append to the open project ----

class DocumentAppend : public ProjectTest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // Each entry gives name, type, width and decimals. AGE is a field the import is never told
        // about, there to show that it stays untouched.
        makeCaseTable(u"R3C_N0,C,10,0,NULL;FILE,I,4,0,NULL;WHERE,I,4,0,NULL;AGE,I,4,0,NULL;DOC,BINARY,10,0;"_s);
        appendCase({{u"R3C_N0"_s, u"existing"_s}, {u"FILE"_s, 1}, {u"AGE"_s, 40}});
        // The structure has to be loaded first, because the next line uses what FindVarInfo
        // returns without a check.
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        // FILE starts with one label and WHERE with none, so the tests see both a label that is
        // found and a list begun at code 1.
        FindVarInfo(u"FILE"_s)->ValueLabels = {u"1 = 'Alpha'"_s};
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        // EXPECT and not ASSERT, since ASSERT returns without a value and can't stand in a
        // function that returns one.
        EXPECT_TRUE(ProjectTest::writeBytes(file, bytes));
        return file;
    }

    DocumentImportResult append(const QStringList &files, const std::function<bool()> &stop = {})
    {
        DocumentImportHooks hooks;
        const ImportFileConverter convert = DocumentImportConverter({});
        // Wraps the real converter to note every try, retries included; the stop condition of a
        // test can then depend on how many files have been tried.
        hooks.convert = [this, convert](const QString &file) {
            m_tried.append(QFileInfo(file).fileName());
            return convert(file);
        };
        hooks.clock = m_clock.clock();
        hooks.stopRequested = stop;
        // Names the fields to fill: FILE for the name's label, WHERE for the folder's, DOC for the
        // text. The last one is left empty. With "base/" as the base, a file in base/A gets the
        // location "A".
        return AppendDocumentCases(files, {u"FILE"_s, u"WHERE"_s, u"DOC"_s, QString()}, path(u"base/"_s),
                                   dm().Table1, nullptr, hooks);
    }

    // Moves the table to the record as a side effect. The tests count on this: the field values
    // they read after a call belong to the record just asked for.
    QString documentOf(int record)
    {
        if (!dm().Table1.gotoRecord(record))
            return u"<no case %1>"_s.arg(record);
        QTextDocument document;
        (void)LoadDocument(&document, dm().Table1.blob(dm().Table1.fieldIndex(u"DOC"_s)), DocumentFormat::Rtf);
        return document.toPlainText().trimmed();
    }

    CountingClock m_clock;
    // File names in the order they were tried, one entry for each try.
    QStringList m_tried;
};

TEST_F(DocumentAppend, NewCasesTakeTheLabelsAlreadyThereAndLeaveTheOtherFieldsEmpty)
{
    const DocumentImportResult result = append({write(u"base/A/ALPHA.txt"_s, "First."),
                                                write(u"base/B/beta.rtf"_s, "{\\rtf1\\ansi Second.\\par}"),
                                                write(u"base/B/cut.rtf"_s, "{\\rtf1\\ansi half {\\i of")});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.cases, 2);
    EXPECT_EQ(result.failed, QStringList{path(u"base/B/cut.rtf"_s)});
    EXPECT_TRUE(result.reasons.constFirst().contains(u"damaged"_s)) << result.reasons.join(u'|').toStdString();
    // The damaged file: the first try, then one retry pass (Append has two), which ends without success.
    EXPECT_EQ(m_tried, (QStringList{u"ALPHA.txt"_s, u"beta.rtf"_s, u"cut.rtf"_s, u"cut.rtf"_s}));
    // The lists can be compared directly here, as neither is empty.
    EXPECT_EQ(m_clock.waits, QList<int>{1000});

    DbfTable &table = dm().Table1;
    // The case from SetUp and two new ones; the damaged file adds none.
    ASSERT_EQ(table.recordCount(), 3);
    // This call also makes record 2 the current one for the checks that follow, so it must stay
    // ahead of them.
    EXPECT_EQ(documentOf(2), u"First."_s);
    EXPECT_EQ(table.value(u"FILE"_s).toInt(), 1);   // "ALPHA" is the label 'Alpha'
    EXPECT_EQ(table.value(u"WHERE"_s).toInt(), 1);
    // Null and not 0: a field the import doesn't fill must stay distinguishable from a real age of
    // 0.
    EXPECT_TRUE(table.isNull(table.fieldIndex(u"AGE"_s)));
    EXPECT_FALSE(table.asString(u"R3C_N0"_s).trimmed().isEmpty());
    EXPECT_EQ(documentOf(3), u"Second."_s);
    EXPECT_EQ(table.value(u"FILE"_s).toInt(), 2);
    EXPECT_EQ(table.value(u"WHERE"_s).toInt(), 2);
    // 'Alpha' keeps its old spelling although the file is called ALPHA, and no label for the
    // damaged "cut" is left behind.
    EXPECT_EQ(FindVarInfo(u"FILE"_s)->ValueLabels, (QStringList{u"1 = 'Alpha'"_s, u"2 = 'beta'"_s}));
    EXPECT_EQ(FindVarInfo(u"WHERE"_s)->ValueLabels, (QStringList{u"1 = 'A'"_s, u"2 = 'B'"_s}));
    EXPECT_TRUE(documentOf(1).isEmpty());   // the case that was there is as it was
    EXPECT_EQ(table.value(u"AGE"_s).toInt(), 40);
}

// A stopped append keeps its finished cases, whereas a stopped new project leaves no files at all.
TEST_F(DocumentAppend, StopKeepsTheCasesAddedAndTriesNoMoreFiles)
{
    const QStringList files{write(u"base/one.txt"_s, "One."), write(u"base/two.txt"_s, "Two."),
                            write(u"base/three.txt"_s, "Three.")};
    // Becomes true once the second file has been tried; that file is still stored, and the third
    // is never opened.
    const DocumentImportResult result = append(files, [this] { return m_tried.size() == 2; });
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.cases, 2);
    EXPECT_EQ(m_tried, (QStringList{u"one.txt"_s, u"two.txt"_s}));
    // One case from SetUp and the two that were added before the stop.
    ASSERT_EQ(dm().Table1.recordCount(), 3);
    EXPECT_EQ(documentOf(3), u"Two."_s);
    // The file that was never tried does not count as failed.
    EXPECT_TRUE(result.failed.isEmpty());
}

} // namespace
