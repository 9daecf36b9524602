/*
 * Checks IniFile from the outside: text goes in through setText or load, edits are made by section
 * and key, and the result of toText or the bytes written by save are compared whole. Comparing the
 * whole text also shows that lines an edit did not touch keep their place and spelling. Many tests
 * then read the result into a second IniFile, so that what counts is the text and not the state in
 * memory. The tests of encoding, saving and size work on real files, the others on strings.
 */
#include "store/ini_file.h"

#include "platform/rtl/markers.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Gives an empty array when the file cannot be opened, the same as for an empty file. The callers
// therefore compare with contents that are not empty, so a missing file fails the check.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds an IniFile with no path, which serves for everything but load and save.
IniFile fromText(const QString &text)
{
    IniFile ini;
    ini.setText(text);
    return ini;
}

} // namespace

TEST(IniFile, KeysAndSectionsMatchWithoutRegardToCaseAndKeepTheLayout)
{
    const QString text = u"; comment before any section\n"
                         "[Options]\n"
                         "Case Panel = 40\n"
                         "  \n"
                         "Last Doc=Interview\n"
                         "a line that is no key\n"
                         "\n"
                         "[mru]\n"
                         "1=/home/u/a.tsp\n"_s;
    IniFile ini = fromText(text);
    EXPECT_EQ(ini.readString(u"OPTIONS"_s, u"case panel"_s), u"40"_s);
    EXPECT_EQ(ini.readInteger(u"options"_s, u"CASE PANEL"_s, 0), 40);
    EXPECT_EQ(ini.readString(u"MRU"_s, u"1"_s), u"/home/u/a.tsp"_s);
    EXPECT_EQ(ini.readString(u"MRU"_s, u"2"_s, u"none"_s), u"none"_s);
    // Section names come back in file order and in the file's own spelling, not in the spelling of
    // the lookups above.
    EXPECT_EQ(ini.sectionNames(), (QStringList{u"Options"_s, u"mru"_s}));
    EXPECT_EQ(ini.toText(), text);   // nothing read changes anything

    // Three kinds of write: a key that exists under another spelling, a new key in an existing
    // section, and a key whose section does not exist yet.
    ASSERT_TRUE(ini.writeString(u"OPTIONS"_s, u"LAST DOC"_s, u"Memo"_s));
    ASSERT_TRUE(ini.writeString(u"options"_s, u"Group"_s, u"SEX"_s));
    ASSERT_TRUE(ini.writeString(u"Colors"_s, u"Foreground"_s, u"2"_s));
    // "Last Doc" keeps its spelling and place. Group goes after "a line that is no key", the last
    // line of [Options] that holds something, and so stays ahead of the blank line before [mru].
    // The new section is set off by a blank line. "Case Panel = 40" keeps its blanks because
    // nobody wrote to it.
    EXPECT_EQ(ini.toText(), u"; comment before any section\n"
                            "[Options]\n"
                            "Case Panel = 40\n"
                            "  \n"
                            "Last Doc=Memo\n"
                            "a line that is no key\n"
                            "Group=SEX\n"
                            "\n"
                            "[mru]\n"
                            "1=/home/u/a.tsp\n"
                            "\n"
                            "[Colors]\n"
                            "Foreground=2\n"_s);

    ini.deleteKey(u"OPTIONS"_s, u"case PANEL"_s);
    EXPECT_FALSE(ini.hasKey(u"Options"_s, u"Case Panel"_s));
    ini.eraseSection(u"MRU"_s);
    EXPECT_FALSE(ini.hasSection(u"mru"_s));
    EXPECT_TRUE(ini.hasSection(u"colors"_s));
}

TEST(IniFile, TheFirstOfRepeatedKeysAndSectionsIsTheOneRead)
{
    // Both kinds of repetition at once: k and K are one key within [A], and [a] is the same
    // section again.
    IniFile ini = fromText(u"[A]\nk=1\nK=2\n[a]\nk=3\n"_s);
    EXPECT_EQ(ini.readString(u"a"_s, u"k"_s), u"1"_s);
    ASSERT_TRUE(ini.writeString(u"A"_s, u"k"_s, u"9"_s));
    // A write changes the line that a read would find, here k=1, and leaves K=2 and the second
    // section alone.
    EXPECT_EQ(ini.toText(), u"[A]\nk=9\nK=2\n[a]\nk=3\n"_s);
    ini.deleteKey(u"A"_s, u"K"_s);   // every spelling goes, so no older value comes back
    // The k=3 under the second [a] must not surface either, so the read falls back on the default.
    EXPECT_EQ(ini.readString(u"A"_s, u"k"_s, u"gone"_s), u"gone"_s);
}

