#include "store/coding/code_change.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "store/coding/coding_marks.h"

#include "support/qt_printers.h"

#include <QTextCursor>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QString Bar = QString(Marker::BrokenBar);
const QString End = QString(Marker::CommentEnd);

QString mark(const QString &code, const QString &id, const QString &comment = QString())
{
    return code + u":45000&ANNA%^"_s + id + u"-000"_s + Bar + (comment.isEmpty() ? QString() : comment + End);
}

// A stored document holding the text with a mark over each word given (the first occurrence of it).
QByteArray storedDocument(const QString &text, const QList<std::pair<QString, QString>> &marks)
{
    RichTextDocument document;
    document.setPlainText(text);
    QList<std::tuple<QString, int, int>> placed;
    for (const auto &[name, word] : marks) {
        const int from = int(text.indexOf(word));
        placed.append({name, from, from + int(word.size())});
    }
    std::sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return std::get<1>(a) > std::get<1>(b); });
    for (const auto &[name, from, to] : placed) {
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        document.insertMark(cursor, MarkKind::Bookmark, name);
    }
    return WriteRtf(&document);
}

QStringList namesOf(const QByteArray &stored)
{
    QStringList names;
    GetBookmarkNames(stored, names);
    return names;
}

QString textOf(const QByteArray &stored)
{
    RichTextDocument document;
    const RtfReadResult read = LoadDocument(&document, stored, DocumentFormat::Auto);
    EXPECT_TRUE(read.complete) << read.message.toStdString();
    return DocumentToPlainText(&document);
}

