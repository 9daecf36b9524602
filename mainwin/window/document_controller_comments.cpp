// Comments of codings with their memo labels, and the code view modes of the document editor.

#include "mainwin/window/document_controller.h"

#include "mainwin/window/main_window.h"

#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/coding_controller.h"

#include "store/coding/comment_marks.h"
#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/comment_dialog.h"
#include "mainwin/forms/highlight_settings_dialog.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/project/rights.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QTextCharFormat>

#include <algorithm>

using namespace Qt::StringLiterals;

// Sets up the editor's pop-up menu and the twin sets of code view items, edits the comment and
// memo label of a coding, and colours coded text by the chosen mode. A choice in either menu runs
// through AdjustCodeView and SetCodeViewMode to RefreshCodeView, which hands the editor a
// callback; the editor then asks codeViewColouring about the marks over a run of text. A comment
// is part of its mark's name, so EdMemoClick changes it by renaming the mark.
// createCommentCommands has to run first, as the other methods use the dialog, menus and action
// arrays it fills.
void DocumentController::createCommentCommands()
{
    // The labels live in their dialog from the start, so that every list of comments can name them.
    MemoTypeDlg = new TMemoTypeDlg(&m_window);
    MemoTypeDlg->ReadMemoLabels();

    // The code view modes: "Coded text" of the Document menu and "Coded Text" of the editor's menu.
    CodedText1 = m_window.Menu(TopMenu::Document)->addMenu(tr("Coded text"));
    CodedText1->setObjectName(u"CodedText1"_s);
    MemoPopup2 = new QMenu(&m_window);
    MemoPopup2->setObjectName(u"MemoPopup2"_s);
    CodedTextP = MemoPopup2->addMenu(tr("Coded Text"));
    CodedTextP->setObjectName(u"CodedTextP"_s);
    const QStringList captions{tr("Normal"),    tr("Highlight"), tr("Dim text"),
                               tr("Hide text"), tr("Mask text"), tr("Code colors")};
    auto *group = new QActionGroup(this);
    auto *groupP = new QActionGroup(this);
    // The mode number is at once the index into the captions, the action's data and the slot in
    // both arrays. Mode 1, for example, is "Highlight" in CodeView1 and CodeViewP1, so captions
    // must keep the order of the modes and have an entry for each.
    for (int mode = 0; mode < CodeViewModeCount; ++mode) {
        QAction *item = m_window.addMenuAction(CodedText1, u"CodeView%1"_s.arg(mode), captions.at(mode));
        QAction *itemP = m_window.addMenuAction(CodedTextP, u"CodeViewP%1"_s.arg(mode), captions.at(mode));
        for (QAction *action : {item, itemP}) {
            action->setCheckable(true);
            action->setData(mode);
            m_window.BindCommand(action, [this, action] { AdjustCodeView(action); });
        }
        // An action group lets one item be checked at a time. Each menu has its own group, since
        // in a shared one checking an item would uncheck its twin in the other menu.
        group->addAction(item);
        groupP->addAction(itemP);
        CodeView[size_t(mode)] = item;
        CodeViewP[size_t(mode)] = itemP;
    }
    CodedText1->addSeparator();
    CodedTextP->addSeparator();
    Settings1 = m_window.addMenuAction(CodedText1, u"Settings1"_s, tr("Settings..."));
    Settings2 = m_window.addMenuAction(CodedTextP, u"Settings2"_s, tr("Settings..."));
    m_window.BindCommand(Settings1, [this] { Settings2Click(); });
    m_window.BindCommand(Settings2, [this] { Settings2Click(); });
    CodeView[0]->setChecked(true);
    CodeViewP[0]->setChecked(true);

    // The editor's context menu is MemoPopup2, its items decided as it opens (MemoMenuPopup).
    m_memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_memo, &QWidget::customContextMenuRequested, this, [this](const QPoint &point) {
        MemoMenuPopup();
        MemoPopup2->popup(m_memo->viewport()->mapToGlobal(point));
    });
}

void DocumentController::EdMemoClick()
{
    const int index = m_window.Coding().HoveredMarkIndex();
    if (index < 0 || index >= m_window.Coding().MarkLayout().size())
        return;
    // The name is copied before the dialog opens, because the layout may be rebuilt while the
    // dialog runs its event loop.
    const QString oldName = m_window.Coding().MarkLayout().at(index).Name;
    if (oldName.isEmpty())
        return;
    // Like every other command on a coding: without the rights the comment can be read, not changed.
    const bool mayChange = HasRight(RightCodingFeatures) && HasRight(RightAssignRemoveCodings);

    const auto [comment, memoType] = askComment(MarkComment(oldName), MarkMemoType(oldName), !mayChange);
    if (!mayChange || !CommentChanges(oldName, comment, memoType))
        return;

    m_window.Codes().ReplaceCodeName(m_memo, oldName, CommentedMarkName(oldName, comment, memoType));
    m_memo->document()->setModified(true);
    // The old name selects nothing at the redraw; the margin rebuilds its marks at the next update.
    m_window.Coding().SetHoveredMark(oldName, index);
    m_window.Codes().SetRefreshBookmarks();
    m_window.Coding().scheduleMemoUpdate();
}

