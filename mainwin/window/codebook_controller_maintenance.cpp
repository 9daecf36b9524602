// CodebookController: work on the codings of the whole case table: "Clear all Codings...", "Retrieve Misplaced
// Codes..." (codes used by codings but missing from the codebook, and empty codings) and "Search code", which
// steps through one code's codings and recodes them.

#include "mainwin/window/codebook_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/pictures_controller.h"
#include "mainwin/window/project_controller.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/image_view.h"
#include "mainwin/forms/replace_code_dialog.h"
#include "mainwin/menu_decisions.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/table/dbf_table.h"
#include "store/coding/case_coding_walks.h"
#include "store/coding/code_search_state.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_maintenance.h"
#include "store/coding/coding_marks.h"
#include "store/coding/image_store.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/progress.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/project/variables.h"
#include "store/user_prompt.h"
#include "store/wait_cursor.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTime>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The progress of a walk over the cases: shown at most twice a second, with Stop.
class WalkFeedback
{
public:
    // Clears the stop request, so that a Stop pressed during an earlier walk does not end this one
    // at its first report. The clock starts here too: a walk that ends within half a second shows
    // no progress at all.
    explicit WalkFeedback(QString message) : m_message(std::move(message))
    {
        CancelRequested = false;
        m_timer.start();
    }
    // Takes the progress away on every way out of the scope, early returns included.
    ~WalkFeedback() { ShowProgress(QString(), false, 0); }
    WalkFeedback(const WalkFeedback &) = delete;
    WalkFeedback &operator=(const WalkFeedback &) = delete;

    // The walk calls this with the cases done and the total, and goes on as long as it returns
    // true. 50 of 200 cases shows 25 percent; a total of 0 shows 0 instead of dividing by zero.
    bool operator()(int done, int total)
    {
        if (m_timer.elapsed() >= 500) {
            m_timer.restart();
            ShowProgress(m_message, true, total > 0 ? 100.0 * double(done) / double(total) : 0.0);
        }
        // Read on every call, not only when the progress is redrawn, so a stop takes effect at the
        // next report.
        return !CancelRequested;
    }

private:
    QString m_message;
    QElapsedTimer m_timer;
};

// Collects the names of the Blob fields in table order; Replace1Click hands them to the search
// dialog as the variables to look through.
QStringList binaryVariables(const DbfTable &table)
{
    QStringList names;
    for (int i = 0; i < table.fieldCount(); ++i) {
        if (VarDataTypeOf(table.field(i)) == VarDataType::Blob)
            names.append(table.field(i).name);
    }
    return names;
}

} // namespace

// The main window as "Search code" sees it.
class WindowCodeSearchHost : public CodeSearchHost
{
public:
    explicit WindowCodeSearchHost(TMain &window) : m_window(window) {}

    // Moves the table itself to the record, without the window following; ShowSearchCase has to
    // allow for that. An unknown variable or a record that cannot be reached gives an empty list.
    QStringList SearchMarkNames(int record, const QString &variable) override
    {
        DbfTable &table = DM->Table1;
        const int field = table.fieldIndex(variable);
        if (field < 0 || !table.gotoRecord(record))
            return {};
        QStringList names = CodingNamesOf(table, field, m_window.Pictures().PictureStore());
        CheckCodeListAccess(names);
        return names;
    }

    // Needs a matching EndCodeSearch with the same replacingAll, since that flag decides whether
    // the editor is disabled here and enabled there.
    void BeginCodeSearch(bool replacingAll) override
    {
        // The shown document goes into its case first: the search reads the stored documents.
        m_window.Project().SaveModifications();
        m_window.SetBulkScanActive(true);
        // When replacing all, the editor stays enabled: ReplaceSearchCoding renames document
        // codings in the editor, not in the stored text.
        if (!replacingAll)
            m_window.Document().DisableMemo();
        DM->Table1DisableControls();
        m_window.Coding().ClearMargin();
        m_feedback.emplace(QCoreApplication::translate("TMain", "Searching codings"));
    }

    void EndCodeSearch(bool replacingAll) override
    {
        // Destroying the feedback removes the progress; CodeSearchProgress then answers true until
        // the next search begins.
        m_feedback.reset();
        m_window.SetBulkScanActive(false);
        DM->Table1EnableControls();
        if (!replacingAll)
            m_window.Document().EnableMemo();
    }

