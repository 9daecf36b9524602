// Printing the codebook: the "Print Codebook" dialog keeps its choices and prints into a PDF file read back
// with pdftotext; the print dialog and "Printer Setup..." work on the one printer every printing command
// shares; and, driven from the main window's Codes menu on the sample project, the whole codebook in order.
// Set TESSERA_SCREENSHOT_DIR to keep a picture of the dialog.

#include "mainwin/forms/print_tree_dialog.h"
#include "mainwin/window/main_window.h"
#include "store/coding/codebook_model.h"
#include "store/forms/dialog_answerer.h"
#include "store/forms/shared_printer.h"
#include "store/user_prompt.h"

#include "sample_window_fixture.h"
#include "support/modal_windows.h"
#include "support/peer_process.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/state_scope.h"
#include "support/test_environment.h"
#include "window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The -layout option keeps text that shares a printed line on one line, which the footer check
// needs, and the final "-" sends the result to standard output. If the tool cannot run, the test
// is marked as failed but the function still returns whatever output there is.
QString PdfText(const QString &pdf)
{
    const Peer text = runPeer(u"/usr/bin/pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    EXPECT_TRUE(text.ran) << "pdftotext (poppler-utils) is needed";
    // Ligatures ("ff") come back as one character: compatibility decomposition makes them letters again.
    return QString::fromUtf8(text.out).normalized(QString::NormalizationForm_KC);
}

// The names appear in this order in text; the first missing or misplaced one is named.
::testing::AssertionResult InOrder(const QString &text, const QStringList &names)
{
    // Each search starts behind the previous match, so an earlier occurrence cannot satisfy a
    // later name. In "Worries Money" the list Money, Worries fails at Worries.
    qsizetype at = 0;
    for (const QString &name : names) {
        const qsizetype found = text.indexOf(name, at);
        if (found < 0)
            return ::testing::AssertionFailure() << name.toStdString() << " missing or out of order";
        at = found + name.size();
    }
    return ::testing::AssertionSuccess();
}

void ChoosePdfFile(TPrintTreeDlg &dialog)
{
    dialog.PrinterList->setCurrentIndex(dialog.PrinterList->count() - 1);
    // Called directly, so the new choice takes effect without depending on which signal the list
    // is connected to.
    dialog.PrinterListChange();
    // A failed ASSERT leaves only this function; the calling test goes on with the mark of
    // failure.
    ASSERT_TRUE(dialog.PrintsToFile());
}

class CodebookPrintDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        // Returns the new item's index, which the calls below pass as the parent, so a category
        // has to be added before its contents. Only items of state 2 get keywords, "kw-" and their
        // name.
        const auto add = [this](int parent, const QString &name, int state, const QString &description = QString()) {
            CodebookItem item;
            item.text = name;
            item.state = state;
            item.columns[DescriptionColumn] = description;
            item.columns[KeywordsColumn] = state == 2 ? u"kw-"_s + name : QString();
            return m_codebook.addItem(parent, item);
        };
        const int feelings = add(-1, u"Feelings"_s, 0);
        add(feelings, u"Joyful"_s, 2, u"Glad about the work"_s);
        const int worries = add(feelings, u"Worries"_s, 0);
        add(worries, u"Overtime"_s, 2);
        // A leaf with a state other than 2; the printed outline must contain it as well.
        add(worries, u"Dismissals"_s, 4);
        const int money = add(-1, u"Money"_s, 0);
        add(money, u"Wages"_s, 2);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Declared first and therefore destroyed last, after the folder and the codebook.
    StateScope m_state;
    // Removes its folder, with the PDF files printed into it, when the test ends.
    QTemporaryDir m_dir;
    CodebookModel m_codebook;
};

