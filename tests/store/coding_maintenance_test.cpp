// Clearing all codings, finding misplaced codes and deleting empty codings over a case table.

#include "store/coding/coding_maintenance.h"

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"

#include "support/qt_printers.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QString Bar(Marker::BrokenBar);

// Builds a name in the layout that the tested functions split: code, day 45000, coder Tulip, the
// ID after "^", memo type 000 and the broken bar that would precede a comment. For example,
// coding("Work", "C") gives Work:45000&Tulip%^C-000 and the bar. A one-letter ID is enough where a
// test needs no more than distinct names.
QString coding(const QString &code, const QString &id)
{
    return code + u":45000&Tulip%^"_s + id + u"-000"_s + Bar;
}

// A document of the text with marks (name, from, to over the text before any mark; from == to: empty).
QByteArray document(const QString &text, QList<std::tuple<QString, int, int>> marks)
{
    RichTextDocument doc;
    doc.setPlainText(text);
    // A mark adds object characters to the text, which push back what follows. Working from the
    // highest start down keeps the remaining starts valid: with marks at 6 and 18, the one at 18
    // goes in first and 6 still means the same letter. The stable sort leaves marks with equal
    // starts in their listed order.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const auto &a, const auto &b) { return std::get<1>(a) > std::get<1>(b); });
    for (const auto &[name, from, to] : marks) {
        QTextCursor cursor(&doc);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        doc.insertMark(cursor, MarkKind::Bookmark, name);
    }
    return WriteRtf(&doc);
}

// What the tests compare once a document has been read back. Sorting makes the names independent
// of the order of the marks, and repeats stay in the list, so two marks of one name show as two
// entries.
struct Read
{
    QString text;
    QStringList names;   // sorted
    QHash<QString, QString> texts;   // name -> its (first) mark's text
};

// Runs stored bytes through the full RTF reader, so that a check rests on the document's content
// and not on its byte layout. It uses EXPECT because the fatal ASSERT macros need a function
// returning void; after incomplete input the marks are still collected.
Read read(const QByteArray &rtf)
{
    RichTextDocument doc;
    EXPECT_TRUE(ReadRtf(rtf, &doc).complete);
    Read result;
    for (const TextMark &mark : doc.marks(MarkKind::Bookmark)) {
        result.names.append(mark.name);
        if (!result.texts.contains(mark.name))
            result.texts.insert(mark.name, MarkText(&doc, mark));
    }
    result.names.sort();
    // The objects of the marks show up in the plain text as replacement characters; unless they
    // are removed, the result could not equal Text.
    result.text = doc.toPlainText().remove(QChar::ObjectReplacementCharacter);
    return result;
}

// The offsets in the tests count letters of this string with an exclusive end: 0 to 5 is "Alpha",
// 6 to 16 "beta gamma" and 18 to 23 "Delta".
const QString Text = u"Alpha beta gamma. Delta epsilon zeta. Eta theta iota."_s;

// Gives each test a fresh table in its own temporary directory. DOC and NOTE are separate blob
// fields, so one case can hold two documents and a walk has to look into both.
class CodingMaintenanceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath(u"TesseraProj.DBF"_s);
        QString error;
        ASSERT_TRUE(CreateTable(m_file, u"R3C_N0,C,10,0,NULL;ROLE,I,4,0,NULL;DOC,BINARY,10,0;NOTE,BINARY,10,0;"_s, &error))
            << error.toStdString();
        ASSERT_TRUE(m_cases.open(m_file));
    }

    // An empty byte array leaves its blob field unset, so a case added without a note brings in a
    // single document. A failed ASSERT leaves this method, but the calling test goes on.
    void addCase(int role, const QByteArray &doc, const QByteArray &note = QByteArray())
    {
        ASSERT_TRUE(m_cases.append());
        ASSERT_TRUE(m_cases.setValue(u"ROLE"_s, role));
        if (!doc.isEmpty()) {
            ASSERT_TRUE(m_cases.setBlob(m_cases.fieldIndex(u"DOC"_s), doc));
        }
        if (!note.isEmpty()) {
            ASSERT_TRUE(m_cases.setBlob(m_cases.fieldIndex(u"NOTE"_s), note));
        }
        ASSERT_TRUE(m_cases.post());
    }

    // Makes the given record current as a side effect. A test that checks the current record has
    // to do so before it fetches documents of other cases.
    QByteArray stored(int record, const QString &field)
    {
        EXPECT_TRUE(m_cases.gotoRecord(record));
        return m_cases.blob(m_cases.fieldIndex(field));
    }

    // Declared before m_cases, so it is destroyed after it: the table object is gone by the time
    // the directory is removed.
    QTemporaryDir m_dir;
    QString m_file;
    DbfTable m_cases;
};

