/*
 * Checks how coded documents are cut into sentences, matched against a search expression, listed
 * as hits and found again in their text. The first tests call the sentence splitter, the range
 * overlap and the column order directly, without a table. The scan tests share a fixture: it
 * stores marked RTF documents in a temporary case table, runs a request over that table and
 * compares the cells, counters and locators of the result. Cases must be added before a run, and a
 * hit is resolved against a freshly loaded copy of its document. The last test moves locators
 * along while marks are inserted into a document in memory.
 */
#include "analysis/hit_columns.h"
#include "analysis/retrieval_hit_model.h"
#include "analysis/sentence_splitter.h"
#include "analysis/text_retrieval.h"
#include "analysis/text_units.h"

#include "platform/richtext/document_formats.h"
#include "platform/widgets/interface_translation.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "store/coding/coding_marks.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"

#include "support/qt_printers.h"
#include "support/state_scope.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// ---- Sentences ----

TEST(SplitSentence, CutsAtAStopFollowedByACapital)
{
    // The pieces are expected in text order. Blanks after a stop belong to no piece, while a line
    // break or a mark object stays at the head of the piece it begins.
    struct Case
    {
        const char *name;
        QString text;
        QStringList sentences;
    };
    const Case cases[] = {
        // The stop of "Dr." is the third character of the text: too early to end a sentence.
        {"dr_at_the_start", u"Dr. Smith arrived."_s, {u"Dr. Smith arrived."_s}},
        // Further in, a capital after the stop ends a sentence, an abbreviation too.
        {"dr_further_in", u"Then Dr. Smith arrived."_s, {u"Then Dr."_s, u"Smith arrived."_s}},
        {"small_letter_follows", u"e.g. the text"_s, {u"e.g. the text"_s}},
        {"two_characters", u"A."_s, {u"A."_s}},
        {"blanks_between_go", u"It rained.   We left!  Why? "_s, {u"It rained."_s, u"We left!"_s, u"Why?"_s}},
        {"line_break_ends", u"One line.\r\nsecond line"_s, {u"One line."_s, u"\r\nsecond line"_s}},
        {"mark_object_ends", u"Coded.\u0003 after"_s, {u"Coded."_s, u"\u0003 after"_s}},
        {"quote_after_stop", u"He said \"Go.\" Then left."_s, {u"He said \"Go.\" Then left."_s}},
        {"digit_after_stop", u"Version 3.5 is out."_s, {u"Version 3.5 is out."_s}},
        {"capital_is_the_last_character", u"Look here. A"_s, {u"Look here. A"_s}},
        {"no_letter_after", u"Count to ten. 123"_s, {u"Count to ten. 123"_s}},
        {"empty", QString(), {}},
    };
    for (const Case &c : cases) {
        QStringList cut;
        // SplitSentence takes the first sentence off the string it is given, so the loop ends only
        // because every call shortens rest. For "It rained.   We left!  Why? " three calls must
        // empty it: the blanks after a sentence go with it, the last one too, or a fourth,
        // unwanted piece would follow.
        QString rest = c.text;
        while (!rest.isEmpty())
            cut.append(SplitSentence(rest));
        EXPECT_EQ(cut, c.sentences) << c.name;
        // The spans are the same pieces, at their places in the text.
        QStringList spanned;
        // A span gives a start and a length into the uncut text, so mid() must yield the same
        // pieces although SplitSentence works on a shrinking string.
        for (const TextSpan &span : SentenceSpans(c.text))
            spanned.append(c.text.mid(span.start, span.size()));
        EXPECT_EQ(spanned, c.sentences) << c.name;
    }
}

// ---- Coded ranges ----

TEST(OverlapsCodedRange, MeetsOnlyRangesThatShareACharacter)
{
    // The unit covers positions 10 to 20 (end exclusive).
    struct Case
    {
        const char *name;
        CodedRange range;
        bool meets;
    };
    // Ranges are half open like the unit: {5, 10} ends before position 10 and shares nothing with
    // it, {5, 11} shares the character at 10. Likewise {19, 25} shares the character at 19, and
    // {20, 25} begins just past the unit.
    const Case cases[] = {
        {"ends_where_unit_starts", {5, 10}, false},
        {"starts_where_unit_ends", {20, 25}, false},
        {"covers_first_character", {5, 11}, true},
        {"covers_last_character", {19, 25}, true},
        {"inside", {12, 14}, true},
        {"same_span", {10, 20}, true},
        {"around", {0, 30}, true},
        {"same_start_longer", {10, 30}, true},
        {"far_away", {30, 40}, false},
    };
    // Ten characters for the ten positions from 10 to 20. With no mark object at either end, the
    // whole span counts as the unit's text.
    const QString text(10, u'x');
    for (const Case &c : cases)
        EXPECT_EQ(OverlapsCodedRange(10, 20, text, {c.range}), c.meets) << c.name;

    // Mark objects at the unit's ends are not its text: a coding that ends at the object after a start
    // object does not meet the unit.
    const QString framed = Marker::BookmarkEnd + QString(8, u'x') + Marker::BookmarkStart;
    // In framed the end object sits at 10, the letters at 11 to 18 and the start object at 19, so
    // the text proper runs from 11 to 19. {5, 11} and {19, 25} touch only an object; {5, 12}
    // reaches the letter at 11.
    EXPECT_FALSE(OverlapsCodedRange(10, 20, framed, {{5, 11}}));
    EXPECT_FALSE(OverlapsCodedRange(10, 20, framed, {{19, 25}}));
    EXPECT_TRUE(OverlapsCodedRange(10, 20, framed, {{5, 12}}));
}

