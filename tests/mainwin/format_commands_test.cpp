// Document > Format over a coded document: every dialog changes formats, never a coding, as one undo
// step, and only while the document may be edited.

#include "coding_window_fixture.h"

#include "mainwin/window/document_controller.h"
#include "mainwin/forms/border_format_dialog.h"
#include "mainwin/forms/bullets_dialog.h"
#include "mainwin/forms/font_format_dialog.h"
#include "mainwin/forms/paragraph_format_dialog.h"
#include "mainwin/forms/tab_stops_dialog.h"
#include "platform/richtext/paragraph_formats.h"
#include "support/modal_windows.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QTextList>

namespace {

using namespace CodingFixture;

// Counts paragraphs from zero; an index past the end gives an invalid block. The checks pass 0 to
// 2, which the test's assertion of three blocks covers.
QTextBlock BlockAt(const QTextDocument *document, int index)
{
    return document->findBlockByNumber(index);
}

// One row of the table: choose runs while the dialog is open, check runs after it was accepted and
// before the undo.
struct FormatCommand {
    const char *name;
    QString action;                                        // the command's object name
    QString dialog;
    std::function<void(QWidget *)> choose;                 // sets the dialog's controls
    std::function<void(const QTextDocument *)> check;      // the format the document got
};

// Runs the same steps for each row, so a new dialog needs only a new FormatCommand. The coded
// document has marks across and inside paragraphs, where a format change could split or move them.
class FormatCommandsTest : public CodingWindowFixture, public testing::WithParamInterface<FormatCommand>
{
protected:
    // Three paragraphs; one coding runs from the first into the third, one lies inside the second.
    TMain &openCoded()
    {
        // Offsets count plain text with its line breaks. The second paragraph starts at 23 and the
        // third at 42, so 6 to 50 runs from "paragraph" to "Third de", and 30 to 40 is "beta
        // gamma" without its full stop.
        buildPackage(u"First paragraph alpha.\nSecond beta gamma.\nThird delta epsilon."_s,
                     {{mark(u"Stress"_s, u"1"_s), 6, 50}, {mark(u"Hours"_s, u"2"_s), 30, 40}});
        TMain &window = open();
        // Set before the test writes its baseline RTF, so that both sides of the later comparison
        // have the same default font.
        memo()->document()->setDefaultFont(QFont(u"DejaVu Sans"_s, 10));
        return window;
    }
};

TEST_P(FormatCommandsTest, ChangesFormatsOnlyAsOneUndoStep)
{
    openCoded();
    QTextDocument *document = memo()->document();
    ASSERT_EQ(document->blockCount(), 3);
    const QList<TextMark> marks = memo()->Bookmarks();
    ASSERT_EQ(marks.size(), 2);
    const QString text = document->toPlainText();
    // The whole document as RTF, taken before the command. Comparing it after the undo also
    // catches a format left behind, which the plain text and the marks would not show.
    const QByteArray before = WriteRtf(document);
    // The 62 plain characters, four mark objects and the closing paragraph separator give a
    // characterCount of 67. The selection thus ends at 63 and leaves "on." out, so the first and
    // third paragraphs are only partly selected.
    select(3, document->characterCount() - 4);   // from the first paragraph into the third, over both codings
    // The test never opens the menu, so it emits the signal itself before it reads whether the
    // command is enabled.
    Q_EMIT part<QMenu>(u"Format1"_s)->aboutToShow();
    QAction *command = action(GetParam().action);
    ASSERT_TRUE(command->isEnabled());

    bool answered = false;
    // Registered before the trigger, because the handler has to work the dialog while it is open.
    // It sets the controls and then accepts.
    WhenModal(GetParam().dialog, [&answered](QWidget *dialog) {
        GetParam().choose(dialog);
        // With the variable set, each dialog is saved as a picture named after it, once its
        // controls are set and before it closes. Unset or empty, nothing is written.
        if (const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOT_DIR"); !folder.isEmpty())
            dialog->grab().save(QDir(folder).filePath(GetParam().dialog + u".png"_s));
        answered = true;
        static_cast<QDialog *>(dialog)->accept();
    });
    command->trigger();
    settle();
    // Without this a dialog that never appeared would surface only as a puzzling format mismatch
    // below.
    ASSERT_TRUE(answered);

    GetParam().check(document);
    EXPECT_EQ(memo()->Bookmarks(), marks) << "no coding moved, grew, shrank or went";
    EXPECT_EQ(document->toPlainText(), text);
    EXPECT_TRUE(ProjectModified);
    EXPECT_TRUE(action(u"Save1"_s)->isEnabled());
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();

    // Exactly one undo: a command that left two steps would still differ from the baseline here.
    document->undo();
    EXPECT_EQ(WriteRtf(document), before) << "one undo takes the whole change back";
    EXPECT_EQ(memo()->Bookmarks(), marks);
}

INSTANTIATE_TEST_SUITE_P(Format, FormatCommandsTest, testing::Values(
    FormatCommand{"Font", u"FontEdit"_s, u"FontFormatDialog"_s,
        [](QWidget *dialog) {
            dialog->findChild<QCheckBox *>(u"Bold"_s)->setChecked(true);
            dialog->findChild<QDoubleSpinBox *>(u"FontSize"_s)->setValue(16);
        },
        [](const QTextDocument *document) {
            // A cursor without a selection reports the format of the character before it, so
            // position 10 reads character 9, inside the selection, and position 2 reads character
            // 1, ahead of its start at 3. The const_cast is there because QTextCursor takes a
            // non-const document; the cursor only reads.
            const auto formatAt = [document](int position) {
                QTextCursor cursor(const_cast<QTextDocument *>(document));
                cursor.setPosition(position);
                return cursor.charFormat();
            };
            EXPECT_EQ(formatAt(10).fontWeight(), QFont::Bold);
            EXPECT_EQ(formatAt(10).fontPointSize(), 16);
            EXPECT_NE(formatAt(2).fontWeight(), QFont::Bold) << "the text before the selection stays";
        }},
    FormatCommand{"Paragraph", u"Paragraph1"_s, u"ParagraphFormatDialog"_s,
        [](QWidget *dialog) {
            dialog->findChild<QComboBox *>(u"Alignment"_s)->setCurrentIndex(1);
            dialog->findChild<QDoubleSpinBox *>(u"SpaceAfter"_s)->setValue(6);
        },
        [](const QTextDocument *document) {
            // Paragraph formats apply to whole paragraphs, so the partly selected first and third
            // must change too. The 6 entered as space after comes back as 8: 6 points at 96 dots
            // per inch are 6 × 96 / 72 = 8 pixels.
            for (int n = 0; n < 3; ++n) {
                EXPECT_TRUE(BlockAt(document, n).blockFormat().alignment() & Qt::AlignHCenter) << n;
                EXPECT_EQ(BlockAt(document, n).blockFormat().bottomMargin(), 8) << n;
            }
        }},
    FormatCommand{"Border", u"Border1"_s, u"BorderFormatDialog"_s,
        [](QWidget *dialog) {
            dialog->findChild<QPushButton *>(u"BoxButton"_s)->click();
            // The enum value serves as the row, so the order of the combo box has to match the
            // order of ParagraphBorder::Style.
            dialog->findChild<QComboBox *>(u"LineStyle"_s)->setCurrentIndex(int(ParagraphBorder::Style::Double));
        },
        [](const QTextDocument *document) {
            for (int n = 0; n < 3; ++n) {
                const ParagraphBorder border = BlockBorder(BlockAt(document, n).blockFormat());
                EXPECT_EQ(border.sides, int(BorderBox)) << n;
                EXPECT_EQ(border.style, ParagraphBorder::Style::Double) << n;
            }
        }},
    FormatCommand{"TabStops", u"Tabsetting1"_s, u"TabStopsDialog"_s,
        [](QWidget *dialog) {
            dialog->findChild<QDoubleSpinBox *>(u"Position"_s)->setValue(2.54);
            dialog->findChild<QComboBox *>(u"StopAlignment"_s)->setCurrentIndex(2);
            dialog->findChild<QComboBox *>(u"Leader"_s)->setCurrentIndex(1);
            // The three controls only describe a stop; this click puts it into the list before the
            // dialog is accepted.
            dialog->findChild<QPushButton *>(u"SetButton"_s)->click();
        },
        [](const QTextDocument *document) {
            for (int n = 0; n < 3; ++n) {
                const QList<TabStop> stops = BlockTabStops(BlockAt(document, n).blockFormat());
                ASSERT_EQ(stops.size(), 1) << n;
                // 2.54 cm is one inch, 96 pixels; the tolerance absorbs rounding in the
                // conversion.
                EXPECT_NEAR(stops.at(0).position, 96, 0.01);
                EXPECT_EQ(stops.at(0).type, QTextOption::RightTab);
                EXPECT_EQ(stops.at(0).leader, TabLeader::Dots);
            }
        }},
    FormatCommand{"Bullets", u"Bullets1"_s, u"BulletsDialog"_s,
        [](QWidget *dialog) { dialog->findChild<QListWidget *>(u"StyleList"_s)->setCurrentRow(4); },
        [](const QTextDocument *document) {
            const QTextList *list = BlockAt(document, 0).textList();
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->format().style(), QTextListFormat::ListDecimal);
            // One list has to hold all three paragraphs. With a list for each, the third would be
            // numbered "1." instead of "3.".
            EXPECT_EQ(list->count(), 3);
            EXPECT_EQ(list->itemText(BlockAt(document, 2)), u"3."_s);
        }}),
    [](const auto &info) { return std::string(info.param.name); });

// One way to forbid formatting; make is applied to the window after it has opened.
struct Refusal {
    const char *name;
    std::function<void(TMain &)> make;
};

class FormatRefusedTest : public CodingWindowFixture, public testing::WithParamInterface<Refusal> {};

// Without the right to modify documents, on a read-only variable or on a plain-text memo no dialog
// shows and the document stays as it is, however the command is reached.
TEST_P(FormatRefusedTest, ShowsNoDialogAndChangesNothing)
{
    buildPackage(u"Some coded text here."_s, {{mark(u"Stress"_s, u"1"_s), 5, 10}});
    TMain &window = open();
    GetParam().make(window);
    settle();
    // Taken after the refusal is set up, since the plain-text case switches the window to another
    // variable.
    const QByteArray before = WriteRtf(memo()->document());
    Q_EMIT part<QMenu>(u"Format1"_s)->aboutToShow();
    for (QAction *command : {action(u"FontEdit"_s), action(u"Paragraph1"_s), action(u"Border1"_s),
                             action(u"Tabsetting1"_s), action(u"Bullets1"_s)}) {
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
        // A dialog shown by mistake is closed and noted, so that the test cannot hang on it.
        bool shown = false;
        // If a dialog did open, its event loop would still run this timer, which closes it and
        // lets trigger return. Otherwise trigger returns at once and the timer is stopped before
        // it fires.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&shown] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                shown = true;
                modal->close();
            }
        });
        guard.start(2000);
        // Selected anew for each command, so that a refusal cannot be put down to an empty
        // selection.
        select(0, 12);
        command->trigger();
        guard.stop();
        EXPECT_FALSE(shown) << command->objectName().toStdString();
    }
    EXPECT_EQ(WriteRtf(memo()->document()), before);
    EXPECT_FALSE(ProjectModified);
}