    // Works in three steps: go to the case, switch to the document, select the coding. An empty
    // name ends it after the second step, which is how ReplaceSearchCoding brings up a case
    // without selecting anything.
    void ShowSearchCase(int record, const QString &variable, const QString &name, int occurrence) override
    {
        DbfTable &table = DM->Table1;
        if (record <= 0)
            return;
        // Must be read before the move. The search moves the table on its own, so the table can
        // already stand on the record while the window still shows another case; the case is then
        // read explicitly below.
        const bool there = table.recordNumber() == record;
        m_window.MoveToRecord(record);
        if (there || table.recordNumber() != record) {
            (void)table.gotoRecord(record);   // back to the case the user was on, when it is still there
            m_window.ReadRecord(false);
        }
        // An empty variable keeps the document shown. A variable that is not in the document list
        // changes nothing either.
        if (!variable.isEmpty() && variable.compare(m_window.CurrentDocumentVariable(), Qt::CaseInsensitive) != 0) {
            const int index = m_window.Document().TextList()->findText(variable, Qt::MatchFixedString);
            if (index >= 0)
                m_window.Document().TextList2Change(index);
        }
        if (name.isEmpty())
            return;
        // A picture coding is selected by its name alone; occurrence plays no part here.
        if (IsImageField(table, variable)) {
            m_window.Pictures().GBookmarkSelect(name);
            return;
        }
        const QList<TextMark> marks = m_window.Document().TheMemo()->richDocument()->marksNamed(MarkKind::Bookmark, name);
        // The occurrence counts from 0 among the marks of this name: with two marks, 0 and 1 are
        // valid and 2 selects nothing.
        if (occurrence < 0 || occurrence >= marks.size())
            return;
        const TextMark &mark = marks.at(occurrence);
        QTextCursor cursor = m_window.Document().TheMemo()->textCursor();
        // The first call sets the anchor, the second drags the position to the end of the mark,
        // which leaves its text selected.
        cursor.setPosition(mark.textStart());
        cursor.setPosition(mark.endPos, QTextCursor::KeepAnchor);
        m_window.Document().TheMemo()->setTextCursor(cursor);
        m_window.Document().TheMemo()->ensureCursorVisible();
        m_window.Coding().HoverMark(name);
        m_window.Coding().RefreshMarks(&m_window, true);
    }

    // Returns true only when something was renamed. In a document that is the one occurrence asked
    // for; in a picture it is every area carrying the name, whatever the occurrence.
    bool ReplaceSearchCoding(int record, const QString &variable, const QString &name, int occurrence,
                             const QString &newName) override
    {
        DbfTable &table = DM->Table1;
        if (table.recordNumber() != record)
            ShowSearchCase(record, variable, QString(), 0);
        // The table still stands elsewhere when the case could not be reached; nothing may be
        // renamed then.
        if (table.recordNumber() != record)
            return false;
        // An opening brace is dropped from the new name, so "a{b" is stored as "ab". The selection
        // afterwards must use this cleaned name too.
        const QString cleanName = QString(newName).remove(u'{');
        if (IsImageField(table, variable)) {
            ImageRows *pictures = m_window.Pictures().PictureStore();
            const QString reference = table.asString(table.fieldIndex(variable));
            if (!pictures || !pictures->Locate(reference))
                return false;
            QStringList lines = pictures->InfoLines();
            int renamed = 0;
            // Starts at 1: the first line is passed over and written back as it was.
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QString &line = lines.at(i);
                if (!IsAreaCodingLine(line) || AreaMarkOf(line) != name)
                    continue;
                // The name stands at the end of the line, so only the tail is exchanged: a line of
                // 20 characters ending in "Old" keeps its first 17 and takes the new name after
                // them.
                lines[i] = line.left(line.size() - name.size()) + cleanName;
                ++renamed;
            }
            if (renamed == 0)
                return false;
            QString error;
            // The lines are written in one go, and the modification counter moves only after that
            // has succeeded.
            if (!pictures->SetInfoLines(lines, &error)) {
                ShowError(error);
                return false;
            }
            ModificationCounter += renamed;
            ProjectModified = true;
            // The marks are refreshed first, so that the area can be found under its new name by
            // the selection that follows.
            m_window.Pictures().RefreshImageMarks();
            m_window.Pictures().GBookmarkSelect(cleanName);
            return true;
        }
        // The rename below works on the editor's document, so the variable must be the one shown;
        // otherwise another document's marks would be renamed.
        if (variable.compare(m_window.CurrentDocumentVariable(), Qt::CaseInsensitive) != 0)
            return false;
        TnrDBWPRichText *editor = m_window.Document().TheMemo();
        // Looked up afresh on each call, because a rename shortens the list: of three marks "A",
        // renaming number 0 to another name makes the former number 1 the new number 0.
        const QList<TextMark> marks = editor->richDocument()->marksNamed(MarkKind::Bookmark, name);
        if (occurrence < 0 || occurrence >= marks.size())
            return false;
        {
            const WritableScope writable(editor);
            if (!RenameMarkAt(editor->document(), marks.at(occurrence).startPos, cleanName))
                return false;
        }
        ++ModificationCounter;
        // The new name exists only in the editor so far. The modified flag marks it as unsaved
        // until SaveModifications stores the document in its case.
        editor->document()->setModified(true);
        m_window.Codes().SetRefreshBookmarks();
        m_window.Coding().RefreshMarks(&m_window, true);
        return true;
    }

    bool CodeSearchProgress(int done, int total) override { return !m_feedback || (*m_feedback)(done, total); }

