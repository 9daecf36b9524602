// The main window's side of the services that the retrieval and exchange windows call.

#include "mainwin/window/main_window.h"
#include "mainwin/window/launchers_controller.h"
#include "mainwin/window/pictures_controller.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/project_controller.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "analysis/forms/retrieval_forms.h"
#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/comment_dialog.h"
#include "mainwin/forms/flash_dialog.h"
#include "mainwin/forms/layout_widgets.h"
#include "mainwin/forms/select_tree_form.h"
#include "mainwin/menu_decisions.h"
#include "output/forms/grid_view_table.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/table/dbf_table.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/coding/comment_marks.h"
#include "store/folders.h"
#include "store/forms/shared_printer.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_state.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QSplitter>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// Serves requests made of the main window by handing them to the controllers for cases, project,
// document, coding, pictures, codebook and launchers. Many methods are plain forwards; the others
// choose between the picture view and the text document, run a dialog over the codebook, or build
// and place widgets around the document. Work on a coding depends on what is shown, so ShowCoding
// first loads the case's document and then selects the mark in the view that this load brought up.
// Failure comes back as false or an empty value, and an error pointer is handed on to the
// controller untouched.
void TMain::OpenDemonstrationPage()
{
    Launchers().OpenWebPage(WebPage::Demonstrations);
}

int TMain::CaseListCount() const
{
    return m_cases->ShownCaseCount();
}

bool TMain::OpenTheFile(const QString &path)
{
    return m_project->OpenTheFile(path);
}

void TMain::ShowCurrentDocument()
{
    Document().ShowCurrentDocument();
}

QString TMain::CurrentDocumentVariable() const
{
    return Document().CurrentDocVar();
}

void TMain::SetBulkScanActive(bool active)
{
    BulkScanActive = active;
}

void TMain::SetCaseListBuilding(bool building)
{
    CaseListBuilding = building;
}

// Just the sign of direction counts: -5 runs the prior-case command once, as -1 does, and 0 does
// nothing.
void TMain::StepCase(int direction)
{
    if (direction < 0)
        m_cases->PriorCaseBtnClick();
    else if (direction > 0)
        m_cases->NextCaseBtnClick();
}

void TMain::ApplyCaseDescriptor(const QString &description, const QString &group, bool caseTree)
{
    CaseDescriptor descriptor;
    descriptor.Description = description;
    descriptor.Group = group;
    descriptor.CaseTree = caseTree;
    m_cases->ApplyCaseDescriptor(descriptor);
}

void TMain::LoadRecordList(int recordNumber)
{
    m_cases->LoadRecordList(recordNumber);
}

// The unnamed second parameter is accepted and ignored, so whatever number a caller passes there
// has no effect.
void TMain::ReadRecord(bool refreshGrid, int, bool force)
{
    m_cases->ReadRecord(refreshGrid, force);
}

QString TMain::GetDesc() const
{
    return m_cases->GetDesc();
}

void TMain::ReopenDataFile()
{
    m_cases->ReopenDataFile();
}

void TMain::FastReopenDataFile()
{
    m_cases->FastReopenDataFile();
}

void TMain::MoveToRecord(int recordNumber)
{
    m_cases->MoveToRecord(recordNumber);
}

QString TMain::CaseDescriptionTemplate() const
{
    return m_cases->CurrentDescriptor().Description;
}

QString TMain::CaseGrouping() const
{
    return m_cases->CurrentDescriptor().Group;
}

void TMain::StoreCaseDescriptor(const QString &description, const QString &group)
{
    m_cases->StoreCaseDescriptor(description, group);
}

void TMain::DetachDocumentEditor()
{
    Document().DetachDocumentEditor();
}

void TMain::SaveSpreadsheetTable(const QString &title, const QTableView *grid)
{
    // The name is dropped on return, so the caller learns neither where the table went nor whether
    // it was saved.
    QString fileName;
    (void)SaveTableToDisk(title, grid, true, fileName);   // cancelled, or a failure told there
}

void TMain::PrintSpreadsheetTable(const QString &title, const QTableView *grid)
{
    PrintTheGrid(title, grid);
}

void TMain::EditVariableProperties(const QString &name)
{
    m_cases->EditVariableProperties(name);
}

void TMain::FlashNotice(const QString &text, int milliseconds)
{
    // The dialog is made at the first notice and kept; later notices reuse it with their own text
    // and duration.
    if (!FlashDlg)
        FlashDlg = new TFlashDlg(this);
    FlashDlg->Execute(text, milliseconds);
}

bool TMain::ShowCaseDocument(int recordNumber, const QString &variable, QString *error)
{
    return Document().ShowCaseDocument(recordNumber, variable, error);
}

