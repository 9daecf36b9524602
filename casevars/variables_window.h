#pragma once

#include <QString>

// What the variable and case commands ask of the main window. casevars/ includes no window header: the
// main window implements this interface and hands itself to the commands.
class VariablesWindow
{
public:
    virtual ~VariablesWindow() = default;

    // Makes the case with that record number current (through the case list when it is a tree).
    virtual void MoveToRecord(int recordNumber) = 0;
    // Shows the current case in every pane; refreshGrid re-creates the variables grid's rows.
    virtual void ReadRecord(bool refreshGrid, int unused, bool force) = 0;
    // Re-opens the case table, re-reads the variables and the case descriptor and rebuilds the case list.
    virtual void ReopenDataFile() = 0;
    // Re-opens only the case table; a later full reopen rebuilds the rest.
    virtual void FastReopenDataFile() = 0;
    // Lays the menus, panes and commands out again for the project's present state.
    virtual void UpdateView() = 0;

    // The case descriptor: its description template and its grouping "main TAB secondary".
    virtual QString CaseDescriptionTemplate() const = 0;
    virtual QString CaseGrouping() const = 0;
    // Stores a changed template and grouping in the project settings and uses them from now on; the case
    // list is rebuilt by the next reopen.
    virtual void StoreCaseDescriptor(const QString &description, const QString &group) = 0;

    // The document variable shown in the document view; '' when none.
    virtual QString CurrentDocumentVariable() const = 0;
    // Lets the document editor go of its field, its pending edits written first.
    virtual void DetachDocumentEditor() = 0;
};