// ---- Columns ----

TEST(HitColumnOrder, ShowsTheAskedTitlesInItsOrderAndFollowsMoves)
{
    HitColumnOrder order;
    const QStringList asked = UnitColumnKeys(RetrievalUnit::Paragraphs) + QStringList{u"AGE"_s};
    // The first list holds the checked variables, the second the available ones. CITY is available
    // but not checked, so it gets no column; AGE is appended behind the fixed titles.
    order.syncVariables({u"AGE"_s}, {u"AGE"_s, u"CITY"_s});
    EXPECT_EQ(order.shownColumns(asked),
              (QStringList{u"Case #"_s, u"Case"_s, u"Variable"_s, u"Paragraph"_s, u"Nb hits"_s, u"Text"_s, u"AGE"_s}));
    // The user drags "Case" behind "Text": the next run shows it there.
    order.moveAfter(u"Case"_s, u"Text"_s);
    EXPECT_EQ(order.shownColumns(asked),
              (QStringList{u"Case #"_s, u"Variable"_s, u"Paragraph"_s, u"Nb hits"_s, u"Text"_s, u"Case"_s, u"AGE"_s}));
    // A null title as the target puts the column in front of the others. The placeholder still
    // keeps the first place in entries(), which shownColumns() leaves out.
    order.moveAfter(u"AGE"_s, QString());
    EXPECT_EQ(order.shownColumns(asked).first(), u"AGE"_s);
    EXPECT_EQ(order.entries().first(), HitColumnOrder::Placeholder());
    // Unchecked, the variable goes; a kept order that lost a title gets it back.
    order.syncVariables({}, {u"AGE"_s, u"CITY"_s});
    EXPECT_FALSE(order.entries().contains(u"AGE"_s));
    order.setEntries({u"Text"_s, u"Case #"_s});
    EXPECT_EQ(order.entries().mid(0, 3), (QStringList{HitColumnOrder::Placeholder(), u"Text"_s, u"Case #"_s}));
    // Nine entries are the placeholder and the eight fixed titles, those of units not asked for
    // here, such as Sentence and Segment, included. AGE is not among them, since it was unchecked
    // above.
    EXPECT_EQ(order.entries().size(), 9);
    // AGE_2 was never passed to syncVariables and still counts as a variable's title, while the
    // mixed-case "Age" does not.
    EXPECT_TRUE(IsVariableTitle(u"AGE_2"_s));
    EXPECT_FALSE(IsVariableTitle(u"Age"_s));
    EXPECT_FALSE(IsVariableTitle(u"Case #"_s));
}

