/*
 * Tests the scrambling of single lines and of whole list files. ScrambleLine replaces characters
 * one for one, depending on the key and the position, and UnscrambleLine undoes it with the same
 * key. A saved list begins with the line "1" and a line naming the key basis, followed by the
 * scrambled items. Loading takes the basis from that line or, when it is absent, from the file's
 * name, and reads a file with another first line as plain text.
 */
#include "store/text/line_scrambler.h"

#include "platform/rtl/markers.h"
#include "store/text/utf8_files.h"

#include "support/qt_printers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every UTF-16 code unit but the surrogates, and one character beyond the plane.
QString everyCharacter()
{
    QString all;
    // The counter is wider than 16 bits because a char16_t could never exceed 0xFFFF and the loop
    // would not end.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c < 0xD800 || c > 0xDFFF)
            all.append(QChar(char16_t(c)));
    }
    all.append(u"\U0001F600"_s);
    return all;
}

} // namespace

TEST(LineScrambler, EveryCharacterComesBack)
{
    const QString all = everyCharacter();
    // Takes in no shift at all, a negative key and 65535, the top of the 16-bit range, where
    // adding the position must wrap without losing a character.
    for (const int key : {0, 1, 150, 181, 65535, -3}) {
        const QString scrambled = ScrambleLine(all, key);
        ASSERT_EQ(scrambled.size(), all.size());
        EXPECT_EQ(UnscrambleLine(scrambled, key), all) << "key " << key;
    }
    const QString record = u"Admin/TULIP/11111111111111111111/\tx"_s;
    EXPECT_EQ(UnscrambleLine(ScrambleLine(record, 4711), 4711), record);
}

TEST(LineScrambler, ScrambledTextIsSafeForLinesAndSettings)
{
    // Printable text, TAB and the one-line markers scramble to characters that a line file, UTF-8 and
    // a settings reader keep as they are: no line breaks, blanks, quotes, surrogates or controls.
    QString text = u"\t"_s + Marker::LineBreak + Marker::Tab + u"\u00E9\u4E2D"_s;
    // The printable ASCII range without the blank and the two quotes.
    for (char16_t c = 0x21; c < 0x7F; ++c) {
        if (c != u'"' && c != u'\'')
            text.append(QChar(c));
    }
    for (int key = 0; key < 400; key += 7) {
        const QString scrambled = ScrambleLine(text, key);
        for (qsizetype i = 0; i < scrambled.size(); ++i) {
            const QChar ch = scrambled.at(i);
            // Looks at the input, not the output, to know which positions are exempt from the
            // check below.
            if (text.at(i) == Marker::Tab) {
                EXPECT_EQ(ch, Marker::Tab);   // controls stay as they are
                continue;
            }
            EXPECT_FALSE(ch.isSpace() || ch.isSurrogate() || ch < u' ' || ch == u'"' || ch == u'\''
                         || ch.isNonCharacter())
                << "key " << key << " position " << i << " gives U+" << std::hex << int(ch.unicode());
        }
        // Half a surrogate pair would turn into a replacement character in UTF-8, so this also
        // catches broken pairs.
        EXPECT_EQ(QString::fromUtf8(scrambled.toUtf8()), scrambled);
    }
}

TEST(LineScrambler, HidesTheText)
{
    const QString plain = u"Administrator/secret"_s;
    const QString scrambled = ScrambleLine(plain, 150);
    int same = 0;
    for (qsizetype i = 0; i < plain.size(); ++i)
        same += plain.at(i) == scrambled.at(i) ? 1 : 0;
    // Of the 20 characters one may fall on itself by chance; the rest must differ in place.
    EXPECT_LE(same, 1);
    // The shift grows with the position, so a run of one letter does not repeat.
    const QString run = ScrambleLine(u"aaaaaaaa"_s, 150);
    // Eight equal letters have to give eight different characters.
    EXPECT_EQ(QSet<QChar>(run.begin(), run.end()).size(), 8);
    EXPECT_NE(ScrambleLine(plain, 151), scrambled);
}

class ScrambledListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = TestHome() + u"/scrambled/"_s;
        // Emptied before it is made again, so no file from an earlier run can stand in for one
        // that a test failed to write.
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

    QString m_folder;
    // Tabs, an empty item, a line-break marker, quotes and blanks at the end are all things a list
    // might lose on the way through a file.
    const QStringList m_list{u"Code\tColour\tDescription"_s, u""_s, u"\u00C9t\u00E9"_s + Marker::LineBreak + u"line"_s,
                             u"\"quoted\" 'text'  "_s};
};