// One value and its form in the file, run through IniValueTest for encoding, writing and reading
// back.
struct ValueCase
{
    // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
    // underscores, and must differ from case to case.
    const char *name;
    QString value;
    QString stored;   // the text after "key=" in the file
};

class IniValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(IniValueTest, IsStoredAsOlderReadersExpectAndReadsBackTheSame)
{
    const ValueCase &c = GetParam();
    EXPECT_EQ(IniFile::encodeValue(c.value), c.stored);
    IniFile ini;
    ASSERT_TRUE(ini.writeString(u"S"_s, u"k"_s, c.value));
    EXPECT_EQ(ini.toText(), u"[S]\nk="_s + c.stored + u"\n"_s);
    // Reads from the text and not from ini, so the value has to survive in its stored form.
    const IniFile reread = fromText(ini.toText());
    // Line breaks are the one thing that does not come back as given: each becomes the marker. CR
    // LF must be replaced first, or "one\r\ntwo" would keep a stray CR in front of its marker.
    const QString expected = QString(c.value).replace(u"\r\n"_s, QString(Marker::LineBreak)).replace(u'\n', Marker::LineBreak);
    EXPECT_EQ(reread.readString(u"S"_s, u"k"_s), expected);
}

// A value that begins with a quote or with U+00A0 gets one U+00A0 in front, and reading takes just
// one off: a stored pair before "kept" reads back as one. Blanks at an end are kept by enclosing
// the value in quotes instead. The value "x with a blank after it needs both, so the file holds a
// quote, the guard, the value and a closing quote. U+00A0 at the end, as in "markers", needs no
// guard.
INSTANTIATE_TEST_SUITE_P(
    IniFile, IniValueTest,
    testing::Values(
        ValueCase{"plain", u"Case #{CASENUM}"_s, u"Case #{CASENUM}"_s},
        ValueCase{"empty", QString(), QString()},
        ValueCase{"leading_quote", u"\"Quoted\" title"_s, u"\u00A0\"Quoted\" title"_s},
        ValueCase{"enclosed_in_quotes", u"\"all\""_s, u"\u00A0\"all\""_s},
        ValueCase{"lone_quote", u"\""_s, u"\u00A0\""_s},
        ValueCase{"leading_guard", u"\u00A0kept"_s, u"\u00A0\u00A0kept"_s},
        ValueCase{"markers", u"a\u2020b\u001Ac\u00A0"_s, u"a\u2020b\u001Ac\u00A0"_s},
        ValueCase{"encoded_tab_first", u"\u001Aindented"_s, u"\u001Aindented"_s},
        ValueCase{"blanks_at_ends", u"  padded\t"_s, u"\"  padded\t\""_s},
        ValueCase{"quote_and_blank", u"\"x "_s, u"\"\u00A0\"x \""_s},
        ValueCase{"inner_equals", u"NAME = 'x'"_s, u"NAME = 'x'"_s},
        ValueCase{"line_breaks", u"one\r\ntwo\nthree"_s, u"one\u2020two\u2020three"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IniFile, AValueCannotSpillIntoAnotherKeyOrSection)
{
    IniFile ini;
    // Written as it is, this value would put a [MRU] header and a key 1 on lines of their own.
    // With the breaks turned into markers it stays on the line of "Last search".
    ASSERT_TRUE(ini.writeString(u"OPTIONS"_s, u"Last search"_s, u"x\n[MRU]\n1=/etc/passwd"_s));
    const IniFile reread = fromText(ini.toText());
    EXPECT_EQ(reread.sectionNames(), QStringList{u"OPTIONS"_s});
    EXPECT_FALSE(reread.hasKey(u"OPTIONS"_s, u"1"_s));

    // Names that cannot stand in the file are refused and change nothing.
    const QString before = ini.toText();
    // The line a=b=v would read back as key a with the value b=v, and a name in brackets could
    // pass for a section header. A refused write must leave no half-made section or key behind,
    // hence the comparison with the text taken before.
    EXPECT_FALSE(ini.writeString(u"OPTIONS"_s, u"a=b"_s, u"v"_s));
    EXPECT_FALSE(ini.writeString(u"OPTIONS"_s, u"[X]"_s, u"v"_s));
    EXPECT_FALSE(ini.writeString(u"OPTIONS"_s, u"line\nbreak"_s, u"v"_s));
    EXPECT_FALSE(ini.writeString(u"OPTIONS"_s, QString(), u"v"_s));
    EXPECT_FALSE(ini.writeString(u"A]B"_s, u"k"_s, u"v"_s));
    EXPECT_FALSE(ini.writeString(u" "_s, u"k"_s, u"v"_s));
    EXPECT_EQ(ini.toText(), before);
}

TEST(IniFile, NumbersAndSwitchesFallBackOnTheDefault)
{
    // Covers decimal, negative and both hexadecimal notations, text that is no number, and
    // fractions with a comma or a point.
    IniFile ini = fromText(u"[N]\nint=42\nneg=-7\nhex=$FF\nhex2=0x10\nword=abc\nbig=99999999999\n"
                           "on=1\noff=0\nyes=True\nfloat=0,25\nfloat2=1.5e3\n"_s);
    EXPECT_EQ(ini.readInteger(u"N"_s, u"int"_s, 0), 42);
    EXPECT_EQ(ini.readInteger(u"N"_s, u"neg"_s, 0), -7);
    EXPECT_EQ(ini.readInteger(u"N"_s, u"hex"_s, 0), 255);
    EXPECT_EQ(ini.readInteger(u"N"_s, u"hex2"_s, 0), 16);
    EXPECT_EQ(ini.readInteger(u"N"_s, u"word"_s, 4), 4);
    // 99999999999 lies above 2147483647, the largest 32-bit integer. The default 4 comes back, not
    // a wrapped or clipped number.
    EXPECT_EQ(ini.readInteger(u"N"_s, u"big"_s, 4), 4);
    EXPECT_EQ(ini.readInteger(u"N"_s, u"absent"_s, 33), 33);
    EXPECT_TRUE(ini.readBool(u"N"_s, u"on"_s, false));
    EXPECT_FALSE(ini.readBool(u"N"_s, u"off"_s, true));
    EXPECT_TRUE(ini.readBool(u"N"_s, u"yes"_s, true));   // not a number: the default
    // The comma is taken as a decimal sign, so 0,25 is a quarter.
    EXPECT_DOUBLE_EQ(ini.readFloat(u"N"_s, u"float"_s, 0), 0.25);
    EXPECT_DOUBLE_EQ(ini.readFloat(u"N"_s, u"float2"_s, 0), 1500);
    EXPECT_DOUBLE_EQ(ini.readFloat(u"N"_s, u"word"_s, 2.5), 2.5);

    // Writing uses the short form with a point, so 0.1 is stored as just that and not with the
    // digits of its binary approximation. A switch is stored as a digit, which readBool reads as a
    // number.
    ASSERT_TRUE(ini.writeFloat(u"N"_s, u"days"_s, 0.1));
    ASSERT_TRUE(ini.writeBool(u"N"_s, u"flag"_s, true));
    EXPECT_EQ(ini.readString(u"N"_s, u"days"_s), u"0.1"_s);
    EXPECT_EQ(ini.readString(u"N"_s, u"flag"_s), u"1"_s);
}

TEST(IniFile, ARawSectionIsReadAndReplacedAsABlock)
{
    // Lines that would be misread if they went through the key and value rules: tabs at the start,
    // an equals sign, a bracket in front, and a line that already begins with the guard U+00A0.
    const QStringList codebook = {
        u"Feelings\t0\tMood\u2020affect\t255"_s,
        u"\\Joy\tHappy = glad\t0-1\t\t65280\t3\t\t"_s,   // '=' in a description: still a raw line
        u"\t[Draft] ideas\t0\t\t255"_s,
        u"[Top] category\t0\t\t255"_s,                    // would read as a section header
        u"\u00A0\"Quoted\" code"_s,
    };
    IniFile ini = fromText(u"[OPTIONS]\nLast record=3\n\n[CODES]\nOld\t0\t\t255\n\n[COLORS]\nForeground=2\n"_s);
    // The blank line that parts [CODES] from [COLORS] is not counted among the section's lines.
    EXPECT_EQ(ini.sectionLines(u"codes"_s), QStringList{u"Old\t0\t\t255"_s});
    ASSERT_TRUE(ini.setSectionLines(u"CODES"_s, codebook));

    const IniFile reread = fromText(ini.toText());
    // The lines come back exactly as given, so any guard added for the file has to be taken off
    // again, and the guard that belongs to the last line has to stay.
    EXPECT_EQ(reread.sectionLines(u"CODES"_s), codebook);
    EXPECT_EQ(reread.sectionNames(), (QStringList{u"OPTIONS"_s, u"COLORS"_s, u"CODES"_s}));   // moved to the end
    EXPECT_EQ(reread.readInteger(u"OPTIONS"_s, u"Last record"_s, 0), 3);
    EXPECT_EQ(reread.readInteger(u"COLORS"_s, u"Foreground"_s, 0), 2);
    EXPECT_TRUE(reread.sectionLines(u"MISSING"_s).isEmpty());
    // The old block goes together with its blank line, so [OPTIONS] and [COLORS] end up one blank
    // line apart and not two.
    EXPECT_TRUE(ini.toText().startsWith(u"[OPTIONS]\nLast record=3\n\n[COLORS]\nForeground=2\n\n[CODES]\n"_s));
}

TEST(IniFile, AFileOfAnOlderVersionInWindows1252IsRead)
{
    const QString fixture = TestDataFolder() + u"/settings/old_project.nvj"_s;
    IniFile ini(fixture);
    ASSERT_TRUE(ini.load());
    // The accented letter, the line-break marker U+2020 and the control character U+001A must all
    // arrive as the right Unicode characters.
    EXPECT_EQ(ini.readString(u"Options"_s, u"File Desc"_s), u"Caf\u00E9 notes\u2020second line\u001Acolumn"_s);
    EXPECT_EQ(ini.readString(u"OPTIONS"_s, u"Custom caption"_s), u"\"Quoted\" title"_s);
    EXPECT_EQ(ini.readInteger(u"OPTIONS"_s, u"Case Panel"_s, 33), 40);
    EXPECT_EQ(ini.readString(u"FILTER"_s, u"expression"_s), u"( ??? )"_s);
    EXPECT_EQ(ini.sectionLines(u"CODES"_s),
              (QStringList{u"Feelings\t0\tMood \u2020 affect\t255"_s, u"\\Joy\tHappy = glad\t0-1\t\t65280\t3\t\t"_s,
                           u"\tSub\u2026category\t0\t\t255"_s}));

    // Written back as UTF-8 with its line ends; everything read the same.
    QTemporaryDir dir;
    // Saving is tried on a copy in a temporary folder, so the fixture keeps its old encoding for
    // the next run.
    const QString copy = dir.filePath(u"copy.nvj"_s);
    QFile::copy(fixture, copy);
    IniFile rewritten(copy);
    ASSERT_TRUE(rewritten.load());
    ASSERT_TRUE(rewritten.writeString(u"OPTIONS"_s, u"Last record"_s, u"2"_s));
    ASSERT_TRUE(rewritten.save());
    const QByteArray bytes = readBytes(copy);
    // The accented e is now the two bytes C3 A9 and the marker the three bytes E2 80 A0. The
    // literal is split after \x1A because the c of "column" is a hexadecimal digit and would be
    // drawn into the escape.
    EXPECT_TRUE(bytes.contains("File desc=Caf\xC3\xA9 notes\xE2\x80\xA0second line\x1A" "column\r\n"));
    // The added line takes the CR LF of the lines around it.
    EXPECT_TRUE(bytes.contains("Last record=2\r\n"));
    IniFile again(copy);
    ASSERT_TRUE(again.load());
    // ini was read from the fixture and again from the rewritten copy, so equal values mean that
    // both encodings read alike.
    EXPECT_EQ(again.readString(u"OPTIONS"_s, u"File desc"_s), ini.readString(u"OPTIONS"_s, u"File desc"_s));
    EXPECT_EQ(again.sectionLines(u"CODES"_s), ini.sectionLines(u"CODES"_s));
}

TEST(IniFile, SavingReplacesTheFileWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tessera.ini"_s);

    IniFile missing(path);
    ASSERT_TRUE(missing.load());   // a missing file reads as empty
    EXPECT_TRUE(missing.sectionNames().isEmpty());
    ASSERT_TRUE(missing.writeString(u"OPTIONS"_s, u"Language"_s, u"12"_s));
    ASSERT_TRUE(missing.save());
    // A file made from nothing gets plain LF line ends.
    EXPECT_EQ(readBytes(path), QByteArray("[OPTIONS]\nLanguage=12\n"));

    // A file that cannot be made: the save fails and says so.
    IniFile nowhere(dir.filePath(u"no such folder/Tessera.ini"_s));
    // Edits in memory do not need the folder to exist; only the save does, and it does not create
    // the folder.
    ASSERT_TRUE(nowhere.writeString(u"OPTIONS"_s, u"Language"_s, u"9"_s));
    QString error;
    EXPECT_FALSE(nowhere.save(&error));
    EXPECT_TRUE(error.contains(u"no such folder"_s));

    // A write that fails half way (here: a file size limit, which binds root as well): the save fails,
    // says so, and the old file stays whole.
    IniFile cut(path);
    ASSERT_TRUE(cut.load());
    ASSERT_TRUE(cut.writeString(u"OPTIONS"_s, u"Language"_s, u"9"_s));
    // The text to save is now 228 bytes long, far over the limit of 16 set below, so the write is
    // bound to break off.
    ASSERT_TRUE(cut.writeString(u"OPTIONS"_s, u"Notes"_s, QString(200, u'x')));
    // Emptied so that the check below sees the message of this save and not the one before.
    error.clear();
    bool saved = false;
    {
        struct rlimit old {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // Going over the file size limit raises SIGXFSZ, which ends the process by default. When
        // it is ignored, the write returns an error instead, and save can report it.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again without special rights.
        small.rlim_cur = 16;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept and judged after the limit is lifted, because the limit holds for
        // every file the process writes, including a test log.
        saved = cut.save(&error);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previousHandler);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(readBytes(path), QByteArray("[OPTIONS]\nLanguage=12\n"));
    // The edits still count as unsaved after the failure, so a caller can tell that they have not
    // reached the disk.
    EXPECT_TRUE(cut.isModified());
}

TEST(IniFile, AFileTooLargeToBeSettingsIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"huge.ini"_s);
    {
        // The inner block closes the file before load opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(65 * 1024 * 1024));   // sparse: takes no room on disk
    }
    IniFile ini(path);
    QString error;
    // The limit on size lies somewhere below 65 MiB. Refusal has to come as a failed load with a
    // message, not as an empty set of settings, which is what a missing file gives.
    EXPECT_FALSE(ini.load(&error));
    EXPECT_FALSE(error.isEmpty());
}

// The lines of a text as read: the last one with or without a line break, CR LF or LF, empty lines kept.
TEST(IniFile, ReadsEveryLineEndingAndWritesTheFileOne)
{
    // Here text is the input, written is what toText must give, and value is what key k of section
    // S must read as.
    struct Case { QString text; QString written; QString value; };
    // One line end is used for the whole output: the fourth text has one CR LF and two LF, and
    // comes out with CR LF throughout. A CR at the very end, as in the third, is dropped from the
    // value as part of a line end. In the last text the CR keeps "x" and "[S]" on one line, so
    // there is no section S and the value is empty.
    const Case cases[] = {
        {u""_s, u""_s, QString()},
        {u"[S]\nk=v"_s, u"[S]\nk=v\n"_s, u"v"_s},
        {u"[S]\r\nk=v\r"_s, u"[S]\r\nk=v\r\n"_s, u"v"_s},
        {u"[S]\r\nk=v\n\n"_s, u"[S]\r\nk=v\r\n\r\n"_s, u"v"_s},
        {u"\n\n[S]\nk=v\n"_s, u"\n\n[S]\nk=v\n"_s, u"v"_s},
        {u"x\r[S]\nk=v\n"_s, u"x\r[S]\nk=v\n"_s, QString()},   // a lone CR is no line break
    };
    for (const Case &c : cases) {
        const IniFile ini = fromText(c.text);
        EXPECT_EQ(ini.toText(), c.written) << c.text.toStdString();
        EXPECT_EQ(ini.readString(u"s"_s, u"K"_s), c.value) << c.text.toStdString();
    }
}

// Keys written one after another into a section land in it even when sections were removed or
// replaced in between.
TEST(IniFile, WritesIntoTheRightSectionAfterSectionsMove)
{
    IniFile ini;
    ASSERT_TRUE(ini.writeString(u"A"_s, u"k1"_s, u"1"_s));
    ASSERT_TRUE(ini.writeString(u"B"_s, u"k1"_s, u"1"_s));
    ASSERT_TRUE(ini.writeString(u"A"_s, u"k2"_s, u"2"_s));
    // [B] moves up to the first place here. A position remembered for either section from the
    // writes above would now be wrong.
    ini.eraseSection(u"a"_s);
    ASSERT_TRUE(ini.writeString(u"B"_s, u"k2"_s, u"2"_s));
    ASSERT_TRUE(ini.setSectionLines(u"C"_s, {u"raw"_s}));
    // [B] is no longer the last section, so k3 has to go in ahead of the blank line and [C].
    ASSERT_TRUE(ini.writeString(u"b"_s, u"k3"_s, u"3"_s));
    ASSERT_TRUE(ini.writeString(u"A"_s, u"k3"_s, u"3"_s));
    // [A] was erased with k1 and k2, so the last write makes it anew at the end with k3 alone.
    EXPECT_EQ(ini.toText(), u"[B]\nk1=1\nk2=2\nk3=3\n\n[C]\nraw\n\n[A]\nk3=3\n"_s);
}

// Sequences of writes, deletions and block replacements give the file text the writer has always
// given: keys matched by their case folding (also outside ASCII), rewritten in place with their own
// spelling, new keys after the last line of their section that holds something.
TEST(IniFile, EditsGiveTheSameFileAsEver)
{
    // One step of a case. Write uses key and value, Delete only the key, Block only the lines, and
    // Erase nothing but the section.
    struct Edit {
        enum Kind { Write, Delete, Erase, Block } kind;
        QString section;
        QString key;
        QString value;
        QStringList lines;
    };
    struct Case {
        const char *name;
        QString start;
        QList<Edit> edits;
        QString written;
    };
    // " K " is trimmed and matches k, which keeps its spelling. A rewritten "k = 1" becomes k=3
    // without the blanks, while j=2 goes in ahead of both the empty line and the line of two
    // blanks. The Kelvin sign U+212A folds to k, so KEY finds it. Folding goes character by
    // character, so U+00DF and "ss" remain two keys.
    const Case cases[] = {
        {"new_file", QString(),
         {{Edit::Write, u"A"_s, u"k"_s, u"1"_s, {}}, {Edit::Write, u"a"_s, u" K "_s, u"2"_s, {}},
          {Edit::Write, u"B"_s, u"x"_s, u" padded "_s, {}}, {Edit::Write, u"A"_s, u"q"_s, u"\"quoted"_s, {}}},
         u"[A]\nk=2\nq=\u00A0\"quoted\n\n[B]\nx=\" padded \"\n"_s},
        {"before_blank_lines", u"; top\n[S]\nk = 1\n\n  \n[T]\nz=0\n"_s,
         {{Edit::Write, u"s"_s, u"j"_s, u"2"_s, {}}, {Edit::Write, u"S"_s, u"K"_s, u"3"_s, {}},
          {Edit::Write, u"t"_s, u"Z"_s, u"0"_s, {}}},
         u"; top\n[S]\nk=3\nj=2\n\n  \n[T]\nz=0\n"_s},
        {"folding_beyond_ascii", u"[\u00C4rger]\n\u212Aey=1\n\u00C9t\u00E9=a\n"_s,
         {{Edit::Write, u"\u00E4RGER"_s, u"KEY"_s, u"2"_s, {}}, {Edit::Write, u"\u00E4rger"_s, u"\u00C9T\u00C9"_s, u"b"_s, {}},
          {Edit::Write, u"\u00E4rger"_s, u"\u00DF"_s, u"c"_s, {}}, {Edit::Write, u"\u00C4RGER"_s, u"ss"_s, u"d"_s, {}}},
         u"[\u00C4rger]\n\u212Aey=2\n\u00C9t\u00E9=b\n\u00DF=c\nss=d\n"_s},
        {"repeated_keys_deleted", u"[A]\nk=1\nx=0\nK=2\n"_s,
         {{Edit::Delete, u"a"_s, u"k"_s, {}, {}}, {Edit::Write, u"A"_s, u"K"_s, u"3"_s, {}},
          {Edit::Delete, u"A"_s, u"absent"_s, {}, {}}},
         u"[A]\nx=0\nK=3\n"_s},
        {"blocks_and_erased_sections", u"[A]\nk=1\n[CODES]\nold\n[B]\nb=1\n"_s,
         {{Edit::Block, u"codes"_s, {}, {}, {u"new"_s, u"[guarded]"_s}}, {Edit::Write, u"A"_s, u"j"_s, u"2"_s, {}},
          {Edit::Erase, u"b"_s, {}, {}, {}}, {Edit::Write, u"C"_s, u"c"_s, u"3"_s, {}},
          {Edit::Write, u"codes"_s, u"k"_s, u"v"_s, {}}},
         u"[A]\nk=1\nj=2\n[codes]\nnew\n\u00A0[guarded]\nk=v\n\n[C]\nc=3\n"_s},
    };
    // In the last case the block [codes] moves behind [B] with a blank line before it. That blank
    // line counts as the end of [B], so erasing [B] takes it away and [codes] follows j=2
    // directly. The line "[guarded]" gets U+00A0 in front, and k=v still lands before the blank
    // line and [C].
    for (const Case &c : cases) {
        IniFile ini = fromText(c.start);
        for (const Edit &edit : c.edits) {
            switch (edit.kind) {
            case Edit::Write: ASSERT_TRUE(ini.writeString(edit.section, edit.key, edit.value)) << c.name; break;
            case Edit::Delete: ini.deleteKey(edit.section, edit.key); break;
            case Edit::Erase: ini.eraseSection(edit.section); break;
            case Edit::Block: ASSERT_TRUE(ini.setSectionLines(edit.section, edit.lines)) << c.name; break;
            }
        }
        EXPECT_EQ(ini.toText(), c.written) << c.name;
    }
}

// Many keys written into one section between others, rewritten and deleted: every one lands once, in
// the order written, and reads back.
TEST(IniFile, ManyKeysWrittenRewrittenAndDeleted)
{
    IniFile ini = fromText(u"[OPTIONS]\nLast=1\n\n[OPERATIONS]\n\n[COLORS]\nFore=2\n"_s);
    // Should be a multiple of 5, as the last check takes Keys / 5 for the number of deleted keys.
    constexpr int Keys = 1000;
    for (int i = 0; i < Keys; ++i)
        ASSERT_TRUE(ini.writeString(u"operations"_s, u"VAR%1"_s.arg(i), u"NEW%1"_s.arg(i)));
    // Every third key is rewritten under another spelling; the line must keep VAR and its place.
    for (int i = 0; i < Keys; i += 3)
        ASSERT_TRUE(ini.writeString(u"OPERATIONS"_s, u"var%1"_s.arg(i), u"AGAIN%1"_s.arg(i)));
    // Runs last, so a key that is a multiple of both 3 and 5 is deleted after its rewrite: 15 goes
    // from NEW15 to AGAIN15 and then away.
    for (int i = 0; i < Keys; i += 5)
        ini.deleteKey(u"Operations"_s, u"Var%1"_s.arg(i));
    // Worked out from the numbers alone: VAR1=NEW1, VAR3=AGAIN3, and no line for 0 or 5.
    QString expected = u"[OPTIONS]\nLast=1\n\n[OPERATIONS]\n"_s;
    for (int i = 0; i < Keys; ++i) {
        if (i % 5 != 0)
            expected += u"VAR"_s + QString::number(i) + u'=' + (i % 3 == 0 ? u"AGAIN"_s : u"NEW"_s) + QString::number(i) + u'\n';
    }
    expected += u"\n[COLORS]\nFore=2\n"_s;
    EXPECT_EQ(ini.toText(), expected);
    for (int i = 0; i < Keys; ++i) {
        const QString value = ini.readString(u"OPERATIONS"_s, u"var%1"_s.arg(i), u"gone"_s);
        EXPECT_EQ(value, i % 5 == 0 ? u"gone"_s : (i % 3 == 0 ? u"AGAIN"_s : u"NEW"_s) + QString::number(i)) << i;
    }
    // Deleting 0, 5 and so on up to 995 removes 200 keys, which leaves 800. A key stored twice
    // would raise the count.
    EXPECT_EQ(ini.sectionKeys(u"OPERATIONS"_s).size(), Keys - Keys / 5);
}
