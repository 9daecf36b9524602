/*
 * Asks how the codebook is to be printed and then prints it. The constructor builds the controls,
 * and FormCreate fills them from the settings before the signals are connected, so FormCreate
 * itself brings the footer controls and the printer list into step. A choice of printer goes
 * straight to the QPrinter from SharedPrinter, while the layout choices stay in the controls until
 * Options collects them for PrintBtnClick and FormDestroy. The destructor writes the choices back,
 * so they are kept after Cancel too.
 */
#include "mainwin/forms/print_tree_dialog.h"

#include "mainwin/forms/codebook_views.h"
#include "store/coding/codebook_model.h"
#include "store/coding/codebook_printing.h"
#include "store/folders.h"
#include "store/forms/control_sizing.h"
#include "store/forms/shared_printer.h"
#include "store/ini_file.h"
#include "store/message_boxes.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"
#include "store/wait_cursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The printer list's entry for a PDF file carries no printer name.
const QString kPdfEntry;

QString dateKey()
{
    return TPrintTreeDlg::tr("Date");
}

} // namespace

// The codebook is held by reference and read again when printing, so it must outlive the dialog;
// the font and the project name are copied.
TPrintTreeDlg::TPrintTreeDlg(const CodebookModel &codebook, const QFont &treeFont, const QString &projectName,
                             QWidget *parent)
    : QDialog(parent)
    , m_codebook(codebook)
    , m_treeFont(treeFont)
    , m_projectName(projectName)
{
    setObjectName(u"PrintTreeDlg"_s);
    setWindowTitle(tr("Print Codebook"));
    auto *layout = new QVBoxLayout(this);

    auto *titleRow = new QHBoxLayout;
    isTitle = new QCheckBox(tr("Title:"), this);
    isTitle->setObjectName(u"isTitle"_s);
    TitleText = new QLineEdit(this);
    TitleText->setObjectName(u"TitleText"_s);
    TitleText->setMinimumWidth(260);
    titleRow->addWidget(isTitle);
    titleRow->addWidget(TitleText, 1);
    layout->addLayout(titleRow);

    auto *numbers = new QGridLayout;
    FontSizeLabel = new QLabel(tr("Font size:"), this);
    FontSize = new QSpinBox(this);
    FontSize->setObjectName(u"FontSize"_s);
    // The spin boxes hold a value to their range, so a number outside it that FormCreate sets is
    // shown, printed and written back as the nearest limit: 0 columns becomes 1.
    FontSize->setRange(kMinPrintFontSize, kMaxPrintFontSize);
    FontSizeLabel->setBuddy(FontSize);
    auto *columnsLabel = new QLabel(tr("Number of columns:"), this);
    LastColNo = new QSpinBox(this);
    LastColNo->setObjectName(u"LastColNo"_s);
    LastColNo->setRange(1, kMaxPrintColumns);
    columnsLabel->setBuddy(LastColNo);
    numbers->addWidget(FontSizeLabel, 0, 0);
    numbers->addWidget(FontSize, 0, 1);
    numbers->addWidget(columnsLabel, 1, 0);
    numbers->addWidget(LastColNo, 1, 1);
    numbers->setColumnStretch(2, 1);
    layout->addLayout(numbers);

    const auto check = [this, layout](const QString &name, const QString &text) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(name);
        layout->addWidget(box);
        return box;
    };
    isPageBreak = check(u"isPageBreak"_s, tr("Start new page on root category"));
    isSplitCat = check(u"isSplitCat"_s, tr("Separate categories with an extra line"));
    isDescription = check(u"isDescription"_s, tr("Print description"));
    isKeywords = check(u"isKeywords"_s, tr("Print keywords"));

    isFooterBox = new QGroupBox(this);
    isFooterBox->setObjectName(u"isFooterBox"_s);
    auto *footer = new QGridLayout(isFooterBox);
    isFooter = new QCheckBox(tr("Footer"), isFooterBox);
    isFooter->setObjectName(u"isFooter"_s);
    Label5 = new QLabel(tr("Content:"), isFooterBox);
    Label5->setObjectName(u"Label5"_s);
    isFilename = new QCheckBox(tr("Project name"), isFooterBox);
    isFilename->setObjectName(u"isFilename"_s);
    isPageNumber = new QCheckBox(tr("Page number"), isFooterBox);
    isPageNumber->setObjectName(u"isPageNumber"_s);
    isDate = new QCheckBox(tr("Date"), isFooterBox);
    isDate->setObjectName(u"isDate"_s);
    footer->addWidget(isFooter, 0, 0, 1, 4);
    footer->addWidget(Label5, 1, 0);
    footer->addWidget(isFilename, 1, 1);
    footer->addWidget(isPageNumber, 1, 2);
    footer->addWidget(isDate, 1, 3);
    layout->addWidget(isFooterBox);

    auto *printerRow = new QHBoxLayout;
    auto *printerLabel = new QLabel(tr("Printer:"), this);
    PrinterList = new QComboBox(this);
    PrinterList->setObjectName(u"PrinterList"_s);
    printerLabel->setBuddy(PrinterList);
    PropertiesBtn = new QPushButton(tr("Properties..."), this);
    PropertiesBtn->setObjectName(u"PropertiesBtn"_s);
    printerRow->addWidget(printerLabel);
    printerRow->addWidget(PrinterList, 1);
    printerRow->addWidget(PropertiesBtn);
    layout->addLayout(printerRow);

    auto *buttons = new QHBoxLayout;
    PrintBtn = new QPushButton(tr("Print"), this);
    PrintBtn->setObjectName(u"PrintBtn"_s);
    PrintBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    buttons->addStretch(1);
    buttons->addWidget(PrintBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    Image1 = CodebookStateIcon(0, 0).pixmap(64, 64).toImage();
    Image2 = CodebookStateIcon(2, 0x707070).pixmap(64, 64).toImage();

    FormCreate();
    connect(isFooter, &QCheckBox::toggled, this, &TPrintTreeDlg::CheckButtons);
    connect(isFooterBox, &QGroupBox::clicked, this, &TPrintTreeDlg::CheckButtons);
    // activated comes with the user's choice, even of the entry already shown, and not with
    // setCurrentIndex. Choosing the same printer again therefore sets its default page anew.
    connect(PrinterList, &QComboBox::activated, this, &TPrintTreeDlg::PrinterListChange);
    connect(PropertiesBtn, &QPushButton::clicked, this, &TPrintTreeDlg::PropertiesBtnClick);
    connect(PrintBtn, &QPushButton::clicked, this, &TPrintTreeDlg::PrintBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The child controls are still alive here, since QWidget deletes them after this body has run, so
// FormDestroy can read them through Options.
TPrintTreeDlg::~TPrintTreeDlg()
{
    FormDestroy();
}

// The default title is made first because reading the options needs it. m_shownTitle takes the
// text as read, so that writing can tell whether the user changed it.
void TPrintTreeDlg::FormCreate()
{
    m_titleDefault = DefaultCodebookTitle(m_projectName);
    IniFile settings(ProgramSettingsFile);
    (void)settings.load();   // an unreadable file gives the defaults
    const CodebookPrintOptions options = ReadCodebookPrintOptions(settings, m_titleDefault, dateKey());
    m_shownTitle = options.titleText;
    TitleText->setText(options.titleText);
    FontSize->setValue(options.fontSize);
    LastColNo->setValue(options.columns);
    isTitle->setChecked(options.title);
    isFooter->setChecked(options.footer);
    isFilename->setChecked(options.fileName);
    isPageNumber->setChecked(options.pageNumber);
    isDate->setChecked(options.date);
    isPageBreak->setChecked(options.pageBreak);
    isSplitCat->setChecked(options.splitCategories);
    isDescription->setChecked(options.description);
    isKeywords->setChecked(options.keywords);
    CheckButtons();
    fillPrinterList();
}

void TPrintTreeDlg::fillPrinterList()
{
    QStringList printers = QPrinterInfo::availablePrinterNames();
    std::sort(printers.begin(), printers.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString &name : std::as_const(printers))
        PrinterList->addItem(name, name);
    PrinterList->addItem(tr("PDF file"), kPdfEntry);

    const QPrinter &printer = SharedPrinter();
    // Starts at the PDF entry, which stays chosen when the shared printer writes PDF or when
    // neither its printer nor the system's default one is in the list. With two printers the
    // entries are 0 and 1 and the PDF entry is 2.
    int current = PrinterList->count() - 1;
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        QString name = printer.printerName();
        if (!printers.contains(name))
            name = QPrinterInfo::defaultPrinterName();
        // The position in the sorted list is also the position in the box, because the entries
        // were added in that order with the PDF entry behind them.
        const int found = printers.indexOf(name);
        if (found >= 0)
            current = found;
    }
    PrinterList->setCurrentIndex(current);
    // setCurrentIndex does not emit activated, so the PDF choice is passed to the shared printer
    // here.
    if (printers.isEmpty() || current == PrinterList->count() - 1)
        PrinterListChange();
}

void TPrintTreeDlg::FormActivate()
{
    ApplyPageColor(this);
}

void TPrintTreeDlg::showEvent(QShowEvent *event)
{
    FormActivate();
    QDialog::showEvent(event);
}

// The event goes on to QDialog in either case; without that, Escape and Enter would no longer work
// in the dialog.
void TPrintTreeDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Alt)
        InvalidateWinControls(this);
    QDialog::keyPressEvent(event);
}

