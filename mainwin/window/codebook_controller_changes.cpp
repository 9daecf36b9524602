// CodebookController: adding, editing, deleting and merging codes and categories of the codebook, and the walk
// over every case that renames or deletes the codings of changed codes in every document and picture.

#include "mainwin/window/codebook_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/coding_controller.h"
#include "mainwin/window/pictures_controller.h"
#include "mainwin/window/project_controller.h"

#include "mainwin/window/document_controller.h"
#include "analysis/case_walk.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/image_view.h"
#include "mainwin/forms/select_tree_form.h"
#include "store/coding/mark_layout.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/case_coding_walks.h"
#include "store/coding/code_change.h"
#include "store/coding/coding_marks.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/codebook_model.h"
#include "store/coding/image_store.h"
#include "store/message_boxes.h"
#include "store/project/case_table_schema.h"
#include "store/project/change_journal.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/user_prompt.h"
#include "store/wait_cursor.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QTime>
#include <QTreeWidget>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

int selectedCodebookIndex(const QTreeWidget *tree, const CodebookModel *codebook)
{
    const QTreeWidgetItem *item = tree ? tree->currentItem() : nullptr;
    const int index = item ? item->data(0, CodebookIndexRole).toInt() : -1;
    return codebook && index >= 0 && index < codebook->count() ? index : -1;
}

} // namespace

void CodebookController::createCodeChangeCommands()
{
    // First in the Codes menu and in the tree's pop-up, before the commands that were there.
    const auto addAtTop = [](QMenu *menu, const QList<std::pair<QString, QString>> &items) {
        QList<QAction *> actions;
        QAction *before = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
        for (const auto &[name, text] : items) {
            auto *action = new QAction(text, menu);
            action->setObjectName(name);
            menu->insertAction(before, action);
            actions.append(action);
        }
        if (before)
            menu->insertSeparator(before);
        return actions;
    };
    const QList<QAction *> menu = addAtTop(m_window.Menu(TopMenu::Codes), {{u"AddCode1"_s, tr("Add...")},
                                                      {u"EditCode1"_s, tr("Edit...")},
                                                      {u"DeleteCode1"_s, tr("Delete...")},
                                                      {u"MergeCode1"_s, tr("Merge into...")}});
    const QList<QAction *> popup = addAtTop(CodePopup, {{u"AddCode2"_s, tr("Add Code...")},
                                                        {u"EditCode2"_s, tr("Edit Code...")},
                                                        {u"DeleteCode2"_s, tr("Delete Code...")},
                                                        {u"MergeCode2"_s, tr("Merge Code...")}});
    AddCode1 = menu.at(0);
    EditCode1 = menu.at(1);
    DeleteCode1 = menu.at(2);
    MergeCode1 = menu.at(3);
    AddCode2 = popup.at(0);
    EditCode2 = popup.at(1);
    DeleteCode2 = popup.at(2);
    MergeCode2 = popup.at(3);
    AddCode1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    for (QAction *action : {AddCode1, AddCode2})
        m_window.BindCommand(action, [this] { AddCodeClick(); });
    for (QAction *action : {EditCode1, EditCode2})
        m_window.BindCommand(action, [this] { EditCodeClick(); });
    for (QAction *action : {DeleteCode1, DeleteCode2})
        m_window.BindCommand(action, [this] { DeleteCodeClick(); });
    for (QAction *action : {MergeCode1, MergeCode2})
        m_window.BindCommand(action, [this] { MergeCodeClick(); });
}

// ---- The walk over every case ------------------------------------------------------------------------------

QList<CodingVariable> CodebookController::codingVariables() const
{
    QStringList names;
    const QComboBox *documents = m_window.Document().TextList();
    for (int i = 0; i < documents->count(); ++i)
        names.append(documents->itemText(i));
    return CodingVariablesOf(DM->Table1, names);
}