// The columns are kept by key whatever the interface language; the settings keep each language's titles,
// and an order that older versions wrote with another language's titles among them reads back as the
// first order, not with the titles both languages share in front.
TEST(HitColumnOrder, KeepsColumnsByKeyAcrossLanguagesAndReadsScrambledOrdersBackSound)
{
    // A failed ASSERT returns from the test at once. The guard puts English back on that path too,
    // so the tests that follow do not run with French or Polish titles.
    const auto english = qScopeGuard([] { InterfaceTranslation::Install(u"en"_s); });
    ASSERT_TRUE(InterfaceTranslation::Install(u"fr"_s));
    const QStringList sentence = UnitColumnKeys(RetrievalUnit::Sentence);
    const QStringList first = HitColumnOrder().entries();

    HitColumnOrder order;
    // The list names three columns by their French titles and leaves out the others. Missing
    // titles are no error: they are put in front, sorted by French title, so "Nb de résultats"
    // comes before "Phrase" and "Variable", and the three named ones follow in the order given.
    order.restoreShown({HitColumnOrder::Placeholder(), u"Texte"_s, u"Cas"_s, u"N\u00b0 de cas"_s});
    EXPECT_EQ(order.shownColumns(sentence),
              (QStringList{u"Nb hits"_s, u"Sentence"_s, u"Variable"_s, u"Text"_s, u"Case"_s, u"Case #"_s}))
        << "columns the kept order lacks first, by their French titles";
    ASSERT_TRUE(InterfaceTranslation::Install(u"pl"_s));
    EXPECT_EQ(order.shownColumns(UnitColumnKeys(RetrievalUnit::Sentence)).size(), 6) << "a switch loses no column";
    // shownEntries() gives the titles in the language now installed, but the order stays the one
    // made under French. Sorted anew in Polish, "Akapit" would come before "Liczba trafień".
    EXPECT_EQ(order.shownEntries().mid(1, 2), (QStringList{u"Liczba trafie\u0144"_s, u"Akapit"_s}));

    ASSERT_TRUE(InterfaceTranslation::Install(u"fr"_s));
    // All the English titles come first, then the French ones that differ from them. "Variable"
    // and "Segment" are spelled alike in both languages and appear once. Picking out only the
    // titles French knows would therefore pull these two to the front, so the whole list has to be
    // dropped for the first order.
    const QStringList scrambled{HitColumnOrder::Placeholder(), u"Case #"_s, u"Case"_s, u"Variable"_s, u"Paragraph"_s,
                                u"Sentence"_s, u"Segment"_s, u"Nb hits"_s, u"Text"_s, u"N\u00b0 de cas"_s, u"Cas"_s,
                                u"Paragraphe"_s, u"Phrase"_s, u"Nb de r\u00e9sultats"_s, u"Texte"_s};
    HitColumnOrder read;
    read.restoreShown(scrambled);
    EXPECT_EQ(read.entries(), first);
    // Under English, French titles in the English order are as foreign.
    ASSERT_TRUE(InterfaceTranslation::Install(u"en"_s));
    // One foreign title is enough to reject the list: "Variable" and "Text" are valid English
    // titles, yet their order is not taken over because "Texte" stands beside them.
    read.restoreShown({HitColumnOrder::Placeholder(), u"Texte"_s, u"Variable"_s, u"Text"_s});
    EXPECT_EQ(read.entries(), first);
}

// ---- The scan ----

struct Mark
{
    // The positions count characters of the plain text before any mark is in it, with to
    // exclusive. A "\n" counts as one position, as a paragraph's end does in the document.
    QString name;
    int from;
    int to;
};

// A document as the test writes it: paragraphs separated by "\n", marks over the text as it stands.
QByteArray DocumentRtf(const QString &text, QList<Mark> marks = {})
{
    RichTextDocument document;
    document.setPlainText(text);
    // Marks go in from the last to the first, because inserting one adds objects to the text and
    // shifts what follows. With marks at 3, 16 and 34, the one at 34 is inserted first and the
    // other two positions still hold. This works only for marks that do not overlap: {0, 30}
    // around {10, 20} would find its end moved by the inner mark's objects.
    std::sort(marks.begin(), marks.end(), [](const Mark &a, const Mark &b) { return a.from > b.from; });
    for (const Mark &mark : marks) {
        QTextCursor cursor(&document);
        cursor.setPosition(mark.from);
        cursor.setPosition(mark.to, QTextCursor::KeepAnchor);
        document.insertMark(cursor, MarkKind::Bookmark, mark.name);
    }
    return WriteRtf(&document);
}

// Only code, coder and id differ between the marks of these tests. The coder decides whose coding
// it is when other coders' codings are hidden, and the ids are kept distinct within a document.
QString MarkName(const QString &code, const QString &coder, const QString &id)
{
    return NewCodingMarkName(code, u"45000"_s, coder, id);
}