// Loads the file again instead of using what FormCreate read, so the choices are written into its
// present contents. A failed load or save is recorded, and the dialog goes away all the same.
void TPrintTreeDlg::FormDestroy()
{
    IniFile settings(ProgramSettingsFile);
    QString error;
    if (!settings.load(&error)) {
        RecordSettingsWriteFailure(error);
        return;   // a file that cannot be read is not written over
    }
    WriteCodebookPrintOptions(settings, Options(), m_shownTitle, m_titleDefault, dateKey());
    if (!settings.save(&error))
        RecordSettingsWriteFailure(error);
}

CodebookPrintOptions TPrintTreeDlg::Options() const
{
    CodebookPrintOptions options;
    options.title = isTitle->isChecked();
    options.titleText = TitleText->text();
    options.fontSize = FontSize->value();
    options.columns = LastColNo->value();
    options.pageBreak = isPageBreak->isChecked();
    options.splitCategories = isSplitCat->isChecked();
    options.description = isDescription->isChecked();
    options.keywords = isKeywords->isChecked();
    options.footer = isFooter->isChecked();
    // The three footer choices are taken even while their boxes are disabled, so they are not lost
    // from the settings when the footer is off.
    options.fileName = isFilename->isChecked();
    options.pageNumber = isPageNumber->isChecked();
    options.date = isDate->isChecked();
    return options;
}

