#pragma once

#include "mainwin/case_list_model.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class CaseListGridModel;
class QAction;
class QComboBox;
class QKeyEvent;
class QMenu;
class QTableView;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TCaseDescForm;
class TMain;

// The case browser of the main window: the case list (RecordList, or the flat DBGrid1) with its grouping and
// descriptor and the filter's mark, stepping through the cases, the variables grid (DataGrid) of the current
// case and the variable commands of the Variables menu and of the grid's pop-up menu, the variable
// transformations, adding and deleting cases and the spreadsheet editor.
// It makes the list, the grid and the case step buttons; the window's layout places them.
class CasesController : public QObject
{
    Q_OBJECT

public:
    explicit CasesController(TMain &window);
    ~CasesController() override;

    // The widgets of the case browser, for the window's layout and the topics that look at them.
    QTreeWidget *RecordList() const { return m_recordList; }
    QTableView *DBGrid1() const { return m_dbGrid1; }
    QTableWidget *DataGrid() const { return m_dataGrid; }
    // FirstCaseBtn, PriorCaseBtn, NextCaseBtn and LastcaseBtn, in that order, for the coding bar.
    QList<QToolButton *> CaseStepButtons() const;

    // The commands, made and bound once the window's menus and widgets exist (cases_controller_variables.cpp,
    // cases_controller_edit.cpp, cases_controller_transform.cpp).
    void createVariableCommands();
    void createCaseEditCommands();
    void createTransformCommands();
    // Connects the list, the grid and the step buttons with the case table, once.
    void wireCaseViews();

    // ---- Case list and case display (cases_controller.cpp) ----
    // Rebuilds the case list; afterwards the case with that record number is current (the first when 0).
    void LoadRecordList(int recordNumber);
    // The cases section's caption ("Cases", the filter's counts) in the interface language of now.
    void RefreshCaseCaption();
    // Builds the case list again now, whatever it held; afterwards the case with that record number is
    // current (the first when 0).
    void ReloadCaseList(int recordNumber);
    // Shows the current case in every pane; refreshGrid re-creates the variables grid's rows, force shows
    // it even while BulkScanActive.
    void ReadRecord(bool refreshGrid, bool force = false);
    // The description of the current case.
    QString GetDesc() const;
    // Re-opens the case table, re-reads variables and descriptor and shows the first case.
    void ReopenDataFile();
    // Re-opens the case table and marks the case list stale; nothing is rebuilt.
    void FastReopenDataFile();
    // Makes case record number recordNumber current (through the case list when it is a tree).
    void MoveToRecord(int recordNumber);
    // Reads the descriptor from the project settings ([OPTIONS] "Description", "Group", "Case Tree").
    void ReadCaseDescriptor();
    // Writes "Description" and "Group" and rebuilds the list from the first case.
    void ApplyCaseDescriptor(const CaseDescriptor &descriptor);
    // The variables' commands changed the descriptor: it is written, the list is not rebuilt.
    void StoreCaseDescriptor(const QString &description, const QString &group);
    // The project closed: the descriptor is the default one again and the list is empty.
    void ClearCaseList();
    const CaseDescriptor &CurrentDescriptor() const { return m_descriptor; }
    // The case step buttons: the first, prior, next and last case in the list's order.
    void FirstCaseBtnClick();
    void PriorCaseBtnClick();
    void NextCaseBtnClick();
    void LastcaseBtnClick();
    // Alt held: steps on until the document shown has content.
    void PriorCaseSkipEmpty();
    void NextCaseSkipEmpty();
    // Ctrl+Delete in the list display: deletes the current case after confirmation, with the right to.
    void DeleteCaseKey();
    // The record numbers of the case list in display order.
    QList<int> CaseListOrder() const { return m_caseOrder; }
    // The place of the case with that record number in the list's order; -1 when the list leaves it out.
    int CasePosition(int recordNumber) const { return m_casePosition.value(recordNumber, -1); }
    // The cases the list shows.
    int ShownCaseCount() const { return m_caseShownCount; }
    // ---- end of case list and case display ----

    // ---- Variables grid and variable commands (cases_controller_variables.cpp) ----
    // "Delete Variables" for names, after the question.
    void DeleteVarList(const QStringList &names);
    // The document variable shown is marked read-only.
    bool IsCurrentDocReadOnly() const;
    // The variable of the grid's current row; '' when none.
    QString CurrentRowVariable() const;
    // ---- end of variables grid and variable commands ----

    // ---- Spreadsheet editor (cases_controller_spreadsheet.cpp) ----
    // "Properties..." of a variable the spreadsheet names.
    void EditVariableProperties(const QString &name);
    // ---- end of spreadsheet editor ----

private:
    class VariableGridDelegate;
    class VariableGridWatcher;

    TMain &m_window;

