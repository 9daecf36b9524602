/*
 * Checks how coding names are built, split, filtered and renamed, and how marks bearing them are
 * found in a document. Such a name packs code, day, coder, ID, memo type and an optional comment
 * into one bookmark name, and the first tests work on these strings alone. Later ones insert marks
 * into a RichTextDocument, edit it and look the marks up again, or compare the names scanned from
 * RTF bytes with those the full reader finds. Dates are formatted by the default locale, which the
 * fixture therefore fixes for each test. The access test also sets the globals RightsString and
 * CoderName, which CheckCodeListAccess uses when it is given nothing but the names.
 */
#include "store/coding/coding_marks.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "store/program_state.h"
#include "store/project/rights.h"

#include "support/qt_printers.h"

#include <QDate>
#include <QLocale>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Separates the fixed part of a name from its comment and is present even when no comment follows.
const QString Bar = QString(Marker::BrokenBar);
const QString End = QString(Marker::CommentEnd);
// Stands for a line break inside a comment; GetCodeInfo gives it back as a carriage return and
// line feed.
const QString Br = QString(Marker::LineBreak);

class CodingMarksTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // QLocale() copies the current default, so it has to be saved before the next line
        // replaces it. The default is process-wide, and TearDown puts it back for other tests.
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(m_locale); }

    QLocale m_locale;
};

TEST_F(CodingMarksTest, NewNameCarriesEveryPartInOrder)
{
    // The ID is passed with its "^" already in front. A new coding starts with memo type 000 and
    // an empty comment after the bar.
    EXPECT_EQ(NewCodingMarkName(u"Stress"_s, u"45000"_s, u"Ann"_s, u"^ABCDEFGHI"_s),
              u"Stress:45000&Ann%^ABCDEFGHI-000"_s + Bar);
}

