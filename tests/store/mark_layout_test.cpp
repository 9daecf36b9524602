#include "store/coding/mark_layout.h"

#include "platform/rtl/markers.h"
#include "store/coding/codebook_model.h"

#include "support/qt_printers.h"

#include <QSignalSpy>
#include <QTextCursor>

#include <QLocale>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TnrBookmarkData mark(int startY, int endY, int labelY = -1)
{
    TnrBookmarkData data;
    data.StartY = startY;
    data.EndY = endY;
    data.LabelY = labelY < 0 ? (startY + endY) / 2 : labelY;
    data.X = 5;
    data.CodeName = u"Code"_s;
    return data;
}

QList<int> xs(const QList<TnrBookmarkData> &marks)
{
    QList<int> values;
    for (const TnrBookmarkData &m : marks)
        values.append(m.X);
    return values;
}

struct LayoutCase
{
    const char *name;
    QList<TnrBookmarkData> marks;
    QList<int> x;
    QList<int> labelY;   // empty: not checked
};

class LayoutMarksTest : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(LayoutMarksTest, PlacesBracketsAndLabels)
{
    QList<TnrBookmarkData> marks = GetParam().marks;
    LayoutMarks(marks, 500, 14);
    EXPECT_EQ(xs(marks), GetParam().x);
    if (!GetParam().labelY.isEmpty()) {
        QList<int> labels;
        for (const TnrBookmarkData &m : marks)
            labels.append(m.LabelY);
        EXPECT_EQ(labels, GetParam().labelY);
    }
}

QList<TnrBookmarkData> overlapping(int count)
{
    QList<TnrBookmarkData> marks;
    for (int i = 0; i < count; ++i)
        marks.append(mark(10 + i, 400, 20 * i));
    return marks;
}

QList<int> columnsOf(int count)
{
    QList<int> x;
    for (int i = 0; i < count; ++i)
        x.append(std::min(i, 30) * 10 + 5);
    return x;
}

