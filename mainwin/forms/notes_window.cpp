/*
 * Runs the window that edits the project's note. The constructor builds the editor, ruler and tool
 * bar, then the menus; the text arrives later, when a show that the program itself asked for runs
 * FormShow, and it leaves through FormHide on the matching hide. The modified flag of Memo1's
 * document ties the two together: FormShow clears it after loading, commands that replace the text
 * or change the page set it by hand, and FormHide reads it. Files on disk are a separate path
 * through m_fileName: writing one does not clear the flag, so the project's note is still stored
 * on hide.
 */
#include "mainwin/forms/notes_window.h"

#include "mainwin/forms/format_requests.h"
#include "mainwin/forms/layout_widgets.h"
#include "mainwin/note_storage.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/page_setup.h"
#include "store/forms/control_sizing.h"
#include "store/forms/document_find_replace.h"
#include "store/forms/shared_printer.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/project/dialog_folders.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/project_settings.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

TKeepNote *KeepNote = nullptr;

namespace {

// The starting size, and also the size FormShow falls back on when the project has no bounds kept.
constexpr int kDesignWidth = 761;
constexpr int kDesignHeight = 401;

// A function and not a constant, so the text is translated at each call and follows the current
// language. Open and Save as share it.
QString noteFileFilter()
{
    return QCoreApplication::translate("TKeepNote",
                                       "Rich Text (*.rtf);;Text (*.txt);;HTML (*.htm *.html)");
}

} // namespace

// The order matters: the tool bar is given Memo1 as its editor, createMenus connects actions to
// Memo1 and commands to the tool bar, and FormCreate looks for the tool bar's buttons. No note is
// loaded here, so m_loaded stays false until FormShow runs.
TKeepNote::TKeepNote(QWidget *parent)
    : QMainWindow(parent, Qt::Window)
{
    setObjectName(u"KeepNote"_s);
    resize(kDesignWidth, kDesignHeight);

    auto *client = new QWidget(this);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Memo1 = new TnrDBWPRichText(client);
    Memo1->SetSpellingMarks(true);
    Memo1->setObjectName(u"Memo1"_s);
    // Reading and writing are set apart: the form of incoming data is left to
    // DocumentFormat::Auto, while RTF is the form set for saving.
    Memo1->setReadFormat(DocumentFormat::Auto);
    Memo1->setSaveFormat(DocumentFormat::Rtf);
    DocumentToolBar1 = new DocumentToolBar(u"DocumentToolBar1"_s, DocumentToolBar::Kind::RichText, client);
    DocumentToolBar1->setEditor(Memo1);
    DocumentRuler1 = new DocumentRuler(client);
    DocumentRuler1->setObjectName(u"DocumentRuler1"_s);
    layout->addWidget(DocumentToolBar1);
    layout->addWidget(DocumentRuler1);
    // Only the editor has a stretch factor, so it takes the height left over by the tool bar and
    // ruler.
    layout->addWidget(Memo1, 1);
    setCentralWidget(client);

    createMenus();
    FormCreate();
}

