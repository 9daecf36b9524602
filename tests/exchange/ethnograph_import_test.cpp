// The Ethnograph import: numbered-lines and code files made byte by byte here.

#include "exchange/import/ethnograph.h"

#include "outside_project_fixture.h"
#include "platform/rtl/markers.h"
#include "store/coding/codebook_edit.h"
#include "store/progress.h"

#include "support/qt_printers.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using OutsideProject::Coding;

namespace {

// A line record: the length byte (the text's length unless given) and the text, padded to 43 bytes.
QByteArray lineRecord(const QByteArray &text, int lengthByte = -1)
{
    QByteArray record(EthnographLineRecordSize, '\0');
    record[0] = 'x';   // bytes 0 and 1 are not read
    record[2] = char(lengthByte < 0 ? text.size() : lengthByte);
    // The copy starts at byte 3 and stops at the record's end, so a text over 40 bytes is cut and
    // cannot shift the records after it.
    for (qsizetype i = 0; i < text.size() && 3 + i < record.size(); ++i)
        record[3 + i] = text.at(i);
    return record;
}

QByteArray lines(const QList<QByteArray> &texts)
{
    QByteArray bytes;
    for (const QByteArray &text : texts)
        bytes += lineRecord(text);
    return bytes;
}

struct Slot
{
    QByteArray code;
    int endLine = 0;
    int lengthByte = -1;
};

// Writes the low byte first: 300 (0x012C) is stored as 0x2C, 0x01. Only the low 16 bits of the
// value are kept.
void putWord(QByteArray &record, int at, int value)
{
    record[at] = char(value & 0xFF);
    record[at + 1] = char((value >> 8) & 0xFF);
}

// A segment record: the start line and up to ten slots.
QByteArray segment(int startLine, const QList<Slot> &slots)
{
    QByteArray record(EthnographCodeRecordSize, '\0');
    putWord(record, 0, startLine);
    for (qsizetype k = 0; k < slots.size(); ++k) {
        const Slot &slot = slots.at(k);
        // Slots are 11 bytes apart, a length byte and ten characters: slot 0 is at 2, slot 1 at
        // 13, slot 9 at 101. The end lines stand apart from them as words from byte 134, so slot 1
        // has its end at 136 and slot 9 at 152.
        const int at = 2 + 11 * int(k);
        record[at] = char(slot.lengthByte < 0 ? slot.code.size() : slot.lengthByte);
        // Ten characters at most, or a long code would run into the length byte of the next slot.
        // The length byte may still claim more than was copied.
        for (qsizetype i = 0; i < slot.code.size() && i < 10; ++i)
            record[at + 1 + i] = slot.code.at(i);
        putWord(record, 134 + 2 * int(k), slot.endLine);
    }
    return record;
}

// The source folder "study" lies in the base fixture's temporary folder and the project is made in
// m_work, so a test can check that a failed import left no file there.
class EthnographImport : public ExchangeTest::Fixture
{
protected:
    void SetUp() override
    {
        ExchangeTest::Fixture::SetUp();
        ASSERT_TRUE(m_work.isValid());
        QDir().mkpath(path(u"study"_s));
    }