std::pair<QString, int> DocumentController::askComment(const QString &comment, int memoType, bool readOnly)
{
    TCommentDlg dialog(&m_window);
    CommentDlg = &dialog;
    MemoTypeDlg->CommentDlg = &dialog;
    dialog.MemoLabels = [this] { return MemoTypeDlg->Labels(); };
    dialog.EditMemoLabels = [this] { MemoTypeDlg->exec(); };
    // Line ends are made single, "a\r\nb" becoming "a\nb", in a copy, because replace changes the
    // string it is called on.
    dialog.Memo1->setPlainText(QString(comment).replace(u"\r\n"_s, u"\n"_s));
    dialog.SetMemoType(memoType);
    dialog.SetReadOnly(readOnly);
    dialog.exec();
    return {dialog.Memo1->toPlainText(), dialog.MemoType()};
}

void DocumentController::AdjustCodeView(QAction *item)
{
    if (item)
        SetCodeViewMode(item->data().toInt());
}

void DocumentController::SetCodeViewMode(int mode)
{
    // The mode serves as an array index below, so it goes through ValidCodeViewMode first. Both
    // menus are then checked alike, whichever one was used.
    CodeViewMode = ValidCodeViewMode(mode);
    if (QAction *item = CodeView.at(size_t(CodeViewMode)))
        item->setChecked(true);
    if (QAction *item = CodeViewP.at(size_t(CodeViewMode)))
        item->setChecked(true);
    // This runs even when the mode stays the same; Settings2Click relies on it to show changed
    // settings.
    RefreshCodeView();
}

void DocumentController::RefreshCodeView()
{
    if (!m_memo)
        return;
    if (CodeViewMode == 0) {
        // Switched off: coded text shows its own formatting.
        m_memo->SetRunColouring({});
        return;
    }
    // Always the codes' colours, also while the margin colours marks by coder.
    m_codeViewColours.clear();
    if (m_window.Codes().Model() && CodeViewMode == int(CodeView::CodeColours)) {
        const ColorList colours = m_window.Codes().Model()->CodeColours();
        // Keys are stored in upper case, so names that differ only in case share one entry and the
        // later colour stands.
        for (const QString &code : colours.names())
            m_codeViewColours.insert(code.toUpper(), colours.colorOf(code));
    }
    m_memo->SetRunColouring([this](const QStringList &names, QTextCharFormat &format) {
        return codeViewColouring(names, format);
    });
}

bool DocumentController::codeViewColouring(const QStringList &names, QTextCharFormat &format)
{
    CodeViewContext context;
    context.mode = CodeViewMode;
    context.settings = CodeHighlight;
    // CheckCodeListAccess filters a list in place, so the name goes in as a list of one: if the
    // list comes back empty, the code is not visible.
    context.visible = [](const QString &name) {
        QStringList one{name};
        CheckCodeListAccess(one);
        return !one.isEmpty();
    };
    context.hiddenCodes = &HiddenCodeList;
    context.codeColours = &m_codeViewColours;
    const RunColours colours = DecideRunColours(names, context);
    // False leaves the format untouched, so the text keeps its own look. Bold is likewise only
    // added below, never taken from text that has it.
    if (!colours.coloured)
        return false;
    format.setBackground(ColorFromWin(colours.background));
    format.setForeground(ColorFromWin(colours.text));
    if (colours.bold)
        format.setFontWeight(QFont::Bold);
    return true;
}

void DocumentController::Settings2Click()
{
    const CodeHighlightSettings before = CodeHighlight;
    THighlightSettingsDlg dialog(CodeHighlight, &m_window);
    // Each change in the dialog is applied at once as a preview, which is why the settings from
    // before are kept for a dialog that is not accepted.
    dialog.Changed = [this](const CodeHighlightSettings &settings) {
        CodeHighlight = settings;
        SetCodeViewMode(CodeViewMode);
    };
    const bool kept = dialog.exec() == QDialog::Accepted;
    CodeHighlight = kept ? dialog.Kept() : before;
    SetCodeViewMode(CodeViewMode);
}

QStringList DocumentController::MemoLabels() const
{
    return MemoTypeDlg ? MemoTypeDlg->Labels() : DefaultMemoLabels();
}
