// A user formats a sample interview through Document > Format: a border around a paragraph and bullets
// on the two after it, saves and finds both again after reopening the project.

#include "sample_window_fixture.h"

#include "platform/richtext/paragraph_formats.h"
#include "platform/richtext/rtf_writer.h"

#include "window_parts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QDoubleSpinBox>
#include <QTextBlock>
#include <QTextList>

namespace {

using namespace SampleWindow;

// Drives the formatting dialogs through the main window's own actions and checks the result in the
// memo's document, first in place and then after a save, close and reopen. The helpers pick
// paragraphs by block number, select them and answer a dialog with Ok. Those numbers are taken
// once, before any formatting, and serve to the end, which works because the text is checked to be
// unchanged at each stage.
class FormatScenarioTest : public SampleWindowFixture
{
protected:
    // Chooses the items of Document > Format as the menu would show them, answering the dialog.
    void format(QAction *item, const QString &dialog, const std::function<void(QWidget *)> &choose)
    {
        // The signals stand in for opening the outer menu and then the inner one, so what listens
        // to them has run before the enabled states are read.
        Q_EMIT part<QMenu>(u"EditMenu"_s)->aboutToShow();
        Q_EMIT part<QMenu>(u"Format1"_s)->aboutToShow();
        ASSERT_TRUE(part<QMenu>(u"Format1"_s)->menuAction()->isEnabled());
        ASSERT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        bool answered = false;
        // Set up before the trigger, because a modal dialog can hold trigger() until it closes.
        WhenModal(dialog, [&](QWidget *shown) {
            choose(shown);
            keep(shown, dialog + u".png"_s);
            answered = true;
            shown->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        item->trigger();
        settle();
        // Without this a dialog that never appeared would go unnoticed. A failed ASSERT leaves
        // only this helper; the test itself runs on.
        ASSERT_TRUE(answered) << dialog.toStdString();
    }

    // The paragraphs of the document with some text, by their numbers.
    QList<int> textParagraphs() const
    {
        QList<int> numbers;
        const QTextDocument *document = part<TnrDBWPRichText>(u"TheMemo"_s)->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            // At least 21 characters after trimming, and not yet in a list. Skipped blocks still
            // count in the numbering, so neighbours in the result may be, say, 4 and 6.
            if (block.text().trimmed().size() > 20 && !block.textList())
                numbers.append(block.blockNumber());
        }
        return numbers;
    }

    // Both ends lie two characters inside their paragraphs, so a format has to reach whole
    // paragraphs from a partial selection. With first equal to last it is a bare cursor. Each
    // paragraph needs at least two characters, which textParagraphs() ensures.
    void selectParagraphs(int first, int last)
    {
        QTextDocument *document = part<TnrDBWPRichText>(u"TheMemo"_s)->document();
        QTextCursor cursor(document);
        cursor.setPosition(document->findBlockByNumber(first).position() + 2);
        cursor.setPosition(document->findBlockByNumber(last).position() + 2, QTextCursor::KeepAnchor);
        part<TnrDBWPRichText>(u"TheMemo"_s)->setTextCursor(cursor);
    }
};

TEST_F(FormatScenarioTest, ABorderAndBulletsAreSavedAndReadBack)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    auto *save1 = part<QAction>(u"Save1"_s);
    auto *border1 = part<QAction>(u"Border1"_s);
    ASSERT_FALSE(DataFile.isEmpty());
    QTextDocument *document = memo->document();
    const QList<int> paragraphs = textParagraphs();
    ASSERT_GE(paragraphs.size(), 3) << document->toPlainText().left(200).toStdString();
    const int record = DM->Table1.recordNumber();
    const QList<TextMark> marks = memo->Bookmarks();
    const QString text = document->toPlainText();
    // The starting state, without which the enabled Save further down would prove nothing.
    EXPECT_FALSE(save1->isEnabled());