int CodebookController::CountCodings(const QString &oldCodes)
{
    if (!DM || !DM->Table1.isOpen())
        return 0;
    // The shown document counts as it stands in the editor.
    m_window.Project().SaveModifications();
    std::optional<ImageRows> pictures;
    if (DM->SideDatabaseOpen())
        pictures.emplace(DM->DB1, DM->MMTable);
    CodingCount count;
    {
        const QuietCaseViews quiet;
        count = CountChangedCodings(DM->Table1, pictures ? &*pictures : nullptr, codingVariables(),
                                    CodeChange(oldCodes, QString()), WalkProgress(tr("Counting codings"), 500));
    }
    return count.stopped ? -1 : count.codings;
}

bool CodebookController::FastChangeCodes(const QString &oldCodes, const QString &newCode)
{
    if (!DM || !DM->Table1.isOpen())
        return false;
    const CodeChange change(oldCodes, newCode, DeleteCodedText);
    if (change.oldCodes().isEmpty())
        return true;
    // The shown document goes into its case first: the walk works on the stored documents, and the
    // editor must never post its older copy over the changed one afterwards.
    m_window.Project().SaveModifications();
    if (m_window.Document().TheMemo() && m_window.Document().TheMemo()->document()->isModified()) {
        ShowError(tr("The codings were not changed: the document shown could not be stored.") + u"\r\n"_s
                  + m_window.Document().DocumentPostError());
        return false;
    }
    std::optional<ImageRows> pictures;
    if (DM->SideDatabaseOpen())
        pictures.emplace(DM->DB1, DM->MMTable);
    CodeChangeWalk walk;
    {
        // Every way out puts the table's views, the editor, the flags and the cursor back.
        const QuietCaseViews quiet;
        m_window.Document().DisableMemo();
        const auto enableMemo = qScopeGuard([this] { m_window.Document().EnableMemo(); });
        walk = ChangeCodesOverCases(DM->Table1, pictures ? &*pictures : nullptr, codingVariables(), change,
                                    WalkProgress(tr("Changing codings"), 500));
    }
    ModificationCounter += walk.changedCodings;
    if (walk.changedCodings > 0)
        ProjectModified = true;
    if (!walk.ok) {
        ShowError(tr("The codings could not be changed in every document; the walk stopped at:") + u"\r\n"_s
                  + tr("Case %1: %2").arg(walk.failedRecord).arg(walk.error));
    } else {
        if (!walk.unreadable.isEmpty()) {
            QStringList places;
            for (const CasePlace &place : std::as_const(walk.unreadable))
                places.append(tr("Case %1, %2").arg(place.record).arg(place.variable));
            ShowError(tr("These documents could not be read whole; their codings were left unchanged:") + u"\r\n"_s
                      + places.join(u"\r\n"_s));
        }
        // What was changed before Stop stays changed: the user hears how much.
        if (walk.stopped)
            ShowInfo(tr("The walk was stopped after %n codings had been changed.", nullptr, walk.changedCodings));
    }
    // The stored documents are shown again, with their new marks.
    RefreshBookmarks = true;
    m_window.Document().LoadMemo();
    return walk.ok && !walk.stopped;
}

// ---- The commands --------------------------------------------------------------------------------------

void CodebookController::showSelectedCodeInBoxes()
{
    const int index = selectedCodebookIndex(CodeList, Codebook);
    QString code;
    if (index >= 0 && Codebook->item(index).isCode())
        code = Codebook->item(index).text;
    // A box never keeps a name the codebook no longer holds as a code.
    const auto stillCode = [this](const QString &text) {
        const QString name = CodeOfBoxText(text);
        for (int i = 0; Codebook && i < Codebook->count(); ++i) {
            if (Codebook->item(i).isCode() && Codebook->item(i).text == name)
                return true;
        }
        return false;
    };
    for (TTreeCombo *box : {CodeList2, m_window.Pictures().CodeBox()}) {
        if (!box)
            continue;
        if (!code.isEmpty())
            box->setText(code);
        else if (!stillCode(box->text()))
            box->setText(QString());
    }
}

