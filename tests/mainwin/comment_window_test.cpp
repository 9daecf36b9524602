/*
 * Tests the comment dialog, the memo labels and the code view modes in a main window on a project
 * of one case. A test writes a package with buildPackage, whose marks carry code, memo type and
 * comment in their names, opens it with open, and acts through the margin, the menus or the
 * controllers. The outcome is read back from the bookmark names in the editor, the margin's
 * records, the colours in the text layout and the settings files. Dialog work is queued with
 * WhenModal before the step that opens the dialog. The last test only makes a picture and is
 * skipped unless a folder for it is set.
 */
#include "mainwin/window/coding_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"
#include "one_case_package.h"

#include "store/coding/comment_marks.h"
#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/comment_dialog.h"
#include "mainwin/forms/highlight_settings_dialog.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"
#include "platform/widgets/color_combo.h"
#include "store/coding/coding_marks.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"

#include "support/key_chords.h"
#include "support/modal_windows.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"
#include "window_fixture.h"
#include "window_parts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Tab-separated codebook lines: a category, then its codes, each beginning with a backslash. The
// colour number holds red in its lowest byte: 255 is red, 65280 green, and 8421376 (hex 808000) is
// blue and green at half strength, which the tests expect as #008080.
const QByteArray Codebook = "Zeta\t0\t\t16711680\r\n"
                            "\\Stress\t\tstamp\t\t255\t2\t\t\r\n"
                            "\\Hours\t\tstamp\t\t65280\t2\t\t\r\n"
                            "\\Family\t\tstamp\t\t8421376\t2\t\t\r\n";

// In a mark's name the bar comes before the comment and the end marker closes it. A coding without
// a comment ends with the bar alone.
const QString Bar(Marker::BrokenBar);
const QString End(Marker::CommentEnd);

class CommentWindowTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first; the path set after it is shared by buildPackage, which
        // writes the package, and open, which reads it.
        WindowFixture::SetUp();
        m_package = m_dir.filePath(u"Study.tsp"_s);
    }

    // A project of one case whose document holds the text and the marks (name, from, to).
    void buildPackage(const QString &text, const QList<std::tuple<QString, int, int>> &marks)
    {
        BuildOneCasePackage(m_dir.filePath(u"build/"_s), m_package, text, marks, Codebook);
    }

    // The package opened through Project > Open, in a window of a fixed size made the first time.
    TMain &open()
    {
        // A test may open the project again; it then keeps the window it has. The font is set
        // before the window is shown, so the layout and the margin positions that follow from it
        // are made with that font.
        if (!hasWindow()) {
            createWindow(QSize(1000, 700));
            part<TnrDBWPRichText>(u"TheMemo"_s)->document()->setDefaultFont(QFont(u"DejaVu Sans"_s, 10));
            showWindow();
        }
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value; the
        // messages that came up are printed as the reason.
        EXPECT_TRUE(openProject(m_package)) << m_answerer.texts().join(u'|').toStdString();
        return window();
    }

    // Builds a mark name as the project stores it. The tail starts with a hyphen and the digit of
    // the memo type, and the bar and comment are appended by the caller: with "-100" the type is
    // 1, and choosing type 3 turns the tail into "-300".
    QString mark(const QString &code, const QString &id, const QString &tail) const
    {
        return code + u":45000&"_s + CoderName + u"%^"_s + id + tail;
    }

    // Gives the margin's own record of the first mark with this code, or null. The pointer leads
    // into the margin's list, so the tests look the record up again after a change instead of
    // keeping it.
    const TnrBookmarkData *record(const QString &code) const
    {
        for (const TnrBookmarkData &data : (*part<CodeMargin>(u"Image1"_s)->marks())) {
            if (data.CodeName == code)
                return &data;
        }
        return nullptr;
    }

    // The names as the open document has them now, saved or not.
    QStringList bookmarkNames() const
    {
        QStringList names;
        for (const TextMark &textMark : part<TnrDBWPRichText>(u"TheMemo"_s)->Bookmarks())
            names.append(textMark.name);
        return names;
    }

    // Clicks the comment box of a commented coding, or the bracket of one without.
    void clickMargin(const QString &code)
    {
        const TnrBookmarkData *data = record(code);
        // Without a record there is nothing to click. The ASSERT leaves only this helper; the
        // calling test goes on.
        ASSERT_NE(data, nullptr) << code.toStdString();
        // The controller's handler is called directly, with a point four pixels into the bracket
        // and halfway down.
        m_window->Coding().Image1MouseDown(Qt::LeftButton, Qt::NoModifier, QPoint(data->X + 4, (data->StartY + data->EndY) / 2));
    }

    // The run formats of the document editor, by text.
    QStringList colouredRuns() const
    {
        // Reads the formats laid over the text layout, not the character formats of the document,
        // because the view modes colour only the display. An entry is the text, a blank, then
        // background and foreground, as in "gamma #ffff80/#000000".
        QStringList runs;
        const QTextDocument *document = part<TnrDBWPRichText>(u"TheMemo"_s)->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
                if (block.text().mid(range.start, range.length).remove(QChar::ObjectReplacementCharacter).isEmpty())
                    continue;   // a run of mark objects only
                runs.append(block.text().mid(range.start, range.length).remove(QChar::ObjectReplacementCharacter) + u" "_s
                            + range.format.background().color().name() + u"/"_s + range.format.foreground().color().name());
            }
        }
        return runs;
    }

    QString m_package;
};