private:
    TMain &m_window;
    // Holds a value only between BeginCodeSearch and EndCodeSearch.
    std::optional<WalkFeedback> m_feedback;
};

void CodebookController::createMaintenanceCommands(QAction *clearAllCodings, QAction *retrieveMisplaced)
{
    m_window.BindCommand(clearAllCodings, [this] { Clearcodings1Click(); });
    m_window.BindCommand(retrieveMisplaced, [this] { Findlostcodings1Click(); });
    QMenu *codeMenu = m_window.Menu(TopMenu::Codes);
    codeMenu->addSeparator();
    // The doubled ampersand shows as a single one; a lone ampersand would mark a shortcut letter.
    // Translations need it doubled as well.
    Replace1 = m_window.addMenuAction(codeMenu, u"Replace1"_s, tr("Search && Replace..."));
    Replace2 = m_window.addMenuAction(CodePopup, u"Replace2"_s, tr("Search && Replace..."));
    m_window.BindCommand(Replace1, [this] { Replace1Click(); });
    m_window.BindCommand(Replace2, [this] { Replace1Click(); });
}

// After true the caller owes a call of endCodingWalk, which the callers leave to a scope guard.
// After false nothing has been disabled, and endCodingWalk must not run.
bool CodebookController::beginCodingWalk()
{
    if (!DM || !DM->Table1.isOpen())
        return false;
    // The shown document goes into its case first, or the walk would miss its edits and the editor
    // would later write its stale copy over the walk's work.
    m_window.Project().SaveModifications();
    if (m_window.Document().TheMemo() && m_window.Document().TheMemo()->document()->isModified())
        return false;
    // Remembered before the walk moves the table; endCodingWalk returns to it.
    m_walkRecord = DM->Table1.recordNumber();
    m_window.SetCaseListBuilding(true);
    m_window.SetBulkScanActive(true);
    // Kept as a member, because the cursor outlives this method and Findlostcodings1Click lifts it
    // while it asks a question.
    m_walkBusy.emplace();
    DM->Table1DisableControls();
    m_window.Document().DisableMemo();
    return true;
}

void CodebookController::endCodingWalk()
{
    m_window.Document().EnableMemo();
    m_window.SetBulkScanActive(false);
    m_window.SetCaseListBuilding(false);
    if (DM)
        DM->Table1EnableControls();
    m_walkBusy.reset();
    // The case current before (else the first), with its documents as they are stored now.
    const QList<int> order = m_window.Cases().CaseListOrder();
    // With 12 remembered and a case list of 3 and 7, record 3 is shown. With an empty list, 12 is
    // still tried.
    const int record = m_window.Cases().CasePosition(m_walkRecord) >= 0 || order.isEmpty() ? m_walkRecord : order.first();
    if (record > 0 && DM && DM->Table1.isOpen()) {
        m_window.MoveToRecord(record);
        if (DM->Table1.recordNumber() != record)
            (void)DM->Table1.gotoRecord(record);   // back to the case the user was on, when it is still there
    }
    // Read even when the record has not changed, since the walk may have rewritten the documents
    // of this very case.
    m_window.ReadRecord(false);
}