// Gives each test a new, empty case table with two document variables, DOC and NOTES. The helpers
// share m_table and its current record, so one that needs a certain case has to go to it first, as
// shown() does.
class TextRetrievalScan : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        DataFile = m_dir.filePath(u"TesseraProj.DBF"_s);
        QString error;
        // addCase() and request() refer to these field names. A failed ASSERT in SetUp keeps the
        // test body from running, so no test works on a table that did not open.
        ASSERT_TRUE(CreateTable(DataFile, u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;AGE,I,4,0,NULL;DOC,BINARY,10,0;NOTES,BINARY,10,0;"_s,
                                &error))
            << error.toStdString();
        ASSERT_TRUE(m_table.open(DataFile));
    }

    // Appends one case; cases are identified by record number, from 1 in the order they are added,
    // and R3C_N0 is left unset. An empty document is not written at all, which gives a case whose
    // variable holds nothing.
    void addCase(const QString &name, int age, const QByteArray &doc, const QByteArray &notes = QByteArray())
    {
        ASSERT_TRUE(m_table.append());
        ASSERT_TRUE(m_table.setValue(u"NAME"_s, name));
        ASSERT_TRUE(m_table.setValue(u"AGE"_s, age));
        if (!doc.isEmpty()) {
            ASSERT_TRUE(m_table.setBlob(m_table.fieldIndex(u"DOC"_s), doc));
        }
        if (!notes.isEmpty()) {
            ASSERT_TRUE(m_table.setBlob(m_table.fieldIndex(u"NOTES"_s), notes));
        }
        ASSERT_TRUE(m_table.post());
    }

    // Derives retrieveAll and the columns from the arguments once. A test that later changes the
    // expression or the unit must set retrieveAll or the columns itself: they do not follow. The
    // scan runs as the coder anna and looks in DOC only, unless the test names more documents.
    TextRetrievalRequest request(RetrievalUnit unit, const QString &expression) const
    {
        TextRetrievalRequest r;
        r.unit = unit;
        r.documents = {u"DOC"_s};
        r.expression = expression;
        r.retrieveAll = expression.isEmpty();
        r.columns = UnitColumnKeys(unit);
        r.coder = u"anna"_s;
        return r;
    }

    TextRetrievalResult run(const TextRetrievalRequest &r, const std::function<bool(int, int)> &progress = {})
    {
        // The name is read from the table's current record, so it is right only while the table
        // stands on the case being scanned.
        TableRetrievalCases cases(m_table, [this] { return m_table.asString(u"NAME"_s).trimmed(); });
        return RunTextRetrieval(r, cases, progress);
    }

    // The cells of one column of every hit.
    static QStringList column(const TextRetrievalRequest &r, const TextRetrievalResult &result, HitColumn which)
    {
        // Cells are stored in the order of the request's columns, so r must be the request that
        // produced the result. For a column it did not ask for, indexOf() gives -1 and value()
        // then returns empty strings instead of failing.
        const qsizetype at = r.columns.indexOf(HitColumnKey(which));
        QStringList cells;
        for (const RetrievalHit &hit : result.hits)
            cells.append(hit.cells.value(at));
        return cells;
    }

    // The document of a case as the main window would show it.
    std::unique_ptr<RichTextDocument> shown(int record, const QString &variable = u"DOC"_s)
    {
        // Loads a new copy on each call, marks included, and hands it to the caller. A test may
        // therefore edit it, as the paragraph test does, without changing the stored document.
        auto document = std::make_unique<RichTextDocument>();
        EXPECT_TRUE(m_table.gotoRecord(record));
        EXPECT_TRUE(LoadDocument(document.get(), m_table.blob(m_table.fieldIndex(variable)), DocumentFormat::Auto).ok);
        return document;
    }

    // Members are destroyed in reverse order: the table goes first, while the directory with its
    // file still exists, and m_state goes last.
    StateScope m_state;
    QTemporaryDir m_dir;
    DbfTable m_table;
};

TEST_F(TextRetrievalScan, ParagraphsAreFoundWithTheirHighlightedTextAndSelectedAgainExactly)
{
    addCase(u"Anna"_s, 30, DocumentRtf(u"Work was hard.\nWe talked about the weather.\nMore work, less pay."_s));
    addCase(u"Ben"_s, 40, DocumentRtf(u"Nothing here."_s));
    const TextRetrievalRequest r = request(RetrievalUnit::Paragraphs, u"work"_s);
    const TextRetrievalResult result = run(r);
    ASSERT_TRUE(result.prepared);
    ASSERT_EQ(result.hits.size(), 2);
    EXPECT_EQ(column(r, result, HitColumn::Text), (QStringList{u"<B>Work</B> was hard."_s, u"More <B>work</B>, less pay."_s}));
    EXPECT_EQ(column(r, result, HitColumn::Paragraph), (QStringList{u"1"_s, u"3"_s}));
    EXPECT_EQ(column(r, result, HitColumn::Case), (QStringList{u"Anna"_s, u"Anna"_s}));
    EXPECT_EQ(column(r, result, HitColumn::HitCount), (QStringList{u"1"_s, u"1"_s}));
    // A paragraph's locator names the record, the variable and the paragraph counted from 1,
    // separated by tabs.
    EXPECT_EQ(HitLocatorText(result.hits.at(1).locator), u"1\tDOC\t3"_s);
    // Ben's document cannot hold "work": it was never read.
    EXPECT_EQ(result.documentsRead, 1);
    EXPECT_EQ(result.casesRead, 2);

    const auto document = shown(1);
    const std::optional<HitSpan> span = ResolveHitSpan(document.get(), result.hits.at(1));
    ASSERT_TRUE(span.has_value());
    EXPECT_EQ(PlainTextOfRange(document.get(), span->from, span->to), u"More work, less pay."_s);

    // Once the paragraph is edited the hit is not found, rather than some other text selected.
    QTextCursor cursor(document->findBlockByNumber(2));
    // Block 2 is paragraph 3, since blocks count from 0. The paragraph is still there but its text
    // differs from the hit's. The next check removes the paragraph altogether, and the search must
    // then come back empty too.
    cursor.insertText(u"No "_s);
    EXPECT_FALSE(ResolveHitSpan(document.get(), result.hits.at(1)).has_value());
    document->setPlainText(u"Work was hard."_s);
    EXPECT_FALSE(ResolveHitSpan(document.get(), result.hits.at(1)).has_value());
}