TEST_F(CommentWindowTest, TheCommentBoxEditsTheCommentAndMemoTypeOfTheCoding)
{
    // Type 1 with a comment; the coding below has type 0 and none, so the two take the two ways a
    // click can go: dialog or menu.
    const QString hours = mark(u"Hours"_s, u"DDDDDDDDD"_s, u"-100"_s) + Bar + u"first"_s + End;
    const QString stress = mark(u"Stress"_s, u"AAAAAAAAA"_s, u"-000"_s) + Bar;
    // Positions in the plain text: 6 to 16 is "beta gamma" and 24 to 31 is "epsilon".
    buildPackage(u"Alpha beta gamma.\nDelta epsilon zeta.\nEta theta iota."_s, {{stress, 6, 16}, {hours, 24, 31}});
    TMain &window = open();
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    auto *comment1 = part<QAction>(u"Comment1"_s);
    ASSERT_NE(record(u"Hours"_s), nullptr);
    ASSERT_TRUE(record(u"Hours"_s)->HasComment);

    // A click on the comment box opens the dialog with the comment and its memo type; the new text and
    // type are taken when it closes.
    bool shown = false;
    WhenModal(u"CommentDlg"_s, [&](QWidget *widget) {
        auto *dialog = qobject_cast<TCommentDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->Memo1->toPlainText(), u"first"_s);
        // The 1 in "-100" of the mark's name.
        EXPECT_EQ(dialog->MemoType(), 1);
        EXPECT_EQ(dialog->TitleLabel->text(), u" To keep"_s);
        EXPECT_EQ(dialog->Shape[3]->toolTip(), u"Need review"_s);
        // Set with a line break and a tab, which do not go into a mark's name as they are; the
        // name expected below has a marker character for each.
        dialog->Memo1->setPlainText(u"second\nline\twith tab"_s);
        dialog->Shape[3]->click();
        EXPECT_EQ(dialog->TitleLabel->text(), u" Need review"_s);
        dialog->close();
    });
    clickMargin(u"Hours"_s);
    EXPECT_TRUE(shown);
    // The whole expected name: same code and id, the type digit changed from 1 to 3, and the new
    // comment with its break and tab replaced by markers.
    const QString renamed = mark(u"Hours"_s, u"DDDDDDDDD"_s, u"-300"_s) + Bar + u"second"_s + QChar(Marker::LineBreak)
                            + u"line"_s + QChar(Marker::Tab) + u"with tab"_s + End;
    EXPECT_TRUE(bookmarkNames().contains(renamed)) << bookmarkNames().join(u" | ").toStdString();
    // A changed comment changes a mark, so the document must count as modified, or the change
    // would not be noticed on saving.
    EXPECT_TRUE(memo->document()->isModified());
    settle();
    // The margin draws the renamed mark with the new type's box.
    ASSERT_NE(record(u"Hours"_s), nullptr);
    // The name changed, so the record is fetched anew after settle() gave the margin its chance to
    // redraw.
    EXPECT_EQ(record(u"Hours"_s)->Name, renamed);
    EXPECT_EQ(record(u"Hours"_s)->MemoType, 3);
    EXPECT_TRUE(record(u"Hours"_s)->HasComment);

    // Closing without a change leaves the document unmodified.
    memo->document()->setModified(false);
    WhenModal(u"CommentDlg"_s, [memo](QWidget *widget) {
        EXPECT_FALSE(memo->document()->isModified()) << "before";
        widget->close();
    });
    clickMargin(u"Hours"_s);
    EXPECT_FALSE(memo->document()->isModified());
    EXPECT_TRUE(bookmarkNames().contains(renamed));

    // Blanks delete the comment: the name ends with the broken bar, and the box goes.
    WhenModal(u"CommentDlg"_s, [](QWidget *widget) {
        static_cast<TCommentDlg *>(widget)->Memo1->setPlainText(u"  \n\t "_s);
        widget->close();
    });
    clickMargin(u"Hours"_s);
    // The type digit stays 3 when the comment goes; only the text between bar and end marker is
    // dropped, with the end marker.
    const QString blank = mark(u"Hours"_s, u"DDDDDDDDD"_s, u"-300"_s) + Bar;
    EXPECT_TRUE(bookmarkNames().contains(blank)) << bookmarkNames().join(u" | ").toStdString();
    settle();
    ASSERT_NE(record(u"Hours"_s), nullptr);
    EXPECT_FALSE(record(u"Hours"_s)->HasComment);

    // "Comment..." of the margin's menu works on the coding clicked last.
    window.Coding().Image1MouseDown(Qt::LeftButton, Qt::NoModifier,
                           QPoint(record(u"Stress"_s)->X + 4, record(u"Stress"_s)->StartY + 4));
    // Stress has no comment, so the click opens the menu and no dialog. The menu is hidden, and
    // its action is triggered below.
    part<QMenu>(u"PopupCoding"_s)->hide();
    // The command has to be connected before it is triggered, otherwise the queued dialog work
    // would wait in vain.
    EXPECT_TRUE(window.IsCommandBound(comment1));
    WhenModal(u"CommentDlg"_s, [](QWidget *widget) {
        static_cast<TCommentDlg *>(widget)->Memo1->setPlainText(u"on stress"_s);
        widget->close();
    });
    comment1->trigger();
    EXPECT_TRUE(bookmarkNames().contains(mark(u"Stress"_s, u"AAAAAAAAA"_s, u"-000"_s) + Bar + u"on stress"_s + End))
        << bookmarkNames().join(u" | ").toStdString();
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();
}

