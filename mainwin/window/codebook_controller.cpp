// CodebookController: the codebook in the code section and the coding bar's code box, its storage in the project
// settings, sorting and export, and the coding marks of the document editor.

#include "mainwin/window/codebook_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/pictures_controller.h"

#include "mainwin/window/document_controller.h"
#include "exchange/exchange_services.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/image_view.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/codebook_storage.h"
#include "store/coding/coding_marks.h"
#include "store/coding/mark_layout.h"
#include "store/project/data_module.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/message_boxes.h"
#include "store/forms/project_properties.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

// Keeps one codebook model in step with the code tree, two code boxes, three derived lists and the
// project settings. Loading runs from DataFile into the model, then to the views, then to the
// colour and visibility lists; saving writes the model to SettingsFile first and rebuilds the
// lists only once that succeeded. The coding bar's box is filled lazily, with m_codeBoxStale
// telling whether its tree lags behind the model. RefreshBookmarks is a one-shot request: the
// editor, the data module and the properties hook set it, and TakeRefreshBookmarks reads and
// lowers it. The constructor must run before createCodebookCommands, which connects the widgets
// made here.
CodebookController::CodebookController(TMain &window) : QObject(&window), m_window(window)
{
    setObjectName(u"CodebookController"_s);
    // The search bar above the tree: its mode chosen in the button's menu.
    SearchCodeMenu = new QMenu(&window);
    SearchCodeMenu->setObjectName(u"SearchCodeMenu"_s);
    m_window.addMenuAction(SearchCodeMenu, u"SearchItem"_s, tr("Search"));
    m_window.addMenuAction(SearchCodeMenu, u"FilterItem"_s, tr("Filter"));
    SearchCodePanel = new QFrame(&window);
    SearchCodePanel->setObjectName(u"SearchCodePanel"_s);
    SearchCodePanel->setFixedHeight(23);
    auto *search = new QHBoxLayout(SearchCodePanel);
    search->setContentsMargins(1, 1, 1, 1);
    search->setSpacing(2);
    SearchBtn = new QToolButton(SearchCodePanel);
    SearchBtn->setObjectName(u"SearchBtn"_s);
    SearchBtn->setMenu(SearchCodeMenu);
    // InstantPopup opens the menu on a plain click, as the button has no action of its own to run.
    SearchBtn->setPopupMode(QToolButton::InstantPopup);
    SearchCode = new QLineEdit(SearchCodePanel);
    SearchCode->setObjectName(u"SearchCode"_s);
    search->addWidget(SearchBtn);
    search->addWidget(SearchCode, 1);
    // The code search comes with its command.
    SearchCodePanel->hide();

    CodeList = new QTreeWidget(&window);
    CodeList->setObjectName(u"CodeList"_s);
    CodeList->setHeaderHidden(true);
    CodeList->setFrameShape(QFrame::NoFrame);
    CodeList->setDragEnabled(true);
    QFont bold = CodeList->font();
    bold.setBold(true);
    CodeList->setFont(bold);
    // A name wider than the pane ends in an ellipsis; its hint gives it whole.
    ElideCodebookNames(CodeList);

    CodeList2 = new TTreeCombo(&window);
    CodeList2->setObjectName(u"CodeList2"_s);
    CodeList2->setFixedWidth(297);

    Codebook = new CodebookModel(this);
    Codebook->setObjectName(u"Codebook"_s);
    // The hint font is copied from the tree's font after that became bold, so bold is taken off
    // again; family and size stay those of the tree.
    QFont hintFont = CodeList->font();
    hintFont.setBold(false);
    Codebook->setHintFont(hintFont);
}

void CodebookController::createCodebookCommands()
{
    QMenu *codeMenu = m_window.Menu(TopMenu::Codes);
    SortCodebook1 = m_window.addMenuAction(codeMenu, u"SortCodebook1"_s, tr("Sort Codebook"));
    ExportCodebook1 = m_window.addMenuAction(codeMenu, u"ExportCodebook1"_s, tr("Export..."));
    CodePopup = new QMenu(&m_window);
    CodePopup->setObjectName(u"CodePopup"_s);
    SortCodebook2 = m_window.addMenuAction(CodePopup, u"SortCodebook2"_s, tr("Sort Codebook"));
    // Each menu has its own sort action, but both run the same method.
    m_window.BindCommand(SortCodebook1, [this] { SortCodebookCLick(); });
    m_window.BindCommand(SortCodebook2, [this] { SortCodebookCLick(); });
    m_window.BindCommand(ExportCodebook1, [this] { SaveCodebookLibrary(); });

    CodeList->setContextMenuPolicy(Qt::CustomContextMenu);
    // An item view reports the point in viewport coordinates, so the viewport, not the tree, maps
    // it to the screen.
    connect(CodeList, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &point) {
        m_window.popupIfFilled(CodePopup, CodeList->viewport()->mapToGlobal(point), !DataFile.isEmpty());
    });

    // The box's tree is filled when it drops down: most changes of the codebook are never looked at there.
    connect(CodeList2, &TTreeCombo::popupAboutToShow, this, &CodebookController::FillCodeBox);

    // The editor's signal carries a value and can raise or lower the flag; the data module's
    // request below can only raise it.
    connect(m_window.Document().TheMemo(), &TnrDBWPRichText::OnBookmarkChange_NR, this,
            &CodebookController::TheMemoOnBookmarkChange_NR);
    if (DM)
        connect(DM, &TDM::RefreshBookmarksRequested, this, &CodebookController::SetRefreshBookmarks);

    // The hooks outlive a window (tests make several): the hook checks that its window still exists.
    const QPointer<CodebookController> codes(this);
    PropertiesHooks().reloadCodeColors = [codes] {
        if (!codes)
            return;
        // The colours are rebuilt and the flag raised before the repaint is asked for; update()
        // only schedules painting, so the paint that follows finds both ready.
        codes->GetColorList();
        codes->SetRefreshBookmarks();
        if (TnrDBWPRichText *memo = codes->m_window.Document().TheMemo())
            memo->viewport()->update();
    };
}