TEST_F(CodingMaintenanceTest, ClearingTakesEveryCodingOfEveryCaseAndKeepsTextAndOtherBookmarks)
{
    const QString s1 = coding(u"Stress"_s, u"AAAAAAAAA"_s);
    const QString s2 = coding(u"Stress"_s, u"BBBBBBBBB"_s);
    const QString w1 = coding(u"Work"_s, u"CCCCCCCCC"_s);
    // Overlapping and nested codings, an empty one, and a heading bookmark of an imported document.
    addCase(1, document(Text, {{s1, 6, 16}, {w1, 10, 30}, {s2, 18, 23}, {coding(u"Empty"_s, u"E"_s), 33, 33},
                               {u"_Toc123456"_s, 0, 5}}),
            document(Text, {{w1, 0, 5}}));
    addCase(2, document(Text, {}));                 // no bookmark at all: not written
    addCase(1, document(Text, {{s1, 0, 4}}));
    // A filter hiding two cases and a case other than the first current: both come back.
    ASSERT_TRUE(m_cases.setFilter(u"ROLE = 2"_s));
    ASSERT_TRUE(m_cases.setFiltered(true));
    ASSERT_TRUE(m_cases.gotoRecord(2));
    const QByteArray untouched = stored(2, u"DOC"_s);

    int calls = 0;
    // The total is 3 although the filter shows one case, because the walk covers the whole table.
    // As calls is raised inside the comparison, done has to arrive as 1, 2, 3.
    const CodingWalkResult result = ClearAllCodings(m_cases, nullptr, [&calls](int done, int total) {
        EXPECT_EQ(total, 3);
        EXPECT_EQ(done, ++calls);
        return true;
    });
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.stopped);
    // Changed documents are counted, not cases: DOC and NOTE of case 1 and DOC of case 3. The 6
    // marks are four in the first DOC, the empty one included, one in NOTE and one in case 3; the
    // heading bookmark does not count.
    EXPECT_EQ(result.documents, 3);
    EXPECT_EQ(result.marks, 6);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(m_cases.isFiltered());
    EXPECT_EQ(m_cases.recordNumber(), 2);

    const Read first = read(stored(1, u"DOC"_s));
    EXPECT_EQ(first.names, QStringList{u"_Toc123456"_s});
    EXPECT_EQ(first.texts.value(u"_Toc123456"_s), u"Alpha"_s);
    EXPECT_EQ(first.text, Text);
    EXPECT_TRUE(read(stored(1, u"NOTE"_s)).names.isEmpty());
    EXPECT_TRUE(read(stored(3, u"DOC"_s)).names.isEmpty());
    EXPECT_EQ(stored(2, u"DOC"_s), untouched);
}

TEST_F(CodingMaintenanceTest, ClearingStopsAfterTheCaseOnWhichStopWasAsked)
{
    const QString s1 = coding(u"Stress"_s, u"AAAAAAAAA"_s);
    addCase(1, document(Text, {{s1, 0, 5}}));
    addCase(1, document(Text, {{s1, 0, 5}}));
    // The callback runs when a case is done. At done = 1 it returns false, by which time the first
    // case has been cleared and stored, while the second keeps its coding.
    const CodingWalkResult result = ClearAllCodings(m_cases, nullptr, [](int done, int) { return done < 1; });
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.documents, 1);
    EXPECT_TRUE(read(stored(1, u"DOC"_s)).names.isEmpty());
    EXPECT_EQ(read(stored(2, u"DOC"_s)).names, QStringList{s1});
}

