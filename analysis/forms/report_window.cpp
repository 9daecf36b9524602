/*
 * Shows a report in a rich text editor with menus to open, save, search and print it, or, after
 * UseAsEditor, serves as an OK/Cancel editor for a caller's text. The text lives in RtfMemo's
 * document; m_fileName and the document's modified flag record where it belongs and whether it has
 * unsaved edits. LoadFromFile and SaveToFile update both only once they have succeeded, and tell
 * their failures themselves. New, Open and closing first pass mayDiscardEdits, which reads that
 * flag. Office formats travel through a temporary RTF file in both directions.
 */
#include "analysis/forms/report_window.h"

#include "analysis/coded_segment_report.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/page_setup.h"
#include "store/folders.h"
#include "store/forms/document_find_replace.h"
#include "store/forms/form_state.h"
#include "store/forms/shared_printer.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/office_documents.h"
#include "store/program_state.h"
#include "store/project/dialog_folders.h"
#include "store/user_prompt.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The order of the filters is a contract with SaveAs1Click, whose list of suffixes is indexed by
// the filter chosen; change both together.
QString ReportFileFilter()
{
    return TReportDlg::tr("Rich Text Format (*.rtf);;Word document (*.docx);;OpenDocument text (*.odt);;"
                          "HTML document (*.htm *.html);;Text file (*.txt)");
}

// Also lists .doc, which LoadFromFile takes through the conversion but "Save as" does not offer.
QString OpenFileFilter()
{
    return TReportDlg::tr("Documents (*.rtf *.docx *.doc *.odt *.htm *.html *.txt);;All files (*)");
}

// Where the report's file dialogs start: the folder of the report's file, else that of the last report file.
QString reportFolder(const QString &fileName)
{
    return fileName.isEmpty() ? DialogStartFolder(FileDialogKind::Reports) : QFileInfo(fileName).absolutePath();
}

// Expects the suffix in lower case and without its dot, as LoadFromFile passes it.
bool IsOfficeFormat(const QString &suffix)
{
    return suffix == u"docx"_s || suffix == u"doc"_s || suffix == u"odt"_s;
}

// The menu owns the action. Without keys an empty sequence is set, which means no shortcut.
QAction *MenuAction(QMenu *menu, const QString &name, const QString &text, const QKeySequence &keys = {})
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(keys);
    return action;
}

} // namespace