INSTANTIATE_TEST_SUITE_P(Format, FormatRefusedTest, testing::Values(
    Refusal{"NoRightToModifyDocuments", [](TMain &) { RightsString[RightModifyDocuments] = u'0'; }},
    Refusal{"ReadOnlyVariable", [](TMain &) { FindVarInfo(u"DOC"_s)->ReadOnly = true; }},
    Refusal{"PlainTextMemo", [](TMain &window) {
        // Choosing an entry from code does not emit the combo box's activated signal, so the
        // handler is called directly.
        auto *documents = WindowParts::part<QComboBox>(&window, u"TextList"_s);
        documents->setCurrentIndex(documents->findText(u"NOTE"_s));
        window.Document().TextListChange(documents);
    }}),
    [](const auto &info) { return std::string(info.param.name); });

// The dialogs give back only what the user changed, so that a selection of mixed formats keeps the rest.
TEST(FormatDialogs, GiveOnlyWhatTheUserChanged)
{
    QTextCharFormat shown;
    shown.setFontWeight(QFont::Bold);
    shown.setFontPointSize(10);
    FontFormatDialog font;
    font.setFormat(shown);
    // Showing a format is not a change: bold and 10 points were set, yet nothing is reported until
    // the user touches a control.
    EXPECT_TRUE(font.changes().properties().isEmpty());
    font.Italic->setChecked(true);
    font.TextColour->setCurrentIndex(10);   // red
    QTextCharFormat changes = font.changes();
    // Italic and colour only; the weight and size shown stay out, so applying the result leaves
    // them alone.
    EXPECT_EQ(changes.properties().size(), 2);
    EXPECT_TRUE(changes.fontItalic());
    EXPECT_EQ(changes.foreground().color(), QColor(255, 0, 0));

    QTextBlockFormat paragraph;
    paragraph.setLeftMargin(48);
    paragraph.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    ParagraphFormatDialog paragraphDialog;
    paragraphDialog.setFormat(paragraph);
    EXPECT_TRUE(paragraphDialog.changes().properties().isEmpty());
    EXPECT_EQ(paragraphDialog.LineSpacing->currentIndex(), 1) << "1.5 lines";
    paragraphDialog.RightIndent->setValue(1.27);
    const QTextBlockFormat blockChanges = paragraphDialog.changes();
    // The left indent and line spacing shown are not repeated. 1.27 cm is half an inch, so 48
    // pixels.
    EXPECT_EQ(blockChanges.properties().size(), 1);
    EXPECT_NEAR(blockChanges.rightMargin(), 48, 0.01);
}