void CodebookController::AddCodeClick()
{
    if (!Codebook || DataFile.isEmpty())
        return;
    (void)RunCodeDefinition(false, false); // the dialog adds and shows the code; -1 is only a cancel
    CodebookChanged = true;
}

void CodebookController::EditCodeClick()
{
    const int index = selectedCodebookIndex(CodeList, Codebook);
    if (index < 0)
        return;
    m_window.Project().SavePosition();
    if (!Codebook->item(index).isCode()) {
        // Renaming a category touches no coding.
        EditCategory(index);
    } else {
        const QString oldName = Codebook->item(index).text;
        const int modified = RunCodeDefinition(true, false);
        if (modified >= 0 && modified < Codebook->count() && Codebook->item(modified).text != oldName)
            renameCodings(modified, oldName);
    }
    m_window.Project().RestorePosition();
    CodebookChanged = true;
    showSelectedCodeInBoxes();
}

void CodebookController::renameCodings(int index, const QString &oldName)
{
    const QString newName = Codebook->item(index).text;
    // Noted until the codebook is written: a crash in between is named at the recovery.
    const ChangeJournalScope journal({CodeChangeKind::Rename, {oldName}, newName});
    // As with Delete and Merge, the codebook takes the new name only when every coding took it.
    if (!FastChangeCodes(oldName, newName)) {
        CodebookItem item = Codebook->item(index);
        item.text = oldName;
        Codebook->setItem(index, item);
        // The codings the walk renamed before it stopped go back to the name the codebook keeps.
        if (FastChangeCodes(newName, oldName))
            ShowInfo(tr("The code keeps its name %1.").arg(oldName));
        else
            ShowInfo(tr("The code keeps its name %1, but some codings are named %2 now: "
                        "\"Retrieve Misplaced Codes...\" brings %2 into the codebook.")
                         .arg(oldName, newName));
    }
    (void)SaveCode(); // a failed write is recorded and reported by the next save
    FillCodebookTree(CodeList, *Codebook);
    SelectCodeListItem(index);
}

void CodebookController::DeleteCodeClick()
{
    DeleteCodedText = m_window.Coding().TakeCtrlKeyHeld();
    const int index = selectedCodebookIndex(CodeList, Codebook);
    if (index < 0)
        return;
    const CodebookItem item = Codebook->item(index);
    const int last = LastItemBeneath(*Codebook, index);
    const int beneath = last - index;
    const bool codings = item.isCode() || beneath > 0;
    const QString codes = item.isCode() ? item.text : CodeListArgument(NamesBeneath(*Codebook, index));
    // Noted from the walk until the codebook is written: a crash in between is named at the recovery.
    std::optional<ChangeJournalScope> journal;
    if (codings) {
        // The question says how many codings go with the item.
        const int count = CountCodings(codes);
        if (count < 0)
            return;   // the count was stopped: nothing is deleted
        const QString name = item.text.toUpper();
        const QString question =
            item.isCode()
                ? tr("Are you sure you want to delete the code %1 and all related codings (%n codings)?", nullptr,
                     count)
                      .arg(name)
                //: %2 is the number of items beneath the category, as "%n items" reads
                : tr("Are you sure you want to delete the category %1 and its %2 (%n codings)?", nullptr, count)
                      .arg(name, tr("%n items", nullptr, beneath));
        if (!AskYesNo(question))
            return;
        if (DeleteCodedText && !AskYesNo(tr("Are you sure you want to deleted the associated text segment?")))
            DeleteCodedText = false;
        m_window.Project().SavePosition();
        journal.emplace(UnfinishedChange{CodeChangeKind::Delete,
                                         item.isCode() ? QStringList{item.text} : NamesBeneath(*Codebook, index), QString()});
        // The codebook keeps the code while codings of it may still stand somewhere.
        if (!FastChangeCodes(codes, QString())) {
            m_window.Project().RestorePosition();
            showSelectedCodeInBoxes();
            return;
        }
    }
    WaitCursor busy;
    Codebook->removeItem(index);
    (void)SaveCode(); // a failed write is recorded and reported by the next save
    FillCodebookTree(CodeList, *Codebook);
    if (Codebook->count() > 0)
        SelectCodeListItem(std::min(index, Codebook->count() - 1));
    busy.restore();
    if (codings)
        m_window.Project().RestorePosition();
    CodebookChanged = true;
    showSelectedCodeInBoxes();
}