void CodebookController::ClearCodebookViews()
{
    if (Codebook)
        Codebook->clear();
    if (CodeList)
        CodeList->clear();
    // The picture view's box may not exist, hence the check on each pointer.
    for (TTreeCombo *box : {CodeList2, m_window.Pictures().CodeBox()}) {
        if (box) {
            box->Tree()->clear();
            box->setText(QString());
        }
    }
    // An emptied box matches an emptied model, so the next drop-down has nothing to fill.
    m_codeBoxStale = false;
    CodeColorList.clear();
    HiddenCodeList.clear();
    VirtualGroupList.clear();
}

void CodebookController::FillCodeViews()
{
    if (!Codebook)
        return;
    FillCodebookTree(CodeList, *Codebook);
    m_codeBoxStale = true;
    // A box that is already open has had its popupAboutToShow, so waiting for that signal would
    // leave the old codes on screen.
    if (CodeList2 && CodeList2->isPopupVisible())
        FillCodeBox();
    // The picture view's box keeps its code only while the codebook holds it.
    if (TTreeCombo *box = m_window.Pictures().CodeBox()) {
        // The code is read before the refill, which may change the box's text.
        const QString code = CodeOfBoxText(box->text());
        FillCodebookCombo(box, *Codebook);
        bool held = false;
        // Only codes count, and the search ends at the first match: with "Fear" in the box, a
        // category called "Fear" does not keep it, a code "Fear" does.
        for (int i = 0; i < Codebook->count() && !held; ++i)
            held = Codebook->item(i).isCode() && Codebook->item(i).text == code;
        box->setText(held ? code : QString());
    }
}

void CodebookController::FillCodeBox()
{
    if (!Codebook || !m_codeBoxStale)
        return;
    // Lowered with the fill, so dropping the box down again without a change in between costs
    // nothing.
    m_codeBoxStale = false;
    FillCodebookCombo(CodeList2, *Codebook);
}

void CodebookController::LoadCodebookViews()
{
    if (!Codebook)
        return;
    // An empty DataFile means no project is open: the views are emptied and no message appears.
    if (DataFile.isEmpty()) {
        ClearCodebookViews();
        return;
    }
    // A settings file that cannot be read gives an empty codebook, as a missing one does, and says why.
    QString error;
    // Lines left out of a load that otherwise worked. A failed read shows its error instead, so at
    // most one message comes up.
    QList<SkippedCodebookLine> skipped;
    const bool read = LoadCodebook(DataFile, *Codebook, false, &error, &skipped);
    FillCodeViews();
    GetColorList();
    GetInvisibleList();
    // Told over the codebook as it now shows.
    if (!read)
        ShowError(tr("The codebook could not be read from the project settings: %1").arg(error));
    else if (!skipped.isEmpty())
        ShowInfo(SkippedCodebookLinesMessage(skipped));
}

void CodebookController::GetColorList()
{
    if (!Codebook)
        return;
    // Only the coders' colours come from the settings file.
    IniFile settings(SettingsFile);
    // The file is loaded only when colouring by coder. If there is no path or the load fails, a
    // blank IniFile takes its place, so nothing half read reaches the colour list.
    if (ColorByCoder && (SettingsFile.isEmpty() || !settings.load()))
        settings = IniFile();
    // The leading :: is needed: inside the class the plain name finds this method, not the free
    // function that builds the list.
    CodeColorList = ::GetColorList(*Codebook, ColorByCoder, settings);
    if (m_window.Document().CodedTextViewMode() != 0)
        m_window.Document().RefreshCodeView();
}

void CodebookController::GetInvisibleList()
{
    if (Codebook)
        ::GetInvisibleList(*Codebook, HiddenCodeList, VirtualGroupList);
    if (m_window.Document().CodedTextViewMode() != 0)
        m_window.Document().RefreshCodeView();
}