TEST(CodeChange, AMarkMatchesByItsLeadingCodeOnly)
{
    struct Case { QString oldCodes; QString markName; bool matches; };
    const Case cases[] = {
        {u"Stress"_s, mark(u"Stress"_s, u"a"_s), true},
        {u"Stress"_s, mark(u"XStress"_s, u"a"_s), false},                      // ends with the old name
        {u"Stress"_s, mark(u"Stresses"_s, u"a"_s), false},                     // begins with it
        {u"Stress"_s, mark(u"stress"_s, u"a"_s), false},                       // letter case counts
        {u"Stress"_s, mark(u"Hours"_s, u"a"_s, u"Stress: in the comment"_s), false},
        {u"Stress"_s, u"Stress"_s, false},                                     // no coding: no ":"
        {u"|Breaks|Rest|"_s, mark(u"Rest"_s, u"a"_s), true},
        {u"|Breaks|Rest|"_s, mark(u"Breaks"_s, u"a"_s), true},
        {u"|Breaks|Rest|"_s, mark(u"Re"_s, u"a"_s), false},
        {u"|Breaks|Rest|"_s, mark(u"Breaks|Rest"_s, u"a"_s), false},
        {u"Café"_s, mark(u"Café"_s, u"a"_s), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CodeChange(c.oldCodes, u"New"_s).matchesMark(c.markName), c.matches)
            << c.oldCodes.toStdString() << " / " << c.markName.toStdString();

    const CodeChange list(u"|Breaks|Rest|"_s, QString());
    EXPECT_TRUE(list.isList());
    EXPECT_TRUE(list.deletes());
    EXPECT_EQ(list.oldCodes(), (QStringList{u"Breaks"_s, u"Rest"_s}));
    EXPECT_EQ(CodeListArgument({u"Breaks"_s, u"Rest"_s}), u"|Breaks|Rest|"_s);
}

TEST(CodeChange, RenamingReplacesTheLeadingCodeAndKeepsTheComment)
{
    const CodeChange change(u"Stress"_s, u"Tension"_s);
    EXPECT_EQ(change.renamedMark(mark(u"Stress"_s, u"a"_s, u"Stress: it was Stress:"_s)),
              mark(u"Tension"_s, u"a"_s, u"Stress: it was Stress:"_s));
    // A category merged into a code gives every code beneath it the category's name.
    EXPECT_EQ(CodeChange(u"|Breaks|Rest|"_s, u"Inner"_s).renamedMark(mark(u"Rest"_s, u"b"_s)), mark(u"Inner"_s, u"b"_s));
}

TEST(CodeChange, OnlyNamesThatStandAsTypedAreRewrittenInTheStoredBytes)
{
    struct Case { QString oldCodes; QString newCode; bool bytes; };
    const Case cases[] = {
        {u"Stress"_s, u"Tension"_s, true},
        {u"Stress"_s, u"Spannung é"_s, false},   // the writer escapes é
        {u"Café"_s, u"Coffee"_s, false},
        {u"Brace}"_s, u"Brace"_s, false},
        {u"Back\\slash"_s, u"B"_s, false},
        {u"Stress"_s, QString(), false},         // deleting reads the document
        {u"|Stress|"_s, u"Tension"_s, false},    // a list too
    };
    for (const Case &c : cases)
        EXPECT_EQ(CodeChange(c.oldCodes, c.newCode).allowsByteRewrite(), c.bytes) << c.oldCodes.toStdString();
}

TEST(CodeChange, TheRouteOfADocumentFollowsItsCodings)
{
    const QString text = u"Alpha beta gamma. Stress: a word. Café au lait, Brace} yourself."_s;
    const QByteArray coded = storedDocument(text, {{mark(u"Stress"_s, u"s"_s), u"Alpha"_s},
                                                   {mark(u"XStress"_s, u"x"_s), u"beta"_s},
                                                   {mark(u"Café"_s, u"c"_s), u"lait"_s},
                                                   {mark(u"Brace}"_s, u"b"_s), u"yourself"_s}});
    const QByteArray mentions = storedDocument(text, {{mark(u"XStress"_s, u"x"_s), u"beta"_s}});
    const QByteArray plain = storedDocument(u"Nothing coded here."_s, {});
    struct Case { QString oldCodes; QString newCode; QByteArray stored; DocumentRoute route; };
    const Case cases[] = {
        {u"Stress"_s, u"Tension"_s, coded, DocumentRoute::Bytes},
        {u"Stress"_s, u"Tension"_s, plain, DocumentRoute::Untouched},
        // "Stress:" stands in the text: the bytes are looked at, and nothing is found to rewrite.
        {u"Stress"_s, u"Tension"_s, mentions, DocumentRoute::Bytes},
        {u"Stress"_s, QString(), mentions, DocumentRoute::Untouched},
        {u"Stress"_s, QString(), coded, DocumentRoute::Document},
        // Escaped names are found by the names of the document's marks.
        {u"Café"_s, u"Coffee"_s, coded, DocumentRoute::Document},
        {u"Café"_s, u"Coffee"_s, mentions, DocumentRoute::Untouched},
        {u"Brace}"_s, u"Brace"_s, coded, DocumentRoute::Document},
        {u"Stress"_s, u"Spannung é"_s, coded, DocumentRoute::Document},
        {u"|Breaks|Brace}|"_s, QString(), coded, DocumentRoute::Document},
        {u"|Breaks|Rest|"_s, QString(), coded, DocumentRoute::Untouched},
        {u"Stress"_s, u"Tension"_s, QByteArray(), DocumentRoute::Untouched},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChooseDocumentRoute(CodeChange(c.oldCodes, c.newCode), c.stored), c.route)
            << c.oldCodes.toStdString() << " -> " << c.newCode.toStdString();
}

TEST(CodeChange, StoredBytesAreRewrittenAtTheControlWordsOnly)
{
    const QString text = u"Alpha beta. She typed \\bkmkstart Stress: and bkmkstart Stress: here."_s;
    QByteArray stored = storedDocument(text, {{mark(u"Stress"_s, u"s"_s), u"Alpha"_s},
                                              {mark(u"XStress"_s, u"x"_s), u"beta"_s},
                                              {mark(u"Hours"_s, u"h"_s, u"Stress: noted"_s), u"typed"_s}});
    const QByteArray before = stored;
    const CodeChange change(u"Stress"_s, u"Tension"_s);
    EXPECT_EQ(RewriteStoredMarks(change, stored), 2);   // the start and the end of one coding
    EXPECT_EQ(namesOf(stored), (QStringList{mark(u"Tension"_s, u"s"_s), mark(u"XStress"_s, u"x"_s),
                                            mark(u"Hours"_s, u"h"_s, u"Stress: noted"_s)}));
    EXPECT_EQ(textOf(stored), textOf(before));
    // Nothing left to rewrite.
    EXPECT_EQ(RewriteStoredMarks(change, stored), 0);
}

TEST(CodeChange, MarksWrittenInAnotherFormAreFoundByTheirNames)
{
    // Another program's RTF: a line break after the control word in place of the blank.
    const QByteArray name = "Stress:45000&ANNA%^s-000\\'a6";
    const QByteArray stored = "{\\rtf1\\ansi {\\*\\bkmkstart\r\n" + name + "}Alpha{\\*\\bkmkend\r\n" + name
                              + "} beta\\par}";
    const CodeChange change(u"Stress"_s, u"Tension"_s);
    ASSERT_TRUE(HoldsCodingOf(change, stored));
    QByteArray bytes = stored;
    EXPECT_EQ(RewriteStoredMarks(change, bytes), 0);
    // The walk then reads the document: the coding is renamed all the same.
    EXPECT_TRUE(HoldsCodingOf(change, bytes));
    const DocumentChangeResult result = ChangeCodesInDocument(change, stored);
    EXPECT_EQ(result.changedCodings, 1);
    EXPECT_EQ(namesOf(result.stored), QStringList{mark(u"Tension"_s, u"s"_s)});
    EXPECT_FALSE(HoldsCodingOf(change, result.stored));
}

TEST(CodeChange, DocumentsAreRenamedOrDeletedInAScratchDocument)
{
    const QString text = u"Café au lait. Stress again. Brace yourself."_s;
    const QByteArray stored = storedDocument(text, {{mark(u"Café"_s, u"c"_s), u"Café"_s},
                                                    {mark(u"Stress"_s, u"s"_s), u"again"_s},
                                                    {mark(u"Hours"_s, u"h"_s, u"Café: in a comment"_s), u"Brace"_s}});
    struct Case
    {
        QString oldCodes;
        QString newCode;
        bool deleteText;
        int changed;
        QStringList names;
        QString text;
    };
    const QString hours = mark(u"Hours"_s, u"h"_s, u"Café: in a comment"_s);
    const Case cases[] = {
        {u"Café"_s, u"Crème"_s, false, 1, {mark(u"Crème"_s, u"c"_s), mark(u"Stress"_s, u"s"_s), hours}, text},
        {u"Café"_s, QString(), false, 1, {mark(u"Stress"_s, u"s"_s), hours}, text},
        {u"Café"_s, QString(), true, 1, {mark(u"Stress"_s, u"s"_s), hours}, u" au lait. Stress again. Brace yourself."_s},
        {u"|Café|Stress|"_s, QString(), false, 2, {hours}, text},
        {u"|Café|Stress|"_s, u"Inner"_s, false, 2, {mark(u"Inner"_s, u"c"_s), mark(u"Inner"_s, u"s"_s), hours}, text},
        {u"Breaks"_s, QString(), false, 0, {}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.oldCodes.toStdString() + " -> " + c.newCode.toStdString());
        const DocumentChangeResult result = ChangeCodesInDocument(CodeChange(c.oldCodes, c.newCode, c.deleteText), stored);
        EXPECT_TRUE(result.readable);
        EXPECT_EQ(result.changedCodings, c.changed);
        if (c.changed == 0) {
            EXPECT_TRUE(result.stored.isEmpty());
            continue;
        }
        EXPECT_EQ(namesOf(result.stored), c.names);
        EXPECT_EQ(textOf(result.stored), c.text);
    }
}

TEST(CodeChange, ADocumentThatCannotBeReadWholeIsLeftAsStored)
{
    QByteArray stored = storedDocument(u"Stress again."_s, {{mark(u"Stress"_s, u"s"_s), u"again"_s}});
    stored.chop(3);   // cut short: groups left open
    const DocumentChangeResult result = ChangeCodesInDocument(CodeChange(u"Stress"_s, QString()), stored);
    EXPECT_FALSE(result.readable);
    EXPECT_FALSE(result.problem.isEmpty());
    EXPECT_EQ(result.changedCodings, 0);
    EXPECT_TRUE(result.stored.isEmpty());
}

TEST(CodeChange, AreaLinesOfTheOldCodesChangeFromTheLastToTheSecond)
{
    const QStringList lines = {u"Stress:1&A%^z\t40\t30"_s,   // the size line never changes, whatever it reads
                               u"[1,1,5,5] "_s + mark(u"Stress"_s, u"1"_s),
                               u"[2,2,6,6] "_s + mark(u"XStress"_s, u"2"_s),
                               u"[3,3,7,7] "_s + mark(u"Hours"_s, u"3"_s, u"Stress: kept"_s),
                               u"a note [not an area] Stress:"_s,
                               u"[4,4,8,8] "_s + mark(u"Rest"_s, u"4"_s),
                               u"[5,5,9,9] "_s + mark(u"Stress"_s, u"5"_s)};
    struct Case { QString oldCodes; QString newCode; int changed; QList<int> gone; QList<std::pair<int, QString>> renamed; };
    const Case cases[] = {
        {u"Stress"_s, u"Tension"_s, 2, {}, {{1, u"[1,1,5,5] "_s + mark(u"Tension"_s, u"1"_s)},
                                            {6, u"[5,5,9,9] "_s + mark(u"Tension"_s, u"5"_s)}}},
        {u"Stress"_s, QString(), 2, {1, 6}, {}},
        {u"|Rest|Stress|"_s, QString(), 3, {1, 5, 6}, {}},
        {u"|Rest|Hours|"_s, u"Inner"_s, 2, {}, {{3, u"[3,3,7,7] "_s + mark(u"Inner"_s, u"3"_s, u"Stress: kept"_s)},
                                               {5, u"[4,4,8,8] "_s + mark(u"Inner"_s, u"4"_s)}}},
        {u"Breaks"_s, u"Pause"_s, 0, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.oldCodes.toStdString() + " -> " + c.newCode.toStdString());
        QStringList changed = lines;
        EXPECT_EQ(ChangeCodesInAreaLines(CodeChange(c.oldCodes, c.newCode), changed), c.changed);
        QStringList expected = lines;
        for (const auto &[index, line] : c.renamed)
            expected[index] = line;
        for (auto it = c.gone.crbegin(); it != c.gone.crend(); ++it)
            expected.removeAt(*it);
        EXPECT_EQ(changed, expected);
    }
}

TEST(CodeChange, BlankLinesGo)
{
    EXPECT_EQ(RemoveBlankLines(u"a\r\n\r\n  \r\nb\nc\r\n"_s), u"a\r\nb\r\nc"_s);
    EXPECT_EQ(RemoveBlankLines(u"\r\n \t"_s), QString());
    EXPECT_EQ(RemoveBlankLines(u" keep blanks "_s), u" keep blanks "_s);
}

} // namespace
