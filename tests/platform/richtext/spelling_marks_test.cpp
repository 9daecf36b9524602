#include "platform/richtext/editor/spelling_marks.h"

#include "platform/richtext/editor/editor_text.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/spell/spell_checking.h"
#include "richtext_test_support.h"

#include <QCoreApplication>
#include <QImage>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const SpellDictionary &English()
{
    SpellChecking::instance().setLanguage(u"en"_s);
    const SpellDictionary *dictionary = SpellChecking::instance().waitForDictionary();
    EXPECT_NE(dictionary, nullptr);
    return *dictionary;
}

QStringList Texts(const QList<SpellingWord> &words)
{
    QStringList texts;
    for (const SpellingWord &word : words)
        texts.append(word.text);
    return texts;
}

TEST(SpellingWords, ACodingsObjectsAtTheEdgesStayOutsideTheWordAndInsideItJoinIt)
{
    RichTextDocument document;
    // "wrod" coded whole; "here" with a coding that starts inside it; an address and a hidden text.
    BuildDocument(&document, u"The [A>wrod<A] is he[B>re now<B] see www.exmple.com{v:hiddn}."_s);
    const QList<SpellingWord> words = ParagraphWords(document.begin());
    EXPECT_EQ(Texts(words), (QStringList{u"The"_s, u"wrod"_s, u"is"_s, u"here"_s, u"now"_s, u"see"_s}));
    const TextMark coded = document.marks().at(0);
    EXPECT_EQ(words.at(1).start, coded.textStart());
    EXPECT_EQ(words.at(1).end, coded.endPos);
    // The start object of B lies inside "here", which spans it.
    EXPECT_EQ(words.at(3).end - words.at(3).start, 5);
}

TEST(SpellingWords, TheNextMisspeltWordFromAPlaceWrapsAndPassesIgnoredWords)
{
    const SpellDictionary &dictionary = English();
    RichTextDocument document;
    BuildDocument(&document, u"Frist line.|A secnd line with [A>qick<A] words.|Thrd."_s);
    const auto at = [&](int from, const QSet<QString> &ignored, bool wrap) {
        const auto word = NextMisspeltWord(&document, from, dictionary, ignored, wrap);
        return word ? word->text : QString();
    };
    EXPECT_EQ(at(0, {}, false), u"Frist"_s);
    const int second = document.findBlockByNumber(1).position();
    EXPECT_EQ(at(second, {}, false), u"secnd"_s);
    EXPECT_EQ(at(second, {u"secnd"_s, u"qick"_s}, false), u"Thrd"_s);
    EXPECT_EQ(at(document.findBlockByNumber(2).position() + 2, {}, false), QString());
    EXPECT_EQ(at(document.findBlockByNumber(2).position() + 2, {}, true), u"Frist"_s);
    EXPECT_EQ(at(0, {u"Frist"_s, u"secnd"_s, u"qick"_s, u"Thrd"_s}, true), QString());
}

// The red of the marks in a picture of the editor's view.
int RedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            count += colour.red() > 150 && colour.green() < 90 && colour.blue() < 90;
        }
    }
    return count;
}

// The view painted until the words met were asked about (each paint hands new words to the idle check).
QImage Painted(TnrDBWPRichText &editor)
{
    QImage image;
    for (int round = 0; round < 6; ++round) {
        QCoreApplication::processEvents();
        image = editor.viewport()->grab().toImage();
    }
    return image;
}

TEST(SpellingMarks, AreDrawnUnderUnknownWordsOnlyAndNeverReachTheDocument)
{
    (void)English();
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs24 A sentence with a "
                           "{\\*\\bkmkstart Code:1}mispeled{\\*\\bkmkend Code:1} word in it.\\par "
                           "Room 12b, NATO, anna@example.org.\\par}";
    TnrDBWPRichText editor;
    editor.resize(500, 200);
    editor.show();
    ASSERT_TRUE(editor.LoadData(rtf).ok);
    const QByteArray stored = editor.SaveData();
    const QString text = EditorPlainText(&editor);
    const QList<TextMark> marks = editor.Bookmarks();

    const QImage plain = Painted(editor);
    EXPECT_EQ(RedPixels(plain), 0);
    editor.SetSpellingMarks(true);
    const QImage marked = Painted(editor);
    EXPECT_GT(RedPixels(marked), 10);
    // The red is under the misspelt word, in its line.
    const QTextBlock first = editor.document()->begin();
    const QRect line = editor.cursorRect(QTextCursor(first)).adjusted(0, 0, 0, 6);
    EXPECT_EQ(RedPixels(marked.copy(QRect(0, line.bottom() + 1, marked.width(), marked.height()))), 0)
        << "the words of the second line are all left out or known";

    // Drawn, never stored: the document, what is saved, its text and its codings are as before, nothing
    // was done that undo would take back, and no format carries an underline.
    EXPECT_EQ(editor.SaveData(), stored);
    EXPECT_EQ(EditorPlainText(&editor), text);
    EXPECT_EQ(editor.Bookmarks(), marks);
    EXPECT_FALSE(editor.document()->isModified());
    EXPECT_FALSE(editor.document()->isUndoAvailable());
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            EXPECT_EQ(it.fragment().charFormat().underlineStyle(), QTextCharFormat::NoUnderline);
        for (const QTextLayout::FormatRange &range : block.layout()->formats())
            EXPECT_EQ(range.format.underlineStyle(), QTextCharFormat::NoUnderline);
    }

    // Turned off for the program, they go.
    SpellChecking::instance().setMarksShown(false);
    EXPECT_EQ(RedPixels(Painted(editor)), 0);
    SpellChecking::instance().setMarksShown(true);
    EXPECT_GT(RedPixels(Painted(editor)), 10);
}

} // namespace