// A hit holds its unit's text once, in the cell that shows it marked; a text with markup of its own keeps
// its plain copy. Either is found again in its document, also once the list's columns are moved.
TEST_F(TextRetrievalScan, AHitHoldsItsTextOnceAndIsFoundAgainAfterItsColumnsMove)
{
    addCase(u"Anna"_s, 30, DocumentRtf(u"Plain work here.\nA <B> tag beside work.\nNo match."_s));
    const TextRetrievalRequest r = request(RetrievalUnit::Paragraphs, u"work"_s);
    const TextRetrievalResult result = run(r);
    ASSERT_EQ(result.hits.size(), 2);
    const RetrievalHit &plain = result.hits.at(0);
    EXPECT_EQ(plain.unitText(), u"Plain work here."_s);
    EXPECT_TRUE(plain.text.isEmpty()) << "the paragraph is held twice";
    EXPECT_EQ(plain.cells.value(plain.markedCell), u"Plain <B>work</B> here."_s);
    // This paragraph has a "<B>" of its own. Taking the tags out of the marked cell would remove
    // that one as well, so the plain text cannot be won back from the cell.
    EXPECT_EQ(result.hits.at(1).unitText(), u"A <B> tag beside work."_s);

    RetrievalHitModel model;
    model.reset(r.columns, result.hits);
    QStringList reversed = r.columns;
    // Reversing the columns moves the Text cell. markedCell has to move with it, or unitText()
    // would read another column's cell and the hit would no longer match its paragraph.
    std::reverse(reversed.begin(), reversed.end());
    model.reorderColumns(reversed);
    const auto document = shown(1);
    for (int row = 0; row < model.hitCount(); ++row) {
        EXPECT_EQ(model.hit(row).unitText(), result.hits.at(row).unitText()) << row;
        EXPECT_TRUE(ResolveHitSpan(document.get(), model.hit(row)).has_value()) << row;
    }
}

TEST_F(TextRetrievalScan, SentenceSpansAreExactAlsoLateInALongParagraphWithMarksAndBlanks)
{
    // Blanks between the sentences and coding marks inside them: the spans must still be exact.
    QString paragraph;
    for (int i = 0; i < 40; ++i)
        paragraph += u"Sentence number %1 is filler.    "_s.arg(i);
    paragraph += u"The last one mentions work.  "_s;
    const int workAt = int(paragraph.indexOf(u"work"_s));
    const QString text = u"Short.\n"_s + paragraph;
    const int offset = 7;   // the first paragraph and its end
    // A filler with a one-digit number has 28 characters and four blanks, so the second starts at
    // 32 and ends at 60. The first mark thus begins inside sentence one and ends with sentence
    // two. Its objects shift everything behind it, so a span computed from the plain text alone
    // would miss the last sentence.
    addCase(u"Anna"_s, 30,
            DocumentRtf(text, {{MarkName(u"Filler"_s, u"anna"_s, u"^AAAAAAAA1"_s), offset + 5, offset + 60},
                               {MarkName(u"Job"_s, u"anna"_s, u"^AAAAAAAA2"_s), offset + workAt, offset + workAt + 4}}));
    const TextRetrievalRequest r = request(RetrievalUnit::Sentence, u"work"_s);
    const TextRetrievalResult result = run(r);
    ASSERT_EQ(result.hits.size(), 1);
    const RetrievalHit &hit = result.hits.first();
    EXPECT_EQ(hit.unitText(), u"The last one mentions work."_s);
    // "Short." is sentence 1 (counted though never searched), then 40 fillers.
    EXPECT_EQ(column(r, result, HitColumn::Sentence), QStringList{u"42"_s});
    EXPECT_EQ(hit.locator.paragraph, 2);

    const auto document = shown(1);
    const std::optional<HitSpan> span = ResolveHitSpan(document.get(), hit);
    ASSERT_TRUE(span.has_value());
    // The sentence has 27 characters, and the two mark objects make the located length 29. The
    // length counts positions in the document, not the characters of unitText().
    EXPECT_EQ(span->to - span->from, hit.locator.length);
    // The span holds the sentence and the two objects of the mark inside it, nothing more.
    EXPECT_EQ(PlainTextOfRange(document.get(), span->from, span->to),
              u"The last one mentions "_s + Marker::BookmarkStart + u"work"_s + Marker::BookmarkEnd + u"."_s);
}