const CodebookModel *TMain::ProjectCodebook() const
{
    // The result can be null, which is why SelectCodesInTree and DefineNewCode test the model
    // before they use it.
    return Codes().Model();
}

const QTextDocument *TMain::ShownDocument() const
{
    return Document().ShownDocument();
}

void TMain::SelectDocumentSpan(int from, int to)
{
    Document().SelectDocumentSpan(from, to);
}

bool TMain::CodeDocumentSpans(const QList<MarkPlacement> &placements, QString *error)
{
    return m_coding->CodeDocumentSpans(placements, error);
}

bool TMain::RemoveShownCoding(const QString &markName, QString *error)
{
    // The picture view is asked first, because mark names there belong to areas of the picture and
    // not to the text's coding marks.
    if (Pictures().PictureShown())
        return Pictures().RemoveAreaCoding(markName, error);
    return m_coding->RemoveShownCoding(markName, error);
}

bool TMain::SelectPictureArea(const QString &markName)
{
    return Pictures().SelectPictureArea(markName);
}

int TMain::CodePictureAreas(const QStringList &markNames, const QString &code, QString *error)
{
    return Pictures().CodePictureAreas(markNames, code, error);
}

// Lets the user tick codes in a tree dialog; checked is both the starting choice and the result.
// When there is no codebook or the dialog is not accepted, it returns false and leaves checked as
// it was. On success the list is rebuilt in codebook order and spelling: "fear" passed in comes
// back as "Fear" if the codebook writes it so, and a name that matches no code is not carried
// over.
bool TMain::SelectCodesInTree(QStringList &checked)
{
    if (!Codes().Model())
        return false;
    // The dialog reads and writes the checks of a check list of the codes.
    QListWidget codes;
    // Entries that are not codes are skipped, so a row of the check list is not an index into the
    // codebook model.
    for (int i = 0; i < Codes().Model()->count(); ++i) {
        if (!Codes().Model()->item(i).isCode())
            continue;
        // Passing the list as parent both appends the item and makes the list its owner, so
        // nothing has to be deleted here.
        auto *item = new QListWidgetItem(Codes().Model()->item(i).text, &codes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checked.contains(item->text(), Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
    }
    // Declared after the check list, the dialog is destroyed before it, so the list outlives the
    // dialog that was loaded from it.
    TSelectTreeForm form(Codes().Model(), this);
    form.LoadItems(&codes);
    if (form.exec() != QDialog::Accepted)
        return false;
    // The ticks made in the dialog are written back to the list here, so this has to come before
    // the loop that reads the check states.
    form.SaveItems(&codes);
    checked.clear();
    for (int i = 0; i < codes.count(); ++i) {
        if (codes.item(i)->checkState() == Qt::Checked)
            checked.append(codes.item(i)->text());
    }
    return true;
}

// Returns the text of the code the user defined, or an empty string when there is no codebook,
// adding is not allowed now, or the definition gave no usable index.
QString TMain::DefineNewCode()
{
    if (!Codes().Model() || !MayAddCodeFromTree())
        return {};
    const int index = Codes().RunCodeDefinition(false, true);
    // The index is tested at both ends before use: with 10 entries, 9 is the last one accepted,
    // while -1 and 10 give an empty name.
    return index >= 0 && index < Codes().Model()->count() ? Codes().Model()->item(index).text : QString();
}

// Builds a column with a tool bar above a ruler for the given editor. The widgets hang below the
// returned one, which belongs to parent; parent is also where the command buttons look for their
// menu items.
QWidget *TMain::MakeDocumentBars(QTextEdit *editor, QWidget *parent)
{
    auto *bars = new QWidget(parent);
    bars->setObjectName(u"DocumentBars"_s);
    auto *layout = new QVBoxLayout(bars);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *toolBar = new DocumentToolBar(u"DocumentToolBar1"_s, DocumentToolBar::Kind::RichText, bars);
    toolBar->setEditor(editor);
    // The command buttons run the window's own items of those names, found when pressed (the window makes
    // its menus after its bars).
    const auto windowItem = [parent](const QString &name) {
        // The inner function keeps its own copies of parent and name, because it runs at a button
        // press, after this method has returned. A missing or disabled item makes the press do
        // nothing.
        return [parent, name] {
            QAction *item = parent ? parent->findChild<QAction *>(name) : nullptr;
            if (item && item->isEnabled())
                item->trigger();
        };
    };
    using Command = DocumentToolBar::Command;
    // Each pair ties a button to the object name of a menu item, so renaming such an item without
    // changing its name here leaves the button without effect.
    for (const auto &[command, name] : {std::pair{Command::Open, u"Open1"_s}, std::pair{Command::Save, u"Save1"_s},
                                        std::pair{Command::Print, u"Print1"_s}, std::pair{Command::Find, u"Find1"_s},
                                        std::pair{Command::Replace, u"Replace1"_s}})
        toolBar->setCommand(command, windowItem(name));
    toolBar->setCommand(Command::PrinterSetup, [parent] { (void)RunPrinterSetup(parent); });   // the choice is kept by the printer
    auto *ruler = new DocumentRuler(bars);
    ruler->setObjectName(u"DocumentRuler1"_s);
    layout->addWidget(toolBar);
    layout->addWidget(ruler);
    return bars;
}

QStringList TMain::MemoLabels() const
{
    return Document().MemoLabels();
}

bool TMain::ShowCoding(int recordNumber, const QString &variable, const QString &markName, QString *error)
{
    // The document has to be loaded first: the test for a picture and the search for the mark
    // below both work on what is shown at that moment.
    if (!ShowCaseDocument(recordNumber, variable, error))
        return false;
    if (Pictures().PictureShown()) {
        Pictures().GBookmarkSelect(markName);
        return true;
    }
    return m_coding->SelectShownCoding(markName, error);
}

// Runs the comment command on one coding and returns the name the coding has afterwards, which may
// differ from markName. Callers should go on with the returned name; an empty string means that
// the mark or its start object was not found.
QString TMain::EditCodingComment(const QString &markName)
{
    if (Pictures().PictureShown())
        return Pictures().EditAreaComment(markName);
    if (!ShownDocument())
        return QString();
    const int index = m_coding->LocationListIndexof(markName);
    if (index < 0)
        return QString();
    // The start object is read one position before StartPos, so a StartPos of 15 gives 14. The
    // position is taken before the command runs, because the name may no longer find the coding
    // afterwards.
    const int start = m_coding->MarkLayout().at(index).StartPos - 1;
    // The comment command takes no argument; the hovered mark set here tells it which coding is
    // meant.
    m_coding->SetHoveredMark(markName, index);
    Document().EdMemoClick();
    // The comment command renames the coding in place: its start object tells the name it has now.
    TnrBookmarkData after;
    if (!ParseBookmarkData(Document().TheMemo()->document(), start, after))
        return QString();
    // The mark list has to be read again before the next line looks up the new name in it; the
    // margin is filled last, from the refreshed list and the new hovered mark.
    m_coding->RefreshMarks(this, true);
    m_coding->SetHoveredMark(after.Name, m_coding->LocationListIndexof(after.Name));
    m_coding->FillMargin();
    return after.Name;
}

void TMain::PlaceDocumentPortrait(QWidget *portrait)
{
    if (!portrait || !DocPortraitPanel)
        return;
    auto *layout = qobject_cast<QVBoxLayout *>(DocPortraitPanel->layout());
    // A layout from an earlier call is used again, since Qt does not let a second layout be set on
    // a widget that already has one.
    if (!layout) {
        layout = new QVBoxLayout(DocPortraitPanel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    portrait->setParent(DocPortraitPanel);
    // Clears window flags, so that a portrait made as a dialog lies inside the panel instead of
    // opening as a window of its own.
    portrait->setWindowFlags(Qt::Widget);
    layout->addWidget(portrait);
    // Qt hides a widget when its parent or window flags change, so it must be shown again
    // explicitly.
    portrait->show();
}

bool TMain::DocumentPortraitShown() const
{
    // isHidden tells whether the panel itself was hidden, so the answer stays true while the main
    // window is not on screen; isVisible would say false then.
    return DocPortraitPanel && !DocPortraitPanel->isHidden();
}

void TMain::SetDocumentPortraitShown(bool shown)
{
    // The menu items are set before the early return, so they agree with the request even when the
    // panel is missing or already in that state.
    Launchers().CheckOverviewItems(shown);
    if (!DocPortraitPanel || DocumentPortraitShown() == shown)
        return;
    DocPortraitPanel->setVisible(shown);
    if (shown) {
        // The portrait is drawn again on showing, so it does not keep an older picture of the
        // document.
        if (DocPortraitDlg)
            DocPortraitDlg->DrawPortrait(this);
        return;
    }
    // After hiding, the mark layout is flagged as out of date and an update is scheduled.
    m_coding->SetLayoutChanged();
    m_coding->scheduleMemoUpdate();
}

void TMain::ShowDocumentChart()
{
    Launchers().ShowDocumentChart();
}

QList<TnrBookmarkData> TMain::ShownCodings() const
{
    // Without a text document the answer is an empty list, so marks still held by the coding
    // controller are not handed out.
    if (!ShownDocument())
        return {};
    return m_coding->MarkLayout();
}

bool TMain::MayAddCodeFromTree() const
{
    return m_coding->MayAddCodeFromTree();
}

int TMain::AddCodeFromTree(int selected)
{
    return m_coding->AddCodeFromTree(selected);
}
