#pragma once

#include "platform/table/table_storage.h"

#include <QString>

#include <functional>

class VariablesWindow;

// Set while the case table's structure changes: the case display and the variables grid's handlers
// leave the closed table alone.
extern bool RestructureInProgress;

// The one road every change of the case table's structure takes. Constructing it remembers the current
// case and quiets the views (RestructureInProgress set, the case table's controls disabled, pending
// document edits posted); when field positions change it also remembers the label links by name.
// Restructure closes the table, rebuilds it through the engine (with a progress box that can stop it)
// and reopens it. The command then puts its own changes into the variables and calls Finish, which
// enables the views again and returns to the remembered case.
//
// Whatever way the road is left (a failed or stopped restructure, an error of the command, an exception),
// the table is open again (the old one when the restructure did not complete), the flag cleared, the
// controls enabled and the same case shown: a failed restructure changes nothing.
class RestructureRoad
{
public:
    struct Options
    {
        bool fieldPositionsChange = false;   // deleting or reordering: label links are kept by name
        bool closeIndexes = true;            // close the case table's orders before closing it
        bool fullReopen = true;              // ReopenDataFile; else only the table (FastReopenDataFile)
    };

    // The engine's work: given the progress callback, restructures the closed table DataFile.
    using Work = std::function<bool(const TableProgress &progress, QString *error)>;

    RestructureRoad(VariablesWindow &window, const Options &options);
    ~RestructureRoad();
    RestructureRoad(const RestructureRoad &) = delete;
    RestructureRoad &operator=(const RestructureRoad &) = delete;

    // Closes the table, restructures it with the three lists of the engine and reopens it. On failure the
    // old table is reopened, the views come back to the case and the engine's message is shown; false.
    bool Restructure(const QString &addList, const QString &deleteList, const QString &changeList);
    // The same with work of the command's own (a rename, a reorder).
    bool Restructure(const Work &work);
    // Steps after the command's own changes: enables the views and shows the remembered case again.
    void Finish();
    // Leaves the road at once, bringing the old state back (also what the destructor does unfinished).
    void Abandon();

    int RecordNumber() const { return m_recordNumber; }
    bool Failed() const { return m_failed; }
    QString Error() const { return m_error; }

private:
    void comeBack(bool reopen);

    VariablesWindow &m_window;
    Options m_options;
    int m_recordNumber = 0;
    bool m_restructured = false;
    bool m_finished = false;
    bool m_failed = false;
    QString m_error;
};

// Held while a command rewrites the cases of the open table: FastBrowsingMode and the opening flag are
// set, so that moving through the table refreshes nothing and the code-mark margin is not rebuilt. A
// reopen of the table meanwhile lays the main window out as for a project being opened (the Cases,
// Variables and Codes menus hidden, Save As and Notes disabled): whatever way the scope is left, both
// flags fall back and, once nothing holds the opening flag any more, the window is laid out again.
class CaseRewriteScope
{
public:
    explicit CaseRewriteScope(VariablesWindow &window);
    ~CaseRewriteScope();
    CaseRewriteScope(const CaseRewriteScope &) = delete;
    CaseRewriteScope &operator=(const CaseRewriteScope &) = delete;

private:
    VariablesWindow &m_window;
    bool m_fast;
    bool m_opening;
};
