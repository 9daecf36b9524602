#pragma once

#include "platform/richtext/rich_text_document.h"
#include "store/coding/coding_marks.h"
#include "store/program_settings.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class CodebookModel;
class QTextDocument;
class QTextEdit;
class QWidget;
class QWindow;

// What the retrieval, analysis and exchange windows ask of the main window, and the program-wide
// values they share with it. Those windows include no main-window header: the main window implements
// MainWindowServices and installs itself while it exists.
//
// Shared pieces those windows use that live elsewhere: the cancel flag of long work is CancelRequested
// (store/progress.h); the coder's rights are HasRight with RightCodingFeatures, RightAssignRemoveCodings
// and RightViewVariables (store/rights.h); the package Save writes is SavePath and a missing settings
// file is made by CreateSettingsIfMissing (store/project_session.h); dates are written with
// ProgramShortDateFormat and whole-table walks set FastBrowsingMode, ScanningCases and AppendingCases
// (store/data_module.h); dialogs take their colours from CurrentPageColors (store/control_sizing.h).

class MainWindowServices
{
public:
    virtual ~MainWindowServices() = default;

    // Cases
    // Makes the case with that record number current (through the case list when it is a tree).
    virtual void MoveToRecord(int recordNumber) = 0;
    // Shows the current case in every pane; refreshGrid re-creates the variables grid's rows, force shows
    // it even during a whole-table walk. The integer is not used.
    virtual void ReadRecord(bool refreshGrid, int unused, bool force) = 0;
    // The description of the current case.
    virtual QString GetDesc() const = 0;
    // Rebuilds the case list; afterwards that record is current (the first when 0).
    virtual void LoadRecordList(int recordNumber) = 0;
    // Re-opens the case table after a restructure and shows the first case.
    virtual void ReopenDataFile() = 0;
    // The number of cases in the case list (after the filter).
    virtual int CaseListCount() const = 0;
    // Stores the case descriptor (template, grouping "main TAB secondary", tree or list display) and
    // rebuilds the case list from its first case.
    virtual void ApplyCaseDescriptor(const QString &description, const QString &group, bool caseTree) = 0;
    // Moves to the next (direction 1) or prior (-1) case of the case list and shows it, as the main
    // window's case buttons do.
    virtual void StepCase([[maybe_unused]] int direction) {}

    // Documents
    // Moves to the current record and loads its current document into the editor.
    virtual void ShowCurrentDocument() = 0;
    // The name of the document variable shown.
    virtual QString CurrentDocumentVariable() const = 0;

    // Whole-table walks: while set, moving through the cases loads no document and shows no case
    // (together with FastBrowsingMode); while the case list is being built it ignores focus changes
    // (together with ScanningCases and AppendingCases).
    virtual void SetBulkScanActive(bool active) = 0;
    virtual void SetCaseListBuilding(bool building) = 0;

    // Retrieval hits: showing a hit of a retrieval in its document and coding hits. Spans are positions
    // of the document model (platform/richtext/rich_text_document.h).
    // Makes the case with that record number current and shows its document variable (the one shown
    // stays when variable is empty). False, with the reason in error, when the case or the variable is
    // not there to be shown.
    virtual bool ShowCaseDocument(int recordNumber, const QString &variable, QString *error) = 0;
    // The document the main editor shows; nullptr when it shows none (a picture, no project).
    virtual const QTextDocument *ShownDocument() const = 0;
    // Selects positions from up to to of the shown document and scrolls them into view.
    virtual void SelectDocumentSpan(int from, int to) = 0;
    // Codes spans of the shown document, each placement's name that of a new coding mark, as one edit,
    // and writes the document into its case. False, with the reason in error and nothing coded, when the
    // shown document may not be coded (no right, a plain-text memo, a document not read whole); true once
    // the codings are in the document, with error set when it could not be written into its case (the
    // codings then stay in the editor, to be written with the next change of case or the save).
    virtual bool CodeDocumentSpans(const QList<MarkPlacement> &placements, QString *error) = 0;
    // The open project's codebook; nullptr without a project.
    virtual const CodebookModel *ProjectCodebook() const = 0;
    // "Code selection": the codebook's tree with check boxes, the codes named in checked shown checked. On
    // OK, true with checked replaced by the codes checked there; false, checked unchanged, when cancelled.
    virtual bool SelectCodesInTree(QStringList &checked);
    // "Code definition" for one new code, starting from the codebook tree's selected item; the codebook is
    // written back. The new code's name; empty when none was added (cancelled, or the coder may not).
    virtual QString DefineNewCode();
    // Removes the coding of that name from what the main window shows (a coding mark of the shown
    // document, with its link, or an area coding of the shown picture) and writes it into its case. False,
    // with the reason in error, when the coding is not there or may not be removed.
    virtual bool RemoveShownCoding(const QString &markName, QString *error);