TEST_F(CodebookPrintDialog, ChoicesAreKeptForTheNextTime)
{
    ScriptedAnswerer answerer;
    // Lives outside the block because the first dialog has to be gone before the second one is
    // made and compared with it.
    CodebookPrintOptions chosen;
    {
        TPrintTreeDlg dialog(m_codebook, QFont(), u"Alpha"_s);
        // The defaults, the title naming the project's package.
        CodebookPrintOptions defaults;
        defaults.titleText = u"Codebook of Alpha"_s;
        EXPECT_EQ(dialog.Options(), defaults);
        EXPECT_EQ(dialog.windowTitle(), u"Print Codebook"_s);

        dialog.isTitle->setChecked(true);
        dialog.TitleText->setText(u"All our codes"_s);
        dialog.FontSize->setValue(14);
        dialog.LastColNo->setValue(3);
        dialog.isPageBreak->setChecked(true);
        dialog.isSplitCat->setChecked(true);
        dialog.isDescription->setChecked(true);
        dialog.isKeywords->setChecked(true);
        dialog.isDate->setChecked(false);
        dialog.isFooter->setChecked(false);
        // Taken while the footer is off. The footer is switched on and off again below, and it has
        // to end as off for the second dialog to match these options.
        chosen = dialog.Options();
        // Footer off: its parts go grey with it.
        EXPECT_FALSE(dialog.isFilename->isEnabled() || dialog.isPageNumber->isEnabled() || dialog.isDate->isEnabled()
                     || dialog.Label5->isEnabled());
        dialog.isFooter->setChecked(true);
        EXPECT_TRUE(dialog.isFilename->isEnabled() && dialog.isDate->isEnabled() && dialog.Label5->isEnabled());
        dialog.isFooter->setChecked(false);
    }
    TPrintTreeDlg again(m_codebook, QFont(), u"Beta"_s);
    // The project is now Beta, but a title the user typed is kept as it is. Nothing was printed in
    // between, so the choices are kept without pressing Print.
    EXPECT_EQ(again.Options(), chosen);
    // The parts of the footer have to be grey from the start when the stored choice is off, not
    // only after a click.
    EXPECT_FALSE(again.isPageNumber->isEnabled());
    EXPECT_EQ(answerer.unanswered(), 0);
}

TEST_F(CodebookPrintDialog, AnUnchangedTitleFollowsTheProject)
{
    {
        TPrintTreeDlg dialog(m_codebook, QFont(), u"Alpha"_s);
        // Only the box is ticked and the text stays at its default, "Codebook of Alpha". The tick
        // must be kept, while the text is built again from the next project's name.
        dialog.isTitle->setChecked(true);
    }
    TPrintTreeDlg next(m_codebook, QFont(), u"Beta"_s);
    EXPECT_EQ(next.TitleText->text(), u"Codebook of Beta"_s);
    EXPECT_TRUE(next.isTitle->isChecked());
}

TEST_F(CodebookPrintDialog, PrintsTitleCodesInOrderNotesAndFooterIntoAPdfFile)
{
    const QString pdf = path(u"codebook"_s);   // the extension is added
    ScriptedAnswerer answerer;
    TPrintTreeDlg dialog(m_codebook, QFont(), u"Interviews 2024"_s);
    ChoosePdfFile(dialog);
    dialog.isTitle->setChecked(true);
    // With a single column the lines of the PDF text follow the outline. Columns side by side
    // would come back mixed on the same lines and upset the order check.
    dialog.LastColNo->setValue(1);
    dialog.isDescription->setChecked(true);
    dialog.isKeywords->setChecked(true);
    // Must be queued before the click, because the file name is asked for during it.
    answerer.answerFiles({QStringList{pdf}});
    dialog.PrintBtn->click();

    // An assertion and not an expectation, since constFirst below needs a list that is not empty.
    ASSERT_EQ(answerer.files().size(), 1);
    EXPECT_EQ(answerer.files().constFirst().caption, u"Print Codebook"_s);
    EXPECT_EQ(answerer.files().constFirst().filter, u"PDF file (*.pdf)"_s);
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_TRUE(answerer.texts().isEmpty());
    ASSERT_TRUE(QFileInfo::exists(pdf + u".pdf"_s));
    // The shared printer still holds the file name after printing, with the added extension.
    EXPECT_EQ(SharedPrinter().outputFileName(), pdf + u".pdf"_s);

    const QString text = PdfText(pdf + u".pdf"_s);
    EXPECT_TRUE(InOrder(text, {u"Codebook of Interviews 2024"_s, u"Feelings"_s, u"Joyful"_s, u"Glad about the work"_s,
                               u"KEYWORDS: kw-Joyful"_s, u"Worries"_s, u"Overtime"_s, u"Dismissals"_s, u"Money"_s,
                               u"Wages"_s}))
        << text.toStdString();
    // The footer, after the outline: the project's package, the page number and the date on one line.
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    // The title contains the package name too, so the pattern starts at Wages, the last code.
    // [\s\S]* runs across line breaks, whereas only blanks may stand between the package, the page
    // number and the date. The date is escaped because its separators may have a meaning in a
    // pattern.
    const QRegularExpression footer(u"Wages[\\s\\S]*Interviews 2024 +1 +"_s + QRegularExpression::escape(date));
    EXPECT_TRUE(footer.match(text).hasMatch()) << text.toStdString();
}