TEST(FormatDialogs, TabStopsAreSetChangedAndCleared)
{
    TabStopsDialog dialog;
    // 192 pixels are two inches, 5.08 cm, the position entered again below.
    dialog.setStops({TabStop{192, QTextOption::LeftTab, TabLeader::None}});
    dialog.Position->setValue(2.54);
    dialog.SetButton->click();
    dialog.Position->setValue(5.08);
    dialog.StopAlignment->setCurrentIndex(3);
    dialog.Leader->setCurrentIndex(2);
    dialog.SetButton->click();   // the stop at 5.08 cm changes, no second one
    ASSERT_EQ(dialog.stops().size(), 2);
    // The stop at 96 was added last but comes first, as the stops are ordered by position.
    EXPECT_NEAR(dialog.stops().at(0).position, 96, 0.01);
    EXPECT_EQ(dialog.stops().at(1).type, QTextOption::DelimiterTab);
    EXPECT_EQ(dialog.stops().at(1).leader, TabLeader::Hyphens);
    // Row 0 is the stop at 96, so clearing it must leave the one at 192.
    dialog.StopList->setCurrentRow(0);
    dialog.ClearButton->click();
    ASSERT_EQ(dialog.stops().size(), 1);
    EXPECT_NEAR(dialog.stops().at(0).position, 192, 0.01);
    dialog.ClearAllButton->click();
    EXPECT_TRUE(dialog.stops().isEmpty());
}

} // namespace