TEST_F(TextRetrievalScan, DocumentsCountATermOncePerVariable)
{
    addCase(u"Anna"_s, 30, DocumentRtf(u"Peace and war.\nWar again."_s), DocumentRtf(u"No war here."_s));
    addCase(u"Ben"_s, 40, DocumentRtf(u"Peace only."_s), DocumentRtf(u"Calm."_s));
    TextRetrievalRequest r = request(RetrievalUnit::Documents, u"war"_s);
    r.documents = {u"DOC"_s, u"NOTES"_s};
    r.columns = UnitColumnKeys(RetrievalUnit::Documents) + QStringList{u"AGE"_s};
    // This is the only scan that asks for a project variable, AGE, as a column, and the variable
    // structure is loaded before it runs.
    ASSERT_TRUE(LoadVarStructure(m_table));
    const TextRetrievalResult result = run(r);
    ASSERT_EQ(result.hits.size(), 1);
    EXPECT_EQ(HitLocatorText(result.hits.first().locator), u"1"_s);
    // "war" stands twice in Anna's DOC and once in her NOTES, but the count is 2: one for each
    // variable that holds it. A document hit is located by its record alone, as one hit covers
    // both variables.
    EXPECT_EQ(result.hits.first().cells, (QStringList{u"1"_s, u"Anna"_s, u"2"_s, u"30"_s}));

    // Two terms in two variables: each term counts per variable that holds it.
    r.expression = u"war OR peace"_s;
    // Anna's DOC holds both terms and her NOTES one, which makes 3; Ben has only "peace" in DOC,
    // which makes 1.
    const TextRetrievalResult both = run(r);
    EXPECT_EQ(column(r, both, HitColumn::HitCount), (QStringList{u"3"_s, u"1"_s}));
}

TEST_F(TextRetrievalScan, AndReadsOnlyDocumentsThatMayHoldEveryTermButADocumentsUnitJoinsItsVariables)
{
    addCase(u"Anna"_s, 30, DocumentRtf(u"Peace came.\nWar and peace."_s), DocumentRtf(u"Calm."_s));
    addCase(u"Ben"_s, 40, DocumentRtf(u"Peace only, no fighting."_s), DocumentRtf(u"War in the notes."_s));
    addCase(u"Cleo"_s, 50, DocumentRtf(u"War here.\nPeace there."_s));
    TextRetrievalRequest r = request(RetrievalUnit::Paragraphs, u"war AND peace"_s);
    r.documents = {u"DOC"_s, u"NOTES"_s};
    TextRetrievalResult result = run(r);
    EXPECT_EQ(column(r, result, HitColumn::Text), QStringList{u"<B>War</B> and <B>peace</B>."_s});
    // Ben's documents each hold one term only: neither is read. Cleo's holds both, in two paragraphs.
    EXPECT_EQ(result.documentsRead, 2);
    // With alternatives, a document is worth reading if it may satisfy both sides. Ben's NOTES
    // qualify through "war" and "notes" in one paragraph, Anna's DOC through "War and peace.";
    // Cleo's two terms still stand in separate paragraphs.
    r.expression = u"(war OR calm) AND (peace OR notes)"_s;
    result = run(r);
    EXPECT_EQ(column(r, result, HitColumn::Case), (QStringList{u"Anna"_s, u"Ben"_s}));

    // A document unit counts the terms of all its variables: Ben holds both, one in each.
    r = request(RetrievalUnit::Documents, u"war AND peace"_s);
    r.documents = {u"DOC"_s, u"NOTES"_s};
    result = run(r);
    EXPECT_EQ(column(r, result, HitColumn::Case), (QStringList{u"Anna"_s, u"Ben"_s, u"Cleo"_s}));
}

TEST_F(TextRetrievalScan, UncodedOnlySkipsUnitsWithTheCodersCodingsButNotAnotherCodersHiddenOnes)
{
    // "work" starts at 19 in the first paragraph. That paragraph and its end take 25 positions,
    // and "work" is 20 further into the second, hence 45.
    const QString text = u"First paragraph of work.\nSecond paragraph of work.\nThird paragraph of work."_s;
    // "work" of paragraph 1 coded by anna, paragraph 2 by ben; ben's codings are hidden from anna.
    addCase(u"Anna"_s, 30, DocumentRtf(text, {{MarkName(u"Job"_s, u"anna"_s, u"^AAAAAAAA1"_s), 19, 23},
                                              {MarkName(u"Job"_s, u"ben"_s, u"^AAAAAAAA2"_s), 45, 49}}));
    TextRetrievalRequest r = request(RetrievalUnit::Paragraphs, u"work"_s);
    r.uncodedOnly = true;
    r.viewOtherCodings = false;
    EXPECT_EQ(column(r, run(r), HitColumn::Paragraph), (QStringList{u"2"_s, u"3"_s}));
    r.viewOtherCodings = true;
    EXPECT_EQ(column(r, run(r), HitColumn::Paragraph), QStringList{u"3"_s});
    // Sentences: the same rule for each sentence.
    r.unit = RetrievalUnit::Sentence;
    // The columns must change with the unit: the paragraph columns include no Sentence, and
    // column() would return empty cells.
    r.columns = UnitColumnKeys(RetrievalUnit::Sentence);
    r.viewOtherCodings = false;
    EXPECT_EQ(column(r, run(r), HitColumn::Sentence), (QStringList{u"2"_s, u"3"_s}));
}