void CodebookController::MergeCodeClick()
{
    const int index = selectedCodebookIndex(CodeList, Codebook);
    if (index < 0)
        return;
    if (!Codebook->item(index).isCode()) {
        mergeCategory(index);
        showSelectedCodeInBoxes();
        return;
    }
    int target = -1;
    {
        TSelectTreeForm form(Codebook, &m_window);
        form.ReadTree(index, true);
        if (form.exec() != QDialog::Accepted)
            return;
        target = form.SelectedIndex();
    }
    if (target < 0 || target >= Codebook->count() || target == index || !Codebook->item(target).isCode())
        return;
    const QString source = Codebook->item(index).text;
    m_window.Project().SavePosition();
    // Noted until the codebook is written: a crash in between is named at the recovery.
    const ChangeJournalScope journal({CodeChangeKind::Merge, {source}, Codebook->item(target).text});
    const bool walked = FastChangeCodes(source, Codebook->item(target).text);
    if (walked) {
        const int merged = MergeCodeInto(*Codebook, index, target);
        (void)SaveCode(); // a failed write is recorded and reported by the next save
        FillCodebookTree(CodeList, *Codebook);
        SelectCodeListItem(merged);
    }
    m_window.Project().RestorePosition();
    CodebookChanged = true;
    showSelectedCodeInBoxes();
}

void CodebookController::mergeCategory(int category)
{
    const CodebookItem original = Codebook->item(category);
    const int last = LastItemBeneath(*Codebook, category);
    if (last == category) {
        ShowInfo(tr("No code under %1").arg(original.text));
        CodebookChanged = true;
        return;
    }
    if (!AskYesNo(tr("Are you sure you want to merge %n codes into the %1 code?", nullptr, last - category)
                      .arg(original.text)))
        return;
    // The merged code's name is every coding's code from now on: it must be a sound name no other item has.
    QString name = CleanCodeName(original.text);
    for (;;) {
        const MergedNameProblem problem = CheckMergedCodeName(*Codebook, category, name);
        if (problem == MergedNameProblem::None)
            break;
        if (problem == MergedNameProblem::Empty)
            ShowInfo(tr("Code name required"));
        else if (problem == MergedNameProblem::RefusedCharacters)
            ShowInfo(tr("A name cannot contain the characters % & : ; | { \\ or control characters"));
        else
            ShowInfo(tr("A code with this name already exists. Please provide a new name to proceed."));
        if (!PromptInput(tr("Enter a new code name"), tr("New name:"), name))
            return;
        name = CleanCodeName(name);
    }

    m_window.Project().SavePosition();
    // Noted until the codebook is written: a crash in between is named at the recovery.
    const ChangeJournalScope journal({CodeChangeKind::Merge, NamesBeneath(*Codebook, category), name});
    if (!FastChangeCodes(CodeListArgument(NamesBeneath(*Codebook, category)), name)) {
        m_window.Project().RestorePosition();
        return;
    }
    MergeCategoryIntoCode(*Codebook, category, name, QTime::currentTime());
    (void)SaveCode(); // a failed write is recorded and reported by the next save
    FillCodebookTree(CodeList, *Codebook);
    SelectCodeListItem(category);
    m_window.Project().RestorePosition();
    CodebookChanged = true;
}