// Builds both menus and joins each popup item to the same slot or function as its twin in the menu
// bar. It uses Memo1 and DocumentToolBar1 at once, so both must exist before the call.
void TKeepNote::createMenus()
{
    // The window is the parent of each action and so deletes it; the menu only shows it. The popup
    // items pass no keys: the same shortcut on two actions of one window is ambiguous to Qt, and
    // neither would then run.
    const auto item = [this](QMenu *menu, const QString &name, const QString &text, const QKeySequence &keys = {}) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        if (!keys.isEmpty()) {
            action->setShortcut(keys);
            // The key works wherever the focus is inside this window, not only in the editor.
            action->setShortcutContext(Qt::WindowShortcut);
        }
        menu->addAction(action);
        return action;
    };

    File1 = menuBar()->addMenu(tr("&File"));
    File1->setObjectName(u"File1"_s);
    New1 = item(File1, u"New1"_s, tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    Open1 = item(File1, u"Open1"_s, tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1 = item(File1, u"Save1"_s, tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1 = item(File1, u"SaveAs1"_s, tr("&Save as..."));
    Print1 = item(File1, u"Print1"_s, tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    File1->addSeparator();
    Close1 = item(File1, u"Close1"_s, tr("&Close"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    Edit1 = menuBar()->addMenu(tr("&Edit"));
    Edit1->setObjectName(u"Edit1"_s);
    Undo1 = item(Edit1, u"Undo1"_s, tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = item(Edit1, u"Redo1"_s, tr("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    Edit1->addSeparator();
    Cut1 = item(Edit1, u"Cut1"_s, tr("&Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy1 = item(Edit1, u"Copy1"_s, tr("C&opy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = item(Edit1, u"Paste1"_s, tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    SelectAll1 = item(Edit1, u"SelectAll1"_s, tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    Edit1->addSeparator();
    // A doubled ampersand shows as one; a single one would mark a mnemonic.
    InsertDateTime1 = item(Edit1, u"InsertDateTime1"_s, tr("Insert Date && Time"));
    Find1 = item(Edit1, u"Find1"_s, tr("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    Replace1 = item(Edit1, u"Replace1"_s, tr("&Replace..."), QKeySequence(Qt::CTRL | Qt::Key_R));
    Edit1->addSeparator();
    QMenu *format = Edit1->addMenu(tr("Format"));
    format->setObjectName(u"Format1"_s);
    Font1 = item(format, u"Font1"_s, tr("&Font..."));
    Paragraph1 = item(format, u"Paragraph1"_s, tr("P&aragraph..."));
    Border1 = item(format, u"Border1"_s, tr("&Border..."));
    TabStop1 = item(format, u"TabStop1"_s, tr("&Tab stop..."));
    Bullets1 = item(format, u"Bullets1"_s, tr("B&ullets..."));
    PageSetup1 = item(format, u"PageSetup1"_s, tr("&Page..."));
    QMenu *view = Edit1->addMenu(tr("View"));
    view->setObjectName(u"View1"_s);
    Draft1 = item(view, u"Draft1"_s, tr("Draft mode"));
    Page3 = item(view, u"Page3"_s, tr("Page mode"));
    // An action group is exclusive by default, so checking one mode clears the other.
    auto *modes = new QActionGroup(this);
    for (QAction *mode : {Draft1, Page3}) {
        mode->setCheckable(true);
        modes->addAction(mode);
    }
    // setChecked does not emit triggered, so this sets the mark without running Draft1Click.
    Draft1->setChecked(true);

    MemoPopup2 = new QMenu(this);
    MemoPopup2->setObjectName(u"MemoPopup2"_s);
    Cut2 = item(MemoPopup2, u"Cut2"_s, tr("Cut"));
    Copy2 = item(MemoPopup2, u"Copy2"_s, tr("Copy"));
    Paste2 = item(MemoPopup2, u"Paste2"_s, tr("Paste"));
    MemoPopup2->addSeparator();
    Font2 = item(MemoPopup2, u"Font2"_s, tr("Font..."));
    Paragraph2 = item(MemoPopup2, u"Paragraph2"_s, tr("Paragraph..."));
    Border2 = item(MemoPopup2, u"Border2"_s, tr("Border..."));
    TabStop2 = item(MemoPopup2, u"TabStop2"_s, tr("Tab stops..."));
    Bullets2 = item(MemoPopup2, u"Bullets2"_s, tr("Bullets..."));
    PageSetup2 = item(MemoPopup2, u"PageSetup2"_s, tr("Page..."));
    MemoPopup2->addSeparator();
    Find2 = item(MemoPopup2, u"Find2"_s, tr("Find..."));
    Replace2 = item(MemoPopup2, u"Replace2"_s, tr("Replace..."));
    MemoPopup2->addSeparator();
    Print2 = item(MemoPopup2, u"Print2"_s, tr("Print..."));
    // With this policy the editor sends a signal instead of showing its own context menu.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The items are enabled or disabled before the popup opens. A scroll area reports the point in
    // its viewport's coordinates, so it is the viewport that must map it to the screen.
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint &point) {
        MemoPopup2Popup();
        MemoPopup2->popup(Memo1->viewport()->mapToGlobal(point));
    });

    connect(New1, &QAction::triggered, this, &TKeepNote::New1Click);
    connect(Open1, &QAction::triggered, this, &TKeepNote::Open1Click);
    connect(Save1, &QAction::triggered, this, &TKeepNote::Save1Click);
    connect(SaveAs1, &QAction::triggered, this, &TKeepNote::SaveAs1Click);
    connect(Print1, &QAction::triggered, this, &TKeepNote::Print1Click);
    connect(Print2, &QAction::triggered, this, &TKeepNote::Print1Click);
    connect(Close1, &QAction::triggered, this, &TKeepNote::Close1Click);
    connect(Undo1, &QAction::triggered, Memo1, &QTextEdit::undo);
    connect(Redo1, &QAction::triggered, Memo1, &QTextEdit::redo);
    for (QAction *cut : {Cut1, Cut2})
        connect(cut, &QAction::triggered, Memo1, &QTextEdit::cut);
    for (QAction *copy : {Copy1, Copy2})
        connect(copy, &QAction::triggered, Memo1, &QTextEdit::copy);
    for (QAction *paste : {Paste1, Paste2})
        connect(paste, &QAction::triggered, Memo1, &QTextEdit::paste);
    connect(SelectAll1, &QAction::triggered, Memo1, &QTextEdit::selectAll);
    connect(InsertDateTime1, &QAction::triggered, this, &TKeepNote::WPToolButton2Click);
    for (QAction *font : {Font1, Font2})
        connect(font, &QAction::triggered, this, &TKeepNote::Font1Click);
    // Joins a menu item and its popup twin to one dialog function. The cursor is taken when the
    // action fires, so the dialog sees the selection of that moment, and an empty answer is
    // dropped by applyFormat. The function is captured by value because the connection outlives
    // this call.
    const auto formatting = [this](QAction *menuItem, QAction *popupItem, auto ask) {
        for (QAction *action : {menuItem, popupItem})
            connect(action, &QAction::triggered, this, [this, ask] { applyFormat(ask(this, Memo1->textCursor())); });
    };
    formatting(Paragraph1, Paragraph2, AskParagraphFormat);
    formatting(Border1, Border2, AskBorderFormat);
    formatting(TabStop1, TabStop2, AskTabStops);
    formatting(Bullets1, Bullets2, AskBullets);
    for (QAction *page : {PageSetup1, PageSetup2})
        connect(page, &QAction::triggered, this, &TKeepNote::PageSetup1Click);
    m_search = new DocumentFindReplace(Memo1, u"Note"_s);
    // m_search is the context object of these connections, so they end with it and cannot call it
    // after its destruction. The flag tells the two apart: false for Find, true for Replace.
    for (QAction *find : {Find1, Find2})
        connect(find, &QAction::triggered, m_search, [this] { m_search->show(false); });
    for (QAction *replace : {Replace1, Replace2})
        connect(replace, &QAction::triggered, m_search, [this] { m_search->show(true); });
    // The tool bar's command buttons run the menu's commands.
    using Command = DocumentToolBar::Command;
    DocumentToolBar1->setCommand(Command::Open, [this] { Open1->trigger(); });
    DocumentToolBar1->setCommand(Command::Save, [this] { Save1->trigger(); });
    DocumentToolBar1->setCommand(Command::Print, [this] { Print1->trigger(); });
    DocumentToolBar1->setCommand(Command::PrinterSetup, [this] { (void)RunPrinterSetup(this); });   // the choice is kept by the printer
    DocumentToolBar1->setCommand(Command::Cut, [this] { Cut1->trigger(); });
    DocumentToolBar1->setCommand(Command::Find, [this] { Find1->trigger(); });
    DocumentToolBar1->setCommand(Command::Replace, [this] { Replace1->trigger(); });
    connect(Draft1, &QAction::triggered, this, &TKeepNote::Draft1Click);
    connect(Page3, &QAction::triggered, this, &TKeepNote::Page3Click);
    connect(Edit1, &QMenu::aboutToShow, this, &TKeepNote::Edit1Click);
}

// Runs once from the constructor and reaches only the buttons that exist by then; one added later
// would keep its text.
void TKeepNote::FormCreate()
{
    // Only the glyphs of the tool buttons show.
    const QList<QToolButton *> buttons = DocumentToolBar1->findChildren<QToolButton *>();
    // findChildren searches the whole tree below the tool bar, so buttons inside nested widgets
    // are found too.
    for (QToolButton *button : buttons) {
        button->setText(u" "_s);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

// Qt sends a show event of the program's own just before the window appears, so FormShow has
// placed and filled it by the time it is seen.
void TKeepNote::showEvent(QShowEvent *event)
{
    // A window the system shows again (after the desktop was switched, say) keeps what it holds.
    if (!event->spontaneous())
        FormShow();
    QMainWindow::showEvent(event);
}

void TKeepNote::hideEvent(QHideEvent *event)
{
    // A spontaneous hide comes from the window system, as when the window is minimised; the note
    // stays loaded and is not stored then.
    if (!event->spontaneous())
        FormHide();
    QMainWindow::hideEvent(event);
}

void TKeepNote::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the gain
    // counts. The palette and title set by FormActivate raise other event types, so this does not
    // call itself again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    // The caption names the project: it is built here, and follows the interface language while open.
    if (event->type() == QEvent::LanguageChange && !windowTitle().isEmpty())
        updateCaption();
}

// Places the window, then replaces the editor's content with the open project's note. The modified
// flag and undo stack are reset only after the load, because loading changes the document too.
void TKeepNote::FormShow()
{
    QRect bounds(0, 0, kDesignWidth, kDesignHeight);
    // Kept bounds win, then the centre of the parent, then that of the primary screen. On a free
    // area of 1920 x 1040 at 0,0 the centre is 959,519, so the 761 x 401 window gets its top left
    // corner at 959 - 380 = 579 and 519 - 200 = 319.
    if (const std::optional<QRect> kept = ReadNoteGeometry()) {
        bounds = *kept;
    } else if (const QWidget *main = parentWidget()) {
        bounds.moveCenter(main->geometry().center());
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        bounds.moveCenter(screen->availableGeometry().center());
    }
    // The available area of a screen leaves out task bars and docks where the system reports them.
    QList<QRect> monitors;
    for (const QScreen *screen : QGuiApplication::screens())
        monitors.append(screen->availableGeometry());
    bounds = KeepOnMonitors(bounds, monitors, true);
    setGeometry(bounds);
    // Read back from the window after placing it, so FormHide compares with what the window was
    // really given and not with the stored bounds.
    m_shownWith = geometry();

    // Clearing comes first because an empty note is not loaded at all: without it, the text and
    // page of the last show would stay in the editor.
    Memo1->clear();
    SetDocumentPageSetup(Memo1->document(), PageSetup());
    const LoadedNote note = LoadProjectNote();
    if (!note.content.isEmpty()) {
        const RtfReadResult read = Memo1->LoadData(note.content);
        // What could not be read is never written back over the stored note unless the user edits it.
        if (!read.ok || !read.complete)
            ShowInfo(tr("Part of the notes could not be read:") + u"\r\n"_s + read.message);
    }
    // Without a note to load the editor keeps its document, whose page was just reset: the layout follows.
    Memo1->RefreshPageLayout();
    // From here on the flag stands for the user's changes alone, and Undo cannot go back past the
    // loaded note.
    Memo1->document()->setModified(false);
    Memo1->document()->clearUndoRedoStacks();
    // Carried over to FormHide, where it counts towards storing the note even if the user changes
    // nothing.
    m_takeOver = note.takeOver;
    // Without a data file the flag stays false, and FormHide then writes neither bounds nor note.
    m_loaded = !DataFile.isEmpty();
    FormActivate();
}

// Bounds are handed over on each hide of a loaded note; the text follows only when
// NoteNeedsStoring says so.
void TKeepNote::FormHide()
{
    if (!m_loaded)
        return;
    // Dropped before anything is written, so one show leads to one pass at most, and a further
    // hide returns above.
    m_loaded = false;
    (void)WriteNoteGeometry(geometry(), m_shownWith);   // a lost preference is no failure
    if (!NoteNeedsStoring(Memo1->document()->isModified(), m_takeOver))
        return;
    QString error;
    if (!StoreProjectNote(Memo1->SaveData(), &error)) {
        ShowInfo(tr("The notes could not be stored: %1").arg(error));
        return;
    }
    // Reached only once the note is stored; after a failure both marks stay as they were.
    m_takeOver = false;
    Memo1->document()->setModified(false);
}

// Runs at the end of each show and whenever the window becomes active, so settings changed
// elsewhere are picked up on return. The user may have unsaved text by then, so it must touch only
// the look and never reload the note.
void TKeepNote::FormActivate()
{
    const PageColors colors = CurrentPageColors();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colors.page);
    setPalette(palette);
    DocumentToolBar1->setPalette(palette);
    // Only the value "1" turns the window right to left; an absent or different value means left
    // to right.
    const bool rightToLeft = ReadProjectSetting(u"OPTIONS"_s, u"Right to Left"_s) == u"1"_s;
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    Memo1->setLayoutDirection(direction);
    // The option is a copy: it is fetched, changed in one point and set back, so the document's
    // other text options keep their values.
    QTextOption option = Memo1->document()->defaultTextOption();
    option.setTextDirection(direction);
    Memo1->document()->setDefaultTextOption(option);
    updateCaption();
}

// Only the last suffix is cut off: a project file harbour.v2.dat gives HARBOUR.V2.
void TKeepNote::updateCaption()
{
    setWindowTitle(tr("Notes on project %1").arg(QFileInfo(ProjectFile).completeBaseName().toUpper()));
}

void TKeepNote::New1Click()
{
    if (AskYesNo(tr("Are you sure you want to clear this text?")))
        ClearText();
}

// Asks nothing itself; New1Click does that first. Clearing a QTextEdit also drops its undo
// history, so Undo cannot bring the old text back.
void TKeepNote::ClearText()
{
    Memo1->clear();
    // Set after clear(), which can reset the current character format; it applies to the text
    // typed next.
    QTextCharFormat format;
    format.setFontFamilies({u"Arial"_s});
    format.setFontPointSize(9);
    Memo1->setCurrentCharFormat(format);
    // Half an inch all round; the paper stays as it was.
    PageSetup setup = DocumentPageSetup(Memo1->document());
    // Margins are in twips, 1440 to the inch: 720 / 1440 = 0.5. The setup was read from the
    // document first, so its other fields go back unchanged.
    setup.marginLeft = setup.marginRight = setup.marginTop = setup.marginBottom = 720;
    SetDocumentPageSetup(Memo1->document(), setup);
    // An emptied note is a change of the note, stored when the window hides.
    Memo1->document()->setModified(true);
    // Must follow the new margins, which the layout is worked out from.
    Memo1->RefreshPageLayout();
}

void TKeepNote::WPToolButton2Click()
{
    const QLocale locale;
    // Read once, so the date and the time belong to the same moment even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QString stamp = u'[' + locale.toString(now.date(), QLocale::LongFormat) + u" - "_s
                          + locale.toString(now.time(), QLocale::LongFormat) + u']';
    QTextCursor cursor = Memo1->textCursor();
    // The edit block makes the stamp and its line break a single undo step.
    cursor.beginEditBlock();
    cursor.insertText(stamp);   // replaces the selection when there is one
    cursor.insertBlock();
    cursor.endEditBlock();
    // textCursor() returns a copy; setting it back moves the caret to the start of the new line.
    Memo1->setTextCursor(cursor);
}

// Shared by the menu and the popup, each passing its own three actions. A read-only editor still
// allows Copy, but neither Cut nor Paste.
void TKeepNote::updateEditItems(QAction *cut, QAction *copy, QAction *paste)
{
    const bool selection = Memo1->textCursor().hasSelection();
    cut->setEnabled(selection && !Memo1->isReadOnly());
    copy->setEnabled(selection);
    // The clipboard may hand out no data object, hence the null test before its formats are asked
    // for.
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    paste->setEnabled(clipboard && !clipboard->formats().isEmpty() && !Memo1->isReadOnly());
}

// Runs each time the menu is about to open. Undo and Redo are set only here, as the popup has no
// such items.
void TKeepNote::Edit1Click()
{
    Undo1->setEnabled(Memo1->document()->isUndoAvailable());
    Redo1->setEnabled(Memo1->document()->isRedoAvailable());
    updateEditItems(Cut1, Copy1, Paste1);
}

void TKeepNote::MemoPopup2Popup()
{
    updateEditItems(Cut2, Copy2, Paste2);
}

void TKeepNote::Draft1Click()
{
    // Keeps the mark in step with the view even when the method is called directly and not through
    // the menu.
    Draft1->setChecked(true);
    Memo1->SetPageLayout(false);
}

void TKeepNote::Page3Click()
{
    Page3->setChecked(true);
    Memo1->SetPageLayout(true);
}

void TKeepNote::Close1Click()
{
    // Closing hides the window, and so the note is stored by way of hideEvent and FormHide.
    close();
}

// Replaces the editor's content with that of a file. A cancelled dialog, an empty name or a file
// that cannot be opened leaves the text and m_fileName alone.
void TKeepNote::Open1Click()
{
    QString file;
    if (!PromptOpenFile(tr("Open"), DialogStartFolder(FileDialogKind::Notes), noteFileFilter(), file) || file.isEmpty())
        return;
    RememberDialogFolder(FileDialogKind::Notes, file);
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        ShowInfo(tr("%1 cannot be read: %2").arg(QFileInfo(file).fileName(), input.errorString()));
        return;
    }
    const QByteArray data = input.readAll();
    // Only HTML is told by name: notes.HTM is read as Html, while notes.rtf and notes.txt go in as
    // Auto.
    const DocumentFormat format = file.endsWith(u".htm"_s, Qt::CaseInsensitive)
                                          || file.endsWith(u".html"_s, Qt::CaseInsensitive)
                                      ? DocumentFormat::Html
                                      : DocumentFormat::Auto;
    const RtfReadResult read = LoadDocument(Memo1->document(), data, format);
    // Stops only for data that looks like RTF but failed to read; m_fileName then keeps its
    // earlier value. Other results go on, with a message when the reader reports a gap.
    if (!read.ok && format != DocumentFormat::Html && LooksLikeRtf(data)) {
        ShowInfo(tr("%1 cannot be read: %2").arg(QFileInfo(file).fileName(), read.message));
        return;
    }
    if (!read.complete && !read.message.isEmpty())
        ShowInfo(tr("Part of %1 could not be read:").arg(QFileInfo(file).fileName()) + u"\r\n"_s + read.message);
    m_fileName = file;
    // The loaded text now counts as a change of the project's note, so hiding the window stores
    // it.
    Memo1->document()->setModified(true);
}

// The suffix alone picks the form, whatever its case: list.TXT is written as Ansi, list.htm as
// Html, and a name such as list.doc as RTF.
bool TKeepNote::writeToFile(const QString &file)
{
    DocumentFormat format = DocumentFormat::Rtf;
    if (file.endsWith(u".txt"_s, Qt::CaseInsensitive))
        format = DocumentFormat::Ansi;
    else if (file.endsWith(u".htm"_s, Qt::CaseInsensitive) || file.endsWith(u".html"_s, Qt::CaseInsensitive))
        format = DocumentFormat::Html;
    // QSaveFile replaces the target only in commit(), so a failed open or write leaves an existing
    // file as it was. The tests run in that order and stop at the first failure.
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly) || output.write(SaveDocument(Memo1->document(), format)) < 0
        || !output.commit()) {
        ShowInfo(tr("%1 cannot be written: %2").arg(QFileInfo(file).fileName(), output.errorString()));
        return false;
    }
    // Set only after success, so a failed Save as does not change where Save writes.
    m_fileName = file;
    return true;
}

void TKeepNote::Save1Click()
{
    // A file that has since been deleted or moved is not silently made again: the user is asked
    // for a name.
    if (m_fileName.isEmpty() || !QFileInfo(m_fileName).isFile()) {
        SaveAs1Click();
        return;
    }
    (void)writeToFile(m_fileName);   // a failure is told there
}

void TKeepNote::SaveAs1Click()
{
    // The name goes in as the proposal and comes back as the user's choice. The folder is that of
    // the current file, or the start folder for notes when there is none.
    QString file = m_fileName.isEmpty() ? QString() : QFileInfo(m_fileName).fileName();
    const QString folder = m_fileName.isEmpty() ? DialogStartFolder(FileDialogKind::Notes) : QFileInfo(m_fileName).absolutePath();
    if (!PromptSaveFile(tr("Save as"), folder, noteFileFilter(), file) || file.isEmpty())
        return;
    RememberDialogFolder(FileDialogKind::Notes, file);
    // A bare name such as plan becomes plan.rtf, matching the RTF that writeToFile falls back on;
    // plan.v2 already has a suffix and is left alone.
    if (QFileInfo(file).suffix().isEmpty())
        file += u".rtf"_s;
    (void)writeToFile(file);   // a failure is told there
}

void TKeepNote::PrintTo(QPrinter &printer) const
{
    PrintDocumentPages(Memo1->document(), printer);
}

void TKeepNote::Print1Click()
{
    if (!PrintOnSystemPrinter([this](QPrinter &printer) { PrintTo(printer); }))
        ShowInfo(tr("No printer is installed."));
}

// The change is a function that works on a cursor. An empty one returns before the edit block
// opens, so it leaves no undo step.
void TKeepNote::applyFormat(const std::optional<FormatChange> &change)
{
    if (!change)
        return;
    QTextCursor cursor = Memo1->textCursor();
    cursor.beginEditBlock();
    (*change)(cursor);
    cursor.endEditBlock();
    Memo1->setTextCursor(cursor);
    Memo1->viewport()->update();
}

void TKeepNote::PageSetup1Click()
{
    // A false result leaves the note unmarked and the layout untouched.
    if (!EditDocumentPageSetup(Memo1->document(), this))
        return;
    // The note is stored when the window hides: a page change is a change of the note.
    Memo1->document()->setModified(true);
    Memo1->RefreshPageLayout();
}

void TKeepNote::Font1Click()
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, Memo1->currentFont(), this, tr("Font"));
    if (!chosen)
        return;
    QTextCharFormat format;
    format.setFont(font);
    QTextCursor cursor = Memo1->textCursor();
    // With nothing selected, the word at the caret takes the font. The cursor is a copy that is
    // not set back, so the user sees no selection appear.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Goes through the editor's own cursor, so that text typed next at the caret has the chosen
    // font as well.
    Memo1->mergeCurrentCharFormat(format);
}