TEST_F(TextRetrievalScan, CodedSegmentsOfTheSelectedCodesShowTheirCode)
{
    const QString text = u"We argued about pay and about the hours."_s;
    addCase(u"Anna"_s, 30, DocumentRtf(text, {{MarkName(u"Pay"_s, u"anna"_s, u"^AAAAAAAA1"_s), 16, 19},
                                              {MarkName(u"Hours"_s, u"anna"_s, u"^AAAAAAAA2"_s), 34, 39},
                                              {MarkName(u"Conflict"_s, u"ben"_s, u"^AAAAAAAA3"_s), 3, 9}}));
    TextRetrievalRequest r = request(RetrievalUnit::CodedSegments, QString());
    // Segments come in text order, at 3, 16 and 34, not in the order in which the marks are listed
    // above.
    EXPECT_EQ(column(r, run(r), HitColumn::Segment), (QStringList{u"Conflict"_s, u"Pay"_s, u"Hours"_s}));
    r.selectedCodesOnly = true;
    // Codes are compared without regard to case, and the order of the selection has no influence
    // on the order of the hits.
    r.selectedCodes = {u"HOURS"_s, u"pay"_s};
    const TextRetrievalResult result = run(r);
    EXPECT_EQ(column(r, result, HitColumn::Segment), (QStringList{u"Pay"_s, u"Hours"_s}));
    EXPECT_EQ(column(r, result, HitColumn::Text), (QStringList{u"pay"_s, u"hours"_s}));
    const auto document = shown(1);
    const std::optional<HitSpan> span = ResolveHitSpan(document.get(), result.hits.at(1));
    ASSERT_TRUE(span.has_value());
    EXPECT_EQ(PlainTextOfRange(document.get(), span->from, span->to), u"hours"_s);
    // Searching inside the segments.
    r.retrieveAll = false;
    r.expression = u"hour*"_s;
    EXPECT_EQ(column(r, run(r), HitColumn::Text), QStringList{u"<B>hours</B>"_s});
}

TEST_F(TextRetrievalScan, RetrieveAllListsEveryNonEmptyUnitAndIgnoresALeftoverExpression)
{
    addCase(u"Anna"_s, 30, DocumentRtf(u"One.\n   \nTwo."_s));
    addCase(u"Ben"_s, 40, QByteArray());
    TextRetrievalRequest r = request(RetrievalUnit::Paragraphs, QString());
    // The expression could not be prepared if it were read, so a prepared result shows that it was
    // left alone. Nothing is searched, so the hit counts are 0. The paragraph of blanks and Ben's
    // missing document give no unit.
    r.expression = u"@NOSUCHCATEGORY AND (("_s;
    const TextRetrievalResult result = run(r);
    ASSERT_TRUE(result.prepared);
    EXPECT_EQ(column(r, result, HitColumn::Text), (QStringList{u"One."_s, u"Two."_s}));
    EXPECT_EQ(column(r, result, HitColumn::HitCount), (QStringList{u"0"_s, u"0"_s}));
}

TEST_F(TextRetrievalScan, AnExpressionThatCannotBeReadReadsNoCase)
{
    addCase(u"Anna"_s, 30, DocumentRtf(u"Work."_s));
    // An unclosed bracket and an unknown category both fail in preparation. The error is set
    // before the first case is touched, so casesRead stays 0.
    for (const QString &expression : {u"(work"_s, u"@NOSUCHCATEGORY"_s}) {
        const TextRetrievalResult result = run(request(RetrievalUnit::Paragraphs, expression));
        EXPECT_FALSE(result.prepared) << expression.toStdString();
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(result.casesRead, 0);
        EXPECT_TRUE(result.hits.isEmpty());
    }
}