TReportDlg::TReportDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ReportDlg"_s);
    setWindowTitle(tr("Report"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setSizeGripEnabled(true);
    resize(760, 640);

    auto *layout = new QVBoxLayout(this);
    // No margins, so the bars and the editor reach the window's edges; UseAsEditor gives its
    // button row margins of its own.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(u"MainMenu"_s);
    layout->setMenuBar(MainMenu);

    RtfMemo = new TnrDBWPRichText(this);
    RtfMemo->SetSpellingMarks(true);
    RtfMemo->setObjectName(u"RtfMemo"_s);
    // Without the services, or when they return no bars, the window works with its menus alone and
    // m_bars is null, so test it before use.
    if (MainWindowServices *services = MainServices()) {
        m_bars = services->MakeDocumentBars(RtfMemo, this);
        if (m_bars)
            layout->addWidget(m_bars);
    }
    layout->addWidget(RtfMemo, 1);
    ReportWriter(RtfMemo->document()).ClearText();
    // Preparing the empty document can count as a change; with the flag cleared, an untouched
    // report closes without a question.
    RtfMemo->document()->setModified(false);

    QMenu *file = MainMenu->addMenu(tr("&File"));
    file->setObjectName(u"File1"_s);
    New1 = MenuAction(file, u"New1"_s, tr("&New"), QKeySequence(u"Ctrl+N"_s));
    Open1 = MenuAction(file, u"Open1"_s, tr("&Open..."), QKeySequence(u"Ctrl+O"_s));
    Save1 = MenuAction(file, u"Save1"_s, tr("&Save"), QKeySequence(u"Ctrl+S"_s));
    SaveAs1 = MenuAction(file, u"SaveAs1"_s, tr("&Save as..."));
    file->addSeparator();
    PageSetup1 = MenuAction(file, u"PageSetup1"_s, tr("Page setup..."));
    Print1 = MenuAction(file, u"Print1"_s, tr("&Print"), QKeySequence(u"Ctrl+P"_s));
    file->addSeparator();
    Close1 = MenuAction(file, u"Close1"_s, tr("&Close"), QKeySequence(u"Ctrl+Q"_s));
    connect(New1, &QAction::triggered, this, &TReportDlg::New1Click);
    connect(Open1, &QAction::triggered, this, &TReportDlg::Open1Click);
    connect(Save1, &QAction::triggered, this, &TReportDlg::Save1Click);
    connect(SaveAs1, &QAction::triggered, this, &TReportDlg::SaveAs1Click);
    // An accepted page setup is marked as an edit by hand, so that closing the window asks about
    // it as it does for changed text.
    connect(PageSetup1, &QAction::triggered, this, [this] {
        if (EditDocumentPageSetup(RtfMemo->document(), this))
            RtfMemo->document()->setModified(true);
    });
    connect(Print1, &QAction::triggered, this, &TReportDlg::Print1Click);
    connect(Close1, &QAction::triggered, this, &TReportDlg::Close1Click);

    QMenu *edit = MainMenu->addMenu(tr("&Edit"));
    edit->setObjectName(u"Edit1"_s);
    connect(MenuAction(edit, u"Cut1"_s, tr("&Cut"), QKeySequence(u"Ctrl+X"_s)), &QAction::triggered, RtfMemo, &QTextEdit::cut);
    connect(MenuAction(edit, u"Copy1"_s, tr("C&opy"), QKeySequence(u"Ctrl+C"_s)), &QAction::triggered, RtfMemo, &QTextEdit::copy);
    connect(MenuAction(edit, u"Paste1"_s, tr("&Paste"), QKeySequence(u"Ctrl+V"_s)), &QAction::triggered, RtfMemo, &QTextEdit::paste);
    // Works like the Del key: the selection goes if there is one, else the character after the
    // cursor. The cursor is a copy, but its edits reach the document.
    connect(MenuAction(edit, u"Erase1"_s, tr("&Erase"), QKeySequence(u"Del"_s)), &QAction::triggered, this, [this] {
        QTextCursor cursor = RtfMemo->textCursor();
        if (cursor.hasSelection())
            cursor.removeSelectedText();
        else
            cursor.deleteChar();
    });
    edit->addSeparator();
    connect(MenuAction(edit, u"SelectAll1"_s, tr("Select &All"), QKeySequence(u"Ctrl+A"_s)), &QAction::triggered, RtfMemo,
            &QTextEdit::selectAll);
    // The editor takes these keys itself while it has the focus.
    for (QAction *action : edit->actions())
        action->setShortcutContext(Qt::WidgetShortcut);

    QMenu *search = MainMenu->addMenu(tr("&Search"));
    search->setObjectName(u"Search1"_s);
    Find1 = MenuAction(search, u"Find1"_s, tr("&Find..."), QKeySequence(u"Ctrl+F"_s));
    Replace1 = MenuAction(search, u"Replace1"_s, tr("&Replace..."), QKeySequence(u"Ctrl+R"_s));
    m_search = new DocumentFindReplace(RtfMemo, u"Report"_s);
    // One search object serves both commands; the flag tells it which of the two was chosen.
    connect(Find1, &QAction::triggered, m_search, [this] { m_search->show(false); });
    connect(Replace1, &QAction::triggered, m_search, [this] { m_search->show(true); });
    // Added to the window as well, so their shortcuts do not depend on the menu alone. The Edit
    // actions stay out because the editor handles those keys.
    for (QAction *action : {New1, Open1, Save1, SaveAs1, Print1, Close1, Find1, Replace1})
        addAction(action);
}

QTextDocument *TReportDlg::document() const
{
    return RtfMemo->document();
}

void TReportDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    RestoreFormState(this);
}

// OK, Cancel, Escape and the title bar's close button all end up here, since QDialog routes them
// through accept() or reject(). Returning without calling QDialog::done keeps the window open.
void TReportDlg::done(int result)
{
    if (m_editorMode) {
        // OK keeps the text for its caller; anything else drops it, edits only when the user lets them go.
        if (result != QDialog::Accepted && !mayDiscardEdits())
            return;
        // Saved only once closing is certain; showEvent restores it at the next showing.
        SaveFormState(this);
        QDialog::done(result);
        return;
    }
    if (!mayDiscardEdits())
        return;
    SaveFormState(this);
    QDialog::done(QDialog::Accepted);   // the window always ends with OK
}