// Disables without unchecking, so switching the footer off and on again brings back the same
// content.
void TPrintTreeDlg::CheckButtons()
{
    const bool on = isFooter->isChecked();
    isFilename->setEnabled(on);
    isPageNumber->setEnabled(on);
    isDate->setEnabled(on);
    Label5->setEnabled(on);
}

// Also true when nothing is selected, so PrinterListChange does not go on to set an empty printer
// name.
bool TPrintTreeDlg::PrintsToFile() const
{
    return PrinterList->currentIndex() < 0 || PrinterList->currentData().toString().isEmpty();
}

void TPrintTreeDlg::PrinterListChange()
{
    QPrinter &printer = SharedPrinter();
    if (PrintsToFile()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        return;
    }
    const QString name = PrinterList->currentData().toString();
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
    // The printer may have gone since the list was filled; the info is then null, and page size,
    // duplex and colour mode stay as they were.
    const QPrinterInfo info(QPrinterInfo::printerInfo(name));
    if (!info.isNull()) {
        printer.setPageSize(info.defaultPageSize());
        printer.setDuplex(info.defaultDuplexMode());
        printer.setColorMode(info.defaultColorMode());
    }
}

void TPrintTreeDlg::PropertiesBtnClick()
{
    RunPrinterSetup(this);
}

// The file question comes before hide, so Cancel can return to a dialog that is still open. The
// controls keep their values while hidden, so Options can still be read afterwards.
void TPrintTreeDlg::PrintBtnClick()
{
    QPrinter &printer = SharedPrinter();
    if (PrintsToFile()) {
        // The last output file seeds the question: after /docs/codes.pdf it starts in /docs with
        // the name codes.pdf. Without one it starts in ProjectsFolder with no name.
        const QString last = printer.outputFileName();
        QString file = last.isEmpty() ? QString() : QFileInfo(last).fileName();
        if (!PromptSaveFile(tr("Print Codebook"), last.isEmpty() ? ProjectsFolder : QFileInfo(last).path(),
                            tr("PDF file (*.pdf)"), file))
            return;
        // The name codes becomes codes.pdf, while codes.txt already has a suffix and stays as
        // typed.
        if (QFileInfo(file).suffix().isEmpty())
            file += u".pdf"_s;
        // Set outright because QPrinter turns to PDF by itself for a name ending in .pdf, and
        // other suffixes are let through above.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }
    hide();
    printer.setDocName(tr("Tessera - codebook"));
    const CodebookPrintOptions options = Options();
    bool printed = false;
    {
        // The enclosing block ends the wait cursor before the error message can appear.
        const WaitCursor wait;
        const QList<CodebookPrintEntry> entries =
            CodebookPrintEntries(m_codebook, options.description, options.keywords);
        printed = PrintCodebookPages(printer, entries, options, m_treeFont, Image1, Image2, m_projectName,
                                     QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    }
    if (!printed)
        ShowError(tr("The codebook could not be printed."));
    // The dialog's result does not tell whether the printing succeeded; a failure shows in the
    // message.
    accept();
}