INSTANTIATE_TEST_SUITE_P(
    Margin, LayoutMarksTest,
    testing::Values(
        LayoutCase{"three_overlapping", {mark(0, 100, 10), mark(10, 90, 40), mark(20, 80, 70)}, {5, 15, 25}, {}},
        // Starting two pixels or more above the earlier end flags its column; less reuses it.
        LayoutCase{"starts_at_end_minus_two", {mark(0, 100, 10), mark(98, 150, 120)}, {5, 15}, {}},
        LayoutCase{"starts_at_end_minus_one", {mark(0, 100, 10), mark(99, 150, 120)}, {5, 5}, {}},
        LayoutCase{"below_the_end", {mark(0, 100, 10), mark(130, 150, 140)}, {5, 5}, {}},
        // Labels within a line height of an earlier label go one line down, past each they then touch.
        LayoutCase{"stacked_labels", {mark(0, 100, 50), mark(200, 300, 55), mark(300, 310, 64)}, {5, 5, 5},
                   {50, 69, 92}},
        // A label less than a line above an earlier one would cover it: it goes below; a line above it stays.
        LayoutCase{"label_just_above", {mark(0, 100, 50), mark(200, 300, 40)}, {5, 5}, {50, 64}},
        LayoutCase{"label_a_line_above", {mark(0, 100, 50), mark(200, 300, 36)}, {5, 5}, {50, 36}},
        // Moved down past the second label, the third would lie on the first: it goes on below that one too.
        LayoutCase{"moved_onto_a_passed_label", {mark(0, 100, 70), mark(200, 300, 40), mark(300, 400, 50)}, {5, 5, 5},
                   {70, 40, 84}},
        // The thirty-second overlapping coding still gets the last column.
        LayoutCase{"thirty_two_overlapping", overlapping(32), columnsOf(32), {}},
        // Outside the margin nothing moves.
        LayoutCase{"below_the_margin", {mark(0, 600, 10), mark(500, 700, 520)}, {5, 5}, {10, 520}},
        LayoutCase{"above_the_margin", {mark(-300, -100, -200), mark(-200, 0, -100)}, {5, 5}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// A label stands right of every shown bracket that crosses its line, so that no bracket covers a name; a
// bracket that ends above the label's line leaves it where it was.
TEST(MarkLayout, LabelsStandRightOfTheBracketsCrossingTheirLine)
{
    QList<TnrBookmarkData> marks{mark(0, 100, 50), mark(20, 80, 10), mark(30, 90, 70), mark(110, 200, 150)};
    LayoutMarks(marks, 500, 14);
    EXPECT_EQ(xs(marks), (QList<int>{5, 15, 25, 5}));
    QList<int> labelX;
    for (const TnrBookmarkData &m : marks)
        labelX.append(m.LabelX);
    // The first label (50 to 64) is crossed by the second and third brackets; the second label (10 to 24) by
    // the second only; the third by the third; the fourth by none but its own.
    EXPECT_EQ(labelX, (QList<int>{35, 25, 35, 15}));
    // Labels and brackets of shown marks never meet.
    for (const TnrBookmarkData &label : marks) {
        const QRect text(label.LabelX, label.LabelY, 40, 14);
        for (const TnrBookmarkData &bracket : marks)
            EXPECT_FALSE(text.intersects(QRect(bracket.X - 1, bracket.StartY + 2, 9, bracket.EndY - bracket.StartY - 2)))
                << label.LabelY << " / " << bracket.X;
    }
}

TEST(MarkLayout, HitTestsFindLabelsBracketsAndTheMiddle)
{
    // Labels are 40 x 12; the first mark's bracket runs from 100 to 200, its middle at 150.
    QList<TnrBookmarkData> marks{mark(100, 200, 144), mark(120, 160, 300)};
    marks[1].X = 15;
    const auto size = [](const QString &) { return QSize(40, 12); };
    struct Hit
    {
        int x, y, index;
        bool middle;
    };
    const Hit hits[] = {
        {7, 150, 0, true},     // the bracket's middle
        {7, 144, 0, true},     // six pixels above it
        {7, 143, 0, false},    // seven pixels above it: still the bracket
        {7, 100, 0, false},    // its top
        {11, 150, 0, true},    // the stem's right edge is x + 6
        {12, 150, -1, false},  // beside the stem
        {15, 150, 0, false},   // the first mark's label box (x 15 to 55, y 144 to 156)
        {55, 156, 0, false},
        {56, 156, -1, false},
        {17, 130, 1, false},   // the second mark's bracket (x 17 to 21)
        {30, 305, 1, false},   // its label
        {7, 201, -1, false},
    };
    for (const Hit &hit : hits) {
        bool middle = true;
        EXPECT_EQ(MarkAtMarginPoint(marks, hit.x, hit.y, size, &middle), hit.index) << hit.x << "," << hit.y;
        EXPECT_EQ(middle, hit.middle) << hit.x << "," << hit.y;
    }
    EXPECT_TRUE(PointInBox(1, 1, 1, 1, 1, 1));
    EXPECT_FALSE(PointInBox(0, 1, 1, 1, 1, 1));
    EXPECT_EQ(MarkAtMarginPoint({}, 1, 1, size), -1);

    marks[0].Name = u"a"_s;
    marks[1].Name = u"b"_s;
    EXPECT_EQ(LocationListIndexof(marks, u"b"_s), 1);
    EXPECT_EQ(LocationListIndexof(marks, u"B"_s), -1);
}

TEST(MarkLayout, MemoTypeColours)
{
    const std::pair<int, WinColor> cases[] = {{0, 0x00FFFF}, {1, 0x00FF00}, {2, 0xFFFF00}, {3, 0xFFB9B9},
                                              {4, 0x4F4FFF}, {5, 0x59ACFF}, {6, 0x00FFFF}, {-1, 0x00FFFF}};
    for (const auto &[type, colour] : cases)
        EXPECT_EQ(MemoTypeColour(type), colour) << type;
    // Type 4 is a light red: red in the low byte.
    EXPECT_EQ(ColorFromWin(MemoTypeColour(4)), QColor(0xFF, 0x4F, 0x4F));
}

TEST(MarginHint, ShowsStoredTextsLiterally)
{
    const QString bar(Marker::BrokenBar);
    const QString plain = u"Stress:45000&Ann%^AAAAAAAAA-000"_s + bar;
    // The date is shown as the coding marks show it.
    const QString date = GetCodeInfo(plain).dateText;
    ASSERT_TRUE(date.contains(u"15"_s)) << date.toStdString();
    EXPECT_EQ(MarginHintText(plain, u"Work\\Load"_s),
              u"<B>Category: </B>Work\\Load\r\n<B>Code: </B>Stress\r\n<B>Date: </B>"_s + date + u"\r\n<B>Coder: </B>Ann"_s);
    EXPECT_EQ(GetCodeHint(plain, u"Work"_s), u"Category: Work\r\nCode: Stress\r\nDate: "_s + date + u"\r\nCoder: Ann"_s);

    // Markup in a comment, a coder or a code is text; the comment's line break stays one.
    const QString marked = u"A<i>:45000&<img src=x>%^AAAAAAAAA-300"_s + bar + u"<b>x</b>"_s
                           + QChar(Marker::LineBreak) + u"y"_s + QChar(Marker::CommentEnd);
    const QString hint = MarginHintText(marked, u"C&D"_s);
    EXPECT_EQ(hint, u"<B>Category: </B>C&amp;D\r\n<B>Code: </B>A&lt;i&gt;\r\n<B>Date: </B>"_s + date + u"\r\n"
                    u"<B>Coder: </B>&lt;img src=x&gt;\r\n\r\n<B>Comment: </B>&lt;b&gt;x&lt;/b&gt;\r\ny"_s);
    EXPECT_EQ(GetCodeHint(marked, QString()), u"Category: \r\nCode: A<i>\r\nDate: "_s + date + u"\r\n"
                                              u"Coder: <img src=x>\r\n\r\n<b>x</b>\r\ny"_s);

    // As shown: cut at a NUL, trimmed, line breaks and the blue tag made rich text.
    EXPECT_EQ(HintHtml(u" <B>a</B>\r\nb\0c"_s), u"<qt><B>a</B><br>b</qt>"_s);
    EXPECT_EQ(HintHtml(u"<FONT color=\"clBlue\">t</FONT>"_s), u"<qt><font color=\"#0000ff\">t</font></qt>"_s);
}

TEST(LinkHint, DescribesTheTarget)
{
    // The seconds of a coordinate are written in the locale's numbers.
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    const auto restore = qScopeGuard([saved] { QLocale::setDefault(saved); });
    const QChar rs = Marker::RecordSeparator;
    const auto context = [rs](const QString &kind, const QString &target, const QString &note) {
        return kind + rs + target + rs + note;
    };
    struct LinkCase
    {
        QString context;
        QString description;
    };
    const LinkCase cases[] = {
        {context(u"0"_s, u"http://a.org/?q=<x>"_s, u"n"_s),
         u"web page: <FONT color=\"clBlue\">http://a.org/?q=&lt;x&gt;</FONT>"_s},
        {context(u"1"_s, u"C:\\docs\\report.pdf"_s, QString()), u"file: <FONT color=\"clBlue\">report.pdf</FONT>"_s},
        {context(u"2"_s, u"Paris"_s + QChar(Marker::UnitSeparator) + u"2.35"_s + QChar(Marker::UnitSeparator) + u"48.85"_s,
                 QString()),
         u"geographic location: \r\nParis\r\n<B>Latitude: </B>48\u00b0 51' 0.00&quot; N<B>     Longitude: </B>"
         u"2\u00b0 21' 0.00&quot; E"_s},
        {context(u"2"_s, u"Rio"_s + QChar(Marker::UnitSeparator) + u"-43.2"_s + QChar(Marker::UnitSeparator) + u"-22,9"_s,
                 QString()),
         u"geographic location: \r\nRio\r\n<B>Latitude: </B>22\u00b0 54' 0.00&quot; S<B>     Longitude: </B>"
         u"43\u00b0 12' 0.00&quot; W"_s},
        {context(u"2"_s, u"Here"_s + QChar(Marker::UnitSeparator) + u"east<"_s, QString()),
         u"geographic location: \r\nHere\r\n<B>Latitude: </B><B>     Longitude: </B>east&lt;"_s},
        {context(u"3"_s, u"00:01"_s, QString()), u"time stamp: "_s},
        {context(u"4"_s, u"^A"_s, QString()), u"another case"_s},
        {context(u"5"_s, u"x"_s, QString()), u"a text location"_s},
        {context(u"6"_s, u"x"_s, QString()), u"code mark"_s},
        {context(u"7"_s, u"x"_s, QString()), u"a text location"_s},
        {context(u"9"_s, u"<t>"_s, QString()), u"Unknown &lt;t&gt;"_s},
    };
    for (const LinkCase &c : cases)
        EXPECT_EQ(LinkDescription(c.context), c.description);
    EXPECT_EQ(LinkNote(context(u"0"_s, u"t"_s, u"a <note>"_s)), u"a &lt;note&gt;"_s);

    EXPECT_EQ(LinkHintText(u"web page: x"_s, u"note"_s),
              u"Press <B>CTRL + click</B> to jump to web page: x\r\n\r\nnote"_s);
    // Longer than 100 characters: split after its first ":".
    const QString target = QString(100, u'a');
    EXPECT_EQ(LinkHintText(u"web page: "_s + target, u"n"_s),
              u"Press <B>CTRL + click</B> to jump to web page:\r\n"_s + target + u"\r\n\r\nn"_s);
}

TEST(MarkLayout, CodedRangesMergeInListOrder)
{
    using Ranges = QList<std::pair<int, int>>;
    EXPECT_EQ(MergeCodedRanges({{10, 50}, {20, 30}}), (Ranges{{10, 50}}));
    EXPECT_EQ(MergeCodedRanges({{10, 20}, {20, 30}, {31, 40}}), (Ranges{{10, 30}, {31, 40}}));
    EXPECT_EQ(MergeCodedRanges({}), Ranges{});

    RichTextDocument document;
    document.setPlainText(u"0123456789 abcdefghij klmnopqrst\nsecond line"_s);
    const auto addMark = [&document](int from, int to, const QString &name) {
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        document.insertMark(cursor, MarkKind::Bookmark, name);
    };
    addMark(29, 36, u"Member:1&A%^3"_s);     // "rst", the paragraph end and "sec"
    addMark(11, 21, u"Outer:1&A%^1"_s);      // "abcdefghij"
    addMark(15, 17, u"Inner:1&A%^2"_s);      // "de", inside the outer mark
    const QStringList groups{u"Inner\tGroup"_s, u"Member\tGroup"_s};
    MarkListSources sources;
    sources.visibleNames = ListMarkNames(&document, MarkKind::Bookmark);
    sources.visibleNames.sort();
    const QList<TnrBookmarkData> records =
        BuildMarkRecords(&document, ListMarks(&document, MarkKind::Bookmark), sources, MarkGeometry());
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(CodedText(&document, records, u"Outer"_s, groups), u"abcdefghij\r\n"_s);
    EXPECT_EQ(CodedText(&document, records, u"Group"_s, groups), u"de\r\nrst\r\nsec\r\n"_s);
    EXPECT_EQ(CodedText(&document, records, u"None"_s, groups), QString());
}

TEST(MarkLayout, RecordsFilterLinkAndColourTheMarks)
{
    RichTextDocument document;
    document.setPlainText(u"one two three four five six"_s);
    const QString bar(Marker::BrokenBar);
    const QStringList names{u"Seen:1&Ann%^AAAAAAAAA-000"_s + bar, u"Hidden:1&Ann%^BBBBBBBBB-000"_s + bar,
                            u"Other:1&Bob%^CCCCCCCCC-100"_s + bar + u"c"_s + QChar(Marker::CommentEnd),
                            u"Member:1&Ann%^DDDDDDDDD-000"_s + bar};
    for (int i = 0; i < names.size(); ++i) {
        QTextCursor cursor(&document);
        cursor.setPosition(i * 6);
        cursor.setPosition(i * 6 + 3, QTextCursor::KeepAnchor);
        document.insertMark(cursor, MarkKind::Bookmark, names.at(i));
    }
    MarkListSources sources;
    QStringList visible = names;
    CheckCodeListAccess(visible, u"Ann"_s, false);   // Bob's coding is not Ann's to see
    // The member is seen through its group's name only.
    visible.removeAll(names.at(3));
    visible.append(u"Group:1&Ann%^DDDDDDDDD-000"_s + bar);
    visible.sort();
    sources.visibleNames = visible;
    sources.hiddenCodes = {u"Hidden"_s};
    sources.virtualGroups = {u"Member\tGroup"_s};
    sources.caseLinks = {u"^ZZZZZZZZZ\tnot this"_s, u"^AAAAAAAAA-000\tto the report"_s};
    sources.colours.insert(u"Seen"_s, 0x00FF00);
    sources.colours.insert(u"Ann"_s, 0xFF0000);
    QList<TnrBookmarkData> records =
        BuildMarkRecords(&document, ListMarks(&document, MarkKind::Bookmark), sources, MarkGeometry());
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.at(0).CodeName, u"Seen"_s);
    EXPECT_EQ(records.at(0).StartPos, 1);
    EXPECT_EQ(records.at(0).EndPos, 4);
    EXPECT_EQ(records.at(0).LinkText, u"to the report"_s);
    EXPECT_EQ(records.at(0).Colour, WinColor(0x00FF00));
    EXPECT_EQ(records.at(1).CodeName, u"Member"_s);
    EXPECT_TRUE(records.at(1).LinkText.isEmpty());
    EXPECT_EQ(records.at(1).Colour, WinColor(255));   // no colour of its own: red

    sources.byCoder = true;
    records = BuildMarkRecords(&document, ListMarks(&document, MarkKind::Bookmark), sources, MarkGeometry());
    EXPECT_EQ(records.at(1).Colour, WinColor(0xFF0000));

    // Positions follow edits through the cursors; an object cut away asks for a rebuild.
    QTextCursor edit(&document);
    edit.insertText(u"xx"_s);
    TnrBookmarkData first = records.at(0);
    ASSERT_TRUE(RecomputeMarkPlaces(first, first.EndObject, MarkGeometry()));
    EXPECT_EQ(first.StartPos, 3);
    EXPECT_EQ(first.EndPos, 6);
    edit.setPosition(first.EndPos);
    edit.deleteChar();
    EXPECT_FALSE(RecomputeMarkPlaces(first, first.EndObject, MarkGeometry()));
}

// A rebuild over an earlier build keeps the cursors of the marks that stand where they stood, without
// touching the document; a mark whose objects changed gets cursors of its own.
TEST(MarkLayout, ARebuildKeepsTheCursorsOfMarksThatStayed)
{
    RichTextDocument document;
    document.setPlainText(u"one two three four five six"_s);
    const QString bar(Marker::BrokenBar);
    const QStringList names{u"First:1&Ann%^AAAAAAAAA-000"_s + bar, u"Second:1&Ann%^BBBBBBBBB-000"_s + bar,
                            u"Third:1&Ann%^CCCCCCCCC-000"_s + bar};
    const auto addMark = [&document](int from, int to, const QString &name) {
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        document.insertMark(cursor, MarkKind::Bookmark, name);
    };
    for (int i = 0; i < names.size(); ++i)
        addMark(i * 8, i * 8 + 3, names.at(i));
    MarkListSources sources;
    const auto build = [&](const QList<TnrBookmarkData> &earlier) {
        sources.visibleNames = ListMarkNames(&document, MarkKind::Bookmark);
        sources.visibleNames.sort();
        return BuildMarkRecords(&document, ListMarks(&document, MarkKind::Bookmark), sources, MarkGeometry(), earlier);
    };
    const auto spans = [](const QList<TnrBookmarkData> &records) {
        QList<std::tuple<QString, int, int, int, int>> all;
        for (const TnrBookmarkData &record : records)
            all.append({record.Name, record.StartPos, record.EndPos, record.TextObject.position(), record.EndObject.position()});
        return all;
    };
    QSignalSpy edits(&document, &QTextDocument::contentsChanged);
    const QList<TnrBookmarkData> first = build({});
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(edits.count(), 1) << "the new cursors are placed in one edit block";

    QList<TnrBookmarkData> again = build(first);
    EXPECT_EQ(edits.count(), 1) << "nothing placed, the document untouched";
    EXPECT_EQ(spans(again), spans(first));

    // The kept cursors follow an edit as their own would.
    QTextCursor(&document).insertText(u"xx"_s);
    TnrBookmarkData moved = again.at(1);
    ASSERT_TRUE(RecomputeMarkPlaces(moved, moved.EndObject, MarkGeometry()));
    EXPECT_EQ(moved.StartPos, again.at(1).StartPos + 2);
    edits.clear();

    // The second coding replaced by another over the same words: its start object stands where the old
    // one's cursor now is, under another name.
    const TextMark second = *document.findMark(MarkKind::Bookmark, names.at(1));
    const int from = second.startPos;
    ASSERT_GT(document.removeMarks(MarkKind::Bookmark, names.at(1)), 0);
    const QString other = u"Other:1&Ann%^DDDDDDDDD-000"_s + bar;
    addMark(from, from + 3, other);
    edits.clear();
    const QList<TnrBookmarkData> replaced = build(again);
    EXPECT_EQ(edits.count(), 1) << "one coding needed cursors of its own";
    ASSERT_EQ(replaced.size(), 3);
    EXPECT_EQ(replaced.at(1).Name, other);
    EXPECT_EQ(spans(replaced), spans(build({})));
    for (TnrBookmarkData record : replaced)
        EXPECT_TRUE(RecomputeMarkPlaces(record, record.EndObject, MarkGeometry())) << record.Name.toStdString();
}

TEST(MarkLayout, CodeBoxTextsAndTheFirstCodeFrom)
{
    EXPECT_EQ(CodeOfBoxText(u"Zeta\\Inner\\Breaks"_s), u"Breaks"_s);
    EXPECT_EQ(CodeOfBoxText(u"Stress"_s), u"Stress"_s);
    EXPECT_EQ(CodeOfBoxText(u"Zeta\\"_s), QString());

    CodebookModel model;
    model.ParseCodebook({u"Zeta\t0\t\t255"_s, u"\\Stress\t\t\t\t255\t2\t\t"_s, u"\tInner\t0\t\t255"_s,
                         u"\\\\Breaks\t\t\t\t255\t4\t\t"_s, u"Alpha\t0\t\t255"_s, u"\\Family\t\t\t\t255\t3\t\t"_s},
                        false);
    ASSERT_EQ(model.count(), 6);
    EXPECT_EQ(FirstCodeFrom(model, 0), u"Stress"_s);
    EXPECT_EQ(FirstCodeFrom(model, 2), u"Breaks"_s);   // a hidden code is a code
    EXPECT_EQ(FirstCodeFrom(model, 4), u"Family"_s);
    EXPECT_EQ(FirstCodeFrom(model, 6), QString());     // past the last code
    EXPECT_EQ(FirstCodeFrom(model, 99), QString());
}

} // namespace