void CodebookController::Clearcodings1Click()
{
    // The rights are asked again: the menu may have been enabled before the coder changed.
    if (!DecideMaintenance(!DataFile.isEmpty(), RightsString).clearAllCodings)
        return;
    if (!AskYesNo(tr("Are you sure you want to remove all codings?")))
        return;
    QString answer;
    // Cancelling and typing another word end the same way. Case does not matter: "yes" passes.
    if (!PromptInput(tr("Confirmation"), tr("Type YES to confirm removal of all codings"), answer)
        || answer.toUpper() != u"YES"_s) {
        ShowInfo(tr("Aborted!"));
        return;
    }
    if (!beginCodingWalk()) {
        if (!m_window.Document().DocumentPostError().isEmpty())
            ShowError(m_window.Document().DocumentPostError());
        return;
    }
    CodingWalkResult result;
    {
        // Declared before the feedback and so destroyed after it: the progress goes first, then
        // the views come back, and only then does the error message below appear.
        const auto restore = qScopeGuard([this] { endCodingWalk(); });
        WalkFeedback feedback(tr("Clearing codings"));
        ImageRows *pictures = m_window.Pictures().PictureStore();
        // Passed by reference because WalkFeedback cannot be copied.
        result = ClearAllCodings(DM->Table1, pictures, std::ref(feedback));
        // Counted even when the walk failed part way, since the codings removed up to then are
        // gone.
        ModificationCounter += result.marks;
        if (result.documents > 0 || result.pictures > 0)
            ProjectModified = true;
    }
    if (!result.ok)
        ShowError(tr("The codings could not be removed from every case.") + u"\n\n"_s + result.error);
}

// Runs the scan and the optional removal of empty codings inside one walk, then adds the lost
// codes to the codebook once the views are back.
void CodebookController::Findlostcodings1Click()
{
    if (!DecideMaintenance(!DataFile.isEmpty(), RightsString).retrieveMisplaced || !Codebook)
        return;
    if (!beginCodingWalk()) {
        if (!m_window.Document().DocumentPostError().isEmpty())
            ShowError(m_window.Document().DocumentPostError());
        return;
    }
    MisplacedCodesScan scan;
    bool deleteEmpty = false;
    CodingWalkResult deleted;
    {
        const auto restore = qScopeGuard([this] { endCodingWalk(); });
        ImageRows *pictures = m_window.Pictures().PictureStore();
        {
            // The inner scope ends the progress before the question is asked; the removal gets a
            // feedback of its own with a fresh stop request.
            WalkFeedback feedback(tr("Looking for misplaced codes"));
            scan = FindMisplacedCodes(DM->Table1, pictures, CodebookCodeNames(*Codebook), std::ref(feedback));
        }
        // An incomplete scan is not used at all: no coding is deleted and no code added. The guard
        // still puts the views back.
        if (!scan.ok || scan.stopped)
            return;
        // Empty codings are removed only by a coder who may remove codings.
        if (scan.emptyCodings > 0 && HasRight(RightAssignRemoveCodings)) {
            m_walkBusy->restore();
            deleteEmpty = AskYesNo(tr("Found %n empty codes. Do you want to delete them?", nullptr, scan.emptyCodings));
            m_walkBusy->show();
        }
        if (deleteEmpty) {
            WalkFeedback feedback(tr("Deleting empty codings"));
            deleted = DeleteEmptyCodings(DM->Table1, std::ref(feedback));
            ModificationCounter += deleted.marks;
            if (deleted.documents > 0)
                ProjectModified = true;
        }
    }
    if (!deleted.ok) {
        ShowError(tr("The empty codings could not be removed from every case.") + u"\n\n"_s + deleted.error);
        return;
    }
    if (scan.lostCodes.isEmpty()) {
        ShowInfo(tr("No lost code had been found!"));
        return;
    }
    const int added = AddRecoveredCodes(*Codebook, scan.lostCodes, tr("Recovered"), tr("Recovered code"),
                                        QTime::currentTime());
    // The views are filled before the write, so the recovered codes stay visible in the open
    // codebook even if writing it fails.
    FillCodeViews();
    if (!SaveCode()) {
        ShowError(tr("The codebook could not be written."));
        return;
    }
    ProjectModified = true;
    ShowInfo(tr("%n codes have been retrieved", nullptr, added));
}

void CodebookController::Replace1Click()
{
    if (!m_window.MayCode() || !DM || !DM->Table1.isOpen() || !Codebook)
        return;
    m_window.Project().SaveModifications();
    // The host must be declared before the dialog, which refers to it, so that it is destroyed
    // later.
    WindowCodeSearchHost host(m_window);
    const int current = DM->Table1.recordNumber();
    TReplaceCodeDlg dialog(host, Codebook, m_window.Cases().CaseListOrder(), current, &m_window);
    // Runs however the dialog ends, and before the dialog and host are destroyed. It also puts
    // back what BeginCodeSearch switched off, should a search not have reached EndCodeSearch.
    const auto commit = qScopeGuard([this] {
        // The last recoding goes into its case; the margin shows the document as it is.
        m_window.Project().SaveModifications();
        m_window.SetBulkScanActive(false);
        if (DM)
            DM->Table1EnableControls();
        m_window.Document().EnableMemo();
    });
    dialog.Execute(binaryVariables(DM->Table1), m_window.CurrentDocumentVariable());
}