TEST_F(CommentWindowTest, WithoutTheRightsTheCommentIsShownAndNothingChanges)
{
    const QString hours = mark(u"Hours"_s, u"DDDDDDDDD"_s, u"-200"_s) + Bar + u"keep me"_s + End;
    buildPackage(u"Alpha beta gamma.\nDelta epsilon zeta."_s, {{hours, 6, 16}});
    open();
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    // Each right is taken away alone and given back at the end of the pass, so either one missing
    // must be enough to lock the comment.
    for (const int right : {RightAssignRemoveCodings, RightCodingFeatures}) {
        RightsString[right] = u'0';
        memo->document()->setModified(false);
        WhenModal(u"CommentDlg"_s, [](QWidget *widget) {
            auto *dialog = static_cast<TCommentDlg *>(widget);
            EXPECT_EQ(dialog->Memo1->toPlainText(), u"keep me"_s);
            EXPECT_TRUE(dialog->Memo1->isReadOnly());
            EXPECT_FALSE(dialog->Shape[4]->isEnabled());
            // setPlainText and SetMemoType work from code even when the box is read-only and the
            // swatches are disabled. The dialog therefore closes with other values than it opened
            // with, and the mark must still keep its name.
            dialog->Memo1->setPlainText(u"rewritten"_s);
            dialog->SetMemoType(4);
            widget->close();
        });
        clickMargin(u"Hours"_s);
        EXPECT_EQ(bookmarkNames(), QStringList{hours}) << right;
        EXPECT_FALSE(memo->document()->isModified()) << right;
        RightsString[right] = u'1';
    }
}

