#pragma once

#include <QString>

// Where the program's file dialogs start: in the folder the user last chose a file of that kind in
// during this run, else the open project's folder, else the projects folder. Never the program's
// working folder (the open project's unpacked files, private to the program) nor the process's current
// folder, which a dialog given no folder would show.

// The kinds of files whose dialogs share a start folder.
enum class FileDialogKind {
    Tables,     // result tables saved from the retrieval and analysis windows
    Graphics,   // charts and pictures saved to disk
    Reports,    // the Report window's files
    Notes,      // the project notes' files
    Documents,  // documents imported into and exported from cases
    Pictures,   // pictures given to cases
    Exports,    // projects made from retrieved codings, folders of exported documents
};

// The folder of the open project's package, or of the file it was opened from, when that is a folder
// outside the working folder; else the projects folder. Without a trailing separator.
QString ProjectDialogFolder();
// The folder a dialog of that kind starts in.
QString DialogStartFolder(FileDialogKind kind);
// Notes the folder of file (one the user chose in a dialog of that kind), or file itself when it is a
// folder, as where the next dialog of that kind starts. A file in the working folder is not noted.
void RememberDialogFolder(FileDialogKind kind, const QString &file);

// The filter the save dialog named dialog (its own key: "chart", "picture") ended on last; '' before any.
// The next one starts on it.
QString LastDialogFilter(const QString &dialog);
void RememberDialogFilter(const QString &dialog, const QString &filter);

// Forgets every folder and filter noted (ResetProjectState, for the tests).
void ForgetDialogFolders();