    selectParagraphs(paragraphs.at(0), paragraphs.at(0));
    format(border1, u"BorderFormatDialog"_s, [](QWidget *dialog) {
        dialog->findChild<QPushButton *>(u"BoxButton"_s)->click();
        dialog->findChild<QComboBox *>(u"LineColour"_s)->setCurrentIndex(13);   // blue
        dialog->findChild<QDoubleSpinBox *>(u"LineWidth"_s)->setValue(1.5);
    });
    selectParagraphs(paragraphs.at(1), paragraphs.at(2));
    format(part<QAction>(u"Bullets1"_s), u"BulletsDialog"_s, [](QWidget *dialog) {
        dialog->findChild<QListWidget *>(u"StyleList"_s)->setCurrentRow(1);   // bullets
    });
    EXPECT_TRUE(save1->isEnabled()) << "a format change makes the project savable";
    EXPECT_EQ(memo->Bookmarks(), marks);
    EXPECT_EQ(document->toPlainText(), text);
    keep(&window, u"FormattedDocument.png"_s);

    // The Border dialog shows the border the paragraph has; Cancel changes nothing.
    selectParagraphs(paragraphs.at(0), paragraphs.at(0));
    // The RTF also holds the formatting, which a comparison of plain text would miss.
    const QByteArray formatted = WriteRtf(document);
    bool shown = false;
    WhenModal(u"BorderFormatDialog"_s, [&](QWidget *dialog) {
        EXPECT_TRUE(dialog->findChild<QCheckBox *>(u"TopSide"_s)->isChecked());
        EXPECT_TRUE(dialog->findChild<QCheckBox *>(u"RightSide"_s)->isChecked());
        EXPECT_EQ(dialog->findChild<QComboBox *>(u"LineColour"_s)->currentIndex(), 13);
        EXPECT_DOUBLE_EQ(dialog->findChild<QDoubleSpinBox *>(u"LineWidth"_s)->value(), 1.5);
        // Gives Cancel a change to discard; otherwise the comparison afterwards would pass even if
        // Cancel applied the dialog.
        dialog->findChild<QCheckBox *>(u"TopSide"_s)->setChecked(false);
        // Under a virtual display the screen shows the dialog over the formatted document.
        const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOT_DIR");
        if (!folder.isEmpty() && QGuiApplication::platformName() == u"xcb"_s) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            QTest::qWait(300);   // the X server draws the dialog; only for the picture
            QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(u"BorderDialogOverDocument.png"_s));
        }
        shown = true;
        static_cast<QDialog *>(dialog)->reject();
    });
    // Triggered directly, since format() would press Ok.
    border1->trigger();
    settle();
    EXPECT_TRUE(shown);
    EXPECT_EQ(WriteRtf(document), formatted);

    save1->trigger();
    settle();
    EXPECT_FALSE(save1->isEnabled()) << answerer.texts().join(u'|').toStdString();
    part<QAction>(u"Close1"_s)->trigger();
    settle();
    // Shows the project is really closed, so a filled DataFile later can only come from the
    // reopening.
    ASSERT_TRUE(DataFile.isEmpty());

    answerer.answerFiles({QStringList{m_sample}});
    part<QAction>(u"Open1"_s)->trigger();
    settle();
    ASSERT_FALSE(DataFile.isEmpty());
    window.MoveToRecord(record);
    settle();
    // Fetched again rather than relying on the pointer from before the close.
    document = memo->document();
    EXPECT_EQ(document->toPlainText(), text);
    EXPECT_EQ(memo->Bookmarks(), marks) << "every coding kept its place through the save";
    const ParagraphBorder border = BlockBorder(document->findBlockByNumber(paragraphs.at(0)).blockFormat());
    EXPECT_EQ(border.sides, int(BorderBox));
    // 1.5 points at 20 twips each make 30.
    EXPECT_EQ(border.widthTwips, 30);
    EXPECT_EQ(border.color, QColor(0, 0, 255));
    const QTextList *list = document->findBlockByNumber(paragraphs.at(1)).textList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc);
    // The same pointer means one shared list, not two lists of one item.
    EXPECT_EQ(document->findBlockByNumber(paragraphs.at(2)).textList(), list);
    // Blocks between the two are bulleted as well: numbers 4 and 6 give 6 - 4 + 1 = 3 items.
    EXPECT_EQ(list->count(), paragraphs.at(2) - paragraphs.at(1) + 1);
    EXPECT_EQ(BlockBorder(document->findBlockByNumber(paragraphs.at(1)).blockFormat()).sides, 0);
}

} // namespace