TEST_F(CommentWindowTest, MemoLabelsOkWritesBothSettingsFilesAndCancelNone)
{
    buildPackage(u"Alpha beta gamma."_s, {{mark(u"Hours"_s, u"DDDDDDDDD"_s, u"-000"_s) + Bar + u"c"_s + End, 6, 10}});
    open();
    ASSERT_FALSE(SettingsFile.isEmpty());
    // Labels are asked for by the type digit as a character; this is the built-in text, as no
    // settings file has a label yet.
    EXPECT_EQ(part<TMemoTypeDlg>(u"MemoTypeDlg"_s)->GetMemoLabel(u'5'), u"Miscelaneous"_s);
    // Opens the file anew on each call, so it sees what is on disk. The result of load() is
    // dropped because a file that cannot be read also leads to "(none)".
    const auto labelIn = [](const QString &file) {
        IniFile ini(file);
        (void)ini.load();
        return ini.readString(u"MEMOS"_s, u"L2"_s, u"(none)"_s);
    };

    // Cancel: nothing written, the label as before.
    WhenModal(u"MemoTypeDlg"_s, [](QWidget *widget) {
        // Field and key count from one, the types from zero: M2 and L2 belong to type '1' and to
        // Shape[1].
        widget->findChild<QLineEdit *>(u"M2"_s)->setText(u"Dropped"_s);
        static_cast<QDialog *>(widget)->reject();
    });
    part<TMemoTypeDlg>(u"MemoTypeDlg"_s)->exec();
    EXPECT_EQ(labelIn(ProgramSettingsFile), u"(none)"_s);
    EXPECT_EQ(labelIn(SettingsFile), u"(none)"_s);
    EXPECT_EQ(part<TMemoTypeDlg>(u"MemoTypeDlg"_s)->GetMemoLabel(u'1'), u"To keep"_s);

    // From the comment dialog's button: OK writes both files, and the swatch hints follow at once.
    bool labelsShown = false;
    WhenModal(u"CommentDlg"_s, [&](QWidget *widget) {
        auto *dialog = static_cast<TCommentDlg *>(widget);
        // Queued from inside the comment dialog, since its button opens the labels dialog on top.
        WhenModal(u"MemoTypeDlg"_s, [&](QWidget *labels) {
            labelsShown = true;
            // The comment dialog steps aside while the labels are edited and must be back, with
            // the new hint, as soon as click() returns.
            EXPECT_FALSE(dialog->isVisible());
            labels->findChild<QLineEdit *>(u"M2"_s)->setText(u"Quotes"_s);
            labels->findChild<QPushButton *>(u"OKBtn"_s)->click();
        });
        dialog->LabelsBtn->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->Shape[1]->toolTip(), u"Quotes"_s);
        widget->close();
    });
    clickMargin(u"Hours"_s);
    EXPECT_TRUE(labelsShown);
    EXPECT_EQ(labelIn(ProgramSettingsFile), u"Quotes"_s);
    EXPECT_EQ(labelIn(SettingsFile), u"Quotes"_s);
    EXPECT_EQ(part<TMemoTypeDlg>(u"MemoTypeDlg"_s)->GetMemoLabel(u'1'), u"Quotes"_s);
}

TEST_F(CommentWindowTest, CommentBoxRefusesBracesAndStampsTheTime)
{
    TCommentDlg dialog;
    // A fixed locale keeps the names of day and month in English whatever the machine is set to.
    dialog.Memo1->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    // The clock of the comment box is replaced by a fixed time, so the stamp can be compared
    // exactly.
    dialog.Memo1->Now = [when] { return when; };
    dialog.show();
    dialog.Memo1->setFocus();
    QTest::keyClicks(dialog.Memo1, u"a{b"_s);
    QApplication::clipboard()->setText(u"{c}"_s);
    dialog.Memo1->paste();
    // Only the opening brace is refused, both typed and pasted: "a{b" leaves "ab", and "{c}" adds
    // "c}".
    EXPECT_EQ(dialog.Memo1->toPlainText(), u"abc}"_s);
    dialog.Memo1->clear();
    KeyChord(dialog.Memo1, Qt::Key_D, Qt::ControlModifier);
    KeyChord(dialog.Memo1, Qt::Key_D, Qt::ControlModifier);
    const QString stamp = CommentDateStamp(when, QLocale(QLocale::English, QLocale::UnitedStates));
    // Two presses of Ctrl+D give two stamps in a row, so the second is inserted after the first
    // and does not replace it.
    EXPECT_EQ(dialog.Memo1->toPlainText(), stamp + stamp);
    // 14:07:09 appears as 2:07:09. Only the beginning is compared, which leaves out how the locale
    // writes the half of the day.
    EXPECT_TRUE(stamp.startsWith(u"[Tuesday, March 5, 2024 - 2:07:09"_s)) << stamp.toStdString();
}