TEST_F(CodebookPrintDialog, CancellingTheFileLeavesTheDialogOpenAndWritesNothing)
{
    ScriptedAnswerer answerer;
    TPrintTreeDlg dialog(m_codebook, QFont(), u"Alpha"_s);
    ChoosePdfFile(dialog);
    // Shown first, so that isVisible afterwards tells whether cancelling the file left the dialog
    // open.
    dialog.show();
    // An answer of nullopt stands for cancelling the file dialog.
    answerer.answerFiles({std::nullopt});
    dialog.PrintBtn->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
    dialog.reject();
}

TEST_F(CodebookPrintDialog, PrinterListHoldsThePrintersSortedAndAPdfFile)
{
    TPrintTreeDlg dialog(m_codebook, QFont(), u"Alpha"_s);
    // The result depends on the machine, so the expected list is built from the system's printers.
    // With none installed the list holds just the PDF entry.
    QStringList printers = QPrinterInfo::availablePrinterNames();
    std::sort(printers.begin(), printers.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    ASSERT_EQ(dialog.PrinterList->count(), printers.size() + 1);
    for (int i = 0; i < printers.size(); ++i)
        EXPECT_EQ(dialog.PrinterList->itemText(i), printers.at(i));
    EXPECT_EQ(dialog.PrinterList->itemText(dialog.PrinterList->count() - 1), u"PDF file"_s);
    ChoosePdfFile(dialog);
    // Choosing the entry switches the shared printer at once, before anything is printed.
    EXPECT_EQ(SharedPrinter().outputFormat(), QPrinter::PdfFormat);
}

// The print dialog of every other printing command prints on the shared printer too, giving back the
// orientation a wide picture needed.
TEST_F(CodebookPrintDialog, ThePrintDialogLendsTheSharedPrinter)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed: the system's print dialog would show";
    QPrinter &printer = SharedPrinter();
    // A known starting point, so that both the change to landscape and the return to portrait can
    // be seen.
    printer.setPageOrientation(QPageLayout::Portrait);
    const QString pdf = path(u"picture.pdf"_s);
    DialogAnswerer dialogs;
    bool asked = false;
    // Set up before answerPrint is called, because that call does not return until the file dialog
    // has been closed. The first function looks for the dialog and the second one answers it.
    WhenShown(
        u"the PDF file dialog"_s,
        [] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<QFileDialog *>(widget) && widget->isVisible())
                    return widget;
            }
            // The cast gives both return statements the type QWidget *, without which the lambda's
            // return type could not be deduced.
            return static_cast<QWidget *>(nullptr);
        },
        [&](QWidget *widget) {
            asked = true;
            auto *files = qobject_cast<QFileDialog *>(widget);
            files->selectFile(pdf);
            // QFileDialog makes accept protected, while it is public in QDialog. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog *>(files)->accept();
        });
    {
        // The returned device points at the shared printer itself and holds it for the length of
        // this block. When it is destroyed at the closing brace, the orientation goes back to
        // portrait.
        const PrintDevice device = dialogs.answerPrint(PrintPrompt{QString(), QPageLayout::Landscape});
        ASSERT_TRUE(asked);
        ASSERT_EQ(device.get(), static_cast<QPagedPaintDevice *>(&printer));
        EXPECT_EQ(printer.outputFileName(), pdf);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    }
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