    // Case list and case display
    QTreeWidget *m_recordList = nullptr;
    QTableView *m_dbGrid1 = nullptr;
    QTableWidget *m_dataGrid = nullptr;
    QToolButton *m_firstCaseBtn = nullptr;
    QToolButton *m_priorCaseBtn = nullptr;
    QToolButton *m_nextCaseBtn = nullptr;
    QToolButton *m_lastcaseBtn = nullptr;
    TCaseDescForm *CaseDescForm = nullptr;
    CaseDescriptor m_descriptor;
    int m_caseTotalCount = 0;
    int m_caseShownCount = 0;
    bool m_caseListFiltered = false;   // the case list leaves out the cases a filter does not keep
    bool m_caseViewsWired = false;
    QList<int> m_caseOrder;
    QHash<int, int> m_casePosition;                 // record number -> index in m_caseOrder
    QHash<int, QTreeWidgetItem *> m_caseItems;
    CaseListGridModel *m_caseGridModel = nullptr;
    void makeCaseViews();
    // The window's action of that object name: the Cases menu's items are made with the window's menus,
    // whose states the window decides; their commands are bound here.
    QAction *windowAction(const QString &name) const;
    void RecordListItemFocused(QTreeWidgetItem *item);
    // Shows the case descriptor dialog; its Apply rebuilds the list (ApplyCaseDescriptor).
    void CaseDescriptorClick();
    void Expandall1Click();
    void Collapseall1Click();
    void stepCase(int direction);
    void stepCaseSkipEmpty(int direction);

    // Adding and deleting cases, adding variables, new projects (cases_controller_edit.cpp)
    QAction *Newproject1 = nullptr;
    // "Add new case": the case is appended with its values, documents, memos and pictures and made current.
    void Add1Click();
    // "Delete Cases": the checked cases go, with their pictures; the table is packed.
    void Deletemultiple1Click();
    // "Add Variables": the Variable Definition dialog adds to the open project.
    void Add2Click();
    // File > New Project: closes the project and shows the new-project dialog.
    void Newproject1Click();

    // Variables grid and variable commands (cases_controller_variables.cpp)
    QMenu *Transform1 = nullptr;          // Variables > Transform
    QMenu *VarPopup = nullptr;
    QMenu *Transform2 = nullptr;          // VarPopup > Transform
    QAction *Add2 = nullptr;
    QAction *DeleteVariable = nullptr;
    QAction *Reorder1 = nullptr;
    QAction *Editlabels1 = nullptr;
    QAction *Spreadsheet1 = nullptr;
    QAction *Recode1 = nullptr;
    QAction *AddVariables1 = nullptr;
    QAction *DeleteVariables1 = nullptr;
    QAction *Reorder2 = nullptr;
    QAction *VarPopupSeparator = nullptr;
    QAction *EditProperties1 = nullptr;
    QAction *Binning1 = nullptr;
    QAction *Recode2 = nullptr;
    QList<QAction *> TransformItems1;     // the conversions, by TransformItem
    QList<QAction *> TransformItems2;
    // Editing is switched on for the row exactly when its variable may be edited here.
    void DataGridSelectCell(int row);
    // The in-place editor of the row's value (nullptr: none).
    QWidget *DataGridGetEditorType(QWidget *parent, int row);
    // Turns the text into the row's stored value and posts it to the current case; false (with
    // "invalid value") when the field refuses it.
    bool DataGridCellValidate(int row, const QString &value);
    // "<new value>" chosen in the label list of the variable's row, asked once the list is closed: the label
    // typed (new, or one that exists) becomes the case's value; Cancel leaves the case as it was.
    void DataGridComboChange(const QString &name, int record);
    // Ctrl+V: the clipboard text is checked and written like typed text. True when the key was taken.
    bool DataGridKeyDown(QKeyEvent *event);
    void DataGridExit();
    QString DataGridGridHint(int row) const;
    void DataGridDblClickCell(int row, int column);
    void DataGridClickCell(int row, int column);
    void DataGridMouseDown(const QPoint &position);
    void DataGridMouseMove();
    void VariableMenuClick();
    void VarPopupPopup();
    void DeleteVariableClick();
    void Reorder1Click();
    void Editlabels1Click();
    void applyVariableMenu(bool popup);
    // Shows the current case's values in the grid's value column, nothing else.
    void refreshGridValues();

    // Variable transformations (cases_controller_transform.cpp)
    // Opens "Variable Transformation" for the grid's current variable with the item's kind.
    void TranformVarClick(const QAction *item);
    // "String -> Numeric" for the grid's current variable.
    void StringToNumericClick();
    // "Recode..." for the grid's current variable.
    void Recode1Click();
    // "String -> Date" (tag 0), "String -> Date && Time" (1), "Nominal -> Date" (100), "Nominal -> Date && Time" (101).
    void StringDate1Click(int tag);
    // "Document -> String" and "Filename -> Document" for the grid's current variable.
    void DocumentToStringClick();
    void FilenameDocument1Click();

    // Spreadsheet editor (cases_controller_spreadsheet.cpp)
    // Opens the spreadsheet editor on the case list; afterwards the case list is built again.
    void Spreadsheet1Click();
};