TEST_F(CodingMaintenanceTest, ADocumentThatCannotBeReadWholeLosesNothing)
{
    const QString name = coding(u"Stress"_s, u"AAAAAAAAA"_s);
    QByteArray broken = document(Text, {{name, 0, 5}});
    broken.chop(3);   // the closing braces are missing
    // The program's own bookmark groups are cut from the bytes: nothing else changes.
    QByteArray cut = broken;
    ASSERT_TRUE(RemoveCodingMarks(cut));
    // RTF holds the broken bar, byte A6, as the escape \'a6, so the expected start and end groups
    // are spelled that way. Taking exactly these groups out of the input must give the same bytes
    // as the function.
    EXPECT_EQ(cut, QByteArray(broken).replace("{\\*\\bkmkstart " + name.toLatin1().replace("\xA6", "\\'a6") + "}", "")
                       .replace("{\\*\\bkmkend " + name.toLatin1().replace("\xA6", "\\'a6") + "}", ""));
    EXPECT_FALSE(cut.contains("bkmk"));
    // A bookmark in another form needs the reader; a document it cannot read whole is never written back.
    QByteArray other = QByteArray(broken).replace("\\bkmkstart ", "\\bkmkstart\\bkmkcolf0 ");
    QByteArray rtf = other;
    // A false return has to go with untouched bytes, hence the comparison with the copy.
    EXPECT_FALSE(RemoveCodingMarks(rtf));
    EXPECT_EQ(rtf, other);
    EXPECT_FALSE(RemoveEmptyCodings(rtf));
}

TEST_F(CodingMaintenanceTest, MisplacedCodesAreEachCodeOnceSortedAndEmptyCodingsCounted)
{
    addCase(1, document(Text, {{coding(u"stress"_s, u"A"_s), 0, 5},      // known in another letter case
                               {coding(u"Lost"_s, u"B"_s), 6, 10},
                               {coding(u"Zeta"_s, u"C"_s), 12, 12},       // empty
                               {u"_Toc1"_s, 20, 25},                       // no coding
                               {u":45000&Tulip%^G"_s, 26, 30}}),           // no code before the ":"
            document(Text, {{coding(u"Anger"_s, u"D"_s), 0, 5}}));
    addCase(2, document(Text, {{coding(u"LOST"_s, u"E"_s), 0, 5}, {coding(u"Lost"_s, u"F"_s), 7, 7}}));
    // Known codes match without regard to case, so "stress" is covered by "Stress". Both blob
    // fields are scanned: "Anger" occurs in a NOTE alone.
    const MisplacedCodesScan scan = FindMisplacedCodes(m_cases, nullptr, {u"Stress"_s, u"Work"_s});
    EXPECT_TRUE(scan.ok);
    // "Lost" and "LOST" count as one code, shown in the spelling from case 1. "Zeta" is listed
    // although its coding is empty.
    EXPECT_EQ(scan.lostCodes, (QStringList{u"Anger"_s, u"Lost"_s, u"Zeta"_s}));
    // One is "Zeta" at 12 in case 1, the other "Lost" at 7 in case 2.
    EXPECT_EQ(scan.emptyCodings, 2);
    // A second scan with the codes known finds nothing.
    const MisplacedCodesScan again = FindMisplacedCodes(m_cases, nullptr, {u"STRESS"_s, u"anger"_s, u"lost"_s, u"zeta"_s});
    EXPECT_TRUE(again.lostCodes.isEmpty());
}

TEST_F(CodingMaintenanceTest, DeletingEmptyCodingsKeepsASameNamedCodingWithText)
{
    const QString same = coding(u"Stress"_s, u"AAAAAAAAA"_s);
    const QString other = coding(u"Work"_s, u"BBBBBBBBB"_s);
    // The empty coding comes first in the document and shares its name with one that holds text.
    addCase(1, document(Text, {{same, 2, 2}, {same, 6, 16}, {other, 18, 23}, {coding(u"Lone"_s, u"C"_s), 30, 30}}));
    addCase(1, document(Text, {{other, 0, 5}}));
    const QByteArray second = stored(2, u"DOC"_s);
    const CodingWalkResult result = DeleteEmptyCodings(m_cases);
    EXPECT_TRUE(result.ok);
    // The two are the mark at 2, which shares its name, and "Lone" at 30. The second case has no
    // empty coding, so it does not count as a document and its bytes stay equal.
    EXPECT_EQ(result.marks, 2);
    EXPECT_EQ(result.documents, 1);
    const Read first = read(stored(1, u"DOC"_s));
    EXPECT_EQ(first.names, (QStringList{same, other}));
    // Shows which of the two same-named marks survived; removal by name alone would have taken
    // this one too.
    EXPECT_EQ(first.texts.value(same), u"beta gamma"_s);
    EXPECT_EQ(first.text, Text);
    EXPECT_EQ(stored(2, u"DOC"_s), second);
}