    // Pictures: the area codings of the picture the main window shows (after ShowCaseDocument with a
    // picture variable).
    // Selects the shown picture's area coding of that name; false when the picture shown has none.
    virtual bool SelectPictureArea(const QString &markName);
    // Codes the area of each named area coding of the shown picture once more with code, each a new area
    // coding over the same rectangle, as one write. Returns the number coded (names not found are passed
    // over); -1 when the picture shown may not be coded or could not be written, with the reason in error
    // when the main window has not told it already.
    virtual int CodePictureAreas(const QStringList &markNames, const QString &code, QString *error);

    // Documents
    // The document area's formatting bar and ruler acting on editor, in one widget owned by parent;
    // nullptr when the main window has none to lend.
    virtual QWidget *MakeDocumentBars(QTextEdit *editor, QWidget *parent);

    // Comments of codings. These have defaults so that a window's test fake need not know them.
    // The labels of the six memo types, 0 to 5.
    virtual QStringList MemoLabels() const { return {}; }
    // Shows the coding of that name in its case and document variable and makes it the current coding:
    // its text selected in the document, or its area in a picture. False, with the reason in error, when
    // the case, the variable or the coding is no longer there.
    virtual bool ShowCoding(int recordNumber, const QString &variable, const QString &markName, QString *error)
    {
        Q_UNUSED(recordNumber) Q_UNUSED(variable) Q_UNUSED(markName)
        if (error)
            error->clear();
        return false;
    }
    // Runs the comment command on the coding of that name in the shown document or picture, which
    // ShowCoding made current. Returns the coding's name afterwards (unchanged when the comment was left as
    // it was); '' when the shown document or picture has no such coding.
    virtual QString EditCodingComment(const QString &markName) { Q_UNUSED(markName) return {}; }

    // The document portrait, a strip beside the document view.
    // Puts the portrait widget into the main window's portrait panel.
    virtual void PlaceDocumentPortrait(QWidget *portrait) { Q_UNUSED(portrait) }
    // Whether the portrait panel is shown; switching it on draws the portrait.
    virtual bool DocumentPortraitShown() const { return false; }
    virtual void SetDocumentPortraitShown(bool shown) { Q_UNUSED(shown) }
    // The codings of the shown document as the margin lists them (hidden codes and codings the coder may
    // not see left out); empty when no text document is shown.
    virtual QList<TnrBookmarkData> ShownCodings() const { return {}; }
    // Charts the codes of the shown document, as the main window's "Chart..." command does.
    virtual void ShowDocumentChart() {}

    // Projects
    // Opens a project package, or a case table with its settings file, as the current project.
    virtual bool OpenTheFile(const QString &path) = 0;

    // Web pages
    // Opens the maker's page of demonstrations in the browser; "Internet connection forbidden!" when the
    // program may not go online.
    virtual void OpenDemonstrationPage() = 0;
};

// The installed main window; nullptr when there is none (in tests of logic, or after it closed).
MainWindowServices *MainServices();
void SetMainWindowServices(MainWindowServices *services);

// The extension new project packages receive.
extern const QString PackageExtension;   // ".tsp"

// The number of decimals of the percentages in the retrieval grids (Precision, store/program_settings.h):
// reads program setting [OPTIONS] "Precision" at the main window's first activation, within the bounds of
// the program settings dialog (1 to 5; no number gives 1).
void ReadPrecision();


// The position of a form that keeps it on the monitors: unchanged while it lies wholly inside one;
// otherwise moved into the monitor it overlaps most (without overlap the largest monitor when
// preferLargest, else the first) and never to a negative left or top. Monitors are available areas.
QRect KeepOnMonitors(const QRect &form, const QList<QRect> &monitors, bool preferLargest);
// The same for a window on the screens of the application.
void KeepOnMonitors(QWindow *window, bool preferLargest);

// The items of a list of document variables made to match the table: items that are no document
// variable go, document variables the list lacks are added after the others, in table order.
QStringList SyncDocVarList(const QStringList &items, const QStringList &documentVariables);
// The document variables of the open project's case table, in field order.
QStringList DocumentVariableNames();