TEST_F(TextRetrievalScan, OptionsAndNotDecideUnits)
{
    addCase(u"Anna"_s, 30, DocumentRtf(u"WORK is here.\nworking late.\nNothing else."_s));
    TextRetrievalRequest r = request(RetrievalUnit::Paragraphs, u"work"_s);
    // Whole words are on at first: "working" does not match "work", and "WORK" does because case
    // is ignored. Case is reset before whole words are turned off, so each run differs from the
    // first in one option.
    EXPECT_EQ(column(r, run(r), HitColumn::Paragraph), QStringList{u"1"_s});
    r.options.caseSensitive = true;
    EXPECT_TRUE(run(r).hits.isEmpty());
    r.options.caseSensitive = false;
    r.options.wholeWords = false;
    EXPECT_EQ(column(r, run(r), HitColumn::Paragraph), (QStringList{u"1"_s, u"2"_s}));
    // A NOT reads every document: a unit may match without any term.
    addCase(u"Ben"_s, 40, DocumentRtf(u"Calm day."_s));
    // A new request brings the options back to their defaults. "work*" covers both "WORK" and
    // "working", which leaves the third paragraph and Ben's only one.
    r = request(RetrievalUnit::Paragraphs, u"NOT work*"_s);
    const TextRetrievalResult result = run(r);
    EXPECT_EQ(result.documentsRead, 2);
    EXPECT_EQ(column(r, result, HitColumn::Text), (QStringList{u"Nothing else."_s, u"Calm day."_s}));
}

TEST_F(TextRetrievalScan, StoppingKeepsTheHitsFoundSoFar)
{
    for (int i = 0; i < 5; ++i)
        addCase(u"Case %1"_s.arg(i), 30, DocumentRtf(u"Work at %1."_s.arg(i)));
    const TextRetrievalRequest r = request(RetrievalUnit::Paragraphs, u"work"_s);
    // Returning false ends the scan. The callback agrees up to 2 and refuses at 3, when three of
    // the five cases have been read; their hits stay in the result.
    const TextRetrievalResult result = run(r, [](int done, int total) {
        EXPECT_EQ(total, 5);
        return done < 3;
    });
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.hits.size(), 3);
    EXPECT_EQ(result.casesRead, 3);
}

} // namespace

namespace {

TEST(LocatorAfterMarks, SentencesFollowTheirTextWhenHitsOfTheirParagraphAreCoded)
{
    RichTextDocument document;
    document.setPlainText(u"Intro.\nFirst one here.  Second one here. Third one here."_s);
    std::vector<int> positions;
    const QTextBlock block = document.findBlockByNumber(1);
    // positions maps each character of the unit text to its place in the document. The locator
    // needs document positions, here relative to the start of the paragraph, while the sentence
    // spans count in the unit text.
    const QString text = ParagraphUnitText(block, &positions);
    QList<RetrievalHit> hits;
    for (const TextSpan &span : SentenceSpans(text)) {
        RetrievalHit hit;
        hit.text = text.mid(span.start, span.size());
        const int from = positions[size_t(span.start)];
        hit.locator = {RetrievalUnit::Sentence, 1, u"DOC"_s, 2, from - block.position(), int(span.size()), {}};
        hits.append(hit);
    }
    // The sentences start at 0, 17 and 34 within their paragraph.
    ASSERT_EQ(hits.size(), 3);
    // The second sentence is coded, then the first; every hit is found again after each coding.
    for (const int coded : {1, 0}) {
        const std::optional<HitSpan> span = ResolveHitSpan(&document, hits.at(coded));
        ASSERT_TRUE(span.has_value());
        // arg() replaces only "%1"; the "%" before "^" is part of the name. The two marks
        // therefore get names ending in 1 and 0 and stay distinct.
        const QList<MarkPlacement> placements{{span->from, span->to, u"Code:1&anna%^AAAAAAAA%1"_s.arg(coded)}};
        QList<HitLocator> moved;
        // The new locators must be computed before insertMarks(), because the placements and the
        // old locators are positions in the document as it stands now. The third sentence moves
        // from 34 to 36 with the first coding and to 38 with the second.
        for (const RetrievalHit &hit : std::as_const(hits))
            moved.append(LocatorAfterMarks(&document, hit.locator, placements));
        document.insertMarks(MarkKind::Bookmark, placements);
        for (qsizetype i = 0; i < hits.size(); ++i) {
            // Only the sentences behind the coded one must fail with their old locators, since the
            // two inserted objects have shifted them. For the coded sentence and those before it,
            // nothing is asserted here.
            EXPECT_FALSE(ResolveHitSpan(&document, hits.at(i)).has_value() && i > coded) << "unmoved " << i;
            hits[i].locator = moved.at(i);
            EXPECT_TRUE(ResolveHitSpan(&document, hits.at(i)).has_value()) << "after coding " << coded << ", hit " << i;
        }
    }
    // Coded twice, the first sentence lies inside its mark: its span is the coded text.
    const std::optional<HitSpan> first = ResolveHitSpan(&document, hits.at(0));
    ASSERT_TRUE(first.has_value());
    // The expected text has no mark objects in it, so the locator has stepped over the start
    // object: the sentence that began at 0 now runs from 1 to 16.
    EXPECT_EQ(PlainTextOfRange(&document, first->from, first->to), u"First one here."_s);
}

} // namespace