    void write(const QString &name, const QByteArray &bytes)
    {
        // The file is closed when this function returns, so its bytes are written out before the
        // import looks for them.
        QFile file(path(u"study/"_s + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    ImportOutcome import(bool cycleColours = false)
    {
        // The import is started from this file, but its text is arbitrary: the cases come from the
        // .NUM files in the same folder.
        write(u"study.ffd"_s, "whatever the dialog offered");
        return ImportE5(path(u"study/study.ffd"_s), m_work.path(), {u"Ann"_s, cycleColours});
    }

    QTemporaryDir m_work;
};

TEST(EthnographRecords, LinesAreReadWithinTheirRecords)
{
    QByteArray garbage40(40, 'g');
    // Length bytes 255 and 41 both exceed the 40-byte text field and must be held to it. The split
    // literal before "d" keeps the hex escape from taking the d as another digit, and the explicit
    // size 6 keeps the zero bytes of the partial record.
    const struct {
        const char *what;
        QByteArray bytes;
        QStringList expected;
        int problems;
    } cases[] = {
        {"plain lines", lines({"First line", "", "Third"}), {u"First line"_s, QString(), u"Third"_s}, 0},
        {"a length byte of 255 reads the 40 bytes of the field", lineRecord(garbage40 + "NEXT", 255),
         {QString(40, u'g')}, 0},
        {"a length byte of 41 too", lineRecord("0123456789012345678901234567890123456789", 41),
         {u"0123456789012345678901234567890123456789"_s}, 0},
        {"Windows-1252", lines({"caf\xE9 \x80"}), {u"café €"_s}, 0},
        {"UTF-8", lines({"caf\xC3\xA9", "\xC5\x81\xC3\xB3" "d\xC5\xBA"}), {u"café"_s, u"Łódź"_s}, 0},
        {"control bytes become blanks", lines({"a\rb\nc\td"}), {u"a b c\td"_s}, 0},
        {"a partial last record is left out and reported", lines({"whole"}) + QByteArray("\0\0\3abc", 6),
         {u"whole"_s}, 1},
        {"nothing", QByteArray(), {}, 0},
    };
    for (const auto &c : cases) {
        QStringList problems;
        EXPECT_EQ(ReadEthnographLines(c.bytes, u"a.NUM"_s, &problems), c.expected) << c.what;
        EXPECT_EQ(problems.size(), c.problems) << c.what;
    }
}

TEST(EthnographRecords, EverySlotOfASegmentIsACodingWithItsOwnEndLine)
{
    // The empty slot and the blank one give no coding but do not end the record: the slots behind
    // them are still read. In the second segment the length byte 200 is held to the slot's ten
    // characters. The last 20 bytes are too short for a record and make the one problem.
    const QByteArray bytes = segment(3, {{"Stress", 5}, {}, {"Age", 3}, {"  ", 9}, {"Work:life", 8}})
                             + segment(1, {{"0123456789TOOLONG", 2, 200}}) + QByteArray(20, 'x');
    QStringList problems;
    const QList<EthnographCoding> codings = ReadEthnographCodings(bytes, u"a.COD"_s, &problems);
    EXPECT_EQ(codings, (QList<EthnographCoding>{{u"Stress"_s, 3, 5},
                                                {u"Age"_s, 3, 3},
                                                {u"Work:life"_s, 3, 8},
                                                {u"0123456789"_s, 1, 2}}));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains(u"a.COD"_s));
}

TEST_F(EthnographImport, EachNumberedLinesFileIsACaseCodedOverWholeLines)
{
    // Mixed-case extensions, listed by name; the second file has no code file.
    write(u"b_second.num"_s, lines({"Only line"}));
    write(u"A_first.NUM"_s, lines({"Line one", "Line two", "Line three", "Line four"}));
    // The code file belongs to A_first.NUM although the two names differ in case. Of its seven
    // codings, four can be placed in the four lines.
    write(u"a_first.cod"_s, segment(2, {{"Stress", 3}, {"Age", 2}, {"Why:{x", 4}})
                                + segment(1, {{"AGE", 1}, {"Stress", 9}}) + segment(0, {{"Age", 1}})
                                + segment(3, {{"Age", 2}}));
    write(u"C_third.Num"_s, lines({"Alpha", "Beta"}));
    write(u"C_third.COD"_s, segment(1, {{"Stress", 2}}));
    write(u"notes.txt"_s, "not a document");

    const ImportOutcome outcome = import();
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    QStringList fields;
    const QList<OutsideProject::Case> cases = OutsideProject::readCases(m_work.path(), &fields);
    EXPECT_EQ(fields, (QStringList{u"R3C_N0"_s, u"FILE"_s, u"CASEID"_s, u"DOCUMENT"_s}));
    ASSERT_EQ(cases.size(), 3);
    // The documents are numbered by name without regard to case; by character code b_second would
    // come after C_third.
    EXPECT_EQ(OutsideProject::valueLabelsOf(m_work.path(), u"FILE"_s),
              (QStringList{u"1 = 'A_first'"_s, u"2 = 'b_second'"_s, u"3 = 'C_third'"_s}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cases.at(i).values.value(u"FILE"_s).toInt(), i + 1);
        EXPECT_FALSE(cases.at(i).values.value(u"CASEID"_s).isValid());
    }

    // The codebook: one category, each code once in the order met; refused characters and case twins
    // give names the marks carry too.
    EXPECT_EQ(OutsideProject::codebookOutline(m_work.path()),
              (QStringList{u"Codebook"_s, u"  Stress"_s, u"  Age"_s, u"  Why__x"_s, u"  AGE_2"_s}));

    // Line ends stand only between lines: four lines make three breaks and none at the end.
    const OutsideProject::Document &first = cases.at(0).documents.value(u"DOCUMENT"_s);
    EXPECT_EQ(first.text, u"Line one\r\nLine two\r\nLine three\r\nLine four"_s);
    // Marks that start together nest, the longest outside.
    EXPECT_EQ(first.codings, (QList<Coding>{{u"AGE_2"_s, u"Line one"_s},
                                            {u"Why__x"_s, u"Line two\r\nLine three\r\nLine four"_s},
                                            {u"Stress"_s, u"Line two\r\nLine three"_s},
                                            {u"Age"_s, u"Line two"_s}}));
    for (const Coding &coding : first.codings) {
        EXPECT_EQ(GetCodeInfo(coding.name).coder, u"Ann"_s);
        EXPECT_TRUE(coding.name.endsWith(QString(Marker::BrokenBar))) << coding.name.toStdString();
    }
    EXPECT_EQ(cases.at(1).documents.value(u"DOCUMENT"_s).text, u"Only line"_s);
    EXPECT_TRUE(cases.at(1).documents.value(u"DOCUMENT"_s).codings.isEmpty());
    EXPECT_EQ(cases.at(2).documents.value(u"DOCUMENT"_s).codings,
              (QList<Coding>{{u"Stress"_s, u"Alpha\r\nBeta"_s}}));

    // One report of the codings that could not be placed: a line beyond the document, line 0 and an end
    // before the start.
    ASSERT_EQ(outcome.notes.size(), 4) << outcome.notes.join(u'|').toStdString();
    EXPECT_TRUE(outcome.notes.at(1).contains(u"Stress on lines 1 to 9"_s)) << outcome.notes.at(1).toStdString();
    EXPECT_TRUE(outcome.notes.at(2).contains(u"Age on lines 0 to 1"_s));
    EXPECT_TRUE(outcome.notes.at(3).contains(u"Age on lines 3 to 2"_s));

    // The skip comes last, so the checks above have run even when the peers could not be compared.
    QString skip;
    OutsideProject::expectPeersAgree(m_work.path(), path(u"peers"_s), u"DOCUMENT"_s, cases, &skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
}

TEST_F(EthnographImport, CodesTakeTheNextHueFromTheFirstWhenColoursCycle)
{
    write(u"one.NUM"_s, lines({"a", "b"}));
    write(u"one.COD"_s, segment(1, {{"First", 1}, {"Second", 2}, {"First", 2}}));
    ASSERT_TRUE(import(true).ok);
    CodebookModel model;
    EXPECT_EQ(OutsideProject::codebookOutline(m_work.path(), &model),
              (QStringList{u"Codebook"_s, u"  First"_s, u"  Second"_s}));
    // Item 0 is the Codebook category, so the codes begin at 1. The hue moves on by 110 from one
    // new code to the next: 110, then 220.
    EXPECT_EQ(model.item(1).colour, CodeColourOfHue(110));
    EXPECT_EQ(model.item(2).colour, CodeColourOfHue(220));

    // A second target folder, as m_work already holds a project. The source files are still there
    // from import() above, study.ffd among them, so ImportE5 is called directly.
    QTemporaryDir again;
    ASSERT_TRUE(ImportE5(path(u"study/study.ffd"_s), again.path(), {u"Ann"_s, false}).ok);
    CodebookModel plain;
    OutsideProject::codebookOutline(again.path(), &plain);
    EXPECT_EQ(plain.item(1).colour, DefaultCodeColour);
    EXPECT_EQ(plain.item(2).colour, DefaultCodeColour);
}

TEST_F(EthnographImport, AFolderWithoutDocumentsMakesNothing)
{
    const ImportOutcome outcome = import();
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.error.contains(u".NUM"_s));
    EXPECT_TRUE(QDir(m_work.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(EthnographImport, StopLeavesNoMemberFile)
{
    for (int i = 0; i < 3; ++i)
        write(u"doc%1.NUM"_s.arg(i), lines({"text"}));
    struct StopAtOnce : ProgressDisplay
    {
        // Asks for the stop at the first progress report, while the import is still running.
        void showProgress(const QString &, bool, double) override { CancelRequested = true; }
        void setTask(const QString &) override {}
    } display;
    SetProgressDisplay(&display);
    const ImportOutcome outcome = import();
    // The display is a local object, so the global pointer must be cleared before the test
    // returns. An ASSERT placed before this line could return early and leave it dangling.
    SetProgressDisplay(nullptr);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(QDir(m_work.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