TEST_F(ScrambledListTest, ReadsBackUnderItsOwnAndAnyOtherName)
{
    const QString file = m_folder + u"codes.lib"_s;
    ASSERT_TRUE(SaveScrambledList(m_list, file));

    QStringList raw;
    ASSERT_TRUE(LoadUtf8Strings(raw, file));
    // The two extra lines are the marker and the key basis.
    ASSERT_EQ(raw.size(), m_list.size() + 2);
    EXPECT_EQ(raw.at(0), u"1"_s);
    EXPECT_EQ(raw.at(1), u"#key="_s + QString::number(ScrambleKeyBasis(file)));
    EXPECT_NE(raw.at(2), m_list.at(0));

    QStringList loaded;
    ASSERT_TRUE(LoadScrambledList(loaded, file));
    EXPECT_EQ(loaded, m_list);

    const QString copy = m_folder + u"renamed copy.lib"_s;
    ASSERT_TRUE(QFile::copy(file, copy));
    // Makes sure that the new name really gives another basis, 151 for RE against 146 for CO. Only
    // the basis stored in the file can then unscramble the copy.
    ASSERT_NE(ScrambleKeyBasis(copy), ScrambleKeyBasis(file));
    ASSERT_TRUE(LoadScrambledStrings(loaded, copy));
    EXPECT_EQ(loaded, m_list);
}

TEST_F(ScrambledListTest, KeyBasisFromTheName)
{
    // The sum of the codes of the first two letters in upper case, here 67 + 79 = 146. The folder
    // and the rest of the name do not count, and a name of one letter gives just its own code.
    EXPECT_EQ(ScrambleKeyBasis(u"/x/codes.lib"_s), u'C' + u'O');
    EXPECT_EQ(ScrambleKeyBasis(u"/x/Codes.lib"_s), ScrambleKeyBasis(u"/y/CODEBOOK"_s));
    EXPECT_EQ(ScrambleKeyBasis(u"/x/a"_s), u'A');
}

TEST_F(ScrambledListTest, FilesWithoutKeyLineOrMarker)
{
    // A scrambled file that names no key basis takes it from its own name.
    const QString file = m_folder + u"nokey.lib"_s;
    QStringList lines{u"1"_s};
    // Each item has a key of its own, the basis plus its index: for "nokey" that is 157, 158, 159
    // and 160.
    for (qsizetype j = 0; j < m_list.size(); ++j)
        lines.append(ScrambleLine(m_list.at(j), ScrambleKeyBasis(file) + int(j)));
    ASSERT_TRUE(SaveUtf8Strings(lines, file, QString()));
    QStringList loaded;
    ASSERT_TRUE(LoadScrambledList(loaded, file));
    EXPECT_EQ(loaded, m_list);

    // Any other first line: a plain file.
    const QString plain = m_folder + u"plain.lib"_s;
    // "10" begins with 1 but is not the marker line, so the whole file is plain and "#key=5" is
    // kept as an item.
    ASSERT_TRUE(SaveUtf8Strings({u"10"_s, u"#key=5"_s, u"text"_s}, plain, u"UTF8"_s));
    ASSERT_TRUE(LoadScrambledList(loaded, plain));
    EXPECT_EQ(loaded, (QStringList{u"10"_s, u"#key=5"_s, u"text"_s}));

    // A line break inside an item keeps every other line readable.
    ASSERT_TRUE(SaveScrambledList({u"one\r\ntwo"_s, u"three"_s}, file));
    ASSERT_TRUE(LoadScrambledList(loaded, file));
    // The break is stored as the marker. A real one would split the item in two, and the items
    // after it would be read with the wrong index and so the wrong key.
    EXPECT_EQ(loaded, (QStringList{u"one"_s + Marker::LineBreak + u"two"_s, u"three"_s}));

    // An empty list.
    ASSERT_TRUE(SaveScrambledList({}, file));
    // The list still holds two items from above, so loading must replace its contents and not add
    // to them.
    ASSERT_TRUE(LoadScrambledList(loaded, file));
    EXPECT_TRUE(loaded.isEmpty());

    QString error;
    EXPECT_FALSE(LoadScrambledList(loaded, m_folder + u"missing.lib"_s, &error));
    EXPECT_FALSE(error.isEmpty());
}