TEST_F(CommentWindowTest, CodeViewModesColourTheTextOnlyAndTheProjectKeepsItsMode)
{
    buildPackage(u"Alpha beta gamma.\nDelta epsilon zeta."_s,
                 {{mark(u"Stress"_s, u"AAAAAAAAA"_s, u"-000"_s) + Bar, 6, 18},
                  {mark(u"Hours"_s, u"DDDDDDDDD"_s, u"-000"_s) + Bar, 11, 16}});
    TMain &window = open();
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    // The document as RTF before any mode was applied; every mode must give the same bytes, or the
    // colours would end up in the saved text.
    const QByteArray normal = WriteRtf(memo->document());
    EXPECT_TRUE(colouredRuns().isEmpty());
    EXPECT_TRUE(action(u"CodeView0"_s)->isChecked());

    // Indexed by mode, so it needs one entry for each of the CodeViewModeCount modes, in their
    // order. Hours lies inside Stress over "gamma", which is why the coded text falls into two
    // runs; the modes 1 to 4 colour both alike, and mode 5 shows the codes' own colours.
    const QStringList expected[] = {
        {},
        {u"beta  #ffff80/#000000"_s, u"gamma #ffff80/#000000"_s},
        {u"beta  #ffffff/#c0c0c0"_s, u"gamma #ffffff/#c0c0c0"_s},
        {u"beta  #ffffff/#ffffff"_s, u"gamma #ffffff/#ffffff"_s},
        {u"beta  #000000/#000000"_s, u"gamma #000000/#000000"_s},
        // Red alone; where green overlaps, red (255 sorts first) behind green.
        {u"beta  #ffffff/#ff0000"_s, u"gamma #ff0000/#00ff00"_s},
    };
    for (int mode = 0; mode < CodeViewModeCount; ++mode) {
        // Odd modes from the editor's pop-up menu, even ones from the Document menu.
        action((mode % 2 ? u"CodeViewP%1"_s : u"CodeView%1"_s).arg(mode))->trigger();
        EXPECT_EQ(window.Document().CodedTextViewMode(), mode);
        // The two menus hold separate actions for the same mode, and both must show the check mark
        // whichever one was used.
        EXPECT_TRUE(action(u"CodeView%1"_s.arg(mode))->isChecked()) << mode;
        EXPECT_TRUE(action(u"CodeViewP%1"_s.arg(mode))->isChecked()) << mode;
        EXPECT_EQ(colouredRuns(), expected[mode]) << mode;
        EXPECT_EQ(WriteRtf(memo->document()), normal) << mode;
    }

    // A coding made in "Code colors" is coloured as it comes.
    QTextCursor cursor = memo->textCursor();
    // The mode is still 5 from the last pass of the loop, so the new coding over "Delta" has to
    // appear in its code's colour.
    cursor.setPosition(memo->document()->toPlainText().indexOf(u"Delta"_s));
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    window.Coding().AddCodeInmemo(u"Family"_s, false);
    settle();
    EXPECT_TRUE(colouredRuns().contains(u"Delta #ffffff/#008080"_s)) << colouredRuns().join(u" | ").toStdString();

    // The settings dialog opens with the settings in force; its OK keeps the new ones.
    WhenModal(u"HighlightSettingsDlg"_s, [](QWidget *widget) {
        auto *dialog = static_cast<THighlightSettingsDlg *>(widget);
        // 0x80FFFF has red in the lowest byte, so it is the #ffff80 that mode 1 showed behind the
        // text.
        EXPECT_EQ(dialog->BackgroundColor->color(), WinColor(0x80FFFF));
        EXPECT_TRUE(dialog->isFont->isChecked());
        dialog->isBackground->click();
        dialog->isBold->click();
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"BitBtn1"_s), Qt::LeftButton);   // OK
    });
    part<QAction>(u"Settings2"_s)->trigger();
    EXPECT_TRUE(window.Document().CodeHighlighting().colourBackground);
    EXPECT_TRUE(window.Document().CodeHighlighting().bold);
    // With the background chosen, the code's colour moves behind the text and the letters turn
    // white: the same two colours as before, swapped.
    EXPECT_TRUE(colouredRuns().contains(u"Delta #008080/#ffffff"_s)) << colouredRuns().join(u" | ").toStdString();
    WhenModal(u"HighlightSettingsDlg"_s, [&window](QWidget *widget) {
        auto *dialog = static_cast<THighlightSettingsDlg *>(widget);
        EXPECT_TRUE(dialog->isBackground->isChecked());
        EXPECT_TRUE(dialog->isBold->isChecked());
        dialog->isFont->click();   // shown at once, given back by Cancel
        // The click takes effect in the window while the dialog is still open; after reject() the
        // setting must be back as it was.
        EXPECT_FALSE(window.Document().CodeHighlighting().colourBackground);
        dialog->reject();
    });
    part<QAction>(u"Settings1"_s)->trigger();
    EXPECT_TRUE(window.Document().CodeHighlighting().colourBackground);

    // The mode is saved with the project and applied when it opens again.
    part<QAction>(u"Save1"_s)->trigger();
    settle();
    m_answerer.answerMessages({mrNo});
    ASSERT_EQ(window.Project().CloseThefile(), ProjectController::CloseOutcome::Closed);
    // Set to another mode while the project is closed, so the 5 found after opening can only come
    // from the project.
    window.Document().SetCodeViewMode(0);
    open();
    EXPECT_EQ(window.Document().CodedTextViewMode(), 5);
    EXPECT_TRUE(action(u"CodeViewP5"_s)->isChecked());
    EXPECT_FALSE(colouredRuns().isEmpty());
    IniFile settings(SettingsFile);
    ASSERT_TRUE(settings.load());
    // The default -1 is no mode, so a missing entry cannot pass for a saved one.
    EXPECT_EQ(settings.readInteger(u"OPTIONS"_s, u"Codeview"_s, -1), 5);
    EXPECT_TRUE(m_answerer.texts().isEmpty()) << m_answerer.texts().join(u'|').toStdString();
}

} // namespace

