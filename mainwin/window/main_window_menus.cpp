// TMain: what the top-level menus of the Project, Cases and Help menus enable each time they open, and the
// small handlers that keep two views in step.

#include "mainwin/window/main_window.h"
#include "mainwin/window/project_controller.h"

#include "mainwin/window/coding_controller.h"
#include "mainwin/window/cases_controller.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "store/forms/intro_dialogs.h"
#include "store/forms/shared_printer.h"

#include "analysis/forms/coding_frequency_dlg.h"
#include "analysis/forms/retrieval_forms.h"
#include "analysis/forms/tree_grid_dlg.h"
#include "mainwin/forms/code_selection_dialog.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/select_tree_form.h"
#include "mainwin/forms/layout_widgets.h"
#include "mainwin/menu_decisions.h"
#include "mainwin/forms/notes_window.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "store/coding/codebook_model.h"
#include "store/folders.h"
#include "store/main_window_services.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/dialog_folders.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/user_prompt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

// Pending editor text is posted before the Save entry is decided, so UpdateSaveEnabled reads the
// state that the post left behind.
void TMain::File1Click()
{
    Project().SaveModifications();
    Project().UpdateSaveEnabled();
}

void TMain::RecordMenuClick()
{
    Document().PostDocument();
    const CaseMenuState state = DecideCaseMenu(m_cases->CurrentDescriptor().CaseTree, RightsString);
    for (QAction *item : {Expandall1, Collapseall1})
        applyCommandVisibility(item, state.treeShown);
    // The separator follows what the two actions show once applyCommandVisibility has run, not
    // treeShown itself, so it cannot stand without either of them.
    ExpandSeparator1->setVisible(Expandall1->isVisible() || Collapseall1->isVisible());
    Grouping1->setEnabled(state.filterEnabled);
    Project().SaveModifications();
}

void TMain::RecordPopupMenuPopup()
{
    // The popup copies the visibility of the matching main menu actions, so whatever hides Add1
    // hides AddCase2 as well. These three lines must come before the separator, which is decided
    // from their results.
    AddCase2->setVisible(Add1->isVisible());
    DeleteCases2->setVisible(DeleteCases1->isVisible());
    AppendDocuments2->setVisible(AppendDocuments1->isVisible());
    PopupCommandsSeparator->setVisible(
        PopupSeparatorVisible(AddCase2->isVisible(), AppendDocuments2->isVisible(), DeleteCases2->isVisible()));
    CaseDescriptor1->setVisible(Grouping1->isVisible());
    Project().SaveModifications();
    const CaseMenuState state = DecideCaseMenu(m_cases->CurrentDescriptor().CaseTree, RightsString);
    for (QAction *item : {Expandall2, Collapseall2})
        applyCommandVisibility(item, state.treeShown);
    ExpandSeparator2->setVisible(Expandall2->isVisible() || Collapseall2->isVisible());
    // The entry took its visibility from Grouping1 above, but its enabled state is worked out
    // afresh from the case tree and the rights, as RecordMenuClick does for Grouping1.
    CaseDescriptor1->setEnabled(state.filterEnabled);
}

void TMain::Help1Click()
{
    Project().SaveModifications();
    // Only what is built shows: there is no update check here.
    for (QAction *item : Help1->actions()) {
        // A submenu counts as an action in this loop too, so one whose menu action has no command
        // bound is hidden together with its entries.
        if (!item->isSeparator())
            item->setVisible(IsCommandBound(item));
    }
}

void TMain::Merge1Click()
{
    // Without an open project DataFile is empty and the first argument is false. The rights are
    // read again at each opening of the menu, so a change of rights needs no extra call here.
    const MaintenanceState state = DecideMaintenance(!DataFile.isEmpty(), RightsString);
    Clearallcodings1->setEnabled(state.clearAllCodings);
    RetrieveMisplaced1->setEnabled(state.retrieveMisplaced);
}

void TMain::CaptionTextClick()
{
    SetActivePane(4);
}

void TMain::RefreshMemoryUsage()
{
#if defined(__GLIBC__)
    // glibc hands free heap memory back to the system; the argument 0 asks it to keep no spare
    // room at the top of the heap. With another C library the method does nothing.
    malloc_trim(0);
#endif
}

void TMain::RecordListEnter()
{
    SetActivePane(1);
}

void TMain::CaptionCaseClick()
{
    SetActivePane(1);
}