// Commands that print without a dialog (the document, a note) use the shared printer only while it is a
// printer of the system: a PDF file chosen for an earlier print is never written over unasked.
TEST_F(CodebookPrintDialog, DirectPrintsNeverWriteTheLastPdfFile)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed: the direct print would go to it";
    QPrinter &printer = SharedPrinter();
    const QString pdf = path(u"earlier.pdf"_s);
    // Puts the shared printer in the state that an earlier print into a PDF file leaves behind.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    bool ran = false;
    // The refusal shows in the result, and the drawing function is not called at all.
    EXPECT_FALSE(PrintOnSystemPrinter([&ran](QPrinter &) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

using namespace SampleWindow;

class CodebookPrintScenario : public SampleWindowFixture
{
};

TEST_F(CodebookPrintScenario, PrintCodebookFromTheCodesMenuIntoAPdfFile)
{
    ScriptedAnswerer answerer;
    openSample(answerer);
    auto *printersetup1 = part<QAction>(u"Printersetup1"_s);
    auto *printcodebook1 = part<QAction>(u"Printcodebook1"_s);
    ASSERT_GT(part<CodebookModel>(u"Codebook"_s)->count(), 1);

    // "Printer Setup..." in the Project menu sets up the shared printer.
    EXPECT_TRUE(part<QMenu>(u"File1"_s)->actions().contains(printersetup1));
    bool setUp = false;
    // Registered before the trigger, because the modal dialog holds up the code below until it is
    // closed. A failed ASSERT inside leaves only the lambda, so setUp stays false and the check
    // after the trigger fails too.
    WhenModal(u"PrinterSetupDialog"_s, [&](QWidget *widget) {
        auto *setup = qobject_cast<QPageSetupDialog *>(widget);
        ASSERT_NE(setup, nullptr);
        setUp = true;
        EXPECT_EQ(setup->printer(), &SharedPrinter());
        // Closes the dialog so that the trigger can return.
        setup->reject();
    });
    printersetup1->trigger();
    settle();
    EXPECT_TRUE(setUp);

    // The Codes menu shows the command once bound, enabled with more than one item.
    Q_EMIT part<QMenu>(u"CodeMenu"_s)->aboutToShow();
    EXPECT_TRUE(printcodebook1->isVisible());
    EXPECT_TRUE(printcodebook1->isEnabled());
    Q_EMIT part<QMenu>(u"CodePopup"_s)->aboutToShow();
    EXPECT_TRUE(part<QAction>(u"Print3"_s)->isVisible());

    const QString pdf = m_dir.filePath(u"sample codebook.pdf"_s);
    // Queued now for the click on Print inside the dialog function below.
    answerer.answerFiles({QStringList{pdf}});
    bool shown = false;
    WhenModal(u"PrintTreeDlg"_s, [&](QWidget *widget) {
        auto *dialog = qobject_cast<TPrintTreeDlg *>(widget);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->TitleText->text(), u"Codebook of Interviews on Work"_s);
        ChoosePdfFile(*dialog);
        dialog->isTitle->setChecked(true);
        dialog->LastColNo->setValue(1);
        dialog->isDescription->setChecked(true);
        keep(dialog, u"print_codebook_dialog.png"_s);
        dialog->PrintBtn->click();
    });
    printcodebook1->trigger();
    settle();
    // Without the dialog there would be no PDF file to read, so the test stops here.
    ASSERT_TRUE(shown);
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();

    const QString pictures = qEnvironmentVariable("TESSERA_SCREENSHOT_DIR");
    if (!pictures.isEmpty())
        QFile::copy(pdf, QDir(pictures).filePath(u"printed_codebook.pdf"_s));
    const QString text = PdfText(pdf);
    // The title comes first and then each item in index order, which is the order the outline has
    // to be printed in.
    QStringList names{u"Codebook of Interviews on Work"_s};
    for (int i = 0; i < part<CodebookModel>(u"Codebook"_s)->count(); ++i)
        names.append(part<CodebookModel>(u"Codebook"_s)->item(i).text);
    EXPECT_TRUE(InOrder(text, names)) << text.toStdString();
    // The title holds the package name as well, but it stands before the last code. A match behind
    // that code can therefore only come from the end of the printout.
    EXPECT_TRUE(InOrder(text, {names.constLast(), u"Interviews on Work"_s})) << "the footer names the package";
}

} // namespace