TEST_F(CodingMaintenanceTest, ClearedDocumentsReadTheSameInAnOutsideReader)
{
    const QString unrtf = QStandardPaths::findExecutable(u"unrtf"_s);
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    // The second code contains a non-ASCII letter and a closing brace. The cut therefore has to
    // find the real end of the bookmark group and not stop at an escaped brace.
    const QByteArray before = document(Text, {{coding(u"Stress"_s, u"A"_s), 6, 16}, {coding(u"Caf\u00E9}"_s, u"B"_s), 0, 5}});
    QByteArray after = before;
    ASSERT_TRUE(RemoveCodingMarks(after));
    const auto plain = [&unrtf](const QByteArray &rtf) {
        QProcess process;
        process.start(unrtf, {u"--text"_s, u"--nopict"_s});
        process.write(rtf);
        // Signals the end of input, without which unrtf would go on waiting for more.
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(300000));
        QString text = QString::fromLatin1(process.readAllStandardOutput());
        // Drops what unrtf prints before its last dashed rule and collapses white space, so that
        // line wrapping cannot make the two texts differ.
        return text.mid(text.lastIndexOf(u"-----------------"_s)).simplified();
    };
    EXPECT_EQ(plain(after), plain(before));
    EXPECT_FALSE(after.contains("bkmkstart"));
}

TEST(RecoveredCodes, GoUnderOneRecoveredCategoryMadeOnlyWhenMissing)
{
    CodebookModel model;
    CodebookItem category;
    category.text = u"Alpha"_s;
    const int alpha = model.addItem(-1, category);
    CodebookItem code;
    code.text = u"Stress"_s;
    code.state = 2;
    (void)model.addItem(alpha, code);
    // The list holds codes without their categories: "Alpha" is missing from it.
    EXPECT_EQ(CodebookCodeNames(model), QStringList{u"Stress"_s});

    const QTime time(9, 5, 7);
    // The result counts added codes and leaves out the category, which this call creates as well.
    // The next call finds that category and adds one code to it.
    EXPECT_EQ(AddRecoveredCodes(model, {u"Anger"_s, u"Lost"_s}, u"Recovered"_s, u"Recovered code"_s, time), 2);
    EXPECT_EQ(AddRecoveredCodes(model, {u"Later"_s}, u"Recovered"_s, u"Recovered code"_s, time), 1);
    QStringList recovered;
    int categories = 0;
    for (int i = 0; i < model.count(); ++i) {
        const CodebookItem &item = model.item(i);
        // This test comes before the parent lookup, so the category itself never reaches the
        // lookup; i > 0 does the same for the first item, which has no parent.
        if (item.text == u"Recovered"_s) {
            ++categories;
            EXPECT_EQ(item.state, 0);
            EXPECT_EQ(model.level(i), 0);
        } else if (i > 0 && model.item(model.parent(i)).text == u"Recovered"_s) {
            recovered.append(item.text);
            EXPECT_EQ(item.state, 2);
            EXPECT_EQ(item.colour, WinColor(0x0000FF));
            EXPECT_EQ(item.columns[DescriptionColumn], u"Recovered code"_s);
            // Made from the time 09:05:07: "0-" and then hour, minute and second without leading
            // zeros.
            EXPECT_EQ(item.columns[CreationStampColumn], u"0-957"_s);
            EXPECT_TRUE(item.columns[KeywordsColumn].isEmpty());
        }
    }
    EXPECT_EQ(categories, 1);
    EXPECT_EQ(recovered, (QStringList{u"Anger"_s, u"Lost"_s, u"Later"_s}));
    EXPECT_EQ(AddRecoveredCodes(model, {}, u"Recovered"_s, u"Recovered code"_s, time), 0);
}

TEST(AreaCodings, OnlyTheAreaCodingLinesGo)
{
    const QStringList lines{u"12\t640\t420"_s, u"[1,2,3,4] Stress:45000&Tulip%^A"_s, u"; a note"_s,
                            u"[5,6,7,8] Work:45000&Tulip%^B"_s};
    // An area coding line is four bracketed numbers followed by a coding name. The tabbed line and
    // the note have no such form and keep their order.
    EXPECT_EQ(WithoutAreaCodings(lines), (QStringList{u"12\t640\t420"_s, u"; a note"_s}));
    EXPECT_EQ(WithoutAreaCodings({u"12\t640\t420"_s}), QStringList{u"12\t640\t420"_s});
}

} // namespace
