// TMain: the codebook in the code section and the coding bar's code box, its storage in the project
// settings, sorting and export, and the coding marks of the document editor.

#include "mainwin/window/main_window.h"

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
#include "store/project/project_state.h"
#include "store/settings_access.h"
#include "store/user_prompt.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTextCursor>
#include <QTreeWidget>

#include <exception>

using namespace Qt::StringLiterals;

void TMain::createCodebookCommands()
{
    Codebook = new CodebookModel(this);
    Codebook->setObjectName(u"Codebook"_s);
    QFont hintFont = CodeList->font();
    hintFont.setBold(false);
    Codebook->setHintFont(hintFont);

    SortCodebook1 = addMenuAction(CodeMenu, u"SortCodebook1"_s, tr("Sort Codebook"));
    ExportCodebook1 = addMenuAction(CodeMenu, u"ExportCodebook1"_s, tr("Export..."));
    CodePopup = new QMenu(this);
    CodePopup->setObjectName(u"CodePopup"_s);
    SortCodebook2 = addMenuAction(CodePopup, u"SortCodebook2"_s, tr("Sort Codebook"));
    BindCommand(SortCodebook1, &TMain::SortCodebookCLick);
    BindCommand(SortCodebook2, &TMain::SortCodebookCLick);
    BindCommand(ExportCodebook1, &TMain::SaveCodebookLibrary);

    CodeList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CodeList, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &point) {
        popupIfFilled(CodePopup, CodeList->viewport()->mapToGlobal(point), !DataFile.isEmpty());
    });

    // The box's tree is filled when it drops down: most changes of the codebook are never looked at there.
    connect(CodeList2, &TTreeCombo::popupAboutToShow, this, &TMain::FillCodeBox);

    connect(Document().TheMemo(), &TnrDBWPRichText::OnBookmarkChange_NR, this, &TMain::TheMemoOnBookmarkChange_NR);
    if (DM)
        connect(DM, &TDM::RefreshBookmarksRequested, this, &TMain::SetRefreshBookmarks);

    // The hooks outlive a window (tests make several): the hook checks that its window still exists.
    const QPointer<TMain> window(this);
    PropertiesHooks().reloadCodeColors = [window] {
        if (!window)
            return;
        window->GetColorList();
        window->SetRefreshBookmarks();
        if (window->Document().TheMemo())
            window->Document().TheMemo()->viewport()->update();
    };
}

void TMain::ClearCodebookViews()
{
    if (Codebook)
        Codebook->clear();
    if (CodeList)
        CodeList->clear();
    for (TTreeCombo *box : {CodeList2, MMEditDlg ? MMEditDlg->CodeList3 : nullptr}) {
        if (box) {
            box->Tree()->clear();
            box->setText(QString());
        }
    }
    m_codeBoxStale = false;
    CodeColorList.clear();
    HiddenCodeList.clear();
    VirtualGroupList.clear();
}

void TMain::FillCodeViews()
{
    if (!Codebook)
        return;
    FillCodebookTree(CodeList, *Codebook);
    m_codeBoxStale = true;
    if (CodeList2 && CodeList2->isPopupVisible())
        FillCodeBox();
    // The picture view's box keeps its code only while the codebook holds it.
    if (MMEditDlg) {
        TTreeCombo *box = MMEditDlg->CodeList3;
        const QString code = CodeOfBoxText(box->text());
        FillCodebookCombo(box, *Codebook);
        bool held = false;
        for (int i = 0; i < Codebook->count() && !held; ++i)
            held = Codebook->item(i).isCode() && Codebook->item(i).text == code;
        box->setText(held ? code : QString());
    }
}

void TMain::FillCodeBox()
{
    if (!Codebook || !m_codeBoxStale)
        return;
    m_codeBoxStale = false;
    FillCodebookCombo(CodeList2, *Codebook);
}

void TMain::LoadCodebookViews()
{
    if (!Codebook)
        return;
    if (DataFile.isEmpty()) {
        ClearCodebookViews();
        return;
    }
    // A settings file that cannot be read gives an empty codebook, as a missing one does, and says why.
    QString error;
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

void TMain::GetColorList()
{
    if (!Codebook)
        return;
    // Only the coders' colours come from the settings file.
    IniFile settings(SettingsFile);
    if (ColorByCoder && (SettingsFile.isEmpty() || !settings.load()))
        settings = IniFile();
    CodeColorList = ::GetColorList(*Codebook, ColorByCoder, settings);
    if (Document().CodedTextViewMode() != 0)
        Document().RefreshCodeView();
}

void TMain::GetInvisibleList()
{
    if (Codebook)
        ::GetInvisibleList(*Codebook, HiddenCodeList, VirtualGroupList);
    if (Document().CodedTextViewMode() != 0)
        Document().RefreshCodeView();
}

bool TMain::SaveCode()
{
    CodebookChanged = true;
    if (!Codebook || SettingsFile.isEmpty())
        return false;
    ProjectModified = true;
    QString error;
    if (!SaveCodebook(*Codebook, SettingsFile, &error)) {
        // The file keeps its codebook whole; the next save of the project reports it.
        RecordSettingsWriteFailure(tr("The codebook could not be written to the project settings: %1").arg(error));
        return false;
    }
    GetColorList();
    GetInvisibleList();
    m_codeBoxStale = true;
    if (CodeList2 && CodeList2->isPopupVisible())
        FillCodeBox();
    return true;
}

void TMain::SortCodebookCLick()
{
    if (!Codebook || DataFile.isEmpty())
        return;
    const bool categoriesToo =
        AskYesNo(tr("Do you want to sort both codes and categories?\r\n(click \"No\" to sort on codes only)"));
    Codebook->Sort(categoriesToo);
    FillCodebookTree(CodeList, *Codebook);
    (void)SaveCode();   // a failure is recorded and told at the next save
}

void TMain::SaveCodebookLibrary()
{
    if (!Codebook || DataFile.isEmpty())
        return;
    const QString projectFolder = ProjectFile.isEmpty() ? QString() : QFileInfo(ProjectFile).absolutePath();
    const QString folder = !projectFolder.isEmpty() && QFileInfo(projectFolder).isDir() ? projectFolder
                                                                                       : ProjectsFolder;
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

void TMain::AddBookmark(const QString &name, bool)
{
    if (SearchCode)
        SearchCode->clear();
    QString markName = name;
    markName.replace(u'{', u' ');
    Document().TheMemo()->InsertBookmark(markName);
    ++ModificationCounter;
}

void TMain::ReplaceCodeName(TnrDBWPRichText *editor, const QString &oldName, const QString &newName)
{
    if (!editor)
        return;
    QString name = newName;
    name.remove(u'{');
    const WritableScope writable(editor);
    const std::optional<TextMark> mark = FindMark(editor->document(), MarkKind::Bookmark, oldName);
    if (!mark)
        return;
    // Renamed in place: taking the mark out and inserting it again would move its span by one object.
    if (!RenameMarkAt(editor->document(), mark->startPos, name))
        return;
    ++ModificationCounter;
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(mark->textStart());
    cursor.setPosition(mark->endPos, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    editor->viewport()->update();
}

void TMain::SetRefreshBookmarks()
{
    RefreshBookmarks = true;
}

void TMain::TheMemoOnBookmarkChange_NR(bool aRefreshBookmarks)
{
    RefreshBookmarks = aRefreshBookmarks;
}