namespace {

TEST_F(CommentWindowTest, PictureOfCodeColoursWithTheCommentDialog)
{
    // The picture is for looking at and not compared with anything, so without a folder in the
    // environment the test is skipped.
    const QString folder = qEnvironmentVariable("TESSERA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSERA_SCREENSHOT_DIR is not set";
    QString text;
    for (int i = 0; i < 10; ++i)
        text += u"Paragraph %1: the respondent talks about work, family and the hours of the day.\n"_s.arg(i + 1);
    // Finds a paragraph by its heading with the colon, which keeps "Paragraph 1:" from matching
    // "Paragraph 10:". One less than the start of a paragraph is the line break before it, so a
    // mark ending there covers the previous paragraph without its break.
    const auto at = [&text](const QString &part) { return int(text.indexOf(part)); };
    // From the end of the text, so that each mark's positions are those of the plain text.
    buildPackage(text, {{mark(u"Stress"_s, u"AAAAAAAAA"_s, u"-000"_s) + Bar, at(u"Paragraph 2:"_s), at(u"Paragraph 3:"_s) - 1},
                        {mark(u"Hours"_s, u"BBBBBBBBB"_s, u"-300"_s) + Bar + u"Asked twice"_s + End,
                         at(u"Paragraph 4:"_s), at(u"Paragraph 6:"_s) - 1},
                        {mark(u"Family"_s, u"CCCCCCCCC"_s, u"-000"_s) + Bar, at(u"Paragraph 8:"_s),
                         at(u"Paragraph 9:"_s) - 1}});
    TMain &window = open();
    auto *memo = part<TnrDBWPRichText>(u"TheMemo"_s);
    window.resize(1100, 650);
    // The window has to be on screen before its contents are grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    action(u"CodeView5"_s)->trigger();
    // Green over red where two codes overlap: select the middle of the Hours coding and code it Stress.
    QTextCursor cursor = memo->textCursor();
    // Hours covers paragraphs 4 and 5, so the 30 characters from the start of paragraph 5 lie
    // inside it and get both codes.
    const int middle = int(memo->document()->toPlainText().indexOf(u"Paragraph 5:"_s));
    cursor.setPosition(middle);
    cursor.setPosition(middle + 30, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    window.Coding().AddCodeInmemo(u"Stress"_s, false);
    QCoreApplication::processEvents();
    // Brings the margin up to date with the new coding before the picture is taken.
    window.Coding().RefreshMarks(&window, true);
    QCoreApplication::processEvents();
    bool saved = false;
    WhenModal(u"CommentDlg"_s, [&](QWidget *widget) {
        auto *dialog = static_cast<TCommentDlg *>(widget);
        dialog->resize(380, 200);
        dialog->move(window.mapToGlobal(QPoint(420, 300)));
        QCoreApplication::processEvents();
        // Grabbing the window does not include the dialog, which is a window of its own. Both are
        // painted into one image, the dialog at its offset from the window's corner.
        QImage picture(window.size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, window.grab());
        painter.drawPixmap(dialog->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), dialog->grab());
        // The painter is ended before the image is saved, so all drawing is finished.
        painter.end();
        saved = picture.save(QDir(folder).filePath(u"code_colours_comment.png"_s));
        widget->close();
    });
    // Hours has a comment, so this click opens the dialog and with it runs the code above.
    clickMargin(u"Hours"_s);
    EXPECT_TRUE(saved);
}

} // namespace