// Does not refill CodeList, so a caller that reorders the model must do that itself, as
// SortCodebookCLick does.
bool CodebookController::SaveCode()
{
    // Set before the early returns, so a change counts as one even when it cannot be written.
    CodebookChanged = true;
    if (!Codebook || SettingsFile.isEmpty())
        return false;
    // Set ahead of the write, so the project stays marked as modified when the write fails.
    ProjectModified = true;
    QString error;
    if (!SaveCodebook(*Codebook, SettingsFile, &error)) {
        // The file keeps its codebook whole; the next save of the project reports it.
        RecordSettingsWriteFailure(tr("The codebook could not be written to the project settings: %1").arg(error));
        return false;
    }
    // Reached only after a successful write; on failure the derived lists stay as they were.
    GetColorList();
    GetInvisibleList();
    m_codeBoxStale = true;
    if (CodeList2 && CodeList2->isPopupVisible())
        FillCodeBox();
    return true;
}

void CodebookController::SortCodebookCLick()
{
    if (!Codebook || DataFile.isEmpty())
        return;
    // The answer only chooses the scope: "No" still sorts the codes and saves.
    const bool categoriesToo =
        AskYesNo(tr("Do you want to sort both codes and categories?\r\n(click \"No\" to sort on codes only)"));
    Codebook->Sort(categoriesToo);
    FillCodebookTree(CodeList, *Codebook);
    (void)SaveCode();   // a failure is recorded and told at the next save
}

void CodebookController::SaveCodebookLibrary()
{
    if (!Codebook || DataFile.isEmpty())
        return;
    const QString projectFolder = ProjectFile.isEmpty() ? QString() : QFileInfo(ProjectFile).absolutePath();
    // The save dialog starts in the project file's folder, for example "/work/study" for a project
    // file lying there; with no project file, or when that folder no longer exists, it starts in
    // ProjectsFolder.
    const QString folder = !projectFolder.isEmpty() && QFileInfo(projectFolder).isDir() ? projectFolder
                                                                                       : ProjectsFolder;
    // The order of the filters matters: filterIndex counts from 1, so 1 is ".tcb" and 2 is ".qdc",
    // which the branch below tests. A new format belongs at the end.
    const QString filter = tr("Tessera codebook (*.tcb)") + u";;"_s + tr("REFI-QDA codebook (*.qdc)");
    QString file;
    int filterIndex = 1;
    if (!PromptSaveFile(tr("Export..."), folder, filter, file, filterIndex) || file.isEmpty())
        return;
    const QString target = CodebookLibraryFileName(file, filterIndex);
    if (filterIndex == 2) {
        // The project's lines: a category line there holds its description and colour too.
        QString error;
        if (!ExportCodebookToQdc(Codebook->CodebookLines(false), target, &error))
            ShowInfo(tr("The codebook was not exported: nothing was written to %1.")
                         .arg(QDir::toNativeSeparators(target))
                     + (error.isEmpty() ? QString() : u"\r\n"_s + error));
        return;
    }
    QString error;
    if (!SaveCodebookLibraryFile(*Codebook, target, &error))
        ShowInfo(tr("The codebook could not be written to %1:").arg(QDir::toNativeSeparators(target)) + u"\r\n"_s
                 + error);
}

void CodebookController::AddBookmark(const QString &name, bool)
{
    if (SearchCode)
        SearchCode->clear();
    QString markName = name;
    // The brace becomes a space, so "a{b" is inserted as "a b".
    markName.replace(u'{', u' ');
    m_window.Document().TheMemo()->InsertBookmark(markName);
    ++ModificationCounter;
}

void CodebookController::ReplaceCodeName(TnrDBWPRichText *editor, const QString &oldName, const QString &newName)
{
    if (!editor)
        return;
    QString name = newName;
    name.remove(u'{');
    // A named object, so it lasts until the method returns and covers the rename as well as the
    // selection; an unnamed one would end on this same line.
    const WritableScope writable(editor);
    // Without a matching mark, or when the rename fails, the method returns with the selection and
    // ModificationCounter untouched.
    const std::optional<TextMark> mark = FindMark(editor->document(), MarkKind::Bookmark, oldName);
    if (!mark)
        return;
    // Renamed in place: taking the mark out and inserting it again would move its span by one object.
    if (!RenameMarkAt(editor->document(), mark->startPos, name))
        return;
    ++ModificationCounter;
    QTextCursor cursor = editor->textCursor();
    // The first call sets anchor and position together, the second moves only the position, which
    // selects the marked text. The positions were found before the rename and still hold because
    // it happens in place.
    cursor.setPosition(mark->textStart());
    cursor.setPosition(mark->endPos, QTextCursor::KeepAnchor);
    // textCursor() returned a copy, so the selection shows only once it is set back.
    editor->setTextCursor(cursor);
    editor->viewport()->update();
}

void CodebookController::SetRefreshBookmarks()
{
    RefreshBookmarks = true;
}

void CodebookController::TheMemoOnBookmarkChange_NR(bool aRefreshBookmarks)
{
    // Takes the value as it comes: false also withdraws a request still waiting from
    // SetRefreshBookmarks.
    RefreshBookmarks = aRefreshBookmarks;
}

bool CodebookController::TakeRefreshBookmarks()
{
    // Returns the old value and leaves false behind, so several requests made before one call lead
    // to a single rebuild.
    return std::exchange(RefreshBookmarks, false);
}