// Call it once, before the window is shown: each call adds another row of buttons. From then on
// done() passes the real result to the caller instead of always Accepted.
void TReportDlg::UseAsEditor(const QString &title, bool richText)
{
    m_editorMode = true;
    setWindowTitle(title);
    // Hiding an action also switches off its shortcut, so Ctrl+N, Ctrl+O and Ctrl+S cannot replace
    // or save the caller's text.
    for (QAction *action : {New1, Open1, Save1, SaveAs1})
        action->setVisible(false);
    // With richText false, pasted text loses its formatting, and the formatting bars are hidden to
    // match.
    RtfMemo->setAcceptRichText(richText);
    if (m_bars) {
        m_bars->setVisible(richText);
        // The tool buttons speak through their icons and hints.
        for (QToolButton *button : m_bars->findChildren<QToolButton *>()) {
            // A button without an icon keeps its caption, or it would show up blank.
            if (!button->icon().isNull())
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(u"EditorButtons"_s);
    buttons->setContentsMargins(8, 8, 8, 8);
    // Goes to the end of the constructor's vertical layout, so the buttons sit below the editor.
    layout()->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// True when the caller may go on: at once when nothing has changed, else by the user's answer.
bool TReportDlg::mayDiscardEdits()
{
    if (!RtfMemo->document()->isModified())
        return true;
    return AskYesNo(tr("The report has been changed and not saved. Discard the changes?"));
}

void TReportDlg::New1Click()
{
    if (!mayDiscardEdits())
        return;
    ReportWriter(RtfMemo->document()).ClearText();
    RtfMemo->document()->setModified(false);
    // Without a name, the next Save goes to "Save as" and does not overwrite the file of the
    // previous report.
    m_fileName.clear();
}

void TReportDlg::Open1Click()
{
    if (!mayDiscardEdits())
        return;
    QString file;
    if (!PromptOpenFile(tr("Open"), reportFolder(m_fileName), OpenFileFilter(), file) || file.isEmpty())
        return;
    // Remembered before loading, so the next dialog starts in this folder even if the file proves
    // unreadable.
    RememberDialogFolder(FileDialogKind::Reports, file);
    (void)LoadFromFile(file);   // a failure is told there
}

// Two paths matter here: file is what the user chose, source is what is read. For notes.docx,
// source becomes report.rtf in a temporary folder, while messages, the choice of format and
// m_fileName still go by notes.docx.
bool TReportDlg::LoadFromFile(const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    QString source = file;
    // Declared outside the block below because its destructor deletes the folder; the converted
    // file must exist until it has been read.
    std::unique_ptr<QTemporaryDir> converted;
    if (IsOfficeFormat(QFileInfo(file).suffix().toLower())) {
        converted = std::make_unique<QTemporaryDir>(QDir(ScratchFolder).filePath(u"report-XXXXXX"_s));
        if (!converted->isValid()) {
            ShowInfo(tr("%1 cannot be read: %2").arg(name, converted->errorString()));
            return false;
        }
        source = QDir(converted->path()).filePath(u"report.rtf"_s);
        const OfficeConversionOutcome conversion = ConvertOfficeDocument(file, source);
        // Stopping is not an error, so no message is shown and the report stays as it was.
        if (conversion.stopped)
            return false;
        if (!conversion.ok) {
            ShowInfo(tr("%1 cannot be read: %2").arg(name, conversion.error));
            return false;
        }
    }
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        ShowInfo(tr("%1 cannot be read: %2").arg(name, input.errorString()));
        return false;
    }
    const QByteArray data = input.readAll();
    const QString suffix = QFileInfo(file).suffix().toLower();
    // Chosen by the original suffix. RTF, converted office files and unknown suffixes all get
    // Auto, which leaves the decision to LoadDocument.
    const DocumentFormat format = suffix == u"htm"_s || suffix == u"html"_s ? DocumentFormat::Html
                                  : suffix == u"txt"_s                      ? DocumentFormat::Ansi
                                                                            : DocumentFormat::Auto;
    RtfReadResult read;
    (void)RtfMemo->BuildDocument([&](QTextDocument *built) {   // read holds the outcome, handled below
        // The builder fills read by reference and returns its success, so BuildDocument learns of
        // a failure and the code below can still report the reason.
        read = LoadDocument(built, data, format);
        return read.ok;
    });
    if (!read.ok) {
        ShowInfo(tr("%1 cannot be read: %2").arg(name, read.message));
        return false;
    }
    // A partly read file still counts as loaded: the user is told what is missing, and the report
    // takes the file's name.
    if (!read.complete && !read.message.isEmpty())
        ShowInfo(tr("Part of %1 could not be read:").arg(name) + u"\r\n"_s + read.message);
    // The chosen file, not the temporary source, so that Save does not aim at a folder about to be
    // deleted.
    m_fileName = file;
    RtfMemo->document()->setModified(false);
    return true;
}

void TReportDlg::Save1Click()
{
    if (m_fileName.isEmpty())
        SaveAs1Click();
    else
        (void)SaveToFile(m_fileName);   // a failure is told there
}

void TReportDlg::SaveAs1Click()
{
    // Only the bare name is suggested; the folder is passed separately.
    QString file = m_fileName.isEmpty() ? QString() : QFileInfo(m_fileName).fileName();
    int filterIndex = 1;
    if (!PromptSaveFile(tr("Save as"), reportFolder(m_fileName), ReportFileFilter(), file, filterIndex) || file.isEmpty())
        return;
    RememberDialogFolder(FileDialogKind::Reports, file);
    // A name typed without a suffix takes that of the chosen filter, because SaveToFile picks the
    // format by suffix. The index counts from 1: "notes" with filter 2 takes suffixes[1] and
    // becomes notes.docx. An index outside the list falls back to .rtf.
    if (QFileInfo(file).suffix().isEmpty()) {
        static const QStringList suffixes{u".rtf"_s, u".docx"_s, u".odt"_s, u".htm"_s, u".txt"_s};
        file += suffixes.value(filterIndex - 1, u".rtf"_s);
    }
    (void)SaveToFile(file);   // a failure is told there
}

// The suffix alone decides the format: docx and odt are written as RTF and then converted, htm,
// html and txt are written directly, and anything else becomes RTF.
bool TReportDlg::SaveToFile(const QString &file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    const QString name = QDir::toNativeSeparators(file);
    if (suffix == u"docx"_s || suffix == u"odt"_s) {
        QTemporaryDir folder(QDir(ScratchFolder).filePath(u"report-XXXXXX"_s));
        const QString rtf = QDir(folder.path()).filePath(u"report.rtf"_s);
        QFile staged(rtf);
        // Tested in this order because the file can only be opened in a valid folder; the message
        // below takes its reason from whichever of the two failed.
        if (!folder.isValid() || !staged.open(QIODevice::WriteOnly) || staged.write(SaveDocument(document(), DocumentFormat::Rtf)) < 0) {
            ShowInfo(tr("%1 cannot be written: %2").arg(name, folder.isValid() ? staged.errorString() : folder.errorString()));
            return false;
        }
        // Closing flushes the buffered text to disk; the converter opens the file by its path and
        // could otherwise find it incomplete.
        staged.close();
        // Stopped, the file is left as it was, and so is the report's state.
        const OfficeConversionOutcome conversion = ConvertOfficeDocument(rtf, file);
        if (conversion.stopped)
            return false;
        if (!conversion.ok) {
            ShowInfo(tr("%1 cannot be written: %2").arg(name, conversion.error));
            return false;
        }
    } else {
        const DocumentFormat format = suffix == u"htm"_s || suffix == u"html"_s ? DocumentFormat::Html
                                      : suffix == u"txt"_s                      ? DocumentFormat::Ansi
                                                                                : DocumentFormat::Rtf;
        // QSaveFile writes to a temporary file and replaces the target only in commit(), so a
        // failed save leaves the previous file intact.
        QSaveFile output(file);
        if (!output.open(QIODevice::WriteOnly) || output.write(SaveDocument(document(), format)) < 0 || !output.commit()) {
            ShowInfo(tr("%1 cannot be written: %2").arg(name, output.errorString()));
            return false;
        }
    }
    // After "Save as" the report belongs to the new file, and later saves go there.
    m_fileName = file;
    document()->setModified(false);
    return true;
}

void TReportDlg::PrintTo(QPrinter &printer) const
{
    PrintDocumentPages(document(), printer);
}

void TReportDlg::Print1Click()
{
    // A false result is told to the user as a missing printer.
    if (!PrintOnSystemPrinter([this](QPrinter &printer) { PrintTo(printer); }))
        ShowInfo(tr("No printer is installed."));
}

void TReportDlg::Close1Click()
{
    // Goes through done(), so unsaved edits of a report are still asked about. In editor mode this
    // command counts as OK: the text is kept for the caller without a question.
    done(QDialog::Accepted);
}