TEST_F(CodingMarksTest, GetCodeInfoSplitsEveryKindOfName)
{
    // Picks up the default set in SetUp, so the expected dates use the same short format as the
    // function.
    const QLocale locale;
    // The expected values stand in the order code, ID, comment, coder, date. Days count from 30
    // December 1899: 1 is 31 December 1899, 43831 is 1 January 2020, and .5 adds twelve hours. A
    // day that is not a number with a decimal point, such as "43831,5", comes back as written. A
    // name without a colon goes whole into the ID and leaves the code empty.
    const struct {
        const char *what;
        QString name;
        CodeInfo expected;
    } cases[] = {
        {"new coding", u"Stress:43831&Ann%^ABCDEFGHI-000"_s + Bar,
         {u"Stress"_s, u"^ABCDEFGHI"_s, QString(), u"Ann"_s, locale.toString(QDate(2020, 1, 1), QLocale::ShortFormat)}},
        {"no memo-type suffix (area and imported codings)", u"Stress:43831&Ann%^ABCDEFGHI"_s + Bar,
         {u"Stress"_s, u"^ABCDEFGHI"_s, QString(), u"Ann"_s, locale.toString(QDate(2020, 1, 1), QLocale::ShortFormat)}},
        {"day with a time", u"A:43831.5&Ann%^ABCDEFGHI-000"_s + Bar,
         {u"A"_s, u"^ABCDEFGHI"_s, QString(), u"Ann"_s,
          locale.toString(QDateTime(QDate(2020, 1, 1), QTime(12, 0)), QLocale::ShortFormat)}},
        {"day with a comma", u"A:43831,5&Ann%^ABCDEFGHI-000"_s + Bar,
         {u"A"_s, u"^ABCDEFGHI"_s, QString(), u"Ann"_s, u"43831,5"_s}},
        {"day of letters", u"A:yesterday&Ann%^ABCDEFGHI-000"_s + Bar,
         {u"A"_s, u"^ABCDEFGHI"_s, QString(), u"Ann"_s, u"yesterday"_s}},
        {"comment of two lines keeps its end marker",
         u"A:43831&Ann%^ABCDEFGHI-200"_s + Bar + u"first"_s + Br + u"second"_s + End,
         {u"A"_s, u"^ABCDEFGHI"_s, u"first\r\nsecond"_s + End, u"Ann"_s,
          locale.toString(QDate(2020, 1, 1), QLocale::ShortFormat)}},
        {"tab in a comment", u"A:1&B%^X-100"_s + Bar + u"a"_s + QChar(Marker::Tab) + u"b"_s + End,
         {u"A"_s, u"^X"_s, u"a\tb"_s + End, u"B"_s, locale.toString(QDate(1899, 12, 31), QLocale::ShortFormat)}},
        {"joined coders", u"A:1&Ann+Bob%^X-000"_s + Bar,
         {u"A"_s, u"^X"_s, QString(), u"Ann+Bob"_s, locale.toString(QDate(1899, 12, 31), QLocale::ShortFormat)}},
        {"no colon", u"Plain bookmark"_s, {QString(), u"Plain bookmark"_s, QString(), QString(), QString()}},
        {"empty", QString(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const CodeInfo info = GetCodeInfo(c.name);
        EXPECT_EQ(info.code, c.expected.code);
        EXPECT_EQ(info.codingId, c.expected.codingId);
        EXPECT_EQ(info.comment, c.expected.comment);
        EXPECT_EQ(info.coder, c.expected.coder);
        EXPECT_EQ(info.dateText, c.expected.dateText);
    }
}

TEST_F(CodingMarksTest, CodingIdKeepsItsMemoTypeSuffix)
{
    // Unlike GetCodeInfo, which drops "-300", this function keeps the suffix and stops at the bar.
    // Without a bar it reads to the end of the name, and without an ID part it returns an empty
    // string.
    EXPECT_EQ(ExtractCodingId(u"A:1&Ann%^ABCDEFGHI-300"_s + Bar + u"note"_s + End), u"^ABCDEFGHI-300"_s);
    EXPECT_EQ(ExtractCodingId(u"A:1&Ann%^ABCDEFGHI"_s), u"^ABCDEFGHI"_s);
    EXPECT_EQ(ExtractCodingId(u"A:1&Ann"_s), QString());
}

TEST_F(CodingMarksTest, CommentEndMarkerIsAddedOnceAndRemovedOnce)
{
    // Adding is idempotent and leaves empty text empty, so a missing comment does not turn into a
    // lone marker. Removing takes off one marker at most: of two, one stays.
    EXPECT_EQ(CommentEndMarker(u"note"_s, true), u"note"_s + End);
    EXPECT_EQ(CommentEndMarker(u"note"_s + End, true), u"note"_s + End);
    EXPECT_EQ(CommentEndMarker(QString(), true), QString());
    EXPECT_EQ(CommentEndMarker(u"note"_s + End + End, false), u"note"_s + End);
    EXPECT_EQ(CommentEndMarker(u"note"_s, false), u"note"_s);
}

TEST_F(CodingMarksTest, AccessFilterMatchesWholeCoderNamesWithoutCase)
{
    const QString joined = u"A:1&Ann+Bob%^X-000"_s + Bar;
    // The coder part is split at "+", so either of two joined coders keeps the coding, as does the
    // whole joined name. "An" fails because a mere beginning of "Ann" is no match.
    const struct {
        QString coder;
        bool kept;
    } cases[] = {{u"bob"_s, true}, {u"ANN"_s, true}, {u"An"_s, false}, {u"Ann+Bob"_s, true}, {u"Carl"_s, false}};
    for (const auto &c : cases) {
        // The filter removes entries from the list in place, so each row needs a fresh one.
        QStringList names{joined};
        CheckCodeListAccess(names, c.coder, false);
        EXPECT_EQ(names.size(), c.kept ? 1 : 0) << c.coder.toStdString();
    }
    // With the right to see others' codings every coding stays; a name that is no coding never does.
    QStringList names{joined, u"_Toc123"_s, u"B:1&Carl%^Y"_s};
    CheckCodeListAccess(names, u"Zoe"_s, true);
    EXPECT_EQ(names, (QStringList{joined, u"B:1&Carl%^Y"_s}));

    // Grants every right and then takes away the one for viewing other users' codings, so the
    // overload without a coder has to filter by CoderName. "carl" still matches "Carl".
    RightsString = QString(kRightsLength, u'1');
    RightsString[RightViewOtherUsersCodings] = u'0';
    CoderName = u"carl"_s;
    names = QStringList{joined, u"B:1&Carl%^Y"_s};
    CheckCodeListAccess(names);
    EXPECT_EQ(names, QStringList{u"B:1&Carl%^Y"_s});
}

TEST_F(CodingMarksTest, VirtualGroupsRenameOnlyTheLeadingCode)
{
    // Each line holds a code, a tab and the group that replaces it. "Strain" is both a group and a
    // code here, which shows that a name is renamed once: "Stress" becomes "Strain" and does not
    // go on to "Other". "Stressful" stays because the whole code must match, and "Stress:" inside
    // a comment is left alone.
    const QStringList groups{u"Stress\tStrain"_s, u"Coping\tStrain"_s, u"Strain\tOther"_s};
    QStringList names{u"Stress:1&A%^X-000"_s + Bar + u"Stress:later"_s + End, u"Coping:1&A%^Y-000"_s + Bar,
                      u"Stressful:1&A%^Z-000"_s + Bar, u"Strain:1&A%^W-000"_s + Bar};
    GetVirtualCodes(names, groups);
    EXPECT_EQ(names, (QStringList{u"Strain:1&A%^X-000"_s + Bar + u"Stress:later"_s + End,
                                  u"Strain:1&A%^Y-000"_s + Bar, u"Stressful:1&A%^Z-000"_s + Bar,
                                  u"Other:1&A%^W-000"_s + Bar}));
}

TEST_F(CodingMarksTest, NamesAreCodingsByTheirSeparators)
{
    // A margin name needs at least three characters and a code before the colon: "A:" is too short
    // and ":AB" has no code.
    EXPECT_TRUE(IsMarginCodingName(u"A:1"_s));
    EXPECT_FALSE(IsMarginCodingName(u"A:"_s));
    EXPECT_FALSE(IsMarginCodingName(u":AB"_s));
    EXPECT_FALSE(IsMarginCodingName(u"_Toc1"_s));
    // The code list test is looser: a "%" or a ":" is enough, even when nothing else is there.
    EXPECT_TRUE(IsCodeListCodingName(u"x%y"_s));
    EXPECT_TRUE(IsCodeListCodingName(u":"_s));
    EXPECT_FALSE(IsCodeListCodingName(u"_Toc1"_s));
}

TEST_F(CodingMarksTest, BookmarkNameGivesCodeCommentAndMemoType)
{
    // The memo type is the first digit of the suffix, so "-200" gives 2, and a missing suffix
    // gives 0. It does not depend on a comment: "-300" with nothing after the bar gives type 3 and
    // HasComment false.
    const struct {
        const char *what;
        QString name;
        bool ok;
        QString code;
        bool comment;
        int memoType;
    } cases[] = {
        {"new", u"Stress:1&A%^ABCDEFGHI-000"_s + Bar, true, u"Stress"_s, false, 0},
        {"comment of type 2", u"Stress:1&A%^ABCDEFGHI-200"_s + Bar + u"x"_s + End, true, u"Stress"_s, true, 2},
        {"type without comment", u"Stress:1&A%^ABCDEFGHI-300"_s + Bar, true, u"Stress"_s, false, 3},
        {"no suffix", u"Stress:1&A%^ABCDEFGHI"_s + Bar, true, u"Stress"_s, false, 0},
        {"trailing nbsp kept in the name", u"S:1&A%^X-100"_s + Bar + u"c"_s + End, true, u"S"_s, true, 1},
        {"too short", u"A:"_s, false, QString(), false, 0},
        {"no colon after the first character", u":bc"_s, false, QString(), false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TnrBookmarkData data;
        EXPECT_EQ(ParseBookmarkName(c.name, data), c.ok);
        // For a refused name only the return value is checked, not what the record holds.
        if (!c.ok)
            continue;
        EXPECT_EQ(data.Name, c.name);
        EXPECT_EQ(data.CodeName, c.code);
        EXPECT_EQ(data.HasComment, c.comment);
        EXPECT_EQ(data.MemoType, c.memoType);
        EXPECT_EQ(data.X, 5);
    }
}

// A document "ab[mark]cd[/mark]ef" with the mark's objects inserted by the model.
void insertMark(RichTextDocument &document, int from, int to, const QString &name)
{
    QTextCursor cursor(&document);
    // Offsets refer to the document as it is now, so objects of marks inserted earlier count as
    // positions.
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    document.insertMark(cursor, MarkKind::Bookmark, name);
}

TEST_F(CodingMarksTest, BookmarkDataFollowsTheTextThroughEdits)
{
    RichTextDocument document;
    document.setPlainText(u"one two three"_s);
    const QString name = u"Code:1&A%^X-100"_s + Bar + u"note"_s + End;
    // The start object lands at 4, which moves "two" to 5 and puts the end object at 8. The record
    // is therefore asked for at 4 but reports 5 and 8, the bounds of the coded text.
    insertMark(document, 4, 7, name);   // "two"
    TnrBookmarkData data;
    MarkGeometry geometry;
    geometry.lineTop = [](int pos) { return pos < 0 ? -1 : 10; };
    geometry.lineHeight = [](int) { return 20; };
    geometry.textHeight = 14;
    ASSERT_TRUE(ParseBookmarkData(&document, 4, data, geometry));
    EXPECT_EQ(data.StartPos, 5);
    EXPECT_EQ(data.EndPos, 8);
    EXPECT_EQ(data.StartY, 10);
    // Top 10 plus line height 20. The label's 13 is what centring a height of 14 in that line
    // gives: 10 + (20 - 14) / 2.
    EXPECT_EQ(data.EndY, 30);
    EXPECT_EQ(data.LabelY, 13);
    EXPECT_TRUE(data.HasComment);
    EXPECT_EQ(data.MemoType, 1);

    // Text typed before the mark moves it; the record finds it again.
    QTextCursor edit(&document);
    edit.setPosition(0);
    edit.insertText(u"zero "_s);
    edit.setPosition(11);   // inside the coded text
    edit.insertText(u"!"_s);
    ASSERT_TRUE(RecomputeMarkPositions(data));
    // The five characters of "zero " move the start from 5 to 10. The end moves from 8 to 13 and,
    // with the "!" typed inside the coded text, to 14.
    EXPECT_EQ(data.StartPos, 10);
    EXPECT_EQ(data.EndPos, 14);

    // The start object cut away: the record no longer has its mark.
    edit.setPosition(9);
    // Position 9 holds the start object, directly before the coded text at 10.
    edit.deleteChar();
    EXPECT_FALSE(RecomputeMarkPositions(data));
    TnrBookmarkData empty;
    // A record that was never filled has no mark to look for and is refused in the same way.
    EXPECT_FALSE(RecomputeMarkPositions(empty));
    // Not a start object, or a name that is no coding.
    EXPECT_FALSE(ParseBookmarkData(&document, 0, data));
    RichTextDocument other;
    other.setPlainText(u"xyz"_s);
    insertMark(other, 0, 1, u"_Toc1"_s);
    // A start object does stand at 0 here; it is the name without separators that makes the call
    // fail.
    EXPECT_FALSE(ParseBookmarkData(&other, 0, data));
}

TEST_F(CodingMarksTest, RenameAtChangesOneMarkOfARepeatedName)
{
    RichTextDocument document;
    document.setPlainText(u"aaaa bbbb"_s);
    insertMark(document, 5, 9, u"X"_s);
    insertMark(document, 0, 4, u"X"_s);
    const QList<TextMark> before = ListMarks(&document, MarkKind::Bookmark);
    ASSERT_EQ(before.size(), 2);
    // Both marks are called "X", so the start position tells them apart. ListMarks goes by place
    // in the text and not by order of insertion, which makes index 1 the mark on "bbbb".
    ASSERT_TRUE(RenameMarkAt(&document, before.at(1).startPos, u"Y"_s));
    const QList<TextMark> after = ListMarks(&document, MarkKind::Bookmark);
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after.at(0).name, u"X"_s);
    EXPECT_EQ(after.at(1).name, u"Y"_s);
    EXPECT_EQ(after.at(1).startPos, before.at(1).startPos);
    EXPECT_EQ(after.at(1).endPos, before.at(1).endPos);
    // Position 1 is a letter behind the first start object, so there is no mark to rename.
    EXPECT_FALSE(RenameMarkAt(&document, 1, u"Z"_s));
}

TEST_F(CodingMarksTest, BookmarkNamesComeFromTheControlWordOnly)
{
    const QString name = u"Stress:1&Ann%^ABCDEFGHI-000"_s + Bar;
    const struct {
        const char *what;
        QByteArray rtf;
        QStringList names;
    } cases[] = {
        {"plain", "{\\rtf1\\ansi{\\*\\bkmkstart A:1&B%^X}x{\\*\\bkmkend A:1&B%^X}}", {u"A:1&B%^X"_s}},
        {"escaped broken bar", "{\\rtf1\\ansi\\ansicpg1252{\\*\\bkmkstart Stress:1&Ann%^ABCDEFGHI-000\\'a6}x}",
         {name}},
        {"the bare word in the text", "{\\rtf1\\ansi We wrote bkmkstart here} and \\\\bkmkstart x}}", {}},
        {"escaped braces and backslash", "{\\rtf1{\\*\\bkmkstart a\\{b\\}c\\\\d}x}", {u"a{b}c\\d"_s}},
        {"unicode escape", "{\\rtf1\\uc1{\\*\\bkmkstart A\\u8364?B}x}", {u"A\u20ACB"_s}},
        {"longer control word", "{\\rtf1{\\*\\bkmkstartx A}x}", {}},
        {"two in order", "{\\rtf1{\\*\\bkmkstart B}{\\*\\bkmkstart A}x{\\*\\bkmkend A}{\\*\\bkmkend B}}",
         {u"B"_s, u"A"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The entry already in the list has to be gone afterwards, since the function replaces the
        // contents and does not append.
        QStringList names{u"left over"_s};
        GetBookmarkNames(c.rtf, names);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(CodingMarksTest, NamesTheScanCannotDecodeGoThroughTheFullReader)
{
    // A Cyrillic code page: the escape is not Windows-1252, so the reader decodes it.
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251{\\*\\bkmkstart \\'c0:1&B%^X}x{\\*\\bkmkend \\'c0:1&B%^X}}";
    RichTextDocument document;
    ASSERT_TRUE(ReadRtf(rtf, &document).ok);
    QStringList names;
    GetBookmarkNames(rtf, names);
    EXPECT_EQ(names, ListMarkNames(&document, MarkKind::Bookmark));
    // Guards the comparison above, which two empty lists would also pass.
    ASSERT_EQ(names.size(), 1);
}

TEST_F(CodingMarksTest, NamesOfAWrittenDocumentMatchTheReader)
{
    RichTextDocument document;
    // The text itself contains the control word, braces and a backslash, which the scan must not
    // take for a bookmark group.
    document.setPlainText(u"Text with bkmkstart in it and {braces} \\ and more words"_s);
    // These names need different kinds of encoding: braces, a line break within a comment, and
    // letters outside Windows-1252.
    const QStringList written{u"Stress:1&Ann%^ABCDEFGHI-000"_s + Bar,
                              u"Line{x}:1&Ann%^BBBBBBBBB-200"_s + Bar + u"a"_s + Br + u"b"_s + End,
                              u"\u0141\u00f3d\u017a:1&Ann%^CCCCCCCCC-000"_s + Bar};
    insertMark(document, 0, 4, written.at(0));
    // Starts inside the first mark and ends behind it, so the two overlap; the third follows after
    // the end of this one.
    insertMark(document, 2, 10, written.at(1));
    insertMark(document, 12, 20, written.at(2));
    const QByteArray rtf = WriteRtf(&document);
    QStringList scanned;
    GetBookmarkNames(rtf, scanned);
    RichTextDocument read;
    ASSERT_TRUE(ReadRtf(rtf, &read).ok);
    EXPECT_EQ(scanned, ListMarkNames(&read, MarkKind::Bookmark));
    QStringList expected = ListMarkNames(&document, MarkKind::Bookmark);
    // Agreement with the reader alone could hide a name damaged in writing, so the scan is also
    // compared with the names originally inserted.
    EXPECT_EQ(scanned, expected);
    // The string form reads the same.
    QStringList fromText;
    // Latin-1 maps each byte to one character, so the string carries the same content as the
    // bytes.
    GetBookmarkNames(QString::fromLatin1(rtf), fromText);
    EXPECT_EQ(fromText, scanned);
}

TEST_F(CodingMarksTest, SentenceEndsFollowTheirRule)
{
    // A period ends a sentence unless a digit follows, so "3.5" does not split one. The selection
    // takes in the closing period but not the blank after it. At caret 7 in "One two. Three" the
    // caret stands right before the period and still belongs to the first sentence; a last
    // sentence without a period runs to the end of the text.
    const struct {
        const char *what;
        QString text;
        int caret;
        QString sentence;
    } cases[] = {
        {"period before a digit", u"It cost 3.5 euros. Then"_s, 2, u"It cost 3.5 euros."_s},
        {"period before a blank", u"One. Two"_s, 6, u"Two"_s},
        {"caret on the period", u"One two. Three"_s, 7, u"One two."_s},
        {"caret at the start", u"One. Two"_s, 0, u"One."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RichTextDocument document;
        document.setPlainText(c.text);
        QTextCursor cursor(&document);
        cursor.setPosition(c.caret);
        SelectSentence(cursor);
        EXPECT_EQ(cursor.selectedText(), c.sentence);
    }
}

} // namespace
